// The click dispatcher of the inner grid: header sort, tick toggles, row selection, click
// redirection, the chain of column types, editor activation and the end of a click.
#include "grid/ControlTableur.h"

#include "controls/ControlDate.h"
#include "controls/ControlPoint.h"
#include "core/modele/ClassTable.h"
#include "grid/ClicTableur.h"
#include "platform/Couleurs.h"
#include "platform/Twips.h"
#include "platform/grille/GrilleFlex.h"

#include <QComboBox>
#include <algorithm>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <exception>

using ClicTableur::Action;
using ClicTableur::Editeur;

namespace {

// From the type chain on, a step that fails is skipped and the next one runs.
template <typename F> void Etape(F&& f) {
    try {
        f();
    } catch (const std::exception&) {
    }
}

} // namespace

bool ControlTableur::event(QEvent* e) {
    if (!m_branche && MSFlexGrid1) BrancheEvenements();
    return QWidget::event(e);
}

void ControlTableur::ClickCellule(int colonne) {
    MSFlexGrid1->SetCol(colonne);
    // The cell the edit moves to comes into view first: its editor is placed over it, and a
    // cell scrolled out of sight would leave it outside the grid.
    GrilleFlex* g = MSFlexGrid1;
    const QModelIndex cellule = g->model()->index(g->Row() - g->FixedRows(), colonne - g->FixedCols());
    if (cellule.isValid()) g->scrollTo(cellule);
    const int y = MSFlexGrid1->Rows() > 0 ? MSFlexGrid1->RowHeight(0) : 0;
    FlexGrid_MouseDown(1, 0, 0, y);
    FlexGrid_MouseUp(1, 0, 0, y);
}

void ControlTableur::FlexGrid_MouseUp(int Button, int Shift, int, int Y) {
    GrilleFlex* g = MSFlexGrid1;
    const bool redirige = m_editeurs.clic_redirige;
    m_editeurs.clic_redirige = false;
    if (G_DblClick_EnCours || !tableur_pret || import_cab_en_cours || !G_Table || g->Cols() < 1 || g->Rows() < 1 ||
        m_editeurs.clic_en_cours)
        return;
    // While the number box or a date box holds a refused text the focus stays in it: a click
    // elsewhere in the grid would give the editor another cell to write into.
    if (SaisieRefusee()) return;
    if (!redirige) m_editeurs.redirections.Commence();

    m_editeurs.clic_en_cours = true;
    setCursor(Qt::WaitCursor);
    auto sortie = [&] {
        unsetCursor();
        m_editeurs.clic_en_cours = false;
    };
    m_editeurs.dossier_attachements = table_pere ? table_pere->dossier : G_Table->dossier;

    // The editor the edit leaves hides first: a cell that opens none takes no key.
    AfficheZonesSaisie(false);

    // Header row.
    if (Y < g->RowHeight(0)) {
        SetRedraw(false);
        if (!titres_presents && !separateurs_presents && !ss_totaux_presents) {
            DeselectTout();
            TrieColonne(g->Col(), true);
            // The rows moved: the one chosen before is no longer the user's choice.
            m_selection.PoseLigneChoisie(false);
        }
        SetRedraw(true);
        sortie();
        return;
    }

    // A Shift press extends the grid's own block and leaves its current cell on the anchor,
    // as the platform grid does: the cell clicked is the block's other end.
    if ((Shift & 1) && (g->RowSel() != g->Row() || g->ColSel() != g->Col())) {
        const int colonne = g->ColSel();
        g->SetRow(g->RowSel());
        g->SetCol(colonne);
    }

    auto attribut = [&]() -> ClassAttribut* { return Attribut(g->Col()); };

    if (ClassAttribut* attr = attribut()) {
        const int col = g->Col();
        CalculeFormulesClick();
        if (attr->TypeAttr == QLatin1String("CADI") && attr->Modifiable && !tab_verrou_attr[size_t(col)]) {
            const QString avant = g->Text();
            const QString apres = ClicTableur::BasculeCadi(avant);
            if (apres != avant) {
                const bool coche = apres == QLatin1String("1");
                g->SetText(apres);
                g->SetCellPicture(ImageListe(2, coche ? ImagesCadi::Choisi : ImagesCadi::NonChoisi));
                EncreCadi(*g, coche);
            }
            G_DonneesModifies = true;
        } else if (attr->TypeAttr.left(4).toUpper() == QLatin1String("HTML") &&
                   G_ModeFonctionnement != QLatin1String("SUPER_DICO") &&
                   G_ModeFonctionnement != QLatin1String("ARCHIVE")) {
            OuvrePageHtml(*attr);
        }
    }

    const QString modificateur = ClicTableur::Modificateur(Shift);

    if (g->TextMatrix(g->Row(), 0) == QLatin1String("SePaRaTeUr")) {
        sortie();
        return;
    }

    SetRedraw(false);
    const bool mode_cadi = G_ModeFonctionnement == QLatin1String("CADI");
    if (Shift == 0 && !mode_cadi) DeselectTout();
    ligne_supprimee = ligne_ajoutee = false;

    if (!mode_cadi) {
        SelectLigneClick(ClicTableur::SelectionSimpleSeule(G_ModeFonctionnement) ? QStringLiteral("CLICK")
                                                                                   : modificateur);
    } else {
        g->SetCol(0);
        const int ligne = g->Row();
        if (g->Text() != QLatin1String("1")) {
            g->SetText(QStringLiteral("1"));
            g->SetCellPicture(ImageListe(2, ImagesCadi::Choisi));
            EncreCadi(*g, true);
            SelectLigneClick(QStringLiteral("CTRL"));
        } else {
            g->SetText(QStringLiteral("0"));
            g->SetCellPicture(ImageListe(2, ImagesCadi::NonChoisi));
            CacheValeurCellule(*g);
            DesurligneLigne();
            g->SetCol(0);
            m_selection.Retire(ligne);
        }
    }

    if (G_Table->ModeIhmFils == QLatin1String("ONGLETS")) {
        sortie();
        SetRedraw(true);
        return;
    }

    // Redirection to another column of the same row. A name that is no field, or a chain
    // that comes back to a column it went through, leaves the click on this column.
    if (ClassAttribut* attr = attribut()) {
        const QString nom = ClicTableur::AttributRedirection(attr->ClickAttr, attr->TypeAttr);
        if (!nom.isEmpty()) {
            const auto* cible = G_Table->ListeAttribut.Find(nom);
            const int vers = cible && *cible ? (*cible)->indice : 0;
            if (vers >= 1 && vers <= nb_attr && vers < g->Cols() && m_editeurs.redirections.Accepte(g->Col(), vers)) {
                sortie();
                SetRedraw(true);
                m_editeurs.clic_redirige = true;
                ClickCellule(vers);
                m_editeurs.clic_redirige = false;
                return;
            }
        }
    }

    Etape([&] {
        m_editeurs.aff_tel = m_editeurs.aff_email = m_editeurs.aff_dico = false;
        for (QPushButton* b : {bout_tel, bout_email, bout_dico})
            if (b) b->hide();
    });

    if (verrouille) {
        ClassAttribut* attr = attribut();
        const bool mode_ok = G_ModeFonctionnement == QLatin1String("NORMAL") ||
                             G_ModeFonctionnement == QLatin1String("SELECT") ||
                             (G_ModeFonctionnement == QLatin1String("SUPER_DICO") && attr && attr->OpenQdSuperDico);
        if (attr && mode_ok && Button == 1) {
            const QString p5 = attr->TypeAttr.left(5).toUpper();
            if (p5 == QLatin1String("TABLO"))
                Etape([&] { OuvreTabloLectureSeule(*attr); });
            else if (p5 == QLatin1String("PHOTO"))
                Etape([&] { OuvrePhotoLectureSeule(*attr); });
        }
        FinClic();
        return;
    }

    if (g->Col() < 1) {
        Etape([&] {
            ZoneSelect->move(GaucheCellule(), HautCellule());
            ZoneSelect->resize(Twips::VersPixels(g->ColWidth(g->Col())), Twips::VersPixels(g->CellHeight()));
            ZoneSelect->show();
            ZoneSelect->raise();
            ZoneSelect->setFocus();
            AjusteHauteurLigne(true, g->Col());
        });
        FinClic();
        return;
    }

    ClassAttribut* attr = attribut();
    if (!attr || Button != 1 || !G_Table->Modification || !G_Table->Modification_tmp) {
        FinClic();
        return;
    }

    const int col = g->Col();
    Etape([&] {
        if (attr->Modifiable) CalculeFormulesLigne(false);
    });
    const bool colonne_table = ClicTableur::EstColonneTable(attr->TypeAttr);
    Etape([&] {
        if (attr->Modifiable && attr->TypeAttr.toUpper() == QLatin1String("CHAINE")) PlaceBoutonsCote(*attr);
    });
    if (ClicTableur::CelluleEditable(attr->Modifiable, tab_verrou_attr[size_t(col)], attr->TypeAttr, colonne_table)) {
        Etape([&] { ChaineDesTypes(*attr); });
        Etape([&] { ActivationEditeur(*attr); });
    }
    Etape([&] { EtapePhoto(*attr); });
    FinClic();
}

void ControlTableur::FinClic() {
    Etape([&] {
        MajBoutonSupprimer();
    });
    SetRedraw(true);
    if (ClassAttribut* attr = Attribut(MSFlexGrid1->Col())) Etape([&] { EtapeRefStock(*attr); });
    unsetCursor();
    m_editeurs.clic_en_cours = false;
}

bool ControlTableur::ChaineDesTypes(ClassAttribut& attr) {
    GrilleFlex* g = MSFlexGrid1;
    const QString cellule = g->Text();
    const int gauche = GaucheCellule();
    const int largeur = Twips::VersPixels(g->ColWidth(g->Col()));
    m_editeurs.remplissage = true;
    struct Fin {
        bool& drapeau;
        ~Fin() { drapeau = false; }
    } fin{m_editeurs.remplissage};

    switch (ClicTableur::ActionDuType(attr.TypeAttr)) {
    case Action::Texte:
        ZoneTexte->setPlainText(cellule);
        ZoneTexte->move(gauche, ZoneTexte->y());
        return true;
    case Action::Chaine:
        ZoneChaine->resize(largeur, ZoneChaine->height());
        ZoneChaine->setText(cellule);
        ZoneChaine->move(gauche, ZoneChaine->y());
        return true;
    case Action::Date:
        ZoneSaisieDate->InitDate(cellule);
        ZoneSaisieDate->move(gauche, ZoneSaisieDate->y());
        return true;
    case Action::Stock:
        if (!ZoneSaisieStock) return false;
        ZoneSaisieStock->Prepare(*G_Table, cellule, attr.TypeAttr.mid(6), GetLigneCourante(false));
        ZoneSaisieStock->move(gauche, ZoneSaisieStock->y());
        return true;
    case Action::RefStock:
        if (!ZoneSaisieRefStock) return false;
        ZoneSaisieRefStock->Prepare(*G_Table, cellule, attr.TypeAttr.mid(17), QString());
        ZoneSaisieRefStock->resize(Twips::VersPixels(g->ColWidth(g->Col()) + 350), ZoneSaisieRefStock->height());
        ZoneSaisieRefStock->move(gauche, ZoneSaisieRefStock->y());
        return true;
    case Action::Point:
        ZonePoint->InitXYZ(cellule);
        ZonePoint->move(gauche, ZonePoint->y());
        return true;
    case Action::Dico:
    case Action::Aide:
    case Action::LienDico:
    case Action::LienAide:
    case Action::UserDico:
    case Action::UserAide:
        RemplitListe(attr, cellule, gauche, largeur);
        return true;
    case Action::Table:
        BrancheTable(attr, false);
        return true;
    case Action::Tablo:
        BrancheTable(attr, true);
        return true;
    case Action::Liste:
        setCursor(Qt::WaitCursor);
        unsetCursor();
        return true;
    case Action::Infos:
        BrancheInfos(attr);
        return true;
    case Action::Document:
        BrancheDocument(attr);
        return true;
    case Action::DescGraphique:
        BrancheDescGraphique(attr);
        return true;
    case Action::Numerique:
        ZoneNumerique->setText(cellule);
        ZoneNumerique->move(gauche, ZoneNumerique->y());
        return true;
    case Action::Couleur:
        ZoneCouleur->setProperty("couleur", ClicTableur::CouleurBouton(cellule));
        ZoneCouleur->setStyleSheet(QStringLiteral("background-color: %1;")
                                       .arg(Couleurs::VersQColor(ClicTableur::CouleurBouton(cellule)).name()));
        ZoneCouleur->move(gauche, ZoneCouleur->y());
        return true;
    case Action::Select:
        ZoneSelect->move(gauche, ZoneSelect->y());
        return true;
    case Action::Aucune:
        break;
    }
    return false;
}

QWidget* ControlTableur::EditeurDe(ClicTableur::Editeur e) const { return m_editeurs.Editeur(e, ZoneSelect); }

void ControlTableur::ActivationEditeur(ClassAttribut& attr) {
    GrilleFlex* g = MSFlexGrid1;
    m_editeurs.colonne = g->Col();
    m_editeurs.ligne = g->Row();
    if (g->ColWidth(g->Col()) <= 10 || G_Table->ModeVisualisation) return;

    const Editeur e = ClicTableur::EditeurDuType(attr.TypeAttr);
    QWidget* zone = EditeurDe(e);
    // A column without an editor of its own shows none and takes no key.
    if (!zone && e != Editeur::AjusteSeul) return;
    if (zone) {
        m_editeurs.en_cours = true;
        zone->show();
        zone->raise();
        if (e == Editeur::Chaine) m_editeurs.MontreBoutonsCote();
        zone->setFocus();
    }
    PlaceZoneSaisie();
    AjusteHauteurLigne(true, g->Col());
}

int ControlTableur::GaucheCellule() const {
    const int bord = MSFlexGrid1->frameWidth();
    return MSFlexGrid1->x() + bord + Twips::VersPixels(MSFlexGrid1->CellLeft());
}

int ControlTableur::HautCellule() const {
    const int bord = MSFlexGrid1->frameWidth();
    return MSFlexGrid1->y() + bord + Twips::VersPixels(MSFlexGrid1->CellTop());
}

void ControlTableur::PlaceZoneSaisie() {
    auto visible = [](QWidget* w) { return w && !w->isHidden(); };
    // Every row of a load comes here: with no editor shown, the cell's geometry (a walk of
    // the row heights after each insertion) is not worth taking.
    if (!visible(ZoneTexte) && !visible(ZoneChaine) && !visible(ZoneNumerique) && !visible(ZoneDico) &&
        !visible(ZoneAide) && !visible(ZoneSaisieDate) && !visible(ZoneSaisieStock) && !visible(ZoneSaisieRefStock) &&
        !visible(ZonePoint) && !visible(ZoneCouleur) && !visible(ZoneSelect))
        return;
    GrilleFlex* g = MSFlexGrid1;
    const int haut = HautCellule();
    const int largeur = Twips::VersPixels(g->ColWidth(g->Col()));
    const int hauteur = Twips::VersPixels(g->CellHeight());
    auto centre = [&](QWidget* w) { return haut + (hauteur - w->height()) / 2; };

    if (visible(ZoneTexte)) ZoneTexte->setGeometry(ZoneTexte->x(), haut, largeur, hauteur);
    for (QWidget* w : {static_cast<QWidget*>(ZoneChaine), static_cast<QWidget*>(ZoneNumerique)})
        if (visible(w)) w->setGeometry(w->x(), haut, largeur, hauteur);
    // The lists are centred at their own height, but never taller than the cell: they would
    // lie over the next row's cell.
    for (QWidget* w : {static_cast<QWidget*>(ZoneDico), static_cast<QWidget*>(ZoneAide)})
        if (visible(w)) {
            const int h = std::min(w->sizeHint().height(), hauteur);
            w->setGeometry(w->x(), haut + (hauteur - h) / 2, largeur, h);
        }
    // The composite editors keep their own size: one wider than its cell, near the grid's
    // right edge, moves left so that all its boxes and buttons stay within the grid's view.
    const QRect vue(g->viewport()->mapTo(this, QPoint(0, 0)), g->viewport()->size());
    for (QWidget* w : {static_cast<QWidget*>(ZoneSaisieDate), static_cast<QWidget*>(ZoneSaisieStock),
                       static_cast<QWidget*>(ZoneSaisieRefStock), static_cast<QWidget*>(ZonePoint)})
        if (visible(w)) w->move(std::max(vue.left(), std::min(w->x(), vue.right() + 1 - w->width())), centre(w));
    if (visible(ZoneCouleur)) ZoneCouleur->setGeometry(ZoneCouleur->x(), haut, largeur, hauteur);
    // The row's mark in the fixed column keeps that column's width; on the current cell it
    // takes the cell's. Widened from the fixed column it would lie over the cell's editor.
    if (visible(ZoneSelect))
        ZoneSelect->setGeometry(ZoneSelect->x(), haut, ZoneSelect->x() == GaucheCellule() ? largeur : ZoneSelect->width(),
                                hauteur);
}
