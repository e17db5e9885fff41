#pragma once
// Keeps the filter set in the filter dialog as the user's default filter of a table, applied
// each time the table is shown, optionally with the columns shown at that moment.
#include <QDialog>
#include <functional>

class ControlBouton;
class QCheckBox;
class QLabel;

class frmFiltreDefaut : public QDialog {
    Q_OBJECT
public:
    explicit frmFiltreDefaut(QWidget* parent = nullptr);

    void Initialisation(const QString& def_filtre, const QString& nom_table, const QString& Utilisateur,
                        const QString& colonnes_affichees);
    // Tells the grid whether its default filter now holds the shown columns.
    std::function<void(bool)> PutInitColonnesDansFiltreDefaut;

    QLabel* LabQuestion;
    QLabel* LabComment;
    QCheckBox* MemoColonnes;
    ControlBouton* Valider;
    ControlBouton* Annuler;

private:
    void ValiderClick();

    QString m_def_filtre;
    QString m_nom_table;
    QString m_utilisateur;
    QString m_colonnes;
};
