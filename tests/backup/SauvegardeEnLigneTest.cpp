// The online backup's text work: the authorisation request and answer, the listing, the
// dates and the versions a restore fetches.
#include "backup/SauvegardeEnLigne.h"
#include "core/modele/ClassApplication.h"

#include <gtest/gtest.h>

using namespace SauvegardeEnLigne;

namespace {

// Checks the online backup's text functions with fixed strings, touching neither network nor disk,
// so each test stands alone. The results feed one another: Enregistre stores what AnalyseReponse
// read, and Commandes takes the list of Version that Versions builds. Refusal cases sit beside
// accepted ones, because the names come from a listing and end up in folder commands and local
// paths.
TEST(AutorisationEnLigne, RequestKeysInOrderWithEncodedValues) {
    const Demande d{"a&mode=b@x.fr", "Sauvegarde", "PC 1", "01/02/24", "France", "10:11:12"};
    // The "&" and "=" inside the e-mail must be encoded, or "a&mode=b" would add a second "mode"
    // key ahead of the real one. A space becomes "%20", not "+".
    EXPECT_EQ(AdresseAutorisation("http://h/autorise.php", d).toStdString(),
              "http://h/autorise.php?email=a%26mode%3Db%40x.fr&mode=Sauvegarde&ordi=PC%201&di=01%2F02%2F24"
              "&pays=France&HR=10%3A11%3A12");
    // An address that already has a query is continued with "&"; a second "?" would become part of
    // the value of "client".
    EXPECT_TRUE(AdresseAutorisation("http://h/a.php?client=3", d).startsWith("http://h/a.php?client=3&email="));
    EXPECT_EQ(ModeDemande("SAVE"), "Sauvegarde");
    EXPECT_EQ(ModeDemande("RESTORE"), "Restauration");
}

TEST(AutorisationEnLigne, AnswersAndTheirChecks) {
    // The two flags give three outcomes: text that is no answer at all, an answer that is refused,
    // and one that is accepted. A refusal may have an empty message, as for "NON" in the second
    // field or an answer of only six fields.
    struct Cas {
        const char* texte;
        bool reponse, acceptee;
        const char* message;
    } cas[] = {
        {"", false, false, ""},
        {"Terminé", false, false, ""},
        {"about:blank", false, false, ""},
        {"OUI|ID|dos|240105|x|h;u;p;base|1.2.3.4", true, true, ""},
        {"OUI|ID|dos|240105|x|h;u;p;|1.2.3.4|plus", true, true, ""},
        {"OUI|ID|dos|240105|x|h;u;p;base", true, false, ""},
        {"OUI|NON|dos|240105|x|h;u;p;base|ip", true, false, ""},
        {"OUI|ID||240105|x|h;u;p;b|ip", true, false, "Erreur: Pas de dossier pour la sauvegarde !"},
        {"OUI|ID|dos||x|h;u;p;b|ip", true, false, "Erreur: Pas de date de sauvegarde !"},
        {"OUI|ID|dos|240105|x||ip", true, false, "Erreur: Pas de paramètres FTP !"},
        {"OUI|ID|dos|240105|x|h;u;p|ip", true, false, "Erreur: Format des paramètres FTP !"},
        {"OUI|ID|dos|240105|x|h;u;p;b;c|ip", true, false, "Erreur: Format des paramètres FTP !"},
        {"OUI|ID|dos|240105|x|h;;p;b|ip", true, false, "Erreur: un paramètre FTP est vide !"},
        {"OUI|ID|../../etc|240105|x|h;u;p;b|ip", true, false, "Erreur: Nom de dossier de sauvegarde refusé !"},
        {"OUI|ID|dos|240105|x|h;u;p;a/../b|ip", true, false, "Erreur: Nom de dossier de sauvegarde refusé !"},
        {"OUI|ID|dos\r\nDELE x|240105|x|h;u;p;b|ip", true, false, "Erreur: Nom de dossier de sauvegarde refusé !"},
        {"OUI|ID|dos|24/01|x|h;u;p;b|ip", true, false, "Erreur: Pas de date de sauvegarde !"},
    };
    // Fields are cut at "|": seven are enough and an eighth is tolerated. The sixth is cut at ";"
    // into exactly four parts, the last of which may be empty: "h;u;p;" passes, "h;u;p" has a
    // wrong format, and "h;;p;b" has an empty parameter.
    for (const Cas& c : cas) {
        const Autorisation a = AnalyseReponse(QString::fromUtf8(c.texte));
        EXPECT_EQ(a.reponse, c.reponse) << c.texte;
        EXPECT_EQ(a.acceptee, c.acceptee) << c.texte;
        EXPECT_EQ(a.message.toStdString(), c.message) << c.texte;
    }
    ClassApplication appli;
    // Set beforehand so that the last check proves Enregistre clears it; otherwise a date chosen
    // earlier would outlive the new authorisation.
    appli.Archivage_Date_a_restaurer = "231224";
    Enregistre(AnalyseReponse("OUI|ID|dos|240105|x|h:21;u;p;|1.2.3.4"), appli);
    EXPECT_EQ(appli.Archivage_Dossier, "dos");
    EXPECT_EQ(appli.Archivage_Date, "240105");
    EXPECT_EQ(appli.Archivage_IP, "1.2.3.4");
    EXPECT_EQ(appli.Archivage_HostFTP, "h:21");
    EXPECT_EQ(appli.Archivage_UserFTP, "u");
    EXPECT_EQ(appli.Archivage_PassFTP, "p");
    EXPECT_EQ(appli.Archivage_RepFTP, "");
    EXPECT_EQ(appli.Archivage_Date_a_restaurer, "");
}

TEST(ListeEnLigne, EntriesKeepALastOneWithoutItsLineEnd) {
    // The blank line between the two line ends gives no entry, while the "/" that ends a folder's
    // name is kept.
    EXPECT_EQ(Entrees("a.240105\r\n\r\nsous/\r\nb.240212"), QStringList({"a.240105", "sous/", "b.240212"}));
    EXPECT_EQ(Entrees(""), QStringList());
}

TEST(ListeEnLigne, HostileNamesAreRefused) {
    // A carriage return or line feed could end an FTP command and begin another, and a quote would
    // close the quoted name in a CD command. Both kinds of slash are refused, since a single name
    // must not lead to another folder.
    for (const char* nom : {"", ".", "..", "a/b", "..\\x", "/etc", "a\rb", "a\nDELE b", "a\"b", "\x7f", "\t"})
        EXPECT_FALSE(NomSur(QString::fromLatin1(nom))) << nom;
    // Dots are refused only when they make up the whole of "." or ".."; next to other characters
    // they are ordinary.
    for (const char* nom : {"Clients.txt.240105", "été 2024", "..a", "a..", "x.y"})
        EXPECT_TRUE(NomSur(QString::fromUtf8(nom))) << nom;
    EXPECT_TRUE(CheminSur("Donnees/Photos/p.jpg.240105"));
    // Three of these have an empty part, before, between or after the slashes; the others hold
    // ".." or a backslash.
    for (const char* c : {"/etc/passwd", "a//b", "a/../../b", "a/", "C:\\x"})
        EXPECT_FALSE(CheminSur(c)) << c;
}

// A listed name stays safe once its date is dropped, and no version goes to an unsafe place.
TEST(ListeEnLigne, NamesSafeOnceTheirDateIsDropped) {
    // The date is the last seven characters, dot included: "...250101" leaves ".." and "..250101"
    // leaves ".", though both look harmless whole.
    for (const char* nom : {"...250101", "..250101", "a/...250101", "..\\x.250101"})
        EXPECT_FALSE(NomListeSur(QString::fromLatin1(nom))) << nom;
    // "....250101" leaves "...", which is a plain name, and an entry without a date is judged as
    // it stands.
    for (const char* nom : {"....250101", "Clients.txt.250101", "nofileinstance", ".x.250101"})
        EXPECT_TRUE(NomListeSur(QString::fromLatin1(nom))) << nom;
    const QList<Version> v = Versions({"...250101", "Donnees/...250101", "Clients.txt.250101"}, "250101");
    // An assertion that stops the test, because reading v[0] of an empty list is invalid.
    ASSERT_EQ(v.size(), 1);
    EXPECT_EQ(v[0].chemin, "Clients.txt");
}

TEST(ListeEnLigne, DatesInOrderOfFirstAppearance) {
    // "d240105" has no dot before its digits, "e.24010x" ends in a letter and ".240101" has no
    // name before the dot, so none gives a date. "240212" appears twice but is listed once.
    const QStringList chemins{"a.txt.240105", "Donnees/b.txt.240212", "c.txt.240212", "d240105", "e.24010x", ".240101",
                              "f.240301"};
    EXPECT_EQ(Dates(chemins), QStringList({"240105", "240212", "240301"}));
    EXPECT_EQ(DateAffichee("240105"), "05/01/24");
    // 30 February has the right form but does not exist, so the text is empty.
    EXPECT_EQ(DateAffichee("240230"), "");
    EXPECT_EQ(DateStockee("05/01/24"), "240105");
    EXPECT_EQ(DateStockee("5/1/24"), "");
}

TEST(RestaurationEnLigne, TheLatestVersionUpToTheChosenDate) {
    const QStringList chemins{"Donnees/Clients.txt.240105", "Donnees/Clients.txt.240301", "Donnees/clients.TXT.240212",
                              "tard.txt.240401", "haut.txt.240105", "sansdate.txt"};
    // The limit is inclusive: "240212" is kept and "240301" is too late. Spellings that differ by
    // case count as one file, "tard.txt" has only a later version, and "sansdate.txt" has no date.
    const auto v = Versions(chemins, "240212");
    ASSERT_EQ(v.size(), 2);
    EXPECT_EQ(v[0].distant, "Donnees/clients.TXT.240212");
    EXPECT_EQ(v[0].chemin, "Donnees/clients.TXT");
    EXPECT_EQ(v[1].distant, "haut.txt.240105");
    // Listed newest first, the chosen version is still the latest one allowed.
    const auto w = Versions({"a.240212", "a.240105"}, "240301");
    ASSERT_EQ(w.size(), 1);
    EXPECT_EQ(w[0].distant, "a.240212");
}

// Names that differ only by case: the application's own file gets the version, of its own
// spelling between versions of one date; each other spelling is named as not restored.
TEST(RestaurationEnLigne, NamesThatDifferOnlyByCaseGoToTheApplicationsFile) {
    const QStringList connus{"Donnees/Clients.txt", "Donnees/Produits.txt"};
    const struct {
        QStringList chemins;
        QString distant, local;
        QStringList ecartes;
    } cas[] = {
        {{"Donnees/CLIENTS.TXT.240105", "Donnees/Clients.txt.240105"}, "Donnees/Clients.txt.240105", "Donnees/Clients.txt",
         {"Donnees/CLIENTS.TXT.240105"}},
        {{"Donnees/Clients.txt.240105", "Donnees/CLIENTS.TXT.240105"}, "Donnees/Clients.txt.240105", "Donnees/Clients.txt",
         {"Donnees/CLIENTS.TXT.240105"}},
        {{"Donnees/Clients.txt.240105", "Donnees/CLIENTS.TXT.240212"}, "Donnees/CLIENTS.TXT.240212", "Donnees/Clients.txt",
         {"Donnees/Clients.txt.240105"}},
        {{"Donnees/PRODUITS.TXT.240105"}, "Donnees/PRODUITS.TXT.240105", "Donnees/Produits.txt", {}},
        {{"Donnees/a.TXT.240105", "Donnees/A.txt.240105"}, "Donnees/A.txt.240105", "Donnees/A.txt", {"Donnees/a.TXT.240105"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.chemins.join(' ').toStdString());
        QStringList ecartes;
        // The limit is later than every date in the table, so only date and spelling decide. A
        // later date wins over the application's own spelling, as in the third case, yet "local"
        // still names the application's file.
        const auto v = Versions(c.chemins, "240301", connus, &ecartes);
        ASSERT_EQ(v.size(), 1);
        EXPECT_EQ(v[0].distant, c.distant);
        EXPECT_EQ(v[0].local, c.local);
        EXPECT_EQ(ecartes, c.ecartes);
    }
}

TEST(RestaurationEnLigne, FolderChangesOnlyWhereTheFolderChanges) {
    // The fields are the path without its date, the remote name and the local path; "D.TXT" shows
    // the last two differing in case.
    const QList<Version> v{{"a.txt", "a.txt.240105", "a.txt"},
                           {"Donnees/b.txt", "Donnees/b.txt.240105", "Donnees/b.txt"},
                           {"Donnees/c.txt", "Donnees/c.txt.240105", "Donnees/c.txt"},
                           {"Donnees/Photos/p.jpg", "Donnees/Photos/p.jpg.240105", "Donnees/Photos/p.jpg"},
                           {"Donnees/D.TXT", "Donnees/D.TXT.240105", "Donnees/d.txt"},
                           {"z.txt", "z.txt.240105", "z.txt"}};
    QStringList vu;
    for (const Etape& e : Commandes(v))
        vu << (e.dossier ? "CD[" + e.commandes.join(",") + "]>" + e.dossier_local : e.distant + ">" + e.fichier_local);
    // Each folder step lists its CD commands from the starting folder, not from the previous one:
    // Photos needs both, and the return to the root has none. The first file needs no step because
    // the list starts at the root.
    EXPECT_EQ(vu, QStringList({"a.txt.240105>a.txt", "CD[CD \"Donnees\"]>Donnees", "b.txt.240105>Donnees\\b.txt",
                               "c.txt.240105>Donnees\\c.txt", "CD[CD \"Donnees\",CD \"Photos\"]>Donnees\\Photos",
                               "p.jpg.240105>Donnees\\Photos\\p.jpg", "CD[CD \"Donnees\"]>Donnees",
                               "D.TXT.240105>Donnees\\d.txt", "CD[]>", "z.txt.240105>z.txt"}))
        << vu.join("\n").toStdString();
}

} // namespace
