/*
 * Shows the tables attached to one row of a parent table as tabs in a modal window, with either a
 * record form or a grid on the pane, and writes edits back into that row. Ouvre builds the window
 * and Initialisation turns the parent's attributes and automatic tabs into tabs.
 * Onglets_OngletClick then settles the tab being left before loading the next. Both controls are
 * shared by all the tabs, so edits must be saved or given up before a switch empties them.
 * SauveOnglet puts the tab's result in the row's cells and MajLigneTableur carries the row to the
 * calling grid. The closing paths meet in m_fermeture_decidee, which stops a second question.
 */
#include "recordform/frmEditOnglets.h"

#include "controls/ControlBouton.h"
#include "controls/ControlOnglet.h"
#include "core/modele/EcartOnglet.h"
#include "core/EtatApplication.h"
#include "core/fenetres/CopieFenetre.h"
#include "core/fenetres/DiversProgrammes.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassFonction.h"
#include "core/modele/ClassTable.h"
#include "core/modele/ClassUnOnglet.h"
#include "core/services/DiversFichiers.h"
#include "core/services/Look.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "grid/FenetresTableur.h"
#include "grid/liaison/ControlBDLiaison.h"
#include "platform/Couleurs.h"
#include "platform/FinProgramme.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "platform/fenetres/Fond.h"
#include "recordform/ControlBDFiche.h"
#include "recordform/ControlInfo.h"
#include "recordform/ImagesFiche.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace {

// Both minimums are in twips, like the other layout figures here; they become pixels only when
// handed to Qt.
constexpr int LargeurMin = 6000;
constexpr int HauteurMin = 5000;
// Fixed size of the cell list. DecoupeLigne drops values past it, and the writes by position are
// checked against it.
constexpr int NbValeursLigne = 655;
const QString Attention = QStringLiteral("Attention");

// Gives a shared hold on a listed table, or null for an empty name or one the list does not have.
// Callers must test the result before using it.
std::shared_ptr<ClassTable> Table(const QString& nom) {
    auto* t = nom.isEmpty() ? nullptr : G_frmMain().G_ListeTables.Find(nom);
    return t ? *t : nullptr;
}

// Positions are reckoned in twips and applied in pixels, so a value taken there and back can lose
// a fraction of a pixel.
int Px(int twips) { return Twips::VersPixels(twips); }
int Tw(int pixels) { return Twips::DePixels(pixels); }
// Whole pixels that hold at least the twips: a minimum rounded down would be refused for
// ever (the window set back to the same size lays nothing out).
int PxMin(int twips) { return (twips + Twips::ParPixel - 1) / Twips::ParPixel; }

void Message(const QString& texte) { Plateforme::MsgBox(texte, Plateforme::Boutons::OK, Attention); }

// The hourglass for the length of a command, whatever way it ends.
// Pixels between the pane's frame and the form it frames.
constexpr int BordFiche = 2;

// Qt stacks override cursors, so nested guards are harmless as long as each one restores exactly
// what it set.
struct Sablier {
    Sablier() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sablier() { QApplication::restoreOverrideCursor(); }
};

// A command's busy flag, down again on every way out.
struct Occupe {
    // A reference to the window's own member: the flag has to outlive the guard.
    bool& drapeau;
    // Raises the flag without looking at it. The caller tests it first, otherwise an inner guard
    // would lower the flag while the outer command still runs.
    explicit Occupe(bool& d) : drapeau(d) { drapeau = true; }
    ~Occupe() { drapeau = false; }
};

} // namespace

// Creates the widgets once, empty and mostly hidden; nothing here knows the table. Initialisation
// must follow before the window is shown.
frmEditOnglets::frmEditOnglets(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8("Propriétés"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setMinimumSize(PxMin(LargeurMin), PxMin(HauteurMin));
    resize(Twips::TailleVersPixels(11500, 8500));
    Onglets = new ControlOnglet(this);
    Onglets->setGeometry(Twips::RectVersPixels(120, 120, 11100, 7300));
    Fenetre = new QWidget(this);
    Fenetre->setObjectName(QStringLiteral("FenetreOnglets"));
    // The record form scrolls inside it by the window's own scroll bars.
    Fenetre->setProperty("ecran_defilant", true);
    Fenetre->setGeometry(Twips::RectVersPixels(240, 600, 10600, 6000));
    // The leading :: is needed because the member bears the same name as its class, and so hides
    // it inside this window.
    ControlInfo = new ::ControlInfo(Fenetre);
    ControlInfo->hide();
    ControlTableur = new ::ControlTableur(Fenetre);
    ControlTableur->hide();
    CadreFenetre = std::make_unique<AffichageFiche::CadrePanneau>(Fenetre);
    HScroll = new QScrollBar(Qt::Horizontal, this);
    HScroll->hide();
    VScroll = new QScrollBar(Qt::Vertical, this);
    VScroll->hide();
    AffichageFiche::DefileALaRoue(Fenetre, HScroll, VScroll);
    FrameBoutons = new QWidget(this);
    // Width zero for now: InitBoutons sizes the frame to the buttons it fills.
    FrameBoutons->setGeometry(Twips::RectVersPixels(6000, 120, 0, 255));
    for (int i = 0; i < int(Bouton.size()); ++i) {
        // A fixed pool of buttons, reused by InitBoutons. The index is captured by value, so each
        // click finds its own entry after the loop has ended.
        Bouton[size_t(i)] = new QPushButton(FrameBoutons);
        Bouton[size_t(i)]->hide();
        connect(Bouton[size_t(i)], &QPushButton::clicked, this, [this, i] { Bouton_Click(i); });
    }
    Valider = new ControlBouton(this);
    Valider->setGeometry(Twips::RectVersPixels(5000, 7500, 1215, 375));
    Quitter = new ControlBouton(this);
    Quitter->setGeometry(Twips::RectVersPixels(6415, 7500, 1215, 375));
    Enregistrer = new QPushButton(QStringLiteral("Enregistrer"), this);
    Enregistrer->setGeometry(Twips::RectVersPixels(3345, 7500, 1455, 375));
    HardCopy = ImagesFiche::CopieFenetre(this, this, 120, 7500, 360, 360);
    Monnexa = new QPushButton(QString::fromUtf8("€"), this);
    Monnexa->setGeometry(Twips::RectVersPixels(600, 7500, 255, 255));
    Monnexa->setToolTip(QStringLiteral("Lancer le convertisseur Euro"));
    Monnexa->hide();
    Pretoval = new QPushButton(QStringLiteral("$"), this);
    Pretoval->setGeometry(Twips::RectVersPixels(960, 7500, 255, 255));
    Pretoval->setToolTip(QStringLiteral("Lancer la calculatrice d'emprunt"));
    Pretoval->hide();

    connect(Onglets, &ControlOnglet::OngletClick, this, [this] { Onglets_OngletClick(); });
    connect(Valider, &ControlBouton::Click, this, &frmEditOnglets::Valider_Click);
    connect(Quitter, &ControlBouton::Click, this, &frmEditOnglets::Quitter_Click);
    connect(Enregistrer, &QPushButton::clicked, this, &frmEditOnglets::Enregistrer_Click);
    connect(Monnexa, &QPushButton::clicked, this, &frmEditOnglets::Monnexa_Click);
    connect(Pretoval, &QPushButton::clicked, this, &frmEditOnglets::Pretoval_Click);
    // Both bars lead to one slot that reads the two values again, so the order in which they
    // change does not matter.
    connect(HScroll, &QScrollBar::valueChanged, this, &frmEditOnglets::PlaceFiche);
    connect(VScroll, &QScrollBar::valueChanged, this, &frmEditOnglets::PlaceFiche);
    connect(ControlInfo, &::ControlInfo::Refresh, this, [this] {
        update();
        Fenetre->update();
        ControlInfo->hide();
        ControlInfo->show();
    });
}

frmEditOnglets::~frmEditOnglets() = default;

// Loads the row, builds the tabs, sizes the window, then opens the first tab or the one asked for.
// The order matters: tabs read the split cells, and the first click needs the tabs and the calling
// grid. False means there is no tab to show, and the window must not be run.
bool frmEditOnglets::Initialisation(ClassTable& table_pere, const QString& nom_table_info, const QString& tab_val_pere,
                                    ::ControlTableur* control_tableur, int no_ligne_tableur,
                                    bool forcer_lecture_seule) {
    Plateforme::FondUni(this, Couleurs::VersQColor(Look::CouleurFondFenetre()));
    Plateforme::FondUni(Fenetre, Couleurs::VersQColor(Look::CouleurFondPanneau()));
    Valider->TypeBouton(QStringLiteral("OK"));
    Valider->Caption(QStringLiteral("Valider"));
    Quitter->TypeBouton(QStringLiteral("CANCEL"));
    Quitter->Caption(QStringLiteral("Annuler"));

    // The listed table is held by a shared pointer, so it stays alive as long as this window uses
    // it.
    m_table_grille = Table(table_pere.NomTable);
    // A table outside the list (a test's own descriptor) is borrowed, never owned.
    if (!m_table_grille) m_table_grille = std::shared_ptr<ClassTable>(&table_pere, [](ClassTable*) {});
    // The row is kept in two forms, this tab-separated text and the cell list below. Code that
    // changes a cell must rebuild the text before the text is used.
    m_valeurs_ligne = tab_val_pere;
    m_tableur_appelant = control_tableur;
    m_no_ligne_tableur = no_ligne_tableur;
    ControlInfo->PutLigne(no_ligne_tableur);
    m_forcer_lecture_seule = forcer_lecture_seule;
    // Full length from the start, so a cell can be reached by attribute rank even when the row's
    // text is short.
    m_tab_valeurs_ligne = QStringList(NbValeursLigne, QString());
    DecoupeLigne(m_valeurs_ligne);

    Onglets->Clear();
    Onglets->Initialisation();
    m_noms_attr_onglets.clear();
    m_indices_onglets.clear();
    m_ecarts_onglets.clear();

    if (m_table_grille->TableDansBaseMySql && HoteLiaison::Courant().Disponible(HoteLiaison::Service::MySql))
        HoteLiaison::Courant().GetTableMySqlAvecFils(*m_table_grille, m_valeurs_ligne, true);

    // Tabs are keyed by the table they show: a table missing from the parameter file is said
    // and left out; a table named twice keeps its first tab, as the loading said.
    const auto ajoute = [this](const QString& titre, const QString& cle, const QString& tag, int rang) {
        // True only when a tab was really added; the callers fill their maps on that answer, so a
        // refused table leaves no rank or name behind.
        if (!Table(cle)) {
            Message(QStringLiteral("Onglet: Table ") + cle + QStringLiteral(" non trouvee !!"));
            return false;
        }
        if (m_indices_onglets.contains(cle)) return false;
        return Onglets->Add(titre, cle, titre, tag, rang);
    };
    const ClassTable& t = *m_table_grille;
    // Ranks count from 1 while the lists count from 0. The maps keep the rank, so a lookup that
    // finds nothing gives 0 and, less one, a position of -1 that SauveOnglet rejects.
    for (qsizetype i = 1; i <= t.ListeAttribut.Count(); ++i) {
        const ClassAttribut& a = *t.ListeAttribut.at(i - 1);
        // The first six characters give the kind and the text up to the next colon gives the child
        // table: "TABLE:PARTS:x" yields "TABLE:" and "PARTS".
        const QString genre = a.TypeAttr.left(6);
        if (genre != QLatin1String("TABLO:") && genre != QLatin1String("TABLE:") && genre != QLatin1String("INFOS:"))
            continue;
        if (!a.IsAttrOnglet) continue;
        const QString fils = a.TypeAttr.mid(6).section(':', 0, 0);
        const auto table_fils = Table(fils);
        // The tag joins the kind and the cell, as in "TABLE:4|F12"; Onglets_OngletClick takes it
        // apart again at the sixth character.
        if (!ajoute(table_fils ? table_fils->Libelle : fils, fils, genre + m_tab_valeurs_ligne.value(int(i) - 1), 0))
            continue;
        m_indices_onglets.insert(fils, int(i));
        m_noms_attr_onglets.insert(fils, a.Nom);
    }
    // Automatic tabs are ranked after the attributes: with 4 attributes the first one added gets
    // 5. Such a rank never points at a real cell of the row.
    int suivant = int(t.ListeAttribut.Count());
    for (qsizetype k = 0; k < t.ListeOngletsAutoEdit.Count(); ++k) {
        const ClassUnOnglet& o = *t.ListeOngletsAutoEdit.at(k);
        if (!ajoute(o.Libelle, o.NomTable, QStringLiteral("ONGLE:"), o.Rang)) continue;
        m_indices_onglets.insert(o.NomTable, ++suivant);
        // No attribute of the parent stands behind such a tab, hence the empty name.
        m_noms_attr_onglets.insert(o.NomTable, QString());
        // The table is known to exist here, since ajoute has just found it. The message is kept to
        // be shown when the tab opens, and its presence makes the tab read-only.
        if (const QString ecart = MessageEcartOnglet(t, o, *Table(o.NomTable)); !ecart.isEmpty())
            m_ecarts_onglets.insert(o.NomTable, ecart);
    }
    // Without a tab there is nothing to select, so the caller is told not to run the window.
    if (Onglets->GetNbOnglets() == 0) {
        Message(QStringLiteral("Aucun onglet à afficher pour la table ") + t.NomTable + QStringLiteral(" !!"));
        return false;
    }
    Onglets->RefreshOnglets();

    // The table's own size wins when above zero, otherwise the present size stands. A maximised or
    // minimised window is left alone.
    if (!isMaximized() && !isMinimized()) {
        const int largeur = t.LargeurFenetreOnglets > 0 ? t.LargeurFenetreOnglets : Tw(width());
        const int voulue = t.HauteurFenetreOnglets > 0 ? t.HauteurFenetreOnglets : Tw(height());
        const QScreen* ecran = QGuiApplication::primaryScreen();
        // The fallback area serves when Qt reports no screen.
        const QRect zone = ecran ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
        const int hauteur_zone = Tw(zone.height());
        int hauteur = voulue;
        // Only the height is cut to the work area. The area's top is remembered for showEvent,
        // because a window as high as the area fits only if it starts there.
        if (hauteur_zone < voulue) {
            hauteur = hauteur_zone;
            m_hauteur_reduite = true;
            m_haut_zone_travail = Tw(zone.top());
        }
        resize(Px(largeur), Px(hauteur));
    }
    // State of the tab on show, cleared before InitBoutons lays out the window, since the layout
    // depends on m_onglet_tableur.
    m_onglet_tableur = m_onglet_fiche = m_onglet_tablo = m_onglet_ecart = false;
    m_attr_onglet.clear();
    InitBoutons();

    // An empty or unknown table name falls back on the first tab.
    int premier = 1;
    if (!nom_table_info.isEmpty())
        for (int i = 1; i <= Onglets->GetNbOnglets(); ++i)
            if (Onglets->GetCLE(i) == nom_table_info) {
                premier = i;
                break;
            }
    Onglets->SelectedWithIndex(premier);
    // Called directly so that the chosen tab's content is loaded before the window is shown.
    Onglets_OngletClick();

    // The identifying text needs both a declared identifier and a database control; otherwise the
    // plain title is used.
    if (!t.identifiant.isEmpty() && G_frmMain().ControlBD)
        setWindowTitle(G_frmMain().ControlBD->GetTexteIdent_ou_Cle(t.NomTable, tab_val_pere, true));
    else
        setWindowTitle(QString::fromUtf8("Propriétés"));
    Monnexa->setVisible(t.ConvertisseurEuro);
    Pretoval->setVisible(t.Pretoval);
    if (G_frmMain().Fenetre) setWindowIcon(G_frmMain().Fenetre->windowIcon());
    // Lowered at the end, so that the answer Ouvre gives speaks only of what the user does from
    // now on.
    G_UneTableModifiee = false;
    return true;
}

// Runs the window modally and tells whether a table was changed. It is also false when there is no
// parent table or no tab to show.
bool frmEditOnglets::Ouvre(const ArgsOnglets& a) {
    if (!a.table_pere) return false;
    frmEditOnglets f(G_frmMain().Fenetre);
    if (!f.Initialisation(*a.table_pere, a.nom_table_info, a.tab_val_pere, a.control_tableur, a.no_ligne_tableur,
                          a.forcer_lecture_seule))
        return false;
    // Blocks until the window closes; the window lives on the stack, so its flag can still be read
    // afterwards.
    f.exec();
    // Every way out has already settled pending changes: the unload asks nothing more.
    return f.G_UneTableModifiee;
}

// Fills the pool from the left with the parent's document functions meant for this window.
// Functions beyond the pool's size get no button. Two buttons 1200 and 900 twips wide lie at 0 and
// 1200, in a frame of 2100.
void frmEditOnglets::InitBoutons() {
    for (QPushButton* b : Bouton) b->hide();
    int gauche = 0;
    size_t n = 0;
    for (qsizetype k = 0; k < m_table_grille->ListeFonctions.Count() && n < Bouton.size(); ++k) {
        const ClassFonction& f = *m_table_grille->ListeFonctions.at(k);
        const QString position = f.Position.toUpper();
        if (!f.PresentInOngletsFils || (position != QLatin1String("DOCUMENT_XLS") &&
                                        position != QLatin1String("DOCUMENT_DOC") &&
                                        position != QLatin1String("DOCUMENTS")))
            continue;
        QPushButton* b = Bouton[n++];
        b->setText(f.LibBouton);
        // Bouton_Click hands this text to the grid's Callback, so it must match the function of
        // the button's caption.
        b->setProperty("Tag", f.DescBouton);
        // 200 twips of room around the caption.
        const int largeur = Tw(fontMetrics().horizontalAdvance(f.LibBouton)) + 200;
        b->setGeometry(Px(gauche), 0, Px(largeur), Px(255));
        b->show();
        gauche += largeur;
    }
    FrameBoutons->resize(Px(gauche), Px(255));
    FrameBoutons->setVisible(gauche > 0);
    // The frame's new width may reach the tab titles, so the whole layout is taken again.
    Dispose();
}

// Overwrites cells from the left and leaves the rest as they were: "a", "b" laid over x, y, z
// gives a, b, z. Values past the end of the list are dropped.
void frmEditOnglets::DecoupeLigne(const QString& texte) {
    const QStringList valeurs = texte.split('\t');
    for (int k = 0; k < valeurs.size() && k < m_tab_valeurs_ligne.size(); ++k) m_tab_valeurs_ligne[k] = valeurs[k];
}

// Rebuilds the row's text from the cells, writes it to the calling grid, then reads it back.
// Without a calling grid only the text held here changes.
void frmEditOnglets::MajLigneTableur() {
    // Only cells that belong to an attribute go into the row; the list is longer than that.
    const int n = int(std::min<qsizetype>(m_table_grille->ListeAttribut.Count(), m_tab_valeurs_ligne.size()));
    m_valeurs_ligne = m_tab_valeurs_ligne.mid(0, n).join('\t');
    if (!m_tableur_appelant) return;
    // The replacement acts on the current row, so the edited one must be made current first.
    m_tableur_appelant->SetLigneCourante(m_no_ligne_tableur);
    m_tableur_appelant->RemplaceLigneCourante(m_valeurs_ligne);
    // The grid's own version of the row is taken back, so that the text and cells here agree with
    // what it now holds.
    m_valeurs_ligne = m_tableur_appelant->GetLigneCourante(false);
    DecoupeLigne(m_valeurs_ligne);
}

// Writes the tab on show by one of three ways, according to its kind, then updates the parent's
// row. False means it was not written: callers must keep the tab and its edits.
bool frmEditOnglets::SauveOnglet() {
    ControlBD* bd = G_frmMain().ControlBD;
    if (!bd) return false;
    // Position of the parent's cell for this tab, or -1 when the tab is not known; it is checked
    // before each write.
    const int pos = m_indices_onglets.value(m_nom_table_onglet) - 1;
    // A form refused at its build holds no record: nothing is saved or written back.
    if (!m_onglet_tableur && ControlInfo->Refusee()) return true;
    if (m_onglet_fiche) {
        // The fields of an "ONGLE:" tab are the parent row's own cells, so they go straight back
        // into the list with no child record to save.
        DecoupeLigne(ControlInfo->GetChamps());
        ControlInfo->ValideFichiersEnAttente();
    } else if (!m_onglet_tableur) {
        QString texte;
        if (!ControlBDFiche(*bd).EnregistreInfos(m_nom_table_onglet, m_no_instance_onglet, *ControlInfo, texte,
                                                 m_table_grille->NomTable, m_table_grille->dossier))
            return false;
        // The cell holds the text and the instance: "Pump" saved under "F12" becomes "Pump|F12".
        if (pos >= 0 && pos < m_tab_valeurs_ligne.size()) m_tab_valeurs_ligne[pos] = texte + '|' + m_no_instance_onglet;
    } else {
        QString nombre;
        QString r;
        try {
            r = ControlBDLiaison(*bd).EnregistreTable(m_nom_table_onglet, m_no_instance_onglet, ControlTableur, nombre,
                                                      m_table_grille.get(), m_attr_onglet, m_table_grille->dossier);
        } catch (const Plateforme::FinProgrammeDemandee&) {
            // Caught ahead of the general handler so that a request to end the program goes on
            // upward, and is not reported as a table error.
            throw;
        } catch (const std::exception&) {
            Message(QStringLiteral("EnregistreTable: Table ") + m_nom_table_onglet + QStringLiteral(" non trouvee !!"));
            return false;
        }
        // A "TABLO:" cell takes the returned text whole. A "TABLE:" cell takes nombre and the
        // instance, such as "4|F12".
        if (pos >= 0 && pos < m_tab_valeurs_ligne.size())
            m_tab_valeurs_ligne[pos] = m_onglet_tablo ? r : nombre + '|' + m_no_instance_onglet;
    }
    // Reached only after a successful save, so a failed one leaves the calling grid's row
    // untouched.
    MajLigneTableur();
    return true;
}

// Asks the control on show, grid or form; the other one is hidden and its flag does not count.
bool frmEditOnglets::TabModifie() const {
    // A tab that can never write back has nothing to save.
    if (m_onglet_ecart) return false;
    return m_onglet_tableur ? ControlTableur->G_DonneesModifies : ControlInfo->G_DonneesModifies();
}

// Only raises the flag: a change noted earlier, on another tab, must stay noted.
void frmEditOnglets::MarqueModifiee() {
    if (TabModifie()) G_UneTableModifiee = true;
}

// True means the command must stop, and the user has already been told why. Grids and read-only
// tabs are not checked.
bool frmEditOnglets::ChampsObligatoiresManquants() {
    if (!m_onglet_modifiable || m_onglet_tableur) return false;
    const QString vides = ControlInfo->GetChampsObligatoiresVides();
    if (vides.isEmpty()) return false;
    Message(QStringLiteral("Champs obligatoires non saisis:\r\n") + vides);
    return true;
}

// True while a drawing is unfinished; the message is already shown, so callers just return.
bool frmEditOnglets::DessinEnCours() {
    if (!ControlInfo->G_SaisieDessinEnCours) return false;
    Message(QStringLiteral("Veuillez d'abord terminer la saisie du dessin en cours: bouton droit de la souris"));
    return true;
}

// Changes tab in two halves. The first settles the tab being left and can still go back; the
// second empties the shared controls, loads the new tab, works out whether it may be changed, and
// lays out the pane.
void frmEditOnglets::Onglets_OngletClick() {
    // Selecting the old tab again, or a message box, could bring a second click in here; it is
    // ignored until the first has ended.
    if (m_onglet_en_cours) return;
    Occupe occupe(m_onglet_en_cours);
    // The tab control has already moved on, but m_nom_table_onglet still names the tab being left
    // until the second half, which is what makes going back possible.
    const auto revient = [this] { Onglets->SelectedWithCle(m_nom_table_onglet); };
    // Empty at the first opening, when there is no tab to leave.
    if (!m_nom_table_onglet.isEmpty()) {
        if (m_onglet_modifiable && !m_onglet_tableur) {
            const QString vides = ControlInfo->GetChampsObligatoiresVides();
            if (!vides.isEmpty()) {
                revient();
                Message(QStringLiteral("Champs obligatoires non saisis:\r\n") + vides);
                return;
            }
        }
        if (m_table_grille && m_onglet_modifiable && TabModifie()) {
            // Yes is the starting answer, so with SauvegardeAuto the tab is saved without a
            // question. A "No" falls through and the edits are given up.
            Plateforme::Reponse r = Plateforme::Reponse::Oui;
            if (!m_table_grille->SauvegardeAuto)
                r = Plateforme::MsgBox(QStringLiteral("Sauvegarder les modifications ?"),
                                       Plateforme::Boutons::OuiNonAnnuler, QStringLiteral("Confirmation"),
                                       Plateforme::Icone::Question, this);
            if (r == Plateforme::Reponse::Annuler) {
                revient();
                return;
            }
            if (r == Plateforme::Reponse::Oui) {
                if (!m_onglet_tableur) ControlInfo->GeneImageCourbe();
                // A tab that could not be written stays, with its edits.
                if (!SauveOnglet()) {
                    revient();
                    return;
                }
                G_UneTableModifiee = true;
            }
        }
    }

    // The child files of a record left unsaved go back as they were; one that cannot keeps
    // the tab.
    if (!ControlInfo->RendFichiersFils()) {
        revient();
        return;
    }
    Sablier sablier;
    m_sans_fichier_fils = false;
    // Past this point there is no way back: the edits of the tab left are gone from both controls.
    ControlInfo->ToutEffacer();
    ControlTableur->Clear();
    ControlInfo->hide();
    ControlTableur->hide();
    m_nom_table_onglet = Onglets->GetCleOngletEnCours();
    const QString tag = Onglets->GetTagOngletEnCours();
    // After the six characters of the kind comes the cell, from which the instance is taken.
    m_no_instance_onglet = Divers::LibelleDePaire(tag.mid(6));
    const QString genre = tag.left(6);
    ControlBD* bd = G_frmMain().ControlBD;
    const auto table = Table(m_nom_table_onglet);
    if (table && table->TableDansBaseMySql && !m_onglet_tableur) m_no_instance_onglet.clear();
    const int largeur = Tw(width());
    const int hauteur = Tw(height());
    if (genre == QLatin1String("INFOS:") || genre == QLatin1String("ONGLE:")) {
        m_onglet_tableur = m_onglet_tablo = false;
        // "ONGLE:" shows fields of the parent's row itself, "INFOS:" a record of the child table;
        // SauveOnglet relies on this flag to choose its way of saving.
        m_onglet_fiche = genre == QLatin1String("ONGLE:");
        m_attr_onglet.clear();
        ControlInfo->move(0, 0);
        if (bd) {
            if (m_onglet_fiche)
                ControlBDFiche(*bd).AfficheOnglet(m_nom_table_onglet, m_no_instance_onglet, *ControlInfo,
                                                  m_table_grille->NomTable, m_valeurs_ligne, m_table_grille->dossier,
                                                  largeur - 600, hauteur - 1700);
            else
                ControlBDFiche(*bd).AfficheInfos(m_nom_table_onglet, m_no_instance_onglet, *ControlInfo,
                                                 m_table_grille->NomTable, m_valeurs_ligne, m_table_grille->dossier,
                                                 largeur - 600, hauteur - 1200);
        }
        ControlInfo->show();
    } else {
        m_onglet_tableur = true;
        m_onglet_fiche = false;
        m_onglet_tablo = genre == QLatin1String("TABLO:");
        m_attr_onglet = m_noms_attr_onglets.value(m_nom_table_onglet);
        // A column locked in the calling grid stays locked here; with no calling grid there is no
        // such lock.
        bool verrou = m_tableur_appelant && m_tableur_appelant->GetVerrouAttr(m_attr_onglet);
        // A row without its child file would show and write the table's bare file, shared
        // by every such row: it gets a number of its own first, as a click on its cell
        // gives one. Without a number the tab stays read-only.
        if (bd && genre == QLatin1String("TABLE:") && m_no_instance_onglet.isEmpty() && table &&
            !table->TableDansBaseMySql && !m_table_grille->TableDansBaseMySql && !m_forcer_lecture_seule) {
            try {
                m_no_instance_onglet = bd->GetNomFichierInstance();
                const int pos = m_indices_onglets.value(m_nom_table_onglet) - 1;
                // Keeps what stands before the bar and sets the new number after it: a tag
                // "TABLE:4|" with number "F12" gives the cell "4|F12", an empty cell "|F12".
                const QString cellule = tag.mid(6).section('|', 0, 0) + '|' + m_no_instance_onglet;
                if (pos >= 0 && pos < m_tab_valeurs_ligne.size()) m_tab_valeurs_ligne[pos] = cellule;
                const int n = int(std::min<qsizetype>(m_table_grille->ListeAttribut.Count(), m_tab_valeurs_ligne.size()));
                // The row's text is rebuilt so that the grid loaded below is given the new number.
                // The calling grid learns of it only at a save, through MajLigneTableur.
                m_valeurs_ligne = m_tab_valeurs_ligne.mid(0, n).join('\t');
                // The tag follows the cell; otherwise coming back to this tab would find no number
                // and draw another.
                if (const auto o = Onglets->GetUnOnglet(Onglets->GetIndexOngletEnCours().toInt()))
                    o->Tag = genre + cellule;
            } catch (const ErreurCompteur&) {
                // Noted for the rights below, which make the tab read-only.
                m_sans_fichier_fils = true;
                verrou = true;
            }
        }
        if (bd) {
            QString dossier = m_table_grille->dossier;
            ControlBDLiaison(*bd).AfficheTable(m_nom_table_onglet, m_no_instance_onglet, ControlTableur,
                                               m_table_grille->NomTable, m_attr_onglet, m_valeurs_ligne, -1, false,
                                               dossier, false, verrou, false);
        }
        // Computed before the changed flag is lowered, so that opening a tab does not count as an
        // edit.
        if (ControlTableur->G_CalculPresent) ControlTableur->CalculerLesColonnes();
        ControlTableur->setGeometry(0, 0, Fenetre->width(), Fenetre->height());
        ControlTableur->show();
    }

    // Rights go from the strongest refusal down: a forced read-only or missing child file first,
    // then the calling grid's mode, and last the tables' own rights, where one refusal by parent
    // or child is enough.
    if (m_forcer_lecture_seule || m_sans_fichier_fils) {
        m_onglet_modifiable = false;
    } else if (m_tableur_appelant && (m_tableur_appelant->G_ModeFonctionnement == QLatin1String("MULTI_BASE") ||
                                      m_tableur_appelant->G_ModeFonctionnement == QLatin1String("MULTI_TABLE"))) {
        m_onglet_modifiable = false;
    } else {
        m_onglet_modifiable = table && table->ModeEcriture && table->Modification && table->Modification_tmp &&
                              m_table_grille->Modification && m_table_grille->Modification_tmp;
    }
    // The tab shown holds no change yet: not the one left (saved or given up above), which
    // shared its grid and form, nor what the tab filled in or computed as it opened.
    ControlTableur->G_DonneesModifies = false;
    ControlInfo->SetDonneesModifies(false);
    // Set after the rights so that it overrides them: a tab with a noted mismatch never becomes
    // changeable.
    m_onglet_ecart = m_onglet_fiche && m_ecarts_onglets.contains(m_nom_table_onglet);
    if (m_onglet_ecart) m_onglet_modifiable = false;
    if (!m_onglet_modifiable) {
        if (m_onglet_tableur) ControlTableur->PutVerrouille(true);
        else ControlInfo->PutVerrouille(true);
    }
    // Comes after the loading, because the bars depend on the size of the form now shown.
    PlacePanneau();
    if (m_onglet_ecart) Message(m_ecarts_onglets.value(m_nom_table_onglet));
}

// Sets the bars' ranges in thirtieths of the pane. A form 896 pixels wide plus its two borders
// makes 900; in a pane of 600 that gives (900 / 600 - 1) * 30 = 15 steps. Grids get no window bars
// and no frame.
void frmEditOnglets::MajBarresDefilement() {
    if (m_onglet_tableur) {
        HScroll->hide();
        VScroll->hide();
        CadreFenetre->Montre(false);
        return;
    }
    const auto maximum = [](int forme, int pane) {
        // Avoids dividing by a pane that has no size yet.
        if (pane <= 0) return 0;
        return int(short(std::nearbyint((double(forme) / pane - 1) * 30)));
    };
    // A form larger than the pane is framed, and lies inside the frame's line.
    const int h = maximum(ControlInfo->width() + 2 * BordFiche, Fenetre->width());
    HScroll->setRange(0, std::max(h, 0));
    // Each new reckoning returns the form to its top left corner, as an old value may have no
    // meaning on the new range.
    HScroll->setValue(0);
    HScroll->setVisible(h > 0);
    const int v = maximum(ControlInfo->height() + 2 * BordFiche, Fenetre->height());
    VScroll->setRange(0, std::max(v, 0));
    VScroll->setValue(0);
    VScroll->setVisible(v > 0);
    // A border of its own, not a style sheet: one set on the pane would repolish the form's
    // widgets at each tab switch and give them back the colours of the form shown before.
    CadreFenetre->Montre(h > 0 || v > 0);
    // Called outright, since a bar whose value was already 0 sends no signal while the border may
    // have come or gone.
    PlaceFiche();
}

// Turns bar steps into pixels, one step being a thirtieth of the pane. At step 15 in a pane of 600
// the form moves 300 left; with the border it lies at -298, and a form 896 wide ends at 598, just
// inside the frame.
void frmEditOnglets::PlaceFiche() {
    const int bord = CadreFenetre->Visible() ? BordFiche : 0;
    ControlInfo->move(bord - int(Fenetre->width() / 30.0 * HScroll->value()),
                      bord - int(Fenetre->height() / 30.0 * VScroll->value()));
}

// The pane and its bars: the bars are taken again on the pane's new size until it holds, as
// bars reckoned on its old size would leave the form's last fields out of reach.
void frmEditOnglets::PlacePanneau() {
    const int h = Tw(height());
    // A bar takes room, which may call for the other bar, so the passes are limited to three in
    // case the two never settle.
    for (int passe = 0; passe < 3; ++passe) {
        // Asks whether the bars were hidden, not whether they are visible: before the window is
        // shown no child counts as visible.
        const bool h_bar = !HScroll->isHidden(), v_bar = !VScroll->isHidden();
        // A bar costs 250 twips more. With a height of 8500 and the pane at 600, the pane gets
        // 6650 without the bar and 6400 with it.
        const int haut_fenetre = h - Tw(Fenetre->y()) - (h_bar ? 1500 : 1250);
        const int large_fenetre = Tw(Onglets->width()) - (v_bar ? 500 : 250);
        Fenetre->resize(Px(large_fenetre), Px(haut_fenetre));
        MajBarresDefilement();
        // Stops once the bars are the same as those the size was reckoned with.
        if (h_bar == !HScroll->isHidden() && v_bar == !VScroll->isHidden()) break;
    }
    ControlTableur->resize(Fenetre->size());
    // The bars lie just outside the pane, below and to the right, so they cover none of the form.
    HScroll->setGeometry(Fenetre->x(), Fenetre->y() + Fenetre->height(), Fenetre->width(), Px(255));
    VScroll->setGeometry(Fenetre->x() + Fenetre->width(), Fenetre->y(), Px(255), Fenetre->height());
}

void frmEditOnglets::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // A minimised window has no useful size; laying out on it would spoil the pane.
    if (isMinimized()) return;
    // The window's minimum size keeps it from getting smaller; the layout runs at once in
    // any case (a resize asked while the window is still hidden sends no second event).
    if (Tw(width()) < LargeurMin || Tw(height()) < HauteurMin)
        resize(std::max(width(), PxMin(LargeurMin)), std::max(height(), PxMin(HauteurMin)));
    Dispose();
}

// Places everything from the window's present size, so it can be run again at any time: positions
// that may shift are set from fixed values, not added to the old ones.
void frmEditOnglets::Dispose() {
    const int l = Tw(width()), h = Tw(height());
    FrameBoutons->move(width() - FrameBoutons->width() - Px(200), FrameBoutons->y());
    // Where the document buttons would lie over the tab titles (a narrow window, long titles),
    // the tabs and the page go down below the buttons' row.
    const int n = Onglets->GetNbOnglets();
    // Compares the buttons' left edge with the right edge of the last tab, plus 60 twips of space.
    const bool dessus = !FrameBoutons->isHidden() && n > 0 &&
                        FrameBoutons->x() < Onglets->x() + Onglets->imgDroite(n).Pixels().right() + Px(60);
    // When they would overlap, 315 twips are added: the tabs go from 120 to 435 and the pane from
    // 600 to 915.
    const int decalage = dessus ? 255 + 60 : 0;
    Onglets->move(Onglets->x(), Px(120 + decalage));
    Fenetre->move(Fenetre->x(), Px(600 + decalage));
    // Follows the move, because the height left depends on where the tabs now start.
    Onglets->resize(Px(l - 400), Px(h - Tw(Onglets->y()) - 1100));
    // Gives PlacePanneau a first state of the bars to reckon from.
    MajBarresDefilement();
    PlacePanneau();
    ControlInfo->MajWidthHeight_ZonesCartos(l - 600, h - 1700);
    ControlInfo->MajWidthHeight_ZonesWeb(l - 600, h - 1700);
    const int haut = Px(h - 1000);
    // The buttons beside it are placed from this one, so it moves first. At a width of 11500 it
    // lies at 8500, Enregistrer at 6845 and Quitter at 9915, give or take the rounding to pixels.
    Valider->move(Px(l - 3000), haut);
    Enregistrer->move(Valider->x() - Px(200) - Enregistrer->width(), haut);
    Quitter->move(Valider->x() + Valider->width() + Px(200), haut);
    // The controls on the left keep their abscissa and follow the bottom edge only.
    HardCopy->move(HardCopy->x(), haut);
    Monnexa->move(Monnexa->x(), haut);
    Pretoval->move(Pretoval->x(), haut);
}

void frmEditOnglets::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A height cut to the work area fits only from the area's top, and the window system may have
    // placed the window lower. The abscissa is kept.
    if (m_hauteur_reduite && !isMaximized() && !isMinimized()) move(x(), Px(m_haut_zone_travail));
}

bool frmEditOnglets::eventFilter(QObject* o, QEvent* e) {
    // The copy is made when the button is released over the picture's label, and the event stops
    // here.
    if (o == HardCopy && e->type() == QEvent::MouseButtonRelease) {
        Divers::CopieFenetre(this);
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// Ends both controls, shown or not. It belongs after the last save, since SauveOnglet reads its
// data from them.
void frmEditOnglets::Termine() {
    ControlInfo->UserControl_Terminate();
    ControlTableur->UserControl_Terminate();
}

// Saves the tab on show and closes. A missing field, an unfinished drawing or a failed save keeps
// the window open; a read-only tab just closes.
void frmEditOnglets::Valider_Click() {
    if (m_valider_en_cours) return;
    // Carries the outcome out of the block, so that the hourglass and busy flag are dropped before
    // the window closes.
    bool fini = false;
    {
        Occupe occupe(m_valider_en_cours);
        Sablier sablier;
        Valider->SetMousePointer(11);
        // Must come before the form's changed flag is lowered below, as it reads that flag.
        MarqueModifiee();
        if (DessinEnCours()) {
            Valider->SetMousePointer(0);
            return;
        }
        bool ok = true;
        if (m_onglet_modifiable) {
            if (ChampsObligatoiresManquants()) ok = false;
            else if (m_onglet_fiche) {
                ControlInfo->GeneImageCourbe();
                ControlInfo->SetDonneesModifies(false);
                ok = SauveOnglet();
            } else {
                ok = SauveOnglet();
            }
        }
        Valider->SetMousePointer(0);
        fini = ok;
    }
    if (!fini) return;
    Termine();
    // Raised before done, so that a close event arriving afterwards is accepted without asking
    // again.
    m_fermeture_decidee = true;
    // The base class is called directly: reject would lead back to Quitter_Click.
    QDialog::done(QDialog::Accepted);
}

// Saves the tab and then the main window's file, and leaves this window open. If a field is
// missing or the tab cannot be written, the file is not saved either.
void frmEditOnglets::Enregistrer_Click() {
    if (m_enregistrer_en_cours) return;
    Occupe occupe(m_enregistrer_en_cours);
    Sablier sablier;
    Valider->SetMousePointer(11);
    MarqueModifiee();
    if (!m_onglet_modifiable) {
        // A read-only tab has nothing to write, but the command still saves the file.
        G_frmMain().mnuFileSave_Click();
    } else if (!ChampsObligatoiresManquants()) {
        if (m_onglet_fiche) {
            ControlInfo->GeneImageCourbe();
            ControlInfo->SetDonneesModifies(false);
        }
        if (SauveOnglet()) G_frmMain().mnuFileSave_Click();
    }
    Valider->SetMousePointer(0);
}

// Settles pending changes and tells the caller whether it may close the window itself. Once it has
// said yes, later calls agree at once.
bool frmEditOnglets::PeutFermer() {
    if (m_fermeture_decidee) return true;
    if (m_onglet_modifiable) {
        if (DessinEnCours()) return false;
        if (TabModifie()) {
            const Plateforme::Reponse r =
                Plateforme::MsgBox(QStringLiteral("Sauvegarder les modifications ?"), Plateforme::Boutons::OuiNonAnnuler,
                                   QStringLiteral("Confirmation"), Plateforme::Icone::Question, this);
            if (r == Plateforme::Reponse::Annuler) return false;
            if (r == Plateforme::Reponse::Oui) {
                G_UneTableModifiee = true;
                // A validation that succeeds has already closed the window, so false is right in
                // that case too: the caller has nothing left to close.
                Valider_Click();
                // A validation stopped by a check keeps the window and its edits.
                return false;
            }
        }
    }
    // Reached with no changes or after a "No": the child files must go back before the controls
    // are ended, and a failure keeps the window open.
    if (!ControlInfo->RendFichiersFils()) return false;
    Termine();
    m_fermeture_decidee = true;
    return true;
}

void frmEditOnglets::Quitter_Click() {
    if (m_quitter_en_cours) return;
    Occupe occupe(m_quitter_en_cours);
    // Checked here as well because PeutFermer looks at the drawing only when the tab may be
    // changed.
    if (DessinEnCours()) {
        Quitter->SetMousePointer(0);
        return;
    }
    // Pending changes are settled before the window hides, so that the flag the grid
    // reads covers a "Yes".
    if (PeutFermer()) QDialog::done(QDialog::Rejected);
}

// Qt calls this on Escape, which would otherwise close the dialog with no question about the
// edits.
void frmEditOnglets::reject() { Quitter_Click(); }

void frmEditOnglets::closeEvent(QCloseEvent* e) {
    // A hidden window, or one whose closing is already settled, has nothing to ask.
    if (!isVisible() || m_fermeture_decidee) {
        e->accept();
        return;
    }
    if (!PeutFermer()) {
        e->ignore();
        return;
    }
    e->accept();
    // Ends the loop started by exec and sets the result.
    QDialog::done(QDialog::Rejected);
}

// Runs a document function on the grid, after saving the tab so that the function finds the row up
// to date. Here a "No" cancels the command and keeps the edits, unlike a change of tab, where it
// gives them up.
void frmEditOnglets::Bouton_Click(int Index) {
    if (m_bouton_en_cours || Index < 0 || Index >= int(Bouton.size())) return;
    Occupe occupe(m_bouton_en_cours);
    if (ChampsObligatoiresManquants()) return;
    if (m_table_grille && m_onglet_modifiable && TabModifie()) {
        Plateforme::Reponse r = Plateforme::Reponse::Oui;
        if (!m_table_grille->SauvegardeAuto)
            r = Plateforme::MsgBox(QString::fromUtf8("Votre projet va être enregistré.. Continuer ?"),
                                   Plateforme::Boutons::OuiNon,
                                   !m_onglet_fiche && !m_onglet_tableur ? QStringLiteral("Sauvegarde ?")
                                                                        : QStringLiteral("Confirmation"),
                                   Plateforme::Icone::Question, this);
        if (r != Plateforme::Reponse::Oui) return;
        if (!m_onglet_tableur) ControlInfo->GeneImageCourbe();
        if (!SauveOnglet()) return;
        G_UneTableModifiee = true;
    }
    // The function runs on the grid this window edits a row of.
    ::ControlTableur* grille = m_tableur_appelant ? m_tableur_appelant : G_frmMain().ControlTableur;
    // With neither a calling grid nor a main one there is nothing to run the function on.
    if (!grille) return;
    Sablier sablier;
    // The text was put on the button by InitBoutons.
    grille->Callback(Bouton[size_t(Index)]->property("Tag").toString());
}

void frmEditOnglets::Monnexa_Click() { Divers::LanceCalculette(QStringLiteral("Monnexa")); }

void frmEditOnglets::Pretoval_Click() { Divers::LanceCalculette(QStringLiteral("Pretoval")); }
