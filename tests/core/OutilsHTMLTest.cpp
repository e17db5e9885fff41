// Typed text cleaned of the record and sub-table separators.
#include "core/OutilsHTML.h"

#include <gtest/gtest.h>

namespace {

TEST(NettoieSaisie, SeparatorsAndTheirEscapesBecomeHarmless) {
    struct Cas {
        const char* texte;
        bool tab_seulement;
        const char* attendu;
    } cas[] = {
        {"a|b\xc2\xa4" "c", false, "a/boc"},
        {"a|b\xc2\xa4" "c", true, "a|b\xc2\xa4" "c"},
        {"a\tb", false, "a b"},
        {"a\tb", true, "a b"},
        {"\xc3\xb3\xc2\xa6|", false, "o//"},
        {"", false, ""},
    };
    for (const Cas& c : cas) {
        const QString texte = QString::fromUtf8(c.texte);
        const QString r = OutilsHTML::NettoieSaisie(texte, c.tab_seulement);
        EXPECT_EQ(r, QString::fromUtf8(c.attendu)) << c.texte;
        // Replacement is one for one, so the length never changes.
        EXPECT_EQ(r.size(), texte.size());
    }
}

} // namespace
