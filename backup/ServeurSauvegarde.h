#pragma once
// The backup service's FTP server as the online list and restore use it: one session on
// the access the authorisation gave, each command run to its end while the event loop
// turns, the walk of the backup folder and the fetch of the chosen versions into the
// restore folder. Every failure is worded in French and names the server.
#include "backup/SauvegardeEnLigne.h"
#include "web/SessionFTP.h"

#include <QStringList>
#include <functional>

class ClassApplication;

class ServeurSauvegarde {
public:
    explicit ServeurSauvegarde(const ClassApplication& appli);

    SessionFTP Session;
    // Read between commands: once set, the work stops at the next one.
    const bool* Arret = nullptr;
    // Each state of the transfer control, for the windows' logs.
    std::function<void(short)> SurEtat;
    // Each step done, for the progress bars.
    std::function<void()> Progression;

    // The last failure; "" when none.
    QString Erreur;

    // One command to its end; true when the server accepted it.
    bool Commande(const QString& commande);
    // Into the base folder and the backup folder; the reply to PWD must end with the
    // backup folder.
    bool Positionne();
    // Positions and walks the backup folder; the files found, "/"-separated, dated names.
    // Names that are not safe are left out and listed in refuses.
    bool Liste(QStringList& fichiers, QStringList& refuses);
    // Positions and fetches every file step into restore_local ("\"-separated program
    // path), each under its plain name; a local copy is removed before its fetch, so that
    // only what came whole is there afterwards. The file steps fetched are returned.
    QList<SauvegardeEnLigne::Etape> Recupere(const QList<SauvegardeEnLigne::Etape>& etapes, const QString& restore_local,
                                             QStringList& echecs);
    void Ferme();

    bool Arrete() const { return Arret && *Arret; }

private:
    bool ListeDossier(const QString& prefixe, const QString& dossier, QStringList& fichiers, QStringList& refuses);
    bool RetourBase();
    QString Texte(const QString& quoi) const;

    QStringList m_base;
};
