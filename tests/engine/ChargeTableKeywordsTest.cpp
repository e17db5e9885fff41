// Table keywords of identity, printing, saving, history, deletion, modification, MySQL
// binding, files, display, rights and the grid's features; fields taken over from another
// table; load errors of these lines.
#include "ChargeTableFixture.h"

#include "core/modele/ClassFormule.h"

#include <functional>

using table_test::ChargeTable;

namespace {

using Texte = QString ClassTable::*;
using Drapeau = bool ClassTable::*;

// Lines separated by "~", "|" standing for TAB.
struct CasTexte {
    // The segments run in order on one fresh table, so a second segment shows what a repeated
    // keyword resets and what it keeps.
    const char* lignes;
    // A pointer to member lets one loop check many different fields. It is applied to the current
    // table once the lines have run.
    Texte membre;
    const char* attendu;
};

struct CasDrapeau {
    const char* lignes;
    Drapeau membre;
    bool attendu;
};

// The keys come in list order, so a comparison checks the order of the fields as well as their
// presence. The internal key is among them when the table has one.
QStringList NomsChamps(const ClassTable& t) { return t.ListeAttribut.Keys(); }

// Read in list order, so that a comparison with 1, 2, 3 shows a gap, a repeated index or a field
// left with the index it had in another table.
QList<short> Indices(const ClassTable& t) {
    QList<short> l;
    for (const auto& a : t.ListeAttribut) l << a->indice;
    return l;
}

} // namespace

// Each row starts from a table holding the defaults. ChargeTout drops the result of Charge, so a
// row whose line no handler takes simply expects the default. "GESTION_SEPARATEURS|OUI" has no
// colour field, is not taken, and the colour stays "#C0C0C0".
TEST_F(ChargeTable, TextKeywordsStoreFieldOneAsWritten) {
    // Keywords differ on a missing optional field, and the rows with "~" pin this down. After
    // "COPIER_COLLER|OUI|CODE;DATE", a bare "COPIER_COLLER|OUI" empties the list, whereas a bare
    // "IMPORT_EXPORT|OUI" leaves "CODE" in place.
    const CasTexte cas[] = {
        {"IDENTIFIANT|NOM;PRENOM", &ClassTable::identifiant, "NOM;PRENOM"},
        {"CLE|CODE;NUM", &ClassTable::Cle, "CODE;NUM"},
        {"TITRE_IMPRESSION|Liste des clients", &ClassTable::TitreImpression, "Liste des clients"},
        {"FAIRE_APRES_CREATION|OUVRIR~FAIRE_APRES_CREATION|", &ClassTable::FaireApresCreation, ""},
        {"NOM_TABLE_MYSQL|clients_web", &ClassTable::NomTableMySql, "clients_web"},
        {"CLAUSE_WHERE_MYSQL|AGENT='*USER'", &ClassTable::ClauseWhereMySql, "AGENT='*USER'"},
        {"PREFIXE_FICHIERS_FILTRE|CLI", &ClassTable::PrefixeFichierFiltre, "CLI"},
        {"DOCUMENTS_PAR_DEFAUT|modele.doc;\\\\serveur\\tarif.xls", &ClassTable::DocumentsParDefaut,
         "modele.doc;\\\\serveur\\tarif.xls"},
        {"NOM_TABLE_DANS_CAB|cli.txt", &ClassTable::NomFichierTableDansCAB, "cli.txt"},
        {"COLONNES_FIXES|NOM:2000", &ClassTable::ColonnesFixes, "NOM:2000"},
        {"ICONE_TABLE|clients.ico", &ClassTable::Icone, "clients.ico"},
        {"LIB_TABLE| Nos clients ", &ClassTable::Libelle, " Nos clients "},
        {"ATTR_SUFFIXE_NOM_TABLE|ANNEE", &ClassTable::AttrSuffixeNomTable, "ANNEE"},
        {"RECHERCHE_VALEUR|NOM", &ClassTable::NomAttrRecherche, "NOM"},
        {"FOCUS_APRES_CREATION|CODE", &ClassTable::NomAttrSaisiNew, "CODE"},
        {"SOMMAIRE_TITRE|TITRE", &ClassTable::NomAttrSommaireTiTrE, "TITRE"},
        {"ONGLET_DEFAUT|Contacts", &ClassTable::OngletDefaut, "Contacts"},
        // A later line wins.
        {"CLE|A~CLE|B", &ClassTable::Cle, "B"},
        {"DROIT_TABLE|compta", &ClassTable::AppliDroit, "compta"},
        // The server: "INTRANET" unless field 2 names another, on every line.
        {"TABLE_DANS_BASE_MYSQL|OUI", &ClassTable::Base_INTRANET_ou_INTERNET, "INTRANET"},
        {"TABLE_DANS_BASE_MYSQL|OUI|INTERNET", &ClassTable::Base_INTRANET_ou_INTERNET, "INTERNET"},
        {"TABLE_DANS_BASE_MYSQL|NON|INTERNET", &ClassTable::Base_INTRANET_ou_INTERNET, "INTERNET"},
        {"TABLE_DANS_BASE_MYSQL|OUI|INTERNET~TABLE_DANS_BASE_MYSQL|OUI", &ClassTable::Base_INTRANET_ou_INTERNET,
         "INTRANET"},
        // Optional fields of the change log: an absent one keeps its value.
        {"JOURNAL_MODIF|OUI|APPLI||VUE", &ClassTable::JournalAppli, "APPLI"},
        {"JOURNAL_MODIF|OUI|APPLI||VUE", &ClassTable::JournalCateg, ""},
        {"JOURNAL_MODIF|OUI|APPLI||VUE", &ClassTable::JournalVue, "VUE"},
        {"JOURNAL_MODIF|OUI|A|C|V|CLIENT~JOURNAL_MODIF|OUI|APPLI||VUE", &ClassTable::JournalClient, "CLIENT"},
        {"JOURNAL_MODIF|OUI|A|C|V|CLIENT~JOURNAL_MODIF|NON", &ClassTable::JournalAppli, "A"},
        // Initial sort, banner, copy and paste, import and export.
        {"TRI_INITIAL|DATE", &ClassTable::TriInitialAttr, "DATE"},
        {"IHM_TABLE|BANDEAU|&HFFFFFF|Fiche client", &ClassTable::TitreInfoType, "BANDEAU"},
        {"IHM_TABLE|BANDEAU|&HFFFFFF|Fiche client", &ClassTable::TitreInfoCouleur, "&HFFFFFF"},
        {"IHM_TABLE|BANDEAU|&HFFFFFF|Fiche client", &ClassTable::TitreInfoVal, "Fiche client"},
        {"IHM_TABLE|BANDEAU|&HFFFFFF|Fiche client", &ClassTable::TitreInfoCouleurBack, "&H0000C0"},
        {"IHM_TABLE|BANDEAU|&HFFFFFF|Fiche client|&H00FF00", &ClassTable::TitreInfoCouleurBack, "&H00FF00"},
        {"IHM_TABLE|BANDEAU|&HFFFFFF", &ClassTable::TitreInfoType, ""},
        {"MODE_IHM_FILS|ONGLETS", &ClassTable::ModeIhmFils, "ONGLETS"},
        {"COPIER_COLLER|OUI|CODE;DATE", &ClassTable::ListeAttrPasCopierColler, "CODE;DATE"},
        {"COPIER_COLLER|OUI|CODE;DATE~COPIER_COLLER|OUI", &ClassTable::ListeAttrPasCopierColler, ""},
        {"IMPORT_EXPORT|OUI|CODE|NOM;VILLE", &ClassTable::AttrIdentImportExport, "CODE"},
        {"IMPORT_EXPORT|OUI|CODE|NOM;VILLE", &ClassTable::AttrIdentNomExport, "NOM;VILLE"},
        {"IMPORT_EXPORT|OUI|CODE|NOM;VILLE~IMPORT_EXPORT|OUI", &ClassTable::AttrIdentImportExport, "CODE"},
        {"IMPORT_EXPORT|OUI|CODE|NOM;VILLE~IMPORT_EXPORT|NON|X", &ClassTable::AttrIdentNomExport, "NOM;VILLE"},
        // Title and sub-total colours go back to their defaults on every line.
        {"GESTION_TITRES|OUI|&H00FF00|#00FF00", &ClassTable::CouleurTitresIHM, "&H00FF00"},
        {"GESTION_TITRES|OUI|&H00FF00|#00FF00", &ClassTable::CouleurTitresInternet, "#00FF00"},
        {"GESTION_TITRES|OUI|&H00FF00|#00FF00~GESTION_TITRES|NON", &ClassTable::CouleurTitresIHM, "&H000080"},
        {"GESTION_TITRES|OUI|&H00FF00|#00FF00~GESTION_TITRES|NON", &ClassTable::CouleurTitresInternet, "#800000"},
        {"GESTION_SS_TOTAUX|OUI|HT;TVA|LIBELLE", &ClassTable::NomAttrSsTotaux, "HT;TVA"},
        {"GESTION_SS_TOTAUX|OUI|HT;TVA|LIBELLE", &ClassTable::NomAttrLibSsTotaux, "LIBELLE"},
        {"GESTION_SS_TOTAUX|OUI|HT|LIB|&HFF|#0000FF~GESTION_SS_TOTAUX|OUI|HT|LIB", &ClassTable::CouleurSsTotauxIHM,
         "&H000080"},
        {"GESTION_SS_TOTAUX|OUI|HT|LIB|&HFF|#0000FF", &ClassTable::CouleurSsTotauxInternet, "#0000FF"},
        {"GESTION_SS_TOTAUX|OUI|HT", &ClassTable::NomAttrSsTotaux, ""},
        {"GESTION_SEPARATEURS|OUI|#FFFF00", &ClassTable::CouleurSeparateursHtm, "#FFFF00"},
        {"GESTION_SEPARATEURS|OUI", &ClassTable::CouleurSeparateursHtm, "#C0C0C0"},
    };
    for (const CasTexte& c : cas) {
        // The list is emptied so that "T" can be added again and is the only table. The new object
        // also keeps one row's values out of the next.
        tables.Clear();
        NouvelleTable("T");
        ChargeTout(c.lignes);
        // The expected text is compared by content, so "" matches both a null and an empty
        // QString.
        EXPECT_EQ(Table().*c.membre, c.attendu) << c.lignes;
    }
}

// The comparison with "OUI" is exact: other letter case or a trailing space gives false. Such a
// line is still taken, so a wrong spelling switches the flag off instead of leaving it as it was.
TEST_F(ChargeTable, YesFlagsAreTrueExactlyForOui) {
    const struct {
        const char* motcle;
        Drapeau membre;
    } drapeaux[] = {
        {"IMPRESSION", &ClassTable::Impression},
        {"IMPRESSION_COLONNES_ADAPTEES", &ClassTable::ImpressionAdaptable},
        {"SAVE_DES_QUE_MODIF", &ClassTable::SaveDesQueModif},
        {"SAVE_APRES_CREATION", &ClassTable::SaveApresCreation},
        {"SAUVEGARDE_AUTO", &ClassTable::SauvegardeAuto},
        {"TABLE_PERE", &ClassTable::IsPere},
        {"GESTION_HISTORIQUE", &ClassTable::GestionHistorique},
        {"JOURNAL_MODIF", &ClassTable::JournalModif},
        {"ACTUALISER", &ClassTable::Actualiser},
        {"TABLE_DANS_BASE_MYSQL", &ClassTable::TableDansBaseMySql},
        {"IS_ONGLET_TABLE_MYSQL", &ClassTable::IsOngletTableMySql},
        {"UNE_SEULE_INSTANCE", &ClassTable::IsUneSeuleInstance},
        {"TRI_TABLE", &ClassTable::TriAutorise},
        {"CELLULES_AVEC_STYLE", &ClassTable::CellulesAvecStyle},
        {"BOUTONS_STYLES", &ClassTable::BoutonsStyles},
        {"PETITS_ICONES_MENUS", &ClassTable::PetitsIconesMenus},
        {"CONVERTISSEUR_EURO", &ClassTable::ConvertisseurEuro},
        {"PRETOVAL", &ClassTable::Pretoval},
        {"TURBO_AFFICHE_TABLE", &ClassTable::TurboAfficheTable},
        {"DESACTIVER_FORMULES_CHARGEMENT", &ClassTable::DesactiverFormulesChargement},
        {"COLONNES_ADAPTABLES", &ClassTable::ColonnesAdaptables},
        {"COPIER_COLLER", &ClassTable::CopierColler},
        {"IMPORT_EXPORT", &ClassTable::ImportExport},
        {"GESTION_TITRES", &ClassTable::GestionTitres},
        {"GESTION_SEPARATEURS", &ClassTable::GestionSeparateurs},
        {"DESACTIVER_TOUS_LES_FILTRES", &ClassTable::DesactiverTousLesFiltres},
    };
    // The last value gives a field that is present but empty. "IMPRESSION||#C0C0C0" still has
    // three fields, is taken, and sets the flag to false.
    const struct {
        const char* valeur;
        bool attendu;
    } valeurs[] = {{"OUI", true}, {"NON", false}, {"oui", false}, {"Oui", false}, {"OUI ", false}, {"", false}};
    for (const auto& d : drapeaux) {
        for (const auto& v : valeurs) {
            tables.Clear();
            NouvelleTable("T");
            // The opposite first, so that the line is seen to set the flag.
            Table().*d.membre = !v.attendu;
            // Fields beyond the flag are needed by some keywords and change nothing here.
            const QString ligne = QString(d.motcle) + '|' + v.valeur + "|#C0C0C0";
            // An ASSERT ends the whole test here, because checking the flag says nothing about a
            // line that no handler took.
            ASSERT_TRUE(Charge(ligne)) << ligne.toStdString();
            EXPECT_EQ(Table().*d.membre, v.attendu) << ligne.toStdString();
        }
    }
    // The flag of the sub-totals needs its three fields.
    const CasDrapeau cas[] = {
        {"GESTION_SS_TOTAUX|OUI|HT|LIB", &ClassTable::GestionSsTotaux, true},
        {"GESTION_SS_TOTAUX|oui|HT|LIB", &ClassTable::GestionSsTotaux, false},
        {"GESTION_SS_TOTAUX|OUI|HT", &ClassTable::GestionSsTotaux, false},
        // "PERE" names a top table on the table line, not here.
        {"TABLE_PERE|PERE", &ClassTable::IsPere, false},
        {"IMPRESSION|OUI", &ClassTable::ImprNbLignes, false},
        {"IMPRESSION|OUI|OUI", &ClassTable::ImprNbLignes, true},
        {"IMPRESSION|NON|OUI", &ClassTable::ImprNbLignes, true},
        {"IMPRESSION|NON|OUI", &ClassTable::Impression, false},
        {"IMPRESSION|OUI|OUI~IMPRESSION|NON", &ClassTable::ImprNbLignes, true},
        {"IMPRESSION|OUI|OUI~IMPRESSION|NON|non", &ClassTable::ImprNbLignes, false},
        {"TRI_INITIAL|DATE", &ClassTable::TriInitial, true},
        {"TRI_INITIAL|DATE", &ClassTable::TriInitialAscendant, true},
        {"TRI_INITIAL|DATE|NON", &ClassTable::TriInitialAscendant, false},
        {"TRI_INITIAL|DATE|oui", &ClassTable::TriInitialAscendant, false},
        {"TRI_INITIAL|DATE|NON~TRI_INITIAL|NOM", &ClassTable::TriInitialAscendant, false},
        {"IHM_TABLE|BANDEAU|&HFF|Texte", &ClassTable::TitreInfoPresent, true},
        {"IHM_TABLE|BANDEAU|&HFF", &ClassTable::TitreInfoPresent, false},
    };
    // Optional flags are written only when their field is there. "IMPRESSION|OUI|OUI" sets
    // ImprNbLignes; a following "IMPRESSION|NON" has no field 2 and leaves it true, while
    // "IMPRESSION|NON|non" sets it to false. TriInitialAscendant likewise keeps an earlier false
    // when the next line names only the field.
    for (const CasDrapeau& c : cas) {
        tables.Clear();
        NouvelleTable("T");
        // The result is not checked, since two kinds of row here are too short to be taken: the
        // sub-totals without a label field and the banner without its text. They expect the false
        // a new table starts with.
        ChargeTout(c.lignes);
        EXPECT_EQ(Table().*c.membre, c.attendu) << c.lignes;
    }
}

// A line without enough fields is passed over by the whole chain: Charge returns false and nothing
// is thrown, even on the first pass. Keywords are compared with their exact case, so "Cle" is not
// "CLE".
TEST_F(ChargeTable, LinesTooShortForTheirKeywordAreTakenByNoTest) {
    NouvelleTable("T");
    for (const char* ligne : {"IHM_TABLE|A|B", "GESTION_SS_TOTAUX|OUI|HT", "GESTION_SEPARATEURS|OUI", "identifiant|X",
                              "Cle|X", "Suppression|NON"})
        EXPECT_FALSE(Charge(ligne)) << ligne;
}

// "OUI" and "NON" are settled without asking the rights, so a user holding a right called "NON"
// still gets false. Other text is a right asked for in mode "E". With "gerant" on the user's line,
// "GERANT" is refused, because the lower-case form counts only for mode "L".
TEST_F(ChargeTable, SwitchFieldsTakeOuiNonOrTheUsersRight) {
    const struct {
        const char* valeur;
        QStringList droits;
        bool attendu;
        // The rights question asked, if any.
        const char* question;
    } valeurs[] = {
        {"OUI", {}, true, nullptr},
        {"NON", {"NON"}, false, nullptr},
        {"GERANT", {"GERANT"}, true, "GERANT/E"},
        {"GERANT", {"gerant"}, false, "GERANT/E"},
        {"GERANT", {}, false, "GERANT/E"},
        {"!GERANT", {}, true, "GERANT/E"},
        {"!GERANT", {"GERANT"}, false, "GERANT/E"},
        // Not "OUI": the name of a right, held only by a user with a right spelt "OUI".
        {"oui", {"OUI"}, true, "oui/E"},
        {"oui", {}, false, "oui/E"},
    };
    // These keywords share the same rule. SUPPRESSION also takes further forms, which have a test
    // of their own.
    const struct {
        const char* motcle;
        Drapeau membre;
    } interrupteurs[] = {
        {"CREATION", &ClassTable::Creation},
        {"MODIFICATION", &ClassTable::Modification},
        {"GETMYSQL_QD_AFF_TABLE", &ClassTable::GetMySqlQdAffTable},
        {"GETMYSQL_QD_OPEN", &ClassTable::GetMySqlQdOpen},
        {"SUPPRESSION", &ClassTable::Suppression},
    };
    for (const auto& i : interrupteurs) {
        for (const auto& v : valeurs) {
            tables.Clear();
            NouvelleTable("T");
            // The rights callback reads this list when it is called, so the list has to be filled
            // before the line is run.
            droits = v.droits;
            // The callback appends to this list and never empties it. Without the clearing,
            // questions from earlier rows would be compared too.
            questions.clear();
            // Starting from the opposite value shows that the line writes false as well as true.
            Table().*i.membre = !v.attendu;
            const QString ligne = QString(i.motcle) + '|' + v.valeur;
            ASSERT_TRUE(Charge(ligne)) << ligne.toStdString();
            EXPECT_EQ(Table().*i.membre, v.attendu) << ligne.toStdString();
            // The whole list is compared, so a question asked twice, or one asked for "OUI" or
            // "NON", fails the row.
            EXPECT_EQ(questions, v.question ? QStringList{v.question} : QStringList()) << ligne.toStdString();
        }
    }
}

// This keyword is a plain yes flag although its neighbours are switches. For the same user
// "GETMYSQL_QD_OPEN|GERANT" gives true, while here any text other than "OUI" gives false, even the
// name of a right the user holds.
TEST_F(ChargeTable, IsOngletTableMySqlNeverAsksTheRights) {
    NouvelleTable("T");
    droits = {"GERANT"};
    ASSERT_TRUE(Charge("IS_ONGLET_TABLE_MYSQL|GERANT"));
    EXPECT_FALSE(Table().IsOngletTableMySql);
    EXPECT_TRUE(questions.isEmpty());
}

// The order of the tests matters: "=" is looked for before the "DEMANDE:" prefix, so "DEMANDE:X=1"
// is a field rule. A rule is cut at each "=" and only the first two pieces count: "ETAT=A=B" gives
// field "ETAT" and value "A". The prefix is upper case only, so "demande:GERANT" as a whole is the
// name of a right.
TEST_F(ChargeTable, DeletionRuleTakesSixForms) {
    const struct {
        const char* regle;
        QStringList droits;
        bool suppression;
        // Filled together with the value by a "field=value" rule. Both are empty for the other
        // forms and for a bare "=".
        const char* attr;
        const char* val;
        // The right named after "DEMANDE:". It is stored and not tested when the line is read: the
        // row with no rights at all still gives Suppression true.
        const char* demande;
    } cas[] = {
        {"OUI", {}, true, "", "", ""},
        {"NON", {}, false, "", "", ""},
        {"ETAT=Brouillon", {}, true, "ETAT", "Brouillon", ""},
        {"ETAT=A=B", {}, true, "ETAT", "A", ""},
        {"=", {}, true, "", "", ""},
        {"DEMANDE:GERANT", {}, true, "", "", "GERANT"},
        // Holding "=": a field rule whose field name begins with "DEMANDE:".
        {"DEMANDE:X=1", {}, true, "DEMANDE:X", "1", ""},
        {"demande:GERANT", {"DEMANDE:GERANT"}, true, "", "", ""},
        {"demande:GERANT", {}, false, "", "", ""},
        {"GERANT", {"GERANT"}, true, "", "", ""},
        {"GERANT", {"gerant"}, false, "", "", ""},
        {"!GERANT", {}, true, "", "", ""},
    };
    for (const auto& c : cas) {
        tables.Clear();
        NouvelleTable("T");
        droits = c.droits;
        // An earlier rule's values are cleared by every line.
        ChargeTout(QString("SUPPRESSION|CODE=1~SUPPRESSION|DEMANDE:X~SUPPRESSION|") + c.regle);
        // The first two lines left "CODE", "1" and "X" behind, so an expected empty text below
        // proves that the last line cleared it.
        const ClassTable& t = Table();
        // Suppression is true for field rules and for "DEMANDE:" rules as well as for "OUI". Code
        // that reads it alone cannot tell them apart; the three texts below make the difference.
        EXPECT_EQ(t.Suppression, c.suppression) << c.regle;
        EXPECT_EQ(t.SuppressionAttr, c.attr) << c.regle;
        EXPECT_EQ(t.SuppressionValAttr, c.val) << c.regle;
        EXPECT_EQ(t.SuppressionAppliDemande, c.demande) << c.regle;
    }
}

// In a read-only folder the line is not refused with an error: its handler does not take it, the
// chain ends without a taker and Charge returns false. The value set when the table was made
// therefore stands.
TEST_F(ChargeTable, ModificationIsNotTakenWhileTheFolderIsReadOnly) {
    etat.DossierLectureSeule = true;
    // NouvelleTable applies the defaults with true. They are applied again with false so that
    // Modification starts off and a line wrongly taken would show.
    NouvelleTable("T")->DonneValeursParDefaut(false);
    EXPECT_FALSE(Charge("MODIFICATION|OUI"));
    EXPECT_FALSE(Table().Modification);

    // The folder flag is read for each line, so the same line on the same table is now taken.
    etat.DossierLectureSeule = false;
    EXPECT_TRUE(Charge("MODIFICATION|OUI"));
    EXPECT_TRUE(Table().Modification);
}

// The cut is at the last backslash: "Ventes\2010\fact.txt" gives the folder "Ventes\2010" and the
// base name "fact.txt". A slash is no separator, so "a/b.txt" is all base name, and a path ending
// in a backslash has an empty base name. The "*USER" marker is kept as written.
TEST_F(ChargeTable, PathTableSplitsFolderAndFileName) {
    const struct {
        const char* chemin;
        const char* dossier;
        const char* base;
    } cas[] = {
        {"Ventes\\fact.txt", "Ventes", "fact.txt"},
        {"Ventes\\2010\\fact.txt", "Ventes\\2010", "fact.txt"},
        {"fact.txt", "", "fact.txt"},
        {"Ventes\\", "Ventes", ""},
        {"a/b.txt", "", "a/b.txt"},
        {"Notes\\*USER.txt", "Notes", "*USER.txt"},
    };
    for (const auto& c : cas) {
        tables.Clear();
        auto t = NouvelleTable("T");
        // Set to false beforehand so that the last check of the loop can tell whether the keyword
        // touched it.
        t->ModeVisualisation = false;
        ASSERT_TRUE(Charge(QString("PATH_TABLE|") + c.chemin));
        // The full path is kept as written; the folder and the base name are derived beside it and
        // do not replace it.
        EXPECT_EQ(t->NomFichier, c.chemin);
        EXPECT_EQ(t->dossier, c.dossier) << c.chemin;
        EXPECT_EQ(t->BasenameFichier, c.base) << c.chemin;
        // Only these three: what the table line derived from its path stays.
        EXPECT_FALSE(t->ModeVisualisation);
    }
}

// 8000 and 6000 are the defaults of a new table. A width without a height is ignored although the
// mode on the same line is stored. "9000,4" is read as 9000, with the comma as decimal sign, and a
// negative height is stored as it stands.
TEST_F(ChargeTable, RecordWindowSizeNeedsBothWidthAndHeight) {
    const struct {
        const char* ligne;
        int largeur;
        int hauteur;
    } cas[] = {
        {"MODE_IHM_FILS|ONGLETS", 8000, 6000},
        {"MODE_IHM_FILS|ONGLETS|9000", 8000, 6000},
        {"MODE_IHM_FILS|ONGLETS|9000|7000", 9000, 7000},
        {"MODE_IHM_FILS|NORMAL|9000,4|-7000", 9000, -7000},
    };
    for (const auto& c : cas) {
        tables.Clear();
        NouvelleTable("T");
        ASSERT_TRUE(Charge(c.ligne));
        // Field 1 is cut out of the row's own line, so the expected mode need not be written
        // twice: "MODE_IHM_FILS|ONGLETS|9000" gives "ONGLETS".
        EXPECT_EQ(Table().ModeIhmFils, QString(c.ligne).section('|', 1, 1));
        EXPECT_EQ(Table().LargeurFenetreOnglets, c.largeur) << c.ligne;
        EXPECT_EQ(Table().HauteurFenetreOnglets, c.hauteur) << c.ligne;
    }
}

// The user's fields are compared with the right's name wholly in upper case, then wholly in lower
// case. A mixed "Compta" on the user's line therefore matches neither and grants nothing, while
// the table line may spell the name in any case.
TEST_F(ChargeTable, TableRightGivesReadAndWriteFromTheUsersLine) {
    const struct {
        const char* droit;
        QStringList droits;
        // For a table that is a view over several tables: the upper-case right then grants reading
        // but not writing.
        bool vue;
        bool lecture;
        bool ecriture;
    } cas[] = {
        {"COMPTA", {"COMPTA"}, false, true, true},
        {"COMPTA", {"COMPTA"}, true, true, false},
        {"COMPTA", {"compta"}, false, true, false},
        {"compta", {"COMPTA"}, false, true, true},
        {"Compta", {"compta"}, false, true, false},
        {"COMPTA", {"Compta"}, false, false, false},
        {"COMPTA", {"VENTES"}, false, false, false},
        {"COMPTA", {}, false, false, false},
        // The table's right is a plain name: "!" inverts nothing.
        {"!COMPTA", {}, false, false, false},
        {"!COMPTA", {"!COMPTA"}, false, true, true},
    };
    for (const auto& c : cas) {
        tables.Clear();
        auto t = NouvelleTable("T");
        // Both this flag and the user's rights must be in place before the line, because
        // DROIT_TABLE works out the two modes at once.
        t->VisuMultiTable = c.vue;
        droits = c.droits;
        ASSERT_TRUE(Charge(QString("DROIT_TABLE|") + c.droit));
        // The name is stored as written; case is folded only for the comparison.
        EXPECT_EQ(t->AppliDroit, c.droit);
        EXPECT_EQ(t->ModeLecture, c.lecture) << c.droit << " " << c.droits.join(',').toStdString();
        EXPECT_EQ(t->ModeEcriture, c.ecriture) << c.droit << " " << c.droits.join(',').toStdString();
    }
}

// CREATION sets its own flag without looking at VisuMultiTable. Creation being true therefore does
// not mean that the table may be written; ModeEcriture has to be read as well.
TEST_F(ChargeTable, CreationInAViewStillLeavesItUnwritable) {
    auto t = NouvelleTable("V");
    t->VisuMultiTable = true;
    // The state in which a table line marked as a view leaves these flags.
    t->ModeEcriture = t->Creation = t->Modification = false;
    ASSERT_TRUE(Charge("CREATION|OUI"));
    EXPECT_TRUE(t->Creation);
    EXPECT_FALSE(t->ModeEcriture);
    EXPECT_FALSE(t->Modification);
}

// Fields taken over from another table.

TEST_F(ChargeTable, InheritanceRightAfterTheTableLineBringsTheInternalKey) {
    // Added without becoming current. Its fields are the internal key, A and B, with the indices
    // 1, 2 and 3.
    NouvelleTable("Source", {"A", "B"}, false);
    // Built by hand because NouvelleTable would create the internal key at once, and this case
    // needs a table whose field list is still empty.
    auto t = std::make_shared<ClassTable>();
    t->DonneValeursParDefaut(true);
    t->NomTable = "T";
    tables.Add(t, "T");
    etat.TableCourante = t;
    // A next index of 1 with no field in the list is the state right after a table line, the one
    // case in which the source's key comes along.
    etat.IndiceAttributSuivant = 1;

    ASSERT_TRUE(Charge("HERITAGE_ATTR|source"));
    // The source was named "source" on the line, so tables are found whatever the case.
    EXPECT_EQ(NomsChamps(*t), (QStringList{ClassTable::NomCleInterne, "A", "B"}));
    EXPECT_EQ(Indices(*t), (QList<short>{1, 2, 3}));
    // Three fields came in, so the next index moves from 1 to 4. Field lines that follow depend on
    // this to number their fields without a clash.
    EXPECT_EQ(etat.IndiceAttributSuivant, 4);

    // A field line after it takes the next index and adds no second key.
    ASSERT_TRUE(Charge("ATTRIBUT|Ville|Ville|CHAINE|20"));
    EXPECT_EQ(NomsChamps(*t), (QStringList{ClassTable::NomCleInterne, "A", "B", "Ville"}));
    EXPECT_EQ(t->ListeAttribut.Item("Ville")->indice, 4);
}

TEST_F(ChargeTable, InheritanceAfterTheFirstFieldDropsTheSourceKey) {
    auto source = NouvelleTable("Source", {"A", "B"}, false);
    auto autre = NouvelleTable("Autre", {"C"}, false);
    auto t = NouvelleTable("T", {"X"});
    // The internal key has index 1 and X has index 2, so inherited fields start at 3.
    ASSERT_EQ(etat.IndiceAttributSuivant, 3);

    ASSERT_TRUE(Charge("HERITAGE_ATTR|Source"));
    ASSERT_TRUE(Charge("HERITAGE_ATTR|Autre"));
    // Both sources have an internal key of their own, and neither is copied, as the table already
    // holds one. Two lines in a row append their fields in the order of the lines.
    EXPECT_EQ(NomsChamps(*t), (QStringList{ClassTable::NomCleInterne, "X", "A", "B", "C"}));
    // Indices are given anew and not copied: A and B go from 2 and 3 in their source to 3 and 4,
    // and C goes from 2 to 5.
    EXPECT_EQ(Indices(*t), (QList<short>{1, 2, 3, 4, 5}));
    EXPECT_EQ(etat.IndiceAttributSuivant, 6);

    // Copies of their own; the source keeps its fields and indices.
    const auto& copie = t->ListeAttribut.Item("A");
    const auto& original = source->ListeAttribut.Item("A");
    EXPECT_NE(copie.get(), original.get());
    // The copy of A has index 3 here. Numbering a shared field object would have changed this 2 in
    // the source too.
    EXPECT_EQ(original->indice, 2);
    EXPECT_EQ(NomsChamps(*autre), (QStringList{ClassTable::NomCleInterne, "C"}));
}

TEST_F(ChargeTable, InheritedFieldsHoldTheSourcesFormulaObjects) {
    auto source = NouvelleTable("Source", {"A"}, false);
    auto formule = std::make_shared<ClassFormule>();
    formule->Formule = "=1";
    // The formula is added before the line runs, since the fields are copied at that moment.
    source->ListeAttribut.Item("A")->ListeFormules.Add(formule);
    auto t = NouvelleTable("T", {"X"});
    ASSERT_TRUE(Charge("HERITAGE_ATTR|Source"));
    const auto& copie = t->ListeAttribut.Item("A");
    ASSERT_EQ(copie->ListeFormules.Count(), 1);
    // The field is a new object, but the formulas in its list are the same shared objects. An edit
    // through either table is seen by both, so a change meant for one table needs a formula object
    // of its own.
    EXPECT_EQ(copie->ListeFormules.at(0).get(), formule.get());
    copie->ListeFormules.at(0)->Formule = "=2";
    EXPECT_EQ(formule->Formule, "=2");
}

TEST_F(ChargeTable, InheritanceKeepsTheCurrentFieldAndTakesTheStockFlag) {
    auto stock = NouvelleTable("Stock", {"Ref"}, false);
    stock->AttrSaisieRefStock_present = true;
    NouvelleTable("Simple", {"Lib"}, false);
    auto t = NouvelleTable("T", {"X"});
    // X is made the current field by hand, to see whether the inheritance moves that pointer.
    auto courant = t->ListeAttribut.Item("X");
    etat.AttributCourant = courant;

    ASSERT_TRUE(Charge("HERITAGE_ATTR|Stock"));
    EXPECT_TRUE(t->AttrSaisieRefStock_present);
    ASSERT_TRUE(Charge("HERITAGE_ATTR|Simple"));
    // The flag is only ever raised here: inheriting from a table without a stock field does not
    // take it away again.
    EXPECT_TRUE(t->AttrSaisieRefStock_present);
    // The current field is still X and not the last inherited one.
    EXPECT_EQ(etat.AttributCourant, courant);
}

// Load errors.

TEST_F(ChargeTable, InheritanceFailuresAreLoadErrorsAndLaterPassesSkipTheStep) {
    NouvelleTable("Source", {"A", "B"}, false);
    // The lower-case "b" is there to clash with the "B" of the source.
    auto t = NouvelleTable("T", {"b"});

    // Unknown source, or a field the table already has (names compared whatever the case).
    EXPECT_THROW(Charge("HERITAGE_ATTR|Inconnue"), std::exception);
    EXPECT_THROW(Charge("HERITAGE_ATTR|Source"), std::exception);
    // The failure comes in the middle of the copy: A was already added when B clashed, and it
    // stays. A caller that catches the error finds a table partly extended.
    EXPECT_EQ(NomsChamps(*t), (QStringList{ClassTable::NomCleInterne, "b", "A"}));

    // The table is made anew because the failed attempt left A in it, which would now clash as
    // well.
    tables.Remove("T");
    t = NouvelleTable("T", {"b"});
    etat.Passe = 2;
    // On a later pass the line still counts as taken although nothing could be inherited, so no
    // other handler gets to see it.
    EXPECT_NO_THROW(EXPECT_TRUE(Charge("HERITAGE_ATTR|Inconnue")));
    EXPECT_NO_THROW(EXPECT_TRUE(Charge("HERITAGE_ATTR|Source")));
    // Only the clashing field is skipped, and it takes no index.
    EXPECT_EQ(NomsChamps(*t), (QStringList{ClassTable::NomCleInterne, "b", "A"}));
    // A follows "b" and takes 3. The skipped B leaves no gap in the numbering.
    EXPECT_EQ(Indices(*t), (QList<short>{1, 2, 3}));
    EXPECT_EQ(etat.IndiceAttributSuivant, 4);
}

// Each of these lines has enough fields to be taken, so the failure comes from the missing current
// table and not from the line's form.
TEST_F(ChargeTable, TableKeywordsBeforeAnyTableAreLoadErrors) {
    // The source exists but is not made current. HERITAGE_ATTR therefore fails for want of a table
    // to extend, not for want of a source.
    NouvelleTable("Source", {"A"}, false);
    const char* lignes[] = {
        "HERITAGE_ATTR|Source",
        "IDENTIFIANT|NOM",
        "IMPRESSION|OUI|OUI",
        "JOURNAL_MODIF|OUI|APPLI",
        "CREATION|OUI",
        "SUPPRESSION|ETAT=1",
        "MODIFICATION|NON",
        "TABLE_DANS_BASE_MYSQL|OUI|INTERNET",
        "GETMYSQL_QD_OPEN|OUI",
        "CLAUSE_WHERE_MYSQL|X",
        "PATH_TABLE|a\\b.txt",
        "LIB_TABLE|Clients",
        "TRI_TABLE|NON",
        "TRI_INITIAL|DATE|NON",
        "IHM_TABLE|A|B|C",
        "DROIT_TABLE|COMPTA",
        "MODE_IHM_FILS|ONGLETS|1|2",
        "COPIER_COLLER|OUI|X",
        "GESTION_SS_TOTAUX|OUI|A|B",
        "GESTION_SEPARATEURS|OUI|#000000",
    };
    for (const char* ligne : lignes) {
        // The previous turn of the loop left the pass at 2, where failures are swallowed.
        etat.Passe = 1;
        EXPECT_THROW(Charge(ligne), ErreurChargement) << ligne;
        // From the second pass on every step is skipped and the line is done.
        etat.Passe = 2;
        EXPECT_NO_THROW(EXPECT_TRUE(Charge(ligne)) << ligne) << ligne;
    }
    // None of these lines puts a question to the rights test. DROIT_TABLE would go through
    // DroitsTable, which records nothing in this list.
    EXPECT_TRUE(questions.isEmpty()) << questions.join(',').toStdString();
}

// The steps run in the order mode, width, height. On the first pass a bad width throws after the
// mode is stored and before the height is reached, so the table is left half updated.
TEST_F(ChargeTable, WindowSizeThatIsNoNumberFailsAfterTheModeIsSet) {
    // Three ways of being no valid width: text, an empty field, and a number too large for an int.
    const char* lignes[] = {"MODE_IHM_FILS|ONGLETS|large|7000", "MODE_IHM_FILS|ONGLETS||7000",
                            "MODE_IHM_FILS|ONGLETS|3000000000|7000"};
    for (const char* ligne : lignes) {
        tables.Clear();
        auto t = NouvelleTable("T");
        etat.Passe = 1;
        EXPECT_THROW(Charge(ligne), ErreurChargement) << ligne;
        EXPECT_EQ(t->ModeIhmFils, "ONGLETS");
        // Still the default: the 7000 on the line was never read.
        EXPECT_EQ(t->HauteurFenetreOnglets, 6000);

        // A later pass skips the width and still takes the height.
        tables.Clear();
        // A fresh table, so that the height checked below can only come from the second pass.
        t = NouvelleTable("T");
        etat.Passe = 2;
        EXPECT_NO_THROW(Charge(ligne));
        EXPECT_EQ(t->LargeurFenetreOnglets, 8000) << ligne;
        EXPECT_EQ(t->HauteurFenetreOnglets, 7000) << ligne;
    }
}
