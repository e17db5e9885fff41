#pragma once
// The accounting export's settings, kept in "ParamsCompta.dat" of the application folder:
// one line per key, its values after TABs, read by the export window and its settings
// dialog and written whole by the dialog.
#include <QString>
#include <QStringList>

struct ParamsCompta {
    QString CodeVentes, CodeAchats, CodeBanque;
    QString CpteTVA196C, CpteTVA55C, CpteTVA70C, CpteTVAD;
    QString Cpte512;
    QString CpteProduit0, CpteProduit1, CpteImput;
    QString LgCptesPrinc, LgCptesTiers;
    // "EBP" until the file says otherwise; an empty value is kept.
    QString FormatExport = QStringLiteral("EBP");
    bool ExportVentes = true, ExportAchats = true, ExportBanque = true;
    bool Export1FichierParJournal = false, ExportOpComptables = false;

    bool operator==(const ParamsCompta&) const = default;
};

namespace ParamsComptaFichier {

inline const QString NomFichier = QStringLiteral("ParamsCompta.dat");
inline const QStringList Formats = {QString(), "SAGE", "CEGID", "EBP", "COALA", "CIEL"};

// The file's path in the application folder.
QString Chemin(const QString& dossier_appli);
// Fills p from the file (no file: p unchanged), then gives empty settings their defaults.
// Keys missing from the file leave their values as p held them.
void Lit(const QString& chemin, ParamsCompta& p);
void AppliqueDefauts(ParamsCompta& p);
// The ten lines, in their fixed order, ended by CR LF.
QString Texte(const ParamsCompta& p);
// Whole-file write; false when it could not be written.
bool Ecrit(const QString& chemin, const ParamsCompta& p);

// The label of the first setting holding a TAB, CR or LF (a pasted one would split the value
// when read back); empty when none does.
QString ChampInvalide(const ParamsCompta& p);

// CEGID takes no accounting operations.
inline bool OpComptablesPermises(const QString& format) { return format != QLatin1String("CEGID"); }

} // namespace ParamsComptaFichier
