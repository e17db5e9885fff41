#include "backup/ArchivesTable.h"

#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassTable.h"
#include "core/services/MultiUser.h"
#include "grid/EchangeCab.h"

#include <QRegularExpression>

namespace ArchivesTable {

namespace {

QString DossierArchives(const QString& app, const ClassTable& table) {
    return app + '\\' + (table.dossier.isEmpty() ? QString() : table.dossier + '\\') + QStringLiteral("Archives");
}

} // namespace

QString NomArchive(const QString& app, const ClassTable& table, const QDate& jour) {
    return DossierArchives(app, table) + '\\' + table.NomTable + '_' + jour.toString(QStringLiteral("dd_MM_yy"));
}

QList<Archive> Liste(const QString& app, const ClassTable& table) {
    QList<Archive> liste;
    const QString dossier = DossierArchives(app, table);
    const QRegularExpression forme(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(table.NomTable) + QStringLiteral("_.._.._..\\.cab")));
    for (const QString& f : Disque::Liste(dossier, QStringLiteral("*.cab"), Disque::Entrees::Fichiers)) {
        if (!forme.match(f).hasMatch()) continue;
        const QString base = dossier + '\\' + f.left(f.size() - 4);
        QString libelle = Disque::LitTexte(base + QStringLiteral(".txt")).value_or(QString());
        if (libelle.isEmpty()) libelle = f;
        liste.append({base, base.right(8).replace('_', '/') + QStringLiteral(": ") + libelle});
    }
    return liste;
}

QString ArchiveGrille(ControlTableur& grille, const ClassTable& table, const QString& libelle, const QDate& jour) {
    const QString app = G_frmMain().G_AppPath;
    const QString export_cab = app + '\\' + MultiUser::G_Utilisateur + QStringLiteral("\\EXPORT.cab");
    // A cabinet left by an earlier export is never taken for this one.
    if (Disque::Existe(export_cab) && !Disque::Supprime(export_cab))
        return QStringLiteral("Erreur lors de la génération de l'archive");
    EchangeCab::ExporteLigne(grille, nullptr, QString(), true, false, false, false);
    if (!Disque::EstFichier(export_cab)) return QStringLiteral("Erreur lors de la génération de l'archive");
    const QString base = NomArchive(app, table, jour);
    const QString dossier = DossierArchives(app, table);
    if (!Disque::EstDossier(dossier)) Disque::CreeDossier(dossier);
    if (!Disque::Copie(export_cab, base + QStringLiteral(".cab")))
        return QStringLiteral("Erreur lors de la copie de l'archive: ") + base + QStringLiteral(".cab");
    if (!Disque::EcritTexte(base + QStringLiteral(".txt"), libelle))
        return QStringLiteral("Erreur lors de l'écriture du libellé: ") + base + QStringLiteral(".txt");
    return QString();
}

void Supprime(const QString& base) {
    for (const char* ext : {".cab", ".txt"})
        if (Disque::Existe(base + QLatin1String(ext))) Disque::Supprime(base + QLatin1String(ext));
}

} // namespace ArchivesTable
