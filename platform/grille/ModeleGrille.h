#pragma once
#include <limits>
// The cells of a GrilleFlex: texts in flat arrays, styles only for the rows that have one.
// Rows and columns are counted as the grid counts them, fixed ones included; the item model
// that the table view sees holds only the non-fixed part (the fixed rows and columns are
// drawn by the grid's own headers).
#include "platform/grille/Tranches.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QString>
#include <QStringView>
#include <memory>
#include <optional>
#include <vector>

namespace Grille {

// What a cell has of its own; every member left at its "unset" value follows the grid.
struct StyleCellule {
    quint32 fond = 0;       // 0: the grid's colour
    quint32 encre = 0;      // 0: the grid's colour
    float taille = 0;       // points; 0: the grid's font
    qint8 gras = -1;        // -1: the grid's font
    qint8 italique = -1;
    qint8 souligne = -1;
    qint8 alignement = -1;  // alignment code; -1: the column's
    qint8 alignement_image = -1;
    QString police;         // empty: the grid's font
    QPixmap image;

    bool Vide() const {
        return fond == 0 && encre == 0 && taille == 0 && gras < 0 && italique < 0 && souligne < 0 &&
               alignement < 0 && alignement_image < 0 && police.isEmpty() && image.isNull();
    }
};

// The looks of a cell besides its colours: few tables have many different ones, so each is
// kept once per grid and the cells name it.
struct AutresStyles {
    float taille = 0;
    qint8 gras = -1;
    qint8 italique = -1;
    qint8 souligne = -1;
    qint8 alignement = -1;
    qint8 alignement_image = -1;
    QString police;
    QPixmap image;

    bool operator==(const AutresStyles& o) const {
        return taille == o.taille && gras == o.gras && italique == o.italique && souligne == o.souligne &&
               alignement == o.alignement && alignement_image == o.alignement_image && police == o.police &&
               image.cacheKey() == o.image.cacheKey();
    }
};
size_t qHash(const AutresStyles& s, size_t seed = 0);

// What painting one cell needs, resolved against the grid's defaults.
struct AffichageCellule {
    QString texte;  // line breaks as "\n"
    QColor fond;
    QColor encre;
    QFont police;
    Qt::Alignment alignement;
    QPixmap image;
    Qt::Alignment alignement_image;
    bool fixe = false;
    bool retour_ligne = false;  // the text wraps at the cell's width
};

// Grid-wide looks the cells fall back on.
struct Apparence {
    quint32 fond = 0xFFFFFF;
    quint32 encre = 0x000000;
    quint32 fond_fixe = 0xC0C0C0;
    quint32 encre_fixe = 0x000000;
    QFont police;
};

// Alignment codes of the platform grid: 0-8 are left/centre/right by top/centre/bottom,
// 9 is "general" (numbers to the right, other texts to the left, vertically centred).
constexpr int AlignementGeneral = 9;
Qt::Alignment AlignementQt(int code, QStringView texte);
bool EstNombre(QStringView texte);

class ModeleGrille : public QAbstractTableModel {
    Q_OBJECT
public:
    // One role carries everything painting needs, so a painted cell costs one data() call.
    static constexpr int RoleAffichage = Qt::UserRole + 1;

    explicit ModeleGrille(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Structure, in grid rows and columns (fixed ones included).
    int Lignes() const { return int(m_ordre.size()); }
    int Colonnes() const { return m_cols; }
    int LignesFixes() const { return m_fixes_l; }
    int ColonnesFixes() const { return m_fixes_c; }
    void SetLignes(int n);
    void SetColonnes(int n);
    void SetLignesFixes(int n);
    void SetColonnesFixes(int n);
    bool Valide(int r, int c) const { return r >= 0 && r < Lignes() && c >= 0 && c < m_cols; }

    // Inserts the rows of a text (TAB between cells, CR LF, CR or LF between rows) at
    // position (at the end when out of range), the cells from column `colonne` on; returns
    // the number of rows inserted. An empty text inserts nothing.
    int InsereTexte(const QString& texte, int position, int colonne);
    // The same for rows given one by one (line breaks stay in the cells).
    int InsereLignes(const std::vector<QStringView>& lignes, int position, int colonne, bool a_part = false);
    // Inserts one row (TAB between cells; line breaks stay in the cells).
    void InsereLigne(int position, QStringView ligne, int colonne);
    bool SupprimeLigne(int r);
    // Empties every cell's text and style; rows, columns and sizes stay.
    void Vide();

    QStringView Texte(int r, int c) const;
    void SetTexte(int r, int c, QStringView texte);
    // The cells colonne, colonne + 1... of row r from textes, in one pass over the row;
    // texts beyond the last column are ignored.
    void SetTextesLigne(int r, int colonne, const QStringList& textes);
    // Rows premiere..derniere, cells from `colonne` on, TAB between cells, `fin` between rows.
    QString TexteZone(int premiere, int derniere, int colonne, int derniere_colonne, QStringView fin) const;
    // The same appended to resultat (after `fin` when resultat is not empty), with room
    // for en_plus more characters.
    void AjouteTexteZone(QString& resultat, int premiere, int derniere, int colonne, int derniere_colonne,
                         QStringView fin, qsizetype en_plus) const;
    // Fills the block from (r, c) with the rows of a text; cells outside the block, and
    // beyond the grid, are left alone.
    void RemplitZone(int r, int c, int derniere_ligne, int derniere_colonne, const QString& texte);

    // The cell's own style; none when it follows the grid in everything.
    std::optional<StyleCellule> Style(int r, int c) const;
    // The cell's colours (0: the grid's). A style left with nothing in it is dropped.
    void SetFond(int r, int c, quint32 couleur);
    void SetEncre(int r, int c, quint32 couleur);
    // The background of cells `colonnes` of row r, as SetFond then CelluleModifiee on each.
    void SetFondCellules(int r, const std::vector<int>& colonnes, quint32 couleur);
    // The colours given and the picture given, in one change of the cell's style.
    void SetCouleursImage(int r, int c, std::optional<quint32> fond, std::optional<quint32> encre, const QPixmap* image);
    // Changes the cell's other looks through f(AutresStyles&).
    template <typename F>
    void ChangeAutres(int r, int c, F&& f) {
        if (!Valide(r, c)) return;
        AutresStyles a = Autres(r, c);
        f(a);
        PoseAutres(r, c, a);
    }
    void CelluleModifiee(int r, int c);
    // Between DebutLot and the matching FinLot (they nest), the cells changed are told to the
    // views once, as one range, when the outer lot ends.
    void DebutLot() { ++m_lot; }
    void FinLot();

    // Row heights and column widths in twips; -1 is the default, 0 hides (the grid keeps
    // other negative values for heights it has still to fit, shown as the default).
    int Hauteur(int r) const { return m_stock[m_ordre[size_t(r)]].hauteur; }
    void SetHauteur(int r, int twips) { m_stock[m_ordre[size_t(r)]].hauteur = twips; }
    int Largeur(int c) const { return m_colonnes[size_t(c)].largeur; }
    void SetLargeur(int c, int twips) { m_colonnes[size_t(c)].largeur = twips; }
    int AlignementColonne(int c) const { return m_colonnes[size_t(c)].alignement; }
    void SetAlignementColonne(int c, int code);
    void SetFinAffichee(int c, const QString& fin);
    void SetRetourLigne(int c, bool oui);

    // Room for n more rows, so that a large load keeps no spare room.
    void ReserveLignes(int n);

    // Puts the rows premiere.. in the order given (ordre[i] is the old offset of the row
    // that goes to offset i). Cells move with their styles and heights.
    void AppliqueOrdre(int premiere, const std::vector<int>& ordre);

    AffichageCellule Affichage(int r, int c) const;
    Apparence& Apparences() { return m_apparence; }
    const Apparence& Apparences() const { return m_apparence; }

    // Moves on at every change of a cell's text, of the rows, their order or the columns:
    // what was worked out from the texts at one value still holds while it stays.
    quint64 VersionTextes() const { return m_version_textes; }

    // While silent (the grid's redraw is off) cell changes send no signal: the grid repaints
    // everything when its redraw comes back on.
    void SetSilence(bool silence) { m_silence = silence; }
    // Every fetch of a cell's display data (measured by tests and the benchmark).
    qint64 AppelsDonnees() const { return m_appels; }
    void RemetAppelsDonnees() { m_appels = 0; }

    // The bytes the cells hold, by structure (measured by the benchmark).
    struct Occupation {
        qsizetype textes = 0;  // the rows' texts (capacity, UTF-16)
        qsizetype caracteres = 0;  // the characters they hold
        qsizetype debuts = 0;  // where each cell starts
        qsizetype lignes = 0;  // the rows' records and the row order
        qsizetype styles = 0;  // the styled cells and the looks they share
        qsizetype nb_styles = 0;
    };
    Occupation Octets() const;

signals:
    // A fixed cell changed: the grid repaints its headers.
    void FixesModifiees();

private:
    // A styled cell: its colours, and the rest of its looks as an entry of m_autres.
    struct StyleColonne {
        qint32 colonne;
        quint32 fond;
        quint32 encre;
        quint32 autres;  // 0: none
    };
    struct EntreeAutres {
        AutresStyles valeur;
        quint32 cellules = 0;  // the cells naming it; at 0 the entry is free
    };
    struct Ligne {
        QString texte;       // the cells one after the other
        qint32 hauteur = -1;
        // The rows inserted together keep their texts side by side in one block (their
        // texts are views of it, read-only: a change copies the row out first); 0: none.
        quint32 bloc = 0;
        // The styled cells of the row by column, kept with the row: a style costs the same
        // however many rows the grid holds.
        std::vector<StyleColonne> styles;
    };
    struct Colonne {
        int largeur = -1;
        qint8 alignement = AlignementGeneral;
        QString fin_affichee;  // the shown text stops before it
        bool retour_ligne = false;
        quint32 autres_recent = 0;  // the looks last given to one of its cells
    };

    quint32 Case(int r) const { return m_ordre[size_t(r)]; }
    // Row cas's text made its own before it changes (or goes), its block let go of.
    void QuitteBloc(quint32 cas, bool garde_texte = true);
    // The block's characters freed and its number kept for the next load.
    void LibereBloc(quint32 bloc);
    struct Bloc {
        std::unique_ptr<char16_t[]> caracteres;
        qsizetype taille = 0;
        quint32 lignes = 0;  // the rows whose texts lie in it; at 0 it goes
    };
    AutresStyles Autres(int r, int c) const;
    void PoseAutres(int r, int c, const AutresStyles& a);
    // The style of cell (r, c), made when absent and `cree`; Nettoie drops an empty one.
    StyleColonne* Entree(int r, int c, bool cree);
    void Nettoie(int r, StyleColonne* e);
    quint32 PrendAutres(const AutresStyles& a, int c);
    void RendAutres(quint32 i);
    void RendStyles(std::vector<StyleColonne>& styles, size_t debut);
    void VideAutres();
    quint32 NouvelleCase();
    void LibereCase(quint32 cas);
    const quint32* Debuts(quint32 cas) const { return m_debuts.Ligne(cas); }
    quint32* Debuts(quint32 cas) { return m_debuts.Ligne(cas); }
    QStringView Cellule(quint32 cas, int c) const;
    void SetCellule(quint32 cas, int c, QStringView texte);
    void RemplitLigne(quint32 cas, QStringView ligne, int colonne, int derniere_colonne, bool remplace);
    // The cells of a new row from `colonne` on written to cible (TABs left out), their starts
    // set; returns the characters written.
    qsizetype RemplitDebuts(quint32 cas, QStringView ligne, int colonne, int derniere_colonne, char16_t* cible);
    void InsereCases(int position, const std::vector<quint32>& cases);
    bool Corps(int r, int c) const { return r >= m_fixes_l && c >= m_fixes_c; }

    Tranches<Ligne> m_stock;        // by slot
    std::vector<Bloc> m_blocs = std::vector<Bloc>(1);  // [0]: none
    std::vector<quint32> m_blocs_libres;
    Tranches<quint32> m_debuts{0};  // by slot, m_cols each: where each cell starts in the text
    std::vector<quint32> m_ordre;   // grid row -> slot
    std::vector<quint32> m_libres;  // slots free for reuse
    std::vector<Colonne> m_colonnes;
    std::vector<EntreeAutres> m_autres{EntreeAutres()};  // [0]: nothing besides colours
    QHash<AutresStyles, quint32> m_index_autres;
    std::vector<quint32> m_autres_libres;
    int m_cols = 0;
    int m_fixes_l = 0;
    int m_fixes_c = 0;
    Apparence m_apparence;
    bool m_silence = false;
    quint64 m_version_textes = 0;
    int m_lot = 0;
    int m_lot_haut = std::numeric_limits<int>::max(), m_lot_bas = -1;
    int m_lot_gauche = std::numeric_limits<int>::max(), m_lot_droite = -1;
    bool m_lot_fixes = false;
    mutable qint64 m_appels = 0;
};

} // namespace Grille

Q_DECLARE_METATYPE(Grille::AffichageCellule)
