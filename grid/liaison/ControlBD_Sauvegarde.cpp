// Writing a grid back to its table file, or coding it for a sub-table field.
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/EtatApplication.h"
#include "engine/ControlBD.h"
#include "grid/liaison/ControlBDLiaison.h"
#include "grid/ControlTableur.h"
#include "core/Disque.h"
#include "grid/LectureTableur.h"
#include "platform/Messages.h"

QString ControlBDLiaison::EnregistreTable(const QString& nom_table, const QString& no_instances, ControlTableur* controle,
                                   QString& str_nb_objets, const ClassTable* table_pere, const QString& attr_pere,
                                   const QString& dossier_pere) {
    auto& etat = G_frmMain();
    const auto la_table = etat.G_ListeTables.Item(nom_table);
    QString fichier = la_table->NomFichier + no_instances;
    bool sous_table = false;
    if (table_pere) {
        fichier = dossier_pere + '\\' + la_table->BasenameFichier + no_instances;
        if (!attr_pere.isEmpty())
            sous_table = table_pere->ListeAttribut.Item(attr_pere)->TypeAttr.startsWith(QLatin1String("TABLO:"));
    }
    if (fichier.contains(QLatin1String("$*"))) return QString();
    if (!controle) {
        Plateforme::MsgBox(QStringLiteral("Controle is nothing"), Plateforme::Boutons::OK, QStringLiteral("Attention"));
        return QString();
    }
    // The instance is part of the file name: only a key may be. A sub-table field is coded
    // into the parent's cell, never written to a file.
    if (!sous_table && !no_instances.isEmpty() && !ControlBD::EstNoInstance(no_instances)) {
        Plateforme::MsgBox(QStringLiteral("CLE INVALIDE: ") + no_instances, Plateforme::Boutons::OK,
                           QStringLiteral("Attention"));
        return QString();
    }
    // A user without the full write state (a read-only connection to a locked table
    // included) never replaces the file; the grid keeps its changes marked.
    if (!GrilleModifiable(*la_table, table_pere, false)) return QString();

    if (la_table->TableDansBaseMySql) {
        HoteLiaison::Courant().MajTableMySqlWithTableur(*la_table, *controle);
    }
    if (sous_table) {
        QString lignes = controle->GetTabValeurs(false);
        const QString code = m_bd.SaveContenuUnChampTablo(*la_table, lignes);
        controle->G_DonneesModifies = false;
        return code;
    }
    // The rows go to the file as they are read back: no whole text of them is made.
    LectureTableur lignes(*controle);
    const QString chemin = etat.G_AppPath + '\\' + fichier;
    const bool ecrit = m_bd.SaveContenuUneBD(lignes, chemin, *la_table);
    str_nb_objets = QString::number(lignes.NbLignes());
    for (qsizetype i = 0; i < la_table->ListeAttribut.Count(); ++i) {
        const QStringList parties = la_table->ListeAttribut.at(i)->TypeAttr.split(':');
        if (parties.first() != QLatin1String("INFOS")) continue;
        if (auto* fils = etat.G_ListeTables.Find(parties.value(1)); fils && *fils) m_bd.EnregistrerUneTablePrechargee(**fils);
    }
    // A file the user gave up writing keeps the grid's changes marked, so they are asked again.
    if (ecrit) {
        controle->G_DonneesModifies = false;
        controle->G_LectureLignes = Disque::DerniereLecture(chemin);
    }
    return QString();
}
