/*
 * Checks the logic behind the editing of users on plain strings, with no window: where the rights
 * are placed, how a user line is read into a state and built back, what a name may hold, what
 * stops a save and how the users file is split and written. A user line is tab-separated: USER,
 * name, password field, colour, then the rights, whose case carries the access. LitLigne and
 * ConstruitLigne must be given the same list of rights, because the tick lists of the state follow
 * its indexes, blank entries included.
 */
#include "app/LogiqueUtilisateurs.h"

#include "core/services/mot_de_passe.h"
#include "tests/support/CasDroits.h"

#include <gtest/gtest.h>

using namespace LogiqueUtilisateurs;

namespace {

// The designed frame: rights from (120, 748), rows while they start at 4860 at most.
DispositionDroits Dispose(const QString& profils, const QStringList& tables = {}) {
    return PlaceDroits(profils, tables, 120, 748, 5160);
}

} // namespace

// In the profiles "|" parts the categories, ";" the rights, and ":" comes before a category's
// title, which is "Profils" when none is given. Among the tables' rights, OUI, Non,
// SuperUtilisateur and the empty name take no row, nor do "vente" and "STOCK", already placed in
// another case.
TEST(RightsLayout, CategoriesTitlesBlankRowsThenTableRights) {
    const DispositionDroits d =
        Dispose("Vente;;Achat:Commerce|Compta", {"OUI", "Non", "SuperUtilisateur", "", "Stock", "vente", "STOCK"});
    EXPECT_EQ(d.Noms(), QStringList({"Vente", "", "Achat", "Compta", "Stock"}));
    ASSERT_EQ(d.titres.size(), 2);
    EXPECT_EQ(d.titres[0].titre, "Commerce");
    EXPECT_EQ(d.titres[1].titre, "Profils");
    // Title, three rights (the blank one too), title, then two more rows.
    EXPECT_EQ(d.titres[0].y, 748);
    // Each row is 220 high, so the first right is at 748 + 220 = 968. The blank right still uses
    // up 1408, which puts the second title at 748 + 4 x 220 = 1628.
    EXPECT_EQ(d.droits[0].y, 968);
    EXPECT_EQ(d.droits[1].y, 1188);
    EXPECT_EQ(d.titres[1].y, 1628);
    EXPECT_EQ(d.droits[4].y, 2068);
    // The super user's box comes one row after the last right (2068 + 220) and is indented by 220
    // from the column's x of 120.
    EXPECT_EQ(d.super_x, 340);
    EXPECT_EQ(d.super_y, 2288);
}

TEST(RightsLayout, NineteenRowsAColumnThenTheNextColumnAtTheTop) {
    QStringList noms;
    for (int i = 1; i <= 20; ++i) noms << QStringLiteral("D%1").arg(i);
    const DispositionDroits d = Dispose(QString(), noms);
    ASSERT_EQ(d.droits.size(), 20);
    EXPECT_EQ(d.droits[18].x, 120);
    // The nineteenth row starts at 748 + 18 x 220 = 4708. A twentieth would start at 4928, past
    // 4860, so it goes to the top of a column 2500 further right.
    EXPECT_EQ(d.droits[18].y, 4708);
    EXPECT_EQ(d.droits[19].x, 2620);
    EXPECT_EQ(d.droits[19].y, 748);
    // A profile equal to a table's right in another case takes one row.
    EXPECT_EQ(Dispose("Ventes", {"VENTES", "ventes"}).Noms(), QStringList({"Ventes"}));
}

TEST(RightsIndex, UpperCaseForWritingLowerCaseForReading) {
    const QStringList liste = {"Ventes", "", "Stock"};
    EXPECT_EQ(IndiceDroit(liste, "VENTES", "W"), 0);
    EXPECT_EQ(IndiceDroit(liste, "ventes", "R"), 0);
    // The name is found whatever its case in the list, but the text sought must be wholly in
    // capitals for "W" and wholly in small letters for "R". The index counts the blank entry,
    // hence 2 for Stock.
    EXPECT_EQ(IndiceDroit(liste, "Ventes", "W"), -1);
    EXPECT_EQ(IndiceDroit(liste, "ventes", "W"), -1);
    EXPECT_EQ(IndiceDroit(liste, "stock", "R"), 2);
}

TEST(UserLine, ReadsRightsColourAndSuperUserThenBuildsTheLineBack) {
    const QStringList droits = {"Ventes", "", "Stock", "Factures"};
    int couleur = 0;
    // The colour is passed by reference and outlives the call: a line that has one replaces it,
    // and the next line read may inherit it. VENTES ticks both boxes, stock the reading one alone.
    const EtatUtilisateur e =
        LitLigne("USER\tALICE\t$y$hache\t255\tVENTES\tstock\tFactures\tInconnu\tSUPERUTILISATEUR", droits, couleur);
    EXPECT_EQ(couleur, 255);
    EXPECT_EQ(e.nom, "ALICE");
    EXPECT_EQ(e.champ_mot_de_passe, "$y$hache");
    EXPECT_EQ(e.ecriture, QList<bool>({true, false, false, false}));
    // Mixed case matches no right: both boxes stay clear and the field is gone once rebuilt.
    EXPECT_EQ(e.lecture, QList<bool>({true, false, true, false}));
    EXPECT_TRUE(e.super);
    EXPECT_EQ(ConstruitLigne(e, droits, couleur), "USER\tALICE\t$y$hache\t255\tVENTES\tstock\tSUPERUTILISATEUR");

    // A line without a colour keeps the colour of the user shown before.
    const EtatUtilisateur b = LitLigne("USER\tBOB\t\tventes", droits, couleur);
    // BOB's fourth field is no number, so it is taken as a right: it moves to the fifth place once
    // the inherited 255 is written before it.
    EXPECT_EQ(ConstruitLigne(b, droits, couleur), "USER\tBOB\t\t255\tventes");
}

// The shared table of the rule: the editor ticks what the program grants, and writes the
// field back in the case that grants it again.
TEST(UserLine, RightsRuleOfTheSharedTable) {
    using mot_de_passe::Acces;
    for (const cas_droits::CasDroit& c : cas_droits::Cas) {
        const QStringList droits = {QString::fromUtf8(c.droit)};
        const std::string nom = std::string(c.champ) + " / " + c.droit;
        int couleur = 0;
        const EtatUtilisateur e = LitLigne("USER\tU\t\t0\t" + QString::fromUtf8(c.champ), droits, couleur);
        EXPECT_EQ(e.ecriture.value(0), c.attendu == Acces::Ecriture) << nom;
        EXPECT_EQ(e.lecture.value(0), c.attendu != Acces::Aucun) << nom;
        // The first right is the fifth field, index 4. When nothing was ticked the line stops at
        // the colour, and value(4) gives an empty string, which must read as no access.
        const QString champ_ecrit = ConstruitLigne(e, droits, 0).split('\t').value(4);
        EXPECT_EQ(mot_de_passe::AccesDuChamp(champ_ecrit, droits[0]), c.attendu) << nom;
    }
    for (const cas_droits::CasSuper& c : cas_droits::CasSuperUtilisateur) {
        const QString ligne = "USER\tU\t\t0\t" + QString::fromUtf8(c.champ);
        int couleur = 0;
        EXPECT_EQ(EstSuperUtilisateur(ligne), c.super) << c.champ;
        EXPECT_EQ(LitLigne(ligne, {}, couleur).super, c.super) << c.champ;
    }
}

// The password field is emptied when the line is built, whatever the state holds for this name.
TEST(UserLine, DefaultUserNeverHasAPassword) {
    EtatUtilisateur e;
    e.nom = "defaut";
    e.champ_mot_de_passe = "$y$quelconque";
    EXPECT_EQ(ConstruitLigne(e, {}, 0), "USER\tdefaut\t\t0");
}

TEST(UserName, KeepsDigitsAsciiLettersRangeAndSpaces) {
    struct Cas {
        const char* saisi;
        int curseur;
        const char* garde;
        int curseur_apres;
    } cas[] = {
        {"Ab-Cd Eé.9", 10, "AbCd E9", 7},
        {"jean_2[x]^`\\", 3, "jean_2[x]^`\\", 3},
        {"a\tb-", 2, "ab", 2},
        {"Zoé", 1, "Zo", 1},
    };
    for (const Cas& c : cas) {
        int curseur = c.curseur;
        EXPECT_EQ(FiltreNom(QString::fromUtf8(c.saisi), curseur), QString::fromUtf8(c.garde)) << c.saisi;
        // The cursor is held to the length of the filtered text, not moved back for each character
        // dropped before it: in "a, tab, b, hyphen" it stays at 2, though the tab before it is
        // gone.
        EXPECT_EQ(curseur, c.curseur_apres) << c.saisi;
    }
}

TEST(SaveChecks, NamelessThenDuplicateThenNoSuperUser) {
    const QString super = "USER\tA\t\t0\tSUPERUTILISATEUR";
    EXPECT_EQ(ControleUtilisateurs({"A", "B"}, {super, "USER\tB\t\t0"}).etat, Controle::Bon);
    EXPECT_EQ(ControleUtilisateurs({"A", ""}, {super, "USER\t\t\t0"}).etat, Controle::SansNom);
    // Names are compared without regard to case, and the name reported is the later one of the
    // pair, as it was typed.
    const ResultatControle doublon = ControleUtilisateurs({"A", "bob", "BOB"}, {super, "", ""});
    EXPECT_EQ(doublon.etat, Controle::Doublon);
    EXPECT_EQ(doublon.nom, "BOB");
    EXPECT_EQ(ControleUtilisateurs({"A"}, {"USER\tA\t\t0\tventes"}).etat, Controle::SansSuperUtilisateur);
    // The right counts as a field of its own, not as a piece of a name.
    EXPECT_EQ(ControleUtilisateurs({"SUPERUTILISATEUR"}, {"USER\tSUPERUTILISATEUR\t\t0"}).etat,
              Controle::SansSuperUtilisateur);
    EXPECT_EQ(ControleUtilisateurs({}, {}).etat, Controle::SansSuperUtilisateur);
}

TEST(UsersFileLayout, ReadsUserLinesAndDefaultProfilesWritesThemWithEmptyLines) {
    const QString texte = "USER\tALICE\ta\t0\tSUPERUTILISATEUR\r\n"
                          "AUTRE\tchose\r\n"
                          "USER\tSEUL\r\n"
                          "PROFILS_OK_PAR_DEFAUT\tVentes\r\n"
                          "\r\n"
                          "USER\tBOB\t\r\n"
                          "PROFILS_OK_PAR_DEFAUT\tVentes;Stock";
    // "USER, SEUL" is dropped for want of a third field, while BOB is kept with an empty one. The
    // last line of default profiles wins.
    const ContenuFichier c = DecoupeFichier(texte);
    EXPECT_EQ(c.ProfilsParDefaut, "Ventes;Stock");
    EXPECT_EQ(c.lignes, QStringList({"USER\tALICE\ta\t0\tSUPERUTILISATEUR", "USER\tBOB\t"}));
    const QString ecrit = TexteFichier(c.ProfilsParDefaut, c.lignes);
    EXPECT_EQ(ecrit, "PROFILS_OK_PAR_DEFAUT\tVentes;Stock\r\n"
                     "\r\nUSER\tALICE\ta\t0\tSUPERUTILISATEUR\r\n"
                     "\r\nUSER\tBOB\t\r\n");
    const ContenuFichier relu = DecoupeFichier(ecrit);
    EXPECT_EQ(relu.lignes, c.lignes);
    EXPECT_EQ(TexteFichier(QString(), {}), "PROFILS_OK_PAR_DEFAUT\t\r\n");
}

TEST(UsersFileLayout, PasswordsLeftInTheClearAreHashed) {
    const QString protegee = ProtegeMotDePasse("USER\tALICE\tSecret\t0\tVENTES");
    const QStringList champs = protegee.split('\t');
    ASSERT_EQ(champs.size(), 5);
    EXPECT_TRUE(mot_de_passe::IsMotDePasseHache(champs[2]));
    // "Secret" was hashed and "secret" matches it, so the case typed does not count.
    EXPECT_TRUE(mot_de_passe::MotDePasseCorrespond("secret", champs[2]));
    EXPECT_FALSE(protegee.contains("Secret"));
    EXPECT_EQ(champs[4], "VENTES");
    // Already hashed, empty, or no user line: unchanged.
    EXPECT_EQ(ProtegeMotDePasse(protegee), protegee);
    EXPECT_EQ(ProtegeMotDePasse("USER\tBOB\t\t0"), "USER\tBOB\t\t0");
    EXPECT_EQ(ProtegeMotDePasse("PROFILS_OK_PAR_DEFAUT\tx\ty"), "PROFILS_OK_PAR_DEFAUT\tx\ty");
}
