#pragma once
// The charts a table declares, grouped by summary: one button a summary, one tab a chart
// of the chosen summary, the chart drawn when its tab is chosen.
#include "charts/calcul/SommairesGraphiques.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class ClassTable;
class ControlAnaCom;
class ControlGraphique;
class ControlTableur;
class QLabel;
class QRadioButton;
class QTabBar;

class frmGraphique : public QDialog {
    Q_OBJECT
public:
    explicit frmGraphique(QWidget* parent = nullptr);
    ~frmGraphique() override;

    // First load: Sommaire becomes the summary of the list's first chart.
    void Initialisation(const QString& nom_table, const ListeGraphiques& liste_graphique, QString& Sommaire,
                        bool premier_chgt, const QString& tab_valeurs);
    void HardCopy_Click();

    // The grid's chart function: the window on the table's charts and rows, shown modal.
    static void Ouvre(ControlTableur& tableur, ClassTable& table, const QString& tab_valeurs);

    QList<QRadioButton*> OptionSommaire;
    QTabBar* Onglets;
    ControlGraphique* Graphique;
    ControlAnaCom* AnaCom;
    QLabel* FramePatientez;

    // The chart of tab index (from 1) of the current summary.
    void AfficheGraphique(int index);
    const ListeGraphiques& ListeOnglets() const { return liste_onglets; }
    // The categories and colours of a chart: its category table's records, or its own lists.
    static void CategoriesDe(const ClassUnGraphique& g, QStringList& categories, QStringList& couleurs);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QString nom_table;
    ListeGraphiques liste_graphique;
    QStringList liste_lignes;
    QString tab_valeurs;
    ListeGraphiques liste_onglets;
    // The drawn chart's categories, built anew at each drawing; the chart control reads
    // and extends them while it shows.
    QStringList categories_;
    bool chargement_en_cours = false;
};
