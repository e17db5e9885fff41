/*
 * Shows how far a long operation has come while that operation keeps the interface thread busy.
 * Initialisation scales the number of treatments to the bar and stores the step; it comes before
 * MajProgression, which uses that step to turn a treatment number into a bar position. The updates
 * process events themselves, so the window is repainted, and other pending slots may run, in the
 * middle of the caller's loop.
 */
#include "core/fenetres/frmWait.h"

#include "core/services/Look.h"
#include "platform/fenetres/Fond.h"
#include "platform/Twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

frmWait::frmWait(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Veuillez patienter"));
    setFixedSize(Twips::TailleVersPixels(5295, 1185));

    MessageAttente = new QLabel(QStringLiteral("Traitement en cours ..."), this);
    MessageAttente->setObjectName(QStringLiteral("MessageAttente"));
    MessageAttente->setAlignment(Qt::AlignCenter);
    QFont police = MessageAttente->font();
    police.setPointSizeF(12);
    police.setBold(true);
    MessageAttente->setFont(police);

    Progression = new QProgressBar(this);
    Progression->setObjectName(QStringLiteral("Progression"));
    Progression->setTextVisible(false);

    auto* mise = new QVBoxLayout(this);
    mise->setContentsMargins(8, 6, 8, 6);
    mise->addWidget(MessageAttente);
    mise->addWidget(Progression);
}

void HabilleFenetreAttente(QWidget* fenetre, QLabel* message) {
    const QColor fond = Couleurs::VersQColor(Look::CouleurFondFenetre());
    Plateforme::FondUni(fenetre, fond);
    const QString look = Look::LookEnCours();
    const bool texteNoir = look == QLatin1String("2016") || look == QLatin1String("2014") || look == QLatin1String("2013");
    Plateforme::EncreSurFond(message, texteNoir ? Qt::black : Qt::white, fond);
}

void frmWait::Initialisation(const QString& le_message, int nb_total_traitements) {
    HabilleFenetreAttente(this, MessageAttente);

    // 200 treatments give 50 units of 4 treatments each; 0 or 1 gives 2 units, so the range 1 to 2
    // set below is not empty.
    m_NbUnites = std::max(std::min(nb_total_traitements, 50), 2);
    MessageAttente->setText(le_message);
    Progression->setRange(1, m_NbUnites);
    Progression->setValue(1);
    m_PasParUnite = static_cast<double>(nb_total_traitements) / m_NbUnites;
    // A single treatment over 2 units would give a step of 0.5.
    if (!(m_PasParUnite >= 1)) m_PasParUnite = 1;
}

void frmWait::MajTitre(const QString& le_message) {
    MessageAttente->setText(le_message);
    QCoreApplication::processEvents();
}

// With 200 treatments the step is 4: number 6 gives 6 / 4 + 1 = 2.5, hence 2; number 10 gives 3.5,
// hence 4; number 199 gives 50.75, hence 51, which is brought back to 50.
void frmWait::MajProgression(int no_traitement) {
    // A half goes to the even neighbour.
    const double unite = std::nearbyint(no_traitement / m_PasParUnite + 1);
    const int valeur = static_cast<int>(std::min<double>(m_NbUnites, unite));
    // The events are let through when the bar moves (50 steps at most), not at every
    // step: each pass runs the grid's pending layout over all its rows.
    if (valeur == Progression->value()) return;
    Progression->setValue(valeur);
    QCoreApplication::processEvents();
}
