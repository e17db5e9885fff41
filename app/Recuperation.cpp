/*
 * Builds the path of a recovery copy, keeps a per-user list of such copies in a text file, and
 * words the message that reports them. Note appends one path per line; at the next start Notees
 * returns those lines and removes the file, and Message turns them into the text to show. Nothing
 * is kept in memory between calls.
 */
#include "app/Recuperation.h"

#include "core/Disque.h"
#include "core/DiversChemins.h"

namespace Recuperation {

namespace {

// Note ends each path with this and Notees splits on it, so both must change together.
const QString FinLigne = QStringLiteral("\r\n");

// The user's notes of copies, in the user's folder of the application.
QString CheminNote(const QString& dossier_appli, const QString& utilisateur) {
    return dossier_appli + '\\' + utilisateur + QStringLiteral("\\Recuperations.txt");
}

// A user name as it goes into a file name.
QString PourNomFichier(const QString& texte) {
    // Each character other than a letter, a digit, "-" or "_" becomes "_": "a.b c" gives "a_b_c".
    QString nom = texte;
    for (QChar& c : nom)
        if (!c.isLetterOrNumber() && c != '-' && c != '_') c = '_';
    return nom.isEmpty() ? QStringLiteral("_") : nom;
}

} // namespace

QString CheminCopie(const QString& chemin_table, const QString& utilisateur, const QDateTime& moment) {
    // The prefix keeps the copy out of the name patterns of tables spread over several files.
    const QString debut = Divers::DossierDuFichier(chemin_table) + QStringLiteral("\\Recuperation_") +
                          PourNomFichier(utilisateur) + '_' + moment.toString(QStringLiteral("yyyyMMdd_HHmmss"));
    const QString fin = '_' + Divers::NomDuFichier(chemin_table);
    QString chemin = debut + fin;
    // A taken "..._140709_T.dat" is followed by "..._140709_2_T.dat", then "_3_", until a free
    // name turns up.
    for (int n = 2; Disque::Existe(chemin); ++n) chemin = debut + '_' + QString::number(n) + fin;
    return chemin;
}

bool Note(const QString& dossier_appli, const QString& utilisateur, const QString& copie) {
    return Disque::AjouteTexte(CheminNote(dossier_appli, utilisateur), copie + FinLigne);
}

QStringList Notees(const QString& dossier_appli, const QString& utilisateur) {
    const QString note = CheminNote(dossier_appli, utilisateur);
    if (!Disque::EstFichier(note)) return {};
    const QStringList copies = Disque::LitTexte(note).value_or(QString()).split(FinLigne, Qt::SkipEmptyParts);
    Disque::Supprime(note);
    return copies;
}

// Expects at least one copy: an empty list would take the singular wording and name no file.
QString Message(const QStringList& copies) {
    return QStringLiteral("Des modifications n'avaient pas pu être enregistrées à la fin de votre dernière session.") +
           FinLigne +
           (copies.size() > 1 ? QStringLiteral("Elles sont gardées à part, à côté de leurs tables, dans les fichiers :")
                              : QStringLiteral("Elles sont gardées à part, à côté de leur table, dans le fichier :")) +
           FinLigne + copies.join(FinLigne) + FinLigne + FinLigne +
           QStringLiteral("Les tables elles-mêmes n'ont pas été modifiées : reprenez-y ce qui manque.");
}

} // namespace Recuperation
