// The walk's visit of a grid's in-cell editors: one cell of each editable column kind of a
// row, its editor opened by a click (a list then by its arrow, an entry chosen; the windows of
// a cell or of its editor's buttons opened and cancelled), then by Escape from the cell before
// it, as a user goes from cell to cell with the keyboard (a list then by Alt+Down or F4, an
// entry chosen), then Escape on. Then from each editor Escape, Tab and Enter, each followed by
// a key: the edit keeps one editor at most, over the current cell, and the key changes that
// cell alone (taken back at once), or none where no editor shows.
#include "tests/app/visite/Visite.h"

#include "controls/ControlDate.h"
#include "controls/ControlPoint.h"
#include "core/Disque.h"
#include "grid/FenetresTableur.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "grid/ClicTableur.h"
#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "recordform/ControlInfo.h"
#include "tests/support/EcranControles.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>
#include <optional>

namespace Visite {

BilanEditeurs& Bilan() {
    static BilanEditeurs bilan;
    return bilan;
}

namespace {

using ClicTableur::Editeur;

// The kind of a column: its type's keyword ("LIEN_DICO", "TABLO", "NUMERIQUE" ...).
QString Genre(const QString& type) {
    const QString t = type.toUpper();
    if (t.startsWith(QLatin1String("SAISIE_REF_STOCK"))) return QStringLiteral("SAISIE_REF_STOCK");
    return t.section(QLatin1Char(':'), 0, 0);
}

// The kinds whose cell opens a window instead of an editor.
bool GenreFenetre(const QString& genre) {
    static const QStringList genres = {"TABLE", "TABLO", "INFOS", "DOCUMENT", "HTML", "DESC_GRAPHIQUE", "PHOTO", "INFO_REF_STOCK"};
    return genres.contains(genre);
}

QWidget* EditeurVisible(ControlTableur& t, Editeur e) {
    QWidget* w = nullptr;
    switch (e) {
    case Editeur::Texte: w = t.ZoneTexte; break;
    case Editeur::Chaine: w = t.ZoneChaine; break;
    case Editeur::Numerique: w = t.ZoneNumerique; break;
    case Editeur::Dico: w = t.ZoneDico; break;
    case Editeur::Aide: w = t.ZoneAide; break;
    case Editeur::Date: w = t.ZoneSaisieDate; break;
    case Editeur::Stock: w = t.ZoneSaisieStock; break;
    case Editeur::RefStock: w = t.ZoneSaisieRefStock; break;
    case Editeur::Point: w = t.ZonePoint; break;
    case Editeur::Couleur: w = t.ZoneCouleur; break;
    case Editeur::Select: w = t.ZoneSelect; break;
    case Editeur::Aucun:
    case Editeur::AjusteSeul: break;
    }
    return w && w->isVisible() ? w : nullptr;
}

QString Geometrie(const QRect& r) { return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// Why the editor does not lie over its cell, or "". Every editor lies across the grid's view;
// the boxes and lists take the cell's width and stay within its height; the composite
// editors keep their own size, over the cell's middle (from its left edge, or moved left at
// the grid's right edge; the reference one is wider by design).
QString HorsCellule(ControlTableur& t, QWidget& editeur, Editeur e, const QRect& cellule) {
    const QRect r(editeur.mapTo(&t, QPoint(0, 0)), editeur.size());
    const QWidget* vue = t.FlexGrid->viewport();
    const QRect grille(vue->mapTo(&t, QPoint(0, 0)), vue->size());
    const bool composite = e == Editeur::Date || e == Editeur::Stock || e == Editeur::RefStock || e == Editeur::Point;
    // Taller than a row, a composite editor may stand above the first one.
    bool hors = r.left() < grille.left() || r.right() > grille.right() || !r.contains(cellule.center());
    if (!composite) hors = hors || std::abs(r.left() - cellule.left()) > 1 || std::abs(r.width() - cellule.width()) > 1 ||
                           r.top() < cellule.top() - 1 || r.bottom() > cellule.bottom() + 1;
    return hors ? QStringLiteral("l'éditeur est à %1, sa cellule à %2, la grille à %3")
                      .arg(Geometrie(r), Geometrie(cellule), Geometrie(grille))
                : QString();
}

bool LigneSpeciale(GrilleFlex& g, int r) {
    const QString m = g.TextMatrix(r, 0);
    return m == QLatin1String("SePaRaTeUr") || m == QLatin1String("TiTrE") || m == QLatin1String("SsToTaUx");
}

// A column the grid's Escape stops at (the next editable cell).
bool EtapeEchap(ControlTableur& t, int c) {
    const ClassAttribut* a = t.Attribut(c);
    if (!a || c >= t.FlexGrid->Cols()) return false;
    const QString& type = a->TypeAttr;
    return !type.startsWith(QLatin1String("COURBE")) && t.FlexGrid->ColWidth(c) >= 100 && !t.GetVerrouAttr(a->Nom) &&
           a->Visible && a->Modifiable && !type.startsWith(QLatin1String("CLE")) && type != QLatin1String("FORMULE") &&
           a->Longueur != 0 && type != QLatin1String("IF");
}

const QList<Editeur>& TousLesEditeurs() {
    static const QList<Editeur> l = {Editeur::Texte, Editeur::Chaine, Editeur::Date,      Editeur::Stock,
                                     Editeur::RefStock, Editeur::Dico, Editeur::Point,     Editeur::Aide,
                                     Editeur::Numerique, Editeur::Couleur, Editeur::Select};
    return l;
}

// A column whose cells its row's formulas give.
bool Calculee(const ClassAttribut* a) {
    return a && (!a->ListeFormules.isEmpty() || a->TypeAttr == QLatin1String("FORMULE"));
}

// A row's key, its file's first field.
QString CleDeLigne(ControlTableur& t, int r) {
    const auto* cle = t.G_Table->ListeAttribut.Find(ClassTable::NomCleInterne);
    return cle && *cle ? t.FlexGrid->TextMatrix(r, (*cle)->indice) : QString();
}

// What a text editor shows, which its cell holds; null for the other kinds.
std::optional<QString> TexteMontre(QWidget& editeur) {
    if (auto* l = qobject_cast<QLineEdit*>(&editeur)) return l->text();
    if (auto* t = qobject_cast<QPlainTextEdit*>(&editeur)) return t->toPlainText();
    if (auto* c = qobject_cast<QComboBox*>(&editeur); c && c->isEditable()) return c->currentText();
    return std::nullopt;
}

// Where a grid shows: the main window, a child-table window, a record window's tab, a record form.
QString Hote(const ControlTableur& t) {
    for (const QWidget* w = t.parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (w->inherits("ControlInfo")) return QStringLiteral("fiche");
    const QWidget* fenetre = t.window();
    if (fenetre->inherits("frmMain")) return QStringLiteral("fenêtre principale");
    if (fenetre->inherits("frmEditTableFils")) return QStringLiteral("fenêtre de table fille");
    if (fenetre->inherits("frmEditOnglets")) return QStringLiteral("onglet de fiche");
    return QString::fromLatin1(fenetre->metaObject()->className());
}

// An entry of the list other than the one shown, or the one shown when it is alone.
QString AutreEntree(const QComboBox& liste) {
    for (int i = 0; i < liste.count(); ++i)
        if (i != liste.currentIndex() && liste.itemText(i) != liste.currentText() && !liste.itemText(i).isEmpty())
            return liste.itemText(i);
    return liste.count() ? liste.itemText(0) : QString();
}

// The windows that Escape opens on its way (the next cell a child table's) are looked at and
// closed, not walked again.
struct SansVisite {
    SansVisite() : avant(ProfondeurCourante()) { FixeProfondeur(ProfondeurMaximale()); }
    ~SansVisite() { FixeProfondeur(avant); }
    int avant;
};

class Visiteur {
public:
    Visiteur(Promenade& p, ControlTableur& t, bool principale) : m_p(p), m_t(&t), m_principale(principale) {}

    void Visite() {
        if (!m_t || !m_t->FlexGrid || !m_t->G_Table) return;
        ControlTableur& t = *m_t;
        GrilleFlex& g = *t.FlexGrid;
        const ClassTable& table = *t.G_Table;
        m_r = -1;
        for (int r = g.FixedRows(); r < g.Rows() && m_r < 0; ++r)
            if (!LigneSpeciale(g, r) && !g.isRowHidden(r - g.FixedRows())) m_r = r;
        if (m_r < 0) return;
        // One column of each kind, in the row's order.
        QStringList genres;
        for (int c = 1; c <= t.NbAttributs() && c < g.Cols(); ++c) {
            const ClassAttribut* a = t.Attribut(c);
            if (!a || !a->Modifiable || !a->Visible || g.isColumnHidden(c - g.FixedCols()) || g.ColWidth(c) <= 10) continue;
            const QString genre = Genre(a->TypeAttr);
            const Editeur e = ClicTableur::EditeurDuType(a->TypeAttr);
            if (e == Editeur::AjusteSeul || genres.contains(genre)) continue;
            genres << genre;
            // A cell without an editor nor a window of its own only takes keys (it must not);
            // the main grid's window cells have steps of their own, each of them, and here
            // only take keys after their window.
            if ((e == Editeur::Aucun && !GenreFenetre(genre)) || (GenreFenetre(genre) && m_principale)) m_sans_editeur << c;
            else m_colonnes << c;
        }
        m_nom = table.Libelle;
        for (const int c : m_colonnes) {
            if (!m_t) return;
            VisiteALaSouris(c);
        }
        for (const int c : m_colonnes) {
            if (!m_t) return;
            if (ClicTableur::EditeurDuType(m_t->Attribut(c)->TypeAttr) != Editeur::Aucun) VisiteAuClavier(c);
        }
        for (const int c : m_colonnes + m_sans_editeur) {
            if (!m_t) return;
            VisiteDeplacements(c);
        }
    }

private:
    QString Cas(int c) const {
        const ClassAttribut* a = m_t ? m_t->Attribut(c) : nullptr;
        return a ? QStringLiteral("%1, colonne %2 (%3)").arg(m_nom, a->Libelle, Genre(a->TypeAttr)) : m_nom;
    }
    QString Cellule(int c) const { return m_t ? m_t->FlexGrid->TextMatrix(m_r, c) : QString(); }
    // The row's key, its file's first field.
    QString CleLigne() const {
        const auto* cle = m_t->G_Table->ListeAttribut.Find(ClassTable::NomCleInterne);
        return cle && *cle ? Cellule((*cle)->indice) : QString();
    }

    // A click on the cell where it shows: an editor wider than its own cell (the date's) may
    // lie over the left of the next one, which a user clicks beside it.
    bool CliqueCellule(int c) {
        GrilleFlex& g = *m_t->FlexGrid;
        const auto centre = Ecran::PointCellule(g, m_r, c);
        if (!centre) return Ecran::CliqueCellule(g, m_r, c);
        const QRect r = g.visualRect(g.model()->index(m_r - g.FixedRows(), c - g.FixedCols())) & g.viewport()->rect();
        for (const QPoint& p : {*centre, QPoint(r.left() + r.width() * 3 / 4, centre->y()), QPoint(r.right() - 3, centre->y())})
            if (r.contains(p) && !Ecran::SurCellule(g, p)) return Ecran::Clique(g.viewport(), Qt::LeftButton, p);
        return Ecran::CliqueCellule(g, m_r, c);
    }

    // What the editor of the cell shows, checked where it lies; null, and the fault said,
    // when it does not show.
    QWidget* EditeurOuvert(int c, const QString& comment) {
        const ClassAttribut* a = m_t->Attribut(c);
        const Editeur e = ClicTableur::EditeurDuType(a->TypeAttr);
        QApplication::processEvents();
        // A row a formula locks opens no editor in that column.
        if (m_t->GetVerrouAttr(a->Nom)) return nullptr;
        QWidget* w = EditeurVisible(*m_t, e);
        if (!w) {
            ADD_FAILURE() << Cas(c).toStdString() << " : " << comment.toStdString() << " n'ouvre pas son éditeur";
            return nullptr;
        }
        if (const QString hors = HorsCellule(*m_t, *w, e, Ecran::RectCellule(*m_t->FlexGrid, m_r, c, *m_t)); !hors.isEmpty())
            ADD_FAILURE() << Cas(c).toStdString() << " : " << comment.toStdString() << " : " << hors.toStdString();
        ++Bilan().editeurs;
        Bilan().genres.insert(Genre(a->TypeAttr));
        return w;
    }

    // Its list opened and an entry chosen; in the main grid the choice is kept for the file.
    void ChoisitDansSaListe(int c, QWidget& editeur, Ecran::Ouverture comment) {
        auto* liste = qobject_cast<QComboBox*>(&editeur);
        if (!liste) liste = editeur.findChild<QComboBox*>();
        if (!liste || !liste->isVisible()) return;
        const QString entree = AutreEntree(*liste);
        if (entree.isEmpty()) return;
        m_p.Etape(QStringLiteral("liste (") + Ecran::NomOuverture(comment) + ')', [&] {
            if (!Ecran::ChoisitDansListe(*liste, entree, comment)) {
                ADD_FAILURE() << Cas(c).toStdString() << " : la liste ne s'ouvre pas (" << Ecran::NomOuverture(comment).toStdString() << ")";
                return;
            }
            ++Bilan().listes;
            QApplication::processEvents();
            if (!m_t) return;
            if (Cellule(c) != entree)
                ADD_FAILURE() << Cas(c).toStdString() << " : « " << entree.toStdString() << " » choisi, la cellule tient « "
                              << Cellule(c).toStdString() << " »";
            else if (m_principale)
                Bilan().changements << Changement{m_t->G_Table->NomFichier, CleLigne(), m_t->Attribut(c)->Nom, entree};
        }, [] { return true; });
    }

    // The buttons of the editor that open a window (a colour, a calendar, a stock list),
    // each opened and cancelled: the cell stays as it was.
    void OuvreSesFenetres(int c, QWidget& editeur) {
        QList<QPointer<QPushButton>> boutons;
        if (auto* b = qobject_cast<QPushButton*>(&editeur)) boutons << b;
        for (QPushButton* b : editeur.findChildren<QPushButton*>())
            if (b->objectName() != QLatin1String("ClearDate")) boutons << b;
        for (const QPointer<QPushButton>& b : boutons) {
            if (!m_t || !b || !b->isVisible() || !b->isEnabled()) continue;
            const QString avant = Cellule(c);
            m_p.Etape(QStringLiteral("bouton de l'éditeur"), [&] { Ecran::Clique(b); });
            if (m_t && Cellule(c) != avant)
                ADD_FAILURE() << Cas(c).toStdString() << " : la fenêtre annulée a changé la cellule de « " << avant.toStdString()
                              << " » en « " << Cellule(c).toStdString() << " »";
        }
    }

    // Escape pressed in the editor of the cell until the edit leaves the cell, as a user
    // presses it in each box of a date; false when it stays.
    bool EchapHors(int c, QWidget* editeur) {
        QPointer<QWidget> garde(editeur);
        for (int fois = 0; fois < 4; ++fois) {
            if (!m_t || !garde || !garde->isVisible() || m_t->FlexGrid->Col() != c) return true;
            QWidget* focus = QApplication::focusWidget();
            if (!focus || (focus != garde && !garde->isAncestorOf(focus))) focus = garde;
            if (!Ecran::Touche(focus, Qt::Key_Escape)) return false;
            QApplication::processEvents();
        }
        return !m_t || !garde || !garde->isVisible() || m_t->FlexGrid->Col() != c;
    }

    void Echap(int c, QWidget* editeur) {
        if (!m_t || !editeur || !editeur->isVisible()) return;
        const QString avant = Cellule(c);
        m_p.Etape(QStringLiteral("Echap"), [&] {
            SansVisite sans_visite;
            EchapHors(c, editeur);
        }, [] { return true; });
        if (m_t && Cellule(c) != avant)
            ADD_FAILURE() << Cas(c).toStdString() << " : Echap a changé la cellule de « " << avant.toStdString() << " » en « "
                          << Cellule(c).toStdString() << " »";
    }

    void VisiteALaSouris(int c) {
        const ClassAttribut* a = m_t->Attribut(c);
        const QString genre = Genre(a->TypeAttr);
        m_p.Etape(QStringLiteral("cellule ") + a->Libelle + QStringLiteral(" à la souris"), [&] {
            const QString avant = Cellule(c);
            if (!CliqueCellule(c) || !m_t) return;
            if (GenreFenetre(genre)) {
                // Its window was shown and cancelled by the walk: the cell is as it was.
                ++Bilan().editeurs;
                Bilan().genres.insert(genre);
                if (Cellule(c) != avant)
                    ADD_FAILURE() << Cas(c).toStdString() << " : la fenêtre annulée a changé la cellule de « "
                                  << avant.toStdString() << " » en « " << Cellule(c).toStdString() << " »";
                return;
            }
            QPointer<QWidget> editeur = EditeurOuvert(c, QStringLiteral("le clic"));
            if (!editeur) return;
            ChoisitDansSaListe(c, *editeur, Ecran::Ouverture::Fleche);
            if (editeur) OuvreSesFenetres(c, *editeur);
        }, [] { return true; });
    }

    // The cell from which Escape reaches this one, or -1.
    int CelluleAvant(int c) const {
        const int n = m_t->NbAttributs();
        for (int k = 1; k < n; ++k) {
            const int p = ((c - 1 - k) % n + n) % n + 1;
            if (EtapeEchap(*m_t, p)) return p == c ? -1 : p;
        }
        return -1;
    }

    // The cell reached by Escape from the editable cell before it, as a user goes along the
    // row with the keyboard.
    void VisiteAuClavier(int c) {
        const int avant = CelluleAvant(c);
        if (avant < 0) return;
        // Escape goes from an editor; a cell before without one leaves no way there by keys.
        if (ClicTableur::EditeurDuType(m_t->Attribut(avant)->TypeAttr) == Editeur::Aucun) {
            Bilan().sans_clavier << Cas(c);
            return;
        }
        const ClassAttribut* a = m_t->Attribut(c);
        m_p.Etape(QStringLiteral("cellule ") + a->Libelle + QStringLiteral(" au clavier"), [&] {
            // The Escape of the step before may have opened it already.
            const Editeur e_avant = ClicTableur::EditeurDuType(m_t->Attribut(avant)->TypeAttr);
            if (!(m_t->FlexGrid->Col() == avant && EditeurVisible(*m_t, e_avant)) && (!CliqueCellule(avant) || !m_t)) return;
            QApplication::processEvents();
            QWidget* depart = EditeurVisible(*m_t, e_avant);
            if (!depart) return;
            if (!EchapHors(avant, depart) || !m_t) return;
            QPointer<QWidget> editeur = EditeurOuvert(c, QStringLiteral("Echap depuis la cellule d'avant"));
            if (!editeur) return;
            const Ecran::Ouverture comment = (m_clavier++ % 2) ? Ecran::Ouverture::F4 : Ecran::Ouverture::AltBas;
            ChoisitDansSaListe(c, *editeur, comment);
            if (editeur) Echap(c, editeur);
        }, [] { return true; });
    }

    // From the editor of the cell, opened by a click, each way the keys move the edit on
    // (Escape, Tab, Enter), and after each the rule of the edit with a key typed; a cell
    // without an editor is clicked and takes the key, and is reached by Escape from the cell
    // before it.
    void VisiteDeplacements(int c) {
        const ClassAttribut* a = m_t->Attribut(c);
        const QString libelle = a->Libelle;
        const QString genre = Genre(a->TypeAttr);
        struct Deplacement {
            Qt::Key touche;
            QString nom;
            int depart;
        };
        QList<Deplacement> deplacements;
        if (ClicTableur::EditeurDuType(a->TypeAttr) != Editeur::Aucun) {
            deplacements = {{Qt::Key_Escape, QStringLiteral("Echap"), c},
                            {Qt::Key_Tab, QStringLiteral("Tab"), c},
                            {Qt::Key_Return, QStringLiteral("Entrée"), c}};
        } else {
            deplacements << Deplacement{Qt::Key_unknown, QStringLiteral("le clic"), c};
            const int avant = CelluleAvant(c);
            if (avant >= 0 && ClicTableur::EditeurDuType(m_t->Attribut(avant)->TypeAttr) != Editeur::Aucun)
                deplacements << Deplacement{Qt::Key_Escape, QStringLiteral("Echap depuis la cellule d'avant"), avant};
        }
        for (const Deplacement& d : deplacements) {
            if (!m_t) return;
            const ClassAttribut* de = m_t->Attribut(d.depart);
            const QString nom_depart = de->Nom;
            const Editeur e = ClicTableur::EditeurDuType(de->TypeAttr);
            const QString cas = Cas(c) + QStringLiteral(", ") + d.nom;
            m_p.Etape(QStringLiteral("cellule ") + libelle + QStringLiteral(" › ") + d.nom + QStringLiteral(" puis une touche"), [&] {
                // The windows that Escape opens on its way are looked at and closed.
                SansVisite sans_visite;
                // The editor left open over its cell by the step before (a date's, whose
                // boxes took the keys) is left first, as a user leaves it; one that Escape
                // does not leave (the colour button's) is where the step starts.
                const auto ouvert = [&]() -> QWidget* {
                    return m_t && m_t->FlexGrid->Row() == m_r && m_t->FlexGrid->Col() == d.depart ? EditeurVisible(*m_t, e) : nullptr;
                };
                if (QWidget* w = ouvert()) EchapHors(d.depart, w);
                if (!m_t || (!ouvert() && !CliqueCellule(d.depart)) || !m_t) return;
                QApplication::processEvents();
                // A row a formula locks opens no editor in that column.
                if (!m_t || m_t->GetVerrouAttr(nom_depart)) return;
                QStringList faux;
                const ReleveCellules avant(*m_t);
                if (d.touche != Qt::Key_unknown) {
                    QWidget* editeur = EditeurVisible(*m_t, e);
                    if (!editeur) {
                        ADD_FAILURE() << cas.toStdString() << " : le clic n'ouvre pas son éditeur";
                        return;
                    }
                    // Escape in a date's or a point's box moves to its next box: pressed until
                    // the edit leaves the cell, the last box's Escape is the next-field event.
                    if (d.touche == Qt::Key_Escape) EchapHors(d.depart, editeur);
                    else if (!Ecran::Touche(editeur, d.touche)) return;
                    QApplication::processEvents();
                    if (!m_t) return;
                    // The key that moves the edit changes at most the cell it leaves (Enter on
                    // a stock reference chooses its article, which fills the row).
                    faux << avant.Changements(m_r, d.depart, cas, e == Editeur::RefStock && d.touche == Qt::Key_Return);
                }
                faux << FrappeApresDeplacement(*m_t, cas, false);
                Defait(avant);
                if (!m_t) return;
                if (m_principale) avant.Garde();
                faux.removeDuplicates();
                for (const QString& f : faux) ADD_FAILURE() << f.toStdString();
                Bilan().deplacements[Hote(*m_t) + QStringLiteral(" « ") + m_nom + QStringLiteral(" »")].insert(genre);
            }, [] { return true; });
        }
    }

    // What the keys of a step typed in a text box is taken back (Ctrl+Z, as a user takes it
    // back), so that the tables keep their data: a window may save its grid on its own.
    void Defait(const ReleveCellules& avant) {
        for (int fois = 0; fois < 3 && m_t; ++fois) {
            GrilleFlex& g = *m_t->FlexGrid;
            QWidget* focus = QApplication::focusWidget();
            const bool boite = focus && (qobject_cast<QLineEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus));
            if (!boite || !m_t->isAncestorOf(focus) || g.TextMatrix(g.Row(), g.Col()) == avant.Cellule(g.Row(), g.Col())) return;
            if (!Ecran::Touche(focus, Qt::Key_Z, Qt::ControlModifier)) return;
            QApplication::processEvents();
        }
    }

    Promenade& m_p;
    QPointer<ControlTableur> m_t;
    bool m_principale;
    int m_r = -1;
    int m_clavier = 0;
    QString m_nom;
    QList<int> m_colonnes;
    QList<int> m_sans_editeur;
};

} // namespace

ReleveCellules::ReleveCellules(ControlTableur& grille) : m_grille(grille) {
    GrilleFlex& g = *grille.FlexGrid;
    for (int r = 0; r < g.Rows(); ++r) {
        QStringList ligne;
        for (int c = 0; c < g.Cols(); ++c) ligne << g.TextMatrix(r, c);
        m_cellules << ligne;
    }
}

QString ReleveCellules::Cellule(int r, int c) const { return m_cellules.value(r).value(c); }

QStringList ReleveCellules::Changements(int r, int c, const QString& cas, bool ligne_entiere) const {
    ControlTableur& t = m_grille;
    GrilleFlex& g = *t.FlexGrid;
    if (g.Rows() != m_cellules.size())
        return {QStringLiteral("%1 : la grille est passée de %2 à %3 lignes").arg(cas).arg(m_cellules.size()).arg(g.Rows())};
    QStringList faux;
    for (int i = 0; i < g.Rows(); ++i)
        for (int j = 1; j < g.Cols() && j < m_cellules.at(i).size(); ++j) {
            const QString& avant = m_cellules.at(i).at(j);
            const QString apres = g.TextMatrix(i, j);
            if (apres == avant) continue;
            const ClassAttribut* a = t.Attribut(j);
            const bool permise = r >= 0 && ((i == r && (j == c || ligne_entiere || Calculee(a))) ||
                                            g.TextMatrix(i, 0) == QLatin1String("SsToTaUx"));
            if (!permise)
                faux << QStringLiteral("%1 : la cellule %2 de la ligne %3 est passée de « %4 » à « %5 » sans éditeur sur elle")
                            .arg(cas, a ? a->Libelle : QString::number(j))
                            .arg(i)
                            .arg(avant.left(60), apres.left(60));
        }
    return faux;
}

void ReleveCellules::Garde() const {
    ControlTableur& t = m_grille;
    GrilleFlex& g = *t.FlexGrid;
    for (int i = g.FixedRows(); i < g.Rows() && i < m_cellules.size(); ++i)
        for (int j = 1; j < g.Cols() && j < m_cellules.at(i).size(); ++j)
            if (const ClassAttribut* a = t.Attribut(j); a && g.TextMatrix(i, j) != m_cellules.at(i).at(j))
                Bilan().changements << Changement{t.G_Table->NomFichier, CleDeLigne(t, i), a->Nom, g.TextMatrix(i, j)};
}

QStringList FrappeApresDeplacement(ControlTableur& t, const QString& cas, bool garde, Qt::Key touche) {
    QApplication::processEvents();
    QStringList faux;
    GrilleFlex& g = *t.FlexGrid;
    const int r = g.Row();
    const int c = g.Col();
    const ClassAttribut* a = t.Attribut(c);
    const Editeur sien_genre = c < g.FixedCols() ? Editeur::Select : a ? ClicTableur::EditeurDuType(a->TypeAttr) : Editeur::Aucun;
    // The editor over the current cell, the one its column gives.
    QWidget* sien = nullptr;
    int montres = 0;
    for (const Editeur e : TousLesEditeurs()) {
        QWidget* w = EditeurVisible(t, e);
        if (!w) continue;
        ++montres;
        const QString hors = e != sien_genre ? QStringLiteral("ce n'est pas l'éditeur de la colonne courante")
                                             : HorsCellule(t, *w, e, Ecran::RectCellule(g, r, c, t));
        if (hors.isEmpty()) sien = w;
        else
            faux << QStringLiteral("%1 : un éditeur %2 se montre hors de la cellule courante (%3, %4) : %5")
                        .arg(cas, QString::fromLatin1(w->metaObject()->className()))
                        .arg(r)
                        .arg(a ? a->Libelle : QString::number(c), hors);
    }
    if (montres > 1) faux << QStringLiteral("%1 : %2 éditeurs se montrent à la fois").arg(cas).arg(montres);
    // The key goes where the focus is, as a user's; outside the grid's control no cell takes it.
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !focus->isVisible() || (focus != &t && !t.isAncestorOf(focus))) return faux;
    const ReleveCellules avant(t);
    if (!Ecran::Touche(focus, touche)) return faux;
    QApplication::processEvents();
    faux << avant.Changements(sien ? r : -1, c, cas);
    if (const auto montre = sien ? TexteMontre(*sien) : std::nullopt; montre && g.TextMatrix(r, c) != *montre)
        faux << QStringLiteral("%1 : la cellule tient « %2 », son éditeur montre « %3 »").arg(cas, g.TextMatrix(r, c), *montre);
    if (garde) avant.Garde();
    return faux;
}

void VisiteEditeurs(Promenade& p, ControlTableur& grille, bool principale) {
    QPointer<ControlTableur> encore(&grille);
    ClicsHorsLignes(p, grille, principale);
    if (!encore) return;
    const ClassTable* table = grille.G_Table.get();
    if (!grille.isVisible() || !table || grille.GetEtatVerrouille() || table->ModeIhmFils == QLatin1String("ONGLETS") ||
        !table->Modification || !table->Modification_tmp || table->ModeVisualisation)
        return;
    QPointer<ControlTableur> garde(&grille);
    // A main grid's cells are read back from its file once saved, the file saved first so
    // that it holds what the grid held before the editors.
    const QString fichier = table->NomFichier;
    const auto lit = [&] { return Disque::LitOctets(G_frmMain().G_AppPath + '\\' + fichier).value_or(QByteArray()); };
    const auto enregistre = [&] {
        p.Etape(QStringLiteral("Enregistrer"), [&] { Ecran::CliqueBarre(*p.Principale().MenuBarXP, QStringLiteral("Enregistrer")); },
                [] { return true; });
    };
    QByteArray avant;
    const qsizetype deja = Bilan().changements.size();
    if (principale) {
        enregistre();
        avant = lit();
    }
    p.Etape(QStringLiteral("éditeurs"), [&] {
        if (garde) Visiteur(p, *garde, principale).Visite();
    }, [] { return true; });
    if (!principale || !garde) return;
    enregistre();
    QList<Changement> voulus;
    for (const Changement& c : Bilan().changements.mid(deja))
        if (c.fichier == fichier) voulus << c;
    for (const QString& defaut : CellulesChangees(avant, lit(), voulus))
        ADD_FAILURE() << fichier.toStdString() << " après « Enregistrer » : " << defaut.toStdString();
}

void VisiteGrillesFiche(Promenade& p, ControlInfo& fiche) {
    QList<QPointer<ControlTableur>> grilles;
    for (ControlTableur* t : fiche.ControlTableur) grilles << t;
    for (const QPointer<ControlTableur>& t : grilles)
        if (t && t->isVisible()) VisiteEditeurs(p, *t, false);
}

} // namespace Visite
