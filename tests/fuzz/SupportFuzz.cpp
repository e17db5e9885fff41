/*
 * Gives the fuzz targets a process where the program's code runs without a screen or a user to
 * answer it. Prepare builds the application object, installs the message service and the
 * end-of-program hook, then creates the temporary folder held by g_dossier. DossierAppli,
 * VideDossierAppli and Ecrit dereference that pointer, so they need Prepare to have run first.
 * Morceaux uses none of this state and only cuts the input bytes.
 */
#include "tests/fuzz/SupportFuzz.h"

#include "core/EtatApplication.h"
#include "platform/FinProgramme.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace Fuzz {

namespace {

class Annule : public Plateforme::ServiceMessages {
public:
    Plateforme::Reponse Message(const Plateforme::DemandeMessage& d, QWidget*) override {
        // The answer has to be one the box offers: a Yes/No box has no cancel button, so it gets
        // "Non". Any button set not listed falls to "Annuler".
        switch (d.boutons) {
        case Plateforme::Boutons::OK: return Plateforme::Reponse::OK;
        case Plateforme::Boutons::OuiNon: return Plateforme::Reponse::Non;
        case Plateforme::Boutons::AbandonReessayerIgnorer: return Plateforme::Reponse::Abandon;
        default: return Plateforme::Reponse::Annuler;
        }
    }
    std::optional<QString> Saisie(const QString&, const QString&, const QString&, QWidget*) override {
        return std::nullopt;
    }
};

// Owned here, so that the folder goes when the process ends.
std::unique_ptr<QTemporaryDir> g_dossier;

} // namespace

void Prepare(bool widgets) {
    static bool fait = false;
    // Only the first call counts: a later Prepare(true) does not replace a QCoreApplication
    // already built.
    if (fait) return;
    fait = true;
    // Qt keeps a reference to argc and uses argv for as long as the application lives, so these
    // must outlive this call.
    static int argc = 1;
    static char nom[] = "fuzz";
    static char* argv[] = {nom, nullptr};
    // Read when the QApplication is constructed, so it must be set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QTemporaryDir reglages(QDir::tempPath() + "/qv-fuzz-reglages-XXXXXX");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, reglages.path());
    if (widgets)
        new QApplication(argc, argv);
    else
        new QCoreApplication(argc, argv);
    static Annule service;
    Plateforme::InstalleServiceMessages(&service);
    // Throwing brings control back to the target, which can catch it; really exiting would end the
    // whole fuzzing run.
    Plateforme::InstalleFinProgramme([](int code) { throw Plateforme::FinProgrammeDemandee(code); });
    g_dossier = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/qv-fuzz-XXXXXX");
    G_frmMain().G_AppPath = DossierAppli();
}

// The program form uses backslashes; the functions below use g_dossier's own path with Qt's
// slashes.
QString DossierAppli() { return QString(g_dossier->path()).replace('/', '\\'); }

void VideDossierAppli() {
    QDir d(g_dossier->path());
    // Hidden entries are listed too, otherwise they would survive into the next input. The folder
    // itself stays.
    for (const QFileInfo& f : d.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (f.isDir())
            QDir(f.absoluteFilePath()).removeRecursively();
        else
            QFile::remove(f.absoluteFilePath());
    }
}

void Ecrit(const QString& relatif, const QByteArray& octets) {
    const QString chemin = g_dossier->path() + '/' + QString(relatif).replace('\\', '/');
    // Creates the parent folders, since opening a file for writing does not.
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly)) f.write(octets);
}

QList<QByteArray> Morceaux(const QByteArray& entree, int n) {
    static const QByteArray separateur("\n---\n");
    QList<QByteArray> morceaux;
    qsizetype debut = 0;
    // Stops at n - 1 cuts so that the last piece takes the rest. With n = 2, "a\n---\nb\n---\nc"
    // gives "a" and "b\n---\nc"; with n = 3, "a" alone gives "a" and two empty pieces, so callers
    // may index up to n - 1.
    while (morceaux.size() < n - 1) {
        const qsizetype i = entree.indexOf(separateur, debut);
        if (i < 0) break;
        morceaux << entree.mid(debut, i - debut);
        debut = i + separateur.size();
    }
    morceaux << entree.mid(debut);
    while (morceaux.size() < n) morceaux << QByteArray();
    return morceaux;
}

} // namespace Fuzz
