// What the demo's commands write when the user has changed nothing: the stock figures that
// a table computes as it opens are no change, so neither "Enregistrer" nor "Fichier",
// "Sauvegarder" nor a menu entry that saves the table first writes any table file.
#include "grid/ControlTableur.h"
#include "tests/backup/PiloteRestauration.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QListWidget>
#include <functional>
#include <QTest>
#include <QTimer>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

// Each file of a folder, its bytes and the time it was last written.
struct Etat {
    QByteArray octets;
    QDateTime modifie;
    bool operator==(const Etat&) const = default;
};

QMap<QString, Etat> Fichiers(const QString& dossier) {
    QMap<QString, Etat> l;
    QDirIterator i(dossier, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (i.hasNext()) {
        const QString chemin = i.next();
        QFile f(chemin);
        if (f.open(QIODevice::ReadOnly)) l.insert(chemin.mid(dossier.size() + 1), {f.readAll(), f.fileTime(QFileDevice::FileModificationTime)});
    }
    return l;
}

class EcrituresPourRien : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
        // Written long ago: a file written again, even with the same bytes, shows it.
        const QDateTime autrefois(QDate(2020, 1, 1), QTime(12, 0));
        QDirIterator i(appli.Local() + "/Donnees", QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (i.hasNext()) {
            QFile f(i.next());
            ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.setFileTime(autrefois, QFileDevice::FileModificationTime))
                << f.fileName().toStdString();
        }
        Repondeur().Vide();
    }
    DossierTemporaire sauvegardes;
};

// Runs commande, closing each window it opens: a modal one while it runs, those left open
// once it has returned.
void Ferme(frmMain& f, const std::function<void()>& commande) {
    const auto ferme = [&f] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &f && w->isVisible() && !w->isModal() && w->isWindow() && !qobject_cast<QMenu*>(w)) w->close();
    };
    QTimer t;
    QObject::connect(&t, &QTimer::timeout, ferme);
    t.start(300);
    commande();
    EXPECT_TRUE(Ecran::LaissePasserEvenements());
    ferme();
    EXPECT_TRUE(Ecran::LaissePasserEvenements());
}

// A command that saves the table shown before it runs, as a user reaches it.
struct Route {
    const char* nom;
    std::function<void(frmMain&, const QString& sauvegardes)> commande;
    // What the command says at its end, when it says something.
    const char* message = nullptr;
};

const Route Routes[] = {
    {"Enregistrer", [](frmMain& f, const QString&) { Ecran::CliqueBarre(*f.MenuBarXP, "Enregistrer"); }},
    // A menu window that saves the table shown before it opens.
    {"Preferences",
     [](frmMain& f, const QString&) {
         QuandModale<QDialog>(&f, [](QDialog& d) { d.reject(); });
         EXPECT_TRUE(EssaiAppli::CliqueMenu(f, "mnuPreferences"));
     }},
    {"Sauvegarder", [](frmMain& f, const QString& dossier) { SauvegardeParMenu(f, dossier); },
     "Sauvegarde terminée !"},
    // The site is made from the tables' files: the table shown is saved first.
    {"GenerationInternet",
     [](frmMain& f, const QString&) {
         Repondeur().Repondra(Plateforme::Reponse::Oui);
         QuandModale<QDialog>(&f, [](QDialog& d) { d.reject(); });
         Ecran::CliqueBarre(*f.MenuBarXP, "GenerationInternet");
     },
     "Lancer la génération Internet ?"},
    {"Tresorerie", [](frmMain& f, const QString&) { Ferme(f, [&] { Ecran::CliqueBarre(*f.MenuBarXP, "Tresorerie"); }); }},
    {"Compta", [](frmMain& f, const QString&) { Ferme(f, [&] { Ecran::CliqueBarre(*f.MenuBarXP, "Compta"); }); }},
    {"Statistiques", [](frmMain& f, const QString&) { Ferme(f, [&] { Ecran::CliqueSsBouton(*f.MenuBarXP, "Statistiques", "Statistiques des factures"); }); }},
    {"TransfSite", [](frmMain& f, const QString&) { Ferme(f, [&] { Ecran::CliqueBarre(*f.MenuBarXP, "TransfertInternet"); }); }},
    {"ParamInternet", [](frmMain& f, const QString&) { Ferme(f, [&] { EssaiAppli::CliqueMenu(f, "mnuInternet"); }); }},
    {"ParamMySql", [](frmMain& f, const QString&) { Ferme(f, [&] { EssaiAppli::CliqueMenu(f, "mnuMySql"); }); }},
    {"ParamMetre", [](frmMain& f, const QString&) { Ferme(f, [&] { EssaiAppli::CliqueMenu(f, "mnuParamMetre"); }); }},
    {"Utilisateurs", [](frmMain& f, const QString&) { Ferme(f, [&] { EssaiAppli::CliqueMenu(f, "mnuUtilisateurs"); }); }},
    {"ExporterProduits", [](frmMain& f, const QString&) { Ferme(f, [&] { Ecran::CliqueMenuBarre(*f.menuBar(), f.Action("MENU_AIDE2")); }); }},
    {"ProchainNo", [](frmMain& f, const QString&) { Ferme(f, [&] { EssaiAppli::CliqueMenu(f, "TABLE_PROCHAIN_NO1"); }); }},
    {"MotsCles", [](frmMain& f, const QString&) { Ferme(f, [&] { EssaiAppli::CliqueMenu(f, "TABLE_MOTS_CLE1"); }); }},
};

class EcrituresPourRienRoute : public EcrituresPourRien, public ::testing::WithParamInterface<Route> {};

TEST_P(EcrituresPourRienRoute, AnOpenedTableWithItsStockFiguresIsWrittenByNoCommand) {
    const Route& route = GetParam();
    const QMap<QString, Etat> avant = Fichiers(appli.Local() + "/Donnees");
    bool montree = false, marquee = true;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  // The stock figures are shown: the test would prove nothing without them.
                  ControlTableur& t = *f.ControlTableur1;
                  const int qte = t.G_Table->ListeAttribut.Item("QteStock")->indice;
                  montree = !t.FlexGrid->TextMatrix(1, qte).isEmpty();
                  route.commande(f, sauvegardes.Local());
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  marquee = f.ControlTableur1->G_DonneesModifies;
              }),
              0);
    EXPECT_TRUE(montree);
    EXPECT_FALSE(marquee);
    if (route.message) {
        EXPECT_TRUE(Repondeur().Textes().contains(QString::fromUtf8(route.message)))
            << Repondeur().Textes().join("\n").toStdString();
    }
    const QMap<QString, Etat> apres = Fichiers(appli.Local() + "/Donnees");
    EXPECT_EQ(apres.keys(), avant.keys());
    for (auto i = avant.begin(); i != avant.end(); ++i) {
        EXPECT_TRUE(apres.value(i.key()).octets == i->octets) << i.key().toStdString() << " réécrit autrement";
        EXPECT_EQ(apres.value(i.key()).modifie.toString(Qt::ISODateWithMs).toStdString(),
                  i->modifie.toString(Qt::ISODateWithMs).toStdString())
            << i.key().toStdString() << " réécrit";
    }
}

INSTANTIATE_TEST_SUITE_P(Commandes, EcrituresPourRienRoute, ::testing::ValuesIn(Routes),
                         [](const ::testing::TestParamInfo<Route>& i) { return std::string(i.param.nom); });

} // namespace
