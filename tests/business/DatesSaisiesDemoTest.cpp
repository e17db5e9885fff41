// Dates typed in the demo's invoices as a user types them, on a real X screen: what the
// file holds after "Enregistrer" is "DD/MM/YY" whatever way the boxes were filled, a date of
// another form opens with its year and stays as it was until changed, and the accounting
// export reads the years of 2030 on and names a row whose date it cannot read.
#include "business/frmCompta.h"
#include "controls/ChampSaisie.h"
#include "controls/ControlDate.h"
#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/EcranControles.h"
#include "tests/support/Xvfb.h"

#include <QFileDialog>
#include <QMap>
#include <gtest/gtest.h>

namespace {

class DatesDemo : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
        Repondeur().Vide();
    }
    // The Date of an invoice as the file holds it.
    QString DateFichier(const QString& piece) const {
        for (const QString& l : Lit("Donnees\\Factures.txt").split("\r\n"))
            if (l.section('\t', 1, 1) == piece) return l.section('\t', 2, 2);
        return "<absente>";
    }
    // Invoice dates as an import or an older file left them.
    void DatesDansFichier(const QMap<QString, QString>& dates) const {
        QStringList lignes = Lit("Donnees\\Factures.txt").split("\r\n");
        for (QString& l : lignes) {
            QStringList champs = l.split('\t');
            if (champs.size() > 2 && dates.contains(champs[1])) champs[2] = dates.value(champs[1]);
            l = champs.join('\t');
        }
        appli.Ecrit("Donnees/Factures.txt", Codec::VersAnsi(lignes.join("\r\n")));
    }
};

int Ligne(ControlTableur& t, const QString& piece) { return int(EssaiAppli::ColonneGrille(t, "NoDocument").indexOf(piece)) + 1; }
int Colonne(ControlTableur& t, const QString& champ) { return t.G_Table->ListeAttribut.Item(champ)->indice; }

// Clicks an invoice's Date and waits for its day box to hold the focus, its text selected.
bool OuvreDate(ControlTableur& t, const QString& piece) {
    if (!Ecran::CliqueCellule(*t.FlexGrid, Ligne(t, piece), Colonne(t, "Date"))) return false;
    ChampSaisie* jour = t.ZoneSaisieDate->JJour;
    return QTest::qWaitFor([&] { return jour->isVisible() && jour->hasFocus() && jour->selectedText() == jour->text(); },
                           DelaiAttente);
}

// Keys as a user types them, each into the box that holds the focus: "\t" is Tab, "\b"
// Backspace.
void Clavier(const QString& touches) {
    for (const QChar c : touches) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        if (c == '\t') Ecran::Touche(w, Qt::Key_Tab);
        else if (c == '\b') Ecran::Touche(w, Qt::Key_Backspace);
        else Ecran::Tape(w, QString(c));
    }
}

// A click on another invoice's client, as a user leaves the cell.
void Quitte(ControlTableur& t, const QString& piece) {
    const QString autre = piece == QLatin1String("F25-001") ? "F25-002" : "F25-001";
    Ecran::CliqueCellule(*t.FlexGrid, Ligne(t, autre), Colonne(t, "NomPrenom"));
}

} // namespace

// Each date typed into an invoice's cell, then left by a click on another row: the file
// holds the day, month and year on two digits each. A lone digit left in one row does not
// move the next date's first digit on (9 then 15 is 15 February, not 1 May); a key that is
// no digit does nothing; 31/02 turns the box typed red, which keeps the focus until mended.
TEST_F(DatesDemo, UnderXvfbADateTypedIsStoredDayMonthYearOnTwoDigits) {
    if (!SurEcranX()) return;
    struct Cas {
        const char* piece;
        const char* touches;
        const char* puis;  // keys typed once a click elsewhere was refused
        const char* stockee;
    };
    const Cas cas[] = {
        {"F25-001", "9", nullptr, "09/01/25"},
        {"F25-002", "15", nullptr, "15/02/25"},
        {"F24-001", "5\t2\t24", nullptr, "05/02/24"},
        {"F24-002", "1e1", nullptr, "11/06/24"},
        {"F24-003", " 8", nullptr, "08/10/24"},
        {"F26-001", "1401026", nullptr, "14/01/02"},
        {"F26-002", "312", "\b5", "31/05/26"},
    };
    QStringList faux;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Factures"));
                  ControlTableur& t = *f.ControlTableur1;
                  for (const Cas& c : cas) {
                      SCOPED_TRACE(c.piece);
                      ASSERT_TRUE(OuvreDate(t, c.piece));
                      Clavier(QString::fromLatin1(c.touches));
                      if (c.puis) {
                          auto* boite = qobject_cast<ChampSaisie*>(QApplication::focusWidget());
                          ASSERT_NE(boite, nullptr);
                          EXPECT_TRUE(boite->EstRefuse()) << boite->text().toStdString();
                          Quitte(t, c.piece);
                          EXPECT_TRUE(boite->hasFocus());
                          EXPECT_TRUE(t.ZoneSaisieDate->isVisible());
                          Clavier(QString::fromLatin1(c.puis));
                          EXPECT_FALSE(boite->EstRefuse());
                      }
                      Quitte(t, c.piece);
                      EXPECT_TRUE(QTest::qWaitFor([&] { return !t.ZoneSaisieDate->isVisible(); }, DelaiAttente));
                      const QString cellule = t.FlexGrid->TextMatrix(Ligne(t, c.piece), Colonne(t, "Date"));
                      if (cellule != c.stockee) faux << QStringLiteral("%1 : la cellule montre %2").arg(c.piece, cellule);
                  }
                  Ecran::CliqueBarre(*f.MenuBarXP, "Enregistrer");
              }),
              0);
    EXPECT_TRUE(faux.isEmpty()) << faux.join("\n").toStdString();
    for (const Cas& c : cas) EXPECT_EQ(DateFichier(c.piece), c.stockee) << c.piece;
}

// An imported "1/3/2025" and "2025-02-05" open with their day, month and year; the one only
// looked at stays as it was, the one changed is written "DD/MM/YY".
TEST_F(DatesDemo, UnderXvfbADateOfAnotherFormOpensWithItsYearAndStaysUntilChanged) {
    if (!SurEcranX()) return;
    DatesDansFichier({{"F25-001", "1/3/2025"}, {"F25-002", "2025-02-05"}});
    QStringList vues;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Factures"));
                  ControlTableur& t = *f.ControlTableur1;
                  const ControlDate& d = *t.ZoneSaisieDate;
                  for (const char* piece : {"F25-001", "F25-002"}) {
                      ASSERT_TRUE(OuvreDate(t, piece));
                      vues << d.JJour->text() + ' ' + d.MMois->text() + ' ' + d.AAnnee->text();
                      if (QLatin1String(piece) == QLatin1String("F25-002")) Clavier("2");
                      Quitte(t, piece);
                  }
                  Ecran::CliqueBarre(*f.MenuBarXP, "Enregistrer");
              }),
              0);
    EXPECT_EQ(vues, QStringList({"01 03 25", "05 02 25"}));
    EXPECT_EQ(DateFichier("F25-001"), "1/3/2025");
    EXPECT_EQ(DateFichier("F25-002"), "02/02/25");
}

// "Compta.", the period typed from 01/01/24 to 31/12/30: the invoice of 2030 is in the file,
// and the one dated 31/2/25 by an older file is named in the end message.
TEST_F(DatesDemo, UnderXvfbAPeriodEndingIn2030ExportsItsRowsAndNamesAnUnreadableDate) {
    if (!SurEcranX()) return;
    DatesDansFichier({{"F25-002", "31/2/25"}, {"F26-002", "15/06/30"}});
    const QString chemin = appli.Local() + "/ecritures.txt";
    QStringList messages;
    QString debut, fin;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  QuandModale<frmCompta>(&f, [&](frmCompta& c) {
                      for (const auto& [date, touches] : {std::pair{c.DateDebPeriode, "010124"}, std::pair{c.DateFinPeriode, "311230"}}) {
                          Ecran::Clique(date->JJour);
                          ASSERT_TRUE(QTest::qWaitFor([&] { return date->JJour->hasFocus() && date->JJour->selectedText() == date->JJour->text(); },
                                                      DelaiAttente));
                          Clavier(QString::fromLatin1(touches));
                      }
                      debut = c.DateDebPeriode->GetDate();
                      fin = c.DateFinPeriode->GetDate();
                      QuandModale<QFileDialog>(nullptr, [chemin](QFileDialog& d) {
                          d.selectFile(chemin);
                          QMetaObject::invokeMethod(&d, "accept");
                      });
                      Repondeur().Vide();
                      Ecran::Clique(c.ExportEcritures);
                      messages = Repondeur().Textes();
                      c.reject();
                  });
                  Ecran::CliqueBarre(*f.MenuBarXP, "Compta");
              }),
              0);
    EXPECT_EQ(debut, "01/01/24");
    EXPECT_EQ(fin, "31/12/30");
    ASSERT_FALSE(messages.isEmpty());
    const QString fin_export = messages.last();
    EXPECT_TRUE(fin_export.startsWith(QString::fromUtf8("Export des écritures comptables terminé !!"))) << fin_export.toStdString();
    EXPECT_TRUE(fin_export.contains(
        QString::fromUtf8("Table <Factures> ligne 2 : Facture <F25-002 Garage Moreau>, date « 31/2/25 »")))
        << fin_export.toStdString();
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString ecrit = Codec::DepuisAnsi(f.readAll());
    EXPECT_TRUE(ecrit.contains("150630")) << ecrit.toStdString();
}
