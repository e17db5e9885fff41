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
#include "tests/backup/Guetteur.h"
#include "tests/backup/PiloteRestauration.h"
#include "tests/core/cabinet/ArbreCab.h"
#include "tests/support/Xvfb.h"
#include "tests/essais/Enfants.h"

#include <QAction>
#include <QDate>
#include <QElapsedTimer>
#include <QMap>
#include <QThread>
#include <QTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include "core/Disque.h"
#include "tests/support/MasqueFichiers.h"
#include "tests/support/TestEnfant.h"

#include <QRandomGenerator>
#include <atomic>
#include <csignal>
#include <dirent.h>
#include <map>
#include <string>
#include <thread>
#include <vector>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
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

// Readable and writable by nobody but the owner.
bool Prive(const QString& chemin) {
    const QFileDevice::Permissions autres = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                            QFile::WriteOther | QFile::ExeOther;
    return QFile::exists(chemin) && (QFile::permissions(chemin) & autres) == QFileDevice::Permissions();
}

// The demo backed up and restored under the usual umask of 022: the archive, which holds the
// users' file and the servers' logins, and those files once restored are their owner's alone.
TEST_F(SauvegardeDemo, BacksUpTheDemoAndRestoresIt) {
    MasqueFichiers masque;
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    ASSERT_FALSE(Prive(appli.Local() + "/password.dat"));
    const QDate jour = QDate::currentDate();
    const QString archive = sauvegardes.Local() + "/Sorvadelline " + jour.toString("dd MM yy") + ".cab";
    const QString avant = Octets("Donnees/Clients.txt");
    bool fin = false;
    LanceSansConnexion([&](frmMain& f) {
        Sauvegarde(f, sauvegardes.Programme());
        ASSERT_TRUE(QFile::exists(archive));
        EXPECT_TRUE(Repondeur().Textes().contains(QString::fromUtf8("Sauvegarde terminée !")));
        EXPECT_TRUE(Prive(archive));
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
    for (const char* secret : {"password.dat", "ParamInt.dat"}) EXPECT_TRUE(Prive(appli.Local() + '/' + secret)) << secret;
    EXPECT_TRUE(Prive(archive));
    // Nothing of the restore's work is left in the user's folder, nor its journal.
    for (const char* reste : {"DEFAUT/dossier_restaure", "DEFAUT/restaure_prep", "DEFAUT/restaure_ancien", "restauration.journal"})
        EXPECT_FALSE(QFileInfo::exists(appli.Local() + '/' + reste)) << reste;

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
            vue = QTest::qWaitForWindowExposed(&a, DelaiAttente);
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

// The folder chooser of "Fichier", "Sauvegarder": it opens on the application's folder,
// shown in its tree; "OK" takes the folder highlighted by one click, or by the keyboard.
TEST_F(SauvegardeDemo, UnderXvfbTheFolderChooserTakesTheHighlightedFolder) {
    QV_RELANCE_SOUS_XVFB("SauvegardeDemo.UnderXvfbTheFolderChooserTakesTheHighlightedFolder", "1280x1024x24");
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    const QString racine = QDir(appli.Local()).canonicalPath();
    // The row of a folder in the chooser's tree once the tree has read it (and, inside the
    // application's folder, its siblings), scrolled to and laid out.
    const auto ligne = [racine](frmChoixDossier& c, const QString& dossier) {
        const QString parent = QFileInfo(dossier).path();
        const int freres = parent.startsWith(racine)
                               ? int(QDir(parent).entryList(QDir::AllDirs | QDir::NoDotAndDotDot).size())
                               : -1;
        const auto place = [&] {
            const QModelIndex i = c.Modele->index(dossier);
            c.LeDir->scrollTo(i);
            return c.LeDir->visualRect(i) & c.LeDir->viewport()->rect();
        };
        // The rows sort once they are read: the place holds once the events they brought have run.
        QRect vu;
        (void)QTest::qWaitFor([&] {
            vu = place();
            return (freres < 0 || c.Modele->rowCount(c.Modele->index(parent)) == freres) && !vu.isEmpty() &&
                   Ecran::LaissePasserEvenements() && place() == vu;
        }, DelaiAttente);
        return place();
    };
    QString ouvert, au_clic, au_clavier, au_dessus;
    bool visible = false;
    LanceSansConnexion([&](frmMain& f) {
        QuandModale<frmArchiver>(&f, [&](frmArchiver& a) {
            QuandModale<frmChoixDossier>(&a, [&](frmChoixDossier& c) {
                (void)QTest::qWaitForWindowExposed(&c, DelaiAttente);
                ouvert = c.DossierOuvert();
                visible = !ligne(c, racine).isEmpty() && c.LeDir->currentIndex() == c.Modele->index(racine);
                Ecran::Clique(c.LeDir->viewport(), Qt::LeftButton, ligne(c, racine + "/Donnees").center());
                Ecran::Clique(c.Valider);
            });
            Ecran::Clique(a.Parcourir);
            au_clic = a.PathDossierArchive->text();
            // Opened on "Donnees" now: the up arrow highlights the folder above it (its parent
            // or a sibling, as far as the tree has read them).
            QuandModale<frmChoixDossier>(&a, [&](frmChoixDossier& c) {
                (void)QTest::qWaitForWindowExposed(&c, DelaiAttente);
                Ecran::Clique(c.LeDir->viewport(), Qt::LeftButton, ligne(c, racine + "/Donnees").center());
                QTest::keyClick(c.LeDir, Qt::Key_Up);
                au_dessus = c.Modele->filePath(c.LeDir->currentIndex());
                Ecran::Clique(c.Valider);
            });
            Ecran::Clique(a.Parcourir);
            au_clavier = a.PathDossierArchive->text();
            Ecran::CliqueBouton(a, "Annuler");
        });
        Ecran::CliqueMenuBarre(*f.menuBar(), "Fichier", "Sauvegarder");
    });
    EXPECT_EQ(ouvert.toStdString(), racine.toStdString());
    EXPECT_TRUE(visible);
    EXPECT_EQ(au_clic.toStdString(), Disque::Programme(racine + "/Donnees").toStdString());
    EXPECT_TRUE(au_dessus.startsWith(racine)) << au_dessus.toStdString();
    EXPECT_NE(au_dessus, racine + "/Donnees");
    EXPECT_EQ(au_clavier.toStdString(), Disque::Programme(au_dessus).toStdString());
}

// The chooser of "Parcourir" as it opens, the test scrolling nothing: once its tree has read
// the folders around, the application's folder shows in it, the keys move in the tree (not
// in the drive list) and Enter says "OK"; the box then shows the folder chosen, readable and
// still not editable.
TEST_F(SauvegardeDemo, UnderXvfbTheFolderChooserOpensWithItsFolderInViewAndTheKeysInTheTree) {
    if (!SurEcranX()) return;
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    const QString racine = QDir(appli.Local()).canonicalPath();
    bool en_vue = false, dans_l_arbre = false, ferme = false, modifiable = true;
    QString lecteur_avant, lecteur_apres, dessous, choisi;
    Ecran::Lecture lu;
    LanceSansConnexion([&](frmMain& f) {
        QuandModale<frmArchiver>(&f, [&](frmArchiver& a) {
            QuandModale<frmChoixDossier>(&a, [&](frmChoixDossier& c) {
                (void)QTest::qWaitForWindowExposed(&c, DelaiAttente);
                const auto montre = [&c, &racine] {
                    const QModelIndex i = c.LeDir->currentIndex();
                    return i == c.Modele->index(racine) && c.LeDir->viewport()->rect().contains(c.LeDir->visualRect(i));
                };
                // Its rows come and sort for a while as the tree reads the folders above and the
                // application's folder, open on its own folders: in view once they have, the
                // events they brought run.
                const auto ouvert = [&] {
                    const QModelIndex i = c.Modele->index(racine);
                    return c.LeDir->isExpanded(i) && c.LeDir->indexBelow(i).parent() == i;
                };
                en_vue = QTest::qWaitFor(
                    [&] { return ouvert() && montre() && Ecran::LaissePasserEvenements() && ouvert() && montre(); },
                    DelaiAttente);
                dans_l_arbre = QApplication::focusWidget() == c.LeDir;
                lecteur_avant = c.LeDrive->currentData().toString();
                Ecran::Touche(c.LeDir, Qt::Key_Down);
                dessous = c.Modele->filePath(c.LeDir->currentIndex());
                lecteur_apres = c.LeDrive->currentData().toString();
                Ecran::Touche(c.LeDir, Qt::Key_Return);
                ferme = !c.isVisible();
                if (!ferme) c.reject();
            });
            Ecran::Clique(a.Parcourir);
            choisi = a.PathDossierArchive->text();
            modifiable = a.PathDossierArchive->isEnabled() && !a.PathDossierArchive->isReadOnly();
            lu = Ecran::LitEcran(*a.PathDossierArchive, a.PathDossierArchive->rect().adjusted(3, 3, -3, -3));
            Ecran::CliqueBouton(a, "Annuler");
        });
        Ecran::CliqueMenuBarre(*f.menuBar(), "Fichier", "Sauvegarder");
    });
    EXPECT_TRUE(en_vue);
    EXPECT_TRUE(dans_l_arbre);
    EXPECT_EQ(lecteur_apres, lecteur_avant);
    EXPECT_TRUE(dessous.startsWith(racine + '/')) << dessous.toStdString();
    EXPECT_TRUE(ferme);
    EXPECT_EQ(choisi.toStdString(), Disque::Programme(dessous).toStdString());
    EXPECT_FALSE(modifiable);
    EXPECT_GE(lu.contraste, 4.5) << lu.fond.name().toStdString();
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

// A backup folder written in the system's form in the settings ("/tmp/…"): the window shows it
// as written and "Sauvegarder" makes the day's archive there.
TEST_F(SauvegardeDemo, ABackupFolderInTheSystemsFormTakesTheArchive) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    const QString dossier = sauvegardes.Local() + "/sauvegardes";
    ASSERT_TRUE(QDir().mkpath(dossier));
    appli.Ecrit("ParamAppli", ("PATH_DOSSIER_ARCHIVE\t" + dossier + "\r\nAVERTIR_ARCHIVAGE\tNON\r\n").toUtf8());
    const QString archive = dossier + "/Sorvadelline " + QDate::currentDate().toString("dd MM yy") + ".cab";
    QString montre;
    LanceSansConnexion([&](frmMain& f) {
        QuandModale<frmArchiver>(&f, [&](frmArchiver& a) {
            montre = a.PathDossierArchive->text();
            Ecran::CliqueBouton(a, "Sauvegarder");
            if (a.isVisible()) Ecran::CliqueBouton(a, "Annuler");
        });
        Ecran::CliqueMenuBarre(*f.menuBar(), "Fichier", "Sauvegarder");
    });
    EXPECT_EQ(montre, dossier);
    EXPECT_TRUE(QFile::exists(archive)) << Repondeur().Textes().join("\n").toStdString();
    EXPECT_TRUE(Repondeur().Textes().contains(QString::fromUtf8("Sauvegarde terminée !")))
        << Repondeur().Textes().join("\n").toStdString();
    // Nothing of the work is left beside the archive.
    EXPECT_EQ(QDir(dossier).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QFileInfo(archive).fileName()});
}

// While a backup reads its archive back, the extracted files, the servers' logins among them,
// and the folders they stand in are their owner's alone, under the usual umask of 022; once it
// is done nothing of the read-back or of its extraction is left.
TEST_F(SauvegardeDemo, TheReadBackIsItsOwnersAloneAndLeavesNothing) {
    MasqueFichiers masque;
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    // A large data file, so that the read-back lasts long enough to be watched.
    QByteArray gros(32 << 20, Qt::Uninitialized);
    QRandomGenerator alea(9);
    alea.fillRange(reinterpret_cast<quint32*>(gros.data()), gros.size() / 4);
    appli.Ecrit("Donnees/Gros.bin", gros);
    const QStringList mots{"verif_sauvegarde", "extract_tmp"};
    std::map<std::string, Guetteur::Vu> vus;
    QStringList restes{"-"};
    LanceSansConnexion([&](frmMain& f) {
        Guetteur guetteur(appli.Local() + "/DEFAUT", mots);
        Sauvegarde(f, sauvegardes.Programme());
        vus = guetteur.Arrete();
        restes = QDir(appli.Local() + "/DEFAUT").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    });
    EXPECT_TRUE(Repondeur().Textes().contains(QString::fromUtf8("Sauvegarde terminée !")))
        << Repondeur().Textes().join("\n").toStdString();
    int secrets = 0, extraction = 0;
    for (const auto& [chemin, vu] : vus) {
        EXPECT_EQ(vu.mode & 077, 0) << chemin << " " << std::oct << vu.mode;
        const QString nom = QFileInfo(QString::fromStdString(chemin)).fileName();
        if (chemin.find("verif_sauvegarde") != std::string::npos && (nom == "ParamInt.dat" || nom == "password.dat"))
            ++secrets;
        if (chemin.find("extract_tmp") != std::string::npos && !vu.dossier) ++extraction;
    }
    // The watch saw the read-back at work: its secrets, and files in the extraction folder.
    EXPECT_EQ(secrets, 2);
    EXPECT_GT(extraction, 0);
    for (const QString& mot : mots) EXPECT_EQ(restes.filter(mot), QStringList()) << mot.toStdString();
}

// What writers killed before their last rename leave, named after their process: the next
// start takes away those of the application folder, the next backup those of the backup
// folder (the working folder of a killed backup, its unfinished archives), once their process
// is gone; the day's earlier archive stays until the new one replaces it.
TEST_F(SauvegardeDemo, LeftoversOfKilledWritersGoAtTheNextStartAndBackup) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    const pid_t mort = ::fork();
    if (mort == 0) ::_exit(0);
    ::waitpid(mort, nullptr, 0);
    const QString machine = Disque::Proprietaire().section('@', 1);
    const auto reste = [&](const QString& nom, const QString& mot, qint64 pid) {
        return "." + nom + "." + QString::number(pid) + "@" + machine + "." + mot;
    };
    const QString jour = QDate::currentDate().toString("dd MM yy");
    const QString base = "Sorvadelline " + jour;
    const QStringList partis_appli = {appli.Ecrit("Donnees/" + reste("Clients.txt", "ecriture", mort), "copie"),
                                      appli.Ecrit(reste("ParamAppli", "ecriture", mort), "copie"),
                                      appli.Ecrit(reste("nofileinstance", "ecriture", mort), "copie")};
    // This test's parent still runs: its copy stays.
    const QString vivant = appli.Ecrit("Donnees/" + reste("Produits.txt", "ecriture", ::getppid()), "en cours");
    const QStringList partis_sauvegarde = {
        sauvegardes.Ecrit(reste(base, "en_cours", mort) + "/Donnees.cab", "moitie"),
        sauvegardes.Ecrit(reste(base + ".cab", "nouveau", mort), "moitie"),
        sauvegardes.Ecrit(reste(reste(base + ".cab", "nouveau", mort), "cab", mort), "moitie"),
        sauvegardes.Ecrit("Sorvadelline 02-01-24.en_cours/ParamAppli", "ancien dossier de travail")};
    sauvegardes.Ecrit(base + ".cab", "ancienne");
    bool partis_au_demarrage = false;
    QStringList dans_le_dossier;
    LanceSansConnexion([&](frmMain& f) {
        partis_au_demarrage = std::none_of(partis_appli.begin(), partis_appli.end(), [](const QString& p) { return QFileInfo::exists(p); });
        dans_le_dossier = QDir(sauvegardes.Local()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
        Sauvegarde(f, sauvegardes.Programme());
    });
    EXPECT_TRUE(partis_au_demarrage);
    EXPECT_TRUE(QFileInfo::exists(vivant));
    EXPECT_EQ(dans_le_dossier.size(), 5) << dans_le_dossier.join(" | ").toStdString();
    EXPECT_TRUE(Repondeur().Textes().contains(QString::fromUtf8("Sauvegarde terminée !"))) << Repondeur().Textes().join("\n").toStdString();
    EXPECT_EQ(QDir(sauvegardes.Local()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{base + ".cab"});
    QFile archive(sauvegardes.Local() + "/" + base + ".cab");
    ASSERT_TRUE(archive.open(QIODevice::ReadOnly));
    EXPECT_TRUE(archive.readAll().startsWith("MSCF"));
}

// The same leftovers when the killed run's process number was given again, as numbers come
// round, to a process that still runs but started at another time: they go too. What that
// process wrote itself stays, and so does what a writer that names no start left.
TEST_F(SauvegardeDemo, LeftoversGoWhenTheirNumberNowBelongsToALaterProcess) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    const pid_t p = ::fork();
    if (p == 0) {
        ::pause();
        ::_exit(0);
    }
    const auto arrete = qScopeGuard([p] {
        ::kill(p, SIGKILL);
        ::waitpid(p, nullptr, 0);
    });
    // Its start in clock ticks since boot, the 22nd field of its status.
    QFile stat("/proc/" + QString::number(p) + "/stat");
    ASSERT_TRUE(stat.open(QIODevice::ReadOnly));
    const QByteArray ligne = stat.readAll();
    const QList<QByteArray> champs = ligne.mid(ligne.lastIndexOf(')') + 2).split(' ');
    bool ok = false;
    const qulonglong debut = champs.value(22 - 3).toULongLong(&ok);
    ASSERT_TRUE(ok && debut > 0) << ligne.toStdString();
    const QString machine = Disque::Proprietaire().section('@', 1);
    const QString avant = QString::number(p) + "-" + QString::number(debut - 1) + "@" + machine;
    const QString lui = QString::number(p) + "-" + QString::number(debut) + "@" + machine;
    const QString sans_debut = QString::number(p) + "@" + machine;
    const QString base = "Sorvadelline " + QDate::currentDate().toString("dd MM yy");
    const QString ancien = appli.Ecrit("Donnees/.Clients.txt." + avant + ".ecriture", "copie");
    const QString ancienne_attente = appli.Ecrit("Donnees/Photos/~PL0000250." + avant + ".jpg", "image");
    const QString ancien_travail = QFileInfo(sauvegardes.Ecrit("." + base + "." + avant + ".en_cours/Donnees.cab", "moitie")).path();
    const QStringList gardes = {appli.Ecrit("Donnees/.Produits.txt." + lui + ".ecriture", "en cours"),
                                appli.Ecrit("Donnees/.Devis.txt." + sans_debut + ".ecriture", "en cours")};
    bool partis_au_demarrage = false;
    LanceSansConnexion([&](frmMain& f) {
        partis_au_demarrage = !QFileInfo::exists(ancien) && !QFileInfo::exists(ancienne_attente);
        Sauvegarde(f, sauvegardes.Programme());
    });
    EXPECT_TRUE(partis_au_demarrage);
    for (const QString& g : gardes) EXPECT_TRUE(QFileInfo::exists(g)) << g.toStdString();
    EXPECT_FALSE(QFileInfo::exists(ancien_travail));
    EXPECT_TRUE(Repondeur().Textes().contains(QString::fromUtf8("Sauvegarde terminée !"))) << Repondeur().Textes().join("\n").toStdString();
}

// Started by the next test: the demo's "Sauvegarder" into a folder, killed by the test.
TEST_F_ENFANT(SauvegardeDemo, EnfantSauvegarde, "QV_ESSAI_SAUVEGARDES") {
    const QString dossier = qEnvironmentVariable("QV_ESSAI_DOSSIER");
    const QString sortie = qEnvironmentVariable("QV_ESSAI_SAUVEGARDES");
    QDir::setCurrent(dossier);
    ModuleMain::AuDemarrage = [this, sortie](frmMain& f) {
        QTimer::singleShot(0, &f, [this, &f, sortie] {
            Sauvegarde(f, sortie);
            f.close();
        });
    };
    ModuleMain::Main({dossier + "/quorvantalis"});
}

// A backup killed once its first file is in its working folder: the day's earlier archive is
// still there whole; the next start and backup take away what the killed one left and put a
// whole archive in its place.
TEST_F(SauvegardeDemo, ABackupKilledMidwayKeepsTheDaysArchiveAndIsCleanedAtTheNextBackup) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    const QString nom = "Sorvadelline " + QDate::currentDate().toString("dd MM yy") + ".cab";
    const QString archive = sauvegardes.Local() + "/" + nom;
    LanceSansConnexion([&](frmMain& f) { Sauvegarde(f, sauvegardes.Programme()); });
    ASSERT_TRUE(QFile::exists(archive));
    QFile a(archive);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    const QByteArray du_jour = a.readAll();
    a.close();
    // The working folder of this day's backup, once it holds a file.
    const auto commencee = [&] {
        for (const QFileInfo& d : QDir(sauvegardes.Local()).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
            if (d.fileName().endsWith(".en_cours") && !QDir(d.filePath()).isEmpty(QDir::Files)) return true;
        return false;
    };
    auto enfant = essais::LanceEnfant("SauvegardeDemo.EnfantSauvegarde", {{"QV_ESSAI_DOSSIER", appli.Local()},
                                                                          {"QV_ESSAI_SAUVEGARDES", sauvegardes.Programme()}});
    QElapsedTimer attente;
    attente.start();
    while (!commencee() && attente.elapsed() < 120000 && enfant->state() != QProcess::NotRunning) QThread::usleep(100);
    ASSERT_TRUE(commencee()) << "the backup never wrote its first file";
    essais::Tue(*enfant);
    ASSERT_TRUE(enfant->waitForFinished(60000));
    const QStringList laisses =
        QDir(sauvegardes.Local()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), du_jour);
    a.close();

    NouveauProgramme();
    Repondeur().Vide();
    // The killed program is still listed as connected: the user goes on all the same.
    Repondeur().Repondra(Plateforme::Reponse::OK);
    Repondeur().Repondra(Plateforme::Reponse::OK);
    QStringList au_demarrage;
    LanceSansConnexion([&](frmMain& f) {
        au_demarrage = QDir(sauvegardes.Local()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
        Sauvegarde(f, sauvegardes.Programme());
    });
    EXPECT_GE(laisses.size(), 2) << laisses.join(" | ").toStdString();
    EXPECT_TRUE(laisses.contains(nom)) << laisses.join(" | ").toStdString();
    // Until the next backup, what the killed one left stays beside the day's archive.
    EXPECT_EQ(au_demarrage, laisses);
    EXPECT_TRUE(Repondeur().Textes().contains(QString::fromUtf8("Sauvegarde terminée !")))
        << Repondeur().Textes().join("\n").toStdString();
    EXPECT_EQ(QDir(sauvegardes.Local()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{nom});
    QProcess essai;
    essai.start("cabextract", {"-t", archive});
    ASSERT_TRUE(essai.waitForFinished(30000)) << "cabextract est nécessaire";
    const QString verifiee = QString::fromLocal8Bit(essai.readAllStandardOutput());
    EXPECT_EQ(essai.exitCode(), 0) << verifiee.toStdString();
    EXPECT_TRUE(verifiee.contains("Donnees.cab")) << verifiee.toStdString();
}

// The lines of a file, each ended by CR LF or the file's end.
qsizetype LignesDuFichier(const QString& chemin) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray o = f.readAll();
    return o.count("\r\n") + (o.endsWith("\r\n") || o.isEmpty() ? 0 : 1);
}

// Started by the next test: the demo's "Restaurer" of an archive, until the test kills it.
TEST_F_ENFANT(SauvegardeDemo, EnfantRestaure, "QV_ESSAI_DOSSIER") {
    const QString dossier = qEnvironmentVariable("QV_ESSAI_DOSSIER");
    const QString archive = qEnvironmentVariable("QV_ESSAI_ARCHIVE");
    QDir::setCurrent(dossier);
    ModuleMain::AuDemarrage = [archive](frmMain& f) {
        QTimer::singleShot(0, &f, [&f, archive] {
            RestaureParMenu<frmRestaurer>(f, archive);
            f.close();
        });
    };
    ModuleMain::Main({dossier + "/quorvantalis"});
}

// A restore killed once it has begun replacing the demo's files: the next start finishes it
// and says so, and every table is the archive's again, the clients' list whole.
TEST_F(SauvegardeDemo, ARestoreKilledDuringItsReplacementIsFinishedAtTheNextStart) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    const QString archive = sauvegardes.Local() + "/Sorvadelline " + QDate::currentDate().toString("dd MM yy") + ".cab";
    LanceSansConnexion([&](frmMain& f) { Sauvegarde(f, sauvegardes.Programme()); });
    ASSERT_TRUE(QFile::exists(archive));
    QStringList tables;
    for (const QString& t : QDir(appli.Local() + "/Donnees").entryList({"*.txt"}, QDir::Files)) tables << "Donnees/" + t;
    QMap<QString, QString> sauvees;
    const qsizetype lignes_clients = LignesDuFichier(appli.Local() + "/Donnees/Clients.txt");
    for (const QString& t : tables) {
        sauvees[t] = Octets(t);
        appli.Ecrit(t, "EnTeTe:changé depuis la sauvegarde\r\n");
    }
    const QString journal = appli.Local() + "/restauration.journal";
    auto enfant = essais::LanceEnfant("SauvegardeDemo.EnfantRestaure",
                                      {{"QV_ESSAI_DOSSIER", appli.Local()}, {"QV_ESSAI_ARCHIVE", archive}});
    QElapsedTimer attente;
    attente.start();
    const auto remplace = [&] {
        QFile f(journal);
        return f.open(QIODevice::ReadOnly) && f.readAll().contains("\r\nETAPE\t");
    };
    while (!remplace() && attente.elapsed() < 120000 && enfant->state() != QProcess::NotRunning) QThread::usleep(200);
    ASSERT_TRUE(remplace()) << "the restore never began replacing files";
    essais::Tue(*enfant);
    ASSERT_TRUE(enfant->waitForFinished(60000));
    ASSERT_TRUE(QFile::exists(journal));

    NouveauProgramme();
    Repondeur().Vide();
    // The killed program is still listed as connected: the user goes on all the same.
    Repondeur().Repondra(Plateforme::Reponse::OK);
    Repondeur().Repondra(Plateforme::Reponse::OK);
    int clients = 0;
    LanceSansConnexion([&](frmMain& f) {
        ASSERT_TRUE(G_frmMain().AfficheTable("Clients", false, false, false));
        clients = int(f.ControlTableur1->GetNbLignes());
    });
    EXPECT_EQ(Repondeur().Textes().value(2),
              QString::fromUtf8("La dernière restauration a été interrompue pendant le remplacement des fichiers ; elle "
                                "vient d'être terminée : les données sont celles de la sauvegarde restaurée."))
        << Repondeur().Textes().join("\n").toStdString();
    for (const QString& t : tables) EXPECT_EQ(Octets(t), sauvees[t]) << t.toStdString();
    EXPECT_EQ(clients, lignes_clients - 1);
    for (const char* reste : {"restauration.journal", "DEFAUT/dossier_restaure", "DEFAUT/restaure_prep", "DEFAUT/restaure_ancien"})
        EXPECT_FALSE(QFileInfo::exists(appli.Local() + '/' + reste)) << reste;
}


// An archive whose members hold a name too long for the file system, at its top and inside
// the data's cabinet: each copy says why it failed, the rest is restored, and the end message
// names what was not.
TEST_F(SauvegardeDemo, AMemberNameTooLongIsNamedWithItsCause) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    const QString long_donnees = QString(300, 'd') + ".txt", long_racine = QString(300, 'r') + ".txt";
    cabinet_test::CabinetBrut(sauvegardes.Local() + "/Donnees.cab",
                              {{"Clients.txt", "EnTeTe:restauré\r\n"}, {long_donnees, "trop long"}});
    QFile interne(sauvegardes.Local() + "/Donnees.cab");
    ASSERT_TRUE(interne.open(QIODevice::ReadOnly));
    const QString archive = sauvegardes.Local() + "/longs.cab";
    cabinet_test::CabinetBrut(archive, {{"info.txt", "NOM_PRODUIT\tSorvadelline\r\nDATE_SAVE\t01/01/26\r\n"},
                                        {"nofileinstance", "NO_INSTANCE\t1"},
                                        {long_racine, "trop long"},
                                        {"Donnees.cab", interne.readAll()}});
    bool fin = false;
    QStringList textes;
    LanceSansConnexion([&](frmMain& f) {
        Repondeur().Vide();
        fin = Restaure(f, archive);
        textes = Repondeur().Textes();
    });
    EXPECT_TRUE(fin);
    EXPECT_EQ(Octets("Donnees/Clients.txt"), QString::fromLatin1(QByteArray("EnTeTe:restauré\r\n").toHex()));
    EXPECT_EQ(Octets("nofileinstance"), QString::fromLatin1(QByteArray("NO_INSTANCE\t1").toHex()));
    const QString cause = "\r\nErreur: 52 - Nom de fichier trop long";
    const QStringList copies = textes.filter("Erreur copie fichier: ");
    ASSERT_EQ(copies.size(), 2) << textes.join("\n").toStdString();
    EXPECT_TRUE(copies[0].endsWith(long_racine + cause)) << copies[0].toStdString();
    EXPECT_TRUE(copies[1].endsWith(long_donnees + cause)) << copies[1].toStdString();
    EXPECT_EQ(textes.value(textes.size() - 1),
              QString::fromUtf8("Restauration terminée !!\r\nVeuillez relancer le logiciel pour prendre en compte les "
                                "nouvelles données.\r\n\r\nNon restaurés: ") +
                  long_racine + " (Nom de fichier trop long), Donnees\\" + long_donnees +
                  " (Nom de fichier trop long)");
}

} // namespace

#include "tests/support/PetitDisque.h"

namespace {

constexpr qint64 PetiteTaille = 4 << 20;

// Run by the test below with the application folder on a small file system of its own.
TEST_F_ENFANT(SauvegardeDemo, EnfantDisquePlein, "QV_SAUVEGARDE_DISQUE_PLEIN") {
    const QString dossier = qEnvironmentVariable("QV_SAUVEGARDE_DISQUE_PLEIN");
    const QString autre = qEnvironmentVariable("QV_SAUVEGARDE_AUTRE_DISQUE");
    ASSERT_TRUE(PetitDisque::SurPetitDisque(dossier, PetiteTaille)) << "pas de petit disque sous " << dossier.toStdString();
    ASSERT_TRUE(PetitDisque::CopieArbre(QStringLiteral(QV_SOURCE_DIR "/demo"), dossier));
    ASSERT_TRUE(QDir(dossier).mkpath("Sauvegardes"));
    QDir::setCurrent(dossier);
    const QDate jour = QDate::currentDate();
    const QString archive = autre + "/Sorvadelline " + jour.toString("dd MM yy") + ".cab";
    const QString nom_plein = "Sorvadelline " + jour.toString("dd MM yy") + ".cab";
    QFile clients(dossier + "/Donnees/Clients.txt");
    ASSERT_TRUE(clients.open(QIODevice::ReadOnly));
    const QByteArray avant = clients.readAll();
    clients.close();
    QStringList sauvegarde, restauration;
    bool archive_faite = false, fin = true;
    ModuleMain::AuDemarrage = [&](frmMain& f) {
        QTimer::singleShot(0, &f, [&] {
            // An archive made while there is room, on another disk.
            SauvegardeParMenu(f, autre);
            archive_faite = QFile::exists(archive);
            const QString remplissage = PetitDisque::Remplit(dossier);
            ASSERT_FALSE(remplissage.isEmpty());
            Repondeur().Vide();
            SauvegardeParMenu(f, dossier + "/Sauvegardes");
            sauvegarde = Repondeur().Textes();
            Repondeur().Vide();
            fin = RestaureParMenu<frmRestaurer>(f, archive);
            restauration = Repondeur().Textes();
            QFile::remove(remplissage);
            f.close();
        });
    };
    EXPECT_EQ(ModuleMain::Main({dossier + "/quorvantalis"}), 0);
    ASSERT_TRUE(archive_faite);
    // The backup: the Part's words, with the cause of the write that failed.
    ASSERT_FALSE(sauvegarde.isEmpty());
    const QString erreur = sauvegarde.last();
    EXPECT_TRUE(erreur.startsWith("ERREUR lors de la sauvegarde:\r\n")) << erreur.toStdString();
    EXPECT_TRUE(erreur.contains(QString::fromUtf8("(erreur n°28: Disque plein)"))) << erreur.toStdString();
    EXPECT_TRUE(erreur.endsWith(QString::fromUtf8("\r\n\r\nVérifiez que vous avez les droits d'écriture dans le dossier "
                                                  "choisi.")))
        << erreur.toStdString();
    for (const QString& t : sauvegarde)
        EXPECT_FALSE(t.contains("MakeCAB") && !t.contains("Disque plein")) << t.toStdString();
    EXPECT_FALSE(sauvegarde.contains(QString::fromUtf8("Sauvegarde terminée !")));
    EXPECT_FALSE(QFile::exists(dossier + "/Sauvegardes/" + nom_plein));
    // The restore: the journal's write and its cause, not another restore.
    EXPECT_FALSE(fin);
    const QString journal = Disque::Programme(dossier) + "\\restauration.journal";
    EXPECT_TRUE(restauration.contains(QString::fromUtf8("Restauration impossible : le fichier ") + journal +
                                      QString::fromUtf8(" ne peut pas être écrit (erreur n°28: Disque plein). Rien n'a "
                                                        "été restauré.")))
        << restauration.join("\n---\n").toStdString();
    for (const QString& t : restauration) EXPECT_FALSE(t.contains("autre restauration")) << t.toStdString();
    ASSERT_TRUE(clients.open(QIODevice::ReadOnly));
    EXPECT_EQ(clients.readAll(), avant);
}

// "Sauvegarder" into a folder of a full disk, then "Restaurer" with the application's disk
// full: each says what failed and why (the disk is full), and the data stay as they were.
TEST_F(SauvegardeDemo, OnAFullDiskTheBackupAndTheRestoreNameTheCause) {
    if (!SurEcranX(QStringLiteral("1280x1024x24"), 300000)) return;
    QProcess enfant;
    ASSERT_TRUE(EssaiEnfant::DemarreEnfant(enfant, "SauvegardeDemo.EnfantDisquePlein",
                                           {{"QV_SAUVEGARDE_DISQUE_PLEIN", appli.Local()},
                                            {"QV_SAUVEGARDE_AUTRE_DISQUE", sauvegardes.Local()}},
                                           PetitDisque::Monte(appli.Local(), "4m")));
    ASSERT_TRUE(enfant.waitForFinished(240000));
    const QString sortie = QString::fromUtf8(enfant.readAll());
    EXPECT_EQ(enfant.exitCode(), 0) << sortie.toStdString();
    EXPECT_TRUE(sortie.contains("[  PASSED  ] 1 test")) << sortie.toStdString();
}

} // namespace
