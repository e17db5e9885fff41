// A quote's "Devis imprimable" in the running program, on a real X screen: the button of the
// record window opens the templates, the HTML quote chosen is merged with the quote's values
// into its document, which the HTML window shows; a template of another kind, a template the
// user may not read, a folder that refuses the document and a target outside the application
// folder each say what failed, and the document written before stays as it was.
#include "core/Codec.h"
#include "core/Disque.h"
#include "documents/ControlHTML.h"
#include "core/modele/ClassTable.h"
#include "documents/frmHTML.h"
#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "controls/ControlBouton.h"
#include "recordform/ControlInfo.h"
#include "recordform/frmEditOnglets.h"
#include "tests/app/EssaiAppli.h"
#include "tests/support/Ecran.h"
#include "tests/support/Xvfb.h"

#include <QFile>
#include <QPushButton>
#include <QUrl>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

using EssaiAppli::QuandFenetre;
using EssaiAppli::QuandOnglets;

class DocumentFicheDemo : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
        Repondeur().Vide();
    }
    // In the record window of quote D25-001, once per try: the button, the template of that
    // name in the chooser and its "OK", inside the scope `autour` gives (a folder closed, the
    // user's rights lowered); what the HTML window shows, or "", and the messages.
    struct Resultat {
        QString page;
        QStringList messages;
    };
    using Autour = std::function<void(const std::function<void()>&)>;
    struct Essai {
        QString modele;
        Autour autour;
        bool montre = false;  // the HTML window is to show the document
    };
    QList<Resultat> Genere(const QList<Essai>& essais) {
        QList<Resultat> resultats;
        EXPECT_EQ(LanceSansConnexion([&](frmMain& f) {
                      ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Devis"));
                      ControlTableur& devis = *f.ControlTableur1;
                      int ligne = -1;
                      for (int r = 1; r < devis.FlexGrid->Rows(); ++r)
                          if (devis.FlexGrid->TextMatrix(r, devis.G_Table->ListeAttribut.Item("Numero")->indice) == "D25-001")
                              ligne = r;
                      ASSERT_GT(ligne, 0);
                      QuandOnglets([&](frmEditOnglets& w) {
                          QPushButton* b = EssaiAppli::BoutonFiche(*w.ControlInfo, "Devis imprimable");
                          ASSERT_TRUE(b);
                          for (const auto& [modele, autour, montre] : essais) {
                              Repondeur().Vide();
                              Resultat r;
                              QuandFenetre(QString::fromUtf8("Modèles"), [&, modele = modele](frmEditTableFils& c) {
                                  ControlTableur& t = *c.Tableur;
                                  const int nom = t.G_Table->ListeAttribut.Item("Nom")->indice;
                                  for (int i = 1; i < t.FlexGrid->Rows(); ++i)
                                      if (t.FlexGrid->TextMatrix(i, nom) == modele) Ecran::CliqueCellule(*t.FlexGrid, i, nom);
                                  Ecran::Clique(c.Valider);
                              });
                              // The HTML window comes once the chooser has gone, on the record window;
                              // one that should not come is closed all the same.
                              auto page = std::make_shared<QString>();
                              QuandModale<frmHTML>(&w, [page](frmHTML& h) {
                                  *page = h.Page->AdresseDemandee().toString();
                                  Ecran::Clique(h.Quitter);
                              }, {}, montre);
                              const auto clic = [b] { Ecran::Clique(b); };
                              if (autour) autour(clic);
                              else clic();
                              r.page = *page;
                              r.messages = Repondeur().Textes();
                              resultats << r;
                          }
                      });
                      EssaiAppli::DoubleClicLigne(devis, ligne);
                  }),
                  0);
        return resultats;
    }
    QString Document() const { return Lit("Donnees\\Devis_imprime.htm"); }
    QString Chemin(const QString& relatif) const { return appli.Programme() + '\\' + relatif; }
};

} // namespace

TEST_F(DocumentFicheDemo, TheHtmlQuoteIsWrittenAndShownAndEachFailureSaysWhatFailed) {
    if (!SurEcranX()) return;
    const QString documents = appli.Local() + "/Donnees/Documents/";
    QString avant_lecture, apres_refus;
    const QList<Resultat> r = Genere({
        {QString::fromUtf8("Devis à imprimer"), {}, true},
        // The letter has no HTML version: the button takes the templates' ".htm" only.
        {QStringLiteral("Lettre au client"), {}},
        {QString::fromUtf8("Devis édité"),
         [&](const std::function<void()>& clic) {
             avant_lecture = Document();
             QFile::setPermissions(documents + "D0000951.htm", QFileDevice::WriteOwner);
             SansPassePartout sans_droits;
             ASSERT_TRUE(sans_droits.Actif());
             clic();
         }},
        {QString::fromUtf8("Devis à imprimer"),
         [&](const std::function<void()>& clic) {
             const QString donnees = appli.Local() + "/Donnees";
             const auto droits = QFile::permissions(donnees);
             QFile::setPermissions(donnees, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
             {
                 SansPassePartout sans_droits;
                 ASSERT_TRUE(sans_droits.Actif());
                 clic();
             }
             QFile::setPermissions(donnees, droits);
             apres_refus = Document();
         }},
    });
    ASSERT_EQ(r.size(), 4);
    // The page merged with the quote's values, shown from the file written.
    EXPECT_TRUE(r[0].messages.isEmpty()) << r[0].messages.join(" | ").toStdString();
    EXPECT_TRUE(r[0].page.endsWith("/Donnees/Devis_imprime.htm")) << r[0].page.toStdString();
    EXPECT_TRUE(avant_lecture.contains("<h2>Devis D25-001</h2>")) << avant_lecture.toStdString();
    EXPECT_TRUE(avant_lecture.contains("Client : Boulangerie Lemaire"));
    // A value's letters beyond ASCII as references, as the page's values are escaped.
    EXPECT_TRUE(avant_lecture.contains("Objet : &#201;quipement du magasin"));
    EXPECT_FALSE(avant_lecture.contains("_Numero"));

    const QString titre = "Erreur callback GeneFichier\r\n";
    EXPECT_EQ(r[1].messages, QStringList(titre + QString::fromUtf8("Modèle absent : ") +
                                         Chemin("Donnees\\Documents\\D0000351.htm")));
    EXPECT_EQ(r[2].messages, QStringList(titre + QString::fromUtf8("Modèle illisible : ") +
                                         Chemin("Donnees\\Documents\\D0000951.htm") +
                                         QString::fromUtf8(" (erreur n°13: Permission refusée)")));
    EXPECT_EQ(r[3].messages, QStringList(titre + QString::fromUtf8("Le document n'a pas pu être écrit : ") +
                                         Chemin("Donnees\\Devis_imprime.htm") +
                                         QString::fromUtf8(" (erreur n°13: Permission refusée)")));
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(r[i].page.isEmpty()) << i;
    // Nothing failed wrote over the quote's document.
    EXPECT_EQ(apres_refus, avant_lecture);
}

// An edition whose button names a document outside its application folder: refused, said,
// nothing written there.
TEST_F(DocumentFicheDemo, ATargetOutsideTheApplicationFolderIsRefused) {
    if (!SurEcranX()) return;
    QByteArray parametres = Disque::LitOctets(appli.Programme() + "\\BD2.bd2").value_or(QByteArray());
    ASSERT_TRUE(parametres.contains(":Donnees\\Devis_imprime\r\n"));
    parametres.replace(":Donnees\\Devis_imprime\r\n", ":..\\Devis_imprime\r\n");
    appli.Ecrit("BD2.bd2", parametres);
    const QList<Resultat> r = Genere({{QString::fromUtf8("Devis à imprimer"), {}}});
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].messages, QStringList(QString::fromUtf8("Erreur callback GeneFichier\r\nDocument refusé : "
                                                           "..\\Devis_imprime.htm n'est pas dans le dossier de "
                                                           "l'application.")));
    EXPECT_TRUE(r[0].page.isEmpty());
    EXPECT_FALSE(QFile::exists(appli.Local() + "/../Devis_imprime.htm"));
}
