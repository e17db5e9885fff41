// A save of the demo's grid that the disk refuses (a folder the user may not write, a disk
// with no room left) throws no edit away: the table stays shown with its rows and its mark,
// the message gives the cause, and what reads the files (the accounting export, the backup,
// another table) does not run until the rows are written.
#include "backup/frmArchiver.h"
#include "business/frmCompta.h"
#include "tests/app/EssaiAppli.h"

#include <QFile>
#include <gtest/gtest.h>
#include <optional>

namespace {

using Plateforme::Reponse;

// How the write is made to fail (the function returned lifts it), and the causes its message
// may give.
struct Panne {
    std::function<std::function<void()>(const QString& donnees)> pose;
    QStringList causes;
};

class EnregistrementRefuse : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
        Repondeur().Vide();
    }
    QByteArray Octets(const QString& relatif) const {
        QFile f(appli.Local() + '/' + relatif);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }
    static QString TableMontree() {
        const auto& t = G_frmMain().G_TableCourante;
        return t ? t->NomTable : QString();
    }
    // A city typed in Clients, then the save made to fail: the side menu's Produits, the tool
    // bar's "Compta" and "Fichier", "Sauvegarder" each try it and are given up; once the cause
    // is gone, leaving the table writes the rows.
    void EssaieAvec(const Panne& panne);
};

void EnregistrementRefuse::EssaieAvec(const Panne& panne) {
    const QByteArray avant = Octets("Donnees/Clients.txt");
    QString ville, montree_apres_menu, montree_apres_compta;
    bool marquee = false, compta = false, sauvegarde = false;
    QStringList messages;
    QByteArray pendant;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  ControlTableur& t = *f.ControlTableur1;
                  const int c = t.G_Table->ListeAttribut.Item("Ville")->indice;
                  ASSERT_TRUE(EssaiAppli::TapeCellule(t, 1, c, "LyonX"));
                  const std::function<void()> leve = panne.pose(appli.Local() + "/Donnees");
                  // Each retry question answered "Non", as a user gives up.
                  for (int i = 0; i < 3; ++i) {
                      Repondeur().Repondra(Reponse::Non);
                      Repondeur().Repondra(Reponse::OK);
                  }
                  ASSERT_TRUE(Ecran::CliqueMenuTables(*f.MenuXP, "Produits"));
                  montree_apres_menu = TableMontree();
                  QObject garde;
                  QuandModale<frmCompta>(&garde, [&](frmCompta& w) {
                      compta = true;
                      w.reject();
                  }, {}, false);
                  QuandModale<frmArchiver>(&garde, [&](frmArchiver& w) {
                      sauvegarde = true;
                      w.reject();
                  }, {}, false);
                  Ecran::CliqueBarre(*f.MenuBarXP, "Compta");
                  Ecran::CliqueMenuBarre(*f.menuBar(), "Fichier", "Sauvegarder");
                  montree_apres_compta = TableMontree();
                  ville = t.FlexGrid->TextMatrix(1, c);
                  marquee = t.G_DonneesModifies;
                  messages = Repondeur().Textes();
                  pendant = Octets("Donnees/Clients.txt");
                  leve();
                  Repondeur().Vide();
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
              }),
              0);
    EXPECT_EQ(montree_apres_menu, "Clients");
    EXPECT_EQ(montree_apres_compta, "Clients");
    EXPECT_EQ(ville, "LyonX");
    EXPECT_TRUE(marquee);
    EXPECT_FALSE(compta);
    EXPECT_FALSE(sauvegarde);
    EXPECT_EQ(pendant, avant);
    // Three saves tried, each given up after its question.
    ASSERT_EQ(messages.size(), 6) << messages.join("\n").toStdString();
    for (int i = 0; i < 6; i += 2) {
        EXPECT_TRUE(std::any_of(panne.causes.begin(), panne.causes.end(),
                                [&](const QString& cause) { return messages[i].contains(cause); }))
            << messages[i].toStdString();
        EXPECT_TRUE(messages[i + 1].startsWith(QString::fromUtf8("Enregistrement abandonné"))) << messages[i + 1].toStdString();
    }
    const QByteArray apres = Octets("Donnees/Clients.txt");
    EXPECT_TRUE(apres.contains("\tLyonX\t")) << apres.toStdString();
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join("\n").toStdString();
}

TEST_F(EnregistrementRefuse, AFolderTheUserMayNotWriteKeepsTheEditsAndRunsNothingThatReadsTheFiles) {
    EssaieAvec({[](const QString& donnees) -> std::function<void()> {
                    auto sans = std::make_shared<SansPassePartout>();
                    EXPECT_TRUE(sans->Actif());
                    QFile::setPermissions(donnees, QFile::ReadOwner | QFile::ExeOwner);
                    return [sans, donnees] {
                        QFile::setPermissions(donnees, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                        sans->Rend();
                    };
                },
                {QString::fromUtf8("erreur n°13: Permission refusée")}});
}

TEST_F(EnregistrementRefuse, ADiskWithNoRoomKeepsTheEditsAndRunsNothingThatReadsTheFiles) {
    EssaieAvec({[](const QString&) -> std::function<void()> {
                    auto limite = std::make_shared<LimiteTailleFichiers>(1000);
                    return [limite] { limite->Leve(); };
                },
                {QString::fromUtf8("erreur n°27: Fichier trop volumineux"),
                 QString::fromUtf8("taille fichier incorrecte: 1000")}});
}

} // namespace
