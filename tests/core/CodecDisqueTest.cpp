#include "core/Codec.h"
#include "core/Disque.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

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
