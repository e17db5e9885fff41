#pragma once
// The child-table window: one table in a grid of its own, to edit a record's child table or
// sub-table, to show a table, or to pick rows (ticked list "CADI", one row "SUPER_DICO" and
// "GENE_FICHIER"). The result goes back through the caller's ClassUneAdresse and G_Valider.
#include "grid/FenetresTableur.h"

#include <QDialog>
#include <QString>
#include <memory>

class ClassTable;
class ClassUneAdresse;
class ControlBouton;
class ControlTableur;
class QLabel;
class QLineEdit;

class frmEditTableFils : public QDialog {
    Q_OBJECT
public:
    explicit frmEditTableFils(QWidget* parent = nullptr);

    // The window over the main window for what a grid cell asks, shown modal and unloaded.
    static void Ouvre(const ArgsTableFils& a, ClassUneAdresse& sortie);

    void Initialisation(const QString& ModeFonctionnement, const QString& lib_table, const QString& nom_table,
                        const QString& identifiant, ClassUneAdresse& identifiant_sortie, const QString& nom_table_pere,
                        const QString& attr_pere, const QString& tab_val_pere, bool ModeEcriture,
                        const QString& valeur_recherche, const QString& dossier_pere, bool consultation_seule);
    void AfficherTitre(const QString& mess_Titre);
    // The technical notice of a model: passed unchanged to the grid's notice display.
    void AffichageNT(const QString& le_modele, const QString& les_caracteristiques,
                     const QString& les_prix_caracteristiques, const QString& les_qte_caracteristiques);
    void Valider_Click();
    void Quitter_Click();

    bool G_Valider = false;

    // What the tests and the callers read.
    bool EcritureActive() const { return m_ecriture; }
    bool SousTable() const { return m_sous_table; }
    // The table, its parent or the parent field is not in the table list: nothing is shown.
    bool TableAbsente() const { return m_table_absente; }
    const QString& IdentifiantFils() const { return m_id_fils; }

    ControlTableur* Tableur = nullptr;
    QLabel* Titre = nullptr;
    QLineEdit* Rechercher = nullptr;
    QLabel* ToutSelect = nullptr;
    QLabel* ToutDeselect = nullptr;
    QLabel* HardCopy = nullptr;
    ControlBouton* Valider = nullptr;
    ControlBouton* Quitter = nullptr;

    // The last "|"-separated part of an identifier (a sub-table text stays whole).
    static QString IdentifiantFilsDe(const QString& identifiant);
    // Grid height in twips for a row count: pictures take their own height, at least 4000.
    static int HauteurGrille(long nb_lignes, bool photo_presente, int photo_hauteur_max);

protected:
    // Cancel, Escape and the close box: asks about unsaved changes first.
    void done(int r) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    QString EnregistreTableFille();
    // True when the window may close (after a save when the user asked for one).
    bool AccepteFermeture();
    void RechercheRapide();
    void PlaceEnHaut();
    void TientDansEcran();
    int LargeurMinimale() const;
    void Place(QWidget* w, int left_twips, int top_twips, int width_twips, int height_twips);

    QString m_mode;
    std::shared_ptr<ClassTable> m_table;
    std::shared_ptr<ClassTable> m_table_pere;
    QString m_attr_pere;
    QString m_dossier_pere;
    QString m_id_fils;
    bool m_ecriture = false;
    bool m_sous_table = false;
    bool m_table_absente = false;
    bool m_init_en_cours = false;
    bool m_top_bloque = false;
    int m_top_zone = 0;
    ClassUneAdresse* m_sortie = nullptr;
    bool m_ok_en_cours = false;
    bool m_annuler_en_cours = false;
    bool m_fermeture_acceptee = false;
    int m_top_grille = 120;
};
