// Writes on a full disk: the demo runs in a process of its own whose data folder is a small
// file system, filled up once an edit is typed. "Enregistrer" says the real cause, no room
// left, and nothing else; the table's file and the edit on screen stay as they were, and the
// same edit is saved once there is room again.
#include "backup/frmExportTable.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/PetitDisque.h"
#include "tests/support/TestEnfant.h"
#include "tests/support/Xvfb.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

using Plateforme::Reponse;

const QString Demo = QStringLiteral(QV_SOURCE_DIR "/demo");
constexpr qint64 TailleDisque = 2 << 20;

class DisquePlein : public EssaiAppli::DossierAppli {
protected:
    static QByteArray Octets(const QString& chemin) {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }
};

} // namespace

// Run by the test below with its data folder on a small file system of its own.
TEST_F_ENFANT(DisquePlein, Enfant, "QV_DISQUE_PLEIN_DOSSIER") {
    const QString dossier = qEnvironmentVariable("QV_DISQUE_PLEIN_DOSSIER");
    const QString donnees = dossier + "/Donnees";
    ASSERT_TRUE(PetitDisque::SurPetitDisque(donnees, TailleDisque)) << "pas de petit disque sous " << donnees.toStdString();
    ASSERT_TRUE(PetitDisque::CopieArbre(Demo + "/Donnees", donnees));
    QDir::setCurrent(dossier);
    const QByteArray avant = Octets(donnees + "/Clients.txt");
    QList<RepondeurScripte::Appel> appels;
    QString ville, ville_apres;
    bool marquee = false, enregistree = false;
    QByteArray apres, resauvee;
    ModuleMain::AuDemarrage = [&](frmMain& f) {
        QTimer::singleShot(0, &f, [&] {
            ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
            ControlTableur& t = *f.ControlTableur1;
            const int colonne = t.G_Table->ListeAttribut.Item("Ville")->indice;
            ASSERT_TRUE(EssaiAppli::TapeCellule(t, 1, colonne, "Brest"));
            const QString remplissage = PetitDisque::Remplit(donnees);
            ASSERT_FALSE(remplissage.isEmpty());
            Repondeur().Vide();
            Repondeur().Repondra(Reponse::Non);
            Repondeur().Repondra(Reponse::OK);
            Ecran::CliqueBarre(*f.MenuBarXP, "Enregistrer");
            appels = Repondeur().appels;
            ville = t.FlexGrid->TextMatrix(1, colonne);
            marquee = t.G_DonneesModifies;
            apres = Octets(donnees + "/Clients.txt");
            // Room again: the same edit goes.
            QFile::remove(remplissage);
            Repondeur().Vide();
            Ecran::CliqueBarre(*f.MenuBarXP, "Enregistrer");
            enregistree = !t.G_DonneesModifies && Repondeur().appels.isEmpty();
            ville_apres = t.FlexGrid->TextMatrix(1, colonne);
            resauvee = Octets(donnees + "/Clients.txt");
            f.close();
        });
    };
    EXPECT_EQ(ModuleMain::Main({dossier + "/quorvantalis"}), 0);
    ASSERT_EQ(appels.size(), 2) << Repondeur().Textes().join("\n---\n").toStdString();
    const QString chemin = Disque::Programme(donnees) + "\\Clients.txt";
    EXPECT_TRUE(appels[0].demande.texte.startsWith(QString::fromUtf8("Le fichier ci-dessous n'a pas été correctement "
                                                                     "enregistré !\r\n") +
                                                   chemin + "\r\n(erreur n°28: Disque plein)\r\n"))
        << appels[0].demande.texte.toStdString();
    EXPECT_EQ(appels[0].demande.boutons, Plateforme::Boutons::OuiNon);
    EXPECT_EQ(appels[1].demande.texte,
              QString::fromUtf8("Enregistrement abandonné : le fichier ci-dessous n'a pas été modifié.\r\n") + chemin);
    EXPECT_EQ(apres, avant);
    EXPECT_EQ(ville, "Brest");
    EXPECT_TRUE(marquee);
    EXPECT_TRUE(enregistree) << Repondeur().Textes().join("\n---\n").toStdString();
    EXPECT_EQ(ville_apres, "Brest");
    EXPECT_TRUE(resauvee.contains("\tBoulangerie Lemaire\t12 rue des Lilas\t69003\tBrest\t")) << resauvee.toStdString();
    // No temporary file is left on the small disk.
    QStringList restes;
    for (const QString& nom : QDir(donnees).entryList(QDir::Files | QDir::Hidden))
        if (nom.startsWith('.')) restes << nom;
    EXPECT_EQ(restes, QStringList());
}

TEST_F(DisquePlein, ASaveThatFindsNoRoomSaysSoAndKeepsTheFileAndTheEdit) {
    ASSERT_TRUE(appli.CopieDossier(Demo));
    QProcess enfant;
    ASSERT_TRUE(EssaiEnfant::DemarreEnfant(enfant, "DisquePlein.Enfant", {{"QV_DISQUE_PLEIN_DOSSIER", appli.Local()}},
                                           PetitDisque::Monte(appli.Local() + "/Donnees", "2m")));
    ASSERT_TRUE(enfant.waitForFinished(240000));
    const QString sortie = QString::fromUtf8(enfant.readAll());
    EXPECT_EQ(enfant.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(enfant.exitCode(), 0) << sortie.toStdString();
    EXPECT_TRUE(sortie.contains("[  PASSED  ] 1 test")) << sortie.toStdString();
    // The parent's own copy, under the child's file system, was never touched.
    EXPECT_TRUE(Octets(appli.Local() + "/Donnees/Clients.txt").contains("\tLyon\t"));
}

// Run by the test below with the whole application folder on a small file system of its own.
TEST_F_ENFANT(DisquePlein, EnfantExport, "QV_DISQUE_PLEIN_EXPORT") {
    const QString dossier = qEnvironmentVariable("QV_DISQUE_PLEIN_EXPORT");
    const QString cible = qEnvironmentVariable("QV_DISQUE_PLEIN_CIBLE");
    ASSERT_TRUE(PetitDisque::SurPetitDisque(dossier, TailleDisque)) << "pas de petit disque sous " << dossier.toStdString();
    ASSERT_TRUE(PetitDisque::CopieArbre(Demo, dossier));
    QDir::setCurrent(dossier);
    const QByteArray clients = Octets(dossier + "/Donnees/Clients.txt");
    QStringList textes;
    QString utilisateur;
    ModuleMain::AuDemarrage = [&](frmMain& f) {
        QTimer::singleShot(0, &f, [&] {
            ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
            utilisateur = MultiUser::G_Utilisateur;
            QuandModale<QFileDialog>(&f, [&](QFileDialog& fd) {
                // As the export tests choose their file.
                fd.setDirectory(QFileInfo(cible).absolutePath());
                fd.findChild<QLineEdit*>("fileNameEdit")->setText(QFileInfo(cible).fileName());
                QMetaObject::invokeMethod(&fd, "accept");
            });
            QuandModale<frmExportTable>(&f, [&](frmExportTable& e) {
                Ecran::Clique(e.DestFichier);
                Ecran::Clique(e.Valider);
                if (e.isVisible()) e.hide();
            });
            const QString remplissage = PetitDisque::Remplit(dossier);
            ASSERT_FALSE(remplissage.isEmpty());
            Repondeur().Vide();
            // Start, then no retry.
            for (const Reponse r : {Reponse::Oui, Reponse::Non}) Repondeur().Repondra(r);
            EXPECT_TRUE(EssaiAppli::ClicFonction(*f.ControlTableur1, "EXPORT_TABLE"));
            textes = Repondeur().Textes();
            QFile::remove(remplissage);
            f.close();
        });
    };
    EXPECT_EQ(ModuleMain::Main({dossier + "/quorvantalis"}), 0);
    ASSERT_EQ(textes.size(), 4) << textes.join("\n---\n").toStdString();
    EXPECT_EQ(textes[0], QString::fromUtf8("Démarrer l'exportation ?"));
    EXPECT_TRUE(textes[1].contains("(erreur n°28: Disque plein)")) << textes[1].toStdString();
    const QString echange = Disque::Programme(dossier) + '\\' + utilisateur + "\\EXPORT";
    EXPECT_EQ(textes[3], QString::fromUtf8("Export abandonné : des données n'ont pas pu être écrites, aucune archive n'a "
                                           "été créée.\r\nEchec d'écriture : ") +
                             echange + "\\Clients.txt");
    EXPECT_FALSE(textes.contains(QString::fromUtf8("Export terminé !")));
    // No cabinet, the exchange folder gone, the table unchanged.
    EXPECT_FALSE(QFileInfo::exists(cible));
    EXPECT_FALSE(QFileInfo::exists(Disque::Local(echange)));
    EXPECT_EQ(Octets(dossier + "/Donnees/Clients.txt"), clients);
}

// "Exporter la table" into a file of another disk while the data disk is full: the export
// says it could not write and makes no cabinet.
TEST_F(DisquePlein, AnExportThatCannotWriteSaysSoAndLeavesNoCabinet) {
    if (!SurEcranX(QStringLiteral("1280x1024x24"), 300000)) return;
    DossierTemporaire autre;
    const QString cible = autre.Local() + "/Clients.cab";
    QProcess enfant;
    ASSERT_TRUE(EssaiEnfant::DemarreEnfant(enfant, "DisquePlein.EnfantExport",
                                           {{"QV_DISQUE_PLEIN_EXPORT", appli.Local()}, {"QV_DISQUE_PLEIN_CIBLE", cible}},
                                           PetitDisque::Monte(appli.Local(), "2m")));
    ASSERT_TRUE(enfant.waitForFinished(240000));
    const QString sortie = QString::fromUtf8(enfant.readAll());
    EXPECT_EQ(enfant.exitCode(), 0) << sortie.toStdString();
    EXPECT_TRUE(sortie.contains("[  PASSED  ] 1 test")) << sortie.toStdString();
    EXPECT_FALSE(QFileInfo::exists(cible));
}
