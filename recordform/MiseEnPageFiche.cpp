/*
 * Works out where each part of a record form goes, in twips, by moving a cursor along lines and
 * down the form. CalculeLibelleMax and Titre come first; then each field goes through
 * DebutAttribut, Widget, Unite, FinWidget, its calls to Bouton and FinAttribut, in that order,
 * because each step reads the public layout state left by the one before. The form's size is read
 * from the extents at the end. Separate functions choose a button's look and size the large zones.
 */
#include "recordform/MiseEnPageFiche.h"

#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassBouton.h"

#include <algorithm>

namespace CapacitesFiche {

// index is the slot about to be used, which equals the number already placed. With a capacity of
// 10, indexes 0 to 9 pass and 10 throws.
void Verifie(int index, int capacite, const QString& mot) {
    if (index <= capacite - 1) return;
    throw FicheRefusee(Message(mot, capacite));
}

} // namespace CapacitesFiche

GenreBouton GenreDeBouton(const QString& lib, const QString& theme, int largeur_texte) {
    // Only these four themes count as recent. "2011" has its own help picture but shares the other
    // icons with the older themes.
    const bool recent = theme == QLatin1String("2012") || theme == QLatin1String("2013") ||
                        theme == QLatin1String("2014") || theme == QLatin1String("2016");
    GenreBouton g;
    const QString haut = lib.toUpper();
    if (lib == QLatin1String("?")) {
        g.image = theme == QLatin1String("2011") ? QStringLiteral("aide2011")
                  : recent                       ? QStringLiteral("aide2012")
                                                 : QStringLiteral("aide");
    } else if (lib.toLower() == QLatin1String("travail")) {
        g.image = QStringLiteral("travail");
    } else if (haut == QLatin1String("NEW_EMAIL")) {
        g.image = recent ? QStringLiteral("new_email2012") : QStringLiteral("new_email");
    } else if (haut == QLatin1String("ARCHIVE")) {
        g.image = QStringLiteral("archive");
        g.aide = QStringLiteral("Archives");
    } else if (haut == QLatin1String("INTERNET") || haut == QLatin1String("TEL") || haut == QLatin1String("CARTE")) {
        g.image = lib.toLower();
    } else if (lib.startsWith(QLatin1String("ICONE:"))) {
        // The picture's own size replaces the width once it is found.
        g.fichier_icone = lib.mid(6);
    } else {
        // Only a text button is sized by its text, with 200 twips of margin: a text of 600 gives
        // 800. The picture kinds keep the default width of 350.
        g.caption = lib;
        g.largeur = largeur_texte + 200;
    }
    return g;
}

MiseEnPageFiche::MiseEnPageFiche(Mesure mesure, int distance_v) : m_mesure(std::move(mesure)), m_distance(distance_v) {}

// Fields marked A_LA_SUITE are left out because they don't start a line. Bouton uses the result as
// the column for its buttons, so this must run before the first button is placed.
void MiseEnPageFiche::CalculeLibelleMax(const QList<const ClassAttribut*>& attributs) {
    LibelleMax = 0;
    for (const ClassAttribut* a : attributs) {
        if (a->OptionIHM.toUpper() == QLatin1String("A_LA_SUITE") || !a->Visible || !a->GestionIHM) continue;
        LibelleMax = std::max(LibelleMax, m_mesure(a->Libelle, false));
    }
}

void MiseEnPageFiche::Titre(int haut_forme, int hauteur_forme) { HautCourant = haut_forme + hauteur_forme + 300; }

// Closes the previous line if the field starts a new one, then places what stands above the
// caption, then the caption. The option decides how the line is closed; fixed positions are
// applied after that and override the flow.
MiseEnPageFiche::Debut MiseEnPageFiche::DebutAttribut(const ClassAttribut& a) {
    Debut d;
    if (NoLibelle > CapacitesFiche::Libelles - 1)
        throw FicheRefusee(CapacitesFiche::MessageLibelles());
    m_largeur_libelle = m_mesure(a.Libelle, false);

    const QString option = a.OptionIHM.toUpper();
    // Nothing moves here: the field goes on at the cursor FinWidget left, and the line keeps the
    // height it has reached.
    if (option == QLatin1String("A_LA_SUITE")) {
    } else if (option == QLatin1String("SEPARATEUR_AVANT")) {
        // A hidden field draws no rule and starts no line.
        if (a.Visible) {
            Curseur = 0;
            // The first field has no line above it to close. With the top at 1000, a line of 300
            // and a distance of 60, the rule stands at 1360 and the caption at 1420.
            if (NoLibelle > 0) HautCourant += HauteurLigne + m_distance;
            CapacitesFiche::Verifie(NbMessages, CapacitesFiche::Messages, QStringLiteral("MESSAGE"));
            PlaceTwips m;
            // For a fixed field the rule sits 60 above it but never above the form: PositionY 500
            // gives 440, and 40 gives 0.
            m.Top = a.FixerPositionY ? (a.PositionY <= 60 ? 0 : a.PositionY - 60) : HautCourant;
            m.Height = 2;
            d.message = m;
            ++NbMessages;
            HautCourant += m_distance;
            HauteurLigne = 0;
            HauteurWidget = 0;
        }
    } else if (option == QLatin1String("TITRE_AVANT")) {
        // Unlike the separator, the title band is placed whether or not the field is visible. From
        // a top of 1000, a line of 300 and a distance of 60, the band stands at 1360 and the next
        // top is 1720.
        Curseur = 0;
        if (HauteurLigne > 0) HautCourant += HauteurLigne + m_distance;
        CapacitesFiche::Verifie(NbMessages, CapacitesFiche::Messages, QStringLiteral("MESSAGE"));
        PlaceTwips m;
        m.Top = HautCourant;
        m.Height = HauteurTitre;
        d.message = m;
        d.message_titre = true;
        HautCourant += HauteurTitre + m_distance;
        ++NbMessages;
        HauteurLigne = 0;
        HauteurWidget = 0;
    } else {
        // A hidden field still closes the line before it but adds no distance, and its own line
        // has no height. A run of hidden fields therefore leaves no gap.
        Curseur = 0;
        if (NoLibelle > 0) HautCourant += HauteurLigne;
        if (a.Visible) HautCourant += m_distance;
        HauteurLigne = 0;
        HauteurWidget = 0;
    }

    if (a.Visible) {
        // The fixed top becomes the current one, so the fields that follow flow on from there.
        if (a.FixerPositionY) HautCourant = a.PositionY;
        if (a.FixerPositionX) GaucheValeur = a.PositionX;
    }

    if (a.Etiquette && a.Visible) {
        Curseur = 0;
        // The line height is above zero here only for a field that continues a line; the other
        // options have just reset it.
        if (HauteurLigne > 0) HautCourant += HauteurLigne + m_distance;
        CapacitesFiche::Verifie(NbEtiquettes, CapacitesFiche::Etiquettes, QStringLiteral("ETIQUETTE"));
        d.etiquette = PlaceTwips{a.XEtiquette, HautCourant, LargeurEtiquette, HauteurEtiquette};
        HautCourant += HauteurEtiquette + m_distance;
        DroiteMax = std::max(DroiteMax, a.XEtiquette + LargeurEtiquette);
        ++NbEtiquettes;
        HauteurLigne = 0;
    }

    // The caption and the value are 100 apart. A caption of 600 at cursor 0 puts the value at 700;
    // with PositionX 2000 the value stays there and the caption goes back to 1300.
    d.libelle = PlaceTwips{Curseur, HautCourant, m_largeur_libelle, 255};
    d.libelle_visible = !a.Libelle.isEmpty() && a.Visible;
    if (a.Visible) {
        if (a.FixerPositionX) d.libelle.Left = GaucheValeur - d.libelle.Width - 100;
        else GaucheValeur = d.libelle.Left + d.libelle.Width + 100;
    } else {
        // The zero width tells FinWidget not to keep a caption's height for a hidden field.
        d.libelle.Width = 0;
    }
    return d;
}

// Widget must have been called, since the unit stands 50 to the right of it. The unit is then
// counted in LargeurWidget, so the cursor and right extent include it: a widget of 1000 and a text
// of 200 give 1350.
std::optional<PlaceTwips> MiseEnPageFiche::Unite(const ClassAttribut& a, const QString& texte, int haut_libelle) {
    if (a.unite.isEmpty() || !a.Visible || NbUnites >= CapacitesFiche::Unites) return std::nullopt;
    PlaceTwips u{GaucheValeur + LargeurWidget + 50, haut_libelle, m_mesure(texte, a.PolicePetite) + 100, HauteurUnite};
    LargeurWidget = u.Width + LargeurWidget + 50;
    ++NbUnites;
    return u;
}

void MiseEnPageFiche::FinWidget(const PlaceTwips& libelle) {
    HauteurLigne = std::max(HauteurLigne, HauteurWidget);
    // A caption shown without a value widget (a kind the form does not show) still needs
    // its line, or the next one is drawn over it.
    if (libelle.Width > 0) HauteurLigne = std::max(HauteurLigne, libelle.Height);
    DroiteMax = std::max(DroiteMax, GaucheValeur + LargeurWidget);
    // Leaves 100 after the widget: caption 600 at 0 and widget 1000 put the cursor at 1800.
    Curseur = libelle.Left + libelle.Width + 100 + LargeurWidget + 100;
}

std::optional<PlaceTwips> MiseEnPageFiche::Bouton(const ClassBouton& b, int largeur, int hauteur) {
    if (NbBoutons >= CapacitesFiche::Boutons) return std::nullopt;
    if (b.Position.toUpper() == QLatin1String("A_LA_SUITE")) {
        // Takes back the gap left by FinWidget or by the previous button, so the button touches
        // its neighbour.
        Curseur -= 100;
        // The line is as high as the buttons it holds.
        HauteurLigne = std::max(HauteurLigne, hauteur);
    } else {
        // Starts a line in the column right of the widest caption. With LibelleMax 1200 and a
        // width of 350, the button stands at 1300, the right extent is 1650 and the cursor 1750; a
        // button continuing the line starts at 1650.
        Curseur = LibelleMax + 100;
        HautCourant += HauteurLigne + m_distance;
        HauteurLigne = HauteurBouton;
    }
    PlaceTwips p{Curseur, HautCourant, largeur, hauteur};
    Curseur = largeur + Curseur + 100;
    DroiteMax = std::max(DroiteMax, Curseur - 100);
    ++NbBoutons;
    return p;
}

// Call it after the field's buttons, which can still move the top or raise the line. The maximum
// is needed because a fixed position can bring the top back up. Hidden fields count as captions
// too.
void MiseEnPageFiche::FinAttribut() {
    BasMax = std::max(BasMax, HautCourant + HauteurLigne);
    ++NoLibelle;
}

namespace TaillesFiche {

namespace {

// The defaults fill the space left; a part replaces its own only when it reads as a number. With a
// maximum width of 10000 and left at 2000, the default is 7700.
void Calcule(const QStringList& parties, int left, int top, long largeur_max, long hauteur_max, long& largeur,
             long& hauteur) {
    largeur = largeur_max - left - 300;
    hauteur = hauteur_max - top - 300;
    bool ok = false;
    if (parties.size() > 1) {
        const long l = parties[1].toLong(&ok);
        if (ok) largeur = l;
    }
    if (parties.size() > 2) {
        const long h = parties[2].toLong(&ok);
        if (ok) hauteur = h;
    }
}

} // namespace

Taille ZoneCarto(const QString& type, int left, int top, long largeur_max, long hauteur_max) {
    long largeur = 0, hauteur = 0;
    Calcule(type.split(':'), left, top, largeur_max, hauteur_max, largeur, hauteur);
    Taille t;
    // The width is tested first, so a zone too close to the right edge gets no height either: left
    // 9800 of 10000 gives -100. Zero is applied.
    if (largeur < 0) return t;
    t.largeur = int(largeur);
    if (hauteur >= 0) t.hauteur = int(hauteur);
    return t;
}

Taille ZoneWeb(const QString& type, int left, int top, long largeur_max, long hauteur_max) {
    long largeur = 0, hauteur = 0;
    Calcule(type.split('|'), left, top, largeur_max, hauteur_max, largeur, hauteur);
    Taille t;
    // Each dimension is judged alone here: parts 3000 and 1500 set the width and leave the
    // widget's own height.
    if (largeur > 2000) t.largeur = int(largeur);
    if (hauteur > 2000) t.hauteur = int(hauteur);
    return t;
}

// The extra 1000 is the same in both cases: 10 rows give 4000, or 10000 with pictures 900 high.
int HauteurTableur(int longueur, bool photo_presente, int hauteur_photo) {
    return photo_presente ? longueur * hauteur_photo + 1000 : longueur * 300 + 1000;
}

} // namespace TaillesFiche
