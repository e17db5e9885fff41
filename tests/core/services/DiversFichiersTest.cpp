/*
 * Exercises the Divers helpers for copying files, replacing text, comparing values, splitting
 * pairs and lines, converting colours and filling template markers. Many tests walk a table of
 * cases and print the failing one. File tests write into a temporary folder and read the result
 * back with Octets. Messages to the user land in Repondeur, which must be emptied before a call if
 * its list is to show what that call said. The marker tests replace global services and the
 * current application, and GabaritsTemporaires puts both back.
 */
#include "tests/core/services/GabaritsEssai.h"
#include "core/services/DiversFichiers.h"

#include "core/modele/ClassTable.h"
#include "core/Dates.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "platform/Systeme.h"
#include "tests/support/TestSupport.h"

#include <QDate>
#include <QDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A file that cannot be read yields "<absent>", so it cannot be mistaken for an empty one in a
// comparison.
QByteArray Octets(const QString& chemin) { return Disque::LitOctets(chemin).value_or("<absent>"); }

// The expected date goes through the program's own date functions, so it follows the day of the
// run and the platform's date format.
QString Aujourdhui() { return Dates::NormaliseDate(Plateforme::Systeme::DateEnTexte(QDate::currentDate())); }

const QString SautDePage =
    "<table><tr height=0 style='page-break-before:always;height:16.5pt'></tr></table>\r\n";

// Empty template services and the application's settings of the test; the run's own are
// put back after.
struct GabaritsTemporaires {
    // The old values are saved in the initialiser list, before the body overwrites them. The
    // application member has its own initialiser and so also exists before the body installs it.
    GabaritsTemporaires() : ancien(Divers::Gabarits()), ancienneApplication(G_frmMain().G_Application) {
        Divers::Gabarits() = {};
        G_frmMain().G_Application = application;
    }
    // Restoring in the destructor also covers a test that ends early on an exception or a failed
    // ASSERT, so later tests do not inherit its services.
    ~GabaritsTemporaires() {
        Divers::Gabarits() = ancien;
        G_frmMain().G_Application = ancienneApplication;
    }
    EntreesGabaritsEssai ancien;
    // Holding this pointer keeps the former application alive while the global one points
    // elsewhere.
    std::shared_ptr<ClassApplication> ancienneApplication;
    std::shared_ptr<ClassApplication> application = std::make_shared<ClassApplication>();
};

} // namespace

TEST(DiversFichiers, FileCopyReportsFailureInAMessage) {
    DossierTemporaire d;
    d.Ecrit("a.txt", "nouveau");
    d.Ecrit("b.txt", "ancien");
    const QString a = d.Programme() + "\\a.txt";
    const QString b = d.Programme() + "\\b.txt";
    Repondeur().Vide();
    EXPECT_TRUE(Divers::CopieFichier(a, b));
    EXPECT_EQ(Octets(b), "nouveau");
    EXPECT_TRUE(Repondeur().appels.isEmpty());

    struct Cas { QString source, cible, erreur; };
    // Each case fails for its own reason and has its own number in the message. The name of 300
    // characters is refused with 52, while one of 255 is accepted further down.
    const Cas cas[] = {
        {d.Programme() + "\\absent.txt", b, "53 - Fichier introuvable"},
        {a, d.Programme() + "\\absent\\x.txt", "76 - Chemin d'accès introuvable"},
        {a, d.Programme() + "\\" + QString(300, 'x'), "52 - Nom de fichier trop long"},
        {a, d.Programme(), "75 - Le chemin désigne un dossier"},
    };
    for (const Cas& c : cas) {
        Repondeur().Vide();
        EXPECT_FALSE(Divers::CopieFichier(c.source, c.cible));
        // Exactly one message is required before Dernier() reads it; emptying the list at the top
        // of the loop keeps the previous case out of the count.
        ASSERT_EQ(Repondeur().appels.size(), 1);
        EXPECT_EQ(Repondeur().Dernier().demande.texte, "Erreur copie fichier: \r\nSource: " + c.source + "\r\nDest.: " +
                                                           c.cible + "\r\nErreur: " + c.erreur);
        EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
    }
    // A name the file system holds is copied, however little room it leaves its temporary.
    Repondeur().Vide();
    EXPECT_TRUE(Divers::CopieFichier(a, d.Programme() + "\\" + QString(255, 'y')));
    EXPECT_EQ(Octets(d.Programme() + "\\" + QString(255, 'y')), "nouveau");
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    // A replacement whose source is missing keeps the old target.
    Repondeur().Vide();
    EXPECT_FALSE(Divers::RemplaceFichier(d.Programme() + "\\absent.txt", b));
    EXPECT_EQ(Octets(b), "nouveau");
    EXPECT_EQ(Repondeur().appels.size(), 1);
    d.Ecrit("a.txt", "trois");
    // The pair that failed with a missing source now succeeds, taking the target from "nouveau" to
    // "trois".
    EXPECT_TRUE(Divers::RemplaceFichier(a, b));
    EXPECT_EQ(Octets(b), "trois");

    Repondeur().Vide();
    // The same missing source made CopieFichier show error 53; here the return value alone reports
    // the failure.
    EXPECT_FALSE(Divers::CopieFichierSilencieux(d.Programme() + "\\absent.txt", b));
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST(DiversFichiers, ListAndFolderCopies) {
    DossierTemporaire d;
    d.Ecrit("src/P1T.jpg", "1");
    d.Ecrit("src/P2T.jpg", "2");
    d.Ecrit("src/sous/x.txt", "x");
    d.Ecrit("dst/P2T.jpg", "vieux");
    const QString src = d.Programme() + "\\src";
    const QString dst = d.Programme() + "\\dst";
    // The missing name stands in the middle on purpose: P1T.jpg after it must still arrive, which
    // shows that an absent file is skipped without a message and does not end the loop.
    Collection<QString> liste;
    liste.Add("P2T.jpg");
    liste.Add("absent.jpg");
    liste.Add("P1T.jpg");
    Repondeur().Vide();
    Divers::CopieListeFichiers(liste, src, dst);
    EXPECT_EQ(Octets(dst + "\\P1T.jpg"), "1");
    EXPECT_EQ(Octets(dst + "\\P2T.jpg"), "2");
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    // The target folder is not made.
    Divers::CopieListeFichiers(liste, src, d.Programme() + "\\nouveau");
    EXPECT_FALSE(Divers::DossierExiste(d.Programme() + "\\nouveau"));
    Repondeur().Vide();

    // The target already has one file that the source also has and one that it lacks. The first is
    // overwritten and the second kept, so the folder copy merges and does not replace.
    d.Ecrit("copie/P1T.jpg", "vieux");
    d.Ecrit("copie/garde.txt", "g");
    EXPECT_TRUE(Divers::CopieDossier(src, d.Programme() + "\\copie"));
    EXPECT_EQ(Octets(d.Programme() + "\\copie\\P1T.jpg"), "1");
    EXPECT_EQ(Octets(d.Programme() + "\\copie\\sous\\x.txt"), "x");
    EXPECT_EQ(Octets(d.Programme() + "\\copie\\garde.txt"), "g");
    // CopieDossier makes its target when it is absent, whereas CopieListeFichiers does not.
    EXPECT_TRUE(Divers::CopieDossier(src, d.Programme() + "\\neuf"));
    EXPECT_EQ(Octets(d.Programme() + "\\neuf\\sous\\x.txt"), "x");
    // A target inside the source is not copied into itself.
    EXPECT_TRUE(Divers::CopieDossier(src, src + "\\sous\\copie"));
    // x.txt arrives one level down, but the folder being filled is left out of its own copy;
    // following it would nest copies without end.
    EXPECT_EQ(Octets(src + "\\sous\\copie\\sous\\x.txt"), "x");
    EXPECT_FALSE(Divers::DossierExiste(src + "\\sous\\copie\\sous\\copie"));
    EXPECT_TRUE(Repondeur().appels.isEmpty());

    EXPECT_FALSE(Divers::CopieDossier(d.Programme() + "\\absent", d.Programme() + "\\x"));
    // The message names only the source folder, and the failure gives a single message.
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Impossible de copier le dossier " + d.Programme() + "\\absent"});
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
}

TEST(DiversFichiers, ReplacementsInText) {
    struct Cas { const char* texte; const char* cherche; const char* remplace; bool attendu; const char* resultat; };
    // In the first case "aa" becomes "baba": scanning resumes after the inserted text, otherwise
    // the a inside "ba" would be found again for ever. The result is false when nothing is found,
    // when the search text is empty, and when search and replacement are equal. Case counts.
    const Cas exacts[] = {
        {"aa", "a", "ba", true, "baba"},
        {"abc", "x", "y", false, "abc"},
        {"Abc", "a", "y", false, "Abc"},
        {"abc", "", "y", false, "abc"},
        {"aXa", "a", "a", false, "aXa"},
    };
    for (const Cas& c : exacts) {
        QString t = c.texte;
        EXPECT_EQ(Divers::Remplace(t, c.cherche, c.remplace), c.attendu) << c.texte;
        EXPECT_EQ(t, c.resultat) << c.texte;
    }
    // The rich text variant ignores case: "AbA" with a replaced by "aa" gives "aabaa". It too
    // passes over what it has just inserted, and refuses an empty search text.
    const Cas riches[] = {
        {"aa", "a", "ba", true, "baba"},
        {"x_table_courante y _TABLE_COURANTE", "_TABLE_COURANTE", "T", true, "xT y T"},
        {"abc", "x", "y", false, "abc"},
        {"abc", "", "y", false, "abc"},
        {"AbA", "a", "aa", true, "aabaa"},
    };
    for (const Cas& c : riches) {
        QString t = c.texte;
        EXPECT_EQ(Divers::RemplaceDansRichText(t, c.cherche, c.remplace), c.attendu) << c.texte;
        EXPECT_EQ(t, c.resultat) << c.texte;
    }
}

TEST(DiversFichiers, NumbersLineFeedsAndPositions) {
    // The decimal point becomes a comma. Text that does not read as one number, such as "1.234.5"
    // or an empty string, gives "0" rather than an error.
    EXPECT_EQ(Divers::NormaliseNombre("12.5"), "12,5");
    EXPECT_EQ(Divers::NormaliseNombre("1.234.5"), "0");
    EXPECT_EQ(Divers::NormaliseNombre("abc"), "0");
    EXPECT_EQ(Divers::NormaliseNombre("3\n"), "3");
    EXPECT_EQ(Divers::NormaliseNombre(""), "0");
    // Only the line feed is removed; the carriage return of a "\r\n" pair stays in the text.
    EXPECT_EQ(Divers::SupprimeSautsLigne("a\r\nb\n"), "a\rb");

    struct Cas { const char* texte; const char* cherche; bool casse; int attendu; };
    // Positions count from 1, so JOUR in Bonjour is at 4, and -1 means not found. An empty search
    // text is found at 1, except in an empty text, where the answer is -1.
    const Cas cas[] = {
        {"Bonjour", "JOUR", false, 4}, {"Bonjour", "JOUR", true, -1}, {"Bonjour", "jour", true, 4},
        {"Bonjour", "", false, 1},     {"", "", false, -1},           {"", "a", true, -1},
        {"ab", "abc", false, -1},      {"aXbXc", "X", true, 2},
    };
    for (const Cas& c : cas) EXPECT_EQ(Divers::Position(c.texte, c.cherche, c.casse), c.attendu) << c.texte << "/" << c.cherche;
}

TEST(DiversFichiers, CompareValuesUnderOperators) {
    struct Cas { const char* v1; const char* v2; const char* op; bool attendu; };
    // Two-digit years turn between 49 and 50: 31/12/49 comes after 01/01/50, being 2049 against
    // 1950. NIL counts as empty. The operators are not exact opposites: "1" and "1,0" satisfy both
    // = and <>, and "abc" is < "5" but not <= "5", so one cannot be swapped for the negation of
    // another. IN looks for a whole item between semicolons and respects case.
    const Cas cas[] = {
        {"15/03/06", "01/04/06", "<", true},   {"01/04/06", "15/03/06", "<", false},
        {"31/12/49", "01/01/50", ">", true},   {"01/01/1999", "01/01/99", "=", true},
        {"abc", "5", "<", true},               {"abc", "5", "<=", false},
        {"abc", "abc", "<=", true},            {"NIL", "", "=", true},
        {"1", "1,0", "=", true},               {"1", "1,0", "<>", true},
        {"a", "a", "<>", false},               {"2", "10", ">=", false},
        {"10", "2", ">", true},                {"x", "5", ">", false},
        {"B", "A;B;C", "IN", true},            {"b", "A;B;C", "IN", false},
        {"", "", "IN", false},                 {"Abc", "abc", "=", false},
    };
    Repondeur().Vide();
    for (const Cas& c : cas) {
        // Both values are copied into local strings because the comparison takes them by reference
        // and may rewrite them.
        QString v1 = QString::fromUtf8(c.v1), v2 = QString::fromUtf8(c.v2);
        EXPECT_EQ(Divers::CompareValeurs(v1, v2, c.op), c.attendu) << c.v1 << " " << c.op << " " << c.v2;
    }
    EXPECT_TRUE(Repondeur().appels.isEmpty());

    // The caller's variables are rewritten.
    QString v1 = "NIL", v2 = "15/03/06";
    Divers::CompareValeurs(v1, v2, "=");
    EXPECT_EQ(v1, "");
    // A date becomes day + 31 × month + 380 × year, here 15 + 93 + 762280 = 762388. Within a year
    // day + 31 × month runs from 32 to 403, a spread of 371, so a step of 380 keeps dates of
    // different years in order.
    EXPECT_EQ(v2, QString::number(15 + 31 * 3 + 380 * 2006));
    v1 = "abc";
    v2 = "5";
    Divers::CompareValeurs(v1, v2, "<");
    // Under <, text that is not a number is replaced by 0 in the caller's variable; this is why
    // "abc" < "5" holds in the table above.
    EXPECT_EQ(v1, "0");
    EXPECT_EQ(v2, "5");

    v1 = "1";
    v2 = "2";
    // An unknown operator gives false and one message. The list was not emptied since the table,
    // so the calls in between must have been silent too.
    EXPECT_FALSE(Divers::CompareValeurs(v1, v2, "=<"));
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Operateur comparaison inconnu !!"});
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");

    // The year is too large for the date number, and the comparison throws instead of carrying on
    // with a wrapped value.
    v1 = "1/1/99999999999";
    v2 = "1";
    EXPECT_THROW(Divers::CompareValeurs(v1, v2, "="), std::overflow_error);
}

TEST(DiversFichiers, CodeAndLabelPairs) {
    // The code is what precedes the first bar and the label what lies between the first and
    // second; a third part is dropped. Without a bar, the whole text is the code.
    EXPECT_EQ(Divers::CodeDePaire("A|B|C"), "A");
    EXPECT_EQ(Divers::LibelleDePaire("A|B|C"), "B");
    EXPECT_EQ(Divers::CodeDePaire("A"), "A");
    EXPECT_EQ(Divers::LibelleDePaire("A"), "");
    EXPECT_EQ(Divers::CodeDePaire(""), "");
    EXPECT_EQ(Divers::LibelleDePaire(""), "");
    EXPECT_EQ(Divers::FaitPaire("C1", "Libellé"), QString::fromUtf8("C1|Libellé"));

    const QString pointillee = Divers::PaireAvecPointilles("X|Y");
    // The code, the run of dots the readers look for, the label.
    EXPECT_EQ(pointillee, "X " + QString(22, '.') + "|Y");
    // The code before the first bar, the label up to the next one.
    const QString points = " " + QString(22, '.') + "|";
    // Expected values are written with a plain bar for readability, and the dots are put in below.
    // For example "A|B|C" is listed as "A|B", which becomes A, a space, 22 dots, the bar and B.
    for (const auto& [paire, attendue] : {std::pair{"", ""}, std::pair{"A", "A"}, std::pair{"|", ""}, std::pair{"A|", "A"},
                                          std::pair{"|B", "|B"}, std::pair{"A|B|C", "A|B"}, std::pair{"A||C", "A|"}}) {
        const QString a = QString::fromUtf8(attendue);
        const qsizetype barre = a.indexOf('|');
        const QString voulue = (barre < 0 ? a : a.left(barre)) + points + (barre < 0 ? QString() : a.mid(barre + 1));
        EXPECT_EQ(Divers::PaireAvecPointilles(paire), voulue) << paire;
    }

    struct Cas { QString texte; const char* code; const char* libelle; };
    // Without the run of dots no code is recognised, so "ABCD|Y" gives an empty code but still the
    // label Y. Without a bar both parts are empty.
    const Cas cas[] = {
        {pointillee, "X", "Y"},
        {Divers::PaireAvecPointilles("CODE12|Long libellé|reste"), "CODE12", "Long libellé"},
        {"ABCD|Y", "", "Y"},
        {Divers::PaireAvecPointilles("|Y"), "", "Y"},
        {"AB|Y", "", "Y"},
        {"sans barre", "", ""},
    };
    for (const Cas& c : cas) {
        // The outputs start as "?" so that a result left unwritten differs from one set to empty.
        QString code = "?", libelle = "?";
        Divers::SeparePaireAvecPointilles(c.texte, code, libelle);
        EXPECT_EQ(code, QString::fromUtf8(c.code)) << c.texte.left(20).toStdString();
        EXPECT_EQ(libelle, QString::fromUtf8(c.libelle)) << c.texte.left(20).toStdString();
    }
}

TEST(DiversFichiers, ColourValues) {
    // Red sits in the lowest byte and blue in the highest, the reverse of HTML order: 255, 128 and
    // 0 are packed from the bottom up and come out as FF8000.
    const int orange = 255 | (128 << 8) | (0 << 16);
    EXPECT_EQ(Divers::CouleurHtml(orange), "FF8000");
    EXPECT_EQ(Divers::CouleurHtml(0), "000000");
    EXPECT_EQ(Divers::CouleurHtml(0xFF0000), "0000FF");
    EXPECT_EQ(Divers::CouleurHtml(0x0A0B0C), "0C0B0A");
    // Valid colours run from 0 to 0xFFFFFF; the values just outside at either end are refused by
    // an exception.
    EXPECT_THROW(Divers::CouleurHtml(-1), std::invalid_argument);
    EXPECT_THROW(Divers::CouleurHtml(0x1000000), std::invalid_argument);
    const int c = 0x123456;
    EXPECT_EQ(Divers::CouleurRouge(c), 0x56);
    EXPECT_EQ(Divers::CouleurVert(c), 0x34);
    EXPECT_EQ(Divers::CouleurBleu(c), 0x12);
}

TEST(DiversFichiers, BasketMarkersOnlyWhenTheBasketIsDeclared) {
    GabaritsTemporaires g;
    const QString gabarit = "_DATE_COURANTE|_CONTENU_PANIER|_TOTAL_FRANC|_CONTENU_RESERVATION|_TOTAL_FRANC|_SAUT_DE_PAGE";
    QString t = gabarit;
    // The application declares no basket, so nothing is replaced, not even the date and page break
    // markers, which do not depend on one.
    Divers::RemplaceChampsPanier(t);
    EXPECT_EQ(t, gabarit);

    g.application->panier.PanierPresent = true;
    // One service makes both texts: true asks for the basket, false for the reservation. The
    // basket text itself contains a date marker, and the expected result has it filled, so dates
    // must be replaced after the basket is inserted.
    Divers::Gabarits().ScriptPanier = [](bool suppr) { return suppr ? QString("[panier _DATE_COURANTE]") : QString("[resa]"); };
    Divers::Gabarits().ScriptMontantFranc = [] { return QString("[franc]"); };
    t = gabarit;
    Divers::RemplaceChampsPanier(t);
    const QString jour = Aujourdhui();
    EXPECT_EQ(t, jour + "|[panier " + jour + "]|[franc]|[resa]|[franc]|" + SautDePage);

    // Only a reservation form: its own total.
    t = "_CONTENU_RESERVATION _TOTAL_FRANC";
    Divers::RemplaceChampsPanier(t);
    EXPECT_EQ(t, "[resa] [franc]");

    // Until the web generation is there, the markers are emptied.
    Divers::Gabarits().ScriptPanier = nullptr;
    Divers::Gabarits().ScriptMontantFranc = nullptr;
    // The two markers touch each other and the letters around them, so the result "ab" shows that
    // neither takes a neighbouring character with it.
    t = "a_CONTENU_PANIER_TOTAL_FRANCb";
    Divers::RemplaceChampsPanier(t);
    EXPECT_EQ(t, "ab");
}

TEST(DiversFichiers, CurrentTableDateAndPageBreakMarkers) {
    GabaritsTemporaires g;
    ClassTable table;
    table.NomTable = "Produits";
    Collection<QString> vignettes;
    const QString jour = Aujourdhui();

    // Until the grid and the web generation are there, the table is empty.
    QString t = "<h1>_date_courante</h1>_table_courante_SAUT_DE_PAGE";
    Divers::RemplaceTableDansTexte(nullptr, table, t, 1, vignettes, nullptr);
    EXPECT_EQ(t, "<h1>" + jour + "</h1>" + SautDePage);

    bool seulement = true;
    // The lambda refers to the local variable seulement and must not be called after this test; g,
    // declared first, removes it from the global services at the end. Starting from true makes the
    // expected false prove that the service was really called.
    Divers::Gabarits().GetTabValeurs = [&](ControlTableur*, bool seulement_donnees) {
        seulement = seulement_donnees;
        return QString("a\tb\r\nc\td");
    };
    Divers::Gabarits().TableVersHtml = [](const QString& nom, const QString& lignes, short mode,
                                          Collection<QString>& liste, ClassUneGeneInternet*) {
        liste.Add("P0000001T.jpg");
        return "<table id=" + nom + " mode=" + QString::number(mode) + ">" + QString(lignes).replace("\r\n", "|") + "</table>";
    };
    t = "x _TABLE_COURANTE y _Table_Courante";
    Divers::RemplaceTableDansTexte(nullptr, table, t, 2, vignettes, nullptr);
    EXPECT_FALSE(seulement);
    const QString html = "<table id=Produits mode=2>a\tb|c\td</table>";
    EXPECT_EQ(t, "x " + html + " y " + html);
    // Two markers but one thumbnail: the renderer runs once and its table fills both places.
    EXPECT_EQ(vignettes.Count(), 1);

    // A template holding only the short marker gets no table.
    t = "_TABLE_COURANT";
    Divers::RemplaceTableDansTexte(nullptr, table, t, 0, vignettes, nullptr);
    EXPECT_EQ(t, "_TABLE_COURANT");

    // A renderer that fails leaves the marker; the other markers are still filled.
    Divers::Gabarits().TableVersHtml = [](const QString&, const QString&, short, Collection<QString>&,
                                          ClassUneGeneInternet*) -> QString { throw std::runtime_error("échec"); };
    t = "_TABLE_COURANTE _DATE_COURANTE";
    Divers::RemplaceTableDansTexte(nullptr, table, t, 0, vignettes, nullptr);
    // The exception does not reach the caller. The long marker comes out as the short one, which
    // the previous case shows is left alone, and the date is still filled.
    EXPECT_EQ(t, "_TABLE_COURANT " + jour);
}

// Lines whatever ends them, mixed in one text; nothing after a final line end.
TEST(LignesTexte, EveryLineEndAlone) {
    // A "\r\n" pair counts as one line end, but "\n\r" as two, hence the empty line in the last
    // case. "\r\r\n" is a lone return followed by a pair, which makes two empty lines. An empty
    // text has no lines at all.
    const std::pair<const char*, QStringList> cas[] = {
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\r\n", {"a"}},
        {"a\n\n", {"a", ""}},
        {"\r\r\n", {"", ""}},
        {"", {}},
        {"a\n\rb", {"a", "", "b"}},
    };
    for (const auto& [texte, lignes] : cas) EXPECT_EQ(Divers::LignesTexte(QString::fromLatin1(texte)), lignes) << texte;
}

