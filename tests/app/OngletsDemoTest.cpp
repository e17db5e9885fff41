// The record window on the demo, through the running main window: a double-click on a quote
// opens "Propriétés" on its record, its lines and its delivery; a typed value goes to the
// next field with Enter, "Valider" writes the row back and the grid stamps it; a missing
// client holds the tab and the window; the title-bar close asks first; the "€" and "$"
// buttons start the built calculators; a document function exports the quotes' grid; the
// grid's e-mail button opens the mail program; the purchases' synthesis tab sums them and
// follows their edit; the wheel scrolls a form taller than its pane.
#include "controls/ControlBouton.h"
#include "controls/ControlOnglet.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "grid/ControlTableur.h"
#include "platform/Twips.h"
#include "platform/grille/GrilleFlex.h"
#include "recordform/ControlInfo.h"
#include "recordform/frmEditOnglets.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/EcranControles.h"
#include "tests/support/EcranPeinture.h"
#include "tests/support/MessagerieEssai.h"
#include "tests/support/Xvfb.h"
#include "tests/support/Pairs.h"

#include <QComboBox>
#include <QStandardPaths>
#include <QDirIterator>
#include <QFontInfo>
#include <algorithm>
#include <QFileDialog>
#include <QLabel>
#include <QMap>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QWheelEvent>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>

namespace {

using EssaiAppli::QuandOnglets;

// Shared ground for the tests. Each one starts the application through LanceSansConnexion and
// registers with QuandOnglets what to do in the record window before the double-click that opens
// it. By the time that double-click returns, the callback has run and the window is gone. Findings
// are copied into locals of the test and checked after the run, because the window, its forms and
// the main window can no longer be read there.
class OngletsDemo : public EssaiAppli::DossierAppli {
protected:
    // The base SetUp comes first, since it prepares the folder that receives the copy of the demo.
    // Working on a copy lets a test save without touching the source tree. The answerer is emptied
    // because many tests read its whole list of messages, and some require it to be empty. A
    // failed copy is fatal, so googletest then skips the test body.
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
        Repondeur().Vide();
    }
    // A field's column in the grid is its attribute's indice, looked up by name at each call.
    // Tests can thus name a field without knowing its position.
    static int Col(ControlTableur& t, const QString& champ) { return t.G_Table->ListeAttribut.Item(champ)->indice; }
    static QString Cellule(ControlTableur& t, int r, const QString& champ) {
        return t.FlexGrid->TextMatrix(r, Col(t, champ));
    }
    static void DoubleClic(ControlTableur& t, int r) { EssaiAppli::DoubleClicLigne(t, r); }
    // The field's number among the attributes, the one Valeur and FiguresFranc expect. It is not
    // the number of its widget: Etiquette and the pick lists go through NoWidget instead, and the
    // two must not be swapped.
    static int NoAttr(const ControlInfo& fiche, const QString& champ) {
        return fiche.TableFiche()->ListeAttribut.Item(champ)->indice;
    }
    static QLabel* Etiquette(const ControlInfo& fiche, const QString& champ) {
        return fiche.attribut.at(fiche.TableFiche()->ListeAttribut.Item(champ)->NoWidget);
    }
    // Clicks a value, types over it and presses Enter, as the user does.
    static void Tape(ControlInfo& fiche, const QString& champ, const QString& texte) {
        // The click on the label brings up saisie_attribut, the single edit box that serves the
        // fields of the form. The visibility check therefore tells whether the field accepted to
        // be edited. Being fatal inside a helper, it leaves the helper only, and the caller goes
        // on.
        Ecran::Clique(Etiquette(fiche, champ));
        ASSERT_TRUE(fiche.saisie_attribut->isVisible()) << champ.toStdString();
        // Selecting everything makes the first typed character replace the old value. The text
        // then stays in the edit box with the focus still on the field; a test that wants Enter
        // sends the key itself.
        fiche.saisie_attribut->selectAll();
        QTest::keyClicks(fiche.saisie_attribut, texte);
    }
    // Tabs are numbered from 1, the record tab being 1. The title's place is converted to pixels
    // before its centre is clicked, so the click takes the same path as the user's.
    static void CliqueOnglet(frmEditOnglets& w, int i) {
        Ecran::Clique(w.Onglets, Qt::LeftButton, w.Onglets->lblTitre(i).Pixels().center());
    }
    // Once a cell of the tab's grid is typed, the record tab clicked with "Oui" to the save
    // question, then "Valider"; the questions asked.
    static QString GardeEtValide(frmEditOnglets& w) {
        // The grid has to know it was modified, otherwise leaving its tab would have nothing to
        // ask. The list is emptied first so that the returned text holds only what this tab change
        // raised.
        EXPECT_TRUE(w.ControlTableur->G_DonneesModifies);
        Repondeur().Vide();
        // The answer is made ready before the click, because the question comes up while the click
        // is being handled.
        Repondeur().Repondra(Plateforme::Reponse::Oui);
        CliqueOnglet(w, 1);
        // The texts are taken before "Valider", so a message from the validation is not mixed in.
        // They are joined, so a second question would show up as an extra line and break the
        // callers' comparison.
        const QString question = Repondeur().Textes().join('\n');
        Ecran::Clique(w.Valider);
        return question;
    }
    // The tab of that key, or 0.
    static int Onglet(const frmEditOnglets& w, const QString& cle) {
        // Counting starts at 1, which leaves 0 free to mean that no tab has the key.
        for (int i = 1; i <= w.Onglets->GetNbOnglets(); ++i)
            if (w.Onglets->GetCLE(i) == cle) return i;
        return 0;
    }
    // The first row whose field holds that value, or 0.
    static int Ligne(ControlTableur& t, const QString& champ, const QString& valeur) {
        // Row 0 holds the column titles, so the search starts at 1 and 0 can stand for "not
        // found".
        for (int r = 1; r < t.FlexGrid->Rows(); ++r)
            if (Cellule(t, r, champ) == valeur) return r;
        return 0;
    }
    // Opens the quote's window from the main window's grid, clicks the tab of that key and
    // runs `action` there (given the tab); the quote's row once the window is gone, or 0.
    static int SurOnglet(frmMain& f, const QString& numero, const QString& cle,
                         std::function<void(frmEditOnglets&, int)> action) {
        // Zero covers both a table that did not open and a quote that is not in it. Callers check
        // for a result above 0, which keeps a callback that never ran from passing unnoticed.
        if (!EssaiAppli::OuvreTable(f, "Devis")) return 0;
        ControlTableur& devis = *f.ControlTableur1;
        const int r = Ligne(devis, "Numero", numero);
        if (r == 0) return 0;
        // The key and the action are captured by copy, as the callback is kept until the window
        // opens. A failed check inside it ends the callback only: the row is still returned, and
        // googletest records the failure.
        QuandOnglets([cle, action](frmEditOnglets& w) {
            const int onglet = Onglet(w, cle);
            ASSERT_GT(onglet, 0);
            CliqueOnglet(w, onglet);
            action(w, onglet);
        });
        // This must come after QuandOnglets: the double-click opens the window, and control
        // returns here once it is closed.
        DoubleClic(devis, r);
        return r;
    }
};

TEST_F(OngletsDemo, AnEditTypedInTheRecordGoesBackIntoTheGridRowWhichIsStamped) {
    QStringList cles, champ_suivant;
    QString objet_fiche, titre;
    bool modifiee_avant = false;
    QString objet, stamp, fichier;
    // The launch returns the application's exit code, 0 when it ended normally. A fatal check
    // inside the callback leaves just that callback, so the locals above keep their starting
    // values and the expectations below fail in turn.
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Devis"));
                  ControlTableur& devis = *f.ControlTableur1;
                  QuandOnglets([&](frmEditOnglets& w) {
                      titre = w.windowTitle();
                      for (int i = 1; i <= w.Onglets->GetNbOnglets(); ++i) cles << w.Onglets->GetCLE(i);
                      ASSERT_TRUE(w.OngletFiche());
                      ControlInfo& fiche = *w.ControlInfo;
                      Tape(fiche, "Objet", QString::fromUtf8("Vitrine vitree"));
                      // Read before Enter is pressed: the record already holds the text while it
                      // is being typed, and it already counts as modified.
                      objet_fiche = fiche.Valeur(NoAttr(fiche, "Objet"));
                      modifiee_avant = fiche.G_DonneesModifies();
                      // Enter moves the same edit box to another field, so the field reached has
                      // to be read from the box and not from the focus.
                      QTest::keyClick(fiche.saisie_attribut, Qt::Key_Return);
                      // Enter passes the hidden, computed and locked fields by, to the monthly payment.
                      const int k = fiche.saisie_attribut->property("Tag").toInt();
                      // The edit's Tag gives the index of the label it now covers, and that
                      // label's Tag gives the attribute number. The number reached and the one
                      // expected are stored side by side, since the form cannot be asked any more
                      // after the run.
                      champ_suivant << fiche.attribut.at(k)->property("Tag").toString()
                                    << QString::number(NoAttr(fiche, "MensualiteTTC"));
                      Ecran::Clique(w.Valider);
                  });
                  DoubleClic(devis, 1);
                  objet = Cellule(devis, 1, "Objet");
                  stamp = Cellule(devis, 1, "ModifieLe");
                  // "Valider" has updated the row in the grid; the table's own file is read only
                  // after "Enregistrer" has been clicked.
                  Ecran::CliqueBarre(*f.MenuBarXP, "Enregistrer");
                  fichier = Lit("Donnees\\Devis.txt");
              }),
              0);
    EXPECT_EQ(titre, QString::fromUtf8("Propriétés"));
    // The record tab first, then the field tabs in field order.
    EXPECT_EQ(cles, QStringList({"FicheDevis", "LignesDevis", "LivraisonDevis", "AchatsDevis", "NoticeStandard",
                                 "SyntheseAchats"}));
    EXPECT_EQ(objet_fiche, QString::fromUtf8("Vitrine vitree"));
    EXPECT_TRUE(modifiee_avant);
    ASSERT_EQ(champ_suivant.size(), 2);
    EXPECT_EQ(champ_suivant[0], champ_suivant[1]);
    EXPECT_EQ(objet, QString::fromUtf8("Vitrine vitree"));
    EXPECT_EQ(stamp, QDate::currentDate().toString("dd/MM/yy"));
    EXPECT_TRUE(fichier.contains(QString::fromUtf8("\tVitrine vitree\t"))) << fichier.toStdString();
    // An ordinary edit, validation and save must go through without a question or a message.
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join('\n').toStdString();
}

// A quote's totals with their franc figure beside each, as the form draws it: in its small
// face ("MS Serif", 6 points, a serif face of 8 px here), in black, its right edge 250 + 700
// twips right of the amount's label and its top 30 twips below the label's.
TEST_F(OngletsDemo, TheQuotesFrancFiguresAreDrawnInTheFormsSmallFace) {
    QStringList francs;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Devis"));
                  QuandOnglets([&](frmEditOnglets& w) {
                      ASSERT_TRUE(w.OngletFiche());
                      ControlInfo& fiche = *w.ControlInfo;
                      // The form is painted into a recorder that keeps each text with its font,
                      // colour and box. This way the test sees what is really drawn, and not only
                      // what the form intends to draw.
                      const Ecran::Peinture peinture = Ecran::PeintureDe(fiche);
                      for (const char* champ : {"TotalHT", "TotalTTC"}) {
                          // The figure's text comes from the form and serves to find the matching
                          // painted text. At 6,55957 francs, 1 148,00 euros give 7 530,39, shown
                          // as 7 530, and 1 377,60 give 9 036,46, shown as 9 036.
                          const QString texte = fiche.FiguresFranc().value(NoAttr(fiche, champ)).texte;
                          const QRect montant = Etiquette(fiche, champ)->geometry();
                          const auto t = std::find_if(peinture.textes.begin(), peinture.textes.end(),
                                                      [&](const Ecran::TextePeint& p) { return p.texte == texte; });
                          // A missing figure becomes an entry of the list instead of stopping the
                          // loop, so the final comparison names the field concerned.
                          if (texte.isEmpty() || t == peinture.textes.end()) {
                              francs << QString(champ) + " : pas de figure";
                              continue;
                          }
                          // QRect::right() is the last pixel inside the rectangle, hence the + 1
                          // to get the true edge. The sum is done in twips, the unit of the form's
                          // distances, and converted back to pixels only at the end, which avoids
                          // rounding each term.
                          const int droite = Twips::VersPixels(Twips::DePixels(montant.right() + 1) + 250 + 700);
                          const int haut = Twips::VersPixels(Twips::DePixels(montant.top()) + 30);
                          // One pixel of difference is accepted for the rounding between twips and
                          // pixels. A figure in its place adds nothing to the text, so the
                          // expected string carries no position; a displaced one adds words that
                          // make the comparison fail. QFontInfo gives the face really used, which
                          // may differ from the one requested.
                          francs << QString("%1 %2 %3 pt (%4, %5 px) %6%7%8")
                                        .arg(t->texte, t->police.family())
                                        .arg(t->police.pointSize())
                                        .arg(QFontInfo(t->police).family())
                                        .arg(qRound(t->pixels))
                                        .arg(t->encre.name())
                                        .arg(std::abs(t->boite.right() - droite) <= 1 ? "" : " pas à droite")
                                        .arg(std::abs(t->boite.top() - haut) <= 1 ? "" : " pas en haut");
                      }
                      Ecran::Clique(w.Quitter);
                  });
                  DoubleClic(*f.ControlTableur1, 1);
              }),
              0);
    // D25-001: 1 148,00 and 1 377,60 euros at 6,55957 francs.
    EXPECT_EQ(francs.join(" | ").replace(QChar(0xA0), ' ').toStdString(),
              "7 530 F MS Serif 6 pt (Liberation Serif, 8 px) #000000 | 9 036 F MS Serif 6 pt (Liberation Serif, 8 px) #000000");
}

// D24-001's purchases: 6 cables at the reception, two workstation kits (a screen, a keyboard
// and two cables each) for the office, one for the reception, and a printer. Merged by
// reference: 2 + 1 screens and keyboards, 6 + 2 x 2 + 1 x 2 cables, the printer alone.
TEST_F(OngletsDemo, AQuotesPurchaseSynthesisTabShowsKitsMultipliedOutAndMergedByReference) {
    QStringList lignes, provenances, codes;
    QString titre, fichier;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_GT(SurOnglet(f, "D24-001", "SyntheseAchats", [&](frmEditOnglets& w, int onglet) {
                      // The caption is read through the tab number found by key, so the test does
                      // not depend on the tab's position.
                      titre = w.Onglets->lblTitre(onglet).Caption;
                      // Leaving the record tab may ask to save it; the synthesis tab says nothing.
                      EXPECT_EQ(Repondeur().Textes().filter("Sauvegarder").size(), Repondeur().appels.size())
                          << Repondeur().Textes().join('\n').toStdString();
                      // What was asked on the way to this tab has just been checked. Emptying the
                      // list here makes the last expectation of the test cover the edit, "Valider"
                      // and the save alone.
                      Repondeur().Vide();
                      ASSERT_TRUE(w.OngletTableur());
                      ControlTableur& grille = *w.ControlTableur;
                      // Each row is flattened into one string, which compares content and order
                      // together: a reference left unmerged would appear as an additional row.
                      for (int l = 1; l < grille.FlexGrid->Rows(); ++l) {
                          QStringList cellules;
                          for (const char* c : {"Reference", "Designation", "Quantite", "Fournisseur", "Details"})
                              cellules << Cellule(grille, l, c);
                          lignes << cellules.join('/');
                          provenances << Cellule(grille, l, "Provenance") + " / " + Cellule(grille, l, "QtesProvenance");
                          // What the user sees of the row: no coded sub-table text.
                          for (int c = grille.FlexGrid->FixedCols(); c < grille.FlexGrid->Cols(); ++c)
                              if (grille.FlexGrid->columnWidth(c - grille.FlexGrid->FixedCols()) > 0 &&
                                  !grille.FlexGrid->isColumnHidden(c - grille.FlexGrid->FixedCols()) &&
                                  grille.FlexGrid->TextMatrix(l, c).contains("EnTeTe"))
                                  codes << grille.FlexGrid->TextMatrix(0, c);
                      }
                      // The quote changed and validated: its row is written with its synthesis.
                      CliqueOnglet(w, 1);
                      // Back on the record tab, the window must show a form again, because the
                      // next step types into ControlInfo and not into the grid.
                      ASSERT_TRUE(w.OngletFiche());
                      Tape(*w.ControlInfo, "Objet", QString::fromUtf8("Cablage revu"));
                      Ecran::Clique(w.Valider);
                  }), 0);
                  Ecran::CliqueBarre(*f.MenuBarXP, "Enregistrer");
                  fichier = Lit("Donnees\\Devis.txt");
              }),
              0);
    EXPECT_EQ(titre, QString::fromUtf8("Synthèse des achats"));
    // The coded form of a small table held in one cell: a heading, then the rows, with 0xF3
    // between columns and 0xA6 after the heading and between rows.
    const QString d = QString::fromUtf8("EnTeTe:Emplacement\u00f3Qte\u00a6");
    // Lets the expected details be written legibly. "Bureau=2;Accueil=1" becomes Bureau, 0xF3, 2,
    // 0xA6, Accueil, 0xF3, 1, behind the heading built above.
    const auto details = [&](const char* s) { return d + QString::fromUtf8(s).replace('=', QChar(0xF3)).replace(';', QChar(0xA6)); };
    EXPECT_EQ(lignes, QStringList({QString::fromUtf8("P002/Écran 24 pouces/3/InfoGros/") + details("Bureau=2;Accueil=1"),
                                   QString::fromUtf8("P004/Clavier et souris sans fil/3/InfoGros/") +
                                       details("Bureau=2;Accueil=1"),
                                   QString::fromUtf8("C010/Câble réseau 5 m/12/Réseaux Plus/") +
                                       details("Corps=6;Bureau=4;Accueil=2"),
                                   QString::fromUtf8("P003/Imprimante laser couleur/1/InfoGros/") + details("Corps=1")}));
    // Where each quantity comes from, in words: the place of each contribution and its
    // quantity, "Corps" for a purchase of the quote's body.
    EXPECT_EQ(provenances, QStringList({"Bureau, Accueil / 2, 1", "Bureau, Accueil / 2, 1",
                                        "Corps, Bureau, Accueil / 6, 4, 2", "Corps / 1"}));
    // Only columns the user can see were examined, those neither hidden nor of zero width.
    // TextMatrix counts the fixed columns while columnWidth and isColumnHidden do not, which is
    // why FixedCols is subtracted for the latter two. The list holds the titles of the offending
    // columns.
    EXPECT_TRUE(codes.isEmpty()) << codes.join(" | ").toStdString();
    // The saved row keeps the computed synthesis with the source's columns.
    const QString c(QChar(0xA4));
    // In the table's file, 0xA4 separates the synthesis' columns and "|" ends its heading. The
    // first row begins directly with a separator because its ClE_InTeRnE column is empty; P002
    // then falls under Reference. The details inside use other separators, so the two levels do
    // not collide.
    EXPECT_TRUE(fichier.contains("\tEnTeTe:ClE_InTeRnE" + c + "Reference" + c + "Designation" + c + "Quantite" + c +
                                 "Fournisseur" + c + "Emplacement" + c + "Composition" + c + "Details|" + c + "P002" + c))
        << fichier.toStdString();
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join('\n').toStdString();
}

TEST_F(OngletsDemo, APurchaseChangedInItsTabGivesTheRowANewSynthesis) {
    QString question, synthese;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  // The row number is kept so that the main grid can be read at the same place
                  // once the window is closed.
                  const int r = SurOnglet(f, "D24-001", "AchatsDevis", [&](frmEditOnglets& w, int) {
                      ASSERT_TRUE(w.OngletTableur());
                      ControlTableur& grille = *w.ControlTableur;
                      // Ten cables at the reception instead of six.
                      ASSERT_EQ(Cellule(grille, 1, "Reference"), "C010");
                      // This changes the purchase of the quote's body only. The cables that come
                      // from the kits, 4 for the office and 2 for the reception, are left alone.
                      ASSERT_TRUE(EssaiAppli::TapeCellule(grille, 1, Col(grille, "Quantite"), "10"));
                      question = GardeEtValide(w);
                  });
                  // Checks at once that the table opened and that the quote was found, before its
                  // row is used.
                  ASSERT_GT(r, 0);
                  synthese = Cellule(*f.ControlTableur1, r, "SyntheseAchats");
              }),
              0);
    EXPECT_EQ(question, "Sauvegarder les modifications ?");
    const QString c(QChar(0xA4));
    // The new total is 10 + 4 + 2 = 16 cables, against 12 before. The separators around the number
    // keep a longer one such as 160 from matching.
    EXPECT_TRUE(synthese.contains(c + "C010" + c + QString::fromUtf8("Câble réseau 5 m") + c + "16" + c))
        << synthese.toStdString();
    // The split must follow as well: the body's share is now 10 and the kits' shares are
    // unchanged.
    EXPECT_TRUE(synthese.contains(QString::fromUtf8("Corps\u00f310\u00a6Bureau\u00f34\u00a6Accueil\u00f32")))
        << synthese.toStdString();
}

TEST_F(OngletsDemo, ANumberFieldRefusesLettersAndKeepsItsValue) {
    QString avant, apres;
    bool rouge = false;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Devis"));
                  QuandOnglets([&](frmEditOnglets& w) {
                      ControlInfo& fiche = *w.ControlInfo;
                      // A number field the user may type in: the quote number's stand-in.
                      ClassAttribut& a = *fiche.TableFiche()->ListeAttribut.Item("TotalHT");
                      // The field is opened to typing for this test only, so that a numeric field
                      // with a value can be tried. It is set back below, before the window is
                      // left.
                      a.Modifiable = true;
                      avant = fiche.Valeur(a.indice);
                      // With an empty text no key is sent. The call serves to bring the edit box
                      // over the field, with its value selected.
                      Tape(fiche, "TotalHT", "");
                      // Pasted at once.
                      fiche.saisie_attribut->setText("12a");
                      // A red background is how the edit box shows a refused text. The field's
                      // value is read right after, while the refused text is still displayed.
                      rouge = fiche.saisie_attribut->palette().color(QPalette::Base) == QColor(255, 0, 0);
                      apres = fiche.Valeur(a.indice);
                      a.Modifiable = false;
                      // The answer is ready in case leaving asks to save; "Non" drops whatever the
                      // form holds.
                      Repondeur().Repondra(Plateforme::Reponse::Non);
                      Ecran::Clique(w.Quitter);
                  });
                  DoubleClic(*f.ControlTableur1, 1);
              }),
              0);
    EXPECT_TRUE(rouge);
    // Without this, two empty values would be equal and the next check would prove nothing.
    EXPECT_FALSE(avant.isEmpty());
    EXPECT_EQ(apres, avant);
}

TEST_F(OngletsDemo, AMissingClientHoldsTheTabAndTheWindow) {
    QString cle_apres_clic, texte;
    bool ouverte_apres_valider = false, ouverte_apres_oui = false;
    QStringList questions;
    QString client;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Devis"));
                  ControlTableur& devis = *f.ControlTableur1;
                  // The client is emptied directly in the grid before the window opens, so the
                  // record starts out incomplete without any edit by the user.
                  devis.FlexGrid->SetTextMatrix(2, Col(devis, "Client"), QString());
                  QuandOnglets([&](frmEditOnglets& w) {
                      // The click asks for the second tab, but the form must refuse to be left.
                      // The key of the current tab and the name of its table are both read, to see
                      // that neither has moved on.
                      CliqueOnglet(w, 2);
                      cle_apres_clic = w.Onglets->GetCleOngletEnCours() + "/" + w.NomTableOnglet();
                      // Dernier() is only asked once a call is known to exist; an empty text then
                      // fails the comparison further down.
                      texte = Repondeur().appels.isEmpty() ? QString() : Repondeur().Dernier().demande.texte;
                      Tape(*w.ControlInfo, "Objet", "Autre objet");
                      // The same missing field must stop the validation too: the window stays open
                      // although the object has a valid new value.
                      Ecran::Clique(w.Valider);
                      ouverte_apres_valider = w.isVisible();
                      // Closing with "Yes" validates; the missing client keeps the window and its edits.
                      Repondeur().Repondra(Plateforme::Reponse::Oui);
                      w.close();
                      ouverte_apres_oui = w.isVisible();
                      // The questions are collected before the second closing, which is there only
                      // to leave the window.
                      questions = Repondeur().Textes();
                      // With "Non" the record is not validated, so the missing client no longer
                      // holds the window and the typed object is lost.
                      Repondeur().Repondra(Plateforme::Reponse::Non);
                      w.close();
                  });
                  DoubleClic(devis, 2);
                  // Reads the object of row 2: it must still be the demo's text, since neither
                  // "Valider" nor the closing with "Oui" was able to write the record.
                  client = Cellule(devis, 2, "Objet");
              }),
              0);
    EXPECT_EQ(cle_apres_clic, "FicheDevis/FicheDevis");
    EXPECT_EQ(texte, "Champs obligatoires non saisis:\r\n* Client");
    EXPECT_TRUE(ouverte_apres_valider);
    EXPECT_TRUE(ouverte_apres_oui);
    EXPECT_TRUE(questions.contains("Sauvegarder les modifications ?")) << questions.join('\n').toStdString();
    EXPECT_EQ(client, "Renouvellement des postes");
}

TEST_F(OngletsDemo, ClosingByTheTitleBarWithChangesAsksAndCancelKeepsTheWindow) {
    bool ouverte_apres_annuler = true, fermee_apres_non = false;
    QString question, titre, objet;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Devis"));
                  QuandOnglets([&](frmEditOnglets& w) {
                      Tape(*w.ControlInfo, "Objet", "Sans suite");
                      // "Annuler" refuses the closing itself: the window stays, and the edit is
                      // still there to be asked about a second time.
                      Repondeur().Repondra(Plateforme::Reponse::Annuler);
                      w.close();
                      ouverte_apres_annuler = w.isVisible();
                      // The question's text and title are only read if one was asked. If none was,
                      // both stay empty and the expectations fail.
                      if (!Repondeur().appels.isEmpty()) {
                          question = Repondeur().Dernier().demande.texte;
                          titre = Repondeur().Dernier().demande.titre;
                      }
                      // The same closing with "Non" lets the window go; the object read from the
                      // grid afterwards shows that nothing was written back.
                      Repondeur().Repondra(Plateforme::Reponse::Non);
                      w.close();
                      fermee_apres_non = !w.isVisible();
                  });
                  DoubleClic(*f.ControlTableur1, 1);
                  objet = Cellule(*f.ControlTableur1, 1, "Objet");
              }),
              0);
    EXPECT_TRUE(ouverte_apres_annuler);
    EXPECT_EQ(question, "Sauvegarder les modifications ?");
    EXPECT_EQ(titre, "Confirmation");
    EXPECT_TRUE(fermee_apres_non);
    EXPECT_EQ(objet, QString::fromUtf8("Équipement du magasin"));
}

TEST_F(OngletsDemo, ALineChangedInItsTabGivesTheRowNewTotals) {
    QString total_ht, total_ttc, lignes;
    QString question;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Devis"));
                  ControlTableur& devis = *f.ControlTableur1;
                  QuandOnglets([&](frmEditOnglets& w) {
                      CliqueOnglet(w, 2);
                      ASSERT_TRUE(w.OngletTableur());
                      ControlTableur& grille = *w.ControlTableur;
                      // Two laptops instead of one: 749 more before tax.
                      ASSERT_TRUE(EssaiAppli::TapeCellule(grille, 1, Col(grille, "Quantite"), "2"));
                      // The question is about the lines of the grid in this tab. Answering "Oui"
                      // saves them, and "Valider" then carries the new totals to the quote's row.
                      question = GardeEtValide(w);
                  });
                  DoubleClic(devis, 1);
                  total_ht = Cellule(devis, 1, "TotalHT");
                  total_ttc = Cellule(devis, 1, "TotalTTC");
                  // The quote's lines have a file of their own, which is expected to be up to date
                  // as soon as the window is validated: "Enregistrer" is not clicked here.
                  lignes = Lit("Donnees\\LignesDevis0000014");
              }),
              0);
    EXPECT_EQ(question, "Sauvegarder les modifications ?");
    // 1 148,00 + 749,00 = 1 897,00 before tax. The total with tax follows at the same ratio as
    // before, 1 377,60 / 1 148,00 = 1.2, which gives 2 276,40. The thousands are separated by a
    // non-breaking space.
    EXPECT_EQ(total_ht, QString::fromUtf8("1\u00a0897,00"));
    EXPECT_EQ(total_ttc, QString::fromUtf8("2\u00a0276,40"));
    // The line's amount, 2 x 749,00, is accepted with or without the thousands separator: the test
    // is about the value, not its layout in the file.
    EXPECT_TRUE(lignes.contains("\t2\t749,00\t1\u00a0498,00") || lignes.contains("\t2\t749,00\t1498,00"))
        << lignes.toStdString();
}

TEST_F(OngletsDemo, ADrawingBeingEnteredHoldsValiderAndAnnuler) {
    bool ouverte = false;
    QStringList messages;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Devis"));
                  QuandOnglets([&](frmEditOnglets& w) {
                      // The flag is set by hand in place of a drawing really begun; it is the
                      // state the two buttons have to respect.
                      w.ControlInfo->G_SaisieDessinEnCours = true;
                      Ecran::Clique(w.Valider);
                      Ecran::Clique(w.Quitter);
                      ouverte = w.isVisible();
                      // Taken before the last click, so exactly two messages are expected, one for
                      // each refused button.
                      messages = Repondeur().Textes();
                      // The flag has to be lowered before "Quitter", otherwise the window would go
                      // on refusing to close and the double-click would not return.
                      w.ControlInfo->G_SaisieDessinEnCours = false;
                      Ecran::Clique(w.Quitter);
                  });
                  DoubleClic(*f.ControlTableur1, 1);
              }),
              0);
    EXPECT_TRUE(ouverte);
    const QString garde = "Veuillez d'abord terminer la saisie du dessin en cours: bouton droit de la souris";
    EXPECT_EQ(messages, QStringList({garde, garde}));
}

TEST_F(OngletsDemo, TheDeliveryTabSavesItsRecordAndTheRowShowsIt) {
    QString cle, cellule, fichier;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Devis"));
                  ControlTableur& devis = *f.ControlTableur1;
                  QuandOnglets([&](frmEditOnglets& w) {
                      // Leaving the record tab may ask to save it. The answer is ready so that the
                      // click reaches the delivery tab without anything being saved on the way.
                      Repondeur().Repondra(Plateforme::Reponse::Non);
                      CliqueOnglet(w, 3);
                      // The table's name is read after the click, which proves that the tab
                      // changed and that ControlInfo below is the delivery's form.
                      cle = w.NomTableOnglet();
                      ControlInfo& fiche = *w.ControlInfo;
                      // Fields chosen from a list have their combo box in dico_attribut, under the
                      // same widget number that gives the label in attribut.
                      QComboBox* c =
                          fiche.dico_attribut.at(fiche.TableFiche()->ListeAttribut.Item("Transporteur")->NoWidget);
                      ASSERT_TRUE(Ecran::ChoisitDansListe(*c, "Transporteur"));
                      Ecran::Clique(w.Valider);
                  });
                  DoubleClic(devis, 1);
                  cellule = Cellule(devis, 1, "Livraison");
                  // The delivery is a record of another table, whose file is read without clicking
                  // "Enregistrer": validating the window must be enough to write it.
                  fichier = Lit("Donnees\\LivraisonsDevis");
              }),
              0);
    EXPECT_EQ(cle, "LivraisonDevis");
    // The cell shows the delivery's identifying text before its number.
    EXPECT_TRUE(cellule.startsWith("Transporteur")) << cellule.toStdString();
    // The cell ends with the delivery's number, the same that begins its row in the file below.
    // This is the link between the quote and its delivery.
    EXPECT_TRUE(cellule.endsWith("0000150")) << cellule.toStdString();
    EXPECT_TRUE(fichier.contains("0000150\t12 rue des Lilas;69003 Lyon\t10/01/25\tTransporteur")) << fichier.toStdString();
}

// The processes of this user whose command line starts with the program.
QList<qint64> Processus(const QString& programme) {
    // Goes through /proc, where each process has a folder named after its number. The result is
    // empty when nothing matches, which lets the caller ask again until the program appears.
    QList<qint64> pids;
    QDirIterator it("/proc");
    while (it.hasNext()) {
        const QString d = it.next();
        bool ok = false;
        const qint64 pid = QFileInfo(d).fileName().toLongLong(&ok);
        // The other entries of /proc, such as "self" or "meminfo", are not numbers and are passed
        // over.
        if (!ok) continue;
        QFile f(d + "/cmdline");
        // In cmdline each argument ends with a zero byte. Adding one to the path demands that the
        // whole first argument match, so a program whose name merely starts the same is not taken.
        // A process that ended in the meantime cannot be opened and is skipped.
        if (f.open(QIODevice::ReadOnly) && f.readAll().startsWith(programme.toLocal8Bit() + '\0')) pids << pid;
    }
    return pids;
}

TEST_F(OngletsDemo, TheEuroAndLoanButtonsStartTheBuiltCalculators) {
    // The built programs are linked into the test's own folder. The application can start them
    // from there, and their path tells them apart from other copies running on the machine.
    for (const char* nom : {"monnexa", "pretoval"})
        ASSERT_TRUE(QFile::link(QStringLiteral(QV_BIN_DIR "/") + nom, appli.Local() + '/' + nom)) << nom;
    bool visibles = false;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Devis"));
                  QuandOnglets([&](frmEditOnglets& w) {
                      visibles = w.Monnexa->isVisible() && w.Pretoval->isVisible();
                      Ecran::Clique(w.Monnexa);
                      Ecran::Clique(w.Pretoval);
                      Repondeur().Repondra(Plateforme::Reponse::Non);
                      Ecran::Clique(w.Quitter);
                  });
                  DoubleClic(*f.ControlTableur1, 1);
              }),
              0);
    EXPECT_TRUE(visibles);
    for (const char* nom : {"monnexa", "pretoval"}) {
        // Filled by the waiting loop below and used after it, both to check that the program
        // started and to stop it.
        QList<qint64> pids;
        (void)QTest::qWaitFor(
            [&] {
                pids = Processus(appli.Local() + '/' + nom);
                return !pids.isEmpty();
            },
            DelaiAttente);
        EXPECT_FALSE(pids.isEmpty()) << nom << " was not started";
        // The calculators are separate processes that do not end with the application, so the test
        // stops those it started.
        for (qint64 pid : pids) ::kill(pid_t(pid), SIGTERM);
    }
    // Other messages are allowed here, such as a question on leaving; only a text beginning with
    // "Erreur" tells of a failed start.
    for (const QString& t : Repondeur().Textes()) EXPECT_FALSE(t.startsWith("Erreur")) << t.toStdString();
}

// The quotes' document function is offered in the window too, and exports the rows of the
// grid that opened it.
TEST_F(OngletsDemo, ADocumentFunctionButtonRunsOnTheGridThatOpenedTheWindow) {
    QStringList boutons;
    QString attendu;
    const QString sortie = appli.Local() + "/devis_exportes.txt";
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Devis"));
                  ControlTableur& devis = *f.ControlTableur1;
                  // The expected file is built from the grid itself: a line of titles, then one
                  // line per row, with tabs between fields and CR LF at the end. It follows the
                  // demo's data if they change.
                  attendu = "Numero\tClient\tTotalHT\r\n";
                  // The rows are all taken, although the window is opened on the first one: the
                  // function works on the grid, not on the record shown.
                  for (int r = 1; r < devis.FlexGrid->Rows(); ++r)
                      attendu += Cellule(devis, r, "Numero") + '\t' + Cellule(devis, r, "Client") + '\t' +
                                 Cellule(devis, r, "TotalHT") + "\r\n";
                  QuandOnglets([&](frmEditOnglets& w) {
                      // Only the buttons the window would show are listed, so an unused one that
                      // stays hidden does not count.
                      for (QPushButton* b : w.Bouton)
                          if (b->isVisibleTo(&w)) boutons << b->text();
                      // The file dialog blocks the click that opens it, so its handler has to be
                      // in place before the button is clicked.
                      QuandModale<QFileDialog>(nullptr, [&](QFileDialog& d) {
                          d.selectFile(sortie);
                          // QFileDialog::accept() is protected; calling it by name through the
                          // meta-object reaches it all the same.
                          QMetaObject::invokeMethod(&d, "accept");
                      });
                      Ecran::Clique(w.Bouton[0]);
                      Ecran::Clique(w.Quitter);
                  });
                  DoubleClic(devis, 1);
              }),
              0);
    EXPECT_EQ(boutons, QStringList{"Exporter les devis"});
    QFile f(sortie);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is in the ANSI code page, so it is decoded before being compared with the grid's
    // text; accented client names would differ otherwise.
    EXPECT_EQ(Codec::DepuisAnsi(f.readAll()), attendu);
    for (const QString& t : Repondeur().Textes()) EXPECT_FALSE(t.startsWith("Erreur")) << t.toStdString();
}

TEST_F(OngletsDemo, TheGridEmailButtonOpensTheMailProgramOnTheEncodedAddress) {
    ASSERT_TRUE(Pairs::Present("xdg-open", "xdg-utils"));
    // Takes the place of the mail program and keeps the address it is started with. It is set up
    // before the application runs, so that the button finds it.
    MessagerieEssai messagerie;
    bool bouton = false;
    QStringList messages;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  ControlTableur& clients = *f.ControlTableur1;
                  GrilleFlex& g = *clients.FlexGrid;
                  const auto clic = [&](int r) { Ecran::CliqueCellule(g, r, Col(clients, "Email")); };
                  // An address that tries to add a body of its own.
                  g.SetTextMatrix(2, Col(clients, "Email"), "a&b@x.fr?cc=c%40d.fr&body=x");
                  // A text without "@", which must lead to a message and not to the mail program.
                  // It is tried first, so the program's only call comes from the other row.
                  g.SetTextMatrix(3, Col(clients, "Email"), "sans-arobase");
                  clic(3);
                  Ecran::Clique(clients.bout_email);
                  // Selecting the cell decides which address the button uses; the button's
                  // visibility is read while a mail cell is current.
                  clic(2);
                  bouton = clients.bout_email->isVisible();
                  Ecran::Clique(clients.bout_email);
                  messages = Repondeur().Textes();
              }),
              0);
    EXPECT_TRUE(bouton);
    // A single message is expected: the address of row 2, odd as it looks, is accepted.
    EXPECT_EQ(messages, QStringList({"Adresse Email invalide !!"}));
    const auto recu = messagerie.Recu();
    ASSERT_TRUE(recu) << "the mail program was not started";
    // Everything in the address except "@" is percent-encoded: "&" gives %26, "?" gives %3F and
    // "=" gives %3D. The "%" of the "%40" already present becomes %25, hence %2540. The only "?"
    // left is the one before Subject, so the text of the cell cannot add a copy or a body.
    EXPECT_EQ(*recu, "mailto:a%26b@x.fr%3Fcc%3Dc%2540d.fr%26body%3Dx?Subject=Sujet%20du%20message");
}

// On a real X screen: a quote's client and one of its lines changed, "Valider", and the
// grid shows the new totals, which are in the file once the table is left. The pictures
// of the window and of the grid are left in the temporary folder.
TEST_F(OngletsDemo, UnderXvfbAQuoteEditedInItsWindowShowsItsNewTotals) {
    // On another platform the test starts itself again under Xvfb and judges that run. The second
    // process runs on xcb, skips this block and does the real work. The name passed must stay the
    // same as the test's own.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        ASSERT_TRUE(Pairs::Present("Xvfb", "xvfb"));
        const RelanceXvfb r = RelanceSousXvfb("OngletsDemo.UnderXvfbAQuoteEditedInItsWindowShowsItsNewTotals",
                                              "1280x1024x24");
        ASSERT_TRUE(r.erreur.isEmpty()) << r.erreur.toStdString();
        EXPECT_EQ(r.code, 0) << r.sortie.toStdString();
        // The exit code is not enough: a filter that matches no test also ends with 0. The count
        // proves that the test really ran.
        EXPECT_TRUE(r.sortie.contains("[  PASSED  ] 1 test")) << r.sortie.toStdString();
        return;
    }
    QString client, total_ht, fichier;
    bool image_fenetre = false, image_grille = false;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Devis"));
                  ControlTableur& devis = *f.ControlTableur1;
                  QuandOnglets([&](frmEditOnglets& w) {
                      ControlInfo& fiche = *w.ControlInfo;
                      QComboBox* c = fiche.dico_attribut.at(fiche.TableFiche()->ListeAttribut.Item("Client")->NoWidget);
                      // Picks the client in its list by the text displayed, as a user would.
                      ASSERT_TRUE(Ecran::ChoisitDansListe(*c, "Garage Moreau"));
                      CliqueOnglet(w, 2);
                      ControlTableur& grille = *w.ControlTableur;
                      ASSERT_TRUE(EssaiAppli::TapeCellule(grille, 1, Col(grille, "Quantite"), "2"));
                      CliqueOnglet(w, 1);
                      // Pending events are handled first, so that the picture shows the tab once
                      // it is repainted.
                      EXPECT_TRUE(Ecran::LaissePasserEvenements());
                      image_fenetre = w.grab().save(QDir::tempPath() + "/onglets-devis-fenetre.png");
                      Ecran::Clique(w.Valider);
                  });
                  DoubleClic(devis, 1);
                  client = Cellule(devis, 1, "Client");
                  total_ht = Cellule(devis, 1, "TotalHT");
                  EXPECT_TRUE(Ecran::LaissePasserEvenements());
                  image_grille = f.grab().save(QDir::tempPath() + "/onglets-devis-grille.png");
                  // Opening another table leaves the quotes, and that is what writes their file
                  // here: "Enregistrer" is not used. The file must therefore be read after this
                  // line.
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  fichier = Lit("Donnees\\Devis.txt");
              }),
              0);
    EXPECT_EQ(client, "Garage Moreau");
    EXPECT_EQ(total_ht, QString::fromUtf8("1\u00a0897,00"));
    EXPECT_TRUE(fichier.contains(QString::fromUtf8("\tGarage Moreau\t"))) << fichier.toStdString();
    EXPECT_TRUE(fichier.contains(QString::fromUtf8("1\u00a0897,00"))) << fichier.toStdString();
    EXPECT_TRUE(image_fenetre);
    EXPECT_TRUE(image_grille);
}

} // namespace

// Every quote and take-off project opened, its tabs visited and closed untouched: nothing is
// asked or said, and the tables' files stay as they were.
TEST_F(OngletsDemo, ARecordOpenedAndClosedUntouchedAsksNothingAndWritesNothing) {
    // Reads a table's file as raw bytes, so that a mere change of line ending or encoding would be
    // noticed as well.
    const auto fichier = [this](const char* nom) {
        QFile f(appli.Local() + "/Donnees/" + nom);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // Taken before the application starts, so that anything written at opening counts as a change
    // too.
    const QByteArray devis_avant = fichier("Devis.txt"), projets_avant = fichier("ProjetsMetres.txt");
    QStringList vus;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  for (const char* table : {"Devis", "ProjetsMetres"}) {
                      ASSERT_TRUE(Ecran::CliqueMenuTables(*f.MenuXP, table));
                      ControlTableur& grille = *f.ControlTableur1;
                      for (int r = 1; r < grille.FlexGrid->Rows(); ++r) {
                          // Registered again for each row, since each double-click opens a new
                          // window.
                          QuandOnglets([&](frmEditOnglets& w) {
                              for (int i = 1; i <= w.Onglets->GetNbOnglets(); ++i) {
                                  CliqueOnglet(w, i);
                                  vus << w.NomTableOnglet();
                              }
                              // Returns to the record tab before "Annuler", so the window is left
                              // from the same tab for each record.
                              CliqueOnglet(w, 1);
                              Ecran::CliqueBouton(w, "Annuler");
                          });
                          EssaiAppli::DoubleClicLigne(grille, r);
                      }
                  }
              }),
              0);
    // Names seen from both tables prove that windows were opened and tabs reached; otherwise the
    // silence checked next could come from a run that visited nothing.
    EXPECT_TRUE(vus.contains("FicheDevis") && vus.contains("LivraisonDevis") && vus.contains("UnArticleDevisMetre"))
        << vus.join(' ').toStdString();
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(" | ").toStdString();
    EXPECT_EQ(fichier("Devis.txt"), devis_avant);
    EXPECT_EQ(fichier("ProjetsMetres.txt"), projets_avant);
}

namespace {

// The pane's part of a widget, in the pane's coordinates.
QRect DansPanneau(const QWidget& w, const QWidget& panneau) { return QRect(w.mapTo(&panneau, QPoint(0, 0)), w.size()); }

} // namespace

// The project's form is taller than its pane: the wheel turned over the pane scrolls it down
// to its lowest button, which a click then reaches.
TEST_F(OngletsDemo, TheWheelOverTheFormScrollsItToItsLowestButton) {
    bool vu_dessous = false, vu_dedans = false, ouverte = false;
    int barre = 0;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(Ecran::CliqueMenuTables(*f.MenuXP, "ProjetsMetres"));
                  QuandOnglets([&](frmEditOnglets& w) {
                      // Will be the visible button whose top is lowest, measured in the pane's
                      // coordinates so that buttons in different containers compare fairly.
                      QPushButton* bas = nullptr;
                      for (QPushButton* b : w.ControlInfo->findChildren<QPushButton*>())
                          if (b->isVisible() && (!bas || b->mapTo(w.Fenetre, QPoint()).y() > bas->mapTo(w.Fenetre, QPoint()).y()))
                              bas = b;
                      ASSERT_TRUE(bas);
                      // The button's centre must lie outside the pane at first, or the scrolling
                      // would have nothing to show.
                      vu_dessous = !w.Fenetre->rect().contains(DansPanneau(*bas, *w.Fenetre).center());
                      // Turns the wheel until the whole button is inside the pane. The limit of
                      // 200 turns ends the loop if the form does not move; the check after it then
                      // fails instead of the test hanging.
                      for (int i = 0; i < 200 && !w.Fenetre->rect().contains(DansPanneau(*bas, *w.Fenetre)); ++i) {
                          const QPointF p = w.Fenetre->rect().center();
                          // An angle of -120 is one ordinary notch of the wheel towards the user,
                          // which scrolls down. The event is sent to the pane directly and handled
                          // before sendEvent returns, so the next turn of the loop sees the new
                          // position.
                          QWheelEvent roue(p, w.Fenetre->mapToGlobal(p), QPoint(), QPoint(0, -120), Qt::NoButton,
                                           Qt::NoModifier, Qt::NoScrollPhase, false);
                          QApplication::sendEvent(w.Fenetre, &roue);
                      }
                      vu_dedans = w.Fenetre->rect().contains(DansPanneau(*bas, *w.Fenetre));
                      barre = w.VScroll->value();
                      // Registered before the click, as the dialog that the button opens blocks
                      // it. The last function leaves out the record window, itself a QDialog,
                      // which would otherwise be rejected in place of the new one.
                      QuandModale<QDialog>(
                          &w,
                          [&](QDialog& d) {
                              ouverte = true;
                              d.reject();
                          },
                          [&](QDialog& d) { return &d != &w; });
                      Ecran::Clique(bas);
                      Ecran::CliqueBouton(w, "Annuler");
                  });
                  EssaiAppli::DoubleClicLigne(*f.ControlTableur1, 1);
              }),
              0);
    EXPECT_TRUE(vu_dessous);
    EXPECT_TRUE(vu_dedans);
    // The scroll bar must have followed the wheel, and not only the form.
    EXPECT_GT(barre, 0);
    EXPECT_TRUE(ouverte);
}
namespace {

// Each record of a table with a record window, opened and left untouched: every tab visited
// and the first one shown again, then "Annuler", asks nothing and writes nothing, whatever
// the forms fill in or compute by themselves as they open (a client's contact tab).
class FicheIntacte : public OngletsDemo, public ::testing::WithParamInterface<const char*> {};

TEST_P(FicheIntacte, VisitedAndLeftAsksNothingAndWritesNothing) {
    // The content of the files by name, taken before the run and compared with a second picture of
    // the folder at the end.
    const QMap<QString, QByteArray> avant = ContenusDossier(appli.Local() + "/Donnees");
    QStringList questions;
    int fiches = 0;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, GetParam()));
                  ControlTableur& grille = *f.ControlTableur1;
                  for (int r = 1; r < grille.FlexGrid->Rows(); ++r) {
                      QuandOnglets([&](frmEditOnglets& w) {
                          ++fiches;
                          // Notes each message with its row and the step that caused it, then
                          // empties the list so that it is not counted again at the next step. A
                          // failure therefore says where to look.
                          const auto note = [&](const QString& ou) {
                              for (const QString& q : Repondeur().Textes())
                                  questions << QString("ligne %1, %2: %3").arg(r).arg(ou, q);
                              Repondeur().Vide();
                          };
                          // Each tab is entered from the record tab and left towards it. With six
                          // tabs that makes five round trips, each noted both ways, so a form that
                          // changes something as it opens is caught on its own return.
                          for (int o = 2; o <= w.Onglets->GetNbOnglets(); ++o) {
                              CliqueOnglet(w, o);
                              note("vers " + w.Onglets->GetCLE(o));
                              CliqueOnglet(w, 1);
                              note("retour de " + w.Onglets->GetCLE(o));
                          }
                          Ecran::CliqueBouton(w, "Annuler");
                          note("Annuler");
                          // The window must have closed at the first "Annuler"; a question or a
                          // refusal would have kept it open.
                          EXPECT_FALSE(w.isVisible());
                      });
                      DoubleClic(grille, r);
                  }
              }),
              0);
    // Makes sure that several windows were really opened, as the empty list of questions would
    // otherwise mean little.
    EXPECT_GT(fiches, 3);
    EXPECT_TRUE(questions.isEmpty()) << questions.join('\n').toStdString();
    const QMap<QString, QByteArray> apres = ContenusDossier(appli.Local() + "/Donnees");
    // Comparing the names first catches a file created or deleted during the visit, which the loop
    // over the earlier files would not fully show.
    EXPECT_EQ(QStringList(apres.keys()).join(' ').toStdString(), QStringList(avant.keys()).join(' ').toStdString());
    for (auto i = avant.begin(); i != avant.end(); ++i)
        EXPECT_TRUE(apres.value(i.key()) == *i) << i.key().toStdString() << " réécrit";
}

// The same visit is run for each of these tables, as a separate test starting from a fresh copy of
// the demo.
INSTANTIATE_TEST_SUITE_P(Demo, FicheIntacte, ::testing::Values("FichesClients", "Devis"));

} // namespace
