#pragma once
// The in-cell editors of a grid: their widgets (made once, hidden until a click prepares
// one), the side buttons of string cells, and the state of the edit under way (which cell,
// whether it runs, whether an editor is being filled). Where the editor shows and what its
// value does to the row stay with the grid (ControlTableur_Clic.cpp, _Editeurs.cpp,
// _Touches.cpp), which reads and sets this state.
#include "grid/ClicTableur.h"

#include <QComboBox>
#include <QList>
#include <QString>

class ControlDate;
class ControlPoint;
class EditeurStockCellule;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// A list editor over a cell: its box keeps its column's width, its pop-up opens at least as
// wide as its longest entry (within the screen), so that no entry shows cut. A choice wider
// than the box shows elided, whole in its tool tip.
class ListeCellule : public QComboBox {
public:
    using QComboBox::QComboBox;
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* e) override;
};

class EditeursTableur {
public:
    // Makes the editors over parent, hidden; the stock editors only where the stock area
    // made its maker.
    void Cree(QWidget* parent);
    bool Crees() const { return ZoneTexte != nullptr; }
    // The editor of a kind; nullptr for none. zone_select is the grid's selection button.
    QWidget* Editeur(ClicTableur::Editeur e, QWidget* zone_select) const;
    // Every editor made, the selection button last.
    QList<QWidget*> Liste(QWidget* zone_select) const;
    // Shows or hides them all; hiding also hides the side buttons.
    void Affiche(bool visible, QWidget* zone_select);
    // The side buttons noted for the string cell being prepared, shown with its editor.
    void MontreBoutonsCote();
    // An editor took the focus: the edit runs; a text is selected whole, a number is
    // coloured by its validity (and keeps its caret when the focus came back to it).
    void Entree(QWidget* zone);
    // The focus is in one of the editors, or in a pop-up of one of them.
    bool TientLeFocus(QWidget* zone_select) const;
    // The number editor is shown with a text that is no number.
    bool NombreRefuse() const;
    // The number editor, or a box of the date editor, is shown refused: its value may not
    // be left.
    bool SaisieRefusee() const;
    // The background of an editor (a CSS colour).
    static void Fond(QWidget* w, const QString& couleur);

    QPlainTextEdit* ZoneTexte = nullptr;
    QLineEdit* ZoneChaine = nullptr;
    QLineEdit* ZoneNumerique = nullptr;
    QComboBox* ZoneDico = nullptr;
    QComboBox* ZoneAide = nullptr;
    QPushButton* ZoneCouleur = nullptr;
    ControlDate* ZoneSaisieDate = nullptr;
    ControlPoint* ZonePoint = nullptr;
    EditeurStockCellule* ZoneSaisieStock = nullptr;
    EditeurStockCellule* ZoneSaisieRefStock = nullptr;
    QPushButton* bout_tel = nullptr;
    QPushButton* bout_email = nullptr;
    QPushButton* bout_dico = nullptr;

    // ---- The edit under way ----
    bool en_cours = false;
    long ligne = 0;
    long colonne = 0;
    // An editor is being filled from its cell: its change signals write nothing back.
    bool remplissage = false;
    // The focus goes back to a refused number.
    bool retour_nombre = false;
    // Every editor is being hidden: the one that had the focus lets it go, refused or not.
    bool fermeture = false;
    // Side buttons of the string cell being prepared.
    bool aff_tel = false;
    bool aff_email = false;
    bool aff_dico = false;

    // ---- The click that prepares an editor ----
    bool clic_en_cours = false;
    // The click was sent on by a redirection of the cell clicked before.
    bool clic_redirige = false;
    ClicTableur::CheminRedirection redirections;
    // The folder of the clicked row's attached files (the parent table's for a child grid).
    QString dossier_attachements;
    // A side button's click runs.
    bool bout_en_cours = false;
};
