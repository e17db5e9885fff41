#pragma once
// What every FTP window holds around its transfer control: the login copied from the
// settings, the queue of commands still to run, the stop flag and the state texts.
#include "web/InternetFTP.h"

#include <QString>
#include <QStringList>
#include <array>

struct SessionFTP {
    InternetFTP Internet;
    QString host, port, user, password;
    // Commands still to run, first in, first out.
    QStringList ListeCommandesFTP;
    QString CommandeEnCours;
    bool ArretDemande = false;
    std::array<QString, 101> TexteEtat;

    void InitTexteEtats();
    // URL and login of the control; opens nothing.
    void PrepareSessionFTP();
    // Launches one command; a launch that fails still ends with its state 11.
    void Lance(const QString& commande) { Internet.Execute(commande); }
    // "code:text" of the last failure.
    QString TexteReponse() const;
    // The line of a transfer window's log when the server offered no TLS (LoginEnClair).
    QString TexteLoginEnClair() const;
    // A run's end message followed by that line (notice, empty when no login of the run went
    // in plain text), so that the user reads it where the run ends.
    static QString FinAvecNotice(const QString& message, const QString& notice);
    // The wording of a state; codes beyond the table are worded as unknown too.
    QString Etat(short etat) const;
};

// Command texts: every name between double quotes.
namespace CommandesFTP {
QString Guillemets(const QString& nom);
QString Mkdir(const QString& nom);
QString Cd(const QString& nom);
QString Put(const QString& local, const QString& distant);
QString Get(const QString& distant, const QString& local);
} // namespace CommandesFTP
