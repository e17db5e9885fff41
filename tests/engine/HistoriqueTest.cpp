// History copies of table files, one per weekday, and the daily materials update files.
#include "ControlBDFixture.h"

#include "core/Dates.h"
#include "platform/Systeme.h"

#include <QDate>
#include <QLocale>

using namespace stockage_test;

namespace {

// Checks two daily chores of bd on files in the application folder. For the history, a test
// creates tables flagged for it, writes their files with chosen modification times, runs
// GestionHistorique and compares the copies under Historique. The copy's own modification time is
// the state carried from one run to the next, which is why the tests set and read file dates. The
// second fixture, further down, does the same kind of check for the materials update files in the
// Maj folder, which are found by today's date and then deleted.
class Historique : public Stockage {
protected:
    // Today's copy of a table file, relative to the application folder.
    static QString Copie(const QString& nom_fichier) {
        // The weekday is written in full in the system's language. On a Monday in an English
        // locale, Donnees\Clients gives Historique\Donnees_Clients_Monday. The name comes round
        // again after a week, so a file of that name may already be there.
        return "Historique\\" + QString(nom_fichier).replace('\\', '_') + '_' +
               QLocale::system().toString(QDate::currentDate(), "dddd");
    }
    QDateTime Date(const QString& relatif) const { return Disque::DateModification(Chemin(relatif)); }
    // Returns nothing because ASSERT_TRUE can be used in void functions alone.
    void Date(const QString& relatif, const QDateTime& d) const { ASSERT_TRUE(Disque::FixeDateModification(Chemin(relatif), d)); }
    // GestionHistorique takes no argument and finds its tables through bd, so a test may drop the
    // returned pointer.
    std::shared_ptr<ClassTable> TableHistorisee(const QString& nom) {
        auto t = Table(nom, {{"Nom"}});
        t->GestionHistorique = true;
        return t;
    }
};

} // namespace

TEST_F(Historique, FirstStartOfTheDayCopiesKeepingTheModificationTime) {
    auto clients = TableHistorisee("Clients");
    auto sans = Table("Sans", {{"Nom"}});
    // Flagged but without a file: it must be passed over in silence. Sans is the opposite case, a
    // file whose table is not flagged.
    auto absente = TableHistorisee("Absente");
    Pose("Donnees\\Clients", "EnTeTe:ClE_InTeRnE\tNom\r\n0000001\tDupont");
    Pose("Donnees\\Sans", "x");
    const QDateTime hier = QDateTime::currentDateTime().addDays(-1);
    Date("Donnees\\Clients", hier);

    bd.GestionHistorique();
    // A table kept in a sub-folder is copied flat, "\" becoming "_".
    EXPECT_EQ(Fichiers("Historique"), QStringList{Copie("Donnees\\Clients").mid(11)});
    EXPECT_EQ(Octets(Copie("Donnees\\Clients")), Octets("Donnees\\Clients"));
    // Compared in whole seconds, so a fraction lost by the file system does not matter.
    EXPECT_EQ(Date(Copie("Donnees\\Clients")).toSecsSinceEpoch(), hier.toSecsSinceEpoch());
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(Historique, CopyIsRenewedOnlyWhenTheTableChangedOnAnotherDay) {
    TableHistorisee("Clients");
    Pose("Donnees\\Clients", "version 1");
    // Ten days back, so the table's date cannot be mistaken for the day of the run.
    const QDateTime dix_jours = QDateTime::currentDateTime().addDays(-10);
    Date("Donnees\\Clients", dix_jours);
    bd.GestionHistorique();
    ASSERT_EQ(Octets(Copie("Donnees\\Clients")), "version 1");

    // Changed again the same day as the state the copy holds: left alone.
    Pose("Donnees\\Clients", "version 2");
    Date("Donnees\\Clients", dix_jours.addSecs(60));
    bd.GestionHistorique();
    EXPECT_EQ(Octets(Copie("Donnees\\Clients")), "version 1");

    // Changed on another day, later or earlier: renewed.
    for (const int jours : {-3, -20}) {
        // The second pass sets the table to 20 days ago while the copy holds the state of 3 days
        // ago. An older table still replaces the copy: the days are compared for difference, not
        // for which is newer.
        SCOPED_TRACE(jours);
        Pose("Donnees\\Clients", "version " + QByteArray::number(jours));
        const QDateTime d = QDateTime::currentDateTime().addDays(jours);
        Date("Donnees\\Clients", d);
        bd.GestionHistorique();
        EXPECT_EQ(Octets(Copie("Donnees\\Clients")), "version " + QByteArray::number(jours));
        EXPECT_EQ(Date(Copie("Donnees\\Clients")).date(), d.date());
    }
}

TEST_F(Historique, FailedCopyIsShownKeepsTheOldCopyAndGoesOn) {
    TableHistorisee("Grande");
    TableHistorisee("Petite");
    Pose("Donnees\\Grande", QByteArray(4000, 'g'));
    Pose("Donnees\\Petite", "p");
    Date("Donnees\\Grande", QDateTime::currentDateTime().addDays(-2));
    Pose(Copie("Donnees\\Grande"), "ancienne copie");
    // Nine days against the table's two: the days differ, so a renewal is due and really is
    // attempted.
    Date(Copie("Donnees\\Grande"), QDateTime::currentDateTime().addDays(-9));
    {
        // Files are held to 1000 bytes, so the 4000 of Grande fail and the single byte of Petite
        // passes. The block ends the limit before the results are checked.
        LimiteTailleFichiers limite(1000);
        bd.GestionHistorique();
    }
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_TRUE(Repondeur().Dernier().demande.texte.startsWith("Erreur copie fichier: "));
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
    // The old content survives whole, so a failed copy must not have begun by emptying the file it
    // replaces.
    EXPECT_EQ(Octets(Copie("Donnees\\Grande")), "ancienne copie");
    EXPECT_EQ(Octets(Copie("Donnees\\Petite")), "p");
}

namespace {

class MajMateriaux : public Stockage {
protected:
    // Points the application at a Maj folder without creating it; the second test relies on its
    // absence.
    void SetUp() override {
        Stockage::SetUp();
        G_frmMain().G_Application->PathDossierMajMat = Chemin("Maj");
        const QString date = Dates::NormaliseDate(Plateforme::Systeme::DateEnTexte(QDate::currentDate()));
        // Puts the two-character groups at positions 0, 3 and 6 in reverse order: 05/03/24 becomes
        // 240305, the form used in the file names.
        six = date.mid(6, 2) + date.mid(3, 2) + date.mid(0, 2);
    }
    QString six;
};

} // namespace

TEST_F(MajMateriaux, TodaysFileIsFoundThenEveryUpdateFileDeleted) {
    Pose("Maj\\ficQBR_" + six + "_b.xml", "b");
    Pose("Maj\\FICQBR_" + six + "_a.XML", "a");
    Pose("Maj\\ficQBR_000101.xml", "ancien");
    Pose("Maj\\autre.xml", "x");
    Pose("Maj\\ficQBR_" + six + ".txt", "x");

    // Two files carry today's date, and the one ending in _a is returned although it was written
    // second. Its capitals show that case is ignored in both the prefix and the extension.
    EXPECT_EQ(bd.GetNomFichierMaj_Brisquemont(), Chemin("Maj\\FICQBR_" + six + "_a.XML"));
    EXPECT_EQ(bd.MenageFichiersMaj_Brisquemont(), "");
    // Deletion ignores the date, so 000101 goes too, but a different prefix or extension is
    // spared. The outer parentheses keep the macro from splitting the list at its comma.
    EXPECT_EQ(Fichiers("Maj"), (QStringList{"autre.xml", "ficQBR_" + six + ".txt"}));
    // With the folder present but no match, the answer is empty and no message appears.
    EXPECT_EQ(bd.GetNomFichierMaj_Brisquemont(), "");
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(MajMateriaux, MissingFolderIsReportedOnceAndNothingDeleted) {
    EXPECT_EQ(bd.GetNomFichierMaj_Brisquemont(), "");
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte,
              QString::fromUtf8("Erreur mise à jour des matériaux: le dossier ") + Chemin("Maj") + " n'existe pas !");
    EXPECT_EQ(Repondeur().Dernier().demande.boutons, Plateforme::Boutons::OK);
    // The cleanup returns the same empty text as after a successful run and adds no second message
    // about the folder.
    EXPECT_EQ(bd.MenageFichiersMaj_Brisquemont(), "");
    EXPECT_EQ(Repondeur().appels.size(), 1);
}
