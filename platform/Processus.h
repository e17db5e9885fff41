#pragma once
// Starting outside programs and opening documents. Programs always get an argument list:
// nothing goes through a shell command line built from data.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace Plateforme::Processus {

// Starts a program and returns at once; false when it could not start.
bool Lance(const QString& programme, const QStringList& arguments = {}, const QString& dossier = QString());

// Starts a program and waits for its end, letting events run every intervalleMs.
// Returns its exit code, or -1 when it could not start or crashed. attendre, when given,
// is called between polls; returning false stops waiting and ends the program.
int LanceEtAttend(const QString& programme, const QStringList& arguments = {}, const QString& dossier = QString(),
                  int intervalleMs = 100, const std::function<bool()>& attendre = {});

// Starts a program to be watched, not tied to this process: it goes on running when the
// watcher stops watching. Returns its process id; 0 when a test launcher took the start
// (nothing to watch); -1 when it could not start.
qint64 LanceSuivi(const QString& programme, const QStringList& arguments = {}, const QString& dossier = QString());
// True while the process with that id runs (an ended process not yet reaped has ended).
bool EstActif(qint64 pid);

// Runs a program and returns what it wrote on its standard output; std::nullopt when it
// could not start, crashed, failed or did not end within delaiMs.
std::optional<QByteArray> LitSortie(const QString& programme, const QStringList& arguments = {},
                                    int delaiMs = 10000);

// Finds a program on PATH (or returns the path when it is one); empty when absent.
QString TrouveProgramme(const QString& nom);

// Opens a file or address with the desktop's default program (xdg-open); false on failure.
bool OuvreDocument(const QString& cheminOuAdresse);

// Tests replace the two starting services to record what would have run.
struct Lanceur {
    std::function<bool(const QString&, const QStringList&, const QString&)> lance;
    std::function<bool(const QString&)> ouvre;
    // What LitSortie answers; when empty, LitSortie records the start through lance and
    // answers an empty output.
    std::function<std::optional<QByteArray>(const QString&, const QStringList&)> sortie;
};
void InstalleLanceur(const Lanceur* lanceur);

} // namespace Plateforme::Processus
