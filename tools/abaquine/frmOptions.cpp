/*
 * Shows three tick boxes, each with a sample number under it, and keeps them in step with the main
 * window's settings. Form_Load copies the settings into the boxes and picks the captions; a click
 * handler then reads the boxes back and Enregistre sends the whole set to SaveParams. The boxes
 * hold the pending state themselves, so Form_Load has to run before a click is saved, or unticked
 * defaults would overwrite the stored choices.
 */
#include "tools/abaquine/frmOptions.h"

#include "tools/abaquine/Widgets.h"
#include "tools/abaquine/frmMain.h"

#include <QCheckBox>
#include <QLabel>

namespace Abaquine {

namespace {

// The caption stays empty here because it depends on the language, which Form_Load applies.
QCheckBox* CaseACocher(QWidget* parent, const QString& nom, int haut) {
    auto* c = new QCheckBox(parent);
    c->setObjectName(nom);
    c->setAutoFillBackground(true);
    c->setBackgroundRole(QPalette::Window);
    c->setCursor(Qt::PointingHandCursor);
    QPalette p = c->palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::Button, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::ButtonText, Qt::white);
    c->setPalette(p);
    QFont f = c->font();
    f.setPointSizeF(7.5);
    c->setFont(f);
    c->setGeometry(10, haut, 204, 18);
    return c;
}

QLabel* Exemple(QWidget* parent, const QString& nom, const QString& texte, int haut) {
    auto* l = new QLabel(texte, parent);
    l->setObjectName(nom);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(255, 128, 0));
    l->setPalette(p);
    l->setGeometry(30, haut, 160, 16);
    return l;
}

} // namespace

frmOptions::frmOptions(frmMain& principale)
    : FenetreFlottante(principale, QStringLiteral("frmOptions"), QStringLiteral("fond_options"), QSize(3360, 2400)) {
    setWindowTitle(QStringLiteral("Options"));
    // Rows start 42 pixels apart, each sample 19 below its box: 28 and 47, 70 and 89, 112 and 131.
    Check2Chiffres = CaseACocher(this, QStringLiteral("Check2Chiffres"), 28);
    Label4 = Exemple(this, QStringLiteral("Label4"), QStringLiteral("Exemple: 16,60"), 47);
    Check3Chiffres = CaseACocher(this, QStringLiteral("Check3Chiffres"), 70);
    Label1 = Exemple(this, QStringLiteral("Label1"), QStringLiteral("Exemple: 16,603"), 89);
    CheckMilliers = CaseACocher(this, QStringLiteral("CheckMilliers"), 112);
    Label5 = Exemple(this, QStringLiteral("Label5"), QString::fromUtf8("Exemple: 1\u00A0516,60"), 131);
    // clicked comes from a user's click, not from setChecked, so ticking a box in code does not
    // save by this route.
    connect(Check2Chiffres, &QCheckBox::clicked, this, &frmOptions::Check2Chiffres_Click);
    connect(Check3Chiffres, &QCheckBox::clicked, this, &frmOptions::Check3Chiffres_Click);
    connect(CheckMilliers, &QCheckBox::clicked, this, &frmOptions::CheckMilliers_Click);
    // Newer siblings stack above older ones, so Quitter is lifted over the widgets just added.
    Quitter->raise();
}

void frmOptions::Form_Load() {
    m_chargement = true;
    PlaceFenetre();
    // Only the exact text "1" ticks a box; an empty or other value leaves it clear.
    Check2Chiffres->setChecked(m_principale.G_2Chiffres() == QLatin1String("1"));
    Check3Chiffres->setChecked(m_principale.G_3Chiffres() == QLatin1String("1"));
    CheckMilliers->setChecked(m_principale.G_Milliers() == QLatin1String("1"));
    // Every language code other than "FR" gets the English captions.
    const bool fr = m_principale.G_Langue() == QLatin1String("FR");
    Check2Chiffres->setText(fr ? QString::fromUtf8("2 chiffres après la virgule") : QStringLiteral("2 decimal places"));
    Check3Chiffres->setText(fr ? QString::fromUtf8("3 chiffres après la virgule") : QStringLiteral("3 decimal places"));
    CheckMilliers->setText(fr ? QString::fromUtf8("Séparateur de milliers")
                              : QStringLiteral("Space separator for unit of thousand"));
    m_chargement = false;
}

void frmOptions::Check2Chiffres_Click() {
    if (m_chargement) return;
    // Exactly one of the two decimal boxes is ticked after a click.
    m_chargement = true;
    // Clicking the box that is already ticked clears it and ticks the other, so the pair goes from
    // 1/0 to 0/1.
    Check3Chiffres->setChecked(!Check2Chiffres->isChecked());
    m_chargement = false;
    Enregistre();
}

void frmOptions::Check3Chiffres_Click() {
    if (m_chargement) return;
    m_chargement = true;
    Check2Chiffres->setChecked(!Check3Chiffres->isChecked());
    m_chargement = false;
    Enregistre();
}

void frmOptions::CheckMilliers_Click() {
    if (m_chargement) return;
    Enregistre();
}

// SaveParams takes all four settings together, so the current language is passed back unchanged.
void frmOptions::Enregistre() {
    auto etat = [](const QCheckBox* c) { return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); };
    m_principale.SaveParams(m_principale.G_Langue(), etat(Check2Chiffres), etat(Check3Chiffres), etat(CheckMilliers));
}

} // namespace Abaquine
