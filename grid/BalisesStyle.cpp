#include "grid/BalisesStyle.h"

#include "core/services/DiversFichiers.h"

#include <QStringList>
#include <cmath>

void StylesBalises::AppliqueA(StyleCellule& style) const {
    if (gras) style.gras = true;
    if (italique) style.italique = true;
    if (souligne) style.souligne = true;
    if (taille) style.taille = *taille;
    if (alignement) style.alignement = *alignement;
    if (couleur_texte) style.couleur_texte = *couleur_texte;
}

namespace BalisesStyle {

namespace {

const QString DebutCouleur = QStringLiteral("<SPAN STYLE='COLOR:");
const QString FinCouleur = QStringLiteral("</SPAN>");

bool Entoure(const QString& texte, const QString& ouvre, const QString& ferme) {
    return texte.size() >= ouvre.size() + ferme.size() && texte.startsWith(ouvre, Qt::CaseInsensitive) &&
           texte.endsWith(ferme, Qt::CaseInsensitive);
}

QString Retire(const QString& texte, qsizetype debut, qsizetype fin) {
    return texte.mid(debut, texte.size() - debut - fin);
}

} // namespace

QString Lit(const QString& texte_initial, StylesBalises& styles) {
    struct Paire {
        const char* ouvre;
        const char* ferme;
        int effet;
    };
    static const Paire paires[] = {
        {"<B>", "</B>", 0},           {"<I>", "</I>", 1},
        {"<U>", "</U>", 2},           {"<FONT SIZE=2>", "</FONT>", 3},
        {"<FONT SIZE=3>", "</FONT>", 4}, {"<P ALIGN=LEFT>", "</P>", 5},
        {"<P ALIGN=CENTER>", "</P>", 6}, {"<P ALIGN=RIGHT>", "</P>", 7},
    };
    QString texte = texte_initial;
    for (;;) {
        bool trouve = false;
        for (const Paire& p : paires) {
            const QString ouvre = QString::fromLatin1(p.ouvre);
            const QString ferme = QString::fromLatin1(p.ferme);
            if (!Entoure(texte, ouvre, ferme)) continue;
            switch (p.effet) {
            case 0: styles.gras = true; break;
            case 1: styles.italique = true; break;
            case 2: styles.souligne = true; break;
            case 3: styles.taille = 11; break;
            case 4: styles.taille = 14; break;
            case 5: styles.alignement = Alignement::GaucheCentre; break;
            case 6: styles.alignement = Alignement::CentreCentre; break;
            default: styles.alignement = Alignement::DroiteCentre; break;
            }
            texte = Retire(texte, ouvre.size(), ferme.size());
            trouve = true;
            break;
        }
        if (!trouve && texte.startsWith(DebutCouleur) && texte.endsWith(FinCouleur, Qt::CaseInsensitive)) {
            // Characters 21 to 26 hold RRGGBB; the cell keeps BBGGRR.
            const QString rgb = texte.mid(20, 6);
            bool ok = false;
            const int valeur = (rgb.mid(4, 2) + rgb.mid(2, 2) + rgb.mid(0, 2)).toInt(&ok, 16);
            if (ok && rgb.size() == 6) styles.couleur_texte = valeur;
            texte = texte.size() <= 35 ? QString() : Retire(texte, 28, 7);
            trouve = true;
        }
        if (!trouve) return texte;
    }
}

QString RemplaceRetoursLigne(const QString& texte, bool est_texte, bool est_text2) {
    if (!est_texte && !est_text2) return texte;
    QString resultat;
    AjouteSansRetoursLigne(resultat, texte, est_texte, est_text2);
    return resultat;
}

void AjouteSansRetoursLigne(QString& cible, QStringView texte, bool est_texte, bool est_text2) {
    if (!est_texte && !est_text2) {
        cible.append(texte);
        return;
    }
    const QStringView marque = est_text2 ? QStringView(u"\\n") : QStringView(u";");
    qsizetype debut = 0;
    for (qsizetype cr = texte.indexOf(QStringView(u"\r\n")); cr >= 0; cr = texte.indexOf(QStringView(u"\r\n"), debut)) {
        cible.append(texte.sliced(debut, cr - debut));
        cible.append(marque);
        debut = cr + 2;
    }
    cible.append(texte.sliced(debut));
}

namespace {

bool EstTexte(const QString& type) { return type.compare(QLatin1String("TEXTE"), Qt::CaseInsensitive) == 0; }
bool EstText2(const QString& type) { return type.compare(QLatin1String("TEXT2"), Qt::CaseInsensitive) == 0; }

} // namespace

bool AMarquesDeLigne(QStringView texte, const QString& type) { return AMarquesDeLigne(texte, MarqueDeLigne(type)); }

MarqueLigne MarqueDeLigne(const QString& type) {
    return EstTexte(type) ? MarqueLigne::PointVirgule : EstText2(type) ? MarqueLigne::BarreN : MarqueLigne::Aucune;
}

bool AMarquesDeLigne(QStringView texte, MarqueLigne marque) {
    switch (marque) {
    case MarqueLigne::PointVirgule: return texte.contains(u';');
    case MarqueLigne::BarreN: return texte.contains(QLatin1String("\\n"));
    case MarqueLigne::Aucune: break;
    }
    return false;
}

QString RetablitRetoursLigne(const QString& texte, const QString& type) {
    return RetablitRetoursLigne(texte, MarqueDeLigne(type));
}

QString RetablitRetoursLigne(const QString& texte, MarqueLigne marque) {
    if (!AMarquesDeLigne(texte, marque)) return texte;
    QString lignes = texte;
    // Each ";" a line break (as split and join would, without the list).
    if (marque == MarqueLigne::PointVirgule) lignes.replace(u';', QStringLiteral("\r\n"));
    else lignes.replace(QLatin1String("\\n"), QStringLiteral("\r\n"));
    return lignes;
}

QString Ecrit(const QString& texte, bool est_texte, bool est_text2, const StyleCellule& style,
              const ExclusionsCouleur& exclusions) {
    QString ouvre, ferme;
    const double taille = std::nearbyint(style.taille);
    if (taille == 14) {
        ouvre = QStringLiteral("<FONT SIZE=3>");
        ferme = QStringLiteral("</FONT>");
    } else if (taille == 11) {
        ouvre = QStringLiteral("<FONT SIZE=2>");
        ferme = QStringLiteral("</FONT>");
    }
    if (style.alignement == Alignement::DroiteCentre) {
        ouvre = "<P ALIGN=RIGHT>" + ouvre;
        ferme += QStringLiteral("</P>");
    } else if (style.alignement == Alignement::CentreCentre) {
        ouvre = "<P ALIGN=CENTER>" + ouvre;
        ferme += QStringLiteral("</P>");
    }
    const int c = style.couleur_texte;
    if (c != exclusions.couleur_ss_totaux && c != exclusions.couleur_titres && c != 0xFFFFFF && c != 0x202020 &&
        c != 0 && exclusions.style_modifiable && c > 0 && c <= 0xFFFFFF) {
        ouvre = "<SPAN STYLE='COLOR:#" + Divers::CouleurHtml(c) + "'>" + ouvre;
        ferme += FinCouleur;
    }
    if (style.souligne) {
        ouvre = "<U>" + ouvre;
        ferme += QStringLiteral("</U>");
    }
    if (style.italique) {
        ouvre = "<I>" + ouvre;
        ferme += QStringLiteral("</I>");
    }
    if (style.gras) {
        ouvre = "<B>" + ouvre;
        ferme += QStringLiteral("</B>");
    }
    return ouvre + RemplaceRetoursLigne(texte, est_texte, est_text2) + ferme;
}

int CouleurDeTexte(const QString& texte_initial) {
    QString texte = texte_initial.trimmed();
    bool ok = false;
    if (texte.startsWith(QStringLiteral("&H"), Qt::CaseInsensitive)) {
        texte = texte.mid(2);
        if (texte.endsWith('&')) texte.chop(1);
        const qlonglong v = texte.toLongLong(&ok, 16);
        return ok ? static_cast<int>(v) : 0;
    }
    const qlonglong v = texte.toLongLong(&ok, 10);
    return ok ? static_cast<int>(v) : 0;
}

} // namespace BalisesStyle
