/*
 * Manages a single progress window through a pointer and two flags, one for a wait in progress and
 * one for a failed opening. DebutAttente creates and places the window, the update functions pass
 * it text and step numbers, and FinAttente destroys it and lets another wait begin. After a failed
 * opening, updates and FinAttente do nothing.
 */
#include "core/fenetres/ModuleWait.h"

#include "core/fenetres/DiversProgrammes.h"
#include "core/EtatApplication.h"
#include "core/fenetres/frmWait.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <cmath>
#include <algorithm>
#include <stdexcept>

namespace ModuleWait {

namespace {
bool g_attenteEnCours = false;
bool g_echecAttente = false;
QPointer<frmWait> g_fenetre;

void Decharge() {
    if (g_fenetre) delete g_fenetre.data();
    g_fenetre = nullptr;
}

// Half the main window's size less (200, 90), as screen coordinates; a half goes to the
// even neighbour.
int Place(int taille, int retrait) {
    // Width 1001 with 200 gives 300.5, rounded to 300; width 1003 gives 301.5, rounded to 302.
    // Width 300 gives -50, held at 0.
    return std::max(0, static_cast<int>(std::nearbyint(taille / 2.0 - retrait)));
}
} // namespace

bool DebutAttente(const QString& le_message, int nb_total_traitements) {
    if (g_attenteEnCours) return false;
    // Set before events are processed below, so an operation started by one of them gets false.
    g_attenteEnCours = true;
    try {
        Decharge();
        g_fenetre = new frmWait;
        g_fenetre->Initialisation(le_message, nb_total_traitements);
        const QWidget* principale = G_frmMain().Fenetre;
        if (!principale) throw std::runtime_error("pas de fenêtre principale");
        const int x = Place(principale->frameGeometry().width(), 200);
        const int y = Place(principale->frameGeometry().height(), 90);
        Divers::FenetreAuPremierPlan(g_fenetre, x, y, g_fenetre->width(), g_fenetre->height() + 30);
        QCoreApplication::processEvents();
        g_echecAttente = false;
    } catch (const std::exception&) {
        // The caller still gets true and runs without a window; clearing the other flag lets the
        // next call try again.
        g_echecAttente = true;
        g_attenteEnCours = false;
        Decharge();
    }
    return true;
}

void MajTitreAttente(const QString& le_message) {
    if (!g_echecAttente && g_fenetre) g_fenetre->MajTitre(le_message);
}

void MajProgressionAttente(int no_traitement) {
    if (!g_echecAttente && g_fenetre) g_fenetre->MajProgression(no_traitement);
}

void FinAttente() {
    if (g_echecAttente || !g_fenetre) return;
    g_attenteEnCours = false;
    Decharge();
}

bool AttenteEnCours() { return g_attenteEnCours; }
bool EchecAttente() { return g_echecAttente; }
frmWait* FenetreAttente() { return g_fenetre; }

} // namespace ModuleWait
