// Chooser mode: a tick per row in column 0, rows already chosen, and the ticked rows as text.
#include "grid/ControlTableur.h"

#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/ClassUneAdresse.h"
#include "core/Collection.h"
#include "platform/grille/GrilleFlex.h"

// Keeps a tick as the text "1" or "0" in col_cadi, so the grid itself holds the choice: reading it
// back scans the rows for "1", and the picture is only its display. Ticks can be set by matching
// column values or on all rows at once, while rows already chosen are merely coloured and keep
// their tick. Most cell calls here act on the grid's current cell, so row and column must be set
// before text, ink, picture or colour, and the current cell ends up moved.
void ControlTableur::CocheCadi(long ligne, bool coche) {
    MSFlexGrid1->SetRow(int(ligne));
    MSFlexGrid1->SetCol(col_cadi);
    MSFlexGrid1->SetText(coche ? QStringLiteral("1") : QStringLiteral("0"));
    EncreCadi(*MSFlexGrid1, coche);
    MSFlexGrid1->SetCellPicture(m_images2.value(coche ? ImagesCadi::Choisi : ImagesCadi::NonChoisi));
}

// Row 0 holds the titles and is skipped. A ticked row with cells A and B gives A, tab, B, tab, 1;
// rows are separated by CR LF, and no ticked row gives an empty string.
QString ControlTableur::GetTabCadi() {
    if (col_cadi < 0 || !G_Table) return QString();
    const quint32 couleur_titres = quint32(BalisesStyle::CouleurDeTexte(G_Table->CouleurTitresIHM));
    const bool avec_style = G_Table->CellulesAvecStyle;
    QString resultat;
    for (int r = 1; r < MSFlexGrid1->Rows(); ++r) {
        if (MSFlexGrid1->TextMatrix(r, col_cadi) != QLatin1String("1")) continue;
        // Each row written ends with a tab and 1, so the result is non-empty after the first one
        // even if its cells are blank.
        if (!resultat.isEmpty()) resultat += QStringLiteral("\r\n");
        // CellBackColor takes no coordinates: it reads the current cell, hence SetRow here and
        // SetCol in the loop.
        MSFlexGrid1->SetRow(r);
        for (int c = 1; c < MSFlexGrid1->Cols(); ++c) {
            if (c > 1) resultat += '\t';
            MSFlexGrid1->SetCol(c);
            if (MSFlexGrid1->CellBackColor() == couleur_titres) resultat += QStringLiteral("TiTrE:");
            const QString texte = MSFlexGrid1->TextMatrix(r, c);
            const ClassAttribut* attr = Attribut(c);
            const QString t = attr ? attr->TypeAttr.toUpper() : QString();
            const bool est_texte = t == QLatin1String("TEXTE");
            const bool est_text2 = t == QLatin1String("TEXT2");
            // Tags only for a table whose cells carry them: a plain table would get the
            // bold of its title rows as text.
            if (t.startsWith(QLatin1String("TABLO")) || !avec_style)
                resultat += RemplaceRetoursLigne(texte, est_texte, est_text2);
            else
                resultat += GetTexteAvecStyle(texte, est_texte, est_text2, r, c);
        }
        resultat += QStringLiteral("\t1");
    }
    return resultat;
}

// A row matches when its key cell equals the str_id of one of the addresses; rows with an empty
// key and null addresses are passed over.
void ControlTableur::PutDejaChoisi(const QString& str_attr_cle,
                                   const Collection<std::shared_ptr<ClassUneAdresse>>& les_vals_cle) {
    if (!G_Table) return;
    const int col = G_Table->ListeAttribut.Item(str_attr_cle)->indice;
    for (int i = 1; i < MSFlexGrid1->Rows(); ++i) {
        const QString cle = MSFlexGrid1->TextMatrix(i, col);
        if (cle.isEmpty()) continue;
        for (qsizetype k = 0; k < les_vals_cle.Count(); ++k) {
            const auto& adresse = les_vals_cle.at(k);
            if (!adresse || adresse->str_id != cle) continue;
            MSFlexGrid1->SetRow(i);
            // Starts at 1, so column 0 keeps its own background.
            for (int c = 1; c < MSFlexGrid1->Cols(); ++c) {
                MSFlexGrid1->SetCol(c);
                MSFlexGrid1->SetCellBackColor(CouleurDejaChoisi);
            }
            break;
        }
    }
}

// Only adds ticks: a row that matches no line keeps the state it had.
void ControlTableur::PutTabCadi(const QString& str_les_attr_dico, const QString& str_les_val_attr_dico) {
    if (!G_Table || col_cadi < 0) return;
    const QStringList noms = str_les_attr_dico.split('\t');
    QList<int> colonnes;
    for (const QString& nom : noms) colonnes.append(G_Table->ListeAttribut.Item(nom)->indice);
    // An empty text holds no line at all; an empty line between two holds one that matches every row.
    const QStringList lignes =
        str_les_val_attr_dico.isEmpty() ? QStringList() : str_les_val_attr_dico.split(QStringLiteral("\r\n"));
    for (int i = 1; i < MSFlexGrid1->Rows(); ++i) {
        for (const QString& ligne : lignes) {
            const QStringList valeurs = ligne.isEmpty() ? QStringList() : ligne.split('\t');
            bool egal = true;
            // Compares up to the shorter list: with three names and a line of two values, the
            // third column is not checked.
            for (qsizetype n = 0; n < colonnes.size() && n < valeurs.size(); ++n) {
                if (valeurs.at(n) != MSFlexGrid1->TextMatrix(i, colonnes.at(n))) {
                    egal = false;
                    break;
                }
            }
            if (!egal) continue;
            CocheCadi(i, true);
            // Runs after CocheCadi, which has made row i the current one.
            CalculeFormulesLigne(false);
            // One matching line is enough; going on could tick and recalculate the same row again.
            break;
        }
    }
}

void ControlTableur::ToutSelectDeselect(bool tout_select) {
    if (G_ModeFonctionnement != QLatin1String("CADI") || MSFlexGrid1->Rows() < 2) return;
    SetRedraw(false);
    DeselectTout();
    for (int i = 1; i < MSFlexGrid1->Rows(); ++i) {
        CocheCadi(i, tout_select);
        // Relies on CocheCadi having just made row i current.
        if (tout_select) SelectLigneClick(QStringLiteral("CTRL"));
    }
    SetRedraw(true);
}
