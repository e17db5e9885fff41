/*
 * Restores a backup archive in two stages: its contents are unpacked into working folders under
 * the user's folder, then Remplacement::Remplace moves the files over those of the application.
 * TrieEntrees decides which unpacked entries take part, and ProduitDeInfo reads from info.txt
 * which product the archive belongs to. A journal in the application folder is opened before the
 * working folders are cleared and closed after the replacement. ReprendRestaurationInterrompue
 * uses it to settle a restore that was cut short, and OuvreJournal calls that first. A failure
 * while unpacking comes before the first replacement.
 */
#include "backup/RestaurationLocale.h"

#include "core/Remplacement.h"
#include "backup/SauvegardeLocale.h"
#include "core/Collection.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/cabinet/ControlCAB.h"
#include "core/modele/ClassApplication.h"
#include "core/services/MultiUser.h"
#include "platform/Messages.h"

#include <optional>

namespace RestaurationLocale {

namespace {

const QString CRLF = QStringLiteral("\r\n");

QString Joint(const QString& dossier, const QString& nom) {
    return dossier.endsWith('\\') ? dossier + nom : dossier + '\\' + nom;
}

void Attention(const QString& texte) {
    Plateforme::MsgBox(texte, Plateforme::Boutons::OK, QStringLiteral("Attention"));
}

} // namespace

// Sorts by name alone, without opening a file. info.txt is dropped without being listed as
// ignored, since it is the archive's marker and not data.
Tri TrieEntrees(const QStringList& entrees, const QStringList& dossiers_tables, const QStringList& fichiers_tables) {
    Tri tri;
    const QStringList dossiers = SauvegardeLocale::DossiersFixes() + dossiers_tables;
    for (const QString& e : entrees) {
        if (e == QLatin1String("info.txt")) continue;
        // Restaure reads '%' in an entry name as '\', so a name holding one would not be a plain
        // file of the root; it is left out, like the names NomRefuse objects to.
        if (!ControlCAB::NomRefuse(e).isEmpty() || e.contains('%')) {
            tri.ignores << e;
            continue;
        }
        if (e.right(4).toUpper() == QLatin1String(".CAB")) {
            const QString nom = e.left(e.size() - 4);
            // The name without its suffix must be that of a known folder, whatever the case:
            // "DATA.cab" matches "Data". A folder path containing '\' is not accepted here. An
            // unmatched cabinet is ignored even when a table file bears its name, as this branch
            // never reaches the file test.
            const auto d = std::find_if(dossiers.begin(), dossiers.end(),
                                        [&](const QString& x) { return x.compare(nom, Qt::CaseInsensitive) == 0; });
            if (d != dossiers.end() && !d->contains('\\')) tri.cabinets << e;
            else tri.ignores << e;
        } else if (SauvegardeLocale::FichierSauvegarde(e) || fichiers_tables.contains(e)) {
            tri.fichiers << e;
        } else {
            tri.ignores << e;
        }
    }
    return tri;
}

// Each line is a list of fields separated by tabs, and the first line whose key is NOM_PRODUIT and
// which has a second field decides. The key with nothing after it is skipped, and the search goes
// on.
QString ProduitDeInfo(const QString& texte) {
    for (const QString& ligne : texte.split(CRLF)) {
        const QStringList champs = ligne.split('\t');
        if (champs.size() >= 2 && champs[0] == QLatin1String("NOM_PRODUIT")) return champs[1];
    }
    return QString();
}

QString FichierJournal() { return Joint(G_frmMain().G_AppPath, QStringLiteral("restauration.journal")); }

void ReprendRestaurationInterrompue() {
    // Without an application path the journal would be looked for at "\restauration.journal", in
    // the root of the current drive.
    if (G_frmMain().G_AppPath.isEmpty()) return;
    // Reprend settles the interrupted restore before it answers; the cases below only tell the
    // user the outcome, and Aucune stays silent.
    switch (Remplacement::Reprend(FichierJournal())) {
    case Remplacement::Reprise::Aucune: return;
    case Remplacement::Reprise::EnCours:
        return Attention(QStringLiteral("Une restauration des données est en cours sur ce dossier : attendez qu'elle soit "
                                        "terminée avant de modifier les données."));
    case Remplacement::Reprise::Terminee:
        return Attention(QStringLiteral("La dernière restauration a été interrompue pendant le remplacement des fichiers ; "
                                        "elle vient d'être terminée : les données sont celles de la sauvegarde restaurée."));
    case Remplacement::Reprise::Annulee:
        return Attention(QStringLiteral("La dernière restauration a été interrompue pendant le remplacement des fichiers ; "
                                        "elle vient d'être annulée : les données sont celles d'avant la restauration."));
    case Remplacement::Reprise::AvantRemplacement:
        return Attention(QStringLiteral("La dernière restauration a été interrompue avant de remplacer le moindre fichier : "
                                        "les données sont celles d'avant la restauration."));
    }
}

bool OuvreJournal(Remplacement::Journal& journal, const QStringList& dossiers_de_travail) {
    // Both calls use the same path, so an interrupted restore is settled before a new journal is
    // opened there.
    ReprendRestaurationInterrompue();
    if (journal.Ouvre(FichierJournal(), dossiers_de_travail)) return true;
    // A refusal has two causes that call for different messages: another restore holds the
    // journal, or its file cannot be written, and ErreurEcriture then gives the reason.
    if (journal.AutreEnCours())
        Attention(QStringLiteral("Restauration impossible : une autre restauration est en cours sur ce dossier. Rien "
                                 "n'a été restauré."));
    else
        Attention(QStringLiteral("Restauration impossible : le fichier ") + FichierJournal() +
                  QStringLiteral(" ne peut pas être écrit (") + Disque::CauseErreur(journal.ErreurEcriture()) +
                  QStringLiteral("). Rien n'a été restauré."));
    return false;
}

// Abandon means the archive was not accepted: it has no info.txt, or its product was refused.
// Echec means that a step failed, and its message has been shown by then.
Issue Restaure(const QString& archive, const std::function<bool(const QString& produit)>& autre_produit) {
    Disque::Operation operation;
    const EtatApplication& etat = G_frmMain();
    const QString app = etat.G_AppPath;
    const QString utilisateur = Joint(app, MultiUser::G_Utilisateur);
    // The three working folders lie below the application folder, which lets the replacement be
    // done by renames instead of copies.
    const QString extraction = Joint(utilisateur, QStringLiteral("dossier_restaure"));
    const QString preparation = Joint(utilisateur, QStringLiteral("restaure_prep"));
    const QString cote = Joint(utilisateur, QStringLiteral("restaure_ancien"));
    if (!Disque::EstDossier(utilisateur)) Disque::CreeDossier(utilisateur);
    // The working folders go however the restore ends; killed, at the next start.
    Remplacement::Journal journal;
    if (!OuvreJournal(journal, {extraction, preparation, cote})) return Issue::Echec;
    struct Fin {
        Remplacement::Journal& j;
        // Closes the journal on each return below. It also runs after the explicit Ferme further
        // down, so Ferme has to bear a second call.
        ~Fin() { j.Ferme(); }
    } fin_journal{journal};
    // Leftovers are cleared only now that the journal is held; before that, the folders could
    // belong to a restore in progress.
    for (const QString& d : {extraction, preparation, cote})
        if (Disque::EstDossier(d)) Disque::SupprimeDossier(d);

    // The extracted files reach the disk in one flush, before the first of them replaces
    // one of the user's.
    std::optional<Disque::Operation> extractions(std::in_place, true);
    // The archive's secret files land there: the folder is its owner's alone.
    if (!Disque::CreeDossier(extraction) || !Disque::RendPrive(extraction) ||
        !G_ControlCAB().ExtractCAB(archive, extraction)) {
        Attention(QStringLiteral("Erreur lors de la décompression du fichier de sauvegarde !"));
        return Issue::Echec;
    }
    // What could not be written is named at the end, under its place in the application folder.
    QStringList non_extraits;
    // To be called right after each ExtractCAB, as NonExtraits belongs to the shared control that
    // the next extraction uses too. With dossier "Data", the entry "sub%a.txt" is noted as
    // "Data\sub\a.txt", followed by its reason in brackets.
    const auto note_non_extraits = [&](const QString& dossier) {
        for (const ControlCAB::NonExtrait& n : G_ControlCAB().NonExtraits)
            non_extraits << (dossier.isEmpty() ? QString() : dossier + '\\') + QString(n.nom).replace('%', '\\') +
                                QStringLiteral(" (") + n.raison + ')';
    };
    note_non_extraits(QString());
    SauvegardeLocale::ProtegeSecrets(extraction);
    const QString info = Joint(extraction, QStringLiteral("info.txt"));
    if (!Disque::EstFichier(info)) {
        Attention(QStringLiteral("Abandon: Le fichier choisi n'est pas un fichier de sauvegarde !"));
        return Issue::Abandon;
    }
    const QString produit = ProduitDeInfo(Disque::LitTexte(info).value_or(QString()));
    const QString le_notre = etat.G_Application ? etat.G_Application->NomProduit : QString();
    // An archive without a product line gives "", which differs from a named product and so leads
    // to the same question. When no autre_produit was passed, a different product is refused
    // outright.
    if (produit != le_notre && !(autre_produit && autre_produit(produit))) return Issue::Abandon;

    const Tri tri = TrieEntrees(Disque::Liste(extraction, QStringLiteral("*"), Disque::Entrees::Fichiers),
                                SauvegardeLocale::DossiersTables(etat.G_ListeTables),
                                SauvegardeLocale::FichiersTablesALaRacine(etat.G_ListeTables));
    // Every inner cabinet read whole before anything of the application folder changes.
    QList<Remplacement::Etape> liste;
    QStringList nouveaux_dossiers;
    const QStringList dossiers = SauvegardeLocale::DossiersFixes() +
                                 SauvegardeLocale::DossiersTables(etat.G_ListeTables);
    for (const QString& cab : tri.cabinets) {
        const QString nom = cab.left(cab.size() - 4);
        // The spelling comes from the application's folder list rather than from the cabinet, so
        // "DATA.cab" fills "Data"; the preparation folder and the target both use it.
        QString cible = nom;
        for (const QString& d : dossiers)
            if (d.compare(nom, Qt::CaseInsensitive) == 0) cible = d;
        const QString prepare = Joint(preparation, cible);
        // One unreadable cabinet stops the whole restore at a point where no file has been
        // replaced, so the user does not end up with some folders restored and others not.
        if (!G_ControlCAB().ExtractCAB(Joint(extraction, cab), prepare)) {
            Attention(QStringLiteral("Erreur lors de la décompression de ") + cab + QStringLiteral(" !") + CRLF +
                      QStringLiteral("Rien n'a été restauré."));
            Disque::SupprimeDossier(preparation);
            return Issue::Echec;
        }
        note_non_extraits(cible);
        // The steps are only collected here, along with the folders they need. They run as one
        // list further down, so that a failure in one folder also undoes the others.
        liste += Remplacement::Plan(prepare, Joint(app, cible), nouveaux_dossiers);
    }
    for (const QString& f : tri.fichiers) liste.append({Joint(extraction, f), Joint(app, f), QString()});
    // The answer has to be read before reset ends the operation. A failed flush stops the restore,
    // because renaming files whose contents may not be on the disk could put incomplete files in
    // place of good ones.
    const bool sur_disque = extractions->Synchronise();
    extractions.reset();
    if (!sur_disque) {
        Attention(QStringLiteral("Erreur lors de l'écriture sur le disque des fichiers extraits !") + CRLF +
                  QStringLiteral("Rien n'a été restauré."));
        Disque::SupprimeDossier(preparation);
        return Issue::Echec;
    }

    Disque::CreeDossier(cote);
    const QString echec = Remplacement::Remplace(liste, cote, &journal, nouveaux_dossiers);
    // Closed before a message box opens, so the journal is not held while the user reads.
    journal.Ferme();
    if (!echec.isEmpty()) {
        Attention(QStringLiteral("Erreur lors du remplacement de ") + echec + QStringLiteral(" !") + CRLF +
                  QStringLiteral("Les données sont restées telles qu'avant la restauration."));
        return Issue::Echec;
    }

    QString fin = QStringLiteral("Restauration terminée !!") + CRLF +
                  QStringLiteral("Veuillez relancer le logiciel pour prendre en compte les nouvelles données.");
    // Entries left out do not make the restore a failure: they are named in the closing message
    // and Restauree is still returned.
    const QStringList non_restaures = tri.ignores + non_extraits;
    if (!non_restaures.isEmpty())
        fin += CRLF + CRLF + QStringLiteral("Non restaurés: ") + non_restaures.join(QStringLiteral(", "));
    Plateforme::MsgBox(fin, Plateforme::Boutons::OK, QStringLiteral("Re-démarrage"));
    return Issue::Restauree;
}

} // namespace RestaurationLocale
