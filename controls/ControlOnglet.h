#pragma once
// The program's row of tabs, drawn from small theme pictures: up to 30 tabs, each a left
// edge, a stretched middle and a right edge with its title over the middle. The strip only
// draws the tabs and a frame below them; the host shows the page of the tab clicked
// (OngletClick). Places and sizes are in twips.
#include "controls/PartieAffichage.h"

#include <QHash>
#include <QImage>
#include <QLineF>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>

// One tab; hosts may change its fields through GetUnOnglet.
class ClassOnglet {
public:
    QString Titre;
    QString Cle;
    QString AideEnLigne;
    QString Tag;
    // The title shows on a yellow background.
    bool marqueur = false;
};

class ControlOnglet : public QWidget {
    Q_OBJECT
public:
    static constexpr int NbMaxOnglets = 30;

    explicit ControlOnglet(QWidget* parent = nullptr);

    // Its tabs side by side, one tab high.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void Initialisation();
    void SelectedWithIndex(int Index);
    void SelectedWithCle(const QString& Cle);
    // At position Rang (the ones from there move one place on), at the end when Rang is 0
    // or less or beyond the last tab. False when the strip is full (the message says so).
    bool Add(const QString& titre_onglet, const QString& Cle, const QString& aide_en_ligne, const QString& Tag, int Rang,
             bool marqueur = false);
    void RefreshOnglets();
    // The title's yellow background; the tab's own marqueur field is left as it is.
    void SetMarqueur(int Index, bool marqueur);
    void Clear();
    int GetNbOnglets() const { return m_nb; }
    QString GetCLE(int Index) const;
    QString GetCleOngletEnCours() const;
    QString GetTagOngletEnCours() const;
    QString GetIndexOngletEnCours() const;
    // The tab itself; nullptr outside 1 to the count.
    std::shared_ptr<ClassOnglet> GetUnOnglet(int Index) const;

    // Parts of tab position i (1 to 30 in use), for the tests.
    const PartieAffichage& imgGauche(int i) const { return m_gauche.at(i); }
    const PartieAffichage& imgMillieu(int i) const { return m_milieu.at(i); }
    const PartieAffichage& imgDroite(int i) const { return m_droite.at(i); }
    const PartieAffichage& lblTitre(int i) const { return m_titre.at(i); }
    struct StyleTitre {
        int couleur = 0;  // 0x00BBGGRR
        bool souligne = false;
        bool gras = false;
        bool marqueur = false;
    };
    const StyleTitre& Style(int i) const { return m_style.at(i); }
    int IndexSelectionne() const { return m_selection; }
    int CouleurSelTitre() const { return m_couleurSel; }
    int CouleurUnselTitre() const { return m_couleurUnsel; }
    const PartieAffichage& bgfonce() const { return m_bande; }
    // Frame lines in twips.
    QLineF lnhaut() const { return m_lnHaut; }
    QLineF lnbas() const { return m_lnBas; }
    QLineF lngauche() const { return m_lnGauche; }
    QLineF lndroite() const { return m_lnDroite; }

signals:
    void OngletClick(short Index);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;

private:
    static constexpr int NbPositions = 32;
    void Selectionne(int p, bool clic);
    void Survol(int h);
    void PlaceCadre();
    // Narrows the widest tabs while the tabs are wider together than the strip.
    void Resserre();
    int TitreEn(QPoint pixels) const;
    // Notes the title's ink on the colours its tab's middle picture shows: the theme's
    // pictures and the titles' colours are the design's.
    void NoteEncre(const PartieAffichage& milieu, const QColor& encre);

    std::array<std::shared_ptr<ClassOnglet>, NbMaxOnglets + 1> m_onglets{};
    int m_nb = 0;
    int m_capacite = 0;
    int m_selection = 0;
    int m_survol = 0;
    int m_appui = -1;
    std::array<PartieAffichage, NbPositions> m_gauche, m_milieu, m_droite, m_titre;
    std::array<StyleTitre, NbPositions> m_style;
    // Each tab's middle as its title makes it, in twips, before the strip narrows it.
    std::array<int, NbPositions> m_largeur_titre{};
    QString m_unselGauche, m_unselMilieu, m_unselDroite;
    int m_couleurSel = 0;
    int m_couleurUnsel = 0;
    PartieAffichage m_bande;
    QLineF m_lnHaut, m_lnBas, m_lnGauche, m_lnDroite;
    // Each middle picture at each size it was drawn.
    QHash<QString, QImage> m_images_milieux;
};
