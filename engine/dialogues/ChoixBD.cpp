// The database control's windows: the file and colour choosers every window asks, and the
// drop-down lists filled from a choice text, a list type or columns of a table.
#include "engine/dialogues/ChoixBD.h"

#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassTable.h"
#include "engine/ControlBD.h"
#include "engine/dialogues/DialogueFichier.h"
#include "platform/Messages.h"
#include "platform/Couleurs.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QFileDialog>

ChoixBD::ChoixBD(ControlBD& bd) : m_bd(bd) {}

namespace {

// The part of an entry before its first TAB.
QString AvantTab(const QString& texte) { return texte.section('\t', 0, 0); }

} // namespace

// Entries are separated by CR LF and only the part before the first TAB is listed: "A\t1\r\nB\t2"
// gives the items "A" and "B".
void ChoixBD::InitComboBox(QComboBox& la_combo, const QString& liste_valeurs) {
    la_combo.clear();
    // Splitting an empty text would yield one empty piece and so a blank item; returning here
    // leaves the list empty.
    if (liste_valeurs.isEmpty()) return;
    for (const QString& ligne : liste_valeurs.split(QStringLiteral("\r\n"))) la_combo.addItem(AvantTab(ligne));
}

void ChoixBD::InitComboBoxWithType(QComboBox& la_combo, const QString& type_liste_valeurs) {
    la_combo.clear();
    // The first five characters are a prefix, skipped without being checked; the choices follow,
    // separated by semicolons. A text of five characters or fewer gives an empty list.
    const QString choix = type_liste_valeurs.mid(5);
    if (choix.isEmpty()) return;
    for (const QString& morceau : choix.split(';')) la_combo.addItem(AvantTab(morceau));
}

// The third parameter is ignored; the columns come from Indices, positions joined by colons as
// InitComboBoxWithTable builds them.
void ChoixBD::InitComboBoxWithBD(QComboBox& la_combo, const QString& path_fichier, const QString&,
                                   const QString& Indices, ClassTable& la_table) {
    InitComboBox(la_combo, m_bd.GetListValFichierBD(nullptr, QString(), QString(), QStringLiteral("TABLE"), path_fichier,
                                               Indices, la_table, QString(), true));
}

// desc_table is a table name, optionally followed by a colon and field names: "Clients:Nom;Ville".
// The names are turned into column positions, so fields at positions 2 and 5 give "2:5"; without
// names, column 1 is read. Parts after a second colon are ignored.
void ChoixBD::InitComboBoxWithTable(QComboBox& la_combo, const QString& desc_table) {
    const QStringList parties = desc_table.split(':');
    const QString& nom_table = parties.at(0);
    // Each failure shows this message and leaves the combo box as it was, since it is cleared only
    // in the final InitComboBox call.
    const auto erreur = [&] {
        Plateforme::MsgBox(QStringLiteral("Erreur acces table ") + nom_table, Plateforme::Boutons::OK,
                           QStringLiteral("Attention"));
    };
    const auto* trouvee = G_frmMain().G_ListeTables.Find(nom_table);
    // Find returns a pointer to the stored pointer, so both an absent name and an empty entry must
    // be ruled out before dereferencing.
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
    InitComboBox(la_combo, m_bd.GetListValFichierBD(nullptr, QString(), QString(), QStringLiteral("TABLE"), table.NomFichier,
                                               colonnes, table, QString(), true));
}

// The patterns appear twice, once in the description and once after the bar: "txt" gives "Les
// fichiers (*.txt)|*.txt".
QString ChoixBD::FiltreFichiers(const QString& suff, const QString& liste_suff) {
    const QString motifs = liste_suff.isEmpty() ? QStringLiteral("*.") + suff : liste_suff;
    return QStringLiteral("Les fichiers (") + motifs + QStringLiteral(")|") + motifs;
}

QString ChoixBD::ChoisirUnFichier(const QString& mode, const QString& suff, const QString& liste_suff,
                                    const QString& nom_fichier_par_defaut) {
    // A mode other than the three below leaves the title empty and, like both save modes, opens
    // the save dialog.
    QString titre;
    if (mode == QLatin1String("OUVRIR")) titre = QStringLiteral("Ouvrir");
    else if (mode == QLatin1String("SAVE")) titre = QStringLiteral("Enregistrer");
    else if (mode == QLatin1String("SAVE_AS")) titre = QStringLiteral("Enregistrer sous");

    const bool ouvrir = mode == QLatin1String("OUVRIR");
    QString choisi = DialogueFichier::Choisit(G_frmMain().Fenetre, titre, ouvrir, FiltreFichiers(suff, liste_suff),
                                              nom_fichier_par_defaut);
    if (choisi.isEmpty()) return QString();
    // A name typed without extension where one kind of file is written gets that kind's.
    static const QRegularExpression extension(QStringLiteral("^[A-Za-z0-9]+$"));
    // The pattern keeps suffixes such as "*" or a list from being appended. With "txt", "rapport"
    // becomes "rapport.txt", while "rapport.v2" stays as it is because "v2" already counts as an
    // extension.
    if (!ouvrir && extension.match(suff).hasMatch() && QFileInfo(choisi).suffix().isEmpty()) choisi += '.' + suff;
    // The dialog returns a local path, whereas callers get the program form.
    return Disque::Programme(choisi);
}

int ChoixBD::ChoisirUneCouleur(int couleur_defaut) {
    QColorDialog dialogue(Couleurs::VersQColor(couleur_defaut), G_frmMain().Fenetre);
    dialogue.setWindowTitle(QStringLiteral("Choisir une couleur"));
    dialogue.setOption(QColorDialog::DontUseNativeDialog);
    // The result -1 lies outside the 0x00BBGGRR range, so callers can tell a cancelled dialog from
    // black, which is 0.
    if (dialogue.exec() != QDialog::Accepted) return -1;
    const QColor c = dialogue.selectedColor();
    if (!c.isValid()) return -1;
    return Couleurs::DeQColor(c);
}
