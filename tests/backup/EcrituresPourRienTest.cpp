// What the demo's commands write when the user has changed nothing: the stock figures that
// a table computes as it opens are no change, so neither "Enregistrer" nor "Fichier",
// "Sauvegarder" nor a menu entry that saves the table first writes any table file.
#include "app/frmMain.h"
#include "backup/frmArchiver.h"
#include "controls/frmChoixDossier.h"
#include "core/Disque.h"
#include "grid/ControlTableur.h"
#include "tests/app/EssaiAppli.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

// Each file of a folder, its bytes and the time it was last written.
struct Etat {
    QByteArray octets;
    QDateTime modifie;
    bool operator==(const Etat&) const = default;
};

QMap<QString, Etat> Fichiers(const QString& dossier) {
    QMap<QString, Etat> l;
    QDirIterator i(dossier, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (i.hasNext()) {
        const QString chemin = i.next();
        QFile f(chemin);
        if (f.open(QIODevice::ReadOnly)) l.insert(chemin.mid(dossier.size() + 1), {f.readAll(), f.fileTime(QFileDevice::FileModificationTime)});
    }
    return l;
}

class EcrituresPourRien : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
        // Written long ago: a file written again, even with the same bytes, shows it.
        const QDateTime autrefois(QDate(2020, 1, 1), QTime(12, 0));
        QDirIterator i(appli.Local() + "/Donnees", QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (i.hasNext()) {
            QFile f(i.next());
            ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.setFileTime(autrefois, QFileDevice::FileModificationTime))
                << f.fileName().toStdString();
        }
        Repondeur().Vide();
    }
    void Sauvegarde(frmMain& f) {
        QuandModale<frmArchiver>(&f, [&](frmArchiver& a) {
            QuandModale<frmChoixDossier>(&a, [this](frmChoixDossier& c) {
                EXPECT_TRUE(c.OuvreDossier(sauvegardes.Local()));
                Ecran::Clique(c.Valider);
            });
            Ecran::Clique(a.Parcourir);
            Ecran::CliqueBouton(a, "Sauvegarder");
            if (a.isVisible()) Ecran::CliqueBouton(a, "Annuler");
        });
        Ecran::CliqueMenuBarre(*f.menuBar(), "Fichier", "Sauvegarder");
    }
    DossierTemporaire sauvegardes;
};

TEST_F(EcrituresPourRien, AnOpenedTableWithItsStockFiguresIsWrittenByNoCommand) {
    const QMap<QString, Etat> avant = Fichiers(appli.Local() + "/Donnees");
    bool montree = false, marquee = true;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  // The stock figures are shown: the test would prove nothing without them.
                  ControlTableur& t = *f.ControlTableur1;
                  const int qte = t.G_Table->ListeAttribut.Item("QteStock")->indice;
                  montree = !t.FlexGrid->TextMatrix(1, qte).isEmpty();
                  Ecran::CliqueBarre(*f.MenuBarXP, "Enregistrer");
                  // A menu window that saves the table shown before it opens.
                  QuandModale<QDialog>(&f, [](QDialog& d) { d.reject(); });
                  EXPECT_TRUE(EssaiAppli::CliqueMenu(f, "mnuPreferences"));
                  Sauvegarde(f);
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  marquee = f.ControlTableur1->G_DonneesModifies;
              }),
              0);
    EXPECT_TRUE(montree);
    EXPECT_FALSE(marquee);
    EXPECT_TRUE(Repondeur().Textes().contains(QString::fromUtf8("Sauvegarde terminée !")))
        << Repondeur().Textes().join("\n").toStdString();
    const QMap<QString, Etat> apres = Fichiers(appli.Local() + "/Donnees");
    EXPECT_EQ(apres.keys(), avant.keys());
    for (auto i = avant.begin(); i != avant.end(); ++i) {
        EXPECT_TRUE(apres.value(i.key()).octets == i->octets) << i.key().toStdString() << " réécrit autrement";
        EXPECT_EQ(apres.value(i.key()).modifie.toString(Qt::ISODateWithMs).toStdString(),
                  i->modifie.toString(Qt::ISODateWithMs).toStdString())
            << i.key().toStdString() << " réécrit";
    }
}

} // namespace
