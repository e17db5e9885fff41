// Renders each control under several looks into rendus/*.png of the build folder, to be
// looked at by eye; nothing is compared.
#include "controls/ControlBouton.h"
#include "controls/ControlMenuBar.h"
#include "controls/ControlMenuXP.h"
#include "controls/ControlOnglet.h"
#include "controls/ControlPiedTableur.h"
#include "controls/frmChoixDansListe.h"
#include "core/ClassUneAdresse.h"
#include "tests/controls/LookEssai.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <gtest/gtest.h>

using EssaiControles::LookTemporaire;
using EssaiControles::Rend;

namespace {

// The names go both to LookTemporaire and to Rend, so a look added here is drawn for all the
// controls below.
const char* const Looks[] = {"", "2013", "2016"};

// QFileInfo gives size 0 for a file that does not exist, so this catches a picture that was not
// written as well as an empty one. It does not stop the test, and the other pictures are still
// made.
void Verifie(const QString& chemin) { EXPECT_GT(QFileInfo(chemin).size(), 0) << chemin.toStdString(); }

} // namespace

TEST(Rendu, BoutonsMenusOngletsEtPied) {
    for (const char* nom : Looks) {
        // Declared first in the loop body, so it is destroyed last: the controls of this round are
        // built, drawn and destroyed while the look is in force.
        LookTemporaire look(nom);

        QWidget boutons;
        boutons.resize(300, 40);
        const char* types[] = {"OK", "CANCEL", ""};
        const char* textes[] = {"Valider", "Annuler", "Options"};
        for (int i = 0; i < 3; ++i) {
            auto* b = new ControlBouton(&boutons);
            // Buttons 90 wide every 96 pixels start at 8, 104 and 200, leaving gaps of 6; the last
            // ends at 290 inside the 300 of the parent, which also owns them.
            b->setGeometry(8 + i * 96, 8, 90, 26);
            b->TypeBouton(types[i]);
            b->Caption(textes[i]);
        }
        Verifie(Rend(boutons, "boutons", nom));

        ControlMenuBar barre;
        barre.resize(520, 40);
        barre.add_bouton("Enregistrer", "", "Enregistrer", "", "");
        barre.add_bouton("Couleur", "", "Couleur", "", "");
        // The last argument names the button it belongs under, added just before.
        barre.add_ss_bouton("Rouge", "", "Rouge", "", "Couleur");
        barre.add_bouton("Imprimer", "", "Imprimer", "", "");
        barre.add_bouton("Exporter", "", "Exporter", "", "");
        barre.PutFond(nom, false);
        barre.PutCroixFermer(true);
        barre.Rafficher();
        // One greyed and one ticked button stand beside plain ones, so a single picture shows the
        // three states.
        barre.PutActif("Imprimer", false);
        barre.PutCoche("Exporter", true);
        Verifie(Rend(barre, "barre_outils", nom));

        ControlMenuXP menu;
        menu.resize(200, 330);
        menu.add_categorie("VEN", "Ventes", true);
        // The third argument is the key of the category, which has to match the one given to
        // add_categorie.
        menu.add_table("Devis", "Devis", "VEN", "", "");
        menu.add_table("Factures", "Factures", "VEN", "", "INTRANET");
        menu.add_table("Site", "Catalogue web", "VEN", "", "HTML");
        menu.add_categorie("STO", "Stock", false);
        menu.add_table("Articles", "Articles", "STO", "", "");
        menu.add_categorie("ADM", "Administration", true);
        menu.add_table("Clients", "Clients", "ADM", "", "");
        menu.Rafficher();
        menu.marquer_une_table("Factures");
        Verifie(Rend(menu, "menu_tables", nom));

        ControlOnglet onglets;
        onglets.resize(420, 60);
        onglets.Initialisation();
        onglets.Add("Général", "G", "", "", 0);
        onglets.Add("Adresse", "A", "", "", 0, true);
        onglets.Add("Historique des ventes", "H", "", "", 0);
        onglets.RefreshOnglets();
        onglets.SelectedWithIndex(1);
        Verifie(Rend(onglets, "onglets", nom));

        ControlPiedTableur pied;
        pied.resize(420, 20);
        pied.add_zone("AcTuAlIsEr", "Actualisation: 12/03/24");
        pied.add_zone("Montant", "S(Montant)=1 250,00");
        pied.add_zone("Client", "Nb(Client)=42");
        Verifie(Rend(pied, "pied_tableur", nom));

        // Declared before the list window, which receives its address, so it is still there when
        // the window is destroyed.
        ClassUneAdresse retour;
        frmChoixDansListe liste;
        liste.Initialisation(&retour);
        // A heading between dashes and a blank line are mixed with plain names, so that the
        // picture shows how each kind of line is drawn.
        for (const char* l : {"-Clients-", "Dupont", "Durand", "", "Martin"}) liste.AddItem(l);
        liste.resize(200, 150);
        Verifie(Rend(liste, "choix_liste", nom));
    }
}
