/*
 * Builds a fixed-size window whose rows convert between euros and francs while the user types. The
 * textChanged signal of a box calls Euros_Change or Francs_Change with its row number, and the
 * handler converts the text and writes the other box of that row. That write emits textChanged in
 * turn, so both handlers share the EnCours flag and return at once while it is set.
 */
#include "tools/monnexa/frmMain.h"

#include "platform/fenetres/DemarrageOutil.h"
#include "platform/fenetres/Fond.h"
#include "tools/calculs_communs/CalculsCommuns.h"
#include "tools/monnexa/Conversion.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace Monnexa {

namespace {

QLabel* Unite(const QString& texte, QWidget* parent) {
    auto* l = new QLabel(texte, parent);
    QFont gras = l->font();
    gras.setBold(true);
    l->setFont(gras);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    return l;
}

} // namespace

frmMain::frmMain(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(QStringLiteral("Convertisseur Euro"));
    Plateforme::FondUni(this, CalculsCommuns::CouleurFond);

    auto* g = new QGridLayout(this);
    g->setSizeConstraint(QLayout::SetFixedSize);
    for (int i = 0; i < NbLignes; ++i) {
        // Both boxes get their "0" before their signals are connected, so building the window
        // starts no conversion.
        Euros[i] = new QLineEdit(QStringLiteral("0"), this);
        Francs[i] = new QLineEdit(QStringLiteral("0"), this);
        for (QLineEdit* b : {Euros[i], Francs[i]}) {
            b->setAlignment(Qt::AlignRight);
            b->setFixedWidth(130);
        }
        g->addWidget(Euros[i], i, 0);
        g->addWidget(Francs[i], i, 2);
        connect(Euros[i], &QLineEdit::textChanged, this, [this, i] { Euros_Change(i); });
        connect(Francs[i], &QLineEdit::textChanged, this, [this, i] { Francs_Change(i); });
    }
    g->addWidget(Unite(QStringLiteral("€"), this), 0, 1);
    g->addWidget(Unite(QStringLiteral("F"), this), 0, 3);
}

void frmMain::Form_Load() {
    EnCours = true;
    adjustSize();
    Divers::MetFenetreAuPremierPlan(this, width(), height() + 30);
    EnCours = false;
}

void frmMain::Euros_Change(int i) {
    if (EnCours) return;
    EnCours = true;
    // setText emits textChanged before it returns, so Francs_Change runs inside this call and
    // stops at EnCours. Without the flag, a typed "1" would be rewritten as an amount with two
    // decimals.
    if (const auto francs = EnFrancs(Euros[i]->text())) Francs[i]->setText(*francs);
    EnCours = false;
}

void frmMain::Francs_Change(int i) {
    if (EnCours) return;
    EnCours = true;
    if (const auto euros = EnEuros(Francs[i]->text())) Euros[i]->setText(*euros);
    EnCours = false;
}

void PrepareApplication() { Plateforme::PrepareOutil(QStringLiteral("Monnexa")); }

} // namespace Monnexa
