/*
 * Seeds a date picker once from the shared G_Date_tmp, then waits for a single choice and writes
 * it back. Initialisation and the Show event both go through Charge, and m_charge lets only the
 * first of them do the work. While Charge runs, m_chargement mutes DateChoisie, so a DateChanged
 * raised by the seeding is not taken for the user's choice and does not close the window.
 */
#include "controls/frmChoixDate.h"

#include "controls/ControlChoixDate.h"
#include "controls/CouleursControles.h"
#include "core/Dates.h"
#include "core/EtatApplication.h"
#include "core/services/Look.h"
#include "platform/fenetres/Fond.h"
#include "platform/Systeme.h"
#include "platform/Twips.h"

#include <QEvent>

frmChoixDate::frmChoixDate(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Calendrier"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Plateforme::FondUni(this, QColor(214, 117, 99));

    // The stored layout of the picker; the load overrides most of it.
    ControlChoixDate1 = new ControlChoixDate(this);
    ControlChoixDate1->setGeometry(0, 0, Twips::VersPixels(1575), Twips::VersPixels(300));
    ControlChoixDate1->SetFirstDayOfWeek(1);
    ControlChoixDate1->SetDescriptionFormat(QStringLiteral("d mmm yyyy"));
    ControlChoixDate1->SetUseHandCursor(false);
    ControlChoixDate1->SetShowNonMonthDays(true);
    QFont police(QStringLiteral("MS Sans Serif"));
    police.setPointSizeF(8.25);
    ControlChoixDate1->SetFont(police);

    connect(ControlChoixDate1, &ControlChoixDate::DateChanged, this,
            [this](const QDate&, const QDate& ToDate) { DateChoisie(ToDate); });
}

// G_Date_tmp is read at the first call only: the caller must set it before Initialisation or the
// first show.
void frmChoixDate::Charge() {
    if (m_charge) return;
    m_charge = true;
    m_chargement = true;
    setFixedSize(Twips::VersPixels(1575), Twips::VersPixels(300));
    ControlChoixDate1->SetDescriptionFormat(QStringLiteral("dd/mm/yy"));
    ControlChoixDate1->SetDateSelected(QDate());
    ControlChoixDate1->SetShowNonMonthDays(true);
    ControlChoixDate1->SetFirstDayOfWeek(2);
    ControlChoixDate1->SetUseHandCursor(true);
    const QString depart = G_frmMain().G_Date_tmp;
    if (!depart.isEmpty()) {
        // A text that is not a date is skipped: the picker keeps today.
        try {
            ControlChoixDate1->SetDateSelected(Dates::DateDepuisTexte(depart));
        } catch (const Dates::ErreurConversion&) {
        }
    }
    ControlChoixDate1->move(0, 0);
    m_chargement = false;
}

void frmChoixDate::Initialisation() {
    Charge();
    Plateforme::FondUni(this, Couleurs::VersQColor(Look::CouleurFondFenetre()));
}

bool frmChoixDate::event(QEvent* e) {
    // Loading precedes the base class's handling of Show, so a window shown without Initialisation
    // is filled as well.
    if (e->type() == QEvent::Show) Charge();
    const bool r = QDialog::event(e);
    // The calendar opens only after the base class has processed the activation.
    if (e->type() == QEvent::WindowActivate) {
        ControlChoixDate1->picDrop_Click();
        ControlChoixDate1->picToday_Click();
    }
    return r;
}

// Only the end of the range is used.
void frmChoixDate::DateChoisie(const QDate& ToDate) {
    if (m_chargement) return;
    G_frmMain().G_Date_tmp = Dates::NormaliseDate(Plateforme::Systeme::DateEnTexte(ToDate));
    close();
}
