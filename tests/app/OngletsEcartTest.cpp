// A record-window tab whose table does not list the row's fields in their order: the loading
// says which tab and how, the tab shows the row's values by name, read-only, and closing it
// untouched writes nothing back. Tab fields to a table that already has a tab are said once
// at loading, never at each opening.
#include "controls/ControlOnglet.h"
#include "core/Codec.h"
#include "recordform/ControlInfo.h"
#include "recordform/frmEditOnglets.h"
#include "tests/app/EssaiAppli.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Runs the application on small tables written to a scratch folder and watches what a row's tabbed
// window says and shows. SetUp declares the tables and one client row, and each test then passes
// Lance a callback that plays the user. The callback copies what it sees into locals of the test,
// and the expectations run on them after Lance has returned. Messages pile up in the shared
// Repondeur, so each test copies and empties them after loading, before it opens a window.
class OngletsEcart : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        Utilisateurs("USER\tALICE\ta\t0\r\n");
        // The two tables share only Nom and Email, and Email is third in Clients but fourth in
        // FicheClient. A tab filled by position would put the phone number under Encours.
        Parametres(QString::fromUtf8(
            "TITRE_APPLI\tEssai\r\nCATEGORIE\tFichiers\tFICHIERS\tARBRE\tOUI\r\n"
            "TABLE\tClients\tDonnees\\Clients.txt\tClients\r\n"
            "ATTRIBUT\tNom\tNom\tCHAINE\t20\r\nATTRIBUT\tTéléphone\tTelephone\tCHAINE\t14\r\n"
            "ATTRIBUT\tE-mail\tEmail\tCHAINE\t30\r\nATTRIBUT\tCréé le\tDateCreation\tDATE\t8\r\n"
            "ONGLET\tFiche\tFicheClient\t1\r\nMODE_IHM_FILS\tONGLETS\t9000\t7000\r\n\r\n"
            "TABLE\tFiche client\tDonnees\\FicheClient\tFicheClient\tFILS\r\n"
            "ATTRIBUT\tNom\tNom\tCHAINE\t20\r\nATTRIBUT\tEncours\tEncours\tNUMERIQUE\t10\r\n"
            "ATTRIBUT\tRemise\tRemise\tNUMERIQUE\t6\r\nATTRIBUT\tE-mail\tEmail\tCHAINE\t30\r\n"));
        appli.Ecrit("Donnees/Clients.txt", Codec::VersAnsi(QStringLiteral(
                                               "EnTeTe:ClE_InTeRnE\tNom\tTelephone\tEmail\tDateCreation\r\n"
                                               "0000001\tDurand\t04 76 00 00 01\tdurand@exemple.fr\t02/01/25")));
    }
    // Raw bytes, not decoded text, so that a changed encoding or line ending also counts as a
    // write. A file that cannot be opened gives an empty array.
    QByteArray Fichier() const {
        QFile f(appli.Local() + "/Donnees/Clients.txt");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The missing fields come in the order of Clients, the extra ones in the order of FicheClient.
const QString Ecart = QString::fromUtf8(
    "L'onglet « Fiche » de la table Clients montre la table FicheClient, qui n'a pas les champs de Clients dans "
    "leur ordre : il lui manque Telephone, DateCreation; elle a en plus Encours, Remise. Il est affiché en "
    "lecture seule.");

} // namespace

TEST_F(OngletsEcart, TheLoadingNamesTheTabAndTheTabShowsTheRowByNameReadOnlyAndWritesNothing) {
    const QByteArray avant = Fichier();
    QStringList au_chargement, a_l_onglet;
    QString nom, email, encours;
    // Both start at the opposite of what is expected: a failed ASSERT inside a callback leaves
    // only that callback, so a step that never ran still fails below.
    bool verrouillee = false, modifiee = true;
    ASSERT_EQ(Lance([&](frmMain& f) {
                  au_chargement = Repondeur().Textes();
                  Repondeur().Vide();
                  ASSERT_TRUE(Ecran::CliqueMenuTables(*f.MenuXP, "Clients"));
                  // Registered before the double click, which is what opens the window.
                  EssaiAppli::QuandOnglets([&](frmEditOnglets& w) {
                      a_l_onglet = Repondeur().Textes();
                      ControlInfo& fiche = *w.ControlInfo;
                      verrouillee = fiche.Verrouillee();
                      // The index is looked up by name in the tab's own table, since the same
                      // field has another position in Clients.
                      const auto valeur = [&](const char* champ) {
                          return fiche.Valeur(fiche.TableFiche()->ListeAttribut.Item(champ)->indice);
                      };
                      nom = valeur("Nom");
                      email = valeur("Email");
                      encours = valeur("Encours");
                      // Closes by the validating button, the path on which a write could happen,
                      // rather than by cancelling.
                      Ecran::CliqueBouton(w, "Valider");
                  });
                  EssaiAppli::DoubleClicLigne(*f.ControlTableur1, 1);
                  modifiee = f.ControlTableur1->G_DonneesModifies;
              }),
              0);
    EXPECT_EQ(au_chargement, QStringList{Ecart});
    EXPECT_EQ(a_l_onglet, QStringList{Ecart});
    EXPECT_TRUE(verrouillee);
    EXPECT_EQ(nom, "Durand");
    EXPECT_EQ(email, "durand@exemple.fr");
    // Clients has no Encours, so the cell stays empty instead of taking a neighbour's value.
    EXPECT_EQ(encours, "");
    EXPECT_FALSE(modifiee);
    // Still the single message of the opening: validating added none.
    EXPECT_EQ(Repondeur().Textes(), QStringList{Ecart});
    EXPECT_EQ(Fichier(), avant);
}

// Two tab fields to one child table: the loading says which field has no tab of its own, and
// the window opens on the first one's tab without a word.
TEST_F(OngletsEcart, ATableGivenTwoTabsIsSaidOnceAtLoadingAndTheWindowKeepsTheFirst) {
    // Lot1, Lot2 and Lot3 all point to Lots, so the first gets the tab and the other two are named
    // in the message.
    Parametres("TITRE_APPLI\tEssai\r\nCATEGORIE\tFichiers\tFICHIERS\tARBRE\tOUI\r\n"
               "TABLE\tProjets\tDonnees\\Projets.txt\tProjets\r\n"
               "ATTRIBUT\tNom\tNom\tCHAINE\t20\r\nATTRIBUT\tLot 1\tLot1\tTABLO:Lots\t20\r\n"
               "ATTRIBUT\tLot 2\tLot2\tTABLO:Lots\t20\r\nATTRIBUT\tLot 3\tLot3\tTABLO:Lots\t20\r\n"
               "ONGLET\tProjet\tProjets\t1\r\nMODE_IHM_FILS\tONGLETS\t9000\t7000\r\n\r\n"
               "TABLE\tLots\tDonnees\\Lots\tLots\tFILS\r\nATTRIBUT\tArticle\tArticle\tCHAINE\t20\r\n");
    appli.Ecrit("Donnees/Projets.txt", "EnTeTe:ClE_InTeRnE\tNom\tLot1\tLot2\tLot3\r\n0000001\tMaison\t\t\t");
    QStringList au_chargement, a_l_ouverture, cles;
    ASSERT_EQ(Lance([&](frmMain& f) {
                  au_chargement = Repondeur().Textes();
                  Repondeur().Vide();
                  ASSERT_TRUE(Ecran::CliqueMenuTables(*f.MenuXP, "Projets"));
                  EssaiAppli::QuandOnglets([&](frmEditOnglets& w) {
                      a_l_ouverture = Repondeur().Textes();
                      // Tabs are numbered from 1, so the last index is the count itself.
                      for (int i = 1; i <= w.Onglets->GetNbOnglets(); ++i) cles << w.Onglets->GetCLE(i);
                      Ecran::CliqueBouton(w, "Annuler");
                  });
                  EssaiAppli::DoubleClicLigne(*f.ControlTableur1, 1);
              }),
              0);
    EXPECT_EQ(au_chargement, QStringList{QString::fromUtf8(
                                 "Table Projets : un seul onglet peut montrer la table Lots, celui de Lot1 ; sans "
                                 "onglet : Lot2, Lot3.")});
    EXPECT_TRUE(a_l_ouverture.isEmpty()) << a_l_ouverture.join(" | ").toStdString();
    // The record's own tab, then one for Lots, not one for each of the three fields.
    EXPECT_EQ(cles, QStringList({"Projets", "Lots"}));
}
