/*
 * Checks the settings file, the text-file helpers, the program launcher and the lookup of the
 * program tied to a file type. Paths go to the tested code with backslashes, while Qt calls get
 * the local form with slashes; Disque::Programme and Disque::Local convert between the two.
 * Message boxes are recorded by Repondeur, where the tests read their title and text. Two tests
 * replace state shared by the whole process, the installed launcher and the XDG variables, and put
 * it back before checking what came back.
 */
#include "tools/abaquine/Divers.h"
#include "tools/abaquine/Params.h"

#include "core/Disque.h"
#include "platform/Processus.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include "tests/tools/abaquine/Affichage.h"

#include <gtest/gtest.h>

using namespace Abaquine;

namespace {
// As the system language this word selects FR; the other values tried here, "English" and an empty
// one, select EN.
const QString Francais = QString::fromUtf8("français");
}

// The system language counts only while no LANGUE line is found: the last row has other keys but
// no LANGUE, so English gives EN. With a repeated key the last line wins, so MILLIERS 0 then 1
// gives 1, and a third cell, an unknown key or a line without a tab changes nothing.
TEST(Params, DefaultsAndReading) {
    struct Cas {
        QString texte;  // null: no file
        QString langueSysteme;
        QString langue, deux, trois, milliers;
    };
    const Cas cas[] = {
        {QString(), Francais, "FR", "1", "0", "1"},
        {QString(), "English", "EN", "1", "0", "1"},
        {QString(), "", "EN", "1", "0", "1"},
        {"LANGUE\t\r\n", "English", "FR", "1", "0", "1"},  // an empty value falls back to FR
        {"langue\tEN\r\n", Francais, "FR", "1", "0", "1"},  // keys are compared exactly
        {"LANGUE\tEN\r\n2CHIFFRES\t0\r\n3CHIFFRES\t1\r\nMILLIERS\t0\r\n", Francais, "EN", "0", "1", "0"},
        {"MILLIERS\t0\r\nMILLIERS\t1\textra\r\nAUTRE\tx\r\nseul\r\n", Francais, "FR", "1", "0", "1"},
        {"2CHIFFRES\t1\n3CHIFFRES\t1\n", "English", "EN", "1", "1", "1"},
    };
    for (const Cas& c : cas) {
        const ParamsAbaquine p = LitTexteParams(c.texte, c.langueSysteme);
        EXPECT_EQ(p.G_Langue, c.langue) << qPrintable(c.texte);
        EXPECT_EQ(p.G_2Chiffres, c.deux) << qPrintable(c.texte);
        EXPECT_EQ(p.G_3Chiffres, c.trois) << qPrintable(c.texte);
        EXPECT_EQ(p.G_Milliers, c.milliers) << qPrintable(c.texte);
    }
}

TEST(Params, FileRoundTrip) {
    DossierTemporaire d;
    // No file has been written yet, so the language comes from the second argument.
    EXPECT_EQ(GetParams(d.Programme(), "English").G_Langue, "EN");
    ParamsAbaquine p;
    p.G_Langue = "EN";
    p.G_3Chiffres = "1";
    p.G_2Chiffres = "0";
    ASSERT_TRUE(SaveParams(d.Programme(), p));
    const auto octets = Disque::LitOctets(d.Programme() + "\\params_abaquine.txt");
    ASSERT_TRUE(octets);
    // The order of the lines is fixed by the writer, not by the order of the assignments above,
    // and G_Milliers, left alone, is written with its default of 1.
    EXPECT_EQ(*octets, QByteArray("LANGUE\tEN\r\n2CHIFFRES\t0\r\n3CHIFFRES\t1\r\nMILLIERS\t1\r\n"));
    // The system language differs from the saved one on purpose: EN can then come from the file
    // alone.
    const ParamsAbaquine relu = GetParams(d.Programme(), Francais);
    EXPECT_EQ(relu.G_Langue, "EN");
    EXPECT_EQ(relu.G_2Chiffres, "0");
    EXPECT_EQ(relu.G_3Chiffres, "1");
}

TEST(Divers, TextFiles) {
    DossierTemporaire d;
    const QString chemin = d.Programme() + "\\a.txt";
    EXPECT_FALSE(Divers::IsFichierPresent(chemin));
    ASSERT_TRUE(Divers::CreeFichierTexte(QString::fromUtf8("é\r\nligne"), chemin));
    // The accented letter takes one byte, E9, so the file is ANSI and not UTF-8, and the line
    // break is kept as given.
    EXPECT_EQ(*Disque::LitOctets(chemin), QByteArray("\xE9\r\nligne"));
    // An empty text leaves an existing, empty file.
    ASSERT_TRUE(Divers::CreeFichierTexte(QString(), chemin));
    EXPECT_TRUE(Divers::IsFichierPresent(chemin));
    EXPECT_EQ(Disque::Taille(chemin), 0);
    // No box so far, which lets the count of 1 further down stand for the failed write.
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    EXPECT_TRUE(Divers::EffaceFichier(chemin));
    EXPECT_FALSE(Divers::IsFichierPresent(chemin));
    EXPECT_FALSE(Divers::IsFichierPresent(d.Programme()));  // a folder is no file
    // A file that cannot be written is told.
    EXPECT_FALSE(Divers::CreeFichierTexte("x", d.Programme() + "\\absent\\b.txt"));
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
    EXPECT_TRUE(Repondeur().Dernier().demande.texte.startsWith(QString::fromUtf8("Erreur lors de l'écriture du fichier: ")));
}

TEST(Divers, LanceProgramme) {
    DossierTemporaire d;
    struct Lancement {
        QString programme;
        QStringList arguments;
    };
    QList<Lancement> lances;
    Plateforme::Processus::Lanceur lanceur;
    lanceur.lance = [&](const QString& p, const QStringList& a, const QString&) {
        lances.push_back({p, a});
        return true;
    };
    Plateforme::Processus::InstalleLanceur(&lanceur);
    const QString maj = Disque::Programme(d.Ecrit("POWERPNT.EXE", "x"));
    const QString min = Disque::Programme(d.Ecrit("powerpnt.exe", "x"));
    const QString autre = Disque::Programme(d.Ecrit("navigateur", "x"));
    Divers::LanceProgramme(maj, "diapo.pps");
    Divers::LanceProgramme(min, "diapo.pps");
    Divers::LanceProgramme(autre, "a \"b\" ; c");
    Divers::LanceProgramme(d.Programme() + "\\absent", "x");
    // The launcher and the list it fills are locals of this test, so the pointer must be withdrawn
    // before they go out of scope.
    Plateforme::Processus::InstalleLanceur(nullptr);
    ASSERT_EQ(lances.size(), 3);
    EXPECT_EQ(lances[0].programme, Disque::Local(maj));
    // The name in capitals gets "/s" before the document; the same name in small letters gets the
    // document alone.
    EXPECT_EQ(lances[0].arguments, QStringList({"/s", "diapo.pps"}));
    EXPECT_EQ(lances[1].arguments, QStringList({"diapo.pps"}));
    // Quotes, spaces and the semicolon stay inside one argument: the text is not split as a shell
    // would do.
    EXPECT_EQ(lances[2].arguments, QStringList({"a \"b\" ; c"}));
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, "Erreur: Outils inexistant: " + d.Programme() + "\\absent");
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
}

TEST(Divers, ProgrammeAssocie) {
    DossierTemporaire d;
    EXPECT_EQ(Divers::ProgrammeAssocie(""), "");
    EXPECT_EQ(Divers::ProgrammeAssocie(d.Programme() + "\\absent.htm"), "");
    // A desktop whose choice for web pages is a program of the test folder.
    const QString programme = d.Ecrit("bin/navigo", "#!/bin/sh\n");
    // Ecrit only writes the content; the owner's execute right is added here so that the entry
    // points to a program that can run.
    QFile::setPermissions(programme, QFile::permissions(programme) | QFile::ExeOwner);
    // The first choice, absent.desktop, has no file in the data folder, so the search must go on
    // to navigo.desktop.
    d.Ecrit("config/mimeapps.list", "[Default Applications]\ntext/html=absent.desktop;navigo.desktop;\n");
    d.Ecrit("data/applications/navigo.desktop",
            QString("[Desktop Entry]\nType=Application\nName=Navigo\nExec=\"" + programme + "\" %u\n").toUtf8());
    // The file must exist, as a missing one gives an empty answer, and being empty it can be known
    // as a web page by its name alone.
    d.Ecrit("page.htm", "");
    const QByteArray anciens[] = {qgetenv("XDG_CONFIG_HOME"), qgetenv("XDG_CONFIG_DIRS"), qgetenv("XDG_DATA_HOME"),
                                  qgetenv("XDG_DATA_DIRS")};
    qputenv("XDG_CONFIG_HOME", (d.Local() + "/config").toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", (d.Local() + "/vide").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (d.Local() + "/data").toLocal8Bit());
    // The type database stays where the system keeps it.
    const QByteArray systeme = anciens[3].isEmpty() ? QByteArray("/usr/local/share:/usr/share") : anciens[3];
    qputenv("XDG_DATA_DIRS", (d.Local() + "/vide:").toLocal8Bit() + systeme);
    const QString trouve = Divers::ProgrammeAssocie(d.Programme() + "\\page.htm");
    const char* noms[] = {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS"};
    for (int i = 0; i < 4; ++i) {
        // A null value means the variable was not set, which differs from set but empty, so it is
        // removed rather than set to "". Both arrays must keep the same order.
        if (anciens[i].isNull()) qunsetenv(noms[i]);
        else qputenv(noms[i], anciens[i]);
    }
    EXPECT_EQ(trouve, Disque::Programme(QFileInfo(programme).absoluteFilePath()));
}

TEST(Divers, DossierProgramme) {
    EXPECT_EQ(Divers::DossierProgramme("/opt/outils/bin/abaquine"), "\\opt\\outils\\bin");
    // For a program at the root the folder is the root itself, not an empty text.
    EXPECT_EQ(Divers::DossierProgramme("/abaquine"), "\\");
}
