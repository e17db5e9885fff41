// The Internet settings and the folders left out of the mirror.
#include "tests/support/Ecran.h"
#include "tests/support/TestSupport.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/services/MultiUser.h"
#include "engine/ControlBD.h"
#include "web/frmParamIntAvance.h"
#include "web/frmParamInternet.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class ParamInternet : public ::testing::Test {
protected:
    void SetUp() override {
        Repondeur().Vide();
        ancien_dossier = G_frmMain().G_AppPath;
        G_frmMain().G_AppPath = dossier.Programme();
        a.PathDossierATransferer = dossier.Programme() + "\\Site";
        for (const char* d : {"Site/a/x", "Site/b", "Site/Dynamique/pages"}) QDir().mkpath(dossier.Local() + "/" + d);
    }
    void TearDown() override { G_frmMain().G_AppPath = ancien_dossier; }
    bool Sauve() const { return QFile::exists(dossier.Local() + "/ParamInt.dat"); }
    // A modal window opened meanwhile is closed, and its caption recorded.
    void FermeLesFenetres() {
        auto* t = new QTimer;
        QObject::connect(t, &QTimer::timeout, [this, t] {
            if (QWidget* w = QApplication::activeModalWidget(); w && w != principale) {
                ouvertes << w->windowTitle();
                w->close();
            }
            if (ouvertes.size() > 5) t->deleteLater();
        });
        t->start(20);
        minuterie = t;
    }

    DossierTemporaire dossier;
    QString ancien_dossier;
    ClassApplication a;
    ControlBD bd;
    QWidget* principale = nullptr;
    QStringList ouvertes;
    QTimer* minuterie = nullptr;
};

TEST_F(ParamInternet, OkSavesEvenWithoutChangeAndPasswordsAreMasked) {
    a.HostNameFTP = "ftp.exemple.fr";
    a.PassWordFTP = "secret";
    frmParamInternet f(bd);
    f.Initialisation(a);
    f.show();
    EXPECT_FALSE(f.ParametresModifies);
    EXPECT_EQ(f.PassWordFTP->echoMode(), QLineEdit::Password);
    EXPECT_EQ(f.PassWordFTP2->echoMode(), QLineEdit::Password);
    EXPECT_EQ(f.HostNameFTP->text(), "ftp.exemple.fr");
    f.UserIdFTP->setText("jean");
    Ecran::Clique(f.Valider);
    EXPECT_TRUE(Sauve());
    EXPECT_EQ(a.UserIdFTP, "jean");
    ClassApplication relu;
    bd.ChargeParametres(relu);
    EXPECT_EQ(relu.UserIdFTP, "jean");
    EXPECT_EQ(relu.PassWordFTP, "secret");
    // Linux entries only; an empty browser is the desktop's.
    for (const QStringList& l : {frmParamInternet::ProposesGeneration(), frmParamInternet::ProposesPageIndex(),
                                 frmParamInternet::ProposesNavigateur()})
        for (const QString& e : l) EXPECT_FALSE(e.contains(':')) << e.toStdString();
    EXPECT_TRUE(frmParamInternet::ProposesNavigateur().contains(QString()));
}

TEST_F(ParamInternet, AdvancedAsksToSaveFirstWhenSomethingChanged) {
    frmParamInternet f(bd);
    f.Initialisation(a);
    f.show();
    f.PortFTP->setText("2121");
    Repondeur().Repondra(Plateforme::Reponse::Annuler);
    FermeLesFenetres();
    Ecran::Clique(f.Avance);
    EXPECT_EQ(Repondeur().Textes(), QStringList{QString::fromUtf8("Enregistrement des paramètres Internet ?")});
    EXPECT_FALSE(Sauve());
    EXPECT_TRUE(ouvertes.isEmpty());
    EXPECT_EQ(f.PortFTP->text(), "2121");
    Repondeur().Vide();
    Ecran::Clique(f.Avance);  // OK: saved, then the advanced window opens
    EXPECT_TRUE(Sauve());
    EXPECT_EQ(a.PortFTP, "2121");
    // Nothing changed since: it opens at once.
    Repondeur().Vide();
    Ecran::Clique(f.Avance);
    EXPECT_TRUE(Repondeur().Textes().isEmpty());
    EXPECT_EQ(ouvertes, (QStringList{QString::fromUtf8("Paramètres avancés"), QString::fromUtf8("Paramètres avancés")}));
    delete minuterie;
}

TEST_F(ParamInternet, UntickedFoldersAreLeftOut) {
    a.PathGeneInternetLocal = a.PathDossierATransferer + "\\Dynamique";
    a.ListeSsDossiersPasTransferer.Add("B");  // another case: b stays ticked
    a.ListeSsDossiersPasTransferer.Add("absent");
    frmParamIntAvance f(bd, a);
    f.show();
    EXPECT_EQ(f.SousDossiers, (QStringList{".\\a", ".\\b", ".\\Dynamique", ".\\a\\x", ".\\Dynamique\\pages"}));
    ASSERT_EQ(f.ListeDossiers->topLevelItemCount(), 3);
    QTreeWidgetItem* noeud_a = f.ListeDossiers->topLevelItem(0);
    ASSERT_EQ(noeud_a->childCount(), 1);
    EXPECT_EQ(noeud_a->child(0)->data(0, Qt::UserRole).toString(), "a\\x");
    EXPECT_EQ(f.ListeDossiers->topLevelItem(1)->checkState(0), Qt::Checked);
    EXPECT_EQ(f.ListeDossiers->topLevelItem(2)->foreground(0).color(), QColor(200, 0, 0));
    EXPECT_EQ(f.ListeDossiers->topLevelItem(2)->child(0)->foreground(0).color(), QColor(200, 0, 0));
    // Unticking a folder leaves its sub-folders ticked; entries naming nothing go.
    noeud_a->setCheckState(0, Qt::Unchecked);
    f.ListeDossiers->topLevelItem(2)->child(0)->setCheckState(0, Qt::Unchecked);
    Ecran::Clique(f.Valider);
    EXPECT_EQ(a.ListeSsDossiersPasTransferer->Keys().size(), 2);
    EXPECT_EQ(a.ListeSsDossiersPasTransferer.at(0), "a");
    EXPECT_EQ(a.ListeSsDossiersPasTransferer.at(1), "Dynamique\\pages");
    ClassApplication relu;
    bd.ChargeParametres(relu);
    ASSERT_EQ(relu.ListeSsDossiersPasTransferer.Count(), 2);
    EXPECT_EQ(relu.ListeSsDossiersPasTransferer.at(1), "Dynamique\\pages");
}

TEST_F(ParamInternet, AMissingFolderGivesAnEmptyTreeAndAnEmptyList) {
    a.PathDossierATransferer = dossier.Programme() + "\\Absent";
    a.ListeSsDossiersPasTransferer.Add("a");
    frmParamIntAvance f(bd, a);
    f.show();
    EXPECT_EQ(Repondeur().Textes(), QStringList{QString::fromUtf8("Le dossier à transférer n'existe pas !!")});
    EXPECT_EQ(f.ListeDossiers->topLevelItemCount(), 0);
    Ecran::Clique(f.Valider);
    EXPECT_EQ(a.ListeSsDossiersPasTransferer.Count(), 0);
}

} // namespace
