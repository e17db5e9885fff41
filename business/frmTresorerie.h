#pragma once
// The treasury window: for the main window's period, the running balances by day, the
// monthly balances of what was invoiced and of what was paid (charts or HTML tables), the
// cash journal, the monthly bank statement and the bank reconciliation summary.
#include "business/tresorerie/ChiffresTresorerie.h"

#include <QDialog>
#include <QString>

class ControlOnglet;
class ControlTableur;
class Navigateur;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class VQ_popup;
namespace Graphes {
class GrapheQt;
}

class frmTresorerie : public QDialog {
    Q_OBJECT
public:
    explicit frmTresorerie(QWidget* parent = nullptr);
    ~frmTresorerie() override;

    // The collections are the caller's own, kept for a later period change; charger_tables
    // false reuses the rows read by an earlier call. onglet_defaut "BALANCE",
    // "ENCAISSEMENTS" or "CAISSE" opens that tab, anything else the first.
    void Initialisation(const QString& titre, const DescsTresorerie& desc_recette, const DescsTresorerie& desc_depense,
                        const DescsTresorerie& desc_depots, const DescsTresorerie& desc_releve_bq, bool charger_tables,
                        const QString& onglet_defaut);
    // The main window's entry: computed under the progress window, then shown modal.
    static void Ouvre(const QString& onglet_defaut);

    void ChoixPeriode_Click();
    void Onglets_OngletClick();
    void OptionGraphique_Click();
    void OptionTableau_Click();
    void ListeRecNonRappr_Click();
    void ListeDepNonRappr_Click();
    void HardCopy_Click();
    // Charts: the 1-based series and row of a selected point; the double-click of the two
    // bar charts; the right button (2) and the popup's choice.
    void Courbe_PointChoisi(int serie, int ligne);
    void Balance_PointChoisi(int serie, int ligne);
    void Encaissements_PointChoisi(int serie, int ligne);
    void Balance_DblClick();
    void Encaissements_DblClick();
    void Graphe_MouseDown(Graphes::GrapheQt* graphe, int bouton);
    void popup_ClicSurPopup(short indice, const QString& MotCle);

    const ChiffresTresorerie& Chiffres() const { return chiffres_; }
    // The window's layout rules, also run at every size change.
    void Form_Resize();
    // The smallest size at which the band, the chart and the largest legend show whole.
    QSize TailleMinimum() const;

    QFrame* FrameValeur;
    QLabel* Valeur;
    QLabel* Periode;
    QPushButton* ChoixPeriode;
    QPushButton* HardCopy;
    ControlOnglet* Onglets;
    Graphes::GrapheQt* Courbe;
    Graphes::GrapheQt* Balance;
    Graphes::GrapheQt* Encaissements;
    Navigateur* tab_balance;
    Navigateur* tab_encaissements;
    ControlTableur* Caisse;
    ControlTableur* ReleveMensuelBanque;
    QRadioButton* OptionGraphique;
    QRadioButton* OptionTableau;
    QFrame* LegendesCourbes;
    QFrame* LegendesBalance;
    QFrame* LegendesEncaissements;
    QFrame* LegendesRappr;
    QWidget* LigneRappr;  // the third line of the curve legend
    QLabel* LabRecettesTTC;
    QLabel* LabDepensesTTC;
    QLabel* LabDeltaTTC;
    QLabel* LabRecPayesTTC;
    QLabel* LabDepPayesTTC;
    QLabel* LabDeltaPaye;
    QLabel* Lab512;
    QLabel* LabRecNonRappr;
    QLabel* LabDepNonRappr;
    QLabel* LabCaisse;
    QLabel* LabReleveCalcule;
    QLabel* LabReleveBanque;
    QLabel* LabDelta;
    QLabel* LabAlerte;
    QPushButton* ListeRecNonRappr;
    QPushButton* ListeDepNonRappr;
    VQ_popup* popup;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Couleurs();
    void RemplitCourbe();
    void RemplitBarres(Graphes::GrapheQt* graphe, bool paye);
    void GenereHtml(bool paye);
    double AfficheReleveMensuelBanque();
    double AfficheJournalCaisse();
    void Lie(ControlTableur* grille, const std::shared_ptr<ClassTable>& table, const QString& lignes);
    void RemplitRapprochement(double caisse, double releve);
    void DetailMois(bool paye);
    void ListeNonRappr(bool recettes);
    void ChoisitPointBarres(bool paye, int serie, int ligne);
    QString Montant(double v) const;
    QString CleOnglet() const;

    QString titre_;
    const DescsTresorerie* desc_recette_ = nullptr;
    const DescsTresorerie* desc_depense_ = nullptr;
    const DescsTresorerie* desc_depots_ = nullptr;
    const DescsTresorerie* desc_releve_bq_ = nullptr;
    bool AffichageEnCours = false;
    short MoisSelectBalance = 0;
    short MoisSelectEncaissements = 0;
    bool DetailEnCoursBalance = false;
    bool DetailEnCoursEncaissements = false;
    QList<QLabel*> legendes_;  // captions drawn on the window's background
    QList<QLabel*> valeurs_rappr_;
    ChiffresTresorerie chiffres_;
};
