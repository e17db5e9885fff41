#pragma once
// The record form's parameter-file buttons. A click reads the button's tag (descriptor,
// "¤", active-when-locked flag, "¤", associated field), applies the lock rule and runs the
// branch that the descriptor's keyword names; the LISTE_DICO and LISTE_TABLE_DICO lists
// fill the form's popup, whose choice runs the copy from a chosen row.
#include <QObject>
#include <QString>

class ClassTable;
class ControlInfo;
class VQ_popup;

class BoutonsFiche : public QObject {
    Q_OBJECT
public:
    // In the order the keywords are tried; Aucune for a descriptor that matches none.
    enum class Branche {
        Aucune,
        SuperDico,
        ListeDico,
        ListeTableDico,
        GeneInstance,
        GeneCommandes,
        NoticeTechnique,
        GeneFichier,
        Lissage,
        ProgExterne,
        VisuArchive,
        NouveauMessage,
        Telephone,
        Internet,
        AlloueCpteCompta,
    };
    // The first keyword that is a case-insensitive prefix of the descriptor.
    static Branche BrancheDe(const QString& desc);

    struct Tag {
        QString desc;
        // False only when the tag names a flag other than "OUI".
        bool actif_si_verrouille = true;
        int no_attr = 0;
    };
    static Tag LitTag(const QString& tag);
    // The button acts unless its associated field (1 to 655) is locked and the flag says no.
    static bool Agit(const Tag& tag, bool champ_verrouille);

    explicit BoutonsFiche(ControlInfo& fiche);

    // The click on a button of the form, given its tag.
    void Clic(const QString& tag);
    void AfficheListeDico(const QString& desc);
    void AfficheListeTablesDico(const QString& desc);
    // A choice in the popup: the copy it names, then the redisplay.
    void ClicSurPopup(const QString& MotCle);

    VQ_popup& Popup();

    // The field buttons (BoutonsChamps.cpp): a child record or child table, and a document,
    // HTML page or chart description ("DOC", "HTML", "DESC_GRAPH"). An empty file field
    // first gets a fresh instance number.
    void InfosClic(int no_attr);
    void ChampClic(const QString& genre, int no_attr);

    // The record's fields that give a house model's technical notice to its child-table
    // window, by the child table's and the button field's names (case-sensitive); an empty
    // name gives an empty text. None for a table that holds no notice.
    struct ChampsNotice {
        bool notice = false;
        QString modele, caracteristiques, prix, quantites;
    };
    static ChampsNotice ChampsNoticeDe(const QString& table_fils, const QString& nom_champ);

private:
    void Execute(const QString& desc);
    void ProgExterne(const QString& desc);
    void VisuArchive(const QString& desc);
    void NouveauMessage(const QString& desc);
    void Telephone(const QString& desc);
    void Internet(const QString& desc);
    void AlloueCpteCompta(const QString& desc);
    // Redisplay (when asked), then the formulas and the curves.
    void Suite(bool redisplay);

    void Document(int no_attr);
    void PageHtml(int no_attr);
    void DescGraphique(int no_attr);
    // The field's value, given a fresh instance number when it is empty.
    QString NumeroFichier(int no_attr);
    // After a document field's window: a number drawn for the empty field is put back, with
    // the form's mark, when the window left no file under it.
    void RendNumeroSansDocument(int no_attr, const QString& avant, bool modifiee_avant, const QString& fichier);
    bool Ecriture(int no_attr) const;
    // Shows the popup's list under the button clicked last, as a menu button opens its menu.
    void AffichePopupSousBouton();

    ControlInfo& m_fiche;
    VQ_popup* m_popup = nullptr;
    // The tag of the button whose click is being handled.
    QString m_tag_clic;
    bool m_infos_en_cours = false;
};
