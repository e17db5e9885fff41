#pragma once
// The drawing editor ("Dessin"): one drawing's label, dimensions, slope, deduction and
// quantity mode, with the grid of its materials, the project's sub-quote rows that carry its
// Id. The window stays thin: the quantities and checks are the plain functions below.
#include "core/Collection.h"
#include "engine/filtres/FiltresTable.h"
#include "plans/ClassesPlan.h"

#include <QDialog>
#include <memory>
#include <optional>

class ClassAttribut;
class ClassTable;
class ClassUneAdresse;
class ControlBouton;
class ControlTableur;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace MetreDessin {

// The slope-corrected and final quantities as the editor shows them ("0.00"); degrees when
// en_degres, percent otherwise. The corrected one is rounded before the deduction.
struct Metres {
    QString corrige;
    QString final_;
};
Metres Calcule(double mesure, double pente, bool en_degres, double a_deduire);
// A slope from 0 to 300 percent or to 80 degrees.
bool PenteAcceptee(const QString& texte, bool en_degres);
// A text that may go into a drawing's row: no "|", "¤" or TAB.
bool SansSeparateur(const QString& texte);
// The material choosers: "Tous les matériaux" (the MEP library's own table for its types),
// the agency's, and the one the validation offers; markers already replaced.
QString DescTousMateriaux(bool mep, const QString& type_dessin);
QString DescMateriauxAgence(const QString& type_dessin, const QString& agence);
QString DescValidation(const QString& type_dessin);

} // namespace MetreDessin

class frmEditDessin : public QDialog {
    Q_OBJECT
public:
    explicit frmEditDessin(QWidget* parent = nullptr);
    ~frmEditDessin() override;

    void Initialisation(ClassUnDessin* un_dessin, ClassTypeDessin* un_type_dessin, ClassTable* table_pere,
                        ClassAttribut* attr_zone_carto, const QString& tab_vals_pere, ClassUneAdresse* params,
                        const Collection<std::shared_ptr<ClassUnDessin>>* dl);
    // A locked zone shows the drawing but takes nothing back.
    void PutLectureSeule(bool lecture_seule);

    void Valider_Click();
    void Quitter_Click();
    void ChoixMateriaux_Click();
    void ChoixMateriauxAgence_Click();
    void ChoixDeduire_Click();

    bool DonneesModifiees = false;
    QString AgenceProjet;

    QLabel* IdDessin;
    QLabel* TypeDessin;
    QLabel* ChapDessin;
    QComboBox* ChapProjet;
    QLabel* ModeSaisieDessin;
    QLabel* AvecHauteurDessin;
    QLabel* AvecLargeurDessin;
    QLineEdit* LibDessin;
    QLineEdit* EpaisseurDessin;
    QLabel* UnitEpaisDessin;
    QLineEdit* HauteurDessin;
    QLineEdit* LargeurDessin;
    QRadioButton* OptionSaisieGraphique;
    QRadioButton* OptionMetreFixe;
    QLineEdit* MesureDessin;
    QLabel* UniteDessin;
    QLabel* AvecPenteDessin;
    QLineEdit* Pente;
    QComboBox* UnitePente;
    QLineEdit* MetreCorrige;
    QLabel* UniteCorrige;
    QLineEdit* ADeduire;
    QPushButton* ChoixDeduire;
    QLineEdit* MetreOK;
    QLabel* UniteDessinBis;
    QPushButton* ChoixMateriauxAgence;
    QPushButton* ChoixMateriaux;
    QLabel* LabMateriaux;
    ControlTableur* Tableur;
    ControlBouton* Valider;
    ControlBouton* Quitter;

    // Red: the text is not taken.
    static bool EstRouge(const QWidget* w);

protected:
    void done(int r) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    bool Valide();
    void CalculeMetreCorrige();
    void EcritMetre(const QString& metre);
    void MajModeMetre();
    void Dimension_Change(bool hauteur);
    void MesureDessin_Change();
    void Nombre_Change(QLineEdit* champ);
    void Pente_Change();
    void Texte_Change(QLineEdit* champ);
    void InitGrille();
    void RemetDefauts();
    void Fond(QWidget* w, int couleur);
    bool EnDegres() const;

    ClassUnDessin* m_dessin = nullptr;
    ClassTypeDessin* m_type = nullptr;
    ClassTable* m_table_pere = nullptr;
    ClassAttribut* m_attr_zone = nullptr;
    QString m_tab_vals_pere;
    ClassUneAdresse* m_params = nullptr;
    ClassAttribut* m_attr_ss_devis = nullptr;
    std::shared_ptr<ClassTable> m_table_ss_devis;
    QList<QPair<QString, QString>> m_defauts;
    std::optional<FiltresTable::FiltreProvisoire> m_filtres;
    bool m_initialisation = false;
    bool m_deduire_en_cours = false;
    bool m_lecture_seule = false;
    bool m_fermeture = false;
};
