#pragma once
// Starting outside programs and opening documents. Programs always get an argument list:
// nothing goes through a shell command line built from data.
#include <QString>
#include <QStringList>
#include <functional>

namespace Plateforme::Processus {

// Starts a program and returns at once; false when it could not start.
bool Lance(const QString& programme, const QStringList& arguments = {}, const QString& dossier = QString());

// Starts a program and waits for its end, letting events run every intervalleMs.
// Returns its exit code, or -1 when it could not start or crashed. attendre, when given,
// is called between polls; returning false stops waiting and ends the program.
int LanceEtAttend(const QString& programme, const QStringList& arguments = {}, const QString& dossier = QString(),
                  int intervalleMs = 100, const std::function<bool()>& attendre = {});

// Finds a program on PATH (or returns the path when it is one); empty when absent.
QString TrouveProgramme(const QString& nom);

// Opens a file or address with the desktop's default program (xdg-open); false on failure.
bool OuvreDocument(const QString& cheminOuAdresse);

// Tests replace the two starting services to record what would have run.
struct Lanceur {
    std::function<bool(const QString&, const QStringList&, const QString&)> lance;
    std::function<bool(const QString&)> ouvre;
};
void InstalleLanceur(const Lanceur* lanceur);

} // namespace Plateforme::Processus
