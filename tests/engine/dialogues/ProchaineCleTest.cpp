// The next-key dialog: what it reads from the key counter, what OK writes back, and a
// counter that another program draws from while the dialog is open.
#include "tests/engine/dialogues/DialoguesFixture.h"

#include "engine/dialogues/frmProchaineCle.h"
#include "tests/support/Ecran.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QDate>

using namespace dialogues_test;
using Plateforme::Reponse;

namespace {

// Draws keys as another program of the folder does: the counter's lock file taken
// exclusively, NO_CLE raised by one, the lock removed.
const char* const Tireur = R"(
import os, sys, time
compteur, n, pause = sys.argv[1], int(sys.argv[2]), float(sys.argv[3])
verrou = compteur + ".lck"
for _ in range(n):
    while True:
        try:
            fd = os.open(verrou, os.O_CREAT | os.O_EXCL | os.O_WRONLY)
            break
        except FileExistsError:
            time.sleep(0.005)
    os.write(fd, b"AUTRE\r\nautre-poste:4242\r\n")
    os.close(fd)
    lignes = open(compteur, newline="").read().split("\r\n") if os.path.exists(compteur) else []
    vals = dict(l.split("\t", 1) for l in lignes if "\t" in l)
    vals["NO_CLE"] = str(int(vals.get("NO_CLE", "0")) + 1)
    time.sleep(pause)
    open(compteur, "w", newline="").write("".join(k + "\t" + v + "\r\n" for k, v in vals.items()))
    os.remove(verrou)
)";

// Gives each test a Factures table whose Numero field is a CLE:AANNNN key, and a plain window that
// is the parent of both the dialogs and the helper process, so none of them outlives the test.
class ProchaineCle : public Dialogues {
protected:
    void SetUp() override {
        Dialogues::SetUp();
        // Initialisation receives a table name but no database, so the database has to be set on
        // the main form before a dialog is built. TearDown clears the pointer before the base
        // fixture takes bd down.
        G_frmMain().ControlBD = &bd;
        Table("Factures", {{"Numero", "CLE:AANNNN"}});
    }
    void TearDown() override {
        G_frmMain().ControlBD = nullptr;
        Dialogues::TearDown();
    }
    QByteArray Compteur() { return Octets("nofilecle_Factures"); }
    // Runs the Tireur script with `python3 -c`, where the arguments after the script become
    // sys.argv[1] to [3]: counter path, number of draws, seconds the lock is held in each draw
    // between reading and writing. It returns as soon as the process has started, which does not
    // mean that the lock is taken yet; a caller that needs that must wait for the .lck file.
    QProcess* Tire(int n, double pause) {
        const QString python = QStandardPaths::findExecutable("python3");
        EXPECT_FALSE(python.isEmpty()) << "python3 absent";
        auto* p = new QProcess(&fenetre);
        p->start(python, {"-c", Tireur, Local("nofilecle_Factures"), QString::number(n), QString::number(pause)});
        EXPECT_TRUE(p->waitForStarted());
        return p;
    }
    QWidget fenetre;
};

TEST_F(ProchaineCle, ShowsTheNextNumberAndWritesTheChoice) {
    // `avant` is the counter before opening (empty: no file at all), `montre` and `type` are what
    // the dialog shows, `saisi` and `choix` what the user enters, and the two lines the expected
    // start and end of the file after OK. NO_CLE holds the last key given, not the next one: 41 is
    // shown as 42, and typing 100 stores 99.
    struct Cas {
        QByteArray avant;
        const char* montre;
        const char* type;
        const char* saisi;
        int choix;
        QByteArray ligne_cle;
        QByteArray ligne_type;
    } cas[] = {
        {"", "1", "Numéro seul", "1", 0, "NO_CLE\t0\r\n", "TYPE_NUM\tNNNNNNN\r\n"},
        {"NO_CLE\t41\r\nNO_ANNEE\t26\r\nNO_MOIS\t3\r\nTYPE_NUM\tAAMMNNN\r\n", "42", "Année+Mois+Numéro", "100", 1,
         "NO_CLE\t99\r\n", "TYPE_NUM\tAANNNN\r\n"},
        // Halves go to the even neighbour: 12,5 gives 12.
        {"NO_CLE\t7\r\nTYPE_NUM\tAANNNN\r\n", "8", "Année+Numéro", "12,5", 0, "NO_CLE\t11\r\n", "TYPE_NUM\tNNNNNNN\r\n"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.saisi);
        // OK in the previous round left a counter behind; without removing it the case with an
        // empty `avant` would not start from an absent file.
        QFile::remove(Local("nofilecle_Factures"));
        if (!c.avant.isEmpty()) Pose("nofilecle_Factures", c.avant);
        frmProchaineCle f(&fenetre);
        f.Initialisation("NO_PROCHAINE_CLE|Numero", "Factures");
        f.show();
        EXPECT_EQ(f.NomTable->text(), "Table Factures");
        EXPECT_EQ(f.NoProchaineCle->text(), c.montre);
        EXPECT_EQ(f.TypeNumerotation->currentText(), QString::fromUtf8(c.type));
        f.NoProchaineCle->setText(c.saisi);
        f.TypeNumerotation->setCurrentIndex(c.choix);
        Ecran::Clique(f.Valider);
        EXPECT_EQ(f.result(), QDialog::Accepted);
        // Only both ends of the file are compared, so the lines between them, such as the year and
        // month, are left open.
        EXPECT_TRUE(Compteur().startsWith(c.ligne_cle)) << Compteur().constData();
        EXPECT_TRUE(Compteur().endsWith(c.ligne_type)) << Compteur().constData();
    }
    // None of the three entries raised a message, the decimal "12,5" included.
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    // A counter that recorded no year gets this one, so the typed number is the next key.
    const int annee = QDate::currentDate().year() % 100;
    QFile::remove(Local("nofilecle_Factures"));
    frmProchaineCle f(&fenetre);
    f.Initialisation("NO_PROCHAINE_CLE|Numero", "Factures");
    f.show();
    f.NoProchaineCle->setText("25");
    // Index 1 is the year-and-number type, AANNNN, as in the second case above.
    f.TypeNumerotation->setCurrentIndex(1);
    Ecran::Clique(f.Valider);
    // Typing 25 stores 24, and the draw raises it to 25 on four digits behind the two-digit year:
    // 260025 in 2026.
    EXPECT_EQ(bd.GetCLE("Factures", "CLE:AANNNN"), QStringLiteral("%1").arg(annee, 2, 10, QChar('0')) + "0025");
}

TEST_F(ProchaineCle, ATextIsRefusedAndCancelWritesNothing) {
    Pose("nofilecle_Factures", "NO_CLE\t3\r\n");
    frmProchaineCle f(&fenetre);
    f.Initialisation("NO_PROCHAINE_CLE|Numero", "Factures");
    f.show();
    f.NoProchaineCle->setText("douze");
    Ecran::Clique(f.Valider);
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, "Erreur: La clé doit être numérique !!");
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
    // A refused entry leaves the dialog unaccepted and still open, so Annuler can be clicked next.
    EXPECT_NE(f.result(), QDialog::Accepted);
    Ecran::Clique(f.Annuler);
    // The comparison covers the whole file: neither the refused OK nor Annuler added a year, month
    // or type line.
    EXPECT_EQ(Compteur(), "NO_CLE\t3\r\n");
}

TEST_F(ProchaineCle, KeysDrawnByAnotherProgramMeanwhileAreNotOverwritten) {
    Pose("nofilecle_Factures", "NO_CLE\t5\r\nNO_ANNEE\t26\r\nNO_MOIS\t1\r\nTYPE_NUM\tNNNNNNN\r\n");
    frmProchaineCle f(&fenetre);
    f.Initialisation("NO_PROCHAINE_CLE|Numero", "Factures");
    f.show();
    EXPECT_EQ(f.NoProchaineCle->text(), "6");
    f.NoProchaineCle->setText("50");
    // The other program holds the lock while the user presses OK: OK waits for it, then sees
    // that the counter moved and writes nothing.
    QProcess* autre = Tire(3, 0.2);
    (void)QTest::qWaitFor([this] { return Existe("nofilecle_Factures.lck"); }, DelaiAttente);
    // Clicking once the lock file is there makes OK run into a held lock instead of getting in
    // before the first draw.
    Ecran::Clique(f.Valider);
    ASSERT_TRUE(autre->waitForFinished(10000));
    EXPECT_NE(f.result(), QDialog::Accepted);
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_TRUE(Repondeur().Dernier().demande.texte.startsWith("Une clé a été attribuée entre-temps"));
    // The field is refreshed with the next key as of the moment OK got the lock. That can fall
    // after the first, second or third draw, when NO_CLE is 6, 7 or 8, hence a range of 7 to 9 and
    // not one number.
    const long vu = f.NoProchaineCle->text().toLong();
    EXPECT_GE(vu, 7);
    EXPECT_LE(vu, 9);
    // Three draws from 5 make 8. A write by the dialog would have put 49 there or set the other
    // program's count back.
    EXPECT_TRUE(Compteur().startsWith("NO_CLE\t8\r\n")) << Compteur().constData();
    // Once the draws are over, a new opening reads the moved counter and writes.
    frmProchaineCle g(&fenetre);
    g.Initialisation("NO_PROCHAINE_CLE|Numero", "Factures");
    g.show();
    g.NoProchaineCle->setText("50");
    Ecran::Clique(g.Valider);
    // Nobody draws between this opening and its OK, so 49 is stored and the next key is 50 on
    // seven digits.
    EXPECT_EQ(g.result(), QDialog::Accepted);
    EXPECT_EQ(bd.GetCLE("Factures", "CLE"), "0000050");
}

} // namespace
