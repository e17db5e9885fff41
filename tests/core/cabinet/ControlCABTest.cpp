// Cabinets written and read in process: the directive file, the trees that go in and come
// out (checked against cabextract and gcab), and the archives that must be refused.
#include "ArbreCab.h"
#include "core/Codec.h"
#include "core/cabinet/ControlCAB.h"
#include "core/Disque.h"
#include "core/services/MultiUser.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <unistd.h>

namespace cabinet_test {
namespace {

using Fichiers = QMap<QString, QByteArray>;

// Gives a test its own program folder with a current user "ESSAI", whose folder is the working
// directory. Relative names such as "EXPORT" or "sortie.cab" passed to the cabinet object
// therefore resolve there, while the checks read the same files through Local(). The working
// directory, the program path and the user are global to the process, hence the cleaning up after
// each test.
class Cabinet : public ::testing::Test {
protected:
    void SetUp() override {
        Repondeur().Vide();
        ancien = QDir::currentPath();
        G_frmMain().G_AppPath = tmp.Programme();
        MultiUser::G_Utilisateur = QStringLiteral("ESSAI");
        QDir().mkpath(Local("ESSAI"));
        QDir::setCurrent(Local("ESSAI"));
    }
    // The working directory is left first, because the temporary folder is removed later, when the
    // members are destroyed.
    void TearDown() override {
        QDir::setCurrent(ancien);
        MultiUser::G_Utilisateur.clear();
        G_frmMain().G_AppPath.clear();
    }
    QString Local(const QString& rel) const { return tmp.Local() + '/' + rel; }
    // The folders found in the destination after an extraction even when no name in the archive
    // mentions them. Each expected tree starts from these.
    static Fichiers Standard() {
        return {{"Archives/", {}}, {"Courbes/", {}}, {"Documents/", {}}, {"Photos/", {}}};
    }
    DossierTemporaire tmp;
    QString ancien;
    ControlCAB cab;
};

TEST_F(Cabinet, DirectiveFileMatchesItsGoldenCopy) {
    Pose(Local("ESSAI/EXPORT"), {{"Clients.txt", "EnTeTe:"},
                                 {"Photos/P0000001.jpg", "jpg"},
                                 {"Photos/P0000001T.jpg", "vignette"},
                                 {"Documents/D0000002.htm", "<p>"},
                                 {QStringLiteral("Documents/Sous/Prix été.doc"), "doc"},
                                 {"Courbes/", {}},
                                 {"Archives/", {}}});
    ASSERT_TRUE(cab.MakeCAB("EXPORT", "EXPORT.cab", true));
    QFile golden(QStringLiteral(QV_FIXTURES "/cabinet/makecab.ddf"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    QFile ddf(Local("ESSAI/makecab.ddf"));
    ASSERT_TRUE(ddf.open(QIODevice::ReadOnly));
    // Each file by its full path, the relative source folder taken from the current one.
    const QByteArray dossier = Codec::VersAnsi(QDir::currentPath().replace('/', '\\'));
    // The golden copy holds {ESSAI} where the source path goes, since the temporary folder changes
    // from run to run. The path is put in ANSI bytes because the comparison is made byte for byte.
    EXPECT_EQ(ddf.readAll(), golden.readAll().replace("{ESSAI}", dossier));
    EXPECT_TRUE(Repondeur().appels.isEmpty());

    const Sortie liste = Lance(Outil("cabextract"), {"-l", Local("ESSAI/EXPORT.cab")});
    EXPECT_EQ(liste.code, 0) << liste.texte.toStdString();
    // An outside reader shows the stored names: the folders are joined to the file name by '%', so
    // Documents/Sous/x is stored as Documents%Sous%x.
    for (const char* nom : {"Clients.txt", "Documents%D0000002.htm", "Documents%Sous%Prix été.doc", "Photos%P0000001.jpg"})
        EXPECT_TRUE(liste.texte.contains(QString::fromUtf8(nom))) << nom << liste.texte.toStdString();
}

// The result of MakeCAB is left aside here. What counts is the directive file: an empty folder
// adds no line to the ten fixed ones.
TEST_F(Cabinet, AFolderWithoutFilesGivesTheTenDirectives) {
    Pose(Local("ESSAI/EXPORT"), {{"Courbes/", {}}});
    cab.MakeCAB("EXPORT", "EXPORT.cab", true);
    QFile ddf(Local("ESSAI/makecab.ddf"));
    ASSERT_TRUE(ddf.open(QIODevice::ReadOnly));
    EXPECT_EQ(ddf.readAll().count("\r\n"), 10);
}

// One tree, followed from the source through the stored names to the extracted result. Source and
// result differ where photos are left out or folders are empty.
struct CasArbre {
    const char* nom;
    Fichiers source;
    bool avec_photos;
    QStringList noms;  // stored names, in walk order
    Fichiers restitue;  // besides the four standard folders
};

TEST_F(Cabinet, TreesComeBackAsTheyWentIn) {
    // Larger than the 32768 bytes that one data block of a cabinet can hold: 300000 bytes take ten
    // blocks, so the joins between blocks are tested too.
    const QByteArray gros(300000, 'z');
    // In the first case a folder named exactly "Photos" is dropped at both depths, while "photos"
    // in small letters stays, and so does a plain file called "Photos". The second shows that a
    // folder's files come before its subfolders: N1%g.txt, then N1%N2%N3%N4%N5%f.txt. In the
    // third, folders without files have no stored name, so Vide and Plein/Vide do not come back.
    const CasArbre cas[] = {
        {"Photos at two depths left out",
         {{"a.txt", "a"}, {"Photos/P1.jpg", "1"}, {"Documents/Photos/P2.jpg", "2"}, {"Documents/photos/p3.jpg", "3"},
          {"Courbes/Photos", "fichier"}},
         false,
         {"a.txt", "Courbes%Photos", "Documents%photos%p3.jpg"},
         {{"a.txt", "a"}, {"Courbes/Photos", "fichier"}, {"Documents/photos/", {}}, {"Documents/photos/p3.jpg", "3"}}},
        {"five levels",
         {{"N1/N2/N3/N4/N5/f.txt", "profond"}, {"N1/g.txt", gros}},
         true,
         {"N1%g.txt", "N1%N2%N3%N4%N5%f.txt"},
         {{"N1/", {}}, {"N1/g.txt", gros}, {"N1/N2/", {}}, {"N1/N2/N3/", {}}, {"N1/N2/N3/N4/", {}},
          {"N1/N2/N3/N4/N5/", {}}, {"N1/N2/N3/N4/N5/f.txt", "profond"}}},
        {"empty folders leave nothing",
         {{"Vide/", {}}, {"Plein/Vide/", {}}, {"Plein/x.txt", "x"}},
         true,
         {"Plein%x.txt"},
         {{"Plein/", {}}, {"Plein/x.txt", "x"}}},
    };
    const QString cabextract = Outil("cabextract");
    const QString gcab = Outil("gcab");
    for (const CasArbre& c : cas) {
        SCOPED_TRACE(c.nom);
        // The cases share these folder names. Files left by the previous case would show up in the
        // trees compared below.
        for (const char* d : {"SRC", "X1", "X2", "DEST"}) QDir(Local("ESSAI/") + d).removeRecursively();
        Pose(Local("ESSAI/SRC"), c.source);
        ASSERT_TRUE(cab.MakeCAB("SRC", "sortie.cab", c.avec_photos));
        EXPECT_EQ(cab.NomsDansCab, c.noms);

        // The outside extractors see the same flat list.
        EXPECT_EQ(Lance(cabextract, {"-q", "-d", Local("ESSAI/X1"), Local("ESSAI/sortie.cab")}).code, 0);
        QDir().mkpath(Local("ESSAI/X2"));
        EXPECT_EQ(Lance(gcab, {"-x", "-C", Local("ESSAI/X2"), Local("ESSAI/sortie.cab")}).code, 0);
        // The outside tools know nothing of the '%' rule and write "Plein%x.txt" as one file name.
        // Rebuilding the folders is the work of ExtractCAB.
        const Fichiers plat = Arbre(Local("ESSAI/X1"));
        EXPECT_EQ(plat, Arbre(Local("ESSAI/X2")));
        // The keys of a QMap come out sorted, whereas the expected names are in walk order, so a
        // sorted copy is compared.
        QStringList tries = c.noms;
        tries.sort();
        EXPECT_EQ(QStringList(plat.keys()), tries);

        ASSERT_TRUE(cab.ExtractCAB("sortie.cab", "DEST"));
        Fichiers attendu = Standard();
        attendu.insert(c.restitue);
        EXPECT_EQ(Arbre(Local("ESSAI/DEST")), attendu);
        EXPECT_TRUE(Repondeur().appels.isEmpty());
    }
}

TEST_F(Cabinet, CabinetsOfGcabAreExtracted) {
    // Here '%' is an ordinary character of local file names, which lets gcab store the joined
    // names as they are.
    Pose(Local("ESSAI/G"), {{"Clients.txt", "EnTeTe:"}, {"Photos%P0000009.jpg", "photo"}, {"A%B%C%D%e.txt", "e"}});
    ASSERT_EQ(Lance(Outil("gcab"), {"-c", "-z", Local("ESSAI/g.cab"), "Clients.txt", "Photos%P0000009.jpg", "A%B%C%D%e.txt"},
                    Local("ESSAI/G")).code, 0);
    ASSERT_TRUE(cab.ExtractCAB("g.cab", "DEST"));
    Fichiers attendu = Standard();
    // The archive holds three files and no folder. A, B, C and D must all be made from the single
    // name A%B%C%D%e.txt.
    attendu.insert({{"Clients.txt", "EnTeTe:"}, {"Photos/P0000009.jpg", "photo"}, {"A/", {}}, {"A/B/", {}},
                    {"A/B/C/", {}}, {"A/B/C/D/", {}}, {"A/B/C/D/e.txt", "e"}});
    EXPECT_EQ(Arbre(Local("ESSAI/DEST")), attendu);
}

// The files are moved out of the working folder when the destination shares its disk, and
// copied when it lies on another one.
TEST_F(Cabinet, ADestinationOnAnotherDiskGetsTheSameTree) {
    // On Linux /dev/shm is a memory file system with a mount of its own, so a plain rename into it
    // from a folder outside it is refused.
    QTemporaryDir ailleurs(QStringLiteral("/dev/shm/qv-cab-XXXXXX"));
    ASSERT_TRUE(ailleurs.isValid());
    Pose(Local("ESSAI/G"), {{"Clients.txt", "EnTeTe:"}, {"Photos%P0000009.jpg", "photo"}});
    ASSERT_EQ(Lance(Outil("gcab"), {"-c", "-z", Local("ESSAI/g.cab"), "Clients.txt", "Photos%P0000009.jpg"}, Local("ESSAI/G")).code, 0);
    Fichiers attendu = Standard();
    attendu.insert({{"Clients.txt", "EnTeTe:"}, {"Photos/P0000009.jpg", "photo"}});
    for (const QString& dest : {Local("ESSAI/DEST"), ailleurs.path() + "/DEST"}) {
        ASSERT_TRUE(cab.ExtractCAB("g.cab", Disque::Programme(dest))) << dest.toStdString();
        EXPECT_EQ(Arbre(dest), attendu) << dest.toStdString();
    }
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join(" | ").toStdString();
}

TEST_F(Cabinet, UnreadableCabinetsCopyNothing) {
    Pose(Local("ESSAI/SRC"), {{"a.txt", QByteArray(200000, 'a')}, {"b.txt", "b"}});
    ASSERT_TRUE(cab.MakeCAB("SRC", "bon.cab", true));
    QFile bon(Local("ESSAI/bon.cab"));
    ASSERT_TRUE(bon.open(QIODevice::ReadOnly));
    const QByteArray octets = bon.readAll();
    // Three ways to be unreadable: no cabinet at all, a cabinet cut in the middle of its data, and
    // one cut after its first 60 bytes.
    const QList<QPair<const char*, QByteArray>> cas = {
        {"not a cabinet", "Ceci n'est pas une archive."},
        {"truncated", octets.left(octets.size() / 2)},
        {"header only", octets.left(60)},
    };
    for (const auto& [nom, contenu] : cas) {
        SCOPED_TRACE(nom);
        Repondeur().Vide();
        QFile f(Local("ESSAI/mauvais.cab"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
        // Closed before the extraction, so that the bytes are on disk and not still in the buffer
        // of the file object.
        f.close();
        EXPECT_FALSE(cab.ExtractCAB("mauvais.cab", "DEST"));
        EXPECT_EQ(Repondeur().Textes(), QStringList{"ExtractCAB: Erreur lors de l'extraction du fichier: mauvais.cab"});
        // The destination must not even be created: a cabinet that fails partway leaves none of
        // the files that could still be read.
        EXPECT_FALSE(QFileInfo::exists(Local("ESSAI/DEST")));
        // Nor is the extraction folder left.
        EXPECT_EQ(QDir(Local("ESSAI")).entryList({".extract_tmp.*"}, QDir::AllEntries | QDir::Hidden), QStringList());
    }
    Repondeur().Vide();
    // A missing archive has a message of its own, apart from the one for an archive that cannot be
    // read.
    EXPECT_FALSE(cab.ExtractCAB("absent.cab", "DEST"));
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Fichier CAB introuvable !!"});
}

TEST_F(Cabinet, HostileNamesStayInside) {
    // A link inside the destination towards a folder beside it.
    QDir().mkpath(Local("ESSAI/Voisin"));
    QDir().mkpath(Local("ESSAI/DEST"));
    ASSERT_EQ(::symlink(QFile::encodeName(Local("ESSAI/Voisin")).constData(),
                        QFile::encodeName(Local("ESSAI/DEST/Lien")).constData()), 0);
    // The parts refused are "..", ".", an empty part at the start, middle or end, a backslash, a
    // colon and a control character. "Lien%h.txt" looks ordinary, but would be written through the
    // link into Voisin.
    const QStringList hostiles = {"..%..%X.txt", ".%a.txt", "Photos%%b.txt", "%c.txt", "d%", "a\\b.txt",
                                  "C:%e.txt", QStringLiteral("f\x01g.txt"), "Lien%h.txt", "\\etc%i.txt"};
    QList<QPair<QString, QByteArray>> entrees = {{"bon.txt", "bon"}, {"Photos%P0000001.jpg", "photo"},
                                                 {"Dos%a.txt", "a"}};
    for (const QString& h : hostiles) entrees.append({h, "hostile"});
    // Once a folder was made, what comes after still meets the files and folders there.
    const QStringList apres = {"Dos", "Dos%a.txt%x.txt", "Dos%A.TXT"};
    // These meet "Dos%a.txt", listed earlier: a file named like the folder Dos, a folder named
    // like the file a.txt, and a name that differs by letter case alone and counts as a duplicate.
    // The order of the entries matters, since the first one to arrive is kept.
    for (const QString& h : apres) entrees.append({h, "hostile"});
    // libgcab writes the names straight from memory. Several of them could not be posed as files
    // first.
    CabinetBrut(Local("ESSAI/hostile.cab"), entrees);
    // Taken after the link and the cabinet are in place, so that a later difference can come only
    // from the extraction.
    const Fichiers autour = Arbre(tmp.Local());

    // Refused names do not make the extraction fail. The good files are delivered, and one message
    // lists the names left out.
    ASSERT_TRUE(cab.ExtractCAB("hostile.cab", "DEST"));
    Fichiers attendu = Standard();
    // Arbre does not follow links. The link appears as "?lien", which shows that it was neither
    // replaced by a folder nor removed.
    attendu.insert({{"bon.txt", "bon"}, {"Photos/P0000001.jpg", "photo"}, {"Lien", "?lien"}, {"Dos/", {}},
                    {"Dos/a.txt", "a"}});
    EXPECT_EQ(Arbre(Local("ESSAI/DEST")), attendu);
    ASSERT_EQ(Repondeur().Textes().size(), 1);
    const QString message = Repondeur().Textes().front();
    EXPECT_TRUE(message.startsWith("ExtractCAB: Ces noms du fichier hostile.cab ne sont pas extraits:"));
    for (const QString& h : hostiles) EXPECT_TRUE(message.contains(h)) << h.toStdString();
    for (const char* refus : {"Dos (occupé par un dossier)", "Dos%a.txt%x.txt (dossier occupé par un fichier)",
                                 "Dos%A.TXT (en double)"})
        EXPECT_TRUE(message.contains(QString::fromUtf8(refus))) << refus;
    // Nothing changed around the destination (the extraction folder aside).
    const auto hors_extraction = [](Fichiers f) {
        // keys() returns a separate list, so entries can be removed from the map during the loop.
        for (const QString& k : f.keys())
            if (k.startsWith("ESSAI/DEST/") || k.startsWith("ESSAI/.extract_tmp.")) f.remove(k);
        return f;
    };
    EXPECT_EQ(hors_extraction(Arbre(tmp.Local())), hors_extraction(autour));
    EXPECT_TRUE(QDir(Local("ESSAI/Voisin")).isEmpty());
}

TEST_F(Cabinet, AFailedBuildKeepsThePreviousArchive) {
    // Bytes that do not compress, so that the cabinet outgrows the size allowed.
    QByteArray hasard(400000, 0);
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator alea(27);
    for (char& c : hasard) c = char(alea.bounded(256));
    Pose(Local("ESSAI/SRC"), {{"a.txt", "a"}, {"b.txt", "b"}, {"c.txt", hasard}});
    Pose(Local("ESSAI"), {{"ancien.cab", "ancienne archive"}});
    struct Cas {
        const char* nom;
        std::function<void()> prepare;
        QString message;
    };
    // The limits are public members, lowered here so that no huge tree is needed. The text about
    // size still says 2 Go, although the limit in force is 1000 bytes.
    const Cas cas[] = {
        {"too many files", [&] { cab.LimiteFichiers = 2; },
         "MakeCAB: Le dossier (SRC) contient 3 fichiers, une archive CAB en contient 2 au plus !!"},
        {"too big", [&] { cab.LimiteOctets = 1000; },
         "MakeCAB: Le dossier (SRC) est trop volumineux pour une archive CAB (2 Go au plus) !!"},
        {"disk full", [] {}, "MakeCAB: Erreur lors de l'écriture du fichier: ancien.cab (erreur n°27: Fichier trop volumineux)"},
        {"missing folder", [] {}, "MakeCAB: Le dossier (ABSENT) n'existe pas !!"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Repondeur().Vide();
        // A new object brings back the default limits lowered by the case before. It must come
        // ahead of prepare(), which would otherwise have its limit wiped out.
        cab = ControlCAB();
        c.prepare();
        const QString source = QString(c.nom) == "missing folder" ? "ABSENT" : "SRC";
        bool fait;
        if (QString(c.nom) == "disk full") {
            // The limit lives in this block alone, around the build. Error 27 in the expected
            // message is the Linux code for a file too large, which the 400000 bytes that do not
            // compress bring about.
            LimiteTailleFichiers limite(4096);
            fait = cab.MakeCAB(source, "ancien.cab", true);
        } else {
            fait = cab.MakeCAB(source, "ancien.cab", true);
        }
        EXPECT_FALSE(fait);
        EXPECT_EQ(Repondeur().Textes(), QStringList{c.message});
        // The earlier archive keeps its content whatever the step that failed, and the next check
        // finds no hidden temporary file beside it.
        EXPECT_EQ(Arbre(Local("ESSAI")).value("ancien.cab"), "ancienne archive");
        EXPECT_EQ(QDir(Local("ESSAI")).entryList({".*.tmp"}, QDir::Hidden | QDir::Files), QStringList());
    }
}

TEST(NomDansCab, RefusedParts) {
    const QPair<const char*, bool> cas[] = {
        {"Photos%P0000001.jpg", true}, {"Clients.txt", true}, {"a b%c-d.e", true},
        {"..%x", false}, {".%x", false}, {"a%%b", false}, {"%a", false}, {"a%", false}, {"", false},
        {"a/b", false}, {"a\\b", false}, {"C:x", false}, {"a\tb", false}, {"a\x7f", false},
    };
    // NomRefuse answers with an empty text for an accepted name, hence the comparison of isEmpty()
    // with the expected answer.
    for (const auto& [nom, accepte] : cas)
        EXPECT_EQ(ControlCAB::NomRefuse(QString::fromUtf8(nom)).isEmpty(), accepte) << nom;
}

} // namespace
} // namespace cabinet_test
