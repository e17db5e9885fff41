/*
 * Shows the labels as rows of a list and hands the chosen one back through an object owned by the
 * caller. Initialisation must come first, as it empties both the list and that object; rows are
 * then added, the height is fitted to their number and the dialog is run. Each row carries a tag
 * telling whether it may be chosen, and ChoixLigne closes the dialog only for a row that may.
 */
#include "controls/frmChoixDansListe.h"

#include "core/ClassUneAdresse.h"
#include "core/EtatApplication.h"
#include "core/services/Look.h"
#include "platform/fenetres/Fond.h"
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QResizeEvent>
#include <QScreen>
#include <QSizeGrip>
#include <cmath>

namespace {

constexpr int LargeurDessin = 4980;
constexpr int HauteurDessin = 6015;
// Height allowed for one row, in twips like the sizes above; it serves to estimate the whole
// list's height.
constexpr int HauteurLigne = 230;
constexpr int TailleMin = 1000;

const QString Choix = QStringLiteral("CHOIX");
const QString Separateur = QStringLiteral("SEP");

} // namespace

frmChoixDansListe::frmChoixDansListe(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setWindowTitle(QStringLiteral("Choisir"));
    setSizeGripEnabled(true);
    setMinimumSize(Twips::VersPixels(TailleMin), Twips::VersPixels(TailleMin));
    ListeChoix = new QListWidget(this);
    ListeChoix->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListeChoix->setSelectionMode(QAbstractItemView::SingleSelection);
    ListeChoix->setUniformItemSizes(false);
    // Both signals lead to the same slot, so a row can be taken by mouse or by keyboard.
    connect(ListeChoix, &QListWidget::itemClicked, this, &frmChoixDansListe::ChoixLigne);
    connect(ListeChoix, &QListWidget::itemActivated, this, &frmChoixDansListe::ChoixLigne);
    resize(Twips::TailleVersPixels(LargeurDessin, HauteurDessin));
}

void frmChoixDansListe::Initialisation(ClassUneAdresse* params_retour) {
    // Only the pointer is kept, so the object has to outlive the dialog's run. Zero in Valeur
    // means that nothing was chosen.
    m_retour = params_retour;
    if (m_retour) {
        m_retour->Valeur = 0;
        m_retour->Selection.clear();
    }
    Plateforme::FondUni(this, Couleurs::VersQColor(Look::CouleurFondFenetre()));
    ListeChoix->clear();
    if (QWidget* principale = G_frmMain().Fenetre) setWindowIcon(principale->windowIcon());
}

void frmChoixDansListe::AddItem(const QString& libelle, bool titre_choisissable) {
    auto* ligne = new QListWidgetItem;
    const bool tirets = !libelle.isEmpty() && libelle.startsWith(QLatin1Char('-')) && libelle.endsWith(QLatin1Char('-'));
    if (libelle == QLatin1String("-") || libelle == QLatin1String("--")) {
        ligne->setText(QStringLiteral(" "));
    } else if (tirets) {
        // The outer dashes are cut off and an arrow put in front: "-Plans-" shows as the arrow
        // followed by "Plans".
        ligne->setText(QStringLiteral("-----------------------> ") + libelle.mid(1, libelle.size() - 2));
    } else {
        ligne->setText(libelle);
    }
    const bool sep = tirets;
    // "-" and "--" can never be chosen, even when headings can, because they hold no text.
    const bool choisissable = !sep || (titre_choisissable && libelle.size() > 2);
    // The tag, not the look, decides: a heading that may be chosen is as bold and blue as one that
    // may not.
    ligne->setData(Qt::UserRole, choisissable ? Choix : Separateur);
    QFont f = ListeChoix->font();
    f.setBold(sep);
    ligne->setFont(f);
    ligne->setForeground(sep ? QColor(0, 0, 255) : QColor(0, 0, 0));
    ListeChoix->addItem(ligne);
}

QString frmChoixDansListe::TagLigne(const QListWidgetItem* ligne) {
    return ligne ? ligne->data(Qt::UserRole).toString() : QString();
}

void frmChoixDansListe::ChoixLigne(QListWidgetItem* ligne) {
    if (!ligne || ligne != ListeChoix->currentItem() || TagLigne(ligne) != Choix) return;
    if (m_retour) {
        // Rows count from 0 and Valeur from 1, so the first row gives 1 and stays distinct from no
        // choice. Selection receives the text as shown, arrow included.
        m_retour->Valeur = ListeChoix->row(ligne) + 1;
        m_retour->Selection = ligne->text();
    }
    accept();
}

int frmChoixDansListe::TopTwips() const { return Twips::DePixels(frameGeometry().top()); }

int frmChoixDansListe::HauteurTwips() const { return Twips::DePixels(frameGeometry().height()); }

void frmChoixDansListe::PlaceTwips(int gauche, int haut) { move(Twips::VersPixels(gauche), Twips::VersPixels(haut)); }

void frmChoixDansListe::FixeHauteurTwips(int haut, int hauteur) {
    // The frame (title bar, borders) counts in the window's height.
    const int cadre = frameGeometry().height() - geometry().height();
    move(frameGeometry().left(), Twips::VersPixels(haut));
    // resize takes the size without the frame, so the frame is subtracted first: 400 pixels wanted
    // with a 30-pixel frame gives 370. The minimum height still holds.
    resize(width(), std::max(Twips::VersPixels(hauteur) - cadre, minimumHeight()));
}

void frmChoixDansListe::InitHauteurMax() {
    const int besoin = ListeChoix->count() * HauteurLigne;
    // Short lists keep the designed height: 21 rows need 4830 twips and change nothing, 22 need
    // 5060 and go on.
    if (besoin < 5000) return;
    // No screen lies under a corner placed outside them all, so the primary one stands in.
    QScreen* ecran = QGuiApplication::screenAt(frameGeometry().topLeft());
    if (!ecran) ecran = QGuiApplication::primaryScreen();
    if (!ecran) return;
    const QRect zone = ecran->availableGeometry();
    const int haut_zone = Twips::DePixels(zone.top());
    const int bas_zone = Twips::DePixels(zone.top() + zone.height());
    const int hauteur_zone = bas_zone - haut_zone;
    // A list taller than the screen takes its full height from the top, and the remaining rows are
    // reached by scrolling.
    if (hauteur_zone < besoin) {
        FixeHauteurTwips(haut_zone, hauteur_zone);
    } else {
        int haut = TopTwips();
        if (haut + besoin > hauteur_zone) haut = bas_zone - besoin;
        FixeHauteurTwips(haut, besoin);
    }
}

void frmChoixDansListe::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    if (isMinimized()) return;
    // The list fills the window within a small margin, and stops above the size grip,
    // which would lie over its last line's end and its scroll arrow.
    const int marge = Twips::VersPixels(20);
    // The grip is a child that QDialog creates itself, so it has to be searched for and may be
    // absent.
    const QSizeGrip* poignee = findChild<QSizeGrip*>();
    const int bas = isSizeGripEnabled() && poignee ? std::max(marge, poignee->sizeHint().height()) : marge;
    // The floor at 0 avoids a negative size when the window is smaller than its margins.
    ListeChoix->setGeometry(marge, marge, std::max(0, width() - 2 * marge), std::max(0, height() - marge - bas));
}
