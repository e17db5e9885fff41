// The local backup and restore as a user of the demo reaches them: "Sauvegarder" and
// "Restaurer" of the running main window's menu.
#include "app/frmMain.h"
#include "backup/frmArchiver.h"
#include "backup/frmRestaurer.h"
#include "backup/frmRestauration.h"
#include "backup/frmSauvegarde.h"
#include "controls/frmChoixDossier.h"
#include "controls/ControlBouton.h"
#include "core/cabinet/ControlCAB.h"
#include "platform/FinProgramme.h"
#include "tests/app/EssaiAppli.h"
#include "tests/backup/PiloteRestauration.h"
#include "tests/support/Xvfb.h"

#include <QAction>
#include <QDate>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class SauvegardeDemo : public EssaiAppli::DossierAppli {
protected:
    QString Octets(const QString& relatif) const {
        QFile f(appli.Local() + '/' + relatif);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll().toHex()) : QStringLiteral("<absent>");
    }
    // "Fichier", "Sauvegarder" into the folder, chosen with "Parcourir", every message
    // answered by its first button.
    void Sauvegarde(frmMain& f, const QString& dossier) {
        QuandModale<frmArchiver>(&f, [&](frmArchiver& a) {
            ChoisiraDossier(&a, dossier);
            Ecran::Clique(a.Parcourir);
            for (int i = 0; i < a.ListBases->count(); ++i) coches << a.ListBases->item(i)->text();
            Ecran::CliqueBouton(a, "Sauvegarder");
            if (a.isVisible()) Ecran::CliqueBouton(a, "Annuler");
        });
        Ecran::CliqueMenuBarre(*f.menuBar(), "Fichier", "Sauvegarder");
    }
    // The next folder chooser opens that folder, as a double click does, and says "OK".
    static void ChoisiraDossier(QObject* contexte, const QString& dossier) {
        QuandModale<frmChoixDossier>(contexte, [dossier](frmChoixDossier& c) {
            EXPECT_TRUE(c.OuvreDossier(Disque::Local(dossier)));
            Ecran::Clique(c.Valider);
        });
    }
    // "Restaurer" of the archive; true when the program was ended.
    bool Restaure(frmMain& f, const QString& archive) { return RestaureParMenu<frmRestaurer>(f, archive); }
    DossierTemporaire sauvegardes;
    QStringList coches;
};

TEST_F(SauvegardeDemo, BacksUpTheDemoAndRestoresIt) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    const QDate jour = QDate::currentDate();
    const QString archive = sauvegardes.Local() + "/Sorvadelline " + jour.toString("dd MM yy") + ".cab";
    const QString avant = Octets("Donnees/Clients.txt");
    bool fin = false;
    LanceSansConnexion([&](frmMain& f) {
        Sauvegarde(f, sauvegardes.Programme());
        ASSERT_TRUE(QFile::exists(archive));
        EXPECT_TRUE(Repondeur().Textes().contains(QString::fromUtf8("Sauvegarde terminée !")));
        // A second backup of the day replaces the first, with no leftover beside it.
        Sauvegarde(f, sauvegardes.Programme());
        EXPECT_EQ(QDir(sauvegardes.Local()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{QFileInfo(archive).fileName()});
        // The data change, a file appears; the restore brings the data back, keeps the new file.
        appli.Ecrit("Donnees/Clients.txt", "abimé");
        appli.Ecrit("Donnees/Nouveau.txt", "gardé");
        Repondeur().Vide();
        fin = Restaure(f, archive);
    });
    EXPECT_TRUE(coches.contains("Donnees"));
    EXPECT_TRUE(fin);
    EXPECT_TRUE(Repondeur().Textes().contains(
        QString::fromUtf8("Restauration terminée !!\r\nVeuillez relancer le logiciel pour prendre en compte les "
                          "nouvelles données.")))
        << Repondeur().Textes().join("\n").toStdString();
    EXPECT_EQ(Octets("Donnees/Clients.txt"), avant);
    EXPECT_EQ(Octets("Donnees/Nouveau.txt"), QString::fromLatin1(QByteArray("gardé").toHex()));

    // The archive is a standard cabinet: its marker, settings and inner cabinets.
    QProcess liste;
    liste.start("cabextract", {"-l", archive});
    ASSERT_TRUE(liste.waitForFinished(30000)) << "cabextract est nécessaire";
    const QString sortie = QString::fromLocal8Bit(liste.readAllStandardOutput());
    for (const char* nom : {"info.txt", "Donnees.cab", "nofileinstance", "password.dat", "nofilecle_Clients"})
        EXPECT_TRUE(sortie.contains(QString::fromLatin1(nom))) << nom << "\n" << sortie.toStdString();
    EXPECT_FALSE(sortie.contains("BD2.bd2"));
}

// On a real X screen, "Fichier", "Sauvegarder" of the demo shows its two buttons whole, and
// "Sauvegarder" makes the day's archive.
TEST_F(SauvegardeDemo, UnderXvfbTheMenuShowsBothButtonsAndBacksUp) {
    QV_RELANCE_SOUS_XVFB("SauvegardeDemo.UnderXvfbTheMenuShowsBothButtonsAndBacksUp", "1280x1024x24");
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    const QString archive =
        sauvegardes.Local() + "/Sorvadelline " + QDate::currentDate().toString("dd MM yy") + ".cab";
    bool vue = false;
    LanceSansConnexion([&](frmMain& f) {
        QuandModale<frmArchiver>(&f, [&](frmArchiver& a) {
            vue = QTest::qWaitForWindowExposed(&a);
            for (const char* texte : {"Sauvegarder", "Annuler"}) {
                QWidget* b = Ecran::Bouton(a, texte);
                ASSERT_NE(b, nullptr) << texte;
                EXPECT_TRUE(b->isVisible()) << texte;
                EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(texte)) << texte;
                EXPECT_GE(b->height(), b->fontMetrics().height()) << texte;
            }
            ChoisiraDossier(&a, sauvegardes.Programme());
            Ecran::Clique(a.Parcourir);
            Ecran::CliqueBouton(a, "Sauvegarder");
            if (a.isVisible()) Ecran::CliqueBouton(a, "Annuler");
        });
        Ecran::CliqueMenuBarre(*f.menuBar(), "Fichier", "Sauvegarder");
    });
    EXPECT_TRUE(vue);
    EXPECT_TRUE(QFile::exists(archive));
    EXPECT_TRUE(Repondeur().Textes().contains(QString::fromUtf8("Sauvegarde terminée !")))
        << Repondeur().Textes().join("\n").toStdString();
}

TEST_F(SauvegardeDemo, AFaultyArchiveChangesNothing) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    // A backup archive whose inner cabinet of the data is broken, and a cabinet with no marker.
    DossierTemporaire faux;
    faux.Ecrit("casse/info.txt", "NOM_PRODUIT\tSorvadelline\r\nDATE_SAVE\t01/01/26\r\n");
    faux.Ecrit("casse/nofileinstance", "NO_INSTANCE\t1");
    faux.Ecrit("casse/Donnees.cab", "MSCF pas une archive");
    faux.Ecrit("sans_marqueur/nofileinstance", "NO_INSTANCE\t1");
    faux.Ecrit("autre/info.txt", "NOM_PRODUIT\tAutre\r\nDATE_SAVE\t01/01/26\r\n");
    faux.Ecrit("autre/nofileinstance", "NO_INSTANCE\t1");
    const QString avant_donnees = Octets("Donnees/Clients.txt"), avant_compteur = Octets("nofileinstance");
    QStringList textes;
    bool fin_casse = true, fin_sans = true, fin_autre = true;
    LanceSansConnexion([&](frmMain& f) {
        for (const char* d : {"casse", "sans_marqueur", "autre"})
            ASSERT_TRUE(G_ControlCAB().MakeCAB(faux.Programme() + '\\' + d, faux.Programme() + '\\' + d + ".cab", true));
        fin_casse = Restaure(f, faux.Local() + "/casse.cab");
        fin_sans = Restaure(f, faux.Local() + "/sans_marqueur.cab");
        // Another product's archive is restored only when the user says so.
        Repondeur().Repondra(Plateforme::Reponse::Oui);
        Repondeur().Repondra(Plateforme::Reponse::Non);
        fin_autre = Restaure(f, faux.Local() + "/autre.cab");
        textes = Repondeur().Textes();
    });
    EXPECT_FALSE(fin_casse);
    EXPECT_FALSE(fin_sans);
    EXPECT_FALSE(fin_autre);
    EXPECT_TRUE(textes.contains(QString::fromUtf8("Ce fichier est la sauvegarde d'un autre logiciel (Autre) !\r\n\r\n"
                                                  "Restaurer quand même cette sauvegarde ?")))
        << textes.join("\n").toStdString();
    EXPECT_TRUE(textes.contains(QString::fromUtf8("Erreur lors de la décompression de Donnees.cab !\r\nRien n'a été "
                                                  "restauré.")))
        << textes.join("\n").toStdString();
    EXPECT_TRUE(textes.contains(QString::fromUtf8("Abandon: Le fichier choisi n'est pas un fichier de sauvegarde !")));
    EXPECT_EQ(Octets("Donnees/Clients.txt"), avant_donnees);
    EXPECT_EQ(Octets("nofileinstance"), avant_compteur);
}

// An edition that offers the online service: its own windows, the date of a backup written.
TEST_F(SauvegardeDemo, OnlineEditionBacksUpAndRecordsTheDate) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    QFile bd2(appli.Local() + "/BD2.bd2");
    ASSERT_TRUE(bd2.open(QIODevice::ReadOnly));
    QByteArray texte = bd2.readAll();
    bd2.close();
    texte.replace("ARCHIVAGE\tOUI\r\n", "ARCHIVAGE\tOUI\tEN_LIGNE\thttp://127.0.0.1:9/autorisation.php\r\n");
    appli.Ecrit("BD2.bd2", texte);
    const QDate jour = QDate::currentDate();
    const QString archive = sauvegardes.Local() + "/Sorvadelline " + jour.toString("dd-MM-yy") + ".cab";
    bool restauration = false;
    LanceSansConnexion([&](frmMain& f) {
        QuandModale<frmSauvegarde>(&f, [&](frmSauvegarde& s) {
            ChoisiraDossier(&s, sauvegardes.Programme());
            Ecran::Clique(s.Parcourir);
            Ecran::Clique(s.OptionNePasAvertir);
            Ecran::Clique(s.Archiver);
            if (s.isVisible()) s.reject();
        });
        Ecran::CliqueMenuBarre(*f.menuBar(), "Fichier", "Sauvegarder");
        QuandModale<frmRestauration>(&f, [&](frmRestauration& r) {
            restauration = true;
            r.reject();
        });
        Ecran::CliqueMenuBarre(*f.menuBar(), "Fichier", "Restaurer");
    });
    EXPECT_TRUE(QFile::exists(archive));
    EXPECT_TRUE(restauration);
    const QString reglages = Lit("ParamAppli");
    EXPECT_TRUE(reglages.contains("DATE_LAST_SAVE\t" + jour.toString("dd/MM/yy"))) << reglages.toStdString();
    EXPECT_TRUE(reglages.contains("AVERTIR_ARCHIVAGE\tNON")) << reglages.toStdString();
    EXPECT_TRUE(reglages.contains("PATH_DOSSIER_ARCHIVE\t" + sauvegardes.Programme())) << reglages.toStdString();
}

// A backup that cannot be written whole says so, keeps the day's earlier archive and records
// no date.
TEST_F(SauvegardeDemo, FailedBackupKeepsTheEarlierArchive) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    const QString archive =
        sauvegardes.Local() + "/Sorvadelline " + QDate::currentDate().toString("dd MM yy") + ".cab";
    sauvegardes.Ecrit(QFileInfo(archive).fileName(), "ancienne");
    LanceSansConnexion([&](frmMain& f) {
        LimiteTailleFichiers limite(4096);
        Sauvegarde(f, sauvegardes.Programme());
    });
    QFile a(archive);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), "ancienne");
    const QStringList textes = Repondeur().Textes();
    EXPECT_FALSE(textes.contains(QString::fromUtf8("Sauvegarde terminée !")));
    EXPECT_TRUE(std::any_of(textes.begin(), textes.end(),
                            [](const QString& t) { return t.startsWith("ERREUR lors de la sauvegarde:"); }))
        << textes.join("\n").toStdString();
    EXPECT_EQ(QDir(sauvegardes.Local()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QFileInfo(archive).fileName()});
}

} // namespace
