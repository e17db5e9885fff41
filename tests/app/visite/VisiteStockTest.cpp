// The walk of the demo's online catalogue, stock, and take-off imports tables. The catalogue
// lives on the MySQL server: the walk sets the server up first, as the demo's user does,
// through "Outils" and the MySQL settings, against real MariaDB and PHP peers.
#include "tests/app/visite/Visite.h"
#include "tests/web/mysql/ReglagesMySql.h"

#include <QDir>
#include <memory>

using Visite::VisiteDemo;

TEST_F(VisiteDemo, CatalogueStockImports) {
    if (!Visite::SurEcranXvfb()) return;
    const QString interface = appli.Local() + "/Interface";
    ASSERT_TRUE(QDir().mkpath(interface));
    PairMySql pair(interface);
    ASSERT_TRUE(pair.Erreur().isEmpty()) << pair.Erreur().toStdString();
    // The settings are saved as the user gave them, with the list of the one database the
    // server pages may reach; the catalogue's local file is the copy of the server's rows,
    // written again from the server at each opening (its keys and numbers as the server gives
    // them).
    Promene([&](Visite::Promenade& p) {
        frmMain& f = p.Principale();
        // The schema window is the settings step's own: it waits for the update to end there.
        p.LaisseFenetres("frmSchemaMySql");
        p.VisiteFenetres("frmParamMySql", [&](QWidget& w) {
            const ReglagesMySql r = RegleMySql(static_cast<frmParamMySql&>(w), pair);
            EXPECT_EQ(r.pages, 1);
        });
        p.Etape(QStringLiteral("Réglages MySQL"), [&] { EXPECT_TRUE(EssaiAppli::CliqueMenu(f, "mnuMySql")); });
        p.OublieVisite("frmParamMySql");
        // The server holds the catalogue row the demo ships.
        pair.Sql("INSERT INTO essai.catalogue (Article, Prix, Depuis) VALUES ('Chaise pliante', 49.9, '2024-03-12')");
        p.LaisseFenetres("frmSchemaMySql", false);
        // The connection window closes itself on the server's answer, however slow: the user waits.
        p.LaisseFenetres("frmMySql");
        for (const char* c : {"Catalogue en ligne", "Stock", "Métré et imports"})
            for (const QString& t : Visite::TablesDeCategorie(f, QString::fromUtf8(c))) Visite::VisiteTable(p, t);
    }, {"ParamInt.dat", "Interface/bases_sql.txt", "Donnees/CatalogueWeb.txt"});
}
