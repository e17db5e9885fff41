/*
 * Lets the user choose a period in months or in weeks, with the application state as the meeting
 * point. ChargePeriodes fills that state from the user's saved defaults, Initialisation copies it
 * into the two choosers, and Valide copies the choosers back. EnregistreParDefaut bypasses the
 * state and writes the choosers' values straight to the parameters, in the tab-separated layout
 * ChargePeriodes reads. Initialisation must run before the dialog is shown.
 */
#include "controls/frmChoixPeriode.h"

#include "controls/ControlBouton.h"
#include "controls/ControlPeriodSemaine.h"
#include "controls/ControlPeriode.h"
#include "controls/CouleursControles.h"
#include "core/services/DiversParametres.h"
#include "core/EtatApplication.h"
#include "core/services/Look.h"
#include "core/services/MultiUser.h"
#include "platform/fenetres/Fond.h"
#include "platform/Messages.h"
#include "platform/Twips.h"

#include "core/Nombres.h"

#include <QApplication>
#include <QRadioButton>
#include <QStringList>
#include <cmath>
#include <stdexcept>

namespace {

// Keys of the saved defaults: a fixed prefix and the current user's name.
QString Cle(const char* prefixe) { return QString::fromLatin1(prefixe) + MultiUser::G_Utilisateur; }
// A whole number of a numeric field, halves to even.
short Entier(const QString& texte) { return static_cast<short>(std::nearbyint(Nombres::Lit(texte))); }

// Looks at the first n fields without checking that they exist, so the caller tests the list's
// size first. The limit of 32767 makes sure Entier's conversion to short cannot overflow.
bool TousNumeriques(const QStringList& champs, int n) {
    for (int i = 0; i < n; ++i)
        if (!Nombres::EstNumerique(champs[i]) || std::abs(Nombres::Lit(champs[i])) > 32767) return false;
    return true;
}

// A parameter that cannot be read gives an empty text, which fails the field counts in
// ChargePeriodes and so leaves the current values in place.
QString LitSansErreur(const QString& cle) {
    try {
        return Divers::LitParametre(cle);
    } catch (const std::exception&) {
        return QString();
    }
}

} // namespace

// Needs MultiUser::G_Utilisateur to be set already, as the keys end with it. The month and week
// groups are judged separately, and each is taken whole or not at all.
void ChargePeriodes() {
    EtatApplication& etat = G_frmMain();
    const QStringList periode = LitSansErreur(Cle("periode_")).split('\t');
    // Month, year and amplitude must be numbers; the fourth field, the scale, is text and is taken
    // as it stands. "3", "2024", "12" and a scale give month 3 of 2024 with amplitude 12.
    if (periode.size() == 4 && TousNumeriques(periode, 3)) {
        etat.G_MoisDebCourant = Entier(periode[0]);
        etat.G_AnneeDebCourante = Entier(periode[1]);
        etat.G_AmplitudeCourante = Entier(periode[2]);
        etat.G_EchelleCourante = periode[3];
    }
    const QStringList semaine = LitSansErreur(Cle("semaine_")).split('\t');
    if (semaine.size() == 3 && TousNumeriques(semaine, 3)) {
        etat.G_NoSemaine = Entier(semaine[0]);
        etat.G_AnSemaine = Entier(semaine[1]);
        etat.G_NbSemaines = Entier(semaine[2]);
    }
}

frmChoixPeriode::frmChoixPeriode(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Choix d'une période"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    // The two radio buttons share the dialog as parent, so Qt makes them exclusive: checking one
    // unchecks the other.
    OptionMOIS = new QRadioButton(this);
    OptionMOIS->setGeometry(Twips::RectVersPixels(120, 120, 255, 375));
    m_ControlPeriode = new ControlPeriode(this);
    m_ControlPeriode->setGeometry(Twips::RectVersPixels(480, 120, 6135, 2415));
    OptionSEMAINE = new QRadioButton(this);
    OptionSEMAINE->setGeometry(Twips::RectVersPixels(120, 2760, 255, 375));
    m_ControlPeriodSemaine = new ControlPeriodSemaine(this);
    m_ControlPeriodSemaine->setGeometry(Twips::RectVersPixels(480, 2760, 6135, 1575));
    SaveParDefaut = new ControlBouton(this);
    SaveParDefaut->setGeometry(Twips::RectVersPixels(480, 4560, 1815, 375));
    Valider = new ControlBouton(this);
    Valider->setGeometry(Twips::RectVersPixels(4200, 4560, 1095, 375));
    Annuler = new ControlBouton(this);
    Annuler->setGeometry(Twips::RectVersPixels(5520, 4560, 1095, 375));

    connect(SaveParDefaut, &ControlBouton::Click, this, &frmChoixPeriode::EnregistreParDefaut);
    connect(Valider, &ControlBouton::Click, this, &frmChoixPeriode::Valide);
    connect(Annuler, &ControlBouton::Click, this, &QDialog::reject);
    // This signal covers the whole application, so FocusChange also hears of widgets outside the
    // dialog and has to sort them out.
    m_focus = connect(qApp, &QApplication::focusChanged, this,
                      [this](QWidget*, QWidget* nouveau) { FocusChange(nouveau); });
}

// Cut here because the base classes delete the child widgets afterwards; a focus change at that
// moment would call FocusChange on a dialog already partly destroyed.
frmChoixPeriode::~frmChoixPeriode() { disconnect(m_focus); }

void frmChoixPeriode::Initialisation(bool Mode_MOIS_Seul) {
    // Showing and hiding widgets below can move the focus; the flag stops FocusChange from
    // altering the option being set.
    InitEnCours = true;
    const QColor fond = Couleurs::VersQColor(Look::CouleurFondFenetre());
    Plateforme::FondUni(this, fond);
    Plateforme::FondUni(OptionMOIS, fond);
    Plateforme::FondUni(OptionSEMAINE, fond);
    Valider->TypeBouton(QStringLiteral("OK"));
    Valider->Caption(QStringLiteral("OK"));
    Annuler->TypeBouton(QStringLiteral("CANCEL"));
    Annuler->Caption(QStringLiteral("Annuler"));
    SaveParDefaut->Caption(QStringLiteral("Enregistrer par défaut"));
    ModeMoisSeul = Mode_MOIS_Seul;

    const EtatApplication& etat = G_frmMain();
    m_ControlPeriode->Initialisation(etat.G_MoisDebCourant, etat.G_AnneeDebCourante, etat.G_AmplitudeCourante,
                                     etat.G_EchelleCourante, true);
    QWidget* reference = m_ControlPeriode;
    if (ModeMoisSeul) {
        OptionMOIS->setChecked(true);
        OptionSEMAINE->hide();
        m_ControlPeriodSemaine->hide();
    } else {
        m_ControlPeriodSemaine->Initialisation(etat.G_NoSemaine, etat.G_AnSemaine, etat.G_NbSemaines);
        // Any text other than "MOIS" selects the weeks.
        if (etat.G_Mode_MOIS_ou_SEMAINE == QLatin1String("MOIS"))
            OptionMOIS->setChecked(true);
        else
            OptionSEMAINE->setChecked(true);
        OptionMOIS->show();
        OptionSEMAINE->show();
        m_ControlPeriode->show();
        m_ControlPeriodSemaine->show();
        reference = m_ControlPeriodSemaine;
    }

    // The buttons go 100 twips under the lowest visible chooser, measured after its
    // initialisation. With the constructor's sizes that is 2760 + 1575 + 100 = 4435 with the
    // weeks, and 120 + 2415 + 100 = 2635 with months alone.
    const int haut = Twips::DePixels(reference->y() + reference->height()) + 100;
    for (ControlBouton* b : {SaveParDefaut, Valider, Annuler}) b->move(b->x(), Twips::VersPixels(haut));
    // The 600 twips below the buttons hold the window's frame and caption too.
    setFixedSize(Twips::TailleVersPixels(6735, haut + 375 + 180));
    InitEnCours = false;
}

// Entering a chooser selects its option.
void frmChoixPeriode::FocusChange(QWidget* nouveau) {
    // The new widget is null when the focus leaves the application.
    if (InitEnCours || !nouveau) return;
    if (m_ControlPeriode->isAncestorOf(nouveau))
        OptionMOIS->setChecked(true);
    else if (m_ControlPeriodSemaine->isAncestorOf(nouveau))
        OptionSEMAINE->setChecked(true);
}

void frmChoixPeriode::EnregistreParDefaut() {
    const ControlPeriode& p = *m_ControlPeriode;
    const ControlPeriodSemaine& s = *m_ControlPeriodSemaine;
    const QChar tab('\t');
    // The order must match the positions read by ChargePeriodes. A tab inside the scale would make
    // five fields, and the whole group would be ignored at loading.
    const QString periode = QString::number(p.G_MoisCourant) + tab + QString::number(p.G_AnneeCourante) + tab +
                            QString::number(p.G_AmplitudeCourante) + tab + p.G_EchelleCourante;
    const QString semaine = QString::number(s.G_NoSemaineCourant) + tab + QString::number(s.G_AnSemaineCourant) +
                            tab + QString::number(s.G_NbSemainesCourant);
    // The second write is attempted only if the first succeeds, and success is announced only when
    // both did. The dialog stays open either way.
    const bool ok = Divers::EcritParametre(Cle("periode_"), periode) &&
                    Divers::EcritParametre(Cle("semaine_"), semaine);
    if (ok)
        Plateforme::MsgBox(QStringLiteral("La période sélectionnée a été enregistrée par défaut."),
                           Plateforme::Boutons::OK, QStringLiteral("Confirmation"), Plateforme::Icone::Aucune, this);
    else
        Plateforme::MsgBox(QStringLiteral("La période sélectionnée n'a pas pu être enregistrée par défaut."),
                           Plateforme::Boutons::OK, QStringLiteral("Attention"), Plateforme::Icone::Exclamation, this);
}

void frmChoixPeriode::Valide() {
    EtatApplication& etat = G_frmMain();
    etat.G_MoisDebCourant = m_ControlPeriode->G_MoisCourant;
    etat.G_AnneeDebCourante = m_ControlPeriode->G_AnneeCourante;
    etat.G_AmplitudeCourante = m_ControlPeriode->G_AmplitudeCourante;
    etat.G_EchelleCourante = m_ControlPeriode->G_EchelleCourante;
    etat.G_NoSemaine = m_ControlPeriodSemaine->G_NoSemaineCourant;
    etat.G_AnSemaine = m_ControlPeriodSemaine->G_AnSemaineCourant;
    etat.G_NbSemaines = m_ControlPeriodSemaine->G_NbSemainesCourant;
    // The values of both choosers are copied whichever option is checked; this text alone tells
    // the rest of the program which kind of period applies.
    etat.G_Mode_MOIS_ou_SEMAINE = OptionSEMAINE->isChecked() ? QStringLiteral("SEMAINE") : QStringLiteral("MOIS");
    accept();
}
