/*
 * Turns an RTF source into its visible text and back. Suivant cuts the source into tokens, and
 * Analyse loops over them with a stack of group states, so that a closing brace restores the
 * hiding and the fallback count in force before its group. Each visible character is recorded with
 * the source span that gave it, which lets TamponTexte replace text and leave the formatting
 * around it. Echappe writes plain text as RTF, and FinitParMotControle tells where joining two
 * pieces needs a space.
 */
#include "platform/texteriche/AnalyseRtf.h"

#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

namespace TexteRiche {

namespace {

// Destinations whose text is not the document's.
const QSet<QString>& Masquees() {
    // "field" is absent on purpose of the result: with "fldinst" hidden, a field's instruction is
    // dropped while its result text stays visible.
    static const QSet<QString> s = {
        QStringLiteral("fonttbl"),    QStringLiteral("colortbl"),    QStringLiteral("stylesheet"),
        QStringLiteral("info"),       QStringLiteral("pict"),        QStringLiteral("object"),
        QStringLiteral("header"),     QStringLiteral("headerl"),     QStringLiteral("headerr"),
        QStringLiteral("headerf"),    QStringLiteral("footer"),      QStringLiteral("footerl"),
        QStringLiteral("footerr"),    QStringLiteral("footerf"),     QStringLiteral("footnote"),
        QStringLiteral("fldinst"),    QStringLiteral("listtable"),   QStringLiteral("listoverridetable"),
        QStringLiteral("revtbl"),     QStringLiteral("rsidtbl"),     QStringLiteral("nonshppict"),
        QStringLiteral("filetbl"),    QStringLiteral("xe"),          QStringLiteral("tc"),
        QStringLiteral("template"),   QStringLiteral("userprops"),   QStringLiteral("pgdsctbl"),
        QStringLiteral("generator"),  QStringLiteral("themedata"),   QStringLiteral("colorschememapping"),
        QStringLiteral("latentstyles"), QStringLiteral("datastore"), QStringLiteral("xmlnstbl"),
        QStringLiteral("objdata"),    QStringLiteral("result"),
    };
    return s;
}

bool EstLettre(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool EstChiffre(QChar c) { return c >= u'0' && c <= u'9'; }
// Gives -1 for a character that is not a hexadecimal digit, which Suivant relies on to detect a
// cut escape.
int Hexa(QChar c) {
    if (EstChiffre(c)) return c.unicode() - '0';
    if (c >= u'a' && c <= u'f') return c.unicode() - 'a' + 10;
    if (c >= u'A' && c <= u'F') return c.unicode() - 'A' + 10;
    return -1;
}

struct Etat {
    bool masque = false;
    int uc = 1;
};

} // namespace

Jeton LexiqueRtf::Suivant() {
    Jeton j;
    const qsizetype n = m_s.size();
    // Line ends in the source are not text.
    while (m_i < n && (m_s[m_i] == u'\r' || m_s[m_i] == u'\n')) ++m_i;
    // Taken after the line ends are skipped, so a token's span never starts on them. At the end of
    // the source the default token, of kind Fin, is returned.
    j.debut = m_i;
    if (m_i >= n) return j;
    const QChar c = m_s[m_i];
    if (c == u'{' || c == u'}') {
        j.genre = c == u'{' ? Jeton::Ouvre : Jeton::Ferme;
        j.fin = ++m_i;
        return j;
    }
    if (c != u'\\') {
        j.genre = Jeton::Caractere;
        j.c = c;
        j.fin = ++m_i;
        return j;
    }
    if (m_i + 1 >= n) {
        j.genre = Jeton::Symbole;
        j.coupe = true;
        j.fin = m_i = n;
        return j;
    }
    const QChar d = m_s[m_i + 1];
    if (EstLettre(d)) {
        qsizetype k = m_i + 1;
        while (k < n && EstLettre(m_s[k])) ++k;
        j.genre = Jeton::Mot;
        j.mot = m_s.mid(m_i + 1, k - m_i - 1);
        qsizetype p = k;
        // A "-" belongs to the word only when a digit follows: "\fs-20" has the parameter -20, but
        // in "\b-x" the word stops at "b" and "-x" is text.
        if (p < n && m_s[p] == u'-') ++p;
        if (p < n && EstChiffre(m_s[p])) {
            while (p < n && EstChiffre(m_s[p])) ++p;
            // A number too large for an int gives 0, with a_param still true.
            j.param = m_s.mid(k, p - k).toInt();
            j.a_param = true;
            k = p;
        }
        // One space delimits the word and is part of its span; a second one is text.
        if (k < n && m_s[k] == u' ') ++k;
        j.fin = m_i = k;
        return j;
    }
    if (d == u'\'') {
        // Only the "\'" is consumed here, so the characters after it are read again as ordinary
        // tokens.
        if (m_i + 3 >= n || Hexa(m_s[m_i + 2]) < 0 || Hexa(m_s[m_i + 3]) < 0) {
            j.genre = Jeton::Symbole;
            j.coupe = true;
            j.fin = m_i = qMin(n, m_i + 2);
            return j;
        }
        j.genre = Jeton::Octet;
        j.param = Hexa(m_s[m_i + 2]) * 16 + Hexa(m_s[m_i + 3]);
        j.fin = m_i = m_i + 4;
        return j;
    }
    j.genre = Jeton::Symbole;
    j.c = d;
    j.fin = m_i = m_i + 2;
    return j;
}

// Each token counts for one, so "\'80" is one fallback character and not four. A brace or the end
// puts the position back, which leaves the brace for Analyse to balance its groups.
void LexiqueRtf::SauteRepli(int n) {
    for (int k = 0; k < n && m_i < m_s.size(); ++k) {
        const qsizetype avant = m_i;
        const Jeton j = Suivant();
        if (j.genre == Jeton::Ouvre || j.genre == Jeton::Ferme || j.genre == Jeton::Fin) {
            m_i = avant;
            return;
        }
    }
}

bool EstRtf(const QString& source) { return source.startsWith(QLatin1String("{\\rtf")); }

QChar SymboleVisible(const Jeton& j) {
    if (j.genre == Jeton::Symbole) {
        if (j.c == u'\\' || j.c == u'{' || j.c == u'}') return j.c;
        if (j.c == u'~') return QChar(0x00A0);
        if (j.c == u'_') return QChar(0x2011);
        // A backslash before a line end acts as "\par". For "\" then CR LF, the LF is skipped by
        // the next Suivant, so one line end results.
        if (j.c == u'\r' || j.c == u'\n') return u'\n';
        return QChar();
    }
    static const QHash<QString, QChar> symboles = {
        {QStringLiteral("par"), u'\n'},            {QStringLiteral("line"), u'\n'},
        {QStringLiteral("sect"), u'\n'},           {QStringLiteral("row"), u'\n'},
        {QStringLiteral("tab"), u'\t'},            {QStringLiteral("cell"), u'\t'},
        {QStringLiteral("emdash"), QChar(0x2014)}, {QStringLiteral("endash"), QChar(0x2013)},
        {QStringLiteral("bullet"), QChar(0x2022)}, {QStringLiteral("lquote"), QChar(0x2018)},
        {QStringLiteral("rquote"), QChar(0x2019)}, {QStringLiteral("ldblquote"), QChar(0x201C)},
        {QStringLiteral("rdblquote"), QChar(0x201D)}, {QStringLiteral("emspace"), QChar(0x2003)},
        {QStringLiteral("enspace"), QChar(0x2002)},
    };
    return j.genre == Jeton::Mot ? symboles.value(j.mot) : QChar();
}

bool DestinationMasquee(const QString& mot) { return Masquees().contains(mot); }

AnalyseRtf Analyse(const QString& source) {
    AnalyseRtf r;
    r.endommage = !EstRtf(source);
    // Both lists grow together: an index in texte is the same index in caracteres, and
    // TamponTexte::Modifications depends on it.
    const auto ajoute = [&](QChar c, qsizetype debut, qsizetype fin, int uc) {
        r.texte.append(c);
        r.caracteres.append({c, debut, fin, uc});
    };
    QStringDecoder decodeur("windows-1252");
    LexiqueRtf lex(source);
    QList<Etat> pile;
    Etat etat;
    bool debut_groupe = false;
    for (Jeton j = lex.Suivant(); j.genre != Jeton::Fin; j = lex.Suivant()) {
        // True only for the token right after an opening brace, where a word can name a
        // destination.
        const bool premier = debut_groupe;
        debut_groupe = false;
        if (j.coupe) r.endommage = true;
        switch (j.genre) {
        case Jeton::Ouvre:
            pile.append(etat);
            debut_groupe = true;
            break;
        case Jeton::Ferme:
            if (pile.isEmpty())
                r.endommage = true;
            else
                etat = pile.takeLast();
            break;
        case Jeton::Caractere:
            if (!etat.masque) ajoute(j.c, j.debut, j.fin, etat.uc);
            break;
        case Jeton::Octet:
            if (!etat.masque) {
                const QString t = decodeur.decode(QByteArray(1, char(j.param)));
                ajoute(t.isEmpty() ? QChar(u'?') : t[0], j.debut, j.fin, etat.uc);
            }
            break;
        case Jeton::Symbole:
            if (j.c == u'*') {
                if (premier) etat.masque = true;
            } else if (const QChar v = SymboleVisible(j); !v.isNull() && !etat.masque) {
                ajoute(v, j.debut, j.fin, etat.uc);
            }
            break;
        case Jeton::Mot:
            if (j.mot.startsWith(QLatin1String("header")) || j.mot.startsWith(QLatin1String("footer")) ||
                j.mot == QLatin1String("field") || j.mot == QLatin1String("object") || j.mot == QLatin1String("footnote"))
                r.contenu_non_affiche = true;
            if (j.mot == QLatin1String("bin") && j.a_param) {
                // The binary data may hold braces or backslashes, so it is jumped over without
                // being cut into tokens.
                lex.Saute(j.param);
            } else if (Masquees().contains(j.mot) && (premier || j.mot == QLatin1String("pict"))) {
                // Holds until the group closes, nested groups included, since they start from a
                // copy of this state.
                etat.masque = true;
            } else if (j.mot == QLatin1String("ansicpg") && j.a_param) {
                QStringDecoder d(QByteArray("windows-") + QByteArray::number(j.param));
                // An unknown code page keeps the decoder already in use.
                if (d.isValid()) decodeur = std::move(d);
            } else if (j.mot == QLatin1String("uc")) {
                etat.uc = qMax(0, j.param);
            } else if (j.mot == QLatin1String("u") && j.a_param) {
                lex.SauteRepli(etat.uc);
                if (!etat.masque)
                    ajoute(QChar(char16_t(j.param < 0 ? j.param + 65536 : j.param)), j.debut, lex.Position(), etat.uc);
            } else if (const QChar v = SymboleVisible(j); !v.isNull() && !etat.masque) {
                ajoute(v, j.debut, j.fin, etat.uc);
            }
            break;
        case Jeton::Fin:
            break;
        }
    }
    if (!pile.isEmpty()) r.endommage = true;
    return r;
}

QString Echappe(const QString& texte, int uc) {
    QString r;
    r.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (c == u'\\' || c == u'{' || c == u'}') {
            r += u'\\';
            r += c;
        } else if (c == u'\r') {
            // CR LF counts as one line end, so it gives a single "\par".
            if (i + 1 < texte.size() && texte[i + 1] == u'\n') ++i;
            r += QLatin1String("\\par ");
        } else if (c == u'\n') {
            r += QLatin1String("\\par ");
        } else if (c == u'\t') {
            r += QLatin1String("\\tab ");
        } else if (c == QChar::LineSeparator) {
            // A line break inside the paragraph (Shift+Enter).
            r += QLatin1String("\\line ");
        } else if (c.unicode() < 0x20) {
            // Other control characters have no place in RTF text.
        } else if (c.unicode() < 0x80) {
            r += c;
        } else {
            // The fallback is the Windows-1252 byte, "?" for a character it has not: readers
            // that skip a literal fallback badly read a "\\'hh" well.
            QStringEncoder ansi("windows-1252", QStringConverter::Flag::Stateless);
            const QByteArray octet = ansi.encode(QStringView(texte).mid(i, 1));
            const int repli = ansi.hasError() || octet.size() != 1 ? '?' : uchar(octet[0]);
            const QString u = QStringLiteral("\\u%1\\'%2").arg(qint16(c.unicode())).arg(repli, 2, 16, QLatin1Char('0'));
            // Exactly one fallback character is written, so another count in force needs its own
            // group, whose end restores that count.
            r += uc == 1 ? u : QStringLiteral("{\\uc1") + u + u'}';
        }
    }
    return r;
}

// Reads backwards: digits, a "-" if digits followed it, letters, then the backslash. "\'e9" gives
// false, as a quote stands before the letters.
bool FinitParMotControle(QStringView s) {
    qsizetype i = s.size();
    while (i > 0 && EstChiffre(s[i - 1])) --i;
    if (i > 0 && i < s.size() && s[i - 1] == u'-') --i;
    const qsizetype fin_lettres = i;
    while (i > 0 && EstLettre(s[i - 1])) --i;
    if (i == fin_lettres || i == 0 || s[i - 1] != u'\\') return false;
    // The backslash must not itself be escaped.
    qsizetype barres = 0;
    for (qsizetype j = i - 1; j >= 0 && s[j] == u'\\'; --j) ++barres;
    // An odd run leaves one backslash to start the word: "\par" gives true, while "\\par" is an
    // escaped backslash followed by plain text.
    return barres % 2 == 1;
}

} // namespace TexteRiche
