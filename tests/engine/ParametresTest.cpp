// The three settings files of the application folder: what they load, what they write,
// byte for byte, and what a failed write leaves.
#include "ControlBDFixture.h"

#include "core/Dates.h"
#include "core/chryptage.h"
#include "core/cryptageV2.h"
#include "platform/Systeme.h"

#include <QDate>
#include <functional>

using namespace stockage_test;

namespace {

// Passes today's date through the same normalisation as the engine's dates, so that it can be
// compared as text with a loaded value or a file.
QString Aujourdhui() { return Dates::NormaliseDate(Plateforme::Systeme::DateEnTexte(QDate::currentDate())); }

// Lines written in the source (UTF-8), each ended by CR LF, as Windows-1252 bytes.
QByteArray Fichier(std::initializer_list<const char*> lignes) {
    // Ansi turns the UTF-8 literal into the bytes expected on disk, so accents and the euro sign
    // are one byte each. An empty string in the list becomes an empty line.
    QByteArray octets;
    for (const char* l : lignes) octets += Ansi(l) + "\r\n";
    return octets;
}

// Gives the tests the application object held by the global main form. Tests that need an object
// untouched by an earlier load or save declare a ClassApplication of their own.
class Parametres : public Stockage {
protected:
    ClassApplication& A() { return *G_frmMain().G_Application; }
};

// ---- ParamAppli ----

QByteArray ParamAppliVide(const QString& date) {
    // The file as written from default settings, in the writer's key order. The date line is built
    // apart because its value is known at run time only.
    return Fichier({"PATH_WORD\t", "PATH_EXCEL\t", "PATH_PDF\t", "PATH_PLAN\t", "PATH_HTML\t",
                    "PATH_DOSSIER_ARCHIVE\t", "AVERTIR_ARCHIVAGE\tOUI", "FREQUENCE_ARCHIVAGE\t7"}) +
           "DATE_LAST_SAVE\t" + date.toLatin1() + "\r\n" +
           Fichier({"PATH_IMAGE\t", "PATH_MAGICK\t", "FORMAT_FICH_MAJ_MAT\t", "PATH_FICH_MAJ_MAT\t",
                    "PATH_DOSS_MAJ_MAT\t", "ADRESSE_EXPORT_INTERNET\t"});
}

} // namespace

TEST_F(Parametres, ParamAppliMissingIsCreatedWithDefaultsAndToday) {
    // These two old values must give way to the defaults. Titre is not a setting of this file, so
    // the load must leave it as it is.
    A().PathWORD = "ancien";
    A().Frequence_Archivage = 30;
    A().Titre = "garde";
    // Loading also writes here: with no file present, it creates one holding the defaults and
    // today's date.
    bd.ChargeParamAppli(A());
    EXPECT_TRUE(A().PathWORD.isEmpty());
    EXPECT_TRUE(A().Avertir_Archivage);
    EXPECT_EQ(A().Frequence_Archivage, 7);
    EXPECT_EQ(A().DateDerniereSauvegarde, Aujourdhui());
    EXPECT_EQ(A().Titre, "garde");
    EXPECT_EQ(Octets("ParamAppli"), ParamAppliVide(Aujourdhui()));
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(Parametres, ParamAppliRoundTripsByteForByte) {
    // The keys stand in the writer's order, or the byte comparison after saving would fail. The
    // values differ from the defaults, and accents, a euro sign and a negative number must survive
    // both directions.
    const QByteArray fichier = Fichier({
        "PATH_WORD\tC:\\Program Files\\Éditeur €\\winword.exe",
        "PATH_EXCEL\tC:\\Tableur\\calc.exe",
        "PATH_PDF\t/usr/bin/évince",
        "PATH_PLAN\tC:\\Plans\\plan.exe",
        "PATH_HTML\tC:\\Html\\éditeur.exe",
        "PATH_DOSSIER_ARCHIVE\tD:\\Sauvegardes été",
        "AVERTIR_ARCHIVAGE\tNON",
        "FREQUENCE_ARCHIVAGE\t-3",
        "DATE_LAST_SAVE\t05/06/24",
        "PATH_IMAGE\tC:\\Images\\retouche.exe",
        "PATH_MAGICK\tC:\\Magick\\convert.exe",
        "FORMAT_FICH_MAJ_MAT\tQZ",
        "PATH_FICH_MAJ_MAT\tC:\\Maj\\tarif.xml",
        "PATH_DOSS_MAJ_MAT\tC:\\Maj",
        "ADRESSE_EXPORT_INTERNET\tcompta@société.fr;patron@exemple.fr",
    });
    Pose("ParamAppli", fichier);
    bd.ChargeParamAppli(A());
    EXPECT_EQ(A().PathWORD, QString::fromUtf8("C:\\Program Files\\Éditeur €\\winword.exe"));
    EXPECT_FALSE(A().Avertir_Archivage);
    EXPECT_EQ(A().Frequence_Archivage, -3);
    EXPECT_EQ(A().DateDerniereSauvegarde, "05/06/24");
    EXPECT_EQ(A().FormatFichierMajMat, "QZ");
    EXPECT_EQ(A().AdresseExportInternet, QString::fromUtf8("compta@société.fr;patron@exemple.fr"));
    ASSERT_TRUE(bd.SaveParamAppli(A()));
    EXPECT_EQ(Octets("ParamAppli"), fichier);

    // Keys in any order read the same; the writer puts them back in its order.
    QList<QByteArray> lignes = fichier.split('\n');
    // The text ends with a line feed, so split leaves an empty last piece; reversed, it would
    // become an empty first line. The other pieces keep their CR, so joining them with a line feed
    // restores CR LF.
    lignes.removeLast();
    std::reverse(lignes.begin(), lignes.end());
    Pose("ParamAppli", lignes.join('\n') + '\n');
    // A fresh object, so that a key missed in the reversed file cannot be hidden by a value of the
    // first load.
    ClassApplication b;
    bd.ChargeParamAppli(b);
    ASSERT_TRUE(bd.SaveParamAppli(b));
    EXPECT_EQ(Octets("ParamAppli"), fichier);
}

TEST_F(Parametres, ParamAppliLinesAndValues) {
    struct Cas {
        const char* nom;
        // An initializer_list does not own its elements. They live as long as the array of cases
        // because the rows are brace-initialised in place; a row built elsewhere and copied in
        // would refer to strings already gone.
        std::initializer_list<const char*> lignes;
        std::function<void(const ClassApplication&)> verifie;
    };
    // The flag is true for the exact text OUI. Numbers take a decimal comma and round half to
    // even: 2,5 gives 2 and 3,5 gives 4. A value that cannot be used leaves what was there before:
    // the default 7 after "abc", or the 12 of the earlier line when 99999999999 does not fit.
    const Cas cas[] = {
        {"lower-case OUI warns not", {"AVERTIR_ARCHIVAGE\toui"}, [](auto& a) { EXPECT_FALSE(a.Avertir_Archivage); }},
        {"mixed-case Oui warns not", {"AVERTIR_ARCHIVAGE\tOui"}, [](auto& a) { EXPECT_FALSE(a.Avertir_Archivage); }},
        {"not a number keeps 7", {"FREQUENCE_ARCHIVAGE\tabc"}, [](auto& a) { EXPECT_EQ(a.Frequence_Archivage, 7); }},
        {"2,5 goes to the even 2", {"FREQUENCE_ARCHIVAGE\t2,5"}, [](auto& a) { EXPECT_EQ(a.Frequence_Archivage, 2); }},
        {"3,5 goes to the even 4", {"FREQUENCE_ARCHIVAGE\t3,5"}, [](auto& a) { EXPECT_EQ(a.Frequence_Archivage, 4); }},
        {"a number beyond 32 bits is skipped",
         {"FREQUENCE_ARCHIVAGE\t12", "FREQUENCE_ARCHIVAGE\t99999999999"},
         [](auto& a) { EXPECT_EQ(a.Frequence_Archivage, 12); }},
        {"a line without TAB and an empty line are skipped",
         {"PATH_WORD", "", "PATH_EXCEL\tx"},
         [](auto& a) {
             EXPECT_TRUE(a.PathWORD.isEmpty());
             EXPECT_EQ(a.PathEXCEL, "x");
         }},
        {"two TABs keep the text between them", {"PATH_PDF\tlecteur\tsuite"}, [](auto& a) { EXPECT_EQ(a.PathPDF, "lecteur"); }},
        {"trailing blank or lower case matches no key",
         {"PATH_WORD \tx", "path_excel\ty"},
         [](auto& a) {
             EXPECT_TRUE(a.PathWORD.isEmpty());
             EXPECT_TRUE(a.PathEXCEL.isEmpty());
         }},
        {"the later line wins", {"PATH_HTML\tun", "PATH_HTML\tdeux"}, [](auto& a) { EXPECT_EQ(a.PathHTML, "deux"); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The date line is added because a load that finds an empty date rewrites the file, and
        // the byte comparison at the end of the loop would then fail.
        QByteArray octets = Fichier(c.lignes) + "DATE_LAST_SAVE\t01/02/03\r\n";
        Pose("ParamAppli", octets);
        ClassApplication a;
        bd.ChargeParamAppli(a);
        c.verifie(a);
        // With a date in the file nothing is written back.
        EXPECT_EQ(Octets("ParamAppli"), octets);
    }

    // The next save writes the flag as NON.
    Pose("ParamAppli", Fichier({"AVERTIR_ARCHIVAGE\toui", "DATE_LAST_SAVE\t01/02/03"}));
    // The lower-case flag was read as false, so saving turns the user's "oui" into NON. The CR LF
    // on both sides of the expected text makes sure a whole line is matched.
    bd.ChargeParamAppli(A());
    ASSERT_TRUE(bd.SaveParamAppli(A()));
    EXPECT_TRUE(Octets("ParamAppli").contains("\r\nAVERTIR_ARCHIVAGE\tNON\r\n"));
}

TEST_F(Parametres, ParamAppliEmptyDateIsTodayAndRewritesTheWholeFile) {
    Pose("ParamAppli", Fichier({"PATH_WORD\tw.exe", "DATE_LAST_SAVE\t"}));
    bd.ChargeParamAppli(A());
    EXPECT_EQ(A().DateDerniereSauvegarde, Aujourdhui());
    // Two lines go in and all fifteen come out: the value that was read is kept, the keys that
    // were absent are written with their defaults, and the date becomes today's.
    QByteArray attendu = ParamAppliVide(Aujourdhui());
    attendu.replace("PATH_WORD\t\r\n", "PATH_WORD\tw.exe\r\n");
    EXPECT_EQ(Octets("ParamAppli"), attendu);
}

TEST_F(Parametres, ParamAppliFailedWriteKeepsTheOldFileAndTellsTheUser) {
    const QByteArray ancien = Fichier({"PATH_WORD\tancien", "DATE_LAST_SAVE\t01/02/03"});
    Pose("ParamAppli", ancien);
    bd.ChargeParamAppli(A());
    // A character Windows-1252 cannot hold.
    A().PathWORD = QString::fromUtf8("C:\\\u4E00.exe");
    // The save must fail before the old file is touched: the text has no form in the file's
    // encoding, and a half-written file would lose the other settings.
    EXPECT_FALSE(bd.SaveParamAppli(A()));
    EXPECT_EQ(Octets("ParamAppli"), ancien);
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte,
              QString::fromUtf8("Erreur lors de l'écriture du fichier: ") + Chemin("ParamAppli"));

    // A disk that refuses the write.
    Repondeur().Vide();
    // This value can be encoded, so the failure now comes from the size: 500 characters cannot fit
    // under a limit of 100 bytes.
    A().PathWORD = QString(500, 'x');
    {
        // The limit is held in a block of its own so that it covers the save and nothing after it.
        LimiteTailleFichiers limite(100);
        EXPECT_FALSE(bd.SaveParamAppli(A()));
    }
    EXPECT_EQ(Octets("ParamAppli"), ancien);
    EXPECT_EQ(Repondeur().appels.size(), 1);
}

// ---- ParamInt.dat ----

namespace {

// Every text member of "ParamInt.dat" in the file's order.
QString ClassApplication::*const MembresInternet[] = {
    &ClassApplication::PathGeneInternetLocal, &ClassApplication::PageIndexInternetLocal,
    &ClassApplication::PathDossierATransferer, &ClassApplication::HostNameFTP, &ClassApplication::PortFTP,
    &ClassApplication::UserIdFTP, &ClassApplication::PassWordFTP, &ClassApplication::HostNameFTP2,
    &ClassApplication::PortFTP2, &ClassApplication::UserIdFTP2, &ClassApplication::PassWordFTP2,
    &ClassApplication::RepertoireFTP, &ClassApplication::DossierPJ, &ClassApplication::PathPhpApresTransfert,
    &ClassApplication::AdresseSiteInternet, &ClassApplication::PathNavigateurInternet, &ClassApplication::ServeurSql,
    &ClassApplication::TypeServeur, &ClassApplication::PathInterface, &ClassApplication::BaseSql,
    &ClassApplication::LoginSql, &ClassApplication::PasswordSql, &ClassApplication::PhpExtraction,
    &ClassApplication::PhpMaj, &ClassApplication::PhpExport, &ClassApplication::PhpSchema, &ClassApplication::PhpDump,
    &ClassApplication::PathOutils, &ClassApplication::ServeurSqlInt, &ClassApplication::TypeServeurInt,
    &ClassApplication::PathInterfaceInt, &ClassApplication::BaseSqlInt, &ClassApplication::LoginSqlInt,
    &ClassApplication::PasswordSqlInt, &ClassApplication::PhpExtractionInt, &ClassApplication::PhpMajInt,
    &ClassApplication::PhpExportInt, &ClassApplication::PhpSchemaInt, &ClassApplication::PhpDumpInt,
    &ClassApplication::PathOutilsInt,
};

// Runs parallel to MembresInternet: entry i is the key under which member i is stored. A setting
// added to one list must be added to the other at the same place, and the tests' 40 and their
// indices 6 (PASSWORD_FTP) and 33 (PASSWORD_SQL_INT) must follow.
const char* const ClesInternet[] = {
    "PATH_GENE_INTERNET", "PAGE_INDEX_INTERNET", "PATH_DOSSIER_A_TRANSFERER", "HOSTNAME_FTP", "PORT_FTP",
    "USERID_FTP", "PASSWORD_FTP", "HOSTNAME_FTP2", "PORT_FTP2", "USERID_FTP2", "PASSWORD_FTP2", "REPERTOIRE_FTP",
    "DOSSIER_PJ", "PATH_PHP_APRES_TRANSFERT", "ADRESSE_SITE_INTERNET", "PATH_NAVIGATEUR_INTERNET", "SERVEUR_SQL",
    "TYPE_SERVEUR", "PATH_INTERFACE", "BASE_SQL", "LOGIN_SQL", "PASSWORD_SQL", "PHP_EXTRACTION", "PHP_MAJ",
    "PHP_EXPORT", "PHP_SCHEMA", "PHP_DUMP", "PATH_OUTILS", "SERVEUR_SQL_INT", "TYPE_SERVEUR_INT",
    "PATH_INTERFACE_INT", "BASE_SQL_INT", "LOGIN_SQL_INT", "PASSWORD_SQL_INT", "PHP_EXTRACTION_INT", "PHP_MAJ_INT",
    "PHP_EXPORT_INT", "PHP_SCHEMA_INT", "PHP_DUMP_INT", "PATH_OUTILS_INT",
};

// The plain text of a saved file: the marker gone, each byte shifted back.
QByteArray EnClair(const QByteArray& fichier) {
    // Returns a readable text instead of failing, so a comparison with the expected content shows
    // what was wrong. The marker is 7 characters long, hence mid(7) below.
    if (!fichier.startsWith("CHRYPT:")) return "<pas de marque>";
    return chryptage::DecaleOctets(fichier.mid(7), -chryptage::DecalageB);
}

} // namespace

TEST_F(Parametres, ParamIntRoundTripsScrambledWithPasswordsNowhereInClear) {
    ClassApplication a;
    // The number at the end makes the 40 values distinct, so two members swapped in the reader or
    // the writer are noticed.
    for (int i = 0; i < 40; ++i) a.*MembresInternet[i] = QString::fromUtf8("valeur é€ ") + QString::number(i);
    // Set after the loop, as they replace the values it gave to members 6 and 33.
    a.PassWordFTP = QString::fromUtf8("Mot2Passe€");
    a.PasswordSqlInt = QStringLiteral("SecretSql");
    // One trace flag is on and the other off, so that exchanging them would show in the file and
    // in the reloaded object.
    a.ModeTraceMySql = true;
    a.ListeSsDossiersPasTransferer.Add(QString::fromUtf8("images été"));
    a.ListeSsDossiersPasTransferer.Add("images");
    // The repeated name is deliberate: duplicates are kept, in the order they were added.
    a.ListeSsDossiersPasTransferer.Add("images");
    ASSERT_TRUE(bd.SaveParametres(a));

    const QByteArray fichier = Octets("ParamInt.dat");
    // Searched in the file's own encoding, since the UTF-8 form of this text would not be found
    // even in a plain file.
    EXPECT_FALSE(fichier.contains(Ansi("Mot2Passe€")));
    EXPECT_FALSE(fichier.contains("SecretSql"));
    QByteArray attendu;
    // Rebuilds the plain content from the key list, with the two passwords at their indices. The
    // 40 texts come first, then the two flags, then one line per sub-folder.
    for (int i = 0; i < 40; ++i)
        attendu += QByteArray(ClesInternet[i]) + '\t' + (i == 6    ? Ansi("Mot2Passe€")
                                                       : i == 33 ? QByteArray("SecretSql")
                                                                 : Ansi("valeur é€ ") + QByteArray::number(i)) +
                   "\r\n";
    attendu += "MODE_TRACE_MYSQL\t1\r\nMODE_TRACE_FTP\t0\r\n";
    attendu += "PATH_SS_DOSSIER_PAS_TRANSFERER\t" + Ansi("images été") + "\r\n";
    attendu += "PATH_SS_DOSSIER_PAS_TRANSFERER\timages\r\nPATH_SS_DOSSIER_PAS_TRANSFERER\timages\r\n";
    EXPECT_EQ(EnClair(fichier), attendu);

    // A new object proves that the values come from the file. Saving it again must give the same
    // bytes, so scrambling the same settings twice gives the same result.
    ClassApplication b;
    bd.ChargeParametres(b);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(b.*MembresInternet[i], a.*MembresInternet[i]) << ClesInternet[i];
    EXPECT_TRUE(b.ModeTraceMySql);
    EXPECT_FALSE(b.ModeTraceFTP);
    ASSERT_EQ(b.ListeSsDossiersPasTransferer.Count(), 3);
    EXPECT_EQ(b.ListeSsDossiersPasTransferer.at(0), QString::fromUtf8("images été"));
    ASSERT_TRUE(bd.SaveParametres(b));
    EXPECT_EQ(Octets("ParamInt.dat"), fichier);

    // A second load does not add the sub-folders twice.
    bd.ChargeParametres(b);
    // The count stays at 3 because the load replaces the list instead of adding to it.
    EXPECT_EQ(b.ListeSsDossiersPasTransferer.Count(), 3);
}

TEST_F(Parametres, ParamIntReadsPlainAndTableCipheredFiles) {
    // The sub-folders stand first here, before the keys they follow in a saved file, to show that
    // reading does not depend on order. The last entries are an extra field, an unknown key and a
    // line without TAB, which must be passed over.
    const QByteArray clair = Fichier({"PATH_SS_DOSSIER_PAS_TRANSFERER\tun", "PATH_SS_DOSSIER_PAS_TRANSFERER\tdeux",
                                      "PATH_SS_DOSSIER_PAS_TRANSFERER\ttrois", "HOSTNAME_FTP\tftp.exemple.fr",
                                      "PASSWORD_FTP\tsésame", "MODE_TRACE_FTP\tOUI", "MODE_TRACE_MYSQL\t 1",
                                      "PORT_FTP\t21\tignoré", "inconnue\tx", "sans tab"});
    QByteArray v2 = "CRYPTV2:";
    // The cast to unsigned char is needed for the index: where char is signed, an accented letter
    // such as 0xE9 would be negative and read before the table.
    for (const char o : clair) v2 += static_cast<char>(cryptageV2::TableV2()[static_cast<unsigned char>(o)]);

    for (const QByteArray& fichier : {clair, v2}) {
        SCOPED_TRACE(fichier.left(8).toStdString());
        Pose("ParamInt.dat", fichier);
        ClassApplication a;
        // These two old values must be cleared by the load. The file says OUI for the FTP trace,
        // which does not count as on for this flag, and it has no HOSTNAME_FTP2 line.
        a.ModeTraceFTP = true;
        a.HostNameFTP2 = "ancien";
        bd.ChargeParametres(a);
        EXPECT_EQ(a.HostNameFTP, "ftp.exemple.fr");
        EXPECT_EQ(a.PassWordFTP, QString::fromUtf8("sésame"));
        // The value ends at the second TAB, so "ignoré" is dropped.
        EXPECT_EQ(a.PortFTP, "21");
        EXPECT_TRUE(a.HostNameFTP2.isEmpty());
        EXPECT_FALSE(a.ModeTraceFTP);
        // " 1" with a leading blank does not switch the trace on, although "1" does.
        EXPECT_FALSE(a.ModeTraceMySql);
        ASSERT_EQ(a.ListeSsDossiersPasTransferer.Count(), 3);
        EXPECT_EQ(a.ListeSsDossiersPasTransferer.at(2), "trois");

        // Saved, the sub-folders stand after the trace flags, and the flag reads "0".
        ASSERT_TRUE(bd.SaveParametres(a));
        // EnClair accepts nothing but the CHRYPT: marker, so this also shows that a file read
        // plain or table-ciphered is written back in the scrambled form.
        const QByteArray plain = EnClair(Octets("ParamInt.dat"));
        EXPECT_TRUE(plain.contains("MODE_TRACE_FTP\t0\r\nPATH_SS_DOSSIER_PAS_TRANSFERER\tun\r\n"
                                   "PATH_SS_DOSSIER_PAS_TRANSFERER\tdeux\r\nPATH_SS_DOSSIER_PAS_TRANSFERER\ttrois\r\n"));
        EXPECT_TRUE(plain.endsWith("trois\r\n"));
    }
    // Neither the unknown key nor the line without TAB was worth a message.
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(Parametres, ParamIntMissingFileEmptiesAndCreatesNothing) {
    // A text, a flag and a list entry stand for the three kinds of setting that a load without a
    // file must clear.
    A().PassWordFTP = "x";
    A().ModeTraceMySql = true;
    A().ListeSsDossiersPasTransferer.Add("y");
    bd.ChargeParametres(A());
    EXPECT_TRUE(A().PassWordFTP.isEmpty());
    EXPECT_FALSE(A().ModeTraceMySql);
    EXPECT_EQ(A().ListeSsDossiersPasTransferer.Count(), 0);
    // Unlike ParamAppli, a missing file is not created by the load; it appears at the first save.
    EXPECT_FALSE(Existe("ParamInt.dat"));

    // Saved with no sub-folder: exactly 42 lines.
    ASSERT_TRUE(bd.SaveParametres(A()));
    // 40 text keys and the two trace flags; an empty list adds no line at all.
    EXPECT_EQ(EnClair(Octets("ParamInt.dat")).count("\r\n"), 42);
}

TEST_F(Parametres, ParamIntValueThatCannotBeScrambledKeepsTheOldFile) {
    A().PassWordFTP = "ancien";
    // This first save succeeds without a message, so the single message counted below comes from
    // the second.
    ASSERT_TRUE(bd.SaveParametres(A()));
    const QByteArray ancien = Octets("ParamInt.dat");
    A().PassWordFTP = QString::fromUtf8("\u4E00");
    EXPECT_FALSE(bd.SaveParametres(A()));
    EXPECT_EQ(Octets("ParamInt.dat"), ancien);
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte,
              QString::fromUtf8("Erreur lors de l'écriture du fichier: ") + Chemin("ParamInt.dat"));
    // The message names the file but must not repeat the value that could not be written, as it is
    // a password here.
    EXPECT_FALSE(Repondeur().Dernier().demande.texte.contains(QString::fromUtf8("\u4E00")));
}

// ---- Preferences.dat ----

TEST_F(Parametres, PreferencesMissingGivesTheDemonstrationFirm) {
    // Old values of both sorts: the name's size and the font are expected to survive, the logo
    // width and the title colour to be reset.
    A().SteNomTaille = "32";
    A().StePolice = "Arial";
    A().PutLargLogo(2, 50);
    A().Pref_ForeColorTitres = 255;
    bd.ChargePreferences(A());
    const ClassApplication& a = A();
    EXPECT_FALSE(a.SteNom.isEmpty());
    // The telephone and fax are compared with each other, and the footer below with its parts, so
    // the test does not depend on the wording of the sample firm.
    EXPECT_EQ(a.SteTel, a.SteFax);
    EXPECT_EQ(a.SteActivite, "MON ACTIVITE");
    EXPECT_EQ(a.SteActivit2, "MON SLOGAN");
    EXPECT_TRUE(a.SteMention.startsWith(QString::fromUtf8("En application de la loi n° 80335")));
    EXPECT_TRUE(a.SteMentFact.contains(QString::fromUtf8("est fixée à 40 €.")));
    EXPECT_EQ(a.SteMentFactTaille, "10");
    EXPECT_EQ(a.SteMentFactCoul, "0");
    EXPECT_EQ(a.SteMonnaie, QString::fromUtf8("€"));
    EXPECT_EQ(a.SteLibMonnaie, "Euro");
    EXPECT_EQ(a.SteCentMonnaie, "Centime");
    EXPECT_EQ(a.SteNbDecMonnaie, 2);
    EXPECT_EQ(a.StePiedLigne1, a.SteNom + " - " + a.SteAdresse + " - " + a.SteCP + " - " + a.SteVille);
    EXPECT_TRUE(a.StePiedLigne2.contains(QString::fromUtf8("10000 €")));
    // Sizes, colours and the font not given here keep what the object held.
    EXPECT_EQ(a.SteNomTaille, "32");
    EXPECT_TRUE(a.SteNomCoul.isEmpty());
    EXPECT_EQ(a.StePolice, "Arial");
    // Logos are numbered from 1 to 5. The width 50 given to logo 2 above must be gone as well.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(a.GetLargLogo(i) + a.GetHautLogo(i), 0);
    // With no file the four colours become -1, including the title colour set to 255 above.
    EXPECT_EQ(a.Pref_BackColorTitres, -1);
    EXPECT_EQ(a.Pref_ForeColorTitres, -1);
    EXPECT_EQ(a.Pref_BackColorLigTitre, -1);
    EXPECT_EQ(a.Pref_ForeColorLigTitre, -1);
    // The sample values stay in memory: loading them must not create the file.
    EXPECT_FALSE(Existe("Preferences.dat"));
}

TEST_F(Parametres, PreferencesRoundTripByteForByte) {
    // A company line holds key, text, size and colour. Empty parts keep their TABs, as in STE_TEL
    // and STE_FAX, otherwise the round trip would not be exact. The currency and font lines have a
    // value alone, and the logo lines five numbers, of which a negative one is kept as it is.
    const QByteArray fichier = Fichier({
        "STE_NOM\tBoulangerie Élodie\t16\t255",
        "STE_ADRESSE\t3 place de l'Église;Bâtiment B\t10\t0",
        "STE_CP\t69000\t10\t0",
        "STE_VILLE\tLyon\t10\t0",
        "STE_TEL\t04 00 00 00 01\t\t",
        "STE_FAX\t\t\t",
        "STE_EMAIL\telodie@boulangerie.fr\t8\t16711680",
        "STE_ACTIVITE\tPâtisserie\t12\t0",
        "STE_ACTIVIT2\tDepuis 1990\t12\t0",
        "STE_MENTION\tRéserve de propriété\t8\t0",
        "STE_MENT_FACT\tIndemnité 40 €\t10\t0",
        "STE_PIED_LIGNE1\tLigne 1 œuvre\t8\t0",
        "STE_PIED_LIGNE2\tCapital 10000 €\t8\t0",
        "STE_MONNAIE\t€",
        "STE_LIB_MONNAIE\tEuro",
        "STE_CENT_MONNAIE\tCentime",
        "STE_NB_DEC_MONNAIE\t3",
        "STE_POLICE\tTimes New Roman",
        "LARG_LOGO\t189\t0\t0\t0\t-2",
        "HAUT_LOGO\t100\t200\t300\t400\t500",
        "BACK_COLOR_TITRES\t-1",
        "FORE_COLOR_TITRES\t16777215",
        "BACK_COLOR_LIG_TITRE\t0",
        "FORE_COLOR_LIG_TITRE\t-1",
    });
    Pose("Preferences.dat", fichier);
    bd.ChargePreferences(A());
    EXPECT_EQ(A().SteNom, QString::fromUtf8("Boulangerie Élodie"));
    EXPECT_EQ(A().SteNomTaille, "16");
    EXPECT_EQ(A().SteNomCoul, "255");
    EXPECT_EQ(A().SteMentFact, QString::fromUtf8("Indemnité 40 €"));
    EXPECT_EQ(A().SteNbDecMonnaie, 3);
    EXPECT_EQ(A().GetLargLogo(1), 189);
    // The fifth field belongs to logo 5, and -2 is neither refused nor brought back to 0.
    EXPECT_EQ(A().GetLargLogo(5), -2);
    EXPECT_EQ(A().GetHautLogo(4), 400);
    EXPECT_EQ(A().Pref_BackColorTitres, -1);
    EXPECT_EQ(A().Pref_ForeColorTitres, 16777215);
    ASSERT_TRUE(bd.SavePreferences(A()));
    EXPECT_EQ(Octets("Preferences.dat"), fichier);
}

TEST_F(Parametres, PreferencesLinesAndValues) {
    struct Cas {
        const char* nom;
        std::initializer_list<const char*> lignes;
        std::function<void(const ClassApplication&)> verifie;
    };
    // Size and colour are taken together or not at all: "X" and "14" set the text alone, because
    // the colour is absent. Logo fields are judged one by one, so 100, "abc", 50 gives 100, 0, 50
    // and then 0 for the missing ones. 4294967296 is one more than 32 bits can hold, so the colour
    // stays at -1.
    const Cas cas[] = {
        {"text alone leaves size and colour",
         {"STE_NOM\tX"},
         [](auto& a) {
             EXPECT_EQ(a.SteNom, "X");
             EXPECT_EQ(a.SteNomTaille, "avant");
             EXPECT_EQ(a.SteNomCoul, "avant");
         }},
        {"text, size and colour",
         {"STE_NOM\tX\t14\t255"},
         [](auto& a) {
             EXPECT_EQ(a.SteNomTaille, "14");
             EXPECT_EQ(a.SteNomCoul, "255");
         }},
        {"three fields only set the text",
         {"STE_NOM\tX\t14"},
         [](auto& a) { EXPECT_EQ(a.SteNomTaille, "avant"); }},
        {"lower-case key changes nothing", {"ste_nom\tX"}, [](auto& a) { EXPECT_NE(a.SteNom, "X"); }},
        {"each logo field by itself",
         {"LARG_LOGO\t100\tabc\t50"},
         [](auto& a) {
             EXPECT_EQ(a.GetLargLogo(1), 100);
             EXPECT_EQ(a.GetLargLogo(2), 0);
             EXPECT_EQ(a.GetLargLogo(3), 50);
             EXPECT_EQ(a.GetLargLogo(4), 0);
         }},
        {"logo sizes are rounded half to even", {"HAUT_LOGO\t2,5\t3,5"}, [](auto& a) {
             EXPECT_EQ(a.GetHautLogo(1), 2);
             EXPECT_EQ(a.GetHautLogo(2), 4);
         }},
        {"decimals that are no number keep 2", {"STE_NB_DEC_MONNAIE\tx"}, [](auto& a) { EXPECT_EQ(a.SteNbDecMonnaie, 2); }},
        {"colour beyond 32 bits keeps -1",
         {"BACK_COLOR_TITRES\t4294967296"},
         [](auto& a) { EXPECT_EQ(a.Pref_BackColorTitres, -1); }},
        {"the last line wins", {"STE_MONNAIE\tF", "STE_MONNAIE\tCHF"}, [](auto& a) { EXPECT_EQ(a.SteMonnaie, "CHF"); }},
        {"a TAB inside a company text shifts the size",
         {"STE_VILLE\tParis\tCedex\t12\t0"},
         [](auto& a) {
             EXPECT_EQ(a.SteVille, "Paris");
             EXPECT_EQ(a.SteVilleTaille, "Cedex");
             EXPECT_EQ(a.SteVilleCoul, "12");
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Pose("Preferences.dat", Fichier(c.lignes));
        ClassApplication a;
        // A known text in the name's size and colour tells a field left alone from one that was
        // emptied. It is set before the load, or it would hide what the load did.
        a.SteNomTaille = a.SteNomCoul = "avant";
        bd.ChargePreferences(a);
        c.verifie(a);
    }
}

TEST_F(Parametres, PreferencesSaveWritesEveryKeyAndReadsBackTheSame) {
    // A file with two of the 24 keys: the save must still write them all, taking the others from
    // the object.
    Pose("Preferences.dat", Fichier({"STE_NOM\tSeul\t10\t0", "FORE_COLOR_LIG_TITRE\t-1"}));
    bd.ChargePreferences(A());
    A().StePolice = QString::fromUtf8("Verdana");
    A().SteAdresse = QString::fromUtf8("1 rue;2e étage");
    ASSERT_TRUE(bd.SavePreferences(A()));
    const QByteArray fichier = Octets("Preferences.dat");
    const QList<QByteArray> lignes = fichier.split('\n');
    ASSERT_EQ(lignes.size(), 25);  // 24 lines and the empty rest after the last CR LF
    const char* cles[] = {"STE_NOM", "STE_ADRESSE", "STE_CP", "STE_VILLE", "STE_TEL", "STE_FAX", "STE_EMAIL",
                          "STE_ACTIVITE", "STE_ACTIVIT2", "STE_MENTION", "STE_MENT_FACT", "STE_PIED_LIGNE1",
                          "STE_PIED_LIGNE2", "STE_MONNAIE", "STE_LIB_MONNAIE", "STE_CENT_MONNAIE",
                          "STE_NB_DEC_MONNAIE", "STE_POLICE", "LARG_LOGO", "HAUT_LOGO", "BACK_COLOR_TITRES",
                          "FORE_COLOR_TITRES", "BACK_COLOR_LIG_TITRE", "FORE_COLOR_LIG_TITRE"};
    // Checks order as well as presence: line i must carry key i. The TAB in the comparison keeps
    // STE_PIED_LIGNE1 or any other longer key from passing for a shorter one. The CR is still
    // there because the split was made at the line feed.
    for (int i = 0; i < 24; ++i) {
        EXPECT_TRUE(lignes.at(i).startsWith(QByteArray(cles[i]) + '\t')) << cles[i];
        EXPECT_TRUE(lignes.at(i).endsWith('\r')) << cles[i];
    }
    // No size or colour was given for the address, so two empty fields close the line. The
    // semicolon is ordinary text to the writer.
    EXPECT_EQ(lignes.at(1), Ansi("STE_ADRESSE\t1 rue;2e étage\t\t\r"));
    // Logo widths that were not in the file are written as five zeros, not left out.
    EXPECT_EQ(lignes.at(18), "LARG_LOGO\t0\t0\t0\t0\t0\r");
    EXPECT_EQ(lignes.at(23), "FORE_COLOR_LIG_TITRE\t-1\r");

    // Reads the complete file into a new object and saves it again. Equal bytes mean that a file
    // once written no longer changes from load to save.
    ClassApplication b;
    bd.ChargePreferences(b);
    ASSERT_TRUE(bd.SavePreferences(b));
    EXPECT_EQ(Octets("Preferences.dat"), fichier);
    EXPECT_EQ(b.SteAdresse, A().SteAdresse);
    EXPECT_EQ(b.Pref_ForeColorLigTitre, -1);
}

TEST_F(Parametres, PreferencesFailedWriteKeepsTheOldFile) {
    // No load comes first: this save provides the old file, from the object as the fixture sets it
    // up.
    ASSERT_TRUE(bd.SavePreferences(A()));
    const QByteArray ancien = Octets("Preferences.dat");
    // One character without a Windows-1252 form is enough to refuse the whole save; the other
    // settings are not written without it.
    A().SteNom = QString::fromUtf8("\u4E00");
    EXPECT_FALSE(bd.SavePreferences(A()));
    EXPECT_EQ(Octets("Preferences.dat"), ancien);
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_TRUE(Repondeur().Dernier().demande.texte.startsWith(QString::fromUtf8("Erreur lors de l'écriture du fichier: ")));
}
