#pragma once
// What the windows that a click on a grid cell opens are given (the program above the
// grid opens them: grid/HoteTableur.h), and the stock editors' shape.
#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>

class ClassTable;
class ClassUneAdresse;
class ControlTableur;

// A general reference on the grid's current row as text, through its formulas' resolver
// (GetValAttrGeneral with "STRING" and no operator); "" for a name that cannot be read.
namespace FormulesTableur {
QString ValAttrGeneral(ControlTableur& tableur, const QString& nom_attr_gene);
} // namespace FormulesTableur

// frmEditTableFils.Initialisation, then shown modal and unloaded.
struct ArgsTableFils {
    QString mode_fonctionnement;
    QString lib_table;
    QString nom_table;
    QString identifiant;
    QString nom_table_pere;
    QString attr_pere;
    QString tab_val_pere;
    bool ModeEcriture = false;
    QString valeur_recherche;
    QString dossier_pere;
    bool consultation_seule = false;
    // Run on the window's grid once its rows are shown (the pick's present rows and ticks).
    std::function<void(ControlTableur&)> prepare_grille;
    // Receives whether the user confirmed with "OK".
    bool* valide = nullptr;
};

// frmEditInfosFils.Initialisation, then shown modal.
struct ArgsInfosFils {
    QString lib_table;
    QString nom_table;
    QString identifiant;
    QString nom_table_pere;
    QString tab_val_pere;
    bool ModeEcriture = false;
    QString dossier_pere;
};

// frmEditPhoto.Initialisation, then shown modal.
struct ArgsPhoto {
    QString nom_table;
    QString taille_zone;
    QString no_instances;
    QString rep_photo;
    QString dossier_pere;
    bool Modifiable = false;
};

// frmLettre.Initialisation; `place` gives the window's top-left corner (twips) for its size.
struct ArgsLettre {
    QString path_fichier;
    QString Suffixe;
    bool Modifiable = false;
    std::function<QPoint(int largeur, int hauteur)> place;
};

// frmEditOnglets.Initialisation, shown modal.
struct ArgsOnglets {
    ClassTable* table_pere = nullptr;
    QString nom_table_info;
    QString tab_val_pere;
    ControlTableur* control_tableur = nullptr;
    int no_ligne_tableur = 0;
    bool forcer_lecture_seule = false;
};

// The stock editors of the grid (ControlStock, ControlRefStock): made by the stock area.
class EditeurStockCellule : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // ControlStock.InitStock (table, value, parameters, row text) or
    // ControlRefStock.Initialisation (value, entry description; the other two unused).
    virtual void Prepare(ClassTable& table, const QString& valeur, const QString& params, const QString& ligne) = 0;
    // GetStock, or the reference entered.
    virtual QString Valeur() const = 0;
signals:
    void Change();
    // Reference editor only: an article was chosen (its stock-table line, TAB-separated; the
    // rules "stock field>grid field" joined by ";"; a new row wanted after it).
    void ChoixArticle(const QString& ligne_article, const QString& regles, bool creer_nouvelle_ligne);
    // Escape in the reference box, or on the stock list.
    void AttrSuivant();
};

