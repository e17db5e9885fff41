/*
 * Splits the rows of a record's sub-table into groups by one column and appends one row per group
 * to an orders table. The callback resolves the names in its descriptor, reads the sub-table's
 * text from the record, and has it grouped before the orders table is locked. Under the lock it
 * builds a new row for each group, puts the group's lines behind a renamed header in a single
 * cell, and hands all the rows over in one append.
 */
#include "recordform/GeneCommandes.h"

#include "core/Collection.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversTextes.h"
#include "engine/ControlBD.h"
#include "platform/Messages.h"
#include "recordform/ControlInfo.h"
#include "recordform/OperationsFiche.h"

using namespace OperationsFiche;

namespace GeneCommandes {

// The index colonne counts from 0. The first spelling met names the group: rows starting with
// "Bois", "Fer" and "bois", grouped on column 0, give "Bois" with two lines, then "Fer" with one.
QList<Groupe> Groupes(const QStringList& lignes, int colonne) {
    QList<Groupe> groupes;
    for (const QString& ligne : lignes) {
        const QStringList cellules = ligne.split('\t');
        // value() gives an empty string for an index out of range, so a row with too few cells is
        // read without a crash. Tags are removed only for the comparison and the group's name; the
        // stored line keeps them.
        const QString valeur = Divers::RetireBalisesStyle(cellules.value(colonne));
        if (valeur.isEmpty()) continue;
        auto g = std::find_if(groupes.begin(), groupes.end(),
                              [&](const Groupe& x) { return x.valeur.compare(valeur, Qt::CaseInsensitive) == 0; });
        if (g == groupes.end()) {
            groupes.append({valeur, {}});
            // The append may move the list's storage and leaves the old iterator invalid, so g is
            // taken again from the end.
            g = groupes.end() - 1;
        }
        // The cells can't keep their TABs: these lines end up inside one cell of an order row,
        // which is itself joined by TAB.
        g->lignes.append(cellules.join(QChar(0xA4)));
    }
    return groupes;
}

// The names must follow the order of the model's columns, since the cells of each line do. With
// columns Ref and Qte, the mapping "Ref>Article" gives "EnTeTe:Article¤ViDe". Column names are
// compared with letter case.
QString EnteteLignes(const QStringList& colonnes, const QString& mapping) {
    QStringList noms;
    const QStringList entrees = mapping.split(';');
    for (const QString& colonne : colonnes) {
        QString nom = QStringLiteral("ViDe");
        for (const QString& e : entrees) {
            const qsizetype sep = e.indexOf('>');
            if (sep >= 0 && e.left(sep) == colonne) {
                nom = e.mid(sep + 1);
                break;
            }
        }
        noms.append(nom);
    }
    return QStringLiteral("EnTeTe:") + noms.join(QChar(0xA4));
}

QString CallbackGeneCommandes(ControlInfo& fiche, ClassTable& table, const QString& desc_callback) {
    using Plateforme::Boutons;
    using Plateforme::MsgBox;
    const QString titre = QStringLiteral("Génération des commandes");
    if (MsgBox(QStringLiteral("Génération des commandes ?"), Boutons::OuiNon) != Plateforme::Reponse::Oui)
        return QString();
    const QStringList p = desc_callback.split(':');
    // The code reads up to p[6], hence seven parts; split() keeps empty ones, so positions don't
    // shift.
    if (p.size() < 7) throw ErreurCollection("GENE_COMMANDES");
    const ClassAttribut& champ_lignes = Champ(table, p[1]);
    ClassTable& commandes = Table(p[3]);
    const ClassAttribut& champ_groupe = Champ(commandes, p[4]);
    const ClassAttribut& champ_cible = Champ(commandes, p[5]);
    // The sub-table's name is the second part of the lines field's type, after the first colon.
    ClassTable& modele = Table(champ_lignes.TypeAttr.split(':').value(1));
    const ClassAttribut& colonne = Champ(modele, p[2]);
    ControlBD* bd = G_frmMain().ControlBD;
    if (!bd) return QString();

    if (!(commandes.ModeEcriture && commandes.Modification)) {
        MsgBox(QStringLiteral("Erreur: Vous n'avez pas les droits de modification des commandes !"), Boutons::OK,
               titre);
        return QString();
    }
    const QString contenu = bd->GetContenuUnChampTablo(fiche.Valeur(champ_lignes.indice), modele);
    // indice counts from 1 and Groupes from 0, hence the minus one.
    const QList<Groupe> groupes =
        contenu.isEmpty() ? QList<Groupe>() : Groupes(contenu.split(QStringLiteral("\r\n")), colonne.indice - 1);
    if (groupes.isEmpty()) {
        MsgBox(QStringLiteral("Aucune commande à générer !"), Boutons::OK, titre);
        return QString();
    }
    QStringList noms;
    {
        // The block ends the lock object's life before the closing message waits for the user.
        VerrouCible verrou(commandes);
        if (!verrou.Obtenu()) {
            MsgBox(QStringLiteral("Erreur: Les commandes sont en cours de modification par un autre utilisateur !"),
                   Boutons::OK, titre);
            return QString();
        }
        // mid(7) drops as many characters as "EnTeTe:" has, leaving the column names alone.
        const QString entete = EnteteLignes(bd->GetEnteteUneBD(modele).mid(7).split('\t'), p[6]);
        QStringList nouvelles;
        for (const Groupe& g : groupes) {
            QStringList ligne =
                bd->GetNouvelleInstance(commandes, nullptr, false, false, false, false, QString(), false).split('\t');
            if (champ_groupe.indice >= 1 && champ_groupe.indice <= ligne.size()) ligne[champ_groupe.indice - 1] = g.valeur;
            // The cell reads header, then lines, split by "|", as in
            // "EnTeTe:Article¤ViDe|A12¤3|B7¤1". An indice outside the row is skipped rather than
            // written.
            if (champ_cible.indice >= 1 && champ_cible.indice <= ligne.size())
                ligne[champ_cible.indice - 1] = entete + '|' + g.lignes.join('|');
            nouvelles.append(ligne.join('\t'));
            noms.append(g.valeur);
        }
        // When the append fails, the success message with the groups' names is not reached.
        if (!AjouteLignes(commandes, nouvelles)) return QString();
    }
    MsgBox(QStringLiteral("Commande(s) générée(s) pour: ") + noms.join(QStringLiteral(", ")), Boutons::OK, titre);
    return QString();
}

} // namespace GeneCommandes
