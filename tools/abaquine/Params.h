#pragma once
// The calculator's settings: language and number formats, kept in "params_abaquine.txt"
// beside the program as lines of a key, a TAB and a value.
#include <QString>

namespace Abaquine {

struct ParamsAbaquine {
    QString G_Langue = QStringLiteral("FR");  // "FR" or "EN"
    QString G_2Chiffres = QStringLiteral("1");  // results with exactly two decimals
    QString G_3Chiffres = QStringLiteral("0");  // results with exactly three decimals
    QString G_Milliers = QStringLiteral("1");   // thousands separator
};

inline const QString NomFichierParams = QStringLiteral("params_abaquine.txt");

// The language a first start takes from the system: "FR" when the locale's native language
// name is exactly "français", else "EN".
QString LangueParDefaut(const QString& nomLangueNatif);

// Defaults, then the lines of the settings text; keys are compared exactly (case counts),
// the last occurrence wins, and an empty value falls back ("FR" for the language).
ParamsAbaquine LitTexteParams(const QString& texte, const QString& nomLangueNatif);
// The four lines in their fixed order, each ended by CR LF.
QString TexteParams(const ParamsAbaquine& params);

// The settings file of a folder (program path): defaults when it is missing.
ParamsAbaquine GetParams(const QString& dossier, const QString& nomLangueNatif);
// Rewrites the settings file; false when it could not be written.
bool SaveParams(const QString& dossier, const ParamsAbaquine& params);

} // namespace Abaquine
