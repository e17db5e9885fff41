#include "tests/support/Ecran.h"
#include "tests/support/EcranPeinture.h"
#include "platform/Couleurs.h"
#include "platform/fenetres/Fond.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHash>
#include <QImage>
#include <QGuiApplication>
#include <QPixmap>
#include <QComboBox>
#include <QDialog>
#include <QMainWindow>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <gtest/gtest.h>

namespace Ecran {
namespace {

constexpr int TailleMin = 5;
constexpr const char* HorsRegle = "ecran_hors_regle";
constexpr const char* Defilant = "ecran_defilant";

int g_fenetres = 0;
int g_defauts = 0;
QSet<QString> g_signales;               // faults already reported in this test
QList<QPointer<QWidget>> g_enAttente;   // windows shown and not yet checked
QHash<const QWidget*, const QMetaObject*> g_classes;  // what each window was shown as
// The window the last press went to: the window system gives it the keys (and says so to
// Qt later, or, while a pop-up holds the keyboard, never).
QPointer<QWidget> g_activee;

QString Texte(const QWidget* w) {
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    return {};
}

QString Decrit(const QWidget* w) {
    QString d = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) d += " \"" + w->objectName() + '"';
    const QString t = Texte(w);
    if (!t.isEmpty()) d += " « " + t.left(40) + " »";
    // The nearest named or captioned ancestor tells which control it belongs to.
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        if (!p->objectName().isEmpty() && !p->objectName().startsWith("qt_")) {
            d += QStringLiteral(" dans ") + p->metaObject()->className() + " \"" + p->objectName() + '"';
            break;
        }
    }
    return d;
}

QString DecritFenetre(const QWidget* f) {
    return QStringLiteral("fenêtre « %1 » (%2)").arg(f->windowTitle(), QString::fromLatin1(f->metaObject()->className()));
}

QRect DansFenetre(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

QString Geometrie(const QRect& r) {
    return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool EstVueDefilante(const QWidget* w) {
    // A pane whose contents its window scrolls with scroll bars of its own.
    if (w->property(Defilant).toBool()) return true;
    const QWidget* p = w->parentWidget();
    auto* zone = p ? qobject_cast<const QAbstractScrollArea*>(p) : nullptr;
    return zone && zone->viewport() == w;
}

// The part of the widget a user can see, in window coordinates: clipped by every ancestor.
QRect PartieVisible(const QWidget* w) {
    QRect r = DansFenetre(w);
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) r &= DansFenetre(p);
    return r & w->window()->rect();
}

bool Exempte(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->isWindow() ? nullptr : p->parentWidget()) {
        if (p->property(HorsRegle).isValid()) return true;
        // Qt's own file dialog lays itself out and elides what it must; only our texts in it
        // could be at fault, and its lists show them whole. Its page set-up draws a page in
        // small, lines of text in grey as a picture of where the text goes.
        if (p->isWindow() && (p->inherits("QFileDialog") || p->inherits("QPageSetupDialog"))) return true;
    }
    return false;
}

// A part of a compound control, checked with the control itself.
bool PartieDe(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QTabBar*>(p) || qobject_cast<const QAbstractItemView*>(p) ||
            qobject_cast<const QScrollBar*>(p))
            return true;
    return false;
}

bool Interactif(const QWidget* w) {
    if (qobject_cast<const QHeaderView*>(w) || qobject_cast<const QScrollBar*>(w)) return false;
    // A tab bar without tabs shows nothing a user could click.
    if (auto* onglets = qobject_cast<const QTabBar*>(w); onglets && onglets->count() == 0) return false;
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTabBar*>(w) || w->inherits("SurfaceImageBouton");
}

// Labels and inputs: what must not lie over one another.
bool Element(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return !l->text().trimmed().isEmpty();
    return Interactif(w) && !qobject_cast<const QTabBar*>(w);
}

// An input laid over a list or grid, its centre where the rows show and wholly inside the
// view: the in-place editor of a cell (or its buttons), which lies over the grid by design.
bool EditeurSurVue(const QWidget* vue, const QWidget* w) {
    auto* liste = qobject_cast<const QAbstractItemView*>(vue);
    if (!liste || qobject_cast<const QLabel*>(w) || !Interactif(w)) return false;
    const QRect r = DansFenetre(w);
    return DansFenetre(liste).contains(r) && DansFenetre(liste->viewport()).contains(r.center());
}

// The panel a widget lies in that is laid over the window's other controls by design (the
// property "ecran_flottant"), or null.
const QWidget* PanneauFlottant(const QWidget* w) {
    for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
        if (p->property("ecran_flottant").toBool()) return p;
    return nullptr;
}

QString SansMnemonique(QString t) {
    t.replace("&&", QChar(0x1));
    t.remove('&');
    t.replace(QChar(0x1), '&');
    return t;
}

int Largeur(const QFontMetrics& fm, const QString& texte) {
    int l = 0;
    for (const QString& ligne : texte.split('\n')) l = qMax(l, fm.horizontalAdvance(ligne));
    return l;
}

bool ElideExpres(const QWidget* w, const QString& texte) {
    return texte.endsWith(QChar(0x2026)) && !w->toolTip().isEmpty();
}

// Why the widget's text does not fit it, or "".
QString TexteDeborde(const QWidget* w) {
    const QFontMetrics fm = w->fontMetrics();
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        const QString t = l->text();
        if (t.isEmpty() || ElideExpres(w, t)) return {};
        const bool riche = l->textFormat() == Qt::RichText ||
                           (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(t));
        const QRect c = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        if (l->wordWrap() || riche) {
            if (l->hasHeightForWidth() && l->heightForWidth(l->width()) > l->height() + 2)
                return QStringLiteral("texte coupé en hauteur (%1 px pour %2)").arg(l->heightForWidth(l->width())).arg(l->height());
            if (riche && !l->wordWrap()) {
                QTextDocument doc;
                doc.setDefaultFont(l->font());
                doc.setDocumentMargin(0);
                doc.setHtml(t);
                const int besoin = qCeil(doc.idealWidth());
                if (besoin > c.width() + 2) return QStringLiteral("texte de %1 px pour %2").arg(besoin).arg(c.width());
            }
            return {};
        }
        // Qt indents only a text set against its left or right side, never a centred one.
        int retrait = l->indent();
        if (retrait < 0) retrait = l->frameWidth() > 0 ? fm.horizontalAdvance('x') / 2 : 0;
        if (!(l->alignment() & (Qt::AlignLeft | Qt::AlignRight))) retrait = 0;
        const QString visible = l->buddy() ? SansMnemonique(t) : t;
        const int besoin = Largeur(fm, visible) + retrait;
        if (besoin > c.width() + 1) return QStringLiteral("texte de %1 px pour %2").arg(besoin).arg(c.width());
        const int hauteur = fm.height() * (int(visible.count('\n')) + 1);
        if (hauteur > c.height() + 3) return QStringLiteral("texte de %1 px de haut pour %2").arg(hauteur).arg(c.height());
        return {};
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        const QString t = SansMnemonique(b->text());
        if (t.isEmpty() || ElideExpres(w, t)) return {};
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = t;
        const int icone = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        const QSize contenu(Largeur(fm, t) + icone, fm.height());
        QSize besoin;
        if (qobject_cast<const QCheckBox*>(b)) besoin = b->style()->sizeFromContents(QStyle::CT_CheckBox, &opt, contenu, b);
        else if (qobject_cast<const QRadioButton*>(b)) besoin = b->style()->sizeFromContents(QStyle::CT_RadioButton, &opt, contenu, b);
        else if (auto* p = qobject_cast<const QPushButton*>(b)) {
            if (p->isFlat()) besoin = contenu;
            else {
                // The style's bevel margins without its minimum button width.
                const int marge = b->style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, b) +
                                  2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, b);
                besoin = contenu + QSize(marge, 0);
            }
        } else if (auto* o = qobject_cast<const QToolButton*>(b)) {
            if (o->toolButtonStyle() == Qt::ToolButtonIconOnly) return {};
            besoin = contenu;
        } else besoin = contenu;
        if (besoin.width() > b->width() + 1)
            return QStringLiteral("libellé de %1 px pour %2").arg(besoin.width()).arg(b->width());
        return {};
    }
    if (auto* c = qobject_cast<const QComboBox*>(w)) {
        if (c->isEditable() || c->currentText().isEmpty()) return {};
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.currentText = c->currentText();
        const QRect champ = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
        const int besoin = fm.horizontalAdvance(c->currentText());
        if (besoin <= champ.width() + 1) return {};
        // A list narrower than its choice may show it elided, whole in its tool tip (set as
        // it paints).
        const Peinture peinte = PeintureDe(const_cast<QComboBox&>(*c));
        if (c->toolTip() == c->currentText())
            for (const TextePeint& t : peinte.textes)
                if (t.texte.endsWith(QChar(0x2026)) && fm.horizontalAdvance(t.texte) <= champ.width() + 1) return {};
        return QStringLiteral("choix de %1 px pour %2").arg(besoin).arg(champ.width());
    }
    if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        const QString t = e->displayText();
        if (t.isEmpty() || e->echoMode() != QLineEdit::Normal) return {};
        // A long text scrolls in its box; a short or bounded one must show whole.
        if (e->maxLength() > 40 && t.size() > 10) return {};
        const QMargins m = e->textMargins();
        const int cadre = e->hasFrame() ? 2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
        const int dispo = e->width() - cadre - m.left() - m.right() - 4;
        const int besoin = fm.horizontalAdvance(t);
        if (besoin > dispo + 1) return QStringLiteral("texte de %1 px pour %2").arg(besoin).arg(dispo);
        return {};
    }
    if (w->inherits("SurfaceImageBouton")) {
        // The face picture's caption is its control's.
        const QWidget* controle = w->parentWidget();
        const auto* bouton = controle ? controle->findChild<const QPushButton*>() : nullptr;
        const QString t = bouton ? SansMnemonique(bouton->text()) : QString();
        if (!t.isEmpty() && fm.horizontalAdvance(t) > w->width() - 2)
            return QStringLiteral("libellé de %1 px pour %2").arg(fm.horizontalAdvance(t)).arg(w->width());
    }
    return {};
}

bool Couvre(const QWidget* trouve, const QWidget* w) { return trouve == w || (trouve && w->isAncestorOf(trouve)); }

void Ajoute(QStringList& defauts, const QWidget* fenetre, const QString& quoi) {
    defauts << DecritFenetre(fenetre) + " : " + quoi;
}

// ---- Captions, covers, frames and what the widgets paint --------------------------------

// A window of the program (a dialog or a main window) a user tells from the others by its
// caption: an empty caption shows the program file's name in the title bar and the task list.
// One of blanks is a bar left blank by design (Plateforme::Titre). A control shown alone by a
// test is no window of the program.
QString TitreFautif(const QWidget& fenetre) {
    if (!qobject_cast<const QDialog*>(&fenetre) && !qobject_cast<const QMainWindow*>(&fenetre)) return {};
    if (fenetre.windowTitle().isEmpty()) return QStringLiteral("sans titre : sa barre montre le nom du programme");
    const QString titre = fenetre.windowTitle().trimmed();
    if (titre.isEmpty()) return {};
    const QString programme = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    for (const QString& nom : {programme, QCoreApplication::applicationName(), QGuiApplication::desktopFileName()})
        if (!nom.isEmpty() && titre.compare(nom, Qt::CaseInsensitive) == 0)
            return QStringLiteral("titrée du nom du programme « %1 »").arg(titre);
    return {};
}

// A child with a window of its own draws over the widgets beside it whatever their order.
bool Recouvrant(const QWidget* w) {
    return !w->isWindow() && (w->internalWinId() != 0 || w->inherits("QWindowContainer"));
}

// A part of a browser view: its page lies over whatever it reaches.
bool DansNavigateur(const QWidget* w) {
    for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
        if (p->inherits("QWebEngineView")) return true;
    return false;
}

// Where a corner of the widget, two pixels in, is covered by another widget; "" when none is.
QString CoinCouvert(const QWidget& fenetre, const QWidget* w, const QList<QWidget*>& recouvrants) {
    const QRect r = DansFenetre(w).adjusted(2, 2, -2, -2);
    const QRect visible = PartieVisible(w);
    const struct {
        QPoint point;
        const char* nom;
    } coins[] = {{r.topLeft(), "haut gauche"}, {r.topRight(), "haut droit"},
                 {r.bottomLeft(), "bas gauche"}, {r.bottomRight(), "bas droit"}};
    for (const auto& coin : coins) {
        if (!visible.contains(coin.point)) continue;
        const QWidget* trouve = fenetre.childAt(coin.point);
        // A floating panel lies over what is beside it by design.
        if (trouve && PanneauFlottant(trouve) && PanneauFlottant(trouve) != PanneauFlottant(w)) continue;
        if (!Couvre(trouve, w) && !(trouve && EditeurSurVue(w, trouve)))
            return QStringLiteral("son coin %1 est couvert par %2")
                .arg(QString::fromLatin1(coin.nom), trouve ? Decrit(trouve) : QStringLiteral("rien"));
    }
    for (const QWidget* dessus : recouvrants) {
        if (dessus == w || dessus->isAncestorOf(w) || w->isAncestorOf(dessus)) continue;
        const QRect commun = visible & PartieVisible(dessus);
        if (commun.width() > 2 && commun.height() > 2)
            return QStringLiteral("couvert à %1 par %2, qui se dessine par-dessus").arg(Geometrie(commun), Decrit(dessus));
    }
    return {};
}

// A label lies under a browser view at its centre or a corner, or under a child window.
QString LibelleCouvert(const QWidget& fenetre, const QWidget* w, const QList<QWidget*>& recouvrants) {
    const QRect r = DansFenetre(w).adjusted(2, 2, -2, -2);
    const QRect visible = PartieVisible(w);
    for (const QPoint& p : {r.center(), r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
        if (!visible.contains(p)) continue;
        const QWidget* trouve = fenetre.childAt(p);
        if (trouve && !Couvre(trouve, w) && DansNavigateur(trouve))
            return QStringLiteral("couvert par la page de ") + Decrit(trouve);
    }
    for (const QWidget* dessus : recouvrants) {
        if (dessus->isAncestorOf(w) || w->isAncestorOf(dessus)) continue;
        const QRect commun = visible & PartieVisible(dessus);
        if (commun.width() > 2 && commun.height() > 2)
            return QStringLiteral("couvert à %1 par %2, qui se dessine par-dessus").arg(Geometrie(commun), Decrit(dessus));
    }
    return {};
}

// The part of the widget its parents show, up to the pane that scrolls it if any: what stays
// hidden however the pane is scrolled.
QRect PartieFixe(const QWidget* w) {
    QRect r = DansFenetre(w);
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow() && !EstVueDefilante(p); p = p->parentWidget())
        r &= DansFenetre(p);
    return r;
}

// The sides of a framed widget that its parents do not show, or "".
QString CotesCaches(const QWidget* w) {
    const QRect r = DansFenetre(w);
    const QRect visible = PartieVisible(w);
    if (visible.isEmpty() || visible == r) return {};
    QStringList cotes;
    if (visible.left() > r.left()) cotes << QStringLiteral("gauche");
    if (visible.right() < r.right()) cotes << QStringLiteral("droit");
    if (visible.top() > r.top()) cotes << QStringLiteral("haut");
    if (visible.bottom() < r.bottom()) cotes << QStringLiteral("bas");
    return QStringLiteral("son cadre n'a pas de côté %1 : il dépasse ce que ses parents montrent (%2)")
        .arg(cotes.join(QStringLiteral(", ")), Geometrie(visible));
}

// A pane whose frame does not show whole: its frame lies past what its parents show, or a
// label or input of it lies on the frame's line.
QString CadreFautif(const QFrame* cadre) {
    if (cadre->frameShape() == QFrame::NoFrame || cadre->frameWidth() <= 0 || qobject_cast<const QLabel*>(cadre))
        return {};
    for (const QWidget* p = cadre->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (EstVueDefilante(p)) return {};
    if (const QString cotes = CotesCaches(cadre); !cotes.isEmpty()) return cotes;
    if (qobject_cast<const QAbstractScrollArea*>(cadre)) return {};
    const QRect dedans = cadre->rect().adjusted(cadre->frameWidth(), cadre->frameWidth(), -cadre->frameWidth(),
                                               -cadre->frameWidth());
    for (const QWidget* enfant : cadre->findChildren<const QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!enfant->isVisibleTo(cadre) || !Element(enfant) || Exempte(enfant)) continue;
        // A title band with a ground of its own covers the line it lies on.
        if (qobject_cast<const QLabel*>(enfant) &&
            (enfant->autoFillBackground() || enfant->styleSheet().contains(QLatin1String("background"))))
            continue;
        QRect g = enfant->geometry();
        // A caption by the letters it draws, an input by its whole box.
        if (auto* l = qobject_cast<const QLabel*>(enfant); l && l->textFormat() != Qt::RichText && !l->wordWrap() &&
                                                           !Qt::mightBeRichText(l->text())) {
            const QFontMetrics fm = l->fontMetrics();
            const QString t = l->buddy() ? SansMnemonique(l->text()) : l->text();
            const QRect place = l->style()->itemTextRect(fm, l->contentsRect(), int(l->alignment()), true, t);
            g = fm.tightBoundingRect(t).translated(place.left(), place.top() + fm.ascent()).translated(g.topLeft());
        }
        if (g.intersects(cadre->rect()) && !dedans.contains(g))
            return Decrit(enfant) + " à " + Geometrie(DansFenetre(enfant)) + QStringLiteral(" est posé sur son cadre");
    }
    return {};
}

// Whether the window is checked later than when it opened: its boxes then hold what the
// user (or the test in the user's place) put there, not what the program showed.
bool g_apres_ouverture = false;

// A box that shows the end of a value too long for it, not its start, as its window opens:
// set by the program with its cursor left at the end.
QString ValeurDefilee(const QLineEdit* e) {
    if (g_apres_ouverture || e->hasFocus() || e->isModified() || e->echoMode() != QLineEdit::Normal ||
        e->cursorPosition() == 0)
        return {};
    const QString t = e->displayText();
    const QMargins m = e->textMargins();
    const int cadre = e->hasFrame() ? 2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
    const int dispo = e->width() - cadre - m.left() - m.right() - 4;
    if (e->fontMetrics().horizontalAdvance(t) <= dispo) return {};
    return QStringLiteral("montre la fin de sa valeur « %1 », non son début").arg(t.left(40));
}

// A push or tool button with neither caption nor picture: a user cannot tell what it does.
// A button of the program's own kind paints its face itself and answers for it.
bool BoutonMuet(const QWidget* w) {
    auto* b = qobject_cast<const QAbstractButton*>(w);
    if (!b || (b->metaObject() != &QPushButton::staticMetaObject && b->metaObject() != &QToolButton::staticMetaObject))
        return false;
    if (auto* o = qobject_cast<const QToolButton*>(b); o && o->arrowType() != Qt::NoArrow) return false;
    if (!b->text().trimmed().isEmpty() || !b->icon().isNull()) return false;
    // A swatch shows its colour.
    if (!b->styleSheet().isEmpty() || b->testAttribute(Qt::WA_SetPalette)) return false;
    // The program's button may show its face and caption on a surface of its own.
    for (const QWidget* enfant : b->findChildren<const QWidget*>())
        if (enfant->isVisibleTo(b)) return false;
    return !(b->parentWidget() && b->parentWidget()->inherits("ControlBouton"));
}

// Texts a widget shows in its own way, with rules of their own above: a box that scrolls
// its text, a caption measured against its widget.
bool TexteMesureAilleurs(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w);
}

// Widgets whose painting is not read: text that scrolls inside an editor, a page drawn by
// its own engine, Qt's views of a scene drawn by their own items.
bool PeintureIgnoree(const QWidget* w) {
    for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QTextEdit*>(p) || qobject_cast<const QPlainTextEdit*>(p) ||
            p->inherits("QWebEngineView") || p->inherits("QQuickWidget") || p->inherits("QOpenGLWidget"))
            return true;
    return false;
}

// What a text needs against its ground to be read, as for body text.
constexpr double ContrasteMinimal = 4.5;

// A text the program colours itself: drawn in a widget given a palette or a style sheet of
// its own (a style sheet applies to what lies inside), in a cell of a list or grid, by a
// control of the program's own, or in a colour that no standard palette gives.
bool CouleurDuProgramme(const QWidget* w, const QColor& encre) {
    if (w->testAttribute(Qt::WA_SetPalette)) return true;
    for (const QWidget* p = w; p; p = p->isWindow() ? nullptr : p->parentWidget()) {
        if (!p->styleSheet().isEmpty()) return true;
        if (qobject_cast<const QAbstractItemView*>(p)) return true;
    }
    if (!QString::fromLatin1(w->metaObject()->className()).startsWith('Q')) return true;
    const QPalette standard = QApplication::palette(w);
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                               QPalette::BrightText, QPalette::HighlightedText, QPalette::ToolTipText,
                                               QPalette::PlaceholderText, QPalette::Link, QPalette::LinkVisited})
            if (standard.color(g, role).rgb() == encre.rgb()) return false;
    return true;
}

// A text in the standard palette's selection colours: selected text as the style shows it.
bool SelectionDuStyle(const QWidget* w, const QColor& encre, const QColor& fond) {
    const QPalette standard = QApplication::palette(w);
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        if (standard.color(g, QPalette::HighlightedText).rgb() == encre.rgb() &&
            standard.color(g, QPalette::Highlight).rgb() == fond.rgb())
            return true;
    return false;
}

// The colour most of the box shows: the ground its text lies on.
QColor Fond(const QImage& image, const QRect& boite) {
    QHash<QRgb, int> comptes;
    const QRect r = boite & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) ++comptes[image.pixel(x, y) | 0xFF000000u];
    QRgb meilleur = 0;
    int n = -1;
    for (auto it = comptes.cbegin(); it != comptes.cend(); ++it)
        if (it.value() > n) {
            n = it.value();
            meilleur = it.key();
        }
    return n < 0 ? QColor() : QColor::fromRgb(meilleur);
}

QString Cite(const QString& texte) { return QStringLiteral("« %1 »").arg(texte.simplified().left(40)); }

// Whether a is drawn over b: the later of their branches under the ancestor they share.
bool Dessus(const QWidget* a, const QWidget* b) {
    const auto chemin = [](const QWidget* w) {
        QList<const QWidget*> c;
        for (; w; w = w->isWindow() ? nullptr : w->parentWidget()) c.prepend(w);
        return c;
    };
    const QList<const QWidget*> ca = chemin(a), cb = chemin(b);
    qsizetype i = 0;
    while (i < ca.size() && i < cb.size() && ca[i] == cb[i]) ++i;
    if (i == 0 || i >= ca.size() || i >= cb.size()) return i >= cb.size() && i < ca.size();
    const QObjectList& freres = ca[i - 1]->children();
    return freres.indexOf(const_cast<QWidget*>(ca[i])) > freres.indexOf(const_cast<QWidget*>(cb[i]));
}

// Whether the segment crosses the inside of the box.
bool Traverse(const QLineF& l, const QRectF& r) {
    if (r.contains(l.p1()) || r.contains(l.p2())) return true;
    for (const QLineF& cote : {QLineF(r.topLeft(), r.topRight()), QLineF(r.topRight(), r.bottomRight()),
                               QLineF(r.bottomRight(), r.bottomLeft()), QLineF(r.bottomLeft(), r.topLeft())})
        if (l.intersects(cote, nullptr) == QLineF::BoundedIntersection) return true;
    return false;
}

// A widget that draws a frame at its bounds (its four sides) whose parents show only part of
// it: a side of the frame is missing.
QString CoteCache(const QWidget* w, const Peinture& peinture) {
    if (qobject_cast<const QFrame*>(w) || peinture.traits.size() < 4) return {};
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (EstVueDefilante(p)) return {};
    const QRectF b = QRectF(w->rect()).adjusted(0, 0, -1, -1);
    const auto trace = [&](const QLineF& cote) {
        for (const QLineF& t : peinture.traits)
            if ((t.p1() - cote.p1()).manhattanLength() <= 2 && (t.p2() - cote.p2()).manhattanLength() <= 2) return true;
        for (const QLineF& t : peinture.traits)
            if ((t.p2() - cote.p1()).manhattanLength() <= 2 && (t.p1() - cote.p2()).manhattanLength() <= 2) return true;
        return false;
    };
    if (!trace({b.topLeft(), b.topRight()}) || !trace({b.topRight(), b.bottomRight()}) ||
        !trace({b.bottomRight(), b.bottomLeft()}) || !trace({b.bottomLeft(), b.topLeft()}))
        return {};
    return CotesCaches(w);
}

// Lines that a drawing laid over the others (one that lets the mouse through: a frame drawn
// over a pane) draws across the letters of a text below it.
void TextesBarres(QStringList& d, QWidget& fenetre, const QList<std::pair<QWidget*, Peinture>>& peints) {
    for (const auto& [dessus, trace] : peints) {
        if (trace.traits.isEmpty() || !dessus->testAttribute(Qt::WA_TransparentForMouseEvents)) continue;
        const QPoint o = dessus->mapTo(&fenetre, QPoint(0, 0));
        QString premier;
        int autres = 0;
        for (const auto& [w, peinture] : peints) {
            if (w == dessus || dessus->isAncestorOf(w) || w->isAncestorOf(dessus) || !Dessus(dessus, w)) continue;
            const QPoint ow = w->mapTo(&fenetre, QPoint(0, 0));
            const QRectF visible = QRectF(PartieVisible(w));
            for (const TextePeint& t : peinture.textes) {
                // A text wholly in sight (one scrolled half away is cut by its pane, not
                // crossed), by the core of its letters: a line on their first or last column
                // runs along them.
                const QRectF boite = t.boite.translated(ow);
                if (!visible.adjusted(-1, -1, 1, 1).contains(boite)) continue;
                const QRectF coeur = boite.adjusted(0, 0.2 * boite.height(), 0, -0.2 * boite.height());
                const bool barre =
                    std::any_of(trace.traits.begin(), trace.traits.end(), [&](const QLineF& l) { return Traverse(l.translated(o), coeur); });
                if (!barre) continue;
                if (premier.isEmpty())
                    premier = Decrit(w) + " à " + Geometrie(DansFenetre(w)) +
                              QStringLiteral(" : texte %1 à %2").arg(Cite(t.texte), Geometrie(coeur.toAlignedRect()));
                else
                    ++autres;
            }
        }
        if (premier.isEmpty()) continue;
        Ajoute(d, &fenetre, premier + QStringLiteral(" barré par un trait de %1").arg(Decrit(dessus)) +
                                (autres ? QStringLiteral(", et %1 textes de plus").arg(autres) : QString()));
    }
}

// The widget found at a point of the window over what w paints there, or null when w (or a
// part of it, or what holds it) shows there: an in-place editor over its cell and a panel
// laid over the window by design are no cover.
const QWidget* CouvrantEn(QWidget& fenetre, QWidget* w, const QPoint& point) {
    const QWidget* trouve = fenetre.childAt(point);
    if (!trouve || trouve == w || trouve->isAncestorOf(w) || w->isAncestorOf(trouve)) return nullptr;
    for (const QWidget* a = trouve; a && !a->isWindow(); a = a->parentWidget())
        if (EditeurSurVue(w->parentWidget(), a)) return nullptr;
    if (PanneauFlottant(trouve) && PanneauFlottant(trouve) != PanneauFlottant(w)) return nullptr;
    return trouve;
}

// A picture the widget paints (an icon, a thumbnail; not the ground it paints under all the
// rest) that another widget covers at its centre or a corner.
void ImagesCouvertes(QStringList& d, QWidget& fenetre, QWidget* w, const Peinture& peinture) {
    const QPoint origine = w->mapTo(&fenetre, QPoint(0, 0));
    const QRect visible = PartieVisible(w);
    const double aire = double(w->width()) * w->height();
    for (const QRectF& img : peinture.images) {
        if (img.width() * img.height() >= 0.5 * aire) continue;
        const QRect r = img.toAlignedRect().translated(origine) & visible;
        if (r.width() < 6 || r.height() < 6) continue;
        const QRect dedans = r.adjusted(2, 2, -2, -2);
        for (const QPoint& p : {dedans.center(), dedans.topLeft(), dedans.topRight(), dedans.bottomLeft(),
                                dedans.bottomRight()})
            if (const QWidget* dessus = CouvrantEn(fenetre, w, p)) {
                Ajoute(d, &fenetre, Decrit(w) + " à " + Geometrie(DansFenetre(w)) + QStringLiteral(" : image à %1 couverte par %2")
                                                                                  .arg(Geometrie(r), Decrit(dessus)));
                return;
            }
    }
}

// The faults of what one widget paints: texts cut without an ellipsis, under 8 px, too faint
// on their ground, laid over one another or a picture, or covered by another widget. A text
// painted in the very colour of its ground is hidden on purpose and not read.
void DefautsPeints(QStringList& d, QWidget& fenetre, QWidget* w, const Peinture& peinture, const QImage& image) {
    ImagesCouvertes(d, fenetre, w, peinture);
    if (peinture.textes.isEmpty()) return;
    const QPoint origine = w->mapTo(&fenetre, QPoint(0, 0));
    const QString qui = Decrit(w) + " à " + Geometrie(DansFenetre(w));
    const bool defilant = EstVueDefilante(w);
    const QRectF cadre = QRectF(w->rect());
    const QRectF visible = QRectF(PartieVisible(w).translated(-origine));
    const auto ou = [&](const QRectF& r) { return Geometrie(r.toAlignedRect().translated(origine)); };
    QList<QRectF> vus;  // the visible core of each text, for the overlaps
    bool petit = false, pale = false, coupe = false, couvert = false, superpose = false, sur_image = false;
    for (qsizetype i = 0; i < peinture.textes.size(); ++i) {
        const TextePeint& t = peinture.textes[i];
        // What the text's clip and its widget let show of it.
        const QRectF limite = t.coupe ? (*t.coupe & cadre) : cadre;
        const QRectF montre = t.boite & limite & visible & t.montre.value_or(t.boite);
        const QRect dans_fenetre = montre.toAlignedRect().translated(origine);
        std::optional<QColor> fond = peinture.FondSous(i, montre.center());
        if (!fond && !image.isNull() && !dans_fenetre.isEmpty()) fond = Fond(image, dans_fenetre);
        if (montre.width() < 1 || montre.height() < 1 || (fond && fond->rgb() == t.encre.rgb())) {
            vus << QRectF();
            continue;
        }
        const QString quoi = Cite(t.texte) + " à " + ou(t.boite);
        if (!petit && t.pixels > 0 && t.pixels < 7.5) {
            petit = true;
            Ajoute(d, &fenetre, qui + QStringLiteral(" : texte %1 de %2 px, illisible sous 8 px").arg(quoi).arg(qRound(t.pixels)));
        }
        // Cut by its clip, or by its widget's side where the widget does not scroll.
        if (!coupe && !TexteMesureAilleurs(w) && !t.texte.trimmed().endsWith(QChar(0x2026))) {
            const double marge_v = std::max(2.0, 0.3 * t.boite.height());
            // A side of the clip that is the scrolling pane's own side only hides what is
            // scrolled away.
            const auto depasse = [&](const QRectF& l, bool bord_defile) {
                const auto cote = [&](double ecart, double bord_l, double bord_w) {
                    return ecart > 0 && !(bord_defile && std::abs(bord_l - bord_w) <= 1);
                };
                return cote(l.left() - t.boite.left() - 1, l.left(), cadre.left()) ||
                       cote(t.boite.right() - l.right() - 1, l.right(), cadre.right()) ||
                       cote(l.top() - t.boite.top() - marge_v, l.top(), cadre.top()) ||
                       cote(t.boite.bottom() - l.bottom() - marge_v, l.bottom(), cadre.bottom());
            };
            if ((t.coupe && depasse(*t.coupe, defilant)) || (!defilant && depasse(cadre, false))) {
                coupe = true;
                Ajoute(d, &fenetre, qui + QStringLiteral(" : texte %1 coupé sans points de suspension à %2")
                                              .arg(quoi, ou(limite)));
            }
        }
        // A caption its parents cut (a pane that scrolls only hides it for a while).
        if (!coupe && qobject_cast<const QLabel*>(w) && !t.texte.trimmed().endsWith(QChar(0x2026))) {
            const QRectF dessine = t.boite & limite;
            const QRectF parents = QRectF(PartieFixe(w).translated(-origine));
            if (dessine.width() >= 1 && !parents.adjusted(-1, -2, 1, 2).contains(dessine)) {
                coupe = true;
                Ajoute(d, &fenetre, qui + QStringLiteral(" : texte %1 coupé par ses parents à %2").arg(quoi, ou(parents)));
            }
        }
        // An ink and ground a design or the parameter file names are theirs, read or not; the
        // style's own selection colours are the platform's.
        if (!pale && w->isEnabled() && fond && CouleurDuProgramme(w, t.encre) && !SelectionDuStyle(w, t.encre, *fond) &&
            !Plateforme::EstEncreVoulue(w, t.encre, *fond)) {
            const double contraste = Couleurs::Contraste(t.encre, *fond);
            if (contraste < ContrasteMinimal) {
                pale = true;
                Ajoute(d, &fenetre, qui + QStringLiteral(" : texte %1 en %2 sur %3, contraste de %4:1 (4.5:1 au moins)")
                                              .arg(quoi, t.encre.name(), fond->name())
                                              .arg(contraste, 0, 'f', 1));
            }
        }
        // Its start, middle and end at mid-height must be this widget's own.
        if (!couvert && dans_fenetre.width() > 4) {
            const int y = dans_fenetre.center().y();
            for (const int x : {dans_fenetre.left() + 2, dans_fenetre.center().x(), dans_fenetre.right() - 2}) {
                if (const QWidget* trouve = CouvrantEn(fenetre, w, QPoint(x, y))) {
                    couvert = true;
                    Ajoute(d, &fenetre, qui + QStringLiteral(" : texte %1 couvert par %2").arg(quoi, Decrit(trouve)));
                    break;
                }
            }
        }
        // The core of the letters, without the line's leading.
        const QRectF coeur = montre.adjusted(0, 0.2 * montre.height(), 0, -0.2 * montre.height());
        for (qsizetype j = 0; j < vus.size() && !superpose; ++j) {
            const QRectF commun = coeur & vus[j];
            const TextePeint& autre = peinture.textes[j];
            // A text drawn twice a pixel apart is one engraved text.
            if (autre.texte == t.texte && (autre.boite.topLeft() - t.boite.topLeft()).manhattanLength() <= 2) continue;
            if (commun.width() > 2 && commun.height() > 2) {
                superpose = true;
                Ajoute(d, &fenetre, qui + QStringLiteral(" : textes %1 et %2 l'un sur l'autre")
                                              .arg(Cite(autre.texte) + " à " + ou(autre.boite), quoi));
            }
        }
        vus << coeur;
        for (const QRectF& img : peinture.images) {
            if (sur_image) break;
            const QRectF commun = coeur & img;
            // A picture under the whole text is its ground; one over part of it hides letters.
            if (commun.width() > 2 && commun.height() > 2 && !img.contains(coeur)) {
                sur_image = true;
                Ajoute(d, &fenetre, qui + QStringLiteral(" : texte %1 et une image à %2 l'un sur l'autre").arg(quoi, ou(img)));
            }
        }
    }
}

void Signale(const QStringList& defauts) {
    for (const QString& d : defauts) {
        if (g_signales.contains(d)) continue;
        g_signales.insert(d);
        ++g_defauts;
        ADD_FAILURE() << d.toStdString();
    }
}

// With QV_ECRAN_IMAGES naming a folder, each window checked is also saved there as a picture,
// to look at what the checker looked at.
void Photographie(QWidget* fenetre) {
    const QString dossier = qEnvironmentVariable("QV_ECRAN_IMAGES");
    if (dossier.isEmpty()) return;
    static int numero = 0;
    const QString nom = QStringLiteral("%1/%2-%3.png")
                            .arg(dossier)
                            .arg(++numero, 4, 10, QChar('0'))
                            .arg(QString::fromLatin1(fenetre->metaObject()->className()));
    fenetre->grab().save(nom);
}

void Verifie(QWidget* fenetre) {
    const bool ouverture = g_enAttente.removeAll(QPointer<QWidget>(fenetre)) > 0;
    Photographie(fenetre);
    g_apres_ouverture = !ouverture;
    Signale(Defauts(*fenetre));
    g_apres_ouverture = false;
}

bool FenetreSurveillee(const QWidget* w) {
    if (!w->isWindow() || w->testAttribute(Qt::WA_DontShowOnScreen)) return false;
    const Qt::WindowType type = w->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop) return false;
    return !qobject_cast<const QMenu*>(w);
}

// A pop-up window a user works in: a menu or a list's pop-up (not a tool tip).
bool EstPopup(const QWidget* w) {
    if (!w->isWindow() || w->testAttribute(Qt::WA_DontShowOnScreen)) return false;
    return w->windowType() == Qt::Popup || qobject_cast<const QMenu*>(w);
}

QString DecritPopup(const QWidget* p) {
    if (auto* menu = qobject_cast<const QMenu*>(p)) {
        QStringList entrees;
        for (const QAction* a : menu->actions())
            if (a->isVisible() && !a->isSeparator()) entrees << SansMnemonique(a->text());
        return QStringLiteral("menu (%1)").arg(entrees.join(QStringLiteral(", ")).left(80));
    }
    if (auto* combo = qobject_cast<const QComboBox*>(p->parentWidget()))
        return QStringLiteral("liste de ") + Decrit(combo);
    return QStringLiteral("fenêtre surgissante (%1)").arg(QString::fromLatin1(p->metaObject()->className()));
}

void VerifiePopup(QWidget& popup) {
    Photographie(&popup);
    Signale(DefautsPopup(popup));
}

class Surveillant : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show && e->type() != QEvent::Hide) return false;
        if (!o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (e->type() == QEvent::Show && EstPopup(w)) {
            // Once it is placed and laid out.
            QTimer::singleShot(0, w, [w] {
                if (w->isVisible()) VerifiePopup(*w);
            });
            return false;
        }
        if (!FenetreSurveillee(w)) return false;
        if (e->type() == QEvent::Show) {
            ++g_fenetres;
            if (!g_enAttente.contains(QPointer<QWidget>(w))) g_enAttente << w;
            g_classes.insert(w, w->metaObject());
            // After the layout and the window's own show handling have run.
            QTimer::singleShot(0, w, [w] {
                if (g_enAttente.contains(QPointer<QWidget>(w)) && w->isVisible()) Verifie(w);
            });
        } else if (g_enAttente.contains(QPointer<QWidget>(w))) {
            // A window hidden by its own destructor is no longer the class it was shown as:
            // painting it now would reach parts already gone.
            if (g_classes.value(w) == w->metaObject()) Verifie(w);
            else g_enAttente.removeAll(QPointer<QWidget>(w));
        }
        return false;
    }
};

class Remise : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { g_signales.clear(); }
    // Runs before the result printer's own end of test, so that a fault is the test's.
    void OnTestEnd(const ::testing::TestInfo&) override {
        const auto restants = g_enAttente;
        for (const QPointer<QWidget>& w : restants)
            if (w && w->isVisible()) Verifie(w);
        g_enAttente.clear();
    }
    // With QV_ECRAN_BILAN naming a file, each test program adds its count of windows seen
    // and faults found, so that a whole run can be summed.
    void OnTestProgramEnd(const ::testing::UnitTest&) override {
        const QString bilan = qEnvironmentVariable("QV_ECRAN_BILAN");
        if (bilan.isEmpty()) return;
        QFile f(bilan);
        if (f.open(QIODevice::Append)) f.write(QByteArray::number(g_fenetres) + ' ' + QByteArray::number(g_defauts) + '\n');
    }
};

// Why a user could not click the widget at that point, or "".
QString Refus(QWidget* w, const QPoint& point) {
    if (!w) return QStringLiteral("widget absent");
    if (!w->isVisible()) return QStringLiteral("caché");
    if (!w->isEnabled()) return QStringLiteral("désactivé");
    if (w->width() < 3 || w->height() < 3) return QStringLiteral("de %1×%2 px").arg(w->width()).arg(w->height());
    QWidget* fenetre = w->window();
    if (!fenetre->windowHandle()) return QStringLiteral("sa fenêtre n'est pas à l'écran");
    const QPoint p = w->mapTo(fenetre, point);
    if (!PartieVisible(w).contains(p)) return QStringLiteral("le point %1,%2 est hors de sa fenêtre").arg(p.x()).arg(p.y());
    if (const QPoint g = w->mapToGlobal(point); !QGuiApplication::screenAt(g))
        return QStringLiteral("le point %1,%2 est hors de l'écran").arg(g.x()).arg(g.y());
    QWidget* trouve = fenetre->childAt(p);
    if (!trouve && fenetre == w) trouve = w;
    if (!Couvre(trouve, w)) return QStringLiteral("couvert par ") + (trouve ? Decrit(trouve) : QStringLiteral("rien"));
    if (!trouve->isEnabled()) return QStringLiteral("sa partie ") + Decrit(trouve) + " est désactivée";
    if (QWidget* menu = QApplication::activePopupWidget(); menu && menu != fenetre)
        return QStringLiteral("un menu est ouvert par-dessus");
    if (QWidget* modale = QApplication::activeModalWidget();
        modale && modale != fenetre && !modale->isAncestorOf(fenetre) && fenetre->windowType() != Qt::Popup)
        return QStringLiteral("derrière la fenêtre modale ") + DecritFenetre(modale);
    return {};
}

// Where a user clicks a widget: a check box or option button stretched wider than its box
// and caption is clicked on them, the only part that takes the click; others at the centre.
QPoint PointDeClic(const QWidget* w) {
    if (!w) return {};
    const bool coche = qobject_cast<const QCheckBox*>(w);
    if (coche || qobject_cast<const QRadioButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(w);
        opt.text = static_cast<const QAbstractButton*>(w)->text();
        const QRect zone = w->style()->subElementRect(coche ? QStyle::SE_CheckBoxClickRect : QStyle::SE_RadioButtonClickRect,
                                                       &opt, w);
        if (zone.isValid() && w->rect().contains(zone.center())) return zone.center();
    }
    return w->rect().center();
}

// A pane a user scrolls with the mouse wheel to bring its contents into sight: a scroll
// area's viewport or a pane its window scrolls by its own bars ("ecran_defilant"). Grids
// scroll to their cells themselves.
QWidget* PaneDefilante(QWidget* w) {
    if (w->property(Defilant).toBool()) return w;
    auto* zone = w->parentWidget() ? qobject_cast<QScrollArea*>(w->parentWidget()) : nullptr;
    return zone && zone->viewport() == w ? w : nullptr;
}

// Turns the wheel over each scrolling pane around the point, innermost first, until the point
// shows or the pane scrolls no further, as a user scrolls to what they want to click.
void AmeneEnVue(QWidget* w, const QPoint& point) {
    QWidget* fenetre = w->window();
    for (QWidget* a = w->parentWidget(); a && !a->isWindow(); a = a->parentWidget()) {
        QWidget* pane = PaneDefilante(a);
        if (!pane || !pane->isVisible()) continue;
        for (int tour = 0; tour < 400; ++tour) {
            const QPoint cible = w->mapTo(fenetre, point);
            const QRect vue = PartieVisible(pane);
            if (vue.isEmpty()) break;
            QPoint delta;
            if (cible.y() > vue.bottom()) delta.setY(-120);
            else if (cible.y() < vue.top()) delta.setY(120);
            else if (cible.x() > vue.right()) delta.setX(-120);
            else if (cible.x() < vue.left()) delta.setX(120);
            else break;
            const QPointF centre = pane->mapFrom(fenetre, vue.center());
            QWheelEvent roue(centre, pane->mapToGlobal(centre), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                             Qt::NoScrollPhase, false);
            QApplication::sendEvent(pane, &roue);
            QApplication::processEvents();
            if (w->mapTo(fenetre, point) == cible) break;
        }
    }
}

bool Prepare(QWidget* w, const std::optional<QPoint>& point, QPoint& dans_fenetre) {
    const QPoint p = point ? *point : PointDeClic(w);
    if (w && w->isVisible() && w->window()->windowHandle() && !PartieVisible(w).contains(w->mapTo(w->window(), p)))
        AmeneEnVue(w, p);
    const QString raison = Refus(w, p);
    if (!raison.isEmpty()) {
        ADD_FAILURE() << "clic refusé sur " << (w ? Decrit(w).toStdString() : std::string("(rien)")) << " : "
                      << raison.toStdString();
        return false;
    }
    QWidget* fenetre = w->window();
    if (FenetreSurveillee(fenetre)) Verifie(fenetre);
    dans_fenetre = w->mapTo(fenetre, p);
    return true;
}

} // namespace

void InstalleVerificateur() {
    qApp->installEventFilter(new Surveillant(qApp));
    ::testing::UnitTest::GetInstance()->listeners().Append(new Remise);
}

QStringList Defauts(QWidget& fenetre) {
    QStringList d;
    if (Exempte(&fenetre)) return d;
    if (QScreen* ecran = fenetre.screen()) {
        const QSize dispo = ecran->availableGeometry().size();
        const QSize taille = fenetre.frameGeometry().size();
        if (taille.width() > dispo.width() || taille.height() > dispo.height())
            Ajoute(d, &fenetre, QStringLiteral("%1×%2 ne tient pas dans l'écran de %3×%4")
                                    .arg(taille.width()).arg(taille.height()).arg(dispo.width()).arg(dispo.height()));
    }
    if (FenetreSurveillee(&fenetre))
        if (const QString titre = TitreFautif(fenetre); !titre.isEmpty()) Ajoute(d, &fenetre, titre);
    QList<QWidget*> elements;
    const auto enfants = fenetre.findChildren<QWidget*>();
    QList<QWidget*> recouvrants;
    for (QWidget* w : enfants)
        if (w->window() == &fenetre && w->isVisibleTo(&fenetre) && Recouvrant(w)) recouvrants << w;
    const QImage image = fenetre.grab().toImage();
    QList<std::pair<QWidget*, Peinture>> peints;
    for (QWidget* w : enfants) {
        if (w->window() != &fenetre || !w->isVisibleTo(&fenetre) || Exempte(w)) continue;
        if (Element(w) && !PartieDe(w)) elements << w;
        const QRect r = DansFenetre(w);
        if (auto* cadre = qobject_cast<QFrame*>(w))
            if (const QString faute = CadreFautif(cadre); !faute.isEmpty()) Ajoute(d, &fenetre, Decrit(w) + " à " + Geometrie(r) + " : " + faute);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            if (const QString faute = ValeurDefilee(e); !faute.isEmpty()) Ajoute(d, &fenetre, Decrit(w) + " à " + Geometrie(r) + " : " + faute);
        if (!PartieVisible(w).isEmpty() && !PeintureIgnoree(w)) {
            Peinture peinture = PeintureDe(*w);
            DefautsPeints(d, fenetre, w, peinture, image);
            if (w->isEnabled() && Interactif(w) && BoutonMuet(w))
                Ajoute(d, &fenetre, Decrit(w) + " à " + Geometrie(r) + QStringLiteral(" : bouton sans libellé ni image"));
            if (const QString cote = CoteCache(w, peinture); !cote.isEmpty())
                Ajoute(d, &fenetre, Decrit(w) + " à " + Geometrie(r) + " : " + cote);
            peints.append({w, std::move(peinture)});
        }
        if (auto* zone = qobject_cast<QScrollArea*>(w); zone && zone->widget() && zone->widget()->isVisibleTo(&fenetre)) {
            const int cache = zone->widget()->height() - zone->viewport()->height();
            if (cache > 0 && zone->verticalScrollBar()->maximum() < cache - 1)
                Ajoute(d, &fenetre, Decrit(w) + QStringLiteral(" : son contenu de %1 px ne défile que de %2 px")
                                               .arg(zone->widget()->height()).arg(zone->verticalScrollBar()->maximum()));
        }
        // A disabled control's caption is still read: it must fit as well.
        if (!w->isEnabled()) {
            if (const QString texte = TexteDeborde(w); !texte.isEmpty() && !PartieDe(w))
                Ajoute(d, &fenetre, Decrit(w) + " à " + Geometrie(r) + " : " + texte);
            continue;
        }
        if (Interactif(w) && !PartieDe(w) && (w->width() < TailleMin || w->height() < TailleMin)) {
            Ajoute(d, &fenetre, Decrit(w) + " à " + Geometrie(r) + QStringLiteral(" : trop petit pour être vu"));
            continue;
        }
        const QString texte = TexteDeborde(w);
        if (!texte.isEmpty() && !PartieDe(w)) Ajoute(d, &fenetre, Decrit(w) + " à " + Geometrie(r) + " : " + texte);
        if (!Interactif(w) || PartieDe(w)) continue;
        // Inside every ancestor, except where a scrolled area shows part of its contents; one
        // fault of place a widget.
        bool defile = false;
        QString place;
        for (const QWidget* p = w->parentWidget(); p && !p->isWindow() && place.isEmpty(); p = p->parentWidget()) {
            if (EstVueDefilante(p)) {
                // The scrolled area answers for its own place.
                defile = true;
                break;
            }
            if (!DansFenetre(p).contains(r))
                place = QStringLiteral("déborde de ") + Decrit(p) + " à " + Geometrie(DansFenetre(p));
        }
        if (place.isEmpty() && !defile && !fenetre.rect().contains(r)) place = QStringLiteral("hors de la fenêtre");
        const QPoint centre = r.center();
        if (place.isEmpty()) {
            if (PartieVisible(w).contains(centre)) {
                const QWidget* trouve = fenetre.childAt(centre);
                // A floating panel lies over what is beside it by design.
                const bool flottant = trouve && PanneauFlottant(trouve) && PanneauFlottant(trouve) != PanneauFlottant(w);
                if (!Couvre(trouve, w) && !flottant)
                    place = QStringLiteral("couvert par ") + (trouve ? Decrit(trouve) : QStringLiteral("rien"));
                else
                    place = CoinCouvert(fenetre, w, recouvrants);
            } else if (!defile) {
                place = QStringLiteral("son centre n'est pas visible");
            }
        }
        if (!place.isEmpty()) Ajoute(d, &fenetre, Decrit(w) + " à " + Geometrie(r) + " : " + place);
    }
    TextesBarres(d, fenetre, peints);
    // A label under a page or a child window is hidden whatever the order of the widgets
    // (the inputs answer for it with their corners).
    for (const QWidget* e : elements)
        if (!Interactif(e))
            if (const QString faute = LibelleCouvert(fenetre, e, recouvrants); !faute.isEmpty())
                Ajoute(d, &fenetre, Decrit(e) + " à " + Geometrie(DansFenetre(e)) + " : " + faute);
    for (int i = 0; i < elements.size(); ++i) {
        const QRect a = PartieVisible(elements[i]);
        for (int j = i + 1; j < elements.size(); ++j) {
            if (elements[i]->isAncestorOf(elements[j]) || elements[j]->isAncestorOf(elements[i])) continue;
            if (EditeurSurVue(elements[i], elements[j]) || EditeurSurVue(elements[j], elements[i])) continue;
            // A floating panel lies over what is beside it; its own parts still may not meet.
            if (PanneauFlottant(elements[i]) != PanneauFlottant(elements[j])) continue;
            const QRect commun = a & PartieVisible(elements[j]);
            if (commun.width() > 2 && commun.height() > 2)
                Ajoute(d, &fenetre, Decrit(elements[i]) + " à " + Geometrie(DansFenetre(elements[i])) +
                                        QStringLiteral(" et ") + Decrit(elements[j]) + " à " +
                                        Geometrie(DansFenetre(elements[j])) + QStringLiteral(" se chevauchent"));
        }
    }
    return d;
}

namespace {

// A press on a window that is not the active one makes it active, as the window system does
// for a real press (without a window manager too); a pop-up is never made active. The answer
// comes later: the press goes at once, as a user's does, and a key waits for it.
void ActivePourAppui(QWidget* fenetre) {
    QWindow* w = fenetre->windowHandle();
    const Qt::WindowType type = fenetre->windowType();
    if (!w || type == Qt::Popup || type == Qt::ToolTip ||
        (fenetre->windowFlags() & (Qt::WindowDoesNotAcceptFocus | Qt::BypassWindowManagerHint)))
        return;
    g_activee = fenetre;
    if (QGuiApplication::focusWindow() != w) w->requestActivate();
}

} // namespace

bool Clique(QWidget* widget, Qt::MouseButton bouton, std::optional<QPoint> point, Qt::KeyboardModifiers touches) {
    QPoint p;
    if (!Prepare(widget, point, p)) return false;
    ActivePourAppui(widget->window());
    QTest::mouseClick(widget->window()->windowHandle(), bouton, touches, p);
    return true;
}

bool DoubleClique(QWidget* widget, std::optional<QPoint> point, Qt::KeyboardModifiers touches) {
    QPoint p;
    if (!Prepare(widget, point, p)) return false;
    ActivePourAppui(widget->window());
    QTest::mouseDClick(widget->window()->windowHandle(), Qt::LeftButton, touches, p);
    return true;
}

bool Appuie(QWidget* widget, Qt::MouseButton bouton, std::optional<QPoint> point, Qt::KeyboardModifiers touches) {
    QPoint p;
    if (!Prepare(widget, point, p)) return false;
    ActivePourAppui(widget->window());
    QTest::mousePress(widget->window()->windowHandle(), bouton, touches, p);
    return true;
}

bool Relache(QWidget* widget, Qt::MouseButton bouton, std::optional<QPoint> point, Qt::KeyboardModifiers touches) {
    QPoint p;
    if (!Prepare(widget, point, p)) return false;
    QTest::mouseRelease(widget->window()->windowHandle(), bouton, touches, p);
    return true;
}

QWidget* Bouton(QWidget& fenetre, const QString& texte) {
    QWidget* cache = nullptr;
    for (QAbstractButton* b : fenetre.findChildren<QAbstractButton*>()) {
        if (SansMnemonique(b->text()) != texte) continue;
        // The program's button is the control around its standard one.
        QWidget* w = b->parentWidget() && b->parentWidget()->inherits("ControlBouton") ? b->parentWidget() : b;
        if (w->isVisible()) return w;
        if (!cache) cache = w;
    }
    return cache;
}

bool CliqueBouton(QWidget& fenetre, const QString& texte) {
    QWidget* b = Bouton(fenetre, texte);
    if (!b) {
        ADD_FAILURE() << "pas de bouton « " << texte.toStdString() << " » dans " << DecritFenetre(&fenetre).toStdString();
        return false;
    }
    return Clique(b);
}

namespace {

// Why a user could not click a shown pop-up window at that point, or "".
QString RefusPopup(QWidget& popup, const QPoint& point) {
    if (!popup.isVisible() || !popup.windowHandle()) return QStringLiteral("sa fenêtre surgissante est cachée");
    if (QWidget* dessus = QApplication::activePopupWidget(); dessus && dessus != &popup)
        return QStringLiteral("couvert par ") + DecritPopup(dessus);
    const QPoint g = popup.mapToGlobal(point);
    if (!QGuiApplication::screenAt(g)) return QStringLiteral("le point %1,%2 est hors de l'écran").arg(g.x()).arg(g.y());
    return {};
}

} // namespace

QStringList DefautsPopup(QWidget& popup) {
    QStringList d;
    const QString nom = DecritPopup(&popup);
    const QRect cadre = popup.frameGeometry();
    if (cadre.width() < TailleMin || cadre.height() < TailleMin)
        d << nom + QStringLiteral(" : de %1×%2 px").arg(cadre.width()).arg(cadre.height());
    const QScreen* ecran = QGuiApplication::screenAt(cadre.center());
    if (!ecran) ecran = popup.screen();
    if (ecran && !ecran->geometry().contains(cadre))
        d << nom + QStringLiteral(" à %1 : dépasse de l'écran de %2×%3")
                       .arg(Geometrie(cadre))
                       .arg(ecran->geometry().width())
                       .arg(ecran->geometry().height());
    if (auto* menu = qobject_cast<QMenu*>(&popup)) {
        const QFontMetrics fm = menu->fontMetrics();
        for (QAction* a : menu->actions()) {
            if (!a->isVisible() || a->isSeparator()) continue;
            const QRect r = menu->actionGeometry(a);
            const QString texte = SansMnemonique(a->text());
            if (!menu->rect().contains(r.center()))
                d << nom + QStringLiteral(" : l'entrée « %1 » est hors du menu").arg(texte);
            else if (fm.horizontalAdvance(texte) > r.width())
                d << nom + QStringLiteral(" : l'entrée « %1 » est coupée (%2 px pour %3)")
                               .arg(texte)
                               .arg(fm.horizontalAdvance(texte))
                               .arg(r.width());
        }
    } else if (auto* vue = popup.findChild<QAbstractItemView*>()) {
        if (vue->model() && vue->model()->rowCount(vue->rootIndex()) > 0 && vue->viewport()->height() < TailleMin)
            d << nom + QStringLiteral(" : ses entrées n'ont pas de place");
        else if (!popup.rect().contains(QRect(vue->mapTo(&popup, QPoint(0, 0)), vue->size())))
            d << nom + QStringLiteral(" : ses entrées débordent de sa fenêtre");
    }
    return d;
}

bool Touche(QWidget* widget, Qt::Key touche, Qt::KeyboardModifiers modificateurs) {
    const auto dedans = [widget](const QWidget* w) {
        // Its own pop-up (a list's) is another window, a child of it still.
        for (; w; w = w->parentWidget())
            if (w == widget) return true;
        return false;
    };
    // The keys go where the window system sends them: to an open pop-up, which holds the
    // keyboard, else to the window a press made active (it may take a moment to say so).
    QWidget* popup = QApplication::activePopupWidget();
    QWidget* fenetre = widget ? widget->window() : nullptr;
    if (fenetre && !popup && fenetre->windowHandle() && fenetre != g_activee && QGuiApplication::focusWindow() != fenetre->windowHandle())
        (void)QTest::qWaitFor([fenetre] { return QGuiApplication::focusWindow() == fenetre->windowHandle(); }, DelaiAttente);
    QWidget* cible = popup ? popup : fenetre;
    QWidget* focus = cible ? cible->focusWidget() : nullptr;
    QString raison;
    if (!widget) raison = QStringLiteral("widget absent");
    else if (!widget->isVisible()) raison = QStringLiteral("caché");
    else if (!widget->isEnabled()) raison = QStringLiteral("désactivé");
    else if (popup && !dedans(popup)) raison = QStringLiteral("un menu est ouvert par-dessus");
    else if (!popup && fenetre != g_activee && QGuiApplication::focusWindow() != fenetre->windowHandle())
        raison = QStringLiteral("sa fenêtre n'est pas active");
    else if (!dedans(focus)) raison = QStringLiteral("il n'a pas le focus (") + (focus ? Decrit(focus) : QStringLiteral("personne")) + ')';
    else if (QWidget* modale = QApplication::activeModalWidget();
             modale && !popup && modale != fenetre && !modale->isAncestorOf(fenetre))
        raison = QStringLiteral("derrière la fenêtre modale ") + DecritFenetre(modale);
    if (!raison.isEmpty()) {
        ADD_FAILURE() << "touche refusée sur " << (widget ? Decrit(widget).toStdString() : std::string("(rien)")) << " : "
                      << raison.toStdString();
        return false;
    }
    QTest::keyClick(cible->windowHandle(), touche, modificateurs);
    return true;
}

QString NomOuverture(Ouverture comment) {
    switch (comment) {
    case Ouverture::Fleche: return QStringLiteral("clic sur la flèche");
    case Ouverture::AltBas: return QStringLiteral("Alt+Bas");
    case Ouverture::F4: return QStringLiteral("F4");
    }
    return {};
}

namespace {

// Where and when the last list was opened by the mouse: its pop-up takes no release there
// for a double-click's time, as a user's hand moves on before choosing.
QPoint g_clic_ouverture;
QElapsedTimer g_depuis_ouverture;

} // namespace

QAbstractItemView* OuvreListe(QComboBox& liste, Ouverture comment) {
    QAbstractItemView* vue = liste.view();
    // The keys and the arrow would close it.
    if (vue->isVisible()) {
        ADD_FAILURE() << "la liste " << Decrit(&liste).toStdString() << " est déjà ouverte";
        return nullptr;
    }
    if (comment == Ouverture::Fleche) {
        // A click on the arrow: on a list that takes typing, its text only places the cursor.
        QStyleOptionComboBox opt;
        opt.initFrom(&liste);
        opt.editable = liste.isEditable();
        opt.subControls = QStyle::SC_All;
        const QRect fleche = liste.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, &liste);
        std::optional<QPoint> ou;
        if (fleche.isValid() && liste.rect().contains(fleche.center())) ou = fleche.center();
        g_clic_ouverture = liste.mapToGlobal(ou.value_or(liste.rect().center()));
        if (!Clique(&liste, Qt::LeftButton, ou)) return nullptr;
        // Counted from the end of the click: its press opened the list.
        g_depuis_ouverture.start();
    } else if (!Touche(&liste, comment == Ouverture::F4 ? Qt::Key_F4 : Qt::Key_Down,
                       comment == Ouverture::F4 ? Qt::NoModifier : Qt::AltModifier)) {
        return nullptr;
    }
    // The pop-up shows once the events of the click have run.
    const auto ouverte = [&] { return vue->isVisible() && QApplication::activePopupWidget() == vue->window(); };
    if (!QTest::qWaitFor(ouverte, DelaiAttente)) {
        QWidget* focus = QApplication::focusWidget();
        ADD_FAILURE() << "la liste " << Decrit(&liste).toStdString() << " ne s'est pas ouverte ("
                      << NomOuverture(comment).toStdString() << " ; le focus : "
                      << (focus ? Decrit(focus).toStdString() : std::string("personne")) << ")";
        return nullptr;
    }
    return vue;
}

bool CliqueEntreeListe(QComboBox& liste, const QString& texte) {
    const int i = liste.findText(texte, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0) {
        ADD_FAILURE() << "la liste n'a pas d'entrée « " << texte.toStdString() << " »";
        return false;
    }
    QAbstractItemView* vue = liste.view();
    QWidget* popup = vue->window();
    if (const QString raison = RefusPopup(*popup, popup->rect().center()); !raison.isEmpty() || !vue->isVisible()) {
        ADD_FAILURE() << "entrée « " << texte.toStdString() << " » de la liste " << Decrit(&liste).toStdString() << " : "
                      << (raison.isEmpty() ? std::string("la liste n'est pas ouverte") : raison.toStdString());
        return false;
    }
    const QModelIndex index = liste.model()->index(i, liste.modelColumn(), liste.rootModelIndex());
    vue->scrollTo(index);
    QApplication::processEvents();
    // The entry's centre, or, when an entry is laid out wider than a narrow list, the centre of
    // the part that shows.
    const QRect entree = vue->visualRect(index);
    const QRect visible = entree & vue->viewport()->rect();
    if (visible.isEmpty()) {
        ADD_FAILURE() << "l'entrée « " << texte.toStdString() << " » ne se montre pas dans sa liste";
        return false;
    }
    const QPoint ou = vue->viewport()->rect().contains(entree.center()) ? entree.center() : visible.center();
    if (const QString raison = RefusPopup(*popup, vue->viewport()->mapTo(popup, ou)); !raison.isEmpty()) {
        ADD_FAILURE() << "entrée « " << texte.toStdString() << " » : " << raison.toStdString();
        return false;
    }
    // The hand moves to the entry; on the very spot of the click that opened the list it
    // waits a moment first.
    QTest::mouseMove(popup->windowHandle(), vue->viewport()->mapTo(popup, ou));
    if ((vue->viewport()->mapToGlobal(ou) - g_clic_ouverture).manhattanLength() < 10 && g_depuis_ouverture.isValid())
        QTest::qWait(std::max<int>(0, QApplication::doubleClickInterval() + 50 - int(g_depuis_ouverture.elapsed())));
    return Clique(vue->viewport(), Qt::LeftButton, ou);
}

bool CliqueAction(QMenu& menu, QAction* action) {
    if (!menu.isVisible() || !action || !menu.actions().contains(action) || !action->isVisible() ||
        !action->isEnabled()) {
        ADD_FAILURE() << "entrée de menu « " << (action ? action->text().toStdString() : std::string()) << " » hors d'atteinte";
        return false;
    }
    const QRect r = menu.actionGeometry(action);
    if (r.width() < 3 || r.height() < 3 || !menu.rect().contains(r.center())) {
        ADD_FAILURE() << "entrée de menu « " << action->text().toStdString() << " » hors du menu";
        return false;
    }
    if (const QString raison = RefusPopup(menu, r.center()); !raison.isEmpty()) {
        ADD_FAILURE() << "entrée de menu « " << action->text().toStdString() << " » : " << raison.toStdString();
        return false;
    }
    QTest::mouseClick(menu.windowHandle(), Qt::LeftButton, {}, r.center());
    return true;
}

bool CliqueAction(QMenu& menu, const QString& texte) {
    for (QAction* a : menu.actions())
        if (SansMnemonique(a->text()) == SansMnemonique(texte)) return CliqueAction(menu, a);
    ADD_FAILURE() << "pas d'entrée « " << texte.toStdString() << " » dans le menu";
    return false;
}

namespace {

// Clicks down a path of actions: the bar's title, then each entry (a sub-menu's entry opens it).
bool CliqueChemin(QMenuBar& barre, const QList<QAction*>& chemin) {
    QAction* titre = chemin.first();
    if (!titre->isVisible() || !titre->isEnabled()) {
        ADD_FAILURE() << "le menu « " << SansMnemonique(titre->text()).toStdString() << " » est caché ou désactivé";
        return false;
    }
    if (!Clique(&barre, Qt::LeftButton, barre.actionGeometry(titre).center())) return false;
    QMenu* menu = titre->menu();
    for (int i = 1; i < chemin.size(); ++i) {
        // A sub-menu opens a moment after its entry is pressed.
        (void)QTest::qWaitFor([menu] { return menu->isVisible(); }, DelaiAttente);
        if (!menu->isVisible()) {
            ADD_FAILURE() << "le menu de « " << SansMnemonique(chemin.at(i - 1)->text()).toStdString()
                          << " » ne s'est pas ouvert";
            return false;
        }
        if (!CliqueAction(*menu, chemin.at(i))) {
            menu->close();
            return false;
        }
        if (chemin.at(i)->menu()) menu = chemin.at(i)->menu();
    }
    return true;
}

// The actions from a menu down to the action, or none when it is not in that menu.
QList<QAction*> CheminVers(QMenu* menu, QAction* action) {
    for (QAction* a : menu->actions()) {
        if (a == action) return {a};
        if (a->menu()) {
            const QList<QAction*> suite = CheminVers(a->menu(), action);
            if (!suite.isEmpty()) return QList<QAction*>{a} + suite;
        }
    }
    return {};
}

} // namespace

bool CliqueMenuBarre(QMenuBar& barre, const QStringList& chemin) {
    if (chemin.isEmpty()) return false;
    QList<QAction*> actions;
    QList<QAction*> niveau = barre.actions();
    for (const QString& texte : chemin) {
        QAction* trouve = nullptr;
        for (QAction* a : niveau)
            if (!a->isSeparator() && SansMnemonique(a->text()) == texte && (!trouve || a->isVisible())) trouve = a;
        if (!trouve) {
            ADD_FAILURE() << "pas d'entrée « " << texte.toStdString() << " » dans la barre de menus";
            return false;
        }
        actions << trouve;
        niveau = trouve->menu() ? trouve->menu()->actions() : QList<QAction*>();
    }
    if (!actions.first()->menu()) {
        ADD_FAILURE() << "« " << chemin.first().toStdString() << " » n'est pas un menu";
        return false;
    }
    return CliqueChemin(barre, actions);
}

bool CliqueMenuBarre(QMenuBar& barre, QAction* action) {
    for (QAction* a : barre.actions()) {
        if (!a->menu()) continue;
        const QList<QAction*> suite = CheminVers(a->menu(), action);
        if (!suite.isEmpty()) return CliqueChemin(barre, QList<QAction*>{a} + suite);
    }
    ADD_FAILURE() << "l'entrée « " << (action ? action->text().toStdString() : std::string()) << " » n'est dans aucun menu";
    return false;
}

void Tape(QWidget* widget, const QString& texte) {
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            QTest::keyClick(widget, char(c.unicode()));
            continue;
        }
        // A character beyond the first plane (an emoji) is one key, as a keyboard sends it.
        const qsizetype n = c.isHighSurrogate() && i + 1 < texte.size() && texte.at(i + 1).isLowSurrogate() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, texte.mid(i, n), Qt::NoModifier);
        i += n - 1;
    }
}

bool ChoisitDansListe(QComboBox& liste, const QString& texte, Ouverture comment) {
    if (liste.findText(texte, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
        ADD_FAILURE() << "la liste n'a pas d'entrée « " << texte.toStdString() << " »";
        return false;
    }
    if (!OuvreListe(liste, comment)) return false;
    return CliqueEntreeListe(liste, texte);
}

bool CliqueMenuBarre(QMenuBar& barre, const QString& menu, const QString& entree) {
    return CliqueMenuBarre(barre, QStringList{SansMnemonique(menu), SansMnemonique(entree)});
}

Lecture LitEcran(QWidget& widget, const QRect& zone) {
    Lecture l;
    QWidget* fenetre = widget.window();
    QScreen* ecran = fenetre->screen();
    if (!ecran || !fenetre->windowHandle() || !QTest::qWaitForWindowExposed(fenetre, DelaiAttente)) return l;
    // What it shows now, painted and handed to the window system before the screen is read
    // (a pop-up just opened may not have painted yet).
    fenetre->repaint();
    const QImage image = ecran->grabWindow(fenetre->winId()).toImage();
    const QRect r = QRect(widget.mapTo(fenetre, zone.topLeft()), zone.size()) & image.rect();
    l.fond = Fond(image, r);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            l.contraste = std::max(l.contraste, Couleurs::Contraste(l.fond, QColor::fromRgb(image.pixel(x, y))));
    return l;
}

bool LaissePasserEvenements() {
    // A call posted after them runs once they have: twice, for what they post.
    for (int tour = 0; tour < 2; ++tour) {
        auto passe = std::make_shared<bool>(false);
        QTimer::singleShot(0, qApp, [passe] { *passe = true; });
        if (!QTest::qWaitFor([passe] { return *passe; }, DelaiAttente)) return false;
    }
    return true;
}

int FenetresVues() { return g_fenetres; }
int DefautsTrouves() { return g_defauts; }

} // namespace Ecran
