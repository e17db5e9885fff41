#pragma once
// The windows and services that a click on a grid cell opens and that other areas provide
// (record window, child-table window, child-record dialog, documents, pictures, charts,
// stock, telephone and e-mail, dictionary buttons). Each area sets its entry when it is
// built; an entry left empty opens nothing, and the grid goes on as after a cancel.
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
    // rules "stock field>grid field" joined by ";"; a new row wanted after it), and Escape
    // in the reference box.
    void ChoixArticle(const QString& ligne_article, const QString& regles, bool creer_nouvelle_ligne);
    void AttrSuivant();
};

struct FenetresTableur {
    // frmHTML: page path without ".htm", Modifiable, type_attr, bare window.
    std::function<void(const QString& path_fichier, bool Modifiable, const QString& type_attr, bool nu)> PageHtml;
    std::function<void(const ArgsTableFils&, ClassUneAdresse& identifiant_sortie)> TableFils;
    std::function<void(const ArgsInfosFils&, ClassUneAdresse& identifiant_sortie)> InfosFils;
    std::function<void(const ArgsPhoto&)> Photo;
    std::function<void(const ArgsLettre&)> Lettre;
    // frmDescGraphique: table name, description, result holder.
    std::function<void(const QString& nom_table, const QString& desc_graphique, ClassUneAdresse& identifiant_sortie)>
        DescGraphique;
    // frmInfoRefStock (the one shared window).
    std::function<void(int no_stock, const QString& Reference)> InfoRefStock;
    // frmEditOnglets: answers G_UneTableModifiee.
    std::function<bool(const ArgsOnglets&)> Onglets;
    // frmTelephone.
    std::function<void(const QString& no_tel)> Telephone;
    // ControlBD.New_message.
    std::function<void(const QString& destinataire)> NouveauMessage;
    // ControlBD.GetUneInstanceMySql (table, Id): the row text, "" when nothing came.
    std::function<QString(ClassTable&, const QString& id)> InstanceMySql;
    // ControlBD.EnregistreTable for the immediate save of a sub-table.
    std::function<void(ControlTableur&, ClassTable& table_pere)> EnregistreSousTable;
    // The stock editors; null: stock columns get no editor.
    std::function<EditeurStockCellule*(QWidget* parent, bool reference)> CreeEditeurStock;
};

// The entries of the run, shared by every grid.
FenetresTableur& G_FenetresTableur();
