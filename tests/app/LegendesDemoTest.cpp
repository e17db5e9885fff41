// The demo edition as a run prepares it: window captions as written, and grid headers
// and side-menu entries that show their captions whole.
#include "controls/ControlMenuXP.h"
#include "core/modele/ClassTable.h"
#include "grid/ControlTableur.h"
#include "platform/fenetres/Polices.h"
#include "platform/Twips.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/app/EssaiAppli.h"

#include <QFontMetrics>
#include <QFontInfo>
#include <gtest/gtest.h>

namespace {

class LegendesDemo : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
        policeAvant = QApplication::font();
        for (const auto& [concue, libre] : Plateforme::SubstitutionsPolices())
            substitutionsAvant.emplace_back(concue, QFont::substitutes(concue));
        ModuleMain::PrepareApplication();
    }
    void TearDown() override {
        // The substitutions as the tests after these find them (the test program's own).
        for (const auto& [concue, libres] : substitutionsAvant) {
            QFont::removeSubstitutions(concue);
            if (!libres.isEmpty()) QFont::insertSubstitutions(concue, libres);
        }
        QApplication::setFont(policeAvant);
        Plateforme::DefinitTitreProgramme(QString());
        DossierAppli::TearDown();
    }
    // The caption the desktop shows: Qt appends the application's display name to every
    // caption once one is set, and only then does it stop following the application name.
    static QString LegendeAffichee(const QWidget& w) {
        const QString nom = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(nom + "-sonde");
        const bool nomAffichage = QGuiApplication::applicationDisplayName() != nom + "-sonde";
        QCoreApplication::setApplicationName(nom);
        return nomAffichage ? w.windowTitle() + QString::fromUtf8(" — ") + QGuiApplication::applicationDisplayName()
                            : w.windowTitle();
    }
    int Lance(std::function<void(frmMain&)> pilote) {
        ModuleMain::AuDemarrage = [pilote](frmMain& f) {
            QTimer::singleShot(0, &f, [&f, pilote] {
                pilote(f);
                f.close();
            });
        };
        return ModuleMain::Main({Executable()});
    }
    QFont policeAvant;
    std::vector<std::pair<QString, QStringList>> substitutionsAvant;
};

} // namespace

// The clients' post codes show whole in their column, as a user reads them.
TEST_F(LegendesDemo, TheClientsPostCodesShowWhole) {
    QStringList coupes;
    int codes = 0;
    ASSERT_EQ(Lance([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  GrilleFlex& g = *f.ControlTableur1->FlexGrid;
                  const int c = f.ControlTableur1->G_Table->ListeAttribut.Item("CP")->indice;
                  const int place = Twips::VersPixels(g.ColWidth(c)) - 5;
                  for (int r = g.FixedRows(); r < g.Rows(); ++r) {
                      const QString cp = g.TextMatrix(r, c);
                      if (cp.isEmpty()) continue;
                      ++codes;
                      if (QFontMetrics(g.font()).horizontalAdvance(cp) > place) coupes << cp;
                  }
              }),
              0);
    EXPECT_GT(codes, 0);
    EXPECT_TRUE(coupes.isEmpty()) << coupes.join(' ').toStdString();
}

TEST_F(LegendesDemo, CaptionsCarryNoSuffix) {
    // A second user makes the login window show.
    Utilisateurs("USER\tDEFAUT\t\t0\r\nUSER\tBOB\tb\t0\r\n");
    QString connexion, principale;
    EssaiAppli::PiloteConnexion pilote([&](frmLogin& login) {
        connexion = LegendeAffichee(login);
        EssaiAppli::Saisit(login, "bob", "b");
    });
    ASSERT_EQ(Lance([&](frmMain& f) { principale = LegendeAffichee(f); }), 0);
    EXPECT_EQ(connexion.toStdString(), "Connexion");
    EXPECT_EQ(principale.toStdString(), QString::fromUtf8("Devis et factures - Démonstration").toStdString());
    // Messages given no title still carry the product's name.
    EXPECT_EQ(Plateforme::TitreProgramme().toStdString(), "Sorvadelline");
}

TEST_F(LegendesDemo, GridHeadersAndSideMenuShowTheirCaptionsWhole) {
    QStringList coupes, faces;
    int entrees = 0, entetes = 0;
    ASSERT_EQ(Lance([&](frmMain& f) {
                  const ControlMenuXP& menu = *f.MenuXP;
                  // Texts sized for the designed faces are drawn with faces of their metrics.
                  faces << QFontInfo(menu.font()).family() + QString(" %1").arg(menu.font().pointSize());
                  for (int h = 0; h < ControlMenuXP::NbMaxCategories; ++h) {
                      const PartieAffichage& p = menu.LabCateg(h);
                      if (!p.Visible) continue;
                      QFont police = menu.font();
                      police.setBold(menu.StyleLabCateg(h).gras);
                      if (QFontMetrics(police).horizontalAdvance(p.Caption) > p.Pixels().width())
                          coupes << "menu:" + p.Caption;
                  }
                  QStringList tables;
                  for (int r = 0; r < ControlMenuXP::NbRangees; ++r) {
                      const PartieAffichage& p = menu.LaTable(r);
                      if (!p.Visible) continue;
                      ++entrees;
                      tables << p.Tag;
                      QFont police = menu.font();
                      // The entry marked shows in bold: each must fit so.
                      police.setBold(true);
                      if (QFontMetrics(police).horizontalAdvance(p.Caption) > p.Pixels().width())
                          coupes << "menu:" + p.Caption;
                  }
                  for (const QString& table : tables) {
                      // A table of one record opens its record, and a treasury entry the
                      // treasury window: neither is a grid.
                      const auto* t = G_frmMain().G_ListeTables.Find(table);
                      if (t && ((*t)->IsUneSeuleInstance || (*t)->NomFichier.startsWith("TRESORERIE:"))) continue;
                      if (!EssaiAppli::OuvreTable(f, table)) continue;
                      GrilleFlex& g = *f.ControlTableur1->FlexGrid;
                      for (int c = g.FixedCols(); c < g.Cols(); ++c) {
                          const QString legende = g.TextMatrix(0, c);
                          const int largeur = Twips::VersPixels(g.ColWidth(c));
                          if (legende.isEmpty() || largeur <= 0) continue;
                          ++entetes;
                          g.SetRow(0);
                          g.SetCol(c);
                          QFont police(g.CellFontName());
                          police.setPointSizeF(g.CellFontSize());
                          police.setBold(g.CellFontBold());
                          if (QFontInfo(police).family() != QLatin1String("Liberation Sans"))
                              faces << QFontInfo(police).family();
                          // The text is drawn inside the cell's margins and its right line.
                          if (QFontMetrics(police).horizontalAdvance(legende) > largeur - 5)
                              coupes << table + ":" + legende;
                      }
                  }
              }),
              0);
    EXPECT_GE(entrees, 5);
    EXPECT_GE(entetes, 20);
    EXPECT_EQ(faces.join(" | ").toStdString(), "Liberation Sans 8");
    EXPECT_EQ(coupes.join(" | ").toStdString(), "");
}
