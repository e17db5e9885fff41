#pragma once
// The side menu of tables: the tables the user may open, grouped under category headings
// that open and close with a click. A click on a table asks the main window to show it
// (G_frmMain().AfficheTable) and marks it when that succeeds. The menu draws itself from a
// fixed pool of parts inside a list frame, scrolled by a narrow scroller at its right edge.
// Places and sizes are in twips.
#include "controls/PartieAffichage.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <array>

class QScrollBar;

struct UneTableMenu {
    QString Cle;
    QString Libelle;
    QString Icone;
    // "INTERNET", "INTRANET", "HTML" or "".
    QString type_table;
};

struct UneCategorie {
    QString Cle;
    QString Libelle;
    bool ouvert = false;
    QList<UneTableMenu> tables;
    int nb_tables() const { return tables.size(); }
};

class ControlMenuXP : public QWidget {
    Q_OBJECT
public:
    static constexpr int NbMaxCategories = 20;
    static constexpr int NbMaxTables = 50;
    static constexpr int NbRangees = 70;
    static constexpr int NbTypes = 50;

    explicit ControlMenuXP(QWidget* parent = nullptr);

    // As wide as its headings and its scroll bar; a few rows high.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The width in twips that shows every category and table label whole, its table marked
    // (bold) or not, as far as the label parts reach (a longer label is cut, its full text
    // in the tool tip), and the headings and type marks whole; the scroll bar's room
    // included.
    int LargeurLibelles() const;

    void Clear();
    // A key already there changes nothing (true). False when 20 categories are there.
    bool add_categorie(const QString& Cle, const QString& Libelle, bool ouvert);
    // False when the category already holds 50 tables. A category key that no category has
    // is a fault of the caller: the message says so and the program ends.
    bool add_table(const QString& Cle, const QString& Libelle, const QString& cle_categ, const QString& Icone,
                   const QString& type_table);
    void ouvre_categ(const QString& cle_categ);
    void Rafficher();
    void marquer_une_table(const QString& cle_table);

    // True while the control is created and while a table click is handled.
    bool G_InitialisationEnCours = false;

    // State and parts, for the host and the tests. Parts of the list are placed within
    // the list frame.
    int nb_categories() const { return m_categories.size(); }
    const UneCategorie& Categorie(int i) const { return m_categories.at(i); }
    int decalage() const { return m_decalage; }
    int hauteur_liste() const { return m_hauteurListe; }
    QString table_marquee() const { return m_tableMarquee; }
    const PartieAffichage& FrameListe() const { return m_frame; }
    const PartieAffichage& ImageCategO(int h) const { return m_categO.at(h); }
    const PartieAffichage& ImageCategF(int h) const { return m_categF.at(h); }
    const PartieAffichage& LabCateg(int h) const { return m_labCateg.at(h); }
    const PartieAffichage& ImageFinCateg(int h) const { return m_finCateg.at(h); }
    const PartieAffichage& ImageTable(int r) const { return m_imageTable.at(r); }
    const PartieAffichage& LaTable(int r) const { return m_laTable.at(r); }
    const PartieAffichage& IconeTable(int r) const { return m_iconeTable.at(r); }
    const PartieAffichage& IconeTypeTable(int t) const { return m_iconeType.at(t); }

    // How a caption is drawn.
    struct Style {
        int couleur = 0;  // 0x00BBGGRR
        bool opaque = false;
        int fond = 0;
        bool gras = false;
        bool souligne = false;
    };
    const Style& StyleLabCateg(int h) const { return m_styleCateg.at(h); }
    const Style& StyleLaTable(int r) const { return m_styleTable.at(r); }

    // Rows of the scroller for a list of that height (rows of 350 twips, halves to even).
    static int LignesScroller(int hauteur);
    QScrollBar* MSFlexGrid1;

signals:
    void MouseMove(short Button, short Shift, float X, float Y);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool event(QEvent* e) override;

private:
    enum class Zone { Surface, Frame, Entete, LibCateg, LibTable, Icone, Autre };
    struct Cible {
        Zone zone = Zone::Surface;
        int indice = 0;
        int x = 0, y = 0;  // twips relative to the part
    };

    void CacheTout();
    void MarqueSurvol(const QString& type_survol, int indice);
    void MajScroller();
    void Defile(int premiere_ligne);
    void ClicCategorie(int h);
    void ClicTable(int r);
    Cible CibleEn(int x, int y) const;
    int HauteurTwips() const;
    int LargeurTwips() const;

    QList<UneCategorie> m_categories;
    int m_decalage = 0;
    int m_hauteurListe = 0;
    QString m_tableMarquee;
    QString m_survolType;
    int m_survolIndice = 0;

    PartieAffichage m_frame;
    std::array<PartieAffichage, NbMaxCategories> m_categO, m_categF, m_labCateg, m_finCateg;
    std::array<int, NbMaxCategories> m_categDeEntete{};
    std::array<PartieAffichage, NbRangees> m_imageTable, m_laTable, m_iconeTable;
    std::array<PartieAffichage, NbTypes> m_iconeType;
    std::array<Style, NbMaxCategories> m_styleCateg;
    std::array<Style, NbRangees> m_styleTable;
    Cible m_appui;
    bool m_majScroller = false;
};
