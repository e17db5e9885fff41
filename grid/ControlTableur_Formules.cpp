// The grid's formulas: the façade over its formula host (HoteFormulesTableur.h), which owns
// the contexts, the prepared formulas and the passes.
#include "grid/ControlTableur.h"

#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/services/DiversFichiers.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/formules/Formules.h"
#include "core/modele/ClassApplication.h"
#include "engine/ControlBD.h"
#include "grid/ClicTableur.h"
#include "platform/Messages.h"
#include "platform/grille/GrilleFlex.h"
#include "grid/FenetresTableur.h"
#include "grid/HoteFormulesTableur.h"

HoteFormulesTableur& ControlTableur::HoteFormules() { return *m_hote_formules; }

const HoteFormulesTableur& ControlTableur::HoteFormules() const { return *m_hote_formules; }

void ControlTableur::CalculeFormulesLigne(bool en_chargement) { HoteFormules().CalculeFormulesLigne(en_chargement); }

void ControlTableur::CalculeFormulesClick() { HoteFormules().CalculeFormulesClick(); }

void ControlTableur::CalculeUneFormule(const ClassFormule& formule, int no_colonne, bool en_chargement) {
    HoteFormules().CalculeUneFormule(formule, no_colonne, en_chargement);
}

void ControlTableur::CalculeFormulesBckc() { HoteFormules().CalculeFormulesBckc(); }

void ControlTableur::CalculeUneFormuleBckc(const ClassFormule& formule, int no_colonne) {
    HoteFormules().CalculeUneFormuleBckc(formule, no_colonne);
}

void ControlTableur::CalculeFormulesObjet(ClassTable& table, QStringList& tab_valeurs) {
    HoteFormules().CalculeFormulesObjet(table, tab_valeurs);
}

void ControlTableur::CalculeUneFormuleObjet(ClassTable& table, const ClassFormule& formule, int position,
                                            QStringList& tab_valeurs) {
    HoteFormules().CalculeUneFormuleObjet(table, formule, position, tab_valeurs);
}

QString ControlTableur::CalculDate(const QString& texte) { return HoteFormules().CalculDate(texte); }

QString ControlTableur::CalculDiffDate(const QString& texte) { return HoteFormules().CalculDiffDate(texte); }

QString ControlTableur::LastDayMois(const QString& texte) { return HoteFormules().LastDayMois(texte); }

QString ControlTableur::GetValAttrGeneral(const QString& nom, const QString& TypeSortie, const QString& operateur) {
    const QString texte = HoteFormules().TexteGeneral(nom, TypeSortie, operateur);
    if (TypeSortie != QLatin1String("DOUBLE")) return texte;
    bool ok = false;
    const double n = Nombres::Lit(texte, &ok);
    return ok ? Formules::FormeGenerale(n) : QStringLiteral("0");
}

double ControlTableur::GetNombreAttrGeneral(const QString& nom, const QString& operateur) {
    if (double n = 0; HoteFormules().NombreDeColonne(nom, n)) return n;
    bool ok = false;
    const double n = Nombres::Lit(HoteFormules().TexteGeneral(nom, QStringLiteral("DOUBLE"), operateur), &ok);
    return ok ? n : 0;
}

// ---- The resolver other parts of the grid read references through ----

namespace FormulesTableur {

QString ValAttrGeneral(ControlTableur& tableur, const QString& nom_attr_gene) {
    try {
        return tableur.GetValAttrGeneral(nom_attr_gene);
    } catch (const std::exception&) {
        return QString();
    }
}

} // namespace FormulesTableur
