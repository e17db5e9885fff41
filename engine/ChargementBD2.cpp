/*
 * Turns one line of parameter text into calls on the keyword handlers and settles what a failure
 * means. ChargeLigne cleans and splits the line, then offers it along the chain until a handler
 * takes it. Handlers read fields through accessors that throw on a missing or malformed value, and
 * wrap their work in Etape. On the first pass such an exception reaches the caller; later, Etape
 * drops the failing step, and ChargeLigne catches what was thrown outside a step.
 */
#include "engine/ChargementBD2.h"

#include "core/Nombres.h"
#include "platform/FinProgramme.h"

#include <cmath>
#include <limits>

// Splitting keeps empty fields, so two TABs in a row do not shift the positions after them. Even
// an empty text gives one field, so MotCle has a first element to return.
LigneParametre::LigneParametre(const QString& texte) : m_texte(texte), m_champs(texte.split('\t')) {}

const QString& LigneParametre::Champ(int i) const {
    if (!A(i)) throw ErreurChargement("champ absent");
    return m_champs.at(i);
}

QString LigneParametre::ChampOptionnel(int i, const QString& defaut) const { return A(i) ? m_champs.at(i) : defaut; }

namespace {
double Nombre(const QString& texte) {
    bool ok = false;
    const double v = Nombres::Lit(texte, &ok);
    if (!ok) throw ErreurChargement("nombre attendu: " + texte.toStdString());
    return v;
}

// The language's integer conversions round halves to even.
template <typename T>
T Entier(const QString& texte) {
    const double v = std::nearbyint(Nombre(texte));
    // The rounded value is tested, and before the cast, which is undefined for a double out of
    // range. For a short, 32767.4 rounds to 32767 and passes; 32767.5 rounds to 32768 and throws.
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
        throw ErreurChargement("nombre hors limites: " + texte.toStdString());
    return static_cast<T>(v);
}
} // namespace

short LigneParametre::Entier16(int i) const { return Entier<short>(Champ(i)); }
int LigneParametre::Entier32(int i) const { return Entier<int>(Champ(i)); }
double LigneParametre::Reel(int i) const { return Nombre(Champ(i)); }
bool LigneParametre::Oui(int i) const { return Champ(i) == QLatin1String("OUI"); }

ClassTable& EtatChargement::Table() const {
    if (!TableCourante) throw ErreurChargement("aucune table courante");
    return *TableCourante;
}

ClassAttribut& EtatChargement::Attribut() const {
    if (!AttributCourant) throw ErreurChargement("aucun attribut courant");
    return *AttributCourant;
}

// A step is not undone when it fails: what it assigned before the exception stays. Assignments
// that must survive each other's failure therefore need separate steps.
void EtatChargement::Etape(const std::function<void()>& etape) const {
    if (Passe <= 1) {
        etape();
        return;
    }
    try {
        etape();
    } catch (const Plateforme::FinProgrammeDemandee&) {
        // A service that ends the program on its own still does so.
        throw;
    } catch (const std::exception&) {
        // Later passes skip a failing step and go on with the next one.
    }
}

bool EtatChargement::Possede(const QString& droit, const QString& mode) const {
    const bool inverse = droit.startsWith('!');
    const bool a = Droit ? Droit(inverse ? droit.mid(1) : droit, mode) : false;
    return inverse ? !a : a;
}

bool EtatChargement::Interrupteur(const QString& valeur) const {
    if (valeur == QLatin1String("OUI")) return true;
    if (valeur == QLatin1String("NON")) return false;
    // The words are compared exactly, so "oui" in lower case is looked up as a right's name.
    return Possede(valeur, QStringLiteral("E"));
}

namespace ChargementBD2 {

bool ChargeLigne(EtatChargement& etat, const QString& texte) {
    QString propre = texte;
    // A CR left on the last field would make "OUI" fail its exact comparison.
    propre.remove(QChar('\r'));
    propre.remove(QChar('\n'));
    const LigneParametre ligne(propre);
    if (ligne.NbChamps() < 2) return false;
    if (etat.Passe <= 1) {
        for (const GestionnaireMotCle gestionnaire : Chaine)
            if (gestionnaire(etat, ligne)) return true;
        return false;
    }
    try {
        for (const GestionnaireMotCle gestionnaire : Chaine)
            if (gestionnaire(etat, ligne)) return true;
    } catch (const Plateforme::FinProgrammeDemandee&) {
        throw;
    } catch (const std::exception&) {
        // A handler that let a failure out on a later pass: the rest of its line is lost,
        // the load goes on.
        return true;
    }
    return false;
}

} // namespace ChargementBD2
