// The grid's tool bar on a bound grid: what it holds, the lock, descriptors run through the
// registry, and the commands that change rows or act on the selection.
#include "controls/ControlMenuBar.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/services/AccesReserve.h"
#include "core/ClassUneAdresse.h"
#include "core/Codec.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/services/MultiUser.h"
#include "core/chryptage.h"
#include "core/services/mot_de_passe.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "grid/FonctionsTableur.h"
#include "grid/HoteFormulesTableur.h"
#include "grid/frmRecherche.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/grid/TablesEssai.h"
#include "tests/support/EcranControles.h"
#include "tests/support/TestSupport.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString CRLF = QStringLiteral("\r\n");

std::shared_ptr<ClassTable> Table(const QString& nom) {
    auto t = TableAvecCle(nom);
    t->Libelle = nom;
    t->BasenameFichier = nom + ".txt";
    t->NomFichier = nom + ".txt";
    for (const char* champ : {"Nom", "Etat"}) {
        auto a = AjouteColonne(*t, champ, "CHAINE", 1000);
        a->Libelle = champ;
        a->Modifiable = true;
    }
    t->ModeEcriture = t->Modification = t->Modification_tmp = true;
    t->Creation = t->Suppression = t->Impression = true;
    t->GestionTitres = true;
    return t;
}

const QString Indisponible = QString::fromUtf8("Cette fonction n'est pas disponible dans cette version du programme.");

void Fonction(ClassTable& t, const QString& position, const QString& lib, const QString& desc) {
    auto f = std::make_shared<ClassFonction>();
    f->Position = position;
    f->LibBouton = lib;
    f->DescBouton = desc;
    t.ListeFonctions.Add(f);
}

class BarreGrille : public ::testing::Test {
protected:
    void SetUp() override {
        auto& etat = G_frmMain();
        etat.G_AppPath = dossier.Programme();
        MultiUser::G_Utilisateur = "DEFAUT";
        table = Table("Essai");
        produits = Table("Produits");
        produits->Libelle = "Nos produits";
        etat.G_ListeTables.Clear();
        etat.G_ListeTables.Add(table, table->NomTable);
        etat.G_ListeTables.Add(produits, produits->NomTable);
        ancienne_bd = etat.ControlBD;
        etat.ControlBD = &bd;
        anciennes = G_FonctionsTableur();
        ancien_presse_papier = G_frmMain().G_presse_papier;
        Repondeur().Vide();
    }
    void TearDown() override {
        G_FonctionsTableur() = anciennes;
        AccesReserve::Invite() = nullptr;
        G_frmMain().G_presse_papier = ancien_presse_papier;
        G_frmMain().ControlBD = ancienne_bd;
        G_frmMain().G_ListeTables.Clear();
    }

    void Lie(const QString& mode = "SELECT", bool barre = true, bool styles = false) {
        grille.Initialisation(BdEssai(), table, "", barre, styles, mode, nullptr, "", -1);
        grille.InitFonctions();
    }
    void Remplit(int n) {
        QStringList lignes;
        for (int i = 1; i <= n; ++i) lignes << QString("000000%1\tLigne %1\tA").arg(i);
        grille.AddLignes(lignes.join(CRLF), false, false, true, true);
    }
    QStringList Cles() const {
        QStringList cles;
        for (int i = 0; i < grille.MenuXP->nb_boutons(); ++i) cles << grille.MenuXP->Bouton(i).Cle;
        return cles;
    }
    const UnBouton* Bouton(const QString& cle) const {
        for (int i = 0; i < grille.MenuXP->nb_boutons(); ++i)
            if (grille.MenuXP->Bouton(i).Cle == cle) return &grille.MenuXP->Bouton(i);
        return nullptr;
    }
    QStringList SsCles(const QString& cle) const {
        QStringList cles;
        if (const UnBouton* b = Bouton(cle))
            for (const UnSsBouton& s : b->ss_boutons) cles << s.Cle + '=' + s.tag_bouton;
        return cles;
    }
    // The grid on screen, where its rows and its bar are clicked.
    void Montre() {
        // The bar laid out as the binding does once the grid is ready.
        grille.RefreshBoutonsMenu();
        grille.resize(1400, 600);
        grille.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grille, DelaiAttente));
    }
    // A Ctrl click on the row's "Nom" cell adds the row to the selection.
    void Selectionne(int ligne) {
        Ecran::CliqueCellule(*grille.FlexGrid, ligne, 2, Qt::LeftButton, Qt::ControlModifier);
    }
    void Barre(const QString& cle) { Ecran::CliqueBarre(*grille.MenuXP, cle); }
    // States in which no row may change: a lock, a table the user may not write.
    struct Etat {
        const char* nom;
        std::function<void()> prepare;
    };
    QList<Etat> EtatsBloques() {
        return {{"locked", [this] { grille.PutVerrouille(true); }}, {"read-only", [this] { table->ModeEcriture = false; }}};
    }
    // Records each call of a handler of the registry as "name(desc|second|selection)".
    void Enregistre(const QString& nom) {
        G_FonctionsTableur().rappels[nom] = [this, nom](ControlTableur&, const ArgsRappel& a) {
            QStringList sel;
            for (long l : a.selection) sel << QString::number(l);
            appels << nom + '(' + a.desc + '|' + a.second + '|' + sel.join(',') + ')';
        };
    }

    DossierTemporaire dossier;
    std::shared_ptr<ClassTable> table, produits;
    ControlBD bd;
    ControlBD* ancienne_bd = nullptr;
    FonctionsTableur anciennes;
    QString ancien_presse_papier;
    ControlTableur grille;
    QStringList appels;
};

TEST_F(BarreGrille, FunctionButtonsTheirFamiliesAndSubButtons) {
    Fonction(*table, "graphique", "Courbe", "GRAPHIQUE:x");
    Fonction(*table, "DOCUMENTS", "Lettre", "MAILING:lettre");
    Fonction(*table, "DOCUMENT_XLS", "Tableur", "GENE_TABLEUR:a");
    Fonction(*table, "DOCUMENTS", "Devis", "MAILING:devis");
    Fonction(*table, "OUTILS", "Outil 1", "PROG_EXTERNE|a|b");
    Fonction(*table, "OUTILS", "Outil 2", "URL|x");
    Fonction(*table, "LISTE_TABLE_CADI", "Choisir", "LISTE_TABLE_CADI:Produits;Inconnue;Essai:*>*");
    Fonction(*table, "LISTE_VIDEO", "Vidéos", "VIDEOS:Un;1;2;a.htm|Deux;1|Trois;1;2;b.htm");
    Fonction(*table, "EXPORT", "Archive", "IMPORT_CAB:Nom");
    Fonction(*table, "RECHERCHE", "Chercher", "RECHERCHE");
    table->ImportExport = true;
    Lie();
    EXPECT_EQ(Cles(), (QStringList{"NewArticle", "DelArticle", "Imprimer", "Titre", "Statistiques0", "Documents",
                                   "Doc0", "Outils", "Liste0", "Videos0", "Export0", "Bouton0"}));
    EXPECT_EQ(SsCles("Documents"), (QStringList{"Doc0=MAILING:lettre", "Doc1=MAILING:devis"}));
    EXPECT_EQ(SsCles("Outils"), (QStringList{"Outils0=PROG_EXTERNE|a|b", "Outils1=URL|x"}));
    EXPECT_EQ(Bouton("Outils")->tag_bouton, "PROG_EXTERNE|a|b");
    // The names before the first unknown table keep their entries.
    EXPECT_EQ(SsCles("Liste0"), QStringList{"Bouton0=Produits"});
    EXPECT_EQ(Bouton("Liste0")->ss_boutons.at(0).Libelle, "Nos produits");
    EXPECT_EQ(SsCles("Videos0"), (QStringList{"UneVideo0=a.htm\t1\t2", "UneVideo2=b.htm\t1\t2"}));
    EXPECT_EQ(Bouton("Statistiques0")->tag_bouton, "GRAPHIQUE:x");
    EXPECT_EQ(Bouton("Statistiques0")->aide_en_ligne, "Courbe");

    // A grid without a bar still holds the function buttons, in a hidden bar.
    Lie("SELECT", false);
    EXPECT_FALSE(grille.MenuXP->isVisibleTo(&grille));
    EXPECT_EQ(Cles().first(), "Statistiques0");
    EXPECT_FALSE(Cles().contains("NewArticle"));
    // After a chart click: no function button at all.
    Lie("LISTE_AFTER_CLICK_GRAPHIQUE");
    EXPECT_EQ(Cles(), (QStringList{"Imprimer", "Titre"}));
}

TEST_F(BarreGrille, ReadOnlyGridGetsNoEditingButton) {
    Fonction(*table, "LISTE_CADI", "Choisir", "LISTE_CADI:Produits:Nom:Etat");
    table->ModeEcriture = false;
    Lie("SELECT", true, true);
    EXPECT_EQ(Cles(), QStringList{"Imprimer"});
    table->ModeEcriture = true;
    table->Modification_tmp = false;
    Lie("SELECT", true, true);
    EXPECT_EQ(Cles(), QStringList{"Imprimer"});
}

TEST_F(BarreGrille, LockGreysEditingButtonsAndTheirFunctions) {
    Fonction(*table, "AUTRE", "Choisir", "CADI:Produits:*>*");
    Fonction(*table, "EXPORT", "Exporter", "EXPORT:x");
    Fonction(*table, "AUTRE", "Fusion", "FUSION_X");
    Fonction(*table, "AUTRE", "Taux", "tva:x");
    Lie("SELECT", true, true);
    ASSERT_TRUE(Bouton("NewArticle"));
    grille.PutVerrouille(true);
    EXPECT_TRUE(grille.GetEtatVerrouille());
    for (const char* cle : {"NewArticle", "DelArticle", "Gras", "Couleur", "Titre", "Bouton0", "Bouton1"})
        EXPECT_FALSE(Bouton(cle)->actif) << cle;
    for (const char* cle : {"Imprimer", "Export0", "Bouton2"}) EXPECT_TRUE(Bouton(cle)->actif) << cle;

    // Built while locked (as the binding does for merged files): no row buttons, and
    // unlocking does not bring them.
    grille.Initialisation(BdEssai(), table, "", true, true, "SELECT", nullptr, "", -1);
    grille.PutVerrouille(true);
    grille.InitFonctions();
    EXPECT_FALSE(Bouton("NewArticle"));
    EXPECT_FALSE(Bouton("DelArticle"));
    EXPECT_TRUE(Bouton("Gras")->actif);
    grille.PutVerrouille(false);
    EXPECT_FALSE(Bouton("NewArticle"));
    EXPECT_TRUE(Bouton("Bouton0")->actif);
}

TEST_F(BarreGrille, DeleteButtonFollowsTheCurrentRow) {
    table->SuppressionAttr = "Etat";
    table->SuppressionValAttr = "A";
    Lie();
    Remplit(3);
    Montre();
    grille.FlexGrid->SetTextMatrix(2, 3, "B");
    grille.FlexGrid->SetRow(2);
    grille.MajBoutonSupprimer();
    EXPECT_FALSE(Bouton("DelArticle")->actif);
    grille.FlexGrid->SetRow(1);
    grille.MajBoutonSupprimer();
    EXPECT_TRUE(Bouton("DelArticle")->actif);
    // With two rows selected it is left as it was.
    grille.FlexGrid->SetRow(2);
    grille.MajBoutonSupprimer();
    Selectionne(2);
    Selectionne(3);
    grille.MajBoutonSupprimer();
    EXPECT_FALSE(Bouton("DelArticle")->actif);
}

// A command that changes rows checks the lock and the write state itself: a greyed button
// is not the only guard (the bar's owner and other code call the handler directly).
TEST_F(BarreGrille, RowCommandsRefuseOnALockedOrReadOnlyGrid) {
    Lie();
    Remplit(2);
    QList<Etat> cas = EtatsBloques();
    cas.append({"not modifiable now", [&] { table->Modification_tmp = false; }});
    for (const Etat& c : cas) {
        c.prepare();
        grille.FlexGrid->SetRow(1);
        for (const char* cle : {"NewArticle", "Titre", "DelArticle"}) {
            grille.MenuXP_BoutonClick(cle, "");
            EXPECT_EQ(grille.GetNbLignes(), 2) << c.nom << ' ' << cle;
        }
        grille.PutVerrouille(false);
        table->ModeEcriture = table->Modification_tmp = true;
    }
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    // Unlocked and writable they work, clicked on the bar.
    Montre();
    grille.FlexGrid->SetRow(1);
    Barre("NewArticle");
    EXPECT_EQ(grille.GetNbLignes(), 3);
    EXPECT_EQ(grille.FlexGrid->Row(), 2);
    Barre("Titre");
    EXPECT_EQ(grille.FlexGrid->TextMatrix(3, 0), "TiTrE");
    Barre("DelArticle");
    EXPECT_EQ(grille.GetNbLignes(), 3);
}

TEST_F(BarreGrille, DeleteAsksTheReservedRight) {
    mot_de_passe::VideCache();
    dossier.Ecrit("password.dat", Codec::VersAnsi(chryptage::ChrypteTexteA(
                                      "PROFILS_OK_PAR_DEFAUT\t\r\n\r\nUSER\tDEFAUT\t\t0\tVENTES\r\n")));
    table->SuppressionAppliDemande = "DROIT_ABSENT";
    Lie();
    Remplit(2);
    Montre();
    grille.FlexGrid->SetRow(1);
    Barre("DelArticle");
    EXPECT_EQ(grille.GetNbLignes(), 2);
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Autorisation refusée !!"});
    AccesReserve::Invite() = [](ClassUneAdresse& p) { p.Valeur_bool = p.str_valeur == "DROIT_ABSENT"; };
    Barre("DelArticle");
    EXPECT_EQ(grille.GetNbLignes(), 1);
    // A user who holds the right is not asked.
    AccesReserve::Invite() = nullptr;
    table->SuppressionAppliDemande = "VENTES";
    Barre("DelArticle");
    EXPECT_EQ(grille.GetNbLignes(), 0);
    mot_de_passe::VideCache();
}

TEST_F(BarreGrille, DescriptorsRunThroughTheRegistry) {
    Lie();
    Remplit(3);
    Montre();
    for (const char* nom : {"CallbackCADI", "ExporteMetreGene", "CallbackURL", "CallbackEXPORT", "CallbackFUSION"})
        Enregistre(nom);
    G_FonctionsTableur().RemplaceAttrEntreCrochets = [](ControlTableur&, const QString& t) {
        return QString(t).replace("[Nom]", "Dupont");
    };
    grille.Callback("cadi_check:Produits:*>*");
    grille.Callback("URL|http://x/[Nom]");
    grille.Callback("export_metre_gene");
    grille.Callback("INCONNU");  // no keyword: nothing, no message
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    grille.Callback("IMPORT_MB:x");  // no handler in this program: the user is told
    EXPECT_EQ(Repondeur().Textes(), QStringList{Indisponible});
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
    Repondeur().Vide();
    EXPECT_EQ(appels, (QStringList{"CallbackCADI(cadi_check:Produits:*>*||)", "CallbackURL(URL|http://x/Dupont||)",
                                   "CallbackEXPORT(export_metre_gene||)"}));
    appels.clear();
    grille.Callback("EXPORT_METRE_GENE");
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Veuillez préalablement choisir un projet (un seul) à exporter."});
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
    Selectionne(2);
    grille.Callback("EXPORT_METRE_GENE");
    EXPECT_EQ(appels, QStringList{"ExporteMetreGene(EXPORT_METRE_GENE||2)"});

    // The formulas of every row, the grid marked modified.
    const long avant = grille.HoteFormules().PassesLigne();
    grille.G_DonneesModifies = false;
    grille.Callback("CALCUL_FORMULES");
    EXPECT_EQ(grille.HoteFormules().PassesLigne() - avant, 3);
    EXPECT_TRUE(grille.G_DonneesModifies);
}

// A paste into a table kept in MySQL asks its host to save at once; the grid then holds
// nothing unsaved, unless the save was refused. Copying the same rows twice pastes two sets.
TEST_F(BarreGrille, PasteIntoAMySqlTableSavesAtOnce) {
    table->CopierColler = true;
    Lie();
    Remplit(2);
    int sauvegardes = 0;
    bool refusee = false;
    // The host clears the mark once the rows are written.
    QObject::connect(&grille, &ControlTableur::Sauvegarder, [&] {
        ++sauvegardes;
        if (!refusee) grille.G_DonneesModifies = false;
    });
    grille.popup_ClicSurPopup(0, "COPIER:1;2");
    table->TableDansBaseMySql = true;
    grille.G_DonneesModifies = true;
    grille.FlexGrid->SetRow(2);
    grille.popup_ClicSurPopup(0, "COLLER:");
    EXPECT_EQ(grille.GetNbLignes(), 4);
    EXPECT_EQ(sauvegardes, 1);
    EXPECT_FALSE(grille.G_DonneesModifies);
    table->TableDansBaseMySql = false;
    grille.popup_ClicSurPopup(0, "COLLER:");
    EXPECT_EQ(grille.GetNbLignes(), 6);
    EXPECT_EQ(sauvegardes, 1);
    EXPECT_TRUE(grille.G_DonneesModifies);
    // A save refused keeps the pasted rows marked.
    table->TableDansBaseMySql = true;
    grille.G_DonneesModifies = false;
    refusee = true;
    grille.popup_ClicSurPopup(0, "COLLER:");
    EXPECT_EQ(grille.GetNbLignes(), 8);
    EXPECT_EQ(sauvegardes, 2);
    EXPECT_TRUE(grille.G_DonneesModifies);
}

// The functions that act on the selected rows get them from the bar: before, the bar
// cleared the selection first and they could only refuse.
TEST_F(BarreGrille, FunctionButtonsKeepTheSelectionTheyNeed) {
    Fonction(*table, "AUTRE", "Exporter", "EXPORT_CAB:Nom");
    Fonction(*table, "AUTRE", "Métré", "EXPORT_METRE_GENE");
    Fonction(*table, "AUTRE", "Choisir", "CADI:Produits:*>*");
    Fonction(*table, "EXPORT", "Étiquettes", "IMP_CODE_BARRE:Nom");
    Lie();
    Remplit(3);
    Montre();
    Enregistre("ExporteMetreGene");
    Enregistre("CallbackCADI");
    Enregistre("CallbackIMP_CODE_BARRE");
    QList<long> exportees;
    G_FonctionsTableur().ExporteLigne = [&](ControlTableur&, const QList<long>* l, const QString&, bool, bool, bool,
                                            bool) { exportees = *l; };

    Selectionne(2);
    Barre("Bouton0");
    EXPECT_EQ(exportees, QList<long>{2});
    Barre("Bouton1");
    Selectionne(3);
    Barre("Export0");
    EXPECT_EQ(appels, (QStringList{"ExporteMetreGene(EXPORT_METRE_GENE||2)", "CallbackIMP_CODE_BARRE(Nom||2,3)"}));
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    // Other functions still start from an empty selection.
    Barre("Bouton2");
    EXPECT_TRUE(grille.ListeSelection().isEmpty());
    EXPECT_EQ(appels.last(), "CallbackCADI(CADI:Produits:*>*||)");
}

TEST_F(BarreGrille, SubButtonsRunTheirCommand) {
    // Cells whose style the user may change: a click on one makes the style buttons live.
    table->CellulesAvecStyle = true;
    table->ListeAttribut.Item("Nom")->StyleModifiable = true;
    Lie("SELECT", true, true);
    Remplit(1);
    Montre();
    Enregistre("CallbackCADI");
    Enregistre("CallbackPROG_EXTERNE");
    // The style lists and buttons of the bar, on the cell clicked.
    Ecran::CliqueCellule(*grille.FlexGrid, 1, 2);
    Ecran::CliqueSsBouton(*grille.MenuXP, "Taille", "Taille3");
    EXPECT_EQ(grille.FlexGrid->CellFontSize(), 14);
    Ecran::CliqueSsBouton(*grille.MenuXP, "Couleur", "Couleur01");
    EXPECT_EQ(grille.FlexGrid->CellForeColor(), 0x0000FFu);
    Barre("Gras");
    EXPECT_TRUE(grille.FlexGrid->CellFontBold());
    Barre("Gras");
    EXPECT_FALSE(grille.FlexGrid->CellFontBold());
    // Descriptors of sub-buttons this bar does not carry, run through the bar's handler.
    grille.MenuXP_SsBoutonClick("Bouton1", "Produits:0000012", "LISTE_CADI:Produits:Nom:Etat:*>*");
    grille.MenuXP_SsBoutonClick("Bouton0", "Produits", "LISTE_TABLE_CADI:Produits:a>b:OUI");
    grille.MenuXP_SsBoutonClick("Outils0", "PROG_EXTERNE|a|b", "PROG_EXTERNE|a|b");
    EXPECT_EQ(appels, (QStringList{"CallbackCADI(CADI:Produits:*>*|0000012|)", "CallbackCADI(CADI:Produits:a>b:OUI||)",
                                   "CallbackPROG_EXTERNE(PROG_EXTERNE|a|b||)"}));
    QStringList videos;
    G_FonctionsTableur().OuvreUrl = [&](ControlTableur&, const QString& a, int l, int h) {
        videos << a + QString(" %1x%2").arg(l).arg(h);
    };
    grille.MenuXP_SsBoutonClick("UneVideo0", "Videos\\v.htm\t640\tgrand", "VIDEOS:x");
    EXPECT_EQ(videos, QStringList{G_frmMain().G_AppPath + "\\Videos\\v.htm 640x0"});
}

TEST_F(BarreGrille, AClickDuringACommandIsIgnored) {
    Fonction(*table, "AUTRE", "Choisir", "CADI:Produits:*>*");
    Lie();
    Montre();
    int appels_cadi = 0;
    G_FonctionsTableur().rappels["CallbackCADI"] = [&](ControlTableur& t, const ArgsRappel&) {
        ++appels_cadi;
        Ecran::CliqueBarre(*t.MenuXP, "Bouton0");
    };
    Barre("Bouton0");
    EXPECT_EQ(appels_cadi, 1);
    Barre("Bouton0");
    EXPECT_EQ(appels_cadi, 2);
}

// The grid's own handlers are there from the start; a fixed command or a descriptor whose
// service belongs to a part of the program not built here says so instead of doing nothing.
TEST_F(BarreGrille, OwnHandlersAndMissingServices) {
    G_FonctionsTableur() = FonctionsTableur();
    table->ImportExport = true;
    Lie();
    Remplit(2);
    Montre();
    grille.Callback("RECHERCHE");
    ASSERT_TRUE(grille.G_fRecherche);
    EXPECT_TRUE(grille.G_fRecherche->isVisible());
    grille.G_fRecherche->close();
    grille.Callback("GRAPHIQUE:Ventes");
    EXPECT_TRUE(Repondeur().appels.isEmpty());

    Barre("Imprimer");
    Barre("IntegreZip");
    Selectionne(1);
    grille.Callback("EXPORT_CAB:Nom");
    grille.Callback("EXPORT:Essai");
    grille.MenuXP_SsBoutonClick("UneVideo0", "a.htm\t1\t2", "VIDEOS:x");
    EXPECT_EQ(Repondeur().Textes(), QStringList(5, Indisponible));
    EXPECT_EQ(grille.GetNbLignes(), 2);
}

// "CLE:" unlocks a locked grid for a user who holds the right; the prompt is the program's
// reserved-access prompt unless replaced.
TEST_F(BarreGrille, KeyFunctionUnlocksTheGrid) {
    Lie();
    QStringList demandes;
    bool accorde = false;
    AccesReserve::Invite() = [&](ClassUneAdresse& p) {
        demandes << p.str_valeur;
        p.Valeur_bool = accorde;
    };
    int deverrouillages = 0;
    QObject::connect(&grille, &ControlTableur::Deverrouillage, [&] { ++deverrouillages; });
    grille.Callback("CLE:COMPTA");
    EXPECT_TRUE(demandes.isEmpty());  // not locked: nothing to ask
    grille.PutVerrouille(true);
    grille.Callback("CLE:COMPTA");
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Autorisation refusée !!"});
    EXPECT_TRUE(grille.GetEtatVerrouille());
    accorde = true;
    grille.Callback("cle:COMPTA");
    EXPECT_FALSE(grille.GetEtatVerrouille());
    EXPECT_TRUE(Bouton("NewArticle")->actif);
    EXPECT_EQ(demandes, (QStringList{"COMPTA", "COMPTA"}));
    EXPECT_EQ(deverrouillages, 1);
    // Without a prompt in the program nobody identifies.
    AccesReserve::Invite() = nullptr;
    grille.PutVerrouille(true);
    grille.Callback("CLE:COMPTA");
    EXPECT_TRUE(grille.GetEtatVerrouille());
}

// The context menu's commands: copy and cut through the grid clipboard, paste as new rows
// with numbers of their own; cut and paste refuse on a locked or read-only grid.
TEST_F(BarreGrille, CutCopyAndPasteRows) {
    table->CopierColler = true;
    Lie();
    Remplit(3);
    Montre();
    QString& presse_papier = G_frmMain().G_presse_papier;
    grille.popup_ClicSurPopup(0, "COPIER:3;1;9");
    EXPECT_EQ(presse_papier, "Essai\r\n0000003\tLigne 3\tA\r\n0000001\tLigne 1\tA");
    EXPECT_EQ(grille.GetNbLignes(), 3);

    // A cut asks before it deletes; "Annuler" keeps the rows, copied all the same. The rows are
    // clicked and "Couper" chosen in the row menu of a right click, as a user does.
    grille.resize(1200, 400);
    grille.BrancheEvenements();
    grille.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grille, DelaiAttente));
    struct Coupe {
        QList<int> lignes;
        Plateforme::Reponse reponse;
        const char* question;
        int restantes;
        const char* copiees;
    };
    const Coupe coupes[] = {
        {{2, 3}, Plateforme::Reponse::Annuler, "Suppression des lignes sélectionnées ?", 3,
         "Essai\r\n0000002\tLigne 2\tA\r\n0000003\tLigne 3\tA"},
        {{2}, Plateforme::Reponse::Annuler, "Suppression de la ligne en cours ?", 3, "Essai\r\n0000002\tLigne 2\tA"},
        {{2}, Plateforme::Reponse::OK, "Suppression de la ligne en cours ?", 2, "Essai\r\n0000002\tLigne 2\tA"},
    };
    grille.G_DonneesModifies = false;
    for (const Coupe& c : coupes) {
        SCOPED_TRACE(c.lignes.size());
        for (qsizetype i = 0; i < c.lignes.size(); ++i) ClicCellule(grille, c.lignes[i], 3, i == 0 ? 0 : 2);
        EXPECT_EQ(grille.ListeSelection(), QList<long>(c.lignes.begin(), c.lignes.end()));
        Repondeur().Vide();
        Repondeur().Repondra(c.reponse);
        // Right beside the cell being edited, whose editor has its own menu.
        Ecran::QuandMenu(&grille, "Couper");
        ClicCellule(grille, c.lignes.back(), 2, 0, 2);
        ASSERT_EQ(Repondeur().appels.size(), 1);
        EXPECT_EQ(Repondeur().Dernier().demande.texte, QString::fromUtf8(c.question));
        EXPECT_EQ(Repondeur().Dernier().demande.boutons, Plateforme::Boutons::OKAnnuler);
        EXPECT_EQ(Repondeur().Dernier().demande.defaut, Plateforme::Reponse::Annuler);
        EXPECT_EQ(presse_papier, c.copiees);
        EXPECT_EQ(grille.GetNbLignes(), c.restantes);
        EXPECT_EQ(grille.G_DonneesModifies, c.restantes == 2);
    }

    grille.FlexGrid->SetRow(2);
    grille.popup_ClicSurPopup(0, "COLLER:");
    ASSERT_EQ(grille.GetNbLignes(), 3);
    // A new row like one the bar creates: no key of its own until the table is saved.
    EXPECT_EQ(grille.GetLigneStockee(3), "\tLigne 2\tA");
    EXPECT_EQ(grille.FlexGrid->Row(), 3);

    QList<Etat> cas = EtatsBloques();
    cas.append({"deletion asks a right", [&] { table->SuppressionAppliDemande = "COMPTA"; }});
    cas.append({"gathered view", [&] { table->ModeVisualisation = true; }});
    for (const Etat& c : cas) {
        c.prepare();
        grille.FlexGrid->SetRow(1);
        grille.popup_ClicSurPopup(0, "COUPER:1");
        EXPECT_EQ(grille.GetNbLignes(), 3) << c.nom;
        EXPECT_EQ(presse_papier, "Essai\r\n0000002\tLigne 2\tA") << c.nom;
        if (QLatin1String(c.nom) != QLatin1String("deletion asks a right")) {
            grille.popup_ClicSurPopup(0, "COLLER:");
            EXPECT_EQ(grille.GetNbLignes(), 3) << c.nom;
        }
        grille.PutVerrouille(false);
        table->ModeEcriture = true;
        table->SuppressionAppliDemande.clear();
        table->ModeVisualisation = false;
    }
    // Rows of another table are not pasted.
    presse_papier = "Produits\r\n0000009\tx\ty";
    grille.popup_ClicSurPopup(0, "COLLER:");
    EXPECT_EQ(grille.GetNbLignes(), 3);

    // Export of the selected row goes to the exchange-archive export.
    QList<long> exportees;
    QString nom_export;
    G_FonctionsTableur().ExporteLigne = [&](ControlTableur&, const QList<long>* l, const QString& n, bool, bool,
                                            bool, bool) {
        exportees = *l;
        nom_export = n;
    };
    table->AttrIdentNomExport = "Nom";
    grille.DeselectTout();
    Selectionne(2);
    grille.popup_ClicSurPopup(0, "EXPORTER:2");
    EXPECT_EQ(exportees, QList<long>{2});
    EXPECT_EQ(nom_export, "Nom");
}

} // namespace
