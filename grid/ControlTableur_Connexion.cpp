// The grid's file dialog and its connection frame.
#include "grid/CadreConnexion.h"
#include "grid/ControlTableur.h"

#include "engine/dialogues/DialogueFichier.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "platform/grille/GrilleFlex.h"

// A mode other than the three known ones leaves the title empty and, like both save modes, passes
// false for opening. With suffixe_f "txt" the filter reads "Fichiers txt (*.txt)|*.txt". A
// cancelled choice returns a null string and skips Disque::Programme.
QString ControlTableur::ChoisirUnFichier(const QString& mode, const QString& suffixe_f) {
    QString titre;
    if (mode == QLatin1String("OUVRIR")) titre = QStringLiteral("Ouvrir");
    else if (mode == QLatin1String("SAVE")) titre = QStringLiteral("Enregistrer");
    else if (mode == QLatin1String("SAVE_AS")) titre = QStringLiteral("Enregistrer sous");
    const QString filtre = QStringLiteral("Fichiers ") + suffixe_f + QStringLiteral(" (*.") + suffixe_f +
                           QStringLiteral(")|*.") + suffixe_f;
    const QString choisi = DialogueFichier::Choisit(G_frmMain().Fenetre ? G_frmMain().Fenetre : this, titre,
                                                    mode == QLatin1String("OUVRIR"), filtre, QString(), true);
    return choisi.isEmpty() ? QString() : Disque::Programme(choisi);
}

void ControlTableur::Connecting_Init(const QString& mess0, const QString& mess1, const QString& mess2) {
    // Built on first use only; Connecting_fin just hides it, so later connections reuse the same
    // frame.
    if (!m_cadre_connexion) m_cadre_connexion = new CadreConnexion(this);
    CadreConnexion* c = m_cadre_connexion;
    // Its centre at a fifth of the grid's height and half its width, placed anew each time.
    const QRect g = MSFlexGrid1->geometry();
    // With a grid at 0,0 of 800 by 600 and a frame of 300 by 100, the corner lands at 250,70.
    c->move(g.left() + g.width() / 2 - c->width() / 2, g.top() + g.height() / 5 - c->height() / 2);
    c->Init(mess0, mess1, mess2);
}

void ControlTableur::Connecting_mess(short no_mess, const QString& EnCours_ou_OK_KO) {
    // A step reported before any Connecting_Init builds the frame with empty messages, so the
    // pointer used next is never null.
    if (!m_cadre_connexion) Connecting_Init(QString(), QString(), QString());
    m_cadre_connexion->Etape(no_mess, EnCours_ou_OK_KO);
}

void ControlTableur::Connecting_fin() {
    if (m_cadre_connexion) m_cadre_connexion->hide();
}

// Null until the first Connecting_Init or Connecting_mess.
QFrame* ControlTableur::FrameConnecting() const { return m_cadre_connexion; }
