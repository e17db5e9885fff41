#include "plans/frmContexteAff.h"

#include "core/ClassUneAdresse.h"
#include "core/services/Look.h"
#include "platform/Couleurs.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {
void Place(QWidget* w, int left, int top, int largeur, int hauteur) {
    w->setGeometry(Twips::RectVersPixels(left, top, largeur, hauteur));
}
} // namespace

frmContexteAff::frmContexteAff(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Contexte d'affichage"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::VersPixels(5070), Twips::VersPixels(7830));
    ListeSelectAff = new QTreeWidget(this);
    ListeSelectAff->setHeaderHidden(true);
    ListeSelectAff->setRootIsDecorated(false);
    Place(ListeSelectAff, 120, 120, 4815, 6375);
    LabSel = new QLabel(QString::fromUtf8("Sélectionner"), this);
    LabSel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabSel->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    Place(LabSel, 0, 6720, 1080, 315);
    SelectTout = new QPushButton(QStringLiteral("Tout"), this);
    Place(SelectTout, 1080, 6720, 675, 315);
    SelectRien = new QPushButton(QStringLiteral("Rien"), this);
    Place(SelectRien, 1800, 6720, 675, 315);
    CheckAfficherGrille = new QCheckBox(QStringLiteral("Afficher la grille"), this);
    CheckAfficherGrille->setChecked(true);
    Place(CheckAfficherGrille, 3360, 6720, 1600, 315);
    Valider = new QPushButton(QStringLiteral("OK"), this);
    Place(Valider, 120, 7200, 1095, 375);
    Quitter = new QPushButton(QStringLiteral("Annuler"), this);
    Place(Quitter, 3840, 7200, 1095, 375);
    connect(SelectTout, &QPushButton::clicked, this, &frmContexteAff::SelectTout_Click);
    connect(SelectRien, &QPushButton::clicked, this, &frmContexteAff::SelectRien_Click);
    connect(Valider, &QPushButton::clicked, this, &frmContexteAff::Valider_Click);
    connect(Quitter, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmContexteAff::EstOffert(const QString& nom) {
    return !nom.isEmpty() && nom != QLatin1String("-") && !(nom.startsWith('-') && nom.endsWith('-'));
}

void frmContexteAff::Initialisation(Collection<TypeDessin>* liste_type_dessin, ClassUneAdresse* params) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Couleurs::VersQColor(Look::CouleurFondFenetre()));
    setPalette(pal);
    const QString look = Look::LookEnCours();
    if (look == QLatin1String("2016") || look == QLatin1String("2014") || look == QLatin1String("2013"))
        LabSel->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    m_liste = liste_type_dessin;
    m_params = params;
    ListeSelectAff->clear();
    const ClassCartographie& cat = G_Cartographie();
    for (qsizetype i = 0; i < cat.TypesDessins.Count(); ++i) {
        const QString& nom = cat.TypesDessins.at(i)->Nom;
        if (!EstOffert(nom)) continue;
        auto* noeud = new QTreeWidgetItem(ListeSelectAff, QStringList{nom});
        const bool coche = (params && params->Valeur_bool) || !m_liste || m_liste->Contains(nom);
        noeud->setCheckState(0, coche ? Qt::Checked : Qt::Unchecked);
    }
    CheckAfficherGrille->setChecked(params && params->str_valeur == QLatin1String("OUI"));
}

void frmContexteAff::CocheTout(bool coche) {
    for (int i = 0; i < ListeSelectAff->topLevelItemCount(); ++i)
        ListeSelectAff->topLevelItem(i)->setCheckState(0, coche ? Qt::Checked : Qt::Unchecked);
}

void frmContexteAff::SelectTout_Click() { CocheTout(true); }
void frmContexteAff::SelectRien_Click() { CocheTout(false); }

void frmContexteAff::Valider_Click() {
    if (m_params) m_params->Valeur_bool = true;
    if (m_liste) m_liste->Clear();
    const ClassCartographie& cat = G_Cartographie();
    for (int i = 0; i < ListeSelectAff->topLevelItemCount(); ++i) {
        QTreeWidgetItem* n = ListeSelectAff->topLevelItem(i);
        if (n->checkState(0) != Qt::Checked) {
            if (m_params) m_params->Valeur_bool = false;
        } else if (m_liste && cat.TypesDessins.Contains(n->text(0))) {
            const TypeDessin& t = cat.TypesDessins.Item(n->text(0));
            m_liste->Add(t, t->Nom);
        }
    }
    if (m_params) m_params->str_valeur = CheckAfficherGrille->isChecked() ? QStringLiteral("OUI") : QStringLiteral("NON");
    accept();
}
