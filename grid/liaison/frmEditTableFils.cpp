/*
 * Runs a dialog that shows a table's rows in a grid, to edit them or to pick from them, and
 * answers through the caller's ClassUneAdresse. Initialisation comes before exec: it loads the
 * rows through ControlBDLiaison, settles the write state and sizes the window. OK saves first and
 * closes only if the save was not refused; the other ways out pass through done, which may ask and
 * then run that same OK. Rows of a table with its own file are written there, while those of a
 * sub-table come back as text for the parent's field.
 */
#include "grid/liaison/ControlBDLiaison.h"
#include "grid/liaison/frmEditTableFils.h"

#include "controls/ControlBouton.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/ClassUneAdresse.h"
#include "core/services/DiversFichiers.h"
#include "core/fenetres/CopieFenetre.h"
#include "core/services/DiversTextes.h"
#include "core/EtatApplication.h"
#include "core/services/Look.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "grid/NoticeTechnique.h"
#include "platform/fenetres/Fond.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "platform/fenetres/TitresFenetres.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <algorithm>

namespace {

// The modes that Initialisation opens without the right to write, whatever the caller asked for.
bool ModeSelection(const QString& mode) {
    return mode == QLatin1String("CADI") || mode == QLatin1String("SUPER_DICO") ||
           mode == QLatin1String("GENE_FICHIER") || mode == QLatin1String("LISTE_AFTER_CLICK_GRAPHIQUE");
}

// A QLabel has no click signal: a link made here reacts only through eventFilter.
QLabel* LienBleu(QWidget* parent, const QString& texte) {
    auto* l = new QLabel(texte, parent);
    l->setStyleSheet(QStringLiteral("color: blue;"));
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

// The desktop work area in twips.
QRect ZoneTravail() {
    // Without a screen, a 1024 x 768 area stands in so that the size computations still have
    // bounds.
    const QScreen* ecran = QGuiApplication::primaryScreen();
    const QRect r = ecran ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
    return {Twips::DePixels(r.left()), Twips::DePixels(r.top()), Twips::DePixels(r.width()),
            Twips::DePixels(r.height())};
}

} // namespace

void frmEditTableFils::Ouvre(const ArgsTableFils& a, ClassUneAdresse& sortie) {
    frmEditTableFils fenetre(G_frmMain().Fenetre);
    fenetre.Initialisation(a.mode_fonctionnement, a.lib_table, a.nom_table, a.identifiant, sortie, a.nom_table_pere,
                           a.attr_pere, a.tab_val_pere, a.ModeEcriture, a.valeur_recherche, a.dossier_pere,
                           a.consultation_seule);
    // The caller's hook runs once the rows are loaded and before the window shows.
    if (a.prepare_grille) a.prepare_grille(*fenetre.Tableur);
    fenetre.exec();
    // Taken from G_Valider and not from exec's result, which ends as Rejected when the edits were
    // saved on the way out.
    if (a.valide) *a.valide = fenetre.G_Valider;
}

frmEditTableFils::frmEditTableFils(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Edition d'une table fille"));
    setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint);
    Tableur = new ControlTableur(this);
    Titre = new QLabel(this);
    Titre->setAlignment(Qt::AlignCenter);
    QFont gras = Titre->font();
    gras.setBold(true);
    Titre->setFont(gras);
    Titre->hide();
    Rechercher = new QLineEdit(this);
    ToutSelect = LienBleu(this, QStringLiteral("Sélectionner tout"));
    ToutDeselect = LienBleu(this, QStringLiteral("Désélectionner tout"));
    HardCopy = new QLabel(this);
    HardCopy->setCursor(Qt::PointingHandCursor);
    HardCopy->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(16, 16));
    HardCopy->setToolTip(QStringLiteral("Copier la fenêtre dans le presse-papier, puis la coller dans un autre programme"));
    Valider = new ControlBouton(this);
    Quitter = new ControlBouton(this);
    // The search box is filtered for its arrow keys, the three labels for their clicks.
    for (QWidget* w : {static_cast<QWidget*>(Rechercher), static_cast<QWidget*>(ToutSelect),
                       static_cast<QWidget*>(ToutDeselect), static_cast<QWidget*>(HardCopy)})
        w->installEventFilter(this);
    connect(Valider, &ControlBouton::Click, this, &frmEditTableFils::Valider_Click);
    connect(Quitter, &ControlBouton::Click, this, &frmEditTableFils::Quitter_Click);
    connect(Rechercher, &QLineEdit::textChanged, this, &frmEditTableFils::RechercheRapide);
    connect(Tableur, &ControlTableur::DbleClick, this, [this] {
        if (m_mode == QLatin1String("SUPER_DICO")) Valider_Click();
    });
    // Unlocking the grid gives this window the right to save, and Valeur_bool tells the caller so.
    connect(Tableur, &ControlTableur::Deverrouillage, this, [this] {
        m_ecriture = true;
        if (m_sortie) m_sortie->Valeur_bool = true;
    });
    connect(Tableur, &ControlTableur::Sauvegarder, this, [this] {
        if (m_ecriture) EnregistreTableFille();
    });
    connect(Tableur, &ControlTableur::ResultFormuleChange, this, [this] {
        if (Tableur->G_CalculPresent) Tableur->CalculerLesColonnes();
    });
}

// Keeps the last part of a '|' path: "0000003|0000012" gives "0000012", and a value without '|'
// comes back whole. A sub-table text is returned as it is, before any cut at '|'.
QString frmEditTableFils::IdentifiantFilsDe(const QString& identifiant) {
    if (identifiant.startsWith(QLatin1String("EnTeTe"))) return identifiant;
    return identifiant.isEmpty() ? QString() : identifiant.section('|', -1);
}

// Twips: 350 a row, or the tallest picture's height when there are pictures, plus 1000. 20 rows
// without pictures give 8000; 5 rows give 2750, raised to 4000.
int frmEditTableFils::HauteurGrille(long nb_lignes, bool photo_presente, int photo_hauteur_max) {
    const long h = nb_lignes * (photo_presente ? photo_hauteur_max : 350) + 1000;
    return static_cast<int>(std::max(4000L, std::min(h, 10000000L)));
}

void frmEditTableFils::Place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(Twips::RectVersPixels(left, top, width, height));
}

void frmEditTableFils::Initialisation(const QString& ModeFonctionnement, const QString& lib_table,
                                      const QString& nom_table, const QString& identifiant,
                                      ClassUneAdresse& identifiant_sortie, const QString& nom_table_pere,
                                      const QString& attr_pere, const QString& tab_val_pere, bool ModeEcriture,
                                      const QString& valeur_recherche, const QString& dossier_pere,
                                      bool consultation_seule) {
    auto& etat = G_frmMain();
    // Holds off resizeEvent and RechercheRapide until the rows, the visible controls and the sizes
    // are settled.
    m_init_en_cours = true;
    m_sous_table = false;
    G_Valider = false;
    Plateforme::FondUni(this, Couleurs::VersQColor(Look::CouleurFondTableur()));
    Valider->TypeBouton(QStringLiteral("OK"));
    Valider->Caption(QStringLiteral("OK"));
    Quitter->TypeBouton(QStringLiteral("CANCEL"));
    Quitter->Caption(QStringLiteral("Annuler"));
    Titre->hide();
    ControlBD* bd = etat.ControlBD;
    if (bd) bd->GetValeurDico(QString(), QString(), QString(), QString(), QString());

    m_mode = ModeFonctionnement;
    m_ecriture = ModeEcriture;
    // A table the parameter file does not describe: the binding says so, and the window
    // closes as soon as it shows, its caller's result untouched.
    const auto Cherche = [&](const QString& nom) {
        // An empty name gives null without being an error: a table opened without a parent has
        // none to find.
        const auto* t = nom.isEmpty() ? nullptr : etat.G_ListeTables.Find(nom);
        return t ? *t : nullptr;
    };
    m_table = Cherche(nom_table);
    m_table_pere = Cherche(nom_table_pere);
    // A parent counts as missing only when one was named; an unknown parent field sets the flag
    // too, further down.
    m_table_absente = !m_table || (!nom_table_pere.isEmpty() && !m_table_pere);
    Plateforme::Titre(*this, lib_table);
    m_dossier_pere = dossier_pere;
    m_attr_pere = attr_pere;
    // A path such as "0000003|0000012" keeps "0000012", the key that ends the child's file name.
    m_id_fils = identifiant.isEmpty() ? QString() : identifiant.section('|', -1);
    m_sortie = &identifiant_sortie;
    // The answer starts as the value received, so a cancelled window gives the caller back its own
    // identifier.
    identifiant_sortie.str_valeur = identifiant;
    identifiant_sortie.Valeur_bool = ModeEcriture;
    if (m_table_pere && !attr_pere.isEmpty()) {
        const auto* attr = m_table_pere->ListeAttribut.Find(attr_pere);
        if (!attr || !*attr) m_table_absente = true;
        else if ((*attr)->TypeAttr.startsWith(QLatin1String("TABLO:"))) m_sous_table = true;
    }
    // Here the identifier is the rows' text itself: it replaces the part cut after the last '|'
    // above, and the save will return text.
    if (identifiant.startsWith(QLatin1String("EnTeTe"))) {
        m_sous_table = true;
        m_id_fils = identifiant;
    }

    if (bd) {
        // A copy, because a merged display changes the mode to "MULTI_BASE" or "MULTI_TABLE",
        // while m_mode is still compared with the caller's modes until OK.
        QString mode = m_mode;
        // An empty m_dossier_pere comes back as the table's folder, and the save passes that same
        // folder on. The MySQL copy is read first only if the table asks for it.
        ControlBDLiaison(*bd).AfficheTableType(nom_table, m_id_fils, Tableur, mode, nom_table_pere, attr_pere, tab_val_pere, -1, true,
                             m_dossier_pere, m_table && m_table->GetMySqlQdAffTable, false, false);
    }
    if (Tableur->G_CalculPresent) Tableur->CalculerLesColonnes();
    if (ModeSelection(m_mode) || m_table_absente) m_ecriture = false;
    // The search box needs a search field declared by the table; "GENE_FICHIER" goes without the
    // box.
    const bool recherche = m_table && !m_table->NomAttrRecherche.isEmpty() &&
                           (m_mode == QLatin1String("LISTE_AFTER_CLICK_GRAPHIQUE") ||
                            m_mode == QLatin1String("CADI") || m_mode == QLatin1String("SUPER_DICO"));
    Rechercher->setVisible(recherche);
    ToutSelect->setVisible(m_mode == QLatin1String("CADI"));
    ToutDeselect->setVisible(m_mode == QLatin1String("CADI"));
    // The load locked the grid from the tables' rights alone; this adds the caller's ModeEcriture
    // and the selection modes.
    if (!m_ecriture) Tableur->PutVerrouille(true);

    // Size from the rows, within the desktop's work area.
    const QRect zone = ZoneTravail();
    int largeur = 4000;
    // The window, its margins and its frame included, stays within the work area's width.
    const int cadre = Twips::DePixels(std::max(0, frameGeometry().width() - width()));
    if (bd && m_table)
        largeur = static_cast<int>(bd->LargeurIncrustationTable(nom_table, zone.width() - 400 - cadre));
    // Needs the loaded rows: their count and the picture height decide how tall the grid wants to
    // be.
    const int hauteur_grille = HauteurGrille(Tableur->GetNbLignes(), Tableur->G_PhotoPresente, Tableur->G_PhotoHauteurMax);
    int hauteur = m_top_grille + hauteur_grille + 1400;
    m_top_bloque = false;
    const int cadre_haut = Twips::DePixels(std::max(0, frameGeometry().height() - height()));
    // Too many rows for the desktop: the window takes the full work area height, and PlaceEnHaut
    // will keep it at the top of that area.
    if (zone.height() - cadre_haut < hauteur) {
        hauteur = zone.height() - cadre_haut;
        m_top_bloque = true;
        m_top_zone = zone.top();
    }
    Place(Tableur, 120, m_top_grille, largeur, hauteur_grille);
    // A maximized or minimized window keeps its state. Otherwise the width is the grid's plus 400
    // for the margins, raised to LargeurMinimale, the work area's width having the last word.
    if (!isMaximized() && !isMinimized())
        resize(Twips::TailleVersPixels(std::min(std::max(largeur + 400, LargeurMinimale()), zone.width() - cadre), std::max(hauteur, 3000)));
    m_init_en_cours = false;
    // Lays the controls out now, since resizes were ignored until the flag fell. The null event
    // skips the base class handler.
    resizeEvent(nullptr);

    // Setting the text fires textChanged and so RechercheRapide: this must follow the loading of
    // the rows and the end of m_init_en_cours, or the search would be ignored.
    if (!valeur_recherche.isEmpty()) {
        Rechercher->setText(valeur_recherche);
        Rechercher->selectAll();
    }
    if (etat.Fenetre) setWindowIcon(etat.Fenetre->windowIcon());
    // Hides the controls only; the grid's lock follows m_ecriture, not this flag.
    if (consultation_seule) {
        Valider->hide();
        ToutSelect->hide();
        ToutDeselect->hide();
    }
}

// To be called after Initialisation, which hides the title and gives the grid the width used here.
// The grid moves down to 420 twips; its height is adjusted at the next resizeEvent, which reads
// m_top_grille.
void frmEditTableFils::AfficherTitre(const QString& mess_Titre) {
    Titre->setText(mess_Titre);
    Place(Titre, 120, 120, Twips::DePixels(Tableur->width()), 300);
    m_top_grille = 120 + 300;
    Tableur->move(Tableur->x(), Twips::VersPixels(m_top_grille));
    Titre->show();
}

void frmEditTableFils::AffichageNT(const QString& le_modele, const QString& les_caracteristiques,
                                   const QString& les_prix_caracteristiques, const QString& les_qte_caracteristiques) {
    NoticeTechnique::AffichageNT(*Tableur, le_modele, les_caracteristiques, les_prix_caracteristiques,
                                 les_qte_caracteristiques);
}

void frmEditTableFils::resizeEvent(QResizeEvent* e) {
    if (e) QDialog::resizeEvent(e);
    if (m_init_en_cours || isMinimized()) return;
    const int l = Twips::DePixels(width());
    const int h = Twips::DePixels(height());
    const int l_min = LargeurMinimale();
    // Too small a window is enlarged, and the layout is left to the event that this resize brings.
    if (l < l_min || h < 3000) {
        resize(Twips::TailleVersPixels(std::max(l, l_min), std::max(h, 3000)));
        return;
    }
    // The strip below the grid is fixed: with h = 6000 and m_top_grille = 420 the grid is 4480
    // high and ends at 4900, and the controls start at 5000.
    Place(Tableur, 120, m_top_grille, l - 400, std::max(0, h - m_top_grille - 1100));
    const int top = h - 1000;
    // The buttons follow the right edge: for l = 8000, OK spans 5000 to 6300 and Annuler 6500 to
    // 7800. The other controls keep fixed positions from the left.
    Place(Valider, l - 3000, top, 1300, 400);
    Place(Quitter, l - 1500, top, 1300, 400);
    Place(HardCopy, 240, top, 300, 300);
    Place(Rechercher, 720, top, 1695, 300);
    Place(ToutSelect, 2640, top, 1500, 300);
    Place(ToutDeselect, 4200, top, 1700, 300);
    if (!Rechercher->text().isEmpty()) RechercheRapide();
}

// Never narrower than the row of controls below the grid (what shows of it: the search box,
// the selection links, the buttons) and the grid's own search bar: nothing lies over
// another or outside the window.
int frmEditTableFils::LargeurMinimale() const {
    // Each value is the right edge of a control as placed in resizeEvent (720 + 1695 = 2415 for
    // the search box), so both methods must change together. With both links and OK shown: 5900 +
    // 100 + 3000 = 9000.
    int gauche = 540;
    // isHidden and not isVisible: before the window is shown, isVisible is false for every child,
    // even those meant to appear.
    if (!Rechercher->isHidden()) gauche = 2415;
    if (!ToutSelect->isHidden()) gauche = 4140;
    if (!ToutDeselect->isHidden()) gauche = 5900;
    const int boutons = Valider->isHidden() ? 1500 : 3000;
    int barre = 0;
    // Looks for the rightmost shown control of the bar. QRect::right() is one pixel short of the
    // edge, hence the + 1; 120 + 280 is the 400 by which the grid is narrower than the window.
    if (Tableur->FrameSommaire && !Tableur->FrameSommaire->isHidden())
        for (const QWidget* w : Tableur->FrameSommaire->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->isHidden()) barre = std::max(barre, Twips::DePixels(w->geometry().right() + 1) + 120 + 280);
    return std::max({4500, gauche + 100 + boutons, barre});
}

void frmEditTableFils::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (m_table_absente) {
        // Delayed until the event loop runs: closing inside the show event would come before exec
        // has started its loop. The base class done is called directly, with no question about
        // changes.
        QTimer::singleShot(0, this, [this] { QDialog::done(QDialog::Rejected); });
        return;
    }
    // In this order, the fit to the screen has the last word on the position.
    PlaceEnHaut();
    TientDansEcran();
}

// Once shown its frame is known: the window, frame included, is cut to the work area and
// moved into it.
void frmEditTableFils::TientDansEcran() {
    const QScreen* ecran = screen();
    if (!ecran || windowState() != Qt::WindowNoState) return;
    const QRect dispo = ecran->availableGeometry();
    // What the title bar and borders add around the client area; resize counts without them, move
    // with them.
    const QSize cadre = frameGeometry().size() - size();
    const QSize taille(std::min(width(), dispo.width() - cadre.width()), std::min(height(), dispo.height() - cadre.height()));
    if (taille != size()) resize(taille);
    QRect f = frameGeometry();
    // Right and bottom first, left and top last: a frame too large for the area keeps its top left
    // corner visible. In an area 1920 wide starting at 0, a frame of 800 at x = 1300 moves to
    // 1120.
    if (f.right() > dispo.right()) f.moveRight(dispo.right());
    if (f.bottom() > dispo.bottom()) f.moveBottom(dispo.bottom());
    if (f.left() < dispo.left()) f.moveLeft(dispo.left());
    if (f.top() < dispo.top()) f.moveTop(dispo.top());
    if (f.topLeft() != frameGeometry().topLeft()) move(f.topLeft());
}

// Acts only on a window cut to the work area's height, and leaves its horizontal position alone.
void frmEditTableFils::PlaceEnHaut() {
    if (m_top_bloque && windowState() == Qt::WindowNoState) move(x(), Twips::VersPixels(m_top_zone));
}

void frmEditTableFils::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // A window as high as the work area goes back to its top each time it is activated.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) PlaceEnHaut();
}

// Runs on each change of the text and after each layout; an empty text leaves the current row as
// it is.
void frmEditTableFils::RechercheRapide() {
    if (m_init_en_cours || Rechercher->text().isEmpty() || !m_table) return;
    Tableur->SelectLigneAttrValeur(m_table->NomAttrRecherche, Rechercher->text(), true);
}

bool frmEditTableFils::eventFilter(QObject* objet, QEvent* e) {
    if (objet == Rechercher && e->type() == QEvent::KeyPress) {
        // Up and Down move the grid's row while the focus stays in the search box, so typing can
        // go on. Returning true keeps the key from the box.
        const int touche = static_cast<QKeyEvent*>(e)->key();
        if (touche == Qt::Key_Up) {
            Tableur->SelectLignePrecedente();
            return true;
        }
        if (touche == Qt::Key_Down) {
            Tableur->SelectLigneSuivante();
            return true;
        }
    }
    if (e->type() == QEvent::MouseButtonRelease) {
        // Selecting or deselecting all rows makes sense only in "CADI", the mode whose answer is
        // read with GetTabCadi.
        if ((objet == ToutSelect || objet == ToutDeselect) && m_mode == QLatin1String("CADI")) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            Tableur->ToutSelectDeselect(objet == ToutSelect);
            QApplication::restoreOverrideCursor();
            return true;
        }
        if (objet == HardCopy) {
            Divers::CopieFenetre(this);
            return true;
        }
    }
    return QDialog::eventFilter(objet, e);
}

// Returns the coded rows for a sub-table and an empty text for a table saved to its file. A
// refused sub-table save is empty too, which Valider_Click relies on to keep the field's old
// content.
QString frmEditTableFils::EnregistreTableFille() {
    ControlBD* bd = G_frmMain().ControlBD;
    if (!bd || !m_table) return QString();
    const bool champ_tablo = m_table_pere && !m_attr_pere.isEmpty() &&
                             m_table_pere->ListeAttribut.Item(m_attr_pere)->TypeAttr.startsWith(QLatin1String("TABLO:"));
    if (m_sous_table && !champ_tablo) {
        // A sub-table text given without its parent field: coded back, never written to a file.
        if (!ControlBDLiaison::GrilleModifiable(*m_table, nullptr, false)) return QString();
        QString lignes = Tableur->GetTabValeurs(false);
        Tableur->G_DonneesModifies = false;
        return bd->SaveContenuUnChampTablo(*m_table, lignes);
    }
    QString nb;
    // A sub-table passes no instance: its rows go into the parent's field, and m_id_fils may hold
    // a whole text instead of a key.
    const QString texte =
        ControlBDLiaison(*bd).EnregistreTable(m_table->NomTable, m_sous_table ? QString() : m_id_fils, Tableur, nb, m_table_pere.get(),
                            m_attr_pere, m_dossier_pere);
    return m_sous_table ? texte : QString();
}

void frmEditTableFils::Valider_Click() {
    // The save can open a message box, whose own event loop could deliver a second OK before the
    // first has ended.
    if (m_ok_en_cours) return;
    // A chooser's OK with no row chosen chooses nothing: the window stays for a choice or
    // "Annuler".
    if (m_sortie && (m_mode == QLatin1String("GENE_FICHIER") || m_mode == QLatin1String("SUPER_DICO")) &&
        Tableur->GetLigneCourante(true).isEmpty())
        return;
    m_ok_en_cours = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Valider->SetMousePointer(11);
    QString texte;
    // Read before the save, which clears the flag when it succeeds: set before and still set after
    // means that the file was not written.
    const bool modifiee = Tableur->G_DonneesModifies;
    if (m_ecriture) texte = EnregistreTableFille();
    // Edits whose file write was refused (the save said why) stay in the window.
    if (m_ecriture && !m_sous_table && modifiee && Tableur->G_DonneesModifies) {
        Valider->SetMousePointer(0);
        QApplication::restoreOverrideCursor();
        m_ok_en_cours = false;
        return;
    }
    if (m_sortie) {
        // The identifier goes back even when nothing was edited: for "0000012", the text passed on
        // is "|0000012".
        if (!m_sous_table)
            m_sortie->str_valeur = Divers::PaireAvecPointilles(QStringLiteral("|") + m_id_fils);
        else if (m_ecriture && !texte.isEmpty())
            // A refused save gives no text: the field keeps what it held.
            m_sortie->str_valeur = texte;
        if (m_mode == QLatin1String("GENE_FICHIER") || m_mode == QLatin1String("SUPER_DICO")) {
            m_sortie->Selection = Tableur->GetLigneCourante(true);
            // The child tables of the chosen MySQL row reach their local files before the window
            // closes and the caller uses the row.
            if (m_table && m_table->TableDansBaseMySql)
                HoteLiaison::Courant().GetTableMySqlAvecFils(*m_table, m_sortie->Selection, false);
        } else if (m_mode == QLatin1String("CADI")) {
            m_sortie->Selection = Tableur->GetTabCadi();
        }
    }
    // Set before closing: AccepteFermeture and Ouvre both read it to know whether the window was
    // validated.
    G_Valider = true;
    m_fermeture_acceptee = true;
    QDialog::done(QDialog::Accepted);
    Valider->SetMousePointer(0);
    QApplication::restoreOverrideCursor();
    m_ok_en_cours = false;
}

void frmEditTableFils::Quitter_Click() {
    // The question about unsaved changes runs its own event loop; the flag stops a second click
    // from asking it again.
    if (m_annuler_en_cours) return;
    m_annuler_en_cours = true;
    reject();
    m_annuler_en_cours = false;
}

// Nothing to ask once validated, without the right to write or without changes. A table with
// SauvegardeAuto is saved without the question.
bool frmEditTableFils::AccepteFermeture() {
    if (G_Valider || !m_ecriture || !Tableur->G_DonneesModifies) return true;
    if (!(m_table && m_table->SauvegardeAuto)) {
        const auto r = Plateforme::MsgBox(QStringLiteral("Sauvegarder les modifications ?"),
                                          Plateforme::Boutons::OuiNonAnnuler, QStringLiteral("Confirmation"));
        if (r == Plateforme::Reponse::Annuler) return false;
        if (r == Plateforme::Reponse::Non) return true;
    }
    Valider_Click();
    // If OK kept the window open, because the file was not written for instance, G_Valider is
    // still false and the closing is dropped.
    return G_Valider;
}

// Annuler, Escape and the title bar's close button all arrive here as Rejected. After a save made
// on the way out, the window has already closed as Accepted and this second call leaves Rejected
// as the result.
void frmEditTableFils::done(int r) {
    if (r == QDialog::Rejected && !AccepteFermeture()) return;
    QDialog::done(r);
}
