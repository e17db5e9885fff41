#include "platform/graphiques/GrapheQt.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

namespace Graphes {

// The view passes double and right clicks up; the chart's own items report points.
class GrapheQt::Vue : public QChartView {
public:
    Vue(GrapheQt* hote) : QChartView(new QChart), hote_(hote) { setRenderHint(QPainter::Antialiasing); }

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        QChartView::mouseDoubleClickEvent(e);
        emit hote_->DoubleClic();
    }
    void mousePressEvent(QMouseEvent* e) override {
        QChartView::mousePressEvent(e);
        if (e->button() == Qt::RightButton) emit hote_->ClicDroit(e->position().toPoint());
    }

private:
    GrapheQt* hote_;
};

GrapheQt::GrapheQt(QWidget* parent) : QWidget(parent), vue_(new Vue(this)) {
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(vue_);
    Redessine();
}

GrapheQt::~GrapheQt() = default;

void GrapheQt::SetDonnees(const QStringList& series, const QStringList& lignes, const QList<QList<double>>& valeurs) {
    series_ = series;
    lignes_ = lignes;
    valeurs_ = valeurs;
    couleurs_ = QList<QColor>(series.size());
    serie_courante_ = ligne_courante_ = -1;
    Redessine();
}

void GrapheQt::SetCouleurSerie(int serie, const QColor& couleur) {
    if (serie < 0 || serie >= couleurs_.size()) return;
    couleurs_[serie] = couleur;
    Redessine();
}

void GrapheQt::SetEmpile(bool empile) {
    empile_ = empile;
    Redessine();
}

void GrapheQt::SetType(Type type) {
    type_ = type;
    Redessine();
}

void GrapheQt::SetLegende(bool visible) {
    legende_ = visible;
    vue_->chart()->legend()->setVisible(visible);
}

void GrapheQt::SetTitre(const QString& titre) {
    titre_ = titre;
    vue_->chart()->setTitle(titre);
}

double GrapheQt::Valeur(int serie, int ligne) const {
    if (serie < 0 || serie >= valeurs_.size()) return 0;
    return valeurs_.at(serie).value(ligne, 0.0);
}

QColor GrapheQt::CouleurSerie(int serie) const { return couleurs_.value(serie); }

QObject* GrapheQt::Dessin() const { return vue_->chart(); }

void GrapheQt::ChoisitPoint(int serie, int ligne) {
    serie_courante_ = serie;
    ligne_courante_ = ligne;
    emit PointChoisi(serie, ligne);
}

QImage GrapheQt::Image() { return vue_->grab().toImage(); }

void GrapheQt::CopieBitmap() {
    const QImage image = Image();
    QClipboard* presse = QApplication::clipboard();
    presse->clear();
    presse->setImage(image);
}

void GrapheQt::Redessine() {
    QChart* graphe = vue_->chart();
    graphe->removeAllSeries();
    for (QAbstractAxis* axe : graphe->axes()) {
        graphe->removeAxis(axe);
        delete axe;
    }
    graphe->setTitle(titre_);
    graphe->legend()->setVisible(legende_);

    if (type_ == Type::Camembert) {
        auto* camembert = new QPieSeries;
        for (int s = 0; s < series_.size(); ++s) {
            auto* part = camembert->append(series_.at(s), Valeur(s, 0));
            if (couleurs_.value(s).isValid()) part->setBrush(couleurs_.value(s));
            connect(part, &QPieSlice::clicked, this, [this, s] { ChoisitPoint(s, 0); });
        }
        graphe->addSeries(camembert);
        return;
    }

    double bas = 0, haut = 0;
    auto* axe_x = new QBarCategoryAxis;
    axe_x->append(lignes_);
    auto* axe_y = new QValueAxis;
    graphe->addAxis(axe_x, Qt::AlignBottom);
    graphe->addAxis(axe_y, Qt::AlignLeft);

    if (type_ == Type::Courbe) {
        for (int s = 0; s < series_.size(); ++s) {
            auto* ligne = new QLineSeries;
            ligne->setName(series_.at(s));
            ligne->setPointsVisible(true);
            for (int r = 0; r < lignes_.size(); ++r) {
                ligne->append(r, Valeur(s, r));
                bas = std::min(bas, Valeur(s, r));
                haut = std::max(haut, Valeur(s, r));
            }
            if (couleurs_.value(s).isValid()) ligne->setColor(couleurs_.value(s));
            connect(ligne, &QLineSeries::clicked, this, [this, s](const QPointF& p) { ChoisitPoint(s, qRound(p.x())); });
            graphe->addSeries(ligne);
            // The line is placed on the row positions of the category axis.
            auto* axe_lignes = new QValueAxis;
            axe_lignes->setRange(-0.5, lignes_.size() - 0.5);
            axe_lignes->setVisible(false);
            graphe->addAxis(axe_lignes, Qt::AlignTop);
            ligne->attachAxis(axe_lignes);
            ligne->attachAxis(axe_y);
        }
    } else {
        QAbstractBarSeries* barres = empile_ ? static_cast<QAbstractBarSeries*>(new QStackedBarSeries)
                                             : static_cast<QAbstractBarSeries*>(new QBarSeries);
        QList<double> positif(lignes_.size()), negatif(lignes_.size());
        for (int s = 0; s < series_.size(); ++s) {
            auto* ensemble = new QBarSet(series_.at(s));
            for (int r = 0; r < lignes_.size(); ++r) {
                const double v = Valeur(s, r);
                *ensemble << v;
                if (empile_) (v < 0 ? negatif : positif)[r] += v;
                bas = std::min(bas, empile_ ? negatif[r] : v);
                haut = std::max(haut, empile_ ? positif[r] : v);
            }
            if (couleurs_.value(s).isValid()) ensemble->setColor(couleurs_.value(s));
            connect(ensemble, &QBarSet::clicked, this, [this, s](int r) { ChoisitPoint(s, r); });
            barres->append(ensemble);
        }
        barres->setBarWidth(0.9);
        graphe->addSeries(barres);
        barres->attachAxis(axe_x);
        barres->attachAxis(axe_y);
    }
    axe_y->setRange(bas, haut > bas ? haut : bas + 1);
    axe_y->applyNiceNumbers();
}

} // namespace Graphes
