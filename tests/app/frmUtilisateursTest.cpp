/*
 * Opens the users editor on a real password.dat, works it with simulated clicks and keys, and
 * checks the line held for a user, the messages shown and the file written. A user is one line of
 * tab-separated fields: USER, the name, the password hash, a further field, then the rights, in
 * upper case for writing and in lower case for reading only. Changing an input rebuilds the line
 * of the user shown, G_OldUser; Valider, or closing with Oui, checks the lines and then writes
 * them. Answers are queued in Repondeur before the action that asks. After a save, VideCache comes
 * before the mot_de_passe queries so that they see the new file.
 */
#include "app/frmUtilisateurs.h"

#include "app/LogiqueUtilisateurs.h"
#include "controls/ControlBouton.h"
#include "controls/VQ_popup.h"
#include "core/modele/ClassTable.h"
#include "core/modele/ClassApplication.h"
#include "tests/app/EssaiAppli.h"

#include <QCheckBox>
#include <QMenu>
#include <QTreeWidget>
#include <memory>

using Plateforme::Reponse;

namespace {

const QString CRLF = "\r\n";
// The messages are compared whole, so a change to the editor's wording, even to a space or a line
// break, has to be made here as well.
const QString Succes = QString::fromUtf8("Les modifications seront prises en compte lors du prochain redémarrage du "
                                         "logiciel !!");
const QString SansNom = QString::fromUtf8("Sauvegarde impossible: un utilisateur n'a pas de nom..\r\n\r\n"
                                          "Veuillez renseigner le nom de l'utilisateur.");
const QString Question = QString::fromUtf8("Sauvegarder les modifications apportées ?");
const QString SansSuper = QString::fromUtf8(
    "ATTENTION: Aucun utilisateur n'aura accès aux utilisateurs (fenêtre courante) !\r\n\r\n"
    "Etes-vous sûr de vouloir enregistrer vos modifications et donc de ne plus avoir accès aux utilisateurs ?");

// An application folder with its users file, the profiles of a parameter file and one
// table that names a right; the editor opens on it.
class EditeurUtilisateurs : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        // The path, the profiles and the table list are globals that the editor reads, so they are
        // in place before Ouvre builds it.
        G_frmMain().G_AppPath = appli.Programme();
        auto a = std::make_shared<ClassApplication>();
        a->Titre = "Devis";
        // The semicolon separates the rights and the colon brings in a heading: this gives Ventes,
        // then Achats under the heading Commerce. The table's right, Stock, follows them, so the
        // boxes have the indexes 0, 1 and 2.
        a->ListeProfils = "Ventes;Achats:Commerce";
        G_frmMain().G_Application = a;
        auto t = std::make_shared<ClassTable>();
        t->NomTable = "Stock";
        t->AppliDroit = "Stock";
        G_frmMain().G_ListeTables.Add(t, "Stock");
        Repondeur().Vide();
    }
    // The users file has to be written before this call, because the window comes up with its list
    // filled. It is shown without a modal loop, so the test goes on while it is open; show also
    // lays out the rows that Clique aims at.
    std::unique_ptr<frmUtilisateurs> Ouvre() {
        auto f = std::make_unique<frmUtilisateurs>();
        f->show();
        return f;
    }
    QString Fichier() const {
        try {
            return mot_de_passe::LitFichierUtilisateurs();
        } catch (const std::exception&) {
            // A file that cannot be read becomes a text no users file would hold, so a comparison
            // fails with a readable message instead of an exception.
            return "<absent>";
        }
    }
    // The rectangle is in viewport coordinates, so the click goes to the viewport and not to the
    // tree itself. The row has to exist.
    static void Clique(frmUtilisateurs& f, int i) {
        const QRect r = f.articles->visualItemRect(f.articles->topLevelItem(i));
        Ecran::Clique(f.articles->viewport(), Qt::LeftButton, r.center());
    }
    // Chooses an entry of the list's right-click menu (the right button keeps the selection).
    static void Menu(frmUtilisateurs& f, const QString& entree) {
        // This comes first because the right click opens the menu and waits in it. The point near
        // the bottom of the list is below the rows, so no other user is hit.
        Ecran::QuandMenu(&f, entree);
        Ecran::Clique(f.articles->viewport(), Qt::RightButton, QPoint(4, f.articles->viewport()->height() - 4));
    }
    // Types over the whole text; a character beyond ASCII goes as a key with its text.
    static void Tape(QLineEdit* champ, const QString& texte) {
        // The first key replaces the selection. With an empty text no key is sent and the old text
        // stays, selected; a caller that wants an empty field presses Backspace afterwards.
        champ->selectAll();
        for (const QChar c : texte) {
            if (c.unicode() < 128)
                QTest::keyClick(champ, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, champ, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    static void Valide(frmUtilisateurs& f) { Ecran::Clique(f.Valider); }
    static QString Ligne(frmUtilisateurs& f, int i) { return frmUtilisateurs::Ligne(f.articles->topLevelItem(i)); }
    static QStringList Noms(frmUtilisateurs& f) {
        QStringList noms;
        for (int i = 0; i < f.articles->topLevelItemCount(); ++i) noms << f.articles->topLevelItem(i)->text(0);
        return noms;
    }
    // The popup's items once it shows, then closed without a choice.
    static QStringList ItemsPopup(frmUtilisateurs& f) {
        // The zero timer fires inside the popup's own event loop and closes it; without it the
        // right click below would not return. The items can still be read once the popup is
        // closed.
        QTimer::singleShot(0, &f, [&f] { f.Popup->popup->close(); });
        Ecran::Clique(f.articles->viewport(), Qt::RightButton, QPoint(4, f.articles->viewport()->height() - 4));
        QStringList items;
        for (const ClassuNcHOIX& c : f.Popup->Items()) items << c.MotCle;
        return items;
    }

    // Alice may write Ventes, may only read Achats and has no right on Stock. The line is built
    // once per test, so a before and after comparison uses the same hash.
    const QString Alice = "USER\tALICE\t" + mot_de_passe::HacheMotDePasse("a") + "\t0\tVENTES\tachats\tSUPERUTILISATEUR";
};

} // namespace

// With a single user in the file there is nothing to choose, so the editor shows that user without
// a click.
TEST_F(EditeurUtilisateurs, OneUserOpensShownWithItsNameSelected) {
    Utilisateurs("PROFILS_OK_PAR_DEFAUT\tVentes\r\n\r\n" + Alice + "\r\n");
    auto f = Ouvre();
    EXPECT_EQ(f->windowTitle(), "Utilisateurs");
    EXPECT_EQ(f->ListeDroits, QStringList({"Ventes", "Achats", "Stock"}));
    ASSERT_EQ(f->TitreCateg.size(), 1);
    EXPECT_EQ(f->TitreCateg[0]->text(), "Commerce");
    EXPECT_EQ(f->Profil[2]->text(), "Stock");
    EXPECT_EQ(f->ProfilsParDefaut, "Ventes");
    // G_OldUser is the row whose data fills the inputs; its green background marks it in the list.
    ASSERT_EQ(f->G_OldUser, f->articles->topLevelItem(0));
    EXPECT_EQ(f->G_OldUser->background(0).color(), QColor(0, 255, 0));
    EXPECT_EQ(f->Utilisateur->text(), "ALICE");
    EXPECT_EQ(f->Utilisateur->selectedText(), "ALICE");
    // The stored password is never shown; the box only says there is one.
    EXPECT_EQ(f->Motdepasse->text(), "");
    EXPECT_EQ(f->Motdepasse->echoMode(), QLineEdit::Password);
    EXPECT_EQ(f->Motdepasse->placeholderText(), QString::fromUtf8("(inchangé)"));
    // VENTES ticks both the write and the read box, achats ticks the read box alone, and Stock,
    // absent from the line, ticks neither.
    EXPECT_TRUE(f->Profil[0]->isChecked());
    EXPECT_TRUE(f->LProfil[0]->isChecked());
    EXPECT_FALSE(f->Profil[1]->isChecked());
    EXPECT_TRUE(f->LProfil[1]->isChecked());
    EXPECT_FALSE(f->LProfil[2]->isChecked());
    EXPECT_TRUE(f->SuperUtilisateur->isChecked());
    EXPECT_TRUE(f->Valider->Enabled());
    // Filling the inputs on opening does not count as a change, otherwise closing at once would
    // ask whether to save.
    EXPECT_FALSE(f->G_PasswdModifie);
}

TEST_F(EditeurUtilisateurs, TwoUsersOpenWithNothingShownUntilAClick) {
    // Bob's password field is empty and his single right is for reading.
    Utilisateurs(Alice + "\r\nUSER\tBOB\t\t0\tstock\r\n");
    auto f = Ouvre();
    EXPECT_EQ(f->G_OldUser, nullptr);
    EXPECT_FALSE(f->Utilisateur->isEnabled());
    EXPECT_FALSE(f->Motdepasse->isEnabled());
    EXPECT_FALSE(f->Profil[0]->isEnabled());
    EXPECT_FALSE(f->SuperUtilisateur->isEnabled());
    Clique(*f, 1);
    EXPECT_EQ(f->G_OldUser, f->articles->topLevelItem(1));
    EXPECT_EQ(f->Utilisateur->text(), "BOB");
    EXPECT_TRUE(f->Utilisateur->isEnabled());
    EXPECT_TRUE(f->Profil[0]->isEnabled());
    EXPECT_TRUE(f->LProfil[2]->isChecked());
    // Bob has no password, so the box does not show the placeholder that Alice's does.
    EXPECT_EQ(f->Motdepasse->placeholderText(), "");
    // Moving with the keyboard shows nobody else, and edits still go to the user shown.
    QTest::keyClick(f->articles, Qt::Key_Up);
    EXPECT_EQ(f->articles->currentItem(), f->articles->topLevelItem(0));
    EXPECT_EQ(f->Utilisateur->text(), "BOB");
    // Changing the user shown moves the green mark and gives Bob's row its white background back;
    // it does not count as a change either.
    Clique(*f, 0);
    EXPECT_EQ(f->articles->topLevelItem(1)->background(0).color(), QColor(Qt::white));
    EXPECT_FALSE(f->G_PasswdModifie);
}

TEST_F(EditeurUtilisateurs, CreatesCopiesAndDeletesUsersAndTheNextStartAppliesThem) {
    Utilisateurs("PROFILS_OK_PAR_DEFAUT\tVentes\r\n" + Alice + "\r\n");
    auto f = Ouvre();
    // Creation adds the row, shows it and then tells the user what to fill in.
    Ecran::Clique(f->CreerUtilisateur);
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
    EXPECT_EQ(Repondeur().Dernier().demande.texte,
              QString::fromUtf8("L'utilisateur \"Nouveau\" vient d'être créé !\r\n"
                                "Veuillez définir pour ce nouvel utilisateur:\r\n* son nom ou alias,\r\n"
                                "* son mot de passe,\r\n* ses droits de lecture/écriture"));
    EXPECT_EQ(Noms(*f), QStringList({"ALICE", "Nouveau"}));
    // The new line stops after an empty password; the field with 0 and the rights appear once an
    // input rebuilds it.
    EXPECT_EQ(Ligne(*f, 1), "USER\tNouveau\t");
    EXPECT_EQ(f->G_OldUser, f->articles->topLevelItem(1));

    Tape(f->Utilisateur, "Bob");
    QTest::keyClicks(f->Motdepasse, "s3cret");
    // Ticking the write box ticks the read box too, because writing includes reading.
    Ecran::Clique(f->Profil[0]);
    EXPECT_TRUE(f->LProfil[0]->isChecked());
    // The read box alone gives the lower-case stock in the line checked below.
    Ecran::Clique(f->LProfil[2]);
    const QString bob = Ligne(*f, 1);
    // The line holds the hash as soon as the password is typed, not just after the save. The
    // rights follow the order of the boxes, not that of the clicks.
    EXPECT_TRUE(bob.startsWith("USER\tBob\t$y$"));
    EXPECT_TRUE(bob.endsWith("\t0\tVENTES\tstock"));
    EXPECT_FALSE(bob.contains("s3cret", Qt::CaseInsensitive));

    // A copy of Bob, renamed: same password and rights.
    Menu(*f, "Copier");
    EXPECT_EQ(f->NomCopie, "Bob");
    EXPECT_TRUE(ItemsPopup(*f).contains("COLLER_USER"));
    Menu(*f, "Coller");
    EXPECT_EQ(Noms(*f), QStringList({"ALICE", "Bob", "Bob"}));
    // The copy is the same line down to the hash, so Carl will log in with Bob's password. Two
    // users of one name are allowed in the list until the save checks them.
    EXPECT_EQ(Ligne(*f, 2), bob);
    Tape(f->Utilisateur, "Carl");
    EXPECT_EQ(Noms(*f), QStringList({"ALICE", "Bob", "Carl"}));

    // One more user, deleted again after the confirmation.
    Menu(*f, "Ajouter un utilisateur");
    EXPECT_EQ(Noms(*f), QStringList({"ALICE", "Bob", "Carl", "Nouveau"}));
    // Emptied here because creating the user has just shown its own message, and the test wants
    // the confirmation to be the one call recorded.
    Repondeur().Vide();
    Repondeur().Repondra(Reponse::OK);
    Menu(*f, "Supprimer");
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, "Supprimer l'utilisateur Nouveau ?");
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Confirmation suppression");
    EXPECT_EQ(Noms(*f), QStringList({"ALICE", "Bob", "Carl"}));
    // No neighbour is shown in place of the deleted user: the inputs are disabled until another
    // row is clicked.
    EXPECT_EQ(f->G_OldUser, nullptr);
    EXPECT_FALSE(f->Utilisateur->isEnabled());

    Repondeur().Vide();
    Valide(*f);
    EXPECT_EQ(Repondeur().Textes(), QStringList({Succes}));
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "ATTENTION");
    EXPECT_FALSE(f->isVisible());

    // The next start: the login's reader.
    const QString texte = Fichier();
    // The default profiles come first, then a blank line, then the users.
    EXPECT_TRUE(texte.startsWith("PROFILS_OK_PAR_DEFAUT\tVentes\r\n\r\nUSER\tALICE\t"));
    EXPECT_FALSE(texte.contains("s3cret", Qt::CaseInsensitive));
    mot_de_passe::VideCache();
    EXPECT_EQ(mot_de_passe::ListeUtilisateurs(), "ALICE\r\nBob\r\nCarl\r\n");
    // The password was typed as s3cret; neither its case nor that of the name counts, but the
    // digit does, as the check with secret shows.
    EXPECT_TRUE(mot_de_passe::VerifieMotDePasse("BOB", "S3CRET"));
    EXPECT_TRUE(mot_de_passe::VerifieMotDePasse("carl", "s3cret"));
    EXPECT_FALSE(mot_de_passe::VerifieMotDePasse("BOB", "secret"));
    EXPECT_TRUE(mot_de_passe::VerifieMotDePasse("ALICE", "a"));
    // E asks for writing and L for reading. Bob's VENTES line entry grants the first; his
    // lower-case stock grants reading and refuses writing.
    EXPECT_TRUE(mot_de_passe::IsDroit("BOB", "Ventes", "E"));
    EXPECT_TRUE(mot_de_passe::IsDroit("BOB", "Stock", "L"));
    EXPECT_FALSE(mot_de_passe::IsDroit("BOB", "Stock", "E"));
    EXPECT_FALSE(mot_de_passe::IsDroit("BOB", "Achats", "L"));
    EXPECT_TRUE(mot_de_passe::IsSuperUtilisateur("ALICE"));
    EXPECT_FALSE(mot_de_passe::IsSuperUtilisateur("CARL"));
}

// A left click beside the names is on no user: the user shown stays shown and selected, and
// a key typed then does not replace the name.
TEST_F(EditeurUtilisateurs, AClickBesideTheNamesChangesNothing) {
    Utilisateurs(Alice + "\r\nUSER\tBOB\t\t0\tstock\r\n");
    auto f = Ouvre();
    Clique(*f, 1);
    ASSERT_EQ(f->Utilisateur->text(), "BOB");
    const QString ligne = Ligne(*f, 1);
    const QPoint vide(4, f->articles->viewport()->height() - 4);
    // Makes sure the point is really on no row; otherwise the clicks below would prove nothing.
    ASSERT_EQ(f->articles->itemAt(vide), nullptr);
    Ecran::Clique(f->articles->viewport(), Qt::LeftButton, vide);
    Ecran::DoubleClique(f->articles->viewport(), vide);
    EXPECT_EQ(f->articles->currentItem(), f->articles->topLevelItem(1));
    EXPECT_TRUE(f->articles->topLevelItem(1)->isSelected());
    // Goes to whichever widget holds the focus, if there is one. Had the click selected the name
    // again, this key would have replaced it.
    if (QWidget* focus = QApplication::focusWidget()) Ecran::Touche(focus, Qt::Key_Z);
    EXPECT_EQ(f->Utilisateur->text(), "BOB");
    EXPECT_EQ(Ligne(*f, 1), ligne);
    EXPECT_EQ(f->G_OldUser, f->articles->topLevelItem(1));
}

TEST_F(EditeurUtilisateurs, PopupOffersPasteOnlyAfterACopyAndRightClickKeepsTheSelection) {
    Utilisateurs(Alice + "\r\nUSER\tBOB\t\t0\r\n");
    auto f = Ouvre();
    // Five items: three commands and two separators, with no COLLER_USER as nothing has been
    // copied.
    EXPECT_EQ(ItemsPopup(*f), QStringList({"AJOUT_USER", "-", "COPIER_USER", "-", "DETRUIRE"}));
    // Copy with no user selected empties the buffer.
    Menu(*f, "Copier");
    EXPECT_EQ(f->NomCopie, "");
    EXPECT_FALSE(ItemsPopup(*f).contains("COLLER_USER"));
    Clique(*f, 0);
    // The popup has to be closed here too, but this click lands on Bob's row, which ItemsPopup
    // would avoid.
    QTimer::singleShot(0, f.get(), [&f] { f->Popup->popup->close(); });
    const QRect r = f->articles->visualItemRect(f->articles->topLevelItem(1));
    Ecran::Clique(f->articles->viewport(), Qt::RightButton, r.center());
    // Alice stays the current user although the click was on Bob, so a menu entry would act on
    // her.
    EXPECT_EQ(f->articles->currentItem(), f->articles->topLevelItem(0));
    EXPECT_EQ(f->Popup->NbItems(), 5);
    // A remembered line that is no user line pastes nothing.
    f->NomCopie = "X";
    f->LigneCopiee = "AUTRE\tX";
    Menu(*f, "Coller");
    EXPECT_EQ(f->articles->topLevelItemCount(), 2);
}

TEST_F(EditeurUtilisateurs, TheOnlyUserCannotBeDeletedAndCancelKeepsAUser) {
    Utilisateurs(Alice + "\r\n");
    auto f = Ouvre();
    // Called directly, without the menu. The refusal comes before any question, so no answer is
    // queued.
    f->DemandeSuppression();
    EXPECT_EQ(Repondeur().Textes(), QStringList({"Suppression impossible: Vous devez laisser au moins 1 utilisateur !!"}));
    // A second user makes deletion possible, so the next request gets as far as the confirmation,
    // which is then cancelled.
    Menu(*f, "Ajouter un utilisateur");
    Repondeur().Vide();
    Repondeur().Repondra(Reponse::Annuler);
    f->DemandeSuppression();
    EXPECT_EQ(f->articles->topLevelItemCount(), 2);
}

TEST_F(EditeurUtilisateurs, InputsRebuildTheLineAsTheyChange) {
    // The field holding 7 has to survive the rebuilds below, and Factures is neither the
    // upper-case nor the lower-case form of the right.
    Utilisateurs("USER\tBOB\t\t7\tFactures\tVENTES\r\n");
    // Changed before the window is built, because the boxes are made from this list when it opens.
    G_frmMain().G_Application->ListeProfils = "Ventes;FACTURES";
    auto f = Ouvre();
    // Mixed case matches no right.
    EXPECT_TRUE(f->Profil[0]->isChecked());
    EXPECT_FALSE(f->Profil[1]->isChecked());
    EXPECT_FALSE(f->LProfil[1]->isChecked());
    // The rebuild writes the rights from the boxes alone: the mixed-case Factures disappears and
    // FACTURES takes its place after VENTES.
    Ecran::Clique(f->Profil[1]);
    EXPECT_TRUE(f->LProfil[1]->isChecked());
    EXPECT_EQ(Ligne(*f, 0), "USER\tBOB\t\t7\tVENTES\tFACTURES");
    // Unticking the write box leaves the read box ticked, so the right goes to lower case instead
    // of leaving the line.
    Ecran::Clique(f->Profil[1]);
    EXPECT_EQ(Ligne(*f, 0), "USER\tBOB\t\t7\tVENTES\tfactures");
    EXPECT_TRUE(f->G_PasswdModifie);

    // The name keeps only the characters a user name may hold.
    Tape(f->Utilisateur, QString::fromUtf8("Ab-Cd Eé.9"));
    EXPECT_EQ(f->Utilisateur->text(), "AbCd E9");
    EXPECT_EQ(f->articles->topLevelItem(0)->text(0), "AbCd E9");

    // "DEFAUT" never has a password, whatever the box holds.
    Tape(f->Utilisateur, "defaut");
    QTest::keyClicks(f->Motdepasse, "x");
    EXPECT_EQ(Ligne(*f, 0), "USER\tdefaut\t\t7\tVENTES\tfactures");
    // Another user's password typed then wiped: no password.
    Tape(f->Utilisateur, "Eve");
    EXPECT_TRUE(Ligne(*f, 0).startsWith("USER\tEve\t$y$"));
    // Backspace removes the one character. A box emptied by typing means no password, unlike the
    // untouched empty box of an opened user, which keeps the old one.
    QTest::keyClick(f->Motdepasse, Qt::Key_Backspace);
    EXPECT_EQ(Ligne(*f, 0), "USER\tEve\t\t7\tVENTES\tfactures");
}

TEST_F(EditeurUtilisateurs, UnchangedUsersAreWrittenBackWithClearPasswordsHashed) {
    // Four kinds of line: a clear password, a line that is no user, a user cut short after the
    // name, and a password already hashed.
    Utilisateurs("USER\tALICE\tSecret\t0\tVENTES\tSUPERUTILISATEUR\r\nAUTRE\tligne\r\nUSER\tSEUL\r\n"
                 "USER\tBOB\t$y$ancien\t0\r\n");
    auto f = Ouvre();
    Valide(*f);
    EXPECT_EQ(Repondeur().Textes(), QStringList({Succes}));
    const QStringList lignes = Fichier().split(CRLF);
    // Six pieces: the default profiles, the blank line, three lines, and the empty text after the
    // last line break. Of the four lines read, one is therefore not written back.
    ASSERT_EQ(lignes.size(), 6) << Fichier().toStdString();
    // This line is written even though the file read had none.
    EXPECT_EQ(lignes[0], "PROFILS_OK_PAR_DEFAUT\t");
    EXPECT_EQ(lignes[1], "");
    const QStringList alice = lignes[2].split('\t');
    ASSERT_EQ(alice.size(), 6);
    EXPECT_TRUE(mot_de_passe::IsMotDePasseHache(alice[2]));
    EXPECT_EQ(lignes[2].section('\t', 3), "0\tVENTES\tSUPERUTILISATEUR");
    // A password that is already a hash is kept as it stands; hashing it again would lock Bob out.
    EXPECT_EQ(lignes[4], "USER\tBOB\t$y$ancien\t0");
    mot_de_passe::VideCache();
    // The clear password still opens the account once hashed, and in another case.
    EXPECT_TRUE(mot_de_passe::VerifieMotDePasse("ALICE", "SECRET"));
}

TEST_F(EditeurUtilisateurs, OkRefusesNamelessAndDuplicateUsersAndAsksWithoutASuperUser) {
    const QString avant = "PROFILS_OK_PAR_DEFAUT\t\r\n\r\n" + Alice + "\r\n";
    Utilisateurs(avant);
    auto f = Ouvre();
    Menu(*f, "Ajouter un utilisateur");
    Tape(f->Utilisateur, "");
    // Tape with an empty text has just selected the name, and this key removes it.
    QTest::keyClick(f->Utilisateur, Qt::Key_Backspace);
    ASSERT_EQ(f->articles->topLevelItem(1)->text(0), "");
    Repondeur().Vide();
    Valide(*f);
    EXPECT_EQ(Repondeur().Textes(), QStringList({SansNom}));
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Devis");
    EXPECT_TRUE(f->isVisible());

    // Names are compared without regard to case, so alice collides with ALICE. The message quotes
    // the name as typed.
    Tape(f->Utilisateur, "alice");
    Repondeur().Vide();
    Valide(*f);
    EXPECT_EQ(Repondeur().Textes(),
              QStringList({QString::fromUtf8("Sauvegarde impossible: plusieurs utilisateurs portent le nom alice..\r\n"
                                             "\r\nVeuillez donner un nom différent à chaque utilisateur.")}));
    EXPECT_TRUE(f->isVisible());

    // The name is now unique, and Alice, the one super user, loses that right, so the save gets as
    // far as its last question.
    Tape(f->Utilisateur, "bob");
    Clique(*f, 0);
    Ecran::Clique(f->SuperUtilisateur);
    Repondeur().Vide();
    Repondeur().Repondra(Reponse::Annuler);
    Valide(*f);
    EXPECT_EQ(Repondeur().Textes(), QStringList({SansSuper}));
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "ATTENTION");
    EXPECT_EQ(Repondeur().Dernier().demande.boutons, Plateforme::Boutons::OKAnnuler);
    EXPECT_TRUE(f->isVisible());
    // A refused or cancelled save leaves the file as it was.
    EXPECT_EQ(Fichier(), avant);

    Repondeur().Vide();
    Repondeur().Repondra(Reponse::OK);
    Valide(*f);
    // The warning comes before the write and the success message after it.
    EXPECT_EQ(Repondeur().Textes(), QStringList({SansSuper, Succes}));
    EXPECT_FALSE(f->isVisible());
    mot_de_passe::VideCache();
    EXPECT_FALSE(mot_de_passe::IsSuperUtilisateur("ALICE"));
    EXPECT_EQ(mot_de_passe::ListeUtilisateurs(), "ALICE\r\nbob\r\n");
}

TEST_F(EditeurUtilisateurs, ClosingWithYesRunsTheChecksOfOk) {
    const QString avant = "PROFILS_OK_PAR_DEFAUT\t\r\n\r\n" + Alice + "\r\n";
    Utilisateurs(avant);
    auto f = Ouvre();
    // The only user is shown on opening, so Copier takes Alice without a click; the list then
    // holds two super users named ALICE.
    Menu(*f, "Copier");
    Menu(*f, "Coller");

    // A duplicate: the save is refused and the window stays open with its changes.
    Repondeur().Repondra(Reponse::Oui);
    // reject does not simply close: it asks first, and with Oui it runs the same checks as
    // Valider.
    f->reject();
    // value(0) gives an empty text if nothing was asked, so the test fails there instead of
    // reading past the end.
    EXPECT_EQ(Repondeur().Textes().value(0), Question);
    EXPECT_EQ(Repondeur().appels.value(0).demande.titre, " ");
    EXPECT_EQ(Repondeur().appels.value(0).demande.boutons, Plateforme::Boutons::OuiNonAnnuler);
    EXPECT_TRUE(Repondeur().Textes().value(1).startsWith("Sauvegarde impossible: plusieurs utilisateurs"));
    EXPECT_TRUE(f->isVisible());
    // The changes stay marked as unsaved, so the next attempt to close asks again.
    EXPECT_TRUE(f->G_PasswdModifie);

    // Nameless.
    Tape(f->Utilisateur, "");
    QTest::keyClick(f->Utilisateur, Qt::Key_Backspace);
    Repondeur().Vide();
    Repondeur().Repondra(Reponse::Oui);
    f->reject();
    EXPECT_EQ(Repondeur().Textes(), QStringList({Question, SansNom}));
    EXPECT_TRUE(f->isVisible());

    // No super user left (the copy was one too), and the warning cancelled.
    Tape(f->Utilisateur, "BOB");
    // The copy is still the user shown, so its box is unticked first, then Alice's after the click
    // on her row.
    Ecran::Clique(f->SuperUtilisateur);
    Clique(*f, 0);
    Ecran::Clique(f->SuperUtilisateur);
    Repondeur().Vide();
    // The answers are used in order: Oui for the question on closing, Annuler for the warning that
    // follows.
    Repondeur().Repondra(Reponse::Oui);
    Repondeur().Repondra(Reponse::Annuler);
    f->reject();
    EXPECT_EQ(Repondeur().Textes(), QStringList({Question, SansSuper}));
    EXPECT_TRUE(f->isVisible());

    // Cancel keeps the window; No would close it without writing.
    Repondeur().Vide();
    Repondeur().Repondra(Reponse::Annuler);
    f->reject();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(Fichier(), avant);

    // Yes once every check passes: written, closed, without the message of OK.
    Ecran::Clique(f->SuperUtilisateur);
    Repondeur().Vide();
    Repondeur().Repondra(Reponse::Oui);
    f->reject();
    EXPECT_EQ(Repondeur().Textes(), QStringList({Question}));
    EXPECT_FALSE(f->isVisible());
    mot_de_passe::VideCache();
    EXPECT_EQ(mot_de_passe::ListeUtilisateurs(), "ALICE\r\nBOB\r\n");
    // Bob's line was pasted from Alice's, so her password opens his account.
    EXPECT_TRUE(mot_de_passe::VerifieMotDePasse("BOB", "a"));
}

TEST_F(EditeurUtilisateurs, ClosingWithNoWritesNothingAndWithoutChangesAsksNothing) {
    const QString avant = Alice + "\r\n";
    Utilisateurs(avant);
    {
        // The first window lives in its own block, so it is destroyed before the second one opens.
        auto f = Ouvre();
        f->reject();
        EXPECT_TRUE(Repondeur().appels.isEmpty());
        EXPECT_FALSE(f->isVisible());
    }
    auto f = Ouvre();
    // Adding a user counts as a change even if none of its fields is edited.
    Menu(*f, "Ajouter un utilisateur");
    Repondeur().Repondra(Reponse::Non);
    // Closing the window goes through the same question as reject.
    f->close();
    EXPECT_EQ(Repondeur().Textes(), QStringList({Question}));
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(Fichier(), avant);
}

TEST_F(EditeurUtilisateurs, FailedWriteKeepsTheOldFileAndTheWindowOpen) {
    const QString avant = "PROFILS_OK_PAR_DEFAUT\t\r\n\r\n" + Alice + "\r\n";
    Utilisateurs(avant);
    auto f = Ouvre();
    Menu(*f, "Ajouter un utilisateur");
    Tape(f->Utilisateur, "BOB");
    // The raw bytes are kept, so the comparison after the failure does not depend on how the file
    // is decoded.
    const QByteArray octets = *Disque::LitOctets(appli.Programme() + "\\password.dat");
    {
        // No file may grow beyond the size of the current one. The new content is the old one plus
        // Bob's line, so writing it has to fail. The block lifts the limit before the checks.
        LimiteTailleFichiers limite(static_cast<rlim_t>(octets.size()));
        Valide(*f);
    }
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "ERREUR");
    EXPECT_TRUE(Repondeur().Dernier().demande.texte.startsWith(
        QString::fromUtf8("Les modifications n'ont pas pu être enregistrées:\r\nÉcriture impossible du fichier ")));
    EXPECT_TRUE(Repondeur().Dernier().demande.texte.endsWith(
        QString::fromUtf8("\r\n\r\nLe fichier des utilisateurs précédent est conservé.")));
    // The previous file is intact to the byte, so the failed write did not go into it.
    EXPECT_EQ(*Disque::LitOctets(appli.Programme() + "\\password.dat"), octets);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->G_PasswdModifie);

    // The same failure on closing with Yes keeps the window open as well.
    Repondeur().Vide();
    Repondeur().Repondra(Reponse::Oui);
    {
        LimiteTailleFichiers limite(static_cast<rlim_t>(octets.size()));
        f->reject();
    }
    // Two calls: the question on closing, then the write error.
    EXPECT_EQ(Repondeur().appels.size(), 2);
    EXPECT_TRUE(f->isVisible());

    Repondeur().Vide();
    // With the limit gone, the same window saves what it still holds, which shows that the
    // failures lost no edits.
    Valide(*f);
    EXPECT_EQ(Repondeur().Textes(), QStringList({Succes}));
    mot_de_passe::VideCache();
    EXPECT_EQ(mot_de_passe::ListeUtilisateurs(), "ALICE\r\nBOB\r\n");
}

TEST_F(EditeurUtilisateurs, MissingUsersFileOpensEmptyAndASaveCreatesIt) {
    // No users file has been written in this test, and the editor opens with an empty list instead
    // of an error.
    auto f = Ouvre();
    EXPECT_EQ(f->articles->topLevelItemCount(), 0);
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    Ecran::Clique(f->CreerUtilisateur);
    // The creation has shown the new user, so the name and the right below go to it without a
    // click.
    Tape(f->Utilisateur, "Chef");
    Ecran::Clique(f->SuperUtilisateur);
    Repondeur().Vide();
    Valide(*f);
    EXPECT_EQ(Repondeur().Textes(), QStringList({Succes}));
    // No password was typed, so its field is empty; the following field is 0 for a new user, and
    // the super user right ends the line.
    EXPECT_EQ(Fichier(), "PROFILS_OK_PAR_DEFAUT\t\r\n\r\nUSER\tChef\t\t0\tSUPERUTILISATEUR\r\n");
}
