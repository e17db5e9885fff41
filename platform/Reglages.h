#pragma once
// The per-application settings store (GetSetting/SaveSetting) and the registry, both kept
// as INI files through QSettings under the user's configuration folder, organisation
// "Quorvantalis". Tests point QSettings at a temporary folder.
#include <QString>
#include <QStringList>

namespace Plateforme {

namespace Reglages {
QString Lit(const QString& application, const QString& section, const QString& cle,
            const QString& defaut = QString());
void Ecrit(const QString& application, const QString& section, const QString& cle, const QString& valeur);
// Removes one key, or the whole section when cle is empty.
void Supprime(const QString& application, const QString& section, const QString& cle = QString());
bool Existe(const QString& application, const QString& section, const QString& cle);
} // namespace Reglages

// Registry roots the callers name.
enum class RacineRegistre { UtilisateurCourant, MachineLocale };

namespace Registre {
// A value is stored under its key path ("\" between levels); an empty name is the
// key's default value. Values are texts; nullopt-like empty text when absent.
bool Ecrit(RacineRegistre racine, const QString& chemin, const QString& nom, const QString& valeur);
bool Lit(RacineRegistre racine, const QString& chemin, const QString& nom, QString& valeur);
bool Supprime(RacineRegistre racine, const QString& chemin, const QString& nom);
} // namespace Registre

} // namespace Plateforme
