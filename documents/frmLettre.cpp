/*
 * Shows a letter, or the letters of a mailing one at a time, in a dialog built around a single
 * ControlLettre. Ouvre builds the window, lets Initialisation load the document and fix the size,
 * then runs it modal. InitListeMailing adds a list of paths, and the scroll bar or a batch print
 * then reloads that same ControlLettre path by path. Scrolling, batch printing, Escape and the
 * close box ask QuitteDocument before edits are dropped. m_mise_en_place is raised while code
 * moves the scroll bar, so that only the user's moves load a letter.
 */
#include "documents/frmLettre.h"

#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/services/DiversParametres.h"
#include "core/services/Look.h"
#include "documents/ControlLettre.h"
#include "grid/FenetresTableur.h"
#include "documents/BarreMailing.h"
#include "platform/Couleurs.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "platform/fenetres/Fond.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

// The horizontal positions given here last for the window's life: resizeEvent moves the buttons
// and the scroll bar only vertically.
frmLettre::frmLettre(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    Lettre = new ControlLettre(this);
    Lettre->setGeometry(Twips::RectVersPixels(0, 0, 8055, 5295));
    Enregistrer = new QPushButton(QStringLiteral("Enregistrer"), this);
    Enregistrer->setGeometry(Twips::RectVersPixels(240, 5640, 1215, 350));
    Imprimer = new QPushButton(QStringLiteral("Imprimer"), this);
    Imprimer->setGeometry(Twips::RectVersPixels(1800, 5640, 1215, 350));
    Quitter = new QPushButton(QStringLiteral("Annuler"), this);
    Quitter->setGeometry(Twips::RectVersPixels(3360, 5640, 1215, 350));
    BarreMailing barre(this, 4920, 5640);
    ScrollMailing = barre.ScrollMailing;
    LabMailing = barre.LabMailing;
    m_barre = barre;
    resize(Twips::TailleVersPixels(11355, 7035));
    connect(Enregistrer, &QPushButton::clicked, this, &frmLettre::Enregistrer_Click);
    connect(Imprimer, &QPushButton::clicked, this, &frmLettre::Imprimer_Click);
    connect(Quitter, &QPushButton::clicked, this, &QDialog::close);
    connect(ScrollMailing, &QScrollBar::valueChanged, this, &frmLettre::ScrollMailing_Change);
    connect(Lettre, &ControlLettre::DocumentOuvert, this, [this] {
        // The outside editing has ended: nothing is left to save here.
        Lettre->G_DocumentModifie = false;
        close();
    });
}

void frmLettre::Initialisation(ClassApplication& appli, const QString& path_fichier, const QString& Suffixe,
                               bool Modifiable, bool LectureSeule) {
    m_mise_en_place = true;
    // Only the address is kept, so the application object must outlive any scrolling or printing
    // here. The settings that follow are kept for the same reloads.
    m_appli = &appli;
    m_suffixe = Suffixe;
    m_modifiable = Modifiable;
    m_lecture_seule = LectureSeule;
    Plateforme::FondUni(this, Couleurs::VersQColor(Look::CouleurFondFenetre()));
    if (Suffixe.toUpper() != QLatin1String("RTF")) {
        Imprimer->hide();
        Enregistrer->hide();
        Quitter->hide();
        setFixedSize(Twips::TailleVersPixels(2250, 1580));
    } else {
        setFixedSize(Twips::TailleVersPixels(11355, 7035));
    }
    Enregistrer->setEnabled(!LectureSeule);
    Lettre->Initialisation(appli, path_fichier, Suffixe, Modifiable, LectureSeule);
    setWindowTitle(QStringLiteral("DOCUMENT ") + Suffixe.toUpper());
    m_mise_en_place = false;
    // Lays the children out for the size just fixed without waiting for Qt's own event; the null
    // argument skips the base handler.
    resizeEvent(nullptr);
}

void frmLettre::InitListeMailing(const QStringList& liste_path_fichier) {
    m_mise_en_place = true;
    m_mailing = liste_path_fichier;
    m_barre.Prepare(m_mailing);
    // Positions count from 1. No letter is loaded here: the one given to Initialisation stays in
    // the field.
    m_position = 1;
    m_mise_en_place = false;
}

void frmLettre::Enregistrer_Click() {
    if (Lettre->G_DocumentModifie) Lettre->SaveDocument();
}

bool frmLettre::QuitteDocument() {
    if (!Lettre->G_DocumentModifie) return true;
    switch (Plateforme::MsgBox(QStringLiteral("Sauvegarder les modifications ?"), Plateforme::Boutons::OuiNonAnnuler,
                               QStringLiteral("Confirmation"))) {
    case Plateforme::Reponse::Oui:
        return Lettre->SaveDocument();
    case Plateforme::Reponse::Non:
        return true;
    default:
        return false;
    }
}

void frmLettre::ScrollMailing_Change(int valeur) {
    // Value 3 loads m_mailing[2], so 0 and values past the list are turned away before the index
    // is formed.
    if (m_mise_en_place || !m_appli || valeur < 1 || valeur > m_mailing.size()) return;
    // Moving to another letter of the mailing would drop the edits of this one.
    if (!QuitteDocument()) {
        // Puts the bar back on the letter still shown. setValue emits valueChanged, which without
        // the flag would come back here and ask the question again.
        m_mise_en_place = true;
        ScrollMailing->setValue(m_position);
        m_mise_en_place = false;
        return;
    }
    m_position = valeur;
    Divers::VaDossierAppli();
    Lettre->Initialisation(*m_appli, m_mailing[valeur - 1], m_suffixe, m_modifiable, m_lecture_seule);
}

void frmLettre::Imprimer_Click() {
    if (m_mailing.size() < 2) {
        Lettre->Imprimer(true);
        return;
    }
    // Asked before the loop, because its first pass already loads over the letter on screen.
    if (!QuitteDocument() || !m_appli) return;
    for (qsizetype i = 0; i < m_mailing.size(); ++i) {
        Lettre->Initialisation(*m_appli, m_mailing[i], m_suffixe, m_modifiable, m_lecture_seule);
        if (!Lettre->Imprimer(false)) break;
    }
    // A full run leaves the last letter in the field without touching the bar; with three letters,
    // position and bar both become 3.
    m_mise_en_place = true;
    m_position = int(m_mailing.size());
    ScrollMailing->setValue(m_position);
    m_mise_en_place = false;
}

void frmLettre::reject() {
    if (QuitteDocument()) QDialog::reject();
}

void frmLettre::closeEvent(QCloseEvent* e) {
    if (!isVisible()) {
        e->accept();
        return;
    }
    if (!QuitteDocument()) {
        e->ignore();
        return;
    }
    // QDialog's own close handler would ask again through reject().
    e->accept();
    // Calls the base version directly, which sets the result and ends exec() without a second
    // question.
    QDialog::reject();
}

void frmLettre::resizeEvent(QResizeEvent* e) {
    if (e) QDialog::resizeEvent(e);
    const int l = Twips::DePixels(width()), h = Twips::DePixels(height());
    // isVisibleTo also answers before the dialog is shown, when isVisible would be false for every
    // button.
    const bool boutons = Quitter->isVisibleTo(this) || Imprimer->isVisibleTo(this) || Enregistrer->isVisibleTo(this);
    if (boutons)
        Lettre->setGeometry(0, 0, Twips::VersPixels(qMax(0, l - 200)), Twips::VersPixels(qMax(0, h - 1200)));
    else
        Lettre->setGeometry(0, 0, width(), height());
    // In twips, 350 for the button height and 600 left below it: a height of 7035 puts the row at
    // 6085, under a field that ends at 5835.
    const int haut = Twips::VersPixels(h - 350 - 600);
    for (QWidget* w : {static_cast<QWidget*>(Quitter), static_cast<QWidget*>(Imprimer),
                       static_cast<QWidget*>(Enregistrer), static_cast<QWidget*>(ScrollMailing)})
        w->move(w->x(), haut);
    LabMailing->move(LabMailing->x(), ScrollMailing->y() + ScrollMailing->height());
}

void frmLettre::Ouvre(const ArgsLettre& a) {
    auto& etat = G_frmMain();
    if (!etat.G_Application) return;
    frmLettre f(etat.Fenetre);
    // Must come before the placing, since a.place is given the size that Initialisation fixes.
    f.Initialisation(*etat.G_Application, a.path_fichier, a.Suffixe, a.Modifiable, !a.Modifiable);
    if (a.place) {
        const QPoint coin = a.place(Twips::DePixels(f.width()), Twips::DePixels(f.height()));
        f.move(Twips::VersPixels(coin.x()), Twips::VersPixels(coin.y()));
    }
    f.exec();
}
