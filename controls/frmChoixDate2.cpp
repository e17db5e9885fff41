/*
 * Shows one month as a grid of labels, with the two lists as the only record of which month that
 * is. The scroll bars push their values into the lists, and a change in either list makes
 * AfficheMois redraw the grid. Each redraw stores a cell's full date in its "tag" property, which
 * eventFilter copies to G_Date_tmp on a double-click. Charge fills the year list once and picks
 * the first month shown; Initialisation calls it and then gives the cells their places.
 */
#include "controls/frmChoixDate2.h"

#include "controls/Aujourdhui.h"
#include "core/Dates.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "platform/fenetres/Fond.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace {

const char* const NomsMois[12] = {"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                                  "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre"};

// QLocale gives French day and month names in lower case: "lundi" becomes "Lundi" for the title.
QString Capitale(const QString& t) { return t.isEmpty() ? t : t.left(1).toUpper() + t.mid(1); }

QString DeuxChiffres(int v) { return Nombres::Format(v, QStringLiteral("00")); }

} // namespace

frmChoixDate2::frmChoixDate2(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::TailleVersPixels(2640, 3060));

    cmbMois = new QComboBox(this);
    cmbMois->setGeometry(Twips::RectVersPixels(0, 0, 855, 315));
    HScrollMois = new QScrollBar(Qt::Horizontal, this);
    HScrollMois->setGeometry(Twips::RectVersPixels(855, 0, 495, 315));
    // Months are 1 to 12; the extra stops 0 and 13 let the arrows go past January and December,
    // which ChangeScrollMois turns into a change of year.
    HScrollMois->setRange(0, 13);
    cmbAnnee = new QComboBox(this);
    cmbAnnee->setGeometry(Twips::RectVersPixels(1350, 0, 495, 315));
    HScrollAnnee = new QScrollBar(Qt::Horizontal, this);
    HScrollAnnee->setGeometry(Twips::RectVersPixels(1845, 0, 495, 315));
    for (const char* nom : NomsMois) cmbMois->addItem(QString::fromUtf8(nom));
    PlaceListes();

    const char* const entetes[6] = {"L", "M", "M", "J", "V", "S"};
    for (int i = 0; i < 6; ++i) {
        auto* l = new QLabel(QString::fromLatin1(entetes[i]), this);
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(Twips::RectVersPixels(375 * i, 400, 375, 375));
    }
    // The cells are created hidden and without a place. AfficheMois shows those a month needs, and
    // Initialisation positions them.
    for (int i = 0; i < 42; ++i) {
        auto* c = new QLabel(this);
        c->setAlignment(Qt::AlignCenter);
        c->setAutoFillBackground(true);
        c->resize(Twips::TailleVersPixels(375, 375));
        c->hide();
        c->installEventFilter(this);
        Calendar[static_cast<size_t>(i)] = c;
    }

    // Connected after the months and the cells exist: adding the first month selects it, and a
    // redraw at that point would go through cell pointers that are still null.
    connect(cmbMois, &QComboBox::currentIndexChanged, this, [this] { AfficheMois(); });
    connect(cmbAnnee, &QComboBox::currentIndexChanged, this, [this] { AfficheMois(); });
    connect(HScrollAnnee, &QScrollBar::valueChanged, this, [this](int v) { cmbAnnee->setCurrentIndex(v); });
    connect(HScrollMois, &QScrollBar::valueChanged, this, &frmChoixDate2::ChangeScrollMois);
}

// The lists as wide as their longest month and a four-digit year; the window widens to
// hold the row when the font asks more than the designed size.
void frmChoixDate2::PlaceListes() {
    // Asks the style for the size of a combo box around the text, arrow and frame included, adds 4
    // pixels, and never goes below the designed width.
    const auto largeur = [](QComboBox* c, const QString& texte, int dessin) {
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        const QSize contenu(c->fontMetrics().horizontalAdvance(texte), c->fontMetrics().height());
        return std::max(dessin, c->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, contenu, c).width() + 4);
    };
    QString mois_long;
    for (const char* nom : NomsMois) {
        const QString m = QString::fromUtf8(nom);
        // Compared by drawn width in the list's font, as the name with the most letters need not
        // be the widest.
        if (cmbMois->fontMetrics().horizontalAdvance(m) > cmbMois->fontMetrics().horizontalAdvance(mois_long)) mois_long = m;
    }
    const int h = Twips::VersPixels(315);
    int x = 0;
    cmbMois->setGeometry(x, 0, largeur(cmbMois, mois_long, Twips::VersPixels(855)), h);
    x += cmbMois->width();
    HScrollMois->setGeometry(x, 0, Twips::VersPixels(495), h);
    x += HScrollMois->width();
    // The year list is still empty when this runs from the constructor, so "0000" stands in for a
    // year.
    cmbAnnee->setGeometry(x, 0, largeur(cmbAnnee, QStringLiteral("0000"), Twips::VersPixels(495)), h);
    x += cmbAnnee->width();
    HScrollAnnee->setGeometry(x, 0, Twips::VersPixels(495), h);
    x += HScrollAnnee->width();
    // At the designed widths the row takes 855 + 495 + 495 + 495 = 2340 twips, so the window
    // widens only once the lists need more than the 300 left over.
    setFixedSize(std::max(Twips::VersPixels(2640), x), Twips::VersPixels(3060));
}

void frmChoixDate2::Charge() {
    if (m_charge) return;
    m_charge = true;
    const QDate jour = Aujourdhui::Jour();
    const QLocale fr(QLocale::French, QLocale::France);
    setWindowTitle(Capitale(fr.dayName(jour.dayOfWeek(), QLocale::LongFormat)) + ' ' + DeuxChiffres(jour.day()) +
                   ' ' + Capitale(fr.monthName(jour.month(), QLocale::LongFormat)) + ' ' +
                   QString::number(jour.year()));

    // The year list runs from 2000 to 2040 and always holds this year and the next.
    m_premiereAnnee = std::min(2000, jour.year());
    const int derniere = std::max(2040, jour.year() + 1);
    // The first year added becomes the current entry; with signals blocked, this does not redraw
    // the grid before the starting month is known.
    cmbAnnee->blockSignals(true);
    for (int a = m_premiereAnnee; a <= derniere; ++a) cmbAnnee->addItem(QString::number(a));
    cmbAnnee->blockSignals(false);
    // The bar's value is the position in the year list, not the year: with a list starting in
    // 2000, 2024 is 24.
    HScrollAnnee->setRange(0, derniere - m_premiereAnnee);

    // The month of the field's own date when it is one the lists hold, else this month.
    QDate montre = jour;
    try {
        const QDate d = Dates::DateDepuisTexte(G_frmMain().G_Date_tmp);
        // A year outside the list would give a position that does not exist, so such a date is
        // ignored.
        if (d.isValid() && d.year() >= m_premiereAnnee && d.year() <= derniere) montre = d;
    } catch (const Dates::ErreurConversion&) {
    }
    cmbAnnee->setCurrentIndex(montre.year() - m_premiereAnnee);
    HScrollAnnee->setValue(montre.year() - m_premiereAnnee);
    cmbMois->setCurrentIndex(montre.month() - 1);
    HScrollMois->setValue(montre.month());
    // Needed when no list has changed position: January of the first year is position 0 in both,
    // where filling left them, so no signal has drawn the grid.
    AfficheMois();
}

void frmChoixDate2::Initialisation() {
    Charge();
    Plateforme::FondUni(this, Qt::white);
    // Columns 375 apart from Monday; cell 1 in the Sunday column of the header row, the
    // others seven to a row from top 775.
    Calendar[1]->move(Twips::VersPixels(2250), Twips::VersPixels(400));
    // Cell 8 gives (8 - 2) % 7 = 6 and row 0, the first Sunday under the headers; cell 9 gives
    // column 0 and row 1, Monday at top 775 + 375 = 1150.
    for (int i = 2; i < 42; ++i)
        Calendar[static_cast<size_t>(i)]->move(Twips::VersPixels(375 * ((i - 2) % 7)),
                                               Twips::VersPixels(775 + 375 * ((i - 2) / 7)));
}

void frmChoixDate2::AfficheMois() {
    // Every cell is hidden first, since a shorter month or another first weekday uses fewer or
    // different cells.
    for (QLabel* c : Calendar) {
        c->hide();
        c->setAlignment(Qt::AlignCenter);
    }
    const int position = cmbMois->currentIndex();
    const int annee = cmbAnnee->currentIndex() < 0 ? 0 : cmbAnnee->currentText().toInt();
    // With no month or year selected, as before the year list is filled, the grid stays blank.
    if (position < 0 || annee <= 0) return;
    const int mois = position + 1;
    const int w = QDate(annee, mois, 1).dayOfWeek() % 7 + 1;  // 1 = Sunday ... 7 = Saturday
    const int n = Dates::NbJoursDuMois(static_cast<short>(mois), static_cast<short>(annee)).value_or(0);
    const QDate jour = Aujourdhui::Jour();
    for (int d = 1; d <= n; ++d) {
        // Day 1 goes to cell w. For a month starting on a Wednesday, w = 3 % 7 + 1 = 4, which lies
        // in column (4 - 2) % 7 = 2. The highest cell is 7 + 31 - 1 = 37, within the 42; a first
        // day on Sunday takes cell 1.
        QLabel* c = Calendar[static_cast<size_t>(w + d - 1)];
        c->setText(DeuxChiffres(d));
        c->setProperty("tag", DeuxChiffres(d) + '/' + DeuxChiffres(mois) + '/' + DeuxChiffres(annee % 100));
        QPalette p = c->palette();
        const bool estAujourdhui = jour.year() == annee && jour.month() == mois && jour.day() == d;
        // Set for the other days too, because a cell that was green for today is reused when
        // another month is shown.
        p.setColor(QPalette::Window, estAujourdhui ? QColor(170, 255, 170) : QColor(255, 255, 255));
        c->setPalette(p);
        c->show();
    }
}

// 0 and 13 step into the previous or next year when the year bar can move, setting the
// month bar to 12 or 1, which runs this rule again and selects the month.
void frmChoixDate2::ChangeScrollMois(int valeur) {
    // Bar values count from 1 and list positions from 0: 3 selects position 2, "Mars".
    if (valeur >= 1 && valeur <= 12) {
        cmbMois->setCurrentIndex(valeur - 1);
    } else if (valeur == 0) {
        if (HScrollAnnee->value() > HScrollAnnee->minimum()) {
            // The year goes first, and its own signal moves the year list. From January 2024, the
            // bar at 0 gives 2023, then 12 selects December.
            HScrollAnnee->setValue(HScrollAnnee->value() - 1);
            HScrollMois->setValue(12);
        } else {
            HScrollMois->setValue(1);
        }
    } else if (valeur == 13) {
        if (HScrollAnnee->value() < HScrollAnnee->maximum()) {
            HScrollAnnee->setValue(HScrollAnnee->value() + 1);
            HScrollMois->setValue(1);
        } else {
            // In the last year the bar falls back to 12 and the year does not move.
            HScrollMois->setValue(12);
        }
    }
}

bool frmChoixDate2::eventFilter(QObject* objet, QEvent* e) {
    if (e->type() == QEvent::MouseButtonDblClick) {
        auto* c = qobject_cast<QLabel*>(objet);
        // Hidden cells get no mouse events, so the tag read here was set by the latest redraw.
        if (c && std::find(Calendar.begin(), Calendar.end(), c) != Calendar.end()) {
            G_frmMain().G_Date_tmp = c->property("tag").toString();
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(objet, e);
}
