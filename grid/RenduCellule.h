#pragma once
// What a grid cell shows for a stored value, and the stored value a shown cell gives back,
// by the type keyword of its column. The grid control applies these decisions to its cells;
// they are kept apart so that they are reached without a widget.
#include "grid/BalisesStyle.h"

#include <QString>
#include <optional>

class ClassAttribut;

// A cell picture: from the control's picture lists by key, or a thumbnail file.
struct ImageCellule {
    enum class Source { Aucune, Liste2, Liste3, Fichier };
    Source source = Source::Aucune;
    // The key ("main", "lettre", "html", "graphique"; "CADI", "CADI_S") or the program path.
    QString nom;

    bool operator==(const ImageCellule&) const = default;
    static ImageCellule Cle3(const QString& cle) { return {Source::Liste3, cle}; }
    static ImageCellule Cle2(const QString& cle) { return {Source::Liste2, cle}; }
};

// Keys of the check-mark pictures of a chooser grid.
namespace ImagesCadi {
inline const QString NonChoisi = QStringLiteral("CADI");
inline const QString Choisi = QStringLiteral("CADI_S");
} // namespace ImagesCadi

inline constexpr int CouleurBlanc = 0xFFFFFF;
inline constexpr int CouleurVertCadi = 0x00FF00;

class GrilleFlex;
// Writes the current cell's value in the colour of its ground, whatever that is now (a
// marked row's): the value stays hidden under the cell's picture.
void CacheValeurCellule(GrilleFlex& g);
// The ink of a tick cell's value: green when ticked, else hidden on its ground (white on an
// unmarked row).
void EncreCadi(GrilleFlex& g, bool coche);

// The rendering of one value. Colours and picture left unset keep what the cell had.
struct RenduCellule {
    QString texte;
    StylesBalises styles;
    std::optional<int> fond;
    std::optional<int> encre;
    std::optional<ImageCellule> image;
};

// What the rendering needs of the bound table.
struct ContexteRendu {
    // The table's cells carry style tags.
    bool avec_style = false;
    // The table's records are edited in the tabbed record window: no link pictures.
    bool onglets = false;
    // Folder of the thumbnails (the parent table's folder in a child grid).
    QString dossier_vignettes;
};

// What reading back needs of the bound table.
struct ContexteLecture {
    bool avec_style = false;
    // Rows were poured in as stored: cells hold their stored form.
    bool turbo = false;
    ExclusionsCouleur exclusions;
};

namespace RenduTableur {

// The kinds of rendering, by the column's type keyword.
enum class Genre : unsigned char {
    Texte, Paire, Couleur, Tablo, ClickAttr, Liste, Photo, Document, Html, Graphique, Cadi, TexteLignes, Text2
};
Genre GenreDe(const ClassAttribut& attr);

// The rendering of the stored value v in a column of field attr (of kind genre, when the
// caller took it once for many values).
RenduCellule Rend(const ContexteRendu& ctx, const ClassAttribut& attr, const QString& v);
RenduCellule Rend(const ContexteRendu& ctx, const ClassAttribut& attr, Genre genre, const QString& v);
// True when Rend gives every value as its own text and nothing else (a sub-table value
// in the older form excepted, see FormeAncienneTablo).
bool RenduTexteTelQuel(const ContexteRendu& ctx, const ClassAttribut& attr);
// The start of a sub-table value in the older form, which Rend rewrites.
const QString& FormeAncienneTablo();

// The thumbnail of a picture field's instance: folder + "\Photos\P" + instance + "T.jpg";
// a field naming its own pictures folder uses that one; "" for a value that is not a 7-digit
// instance number.
QString CheminVignette(const ContexteRendu& ctx, const ClassAttribut& attr, const QString& instance);

// How a cell of the column gives back its stored value from the text it shows, without
// style: as it stands, its line breaks turned back (TEXTE, TEXT2), its pair joined again
// (INFOS, TABLE), or nothing unless poured in as stored (LISTE).
enum class GenreStocke : unsigned char { TelQuel, Texte, Text2, Paire, Liste };
GenreStocke GenreStockage(const ClassAttribut& attr);
// The stored value of a cell of that kind, without style.
QString ValeurStockeeSansStyle(const ContexteLecture& ctx, GenreStocke genre, const QString& texte);
// The same, appended to cible and read in place.
void AjouteValeurStockeeSansStyle(QString& cible, const ContexteLecture& ctx, GenreStocke genre, QStringView texte);

// The stored value of a cell that shows texte with style.
QString ValeurStockee(const ContexteLecture& ctx, const ClassAttribut& attr, const QString& texte,
                      const StyleCellule& style);

// The bare value (no tag, no marker) of a cell, as the record form takes it.
// turbo: rows were poured in as stored.
QString ValeurNue(const ClassAttribut& attr, const QString& texte, bool turbo = false);

// The marker a row's first value gets back from the hidden word of its column 0.
QString PrefixeMarque(const QString& texte_colonne0);

// Alignment code of a column by its type.
int AlignementColonne(const QString& type_attr);

} // namespace RenduTableur
