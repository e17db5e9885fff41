// Reading and saving a large table file: 100,000 rows of 20 fields (French text, amounts,
// dates, a sub-table column). Prints the time to read and split the file raw (the floor),
// to read it through the table-file reader (with its threads, and all on one core as the
// floor runs), to save it back, the peak memory, and, when
// the sqlite3 program is installed, the time of its TAB import of the same file.
#include "core/modele/ClassTable.h"
#include "core/Codec.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "engine/ControlBD.h"
#include "platform/Messages.h"
#include "platform/Processus.h"

#include "bench/GenerateurTable.h"
#include "bench/MessagesConsole.h"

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
#include <sched.h>
#include <sys/resource.h>
#include <vector>

namespace {



// Nineteen names, in the order TableClients adds them. "Lignes" is matched by its text there to
// get the sub-table type, so renaming it here alone would turn that column into plain text.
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
    // Called before the loop, so whatever it puts in ListeAttribut comes ahead of the named fields
    // and is counted in their indices.
    t->CreerCleInterne();
    for (const char* nom : NomsChamps) {
        auto a = std::make_shared<ClassAttribut>();
        a->Nom = QString::fromLatin1(nom);
        a->TypeAttr = a->Nom == QLatin1String("Lignes") ? QStringLiteral("TABLO:Lignes") : QStringLiteral("CHAINE");
        // Count() is read before Add, so the numbering starts at 1: with one attribute already
        // listed, the next gets 2.
        a->indice = static_cast<short>(t->ListeAttribut.Count() + 1);
        t->ListeAttribut.Add(a, a->Nom);
    }
    return t;
}


} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    MessagesConsole messages(Plateforme::Reponse::Non);
    Plateforme::InstalleServiceMessages(&messages);

    QTemporaryDir dossier;
    const QString racine = PrepareProgramme(dossier);

    auto table = TableClients();
    ControlBD bd;
    // ControlBD and Disque are given the path with a backslash, while sqlite3 further down needs
    // the local one with slashes.
    const QString chemin = racine + QStringLiteral("\\Clients");
    const QString local = dossier.path() + QStringLiteral("/Clients");
    FichierBanc banc;
    if (!PrepareEtLit(bd, *table, chemin, local, banc)) return 1;
    // These names are references into banc, not copies: banc has to live, unchanged, until the
    // last ratio is printed.
    const QByteArray& fichier = banc.fichier;
    const Mesure& brut = banc.brut;
    const Mesure& lecture = banc.lecture;
    const QString& lu = banc.lu;

    // The same read with every thread of the process on one core, as the floor runs.
    Mesure un_coeur{};
    {
        cpu_set_t avant;
        CPU_ZERO(&avant);
        sched_getaffinity(0, sizeof(avant), &avant);
        // The first core of the current mask rather than core 0, which a container or taskset may
        // exclude: with cores 4 and 5 allowed, premier ends at 4.
        int premier = 0;
        while (premier < CPU_SETSIZE && !CPU_ISSET(premier, &avant)) ++premier;
        cpu_set_t seul;
        CPU_ZERO(&seul);
        CPU_SET(premier, &seul);
        sched_setaffinity(0, sizeof(seul), &seul);
        QString relu;
        un_coeur = Chronometre([&] { relu = bd.GetContenuUneBD(chemin, *table, true); });
        // Restored before anything else is timed. A child process inherits the mask, so without
        // this the save and the sqlite3 import would stay on one core too.
        sched_setaffinity(0, sizeof(avant), &avant);
        if (relu != lu) {
            std::fprintf(stderr, "la lecture sur un cœur diffère\n");
            return 1;
        }
    }
    Affiche("lecture par GetContenuUneBD, sur un cœur", un_coeur);

    // Writes over the file that was read, so the timed reads have to come before it.
    const Mesure sauvegarde = Chronometre([&] { bd.SaveContenuUneBD(lu, chemin, *table); });
    Affiche("enregistrement par SaveContenuUneBD", sauvegarde);
    // The round trip must be exact to the byte: reading and then saving an unchanged table gives
    // back the original file.
    if (Disque::LitOctets(chemin) != fichier) {
        std::fprintf(stderr, "le fichier enregistré diffère du fichier d'origine\n");
        return 1;
    }

    // Linux gives ru_maxrss in KiB, hence the division by 1024. It is the peak of the whole
    // process up to here, and RUSAGE_SELF leaves out child processes.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%-50s %8.1f Mo\n", "mémoire maximale (ru_maxrss)", usage.ru_maxrss / 1024.0);
    // Kept in a lambda because the program has two successful ends, with and without sqlite3.
    const auto ratios = [&] {
        std::printf("\nlecture / plancher: %.2f (médianes %.2f)\n", lecture.min / brut.min,
                    lecture.mediane / brut.mediane);
        std::printf("lecture sur un cœur / plancher: %.2f (médianes %.2f)\n", un_coeur.min / brut.min,
                    un_coeur.mediane / brut.mediane);
        std::printf("enregistrement / plancher: %.2f (médianes %.2f)\n", sauvegarde.min / brut.min,
                    sauvegarde.mediane / brut.mediane);
    };

    const QString sqlite = Plateforme::Processus::TrouveProgramme(QStringLiteral("sqlite3"));
    if (sqlite.isEmpty()) {
        std::printf("sqlite3 absent: pas de référence extérieure\n");
        ratios();
        return 0;
    }
    // Each run imports into a new database, since .import would append to a table that already
    // exists. The increment comes first, so the first file is import1.sqlite, the one counted
    // below.
    int essai = 0;
    bool importe = true;
    const Mesure reference = Chronometre(
        [&] {
            const QString base = dossier.path() + QStringLiteral("/import%1.sqlite").arg(++essai);
            QProcess p;
            p.start(sqlite, {QStringLiteral("-cmd"), QStringLiteral(".mode tabs"), base,
                             QStringLiteral(".import ") + local + QStringLiteral(" clients")});
            // importe stands last so that the process is waited for even after an earlier failure,
            // and one failed run keeps it false.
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
    // .import creates the missing table from the header line, which is therefore not counted: the
    // count must equal the number of data rows.
    if (compte.readAllStandardOutput().trimmed() != QByteArray::number(NbLignes)) {
        std::fprintf(stderr, "l'import sqlite3 n'a pas pris toutes les lignes\n");
        return 1;
    }
    Affiche("import sqlite3 (.mode tabs)", reference);
    ratios();
    std::printf("lecture / import sqlite3: %.2f\n", lecture.mediane / reference.mediane);
    return 0;
}
