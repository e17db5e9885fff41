#include "platform/texteriche/TamponTexte.h"

void TamponTexte::Charge(const QString& contenu) {
    m_source = contenu;
    m_rtf = TexteRiche::EstRtf(contenu);
    m_analyse = m_rtf ? TexteRiche::Analyse(contenu) : TexteRiche::AnalyseRtf();
}

void TamponTexte::ChargeTexte(const QString& texte) {
    m_source = texte;
    m_rtf = false;
    m_analyse = TexteRiche::AnalyseRtf();
}

qsizetype TamponTexte::Trouve(const QString& cherche, qsizetype depuis) const {
    if (cherche.isEmpty()) return -1;
    return Texte().indexOf(cherche, depuis, Qt::CaseInsensitive);
}

QList<TamponTexte::Modification> TamponTexte::Modifications(qsizetype debut, qsizetype longueur,
                                                          const QString& texte, bool brut) const {
    QList<Modification> m;
    if (!m_rtf) {
        m.append({debut, debut + longueur, texte});
        return m;
    }
    const auto& c = m_analyse.caracteres;
    if (longueur <= 0 || debut < 0 || debut + longueur > c.size()) return m;
    // The text takes the first character's place, so its format; the others go, and the
    // control words and groups between them stay.
    m.append({c[debut].debut, c[debut].fin, brut ? texte : TexteRiche::Echappe(texte, c[debut].uc)});
    for (qsizetype k = debut + 1; k < debut + longueur; ++k) m.append({c[k].debut, c[k].fin, QString()});
    return m;
}

void TamponTexte::Applique(const QList<Modification>& modifications) {
    if (modifications.isEmpty()) return;
    QString r;
    r.reserve(m_source.size());
    qsizetype lu = 0;
    // A control word left without its delimiter before a letter, digit, "-" or space
    // would swallow it: a space is put between.
    const auto joint = [&](QStringView suite) {
        if (!m_rtf || suite.isEmpty() || !TexteRiche::FinitParMotControle(r)) return;
        const QChar c = suite[0];
        if (c.isLetterOrNumber() || c == u'-' || c == u' ') r += u' ';
    };
    for (const Modification& m : modifications) {
        const QStringView avant = QStringView(m_source).mid(lu, m.debut - lu);
        joint(avant);
        r += avant;
        joint(m.texte);
        r += m.texte;
        lu = m.fin;
    }
    const QStringView fin = QStringView(m_source).mid(lu);
    joint(fin);
    r += fin;
    if (m_rtf)
        Charge(r);
    else
        ChargeTexte(r);
}

void TamponTexte::Remplace(qsizetype debut, qsizetype longueur, const QString& texte) {
    Applique(Modifications(debut, longueur, texte));
}

bool TamponTexte::RemplaceTout(const QString& cherche, const QString& remplace) {
    if (cherche.isEmpty()) return false;
    // Found in the text as it was: each search resumes after the occurrence, so an
    // inserted text is never searched again.
    QList<Modification> toutes;
    qsizetype p = Trouve(cherche);
    if (p < 0) return false;
    while (p >= 0) {
        toutes += Modifications(p, cherche.size(), remplace);
        p = Trouve(cherche, p + cherche.size());
    }
    Applique(toutes);
    return true;
}

void TamponTexte::RemplaceLot(const QList<Insertion>& lot) {
    QList<Modification> toutes;
    for (const Insertion& i : lot) toutes += Modifications(i.debut, i.longueur, i.texte, i.brut);
    Applique(toutes);
}
