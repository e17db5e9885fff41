#pragma once
// The chart component the chart windows draw on: one grid of values (series by rows) shown
// as bars, stacked or side by side, as a line, or as a pie of one value per series, with
// labels, legend, per-series colours, point selection, double and right clicks, and a
// bitmap copy for the clipboard. Built on QtCharts; nothing above sees QtCharts.
#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class QCategoryAxis;

namespace Graphes {

enum class Type { Barres, Courbe, Camembert };

class GrapheQt : public QWidget {
    Q_OBJECT
public:
    explicit GrapheQt(QWidget* parent = nullptr);
    ~GrapheQt() override;

    // Series labels (shown in the legend) and row labels (the axis); values[s][r]. A value
    // missing from a shorter list counts 0. Colours are set afterwards, by series.
    void SetDonnees(const QStringList& series, const QStringList& lignes, const QList<QList<double>>& valeurs);
    // An invalid colour keeps the component's own.
    void SetCouleurSerie(int serie, const QColor& couleur);
    // Stacked: one bar per row, its height the rows' total; otherwise side by side.
    void SetEmpile(bool empile);
    void SetType(Type type);
    void SetLegende(bool visible);
    void SetTitre(const QString& titre);
    // How the value axis writes its numbers (the program's own regional form); unset, the
    // component's own.
    void SetFormatValeurs(std::function<QString(double)> format);
    // Whole ticks only (a count), 1 apart at the least.
    void SetValeursEntieres(bool entieres);

    int NbSeries() const { return series_.size(); }
    int NbLignes() const { return lignes_.size(); }
    double Valeur(int serie, int ligne) const;
    QString EtiquetteSerie(int serie) const { return series_.value(serie); }
    QString EtiquetteLigne(int ligne) const { return lignes_.value(ligne); }
    QColor CouleurSerie(int serie) const;
    Type TypeCourant() const { return type_; }
    bool Empile() const { return empile_; }
    bool Legende() const { return legende_; }
    QString Titre() const { return titre_; }
    // The series and row of the point last selected; -1 before any.
    int SerieCourante() const { return serie_courante_; }
    int LigneCourante() const { return ligne_courante_; }

    // The chart as a picture, and that picture alone in the clipboard.
    QImage Image();
    void CopieBitmap();

    // The component's own objects, for the tests of this layer.
    QObject* Dessin() const;
    // Where the point (bar, line point or pie slice) is drawn, in this widget's coordinates;
    // null when it is not drawn.
    std::optional<QPoint> PositionPoint(int serie, int ligne) const;
    // The texts drawn in the chart (axes, title, legend), as drawn.
    QStringList TextesDessines() const;
    // High enough for the title, the legend above and a value axis whose figures show whole.
    QSize minimumSizeHint() const override;

    // A point of the drawn chart was selected (bar, line point or pie slice).
    void ChoisitPoint(int serie, int ligne);

signals:
    void PointChoisi(int serie, int ligne);
    void DoubleClic();
    void ClicDroit(const QPoint& position);

private:
    void Redessine();
    void PlaceEtiquettesLignes();
    // The value axis's ticks over the values' span, as many as the plot's height holds.
    void PlaceGraduations();
    int GraduationsPossibles() const;
    // Above the chart while its entries hold on one line there, else down its right side,
    // so that no entry is cut.
    void PlaceLegende();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:

    class Vue;
    Vue* vue_ = nullptr;
    QCategoryAxis* axe_x_ = nullptr;
    QCategoryAxis* axe_y_ = nullptr;
    QStringList series_;
    QStringList lignes_;
    QList<QList<double>> valeurs_;
    QList<QColor> couleurs_;
    Type type_ = Type::Barres;
    bool empile_ = true;
    bool legende_ = true;
    bool entieres_ = false;
    double bas_ = 0, haut_ = 0;
    int graduations_ = 0;
    QString titre_;
    std::function<QString(double)> format_valeurs_;
    int serie_courante_ = -1;
    int ligne_courante_ = -1;
};

} // namespace Graphes
