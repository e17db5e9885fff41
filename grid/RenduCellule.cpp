/*
 * Turns a stored value into what a grid cell shows, and the text of a shown cell back into the
 * value to store. Both directions start from the type keyword of the column: GenreDe picks the way
 * to draw, GenreStockage the way to read back. Rend fills a RenduCellule and touches no widget,
 * and a field it leaves unset means that the cell keeps what it had. Reading back depends on how
 * the cells were filled: with turbo they may hold the stored form itself, otherwise the form Rend
 * gave them. The two directions mirror each other, so a change to how a kind is shown usually
 * needs its counterpart in the reading functions.
 */
#include "grid/RenduCellule.h"

#include "core/modele/ClassAttribut.h"
#include "grid/ClicTableur.h"
#include "core/services/DiversFichiers.h"
#include "core/services/DiversTextes.h"
#include "core/Nombres.h"

#include <QStringList>
#include <cmath>

namespace RenduTableur {

namespace {

// The start of the run of dots that pushes a pair's label out of sight.
const QString DebutPointilles = QStringLiteral(" ") + QString(22, QChar('.'));

// In a table without style, tags are not looked for: v comes out whole and styles stays untouched.
QString AppliqueBalises(const ContexteRendu& ctx, const QString& v, StylesBalises& styles) {
    return ctx.avec_style ? BalisesStyle::Lit(v, styles) : v;
}

// An INFOS or TABLE value: the code (through its tags in a styled table), dots, "|", label.
QString PaireAffichee(const ContexteRendu& ctx, const QString& v, StylesBalises& styles) {
    if (!ctx.avec_style) return Divers::PaireAvecPointilles(v);
    // Only the code goes through the tag reader; the label is joined again as it was. The dots are
    // added last, to a code already free of its tags. ValeurStockee follows the same split and
    // tags the code alone.
    const QString code = BalisesStyle::Lit(Divers::CodeDePaire(v), styles);
    return Divers::PaireAvecPointilles(Divers::FaitPaire(code, Divers::LibelleDePaire(v)));
}

// When the field is hidden or the records open in tabs, image stays unset, which leaves the cell's
// present picture in place rather than clearing it.
void ImageLien(const ContexteRendu& ctx, const ClassAttribut& attr, RenduCellule& r) {
    if (attr.Visible && !ctx.onglets) r.image = ImageCellule::Cle3(QStringLiteral("main"));
}

// White ink on a white ground hides the text under the icon, yet the text stays in the cell, where
// reading back finds it. A hidden field gets neither icon nor colours.
void IconeDocument(const ClassAttribut& attr, RenduCellule& r, const QString& cle) {
    if (!attr.Visible) return;
    r.image = ImageCellule::Cle3(cle);
    r.fond = CouleurBlanc;
    r.encre = CouleurBlanc;
}

} // namespace

QString CheminVignette(const ContexteRendu& ctx, const ClassAttribut& attr, const QString& instance) {
    // Only an instance number names a picture file.
    if (!ClicTableur::EstNoInstance(instance)) return QString();
    // With the folder "D:\Base" and the instance "0000123", the result is
    // "D:\Base\Photos\P0000123T.jpg".
    const QString dossier = attr.DossierPerePhotos.isEmpty() ? ctx.dossier_vignettes : attr.DossierPerePhotos;
    return dossier + "\\Photos\\P" + instance + "T.jpg";
}

// Comparisons are case-sensitive. Keywords that may carry more text, such as "TABLE:name", are
// matched by their start, the others whole. A keyword that matches nothing is drawn as plain text;
// "INFO_REF_STOCK:" is one, since it does not start with "INFOS".
Genre GenreDe(const ClassAttribut& attr) {
    const QString& t = attr.TypeAttr;
    if (t == QLatin1String("CHAINE") || t == QLatin1String("NUMERIQUE")) return Genre::Texte;
    if (t.startsWith(QLatin1String("INFOS")) || t.startsWith(QLatin1String("TABLE"))) return Genre::Paire;
    if (t == QLatin1String("COULEUR")) return Genre::Couleur;
    if (t.startsWith(QLatin1String("TABLO"))) return Genre::Tablo;
    if (t.startsWith(QLatin1String("CLICK_ATTR"))) return Genre::ClickAttr;
    if (t.startsWith(QLatin1String("LISTE"))) return Genre::Liste;
    if (t.startsWith(QLatin1String("PHOTO"))) return Genre::Photo;
    if (t.startsWith(QLatin1String("DOCUMENT"))) return Genre::Document;
    if (t.startsWith(QLatin1String("HTML"))) return Genre::Html;
    if (t.startsWith(QLatin1String("DESC_GRAPHIQUE"))) return Genre::Graphique;
    if (t == QLatin1String("CADI")) return Genre::Cadi;
    if (t == QLatin1String("TEXTE")) return Genre::TexteLignes;
    if (t == QLatin1String("TEXT2")) return Genre::Text2;
    return Genre::Texte;
}

RenduCellule Rend(const ContexteRendu& ctx, const ClassAttribut& attr, const QString& v) {
    return Rend(ctx, attr, GenreDe(attr), v);
}

RenduCellule Rend(const ContexteRendu& ctx, const ClassAttribut& attr, Genre genre, const QString& v) {
    RenduCellule r;
    switch (genre) {
    case Genre::Texte: r.texte = AppliqueBalises(ctx, v, r.styles); break;
    case Genre::Paire:
        r.texte = PaireAffichee(ctx, v, r.styles);
        ImageLien(ctx, attr, r);
        break;
    case Genre::Couleur: {
        r.texte = v;
        bool ok = false;
        const double n = Nombres::Lit(v, &ok);
        // The value is rounded to the nearest whole number, and one that cannot be read gives
        // colour 1. Ground and ink then get the same colour, so the number stays in the cell but
        // cannot be seen.
        const int couleur = ok ? static_cast<int>(std::lround(n)) : 1;
        r.fond = couleur;
        r.encre = couleur;
        break;
    }
    case Genre::Tablo:
        r.texte = v;
        // The older sub-table form: "¦" between rows and "ó" between values.
        if (v.left(19) == FormeAncienneTablo()) {
            // Reached only when the first 19 characters equal the old header, so these two
            // characters stay untouched in other sub-table values. Here the swap covers the whole
            // text, header included.
            r.texte.replace(QChar(0x00A6), QChar('|'));
            r.texte.replace(QChar(0x00F3), QChar(0x00A4));
        }
        break;
    case Genre::ClickAttr:
        r.texte = v;
        ImageLien(ctx, attr, r);
        break;
    // The text stays empty: a list cell shows at most its link picture. This is why reading it
    // back gives nothing unless the rows were poured in as stored.
    case Genre::Liste: ImageLien(ctx, attr, r); break;
    case Genre::Photo:
        r.texte = v;
        if (attr.Visible) {
            // A value that is not an instance number gives a picture of source Fichier with an
            // empty path, and the colours still hide the value.
            r.image = ImageCellule{ImageCellule::Source::Fichier, CheminVignette(ctx, attr, v)};
            r.fond = CouleurBlanc;
            r.encre = CouleurBlanc;
        }
        break;
    case Genre::Document:
        r.texte = v;
        IconeDocument(attr, r, QStringLiteral("lettre"));
        break;
    case Genre::Html:
        r.texte = v;
        IconeDocument(attr, r, QStringLiteral("html"));
        break;
    case Genre::Graphique:
        r.texte = v;
        IconeDocument(attr, r, QStringLiteral("graphique"));
        break;
    case Genre::Cadi: {
        // Tags are dropped here, not read, so that a tagged "1" still counts as ticked; styles
        // stays empty.
        const QString nu = ctx.avec_style ? Divers::RetireBalisesStyle(v) : v;
        r.fond = CouleurBlanc;
        if (nu == QLatin1String("1")) {
            r.texte = nu;
            r.encre = CouleurVertCadi;
            r.image = ImageCellule::Cle2(ImagesCadi::Choisi);
        } else if (nu == QLatin1String("-")) {
            r.texte = nu;
            r.encre = CouleurBlanc;
            // An empty picture is set on purpose: it replaces an earlier tick picture, whereas an
            // unset one would leave it showing.
            r.image = ImageCellule{};
        } else {
            // Whatever is neither "1" nor "-", an empty value included, becomes an unticked "0".
            r.texte = QStringLiteral("0");
            r.encre = CouleurBlanc;
            r.image = ImageCellule::Cle2(ImagesCadi::NonChoisi);
        }
        break;
    }
    case Genre::TexteLignes:
        // Line marks become line breaks first, so the tag reader works on the text as it will be
        // laid out.
        r.texte = AppliqueBalises(ctx, BalisesStyle::RetablitRetoursLigne(v, BalisesStyle::MarqueLigne::PointVirgule), r.styles);
        break;
    case Genre::Text2:
        r.texte = AppliqueBalises(ctx, BalisesStyle::RetablitRetoursLigne(v, BalisesStyle::MarqueLigne::BarreN), r.styles);
        break;
    }
    return r;
}

const QString& FormeAncienneTablo() {
    // This text is 19 characters long, the length Rend cuts from a value before comparing; the two
    // must change together.
    static const QString debut = QStringLiteral("EnTeTe:ClE_InTeRnE\u00F3");
    return debut;
}

bool RenduTexteTelQuel(const ContexteRendu& ctx, const ClassAttribut& attr) {
    const Genre g = GenreDe(attr);
    // Style rules this out because tags would have to be read. Lists are left out too, since their
    // text is not shown.
    return !ctx.avec_style && (g == Genre::Texte || g == Genre::Tablo);
}

// Case is ignored here. Kinds drawn with a picture or a colour fall under TelQuel, because their
// cell keeps the value as its text.
GenreStocke GenreStockage(const ClassAttribut& attr) {
    const QString& t = attr.TypeAttr;
    if (t.compare(QLatin1String("TEXTE"), Qt::CaseInsensitive) == 0) return GenreStocke::Texte;
    if (t.compare(QLatin1String("TEXT2"), Qt::CaseInsensitive) == 0) return GenreStocke::Text2;
    if (t.startsWith(QLatin1String("INFOS"), Qt::CaseInsensitive) || t.startsWith(QLatin1String("TABLE"), Qt::CaseInsensitive))
        return GenreStocke::Paire;
    if (t.startsWith(QLatin1String("LISTE"), Qt::CaseInsensitive)) return GenreStocke::Liste;
    return GenreStocke::TelQuel;
}

QString ValeurStockeeSansStyle(const ContexteLecture& ctx, GenreStocke genre, const QString& s) {
    // A value stored as it shows is the cell's own text, shared.
    if (genre == GenreStocke::TelQuel || (ctx.turbo && genre == GenreStocke::Liste)) return s;
    QString valeur;
    AjouteValeurStockeeSansStyle(valeur, ctx, genre, s);
    return valeur;
}

// The value is added after what cible already holds, so several can be gathered in one string. The
// view s must not point into cible, whose buffer may move as it grows. A case that breaks out of
// the switch appends s unchanged; one that returns has finished its work.
void AjouteValeurStockeeSansStyle(QString& cible, const ContexteLecture& ctx, GenreStocke genre, QStringView s) {
    switch (genre) {
    case GenreStocke::Texte:
    case GenreStocke::Text2:
        BalisesStyle::AjouteSansRetoursLigne(cible, s, genre == GenreStocke::Texte, genre == GenreStocke::Text2);
        return;
    // With turbo, "12|Paris" has no run of dots and is kept as it is. A cell that shows the dots
    // gives back its code and label around a single "|".
    case GenreStocke::Paire: {
        // Poured in as stored: a cell without the dots still holds its stored value.
        if (ctx.turbo && !s.contains(DebutPointilles)) break;
        QStringView code, libelle;
        Divers::SeparePaireAvecPointilles(s, code, libelle);
        cible.append(code);
        cible.append(u'|');
        cible.append(libelle);
        return;
    }
    case GenreStocke::Liste:
        if (!ctx.turbo) return;
        break;
    case GenreStocke::TelQuel:
        break;
    }
    cible.append(s);
}

QString ValeurStockee(const ContexteLecture& ctx, const ClassAttribut& attr, const QString& s,
                      const StyleCellule& style) {
    const GenreStocke genre = GenreStockage(attr);
    if (!ctx.avec_style) return ValeurStockeeSansStyle(ctx, genre, s);
    const auto avec_balises = [&](const QString& texte, bool est_texte, bool est_text2) {
        return BalisesStyle::Ecrit(texte, est_texte, est_text2, style, ctx.exclusions);
    };
    switch (genre) {
    case GenreStocke::Texte:
    case GenreStocke::Text2:
        return avec_balises(s, genre == GenreStocke::Texte, genre == GenreStocke::Text2);
    case GenreStocke::Paire: {
        // A pair still in its stored form is returned before the cell's style is applied, so
        // whatever tags it holds are kept as they are.
        if (ctx.turbo && !s.contains(DebutPointilles)) return s;
        QString code, libelle;
        Divers::SeparePaireAvecPointilles(s, code, libelle);
        return avec_balises(code, false, false) + "|" + libelle;
    }
    case GenreStocke::Liste:
    case GenreStocke::TelQuel:
        break;
    }
    // Same rule as without style: the list's text counts only when the rows were poured in as
    // stored.
    if (genre == GenreStocke::Liste) return ctx.turbo ? s : QString();
    const QString& t = attr.TypeAttr;
    if (t.startsWith(QLatin1String("TABLO"), Qt::CaseInsensitive) || t.startsWith(QLatin1String("CLICK_ATTR"), Qt::CaseInsensitive))
        return s;
    // Colours, pictures, documents, pages and keys are stored without tags. The rest, such as
    // CHAINE, NUMERIQUE and CADI, take the cell's style; Rend removes those tags again from a CADI
    // value.
    if (t != QLatin1String("COULEUR") && !t.startsWith(QLatin1String("PHOTO")) && !t.startsWith(QLatin1String("DOCUMENT")) &&
        !t.startsWith(QLatin1String("HTML")) && !t.startsWith(QLatin1String("CLE")))
        return avec_balises(s, false, false);
    return s;
}

// Works from the type and turbo alone, with no style to write. The type is put in upper case once,
// so the comparisons ignore case.
QString ValeurNue(const ClassAttribut& attr, const QString& s, bool turbo) {
    const QString t = attr.TypeAttr.toUpper();
    if (t == QLatin1String("TEXTE")) return BalisesStyle::RemplaceRetoursLigne(s, true, false);
    if (t == QLatin1String("TEXT2")) return BalisesStyle::RemplaceRetoursLigne(s, false, true);
    if (t.startsWith(QLatin1String("TABLE")) || t.startsWith(QLatin1String("INFOS"))) {
        if (turbo && !s.contains(DebutPointilles)) return s;
        QString code, libelle;
        Divers::SeparePaireAvecPointilles(s, code, libelle);
        return code + "|" + libelle;
    }
    if (t.startsWith(QLatin1String("LISTE"))) return turbo ? s : QString();
    return s;
}

// The match is exact, case included. An ordinary row gives "", so the result can be put before the
// first value without a test.
QString PrefixeMarque(const QString& texte_colonne0) {
    if (texte_colonne0 == QLatin1String("TiTrE")) return QStringLiteral("TiTrE:");
    if (texte_colonne0 == QLatin1String("SePaRaTeUr")) return QStringLiteral("SePaRaTeUr:");
    if (texte_colonne0 == QLatin1String("SsToTaUx")) return QStringLiteral("SsToTaUx:");
    return QString();
}

int AlignementColonne(const QString& type_attr) {
    const QString t = type_attr.toUpper();
    if (t == QLatin1String("NUMERIQUE") || t.startsWith(QLatin1String("INFO_REF_STOCK:"))) return Alignement::DroiteCentre;
    if (t == QLatin1String("CADI")) return Alignement::GaucheHaut;
    return Alignement::GaucheCentre;
}

} // namespace RenduTableur
