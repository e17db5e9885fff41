#pragma once
// The keywords of one document template: each keyword's text for the record is gathered
// first, then one pass over the template replaces, at each place, the longest keyword that
// starts there (letter case ignored), so "_PRIX" never eats "_PRIX_TTC"; an inserted text
// is never searched again.
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

class TamponTexte;

namespace MotsClesGabarit {

// The prefixes of a template: for each "_", the up to 5 characters starting there.
class IndexPresence {
public:
    explicit IndexPresence(const QString& texte);
    // A keyword shorter than 5 characters or not starting with "_" counts as present.
    bool Present(const QString& mot) const;

private:
    QSet<QString> m_prefixes;
};

class Remplacements {
public:
    // The first text given for a keyword stays. A raw text is RTF source (in an RTF buffer).
    void Ajoute(const QString& mot, const QString& texte, bool brut = false);
    bool Contient(const QString& mot) const;
    // Every text of the set, raw ones excepted, passed through a change (the currency).
    template <typename F> void ChangeTextes(F f) {
        for (Entree& e : m_entrees)
            if (!e.brut) e.texte = f(e.texte);
    }
    // The number of places replaced. Without dans_les_noms a "_" keyword right after a letter
    // or a digit is part of a name (a page's "put_panier") and stays.
    int Applique(TamponTexte& tampon, bool dans_les_noms = true) const;

private:
    struct Entree {
        QString mot;  // lower case
        QString texte;
        bool brut = false;
    };
    QList<Entree> m_entrees;
    QHash<QString, qsizetype> m_index;
};

// The company text styled for a page: a span with the company font, the size and the colour
// (0x00BBGGRR) when both read as numbers; the text alone when nothing applies.
QString SpanPolice(const QString& texte, const QString& taille, const QString& couleur, const QString& police);

// A JPEG file as an RTF picture of the given size in pixels (0: the picture's own); "" when
// the file cannot be read.
QString PictureRtf(const QString& chemin, int largeur, int hauteur);

// Letter case folded one character at a time, so that positions stay those of the text.
QString Minuscules(const QString& texte);

} // namespace MotsClesGabarit
