// Field keywords "SURCHARGE_ATTR" ... "VISIBLE": reopening a field of the current table,
// its column layout and look, its default value, input limits, help and tab, and who may
// fill it in, change it and see it. Rights are resolved here, once, for the logged-in user.
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/services/Look.h"
#include "engine/ChargementBD2.h"

#include <limits>

namespace ChargementBD2 {

namespace {

// "OUI", "NON", or the name of a right tested in that mode.
bool Regle(const EtatChargement& etat, const QString& valeur, const QString& mode) {
    if (valeur == QLatin1String("OUI")) return true;
    if (valeur == QLatin1String("NON")) return false;
    return etat.Possede(valeur, mode);
}

// A creation or change rule of "MODIFIABLE": each prefixed form sets only its own text.
void RegleModification(const EtatChargement& etat, const QString& regle, bool& permis, QString& appli_demande,
                       QString& attr_is_initialise) {
    if (regle == QLatin1String("OUI")) {
        permis = true;
    } else if (regle == QLatin1String("NON")) {
        permis = false;
    } else if (regle.left(8) == QLatin1String("DEMANDE:")) {
        permis = true;
        appli_demande = regle.mid(8);
    } else if (regle.left(19) == QLatin1String("ATTR_IS_INITIALISE:")) {
        permis = true;
        attr_is_initialise = regle.mid(19);
    } else {
        permis = etat.Possede(regle, QStringLiteral("E"));
    }
}

// n x 100 in the 16-bit arithmetic of the widths.
int Centuple16(short n) {
    const int v = int(n) * 100;
    if (v < std::numeric_limits<short>::min() || v > std::numeric_limits<short>::max())
        throw ErreurChargement("dépassement de capacité");
    return v;
}

bool EstOui(const QString& valeur) { return valeur.toUpper() == QLatin1String("OUI"); }

using Texte = QString ClassAttribut::*;
struct MotCleTexte {
    const char* motcle;
    Texte membre;
};
const MotCleTexte Textes[] = {
    {"CATEG_COLONNE", &ClassAttribut::CategColonne},
    {"ATTR_DEFAUT", &ClassAttribut::ValeurParDefaut},
    {"CAR_INTERDIT", &ClassAttribut::CarInterdits},
    {"DOSSIER_PERE_PHOTOS", &ClassAttribut::DossierPerePhotos},
    {"ONGLET_PAR_DEFAUT", &ClassAttribut::OngletParDefaut},
    {"ATTR_AIDE", &ClassAttribut::AideEnLigne},
};

using Drapeau = bool ClassAttribut::*;
struct MotCleRegle {
    const char* motcle;
    Drapeau membre;
    const char* mode;
};
const MotCleRegle Regles[] = {
    {"IS_ATTR_ONGLET", &ClassAttribut::IsAttrOnglet, "L"},
    {"OBLIGATOIRE", &ClassAttribut::Obligatoire, "E"},
    {"VISIBLE", &ClassAttribut::Visible, "L"},
};

struct MotCleOui {
    const char* motcle;
    Drapeau membre;
};
const MotCleOui Ouis[] = {
    {"STYLE_MODIFIABLE", &ClassAttribut::StyleModifiable},
    {"OPEN_QD_SUPER_DICO", &ClassAttribut::OpenQdSuperDico},
};

} // namespace

bool ChargeMotsClesAttributDisposition(EtatChargement& etat, const LigneParametre& ligne) {
    if (ligne.NbChamps() < 2) return false;
    const QString& motcle = ligne.MotCle();
    const QString& valeur = ligne.Champ(1);

    if (motcle == QLatin1String("SURCHARGE_ATTR")) {
        etat.Etape([&] {
            const auto* attribut = etat.Table().ListeAttribut.Find(valeur);
            if (!attribut) throw ErreurChargement("champ absent: " + valeur.toStdString());
            etat.AttributCourant = *attribut;
        });
        return true;
    }
    if (motcle == QLatin1String("ATTR_HAUTEUR")) {
        etat.Etape([&] { etat.Attribut().HauteurChamp = ligne.Entier16(1); });
        return true;
    }
    if (motcle == QLatin1String("LARGEUR_COLONNE")) {
        etat.Etape([&] { etat.Attribut().LargeurColonne = Centuple16(ligne.Entier16(1)); });
        return true;
    }
    if (motcle == QLatin1String("CALCUL_COLONNE")) {
        etat.Etape([&] {
            if (!ligne.A(2) || etat.Possede(ligne.Champ(2), QStringLiteral("E"))) etat.Attribut().CalculColonne = valeur;
        });
        // The printed total follows the column's computation, changed or not.
        etat.Etape([&] { etat.Attribut().CalculColonneImp = etat.Attribut().CalculColonne; });
        return true;
    }
    if (motcle == QLatin1String("CALCUL_COLONNE_IMP")) {
        etat.Etape([&] {
            if (!ligne.A(2) || etat.Possede(ligne.Champ(2), QStringLiteral("E")))
                etat.Attribut().CalculColonneImp = valeur;
        });
        return true;
    }
    if (motcle == QLatin1String("ATTR_APPARENCE")) {
        etat.Etape([&] { etat.Attribut().Apparence = ligne.Entier16(1); });
        etat.Etape([&] {
            ClassAttribut& attribut = etat.Attribut();
            // Flat style: the widget takes the panel's background.
            if (attribut.Apparence == 2) {
                attribut.CouleurImposee = true;
                attribut.Couleur = QString::number(Look::CouleurFondPanneau());
            }
        });
        if (ligne.A(2)) etat.Etape([&] { etat.Attribut().PolicePetite = ligne.Champ(2) == QLatin1String("OUI"); });
        return true;
    }
    for (const MotCleTexte& t : Textes) {
        if (motcle == QLatin1String(t.motcle)) {
            etat.Etape([&] { etat.Attribut().*t.membre = valeur; });
            return true;
        }
    }
    for (const MotCleRegle& r : Regles) {
        if (motcle == QLatin1String(r.motcle)) {
            etat.Etape([&] { etat.Attribut().*r.membre = Regle(etat, valeur, QLatin1String(r.mode)); });
            return true;
        }
    }
    if (motcle == QLatin1String("MODIFIABLE")) {
        etat.Etape([&] {
            ClassAttribut& a = etat.Attribut();
            RegleModification(etat, valeur, a.Creable, a.CreableAppliDemande, a.CreableAttrIsInitialise);
        });
        // The change rule follows the creation rule unless the line gives its own; the
        // fields to fill in first constrain only the first entry.
        etat.Etape([&] {
            ClassAttribut& a = etat.Attribut();
            a.Modifiable = a.Creable;
            a.ModifiableAppliDemande = a.CreableAppliDemande;
        });
        if (ligne.A(2)) {
            etat.Etape([&] {
                ClassAttribut& a = etat.Attribut();
                RegleModification(etat, ligne.Champ(2), a.Modifiable, a.ModifiableAppliDemande,
                                  a.ModifiableAttrIsInitialise);
            });
        }
        return true;
    }
    for (const MotCleOui& o : Ouis) {
        if (motcle == QLatin1String(o.motcle)) {
            etat.Etape([&] { etat.Attribut().*o.membre = EstOui(valeur); });
            return true;
        }
    }
    return false;
}

} // namespace ChargementBD2
