/*
 * Creates one row in another table from the open record and can link the record back to it. The
 * descriptor is fully resolved first, then the user and the rights are asked, and only then is the
 * target locked. Under the lock the row receives its drawn keys, then the mapped values, and is
 * appended. If the append fails, the keys are handed back and the record stays untouched.
 */
#include "recordform/GeneInstance.h"

#include "core/Collection.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "engine/ControlBD.h"
#include "platform/Messages.h"
#include "recordform/ControlInfo.h"
#include "recordform/OperationsFiche.h"

using namespace OperationsFiche;

namespace GeneInstance {

QString CallbackGeneInstance(ControlInfo& fiche, ClassTable& table, const QString& desc_callback) {
    using Plateforme::Boutons;
    using Plateforme::MsgBox;
    using Plateforme::Reponse;
    const QString titre = QStringLiteral("Création");
    const QStringList p = desc_callback.split(':');
    // The code reads up to p[5], hence six parts; p[3] and p[4] may be empty, which means no link
    // on that side.
    if (p.size() < 6) throw ErreurCollection("GENE_INSTANCE");
    ClassTable& cible = Table(p[1]);
    QList<std::pair<ClassAttribut*, ClassAttribut*>> mapping;
    // Empty entries are skipped, so a trailing ";" or an empty mapping is accepted. Each entry
    // needs exactly one ">": "NOM>CLIENT" passes, "NOM" and "A>B>C" throw.
    for (const QString& entree : p[2].split(';', Qt::SkipEmptyParts)) {
        const QStringList sd = entree.split('>');
        if (sd.size() != 2) throw ErreurCollection("GENE_INSTANCE");
        mapping.append(std::make_pair(&Champ(table, sd[0]), &Champ(cible, sd[1])));
    }
    const ClassAttribut* lien_fiche = p[3].isEmpty() ? nullptr : &Champ(table, p[3]);
    const ClassAttribut* lien_cible = p[4].isEmpty() ? nullptr : &Champ(cible, p[4]);
    // The result is not used: the call is there so that an unknown field name stops the callback
    // before anything is changed.
    if (!p[5].isEmpty()) Champ(cible, p[5]);
    ControlBD* bd = G_frmMain().ControlBD;
    if (!bd) return QString();

    if (MsgBox(QStringLiteral("Création dans la table: ") + cible.Libelle + QStringLiteral(" ?"), Boutons::OuiNon) !=
        Reponse::Oui)
        return QString();
    if (!(cible.ModeEcriture && cible.Modification)) {
        MsgBox(QStringLiteral("Erreur: Vous n'avez pas les droits de modification sur la table: ") + cible.Libelle,
               Boutons::OK, titre);
        return QString();
    }
    // A link given on one side only has no effect: neither the warning below nor the write-back
    // takes place.
    const bool avec_lien = lien_fiche && lien_cible;
    // A record whose link field is already filled needs a second consent, because the write-back
    // replaces that value. Any answer but OK leaves before a lock or a key is taken.
    if (avec_lien && !fiche.Valeur(lien_fiche->indice).isEmpty() &&
        MsgBox(QStringLiteral("Attention: le champ \"") + lien_fiche->Libelle +
                   QStringLiteral("\" est déjà initialisé..\r\nEtes-vous sûr de vouloir créer une nouvelle ligne dans "
                                  "la table: ") +
                   cible.Libelle + QStringLiteral(" ?"),
               Boutons::OKAnnuler, titre, Plateforme::Reponse::Annuler) != Reponse::OK)
        return QString();
    {
        // The lock comes before the key draw, so a refused lock costs no number.
        VerrouCible verrou(cible);
        if (!verrou.Obtenu()) {
            MsgBox(QStringLiteral("Erreur: La table: ") + cible.Libelle +
                       QStringLiteral(" est en cours de modification par un autre utilisateur !"),
                   Boutons::OK, titre);
            return QString();
        }
        QStringList ligne =
            bd->GetNouvelleInstance(cible, nullptr, false, false, false, false, QString(), false).split('\t');
        // The keys drawn, given back if the row is not written.
        QList<std::pair<const ClassAttribut*, QString>> cles;
        // The loop stops at the shorter of the row and the attribute list. The cell written is
        // given by indice, which counts from 1, and not by the loop's position.
        for (qsizetype i = 0; i < ligne.size() && i < cible.ListeAttribut.Count(); ++i) {
            const ClassAttribut& a = *cible.ListeAttribut.at(i);
            // Any type starting with "CLE", whatever its letter case, gets a drawn key. The value
            // is kept with its attribute because giving it back needs both.
            if (a.TypeAttr.toUpper().startsWith(QLatin1String("CLE")) && a.indice >= 1 && a.indice <= ligne.size()) {
                ligne[a.indice - 1] = bd->GetCLE(cible.NomTable, a.TypeAttr);
                cles.append({&a, ligne[a.indice - 1]});
            }
        }
        // The copy runs after the draw, so a mapped value replaces a drawn key in the same column.
        // If two entries name one destination, the last one wins.
        for (const auto& [source, dest] : mapping)
            if (dest->indice >= 1 && dest->indice <= ligne.size()) ligne[dest->indice - 1] = fiche.Valeur(source->indice);
        // The record names the new row only once the row is written.
        if (!AjouteLignes(cible, {ligne.join('\t')})) {
            // Collects the numbers that could not be given back. The walk is backwards, so prepend
            // puts them in drawing order again for the message.
            QStringList perdues;
            // Last drawn first: two keys may share one counter.
            for (auto k = cles.crbegin(); k != cles.crend(); ++k)
                if (!bd->RendCLE(cible.NomTable, k->first->TypeAttr, k->second)) perdues.prepend(k->second);
            if (!perdues.isEmpty())
                MsgBox(QString::fromUtf8("La ligne n'a pas été créée dans la table: ") + cible.Libelle +
                           QString::fromUtf8(".\r\nLe numéro ") + perdues.join(QStringLiteral(", ")) +
                           QString::fromUtf8(" est perdu."),
                       Boutons::OK, titre);
            return QString();
        }
        // The link is read from the row just written, so it can be a key drawn above. The value
        // goes into the record before the refresh and the formulas, which then run on the new
        // link.
        if (avec_lien) {
            // The record now names the new row: it has changed and must be saved.
            fiche.PutValeur(lien_fiche->indice, ligne.value(lien_cible->indice - 1), true);
            fiche.RefreshChampsLocaux(false);
            fiche.CalculeFormules();
        }
    }
    MsgBox(QStringLiteral("Création terminée"), Boutons::OK, titre);
    return QString();
}

} // namespace GeneInstance
