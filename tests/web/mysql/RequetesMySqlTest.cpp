// The text work of the MySQL requests: value encodings, answers, field lists.
#include "tests/support/TableEssai.h"
#include "web/RequetesMySql.h"

#include <gtest/gtest.h>

namespace {

TEST(RequetesMySql, ValuesTravelEncodedByTheirFieldType) {
    // Dates turn from day/month/year to year-month-day without padding: 5/3/07 gives 2007-3-5.
    // Two-digit years change century between 50 (2050) and 51 (1951). DATE_OPEN passes unchanged.
    // Numbers lose plain and no-break spaces and take a point. The no-break space literal is split
    // in two because a hexadecimal escape would otherwise swallow the digits after it.
    const struct {
        const char* type;
        const char* valeur;
        const char* attendu;
    } cas[] = {
        {"DATE", "5/3/07", "2007-3-5"},
        {"DATE", "12/03/51", "1951-03-12"},
        {"DATE_MAJ", "01/01/50", "2050-01-01"},
        {"DATE", "12/03/2024", "2024-03-12"},
        {"DATE_OPEN", "12/03", "12/03"},
        {"NUMERIQUE", "1 234,50", "1234.50"},
        {"NUMERIQUE", "1\xC2\xA0" "234,50", "1234.50"},
        {"CHAINE", "l'\"a\" & #1", "lCoTeDbCoTeaDbCoTe EtCoM DiEsE1"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(RequetesMySql::EncodeValeur(c.type, QString::fromUtf8(c.valeur)), QString::fromUtf8(c.attendu))
            << c.valeur;
}

TEST(RequetesMySql, AnswersAreReadFromTheirFirstCharacters) {
    using R = RequetesMySql::Reponse;
    // The prefix must stand at the very start and in capitals, but what follows RES=KO is ignored.
    // An identifier ends at the next equals sign, so ID=12=3 gives 12, and ID= is still an Id,
    // with an empty value.
    const struct {
        const char* texte;
        R::Genre genre;
        const char* id;
    } cas[] = {{"ID=4711", R::Id, "4711"}, {"ID=", R::Id, ""},     {"ID=12=3", R::Id, "12"},
               {"RES=KOX", R::Ko, ""},     {"id=5", R::Aucune, ""}, {" RES=OK", R::Aucune, ""},
               {"RES=ok", R::Aucune, ""},  {"RES=OK", R::Ok, ""},   {"", R::Aucune, ""}};
    for (const auto& c : cas) {
        const R r = RequetesMySql::AnalyseReponse(c.texte);
        EXPECT_EQ(r.genre, c.genre) << c.texte;
        EXPECT_EQ(r.id, QString(c.id)) << c.texte;
    }
}

TEST(RequetesMySql, QueryValuesArePercentEncodedOverWindows1252) {
    // The euro sign is the single byte 80 and é is E9, where UTF-8 would give several bytes each;
    // a space becomes %20, not a plus sign.
    EXPECT_EQ(RequetesMySql::EncodeUrl(QString::fromUtf8("a b&c=d#€é~")), "a%20b%26c%3Dd%23%80%E9~");
    // An ampersand inside the password travels as %26, so the mask can run up to the next real one
    // and keep nom=1.
    EXPECT_EQ(RequetesMySql::MasqueMotDePasse("x?LOGIN_SQL=qv&PASSWORD_SQL=s%26c&nom=1"),
              "x?LOGIN_SQL=qv&PASSWORD_SQL=*****&nom=1");
}

TEST(RequetesMySql, TheLoginAndPasswordGoInTheBodyTheRestInTheAddress) {
    RequetesMySql::Connexion c;
    c.serveur = "127.0.0.1:33";
    c.base = "b";
    c.login = "jean luc";
    c.mot_de_passe = "a&b=c#d";
    RequetesMySql::Cles k = RequetesMySql::BlocConnexion(c);
    k << qMakePair(QString("operation"), QString("DEL")) << qMakePair(QString("id_instance"), QString("7"));
    // The order of the keys is kept in the address, with the connection block ahead of the
    // operation.
    const RequetesMySql::Requete r = RequetesMySql::Demande("http://h/maj.php", k);
    EXPECT_EQ(r.adresse, "http://h/maj.php?SERVEUR_SQL=127.0.0.1%3A33&BASE_SQL=b&operation=DEL&id_instance=7");
    EXPECT_EQ(r.corps, "LOGIN_SQL=jean%20luc&PASSWORD_SQL=a%26b%3Dc%23d");
    // A request without secrets has no body, and stays a GET.
    EXPECT_TRUE(RequetesMySql::Demande("http://h/p.php", {{"a", "1"}}).corps.isEmpty());
}

TEST(RequetesMySql, FieldListsLeaveTheKeyOutAndCodeTheTypes) {
    // Field Fi takes the type at index i, read back from its name. The part after the colon
    // counts: HTML:VAL is coded TEXTE but plain HTML is C, and NUMERIQUE:2 is C where NUMERIQUE is
    // N.
    const QStringList types{"CHAINE", "NUMERIQUE", "DATE", "TEXTE", "TEXT2:X", "TABLO:Lignes", "HTML:VAL", "HTML",
                            "NUMERIQUE:2", "DATE_MAJ"};
    QStringList champs;
    for (int i = 0; i < types.size(); ++i) champs << "F" + QString::number(i);
    const auto t = TableEssai("T", champs, [&](const QString& c) { return types[c.mid(1).toInt()]; });
    QString noms, codes;
    RequetesMySql::GetListeEtTypeAttrMySql(*t, noms, codes);
    EXPECT_EQ(noms, "F0;F1;F2;F3;F4;F5;F6;F7;F8;F9");
    EXPECT_EQ(codes, "C;N;D;TEXTE;TEXTE;TEXTE;TEXTE;C;C;DATE_MAJ");
}

} // namespace
