/*
 * Runs the month-period chooser: each choice made by the user is turned into the four public
 * variables, shown in the lists and then announced by PeriodeModifie. MajEnCours is up while the
 * code sets the lists, so that one action gives one announcement and not one for each list
 * touched. The scale rules the rest: it decides which lengths are offered, how month and length
 * are rounded and how far the arrows move. No scale is selected until Initialisation shows one, so
 * the length list is empty before that call.
 */
#include "controls/ControlPeriode.h"

#include "controls/EtendueControle.h"

#include "controls/ElementsPeriode.h"

#include "controls/Aujourdhui.h"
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

QString DeuxChiffres(int v) { return Nombres::Format(v, QStringLiteral("00")); }





// Months moved by one click on an arrow. A text that is no scale, such as that of a list without
// selection, gives 0.
short Pas(const QString& echelle) {
    if (echelle == QLatin1String("Mois")) return 1;
    if (echelle == QLatin1String("Trimestre")) return 3;
    if (echelle == QLatin1String("Semestre")) return 6;
    if (echelle == QStringLiteral("Année")) return 12;
    return 0;
}

// Two-digit years from 1996 on; the lists always reach next year.
QStringList Annees(int derniere_defaut) {
    // 1996 to 2095 is exactly a hundred years, so no two-digit entry comes twice; 2096 would
    // repeat "96".
    const int derniere = std::min(2095, std::max(derniere_defaut, Aujourdhui::Jour().year() + 1));
    QStringList l;
    for (int a = 1996; a <= derniere; ++a) l << DeuxChiffres(a % 100);
    return l;
}

} // namespace

ControlPeriode::ControlPeriode(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    resize(Twips::TailleVersPixels(6225, 2265));
    const QColor jaune(255, 255, 128);

    Titre = new QLabel(QStringLiteral("Choix de la période en mois"), this);
    Titre->setAlignment(Qt::AlignCenter);
    Titre->setGeometry(Twips::RectVersPixels(0, 0, 6255, 330));
    QFont gras(QStringLiteral("MS Sans Serif"));
    gras.setPointSizeF(9.75);
    gras.setBold(true);
    Titre->setFont(gras);
    Plateforme::FondUni(Titre, Qt::white);

    Libelle(this, QStringLiteral("De"), 240, 780);
    Libelle(this, QStringLiteral("mois"), 600, 520);
    // Up to the year list, not over it.
    mois = Liste(this, 525, 750, 675, jaune);
    Libelle(this, QStringLiteral("année"), 1245, 525);
    annee = Liste(this, 1200, 750, 615, jaune);
    Libelle(this, QStringLiteral("sur"), 1920, 780);
    Libelle(this, QStringLiteral("durée"), 2350, 520);
    Amplitude = Liste(this, 2280, 750, 735, jaune);
    LibelleApres(this, QStringLiteral("mois"), Amplitude, 780);
    MoisPrecedent = Fleche(this, QStringLiteral("<"), QStringLiteral("Décaler d'un mois vers le passé"), 3480, 750);
    MoisSuivant = Fleche(this, QStringLiteral(">"), QStringLiteral("Décaler d'un mois vers le futur"), 3720, 750);
    LibEchelle = Libelle(this, QStringLiteral("Echelle"), 4200, 780);
    Echelle = Liste(this, 4800, 750, 1095, jaune);
    Libelle(this, QStringLiteral("Afficher la période"), 600, 1320, 2220);
    PeriodeAAfficher = new QComboBox(this);
    PeriodeAAfficher->setGeometry(Twips::RectVersPixels(2280, 1320, 1935, 315));
    Libelle(this, QStringLiteral("Afficher l'année"), 960, 1800, 2220);
    AnneeAAfficher = Liste(this, 2280, 1800, 1335, Qt::white);

    for (int m = 1; m <= 12; ++m) mois->addItem(DeuxChiffres(m));
    annee->addItems(Annees(2030));
    Echelle->addItems({QStringLiteral("Mois"), QStringLiteral("Trimestre"), QStringLiteral("Semestre"),
                       QStringLiteral("Année")});
    PeriodeAAfficher->addItems({QStringLiteral("------- Période ------"), QStringLiteral("Le mois courant"),
                                QStringLiteral("Le trimestre courant"), QStringLiteral("L'année courante"),
                                QStringLiteral("Les 6 derniers mois"), QStringLiteral("Depuis 1 an"),
                                QStringLiteral("Depuis 2 ans")});
    AnneeAAfficher->addItem(QStringLiteral("--- Année ---"));
    AnneeAAfficher->addItems(Annees(2020));
    // Filling an empty list selects its first entry; this undoes it, so that no scale is chosen
    // yet.
    Echelle->setCurrentIndex(-1);

    // Connected last, so that filling the lists above runs none of these handlers.
    connect(mois, &QComboBox::currentIndexChanged, this, [this] { ChoixListe(mois); });
    connect(annee, &QComboBox::currentIndexChanged, this, [this] { ChoixListe(annee); });
    connect(Amplitude, &QComboBox::currentIndexChanged, this, [this] { ChoixListe(Amplitude); });
    connect(Echelle, &QComboBox::currentIndexChanged, this, &ControlPeriode::ChoixEchelle);
    connect(PeriodeAAfficher, &QComboBox::currentIndexChanged, this, &ControlPeriode::ChoixPeriodeAAfficher);
    connect(AnneeAAfficher, &QComboBox::currentIndexChanged, this, &ControlPeriode::ChoixAnneeAAfficher);
    connect(MoisPrecedent, &QPushButton::clicked, this, [this] { Decale(-1); });
    connect(MoisSuivant, &QPushButton::clicked, this, [this] { Decale(1); });
}

// The order matters: the scale must be shown before RemplitAmplitudes reads it, and the length
// stored before it is looked up there. A length the scale doesn't offer is replaced by the scale's
// first one: 5 with "Trimestre" becomes 3. The scale is set even when its list is hidden, and
// still governs the lengths and the arrows.
void ControlPeriode::Initialisation(short mois_deb, short annee_deb, short amplitude_deb, const QString& echelle_deb,
                                    bool fonctionnement_graphique) {
    MajEnCours = true;
    Plateforme::FondUni(this, Couleurs::VersQColor(Look::CouleurFondPanneau()));
    G_MoisCourant = mois_deb;
    G_AnneeCourante = annee_deb;
    G_AmplitudeCourante = amplitude_deb;
    G_EchelleCourante = echelle_deb;
    Echelle->setVisible(fonctionnement_graphique);
    LibEchelle->setVisible(fonctionnement_graphique);
    // Has the layout ask for the size again, now that the scale is shown or hidden.
    updateGeometry();
    Montre(Echelle, echelle_deb);
    RemplitAmplitudes();
    AffichePeriode();
    PeriodeAAfficher->setCurrentIndex(0);
    AnneeAAfficher->setCurrentIndex(0);
    MajEnCours = false;
}

void ControlPeriode::AffichePeriode() {
    Montre(mois, DeuxChiffres(G_MoisCourant));
    Montre(annee, DeuxChiffres(G_AnneeCourante));
    Montre(Amplitude, QString::number(G_AmplitudeCourante));
    // January and 12 months make a calendar year, so the list of years shows it too. Any other
    // period leaves that list as it is.
    if (G_MoisCourant == 1 && G_AmplitudeCourante == 12) Montre(AnneeAAfficher, annee->currentText());
}

// Rebuilds the lengths for the scale shown, then makes the stored length one of them: it is kept
// if offered, else the first entry takes its place. Going from 120 months under "Année" to
// "Trimestre", whose lengths end at 60, gives 3. Without a scale the list stays empty and the
// stored length is untouched.
void ControlPeriode::RemplitAmplitudes() {
    const QString e = Echelle->currentText();
    int debut = 0, fin = 0, pas = 1;
    if (e == QLatin1String("Mois")) { debut = 1; fin = 48; pas = 1; }
    else if (e == QLatin1String("Trimestre")) { debut = 3; fin = 60; pas = 3; }
    else if (e == QLatin1String("Semestre")) { debut = 6; fin = 60; pas = 6; }
    else if (e == QStringLiteral("Année")) { debut = 12; fin = 120; pas = 12; }
    // Callers may already have the flag up and go on setting lists afterwards, so its former state
    // is put back instead of false.
    const bool dejaEnCours = MajEnCours;
    MajEnCours = true;
    Amplitude->clear();
    if (debut > 0)
        for (int a = debut; a <= fin; a += pas) Amplitude->addItem(QString::number(a));
    const int i = Amplitude->findText(QString::number(G_AmplitudeCourante), Qt::MatchExactly);
    Amplitude->setCurrentIndex(i >= 0 ? i : (Amplitude->count() > 0 ? 0 : -1));
    MajEnCours = dejaEnCours;
    if (Amplitude->currentIndex() >= 0) G_AmplitudeCourante = static_cast<short>(Amplitude->currentText().toInt());
}

// Moves the first month back to the start of its quarter, half-year or year, and rounds the length
// up to whole ones. Under "Trimestre", month 8 becomes (8 - 1) / 3 * 3 + 1 = 7 and 7 months become
// (7 + 2) / 3 * 3 = 9. "Mois" changes neither. Values are read from the lists, not from the
// variables.
void ControlPeriode::AligneSurEchelle() {
    const QString e = Echelle->currentText();
    int m = mois->currentText().toInt();
    int a = Amplitude->currentText().toInt();
    if (e == QLatin1String("Trimestre")) {
        m = (m - 1) / 3 * 3 + 1;
        a = (a + 2) / 3 * 3;
    } else if (e == QLatin1String("Semestre")) {
        m = (m - 1) / 6 * 6 + 1;
        a = (a + 5) / 6 * 6;
    } else if (e == QStringLiteral("Année")) {
        m = 1;
        a = (a + 11) / 12 * 12;
    }
    G_MoisCourant = static_cast<short>(m);
    G_AnneeCourante = static_cast<short>(annee->currentText().toInt());
    G_AmplitudeCourante = static_cast<short>(a);
    G_EchelleCourante = e;
    AffichePeriode();
}

void ControlPeriode::DecalePeriode(short nb) {
    // Month and year are changed in place, so a move past December or January carries into the
    // year.
    Dates::AjouteMois(G_MoisCourant, G_AnneeCourante, nb);
    AffichePeriode();
}

bool ControlPeriode::ListesNumeriques() const {
    return Nombres::EstNumerique(Amplitude->currentText()) && Nombres::EstNumerique(annee->currentText());
}

// Callers store the variables first: they are the signal's arguments, and a host may also read
// them directly.
void ControlPeriode::Annonce() {
    emit PeriodeModifie(G_MoisCourant, G_AnneeCourante, G_AmplitudeCourante, G_EchelleCourante);
}

void ControlPeriode::ChoixListe(QComboBox* liste) {
    if (MajEnCours || !ListesNumeriques()) return;
    const short v = static_cast<short>(liste->currentText().toInt());
    if (liste == mois) G_MoisCourant = v;
    else if (liste == annee) G_AnneeCourante = v;
    else G_AmplitudeCourante = v;
    Annonce();
}

void ControlPeriode::ChoixEchelle() {
    if (MajEnCours || !ListesNumeriques()) return;
    MajEnCours = true;
    AligneSurEchelle();
    // Comes after the alignment, so that the rounded length is the one looked up among the new
    // scale's entries.
    RemplitAmplitudes();
    MajEnCours = false;
    G_EchelleCourante = Echelle->currentText();
    Annonce();
}

void ControlPeriode::ChoixPeriodeAAfficher() {
    if (MajEnCours) return;
    const QString choix = PeriodeAAfficher->currentText();
    // The heading entry begins with a dash and stands for no choice.
    if (choix.startsWith('-') || !ListesNumeriques()) return;
    const QDate jour = Aujourdhui::Jour();
    const short M = static_cast<short>(jour.month());
    const short Y = static_cast<short>(jour.year() % 100);
    MajEnCours = true;
    short m = M, y = Y, longueur = G_AmplitudeCourante;
    if (choix == QLatin1String("Le mois courant")) {
        longueur = 1;
    } else if (choix == QLatin1String("Le trimestre courant")) {
        m = M <= 3 ? 1 : M <= 6 ? 4 : M <= 9 ? 7 : 10;
        longueur = 3;
    } else if (choix == QStringLiteral("L'année courante")) {
        m = 1;
        longueur = 12;
    } else if (choix == QLatin1String("Les 6 derniers mois")) {
        // The current month counts as one of the six, hence 5 back: from March 24 the period runs
        // from October 23 to March 24. The 11 and 23 below follow the same rule for 12 and 24
        // months.
        Dates::AjouteMois(m, y, -5);
        longueur = 6;
    } else if (choix == QLatin1String("Depuis 1 an")) {
        Dates::AjouteMois(m, y, -11);
        longueur = 12;
    } else if (choix == QLatin1String("Depuis 2 ans")) {
        Dates::AjouteMois(m, y, -23);
        longueur = 24;
    }
    G_MoisCourant = m;
    G_AnneeCourante = y;
    G_AmplitudeCourante = longueur;
    AffichePeriode();
    MajEnCours = false;
    // What is stored is what the lists could show.
    G_MoisCourant = static_cast<short>(mois->currentText().toInt());
    G_AnneeCourante = static_cast<short>(annee->currentText().toInt());
    G_AmplitudeCourante = static_cast<short>(Amplitude->currentText().toInt());
    G_EchelleCourante = Echelle->currentText();
    // The flag is down here, yet nothing more is announced: ChoixAnneeAAfficher returns on the
    // heading's dash.
    AnneeAAfficher->setCurrentIndex(0);
    Annonce();
}

void ControlPeriode::ChoixAnneeAAfficher() {
    if (MajEnCours) return;
    const QString choix = AnneeAAfficher->currentText();
    if (choix.startsWith('-') || !ListesNumeriques()) return;
    MajEnCours = true;
    G_MoisCourant = 1;
    G_AnneeCourante = static_cast<short>(choix.toInt());
    G_AmplitudeCourante = 12;
    G_EchelleCourante = Echelle->currentText();
    AffichePeriode();
    MajEnCours = false;
    PeriodeAAfficher->setCurrentIndex(0);
    Annonce();
}

// One step is one unit of the scale: back under "Trimestre" is -1 * 3 months. The flag covers the
// redisplay, so a click gives a single announcement.
void ControlPeriode::Decale(int sens) {
    MajEnCours = true;
    DecalePeriode(static_cast<short>(sens * Pas(Echelle->currentText())));
    MajEnCours = false;
    Annonce();
}

QSize ControlPeriode::sizeHint() const { return minimumSizeHint(); }
QSize ControlPeriode::minimumSizeHint() const { return EtendueControle::Parties(*this); }
