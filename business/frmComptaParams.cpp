/*
 * Builds the settings form in code, fills it from the file and turns it back into a ParamsCompta
 * when it is saved. Charge carries the file to the controls, Valeurs carries the controls to a
 * value, and SauveParamsCompta checks that value and writes it. Two flags tie the methods
 * together: EnChargement mutes the change handlers during the filling, and ParamsModifies makes
 * reject ask before closing. The boxes must exist before Boites or Charge runs.
 */
#include "business/frmComptaParams.h"

#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/services/Look.h"
#include "platform/Couleurs.h"
#include "platform/Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// A box gaining the focus selects its whole text.
class SelectionAuFocus : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        // The selection is put off to the next turn of the event loop: the filter runs before the
        // box handles the focus, and the mouse press that gave the focus would set the cursor and
        // drop a selection made here. With b as the timer's context, nothing runs if the box is
        // gone by then.
        if (e->type() == QEvent::FocusIn)
            if (auto* b = qobject_cast<QLineEdit*>(o)) QTimer::singleShot(0, b, [b] { b->selectAll(); });
        // False lets the box go on and handle the event itself; true would swallow the focus.
        return false;
    }
};

} // namespace

frmComptaParams::frmComptaParams(QWidget* parent)
    : QDialog(parent),
      FormatExport(new QComboBox),
      LgCptesTiers(new QComboBox),
      Export1FichierParJournal(new QCheckBox(QStringLiteral("1 fichier par journal"))),
      ExportOpComptables(new QCheckBox(QStringLiteral("Exporter les op.comptables"))),
      ExportVentes(new QCheckBox(QStringLiteral("Ventes"))),
      ExportAchats(new QCheckBox(QStringLiteral("Achats"))),
      ExportBanque(new QCheckBox(QStringLiteral("Banque"))),
      Valider(new QPushButton(QStringLiteral("OK"))),
      Annuler(new QPushButton(QStringLiteral("Annuler"))) {
    setWindowTitle(QString::fromUtf8("Paramètres d'export en comptabilité"));
    // The loop goes through pointers to the members because it sets the members themselves. They
    // hold no usable address before it, so nothing above may touch a box. A new box also needs a
    // place in Boites, Charge and Valeurs.
    for (QLineEdit** b : {&CodeVentes, &CodeAchats, &CodeBanque, &CpteTVA196C, &CpteTVA55C, &CpteTVA70C, &CpteTVAD,
                          &Cpte512, &CpteProduit0, &CpteProduit1, &CpteImput, &LgCptesPrinc})
        *b = new QLineEdit;
    FormatExport->addItems(ParamsComptaFichier::Formats);
    LgCptesTiers->addItems({"9", "10", "11", "12"});
    // Adding items to an empty list selects the first one; -1 undoes this, so neither list shows a
    // choice that was not made.
    FormatExport->setCurrentIndex(-1);
    LgCptesTiers->setCurrentIndex(-1);

    auto* g = new QGridLayout(this);
    // l is the current grid row, moved on by the last widget of a row. The loop over the paired
    // codes and accounts fills rows 3 to 5 and leaves l at 6.
    int l = 0;
    g->addWidget(new QLabel(QString::fromUtf8("Paramètres")), l++, 0, 1, 4);
    g->addWidget(new QLabel(QString::fromUtf8("Format d'exportation par défaut")), l, 0, 1, 2);
    g->addWidget(FormatExport, l++, 2);
    g->addWidget(new QLabel(QStringLiteral("Codes journaux:")), l, 0);
    g->addWidget(new QLabel(QString::fromUtf8("Comptes TVA collectée:")), l++, 2);
    const std::pair<const char*, QLineEdit*> gauche[] = {{"Ventes", CodeVentes}, {"Achats", CodeAchats}, {"Banque", CodeBanque}};
    const std::pair<const char*, QLineEdit*> droite[] = {{"TVA 19,6", CpteTVA196C}, {"TVA 5,5", CpteTVA55C}, {"TVA 7", CpteTVA70C}};
    for (int i = 0; i < 3; ++i, ++l) {
        g->addWidget(new QLabel(QString::fromUtf8(gauche[i].first)), l, 0);
        g->addWidget(gauche[i].second, l, 1);
        g->addWidget(new QLabel(QString::fromUtf8(droite[i].first)), l, 2);
        g->addWidget(droite[i].second, l, 3);
    }
    g->addWidget(new QLabel(QString::fromUtf8("Compte TVA déductible:")), l, 2);
    // ++l puts the caption on a new row under its heading, and the box on the next line then
    // shares that row.
    g->addWidget(new QLabel(QString::fromUtf8("TVA déduct.")), ++l, 2);
    g->addWidget(CpteTVAD, l++, 3);
    g->addWidget(new QLabel(QString::fromUtf8("Ventes: Compte produit par défaut")), l, 0, 1, 2);
    g->addWidget(new QLabel(QString::fromUtf8("Achats: Compte imputation par défaut")), l++, 2, 1, 2);
    g->addWidget(new QLabel(QString::fromUtf8("(Quand le compte n'est pas renseigné)")), l, 0, 1, 2);
    g->addWidget(new QLabel(QString::fromUtf8("(Quand le compte n'est pas renseigné)")), l, 2);
    g->addWidget(CpteImput, l++, 3);
    g->addWidget(new QLabel(QStringLiteral("Si le prix fournisseur est nul")), l, 0);
    g->addWidget(CpteProduit0, l++, 1);
    g->addWidget(new QLabel(QString::fromUtf8("Si le prix fournisseur différent de 0")), l, 0);
    g->addWidget(CpteProduit1, l++, 1);
    g->addWidget(new QLabel(QStringLiteral("Divers:")), l++, 0);
    g->addWidget(new QLabel(QStringLiteral("Compte banque: 512")), l, 0);
    g->addWidget(Cpte512, l++, 1);
    g->addWidget(new QLabel(QStringLiteral("Longueur des comptes principaux")), l, 0);
    g->addWidget(LgCptesPrinc, l++, 1);
    g->addWidget(new QLabel(QStringLiteral("Longueur MAX des comptes tiers")), l, 0);
    // l stays put so that the example stands beside the list, in the same row.
    g->addWidget(LgCptesTiers, l, 1);
    g->addWidget(new QLabel(QStringLiteral("Exemple: 411BORNAC (longueur=9)")), l++, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Options")), l, 0);
    g->addWidget(new QLabel(QString::fromUtf8("Exports par défaut")), l++, 2);
    g->addWidget(Export1FichierParJournal, l, 0);
    g->addWidget(ExportVentes, l++, 2);
    g->addWidget(ExportOpComptables, l, 0);
    g->addWidget(ExportAchats, l++, 2);
    g->addWidget(ExportBanque, l++, 2);
    g->addWidget(Valider, l, 2);
    g->addWidget(Annuler, l, 3);
    Valider->setDefault(true);

    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Couleurs::VersQColor(Look::CouleurFondFenetre()));
    setPalette(p);

    // Loading comes before the connections below, so this first filling cannot reach the handlers.
    Charge();

    auto* focus = new SelectionAuFocus(this);
    for (QLineEdit* b : Boites()) {
        b->installEventFilter(focus);
        connect(b, &QLineEdit::textChanged, this, &frmComptaParams::Modifie);
    }
    connect(LgCptesTiers, &QComboBox::currentIndexChanged, this, &frmComptaParams::Modifie);
    // clicked comes from the user and not from setChecked, so a box changed by code does not mark
    // the settings as modified.
    for (QCheckBox* c : {ExportVentes, ExportAchats, ExportBanque, Export1FichierParJournal})
        connect(c, &QCheckBox::clicked, this, &frmComptaParams::Modifie);
    // Both controls go to the same rule, since either a new format or a newly ticked box can bring
    // about a combination that is not permitted.
    connect(FormatExport, &QComboBox::currentIndexChanged, this, &frmComptaParams::RegleCegid);
    connect(ExportOpComptables, &QCheckBox::clicked, this, &frmComptaParams::RegleCegid);
    // A failed save leaves the dialog open with the input as typed.
    connect(Valider, &QPushButton::clicked, this, [this] {
        if (SauveParamsCompta()) accept();
    });
    connect(Annuler, &QPushButton::clicked, this, &frmComptaParams::reject);
}

QList<QLineEdit*> frmComptaParams::Boites() const {
    return {CodeVentes, CodeAchats, CodeBanque, CpteTVA196C, CpteTVA70C, CpteTVA55C,
            CpteTVAD,   Cpte512,    CpteProduit0, CpteProduit1, CpteImput, LgCptesPrinc};
}

// Fills the controls from the file. Setting them raises the same signals as a change by hand can,
// hence the flag around the whole method; the last two lines then declare the form unmodified.
void frmComptaParams::Charge() {
    EnChargement = true;
    ParamsCompta p;
    ParamsComptaFichier::Lit(ParamsComptaFichier::Chemin(G_frmMain().G_AppPath), p);
    // The format the export window would show, so that "OK" alone keeps it.
    FormatExport->setCurrentIndex(int(ParamsComptaFichier::Formats.indexOf(p.FormatExport)));
    const std::pair<QLineEdit*, const QString*> boites[] = {
        {CodeVentes, &p.CodeVentes},     {CodeAchats, &p.CodeAchats},     {CodeBanque, &p.CodeBanque},
        {CpteTVA196C, &p.CpteTVA196C},   {CpteTVA70C, &p.CpteTVA70C},     {CpteTVA55C, &p.CpteTVA55C},
        {CpteTVAD, &p.CpteTVAD},         {Cpte512, &p.Cpte512},           {CpteProduit0, &p.CpteProduit0},
        {CpteProduit1, &p.CpteProduit1}, {CpteImput, &p.CpteImput},       {LgCptesPrinc, &p.LgCptesPrinc},
    };
    for (const auto& [boite, valeur] : boites) boite->setText(*valeur);
    // findText gives -1 for a length that is not in the list, which leaves the list blank; Valeurs
    // then returns a null string for it.
    LgCptesTiers->setCurrentIndex(LgCptesTiers->findText(p.LgCptesTiers));
    ExportVentes->setChecked(p.ExportVentes);
    ExportAchats->setChecked(p.ExportAchats);
    ExportBanque->setChecked(p.ExportBanque);
    Export1FichierParJournal->setChecked(p.Export1FichierParJournal);
    ExportOpComptables->setChecked(p.ExportOpComptables);
    const auto& a = G_frmMain().G_Application;
    // With no application or no table of this kind the box is cleared as well as hidden, so a
    // ticked value from the file does not live on in a control the user cannot see. The next save
    // writes it as false.
    if (!a || a->ListeTablesOpCompta.Count() == 0) {
        ExportOpComptables->setVisible(false);
        ExportOpComptables->setChecked(false);
    }
    EnChargement = false;
    ParamsModifies = false;
}

void frmComptaParams::Modifie() {
    if (!EnChargement) ParamsModifies = true;
}

// Marks the change, then unticks the box if the chosen format does not permit it. Ticking the box
// under such a format is therefore undone at once. setChecked does not emit clicked, so the method
// does not call itself.
void frmComptaParams::RegleCegid() {
    if (EnChargement) return;
    ParamsModifies = true;
    if (!ParamsComptaFichier::OpComptablesPermises(FormatExport->currentText()) && ExportOpComptables->isChecked())
        ExportOpComptables->setChecked(false);
}

// Reads the controls as they stand, without checking them; SauveParamsCompta does the checks. A
// list with no selection gives a null string.
ParamsCompta frmComptaParams::Valeurs() const {
    ParamsCompta p;
    p.FormatExport = FormatExport->currentIndex() < 0 ? QString() : FormatExport->currentText();
    p.CodeVentes = CodeVentes->text(), p.CodeAchats = CodeAchats->text(), p.CodeBanque = CodeBanque->text();
    p.CpteTVA196C = CpteTVA196C->text(), p.CpteTVA55C = CpteTVA55C->text(), p.CpteTVA70C = CpteTVA70C->text();
    p.CpteTVAD = CpteTVAD->text(), p.Cpte512 = Cpte512->text();
    p.CpteProduit0 = CpteProduit0->text(), p.CpteProduit1 = CpteProduit1->text(), p.CpteImput = CpteImput->text();
    p.LgCptesPrinc = LgCptesPrinc->text();
    p.LgCptesTiers = LgCptesTiers->currentIndex() < 0 ? QString() : LgCptesTiers->currentText();
    p.ExportVentes = ExportVentes->isChecked(), p.ExportAchats = ExportAchats->isChecked();
    p.ExportBanque = ExportBanque->isChecked(), p.Export1FichierParJournal = Export1FichierParJournal->isChecked();
    p.ExportOpComptables = ExportOpComptables->isChecked();
    return p;
}

bool frmComptaParams::SauveParamsCompta() {
    const ParamsCompta p = Valeurs();
    // ChampInvalide names the offending field, or gives an empty string when the values can be
    // written. The test comes before the file is touched, so a refusal leaves the old settings in
    // place.
    const QString invalide = ParamsComptaFichier::ChampInvalide(p);
    if (!invalide.isEmpty()) {
        Plateforme::MsgBox(QString::fromUtf8("Le paramètre \"%1\" ne peut pas contenir de tabulation ni de saut de "
                                             "ligne !")
                               .arg(invalide),
                           Plateforme::Boutons::OK, QStringLiteral("Attention"));
        return false;
    }
    const QString chemin = ParamsComptaFichier::Chemin(G_frmMain().G_AppPath);
    if (!ParamsComptaFichier::Ecrit(chemin, p)) {
        Plateforme::MsgBox(QString::fromUtf8("Impossible d'écrire le fichier ") + chemin + " !",
                           Plateforme::Boutons::OK, QStringLiteral("Attention"));
        return false;
    }
    // Cleared after a successful write, so that a later close does not ask again.
    ParamsModifies = false;
    return true;
}

// Reached by Annuler, Escape and the window's close button, since QDialog routes the last two
// here. Annuler at the question, or a failed save, returns without QDialog::reject and so keeps
// the window open; Non drops the changes. After Oui the settings are saved, yet exec still returns
// Rejected.
void frmComptaParams::reject() {
    if (ParamsModifies) {
        const Plateforme::Reponse r = Plateforme::MsgBox(QStringLiteral("Voulez-vous sauvegarder les modifications ?"),
                                                         Plateforme::Boutons::OuiNonAnnuler, QStringLiteral(" "));
        if (r == Plateforme::Reponse::Annuler) return;
        if (r == Plateforme::Reponse::Oui && !SauveParamsCompta()) return;
    }
    QDialog::reject();
}
