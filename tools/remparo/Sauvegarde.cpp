/*
 * Runs a differential backup of several source folders into one target and reads and writes the
 * settings that describe it. Execute checks the configuration, lets InitSave count the files, then
 * calls CopieArborescence for each source, which goes down through CopieFichiersDossier to
 * CopyFichier. These steps share m_bilan, which collects counts and failures, and m_fait, the
 * progress position, so the count has to come before the copy. A file that fails is recorded and
 * the run goes on; a stop asked by the user travels back up as false.
 */
#include "tools/remparo/Sauvegarde.h"

#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/services/DiversFichiers.h"
#include "platform/FinProgramme.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <exception>
#include <utility>

namespace Remparo {

namespace {

const QString CRLF = QStringLiteral("\r\n");

// Names starting with "." are hidden files and folders here; they are neither counted
// nor copied.
bool EstCache(const QString& nom) { return nom.startsWith('.'); }

// Only the permission bits and the link flag, which the file boundary does not offer;
// the path itself is resolved by it.
bool EstDossierLisible(const QString& chemin) {
    const QFileInfo fi(Disque::Local(chemin));
    // Listing a folder needs the read permission, and reaching what it holds needs the execute
    // permission.
    return fi.isDir() && fi.isReadable() && fi.isExecutable();
}
// A linked folder may lead back to one of its parents: the walk would never end.
bool EstLien(const QString& chemin) { return QFileInfo(Disque::Local(chemin)).isSymLink(); }

// The count and the copy both take their files from here, so hidden files are missing from both
// and progress is measured on the same set.
QStringList FichiersVisibles(const QString& dossier) {
    QStringList noms = Disque::Liste(dossier, QStringLiteral("*"), Disque::Entrees::Fichiers);
    noms.removeIf(EstCache);
    return noms;
}

QString Normalise(const QString& chemin) { return QDir::cleanPath(Disque::Local(chemin)); }

// True when interieur is dossier or lies somewhere below it.
bool EstDans(const QString& interieur, const QString& dossier) {
    const QString a = Normalise(interieur);
    const QString b = Normalise(dossier);
    if (a.isEmpty() || b.isEmpty()) return false;
    if (a == b) return true;
    // The separator is added before comparing so that "/data/ab" is not taken as lying inside
    // "/data/a". A root folder already ends with one.
    return a.startsWith(b.endsWith('/') ? b : b + '/');
}

// The same folder given twice is not a clash here; two different folders are, when their last
// names differ at most by case: "C:\A\Docs" and "D:\B\docs" would share one target folder.
bool MemeNomCible(const QString& s1, const QString& s2) {
    return Normalise(s1) != Normalise(s2) && BaseName(s1).compare(BaseName(s2), Qt::CaseInsensitive) == 0;
}

QString TexteMemeNom(const QString& s1, const QString& s2) {
    return QStringLiteral("Les dossiers ") + s1 + QStringLiteral(" et ") + s2 +
           QStringLiteral(" portent le même nom: ils seraient sauvegardés dans le même dossier !!");
}

QString TexteCibleDansSource(const QString& cible, const QString& source) {
    return QStringLiteral("Le dossier de sauvegarde ") + cible +
           QStringLiteral(" se trouve dans le dossier à sauvegarder ") + source + QStringLiteral(" !!");
}

} // namespace

// Lines may come in any order. Unknown keys are ignored, fields after the second are dropped, and
// if several target lines exist the last one wins.
DescSauvegarde LitDescSauvegarde(const QString& texte) {
    DescSauvegarde desc;
    const QStringList lignes = texte.split('\n');
    for (QString ligne : lignes) {
        // The split on LF leaves the CR of each CR LF at the end of the line, where it would
        // become part of the path. Lines ended by LF alone are read as well.
        if (ligne.endsWith('\r')) ligne.chop(1);
        const QStringList champs = ligne.split('\t');
        // Also skips the empty line that EcritDescSauvegarde puts before the target.
        if (champs.size() < 2) continue;
        if (champs[0] == CleSource)
            desc.sources << champs[1];
        else if (champs[0] == CleCible)
            desc.cible = champs[1];
    }
    return desc;
}

QString EcritDescSauvegarde(const DescSauvegarde& desc) {
    QString texte;
    for (const QString& s : desc.sources) texte += CleSource + '\t' + s + CRLF;
    texte += CRLF;
    texte += CleCible + '\t' + desc.cible + CRLF;
    return texte;
}

DescSauvegarde ChargeListeDossiers(const QString& fichier) {
    const auto texte = Disque::LitTexte(fichier);
    return texte ? LitDescSauvegarde(*texte) : DescSauvegarde{};
}

bool SauveListeDossiers(const QString& fichier, const DescSauvegarde& desc) {
    return Disque::EcritTexte(fichier, EcritDescSauvegarde(desc));
}

QString BaseName(const QString& chemin) { return Divers::NomDuFichier(chemin); }

QString Joint(const QString& dossier, const QString& nom) {
    return dossier.endsWith('\\') ? dossier + nom : dossier + '\\' + nom;
}

QString CibleDeSource(const QString& cible, const QString& source) { return Joint(cible, BaseName(source)); }

bool DossierExist(const QString& chemin) { return Disque::EstDossier(chemin); }
bool FichierExist(const QString& chemin) { return Disque::EstFichier(chemin); }

QStringList RefusConfiguration(const QStringList& sources, const QString& cible) {
    QStringList refus;
    for (qsizetype j = 0; j < sources.size(); ++j) {
        // Each source is compared with those before it and reported once at most: for A, B and C
        // of the same name, the messages are A with B and A with C.
        for (qsizetype i = 0; i < j; ++i) {
            if (MemeNomCible(sources[i], sources[j])) {
                refus << TexteMemeNom(sources[i], sources[j]);
                break;
            }
        }
    }
    for (const QString& s : sources)
        if (EstDans(cible, s)) refus << TexteCibleDansSource(cible, s);
    return refus;
}

// Returns the first problem found, or an empty text when the folder can be added.
QString RefusNouvelleSource(const QStringList& sources, const QString& cible, const QString& nouvelle) {
    for (const QString& s : sources)
        if (MemeNomCible(s, nouvelle)) return TexteMemeNom(s, nouvelle);
    if (EstDans(cible, nouvelle)) return TexteCibleDansSource(cible, nouvelle);
    return {};
}

QString RefusNouvelleCible(const QStringList& sources, const QString& nouvelle) {
    for (const QString& s : sources)
        if (EstDans(nouvelle, s)) return TexteCibleDansSource(nouvelle, s);
    return {};
}

Action RegleCopie(bool destExiste, qint64 secondesSource, qint64 secondesDest) {
    if (!destExiste) return Action::Nouveau;
    // With the source at 1000, a copy at 1030 gives 30 and is left alone, while copies at 1031 or
    // 969 give 31 and -31 and are replaced.
    const qint64 d = secondesDest - secondesSource;
    return (d > ToleranceSecondes || d < -ToleranceSecondes) ? Action::Modifie : Action::Aucune;
}

QString TexteCreesInitial() { return QStringLiteral("0 fichier créé"); }
QString TexteModifiesInitial() { return QStringLiteral("0 fichier modifié"); }
QString TexteCrees(int n) { return QString::number(n) + QStringLiteral(" fichiers créés"); }
QString TexteModifies(int n) { return QString::number(n) + QStringLiteral(" fichiers modifiés"); }

Bilan MoteurSauvegarde::Execute(const QStringList& sources, const QString& cible) {
    // A fresh Bilan has the issue Abandon, so the early returns below need not set it. The reset
    // also keeps the failures of an earlier run out of this one.
    m_bilan = Bilan{};
    m_fait = 0;
    if (!DossierExist(cible)) {
        m_obs.Message(QStringLiteral("Dossier de sauvegarde introuvable ! ... Abandon"));
        return m_bilan;
    }
    const QStringList refus = RefusConfiguration(sources, cible);
    if (!refus.isEmpty()) {
        m_obs.Message(refus.join(CRLF) + QStringLiteral(" ... Abandon"));
        return m_bilan;
    }
    for (const QString& s : sources) {
        // The questions are asked before anything is written. A missing source the user accepts is
        // noted, which is enough for Reussie to be false at the end.
        if (DossierExist(s)) continue;
        if (!m_obs.Question(QStringLiteral("Le dossier à sauvegarder ") + s +
                                QStringLiteral(" est introuvable ! ... Continuer ?"),
                            QStringLiteral("Continuer ?")))
            return m_bilan;
        m_bilan.sourcesAbsentes << s;
    }
    if (sources.isEmpty()) {
        m_bilan.issue = Issue::ListeVide;
        return m_bilan;
    }

    m_obs.DebutCopie();
    m_obs.Statut(QStringLiteral("Initialisation de la sauvegarde... en cours."), Observateur::Etat::EnCours);
    m_obs.Evenements();
    // This pass sets the total that the progress display of the copy pass is measured against.
    const int total = InitSave(sources);
    m_obs.Statut(QStringLiteral("Sauvegarde différentielle... en cours (") + QString::number(total) +
                     QStringLiteral(" fichiers)."),
                 Observateur::Etat::EnCours);
    m_obs.Evenements();

    for (const QString& s : sources) {
        // Skips the sources accepted as missing above, and one that has disappeared since.
        if (!DossierExist(s)) continue;
        if (!CopieArborescence(s, CibleDeSource(cible, s))) {
            m_bilan.issue = Issue::Arretee;
            return m_bilan;
        }
    }
    // Terminee only says that the walk reached its end; files or folders may still have failed,
    // which the test below and Reussie tell apart.
    m_bilan.issue = Issue::Terminee;

    if (m_bilan.nonCopies.isEmpty() && m_bilan.dossiersInaccessibles.isEmpty()) {
        m_obs.Statut(QStringLiteral("Sauvegarde TERMINEE"), Observateur::Etat::Terminee);
    } else {
        // A backup that missed files must not look finished and sound.
        for (const QString& d : std::as_const(m_bilan.dossiersInaccessibles))
            m_obs.AjouteTrace(QStringLiteral("Dossier non sauvegardé (verrouillé ou inaccessible): ") + d + CRLF);
        if (!m_bilan.nonCopies.isEmpty())
            m_obs.AjouteTrace(QString::number(m_bilan.nonCopies.size()) +
                        QStringLiteral(" fichier(s) n'ont pas pu être copiés.") + CRLF);
        QString statut = QStringLiteral("Sauvegarde TERMINEE AVEC ERREURS: ") +
                         QString::number(m_bilan.nonCopies.size()) + QStringLiteral(" fichier(s) non copié(s)");
        if (!m_bilan.dossiersInaccessibles.isEmpty())
            statut += QStringLiteral(", ") + QString::number(m_bilan.dossiersInaccessibles.size()) +
                      QStringLiteral(" dossier(s) inaccessible(s)");
        m_obs.Statut(statut, Observateur::Etat::Erreurs);
    }
    return m_bilan;
}

QStringList MoteurSauvegarde::ListeSousDossiers(const QString& racine) {
    QStringList liste;
    // Starting from "." gives relative paths such as ".\A", which Joint can put under the source
    // as well as under the target. The root itself is not in the list.
    ListeSousDossiers(racine, QStringLiteral("."), liste);
    return liste;
}

// Works in two steps: the direct sub-folders are first added to liste, then each is walked in
// turn. With A holding B, and C beside A, the order is A, C, A\B, so a parent comes before its
// children.
void MoteurSauvegarde::ListeSousDossiers(const QString& racine, const QString& relatif, QStringList& liste) {
    const QString dossier = Joint(racine, relatif);
    if (!EstDossierLisible(dossier)) {
        SignaleInaccessible(dossier);
        return;
    }
    const QStringList noms = Disque::Liste(dossier, QStringLiteral("*"), Disque::Entrees::Dossiers);
    QStringList niveau;
    for (const QString& nom : noms) {
        // Hidden and linked folders are left out with everything below them.
        if (EstCache(nom) || EstLien(Joint(dossier, nom))) continue;
        const QString sous = relatif + '\\' + nom;
        liste << sous;
        // The entry that passes the limit is already in liste: at the 1001st sub-folder, all 1001
        // are listed, but none of them is walked further. The parent is recorded, so the run does
        // not count as a success.
        if (niveau.size() >= MaxSousDossiers) {
            SignaleInaccessible(dossier);
            return;
        }
        niveau << sous;
    }
    for (const QString& sous : std::as_const(niveau)) ListeSousDossiers(racine, sous, liste);
}

void MoteurSauvegarde::SignaleInaccessible(const QString& dossier) {
    // The count pass and the copy pass walk the same trees, so a folder can be met twice. It is
    // recorded once, while the message is shown each time.
    if (!m_bilan.dossiersInaccessibles.contains(dossier)) m_bilan.dossiersInaccessibles << dossier;
    m_obs.Message(QStringLiteral("ERREUR: Le dossier ci-dessous est verrouillé ou inaccessible !!") + CRLF + '(' +
                  dossier + ')');
}

int MoteurSauvegarde::GetNbFichier(const QString& source, const QStringList& sousDossiers) {
    int n = 0;
    // The source goes in first because ListeSousDossiers does not list the root, whose own files
    // count too.
    QStringList dossiers{source};
    for (const QString& r : sousDossiers) dossiers << Joint(source, r);
    for (const QString& d : std::as_const(dossiers)) {
        if (!EstDossierLisible(d)) {
            m_obs.Message(QStringLiteral("Erreur GetNbFichier: ") + source);
            return n;
        }
        n += static_cast<int>(FichiersVisibles(d).size());
    }
    return n;
}

int MoteurSauvegarde::InitSave(const QStringList& sources) {
    QString courante;
    int total = 0;
    try {
        m_bilan.crees = 0;
        m_bilan.modifies = 0;
        m_obs.LabelCrees(TexteCreesInitial());
        m_obs.LabelModifies(TexteModifiesInitial());
        m_obs.AfficheProgression();
        m_obs.Evenements();
        for (const QString& s : sources) {
            // Kept outside the try block so that the handler can name the source being counted
            // when the exception came.
            courante = s;
            if (!DossierExist(s)) continue;
            total += GetNbFichier(s, ListeSousDossiers(s));
        }
        courante.clear();
    } catch (const std::exception&) {
        m_obs.Message(QStringLiteral("Erreur InitSave: ") + courante);
        Plateforme::FinProgramme(1);
    }
    // With nothing to count, the total stays at the 0 set by Execute and the progress display is
    // not started.
    if (total > 0) {
        m_bilan.total = total;
        m_fait = 0;
        m_obs.Progression(0, total);
        m_obs.LabelTotal(QString::number(total) + QStringLiteral(" fichiers à sauvegarder"));
    }
    return total;
}

namespace {

// Creates a target folder: 0 when it is there, else the system's error code, which is what
// stops each copy into it (the copy itself would only find no folder).
int CreeDossierCible(const QString& dossier) {
    // Cleared first so that a failure which sets no errno is not explained by an older error.
    errno = 0;
    if (Disque::CreeDossier(dossier)) return 0;
    // Saved before EstDossier, which may change errno. EIO stands in when no code was given, since
    // 0 would mean success to the caller.
    const int erreur = errno != 0 ? errno : EIO;
    // A failed creation is no error if the folder is there after all, for instance because it
    // already existed.
    return Disque::EstDossier(dossier) ? 0 : erreur;
}

} // namespace

// The tree is listed again rather than taken from the count pass. Parents come first in the list,
// so each target folder is created before those inside it, including folders that hold no file.
bool MoteurSauvegarde::CopieArborescence(const QString& source, const QString& cible) {
    const QStringList sousDossiers = ListeSousDossiers(source);
    // A target folder that cannot be made does not end the run: its error code goes along with the
    // copies, so each file that fails is reported with the real cause.
    if (!CopieFichiersDossier(source, cible, CreeDossierCible(cible))) return false;
    for (const QString& r : sousDossiers) {
        const QString dossier = Joint(cible, r);
        if (!CopieFichiersDossier(Joint(source, r), dossier, CreeDossierCible(dossier))) return false;
    }
    return true;
}

bool MoteurSauvegarde::CopieFichiersDossier(const QString& dossier, const QString& cible, int erreur_dossier) {
    // True means go on: false is kept for a stop asked by the user, so an unreadable folder must
    // not return it.
    if (!EstDossierLisible(dossier)) return true;
    const QStringList noms = FichiersVisibles(dossier);
    for (const QString& nom : noms) {
        CopyFichier(Joint(dossier, nom), Joint(cible, nom), erreur_dossier);
        // Counts each file handled, whether copied, up to date or failed, as the total does.
        ++m_fait;
        m_obs.LabelTotal(QString::number(m_fait) + QStringLiteral(" / ") + QString::number(m_bilan.total));
        m_obs.Progression(m_fait, m_bilan.total);
        // Tested after a file is finished, so a stop never cuts a copy short.
        if (!m_obs.Evenements()) return false;
    }
    return true;
}

void MoteurSauvegarde::CopyFichier(const QString& source, const QString& dest, int erreur_dossier) {
    const bool existe = Disque::EstFichier(dest);
    // The 0 given for a missing copy is never compared, because RegleCopie answers Nouveau before
    // looking at the times.
    const Action action = RegleCopie(existe, Disque::DateModification(source).toSecsSinceEpoch(),
                                     existe ? Disque::DateModification(dest).toSecsSinceEpoch() : 0);
    if (action == Action::Aucune) {
        // A copy of a secret left readable by an older run ends its owner's alone too.
        if ((Disque::FichierSecret(source) || Disque::EstPrive(source)) && !Disque::EstPrive(dest) &&
            !Disque::RendPrive(dest)) {
            const auto [numero, description] = Divers::ErreurCopie(dest, errno);
            m_obs.AjouteTrace(QStringLiteral("Erreur ") + QString::number(numero) + QStringLiteral(" (") + description +
                              QStringLiteral(") lors de la protection du fichier: ") + dest + '.' + CRLF);
            // The content is up to date, but the failed protection is listed with the files not
            // copied, so the run ends with errors.
            m_bilan.nonCopies << source;
        }
        // An up-to-date file changes neither counter and is not shown as copied.
        return;
    }
    // Shown before the copy starts, with events run at once, so that the name can appear while a
    // long copy is in progress.
    m_obs.MontreFichierEnCours(source);
    m_obs.Evenements();
    errno = 0;
    if (!Disque::Copie(source, dest, true)) {
        // When the target folder could not be made, the copy fails with ENOENT, which would only
        // say that something is missing. If the folder failed with EACCES, for example, that code
        // is reported instead. Other copy errors are kept as they are.
        const int erreur = errno == ENOENT && erreur_dossier != 0 ? erreur_dossier : errno;
        const auto [numero, description] = Divers::ErreurCopie(source, erreur);
        m_obs.AjouteTrace(QStringLiteral("Erreur ") + QString::number(numero) + QStringLiteral(" (") + description +
                    QStringLiteral(") lors de la copie du fichier: ") + source + QStringLiteral(" dans le fichier: ") +
                    dest + '.' + CRLF);
        m_bilan.nonCopies << source;
        m_obs.Evenements();
        return;
    }
    if (action == Action::Nouveau) {
        m_obs.FichierCopie(source + QStringLiteral(" ... NOUVEAU"));
        // Incremented before the text is built, so the label includes this file. Only copies that
        // succeeded reach this point.
        m_obs.LabelCrees(TexteCrees(++m_bilan.crees));
    } else {
        m_obs.FichierCopie(source + QStringLiteral(" ... MODIFIE"));
        m_obs.LabelModifies(TexteModifies(++m_bilan.modifies));
    }
}

} // namespace Remparo
