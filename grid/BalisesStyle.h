#pragma once
// Cell styles stored with the value as tags: "<B>", "<I>", "<U>", the colour span, the
// paragraph alignment and the font size, written outermost first in that order, read in any
// nesting order. The grid control turns a cell's style into tags when rows are read back and
// tags into a cell's style when rows are shown; these functions hold the encoding itself so
// that it is reached without a widget.
#include <QString>
#include <optional>

// Grid alignment codes: left, centre and right, vertically centred.
namespace Alignement {
inline constexpr int GaucheHaut = 0;
inline constexpr int GaucheCentre = 1;
inline constexpr int CentreCentre = 4;
inline constexpr int DroiteCentre = 7;
} // namespace Alignement

// The style of one grid cell as the tags see it. Colours are 0x00BBGGRR.
struct StyleCellule {
    bool gras = false;
    bool italique = false;
    bool souligne = false;
    double taille = 8.25;
    int alignement = Alignement::GaucheCentre;
    int couleur_texte = 0;
};

// What tags set on a cell: styles are only ever added, never cleared.
struct StylesBalises {
    bool gras = false;
    bool italique = false;
    bool souligne = false;
    std::optional<double> taille;
    std::optional<int> alignement;
    std::optional<int> couleur_texte;

    bool Aucun() const { return !gras && !italique && !souligne && !taille && !alignement && !couleur_texte; }
    // Adds these styles to a cell's style.
    void AppliqueA(StyleCellule& style) const;
};

// Text colours that never get a colour tag, besides white, 0x202020 and 0: the table's
// title and sub-total colours; and none at all in a column whose style may not change.
struct ExclusionsCouleur {
    int couleur_titres = -1;
    int couleur_ss_totaux = -1;
    bool style_modifiable = false;
};

namespace BalisesStyle {

// Peels every pair of tags that encloses the whole remaining text and collects their
// styles; the result is the content. The colour tag's first 19 characters must match
// exactly, all other tags are compared without regard to case.
QString Lit(const QString& texte, StylesBalises& styles);

// The stored form of a cell: its multi-line content joined by "\n" (TEXT2) or ";" (TEXTE)
// and wrapped in the tags of its style.
QString Ecrit(const QString& texte, bool est_texte, bool est_text2, const StyleCellule& style,
              const ExclusionsCouleur& exclusions);

// The lines of a multi-line cell (CR LF between them) joined by "\n" for TEXT2 or ";" for
// TEXTE; the text unchanged when neither flag is set.
QString RemplaceRetoursLigne(const QString& texte, bool est_texte, bool est_text2);
// The same, appended to cible.
void AjouteSansRetoursLigne(QString& cible, QStringView texte, bool est_texte, bool est_text2);
// The other way: a stored TEXTE or TEXT2 value ("TEXTE" or "TEXT2", any case, as `type`)
// with its lines joined by CR LF, as the cell shows it; any other value unchanged.
QString RetablitRetoursLigne(const QString& texte, const QString& type);
// Whether such a value holds a mark RetablitRetoursLigne turns into a line break.
bool AMarquesDeLigne(QStringView texte, const QString& type);
// The mark of a type's line breaks, for a caller that looks at many values of one type.
enum class MarqueLigne { Aucune, PointVirgule, BarreN };
MarqueLigne MarqueDeLigne(const QString& type);
bool AMarquesDeLigne(QStringView texte, MarqueLigne marque);
QString RetablitRetoursLigne(const QString& texte, MarqueLigne marque);

// A colour number held as text by a descriptor: decimal, or "&H" and hexadecimal digits
// (an optional trailing "&"). 0 when the text reads as neither.
int CouleurDeTexte(const QString& texte);

} // namespace BalisesStyle
