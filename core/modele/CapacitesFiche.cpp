/*
 * Walks a table's fields in list order and stops at the first one that takes a count past its
 * capacity, giving back the message to show. The type of a field decides its widget kind, which
 * carries the key it is counted under, the word for the message and the limit. Captions,
 * separators with titles, and sub-titles have counters of their own, so one field can add to
 * several. The counters last for a single call.
 */
#include "core/modele/CapacitesFiche.h"

#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"

#include <QHash>

namespace CapacitesFiche {

namespace {

bool Commence(const QString& type, const char* debut) { return type.startsWith(QLatin1String(debut)); }

// The widget array a field takes in the form, as the build chooses it, with the word of its
// message; "" for a field that takes none.
struct Genre {
    // Kinds with the same key share one count: 30 DICO fields and 8 AIDE fields make 38, past the
    // 37 of Dicos, and the message takes the word of the field that passed the limit.
    QString cle;
    QString mot;
    int capacite = 0;
};

Genre GenreDe(const ClassAttribut& a) {
    const QString type = a.TypeAttr.toUpper();
    if (type == QLatin1String("TEXTE") || type == QLatin1String("TEXT2")) return {"TEXTE", type, Textes};
    if (type == QLatin1String("CHAINE") || type == QLatin1String("USER_MAJ") || type == QLatin1String("PC_MAJ") ||
        type == QLatin1String("DATE") || a.TypeAttr == QLatin1String("DATE_MAJ") ||
        a.TypeAttr == QLatin1String("DATE_OPEN") || Commence(type, "CLE") || type == QLatin1String("POINT") ||
        type == QLatin1String("NUMERIQUE") || type == QLatin1String("FORMULE") || type == QLatin1String("HERITAGE") ||
        type == QLatin1String("IF"))
        return {"STANDARD", type, Standard};
    if (Commence(type, "DICO") || Commence(type, "LIEN_DICO") || Commence(type, "USER_DICO"))
        return {"DICO", QStringLiteral("DICO ou LIEN_DICO ou USER_DICO"), Dicos};
    if (Commence(type, "AIDE") || Commence(type, "LIEN_AIDE") || Commence(type, "USER_AIDE"))
        return {"DICO", QStringLiteral("AIDE ou LIEN_AIDE ou USER_AIDE"), Dicos};
    // Must stay before the INFOS test below, which takes the same prefixes: without TableIncustree
    // a TABLE or TABLO field falls through to INFOS, as does a LISTE field.
    if ((Commence(type, "TABLE") || Commence(type, "TABLO")) && a.TableIncustree) return {"TABLEUR", "TABLE", Tableurs};
    if (Commence(type, "ZONE_CARTO")) return {"ZONE_CARTO", "ZONE_CARTO", ZonesCarto};
    if (Commence(type, "ZONE_WEB")) return {"ZONE_WEB", "ZONE_WEB", ZonesWeb};
    if (Commence(type, "LISTE") && a.TableIncustree) return {"TABLEUR", "LISTE", Tableurs};
    if (Commence(type, "INFOS") || Commence(type, "TABLE") || Commence(type, "TABLO") || Commence(type, "LISTE"))
        return {"INFOS", "INFOS", Infos};
    if (Commence(type, "DOCUMENT")) return {"DOCUMENT", "DOCUMENT", Lettres};
    if (Commence(type, "HTML")) return {"HTML", "HTML", Html};
    if (Commence(type, "DESC_GRAPHIQUE")) return {"DESC_GRAPHIQUE", "DESC_GRAPHIQUE", Graphiques};
    if (Commence(type, "PHOTO")) return {"PHOTO", "PHOTO", Photos};
    if (Commence(type, "COURBE")) return {"COURBE", "COURBE", Courbes};
    if (Commence(type, "CHECK_LIST")) return {"CHECK_LIST", "CHECK_LIST", CheckLists};
    if (Commence(type, "OUINON")) return {"OUINON", "OUINON", OuiNon};
    if (type == QLatin1String("COULEUR")) return {"COULEUR", "COULEUR", Couleurs};
    return {};
}

} // namespace

QString Message(const QString& mot, int capacite) {
    return QStringLiteral("Le nombre d'attribut ") + mot + QString::fromUtf8(" est limité à ") +
           QString::number(capacite) + QStringLiteral(" (par table)");
}

QString MessageLibelles() { return QStringLiteral("Trop de lib_attribut dans le meme ControlInfo !!"); }

std::optional<QString> Depassement(const ClassTable& table) {
    const auto& champs = table.ListeAttribut;
    // Taken on the whole list, before the loop leaves out the fields without GestionIHM.
    if (champs.Count() > Attributs)
        return QString::fromUtf8("Le nombre d'attributs d'une table est limité à ") + QString::number(Attributs);
    int libelles = 0, messages = 0, etiquettes = 0;
    QHash<QString, int> nombres;
    for (const auto& p : *champs) {
        if (!p || !p->GestionIHM) continue;
        const ClassAttribut& a = *p;
        if (++libelles > Libelles) return MessageLibelles();
        const QString option = a.OptionIHM.toUpper();
        // A title counts even on a field that is not Visible, a separator does not.
        if ((option == QLatin1String("SEPARATEUR_AVANT") && a.Visible) || option == QLatin1String("TITRE_AVANT"))
            if (++messages > Messages) return Message(QStringLiteral("MESSAGE"), Messages);
        // The increment stands last so that a field without Etiquette or not Visible adds nothing.
        if (a.Etiquette && a.Visible && ++etiquettes > Etiquettes) return Message(QStringLiteral("ETIQUETTE"), Etiquettes);
        const Genre g = GenreDe(a);
        if (g.cle.isEmpty()) continue;
        // A key met for the first time starts at 0: the 6th TEXTE field still fits, the 7th gives
        // 7 > 6 and ends the search.
        if (++nombres[g.cle] > g.capacite) return Message(g.mot, g.capacite);
    }
    return std::nullopt;
}

} // namespace CapacitesFiche
