// Record windows and fields whose write fails, or that a user leaves, change nothing: an
// invoice the quote could not create leaves the quote and its numbering as they were; a
// refused tab writes nothing back; a quote without its own lines file gets one before its
// lines are written; a chosen attachment that is not what its name says replaces nothing;
// Escape on a changed letter asks first; a drawing opened and cancelled leaves the project's
// quote rows shown whole, a PDF page chosen as the plan replaces the scan only when the
// record is saved; a table file too big to read is neither shown as empty nor replaced; a
// parameter file a form could not hold is refused at the start.
#include "controls/ControlOnglet.h"
#include "plans/frmEditDessin.h"
#include "plans/frmChargePlanPDF.h"
#include "plans/ModuleDessin.h"
#include "plans/ControlZoneCarto.h"
#include "grid/liaison/frmEditTableFils.h"
#include "controls/ControlMenuBar.h"
#include "core/Codec.h"
#include "core/Disque.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "documents/ControlLettre.h"
#include "documents/ControlPhoto.h"
#include "documents/frmEditPhoto.h"
#include "documents/frmLettre.h"
#include "grid/ControlTableur.h"
#include "platform/FinProgramme.h"
#include "platform/grille/GrilleFlex.h"
#include "platform/lettre/BoiteLettre.h"
#include "recordform/ControlInfo.h"
#include "recordform/frmEditOnglets.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/TestEnfant.h"

#include <QBuffer>
#include <QProcess>
#include <QDate>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <cerrno>
#include <csignal>

namespace {

using EssaiAppli::QuandOnglets;
using Plateforme::Reponse;

class EcrituresDemo : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
        Repondeur().Vide();
    }
    QString Local(const QString& relatif) const { return appli.Local() + '/' + relatif; }
    QByteArray Octets(const QString& relatif) const {
        QFile f(Local(relatif));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }
    static int Col(ControlTableur& t, const QString& champ) { return t.G_Table->ListeAttribut.Item(champ)->indice; }
    static QString Cellule(ControlTableur& t, int r, const QString& champ) { return t.FlexGrid->TextMatrix(r, Col(t, champ)); }
    static int Ligne(ControlTableur& t, const QString& champ, const QString& valeur) {
        for (int r = 1; r < t.FlexGrid->Rows(); ++r)
            if (Cellule(t, r, champ) == valeur) return r;
        return -1;
    }
    static int NoAttr(const ControlInfo& fiche, const QString& champ) {
        return fiche.TableFiche()->ListeAttribut.Item(champ)->indice;
    }
    static int Onglet(const frmEditOnglets& w, const QString& cle) {
        for (int i = 1; i <= w.Onglets->GetNbOnglets(); ++i)
            if (w.Onglets->GetCLE(i) == cle) return i;
        return 0;
    }
    static bool CliqueOnglet(frmEditOnglets& w, const QString& cle) {
        const int i = Onglet(w, cle);
        if (i == 0) return false;
        return Ecran::Clique(w.Onglets, Qt::LeftButton, w.Onglets->lblTitre(i).Pixels().center());
    }
    // The counter's next number less one, 0 when it has drawn none.
    long NoCle(const QString& compteur) const {
        const auto m = QRegularExpression("NO_CLE\t(\\d+)").match(Lit(compteur));
        return m.hasMatch() ? m.captured(1).toLong() : 0;
    }
    static int Projet(ControlTableur& t) {
        for (int r = 1; r < t.FlexGrid->Rows(); ++r)
            if (t.FlexGrid->TextMatrix(r, Col(t, "NoDocument")) == "DV0001234") return r;
        return -1;
    }
    // Runs the program on the record window of project DV0001234, opened by a double click on
    // its row.
    int SurLeProjet(const std::function<void(frmEditOnglets&)>& action) {
        return LanceSansConnexion([&](frmMain& f) {
            ASSERT_TRUE(EssaiAppli::OuvreTable(f, "ProjetsMetres"));
            ControlTableur& t = *f.ControlTableur1;
            const int r = Projet(t);
            ASSERT_GT(r, 0);
            QuandOnglets(action);
            EssaiAppli::DoubleClicLigne(t, r);
        });
    }
    // "Niche" typed over the first article's designation in that grid.
    static void SaisitArticle(ControlTableur& g) {
        ASSERT_TRUE(Ecran::CliqueCellule(*g.FlexGrid, 1, Col(g, "Designation")));
        ASSERT_TRUE(g.ZoneChaine->isVisible());
        g.ZoneChaine->selectAll();
        QTest::keyClicks(g.ZoneChaine, QStringLiteral("Niche"));
        QTest::keyClick(g.ZoneChaine, Qt::Key_Return);
    }
    // The project's articles to deduct edited in the window of their field's button, closed
    // by its OK.
    static void EditeArticlesParBouton(frmEditOnglets& w) {
        QPushButton* bouton = nullptr;
        for (QPushButton* b : w.ControlInfo->infos_attribut)
            if (b->property("Tag").toInt() == NoAttr(*w.ControlInfo, "ADeduire")) bouton = b;
        ASSERT_NE(bouton, nullptr);
        ASSERT_TRUE(Defile(w, bouton, bouton->rect().center()));
        EssaiAppli::QuandFenetre(QString::fromUtf8("Articles à déduire"), [](frmEditTableFils& d) {
            SaisitArticle(*d.Tableur);
            Ecran::Clique(d.Valider);
        });
        ASSERT_TRUE(Ecran::Clique(bouton));
    }
    static ControlZoneCarto* Zone(frmEditOnglets& w) {
        return qobject_cast<ControlZoneCarto*>(w.ControlInfo->ControlZoneCarto.value(0));
    }
    // A point of the zone's screen inside the drawing's region, or nothing.
    static std::optional<QPoint> PointDuDessin(const ControlZoneCarto& z, const QString& id) {
        for (const ClassRegionEcran& r : z.G_ListeRegions) {
            if (r.id_dessin != id) continue;
            const QRect cadre = r.cadre.toAlignedRect();
            for (int y = cadre.top(); y <= cadre.bottom(); ++y)
                for (int x = cadre.left(); x <= cadre.right(); ++x)
                    if (ModuleDessin::RegionContient(r, QPoint(x, y))) return QPoint(x, y);
        }
        return std::nullopt;
    }
    // Scrolls the record window's pane, by clicks below the bar's slider, until the point of
    // the widget shows in the pane; false when it never does.
    static bool Defile(frmEditOnglets& w, QWidget* cible, QPoint point) {
        for (int i = 0; i < 80; ++i) {
            const QPoint p = cible->mapTo(w.Fenetre, point);
            if (w.Fenetre->rect().adjusted(0, 0, 0, -4).contains(p)) return true;
            if (!w.VScroll->isVisible() || w.VScroll->value() == w.VScroll->maximum()) return false;
            if (!Ecran::Clique(w.VScroll, Qt::LeftButton, QPoint(w.VScroll->width() / 2, w.VScroll->height() - 20)))
                return false;
        }
        return false;
    }
    // A one-page PDF plan the user may choose, in the folder "choix".
    void PlanPdf() const {
        QDir().mkpath(Local("choix"));
        QPdfWriter pdf(Local("choix/etage.pdf"));
        QPainter p(&pdf);
        p.drawRect(500, 500, 3000, 2000);
    }
    // The files of the project's pictures folder.
    QStringList Photos() const { return QDir(Local("Donnees/Photos")).entryList(QDir::Files, QDir::Name); }
    // The next file dialog takes this local path, as typed.
    static void Choisira(const QString& local) {
        QuandModale<QFileDialog>(nullptr, [local](QFileDialog& d) {
            d.selectFile(local);
            QMetaObject::invokeMethod(&d, "accept");
        });
    }
};

// A user who cannot write the invoices (here the files of the program may not grow) is told
// the save was given up: the quote keeps no number of an invoice that does not exist, is not
// marked changed, and the number is drawn again by the next creation, which works.
TEST_F(EcrituresDemo, AnInvoiceThatCannotBeWrittenLeavesTheQuoteAndItsNumberingAsTheyWere) {
    const QByteArray factures_avant = Octets("Donnees/Factures.txt");
    const long compteur_avant = NoCle("nofilecle_Factures");
    QStringList messages, messages_apres;
    QString facture_echec = "<non lue>", facture_apres, cellule;
    long compteur_echec = -1;
    bool modifiee_avant = false, modifiee = true;
    QByteArray factures_echec;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Devis"));
                  ControlTableur& devis = *f.ControlTableur1;
                  const int r = Ligne(devis, "Numero", "D26-002");
                  ASSERT_GT(r, 0);
                  QuandOnglets([&](frmEditOnglets& w) {
                      ControlInfo& fiche = *w.ControlInfo;
                      QPushButton* b = EssaiAppli::BoutonFiche(fiche, QString::fromUtf8("Créer la facture"));
                      ASSERT_TRUE(b);
                      modifiee_avant = fiche.G_DonneesModifies();
                      Repondeur().Vide();
                      Repondeur().Repondra(Reponse::Oui);
                      Repondeur().Repondra(Reponse::Non);
                      {
                          LimiteTailleFichiers limite(1024);
                          Ecran::Clique(b);
                      }
                      messages = Repondeur().Textes();
                      facture_echec = fiche.Valeur(NoAttr(fiche, "Facture"));
                      modifiee = fiche.G_DonneesModifies();
                      factures_echec = Octets("Donnees/Factures.txt");
                      compteur_echec = NoCle("nofilecle_Factures");
                      Repondeur().Vide();
                      Ecran::Clique(b);
                      messages_apres = Repondeur().Textes();
                      facture_apres = fiche.Valeur(NoAttr(fiche, "Facture"));
                      Ecran::CliqueBouton(w, "Valider");
                  });
                  EssaiAppli::DoubleClicLigne(devis, r);
                  cellule = Cellule(devis, r, "Facture");
              }),
              0);
    ASSERT_EQ(messages.size(), 3) << messages.join(" | ").toStdString();
    EXPECT_EQ(messages[0], QString::fromUtf8("Création dans la table: Factures ?"));
    EXPECT_TRUE(messages[1].startsWith(QString::fromUtf8("Le fichier ci-dessous n'a pas été correctement enregistré")));
    EXPECT_TRUE(messages[2].startsWith(QString::fromUtf8("Enregistrement abandonné")));
    EXPECT_EQ(facture_echec, "");
    EXPECT_EQ(modifiee, modifiee_avant);
    EXPECT_EQ(factures_echec, factures_avant);
    EXPECT_EQ(compteur_echec, compteur_avant);
    // The number the failure drew is the one the next creation gives.
    const QString attendu = QDate::currentDate().toString("yy") + QString("%1").arg(compteur_avant + 1, 4, 10, QChar('0'));
    EXPECT_EQ(messages_apres, (QStringList{QString::fromUtf8("Création dans la table: Factures ?"),
                                           QString::fromUtf8("Création terminée")}));
    EXPECT_EQ(facture_apres, attendu);
    EXPECT_EQ(cellule, attendu);
    EXPECT_TRUE(Lit("Donnees\\Factures.txt").contains(attendu + "\t")) << Lit("Donnees\\Factures.txt").toStdString();
}

// Two quotes whose lines cell is empty (rows imported without their lines file): the lines
// typed in the first one's tab go into a file of its own, never into the table's bare file,
// and the second one's tab shows none of them.
TEST_F(EcrituresDemo, AQuoteWithoutItsLinesFileGetsOneBeforeItsLinesAreWritten) {
    QByteArray devis = Octets("Donnees/Devis.txt");
    devis.replace("\t|0000866\t", "\t\t").replace("\t|0000867\t", "\t\t");
    appli.Ecrit("Donnees/Devis.txt", devis);
    QString lignes1;
    int lignes_seconde = -1;
    bool tableur1 = false;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Devis"));
                  ControlTableur& t = *f.ControlTableur1;
                  const int r1 = Ligne(t, "Numero", "D26-001"), r2 = Ligne(t, "Numero", "D26-002");
                  ASSERT_GT(r1, 0);
                  ASSERT_GT(r2, 0);
                  QuandOnglets([&](frmEditOnglets& w) {
                      ASSERT_TRUE(CliqueOnglet(w, "LignesDevis"));
                      tableur1 = w.OngletTableur();
                      ControlTableur& g = *w.ControlTableur;
                      ASSERT_TRUE(EssaiAppli::CliqueBouton(g, "Nouveau"));
                      ASSERT_GE(g.FlexGrid->Rows(), 2);
                      ASSERT_TRUE(Ecran::CliqueCellule(*g.FlexGrid, 1, Col(g, "Designation")));
                      ASSERT_TRUE(g.ZoneChaine->isVisible());
                      QTest::keyClicks(g.ZoneChaine, QStringLiteral("Cable de secours"));
                      QTest::keyClick(g.ZoneChaine, Qt::Key_Return);
                      Ecran::CliqueBouton(w, "Valider");
                  });
                  EssaiAppli::DoubleClicLigne(t, r1);
                  QuandOnglets([&](frmEditOnglets& w) {
                      ASSERT_TRUE(CliqueOnglet(w, "LignesDevis"));
                      lignes_seconde = w.ControlTableur->GetNbLignes();
                      Ecran::CliqueBouton(w, "Annuler");
                  });
                  EssaiAppli::DoubleClicLigne(t, r2);
              }),
              0);
    // The rows as saved when the program closed.
    QString cellule1 = "<absente>", cellule2 = "<absente>";
    for (const QString& l : Lit("Donnees\\Devis.txt").split("\r\n")) {
        const QStringList v = l.split('\t');
        if (v.value(1) == "D26-001") cellule1 = v.value(5);
        if (v.value(1) == "D26-002") cellule2 = v.value(5);
    }
    EXPECT_TRUE(tableur1);
    const QString instance = cellule1.section('|', 1);
    EXPECT_TRUE(cellule1.startsWith("1|")) << cellule1.toStdString();
    EXPECT_EQ(instance.size(), 7) << cellule1.toStdString();
    EXPECT_FALSE(Existe("Donnees\\LignesDevis"));
    EXPECT_TRUE(Lit("Donnees\\LignesDevis" + instance).contains(QStringLiteral("Cable de secours")));
    EXPECT_EQ(lignes_seconde, 0);
    // Only opened and left, the second row names no file of the first one's.
    EXPECT_FALSE(cellule2.contains(instance)) << cellule2.toStdString();
}

// An older version left the bare lines file, which every quote without a lines file of its
// own used to show and total. Two such quotes ("" and a count with "|" alone) are opened and
// validated, one through its lines tab: neither shows nor totals any of the bare file's lines,
// and the bare file is left as it was.
TEST_F(EcrituresDemo, AQuoteWithoutItsLinesFileTotalsNoneOfTheBareFilesLines) {
    QByteArray devis = Octets("Donnees/Devis.txt");
    devis.replace("\t|0000866\t", "\t\t").replace("\t|0000867\t", "\t1|\t");
    appli.Ecrit("Donnees/Devis.txt", devis);
    const QByteArray nu = "EnTeTe:ClE_InTeRnE\tReference\tDesignation\tQuantite\tPrixUnitaire\tMontantHT\tTauxTVA\t"
                          "MontantTVA\tOptions\r\n0000999\tP999\tAncienne ligne\t1\t5000,00\t5000,00\t20\t1000,00\t";
    appli.Ecrit("Donnees/LignesDevis", nu);
    struct Cas {
        const char* numero;
        bool par_l_onglet;
    };
    const Cas cas[] = {{"D26-001", false}, {"D26-002", true}};
    std::map<QString, int> lignes_montrees;
    std::map<QString, QString> totaux_fenetre;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Devis"));
                  ControlTableur& t = *f.ControlTableur1;
                  for (const Cas& c : cas) {
                      SCOPED_TRACE(c.numero);
                      const int r = Ligne(t, "Numero", c.numero);
                      ASSERT_GT(r, 0);
                      QuandOnglets([&](frmEditOnglets& w) {
                          totaux_fenetre[c.numero] = w.ControlInfo->Valeur(NoAttr(*w.ControlInfo, "TotalHT"));
                          if (c.par_l_onglet) {
                              ASSERT_TRUE(CliqueOnglet(w, "LignesDevis"));
                              lignes_montrees[c.numero] = w.ControlTableur->GetNbLignes();
                          }
                          Ecran::CliqueBouton(w, "Valider");
                      });
                      EssaiAppli::DoubleClicLigne(t, r);
                  }
              }),
              0);
    EXPECT_EQ(lignes_montrees["D26-002"], 0);
    for (const QString& l : Lit("Donnees\\Devis.txt").split("\r\n")) {
        const QStringList v = l.split('\t');
        if (v.value(1) != "D26-001" && v.value(1) != "D26-002") continue;
        SCOPED_TRACE(v.value(1).toStdString());
        EXPECT_FALSE(totaux_fenetre[v.value(1)].contains("5")) << totaux_fenetre[v.value(1)].toStdString();
        // Total HT, TVA and TTC.
        for (int i : {6, 7, 8}) EXPECT_TRUE(v.value(i).isEmpty() || v.value(i) == "0,00") << l.toStdString();
    }
    EXPECT_EQ(Octets("Donnees/LignesDevis"), nu);
}

// A quote without its lines file when no file number can be drawn (the counter cannot be
// read): its lines tab opens read-only, so nothing can go into the bare file.
TEST_F(EcrituresDemo, AQuoteWithoutItsLinesFileKeepsItsTabReadOnlyWhenNoNumberCanBeDrawn) {
    QByteArray devis = Octets("Donnees/Devis.txt");
    devis.replace("\t|0000866\t", "\t\t");
    appli.Ecrit("Donnees/Devis.txt", devis);
    ASSERT_TRUE(QFile::remove(Local("nofileinstance")));
    ASSERT_TRUE(QDir().mkpath(Local("nofileinstance")));
    bool tableur = false, modifiable = true, verrouillee = false, nouveau_actif = true;
    int lignes = -1, apres_nouveau = -1;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Devis"));
                  ControlTableur& t = *f.ControlTableur1;
                  const int r = Ligne(t, "Numero", "D26-001");
                  ASSERT_GT(r, 0);
                  QuandOnglets([&](frmEditOnglets& w) {
                      ASSERT_TRUE(CliqueOnglet(w, "LignesDevis"));
                      tableur = w.OngletTableur();
                      modifiable = w.OngletModifiable();
                      ControlTableur& g = *w.ControlTableur;
                      verrouillee = g.GetEtatVerrouille();
                      lignes = g.GetNbLignes();
                      const int slot = Ecran::SlotBarre(*g.MenuXP, "Nouveau");
                      ASSERT_GE(slot, 0);
                      nouveau_actif = g.MenuXP->Bouton(slot).actif;
                      // Inactive, it has no place on the bar to be clicked at.
                      EXPECT_FALSE(g.MenuXP->ZoneClick(slot).Visible);
                      apres_nouveau = g.GetNbLignes();
                      Ecran::CliqueBouton(w, "Valider");
                  });
                  EssaiAppli::DoubleClicLigne(t, r);
              }),
              0);
    EXPECT_TRUE(tableur);
    EXPECT_FALSE(modifiable);
    EXPECT_TRUE(verrouillee);
    EXPECT_FALSE(nouveau_actif);
    EXPECT_EQ(lignes, 0);
    EXPECT_EQ(apres_nouveau, 0);
    EXPECT_FALSE(Existe("Donnees\\LignesDevis"));
    QString cellule = "<absente>";
    for (const QString& l : Lit("Donnees\\Devis.txt").split("\r\n"))
        if (l.section('\t', 1, 1) == "D26-001") cellule = l.section('\t', 5, 5);
    EXPECT_EQ(cellule, "");
}

// "PDF ou photo" of a product: a text file named like a picture, a cut JPEG and a cut PDF
// are said to be unreadable and the product keeps its picture; a PNG whose background is
// transparent is stored on white.
TEST_F(EcrituresDemo, AnAttachmentThatIsNotWhatItsNameSaysReplacesNothing) {
    QDir().mkpath(Local("choix"));
    appli.Ecrit("choix/note.jpg", "Ceci est une note, pas une photo.\r\n");
    QImage vue(400, 300, QImage::Format_RGB32);
    vue.fill(Qt::darkCyan);
    QByteArray jpeg;
    {
        QBuffer b(&jpeg);
        b.open(QIODevice::WriteOnly);
        vue.save(&b, "JPG", 90);
    }
    appli.Ecrit("choix/coupee.jpg", jpeg.left(jpeg.size() / 2));
    {
        QPdfWriter pdf(Local("choix/fiche_entiere.pdf"));
        QPainter p(&pdf);
        p.drawText(200, 200, "Fiche produit");
    }
    appli.Ecrit("choix/fiche.pdf", Octets("choix/fiche_entiere.pdf").left(Octets("choix/fiche_entiere.pdf").size() / 2));
    QImage logo(200, 100, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    {
        QPainter p(&logo);
        p.fillRect(0, 0, 50, 100, Qt::red);
    }
    ASSERT_TRUE(logo.save(Local("choix/logo.png")));

    const QByteArray photo_avant = Octets("Donnees/Photos/P0000039.jpg");
    struct Cas {
        const char* fichier;
        Reponse optimisation;
        const char* message;
    };
    const Cas cas[] = {
        {"choix/note.jpg", Reponse::Non, "Le fichier choisi n'est pas une image lisible !!"},
        {"choix/coupee.jpg", Reponse::Oui, "Le fichier choisi n'est pas une image lisible !!"},
        {"choix/fiche.pdf", Reponse::Oui, "Le fichier choisi n'est pas un document PDF lisible !!"},
    };
    QStringList libelles, messages;
    QList<QByteArray> photos;
    QString libelle_avant;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Produits"));
                  ControlTableur& t = *f.ControlTableur1;
                  const int ligne = Ligne(t, "Photo", "0000039");
                  ASSERT_GT(ligne, 0);
                  QuandModale<frmEditPhoto>(&f, [&](frmEditPhoto& w) {
                      libelle_avant = w.Photo->Libelle();
                      for (const Cas& c : cas) {
                          Repondeur().Vide();
                          Choisira(Local(c.fichier));
                          Repondeur().Repondra(c.optimisation);
                          Ecran::Clique(w.Photo->Choisir);
                          messages << Repondeur().Textes().join(" | ");
                          libelles << w.Photo->Libelle();
                          photos << Octets("Donnees/Photos/P0000039.jpg");
                      }
                      Choisira(Local("choix/logo.png"));
                      Repondeur().Repondra(Reponse::Non);
                      Ecran::Clique(w.Photo->Choisir);
                      w.reject();
                  });
                  ASSERT_TRUE(Ecran::CliqueCellule(*t.FlexGrid, ligne, Col(t, "Photo")));
              }),
              0);
    ASSERT_EQ(messages.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(messages[i].endsWith(QString::fromUtf8(cas[i].message))) << messages[i].toStdString();
        EXPECT_EQ(libelles[i], libelle_avant) << cas[i].fichier;
        EXPECT_EQ(photos[i], photo_avant) << cas[i].fichier;
    }
    const QImage stockee(Local("Donnees/Photos/P0000039.jpg"));
    ASSERT_EQ(stockee.size(), QSize(200, 100));
    EXPECT_GT(qGray(stockee.pixel(150, 50)), 240);
    EXPECT_GT(qRed(stockee.pixel(20, 50)), 200);
}

// Escape on a letter just typed asks, as the close box does: "Annuler" keeps the window and
// the text, "Non" closes it without writing.
TEST_F(EcrituresDemo, EscapeOnAChangedLetterAsksBeforeTheTextIsLost) {
    const auto documents = [this] {
        QMap<QString, QByteArray> r;
        for (const QString& nom : QDir(Local("Donnees/Documents")).entryList(QDir::Files))
            r.insert(nom, Octets("Donnees/Documents/" + nom));
        return r;
    };
    const QMap<QString, QByteArray> documents_avant = documents();
    QStringList questions;
    bool visible_apres_annuler = false, visible_apres_non = true;
    QString texte_garde, cellule;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  ControlTableur& t = *f.ControlTableur1;
                  QuandModale<frmLettre>(&f, [&](frmLettre& l) {
                      QTextEdit* zone = l.Lettre->Lettre;
                      Ecran::Clique(zone);
                      QTest::keyClicks(zone, QStringLiteral("Madame, votre commande est prete."));
                      Repondeur().Vide();
                      Repondeur().Repondra(Reponse::Annuler);
                      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                      visible_apres_annuler = l.isVisible();
                      texte_garde = zone->toPlainText();
                      Repondeur().Repondra(Reponse::Non);
                      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                      visible_apres_non = l.isVisible();
                      questions = Repondeur().Textes();
                      if (l.isVisible()) l.done(QDialog::Rejected);
                  });
                  ASSERT_TRUE(Ecran::CliqueCellule(*t.FlexGrid, 1, Col(t, "Courrier")));
                  cellule = Cellule(t, 1, "Courrier");
              }),
              0);
    EXPECT_EQ(questions, (QStringList{"Sauvegarder les modifications ?", "Sauvegarder les modifications ?"}));
    EXPECT_TRUE(visible_apres_annuler);
    EXPECT_TRUE(texte_garde.contains("votre commande est prete")) << texte_garde.toStdString();
    EXPECT_FALSE(visible_apres_non);
    // The row's letter, if it had one, and every other document are as they were.
    EXPECT_EQ(documents(), documents_avant) << cellule.toStdString();
}

// A demo table opened after a field was added to it is converted and written back: each row
// gets the picture number a draw row by row gives it (a default row of the table's four
// numbered fields for each row, the counter moved once by all of them), the message says
// so, and no progress text stays in the status bar.
TEST_F(EcrituresDemo, ATableWhoseFieldsChangedOpensConvertedWithEachRowsOwnNumbers) {
    QByteArray bd2 = Octets("BD2.bd2");
    const QByteArray repere = "FAIRE_APRES_CREATION\tCOPIE_DOSSIER:Modeles\\Client";
    ASSERT_GE(bd2.indexOf(repere), 0);
    bd2.insert(bd2.indexOf(repere), "ATTRIBUT\tPhoto\tPhoto\tPHOTO:160;120;100;70\t10\r\n");
    appli.Ecrit("BD2.bd2", bd2);
    const QStringList avant = Codec::DepuisAnsi(Octets("Donnees/Clients.txt")).split("\r\n");
    const long premier = QRegularExpression("NO_INSTANCE\t(\\d+)").match(Lit("nofileinstance")).captured(1).toLong() + 1;
    QStringList messages;
    QString defile, en_cours;
    int lignes = 0;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  messages = Repondeur().Textes();
                  lignes = f.ControlTableur1->FlexGrid->Rows() - 1;
                  defile = f.PanneauDefile->text();
                  en_cours = f.PanneauEnCours->text();
              }),
              0);
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.first().startsWith(QString::fromUtf8("Le schéma de votre base de données a changé !"))) << messages.first().toStdString();
    EXPECT_TRUE(defile.isEmpty()) << defile.toStdString();
    EXPECT_TRUE(en_cours.isEmpty()) << en_cours.toStdString();
    const QStringList apres = Codec::DepuisAnsi(Octets("Donnees/Clients.txt")).split("\r\n");
    ASSERT_EQ(apres.size(), avant.size());
    EXPECT_EQ(apres.first(), avant.first() + "\tPhoto");
    EXPECT_EQ(lignes, avant.size() - 1);
    for (qsizetype k = 1; k < apres.size(); ++k)
        EXPECT_EQ(apres.at(k), avant.at(k) + QString::asprintf("\t%07lld", static_cast<long long>(premier + 4 * (k - 1) + 3))) << k;
    EXPECT_EQ(Lit("nofileinstance"), QString::asprintf("NO_INSTANCE\t%lld\r\n", static_cast<long long>(premier + 4 * (avant.size() - 1) - 1)));
}

// A table file above the size a table may have, or one that cannot be read, is said so and
// not read; the table opens locked, and neither a new row nor "Enregistrer" replaces the file.
TEST_F(EcrituresDemo, ATableFileTooBigOrUnreadableIsNeitherShownEmptyNorReplaced) {
    const QString fichier = Local("Donnees/Commandes.txt");
    const QByteArray avant = Octets("Donnees/Commandes.txt");
    struct Cas {
        const char* nom;
        bool illisible;
        QString message;
    };
    const Cas cas[] = {
        {"trop grand", false, QString::fromUtf8("dépasse la taille maximale d'une table (512 Mo)")},
        {"illisible", true, QString::fromUtf8("Erreur lors de la lecture du fichier ")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        NouveauProgramme();
        Repondeur().Vide();
        std::optional<SansPassePartout> sans_passe_partout;
        if (c.illisible) {
            ASSERT_TRUE(QFile::setPermissions(fichier, QFileDevice::Permissions()));
            sans_passe_partout.emplace();
            ASSERT_TRUE(sans_passe_partout->Actif());
        } else {
            QFile f(fichier);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.resize(ControlBD::TailleMaxTable + 1));
        }
        QStringList messages, a_l_enregistrement;
        bool verrouillee = false;
        long lignes = -1;
        ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                      ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Commandes"));
                      ControlTableur& t = *f.ControlTableur1;
                      messages = Repondeur().Textes();
                      verrouillee = t.GetEtatVerrouille();
                      lignes = t.GetNbLignes();
                      // The locked grid offers no "Nouveau".
                      for (int i = 0; i < t.MenuXP->nb_boutons(); ++i) {
                          if (t.MenuXP->Bouton(i).Cle == "NewArticle") {
                              EXPECT_FALSE(t.MenuXP->ZoneClick(i).Visible);
                          }
                      }
                      // Even a row put there by the program is not saved over the file.
                      t.AddLignes(QStringLiteral("0000001\tBureau Plus\t"), true, false, true, false);
                      t.G_DonneesModifies = true;
                      Repondeur().Vide();
                      Ecran::CliqueBarre(*f.MenuBarXP, "Enregistrer");
                      a_l_enregistrement = Repondeur().Textes();
                      ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  }),
                  0);
        sans_passe_partout.reset();
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_TRUE(messages[0].contains("Commandes.txt")) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(c.message)) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].endsWith(QString::fromUtf8("il n'est pas lu, et ne sera pas remplacé.")))
            << messages[0].toStdString();
        EXPECT_TRUE(verrouillee);
        EXPECT_EQ(lignes, 0);
        EXPECT_TRUE(a_l_enregistrement.join(" | ").contains(QString::fromUtf8("n'a pas pu être lu en entier")))
            << a_l_enregistrement.join(" | ").toStdString();
        if (c.illisible) {
            EXPECT_EQ(QFileInfo(fichier).permissions() & (QFileDevice::ReadOwner | QFileDevice::WriteOwner), QFileDevice::Permissions());
            ASSERT_TRUE(QFile::setPermissions(fichier, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        } else {
            EXPECT_EQ(QFileInfo(fichier).size(), ControlBD::TailleMaxTable + 1);
            QFile f(fichier);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.resize(avant.size()));
        }
        EXPECT_EQ(Octets("Donnees/Commandes.txt"), avant);
    }
}

// The editor shows its drawing's quote rows through the table's filters: once it is
// cancelled, the project's "Articles métrés" tab (its first quote field) still shows all the
// rows, and a save of the tab keeps them all.
TEST_F(EcrituresDemo, ADrawingOpenedAndCancelledLeavesTheQuoteRowsShownWhole) {
    long avant = -1, apres = -1;
    bool editeur = false;
    QString ligne_avant, ligne_apres;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "ProjetsMetres"));
                  ControlTableur& t = *f.ControlTableur1;
                  const int r = Projet(t);
                  ASSERT_GT(r, 0);
                  ligne_avant = t.FlexGrid->TextMatrix(r, Col(t, "Articles1"));
                  QuandOnglets([&](frmEditOnglets& w) {
                      ASSERT_TRUE(CliqueOnglet(w, "UnArticleDevisMetre"));
                      avant = w.ControlTableur->GetNbLignes();
                      ASSERT_TRUE(CliqueOnglet(w, "ProjetsMetres"));
                      ControlZoneCarto* z = Zone(w);
                      ASSERT_NE(z, nullptr);
                      ASSERT_GT(z->G_DL.Count(), 0);
                      const auto& dessin = *z->G_DL.at(0);
                      auto point = PointDuDessin(*z, dessin.Id);
                      ASSERT_TRUE(point);
                      ASSERT_TRUE(Defile(w, z->Ecran, *point));
                      point = PointDuDessin(*z, dessin.Id);
                      ASSERT_TRUE(point);
                      QuandModale<frmEditDessin>(&w, [&](frmEditDessin& d) {
                          editeur = true;
                          Ecran::CliqueBouton(d, "Annuler");
                      });
                      Ecran::DoubleClique(z->Ecran, *point);
                      ASSERT_TRUE(editeur);
                      Repondeur().Repondra(Reponse::Non);
                      ASSERT_TRUE(CliqueOnglet(w, "UnArticleDevisMetre"));
                      apres = w.ControlTableur->GetNbLignes();
                      Ecran::CliqueBouton(w, "Enregistrer");
                      Ecran::Clique(w.Quitter);
                  });
                  EssaiAppli::DoubleClicLigne(t, r);
                  ligne_apres = t.FlexGrid->TextMatrix(r, Col(t, "Articles1"));
              }),
              0);
    EXPECT_TRUE(editeur);
    EXPECT_GT(avant, 1);
    EXPECT_EQ(apres, avant);
    // The tab's save wrote every row back.
    EXPECT_EQ(ligne_apres.count('|'), ligne_avant.count('|')) << ligne_apres.toStdString();
}

// A project whose articles to deduct were edited, in the window its field's button opens or
// in their tab, then left by "Annuler": the last question is asked; "Non" leaves every file
// as it was, "Oui" keeps the edit.
TEST_F(EcrituresDemo, AProjectLeftByAnnulerAfterItsChildGridWasEditedAsksBeforeAnythingIsKept) {
    struct Cas {
        bool par_bouton;
        Reponse reponse;
        // From the files the case before left (a project saved with its articles), else
        // from the demo's.
        bool a_la_suite = false;
    };
    const Cas cas[] = {{true, Reponse::Non},  {true, Reponse::Oui},  {true, Reponse::Non, true},
                       {false, Reponse::Non}, {false, Reponse::Oui}, {false, Reponse::Non, true}};
    const QMap<QString, QByteArray> demo = ContenusDossier(Local("Donnees"));
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.par_bouton ? "bouton" : "onglet") + (c.reponse == Reponse::Non ? " Non" : " Oui") +
                     (c.a_la_suite ? " ensuite" : ""));
        if (!c.a_la_suite)
            for (auto it = demo.begin(); it != demo.end(); ++it) appli.Ecrit("Donnees/" + it.key(), it.value());
        const QMap<QString, QByteArray> depart = ContenusDossier(Local("Donnees"));
        NouveauProgramme();
        Repondeur().Vide();
        QByteArray saisi;
        ASSERT_EQ(SurLeProjet([&](frmEditOnglets& w) {
                      if (c.par_bouton) {
                          EditeArticlesParBouton(w);
                          saisi = Octets("Donnees/UnArticleADeduire0000759");
                      } else {
                          ASSERT_TRUE(CliqueOnglet(w, "UnArticleADeduire"));
                          SaisitArticle(*w.ControlTableur);
                          saisi = w.ControlTableur->GetTabValeurs(false).toLatin1();
                      }
                      // "Annuler" at the question keeps the window; then the answer of the case.
                      Repondeur().Repondra(Reponse::Annuler);
                      ASSERT_TRUE(Ecran::Clique(w.Quitter));
                      ASSERT_TRUE(w.isVisible());
                      Repondeur().Repondra(c.reponse);
                      ASSERT_TRUE(Ecran::Clique(w.Quitter));
                  }),
                  0);
        // What the user typed was taken, in the child's file or in the tab's grid.
        EXPECT_TRUE(saisi.contains("\tNiche\t"));
        EXPECT_EQ(Repondeur().Textes(), (QStringList{"Sauvegarder les modifications ?", "Sauvegarder les modifications ?"}));
        const QMap<QString, QByteArray> apres = ContenusDossier(Local("Donnees"));
        if (c.reponse == Reponse::Non) {
            EXPECT_EQ(apres.keys(), depart.keys());
            for (auto it = depart.begin(); it != depart.end(); ++it)
                EXPECT_TRUE(apres.value(it.key()) == it.value()) << it.key().toStdString();
        } else {
            EXPECT_TRUE(apres.value("UnArticleADeduire0000759").contains("\tNiche\t"));
        }
    }
}

// The child file that cannot be put back is named with its cause, and the project's window
// stays with its edit; once it can, "Non" puts it back.
TEST_F(EcrituresDemo, AChildFileThatCannotBePutBackKeepsTheProjectsWindowOpen) {
    const QByteArray avant = Octets("Donnees/UnArticleADeduire0000759");
    QByteArray pendant;
    bool ouverte = false;
    ASSERT_EQ(SurLeProjet([&](frmEditOnglets& w) {
                  EditeArticlesParBouton(w);
                  {
                      LimiteTailleFichiers limite(avant.size() - 1);
                      Repondeur().Repondra(Reponse::Non);
                      ASSERT_TRUE(Ecran::Clique(w.Quitter));
                  }
                  ouverte = w.isVisible();
                  pendant = Octets("Donnees/UnArticleADeduire0000759");
                  Repondeur().Repondra(Reponse::Non);
                  ASSERT_TRUE(Ecran::Clique(w.Quitter));
              }),
              0);
    EXPECT_TRUE(ouverte);
    EXPECT_TRUE(pendant.contains("\tNiche\t"));
    const QStringList textes = Repondeur().Textes();
    ASSERT_EQ(textes.size(), 3) << textes.join(" | ").toStdString();
    EXPECT_EQ(textes[0], "Sauvegarder les modifications ?");
    EXPECT_EQ(textes[1], "Le fichier " + appli.Programme() + "\\Donnees\\UnArticleADeduire0000759 n'a pas pu être remis comme avant (" +
                             Disque::CauseErreur(EFBIG) + ") : il garde les modifications.");
    EXPECT_EQ(textes[2], "Sauvegarder les modifications ?");
    EXPECT_EQ(Octets("Donnees/UnArticleADeduire0000759"), avant);
}

// A PDF page chosen as the plan is shown at once but kept beside the scan: the record left
// with "Non" keeps its scan and the page's picture goes; the record validated takes it.
TEST_F(EcrituresDemo, APdfPageTakesThePlansPlaceOnlyWhenTheRecordIsSaved) {
    PlanPdf();
    const QByteArray scan = Octets("Donnees/Photos/PL0000250.jpg");
    ASSERT_NE(scan, "<absent>");
    struct Essai {
        bool valide;
        QByteArray plan_pendant;
        QStringList photos_pendant;
        QString montre;
        QStringList messages;
    };
    Essai essais[2] = {{false, {}, {}, {}, {}}, {true, {}, {}, {}, {}}};
    for (Essai& e : essais) {
        NouveauProgramme();
        Repondeur().Vide();
        ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                      ASSERT_TRUE(EssaiAppli::OuvreTable(f, "ProjetsMetres"));
                      ControlTableur& t = *f.ControlTableur1;
                      const int r = Projet(t);
                      ASSERT_GT(r, 0);
                      QuandOnglets([&](frmEditOnglets& w) {
                          ControlZoneCarto* z = Zone(w);
                          ASSERT_NE(z, nullptr);
                          ASSERT_TRUE(Defile(w, z->MenuImage, QPoint(z->MenuImage->width() / 2, z->MenuImage->height())));
                          ASSERT_TRUE(Ecran::CliqueBarre(*z->MenuImage, "InitPlan"));
                          ASSERT_TRUE(Defile(w, z->ChoisirFichierPlan, z->ChoisirFichierPlan->rect().bottomRight()));
                          QuandModale<QFileDialog>(&w, [this](QFileDialog& d) {
                              d.selectFile(Local("choix/etage.pdf"));
                              QMetaObject::invokeMethod(&d, "accept");
                          });
                          QuandModale<frmChargePlanPDF>(&w, [](frmChargePlanPDF& p) { Ecran::CliqueBouton(p, "OK"); });
                          // "Les graphiques déjà saisis risquent de ne plus être bien placés."
                          Repondeur().Repondra(Reponse::Oui);
                          Ecran::Clique(z->ChoisirFichierPlan);
                          e.plan_pendant = Octets("Donnees/Photos/PL0000250.jpg");
                          e.photos_pendant = Photos();
                          e.montre = z->CheminPlan();
                          // The project's other quote and drawing fields name a tab's table again:
                          // said at the opening, left out.
                          for (const QString& m : Repondeur().Textes())
                              if (!m.startsWith("Onglet: Table ")) e.messages << m;
                          // The window's own buttons: the plan's frames have a "Valider" too.
                          if (e.valide) {
                              Ecran::Clique(w.Valider);
                          } else {
                              Repondeur().Repondra(Reponse::Non);
                              Ecran::Clique(w.Quitter);
                          }
                      });
                      EssaiAppli::DoubleClicLigne(t, r);
                  }),
                  0);
        EXPECT_EQ(e.messages, QStringList{QString::fromUtf8("Attention: si vous changez le plan, les graphiques déjà saisis "
                                                            "risquent de\r\nne plus être bien placé.\r\n\r\nVoulez-vous "
                                                            "continuer ?")})
            << e.messages.join(" | ").toStdString();
        EXPECT_EQ(e.plan_pendant, scan);
        const QString attente = "~PL0000250." + Disque::Proprietaire() + ".jpg";
        EXPECT_TRUE(e.photos_pendant.contains(attente)) << e.photos_pendant.join(" ").toStdString();
        EXPECT_TRUE(e.montre.endsWith("\\" + attente)) << e.montre.toStdString();
        EXPECT_FALSE(Photos().contains(attente)) << Photos().join(" ").toStdString();
        if (e.valide) {
            EXPECT_NE(Octets("Donnees/Photos/PL0000250.jpg"), scan);
            EXPECT_EQ(QImage(Local("Donnees/Photos/PL0000250.jpg")).isNull(), false);
        } else {
            EXPECT_EQ(Octets("Donnees/Photos/PL0000250.jpg"), scan);
        }
    }
}

// Run by the test below in a process of its own, on the parent's copy of the demo: a PDF
// page chosen as the project's plan, then the process waits to be killed with the record
// window open.
TEST_F_ENFANT(EcrituresDemo, PlanEnAttenteTue, "QV_PLAN_TUE_DOSSIER") {
    const QString dossier = qEnvironmentVariable("QV_PLAN_TUE_DOSSIER");
    QDir::setCurrent(dossier);
    ModuleMain::AuDemarrage = [dossier](frmMain& f) {
        QTimer::singleShot(0, &f, [&f, dossier] {
            ASSERT_TRUE(EssaiAppli::OuvreTable(f, "ProjetsMetres"));
            ControlTableur& t = *f.ControlTableur1;
            QuandOnglets([dossier](frmEditOnglets& w) {
                ControlZoneCarto* z = Zone(w);
                ASSERT_NE(z, nullptr);
                ASSERT_TRUE(Defile(w, z->MenuImage, QPoint(z->MenuImage->width() / 2, z->MenuImage->height())));
                ASSERT_TRUE(Ecran::CliqueBarre(*z->MenuImage, "InitPlan"));
                ASSERT_TRUE(Defile(w, z->ChoisirFichierPlan, z->ChoisirFichierPlan->rect().bottomRight()));
                Choisira(dossier + "/choix/etage.pdf");
                QuandModale<frmChargePlanPDF>(&w, [](frmChargePlanPDF& p) { Ecran::CliqueBouton(p, "OK"); });
                Repondeur().Repondra(Reponse::Oui);
                Ecran::Clique(z->ChoisirFichierPlan);
                std::fputs("QV-PRET\n", stdout);
                std::fflush(stdout);
                EssaiEnfant::AttendDEtreTue();
            });
            EssaiAppli::DoubleClicLigne(t, Projet(t));
        });
    };
    ModuleMain::Main({dossier + "/quorvantalis"});
}

// A run killed while a new plan waits beside the project's own: the next start takes the
// waiting picture away, and the project keeps its plan.
TEST_F(EcrituresDemo, APlanLeftWaitingByAKilledRunGoesAtTheNextStart) {
    PlanPdf();
    const QByteArray scan = Octets("Donnees/Photos/PL0000250.jpg");
    const auto attente = [this] { return Photos().filter(QRegularExpression("^~")); };
    QProcess enfant;
    ASSERT_TRUE(EssaiEnfant::DemarreEnfant(enfant, "EcrituresDemo.PlanEnAttenteTue", {{"QV_PLAN_TUE_DOSSIER", appli.Local()}}));
    QByteArray sortie;
    QElapsedTimer t;
    t.start();
    while (!sortie.contains("QV-PRET\n") && t.elapsed() < 60000 && enfant.state() == QProcess::Running) {
        enfant.waitForReadyRead(500);
        sortie += enfant.readAll();
    }
    ASSERT_TRUE(sortie.contains("QV-PRET\n")) << sortie.toStdString();
    const QStringList laisses = attente();
    ::kill(static_cast<pid_t>(enfant.processId()), SIGKILL);
    enfant.waitForFinished(30000);
    EXPECT_EQ(laisses.size(), 1) << laisses.join(" ").toStdString();
    ASSERT_EQ(LanceSansConnexion([](frmMain&) {}), 0);
    EXPECT_EQ(attente(), QStringList{});
    EXPECT_EQ(Octets("Donnees/Photos/PL0000250.jpg"), scan);
}

// An edition of one's own: a site whose contact tab is refused at its build (the contacts'
// key counter cannot be read) and a parameter file whose table a form could not hold.
class EcrituresEdition : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        Utilisateurs("USER\tDEFAUT\t\t0\r\n");
        Repondeur().Vide();
    }
};

TEST_F(EcrituresEdition, ARefusedTabSavesNothingAndWritesNothingBack) {
    Parametres(QString::fromUtf8("TITRE_APPLI\tChantiers\r\n"
                                 "CATEGORIE\tFichiers\tFICHIERS\tARBRE\tOUI\r\n"
                                 "TABLE\tChantiers\tDonnees\\Chantiers.txt\tChantiers\r\n"
                                 "ATTRIBUT\tNom\tNom\tCHAINE\t30\r\n"
                                 "ATTRIBUT\tContact\tContact\tINFOS:Contacts\t20\r\n"
                                 "IS_ATTR_ONGLET\tOUI\r\n"
                                 "MODE_IHM_FILS\tONGLETS\t11000\t8000\r\n"
                                 "TABLE\tContacts\tDonnees\\Contacts.txt\tContacts\tFILS\r\n"
                                 "IDENTIFIANT\tNom\r\n"
                                 "ATTRIBUT\tNom\tNom\tCHAINE\t20\r\n"
                                 "ATTRIBUT\tCode\tCode\tCLE\t7\r\n"));
    const QByteArray chantiers = "EnTeTe:ClE_InTeRnE\tNom\tContact\r\n0000001\tRue Haute\tLemaire|0000030";
    appli.Ecrit("Donnees/Chantiers.txt", chantiers);
    appli.Ecrit("Donnees/Contacts.txt", "EnTeTe:ClE_InTeRnE\tNom\tCode\r\n0000030\tLemaire\t");
    // The key counter is there but cannot be read.
    QDir().mkpath(appli.Local() + "/nofilecle_Contacts");
    QStringList messages;
    bool refusee = false, fermee = false;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Chantiers"));
                  ControlTableur& t = *f.ControlTableur1;
                  QuandOnglets([&](frmEditOnglets& w) {
                      refusee = w.ControlInfo->Refusee();
                      Ecran::CliqueBouton(w, "Valider");
                      fermee = !w.isVisible();
                  });
                  EssaiAppli::DoubleClicLigne(t, 1);
                  messages = Repondeur().Textes();
              }),
              0);
    EXPECT_TRUE(refusee);
    EXPECT_TRUE(fermee);
    EXPECT_TRUE(messages.join(" | ").contains(QString::fromUtf8("La fiche n'est pas affichée."))) << messages.join(" | ").toStdString();
    EXPECT_TRUE(Lit("Donnees\\Chantiers.txt").endsWith("0000001\tRue Haute\tLemaire|0000030")) << Lit("Donnees\\Chantiers.txt").toStdString();
    EXPECT_TRUE(Lit("Donnees\\Contacts.txt").endsWith("0000030\tLemaire\t"));
}

// A table with more fields than a grid holds, or more text fields than a form holds: the
// start says which and ends before anything is shown. A table exactly at those capacities
// (the key and 654 fields the form leaves out, or 6 text fields) loads and shows.
TEST_F(EcrituresEdition, ATablePastACapacityIsRefusedWhenTheParameterFileIsLoaded) {
    struct Cas {
        const char* nom;
        QString champs;
        QString message;  // empty: the table loads
    };
    const auto champs = [](int n, const QString& modele) {
        QString texte;
        for (int i = 1; i <= n; ++i) texte += QString(modele).arg(i);
        return texte;
    };
    const QString beaucoup = champs(655, "ATTRIBUT\tC%1\tC%1\tCHAINE\t5\r\nSUR_INTERNET\tOUI\r\n");
    const QString hors_fiche = champs(654, "ATTRIBUT\tC%1\tC%1\tCHAINE\t5\r\nGESTION_IHM\tNON\r\n");
    const Cas cas[] = {
        {"655 champs et la clé", beaucoup,
         QString::fromUtf8("ARRET IMMEDIAT: Le nombre d'attributs d'une table est limité à 655\r\nTable: Mesures")},
        {"654 champs et la clé", hors_fiche, {}},
        {"7 textes", champs(7, "ATTRIBUT\tT%1\tT%1\tTEXTE\t20\r\n"),
         QString::fromUtf8("ARRET IMMEDIAT: Le nombre d'attribut TEXTE est limité à 6 (par table)\r\nTable: Mesures")},
        {"6 textes", champs(6, "ATTRIBUT\tT%1\tT%1\tTEXTE\t20\r\n"), {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        NouveauProgramme();
        Repondeur().Vide();
        Parametres("TITRE_APPLI\tMesures\r\nCATEGORIE\tFichiers\tFICHIERS\tARBRE\tOUI\r\n"
                   "TABLE\tMesures\tDonnees\\Mesures.txt\tMesures\r\n" +
                   c.champs);
        bool affichee = false;
        int colonnes = 0;
        if (!c.message.isEmpty()) {
            EXPECT_THROW(LanceSansConnexion([&](frmMain&) { affichee = true; }), Plateforme::FinProgrammeDemandee);
            EXPECT_FALSE(affichee);
            ASSERT_FALSE(Repondeur().appels.isEmpty());
            EXPECT_TRUE(Repondeur().Dernier().demande.texte.startsWith(c.message))
                << Repondeur().Dernier().demande.texte.toStdString();
            continue;
        }
        EXPECT_EQ(LanceSansConnexion([&](frmMain& f) {
                      affichee = true;
                      ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Mesures"));
                      colonnes = f.ControlTableur1->NbAttributs();
                  }),
                  0);
        EXPECT_TRUE(affichee);
        EXPECT_EQ(colonnes, int(c.champs.count("ATTRIBUT\t")) + 1);
        EXPECT_FALSE(Repondeur().Textes().join(" | ").contains("ARRET IMMEDIAT")) << Repondeur().Textes().join(" | ").toStdString();
    }
}

} // namespace
