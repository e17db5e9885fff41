#include "core/Codec.h"
#include "core/Disque.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <vector>
#include <gtest/gtest.h>

#include <unistd.h>

TEST(Codec, AllBytesRoundTripAndEuroIs0x80) {
    QByteArray tous;
    for (int i = 0; i < 256; ++i) tous.append(static_cast<char>(i));
    const QString texte = Codec::DepuisAnsi(tous);
    ASSERT_EQ(texte.size(), 256);
    EXPECT_EQ(texte[0x80], QChar(0x20AC));
    EXPECT_EQ(texte[0xA4], QChar(0x00A4));
    EXPECT_EQ(texte[0xA0], QChar(0x00A0));
    bool ok = false;
    EXPECT_EQ(Codec::VersAnsi(texte, &ok), tous);
    EXPECT_TRUE(ok);
}

TEST(Codec, UnrepresentableCharacterIsReported) {
    bool ok = true;
    Codec::VersAnsi(QString::fromUtf8("a\u202Fb"), &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Codec::PremierCaractereNonAnsi(QString::fromUtf8("été\u4E00")), QChar(0x4E00));
    EXPECT_TRUE(Codec::EstAnsi(QString::fromUtf8("€ ¤ été œ")));
}

// Each character of the basic plane is found holdable or not as the converter finds it.
TEST(Codec, TheFirstCharacterWithoutAByteIsTheConvertersVerdict) {
    for (char32_t u = 1; u < 0x10000; ++u) {
        const QChar c{char16_t(u)};
        if (c.isSurrogate()) continue;
        QStringEncoder e("windows-1252");
        const QByteArray octets = e.encode(QString(c));
        const bool refuse = e.hasError() || octets.isEmpty();
        const QString texte = QStringLiteral("a") + c + QStringLiteral("b");
        ASSERT_EQ(Codec::PremierCaractereNonAnsi(texte), refuse ? c : QChar()) << unsigned(u);
        ASSERT_EQ(Codec::PremierCaractereNonAnsi(QStringView(texte).mid(1, 1)), refuse ? c : QChar()) << unsigned(u);
    }
}

// What each kind of writer makes of a character Windows-1252 cannot hold: a page or an XML
// file a numeric reference by code point, a script a "\u" escape; a peer's fixed format
// refuses the file with a message naming the character and where it is.
TEST(Codec, EachWriterFormOfACharacterWindows1252Lacks) {
    struct Cas {
        const char* nom;
        QString texte;
        QByteArray page, xml, script;
        QString refus;  // "" when a fixed format takes the text
        QString sans;   // what an input keeps of it
    };
    const QString suite = QStringLiteral(") ne peut pas être écrit dans ce fichier : table \"T\", champ \"C\", ligne 3.\r\n"
                                         "Remplacez-le ; aucun fichier n'a été écrit.");
    const Cas cas[] = {
        {"Polish letters", QString::fromUtf8("Łódź"), "&#321;\xF3" "d&#378;", "&#321;\xF3" "d&#378;",
         "\\u0141\xF3" "d\\u017A", QString::fromUtf8("Le caractère \"Ł\" (U+0141") + suite, QString::fromUtf8("ód")},
        {"arrow", QString::fromUtf8("a → b"), "a &#8594; b", "a &#8594; b", "a \\u2192 b",
         QString::fromUtf8("Le caractère \"→\" (U+2192") + suite, "a  b"},
        {"emoji, one character", QString::fromUtf8("x😀"), "x&#128512;", "x&#128512;", "x\\uD83D\\uDE00",
         QString::fromUtf8("Le caractère \"😀\" (U+1F600") + suite, "x"},
        {"combining accent", QString::fromUtf8("e\u0301"), "e&#769;", "e&#769;", "e\\u0301",
         QString::fromUtf8("Le caractère \"\u0301\" (U+0301") + suite, "e"},
        {"euro and accents", QString::fromUtf8("12 € éà"), "12 \x80 \xE9\xE0", "12 \x80 \xE9\xE0",
         "12 \x80 \xE9\xE0", "", QString::fromUtf8("12 € éà")},
        {"control characters", QStringLiteral("a\x01" "b\tc\r\nd\x1F"), "a\x01" "b\tc\r\nd\x1F", "ab\tc\r\nd",
         "a\x01" "b\tc\r\nd\x1F", "", QStringLiteral("a\x01" "b\tc\r\nd\x1F")},
        {"lone surrogate", QString(QChar(0xD83D)) + "z", "&#65533;z", "&#65533;z", "\\uFFFDz",
         QString::fromUtf8("Le caractère \"") + QChar(0xD83D) + QStringLiteral("\" (U+FFFD") + suite, "z"},
    };
    Codec::OriginesNonAnsi origines;
    for (const Cas& c : cas) origines.Note(c.texte, {"T", "C", "3"});
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(Codec::VersAnsi(c.texte, Codec::Forme::Page), c.page);
        EXPECT_EQ(Codec::VersAnsi(c.texte, Codec::Forme::Xml), c.xml);
        EXPECT_EQ(Codec::VersAnsi(c.texte, Codec::Forme::Script), c.script);
        EXPECT_EQ(origines.Refus("avant " + c.texte), c.refus);
        QString premier;
        EXPECT_EQ(Codec::SansNonAnsi(c.texte, &premier), c.sans);
        EXPECT_EQ(premier, Codec::PremierNonAnsi(c.texte));
    }
    // A page's script and style elements take their own language's escapes.
    EXPECT_EQ(Codec::VersAnsi(QString::fromUtf8("<script>a='→\\→'</script>→<style>b{content:'→'}</style>é"),
                              Codec::Forme::Page),
              "<script>a='\\u2192\\u2192'</script>&#8594;<style>b{content:'\\002192'}</style>\xE9");
    // A character no noted value holds is named without a place.
    EXPECT_EQ(Codec::OriginesNonAnsi().Refus(QString::fromUtf8("→")),
              QString::fromUtf8("Le caractère \"→\" (U+2192) ne peut pas être écrit dans ce fichier.\r\n"
                                "Remplacez-le ; aucun fichier n'a été écrit."));
}

TEST(Disque, APageIsWrittenWithReferencesWhereATextIsRefused) {
    DossierTemporaire d;
    const QString page = d.Programme() + "\\page.htm";
    EXPECT_FALSE(Disque::EcritTexte(page, QString::fromUtf8("<p>Łódź</p>")));
    EXPECT_FALSE(QFile::exists(d.Local() + "/page.htm"));
    ASSERT_TRUE(Disque::EcritTexte(page, QString::fromUtf8("<p>Łódź</p>"), Codec::Forme::Page));
    EXPECT_EQ(Disque::LitOctets(page).value_or(""), "<p>&#321;\xF3" "d&#378;</p>");
}

// A file from outside: Windows-1252 unless it carries the UTF-8 mark; a marked file that is
// not UTF-8, or a UTF-16 one, is refused with its reason.
TEST(Codec, OutsideTextTakesTheUtf8MarkAndRefusesWhatItCannotRead) {
    struct Cas {
        QByteArray octets;
        const char* attendu;  // nullptr: refused
    };
    const Cas cas[] = {
        {"Reference\t\xC9" "cran \x80", "Reference\tÉcran €"},
        {"\xEF\xBB\xBFReference\t\xC3\x89" "cran \xE2\x82\xAC", "Reference\tÉcran €"},
        {"\xEF\xBB\xBF", ""},
        {"\xEF\xBB", "ï»"},
        {"\xEF\xBB\xBF\xC9" "cran", nullptr},
        {QByteArray("\xFF\xFER\0", 4), nullptr},
        {QByteArray("\xFE\xFF\0R", 4), nullptr},
        {"", ""},
    };
    for (const Cas& c : cas) {
        QString raison;
        const auto texte = Codec::DepuisTexteExterne(c.octets, &raison);
        if (c.attendu) {
            EXPECT_EQ(texte.value_or("<refusé>"), QString::fromUtf8(c.attendu)) << c.octets.toHex().toStdString();
            EXPECT_TRUE(raison.isEmpty());
        } else {
            EXPECT_FALSE(texte) << c.octets.toHex().toStdString();
            EXPECT_FALSE(raison.isEmpty());
        }
    }
}

TEST(Disque, ProgramPathsResolveCaseInsensitively) {
    DossierTemporaire d;
    d.Ecrit("Params/Fichier.TXT", "x");
    const QString prog = d.Programme() + "\\params\\fichier.txt";
    EXPECT_EQ(Disque::Local(prog), d.Local() + "/Params/Fichier.TXT");
    EXPECT_TRUE(Disque::EstFichier(prog));
    EXPECT_TRUE(Disque::EstDossier(d.Programme() + "\\PARAMS"));
    // A missing part keeps its spelling so that it can be created.
    EXPECT_EQ(Disque::Local(d.Programme() + "\\Params\\Nouveau.txt"), d.Local() + "/Params/Nouveau.txt");
    EXPECT_EQ(Disque::Programme("/a/b"), "\\a\\b");
}

// Parts written as on disk are kept; the others take the disk's spelling or, missing, their own.
TEST(Disque, EachPartTakesTheDisksSpellingWhateverItsPlace) {
    DossierTemporaire d;
    d.Ecrit("Params/Fichier.TXT", "x");
    const QString p = d.Programme(), l = d.Local();
    const std::pair<QString, QString> cas[] = {
        {"\\Params\\fichier.txt", "/Params/Fichier.TXT"},
        {"\\params\\fichier.txt", "/Params/Fichier.TXT"},
        {"\\Params\\Nouveau.txt", "/Params/Nouveau.txt"},
        {"\\PARAMS\\Nouveau.txt", "/Params/Nouveau.txt"},
        {"\\Params\\Neuf\\fichier.txt", "/Params/Neuf/fichier.txt"},
        {"\\Params\\\\fichier.txt", "/Params/Fichier.TXT"},
        {"\\Params\\fichier.txt\\", "/Params/Fichier.TXT/"},
        {"\\Params\\.\\fichier.txt", "/Params/./Fichier.TXT"},
        {"\\Params\\Fichier.TXT\\dedans", "/Params/Fichier.TXT/dedans"},
    };
    for (const bool en_operation : {false, true}) {
        std::optional<Disque::Operation> operation;
        if (en_operation) operation.emplace();
        for (const auto& [demande, attendu] : cas)
            EXPECT_EQ(Disque::Local(p + demande), l + attendu) << demande.toStdString() << " " << en_operation;
    }
}

// Paths whose end is missing: the folders that exist are found whatever their letter case,
// however deep the missing part, with doubled or trailing separators.
TEST(Disque, AMissingEndKeepsItsSpellingUnderTheFoldersFound) {
    DossierTemporaire d;
    d.Ecrit("Params/Sous/Fichier.TXT", "x");
    const QString p = d.Programme();
    const QString l = d.Local();
    const std::vector<std::pair<QString, QString>> cas = {
        {p + "\\params\\sous\\fichier.txt", l + "/Params/Sous/Fichier.TXT"},
        {p + "\\Params\\Sous\\Nouveau.txt", l + "/Params/Sous/Nouveau.txt"},
        {p + "\\PARAMS\\sous\\Neuf\\Plus\\Bas\\x.txt", l + "/Params/Sous/Neuf/Plus/Bas/x.txt"},
        {p + "\\Params\\SOUS\\\\fichier.txt", l + "/Params/Sous/Fichier.TXT"},
        {p + "\\params\\Neuf\\", l + "/Params/Neuf/"},
        {p + "\\Absent\\Sous\\fichier.txt", l + "/Absent/Sous/fichier.txt"},
        {"\\\\racine_absente_de_l_essai\\x", "/racine_absente_de_l_essai/x"},
    };
    for (const bool en_operation : {false, true}) {
        std::optional<Disque::Operation> operation;
        if (en_operation) operation.emplace();
        for (const auto& [programme, local] : cas)
            EXPECT_EQ(Disque::Local(programme), local) << programme.toStdString() << " " << en_operation;
    }
}

// A large tree goes whole, its files over several threads; a link in it goes, never what
// it points to.
TEST(Disque, ALargeFolderIsRemovedWithoutFollowingItsLinks) {
    DossierTemporaire d;
    d.Ecrit("Dehors/garde.txt", "garde");
    for (int i = 0; i < 1200; ++i)
        d.Ecrit(QString("Gros/%1/%2/f%3.txt").arg(i % 3).arg(i % 40).arg(i), QByteArray::number(i));
    ASSERT_EQ(::symlink(QFile::encodeName(d.Local() + "/Dehors").constData(),
                        QFile::encodeName(d.Local() + "/Gros/0/lien_dossier").constData()), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(d.Local() + "/Dehors/garde.txt").constData(),
                        QFile::encodeName(d.Local() + "/Gros/1/5/lien_fichier").constData()), 0);
    d.Ecrit("Gros/.cache/.cache", "caché");
    QDir().mkpath(d.Local() + "/Gros/2/vide/plus_bas");
    for (const bool en_operation : {false, true}) {
        std::optional<Disque::Operation> operation;
        if (en_operation) operation.emplace();
        d.Ecrit("Petit/a.txt", "a");
        EXPECT_TRUE(Disque::SupprimeDossier(d.Programme() + (en_operation ? "\\petit" : "\\gros")));
        EXPECT_FALSE(Disque::SupprimeDossier(d.Programme() + "\\absent"));
        EXPECT_FALSE(Disque::SupprimeDossier(d.Programme() + "\\Dehors\\garde.txt"));
    }
    EXPECT_EQ(QDir(d.Local()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"Dehors"});
    EXPECT_EQ(Disque::LitOctets(d.Programme() + "\\Dehors\\garde.txt"), QByteArray("garde"));
}

TEST(Disque, TheExactNameComesFirstAndOfSeveralSpellingsThePlainOrderDecides) {
    DossierTemporaire d;
    d.Ecrit("b/a.txt", "1");
    d.Ecrit("b/A.txt", "2");
    const auto resout = [&](const QString& nom) { return QFileInfo(Disque::Local(d.Programme() + "\\b\\" + nom)).fileName(); };
    for (const bool en_operation : {false, true}) {
        std::optional<Disque::Operation> operation;
        if (en_operation) operation.emplace();
        EXPECT_EQ(resout("a.txt"), "a.txt") << en_operation;
        EXPECT_EQ(resout("A.txt"), "A.txt") << en_operation;
        EXPECT_EQ(resout("a.TXT"), "A.txt") << en_operation;
        EXPECT_EQ(resout("c.txt"), "c.txt") << en_operation;
    }
}

// During an operation a folder is read once; what the program itself changes there through
// Disque is known at once, whatever letter case the next call writes it in.
TEST(Disque, AnOperationKnowsWhatItsOwnCallsMakeAndRemove) {
    DossierTemporaire d;
    const QString p = d.Programme();
    d.Ecrit("Site/Vieux.htm", "v");
    d.Ecrit("Site/Source.txt", "s");
    Disque::Operation operation;
    ASSERT_EQ(Disque::Local(p + "\\site\\vieux.htm"), d.Local() + "/Site/Vieux.htm");  // the folder is read
    struct Cas {
        const char* quoi;
        std::function<bool()> fait;
        QString demande;   // asked for afterwards, in another case
        QString attendu;   // the local name it resolves to
    };
    const QString site = p + "\\Site\\";
    const std::vector<Cas> cas = {
        {"écrit", [&] { return Disque::EcritOctets(site + "Page1.htm", "1"); }, "PAGE1.HTM", "Page1.htm"},
        {"texte écrit", [&] { return Disque::EcritTexte(site + "Page2.htm", "2"); }, "page2.htm", "Page2.htm"},
        {"copié", [&] { return Disque::Copie(site + "Source.txt", site + "Copie.txt"); }, "COPIE.txt", "Copie.txt"},
        {"créé seul", [&] { return Disque::CreeExclusif(site + "Verrou.lck", "x"); }, "verrou.LCK", "Verrou.lck"},
        {"ajouté", [&] { return Disque::AjouteOctets(site + "Journal.log", "x"); }, "JOURNAL.log", "Journal.log"},
        {"dossier", [&] { return Disque::CreeDossier(site + "Images\\Grandes"); }, "images\\GRANDES", "Images/Grandes"},
        {"écrit dans un dossier neuf",
         [&] { return Disque::CreeDossier(site + "Neuf") && Disque::EcritOctets(site + "Neuf\\Page.htm", "n"); },
         "NEUF\\page.HTM", "Neuf/Page.htm"},
        {"renommé", [&] { return Disque::Renomme(site + "Page1.htm", site + "Index.htm"); }, "index.HTM", "Index.htm"},
        {"parti par renommage", [] { return true; }, "page1.htm", "page1.htm"},
        {"supprimé", [&] { return Disque::Supprime(site + "Vieux.htm"); }, "VIEUX.htm", "VIEUX.htm"},
        {"dossier supprimé", [&] { return Disque::SupprimeDossier(site + "Images"); }, "IMAGES", "IMAGES"},
    };
    for (const Cas& c : cas) {
        ASSERT_TRUE(c.fait()) << c.quoi;
        EXPECT_EQ(Disque::Local(site + c.demande), d.Local() + "/Site/" + c.attendu) << c.quoi;
    }
}

// An operation working in more folders than it keeps the names of still finds every name.
TEST(Disque, AnOperationOverManyFoldersFindsEveryName) {
    DossierTemporaire d;
    for (int i = 0; i < 150; ++i) d.Ecrit(QString("Site/D%1/Nom.TXT").arg(i), "x");
    Disque::Operation operation;
    for (int tour = 0; tour < 2; ++tour) {
        for (int i = 0; i < 150; ++i) {
            const QString dossier = d.Programme() + QString("\\Site\\D%1").arg(i);
            ASSERT_EQ(QFileInfo(Disque::Local(dossier + "\\nom.txt")).fileName(), "Nom.TXT") << i;
            ASSERT_TRUE(Disque::CreeDossier(dossier + "\\Neuf"));
            ASSERT_TRUE(Disque::EcritOctets(dossier + "\\Neuf\\Page.htm", "p"));
            ASSERT_EQ(Disque::Local(dossier + "\\NEUF\\page.htm"), d.Local() + QString("/Site/D%1/Neuf/Page.htm").arg(i)) << i;
        }
    }
}

TEST(Disque, WhatAnotherHandMakesDuringAnOperationIsSeenOnceItEnds) {
    DossierTemporaire d;
    d.Ecrit("Site/a.htm", "a");
    const QString demande = d.Programme() + "\\Site\\AUTRE.htm";
    {
        Disque::Operation operation;
        EXPECT_EQ(Disque::Local(demande), d.Local() + "/Site/AUTRE.htm");
        d.Ecrit("Site/Autre.htm", "x");  // behind the program's back: the folder is not read again
        {
            Disque::Operation dedans;
            EXPECT_EQ(Disque::Local(demande), d.Local() + "/Site/AUTRE.htm");
        }
        EXPECT_EQ(Disque::Local(demande), d.Local() + "/Site/AUTRE.htm");
    }
    EXPECT_EQ(Disque::Local(demande), d.Local() + "/Site/Autre.htm");
}

// Writes grouped by an operation are whole and in place at once, and reach the disk together.
TEST(Disque, GroupedWritesAreInPlaceAndSynchronisedTogether) {
    DossierTemporaire d;
    d.Ecrit("Site/P0.htm", "ancien");
    ASSERT_EQ(::chmod(QFile::encodeName(d.Local() + "/Site/P0.htm").constData(), 0640), 0);
    {
        Disque::Operation operation(true);
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(Disque::EcritOctets(d.Programme() + QString("\\Site\\P%1.htm").arg(i), QByteArray::number(i)));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Disque::LitOctets(d.Programme() + QString("\\Site\\P%1.htm").arg(i)), QByteArray::number(i));
        // A flush asked for within the run is the run's.
        EXPECT_TRUE(Disque::Synchronise(d.Programme() + "\\Site"));
        EXPECT_FALSE(Disque::Synchronise(d.Programme() + "\\absent"));
        EXPECT_TRUE(operation.Synchronise());
    }
    EXPECT_EQ(QDir(d.Local() + "/Site").entryList(QDir::Files | QDir::Hidden), (QStringList{"P0.htm", "P1.htm", "P2.htm"}));
    // A replaced file keeps its mode; a new one, written in place, has a new file's.
    const mode_t masque = ::umask(0);
    ::umask(masque);
    const auto mode = [&](const char* nom) {
        struct stat st {};
        return ::stat(QFile::encodeName(d.Local() + "/Site/" + nom).constData(), &st) == 0 ? st.st_mode & 07777 : 0u;
    };
    EXPECT_EQ(mode("P0.htm"), 0640u);
    EXPECT_EQ(mode("P1.htm"), 0666u & ~masque);
    EXPECT_TRUE(Disque::Synchronise(d.Programme()));
    EXPECT_FALSE(Disque::Synchronise(d.Programme() + "\\absent"));
}

TEST(Disque, WholeTextWriteIsAnsiAndAtomic) {
    DossierTemporaire d;
    const QString f = d.Programme() + "\\t.txt";
    ASSERT_TRUE(Disque::EcritTexte(f, QString::fromUtf8("€uro\r\n¤")));
    EXPECT_EQ(*Disque::LitOctets(f), QByteArray("\x80uro\r\n\xa4"));
    // A text Windows-1252 cannot hold is refused and the old file stays.
    EXPECT_FALSE(Disque::EcritTexte(f, QString::fromUtf8("\u4E00")));
    EXPECT_EQ(*Disque::LitTexte(f), QString::fromUtf8("€uro\r\n¤"));
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(d.Local()).entryList(QDir::Files), QStringList{"t.txt"});
    // A folder that refuses the write fails and keeps nothing.
    EXPECT_FALSE(Disque::EcritTexte(d.Programme() + "\\absent\\t.txt", "x"));
}

// A whole text is read in pieces: what a file holds, whatever its size against a piece,
// is its bytes decoded; a file the system sizes as empty is read to its end.
TEST(Disque, WholeTextReadIsTheFileDecodedWhateverItsSize) {
    DossierTemporaire d;
    constexpr qsizetype Piece = qsizetype(4) << 20;
    const QByteArray motif("Cr\xE8me \x80 \x9C 1\xA0" "234,50;\r\n");
    const auto fichier = [&](qsizetype taille) {
        QByteArray octets;
        while (octets.size() < taille) octets += motif;
        octets.truncate(taille);
        if (taille > 0) octets[taille - 1] = '\x8A';
        return octets;
    };
    const qsizetype tailles[] = {0, 1, 4095, 4096, 4097, Piece - 1, Piece, Piece + 1, 2 * Piece + 7};
    for (const qsizetype taille : tailles) {
        SCOPED_TRACE(taille);
        const QByteArray octets = fichier(taille);
        const QString chemin = d.Programme() + "\\t" + QString::number(taille);
        d.Ecrit("t" + QString::number(taille), octets);
        const std::optional<QString> lu = Disque::LitTexte(chemin);
        ASSERT_TRUE(lu);
        EXPECT_EQ(lu->size(), taille);
        EXPECT_TRUE(*lu == Codec::DepuisAnsi(octets));
    }
    const std::optional<QString> sans_taille = Disque::LitTexte(Disque::Programme("/proc/self/cmdline"));
    ASSERT_TRUE(sans_taille);
    EXPECT_FALSE(sans_taille->isEmpty());
    EXPECT_EQ(*sans_taille, Codec::DepuisAnsi(*Disque::LitOctets(Disque::Programme("/proc/self/cmdline"))));
    // A folder or a missing file has no text.
    EXPECT_FALSE(Disque::LitTexte(d.Programme()));
    EXPECT_FALSE(Disque::LitTexte(d.Programme() + "\\absent"));
}

TEST(Disque, ExclusiveCreateFailsForSecondCreator) {
    DossierTemporaire d;
    const QString f = d.Programme() + "\\verrou.lck";
    EXPECT_TRUE(Disque::CreeExclusif(f, "A"));
    EXPECT_FALSE(Disque::CreeExclusif(f, "B"));
    EXPECT_EQ(*Disque::LitOctets(f), "A");
}

TEST(Disque, CopyKeepsModificationTimeAndRespectsOverwrite) {
    DossierTemporaire d;
    const QString src = d.Programme() + "\\a.txt";
    const QString dst = d.Programme() + "\\b.txt";
    ASSERT_TRUE(Disque::EcritTexte(src, "contenu"));
    const QDateTime ancienne = QDateTime::currentDateTime().addDays(-3);
    ASSERT_TRUE(Disque::FixeDateModification(src, ancienne));
    ASSERT_TRUE(Disque::Copie(src, dst));
    EXPECT_EQ(Disque::DateModification(dst).toSecsSinceEpoch(), ancienne.toSecsSinceEpoch());
    ASSERT_TRUE(Disque::EcritTexte(src, "autre"));
    EXPECT_FALSE(Disque::Copie(src, dst, false));
    EXPECT_EQ(*Disque::LitTexte(dst), "contenu");
    EXPECT_FALSE(Disque::Copie(d.Programme() + "\\absent.txt", dst));
    EXPECT_TRUE(Disque::Existe(dst));
}

// A run copying a file again onto its copy finds it done while both stand as the copy left
// them, and copies again once either was changed, by the program or by another hand.
TEST(Disque, ACopyMadeAgainInAnOperationFollowsEitherFileChanged) {
    // In place, behind the program's back.
    const auto ailleurs = [](const QString& local, const QByteArray& octets) {
        QFile f(local);
        return f.open(QIODevice::ReadWrite) && f.write(octets) == octets.size();
    };
    const auto inode = [](const QString& local) {
        struct stat e {};
        return ::stat(QFile::encodeName(local).constData(), &e) == 0 ? e.st_ino : ino_t(0);
    };
    // Each change is given the test folder: a.jpg is copied onto Site\A.JPG.
    struct Cas {
        const char* quoi;
        std::function<bool(const DossierTemporaire&)> change;
        bool refaite;
    };
    const Cas cas[] = {
        {"rien", [](const DossierTemporaire&) { return true; }, false},
        {"source réécrite", [](const DossierTemporaire& d) { return Disque::EcritOctets(d.Programme() + "\\a.jpg", "neuve"); },
         true},
        {"source changée ailleurs", [&](const DossierTemporaire& d) { return ailleurs(d.Local() + "/a.jpg", "photo plus longue"); },
         true},
        {"copie réécrite",
         [](const DossierTemporaire& d) { return Disque::EcritOctets(d.Programme() + "\\Site\\A.JPG", "autre"); }, true},
        {"copie changée ailleurs",
         [&](const DossierTemporaire& d) { return ailleurs(d.Local() + "/Site/A.JPG", "abimée, plus longue"); }, true},
        {"copie supprimée", [](const DossierTemporaire& d) { return Disque::Supprime(d.Programme() + "\\Site\\A.JPG"); }, true},
        {"copie remplacée par un renommage",
         [](const DossierTemporaire& d) {
             const QString b = d.Programme() + "\\Site\\b.jpg";
             return Disque::EcritOctets(b, "b") && Disque::Renomme(b, d.Programme() + "\\Site\\A.JPG");
         },
         true},
    };
    for (const Cas& c : cas) {
        DossierTemporaire d;
        d.Ecrit("Site/.garde", "");
        d.Ecrit("a.jpg", "photo");
        const QString source = d.Programme() + "\\a.jpg", cible = d.Programme() + "\\Site\\A.JPG";
        Disque::Operation operation;
        ASSERT_TRUE(Disque::Copie(source, cible)) << c.quoi;
        ASSERT_TRUE(c.change(d)) << c.quoi;
        const ino_t avant = inode(d.Local() + "/Site/A.JPG");
        ASSERT_TRUE(Disque::Copie(source, cible)) << c.quoi;
        // Left as it stood, or replaced whole by a new copy.
        EXPECT_EQ(inode(d.Local() + "/Site/A.JPG") == avant, !c.refaite) << c.quoi;
        EXPECT_EQ(Disque::LitOctets(cible), Disque::LitOctets(source)) << c.quoi;
        EXPECT_EQ(Disque::DateModification(cible), Disque::DateModification(source)) << c.quoi;
        // A copy that may not replace its target still says so.
        EXPECT_FALSE(Disque::Copie(source, cible, false)) << c.quoi;
    }
}

TEST(Disque, ShortWriteKeepsTheOldFile) {
    DossierTemporaire d;
    const QString f = d.Programme() + "\\table.txt";
    const QString copie = d.Programme() + "\\copie.txt";
    ASSERT_TRUE(Disque::EcritOctets(f, QByteArray(50, 'a')));
    ASSERT_TRUE(Disque::EcritOctets(copie, QByteArray(50, 'c')));
    const QString source = d.Ecrit("grande.txt", QByteArray(800, 'b'));
    {
        // The disk takes only 100 bytes of a file: a longer write must not replace the old one.
        LimiteTailleFichiers limite(100);
        EXPECT_FALSE(Disque::EcritOctets(f, QByteArray(800, 'b')));
        EXPECT_FALSE(Disque::Copie(Disque::Programme(source), copie));
    }
    EXPECT_EQ(*Disque::LitOctets(f), QByteArray(50, 'a'));
    EXPECT_EQ(*Disque::LitOctets(copie), QByteArray(50, 'c'));
    // Nothing but the files themselves is left in the folder.
    EXPECT_EQ(QDir(d.Local()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"copie.txt", "grande.txt", "table.txt"}));
}

// A write that fails leaves in errno the cause of the call that failed, not of the removal of
// its temporary file; a scratch copy the disk cuts short is removed, never left short.
TEST(Disque, AFailedWriteKeepsItsCauseAndAScratchCopyIsWholeOrNone) {
    DossierTemporaire d;
    const QByteArray octets(300000, 'x');
    const QString source = d.Ecrit("source.txt", "EnTeTe\r\n" + octets);
    const QString f = d.Programme() + "\\table.txt";
    const QString brouillon = d.Programme() + "\\brouillon";
    ASSERT_TRUE(Disque::EcritBrouillon(brouillon, "ancien"));
    Disque::AttendBrouillons();
    {
        LimiteTailleFichiers limite(100000);
        errno = 0;
        EXPECT_FALSE(Disque::EcritOctets(f, octets));
        EXPECT_EQ(errno, EFBIG);
        EXPECT_EQ(Disque::CauseErreur(errno), QString::fromUtf8("erreur n°27: Fichier trop volumineux"));
        // The system's copy stops at the limit: what it copied is not kept.
        ASSERT_TRUE(Disque::CopieEnBrouillon(Disque::Programme(source), 8, brouillon));
        Disque::AttendBrouillons();
    }
    EXPECT_FALSE(QFileInfo::exists(Disque::Local(brouillon)));
    ASSERT_TRUE(Disque::CopieEnBrouillon(Disque::Programme(source), 8, brouillon));
    Disque::AttendBrouillons();
    EXPECT_EQ(Disque::LitOctets(brouillon).value_or("<absent>"), octets);
    EXPECT_EQ(QDir(d.Local()).entryList(QDir::Files | QDir::Hidden), (QStringList{"brouillon", "source.txt"}));
}

TEST(Disque, AFileItsOwnerMayNotWriteIsReadOnly) {
    DossierTemporaire d;
    const QString f = d.Programme() + "\\a.txt";
    EXPECT_FALSE(Disque::LectureSeule(f));
    ASSERT_TRUE(Disque::EcritTexte(f, "x"));
    EXPECT_FALSE(Disque::LectureSeule(f));
    QFile::setPermissions(Disque::Local(f), QFileDevice::ReadOwner);
    EXPECT_TRUE(Disque::LectureSeule(f));
    EXPECT_TRUE(Disque::LectureSeule(d.Programme() + "\\A.TXT"));
}

// A file that keeps a secret is its owner's alone, whatever the file it replaced; a write
// the disk cannot hold keeps the old file as it was.
TEST(Disque, APrivateFileIsReadableByItsOwnerOnly) {
    DossierTemporaire d;
    const QString f = d.Programme() + "\\secret.txt";
    ASSERT_TRUE(Disque::EcritTexte(f, "ancien"));
    QFile::setPermissions(Disque::Local(f), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                                QFileDevice::ReadOther);
    const auto autres = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                        QFileDevice::WriteOther | QFileDevice::ExeOther;
    ASSERT_TRUE(Disque::EcritTextePrive(f, QString::fromUtf8("mot de passe décalé")));
    EXPECT_EQ(QFile::permissions(Disque::Local(f)) & autres, QFileDevice::Permissions());
    EXPECT_EQ(Disque::LitTexte(f).value_or(""), QString::fromUtf8("mot de passe décalé"));
    {
        LimiteTailleFichiers limite(10);
        EXPECT_FALSE(Disque::EcritOctetsPrive(f, QByteArray(800, 'b')));
    }
    EXPECT_EQ(Disque::LitTexte(f).value_or(""), QString::fromUtf8("mot de passe décalé"));
    EXPECT_EQ(QDir(d.Local()).entryList(QDir::Files | QDir::Hidden), QStringList{"secret.txt"});
    // A text Windows-1252 cannot hold is not written.
    EXPECT_FALSE(Disque::EcritTextePrive(f, QString::fromUtf8("→")));
    // Its copies stay private, new or over a file others could read; a folder made private
    // is its owner's alone; a file others may read is copied as it is.
    ASSERT_TRUE(Disque::EcritTexte(d.Programme() + "\\ouvert.txt", "ouvert"));
    QFile::setPermissions(Disque::Local(d.Programme() + "\\ouvert.txt"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    ASSERT_TRUE(Disque::Copie(d.Programme() + "\\ouvert.txt", d.Programme() + "\\copie_ouverte.txt"));
    ASSERT_TRUE(Disque::Copie(d.Programme() + "\\ouvert.txt", d.Programme() + "\\copie_existante.txt"));
    for (const char* copie : {"copie.txt", "copie_existante.txt"}) {
        ASSERT_TRUE(Disque::Copie(f, d.Programme() + '\\' + copie)) << copie;
        EXPECT_EQ(QFile::permissions(d.Local() + '/' + copie) & autres, QFileDevice::Permissions()) << copie;
    }
    EXPECT_TRUE(QFile::permissions(d.Local() + "/copie_ouverte.txt") & QFileDevice::ReadOther);
    ASSERT_TRUE(Disque::CreeDossier(d.Programme() + "\\travail"));
    ASSERT_TRUE(Disque::RendPrive(d.Programme() + "\\travail"));
    EXPECT_EQ(QFile::permissions(d.Local() + "/travail") & autres, QFileDevice::Permissions());
    EXPECT_FALSE(Disque::RendPrive(d.Programme() + "\\absent"));
}
