#include "core/services/MultiUser.h"

#include "core/modele/ClassTable.h"
#include "core/Codec.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/services/DiversFichiers.h"
#include "core/services/DiversParametres.h"
#include "core/EtatApplication.h"
#include "platform/Messages.h"
#include "platform/Systeme.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QStringList>
#include <cstdlib>
#include <optional>

namespace MultiUser {

namespace {

const QString FinLigne = QStringLiteral("\r\n");

// A lock file's first line: its text up to the first line end. std::nullopt when the file
// cannot be read (a missing file included).
std::optional<QString> PremiereLigne(const QString& chemin) {
    const auto texte = Disque::LitTexte(chemin);
    if (!texte) return std::nullopt;
    qsizetype fin = texte->size();
    for (qsizetype i = 0; i < texte->size(); ++i) {
        if (texte->at(i) == '\r' || texte->at(i) == '\n') {
            fin = i;
            break;
        }
    }
    return texte->left(fin);
}

bool CreeVerrou(const QString& chemin) {
    return Disque::CreeExclusif(chemin, Codec::VersAnsi(G_Utilisateur + FinLigne));
}

// Two programs may rewrite the connections file at the same moment: each holds a lock file
// beside it while it reads and rewrites, so that neither loses the other's line. Programs
// keep it a few milliseconds each, but on a busy machine one may lose its turn for seconds:
// it waits, at random intervals so that the waiting ones do not retry together, as long as
// the lock is younger than a program may hold it. An older one (or one dated ahead, from a
// machine whose clock is ahead) was left by a program that ended in between: it is taken
// over. Going on without the lock would lose lines. A folder where the lock cannot be made
// at all is used without it.
class VerrouConnexions {
public:
    explicit VerrouConnexions(const QString& fichier) : m_chemin(fichier + QStringLiteral(".lck")) {
        constexpr qint64 AgeAbandonSecondes = 10;
        for (;;) {
            bool existait = false;
            if (Disque::CreeExclusif(m_chemin, Codec::VersAnsi(G_Utilisateur + FinLigne), &existait)) {
                m_tenu = true;
                return;
            }
            if (!existait) return;
            const QDateTime date = Disque::DateModification(m_chemin);
            if (date.isValid() && std::abs(date.secsTo(QDateTime::currentDateTime())) > AgeAbandonSecondes) {
                Disque::Supprime(m_chemin);
                continue;
            }
            Plateforme::Systeme::Pause(QRandomGenerator::global()->bounded(1, 26));
        }
    }
    ~VerrouConnexions() { Relache(); }
    VerrouConnexions(const VerrouConnexions&) = delete;
    VerrouConnexions& operator=(const VerrouConnexions&) = delete;

    void Relache() {
        if (m_tenu) Disque::Supprime(m_chemin);
        m_tenu = false;
    }

private:
    QString m_chemin;
    bool m_tenu = false;
};

// The connections file's text; "" when it is missing. lisible is false when the file is
// there but cannot be read: it must not be rewritten then, or the other users' lines go.
QString LitConnexions(const QString& chemin, bool& lisible) {
    lisible = true;
    if (!Disque::Existe(chemin)) return QString();
    const auto texte = Disque::LitTexte(chemin);
    if (!texte) {
        lisible = false;
        return QString();
    }
    return *texte;
}

// The user named by a line of the connections file; std::nullopt for any other line.
std::optional<QString> UtilisateurDeLigne(const QString& ligne) {
    const QStringList champs = ligne.split('\t');
    if (champs.size() < 2 || champs.at(0) != QLatin1String("USER")) return std::nullopt;
    return champs.at(1);
}

} // namespace

bool IsNomUtilisateurValide(const QString& nom) {
    return !nom.contains('\\') && !nom.contains('/') && !nom.contains(QStringLiteral("..")) && nom != QLatin1String(".");
}

bool VerifieNomUtilisateur(const QString& nom) {
    if (IsNomUtilisateurValide(nom)) return true;
    Plateforme::MsgBox(QStringLiteral("Nom d'utilisateur invalide: il ne doit contenir ni \"\\\", ni \"/\", ni \"..\", et ne peut pas être \".\" !"),
                       Plateforme::Boutons::OK, QStringLiteral("Connexion"));
    return false;
}

QString CheminConnexions(const QString& cle_appli) {
    return G_frmMain().G_AppPath + '\\' + cle_appli + QStringLiteral(".cnx");
}

QString CheminVerrouTable(const QString& nom_fichier) {
    QString nom = nom_fichier;
    Divers::Remplace(nom, QStringLiteral("\\"), QStringLiteral("_"));
    return G_frmMain().G_AppPath + '\\' + nom + QStringLiteral(".lck");
}

bool ConnecteUtilisateur(const QString& cle_appli, const QString& utilisateur, bool mode_ecriture,
                         bool accepte_autres, bool confirme_meme_utilisateur, bool enregistre_utilisateur) {
    if (!VerifieNomUtilisateur(utilisateur)) return false;
    auto param = std::make_shared<ClassParamAppli>();
    param->ModeEcriture = mode_ecriture;
    if (enregistre_utilisateur) {
        G_Utilisateur = utilisateur.toUpper();
        ListeParamAppli.Remove(cle_appli);
        ListeParamAppli.Add(param, cle_appli);
    }
    if (!mode_ecriture) return true;

    const QString chemin = CheminConnexions(cle_appli);
    const QString nom = utilisateur.toUpper();
    VerrouConnexions verrou(chemin);
    bool lisible = true;
    QString texte = LitConnexions(chemin, lisible);

    bool trouve = false;
    QString dernier;
    bool autres = false;
    for (const QString& ligne : texte.split(FinLigne)) {
        const auto connecte = UtilisateurDeLigne(ligne);
        if (!connecte) continue;
        dernier = *connecte;
        autres = true;
        if (connecte->toUpper() == nom) trouve = true;
    }

    if (trouve) {
        verrou.Relache();
        if (!confirme_meme_utilisateur) {
            Plateforme::MsgBox(QStringLiteral("Chargement refusé: L'utilisateur ") + utilisateur +
                                   QStringLiteral(" est actuellement connecté !"),
                               Plateforme::Boutons::OK, QStringLiteral("Connexion"));
            return false;
        }
        if (Plateforme::MsgBox(QStringLiteral("L'utilisateur ") + utilisateur +
                                   QStringLiteral(" est déjà connecté à l'application ") + cle_appli +
                                   QStringLiteral("; Connexion ?"),
                               Plateforme::Boutons::OKAnnuler, QStringLiteral("Connexion")) != Plateforme::Reponse::OK)
            return false;
        if (Plateforme::MsgBox(QStringLiteral("ATTENTION: Avez-vous vérifié que l'utilisateur ") + utilisateur +
                                   QStringLiteral(" n'est pas actuellement connecté ??") + FinLigne +
                                   QStringLiteral("(La multi-connexion d'un même utilisateur peut provoquer ") +
                                   QStringLiteral("des disfonctionnements graves: pertes de données, ...)"),
                               Plateforme::Boutons::OKAnnuler, QStringLiteral("ATTENTION"),
                               Plateforme::Reponse::Annuler) != Plateforme::Reponse::OK)
            return false;
        param->ModeEcriture = true;
        return true;
    }

    if (autres && !accepte_autres) {
        verrou.Relache();
        if (Plateforme::MsgBox(QStringLiteral("L'utilisateur ") + dernier +
                                   QStringLiteral(" est connecté à l'application ") + cle_appli +
                                   QStringLiteral(" => Connection en LECTURE SEULE ?"),
                               Plateforme::Boutons::OKAnnuler, QStringLiteral("Connexion")) != Plateforme::Reponse::OK)
            return false;
        param->ModeEcriture = false;
        return true;
    }

    // A line added by hand may lack its line end; the new line must not join it.
    if (!texte.isEmpty() && !texte.endsWith(FinLigne)) texte += FinLigne;
    texte += QStringLiteral("USER\t") + nom + FinLigne;
    if (Divers::IsSupportLectureSeule()) {
        verrou.Relache();
        Plateforme::MsgBox(QStringLiteral("ATTENTION: Vous avez lancer l'application sur un support en lecture seule !!"),
                           Plateforme::Boutons::OK, QStringLiteral("ATTENTION"));
    } else if (lisible) {
        Divers::EcritFichierTexte(texte, chemin);
    }
    param->ModeEcriture = true;
    return true;
}

void DeconnecteUtilisateur(const QString& cle_appli, const QString& utilisateur) {
    const auto* param = ListeParamAppli.Find(cle_appli);
    if (!param || !*param || !(*param)->ModeEcriture) return;

    const QString chemin = CheminConnexions(cle_appli);
    const QString nom = utilisateur.toUpper();
    VerrouConnexions verrou(chemin);
    bool lisible = true;
    const QString texte = LitConnexions(chemin, lisible);
    if (!lisible) return;
    QString garde;
    for (const QString& ligne : texte.split(FinLigne)) {
        const auto connecte = UtilisateurDeLigne(ligne);
        if (connecte && connecte->toUpper() != nom) garde += ligne + FinLigne;
    }
    if (Divers::IsSupportLectureSeule()) return;
    Divers::EcritFichierTexte(garde, chemin);
}

bool VerrouilleTable(ClassTable& table, const QString& nom_fichier, bool ouverte_pour_modif, bool sans_message) {
    if (!ouverte_pour_modif) return true;
    table.Modification_tmp = true;
    const QString chemin = CheminVerrouTable(nom_fichier);
    if (CreeVerrou(chemin)) return true;
    const auto detenteur = PremiereLigne(chemin);
    if (!detenteur)
        throw Divers::ErreurFichier(QStringLiteral("Verrouillage impossible de la table: ") + chemin, chemin);
    if (*detenteur == G_Utilisateur) return true;
    if (sans_message) return false;
    if (Plateforme::MsgBox(QStringLiteral("Ouverture refusée !! Cette table est en cours de modification par l'utilisateur ") +
                               *detenteur + QStringLiteral(".") + FinLigne + QStringLiteral("CONNEXION EN LECTURE SEULE ?"),
                           Plateforme::Boutons::OuiNon, QStringLiteral("Connexion en lecture seule ?")) !=
        Plateforme::Reponse::Oui)
        return false;
    table.Modification_tmp = false;
    return true;
}

bool DeverrouilleTable(const QString& nom_fichier, bool ouverte_pour_modif) {
    if (!ouverte_pour_modif) return true;
    const QString chemin = CheminVerrouTable(nom_fichier);
    // Removes exactly that file: a data-file name may hold "*" or "?".
    const auto detenteur = PremiereLigne(chemin);
    if (detenteur && *detenteur == G_Utilisateur) Disque::Supprime(chemin);
    return true;
}

bool VerrouilleFichier(const QString& chemin, QString& detenteur) {
    detenteur.clear();
    const QString verrou = chemin + QStringLiteral(".lck");
    if (CreeVerrou(verrou)) return true;
    const auto ligne = PremiereLigne(verrou);
    if (!ligne) return false;
    detenteur = *ligne;
    return detenteur == G_Utilisateur;
}

bool DeverrouilleFichier(const QString& chemin) {
    const QString verrou = chemin + QStringLiteral(".lck");
    const auto detenteur = PremiereLigne(verrou);
    if (detenteur && *detenteur == G_Utilisateur) Disque::Supprime(verrou);
    return true;
}

} // namespace MultiUser
