// Each writer's rules on small projects: numbers, summing keys, comment rows, line types.
#include "tests/exchange/MetreEssai.h"

#include "core/Disque.h"
#include "core/services/MultiUser.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace ExportSpecifique;
using MetreEssai::Article;
using MetreEssai::Lignes;

// Googletest builds a new fixture for each test, so the rows and values one test puts in p never
// reach the next.
class Ecrivains : public ::testing::Test {
protected:
    MetreEssai::Projet p;
};

TEST_F(Ecrivains, CSV1WritesTheTickedColumns) {
    // Assigning the whole map replaces the values Projet starts with; tests that set a single key
    // keep the others, such as the DV0001234 seen in the Rubis lines.
    p.valeurs = {{"NoDocument", "123"}, {"Date", "01/02/24"}, {"Utilisateur", "U"}, {"NomPrenom", "Durand; fils"},
                 {"ComptM", "411"}, {"NomChantier", "C"}, {"Adresse1Chantier", "A"}, {"VilleChantier", "V"},
                 {"CodePostalChantier", "44000"}};
    // The cells run drawing, reference, designation, colour, quantity, unit and two prices. The
    // leading number goes with the one given to Dessin: a row finds its drawing only under the
    // same number.
    p.Ajoute(0, {"", "<B>REF1</B>", "Vis", "Blanc", "2,5", "U", "1,20", "2,40"});
    p.Ajoute(2, {"", "ref1", "Autre", "", "0,5", "U", "", ""});
    std::array<int, 16> tout;
    tout.fill(1);
    // With 0 each row is its own line. The semicolon in the client's name becomes a comma so that
    // it cannot open a new column, the bold tags go, and 2,5 is raised to 3.
    EXPECT_EQ(Lignes(TexteCSV1(p.Lu(), 0, tout)).at(0),
              "123;01/02/24;U;Durand, fils;411;C;A;V;44000;REF1;Vis;Blanc;3;U;1,20;2,40");
    // With -1 the rows are summed before they are raised: 2,5 + 0,5 gives 3, where raising each
    // row first would give 3 + 1 = 4. REF1 and ref1 share a key, and the first row supplies the
    // other texts.
    EXPECT_EQ(Lignes(TexteCSV1(p.Lu(), -1, tout)),
              QStringList{"123;01/02/24;U;Durand, fils;411;C;A;V;44000;REF1;Vis;Blanc;3;U;1,20;2,40"});
    std::array<int, 16> deux{};
    // Slots 0 to 8 are the nine project values, so 9 is the reference and 12 the quantity.
    // Unticked columns vanish with their separators.
    deux[9] = deux[12] = 1;
    EXPECT_EQ(Lignes(TexteCSV1(p.Lu(), 0, deux)), (QStringList{"REF1;3", "ref1;1"}));
    // With no column ticked a row still yields its line, an empty one.
    EXPECT_EQ(Lignes(TexteCSV1(p.Lu(), 0, {})), (QStringList{"", ""}));
}

TEST_F(Ecrivains, AlfagecAlwaysThirteenFields) {
    p.valeurs = {{"Date", "5/3/24"}};
    p.Ajoute(0, {"", "R", "D", "", "-1,5", "U", "", ""});
    p.Ajoute(0, {"", "R", "D", "", "4", "U", "", ""});
    // The first nine fields stay empty even with Date set, which keeps the reference in the tenth.
    // A negative quantity is written as it is, with a point, and two rows of the same reference
    // stay apart.
    EXPECT_EQ(Lignes(TexteAlfagec(p.Lu(), 0)), (QStringList{";;;;;;;;;R;D;-1.5;U", ";;;;;;;;;R;D;4;U"}));
}

TEST_F(Ecrivains, ToutFaireTiesCommentsToTheNextOrderLine) {
    p.valeurs["NoDocument"] = "12345";
    // Rows with an empty reference are texts, the others are articles: text, A, B, text, C, text.
    for (const char* r : {"", "A", "B", "", "C", ""}) p.Ajoute(0, {"", r, QString("T") + r, "", "12,5", "U", "", ""});
    const Sortie s = TexteToutFaire(p.Lu());
    ASSERT_EQ(s.fichiers.size(), 3);
    // The files come in a fixed order: header, order lines, comments. Each line ends with a line
    // break, so three lines split into four pieces, the last one empty.
    const QStringList ordres = s.fichiers.at(1).texte.split("\r\n");
    const QStringList commentaires = s.fichiers.at(2).texte.split("\r\n");
    ASSERT_EQ(ordres.size(), 4);
    ASSERT_EQ(commentaires.size(), 4);
    EXPECT_EQ(ordres.at(2).split('\t').mid(2, 3), (QStringList{"12345", "999950", "3"}));
    // The quantity goes into two fields and is not raised here: 12,5 becomes 12.5 in both.
    EXPECT_EQ(ordres.at(0).split('\t').mid(11, 2), (QStringList{"12.5", "12.5"}));
    QStringList numeros;
    for (int i = 0; i < 3; ++i) numeros << commentaires.at(i).split('\t').at(5) + "=" + commentaires.at(i).split('\t').at(11);
    // A text takes the number of the order line that follows it: the first goes with A (1), the
    // second with C (3). The last has no article after it and takes the next free number, 4.
    EXPECT_EQ(numeros, (QStringList{"1=T", "3=T", "4=T"}));

    // Twenty texts before an article: fourteen kept, the last one in slot 15.
    MetreEssai::Projet q;
    for (int i = 1; i <= 20; ++i) q.Ajoute(0, {"", "", "T" + QString::number(i), "", "", "", "", ""});
    q.Ajoute(0, {"", "A", "", "", "1", "", "", ""});
    const QStringList champs = TexteToutFaire(q.Lu()).fichiers.at(2).texte.split("\r\n").at(0).split('\t');
    ASSERT_EQ(champs.size(), 26);
    // Texts start at field 11, so T1 to T14 fill fields 11 to 24. T15 to T19 are dropped and the
    // closing T20 takes field 25.
    EXPECT_EQ(champs.at(24), "T14");
    EXPECT_EQ(champs.at(25), "T20");

    // No article: the header alone, the texts dropped.
    MetreEssai::Projet r;
    r.Ajoute(0, {"", "", "Titre", "", "", "", "", ""});
    const Sortie vide = TexteToutFaire(r.Lu());
    EXPECT_EQ(vide.fichiers.at(0).texte.split('\t').size(), 78);
    EXPECT_EQ(vide.fichiers.at(1).texte, "");
    EXPECT_EQ(vide.fichiers.at(2).texte, "");
}

TEST_F(Ecrivains, BatappliWritesEveryRowAsTyped) {
    p.Ajoute(0, {"", "", "Murs", "", "", "", "", ""});
    p.Ajoute(0, {"", "<B>R</B>", "D;x", "", "12.5", "", "", ""});
    p.Ajoute(1, {"", "R", "D", "", "12,5", "", "", ""});
    // The separator is a tab, so the semicolon in D;x can stay. Decimals are written with a comma
    // whichever way they were typed, nothing is raised or summed, and the title row keeps its
    // empty quantity field.
    EXPECT_EQ(Lignes(TexteBatappli(p.Lu())), (QStringList{"\tMurs\t", "R\tD;x\t12,5", "R\tD\t12,5"}));
}

TEST_F(Ecrivains, EvolubatAndUnionMateriauxGroupByTheDrawingsChapter) {
    p.Dessin(0, "D1", "floors");
    p.Dessin(0, "D2", "walls");
    p.Dessin(0, "D3", "FLOORS");
    p.Dessin(1, "D9", "ceilings");
    p.Ajoute(0, {"D1", "A", "a", "", "0,4", "U", "", ""});
    p.Ajoute(0, {"D2", "B", "b", "", "1", "U", "", ""});
    p.Ajoute(0, {"", "N", "n", "", "1", "U", "", ""});
    p.Ajoute(0, {"D3", "A", "a", "", "0,4", "U", "", ""});
    p.Ajoute(1, {"D9", "E", "e", "", "2,25", "U", "", ""});
    // D1 was declared under 0, so this row under 1 does not find it and falls in the empty
    // chapter.
    p.Ajoute(1, {"D1", "F", "f", "", "1", "U", "", ""});
    // Chapters spelt in another case go with the first spelling.
    EXPECT_EQ(Lignes(TexteEvolubat(p.Lu(), 0)),
              (QStringList{"A;a;;1;U;floors", "A;a;;1;U;floors", "B;b;;1;U;walls", "N;n;;1;U;", "F;f;;1;U;",
                           "E;e;;3;U;ceilings"}));
    // Summing stays inside a chapter: the two A rows give 0,4 + 0,4 = 0,8, raised to 1, where
    // unsummed they were two lines of 1.
    EXPECT_EQ(Lignes(TexteEvolubat(p.Lu(), -1)),
              (QStringList{"A;a;;1;U;floors", "B;b;;1;U;walls", "N;n;;1;U;", "F;f;;1;U;", "E;e;;3;U;ceilings"}));
    // Same grouping as Evolubat, but the chapter leads the line and quantities are not raised: 0.4
    // and 2.25 stay.
    EXPECT_EQ(Lignes(TexteUnionMateriaux(p.Lu(), 0)),
              (QStringList{"floors;A;a;0.4;U", "floors;A;a;0.4;U", "walls;B;b;1;U", ";N;n;1;U", ";F;f;1;U",
                           "ceilings;E;e;2.25;U"}));
    // Summed lines carry no chapter and are all written, even with no row of the empty chapter.
    MetreEssai::Projet q;
    q.Dessin(0, "D1", "Murs");
    q.Ajoute(0, {"D1", "A", "a", "", "0,4", "U", "", ""});
    q.Ajoute(0, {"D1", "A", "a", "", "0,4", "U", "", ""});
    EXPECT_EQ(Lignes(TexteUnionMateriaux(q.Lu(), -1)), QStringList{";A;a;0.8;U"});
}

TEST_F(Ecrivains, RubisFamilyAndAReadOnlyTarget) {
    p.valeurs["ComptM"] = "C1";
    p.Ajoute(0, {"", "R;1", "", "", "1,2", "U", "", ""});
    p.Ajoute(3, {"", "R;1", "", "", "1,2", "U", "", ""});
    // The header line is skipped by mid(1). Each 1,2 is raised to 2 by itself; summed below, 2,4
    // gives 3, not 4.
    EXPECT_EQ(Lignes(TexteRubis(p.Lu(), 0)).mid(1), (QStringList{"C1;DV0001234;O;C;R;NT;R;*CL;;;;;;R,1;2",
                                                                "C1;DV0001234;O;C;R;NT;R;*CL;;;;;;R,1;2"}));
    EXPECT_EQ(Lignes(TexteRubis(p.Lu(), -1)).mid(1), QStringList{"C1;DV0001234;O;C;R;NT;R;*CL;;;;;;R,1;3"});
    // G_Utilisateur is a global that the fixture does not reset. It fills the field where Rubis
    // writes NT, and must be cleared again or its value would carry over into later tests.
    MultiUser::G_Utilisateur = "ALICE";
    EXPECT_EQ(Lignes(TexteSefor(p.Lu(), -1)).mid(1), QStringList{"C1;DV0001234;O;C;R;ALICE;R;*CL;;;;;;R,1;3"});
    MultiUser::G_Utilisateur.clear();
    // Fifteen fields, as many as in the Rubis lines above.
    EXPECT_EQ(Lignes(TexteRubisV2(p.Lu(), -1)).at(1).split(';').size(), 15);

    DossierTemporaire dossier;
    const QString cible = dossier.Programme() + "\\METRE.csv";
    ASSERT_TRUE(Disque::EcritTexte(cible, "ancien\r\n"));
    // The old content has to be written before the file is made read-only. QFile is used directly
    // here, so the path goes through Disque::Local first.
    QFile::setPermissions(Disque::Local(cible), QFileDevice::ReadOwner);
    GeneMetreRubis(p.Valeurs(), *p.table, cible, 0);
    // The list is compared whole, so a success message after the error would fail the test too.
    EXPECT_EQ(Repondeur().Textes(),
              QStringList{"Erreur lors du remplacement du fichier...\r\nVérifier qu'il n'est pas actuellement ouvert."});
    EXPECT_EQ(Disque::LitTexte(cible).value_or(""), "ancien\r\n");
}

TEST_F(Ecrivains, DistelAndGesiMarkTheirLines) {
    p.Ajoute(0, {"D1", "", "Titre", "", "", "", "", ""});
    p.Ajoute(0, {"D1", "", "Texte", "", "2", "", "", ""});
    p.Ajoute(0, {"", "", "Libre", "", "abc", "", "", ""});
    p.Ajoute(0, {"D1", "R", "", "", "1", "U", "", ""});
    p.Ajoute(1, {"D2", "r", "Vis", "", "1,5", "u", "", ""});
    p.Ajoute(1, {"D2", "R", "Vis", "", "1,5", "U", "", ""});
    // Keeps fields a to b of each line, both included.
    const auto champs = [](const QStringList& lignes, int a, int b) {
        QStringList l;
        for (const QString& x : lignes) l << x.split('|').mid(a, b - a + 1).join('|');
        return l;
    };
    const QStringList distel = Lignes(TexteDistel(p.Lu(), 0));
    // C marks a text whose quantity reads as zero, whether it is empty or abc. The text with
    // quantity 2 is not marked, though it has no reference either.
    EXPECT_EQ(champs(distel, 0, 1), (QStringList{"1|C", "2|", "3|C", "4|", "5|", "6|"}));
    EXPECT_EQ(champs(distel, 7, 7), (QStringList{"0", "2", "0", "1", "2", "2"}));
    EXPECT_EQ(distel.at(0).count('|'), 17);
    // Texts are left out and drawings ignored: R, r and R give 1 + 1,5 + 1,5 = 4. Seven bars up to
    // the quantity and ten after it make the same seventeen as in an unsummed line.
    EXPECT_EQ(Lignes(TexteDistel(p.Lu(), -1)),
              QStringList{QString("1||||R|||4") + QString(10, '|')});
    // The zero-quantity text with a drawing is marked CE, the one without a drawing PT, and the
    // text with a quantity A like the articles. The fourth row has no designation and is not
    // written.
    EXPECT_EQ(Lignes(TexteGesi(p.Lu(), 0)).mid(1),
              (QStringList{"VELLACORD|CE||Titre|0|", "VELLACORD|A||Texte|2|", "VELLACORD|PT||Libre|0|",
                           "VELLACORD|A|r|Vis|2|u", "VELLACORD|A|R|Vis|2|U"}));
    // The first row of a reference has no designation: the summed line is not written.
    EXPECT_EQ(Lignes(TexteGesi(p.Lu(), -1)).mid(1), QStringList{});
}

TEST_F(Ecrivains, OpenEntrepriseAndOpenPro) {
    p.valeurs = {{"NoDocument", "D12"}, {"Date", "25/12/09"}, {"NomPrenom", "CLIENT A"}, {"ComptM", ""}};
    p.Ajoute(0, {"", "", "Salle de bains", "", "", "", "", ""});
    p.Ajoute(0, {"", "REF1", "Carrelage gris", "", "12,5", "m2", "0,00", "24,90"});
    p.Ajoute(2, {"", "REF1", "Carrelage gris", "", "0,75", "m2", "-0,5", "0"});
    // An empty ComptM is replaced by DIV1, and the date 25/12/09 is turned round to 20091225.
    const QString tete = "01;02;DEV;D12;20091225;CLIENT A;DIV1;";
    EXPECT_EQ(Lignes(TexteOpenEntreprise(p.Lu(), 0, "01", "02", "DEV")).mid(1),
              (QStringList{tete + "Salle de bains;O;N;;;;;*cpt", tete + ";;;REF1;Carrelage gris;13;m2;*cpt",
                           tete + ";;;REF1;Carrelage gris;1;m2;*cpt"}));
    // 12,5 + 0,75 = 13,25 is raised to 14, the title row is left out, and the semicolon in the
    // caller's own argument is changed as well.
    EXPECT_EQ(Lignes(TexteOpenEntreprise(p.Lu(), -1, "0;1", "02", "DEV")).mid(1),
              QStringList{"0,1;02;DEV;D12;20091225;CLIENT A;DIV1;;;;REF1;Carrelage gris;14;m2;*cpt"});
    // Quantities are not raised here. Prices only swap the comma for a point, so 24,90 keeps its
    // last zero, while 0,00 and 0 leave their fields empty.
    const QStringList pro = Lignes(TexteOpenPro(p.Lu()));
    EXPECT_EQ(pro.mid(1), (QStringList{"COM;D12;CLIENT A;Salle de bains",
                                       "LIG;D12;CLIENT A;REF1;;Carrelage gris;;;12.5;24.90;;;;;;;;",
                                       "LIG;D12;CLIENT A;REF1;;Carrelage gris;;;0.75;;-0.5;;;;;;;"}));
    EXPECT_TRUE(pro.at(0).endsWith(";;;;;;25/12/09;"));
}

TEST_F(Ecrivains, CclEscapesItsTexts) {
    MetreEssai::Projet vide;
    // An empty project still gives a full frame: 33 lines before the articles and two after. The
    // index 33 used below rests on this.
    EXPECT_EQ(Lignes(TexteCCL(vide.Lu(), 0)).size(), 35);
    p.valeurs["NomPrenom"] = "A & B <C>";
    p.Ajoute(0, {"", "", "", "", "", "", "", ""});
    p.Ajoute(0, {"", "AB", "", "", "1,2", "U", "", ""});
    p.Ajoute(1, {"", "ab", "x", "", "1,2", "U", "", ""});
    const QStringList l = Lignes(TexteCCL(p.Lu(), 0));
    EXPECT_TRUE(l.contains("<nom>A &#38; B &#60;C&#62;</nom>"));
    // A row with nothing in it still gives an article, holding an empty comment.
    EXPECT_EQ(l.mid(33, 4), (QStringList{"<article>", "<commentaire></commentaire>", "</article>", "<article>"}));
    // The empty row is gone once rows are summed, so AB comes first with 1,2 + 1,2 = 2,4 raised to
    // 3. Its designation stays empty because the first row had none, even though the second has x.
    EXPECT_EQ(Lignes(TexteCCL(p.Lu(), -1)).mid(33, 6),
              (QStringList{"<article>", "<numeroArticle>AB</numeroArticle>", "<designation></designation>",
                           "<quantite>3</quantite>", "<uniteVente>U</uniteVente>", "</article>"}));
}

TEST_F(Ecrivains, WinnmatReadsPointAndCommaAlike) {
    p.valeurs["Date"] = "5/3/24";
    p.Ajoute(0, {"", "", "Pose comprise", "", "", "", "", ""});
    p.Ajoute(0, {"", "A12", "Vis", "", "12,5", "", "", ""});
    p.Ajoute(1, {"", "a12", "Autre", "", "abc", "", "", ""});
    const QStringList l = Lignes(TexteWinnmat(p.Lu(), 0));
    ASSERT_EQ(l.size(), 3);
    for (const QString& x : l) EXPECT_EQ(x.split(';').size(), 45);
    // A text takes COM in place of the reference, and its designation is written twice.
    EXPECT_EQ(l.at(0).split(';').mid(31, 6), (QStringList{"", "COM", "Pose comprise", "", "", "Pose comprise"}));
    EXPECT_EQ(l.at(1).split(';').at(43), "13");
    EXPECT_EQ(l.at(2).split(';').at(43), "0");
    EXPECT_EQ(l.at(1).split(';').at(2), "");
    // The text row is left out, and abc counts as zero: 12,5 + 0 is raised to 13.
    const QStringList c = Lignes(TexteWinnmat(p.Lu(), -1));
    ASSERT_EQ(c.size(), 1);
    EXPECT_EQ(c.at(0).split(';').at(43), "13");
}

TEST_F(Ecrivains, SesameColumnsAndItsRefusals) {
    p.valeurs["ComptM"] = "411";
    p.Ajoute(0, {"", "AB12345", "", "", "2,5", "U", "", "12,5"});
    p.Ajoute(0, {"", "", "<B>Titre</B>", "", "", "", "", ""});
    const QStringList l = Lignes(TexteSesame(p.Lu(), 0));
    ASSERT_EQ(l.size(), 2);
    // Lines have fixed columns and no separator, so a field one character too long or short would
    // shift all those after it.
    EXPECT_EQ(l.at(0).size(), 923);
    EXPECT_EQ(l.at(0).mid(42, 6), "   411");
    EXPECT_EQ(l.at(0).mid(591, 6), "AB1234");
    // Numbers are written without a decimal sign and padded with zeros: the price in hundredths,
    // 12,5 as 1250, and the quantity in thousandths, 2,5 as 2500, not raised.
    EXPECT_EQ(l.at(0).mid(669, 11), "00000001250");
    EXPECT_EQ(l.at(0).mid(698, 9), "000002500");
    // A text takes 999999 as its six-character reference, then its designation padded to thirty.
    EXPECT_EQ(l.at(1).mid(591, 36), "999999Titre" + QString(25, ' '));

    const struct {
        const char* champ;
        const char* valeur;
        const char* quoi;
    } refus[] = {
        {"Qte", "-1,5", "AB12345"}, {"Qte", "1 000 000", "AB12345"}, {"PU", "-1", "AB12345"},
        {"NoDocument", "123", "NoDocument"}, {"Date", "5/3/24", "Date"},
    };
    for (const auto& r : refus) {
        MetreEssai::Projet q;
        const QString champ = r.champ;
        if (champ == "NoDocument" || champ == "Date") q.valeurs[champ] = r.valeur;
        q.Ajoute(0, {"", "AB12345", "", "", champ == "Qte" ? r.valeur : "1", "U", "", champ == "PU" ? r.valeur : ""});
        const Sortie s = TexteSesame(q.Lu(), 0);
        // One bad value refuses the whole export: no file comes back, not even with the good
        // lines.
        EXPECT_TRUE(s.fichiers.isEmpty()) << r.valeur;
        EXPECT_EQ(s.erreur, QString("Erreur: valeur hors format SESAME (") + r.quoi + ")") << r.valeur;
    }
}

TEST(EcrivainsSansTable, AMissingArticleTableIsTold) {
    // The set holds a single table, Projets, so the article table is not found. The message must
    // come before the target is created.
    auto t = MetreEssai::Table("Projets", {"NoDocument"});
    DossierTemporaire dossier;
    const QString cible = dossier.Programme() + "\\x.csv";
    GeneMetreDistel("1\t2", *t, cible, 0);
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Erreur: la table UnArticleDevisMetre n'existe pas !"});
    EXPECT_FALSE(Disque::Existe(cible));
}

} // namespace

namespace {

// A write that fails keeps the old files and says so; no "Export terminé".
TEST_F(Ecrivains, AFailedWriteKeepsTheOldFiles) {
    // Forty rows make both the Distel file and the order lines outgrow the limit of 600 set below.
    for (int i = 0; i < 40; ++i) p.Ajoute(0, {"", "REF" + QString::number(i), "Désignation assez longue", "", "1", "U", "", ""});
    DossierTemporaire dossier;
    const QString cible = dossier.Programme() + "\\projet.csv";
    ASSERT_TRUE(Disque::EcritTexte(cible, "ancien\r\n"));
    for (const char* nom : {"CDEENTPF.TXT", "CDELGNPF.TXT", "LGNCOMPF.TXT"})
        ASSERT_TRUE(Disque::EcritTexte(dossier.Programme() + "\\" + nom, "ancien\r\n"));
    {
        LimiteTailleFichiers limite(600);
        GeneMetreDistel(p.Valeurs(), *p.table, cible, 0);
        GeneMetreToutFaire(p.Valeurs(), *p.table, dossier.Programme() + "\\");
    }
    // CDELGNPF.TXT holds the order lines and is the one that outgrows the limit. The header and
    // the comments, empty here, could have been written, yet all three old files must stay: they
    // are replaced together or not at all.
    EXPECT_EQ(Repondeur().Textes(), (QStringList{"Erreur lors de l'écriture du fichier: " + cible,
                                                 "Erreur lors de l'écriture du fichier: " + dossier.Programme() +
                                                     "\\CDELGNPF.TXT"}));
    EXPECT_EQ(Disque::LitTexte(cible).value_or(""), "ancien\r\n");
    for (const char* nom : {"CDEENTPF.TXT", "CDELGNPF.TXT", "LGNCOMPF.TXT"})
        EXPECT_EQ(Disque::LitTexte(dossier.Programme() + "\\" + nom).value_or(""), "ancien\r\n") << nom;
    // The target and the three order files, so a failed write leaves no partial file behind.
    EXPECT_EQ(Disque::Liste(dossier.Programme()).size(), 4);
}

} // namespace
