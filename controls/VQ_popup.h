#pragma once
// The program's context menu. The host fills it with labelled items, each carrying a key,
// and shows it at the mouse pointer; the chosen item comes back through ClicSurPopup
// before aff_popup returns. Up to 29 items show as a popup menu with ticks, disabled items
// and separators; from 30 items on, or when forced, they show in the choice-list window.
// A button's list opens under the button instead (aff_popup_sous), as a menu button's does.
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>

class QAction;
class QMenu;

// One item: the label shown and the key handed back.
class ClassuNcHOIX {
public:
    QString Libelle;
    QString MotCle;
};

class VQ_popup : public QWidget {
    Q_OBJECT
public:
    static constexpr int NbSlots = 30;

    explicit VQ_popup(QWidget* parent = nullptr);

    // Its surface, a small square that opens the menu (most hosts keep it hidden).
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void Clear();
    // An empty label becomes "-" with the key "" (written back into the caller's variables).
    void AddItem(QString& Libelle, QString& MotCle);
    void AddItem(const QString& Libelle, const QString& MotCle);
    // Not supported: says so and changes nothing.
    void RemoveItem(int ignore = 0);
    // Ticks every filled menu slot whose caption is Libelle exactly.
    void CheckItem(const QString& Libelle);
    // Slots 1 to 30; any other index is ignored.
    void CheckItemIndex(int Index, bool is_checked);
    void EnableItemIndex(int Index, bool is_actif);
    void aff_popup(bool ForcerFenetre = false);
    // The same, the menu or window under the button `bouton` (screen coordinates), or above
    // it when the screen has no room below.
    void aff_popup_sous(const QRect& bouton, bool ForcerFenetre = false);
    void fin_popup() {}

    // The items since the last Clear.
    const QList<ClassuNcHOIX>& Items() const { return m_items; }
    int NbItems() const { return m_items.size(); }
    // Menu slot 1 to 30.
    QAction* choix(int i) const;
    // A separator label: first and last characters both "-".
    static bool IsSeparateur(const QString& libelle);

    QMenu* popup;
    // A label framed by dashes that carries a key is a heading the user may choose
    // (set before the items are added).
    bool TitresChoisissables = false;

signals:
    void ClicSurPopup(short indice, const QString& MotCle);
    void MouseDown(short Button, short Shift, float X, float Y);
    void MouseUp(short Button, short Shift, float X, float Y);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void Affiche(bool ForcerFenetre);
    void AfficheMenu();
    void AfficheFenetre();
    // Where a window of that size opens: under the button when one is given, else at the
    // pointer.
    QPoint Place(const QSize& taille) const;

    QList<ClassuNcHOIX> m_items;
    std::array<QAction*, NbSlots> m_slots{};
    std::optional<QRect> m_bouton;
};

// Mouse button and modifier numbers as the controls' mouse events carry them.
short BoutonSouris(Qt::MouseButtons boutons);
short TouchesSouris(Qt::KeyboardModifiers touches);
