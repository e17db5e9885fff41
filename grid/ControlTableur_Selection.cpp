// Row selection, navigation and deletion. The selection and its rules are SelectionTableur;
// the highlight painted on the rows only shows it.
#include "grid/ControlTableur.h"
#include "grid/RenduCellule.h"

#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversFichiers.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "engine/ControlBD.h"
#include "platform/Couleurs.h"
#include "platform/Messages.h"
#include "platform/fenetres/Fond.h"
#include "platform/grille/GrilleFlex.h"

#include <QRegularExpression>

namespace {

// The platform's pattern comparison: "?" any character, "*" any run, "#" a digit,
// "[...]" and "[!...]" a character of (or not of) a list. nullopt for a pattern that does
// not read (an unclosed list).
std::optional<QRegularExpression> MotifComme(const QString& motif) {
    // The pattern is anchored at both ends, so it must cover the whole text: "AB#*" becomes
    // \AAB[0-9].*\z, which accepts "AB7X" and refuses "XAB7". SelectLigneAttrValeur gets its
    // prefix search by adding the final "*" itself.
    QString rx = QStringLiteral("\\A");
    for (qsizetype i = 0; i < motif.size(); ++i) {
        const QChar c = motif.at(i);
        if (c == '?') rx += '.';
        else if (c == '*') rx += QStringLiteral(".*");
        else if (c == '#') rx += QStringLiteral("[0-9]");
        else if (c == '[') {
            // The search starts just after the bracket, so "[]" closes at once with an empty list,
            // which adds nothing to the expression.
            const qsizetype fin = motif.indexOf(']', i + 1);
            if (fin < 0) return std::nullopt;
            QString liste = motif.mid(i + 1, fin - i - 1);
            QString classe = QStringLiteral("[");
            if (liste.startsWith('!')) {
                classe += '^';
                liste.remove(0, 1);
            }
            // A hyphen stays bare so that "A-F" remains a range; the other characters are escaped,
            // so a "^" or a backslash in the list stands for itself.
            for (const QChar l : liste) classe += (l == '-') ? QString(l) : QRegularExpression::escape(QString(l));
            classe += ']';
            rx += liste.isEmpty() ? QString() : classe;
            // Resumes on the closing bracket, which the loop's own increment then steps over.
            i = fin;
        } else {
            rx += QRegularExpression::escape(QString(c));
        }
    }
    rx += QStringLiteral("\\z");
    // With this option "?" and "*" also match line breaks, which a cell of several lines can hold.
    QRegularExpression e(rx, QRegularExpression::DotMatchesEverythingOption);
    // A closed list can still be unreadable, for example the reversed range "[Z-A]".
    if (!e.isValid()) return std::nullopt;
    return e;
}

// Exactly seven digits and nothing around them: "0001234" passes, "123456" and "1234567 " do not.
bool EstInstance(const QString& texte) {
    static const QRegularExpression sept_chiffres(QStringLiteral("\\A[0-9]{7}\\z"));
    return sept_chiffres.match(texte).hasMatch();
}

} // namespace

// Paints each row as it leaves or joins the selection; the button of deletion follows each
// row joining.
class ControlTableur::VueSelectionGrille : public SelectionTableur::Vue {
public:
    explicit VueSelectionGrille(ControlTableur& t) : t(t) {}
    // Both callbacks move the grid's current row, and the painting moves its column. Neither puts
    // them back, so the method that creates the view must restore the cursor.
    void LigneRetiree(long ligne) override {
        t.MSFlexGrid1->SetRow(int(ligne));
        t.DesurligneLigne();
    }
    void LigneAjoutee(long ligne) override {
        t.MSFlexGrid1->SetRow(int(ligne));
        t.SurligneLigne();
        t.MajBoutonSupprimer();
    }

private:
    ControlTableur& t;
};

// Hands the selection the grid's current row and its last data row before the rules are applied.
// With a header and three data rows, Rows() is 4 and the last row passed is 3. Clicks and moves go
// through here so that they start from where the cursor really is.
SelectionTableur& ControlTableur::SelectionPlacee() {
    m_selection.Place(MSFlexGrid1->Row(), MSFlexGrid1->Rows() - 1);
    return m_selection;
}

// No view is passed, so no row is repainted from here. The deletions call it once the rows are
// gone and their numbers no longer mean the same rows.
void ControlTableur::ClearSelect() { m_selection.Vide(); }

// Tells which cells of a row may take the highlight. SurligneLigne and DesurligneLigne both ask
// it, so they work on the same columns. COULEUR must match whole, the other types by their
// beginning, whatever the case; a column without an attribute is left alone, except column 0.
bool ControlTableur::ColonnePeinte(int c) const {
    if (c == 0) return true;
    const ClassAttribut* attr = Attribut(c);
    if (!attr) return false;
    const QString t = attr->TypeAttr.toUpper();
    return t != QLatin1String("COULEUR") && !t.startsWith(QLatin1String("DOCUMENT")) &&
           !t.startsWith(QLatin1String("HTML")) && !t.startsWith(QLatin1String("DESC_GRAPHIQUE")) &&
           !t.startsWith(QLatin1String("PHOTO"));
}

namespace {

// A new ground for the current cell; a value written in the ground's own colour (a tick
// box's value) stays hidden in the new one.
void ChangeFond(GrilleFlex& g, quint32 avant, quint32 apres) {
    // Ink equal to the ground means a hidden value. Zero is left out because it means no colour
    // set: a plain cell has 0 for both and would otherwise pass for hidden, its text then
    // vanishing into the new ground.
    const bool cachee = g.CellForeColor() == avant && avant != 0;
    g.SetCellBackColor(apres);
    if (cachee) g.SetCellForeColor(apres);
}

} // namespace

// Hides the value by writing it in the colour of its ground. A ground of 0 is no colour of the
// cell's own, so the grid's background is used instead.
void CacheValeurCellule(GrilleFlex& g) {
    const quint32 fond = g.CellBackColor();
    g.SetCellForeColor(fond != 0 ? fond : g.BackColor());
}

// The cell's text is the same ticked or not; only its ink changes. Ticked, it gets the green;
// otherwise it melts into the ground.
void EncreCadi(GrilleFlex& g, bool coche) {
    if (!coche) {
        CacheValeurCellule(g);
        return;
    }
    g.SetCellForeColor(quint32(CouleurVertCadi));
    Plateforme::EncreVoulue(&g, Couleurs::VersQColor(CouleurVertCadi), g.CellFondAffiche());
}

// Paints the current row and leaves the current column on the last cell painted, so callers save
// the column first.
void ControlTableur::SurligneLigne() {
    for (int c = 0; c <= nb_attr && c < MSFlexGrid1->Cols(); ++c) {
        if (!ColonnePeinte(c)) continue;
        MSFlexGrid1->SetCol(c);
        const quint32 fond = MSFlexGrid1->CellBackColor();
        // Only an ordinary ground is replaced: none, the grid's, or m_couleur_fond. A cell
        // coloured by its data keeps its colour, and so needs no restoring when the row leaves the
        // selection.
        if (fond == 0 || fond == MSFlexGrid1->BackColor() || fond == quint32(m_couleur_fond)) {
            ChangeFond(*MSFlexGrid1, fond, quint32(m_couleur_selection));
            // The design's highlight under the inks the cell's type or data gave it (a tick's green).
            if (const quint32 encre = MSFlexGrid1->CellForeColor(); encre != 0)
                Plateforme::EncreVoulue(MSFlexGrid1, Couleurs::VersQColor(encre), Couleurs::VersQColor(m_couleur_selection));
        }
    }
}

// Undoes the highlight by recognising its colour, as no earlier ground is remembered. A cell that
// had no ground of its own comes back with m_couleur_fond, which SurligneLigne also accepts, so it
// can be highlighted again.
void ControlTableur::DesurligneLigne() {
    for (int c = 0; c <= nb_attr && c < MSFlexGrid1->Cols(); ++c) {
        if (!ColonnePeinte(c)) continue;
        MSFlexGrid1->SetCol(c);
        if (MSFlexGrid1->CellBackColor() == quint32(m_couleur_selection))
            ChangeFond(*MSFlexGrid1, quint32(m_couleur_selection), quint32(m_couleur_fond));
    }
}

void ControlTableur::SelectLigneClick(const QString& mode) {
    SelectionTableur& s = SelectionPlacee();
    if (s.Ligne() < 1) return;
    // Taken before the click is handled, because painting the rows moves the current column.
    const int colonne = MSFlexGrid1->Col();
    VueSelectionGrille vue(*this);
    s.Clique(SelectionTableur::ModeDuTexte(mode), vue);
    // The row comes from the selection after the click, not from a saved value, since the view has
    // moved the grid's row while painting.
    MSFlexGrid1->SetRow(int(s.Ligne()));
    MSFlexGrid1->SetCol(colonne);
}

void ControlTableur::DeselectTout() {
    SelectionTableur& s = SelectionPlacee();
    if (s.Liste().isEmpty()) return;
    // Row and column are both saved here: clearing the highlight visits other rows, but the cursor
    // must end where it was.
    const int ligne = MSFlexGrid1->Row();
    const int colonne = MSFlexGrid1->Col();
    VueSelectionGrille vue(*this);
    s.DeselectTout(vue);
    MSFlexGrid1->SetCol(colonne);
    MSFlexGrid1->SetRow(ligne);
}

void ControlTableur::AllerA(long ligne) {
    SelectionTableur& s = SelectionPlacee();
    const int colonne = MSFlexGrid1->Col();
    VueSelectionGrille vue(*this);
    s.VaA(ligne, vue);
    // The row is read back from the selection rather than taken from the argument, so the grid
    // follows what the selection's rules decided.
    MSFlexGrid1->SetRow(int(s.Ligne()));
    MSFlexGrid1->SetCol(colonne);
}

// Gives an empty text without a table, on the header row, or when the table has no Id field. The
// deletions convert it to a number and skip the database when that fails.
QString ControlTableur::GetIdLigneCourante() {
    if (!G_Table || MSFlexGrid1->Row() < 1) return QString();
    const auto* attr = G_Table->ListeAttribut.Find(QStringLiteral("Id"));
    if (!attr) return QString();
    return MSFlexGrid1->TextMatrix(MSFlexGrid1->Row(), (*attr)->indice);
}

// Selects the first row whose field matches and stops there; later duplicates are not visited.
// With is_debut the value is a prefix compared without regard to case, while the plain comparison
// is exact.
void ControlTableur::SelectLigneAttrValeur(const QString& nom_attr, const QString& Valeur, bool is_debut) {
    if (!G_Table) return;
    const auto* trouve = G_Table->ListeAttribut.Find(nom_attr);
    if (!trouve) return;
    const ClassAttribut& attr = **trouve;
    const int col = attr.indice;
    const bool numerique = attr.TypeAttr == QLatin1String("NUMERIQUE");
    bool ok_valeur = false;
    const double n_valeur = Nombres::Lit(Valeur, &ok_valeur);
    // A prefix pattern that does not read matches no row.
    const std::optional<QRegularExpression> motif =
        is_debut ? MotifComme(Valeur.toUpper() + "*") : std::optional<QRegularExpression>();
    for (int i = 1; i < MSFlexGrid1->Rows(); ++i) {
        const QString cellule = MSFlexGrid1->TextMatrix(i, col);
        bool egal = false;
        // Numbers are compared by value only when both the sought text and the cell read as
        // numbers.
        if (numerique && ok_valeur) {
            bool ok = false;
            const double n = Nombres::Lit(cellule, &ok);
            egal = ok && n == n_valeur;
        }
        // The text test also serves numeric columns whose values differ: with is_debut, "12" finds
        // a cell holding "125".
        if (!egal) {
            if (is_debut)
                egal = cellule == Valeur || (motif && motif->match(cellule.toUpper()).hasMatch());
            else
                egal = cellule == Valeur;
        }
        if (!egal) continue;
        // A row that is already the only one selected and current is neither scrolled to nor
        // repainted, but it is still marked as chosen below.
        if (!SelectionPlacee().SeuleCourante(i)) {
            MSFlexGrid1->SetTopRow(i);
            AllerA(i);
        }
        m_selection.PoseLigneChoisie(true);
        return;
    }
}

void ControlTableur::SelectLignePrecedente() {
    if (const auto r = SelectionPlacee().Precedente()) AllerA(*r);
}

void ControlTableur::SelectLigneSuivante() {
    if (const auto r = SelectionPlacee().Suivante()) AllerA(*r);
}

// Row 0 is the header. A grid emptied by RetireLigneCourante has 0 rows, which would give -1
// without the lower bound.
long ControlTableur::GetNbLignes() const { return std::max(MSFlexGrid1->Rows() - 1, 0); }

// Moves the cursor only; the selection and its highlight are not touched.
void ControlTableur::InitLigneCourante(int no_ligne) { MSFlexGrid1->SetRow(no_ligne); }

// Deletes the child records linked from the current row. It reads the row's cells, so it must run
// before RetireLigneCourante.
void ControlTableur::SupprimeEnfantsLigne() {
    for (int i = 1; i <= nb_attr; ++i) {
        const QString& type = tab_attr[size_t(i)]->TypeAttr;
        const QString t = type.toUpper();
        if (!t.startsWith(QLatin1String("INFOS")) && !t.startsWith(QLatin1String("TABLE"))) continue;
        QString code, instance;
        Divers::SeparePaireAvecPointilles(MSFlexGrid1->TextMatrix(MSFlexGrid1->Row(), i), code, instance);
        // Only an instance number names a child record's file.
        if (!EstInstance(instance)) continue;
        // The child table is the second part of the type: "TABLE:Lignes" gives "Lignes". It is cut
        // from the type as written, not from the upper-case copy used for the tests.
        const QString nom_fils = type.section(':', 1, 1);
        auto* fils = G_frmMain().G_ListeTables.Find(nom_fils);
        if (fils && *fils) BD().DeleteInstance(**fils, instance);
    }
}

void ControlTableur::RetireLigneCourante(bool remettre_pret) {
    // Fewer than three rows means the header and at most one data row. Removing that last row
    // clears the whole grid, header and columns included; with five rows, one goes and nb_lignes
    // becomes 3.
    if (MSFlexGrid1->Rows() < 3) {
        MSFlexGrid1->Clear();
        MSFlexGrid1->SetRows(0);
        MSFlexGrid1->SetCols(0);
        nb_lignes = 0;
        if (remettre_pret) tableur_pret = true;
    } else {
        MSFlexGrid1->RemoveItem(MSFlexGrid1->Row());
        nb_lignes = MSFlexGrid1->Rows() - 1;
    }
}

// Deletes the current row. The question comes before any change, so a refusal leaves everything as
// it was.
void ControlTableur::DelLigne(bool avec_confirmation, bool pour_couper) {
    if (!tableur_pret || MSFlexGrid1->Row() < 1) return;
    if (avec_confirmation &&
        Plateforme::MsgBox(QStringLiteral("Suppression de la ligne en cours ?"), Plateforme::Boutons::OKAnnuler,
                           QStringLiteral("Confirmation"), Plateforme::Reponse::Annuler) != Plateforme::Reponse::OK)
        return;
    OublieTri();
    GriseBoutonsStyle();
    ligne_supprimee = true;
    AfficheZonesSaisie(false);
    // The Id is read from the grid, so this must come before the row is removed. A row whose Id is
    // no number is deleted from the grid alone.
    if (G_Table && G_Table->TableDansBaseMySql) {
        bool ok = false;
        const long long id = GetIdLigneCourante().toLongLong(&ok);
        if (ok) HoteTableur::Courant().SupprInstanceDansTableMySql(*G_Table, {id});
    }
    // A cut keeps the child records, though the row still leaves the grid and the database.
    if (!pour_couper) SupprimeEnfantsLigne();
    RetireLigneCourante(true);
    ClearSelect();
    G_DonneesModifies = true;
}

void ControlTableur::DelLignesSelect(bool avec_confirmation, bool pour_couper) {
    if (!tableur_pret || MSFlexGrid1->Row() < 1) return;
    OublieTri();
    GriseBoutonsStyle();
    AfficheZonesSaisie(false);
    if (avec_confirmation) {
        const QString question = m_selection.Liste().size() == 1 ? QStringLiteral("Suppression de la ligne en cours ?")
                                                          : QStringLiteral("Suppression des lignes sélectionnées ?");
        if (Plateforme::MsgBox(question, Plateforme::Boutons::OKAnnuler, QStringLiteral("Confirmation"), Plateforme::Reponse::Annuler) !=
            Plateforme::Reponse::OK)
            return;
    }
    ligne_supprimee = true;
    QList<long long> liste_id;
    const bool mysql = G_Table && G_Table->TableDansBaseMySql;
    // Goes from the bottom up because removing a row renumbers those below it. With rows 2 and 4
    // selected, removing 4 leaves 2 in place; starting with 2 would turn row 4 into row 3 and the
    // selection would point at the wrong one.
    for (int r = MSFlexGrid1->Rows() - 1; r >= 1; --r) {
        if (!m_selection.Contient(r) || r >= MSFlexGrid1->Rows()) continue;
        MSFlexGrid1->SetRow(r);
        if (mysql) {
            bool ok = false;
            const long long id = GetIdLigneCourante().toLongLong(&ok);
            if (ok) liste_id.append(id);
        }
        if (!pour_couper) SupprimeEnfantsLigne();
        // Passing false leaves tableur_pret alone even when the last row goes.
        RetireLigneCourante(false);
    }
    // The Ids were gathered while their rows still existed and go to the database in a single
    // call.
    if (!liste_id.isEmpty() && mysql) HoteTableur::Courant().SupprInstanceDansTableMySql(*G_Table, liste_id);
    ClearSelect();
    G_DonneesModifies = true;
}
