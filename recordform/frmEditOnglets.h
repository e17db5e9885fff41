#pragma once
// "Propriétés": the record of one grid row split over tabs. A tab shows the row's own
// record in a record form (ONGLE), one child record of the row in a record form (INFOS:),
// or a child table or sub-table of the row in a grid (TABLE:, TABLO:). Leaving a tab saves
// it (after a question unless the table saves by itself); saving writes the row back into
// the grid that opened the window. The grid reads G_UneTableModifiee once the window hid.
#include "recordform/AffichageFiche.h"
#include <QDialog>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

class ClassTable;
class ControlBouton;
class ControlInfo;
class ControlOnglet;
class ControlTableur;
class QLabel;
class QPushButton;
class QScrollBar;
struct ArgsOnglets;

class frmEditOnglets : public QDialog {
    Q_OBJECT
public:
    explicit frmEditOnglets(QWidget* parent = nullptr);
    ~frmEditOnglets() override;

    // False when the row has no tab to show (the message says so): the window is not shown.
    bool Initialisation(ClassTable& table_pere, const QString& nom_table_info, const QString& tab_val_pere,
                        ::ControlTableur* control_tableur, int no_ligne_tableur, bool forcer_lecture_seule);
    // Made, initialised, shown modal; the answer is G_UneTableModifiee.
    static bool Ouvre(const ArgsOnglets& a);

    // The tab switch (the strip has selected the new tab).
    void Onglets_OngletClick();
    void Valider_Click();
    void Enregistrer_Click();
    void Quitter_Click();
    void Bouton_Click(int Index);
    void Monnexa_Click();
    void Pretoval_Click();

    bool G_UneTableModifiee = false;

    // What the tests read.
    bool OngletModifiable() const { return m_onglet_modifiable; }
    bool OngletFiche() const { return m_onglet_fiche; }
    bool OngletTableur() const { return m_onglet_tableur; }
    const QString& NomTableOnglet() const { return m_nom_table_onglet; }
    const QString& ValeursLigne() const { return m_valeurs_ligne; }

    ControlOnglet* Onglets;
    QWidget* Fenetre;
    // Its border while the form scrolls in it.
    std::unique_ptr<AffichageFiche::CadrePanneau> CadreFenetre;
    ::ControlInfo* ControlInfo;
    ::ControlTableur* ControlTableur;
    QScrollBar* HScroll;
    QScrollBar* VScroll;
    QWidget* FrameBoutons;
    std::array<QPushButton*, 4> Bouton;
    ControlBouton* Valider;
    ControlBouton* Quitter;
    QPushButton* Enregistrer;
    QLabel* HardCopy;
    QPushButton* Monnexa;
    QPushButton* Pretoval;

public slots:
    // Escape: as "Annuler".
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool ChampsObligatoiresManquants();
    bool DessinEnCours();
    // Saves the tab shown and writes the row back; false when it could not be written.
    bool SauveOnglet();
    void MajLigneTableur();
    void DecoupeLigne(const QString& texte);
    void MajBarresDefilement();
    void PlacePanneau();
    // Lays the window's parts out on its size: the tabs, the page and its bars, the buttons.
    void Dispose();
    // The form at the scroll bars' place, inside the pane's frame when it shows one.
    void PlaceFiche();
    void MarqueModifiee();
    bool TabModifie() const;
    // Before the window goes: the question on pending changes. False keeps it.
    bool PeutFermer();
    void Termine();
    void InitBoutons();

    std::shared_ptr<ClassTable> m_table_grille;
    QString m_valeurs_ligne;
    QStringList m_tab_valeurs_ligne;
    QHash<QString, QString> m_noms_attr_onglets;
    QHash<QString, int> m_indices_onglets;
    // ONGLE tabs whose table does not list the row's fields in their order: why each is
    // read-only.
    QHash<QString, QString> m_ecarts_onglets;
    bool m_onglet_ecart = false;
    ::ControlTableur* m_tableur_appelant = nullptr;
    int m_no_ligne_tableur = 0;
    bool m_forcer_lecture_seule = false;
    QString m_nom_table_onglet;
    QString m_no_instance_onglet;
    bool m_onglet_modifiable = false;
    bool m_onglet_tableur = false;
    bool m_onglet_fiche = false;
    bool m_onglet_tablo = false;
    // The child table shown has no file of its own and none could be numbered.
    bool m_sans_fichier_fils = false;
    QString m_attr_onglet;
    bool m_hauteur_reduite = false;
    int m_haut_zone_travail = 0;
    bool m_onglet_en_cours = false;
    bool m_valider_en_cours = false;
    bool m_enregistrer_en_cours = false;
    bool m_quitter_en_cours = false;
    bool m_bouton_en_cours = false;
    // The question on pending changes was answered: the window goes without asking again.
    bool m_fermeture_decidee = false;
};
