/*
 * Lets the user edit a chart description through drop-down lists and hands the result back as
 * text. The control fills its lists from the described table's attributes, selects what the
 * incoming description names, and rebuilds the text from the selections on request. The dialog
 * finds the table, hosts the control and writes the text to the caller's ClassUneAdresse.
 * G_DocumentModifie, raised by the control, tells the dialog whether closing needs a question.
 * Initialisation must run before the dialog is shown, since the constructors only create empty
 * lists.
 */
#include "charts/frmDescGraphique.h"

#include "charts/calcul/ValeurDescGraphique.h"
#include "core/ClassUneAdresse.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/services/Look.h"
#include "platform/Couleurs.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "platform/fenetres/Fond.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

QComboBox* Liste(QWidget* parent, int x, int y) {
    auto* c = new QComboBox(parent);
    c->setEditable(false);
    c->setGeometry(Twips::RectVersPixels(x, y, 2535, 315));
    return c;
}

QLabel* Libelle(QWidget* parent, const QString& texte, int x, int y, int l, int h) {
    auto* lab = new QLabel(texte, parent);
    lab->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lab->setWordWrap(true);
    lab->setGeometry(Twips::RectVersPixels(x, y, l, h));
    return lab;
}

// Selects the entry of that name; none when it is not in the list.
void Choisit(QComboBox* c, const QString& nom) { c->setCurrentIndex(c->findText(nom, Qt::MatchExactly)); }

// No selection and the blank entry both give an empty string, so callers need not tell them apart.
QString Choix(const QComboBox* c) { return c->currentIndex() < 0 ? QString() : c->currentText(); }

} // namespace

ControlDescGraphique::ControlDescGraphique(QWidget* parent) : QWidget(parent) {
    resize(Twips::TailleVersPixels(5430, 4815));
    QFont gras = font();
    gras.setBold(true);
    gras.setPointSize(12);
    auto* titre = new QLabel(QString::fromUtf8("Graphique associé à la table"), this);
    titre->setFont(gras);
    titre->setAlignment(Qt::AlignCenter);
    titre->setGeometry(Twips::RectVersPixels(600, 0, 4095, 375));
    LibTable = new QLabel(QString::fromUtf8("Libellé Table"), this);
    LibTable->setFont(gras);
    LibTable->setAlignment(Qt::AlignCenter);
    LibTable->setStyleSheet(QStringLiteral("color: #C00000"));
    LibTable->setGeometry(Twips::RectVersPixels(0, 360, 5415, 375));
    Libelle(this, QStringLiteral("Attribut temporel (DATE)"), 120, 840, 2175, 255);
    ChoixAttrDate = Liste(this, 2400, 840);
    Libelle(this, QString::fromUtf8("Attribut Quantité ou Montant FACULTATIF"), 240, 1200, 2055, 495);
    ChoixAttrMontant = Liste(this, 2400, 1320);
    Libelle(this, QString::fromUtf8("Attribut Catégorie FACULTATIF"), 720, 1800, 1575, 375);
    ChoixAttrCategorie = Liste(this, 2400, 1800);
    auto* cadre = new QWidget(this);
    cadre->setGeometry(Twips::RectVersPixels(120, 2400, 5175, 2295));
    CheckTableAssocie = new QCheckBox(QString::fromUtf8("Les couleurs des catégories sont dans une table associée"), cadre);
    CheckTableAssocie->setStyleSheet(QStringLiteral("color: #C00000"));
    CheckTableAssocie->setGeometry(Twips::RectVersPixels(240, 0, 4575, 255));
    LabTableAssocie = Libelle(cadre, QString::fromUtf8("Table associée"), 1080, 480, 1095, 255);
    ChoixTableAssocie = Liste(cadre, 2280, 480);
    LabAttrNomAssocie = Libelle(cadre, QString::fromUtf8("Attribut Nom Catégorie"), 360, 960, 1815, 255);
    ChoixAttrCategAssocie = Liste(cadre, 2280, 960);
    LabCouleurAssocie = Libelle(cadre, QString::fromUtf8("Attribut couleur de la catégorie"), 120, 1440, 2055, 375);
    ChoixAttrCouleurAssocie = Liste(cadre, 2280, 1440);
    // These six widgets appear only while the box is ticked; CheckTableAssocie_Click goes through
    // the same list and has to be kept in step with it.
    for (QWidget* w : std::initializer_list<QWidget*>{LabTableAssocie, ChoixTableAssocie, LabAttrNomAssocie,
                                                      ChoixAttrCategAssocie, LabCouleurAssocie, ChoixAttrCouleurAssocie})
        w->hide();

    // clicked, unlike toggled, is not emitted by setChecked(), which is why Initialisation calls
    // the slot itself after setting the box.
    connect(CheckTableAssocie, &QCheckBox::clicked, this, &ControlDescGraphique::CheckTableAssocie_Click);
    // The two attribute lists depend on the chosen table, so a new choice refills them and drops
    // their selections.
    connect(ChoixTableAssocie, &QComboBox::activated, this, [this] {
        if (!init_en_cours) ChargeAttributsTableAssociee();
    });
    for (QComboBox* c : {ChoixAttrDate, ChoixAttrMontant, ChoixAttrCategorie, ChoixAttrCategAssocie,
                         ChoixAttrCouleurAssocie})
        connect(c, &QComboBox::activated, this, [this] {
            if (!init_en_cours) G_DocumentModifie = true;
        });
}

// Fills the lists and then selects from the description, in an order that matters: the associated
// table must be selected before its attributes are loaded, and those attributes selected after,
// because loading clears them. Names absent from the lists end up unselected.
void ControlDescGraphique::Initialisation(const ClassTable& table, const QString& desc_graphique) {
    init_en_cours = true;
    for (QComboBox* c : {ChoixAttrDate, ChoixAttrMontant, ChoixAttrCategorie, ChoixTableAssocie, ChoixAttrCategAssocie,
                         ChoixAttrCouleurAssocie})
        c->clear();
    LibTable->setText(table.Libelle);
    // One attribute may enter several lists: a NUMERIQUE one is offered both as amount and as
    // category.
    for (const auto& a : table.ListeAttribut) {
        if (EstAttrDateGraphique(a->TypeAttr)) ChoixAttrDate->addItem(a->Nom);
        if (EstAttrMontantGraphique(a->TypeAttr)) ChoixAttrMontant->addItem(a->Nom);
        if (EstAttrCategGraphique(a->TypeAttr)) ChoixAttrCategorie->addItem(a->Nom);
    }
    // Only tables flagged IsPere are offered, and the described table is left out of its own list.
    for (const auto& t : G_frmMain().G_ListeTables)
        if (t->IsPere && t->NomTable != table.NomTable) ChoixTableAssocie->addItem(t->NomTable);
    // The blank entry lets the user withdraw a choice, and gives an empty item of the description
    // something to match.
    for (QComboBox* c : {ChoixAttrDate, ChoixAttrMontant, ChoixAttrCategorie, ChoixTableAssocie}) c->addItem(QString());
    const ValeurDescGraphique v = ValeurDescGraphique::Lit(desc_graphique);
    Choisit(ChoixAttrDate, v.date);
    Choisit(ChoixAttrMontant, v.montant);
    Choisit(ChoixAttrCategorie, v.categ);
    Choisit(ChoixTableAssocie, v.table);
    ChargeAttributsTableAssociee();
    Choisit(ChoixAttrCategAssocie, v.attr_nom);
    Choisit(ChoixAttrCouleurAssocie, v.attr_couleur);
    // Ticked only when the three names were found in the lists, not merely given: a description
    // naming a table that is no longer offered opens with the box clear.
    CheckTableAssocie->setChecked(!Choix(ChoixTableAssocie).isEmpty() && !Choix(ChoixAttrCategAssocie).isEmpty() &&
                                  !Choix(ChoixAttrCouleurAssocie).isEmpty());
    // Called with init_en_cours still set, so it only shows or hides the widgets and returns
    // before the reload that would wipe the two selections just made.
    CheckTableAssocie_Click();
    init_en_cours = false;
    // Comes last, so that filling the control does not count as a change by the user.
    G_DocumentModifie = false;
}

// Reads the table from the current selection of ChoixTableAssocie, so that must be set first. With
// no table, or one that Find does not know, both lists hold just the blank entry.
void ControlDescGraphique::ChargeAttributsTableAssociee() {
    ChoixAttrCategAssocie->clear();
    ChoixAttrCouleurAssocie->clear();
    const QString nom = Choix(ChoixTableAssocie);
    if (!nom.isEmpty())
        if (const auto* t = G_frmMain().G_ListeTables.Find(nom))
            for (const auto& a : (*t)->ListeAttribut) {
                if (EstAttrCouleurAssocie(a->TypeAttr)) ChoixAttrCouleurAssocie->addItem(a->Nom);
                if (EstAttrNomAssocie(a->TypeAttr)) ChoixAttrCategAssocie->addItem(a->Nom);
            }
    ChoixAttrCategAssocie->addItem(QString());
    ChoixAttrCouleurAssocie->addItem(QString());
    // A QComboBox selects the first item added to an empty list by itself; -1 undoes this so that
    // nothing appears chosen until the user or Initialisation picks an entry.
    ChoixAttrCategAssocie->setCurrentIndex(-1);
    ChoixAttrCouleurAssocie->setCurrentIndex(-1);
}

// Ticking reloads the attributes of the table still selected; unticking empties the two attribute
// lists but keeps the table, so ticking again offers its fields at once.
void ControlDescGraphique::CheckTableAssocie_Click() {
    const bool coche = CheckTableAssocie->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{LabTableAssocie, ChoixTableAssocie, LabAttrNomAssocie,
                                                      ChoixAttrCategAssocie, LabCouleurAssocie, ChoixAttrCouleurAssocie})
        w->setVisible(coche);
    if (init_en_cours) return;
    if (coche) {
        ChargeAttributsTableAssociee();
    } else {
        ChoixAttrCategAssocie->clear();
        ChoixAttrCouleurAssocie->clear();
    }
    G_DocumentModifie = true;
}

void ControlDescGraphique::EncresSur(const QColor& fond) {
    // The table's caption and the box's text in the design's dark red.
    Plateforme::EncreVoulue(LibTable, QColor(0xC0, 0, 0), fond);
    Plateforme::EncreVoulue(CheckTableAssocie, QColor(0xC0, 0, 0), fond);
}

QString ControlDescGraphique::GetDescGraphique() const {
    // The initialisers follow the declaration order of ValeurDescGraphique. The six members are
    // all strings, so reordering them there would swap items here without a compile error.
    ValeurDescGraphique v{Choix(ChoixAttrDate),     Choix(ChoixAttrMontant),      Choix(ChoixAttrCategorie),
                          Choix(ChoixTableAssocie), Choix(ChoixAttrCategAssocie), Choix(ChoixAttrCouleurAssocie)};
    // The box decides whether the second group is written. Ticked with table T, name field N and
    // no colour, it gives "GRAPHIQUE:D;M;C:T;N;", which reopens with the box clear because the
    // colour is empty.
    return v.Ecrit(CheckTableAssocie->isChecked());
}

frmDescGraphique::frmDescGraphique(QWidget* parent)
    : QDialog(parent),
      m_ControlDescGraphique(new ControlDescGraphique(this)),
      Valider(new QPushButton(QStringLiteral("OK"), this)),
      Annuler(new QPushButton(QStringLiteral("Annuler"), this)) {
    setWindowTitle(QStringLiteral("Graphique"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::TailleVersPixels(5715, 5925));
    Valider->setGeometry(Twips::RectVersPixels(840, 5280, 1455, 375));
    Valider->setDefault(true);
    Annuler->setGeometry(Twips::RectVersPixels(3480, 5280, 1335, 375));
    connect(Valider, &QPushButton::clicked, this, &frmDescGraphique::Valider_Click);
    // Goes through close() and hence closeEvent, so cancelling with pending changes asks about
    // them first.
    connect(Annuler, &QPushButton::clicked, this, &frmDescGraphique::close);
}

void frmDescGraphique::Initialisation(const QString& nom_table, const QString& desc_graphique,
                                      ClassUneAdresse& identifiant_sortie) {
    const QColor fond = Couleurs::VersQColor(Look::CouleurFondFenetre());
    QPalette p = palette();
    p.setColor(QPalette::Window, fond);
    setPalette(p);
    setAutoFillBackground(true);
    m_ControlDescGraphique->EncresSur(fond);
    auto& tables = G_frmMain().G_ListeTables;
    std::shared_ptr<ClassTable> table;
    // A trailing '*' makes the name a prefix: "ABC*" takes the first table whose name starts with
    // "ABC" and, if there is none, the last table of the list. Without the star the name must be
    // found as given.
    if (nom_table.endsWith('*')) {
        const QString debut = nom_table.chopped(1);
        for (const auto& t : tables)
            if (t->NomTable.startsWith(debut)) {
                table = t;
                break;
            }
        if (!table && tables.Count() > 0) table = tables.at(tables.Count() - 1);
    } else if (const auto* t = tables.Find(nom_table)) {
        table = *t;
    }
    // The address is kept, not copied, so the caller's object must outlive the dialog's use of it.
    // It receives the incoming description at once, and leaving without saving therefore returns
    // the text unchanged.
    sortie_ = &identifiant_sortie;
    identifiant_sortie.str_valeur = desc_graphique;
    if (table) {
        m_ControlDescGraphique->Initialisation(*table, desc_graphique);
    } else {
        // A described table missing from the parameter file: nothing to choose from.
        Plateforme::MsgBox(QStringLiteral("ERREUR: Graphique: la table ") + nom_table +
                               QStringLiteral(" n'existe pas !!"),
                           Plateforme::Boutons::OK);
        Valider->setEnabled(false);
    }
}

// Also called by closeEvent when the user answers yes. Clearing the flag marks the choices as
// stored, so a close event arriving afterwards asks nothing.
void frmDescGraphique::Valider_Click() {
    if (sortie_) sortie_->str_valeur = m_ControlDescGraphique->GetDescGraphique();
    m_ControlDescGraphique->G_DocumentModifie = false;
    accept();
}

// Escape reaches a QDialog as reject(); sending it to close() makes it ask the same question as
// the window's close button.
void frmDescGraphique::reject() { close(); }

void frmDescGraphique::closeEvent(QCloseEvent* e) {
    if (m_ControlDescGraphique->G_DocumentModifie) {
        switch (Plateforme::MsgBox(QStringLiteral("Sauvegarder les modifications ?"), Plateforme::Boutons::OuiNonAnnuler,
                                   QStringLiteral("Confirmation"))) {
        case Plateforme::Reponse::Oui:
            Valider_Click();
            break;
        case Plateforme::Reponse::Non:
            m_ControlDescGraphique->G_DocumentModifie = false;
            break;
        // Cancel, or an answer other than yes or no, keeps the window open with the changes
        // intact.
        default:
            e->ignore();
            return;
        }
    }
    e->accept();
    // The base version is named because this class's reject() would call close() again. It also
    // runs after a yes, so the dialog's result code does not tell whether the text was saved;
    // sortie_ carries the outcome.
    QDialog::reject();
}

// exec() returns once the dialog is closed, so sortie holds its final text when this function
// returns.
void frmDescGraphique::Ouvre(const QString& nom_table, const QString& desc_graphique, ClassUneAdresse& sortie) {
    frmDescGraphique f(G_frmMain().Fenetre);
    f.Initialisation(nom_table, desc_graphique, sortie);
    f.exec();
}
