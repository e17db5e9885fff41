#pragma once
// How many fields of each kind a record form holds (its widget arrays are made once, of
// these sizes) and a grid binds, and the first of these capacities that a table's fields
// pass, counted as the form's build counts them: the loader refuses such a table, the build
// still refuses a form past them.
#include <QString>
#include <optional>

class ClassTable;

namespace CapacitesFiche {
inline constexpr int Attributs = 655;
inline constexpr int Libelles = 200;
inline constexpr int Standard = 113;
inline constexpr int Textes = 6;
inline constexpr int Dicos = 37;
inline constexpr int Tableurs = 5;
inline constexpr int Infos = 81;
inline constexpr int ZonesCarto = 1;
inline constexpr int ZonesWeb = 4;
inline constexpr int Lettres = 9;
inline constexpr int Html = 2;
inline constexpr int Graphiques = 2;
inline constexpr int Photos = 8;
inline constexpr int Courbes = 2;
inline constexpr int CheckLists = 2;
inline constexpr int OuiNon = 30;
inline constexpr int Couleurs = 20;
inline constexpr int Unites = 111;
inline constexpr int Boutons = 31;
inline constexpr int Messages = 10;
inline constexpr int Etiquettes = 7;

// "Le nombre d'attribut " mot " est limité à " capacite " (par table)".
QString Message(const QString& mot, int capacite);
// The message of the captions' array.
QString MessageLibelles();

// The message of the first capacity that the table's fields pass (its fields in all, the
// captions, separators and titles, sub-titles, or the widgets of one kind); nothing when a
// grid and a record form hold them all. Units and field buttons past theirs are left out of
// the form and are not counted.
std::optional<QString> Depassement(const ClassTable& table);
} // namespace CapacitesFiche
