/*
 * Puts a set of new files in place by renames, keeping each replaced file aside so that a failure
 * can be undone. Plan pairs sources with targets and Remplace carries the pairs out. With an open
 * Journal, the steps are on disk before the first rename, and Reprend reads them after an
 * interruption to finish or undo the run. The order is Ouvre, Remplace, then Ferme, which deletes
 * the work folders and the journal.
 */
#include "core/Remplacement.h"

#include "core/Disque.h"

#include <cerrno>

namespace Remplacement {

namespace {

const char* const Entete = "JOURNAL_REMPLACEMENT";

QString Joint(const QString& dossier, const QString& nom) {
    return dossier.endsWith('\\') ? dossier + nom : dossier + '\\' + nom;
}

QString Parent(const QString& chemin) { return chemin.left(chemin.lastIndexOf('\\')); }

bool Deplace(const QString& de, const QString& vers) {
    const QString parent = Parent(vers);
    if (!parent.isEmpty() && !Disque::EstDossier(parent) && !Disque::CreeDossier(parent)) return false;
    return Disque::Renomme(de, vers);
}

// Names come out relative to the starting folder; prefixe is empty or ends in "\". A folder is
// listed before its subfolders, so creating them in list order works.
void Parcourt(const QString& dossier, const QString& prefixe, QStringList& fichiers, QStringList& dossiers) {
    for (const QString& f : Disque::Liste(dossier, QStringLiteral("*"), Disque::Entrees::Fichiers))
        fichiers << prefixe + f;
    for (const QString& d : Disque::Liste(dossier, QStringLiteral("*"), Disque::Entrees::Dossiers)) {
        dossiers << prefixe + d;
        Parcourt(Joint(dossier, d), prefixe + d + '\\', fichiers, dossiers);
    }
}

// Where the file a step replaces is kept: a hundred kept files a folder, since a name
// looked up in a folder costs its size.
QString Cote(const QString& cote, qsizetype k) {
    // Step 257 is kept as "2\257" under cote. The step's number, not the file's name, keeps two
    // targets of the same name apart.
    return Joint(Joint(cote, QString::number(k / 100)), QString::number(k));
}

// What a journal file holds.
struct Lu {
    QString proprietaire;
    QStringList travail, a_creer;
    QList<Etape> etapes;
};

bool Lit(const QString& fichier, Lu& lu) {
    const std::optional<QByteArray> octets = Disque::LitOctets(fichier);
    if (!octets) return false;
    const QStringList lignes = QString::fromUtf8(*octets).split(QStringLiteral("\r\n"));
    // FIN is the last line written, so a journal cut short is refused instead of being read as a
    // shorter plan.
    if (lignes.isEmpty() || lignes.first() != QLatin1String(Entete) || !lignes.contains(QStringLiteral("FIN")))
        return false;
    for (const QString& ligne : lignes) {
        const QStringList c = ligne.split('\t');
        if (c.first() == QLatin1String("PROCESSUS") && c.size() == 2) lu.proprietaire = c.at(1);
        else if (c.first() == QLatin1String("TRAVAIL") && c.size() == 2) lu.travail << c.at(1);
        else if (c.first() == QLatin1String("CREER") && c.size() == 2) lu.a_creer << c.at(1);
        else if (c.first() == QLatin1String("ETAPE") && c.size() == 4) lu.etapes.append({c.at(1), c.at(2), c.at(3)});
    }
    return !lu.proprietaire.isEmpty();
}

// The journal goes last: while it exists, an interrupted cleaning can still find the folders to
// delete.
void Nettoie(const QStringList& travail, const QString& fichier) {
    for (const QString& d : travail)
        if (Disque::EstDossier(d)) Disque::SupprimeDossier(d);
    Disque::Supprime(fichier);
}

// Every step done put back: the new file to its source, the kept one to its place.
void Defait(QList<Etape>& etapes, qsizetype jusqua) {
    // Steps are undone from the last to the first. The new file leaves the target before the kept
    // one returns to it, and the disk is tested each time, so a step that was never done is left
    // as it is.
    while (jusqua-- > 0) {
        const Etape& r = etapes[jusqua];
        if (!Disque::Existe(r.source) && Disque::Existe(r.cible)) Deplace(r.cible, r.source);
        if (!r.ancien.isEmpty() && Disque::Existe(r.ancien)) Deplace(r.ancien, r.cible);
    }
}

} // namespace

QStringList Fichiers(const QString& dossier) {
    QStringList fichiers, dossiers;
    Parcourt(dossier, QString(), fichiers, dossiers);
    return fichiers;
}

// Moves nothing: it only lists the steps, with ancien left empty for Remplace to fill. dossiers
// receives the target and its subfolders, even those without files.
QList<Etape> Plan(const QString& source_dir, const QString& cible_dir, QStringList& dossiers) {
    QStringList fichiers, sous;
    Parcourt(source_dir, QString(), fichiers, sous);
    dossiers << cible_dir;
    for (const QString& s : sous) dossiers << Joint(cible_dir, s);
    QList<Etape> etapes;
    for (const QString& f : fichiers) etapes.append({Joint(source_dir, f), Joint(cible_dir, f), QString()});
    return etapes;
}

bool Journal::Ouvre(const QString& fichier, const QStringList& dossiers_de_travail) {
    m_autre = false;
    m_erreur = 0;
    Lu lu;
    // Only another owner still alive blocks the opening. A journal left by a vanished owner is
    // overwritten, so Reprend has to run first if its steps matter.
    if (Lit(fichier, lu) && !Disque::ProprietaireDisparu(lu.proprietaire) && lu.proprietaire != Disque::Proprietaire()) {
        m_autre = true;
        return false;
    }
    m_fichier = fichier;
    m_travail = dossiers_de_travail;
    // A call that succeeds need not reset errno, so an old value could pass for this failure's
    // cause; EIO stands in when none was set.
    errno = 0;
    if (Ecrit(nullptr, {})) return true;
    m_erreur = errno != 0 ? errno : EIO;
    m_fichier.clear();
    return false;
}

// Rewrites the whole journal. Without steps it tells Reprend that there is only cleaning to do.
bool Journal::Ecrit(const QList<Etape>* etapes, const QStringList& dossiers) {
    QString texte = QLatin1String(Entete) + QStringLiteral("\r\nPROCESSUS\t") + Disque::Proprietaire() + QStringLiteral("\r\n");
    for (const QString& d : m_travail) texte += QStringLiteral("TRAVAIL\t") + d + QStringLiteral("\r\n");
    for (const QString& d : dossiers) texte += QStringLiteral("CREER\t") + d + QStringLiteral("\r\n");
    if (etapes)
        for (const Etape& e : *etapes)
            texte += QStringLiteral("ETAPE\t") + e.source + '\t' + e.cible + '\t' + e.ancien + QStringLiteral("\r\n");
    texte += QStringLiteral("FIN\r\n");
    return Disque::EcritOctets(m_fichier, texte.toUtf8());
}

void Journal::Ferme() {
    if (!Ouvert()) return;
    Nettoie(m_travail, m_fichier);
    m_fichier.clear();
    m_travail.clear();
}

// Returns an empty text on success, otherwise the target that failed, once the earlier steps are
// undone. If the journal cannot be written, its own path is returned and no file has moved.
QString Remplace(QList<Etape>& etapes, const QString& cote, Journal* journal, const QStringList& a_creer) {
    Disque::Operation operation;
    const bool journalise = journal && journal->Ouvert();
    if (journalise) {
        // Where each kept file goes is known before the first rename, so that the journal
        // tells every state of a step apart.
        for (qsizetype k = 0; k < etapes.size(); ++k)
            etapes[k].ancien = Disque::Existe(etapes[k].cible) ? Cote(cote, k) : QString();
        if (!journal->Ecrit(&etapes, a_creer)) return journal->Fichier();
    }
    qsizetype fait = 0;
    QString echec;
    for (; fait < etapes.size(); ++fait) {
        Etape& r = etapes[fait];
        const QString parent = Parent(r.cible);
        // A folder in a file's place is the user's: it is never moved aside.
        if (Disque::EstDossier(r.cible) || (!Disque::EstDossier(parent) && !Disque::CreeDossier(parent))) {
            echec = r.cible;
            break;
        }
        // Without a journal, the target is looked at only when its step comes.
        if (!journalise) r.ancien = Disque::Existe(r.cible) ? Cote(cote, fait) : QString();
        if (!r.ancien.isEmpty() && !Deplace(r.cible, r.ancien)) {
            if (!journalise) r.ancien.clear();
            echec = r.cible;
            break;
        }
        if (!Disque::Renomme(r.source, r.cible)) {
            // The failing step is not counted in fait, so Defait will not touch it: its kept file
            // goes back here.
            if (!r.ancien.isEmpty()) Disque::Renomme(r.ancien, r.cible);
            echec = r.cible;
            break;
        }
    }
    if (echec.isEmpty()) {
        for (const QString& d : a_creer)
            if (!Disque::EstDossier(d)) Disque::CreeDossier(d);
        return QString();
    }
    // fait is the index of the failed step, hence the number of finished ones: a failure at 3
    // undoes 2, 1 and 0.
    Defait(etapes, fait);
    // Undone: a kill from here on must not finish the run.
    if (journalise && !journal->Ecrit(nullptr, {})) Disque::Supprime(journal->Fichier());
    return echec;
}

Reprise Reprend(const QString& fichier) {
    Disque::Operation operation;
    Lu lu;
    if (!Lit(fichier, lu)) return Reprise::Aucune;
    // A living owner may still be renaming, so nothing is touched.
    if (!Disque::ProprietaireDisparu(lu.proprietaire)) return Reprise::EnCours;
    if (lu.etapes.isEmpty()) {
        Nettoie(lu.travail, fichier);
        return Reprise::AvantRemplacement;
    }
    // Finished when no file to put in place is lost: a step whose source and target are
    // both gone cannot be done again.
    bool finir = true;
    for (const Etape& e : lu.etapes)
        if (!Disque::Existe(e.source) && !Disque::Existe(e.cible)) finir = false;
    qsizetype k = 0;
    for (; finir && k < lu.etapes.size(); ++k) {
        const Etape& e = lu.etapes.at(k);
        // The source is gone and the loop above found the target present, so this step was already
        // done.
        if (!Disque::Existe(e.source)) continue;
        // The old file is moved aside only if that has not happened yet. After a stop between the
        // two renames, ancien exists and the target does not, so only the second rename remains.
        if (Disque::Existe(e.cible) && !e.ancien.isEmpty() && !Disque::Existe(e.ancien) && !Deplace(e.cible, e.ancien))
            break;
        if (!Deplace(e.source, e.cible)) break;
    }
    Reprise issue = Reprise::Terminee;
    if (!finir || k < lu.etapes.size()) {
        // The whole list can be given, since Defait checks on disk what each step really did.
        Defait(lu.etapes, lu.etapes.size());
        issue = Reprise::Annulee;
    } else {
        for (const QString& d : lu.a_creer)
            if (!Disque::EstDossier(d)) Disque::CreeDossier(d);
    }
    Nettoie(lu.travail, fichier);
    return issue;
}

} // namespace Remplacement
