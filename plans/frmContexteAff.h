#pragma once
// "Contexte d'affichage": which drawing types a plan zone shows and whether it draws its
// grid. OK refills the zone's list in place; "Annuler" leaves list and holder as they were.
#include "core/Collection.h"
#include "plans/ClassCartographie.h"

#include <QDialog>

class ClassUneAdresse;
class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;

class frmContexteAff : public QDialog {
    Q_OBJECT
public:
    explicit frmContexteAff(QWidget* parent = nullptr);

    void Initialisation(Collection<TypeDessin>* liste_type_dessin, ClassUneAdresse* params);
    void SelectTout_Click();
    void SelectRien_Click();
    void Valider_Click();

    // A catalogue name the tree offers: not empty, not "-", not framed by "-".
    static bool EstOffert(const QString& nom);

    QTreeWidget* ListeSelectAff;
    QLabel* LabSel;
    QPushButton* SelectTout;
    QPushButton* SelectRien;
    QCheckBox* CheckAfficherGrille;
    QPushButton* Valider;
    QPushButton* Quitter;

private:
    void CocheTout(bool coche);

    Collection<TypeDessin>* m_liste = nullptr;
    ClassUneAdresse* m_params = nullptr;
};
