// The stock table's quantity columns, overwritten with the stock object's computed
// quantities as each row is added, and the article chosen in a stock-reference cell, which
// fills the row from the stock table.
#include "grid/ControlTableur.h"
#include "core/modele/ClassDescStock.h"
#include "core/modele/ClassApplication.h"

#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "platform/grille/GrilleFlex.h"

// Works on the current row, whose reference must already be written, since the article is looked
// up from that cell. Each quantity column named by the stock description is then overwritten
// through ecrit.
void ControlTableur::AfficheColonnesStock() {
    HoteTableur& stock = HoteTableur::Courant();
    const auto& appli = G_frmMain().G_Application;
    const auto* desc = appli ? appli->DescStock.get() : nullptr;
    GrilleFlex* g = MSFlexGrid1;
    const int r = g->Row();
    // Without the stock computation the stored quantities stay: nothing is emptied.
    if (!stock.Disponible(HoteTableur::Service::Stock) || !desc || !G_Table || r < 1) return;

    // Gives 0 for an empty name, an unknown field or a column beyond the grid. Field columns start
    // at 1, so callers can test 0 as "no column".
    const auto colonne = [&](const QString& nom) -> int {
        const auto* attr = nom.isEmpty() ? nullptr : G_Table->ListeAttribut.Find(nom);
        if (!attr || (*attr)->indice < 1 || (*attr)->indice >= g->Cols()) return 0;
        return (*attr)->indice;
    };
    const int col_ref = colonne(desc->AttrRefStock);
    const QString reference = col_ref ? g->TextMatrix(r, col_ref) : QString();
    bool article = false;
    // A lookup that fails counts as an unknown article, so the row's quantities are emptied rather
    // than the error stopping the display.
    try {
        article = !reference.isEmpty() && stock.ArticleExiste(reference);
    } catch (const std::exception&) {
        article = false;
    }

    // An article holds ten sub-quantities of each kind per stock.
    constexpr int NbMaxSsQte = 10;
    const auto ecrit = [&](const QString& nom, QuantiteStock quoi, int no_stock, int no_ss_qte) {
        const int c = colonne(nom);
        if (!c) return;
        // This test comes before the limit of ten, so for an unknown article an eleventh
        // sub-quantity column is emptied too.
        if (!article) {
            g->SetTextMatrix(r, c, QString());
            return;
        }
        // For a known article, columns past the tenth keep their stored text.
        if (no_ss_qte > NbMaxSsQte) return;
        // A quantity that cannot be computed leaves its cell as it was, and the following columns
        // are still filled.
        try {
            g->SetTextMatrix(r, c, Nombres::Format(stock.Quantite(reference, quoi, no_stock, no_ss_qte)));
        } catch (const std::exception&) {
        }
    };
    // Number 0 asks for the whole quantity and sub-quantities count from 1, so the first name of a
    // list (k = 0) is written as number 1. The three lists are walked separately and may differ in
    // length.
    const auto un_stock = [&](int n, const QString& qte, const QString& cmde, const QString& dispo,
                              const ListePartagee<QString>& ss_qte, const ListePartagee<QString>& ss_cmde,
                              const ListePartagee<QString>& ss_dispo) {
        ecrit(qte, QuantiteStock::Stock, n, 0);
        ecrit(cmde, QuantiteStock::Commandee, n, 0);
        ecrit(dispo, QuantiteStock::Disponible, n, 0);
        const std::pair<const ListePartagee<QString>*, QuantiteStock> listes[] = {
            {&ss_qte, QuantiteStock::Stock}, {&ss_cmde, QuantiteStock::Commandee}, {&ss_dispo, QuantiteStock::Disponible}};
        for (const auto& [liste, quoi] : listes)
            for (qsizetype k = 0; k < liste->Count(); ++k) ecrit(liste->at(k), quoi, n, int(k + 1));
    };
    un_stock(1, desc->AttrQteS1, desc->AttrQteCmdeS1, desc->AttrQteDispoS1, desc->AttrSsQteS1, desc->AttrSsQteCmdeS1,
             desc->AttrSsQteDispoS1);
    // With a single stock, the second stock's columns are not touched at all.
    if (desc->Gestion_2_stocks)
        un_stock(2, desc->AttrQteS2, desc->AttrQteCmdeS2, desc->AttrQteDispoS2, desc->AttrSsQteS2,
                 desc->AttrSsQteCmdeS2, desc->AttrSsQteDispoS2);
}

// The article arrives as one tab-separated line in the stock table's field order, and the rules as
// "source>destination" pairs split by semicolons. With "Ref>Code;Prix>Tarif", the article's Ref
// goes to this table's Code and its Prix to Tarif.
void ControlTableur::ChoixArticleStock(const QString& ligne_article, const QString& regles, bool creer_nouvelle_ligne) {
    GrilleFlex* g = MSFlexGrid1;
    if (ZoneSaisieRefStock) ZoneSaisieRefStock->hide();
    // Saved because each rule applied moves the current column; it is put back before the row
    // height is adjusted.
    const int col = g->Col();
    const QStringList article = ligne_article.split(QLatin1Char('\t'));
    // A line of fewer than three fields changes nothing in the row, but the entry zone has already
    // been hidden.
    if (article.size() < 3 || !G_Table || g->Row() < 1) return;
    const auto& appli = G_frmMain().G_Application;
    const auto* desc = appli ? appli->DescStock.get() : nullptr;
    const auto* table_stock = desc ? G_frmMain().G_ListeTables.Find(desc->TableStock) : nullptr;
    if (!table_stock || !*table_stock) return;

    // A rule naming a field that either table lacks, or beyond the article's line, is passed over.
    for (const QString& regle : regles.split(QLatin1Char(';'))) {
        const QStringList p = regle.split(QLatin1Char('>'));
        if (p.size() < 2) continue;
        const auto* source = (*table_stock)->ListeAttribut.Find(p.at(0));
        const auto* dest = G_Table->ListeAttribut.Find(p.at(1));
        if (!source || !dest) continue;
        // Field indices start at 1 and the split line at 0: a source field of index 4 is read at
        // position 3.
        const int pos = (*source)->indice - 1;
        const int c = (*dest)->indice;
        if (pos < 0 || pos >= article.size() || c < 1 || c >= g->Cols()) continue;
        g->SetCol(c);
        g->SetText(article.at(pos));
    }
    g->SetCol(col);
    AjusteHauteurLigneCol(true, 0);
    // Notes the row as changed for the database, once its cells have been filled.
    if (G_Table->TableDansBaseMySql) AddIdLigneCouranteMaj();
    G_DonneesModifies = true;

    if (creer_nouvelle_ligne) {
        // The tool bar's own new-row command, with or without a bar shown.
        MenuXP_BoutonClick(QStringLiteral("NewArticle"), QString());
        return;
    }
    // Without a new row, the entry moves on to the quantity. A table with no Qte field leaves the
    // cursor on the column it started from.
    if (const auto* qte = G_Table->ListeAttribut.Find(QStringLiteral("Qte")); qte && (*qte)->indice < g->Cols())
        ClickCellule((*qte)->indice);
}
