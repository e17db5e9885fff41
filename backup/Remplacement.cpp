/*
 * Lists the files below a folder, turns them into rename steps and carries these out, undoing the
 * finished ones when one fails. Plan walks the source tree through Parcourt and leaves ancien
 * empty; Remplace fills ancien as it moves a former file aside, and reads it again to undo. After
 * a success the former files are still in cote, for the caller to deal with.
 */
#include "backup/Remplacement.h"

#include "core/Disque.h"

namespace Remplacement {

namespace {

QString Joint(const QString& dossier, const QString& nom) {
    return dossier.endsWith('\\') ? dossier + nom : dossier + '\\' + nom;
}

void Parcourt(const QString& dossier, const QString& prefixe, QStringList& fichiers, QStringList& dossiers) {
    for (const QString& f : Disque::Liste(dossier, QStringLiteral("*"), Disque::Entrees::Fichiers))
        fichiers << prefixe + f;
    for (const QString& d : Disque::Liste(dossier, QStringLiteral("*"), Disque::Entrees::Dossiers)) {
        // A folder goes in before its subfolders, so creating them in list order works.
        dossiers << prefixe + d;
        Parcourt(Joint(dossier, d), prefixe + d + '\\', fichiers, dossiers);
    }
}

} // namespace

QStringList Fichiers(const QString& dossier) {
    QStringList fichiers, dossiers;
    Parcourt(dossier, QString(), fichiers, dossiers);
    return fichiers;
}

QList<Etape> Plan(const QString& source_dir, const QString& cible_dir, QStringList& dossiers) {
    QStringList fichiers, sous;
    Parcourt(source_dir, QString(), fichiers, sous);
    dossiers << cible_dir;
    for (const QString& s : sous) dossiers << Joint(cible_dir, s);
    QList<Etape> etapes;
    for (const QString& f : fichiers) etapes.append({Joint(source_dir, f), Joint(cible_dir, f), QString()});
    return etapes;
}

QString Remplace(QList<Etape>& etapes, const QString& cote) {
    qsizetype fait = 0;
    QString echec;
    for (; fait < etapes.size(); ++fait) {
        Etape& r = etapes[fait];
        const QString parent = r.cible.left(r.cible.lastIndexOf('\\'));
        if (!Disque::EstDossier(parent) && !Disque::CreeDossier(parent)) {
            echec = r.cible;
            break;
        }
        if (Disque::Existe(r.cible)) {
            // A hundred kept files a folder: a name looked up in a folder costs its size.
            const QString sous = Joint(cote, QString::number(fait / 100));
            if (!Disque::EstDossier(sous)) Disque::CreeDossier(sous);
            // Numbers serve as names, so files named alike in different folders do not clash: step
            // 250 goes to "2\250" under cote.
            r.ancien = Joint(sous, QString::number(fait));
            if (!Disque::Renomme(r.cible, r.ancien)) {
                r.ancien.clear();
                echec = r.cible;
                break;
            }
        }
        if (!Disque::Renomme(r.source, r.cible)) {
            // The failed step puts its own former file back, since the undo loop covers the
            // earlier steps alone.
            if (!r.ancien.isEmpty()) Disque::Renomme(r.ancien, r.cible);
            echec = r.cible;
            break;
        }
    }
    if (echec.isEmpty()) return QString();
    // Undone in reverse: a failure at step 3 undoes 2, 1 and 0. Moving the new file back to its
    // source first frees the name for the former one.
    while (fait-- > 0) {
        const Etape& r = etapes[fait];
        Disque::Renomme(r.cible, r.source);
        if (!r.ancien.isEmpty()) Disque::Renomme(r.ancien, r.cible);
    }
    return echec;
}

} // namespace Remplacement
