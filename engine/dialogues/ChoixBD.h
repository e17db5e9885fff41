#pragma once
// The database control's windows: file and colour choosers and list fillers. Kept apart
// from ControlBD so that the storage and the loader link no widgets.
#include <QString>

class ClassTable;
class ControlBD;
class QComboBox;

class ChoixBD {
public:
    explicit ChoixBD(ControlBD& bd);

    // List fillers.
    void InitComboBox(QComboBox& la_combo, const QString& liste_valeurs);
    void InitComboBoxWithType(QComboBox& la_combo, const QString& type_liste_valeurs);
    void InitComboBoxWithBD(QComboBox& la_combo, const QString& path_fichier, const QString& mot_cle,
                            const QString& Indices, ClassTable& la_table);
    void InitComboBoxWithTable(QComboBox& la_combo, const QString& desc_table);

    // The filter of the file dialog: "Les fichiers (" patterns ")|" patterns, the patterns
    // being liste_suff when given, else "*." + suff.
    static QString FiltreFichiers(const QString& suff, const QString& liste_suff);
    // The open dialog for mode "OUVRIR", the save dialog otherwise ("SAVE" titled
    // "Enregistrer", "SAVE_AS" "Enregistrer sous"); the filter is liste_suff ("*.a;*.b")
    // when given, else "*." + suff. The full program path chosen, "" when cancelled; after
    // a choice the application folder is the current folder again.
    static QString ChoisirUnFichier(const QString& mode, const QString& suff, const QString& liste_suff,
                                    const QString& nom_fichier_par_defaut);
    // The colour dialog "Choisir une couleur" on couleur_defaut (0x00BBGGRR); the colour
    // chosen, or -1 when the user cancels.
    int ChoisirUneCouleur(int couleur_defaut);

private:
    ControlBD& m_bd;
};
