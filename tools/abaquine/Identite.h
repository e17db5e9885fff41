#pragma once
// The product's identity: its version, the maker's web address and the supplier's name
// and address, shown by the windows and used by the site link.
#include <QString>

namespace Abaquine::Identite {

inline constexpr int VersionMajeure = 1;
inline constexpr int VersionMineure = 0;
inline constexpr int VersionRevision = 0;

inline const QString NomProgramme = QStringLiteral("Abaquine");
inline const QString SiteInternet = QStringLiteral("vellacorde.example");
inline const QString Fournisseur = QStringLiteral("Vellacorde SARL");
inline const QString Adresse = QStringLiteral("14 rue des Abaques");
inline const QString CodePostalVille = QStringLiteral("38000 Grenoble");
inline const QString Pays = QStringLiteral("France");

} // namespace Abaquine::Identite
