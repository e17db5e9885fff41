/*
 * Replaces a template's keywords by a record's texts and builds two kinds of text to insert, a
 * styled span and an RTF picture. IndexPresence tells cheaply which keywords are worth computing,
 * Remplacements gathers their texts, and Applique scans the buffer once and hands it all the
 * changes together. Both classes compare through Minuscules, so keywords match whatever their
 * case.
 */
#include "grid/MotsClesGabarit.h"

#include "core/Disque.h"
#include "core/Nombres.h"
#include "core/services/DiversFichiers.h"
#include "platform/texteriche/TamponTexte.h"

#include <QImage>
#include <algorithm>

namespace MotsClesGabarit {

QString Minuscules(const QString& texte) {
    QString r = texte;
    for (QChar& c : r) c = c.toLower();
    return r;
}

IndexPresence::IndexPresence(const QString& texte) {
    for (qsizetype i = texte.indexOf(u'_'); i >= 0; i = texte.indexOf(u'_', i + 1))
        m_prefixes.insert(Minuscules(texte.mid(i, 5)));
}

// Only five characters are compared, so true means "perhaps": "_PRIX_TTC" counts as present in a
// text holding just "_PRIX". False is certain.
bool IndexPresence::Present(const QString& mot) const {
    if (mot.size() < 5 || !mot.startsWith(u'_')) return true;
    return m_prefixes.contains(Minuscules(mot.left(5)));
}

void Remplacements::Ajoute(const QString& mot, const QString& texte, bool brut) {
    // Applique files keywords by their first two characters, so a shorter one could not be found.
    if (mot.size() < 2) return;
    const QString cle = Minuscules(mot);
    if (m_index.contains(cle)) return;
    // The index is the position the entry is about to take, hence the insertion before the append.
    m_index.insert(cle, m_entrees.size());
    m_entrees.append({cle, texte, brut});
}

bool Remplacements::Contient(const QString& mot) const { return m_index.contains(Minuscules(mot)); }

int Remplacements::Applique(TamponTexte& tampon, bool dans_les_noms) const {
    if (m_entrees.isEmpty()) return 0;
    // Keywords by their first two characters, longest first.
    QHash<QString, QList<qsizetype>> par_debut;
    for (qsizetype k = 0; k < m_entrees.size(); ++k) par_debut[m_entrees[k].mot.left(2)].append(k);
    for (auto& liste : par_debut)
        std::stable_sort(liste.begin(), liste.end(),
                         [&](qsizetype a, qsizetype b) { return m_entrees[a].mot.size() > m_entrees[b].mot.size(); });
    // The search runs on a folded copy of the same length, so each position found also holds in
    // the buffer.
    const QString texte = Minuscules(tampon.Texte());
    QList<TamponTexte::Insertion> lot;
    for (qsizetype i = 0; i + 1 < texte.size();) {
        if (!dans_les_noms && i > 0 && texte[i] == u'_' && texte[i - 1].isLetterOrNumber()) {
            ++i;
            continue;
        }
        const auto it = par_debut.constFind(texte.mid(i, 2));
        qsizetype trouve = -1;
        if (it != par_debut.constEnd())
            for (const qsizetype k : *it)
                if (QStringView(texte).mid(i).startsWith(m_entrees[k].mot)) {
                    trouve = k;
                    break;
                }
        if (trouve < 0) {
            ++i;
            continue;
        }
        const Entree& e = m_entrees[trouve];
        // Positions refer to the text before any change; nothing is replaced until the scan ends,
        // otherwise the later ones would shift.
        lot.append({i, e.mot.size(), e.texte, e.brut});
        i += e.mot.size();
    }
    tampon.RemplaceLot(lot);
    return int(lot.size());
}

QString SpanPolice(const QString& texte, const QString& taille, const QString& couleur, const QString& police) {
    bool ok_taille = false, ok_couleur = false;
    Nombres::Lit(taille, &ok_taille);
    const double c = Nombres::Lit(couleur, &ok_couleur);
    // The range is tested before the conversion to int below. A size without a valid colour is
    // dropped and only the font can still apply.
    ok_couleur = ok_couleur && c >= 0 && c <= 0xFFFFFF;
    if (ok_taille && ok_couleur) {
        const QString C = Divers::CouleurHtml(int(c));
        return "<span style='" + (police.isEmpty() ? QString() : "font-family: " + police + "; ") + "font-size: " +
               taille + " px; color:#" + C + ";' color='#" + C + "'>" + texte + "</span>";
    }
    if (!police.isEmpty()) return "<span style='font-family: " + police + ";'>" + texte + "</span>";
    return texte;
}

QString PictureRtf(const QString& chemin, int largeur, int hauteur) {
    const auto octets = Disque::LitOctets(chemin);
    if (!octets || octets->isEmpty()) return QString();
    // The image is decoded only to check the format and learn its dimensions; the file's own bytes
    // are what is embedded, in hexadecimal. A width of 200 pixels gives a goal of 3000.
    QImage image;
    if (!image.loadFromData(*octets, "JPEG")) return QString();
    const int l = largeur > 0 ? largeur : image.width();
    const int h = hauteur > 0 ? hauteur : image.height();
    // Sizes in twips, 15 a pixel.
    return "{\\pict\\jpegblip\\picw" + QString::number(image.width()) + "\\pich" + QString::number(image.height()) +
           "\\picwgoal" + QString::number(l * 15) + "\\pichgoal" + QString::number(h * 15) + ' ' +
           QString::fromLatin1(octets->toHex()) + '}';
}

} // namespace MotsClesGabarit
