#pragma once
// The filter dialog of a table: one tab per filter of the chosen category, with a period
// chooser (date filters), the range control (numeric filters) or a list of check boxes
// (value filters). Every edit is made on a copy of the table's filters, which replaces them
// only on "OK". The current choices can also be kept as the user's default filter of the
// table or saved under a name.
#include "engine/filtres/FiltresTable.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

class ControlBouton;
class ControlFiltreNumerique;
class ControlOnglet;
class ControlPeriode;
class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QRadioButton;

class frmFiltre : public QDialog {
    Q_OBJECT
public:
    static constexpr int NbCategories = 6;

    explicit frmFiltre(QWidget* parent = nullptr);

    // With premier_init the list is the table's own, and a working copy is made of it.
    void Initialisation(const QString& nom_table, const QString& pref_fichiers_filtre,
                        FiltresTable::ListeFiltres* liste_filtres, const QString& categ_filtre, bool premier_init);
    // Shows the editor of the working filter at that position (from 1, over the whole list).
    void AfficherFiltre(int indice_filtre);
    // The definition text of the working filters.
    QString GetDefinitionFiltres() const;

    // What the dialog asks of the grid whose filters it sets: its shown columns, the rebuild
    // of its filter menu after a filter was saved, and whether its default filter holds columns.
    std::function<QString()> ColonnesAffichees;
    std::function<void()> RefaitMenuFiltres;
    std::function<void(bool)> PutInitColonnesDansFiltreDefaut;

    const FiltresTable::ListeFiltres* ListeTravail() const { return m_travail.get(); }
    const ClassUnFiltre* FiltreAffiche() const { return m_filtre; }

    std::array<QRadioButton*, NbCategories> CategFiltre{};
    ControlOnglet* Onglets;
    ::ControlPeriode* ControlPeriode;
    ::ControlFiltreNumerique* ControlFiltreNumerique;
    QListWidget* ListValeurs;
    QCheckBox* CheckPasDeFiltre;
    QFrame* FrameCache;
    QLabel* mess_choisir;
    ControlBouton* AucunFiltre;
    ControlBouton* EnregistrerDefaut;
    ControlBouton* EnregistrerSous;
    ControlBouton* Valider;
    ControlBouton* Annuler;

public slots:
    void done(int r) override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void InitCategories(const QString& categorie);
    void MajCouleurCategorie();
    void EnregistreValeursCochees();
    void CouleurCategorie(QRadioButton* bouton, bool marquee, int couleur_texte);
    QString CategorieSelectionnee() const;
    int CouleurTexteLook() const;
    // Buttons as wide as their captions.
    int LargeurBouton(const ControlBouton* b) const;
    int LargeurBoutons() const;
    // Events.
    void OngletClick(short Index);
    void CategorieClick(int i);
    void ValeurCochee(QListWidgetItem* ligne);
    void PasDeFiltreClick();
    void PeriodeModifie(short mois, short annee, short amplitude);
    void BornesModifiees(double min, double max);
    void AucunFiltreClick();
    void EnregistrerDefautClick();
    void EnregistrerSousClick();
    void ValiderClick();
    void MarqueOngletCourant(bool marqueur);

    QString m_nom_table;
    QString m_prefixe;
    QString m_categorie;
    FiltresTable::ListeFiltres* m_liste_table = nullptr;
    std::shared_ptr<FiltresTable::ListeFiltres> m_travail;
    ClassUnFiltre* m_filtre = nullptr;
    bool m_occupe = false;
    bool m_coches_changees = false;
};
