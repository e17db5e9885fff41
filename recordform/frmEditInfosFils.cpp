/*
 * Shows one child record in a modal dialog with a scrolling pane, and hands its identifier back to
 * the caller. Ouvre builds the dialog, Initialisation fills the form and fixes the access mode,
 * and exec runs it. Valider_Click writes the record and updates the caller's identifier; reject
 * handles leaving, with the question about unsaved edits. Sizes come in twips and are converted to
 * pixels, and MajScroll and Defile must share the same scroll scale.
 */
#include "recordform/frmEditInfosFils.h"

#include "controls/ControlBouton.h"
#include "core/ClassUneAdresse.h"
#include "core/EtatApplication.h"
#include "core/fenetres/CopieFenetre.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversFichiers.h"
#include "core/services/Look.h"
#include "grid/FenetresTableur.h"
#include "grid/liaison/ControlBDLiaison.h"
#include "platform/Couleurs.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "platform/fenetres/Fond.h"
#include "recordform/ControlBDFiche.h"
#include "recordform/ControlInfo.h"
#include "recordform/ImagesFiche.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace {

// Both minimums are in twips, not pixels.
constexpr int LargeurMin = 6000;
constexpr int HauteurMin = 5000;

std::shared_ptr<ClassTable> Table(const QString& nom) {
    auto* t = G_frmMain().G_ListeTables.Find(nom);
    return t ? *t : nullptr;
}

// All three flags must be set; one of them off makes the table read-only for this dialog.
bool Ecrivable(const ClassTable& t) { return t.Modification && t.ModeEcriture && t.Modification_tmp; }

} // namespace

frmEditInfosFils::frmEditInfosFils(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Infos Fils"));
    setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint & ~Qt::WindowContextHelpButtonHint);
    // Whole pixels that hold at least the twips.
    setMinimumSize((LargeurMin + Twips::ParPixel - 1) / Twips::ParPixel, (HauteurMin + Twips::ParPixel - 1) / Twips::ParPixel);
    resize(Twips::TailleVersPixels(7860, 6285));
    Fenetre = new QWidget(this);
    // The record form scrolls inside it by the window's own scroll bar.
    Fenetre->setProperty("ecran_defilant", true);
    Fenetre->setGeometry(Twips::RectVersPixels(0, 0, 5655, 3735));
    Plateforme::FondUni(Fenetre, Couleurs::VersQColor(0xF7DFD6));
    // The member has the same name as its class, so the type needs the leading "::".
    ControlInfo = new ::ControlInfo(Fenetre);
    ControlInfo->setGeometry(Twips::RectVersPixels(100, 100, 3735, 2655));
    CadreFenetre = std::make_unique<AffichageFiche::CadrePanneau>(Fenetre);
    VScroll = new QScrollBar(Qt::Vertical, this);
    VScroll->setGeometry(Twips::RectVersPixels(5640, 0, 255, 3735));
    connect(VScroll, &QScrollBar::valueChanged, this, &frmEditInfosFils::Defile);
    AffichageFiche::DefileALaRoue(Fenetre, nullptr, VScroll);
    Valider = new ControlBouton(this);
    Valider->setGeometry(Twips::RectVersPixels(480, 5640, 1335, 375));
    Quitter = new ControlBouton(this);
    Quitter->setGeometry(Twips::RectVersPixels(2880, 5640, 1335, 375));
    HardCopy = ImagesFiche::CopieFenetre(this, this, 2160, 5520, 360, 375);
    connect(Valider, &ControlBouton::Click, this, &frmEditInfosFils::Valider_Click);
    // Closing a visible QDialog calls reject, so this button, the title bar's cross and Escape all
    // reach the same question about unsaved edits.
    connect(Quitter, &ControlBouton::Click, this, &frmEditInfosFils::close);
}

// Must run before exec. It keeps the address of identifiant_sortie, so the caller's object has to
// outlive the dialog.
void frmEditInfosFils::Initialisation(const QString& lib_table, const QString& nom_table, const QString& identifiant,
                                      ClassUneAdresse& identifiant_sortie, const QString& nom_table_pere,
                                      const QString& tab_val_pere, bool ModeEcriture, const QString& dossier_pere) {
    Plateforme::FondUni(this, Couleurs::VersQColor(Look::CouleurFondFenetre()));
    Valider->TypeBouton(QStringLiteral("OK"));
    Valider->Caption(QStringLiteral("OK"));
    Quitter->TypeBouton(QStringLiteral("CANCEL"));
    Quitter->Caption(QStringLiteral("Annuler"));
    setWindowTitle(lib_table);
    m_nom_table = nom_table;
    m_dossier_pere = dossier_pere;
    m_nom_table_pere = nom_table_pere;
    const QStringList parties = identifiant.split('|');
    // "Cuisine|12" gives the key "12"; an identifier without a bar is the key as a whole. The
    // split returns at least one part, so last() is valid even for an empty identifier.
    m_cle = parties.last();
    // An OK must never drop edits: a child table that cannot be written opens read-only.
    const auto table = Table(nom_table);
    m_ecriture = ModeEcriture && table && Ecrivable(*table);
    m_sortie = &identifiant_sortie;
    // Set at once to the incoming identifier, so leaving without saving gives the caller back what
    // it passed.
    identifiant_sortie.str_valeur = identifiant;

    // A parent table held in MySQL is fetched with its children before AfficheInfos fills the
    // form.
    if (const auto pere = Table(nom_table_pere); pere && pere->TableDansBaseMySql &&
                                                 HoteLiaison::Courant().Disponible(HoteLiaison::Service::MySql))
        HoteLiaison::Courant().GetTableMySqlAvecFils(*pere, tab_val_pere, true);

    const QRect ecran = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                         : QRect(0, 0, 1024, 768);
    if (ControlBD* bd = G_frmMain().ControlBD)
        ControlBDFiche(*bd).AfficheInfos(nom_table, m_cle, *ControlInfo, nom_table_pere, tab_val_pere, dossier_pere,
                                         Twips::DePixels(ecran.width()), Twips::DePixels(ecran.height()));
    if (!m_ecriture) ControlInfo->PutVerrouille(true);
    // What the form filled in itself (a new record's keys and defaults) is no change of the
    // user's: a dialog closed without typing asks nothing.
    ControlInfo->SetDonneesModifies(false);
    // The pane scrolls only up and down: the window is never narrower than the form, or its
    // right part could never be reached.
    const int largeur_forme = std::min(ControlInfo->width() + ControlInfo->x() + Twips::VersPixels(400), ecran.width());
    setMinimumWidth(std::max((LargeurMin + Twips::ParPixel - 1) / Twips::ParPixel, largeur_forme));
    // A maximised or minimised window keeps its state; only a normal one is fitted to the form.
    if (!isMaximized() && !isMinimized()) {
        // Never taller or wider than the screen: the pane scrolls instead.
        const int largeur = std::min(ControlInfo->width() + ControlInfo->x() + Twips::VersPixels(400), ecran.width());
        const int hauteur = std::min(ControlInfo->height() + ControlInfo->y() + Twips::VersPixels(1400), ecran.height() - 40);
        resize(largeur, hauteur);
    }
    // Refusee is read after the form has been filled, and a refused record leaves OK disabled even
    // in write mode.
    Valider->Enabled(m_ecriture && !ControlInfo->Refusee());
    // Called directly, because the resize above may be skipped or change nothing, and then the
    // scroll bar would not match the new form.
    MajScroll();
}

void frmEditInfosFils::Ouvre(const ArgsInfosFils& a, ClassUneAdresse& sortie) {
    frmEditInfosFils f(G_frmMain().Fenetre);
    f.Initialisation(a.lib_table, a.nom_table, a.identifiant, sortie, a.nom_table_pere, a.tab_val_pere, a.ModeEcriture,
                     a.dossier_pere);
    // exec blocks until the dialog closes, so the local dialog and the caller's sortie both stay
    // valid. Its result is not used: the caller reads the outcome in sortie.
    f.exec();
}

void frmEditInfosFils::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    if (isMinimized()) return;
    if (Twips::DePixels(width()) < LargeurMin) {
        // The new size brings a resize event of its own, which does the layout; this pass stops to
        // avoid placing the controls for a size already replaced.
        resize(Twips::VersPixels(LargeurMin), height());
        return;
    }
    if (Twips::DePixels(height()) < HauteurMin) {
        resize(width(), Twips::VersPixels(HauteurMin));
        return;
    }
    // The 400 twips leave room on the right for the scroll bar, and the 1100 at the bottom for the
    // buttons.
    Fenetre->resize(width() - Twips::VersPixels(400), height() - Fenetre->y() - Twips::VersPixels(1100));
    // The pane's margin shows on the right as on the left.
    ControlInfo->resize(std::max(0, Fenetre->width() - 2 * ControlInfo->x()), ControlInfo->height());
    VScroll->setGeometry(Fenetre->x() + Fenetre->width(), VScroll->y(), VScroll->width(), Fenetre->height());
    // Comes after both resizes, since it reads both heights. It also returns the scroll bar to 0,
    // so resizing the window goes back to the top.
    MajScroll();
    const int haut = height() - Twips::VersPixels(1000);
    Valider->move(Valider->x(), haut);
    Quitter->move(Quitter->x(), haut);
    HardCopy->move(HardCopy->x(), haut);
}

void frmEditInfosFils::MajScroll() {
    VScroll->setMinimum(0);
    // One pane height is 30 scroll steps. A form of 900 pixels in a pane of 600 gives a ratio of
    // 1.5 and a maximum of 15. A pane without height gives 0 instead of a division by zero, and so
    // no scroll bar.
    const double rapport = Fenetre->height() > 0 ? double(ControlInfo->height()) / Fenetre->height() : 0;
    const int maximum = int(std::lround((rapport - 1) * 30));
    VScroll->setMaximum(std::max(maximum, 0));
    VScroll->setValue(0);
    // Tests the value before it was limited to 0, which is negative when the form is shorter than
    // the pane.
    VScroll->setVisible(maximum > 0);
    Plateforme::FondUni(Fenetre, Couleurs::VersQColor(0xF7DFD6));
    // A border of its own, not a style sheet, which would repolish the form's widgets and
    // give them back the colours they had before.
    CadreFenetre->Montre(maximum > 0);
    Fenetre->setObjectName(QStringLiteral("FenetreInfos"));
}

void frmEditInfosFils::Defile(int valeur) {
    // Step 15 in a pane of 600 moves the form up 300 pixels, which brings the end of a 900-pixel
    // form to the pane's bottom. Multiplying before dividing keeps the pixels that 610 / 30 would
    // lose.
    ControlInfo->move(ControlInfo->x(), -(valeur * Fenetre->height() / 30));
}

void frmEditInfosFils::Valider_Click() {
    const auto table = Table(m_nom_table);
    // The table is looked up and its flags tested again at the moment of saving, rather than
    // relying on m_ecriture from the opening.
    if (table && Ecrivable(*table) && !ControlInfo->Refusee() && m_sortie) {
        if (ControlBD* bd = G_frmMain().ControlBD) {
            QString texte;
            // A record that could not be written keeps the dialog open with its edits.
            if (!ControlBDFiche(*bd).EnregistreInfos(m_nom_table, m_cle, *ControlInfo, texte, m_nom_table_pere,
                                                     m_dossier_pere))
                return;
            // Reached only after a successful write. The caller gets the new text with the list
            // filler, then the unchanged key.
            m_sortie->str_valeur = Divers::PaireAvecPointilles(texte + '|' + m_cle);
        }
    }
    // Goes straight to done and not through reject, so the user is not asked about the edits
    // again.
    QDialog::done(QDialog::Accepted);
}

void frmEditInfosFils::reject() {
    if (m_ecriture && !ControlInfo->Refusee() && ControlInfo->G_DonneesModifies()) {
        const auto pere = Table(m_nom_table_pere);
        // Yes is the starting answer: a parent table with SauvegardeAuto saves the edits without
        // asking.
        Plateforme::Reponse r = Plateforme::Reponse::Oui;
        if (!(pere && pere->SauvegardeAuto))
            r = Plateforme::MsgBox(QStringLiteral("Sauvegarder les modifications ?"), Plateforme::Boutons::OuiNonAnnuler,
                                   QStringLiteral("Confirmation"), Plateforme::Icone::Question, this);
        if (r == Plateforme::Reponse::Annuler) return;
        if (r == Plateforme::Reponse::Oui) {
            // Valider_Click closes the dialog itself, or leaves it open when the write fails. The
            // return keeps a failed save from falling through to the closing below.
            Valider_Click();
            return;
        }
    }
    // Reached when nothing needs saving or the user answered No. A false result keeps the dialog
    // open.
    if (!ControlInfo->RendFichiersFils()) return;
    QDialog::reject();
}

bool frmEditInfosFils::eventFilter(QObject* o, QEvent* e) {
    if (o == HardCopy && e->type() == QEvent::MouseButtonRelease) {
        Divers::CopieFenetre(this);
        // The event stops here, so the label does not handle the click as well.
        return true;
    }
    return QDialog::eventFilter(o, e);
}
