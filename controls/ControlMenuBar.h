#pragma once
// The program's tool bar: up to 25 buttons laid out from the left, each an icon with its
// caption under it, optionally followed by an arrow that opens a list of sub-buttons. The
// bar knows no command: its host fills it with buttons keyed by text and acts on
// BoutonClick, SsBoutonClick and CroixFermerClic by key. Places and sizes are in twips.
#include "controls/PartieAffichage.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <array>

class QMenu;
class VQ_popup;

struct UnSsBouton {
    QString Cle;
    QString tag_bouton;
    QString Libelle;
    QString aide_en_ligne;
    bool actif = true;
};

struct UnBouton {
    QString Cle;
    QString tag_bouton;
    QString Libelle;
    QString aide_en_ligne;
    bool actif = true;
    QString path_icone;
    QList<UnSsBouton> ss_boutons;
    int nb_ss_boutons() const { return ss_boutons.size(); }
};

class ControlMenuBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int NbMaxBoutons = 25;
    static constexpr int NbMaxSsBoutons = 1000;

    explicit ControlMenuBar(QWidget* parent = nullptr);

    // Its buttons side by side, an icon and its caption high.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Background, hover and pressed frames and caption colour: "AUCUN", "METAL", "BLEU_FONCE",
    // "BLEU_CLAIR" (also for ""), a look name, or a picture file.
    void PutFond(const QString& Fond, bool barre_outils_gene);
    void PutCroixFermer(bool is_visible);
    // Hides the hover and pressed frames.
    void PasDeSelection();
    void Clear();
    // False when the button was not added: its key is already there, or the bar is full
    // (the message says so).
    bool add_bouton(const QString& Cle, const QString& tag_bouton, const QString& Libelle, const QString& aide_en_ligne,
                    const QString& path_icone);
    void clear_ss_bouton(const QString& cle_bouton);
    // False when no button has the key or the button already holds 1000 sub-buttons.
    bool add_ss_bouton(const QString& Cle, const QString& tag_bouton, const QString& Libelle,
                       const QString& aide_en_ligne, const QString& cle_bouton);
    void Rafficher();
    void PutActif(const QString& Cle, bool is_actif);
    void PutActifQdDebTag(const QString& deb_tag, bool is_actif);
    void PutCoche(const QString& Cle, bool is_coche);

    // Small-icon mode: no captions, each slot as wide as its icon + 50; a button without
    // its icon keeps its caption.
    bool G_mode_reduit = false;

    // What the bar holds and shows (slots 0 to 24).
    int nb_boutons() const { return m_boutons.size(); }
    const UnBouton& Bouton(int i) const { return m_boutons.at(i); }
    const PartieAffichage& Icone(int s) const { return m_slots.at(s).Icone; }
    const PartieAffichage& LibIcone(int s) const { return m_slots.at(s).LibIcone; }
    const PartieAffichage& ZoneClick(int s) const { return m_slots.at(s).ZoneClick; }
    const PartieAffichage& ImageSsMenu(int s) const { return m_slots.at(s).ImageSsMenu; }
    const PartieAffichage& ImageCoche(int s) const { return m_slots.at(s).ImageCoche; }
    const PartieAffichage& ImageInactif(int s) const { return m_slots.at(s).ImageInactif; }
    const PartieAffichage& ImageFond() const { return m_fond; }
    const PartieAffichage& ImageSelect() const { return m_select; }
    const PartieAffichage& ImageSelectSs() const { return m_selectSs; }
    const PartieAffichage& ImageClic() const { return m_clic; }
    const PartieAffichage& CroixFermer() const { return m_croix; }
    // The buttons that do not fit the bar's width: left off it, listed behind the arrow at
    // its right end, which opens them as a menu (a button's list as its sub-menu).
    bool Deborde(int s) const { return m_slots.at(s).Deborde; }
    const PartieAffichage& FlecheDebord() const { return m_debord; }
    QMenu* MenuDebord() const { return m_menuDebord; }
    // Caption colour, 0x00BBGGRR.
    int CouleurLibelles() const { return m_couleurLibelles; }
    // Width of a text in the bar's font, twips.
    int LargeurTexte(const QString& texte) const;

    VQ_popup* popup;

signals:
    void BoutonClick(const QString& Cle, const QString& tag_bouton);
    void SsBoutonClick(const QString& Cle, const QString& tag_bouton, const QString& tag_parent);
    void CroixFermerClic();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent*) override;
    bool event(QEvent* e) override;

private:
    struct Slot {
        PartieAffichage Icone, LibIcone, ZoneClick, ImageSsMenu, ImageCoche, ImageInactif;
        // What the layout gave the slot a place for, and whether it lies past the bar's end.
        bool AvecBouton = false;
        bool AvecFleche = false;
        bool AvecLibelle = false;
        bool Deborde = false;
    };
    enum class Zone { Aucune, Bouton, Fleche, Croix, Debord };
    struct Cible {
        Zone zone = Zone::Aucune;
        int slot = -1;
    };

    void CacheTout();
    Cible CibleEn(int x, int y) const;
    void Survole(int s);
    void OuvreSsListe(int s);
    void ClicSlot(int s);
    void ChoixDansListe(short indice, const QString& MotCle);
    int HauteurTwips() const;
    void PlaceFondEtCroix();
    // Shows the slots that fit the bar's width and puts the others behind the arrow.
    void Dispose();
    void OuvreDebord();

    QList<UnBouton> m_boutons;
    std::array<Slot, NbMaxBoutons> m_slots;
    PartieAffichage m_fond, m_select, m_selectSs, m_clic, m_croix, m_debord;
    QMenu* m_menuDebord = nullptr;
    int m_couleurLibelles = 0;
    Cible m_appui;
};
