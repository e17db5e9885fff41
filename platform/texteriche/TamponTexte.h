#pragma once
// The template buffer (a hidden rich-text box in use): holds a document as loaded, RTF or
// plain text, gives its visible text, finds in it ignoring case and replaces found text
// keeping the format of its first character. RTF stays source: only the replaced
// characters' spans change, everything else is saved as it was loaded.
#include "platform/texteriche/AnalyseRtf.h"

#include <QList>
#include <QString>

class TamponTexte {
public:
    // An RTF source ("{\rtf" head) stays RTF; anything else is plain text.
    void Charge(const QString& contenu);
    void ChargeTexte(const QString& texte);
    void Vide() { ChargeTexte(QString()); }

    bool EstRtf() const { return m_rtf; }
    bool Endommage() const { return m_rtf && m_analyse.endommage; }
    // The visible text.
    const QString& Texte() const { return m_rtf ? m_analyse.texte : m_source; }
    // The document as it is to be saved: RTF for a buffer loaded from RTF.
    const QString& Source() const { return m_source; }

    // Position in the visible text of the first occurrence from `depuis`, letter case
    // ignored; -1 when none.
    qsizetype Trouve(const QString& cherche, qsizetype depuis = 0) const;
    // Replaces the visible characters [debut, debut + longueur) by `texte`, in the format
    // of the first of them.
    void Remplace(qsizetype debut, qsizetype longueur, const QString& texte);
    // Every occurrence, searching on after each inserted text; true when one was replaced.
    bool RemplaceTout(const QString& cherche, const QString& remplace);

    // Several replacements of visible text at once, in increasing order and not
    // overlapping. A raw one is RTF source written as it is (pictures, formatting); the
    // others are text, escaped in an RTF buffer.
    struct Insertion {
        qsizetype debut = 0;
        qsizetype longueur = 0;
        QString texte;
        bool brut = false;
    };
    void RemplaceLot(const QList<Insertion>& lot);

private:
    struct Modification {
        qsizetype debut, fin;
        QString texte;
    };
    void Applique(const QList<Modification>& modifications);
    QList<Modification> Modifications(qsizetype debut, qsizetype longueur, const QString& texte,
                                      bool brut = false) const;

    QString m_source;
    bool m_rtf = false;
    TexteRiche::AnalyseRtf m_analyse;
};
