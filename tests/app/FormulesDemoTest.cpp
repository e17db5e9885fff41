// The demo edition run as the program: the quotations' computed columns fill at load and
// follow an edit of a quotation's lines made in the child-table window; an invoice's amount
// with tax follows its amount typed in the grid, and unpaid invoices are painted.
#include "tests/support/Modales.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "grid/liaison/frmEditTableFils.h"
#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "controls/ControlOnglet.h"
#include "recordform/frmEditOnglets.h"
#include "tests/app/EssaiAppli.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

class DemoFormules : public EssaiAppli::DossierAppli {
protected:
    // The row's cells of the named fields, joined by "|".
    static QString Cellules(ControlTableur& grille, int ligne, const QStringList& champs) {
        QStringList v;
        for (const QString& c : champs) v << grille.FlexGrid->TextMatrix(ligne, grille.G_Table->ListeAttribut.Item(c)->indice);
        return v.join('|');
    }
    // A left click released on a data cell, as the grid reports it.
    static void Clic(ControlTableur& grille, int ligne, const QString& champ) {
        Ecran::CliqueCellule(*grille.FlexGrid, ligne, grille.G_Table->ListeAttribut.Item(champ)->indice);
    }
};

TEST_F(DemoFormules, ComputedColumnsFillAtLoadAndFollowEdits) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    // The first quotation's computed values are emptied: the load computes them again.
    const QString devis = Lit("Donnees\\Devis.txt");
    QStringList lignes = devis.split("\r\n");
    QStringList premiere = lignes.at(1).split('\t');
    ASSERT_EQ(premiere.size(), 20);
    for (int i = 6; i < 10; ++i) premiere[i].clear();
    lignes[1] = premiere.join('\t');
    appli.Ecrit("Donnees/Devis.txt", Codec::VersAnsi(lignes.join("\r\n")));

    const QStringList totaux{"TotalHT", "TotalTVA", "TotalTTC", "Validite"};
    QString au_chargement, apres_edition, ligne_editee, facture;
    QList<quint32> fonds;
    QStringList messages;
    ModuleMain::AuDemarrage = [&](frmMain& f) {
        QTimer::singleShot(0, &f, [&] {
            EXPECT_TRUE(EssaiAppli::OuvreTable(f, "Devis"));
            ControlTableur& grille = *f.ControlTableur1;
            au_chargement = Cellules(grille, 1, totaux);
            // The child-table window of the first quotation's lines: the last line's quantity
            // typed again, then OK.
            // The lines are the quotation's record window's second tab.
            EssaiAppli::QuandOnglets([&](frmEditOnglets& fenetre) {
                Ecran::Clique(fenetre.Onglets, Qt::LeftButton, fenetre.Onglets->lblTitre(2).Pixels().center());
                // Leaving the record tab may ask to save it: not a formula's message.
                Repondeur().Vide();
                ControlTableur& fils = *fenetre.ControlTableur;
                Clic(fils, 3, "Quantite");
                fils.ZoneNumerique->setText("3");
                ligne_editee = Cellules(fils, 3, {"Quantite", "MontantHT", "MontantTVA"});
                Ecran::Clique(fenetre.Valider);
            });
            EssaiAppli::DoubleClicLigne(grille, 1);
            apres_edition = Cellules(grille, 1, totaux);
            // An invoice's amount typed in its cell: the amount with tax follows.
            EXPECT_TRUE(EssaiAppli::OuvreTable(f, "Factures"));
            Clic(grille, 1, "TotalHT");
            grille.ZoneNumerique->setText("1000");
            facture = Cellules(grille, 1, {"TotalHT", "TotalTTC"});
            GrilleFlex& g = *grille.FlexGrid;
            const int payee = grille.G_Table->ListeAttribut.Item("Payee")->indice;
            for (int r = 1; r <= 2; ++r) {
                g.SetRow(r);
                g.SetCol(payee);
                fonds << g.CellBackColor();
            }
            messages = Repondeur().Textes();
            f.close();
        });
    };
    Repondeur().Vide();
    ASSERT_EQ(ModuleMain::Main({Executable()}), 0);
    const QString nbsp(QChar(0x00A0));
    EXPECT_EQ(au_chargement, "1" + nbsp + "148,00|229,60|1" + nbsp + "377,60|05/02/25");
    EXPECT_EQ(ligne_editee, "3|165,00|33,00");
    EXPECT_EQ(apres_edition, "1" + nbsp + "203,00|240,60|1" + nbsp + "443,60|05/02/25");
    EXPECT_EQ(facture, "1000|1" + nbsp + "200,00");
    // The unpaid invoice is painted.
    EXPECT_EQ(fonds, (QList<quint32>{0xFFFFFF, 0xC0C0FF}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(' ').toStdString();
}

} // namespace
