// The demo project's plan, in its record window, left as the user leaves it: a drawing
// opened and cancelled leaves the project's quote rows shown whole, and a PDF page chosen
// as the plan replaces the scanned plan only when the record is saved.
#include "controls/ControlMenuBar.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "grid/ControlTableur.h"
#include "grid/liaison/frmEditTableFils.h"
#include "platform/grille/GrilleFlex.h"
#include "plans/ControlZoneCarto.h"
#include "plans/ModuleDessin.h"
#include "plans/frmChargePlanPDF.h"
#include "plans/frmEditDessin.h"
#include "controls/ControlOnglet.h"
#include "recordform/ControlInfo.h"
#include "recordform/frmEditOnglets.h"
#include "tests/app/EssaiAppli.h"

#include <QDirIterator>
#include <QFileDialog>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <optional>

namespace {

using EssaiAppli::QuandOnglets;
using Plateforme::Reponse;

class PlanEcrituresDemo : public EssaiAppli::DossierAppli {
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
    static int Projet(ControlTableur& t) {
        for (int r = 1; r < t.FlexGrid->Rows(); ++r)
            if (t.FlexGrid->TextMatrix(r, Col(t, "NoDocument")) == "DV0001234") return r;
        return -1;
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
    static int Onglet(const frmEditOnglets& w, const QString& cle) {
        for (int i = 1; i <= w.Onglets->GetNbOnglets(); ++i)
            if (w.Onglets->GetCLE(i) == cle) return i;
        return 0;
    }
    static bool CliqueOnglet(frmEditOnglets& w, const QString& cle) {
        const int i = Onglet(w, cle);
        return i > 0 && Ecran::Clique(w.Onglets, Qt::LeftButton, w.Onglets->lblTitre(i).Pixels().center());
    }
    // The files of the project's pictures folder.
    QStringList Photos() const { return QDir(Local("Donnees/Photos")).entryList(QDir::Files, QDir::Name); }
};

} // namespace

// The editor shows its drawing's quote rows through the table's filters: once it is
// cancelled, the project's "Articles métrés" tab (its first quote field) still shows all the
// rows, and a save of the tab keeps them all.
TEST_F(PlanEcrituresDemo, ADrawingOpenedAndCancelledLeavesTheQuoteRowsShownWhole) {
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

// A PDF page chosen as the plan is shown at once but kept beside the scan: the record left
// with "Non" keeps its scan and the page's picture goes; the record validated takes it.
TEST_F(PlanEcrituresDemo, APdfPageTakesThePlansPlaceOnlyWhenTheRecordIsSaved) {
    QDir().mkpath(Local("choix"));
    {
        QPdfWriter pdf(Local("choix/etage.pdf"));
        QPainter p(&pdf);
        p.drawRect(500, 500, 3000, 2000);
    }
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
        EXPECT_TRUE(e.photos_pendant.contains("~PL0000250.jpg")) << e.photos_pendant.join(" ").toStdString();
        EXPECT_TRUE(e.montre.endsWith("\\~PL0000250.jpg")) << e.montre.toStdString();
        EXPECT_FALSE(Photos().contains("~PL0000250.jpg")) << Photos().join(" ").toStdString();
        if (e.valide) {
            EXPECT_NE(Octets("Donnees/Photos/PL0000250.jpg"), scan);
            EXPECT_EQ(QImage(Local("Donnees/Photos/PL0000250.jpg")).isNull(), false);
        } else {
            EXPECT_EQ(Octets("Donnees/Photos/PL0000250.jpg"), scan);
        }
    }
}
