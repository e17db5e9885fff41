#include "controls/ControlChoixDate.h"

#include "controls/Aujourdhui.h"
#include "core/Dates.h"
#include "platform/fenetres/Fond.h"
#include "platform/Systeme.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>
#include <cmath>

namespace {

const QLocale& Francais() {
    static const QLocale fr(QLocale::French, QLocale::France);
    return fr;
}

// Qt's day of week (Monday 1 ... Sunday 7) as the picker counts it (Sunday 1 ... Saturday 7).
int JourVB(const QDate& d) { return d.dayOfWeek() % 7 + 1; }
Qt::DayOfWeek JourQt(int vb) { return static_cast<Qt::DayOfWeek>(vb == 1 ? 7 : vb - 1); }

// The regional date separator, taken from the short date format.
QString SeparateurDate() {
    for (const QChar c : Plateforme::Systeme::FormatDateCourte())
        if (!c.isLetter() && c != QLatin1Char('\'')) return QString(c);
    return QStringLiteral("/");
}

// A date picture ("d mmm yyyy", "dd/mm/yy") as a Qt date format.
QString FormatQt(const QString& image) {
    QString f;
    QString litteral;
    auto vide = [&] {
        if (!litteral.isEmpty()) {
            f += QLatin1Char('\'') + QString(litteral).replace(QLatin1String("'"), QLatin1String("''")) +
                 QLatin1Char('\'');
            litteral.clear();
        }
    };
    for (int i = 0; i < image.size();) {
        const QChar c = image[i].toLower();
        int n = 1;
        while (i + n < image.size() && image[i + n].toLower() == c) ++n;
        if (c == QLatin1Char('d')) {
            vide();
            f += n == 1 ? "d" : n == 2 ? "dd" : n == 3 ? "ddd" : "dddd";
        } else if (c == QLatin1Char('m')) {
            vide();
            f += n == 1 ? "M" : n == 2 ? "MM" : n == 3 ? "MMM" : "MMMM";
        } else if (c == QLatin1Char('y')) {
            vide();
            f += n <= 2 ? "yy" : "yyyy";
        } else if (c == QLatin1Char('/')) {
            litteral += SeparateurDate().repeated(n);
        } else {
            litteral += image.mid(i, n);
        }
        i += n;
    }
    vide();
    return f;
}

QPixmap Triangle(bool versLaGauche) {
    QPixmap pm(11, 13);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    QPolygon t;
    if (versLaGauche)
        t << QPoint(3, 6) << QPoint(8, 1) << QPoint(8, 11);
    else
        t << QPoint(8, 6) << QPoint(3, 1) << QPoint(3, 11);
    p.drawPolygon(t);
    return pm;
}

void Texte(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

// A rectangle frame of one pixel, drawn over its place and transparent to the mouse.
class Cadre : public QWidget {
public:
    explicit Cadre(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    QColor couleur{187, 85, 3};

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(couleur);
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// The panel: the system's window colour with its outer and inner frames in the band colour.
class Panneau : public QWidget {
public:
    explicit Panneau(QWidget* parent) : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint) {}
    QColor bande;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Base));
        p.setPen(bande);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.drawRect(QRect(4, 26, 175, 123).adjusted(0, 0, -1, -1));
    }
};

constexpr int HauteurChamp = 20;
constexpr int LargeurCase = 22;   // 330 twips
constexpr int HauteurCase = 15;   // 225 twips
constexpr int Ecart = 2;
constexpr int HauteurLigneMois = 16;  // 240 twips

} // namespace

SurfaceChoixDate::SurfaceChoixDate(QWidget* parent, const QString& texte, bool fleche)
    : QWidget(parent), Texte(texte), Fleche(fleche) {
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover, false);
}

void SurfaceChoixDate::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyle* st = style();
    const int etat = Etat == 0 ? 1 : Etat;
    QStyleOptionButton o;
    o.initFrom(this);
    o.rect = rect();
    o.state &= ~(QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_HasFocus);
    o.state |= QStyle::State_Raised;
    if (etat == 2) o.state |= QStyle::State_MouseOver;
    if (etat == 3) o.state |= QStyle::State_Sunken;
    if (etat == 4) o.state &= ~QStyle::State_Enabled;
    if (Fleche) {
        p.fillRect(rect(), parentWidget() ? parentWidget()->palette().color(QPalette::Base) : Qt::white);
        st->drawPrimitive(QStyle::PE_PanelButtonCommand, &o, &p, this);
        QStyleOption fleche;
        fleche.initFrom(this);
        fleche.rect = rect().adjusted(4, 5, -4, -4);
        if (etat == 4) fleche.state &= ~QStyle::State_Enabled;
        st->drawPrimitive(QStyle::PE_IndicatorArrowDown, &fleche, &p, this);
        return;
    }
    p.fillRect(rect(), palette().color(QPalette::Base));
    o.text = Texte;
    st->drawControl(QStyle::CE_PushButton, &o, &p, this);
    if (hasFocus()) {
        QStyleOptionFocusRect f;
        f.initFrom(this);
        f.rect = rect().adjusted(3, 3, -3, -3);
        st->drawPrimitive(QStyle::PE_FrameFocusRect, &f, &p, this);
    }
}

ControlChoixDate::ControlChoixDate(QWidget* parent) : QWidget(parent) {
    setFixedHeight(HauteurChamp);
    resize(Twips::VersPixels(1575), HauteurChamp);
    m_font = font();

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFrame(false);
    picDrop = new SurfaceChoixDate(this, QString(), true);
    picDrop->setObjectName(QStringLiteral("picDrop"));
    picDrop->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(Text1);

    ConstruitPanneau();

    TimerMonthTicker.setInterval(400);
    connect(&TimerMonthTicker, &QTimer::timeout, this, &ControlChoixDate::TicTac);

    for (QObject* o : std::initializer_list<QObject*>{Text1, picDrop}) o->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &ControlChoixDate::FocusChange);
    // The panel and the month list stay above every window: they close with the program's
    // windows leaving the foreground.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s != Qt::ApplicationActive) CloseDropDown();
    });

    // A new control: today, the week from Sunday, other months' days shown.
    AppliqueCouleurs();
    m_dateSelected = Aujourdhui::Jour();
    m_cursorDate = m_dateSelected;
    m_displayDate = m_dateSelected;
    ReconstruitPanneau();
    RefreshCalendar();
    Text1->setText(FormateDate(m_dateSelected, DescriptionFormat()));
    DisposeChamp();
}

ControlChoixDate::~ControlChoixDate() {
    TimerMonthTicker.stop();
    if (m_hote) m_hote->removeEventFilter(this);
}

void ControlChoixDate::ConstruitPanneau() {
    picCanvas = new Panneau(this);
    picCanvas->setObjectName(QStringLiteral("picCanvas"));
    picCanvas->resize(Twips::TailleVersPixels(2745, 2595));
    picCanvas->setFocusPolicy(Qt::NoFocus);
    picCanvas->hide();

    picMonthHeaderBackground = new QWidget(picCanvas);
    picMonthHeaderBackground->setGeometry(5, 4, 173, 19);
    picMonthHeaderBackground->setMouseTracking(true);
    Plateforme::FondUni(picMonthHeaderBackground, Qt::white);
    imgLeft = new QLabel(picMonthHeaderBackground);
    imgLeft->setGeometry(4, 4, 11, 13);
    imgLeft->setPixmap(Triangle(true));
    imgRight = new QLabel(picMonthHeaderBackground);
    imgRight->setGeometry(158, 4, 11, 13);
    imgRight->setPixmap(Triangle(false));
    lblDateTitle = new QLabel(picMonthHeaderBackground);
    lblDateTitle->setAlignment(Qt::AlignCenter);

    picDaysHeaderBackground = new QWidget(picCanvas);
    picDaysHeaderBackground->setGeometry(4, 24, 175, 19);
    for (size_t i = 0; i < lblDOW.size(); ++i) {
        lblDOW[i] = new QLabel(picDaysHeaderBackground);
        lblDOW[i]->setAlignment(Qt::AlignCenter);
        lblDOW[i]->setAutoFillBackground(true);
        Texte(lblDOW[i], Qt::white);
    }
    for (size_t i = 0; i < lblDay.size(); ++i) {
        lblDay[i] = new QLabel(picCanvas);
        lblDay[i]->setAlignment(Qt::AlignCenter);
        lblDay[i]->setAutoFillBackground(true);
        lblDay[i]->setMouseTracking(true);
        lblDay[i]->setProperty("indice", static_cast<int>(i));
    }
    ShapeSelection = new Cadre(picCanvas);
    lblDateDescription = new QLabel(picCanvas);
    lblDateDescription->setAlignment(Qt::AlignCenter);
    lblDateDescription->setGeometry(80, 152, 55, 17);
    lblDateDescription->setMouseTracking(true);
    picToday = new SurfaceChoixDate(picCanvas, QStringLiteral("Aujourd'hui"), false);
    picToday->setObjectName(QStringLiteral("picToday"));
    picToday->setToolTip(QStringLiteral("Afficher aujourd'hui"));
    picOK = new SurfaceChoixDate(picCanvas, QStringLiteral("OK"), false);
    picOK->setObjectName(QStringLiteral("picOK"));
    picOK->setToolTip(QStringLiteral("Confirmer la sélection"));
    for (SurfaceChoixDate* s : {picToday, picOK}) s->setFocusPolicy(Qt::NoFocus);

    auto* liste = new QFrame(this, Qt::ToolTip | Qt::FramelessWindowHint);
    liste->setFrameShape(QFrame::Box);
    liste->setLineWidth(1);
    picListBox = liste;
    picListBox->setObjectName(QStringLiteral("picListBox"));
    picListBox->resize(Twips::VersPixels(1500) + 2, 7 * HauteurLigneMois + 2);
    Plateforme::FondUni(picListBox, Qt::white);
    picListBox->hide();
    for (size_t k = 0; k < lblSelDate.size(); ++k) {
        lblSelDate[k] = new QLabel(picListBox);
        lblSelDate[k]->setAlignment(Qt::AlignCenter);
        lblSelDate[k]->setGeometry(1, 1 + HauteurLigneMois * static_cast<int>(k), Twips::VersPixels(1500),
                                   HauteurLigneMois);
        lblSelDate[k]->setAutoFillBackground(true);
        Plateforme::FondUni(lblSelDate[k], Qt::white);
        Texte(lblSelDate[k], QApplication::palette().color(QPalette::ButtonText));
    }

    for (QObject* o : std::initializer_list<QObject*>{picMonthHeaderBackground, imgLeft, imgRight, lblDateTitle,
                                                       lblDateDescription, picToday, picOK})
        o->installEventFilter(this);
    for (QLabel* c : lblDay) c->installEventFilter(this);
}

// Places the cells and headings, writes the headings and the marks.
void ControlChoixDate::ReconstruitPanneau() {
    for (QLabel* c : lblDay) c->resize(LargeurCase, HauteurCase);
    for (QLabel* h : lblDOW) h->resize(LargeurCase, HauteurCase);
    ShapeSelection->resize(LargeurCase, HauteurCase);
    for (size_t i = 0; i < lblDOW.size(); ++i)
        lblDOW[i]->move(i == 0 ? 5 : lblDOW[i - 1]->x() + lblDOW[i - 1]->width() + Ecart, 2);
    const int gauche0 = lblDOW[0]->x() + picDaysHeaderBackground->x() - 1;
    const int haut0 = picDaysHeaderBackground->y() + picDaysHeaderBackground->height() + Ecart;
    for (int i = 0; i < 42; ++i) {
        const int ligne = i / 7, colonne = i % 7;
        lblDay[static_cast<size_t>(i)]->move(gauche0 + colonne * (LargeurCase + Ecart),
                                             haut0 + ligne * (HauteurCase + Ecart));
    }
    lblDateTitle->setGeometry(qRound(Twips::VersPixels(2625 - 1500) / 2.0), 2, Twips::VersPixels(1500), 16);
    picToday->setGeometry(8, lblDateDescription->y(), Twips::VersPixels(960), Twips::VersPixels(255));
    picOK->setGeometry(Twips::VersPixels(2060), lblDateDescription->y(), Twips::VersPixels(600), Twips::VersPixels(255));
    Plateforme::FondUni(lblDateTitle, picMonthHeaderBackground->palette().color(QPalette::Window));
    EcritEntetes();
    AppliqueMarques();
    if (!m_panelOpen) picCanvas->hide();
    picCanvas->resize(Twips::TailleVersPixels(2745, 2595));
}

// The closed field: 20 pixels high, the text 3 pixels in, a square drop button 2 pixels from
// the right edge, the text up to it.
void ControlChoixDate::DisposeChamp() {
    const int h = height();
    const int th = qMin(h - 4, Text1->fontMetrics().height() + 2);
    const int cote = h - 4;
    const QRect r(width() - (2 + cote), (h - cote) / 2, cote, cote);
    // The text stops short of the button, so that its end never runs under it.
    Text1->setGeometry(3, (h - th) / 2, qMax(0, r.left() - 1 - 3), th);
    if (picDrop->geometry() != r) picDrop->setGeometry(r);
    picDrop->raise();
}

void ControlChoixDate::AppliqueCouleurs() {
    Plateforme::FondUni(this, Qt::white);
    m_couleurSelection = QColor(251, 230, 148);
    m_couleurBande = QApplication::palette().color(QPalette::Button);
    Plateforme::FondUni(picDaysHeaderBackground, m_couleurBande);
    for (QLabel* h : lblDOW) Plateforme::FondUni(h, m_couleurBande);
    static_cast<Panneau*>(picCanvas)->bande = m_couleurBande;
    picCanvas->update();
    update();
}

void ControlChoixDate::EcritEntetes() {
    const int premier = PremierJour();
    for (int i = 0; i < 7; ++i) {
        const int vb = (premier - 1 + i) % 7 + 1;
        QString nom = Francais().dayName(JourQt(vb), QLocale::ShortFormat);
        if (m_shortDayNames) nom = nom.left(1);
        lblDOW[static_cast<size_t>(i)]->setText(nom);
    }
}

int ControlChoixDate::PremierJour() const {
    if (m_firstDayOfWeek >= 1 && m_firstDayOfWeek <= 7) return m_firstDayOfWeek;
    return static_cast<int>(QLocale::system().firstDayOfWeek()) % 7 + 1;
}

void ControlChoixDate::RemplitGrille() {
    const QDate affiche = DisplayDate();
    const QDate premier(affiche.year(), affiche.month(), 1);
    const int lead = (JourVB(premier) - PremierJour() + 7) % 7;
    const QColor gris = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    const int n = premier.daysInMonth();
    for (int i = 0; i < 42; ++i) {
        QDate d = premier.addDays(i - lead);
        const bool duMois = i >= lead && i < lead + n;
        if (!duMois && !m_showNonMonthDays) d = QDate();
        QLabel* c = lblDay[static_cast<size_t>(i)];
        m_datesCases[static_cast<size_t>(i)] = d;
        c->setText(d.isValid() ? QString::number(d.day()) : QString());
        c->setToolTip(d.isValid() ? Plateforme::Systeme::DateEnTexte(d) : QString());
        Texte(c, duMois ? QColor(Qt::black) : gris);
        MainSiVoulue(c, d.isValid());
    }
}

void ControlChoixDate::AppliqueMarques() {
    ShapeSelection->move(Twips::VersPixels(-1000), Twips::VersPixels(-1000));
    const QColor fondPanneau = picCanvas->palette().color(QPalette::Base);
    const QDate aujourdhui = Aujourdhui::Jour();
    for (size_t i = 0; i < lblDay.size(); ++i) {
        QLabel* c = lblDay[i];
        const QDate d = m_datesCases[i];
        QColor fond = fondPanneau;
        if (d.isValid() && d == m_cursorDate) {
            fond = m_couleurSelection;
            ShapeSelection->move(c->pos());
            ShapeSelection->raise();
        } else if (d.isValid() && d == aujourdhui) {
            fond = m_couleurBande;
        }
        Plateforme::FondUni(c, fond);
    }
}

void ControlChoixDate::RefreshCalendar() {
    RemplitGrille();
    lblDateTitle->setText(FormateDate(DisplayDate(), QStringLiteral("mmmm yyyy")));
    lblDateDescription->setText(FormateDate(m_cursorDate, DescriptionFormat()));
    AppliqueMarques();
}

QString ControlChoixDate::FormateDate(const QDate& d, const QString& image) {
    if (!d.isValid()) return QString();
    return Francais().toString(d, FormatQt(image));
}

std::optional<QDate> ControlChoixDate::LitDate(const QString& texte) {
    const QString t = texte.trimmed();
    if (t.isEmpty()) return std::nullopt;
    try {
        QString jma = t;
        jma.replace(QLatin1Char('.'), QLatin1Char('/')).replace(QLatin1Char('-'), QLatin1Char('/'));
        return Dates::DateDepuisTexte(jma);
    } catch (const Dates::ErreurConversion&) {
    }
    for (const QString& image : {DescriptionFormat(), QStringLiteral("d mmmm yyyy"), QStringLiteral("d mmm yyyy")}) {
        const QDate d = Francais().toDate(t, FormatQt(image));
        if (d.isValid()) return d;
    }
    return std::nullopt;
}

void ControlChoixDate::SetDateSelected(const QDate& dVal) {
    const QDate d = dVal.isValid() ? dVal : Aujourdhui::Jour();
    const QPointer<ControlChoixDate> moi(this);
    // Before the store: a handler reading DateSelected gets the former date.
    emit DateChanged(m_dateSelected, d);
    if (!moi) return;
    m_dateSelected = d;
    SetCursorDate(d);
    SetDisplayDate(d);
    RefreshCalendar();
    Text1->setText(FormateDate(d, DescriptionFormat()));
}

void ControlChoixDate::SetFirstDayOfWeek(int eVal) {
    if (eVal == m_firstDayOfWeek) return;
    if (eVal < 0) return;  // no weekday to draw from
    if (eVal > 7) eVal %= 7;
    m_firstDayOfWeek = eVal;
    AppliqueCouleurs();
    ReconstruitPanneau();
    RemplitGrille();
    AppliqueMarques();
    picOK->update();
    picToday->update();
}

void ControlChoixDate::SetShortDayNames(bool bVal) {
    if (bVal == m_shortDayNames) return;
    m_shortDayNames = bVal;
    EcritEntetes();
}

QString ControlChoixDate::DescriptionFormat() {
    if (m_descriptionFormat.isEmpty()) m_descriptionFormat = QStringLiteral("d mmm yyyy");
    return m_descriptionFormat;
}

void ControlChoixDate::SetDescriptionFormat(const QString& sVal) {
    if (sVal == m_descriptionFormat) return;
    m_descriptionFormat = sVal;
    lblDateDescription->setText(FormateDate(m_cursorDate, DescriptionFormat()));
    Text1->setText(FormateDate(m_dateSelected, DescriptionFormat()));
}

void ControlChoixDate::SetUseHandCursor(bool bVal) {
    if (bVal == m_useHandCursor) return;
    m_useHandCursor = bVal;
    for (size_t i = 0; i < lblDay.size(); ++i) MainSiVoulue(lblDay[i], m_datesCases[i].isValid());
    for (QWidget* w : std::initializer_list<QWidget*>{imgLeft, imgRight, lblDateTitle, lblDateDescription, picOK,
                                                      picToday})
        MainSiVoulue(w, true);
}

void ControlChoixDate::SetShowNonMonthDays(bool bVal) {
    if (bVal == m_showNonMonthDays) return;
    m_showNonMonthDays = bVal;
    RemplitGrille();
    AppliqueMarques();
}

void ControlChoixDate::SetEnabled(bool bVal) {
    if (bVal == m_enabled) return;
    m_enabled = bVal;
    if (!bVal) CloseDropDown();
    EtatSurface(picDrop, bVal ? 1 : 4);
    Text1->setEnabled(bVal);
    update();
}

void ControlChoixDate::SetFont(const QFont& fVal) {
    m_font = fVal;
    setFont(fVal);
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, picDrop, picToday, picOK, lblDateTitle,
                                                      lblDateDescription})
        w->setFont(fVal);
    for (QLabel* l : lblDOW) l->setFont(fVal);
    for (QLabel* l : lblSelDate) l->setFont(fVal);
    for (QLabel* l : lblDay) l->setFont(fVal);
    picOK->update();
    picToday->update();
    DisposeChamp();
}

void ControlChoixDate::picToday_Click() { SetDisplayDate(Aujourdhui::Jour()); }

void ControlChoixDate::picDrop_Click() {
    if (!m_enabled) return;
    if (m_panelOpen) {
        CloseDropDown();
        Text1->setFocus(Qt::OtherFocusReason);
    } else {
        OpenDropDown();
    }
}

void ControlChoixDate::SetCursorDate(const QDate& d) {
    if (d == m_cursorDate) return;
    m_cursorDate = d;
    SetDisplayDate(d);
    RefreshCalendar();
}

QDate ControlChoixDate::DisplayDate() {
    if (!m_displayDate.isValid()) m_displayDate = Aujourdhui::Jour();
    return m_displayDate;
}

void ControlChoixDate::SetDisplayDate(const QDate& d) {
    if (d == m_displayDate) return;
    m_displayDate = d;
    RefreshCalendar();
}

void ControlChoixDate::OpenDropDown() {
    SetCursorDate(m_dateSelected);
    ReconstruitPanneau();
    RefreshCalendar();
    AccrocheHote();
    m_panelOpen = true;
    PlacePanneau();
    EtatSurface(picOK, 1);
    EtatSurface(picToday, 1);
    picDrop->setFocus(Qt::OtherFocusReason);
}

void ControlChoixDate::PlacePanneau() {
    if (!m_panelOpen) return;
    // A pop-up window: shown, it stands above the host.
    picCanvas->move(mapToGlobal(QPoint(0, height())) - QPoint(0, 1));
    picCanvas->show();
}

void ControlChoixDate::CloseDropDown() {
    FermeListeMois();
    if (!m_panelOpen) return;
    picCanvas->hide();
    m_panelOpen = false;
}

void ControlChoixDate::CommitText() {
    const std::optional<QDate> lue = LitDate(Text1->text());
    const QPointer<ControlChoixDate> moi(this);
    SetDateSelected(lue ? *lue : m_cursorDate);
    if (!moi) return;
    Text1->setText(FormateDate(m_dateSelected, DescriptionFormat()));
}

void ControlChoixDate::Accept() {
    const QPointer<ControlChoixDate> moi(this);
    SetDateSelected(m_cursorDate);
    if (!moi) return;
    CloseDropDown();
    Text1->setFocus(Qt::OtherFocusReason);
}

void ControlChoixDate::RemplitListeMois(const QDate& centre) {
    for (int k = 0; k < 7; ++k) {
        const QDate d = centre.addMonths(k - 3);
        m_datesLignes[static_cast<size_t>(k)] = d;
        lblSelDate[static_cast<size_t>(k)]->setText(FormateDate(d, QStringLiteral("mmmm yyyy")));
    }
}

void ControlChoixDate::OuvreListeMois() {
    RemplitListeMois(DisplayDate());
    // A fresh list starts with no row taken, so that a press and release without moving
    // keeps the shown month.
    m_ligneSurlignee = -1;
    for (QLabel* l : lblSelDate) {
        Plateforme::FondUni(l, Qt::white);
        Texte(l, Qt::black);
    }
    const QPoint bande = picMonthHeaderBackground->mapToGlobal(QPoint(0, 0));
    const int x = static_cast<int>(std::nearbyint(lblDateTitle->x() + bande.x()));
    const double bas = bande.y() + picMonthHeaderBackground->height();
    const int y = static_cast<int>(std::nearbyint(bas - (picListBox->height() + HauteurLigneMois) / 2.0 - 2));
    picListBox->move(x, y);
    picListBox->show();
    m_monthListOpen = true;
}

void ControlChoixDate::FermeListeMois() {
    if (!m_monthListOpen) return;
    TimerMonthTicker.stop();
    picListBox->hide();
    m_monthListOpen = false;
    if (m_panelOpen) picDrop->setFocus(Qt::OtherFocusReason);
}

void ControlChoixDate::GlisseSurListeMois(const QPoint& global) {
    MainSiVoulue(lblDateTitle, true);
    const QRect r = picListBox->frameGeometry();
    if (!r.contains(global)) {
        if (global.x() >= r.left() && global.x() <= r.right()) {
            m_tickerVersPasse = global.y() < r.top();
            if (!TimerMonthTicker.isActive()) TimerMonthTicker.start();
        } else {
            TimerMonthTicker.stop();
        }
        return;
    }
    TimerMonthTicker.stop();
    const int ligne = static_cast<int>(std::nearbyint(double(global.y() - r.top()) / HauteurLigneMois - 0.5));
    for (int k = 0; k < 7; ++k) {
        QLabel* l = lblSelDate[static_cast<size_t>(k)];
        const bool prise = k == ligne;
        Plateforme::FondUni(l, prise ? QColor(Qt::black) : picListBox->palette().color(QPalette::Window));
        Texte(l, prise ? QColor(Qt::white) : QColor(Qt::black));
    }
    if (ligne >= 0 && ligne <= 6) m_ligneSurlignee = ligne;
}

// One month further per tick, the highlighted row keeping its number.
void ControlChoixDate::TicTac() { RemplitListeMois(m_datesLignes[m_tickerVersPasse ? 2 : 4]); }

void ControlChoixDate::MainSiVoulue(QWidget* w, bool voulue) {
    if (m_useHandCursor && voulue)
        w->setCursor(Qt::PointingHandCursor);
    else
        w->unsetCursor();
}

void ControlChoixDate::EtatSurface(SurfaceChoixDate* s, int etat) {
    if (s->Etat == etat) return;
    s->Etat = etat;
    s->update();
}

bool ControlChoixDate::EstAMoi(const QWidget* w) const {
    return w && (w == Text1 || w == picDrop || w == picOK || w == picToday || w == picListBox ||
                 picListBox->isAncestorOf(w));
}

void ControlChoixDate::FocusChange(QWidget* ancien, QWidget* nouveau) {
    if (!EstAMoi(ancien) || !nouveau || EstAMoi(nouveau)) return;
    CloseDropDown();
    // The field's text is taken when the focus leaves it for another control.
    if (ancien == Text1 && m_enabled) CommitText();
}

void ControlChoixDate::AccrocheHote() {
    QWidget* hote = window();
    if (hote == this || hote == m_hote) return;
    if (m_hote) m_hote->removeEventFilter(this);
    m_hote = hote;
    m_hote->installEventFilter(this);
}

bool ControlChoixDate::ToucheChamp(QKeyEvent* e) {
    if (!m_enabled) return false;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const QPointer<ControlChoixDate> moi(this);
        const std::optional<QDate> lue = LitDate(Text1->text());
        if (lue && m_panelOpen) {
            if (*lue == m_cursorDate)
                Accept();
            else
                SetCursorDate(*lue);
        } else {
            CommitText();
        }
        return !moi;
    }
    case Qt::Key_Up:
        if (m_panelOpen) CloseDropDown();
        return true;
    case Qt::Key_Down:
        if (m_panelOpen)
            picDrop->setFocus(Qt::OtherFocusReason);
        else
            OpenDropDown();
        return true;
    default: return false;
    }
}

bool ControlChoixDate::ToucheDrop(QKeyEvent* e) {
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return false;
    if (!m_enabled) return true;
    if (!m_panelOpen) {
        OpenDropDown();
        return true;
    }
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: Accept(); break;
    case Qt::Key_Escape:
        CloseDropDown();
        Text1->setFocus(Qt::OtherFocusReason);
        break;
    case Qt::Key_PageUp: SetCursorDate(m_cursorDate.addMonths(-1)); break;
    case Qt::Key_PageDown: SetCursorDate(m_cursorDate.addMonths(1)); break;
    case Qt::Key_Home:
        SetCursorDate(Aujourdhui::Jour());
        picToday_Click();
        break;
    case Qt::Key_Left: SetCursorDate(m_cursorDate.addDays(-1)); break;
    case Qt::Key_Right: SetCursorDate(m_cursorDate.addDays(1)); break;
    case Qt::Key_Up: SetCursorDate(m_cursorDate.addDays(-7)); break;
    case Qt::Key_Down: SetCursorDate(m_cursorDate.addDays(7)); break;
    default: break;
    }
    return true;
}

bool ControlChoixDate::eventFilter(QObject* objet, QEvent* e) {
    const QEvent::Type t = e->type();

    // The host window: moving re-places the panel, a press on its background, a resize or a
    // change of the system's colours or style closes it or repaints.
    if (objet == m_hote && objet != this) {
        switch (t) {
        case QEvent::Move:
            FermeListeMois();
            PlacePanneau();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::Resize: CloseDropDown(); break;
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
        case QEvent::ThemeChange:
            AppliqueCouleurs();
            DisposeChamp();
            AppliqueMarques();
            break;
        default: break;
        }
        return false;
    }

    if (objet == Text1) {
        if (t == QEvent::KeyPress) return ToucheChamp(static_cast<QKeyEvent*>(e));
        return false;
    }

    if (objet == picDrop) {
        switch (t) {
        case QEvent::KeyPress: return ToucheDrop(static_cast<QKeyEvent*>(e));
        case QEvent::FocusIn: {
            // Tabbing onto the drop button moves straight on: the keyboard skips it.
            const auto reason = static_cast<QFocusEvent*>(e)->reason();
            if (!m_panelOpen && !(QApplication::mouseButtons() & Qt::LeftButton) &&
                (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
                const bool avant = reason == Qt::TabFocusReason;
                for (QWidget* w = avant ? picDrop->nextInFocusChain() : picDrop->previousInFocusChain();
                     w && w != picDrop; w = avant ? w->nextInFocusChain() : w->previousInFocusChain()) {
                    if (w->window() == window() && w->isVisible() && w->isEnabled() &&
                        (w->focusPolicy() & Qt::TabFocus)) {
                        w->setFocus(reason);
                        break;
                    }
                }
            }
            return false;
        }
        case QEvent::MouseMove:
            if (m_enabled)
                EtatSurface(picDrop, (static_cast<QMouseEvent*>(e)->buttons() & Qt::LeftButton) ? 3 : 2);
            return false;
        case QEvent::MouseButtonPress:
            if (m_enabled)
                EtatSurface(picDrop, (static_cast<QMouseEvent*>(e)->buttons() & Qt::LeftButton) ? 3 : 2);
            // Kept from the host window, whose press closes the panel: the release decides.
            return true;
        case QEvent::MouseButtonRelease:
            if (m_enabled) {
                EtatSurface(picDrop, 2);
                if (picDrop->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint())) picDrop_Click();
            }
            return true;
        case QEvent::Leave:
            if (m_enabled) EtatSurface(picDrop, 1);
            return false;
        default: return false;
        }
    }

    if (objet == picOK || objet == picToday) {
        auto* s = static_cast<SurfaceChoixDate*>(objet);
        switch (t) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
            MainSiVoulue(s, true);
            EtatSurface(s, (static_cast<QMouseEvent*>(e)->buttons() & Qt::LeftButton) ? 3 : 2);
            return true;
        case QEvent::MouseButtonRelease:
            EtatSurface(s, 2);
            if (s->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint())) {
                if (s == picOK)
                    Accept();
                else
                    picToday_Click();
            }
            return true;
        case QEvent::Leave:
            if (m_enabled) EtatSurface(s, 1);
            return false;
        default: return false;
        }
    }

    if (auto* l = qobject_cast<QLabel*>(objet); l && l->property("indice").isValid()) {
        const size_t i = static_cast<size_t>(l->property("indice").toInt());
        const QDate d = m_datesCases[i];
        switch (t) {
        case QEvent::MouseButtonPress: return true;
        case QEvent::MouseButtonRelease:
            if (d.isValid() && l->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint()))
                SetCursorDate(d);
            return true;
        case QEvent::MouseButtonDblClick:
            if (d.isValid()) Accept();
            return true;
        default: return false;
        }
    }

    if (objet == imgLeft || objet == imgRight) {
        if (t == QEvent::MouseButtonPress) {
            SetDisplayDate(DisplayDate().addMonths(objet == imgLeft ? -1 : 1));
            return true;
        }
        return t == QEvent::MouseButtonDblClick;
    }

    if (objet == picMonthHeaderBackground) {
        if (t == QEvent::MouseMove || t == QEvent::MouseButtonPress) {
            const int x = static_cast<int>(static_cast<QMouseEvent*>(e)->position().x());
            const bool presDesFleches = x < imgLeft->x() + imgLeft->width() + 10 || x > imgRight->x() - 10;
            MainSiVoulue(picMonthHeaderBackground, presDesFleches);
            if (t == QEvent::MouseButtonPress) {
                if (x < lblDateTitle->x())
                    SetDisplayDate(DisplayDate().addMonths(-1));
                else if (x > lblDateTitle->geometry().right())
                    SetDisplayDate(DisplayDate().addMonths(1));
                return true;
            }
        }
        return false;
    }

    if (objet == lblDateTitle) {
        switch (t) {
        case QEvent::MouseButtonPress:
            MainSiVoulue(lblDateTitle, true);
            OuvreListeMois();
            return true;
        case QEvent::MouseMove: {
            // Cast here only: the label gets events of other kinds too.
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->buttons() & Qt::LeftButton && m_monthListOpen) GlisseSurListeMois(m->globalPosition().toPoint());
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (m_monthListOpen) {
                if (m_ligneSurlignee >= 0) SetDisplayDate(m_datesLignes[static_cast<size_t>(m_ligneSurlignee)]);
                FermeListeMois();
            }
            return true;
        default: return false;
        }
    }

    if (objet == lblDateDescription) {
        if (t == QEvent::MouseButtonRelease) {
            SetDisplayDate(m_cursorDate);
            return true;
        }
        return t == QEvent::MouseButtonPress;
    }
    return QWidget::eventFilter(objet, e);
}

void ControlChoixDate::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    DisposeChamp();
}

void ControlChoixDate::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(m_enabled ? m_couleurBande : QApplication::palette().color(QPalette::Button));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ControlChoixDate::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    CloseDropDown();
}

void ControlChoixDate::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    AccrocheHote();
}

void ControlChoixDate::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::StyleChange) picDrop->update();
}

QSize ControlChoixDate::sizeHint() const {
    return QSize(std::max(Twips::VersPixels(1575), minimumSizeHint().width()), HauteurChamp);
}

QSize ControlChoixDate::minimumSizeHint() const {
    return QSize(6 + Text1->fontMetrics().horizontalAdvance(Text1->text()) + 6 + (HauteurChamp - 4) + 2, HauteurChamp);
}
