// The bulk column commands: a small dialog, then one column rewritten over the grid's rows.
#include "grid/ControlTableur.h"

#include "core/ClassUneAdresse.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassDescStock.h"
#include "core/modele/ClassTable.h"
#include "grid/frmAugmentation.h"
#include "grid/frmInitColonne.h"
#include "grid/frmReinitCol.h"
#include "grid/frmReinitInvStock.h"
#include "grid/frmTVA.h"
#include "platform/Messages.h"
#include "platform/grille/GrilleFlex.h"

#include <QApplication>
#include <cmath>
#include <stdexcept>

namespace {

// Text in column 0 that marks a sub-total row; CallbackInitialisation compares against it to leave
// those rows alone.
const QString MarqueSsTotaux = QStringLiteral("SsToTaUx");

void Erreur(const QString& message) {
    Plateforme::MsgBox(message, Plateforme::Boutons::OK, QStringLiteral("Attention"));
}

// Fields of a descriptor "KEYWORD:column[:...]"; empty unless field 0 is the keyword and
// field 1 is there.
QStringList Champs(const QString& desc, const QString& mot_cle) {
    // "AUGMENTATION:Prix:INT" gives three fields and "TVA" alone gives none. Empty parts are kept
    // by split, so "TVA:" passes with an empty column name.
    const QStringList c = desc.split(QLatin1Char(':'));
    if (c.size() < 2 || c.at(0) != mot_cle) return {};
    return c;
}

// Attribute columns start at 1, so a lower index is refused with an exception, which the callers
// turn into their error message.
int Colonne(const ClassTable& table, const QString& nom) {
    const int c = table.ListeAttribut.Item(nom)->indice;
    if (c < 1) throw std::runtime_error("colonne absente");
    return c;
}

// Override cursors are stacked, so each set needs exactly one restore. Copying is forbidden
// because a copy would restore a second time.
struct Sablier {
    Sablier() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sablier() { QApplication::restoreOverrideCursor(); }
    Sablier(const Sablier&) = delete;
    Sablier& operator=(const Sablier&) = delete;
};

} // namespace

bool ControlTableur::CommandeColonnePermise() const {
    return G_Table && !verrouille && TableEcrivable() && MSFlexGrid1->Rows() > 0;
}

// Shared loop of the column commands: valeur receives a row number and returns the text to write,
// or nullopt to leave that row as it is. Row 0 is never offered. Throws if the column lies beyond
// the grid, so callers run it inside a try.
void ControlTableur::EcritColonne(int colonne, const std::function<std::optional<QString>(int)>& valeur) {
    GrilleFlex* g = MSFlexGrid1;
    if (colonne >= g->Cols()) throw std::runtime_error("colonne hors de la grille");
    // SetText writes to the current cell, so the column is fixed once here and the row is moved on
    // each pass. This leaves the current cell changed.
    g->SetCol(colonne);
    LotSsTotaux ss_totaux(*this);
    for (int r = 1; r < g->Rows(); ++r) {
        const std::optional<QString> v = valeur(r);
        if (!v) continue;
        g->SetRow(r);
        g->SetText(*v);
        G_DonneesModifies = true;
        CalculeFormulesLigne(false);
    }
    // Also for a table without formulas; within the batch it is done once, here.
    CalculeSsTotaux();
    ss_totaux.Termine();
    // Also marks the grid changed when valeur skipped every row.
    G_DonneesModifies = true;
}

void ControlTableur::CallbackTVA(const QString& DescCallback) {
    if (!CommandeColonnePermise()) return;
    const QStringList c = Champs(DescCallback, QStringLiteral("TVA"));
    if (c.isEmpty()) return;
    ClassUneAdresse sortie;
    // "NIL" is the preset answer: if it is still there after the dialog, nothing was entered and
    // the column is untouched.
    sortie.str_valeur = QStringLiteral("NIL");
    {
        frmTVA f(this);
        f.Initialisation(sortie);
        f.exec();
    }
    if (sortie.str_valeur == QLatin1String("NIL") || !Nombres::EstNumerique(sortie.str_valeur)) return;
    try {
        const int col = Colonne(*G_Table, c.at(1));
        DeselectTout();
        // The same rate goes into every row, whatever was selected.
        EcritColonne(col, [&](int) { return std::optional<QString>(sortie.str_valeur); });
    } catch (const std::exception&) {
        Erreur(QStringLiteral("Erreur CallbackTVA"));
    }
}

void ControlTableur::CallbackReinitCol(const QString& DescCallback) {
    if (!CommandeColonnePermise()) return;
    const QStringList c = Champs(DescCallback, QStringLiteral("REINIT_COL"));
    if (c.isEmpty()) return;
    try {
        // Looked up before the dialog, which needs the attribute. Unlike the TVA command, the
        // answer is not tested for being a number, so an empty text clears the column.
        const ClassAttribut& attr = *G_Table->ListeAttribut.Item(c.at(1));
        const int col = Colonne(*G_Table, c.at(1));
        ClassUneAdresse sortie;
        sortie.str_valeur = QStringLiteral("NIL");
        {
            frmReinitCol f(this);
            f.Initialisation(sortie, attr);
            f.exec();
        }
        if (sortie.str_valeur == QLatin1String("NIL")) return;
        DeselectTout();
        EcritColonne(col, [&](int) { return std::optional<QString>(sortie.str_valeur); });
    } catch (const std::exception&) {
        Erreur(QStringLiteral("Erreur CallbackReinitCol"));
    }
}

// Ignores its descriptor: the three columns come from the application's stock description. Two
// columns are written per row, so it has its own loop instead of EcritColonne, with the same batch
// of sub-totals around it.
void ControlTableur::CallbackReinitStock(const QString&) {
    if (!CommandeColonnePermise()) return;
    int col_date = 0, col_inv = 0, col_stock = 0;
    try {
        const auto& appli = G_frmMain().G_Application;
        const ClassDescStock* desc = appli ? appli->DescStock.get() : nullptr;
        if (!desc) throw std::runtime_error("pas de stock");
        const ClassTable& stock = *G_frmMain().G_ListeTables.Item(desc->TableStock);
        col_date = Colonne(stock, desc->AttrDateInvS1);
        col_inv = Colonne(stock, desc->AttrQteInvS1);
        col_stock = Colonne(stock, desc->AttrQteS1);
    } catch (const std::exception&) {
        return Erreur(QStringLiteral("Erreur CallbackReinitStock"));
    }
    ClassUneAdresse sortie;
    sortie.str_valeur = QStringLiteral("NIL");
    {
        frmReinitInvStock f(this);
        f.Initialisation(sortie);
        f.exec();
    }
    Sablier sablier;
    if (sortie.str_valeur == QLatin1String("NIL")) return;
    try {
        GrilleFlex* g = MSFlexGrid1;
        // Testing the highest of the three is enough to know that all of them are inside the grid,
        // before any cell is written.
        if (std::max(col_date, std::max(col_inv, col_stock)) >= g->Cols()) throw std::runtime_error("colonne absente");
        setUpdatesEnabled(false);
        // Turns painting on again when the block is left, by an exception too, and so before
        // either message box appears.
        struct Repeint {
            QWidget* w;
            ~Repeint() { w->setUpdatesEnabled(true); }
        } repeint{this};
        DeselectTout();
        // With Valeur_bool set, one typed quantity goes into every row. Otherwise each row's own
        // stock is copied: a row holding 12 in stock gets 12 as its inventory.
        const QString quantite = sortie.Valeur_bool ? Nombres::Format(sortie.Valeur_dbl) : QString();
        LotSsTotaux ss_totaux(*this);
        for (int r = 1; r < g->Rows(); ++r) {
            // SetTextMatrix is told its row; the current row is moved for CalculeFormulesLigne,
            // which takes none.
            g->SetRow(r);
            g->SetTextMatrix(r, col_date, sortie.str_valeur);
            g->SetTextMatrix(r, col_inv, sortie.Valeur_bool ? quantite : g->TextMatrix(r, col_stock));
            G_DonneesModifies = true;
            CalculeFormulesLigne(false);
        }
        CalculeSsTotaux();
        ss_totaux.Termine();
    } catch (const std::exception&) {
        return Erreur(QStringLiteral("Erreur CallbackReinitStock"));
    }
    G_DonneesModifies = true;
    Plateforme::MsgBox(QStringLiteral("Réinitialisation terminée !!"), Plateforme::Boutons::OK);
}

void ControlTableur::CallbackAugmentation(const QString& DescCallback) {
    if (!CommandeColonnePermise()) return;
    const QStringList c = Champs(DescCallback, QStringLiteral("AUGMENTATION"));
    if (c.isEmpty()) return;
    // An optional third field "INT" asks for whole numbers; without it the currency's two or three
    // decimals are used.
    const bool entier = c.size() > 2 && c.at(2) == QLatin1String("INT");
    ClassUneAdresse sortie;
    {
        frmAugmentation f(this);
        f.Initialisation(sortie);
        f.exec();
    }
    // No "NIL" is preset here: an empty answer is the one that means no change.
    if (sortie.str_valeur.isEmpty()) return;
    const bool selection = sortie.str_valeur == QLatin1String("SELECTION");
    const double p = sortie.Valeur_dbl;
    const auto& appli = G_frmMain().G_Application;
    const QString image = appli && appli->SteNbDecMonnaie == 3 ? QStringLiteral("0.000") : QStringLiteral("0.00");
    try {
        const int col = Colonne(*G_Table, c.at(1));
        // The selection must survive when it is the target, because the loop below asks
        // EstSelectionnee for each row.
        if (!selection) DeselectTout();
        GrilleFlex* g = MSFlexGrid1;
        EcritColonne(col, [&](int r) -> std::optional<QString> {
            if (selection && !EstSelectionnee(r)) return std::nullopt;
            bool ok = false;
            const double ancien = Nombres::Lit(g->TextMatrix(r, col), &ok);
            // A cell that does not read as a number keeps its text instead of becoming 0.
            if (!ok) return std::nullopt;
            // p is a percentage and may be negative: 200 with p = -10 gives 180. With 50 and p = 5
            // the result is 52.5, written as 52 under "INT" and with two decimals or three
            // otherwise.
            const double v = ancien * (p + 100) / 100;
            // Halves to the even neighbour, as the language's rounding does.
            if (entier) return QString::number(static_cast<long long>(std::nearbyint(v)));
            return Nombres::Format(v, image);
        });
    } catch (const std::exception&) {
        Erreur(QStringLiteral("Erreur CallbackAugmentation"));
    }
}

void ControlTableur::CallbackInitialisation(const QString& DescCallback) {
    if (!CommandeColonnePermise()) return;
    const QStringList c = Champs(DescCallback, QStringLiteral("INITIALISATION"));
    if (c.isEmpty()) return;
    int col = 0;
    QString libelle;
    // The label and column are resolved before the dialog opens, so a wrong descriptor is reported
    // without asking the user for a value.
    try {
        libelle = G_Table->ListeAttribut.Item(c.at(1))->Libelle;
        col = Colonne(*G_Table, c.at(1));
    } catch (const std::exception&) {
        return Erreur(QStringLiteral("Erreur CallbackInitialisation"));
    }
    ClassUneAdresse sortie;
    {
        frmInitColonne f(this);
        f.Initialisation(libelle, sortie);
        f.exec();
    }
    if (sortie.str_valeur.isEmpty()) return;
    const bool selection = sortie.str_valeur == QLatin1String("SELECTION");
    const QString texte = Nombres::Format(sortie.Valeur_dbl);
    Sablier sablier;
    if (!selection) DeselectTout();
    SetRedraw(false);
    // The catch does not return, so the SetRedraw(true) after it is reached whether or not the
    // writing failed.
    try {
        GrilleFlex* g = MSFlexGrid1;
        EcritColonne(col, [&](int r) -> std::optional<QString> {
            // Sub-total rows hold sums that CalculeSsTotaux works out, so the typed value is not
            // written over them.
            if (g->TextMatrix(r, 0) == MarqueSsTotaux) return std::nullopt;
            if (selection && !EstSelectionnee(r)) return std::nullopt;
            return texte;
        });
    } catch (const std::exception&) {
        Erreur(QStringLiteral("Erreur CallbackInitialisation"));
    }
    SetRedraw(true);
    // Lets the grid repaint while the wait cursor is still shown; sablier restores the pointer
    // only on return.
    QCoreApplication::processEvents();
}
