// A table file that another program changed while the demo showed it, put in its place by a
// rename or rewritten in place: "Enregistrer" names the file and asks before replacing it.
// "Non" writes nothing and keeps the edits on screen, marked unsaved, "Quitter" then asks again;
// "Oui" writes the edits, and the next save asks nothing. A disk that refuses the write leaves
// the other program's file as it is.
#include "tests/app/EssaiAppli.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

using Plateforme::Reponse;

class FichierChange : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
        Repondeur().Vide();
    }
    QByteArray Octets() const {
        QFile f(appli.Local() + "/Donnees/Clients.txt");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }
};

// Another program's write of a file: a new file put in its place by a rename.
bool RemplaceParRenommage(const DossierTemporaire& appli, const QString& relatif, const QByteArray& octets) {
    const QString temporaire = appli.Ecrit(relatif + ".autre", octets);
    return std::rename(QFile::encodeName(temporaire).constData(),
                       QFile::encodeName(appli.Local() + '/' + relatif).constData()) == 0;
}

enum class Change { ParRenommage, SurPlace };
enum class Suite { Non, Oui, DisquePlein };

TEST_F(FichierChange, ASaveOverAFileChangedSinceItWasReadAsksAndKeepsTheEdits) {
    struct Cas {
        const char* nom;
        Change change;
        Suite suite;
    };
    const Cas cas[] = {
        {"remplacé par renommage, Non", Change::ParRenommage, Suite::Non},
        {"réécrit sur place, Non", Change::SurPlace, Suite::Non},
        {"remplacé par renommage, Oui", Change::ParRenommage, Suite::Oui},
        {"réécrit sur place, Oui", Change::SurPlace, Suite::Oui},
        {"remplacé, disque plein", Change::ParRenommage, Suite::DisquePlein},
    };
    const QString chemin = appli.Programme() + "\\Donnees\\Clients.txt";
    const QString question = QString::fromUtf8("Le fichier ci-dessous a été modifié par ailleurs depuis sa lecture :\r\n") +
                             chemin +
                             QString::fromUtf8("\r\n\r\nLe remplacer par vos modifications ? (celles faites par ailleurs "
                                               "seront perdues)\r\n\r\nNon : rien n'est enregistré, vos modifications "
                                               "restent à l'écran.");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        NouveauProgramme();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
        Repondeur().Vide();
        // The other program's row: the same size in place, so that only the time tells.
        QByteArray autre = Octets();
        ASSERT_TRUE(autre.contains("\tGrenoble\t"));
        autre.replace("\tGrenoble\t", c.change == Change::SurPlace ? "\tGRENOBLE\t" : "\tVizille\t");
        QList<RepondeurScripte::Appel> appels;
        QString ville;
        bool marquee = false, ouverte = false;
        QByteArray apres_non, apres;
        QStringList apres_seconde;
        ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                      ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                      ControlTableur& t = *f.ControlTableur1;
                      const int colonne = t.G_Table->ListeAttribut.Item("Ville")->indice;
                      ASSERT_TRUE(EssaiAppli::TapeCellule(t, 1, colonne, "LyonX"));
                      const QDateTime lue = QFileInfo(appli.Local() + "/Donnees/Clients.txt").lastModified();
                      if (c.change == Change::ParRenommage) {
                          ASSERT_TRUE(RemplaceParRenommage(appli, "Donnees/Clients.txt", autre));
                      } else {
                          QFile sur_place(appli.Local() + "/Donnees/Clients.txt");
                          ASSERT_TRUE(sur_place.open(QIODevice::ReadWrite));
                          ASSERT_EQ(sur_place.write(autre), autre.size());
                          sur_place.close();
                      }
                      {
                          // The other program wrote a moment after the read, however fast it
                          // came: its file carries a later time.
                          QFile ecrit(appli.Local() + "/Donnees/Clients.txt");
                          ASSERT_TRUE(ecrit.open(QIODevice::ReadWrite));
                          ASSERT_TRUE(ecrit.setFileTime(lue.addSecs(2), QFileDevice::FileModificationTime));
                      }
                      std::optional<LimiteTailleFichiers> limite;
                      switch (c.suite) {
                      case Suite::Non: Repondeur().Repondra(Reponse::Non); break;
                      case Suite::Oui: Repondeur().Repondra(Reponse::Oui); break;
                      case Suite::DisquePlein:
                          limite.emplace(1000);
                          Repondeur().Repondra(Reponse::Non);
                          Repondeur().Repondra(Reponse::OK);
                          break;
                      }
                      Ecran::CliqueBarre(*f.MenuBarXP, "Enregistrer");
                      limite.reset();
                      appels = Repondeur().appels;
                      ville = t.FlexGrid->TextMatrix(1, colonne);
                      marquee = t.G_DonneesModifies;
                      apres_non = Octets();
                      if (c.suite == Suite::Non) {
                          // Leaving asks the same question, then whether to lose the edits.
                          Repondeur().Vide();
                          Repondeur().Repondra(Reponse::Non);
                          Repondeur().Repondra(Reponse::Non);
                          EXPECT_TRUE(EssaiAppli::CliqueMenu(f, "mnuFileExit"));
                          ouverte = f.isVisible();
                          apres_seconde = Repondeur().Textes();
                          t.G_DonneesModifies = false;
                      } else if (c.suite == Suite::Oui) {
                          // Its own write is no change: the next save asks nothing.
                          Repondeur().Vide();
                          ASSERT_TRUE(EssaiAppli::TapeCellule(t, 1, colonne, "LyonY"));
                          Ecran::CliqueBarre(*f.MenuBarXP, "Enregistrer");
                          apres_seconde = Repondeur().Textes();
                      } else {
                          t.G_DonneesModifies = false;
                      }
                      apres = Octets();
                  }),
                  0);
        if (c.suite == Suite::DisquePlein) {
            ASSERT_EQ(appels.size(), 2) << Repondeur().Textes().join("\n---\n").toStdString();
            EXPECT_TRUE(appels[0].demande.texte.startsWith(QString::fromUtf8("Le fichier ci-dessous n'a pas été correctement enregistré !")));
            EXPECT_TRUE(appels[1].demande.texte.startsWith(QString::fromUtf8("Enregistrement abandonné")));
        } else {
            ASSERT_EQ(appels.size(), 1);
            EXPECT_EQ(appels[0].demande.texte, question);
            EXPECT_EQ(appels[0].demande.boutons, Plateforme::Boutons::OuiNon);
            EXPECT_EQ(appels[0].demande.titre, "Attention");
            EXPECT_EQ(appels[0].demande.defaut, std::optional<Reponse>(Reponse::Non));
        }
        EXPECT_EQ(ville, "LyonX");
        if (c.suite == Suite::Oui) {
            EXPECT_FALSE(marquee);
            EXPECT_TRUE(apres_non.contains("\tLyonX\t"));
            EXPECT_FALSE(apres_non.contains("\tVizille\t") || apres_non.contains("\tGRENOBLE\t")) << apres_non.toStdString();
            EXPECT_EQ(apres_seconde, QStringList());
            EXPECT_TRUE(apres.contains("\tLyonY\t"));
        } else {
            EXPECT_TRUE(marquee);
            EXPECT_EQ(apres_non, autre);
            EXPECT_EQ(apres, autre);
        }
        if (c.suite == Suite::Non) {
            EXPECT_TRUE(ouverte);
            ASSERT_EQ(apres_seconde.size(), 2) << apres_seconde.join("\n---\n").toStdString();
            EXPECT_EQ(apres_seconde[0], question);
            EXPECT_TRUE(apres_seconde[1].startsWith(QString::fromUtf8("Les modifications de la table « Clients » n'ont pas pu "
                                                                      "être enregistrées.")));
        }
    }
}

} // namespace

namespace {

// An edition whose staff name their manager from the staff's own list: the list is read from
// the table's file as its cell is clicked.
const char* const EditionEquipe =
    "TITRE_APPLI\tEquipe\r\nCATEGORIE\tFichiers\tFICHIERS\tARBRE\tOUI\r\n"
    "TABLE\tSalariés\tDonnees\\Salaries.txt\tSalaries\r\n"
    "ATTRIBUT\tNom\tNom\tCHAINE\t20\r\nATTRIBUT\tResponsable\tResponsable\tLIEN_DICO:Salaries:Nom\t20\r\n";

class FichierChangeRelu : public EssaiAppli::DossierAppli {};

} // namespace

// The grid's rows came from one read; the other program's change comes after it, and a read
// of the same file for a list takes the changed file in. The save still asks: the grid would
// replace what it never showed.
TEST_F(FichierChangeRelu, ASaveAfterALookupReadTheChangedFileStillAsks) {
    Utilisateurs("USER\tDEFAUT\t\t0\r\n");
    Parametres(QString::fromUtf8(EditionEquipe));
    const QByteArray avant = "EnTeTe:ClE_InTeRnE\tNom\tResponsable\r\n0000001\tAlice\t\r\n0000002\tBruno\tAlice\r\n";
    const QByteArray autre = avant + "0000003\tChantal\tAlice\r\n";
    appli.Ecrit("Donnees/Salaries.txt", avant);
    const auto fichier = [&] {
        QFile f(appli.Local() + "/Donnees/Salaries.txt");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    };
    QStringList liste, textes;
    QString nom;
    bool marquee = false;
    QByteArray apres, apres_oui;
    QStringList apres_seconde;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Salaries"));
                  ControlTableur& t = *f.ControlTableur1;
                  const int colonne_nom = t.G_Table->ListeAttribut.Item("Nom")->indice;
                  const int colonne_resp = t.G_Table->ListeAttribut.Item("Responsable")->indice;
                  ASSERT_TRUE(EssaiAppli::TapeCellule(t, 1, colonne_nom, "Alicia"));
                  ASSERT_TRUE(RemplaceParRenommage(appli, "Donnees/Salaries.txt", autre));
                  ASSERT_TRUE(Ecran::CliqueCellule(*t.FlexGrid, 2, colonne_resp));
                  for (int i = 0; i < t.ZoneDico->count(); ++i) liste << t.ZoneDico->itemText(i);
                  Repondeur().Vide();
                  Repondeur().Repondra(Reponse::Non);
                  Ecran::CliqueBarre(*f.MenuBarXP, "Enregistrer");
                  textes = Repondeur().Textes();
                  nom = t.FlexGrid->TextMatrix(1, colonne_nom);
                  marquee = t.G_DonneesModifies;
                  apres = fichier();
                  // "Oui" writes the edits; the next save, with nothing changed since, asks nothing.
                  Repondeur().Vide();
                  Repondeur().Repondra(Reponse::Oui);
                  Ecran::CliqueBarre(*f.MenuBarXP, "Enregistrer");
                  apres_oui = fichier();
                  Repondeur().Vide();
                  ASSERT_TRUE(EssaiAppli::TapeCellule(t, 2, colonne_nom, "Bruna"));
                  ASSERT_TRUE(Ecran::CliqueCellule(*t.FlexGrid, 1, colonne_resp));
                  Ecran::CliqueBarre(*f.MenuBarXP, "Enregistrer");
                  apres_seconde = Repondeur().Textes();
              }),
              0);
    // The list holds the other program's row: the file was read again after its change.
    EXPECT_TRUE(liste.contains("Chantal")) << liste.join('|').toStdString();
    ASSERT_EQ(textes.size(), 1) << textes.join("\n---\n").toStdString();
    EXPECT_TRUE(textes[0].startsWith(QString::fromUtf8("Le fichier ci-dessous a été modifié par ailleurs depuis sa lecture")))
        << textes[0].toStdString();
    EXPECT_EQ(apres, autre);
    EXPECT_EQ(nom, "Alicia");
    EXPECT_TRUE(marquee);
    EXPECT_TRUE(apres_oui.contains("0000001\tAlicia\t")) << apres_oui.toStdString();
    EXPECT_EQ(apres_seconde, QStringList());
}
