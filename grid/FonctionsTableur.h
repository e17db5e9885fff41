#pragma once
// The handlers of the table functions that other areas provide (imports, exports and
// documents, charts, take-off exports, price updates, choosers...), and the few services
// the tool-bar commands need from them. ControlTableur::Callback hands a descriptor to the
// entry of its handler's name (BarreTableur::RappelDe); an area fills its entries when it is
// built. The grid's own handlers (find, unlock by a right, the chart descriptor that does
// nothing, the bulk column commands) are there from the start; a command whose handler or
// service is still missing tells the user so (MessageIndisponible).
#include <QHash>
#include <QList>
#include <QString>
#include <functional>

class ClassTable;
class ControlTableur;

// What a handler receives.
struct ArgsRappel {
    // The descriptor, or the part of it the handler takes (the rest after the keyword for
    // "CallbackIMP_CODE_BARRE" and "CallbackIMPRIMER_PJ", the export code for
    // "ExporteMetreGene", the text with its bracketed names replaced for "CallbackURL" and
    // "CallbackPROG_EXTERNE").
    QString desc;
    // The selected rows, for the handlers that act on them.
    QList<long> selection;
    // "CallbackCADI": the row to preselect; "CallbackLISTE_ATTR_CADI": the entry's tag
    // (desc is then the parent button's tag).
    QString second;
    // "CallbackFUSION": rows may be created.
    bool avec_creation = false;
    // A descriptor expanded for its handler named values of the current row ("[name]"): a
    // local page of "CallbackURL" so named is shown as a record page.
    bool valeurs_de_ligne = false;
};

using RappelTableur = std::function<void(ControlTableur&, const ArgsRappel&)>;

struct FonctionsTableur {
    // By handler name: "CallbackCADI", "CallbackCDROM", "CallbackGRAPHIQUE",
    // "CallbackCHOIX_GRAPHIQUE", "CallbackPUBLI_INTERNET", "CallbackCHOIX_FICHIER",
    // "CallbackIMPORT_GENE", "ImportProDevis", "ExporteMetreGene", "CallbackIMPORT_MB",
    // "CallbackIMPORT", "CallbackPANIER_PEYROLADE", "CallbackCHERCHER", "CallbackCLE",
    // "CallbackTVA", "CallbackReinitCol", "CallbackReinitStock", "CallbackAugmentation",
    // "CallbackInitialisation", "CallbackFUSION", "CallbackEXPORT_INTERNET", "CallbackEXPORT",
    // "CallbackIMP_CODE_BARRE", "CallbackPROG_EXTERNE", "CallbackURL", "CallbackDOCUMENTATION",
    // "CallbackIMPRIMER_PJ", "CallbackLISTE_ATTR_CADI".
    QHash<QString, RappelTableur> rappels = RappelsDeLaGrille();

    // ControlTableur.SyntheseTablo, which the formulas reach: the gathered sub-tables and
    // words 1 to 6; "" until set.
    std::function<QString(ControlTableur&, const QString& texte, const QStringList& mots)> SyntheseTablo;
    // The descriptor with each "[attribute]" replaced by its value in the current row.
    std::function<QString(ControlTableur&, const QString&)> RemplaceAttrEntreCrochets;
    // An exchange archive chosen by the user merged into the grid (";"-joined identifying names).
    std::function<void(ControlTableur&, const QString& attributs)> ImporteCab;
    // Rows into an exchange archive: the given rows (none: the current one), or every row;
    // with their documents; into a file the user chooses or the default archive; asking
    // first and reporting at the end with_msgbox.
    std::function<void(ControlTableur&, const QList<long>* liste_no_ligne, const QString& attr_nom_export,
                       bool exporter_tout, bool avec_documents, bool choix_fichier, bool with_msgbox)>
        ExporteLigne;
    // The list printed as an HTML page.
    std::function<void(ControlTableur&)> ImprimeListe;
    // The table's refresh stamp file.
    std::function<void(ControlTableur&, ClassTable&)> put_texte_actualise;
    // The charts window of the table, given its rows as TAB/CRLF text, shown modal.
    std::function<void(ControlTableur&, ClassTable&, const QString& tab_valeurs)> Graphiques;
    // The after-creation function of the row just created.
    std::function<void(ControlTableur&)> CopieDossierApresCreation;
    // The HTML window, bare and read-only, on a page or address; a size of 0 keeps its own.
    std::function<void(ControlTableur&, const QString& adresse, int largeur, int hauteur)> OuvreUrl;
    // The HTML window, bare and read-only, on a local page whose path a row's values made: shown
    // as a record page, where no script runs and nothing outside the application folder is read.
    std::function<void(ControlTableur&, const QString& chemin)> OuvrePageFiche;

    // "CallbackCHERCHER", "CallbackCLE", "CallbackGRAPHIQUE" and the bulk column commands,
    // run by the grid itself.
    static QHash<QString, RappelTableur> RappelsDeLaGrille();
};

FonctionsTableur& G_FonctionsTableur();

// The refusal of a command whose handler is not part of this program: a message box
// titled "Attention", nothing else.
void MessageIndisponible();
