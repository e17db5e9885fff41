// The demo edition run in the main window: sub-total rows sum their groups, the footer shows
// its totals, the grid's tool bar holds the fixed and declared buttons (the table-bound
// functions greyed on a read-only display), and the "Filtrer" menu applies the predefined
// and the saved filters.
#include "controls/ControlMenuBar.h"
#include "controls/ControlPiedTableur.h"
#include "core/Codec.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "platform/grille/ModeleGrille.h"
#include "tests/app/EssaiAppli.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

const QString NBSP = QString(QChar(0x00A0));

class DemoGrille : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    }
    // Runs the demo (its only user logs in by himself); pilote drives the main window.
    int Lance(std::function<void(frmMain&)> pilote) { return LanceSansConnexion(pilote); }
    static QStringList Cles(const ControlMenuBar& barre) {
        QStringList cles;
        for (int i = 0; i < barre.nb_boutons(); ++i)
            cles << barre.Bouton(i).Cle + (barre.Bouton(i).actif ? "" : "(gris)");
        return cles;
    }
    static QStringList Pied(const ControlTableur& t) {
        QStringList z;
        for (int i = 0; i < t.PiedTableur->nb_zones(); ++i) z << t.PiedTableur->Zone(i).Caption;
        return z;
    }
    // Column `champ` of every row, the row's marker in front.
    static QStringList Colonne(ControlTableur& t, const QString& champ) {
        const int c = t.G_Table->ListeAttribut.Item(champ)->indice;
        QStringList l;
        for (int r = 1; r < t.FlexGrid->Rows(); ++r) l << t.FlexGrid->TextMatrix(r, 0) + "|" + t.FlexGrid->TextMatrix(r, c);
        return l;
    }
    // Clicks a sub-entry of the "Filtrer" button as the bar reports it, by its key or its
    // caption.
    static void Filtre(ControlTableur& t, const QString& cle) {
        for (int i = 0; i < t.MenuXP->nb_boutons(); ++i) {
            // A copy: the click rebuilds the bar's buttons.
            const UnBouton b = t.MenuXP->Bouton(i);
            if (b.Cle != "Filtrer") continue;
            for (const UnSsBouton& s : b.ss_boutons)
                if (s.Cle == cle || s.Libelle == cle) {
                    Ecran::CliqueSsBouton(*t.MenuXP, b.Cle, s.Cle);
                    return;
                }
        }
        ADD_FAILURE() << "pas d'entrée " << cle.toStdString();
    }
    // What the grid draws of each row: its height, then each cell's text, colours and picture.
    struct Vue {
        QStringList lignes;
        std::vector<QImage> images;
    };
    static Vue VueGrille(const ControlTableur& t) {
        Vue v;
        const Grille::ModeleGrille& m = t.FlexGrid->Modele();
        for (int r = 1; r < t.FlexGrid->Rows(); ++r) {
            QString ligne = QString::number(t.FlexGrid->RowHeight(r));
            for (int c = 0; c < t.FlexGrid->Cols(); ++c) {
                const Grille::AffichageCellule a = m.Affichage(r, c);
                ligne += "\t" + a.texte + "|" + a.fond.name() + "|" + a.encre.name() + "|" + a.police.toString() + "|" +
                         QString::number(int(a.alignement)) + "|" + QString::number(int(a.alignement_image));
                v.images.push_back(a.image.toImage());
            }
            v.lignes << ligne;
        }
        return v;
    }
};

} // namespace

TEST_F(DemoGrille, SubTotalsFooterAndToolBar) {
    // Stale sums in the file are put right when the table is shown.
    QFile fichier(appli.Local() + "/Donnees/Reglements.txt");
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    QString reglements = Codec::DepuisAnsi(fichier.readAll());
    fichier.close();
    reglements.replace("1" + NBSP + "377,60", "0,00");
    appli.Ecrit("Donnees/Reglements.txt", Codec::VersAnsi(reglements));
    QStringList montants, pied, barre, apres_ss_total;
    ASSERT_EQ(Lance([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Reglements"));
                  ControlTableur& t = *f.ControlTableur1;
                  montants = Colonne(t, "Montant");
                  pied = Pied(t);
                  barre = Cles(*t.MenuXP);
                  // A sub-total made under the first payment sums it alone.
                  Ecran::CliqueCellule(*t.FlexGrid, 2, EssaiAppli::PremiereColonneVisible(*t.FlexGrid));
                  Ecran::CliqueBarre(*t.MenuXP, "SsTotaux");
                  apres_ss_total = Colonne(t, "Montant").mid(1, 4);
                  t.G_DonneesModifies = false;
              }),
              0);
    EXPECT_EQ(montants, (QStringList{"TiTrE|", "|500,00", "|877,60", "SsToTaUx|1" + NBSP + "377,60", "TiTrE|",
                                     "|1000,00", "|724,00", "SsToTaUx|1" + NBSP + "724,00"}));
    EXPECT_EQ(pied, QStringList{"S(Montant)=3101,60"});
    EXPECT_EQ(barre, (QStringList{"NewArticle", "DelArticle", "Titre", "Separateur", "SsTotaux", "Bouton0"}));
    EXPECT_EQ(apres_ss_total, (QStringList{"|500,00", "SsToTaUx|500,00", "|877,60", "SsToTaUx|877,60"}));
}

TEST_F(DemoGrille, ReadOnlyDisplayGreysTheTableFunctions) {
    appli.Ecrit("Donnees_Factures.txt.lck", "BOB\r\n");
    Repondeur().Repondra(Plateforme::Reponse::Oui);
    QStringList ecriture, lecture, pied;
    ASSERT_EQ(Lance([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Factures"));
                  lecture = Cles(*f.ControlTableur1->MenuXP);
                  pied = Pied(*f.ControlTableur1);
              }),
              0);
    // Printing the list changes nothing: a read-only grid keeps it.
    EXPECT_EQ(lecture.join("|").toStdString(), "Imprimer|Filtrer|Graphiques|Bouton0(gris)");
    EXPECT_EQ(pied.join("|").toStdString(), "S(Total HT)=11221,70|S(Total TTC)=13466,04");

    ASSERT_TRUE(QFile::remove(appli.Local() + "/Donnees_Factures.txt.lck"));
    NouveauProgramme();
    ASSERT_EQ(Lance([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Factures"));
                  ecriture = Cles(*f.ControlTableur1->MenuXP);
              }),
              0);
    EXPECT_EQ(ecriture.join("|").toStdString(), "NewArticle|DelArticle|Imprimer|Filtrer|Graphiques|Bouton0");
}

// A saved filter on the clients, then one that keeps them all: every row shows again, those
// the filter kept first, each drawn as a whole reload of the table draws it.
TEST_F(DemoGrille, AFilterTakenOffShowsEveryRowAsAReloadDraws) {
    appli.Ecrit("FiltresUser/Clients_DEFAUT.dat",
                Codec::VersAnsi(QString::fromUtf8("Lyon\tFILTRE_VALS:Ville:Lyon\t\r\nTous\t\r\n")));
    int toutes = 0;
    QStringList lyon, villes;
    Vue sans_filtre, recharge;
    ASSERT_EQ(Lance([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  ControlTableur& t = *f.ControlTableur1;
                  toutes = t.FlexGrid->Rows() - 1;
                  Filtre(t, "Lyon");
                  lyon = Colonne(t, "Ville");
                  Filtre(t, "Tous");
                  villes = Colonne(t, "Ville");
                  sans_filtre = VueGrille(t);
                  // Nothing set aside now: the rows are read back and drawn anew.
                  Filtre(t, "Tous");
                  recharge = VueGrille(t);
              }),
              0);
    ASSERT_GT(lyon.size(), 0);
    ASSERT_LT(lyon.size(), toutes);
    EXPECT_EQ(lyon, QStringList(lyon.size(), "|Lyon"));
    ASSERT_EQ(villes.size(), toutes);
    EXPECT_EQ(villes.mid(0, lyon.size()), lyon);
    EXPECT_FALSE(villes.mid(lyon.size()).contains("|Lyon"));
    EXPECT_EQ(sans_filtre.lignes, recharge.lignes);
    ASSERT_EQ(sans_filtre.images.size(), recharge.images.size());
    for (size_t i = 0; i < sans_filtre.images.size(); ++i) EXPECT_TRUE(sans_filtre.images[i] == recharge.images[i]) << i;
}

TEST_F(DemoGrille, FilterMenuAppliesPredefinedAndSavedFilters) {
    appli.Ecrit("FiltresUser/Factures_DEFAUT.dat",
                Codec::VersAnsi(QString::fromUtf8("Payées\tFILTRE_VALS:Payee:OUI\t\r\n")));
    QStringList menu, non_payees, payees, toutes;
    ASSERT_EQ(Lance([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Factures"));
                  ControlTableur& t = *f.ControlTableur1;
                  for (int i = 0; i < t.MenuXP->nb_boutons(); ++i)
                      if (t.MenuXP->Bouton(i).Cle == "Filtrer")
                          for (const UnSsBouton& s : t.MenuXP->Bouton(i).ss_boutons) menu << s.Libelle;
                  Filtre(t, "FILTRE_1");
                  non_payees = Colonne(t, "NoDocument");
                  Filtre(t, "FILTRE_USER_2");
                  payees = Colonne(t, "NoDocument");
                  Filtre(t, "FILTRE_0");
                  toutes = Colonne(t, "NoDocument");
              }),
              0);
    EXPECT_EQ(menu, (QStringList{QString::fromUtf8("Désactiver tous les filtres"), "-",
                                 QString::fromUtf8("Factures non payées"), "-", QString::fromUtf8("Payées")}));
    EXPECT_EQ(non_payees.join(" ").toStdString(), "|F25-002 |F24-003 |F26-001");
    EXPECT_EQ(payees.join(" ").toStdString(), "|F25-001 |F24-001 |F24-002 |F26-002");
    EXPECT_EQ(toutes.size(), 7);
}
