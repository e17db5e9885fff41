// The record form's buttons: each keyword reaches its branch, the lock rule, the order
// grouping, the dial string and a real modem line, the smoothing result line; on the demo,
// "Créer la facture" appends an invoice and links the quote, another user's lock and a short
// descriptor are refused with their messages.
#include "tests/grid/HoteTableurEssai.h"
#include "controls/VQ_popup.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassBouton.h"
#include "core/modele/ClassTable.h"
#include "core/DiversChemins.h"
#include "core/Disque.h"
#include "core/services/Look.h"
#include "core/services/MultiUser.h"
#include "core/services/mot_de_passe.h"
#include "engine/ControlBD.h"
#include "platform/Couleurs.h"
#include "platform/Reglages.h"
#include "grid/ControlTableur.h"
#include "grid/liaison/frmEditTableFils.h"
#include "recordform/BoutonsFiche.h"
#include "recordform/ControlInfo.h"
#include "recordform/GeneCommandes.h"
#include "recordform/frmLissagePret.h"
#include "recordform/frmTelephone.h"
#include "platform/Processus.h"
#include "platform/grille/GrilleFlex.h"
#include "controls/ControlBouton.h"
#include "tests/controls/LookEssai.h"
#include "tests/support/EcranControles.h"
#include "tests/support/Modales.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Pairs.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QScrollArea>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

using Branche = BoutonsFiche::Branche;

TEST(BoutonsFiche, EachKeywordInEitherCaseReachesItsBranch) {
    const struct {
        const char* desc;
        Branche attendue;
    } cas[] = {
        {"SUPER_DICO:Produits:Reference>Reference", Branche::SuperDico},
        {"super_dico:Produits:x>y", Branche::SuperDico},
        {"LISTE_DICO:Clients:Nom:Contact:Nom>Nom", Branche::ListeDico},
        {"Liste_Table_Dico:Produits;Clients:Nom>Nom", Branche::ListeTableDico},
        {"LISTE_TABLE_DICOxx:Produits:Nom>Nom", Branche::ListeTableDico},
        {"gene_instance:Factures:a>b:::", Branche::GeneInstance},
        {"GENE_COMMANDES:Lignes:F:Commandes:F:L:a>b", Branche::GeneCommandes},
        {"Choix_Notice_Technique:a;b;c;d;e;f;g", Branche::NoticeTechnique},
        {"GENE_FICHIER:Devis", Branche::GeneFichier},
        {"lissage:TTC;HT", Branche::Lissage},
        {"PROG_EXTERNE|prog|arg", Branche::ProgExterne},
        {"visu_archive_table:", Branche::VisuArchive},
        {"VISU_ARCHIVE_TABLE", Branche::Aucune},
        {"New_Email:Email", Branche::NouveauMessage},
        {"tel:Telephone", Branche::Telephone},
        {"TEL", Branche::Aucune},
        {"Internet|https://exemple.fr", Branche::Internet},
        {"ALLOUE_CPTE_COMPTA:Nom:Compte", Branche::AlloueCpteCompta},
        {"MESSAGE:Aide", Branche::Aucune},
        {"", Branche::Aucune},
    };
    for (const auto& c : cas) EXPECT_EQ(BoutonsFiche::BrancheDe(c.desc), c.attendue) << c.desc;
}

TEST(BoutonsFiche, ALockedFieldStopsItsButtonUnlessTheTagSaysOui) {
    const QChar s(0xA4);
    const struct {
        QString tag;
        bool verrou;
        bool agit;
    } cas[] = {
        {"TEL:Tel", true, true},
        {QString("TEL:Tel") + s + "OUI" + s + "3", true, true},
        {QString("TEL:Tel") + s + "NON" + s + "3", true, false},
        {QString("TEL:Tel") + s + "NON" + s + "3", false, true},
        {QString("TEL:Tel") + s + "NON" + s + "0", true, true},
        {QString("TEL:Tel") + s + "oui" + s + "3", true, false},
    };
    for (const auto& c : cas) {
        const BoutonsFiche::Tag t = BoutonsFiche::LitTag(c.tag);
        EXPECT_EQ(t.desc, "TEL:Tel");
        EXPECT_EQ(BoutonsFiche::Agit(t, c.verrou), c.agit) << c.tag.toStdString();
    }
}

TEST(GeneCommandes, LinesGroupInOrderOfFirstAppearanceIgnoringCase) {
    const QList<GeneCommandes::Groupe> g = GeneCommandes::Groupes(
        {"1\tvis\tDupont", "2\tclou\t", "3\tecrou\tMartin", "4\tbois\tDUPONT", "5\tfer\t<B></B>"}, 2);
    ASSERT_EQ(g.size(), 2);
    EXPECT_EQ(g[0].valeur, "Dupont");
    EXPECT_EQ(g[0].lignes, QStringList({QString("1¤vis¤Dupont"), QString("4¤bois¤DUPONT")}));
    EXPECT_EQ(g[1].valeur, "Martin");
    EXPECT_EQ(GeneCommandes::EnteteLignes({"ClE_InTeRnE", "Ref", "Fournisseur"}, "Ref>Article;Ref>Autre;Prix>Montant"),
              QString("EnTeTe:ViDe¤Article¤ViDe"));
}

TEST(Telephone, TheDialStringKeepsDigitsAndPausesAfterAPrefix) {
    EXPECT_EQ(frmTelephone::ChaineNumerotation("0", "12 34-5"), "0,12345");
    EXPECT_EQ(frmTelephone::ChaineNumerotation("", "04.78"), "0478");
    EXPECT_EQ(frmTelephone::ChaineNumerotation("0 -", "x"), "0,");
    EXPECT_EQ(frmTelephone::ChaineNumerotation("-", "abc"), "");
    EXPECT_EQ(frmTelephone::Peripherique("3"), "/dev/ttyS2");
    EXPECT_EQ(frmTelephone::Peripherique("/dev/pts/7"), "/dev/pts/7");
}

// On the theme's window colour: the three captions in white and the three steps in yellow,
// all six in black on the later themes; the checker reads the window as a user sees it.
TEST(Telephone, ItsCaptionsTakeTheThemesInksOnItsWindowColour) {
    struct Cas {
        const char* look;
        QColor libelles, aides;
    };
    const QStringList libelles{"Numéro à appeler:", "Préfixe:", "Port COM:"};
    const QStringList aides{"1 - Numéroter", "2 - Décrocher votre téléphone", "3 - Vous pouvez fermer cette fenêtre"};
    for (const Cas& c : {Cas{"2016", Qt::black, Qt::black}, Cas{"2013", Qt::black, Qt::black},
                         Cas{"2011", Qt::white, Qt::yellow}, Cas{"", Qt::white, Qt::yellow}}) {
        SCOPED_TRACE(c.look);
        EssaiControles::LookTemporaire look(c.look);
        frmTelephone f;
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, DelaiAttente));
        EXPECT_EQ(f.palette().color(QPalette::Window), Couleurs::VersQColor(Look::CouleurFondFenetre()));
        int vus = 0;
        for (const QLabel* l : f.findChildren<QLabel*>()) {
            const bool aide = aides.contains(l->text());
            if (!aide && !libelles.contains(l->text())) continue;
            ++vus;
            EXPECT_EQ(l->palette().color(QPalette::WindowText), aide ? c.aides : c.libelles) << l->text().toStdString();
        }
        EXPECT_EQ(vus, 6);
        EXPECT_TRUE(Ecran::Defauts(f).isEmpty()) << Ecran::Defauts(f).join('\n').toStdString();
    }
}

TEST(Telephone, NumeroterSendsTheHayesCommandOnARealLine) {
    const QString socat = Pairs::Programme("socat", "socat");
    ASSERT_FALSE(socat.isEmpty());
    QTemporaryDir dossier;
    const QString modem = dossier.path() + "/modem", ligne = dossier.path() + "/ligne";
    QProcess paire;
    paire.start(socat, {"pty,raw,echo=0,link=" + modem, "pty,raw,echo=0,link=" + ligne});
    ASSERT_TRUE(paire.waitForStarted());
    (void)QTest::qWaitFor([&] { return QFile::exists(modem) && QFile::exists(ligne); }, DelaiAttente);
    ASSERT_TRUE(QFile::exists(ligne));
    const int fd = ::open(QFile::encodeName(ligne).constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    Plateforme::Reglages::Ecrit(QString(), "Settings", "PortCom", modem);
    Plateforme::Reglages::Ecrit(QString(), "Settings", "PrefixeNumerotation", "0");
    QByteArray recu;
    {
        frmTelephone f;
        EXPECT_EQ(f.windowTitle(), "Téléphone");
        EXPECT_EQ(f.PortCOM->currentText(), modem);
        f.Initialisation("12 34-5");
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, DelaiAttente));
        Ecran::Clique(f.Valider);
        (void)QTest::qWaitFor(
            [&] {
                char tampon[64];
                for (ssize_t n; (n = ::read(fd, tampon, sizeof tampon)) > 0;) recu.append(tampon, n);
                return recu.endsWith('\r');
            },
            DelaiAttente);
    }
    ::close(fd);
    paire.kill();
    paire.waitForFinished();
    EXPECT_EQ(recu, QByteArray("ATDT 0,12345\r"));
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join('|').toStdString();
}

TEST(Telephone, APortThatCannotOpenSaysSo) {
    Plateforme::Reglages::Ecrit(QString(), "Settings", "PortCom", "/nonexistent/modem");
    Repondeur().Vide();
    frmTelephone f;
    f.Initialisation("0478");
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, DelaiAttente));
    Ecran::Clique(f.Valider);
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_TRUE(Repondeur().Dernier().demande.texte.startsWith("Numérotation impossible sur le port /nonexistent/modem : "))
        << Repondeur().Dernier().demande.texte.toStdString();
}

TEST(Lissage, TheLastValeursLineGivesBothAmounts) {
    EXPECT_FALSE(frmLissagePret::LitResultats("autre\t1\t2\r\n").has_value());
    const auto r = frmLissagePret::LitResultats("VALEURS\t1\t2\r\nX\r\nVALEURS\t812\t679\r\n");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->ttc, "812");
    EXPECT_EQ(r->ht, "679");
    EXPECT_EQ(frmLissagePret::LitResultats("VALEURS\t812")->ht, "");
}

namespace {

// The first column of a grid a user can see.
int PremiereColonne(GrilleFlex& g) {
    for (int c = g.FixedCols(); c < g.Cols(); ++c)
        if (!g.isColumnHidden(c - g.FixedCols()) && g.columnWidth(c - g.FixedCols()) > 0) return c;
    return g.FixedCols();
}

// The demo edition loaded, a record form of one of its tables built on a row.
class BoutonsDemo : public ::testing::Test {
protected:
    void SetUp() override {
        hote.setWidget(&fiche);
        ASSERT_TRUE(dossier.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
        ancien_chemin = G_frmMain().G_AppPath;
        ancienne_bd = G_frmMain().ControlBD;
        ancienne_appli = G_frmMain().G_Application;
        ancien_utilisateur = MultiUser::G_Utilisateur;
        G_frmMain().G_AppPath = dossier.Programme();
        MultiUser::G_Utilisateur = "DEFAUT";
        mot_de_passe::VideCache();
        appli = std::make_shared<ClassApplication>();
        G_frmMain().G_Application = appli;
        bd.ChargeSchemaBD(*appli, G_frmMain().G_ListeTables, "BD2.bd2", bd.ChargeIntroBD2());
        for (auto& t : G_frmMain().G_ListeTables) t->Modification = t->ModeEcriture = t->Modification_tmp = true;
        G_frmMain().ControlBD = &bd;
        Repondeur().Vide();
    }
    void TearDown() override {
        while (G_frmMain().G_ListeTables.Count()) G_frmMain().G_ListeTables.Remove(G_frmMain().G_ListeTables.KeyAt(0));
        G_frmMain().G_AppPath = ancien_chemin;
        G_frmMain().ControlBD = ancienne_bd;
        G_frmMain().G_Application = ancienne_appli;
        MultiUser::G_Utilisateur = ancien_utilisateur;
        mot_de_passe::VideCache();
    }
    // The table whose form the record window shows: its first tab, when that names a table
    // of its own.
    std::shared_ptr<ClassTable> Montree(const QString& nom_table) {
        auto table = G_frmMain().G_ListeTables.Item(nom_table);
        for (const auto& o : table->ListeOngletsAutoEdit)
            if (o->Rang == 1 && o->NomTable != table->NomTable) return G_frmMain().G_ListeTables.Item(o->NomTable);
        return table;
    }
    // Builds the form of the table on its record whose field champ holds valeur, as its record
    // window shows it.
    void Construit(const QString& nom_table, const QString& champ, const QString& valeur) {
        auto table = G_frmMain().G_ListeTables.Item(nom_table);
        const int i = table->ListeAttribut.Item(champ)->indice;
        QString texte;
        for (const QString& l : bd.GetContenuUneBD(dossier.Programme() + "\\" + table->NomFichier, *table, true).split("\r\n"))
            if (l.split('\t').value(i - 1) == valeur) texte = l;
        ASSERT_FALSE(texte.isEmpty());
        const auto montree = Montree(nom_table);
        if (montree != table) fiche.Initialisation(montree, table, texte, table->dossier);
        else fiche.Initialisation(table, nullptr, QString(), table->dossier);
        QString cle = texte.section('\t', 0, 0);
        fiche.InitChamps(texte, true, cle, 12000, 8000);
        // The record as the window holds it once shown: nothing changed yet.
        fiche.SetDonneesModifies(false);
        Montre();
    }
    void Montre() {
        hote.resize(900, 700);
        hote.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&hote, DelaiAttente));
    }
    // Scrolls the form to the button, as the user does, and clicks it.
    void Clique(QWidget* b) {
        ASSERT_TRUE(b);
        hote.ensureWidgetVisible(b);
        QApplication::processEvents();
        Ecran::Clique(b);
    }
    void CliqueBouton(const QString& texte) {
        QPushButton* b = Bouton(texte);
        ASSERT_TRUE(b) << texte.toStdString();
        Clique(b);
    }
    // A new contact of the client Garage Moreau, empty but for its name.
    void ConstruitContact() {
        auto table = G_frmMain().G_ListeTables.Item("Contacts");
        QStringList valeurs(table->ListeAttribut.Count());
        valeurs[0] = "0000034";
        valeurs[1] = "Moreau";
        QString texte = valeurs.join('\t');
        QString cle = "0000034";
        fiche.Initialisation(table, G_frmMain().G_ListeTables.Item("Clients"), QString(), "Donnees");
        fiche.InitChamps(texte, true, cle, 12000, 8000);
        Montre();
    }
    // A button of the test's own after the first field of the table's form, as a "BOUTON" line of the
    // parameter file would declare it; its caption. Declared before the form is built.
    QString AjouteBouton(const QString& nom_table, const QString& desc) {
        auto table = Montree(nom_table);
        auto champ = table->ListeAttribut.at(1);
        auto b = std::make_shared<ClassBouton>();
        b->LibBouton = QStringLiteral("Essai %1").arg(++essais);
        b->Position = "A_LA_SUITE";
        b->DescBouton = desc;
        b->ActifSiAttrVerrouille = "OUI";
        b->NoAttrAssocie = champ->indice;
        champ->ListeBoutons.Add(b);
        return b->LibBouton;
    }
    // The copy the button's descriptor names, from the row picked in its window.
    void CopiePremierChoix(const QString& bouton, int ligne = 1) {
        QuandModale<frmEditTableFils>(&fiche, [ligne](frmEditTableFils& f) {
            // The user clicks the row, then OK.
            Ecran::CliqueCellule(*f.Tableur->FlexGrid, ligne, PremiereColonne(*f.Tableur->FlexGrid));
            Ecran::Clique(f.Valider);
        });
        CliqueBouton(bouton);
    }
    QPushButton* Bouton(const QString& texte) {
        for (QPushButton* b : fiche.bouton)
            if (b->text() == texte && b->isVisibleTo(&fiche)) return b;
        return nullptr;
    }
    QString Valeur(const QString& champ) {
        return fiche.Valeur(fiche.TableFiche()->ListeAttribut.Item(champ)->indice);
    }
    QString Lit(const QString& relatif) {
        return QString::fromLatin1(Disque::LitOctets(dossier.Programme() + "\\" + relatif).value_or(QByteArray()));
    }

    DossierTemporaire dossier;
    std::shared_ptr<ClassApplication> appli;
    ControlBD bd;
    // The form on screen, in a pane that scrolls as the record windows' do.
    QScrollArea hote;
    ControlInfo& fiche = *new ControlInfo;
    int essais = 0;
    QString ancien_chemin, ancien_utilisateur;
    ControlBD* ancienne_bd = nullptr;
    std::shared_ptr<ClassApplication> ancienne_appli;
};

} // namespace

TEST_F(BoutonsDemo, CreerLaFactureAppendsAnInvoiceAndTheQuoteHoldsItsNumber) {
    Construit("Devis", "Numero", "D25-003");
    QPushButton* b = Bouton("Créer la facture");
    ASSERT_TRUE(b);
    const QString avant = Lit("Donnees\\Factures.txt");
    Clique(b);
    ASSERT_EQ(Repondeur().Textes(), QStringList({"Création dans la table: Factures ?", "Création terminée"}));
    const QStringList lignes = Lit("Donnees\\Factures.txt").split("\r\n");
    const QStringList nouvelle = lignes.last().split('\t');
    EXPECT_TRUE(Lit("Donnees\\Factures.txt").startsWith(avant + "\r\n"));
    EXPECT_EQ(nouvelle.value(3).toStdString(), QString::fromLatin1("H\xf4tel du Lac").toStdString());
    EXPECT_EQ(nouvelle.value(4), "D25-003");
    EXPECT_FALSE(nouvelle.value(1).isEmpty());
    EXPECT_EQ(Valeur("Facture"), nouvelle.value(1));
    EXPECT_TRUE(fiche.G_DonneesModifies());
    // The lock it took is gone.
    EXPECT_FALSE(QFile::exists(Disque::Local(MultiUser::CheminVerrouTable("Donnees\\Factures.txt"))));
}

TEST_F(BoutonsDemo, AQuoteAlreadyInvoicedAsksAndCancelChangesNothing) {
    Construit("Devis", "Numero", "D25-001");
    const QString avant = Lit("Donnees\\Factures.txt");
    Repondeur().Repondra(Plateforme::Reponse::Oui);
    Repondeur().Repondra(Plateforme::Reponse::Annuler);
    CliqueBouton("Créer la facture");
    ASSERT_EQ(Repondeur().appels.size(), 2);
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Création");
    EXPECT_TRUE(Repondeur().Dernier().demande.texte.startsWith("Attention: le champ \"Facture\" est déjà initialisé..\r\n"));
    EXPECT_EQ(Lit("Donnees\\Factures.txt"), avant);
    EXPECT_EQ(Valeur("Facture"), "F25-001");
}

TEST_F(BoutonsDemo, AnotherUsersLockRefusesTheCreation) {
    Construit("Devis", "Numero", "D25-003");
    const QString avant = Lit("Donnees\\Factures.txt");
    MultiUser::G_Utilisateur = "AUTRE";
    ClassTable& factures = *G_frmMain().G_ListeTables.Item("Factures");
    ASSERT_TRUE(MultiUser::VerrouilleTable(factures, factures.NomFichier, true, true));
    MultiUser::G_Utilisateur = "DEFAUT";
    CliqueBouton("Créer la facture");
    EXPECT_EQ(Repondeur().Textes().last(),
              "Erreur: La table: Factures est en cours de modification par un autre utilisateur !");
    EXPECT_EQ(Lit("Donnees\\Factures.txt"), avant);
    EXPECT_EQ(Valeur("Facture"), "");
    // Not this operation's lock: it stays.
    EXPECT_TRUE(QFile::exists(Disque::Local(MultiUser::CheminVerrouTable("Donnees\\Factures.txt"))));
}

TEST_F(BoutonsDemo, ADescriptorNamingWhatIsMissingIsRefusedBeforeAnyChange) {
    const QStringList refuses = {"GENE_INSTANCE:Factures", "GENE_INSTANCE:Inconnue:Client>Client:::",
                                 "GENE_INSTANCE:Factures:Client>Inconnu:::"};
    const QStringList muets = {"TEL:a:b", "NEW_EMAIL:a:b", "PROG_EXTERNE|seul", "INTERNET|", "ALLOUE_CPTE_COMPTA:Client"};
    const QStringList sans_action = {"MESSAGE:La fonction du contact", "VISU_ARCHIVE_TABLE", ""};
    QStringList boutons_refuses, boutons_muets, boutons_sans_action;
    for (const QString& d : refuses) boutons_refuses << AjouteBouton("Devis", d);
    for (const QString& d : muets) boutons_muets << AjouteBouton("Devis", d);
    for (const QString& d : sans_action) boutons_sans_action << AjouteBouton("Devis", d);
    Construit("Devis", "Numero", "D25-003");
    const QString avant = Lit("Donnees\\Factures.txt");
    for (int i = 0; i < refuses.size(); ++i) {
        Repondeur().Vide();
        CliqueBouton(boutons_refuses[i]);
        ASSERT_EQ(Repondeur().appels.size(), 1) << refuses[i].toStdString();
        EXPECT_EQ(Repondeur().Dernier().demande.texte, "Erreur callback Bouton (" + refuses[i] + ")");
        EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
    }
    // Wrong field counts of the small branches do nothing and say nothing.
    Repondeur().Vide();
    for (const QString& b : boutons_muets) CliqueBouton(b);
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join('|').toStdString();
    EXPECT_EQ(Lit("Donnees\\Factures.txt"), avant);
    EXPECT_FALSE(fiche.G_DonneesModifies());
    // A descriptor that names no action says so.
    for (int i = 0; i < sans_action.size(); ++i) {
        const QString& desc = sans_action[i];
        Repondeur().Vide();
        CliqueBouton(boutons_sans_action[i]);
        ASSERT_EQ(Repondeur().appels.size(), 1) << desc.toStdString();
        EXPECT_EQ(Repondeur().Dernier().demande.texte, "Ce bouton n'a pas d'action : " + desc);
        EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
    }
    EXPECT_FALSE(fiche.G_DonneesModifies());
}

TEST_F(BoutonsDemo, LissageRunsTheWorkbookInLibreOfficeAndOkStoresItsTwoAmounts) {
    ASSERT_TRUE(Pairs::Present("soffice", "libreoffice-calc-nogui"));
    QFile::remove(dossier.Local() + "/Lissage.xls");
    ASSERT_TRUE(QFile::copy(QStringLiteral(QV_SOURCE_DIR "/tests/fixtures/lissage/Lissage.xls"),
                            dossier.Local() + "/Lissage.xls"));
    // A result left by an earlier computation is not taken for this one.
    dossier.Ecrit("DEFAUT/lissage_res.txt", "VALEURS\t1\t2\r\n");
    Construit("Devis", "Numero", "D25-002");
    QString message;
    bool fini = false;
    QuandModale<frmLissagePret>(&fiche, [&](frmLissagePret& f) {
        message = f.MessOp->text();
        (void)QTest::qWaitFor([&] { return f.Valider->isEnabled(); }, 120000);
        fini = f.MessOp->text() == "Terminé !!";
        Ecran::Clique(f.Valider);
    });
    CliqueBouton("Lissage du prêt");
    EXPECT_EQ(message, "Calcul en cours ...");
    EXPECT_TRUE(fini);
    EXPECT_EQ(Valeur("MensualiteTTC"), "812");
    EXPECT_EQ(Valeur("MensualiteHT"), "679");
    EXPECT_TRUE(fiche.G_DonneesModifies());
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join('|').toStdString();
}

TEST_F(BoutonsDemo, LissageClosedWithoutOkLeavesBothFields) {
    Construit("Devis", "Numero", "D25-002");
    fiche.PutValeur(fiche.TableFiche()->ListeAttribut.Item("MensualiteTTC")->indice, "5", false);
    QuandModale<frmLissagePret>(&fiche, [](frmLissagePret& f) { f.reject(); });
    CliqueBouton("Lissage du prêt");
    EXPECT_EQ(Valeur("MensualiteTTC"), "5");
    EXPECT_EQ(Valeur("MensualiteHT"), "");
    EXPECT_FALSE(fiche.G_DonneesModifies());
}

TEST_F(BoutonsDemo, CommanderWritesOneOrderPerSupplierInOrderOfFirstAppearance) {
    Construit("Devis", "Numero", "D25-003");
    const QString lignes = Valeur("Achats");
    CliqueBouton("Commander");
    EXPECT_EQ(Repondeur().Textes().join('|').toStdString(),
              "Génération des commandes ?|Commande(s) générée(s) pour: InfoGros, Réseaux Plus");
    const QByteArray attendu =
        Disque::LitOctets(QStringLiteral(QV_SOURCE_DIR "/tests/fixtures/boutons/Commandes.txt")).value_or("?");
    EXPECT_EQ(Disque::LitOctets(dossier.Programme() + "\\Donnees\\Commandes.txt").value_or(QByteArray()), attendu);
    // The record itself is not changed.
    EXPECT_EQ(Valeur("Achats"), lignes);
    EXPECT_FALSE(fiche.G_DonneesModifies());
}

TEST_F(BoutonsDemo, CommanderWithoutLinesSaysThereIsNothingToOrder) {
    Construit("Devis", "Numero", "D25-001");
    const QString avant = Lit("Donnees\\Commandes.txt");
    CliqueBouton("Commander");
    EXPECT_EQ(Repondeur().Textes().last(), "Aucune commande à générer !");
    EXPECT_EQ(Lit("Donnees\\Commandes.txt"), avant);
}

TEST_F(BoutonsDemo, RechargerLaNoticeReplacesTheSubTableWithTheNoticeFile) {
    Construit("Devis", "Numero", "D25-003");
    CliqueBouton("Recharger la notice");
    EXPECT_EQ(Repondeur().Textes().join('|').toStdString(),
              "Réinitialisation de la notice technique ?\r\n(Les modifications vont être perdues)");
    EXPECT_EQ(Valeur("Notice"), QString("EnTeTe:ClE_InTeRnE¤Etape¤Description|0000201¤Préparation¤Vérifier le "
                                        "matériel livré|0000202¤Installation¤Mettre en service les postes|"));
    EXPECT_TRUE(fiche.G_DonneesModifies());
}

TEST_F(BoutonsDemo, RechargerLaNoticeWithoutAModelAsksForOne) {
    Construit("Devis", "Numero", "D25-001");
    CliqueBouton("Recharger la notice");
    EXPECT_EQ(Repondeur().Textes().last(), "Vous devez indiquer le modèle de maison !!");
    EXPECT_EQ(Valeur("Notice"), "");
    EXPECT_FALSE(fiche.G_DonneesModifies());
}

TEST_F(BoutonsDemo, AdresseDuClientCopiesFromTheChosenRowAndCancelCopiesNothing) {
    Construit("Devis", "Numero", "D25-002");
    QuandModale<frmEditTableFils>(&fiche, [](frmEditTableFils& f) { Ecran::Clique(f.Quitter); });
    CliqueBouton("Adresse du client");
    EXPECT_EQ(Valeur("AdresseLivraison"), "");
    EXPECT_FALSE(fiche.G_DonneesModifies());
    QString titre;
    QuandModale<frmEditTableFils>(&fiche, [&](frmEditTableFils& f) {
        titre = f.windowTitle();
        // The user clicks the first row, then OK.
        Ecran::CliqueCellule(*f.Tableur->FlexGrid, 1, PremiereColonne(*f.Tableur->FlexGrid));
        Ecran::Clique(f.Valider);
    });
    CliqueBouton("Adresse du client");
    EXPECT_EQ(Valeur("AdresseLivraison"), "12 rue des Lilas") << Repondeur().Textes().join('|').toStdString();
    EXPECT_EQ(Valeur("Client"), "Boulangerie Lemaire");
    EXPECT_TRUE(fiche.G_DonneesModifies());
}

TEST_F(BoutonsDemo, ProgExterneStartsTheProgramWithTheExpandedArgument) {
    const QString trace = dossier.Local() + "/trace.txt";
    const QString programme = dossier.Local() + "/enregistre.sh";
    QFile f(programme);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(("#!/bin/sh\nprintf '%s|' \"$@\" > " + trace + ".tmp && mv " + trace + ".tmp " + trace + "\n").toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString bouton = AjouteBouton("Devis", "PROG_EXTERNE|" + programme + "|devis [Numero] de [Client]");
    Construit("Devis", "Numero", "D25-002");
    CliqueBouton(bouton);
    (void)QTest::qWaitFor([&] { return QFile::exists(trace); }, DelaiAttente);
    QFile t(trace);
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(t.readAll()), "devis D25-002 de Garage Moreau|");
}

TEST_F(BoutonsDemo, InternetOpensOnlyWebAddressesInTheDesktopsBrowser) {
    ASSERT_TRUE(Pairs::Present("xdg-open", "xdg-utils"));
    // A browser of the test's own, known to the desktop through its handler file.
    const QString trace = dossier.Local() + "/navigateur.txt";
    const QString script = dossier.Local() + "/navigateur.sh";
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(("#!/bin/sh\nprintf '%s\\n' \"$1\" >> " + trace + "\n").toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir().mkpath(dossier.Local() + "/donnees/applications");
    QDir().mkpath(dossier.Local() + "/config");
    QFile bureau(dossier.Local() + "/donnees/applications/qv-navigateur.desktop");
    ASSERT_TRUE(bureau.open(QIODevice::WriteOnly));
    bureau.write(("[Desktop Entry]\nType=Application\nName=Navigateur\nExec=" + script +
                  " %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\n")
                     .toUtf8());
    bureau.close();
    QFile associations(dossier.Local() + "/config/mimeapps.list");
    ASSERT_TRUE(associations.open(QIODevice::WriteOnly));
    associations.write("[Default Applications]\nx-scheme-handler/http=qv-navigateur.desktop\n"
                       "x-scheme-handler/https=qv-navigateur.desktop\n");
    associations.close();
    Variable donnees("XDG_DATA_HOME", QFile::encodeName(dossier.Local() + "/donnees"));
    Variable config("XDG_CONFIG_HOME", QFile::encodeName(dossier.Local() + "/config"));
    Variable navigateur("BROWSER", QFile::encodeName(script));
    Variable bureau_courant("XDG_CURRENT_DESKTOP", "X-Generic");
    appli->ServeurSql = "127.0.0.1";
    appli->LoginSql = "demo";
    appli->PasswordSql = appli->PasswordSqlInt = "motdepasse";
    QStringList boutons;
    for (const QString desc : {"INTERNET|file:///etc/passwd|OUI", "INTERNET|https://moi:secret@exemple.fr/|OUI",
                               "INTERNET|javascript:alert(1)", "INTERNET|https://exemple.fr/devis?n=[Numero]|OUI",
                               "INTERNET|https://exemple.fr/base?_PARAMS_BD_INTERNET|OUI"})
        boutons << AjouteBouton("Devis", desc);
    Construit("Devis", "Numero", "D25-002");
    for (const QString& b : boutons) CliqueBouton(b);
    // The two addresses let through, each by a browser started on its own.
    const auto lignes = [&] {
        QFile t(trace);
        return t.open(QIODevice::ReadOnly) ? t.readAll().count('\n') : 0;
    };
    (void)QTest::qWaitFor([&] { return lignes() >= 2; }, DelaiAttente);
    QFile t(trace);
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    const QStringList ouvertes = QString::fromUtf8(t.readAll()).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(ouvertes.size(), 2) << ouvertes.join(' ').toStdString();
    EXPECT_TRUE(ouvertes.contains("https://exemple.fr/devis?n=D25-002")) << ouvertes.join(' ').toStdString();
    // The database password stays out of the address.
    EXPECT_FALSE(ouvertes.join(' ').contains("motdepasse")) << ouvertes.join(' ').toStdString();
}

TEST_F(BoutonsDemo, WindowsOfOtherAreasSayWhenTheyAreMissing) {
    const QStringList descs = {"GENE_FICHIER:Modele", "VISU_ARCHIVE_TABLE:", "ALLOUE_CPTE_COMPTA:Client:Objet"};
    QStringList boutons;
    for (const QString& d : descs) boutons << AjouteBouton("Devis", d);
    Construit("Devis", "Numero", "D25-002");
    const CrochetsFiche avant = ControlInfo::Crochets();
    ControlInfo::Crochets().GeneFichier = nullptr;
    ControlInfo::Crochets().VisuArchive = nullptr;
    ControlInfo::Crochets().AlloueCpteCompta = nullptr;
    for (int i = 0; i < descs.size(); ++i) {
        Repondeur().Vide();
        CliqueBouton(boutons[i]);
        EXPECT_EQ(Repondeur().Textes(), QStringList({"Cette fonction n'est pas disponible dans cette version du programme."}))
            << descs[i].toStdString();
    }
    ControlInfo::Crochets() = avant;
    EXPECT_FALSE(fiche.G_DonneesModifies());
}

TEST_F(BoutonsDemo, TheAccountDialogsChoiceIsStoredOnlyWhenItChanged) {
    const QString bouton = AjouteBouton("Devis", "ALLOUE_CPTE_COMPTA:Client:Objet");
    Construit("Devis", "Numero", "D25-002");
    const CrochetsFiche avant = ControlInfo::Crochets();
    QString nom;
    QString choix = "Renouvellement des postes";
    ControlInfo::Crochets().AlloueCpteCompta = [&](const QString& n) {
        nom = n;
        G_frmMain().G_CompteCompta_tmp = choix;
    };
    CliqueBouton(bouton);
    EXPECT_EQ(nom, "Garage Moreau");
    EXPECT_FALSE(fiche.G_DonneesModifies());
    choix = "411MOR";
    CliqueBouton(bouton);
    ControlInfo::Crochets() = avant;
    EXPECT_EQ(Valeur("Objet"), "411MOR");
    EXPECT_TRUE(fiche.G_DonneesModifies());
}

TEST_F(BoutonsDemo, AnEmptyDocumentFieldKeepsItsNumberOnlyWhenTheLetterIsLeftUnderIt) {
    for (const bool laissee : {true, false}) {
        SCOPED_TRACE(laissee ? "lettre enregistrée" : "lettre abandonnée");
        FenetresEssai().Lettre = [&](const ArgsLettre& a) {
            if (laissee) {
                const QString f = Divers::CheminAbsolu(a.path_fichier + '.' + a.Suffixe.toLower());
                ASSERT_TRUE(Disque::CreeDossier(f.left(f.lastIndexOf(u'\\'))));
                ASSERT_TRUE(Disque::EcritTexte(f, "{\\rtf1 }"));
            }
        };
        Construit("Clients", "Nom", "Garage Moreau");
        int repeint = 0;
        const auto lien = QObject::connect(&fiche, &ControlInfo::Refresh, [&] { ++repeint; });
        ASSERT_FALSE(fiche.lettre_attribut.isEmpty());
        ASSERT_EQ(Valeur("Courrier"), "");
        Clique(fiche.lettre_attribut[0]);
        QObject::disconnect(lien);
        if (laissee) {
            EXPECT_TRUE(ControlBD::EstNoInstance(Valeur("Courrier"))) << Valeur("Courrier").toStdString();
        } else {
            EXPECT_EQ(Valeur("Courrier"), "");
        }
        EXPECT_EQ(fiche.G_DonneesModifies(), laissee);
        EXPECT_EQ(repeint, 1);
    }
}

TEST_F(BoutonsDemo, TheRecordsDocumentGoesOnlyOnceTheChosenRowReplacesIt) {
    const QString desc = "SUPER_DICO:Clients:Courrier>Courrier;Ville>Ville";
    const QString bouton = AjouteBouton("Clients", desc);
    Construit("Clients", "Nom", "Garage Moreau");
    fiche.PutValeur(fiche.TableFiche()->ListeAttribut.Item("Courrier")->indice, "0000240", false);
    const QString document = dossier.Ecrit("Donnees/Documents/D0000240.rtf", "{\\rtf1 Lettre}");
    // Yes to the question, then the pick window cancelled: the document stays.
    QuandModale<frmEditTableFils>(&fiche, [](frmEditTableFils& f) { Ecran::Clique(f.Quitter); });
    CliqueBouton(bouton);
    EXPECT_EQ(Repondeur().Textes().join('|').toStdString(),
              "Le(s) document(s) (Courrier) va être remplacé(s)! Continuer ?");
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "ATTENTION");
    EXPECT_TRUE(QFile::exists(document));
    // A chosen row without a document (Cabinet Dufresne) takes it away, as the question said.
    CopiePremierChoix(bouton, 3);
    EXPECT_FALSE(QFile::exists(document));
    EXPECT_EQ(Valeur("Courrier"), "0000240");
    EXPECT_EQ(Valeur("Ville"), "Lyon");
}

TEST_F(BoutonsDemo, ChoiceListsOfferCopiesFromTablesAndFromRows) {
    const QString liste = AjouteBouton("Devis", "LISTE_DICO:Clients:Nom:Contact:Nom>Client");
    Construit("Devis", "Numero", "D25-002");
    // The popup is closed as the user would, without a choice.
    const auto ferme = [this] { Ecran::QuandPopup(&fiche, [](QWidget& m) { m.close(); }); };
    ferme();
    CliqueBouton("Autre client");
    QList<QPair<QString, QString>> items;
    for (const ClassuNcHOIX& c : fiche.Boutons().Popup().Items()) items.append({c.Libelle, c.MotCle});
    EXPECT_EQ(items, (QList<QPair<QString, QString>>{
                         {"Clients", "SUPER_DICO:Clients:Nom>Client;Adresse>AdresseLivraison"}}));
    ferme();
    CliqueBouton(liste);
    items.clear();
    for (const ClassuNcHOIX& c : fiche.Boutons().Popup().Items()) items.append({c.Libelle, c.MotCle});
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0], qMakePair(QString("Boulangerie Lemaire"), QString("SUPER_DICO:Contacts:Nom>Client:0000030")));
    EXPECT_EQ(items[1], qMakePair(QString("Garage Moreau"), QString("SUPER_DICO:Contacts:Nom>Client:0000034")));
    EXPECT_FALSE(fiche.G_DonneesModifies());
}

TEST_F(BoutonsDemo, ACopiedRowBringsItsPhotosAndAChildTableOfItsOwn) {
    const QString bouton = AjouteBouton("Contacts", "SUPER_DICO:Contacts:Photo>Photo;Appels>Appels");
    ConstruitContact();
    fiche.SetDonneesModifies(false);
    CopiePremierChoix(bouton);
    const QString photo = Valeur("Photo");
    const QString appels = Valeur("Appels");
    ASSERT_TRUE(ControlBD::EstNoInstance(photo)) << photo.toStdString();
    ASSERT_TRUE(appels.startsWith('|') && ControlBD::EstNoInstance(appels.mid(1))) << appels.toStdString();
    for (const QString fin : {".jpg", "T.jpg"})
        EXPECT_EQ(Lit("Donnees\\Photos\\P" + photo + fin), Lit("Donnees\\Photos\\P0000051" + fin)) << fin.toStdString();
    // The calls are the source's, under numbers of their own.
    const QStringList source = Lit("Donnees\\AppelsContact0000031").split("\r\n");
    const QStringList copie = Lit("Donnees\\AppelsContact" + appels.mid(1)).split("\r\n");
    ASSERT_EQ(copie.size(), source.size());
    EXPECT_EQ(copie[0], source[0]);
    for (int i = 1; i < copie.size(); ++i) {
        EXPECT_EQ(copie[i].section('\t', 1), source[i].section('\t', 1));
        EXPECT_NE(copie[i].section('\t', 0, 0), source[i].section('\t', 0, 0)) << copie[i].toStdString();
    }
    EXPECT_TRUE(fiche.G_DonneesModifies());
}

namespace {


// The files an operation wrote or removed ("<supprimé>"), against what was there before; a
// file that only grew is named with a "+" and holds what was added, so the fixture keeps
// only the operation's own rows.
QMap<QString, QByteArray> Ecarts(const QMap<QString, QByteArray>& avant, const QMap<QString, QByteArray>& apres) {
    QMap<QString, QByteArray> e;
    for (auto it = apres.cbegin(); it != apres.cend(); ++it) {
        const QByteArray ancien = avant.value(it.key(), "<absent>");
        if (ancien == it.value()) continue;
        if (avant.contains(it.key()) && it.value().startsWith(ancien)) e.insert(it.key() + '+', it.value().mid(ancien.size()));
        else e.insert(it.key(), it.value());
    }
    for (auto it = avant.cbegin(); it != avant.cend(); ++it)
        if (!apres.contains(it.key())) e.insert(it.key(), "<supprimé>");
    return e;
}

} // namespace

class OperationsDemo : public BoutonsDemo, public ::testing::WithParamInterface<const char*> {};

// Each operation, from the same counter, leaves exactly the files of its fixture folder:
// the invoice row, the orders, the copied photos and renumbered calls, a replaced letter.
TEST_P(OperationsDemo, WritesTheFilesOfItsFixtureFolder) {
    const QString operation = GetParam();
    dossier.Ecrit("nofileinstance", "NO_INSTANCE\t900\r\n");
    const QString copie = operation == "copie" ? AjouteBouton("Contacts", "SUPER_DICO:Contacts:Photo>Photo;Appels>Appels")
                                               : AjouteBouton("Clients", "SUPER_DICO:Clients:Courrier>Courrier;Ville>Ville");
    if (operation == "copie") {
        ConstruitContact();
    } else if (operation == "document") {
        // The first client has a letter of its own; the record's letter is replaced by its copy.
        ASSERT_TRUE(Lit("Donnees\\Clients.txt").contains("contact@lemaire.exemple.fr\tLemaire|0000030\t0001270\t"));
        dossier.Ecrit("Donnees/Documents/D0001270.rtf", "{\\rtf1 Lettre Lemaire}");
        dossier.Ecrit("Donnees/Documents/D0000240.rtf", "{\\rtf1 Lettre Moreau}");
        Construit("Clients", "Nom", "Garage Moreau");
        fiche.PutValeur(fiche.TableFiche()->ListeAttribut.Item("Courrier")->indice, "0000240", false);
    } else {
        Construit("Devis", "Numero", "D25-003");
    }
    const auto avant = ContenusDossier(dossier.Local());
    if (operation == "facture") {
        CliqueBouton("Créer la facture");
    } else if (operation == "commandes") {
        CliqueBouton("Commander");
    } else {
        CopiePremierChoix(copie);
    }
    const auto ecarts = Ecarts(avant, ContenusDossier(dossier.Local()));
    // Business keys carry the year and the counters the month they were drawn in.
    auto attendus = ContenusDossier(QStringLiteral(QV_FIXTURES "/boutons/") + operation);
    for (QByteArray& texte : attendus)
        texte.replace("{AA}", QDate::currentDate().toString("yy").toLatin1())
            .replace("{M}", QByteArray::number(QDate::currentDate().month()));
    EXPECT_EQ(ecarts.keys(), attendus.keys());
    for (auto it = attendus.cbegin(); it != attendus.cend(); ++it)
        EXPECT_EQ(ecarts.value(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Demo, OperationsDemo, ::testing::Values("facture", "commandes", "copie", "document"));
