/*
 * Reads a descriptor's tables into yearly totals and shows them as a bar chart above an HTML page.
 * Initialisation loads the totals, fills the year and filter lists from them, then draws both
 * displays. Later changes in the lists go through Recalcule, which redraws from the totals in
 * memory without reading the files again. Both displays take their settings from Choix, so they
 * agree on years, scale and filters. EnChargement silences the lists while the code itself fills
 * them.
 */
#include "charts/frmStatistiques.h"

#include "charts/calcul/PeriodesGraphique.h"

#include "charts/PageStatique.h"
#include "charts/calcul/CalculGraphique.h"
#include "charts/calcul/TableauGraphique.h"
#include "core/Dates.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/fenetres/CopieFenetre.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassStatistique.h"
#include "core/modele/ClassTable.h"
#include "core/services/MultiUser.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "platform/graphiques/GrapheQt.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

// The widgets are created without a parent; the layouts and the splitter adopt them, so the window
// deletes them with itself. A control added here must also go into a layout, or nothing owns it.
frmStatistiques::frmStatistiques(QWidget* parent)
    : QDialog(parent),
      HardCopy(new QPushButton(QStringLiteral("Copier"))),
      Valeur(new QLabel),
      AnneeDebut(new QComboBox),
      AnneeFin(new QComboBox),
      Echelle(new QComboBox),
      LibZoom(new QLabel(QStringLiteral("Lib zoom"))),
      ValZoom(new QComboBox),
      LibZoom2(new QLabel(QStringLiteral("Lib zoom"))),
      ValZoom2(new QComboBox),
      Courbe(new Graphes::GrapheQt),
      tableau(new PageStatique),
      Imprimer(new QPushButton(QStringLiteral("Imprimer le tableau"))),
      SansPeriode(new QLabel) {
    setWindowTitle(QStringLiteral("Statistiques"));
    setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint);
    resize(Twips::TailleVersPixels(15690, 10845));
    HardCopy->setToolTip(QString::fromUtf8(
        "Copier cette fenêtre dans le presse-papier de Windows (pour \"coller\" dans un autre logiciel)"));
    Valeur->setFrameShape(QFrame::Box);
    Valeur->setAlignment(Qt::AlignCenter);
    Valeur->setMinimumWidth(Twips::VersPixels(2895));
    Valeur->setStyleSheet(QStringLiteral("background: #FFFF80"));
    Valeur->setToolTip(QStringLiteral("En cliquant sur le graphique, vous obtenez ici la valeur exacte"));
    // The scale's text is what Choix passes on to MoisParBucket and EtiquetteBucket, so changing a
    // wording here affects the calculation as well as the display.
    Echelle->addItems({QStringLiteral("Mois"), QStringLiteral("Trimestre"), QStringLiteral("Semestre"),
                       QString::fromUtf8("Année")});
    ValZoom->addItem(FiltreTous);
    ValZoom2->addItem(FiltreTous);
    auto* haut = new QHBoxLayout;
    haut->addWidget(HardCopy);
    haut->addWidget(Valeur);
    haut->addWidget(new QLabel(QStringLiteral("De")));
    haut->addWidget(AnneeDebut);
    haut->addWidget(new QLabel(QString::fromUtf8("à")));
    haut->addWidget(AnneeFin);
    haut->addWidget(new QLabel(QStringLiteral("Echelle")));
    haut->addWidget(Echelle);
    haut->addWidget(LibZoom);
    haut->addWidget(ValZoom);
    haut->addWidget(LibZoom2);
    haut->addWidget(ValZoom2);
    haut->addStretch();
    auto* bas = new QWidget;
    auto* colonne = new QVBoxLayout(bas);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->addWidget(tableau, 1);
    auto* pied = new QHBoxLayout;
    pied->addWidget(Imprimer);
    SansPeriode->setToolTip(AideSansPeriode);
    SansPeriode->setStyleSheet(QStringLiteral("color: #C00000"));
    SansPeriode->hide();
    pied->addWidget(SansPeriode);
    pied->addStretch();
    colonne->addLayout(pied);
    Separation = new QSplitter(Qt::Vertical);
    Separation->addWidget(Courbe);
    Separation->addWidget(bas);
    // These 3 to 2 shares govern how later changes of height are split; the opening position comes
    // from showEvent.
    Separation->setStretchFactor(0, 3);
    Separation->setStretchFactor(1, 2);
    auto* tout = new QVBoxLayout(this);
    tout->addLayout(haut);
    tout->addWidget(Separation, 1);
    // Never below 5000 twips a side, nor below what its controls need.
    setMinimumSize(tout->minimumSize().expandedTo(Twips::TailleVersPixels(5000, 5000)));
    Courbe->SetEmpile(false);
    // The number of decimals is looked up at each call, so a change of application settings needs
    // no new formatter; with no application loaded the test is simply false.
    Courbe->SetFormatValeurs([](double v) {
        const auto& appli = G_frmMain().G_Application;
        return FormateFigure(v, appli && appli->SteNbDecMonnaie == 3);
    });

    // A start year after the end year is pulled back to the end year. That change fires this same
    // handler again, now with equal years, and the nested call does the recalculation. With an end
    // of 2020, choosing 2022 as start gives 2020 to 2020, calculated once.
    connect(AnneeDebut, &QComboBox::currentTextChanged, this, [this] {
        if (EnChargement) return;
        if (AnneeFin->currentText().toInt() < AnneeDebut->currentText().toInt())
            AnneeDebut->setCurrentText(AnneeFin->currentText());
        else
            Recalcule();
    });
    // The mirror case: the year just changed gives way, so an end before the start is raised to
    // the start.
    connect(AnneeFin, &QComboBox::currentTextChanged, this, [this] {
        if (EnChargement) return;
        if (AnneeFin->currentText().toInt() < AnneeDebut->currentText().toInt())
            AnneeFin->setCurrentText(AnneeDebut->currentText());
        else
            Recalcule();
    });
    for (QComboBox* c : {Echelle, ValZoom, ValZoom2})
        connect(c, &QComboBox::currentTextChanged, this, [this] {
            if (!EnChargement) Recalcule();
        });
    connect(HardCopy, &QPushButton::clicked, this, [this] { Divers::CopieFenetre(this); });
    connect(Imprimer, &QPushButton::clicked, tableau, &PageStatique::Imprime);
    // The signal gives the series and the point within it; the exact value goes into the yellow
    // box, followed by the series label in brackets when there is one.
    connect(Courbe, &Graphes::GrapheQt::PointChoisi, this, [this](int s, int p) {
        const auto& appli = G_frmMain().G_Application;
        QString texte = FormatePoint(Courbe->Valeur(s, p), appli && appli->SteNbDecMonnaie == 3);
        if (!Courbe->EtiquetteSerie(s).isEmpty()) texte += QStringLiteral(" (") + Courbe->EtiquetteSerie(s) + ')';
        Valeur->setText(texte);
    });
    connect(Courbe, &Graphes::GrapheQt::ClicDroit, this, [this](const QPoint& p) {
        QMenu menu(this);
        QAction* copier = menu.addAction(QStringLiteral("Copier"));
        // The chart reports the position in its own coordinates while the menu wants screen ones.
        // Closing the menu without a choice returns null, which differs from the action, so
        // nothing is copied.
        if (menu.exec(Courbe->mapToGlobal(p)) == copier) Courbe->CopieBitmap();
    });
}

frmStatistiques::~frmStatistiques() = default;

void frmStatistiques::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Its controls' needs are known once they are laid out with their texts and faces.
    setMinimumSize(layout()->minimumSize().expandedTo(Twips::TailleVersPixels(5000, 5000)));
    // The minimum size above is refreshed at each showing, but the splitter is placed only at the
    // first, so a position chosen by the user survives hiding and showing again.
    if (m_separation_placee) return;
    m_separation_placee = true;
    // The splitter opens 6500 twips down the window, not lower than 3000 nor closer than
    // 1000 to its bottom: the chart above, the page below.
    layout()->activate();
    const int haut = Separation->geometry().top();
    // In a window 10845 twips high the bar stands at 6500; in one of 7000 the upper bound is 6000
    // and wins. The inner max keeps the upper bound from falling under 3000, since std::clamp
    // needs ordered bounds.
    const int barre = std::clamp(Twips::VersPixels(6500), Twips::VersPixels(3000),
                                 std::max(Twips::VersPixels(3000), height() - Twips::VersPixels(1000)));
    const int total = Separation->height() - Separation->handleWidth();
    // The bar is measured from the window's top but splitter sizes count from the splitter's own
    // top, hence the subtraction; the handle's width is left out because it belongs to neither
    // pane.
    const int courbe = std::clamp(barre - haut, 0, total);
    Separation->setSizes({courbe, total - courbe});
}

// One page per user, under the application's folder; each new report is written to the same path.
QString frmStatistiques::CheminPage() {
    return G_frmMain().G_AppPath + '\\' + MultiUser::G_Utilisateur + QStringLiteral("\\statistiques.htm");
}

void frmStatistiques::Initialisation(int indice) {
    // Held until the end of the loading: each clear, addItems and setCurrentText below emits a
    // change signal that would otherwise recalculate on half-filled lists.
    EnChargement = true;
    const auto& appli = G_frmMain().G_Application;
    if (!appli || indice < 1 || indice > appli->ListeStatistiques.Count()) return;
    StatCourante = appli->ListeStatistiques.at(indice - 1);
    // Must come before the lists are filled, as both the years and the filter values are taken
    // from the totals.
    ChargeDonnees();
    // Years up to the later of this year and the data's last, so that no year falls off.
    const int annee = QDate::currentDate().year();
    AnneeDebut->clear();
    AnneeFin->clear();
    const QStringList annees = AnneesStatistiques(annee, cumuls_);
    AnneeDebut->addItems(annees);
    AnneeFin->addItems(annees);
    AnneeFin->setCurrentText(QString::number(annee));
    // Both ends count: with NbAnnees at 3 and 2024 as the current year, the start is 2022. A start
    // before PremiereAnneeStat is raised to it.
    const int debut = annee - StatCourante->NbAnnees + 1;
    AnneeDebut->setCurrentText(QString::number(std::max(debut, PremiereAnneeStat)));
    Echelle->setCurrentIndex(0);
    InitListesZoom();
    // NbAnnees below 1: the first year after the last, which the displays report.
    if (debut > annee) {
        // With no entry selected the text is empty, which Choix turns into a start year beyond any
        // end.
        AnneeDebut->setCurrentIndex(-1);
        AnneeDebut->setCurrentText(QString());
    }
    TraceGraphique();
    GenereTableauHtml();
    EnChargement = false;
}

void frmStatistiques::ChargeDonnees() {
    // Starts from empty totals, so loading another descriptor does not add to the previous one's
    // figures.
    cumuls_ = CumulsStatistiques();
    const EtatApplication& e = G_frmMain();
    // Generic so that one body serves both lists; the flag tells ChargeUneTable whether the rows
    // belong to the main figures or to the comparison.
    const auto charge = [&](const auto& liste, bool compare) {
        for (const auto& t : liste) {
            const auto* table = e.G_ListeTables.Find(t->NomTable);
            if (!table) {
                Plateforme::MsgBox(QStringLiteral("ERREUR: Statistiques: la table ") + t->NomTable +
                                       QStringLiteral(" n'existe pas !!"),
                                   Plateforme::Boutons::OK);
                // A table missing from the application is reported and skipped, and the remaining
                // ones still count. A data file that cannot be read is skipped without a message.
                continue;
            }
            if (const auto contenu = Disque::LitTexte(e.G_AppPath + '\\' + (*table)->NomFichier))
                ChargeUneTable(cumuls_, *StatCourante, *t, *contenu, compare);
        }
    };
    charge(StatCourante->ListeTables, false);
    charge(StatCourante->ListeTablesCompare, true);
    SansPeriode->setText(TexteSansPeriode(cumuls_.NbSansPeriode));
    SansPeriode->setVisible(cumuls_.NbSansPeriode > 0);
}

// Fills each filter list and shows it only when the descriptor names an attribute for it. A hidden
// list still holds FiltreTous as its selected entry, so Choix can read it like a visible one.
void frmStatistiques::InitListesZoom() {
    const auto remplit = [&](const QString& nom, QLabel* lib, QComboBox* liste, bool second) {
        liste->clear();
        liste->addItem(FiltreTous);
        const bool avec = !nom.isEmpty();
        if (avec) {
            // The label is looked up in the first main table alone; if the table or the attribute
            // is not found there, the label keeps its previous text.
            if (StatCourante->ListeTables.Count() > 0)
                if (const auto* t = G_frmMain().G_ListeTables.Find(StatCourante->ListeTables.at(0)->NomTable))
                    if (const auto* a = (*t)->ListeAttribut.Find(nom)) lib->setText((*a)->Libelle);
            liste->addItems(cumuls_.ValeursFiltre(second));
        }
        liste->setCurrentIndex(0);
        liste->setVisible(avec);
        lib->setVisible(avec);
    };
    remplit(StatCourante->NomAttrZoom, LibZoom, ValZoom, false);
    remplit(StatCourante->NomAttrZoom2, LibZoom2, ValZoom2, true);
}

ChoixStatistiques frmStatistiques::Choix() const {
    ChoixStatistiques c;
    // 1 << 20 is 1048576, above any real year. The count of years then drops below 1, which keeps
    // the chart hidden and makes GenereTableauHtml show its message.
    c.debut = AnneeDebut->currentText().isEmpty() ? 1 << 20 : AnneeDebut->currentText().toInt();
    c.fin = AnneeFin->currentText().toInt();
    c.echelle = Echelle->currentText();
    c.filtre = ValZoom->currentText();
    c.filtre2 = ValZoom2->currentText();
    c.lib_zoom = LibZoom->text();
    c.lib_zoom2 = LibZoom2->text();
    return c;
}

void frmStatistiques::Recalcule() {
    // Override cursors are stacked by Qt, so each set needs its own restore; an exit added between
    // the two would leave the hourglass on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TraceGraphique();
    GenereTableauHtml();
    QApplication::restoreOverrideCursor();
}

void frmStatistiques::TraceGraphique() {
    // Hidden first and shown again only at the end, so an early return leaves no outdated chart on
    // screen.
    Courbe->hide();
    if (!StatCourante) return;
    const ChoixStatistiques c = Choix();
    // Both years are included: 2022 to 2024 gives 3, and equal years give 1.
    const int n = c.fin - c.debut + 1;
    if (n < 1) return;
    const bool compare = StatCourante->ListeTablesCompare.Count() > 0;
    const int k = MoisParBucket(c.echelle);
    QStringList series, categories;
    QList<QList<double>> valeurs;
    QList<QColor> couleurs;
    const int pas = PasCouleurStat(n);
    int g = pas;
    for (int i = 1; i <= n; ++i) {
        const int annee = c.debut + i - 1;
        // Each year yields its main series, then its comparison series when the descriptor has
        // comparison tables. Labels, values and colours are appended together, so one index stands
        // for the same series in all three lists.
        for (const bool cmp : {false, true}) {
            if (cmp && !compare) continue;
            QList<double> v;
            // A bucket is asked for by its closing month and its length. With k at 3, b = 2 asks
            // for 3 months ending at month 6; the yearly total below asks for 12 ending at 12.
            for (int b = 1; b <= 12 / k; ++b) v << cumuls_.Somme(annee, b * k, k, cmp, c.filtre, c.filtre2);
            const double total = cumuls_.Somme(annee, 12, 12, cmp, c.filtre, c.filtre2);
            series << (cmp ? StatCourante->LibCompare : QString::number(annee)) + QStringLiteral(" : ") +
                          Nombres::Format(total, QStringLiteral("0.00"));
            valeurs << v;
            // Both series of a year share the same green level, which rises by one step per year;
            // the comparison differs by more red and less blue. The clamp keeps the level within
            // what QColor accepts.
            couleurs << (cmp ? QColor(100, std::clamp(g, 0, 255), 205) : QColor(0, std::clamp(g, 0, 255), 255));
        }
        g += pas;
    }
    for (int b = 1; b <= 12 / k; ++b) categories << EtiquetteBucket(c.echelle, b);
    Courbe->SetDonnees(series, categories, valeurs);
    for (int s = 0; s < couleurs.size(); ++s) Courbe->SetCouleurSerie(s, couleurs.at(s));
    Courbe->SetTitre(TitreStatistiques(*StatCourante, c));
    Courbe->show();
}

void frmStatistiques::GenereTableauHtml() {
    tableau->hide();
    if (!StatCourante) return;
    const ChoixStatistiques c = Choix();
    // The same condition as in TraceGraphique, but reported here only, so a bad range gives one
    // message for the two displays.
    if (c.fin - c.debut + 1 < 1) {
        Plateforme::MsgBox(QString::fromUtf8("Erreur dans le choix des années"), Plateforme::Boutons::OK);
        return;
    }
    const QString date = Dates::NormaliseDate(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    // The file must be complete before Affiche is given its path.
    EcritTableau(CheminPage(), PageStatistiques(cumuls_, *StatCourante, c, date));
    tableau->Affiche(CheminPage());
    tableau->show();
}

void frmStatistiques::Ouvre(int indice) {
    frmStatistiques f(G_frmMain().Fenetre);
    // The data is loaded before the window appears, so messages about missing tables come first;
    // exec then blocks until the window is closed.
    f.Initialisation(indice);
    f.exec();
}
