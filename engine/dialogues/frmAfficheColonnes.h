#pragma once
// "Colonnes affichées": the fields of a grid's table in a tree grouped by column category,
// each ticked when shown. OK gives the ticked fields their width and the others 0 (the
// grid then applies them); "Enregistrer par défaut" stores the ticked fields with their
// widths as the user's own columns of the table, read back at each display of the table.
#include <QDialog>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <memory>

class ClassAttribut;
class ClassTable;
class ControlBouton;
class QTreeWidget;
class QTreeWidgetItem;

class frmAfficheColonnes : public QDialog {
    Q_OBJECT
public:
    explicit frmAfficheColonnes(QWidget* parent = nullptr);

    // Set by the grid before the window is shown.
    std::shared_ptr<ClassTable> G_Table;
    // The grid's column widths in twips: index c is the width of grid column c, so the
    // column of a field is at its indice.
    QList<int> G_ListeTaillesCourantes;
    // The user's default filter of the table already holds the shown columns.
    bool G_FiltreDefautAvecColonnes = false;

    // Fills the tree; showing the window runs it.
    void Initialisation();
    void Valider_Click();
    void Enregistrer_Click();
    void Quitter_Click();
    // A click on a column's node ticks or unticks it; a category does not change.
    void TreeViewColonnes_NodeClick(QTreeWidgetItem* noeud);

    // The key of the one-value setting of a user's columns of a table.
    static QString CleReglage(const QString& utilisateur, const QString& nom_table);
    // The text stored by "Enregistrer par défaut": ticked fields, "Nom:width", TAB-joined.
    QString ValeurReglage() const;
    // The node of a key (category text or field name); nullptr when absent.
    QTreeWidgetItem* Noeud(const QString& cle) const;
    // "select", "unselect" or "demi_select": the picture a node shows.
    static QString ImageDe(const QTreeWidgetItem* noeud);
    static QString TagDe(const QTreeWidgetItem* noeud);

    QTreeWidget* TreeViewColonnes = nullptr;
    QHash<QString, QPixmap> Images;
    ControlBouton* Enregistrer = nullptr;
    ControlBouton* Valider = nullptr;
    ControlBouton* Quitter = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void MajImagesCategories();
    void PutImage(QTreeWidgetItem* noeud, const QString& image);
    // The width a ticked field takes: its current column width, or one made for it when
    // the column is hidden now.
    int LargeurChoisie(const ClassAttribut& attr) const;
    ClassAttribut* AttributDe(const QTreeWidgetItem* noeud) const;
    void PlaceBoutons();

    bool m_initialise = false;
};
