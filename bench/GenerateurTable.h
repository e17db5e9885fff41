#pragma once
// What the table benchmarks share: the generated 100,000 records of 20 fields (French
// text, amounts with ",", dates "DD/MM/YY", a sub-table column), always the same ones, and
// a timer that keeps the minimum and the median of several runs.
#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/Codec.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/services/MultiUser.h"
#include "core/modele/ClassApplication.h"
#include "engine/ControlBD.h"
#include <QFile>
#include <QElapsedTimer>
#include <ctime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int NbLignes = 100000;
constexpr int Repetitions = 5;

inline QString Montant(std::mt19937& alea) {
    const int centimes = std::uniform_int_distribution<int>(0, 99999999)(alea);
    QString entier = QString::number(centimes / 100);
    // Thousands grouped with a no-break space, as the files hold them.
    for (qsizetype i = entier.size() - 3; i > 0; i -= 3) entier.insert(i, QChar(0x00A0));
    return entier + ',' + QStringLiteral("%1").arg(centimes % 100, 2, 10, QLatin1Char('0'));
}

inline QString Date(std::mt19937& alea) {
    return QStringLiteral("%1/%2/%3")
        .arg(std::uniform_int_distribution<int>(1, 28)(alea), 2, 10, QLatin1Char('0'))
        .arg(std::uniform_int_distribution<int>(1, 12)(alea), 2, 10, QLatin1Char('0'))
        .arg(std::uniform_int_distribution<int>(0, 99)(alea), 2, 10, QLatin1Char('0'));
}

inline QString Lignes(std::mt19937& alea) {
    static const char* const articles[] = {"Crème brûlée", "Pâté de campagne", "Bœuf bourguignon", "Île flottante",
                                           "Café noisette", "Galette des rois"};
    QString s = QString::fromUtf8("EnTeTe:ClE_InTeRnE¤Article¤Quantité¤Prix");
    const int nb = std::uniform_int_distribution<int>(0, 4)(alea);
    for (int i = 0; i < nb; ++i)
        s += QStringLiteral("|%1").arg(std::uniform_int_distribution<int>(1, 9999999)(alea), 7, 10, QLatin1Char('0')) +
             QString::fromUtf8("¤") + QString::fromUtf8(articles[alea() % 6]) + QString::fromUtf8("¤") +
             QString::number(alea() % 20 + 1) + QString::fromUtf8("¤") + Montant(alea) + QString::fromUtf8(" €");
    if (nb == 0) s += '|';
    return s;
}

// nb records (100,000 by default), always the same ones; keys 1 to nb.
inline QString Enregistrements(int nb = NbLignes) {
    static const char* const noms[] = {"Lefèvre", "Müller", "Garçon", "Éluard", "Dupré", "Noël", "Bénédicte", "Rœmer"};
    static const char* const prenoms[] = {"Hélène", "François", "Jérôme", "Zoé", "Anaïs", "Benoît", "Cécile", "Gaël"};
    static const char* const villes[] = {"Saint-Étienne", "Besançon", "Orléans", "Nîmes", "Sète", "Pontoise", "Évry"};
    static const char* const statuts[] = {"à relancer", "réglé", "en attente", "contentieux"};
    std::mt19937 alea(20240601);
    QString texte;
    texte.reserve(qsizetype(nb) * 330);
    for (int i = 1; i <= nb; ++i) {
        if (i > 1) texte += QStringLiteral("\r\n");
        const QStringList valeurs{
            QStringLiteral("%1").arg(i, 7, 10, QLatin1Char('0')),
            QString::fromUtf8(noms[alea() % 8]),
            QString::fromUtf8(prenoms[alea() % 8]),
            QString::number(alea() % 200 + 1) + QString::fromUtf8(" rue de la République"),
            QString::fromUtf8(villes[alea() % 7]),
            QString::number(10000 + alea() % 85000),
            QStringLiteral("04 %1 %2 %3 %4").arg(alea() % 90 + 10).arg(alea() % 90 + 10).arg(alea() % 90 + 10).arg(alea() % 90 + 10),
            QStringLiteral("client%1@exemple.fr").arg(i),
            Date(alea),
            Date(alea),
            Montant(alea),
            QStringLiteral("20,00"),
            Montant(alea),
            QStringLiteral("%1,%2").arg(alea() % 30).arg(alea() % 10),
            QString::fromUtf8("Livraison prévue après le déjeuner; sonner deux fois"),
            QString::fromUtf8("Catégorie ") + QChar('A' + int(alea() % 5)),
            QString::fromUtf8(statuts[alea() % 4]),
            QStringLiteral("REF-%1").arg(alea() % 100000, 5, 10, QLatin1Char('0')),
            QString::number(alea() % 500),
            Lignes(alea),
        };
        texte += valeurs.join('\t');
    }
    return texte;
}

// The application folder of a run in a temporary folder: a settings object, the user
// "DEFAUT" and its folder. Returns the folder in the program's form.
inline QString PrepareProgramme(const QTemporaryDir& dossier) {
    const QString racine = Disque::Programme(dossier.path());
    G_frmMain().G_AppPath = racine;
    G_frmMain().G_Application = std::make_shared<ClassApplication>();
    G_frmMain().G_Application->FonctionnementBD = QStringLiteral("NORMAL");
    MultiUser::G_Utilisateur = QStringLiteral("DEFAUT");
    Disque::CreeDossier(racine + QStringLiteral("\\DEFAUT"));
    return racine;
}

// The fields of the generated records, typed so that the grid renders and sorts them by kind.
struct Champ {
    const char* nom;
    const char* type;
};
const Champ Champs[] = {
    {"Nom", "CHAINE"},          {"Prenom", "CHAINE"},       {"Adresse", "CHAINE"},     {"Ville", "CHAINE"},
    {"CodePostal", "CHAINE"},   {"Telephone", "CHAINE"},    {"Email", "CHAINE"},       {"DateCreation", "DATE"},
    {"DateFacture", "DATE"},    {"MontantHT", "NUMERIQUE"}, {"TVA", "NUMERIQUE"},      {"MontantTTC", "NUMERIQUE"},
    {"Remise", "NUMERIQUE"},    {"Commentaire", "CHAINE"},  {"Categorie", "CHAINE"},   {"Statut", "CHAINE"},
    {"Reference", "CHAINE"},    {"Quantite", "NUMERIQUE"},  {"Lignes", "TABLO:Lignes"},
};

inline std::shared_ptr<ClassTable> TableClientsTypee() {
    auto t = std::make_shared<ClassTable>();
    t->NomTable = QStringLiteral("Clients");
    t->Libelle = QStringLiteral("Clients");
    t->NomFichier = QStringLiteral("Clients");
    t->ModeEcriture = t->Modification = t->Modification_tmp = true;
    t->TriAutorise = true;
    t->CreerCleInterne();
    for (const Champ& c : Champs) {
        auto a = std::make_shared<ClassAttribut>();
        a->Nom = QString::fromLatin1(c.nom);
        a->Libelle = a->Nom;
        a->TypeAttr = QString::fromLatin1(c.type);
        a->Visible = true;
        a->Modifiable = true;
        a->LargeurColonne = 1200;
        a->indice = static_cast<short>(t->ListeAttribut.Count() + 1);
        t->ListeAttribut.Add(a, a->Nom);
    }
    return t;
}

// Wall time; with QV_BANC_CPU set, the thread's CPU time instead, steadier on a loaded
// machine for comparing two builds (time spent waiting on the disk is then left out).
class Minuteur {
public:
    void start() { m_debut = Maintenant(); }
    void restart() { start(); }
    qint64 nsecsElapsed() const { return Maintenant() - m_debut; }

private:
    static qint64 Maintenant() {
        static const bool cpu = !qEnvironmentVariableIsEmpty("QV_BANC_CPU");
        timespec ts{};
        clock_gettime(cpu ? CLOCK_THREAD_CPUTIME_ID : CLOCK_MONOTONIC, &ts);
        return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
    }
    qint64 m_debut = 0;
};

struct Mesure {
    double min = 0;
    double mediane = 0;
};

// The best and the median of a few runs (the mean of the two middle ones for an even count).
inline Mesure DeMesures(std::vector<double> ms) {
    if (ms.empty()) return {-1, -1};
    std::sort(ms.begin(), ms.end());
    const size_t m = ms.size() / 2;
    return {ms.front(), ms.size() % 2 ? ms[m] : (ms[m - 1] + ms[m]) / 2};
}

inline Mesure Chronometre(const std::function<void()>& travail, int fois = Repetitions) {
    std::vector<double> ms;
    for (int i = 0; i < fois; ++i) {
        Minuteur t;
        t.start();
        travail();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    return DeMesures(std::move(ms));
}

// An aim's line, the same in every benchmark ("VISÉE", its name, the figure on the medians
// and on the best runs, the aim), so that a sitting of several runs can gather them.
inline void AfficheVisee(const char* nom, double mediane, double meilleur, double visee, const char* detail = "") {
    std::printf("VISÉE %-44s médiane %7.2f   meilleur %7.2f   visé: %g au plus%s%s\n", nom, mediane, meilleur, visee,
                *detail ? "   " : "", detail);
}

// An aim on a time against its floor measured in the same run: the medians' ratio beside the
// best runs' ratio, with the times themselves.
inline void AfficheVisee(const char* nom, const Mesure& mesure, const Mesure& plancher, double visee) {
    char detail[160];
    std::snprintf(detail, sizeof detail, "(%.1f / %.1f ms, plancher %.1f / %.1f ms)", mesure.mediane, mesure.min,
                  plancher.mediane, plancher.min);
    AfficheVisee(nom, mesure.mediane / plancher.mediane, mesure.min / plancher.min, visee, detail);
}

// The floor: a file's bytes read whole and cut into rows and fields (views, nothing copied
// or decoded); returns the number of fields, -1 when the file cannot be read.
inline qsizetype CompteChampsBruts(const QString& local) {
    QFile f(local);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray octets = f.readAll();
    qsizetype nb_champs = 0;
    const char* p = octets.constData();
    const char* const fin = p + octets.size();
    while (p < fin) {
        const char* fin_ligne = static_cast<const char*>(std::memchr(p, '\n', size_t(fin - p)));
        if (!fin_ligne) fin_ligne = fin;
        const QByteArrayView ligne(p, fin_ligne - p);
        for (qsizetype debut = 0;;) {
            const qsizetype tab = ligne.indexOf('\t', debut);
            ++nb_champs;
            if (tab < 0) break;
            debut = tab + 1;
        }
        p = fin_ligne + 1;
    }
    return nb_champs;
}

// Writes the generated table file, then times its raw read-and-split floor and its read
// through the table-file reader, checking both; prints the file size and the two figures.
struct FichierBanc {
    QByteArray fichier;
    Mesure brut;
    Mesure lecture;
    QString lu;
};

inline void Affiche(const char* quoi, const Mesure& m) {
    std::printf("%-50s min %8.1f ms   médiane %8.1f ms\n", quoi, m.min, m.mediane);
}

inline bool PrepareEtLit(ControlBD& bd, ClassTable& table, const QString& chemin, const QString& local,
                         FichierBanc& banc) {
    const QString enregistrements = Enregistrements();
    banc.fichier = Codec::VersAnsi(bd.GetEnteteUneBD(table) + QStringLiteral("\r\n") + enregistrements);
    if (!Disque::EcritOctets(chemin, banc.fichier)) {
        std::fprintf(stderr, "écriture impossible: %s\n", local.toLocal8Bit().constData());
        return false;
    }
    std::printf("Fichier: %d lignes, 20 champs, %.1f Mo\n", NbLignes, double(banc.fichier.size()) / 1048576.0);
    qsizetype nb_champs = 0;
    banc.brut = Chronometre([&] { nb_champs = CompteChampsBruts(local); });
    if (nb_champs != qsizetype(NbLignes + 1) * 20) {
        std::fprintf(stderr, "découpage: %lld champs\n", static_cast<long long>(nb_champs));
        return false;
    }
    Affiche("lecture et découpage bruts (plancher)", banc.brut);
    banc.lecture = Chronometre([&] { banc.lu = bd.GetContenuUneBD(chemin, table, true); });
    Affiche("lecture par GetContenuUneBD", banc.lecture);
    if (banc.lu != enregistrements) {
        std::fprintf(stderr, "le texte lu diffère du texte écrit\n");
        return false;
    }
    return true;
}

} // namespace
