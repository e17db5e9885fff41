#pragma once
// The statistics window: a descriptor's yearly figures by month, quarter, half-year or
// year, as bars and as a report page, filtered by up to two attribute values.
#include "charts/calcul/CumulsStatistiques.h"

#include <QDialog>
#include <memory>

class ClassStatistique;
class PageStatique;
class QComboBox;
class QLabel;
class QPushButton;
class QSplitter;
namespace Graphes {
class GrapheQt;
}

class frmStatistiques : public QDialog {
    Q_OBJECT
public:
    explicit frmStatistiques(QWidget* parent = nullptr);
    ~frmStatistiques() override;

    // The descriptor of that 1-based number of the application's list.
    void Initialisation(int indice);
    // The main window's entry: the window shown modal.
    static void Ouvre(int indice);

    void TraceGraphique();
    void GenereTableauHtml();
    static QString CheminPage();

    QPushButton* HardCopy;
    QLabel* Valeur;
    QComboBox* AnneeDebut;
    QComboBox* AnneeFin;
    QComboBox* Echelle;
    QLabel* LibZoom;
    QComboBox* ValZoom;
    QLabel* LibZoom2;
    QComboBox* ValZoom2;
    Graphes::GrapheQt* Courbe;
    PageStatique* tableau;
    QPushButton* Imprimer;
    // The rows read whose date falls in no month; hidden when there is none.
    QLabel* SansPeriode;

    // Between the chart and the report page, moved by the user.
    QSplitter* Separation;

    const CumulsStatistiques& Cumuls() const { return cumuls_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ChargeDonnees();
    void InitListesZoom();
    void Recalcule();
    ChoixStatistiques Choix() const;

    std::shared_ptr<ClassStatistique> StatCourante;
    CumulsStatistiques cumuls_;
    bool EnChargement = false;
    bool m_separation_placee = false;
};
