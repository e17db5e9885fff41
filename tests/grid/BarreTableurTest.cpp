// The tool bar's decisions without a widget: fixed buttons per rights and mode, the button
// of each declared function, the handler of a descriptor, the commands of keys.
#include "grid/BarreTableur.h"

#include <gtest/gtest.h>

using namespace BarreTableur;

namespace {

// Returns the keys in bar order. By default an entry that has a parent is dropped, so a test can
// compare the main buttons alone; with true, sub-buttons such as Taille1 stay at their place in
// the list.
QStringList Cles(const QList<Entree>& entrees, bool avec_sous_boutons = false) {
    QStringList cles;
    for (const Entree& e : entrees)
        if (avec_sous_boutons || e.parent.isEmpty()) cles << e.Cle;
    return cles;
}

// The permissive starting state from which the cases below take something away. It leaves
// verrouille and import_cab_declare alone, so the expected lists count on both being false in a
// new EtatBarre: a lock would remove NewArticle and DelArticle, a declared import would remove
// IntegreZip.
EtatBarre Complet() {
    EtatBarre e;
    e.barre = e.ecriture = e.creation = e.suppression = e.impression = e.actualiser = e.import_export = true;
    e.gestion_titres = e.gestion_separateurs = e.gestion_ss_totaux = e.boutons_style = true;
    e.filtre_visible = e.graphiques = true;
    e.mode = "SELECT";
    return e;
}

// The order is part of the expectation, because BoutonsFixes is compared as a list. Positions
// matter too: sans_lignes is mid(2), which skips the two row buttons at the front, and the archive
// case is mid(0, 15), which drops the sixteenth key, IntegreZip. A button inserted at either end
// shifts those slices.
const QStringList Tous{"NewArticle", "DelArticle", "Imprimer", "Actualiser", "Filtrer",  "Graphiques",
                       "Gras",       "Italique",   "Souligne", "Taille",     "Align",    "Couleur",
                       "Titre",      "Separateur", "SsTotaux", "IntegreZip"};

} // namespace

TEST(BarreTableur, FixedButtonsPerRightsAndMode) {
    struct Cas {
        const char* nom;
        // Edits the full state in place, so a case states only what differs from Complet.
        std::function<void(EtatBarre&)> change;
        QStringList attendu;
    };
    // Shared by the locked, multi-table and multi-base cases: adding and deleting rows goes, while
    // style and title buttons stay.
    const QStringList sans_lignes = Tous.mid(2);
    // Without the write right, the style and title buttons go along with the row buttons, but
    // IntegreZip stays.
    const QStringList lecture{"Imprimer", "Actualiser", "Filtrer", "Graphiques", "IntegreZip"};
    // Some flags reach further than their name suggests. Without creation, Titre, Separateur and
    // SsTotaux disappear with NewArticle, while DelArticle stays because it hangs on another
    // right. The mode cuts across the rights: after a chart click Actualiser, Filtrer, Graphiques
    // and IntegreZip go although their flags are still true, and CADI loses just Imprimer and
    // IntegreZip.
    const Cas cas[] = {
        {"everything allowed", [](EtatBarre&) {}, Tous},
        {"no bar", [](EtatBarre& e) { e.barre = false; }, {}},
        {"locked", [](EtatBarre& e) { e.verrouille = true; }, sans_lignes},
        {"multi-table", [](EtatBarre& e) { e.mode = "MULTI_TABLE"; }, sans_lignes},
        {"multi-base", [](EtatBarre& e) { e.mode = "MULTI_BASE"; }, sans_lignes},
        {"read-only table", [](EtatBarre& e) { e.ecriture = false; }, lecture},
        {"no creation", [](EtatBarre& e) { e.creation = false; },
         {"DelArticle", "Imprimer", "Actualiser", "Filtrer", "Graphiques", "Gras", "Italique", "Souligne", "Taille",
          "Align", "Couleur", "IntegreZip"}},
        {"no style buttons", [](EtatBarre& e) { e.boutons_style = false; },
         {"NewArticle", "DelArticle", "Imprimer", "Actualiser", "Filtrer", "Graphiques", "Titre", "Separateur",
          "SsTotaux", "IntegreZip"}},
        {"after a chart click", [](EtatBarre& e) { e.mode = "LISTE_AFTER_CLICK_GRAPHIQUE"; },
         {"Imprimer", "Gras", "Italique", "Souligne", "Taille", "Align", "Couleur", "Titre", "Separateur",
          "SsTotaux"}},
        {"chooser", [](EtatBarre& e) { e.mode = "CADI"; },
         {"NewArticle", "DelArticle", "Actualiser", "Filtrer", "Graphiques", "Gras", "Italique", "Souligne", "Taille",
          "Align", "Couleur", "Titre", "Separateur", "SsTotaux"}},
        {"declared archive import", [](EtatBarre& e) { e.import_cab_declare = true; }, Tous.mid(0, 15)},
        {"no visible filter, no chart", [](EtatBarre& e) { e.filtre_visible = e.graphiques = false; },
         {"NewArticle", "DelArticle", "Imprimer", "Actualiser", "Gras", "Italique", "Souligne", "Taille", "Align",
          "Couleur", "Titre", "Separateur", "SsTotaux", "IntegreZip"}},
    };
    for (const Cas& c : cas) {
        // A new state per case; a shared one would pile up the changes of the earlier cases.
        EtatBarre e = Complet();
        c.change(e);
        EXPECT_EQ(Cles(BoutonsFixes(e)), c.attendu) << c.nom;
    }
}

// The sub-buttons come in the same flat list as the main ones, tied to them by the parent key.
TEST(BarreTableur, FixedSubButtonsAndTheirTags) {
    const QList<Entree> b = BoutonsFixes(Complet());
    const QStringList ss = Cles(b, true);
    // Four keys taken from the position of Taille: this fails if its sub-buttons do not follow it
    // directly and in order.
    EXPECT_EQ(ss.mid(ss.indexOf("Taille"), 4), (QStringList{"Taille", "Taille1", "Taille2", "Taille3"}));
    const auto rouge = std::find_if(b.begin(), b.end(), [](const Entree& e) { return e.Cle == "Couleur01"; });
    // Must be an ASSERT, since the next lines dereference the iterator.
    ASSERT_NE(rouge, b.end());
    EXPECT_EQ(rouge->tag, "&H0000FF");
    EXPECT_EQ(rouge->parent, "Couleur");
    // The first entry is NewArticle, given that Complet allows creation and deletion.
    EXPECT_EQ(b.first().icone, "Icones\\nouveau.gif");
    EXPECT_EQ(b.first().aide, "Creer une ligne");
    // The six hexadecimal digits are read in the order they are written, with no swap of the outer
    // bytes: "&H0000FF" gives 255 and "&H003366" gives 13158.
    EXPECT_EQ(CouleurDeTag("&H0000FF"), 0x0000FF);
    EXPECT_EQ(CouleurDeTag("&H003366"), 0x003366);
}

TEST(BarreTableur, DeclaredFunctionCategories) {
    using Gn = PlanFonction::Genre;
    using SB = PlanFonction::SousBoutons;
    struct Cas {
        const char* position;
        const char* desc;
        const char* mode;
        bool ecriture;
        // Rien means that the function gets no button in this state; the family, icon and
        // sub-buttons of such a case are fillers that the loop does not compare.
        Gn genre;
        const char* famille;
        const char* icone;
        SB ss;
    };
    // Position, descriptor, mode and write right decide together. DOCUMENT_XLS has a button in
    // SELECT and none in MULTI_BASE, whereas RECHERCHE and LISTE_VIDEO keep theirs there even
    // without writing. LISTE_DEVIS without writing gives nothing, but an ICONE position with a
    // LISTE_METRE descriptor falls back to a plain Bouton without sub-buttons. With ICONE the text
    // after the colon is the icon path and the family comes from the descriptor. Case counts for
    // some positions and not others: "graphique" and "liste_table_cadi" are recognised in lower
    // case.
    const Cas cas[] = {
        {"graphique", "GRAPHIQUE:x", "SELECT", true, Gn::Bouton, "Statistiques", "Icones\\statistiques.gif", SB::Aucun},
        {"MAILING_HTM", "", "SELECT", true, Gn::Bouton, "Document", "Icones\\document.gif", SB::Aucun},
        {"DOCUMENT_XLS", "", "SELECT", true, Gn::Bouton, "Doc", "Icones\\xls.gif", SB::Aucun},
        {"DOCUMENT_XLS", "", "MULTI_BASE", true, Gn::Rien, "", "", SB::Aucun},
        {"IMPORT", "IMPORT:x", "SELECT", false, Gn::Rien, "", "", SB::Aucun},
        {"CDROM", "CDROM:x", "SELECT", true, Gn::Bouton, "Import", "Icones\\cdrom.gif", SB::Aucun},
        {"RECHERCHE", "RECHERCHE", "MULTI_BASE", false, Gn::Bouton, "Bouton", "Icones\\chercher.gif", SB::Aucun},
        {"EXPORT_INTERNET", "", "SELECT", true, Gn::Bouton, "Export", "Icones\\export_internet.gif", SB::Aucun},
        {"LISTE_DEVIS", "LISTE_CADI:T:a:b", "SELECT", true, Gn::Bouton, "Liste", "Icones\\devis.gif", SB::Liste},
        {"LISTE_DEVIS", "LISTE_CADI:T:a:b", "SELECT", false, Gn::Rien, "", "", SB::Aucun},
        // Exact comparison: in lower case it falls to the default category.
        {"liste_cadi", "LISTE_CADI:T:a:b", "SELECT", true, Gn::Bouton, "Bouton", "Icones\\assistant.gif", SB::Aucun},
        {"liste_table_cadi", "x:A;B", "SELECT", true, Gn::Bouton, "Liste", "Icones\\assistant.gif", SB::Tables},
        {"LISTE_VIDEO", "VIDEOS:a", "MULTI_BASE", false, Gn::Bouton, "Videos", "Icones\\video_table.gif", SB::Videos},
        {"Documents", "x", "SELECT", true, Gn::Documents, "Doc", "Icones\\documents.gif", SB::Aucun},
        {"OUTILS", "x", "SELECT", true, Gn::Outils, "Outils", "Icones\\outils.gif", SB::Aucun},
        {"DESC_TECH", "", "MULTI_BASE", true, Gn::Bouton, "Export", "Icones\\desc_tech.gif", SB::Aucun},
        {"STOCK", "", "MULTI_BASE", true, Gn::Rien, "", "", SB::Aucun},
        {"ICONE:Icones\\moi.gif", "LISTE_METRE:T:a:b", "SELECT", true, Gn::Bouton, "Liste", "Icones\\moi.gif", SB::Liste},
        {"ICONE:Icones\\moi.gif", "LISTE_METRE:T:a:b", "SELECT", false, Gn::Bouton, "Bouton", "Icones\\moi.gif",
         SB::Aucun},
        {"ICONE:Icones\\moi.gif", "CADI:x", "MULTI_BASE", true, Gn::Rien, "", "", SB::Aucun},
        {"AUTRE", "CADI:x", "SELECT", false, Gn::Bouton, "Bouton", "Icones\\assistant.gif", SB::Aucun},
        {"AUTRE", "CADI:x", "MULTI_BASE", true, Gn::Rien, "", "", SB::Aucun},
    };
    for (const Cas& c : cas) {
        const PlanFonction p = PlanDeFonction(c.position, c.desc, c.mode, c.ecriture);
        // The label carries mode and write right because several cases share a position and differ
        // in just one of these.
        const QString nom = QString("%1 / %2 / %3").arg(c.position, c.mode).arg(c.ecriture);
        EXPECT_EQ(p.genre, c.genre) << nom.toStdString();
        if (c.genre == Gn::Rien) continue;
        EXPECT_EQ(p.famille, c.famille) << nom.toStdString();
        EXPECT_EQ(p.icone, c.icone) << nom.toStdString();
        EXPECT_EQ(p.sous_boutons, c.ss) << nom.toStdString();
    }
}

// A list descriptor is accepted once it has enough fields after its prefix; a shorter one gives
// Aucune instead of a source with gaps.
TEST(BarreTableur, ListSourcesNeedTheirFields) {
    using G = SourceListe::Genre;
    EXPECT_EQ(SourceDeListe(PlanFonction::SousBoutons::Liste, "LISTE_CADI:T:lib:val").genre, G::ValeursAttr);
    EXPECT_EQ(SourceDeListe(PlanFonction::SousBoutons::Liste, "LISTE_CADI:T:lib:val").arguments,
              (QStringList{"T", "lib", "val"}));
    // LISTE_CADI needs three fields; here the third is missing.
    EXPECT_EQ(SourceDeListe(PlanFonction::SousBoutons::Liste, "LISTE_CADI:T:lib").genre, G::Aucune);
    // LISTE_ATTR_CADI needs four, so the three that suffice for LISTE_CADI are refused on the next
    // line.
    EXPECT_EQ(SourceDeListe(PlanFonction::SousBoutons::Liste, "LISTE_ATTR_CADI:T:lib:val:x").genre, G::ListeAttrCadi);
    EXPECT_EQ(SourceDeListe(PlanFonction::SousBoutons::Liste, "LISTE_ATTR_CADI:T:lib:val").genre, G::Aucune);
    // The table list stays one argument, "A;B", not split at the semicolon, and the word before
    // the colon is not checked.
    EXPECT_EQ(SourceDeListe(PlanFonction::SousBoutons::Tables, "X:A;B").arguments, QStringList{"A;B"});
    // The VIDEOS prefix is compared with its case.
    EXPECT_EQ(SourceDeListe(PlanFonction::SousBoutons::Videos, "videos:a").genre, G::Aucune);

    // Videos are separated by a bar and their fields by semicolons. "Deux;1" has two fields out of
    // four and is dropped, which leaves two entries.
    const QList<Entree> v = SousBoutonsVideos("Videos0", "Un;640;480;v1.htm|Deux;1|Trois;1;2;http://x/v");
    ASSERT_EQ(v.size(), 2);
    EXPECT_EQ(v.at(0).Cle, "UneVideo0");
    // The address, last in the descriptor, comes first in the tag, followed by the second and
    // third fields, separated by tabs.
    EXPECT_EQ(v.at(0).tag, "v1.htm\t640\t480");
    // The number is the position in the descriptor, not a running count: the dropped second video
    // still uses up 1, so the third one is UneVideo2.
    EXPECT_EQ(v.at(1).Cle, "UneVideo2");
    EXPECT_EQ(v.at(1).Libelle, "Trois");
}

TEST(BarreTableur, DescriptorsGoToTheirHandlerInOrderAndCase) {
    using Sel = Rappel::Selection;
    struct Cas {
        const char* desc;
        const char* nom;
        // What the handler receives: the whole descriptor for some, the part after the prefix for
        // others.
        const char* argument;
        // How many selected rows the handler requires before it may run.
        Sel sel;
    };
    // The order of the tests inside RappelDe shows in the near misses. "IMPORT_GENE" must match
    // exactly, so with a trailing space it falls to the general CallbackIMPORT;
    // "export_metre_gene" in lower case likewise ends in CallbackEXPORT. COLONNES_AFFICHEES has no
    // general handler behind it, so a trailing colon leaves it with none. IMP_CODE_BARRE is cut at
    // a fixed length, its 14 characters plus one for the separator, whatever that one is:
    // "IMP_CODE_BARREab" passes "b".
    const Cas cas[] = {
        {"cadi_check:T:*>*", "CallbackCADI", "cadi_check:T:*>*", Sel::Aucune},
        {"Cadi", "CallbackCADI", "Cadi", Sel::Aucune},
        {"CAD", "", "", Sel::Aucune},
        {"choix_graphique:x", "CallbackCHOIX_GRAPHIQUE", "choix_graphique:x", Sel::Aucune},
        {"GENE_INTERNET:x", "CallbackCHOIX_FICHIER", "GENE_INTERNET:x", Sel::AuMoinsUne},
        {"PUBLI_INTERNET", "CallbackPUBLI_INTERNET", "PUBLI_INTERNET", Sel::AuMoinsUne},
        {"IMPORT_GENE", "CallbackIMPORT_GENE", "IMPORT_GENE", Sel::Aucune},
        {"IMPORT_GENE ", "CallbackIMPORT", "IMPORT_GENE ", Sel::Aucune},
        {"import_cab:", "CallbackIMPORT_CAB", "", Sel::Aucune},
        {"IMPORT_CAB:Nom;Ville", "CallbackIMPORT_CAB", "Nom;Ville", Sel::Aucune},
        {"EXPORT_CAB:Nom", "CallbackEXPORT_CAB", "Nom", Sel::AuMoinsUne},
        {"import_prodevis", "ImportProDevis", "import_prodevis", Sel::Aucune},
        {"EXPORT_METRE_GENE", "ExporteMetreGene", "EXPORT_METRE_GENE", Sel::UneSeule},
        {"EXPORT_ORSEZRD", "ExporteMetreGene", "EXPORT_ORSEZRD", Sel::UneSeule},
        {"EXPORT_METRE_RUBISV2C", "ExporteMetreGene", "RUBISV2C", Sel::UneSeule},
        {"export_metre_gene", "CallbackEXPORT", "export_metre_gene", Sel::Aucune},
        {"EXPORT_METRE_AUTRE", "CallbackEXPORT", "EXPORT_METRE_AUTRE", Sel::Aucune},
        {"IMPORT_MB:x", "CallbackIMPORT_MB", "IMPORT_MB:x", Sel::Aucune},
        {"visu_archive_table:x", "CallbackIMPORT", "visu_archive_table:x", Sel::Aucune},
        {"recherche", "CallbackCHERCHER", "recherche", Sel::Aucune},
        {"cle:DROIT", "CallbackCLE", "cle:DROIT", Sel::Aucune},
        {"COLONNES_AFFICHEES", "ColonnesAffichees", "COLONNES_AFFICHEES", Sel::Aucune},
        {"COLONNES_AFFICHEES:", "", "", Sel::Aucune},
        {"TVA:Taux", "CallbackTVA", "TVA:Taux", Sel::Aucune},
        {"tva:Taux", "", "", Sel::Aucune},
        {"REINIT_STOCK:x", "CallbackReinitStock", "REINIT_STOCK:x", Sel::Aucune},
        {"CALCUL_FORMULES", "CalculFormulesListeAffichee", "CALCUL_FORMULES", Sel::Aucune},
        {"calcul_formules", "", "", Sel::Aucune},
        {"fusion:x", "CallbackFUSION", "fusion:x", Sel::Aucune},
        {"INTERNET:x", "CallbackEXPORT_INTERNET", "INTERNET:x", Sel::Aucune},
        {"internet:x", "", "", Sel::Aucune},
        {"ARCHIVER:x", "CallbackEXPORT", "ARCHIVER:x", Sel::Aucune},
        {"IMP_CODE_BARRE:a;b", "CallbackIMP_CODE_BARRE", "a;b", Sel::AuMoinsUne},
        {"IMP_CODE_BARREab", "CallbackIMP_CODE_BARRE", "b", Sel::AuMoinsUne},
        {"url|http://x/[Nom]", "CallbackURL", "url|http://x/[Nom]", Sel::Aucune},
        {"PROG_EXTERNE|a|b", "CallbackPROG_EXTERNE", "PROG_EXTERNE|a|b", Sel::Aucune},
        {"DOCUMENTATION:a.pdf", "CallbackDOCUMENTATION", "DOCUMENTATION:a.pdf", Sel::Aucune},
        {"IMPRIMER_PJ:", "CallbackIMPRIMER_PJ", "", Sel::AuMoinsUne},
        {"", "", "", Sel::Aucune},
        {"RIEN_DU_TOUT", "", "", Sel::Aucune},
    };
    for (const Cas& c : cas) {
        const Rappel r = RappelDe(c.desc);
        EXPECT_EQ(r.nom, c.nom) << c.desc;
        // An unrecognised descriptor has an empty name, and its other fields are not checked.
        if (r.nom.isEmpty()) continue;
        EXPECT_EQ(r.argument, c.argument) << c.desc;
        EXPECT_EQ(r.selection, c.sel) << c.desc;
    }
    // These flags travel with the handler's name, so the code that runs the handler need not look
    // at the descriptor again.
    EXPECT_TRUE(RappelDe("FUSION").avec_creation);
    EXPECT_FALSE(RappelDe("FUSIO2").avec_creation);
    EXPECT_TRUE(RappelDe("URL|a").remplace_crochets);
    EXPECT_EQ(RappelDe("EXPORT_CAB:").message, "Veuillez préalablement choisir une ligne à exporter.");
    // UneSeule refuses two rows and accepts one; AuMoinsUne refuses zero.
    EXPECT_FALSE(SelectionConvient(RappelDe("EXPORT_METRE_GENE"), 2));
    EXPECT_TRUE(SelectionConvient(RappelDe("EXPORT_METRE_GENE"), 1));
    EXPECT_FALSE(SelectionConvient(RappelDe("IMPRIMER_PJ:"), 0));
}

TEST(BarreTableur, KeysChooseTheirCommand) {
    using C = Commande;
    // Generated buttons carry a number after their family, as in Bouton12 or Export2, while fixed
    // ones match whole: "Gras" is a style, "Gras0" is nothing. Doc and Mailing lead to the same
    // command. Case counts, hence nothing for "filtrer".
    const std::pair<const char*, C> cas[] = {
        {"Gras", C::Style},         {"Gras0", C::Aucune},          {"NewArticle", C::NouvelleLigne},
        {"SsTotaux", C::LigneSpeciale}, {"DelArticle", C::Supprimer}, {"IntegreZip", C::IntegreZip},
        {"Statistiques3", C::Statistiques}, {"Bouton12", C::Bouton}, {"UneVideo0", C::Video},
        {"Doc0", C::Document},      {"Mailing1", C::Document},     {"Import0", C::Import},
        {"Export2", C::Export},     {"filtrer", C::Aucune},
    };
    for (const auto& [cle, commande] : cas) EXPECT_EQ(CommandeDeCle(cle), commande) << cle;

    using S = CommandeSs;
    // This key also begins with FILTRE_, so the longer prefix has to be tried first or a user
    // filter would be taken for an ordinary one.
    EXPECT_EQ(CommandeDeSsCle("FILTRE_USER_3"), S::FiltreUser);
    EXPECT_EQ(CommandeDeSsCle("FILTRE_2"), S::Filtre);
    EXPECT_EQ(CommandeDeSsCle("Outils4"), S::Fonction);
    EXPECT_EQ(TailleDeCle("Taille2"), 11);
    EXPECT_EQ(TailleDeCle("Taille3"), 14);
    // An unknown number falls back to a default, 8 for the size and 1 for the alignment, rather
    // than failing.
    EXPECT_EQ(TailleDeCle("Taille9"), 8);
    EXPECT_EQ(AlignementDeCle("Align2"), 4);
    EXPECT_EQ(AlignementDeCle("Align7"), 1);
    // With the same key, the descriptor alone changes the answer.
    EXPECT_TRUE(SsBoutonSansColonne("Bouton1", "LISTE_TABLE_CADI:A;B"));
    EXPECT_FALSE(SsBoutonSansColonne("Bouton1", "AUTRE"));
}

// Functions that act on the selected rows find them: the bar does not clear them first.
TEST(BarreTableur, SelectionKeptForTheFunctionsThatUseIt) {
    // Most of these tags appear in the handler table above with a selection requirement. Clearing
    // the rows first would leave SelectionConvient a count of zero, and the function would be
    // refused whatever the user had selected.
    for (const char* tag : {"EXPORT_CAB:Nom", "EXPORT_METRE_GENE", "EXPORT_METRE_BATAPPLI", "EXPORT_ORSEZRD",
                            "IMP_CODE_BARRE:x", "IMPRIMER_PJ:x"}) {
        // The tag overrides the command: the same four commands may clear the rows for another
        // tag, as Bouton and Export do just below.
        for (Commande c : {Commande::Bouton, Commande::Export, Commande::Statistiques, Commande::Import})
            EXPECT_FALSE(EffaceSelectionAvant(c, tag)) << tag;
    }
    EXPECT_TRUE(EffaceSelectionAvant(Commande::Bouton, "CADI:T:*>*"));
    EXPECT_TRUE(EffaceSelectionAvant(Commande::Export, "EXPORT:x"));
    // Here it is the command that keeps the selection, since a CADI tag under Bouton clears it.
    EXPECT_FALSE(EffaceSelectionAvant(Commande::Document, "CADI:T"));
}

TEST(BarreTableur, ChooserEntriesAndVideoAddresses) {
    // The entry gives table and instance; the descriptor gives what follows its three fields
    // Devis, Lib and Val. That remainder keeps its leading colon.
    ChoixListe c = ChoixDeListe("Produits:0000012", "LISTE_CADI:Devis:Lib:Val:*>*");
    EXPECT_TRUE(c.valide);
    EXPECT_EQ(c.table, "Produits");
    EXPECT_EQ(c.no_instance, "0000012");
    EXPECT_EQ(c.suite, ":*>*");
    // Only the first colon of the entry separates, so an instance part may itself contain colons.
    c = ChoixDeListe("Produits:EnTeTe:a:b", "LISTE_CADI:Devis:Lib:Val:*>*");
    EXPECT_EQ(c.no_instance, "EnTeTe:a:b");
    // The same minimum of three fields as in SourceDeListe.
    EXPECT_FALSE(ChoixDeListe("Produits:1", "LISTE_CADI:Devis:Lib").valide);
    // LISTE_TABLE_CADI has one field before the remainder, the table list "A;B", and the entry may
    // be a bare table name without an instance.
    c = ChoixDeListe("Produits", "LISTE_TABLE_CADI:A;B:x>y:OUI");
    EXPECT_EQ(c.table, "Produits");
    EXPECT_EQ(c.suite, ":x>y:OUI");
    EXPECT_FALSE(ChoixDeListe("Produits:1", "LISTE_ATTR_CADI:x").direct);
    EXPECT_FALSE(ChoixDeListe("Produits:1", "AUTRE").valide);

    EXPECT_EQ(AdresseVideo("https://site/v", "C:\\Appli"), "https://site/v");
    EXPECT_EQ(AdresseVideo("Videos\\v.htm", "C:\\Appli"), "C:\\Appli\\Videos\\v.htm");
    EXPECT_EQ(AdresseVideo("HTTP://site/v", "C:\\Appli"), "C:\\Appli\\HTTP://site/v");
}

TEST(BarreTableur, LockSwitchesTheEditingKeysAndPrefixes) {
    // The exact sizes make an addition to either list show up here, where its effect on locking
    // has to be considered.
    EXPECT_EQ(ClesEdition().size(), 11);
    EXPECT_EQ(PrefixesVerrou().size(), 21);
    EXPECT_TRUE(PrefixesVerrou().contains("FUSION"));
    // Exports are not switched by the lock under this prefix, unlike merging.
    EXPECT_FALSE(PrefixesVerrou().contains("EXPORT"));
}
