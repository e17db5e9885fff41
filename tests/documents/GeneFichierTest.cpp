// A document from a template for one record: the descriptor, the merge of the markers and
// the whole run with a chosen template row.
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "documents/GeneFichier.h"
#include "engine/ControlBD.h"
#include "tests/support/DemoChargee.h"
#include "tests/support/LectureExterne.h"
#include "tests/support/TableEssai.h"
#include "tests/support/TestSupport.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using GeneFichier::Descripteur;

// The record's values by reference name.
class Valeurs : public SourceValAttrGeneral {
public:
    // A name missing from the map reads as an empty string, because QMap::value gives a
    // default-constructed QString then. A test therefore only fills in the names it cares about.
    QMap<QString, QString> v;
    // The second and third arguments are ignored, so a value depends on its reference name alone,
    // whatever context the merge asks it for.
    QVariant GetValAttrGeneral(const QString& nom, const QString&, const QString&) override { return v.value(nom); }
};

// The parts are separated by colons: the keyword, then table;attribute;extension, then the
// replacements separated by semicolons, then the target. Text that does not have this shape gives
// an empty result, while a descriptor whose replacements are wrong throws. The two outcomes must
// stay distinct, because the run turns the second into a message for the user.
TEST(GeneFichier, Descriptors) {
    // Three near misses: the keyword in lower case, no target part after the replacements, and no
    // extension after the attribute.
    EXPECT_FALSE(GeneFichier::LitDescripteur("gene_fichier:M;Doc;.htm::Sortie"));
    EXPECT_FALSE(GeneFichier::LitDescripteur("GENE_FICHIER:M;Doc;.htm:"));
    EXPECT_FALSE(GeneFichier::LitDescripteur("GENE_FICHIER:M;Doc::Sortie"));
    // Surplus pieces are dropped without error: "Ville>[V]>x" gives the pair Ville and [V], and
    // the fifth part "plus" does not reach the target.
    const auto d = GeneFichier::LitDescripteur("GENE_FICHIER:M;Doc;.rtf:Nom>%NOM%;Ville>[V]>x:DEFAUT\\Lettre:plus");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->table, "M");
    EXPECT_EQ(d->attribut, "Doc");
    EXPECT_EQ(d->extension, ".rtf");
    EXPECT_EQ(d->cible, "DEFAUT\\Lettre");
    ASSERT_EQ(d->paires.size(), 2);
    EXPECT_EQ(d->paires.at(1), (QPair<QString, QString>("Ville", "[V]")));
    // Pins both sides of the limit of 21 replacements. The list holds 22 pairs, A0>M0 to A21>M21;
    // mid(1) leaves out the first, so 21 are accepted and the full 22 throw.
    QStringList vingt_deux;
    for (int i = 0; i < 22; ++i) vingt_deux << QString("A%1>M%1").arg(i);
    EXPECT_TRUE(GeneFichier::LitDescripteur("GENE_FICHIER:M;D;.htm:" + vingt_deux.mid(1).join(';') + ":C"));
    EXPECT_THROW(GeneFichier::LitDescripteur("GENE_FICHIER:M;D;.htm:" + vingt_deux.join(';') + ":C"), std::invalid_argument);
    EXPECT_THROW(GeneFichier::LitDescripteur("GENE_FICHIER:M;D;.htm:Nom:C"), std::invalid_argument);
}

// The extension decides how a value is escaped. Markup formats turn <, > and accented letters into
// entities, so "<b>Dupré</b>" shows as typed instead of becoming bold; .txt and .csv take the
// value unchanged. The comparison of the extension ignores case, as .XHTML and .RTF show.
TEST(GeneFichier, MarkersAreReplacedAndValuesStayText) {
    // Every reference except "Nom" gives an empty string, so the [V] marker tied to "Vide" must
    // vanish from the .htm result and leave nothing behind.
    const auto valeur = [](const QString& r) { return r == "Nom" ? QString::fromUtf8("<b>Dupré</b> {x}") : QString(); };
    struct Cas {
        const char* extension;
        const char* modele;
        const char* attendu;
    } cas[] = {
        {".htm", "<p>%nom% et %NOM%, *DATE*[V]</p>", "<p>&lt;b&gt;Dupr&#233;&lt;/b&gt; {x} et &lt;b&gt;Dupr&#233;&lt;/b&gt; {x}, 01/02/26</p>"},
        {".txt", "%NOM%", "<b>Dupré</b> {x}"},
        {".csv", "%NOM%;2", "<b>Dupré</b> {x};2"},
        {".svg", "<text>%NOM%</text>", "<text>&lt;b&gt;Dupr&#233;&lt;/b&gt; {x}</text>"},
        {".XHTML", "<p title=\"%NOM%\">%NOM%</p>",
         "<p title=\"&lt;b&gt;Dupr&#233;&lt;/b&gt; {x}\">&lt;b&gt;Dupr&#233;&lt;/b&gt; {x}</p>"},
    };
    for (const Cas& c : cas) {
        // A pair goes from the reference name to the marker. Markers match in any case: the .htm
        // template holds both %nom% and %NOM%, and both are replaced through the single %NOM%
        // pair.
        Descripteur d{"M", "Doc", c.extension, {{"Nom", "%NOM%"}, {"Vide", "[V]"}}, "C"};
        EXPECT_EQ(GeneFichier::Fusionne(QString::fromUtf8(c.modele), d, valeur, "01/02/26"), QString::fromUtf8(c.attendu))
            << c.extension;
    }
    // Here the pair's marker is in lower case and the template's in upper case, the reverse of the
    // .htm case. Braces delimit groups in RTF, so those of the value must come out as \{ and \},
    // or they would change the structure of the letter.
    Descripteur rtf{"M", "Doc", ".RTF", {{"Nom", "%nom%"}}, "C"};
    const QString lettre = GeneFichier::Fusionne("{\\rtf1\\ansi %NOM%\\par *DATE*}", rtf, valeur, "01/02/26");
    EXPECT_TRUE(lettre.contains("\\{x\\}")) << lettre.toStdString();
    EXPECT_TRUE(lettre.contains("01/02/26"));
    EXPECT_FALSE(lettre.contains("%NOM%"));
    // A value holding a marker or the date's keyword is text: nothing replaces inside it.
    Descripteur deux{"M", "Doc", ".txt", {{"Note", "%NOTE%"}, {"Nom", "%NOM%"}}, "C"};
    // Replacing one marker after the other over the whole text would fail here: %NOTE% would first
    // bring in "voir %NOM% le *DATE*", and the next steps would turn it into "voir Dupont le
    // 01/02/26".
    const auto note = [](const QString& r) { return r == "Note" ? QString("voir %NOM% le *DATE*") : QString("Dupont"); };
    EXPECT_EQ(GeneFichier::Fusionne("%NOTE% / %NOM% / *date*", deux, note, "01/02/26"), "voir %NOM% le *DATE* / Dupont / 01/02/26");
}

// Runs the whole of Execute in a temporary application folder with a one-table model. The two
// interactive steps, choosing a template row and showing the document, are passed as functions, so
// no window is needed.
class GeneFichierRun : public ::testing::Test {
protected:
    void SetUp() override {
        e.G_AppPath = dossier.Programme();
        auto t = TableEssai("Modeles", {"Nom", "Doc"});
        t->dossier = "Modeles";
        e.G_ListeTables.Add(t, "Modeles");
        source.v["Nom"] = "Dupont";
    }
    // G_frmMain() outlives the test, so the table and the path put there by SetUp are both taken
    // back. Otherwise the next test would find a "Modeles" table and a path to this test's folder.
    void TearDown() override {
        e.G_ListeTables.Remove("Modeles");
        e.G_AppPath = avant;
    }
    // Clearing affiche first makes it a witness for this run alone: it stays empty unless Execute
    // reaches the display step.
    QString Lance(const QString& desc, const QString& selection) {
        affiche.clear();
        return GeneFichier::Execute(desc, source, [&](ClassTable&) { return selection; },
                                    [&](const Descripteur&, const QString& chemin) { affiche = chemin; });
    }
    EtatApplication& e = G_frmMain();
    // Members are initialised in the order they are declared, so e must stay above avant. The path
    // is copied while the fixture is built, before SetUp replaces it.
    const QString avant = e.G_AppPath;
    DossierTemporaire dossier;
    Valeurs source;
    QString affiche;
};

TEST_F(GeneFichierRun, TheChosenTemplateIsMergedIntoTheTarget) {
    dossier.Ecrit("Modeles/Documents/D0000351.htm", "<p>%NOM% *DATE*</p>");
    const QString desc = "GENE_FICHIER:Modeles;Doc;.htm:Nom>%NOM%:Sortie";
    // The chosen row is one line with fields separated by tabs. The last one, 0000351, is the
    // document number, which leads to Modeles\Documents\D0000351.htm.
    EXPECT_EQ(Lance(desc, "0000001\tDevis\t0000351"), "");
    const QString cible = dossier.Programme() + "\\Sortie.htm";
    EXPECT_EQ(affiche, cible);
    const QString date = QDate::currentDate().toString("dd/MM/yy");
    EXPECT_EQ(*Disque::LitTexte(cible), "<p>Dupont " + date + "</p>");
    // No row chosen: nothing written, nothing shown.
    Disque::Supprime(cible);
    // The first run's document has just been deleted, so finding one now would prove that this run
    // wrote it. An empty choice counts as giving up, not as an error: no message either.
    EXPECT_EQ(Lance(desc, ""), "");
    EXPECT_FALSE(Disque::Existe(cible));
    EXPECT_TRUE(affiche.isEmpty());
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

// Each failure says "Erreur callback GeneFichier" and, under it, what failed.
TEST_F(GeneFichierRun, FailuresSayWhatFailed) {
    // The file exists and has the right extension but not the content of an RTF document, so the
    // .rtf case fails on reading and not on a missing template.
    dossier.Ecrit("Modeles/Documents/D0000352.rtf", "pas du RTF");
    dossier.Ecrit("Modeles/Documents/D0000351.htm", "<p>%NOM%</p>");
    const QString app = dossier.Programme();
    // Each of the 22 pairs is well formed, so only their number can be the cause of the refusal.
    const QString vingt_deux = QStringList(22, "a>b").join(';');
    // The two cases with a bad replacement leave the selection empty. Since an empty choice alone
    // ends silently, their message shows that a bad descriptor is reported even when no row is
    // chosen.
    struct Cas {
        QString desc;
        const char* selection;
        QString cause;
    } cas[] = {
        {"GENE_FICHIER:Modeles;Doc;.htm:" + vingt_deux + ":Sortie", "", "Le bouton donne plus de 21 remplacements (22)."},
        {"GENE_FICHIER:Modeles;Doc;.htm:Nom:Sortie", "", "Le remplacement « Nom » n'a pas de « > »."},
        {"GENE_FICHIER:Absente;Doc;.htm::Sortie", "1\tx\t0000351", "La table des modèles « Absente » n'existe pas."},
        {"GENE_FICHIER:Modeles;Inconnu;.htm::Sortie", "1\tx\t0000351",
         "Le champ « Inconnu » n'existe pas dans la table des modèles « Modeles »."},
        {"GENE_FICHIER:Modeles;Doc;.htm::Sortie", "1\tx\t0000399",
         "Modèle absent : " + app + "\\Modeles\\Documents\\D0000399.htm"},
        {"GENE_FICHIER:Modeles;Doc;.htm::Sortie", "1\tx\t..\\..\\secret",
         "Le modèle choisi n'a pas de numéro de document valable (« ..\\..\\secret »)."},
        {"GENE_FICHIER:Modeles;Doc;.rtf::Sortie", "1\tx\t0000352",
         "Modèle illisible : " + app + "\\Modeles\\Documents\\D0000352.rtf (ce n'est pas un document RTF)"},
        // A target outside the application folder.
        {"GENE_FICHIER:Modeles;Doc;.htm::..\\Sortie", "1\tx\t0000351",
         "Document refusé : ..\\Sortie.htm n'est pas dans le dossier de l'application."},
        {"GENE_FICHIER:Modeles;Doc;.htm::Modeles\\..\\..\\Sortie", "1\tx\t0000351",
         "Document refusé : Modeles\\..\\..\\Sortie.htm n'est pas dans le dossier de l'application."},
    };
    for (const Cas& c : cas) {
        // Emptied for each case, so that the joined texts below hold one message, the one of this
        // case.
        Repondeur().Vide();
        Lance(c.desc, c.selection);
        EXPECT_EQ(Repondeur().Textes().join('|').toStdString(), ("Erreur callback GeneFichier\r\n" + c.cause).toStdString());
        EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
        EXPECT_TRUE(affiche.isEmpty());
    }
    EXPECT_FALSE(Disque::Existe(dossier.Programme() + "\\Sortie.rtf"));
    // "..\Sortie" would land beside the temporary folder, so the check looks in its parent and not
    // in the application folder.
    EXPECT_FALSE(QFile::exists(QFileInfo(dossier.Local()).path() + "/Sortie.htm"));
}

// A template the user may not read, and a document the disk refuses: the message gives the
// system's cause, and the document written before stays as it was.
TEST_F(GeneFichierRun, AnUnreadableTemplateAndAFailedWriteSayTheirCause) {
    // The 20000 bytes of filler push the merged page well over the 4096-byte limit set below, so
    // the write fails for its size.
    const QString modele = dossier.Ecrit("Modeles/Documents/D0000351.htm", "<p>%NOM% " + QByteArray(20000, 'x') + "</p>");
    const QString desc = "GENE_FICHIER:Modeles;Doc;.htm:Nom>%NOM%:Sortie";
    const QString cible = dossier.Programme() + "\\Sortie.htm";
    dossier.Ecrit("Sortie.htm", "ancien");
    {
        // The limit is held by an object in its own block, so it ends with the block and covers
        // the run alone.
        LimiteTailleFichiers limite(4096);
        Lance(desc, "1\tx\t0000351");
    }
    EXPECT_EQ(Repondeur().Textes(), QStringList("Erreur callback GeneFichier\r\nLe document n'a pas pu être écrit : " +
                                                cible + " (erreur n°27: Fichier trop volumineux)"));
    // The old content is intact, neither emptied nor cut at 4096 bytes: a failed write must not
    // cost the user the previous document.
    EXPECT_EQ(Disque::LitTexte(cible), "ancien");
    EXPECT_TRUE(affiche.isEmpty());

    Repondeur().Vide();
    // Only the right to write is left to the owner, so the template is still found on the disk but
    // cannot be opened for reading.
    QFile::setPermissions(modele, QFileDevice::WriteOwner);
    {
        SansPassePartout sans_droits;
        // The root user reads a file whatever its permission bits say. Without this assertion, a
        // run under that account could read the template and the test would fail for a misleading
        // reason.
        ASSERT_TRUE(sans_droits.Actif());
        Lance(desc, "1\tx\t0000351");
    }
    QFile::setPermissions(modele, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(Repondeur().Textes(), QStringList("Erreur callback GeneFichier\r\nModèle illisible : " + dossier.Programme() +
                                                "\\Modeles\\Documents\\D0000351.htm (erreur n°13: Permission refusée)"));
    EXPECT_EQ(Disque::LitTexte(cible), "ancien");
}

class GeneFichierDemo : public DemoChargee {};

// The demo's template table: its quote page and its letter, merged for one quote.
TEST_F(GeneFichierDemo, TheDemoTemplatesMergeARecord) {
    Valeurs source;
    source.v = {{"Numero", "D25-001"}, {"Client", "<script>x</script>"}, {"Objet", "Four"}, {"TotalHT", "1 148,00"}};
    QString page;
    // The lambda holds source by reference, so the values inserted after it are seen by both
    // merges. It drops the result of Execute; failures are caught by the check further down that
    // no message was shown.
    const auto lance = [&](const QString& desc, const QString& numero) {
        GeneFichier::Execute(desc, source, [&](ClassTable&) { return "1\tx\t" + numero; },
                             [&](const Descripteur&, const QString& chemin) { page = chemin; });
    };
    source.v.insert("_DATE_COURANTE", "01/02/26");
    source.v.insert("Nom", "<script>x</script>");
    // These markers have no closing sign, only a leading underscore, and the current date goes
    // through an ordinary pair whose reference and marker have the same name.
    lance("GENE_FICHIER:Modeles;Document;.htm:Numero>_Numero;Client>_Client;Objet>_Objet;TotalHT>_TotalHT;"
          "_DATE_COURANTE>_DATE_COURANTE:Donnees\\Devis_imprime",
          "0000352");
    ASSERT_EQ(page, e.G_AppPath + "\\Donnees\\Devis_imprime.htm");
    const QString html = *Disque::LitTexte(page);
    EXPECT_TRUE(html.contains("<h2>Devis D25-001</h2>"));
    EXPECT_TRUE(html.contains("Client : &lt;script&gt;x&lt;/script&gt;"));
    EXPECT_TRUE(html.contains("le 01/02/26"));
    EXPECT_FALSE(html.contains("_DATE_COURANTE"));
    lance("GENE_FICHIER:Modeles;Document;.rtf:Nom>_Nom:DEFAUT\\Lettre", "0000351");
    ASSERT_EQ(page, e.G_AppPath + "\\DEFAUT\\Lettre.rtf");
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(" | ").toStdString();
    if (LectureExterne::Present("unrtf")) {
        // The angle brackets come through as typed, since < and > have no special meaning in RTF,
        // whereas the same client name was turned into entities in the page above.
        EXPECT_TRUE(LectureExterne::ParUnrtf(Disque::Local(page)).contains("<script>x</script>"));
    }
    // unrtf is a bonus check, skipped when it is not installed; LibreOffice is required, and its
    // absence fails the test.
    ASSERT_TRUE(LectureExterne::Present("soffice")) << "LibreOffice est nécessaire";
    const QString texte = LectureExterne::ParLibreOffice(Disque::Local(page));
    EXPECT_TRUE(texte.contains("<script>x</script>")) << texte.toStdString();
    EXPECT_TRUE(texte.contains("Nous vous remercions"));
}

} // namespace
