#pragma once
// The period and category chart: bars, curve or pie of a table's rows over the main
// window's chart period, with its figures, zoom list and summary table.
#include "charts/calcul/CalculGraphique.h"
#include "charts/calcul/SommairesGraphiques.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class ClassTable;
class PageStatique;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSplitter;
class QWidget;
namespace Graphes {
class GrapheQt;
}

class ControlGraphique : public QWidget {
    Q_OBJECT
public:
    explicit ControlGraphique(QWidget* parent = nullptr);
    ~ControlGraphique() override;

    // Computes and shows everything. liste_categ is the host's list: the categories found
    // in the rows are appended to it and stay for later computations. False when nothing
    // was drawn (capacity, a faulty reference: its message was shown).
    bool Initialisation(const QString& Titre, std::shared_ptr<ClassTable> la_table, const QStringList& liste_valeurs,
                        const QString& AttrDate, const QString& AttrMontant, const QString& AttrCateg,
                        QStringList& liste_categ, const QStringList& liste_couleur, int couleur_total,
                        const QString& AttrZoom, bool FaireInitZoom);
    void ImprimerTableau();

    // The double click's rows: the point's rows of liste_valeurs in a locked grid.
    void AfficheLignesPoint(int serie, int ligne);
    // Copies the host window (frmGraphique.HardCopy_Click).
    std::function<void()> HardCopy;

    // The page written at the last computation.
    static QString CheminTableau();

    QLabel* Periode;
    QPushButton* ChoixPeriode;
    QLabel* LabZoom;
    QComboBox* Zoom;
    QLabel* Valeur;
    Graphes::GrapheQt* Courbe;
    Graphes::GrapheQt* Repartition;
    QRadioButton* OptionHisto;
    QRadioButton* OptionCourbe;
    QRadioButton* OptionCamembert;
    QWidget* FrameCategorie;
    QRadioButton* OptionCumulCateg;
    QRadioButton* OptionParCategorie;
    QLabel* Total;
    QLabel* Lab_moyenne;
    QLabel* Moyenne;
    QLabel* LabMoyEchelle;
    QLabel* MoyEchelle;
    // The rows whose date falls in no period; hidden when there is none.
    QLabel* SansPeriode;
    PageStatique* tableau;
    QPushButton* Imprimer;
    QPushButton* CopieFenetre;
    // Between the charts and the table, moved by the user.
    QSplitter* Separation;

    const CalculGraphique& Calcul() const { return calcul_; }

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The table shows its rows whole where the charts keep the height of their options.
    void AjusteSeparation();

    bool Recalcule();
    void InitZoom();
    void DessineCourbe();
    void DessineRepartition();
    void Choisir();
    void PointChoisi(int serie, int ligne);
    bool TroisDecimales() const;

    QString titre_;
    std::shared_ptr<ClassTable> table_;
    QStringList lignes_;
    QString attr_date_, attr_montant_, attr_categ_, attr_zoom_, lib_zoom_;
    QStringList* categories_ = nullptr;
    QStringList couleurs_;
    int couleur_total_ = 0;
    std::optional<ReglagesPeriodes> reglages_;
    PeriodeGraphique periode_;
    CalculGraphique calcul_;
    bool CalculEnCours = false;
    QWidget* m_bas = nullptr;
};
