/*
 * Lays out two loan panels side by side and keeps their results up to date as the user types. Each
 * panel has its amount, rate and duration inputs connected to one slot, which passes their current
 * texts to the calculation of the same name and hands the returned Panneau to Applique for
 * display. The result boxes are connected to nothing, so writing them starts no further
 * calculation. Form_Load has to run after construction, since it makes the first calculation.
 */
#include "tools/pretoval/frmMain.h"

#include "platform/fenetres/DemarrageOutil.h"
#include "platform/fenetres/Fond.h"
#include "tools/calculs_communs/CalculsCommuns.h"
#include "tools/pretoval/CalculsEmprunt.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace Pretoval {

namespace {

const QString Euro = QStringLiteral("€");
const QString Franc = QStringLiteral("F");
const QStringList Durees{"5", "10", "15", "20", "25", "30"};

// A locked box refuses typing but still accepts setText, which is how Applique fills the results.
QLineEdit* Boite(const QString& texte, bool verrouillee, QWidget* parent) {
    auto* b = new QLineEdit(texte, parent);
    b->setAlignment(Qt::AlignRight);
    b->setReadOnly(verrouillee);
    b->setFixedWidth(110);
    return b;
}

QComboBox* Duree(QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setEditable(true);
    // A duration typed by hand is used as it stands and is not added to the list of choices.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(Durees);
    c->setEditText(QStringLiteral("20"));
    c->lineEdit()->setAlignment(Qt::AlignRight);
    c->setFixedWidth(110);
    return c;
}

QLabel* Francs(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFixedWidth(110);
    return l;
}

// A panel: a bold banner, then its rows on white.
QFrame* Cadre(const QString& titre, QGridLayout*& grille, QWidget* parent) {
    // The caller's grille pointer is set to a new grid that belongs to the frame's layout, so the
    // caller adds rows to it but does not delete it.
    auto* cadre = new QFrame(parent);
    cadre->setFrameStyle(QFrame::Box | QFrame::Plain);
    Plateforme::FondUni(cadre, Qt::white);
    auto* v = new QVBoxLayout(cadre);
    v->setContentsMargins(0, 0, 0, 8);
    auto* banniere = new QLabel(titre, cadre);
    QFont gras = banniere->font();
    gras.setBold(true);
    banniere->setFont(gras);
    banniere->setAlignment(Qt::AlignCenter);
    banniere->setMinimumHeight(28);
    QPalette pb = banniere->palette();
    pb.setColor(QPalette::Window, CalculsCommuns::CouleurFond.darker(130));
    pb.setColor(QPalette::WindowText, Qt::white);
    banniere->setPalette(pb);
    // A label does not paint its Window colour by default; without this the banner would show the
    // white of the frame and its white title could not be read.
    banniere->setAutoFillBackground(true);
    v->addWidget(banniere);
    grille = new QGridLayout;
    grille->setContentsMargins(10, 6, 10, 0);
    v->addLayout(grille);
    return cadre;
}

// The labels are created without a parent: the grid already sits in the frame's layout, so
// addWidget makes them children of the frame, which then deletes them.
void Ligne(QGridLayout* g, int ligne, const QString& legende, QWidget* boite, const QString& unite) {
    g->addWidget(new QLabel(legende), ligne, 0);
    g->addWidget(boite, ligne, 1);
    g->addWidget(new QLabel(unite), ligne, 2);
}

void LigneFrancs(QGridLayout* g, int ligne, QLabel* francs) {
    g->addWidget(francs, ligne, 1);
    g->addWidget(new QLabel(Franc), ligne, 2);
}

void Separateur(QGridLayout* g, int ligne) {
    auto* trait = new QFrame;
    trait->setFrameShape(QFrame::HLine);
    // Spans the three columns used by the rows: caption, box and unit.
    g->addWidget(trait, ligne, 0, 1, 3);
}

void Applique(const Panneau& p, QLabel* francsEntree, QLineEdit* resultat, QLabel* francsResultat) {
    // The two results are written in every case, so an input that cannot be used clears them
    // instead of leaving figures from an earlier one.
    if (p.francsEntree) francsEntree->setText(*p.francsEntree);
    resultat->setText(p.resultat);
    francsResultat->setText(p.francsResultat);
}

} // namespace

frmMain::frmMain(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    // The member pointers have no initial value in the class; each is set below, before the
    // connections that lead to code reading them.
    setWindowTitle(QStringLiteral("Calculatrice emprunt"));
    Plateforme::FondUni(this, CalculsCommuns::CouleurFond);

    QGridLayout* g1 = nullptr;
    QGridLayout* g2 = nullptr;
    QFrame* gauche = Cadre(QStringLiteral("Capital"), g1, this);
    QFrame* droite = Cadre(QStringLiteral("Mensualité"), g2, this);

    Mensualite1 = Boite(QStringLiteral("500"), false, gauche);
    MensFr1 = Francs(gauche);
    Taux1 = Boite(QStringLiteral("5"), false, gauche);
    NbAnnee1 = Duree(gauche);
    CapitalEmprunt1 = Boite(QStringLiteral("0"), true, gauche);
    CapitalFr1 = Francs(gauche);
    Ligne(g1, 0, QStringLiteral("Mensualité"), Mensualite1, Euro);
    LigneFrancs(g1, 1, MensFr1);
    Ligne(g1, 2, QStringLiteral("Taux"), Taux1, QStringLiteral("%"));
    Ligne(g1, 3, QStringLiteral("Durée"), NbAnnee1, QStringLiteral("ans"));
    Separateur(g1, 4);
    Ligne(g1, 5, QStringLiteral("Capital emprunté"), CapitalEmprunt1, Euro);
    LigneFrancs(g1, 6, CapitalFr1);

    CapitalEmprunt2 = Boite(QStringLiteral("100000"), false, droite);
    CapitalFr2 = Francs(droite);
    Taux2 = Boite(QStringLiteral("5"), false, droite);
    NbAnnee2 = Duree(droite);
    Mensualite2 = Boite(QStringLiteral("0"), true, droite);
    MensFr2 = Francs(droite);
    Ligne(g2, 0, QStringLiteral("Capital emprunté"), CapitalEmprunt2, Euro);
    LigneFrancs(g2, 1, CapitalFr2);
    Ligne(g2, 2, QStringLiteral("Taux"), Taux2, QStringLiteral("%"));
    Ligne(g2, 3, QStringLiteral("Durée"), NbAnnee2, QStringLiteral("ans"));
    Separateur(g2, 4);
    Ligne(g2, 5, QStringLiteral("Mensualité"), Mensualite2, Euro);
    LigneFrancs(g2, 6, MensFr2);

    auto* tout = new QHBoxLayout(this);
    tout->setSizeConstraint(QLayout::SetFixedSize);
    tout->setContentsMargins(12, 12, 12, 12);
    tout->setSpacing(12);
    tout->addWidget(gauche);
    tout->addWidget(droite);

    // The casts give the list a single element type, which the loop needs because line edits and
    // combo boxes are mixed.
    for (QWidget* b : {static_cast<QWidget*>(Mensualite1), static_cast<QWidget*>(Taux1),
                       static_cast<QWidget*>(NbAnnee1), static_cast<QWidget*>(CapitalEmprunt2),
                       static_cast<QWidget*>(Taux2), static_cast<QWidget*>(NbAnnee2)})
        CalculsCommuns::InstalleVirgule(b);
    for (QLineEdit* b : {Mensualite1, Taux1, CapitalEmprunt2, Taux2}) CalculsCommuns::InstalleSelectionAuFocus(b);

    // Connected once the boxes hold their starting texts, so construction triggers no calculation.
    // Only inputs are connected, each to the slot of its own panel.
    connect(Mensualite1, &QLineEdit::textChanged, this, &frmMain::CalculeCapital);
    connect(Taux1, &QLineEdit::textChanged, this, &frmMain::CalculeCapital);
    connect(NbAnnee1, &QComboBox::editTextChanged, this, &frmMain::CalculeCapital);
    // editTextChanged follows typing, and activated follows a choice in the list, even when the
    // same entry is chosen again. The slot takes no argument, so the index is dropped.
    connect(NbAnnee1, &QComboBox::activated, this, &frmMain::CalculeCapital);
    connect(CapitalEmprunt2, &QLineEdit::textChanged, this, &frmMain::CalculeMensualite);
    connect(Taux2, &QLineEdit::textChanged, this, &frmMain::CalculeMensualite);
    connect(NbAnnee2, &QComboBox::editTextChanged, this, &frmMain::CalculeMensualite);
    connect(NbAnnee2, &QComboBox::activated, this, &frmMain::CalculeMensualite);
}

void frmMain::Form_Load() {
    // Must come before the next call, which reads the width and height settled here.
    adjustSize();
    Divers::MetFenetreAuPremierPlan(this, width(), height() + 30);
    // The starting texts were set before any connection existed, so without these two calls the
    // results would stay at "0" and the franc labels empty until the first edit.
    CalculeCapital();
    CalculeMensualite();
}

void frmMain::CalculeCapital() {
    // The namespace is spelled out because the member function of the same name hides the free
    // one. currentText gives the edited text of the combo box, typed or chosen.
    Applique(Pretoval::CalculeCapital(Mensualite1->text(), Taux1->text(), NbAnnee1->currentText()), MensFr1,
             CapitalEmprunt1, CapitalFr1);
}

void frmMain::CalculeMensualite() {
    Applique(Pretoval::CalculeMensualite(CapitalEmprunt2->text(), Taux2->text(), NbAnnee2->currentText()), CapitalFr2,
             Mensualite2, MensFr2);
}

void PrepareApplication() { Plateforme::PrepareOutil(QStringLiteral("Pretoval")); }

} // namespace Pretoval
