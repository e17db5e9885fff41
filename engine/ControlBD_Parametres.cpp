// The three settings files of the application folder: "ParamAppli" (document programs,
// backup reminder, materials update), "ParamInt.dat" (web, FTP and MySQL settings, kept
// scrambled because it holds passwords) and "Preferences.dat" (what printed documents show).
// Each is a list of lines "key TAB value", Windows-1252 with CR LF, read whole and
// replaced whole; a later line of the same key wins.
#include "engine/ControlBD.h"

#include "core/Codec.h"
#include "core/ControlFichier.h"
#include "core/Dates.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/chryptage.h"
#include "core/cryptageV2.h"
#include "core/modele/ClassApplication.h"
#include "platform/Messages.h"
#include "platform/Systeme.h"

#include <QCoreApplication>
#include <QDate>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Loads each settings file into one ClassApplication and writes it back from there. A loader first
// puts defaults into the fields its file covers, then lets each line it recognises replace one of
// them, so a missing file simply leaves the defaults. Tables pairing a key with a pointer to
// member drive both directions: a field added to a table is read without further code, though
// ParamAppli also lists its keys by hand when saving. The savers build the complete text in memory
// and hand it to EcritFichierReglages, the common way to disk, whose result they return.
const QString FinLigne = QStringLiteral("\r\n");

QString CheminAppli(const QString& nom) { return G_frmMain().G_AppPath + '\\' + nom; }

// The whole file as text; "" when it is missing or cannot be read.
QString LitTexteOuVide(const QString& chemin) {
    const auto octets = Disque::LitOctets(chemin);
    return octets ? Codec::DepuisAnsi(*octets) : QString();
}

// The lines of a settings text cut at CR LF; none for an empty text.
QStringList Lignes(const QString& texte) {
    if (texte.isEmpty()) return {};
    // A text that ends in CR LF gives a last empty piece; the loaders drop it with their test for
    // fewer than two fields.
    return texte.split(FinLigne);
}

// A number in the regional form rounded to a whole number, halves to the even neighbour;
// nothing for a text that is no number or a number outside 32 bits.
std::optional<int> EntierRegional(const QString& texte) {
    bool ok = false;
    const double v = Nombres::Lit(texte, &ok);
    if (!ok) return std::nullopt;
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const double r = std::nearbyint(v);
    // Tested before the cast, because converting a double outside the range of int is undefined
    // behaviour. The test is written as a negated "inside" so that NaN, for which both comparisons
    // are false, is refused too. 2147483647.4 rounds down and passes; 2147483648 gives nothing.
    if (!(r >= std::numeric_limits<int>::min() && r <= std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(r);
}

// Nothing is escaped here: the value must hold neither TAB nor CR LF, since the loaders cut lines
// at CR LF and fields at TAB. An empty value still makes a line, "key TAB", which reads back as
// two fields, the second empty.
QString Ligne(const QString& cle, const QString& valeur) { return cle + '\t' + valeur + FinLigne; }

// Replaces a settings file with the text: a temporary file beside it, read back and
// compared, then renamed over the old one, so that a full disk or a cut write never leaves
// a half file in its place. Tried 12 times; then "Erreur lors de l'écriture du fichier: "
// and the path, and false. A text Windows-1252 cannot hold is never written.
bool EcritFichierReglages(const QString& contenu, const QString& chemin, bool prive = false) {
    // Stays false when a character has no place in Windows-1252; the loop below is then skipped
    // and the call goes straight to the message.
    bool ansi = false;
    const QByteArray octets = Codec::VersAnsi(contenu, &ansi);
    // Named after this process, so that a copy left by a kill goes at the next write or start.
    const QString temporaire = Disque::Provisoire(chemin, QStringLiteral("ecriture"));
    for (int essai = 0; ansi && essai < 12; ++essai) {
        // The order matters: the rename comes last and is reached only when the bytes read back
        // equal those meant to be written. Any failure before it leaves the old settings file
        // untouched. With prive set, the temporary file is already written through
        // EcritOctetsPrive, so the content does not pass through an ordinary file first.
        const bool ecrit = (prive ? Disque::EcritOctetsPrive(temporaire, octets) : Disque::EcritOctets(temporaire, octets)) &&
                           Disque::LitOctets(temporaire) == octets && Disque::Renomme(temporaire, chemin);
        // After a successful rename nothing is left under this name; the removal serves the failed
        // attempts, so that the next one starts afresh.
        if (Disque::Existe(temporaire)) Disque::Supprime(temporaire);
        if (ecrit) return true;
    }
    // Reached after twelve failures or for a text that could not be converted; the user has been
    // told by the time the caller gets false.
    Plateforme::MsgBox(QStringLiteral("Erreur lors de l'écriture du fichier: ") + chemin, Plateforme::Boutons::OK);
    return false;
}

// ---- ParamAppli ----

struct CleTexte {
    // Compared whole and with its case; a key spelled differently in the file counts as unknown.
    const char* cle;
    // Says which field, not whose: it is applied to an object, as in appli.*c.membre, so the same
    // table serves to clear, read and write.
    QString ClassApplication::*membre;
};

// The text keys of "ParamAppli" other than the date; the file's order is below.
const CleTexte ClesAppli[] = {
    {"PATH_WORD", &ClassApplication::PathWORD},
    {"PATH_EXCEL", &ClassApplication::PathEXCEL},
    {"PATH_PDF", &ClassApplication::PathPDF},
    {"PATH_PLAN", &ClassApplication::PathPLAN},
    {"PATH_HTML", &ClassApplication::PathHTML},
    {"PATH_DOSSIER_ARCHIVE", &ClassApplication::PathDossierArchive},
    {"DATE_LAST_SAVE", &ClassApplication::DateDerniereSauvegarde},
    {"PATH_IMAGE", &ClassApplication::PathIMAGE},
    {"PATH_MAGICK", &ClassApplication::PathMAGICK},
    {"FORMAT_FICH_MAJ_MAT", &ClassApplication::FormatFichierMajMat},
    {"PATH_FICH_MAJ_MAT", &ClassApplication::PathFichierMajMat},
    {"PATH_DOSS_MAJ_MAT", &ClassApplication::PathDossierMajMat},
    {"ADRESSE_EXPORT_INTERNET", &ClassApplication::AdresseExportInternet},
    {"EMAIL_SAUVEGARDE", &ClassApplication::Archivage_Email},
};

// ---- ParamInt.dat ----

// Keys 1 to 40 in the file's order.
const CleTexte ClesInternet[] = {
    {"PATH_GENE_INTERNET", &ClassApplication::PathGeneInternetLocal},
    {"PAGE_INDEX_INTERNET", &ClassApplication::PageIndexInternetLocal},
    {"PATH_DOSSIER_A_TRANSFERER", &ClassApplication::PathDossierATransferer},
    {"HOSTNAME_FTP", &ClassApplication::HostNameFTP},
    {"PORT_FTP", &ClassApplication::PortFTP},
    {"USERID_FTP", &ClassApplication::UserIdFTP},
    {"PASSWORD_FTP", &ClassApplication::PassWordFTP},
    {"HOSTNAME_FTP2", &ClassApplication::HostNameFTP2},
    {"PORT_FTP2", &ClassApplication::PortFTP2},
    {"USERID_FTP2", &ClassApplication::UserIdFTP2},
    {"PASSWORD_FTP2", &ClassApplication::PassWordFTP2},
    {"REPERTOIRE_FTP", &ClassApplication::RepertoireFTP},
    {"DOSSIER_PJ", &ClassApplication::DossierPJ},
    {"PATH_PHP_APRES_TRANSFERT", &ClassApplication::PathPhpApresTransfert},
    {"ADRESSE_SITE_INTERNET", &ClassApplication::AdresseSiteInternet},
    {"PATH_NAVIGATEUR_INTERNET", &ClassApplication::PathNavigateurInternet},
    {"SERVEUR_SQL", &ClassApplication::ServeurSql},
    {"TYPE_SERVEUR", &ClassApplication::TypeServeur},
    {"PATH_INTERFACE", &ClassApplication::PathInterface},
    {"BASE_SQL", &ClassApplication::BaseSql},
    {"LOGIN_SQL", &ClassApplication::LoginSql},
    {"PASSWORD_SQL", &ClassApplication::PasswordSql},
    {"PHP_EXTRACTION", &ClassApplication::PhpExtraction},
    {"PHP_MAJ", &ClassApplication::PhpMaj},
    {"PHP_EXPORT", &ClassApplication::PhpExport},
    {"PHP_SCHEMA", &ClassApplication::PhpSchema},
    {"PHP_DUMP", &ClassApplication::PhpDump},
    {"PATH_OUTILS", &ClassApplication::PathOutils},
    {"SERVEUR_SQL_INT", &ClassApplication::ServeurSqlInt},
    {"TYPE_SERVEUR_INT", &ClassApplication::TypeServeurInt},
    {"PATH_INTERFACE_INT", &ClassApplication::PathInterfaceInt},
    {"BASE_SQL_INT", &ClassApplication::BaseSqlInt},
    {"LOGIN_SQL_INT", &ClassApplication::LoginSqlInt},
    {"PASSWORD_SQL_INT", &ClassApplication::PasswordSqlInt},
    {"PHP_EXTRACTION_INT", &ClassApplication::PhpExtractionInt},
    {"PHP_MAJ_INT", &ClassApplication::PhpMajInt},
    {"PHP_EXPORT_INT", &ClassApplication::PhpExportInt},
    {"PHP_SCHEMA_INT", &ClassApplication::PhpSchemaInt},
    {"PHP_DUMP_INT", &ClassApplication::PhpDumpInt},
    {"PATH_OUTILS_INT", &ClassApplication::PathOutilsInt},
};

// The one key that may stand on several lines, each naming one folder; it is kept out of
// ClesInternet because its values go to a list instead of a text field.
const QString CleSsDossier = QStringLiteral("PATH_SS_DOSSIER_PAS_TRANSFERER");

// ---- Preferences.dat ----

struct CleSociete {
    // One line of the file carries four columns: key, text, size, colour. Size and colour stay
    // texts and are not checked as numbers here.
    const char* cle;
    QString ClassApplication::*texte;
    QString ClassApplication::*taille;
    QString ClassApplication::*couleur;
};

// SavePreferences writes the lines in this order; ChargePreferences searches by key, so reordering
// the table changes the file's layout but not what is read.
const CleSociete ClesSociete[] = {
    {"STE_NOM", &ClassApplication::SteNom, &ClassApplication::SteNomTaille, &ClassApplication::SteNomCoul},
    {"STE_ADRESSE", &ClassApplication::SteAdresse, &ClassApplication::SteAdresseTaille,
     &ClassApplication::SteAdresseCoul},
    {"STE_CP", &ClassApplication::SteCP, &ClassApplication::SteCPTaille, &ClassApplication::SteCPCoul},
    {"STE_VILLE", &ClassApplication::SteVille, &ClassApplication::SteVilleTaille, &ClassApplication::SteVilleCoul},
    {"STE_TEL", &ClassApplication::SteTel, &ClassApplication::SteTelTaille, &ClassApplication::SteTelCoul},
    {"STE_FAX", &ClassApplication::SteFax, &ClassApplication::SteFaxTaille, &ClassApplication::SteFaxCoul},
    {"STE_EMAIL", &ClassApplication::SteEmail, &ClassApplication::SteEmailTaille, &ClassApplication::SteEmailCoul},
    {"STE_ACTIVITE", &ClassApplication::SteActivite, &ClassApplication::SteActiviteTaille,
     &ClassApplication::SteActiviteCoul},
    {"STE_ACTIVIT2", &ClassApplication::SteActivit2, &ClassApplication::SteActivit2Taille,
     &ClassApplication::SteActivit2Coul},
    {"STE_MENTION", &ClassApplication::SteMention, &ClassApplication::SteMentionTaille,
     &ClassApplication::SteMentionCoul},
    {"STE_MENT_FACT", &ClassApplication::SteMentFact, &ClassApplication::SteMentFactTaille,
     &ClassApplication::SteMentFactCoul},
    {"STE_PIED_LIGNE1", &ClassApplication::StePiedLigne1, &ClassApplication::StePiedLigne1Taille,
     &ClassApplication::StePiedLigne1Coul},
    {"STE_PIED_LIGNE2", &ClassApplication::StePiedLigne2, &ClassApplication::StePiedLigne2Taille,
     &ClassApplication::StePiedLigne2Coul},
};

const CleTexte ClesMonnaie[] = {
    {"STE_MONNAIE", &ClassApplication::SteMonnaie},
    {"STE_LIB_MONNAIE", &ClassApplication::SteLibMonnaie},
    {"STE_CENT_MONNAIE", &ClassApplication::SteCentMonnaie},
};

// Like CleTexte, for whole numbers: values go through EntierRegional when read and QString::number
// when written.
struct CleEntier {
    const char* cle;
    int ClassApplication::*membre;
};

const CleEntier ClesCouleursTitres[] = {
    {"BACK_COLOR_TITRES", &ClassApplication::Pref_BackColorTitres},
    {"FORE_COLOR_TITRES", &ClassApplication::Pref_ForeColorTitres},
    {"BACK_COLOR_LIG_TITRE", &ClassApplication::Pref_BackColorLigTitre},
    {"FORE_COLOR_LIG_TITRE", &ClassApplication::Pref_ForeColorLigTitre},
};

// The demonstration firm that printed documents show until the user gives his own.
const QString DemoNom = QStringLiteral("SARL DEMONSTRATION");
// The address parts are separate constants because ChargePreferences uses them twice: in their own
// fields and joined in the first footer line.
const QString DemoAdresse = QStringLiteral("12 rue des Tilleuls");
const QString DemoCP = QStringLiteral("75000");
const QString DemoVille = QStringLiteral("PARIS");
const QString DemoTel = QStringLiteral("01 00 00 00 00");
const QString DemoEmail = QStringLiteral("contact@demonstration.fr");

} // namespace

// ---- ParamAppli ----

void ControlBD::ChargeParamAppli(ClassApplication& appli) {
    // Cleared first, so that a key the file lacks ends up empty instead of keeping the value of an
    // earlier load.
    for (const auto& c : ClesAppli) (appli.*c.membre).clear();
    appli.Frequence_Archivage = 7;
    appli.Avertir_Archivage = true;

    for (const QString& ligne : Lignes(LitTexteOuVide(CheminAppli(QStringLiteral("ParamAppli"))))) {
        const QStringList champs = ligne.split('\t');
        // Skips empty lines and lines without a TAB. Fields after the second are ignored.
        if (champs.size() < 2) continue;
        const QString& cle = champs.at(0);
        const QString& valeur = champs.at(1);
        if (cle == QLatin1String("AVERTIR_ARCHIVAGE")) {
            // The default true holds only while the key is absent: once the line exists, anything
            // other than exactly "OUI" turns the reminder off.
            appli.Avertir_Archivage = valeur == QLatin1String("OUI");
        } else if (cle == QLatin1String("FREQUENCE_ARCHIVAGE")) {
            // An unreadable number leaves the value in place: "14" sets 14, "abc" keeps the 7 set
            // above unless an earlier line changed it.
            if (const auto n = EntierRegional(valeur)) appli.Frequence_Archivage = *n;
        } else {
            // A key found in no entry is passed over in silence, and it will be gone from the file
            // after the next save, which writes known keys only.
            for (const auto& c : ClesAppli)
                if (cle == QLatin1String(c.cle)) appli.*c.membre = valeur;
        }
    }

    // True for a missing file as well as for a file whose date is absent or empty.
    if (appli.DateDerniereSauvegarde.isEmpty()) {
        // The backup reminder counts from the first start.
        appli.DateDerniereSauvegarde =
            Dates::NormaliseDate(Plateforme::Systeme::DateEnTexte(QDate::currentDate()));
        // Written at once, so that the next start finds this date instead of beginning the count
        // again. Loading can therefore create or replace ParamAppli, with the defaults for
        // whatever was not read.
        SaveParamAppli(appli);
    }
}

bool ControlBD::SaveParamAppli(const ClassApplication& appli) {
    const auto membre = [&](const char* cle) {
        // Finds the field through ClesAppli, so the pairing of key and field is stated once for
        // reading and writing.
        for (const auto& c : ClesAppli)
            if (qstrcmp(c.cle, cle) == 0) return Ligne(QLatin1String(cle), appli.*c.membre);
        // A key missing from ClesAppli yields no line at all and no error: the names listed below
        // must match the table exactly.
        return QString();
    };
    QString texte;
    // The text keys are split into two lists because the two reminder settings, which are not
    // texts, sit between them in the file. A new text key has to be added to ClesAppli and to one
    // of these lists; in the table alone it would be read but not saved.
    for (const char* cle : {"PATH_WORD", "PATH_EXCEL", "PATH_PDF", "PATH_PLAN", "PATH_HTML", "PATH_DOSSIER_ARCHIVE"})
        texte += membre(cle);
    texte += Ligne(QStringLiteral("AVERTIR_ARCHIVAGE"),
                   appli.Avertir_Archivage ? QStringLiteral("OUI") : QStringLiteral("NON"));
    texte += Ligne(QStringLiteral("FREQUENCE_ARCHIVAGE"), QString::number(appli.Frequence_Archivage));
    for (const char* cle : {"DATE_LAST_SAVE", "PATH_IMAGE", "PATH_MAGICK", "FORMAT_FICH_MAJ_MAT", "PATH_FICH_MAJ_MAT",
                            "PATH_DOSS_MAJ_MAT", "ADRESSE_EXPORT_INTERNET"})
        texte += membre(cle);
    // The online backup service's account, only once one was given.
    if (!appli.Archivage_Email.isEmpty()) texte += membre("EMAIL_SAUVEGARDE");
    return EcritFichierReglages(texte, CheminAppli(QStringLiteral("ParamAppli")));
}

// ---- ParamInt.dat ----

void ControlBD::ChargeParametres(ClassApplication& appli) {
    for (const auto& c : ClesInternet) (appli.*c.membre).clear();
    // Needed before reading: folders are added one by one, so a second load would otherwise repeat
    // those of the first.
    appli.ListeSsDossiersPasTransferer->Clear();
    appli.ModeTraceMySql = false;
    appli.ModeTraceFTP = false;

    ControlFichier lecteur;
    // The text must come back unscrambled from this call, since it is cut at CR LF and TAB just
    // below. An empty result gives no lines and leaves the cleared values.
    const QString texte = cryptageV2::ChargeFichierBD2(CheminAppli(QStringLiteral("ParamInt.dat")), lecteur);
    for (const QString& ligne : Lignes(texte)) {
        const QStringList champs = ligne.split('\t');
        if (champs.size() < 2) continue;
        const QString& cle = champs.at(0);
        const QString& valeur = champs.at(1);
        if (cle == QLatin1String("MODE_TRACE_MYSQL")) {
            // Only the exact text "1" switches the trace on; "0", an empty value or any other text
            // switches it off.
            appli.ModeTraceMySql = valeur == QLatin1String("1");
        } else if (cle == QLatin1String("MODE_TRACE_FTP")) {
            appli.ModeTraceFTP = valeur == QLatin1String("1");
        } else if (cle == CleSsDossier) {
            // Adds instead of replacing: three lines with this key give three folders, in the
            // order of the file.
            appli.ListeSsDossiersPasTransferer.Add(valeur);
        } else {
            for (const auto& c : ClesInternet)
                if (cle == QLatin1String(c.cle)) appli.*c.membre = valeur;
        }
    }
}

bool ControlBD::SaveParametres(const ClassApplication& appli) {
    QString texte;
    // Every key is written, empty values included, in the order of the table.
    for (const auto& c : ClesInternet) texte += Ligne(QLatin1String(c.cle), appli.*c.membre);
    texte += Ligne(QStringLiteral("MODE_TRACE_MYSQL"), appli.ModeTraceMySql ? QStringLiteral("1") : QStringLiteral("0"));
    texte += Ligne(QStringLiteral("MODE_TRACE_FTP"), appli.ModeTraceFTP ? QStringLiteral("1") : QStringLiteral("0"));
    // An empty list writes no line, which reads back as an empty list.
    for (const QString& dossier : *appli.ListeSsDossiersPasTransferer) texte += Ligne(CleSsDossier, dossier);

    // A text that Windows-1252 cannot hold is still passed to EcritFichierReglages: its loop is
    // not entered, but the user gets the usual error message and the caller gets false.
    const QString chemin = CheminAppli(QStringLiteral("ParamInt.dat"));
    // The FTP and MySQL passwords are only shifted, not enciphered: the file is its owner's alone.
    // The scrambler works on Windows-1252 bytes: a text it cannot hold is not written.
    if (!Codec::EstAnsi(texte)) return EcritFichierReglages(texte, chemin, true);
    // The prefix goes in front after the scrambling and so stays readable itself. The final true
    // asks for the private way of writing.
    return EcritFichierReglages(QLatin1String(chryptage::PrefixeChrypt) + chryptage::ChrypteTexteB(texte), chemin, true);
}

// ---- Preferences.dat ----

void ControlBD::ChargePreferences(ClassApplication& appli) {
    // The demonstration values go in before the file is read, and any line found replaces them,
    // even with an empty text: "STE_FAX TAB" leaves the fax empty and does not bring the
    // demonstration number back.
    appli.SteNom = DemoNom;
    appli.SteAdresse = DemoAdresse;
    appli.SteCP = DemoCP;
    appli.SteVille = DemoVille;
    appli.SteTel = DemoTel;
    appli.SteFax = DemoTel;
    appli.SteEmail = DemoEmail;
    appli.SteActivite = QStringLiteral("MON ACTIVITE");
    appli.SteActivit2 = QStringLiteral("MON SLOGAN");
    appli.SteMention = QStringLiteral(
        "En application de la loi n° 80335 du 12 mai 1980 relative aux clauses de réserve de propriété dans les "
        "contrats de vente, les produits vendus restent notre propriété jusqu'à paiement complet de la facture.");
    appli.SteMentFact = QStringLiteral(
        "Article D 441-5 du code de commerce : le montant de l'indemnité forfaitaire pour frais de recouvrement due "
        "au créancier en cas de retard de paiement est fixée à 40 €. Cette indemnité sera due de plein droit et sans "
        "formalités par le professionnel en situation de retard.");
    appli.SteMentFactTaille = QStringLiteral("10");
    appli.SteMentFactCoul = QStringLiteral("0");
    appli.SteMonnaie = QStringLiteral("€");
    appli.SteLibMonnaie = QStringLiteral("Euro");
    appli.SteCentMonnaie = QStringLiteral("Centime");
    appli.SteNbDecMonnaie = 2;
    // Gives "SARL DEMONSTRATION - 12 rue des Tilleuls - 75000 - PARIS". It is built once from the
    // constants: a name or address read later from the file does not change it, only a
    // STE_PIED_LIGNE1 line does.
    appli.StePiedLigne1 = DemoNom + QStringLiteral(" - ") + DemoAdresse + QStringLiteral(" - ") + DemoCP +
                          QStringLiteral(" - ") + DemoVille;
    appli.StePiedLigne2 = QStringLiteral("SARL au capital de 10000 € - RCS PARIS - SIRET 000 000 000 00000 - "
                                         "N° TVA intracommunautaire FR00000000000");
    // Logos are numbered from 1 to 5. Resetting all of them matters because a logo line may hold
    // fewer than five numbers and then sets just the first ones.
    for (int i = 1; i <= 5; ++i) {
        appli.PutLargLogo(i, 0);
        appli.PutHautLogo(i, 0);
    }
    for (const auto& c : ClesCouleursTitres) appli.*c.membre = -1;

    for (const QString& ligne : Lignes(LitTexteOuVide(CheminAppli(QStringLiteral("Preferences.dat"))))) {
        const QStringList champs = ligne.split('\t');
        if (champs.size() < 2) continue;
        const QString& cle = champs.at(0);
        bool trouvee = false;
        for (const auto& c : ClesSociete) {
            if (cle != QLatin1String(c.cle)) continue;
            appli.*c.texte = champs.at(1);
            // Size and colour are taken together or not at all. "STE_VILLE TAB LYON TAB 12 TAB 0"
            // has four fields and sets all three members; "STE_VILLE TAB LYON" changes the town
            // and leaves size and colour as they were.
            if (champs.size() >= 4) {
                appli.*c.taille = champs.at(2);
                appli.*c.couleur = champs.at(3);
            }
            // A continue inside the inner loop would only move on to the next table entry; this
            // flag carries the result out, so that the line itself can be skipped.
            trouvee = true;
            break;
        }
        if (trouvee) continue;
        for (const auto& c : ClesMonnaie)
            if (cle == QLatin1String(c.cle)) appli.*c.membre = champs.at(1);
        if (cle == QLatin1String("STE_POLICE")) {
            appli.StePolice = champs.at(1);
        } else if (cle == QLatin1String("STE_NB_DEC_MONNAIE")) {
            // An unreadable value keeps the number of decimals already set, 2 by default.
            if (const auto n = EntierRegional(champs.at(1))) appli.SteNbDecMonnaie = *n;
        } else if (cle == QLatin1String("LARG_LOGO") || cle == QLatin1String("HAUT_LOGO")) {
            const bool largeur = cle == QLatin1String("LARG_LOGO");
            // The index serves both as logo number and as field number, since field 0 is the key.
            // "LARG_LOGO TAB 120 TAB 80" sets widths 1 and 2 and leaves 3 to 5 at 0.
            for (int i = 1; i <= 5 && i < champs.size(); ++i) {
                const auto n = EntierRegional(champs.at(i));
                // An unreadable field is passed over without shifting the others: the third number
                // still belongs to logo 3.
                if (!n) continue;
                if (largeur)
                    appli.PutLargLogo(i, *n);
                else
                    appli.PutHautLogo(i, *n);
            }
        } else {
            for (const auto& c : ClesCouleursTitres)
                if (cle == QLatin1String(c.cle))
                    if (const auto n = EntierRegional(champs.at(1))) appli.*c.membre = *n;
        }
    }
}

bool ControlBD::SavePreferences(const ClassApplication& appli) {
    QString texte;
    // All four columns are written even when size and colour are empty, so the line reads back
    // with four fields and restores the empty values too.
    for (const auto& c : ClesSociete)
        texte += QLatin1String(c.cle) + '\t' + appli.*c.texte + '\t' + appli.*c.taille + '\t' + appli.*c.couleur +
                 FinLigne;
    for (const auto& c : ClesMonnaie) texte += Ligne(QLatin1String(c.cle), appli.*c.membre);
    texte += Ligne(QStringLiteral("STE_NB_DEC_MONNAIE"), QString::number(appli.SteNbDecMonnaie));
    texte += Ligne(QStringLiteral("STE_POLICE"), appli.StePolice);
    QString largeurs = QStringLiteral("LARG_LOGO");
    QString hauteurs = QStringLiteral("HAUT_LOGO");
    // Both lines grow in the same loop and get five numbers each, a zero included, because the
    // position alone tells which logo a number belongs to.
    for (int i = 1; i <= 5; ++i) {
        largeurs += '\t' + QString::number(appli.GetLargLogo(i));
        hauteurs += '\t' + QString::number(appli.GetHautLogo(i));
    }
    texte += largeurs + FinLigne + hauteurs + FinLigne;
    for (const auto& c : ClesCouleursTitres) texte += Ligne(QLatin1String(c.cle), QString::number(appli.*c.membre));
    return EcritFichierReglages(texte, CheminAppli(QStringLiteral("Preferences.dat")));
}
