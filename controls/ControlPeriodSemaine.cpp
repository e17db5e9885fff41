/*
 * Builds the week-period chooser and keeps its lists in step with the public week, year and
 * week-count variables, which hold the period while the lists only display it. A pick in a list
 * goes straight to its variable; a new start date or an arrow button changes the week and year
 * variables first, then Montre shows them. MajEnCours is up while the code itself sets the lists,
 * so that their change signals don't write back. The class has no signal of its own for a change
 * of period.
 */
#include "controls/ControlPeriodSemaine.h"

#include "controls/EtendueControle.h"

#include "controls/ElementsPeriode.h"

#include "controls/Aujourdhui.h"
#include "controls/ControlDate.h"
#include "controls/CouleursControles.h"
#include "core/services/Look.h"
#include "core/Dates.h"
#include "core/Nombres.h"
#include "platform/fenetres/Fond.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace {

using namespace ElementsPeriode;

QComboBox* Liste(QWidget* parent, int left) { return ElementsPeriode::Liste(parent, left, 870, 700, Qt::white); }

// Pads as the year list's entries are padded, so that year 5 is looked up as "05".
QString DeuxChiffres(int v) { return Nombres::Format(v, QStringLiteral("00")); }

// Two-digit year of a date: y - 2000 from 2000 on, y - 1900 before.
short AnneeCourte(const QDate& d) { return static_cast<short>(d.year() >= 2000 ? d.year() - 2000 : d.year() - 1900); }

// The week number of 31 December of a two-digit year, read like the other date texts.
short DerniereSemaine(short annee) {
    // Year 5 gives the text "31/12/05".
    return static_cast<short>(Dates::NumeroSemaine(Dates::DateDepuisTexte("31/12/" + DeuxChiffres(annee))));
}





} // namespace

ControlPeriodSemaine::ControlPeriodSemaine(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    resize(Twips::TailleVersPixels(6255, 1935));
    auto* titre = new QLabel(QStringLiteral("Choix de la période en semaine(s)"), this);
    titre->setAlignment(Qt::AlignCenter);
    titre->setGeometry(Twips::RectVersPixels(0, 0, 6255, 330));
    QFont gras(QStringLiteral("MS Sans Serif"));
    gras.setPointSizeF(9.75);
    gras.setBold(true);
    titre->setFont(gras);
    Plateforme::FondUni(titre, Qt::white);

    Libelle(this, QStringLiteral("Date début"), 120, 525, 1140);
    DateSemaineDebut = new ControlDate(this);
    DateSemaineDebut->setGeometry(QRect(Twips::RectVersPixels(1200, 480, 0, 0).topLeft(), DateSemaineDebut->sizeHint()));
    Libelle(this, QStringLiteral("Semaine n°"), 120, 900, 1140);
    NoSemaine = Liste(this, 1200);
    Libelle(this, QStringLiteral("année"), 1920, 900);
    AnSemaine = Liste(this, 2520);
    Libelle(this, QStringLiteral("sur"), 3360, 900);
    NbSemaines = Liste(this, 3720);
    Libelle(this, QStringLiteral("semaines"), 4440, 900);
    MoisPrecedent = Fleche(this, QStringLiteral("<"), QStringLiteral("Décaler d'un mois vers le passé"), 5280, 870);
    MoisSuivant = Fleche(this, QStringLiteral(">"), QStringLiteral("Décaler d'un mois vers le futur"), 5520, 870);

    for (int s = 1; s <= 52; ++s) {
        NoSemaine->addItem(QString::number(s));
        NbSemaines->addItem(QString::number(s));
    }
    // 2005 to 2040, and always this year and the next.
    const int derniere = std::min(2099, std::max(2040, Aujourdhui::Jour().year() + 1));
    // Stopping at 2099 keeps each two-digit entry unique: 2105 would add a second "05".
    for (int a = 2005; a <= derniere; ++a) AnSemaine->addItem(DeuxChiffres(a % 100));

    connect(DateSemaineDebut, &ControlDate::Change, this, &ControlPeriodSemaine::ChangeDateDebut);
    connect(MoisPrecedent, &QPushButton::clicked, this, &ControlPeriodSemaine::Precedente);
    connect(MoisSuivant, &QPushButton::clicked, this, &ControlPeriodSemaine::Suivante);
    // Connected once the lists are filled: the first addItem on an empty list selects it, which
    // would already write week 1 to the variable. The flag test keeps a week the list lacks, such
    // as 53, from being overwritten while it is being shown.
    connect(NoSemaine, &QComboBox::currentIndexChanged, this, [this] {
        if (!MajEnCours) G_NoSemaineCourant = static_cast<short>(NoSemaine->currentText().toInt());
    });
    connect(AnSemaine, &QComboBox::currentIndexChanged, this, [this] {
        if (!MajEnCours) G_AnSemaineCourant = static_cast<short>(AnSemaine->currentText().toInt());
    });
    connect(NbSemaines, &QComboBox::currentIndexChanged, this, [this] {
        if (!MajEnCours) G_NbSemainesCourant = static_cast<short>(NbSemaines->currentText().toInt());
    });
}

void ControlPeriodSemaine::Initialisation(short no_semaine, short an_semaine, short nb_semaines) {
    Plateforme::FondUni(this, Couleurs::VersQColor(Look::CouleurFondPanneau()));
    G_NoSemaineCourant = no_semaine;
    G_AnSemaineCourant = an_semaine;
    G_NbSemainesCourant = nb_semaines;
    if (no_semaine <= 0 || nb_semaines <= 0) {
        const QDate jour = Aujourdhui::Jour();
        G_NoSemaineCourant = static_cast<short>(Dates::NumeroSemaine(jour));
        G_AnSemaineCourant = AnneeCourte(jour);
        // Changes week and year in place, so the start can fall in the previous year. In week 20
        // the period starts at week 17, and its 4 weeks are 17 to 20.
        Dates::AjouteSemaines(G_NoSemaineCourant, G_AnSemaineCourant, -3);
        G_NbSemainesCourant = 4;
    }
    Montre();
    // Montre lowers the flag when it ends, so it must be raised again for this last list.
    MajEnCours = true;
    ::Montre(NbSemaines, QString::number(G_NbSemainesCourant));
    MajEnCours = false;
}

// Week and year in their lists; a value a list lacks (week 53 or 54, a year outside the
// list) stays in its variable only.
void ControlPeriodSemaine::Montre() {
    // Below, the :: reaches the helper of ElementsPeriode, which this method's own name hides.
    MajEnCours = true;
    ::Montre(NoSemaine, QString::number(G_NoSemaineCourant));
    ::Montre(AnSemaine, DeuxChiffres(G_AnSemaineCourant));
    MajEnCours = false;
}

void ControlPeriodSemaine::ChangeDateDebut() {
    const std::optional<QDate> d = Dates::LitDate(DateSemaineDebut->GetDate());
    // A text that is no date leaves the period as it was.
    if (!d) return;
    G_NoSemaineCourant = static_cast<short>(Dates::NumeroSemaine(*d));
    G_AnSemaineCourant = AnneeCourte(*d);
    Montre();
}

// Before week 1 comes the last week of the year before, so the year must change before
// DerniereSemaine is asked. Week 1 of year 5 becomes the last week of year 4; year 0 goes back to
// 99.
void ControlPeriodSemaine::Precedente() {
    --G_NoSemaineCourant;
    if (G_NoSemaineCourant <= 0) {
        G_AnSemaineCourant = static_cast<short>(G_AnSemaineCourant - 1 < 0 ? 99 : G_AnSemaineCourant - 1);
        G_NoSemaineCourant = DerniereSemaine(G_AnSemaineCourant);
    }
    Montre();
}

// The limit is that of the year being left, so it is read before the year changes. If year 99 ends
// with week 53, week 52 goes to 53, and the next click gives week 1 of year 0.
void ControlPeriodSemaine::Suivante() {
    const short derniere = DerniereSemaine(G_AnSemaineCourant);
    ++G_NoSemaineCourant;
    if (G_NoSemaineCourant > derniere) {
        G_NoSemaineCourant = 1;
        G_AnSemaineCourant = static_cast<short>(G_AnSemaineCourant + 1 >= 100 ? 0 : G_AnSemaineCourant + 1);
    }
    Montre();
}

QSize ControlPeriodSemaine::sizeHint() const { return minimumSizeHint(); }
QSize ControlPeriodSemaine::minimumSizeHint() const { return EtendueControle::Parties(*this); }
