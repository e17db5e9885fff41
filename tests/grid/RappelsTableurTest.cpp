// The table functions that reach outside the grid: bracketed values, an outside program with
// its argument, the documentation through the desktop's association, the address window and
// the folder copied after a creation.
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/services/MultiUser.h"
#include "grid/ControlTableur.h"
#include "grid/FonctionsTableur.h"
#include "grid/RappelsTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/grid/TablesEssai.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

namespace {


class Rappels : public ::testing::Test {
protected:
    void SetUp() override {
        G_frmMain().G_AppPath = dossier.Programme();
        G_frmMain().G_Application = std::make_shared<ClassApplication>();
        MultiUser::G_Utilisateur = "DEFAUT";
        Repondeur().Vide();
        RappelsTableur::Installe();
        table = TableAvecCle("Clients");
        table->Modification = table->Modification_tmp = table->ModeEcriture = true;
        for (const char* c : {"Nom", "Ville", "Lien"}) AjouteColonne(*table, c, "CHAINE", 900);
        grille.Initialisation(BdEssai(), table, "", false, false, "SELECT", nullptr, "", -1);
        grille.AddLignes("0000001\tO'Brien & \"fils\" ; rm -rf x\tSaint Étienne\tDupont|0000009", false, false, true,
                         true);
        grille.FlexGrid->SetRow(1);
    }
    void TearDown() override {
        RappelsTableur::Retire();
        G_FonctionsTableur() = FonctionsTableur();
        G_frmMain().G_Application.reset();
    }
    // A program that adds a line of its arguments to enreg.sh.journal for each run, then
    // writes each of them on a line of enreg.sh.args: once the arguments are there, so is the
    // run's line.
    QString Enregistreur() {
        const QString chemin = dossier.Ecrit("enreg.sh", "#!/bin/sh\nprintf '%s\\n' \"$*\" >> \"$0.journal\"\n"
                                                         "for a in \"$@\"; do printf '%s\\n' \"$a\"; done "
                                                         "> \"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n");
        QFile::setPermissions(chemin, QFile::permissions(chemin) | QFileDevice::ExeOwner);
        return dossier.Programme() + "\\enreg.sh";
    }
    QStringList ArgumentsRecus() {
        QFile f(dossier.Local() + "/enreg.sh.args");
        (void)QTest::qWaitFor([&f] { return f.exists(); }, DelaiAttente);
        if (!f.open(QIODevice::ReadOnly)) return {"<rien>"};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    QStringList Journal() {
        QFile f(dossier.Local() + "/enreg.sh.journal");
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts) : QStringList();
    }
    // The runs of the recorder after the first `depuis` ones and before the run of the call
    // `temoin`, made now, which starts it the same way with arguments `sa_ligne`: a run that a
    // call before it started has had its turn once that one has come.
    QStringList RunsAvant(qsizetype depuis, const QString& temoin, const QString& sa_ligne) {
        grille.Callback(temoin);
        (void)QTest::qWaitFor([&] { return Journal().mid(depuis).contains(sa_ligne); }, DelaiAttente);
        const QStringList runs = Journal().mid(depuis);
        return runs.contains(sa_ligne) ? runs.mid(0, runs.indexOf(sa_ligne)) : QStringList{"<pas de témoin>"} + runs;
    }

    DossierTemporaire dossier;
    std::shared_ptr<ClassTable> table;
    ControlTableur grille;
};

TEST_F(Rappels, BracketedNames) {
    struct Cas {
        const char* texte;
        QString attendu;
    } cas[] = {
        {"a[Ville]b", "aSaint Étienneb"},
        {"[]x", "x"},
        {"x]y", "xy"},
        {"x[Ville", "x"},
        {"[Inconnu]", "Inconnu"},
        {"[[Ville]]", "Saint Étienne"},
        // In an address's query, values are one item each.
        {"URL|http://h/p?ville=[Ville]&n=[Nom]", "URL|http://h/p?ville=Saint%20%C3%89tienne&n=O%27Brien%20%26%20%22fils%22%20%3B%20rm%20-rf%20x"},
        // In a web address's path, one segment each; a local page's path keeps them as they are.
        {"url|http://h/[Ville]", "url|http://h/Saint%20%C3%89tienne"},
        {"URL|[Ville]/p", "URL|Saint Étienne/p"},
        {"URL|Aide\\[Ville].htm?v=[Ville]", "URL|Aide\\Saint Étienne.htm?v=Saint%20%C3%89tienne"},
    };
    for (const Cas& c : cas) EXPECT_EQ(RappelsTableur::RemplaceAttrEntreCrochets(grille, c.texte), c.attendu) << c.texte;
}

TEST_F(Rappels, AnOutsideProgramGetsItsArgumentWhole) {
    const QString prog = Enregistreur();
    grille.Callback("PROG_EXTERNE|" + prog + "|[Nom]");
    EXPECT_EQ(ArgumentsRecus(), QStringList{"O'Brien & \"fils\" ; rm -rf x"});
    EXPECT_FALSE(QFile::exists(dossier.Local() + "/x"));

    // A value holding "|" makes a descriptor of the wrong shape: nothing starts.
    qsizetype depuis = Journal().size();
    grille.Callback("PROG_EXTERNE|" + prog + "|[Lien]");
    grille.Callback("PROG_EXTERNE|" + prog);
    EXPECT_EQ(RunsAvant(depuis, "PROG_EXTERNE|" + prog + "|temoin", "temoin"), QStringList());
    EXPECT_TRUE(Repondeur().appels.isEmpty());

    grille.Callback("prog_externe|" + dossier.Programme() + "\\absent|x");
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, "Erreur: Outils inexistant: " + dossier.Programme() + "\\absent");

    // A name that cannot be read starts nothing and says so.
    depuis = Journal().size();
    grille.Callback("PROG_EXTERNE|" + prog + "|[Lien.Nom]");
    EXPECT_EQ(RunsAvant(depuis, "PROG_EXTERNE|" + prog + "|temoin", "temoin"), QStringList());
    EXPECT_EQ(Repondeur().appels.size(), 2);
}

TEST_F(Rappels, DocumentationOpensWithTheAssociatedProgram) {
    ASSERT_FALSE(QStandardPaths::findExecutable("xdg-mime").isEmpty()) << "xdg-mime absent";
    const QString prog = Enregistreur();
    dossier.Ecrit("config/mimeapps.list", "[Default Applications]\ntext/plain=enreg.desktop\n");
    dossier.Ecrit("donnees/applications/enreg.desktop",
                  "[Desktop Entry]\nType=Application\nName=Enreg\nExec=" + QFile::encodeName(dossier.Local()) +
                      "/enreg.sh %f\n");
    QDir().mkpath(dossier.Local() + "/vide");
    Variable config("XDG_CONFIG_HOME", QFile::encodeName(dossier.Local() + "/config"));
    Variable configs("XDG_CONFIG_DIRS", QFile::encodeName(dossier.Local() + "/vide"));
    Variable donnees("XDG_DATA_HOME", QFile::encodeName(dossier.Local() + "/donnees"));
    Variable dossiers("XDG_DATA_DIRS", QFile::encodeName(dossier.Local() + "/vide") + ":/usr/share");
    dossier.Ecrit("doc/guide.txt", "guide");
    const QString avant = QDir::currentPath();
    QDir::setCurrent(dossier.Local());
    grille.Callback("DOCUMENTATION:doc\\guide.txt");
    const QStringList recus = ArgumentsRecus();
    QDir::setCurrent(avant);
    EXPECT_EQ(recus, QStringList{"doc/guide.txt"});
    // A drive letter, a missing file: nothing, no message.
    const qsizetype depuis = Journal().size();
    grille.Callback("DOCUMENTATION:C:\\doc\\guide.txt");
    grille.Callback("DOCUMENTATION:absent.txt");
    QDir::setCurrent(dossier.Local());
    const QStringList runs = RunsAvant(depuis, "DOCUMENTATION:doc\\guide.txt", "doc/guide.txt");
    QDir::setCurrent(avant);
    EXPECT_EQ(runs, QStringList());
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(Rappels, AnAddressGoesToTheHtmlWindow) {
    QStringList ouvertes, fiches;
    G_FonctionsTableur().OuvreUrl = [&](ControlTableur&, const QString& a, int, int) { ouvertes << a; };
    G_FonctionsTableur().OuvrePageFiche = [&](ControlTableur&, const QString& a) { fiches << a; };
    grille.Callback("URL|https://exemple.test/?v=[Ville]");
    grille.Callback("url|HTTP://x/aide.htm");
    grille.Callback("URL|aide\\[Ville].htm?v=[Ville]");
    // A local page the row's values named is a record page; the parameter file's own is not.
    EXPECT_EQ(ouvertes, (QStringList{"https://exemple.test/?v=Saint%20%C3%89tienne",
                                     dossier.Programme() + "\\HTTP://x/aide.htm"}));
    EXPECT_EQ(fiches, QStringList{dossier.Programme() + "\\aide\\Saint Étienne.htm"});
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    // A local page outside the application folder opens nothing, and says why.
    for (const char* dehors : {"URL|..\\secret.htm", "URL|aide/../../secret.htm", "URL|a\\..\\..\\[Ville].htm"}) {
        Repondeur().Vide();
        grille.Callback(dehors);
        ASSERT_EQ(Repondeur().appels.size(), 1) << dehors;
        EXPECT_TRUE(Repondeur().Dernier().demande.texte.startsWith(QString::fromUtf8("Page refusée : elle n'est pas dans le "
                                                                                   "dossier de l'application (")))
            << dehors;
    }
    EXPECT_EQ(ouvertes.size() + fiches.size(), 3);
}

TEST_F(Rappels, FolderCopiedAfterCreation) {
    dossier.Ecrit("Modele/lisez-moi.txt", "modèle");
    struct Cas {
        const char* faire;
        const char* cree;
        const char* message;
    } cas[] = {
        {"COPIE_DOSSIER:Modele:\\tmp\\[Ville]", nullptr, "Erreur: le dossier cible"},
        {"COPIE_DOSSIER:Modele:Dossiers\\[Ville]", "Dossiers/Saint Étienne/lisez-moi.txt", nullptr},
        {"COPIE_DOSSIER:Modele:..\\[Ville]", nullptr, "Erreur: le dossier cible"},
        {"COPIE_DOSSIER:Modele:\\", nullptr, "Erreur: le dossier cible"},
        {"COPIE_DOSSIER:Absent:Dossiers\\[Ville]", nullptr, "Erreur: le dossier à copier après création n'existe pas (Absent)"},
        {"COPIE_DOSSIER:Modele", nullptr, nullptr},
        {"copie_dossier:Modele:Autre", nullptr, nullptr},
    };
    const QString avant = QDir::currentPath();
    QDir::setCurrent(dossier.Local());
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.faire);
        Repondeur().Vide();
        table->FaireApresCreation = c.faire;
        RappelsTableur::CopieDossierApresCreation(grille);
        if (c.cree) {
            EXPECT_TRUE(QFile::exists(dossier.Local() + "/" + c.cree));
        }
        if (c.message) {
            ASSERT_EQ(Repondeur().appels.size(), 1);
            EXPECT_TRUE(Repondeur().Dernier().demande.texte.startsWith(QString::fromUtf8(c.message)))
                << Repondeur().Dernier().demande.texte.toStdString();
        } else {
            EXPECT_TRUE(Repondeur().appels.isEmpty());
        }
    }
    QDir::setCurrent(avant);
    EXPECT_FALSE(QDir(dossier.Local() + "/Autre").exists());
    // The same target a second time copies nothing over it.
    dossier.Ecrit("Dossiers/Saint Étienne/lisez-moi.txt", "changé");
    table->FaireApresCreation = "COPIE_DOSSIER:Modele:Dossiers\\[Ville]";
    RappelsTableur::CopieDossierApresCreation(grille);
    QFile f(dossier.Local() + "/Dossiers/Saint Étienne/lisez-moi.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "changé");
}

} // namespace
