// A picture's value in the site's data names its thumbnail: only a plain name reaches a path,
// so that a value that climbs out of the table's folder copies nothing from outside it into
// the generated site, nor anywhere outside the site.
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "tests/support/TableEssai.h"
#include "tests/support/TestSupport.h"
#include "web/DonneesSite.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

TEST(DonneesSite, APictureValueThatLeavesItsFolderNamesNoFile) {
    DossierTemporaire racine;
    racine.Ecrit("dehorsT.jpg", "SECRET");
    racine.Ecrit("appli/Donnees/Photos/P0000001T.jpg", "vignette");
    // A folder of that name lets "P" and a climbing value reach the disk.
    ASSERT_TRUE(QDir().mkpath(racine.Local() + "/appli/Donnees/Photos/P"));
    ASSERT_TRUE(QDir().mkpath(racine.Local() + "/appli/site/P"));
    EtatApplication& e = G_frmMain();
    const QString ancien = e.G_AppPath;
    const auto ancienne = e.G_Application;
    e.G_AppPath = racine.Programme() + "\\appli";
    auto appli = std::make_shared<ClassApplication>();
    appli->PathGeneInternetLocal = "site";
    e.G_Application = appli;
    auto table = TableEssai("Produits", {"Photo"}, [](const QString&) { return QString("PHOTO"); });
    table->dossier = "Donnees";
    const ClassAttribut& photo = *table->ListeAttribut.Item("Photo");
    const struct {
        QString valeur, attendu;
    } cas[] = {{"0000001", "0000001"}, {"\\..\\..\\..\\..\\dehors", ""}, {"/../../../../dehors", ""}, {"", ""}};
    for (const auto& c : cas)
        for (const bool php : {false, true})
            EXPECT_EQ(DonneesSite::Convertit(*table, photo, c.valeur, php), c.attendu) << c.valeur.toStdString();
    e.G_AppPath = ancien;
    e.G_Application = ancienne;
    QStringList copies;
    for (QDirIterator it(racine.Local(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        copies << it.next().mid(racine.Local().size() + 1);
    copies.sort();
    EXPECT_EQ(copies, QStringList({"appli/Donnees/Photos/P0000001T.jpg", "appli/site/P0000001T.jpg", "dehorsT.jpg"}));
}
