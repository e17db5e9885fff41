// The demo's sample take-off project exported through the dialog in every format, each file
// compared byte for byte with the one laid out by hand; the dialog's checks and settings.
#include "exchange/frmExportMetre.h"

#include "controls/frmChoixDossier.h"

#include "core/Codec.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassTable.h"
#include "controls/ControlBouton.h"
#include "tests/support/DemoChargee.h"
#include "tests/support/Ecran.h"
#include "tests/support/Modales.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Pairs.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// The settings file as the dialog reads it: one tab-separated line for each key, %1 being the
// export folder. The sixteen column values are all 1, so every column is exported.
const QString Reglages = QStringLiteral("PATH_EXPORT\t%1\r\nOPEN_ENTREPRISE\t01\t02\tDEV\r\n"
                                        "COLONNES\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\r\n");

// Adds to the loaded demo one project record in its raw form, a line of tab-separated cells, which
// is what the dialog is given.
class DemoMetre : public DemoChargee {
protected:
    void SetUp() override {
        DemoChargee::SetUp();
        e.ControlBD = &bd;
        projets = tables.Item("ProjetsMetres");
        // The tab after the key is part of the search, so a longer key beginning with the same
        // digits does not match.
        for (const QString& l : bd.GetContenuUneBD(dossier.Programme() + "\\" + projets->NomFichier, *projets, true)
                                    .split("\r\n"))
            if (l.startsWith("0000037\t")) valeurs = l;
        // A demo without this record stops here: after a fatal failure in SetUp, gtest does not
        // run the test body, which would otherwise export an empty record.
        ASSERT_FALSE(valeurs.isEmpty());
    }
    // The export folder of a code, with the fixed settings.
    QString Dossier(const QString& nom) {
        // The folder has to exist, since the dialog refuses one that does not.
        QDir(dossier.Local()).mkpath("exports/" + nom);
        const QString d = dossier.Programme() + "\\exports\\" + nom;
        // Replaces the whole settings file, and with it whatever an earlier dialog saved. Call
        // this before building the dialog that is to use the folder.
        Disque::EcritTexte(dossier.Programme() + "\\params_metre.dat", Reglages.arg(d));
        return d;
    }
    static QByteArray Attendu(const QString& nom) {
        QFile f(QStringLiteral(QV_SOURCE_DIR "/tests/fixtures/metre/") + nom);
        // A missing fixture gives a marker holding its name, so the failed comparison says which
        // one is absent. The marker differs from the one Ecrit returns, so a missing fixture and a
        // missing export never compare equal.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent: ") + nom.toUtf8() + ">";
    }
    QByteArray Ecrit(const QString& chemin) const { return Disque::LitOctets(chemin).value_or("<absent>"); }

    std::shared_ptr<ClassTable> projets;
    // Cells in column order, the column of indice 1 being the first one.
    QString valeurs;
};

TEST_F(DemoMetre, EveryCodeWritesItsFileByteForByte) {
    // The separator and the number of fields check the shape of each line apart from the fixture;
    // 0 fields turns that check off. The last two codes share one fixture, so their files must be
    // identical.
    const struct {
        const char* code;
        const char* attendu;
        QChar separateur;
        int champs;
    } cas[] = {
        {"CSV1", "CSV1.txt", ';', 16},       {"CSV1C", "CSV1C.txt", ';', 16},
        {"ALFAGEC", "ALFAGEC.txt", ';', 13}, {"ALFAGECC", "ALFAGECC.txt", ';', 13},
        {"EVOLUBAT", "EVOLUBAT.txt", ';', 6}, {"EVOLUBATC", "EVOLUBATC.txt", ';', 6},
        {"UNIONMATERIAUX", "UNIONMATERIAUX.txt", ';', 5}, {"UNIONMATERIAUXC", "UNIONMATERIAUXC.txt", ';', 5},
        {"RUBIS", "RUBIS.txt", ';', 15},     {"RUBISC", "RUBISC.txt", ';', 15},
        {"RUBISV2", "RUBISV2.txt", ';', 15}, {"RUBISV2C", "RUBISV2C.txt", ';', 15},
        {"SEFOR", "SEFOR.txt", ';', 15},     {"SEFORC", "SEFORC.txt", ';', 15},
        {"DISTEL", "DISTEL.txt", '|', 18},   {"DISTELC", "DISTELC.txt", '|', 18},
        {"GESI", "GESI.txt", '|', 6},        {"GESIC", "GESIC.txt", '|', 6},
        {"OPENENTREPRISE", "OPENENTREPRISE.txt", ';', 15}, {"OPENENTREPRISEC", "OPENENTREPRISEC.txt", ';', 15},
        {"OPENPRO", "OPENPRO.txt", ';', 0},  {"CCL", "CCL.txt", ';', 0},
        {"CCLC", "CCLC.txt", ';', 0},        {"WINNMAT", "WINNMAT.txt", ';', 45},
        {"WINNMATC", "WINNMATC.txt", ';', 45}, {"SESAME", "SESAME.txt", ';', 0},
        {"SESAMEC", "SESAMEC.txt", ';', 0},  {"BATAPPLI", "BATAPPLI.txt", '\t', 3},
        {"EXPORT_METRE_GENE", "GENE.txt", '\t', 0}, {"EXPORT_ORSEZRD", "GENE.txt", '\t', 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.code);
        // Forgets the messages of the previous code, so that the exact list expected below belongs
        // to this one.
        Repondeur().Vide();
        const QString d = Dossier(c.code);
        QString nom;
        {
            // The dialog lives only in this block and is destroyed before its file is read; the
            // proposed name is kept outside for that reading.
            frmExportMetre f;
            f.Initialisation(projets, valeurs, c.code);
            f.show();
            nom = f.NomFichier->text();
            EXPECT_EQ(f.PathDossier->text(), d);
            Ecran::Clique(f.Generer);
            EXPECT_EQ(f.result(), QDialog::Accepted);
        }
        // The whole list is compared, so an extra warning or question fails as well as a missing
        // message.
        EXPECT_EQ(Repondeur().Textes(), QStringList{"Export terminé"});
        EXPECT_EQ(Repondeur().Dernier().demande.titre, "Confirmation");
        const QByteArray octets = Ecrit(d + "\\" + nom);
        EXPECT_EQ(octets, Attendu(c.attendu));
        QList<QByteArray> lignes = octets.split('\n');
        // The piece after the last newline must be empty, which shows that the file ends with a
        // line end. It is taken off so that the loop sees real lines only.
        EXPECT_TRUE(lignes.takeLast().isEmpty());
        for (const QByteArray& l : lignes) {
            // The split removed the '\n' only, so a CRLF line still carries its '\r'.
            ASSERT_TRUE(l.endsWith('\r'));
            if (c.champs) {
                // Separators are counted as raw bytes: 15 semicolons make the 16 fields of CSV1. A
                // separator inside a value would count too.
                EXPECT_EQ(l.count(char(c.separateur.unicode())) + 1, c.champs);
            }
            if (QLatin1String(c.code).startsWith(QLatin1String("SESAME"))) {
                // Fixed-width lines: 923 bytes plus the '\r' left by the split.
                EXPECT_EQ(l.size(), 923 + 1);
            }
        }
    }
    // The proposed names.
    EXPECT_TRUE(Disque::EstFichier(dossier.Programme() + "\\exports\\CSV1\\Dupont-Martin-DV0001234.csv"));
    EXPECT_TRUE(Disque::EstFichier(dossier.Programme() + "\\exports\\CCL\\Dupont-Martin-DV0001234.xml"));
    // This code proposes a fixed name, where CSV1 and CCL put the project's number in theirs. Each
    // code exported to its own folder, so the files of the loop are all still there to be looked
    // up.
    EXPECT_TRUE(Disque::EstFichier(dossier.Programme() + "\\exports\\ALFAGEC\\metre_rivorudo.csv"));
    EXPECT_TRUE(Disque::EstFichier(dossier.Programme() + "\\exports\\SEFORC\\METRE.csv"));
    EXPECT_TRUE(Disque::EstFichier(dossier.Programme() + "\\exports\\SESAME\\Dupont-Martin-DV0001234.txt"));
}

// A designation holding "→", which Windows-1252 lacks: every peer's format refuses the export
// naming where the character is (the project by its number, the article's list, field and
// row), and writes nothing; the XML file writes a reference.
TEST_F(DemoMetre, ACharacterWindows1252LacksRefusesTheFixedFormatsAndIsAReferenceInXml) {
    QString avec_fleche = valeurs;
    avec_fleche.replace(QString::fromUtf8("Joint époxy"), QString::fromUtf8("Joint → époxy"));
    // If the demo's wording changed, the replacement would find nothing and every export below
    // would run on a plain record; this stops the test first.
    ASSERT_NE(avec_fleche, valeurs);
    const QString refus = QString::fromUtf8("Le caractère \"→\" (U+2192) ne peut pas être écrit dans ce fichier : "
                                            "table \"Projets métrés\", fiche \"DV0001234\", champ \"Articles 1 / "
                                            "Désignation\", ligne 3.\r\nRemplacez-le ; aucun fichier n'a été écrit.");
    const char* codes[] = {"CSV1",  "CSV1C",  "ALFAGEC", "ALFAGECC", "EVOLUBAT", "EVOLUBATC", "UNIONMATERIAUX",
                           "RUBIS", "RUBISV2", "SEFOR",  "DISTEL",  "GESI",     "OPENENTREPRISE", "OPENPRO",
                           "WINNMAT", "SESAME", "BATAPPLI", "TOUTFAIRE", "EXPORT_METRE_GENE", "EXPORT_ORSEZRD",
                           "CCL", "CCLC"};
    for (const char* code : codes) {
        SCOPED_TRACE(code);
        Repondeur().Vide();
        const QString d = Dossier(code);
        // Covers both CCL and CCLC.
        const bool xml = QLatin1String(code).startsWith(QLatin1String("CCL"));
        QString nom;
        {
            frmExportMetre f;
            f.Initialisation(projets, avec_fleche, code);
            nom = f.NomFichier->text();
            f.show();
            Ecran::Clique(f.Generer);
        }
        if (xml) {
            EXPECT_EQ(Repondeur().Textes(), QStringList{"Export terminé"});
            // 8594 is U+2192 in decimal. The é stays the single byte E9, as Windows-1252 has it:
            // only the character the encoding lacks becomes a reference.
            EXPECT_TRUE(Ecrit(d + "\\" + nom).contains("Joint &#8594; \xE9poxy")) << Ecrit(d + "\\" + nom).toStdString();
            continue;
        }
        // These formats carry no designation of an article with a reference: the character is
        // not in their file.
        if (QStringList{"RUBIS", "RUBISV2", "SEFOR", "SESAME"}.contains(QLatin1String(code))) {
            // The arrow is in the record all the same, and the export succeeds: a refusal depends
            // on what the format writes, not on everything the record holds.
            EXPECT_EQ(Repondeur().Textes(), QStringList{"Export terminé"});
            EXPECT_FALSE(Ecrit(d + "\\" + nom).contains("Joint")) << Ecrit(d + "\\" + nom).toStdString();
            continue;
        }
        // Exactly one message: the refusal, with no "Export terminé" after it. Being an ASSERT, it
        // also keeps Dernier from being asked for when nothing was shown.
        ASSERT_EQ(Repondeur().appels.size(), 1) << Repondeur().Textes().join('|').toStdString();
        EXPECT_EQ(Repondeur().Dernier().demande.texte, refus) << Repondeur().Dernier().demande.texte.toStdString();
        EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
        // The refusal has to come before a file is created, so not even an empty one may be in the
        // folder.
        EXPECT_TRUE(Disque::Liste(d).isEmpty()) << Disque::Liste(d).join('|').toStdString();
    }
}

// A control character in a comment is dropped from the XML file, which xmllint reads.
TEST_F(DemoMetre, AControlCharacterInACommentLeavesTheCclFileWellFormed) {
    // indice counts from 1 and the list from 0, hence c - 1 below.
    const int c = projets->ListeAttribut.Item("Commentaire")->indice;
    QStringList cellules = valeurs.split('\t');
    ASSERT_GT(cellules.size(), c - 1);
    // Three control characters, 01, 1B and 07, none of which XML 1.0 allows. The literal is cut
    // after \x01 because the escape would otherwise take the following "e" as one more hexadecimal
    // digit.
    cellules[c - 1] = QStringLiteral("Acc\x01" "es\x1B code\x07 1234 ") + QString::fromUtf8("→ Łódź");
    const QString d = Dossier("CCL");
    QString nom;
    {
        frmExportMetre f;
        f.Initialisation(projets, cellules.join('\t'), "CCL");
        nom = f.NomFichier->text();
        f.show();
        Ecran::Clique(f.Generer);
    }
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Export terminé"});
    const QByteArray octets = Ecrit(d + "\\" + nom);
    // The control characters vanish without leaving a space. Ł (321) and ź (378) are not in
    // Windows-1252 and become references, while ó is and stays the byte F3. This literal is cut
    // too, as "d" is a hexadecimal digit.
    EXPECT_TRUE(octets.contains("<commentaire>Acces code 1234 &#8594; &#321;\xF3" "d&#378;</commentaire>")) << octets.toStdString();
    ASSERT_FALSE(QStandardPaths::findExecutable("xmllint").isEmpty()) << "xmllint is missing (libxml2-utils)";
    QProcess iconv;
    // The export is in Windows-1252. iconv makes a UTF-8 copy of it, and that copy is what xmllint
    // gets on its standard input, named by "-".
    iconv.start("iconv", {"-f", "WINDOWS-1252", "-t", "UTF-8", Disque::Local(d + "\\" + nom)});
    ASSERT_TRUE(iconv.waitForFinished());
    QProcess xmllint;
    xmllint.start("xmllint", {"--noout", "-"});
    xmllint.write(iconv.readAllStandardOutput());
    // xmllint reads until the end of its input; without this it would go on waiting and
    // waitForFinished would time out.
    xmllint.closeWriteChannel();
    ASSERT_TRUE(xmllint.waitForFinished());
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
}

TEST_F(DemoMetre, ToutFaireWritesItsThreeFiles) {
    const QString d = Dossier("TOUTFAIRE");
    // An older file under one of the three names. It must be replaced without a question, as
    // "Export terminé" is the only message expected, and an old line left behind the new text
    // would fail the byte comparison.
    Disque::EcritTexte(d + "\\CDELGNPF.TXT", "ancienne\r\nplus longue\r\nencore\r\nencore\r\nencore\r\nencore\r\nencore\r\n");
    frmExportMetre f;
    f.Initialisation(projets, valeurs, "TOUTFAIRE");
    f.show();
    // The three file names are fixed by the format, so there is no name to propose or type.
    EXPECT_TRUE(f.NomFichier->isHidden());
    EXPECT_TRUE(f.LabNomFichier->isHidden());
    Ecran::Clique(f.Generer);
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Export terminé"});
    for (const char* nom : {"CDEENTPF.TXT", "CDELGNPF.TXT", "LGNCOMPF.TXT"})
        EXPECT_EQ(Ecrit(d + "\\" + nom), Attendu(QStringLiteral("TOUTFAIRE_") + nom)) << nom;
    // No file with a tilde in its name may stay next to the three.
    EXPECT_TRUE(Disque::Liste(dossier.Programme() + "\\exports\\TOUTFAIRE", "*~*").isEmpty());
}

TEST_F(DemoMetre, TheCclFilePassesXmllint) {
    const QString d = Dossier("CCL");
    frmExportMetre f;
    f.Initialisation(projets, valeurs, "CCL");
    f.show();
    Ecran::Clique(f.Generer);
    // iconv is an outside program and needs the real path, not the backslash form the dialog works
    // with.
    const QString fichier = Disque::Local(d + "\\" + f.NomFichier->text());
    ASSERT_TRUE(Pairs::Present("xmllint", "libxml2-utils"));
    QProcess iconv;
    iconv.start("iconv", {"-f", "WINDOWS-1252", "-t", "UTF-8", fichier});
    ASSERT_TRUE(iconv.waitForFinished());
    const QByteArray utf8 = iconv.readAllStandardOutput();
    // The euro sign is the single byte 80 in Windows-1252 and E2 82 AC in UTF-8. Finding the
    // latter shows that the conversion took place, so xmllint is not handed an empty or
    // unconverted text.
    ASSERT_TRUE(utf8.contains("Forfait pose 150 \xE2\x82\xAC HT"));
    QProcess xmllint;
    xmllint.start("xmllint", {"--noout", "-"});
    xmllint.write(utf8);
    xmllint.closeWriteChannel();
    ASSERT_TRUE(xmllint.waitForFinished());
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
}

TEST_F(DemoMetre, TheDialogChecksItsChoicesAndKeepsItsSettings) {
    const QString d = Dossier("CSV1");
    // Each row breaks one rule and keeps the rest valid, so its message can come from that rule
    // only. "*" stands for the valid folder d. Both kinds of slash count as a folder in the name.
    const struct {
        const char* dossier;
        const char* nom;
        QString message;
    } refus[] = {
        {"", "x.csv", "Erreur: Vous devez choisir le dossier d'exportation !"},
        {"*", "", "Erreur: Vous devez entrer le nom du fichier à créer !"},
        {"*", "..\\x.csv", "Erreur: Le nom du fichier ne doit pas contenir de nom de dossier !"},
        {"*", "a/x.csv", "Erreur: Le nom du fichier ne doit pas contenir de nom de dossier !"},
        {"C:\\nulle\\part", "x.csv", "Erreur: le dossier choisi n'existe pas (C:\\nulle\\part)"},
    };
    for (const auto& r : refus) {
        Repondeur().Vide();
        frmExportMetre f;
        f.Initialisation(projets, valeurs, "CSV1");
        f.show();
        f.PathDossier->setText(QString(r.dossier) == "*" ? d : r.dossier);
        f.NomFichier->setText(r.nom);
        Ecran::Clique(f.Generer);
        EXPECT_EQ(Repondeur().Textes(), QStringList{r.message});
        // 0 is the result of a dialog that was not accepted: the refusal left it open, with
        // nothing exported.
        EXPECT_EQ(f.result(), 0);
    }
    // Checked before the next step puts a file there: none of the five refusals created one.
    EXPECT_TRUE(Disque::Liste(d).isEmpty());

    // No to the replace question: the old file stays, the dialog stays open, the settings
    // are saved.
    Disque::EcritTexte(d + "\\Dupont-Martin-DV0001234.csv", "ancien\r\n");
    Repondeur().Vide();
    Repondeur().Repondra(Plateforme::Reponse::Non);
    {
        frmExportMetre f;
        f.Initialisation(projets, valeurs, "CSV1");
        f.show();
        // Asks whether the frame would show inside the dialog, whatever the state of the window on
        // the screen.
        EXPECT_TRUE(f.FrameColonnes->isVisibleTo(&f));
        EXPECT_FALSE(f.FrameOpenEntreprise->isVisibleTo(&f));
        // The second box, which is the second value of the COLONNES line expected below: 1, 0,
        // then fourteen times 1.
        f.Colonnes.at(1)->setChecked(false);
        // With the trailing backslash the existing file must still be found, and the settings keep
        // the path as it was typed.
        f.PathDossier->setText(d + "\\");
        Ecran::Clique(f.Generer);
        EXPECT_EQ(f.result(), 0);
    }
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Le fichier existe déjà.. Voulez-vous le remplacer ?"});
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Confirmation");
    EXPECT_EQ(Ecrit(d + "\\Dupont-Martin-DV0001234.csv"), "ancien\r\n");
    const QString params = Disque::LitTexte(dossier.Programme() + "\\params_metre.dat").value_or("");
    // The OPEN_ENTREPRISE values are written back unchanged although their frame was hidden, so an
    // export in one format does not lose the settings of another.
    EXPECT_EQ(params, "PATH_EXPORT\t" + d + "\\\r\nOPEN_ENTREPRISE\t01\t02\tDEV\r\n"
                      "COLONNES\t1\t0\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\r\n");

    // Fourteen column values: "Compte client" and "Couleur" stay ticked.
    Disque::EcritTexte(dossier.Programme() + "\\params_metre.dat",
                       "COLONNES\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\r\nINCONNU\tx\r\n");
    // The settings read here also have a key the dialog does not know and no PATH_EXPORT line;
    // neither may keep it from loading the columns. With sixteen boxes and fourteen values, the
    // last two boxes get none.
    frmExportMetre f;
    f.Initialisation(projets, valeurs, "CSV1");
    f.show();
    QStringList coches;
    for (QCheckBox* c : f.Colonnes)
        if (c->isChecked()) coches << c->text();
    EXPECT_EQ(coches, (QStringList{"Compte client", "Couleur"}));
    EXPECT_EQ(f.LabFormatFichier->text(), "Type : CSV1");
}

TEST_F(DemoMetre, EachCodeShowsItsOwnParts) {
    // ALFAGEC and ALFAGECC propose the same name, but only the second lets it be edited. The last
    // code is one the dialog has no special parts for: it opens with a .txt name and none of the
    // three frames.
    const struct {
        const char* code;
        const char* nom;
        bool colonnes, open_entreprise, publicite, nom_modifiable;
    } cas[] = {
        {"OPENENTREPRISEC", "Dupont-Martin-DV0001234.csv", false, true, false, true},
        {"ALFAGEC", "metre_rivorudo.csv", false, false, false, false},
        {"ALFAGECC", "metre_rivorudo.csv", false, false, false, true},
        {"EXPORT_ORSEZRD", "Dupont-Martin-DV0001234.txt", false, false, true, true},
        {"EXPORT_METRE_INCONNU", "Dupont-Martin-DV0001234.txt", false, false, false, true},
    };
    // One call serves all the codes, because no dialog here generates or saves anything. It also
    // writes the 01, 02 and DEV read back below.
    Dossier("divers");
    for (const auto& c : cas) {
        frmExportMetre f;
        f.Initialisation(projets, valeurs, c.code);
        f.show();
        EXPECT_EQ(f.NomFichier->text(), c.nom) << c.code;
        EXPECT_EQ(f.FrameColonnes->isVisibleTo(&f), c.colonnes) << c.code;
        EXPECT_EQ(f.FrameOpenEntreprise->isVisibleTo(&f), c.open_entreprise) << c.code;
        EXPECT_EQ(f.FrameOrseZrd->isVisibleTo(&f), c.publicite) << c.code;
        EXPECT_EQ(!f.NomFichier->isReadOnly(), c.nom_modifiable) << c.code;
        if (c.open_entreprise) {
            EXPECT_EQ(QStringList({f.MvtSociete->text(), f.MvtAgence->text(), f.MvtType->text()}),
                      (QStringList{"01", "02", "DEV"}));
        }
    }
}

// "Parcourir": the picker opens on the typed folder; "Annuler" keeps it, "OK" takes the chosen one.
TEST_F(DemoMetre, BrowseOpensTheFolderPicker) {
    frmExportMetre f;
    f.Initialisation(projets, valeurs, "CSV1");
    f.show();
    f.PathDossier->setText("C:\\avant");
    QString ouvert;
    // Has to be set up before the click: the picker is modal, so the click returns only once the
    // picker is closed, and this function is what closes it.
    QuandModale<frmChoixDossier>(&f, [&](frmChoixDossier& c) {
        // Read before the click on Annuler, while it still holds the folder the picker was opened
        // with.
        ouvert = c.G_DossierChoisi;
        Ecran::Clique(c.Annuler);
    });
    Ecran::Clique(f.Parcourir);
    EXPECT_EQ(ouvert, "C:\\avant");
    EXPECT_EQ(f.PathDossier->text(), "C:\\avant");
    // Set up anew for the second opening, this time choosing a folder and confirming.
    QuandModale<frmChoixDossier>(&f, [&](frmChoixDossier& c) {
        EXPECT_TRUE(c.OuvreDossier(dossier.Local()));
        Ecran::Clique(c.Valider);
    });
    Ecran::Clique(f.Parcourir);
    // The picker was given the local path, and the dialog receives the same folder in the
    // program's own form.
    EXPECT_EQ(f.PathDossier->text(), dossier.Programme());
}

} // namespace
