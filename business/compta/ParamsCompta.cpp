/*
 * Reads and writes the accounting export settings as lines of TAB-separated text. Lit matches the
 * key of a line, copies the values into the caller's ParamsCompta and ends with AppliqueDefauts;
 * Texte builds the whole text again and Ecrit hands it to the disk. A value is known by its
 * position after the key, so Lit and Texte must keep the same order. ChampInvalide is a separate
 * check that neither of them runs.
 */
#include "business/compta/ParamsCompta.h"

#include "core/Disque.h"

namespace ParamsComptaFichier {

namespace {

// A non-zero integer is true; an empty or non-numeric value converts to 0 and reads as false.
bool Drapeau(const QString& v) { return v.trimmed().toInt() != 0; }
QString Drapeau(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

void Defaut(QString& v, const char* d) {
    if (v.isEmpty()) v = QString::fromLatin1(d);
}

} // namespace

QString Chemin(const QString& dossier_appli) { return dossier_appli + '\\' + NomFichier; }

void Lit(const QString& chemin, ParamsCompta& p) {
    if (Disque::EstFichier(chemin)) {
        const std::optional<QString> texte = Disque::LitTexte(chemin);
        // A failed read becomes an empty text, whose one line has a single field and is skipped
        // below, so p ends up as it would with no file.
        const QString contenu = texte.value_or(QString());
        for (const QStringView ligne : QStringView(contenu).split(u'\n')) {
            QString l = ligne.toString();
            // Splitting at LF leaves the CR of a CR LF ending on the last value, so "7" would be
            // read as "7\r".
            if (l.endsWith('\r')) l.chop(1);
            const QStringList v = l.split('\t');
            if (v.size() < 2) continue;
            const QString& cle = v.at(0);
            // A position past the end of the line reads as empty: CODES_JOURNAUX with the single
            // value VT gives two empty codes, which AppliqueDefauts turns into AC and BA.
            const auto val = [&](int i) { return v.value(i); };
            if (cle == QLatin1String("CODES_JOURNAUX")) {
                p.CodeVentes = val(1), p.CodeAchats = val(2), p.CodeBanque = val(3);
            } else if (cle == QLatin1String("CPTES_TVA_C")) {
                p.CpteTVA196C = val(1), p.CpteTVA55C = val(2);
                // A line with two accounts leaves the third as p held it instead of emptying it.
                if (v.size() > 3) p.CpteTVA70C = val(3);
            } else if (cle == QLatin1String("CPTES_TVA_D")) {
                p.CpteTVAD = val(1);
            } else if (cle == QLatin1String("CPTE_512")) {
                p.Cpte512 = val(1);
            } else if (cle == QLatin1String("CPTES_PRODUITS")) {
                p.CpteProduit0 = val(1), p.CpteProduit1 = val(2);
            } else if (cle == QLatin1String("CPTES_IMPUT")) {
                p.CpteImput = val(1);
            } else if (cle == QLatin1String("LG_CPTES_PRINCIPAUX")) {
                p.LgCptesPrinc = val(1);
            } else if (cle == QLatin1String("LG_CPTES_TIERS")) {
                p.LgCptesTiers = val(1);
            } else if (cle == QLatin1String("FORMAT_EXPORT")) {
                p.FormatExport = val(1);
            } else if (cle == QLatin1String("EXPORT_DEFAUT")) {
                p.ExportVentes = Drapeau(val(1)), p.ExportAchats = Drapeau(val(2)), p.ExportBanque = Drapeau(val(3));
                // Unlike the third VAT account, these two flags turn false when the line stops
                // before them: three flags make a size of 4, and both tests fail.
                p.Export1FichierParJournal = v.size() > 4 && Drapeau(val(4));
                p.ExportOpComptables = v.size() > 5 && Drapeau(val(5));
            }
        }
    }
    AppliqueDefauts(p);
}

// Emptiness is the sign of an unset value, so a code cleared on purpose comes back as its default.
// Cpte512 and FormatExport get none and can stay empty.
void AppliqueDefauts(ParamsCompta& p) {
    Defaut(p.CodeVentes, "VE");
    Defaut(p.CodeAchats, "AC");
    Defaut(p.CodeBanque, "BA");
    Defaut(p.CpteTVA196C, "4457100");
    Defaut(p.CpteTVA70C, "4457100");
    Defaut(p.CpteTVA55C, "4457100");
    Defaut(p.CpteTVAD, "4456600");
    Defaut(p.CpteProduit0, "7060000");
    Defaut(p.CpteProduit1, "7070000");
    Defaut(p.CpteImput, "4710000");
    Defaut(p.LgCptesPrinc, "7");
    Defaut(p.LgCptesTiers, "10");
}

QString Texte(const ParamsCompta& p) {
    const auto ligne = [](const char* cle, const QStringList& valeurs) {
        return QString::fromLatin1(cle) + '\t' + valeurs.join('\t') + QStringLiteral("\r\n");
    };
    // An empty value keeps its TAB: an empty Cpte512 still makes two fields, which Lit accepts and
    // reads back as empty.
    return ligne("CODES_JOURNAUX", {p.CodeVentes, p.CodeAchats, p.CodeBanque}) +
           ligne("CPTES_TVA_C", {p.CpteTVA196C, p.CpteTVA55C, p.CpteTVA70C}) + ligne("CPTES_TVA_D", {p.CpteTVAD}) +
           ligne("CPTE_512", {p.Cpte512}) + ligne("CPTES_PRODUITS", {p.CpteProduit0, p.CpteProduit1}) +
           ligne("CPTES_IMPUT", {p.CpteImput}) + ligne("LG_CPTES_PRINCIPAUX", {p.LgCptesPrinc}) +
           ligne("LG_CPTES_TIERS", {p.LgCptesTiers}) + ligne("FORMAT_EXPORT", {p.FormatExport}) +
           ligne("EXPORT_DEFAUT", {Drapeau(p.ExportVentes), Drapeau(p.ExportAchats), Drapeau(p.ExportBanque),
                                   Drapeau(p.Export1FichierParJournal), Drapeau(p.ExportOpComptables)});
}

bool Ecrit(const QString& chemin, const ParamsCompta& p) { return Disque::EcritTexte(chemin, Texte(p)); }

QString ChampInvalide(const ParamsCompta& p) {
    // Some literals are cut after \xA9 because the next letter (d or f) is a hex digit and would
    // be taken into the escape. The order of the rows decides which label is returned when several
    // values match.
    const std::pair<const QString*, const char*> champs[] = {
        {&p.CodeVentes, "Ventes"},
        {&p.CodeAchats, "Achats"},
        {&p.CodeBanque, "Banque"},
        {&p.CpteTVA196C, "TVA 19,6"},
        {&p.CpteTVA55C, "TVA 5,5"},
        {&p.CpteTVA70C, "TVA 7"},
        {&p.CpteTVAD, "TVA d\xC3\xA9" "duct."},
        {&p.Cpte512, "Compte banque: 512"},
        {&p.CpteProduit0, "Si le prix fournisseur est nul"},
        {&p.CpteProduit1, "Si le prix fournisseur diff\xC3\xA9rent de 0"},
        {&p.CpteImput, "Achats: Compte imputation par d\xC3\xA9" "faut"},
        {&p.LgCptesPrinc, "Longueur des comptes principaux"},
    };
    for (const auto& [valeur, libelle] : champs)
        if (valeur->contains('\t') || valeur->contains('\r') || valeur->contains('\n')) return QString::fromUtf8(libelle);
    return QString();
}

} // namespace ParamsComptaFichier
