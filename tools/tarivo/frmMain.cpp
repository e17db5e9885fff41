/*
 * Shows the price calculator and recomputes its results at each change the user makes. Three
 * editable boxes and two check boxes feed the computation in CalculsPrix, whose results go back
 * into read-only boxes. After construction, Initialisation has to load the bands before Form_Load
 * makes the first computation. EnChargement is raised during both, so that text changes made
 * meanwhile start no computation of their own.
 */
#include "tools/tarivo/frmMain.h"

#include "platform/fenetres/DemarrageOutil.h"
#include "core/Nombres.h"
#include "platform/Messages.h"
#include "tools/calculs_communs/CalculsCommuns.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace Tarivo {

namespace {

const QString Euro = QStringLiteral("€");

// The box belongs to its parent, which deletes it. Locked boxes hold results, the others take
// input.
QLineEdit* Boite(const QString& texte, bool verrouillee, QWidget* parent) {
    auto* b = new QLineEdit(texte, parent);
    b->setAlignment(Qt::AlignRight);
    b->setReadOnly(verrouillee);
    b->setFixedWidth(110);
    return b;
}

} // namespace

frmMain::frmMain(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    // A tool window would not end the program when closed.
    setAttribute(Qt::WA_QuitOnClose, true);
    setWindowTitle(QStringLiteral("Calculatrice Prix"));

    PF = Boite(QStringLiteral("0"), false, this);
    Remise = Boite(QStringLiteral("0"), false, this);
    PA = Boite(QStringLiteral("0"), true, this);
    CoeffA = Boite(QStringLiteral("0"), true, this);
    AX = new QCheckBox(QStringLiteral("AX"), this);
    AX->setChecked(true);
    CoeffB = Boite(QStringLiteral("0"), true, this);
    PB = new QCheckBox(QStringLiteral("+B"), this);
    PU = Boite(QStringLiteral("0"), true, this);
    Qte = Boite(QStringLiteral("1"), false, this);
    MontantHT = Boite(QStringLiteral("0"), true, this);
    MB = Boite(QStringLiteral("0"), true, this);
    MBpourc = Boite(QStringLiteral("0"), true, this);
    MBpourc->setFixedWidth(50);

    auto* g = new QGridLayout(this);
    // The window keeps the size its layout asks for, and the user cannot resize it.
    g->setSizeConstraint(QLayout::SetFixedSize);
    // Column 0 takes the caption, 2 the box and 3 the unit. Column 1 is left free for the bracket.
    auto ligne = [&](int n, const QString& legende, QWidget* boite, const QString& unite) {
        g->addWidget(new QLabel(legende, this), n, 0);
        g->addWidget(boite, n, 2);
        if (!unite.isEmpty()) g->addWidget(new QLabel(unite, this), n, 3);
    };
    ligne(0, QStringLiteral("Prix Fournisseur"), PF, Euro);
    ligne(1, QStringLiteral("Remise"), Remise, QStringLiteral("%"));
    ligne(2, QStringLiteral("Prix d'Achat"), PA, Euro);
    ligne(3, QStringLiteral("A"), CoeffA, QString());
    g->addWidget(AX, 3, 3);
    ligne(4, QStringLiteral("B"), CoeffB, QString());
    g->addWidget(PB, 4, 3);
    // The bracket from the purchase price to its coefficients.
    auto* accolade = new QFrame(this);
    accolade->setFrameShape(QFrame::VLine);
    g->addWidget(accolade, 2, 1, 3, 1);
    ligne(5, QStringLiteral("Prix Unitaire"), PU, Euro);
    ligne(6, QStringLiteral("Quantité"), Qte, QString());
    ligne(7, QStringLiteral("Montant HT"), MontantHT, Euro);
    ligne(8, QStringLiteral("Marge Brute"), MB, Euro);
    auto* taux = new QGridLayout;
    taux->addWidget(MBpourc, 0, 0);
    taux->addWidget(new QLabel(QStringLiteral("%"), this), 0, 1);
    g->addLayout(taux, 8, 4);

    // Only the input boxes are wired, and only after their first texts are set, so building the
    // window computes nothing. The result boxes stay unconnected, which lets CalculePrix write to
    // them without calling itself again.
    for (QLineEdit* b : {PF, Remise, Qte}) {
        CalculsCommuns::InstalleVirgule(b);
        CalculsCommuns::InstalleSelectionAuFocus(b);
        b->installEventFilter(this);
        connect(b, &QLineEdit::textChanged, this, [this, b] { SaisieChangee(b); });
    }
    // clicked comes from the user's action, not from setChecked in code.
    connect(AX, &QCheckBox::clicked, this, &frmMain::CalculePrix);
    connect(PB, &QCheckBox::clicked, this, &frmMain::CalculePrix);
}

void frmMain::Initialisation(const QString& path_fichier_coeff, const QString& params_tarivo) {
    EnChargement = true;
    m_fichierCoeffs = path_fichier_coeff;
    m_colonnes = LitDescripteur(params_tarivo);
    ChargeTableCoeffs();
    EnChargement = false;
}

// The bands are replaced even when the reading fails. The window then stays usable, but with empty
// bands both coefficients, and so the unit price, are 0.
void frmMain::ChargeTableCoeffs() {
    QString message;
    m_bandes = Tarivo::ChargeTableCoeffs(m_fichierCoeffs, m_colonnes, &message);
    if (!message.isEmpty())
        Plateforme::MsgBox(message, Plateforme::Boutons::OK, NomProgramme, Plateforme::Icone::Aucune, this);
}

void frmMain::CalculePrix() {
    const Sorties s = Tarivo::CalculePrix({PF->text(), Remise->text(), Qte->text(), AX->isChecked(), PB->isChecked()},
                                          m_bandes);
    PA->setText(s.PA);
    CoeffA->setText(s.CoeffA);
    CoeffB->setText(s.CoeffB);
    PU->setText(s.PU);
    MontantHT->setText(s.MontantHT);
    MB->setText(s.MB);
    MBpourc->setText(s.MBpourc);
}

void frmMain::Form_Load() {
    EnChargement = true;
    // The size must be settled before width() and height() are passed on below.
    adjustSize();
    Divers::MetFenetreAuPremierPlan(this, width(), height() + 30);
    CalculePrix();
    PF->setFocus();
    EnChargement = false;
}

// An empty box is accepted, so the user can clear it and leave without being sent back.
bool frmMain::EstValide(const QLineEdit* boite) {
    return boite->text().isEmpty() || Nombres::EstNumerique(boite->text());
}

void frmMain::Colore(QLineEdit* boite, bool valide) {
    QPalette p = boite->palette();
    p.setColor(QPalette::Base, valide ? QColor(Qt::white) : QColor(255, 0, 0));
    boite->setPalette(p);
}

void frmMain::SaisieChangee(QLineEdit* boite) {
    if (EnChargement) return;
    // The computation runs on invalid text too; the red background then tells the user which box
    // to correct.
    CalculePrix();
    Colore(boite, EstValide(boite));
}

bool frmMain::eventFilter(QObject* objet, QEvent* e) {
    if (e->type() == QEvent::FocusOut) {
        auto* boite = qobject_cast<QLineEdit*>(objet);
        const Qt::FocusReason raison = static_cast<QFocusEvent*>(e)->reason();
        // Leaving the window is not leaving the box.
        const bool versAutreBoite = raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason;
        if (boite && versAutreBoite && !EstValide(boite)) {
            Colore(boite, false);
            // The focus change is still under way inside this filter, so the return to the box
            // waits for the event loop. Passing the box as context drops the call if the box is
            // destroyed first.
            QTimer::singleShot(0, boite, [boite] { boite->setFocus(Qt::OtherFocusReason); });
        }
    }
    // The event is passed on in every case, so the box still handles its own loss of focus.
    return QWidget::eventFilter(objet, e);
}

void PrepareApplication() { Plateforme::PrepareOutil(NomProgramme); }

} // namespace Tarivo
