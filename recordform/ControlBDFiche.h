#pragma once
// The database control's side of the record form: a record shown in a form from its file
// and saved back, and the picture, curve and check-list fields set up from their
// descriptions.
#include <QString>

class ControlBD;
class ControlCheckList;
class ControlInfo;
class QWidget;

class ControlBDFiche {
public:
    explicit ControlBDFiche(ControlBD& bd) : m_bd(bd) {}

    // Binds the form, locks it unless the table and its parent may both be written, and
    // builds it from the record file of the key under the parent folder.
    void AfficheInfos(const QString& nom_table, const QString& no_instances, ControlInfo& controle,
                      const QString& nom_table_pere, const QString& tab_val_pere, const QString& dossier_pere,
                      long largeur_max, long hauteur_max);
    // Binds the form to the table and builds it from a record the caller holds (a tab of the
    // record window). no_instances is cleared for a table kept in MySQL.
    void AfficheOnglet(const QString& nom_table, QString& no_instances, ControlInfo& controle,
                       const QString& nom_table_pere, const QString& tab_val_pere, const QString& dossier_pere,
                       long largeur_max, long hauteur_max);
    // Saves the form's record under the key; texte_identifiant gets its identifying text
    // (its identifier fields, else its key); the curves shown then write their pictures.
    // False when nothing was saved: a refused form (its build said why), or a record that
    // could not be written (the writer said why; the form keeps its changes).
    bool EnregistreInfos(const QString& nom_table, const QString& no_instances, ControlInfo& controle,
                         QString& texte_identifiant, const QString& table_pere, const QString& dossier_pere);
    void AffichePhoto(const QString& nom_table, const QString& desc, const QString& no_instances,
                      const QString& rep_photo, bool modifiable, QWidget& controle, const QString& dossier_pere);
    void AfficheCourbe(ControlInfo& controle_pere, const QString& desc_courbe, const QString& no_instances,
                       const QString& rep_courbe, QWidget& controle);
    void AfficheChecklist(ControlInfo& controle_pere, const QString& desc_checklist, const QString& valeurs,
                          ControlCheckList& controle);

    // The record file of a key: application folder, parent folder, base name and key.
    static QString CheminInfos(const QString& dossier_pere, const QString& basename, const QString& cle);

private:
    ControlBD& m_bd;
};
