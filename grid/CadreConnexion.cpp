/*
 * Shows the progress of a three-step connection in a small frame laid over the grid. The frame is
 * built hidden; Init sets the three captions and clears the marks, then each call to Etape
 * recolours one step, sets its mark and brings the frame to the front. Init does not show the
 * frame itself, so it appears with the first Etape.
 */
#include "grid/CadreConnexion.h"

#include "platform/Couleurs.h"
#include "platform/fenetres/Fond.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>

namespace {

// Step colours (0x00BBGGRR): dark grey ground, white while running, black when done,
// green "OK", red failure.
constexpr int FondEtape = 0x666666;
constexpr int TexteEnCours = 0xFFFFFF;
constexpr int TexteFini = 0x000000;
constexpr int TexteOK = 0x00FF00;
constexpr int TexteKO = 0x0000FF;

// A negative `fond` means no ground of its own: the label stops filling its background and the
// parent frame's colour serves as the ground under the ink. The label must therefore have a
// parent.
void Peint(QLabel* l, int fond, int texte) {
    QPalette p = l->palette();
    if (fond >= 0) p.setColor(QPalette::Window, Couleurs::VersQColor(fond));
    p.setColor(QPalette::WindowText, Couleurs::VersQColor(texte));
    l->setAutoFillBackground(fond >= 0);
    l->setPalette(p);
    // On its own ground, or on the frame's for a state mark.
    const QWidget* cadre = l->parentWidget();
    const QColor sol = fond >= 0 ? Couleurs::VersQColor(fond) : cadre->palette().color(cadre->backgroundRole());
    Plateforme::EncreVoulue(l, Couleurs::VersQColor(texte), sol);
}

} // namespace

CadreConnexion::CadreConnexion(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("FrameConnecting"));
    // Laid over the grid while an exchange runs.
    setProperty("ecran_flottant", true);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* grille = new QGridLayout(this);
    Label3 = new QLabel(QStringLiteral("Connexion base MySQL"), this);
    QFont gras = Label3->font();
    gras.setBold(true);
    Label3->setFont(gras);
    LabQuitConnecting = new QLabel(QStringLiteral("X"), this);
    LabQuitConnecting->setObjectName(QStringLiteral("LabQuitConnecting"));
    LabQuitConnecting->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so the frame watches the label's events and handles the mouse
    // release in eventFilter.
    LabQuitConnecting->installEventFilter(this);
    grille->addWidget(Label3, 0, 0);
    grille->addWidget(LabQuitConnecting, 0, 1, Qt::AlignRight);
    for (int i = 0; i < 3; ++i) {
        LabEtape[i] = new QLabel(this);
        LabEtape[i]->setObjectName(QStringLiteral("LabEtape%1").arg(i));
        LabOK[i] = new QLabel(this);
        LabOK[i]->setObjectName(QStringLiteral("LabOK%1").arg(i));
        LabOK[i]->setFont(gras);
        grille->addWidget(LabEtape[i], i + 1, 0);
        grille->addWidget(LabOK[i], i + 1, 1);
    }
    resize(280, 110);
    // A child widget would otherwise appear together with its parent.
    hide();
}

void CadreConnexion::Init(const QString& mess0, const QString& mess1, const QString& mess2) {
    const QString textes[3] = {mess0, mess1, mess2};
    for (int i = 0; i < 3; ++i) {
        LabEtape[i]->setText(textes[i]);
        // A waiting step has the same black text as a finished one; only the hidden mark tells
        // them apart.
        Peint(LabEtape[i], FondEtape, TexteFini);
        LabEtape[i]->setVisible(true);
        LabOK[i]->setVisible(false);
    }
}

// An index outside 0 to 2 or an unknown state changes no label, yet the frame is still shown and
// raised.
void CadreConnexion::Etape(int no, const QString& etat) {
    if (no >= 0 && no <= 2) {
        if (etat == QLatin1String("EnCours")) {
            Peint(LabEtape[no], FondEtape, TexteEnCours);
            LabEtape[no]->setVisible(true);
            // Hides a mark left by an earlier run of the same step.
            LabOK[no]->setVisible(false);
        } else if (etat == QLatin1String("OK") || etat == QLatin1String("KO")) {
            const bool ok = etat == QLatin1String("OK");
            Peint(LabEtape[no], FondEtape, ok ? TexteFini : TexteKO);
            LabEtape[no]->setVisible(true);
            LabOK[no]->setText(etat);
            Peint(LabOK[no], -1, ok ? TexteOK : TexteKO);
            LabOK[no]->setVisible(true);
        }
    }
    // Runs on every call, so a frame closed with the "X" comes back at the next step.
    show();
    raise();
}

bool CadreConnexion::eventFilter(QObject* objet, QEvent* e) {
    // Closing only hides the frame; nothing here stops the exchange. The event is still passed on
    // to the base class.
    if (objet == LabQuitConnecting && e->type() == QEvent::MouseButtonRelease) hide();
    return QFrame::eventFilter(objet, e);
}
