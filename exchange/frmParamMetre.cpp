#include "exchange/frmParamMetre.h"

#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/services/Look.h"
#include "engine/ControlBD.h"
#include "platform/Couleurs.h"
#include "platform/Twips.h"
#include "platform/fenetres/Fond.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

frmParamMetre::frmParamMetre(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Paramètres Métré"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::TailleVersPixels(6660, 4140));
    const auto place = [](QWidget* w, int l, int t, int lg, int h) { w->setGeometry(Twips::RectVersPixels(l, t, lg, h)); };
    const auto libelle = [&](const QString& texte, int top) {
        auto* l = new QLabel(texte, this);
        l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        place(l, 240, top, 4935, 255);
        return l;
    };
    LabFormatFichierMajMat = libelle(QStringLiteral("Format du fichier"), 480);
    FormatFichierMajMat = new QComboBox(this);
    FormatFichierMajMat->addItems({QStringLiteral("WK"), QStringLiteral("QZ")});
    place(FormatFichierMajMat, 240, 720, 1335, 315);
    LabPathFichierMajMat = libelle(QStringLiteral("Chemin d'accés au fichier de mise à jour des matériaux"), 1320);
    LabPathDossierMajMat = libelle(QStringLiteral("Chemin d'accés au dossier de mise à jour des matériaux"), 1320);
    PathFichierMajMat = new QComboBox(this);
    PathDossierMajMat = new QComboBox(this);
    for (QComboBox* c : {PathFichierMajMat, PathDossierMajMat}) {
        c->setEditable(true);
        place(c, 240, 1560, 5775, 315);
    }
    Valider = new QPushButton(QStringLiteral("OK"), this);
    Valider->setDefault(true);
    place(Valider, 3120, 3120, 1335, 375);
    Annuler = new QPushButton(QStringLiteral("Annuler"), this);
    place(Annuler, 4680, 3120, 1335, 375);
    connect(FormatFichierMajMat, &QComboBox::currentTextChanged, this, &frmParamMetre::Visibilite);
    connect(Valider, &QPushButton::clicked, this, &frmParamMetre::Valider_Click);
    connect(Annuler, &QPushButton::clicked, this, &QDialog::reject);
}

void frmParamMetre::Initialisation(ClassApplication& appli) {
    m_remplissage = true;
    Plateforme::FondUni(this, Couleurs::VersQColor(Look::CouleurFondFenetre()));
    const QString look = Look::LookEnCours();
    if (look == QLatin1String("2016") || look == QLatin1String("2014") || look == QLatin1String("2013"))
        for (QLabel* l : {LabFormatFichierMajMat, LabPathFichierMajMat, LabPathDossierMajMat})
            l->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    m_appli = &appli;
    if (appli.FormatFichierMajMat.isEmpty()) appli.FormatFichierMajMat = QStringLiteral("WK");
    // A hand-edited value other than the two is shown as typed, so that OK keeps it.
    if (FormatFichierMajMat->findText(appli.FormatFichierMajMat) < 0) FormatFichierMajMat->addItem(appli.FormatFichierMajMat);
    FormatFichierMajMat->setCurrentText(appli.FormatFichierMajMat);
    PathFichierMajMat->setCurrentText(appli.PathFichierMajMat);
    PathDossierMajMat->setCurrentText(appli.PathDossierMajMat);
    m_remplissage = false;
    Visibilite();
}

void frmParamMetre::Visibilite() {
    if (m_remplissage) return;
    const bool wk = FormatFichierMajMat->currentText() == QLatin1String("WK");
    LabPathFichierMajMat->setVisible(wk);
    PathFichierMajMat->setVisible(wk);
    LabPathDossierMajMat->setVisible(!wk);
    PathDossierMajMat->setVisible(!wk);
}

void frmParamMetre::Valider_Click() {
    if (m_appli) {
        m_appli->FormatFichierMajMat = FormatFichierMajMat->currentText();
        m_appli->PathFichierMajMat = PathFichierMajMat->currentText();
        m_appli->PathDossierMajMat = PathDossierMajMat->currentText();
        auto& etat = G_frmMain();
        if (etat.ControlBD && etat.G_Application) etat.ControlBD->SaveParamAppli(*etat.G_Application);
    }
    accept();
}

void frmParamMetre::Ouvre(ClassApplication& appli) {
    frmParamMetre f(G_frmMain().Fenetre);
    f.Initialisation(appli);
    f.exec();
}
