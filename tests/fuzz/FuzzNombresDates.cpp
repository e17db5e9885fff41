// The French number reader and formats, the date normaliser, the D/M/Y reader and the week,
// month and two-digit-year helpers. The exceptions they declare are the only ones allowed.
#include "core/Dates.h"
#include "core/Nombres.h"
#include "tests/fuzz/SupportFuzz.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A number of the text as a 16-bit position, the way the callers hold them.
short Court(const QString& texte) {
    const double v = Nombres::Val(texte.left(8));
    if (!(v >= -32768 && v <= 32767)) return 0;
    return short(v);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    Fuzz::Prepare();
    const auto m = Fuzz::Morceaux(QByteArray(reinterpret_cast<const char*>(donnees), qsizetype(taille)), 3);
    const QString a = QString::fromUtf8(m[0]);
    const QString b = QString::fromUtf8(m[1]);
    const QString image = QString::fromUtf8(m[2]);

    bool ok = false;
    const double n = Nombres::Lit(a, &ok);
    Nombres::EstNumerique(a);
    Nombres::Val(a);
    Nombres::Format(n, image);
    Nombres::Arrondi(n, int(b.size() % 20) - 5);

    // The date helpers refuse a text of the D/M/Y shape that is no calendar date
    // (ErreurConversion) and a position outside 16 bits (ErreurDepassement).
    try {
        const QString normale = Dates::NormaliseDate(a);
        Dates::AnneeDeDate(normale);
        Dates::MoisDeDate(normale);
        Dates::JourDeDate(normale);
        Dates::FormateDateCompacte(a);
        Dates::DateAvecSiecle(a);
        Dates::DateTriable(a);
        // A date read is a real day, and its text reads back to it.
        if (const std::optional<QDate> lue = Dates::LitDate(a)) {
            if (!lue->isValid()) std::abort();
            const QString texte = Dates::TexteDate(*lue);
            if (texte.size() != 8 || !Dates::LitDate(texte)) std::abort();
        }
        Dates::NbJoursEntre(a, b);
        Dates::DateDansIntervalle(a, b, normale);
        if (Dates::EstTexteJMA(a)) {
            const QDate d = Dates::DateDepuisTexte(a);
            Dates::NumeroSemaine(d);
            Dates::DernierJourDuMois(d);
        }
        // Month, week and year positions from the two texts' numbers.
        const short s1 = Court(a);
        const short s2 = Court(b);
        short mois = s1, annee = s2;
        Dates::AjouteMois(mois, annee, short(b.size()));
        short semaine = s1, an = s2;
        Dates::AjouteSemaines(semaine, an, short(a.size()));
        Dates::NbJoursDuMois(s1, s2);
        short a1 = s2, a2 = s1;
        Dates::NbMoisEntre(s1, a1, s2, a2);
        short a3 = s2;
        bool avant = false;
        Dates::DateDansDerniersMois(a, s1, a3, short(b.size()), avant);
    } catch (const Dates::ErreurConversion&) {
    } catch (const Dates::ErreurDepassement&) {
    }
    return 0;
}
