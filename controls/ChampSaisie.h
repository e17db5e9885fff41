#pragma once
// One entry box of the date and point widgets. Its background is its validity mark: white
// when the text is accepted, red when refused. A red box keeps the focus: Tab, a click into
// another control of the window and a move of the focus by the program are refused, except
// towards the widgets named free (the widget's own buttons). Escape is discarded and
// reported, entering the box selects its whole text.
#include <QColor>
#include <QLineEdit>
#include <QList>
#include <QPointer>

class ChampSaisie : public QLineEdit {
    Q_OBJECT
public:
    explicit ChampSaisie(QWidget* parent = nullptr);

    // White (accepted) or red (refused).
    void MarqueValide(bool valide);
    // Any other background, until the next mark.
    void FixeFond(const QColor& couleur);
    QColor Fond() const;
    bool EstRefuse() const { return m_refuse; }

    // The focus may go to these widgets (and their children) while the box is red.
    void SortieLibreVers(QWidget* w) { m_libres.append(w); }
    // Red like MarqueValide(false), but the focus may also go to these widgets, which can
    // mend the cause (the other boxes of one date); the next mark ends it.
    void RefuseSaufVers(const QList<QWidget*>& voisins);
    // A "." typed is entered as "," (decimal-comma regional format).
    void RemplacePointParVirgule(bool oui) { m_pointEnVirgule = oui; }

signals:
    void Echap();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    bool EstLibre(const QWidget* w) const;
    bool ClicPrendraitLeFocus(QWidget* cible) const;
    void MajGarde();

    bool m_refuse = false;
    bool m_pointEnVirgule = false;
    bool m_garde = false;
    QList<QPointer<QWidget>> m_libres;
    QList<QPointer<QWidget>> m_voisins;
};
