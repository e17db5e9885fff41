#include "backup/frmRestaurer.h"

#include "backup/OperationsSauvegarde.h"
#include "core/EtatApplication.h"
#include "core/services/Look.h"
#include "platform/Couleurs.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmRestaurer::frmRestaurer(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Restauration"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    if (G_frmMain().Fenetre) setWindowIcon(G_frmMain().Fenetre->windowIcon());
    QPalette p = palette();
    p.setColor(QPalette::Window, Couleurs::VersQColor(Look::CouleurFondFenetre()));
    setPalette(p);
    setAutoFillBackground(true);

    LabTitre1 = new QLabel(QStringLiteral("Restauration de toutes les données du logiciel (tables et paramètres)"), this);
    LabTitre2 = new QLabel(QStringLiteral("Attention: Toutes les données du logiciel vont être écrasées"), this);
    const QString look = Look::LookEnCours();
    if (look == QLatin1String("2013") || look == QLatin1String("2014") || look == QLatin1String("2016"))
        for (QLabel* l : {LabTitre1, LabTitre2}) l->setStyleSheet(QStringLiteral("color: black"));
    Restaurer = new QPushButton(QStringLiteral("Restaurer à partir d'un fichier de sauvegarde"), this);
    Annuler = new QPushButton(QStringLiteral("Annuler"), this);
    auto* colonne = new QVBoxLayout(this);
    for (QWidget* w : std::initializer_list<QWidget*>{LabTitre1, LabTitre2, Restaurer, Annuler}) colonne->addWidget(w);
    resize(Twips::VersPixels(6500), Twips::VersPixels(2150));

    connect(Restaurer, &QPushButton::clicked, this, &frmRestaurer::Restaurer_Click);
    connect(Annuler, &QPushButton::clicked, this, &QDialog::reject);
}

void frmRestaurer::Restaurer_Click() { OperationsSauvegarde::RestaureLocal(this); }

void frmRestaurer::Ouvre() {
    frmRestaurer f(G_frmMain().Fenetre);
    f.exec();
}
