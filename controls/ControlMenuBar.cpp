/*
 * Draws a horizontal button bar, measured in twips, and turns mouse input into signals carrying
 * the keys and tags of buttons and list entries. What to show lives in m_boutons; where and
 * whether it shows lives in m_slots, matched by index. Adding buttons or entries changes just the
 * first, so Rafficher must follow to lay them out; it ends in Dispose, which moves what does not
 * fit behind an overflow arrow. Mouse handlers and tooltips find their target through CibleEn.
 * Rafficher clears ticks and disabled marks, so PutCoche and PutActif come after it.
 */
#include "controls/ControlMenuBar.h"

#include "controls/ImagesControles.h"
#include "controls/VQ_popup.h"
#include "core/DiversChemins.h"
#include "core/services/Look.h"
#include "platform/Messages.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace {

// Sizes are in twips and must pass through Twips::VersPixels before they meet Qt's pixel geometry.
constexpr int LargeurFleche = 165;
constexpr int LargeurDebord = 240;
constexpr int TailleIcone = 270;
constexpr int HauteurLibelle = 255;
constexpr int HautLibelle = 350;
constexpr int Blanc = 0xFFFFFF;
constexpr int Noir = 0x000000;
// Colours are 0x00BBGGRR, the reverse of Qt's order: this one is red 0x00, green 0x66, blue 0x99.
constexpr int BleuTable = 0x996600;

// Buttons that only open their list and never raise BoutonClick.
bool OuvreSeulementSaListe(const QString& cle) {
    // The match is exact and case-sensitive for these keys, by prefix for the two families below.
    // ClicSlot and OuvreDebord both rely on it, so a key added here loses its BoutonClick in the
    // bar and in the overflow menu alike.
    static const QStringList cles = {QStringLiteral("Couleur"),   QStringLiteral("Align"),        QStringLiteral("Taille"),
                                     QStringLiteral("Documents"), QStringLiteral("Outils"),       QStringLiteral("TypesDessins"),
                                     QStringLiteral("Statistiques")};
    return cles.contains(cle) || cle.startsWith(QLatin1String("Liste")) || cle.startsWith(QLatin1String("Videos"));
}

} // namespace

ControlMenuBar::ControlMenuBar(QWidget* parent) : QWidget(parent) {
    // Without tracking, Qt sends move events only while a mouse button is held, and the hover
    // frames would not follow the pointer.
    setMouseTracking(true);
    popup = new VQ_popup(this);
    popup->hide();
    connect(popup, &VQ_popup::ClicSurPopup, this, &ControlMenuBar::ChoixDansListe);

    const QString look = Look::LookEnCours();
    m_fond.Image = look == QLatin1String("2013") || look == QLatin1String("2014") ? QStringLiteral("Look_2013")
                   : look == QLatin1String("2016")                                ? QStringLiteral("Look_2016")
                                                                                  : QStringLiteral("FondBleuClair");
    m_fond.Visible = true;
    m_select.Image = QStringLiteral("ImageSelect");
    m_selectSs.Image = QStringLiteral("ImageSelect");
    m_clic.Image = QStringLiteral("ImageClic");
    m_croix.Image = QStringLiteral("CroixFermer");
    m_croix.Width = 120;
    m_croix.Height = 105;
    m_croix.Top = 120;
    m_debord.Image = QStringLiteral("ImageDebord");
    m_debord.Width = LargeurDebord;
    m_debord.ToolTip = QStringLiteral("Autres fonctions");
    for (Slot& s : m_slots) {
        s.Icone.Width = TailleIcone;
        s.Icone.Height = TailleIcone;
        s.LibIcone.Height = HauteurLibelle;
        // Rafficher advances by this width for a button with a list, so it has to be set before
        // the first layout.
        s.ImageSsMenu.Width = LargeurFleche;
        s.ImageSsMenu.Image = QStringLiteral("ImageSsMenu");
        s.ImageCoche.Image = QStringLiteral("ImageCoche");
        s.ImageInactif.Image = QStringLiteral("ImageInactif");
        s.ImageInactif.Width = TailleIcone;
        s.ImageInactif.Height = TailleIcone;
    }
    // Gives the cross its Left before any resize, since Dispose takes it as the end of the room
    // when the cross is shown.
    PlaceFondEtCroix();
}

int ControlMenuBar::HauteurTwips() const { return Twips::DePixels(height()); }

int ControlMenuBar::LargeurTexte(const QString& texte) const {
    return Twips::DePixels(QFontMetrics(font()).horizontalAdvance(texte));
}

// Chooses the background, the hover and pressed frames and the caption colour from a name or a
// picture file. An empty name counts as BLEU_CLAIR, and AUCUN hides the background while keeping
// frames and colour. A name that is neither listed nor an existing file changes nothing.
void ControlMenuBar::PutFond(const QString& Fond, bool barre_outils_gene) {
    const QString fond = Fond.isEmpty() ? QStringLiteral("BLEU_CLAIR") : Fond;
    if (fond == QLatin1String("AUCUN")) {
        m_fond.Visible = false;
        update();
        return;
    }
    // An empty select keeps the current frames and a negative couleur keeps the current caption
    // colour; this is how METAL changes the background alone.
    const auto choisit = [this](const QString& image, const QString& select, const QString& clic, int couleur) {
        m_fond.Image = image;
        // Drops a picture that an earlier call loaded from a file, so that it does not outlive the
        // switch to a named image.
        m_fond.Picture = QPixmap();
        if (!select.isEmpty()) {
            m_select.Image = select;
            m_selectSs.Image = select;
            m_clic.Image = clic;
        }
        if (couleur >= 0) m_couleurLibelles = couleur;
        m_fond.Visible = true;
    };
    if (fond == QLatin1String("METAL")) {
        choisit(QStringLiteral("FondMetal"), {}, {}, -1);
    } else if (fond == QLatin1String("BLEU_FONCE")) {
        choisit(QStringLiteral("FondBleuFonce"), {}, {}, Blanc);
    } else if (fond == QLatin1String("BLEU_CLAIR")) {
        choisit(QStringLiteral("FondBleuClair"), {}, {}, Noir);
    } else if (fond == QLatin1String("2009") || fond == QLatin1String("2010") || fond == QLatin1String("2011") ||
               fond == QLatin1String("2012") || fond == QLatin1String("2013") || fond == QLatin1String("2014") ||
               fond == QLatin1String("2016")) {
        // 2014 borrows the images of 2013. On a table bar, "2014" thus gives Look_2013,
        // ImageSelect2013_table and ImageClic2013_table with black captions, while "2010" gives
        // Look_2010 with the 2009 frames and blue captions.
        const QString annee = fond == QLatin1String("2014") ? QStringLiteral("2013") : fond;
        if (barre_outils_gene) {
            choisit(QStringLiteral("Look_%1_outils").arg(annee), QStringLiteral("ImageSelect%1").arg(annee),
                    QStringLiteral("ImageClic%1").arg(annee), Blanc);
        } else {
            // 2009, 2010 and 2011 share the frames of 2009.
            const QString cadres = annee == QLatin1String("2010") || annee == QLatin1String("2011") ? QStringLiteral("2009") : annee;
            const int couleur = annee == QLatin1String("2009") || annee == QLatin1String("2010") ? BleuTable : Noir;
            choisit(QStringLiteral("Look_%1").arg(annee), QStringLiteral("ImageSelect%1_table").arg(cadres),
                    QStringLiteral("ImageClic%1_table").arg(cadres), couleur);
        }
    } else if (Divers::FichierExiste(fond)) {
        const QPixmap image = ImagesControles::ChargeFichier(fond);
        if (image.isNull()) return;  // not a picture: the background stays
        m_fond.Picture = image;
        m_fond.Visible = true;
    }
    update();
}

// The cross takes room from the buttons, so the overflow is worked out again at once.
void ControlMenuBar::PutCroixFermer(bool is_visible) {
    m_croix.Visible = is_visible;
    Dispose();
}

// Hides the frames without touching the buttons' own state; the next move over a button brings the
// hover back.
void ControlMenuBar::PasDeSelection() {
    m_clic.Visible = false;
    m_select.Visible = false;
    m_selectSs.Visible = false;
    update();
}

void ControlMenuBar::CacheTout() {
    for (Slot& s : m_slots) {
        s.Icone.Visible = false;
        s.LibIcone.Visible = false;
        s.ZoneClick.Visible = false;
        s.ImageSsMenu.Visible = false;
        s.ImageCoche.Visible = false;
        s.ImageInactif.Visible = false;
    }
    m_select.Visible = false;
    m_selectSs.Visible = false;
    m_clic.Visible = false;
    update();
}

// The slots keep their old geometry and texts, which is harmless because the loops that lay out,
// hit-test and paint them stop at m_boutons.size().
void ControlMenuBar::Clear() {
    CacheTout();
    m_boutons.clear();
}

// Records a button without showing it. A key already present is refused silently, a full bar with
// a message; both return false. Keys must be unique because PutActif, PutCoche and the entry
// functions look buttons up by key.
bool ControlMenuBar::add_bouton(const QString& Cle, const QString& tag_bouton, const QString& Libelle,
                                const QString& aide_en_ligne, const QString& path_icone) {
    for (const UnBouton& b : m_boutons)
        if (b.Cle == Cle) return false;
    // The position in m_boutons is also the index into m_slots, so this cap bounds both.
    if (m_boutons.size() >= NbMaxBoutons) {
        Plateforme::MsgBox(QStringLiteral("ControlMenuBar.add_bouton: trop de boutons !!"), Plateforme::Boutons::OK);
        return false;
    }
    UnBouton b;
    b.Cle = Cle;
    b.tag_bouton = tag_bouton;
    b.Libelle = Libelle;
    b.aide_en_ligne = aide_en_ligne;
    b.path_icone = path_icone;
    m_boutons.append(b);
    return true;
}

// Empties the list of one button. Its arrow and the room it takes stay until the next Rafficher
// recomputes AvecFleche.
void ControlMenuBar::clear_ss_bouton(const QString& cle_bouton) {
    for (UnBouton& b : m_boutons) {
        if (b.Cle == cle_bouton) {
            b.ss_boutons.clear();
            return;
        }
    }
}

// Appends an entry, active at first, to the button named by cle_bouton; false means that the
// button is unknown or its list is full. Entry keys are not checked for duplicates.
bool ControlMenuBar::add_ss_bouton(const QString& Cle, const QString& tag_bouton, const QString& Libelle,
                                   const QString& aide_en_ligne, const QString& cle_bouton) {
    for (UnBouton& b : m_boutons) {
        if (b.Cle != cle_bouton) continue;
        if (b.ss_boutons.size() >= NbMaxSsBoutons) return false;
        b.ss_boutons.append({Cle, tag_bouton, Libelle, aide_en_ligne, true});
        return true;
    }
    return false;
}

// Rebuilds every slot from m_boutons, advancing x from left to right. For a caption 500 twips wide
// with an icon of 270 and a list: w is 600, the icon starts at 100 + 300 - 135 = 265, the button
// covers 100 to 700, the arrow 700 to 865, and the next button starts at 915.
void ControlMenuBar::Rafficher() {
    CacheTout();
    const int hauteur = HauteurTwips();
    int x = 100;
    for (int s = 0; s < m_boutons.size(); ++s) {
        const UnBouton& b = m_boutons[s];
        Slot& sl = m_slots[s];
        // Texts are copied into the slot, so a later change in m_boutons shows after another
        // Rafficher.
        sl.LibIcone.Caption = b.Libelle;
        sl.LibIcone.ToolTip = b.aide_en_ligne;
        sl.ZoneClick.ToolTip = b.aide_en_ligne;
        sl.Icone.ToolTip = b.aide_en_ligne;
        sl.Icone.Tag = b.Cle;
        // A missing icon leaves the picture empty and the part at its last size.
        sl.Icone.Picture = Divers::FichierExiste(b.path_icone) ? ImagesControles::ChargeFichier(b.path_icone) : QPixmap();
        if (!sl.Icone.Picture.isNull()) {
            // A picture larger than the icon's place is drawn down to it, so that it never
            // lies over the caption below it.
            QSize taille = sl.Icone.Picture.deviceIndependentSize().toSize();
            // The size is compared in logical pixels, so a high-density pixmap is not shrunk for
            // its extra pixels. Were the place 18 pixels, a 64 x 32 picture would become 18 x 9.
            const int place = Twips::VersPixels(TailleIcone);
            if (taille.width() > place || taille.height() > place) taille.scale(place, place, Qt::KeepAspectRatio);
            sl.Icone.Width = Twips::DePixels(taille.width());
            sl.Icone.Height = Twips::DePixels(taille.height());
        }
        // A button whose icon is missing shows its caption even among icons alone, so that
        // it never shows as nothing.
        sl.AvecLibelle = !G_mode_reduit || sl.Icone.Picture.isNull();
        // An icon alone gets 25 twips on either side, a caption 50; a normal icon of 270 therefore
        // makes a button 320 wide.
        const int w = sl.AvecLibelle ? LargeurTexte(b.Libelle) + 100 : sl.Icone.Width + 50;
        sl.LibIcone.Width = w;
        sl.Icone.Left = static_cast<int>(std::lround(x + w / 2.0 - sl.Icone.Width / 2.0));
        sl.Icone.Top = G_mode_reduit ? 30 : 80;
        sl.LibIcone.Left = x;
        sl.LibIcone.Top = HautLibelle;
        for (PartieAffichage* p : {&sl.ZoneClick, &sl.ImageCoche}) {
            p->Left = x;
            p->Top = 0;
            p->Width = w;
            p->Height = hauteur;
        }
        // The disabled mark must follow the icon's actual size, which the scaling above may have
        // changed.
        sl.ImageInactif.Left = sl.Icone.Left;
        sl.ImageInactif.Top = sl.Icone.Top;
        sl.ImageInactif.Width = sl.Icone.Width;
        sl.ImageInactif.Height = sl.Icone.Height;
        sl.ZoneClick.Caption.clear();
        x += w;
        sl.AvecFleche = !b.ss_boutons.isEmpty();
        if (sl.AvecFleche) {
            sl.ImageSsMenu.Left = x;
            sl.ImageSsMenu.Top = 0;
            sl.ImageSsMenu.Height = hauteur;
            x += sl.ImageSsMenu.Width;
        }
        // A button inactive at this moment is left out rather than greyed: its width stays
        // reserved and its arrow, if it has a list, still shows. Making it active again needs
        // another Rafficher, whereas PutActif on a button already laid out just toggles the grey
        // mark.
        sl.AvecBouton = b.actif;
        if (b.actif) x += 50;
        sl.ImageCoche.Visible = false;
        sl.ImageInactif.Visible = false;
    }
    Dispose();
    // sizeHint is computed from the slots just rebuilt, so the layout holding the bar has to ask
    // for it again.
    updateGeometry();
    update();
}

// Decides which buttons fit, without moving them. The first pass tests against the whole room; if
// one button sticks out, the arrow's room is taken off and the second pass tests again. With 5000
// twips and a last edge at 5200, the limit drops to 5000 - 290 = 4710, so a button ending at 4800
// goes too. It relies on the geometry left by Rafficher.
void ControlMenuBar::Dispose() {
    const auto droite = [this](int s) {
        const Slot& sl = m_slots[s];
        return sl.AvecFleche ? sl.ImageSsMenu.Right() : sl.ZoneClick.Right();
    };
    // The buttons end where the close cross begins.
    int fin = m_croix.Visible ? m_croix.Left : Twips::DePixels(width());
    bool deborde = false;
    for (int s = 0; s < m_boutons.size(); ++s) {
        const Slot& sl = m_slots[s];
        if ((sl.AvecBouton || sl.AvecFleche) && droite(s) > fin) deborde = true;
    }
    if (deborde) fin -= LargeurDebord + 50;
    for (int s = 0; s < m_boutons.size(); ++s) {
        Slot& sl = m_slots[s];
        sl.Deborde = (sl.AvecBouton || sl.AvecFleche) && droite(s) > fin;
        const bool montre = !sl.Deborde;
        sl.Icone.Visible = sl.AvecBouton && montre;
        sl.LibIcone.Visible = sl.AvecBouton && montre && sl.AvecLibelle;
        // Among icons alone, a caption stands in the middle of the bar, whatever its height.
        if (G_mode_reduit) sl.LibIcone.Top = std::max(0, (HauteurTwips() - HauteurLibelle) / 2);
        sl.ZoneClick.Visible = sl.AvecBouton && montre;
        sl.ImageSsMenu.Visible = sl.AvecFleche && montre;
    }
    // With 25 twips before it and 240 of its own, the overflow arrow ends 25 short of the room's
    // end.
    m_debord.Left = fin + 25;
    m_debord.Top = 0;
    m_debord.Height = HauteurTwips();
    m_debord.Visible = deborde;
    update();
}

// Builds the menu afresh from the slots that Dispose marked as left off, then runs it modally. A
// button without a list becomes a plain action. One with a list becomes a submenu, headed by the
// button's own action when it has one, since a submenu title cannot stand for the click.
void ControlMenuBar::OuvreDebord() {
    if (!m_menuDebord) m_menuDebord = new QMenu(this);
    QMenu& menu = *m_menuDebord;
    menu.clear();
    for (int s = 0; s < m_boutons.size(); ++s) {
        const Slot& sl = m_slots[s];
        if (!sl.Deborde) continue;
        const UnBouton& b = m_boutons[s];
        // Copied so that the actions carry their own key and tag and do not refer to m_boutons,
        // which may change while the menu object lives on.
        const QString cle = b.Cle, tag = b.tag_bouton;
        // A button that acts of itself, and the entries of its list after it.
        const bool clic = sl.AvecBouton && !OuvreSeulementSaListe(b.Cle);
        const auto ajoute_bouton = [&](QMenu& dans) {
            QAction* a = dans.addAction(b.Libelle, this, [this, cle, tag] { emit BoutonClick(cle, tag); });
            a->setEnabled(b.actif);
            a->setToolTip(b.aide_en_ligne);
        };
        if (!sl.AvecFleche) {
            if (clic) ajoute_bouton(menu);
            continue;
        }
        QMenu* liste = menu.addMenu(b.Libelle);
        // The submenu follows the grey mark, as the arrow in the bar does, while the action inside
        // follows b.actif.
        liste->setEnabled(!sl.ImageInactif.Visible);
        if (clic) {
            ajoute_bouton(*liste);
            liste->addSeparator();
        }
        for (const UnSsBouton& ss : b.ss_boutons) {
            if (ss.Libelle.isEmpty()) continue;
            if (VQ_popup::IsSeparateur(ss.Libelle)) {
                liste->addSeparator();
                continue;
            }
            const QString ss_cle = ss.Cle, ss_tag = ss.tag_bouton;
            QAction* a = liste->addAction(ss.Libelle, this, [this, ss_cle, ss_tag, tag] { emit SsBoutonClick(ss_cle, ss_tag, tag); });
            a->setEnabled(ss.actif);
        }
    }
    if (menu.isEmpty()) return;
    m_clic.Left = m_debord.Left;
    m_clic.Top = 0;
    m_clic.Width = m_debord.Width;
    m_clic.Height = m_debord.Height;
    m_clic.Visible = true;
    update();
    // Under its arrow, right-aligned with the bar's end.
    const QRect fleche = m_debord.Pixels();
    // Subtracting the menu's width aligns the right edges; the next line keeps a menu wider than
    // that from starting left of the bar.
    QPoint ou = mapToGlobal(QPoint(fleche.right() - menu.sizeHint().width() + 1, height()));
    ou.setX(std::max(ou.x(), mapToGlobal(QPoint(0, 0)).x()));
    // exec returns once the menu is closed, so the pressed frame stays for as long as the menu is
    // open.
    menu.exec(ou);
    m_clic.Visible = false;
    update();
}

// Stops at the first match, looking at a button and then at its entries before the next button, so
// an entry can hide a later button with the same key. A button is greyed at once; an entry's state
// is read when its list is next opened, hence no repaint.
void ControlMenuBar::PutActif(const QString& Cle, bool is_actif) {
    for (int s = 0; s < m_boutons.size(); ++s) {
        UnBouton& b = m_boutons[s];
        if (b.Cle == Cle) {
            b.actif = is_actif;
            m_slots[s].ImageInactif.Visible = !is_actif;
            update();
            return;
        }
        for (UnSsBouton& ss : b.ss_boutons) {
            if (ss.Cle == Cle) {
                ss.actif = is_actif;
                return;
            }
        }
    }
}

// Unlike PutActif, this goes through all buttons and entries, so one prefix can switch a whole
// group.
void ControlMenuBar::PutActifQdDebTag(const QString& deb_tag, bool is_actif) {
    for (int s = 0; s < m_boutons.size(); ++s) {
        UnBouton& b = m_boutons[s];
        if (b.tag_bouton.startsWith(deb_tag)) {
            b.actif = is_actif;
            m_slots[s].ImageInactif.Visible = !is_actif;
        }
        for (UnSsBouton& ss : b.ss_boutons)
            if (ss.tag_bouton.startsWith(deb_tag)) ss.actif = is_actif;
    }
    update();
}

// The tick is kept in the slot alone, not in m_boutons, so it has to be set again after each
// Rafficher.
void ControlMenuBar::PutCoche(const QString& Cle, bool is_coche) {
    for (int s = 0; s < m_boutons.size(); ++s) {
        if (m_boutons[s].Cle == Cle) {
            m_slots[s].ImageCoche.Visible = is_coche;
            update();
            return;
        }
    }
}

// Takes twips. The cross and the overflow arrow come first, and within a slot the arrow comes
// before the button. Slots left off are skipped because their geometry still lies where they would
// have stood.
ControlMenuBar::Cible ControlMenuBar::CibleEn(int x, int y) const {
    if (m_croix.Contient(x, y)) return {Zone::Croix, -1};
    if (m_debord.Contient(x, y)) return {Zone::Debord, -1};
    for (int s = m_boutons.size() - 1; s >= 0; --s) {
        const Slot& sl = m_slots[s];
        if (sl.Deborde) continue;
        if (sl.ImageSsMenu.Contient(x, y)) return {Zone::Fleche, s};
        if (sl.ZoneClick.Contient(x, y) || sl.Icone.Contient(x, y) || sl.LibIcone.Contient(x, y) ||
            sl.ImageCoche.Contient(x, y))
            return {Zone::Bouton, s};
    }
    return {};
}

// Puts the hover frames on a button and, if it has a list, on its arrow as well. LibIcone serves
// as the button's column: Rafficher sets its Left and Width even when the caption is not shown.
void ControlMenuBar::Survole(int s) {
    const Slot& sl = m_slots[s];
    if (sl.ImageInactif.Visible) return;
    const int hauteur = HauteurTwips();
    m_select.Left = sl.LibIcone.Left;
    m_select.Top = 0;
    m_select.Width = sl.LibIcone.Width;
    m_select.Height = hauteur;
    m_select.Visible = true;
    if (!m_boutons[s].ss_boutons.isEmpty()) {
        m_selectSs.Left = sl.ImageSsMenu.Left;
        m_selectSs.Top = 0;
        m_selectSs.Width = sl.ImageSsMenu.Width;
        m_selectSs.Height = hauteur;
        m_selectSs.Visible = true;
    } else {
        m_selectSs.Visible = false;
    }
    update();
}

// Fills the shared popup with the entries of slot s and opens it under the button. All the items
// carry the same key, "FCT:" and the slot number counted from 1, so slot 2 gives "FCT:3"; the
// entry itself is known by its position.
void ControlMenuBar::OuvreSsListe(int s) {
    const Slot& sl = m_slots[s];
    if (sl.ImageInactif.Visible) return;
    m_clic.Left = sl.ImageSsMenu.Left;
    m_clic.Top = 0;
    m_clic.Width = sl.ImageSsMenu.Width;
    m_clic.Height = HauteurTwips();
    m_clic.Visible = true;
    update();
    popup->Clear();
    const UnBouton& b = m_boutons[s];
    if (b.ss_boutons.isEmpty()) return;
    int position = 0;
    for (const UnSsBouton& ss : b.ss_boutons) {
        if (ss.Libelle.isEmpty()) continue;
        QString libelle = ss.Libelle;
        QString cle = QStringLiteral("FCT:%1").arg(s + 1);
        popup->AddItem(libelle, cle);
        // Positions start at 1 and skip entries without text. ChoixDansListe must count the same
        // way, or a click would raise the wrong entry.
        popup->EnableItemIndex(++position, ss.actif);
    }
    // Under the button and its arrow, as a menu button opens its menu.
    QRect bouton = sl.ImageSsMenu.Visible ? sl.ImageSsMenu.Pixels() : QRect();
    // Joins button and arrow into one rectangle; a null rectangle adds nothing to the union, so
    // either part may be absent.
    if (sl.ZoneClick.Visible) bouton |= sl.ZoneClick.Pixels();
    popup->aff_popup_sous(QRect(mapToGlobal(bouton.topLeft()), bouton.size()), false);
}

// Turns the popup's answer back into an entry. "FCT:3" with indice 2 means m_boutons[2] and its
// second entry with text: for "A", "" and "B" that is "B". A foreign key, or a number outside the
// present buttons, is ignored.
void ControlMenuBar::ChoixDansListe(short indice, const QString& MotCle) {
    if (!MotCle.startsWith(QLatin1String("FCT:"))) return;
    bool ok = false;
    const int n = MotCle.mid(4).toInt(&ok);
    if (!ok || n < 1 || n > m_boutons.size()) return;
    const UnBouton& b = m_boutons[n - 1];
    int position = 0;
    for (const UnSsBouton& ss : b.ss_boutons) {
        if (ss.Libelle.isEmpty()) continue;
        if (++position == indice) {
            emit SsBoutonClick(ss.Cle, ss.tag_bouton, b.tag_bouton);
            return;
        }
    }
}

// A button that just opens its list does so wherever it is clicked; the others raise BoutonClick
// if active, and their list is reached by the arrow.
void ControlMenuBar::ClicSlot(int s) {
    const UnBouton& b = m_boutons[s];
    if (OuvreSeulementSaListe(b.Cle)) {
        if (!b.ss_boutons.isEmpty()) OuvreSsListe(s);
        return;
    }
    if (b.actif) emit BoutonClick(b.Cle, b.tag_bouton);
}

void ControlMenuBar::PlaceFondEtCroix() {
    m_fond.Left = 0;
    m_fond.Top = 0;
    m_fond.Width = Twips::DePixels(width());
    m_fond.Height = HauteurTwips();
    // The cross is 120 wide, which leaves 180 twips between it and the bar's right edge.
    m_croix.Left = Twips::DePixels(width()) - 300;
}

void ControlMenuBar::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Must run before Dispose, which reads the cross's new Left as the limit for the buttons.
    PlaceFondEtCroix();
    Dispose();
}

void ControlMenuBar::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    const Cible c = CibleEn(Twips::DePixels(p.x()), Twips::DePixels(p.y()));
    setCursor(c.zone == Zone::Croix ? ImagesControles::CurseurMain() : QCursor(Qt::ArrowCursor));
    // Over the cross or the overflow arrow neither branch applies, and the frames stay as they
    // were.
    if (c.zone == Zone::Bouton || c.zone == Zone::Fleche)
        Survole(c.slot);
    else if (c.zone == Zone::Aucune)
        PasDeSelection();
}

void ControlMenuBar::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    const Cible c = CibleEn(Twips::DePixels(p.x()), Twips::DePixels(p.y()));
    // Remembered so that the release counts as a click only on the same target, which lets the
    // user slide off to cancel.
    m_appui = c;
    if (c.zone == Zone::Bouton) {
        const Slot& sl = m_slots[c.slot];
        // The press stays recorded, so the release still reaches ClicSlot; there b.actif, or the
        // same grey mark in OuvreSsListe, stops the action.
        if (sl.ImageInactif.Visible) return;
        // Placed as the hover frame is.
        m_clic.Left = sl.LibIcone.Left;
        m_clic.Top = 0;
        m_clic.Width = sl.LibIcone.Width;
        m_clic.Height = HauteurTwips();
        m_clic.Visible = true;
        update();
    } else if (c.zone == Zone::Fleche) {
        // Lists open on the press, so the recorded press is dropped first and the release that
        // follows starts nothing more.
        m_appui = {};
        OuvreSsListe(c.slot);
    } else if (c.zone == Zone::Debord) {
        m_appui = {};
        OuvreDebord();
    }
}

void ControlMenuBar::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    const Cible c = CibleEn(Twips::DePixels(p.x()), Twips::DePixels(p.y()));
    const Cible appui = m_appui;
    // Cleared before any signal goes out, so a handler that runs its own event loop finds no press
    // pending.
    m_appui = {};
    if (c.zone == Zone::Bouton || c.zone == Zone::Fleche) {
        m_clic.Visible = false;
        update();
    }
    if (e->button() != Qt::LeftButton || appui.zone != c.zone || appui.slot != c.slot) return;
    if (c.zone == Zone::Bouton)
        ClicSlot(c.slot);
    else if (c.zone == Zone::Croix)
        emit CroixFermerClic();
}

void ControlMenuBar::leaveEvent(QEvent* e) {
    QWidget::leaveEvent(e);
    // The mouse gone elsewhere leaves no hover behind (not while a list is open).
    if (!QApplication::activePopupWidget() && !QApplication::activeModalWidget()) PasDeSelection();
}

bool ControlMenuBar::event(QEvent* e) {
    // Tooltips are looked up by hand because the buttons are painted areas, not child widgets.
    // Where there is no text, an earlier tooltip is hidden.
    if (e->type() == QEvent::ToolTip) {
        auto* he = static_cast<QHelpEvent*>(e);
        const int x = Twips::DePixels(he->pos().x()), y = Twips::DePixels(he->pos().y());
        const Cible c = CibleEn(x, y);
        QString texte;
        if (c.zone == Zone::Bouton) texte = m_slots[c.slot].ZoneClick.ToolTip;
        if (c.zone == Zone::Debord) texte = m_debord.ToolTip;
        if (texte.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(he->globalPos(), texte, this);
        return true;
    }
    return QWidget::event(e);
}

// The order sets what covers what: background, hover and pressed frames, then for each slot the
// tick under the icon and the disabled mark over everything else.
void ControlMenuBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    m_fond.DessineImage(p);
    m_select.DessineImage(p);
    m_selectSs.DessineImage(p);
    m_clic.DessineImage(p);
    p.setFont(font());
    p.setPen(Couleurs::VersQColor(m_couleurLibelles));
    for (int s = 0; s < m_boutons.size(); ++s) {
        const Slot& sl = m_slots[s];
        // Dispose does not hide the tick and the disabled mark, so a slot left off has to be
        // skipped here as a whole.
        if (sl.Deborde) continue;
        sl.ImageCoche.DessineImage(p);
        sl.Icone.DessineImage(p);
        if (sl.LibIcone.Visible) p.drawText(sl.LibIcone.Pixels(), Qt::AlignHCenter | Qt::AlignTop, sl.LibIcone.Caption);
        sl.ImageSsMenu.DessineImage(p);
        sl.ImageInactif.DessineImage(p);
    }
    m_debord.DessineImage(p);
    m_croix.DessineImage(p);
}

QSize ControlMenuBar::sizeHint() const {
    // The width that shows every button, the ones left off included.
    int droite = 0;
    for (int s = 0; s < m_boutons.size() && s < NbMaxBoutons; ++s) {
        // AvecBouton and AvecFleche are tested rather than the Visible flags, which Dispose clears
        // for the buttons left off.
        const Slot& sl = m_slots[s];
        if (sl.AvecBouton) droite = std::max(droite, sl.ZoneClick.Right());
        if (sl.AvecFleche) droite = std::max(droite, sl.ImageSsMenu.Right());
    }
    const QSize m = minimumSizeHint();
    return QSize(std::max(Twips::VersPixels(droite + 100), m.width()), std::max(Twips::VersPixels(1005), m.height()));
}

QSize ControlMenuBar::minimumSizeHint() const {
    // Icons alone need 270 + 60 = 330 twips; with captions it takes 350 + 255 + 30 = 635, down to
    // the foot of the caption plus a margin.
    const int haut = G_mode_reduit ? TailleIcone + 60 : HautLibelle + HauteurLibelle + 30;
    return QSize(Twips::VersPixels(TailleIcone + 200), Twips::VersPixels(haut));
}
