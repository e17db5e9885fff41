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

#include <stdexcept>

// Passes the grid's formula and date calculations to its host unchanged, and adds reading and
// writing of values named by reference. A reference is a bare field name, or a dotted one whose
// left part is OBJET or a field of G_Table. Reads take their text from the host; writes end in a
// cell of the current row, in liste_val_pere, or in a linked record reached through BD(). A write
// that finds no valid row, column or type returns silently, so the caller gets no sign that
// nothing was stored.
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

// Only DOUBLE is reworked: the host's text is read as a number and written back in general form,
// and text that is no number becomes "0". Other output types get the host's text as it stands.
QString ControlTableur::GetValAttrGeneral(const QString& nom, const QString& TypeSortie, const QString& operateur) {
    const QString texte = HoteFormules().TexteGeneral(nom, TypeSortie, operateur);
    if (TypeSortie != QLatin1String("DOUBLE")) return texte;
    bool ok = false;
    const double n = Nombres::Lit(texte, &ok);
    return ok ? Formules::FormeGenerale(n) : QStringLiteral("0");
}

double ControlTableur::GetNombreAttrGeneral(const QString& nom, const QString& operateur) {
    // A number the host has in place is returned at once, and operateur plays no part in it. On
    // the slower path through text, 0 stands both for a real zero and for unreadable text.
    if (double n = 0; HoteFormules().NombreEnPlace(nom, n)) return n;
    bool ok = false;
    const double n = Nombres::Lit(HoteFormules().TexteGeneral(nom, QStringLiteral("DOUBLE"), operateur), &ok);
    return ok ? n : 0;
}

void ControlTableur::PutValAttrGeneral(const QString& nom, const QString& new_val, const QString& sep_ligne_tablo,
                                       const QString& sep_chp_tablo) {
    GrilleFlex* g = MSFlexGrid1;
    const int ligne = g->Row();
    if (!G_Table) return;
    const qsizetype point = nom.indexOf('.');
    if (point < 0) {
        for (const auto& a : G_Table->ListeAttribut) {
            if (a->Nom != nom) continue;
            QString v = new_val;
            if (a->TypeAttr.startsWith(QLatin1String("TABLO"))) {
                // Rows are converted before fields. With ";" and "," as separators, "a,b;c,d" is
                // stored as "a¤b|c¤d"; an empty separator leaves its level untouched.
                if (!sep_ligne_tablo.isEmpty()) v.replace(sep_ligne_tablo, QStringLiteral("|"));
                if (!sep_chp_tablo.isEmpty()) v.replace(sep_chp_tablo, QString(QChar(0x00A4)));
            }
            if (ligne >= 1 && a->indice >= 1 && a->indice < g->Cols()) g->SetTextMatrix(ligne, a->indice, v);
            return;
        }
        return;
    }
    const QString gauche = nom.left(point);
    // Only the second part counts: "A.B.C" gives "B".
    const QString droite = nom.section('.', 1, 1);
    if (gauche.compare(QLatin1String("OBJET"), Qt::CaseInsensitive) == 0) {
        if (!table_pere) throw std::runtime_error("pas de table mère");
        const int i = table_pere->ListeAttribut.Item(droite)->indice;
        // Positions in the parent's list start at 0, whereas a grid column below 1 is refused.
        if (i >= 0 && i < int(liste_val_pere.size())) liste_val_pere[size_t(i)] = new_val;
        return;
    }
    const ClassAttribut& attr = *G_Table->ListeAttribut.Item(gauche);
    const QStringList type = attr.TypeAttr.split(':');
    if (type.size() < 2 || (type.at(0) != QLatin1String("TABLE") && type.at(0) != QLatin1String("INFOS"))) return;
    if (ligne < 1 || attr.indice < 1 || attr.indice >= g->Cols()) return;
    QString cellule = g->TextMatrix(ligne, attr.indice);
    // The cell holds a pair, label then instance, split by a bar. Without a bar it gets an empty
    // label and an instance name from BD(), so that the next line has an instance to read.
    if (!cellule.contains('|')) cellule = QStringLiteral("|") + BD().GetNomFichierInstance();
    const QString instance = cellule.section('|', 1, 1);
    QString ident;
    BD().PutValAttributDistantINFOS(type.at(1), droite, instance, new_val, ident);
    // The cell is rewritten after the distant write because its label half is ident, which that
    // call receives empty.
    g->SetTextMatrix(ligne, attr.indice, Divers::PaireAvecPointilles(ident + '|' + instance));
}

// ---- The resolver other parts of the grid read references through ----

namespace FormulesTableur {

// A read that throws a standard exception comes back as an empty string, so callers cannot tell a
// failure from an empty value.
QString ValAttrGeneral(ControlTableur& tableur, const QString& nom_attr_gene) {
    try {
        return tableur.GetValAttrGeneral(nom_attr_gene);
    } catch (const std::exception&) {
        return QString();
    }
}

} // namespace FormulesTableur
