/*
 * Draws a table's rows as bars, a curve or a pie over the main window's period, with totals,
 * averages and an HTML summary table. Initialisation stores the rows and resolves the attributes
 * into reglages_, then hands over to Recalcule, which the category options, the zoom list and the
 * period button also call. Recalcule reads the zoom and the period, replaces calcul_, and feeds
 * the curve, the figures, the pie and the table from that one result. The category list belongs to
 * the host and is reached through a pointer, so it must live as long as the control can recompute.
 */
#include "charts/ControlGraphique.h"

#include "charts/PageStatique.h"
#include "charts/calcul/TableauGraphique.h"
#include "charts/frmInfoCourbe.h"
#include "controls/frmChoixPeriode.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/services/Look.h"
#include "core/services/MultiUser.h"
#include "platform/Couleurs.h"
#include "platform/Messages.h"
#include "platform/graphiques/GrapheQt.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Takes a copy of the main window's period fields. Recalcule keeps it in periode_, so that the
// labels, figures and table of one drawing all speak of the same period even if the global state
// changes later.
PeriodeGraphique PeriodeCourante() {
    const EtatApplication& e = G_frmMain();
    PeriodeGraphique p;
    // Only the exact text MOIS selects months; any other value, empty included, is treated as
    // weeks.
    p.par_mois = e.G_Mode_MOIS_ou_SEMAINE == QLatin1String("MOIS");
    p.mois = e.G_MoisDebCourant;
    p.annee = e.G_AnneeDebCourante;
    p.amplitude = e.G_AmplitudeCourante;
    p.echelle = e.G_EchelleCourante;
    p.semaine = e.G_NoSemaine;
    p.an_semaine = e.G_AnSemaine;
    p.nb_semaines = e.G_NbSemaines;
    return p;
}

// A colour given as a number; anything else keeps the component's own.
QColor Couleur(const QString& texte) {
    // Text such as "255" is converted, while an empty text, which couleurs_.value() gives beyond
    // the end of the list, fails and yields an invalid QColor. "0" is a valid number and therefore
    // a real colour.
    bool ok = false;
    const int v = texte.trimmed().toInt(&ok);
    return ok ? Couleurs::VersQColor(v) : QColor();
}

} // namespace

// The widgets are created without a parent and are adopted when their layout or the splitter is
// attached to a widget, so this control ends up owning them all.
ControlGraphique::ControlGraphique(QWidget* parent)
    : QWidget(parent),
      Periode(new QLabel),
      ChoixPeriode(new QPushButton(QStringLiteral("Choisir"))),
      LabZoom(new QLabel(QStringLiteral("Lib.attr zoom"))),
      Zoom(new QComboBox),
      Valeur(new QLabel),
      Courbe(new Graphes::GrapheQt),
      Repartition(new Graphes::GrapheQt),
      OptionHisto(new QRadioButton(QStringLiteral("Histogramme"))),
      OptionCourbe(new QRadioButton(QStringLiteral("Courbe"))),
      OptionCamembert(new QRadioButton(QStringLiteral("Camembert"))),
      FrameCategorie(new QWidget),
      OptionCumulCateg(new QRadioButton(QStringLiteral("Totaux mensuels"))),
      OptionParCategorie(new QRadioButton(QString::fromUtf8("Par Catégorie"))),
      Total(new QLabel),
      Lab_moyenne(new QLabel(QStringLiteral("Moyenne"))),
      Moyenne(new QLabel),
      LabMoyEchelle(new QLabel(QStringLiteral("Moy.mens."))),
      MoyEchelle(new QLabel),
      SansPeriode(new QLabel),
      tableau(new PageStatique),
      Imprimer(new QPushButton(QStringLiteral("Imprimer le tableau"))),
      CopieFenetre(new QPushButton(QStringLiteral("Copier la fenêtre"))) {
    auto* haut = new QHBoxLayout;
    haut->addWidget(new QLabel(QString::fromUtf8("Période:")));
    haut->addWidget(Periode);
    haut->addWidget(ChoixPeriode);
    haut->addSpacing(20);
    haut->addWidget(LabZoom);
    haut->addWidget(Zoom);
    haut->addSpacing(20);
    haut->addWidget(Valeur, 1);
    haut->addWidget(CopieFenetre);

    // Explicit groups keep the chart type and the category choice exclusive separately, whatever
    // widgets the buttons are placed in.
    auto* mode = new QButtonGroup(this);
    mode->addButton(OptionHisto);
    mode->addButton(OptionCourbe);
    mode->addButton(OptionCamembert);
    auto* categ = new QButtonGroup(this);
    categ->addButton(OptionCumulCateg);
    categ->addButton(OptionParCategorie);
    OptionHisto->setChecked(true);
    OptionCumulCateg->setChecked(true);
    auto* options = new QVBoxLayout;
    options->addWidget(OptionHisto);
    options->addWidget(OptionCourbe);
    options->addWidget(OptionCamembert);
    auto* cadre_categ = new QVBoxLayout(FrameCategorie);
    cadre_categ->setContentsMargins(0, 8, 0, 8);
    cadre_categ->addWidget(OptionCumulCateg);
    cadre_categ->addWidget(OptionParCategorie);
    options->addWidget(FrameCategorie);
    auto* chiffres = new QGridLayout;
    chiffres->addWidget(new QLabel(QStringLiteral("Total")), 0, 0);
    chiffres->addWidget(Total, 0, 1);
    chiffres->addWidget(Lab_moyenne, 1, 0);
    chiffres->addWidget(Moyenne, 1, 1);
    chiffres->addWidget(LabMoyEchelle, 2, 0);
    chiffres->addWidget(MoyEchelle, 2, 1);
    options->addLayout(chiffres);
    SansPeriode->setToolTip(AideSansPeriode);
    SansPeriode->setStyleSheet(QStringLiteral("color: #C00000"));
    SansPeriode->hide();
    options->addWidget(SansPeriode);
    options->addStretch();

    auto* graphes = new QWidget;
    auto* ligne_graphes = new QHBoxLayout(graphes);
    ligne_graphes->setContentsMargins(0, 0, 0, 0);
    ligne_graphes->addWidget(Courbe, 1);
    ligne_graphes->addWidget(Repartition, 1);
    ligne_graphes->addLayout(options);
    Repartition->hide();

    m_bas = new QWidget;
    auto* colonne_bas = new QVBoxLayout(m_bas);
    colonne_bas->setContentsMargins(0, 0, 0, 0);
    colonne_bas->addWidget(tableau, 1);
    colonne_bas->addWidget(Imprimer, 0, Qt::AlignLeft);

    Separation = new QSplitter(Qt::Vertical);
    Separation->addWidget(graphes);
    Separation->addWidget(m_bas);
    Separation->setStretchFactor(0, 3);
    Separation->setStretchFactor(1, 1);

    auto* tout = new QVBoxLayout(this);
    tout->addLayout(haut);
    tout->addWidget(Separation, 1);

    // The lambda holds only this and is copied into the slots below, so they stay valid after the
    // constructor returns. The pie has a widget of its own: a chart type is shown by swapping the
    // two widgets.
    const auto montre_courbe = [this](Graphes::Type t) {
        Courbe->SetType(t);
        Courbe->show();
        Repartition->hide();
    };
    connect(OptionHisto, &QRadioButton::clicked, this, [=] { montre_courbe(Graphes::Type::Barres); });
    connect(OptionCourbe, &QRadioButton::clicked, this, [=] { montre_courbe(Graphes::Type::Courbe); });
    connect(OptionCamembert, &QRadioButton::clicked, this, [this] {
        Repartition->show();
        Courbe->hide();
    });
    connect(OptionParCategorie, &QRadioButton::clicked, this, [this] { Recalcule(); });
    // The pie exists only by category, so going back to totals leaves it for the bars first.
    connect(OptionCumulCateg, &QRadioButton::clicked, this, [this] {
        if (OptionCamembert->isChecked()) {
            OptionHisto->setChecked(true);
            // setChecked does not emit clicked, and the handlers listen to clicked; click() is
            // what makes montre_courbe run.
            OptionHisto->click();
        }
        Recalcule();
    });
    // InitZoom clears and refills the list, which emits this signal too. CalculEnCours stops those
    // changes from starting a computation on a half-filled list.
    connect(Zoom, &QComboBox::currentTextChanged, this, [this] {
        if (CalculEnCours) return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Recalcule();
        QApplication::restoreOverrideCursor();
    });
    connect(ChoixPeriode, &QPushButton::clicked, this, &ControlGraphique::Choisir);
    connect(Imprimer, &QPushButton::clicked, this, &ControlGraphique::ImprimerTableau);
    connect(CopieFenetre, &QPushButton::clicked, this, [this] {
        // Tested at the click, so the host may set HardCopy after construction, or leave it empty.
        if (HardCopy) HardCopy();
    });
    // The number of decimals is asked for at each formatting, so it follows the current
    // application's setting.
    Courbe->SetFormatValeurs([this](double v) { return FormateFigure(v, TroisDecimales()); });
    connect(Courbe, &Graphes::GrapheQt::PointChoisi, this, &ControlGraphique::PointChoisi);
    connect(Courbe, &Graphes::GrapheQt::DoubleClic, this,
            [this] { AfficheLignesPoint(Courbe->SerieCourante(), Courbe->LigneCourante()); });
    connect(Courbe, &Graphes::GrapheQt::ClicDroit, this, [this](const QPoint& p) {
        QMenu menu(this);
        QAction* copier = menu.addAction(QStringLiteral("Copier"));
        if (menu.exec(Courbe->mapToGlobal(p)) == copier) Courbe->CopieBitmap();
    });
}

ControlGraphique::~ControlGraphique() = default;

void ControlGraphique::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Laid out once shown: the table's page then has its width.
    QTimer::singleShot(0, this, &ControlGraphique::AjusteSeparation);
}

void ControlGraphique::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    QTimer::singleShot(0, this, &ControlGraphique::AjusteSeparation);
}

// Enlarges the table's pane when its content does not fit and never shrinks it, which leaves a
// larger size chosen by the user alone. With a full table of 300, a band of 30 and panes of 500
// and 180, 330 is wanted; if the charts need at least 400, the table gets 280. If they need 550,
// only 130 would remain, less than the present 180, and nothing moves.
void ControlGraphique::AjusteSeparation() {
    if (!isVisible()) return;
    const QList<int> tailles = Separation->sizes();
    if (tailles.size() != 2) return;
    // The band under the table holds its print button.
    const int voulue = tableau->HauteurPleine() + m_bas->height() - tableau->height();
    if (tailles.at(1) >= voulue) return;
    const int total = tailles.at(0) + tailles.at(1);
    const int bas = std::min(voulue, total - Separation->widget(0)->minimumSizeHint().height());
    if (bas > tailles.at(1)) Separation->setSizes({total - bas, bas});
}

// One file per user, shared by all the charts of that user: each computation overwrites it, and
// Recalcule loads it right after writing.
QString ControlGraphique::CheminTableau() {
    return G_frmMain().G_AppPath + '\\' + MultiUser::G_Utilisateur + QStringLiteral("\\tableau.htm");
}

bool ControlGraphique::TroisDecimales() const {
    const auto& appli = G_frmMain().G_Application;
    return appli && appli->SteNbDecMonnaie == 3;
}

// The capacity test comes before any member is changed, so a refused list leaves the previous
// chart and its data as they were.
bool ControlGraphique::Initialisation(const QString& Titre, std::shared_ptr<ClassTable> la_table,
                                      const QStringList& liste_valeurs, const QString& AttrDate,
                                      const QString& AttrMontant, const QString& AttrCateg, QStringList& liste_categ,
                                      const QStringList& liste_couleur, int couleur_total, const QString& AttrZoom,
                                      bool FaireInitZoom) {
    if (liste_categ.size() >= MaxCategories) {
        Plateforme::MsgBox(MessageCapacite, Plateforme::Boutons::OK, QStringLiteral("Attention"));
        return false;
    }
    table_ = std::move(la_table);
    lignes_ = liste_valeurs;
    attr_date_ = AttrDate;
    attr_montant_ = AttrMontant;
    attr_categ_ = AttrCateg;
    attr_zoom_ = AttrZoom;
    categories_ = &liste_categ;
    couleurs_ = liste_couleur;
    couleur_total_ = couleur_total;
    titre_ = Titre;
    if (table_) titre_.replace(QStringLiteral("*USER"), table_->EtoileUser);
    if (!table_) return false;
    QString message;
    // When this fails, reglages_ is empty, and Recalcule then returns at once for later clicks on
    // the options or the zoom.
    reglages_ = ResoudReglages(*table_, AttrDate, AttrMontant, AttrCateg, AttrZoom, message);
    if (!reglages_) {
        // A faulty reference of the parameter file: this chart is not drawn, the run goes on.
        Plateforme::MsgBox(message, Plateforme::Boutons::OK);
        return false;
    }
    lib_zoom_.clear();
    if (!AttrZoom.isEmpty())
        if (const auto* a = table_->ListeAttribut.Find(AttrZoom)) lib_zoom_ = (*a)->Libelle;
    // Needs the resolved zoom column, and must precede Recalcule, which reads the list's current
    // text. Without it, the zoom already chosen stays in force.
    if (FaireInitZoom) InitZoom();
    if (AttrCateg.isEmpty() && liste_categ.isEmpty()) {
        liste_categ << QStringLiteral("TOUTES");
        couleurs_ << QString::number(couleur_total);
    }
    // New categories go at the end, so those already known keep their position, by which couleurs_
    // is read. The list may reach its limit here, which is why Recalcule tests it again.
    if (!AttrCateg.isEmpty()) AjouteCategoriesManquantes(liste_categ, GetListeCategories(lignes_, *reglages_));
    return Recalcule();
}

// Fills the list with the distinct zoom values of the rows, sorted without regard to case, after
// the entry that selects everything.
void ControlGraphique::InitZoom() {
    CalculEnCours = true;
    Zoom->clear();
    const bool avec = !attr_zoom_.isEmpty() && reglages_;
    if (avec) {
        Collection<QString> vues;
        for (const QString& l : lignes_) {
            // indice_zoom counts from 1: for a row of fields a, b, c and an index of 2, entry 1 of
            // the split, b, is taken. A row too short gives an empty text.
            const QString v = l.split(QLatin1Char('\t')).value(reglages_->indice_zoom - 1);
            vues.Add(v, v.isEmpty() ? QStringLiteral("_NIL_") : v);
        }
        QStringList valeurs;
        for (const QString& v : vues) valeurs << v;
        std::sort(valeurs.begin(), valeurs.end(),
                  [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        // A row value equal to ZoomTous would otherwise appear a second time below the fixed first
        // entry.
        valeurs.removeAll(ZoomTous);
        Zoom->addItem(ZoomTous);
        Zoom->addItems(valeurs);
        LabZoom->setText(lib_zoom_);
    } else {
        // The hidden list still holds this entry, so Recalcule finds a zoom that keeps its usual
        // meaning.
        Zoom->addItem(ZoomTous);
    }
    LabZoom->setVisible(avec);
    Zoom->setVisible(avec);
    Zoom->setCurrentIndex(0);
    CalculEnCours = false;
}

// Does the whole drawing again from lignes_. Returns false, leaving the display as it is, before a
// successful Initialisation or when the host's list has reached the limit.
bool ControlGraphique::Recalcule() {
    if (!reglages_ || !categories_) return false;
    if (categories_->size() >= MaxCategories) {
        Plateforme::MsgBox(MessageCapacite, Plateforme::Boutons::OK, QStringLiteral("Attention"));
        return false;
    }
    CalculEnCours = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    reglages_->Zoom = Zoom->currentText().isEmpty() ? ZoomTous : Zoom->currentText();
    periode_ = PeriodeCourante();
    reglages_->par_mois = periode_.par_mois;
    Lab_moyenne->setVisible(!attr_montant_.isEmpty());
    Moyenne->setVisible(!attr_montant_.isEmpty());
    int sans_periode = 0;
    calcul_ = Calcule(RemplitPeriodes(lignes_, *reglages_, &sans_periode), *categories_, periode_);
    SansPeriode->setText(TexteSansPeriode(sans_periode));
    SansPeriode->setVisible(sans_periode > 0);
    Periode->setText(calcul_.PeriodeAffichee(periode_));
    // The value shown belonged to a point of the previous drawing.
    Valeur->clear();

    DessineCourbe();
    const bool trois = TroisDecimales();
    Total->setText(FormateFigure(calcul_.total, trois));
    // Two averages with different divisors, each shown as 0 when its divisor is 0. A total of 1200
    // from 8 values over 12 periods gives 150 here and 100 in MoyEchelle.
    Moyenne->setText(FormateFigure(calcul_.nb_valeurs ? calcul_.total / calcul_.nb_valeurs : 0, trois));
    MoyEchelle->setText(FormateFigure(calcul_.NbLignes() ? calcul_.total / calcul_.NbLignes() : 0, trois));
    LabMoyEchelle->setText(LibelleMoyenneEchelle(periode_));
    // Must follow DessineCourbe, whose title it copies to the pie.
    DessineRepartition();

    EcritTableau(CheminTableau(), TableauHtml(calcul_, periode_, trois));
    tableau->Affiche(CheminTableau());
    AjusteSeparation();
    QApplication::restoreOverrideCursor();
    CalculEnCours = false;
    return true;
}

// Turns calcul_ into one list of values per series, each with one value for every period line, as
// SetDonnees receives them.
void ControlGraphique::DessineCourbe() {
    QStringList series, lignes;
    QList<QList<double>> valeurs;
    for (const int c : calcul_.Series) {
        series << calcul_.EtiquetteSerie(c);
        QList<double> v;
        for (int r = 0; r < calcul_.NbLignes(); ++r) v << calcul_.ValeurLigne(r, c);
        valeurs << v;
    }
    for (int r = 0; r < calcul_.NbLignes(); ++r) lignes << calcul_.EtiquetteLigne(r, periode_);
    Courbe->SetDonnees(series, lignes, valeurs);
    // A count takes whole ticks.
    Courbe->SetValeursEntieres(attr_montant_.isEmpty());
    // s is the position in the chart and c the category's number, which differ when Series skips
    // some: with Series holding 0 and 2, chart series 1 takes colour 2.
    for (int s = 0; s < calcul_.Series.size(); ++s) Courbe->SetCouleurSerie(s, Couleur(couleurs_.value(calcul_.Series.at(s))));
    // Stacked, the categories add up to the period's total; by category they are drawn apart.
    Courbe->SetEmpile(attr_categ_.isEmpty() || OptionCumulCateg->isChecked());
    Courbe->SetLegende(!attr_categ_.isEmpty() && calcul_.Series.size() < 21);
    QString titre = titre_;
    if (!attr_zoom_.isEmpty() && Zoom->currentText() != ZoomTous)
        titre += QStringLiteral(" - ") + lib_zoom_ + ' ' + Zoom->currentText();
    Courbe->SetTitre(titre);
}

// Offers the pie only when there is a category attribute and the by-category option is chosen, and
// fills it even while it is hidden, so that choosing it only has to show it.
void ControlGraphique::DessineRepartition() {
    const bool avec_categ = !attr_categ_.isEmpty();
    FrameCategorie->setVisible(avec_categ);
    const bool camembert = avec_categ && OptionParCategorie->isChecked();
    OptionCamembert->setVisible(camembert);
    // A pie chosen on an earlier chart is not offered here: back to the bars, so that
    // the earlier chart's pie does not stay in place of this one.
    if (!camembert && OptionCamembert->isChecked()) {
        OptionHisto->setChecked(true);
        // setChecked alone runs no click handler, so the type and the visible widget are set here
        // by hand.
        Courbe->SetType(Graphes::Type::Barres);
        Courbe->show();
        Repartition->hide();
    }
    if (!avec_categ) return;
    // The first entry shows the grand total in the legend only.
    QStringList parts = {QStringLiteral("TOTAL: ") + Nombres::Format(calcul_.total)};
    QList<QList<double>> valeurs = {{0}};
    QList<QColor> couleurs = {Qt::black};
    for (int c = 0; c < calcul_.categories.size(); ++c) {
        // Empty shares are left out of the three lists together, which keeps them aligned. With
        // totals 0, 0 and 30, the third category becomes series 1, after the total's entry, but
        // still takes its own colour 2.
        if (calcul_.TotalCateg.at(c) == 0) continue;
        const QString nom = calcul_.categories.at(c).isEmpty() ? QStringLiteral("INCONNU") : calcul_.categories.at(c);
        parts << nom + QStringLiteral(": ") + Nombres::Format(calcul_.TotalCateg.at(c));
        valeurs << QList<double>{calcul_.TotalCateg.at(c)};
        couleurs << Couleur(couleurs_.value(c));
    }
    Repartition->SetType(Graphes::Type::Camembert);
    Repartition->SetDonnees(parts, {QString()}, valeurs);
    for (int s = 0; s < couleurs.size(); ++s) Repartition->SetCouleurSerie(s, couleurs.at(s));
    Repartition->SetLegende(calcul_.Series.size() < 21);
    Repartition->SetTitre(Courbe->Titre());
}

// The dialog's result is not used: the period fields are compared before and after, and an
// unchanged period costs no computation. Both tuples hold the same fields as PeriodeCourante; a
// field added there must be added to both, or its change would go unnoticed.
void ControlGraphique::Choisir() {
    EtatApplication& e = G_frmMain();
    const auto note = std::make_tuple(e.G_MoisDebCourant, e.G_AnneeDebCourante, e.G_AmplitudeCourante,
                                      e.G_EchelleCourante, e.G_NoSemaine, e.G_AnSemaine, e.G_NbSemaines,
                                      e.G_Mode_MOIS_ou_SEMAINE);
    frmChoixPeriode choix(this);
    choix.Initialisation(false);
    choix.exec();
    const auto apres = std::make_tuple(e.G_MoisDebCourant, e.G_AnneeDebCourante, e.G_AmplitudeCourante,
                                       e.G_EchelleCourante, e.G_NoSemaine, e.G_AnSemaine, e.G_NbSemaines,
                                       e.G_Mode_MOIS_ou_SEMAINE);
    if (apres != note) Recalcule();
}

// Shows the clicked point's value, followed by its series name in brackets when it has one.
void ControlGraphique::PointChoisi(int serie, int ligne) {
    const double v = Courbe->Valeur(serie, ligne);
    QString texte = FormatePoint(v, TroisDecimales());
    const QString etiquette = Courbe->EtiquetteSerie(serie);
    if (!etiquette.isEmpty()) texte += QStringLiteral(" (") + etiquette + ')';
    Valeur->setText(texte);
}

void ControlGraphique::AfficheLignesPoint(int serie, int ligne) {
    // A negative index means that no point is designated.
    if (serie < 0 || ligne < 0) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The rows are looked up in lignes_, the list calcul_ was computed from; the two must stay in
    // step.
    const QString texte = calcul_.LignesDuPoint(serie, ligne, lignes_);
    frmInfoCourbe info(this);
    info.Initialisation(table_, texte);
    // Restored before the modal window opens, which would otherwise keep the wait cursor while the
    // user reads it.
    QApplication::restoreOverrideCursor();
    info.exec();
}

// Prints the page already displayed, without recomputing it.
void ControlGraphique::ImprimerTableau() {
    tableau->Imprime();
}
