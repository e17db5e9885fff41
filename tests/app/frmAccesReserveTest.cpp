/*
 * Checks who gets through the reserved-access prompt by typing into the real window, against a
 * users file written for each test. Demande registers its keystrokes, then makes the blocking
 * request that opens the prompt and returns its verdict. The other tests drive the window directly
 * or put a counter in the prompt's place, and TearDown clears that shared hook.
 */
#include "tests/support/Modales.h"
#include "app/frmAccesReserve.h"

#include "core/services/AccesReserve.h"
#include "core/ClassUneAdresse.h"
#include "tests/app/EssaiAppli.h"

#include <QPushButton>

namespace {

// A users file with a manager holding the right for writing, a reader holding it for
// reading only, a super user without it and the password-less "DEFAUT" holding it.
class AccesReserveFixture : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        G_frmMain().G_AppPath = appli.Programme();
        // GERANT's password is stored hashed and CHEF's in clear, so the cases below go through
        // both forms.
        Utilisateurs("USER\tGERANT\t" + mot_de_passe::HacheMotDePasse("Secret") +
                     "\t0\tREMISES\r\n"
                     "USER\tLECTEUR\tl\t0\tremises\r\n"
                     "USER\tCHEF\tc\t0\tSUPERUTILISATEUR\r\n"
                     "USER\tDEFAUT\t\t0\tREMISES\r\n");
        frmAccesReserve::Installe();
        Repondeur().Vide();
    }
    void TearDown() override {
        AccesReserve::Invite() = nullptr;
        DossierAppli::TearDown();
    }
    // Asks the prompt for droit; the user types a name and a password and presses Enter.
    bool Demande(const QString& droit, const QString& nom, const QString& mot_de_passe) {
        QObject contexte;
        bool vu = false;
        // Registered before the request, because DemandeAcces returns only once the prompt has
        // closed. Without vu, a prompt that never opened could pass for a refusal.
        QuandModale<frmAccesReserve>(&contexte, [&](frmAccesReserve& invite) {
            auto* p = &invite;
            vu = true;
            EXPECT_EQ(p->windowTitle(), QString::fromUtf8("Accés réservé"));
            EXPECT_EQ(p->txtPassword->echoMode(), QLineEdit::Password);
            EXPECT_EQ(p->txtUserName->text(), "");
            QTest::keyClicks(p->txtUserName, nom);
            QTest::keyClicks(p->txtPassword, mot_de_passe);
            QTest::keyClick(p->txtPassword, Qt::Key_Return);
            // Enter has to close the prompt even on a wrong password; if it stays open, reject
            // ends it so that DemandeAcces can return.
            if (p->isVisible()) {
                ADD_FAILURE() << "l'invite est restée ouverte";
                p->reject();
            }
        });
        const bool accorde = AccesReserve::DemandeAcces(droit);
        EXPECT_TRUE(vu) << "l'invite ne s'est pas affichée";
        return accorde;
    }
};

} // namespace

TEST_F(AccesReserveFixture, GrantsOnlyAUserWhoHoldsTheRightForWriting) {
    // Case is ignored in what is typed: SECRET matches the hash of Secret. A leading "!" reverses
    // the outcome for these users: CHEF is refused REMISES but granted !REMISES, GERANT the
    // opposite.
    struct Cas {
        const char* droit;
        const char* nom;
        const char* mdp;
        bool accorde;
    } cas[] = {
        {"REMISES", "gerant", "SECRET", true},
        {"remises", "Gerant", "secret", true},
        {"REMISES", "GERANT", "faux", false},
        {"REMISES", "LECTEUR", "l", false},
        {"REMISES", "CHEF", "c", false},
        {"!REMISES", "CHEF", "c", true},
        {"!REMISES", "GERANT", "secret", false},
        {"REMISES", "", "", false},
        {"REMISES", "defaut", "", true},
        {"REMISES", "INCONNU", "x", false},
    };
    for (const Cas& c : cas) EXPECT_EQ(Demande(c.droit, c.nom, c.mdp), c.accorde) << c.droit << " " << c.nom;
    // The prompt says nothing itself: the caller reports a refusal.
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(AccesReserveFixture, EscapeRightAfterOpeningRefuses) {
    ClassUneAdresse param;
    param.str_valeur = "REMISES";
    // Starts at true so that the check after Initialisation proves the refusal is in place before
    // any key is pressed.
    param.Valeur_bool = true;
    frmAccesReserve invite;
    invite.Initialisation(param);
    EXPECT_FALSE(param.Valeur_bool);
    // exec blocks, so the key is queued to fire inside its event loop.
    QTimer::singleShot(0, &invite, [&invite] { QTest::keyClick(&invite, Qt::Key_Escape); });
    invite.exec();
    EXPECT_FALSE(param.Valeur_bool);
}

TEST_F(AccesReserveFixture, TheLoggedInUsersOwnRightAsksNothing) {
    int demandes = 0;
    AccesReserve::Invite() = [&demandes](ClassUneAdresse& p) {
        ++demandes;
        p.Valeur_bool = false;
    };
    MultiUser::G_Utilisateur = "GERANT";
    EXPECT_TRUE(AccesReserve::AccesAccorde("Remises"));
    EXPECT_EQ(demandes, 0);
    MultiUser::G_Utilisateur = "LECTEUR";
    // A right for reading only is not enough, so the request falls through to the prompt and the
    // count goes from 0 to 1.
    EXPECT_FALSE(AccesReserve::AccesAccorde("REMISES"));
    EXPECT_EQ(demandes, 1);
    // Without a prompt nobody can identify.
    AccesReserve::Invite() = nullptr;
    EXPECT_FALSE(AccesReserve::DemandeAcces("REMISES"));
}
