// Column readers over the fixture tables: line counts, value lists, fast column streams and
// field lists.
#include "LecteursFixture.h"

using namespace lecteurs_test;

namespace {

// Text the expected values can be compared with by its two-character form, as the tests below
// count CR LF as the one line break.
const QString CRLF = QStringLiteral("\r\n");
QString U(const char* utf8) { return QString::fromUtf8(utf8); }
// Copies the collection in index order into a QStringList, so that one EXPECT_EQ checks count,
// order and contents together.
QStringList Liste(const Collection<QString>& c) {
    QStringList l;
    for (const QString& v : c) l << v;
    return l;
}

} // namespace

TEST_F(Lecteurs, LineCountsOfSingleAndSpreadTables) {
    // The header line counts too: 6 is the header plus the five records that the value lists below
    // show for this table.
    EXPECT_EQ(bd.GetNbInstancesUneTable("Clients"), 6);
    Table("EnTeteSeul", {{"Nom"}});
    // A header alone is therefore 1, while an existing empty file and a table whose file is
    // missing both give 0.
    EXPECT_EQ(bd.GetNbInstancesUneTable("EnTeteSeul"), 1);
    Table("Vide", {{"Nom"}});
    EXPECT_EQ(bd.GetNbInstancesUneTable("Vide"), 0);
    Table("Absente", {{"Nom"}});
    EXPECT_EQ(bd.GetNbInstancesUneTable("Absente"), 0);

    // Devis_$*.txt: the two Devis_ files (the second ends with CR LF: one more piece).
    auto devis = TableDans("Multi", "Devis_$*.txt", "Devis", {{"Nom"}});
    // TableDans fills in folder and file names but leaves this flag alone, so the test sets it
    // before counting.
    devis->AffichageMultiFichier = true;
    EXPECT_EQ(bd.GetNbInstancesUneTable("Devis"), 6);
    auto aucun = TableDans("Multi", "Facture_$*.txt", "Aucun", {{"Nom"}});
    aucun->AffichageMultiFichier = true;
    EXPECT_EQ(bd.GetNbInstancesUneTable("Aucun"), 0);

    // An unregistered name throws, unlike a registered table without a file, which counts 0.
    // GetFichierTable treats the same mistake differently: it shows a message and returns an empty
    // string.
    EXPECT_THROW(bd.GetNbInstancesUneTable("Inconnue"), ErreurCollection);
}

// A file's line count is its pieces between CR LF; a lone CR or LF, or a byte of 0x80-0x9F,
// does not end a line.
TEST_F(Lecteurs, ALineEndsAtCrLfOnly) {
    struct Cas {
        QByteArray fichier;
        long lignes;
    };
    // "a\r\r\nb\n\r\n" splits into "a\r", "b\n" and an empty last piece, hence 3. The empty file
    // is the exception to the rule of pieces: it gives 0, not 1.
    const Cas cas[] = {
        {"", 0},
        {"a", 1},
        {"\r\n", 2},
        {"a\rb\nc", 1},
        {"a\r\r\nb\n\r\n", 3},
        {"\x85\x8D\r\n\x80", 2},
    };
    Table("Compte", {{"Nom"}});
    for (const Cas& c : cas) {
        // The bytes are shown in hex because control characters would garble the trace.
        SCOPED_TRACE(c.fichier.toHex().constData());
        // The same file is replaced on every turn while the table stays registered, so a count
        // remembered from an earlier turn would make a case fail.
        Pose("Donnees\\Compte", c.fichier);
        EXPECT_EQ(bd.GetNbInstancesUneTable("Compte"), c.lignes);
    }
}

TEST_F(Lecteurs, ValueListsOfATableFile) {
    struct Cas {
        const char* nom;
        const char* filtre;
        const char* indices;
        const char* cle;
        bool sans_style;
        QString attendu;
    };
    // Column numbers start at 1 with the internal key, so "2:4" is Nom and Ville. Values of a
    // record are joined by a blank and records by CR LF. With a filter, a rejected record still
    // leaves its empty piece: of five records, Ville=Paris keeps the first and fourth, giving
    // "Dupont", "", "", "Durand", "".
    const Cas cas[] = {
        {"two columns of one key", "", "2:4", "0000012", false, "Dupont Paris"},
        {"every line, special rows included", "", "2:4", "", false,
         U("Dupont Paris\r\n<B>Müller</B> Lyon\r\nSection é \r\nDurand Paris\r\n<B>Total</B> ")},
        {"tags removed but in the sub-total row", "", "2:4", "", true,
         U("Dupont Paris\r\nMüller Lyon\r\nSection é \r\nDurand Paris\r\n<B>Total</B> ")},
        {"filtered lines stay empty", "Ville=Paris", "2", "", false, "Dupont\r\n\r\n\r\nDurand\r\n"},
        {"key and column 1", "", "1:3", "0000014", false, "0000014 Paul"},
        {"no columns", "", "", "", false, ""},
        {"unknown filter field", "Pays=FR", "2", "", false, ""},
        {"filter without =", "Ville", "2", "", false, ""},
        {"column beyond the lines", "", "2:9", "", false, ""},
        {"column 0", "", "0", "", false, ""},
        {"column that is no number", "", "x", "", false, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(bd.GetListValFichierBD(nullptr, "", c.filtre, "TABLE", clients->NomFichier, c.indices, *clients,
                                         c.cle, c.sans_style),
                  c.attendu);
    }

    // Only the second of four records passes the filter: one line per record all the same.
    auto villes = Table("Villes", {{"Nom"}, {"Commentaire"}});
    // Three CR LF separate four pieces, one for each record, so a caller can still match a piece
    // to its record by position.
    EXPECT_EQ(bd.GetListValFichierBD(nullptr, "", "Nom=paris", "TABLE", villes->NomFichier, "2:3", *villes, "", true),
              "\r\nparis minuscule\r\n\r\n");
    // A missing file lists nothing.
    EXPECT_EQ(bd.GetListValFichierBD(nullptr, "", "", "TABLE", "Donnees\\Absente", "2", *villes, "", true), "");
    // Unknown filter fields, bad column numbers and a missing file all end in an empty list
    // without telling the user.
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(Lecteurs, ValueListsOfALinkedRecordAndOfASubTable) {
    // INFOS picks one record by its key; the tags stay because the last argument is false.
    EXPECT_EQ(bd.GetListValFichierBD(nullptr, "", "", "INFOS", clients->NomFichier, "2:3", *clients, "0000013", false),
              U("<B>Müller</B> Léa"));
    EXPECT_EQ(bd.GetListValFichierBD(nullptr, "", "", "INFOS", clients->NomFichier, "2", *clients, "0000099", false), "");

    // A record kept in a file of its own.
    Mode("UN_FICHIER_PAR_FILS");
    // In this mode the record's file is named by the table's path followed by the key:
    // "Donnees\\Clients" and "0000077". The result below also shows that columns come out in the
    // order asked, 4 before 2, not in file order.
    Pose("Donnees\\Clients0000077", "EnTeTe:ClE_InTeRnE\tNom\tPrenom\tVille\r\n0000077\tSeul\tAnne\tNice");
    EXPECT_EQ(bd.GetListValFichierBD(nullptr, "", "", "INFOS", clients->NomFichier, "4:2", *clients, "0000077", false),
              "Nice Seul");

    auto fils = Table("Fils", {{"X"}, {"Y"}});
    // A sub-table is held in one string: "|" separates its rows and "¤" its fields, the first row
    // being the header. The rows start with "¤", so their key is empty and X is column 2.
    const QString sous_table = U("EnTeTe:ClE_InTeRnE¤X¤Y|¤1¤<I>a</I>|¤2¤b");
    EXPECT_EQ(bd.GetListValFichierBD(nullptr, "", "", "TABLO", sous_table, "2:3", *fils, "", true), "1 a\r\n2 b");
    EXPECT_EQ(bd.GetListValFichierBD(nullptr, "", "X=2", "TABLO", sous_table, "3", *fils, "", true), "\r\nb");
}

TEST_F(Lecteurs, FastReadersStreamParallelColumns) {
    auto flux = Table("Flux", {{"Date"}, {"Libelle"}, {"Montant"}, {"Piece"}});
    Collection<QString> l1, l2, l3, l4;
    bd.Get1attributTurboString(*flux, "Libelle", l1);
    // The empty line and the lone value are skipped; the title row is not.
    EXPECT_EQ(Liste(l1), (QStringList{U("Loyer €"), "", "Vente"}));

    l1.Clear();
    // An empty name beside real ones yields an empty value per record, which keeps the three lists
    // the same length and index i on the same record in all of them.
    bd.Get3attributsTurboString(*flux, "Date", "", "Piece", l1, l2, l3);
    EXPECT_EQ(Liste(l1), (QStringList{"01/02/24", "Titre", "03/02/24"}));
    EXPECT_EQ(Liste(l2), (QStringList{"", "", ""}));
    EXPECT_EQ(Liste(l3), (QStringList{"F1", "", "F2"}));

    // The readers append to what the collections hold, so these are emptied before being used
    // again.
    l1.Clear(), l2.Clear(), l3.Clear();
    bd.Get4attributsTurboString(*flux, "Piece", "Montant", "Libelle", "Date", l1, l2, l3, l4);
    EXPECT_EQ(Liste(l2), (QStringList{"-500,00", "", "1200,50"}));
    EXPECT_EQ(Liste(l4), (QStringList{"01/02/24", "Titre", "03/02/24"}));

    // A name the header lacks, a lone empty name, a missing file: nothing is appended.
    Collection<QString> a, b, c, d;
    a.Add("avant");
    // One unknown name stops the whole call: the three columns that do exist are not filled
    // either.
    bd.Get4attributsTurboString(*flux, "Date", "Libelle", "Inconnu", "Piece", a, b, c, d);
    bd.Get1attributTurboString(*flux, "", a);
    bd.Get3attributsTurboString(*Table("Absente", {{"Nom"}}), "Nom", "", "", a, b, c);
    EXPECT_EQ(Liste(a), QStringList{"avant"});
    EXPECT_EQ(b.Count() + c.Count() + d.Count(), 0);
}

TEST_F(Lecteurs, FastReadersTakeTheLastColumnOfANameAndStopAtAShortLine) {
    auto t = Table("Double", {{"Nom"}});
    Pose("Donnees\\Double", "EnTeTe:ClE_InTeRnE\tNom\tNom\r\n1\ta\tb\r\n2\tc\td\r\n3\te");
    Collection<QString> l1;
    // Nom stands in columns 2 and 3 and the later one is read. The last line has no third field,
    // so the call throws, but "b" and "d", appended before it, remain in the collection.
    EXPECT_THROW(bd.Get1attributTurboString(*t, "Nom", l1), std::out_of_range);
    EXPECT_EQ(Liste(l1), (QStringList{"b", "d"}));
}

TEST_F(Lecteurs, FieldListsAndFileNames) {
    ClassTable t;
    t.CreerCleInterne();
    auto nom = std::make_shared<ClassAttribut>();
    nom->Initialisation(U("Nom du client"), "Nom", "CHAINE", 30, 2);
    nom->ValeurParDefaut = "Anonyme";
    nom->OptionIHM = "MAJ";
    t.ListeAttribut.Add(nom, "Nom");
    // The old text shows that the strings are overwritten, not appended to.
    QString titres, noms, largeurs, types, defauts, options = "ancien";
    bd.UneTableToStrings(t, titres, noms, largeurs, types, defauts, options);
    EXPECT_EQ(titres, U("Clé interne\tNom du client"));
    EXPECT_EQ(noms, "ClE_InTeRnE\tNom");
    EXPECT_EQ(largeurs, "0\t30");
    EXPECT_EQ(types, "CHAINE\tCHAINE");
    // The key's empty default keeps its place before the TAB, so the n-th piece of all six strings
    // describes the same field.
    EXPECT_EQ(defauts, "\tAnonyme");
    EXPECT_EQ(options, "\tMAJ");

    EXPECT_EQ(bd.GetFichierTable("Clients"), "Donnees\\Clients");
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    EXPECT_EQ(bd.GetFichierTable("Inconnue"), "");
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, "GetFichierTable: Table Inconnue non trouvee !!");
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
}
