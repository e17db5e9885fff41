// Reading and saving a large table file: 100,000 rows of 20 fields (French text, amounts,
// dates, a sub-table column). Prints the time to read and split the file raw (the floor),
// to read it through the table-file reader, to save it back, the peak memory, and, when
// the sqlite3 program is installed, the time of its TAB import of the same file.
#include "core/ClassTable.h"
#include "core/Codec.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "engine/ClassApplication.h"
#include "engine/ControlBD.h"
#include "platform/Messages.h"
#include "platform/Processus.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int NbLignes = 100000;
constexpr int Repetitions = 5;

// No window in a benchmark: a message is printed and answered with its cancelling button.
class MessagesConsole : public Plateforme::ServiceMessages {
public:
    Plateforme::Reponse Message(const Plateforme::DemandeMessage& d, QWidget*) override {
        std::fprintf(stderr, "message: %s\n", d.texte.toLocal8Bit().constData());
        switch (d.boutons) {
        case Plateforme::Boutons::OuiNon:
        case Plateforme::Boutons::OuiNonAnnuler: return Plateforme::Reponse::Non;
        case Plateforme::Boutons::OK: return Plateforme::Reponse::OK;
        default: return Plateforme::Reponse::Annuler;
        }
    }
    std::optional<QString> Saisie(const QString&, const QString&, const QString&, QWidget*) override {
        return std::nullopt;
    }
};

const char* const NomsChamps[] = {"Nom",        "Prenom",     "Adresse",   "Ville",     "CodePostal",
                                  "Telephone",  "Email",      "DateCreation", "DateFacture", "MontantHT",
                                  "TVA",        "MontantTTC", "Remise",    "Commentaire", "Categorie",
                                  "Statut",     "Reference",  "Quantite",  "Lignes"};

std::shared_ptr<ClassTable> TableClients() {
    auto t = std::make_shared<ClassTable>();
    t->NomTable = QStringLiteral("Clients");
    t->Libelle = QStringLiteral("Clients");
    t->NomFichier = QStringLiteral("Clients");
    t->ModeEcriture = t->Modification = t->Modification_tmp = true;
    t->CreerCleInterne();
    for (const char* nom : NomsChamps) {
        auto a = std::make_shared<ClassAttribut>();
        a->Nom = QString::fromLatin1(nom);
        a->TypeAttr = a->Nom == QLatin1String("Lignes") ? QStringLiteral("TABLO:Lignes") : QStringLiteral("CHAINE");
        a->indice = static_cast<short>(t->ListeAttribut.Count() + 1);
        t->ListeAttribut.Add(a, a->Nom);
    }
    return t;
}

QString Montant(std::mt19937& alea) {
    const int centimes = std::uniform_int_distribution<int>(0, 99999999)(alea);
    QString entier = QString::number(centimes / 100);
    // Thousands grouped with a no-break space, as the files hold them.
    for (qsizetype i = entier.size() - 3; i > 0; i -= 3) entier.insert(i, QChar(0x00A0));
    return entier + ',' + QStringLiteral("%1").arg(centimes % 100, 2, 10, QLatin1Char('0'));
}

QString Date(std::mt19937& alea) {
    return QStringLiteral("%1/%2/%3")
        .arg(std::uniform_int_distribution<int>(1, 28)(alea), 2, 10, QLatin1Char('0'))
        .arg(std::uniform_int_distribution<int>(1, 12)(alea), 2, 10, QLatin1Char('0'))
        .arg(std::uniform_int_distribution<int>(0, 99)(alea), 2, 10, QLatin1Char('0'));
}

QString Lignes(std::mt19937& alea) {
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

QString Enregistrements() {
    static const char* const noms[] = {"Lefèvre", "Müller", "Garçon", "Éluard", "Dupré", "Noël", "Bénédicte", "Rœmer"};
    static const char* const prenoms[] = {"Hélène", "François", "Jérôme", "Zoé", "Anaïs", "Benoît", "Cécile", "Gaël"};
    static const char* const villes[] = {"Saint-Étienne", "Besançon", "Orléans", "Nîmes", "Sète", "Pontoise", "Évry"};
    static const char* const statuts[] = {"à relancer", "réglé", "en attente", "contentieux"};
    std::mt19937 alea(20240601);
    QString texte;
    texte.reserve(NbLignes * 330);
    for (int i = 1; i <= NbLignes; ++i) {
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

struct Mesure {
    double min = 0;
    double mediane = 0;
};

Mesure Chronometre(const std::function<void()>& travail, int fois = Repetitions) {
    std::vector<double> ms;
    for (int i = 0; i < fois; ++i) {
        QElapsedTimer t;
        t.start();
        travail();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms.front(), ms[ms.size() / 2]};
}

void Affiche(const char* quoi, const Mesure& m) {
    std::printf("%-44s min %8.1f ms   médiane %8.1f ms\n", quoi, m.min, m.mediane);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    MessagesConsole messages;
    Plateforme::InstalleServiceMessages(&messages);

    QTemporaryDir dossier;
    const QString racine = Disque::Programme(dossier.path());
    G_frmMain().G_AppPath = racine;
    G_frmMain().G_Application = std::make_shared<ClassApplication>();
    G_frmMain().G_Application->FonctionnementBD = QStringLiteral("NORMAL");

    auto table = TableClients();
    ControlBD bd;
    const QString chemin = racine + QStringLiteral("\\Clients");
    const QString local = dossier.path() + QStringLiteral("/Clients");
    const QString enregistrements = Enregistrements();
    const QByteArray fichier = Codec::VersAnsi(bd.GetEnteteUneBD(*table) + QStringLiteral("\r\n") + enregistrements);
    if (!Disque::EcritOctets(chemin, fichier)) {
        std::fprintf(stderr, "écriture impossible: %s\n", local.toLocal8Bit().constData());
        return 1;
    }
    std::printf("Fichier: %d lignes, 20 champs, %.1f Mo\n", NbLignes, fichier.size() / 1048576.0);

    // The floor: the bytes read whole and cut into rows and fields (views, nothing copied
    // or decoded).
    qsizetype nb_champs = 0;
    const Mesure brut = Chronometre([&] {
        QFile f(local);
        f.open(QIODevice::ReadOnly);
        const QByteArray octets = f.readAll();
        nb_champs = 0;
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
    });
    if (nb_champs != qsizetype(NbLignes + 1) * 20) {
        std::fprintf(stderr, "découpage: %lld champs\n", static_cast<long long>(nb_champs));
        return 1;
    }
    Affiche("lecture et découpage bruts (plancher)", brut);

    QString lu;
    const Mesure lecture = Chronometre([&] { lu = bd.GetContenuUneBD(chemin, *table, true); });
    Affiche("lecture par GetContenuUneBD", lecture);
    if (lu != enregistrements) {
        std::fprintf(stderr, "le texte lu diffère du texte écrit\n");
        return 1;
    }

    const Mesure sauvegarde = Chronometre([&] { bd.SaveContenuUneBD(lu, chemin, *table); });
    Affiche("enregistrement par SaveContenuUneBD", sauvegarde);
    if (Disque::LitOctets(chemin) != fichier) {
        std::fprintf(stderr, "le fichier enregistré diffère du fichier d'origine\n");
        return 1;
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%-44s %8.1f Mo\n", "mémoire maximale (ru_maxrss)", usage.ru_maxrss / 1024.0);
    std::printf("lecture / plancher: %.2f (médianes %.2f)\n", lecture.min / brut.min, lecture.mediane / brut.mediane);

    const QString sqlite = Plateforme::Processus::TrouveProgramme(QStringLiteral("sqlite3"));
    if (sqlite.isEmpty()) {
        std::printf("sqlite3 absent: pas de référence extérieure\n");
        return 0;
    }
    int essai = 0;
    bool importe = true;
    const Mesure reference = Chronometre(
        [&] {
            const QString base = dossier.path() + QStringLiteral("/import%1.sqlite").arg(++essai);
            QProcess p;
            p.start(sqlite, {QStringLiteral("-cmd"), QStringLiteral(".mode tabs"), base,
                             QStringLiteral(".import ") + local + QStringLiteral(" clients")});
            importe = p.waitForFinished(300000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 && importe;
        },
        3);
    if (!importe) {
        std::fprintf(stderr, "l'import sqlite3 a échoué\n");
        return 1;
    }
    QProcess compte;
    compte.start(sqlite, {dossier.path() + QStringLiteral("/import1.sqlite"), QStringLiteral("select count(*) from clients")});
    compte.waitForFinished(60000);
    if (compte.readAllStandardOutput().trimmed() != QByteArray::number(NbLignes)) {
        std::fprintf(stderr, "l'import sqlite3 n'a pas pris toutes les lignes\n");
        return 1;
    }
    Affiche("import sqlite3 (.mode tabs)", reference);
    std::printf("lecture / import sqlite3: %.2f\n", lecture.mediane / reference.mediane);
    return 0;
}
