#include "grid/EditeursTableur.h"

#include "grid/HoteTableur.h"

#include "controls/ControlDate.h"
#include "controls/ControlPoint.h"
#include "controls/SaisieSansLimite.h"
#include "controls/CouleursControles.h"
#include "grid/FenetresTableur.h"
#include "platform/Twips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>

namespace {

const QColor OrangeClair(255, 224, 192);

} // namespace

void ListeCellule::paintEvent(QPaintEvent* e) {
    // A box that takes typing scrolls its text instead.
    if (isEditable()) return QComboBox::paintEvent(e);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    const int champ = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this).width();
    const QString montre = fontMetrics().elidedText(opt.currentText, Qt::ElideRight, champ);
    setToolTip(montre != opt.currentText ? opt.currentText : QString());
    // Flat in its ground, as the grid's other editors show over their cell (a raised button
    // would fade it to white).
    QStylePainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    p.setPen(palette().color(hasFocus() ? QPalette::Highlight : QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    QStyleOption fleche;
    fleche.initFrom(this);
    fleche.rect = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, this);
    p.drawPrimitive(QStyle::PE_IndicatorArrowDown, fleche);
    p.setPen(palette().color(QPalette::ButtonText));
    opt.currentText = montre;
    p.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

void ListeCellule::showPopup() {
    // The pop-up's layout takes its view's minimum width: set before it shows, it opens wide
    // enough at once.
    QAbstractItemView* vue = view();
    int entrees = vue->sizeHintForColumn(modelColumn()) + 2 * vue->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, vue);
    if (count() > maxVisibleItems()) entrees += vue->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, vue);
    vue->setMinimumWidth(entrees);
    QComboBox::showPopup();
    // A list opened on no entry keeps none current: taking the focus, its view would make its
    // first entry current unmarked, and the first Down would go on to the second.
    if (currentIndex() < 0) vue->setCurrentIndex(QModelIndex());
    // Kept on the screen.
    QWidget* popup = vue->window();
    const QScreen* ecran = popup && popup != window() ? popup->screen() : nullptr;
    if (!ecran) return;
    const QRect dispo = ecran->availableGeometry();
    QRect g = popup->geometry();
    if (dispo.contains(g)) return;
    g.setWidth(std::min(g.width(), dispo.width()));
    if (g.right() > dispo.right()) g.moveRight(dispo.right());
    if (g.left() < dispo.left()) g.moveLeft(dispo.left());
    popup->setGeometry(g);
}

void EditeursTableur::Fond(QWidget* w, const QString& couleur) {
    w->setStyleSheet(QStringLiteral("background-color: %1;").arg(couleur));
}

void EditeursTableur::Cree(QWidget* parent) {
    ZoneTexte = new QPlainTextEdit(parent);
    ZoneTexte->setTabChangesFocus(true);
    ZoneTexte->setFrameShape(QFrame::NoFrame);
    // The row grows with the text instead.
    ZoneTexte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ZoneTexte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ZoneChaine = new QLineEdit(parent);
    ZoneChaine->setFrame(false);
    ZoneNumerique = new QLineEdit(parent);
    ZoneNumerique->setFrame(false);
    ZoneNumerique->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A dictionary cell takes only a value of its list; the help list also takes free text.
    ZoneDico = new ListeCellule(parent);
    ZoneDico->setEditable(false);
    ZoneAide = new ListeCellule(parent);
    ZoneAide->setEditable(true);
    SaisieSansLimite(ZoneChaine);
    SaisieSansLimite(ZoneNumerique);
    SaisieSansLimite(ZoneAide);
    ZoneCouleur = new QPushButton(parent);
    ZoneSaisieDate = new ControlDate(parent);
    ZonePoint = new ControlPoint(parent);
    if (HoteTableur& hote = HoteTableur::Courant(); hote.Disponible(HoteTableur::Service::EditeurStock)) {
        ZoneSaisieStock = hote.CreeEditeurStock(parent, false);
        ZoneSaisieRefStock = hote.CreeEditeurStock(parent, true);
    }
    // The buttons beside a cell show what they do: call, write, choose in the list.
    bout_tel = new QPushButton(QStringLiteral("T"), parent);
    bout_email = new QPushButton(QStringLiteral("@"), parent);
    bout_dico = new QPushButton(QStringLiteral("..."), parent);
    for (QPushButton* b : {bout_tel, bout_email, bout_dico}) {
        b->resize(Twips::VersPixels(300), Twips::VersPixels(300));
        b->setFocusPolicy(Qt::NoFocus);
    }
    // The boxes and lists show over the cell in light orange. A list takes it by its palette:
    // a style sheet would reach its pop-up too, whose entries read dark on white, as the
    // record form's lists read.
    for (QWidget* w : {static_cast<QWidget*>(ZoneTexte), static_cast<QWidget*>(ZoneChaine),
                       static_cast<QWidget*>(ZoneNumerique)})
        Fond(w, OrangeClair.name());
    for (QComboBox* liste : {ZoneDico, ZoneAide}) {
        CouleursControles::FondSaisie(liste, OrangeClair);
        CouleursControles::CouleursSurgissantes(*liste, QColor(Qt::white));
    }
    for (QWidget* w : Liste(nullptr)) w->hide();
    for (QPushButton* b : {bout_tel, bout_email, bout_dico}) b->hide();
}

QWidget* EditeursTableur::Editeur(ClicTableur::Editeur e, QWidget* zone_select) const {
    using E = ClicTableur::Editeur;
    switch (e) {
    case E::Texte: return ZoneTexte;
    case E::Chaine: return ZoneChaine;
    case E::Date: return ZoneSaisieDate;
    case E::Stock: return ZoneSaisieStock;
    case E::RefStock: return ZoneSaisieRefStock;
    case E::Dico: return ZoneDico;
    case E::Point: return ZonePoint;
    case E::Aide: return ZoneAide;
    case E::Numerique: return ZoneNumerique;
    case E::Couleur: return ZoneCouleur;
    case E::Select: return zone_select;
    case E::Aucun:
    case E::AjusteSeul: break;
    }
    return nullptr;
}

QList<QWidget*> EditeursTableur::Liste(QWidget* zone_select) const {
    QList<QWidget*> l;
    for (QWidget* w : {static_cast<QWidget*>(ZoneTexte), static_cast<QWidget*>(ZoneChaine),
                       static_cast<QWidget*>(ZoneSaisieDate), static_cast<QWidget*>(ZoneSaisieStock),
                       static_cast<QWidget*>(ZoneSaisieRefStock), static_cast<QWidget*>(ZoneNumerique),
                       static_cast<QWidget*>(ZoneDico), static_cast<QWidget*>(ZonePoint),
                       static_cast<QWidget*>(ZoneAide), static_cast<QWidget*>(ZoneCouleur), zone_select})
        if (w) l.append(w);
    return l;
}

void EditeursTableur::Affiche(bool visible, QWidget* zone_select) {
    for (QWidget* w : Liste(zone_select)) w->setVisible(visible);
    if (!visible)
        for (QPushButton* b : {bout_tel, bout_email, bout_dico})
            if (b) b->hide();
}

void EditeursTableur::MontreBoutonsCote() {
    bout_tel->setVisible(aff_tel);
    bout_email->setVisible(aff_email);
    bout_dico->setVisible(aff_dico);
}

void EditeursTableur::Entree(QWidget* zone) {
    en_cours = true;
    if (zone == ZoneTexte) ZoneTexte->selectAll();
    if (zone == ZoneChaine) ZoneChaine->selectAll();
    if (zone == ZoneNumerique) {
        // Coming back after a refused move keeps the caret where the user left it.
        if (!retour_nombre) ZoneNumerique->selectAll();
        Fond(ZoneNumerique, ClicTableur::SaisieNumeriqueValide(ZoneNumerique->text()) ? QStringLiteral("#ffffff")
                                                                                      : QStringLiteral("#ff0000"));
    }
}

bool EditeursTableur::TientLeFocus(QWidget* zone_select) const {
    const QList<QWidget*> zones = Liste(zone_select);
    for (const QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (zones.contains(w)) return true;
    return false;
}

bool EditeursTableur::SaisieRefusee() const {
    return NombreRefuse() || (ZoneSaisieDate && !ZoneSaisieDate->isHidden() && ZoneSaisieDate->EstRefusee());
}

bool EditeursTableur::NombreRefuse() const {
    return ZoneNumerique && !ZoneNumerique->isHidden() && !ClicTableur::SaisieNumeriqueValide(ZoneNumerique->text());
}
