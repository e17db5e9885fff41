// Account numbers, compact dates and the allocated-account rules, as tables of cases.
#include "business/compta/AlloueCompte.h"
#include "business/compta/ExportCompta.h"

#include <gtest/gtest.h>

namespace {

// Checks the accounting export's text rules directly, without starting the application. Export()
// builds an ExportCompta with only the two account lengths set, 7 for main accounts and 10 for
// third-party ones unless a test says otherwise. They are passed as text, which lets a test give
// an invalid length. The tables pair an input with its expected result, and AlloueCompte is called
// without any such object.
ExportCompta Export(const QString& princ = "7", const QString& tiers = "10") {
    ExportCompta e;
    e.r.params.LgCptesPrinc = princ;
    e.r.params.LgCptesTiers = tiers;
    return e;
}

TEST(ComptesCompta, DerivesClientAndSupplierAccounts) {
    const ExportCompta e = Export();
    // After SCTE or PTCL, two letters are kept and the next character is dropped, whatever it is:
    // "SCTE_77" gives SC77, but "SCTE1042" loses its 1. The lower-case prefix is not recognised.
    const std::pair<const char*, const char*> clients[] = {{"", "411DIVERS"},         {"DUPRE", "411DUPRE"},
                                                           {"SCTE_77", "411SC77"},   {"PTCL-9", "411PT9"},
                                                           {"scte_77", "411scte_77"}, {"SCTE-1042", "411SC1042"},
                                                           {"SCTE1042", "411SC042"},  {"SCTE", "411SC"}};
    for (const auto& [code, compte] : clients) EXPECT_EQ(e.CompteClient(code), compte) << code;
    // An empty code falls back to FDIVERS, "606" stays as it is, and the C of "C012" becomes F.
    const std::pair<const char*, const char*> fourns[] = {
        {"", "401FDIVERS"}, {"606", "606"}, {"C012", "401F012"}, {"MARTIN", "401MARTIN"}};
    for (const auto& [code, compte] : fourns) EXPECT_EQ(e.CompteFournisseur(code), compte) << code;

    struct Cas {
        const char *compte, *alloue, *attendu;
    };
    // With a length of 10, seven characters follow 411. A long account keeps its last seven,
    // ABCDEFGHIJ giving DEFGHIJ, while a long allocated account keeps its first seven, ABCDEFG.
    for (const Cas& c : {Cas{"411ABCDEFGHIJ", "", "411DEFGHIJ"}, Cas{"411ABCDEFGHIJ", "BORNAC", "411BORNAC"},
                         Cas{"411X", "ABCDEFGHIJ", "411ABCDEFG"}, Cas{"411ABCDEFG", "", "411ABCDEFG"},
                         Cas{"411SC123456", "", "411C123456"}})
        EXPECT_EQ(e.CompteComptaClient(c.compte, c.alloue), c.attendu) << c.compte << "/" << c.alloue;
    // The F added after 401 takes one place, so only the last six characters remain; an allocated
    // account gets no F.
    EXPECT_EQ(e.CompteComptaFournisseur("401ABCDEFGHIJ", ""), "401FEFGHIJ");
    EXPECT_EQ(e.CompteComptaFournisseur("401X", "ABCDEFGHIJ"), "401ABCDEFG");
}

TEST(ComptesCompta, CompletesAccountsAndCompactsDates) {
    const ExportCompta e = Export();
    // Short accounts are filled with zeros on the right up to 7; a longer one is not cut, and an
    // empty one becomes seven zeros.
    EXPECT_EQ(e.CompleteCompte("411"), "4110000");
    EXPECT_EQ(e.CompleteCompte("512"), "5120000");
    EXPECT_EQ(e.CompleteCompte("60612345"), "60612345");
    EXPECT_EQ(e.CompleteCompte(""), "0000000");
    // Day, month and year are each padded to two digits, a four-digit year stays whole, and a date
    // without slashes gives an empty text.
    const std::pair<const char*, const char*> dates[] = {
        {"31/12/09", "311209"}, {"5/3/7", "050307"}, {"31-12-09", ""}, {"", ""}, {"01/02/2025", "01022025"}};
    for (const auto& [date, compacte] : dates) EXPECT_EQ(ExportCompta::DateCompacte(date), compacte) << date;
    EXPECT_EQ(e.GetNoCompteCompta("411ABSENT"), "411ABSENT");

    ClassEcritureCompta l;
    // The part after 411 or 401 is returned; an account of another class, such as 4456600, gives
    // nothing.
    const std::pair<const char*, const char*> aux[] = {
        {"411DIVERS", "DIVERS"}, {"401FDIVERS", "FDIVERS"}, {"411", ""}, {"", ""}, {"4456600", ""}};
    for (const auto& [tiers, partie] : aux) {
        l.CompteTiers = tiers;
        EXPECT_EQ(l.GetCompteAuxilaire(), partie) << tiers;
    }
}

TEST(ComptesCompta, RefusesLengthsThatCannotDeriveAnAccount) {
    EXPECT_TRUE(Export("7", "10").VerifieLongueurs().isEmpty());
    EXPECT_TRUE(Export("7", "4").VerifieLongueurs().isEmpty());
    // A length of 3 is used up by the 411 or 401 prefix, whereas 4 leaves one character. The
    // message must name the setting at fault.
    for (const auto& [princ, tiers, nomme] :
         {std::tuple{"7", "3", "Longueur MAX des comptes tiers"}, std::tuple{"7", "dix", "Longueur MAX des comptes tiers"},
          std::tuple{"7,5", "10", "Longueur des comptes principaux"}, std::tuple{"", "10", "Longueur des comptes principaux"}})
        EXPECT_TRUE(Export(princ, tiers).VerifieLongueurs().contains(nomme)) << princ << "/" << tiers;
}

TEST(ComptesCompta, ProposesAndFiltersAnAllocatedAccount) {
    // A name is put in capitals, loses its accented letters and is shortened. An existing account
    // is not capitalised, so "bornac" comes out empty, in line with Nettoie, which drops
    // lower-case letters.
    const std::tuple<const char*, const char*, const char*> propositions[] = {
        {"", "dupré", "DUPR"}, {"ABCDEFGHIJ", "X", "ABCDEFGHIJ"}, {"bornac", "Bornac", ""}, {"", "Le Bonheur", "LEBON"}};
    for (const auto& [compte, nom, propose] : propositions)
        EXPECT_EQ(AlloueCompte::Propose(QString::fromUtf8(compte), QString::fromUtf8(nom)), propose) << nom;
    EXPECT_EQ(AlloueCompte::Touche(3, 'a'), QChar('A'));
    EXPECT_EQ(AlloueCompte::Touche(3, '7'), QChar('7'));
    // A null character stands for a refused key. The failure message prints its code, as a
    // backspace would not be readable.
    for (const QChar refuse : {QChar('-'), QChar(' '), QChar('\b'), QChar(0xE9)})
        EXPECT_TRUE(AlloueCompte::Touche(3, refuse).isNull()) << int(refuse.unicode());
    EXPECT_TRUE(AlloueCompte::Touche(8, 'A').isNull());
    // Unlike Touche, which turns 'a' into 'A', Nettoie drops lower-case letters.
    EXPECT_EQ(AlloueCompte::Nettoie(QString::fromUtf8("ab-CD 12é")), "CD12");
}

} // namespace
