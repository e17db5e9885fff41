/*
 * Shows the accounting settings and period, then launches the three exports from what the window
 * displays. The widgets are the working copy: Affiche puts a ParamsCompta into them, Reglages
 * reads them back, and ChargeParamsCompta passes that copy through the settings file. Ouvre
 * constructs the window, calls Initialisation to supply the tables and the period, then runs it
 * modally. The export buttons all go through Lance, which checks, asks for a file, refreshes
 * export_ and runs the export it was given. The period also lives in the shared application state,
 * so it outlasts the window.
 */
#include "business/frmCompta.h"

#include "business/compta/ParamsCompta.h"
#include "business/frmComptaParams.h"
#include "controls/ControlDate.h"
#include "core/Dates.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/services/DiversFichiers.h"
#include "core/DiversChemins.h"
#include "core/services/Look.h"
#include "engine/dialogues/ChoixBD.h"
#include "platform/Couleurs.h"
#include "platform/Messages.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The width is a minimum: 7 gives "07", while a number of three digits or more is left whole.
QString DeuxChiffres(int v) { return QStringLiteral("%1").arg(v, 2, 10, QChar('0')); }

QStringList Noms(const ListePartagee<QString>& l) {
    QStringList noms;
    for (const QString& n : l) noms << n;
    return noms;
}

// Puts the caption in the given column and an empty framed label in the next one, so a setting
// takes two columns. The returned label is the one Affiche fills and Reglages reads; the layout
// gives both labels their parent once it is attached to a widget.
QLabel* Reglage(QGridLayout* g, int ligne, const QString& libelle, int colonne = 0) {
    auto* valeur = new QLabel;
    valeur->setFrameShape(QFrame::Panel);
    valeur->setMinimumWidth(Twips::VersPixels(1100));
    g->addWidget(new QLabel(libelle), ligne, colonne);
    g->addWidget(valeur, ligne, colonne + 1);
    return valeur;
}

} // namespace

frmCompta::frmCompta(QWidget* parent)
    : QDialog(parent),
      DateDebPeriode(new ControlDate(this)),
      DateFinPeriode(new ControlDate(this)),
      FormatExport(new QLabel(QStringLiteral("EBP"))),
      ModifParamsExport(new QPushButton(QString::fromUtf8("Modifier les paramétres"))),
      ExportVentes(new QCheckBox(QStringLiteral("Ventes"))),
      ExportAchats(new QCheckBox(QStringLiteral("Achats"))),
      ExportBanque(new QCheckBox(QStringLiteral("Banque"))),
      Export1FichierParJournal(new QCheckBox(QStringLiteral("1 fichier par journal"))),
      ExportOpComptables(new QCheckBox(QStringLiteral("Exporter les op.comptables"))),
      ExportEcritures(new QPushButton(QStringLiteral("Exporter"))),
      OptionTousLesTiers(new QRadioButton(QStringLiteral("Exporter tous les comptes"))),
      OptionTiersPeriode(new QRadioButton(QString::fromUtf8("Exporter seulement les comptes créés dans la période"))),
      ExportTiers(new QPushButton(QStringLiteral("Exporter"))),
      OptionTousLesGene(new QRadioButton(QStringLiteral("Exporter tous les comptes"))),
      OptionGenePeriode(new QRadioButton(QString::fromUtf8("Exporter seulement les comptes créés dans la période"))),
      ExportCptesGene(new QPushButton(QStringLiteral("Exporter"))) {
    setWindowTitle(QString::fromUtf8("Export en comptabilité"));
    setMinimumSize(Twips::VersPixels(4000), Twips::VersPixels(3000));
    DateDebPeriode->PutBackColor(0xD67563);
    DateFinPeriode->PutBackColor(0xD67563);

    auto* haut = new QHBoxLayout;
    auto* lab_periode = new QLabel(QStringLiteral("PERIODE A EXPORTER:"));
    auto* lab_du = new QLabel(QStringLiteral("du"));
    auto* lab_au = new QLabel(QStringLiteral("au"));
    auto* lab_format = new QLabel(QStringLiteral("FORMAT:"));
    haut->addWidget(lab_periode);
    haut->addWidget(lab_du);
    haut->addWidget(DateDebPeriode);
    haut->addWidget(lab_au);
    haut->addWidget(DateFinPeriode);
    haut->addStretch();
    haut->addWidget(lab_format);
    haut->addWidget(FormatExport);
    // Wide enough for every format's name: the settings dialog changes it in place.
    int largeur_format = 0;
    for (const QString& format : ParamsComptaFichier::Formats)
        largeur_format = qMax(largeur_format, FormatExport->fontMetrics().horizontalAdvance(format));
    FormatExport->setMinimumWidth(largeur_format + 2);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Codes journaux:")), 0, 0, 1, 2);
    CodeVentes = Reglage(g, 1, QStringLiteral("Ventes"));
    CodeAchats = Reglage(g, 2, QStringLiteral("Achats"));
    CodeBanque = Reglage(g, 3, QStringLiteral("Banque"));
    g->addWidget(new QLabel(QString::fromUtf8("Comptes TVA collectée:")), 0, 2, 1, 2);
    CpteTVA196C = Reglage(g, 1, QStringLiteral("TVA 19,6  20"), 2);
    CpteTVA70C = Reglage(g, 2, QStringLiteral("TVA 7 10"), 2);
    CpteTVA55C = Reglage(g, 3, QStringLiteral("TVA 5,5"), 2);
    g->addWidget(new QLabel(QString::fromUtf8("Compte TVA déductible:")), 4, 2, 1, 2);
    CpteTVAD = Reglage(g, 5, QString::fromUtf8("TVA déduct."), 2);
    Cpte512 = Reglage(g, 5, QStringLiteral("Compte banque: 512"));
    g->addWidget(new QLabel(QString::fromUtf8("Ventes: Compte produit par défaut")), 6, 0, 1, 2);
    g->addWidget(new QLabel(QString::fromUtf8("(Quand le compte n'est pas renseigné)")), 7, 0, 1, 2);
    CpteProduit0 = Reglage(g, 8, QStringLiteral("Quand le prix fournisseur est nul"));
    CpteProduit1 = Reglage(g, 9, QString::fromUtf8("Quand le prix fournisseur différent de 0"));
    g->addWidget(new QLabel(QString::fromUtf8("Achats: Compte imputation par défaut")), 6, 2, 1, 2);
    g->addWidget(new QLabel(QString::fromUtf8("(Quand le compte n'est pas renseigné)")), 7, 2, 1, 2);
    CpteImput = Reglage(g, 8, QString(), 2);
    g->addWidget(new QLabel(QStringLiteral("Divers:")), 10, 0, 1, 2);
    LgCptesPrinc = Reglage(g, 11, QStringLiteral("Longueur des comptes principaux"));
    LgCptesTiers = Reglage(g, 12, QStringLiteral("Longueur MAX des comptes tiers"));
    g->addWidget(ModifParamsExport, 12, 3);

    auto* ecritures = new QGroupBox(QStringLiteral("Exportation des écritures comptables"));
    auto* ge = new QGridLayout(ecritures);
    ge->addWidget(new QLabel(QString::fromUtf8("Journaux à exporter")), 0, 0);
    ge->addWidget(ExportVentes, 1, 0);
    ge->addWidget(ExportAchats, 2, 0);
    ge->addWidget(ExportBanque, 3, 0);
    ge->addWidget(new QLabel(QStringLiteral("Options")), 0, 1);
    ge->addWidget(Export1FichierParJournal, 1, 1);
    ge->addWidget(ExportOpComptables, 2, 1);
    ge->addWidget(ExportEcritures, 3, 2);

    const auto groupe = [](const QString& titre, QRadioButton* tous, QRadioButton* periode, QPushButton* bouton) {
        auto* b = new QGroupBox(titre);
        auto* l = new QVBoxLayout(b);
        auto* cadre = new QWidget;  // keeps the two options apart from the other group's
        auto* lc = new QVBoxLayout(cadre);
        lc->addWidget(tous);
        lc->addWidget(periode);
        // Radio buttons sharing a parent exclude one another, so starting with one checked means
        // one is always chosen. Reglages can therefore read the first button alone and take "not
        // checked" as the period option.
        tous->setChecked(true);
        l->addWidget(cadre);
        l->addWidget(bouton, 0, Qt::AlignRight);
        return b;
    };
    auto* bas = new QHBoxLayout;
    bas->addWidget(groupe(QStringLiteral("Exportation des comptes tiers"), OptionTousLesTiers, OptionTiersPeriode,
                          ExportTiers));
    bas->addWidget(groupe(QString::fromUtf8("Exportation des cptes généraux"), OptionTousLesGene, OptionGenePeriode,
                          ExportCptesGene));

    // The window may be shrunk to 4000 x 3000 twips, which its settings do not fit in: they
    // scroll then, each whole and apart, and the window opens at the size they need.
    auto* contenu = new QWidget;
    auto* v = new QVBoxLayout(contenu);
    v->addLayout(haut);
    v->addLayout(g);
    v->addWidget(ecritures);
    v->addLayout(bas);
    auto* defile = new QScrollArea(this);
    defile->setFrameShape(QFrame::NoFrame);
    // Lets the content grow with the window; scroll bars appear once the window is smaller than
    // the content needs.
    defile->setWidgetResizable(true);
    defile->setWidget(contenu);
    defile->viewport()->setAutoFillBackground(false);
    // Has to follow setWidget, which turns this property on for the widget it receives. With the
    // fill off here and on the viewport, the window's own background colour shows through.
    contenu->setAutoFillBackground(false);
    auto* tout = new QVBoxLayout(this);
    tout->setContentsMargins(0, 0, 0, 0);
    tout->addWidget(defile);

    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Couleurs::VersQColor(Look::CouleurFondFenetre()));
    setPalette(p);
    const QString look = Look::LookEnCours();
    if (look == "2016" || look == "2014" || look == "2013")
        for (QLabel* l : {lab_periode, lab_du, lab_au, lab_format, FormatExport}) l->setStyleSheet("color: black");

    // The edited dates are copied into the application state at once. Initialisation computes a
    // date only when the shared one is empty, so a period chosen here is found again at the next
    // opening.
    connect(DateDebPeriode, &ControlDate::Change, this,
            [this] { G_frmMain().G_DateDebPeriode_Compta = DateDebPeriode->GetDate(); });
    connect(DateFinPeriode, &ControlDate::Change, this,
            [this] { G_frmMain().G_DateFinPeriode_Compta = DateFinPeriode->GetDate(); });
    connect(ModifParamsExport, &QPushButton::clicked, this, &frmCompta::ModifParamsExport_Click);
    connect(ExportEcritures, &QPushButton::clicked, this, &frmCompta::ExportEcritures_Click);
    connect(ExportTiers, &QPushButton::clicked, this, &frmCompta::ExportTiers_Click);
    connect(ExportCptesGene, &QPushButton::clicked, this, &frmCompta::ExportCptesGene_Click);

    // The defaults go in first because ChargeParamsCompta starts from what the widgets show.
    // Otherwise, with no settings file, the boxes for sales, purchases and bank would stay clear
    // although their default is true.
    Affiche(ParamsCompta());
    ChargeParamsCompta();
    // Measured after the settings are loaded, so the size hint takes the displayed values into
    // account.
    resize(contenu->sizeHint().expandedTo(minimumSize()));
}

void frmCompta::Initialisation(const QString& titre, const QStringList& tables_recettes,
                               const QStringList& tables_depenses, const QStringList& tables_opcompta,
                               const QStringList& tables_clts, const QStringList& tables_fourns,
                               const QStringList& tables_imput) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    titre_ = titre;
    // The order must match the members of TablesCompta, as the lists are assigned by position and
    // share one type: a swap would compile without complaint.
    tables_ = {tables_recettes, tables_depenses, tables_opcompta, tables_clts, tables_fourns, tables_imput};
    EtatApplication& e = G_frmMain();
    // A period already held in the application state is kept. Otherwise it starts on the first day
    // of the current start month, for example "01/04/" and the year for April.
    if (e.G_DateDebPeriode_Compta.isEmpty())
        e.G_DateDebPeriode_Compta = "01/" + DeuxChiffres(e.G_MoisDebCourant) + '/' + DeuxChiffres(e.G_AnneeDebCourante);
    DateDebPeriode->InitDate(e.G_DateDebPeriode_Compta);
    // Copies, so that moving to the last month leaves the application's start month and year
    // alone.
    short mois = e.G_MoisDebCourant, annee = e.G_AnneeDebCourante;
    // The amplitude counts the start month itself, hence the minus one: 12 months from January add
    // 11 and end in December.
    Dates::AjouteMois(mois, annee, short(e.G_AmplitudeCourante - 1));
    if (e.G_DateFinPeriode_Compta.isEmpty())
        e.G_DateFinPeriode_Compta = DeuxChiffres(Dates::NbJoursDuMois(mois, annee).value_or(31)) + '/' +
                                    DeuxChiffres(mois) + '/' + DeuxChiffres(annee % 100);
    DateFinPeriode->InitDate(e.G_DateFinPeriode_Compta);
    if (tables_opcompta.isEmpty()) {
        ExportOpComptables->setVisible(false);
        ExportOpComptables->setChecked(false);
    } else {
        ExportOpComptables->setVisible(true);
        // Affiche ran in the constructor, before the tables were known; the value it remembered
        // from the settings is put back here, now that the box has a use.
        ExportOpComptables->setChecked(opcompta_coche_);
    }
    // From here on Affiche may rely on tables_ to decide whether the accounting operations box can
    // be ticked. Before this point an empty list just means that the tables have not been given
    // yet.
    initialise_ = true;
    QApplication::restoreOverrideCursor();
}

void frmCompta::Ouvre() {
    EtatApplication& e = G_frmMain();
    // This copy of the shared pointer keeps the application object alive until the method returns,
    // modal loop included.
    const std::shared_ptr<ClassApplication> a = e.G_Application;
    // With no application open there are no tables to export, so no window appears.
    if (!a) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    frmCompta f(e.Fenetre);
    f.Initialisation(a->TitreCompta, Noms(a->ListeTablesRecettes), Noms(a->ListeTablesDepenses),
                     Noms(a->ListeTablesOpCompta), Noms(a->ListeTablesClients), Noms(a->ListeTablesFourns),
                     Noms(a->ListeTablesImput));
    // Override cursors are stacked: Initialisation pushes and pops its own, and this removes the
    // one set above. It must come before exec, or the wait cursor would stay over the window while
    // the user works in it.
    QApplication::restoreOverrideCursor();
    f.exec();
}

// The counterpart of Reglages: a setting added to one has to be added to the other, or it would be
// lost when ChargeParamsCompta reads the widgets and shows them again.
void frmCompta::Affiche(const ParamsCompta& p) {
    FormatExport->setText(p.FormatExport);
    const std::pair<QLabel*, const QString*> labels[] = {
        {CodeVentes, &p.CodeVentes},     {CodeAchats, &p.CodeAchats},     {CodeBanque, &p.CodeBanque},
        {CpteTVA196C, &p.CpteTVA196C},   {CpteTVA70C, &p.CpteTVA70C},     {CpteTVA55C, &p.CpteTVA55C},
        {CpteTVAD, &p.CpteTVAD},         {Cpte512, &p.Cpte512},           {CpteProduit0, &p.CpteProduit0},
        {CpteProduit1, &p.CpteProduit1}, {CpteImput, &p.CpteImput},       {LgCptesPrinc, &p.LgCptesPrinc},
        {LgCptesTiers, &p.LgCptesTiers},
    };
    for (const auto& [label, valeur] : labels) label->setText(*valeur);
    ExportVentes->setChecked(p.ExportVentes);
    ExportAchats->setChecked(p.ExportAchats);
    ExportBanque->setChecked(p.ExportBanque);
    Export1FichierParJournal->setChecked(p.Export1FichierParJournal);
    // An application without accounting operations keeps the box hidden and clear.
    opcompta_coche_ = p.ExportOpComptables;
    ExportOpComptables->setChecked(p.ExportOpComptables && (!initialise_ || !tables_.opcompta.isEmpty()));
}

// Reads the widgets and not the file, so a box ticked by hand counts for the next export without
// being saved. The settings are text and are copied as displayed; numbers are converted where they
// are used.
ReglagesCompta frmCompta::Reglages() const {
    ReglagesCompta r;
    ParamsCompta& p = r.params;
    p.FormatExport = FormatExport->text();
    p.CodeVentes = CodeVentes->text(), p.CodeAchats = CodeAchats->text(), p.CodeBanque = CodeBanque->text();
    p.CpteTVA196C = CpteTVA196C->text(), p.CpteTVA70C = CpteTVA70C->text(), p.CpteTVA55C = CpteTVA55C->text();
    p.CpteTVAD = CpteTVAD->text(), p.Cpte512 = Cpte512->text();
    p.CpteProduit0 = CpteProduit0->text(), p.CpteProduit1 = CpteProduit1->text(), p.CpteImput = CpteImput->text();
    p.LgCptesPrinc = LgCptesPrinc->text(), p.LgCptesTiers = LgCptesTiers->text();
    p.ExportVentes = ExportVentes->isChecked(), p.ExportAchats = ExportAchats->isChecked();
    p.ExportBanque = ExportBanque->isChecked(), p.Export1FichierParJournal = Export1FichierParJournal->isChecked();
    p.ExportOpComptables = ExportOpComptables->isChecked();
    r.debut = DateDebPeriode->GetDate();
    r.fin = DateFinPeriode->GetDate();
    r.tous_tiers = OptionTousLesTiers->isChecked();
    r.tous_gene = OptionTousLesGene->isChecked();
    return r;
}

void frmCompta::ChargeParamsCompta() {
    // Starting from the displayed values lets a key absent from the file keep what the window
    // shows. A key that is present wins: an EXPORT_DEFAUT line replaces boxes the user has just
    // ticked.
    ParamsCompta p = Reglages().params;
    ParamsComptaFichier::Lit(ParamsComptaFichier::Chemin(G_frmMain().G_AppPath), p);
    Affiche(p);
}

void frmCompta::ModifParamsExport_Click() {
    {
        frmComptaParams d(this);
        d.exec();
    }
    ChargeParamsCompta();
}

QString frmCompta::Refus(bool longueur_ebp, bool periode) const {
    // A local ExportCompta serves for the checks, so export_ keeps the settings of the last run
    // until a new one really starts.
    ExportCompta e;
    e.r = Reglages();
    // The first refusal found is the one shown: lengths come before the EBP limit, and the period
    // is tested last.
    const QString longueurs = e.VerifieLongueurs();
    if (!longueurs.isEmpty()) return longueurs;
    // The limit applies to EBP alone: there "10" passes and "12" is refused, while another format
    // goes on with 12.
    if (longueur_ebp && e.r.params.FormatExport == QLatin1String("EBP") && e.r.params.LgCptesTiers.toInt() > 10)
        return QString::fromUtf8("La longueur MAX des comptes tiers est limitée à 10 pour EBP !!");
    if (periode && !e.PeriodeValide())
        return QString::fromUtf8("La période à exporter est vide ou inversée !");
    return QString();
}

QString frmCompta::ChoisitFichier(const QString& propose) const {
    const QString chemin = ChoixBD::ChoisirUnFichier("SAVE_AS", "txt", QString(), propose);
    // The empty path of a cancelled dialog is returned before AvecTxt is applied, because Lance
    // recognises a cancel by that emptiness.
    return chemin.isEmpty() ? QString() : ExportCompta::AvecTxt(chemin);
}

void frmCompta::Montre(const IssueCompta& issue) {
    // Pops the wait cursor that Lance set, so Montre must be called once for one
    // setOverrideCursor. It comes before the message box, which would otherwise appear under the
    // wait cursor.
    QApplication::restoreOverrideCursor();
    Plateforme::MsgBox(issue.message, Plateforme::Boutons::OK, issue.titre);
}

static bool Ecrase(const QString& titre) {
    // Anything but an explicit yes counts as a refusal, and the existing file is then left alone.
    return Plateforme::MsgBox(QString::fromUtf8("Ce fichier existe déjà ... Vouvez-vous l'écraser ?"),
                              Plateforme::Boutons::OuiNon, titre, Plateforme::Reponse::Non) == Plateforme::Reponse::Oui;
}

void frmCompta::ExportEcritures_Click() {
    // Read once and captured by value, so the base path and the tested path are worked out from
    // the same choice.
    const bool un_par_journal = Export1FichierParJournal->isChecked();
    Lance(true, true, "ecritures.txt", QStringLiteral("Attention"),
          [un_par_journal](const QString& choisi) {
              const QString base = ExportCompta::CheminBase(choisi, un_par_journal);
              // With one file per journal the chosen name becomes a base from which the journal
              // names are derived, so the path tested for presence differs from the one handed to
              // the export. With a single file both are the base.
              return std::pair{base, un_par_journal ? ExportCompta::CheminsJournaux(base).at(0) : base};
          },
          [this](const QString& base) { return export_.ExporteEcritures(tables_, base); });
}

void frmCompta::ExportTiers_Click() {
    // The period is checked only when the user limits the export to accounts created in it, so an
    // empty or reversed period does not block a full export. The empty braces mean that the chosen
    // file is both tested and written.
    Lance(true, !OptionTousLesTiers->isChecked(), "tiers.txt", QStringLiteral("Confirmation"), {},
          [this](const QString& chemin) { return export_.ExporteTiers(tables_, chemin); });
}

void frmCompta::ExportCptesGene_Click() {
    // The first argument is false because the EBP limit concerns the length of third-party
    // accounts, which this export is not held to; the general length check in Refus still applies.
    Lance(false, !OptionTousLesGene->isChecked(), "cptes_gene.txt", QStringLiteral("Confirmation"), {},
          [this](const QString& chemin) { return export_.ExporteCptesGene(tables_, chemin); });
}

void frmCompta::Lance(bool longueur_ebp, bool periode, const QString& propose, const QString& titre_ecrase,
                      const std::function<std::pair<QString, QString>(const QString&)>& chemins,
                      const std::function<IssueCompta(const QString&)>& exporte) {
    const QString refus = Refus(longueur_ebp, periode);
    if (!refus.isEmpty()) {
        Plateforme::MsgBox(refus);
        return;
    }
    const QString choisi = ChoisitFichier(propose);
    if (choisi.isEmpty()) return;
    // The file written and the one whose presence asks the question.
    const auto [chemin, teste] = chemins ? chemins(choisi) : std::pair{choisi, choisi};
    // The old file is replaced only by a complete new one.
    if (Divers::FichierExiste(teste) && !Ecrase(titre_ecrase)) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Settings and folder must be in place before exporte is called, since the callbacks work on
    // export_ itself. They are refreshed for each run, so an export follows what the window shows
    // now and not what an earlier one used.
    export_.r = Reglages();
    export_.DossierAppli = G_frmMain().G_AppPath;
    // The export runs to its end while the argument is evaluated, still under the wait cursor;
    // Montre then restores the cursor and reports the outcome, success or failure.
    Montre(exporte(chemin));
}
