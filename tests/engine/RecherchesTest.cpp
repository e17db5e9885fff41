// Lookups over the fixture tables: step tables, value lists of a field, the dictionary and
// its cache, named fields of a row, values of linked records, and writing a linked field.
#include "LecteursFixture.h"

#include <tuple>

using namespace lecteurs_test;

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }
QStringList Liste(const Collection<QString>& c) {
    QStringList l;
    for (const QString& v : c) l << v;
    return l;
}

} // namespace

TEST_F(Lecteurs, StepTableGivesTheLastQualifyingValue) {
    Table("Paliers", {{"Index"}, {"Valeur"}});
    Table("PaliersDesordre", {{"Index"}, {"Valeur"}});
    struct Cas {
        const char* table;
        double nombre;
        double attendu;
    };
    const Cas cas[] = {{"Paliers", 150, 20},        {"Paliers", 100, 20},        {"Paliers", 250, 30},
                       {"Paliers", -5, 0},          {"Paliers", 0, 10},          {"PaliersDesordre", 250, 20},
                       {"PaliersDesordre", 150, 20}, {"PaliersDesordre", 50, 10}};
    for (const Cas& c : cas)
        EXPECT_EQ(bd.GetValeurIntervalle(c.nombre, c.table, "Index", "Valeur"), c.attendu) << c.table << " " << c.nombre;
    EXPECT_THROW(bd.GetValeurIntervalle(1, "Paliers", "Inconnu", "Valeur"), ErreurCollection);
}

TEST_F(Lecteurs, ValueListOfAFieldWithComments) {
    auto villes = Table("Villes", {{"Nom"}, {"Commentaire"}});
    struct Cas {
        bool doublons, vides;
        QStringList valeurs, comments;
    };
    const Cas cas[] = {
        {false, false, {"Paris", "Lyon"}, {"capitale", "gones"}},
        {true, true, {"Paris", "paris", "", "Lyon"}, {"capitale", "minuscule", "vide", "gones"}},
        {true, false, {"Paris", "paris", "Lyon"}, {"capitale", "minuscule", "gones"}},
        {false, true, {"Paris", "", "Lyon"}, {"capitale", "vide", "gones"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(::testing::Message() << c.doublons << c.vides);
        Collection<QString> comments;
        EXPECT_EQ(Liste(bd.GetListeValAttr("Villes", "Nom", c.doublons, c.vides, "Commentaire", &comments)), c.valeurs);
        EXPECT_EQ(Liste(comments), c.comments);
        // Without a list for them, comments are dropped and the values stay.
        EXPECT_EQ(Liste(bd.GetListeValAttr("Villes", "Nom", c.doublons, c.vides, "Commentaire", nullptr)), c.valeurs);
    }

    // The chooser's filter of the table: a record that fails it gives an empty value.
    villes->FiltreInitial = "Commentaire=gones";
    EXPECT_EQ(Liste(bd.GetListeValAttr("Villes", "Nom", false, false, "", nullptr)), QStringList{"Lyon"});
    EXPECT_THROW(bd.GetListeValAttr("Inconnue", "Nom", false, false, "", nullptr), ErreurCollection);
}

TEST_F(Lecteurs, DictionaryAnswersFromItsCacheUntilTheTableChanges) {
    auto codes = Table("Codes", {{"Code"}, {"Libelle"}});
    EXPECT_EQ(bd.GetValeurDico("C1", "Codes", "", "Code", "Libelle"), "Un");
    EXPECT_EQ(bd.GetValeurDico("C9", "Codes", "", "Code", "Libelle"), "");

    // The file changes on disk (and the table read last is another one): the cache answers.
    Pose("Donnees\\Codes", "EnTeTe:ClE_InTeRnE\tCode\tLibelle\r\n0000001\tC2\tNouveau");
    bd.GetListValFichierBD(nullptr, "", "", "TABLE", clients->NomFichier, "2", *clients, "", false);
    EXPECT_EQ(bd.GetValeurDico("C2", "Codes", "", "Code", "Libelle"), "Deux");

    // An empty table name empties the cache: the next call reads the columns again.
    EXPECT_EQ(bd.GetValeurDico("C2", "", "", "Code", "Libelle"), "");
    EXPECT_EQ(bd.GetValeurDico("C2", "Codes", "", "Code", "Libelle"), "Nouveau");

    // A child table's own file: the table's file name followed by the instance.
    Pose("Donnees\\Codes0000007", "EnTeTe:ClE_InTeRnE\tCode\tLibelle\r\n0000001\tC2\tDu fils");
    EXPECT_EQ(bd.GetValeurDico("C2", "Codes", "0000007", "Code", "Libelle"), "Du fils");
    EXPECT_THROW(bd.GetValeurDico("C2", "Inconnue", "", "Code", "Libelle"), ErreurCollection);
}

TEST_F(Lecteurs, NamedFieldOfARow) {
    const QStringList ligne{"0000012", "Dupont", "Jean"};
    EXPECT_EQ(bd.GetValAttr(*clients, ligne, "Prenom"), "Jean");
    EXPECT_EQ(bd.GetValAttr(*clients, ligne, "Ville"), "");
    EXPECT_EQ(bd.GetValAttr(*clients, ligne, "12,5"), "12,5");
    // Names are compared exactly.
    EXPECT_EQ(bd.GetValAttr(*clients, ligne, "prenom"), "prenom");
    EXPECT_EQ(bd.GetValAttrDansListeStr(*clients, "0000012\tDupont\tJean\tParis", "Ville"), "Paris");
    EXPECT_EQ(bd.GetValAttrDansListeStr(*clients, "0000012\tDupont", "ClE_InTeRnE"), "0000012");
}

TEST_F(Lecteurs, ValuesOfLinkedRecords) {
    auto lignes = TableDans("Devis", "Lignes", "Lignes",
                            {{"Article"}, {"Montant", "NUMERIQUE"}, {"Detail", "TABLO:Sous"}});
    const auto distant = [&](const char* lien, const char* table, const char* attr, const char* instances,
                             const char* type, const char* dossier, const char* sep, const QString& tablo = {}) {
        return bd.GetValAttributDistant(nullptr, "", lien, table, attr, instances, tablo, type, dossier, sep);
    };
    EXPECT_EQ(distant("TABLE", "Lignes", "Montant", "0000034", "DOUBLE", "Devis", "").toDouble(), 19.5);
    EXPECT_EQ(distant("TABLE", "Lignes", "Article", "0000034", "STRING", "Devis", ", ").toString(), "A, B");
    EXPECT_EQ(distant("TABLE", "Lignes", "Article", "0000034", "STRING", "Devis", "").toString(), "AB");
    // Sub-tables merge under the first header.
    EXPECT_EQ(distant("TABLE", "Lignes", "Detail", "0000034", "STRING", "Devis", "").toString(),
              U("EnTeTe:ClE_InTeRnE¤X|¤1|¤2"));
    EXPECT_EQ(distant("TABLE", "Lignes", "Montant", "0000099", "DOUBLE", "Devis", "").toDouble(), 0.0);

    EXPECT_EQ(distant("INFOS", "Clients", "Prenom", "0000013", "STRING", "Donnees", "").toString(), U("Léa"));
    auto fils = Table("Fils", {{"X"}});
    EXPECT_EQ(distant("TABLO", "Fils", "X", "", "DOUBLE", "", "", U("EnTeTe:ClE_InTeRnE¤X|¤1,5|¤2")).toDouble(), 3.5);
    EXPECT_THROW(distant("TABLE", "Lignes", "Inconnu", "0000034", "DOUBLE", "Devis", ""), ErreurCollection);
}

TEST_F(Lecteurs, WritingAFieldOfALinkedRecord) {
    auto fiches = Table("Fiches", {{"Nom", "CHAINE", "Anonyme"}, {"Ville"}});
    fiches->identifiant = "Nom;Ville";
    Pose("Donnees\\Fiches", "EnTeTe:ClE_InTeRnE\tNom\tVille\r\n0000005\tDurand\tLyon");

    QString ident = "avant";
    bd.PutValAttributDistantINFOS("Fiches", "Ville", "0000005", "Nice", ident);
    EXPECT_EQ(ident, "Durand/Nice");
    // A key without a record: a new one from the defaults, with the key and the value.
    bd.PutValAttributDistantINFOS("Fiches", "Ville", "0000099", U("Hyères"), ident);
    EXPECT_EQ(ident, U("Anonyme/Hyères"));
    EXPECT_EQ(bd.GetUneInstanceDansBD(Chemin("Donnees\\Fiches0000099"), *fiches, "0000099"),
              U("0000099\tAnonyme\tHyères"));
    ASSERT_TRUE(bd.EnregistrerUneTablePrechargee(*fiches));
    EXPECT_EQ(Octets("Donnees\\Fiches"),
              Ansi("EnTeTe:ClE_InTeRnE\tNom\tVille\r\n0000005\tDurand\tNice\r\n0000099\tAnonyme\tHyères\r\n"));

    // Unknown names, compared exactly, change nothing.
    ident = "garde";
    bd.PutValAttributDistantINFOS("fiches", "Ville", "0000005", "X", ident);
    bd.PutValAttributDistantINFOS("Fiches", "ville", "0000005", "X", ident);
    EXPECT_EQ(ident, "garde");
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(Lecteurs, IdentifierAndKeyTextsOfARecord) {
    auto t = Table("Liens", {{"Nom"}, {"Client", "INFOS:Clients"}, {"No"}, {"Lignes", "TABLE:Lignes"},
                             {"Detail", "TABLO:Lignes"}, {"Prenom"}});
    const QString ligne = "0000001\tDupont\tJean Dupont|0000012\t42\t|0000020\tEnTeTe:a|b\tLuc";
    struct Cas {
        const char* identifiant;
        const char* cle;
        const char* valeurs;  // nullptr: the record above
        const char* texte_ident;
        const char* texte_cle;
    };
    const Cas cas[] = {
        {"Nom;Prenom", "No;Nom", nullptr, "Dupont/Luc", "42_Dupont"},
        // A linked field gives its display text, for the key too; a sub-table its whole value.
        {"Client;Lignes", "Client;Detail", nullptr, "Jean Dupont/", "Jean Dupont_EnTeTe:a|b"},
        // Names are compared with their case; a name that is no field stands for itself.
        {"nom;Ville", "", nullptr, "nom/Ville", ""},
        // A name given twice fills both slots; a record shorter than the table keeps the names.
        {"Nom;Prenom;Nom", "Prenom", "0000001\tDurand", "Durand/Prenom/Durand", "Prenom"},
        // No identifier list: no text, even with a key list.
        {"", "No", nullptr, "", "42"},
    };
    for (const Cas& c : cas) {
        t->identifiant = c.identifiant;
        t->Cle = c.cle;
        const QString valeurs = c.valeurs ? QString(c.valeurs) : ligne;
        EXPECT_EQ(bd.GetTexteIdent_ou_Cle("Liens", valeurs, true), c.texte_ident) << c.identifiant;
        EXPECT_EQ(bd.GetTexteIdent_ou_Cle("Liens", valeurs, false), c.texte_cle) << c.cle;
    }
    EXPECT_TRUE(Repondeur().appels.isEmpty());

    // 21 names are taken, 22 are refused; so are more values than fields, and an unknown table.
    QStringList noms;
    for (int i = 0; i < 21; ++i) noms << "Nom";
    t->identifiant = noms.join(';');
    EXPECT_EQ(bd.GetTexteIdent_ou_Cle("Liens", ligne, true).count("Dupont"), 21);
    t->identifiant += ";Nom";
    t->Cle = "No";
    for (const auto& [table, valeurs, ident] : {std::tuple{"Liens", ligne, true}, std::tuple{"Liens", ligne + "\tde trop", false},
                                                 std::tuple{"Inconnue", ligne, true}}) {
        Repondeur().Vide();
        EXPECT_EQ(bd.GetTexteIdent_ou_Cle(table, valeurs, ident), "") << table;
        ASSERT_EQ(Repondeur().appels.size(), 1);
        EXPECT_EQ(Repondeur().Dernier().demande.texte, QStringLiteral("GetTexteIdent_ou_Cle: Table ") + table + " non trouvee !!");
        EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
    }
}
