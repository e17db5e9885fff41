// Field keywords "LOOK_INTERNET" ... "LIEN_INTERNET": how the generated web site shows the
// current field, whether it goes into the pages, scripts and MySQL copy, how it serves as a
// merge keyword with its aliases, and the link its value carries.
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassDescAttrInternet.h"
#include "core/Nombres.h"
#include "engine/ChargementBD2.h"

#include <cmath>
#include <limits>

namespace ChargementBD2 {

namespace {

using Drapeau = bool ClassDescAttrInternet::*;
using Texte = QString ClassDescAttrInternet::*;

// Ties a keyword to a yes/no member of the field's Internet description, read with Oui.
struct MotCleOui {
    const char* motcle;
    Drapeau membre;
};
const MotCleOui Ouis[] = {
    {"GENE_MOT_CLE_FRANCS", &ClassDescAttrInternet::GeneMotCleFrancs},
    {"DANS_SCRIPT", &ClassDescAttrInternet::DansBDscript},
    {"DANS_BD_MYSQL", &ClassDescAttrInternet::DansBDMySql},
    {"SEARCH_SCRIPT", &ClassDescAttrInternet::SearchBDscript},
};

struct MotCleTexte {
    const char* motcle;
    Texte membre;
};
const MotCleTexte Textes[] = {
    {"STYLE_INTERNET", &ClassDescAttrInternet::Style},
    {"REPRESENTATION_INTERNET", &ClassDescAttrInternet::Representation},
};

// A size of the link's window: a 16-bit whole number, halves to even.
short Entier16(const QString& texte) {
    bool ok = false;
    // Rounding comes before the range test: "2.5" gives 2 and "3.5" gives 4, while "32767.4" is
    // accepted as 32767 and "32767.5" becomes 32768 and is refused.
    const double v = std::nearbyint(Nombres::Lit(texte, &ok));
    if (!ok) throw ErreurChargement("nombre attendu: " + texte.toStdString());
    // Tested on the double, because converting an out-of-range value to short is undefined.
    if (v < std::numeric_limits<short>::min() || v > std::numeric_limits<short>::max())
        throw ErreurChargement("nombre hors limites: " + texte.toStdString());
    return static_cast<short>(v);
}

// colour, size, bold, italic, font [, background [, alignment [, title alignment [, vertical]]]]
void ChargeLook(ClassDescAttrInternet& d, const LigneParametre& ligne) {
    // Fields 1 to 5 are read without a test: the caller has already refused lines with fewer than
    // six fields, keyword included.
    d.Couleur = ligne.Champ(1);
    d.Taille = ligne.Champ(2);
    d.Gras = ligne.Oui(3);
    d.Italique = ligne.Oui(4);
    d.Police = ligne.Champ(5);
    // From here on, a field that is not given leaves the earlier setting alone. A line that stops
    // at field 7 changes the background and the alignment but neither the title alignment nor the
    // vertical one.
    if (ligne.A(6)) d.CouleurBack = ligne.Champ(6);
    if (ligne.A(7)) d.Alignement = ligne.Champ(7);
    if (ligne.A(8)) d.AlignementTitre = ligne.Champ(8);
    if (ligne.A(9)) d.AlignementVertical = ligne.Champ(9);
}

// link [, picture [, new window [, size WxH [, menus [, tooltip [, selected picture
// [, reference field]]]]]]]; the reference field of an earlier link stays when not given.
void ChargeLien(const EtatChargement& etat, const LigneParametre& ligne) {
    // The work is split into three steps so that a size that cannot be read does not share a step
    // with the link before it or the tooltip and pictures after it.
    etat.Etape([&] {
        ClassDescAttrInternet& d = *etat.Attribut().DescInternet;
        d.Callback = ligne.Champ(1);
        // Clears what an earlier link line left, so that optional fields missing from this one
        // fall back to fixed defaults: same window, menus shown, 350 by 300.
        d.CallbackIcone.clear();
        d.CallbackIconeSelect.clear();
        d.NouvelleFenetre = false;
        d.FenetreAvecMenus = true;
        d.LargFenetreFille = 350;
        d.HautFenetreFille = 300;
        d.AideSurLien.clear();
        if (ligne.A(2)) d.CallbackIcone = ligne.Champ(2);
        if (ligne.A(3)) d.NouvelleFenetre = ligne.Oui(3);
    });
    if (ligne.A(4)) {
        etat.Etape([&] {
            ClassDescAttrInternet& d = *etat.Attribut().DescInternet;
            const QString& taille = ligne.Champ(4);
            // Only a lower-case "x" separates width from height.
            const QStringList dims = taille.isEmpty() ? QStringList() : taille.split('x');
            // "640x480" gives two parts and is used; "640X480" or "640" gives one, and the default
            // size stays without an error.
            if (dims.size() != 2) return;
            d.LargFenetreFille = Entier16(dims.at(0));
            d.HautFenetreFille = Entier16(dims.at(1));
        });
    }
    etat.Etape([&] {
        ClassDescAttrInternet& d = *etat.Attribut().DescInternet;
        if (ligne.A(5)) d.FenetreAvecMenus = ligne.Oui(5);
        if (ligne.A(6)) d.AideSurLien = ligne.Champ(6);
        if (ligne.A(7)) d.CallbackIconeSelect = ligne.Champ(7);
        if (ligne.A(8)) d.CallbackAttrRef = ligne.Champ(8);
    });
}

} // namespace

// True means the keyword was recognised, whatever its steps then did with the values; false means
// it is unknown here or its line is too short.
bool ChargeMotsClesAttributInternet(EtatChargement& etat, const LigneParametre& ligne) {
    if (ligne.NbChamps() < 2) return false;
    const QString& motcle = ligne.MotCle();
    // A function and not a reference, so that the current field is looked up inside each step and
    // a failure to find it belongs to that step. The field must already have its DescInternet,
    // which is dereferenced untested.
    const auto desc = [&]() -> ClassDescAttrInternet& { return *etat.Attribut().DescInternet; };

    if (motcle == QLatin1String("LOOK_INTERNET")) {
        // A shorter line is answered like an unknown keyword, before any part of the look is
        // changed.
        if (ligne.NbChamps() < 6) return false;
        etat.Etape([&] { ChargeLook(desc(), ligne); });
        return true;
    }
    for (const MotCleTexte& m : Textes) {
        if (motcle != QLatin1String(m.motcle)) continue;
        etat.Etape([&] { desc().*m.membre = ligne.Champ(1); });
        return true;
    }
    if (motcle == QLatin1String("SUR_INTERNET")) {
        etat.Etape([&] {
            ClassDescAttrInternet& d = desc();
            d.SurInternet = etat.Interrupteur(ligne.Champ(1));
            // Left as it was when the line has no second value.
            if (ligne.A(2)) d.RienSiIdemPrecedent = ligne.Oui(2);
        });
        return true;
    }
    if (motcle == QLatin1String("DETAIL_TABLO")) {
        etat.Etape([&] { desc().DetailTablo = etat.Interrupteur(ligne.Champ(1)); });
        return true;
    }
    if (motcle == QLatin1String("IS_MOT_CLE")) {
        etat.Etape([&] {
            ClassDescAttrInternet& d = desc();
            // The label and formats below change only when given, so a line that just switches the
            // keyword off keeps them.
            d.IsMotCle = ligne.Oui(1);
            if (ligne.A(2)) d.LibMotCle = ligne.Champ(2);
            if (ligne.A(3)) d.FormatsMotCle = ligne.Champ(3);
        });
        return true;
    }
    if (motcle == QLatin1String("MOT_CLE_ALIAS")) {
        // Adds to the aliases, so a field can have several lines of this keyword; the second and
        // third values may be left out.
        etat.Etape([&] { desc().AddMotCleAlias(ligne.Champ(1), ligne.ChampOptionnel(2), ligne.ChampOptionnel(3)); });
        return true;
    }
    for (const MotCleOui& m : Ouis) {
        if (motcle != QLatin1String(m.motcle)) continue;
        etat.Etape([&] { desc().*m.membre = ligne.Oui(1); });
        return true;
    }
    if (motcle == QLatin1String("LIEN_INTERNET")) {
        // Not wrapped in a step, since ChargeLien makes its own.
        ChargeLien(etat, ligne);
        return true;
    }
    return false;
}

} // namespace ChargementBD2
