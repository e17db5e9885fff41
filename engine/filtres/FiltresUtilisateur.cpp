/*
 * Stores saved filters as lines of text files, one public and one per user for each prefix. A line
 * is the name, optionally the columns in braces, a TAB and the definition; NouvelleLigne builds
 * it, while LitEntreeMenu and LitItemGestion take it apart, one to apply the filter and one to
 * manage the list. AjouteLigne and RetireLignes both change a file through SousVerrou, which
 * rereads and rewrites it whole under a lock.
 */
#include "engine/filtres/FiltresUtilisateur.h"

#include "core/services/DiversParametres.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/services/MultiUser.h"
#include "core/services/mot_de_passe.h"
#include "core/modele/ClassApplication.h"
#include "platform/Messages.h"

#include <functional>

namespace FiltresUtilisateur {

namespace {

const QString CRLF = QStringLiteral("\r\n");

// Rewrites the file from `change` of its current lines while this user holds its lock; the user
// may try again while another user holds it.
bool SousVerrou(const QString& chemin, const std::function<QStringList(QStringList)>& change) {
    for (;;) {
        QString detenteur;
        // On failure detenteur tells who holds the lock; when it is empty, the message speaks of
        // the file instead.
        if (MultiUser::VerrouilleFichier(chemin, detenteur)) break;
        const QString texte =
            detenteur.isEmpty()
                ? QStringLiteral("Impossible de verrouiller le fichier des filtres:\r\n") + chemin
                : QStringLiteral("Le fichier des filtres est en cours de modification par ") + detenteur +
                      QStringLiteral(".\r\nVeuillez réessayer dans un instant.");
        if (Plateforme::MsgBox(texte, Plateforme::Boutons::ReessayerAnnuler, QStringLiteral("Attention")) !=
            Plateforme::Reponse::Reessayer)
            return false;
    }
    // Read only once the lock is held, so that lines another user has just saved are part of what
    // gets rewritten.
    const QStringList lignes = change(LitLignes(chemin));
    QString contenu;
    for (const QString& l : lignes) contenu += l + CRLF;
    const bool ecrit = Divers::EcritFichierTexte(contenu, chemin);
    // Released whether or not the writing succeeded; the caller learns the outcome from ecrit.
    MultiUser::DeverrouilleFichier(chemin);
    return ecrit;
}

} // namespace

QString Dossier() {
    const QString dossier = G_frmMain().G_AppPath + QStringLiteral("\\FiltresUser");
    if (!Disque::EstDossier(dossier)) Disque::CreeDossier(dossier);
    return dossier;
}

QString FichierPublic(const QString& prefixe) { return Dossier() + '\\' + prefixe + QStringLiteral("_public.dat"); }

QString FichierPrive(const QString& prefixe, const QString& utilisateur) {
    return Dossier() + '\\' + prefixe + '_' + utilisateur + QStringLiteral(".dat");
}

bool DroitFiltresPublics() {
    const auto& appli = G_frmMain().G_Application;
    // Without an application, or when it names no right, "SuperUtilisateur" is the right tested.
    const QString droit = appli && !appli->AppliDroitFiltresPublic.isEmpty() ? appli->AppliDroitFiltresPublic
                                                                            : QStringLiteral("SuperUtilisateur");
    return mot_de_passe::IsDroit(MultiUser::G_Utilisateur, droit, QStringLiteral("E"));
}

QStringList LitLignes(const QString& chemin) {
    const auto texte = Disque::LitTexte(chemin);
    // A file that cannot be read counts as an empty one, so the first AjouteLigne starts from no
    // lines.
    if (!texte || texte->isEmpty()) return {};
    QStringList lignes = texte->split('\n');
    for (QString& l : lignes)
        if (l.endsWith('\r')) l.chop(1);
    // The line end closing the file leaves one empty piece after the split; kept, it would come
    // back as a blank line at each rewrite.
    if (lignes.last().isEmpty()) lignes.removeLast();
    return lignes;
}

std::optional<EntreeMenu> LitEntreeMenu(const QString& ligne) {
    const qsizetype tab = ligne.indexOf('\t');
    if (tab < 0) return std::nullopt;
    const QString nom = ligne.left(tab);
    EntreeMenu e{nom, ligne.mid(tab + 1)};
    const QStringList pieces = nom.split('{');
    // "Clos{CODE}" before the TAB gives the label "Clos" and moves CODE behind the definition as a
    // COLONNES_AFFICHEES entry, the form AppliqueDefinition reads. A name with another brace
    // pattern stays whole.
    if (nom.endsWith('}') && pieces.size() == 2) {
        e.libelle = pieces.at(0);
        e.definition += QStringLiteral("\tCOLONNES_AFFICHEES:") + pieces.at(1).chopped(1);
    }
    return e;
}

std::optional<ItemGestion> LitItemGestion(const QString& ligne) {
    const qsizetype tab = ligne.indexOf('\t');
    if (tab < 0) return std::nullopt;
    const QString nom = ligne.left(tab);
    const QStringList pieces = nom.split('{');
    // The two fields joined give back the exact line, which RetireLignes needs to find it: "Clos",
    // then "{CODE}" with the TAB and the definition.
    if (pieces.size() == 2) return ItemGestion{pieces.at(0), '{' + pieces.at(1) + ligne.mid(tab)};
    return ItemGestion{nom, ligne.mid(tab)};
}

QString NouvelleLigne(const QString& nom, bool memo_colonnes, const QString& colonnes, const QString& definition) {
    QString ligne = nom;
    if (memo_colonnes && !colonnes.isEmpty()) ligne += '{' + colonnes + '}';
    return ligne + '\t' + definition;
}

bool AjouteLigne(const QString& chemin, const QString& ligne) {
    return SousVerrou(chemin, [&](QStringList lignes) {
        lignes << ligne;
        return lignes;
    });
}

bool RetireLignes(const QString& chemin, const QStringList& lignes_retirees) {
    return SousVerrou(chemin, [&](const QStringList& lignes) {
        QStringList a_retirer = lignes_retirees, gardees;
        for (const QString& l : lignes) {
            // Lines without a TAB hold no filter and disappear at this rewrite.
            if (!l.contains('\t')) continue;
            // Each requested line removes one exact match: of two identical lines, asking once
            // leaves the second in place.
            if (a_retirer.removeOne(l)) continue;
            gardees << l;
        }
        return gardees;
    });
}

} // namespace FiltresUtilisateur
