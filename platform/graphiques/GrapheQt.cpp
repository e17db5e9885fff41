#include "platform/graphiques/GrapheQt.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace Graphes {

namespace {

// The component lays out every text it draws (title, legend, axis labels) as markup: a label
// of data is escaped, so that it shows as it is and names no picture to load.
QString Texte(const QString& t) { return t.toHtmlEscaped(); }

} // namespace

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
    // The row labels turn or thin out as the plot narrows, the value ticks as it lowers.
    // The ticks are placed again after the component's layout, never inside it.
    connect(vue_->chart(), &QChart::plotAreaChanged, this, [this] {
        if (GraduationsPossibles() != graduations_)
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (GraduationsPossibles() != graduations_) PlaceGraduations();
                },
                Qt::QueuedConnection);
        PlaceEtiquettesLignes();
    });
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
    PlaceLegende();
    updateGeometry();
}

void GrapheQt::SetValeursEntieres(bool entieres) {
    if (entieres == entieres_) return;
    entieres_ = entieres;
    Redessine();
}

QSize GrapheQt::minimumSizeHint() const {
    // High enough for its title, a legend above it, the row labels and three value ticks
    // whose figures each show whole (see GraduationsPossibles).
    const QChart* graphe = vue_->chart();
    const QMargins m = graphe->margins();
    const int ligne = QFontMetrics(axe_y_ ? axe_y_->labelsFont() : font()).height();
    int hauteur = m.top() + m.bottom() + 4 * (ligne + 9) + ligne + 12;
    if (!titre_.isEmpty()) hauteur += QFontMetrics(graphe->titleFont()).height() + 8;
    if (legende_ && graphe->legend()->alignment() == Qt::AlignTop)
        hauteur += QFontMetrics(graphe->legend()->font()).height() + 12;
    return {QWidget::minimumSizeHint().width(), hauteur};
}

void GrapheQt::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    PlaceLegende();
}

void GrapheQt::PlaceLegende() {
    QLegend* legende = vue_->chart()->legend();
    const QFontMetrics fm(legende->font());
    // Each entry: its mark, its text and the room around them.
    int ligne = 0;
    for (const QString& s : series_) ligne += fm.horizontalAdvance(s) + fm.height() + 3 * fm.averageCharWidth();
    const Qt::Alignment place = ligne > width() * 9 / 10 ? Qt::AlignRight : Qt::AlignTop;
    if (legende->alignment() != place) {
        legende->setAlignment(place);
        updateGeometry();
    }
}

void GrapheQt::SetTitre(const QString& titre) {
    titre_ = titre;
    vue_->chart()->setTitle(Texte(titre));
    updateGeometry();
}

double GrapheQt::Valeur(int serie, int ligne) const {
    if (serie < 0 || serie >= valeurs_.size()) return 0;
    return valeurs_.at(serie).value(ligne, 0.0);
}

QColor GrapheQt::CouleurSerie(int serie) const { return couleurs_.value(serie); }

void GrapheQt::SetFormatValeurs(std::function<QString(double)> format) {
    format_valeurs_ = std::move(format);
    Redessine();
}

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
    // The axes stay for the widget's life: only the series are made anew.
    graphe->removeAllSeries();
    if (!axe_x_) {
        axe_x_ = new QCategoryAxis;
        axe_x_->setGridLineVisible(false);
        axe_x_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        axe_y_ = new QCategoryAxis;
        axe_y_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        graphe->addAxis(axe_x_, Qt::AlignBottom);
        graphe->addAxis(axe_y_, Qt::AlignLeft);
    }
    graphe->setTitle(Texte(titre_));
    graphe->legend()->setVisible(legende_);
    PlaceLegende();
    const bool camembert = type_ == Type::Camembert;
    axe_x_->setVisible(!camembert);
    axe_y_->setVisible(!camembert);

    if (camembert) {
        auto* parts = new QPieSeries;
        for (int s = 0; s < series_.size(); ++s) {
            auto* part = parts->append(Texte(series_.at(s)), Valeur(s, 0));
            if (couleurs_.value(s).isValid()) part->setBrush(couleurs_.value(s));
            connect(part, &QPieSlice::clicked, this, [this, s] { ChoisitPoint(s, 0); });
        }
        graphe->addSeries(parts);
        return;
    }

    // Rows sit on whole positions; their labels are placed by PlaceEtiquettesLignes.
    double bas = 0, haut = 0;
    axe_x_->setRange(-0.5, std::max<double>(lignes_.size(), 1) - 0.5);
    if (type_ == Type::Courbe) {
        for (int s = 0; s < series_.size(); ++s) {
            auto* ligne = new QLineSeries;
            ligne->setName(Texte(series_.at(s)));
            ligne->setPointsVisible(true);
            for (int r = 0; r < lignes_.size(); ++r) {
                ligne->append(r, Valeur(s, r));
                bas = std::min(bas, Valeur(s, r));
                haut = std::max(haut, Valeur(s, r));
            }
            if (couleurs_.value(s).isValid()) ligne->setColor(couleurs_.value(s));
            connect(ligne, &QLineSeries::clicked, this, [this, s](const QPointF& p) { ChoisitPoint(s, qRound(p.x())); });
            graphe->addSeries(ligne);
            ligne->attachAxis(axe_x_);
            ligne->attachAxis(axe_y_);
        }
    } else {
        QAbstractBarSeries* barres = empile_ ? static_cast<QAbstractBarSeries*>(new QStackedBarSeries)
                                             : static_cast<QAbstractBarSeries*>(new QBarSeries);
        QList<double> positif(lignes_.size()), negatif(lignes_.size());
        for (int s = 0; s < series_.size(); ++s) {
            auto* ensemble = new QBarSet(Texte(series_.at(s)));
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
        barres->attachAxis(axe_x_);
        barres->attachAxis(axe_y_);
    }
    bas_ = bas;
    haut_ = haut;
    PlaceGraduations();
    PlaceEtiquettesLignes();
}

int GrapheQt::GraduationsPossibles() const {
    // Seven and more all leave the component's own choice of ticks as it is.
    constexpr int Assez = 7;
    const double hauteur = vue_->chart()->plotArea().height();
    if (hauteur <= 0) return Assez;
    // The component shares the axis's height among its ticks and one more, less a padding of
    // 4 pixels above and below each label, and cuts a label to "..." that is higher than that.
    constexpr int Marges = 2 * 4 + 1;
    const int par_graduation = QFontMetrics(axe_y_->labelsFont()).height() + Marges;
    return std::clamp(int(hauteur / par_graduation) - 1, 2, Assez);
}

void GrapheQt::PlaceGraduations() {
    if (!axe_y_ || type_ == Type::Camembert) return;
    const double bas = bas_, haut = haut_;
    // No more ticks than the plot's height holds with each figure whole.
    const int possibles = GraduationsPossibles();
    graduations_ = possibles;
    // The value ticks are categories, each labelled at its value in the caller's form.
    for (const QString& c : axe_y_->categoriesLabels()) axe_y_->remove(c);
    int n = 0;
    double pas = 1;
    if (entieres_) {
        // Steps of 1, 2 or 5 times a power of ten, at most five of them.
        const int intervalles = std::clamp(possibles - 1, 1, 5);
        const double min = std::floor(bas), max = std::max(std::ceil(haut), min + 1);
        for (double dix = 1; (max - min) / pas > intervalles; dix *= 10)
            for (const double m : {1.0, 2.0, 5.0, 10.0}) {
                pas = m * dix;
                if ((max - min) / pas <= intervalles) break;
            }
        const double debut = std::floor(min / pas) * pas, fin = std::ceil(max / pas) * pas;
        axe_y_->setRange(debut, fin);
        n = int(std::lround((fin - debut) / pas)) + 1;
    } else {
        // The nice numbers start from the component's own tick count, not the last chart's,
        // and from fewer where the plot is low.
        for (int voulues = std::min(5, possibles);; --voulues) {
            axe_y_->setRange(bas, haut > bas ? haut : bas + 1);
            axe_y_->setTickCount(std::max(voulues, 2));
            axe_y_->applyNiceNumbers();
            n = std::max(axe_y_->tickCount(), 2);
            if (n <= possibles || voulues <= 2) break;
        }
        if (n > possibles) n = 2;
        pas = (axe_y_->max() - axe_y_->min()) / (n - 1);
    }
    axe_y_->setStartValue(axe_y_->min());
    for (int i = 0; i < n; ++i) {
        // Computed ticks land a hair off round values: "-0" and "2,9999" are not shown.
        double v = axe_y_->min() + i * pas;
        v = std::round(v / pas * 1e6) * pas / 1e6;
        if (std::abs(v) < pas * 1e-9) v = 0;
        axe_y_->append(Texte(format_valeurs_ ? format_valeurs_(v) : QString::number(v)), v);
    }
}

void GrapheQt::PlaceEtiquettesLignes() {
    QChart* graphe = vue_->chart();
    if (!axe_x_ || type_ == Type::Camembert) return;
    const double largeur = graphe->plotArea().width();
    const int n = int(lignes_.size());
    if (largeur <= 0 || n == 0) return;
    // Rows without a label (the days of a month) take no place of their own.
    QList<int> avec;
    for (int i = 0; i < n; ++i)
        if (!lignes_.at(i).isEmpty()) avec << i;
    const QFontMetrics fm(axe_x_->labelsFont());
    int plus_large = 0;
    for (const int i : avec) plus_large = std::max(plus_large, fm.horizontalAdvance(lignes_.at(i)));
    // The component cuts a label wider than the axis shared among its labels (less its
    // margins); between two labels there must be room for one. Labels are kept from the
    // first on, each clear of the last kept.
    constexpr int Marges = 10;
    const double par_ligne = largeur / n;
    const auto garde = [&](int taille) {
        for (int ecart = 0;; ecart += 2) {
            QList<int> gardes;
            int derniere = 0;
            for (const int i : avec)
                if (gardes.isEmpty() || (i - derniere) * par_ligne >= taille + Marges + ecart) {
                    gardes << i;
                    derniere = i;
                }
            if (gardes.size() <= 1 || largeur / (gardes.size() + 1) - 8 >= taille) return gardes;
        }
    };
    // Flat while every label has its room, else upright, and then one in so many.
    QList<int> gardes = garde(plus_large);
    const bool debout = gardes.size() < avec.size();
    if (debout) gardes = garde(fm.height());
    QStringList vues;
    for (const int i : gardes) {
        // The component keeps one category a label: a repeated label gets an invisible mark.
        QString t = Texte(lignes_.at(i));
        while (vues.contains(t)) t += QChar(0x200B);
        vues << t;
    }
    if (axe_x_->categoriesLabels() == vues && axe_x_->labelsAngle() == (debout ? -90 : 0)) return;
    for (const QString& c : axe_x_->categoriesLabels()) axe_x_->remove(c);
    axe_x_->setStartValue(-0.5);
    for (int j = 0; j < gardes.size(); ++j) axe_x_->append(vues.at(j), gardes.at(j));
    axe_x_->setLabelsAngle(debout ? -90 : 0);
}

std::optional<QPoint> GrapheQt::PositionPoint(int serie, int ligne) const {
    QChart* graphe = vue_->chart();
    const auto series = graphe->series();
    if (series.isEmpty() || serie < 0 || serie >= series_.size()) return std::nullopt;
    const auto versWidget = [this, graphe](const QPointF& dans_graphe) {
        const QPoint vue = vue_->mapFromScene(graphe->mapToScene(dans_graphe));
        return vue_->viewport()->mapTo(const_cast<GrapheQt*>(this), vue);
    };
    if (type_ == Type::Camembert) {
        auto* camembert = qobject_cast<QPieSeries*>(series.first());
        if (!camembert || serie >= camembert->count()) return std::nullopt;
        const QPieSlice* part = camembert->slices().at(serie);
        if (part->angleSpan() <= 0) return std::nullopt;
        const QRectF zone = graphe->plotArea();
        const double rayon = std::min(zone.width(), zone.height()) * camembert->pieSize() / 2;
        const double angle = qDegreesToRadians(part->startAngle() + part->angleSpan() / 2);
        return versWidget(zone.center() + QPointF(rayon / 2 * std::sin(angle), -rayon / 2 * std::cos(angle)));
    }
    if (ligne < 0 || ligne >= lignes_.size()) return std::nullopt;
    if (type_ == Type::Courbe) {
        if (serie >= series.size()) return std::nullopt;
        return versWidget(graphe->mapToPosition(QPointF(ligne, Valeur(serie, ligne)), series.at(serie)));
    }
    const double v = Valeur(serie, ligne);
    if (v == 0) return std::nullopt;
    double x = ligne, y = v / 2;
    if (empile_) {
        double base = 0;
        for (int s = 0; s < serie; ++s)
            if ((Valeur(s, ligne) < 0) == (v < 0)) base += Valeur(s, ligne);
        y = base + v / 2;
    } else {
        const double bande = 0.9 / series_.size();
        x = ligne - 0.45 + (serie + 0.5) * bande;
    }
    return versWidget(graphe->mapToPosition(QPointF(x, y), series.first()));
}

QStringList GrapheQt::TextesDessines() const {
    QStringList textes;
    for (QGraphicsItem* i : vue_->scene()->items(Qt::AscendingOrder)) {
        auto* t = dynamic_cast<QGraphicsTextItem*>(i);
        if (t && t->isVisible() && !t->toPlainText().isEmpty()) textes << t->toPlainText();
    }
    return textes;
}

} // namespace Graphes
