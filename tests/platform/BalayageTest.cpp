// The block scans give what a character-by-character scan gives, at every length and place.
#include "platform/Balayage.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

// The reference answer: when neither a nor b occurs from debut on, it returns the size of t rather
// than -1, and so it does for an empty range.
qsizetype ProchainSimple(const std::vector<char16_t>& t, qsizetype debut, char16_t a, char16_t b) {
    for (qsizetype i = debut; i < qsizetype(t.size()); ++i)
        if (t[size_t(i)] == a || t[size_t(i)] == b) return i;
    return qsizetype(t.size());
}

// Holds for 0x00 to 0x7F and 0xA0 to 0xFF. 0x9F fails and 0xA0 passes, which is why both stand
// among the characters drawn below.
bool OctetPropre(char16_t c) { return c < 0x80 || (c >= 0xA0 && c <= 0xFF); }

} // namespace

TEST(Balayage, BlocksFindCountAndStopAsCharacterByCharacter) {
    // Every character that matters near the limits, and plain ones.
    const char16_t choix[] = {u'a', u'\t', u'\n', u'\r', 0x7F, 0x80, 0x9F, 0xA0, 0xFF, 0x100, 0x20AC, 0xD83D, 0xFFFF, 0};
    // A fixed seed gives the same texts at each run, so a failure can be replayed.
    std::mt19937 alea(61);
    for (int essai = 0; essai < 3000; ++essai) {
        std::vector<char16_t> t(size_t(alea() % 40));
        for (char16_t& c : t) c = alea() % 3 ? u'x' : choix[alea() % std::size(choix)];
        const qsizetype n = qsizetype(t.size());
        // debut may equal n: the range is then empty and the scans must return n.
        const qsizetype debut = n ? qsizetype(alea() % size_t(n + 1)) : 0;
        EXPECT_EQ(Balayage::Prochain(t.data(), debut, n, u'\n', u'\r'), ProchainSimple(t, debut, u'\n', u'\r'));
        EXPECT_EQ(Balayage::Prochain(t.data(), debut, n, u'\t', u'\t'), ProchainSimple(t, debut, u'\t', u'\t'));
        qsizetype tabs = 0, hors = n;
        for (qsizetype i = 0; i < n; ++i) tabs += t[size_t(i)] == u'\t';
        for (qsizetype i = debut; i < n; ++i)
            if (!OctetPropre(t[size_t(i)])) {
                hors = i;
                break;
            }
        EXPECT_EQ(Balayage::Compte(t.data(), n, u'\t'), tabs);
        EXPECT_EQ(Balayage::PremierHorsOctetPropre(t.data(), debut, n), hors);
    }
    // A count beyond what one block of counters holds.
    std::vector<char16_t> long_texte(8 * 40000 + 5, u'\t');
    // Of 320005 characters one is not a tab, so 320004 is expected; the last five do not fill a
    // group of eight.
    long_texte[3] = u'a';
    EXPECT_EQ(Balayage::Compte(long_texte.data(), qsizetype(long_texte.size()), u'\t'), qsizetype(long_texte.size()) - 1);
}
