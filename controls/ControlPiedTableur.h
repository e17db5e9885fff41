#pragma once
// The strip under a grid: up to 20 small text zones side by side (column computations, the
// table's refresh note), addressed by key and laid out from the left, each as wide as its
// text. Places and sizes are in twips.
#include "controls/PartieAffichage.h"

#include <QString>
#include <QWidget>
#include <array>

class ControlPiedTableur : public QWidget {
    Q_OBJECT
public:
    static constexpr int NbZones = 20;

    explicit ControlPiedTableur(QWidget* parent = nullptr);

    // Its zones side by side; at least one line high.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Hides every zone; keys and texts stay until the zones are reused.
    void Clear();
    // False when the 20 zones are in use (the message says so).
    bool add_zone(const QString& Cle, const QString& texte);
    // The first zone of that key, shown or not, takes the text.
    void maj_zone(const QString& Cle, const QString& texte);

    int nb_zones() const { return m_nbZones; }
    // Moves on at every change of the zones (Clear, add_zone, maj_zone).
    quint64 Version() const { return m_version; }
    const PartieAffichage& Zone(int i) const { return m_zones.at(i); }
    // Width of a text in the footer's font, twips.
    int LargeurTexte(const QString& texte) const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void PlaceZones();

    std::array<PartieAffichage, NbZones> m_zones;
    int m_nbZones = 0;
    quint64 m_version = 0;
};
