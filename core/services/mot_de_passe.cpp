/*
 * Answers who may log in and what a user may do, from a file of TAB-separated lines decoded by
 * chryptage. ChargeFichierUtilisateurs fills a process-wide cache; the password and rights
 * questions scan its split lines, where the fields from index 3 on carry the rights and their
 * letter case gives the level. Questions run through Protege, which ends the program on failure,
 * or through Essaie, which returns an empty optional. EcritFichierUtilisateurs leaves the cache
 * alone, so VideCache must follow before new contents can be seen.
 */
#include "core/services/mot_de_passe.h"

#include "core/modele/ClassTable.h"
#include "core/Collection.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/services/DiversTextes.h"
#include "core/EtatApplication.h"
#include "core/services/MultiUser.h"
#include "core/chryptage.h"
#include "platform/FinProgramme.h"
#include "platform/Messages.h"

#include <crypt.h>

#include <memory>
#include <optional>
#include <stdexcept>

namespace mot_de_passe {

namespace {

const QString FinLigne = QStringLiteral("\r\n");
const QString Marque = QStringLiteral("PROFILS_OK_PAR_DEFAUT");
// yescrypt, the system's standard password hashing; its text form starts with this mark.
constexpr char MarqueHachage[] = "$y$";

// The cached lines, each also split at TAB once, so that a question is a plain scan.
struct Cache {
    QStringList lignes;
    // Same order and length as lignes. The entry of a refused user is emptied, not removed, so the
    // indexes still agree.
    QList<QStringList> champs;
};
Cache& LeCache() {
    static Cache c;
    return c;
}

void Remplit(const QString& texte) {
    Cache& cache = LeCache();
    cache.lignes.clear();
    cache.champs.clear();
    // Splitting an empty text would give one empty line, and the cache would then pass for loaded.
    if (texte.isEmpty()) return;
    cache.lignes = texte.split(FinLigne);
    for (const QString& ligne : cache.lignes) cache.champs.append(ligne.split('\t'));
}

bool EstLigneUtilisateur(const QStringList& champs) {
    // Field 0 is the mark, 1 the name, 2 the password, 3 and up the rights. A line that stops
    // after the password has three fields and makes no user; a TAB after it is enough, giving an
    // empty fourth field.
    return champs.size() >= 4 && champs.at(0) == QLatin1String("USER");
}

// The fields of the user's line: the first user line whose name matches; nullptr when none.
const QStringList* LigneDe(const QString& utilisateur) {
    const QString nom = utilisateur.toUpper();
    // The returned pointer leads into the cache: it must not be kept across a call that refills or
    // empties it.
    for (const QStringList& champs : LeCache().champs)
        if (EstLigneUtilisateur(champs) && champs.at(1).toUpper() == nom) return &champs;
    return nullptr;
}

// Runs a question; any failure shows the operation's message titled "ERREUR" and ends
// the program.
template <typename F>
auto Essaie(F&& question) -> std::optional<decltype(question())> {
    try {
        return question();
    } catch (const Plateforme::FinProgrammeDemandee&) {
        // A request to end the program is no failed question; it has to pass through, or a caller
        // would carry on after it.
        throw;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

template <typename F>
auto Protege(const QString& message, F&& question) -> decltype(question()) {
    auto resultat = Essaie(std::forward<F>(question));
    if (!resultat) {
        Plateforme::MsgBox(message, Plateforme::Boutons::OK, QStringLiteral("ERREUR"));
        // Control must not come back from this call: the dereference below is undefined on an
        // empty optional.
        Plateforme::FinProgramme(0);
    }
    return *resultat;
}

const QString AucunUtilisateur = QStringLiteral("Aucun utilisateur n'a été créé (Abandon) !");

// crypt_r on the password's UTF-8 form; "" when the setting is refused.
QString Crypte(const QString& texte, const QByteArray& reglage) {
    // crypt_data is too large to put lightly on the stack, and crypt_r needs it zeroed before
    // first use, which make_unique does here. The result points into it, so the text is copied out
    // before it is freed.
    auto donnees = std::make_unique<crypt_data>();
    const QByteArray phrase = texte.toUtf8();
    const char* resultat = crypt_r(phrase.constData(), reglage.constData(), donnees.get());
    // The library reports a refused setting either by a null pointer or by a text starting with
    // "*", which no valid hash does.
    if (!resultat || resultat[0] == '*') return QString();
    return QString::fromLatin1(resultat);
}

// Compares in a time that does not depend on where the texts first differ.
bool EgauxConstant(const QString& a, const QString& b) {
    if (a.size() != b.size()) return false;
    char16_t difference = 0;
    // Each differing bit stays set in the accumulator, so the loop runs to the end whatever it
    // meets. Only a difference in length returns early.
    for (qsizetype i = 0; i < a.size(); ++i) difference |= a.at(i).unicode() ^ b.at(i).unicode();
    return difference == 0;
}

} // namespace

QString CheminFichierUtilisateurs() { return G_frmMain().G_AppPath + QStringLiteral("\\password.dat"); }

// A live reference to the cache: empty before the first load, and changed by each refill. It holds
// the raw lines, those of refused users and the profile mark included.
const QStringList& LignesUtilisateurs() { return LeCache().lignes; }

void ChargeFichierUtilisateurs() {
    // An empty cache means "not loaded". Once filled it is kept, so a change made to the file by
    // another program stays unseen until VideCache, and the warning below is shown once per load.
    if (!LeCache().lignes.isEmpty()) return;
    Remplit(LitFichierUtilisateurs());
    // A user's name names his folder: one that is no folder of its own (the application
    // folder itself, or one outside it) makes no user, and the file's reader says so.
    QStringList refuses;
    for (QStringList& champs : LeCache().champs) {
        if (!EstLigneUtilisateur(champs)) continue;
        const QString& nom = champs.at(1);
        if (!nom.isEmpty() && MultiUser::IsNomUtilisateurValide(nom)) continue;
        // nom refers into champs, so it must be copied into the message before the clear. The
        // emptied entry then fails EstLigneUtilisateur, which hides the user from every later
        // scan.
        refuses << '"' + nom + '"';
        champs.clear();
    }
    if (refuses.isEmpty()) return;
    Plateforme::MsgBox(QStringLiteral("Le fichier des utilisateurs ") + CheminFichierUtilisateurs() +
                           QStringLiteral(" nomme un utilisateur refusé : ") + refuses.join(QStringLiteral(", ")) +
                           FinLigne + FinLigne +
                           QStringLiteral("Un nom d'utilisateur ne peut être ni vide, ni \".\", ni contenir \"..\", "
                                          "\"\\\" ou \"/\" : le dossier de cet utilisateur serait le dossier de "
                                          "l'application ou un dossier hors de celui-ci. Cet utilisateur ne peut pas "
                                          "se connecter."),
                       Plateforme::Boutons::OK, QStringLiteral("Attention"));
}

void VideCache() { Remplit(QString()); }

QString LitFichierUtilisateurs() {
    const QString chemin = CheminFichierUtilisateurs();
    if (!Disque::EstFichier(chemin))
        throw Divers::ErreurFichier(QStringLiteral("Fichier des utilisateurs absent: ") + chemin, chemin);
    const auto texte = Disque::LitTexte(chemin);
    if (!texte) throw Divers::ErreurFichier(QStringLiteral("Lecture impossible du fichier ") + chemin, chemin);
    return chryptage::DechrypteTexteA(*texte);
}

void EcritFichierUtilisateurs(const QString& texte) {
    const QString chemin = CheminFichierUtilisateurs();
    // The users and their password hashes: the file is its owner's alone.
    if (!Disque::EcritTextePrive(chemin, chryptage::ChrypteTexteA(texte)))
        throw Divers::ErreurFichier(QStringLiteral("Écriture impossible du fichier ") + chemin, chemin);
    // What the next start will read must be what was meant.
    QString relu;
    // A failed reread leaves relu empty, so for a non-empty text it ends in the same mismatch
    // error as altered contents.
    try {
        relu = LitFichierUtilisateurs();
    } catch (const Divers::ErreurFichier&) {
    }
    if (relu != texte)
        throw Divers::ErreurFichier(QStringLiteral("Le fichier relu ne correspond pas au fichier écrit: ") + chemin,
                                    chemin);
}

QString HacheMotDePasse(const QString& mot_de_passe) {
    char sel[CRYPT_GENSALT_OUTPUT_SIZE];
    // A null source with length 0 makes the library draw the salt from the system's random source,
    // and cost 0 selects its default. Two hashes of one password therefore differ.
    if (!crypt_gensalt_rn(MarqueHachage, 0, nullptr, 0, sel, sizeof sel))
        throw std::runtime_error("sel de mot de passe impossible");
    // The upper-casing must stay the same as in MotDePasseCorrespond, or no stored hash would
    // match again.
    const QString hache = Crypte(mot_de_passe.toUpper(), QByteArray(sel));
    if (hache.isEmpty()) throw std::runtime_error("hachage de mot de passe impossible");
    return hache;
}

bool IsMotDePasseHache(const QString& champ) { return champ.startsWith(QLatin1String(MarqueHachage)); }

bool MotDePasseCorrespond(const QString& mot_de_passe, const QString& champ) {
    // A field without the hash mark holds the password as text; letter case is ignored on both
    // sides, as it is for hashes.
    if (!IsMotDePasseHache(champ)) return mot_de_passe.toUpper() == champ.toUpper();
    // Only the cost this program writes: a field asking for another could make one check
    // take gigabytes (found by fuzzing).
    static const QByteArray reglage_programme = [] {
        char sel[CRYPT_GENSALT_OUTPUT_SIZE];
        if (!crypt_gensalt_rn(MarqueHachage, 0, nullptr, 0, sel, sizeof sel)) return QByteArray();
        const QByteArray s(sel);
        // Cuts off the random salt: "$y$cost$salt" becomes "$y$cost$". The arguments above must
        // stay those of HacheMotDePasse, or the hashes it writes would be refused.
        return s.left(s.lastIndexOf('$') + 1);
    }();
    if (reglage_programme.isEmpty() || !champ.toLatin1().startsWith(reglage_programme)) return false;
    // The whole stored hash serves as the setting: crypt_r takes cost and salt from its start, so
    // the right password reproduces the field exactly.
    const QString calcule = Crypte(mot_de_passe.toUpper(), champ.toLatin1());
    return !calcule.isEmpty() && EgauxConstant(calcule, champ);
}

Acces AccesDuChamp(const QString& champ, const QString& droit) {
    // For the right "Stock", the field "STOCK" gives writing, "stock" reading, and "Stock"
    // nothing. A right without letters is the same in both cases and gives writing, since that
    // test comes first.
    if (champ == droit.toUpper()) return Acces::Ecriture;
    if (champ == droit.toLower()) return Acces::Lecture;
    return Acces::Aucun;
}

QString ChampDuDroit(const QString& droit, Acces acces) {
    switch (acces) {
    case Acces::Ecriture: return droit.toUpper();
    case Acces::Lecture: return droit.toLower();
    case Acces::Aucun: break;
    }
    return QString();
}

bool EstChampSuperUtilisateur(const QString& champ) { return champ == QLatin1String(ChampSuperUtilisateur); }

bool VerifieMotDePasse(const QString& utilisateur, const QString& mot_de_passe, bool) {
    return Protege(AucunUtilisateur, [&] {
        ChargeFichierUtilisateurs();
        const QString nom = utilisateur.toUpper();
        // The scan goes on after a wrong password, so when a name has two lines either password is
        // accepted. Rights, in contrast, come from the first line alone, through LigneDe.
        for (const QStringList& champs : LeCache().champs) {
            if (!EstLigneUtilisateur(champs) || champs.at(1).toUpper() != nom) continue;
            if (MotDePasseCorrespond(mot_de_passe, champs.at(2))) return true;
        }
        return false;
    });
}

void InitDroitsTable(const QString& utilisateur, ClassTable& table) {
    const QString droit = table.AppliDroit;
    const bool multi = table.VisuMultiTable;
    struct Permis {
        bool ecriture = false;
        bool lecture = false;
    };
    const Permis acces = Protege(AucunUtilisateur, [&] {
        ChargeFichierUtilisateurs();
        const QStringList* champs = LigneDe(utilisateur);
        if (!champs) return Permis{};
        for (qsizetype i = 3; i < champs->size(); ++i) {
            switch (AccesDuChamp(champs->at(i), droit)) {
            // The first field that names the right decides. With VisuMultiTable set, a write right
            // gives reading only: {false, true} instead of {true, true}.
            case Acces::Ecriture: return Permis{!multi, true};
            case Acces::Lecture: return Permis{false, true};
            case Acces::Aucun: break;
            }
        }
        return Permis{};
    });
    table.ModeEcriture = acces.ecriture;
    table.ModeLecture = acces.lecture;
}

// Throws when the users file cannot be read.
static bool DroitDuFichier(const QString& utilisateur, const QString& droit, const QString& mode) {
    // A leading "!" asks for the absence of the right. For a user holding "stock" in mode "L",
    // "Stock" gives true and "!Stock" false; in another mode reading is not enough, and the
    // answers are reversed.
    const bool negation = droit.startsWith('!');
    const QString nom_droit = negation ? droit.mid(1) : droit;
    const bool lecture_suffit = mode == QLatin1String("L");
    ChargeFichierUtilisateurs();
    const QStringList* champs = LigneDe(utilisateur);
    // An unknown user holds no right, so only a negated question is true for him.
    if (!champs) return negation;
    for (qsizetype i = 3; i < champs->size(); ++i) {
        const Acces acces = AccesDuChamp(champs->at(i), nom_droit);
        if (acces == Acces::Ecriture || (lecture_suffit && acces == Acces::Lecture)) return !negation;
    }
    return negation;
}

std::optional<bool> EssaieIsDroit(const QString& utilisateur, const QString& droit, const QString& mode) {
    return Essaie([&] { return DroitDuFichier(utilisateur, droit, mode); });
}

bool IsDroit(const QString& utilisateur, const QString& droit, const QString& mode) {
    return Protege(AucunUtilisateur, [&] { return DroitDuFichier(utilisateur, droit, mode); });
}

bool IsSuperUtilisateur(const QString& utilisateur) {
    return Protege(AucunUtilisateur, [&] {
        ChargeFichierUtilisateurs();
        const QStringList* champs = LigneDe(utilisateur);
        if (!champs) return false;
        // Being a super user is a field of its own: DroitDuFichier does not look at it, so it
        // implies no other right there.
        for (qsizetype i = 3; i < champs->size(); ++i)
            if (EstChampSuperUtilisateur(champs->at(i))) return true;
        return false;
    });
}

static QString ListeNoms() {
    ChargeFichierUtilisateurs();
    QString liste;
    for (const QStringList& champs : LeCache().champs)
        if (EstLigneUtilisateur(champs)) liste += champs.at(1) + FinLigne;
    return liste;
}

QString ListeUtilisateurs() {
    return Protege(QStringLiteral("Erreur lors de l'accés au fichier des utilisateurs !"), ListeNoms);
}

std::optional<QString> EssaieListeUtilisateurs() { return Essaie(ListeNoms); }

void MajListeProfilsOKparDefaut(const QString& liste_profils) {
    if (liste_profils.isEmpty()) return;
    const bool reecrit = Protege(
        QStringLiteral("MajListeProfilsOKparDefaut: Erreur lors de l'accés au fichier des utilisateurs !"), [&] {
            // Built on the file as it is now: another program may have saved users since
            // this one read them, and those must not be lost by the rewrite.
            const QString actuel = LitFichierUtilisateurs();
            const QStringList lignes = actuel.isEmpty() ? QStringList() : actuel.split(FinLigne);

            Collection<QString> connus;
            for (const QString& ligne : lignes) {
                const QStringList champs = ligne.split('\t');
                // Only the first mark line counts. Without one, connus stays empty and every
                // profile of the list is new.
                if (champs.size() < 2 || champs.at(0) != Marque) continue;
                for (const QString& profil : champs.at(1).split(';')) connus.Add(profil, profil);
                break;
            }
            // An empty piece (a ";" at the end of the list) is no profile: it would never
            // become known, and every start would rewrite the file and end again.
            QStringList nouveaux;
            for (const QString& profil : liste_profils.split(';'))
                if (!profil.isEmpty() && !Divers::IsCleCollection(profil, connus)) nouveaux << profil;
            if (nouveaux.isEmpty()) return false;

            // With "A;B" known and "A;B;C" given, the mark line becomes "A;B;C" and each user line
            // gains a field "C", the write form. The old mark line is dropped in the loop, so one
            // remains.
            QString texte = Marque + '\t' + liste_profils + FinLigne;
            for (const QString& ligne : lignes) {
                if (ligne.startsWith(QLatin1String("USER"))) {
                    QString complete = ligne;
                    for (const QString& profil : nouveaux) complete += '\t' + ChampDuDroit(profil, Acces::Ecriture);
                    texte += complete + FinLigne;
                } else if (!ligne.startsWith(Marque)) {
                    texte += ligne + FinLigne;
                }
            }
            EcritFichierUtilisateurs(texte);
            // Without this the load below would return at once and keep the lines from before the
            // rewrite.
            VideCache();
            ChargeFichierUtilisateurs();
            return true;
        });
    if (!reecrit) return;
    Plateforme::MsgBox(QStringLiteral("Votre logiciel vient d'être mis à jour..") + FinLigne + FinLigne +
                           QStringLiteral("Merci de relancer le logiciel."),
                       Plateforme::Boutons::OK);
    // Must come before the end of the program: a line left in the connections file would make the
    // next start find this user already connected.
    MultiUser::DeconnecteUtilisateur(MultiUser::G_CleApplication, MultiUser::G_Utilisateur);
    Plateforme::FinProgramme(0);
}

} // namespace mot_de_passe
