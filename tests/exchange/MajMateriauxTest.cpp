// The materials price update over table and update texts: the WK and QZ files, the
// confirmation of flagged rows, the attribute reader of tag lines.
#include "exchange/MajMateriaux.h"

#include "core/Codec.h"
#include "tests/support/LectureExterne.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

using MajMateriaux::Issue;

// The day is passed in rather than read from the clock, so the DateMaj cell can be compared
// exactly.
const QString Jour = QStringLiteral("27/12/26");
// The order of these 22 columns is the order in which Ligne and Misealour list their cells; a
// column added here must be added in both. Note is a column the update does not know, there to
// show that its "n" survives.
const QString Entete = QStringLiteral(
    "EnTeTe:ClE_InTeRnE\tReference\tDesignation\tTopReappro\tTopAVS\tDateAVS\tPTTC\tPU\tPA\tPromoPA\tGamme\t"
    "CodeFourn\tFournisseur\tRayon\tSsRayon\tType\tSsType\tDateMajPrix\tDateMaj\tUserMaj\tModeMaj\tNote");

// A table row: key, reference, designation, PTTC, mode; the other cells filled with "x".
QString Ligne(const QString& cle, const QString& ref, const QString& design, const QString& pttc,
              const QString& mode = QString()) {
    // The "x" cells differ from everything Maj supplies, so a cell the update failed to write
    // would show in the comparison.
    return QStringList{cle, ref, design, "x", "x", "x", pttc, "x", "x", "x", "x", "x", "x", "x", "x", "x", "x",
                       "x", "x", "x", mode, "n"}
        .join('\t');
}
// A WK line of 16 fields.
QString Maj(const QString& ref, const QString& design, const QString& pttc, const QString& date = "20080325") {
    // There is no field for PU, which the update works out itself. Fields up to the price
    // therefore land one column further right in the table, and those after it two columns
    // further.
    return QStringList{ref, design, "R", "A", date, pttc, "3.5", "2.25", "G", "CF", "F", "Ra", "SR", "T", "ST", "20250101"}
        .join('\t');
}
// What a row becomes.
QString Misealour(const QString& cle, const QString& ref, const QString& design, const QString& pttc,
                  const QString& pu, const QString& mode = QString(), const QString& date = "25/03/08") {
    // PU is the price divided by 1.2: 12,50 gives 10,4167, written 10,42. Points become commas,
    // 20080325 becomes 25/03/08, and DateMaj and UserMaj take the day and "AUTO". The key, the
    // mode and the note come from the old row.
    return QStringList{cle, ref, design, "R", "A", date, pttc, pu, "3,5", "2,25", "G", "CF", "F", "Ra", "SR", "T",
                       "ST", "01/01/25", Jour, "AUTO", mode, "n"}
        .join('\t');
}

// Takes the place of the user's answer: it keeps the rows it was asked about in vus and returns
// the references to refuse.
struct Confirme {
    QList<ClassRefAConfirmer> vus;
    QSet<QString> refus;
    MajMateriaux::Confirmation f() {
        // The lambda holds a pointer to this object, which must therefore outlive the call that
        // uses it.
        return [this](const QList<ClassRefAConfirmer>& l) {
            vus = l;
            return refus;
        };
    }
};

TEST(MajMateriauxWK, CasesOfTheUpdateOverTheTable) {
    const QString t1 = Ligne("0000001", "A1", "Ancienne", "9,00");
    const QString t2 = Ligne("0000002", "B2", "Autre", "5,00", "CONFIRMER");
    const QString t3 = Ligne("0000003", "C3", "Idem", "12,50", "CONFIRMER");
    // Only the exact upper-case flag asks for confirmation. This row's price goes from 1,00 to
    // 2,40 and it is still updated without being shown.
    const QString t4 = Ligne("0000004", "D4", "Basse", "1,00", "confirmer");
    const struct {
        const char* nom;
        QStringList table;
        QStringList maj;
        // Refused references are given in lower case: "b2" refuses the row whose reference is
        // "B2". Matching an update line to a table row, on the other hand, respects case.
        QSet<QString> refus;
        Issue issue;
        QStringList attendu;
        // Each entry reads reference, designation, old price, new price. The designation is the
        // one still in the table, and the new price is already in comma form.
        QStringList a_confirmer;
    } cas[] = {
        {"a comma price and its price before tax, dates turned, the key and unknown columns kept",
         {Entete, t1}, {Maj("A1", "Neuve", "12.50")}, {}, Issue::Applique,
         {Entete, Misealour("0000001", "A1", "Neuve", "12,50", "10,42")}, {}},
        {"a price of letters stays, PU empty; a dashed date stays", {Entete, t1},
         {Maj("A1", "Neuve", "abc", "2008-03-25")}, {}, Issue::Applique,
         {Entete, Misealour("0000001", "A1", "Neuve", "abc", "", "", "2008-03-25")}, {}},
        {"lines of 15 fields are skipped, of 20 used; a final CR is no part of the last field", {Entete, t1},
         {Maj("A1", "Courte", "1").section('\t', 0, 14), Maj("A1", "Longue", "12.50") + "\tq\tq\tq\tq\r"}, {},
         Issue::Applique, {Entete, Misealour("0000001", "A1", "Longue", "12,50", "10,42")}, {}},
        {"a flagged row whose price stays is updated without asking", {Entete, t3}, {Maj("C3", "Idem2", "12.50")}, {},
         Issue::Applique, {Entete, Misealour("0000003", "C3", "Idem2", "12,50", "10,42", "CONFIRMER")}, {}},
        {"a refused change leaves its row wholly unchanged; the lower-case flag asks nothing",
         {Entete, t2, t4}, {Maj("B2", "Nouvelle", "6.00"), Maj("D4", "Haute", "2.40")}, {"b2"}, Issue::Applique,
         {Entete, t2, Misealour("0000004", "D4", "Haute", "2,40", "2,00", "confirmer")}, {"B2 Autre 5,00 6,00"}},
        {"an accepted change is applied", {Entete, t2}, {Maj("B2", "Nouvelle", "6.00")}, {}, Issue::Applique,
         {Entete, Misealour("0000002", "B2", "Nouvelle", "6,00", "5,00", "CONFIRMER")}, {"B2 Autre 5,00 6,00"}},
        {"no match", {Entete, t1}, {Maj("Z9", "x", "1"), "EnTeTe\tligne"}, {}, Issue::AucuneCorrespondance, {}, {}},
        {"a reference in another letter case matches nothing", {Entete, t1}, {Maj("a1", "x", "1")}, {},
         Issue::AucuneCorrespondance, {}, {}},
        {"header only", {Entete}, {Maj("A1", "x", "1")}, {}, Issue::TableVide, {}, {}},
        {"a row shorter than PU is rebuilt without the missing cells", {Entete, "0000005\tE5\tx\tx\tx\tx\t3"},
         {Maj("E5", "Courte", "6.00")}, {}, Issue::Applique, {Entete, "0000005\tE5\tCourte\tR\tA\t25/03/08\t6,00"}, {}},
        {"several table rows of one reference, and the last update line wins", {Entete, t1, t1},
         {Maj("A1", "Un", "1.20"), Maj("A1", "Deux", "2.40")}, {}, Issue::Applique,
         {Entete, Misealour("0000001", "A1", "Deux", "2,40", "2,00"), Misealour("0000001", "A1", "Deux", "2,40", "2,00")},
         {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Confirme confirme;
        confirme.refus = c.refus;
        // The table text uses CR LF between rows and the update text LF alone, so the case with a
        // final CR checks that it is stripped.
        const auto r = MajMateriaux::AppliqueWK(c.table.join("\r\n"), c.maj.join('\n'), ',', Jour, confirme.f());
        EXPECT_EQ(r.issue, c.issue);
        // The other issues leave attendu empty, and the table text returned with them is not
        // checked.
        if (c.issue == Issue::Applique) {
            EXPECT_EQ(r.table, c.attendu.join("\r\n"));
        }
        QStringList vus;
        for (const auto& v : confirme.vus) vus << v.ref + ' ' + v.Designation + ' ' + v.old_prix + ' ' + v.new_prix;
        // Compared for every case, so a row shown without need fails too. An empty list and no
        // call at all look the same here.
        EXPECT_EQ(vus, c.a_confirmer);
    }
}

TEST(MajMateriauxWK, MissingColumnsAreNamedInTheirOrder) {
    QString entete = Entete;
    // The TABs around PA keep the replacement away from PromoPA, which must stay present for the
    // expected list to hold.
    entete.replace("\tTopReappro", "").replace("\tPA\t", "\tPAx\t");
    // Header cell 0 is never a column name.
    entete.replace("EnTeTe:ClE_InTeRnE\tReference", "Reference\tRef");
    // No confirmation is supplied; the row's mode cell is empty, so nothing in it would call for
    // one.
    const auto r = MajMateriaux::AppliqueWK(entete + "\r\n" + Ligne("1", "A", "B", "1"), Maj("A", "B", "1"), ',', Jour, {});
    EXPECT_EQ(r.issue, Issue::ColonnesManquantes);
    // Each missing name is preceded by a space, the first included. Reference is named although
    // cell 0 now holds that word.
    EXPECT_EQ(r.manquantes, " Reference TopReappro PA");
}

TEST(MajMateriauxQZ, TagLinesUpdateDesignationAndPrices) {
    const QString e = "EnTeTe:K\tReference\tDesignation\tPTTC\tPU\tDateMaj\tUserMaj\tAutre";
    const QString l1 = "0000001\tEAN1\tVieille\t1,00\t0,83\t01/01/20\tbob\tz";
    const QString l2 = "0000002\tEAN2\tGarde\t2,00\t1,67\t01/01/20\tbob\tz";
    // REFEAN comes first and holds the other row's reference, so a reader that searched for EAN
    // inside a longer name would update the wrong row. The second tag has no DESIGNATION, which
    // leaves "Garde" in place. The lower-case tag is ignored; otherwise "minuscules" would replace
    // the first row's designation.
    const QString qz = "<TARIF>\n"
                       "<ART REFEAN=\"EAN2\" EAN=\"EAN1\" DESIGNATION=\"A &amp; B &#233;\" PV_UNITAIRE_TTC=\"12.00\"/>\n"
                       "<ART EAN=\"EAN2\" PV_UNITAIRE_TTC=\"6.00\">\n"
                       "<art EAN=\"EAN1\" DESIGNATION=\"minuscules\"/>\n";
    const auto r = MajMateriaux::AppliqueQZ(QStringList{e, l1, l2}.join("\r\n"), qz, ',', Jour);
    ASSERT_EQ(r.issue, Issue::Applique);
    EXPECT_EQ(r.table, QStringList({e, "0000001\tEAN1\tA & B é\t12,00\t10,00\t" + Jour + "\tAUTO\tz",
                                    "0000002\tEAN2\tGarde\t6,00\t5,00\t" + Jour + "\tAUTO\tz"})
                           .join("\r\n"));
    EXPECT_EQ(MajMateriaux::AppliqueQZ(QStringList{e, l1}.join("\r\n"), "<TARIF/>", ',', Jour).issue,
              Issue::AucuneCorrespondance);
    // Reference and PU are present, so only the other four columns this update needs are named.
    const auto manque = MajMateriaux::AppliqueQZ("EnTeTe:K\tReference\tPU\r\n1\ta\tb", qz, ',', Jour);
    EXPECT_EQ(manque.manquantes, " Designation PTTC DateMaj UserMaj");
}

TEST(MajMateriauxQZ, AttributeValuesAreReadWhole) {
    // A value whose closing quote is missing reads as empty, not as the rest of the line. A TAB
    // written as a character reference becomes a space, since a real one would shift the cells of
    // the table row.
    const struct {
        const char* ligne;
        const char* nom;
        const char* valeur;
    } cas[] = {
        {"<ART REFEAN=\"X\" EAN=\"Y\"/>", "EAN", "Y"},
        {"<ART EAN=\"12345\"/>", "EAN", "12345"},
        {"<ART PV=\"10.5\">", "PV", "10.5"},
        {"<ART D=\"a &lt;b&gt; &quot;c&quot; &apos;d&apos; &#x20AC;\"/>", "D", "a <b> \"c\" 'd' €"},
        {"<ART D=\"tab&#9;ici\"/>", "D", "tab ici"},
        {"<ART EAN=\"ouvert", "EAN", ""},
        {"", "EAN", ""},
    };
    for (const auto& c : cas) EXPECT_EQ(MajMateriaux::ValeurAttributBalise(c.ligne, c.nom), QString::fromUtf8(c.valeur)) << c.ligne;
    // This reader's result can be tested for absence, and XEAN does not pass for EAN.
    EXPECT_FALSE(MajMateriaux::ValeurAttribut("<ART XEAN=\"1\"/>", "EAN"));
}

// The demo's QZ sample read by xmllint and by the update's reader alike.
TEST(MajMateriauxQZ, TheSampleReadsAsXmllintReadsIt) {
    // Without xmllint the test fails rather than being skipped.
    ASSERT_TRUE(LectureExterne::Present("xmllint"));
    const QString fichier = QStringLiteral(QV_SOURCE_DIR "/demo/Echanges/QZ_exemple.xml");
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The comparison pairs line i with the i-th ART element, so the sample must keep each ART tag
    // on a line of its own.
    const QStringList lignes = Codec::DepuisAnsi(f.readAll()).split('\n').filter("<ART ");
    // With no line left, the loops below would pass without comparing anything.
    ASSERT_FALSE(lignes.isEmpty());
    for (const char* attribut : {"EAN", "DESIGNATION", "PV_UNITAIRE_TTC"})
        for (int i = 0; i < lignes.size(); ++i) {
            QProcess x;
            // XPath counts from 1, hence i + 1. The parentheses number the ART elements over the
            // whole document instead of within each parent.
            x.start("xmllint", {"--xpath", QStringLiteral("string((//ART)[%1]/@%2)").arg(i + 1).arg(attribut), fichier});
            ASSERT_TRUE(x.waitForFinished());
            ASSERT_EQ(x.exitCode(), 0) << x.readAllStandardError().toStdString();
            // xmllint ends its output with a line feed, which is dropped before comparing.
            const QString eux = QString::fromUtf8(x.readAllStandardOutput()).chopped(1);
            EXPECT_EQ(MajMateriaux::ValeurAttributBalise(lignes.at(i), attribut), eux) << attribut << " " << i;
        }
}

TEST(ConfirmationPrix, RowsAreShownWithoutShiftingAndTicksComeBack) {
    // The members are set in the order designation, new price, old price, reference, whereas the
    // sub-table shows the reference first and the old price before the new.
    const QList<ClassRefAConfirmer> l{{"Vis | boîte ¤ 100", "2,00", "1,50", "R1"}, {"Clou", "3,00", "2,50", "R|2"}};
    // "|" and "¤" separate rows and cells here, so each one found inside a value becomes a space:
    // "R|2" gives "R 2".
    EXPECT_EQ(MajMateriaux::SousTableConfirmation(l),
              "EnTeTe:Reference¤Designation¤PrixOld¤PrixNew|R1¤Vis   boîte   100¤1,50¤2,00|R 2¤Clou¤2,50¤3,00");
    // A row counts as accepted when its fifth cell is 1, and its reference comes back in lower
    // case. The row without a reference and the one cut short after two cells are left out.
    EXPECT_EQ(MajMateriaux::Acceptees("R1\tx\t1\t2\t1\r\n\tx\t1\t2\t1\r\nR3\tx\r\nr4\ta\tb\tc\t1"),
              (QSet<QString>{"r1", "r4"}));
    EXPECT_TRUE(MajMateriaux::Acceptees("").isEmpty());
}

} // namespace
