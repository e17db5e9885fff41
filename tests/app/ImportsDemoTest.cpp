// The demo's product imports and exports reached from the Produits tool bar.
#include "app/frmMain.h"
#include "controls/ControlMenuBar.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/app/CatalogueFournisseur.h"
#include "tests/app/EssaiAppli.h"

#include <QClipboard>
#include <QDate>
#include <QFile>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

class ImportsDemo : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    }
    // Runs pilote on the Produits grid of the demo; the grid is left unsaved.
    void SurProduits(const std::function<void(ControlTableur&)>& pilote) {
        ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                      ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                      pilote(*f.ControlTableur1);
                      f.ControlTableur1->G_DonneesModifies = false;
                  }),
                  0);
    }
    // The columns of those fields, row by row.
    static QStringList Rangees(ControlTableur& t, const QStringList& champs) {
        QStringList l;
        for (int r = 1; r < t.FlexGrid->Rows(); ++r) {
            QStringList v;
            for (const QString& c : champs) v << t.FlexGrid->TextMatrix(r, t.G_Table->ListeAttribut.Item(c)->indice);
            l << v.join('|');
        }
        return l;
    }
    static QString Aujourdhui() { return QDate::currentDate().toString("dd/MM/yy"); }
};

TEST_F(ImportsDemo, ImporterProduitsAddsTheFileRowsAndSaysSo) {
    QStringList avant, apres, textes;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  ControlTableur& t = *f.ControlTableur1;
                  avant = EssaiAppli::ColonneGrille(t, "Reference");
                  EXPECT_TRUE(EssaiAppli::CliqueBouton(t, "Importer produits"));
                  textes = Repondeur().Textes();
                  apres = EssaiAppli::ColonneGrille(t, "Reference");
                  t.G_DonneesModifies = false;
              }),
              0);
    EXPECT_EQ(textes, (QStringList{QString::fromUtf8("Démarrer l'importation ?"),
                                   QString::fromUtf8("Import terminé !!\r\n3 ligne(s) importée(s), 0 refusée(s).")}))
        << textes.join(" | ").toStdString();
    EXPECT_EQ(apres.mid(avant.size()), (QStringList{"P101", "P102", "P103"})) << apres.join(" ").toStdString();
}

TEST_F(ImportsDemo, FusionnerMarksEachProductByItsNewPriceAndAddsTheNewOne) {
    QStringList rangees;
    SurProduits([&](ControlTableur& t) {
        EXPECT_TRUE(EssaiAppli::CliqueBouton(t, "Fusionner"));
        rangees = Rangees(t, {"Reference", "PrixHT", "Statut", "DateMaj"});
    });
    EXPECT_EQ(Repondeur().Textes(), QStringList{QString::fromUtf8("Fusion terminée !!")});
    const QString d = Aujourdhui();
    EXPECT_EQ(rangees, (QStringList{"P001|799,00|HAUSSE|" + d, "P002|159,00|EGAL|" + d, "P003|269,00|BAISSE|" + d,
                                    "P004|39,90|ANCIEN|02/12/26", "P005|55,00|ANCIEN|02/12/26",
                                    "P006|480,00|ANCIEN|02/12/26", "P007|49,90|NOUVEAU|" + d}))
        << rangees.join(" ").toStdString();
}

TEST_F(ImportsDemo, TarifsFournisseurSetsPurchaseAndSalePricesOfTheKnownReferences) {
    QStringList rangees;
    SurProduits([&](ControlTableur& t) {
        EssaiAppli::ChoisiraFichier(&t, appli.Local() + "/Echanges/tarifs_fournisseur.csv");
        EXPECT_TRUE(EssaiAppli::CliqueBouton(t, "Tarifs fournisseur"));
        rangees = Rangees(t, {"Reference", "PA", "PU", "UserMaj"});
    });
    EXPECT_EQ(Repondeur().Textes(), QStringList{QString::fromUtf8("Fusion terminée: 3 ligne(s) ont été mises à jour")});
    EXPECT_EQ(rangees.mid(0, 4), (QStringList{"P001|575,50|750,00|IMPORT", "P002|112,00|160,00|IMPORT",
                                              "P003|205,00|289,00|DEFAUT", "P004|26,10|40,00|IMPORT"}))
        << rangees.join(" ").toStdString();
}

TEST_F(ImportsDemo, CollerUnPanierPutsTheBasketAfterTheCurrentRow) {
    QStringList references;
    SurProduits([&](ControlTableur& t) {
        QGuiApplication::clipboard()->setText("PANIER_PEYROLADE\r\nReference\tDesignation\tPrixHT\r\n"
                                              "B1\tVis\t1,50\r\nB2\tChevilles\t2,00\r\nB3\tPlaque\t9,90");
        t.FlexGrid->SetRow(2);
        EXPECT_TRUE(EssaiAppli::CliqueBouton(t, "Coller un panier"));
        references = Rangees(t, {"Reference", "PrixHT"});
    });
    EXPECT_EQ(Repondeur().Textes(), QStringList{});
    EXPECT_EQ(references.mid(0, 6), (QStringList{"P001|749,00", "P002|159,00", "B1|1,50", "B2|2,00", "B3|9,90",
                                                 "P003|289,00"}))
        << references.join(" ").toStdString();
}

// A basket holding a character the products' file cannot hold is not pasted at all.
TEST_F(ImportsDemo, CollerUnPanierRefusesABasketTheTableCannotHold) {
    QStringList avant, apres;
    bool marquee = true;
    SurProduits([&](ControlTableur& t) {
        avant = Rangees(t, {"Reference", "PrixHT"});
        QGuiApplication::clipboard()->setText(QString::fromUtf8("PANIER_PEYROLADE\r\nReference\tDesignation\tPrixHT\r\n"
                                                                "B1\tVis\t1,50\r\nB2\tCâble → prise\t2,00"));
        t.G_DonneesModifies = false;
        EXPECT_TRUE(EssaiAppli::CliqueBouton(t, "Coller un panier"));
        apres = Rangees(t, {"Reference", "PrixHT"});
        marquee = t.G_DonneesModifies;
    });
    EXPECT_EQ(Repondeur().Textes(),
              QStringList{QString::fromUtf8("Le caractère \"→\" (U+2192) ne peut pas être enregistré : table \"Produits\", "
                                            "champ \"Désignation\", ligne 2.\r\nRien n'a été collé.")});
    EXPECT_EQ(apres, avant);
    EXPECT_FALSE(marquee);
}

TEST_F(ImportsDemo, ExporterEnTexteWritesAFileThatImporterReadsBackToTheSameRows) {
    const QStringList champs{"Reference", "Designation", "PrixHT", "TauxTVA", "PA", "PU"};
    const QString fichier = appli.Local() + "/Echanges/import_produits.txt";
    ASSERT_TRUE(QFile::remove(fichier));
    QStringList rangees;
    SurProduits([&](ControlTableur& t) {
        EssaiAppli::ChoisiraFichier(&t, fichier);
        EXPECT_TRUE(EssaiAppli::CliqueBouton(t, "Exporter en texte"));
        EXPECT_TRUE(EssaiAppli::CliqueBouton(t, "Importer produits"));
        rangees = Rangees(t, champs);
    });
    EXPECT_EQ(Repondeur().Textes(), (QStringList{QString::fromUtf8("Démarrer l'importation ?"),
                                                 QString::fromUtf8("Import terminé !!\r\n6 ligne(s) importée(s), 0 refusée(s).")}));
    ASSERT_EQ(rangees.size(), 12) << rangees.join(" ").toStdString();
    EXPECT_EQ(rangees.mid(6), rangees.mid(0, 6));
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    EXPECT_TRUE(octets.startsWith("Reference\tDesignation\tPrixHT\tTauxTVA\tPA\tPU\r\nP001\tOrdinateur portable 15 pouces\t749,00\t20\t560,00\t749,00\r\n"))
        << octets.left(200).toStdString();
    EXPECT_TRUE(octets.contains("P002\t\xC9" "cran 24 pouces\t"));
}

// "Importer produits" made to empty the list first (IMPORT_CLEAR): a file without any data
// line changes nothing, every line end is read, a UTF-8 file keeps its first title and its
// accents, and what cannot be read or kept is refused with its reason.
TEST_F(ImportsDemo, AClearingImportReadsEveryLineEndAndEmptiesNothingForAFileWithoutRows) {
    QString bd2 = Lit("BD2.bd2");
    const QString fonction = "IMPORT:Echanges\\import_produits.txt:UserMaj";
    ASSERT_TRUE(bd2.contains(fonction));
    Parametres(bd2.replace(fonction, "IMPORT_CLEAR:Echanges\\import_produits.txt:UserMaj"));
    const QByteArray bom = "\xEF\xBB\xBF";
    const QString demarrer = QString::fromUtf8("Démarrer l'importation ?");
    const QString vide = QString::fromUtf8("Le fichier à importer ne contient aucune ligne de données : rien n'a été importé.");
    const auto fin = [](int n, const QString& suite = {}) {
        return QString::fromUtf8("Import terminé !!\r\n") + QString::number(n) +
               QString::fromUtf8(" ligne(s) importée(s), ") + suite;
    };
    struct Cas {
        const char* nom;
        QByteArray octets;
        QStringList messages;
        QStringList rangees;  // empty: the demo's rows, untouched
        bool non = false;     // "Non" to the first question
    };
    const Cas cas[] = {
        {"titres seuls", "Reference\tDesignation\r\n", {demarrer, vide}, {}},
        {"titres et lignes vides", "Reference\tDesignation\r\n\r\n\t\r\n  \r\n", {demarrer, vide}, {}},
        {"fichier vide", "", {demarrer, vide}, {}},
        {"CR LF et LF mêlés", "Reference\tDesignation\r\nP201\tVis\nP202\tClou\r\nP203\tPointe",
         {demarrer, fin(3, "0 refusée(s).")}, {"P201|Vis", "P202|Clou", "P203|Pointe"}},
        {"LF seuls", "Reference\tDesignation\nP211\tVis\nP212\tClou\n", {demarrer, fin(2, "0 refusée(s).")},
         {"P211|Vis", "P212|Clou"}},
        {"CR seuls", "Reference\tDesignation\rP221\tVis\rP222\tClou\r", {demarrer, fin(2, "0 refusée(s).")},
         {"P221|Vis", "P222|Clou"}},
        {"UTF-8 marqué", bom + "Reference\tDesignation\r\nP231\t\xC3\x89" "cran \xE2\x82\xAC\r\n",
         {demarrer, fin(1, "0 refusée(s).")}, {QString::fromUtf8("P231|Écran €")}},
        {"UTF-8 marqué, un caractère hors ANSI",
         bom + "Reference\tDesignation\r\nP241\tL\xC3\xB3" "d\xC5\xBA\r\nP242\tCl\xC3\xA9\r\n",
         {demarrer, fin(1, QString::fromUtf8("1 refusée(s).\r\nLignes refusées : 2\r\nLe caractère \"ź\" (U+017A) ne "
                                              "peut pas être enregistré : table \"Produits\", champ \"Désignation\", "
                                              "ligne 2.\r\nLa ligne n'a pas été importée."))},
         {QString::fromUtf8("P242|Clé")}},
        {"UTF-8 marqué mais invalide", bom + "Reference\tDesignation\r\nP251\t\xE9\r\n",
         {demarrer, QString::fromUtf8("Importation impossible : le fichier commence par la marque UTF-8 mais son texte "
                                      "n'est pas en UTF-8 !!")},
         {}},
        {"UTF-16", QByteArray("\xFF\xFER\0e\0f\0", 8),
         {demarrer, QString::fromUtf8("Importation impossible : le fichier est en Unicode UTF-16 ou UTF-32 : "
                                      "enregistrez-le en ANSI ou en UTF-8 !!")},
         {}},
        {"refusé à la question", "Reference\tDesignation\r\nP261\tVis\r\n", {demarrer}, {}, true},
    };
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  ControlTableur& t = *f.ControlTableur1;
                  const QStringList demo = Rangees(t, {"Reference", "Designation"});
                  for (const Cas& c : cas) {
                      SCOPED_TRACE(c.nom);
                      appli.Ecrit("Echanges/import_produits.txt", c.octets);
                      t.G_DonneesModifies = false;
                      Repondeur().Vide();
                      if (c.non) Repondeur().Repondra(Plateforme::Reponse::Non);
                      EXPECT_TRUE(EssaiAppli::CliqueBouton(t, "Importer produits"));
                      EXPECT_EQ(Repondeur().Textes(), c.messages) << Repondeur().Textes().join(" | ").toStdString();
                      const QStringList apres = Rangees(t, {"Reference", "Designation"});
                      if (c.rangees.isEmpty()) {
                          // Nothing came in: nothing to save.
                          EXPECT_EQ(apres, demo);
                          EXPECT_FALSE(t.G_DonneesModifies);
                      } else {
                          EXPECT_EQ(apres, c.rangees);
                          EXPECT_TRUE(t.G_DonneesModifies);
                          // The next case starts from the demo's rows again.
                          t.Clear();
                          t.AddLignes(G_frmMain().ControlBD->GetContenuUneBD(
                                          G_frmMain().G_AppPath + "\\" + t.G_Table->NomFichier, *t.G_Table, true),
                                      false, false, true, true);
                      }
                  }
                  t.G_DonneesModifies = false;
              }),
              0);
}

// "Catalogue fournisseur": the supplier's prices with a point become the purchase price, one
// and a half times it the sale price; a quantity that is no number gives 0 labels.
TEST_F(ImportsDemo, CatalogueFournisseurPutsTheBasketAfterTheCurrentRow) {
    const QStringList champs{"Reference", "Designation", "PA", "PU", "TauxTVA", "NbEtiquettes"};
    QStringList avant, apres;
    QString panier;
    bool modifie = false;
    SurProduits([&](ControlTableur& t) {
        avant = Rangees(t, champs);
        t.FlexGrid->SetRow(2);
        EssaiAppli::DansLeCatalogue(&t, [](QWebEngineView& v) {
            EssaiAppli::TapeQuantite(v, 2, "une");
            EssaiAppli::PrendsLePanier(v);
        });
        EXPECT_TRUE(EssaiAppli::CliqueBouton(t, "Catalogue fournisseur"));
        panier = G_frmMain().G_Panier;
        modifie = t.G_DonneesModifies;
        apres = Rangees(t, champs);
    });
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Vider le panier dans le document courant ??"});
    EXPECT_EQ(panier, "\nF10\tPerceuse sans fil 18 V\t89.90\t2\nF20\tScie sauteuse\t64.50\tune\n"
                      "F30\tCoffret de 100 forets\t19.90\t5");
    EXPECT_TRUE(modifie);
    const QStringList attendues = avant.mid(0, 2) +
                                  QStringList{"F10|Perceuse sans fil 18 V|89,90|134,85|19,6|2",
                                              "F20|Scie sauteuse|64,50|96,75|19,6|0",
                                              "F30|Coffret de 100 forets|19,90|29,85|19,6|5"} +
                                  avant.mid(2);
    EXPECT_EQ(apres, attendues) << apres.join(" ").toStdString();
}

TEST_F(ImportsDemo, CatalogueFournisseurClosedWithoutABasketChangesNothing) {
    QString avant, apres;
    bool modifie = true;
    SurProduits([&](ControlTableur& t) {
        avant = t.GetTabValeurs(false);
        t.G_DonneesModifies = false;
        EssaiAppli::DansLeCatalogue(&t);
        EXPECT_TRUE(EssaiAppli::CliqueBouton(t, "Catalogue fournisseur"));
        apres = t.GetTabValeurs(false);
        modifie = t.G_DonneesModifies;
    });
    EXPECT_EQ(Repondeur().Textes(), QStringList{});
    EXPECT_EQ(apres, avant);
    EXPECT_FALSE(modifie);
}

// A descriptor naming a field Produits lacks, or without the positions its mapping reads:
// the message names what is wrong and the catalogue never opens; a mapping word in lower
// case is no catalogue function at all.
TEST_F(ImportsDemo, AFaultyCatalogueDescriptorLeavesTheGridAlone) {
    const QByteArray ligne = "CDROMCCL|Echanges\\Catalogue\\catalogue.htm|Reference|Designation|PU|TauxTVA|NbEtiquettes|PA";
    QFile bd2(appli.Local() + "/BD2.bd2");
    ASSERT_TRUE(bd2.open(QIODevice::ReadOnly));
    const QByteArray parametres = bd2.readAll();
    bd2.close();
    ASSERT_TRUE(parametres.contains(ligne));
    struct Cas {
        QByteArray descripteur;
        QStringList messages;
    };
    const Cas cas[] = {
        {"CDROMCCL|Echanges\\Catalogue\\catalogue.htm|Reference|Designation|PU|TauxTVA|NbEtiquettes|Remise",
         {"Erreur Callback Fonction CDROM (attribut inconnu: Remise)"}},
        {"CDROMCTS|Echanges\\Catalogue\\catalogue.htm|Reference|Designation|PU|TauxTVA|NbEtiquettes|PA",
         {"Erreur Callback Fonction CDROM (descripteur incomplet)"}},
        {"cdromccl|Echanges\\Catalogue\\catalogue.htm|Reference|Designation|PU|TauxTVA|NbEtiquettes|PA", {}},
    };
    for (const Cas& c : cas) {
        appli.Ecrit("BD2.bd2", QByteArray(parametres).replace(ligne, c.descripteur));
        NouveauProgramme();
        Repondeur().Vide();
        QString avant, apres;
        bool ouvert = false;
        SurProduits([&](ControlTableur& t) {
            avant = t.GetTabValeurs(false);
            QuandModale<frmCDROM>(&t, [&](frmCDROM& f) { ouvert = true, f.reject(); }, {}, false);
            EXPECT_TRUE(EssaiAppli::CliqueBouton(t, "Catalogue fournisseur"));
            apres = t.GetTabValeurs(false);
        });
        EXPECT_EQ(Repondeur().Textes(), c.messages) << c.descripteur.toStdString();
        EXPECT_FALSE(ouvert) << c.descripteur.toStdString();
        EXPECT_EQ(apres, avant) << c.descripteur.toStdString();
    }
}

} // namespace
