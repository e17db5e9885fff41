// Every question whose "Oui" (or "OK") loses data has "Non" (or "Annuler") as the button Enter
// presses: leaving with edits that could not be written, a clearing import past its unknown
// columns, a second connection of one user, a save over a file changed since it was read.
// Each is reached as a user reaches it, on the demo.
#include "app/ModuleMain.h"
#include "tests/app/EssaiAppli.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using Plateforme::Reponse;

// Shared base for the cases. A case drives the real program on a copy of the demo with its answers
// queued beforehand, then the recorded questions are examined for their default button.
class QuestionsQuiPerdent : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
        Repondeur().Vide();
    }
    // "LyonX" typed as the first client's city.
    static void TapeVille(frmMain& f) {
        // A failed ASSERT here leaves only this helper, so the calling lambda still runs on.
        ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
        ControlTableur& t = *f.ControlTableur1;
        ASSERT_TRUE(EssaiAppli::TapeCellule(t, 1, t.G_Table->ListeAttribut.Item("Ville")->indice, "LyonX"));
    }
    // Reads the grid, not the file on disk, so it shows whether the typed edit is still held in
    // memory.
    QString Ville1(frmMain& f) const {
        ControlTableur& t = *f.ControlTableur1;
        return t.FlexGrid->TextMatrix(1, t.G_Table->ListeAttribut.Item("Ville")->indice);
    }
};

struct Cas {
    const char* nom;
    // The beginning of the question.
    QString question;
    // Compared with the default button recorded for the question, not with the answer queued by
    // the case.
    Reponse defaut;
    // Drives the program to the question, answering it as Enter does, and checks that nothing
    // was lost.
    std::function<void()> mene;
};

TEST_F(QuestionsQuiPerdent, EnterAnswersTheButtonThatKeepsTheData) {
    const Cas cas[] = {
        {"quitter avec des modifications non enregistrées", QString::fromUtf8("Les modifications de la table « Clients » "
                                                                              "n'ont pas pu être enregistrées."),
         Reponse::Non,
         [this] {
             // Starts false so that a run that never reaches the end of the callback fails the
             // check below.
             bool ouverte = false;
             QString ville;
             ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                           TapeVille(f);
                           {
                               // The limit lives until the closing brace, covering the exit
                               // attempt but not the checks after it.
                               LimiteTailleFichiers limite(1000);
                               // The retry question given up, its message, then the question.
                               for (const Reponse r : {Reponse::Non, Reponse::OK, Reponse::Non}) Repondeur().Repondra(r);
                               EXPECT_TRUE(EssaiAppli::CliqueMenu(f, "mnuFileExit"));
                               // Lets events posted by the menu click be handled before visibility
                               // is read, so a delayed close would be noticed.
                               QApplication::processEvents();
                           }
                           ouverte = f.isVisible();
                           ville = Ville1(f);
                       }),
                       0);
             EXPECT_TRUE(ouverte);
             EXPECT_EQ(ville, "LyonX");
         }},
        {"importation qui vide la liste, colonnes inconnues", QString::fromUtf8("Les colonnes suivantes ne seront pas "
                                                                                "importées"),
         Reponse::Non,
         [this] {
             QString bd2 = Lit("BD2.bd2");
             const QString fonction = "IMPORT:Echanges\\import_produits.txt:UserMaj";
             // Without this check, a missing button function would make the replacement do nothing
             // and the case would run a plain import.
             ASSERT_TRUE(bd2.contains(fonction));
             Parametres(bd2.replace(fonction, "IMPORT_CLEAR:Echanges\\import_produits.txt:UserMaj"));
             // The "Inconnue" column brings up the question. With a single row, P301, an import
             // that cleared the list would leave it different from "avant".
             appli.Ecrit("Echanges/import_produits.txt", "Reference\tInconnue\r\nP301\tx\r\n");
             QStringList avant, apres;
             ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                           ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                           ControlTableur& t = *f.ControlTableur1;
                           avant = EssaiAppli::ColonneGrille(t, "Reference");
                           // Answers are used in order: "Oui" passes the prompt that comes first,
                           // "Non" refuses at the unknown columns.
                           Repondeur().Repondra(Reponse::Oui);
                           Repondeur().Repondra(Reponse::Non);
                           EXPECT_TRUE(EssaiAppli::CliqueBouton(t, "Importer produits"));
                           apres = EssaiAppli::ColonneGrille(t, "Reference");
                       }),
                       0);
             EXPECT_EQ(apres, avant);
         }},
        {"deuxième connexion d'un même utilisateur", QString::fromUtf8("ATTENTION: Avez-vous vérifié que l'utilisateur "
                                                                       "DEFAUT n'est pas actuellement connecté ??"),
         Reponse::Annuler,
         [this] {
             // Written before the start, so the program finds DEFAUT already listed as connected.
             appli.Ecrit("quorvantalis.cnx", "USER\tDEFAUT\r\n");
             Repondeur().Repondra(Reponse::OK);
             Repondeur().Repondra(Reponse::Annuler);
             // Cancelling ends the program during its start by an exception, so Main is called
             // directly and no window callback is used.
             EXPECT_THROW(ModuleMain::Main({Executable()}), Plateforme::FinProgrammeDemandee);
             EXPECT_EQ(Lit("quorvantalis.cnx"), "USER\tDEFAUT\r\n");
         }},
        {"enregistrer sur un fichier changé depuis sa lecture",
         QString::fromUtf8("Le fichier ci-dessous a été modifié par ailleurs depuis sa lecture :"), Reponse::Non,
         [this] {
             QString ville;
             QByteArray fichier;
             ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                           TapeVille(f);
                           // Must come after the table is loaded and edited: the file then differs
                           // from what was read, which the save has to notice.
                           appli.Ecrit("Donnees/Clients.txt", "EnTeTe:ClE_InTeRnE\tNom\r\n0000009\tAutre\r\n");
                           Repondeur().Repondra(Reponse::Non);
                           Ecran::CliqueBarre(*f.MenuBarXP, "Enregistrer");
                           ville = Ville1(f);
                           QFile c(appli.Local() + "/Donnees/Clients.txt");
                           if (c.open(QIODevice::ReadOnly)) fichier = c.readAll();
                           // The refused save leaves "LyonX" pending; clearing the flag marks the
                           // table as having nothing to save before the program ends.
                           f.ControlTableur1->G_DonneesModifies = false;
                       }),
                       0);
             // Both sides survive the refusal: the user's edit in the grid and the other writer's
             // bytes in the file.
             EXPECT_EQ(ville, "LyonX");
             EXPECT_EQ(fichier, "EnTeTe:ClE_InTeRnE\tNom\r\n0000009\tAutre\r\n");
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        NouveauProgramme();
        Repondeur().Vide();
        // Copied afresh for each case because the cases rewrite demo files, such as BD2.bd2 and
        // Clients.txt.
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
        c.mene();
        // Searches all recorded questions, since a case may meet others first: leaving with edits
        // goes through three. Only the beginning is matched, so variable text such as column names
        // may follow.
        const auto trouve = std::find_if(Repondeur().appels.begin(), Repondeur().appels.end(), [&](const auto& a) {
            return a.demande.texte.startsWith(c.question);
        });
        // Has to be an ASSERT, as the iterator is dereferenced next; a failure lists the questions
        // that were asked.
        ASSERT_NE(trouve, Repondeur().appels.end()) << Repondeur().Textes().join("\n---\n").toStdString();
        // Compared as an optional, so a question asked with no default button fails too.
        EXPECT_EQ(trouve->demande.defaut, std::optional<Reponse>(c.defaut));
    }
}

} // namespace
