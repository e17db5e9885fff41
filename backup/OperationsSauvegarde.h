#pragma once
// What the backup and restore windows share: the folder list, the folder picker, the local
// backup under its confirmation and the local restore that ends the program.
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QWidget;

namespace OperationsSauvegarde {

// A window of this area: its caption, a fixed border, the main window's icon and the
// theme's window background.
void PrepareFenetre(QDialog& fenetre, const QString& titre);
// A wrapped text of a window's panel, at its place in the grid.
QLabel* Texte(QGridLayout& grille, QWidget* fenetre, const QString& texte, int ligne, int colonne);
// Labels drawn black on the light themes ("2013", "2014", "2016"), else in couleur_sinon
// (empty: left as they are).
void ColoreLibelles(const QList<QLabel*>& libelles, const QString& couleur_sinon);

// Fills the list with the tables' data folders, all ticked, and creates the missing folder
// and empty data file of each top-level table.
void PrepareListe(QListWidget& liste);
// The ticked entries.
QStringList Coches(const QListWidget& liste);
// The backup folder's box: disabled, as only "Parcourir" changes it, and its folder dark on
// light grey where the platform's disabled grey would fade it.
QLineEdit* BoiteDossier(QWidget* fenetre);
// The folder picker on the box's folder; the box keeps it when the user cancels.
void Parcourir(QWidget* parent, QLineEdit& boite);
// Stores the backup folder in the settings file.
void SauveDossier(const QString& dossier);
// Checks the folder, asks with question, writes the archive and tells the outcome; true
// when the archive was written. tirets picks the online-capable window's name; the steps
// show on barre, or in the progress window when there is none. avant runs once the user
// has confirmed and gives what it failed to do: then no archive is written.
bool SauvegardeLocale(QWidget* fenetre, const QString& dossier, const QStringList& coches, bool tirets,
                      const QString& question, QProgressBar* barre,
                      const std::function<QStringList()>& avant = {});
// Asks for an archive and restores it; a restore that went through ends the program.
void RestaureLocal(QWidget* fenetre);

// Says which steps before a backup failed ("ERREUR lors de la sauvegarde:"), followed by
// conclusion; true when none did.
bool AucunEchec(QWidget* fenetre, const QStringList& echecs, const QString& conclusion);

} // namespace OperationsSauvegarde
