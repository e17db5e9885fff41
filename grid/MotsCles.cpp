/*
 * Collects a table's keyword fields, arranges them as a tree of groups and prints that tree as an
 * HTML page. GetListeAttributLocauxEtDistants must run first: it writes in each field the chemin
 * that Remplit later reads as the keyword and uses to choose the group. Remplit feeds
 * AjouteMotCle, which creates groups on demand, and PageHtml walks the nodes in the order they
 * were added. The look functions at the end stand apart and depend only on the look's name.
 */
#include "grid/MotsCles.h"

#include "core/EtatApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassDescAttrInternet.h"
#include "core/modele/ClassTable.h"
#include "platform/Messages.h"

namespace MotsCles {

namespace {

bool EstInfos(const ClassAttribut& a) { return a.TypeAttr.left(5).toUpper() == QLatin1String("INFOS"); }

// Gives null both for an unknown name and for an empty entry, so callers have one test to make.
// The pointer is borrowed from the application's table list.
ClassTable* Table(const QString& nom) {
    auto* t = G_frmMain().G_ListeTables.Find(nom);
    return t && *t ? t->get() : nullptr;
}

// An empty text becomes a non-breaking space so that its table cell still has content.
QString Html(const QString& texte) { return texte.isEmpty() ? QStringLiteral("&nbsp;") : texte.toHtmlEscaped(); }

} // namespace

QList<std::shared_ptr<ClassAttribut>> GetListeAttributLocauxEtDistants(ClassTable& table, bool seulement_mots_cles) {
    QList<std::shared_ptr<ClassAttribut>> liste;
    for (const auto& attr : *table.ListeAttribut) {
        const bool mot_cle = attr->DescInternet->IsMotCle;
        if (EstInfos(*attr)) {
            if (seulement_mots_cles && !mot_cle) continue;
            // The name starts after "INFOS" and one separator: "INFOS:CLIENTS" gives "CLIENTS". A
            // link to an unknown table drops the field without a message.
            ClassTable* liee = Table(attr->TypeAttr.mid(6));
            if (!liee) continue;
            for (const auto& distant : *liee->ListeAttribut) {
                if (seulement_mots_cles && !distant->DescInternet->IsMotCle) continue;
                // The path is written on the shared attribute itself, not on a copy, so the list
                // has to be used before another call rewrites it.
                distant->chemin = attr->Nom + '.' + distant->Nom;
                liste << distant;
            }
            continue;
        }
        if (seulement_mots_cles && !mot_cle) continue;
        attr->chemin = attr->Nom;
        liste << attr;
    }
    return liste;
}

void Arbre::AjouteMotCle(const QString& cle_groupe, const QString& lib_groupe, const QString& mot_cle,
                         const QString& description) {
    // The parent is an index into noeuds, which stays valid because nodes are only appended. It
    // remains -1, the top level, when the group has no label.
    int parent = -1;
    if (!lib_groupe.isEmpty()) {
        // An empty tag marks a group; a keyword's tag holds at least "_", so a keyword is never
        // taken for one. A known key reuses the group and the label it was created with.
        for (int i = 0; i < noeuds.size() && parent < 0; ++i)
            if (noeuds[i].tag.isEmpty() && noeuds[i].cle == cle_groupe) parent = i;
        if (parent < 0) {
            noeuds.append({cle_groupe, lib_groupe, QString(), -1});
            parent = int(noeuds.size()) - 1;
        }
    }
    // Padding never cuts: "PRIX" gets 16 dots, while a keyword of 20 characters or more is kept
    // whole.
    const QString padded = mot_cle.leftJustified(20, '.');
    noeuds.append({QString(), '_' + padded + QStringLiteral(": ") + description, '_' + mot_cle, parent});
}

Arbre Remplit(const ClassTable& table_pere, const QList<std::shared_ptr<ClassAttribut>>& liste_attr) {
    Arbre arbre;
    for (const auto& attr : liste_attr) {
        const ClassDescAttrInternet& d = *attr->DescInternet;
        if (!d.IsMotCle) continue;
        const QString mot_cle = attr->chemin;
        // The keyword's own label wins; without one the description is built from the field's
        // label, name and help text.
        QString desc = !d.LibMotCle.isEmpty()
                           ? d.LibMotCle
                           : attr->Libelle + QStringLiteral(" - ") + attr->Nom + QStringLiteral(" - ") + attr->AideEnLigne;
        if (!d.FormatsMotCle.isEmpty()) desc += QStringLiteral(" (") + d.FormatsMotCle + ')';
        if (attr->TypeAttr == QLatin1String("DATE") || attr->TypeAttr == QLatin1String("DATE_MAJ") ||
            attr->TypeAttr == QLatin1String("DATE_OPEN"))
            desc += QStringLiteral(" (*)");
        if (d.GeneMotCleFrancs) desc += QStringLiteral(" (**)");

        QString cle, lib;
        // A dot in the path tells a linked field from one of the table itself: for "Client.Nom"
        // the group comes from the field "Client", not from a tab.
        if (!mot_cle.contains('.')) {
            if (!attr->OngletParDefaut.isEmpty()) {
                if (const ClassTable* onglet = Table(attr->OngletParDefaut)) {
                    cle = onglet->NomTable;
                    lib = onglet->Libelle;
                } else {
                    // A fault of the parameter file: told, and the keyword kept without group.
                    Plateforme::MsgBox(QStringLiteral("Erreur: La table onglet ") + attr->OngletParDefaut +
                                           QStringLiteral(" n'existe pas !!"),
                                       Plateforme::Boutons::OK, QStringLiteral("Attention"));
                }
            }
        } else {
            const QString nom_infos = mot_cle.section('.', 0, 0);
            if (const auto* infos = table_pere.ListeAttribut.Find(nom_infos); infos && *infos) {
                // The key is the linking field's name, the label that of the linked table. If that
                // table is not found the label stays empty and the keyword goes to the top level.
                cle = (*infos)->Nom;
                if (const ClassTable* liee = Table((*infos)->TypeAttr.section(':', 1, 1))) lib = liee->Libelle;
            }
        }
        arbre.AjouteMotCle(cle, lib, mot_cle, desc);
        // Aliases become nodes of their own in the same group, with their own label and without
        // the format and star suffixes.
        for (const auto& alias : d.ListeMotCleAlias)
            if (alias && !alias->MotCleAlias.isEmpty())
                arbre.AjouteMotCle(cle, lib, alias->MotCleAlias, alias->MotCleAlias_Libelle);
    }
    return arbre;
}

QString PageHtml(const ClassTable& table_pere, const Arbre& arbre, const QString& date) {
    QStringList l;
    l << QStringLiteral("<p align='center'><font face='Verdana' size='3'><b>Les mots clés: ") +
             table_pere.Libelle.toHtmlEscaped() + QStringLiteral("</b><br>");
    l << QStringLiteral("<font size='2'>Le ") + date.toHtmlEscaped() + QStringLiteral("</font></p>");
    l << QStringLiteral("<table border=1><tr>");
    l << QStringLiteral("<td width='30%' align='center' bgcolor='#687FDA'><font face='Verdana' size='2' "
                        "color='#FFFFFF'><b>Mot clé</b></font></td>");
    l << QStringLiteral("<td width='70%' align='center' bgcolor='#687FDA'><font face='Verdana' size='2' "
                        "color='#FFFFFF'><b>Libellé</b></font></td>");
    l << QStringLiteral("</tr>");
    for (const Noeud& n : arbre.noeuds) {
        l << QStringLiteral("<tr>");
        if (n.tag.isEmpty()) {
            l << QStringLiteral("<td align='center' colspan='2' bgcolor='#CCCCCC'><font face='Verdana' size='2'><b>") +
                     Html(n.texte) + QStringLiteral("</b></font></td>");
        } else {
            l << QStringLiteral("<td align='center'><font face='Verdana' size='2'>") + Html(n.tag) +
                     QStringLiteral("</font></td>");
            l << QStringLiteral("<td align='left'><font face='Verdana' size='2' >") + Html(n.texte) +
                     QStringLiteral("</font></td>");
        }
        l << QStringLiteral("</tr>");
    }
    l << QStringLiteral("</table>");
    return l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString ImageTitre(const QString& look) {
    if (look == QLatin1String("2011")) return QStringLiteral("Look2011_titreO");
    if (TitreNoir(look)) return QStringLiteral("Look2012_titreO");
    return QStringLiteral("Look2009_titreO");
}

// Looks are matched one by one; a look added to the application must be listed here, or it gets
// the 2009 picture and no black titles.
bool TitreNoir(const QString& look) {
    return look == QLatin1String("2012") || look == QLatin1String("2013") || look == QLatin1String("2014") ||
           look == QLatin1String("2016");
}

} // namespace MotsCles
