// Drop-down lists filled from a choice text, from a list type or from columns of a table,
// and the width a table takes when a record form or the child-table window embeds it.
#include "engine/ControlBD.h"

#include "core/ClassTable.h"
#include "core/EtatApplication.h"
#include "platform/Messages.h"

#include <QComboBox>

namespace {

// The part of an entry before its first TAB.
QString AvantTab(const QString& texte) { return texte.section('\t', 0, 0); }

} // namespace

void ControlBD::InitComboBox(QComboBox& la_combo, const QString& liste_valeurs) {
    la_combo.clear();
    if (liste_valeurs.isEmpty()) return;
    for (const QString& ligne : liste_valeurs.split(QStringLiteral("\r\n"))) la_combo.addItem(AvantTab(ligne));
}

void ControlBD::InitComboBoxWithType(QComboBox& la_combo, const QString& type_liste_valeurs) {
    la_combo.clear();
    const QString choix = type_liste_valeurs.mid(5);
    if (choix.isEmpty()) return;
    for (const QString& morceau : choix.split(';')) la_combo.addItem(AvantTab(morceau));
}

void ControlBD::InitComboBoxWithBD(QComboBox& la_combo, const QString& path_fichier, const QString&,
                                   const QString& Indices, ClassTable& la_table) {
    InitComboBox(la_combo, GetListValFichierBD(nullptr, QString(), QString(), QStringLiteral("TABLE"), path_fichier,
                                               Indices, la_table, QString(), true));
}

void ControlBD::InitComboBoxWithTable(QComboBox& la_combo, const QString& desc_table) {
    const QStringList parties = desc_table.split(':');
    const QString& nom_table = parties.at(0);
    const auto erreur = [&] {
        Plateforme::MsgBox(QStringLiteral("Erreur acces table ") + nom_table, Plateforme::Boutons::OK,
                           QStringLiteral("Attention"));
    };
    const auto* trouvee = G_frmMain().G_ListeTables.Find(nom_table);
    if (!trouvee || !*trouvee) return erreur();
    ClassTable& table = **trouvee;

    QString colonnes = QStringLiteral("1");
    if (parties.size() > 1) {
        QStringList positions;
        for (const QString& nom : parties.at(1).split(';')) {
            const auto* attr = table.ListeAttribut.Find(nom);
            if (!attr || !*attr) return erreur();
            positions << QString::number((*attr)->indice);
        }
        colonnes = positions.join(':');
    }
    InitComboBox(la_combo, GetListValFichierBD(nullptr, QString(), QString(), QStringLiteral("TABLE"), table.NomFichier,
                                               colonnes, table, QString(), true));
}

long ControlBD::LargeurIncrustationTable(const QString& nom_table, long largeur_max) {
    const auto* trouvee = G_frmMain().G_ListeTables.Find(nom_table);
    if (!trouvee || !*trouvee) {
        Plateforme::MsgBox(QStringLiteral("LargeurIncrustationTable: Table ") + nom_table +
                               QStringLiteral(" non trouvee !!"),
                           Plateforme::Boutons::OK, QStringLiteral("Attention"));
        return 0;
    }
    long largeur = 900;
    for (const auto& attr : (*trouvee)->ListeAttribut)
        if (attr->Visible) largeur += attr->LargeurColonne;
    return largeur > largeur_max ? largeur_max : largeur;
}
