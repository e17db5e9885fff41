#pragma once
// Scans of UTF-16 text eight characters at a time (SSE2 where the processor has it): the
// next of two characters, a count of one, the first character that is not its own byte in
// Windows-1252 (anything from 0x80 but 0xA0 to 0xFF).
#include <QtGlobal>

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Balayage {

// The index of the first a or b in p[debut, n), or n.
inline qsizetype Prochain(const char16_t* p, qsizetype debut, qsizetype n, char16_t a, char16_t b) {
    qsizetype i = debut;
#if defined(__SSE2__)
    const __m128i va = _mm_set1_epi16(short(a)), vb = _mm_set1_epi16(short(b));
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const int m = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(v, va), _mm_cmpeq_epi16(v, vb)));
        if (m) return i + __builtin_ctz(unsigned(m)) / 2;
    }
#endif
    for (; i < n; ++i)
        if (p[i] == a || p[i] == b) return i;
    return n;
}

// How many c in p[0, n).
inline qsizetype Compte(const char16_t* p, qsizetype n, char16_t c) {
    qsizetype total = 0, i = 0;
#if defined(__SSE2__)
    const __m128i vc = _mm_set1_epi16(short(c));
    while (i + 8 <= n) {
        // Eight counters of 16 bits, emptied before they can overflow.
        __m128i somme = _mm_setzero_si128();
        const qsizetype fin = std::min<qsizetype>(n - (n - i) % 8, i + 8 * 32767);
        for (; i < fin; i += 8)
            somme = _mm_sub_epi16(somme, _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), vc));
        alignas(16) quint16 parts[8];
        _mm_store_si128(reinterpret_cast<__m128i*>(parts), somme);
        for (const quint16 x : parts) total += x;
    }
#endif
    for (; i < n; ++i) total += p[i] == c;
    return total;
}

// The index of the first character of p[debut, n) from 0x80 outside 0xA0 to 0xFF, or n.
inline qsizetype PremierHorsOctetPropre(const char16_t* p, qsizetype debut, qsizetype n) {
    qsizetype i = debut;
#if defined(__SSE2__)
    const __m128i max_ascii = _mm_set1_epi16(0x7F), debut_latin = _mm_set1_epi16(short(0xA0)),
                  etendue_latin = _mm_set1_epi16(0x5F), zero = _mm_setzero_si128();
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        // Its own byte: at most 0x7F, or 0xA0 plus at most 0x5F.
        const __m128i ascii = _mm_cmpeq_epi16(_mm_subs_epu16(v, max_ascii), zero);
        const __m128i latin = _mm_cmpeq_epi16(_mm_subs_epu16(_mm_sub_epi16(v, debut_latin), etendue_latin), zero);
        const int m = _mm_movemask_epi8(_mm_or_si128(ascii, latin));
        if (m != 0xFFFF) return i + __builtin_ctz(unsigned(~m & 0xFFFF)) / 2;
    }
#endif
    for (; i < n; ++i)
        if (p[i] >= 0x80 && !(p[i] >= 0xA0 && p[i] <= 0xFF)) return i;
    return n;
}

} // namespace Balayage
