/*
 * Computes the cash position over a period and shows it as curves, monthly bars, HTML tables, a
 * cash journal and a bank reconciliation, one tab at a time. Initialisation runs the chain: it
 * loads the tables if asked, has chiffres_ calculate, fills the views, then builds the tabs. The
 * views share chiffres_ and the period held in the application's state, so a new period means
 * running it again. Onglets_OngletClick picks the view and Form_Resize places it with its legend.
 * Clicks on a chart come back as positions, which are turned into a date and an amount or a
 * month's detail.
 */
#include "business/frmTresorerie.h"

#include "business/tresorerie/LignesTresorerie.h"
#include "business/tresorerie/PagesTresorerie.h"
#include "business/tresorerie/TablesTresorerie.h"
#include "charts/calcul/CalculGraphique.h"
#include "controls/ControlOnglet.h"
#include "controls/VQ_popup.h"
#include "controls/frmChoixPeriode.h"
#include "core/ClassUneAdresse.h"
#include "core/Dates.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/fenetres/CopieFenetre.h"
#include "core/fenetres/ModuleWait.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassTable.h"
#include "core/services/Look.h"
#include "core/services/MultiUser.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "grid/liaison/ControlBDLiaison.h"
#include "grid/liaison/frmEditTableFils.h"
#include "platform/Couleurs.h"
#include "platform/Twips.h"
#include "platform/graphiques/GrapheQt.h"
#include "platform/navigateur/Navigateur.h"

#include <QApplication>
#include <algorithm>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

namespace {

// In twips. The tab strip starts at 480 and the charts at 1080, over it; the 600 between leaves
// room for the tab headings and for the two option buttons, which sit from 840 to 1080.
constexpr int HautOnglets = 480;
constexpr int HautGraphes = 1080;
constexpr int GaucheGraphes = 120;

QColor Rvb(int r, int g, int b) { return QColor(r, g, b); }

// A coloured sample and its caption, as the legend frames show them.
QLabel* Echantillon(QGridLayout* grille, int ligne, const QColor& couleur, const QString& texte) {
    // The colour is set as a style sheet on the sample, so it does not follow the window's look.
    // The caption is returned for the caller to put in legendes_, which has it recoloured.
    auto* carre = new QFrame;
    carre->setFixedSize(Twips::VersPixels(400), Twips::VersPixels(60));
    carre->setStyleSheet("background:" + couleur.name());
    auto* legende = new QLabel(texte);
    grille->addWidget(carre, ligne, 0);
    grille->addWidget(legende, ligne, 1);
    return legende;
}

// White with black text whatever the look. CaseValeur below sets no colours of its own and takes
// those given by Couleurs.
QLabel* CaseBlanche(QLabel* l) {
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(Twips::VersPixels(1500));
    l->setAutoFillBackground(true);
    l->setFrameShape(QFrame::Box);
    l->setStyleSheet(QStringLiteral("background: white; color: black"));
    return l;
}

QLabel* CaseValeur(QLabel* l) {
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(Twips::VersPixels(1500));
    return l;
}

// An invalid QColor means "leave this one alone", so a caller can set the background or the text
// without touching the other.
void FixeCouleurs(QWidget* w, const QColor& fond, const QColor& texte) {
    QPalette p = w->palette();
    if (fond.isValid()) p.setColor(QPalette::Window, fond);
    if (texte.isValid()) p.setColor(QPalette::WindowText, texte);
    w->setPalette(p);
}

} // namespace

// Creates the controls, wires them and leaves the views hidden; the figures come with
// Initialisation. Labels and buttons made without a parent get one when a frame's layout takes
// them in. Captions are collected in legendes_ as they are made, and a caption left out of that
// list would not be recoloured by Couleurs.
frmTresorerie::frmTresorerie(QWidget* parent)
    : QDialog(parent),
      FrameValeur(new QFrame(this)),
      Valeur(new QLabel),
      Periode(new QLabel),
      ChoixPeriode(new QPushButton(QStringLiteral("Choisir"))),
      HardCopy(new QPushButton(QStringLiteral("Copier la fenêtre"))),
      Onglets(new ControlOnglet(this)),
      Courbe(new Graphes::GrapheQt(this)),
      Balance(new Graphes::GrapheQt(this)),
      Encaissements(new Graphes::GrapheQt(this)),
      tab_balance(new Navigateur(this)),
      tab_encaissements(new Navigateur(this)),
      Caisse(new ControlTableur(this)),
      ReleveMensuelBanque(new ControlTableur(this)),
      OptionGraphique(new QRadioButton(QStringLiteral("Graphique"), this)),
      OptionTableau(new QRadioButton(QStringLiteral("Tableau"), this)),
      LegendesCourbes(new QFrame(this)),
      LegendesBalance(new QFrame(this)),
      LegendesEncaissements(new QFrame(this)),
      LegendesRappr(new QFrame(this)),
      LigneRappr(new QWidget),
      LabRecettesTTC(CaseValeur(new QLabel)),
      LabDepensesTTC(CaseValeur(new QLabel)),
      LabDeltaTTC(CaseValeur(new QLabel)),
      LabRecPayesTTC(CaseValeur(new QLabel)),
      LabDepPayesTTC(CaseValeur(new QLabel)),
      LabDeltaPaye(CaseValeur(new QLabel)),
      Lab512(CaseValeur(new QLabel)),
      LabRecNonRappr(CaseValeur(new QLabel)),
      LabDepNonRappr(CaseValeur(new QLabel)),
      LabCaisse(CaseValeur(new QLabel)),
      LabReleveCalcule(CaseBlanche(new QLabel)),
      LabReleveBanque(CaseBlanche(new QLabel)),
      LabDelta(CaseBlanche(new QLabel)),
      LabAlerte(new QLabel),
      ListeRecNonRappr(new QPushButton(QStringLiteral("..."))),
      ListeDepNonRappr(new QPushButton(QStringLiteral("..."))),
      popup(new VQ_popup(this)) {
    setWindowTitle(QString::fromUtf8("Trésorerie"));
    popup->hide();
    const QString aide = QStringLiteral("En cliquant sur le graphique, vous obtenez ici la valeur exacte");
    Valeur->setFrameShape(QFrame::Box);
    Valeur->setAlignment(Qt::AlignCenter);
    Valeur->setMinimumWidth(Twips::VersPixels(2895));
    Valeur->setAutoFillBackground(true);
    Valeur->setStyleSheet(QStringLiteral("background: #FFFFC0; color: black"));
    Valeur->setToolTip(aide);
    Periode->setFrameShape(QFrame::Box);
    Periode->setAlignment(Qt::AlignCenter);
    Periode->setMinimumWidth(Twips::VersPixels(2200));
    Periode->setStyleSheet(QStringLiteral("background: white; color: black"));
    Periode->setToolTip(aide);
    HardCopy->setToolTip(QString::fromUtf8(
        "Copier cette fenêtre dans le presse-papier de Windows (pour \"coller\" dans un autre logiciel)"));
    auto* bande = new QHBoxLayout(FrameValeur);
    bande->setContentsMargins(0, 0, 0, 0);
    auto* lib_periode = new QLabel(QString::fromUtf8("Période:"));
    legendes_ << lib_periode;
    bande->addWidget(HardCopy);
    bande->addWidget(Valeur);
    bande->addWidget(lib_periode);
    bande->addWidget(Periode);
    bande->addWidget(ChoixPeriode);
    bande->addStretch();

    // The frames under the charts replace the built-in legend. The formatter reads chiffres_ when
    // it is called, so it follows the number of decimals of the last calculation; its second
    // argument is true for amounts with three decimals.
    for (Graphes::GrapheQt* g : {Courbe, Balance, Encaissements}) {
        g->SetLegende(false);
        // The axes write their amounts as the window's figures do ("15 000").
        g->SetFormatValeurs([this](double v) { return FormateFigure(v, chiffres_.nb_dec == 3); });
    }
    Courbe->SetType(Graphes::Type::Courbe);
    // Stacking matters to RemplitBarres, which splits each month into pieces that add up to the
    // receipts above zero and the expenses below.
    for (Graphes::GrapheQt* g : {Balance, Encaissements}) {
        g->SetType(Graphes::Type::Barres);
        g->SetEmpile(true);
    }

    // Curve legend.
    {
        auto* g = new QGridLayout(LegendesCourbes);
        legendes_ << Echantillon(g, 0, Rvb(255, 153, 102),
                                 QString::fromUtf8("Courbe des recettes/dépenses aux dates de facturation"));
        legendes_ << Echantillon(g, 1, Rvb(0, 192, 0),
                                 QString::fromUtf8("Courbe des paiements reçus/émis aux dates de paiement"));
        // The reconciliation line has a widget of its own so that one setVisible call removes
        // sample and caption together when there are no bank statements. Zero margins keep it in
        // line with the two rows above.
        auto* l = new QGridLayout(LigneRappr);
        l->setContentsMargins(0, 0, 0, 0);
        legendes_ << Echantillon(l, 0, Rvb(0, 0, 255),
                                 QStringLiteral("Courbe des rapprochement bancaires aux dates de rapprochement"));
        g->addWidget(LigneRappr, 2, 0, 1, 2);
        g->setColumnStretch(2, 1);
    }
    // Bar legends with the period's totals.
    const auto legende_barres = [&](QFrame* cadre, const QString& rec, const QString& dep, QLabel* v1, QLabel* v2,
                                    QLabel* v3) {
        // The columns are sample, caption, stretch, sign and amount. The amounts read as a
        // subtraction: first total, minus second total, a rule, then the delta.
        auto* g = new QGridLayout(cadre);
        legendes_ << Echantillon(g, 0, Rvb(0, 255, 0), rec) << Echantillon(g, 1, Rvb(255, 0, 0), dep)
                  << Echantillon(g, 2, Rvb(255, 128, 0), QString::fromUtf8("Delta (recettes - dépenses) négatif"))
                  << Echantillon(g, 3, Rvb(0, 192, 0), QString::fromUtf8("Delta (recettes - dépenses) positif"));
        g->setColumnStretch(2, 1);
        auto* moins = new QLabel("-");
        auto* egal = new QLabel("=");
        legendes_ << moins << egal << v1 << v2 << v3;
        g->addWidget(v1, 0, 4);
        g->addWidget(moins, 1, 3);
        g->addWidget(v2, 1, 4);
        auto* regle = new QFrame;
        regle->setFrameShape(QFrame::HLine);
        g->addWidget(regle, 2, 4);
        g->addWidget(egal, 3, 3);
        g->addWidget(v3, 3, 4);
    };
    legende_barres(LegendesBalance, QString::fromUtf8("Total des recettes facturées"),
                   QString::fromUtf8("Total des dépenses facturées"), LabRecettesTTC, LabDepensesTTC, LabDeltaTTC);
    legende_barres(LegendesEncaissements, QString::fromUtf8("Total des recettes payées"),
                   QString::fromUtf8("Total des dépenses payées"), LabRecPayesTTC, LabDepPayesTTC, LabDeltaPaye);
    // Reconciliation summary, laid out as a sum.
    {
        auto* g = new QGridLayout(LegendesRappr);
        auto* titre = new QLabel(QString::fromUtf8("Rapprochement bancaire à la fin de la période"));
        legendes_ << titre;
        g->addWidget(titre, 0, 0, 1, 6);
        // The signs shown here are those of the sum in RemplitRapprochement: 512, minus
        // unreconciled receipts, plus unreconciled expenses, minus cash. If one changes, the other
        // must follow. A null button means the row has no list to open.
        const struct {
            const char* legende;
            const char* signe;
            QLabel* valeur;
            QPushButton* bouton;
        } lignes[] = {{"512:", "", Lab512, nullptr},
                      {"Recettes non raprochées:", "-", LabRecNonRappr, ListeRecNonRappr},
                      {"Dépenses non raprochées:", "+", LabDepNonRappr, ListeDepNonRappr},
                      {"Caisse:", "-", LabCaisse, nullptr}};
        int r = 1;
        for (const auto& l : lignes) {
            auto* legende = new QLabel(QString::fromUtf8(l.legende));
            auto* signe = new QLabel(QString::fromUtf8(l.signe));
            legendes_ << legende << signe;
            valeurs_rappr_ << l.valeur;
            g->addWidget(legende, r, 0);
            g->addWidget(signe, r, 1);
            g->addWidget(l.valeur, r, 2);
            if (l.bouton) {
                l.bouton->setFixedWidth(Twips::VersPixels(400));
                g->addWidget(l.bouton, r, 3);
            }
            ++r;
        }
        auto* regle = new QFrame;
        regle->setFrameShape(QFrame::HLine);
        // After the four rows r is 5: the rule takes row 5 and the result row 6. The block on the
        // right is placed from there, with the note on row 4, the statement balance on 5 and the
        // delta on 6; LabAlerte spans the last two.
        g->addWidget(regle, r++, 2);
        auto* egal = new QLabel("=");
        legendes_ << egal;
        g->addWidget(egal, r, 1);
        g->addWidget(LabReleveCalcule, r, 2);
        auto* lib_releve = new QLabel(QString::fromUtf8("Solde relevé:"));
        auto* lib_delta = new QLabel(QStringLiteral("Delta:"));
        auto* note = new QLabel(QString::fromUtf8("Ce montant doit être égal au solde de votre relevé bancaire"));
        legendes_ << lib_releve << lib_delta << note;
        g->addWidget(note, r - 2, 4, 1, 2);
        g->addWidget(lib_releve, r - 1, 4);
        g->addWidget(LabReleveBanque, r - 1, 5);
        g->addWidget(lib_delta, r, 4);
        g->addWidget(LabDelta, r, 5);
        LabAlerte->setAlignment(Qt::AlignCenter);
        LabAlerte->setMinimumWidth(Twips::VersPixels(800));
        LabAlerte->setAutoFillBackground(true);
        g->addWidget(LabAlerte, r - 1, 6, 2, 1);
        g->setColumnStretch(7, 1);
    }
    for (QFrame* f : {LegendesCourbes, LegendesBalance, LegendesEncaissements, LegendesRappr}) f->hide();

    // The two radio buttons share a parent, so checking one clears the other.
    OptionGraphique->setChecked(true);
    OptionGraphique->hide();
    OptionTableau->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Courbe, Balance, Encaissements, tab_balance, tab_encaissements,
                                                      Caisse, ReleveMensuelBanque})
        w->hide();

    connect(ChoixPeriode, &QPushButton::clicked, this, &frmTresorerie::ChoixPeriode_Click);
    connect(HardCopy, &QPushButton::clicked, this, &frmTresorerie::HardCopy_Click);
    connect(Onglets, &ControlOnglet::OngletClick, this, [this](short) { Onglets_OngletClick(); });
    connect(OptionGraphique, &QRadioButton::clicked, this, &frmTresorerie::OptionGraphique_Click);
    connect(OptionTableau, &QRadioButton::clicked, this, &frmTresorerie::OptionTableau_Click);
    connect(ListeRecNonRappr, &QPushButton::clicked, this, &frmTresorerie::ListeRecNonRappr_Click);
    connect(ListeDepNonRappr, &QPushButton::clicked, this, &frmTresorerie::ListeDepNonRappr_Click);
    // The charts count series and points from 0 and the handlers from 1, so series 0, point 0
    // arrives as 1, 1.
    connect(Courbe, &Graphes::GrapheQt::PointChoisi, this, [this](int s, int l) { Courbe_PointChoisi(s + 1, l + 1); });
    connect(Balance, &Graphes::GrapheQt::PointChoisi, this, [this](int s, int l) { Balance_PointChoisi(s + 1, l + 1); });
    connect(Encaissements, &Graphes::GrapheQt::PointChoisi, this,
            [this](int s, int l) { Encaissements_PointChoisi(s + 1, l + 1); });
    connect(Balance, &Graphes::GrapheQt::DoubleClic, this, &frmTresorerie::Balance_DblClick);
    connect(Encaissements, &Graphes::GrapheQt::DoubleClic, this, &frmTresorerie::Encaissements_DblClick);
    // A right click reaches the handler as button 2, the one value it acts on. Capturing g tells
    // it which chart was clicked.
    for (Graphes::GrapheQt* g : {Courbe, Balance, Encaissements})
        connect(g, &Graphes::GrapheQt::ClicDroit, this, [this, g](const QPoint&) { Graphe_MouseDown(g, 2); });
    connect(popup, &VQ_popup::ClicSurPopup, this, &frmTresorerie::popup_ClicSurPopup);
    // Has to come after the legends and the period band are filled, because the minimum is read
    // from their layouts.
    setMinimumSize(TailleMinimum());
    resize(Twips::TailleVersPixels(12000, 9000));
}

frmTresorerie::~frmTresorerie() = default;

QSize frmTresorerie::TailleMinimum() const {
    // At least 4000 x 3000 twips, and wide and high enough for the period band and the
    // largest legend to show whole above a chart of some height: below that, the totals and
    // their captions would lie over one another.
    int largeur = std::max(Twips::VersPixels(4000), FrameValeur->layout()->minimumSize().width() + Twips::VersPixels(300));
    int legende = 0;
    // Legend heights in twips, in the order of the frames in the loop below. Form_Resize holds the
    // same four numbers, and the two sets must agree or the minimum no longer fits the layout.
    const int hauteurs[] = {1215, 1335, 1335, 2415};
    int i = 0;
    for (QFrame* f : {LegendesCourbes, LegendesBalance, LegendesEncaissements, LegendesRappr}) {
        // Form_Resize gives a legend the window's width less 650 twips (550, then 100), so that
        // margin is added back here. The 300 added to the period band above has the same origin.
        largeur = std::max(largeur, f->layout()->minimumSize().width() + Twips::VersPixels(650));
        legende = std::max(legende, std::max(Twips::VersPixels(hauteurs[i++]), f->layout()->minimumSize().height()));
    }
    // Form_Resize takes 1080 above the chart, the legend, and 700 more, so adding 1500 leaves the
    // chart about that height. With the 2415 legend the sum is 1080 + 1500 + 700 + 2415 = 5695
    // twips.
    const int hauteur = std::max(Twips::VersPixels(3000), Twips::VersPixels(HautGraphes + 1500 + 700) + legende);
    return {largeur, hauteur};
}

// Opens the window modally, or does nothing without an application and a database control. The
// local shared_ptr holds the application for the length of the call: the window keeps pointers to
// its description lists, which have to stay valid until exec returns.
void frmTresorerie::Ouvre(const QString& onglet_defaut) {
    EtatApplication& e = G_frmMain();
    const std::shared_ptr<ClassApplication> appli = e.G_Application;
    if (!appli || !e.ControlBD) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The result decides whether FinAttente is called below, so the two calls stay paired.
    const bool attente = ModuleWait::DebutAttente(QStringLiteral("Calcul en cours.. Veuillez patienter !"), 1);
    frmTresorerie f(e.Fenetre);
    f.Initialisation(appli->TitreTresorerie, appli->DescTresRecette, appli->DescTresDepense, appli->DescDepots,
                     appli->DescReleveBanque, true, onglet_defaut);
    if (attente) ModuleWait::FinAttente();
    // The hourglass stops once the window is computed, not when it closes.
    QApplication::restoreOverrideCursor();
    f.exec();
}

// Amounts written to the labels go through here, which gives them the same number of decimals;
// RemplitRapprochement relies on that when it compares texts.
QString frmTresorerie::Montant(double v) const { return Nombres::Format(v, FormatSolde(chiffres_.nb_dec)); }

QString frmTresorerie::CleOnglet() const { return Onglets->GetCleOngletEnCours(); }

// Applies the current look, and can be run again at each Initialisation since it sets colours and
// adds nothing. Text is black on the three looks named here and white on the others.
void frmTresorerie::Couleurs() {
    const QColor fond = Couleurs::VersQColor(Look::CouleurFondFenetre());
    FixeCouleurs(this, fond, QColor());
    setAutoFillBackground(true);
    const QString look = Look::LookEnCours();
    const bool clair = look == "2013" || look == "2014" || look == "2016";
    const QColor texte = clair ? Qt::black : Qt::white;
    for (QFrame* f : {FrameValeur, LegendesCourbes, LegendesBalance, LegendesEncaissements, LegendesRappr}) {
        f->setAutoFillBackground(true);
        FixeCouleurs(f, fond, QColor());
    }
    // The summary's values follow the captions: white on grey would not read.
    for (QLabel* l : legendes_) FixeCouleurs(l, QColor(), texte);
    for (QLabel* l : valeurs_rappr_) FixeCouleurs(l, QColor(), texte);
    const QColor panneau = Couleurs::VersQColor(Look::CouleurFondPanneau());
    // The option buttons lie over the tab strip, so they take the panel's background and keep
    // black text whatever the look.
    for (QRadioButton* b : {OptionGraphique, OptionTableau}) {
        b->setAutoFillBackground(true);
        FixeCouleurs(b, panneau, Qt::black);
    }
}

// Ouvre calls this with charger_tables true, ChoixPeriode_Click with false, as the rows already
// loaded serve for another period. The calculation comes before the fill methods, which read
// chiffres_, and the cash and bank balances come before the reconciliation that takes them.
void frmTresorerie::Initialisation(const QString& titre, const DescsTresorerie& desc_recette,
                                   const DescsTresorerie& desc_depense, const DescsTresorerie& desc_depots,
                                   const DescsTresorerie& desc_releve_bq, bool charger_tables,
                                   const QString& onglet_defaut) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    AffichageEnCours = true;
    Couleurs();
    // A month picked in the former period could stand for another one now; 0 means no month and
    // keeps DetailMois from opening a list.
    MoisSelectBalance = 0;
    MoisSelectEncaissements = 0;
    titre_ = titre;
    // The lists are not copied: the caller's objects must outlive the window. ChoixPeriode_Click
    // passes the same ones back in.
    desc_recette_ = &desc_recette;
    desc_depense_ = &desc_depense;
    desc_depots_ = &desc_depots;
    desc_releve_bq_ = &desc_releve_bq;
    Courbe->SetTitre(titre);

    EtatApplication& e = G_frmMain();
    // The period comes from state shared with the rest of the application: first month, first year
    // and number of months. Two decimals are used if there is no application to ask.
    const PeriodeTresorerie p{e.G_MoisDebCourant, e.G_AnneeDebCourante, e.G_AmplitudeCourante};
    const int nb_dec = e.G_Application ? e.G_Application->SteNbDecMonnaie : 2;
    Periode->setText(PagesTresorerie::TextePeriode(p));
    // Comes before any click can reach DetailMois, which opens its list on
    // TablesTresorerie::BalEnc by name.
    TablesTresorerie::CreerTableInterneBalEnc(e.G_ListeTables);

    if (charger_tables && e.ControlBD)
        chiffres_.ChargeTablesTresorerie(*e.ControlBD, e.G_ListeTables, desc_recette, desc_depense, desc_depots,
                                         desc_releve_bq, [](ClassTable& t) {
                                             HoteLiaison::Courant().GetTableMySql(t, QString(), t.ClauseWhereMySql,
                                                                                  false, QString());
                                         });
    const bool avec_releves = !desc_releve_bq.isEmpty();
    chiffres_.Calcule(p, nb_dec, avec_releves);

    RemplitCourbe();
    RemplitBarres(Balance, false);
    GenereHtml(false);
    RemplitBarres(Encaissements, true);
    GenereHtml(true);

    // Both calls fill a grid and return its closing balance; a part that has no description counts
    // as 0 in the reconciliation.
    const double releve = avec_releves ? AfficheReleveMensuelBanque() : 0;
    const double caisse = !desc_depots.isEmpty() ? AfficheJournalCaisse() : 0;
    RemplitRapprochement(caisse, releve);

    // The tabs are rebuilt each time, and the last two depend on the descriptions. The keys given
    // as second argument are what CleOnglet is compared with elsewhere, so they must match to the
    // letter.
    Onglets->Clear();
    Onglets->Initialisation();
    Onglets->Add(QString::fromUtf8("Trésorerie"), "Courbes", QString::fromUtf8("Trésorerie"), QString(), 1);
    Onglets->Add("Balance", "Balance", "Balance", QString(), 2);
    Onglets->Add("Encaissements", "Encaissements", "Encaissements", QString(), 3);
    if (!desc_depots.isEmpty())
        Onglets->Add("Journal de caisse", "Caisse", "Journal de caisse", QString(), 4);
    LigneRappr->setVisible(avec_releves);
    if (avec_releves)
        Onglets->Add("Rapprochement bancaire", "Banque", "Rapprochement bancaire", QString(), 0);
    Onglets->RefreshOnglets();
    // Tabs count from 1 here. A text other than these three selects the curves.
    const int index = onglet_defaut == "BALANCE" ? 2 : onglet_defaut == "ENCAISSEMENTS" ? 3
                                                   : onglet_defaut == "CAISSE"          ? 4
                                                                                        : 1;
    Onglets->SelectedWithIndex(index);
    // Called directly so that the view matches the selected tab, whether or not a selection made
    // by code raises a click.
    Onglets_OngletClick();
    // A maximised or minimised window keeps its size; otherwise the width goes back to 12000 twips
    // and the height stays, after a change of period too.
    if (!isMinimized() && !isMaximized()) resize(Twips::VersPixels(12000), height());
    AffichageEnCours = false;
    QApplication::restoreOverrideCursor();
}

// A month takes 31 slots whatever its length, which keeps the months equally wide: three months
// give 93 points. Only the first slot of a month has a label: s = 1 is month 1, and s = 32 gives
// (32 - 1) / 31 + 1 = month 2. The cumulative figures are read from index 1, like s.
void frmTresorerie::RemplitCourbe() {
    const int l = chiffres_.periode.amplitude;
    QStringList lignes;
    for (int s = 1; s <= 31 * l; ++s)
        lignes << ((s - 1) % 31 == 0 ? PagesTresorerie::LibelleMois(chiffres_.periode, (s - 1) / 31 + 1) : QString());
    QList<QList<double>> v(4);
    for (int s = 1; s <= 31 * l; ++s) {
        v[0] << chiffres_.CumulFact.value(s);
        v[1] << chiffres_.CumulPaye.value(s);
        v[2] << chiffres_.CumulRappr.value(s);
        // A constant series that draws the zero line, so that a curve going negative is seen to
        // cross it.
        v[3] << 0.0;
    }
    Courbe->SetDonnees({QString::fromUtf8("Facturation"), QStringLiteral("Paiements"), QStringLiteral("Rapprochements"),
                        QStringLiteral("Zéro")},
                       lignes, v);
    const QColor couleurs[] = {Rvb(255, 159, 102), Rvb(0, 255, 0), Rvb(0, 0, 255), Rvb(255, 0, 0)};
    for (int s = 0; s < 4; ++s) Courbe->SetCouleurSerie(s, couleurs[s]);
}

// Fills one of the two bar charts and the totals of its legend, from the paid or the invoiced
// figures. Month figures are indexed from 0, unlike the daily cumulative ones, hence m - 1.
void frmTresorerie::RemplitBarres(Graphes::GrapheQt* graphe, bool paye) {
    const int l = chiffres_.periode.amplitude;
    const QVector<double>& rec = paye ? chiffres_.MoisRecPaye : chiffres_.MoisRecFact;
    const QVector<double>& dep = paye ? chiffres_.MoisDepPaye : chiffres_.MoisDepFact;
    QStringList lignes;
    QList<QList<double>> v(4);
    for (int m = 1; m <= l; ++m) {
        lignes << PagesTresorerie::LibelleMois(chiffres_.periode, m);
        // The stack reaches the receipts above zero and the expenses below, with the difference as
        // a piece of its own. For r = 100 and d = 60 the pieces are 40 and 60 above, -60 below.
        // For r = 60 and d = 100 they are 60 above, -40 and -60 below. A piece is thus not always
        // the amount itself, which is why ChoisitPointBarres goes back to chiffres_.
        const double r = rec.value(m - 1), d = dep.value(m - 1);
        if (r - d >= 0) v[0] << r - d, v[1] << 0.0, v[2] << d, v[3] << -d;
        else v[0] << 0.0, v[1] << r - d, v[2] << r, v[3] << -r;
    }
    graphe->SetDonnees({"Delta positif", QString::fromUtf8("Delta négatif"), "Recettes", QString::fromUtf8("Dépenses")},
                       lignes, v);
    const QColor couleurs[] = {Rvb(0, 128, 0), Rvb(255, 128, 0), Rvb(0, 255, 0), Rvb(255, 0, 0)};
    for (int s = 0; s < 4; ++s) graphe->SetCouleurSerie(s, couleurs[s]);
    // The totals come from the calculation and not from adding up the pieces, which hold the
    // smaller of the two amounts.
    const double tr = paye ? chiffres_.TotalRecPaye : chiffres_.TotalRecFact;
    const double td = paye ? chiffres_.TotalDepPaye : chiffres_.TotalDepFact;
    (paye ? LabRecPayesTTC : LabRecettesTTC)->setText(Montant(tr));
    (paye ? LabDepPayesTTC : LabDepensesTTC)->setText(Montant(td));
    (paye ? LabDeltaPaye : LabDeltaTTC)->setText(Montant(tr - td));
}

// Writes the page to disk, then shows it in the matching browser view. The path is built from the
// application folder, the user and the page, so the same file is written again when the period
// changes.
void frmTresorerie::GenereHtml(bool paye) {
    const auto page = paye ? PagesTresorerie::Page::Encaissements : PagesTresorerie::Page::Balance;
    const QString chemin = PagesTresorerie::Chemin(G_frmMain().G_AppPath, MultiUser::G_Utilisateur, page);
    PagesTresorerie::Ecrit(chemin, PagesTresorerie::Texte(chiffres_, page));
    Navigateur* n = paye ? tab_encaissements : tab_balance;
    // Passing through about:blank makes the next call a change of address even when the path is
    // the one already shown, so that the rewritten file is loaded again.
    n->Navigue(QUrl(QStringLiteral("about:blank")));
    n->Navigue(QUrl::fromLocalFile(Disque::Local(chemin)));
}

// Binds a grid to a table and fills it if there is text. A null lignes means "bind, add nothing",
// while an empty but non-null text still goes through AddLignes; AfficheJournalCaisse uses the
// difference. Without a database control or a table the grid is left as it was.
void frmTresorerie::Lie(ControlTableur* grille, const std::shared_ptr<ClassTable>& table, const QString& lignes) {
    ControlBD* bd = G_frmMain().ControlBD;
    if (!bd || !table) return;
    grille->Initialisation(*bd, table, QString(), true, false, QStringLiteral("STANDARD"), nullptr, QString(), -1);
    grille->InitFonctions();
    grille->InitColonnesAvecRegistre();
    grille->RefreshBoutonsMenu();
    if (!lignes.isNull()) grille->AddLignes(lignes, false, false, false, false);
}

// Fills the statement grid and returns the balance that ReleveMensuel leaves in solde, or 0 if the
// table cannot be made. The extra fields are added before Lie, since Lie hands the table to the
// grid and sets up its columns.
double frmTresorerie::AfficheReleveMensuelBanque() {
    auto& tables = G_frmMain().G_ListeTables;
    auto table = TablesTresorerie::CreerTableInterneReleveMens(tables);
    TablesTresorerie::CreerTableInterneEcritureReleve(tables);
    if (!table) return 0;
    TablesTresorerie::AjouteChampsReleveMens(*table);
    Lie(ReleveMensuelBanque, table, QString());
    double solde = 0;
    const QString lignes = LignesTresorerie::ReleveMensuel(chiffres_, solde);
    if (!lignes.isEmpty()) ReleveMensuelBanque->AddLignes(lignes, false, false, false, false);
    return solde;
}

// Works in two passes over the same grid. The first loads the movements so that the grid orders
// them; they are read back, and JournalPeriode makes the period's lines and the closing balance
// from them. The second pass shows those lines. Returns 0 when there is no table or no movement.
double frmTresorerie::AfficheJournalCaisse() {
    auto table = TablesTresorerie::CreerTableInterneCaisse(G_frmMain().G_ListeTables);
    if (!table) return 0;
    TablesTresorerie::AjouteChampsCaisse(*table);
    Lie(Caisse, table, QString());
    const QString mouvements = LignesTresorerie::MouvementsCaisse(chiffres_);
    if (mouvements.isEmpty()) return 0;
    // The grid's date sort puts the movements in order before the balance runs.
    Caisse->AddLignes(mouvements, false, false, false, false);
    double solde = 0;
    const QString periode =
        LignesTresorerie::JournalPeriode(Caisse->GetTabValeurs(false), chiffres_.periode, chiffres_.nb_dec, solde);
    // The raw movements are cleared before the period's lines come in. A null result becomes an
    // empty text, so Lie still calls AddLignes.
    Caisse->Clear();
    Lie(Caisse, table, periode.isNull() ? QString("") : periode);
    return solde;
}

// Takes the balances returned by the two grids, so it runs after them. With 512 at 1000, receipts
// 200, expenses 150 and cash 50, the computed statement is 1000 - 200 + 150 - 50 = 900; a
// statement of 900 then gives a delta of 0 and OK.
void frmTresorerie::RemplitRapprochement(double caisse, double releve) {
    // The last slot of the period holds the closing cumulative figure: 31 * 3 = 93 for three
    // months.
    Lab512->setText(Montant(chiffres_.CumulPaye.value(31 * chiffres_.periode.amplitude)));
    LabRecNonRappr->setText(Montant(chiffres_.TotalRecNonRappr));
    LabDepNonRappr->setText(Montant(chiffres_.TotalDepNonRappr));
    LabCaisse->setText(Montant(caisse));
    // Computed on the shown, rounded values.
    const double calcule = Nombres::Lit(Lab512->text()) - Nombres::Lit(LabRecNonRappr->text()) +
                           Nombres::Lit(LabDepNonRappr->text()) - Nombres::Lit(LabCaisse->text());
    // The delta below reads this label and the next one back, so both have to be written before
    // it.
    LabReleveCalcule->setText(Montant(calcule));
    LabReleveBanque->setText(Montant(releve));
    LabDelta->setText(Montant(Nombres::Lit(LabReleveCalcule->text()) - Nombres::Lit(LabReleveBanque->text())));
    // Comparing the texts means equal at the shown number of decimals, free of the tiny residues
    // that sums of doubles leave.
    const bool ok = LabReleveBanque->text() == LabReleveCalcule->text();
    LabAlerte->setText(ok ? "OK" : "KO");
    LabAlerte->setStyleSheet(ok ? QStringLiteral("background: #00FF00; color: black")
                                : QStringLiteral("background: #FF0000; color: black"));
}

// Hides the seven views, then shows the one for the selected key, so at most one is visible.
// Coming to a tab also sets the choice back to the chart, because the radio button and the visible
// view must agree.
void frmTresorerie::Onglets_OngletClick() {
    AffichageEnCours = true;
    OptionGraphique->hide();
    OptionTableau->hide();
    OptionGraphique->setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*>{Courbe, Balance, Encaissements, Caisse, tab_balance,
                                                      tab_encaissements, ReleveMensuelBanque})
        w->hide();
    const QString cle = CleOnglet();
    if (cle == "Balance" || cle == "Encaissements") {
        (cle == "Balance" ? Balance : Encaissements)->show();
        OptionGraphique->show();
        OptionTableau->show();
    } else if (cle == "Courbes") {
        Courbe->show();
    } else if (cle == "Caisse") {
        Caisse->show();
    } else if (cle == "Banque") {
        ReleveMensuelBanque->show();
    }
    AffichageEnCours = false;
    // The legend and the heights depend on the tab, so the layout is done again here.
    Form_Resize();
}

// Swaps the current tab's HTML table for its chart; OptionTableau_Click does the reverse. Both
// views have the same rectangle, so nothing needs to be laid out again. AffichageEnCours keeps
// clicks out while a tab is being set up.
void frmTresorerie::OptionGraphique_Click() {
    if (AffichageEnCours) return;
    const QString cle = CleOnglet();
    if (cle == "Balance") Balance->show(), tab_balance->hide();
    else if (cle == "Encaissements") Encaissements->show(), tab_encaissements->hide();
}

void frmTresorerie::OptionTableau_Click() {
    if (AffichageEnCours) return;
    const QString cle = CleOnglet();
    if (cle == "Balance") tab_balance->show(), Balance->hide();
    else if (cle == "Encaissements") tab_encaissements->show(), Encaissements->hide();
}

void frmTresorerie::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    Form_Resize();
}

void frmTresorerie::Form_Resize() {
    if (isMinimized()) return;
    const QSize mini = minimumSize();
    if (width() < mini.width()) {
        // The new size leads to another resizeEvent, which comes back here with the corrected
        // width; returning avoids a layout at the wrong size. If the height is too small as well,
        // that next pass mends it.
        resize(mini.width(), height());
        return;
    }
    if (height() < mini.height()) {
        resize(width(), mini.height());
        return;
    }
    const int w = Twips::DePixels(width()), h = Twips::DePixels(height());
    FrameValeur->setGeometry(Twips::RectVersPixels(120, 30, w - 300, 420));
    // The captions take the width they need; the second button moves on when the first is wider.
    const QRect graphique = Twips::RectVersPixels(4440, 840, 1000, 240);
    OptionGraphique->setGeometry(graphique.x(), graphique.y(), std::max(graphique.width(), OptionGraphique->sizeHint().width()),
                                 graphique.height());
    // 5520 is the usual place, just past the first button's end at 4440 + 1000 = 5440; a wider
    // first caption pushes it to about 100 twips after that button.
    const int x_tableau = std::max(Twips::VersPixels(5520), OptionGraphique->geometry().right() + Twips::VersPixels(100));
    OptionTableau->setGeometry(x_tableau, graphique.y(), std::max(graphique.width(), OptionTableau->sizeHint().width()),
                               graphique.height());
    const int largeur = w - 550;
    for (QFrame* f : {LegendesCourbes, LegendesBalance, LegendesEncaissements, LegendesRappr}) f->hide();
    QFrame* legende = nullptr;
    const QString cle = CleOnglet();
    if (cle == "Courbes") legende = LegendesCourbes;
    else if (cle == "Balance") legende = LegendesBalance;
    else if (cle == "Encaissements") legende = LegendesEncaissements;
    else if (cle == "Banque") legende = LegendesRappr;
    const int hauteurs[] = {1215, 1335, 1335, 2415};
    // The cash journal has no legend, so l is 0 there and the grid gets that height.
    const int l = legende == LegendesCourbes ? hauteurs[0] : legende == LegendesBalance ? hauteurs[1]
                                                         : legende == LegendesEncaissements ? hauteurs[2]
                                                         : legende == LegendesRappr ? hauteurs[3]
                                                                                    : 0;
    // For h = 9000 on the Balance tab, the strip is 9000 - 480 - 1335 - 550 = 6635 high and ends
    // at 7115, where the legend starts. The chart is 9000 - 1080 - 1335 - 700 = 5885 high and ends
    // at 6965, 150 inside the strip. max keeps a small window from giving negative heights.
    const int h_onglets = std::max(0, h - HautOnglets - l - 550);
    const int h_graphes = std::max(0, h - HautGraphes - l - 700);
    Onglets->setGeometry(Twips::RectVersPixels(0, HautOnglets, w - 300, h_onglets));
    for (QWidget* g : std::initializer_list<QWidget*>{Courbe, Balance, Encaissements, tab_balance, tab_encaissements,
                                                      Caisse, ReleveMensuelBanque}) {
        g->setGeometry(Twips::RectVersPixels(GaucheGraphes, HautGraphes, largeur, h_graphes));
        // The views are siblings of Onglets and not its children, so they must be raised to lie
        // above the strip. The option buttons are raised after them for the same reason.
        g->raise();
    }
    OptionGraphique->raise();
    OptionTableau->raise();
    // The four legends get the same top, left and width; at most one is shown, the one chosen
    // above.
    const int haut = HautOnglets + h_onglets;
    LegendesCourbes->setGeometry(Twips::RectVersPixels(GaucheGraphes, haut, largeur - 100, hauteurs[0]));
    LegendesBalance->setGeometry(Twips::RectVersPixels(GaucheGraphes, haut, largeur - 100, hauteurs[1]));
    LegendesEncaissements->setGeometry(Twips::RectVersPixels(GaucheGraphes, haut, largeur - 100, hauteurs[2]));
    LegendesRappr->setGeometry(Twips::RectVersPixels(GaucheGraphes, haut, largeur - 100, hauteurs[3]));
    if (legende) legende->show();
}

// The dialog's choice is read from the shared state, so a change is found by comparing before and
// after rather than by the dialog's result. An unchanged period skips the recalculation.
void frmTresorerie::ChoixPeriode_Click() {
    EtatApplication& e = G_frmMain();
    const short mois = e.G_MoisDebCourant, annee = e.G_AnneeDebCourante, amplitude = e.G_AmplitudeCourante;
    {
        frmChoixPeriode d(this);
        d.Initialisation(true);
        d.exec();
    }
    if (mois == e.G_MoisDebCourant && annee == e.G_AnneeDebCourante && amplitude == e.G_AmplitudeCourante) return;
    // The false keeps the rows already loaded, and giving no tab name brings the window back to
    // the curves.
    Initialisation(titre_, *desc_recette_, *desc_depense_, *desc_depots_, *desc_releve_bq_, false, QString());
}

// The two unreconciled lists share one table and differ by their title and by the text already
// prepared in chiffres_. If the table could not be made, its constant name is passed instead. The
// hourglass ends before exec, which waits for the user.
void frmTresorerie::ListeNonRappr(bool recettes) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto table = TablesTresorerie::CreerTableInterneEcritureNonRappr(G_frmMain().G_ListeTables);
    frmEditTableFils f(this);
    ClassUneAdresse sortie;
    f.Initialisation(QStringLiteral("NORMAL"),
                     recettes ? QString::fromUtf8("Recettes non rapprochées") : QString::fromUtf8("Dépenses non rapprochées"),
                     table ? table->NomTable : TablesTresorerie::EcritureNonRappr,
                     recettes ? chiffres_.TexteRecNonRappr : chiffres_.TexteDepNonRappr, sortie, QString(), QString(),
                     QString(), false, QString(), QString(), false);
    QApplication::restoreOverrideCursor();
    f.exec();
}

void frmTresorerie::ListeRecNonRappr_Click() { ListeNonRappr(true); }
void frmTresorerie::ListeDepNonRappr_Click() { ListeNonRappr(false); }
void frmTresorerie::HardCopy_Click() { Divers::CopieFenetre(this); }

// Undoes the slot numbering of RemplitCourbe. A ligne of 64 gives day (64 - 1) % 31 + 1 = 2 and
// (64 - 1) / 31 = 2 months on, so 2 March for a period that starts in January.
void frmTresorerie::Courbe_PointChoisi(int serie, int ligne) {
    const EtatApplication& e = G_frmMain();
    short jour = short((ligne - 1) % 31 + 1), mois = e.G_MoisDebCourant, annee = e.G_AnneeDebCourante;
    Dates::AjouteMois(mois, annee, short((ligne - 1) / 31));
    // Slots past the end of a short month are brought back to its last day: slot 31 of April reads
    // 30. The amount is still that of the slot itself.
    jour = std::min<short>(jour, Dates::NbJoursDuMois(mois, annee).value_or(31));
    // Series 4 is the zero line, and series 3 has a meaning with bank statements alone. A click
    // that finds no curve returns and leaves the former value on show.
    double valeur = 0;
    QString fond, texte = QStringLiteral("black");
    if (serie == 1) valeur = chiffres_.CumulFact.value(ligne), fond = "#FFFF00";
    else if (serie == 2) valeur = chiffres_.CumulPaye.value(ligne), fond = "#00FF00";
    else if (serie == 3 && desc_releve_bq_ && !desc_releve_bq_->isEmpty())
        valeur = chiffres_.CumulRappr.value(ligne), fond = "#0000FF", texte = "white";
    else return;
    Valeur->setStyleSheet("background: " + fond + "; color: " + texte);
    const auto c2 = [](int n) { return Nombres::Format(n, QStringLiteral("00")); };
    Valeur->setText(c2(jour) + "/" + c2(mois) + "/" + c2(annee) + ": " + Montant(valeur));
}

// Keeps the month, counted from 1, for a later double click, then shows month and amount in a
// colour that goes with the series. Each chart has its own remembered month, so picking on one
// does not disturb the other.
void frmTresorerie::ChoisitPointBarres(bool paye, int serie, int ligne) {
    (paye ? MoisSelectEncaissements : MoisSelectBalance) = short(ligne);
    const EtatApplication& e = G_frmMain();
    short mois = e.G_MoisDebCourant, annee = e.G_AnneeDebCourante;
    Dates::AjouteMois(mois, annee, short(ligne - 1));
    const double r = (paye ? chiffres_.MoisRecPaye : chiffres_.MoisRecFact).value(ligne - 1);
    const double d = (paye ? chiffres_.MoisDepPaye : chiffres_.MoisDepFact).value(ligne - 1);
    // The delta is the default and serves series 1 and 2. Series 3 and 4 show the full receipts
    // and expenses rather than the stacked piece that was clicked: with r = 100 and d = 60, series
    // 3 shows 100 where its piece measures 60. Expenses show as a positive amount although their
    // bar goes down.
    double valeur = r - d;
    QString fond = "#FF8000", texte = "black";
    if (serie == 3) valeur = r, fond = "#00FF00";
    else if (serie == 4) valeur = d, fond = "#FF0000";
    else if (serie == 1) fond = "#008000", texte = "white";
    Valeur->setStyleSheet("background: " + fond + "; color: " + texte);
    const auto c2 = [](int n) { return Nombres::Format(n, QStringLiteral("00")); };
    Valeur->setText(c2(mois) + "/" + c2(annee) + ": " + Montant(valeur));
}

void frmTresorerie::Balance_PointChoisi(int serie, int ligne) { ChoisitPointBarres(false, serie, ligne); }
void frmTresorerie::Encaissements_PointChoisi(int serie, int ligne) { ChoisitPointBarres(true, serie, ligne); }

// Opens the detail of the month last picked on that chart. With no month picked it just restores
// the cursor, so each path undoes the override made at the start.
void frmTresorerie::DetailMois(bool paye) {
    // A reference, so that setting it changes the chart's own flag. processEvents below can
    // deliver a second double click, and the flag stops that one from opening another list.
    bool& en_cours = paye ? DetailEnCoursEncaissements : DetailEnCoursBalance;
    if (en_cours) return;
    en_cours = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::processEvents();
    const short mois = paye ? MoisSelectEncaissements : MoisSelectBalance;
    if (mois > 0) {
        const bool attente = ModuleWait::DebutAttente(QStringLiteral("Chargement en cours..."), 1);
        frmEditTableFils f(this);
        ClassUneAdresse sortie;
        // Picked months count from 1 and the details from 0, hence mois - 1.
        f.Initialisation(QStringLiteral("NORMAL"), paye ? QStringLiteral("Encaissements") : QStringLiteral("Balance"),
                         TablesTresorerie::BalEnc, chiffres_.Detail(paye ? chiffres_.DetailPaye : chiffres_.DetailFact, mois - 1),
                         sortie, QString(), QString(), QString(), false, QString(), QString(), false);
        if (attente) ModuleWait::FinAttente();
        // The hourglass and the wait window end before exec, or they would last as long as the
        // list stays open.
        QApplication::restoreOverrideCursor();
        f.exec();
    } else {
        QApplication::restoreOverrideCursor();
    }
    // Released after the list is closed, so a chart opens one list at a time.
    en_cours = false;
}

void frmTresorerie::Balance_DblClick() { DetailMois(false); }
void frmTresorerie::Encaissements_DblClick() { DetailMois(true); }

// The menu item's key word carries the chart, because the menu's signal does not say where it was
// opened. popup_ClicSurPopup maps the same three words back. Clearing first keeps the item from
// piling up with each right click.
void frmTresorerie::Graphe_MouseDown(Graphes::GrapheQt* graphe, int bouton) {
    if (bouton != 2) return;
    popup->Clear();
    popup->AddItem(QStringLiteral("Copier"), graphe == Courbe    ? QStringLiteral("COPIER_C")
                                             : graphe == Balance ? QStringLiteral("COPIER_B")
                                                                 : QStringLiteral("COPIER_E"));
    popup->aff_popup();
}

// Goes by the key word and not by the item's number; a word other than these three does nothing.
void frmTresorerie::popup_ClicSurPopup(short, const QString& MotCle) {
    if (MotCle == "COPIER_B") Balance->CopieBitmap();
    else if (MotCle == "COPIER_E") Encaissements->CopieBitmap();
    else if (MotCle == "COPIER_C") Courbe->CopieBitmap();
}
