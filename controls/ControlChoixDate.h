#pragma once
// The program's own calendar date picker. Closed, a one-line date field with a drop button;
// open, a month panel under the field (month title between two arrows, day-of-week band,
// 6 x 7 day cells, the marked date written out, "Aujourd'hui" and "OK"). Pressing on the
// month title pops up a list of seven months to drag over. DateChanged reports every write
// of DateSelected.
#include <QDate>
#include <QFont>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;

// A button surface drawn with the toolkit's style, in state 1 normal, 2 hot, 3 pressed or
// 4 disabled: a push button with its text, or the drop arrow of a combo box.
class SurfaceChoixDate : public QWidget {
public:
    SurfaceChoixDate(QWidget* parent, const QString& texte, bool fleche);
    int Etat = 1;
    QString Texte;
    bool Fleche;

protected:
    void paintEvent(QPaintEvent* e) override;
};

class ControlChoixDate : public QWidget {
    Q_OBJECT
public:
    explicit ControlChoixDate(QWidget* parent = nullptr);

    // The closed field: its date and the drop button, one field high.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    ~ControlChoixDate() override;

    // Properties. Every writer but those of DateSelected and Font does nothing when the
    // value is unchanged.
    QDate DateSelected() const { return m_dateSelected; }
    // An empty date becomes today; DateChanged is raised first, every time.
    void SetDateSelected(const QDate& dVal);
    int FirstDayOfWeek() const { return m_firstDayOfWeek; }
    // 1 = Sunday ... 7 = Saturday, 0 = the system's; larger values are reduced modulo 7 and
    // negative ones refused.
    void SetFirstDayOfWeek(int eVal);
    bool ShortDayNames() const { return m_shortDayNames; }
    void SetShortDayNames(bool bVal);
    // Date picture of the field and of the description line ("d mmm yyyy" when empty).
    QString DescriptionFormat();
    void SetDescriptionFormat(const QString& sVal);
    bool UseHandCursor() const { return m_useHandCursor; }
    void SetUseHandCursor(bool bVal);
    bool ShowNonMonthDays() const { return m_showNonMonthDays; }
    void SetShowNonMonthDays(bool bVal);
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool bVal);
    QFont Font() const { return m_font; }
    void SetFont(const QFont& fVal);

    // Shows today's month; the marked and selected dates stay.
    void picToday_Click();
    // Opens the panel, or closes it when open (focus back to the field).
    void picDrop_Click();
    // 0: no colour scheme of the listed ones (the toolkit's own style is always in use).
    int CurrentTheme() const { return 0; }

    // The marked date and the shown month.
    QDate CursorDate() const { return m_cursorDate; }
    void SetCursorDate(const QDate& d);
    QDate DisplayDate();
    void SetDisplayDate(const QDate& d);

    void OpenDropDown();
    void CloseDropDown();
    // The field's text as a date when it reads as one, else the marked date.
    void CommitText();
    // The "OK" action.
    void Accept();
    bool PanneauOuvert() const { return m_panelOpen; }
    bool ListeMoisOuverte() const { return m_monthListOpen; }

    // Reads a typed date: day first with "/", "." or "-", or in the description format.
    std::optional<QDate> LitDate(const QString& texte);
    // A date in a picture such as "d mmm yyyy" or "dd/mm/yy".
    static QString FormateDate(const QDate& d, const QString& image);

    // Parts, for the host and tests.
    QLineEdit* Text1;
    SurfaceChoixDate* picDrop;
    QWidget* picCanvas;
    QWidget* picMonthHeaderBackground;
    QLabel* imgLeft;
    QLabel* imgRight;
    QLabel* lblDateTitle;
    QWidget* picDaysHeaderBackground;
    std::array<QLabel*, 7> lblDOW{};
    std::array<QLabel*, 42> lblDay{};
    QWidget* ShapeSelection;
    QLabel* lblDateDescription;
    SurfaceChoixDate* picToday;
    SurfaceChoixDate* picOK;
    QWidget* picListBox;
    std::array<QLabel*, 7> lblSelDate{};
    QTimer TimerMonthTicker;

    // Date held by a day cell or a month row (invalid for a blank cell).
    QDate DateDeCase(int i) const { return m_datesCases[static_cast<size_t>(i)]; }
    QDate DateDeLigne(int i) const { return m_datesLignes[static_cast<size_t>(i)]; }
    QColor CouleurBande() const { return m_couleurBande; }
    QColor CouleurSelection() const { return m_couleurSelection; }
    int LigneSurlignee() const { return m_ligneSurlignee; }

signals:
    void DateChanged(const QDate& FromDate, const QDate& ToDate);

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    friend class SurfaceChoixDate;

    void ConstruitPanneau();
    void ReconstruitPanneau();
    void DisposeChamp();
    void AppliqueCouleurs();
    void EcritEntetes();
    void RemplitGrille();
    void AppliqueMarques();
    void RefreshCalendar();
    void PlacePanneau();
    void RemplitListeMois(const QDate& centre);
    void OuvreListeMois();
    void FermeListeMois();
    void GlisseSurListeMois(const QPoint& global);
    void TicTac();
    void MainSiVoulue(QWidget* w, bool voulue);
    bool EstAMoi(const QWidget* w) const;
    void FocusChange(QWidget* ancien, QWidget* nouveau);
    void AccrocheHote();
    int PremierJour() const;  // 1 = Sunday ... 7 = Saturday
    void EtatSurface(SurfaceChoixDate* s, int etat);
    bool ToucheChamp(QKeyEvent* e);
    bool ToucheDrop(QKeyEvent* e);

    QDate m_dateSelected;
    QDate m_cursorDate;
    QDate m_displayDate;
    int m_firstDayOfWeek = 1;
    bool m_shortDayNames = false;
    QString m_descriptionFormat = QStringLiteral("d mmm yyyy");
    bool m_useHandCursor = false;
    bool m_showNonMonthDays = true;
    bool m_enabled = true;
    QFont m_font;
    bool m_panelOpen = false;
    bool m_monthListOpen = false;
    QColor m_couleurBande;
    QColor m_couleurSelection{251, 230, 148};
    std::array<QDate, 42> m_datesCases{};
    std::array<QDate, 7> m_datesLignes{};
    int m_ligneSurlignee = -1;
    bool m_tickerVersPasse = false;
    QPointer<QWidget> m_hote;
};
