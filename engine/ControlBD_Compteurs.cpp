// Instance numbers and business keys, drawn from counter files of the application folder.
// Several programs may share the folder: each counter is read, increased and written under
// a lock file that only one program can create, so that no two draws give one number.
#include "engine/ControlBD.h"

#include "core/modele/ClassTable.h"
#include "core/Codec.h"
#include "core/Dates.h"
#include "core/Disque.h"
#include "core/services/DiversParametres.h"
#include "core/EtatApplication.h"
#include "core/services/MultiUser.h"
#include "platform/Messages.h"
#include "platform/Processus.h"
#include "platform/Systeme.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <optional>

namespace {

const QString FinLigne = QStringLiteral("\r\n");
constexpr int AttenteVerrouMs = 4000;
const QString FormatDefaut = QStringLiteral("NNNNNNN");

const QString& DossierAppli() { return G_frmMain().G_AppPath; }

// This program among the others that share the folder: computer and process id.
QString JetonProgramme() {
    return Plateforme::Systeme::NomOrdinateur() + ':' + QString::number(QCoreApplication::applicationPid());
}

QByteArray ContenuVerrou() { return Codec::VersAnsi(MultiUser::G_Utilisateur + FinLigne + JetonProgramme() + FinLigne); }

// A lock that nobody holds any more: one this program left, one whose program on this
// computer has ended, or a one-line lock of the current user (the older form, which
// counts as held by its user).
bool EstVerrouAbandonne(const QByteArray& octets) {
    const QString texte = Codec::DepuisAnsi(octets);
    if (!texte.endsWith(FinLigne)) return false;  // still being written
    const QStringList lignes = texte.left(texte.size() - FinLigne.size()).split(FinLigne);
    if (lignes.size() == 1) return lignes.at(0) == MultiUser::G_Utilisateur;
    if (lignes.size() != 2) return false;
    const QString& jeton = lignes.at(1);
    if (jeton == JetonProgramme()) return true;
    const qsizetype deux_points = jeton.lastIndexOf(':');
    if (deux_points < 0 || jeton.left(deux_points) != Plateforme::Systeme::NomOrdinateur()) return false;
    bool ok = false;
    const qint64 pid = jeton.mid(deux_points + 1).toLongLong(&ok);
    return ok && pid > 0 && !Plateforme::Processus::EstActif(pid);
}

// Removes an abandoned lock. The lock is first moved aside under a name of this program,
// so that two programs taking over the same lock cannot remove each other's new one.
bool RepriseVerrouAbandonne(const QString& verrou) {
    const auto lu = Disque::LitOctets(verrou);
    if (!lu || !EstVerrouAbandonne(*lu)) return false;
    const QString a_cote = verrou + QStringLiteral(".repris") + QString::number(QCoreApplication::applicationPid());
    if (!Disque::Renomme(verrou, a_cote)) return false;
    const auto relu = Disque::LitOctets(a_cote);
    if (relu && *relu == *lu) {
        Disque::Supprime(a_cote);
        return true;
    }
    // Another program made a new lock in between: it is its own.
    Disque::Renomme(a_cote, verrou);
    return false;
}

// Lines "key TAB value": the last line of a key with a number wins; other lines are ignored.
struct LectureCompteur {
    std::optional<long> no_instance;
    std::optional<long> no_cle;
    std::optional<long> annee;
    std::optional<long> mois;
    std::optional<QString> type_num;
};

LectureCompteur Analyse(const QString& texte) {
    LectureCompteur l;
    for (const QString& ligne : texte.split(FinLigne)) {
        const qsizetype tab = ligne.indexOf('\t');
        if (tab < 0) continue;
        const QString cle = ligne.left(tab);
        const QString valeur = ligne.mid(tab + 1);
        if (cle == QLatin1String("TYPE_NUM")) {
            l.type_num = valeur;
            continue;
        }
        std::optional<long>* cible = nullptr;
        if (cle == QLatin1String("NO_INSTANCE")) cible = &l.no_instance;
        else if (cle == QLatin1String("NO_CLE")) cible = &l.no_cle;
        else if (cle == QLatin1String("NO_ANNEE")) cible = &l.annee;
        else if (cle == QLatin1String("NO_MOIS")) cible = &l.mois;
        if (!cible) continue;
        bool ok = false;
        const long n = valeur.trimmed().toLong(&ok);
        if (ok) *cible = n;
    }
    return l;
}

// A missing file reads as empty. A file that is there but cannot be read must not restart
// its counter at 1 (every number would be drawn a second time): the draw fails.
LectureCompteur LitCompteur(const QString& chemin) {
    if (!Disque::Existe(chemin)) return {};
    const auto texte = Disque::LitTexte(chemin);
    if (!texte) {
        Plateforme::MsgBox(QStringLiteral("Erreur lors de la lecture du fichier: ") + chemin, Plateforme::Boutons::OK);
        throw ErreurCompteur(QStringLiteral("compteur illisible"), chemin);
    }
    return Analyse(*texte);
}

void EcritCompteur(const QString& chemin, const QString& contenu) {
    // A counter that did not move on would hand out the same number again. The retries
    // and their message are the writer's; the file is read back because a file system
    // may take a cut file without an error.
    if (!Divers::EcritFichierTexte(contenu, chemin))
        throw ErreurCompteur(QStringLiteral("compteur non enregistré"), chemin);
    if (Disque::LitOctets(chemin) != Codec::VersAnsi(contenu)) {
        Plateforme::MsgBox(QStringLiteral("Erreur lors de l'écriture du fichier: ") + chemin, Plateforme::Boutons::OK);
        throw ErreurCompteur(QStringLiteral("compteur non enregistré"), chemin);
    }
}

// A counter name comes from the parameter file and becomes part of a file name.
QString CheminCompteurCle(const QString& nom_compteur) {
    for (const QChar c : nom_compteur) {
        if (c == '\\' || c == '/' || c.unicode() < 0x20) {
            Plateforme::MsgBox(QStringLiteral("ERREUR: Nom de compteur invalide: ") + nom_compteur,
                               Plateforme::Boutons::OK, QStringLiteral("Attention"));
            throw ErreurCompteur(QStringLiteral("nom de compteur invalide"), nom_compteur);
        }
    }
    return DossierAppli() + QStringLiteral("\\nofilecle_") + nom_compteur;
}

// The counter that ReadCLE_NoCle and WriteCLE_NoCle name: the third part of the field's
// type, the table's name when the field gives none (as the draws name it).
QString NomCompteurChamp(const QString& nom_table, const QString& nom_attribut) {
    if (nom_attribut.isEmpty()) return nom_table;
    const auto* table = G_frmMain().G_ListeTables.Find(nom_table);
    if (!table || !*table) return nom_table;
    const auto* attribut = (*table)->ListeAttribut.Find(nom_attribut);
    if (!attribut || !*attribut) return nom_table;
    const QStringList parties = (*attribut)->TypeAttr.split(':');
    if (parties.size() >= 3 && !parties.at(2).isEmpty()) return parties.at(2);
    return nom_table;
}

QString Chiffres(long n, int largeur) {
    QString s;
    ControlBD::AjouteChiffres(s, n, largeur);
    return s;
}

QString LignesCompteurCle(long no_cle, long annee, long mois, const QString& type_num) {
    return QStringLiteral("NO_CLE\t") + QString::number(no_cle) + FinLigne + QStringLiteral("NO_ANNEE\t") +
           QString::number(annee) + FinLigne + QStringLiteral("NO_MOIS\t") + QString::number(mois) + FinLigne +
           QStringLiteral("TYPE_NUM\t") + type_num + FinLigne;
}

// Releases the lock on every way out of a draw.
class VerrouTenu {
public:
    VerrouTenu(std::function<void()> liberation) : m_liberation(std::move(liberation)) {}
    ~VerrouTenu() { m_liberation(); }
    VerrouTenu(const VerrouTenu&) = delete;
    VerrouTenu& operator=(const VerrouTenu&) = delete;
private:
    std::function<void()> m_liberation;
};

} // namespace

void ControlBD::VerrouilleCompteur(const QString& chemin_compteur) {
    const QString verrou = chemin_compteur + QStringLiteral(".lck");
    const QByteArray contenu = ContenuVerrou();
    for (;;) {
        QElapsedTimer attente;
        attente.start();
        do {
            if (Disque::CreeExclusif(verrou, contenu)) return;
            if (RepriseVerrouAbandonne(verrou)) continue;
            QCoreApplication::processEvents();
            Plateforme::Systeme::Pause(1);
        } while (attente.elapsed() < AttenteVerrouMs);
        // The lock stays held: the user may wait again or give the operation up.
        if (Plateforme::MsgBox(QStringLiteral("ERREUR: Probleme de conflit sur le fichier ") + chemin_compteur,
                               Plateforme::Boutons::ReessayerAnnuler,
                               QStringLiteral("Attention")) != Plateforme::Reponse::Reessayer)
            throw ErreurCompteur(QStringLiteral("compteur verrouillé"), chemin_compteur);
    }
}

void ControlBD::DeverrouilleCompteur(const QString& chemin_compteur) {
    const QString verrou = chemin_compteur + QStringLiteral(".lck");
    const auto lu = Disque::LitOctets(verrou);
    if (lu && *lu == ContenuVerrou()) Disque::Supprime(verrou);
}

QString ControlBD::GetNomFichierInstance() { return GetNomsFichierInstance(1).constFirst(); }

QStringList ControlBD::GetNomsFichierInstance(int nb) {
    QStringList noms;
    if (nb < 1) return noms;
    const qint64 premier = ReserveNumerosInstance(nb);
    noms.reserve(nb);
    for (qint64 n = premier; n < premier + nb; ++n) noms << NumeroInstance(n);
    return noms;
}

qint64 ControlBD::ReserveNumerosInstance(qint64 nb) {
    const QString chemin = DossierAppli() + QStringLiteral("\\nofileinstance");
    VerrouilleCompteur(chemin);
    VerrouTenu tenu([&] { DeverrouilleCompteur(chemin); });
    const qint64 premier = qint64(LitCompteur(chemin).no_instance.value_or(0)) + 1;
    if (nb < 1) return premier;
    EcritCompteur(chemin, QStringLiteral("NO_INSTANCE\t") + QString::number(premier + nb - 1) + FinLigne);
    return premier;
}

QString ControlBD::NumeroInstance(qint64 numero) {
    QString s;
    AjouteChiffres(s, numero, 7);
    return s;
}

void ControlBD::AjouteChiffres(QString& texte, qint64 n, int largeur) {
    char16_t tampon[TailleChiffres];
    texte += VueChiffres(n, largeur, tampon);
}

QStringView ControlBD::VueChiffres(qint64 n, int largeur, char16_t (&tampon)[TailleChiffres]) {
    int debut = TailleChiffres;
    const bool negatif = n < 0;
    quint64 v = negatif ? 0 - quint64(n) : quint64(n);
    do {
        tampon[--debut] = char16_t(u'0' + v % 10);
        v /= 10;
    } while (v);
    const int marge = largeur - (negatif ? 1 : 0);
    while (TailleChiffres - debut < marge && debut > 1) tampon[--debut] = u'0';
    if (negatif) tampon[--debut] = u'-';
    return QStringView(tampon + debut, TailleChiffres - debut);
}

namespace {

// The format a CLE type names and the counter file it draws from.
struct CompteurCle {
    QString format;
    QString chemin;
};

CompteurCle CompteurDuType(const QString& nom_table, const QString& type_attr) {
    const QStringList parties = type_attr.split(':');
    CompteurCle c{FormatDefaut, QString()};
    if (parties.size() > 1 && (parties.at(1) == QLatin1String("AANNNN") || parties.at(1) == QLatin1String("AAMMNNN")))
        c.format = parties.at(1);
    const QString nom_compteur = parties.size() > 2 && !parties.at(2).isEmpty() ? parties.at(2) : nom_table;
    c.chemin = CheminCompteurCle(nom_compteur);
    return c;
}

} // namespace

bool ControlBD::RendCLE(const QString& nom_table, const QString& type_attr, const QString& cle) {
    CompteurCle c = CompteurDuType(nom_table, type_attr);
    try {
        VerrouilleCompteur(c.chemin);
        VerrouTenu tenu([&] { DeverrouilleCompteur(c.chemin); });
        const LectureCompteur lu = LitCompteur(c.chemin);
        if (lu.type_num) c.format = *lu.type_num;
        // The counter's number is the key's last digits, after its year and month.
        const int prefixe = c.format == QLatin1String("AANNNN") ? 2 : c.format == QLatin1String("AAMMNNN") ? 4 : 0;
        bool ok = false;
        const long n = cle.mid(prefixe).toLong(&ok);
        if (!ok || n < 1 || !lu.no_cle || *lu.no_cle != n) return false;
        EcritCompteur(c.chemin, LignesCompteurCle(n - 1, lu.annee.value_or(0), lu.mois.value_or(0), c.format));
        return true;
    } catch (const ErreurCompteur&) {
        return false;
    }
}

QString ControlBD::GetCLE(const QString& nom_table, const QString& type_attr) {
    return GetCLEs(nom_table, type_attr, 1).constFirst();
}

QStringList ControlBD::GetCLEs(const QString& nom_table, const QString& type_attr, int nb) {
    QStringList cles;
    if (nb < 1) return cles;
    const CompteurCle compteur = CompteurDuType(nom_table, type_attr);
    QString format = compteur.format;
    const QString& chemin = compteur.chemin;

    const QString aujourdhui = Dates::NormaliseDate(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    const long annee_courante = aujourdhui.mid(6, 2).toLong();
    const long mois_courant = aujourdhui.mid(3, 2).toLong();

    VerrouilleCompteur(chemin);
    VerrouTenu tenu([&] { DeverrouilleCompteur(chemin); });
    const LectureCompteur lu = LitCompteur(chemin);
    long n = lu.no_cle.value_or(0);
    long annee = lu.annee.value_or(annee_courante);
    long mois = lu.mois.value_or(mois_courant);
    if (lu.type_num) format = *lu.type_num;

    // Each key as one draw would take it from what the draw before wrote (a new year
    // restarts at month 01, and the next draw then at the current month).
    cles.reserve(nb);
    for (int k = 0; k < nb; ++k) {
        ++n;
        if (format == QLatin1String("AANNNN")) {
            if (annee_courante != annee) {
                annee = annee_courante;
                n = 1;
            }
            cles << Chiffres(annee, 2) + Chiffres(n, 4);
        } else if (format == QLatin1String("AAMMNNN")) {
            if (annee_courante != annee) {
                annee = annee_courante;
                mois = 1;
                n = 1;
            } else if (mois_courant != mois) {
                mois = mois_courant;
                n = 1;
            }
            cles << Chiffres(annee, 2) + Chiffres(mois, 2) + Chiffres(n, 3);
        } else {
            cles << Chiffres(n, 7);
        }
    }
    EcritCompteur(chemin, LignesCompteurCle(n, annee, mois, format));
    return cles;
}

QStringList ControlBD::GetCLEsEnTour(const QString& nom_table, const QStringList& types, int nb) {
    const qsizetype m = types.size();
    QStringList cles;
    if (nb < 1 || m == 0) return cles;
    cles.resize(m * nb);
    // The types that name one counter: its keys go to them in turn, row after row. Its
    // format is the first one's: the draws after it read the format it wrote.
    std::vector<bool> tire(size_t(m), false);
    for (qsizetype i = 0; i < m; ++i) {
        if (tire[size_t(i)]) continue;
        const QString chemin = CompteurDuType(nom_table, types.at(i)).chemin;
        std::vector<qsizetype> groupe;
        for (qsizetype j = i; j < m; ++j)
            if (!tire[size_t(j)] && (j == i || CompteurDuType(nom_table, types.at(j)).chemin == chemin)) {
                groupe.push_back(j);
                tire[size_t(j)] = true;
            }
        const qsizetype k = qsizetype(groupe.size());
        const QStringList tirees = GetCLEs(nom_table, types.at(i), int(k * nb));
        for (qsizetype r = 0; r < nb; ++r)
            for (qsizetype g = 0; g < k; ++g) cles[r * m + groupe[size_t(g)]] = tirees.at(r * k + g);
    }
    return cles;
}

long ControlBD::ReadCLE_NoCle(const QString& nom_table, const QString& nom_attribut, QString& str_TypeNum) {
    const QString nom = NomCompteurChamp(nom_table, nom_attribut);
    if (nom.contains('\\') || nom.contains('/')) return 0;
    const auto texte = Disque::LitTexte(DossierAppli() + QStringLiteral("\\nofilecle_") + nom);
    if (!texte) return 0;
    const LectureCompteur lu = Analyse(*texte);
    if (lu.type_num) str_TypeNum = *lu.type_num;
    return lu.no_cle.value_or(0);
}

void ControlBD::WriteCLE_NoCle(const QString& nom_table, const QString& nom_attribut, long no_cle,
                               const QString& type_num) {
    const QString chemin = CheminCompteurCle(NomCompteurChamp(nom_table, nom_attribut));
    // Under the lock, so that a draw running at the same moment is not overwritten.
    VerrouilleCompteur(chemin);
    VerrouTenu tenu([&] { DeverrouilleCompteur(chemin); });
    const LectureCompteur lu = LitCompteur(chemin);
    EcritCompteur(chemin, LignesCompteurCle(no_cle, lu.annee.value_or(0), lu.mois.value_or(0), type_num));
}

bool ControlBD::WriteCLE_NoCleSiInchange(const QString& nom_table, const QString& nom_attribut, long attendu,
                                         long no_cle, const QString& type_num, long& actuel) {
    const QString chemin = CheminCompteurCle(NomCompteurChamp(nom_table, nom_attribut));
    VerrouilleCompteur(chemin);
    VerrouTenu tenu([&] { DeverrouilleCompteur(chemin); });
    const LectureCompteur lu = LitCompteur(chemin);
    actuel = lu.no_cle.value_or(0);
    if (actuel != attendu) return false;
    const QString aujourdhui = Dates::NormaliseDate(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EcritCompteur(chemin, LignesCompteurCle(no_cle, lu.annee.value_or(aujourdhui.mid(6, 2).toLong()),
                                            lu.mois.value_or(aujourdhui.mid(3, 2).toLong()), type_num));
    return true;
}
