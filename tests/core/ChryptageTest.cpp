/*
 * Checks the two ways of scrambling text, a byte shift with a pair of functions per shift (A and
 * B) and a substitution table (V2), then the file functions built on them. ChargeFichierBD2 picks
 * the decoding from the marker at the head of the file, and ChrypteFichier writes the marker for
 * shift B. Expected values are compared as Windows-1252 bytes, with Codec converting to and from
 * text. The file tests work in a temporary folder and read messages back through Repondeur.
 */
#include "core/Codec.h"
#include "core/ControlFichier.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/chryptage.h"
#include "core/cryptageV2.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace {

QByteArray TousLesOctets() {
    QByteArray tous;
    for (int i = 0; i < 256; ++i) tous.append(static_cast<char>(i));
    return tous;
}

// Applies the table forwards to make V2 input for the tests; DecrypteTexteV2 has to undo it.
QByteArray ChiffreV2(const QByteArray& clair) {
    QByteArray r = clair;
    // The cast to unsigned char keeps the index between 0 and 255: where char is signed, a byte
    // such as 0xE9 would give a negative one.
    for (auto& o : r) o = static_cast<char>(cryptageV2::TableV2()[static_cast<unsigned char>(o)]);
    return r;
}

QByteArray Octets(const QString& chemin) { return Disque::LitOctets(chemin).value_or("<absent>"); }

} // namespace

// Shift B adds 0x1F: "A" is 0x41 and becomes 0x60. Shift A adds 0x11 and gives 0x52. Sums are
// taken modulo 256, so 0xF0 + 0x1F = 0x10F becomes 0x0F. Line ends and tabs are shifted like the
// rest.
TEST(Chryptage, ShiftedBytesKeepLayoutAndWrapRound) {
    // A text that does not wrap: each byte moves by the pair's shift, nothing is added.
    EXPECT_EQ(Codec::VersAnsi(chryptage::ChrypteTexteB("AB\r\n\t")),
              QByteArray("\x60\x61\x2c\x29\x28"));
    EXPECT_EQ(Codec::VersAnsi(chryptage::ChrypteTexteA("AB\r\n")), QByteArray("\x52\x53\x1e\x1b"));
    EXPECT_EQ(chryptage::ChrypteTexteA(""), "");
    // Bytes near the top wrap round to the bottom, and back.
    EXPECT_EQ(Codec::VersAnsi(chryptage::ChrypteTexteB(Codec::DepuisAnsi("\xf0\xff"))), QByteArray("\x0f\x1e"));
    EXPECT_EQ(Codec::VersAnsi(chryptage::DechrypteTexteB(Codec::DepuisAnsi("\x0f\x1e"))), QByteArray("\xf0\xff"));
}

TEST(Chryptage, EveryAnsiTextRoundTripsThroughBothPairs) {
    const QString tous = Codec::DepuisAnsi(TousLesOctets()) + QString::fromUtf8("€ été ¤ œ");
    const QString a = chryptage::ChrypteTexteA(tous);
    const QString b = chryptage::ChrypteTexteB(tous);
    EXPECT_EQ(a.size(), tous.size());
    EXPECT_NE(a, tous);
    EXPECT_NE(a, b);
    EXPECT_EQ(chryptage::DechrypteTexteA(a), tous);
    EXPECT_EQ(chryptage::DechrypteTexteB(b), tous);
    // Scrambled texts stay writable as Windows-1252.
    EXPECT_TRUE(Codec::EstAnsi(a));
    EXPECT_TRUE(Codec::EstAnsi(b));
}

// A character without a Windows-1252 byte has nothing to shift, so it raises an error in either
// direction instead of being replaced or dropped.
TEST(Chryptage, NonAnsiCharacterIsRefused) {
    EXPECT_THROW(chryptage::ChrypteTexteA(QString::fromUtf8("a\u4E00")), chryptage::ErreurChryptage);
    EXPECT_THROW(chryptage::DechrypteTexteB(QString::fromUtf8("\u202F")), chryptage::ErreurChryptage);
}

TEST(Chryptage, SubstitutionTableIsAPermutation) {
    const auto& t = cryptageV2::TableV2();
    const std::set<int> valeurs(t.begin(), t.end());
    // 256 distinct values mean that no two bytes share a substitute; with a duplicate, the table
    // could not be inverted.
    EXPECT_EQ(valeurs.size(), 256u);
    const QByteArray tous = TousLesOctets();
    EXPECT_EQ(Codec::VersAnsi(cryptageV2::DecrypteTexteV2(Codec::DepuisAnsi(ChiffreV2(tous)))), tous);
}

TEST(Chryptage, LoaderDecidesByTheFirstCharacters) {
    DossierTemporaire d;
    const QByteArray clair = "LIGNE1\tA\r\nLIGNE2\t\xe9t\xe9\r\n";
    const QString clairTexte = Codec::DepuisAnsi(clair);
    struct Cas {
        const char* nom;
        QByteArray contenu;
        QString attendu;
    };
    // A marker counts only in capitals and at the very first character; otherwise the text comes
    // back whole, marker included. A marker with nothing after it gives an empty text.
    const Cas cas[] = {
        {"plain", clair, clairTexte},
        {"chrypt", "CHRYPT:" + chryptage::DecaleOctets(clair, chryptage::DecalageB), clairTexte},
        {"v2", "CRYPTV2:" + ChiffreV2(clair), clairTexte},
        {"vide", "", ""},
        {"chrypt_seul", "CHRYPT:", ""},
        {"v2_seul", "CRYPTV2:", ""},
        {"minuscules", "chrypt:abc", "chrypt:abc"},
        {"plus_loin", "abcCHRYPT:x", "abcCHRYPT:x"},
    };
    Repondeur().Vide();
    // One reader serves all the cases, so a result must not depend on the file read before.
    ControlFichier lecteur;
    for (const Cas& c : cas) {
        d.Ecrit(c.nom, c.contenu);
        EXPECT_EQ(cryptageV2::ChargeFichierBD2(d.Programme() + "\\" + c.nom, lecteur), c.attendu) << c.nom;
    }
    // A missing file reads as empty and shows no message, unlike the unreadable file of the next
    // test.
    EXPECT_EQ(cryptageV2::ChargeFichierBD2(d.Programme() + "\\absent", lecteur), "");
    EXPECT_EQ(lecteur.LectureFichier(d.Programme() + "\\absent"), "");
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    // Rich-text markup is never interpreted.
    d.Ecrit("rtf", "{\\rtf1 x}\r\n");
    EXPECT_EQ(lecteur.LectureFichier(d.Programme() + "\\rtf"), "{\\rtf1 x}\r\n");
}

TEST(Chryptage, LoaderShowsItsMessageOnUnreadableFile) {
    DossierTemporaire d;
    SansPassePartout sans_passe_partout;
    // Removing the permissions stops only a process bound by them; root would open the file anyway
    // and the test would prove nothing.
    ASSERT_TRUE(sans_passe_partout.Actif());
    const QString local = d.Ecrit("ferme.dat", "x");
    QFile::setPermissions(local, QFileDevice::Permissions());
    Repondeur().Vide();
    ControlFichier lecteur;
    const QString chemin = d.Programme() + "\\ferme.dat";
    EXPECT_EQ(cryptageV2::ChargeFichierBD2(chemin, lecteur), "");
    EXPECT_EQ(Repondeur().Textes(), QStringList{"ChargeFichierBD2: Erreur chargement " + chemin});
    // The reader itself throws; ChargeFichierBD2 turns the same failure into one message and an
    // empty text.
    EXPECT_THROW(lecteur.LectureFichier(chemin), Divers::ErreurFichier);
    QFile::setPermissions(local, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST(Chryptage, ScrambleFileInPlace) {
    DossierTemporaire d;
    // The final 0xFF makes the shift wrap within a file: it is stored as 0x1E.
    const QByteArray clair = "DATE_INSTALL\t01/02/24\r\n\xff";
    d.Ecrit("a.dat", clair);
    d.Ecrit("vide.dat", "");
    d.Ecrit("deja.dat", "CHRYPT:\x01\x02");
    d.Ecrit("v2.dat", "CRYPTV2:\x01\x02");
    const QString p = d.Programme() + "\\";
    chryptage::ChrypteFichier(p + "a.dat");
    EXPECT_EQ(Octets(p + "a.dat"), "CHRYPT:" + chryptage::DecaleOctets(clair, chryptage::DecalageB));
    ControlFichier lecteur;
    EXPECT_EQ(cryptageV2::ChargeFichierBD2(p + "a.dat", lecteur), Codec::DepuisAnsi(clair));
    chryptage::ChrypteFichier(p + "vide.dat");
    EXPECT_EQ(Octets(p + "vide.dat"), "CHRYPT:");
    // A file bearing either marker stays byte for byte as it was, so a second run does not
    // scramble it twice.
    for (const char* deja : {"deja.dat", "v2.dat"}) {
        const QByteArray avant = Octets(p + deja);
        chryptage::ChrypteFichier(p + deja);
        EXPECT_EQ(Octets(p + deja), avant) << deja;
    }
    // A missing file is passed over without an exception, and none is created in its place.
    chryptage::ChrypteFichier(p + "absent.dat");
    EXPECT_FALSE(Disque::Existe(p + "absent.dat"));
}
