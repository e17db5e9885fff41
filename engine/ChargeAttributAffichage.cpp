// Field keywords "LIB_ATTR" ... "ETIQUETTE": caption, length, click target and type (each
// possibly only for the holders of a right), the field's rank in its table, and how the
// record form shows it.
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/modele/DiversAttribut.h"
#include "engine/ChargementBD2.h"

namespace ChargementBD2 {

namespace {

// An override with an optional right in field 2: no right, or an empty one, is everyone's.
bool PourUtilisateur(const EtatChargement& etat, const LigneParametre& ligne) {
    return !ligne.A(2) || ligne.Champ(2).isEmpty() || etat.Possede(ligne.Champ(2), QStringLiteral("E"));
}

bool EstOui(const QString& valeur) { return valeur.toUpper() == QLatin1String("OUI"); }

// Moves the current field before the named field of the current table, as a copy that
// becomes the current field; then every field's index is its position again. Everything
// is checked before anything moves, so a skipped failure leaves the table whole.
void DeplaceAttribut(EtatChargement& etat, const QString& avant) {
    ClassAttribut& courant = etat.Attribut();
    ClassTable& table = etat.Table();
    auto& liste = table.ListeAttribut;
    if (!liste.Contains(courant.Nom)) throw ErreurChargement("champ absent: " + courant.Nom.toStdString());
    if (!liste.Contains(avant) || liste.IndexOf(avant) == liste.IndexOf(courant.Nom))
        throw ErreurChargement("champ absent: " + avant.toStdString());

    auto copie = Divers::CopieAttribut(courant);
    liste.Remove(copie->Nom);
    liste.Add(copie, copie->Nom, liste.IndexOf(avant));
    etat.AttributCourant = copie;
    short indice = 0;
    for (const auto& attribut : liste) attribut->indice = ++indice;
}

using Drapeau = bool ClassAttribut::*;
struct MotCleOui {
    const char* motcle;
    Drapeau membre;
};
const MotCleOui Ouis[] = {
    {"GESTION_IHM", &ClassAttribut::GestionIHM},
    {"ATTR_CHANGE", &ClassAttribut::CalculFormulesSiChange},
    {"DANS_EXPORT_GENE", &ClassAttribut::DansExportGene},
    {"AFF_VAL_FRANC", &ClassAttribut::AffValFranc},
};

} // namespace

bool ChargeMotsClesAttributAffichage(EtatChargement& etat, const LigneParametre& ligne) {
    if (ligne.NbChamps() < 2) return false;
    const QString& motcle = ligne.MotCle();

    if (motcle == QLatin1String("LIB_ATTR")) {
        etat.Etape([&] {
            ClassAttribut& a = etat.Attribut();
            if (PourUtilisateur(etat, ligne)) a.Libelle = ligne.Champ(1);
        });
        return true;
    }
    if (motcle == QLatin1String("LG_ATTR")) {
        etat.Etape([&] {
            ClassAttribut& a = etat.Attribut();
            if (!PourUtilisateur(etat, ligne)) return;
            try {
                a.MajLg(ligne.Entier16(1));
            } catch (const std::overflow_error& e) {
                throw ErreurChargement(e.what());
            }
        });
        return true;
    }
    if (motcle == QLatin1String("CLICK_ATTR")) {
        etat.Etape([&] {
            ClassAttribut& a = etat.Attribut();
            if (PourUtilisateur(etat, ligne)) a.ClickAttr = ligne.Champ(1);
        });
        return true;
    }
    if (motcle == QLatin1String("TYPE_ATTR")) {
        etat.Etape([&] {
            ClassAttribut& a = etat.Attribut();
            if (PourUtilisateur(etat, ligne)) a.TypeAttr = ligne.Champ(1);
        });
        // Recomputed from the current field alone, whether or not its type changed.
        etat.Etape([&] {
            ClassTable& table = etat.Table();
            table.AttrSaisieRefStock_present = false;
            if (etat.Attribut().TypeAttr.left(17).toUpper() == QLatin1String("SAISIE_REF_STOCK:"))
                table.AttrSaisieRefStock_present = true;
        });
        return true;
    }
    if (motcle == QLatin1String("RANG_ATTR")) {
        etat.Etape([&] { DeplaceAttribut(etat, ligne.Champ(1)); });
        return true;
    }
    for (const MotCleOui& o : Ouis) {
        if (motcle == QLatin1String(o.motcle)) {
            etat.Etape([&] { etat.Attribut().*o.membre = EstOui(ligne.Champ(1)); });
            return true;
        }
    }
    if (motcle == QLatin1String("FIXER_POSITION_X")) {
        etat.Etape([&] { etat.Attribut().FixerPositionX = true; });
        etat.Etape([&] { etat.Attribut().PositionX = ligne.Entier32(1); });
        return true;
    }
    if (motcle == QLatin1String("FIXER_POSITION_Y")) {
        etat.Etape([&] { etat.Attribut().FixerPositionY = true; });
        etat.Etape([&] { etat.Attribut().PositionY = ligne.Entier32(1); });
        return true;
    }
    if (motcle == QLatin1String("UNITE")) {
        etat.Etape([&] { etat.Attribut().unite = ligne.Champ(1); });
        return true;
    }
    if (motcle == QLatin1String("ATTR_COULEUR")) {
        etat.Etape([&] {
            ClassAttribut& a = etat.Attribut();
            a.Couleur = ligne.Champ(1);
            a.CouleurImposee = true;
        });
        return true;
    }
    if (motcle == QLatin1String("ATTR_IHM")) {
        // Every line sets all three: a shorter one resets the colour and the title.
        etat.Etape([&] {
            ClassAttribut& a = etat.Attribut();
            a.OptionIHM = ligne.Champ(1);
            a.CouleurIhm = ligne.ChampOptionnel(2, QStringLiteral("1"));
            a.ValeurMessIhm = ligne.ChampOptionnel(3);
        });
        return true;
    }
    if (motcle == QLatin1String("ETIQUETTE")) {
        if (ligne.NbChamps() < 4) return false;
        etat.Etape([&] {
            ClassAttribut& a = etat.Attribut();
            a.Etiquette = true;
            a.TexteEtiquette = ligne.Champ(1);
            a.ForeEtiquette = ligne.Champ(2);
            a.BackEtiquette = ligne.Champ(3);
        });
        etat.Etape([&] { etat.Attribut().XEtiquette = ligne.A(4) ? ligne.Entier32(4) : 200; });
        return true;
    }
    return false;
}

} // namespace ChargementBD2
