/*
 * Shows a page in an HTML control, with print buttons and a mailing bar that a bare window hides.
 * The static entries build the window on the stack, load the page, size and centre the window,
 * then run it modal. The end of each page load drives two things: the fitting of the page to the
 * window, and the next step of a batch print. An Initialisation call has to come before a mailing
 * is browsed or printed, since each mailing page is loaded with the type and flags it stored.
 */
#include "documents/frmHTML.h"

#include "controls/ControlBouton.h"
#include "core/EtatApplication.h"
#include "core/services/DiversParametres.h"
#include "core/services/Look.h"
#include "documents/ControlHTML.h"
#include "documents/LogiqueHTML.h"
#include "documents/BarreMailing.h"
#include "platform/Couleurs.h"
#include "platform/Twips.h"
#include "platform/fenetres/Fond.h"
#include "platform/fenetres/TitresFenetres.h"
#include "platform/navigateur/Navigateur.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

frmHTML::frmHTML(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint |
                          Qt::CustomizeWindowHint) {
    setSizeGripEnabled(true);
    // The design gives it no caption: a page with a title of its own names it.
    Plateforme::Titre(*this, QString());
    Page = new ControlHTML(this);
    Page->setGeometry(Twips::RectVersPixels(0, 0, 6735, 5535));
    const auto bouton = [this](int x, int l, const QString& texte, const QString& type) {
        auto* b = new ControlBouton(this);
        b->setGeometry(Twips::RectVersPixels(x, 5640, l, 375));
        b->Caption(texte);
        if (!type.isEmpty()) b->TypeBouton(type);
        return b;
    };
    Imprimer = bouton(240, 975, QStringLiteral("Imprimer"), QStringLiteral("OK"));
    Apercu = bouton(1320, 975, QStringLiteral("Aperçu"), QString());
    MiseEnPage = bouton(2400, 1215, QStringLiteral("Mise en page"), QString());
    Quitter = bouton(5760, 1095, QStringLiteral("Annuler"), QStringLiteral("CANCEL"));
    // The mailing bar keeps to the right of "Annuler".
    BarreMailing barre(this, 6960, 5640);
    ScrollMailing = barre.ScrollMailing;
    LabMailing = barre.LabMailing;
    // The member was default-built with the window; this copy gives it the bar made here, which
    // InitListeMailing prepares later.
    m_barre = barre;
    resize(Twips::TailleVersPixels(11880, 8490));
    connect(Imprimer, &ControlBouton::Click, this, &frmHTML::Imprimer_Click);
    connect(Apercu, &ControlBouton::Click, Page, &ControlHTML::apercu);
    connect(MiseEnPage, &ControlBouton::Click, Page, &ControlHTML::MiseEnPage);
    connect(Quitter, &ControlBouton::Click, this, &QDialog::accept);
    connect(ScrollMailing, &QScrollBar::valueChanged, this, &frmHTML::ScrollMailing_Change);
    connect(Page, &ControlHTML::FinAffichagePage, this, &frmHTML::PageAffichee);
    // A page without a title of its own (the engine then gives its address as its title) leaves
    // the bar blank.
    connect(Page->WebBrowser, &Navigateur::TitleChange, this, [this](const QString& titre) {
        // Any slash marks the title as an address, so a real title such as "Entrées/Sorties"
        // leaves the bar blank too.
        const QString t = titre.trimmed();
        const bool adresse = t.contains(QLatin1String("://")) || t.contains('/') || t.contains('\\') ||
                             t.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) ||
                             t.endsWith(QLatin1String(".html"), Qt::CaseInsensitive);
        Plateforme::Titre(*this, adresse ? QString() : t);
    });
    // Second slot on the same signal. PageAffichee only starts a timer, so the fitting is asked
    // for before a batch prints the page.
    connect(Page, &ControlHTML::FinAffichagePage, this, &frmHTML::AjustePage);
}

void frmHTML::Prepare() {
    Plateforme::FondUni(this, Couleurs::VersQColor(Look::CouleurFondFenetre()));
    m_impression = false;
}

void frmHTML::Initialisation(QString& path_fichier, bool Modifiable, const QString& type_attr, bool nue) {
    Initialisation(path_fichier, Modifiable, type_attr, nue, LogiqueHTML::EstPageDeFiche(type_attr));
}

// The path is shortened in the caller's own string: "page.htm" becomes "page". The test is
// case-sensitive, so "page.HTM" is left whole. While m_mise_en_place is up, ScrollMailing_Change
// does nothing.
void frmHTML::Initialisation(QString& path_fichier, bool Modifiable, const QString& type_attr, bool nue,
                             bool PageDeFiche) {
    m_mise_en_place = true;
    if (path_fichier.endsWith(QLatin1String(".htm"))) path_fichier.chop(4);
    Prepare();
    m_modifiable = Modifiable;
    m_type = type_attr;
    m_nue = nue;
    m_fiche = PageDeFiche;
    // The program's own pages are fitted to the window; a record's page stays as written.
    m_ajustee = !PageDeFiche;
    Page->Initialisation(path_fichier, Modifiable, type_attr, PageDeFiche);
    m_mise_en_place = false;
    // The window's size may not have changed while m_nue did, so the layout is redone by hand. The
    // null event skips the base class handler.
    resizeEvent(nullptr);
}

void frmHTML::InitialisationURL(const QString& str_URL) {
    AfficheSeule(false, [&] { Page->InitialisationURL(str_URL); });
}

void frmHTML::InitialisationDocument(const QString& chemin) {
    AfficheSeule(true, [&] { Page->InitialisationDocument(chemin); });
}

// Common path of web addresses and documents. The flags are set before the load handed in runs,
// and the layout is redone after it. With m_ajustee down, AjustePage leaves these pages at the
// size they have.
void frmHTML::AfficheSeule(bool fiche, const std::function<void()>& charge) {
    m_mise_en_place = true;
    Prepare();
    m_modifiable = false;
    m_type.clear();
    m_nue = true;
    m_ajustee = false;
    if (fiche) m_fiche = true;
    charge();
    m_mise_en_place = false;
    resizeEvent(nullptr);
}

// Stores the list and prepares the bar without loading a page. The flag keeps a change of the
// scroll bar's value during this step from loading one.
void frmHTML::InitListeMailing(const QStringList& liste_path_fichier) {
    m_mise_en_place = true;
    m_mailing = liste_path_fichier;
    m_barre.Prepare(m_mailing);
    m_mise_en_place = false;
}

void frmHTML::ScrollMailing_Change(int valeur) {
    // The bar counts from 1, the list from 0: with three pages, 3 loads m_mailing[2] and 4 is
    // ignored.
    if (m_mise_en_place || valeur < 1 || valeur > m_mailing.size()) return;
    Divers::VaDossierAppli();
    Page->Initialisation(m_mailing[valeur - 1], m_modifiable, m_type, m_fiche);
}

void frmHTML::Imprimer_Click() {
    // With no list, or a list of one page, the page on display is printed directly.
    if (m_mailing.size() < 2) {
        Page->Imprimer(true);
        return;
    }
    m_impression = true;
    // Number, from 1, of the page being loaded for the batch. With two pages, the first print
    // takes it to 2, which loads m_mailing[1]; the second takes it to 3, past the end, and the
    // batch stops.
    m_indice = 1;
    Divers::VaDossierAppli();
    Page->Initialisation(m_mailing[0], m_modifiable, m_type, m_fiche);
}

// Once per page, after it has loaded: prints it, then loads the next one. A page printed
// as soon as it has loaded may never finish printing: it is given a moment to be drawn.
void frmHTML::PageAffichee() {
    if (m_impression) QTimer::singleShot(100, this, &frmHTML::ImprimePageMailing);
}

void frmHTML::ImprimePageMailing() {
    // Tested again because the batch may have ended during the timer's wait: Prepare clears the
    // flag when another page is set up.
    if (!m_impression) return;
    const bool imprime = Page->Imprimer(false);
    ++m_indice;
    // A print that fails ends the batch; the pages after it are not loaded.
    if (!imprime || m_indice > m_mailing.size()) {
        m_impression = false;
        return;
    }
    Divers::VaDossierAppli();
    Page->Initialisation(m_mailing[m_indice - 1], m_modifiable, m_type, m_fiche);
}

// Sizes are in twips, and zero or less keeps the present side, so Taille(0, 0) only centres the
// window. A width given by the caller also stops Ajuste from widening the window later; a height
// alone does not.
void frmHTML::Taille(int largeur, int hauteur) {
    if (largeur > 0) m_taille_libre = false;
    if (largeur > 0 || hauteur > 0)
        resize(largeur > 0 ? Twips::VersPixels(largeur) : width(), hauteur > 0 ? Twips::VersPixels(hauteur) : height());
    if (QScreen* ecran = QGuiApplication::primaryScreen()) {
        QRect r = frameGeometry();
        r.moveCenter(ecran->availableGeometry().center());
        move(r.topLeft());
    }
}

void frmHTML::AjustePage() {
    if (!m_ajustee) return;
    // The answer comes through a callback, and the window may have been closed and destroyed by
    // then. The guarded pointer is null in that case and the answer is dropped.
    QPointer<frmHTML> fenetre(this);
    Page->WebBrowser->RendLisible([fenetre](int besoin, int vue) {
        if (fenetre) fenetre->Ajuste(besoin, vue);
    });
}

// Say the page needs 1200 pixels, its view shows 900 at zoom 1 and the window is 1000 wide. If the
// screen has room, the window grows to 1300 and the zoom stays 1. If it can only reach 1100, the
// view shows 1000 and the zoom becomes 0.98 * 1000 / 1200, about 0.82.
void frmHTML::Ajuste(int besoin, int vue) {
    if (besoin <= 0 || vue <= 0) return;
    Navigateur& n = *Page->WebBrowser;
    // In screen pixels: what the page needs as written, what its view now shows of it.
    int utile = int(vue * n.Zoom());
    if (besoin > utile && m_taille_libre) {
        if (QScreen* ecran = screen()) {
            const QRect dispo = ecran->availableGeometry();
            // The screen's width has to hold the frame too, while resize counts only the inside.
            const int cadre = frameGeometry().width() - width();
            const int largeur = std::min(dispo.width() - cadre, width() + besoin - utile);
            if (largeur > width()) {
                // The page is laid out at the window's width less a fixed margin, so its view
                // gains what the window gains.
                utile += largeur - width();
                resize(largeur, height());
                QRect r = frameGeometry();
                // Pulls the window back inside the screen after it grew to the right. The + 1 is
                // there because QRect::right() is the last column inside the rectangle. The left
                // edge has the last word if both limits cannot be met.
                r.moveLeft(std::max(dispo.left(), std::min(r.left(), dispo.right() + 1 - r.width())));
                move(r.topLeft());
            }
        }
    }
    // A little below the exact ratio, for the scroll bar a narrower page may drop or gain; never
    // below two thirds, where the page's small print would no longer read: it then scrolls.
    n.Zoom(besoin > utile ? std::max(2.0 / 3, 0.98 * utile / besoin) : 1.0);
}

void frmHTML::resizeEvent(QResizeEvent* e) {
    if (e) QDialog::resizeEvent(e);
    const int l = Twips::DePixels(width()), h = Twips::DePixels(height());
    // Below a minimum, the method asks for a larger size and leaves; the layout is done by the
    // resize event that follows. Width is put right first, then height.
    if (l < 5000) {
        resize(Twips::VersPixels(5000), height());
        return;
    }
    if (h < 3000) {
        resize(width(), Twips::VersPixels(3000));
        return;
    }
    if (m_nue) {
        Page->setGeometry(0, 0, Twips::VersPixels(l - 100), Twips::VersPixels(h - 500));
        // The casts give the list a single element type, as the widgets belong to different
        // classes. The branch with buttons moves the widgets without showing them again.
        for (QWidget* w : {static_cast<QWidget*>(Imprimer), static_cast<QWidget*>(Apercu),
                           static_cast<QWidget*>(Quitter), static_cast<QWidget*>(MiseEnPage),
                           static_cast<QWidget*>(ScrollMailing), static_cast<QWidget*>(LabMailing)})
            w->hide();
        return;
    }
    Page->setGeometry(0, 0, Twips::VersPixels(l - 200), Twips::VersPixels(h - 1200));
    // The button row starts 975 twips above the bottom: 375 for a button's height and 600 below
    // it. In a window 8490 high the page ends at 7290 and the buttons start at 7515.
    const int haut = Twips::VersPixels(h - 375 - 600);
    for (QWidget* w : {static_cast<QWidget*>(Imprimer), static_cast<QWidget*>(Apercu),
                       static_cast<QWidget*>(Quitter), static_cast<QWidget*>(MiseEnPage),
                       static_cast<QWidget*>(ScrollMailing)})
        w->move(w->x(), haut);
    LabMailing->move(LabMailing->x(), ScrollMailing->y() + ScrollMailing->height());
}

void frmHTML::OuvrePage(const QString& page, bool Modifiable, const QString& type_attr, bool nue) {
    frmHTML f(G_frmMain().Fenetre);
    // Initialisation may shorten the string it receives, so it works on a copy of the constant
    // argument.
    QString chemin = page;
    f.Initialisation(chemin, Modifiable, type_attr, nue);
    f.Taille(0, 0);
    f.exec();
    f.Page->RetirePageVierge();
}

void frmHTML::OuvrePageAppli(const QString& chemin, int largeur, int hauteur) {
    frmHTML f(G_frmMain().Fenetre);
    QString c = chemin;
    // The last argument is given as false rather than deduced from the type, so the page counts as
    // one of the program's own and AjustePage fits it.
    f.Initialisation(c, false, QString(), true, false);
    f.Taille(largeur, hauteur);
    f.exec();
}

void frmHTML::OuvreUrl(ControlTableur&, const QString& adresse, int largeur, int hauteur) {
    frmHTML f(G_frmMain().Fenetre);
    f.InitialisationURL(adresse);
    f.Taille(largeur, hauteur);
    f.exec();
}

void frmHTML::OuvrePageFiche(ControlTableur&, const QString& chemin) {
    frmHTML f(G_frmMain().Fenetre);
    f.InitialisationDocument(chemin);
    f.Taille(0, 0);
    f.exec();
}
