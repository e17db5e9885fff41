// A client whose every text holds markup and names a picture outside the application folder,
// seen in each window of the running demo that shows it: the record form and the tip of its
// shortened address, the grid's tip, a message quoting it, the invoices' charts by client and
// the statistics filtered on it. Each text reads as stored, and the picture is never opened.
#include "charts/ControlGraphique.h"
#include "charts/PageStatique.h"
#include "charts/frmGraphique.h"
#include "charts/frmStatistiques.h"
#include "controls/ControlMenuBar.h"
#include "core/Codec.h"
#include "platform/fenetres/ServiceMessagesQt.h"
#include "platform/graphiques/GrapheQt.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/EcranPeinture.h"
#include "tests/support/TemoinLecture.h"
#include "tests/support/Xvfb.h"

#include <QComboBox>
#include <QImage>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

// What a widget paints, its texts end to end without the line breaks and spaces a wrap
// takes, and how many pictures.
struct Lu {
    QString texte;
    qsizetype images = 0;
};
Lu LitPeinture(QWidget& w) {
    const Ecran::Peinture p = Ecran::PeintureDe(w);
    Lu lu;
    for (const Ecran::TextePeint& t : p.textes) lu.texte += t.texte;
    lu.texte.remove(QRegularExpression("\\s"));
    lu.images = p.images.size();
    return lu;
}
QString SansBlancs(QString t) { return t.remove(QRegularExpression("\\s")); }

// The tool tip shown once the pointer rests over that point of the widget, as the user reads it.
Lu Bulle(QWidget& w, QPoint p, QString* texte) {
    QToolTip::hideText();
    (void)QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000);
    // The pointer of the screen itself, as a user moves it (the test's own keeps the button of
    // the double click that opened the window down). A window taking the focus meanwhile stops
    // the tip's delay: the pointer moves again.
    bool vue = false;
    for (int essai = 0; essai < 20 && !vue; ++essai) {
        QCursor::setPos(w.mapToGlobal(p + QPoint(essai % 2, 0)));
        vue = QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000);
    }
    if (!vue) return {};
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* l = qobject_cast<QLabel*>(t); l && l->objectName() == "qtooltip_label" && l->isVisible()) {
            *texte = l->text();
            return LitPeinture(*l);
        }
    return {};
}

class TextesBrutsDemo : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(canari));
        ModuleMain::PrepareApplication();
    }
    void TearDown() override {
        Plateforme::InstalleServiceMessages(&Repondeur());
        Plateforme::DefinitTitreProgramme(QString());
        DossierAppli::TearDown();
    }
    QString Image() const { return "<img src='" + canari + "'>"; }
    QString Fichier(const QString& nom) const {
        QFile f(appli.Local() + '/' + nom);
        return f.open(QIODevice::ReadOnly) ? Codec::DepuisAnsi(f.readAll()) : QString();
    }
    void Ecrit(const QString& nom, const QString& texte) const { appli.Ecrit(nom, Codec::VersAnsi(texte)); }
    // The first client's text fields, each markup naming the picture; its name also in the
    // invoices, so that it is a category of their charts.
    QMap<QString, QString> RendHostile() {
        const QString nom = "<b>GRAS</b>" + Image();
        const QMap<QString, QString> valeurs = {
            {"Nom", nom},
            {"NomPrenom", nom},
            {"Adresse", "<i>long" + QString(" long").repeated(12) + "</i>" + Image()},
            {"CodePostal", "<u>69</u>" + Image()},
            // Out of the folder as a page's name: the grid refuses it, quoting it.
            {"Ville", "../../../<s>Lyon</s>" + Image()},
            {"Telephone", "<big>04</big>" + Image()},
            {"Email", "<a href='x'>mail</a>" + Image()},
            {"Compte", "<tt>411</tt>" + Image()},
            {"Prefixe", "<em>SARL</em>" + Image()},
            {"Adresse1", "<h1>rue</h1>" + Image()},
            {"Adresse2", "<sup>2</sup>" + Image()},
            {"CP", "<small>69</small>" + Image()},
            {"Tel", "<code>04</code>" + Image()},
            {"Fax", "<font color='red'>05</font>" + Image()},
        };
        QStringList lignes = Fichier("Donnees/Clients.txt").split("\r\n");
        const QStringList entete = lignes.value(0).split('\t');
        for (QString& l : lignes) {
            if (!l.startsWith("0000001\t")) continue;
            QStringList champs = l.split('\t');
            for (auto it = valeurs.begin(); it != valeurs.end(); ++it) champs[entete.indexOf(it.key())] = it.value();
            l = champs.join('\t');
        }
        Ecrit("Donnees/Clients.txt", lignes.join("\r\n"));
        Ecrit("Donnees/Factures.txt", Fichier("Donnees/Factures.txt").replace("Boulangerie Lemaire", nom));
        // The grid's page of the client's town.
        QString bd2 = Fichier("BD2.bd2");
        bd2.replace("FONCTION\tAUTRE\tAide\tURL|Aide\\clients.htm\r\n",
                    "FONCTION\tAUTRE\tAide\tURL|Aide\\clients.htm\r\nFONCTION\tAUTRE\tPage de la ville\tURL|Aide\\[Ville].htm\r\n");
        Ecrit("BD2.bd2", bd2);
        return valeurs;
    }
    // The program's period, then the grid's chart button on that table.
    static void OuvreGraphiques(frmMain& f, const QString& table) {
        EtatApplication& e = G_frmMain();
        e.G_MoisDebCourant = 1;
        e.G_AnneeDebCourante = 24;
        e.G_AmplitudeCourante = 36;
        ASSERT_TRUE(EssaiAppli::OuvreTable(f, table));
        Ecran::CliqueBarre(*f.ControlTableur1->MenuXP, "Graphiques");
    }
    static int Ligne(ControlTableur& t, const QString& champ, const QString& valeur) {
        for (int r = 1; r < t.FlexGrid->Rows(); ++r)
            if (t.FlexGrid->TextMatrix(r, t.G_Table->ListeAttribut.Item(champ)->indice) == valeur) return r;
        return -1;
    }

    QTemporaryDir ailleurs;
    const QString canari = ailleurs.path() + "/canari.png";
};

TEST_F(TextesBrutsDemo, AClientsMarkupShowsAsTextEverywhereAndNoPictureItNamesIsRead) {
    if (!SurEcranX()) return;
    const QMap<QString, QString> valeurs = RendHostile();
    const QString nom = valeurs.value("Nom");
    TemoinLecture temoin(canari);
    ASSERT_TRUE(temoin.Pret());
    // Each text that shows markup: where, what it holds, what it paints.
    QStringList ecarts, vus;
    const auto compare = [&](const QString& ou, const QString& attendu, const Lu& lu) {
        vus << ou;
        if (lu.texte != SansBlancs(attendu) || lu.images != 0)
            ecarts << ou + " : " + attendu + " -> " + lu.texte + QString(" (%1 images)").arg(lu.images);
    };
    QStringList fiche;
    QString bulle_adresse, bulle_grille, message, titre_graphe, titre_stat, page_stat;
    QStringList dessins_graphe, dessins_stat;
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  // The record form: every label holding a value shows it as it is.
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "FichesClients"));
                  ControlTableur& fiches = *f.ControlTableur1;
                  const int r = Ligne(fiches, "Nom", nom);
                  ASSERT_GT(r, 0);
                  const int adresse = fiches.G_Table->ListeAttribut.Item("Adresse")->indice;
                  const auto point = Ecran::PointCellule(*fiches.FlexGrid, r, adresse);
                  ASSERT_TRUE(point);
                  compare("bulle de la grille", valeurs.value("Adresse"),
                          Bulle(*fiches.FlexGrid->viewport(), *point, &bulle_grille));
                  EssaiAppli::QuandOnglets([&](frmEditOnglets& w) {
                      QLabel* coupee = nullptr;
                      for (QLabel* l : w.findChildren<QLabel*>()) {
                          if (!l->isVisibleTo(&w) || !l->text().contains(QLatin1String("<"))) continue;
                          fiche << l->text();
                          compare("fiche " + l->text(), l->text(), LitPeinture(*l));
                          if (l->text().startsWith("<i>long") && l->text().endsWith(QChar(0x2026))) coupee = l;
                      }
                      ASSERT_TRUE(coupee) << "l'adresse n'est pas coupée";
                      const Lu lu = Bulle(*coupee, coupee->rect().center(), &bulle_adresse);
                      compare("bulle de l'adresse", bulle_adresse, lu);
                      Ecran::Clique(w.Quitter);
                  });
                  Ecran::DoubleCliqueCellule(*fiches.FlexGrid, r, fiches.G_Table->ListeAttribut.Item("Nom")->indice);

                  // A message quoting the town, in the program's own box.
                  ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Clients"));
                  ControlTableur& clients = *f.ControlTableur1;
                  Ecran::CliqueCellule(*clients.FlexGrid, Ligne(clients, "Nom", nom),
                                       EssaiAppli::PremiereColonneVisible(*clients.FlexGrid));
                  Plateforme::InstalleServiceMessagesQt();
                  QuandModale<QMessageBox>(&f, [&](QMessageBox& m) {
                      message = m.text();
                      for (QLabel* l : m.findChildren<QLabel*>())
                          if (l->text() == m.text()) compare("message", m.text(), LitPeinture(*l));
                      Ecran::Clique(m.buttons().value(0));
                  });
                  EssaiAppli::CliqueFonction(clients, "URL|Aide\\[Ville].htm");
                  Plateforme::InstalleServiceMessages(&Repondeur());

                  // The invoices' chart by client, then of that client alone.
                  QuandModale<frmGraphique>(&f, [&](frmGraphique& g) {
                      ControlGraphique& c = *g.Graphique;
                      Ecran::ChoisitDansListe(*c.Zoom, nom);
                      titre_graphe = c.Courbe->Titre();
                      dessins_graphe << c.Courbe->TextesDessines();
                      Ecran::Clique(g.OptionSommaire.at(1));
                      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                      dessins_graphe << c.Courbe->TextesDessines();
                      Ecran::Clique(c.OptionParCategorie);
                      Ecran::Clique(c.OptionCamembert);
                      dessins_graphe << c.Repartition->TextesDessines();
                      g.reject();
                  });
                  OuvreGraphiques(f, "Factures");

                  // The invoices' statistics filtered on the client.
                  QuandModale<frmStatistiques>(&f, [&](frmStatistiques& s) {
                      Ecran::ChoisitDansListe(*s.AnneeDebut, "2024");
                      Ecran::ChoisitDansListe(*s.ValZoom, nom);
                      titre_stat = s.Courbe->Titre();
                      dessins_stat = s.Courbe->TextesDessines();
                      page_stat = s.tableau->toPlainText();
                      s.reject();
                  });
                  Ecran::CliqueSsBouton(*f.MenuBarXP, "Statistiques", "Statistiques_1");
              }),
              0);
    EXPECT_TRUE(ecarts.isEmpty()) << ecarts.join('\n').toStdString();
    // Every text field of the form was seen, whole or shortened (the form shows a telephone
    // field as its button only), the address whole in its tip.
    for (auto it = valeurs.begin(); it != valeurs.end(); ++it) {
        if (QStringList{"Telephone", "Tel", "Fax"}.contains(it.key())) continue;
        EXPECT_TRUE(std::any_of(fiche.begin(), fiche.end(), [&](const QString& t) {
            return t == it.value() || (t.endsWith(QChar(0x2026)) && it.value().startsWith(t.chopped(1)));
        })) << it.key().toStdString() << "\n" << fiche.join('\n').toStdString();
    }
    EXPECT_TRUE(bulle_adresse.endsWith(valeurs.value("Adresse"))) << bulle_adresse.toStdString();
    EXPECT_EQ(bulle_grille, valeurs.value("Adresse"));
    EXPECT_TRUE(message.startsWith(QString::fromUtf8("Page refusée"))) << message.toStdString();
    EXPECT_TRUE(message.contains(valeurs.value("Ville"))) << message.toStdString();
    // The charts draw the name as stored: in the zoomed title, the legend and the pie's.
    EXPECT_TRUE(titre_graphe.endsWith(nom)) << titre_graphe.toStdString();
    EXPECT_TRUE(dessins_graphe.contains(titre_graphe)) << dessins_graphe.join('\n').toStdString();
    // (A legend entry longer than its room is cut by the component.)
    EXPECT_GE(dessins_graphe.filter(QRegularExpression("^<b>GRAS</b><img src='/")).size(), 2)
        << dessins_graphe.join('\n').toStdString();
    EXPECT_TRUE(titre_stat.endsWith(" : " + nom)) << titre_stat.toStdString();
    EXPECT_TRUE(dessins_stat.contains(titre_stat)) << dessins_stat.join('\n').toStdString();
    EXPECT_TRUE(page_stat.contains(nom)) << page_stat.toStdString();
    EXPECT_EQ(temoin.Lectures(), 0);
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join('\n').toStdString();
}

} // namespace
