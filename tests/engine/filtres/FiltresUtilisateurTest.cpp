// Saved user filters: their lines, the windows that add and delete them, and their files
// rewritten under a lock from what they hold at that moment.
#include "tests/engine/filtres/FiltresFixture.h"

#include "engine/filtres/FiltresUtilisateur.h"
#include "engine/filtres/frmGestionFiltresUsers.h"
#include "engine/filtres/frmNouveauFiltre.h"
#include "tests/support/Ecran.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

using namespace filtres_test;

const QString CRLF = QStringLiteral("\r\n");

// Works on the FiltresUser folder, where each table has one file per user and a public one. The
// files are in ANSI, so Texte and PoseFiltres convert both ways to let the tests compare accented
// text.
class FiltresUser : public Filtres {
protected:
    QString Texte(const char* fichier) const { return Codec::DepuisAnsi(Octets(QString("FiltresUser/") + fichier)); }
    void PoseFiltres(const char* fichier, const char* utf8) { Pose(QString("FiltresUser/") + fichier, stockage_test::Ansi(utf8)); }
    // Flattens each line to "text|tag", the visible name and the hidden rest, so that content and
    // order are checked in one comparison.
    QStringList Items(const QTreeWidget* liste) const {
        QStringList l;
        for (int i = 0; i < liste->topLevelItemCount(); ++i)
            l << liste->topLevelItem(i)->text(0) + "|" + liste->topLevelItem(i)->data(0, Qt::UserRole).toString();
        return l;
    }
    // A click on the line, as a user picks the filter to delete.
    void Choisit(QTreeWidget* liste, int i) {
        // The item is scrolled into view first: its rectangle is in viewport coordinates, and one
        // outside the visible part could not be clicked.
        QTreeWidgetItem* item = liste->topLevelItem(i);
        liste->scrollToItem(item);
        Ecran::Clique(liste->viewport(), Qt::LeftButton, liste->visualItemRect(item).center());
    }
    // The window opened again after its OK closed it, as the program opens it anew.
    template <class Fenetre> void Valide(Fenetre& f) {
        // A refused OK leaves the window open and an accepted one closes it, so the window is
        // shown only when needed.
        if (!f.isVisible()) f.show();
        Ecran::Clique(f.Valider);
    }
};

TEST(LignesFiltres, MenuEntriesAndManagerItems) {
    // `libelle` and `definition` are what the menu gets from a line, `texte` and `tag` what the
    // manager gets.
    struct Cas {
        const char* ligne;
        bool valide;
        const char* libelle;
        const char* definition;
        const char* texte;
        const char* tag;
    };
    // The tab after the name is what makes a line valid, even with no definition behind it.
    // Columns sit in braces at the end of the name: for the menu they move behind the definition
    // as a COLONNES_AFFICHEES entry, while the manager keeps them as written in the tag.
    const Cas cas[] = {
        {"Prix élevés{Ref:1500|Prix:900}\tFILTRE_VALS:E:a\t", true, "Prix élevés",
         "FILTRE_VALS:E:a\t\tCOLONNES_AFFICHEES:Ref:1500|Prix:900", "Prix élevés", "{Ref:1500|Prix:900}\tFILTRE_VALS:E:a\t"},
        {"Sans filtre\t", true, "Sans filtre", "", "Sans filtre", "\t"},
        // Not ending with "}": the menu shows it whole, the manager cuts it at "{".
        {"a{b\tX", true, "a{b", "X", "a", "{b\tX"},
        // Two "{": taken whole by both.
        {"a{b{c}\tX", true, "a{b{c}", "X", "a{b{c}", "\tX"},
        {"Nom seul", false, "", "", "", ""},
        {"", false, "", "", "", ""},
    };
    for (const Cas& c : cas) {
        const QString ligne = QString::fromUtf8(c.ligne);
        const auto e = FiltresUtilisateur::LitEntreeMenu(ligne);
        const auto i = FiltresUtilisateur::LitItemGestion(ligne);
        // These two stop the test on a mismatch, since the optionals are dereferenced further
        // down.
        ASSERT_EQ(e.has_value(), c.valide) << c.ligne;
        ASSERT_EQ(i.has_value(), c.valide) << c.ligne;
        if (!c.valide) continue;
        EXPECT_EQ(e->libelle, QString::fromUtf8(c.libelle)) << c.ligne;
        EXPECT_EQ(e->definition, QString::fromUtf8(c.definition)) << c.ligne;
        EXPECT_EQ(i->texte, QString::fromUtf8(c.texte)) << c.ligne;
        EXPECT_EQ(i->tag, QString::fromUtf8(c.tag)) << c.ligne;
        // Wherever the manager cuts, its two parts joined give back the exact line: "a" and
        // "{b\tX" make "a{b\tX".
        EXPECT_EQ(i->texte + i->tag, ligne);
    }
    // Braces are added only when columns are asked for and there are some; an empty column text
    // gives the same line as not asking.
    EXPECT_EQ(FiltresUtilisateur::NouvelleLigne("N", true, "", "D\t"), "N\tD\t");
    EXPECT_EQ(FiltresUtilisateur::NouvelleLigne("N", false, "A:1", ""), "N\t");
    EXPECT_EQ(FiltresUtilisateur::NouvelleLigne("N", true, "A:1|B:0", "D\t"), "N{A:1|B:0}\tD\t");
}

TEST_F(FiltresUser, NewFilterIsAddedToThePrivateFileOrThePublicOne) {
    frmNouveauFiltre f;
    f.G_PrefixeFichiersFiltre = "Factures";
    f.G_DefinitionNewFiltre = "FILTRE_VALS:Payee:NON\t";
    f.G_ColonnesAfficheesEnCours = "Numero:1000|Client:0";
    f.show();
    // Without the public-filter right the public choice is greyed.
    EXPECT_FALSE(f.OptionPublic->isEnabled());
    EXPECT_TRUE(f.OptionPrive->isChecked());

    Valide(f);
    EXPECT_EQ(Repondeur().Textes(), QStringList({"Vous devez entrer un nom de filtre !!"}));
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
    // The refusal comes before any file is touched, so not even an empty one is created.
    EXPECT_FALSE(Existe("FiltresUser/Factures_TESTEUR.dat"));

    f.NomNouveauFiltre->setText("Impayées");
    Valide(f);
    f.NomNouveauFiltre->setText("Impayées");
    f.MemoColonnes->setChecked(true);
    Valide(f);
    // The same name can be saved twice: the second line is added behind the first instead of
    // replacing it.
    EXPECT_EQ(Texte("Factures_TESTEUR.dat"),
              "Impayées\tFILTRE_VALS:Payee:NON\t" + CRLF + "Impayées{Numero:1000|Client:0}\tFILTRE_VALS:Payee:NON\t" + CRLF);
    EXPECT_FALSE(Existe("FiltresUser/Factures_public.dat"));
    // The lock taken for the write is gone again; left behind, it would hold up the next save.
    EXPECT_FALSE(Existe("FiltresUser/Factures_TESTEUR.dat.lck"));

    // A name the file cannot hold is refused with a message.
    Repondeur().Vide();
    // The check mark does not exist in the ANSI code page of the file. The message quotes it, so
    // the user knows which character to take out.
    f.NomNouveauFiltre->setText("Filtre ✓");
    Valide(f);
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_TRUE(Repondeur().Dernier().demande.texte.contains("✓"));

    MultiUser::G_Utilisateur = "CHEF";
    // A second window is needed because the right belongs to the user current when it is opened.
    frmNouveauFiltre p;
    p.G_PrefixeFichiersFiltre = "Factures";
    p.show();
    ASSERT_TRUE(p.OptionPublic->isEnabled());
    p.OptionPublic->setChecked(true);
    p.NomNouveauFiltre->setText("Tous");
    Valide(p);
    // No definition was given to this window, so the line is just the name and its tab.
    EXPECT_EQ(Texte("Factures_public.dat"), "Tous\t" + CRLF);
}

TEST_F(FiltresUser, ManagerDeletesOnlyOnOkAndKeepsWhatOthersSavedMeanwhile) {
    // Two identical lines and one without a tab: the first pair checks that a deletion takes a
    // single line, the other that an unreadable line is not offered.
    PoseFiltres("Factures_TESTEUR.dat", "A\tX\r\nsans tab\r\nB{N:1}\tY\r\nA\tX\r\n");
    PoseFiltres("Factures_public.dat", "P\tZ\r\n");
    frmGestionFiltresUsers g;
    g.G_PrefixeFichiersFiltre = "Factures";
    g.show();
    EXPECT_EQ(Items(g.ListePrivee), QStringList({"A|\tX", "B|{N:1}\tY", "A|\tX"}));
    EXPECT_EQ(Items(g.ListePublique), QStringList({"P|\tZ"}));
    EXPECT_FALSE(g.ListePublique->isEnabled());
    EXPECT_FALSE(g.DelListePublique->isEnabled());

    Ecran::Clique(g.DelListePrivee);
    EXPECT_EQ(Repondeur().Textes(), QStringList({"Vous devez préalablement choisir un filtre à supprimer !!"}));
    Repondeur().Vide();
    Choisit(g.ListePrivee, 0);
    // The answer is queued before the click that asks the question; Non must leave all three lines
    // in place.
    Repondeur().Repondra(Plateforme::Reponse::Non);
    Ecran::Clique(g.DelListePrivee);
    EXPECT_EQ(Repondeur().Textes(), QStringList({"Supprimer le filtre: A ?"}));
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Confirmation");
    EXPECT_EQ(g.ListePrivee->topLevelItemCount(), 3);
    Choisit(g.ListePrivee, 0);
    Ecran::Clique(g.DelListePrivee);
    // Of the two equal lines only the one clicked goes. The selection is cleared as well, so
    // another click on delete cannot take a line the user did not pick.
    EXPECT_EQ(Items(g.ListePrivee), QStringList({"B|{N:1}\tY", "A|\tX"}));
    EXPECT_TRUE(g.ListePrivee->selectedItems().isEmpty());
    // Nothing is written before OK.
    EXPECT_EQ(Texte("Factures_TESTEUR.dat"), "A\tX\r\nsans tab\r\nB{N:1}\tY\r\nA\tX\r\n");

    // Meanwhile the same user saves a filter from another session.
    ASSERT_TRUE(FiltresUtilisateur::AjouteLigne(Chemin("FiltresUser\\Factures_TESTEUR.dat"), "C\tW"));
    Valide(g);
    // OK applies the deletions to the file as it is now, not to the list loaded on opening. One
    // "A" is taken out and the other kept, "C" survives although the manager did not show it, and
    // the line without a tab is not written back.
    EXPECT_EQ(Texte("Factures_TESTEUR.dat"), "B{N:1}\tY\r\nA\tX\r\nC\tW\r\n");
    // Without the right the public file is left as it was.
    EXPECT_EQ(Texte("Factures_public.dat"), "P\tZ\r\n");
}

TEST_F(FiltresUser, PublicFileRewrittenUnderLockKeepsAnotherUsersNewFilter) {
    PoseFiltres("Clients_public.dat", "Lyon\tFILTRE_VALS:Ville:Lyon\t\r\nParis\tFILTRE_VALS:Ville:Paris\t\r\n");
    MultiUser::G_Utilisateur = "CHEF";
    frmGestionFiltresUsers chef;
    chef.G_PrefixeFichiersFiltre = "Clients";
    chef.show();
    ASSERT_TRUE(chef.ListePublique->isEnabled());
    Choisit(chef.ListePublique, 0);
    // Lyon leaves the list on screen only; the file still holds it when the other user adds a
    // line.
    Ecran::Clique(chef.DelListePublique);

    // Another user with the right adds a public filter while CHEF's manager is open.
    MultiUser::G_Utilisateur = "ADJOINT";
    ASSERT_TRUE(FiltresUtilisateur::AjouteLigne(Chemin("FiltresUser\\Clients_public.dat"), "Nice\tFILTRE_VALS:Ville:Nice\t"));

    // The user is switched back before OK, because the name of the private file written at the
    // same time depends on it.
    MultiUser::G_Utilisateur = "CHEF";
    Valide(chef);
    // Writing back the list as loaded would have left Paris alone and lost Nice.
    EXPECT_EQ(Texte("Clients_public.dat"), "Paris\tFILTRE_VALS:Ville:Paris\t\r\nNice\tFILTRE_VALS:Ville:Nice\t\r\n");
    // The manager's OK creates the user's own file when there was none.
    EXPECT_TRUE(Existe("FiltresUser/Clients_CHEF.dat"));
    EXPECT_EQ(Texte("Clients_CHEF.dat"), "");
    EXPECT_FALSE(Existe("FiltresUser/Clients_public.dat.lck"));
}

TEST_F(FiltresUser, LockHeldByAnotherUserAsksAndNeverWritesWithoutIt) {
    PoseFiltres("Clients_public.dat", "Lyon\tX\r\n");
    // The lock file names its holder on the first line, which is where the message takes ADJOINT
    // from.
    PoseFiltres("Clients_public.dat.lck", "ADJOINT\r\n");
    const QString fichier = Chemin("FiltresUser\\Clients_public.dat");
    Repondeur().Repondra(Plateforme::Reponse::Annuler);
    // Cancelling the question gives up the whole addition: the caller gets false and the line is
    // not written without the lock.
    EXPECT_FALSE(FiltresUtilisateur::AjouteLigne(fichier, "Nice\tY"));
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte,
              "Le fichier des filtres est en cours de modification par ADJOINT.\r\nVeuillez réessayer dans un instant.");
    EXPECT_EQ(Repondeur().Dernier().demande.boutons, Plateforme::Boutons::ReessayerAnnuler);
    EXPECT_EQ(Texte("Clients_public.dat"), "Lyon\tX\r\n");

    // The other user is done while the question is shown: trying again writes.
    stockage_test::RepondeurAction libere([&](const Plateforme::DemandeMessage&) {
        // The lock goes away while the question is being answered, so the new attempt finds the
        // way free.
        QFile::remove(Local("FiltresUser/Clients_public.dat.lck"));
        return Plateforme::Reponse::Reessayer;
    });
    EXPECT_TRUE(FiltresUtilisateur::AjouteLigne(fichier, "Nice\tY"));
    // One question was enough: the attempt after it took the lock, wrote behind the existing line
    // and removed its own lock file.
    EXPECT_EQ(libere.textes.size(), 1);
    EXPECT_EQ(Texte("Clients_public.dat"), "Lyon\tX\r\nNice\tY\r\n");
    EXPECT_FALSE(Existe("FiltresUser/Clients_public.dat.lck"));
}

} // namespace
