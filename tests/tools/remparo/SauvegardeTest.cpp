#include "core/Disque.h"
#include "tests/support/PetitDisque.h"
#include "tests/support/TestEnfant.h"
#include "tests/support/TestSupport.h"
#include "tools/remparo/Sauvegarde.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using namespace Remparo;

namespace {

// Records what a run shows and answers its questions from a queue (Oui when empty).
struct Enregistreur : Observateur {
    QStringList messages, questions, traces, copies, statuts;
    QStringList crees, modifies, totaux;
    QList<Etat> etats;
    QList<bool> reponses;
    bool debut = false;

    void Message(const QString& t) override { messages << t; }
    bool Question(const QString& t, const QString& titre) override {
        questions << titre + "|" + t;
        return reponses.isEmpty() ? true : reponses.takeFirst();
    }
    void Statut(const QString& t, Etat e) override {
        statuts << t;
        etats << e;
    }
    void DebutCopie() override { debut = true; }
    void LabelTotal(const QString& t) override { totaux << t; }
    void LabelCrees(const QString& t) override { crees << t; }
    void LabelModifies(const QString& t) override { modifies << t; }
    void FichierCopie(const QString& l) override { copies << l; }
    void AjouteTrace(const QString& l) override { traces << l; }
};

const QDateTime Autrefois = QDateTime(QDate(2020, 3, 14), QTime(10, 0, 0));

// A source tree with a hidden file, a hidden folder, an empty folder and nested folders.
struct Arbre {
    DossierTemporaire d;
    QString source, cible;
    Arbre() {
        d.Ecrit("Docs/a.txt", "a");
        d.Ecrit("Docs/.cache", "cache");
        d.Ecrit("Docs/A/a1.txt", "a1");
        QDir(d.Local()).mkpath("Docs/A/Vide");
        d.Ecrit("Docs/B/b.txt", "b");
        d.Ecrit("Docs/.cachee/x.txt", "x");
        QDir(d.Local()).mkpath("Cible");
        source = d.Programme() + "\\Docs";
        cible = d.Programme() + "\\Cible";
        for (const char* f : {"a.txt", "A\\a1.txt", "B\\b.txt"}) Date(source + "\\" + f, Autrefois);
    }
    static void Date(const QString& f, const QDateTime& t) { ASSERT_TRUE(Disque::FixeDateModification(f, t)); }
    QString Copie(const QString& relatif) const { return cible + "\\Docs\\" + relatif; }
};

} // namespace

TEST(DescSauvegarde, ReadsKeysExactlyAndTheLastTargetWins) {
    const QString texte = QString::fromUtf8(
        "DOSSIER_A_SAUVEGARDER\t\\home\\a\r\n"
        "dossier_a_sauvegarder\t\\ignoree\r\n"       // keys are case-sensitive
        "DOSSIER_A_SAUVEGARDER\r\n"                  // one field: ignored
        "DOSSIER_A_SAUVEGARDER\t \\avec espace \tplus\r\n"  // no trimming, extra fields dropped
        "\r\n"
        "AUTRE\tx\r\n"
        "DOSSIER_CIBLE\t\\premiere\r\n"
        "DOSSIER_CIBLE\t\\derniere\n"
        "DOSSIER_A_SAUVEGARDER\t\\home\\a");  // duplicates kept, last line without CR LF
    const DescSauvegarde d = LitDescSauvegarde(texte);
    EXPECT_EQ(d.sources, (QStringList{"\\home\\a", " \\avec espace ", "\\home\\a"}));
    EXPECT_EQ(d.cible, "\\derniere");
}

TEST(DescSauvegarde, WritesSourcesEmptyLineTargetInAnsiWithCrLf) {
    DossierTemporaire d;
    const QString f = d.Programme() + "\\desc_save.txt";
    const DescSauvegarde desc{{"\\données\\été", "\\b"}, "\\cible"};
    ASSERT_TRUE(SauveListeDossiers(f, desc));
    EXPECT_EQ(*Disque::LitOctets(f), QByteArray("DOSSIER_A_SAUVEGARDER\t\\donn\xe9" "es\\\xe9t\xe9\r\n"
                                                "DOSSIER_A_SAUVEGARDER\t\\b\r\n"
                                                "\r\n"
                                                "DOSSIER_CIBLE\t\\cible\r\n"));
    EXPECT_EQ(ChargeListeDossiers(f), desc);
    // A missing file is a first start.
    EXPECT_EQ(ChargeListeDossiers(d.Programme() + "\\absent.txt"), DescSauvegarde{});
    EXPECT_EQ(EcritDescSauvegarde({}), "\r\nDOSSIER_CIBLE\t\r\n");
}

TEST(Chemins, BaseNameJoinAndTargetOfSource) {
    struct Cas { QString chemin, base; } cas[] = {
        {"\\home\\u\\Docs", "Docs"}, {"\\", ""}, {"D:\\", ""}, {"", ""}, {"Docs", "Docs"}, {"\\a\\b\\", ""}};
    for (const Cas& c : cas) EXPECT_EQ(BaseName(c.chemin), c.base) << c.chemin.toStdString();
    EXPECT_EQ(Joint("\\a", "b"), "\\a\\b");
    EXPECT_EQ(Joint("\\", "b"), "\\b");
    EXPECT_EQ(CibleDeSource("\\sauve", "\\home\\Docs"), "\\sauve\\Docs");
    // A root has no base name: its content goes straight into the target.
    EXPECT_EQ(CibleDeSource("\\sauve", "\\"), "\\sauve\\");
}

TEST(RegleCopie, ThirtySecondsApartIsUpToDateInEitherDirection) {
    struct Cas { bool existe; qint64 ecart; Action attendu; } cas[] = {
        {false, 0, Action::Nouveau}, {true, 0, Action::Aucune},   {true, 30, Action::Aucune},
        {true, -30, Action::Aucune}, {true, 31, Action::Modifie}, {true, -31, Action::Modifie},
        {true, 86400, Action::Modifie}};
    for (const Cas& c : cas) EXPECT_EQ(RegleCopie(c.existe, 1000, 1000 + c.ecart), c.attendu) << c.ecart;
}

TEST(Refus, SameBaseNameAndTargetInsideSource) {
    DossierTemporaire d;
    const QString p = d.Programme();
    // The same folder twice is harmless; two folders of one name would mix in one target.
    EXPECT_TRUE(RefusConfiguration({p + "\\a\\Docs", p + "\\a\\Docs"}, p + "\\t").isEmpty());
    const QStringList memeNom = RefusConfiguration({p + "\\a\\Docs", p + "\\b\\docs"}, p + "\\t");
    ASSERT_EQ(memeNom.size(), 1);
    EXPECT_EQ(memeNom[0], "Les dossiers " + p + "\\a\\Docs et " + p +
                              "\\b\\docs portent le même nom: ils seraient sauvegardés dans le même dossier !!");
    const QStringList dedans = RefusConfiguration({p + "\\a"}, p + "\\a\\sauve");
    ASSERT_EQ(dedans.size(), 1);
    EXPECT_EQ(dedans[0], "Le dossier de sauvegarde " + p + "\\a\\sauve se trouve dans le dossier à sauvegarder " + p +
                             "\\a !!");
    EXPECT_EQ(RefusConfiguration({p + "\\a"}, p + "\\a").size(), 1);
    EXPECT_EQ(RefusConfiguration({"\\"}, p + "\\t").size(), 1);
    // A mere common prefix is not inside.
    EXPECT_TRUE(RefusConfiguration({p + "\\a"}, p + "\\ab").isEmpty());
    EXPECT_FALSE(RefusNouvelleSource({p + "\\x\\Docs"}, p + "\\t", p + "\\y\\Docs").isEmpty());
    EXPECT_FALSE(RefusNouvelleSource({}, p + "\\t\\u", p + "\\t").isEmpty());
    EXPECT_TRUE(RefusNouvelleSource({p + "\\x\\Docs"}, p + "\\t", p + "\\x\\Docs").isEmpty());
    EXPECT_FALSE(RefusNouvelleCible({p + "\\x"}, p + "\\x\\y").isEmpty());
    EXPECT_TRUE(RefusNouvelleCible({p + "\\x"}, p + "\\y").isEmpty());
}

TEST(ListeSousDossiers, ChildrenTogetherThenTheirSubTrees) {
    DossierTemporaire d;
    for (const char* s : {"A/A2", "A/A1", "B/B1", ".cache/c", "B/B1/B11"}) QDir(d.Local()).mkpath(s);
    // A link back to a parent would make the walk endless.
    ASSERT_TRUE(QFile::link(d.Local(), d.Local() + "/B/boucle"));
    Enregistreur obs;
    MoteurSauvegarde m(obs);
    EXPECT_EQ(m.ListeSousDossiers(d.Programme()),
              (QStringList{".\\A", ".\\B", ".\\A\\A1", ".\\A\\A2", ".\\B\\B1", ".\\B\\B1\\B11"}));
    EXPECT_TRUE(obs.messages.isEmpty());
}

TEST(ListeSousDossiers, MoreThanAThousandSubFoldersStopsTheDescent) {
    DossierTemporaire d;
    QDir racine(d.Local());
    for (int i = 0; i < MaxSousDossiers + 2; ++i) racine.mkpath(QString("d%1").arg(i, 4, 10, QChar('0')));
    racine.mkpath("d0000/dessous");
    Enregistreur obs;
    MoteurSauvegarde m(obs);
    const QStringList liste = m.ListeSousDossiers(d.Programme());
    EXPECT_EQ(liste.size(), MaxSousDossiers + 1);
    EXPECT_FALSE(liste.contains(".\\d0000\\dessous"));
    ASSERT_EQ(obs.messages.size(), 1);
    EXPECT_EQ(obs.messages[0], "ERREUR: Le dossier ci-dessous est verrouillé ou inaccessible !!\r\n(" + d.Programme() +
                                   "\\.)");
}

TEST(Execute, FirstRunCopiesNewFilesWithTheirTimesSecondCopiesNothing) {
    Arbre a;
    Enregistreur obs;
    MoteurSauvegarde m(obs);
    const Bilan b = m.Execute({a.source}, a.cible);
    EXPECT_EQ(b.issue, Issue::Terminee);
    EXPECT_TRUE(b.Reussie());
    EXPECT_EQ(b.crees, 3);
    EXPECT_EQ(b.total, 3);  // hidden files are not counted
    EXPECT_EQ(obs.copies, (QStringList{a.source + "\\a.txt ... NOUVEAU", a.source + "\\.\\A\\a1.txt ... NOUVEAU",
                                       a.source + "\\.\\B\\b.txt ... NOUVEAU"}));
    EXPECT_EQ(obs.crees, (QStringList{"0 fichier créé", "1 fichiers créés", "2 fichiers créés", "3 fichiers créés"}));
    EXPECT_EQ(obs.modifies, QStringList{"0 fichier modifié"});
    EXPECT_EQ(obs.totaux, (QStringList{"3 fichiers à sauvegarder", "1 / 3", "2 / 3", "3 / 3"}));
    EXPECT_EQ(obs.statuts, (QStringList{"Initialisation de la sauvegarde... en cours.",
                                        "Sauvegarde différentielle... en cours (3 fichiers).", "Sauvegarde TERMINEE"}));
    EXPECT_EQ(obs.etats.last(), Observateur::Etat::Terminee);
    for (const char* f : {"a.txt", "A\\a1.txt", "B\\b.txt"})
        EXPECT_EQ(Disque::DateModification(a.Copie(f)), Autrefois) << f;
    EXPECT_TRUE(Disque::EstDossier(a.Copie("A\\Vide")));
    EXPECT_FALSE(Disque::Existe(a.Copie(".cache")));
    EXPECT_FALSE(Disque::Existe(a.Copie(".cachee")));

    Enregistreur second;
    MoteurSauvegarde m2(second);
    const Bilan b2 = m2.Execute({a.source}, a.cible);
    EXPECT_TRUE(b2.Reussie());
    EXPECT_EQ(b2.crees + b2.modifies, 0);
    EXPECT_TRUE(second.copies.isEmpty());
    EXPECT_EQ(second.totaux.last(), "3 / 3");
}

TEST(Execute, ChangedFilesAreCopiedOverAndNothingIsDeleted) {
    Arbre a;
    Enregistreur obs;
    MoteurSauvegarde(obs).Execute({a.source}, a.cible);
    // 30 seconds apart: up to date; 31 seconds: copied, even a backup newer than the source.
    Arbre::Date(a.source + "\\a.txt", Autrefois.addSecs(30));
    ASSERT_TRUE(Disque::EcritTexte(a.source + "\\B\\b.txt", "b modifié"));
    Arbre::Date(a.source + "\\B\\b.txt", Autrefois.addSecs(-31));
    ASSERT_TRUE(Disque::Supprime(a.source + "\\A\\a1.txt"));
    Enregistreur obs2;
    const Bilan b = MoteurSauvegarde(obs2).Execute({a.source}, a.cible);
    EXPECT_EQ(obs2.copies, QStringList{a.source + "\\.\\B\\b.txt ... MODIFIE"});
    EXPECT_EQ(obs2.modifies, (QStringList{"0 fichier modifié", "1 fichiers modifiés"}));
    EXPECT_EQ(b.modifies, 1);
    EXPECT_EQ(*Disque::LitTexte(a.Copie("B\\b.txt")), "b modifié");
    EXPECT_EQ(Disque::DateModification(a.Copie("B\\b.txt")), Autrefois.addSecs(-31));
    EXPECT_EQ(*Disque::LitTexte(a.Copie("a.txt")), "a");
    EXPECT_TRUE(Disque::EstFichier(a.Copie("A\\a1.txt")));
}

TEST(Execute, SourceAddedTwiceIsCountedTwiceAndCopiedOnce) {
    Arbre a;
    Enregistreur obs;
    const Bilan b = MoteurSauvegarde(obs).Execute({a.source, a.source}, a.cible);
    EXPECT_TRUE(b.Reussie());
    EXPECT_EQ(b.total, 6);
    EXPECT_EQ(b.crees, 3);
    EXPECT_EQ(obs.totaux.last(), "6 / 6");
}

TEST(Execute, ChecksBeforeCopying) {
    Arbre a;
    const QString absente = a.d.Programme() + "\\Absente";
    {
        Enregistreur obs;
        const Bilan b = MoteurSauvegarde(obs).Execute({a.source}, a.d.Programme() + "\\Nulle");
        EXPECT_EQ(b.issue, Issue::Abandon);
        EXPECT_EQ(obs.messages, QStringList{"Dossier de sauvegarde introuvable ! ... Abandon"});
        EXPECT_FALSE(obs.debut);
    }
    {
        Enregistreur obs;
        EXPECT_EQ(MoteurSauvegarde(obs).Execute({}, QString()).issue, Issue::Abandon);
        EXPECT_EQ(obs.messages, QStringList{"Dossier de sauvegarde introuvable ! ... Abandon"});
    }
    {
        // An existing target and no source: nothing visible happens.
        Enregistreur obs;
        EXPECT_EQ(MoteurSauvegarde(obs).Execute({}, a.cible).issue, Issue::ListeVide);
        EXPECT_TRUE(obs.messages.isEmpty());
        EXPECT_FALSE(obs.debut);
    }
    {
        Enregistreur obs;
        obs.reponses = {false};
        EXPECT_EQ(MoteurSauvegarde(obs).Execute({a.source, absente}, a.cible).issue, Issue::Abandon);
        EXPECT_EQ(obs.questions,
                  QStringList{"Continuer ?|Le dossier à sauvegarder " + absente + " est introuvable ! ... Continuer ?"});
        EXPECT_FALSE(Disque::Existe(a.Copie("a.txt")));
    }
    {
        Enregistreur obs;
        const Bilan b = MoteurSauvegarde(obs).Execute({absente, a.source}, a.cible);
        EXPECT_EQ(b.issue, Issue::Terminee);
        EXPECT_EQ(b.sourcesAbsentes, QStringList{absente});
        EXPECT_FALSE(b.Reussie());
        EXPECT_EQ(b.crees, 3);
        EXPECT_FALSE(Disque::Existe(a.cible + "\\Absente"));
    }
    {
        // A backup inside its own source would copy itself at every run.
        Enregistreur obs;
        const QString dedans = a.source + "\\B";
        EXPECT_EQ(MoteurSauvegarde(obs).Execute({a.source}, dedans).issue, Issue::Abandon);
        ASSERT_EQ(obs.messages.size(), 1);
        EXPECT_TRUE(obs.messages[0].endsWith(" ... Abandon"));
        EXPECT_EQ(Disque::Liste(dedans), QStringList{"b.txt"});
    }
    {
        a.d.Ecrit("Autre/Docs/z.txt", "z");
        Enregistreur obs;
        const Bilan b = MoteurSauvegarde(obs).Execute({a.source, a.d.Programme() + "\\Autre\\Docs"}, a.cible);
        EXPECT_EQ(b.issue, Issue::Abandon);
        EXPECT_FALSE(Disque::Existe(a.cible + "\\Docs\\z.txt"));
    }
}

TEST(Execute, EmptyTreeEndsFinishedWithNoFile) {
    DossierTemporaire d;
    QDir(d.Local()).mkpath("Vide/Sous");
    QDir(d.Local()).mkpath("Cible");
    Enregistreur obs;
    const Bilan b = MoteurSauvegarde(obs).Execute({d.Programme() + "\\Vide"}, d.Programme() + "\\Cible");
    EXPECT_TRUE(b.Reussie());
    EXPECT_TRUE(obs.totaux.isEmpty());
    EXPECT_EQ(obs.statuts[1], "Sauvegarde différentielle... en cours (0 fichiers).");
    EXPECT_EQ(obs.statuts.last(), "Sauvegarde TERMINEE");
    EXPECT_TRUE(Disque::EstDossier(d.Programme() + "\\Cible\\Vide\\Sous"));
}

TEST(Execute, FailedCopyIsTracedAndTheRunDoesNotEndSound) {
    Arbre a;
    // A folder where the copy of b.txt should go: the copy is refused.
    QDir(a.d.Local()).mkpath("Cible/Docs/B/b.txt");
    Enregistreur obs;
    const Bilan b = MoteurSauvegarde(obs).Execute({a.source}, a.cible);
    EXPECT_EQ(b.issue, Issue::Terminee);
    EXPECT_FALSE(b.Reussie());
    EXPECT_EQ(b.nonCopies, QStringList{a.source + "\\.\\B\\b.txt"});
    EXPECT_EQ(b.crees, 2);
    ASSERT_GE(obs.traces.size(), 1);
    EXPECT_EQ(obs.traces[0], "Erreur 75 (Le chemin désigne un dossier) lors de la copie du fichier: " + a.source +
                                 "\\.\\B\\b.txt dans le fichier: " + a.cible + "\\Docs\\.\\B\\b.txt.\r\n");
    EXPECT_FALSE(obs.copies.contains(a.source + "\\.\\B\\b.txt ... NOUVEAU"));
    EXPECT_EQ(obs.etats.last(), Observateur::Etat::Erreurs);
    EXPECT_EQ(obs.statuts.last(), "Sauvegarde TERMINEE AVEC ERREURS: 1 fichier(s) non copié(s)");
    EXPECT_EQ(obs.traces.last(), "1 fichier(s) n'ont pas pu être copiés.\r\n");
}

class CibleLectureSeule : public ::testing::Test {};

// Run by the test below with the target on a read-only file system of its own.
TEST_F_ENFANT(CibleLectureSeule, Enfant, "QV_REMPARO_LECTURE_SEULE") {
    const QString cible = qEnvironmentVariable("QV_REMPARO_LECTURE_SEULE");
    const QString source = qEnvironmentVariable("QV_REMPARO_SOURCE");
    ASSERT_TRUE(PetitDisque::SurPetitDisque(cible, 1 << 20)) << "pas de disque en lecture seule sous " << cible.toStdString();
    Enregistreur obs;
    const Bilan b = MoteurSauvegarde(obs).Execute({Disque::Programme(source)}, Disque::Programme(cible));
    EXPECT_EQ(b.issue, Issue::Terminee);
    EXPECT_FALSE(b.Reussie());
    EXPECT_EQ(b.nonCopies.size(), 3);
    ASSERT_EQ(obs.traces.size(), 4) << obs.traces.join("").toStdString();
    EXPECT_EQ(obs.traces[0], "Erreur 70 (Support en lecture seule) lors de la copie du fichier: " +
                                 Disque::Programme(source) + "\\a.txt dans le fichier: " + Disque::Programme(cible) +
                                 "\\Docs\\a.txt.\r\n");
    for (const QString& t : obs.traces) EXPECT_FALSE(t.contains("introuvable")) << t.toStdString();
}

// A target the program may not write (a read-only disk): each file's line gives that cause,
// not a path that cannot be found, and the run does not end sound.
TEST_F(CibleLectureSeule, EachFileNamesTheReadOnlyTarget) {
    Arbre a;
    QProcess enfant;
    ASSERT_TRUE(EssaiEnfant::DemarreEnfant(enfant, "CibleLectureSeule.Enfant",
                                           {{"QV_REMPARO_LECTURE_SEULE", Disque::Local(a.cible)},
                                            {"QV_REMPARO_SOURCE", Disque::Local(a.source)}},
                                           PetitDisque::Monte(Disque::Local(a.cible), "1m", true)));
    ASSERT_TRUE(enfant.waitForFinished(120000));
    const QString sortie = QString::fromUtf8(enfant.readAll());
    EXPECT_EQ(enfant.exitCode(), 0) << sortie.toStdString();
    EXPECT_TRUE(sortie.contains("[  PASSED  ] 1 test")) << sortie.toStdString();
}

TEST(Execute, StopAsked) {
    Arbre a;
    struct Arret : Enregistreur {
        int n = 0;
        bool Evenements() override { return ++n < 4; }
    } obs;
    const Bilan b = MoteurSauvegarde(obs).Execute({a.source}, a.cible);
    EXPECT_EQ(b.issue, Issue::Arretee);
    EXPECT_LT(b.crees, 3);
}
