/*
 * Runs the filter dialog on m_travail, the working copy, with m_filtre pointing at the filter on
 * display. Initialisation builds the category buttons and the tabs, a tab click goes through
 * OngletClick to AfficherFiltre, and ValiderClick hands the copy back to the table. Periods and
 * ranges are written to m_filtre at once, but ticked values stay in the list widget until
 * EnregistreValeursCochees collects them, so this must run before m_filtre changes or the copy is
 * read. m_coches_changees tells that there is something to collect, and m_occupe keeps handlers
 * from reacting to changes made by the code itself.
 */
#include "engine/filtres/frmFiltre.h"

#include "controls/ControlBouton.h"
#include "controls/ControlOnglet.h"
#include "controls/ControlPeriode.h"
#include "core/EtatApplication.h"
#include "core/services/Look.h"
#include "core/services/MultiUser.h"
#include "engine/filtres/ControlFiltreNumerique.h"
#include "engine/filtres/LookFiltres.h"
#include "engine/filtres/frmFiltreDefaut.h"
#include "engine/filtres/frmNouveauFiltre.h"
#include "platform/fenetres/Fond.h"
#include "platform/Messages.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>

namespace {

// These sizes and positions are in twips and go through Twips before they reach Qt, which counts
// in pixels.
constexpr int LargeurMin = 9000;
constexpr int HauteurMin = 4500;
constexpr int LargeurBoutonMin = 1200;
constexpr int HauteurBouton = 375;
constexpr int HautCategories = 60;
constexpr int HautOnglets = 450;
constexpr int CouleurMarquee = 0x00FFFF;
constexpr int Blanc = 0xFFFFFF;
constexpr int Noir = 0x000000;

} // namespace

frmFiltre::frmFiltre(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint) {
    setWindowTitle(QStringLiteral("Filtre"));
    setSizeGripEnabled(true);
    setMinimumSize(Twips::TailleVersPixels(LargeurMin, HauteurMin));
    auto* groupe = new QButtonGroup(this);
    for (int i = 0; i < NbCategories; ++i) {
        CategFiltre[size_t(i)] = new QRadioButton(this);
        CategFiltre[size_t(i)]->hide();
        groupe->addButton(CategFiltre[size_t(i)], i);
    }
    // The button ids are the indexes in CategFiltre, which is what CategorieClick receives.
    // idClicked answers to clicks and not to setChecked, so InitCategories can check a button
    // without starting a new Initialisation.
    connect(groupe, &QButtonGroup::idClicked, this, &frmFiltre::CategorieClick);
    Onglets = new ControlOnglet(this);
    ListValeurs = new QListWidget(this);
    ListValeurs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ControlPeriode = new ::ControlPeriode(this);
    ControlFiltreNumerique = new ::ControlFiltreNumerique(this);
    CheckPasDeFiltre = new QCheckBox(QStringLiteral("Ne pas appliquer ce filtre"), this);
    FrameCache = new QFrame(this);
    mess_choisir = new QLabel(QStringLiteral("Veuillez choisir un filtre en cliquant sur les onglets ci-dessus"),
                              FrameCache);
    QFont gras = mess_choisir->font();
    gras.setBold(true);
    mess_choisir->setFont(gras);
    mess_choisir->setAlignment(Qt::AlignCenter);
    mess_choisir->setAutoFillBackground(true);
    QPalette p = mess_choisir->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    mess_choisir->setPalette(p);
    AucunFiltre = new ControlBouton(this);
    EnregistrerDefaut = new ControlBouton(this);
    EnregistrerSous = new ControlBouton(this);
    Valider = new ControlBouton(this);
    Annuler = new ControlBouton(this);

    connect(Onglets, &ControlOnglet::OngletClick, this, &frmFiltre::OngletClick);
    // itemChanged also fires when code changes a row, hence the m_occupe test in ValeurCochee. The
    // clicked signal of the box below does not fire on setChecked, so the handlers can set that
    // box freely.
    connect(ListValeurs, &QListWidget::itemChanged, this, &frmFiltre::ValeurCochee);
    connect(CheckPasDeFiltre, &QCheckBox::clicked, this, &frmFiltre::PasDeFiltreClick);
    connect(ControlPeriode, &::ControlPeriode::PeriodeModifie, this,
            [this](short mois, short annee, short amplitude, const QString&) { PeriodeModifie(mois, annee, amplitude); });
    connect(ControlFiltreNumerique, &::ControlFiltreNumerique::BornesModifiees, this, &frmFiltre::BornesModifiees);
    connect(AucunFiltre, &ControlBouton::Click, this, &frmFiltre::AucunFiltreClick);
    connect(EnregistrerDefaut, &ControlBouton::Click, this, &frmFiltre::EnregistrerDefautClick);
    connect(EnregistrerSous, &ControlBouton::Click, this, &frmFiltre::EnregistrerSousClick);
    connect(Valider, &ControlBouton::Click, this, &frmFiltre::ValiderClick);
    connect(Annuler, &ControlBouton::Click, this, &frmFiltre::reject);
    resize(Twips::TailleVersPixels(LargeurMin, 6000));
}

int frmFiltre::CouleurTexteLook() const { return LookFiltres::TexteNoir() ? Noir : Blanc; }

void frmFiltre::CouleurCategorie(QRadioButton* bouton, bool marquee, int couleur_texte) {
    QPalette p = bouton->palette();
    p.setColor(QPalette::Window, Couleurs::VersQColor(marquee ? CouleurMarquee : Look::CouleurFondFenetre()));
    p.setColor(QPalette::WindowText, Couleurs::VersQColor(marquee ? Noir : couleur_texte));
    p.setColor(QPalette::ButtonText, Couleurs::VersQColor(marquee ? Noir : couleur_texte));
    bouton->setPalette(p);
    bouton->setBackgroundRole(QPalette::Window);
    bouton->setAutoFillBackground(true);
    // The theme's caption colour on its window colour, black on the marked category's colour.
    Plateforme::EncreVoulue(bouton, p.color(QPalette::WindowText), p.color(QPalette::Window));
}

// The first call needs premier_init true, because the categories and tabs are built from m_travail
// and not from liste_filtres. Later calls, made for a category change or a reset, pass false: the
// list is then only tested for null and the edits made so far are kept.
void frmFiltre::Initialisation(const QString& nom_table, const QString& pref_fichiers_filtre,
                               FiltresTable::ListeFiltres* liste_filtres, const QString& categ_filtre,
                               bool premier_init) {
    Plateforme::FondUni(this, Couleurs::VersQColor(Look::CouleurFondFenetre()));
    Plateforme::FondUni(FrameCache, Couleurs::VersQColor(Look::CouleurFondPanneau()));
    Plateforme::FondUni(CheckPasDeFiltre, Couleurs::VersQColor(Look::CouleurFondPanneau()));
    AucunFiltre->Caption(QStringLiteral("Désactiver tous les filtres"));
    EnregistrerDefaut->Caption(QStringLiteral("Enregistrer par défaut"));
    EnregistrerSous->Caption(QStringLiteral("Enregistrer sous"));
    Valider->TypeBouton(QStringLiteral("OK"));
    Valider->Caption(QStringLiteral("OK"));
    Annuler->TypeBouton(QStringLiteral("CANCEL"));
    Annuler->Caption(QStringLiteral("Annuler"));
    // A null list stops here with a message, before the table name, the prefix or the working copy
    // is touched.
    if (!liste_filtres) {
        Plateforme::MsgBox(QStringLiteral("Aucun filtre disponible !!"), Plateforme::Boutons::OK,
                           QStringLiteral("Attention"));
        return;
    }
    m_occupe = true;
    m_nom_table = nom_table;
    m_prefixe = pref_fichiers_filtre;
    if (premier_init) {
        m_liste_table = liste_filtres;
        m_travail = FiltresTable::CopieFiltres(*liste_filtres);
    }
    m_categorie = categ_filtre;
    InitCategories(categ_filtre);

    Onglets->Clear();
    Onglets->Initialisation();
    const QFontMetrics mesure(font());
    int largeur = 0;
    // The tab's tag is the filter's position in the whole list, from 1, and not its rank in the
    // category. If the category's filters sit at indexes 2 and 4, their tabs carry "3" and "5",
    // which AfficherFiltre turns back into 2 and 4.
    for (qsizetype i = 0; i < m_travail->Count(); ++i) {
        const auto& f = m_travail->at(i);
        if (!f || f->CategFiltre != categ_filtre) continue;
        const QString p = QString::number(i + 1);
        Onglets->Add(f->TitreFiltre, p, f->TitreFiltre, p, 0, FiltresTable::EstActif(*f));
        largeur += Twips::DePixels(mesure.horizontalAdvance(f->TitreFiltre)) + 500;
    }
    // Each tab counts for its title plus 500 twips. Three titles of 1200 give 5100, which the
    // clamp leaves alone; the row of buttons can then raise it, and the window's minimum width of
    // 9000 still applies to the resize.
    largeur = std::clamp(largeur, 5000, 15000);
    Onglets->RefreshOnglets();
    Onglets->SelectedWithIndex(1);
    // A category without tabs must leave no filter on display, or EnregistreValeursCochees would
    // write into the one shown before.
    m_filtre = nullptr;
    if (Onglets->GetNbOnglets() > 0) AfficherFiltre(Onglets->GetTagOngletEnCours().toInt());
    // The row of buttons stays whole.
    largeur = std::max(largeur, LargeurBoutons() + 200);
    // A maximised window keeps its size.
    if (windowState() == Qt::WindowNoState) resize(Twips::VersPixels(largeur), height());
    // The panel covers the editors until a tab is clicked: they are out of reach till then,
    // for the mouse and for the keyboard alike.
    for (QWidget* w : std::initializer_list<QWidget*>{ListValeurs, ControlPeriode, ControlFiltreNumerique, CheckPasDeFiltre})
        w->hide();
    FrameCache->show();
    FrameCache->raise();
    // Cleared on each pass, category changes included; ValiderClick sets it again when the choices
    // are accepted.
    G_frmMain().G_FiltreGeneralModifie = false;
    if (QWidget* principale = G_frmMain().Fenetre) setWindowIcon(principale->windowIcon());
    m_occupe = false;
}

// Gives one button to each distinct category, in the order in which the filters first name them,
// and marks the button as soon as one of its filters is active. With categories A, B, A the first
// two filters take buttons 0 and 1; the third stops at k = 0 and j stays 2.
void frmFiltre::InitCategories(const QString& categorie) {
    const int texte = CouleurTexteLook();
    // All buttons are reset first, since the loop below only adds texts and marks and would leave
    // those of the previous pass.
    for (QRadioButton* b : CategFiltre) {
        b->hide();
        b->setText(QString());
        b->setProperty("tag", QString());
        CouleurCategorie(b, false, texte);
    }
    int j = 0;
    for (const auto& f : *m_travail) {
        if (!f) continue;
        int k = 0;
        while (k < j && CategFiltre[size_t(k)]->property("tag").toString() != f->CategFiltre) ++k;
        if (k == j) {
            // Beyond six categories the filters are reached by no button.
            if (j >= NbCategories) continue;
            QRadioButton* b = CategFiltre[size_t(j)];
            b->setText(f->CategFiltre);
            b->setProperty("tag", f->CategFiltre);
            b->show();
            if (f->CategFiltre == categorie) b->setChecked(true);
            ++j;
        }
        if (FiltresTable::EstActif(*f)) CouleurCategorie(CategFiltre[size_t(k)], true, texte);
    }
    // A single category leaves nothing to choose. Its button is hidden but keeps its tag, and
    // MajCouleurCategorie accepts hidden buttons for that reason.
    if (j == 1) CategFiltre[0]->hide();
}

QString frmFiltre::CategorieSelectionnee() const { return m_categorie; }

// Recolours the current category's button from the markers of the tabs, which are numbered from 1.
// The tabs hold that category's filters only, so the other buttons need no change. The handlers
// must call MarqueOngletCourant before this, or the old marker is read.
void frmFiltre::MajCouleurCategorie() {
    bool marque = false;
    for (int i = 1; i <= Onglets->GetNbOnglets(); ++i)
        if (const auto o = Onglets->GetUnOnglet(i); o && o->marqueur) marque = true;
    for (QRadioButton* b : CategFiltre)
        if (b->property("tag").toString() == m_categorie && (b->isChecked() || !b->isVisible()))
            CouleurCategorie(b, marque, Blanc);
}

// Loads one filter into the editor of its kind. Ticks not yet collected are lost with the clear
// below, so callers that leave an edited filter run EnregistreValeursCochees first. A position out
// of range changes nothing; a tag that is not a number gives 0 and ends here too.
void frmFiltre::AfficherFiltre(int indice_filtre) {
    if (!m_travail || indice_filtre < 1 || indice_filtre > m_travail->Count()) return;
    m_occupe = true;
    m_filtre = m_travail->at(indice_filtre - 1).get();
    ListValeurs->clear();
    ListValeurs->hide();
    ControlPeriode->hide();
    ControlFiltreNumerique->hide();
    // The start of DescFiltre decides the editor: 11 characters for a date, 16 for a number, and a
    // list of values for the rest.
    if (m_filtre->DescFiltre.left(11) == QLatin1String("FILTRE_DATE")) {
        ControlPeriode->show();
        CheckPasDeFiltre->setChecked(!m_filtre->FiltrerLaDate);
        ControlPeriode->Initialisation(m_filtre->MoisDeb, m_filtre->AnneeDeb, m_filtre->Amplitude,
                                       QStringLiteral("Mois"), false);
    } else if (m_filtre->DescFiltre.left(16) == QLatin1String("FILTRE_NUMERIQUE")) {
        ControlFiltreNumerique->show();
        CheckPasDeFiltre->setChecked(!m_filtre->FiltrerNumerique);
        ControlFiltreNumerique->Initialisation(m_filtre->TitreFiltre, m_filtre->ValMin, m_filtre->ValMax, true);
    } else {
        ListValeurs->show();
        for (qsizetype i = 0; i < m_filtre->ListeChoix.Count(); ++i) {
            const QString& choix = m_filtre->ListeChoix.at(i);
            if (choix.isEmpty()) continue;
            // The label comes from a parallel list and stays blank when that list is shorter. The
            // value itself travels in UserRole, so sorting the rows or changing a label has no
            // effect on what is stored.
            auto* ligne = new QListWidgetItem(
                i < m_filtre->ListeCommentChoix.Count() ? m_filtre->ListeCommentChoix.at(i) : QString());
            ligne->setData(Qt::UserRole, choix);
            ligne->setFlags((ligne->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
            bool coche = false;
            for (const QString& v : *m_filtre->ListeValeurs)
                if (v == choix) coche = true;
            ligne->setCheckState(coche ? Qt::Checked : Qt::Unchecked);
            ListValeurs->addItem(ligne);
        }
        if (m_filtre->TrierValeurs) ListValeurs->sortItems(Qt::AscendingOrder);
        CheckPasDeFiltre->setChecked(m_filtre->ListeValeurs.isEmpty());
    }
    // What is displayed now matches the filter, so there is nothing to collect until the next
    // edit.
    m_coches_changees = false;
    m_occupe = false;
}

// Rebuilds the filter's values from the ticked rows, in row order: with A and C ticked and B not,
// the list becomes A, C. Without an edit it is left alone, which also keeps stored values that
// have no row. The flag stays set until AfficherFiltre clears it, so a second call simply writes
// the same values again.
void frmFiltre::EnregistreValeursCochees() {
    if (!m_coches_changees || !m_filtre) return;
    m_filtre->ListeValeurs.Clear();
    // With the box ticked, the emptied list is the result: no value means no filter.
    if (CheckPasDeFiltre->isChecked()) return;
    for (int i = 0; i < ListValeurs->count(); ++i)
        if (ListValeurs->item(i)->checkState() == Qt::Checked)
            m_filtre->ListeValeurs.Add(ListValeurs->item(i)->data(Qt::UserRole).toString());
}

// Ticks still in the list widget are not part of this text; callers run EnregistreValeursCochees
// beforehand.
QString frmFiltre::GetDefinitionFiltres() const {
    return m_travail ? FiltresTable::GetDefinitionFiltres(*m_travail) : QString();
}

void frmFiltre::MarqueOngletCourant(bool marqueur) {
    const int i = Onglets->GetIndexOngletEnCours().toInt();
    if (const auto o = Onglets->GetUnOnglet(i)) o->marqueur = marqueur;
    Onglets->SetMarqueur(i, marqueur);
}

// The order matters: the ticks belong to the filter being left, so they are collected before
// AfficherFiltre moves m_filtre. The first click also lifts the panel that covers the editors.
void frmFiltre::OngletClick(short) {
    EnregistreValeursCochees();
    AfficherFiltre(Onglets->GetTagOngletEnCours().toInt());
    CheckPasDeFiltre->show();
    FrameCache->hide();
}

void frmFiltre::CategorieClick(int i) {
    if (m_occupe || !m_travail) return;
    EnregistreValeursCochees();
    // This second owner keeps the list alive for as long as its raw pointer is in use by
    // Initialisation.
    auto travail = m_travail;
    Initialisation(m_nom_table, m_prefixe, travail.get(), CategFiltre[size_t(i)]->property("tag").toString(), false);
}

// Keeps the box opposite to the ticks: the first ticked value unticks it and marks the tab, and
// removing the last one ticks it again and removes the marker.
void frmFiltre::ValeurCochee(QListWidgetItem*) {
    if (m_occupe) return;
    m_occupe = true;
    bool une = false;
    for (int i = 0; i < ListValeurs->count(); ++i)
        if (ListValeurs->item(i)->checkState() == Qt::Checked) une = true;
    CheckPasDeFiltre->setChecked(!une);
    MarqueOngletCourant(une);
    MajCouleurCategorie();
    m_coches_changees = true;
    m_occupe = false;
}

// Ticking the box clears the rows, the tab's marker and both activity flags, whatever the filter's
// kind. Unticking it activates nothing by itself: that comes from a ticked value, a period or a
// range.
void frmFiltre::PasDeFiltreClick() {
    if (m_occupe) return;
    if (CheckPasDeFiltre->isChecked()) {
        // Without the flag, each row unticked here would run ValeurCochee on a half-cleared list.
        m_occupe = true;
        for (int i = 0; i < ListValeurs->count(); ++i) ListValeurs->item(i)->setCheckState(Qt::Unchecked);
        m_occupe = false;
        MarqueOngletCourant(false);
        if (m_filtre) {
            m_filtre->FiltrerLaDate = false;
            m_filtre->FiltrerNumerique = false;
        }
    }
    MajCouleurCategorie();
    m_coches_changees = true;
}

// Choosing a period is enough to activate the date filter. The values go straight into the working
// filter, so they need no later collection.
void frmFiltre::PeriodeModifie(short mois, short annee, short amplitude) {
    if (!m_filtre) return;
    m_occupe = true;
    m_filtre->MoisDeb = mois;
    m_filtre->AnneeDeb = annee;
    m_filtre->Amplitude = amplitude;
    m_filtre->FiltrerLaDate = true;
    CheckPasDeFiltre->setChecked(false);
    MarqueOngletCourant(true);
    MajCouleurCategorie();
    m_coches_changees = true;
    m_occupe = false;
}

// Works as PeriodeModifie does, for the two bounds of a numeric filter.
void frmFiltre::BornesModifiees(double min, double max) {
    if (!m_filtre) return;
    m_occupe = true;
    m_filtre->ValMin = min;
    m_filtre->ValMax = max;
    m_filtre->FiltrerNumerique = true;
    CheckPasDeFiltre->setChecked(false);
    MarqueOngletCourant(true);
    MajCouleurCategorie();
    m_coches_changees = true;
    m_occupe = false;
}

// Acts on the whole working copy, not just the category on display; the table's own list is not
// touched before "OK". Ticks waiting in the list widget are deliberately not collected, as they
// are about to be cleared.
void frmFiltre::AucunFiltreClick() {
    if (!m_travail) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FiltresTable::DesactiveFiltres(*m_travail);
    auto travail = m_travail;
    Initialisation(m_nom_table, m_prefixe, travail.get(), CategorieSelectionnee(), false);
    // Set after Initialisation, because AfficherFiltre resets it on the way.
    m_coches_changees = true;
    QApplication::restoreOverrideCursor();
}

// The default is taken from the working copy and stored by the dialog opened here, so it remains
// even if this window is then cancelled.
void frmFiltre::EnregistrerDefautClick() {
    EnregistreValeursCochees();
    frmFiltreDefaut dialogue(this);
    dialogue.PutInitColonnesDansFiltreDefaut = PutInitColonnesDansFiltreDefaut;
    dialogue.Initialisation(GetDefinitionFiltres(), m_nom_table, MultiUser::G_Utilisateur,
                            ColonnesAffichees ? ColonnesAffichees() : QString());
    dialogue.exec();
}

void frmFiltre::EnregistrerSousClick() {
    EnregistreValeursCochees();
    frmNouveauFiltre dialogue(this);
    dialogue.G_PrefixeFichiersFiltre = m_prefixe;
    dialogue.G_DefinitionNewFiltre = GetDefinitionFiltres();
    dialogue.G_ColonnesAfficheesEnCours = ColonnesAffichees ? ColonnesAffichees() : QString();
    dialogue.exec();
    // The menu is rebuilt however the dialog was closed.
    if (RefaitMenuFiltres) RefaitMenuFiltres();
}

// The last ticks must reach the copy before it replaces the table's filters. m_liste_table is a
// plain pointer kept since the first Initialisation, so the table's list has to outlive the
// dialog. The modified flag is raised even when no choice has changed.
void frmFiltre::ValiderClick() {
    EnregistreValeursCochees();
    if (m_liste_table && m_travail) FiltresTable::RemplaceFiltres(*m_liste_table, *m_travail);
    G_frmMain().G_FiltreGeneralModifie = true;
    accept();
}

// QDialog sends both accept and reject through here, so the ticks are collected on either way out.
// After a cancel they only reach the working copy.
void frmFiltre::done(int r) {
    EnregistreValeursCochees();
    QDialog::done(r);
}

void frmFiltre::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}

// Lays everything out in twips from the window's size. At the minimum height of 4500 the list runs
// from 850 to 3100, the box starts at 3150 and the buttons at 3650, ending at 4025.
void frmFiltre::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    if (windowState() & Qt::WindowMinimized) return;
    const int l = Twips::DePixels(width()), h = Twips::DePixels(height());
    int x = 100;
    for (QRadioButton* b : CategFiltre) {
        b->setGeometry(Twips::RectVersPixels(x, HautCategories, 1450, 330));
        x += 1500;
    }
    const QRect onglets(100, HautOnglets, l - 400, h - 1400);
    Onglets->setGeometry(Twips::RectVersPixels(onglets.x(), onglets.y(), onglets.width(), onglets.height()));
    const int gauche = onglets.x() + 100, haut = onglets.y() + 400;
    ListValeurs->setGeometry(Twips::RectVersPixels(gauche, haut, l - 600, h - 2250));
    ControlPeriode->move(Twips::VersPixels(gauche), Twips::VersPixels(haut));
    ControlFiltreNumerique->setGeometry(Twips::RectVersPixels(gauche, haut, std::min(l - 600, 7000), 900));
    // The panel ends level with the bottom of the box, at 3450 for a height of 4500, so it hides
    // the list and the box together.
    FrameCache->setGeometry(
        Twips::RectVersPixels(gauche, haut, onglets.width() - 190, onglets.height() - 500));
    const int larg_cache = onglets.width() - 190;
    // The message takes the panel's width less 400, but at least 4500, and never more than the
    // panel itself. A panel of 8410 gives 8010, hence a margin of 200 on each side.
    const int larg_mess = std::min(larg_cache, std::max(4500, larg_cache - 400));
    mess_choisir->setGeometry(Twips::RectVersPixels((larg_cache - larg_mess) / 2, (onglets.height() - 500) / 3,
                                                    larg_mess, 300));
    CheckPasDeFiltre->setGeometry(Twips::RectVersPixels(gauche, haut + (h - 2250) + 50, 4000, 300));
    int xb = 100;
    const int yb = onglets.y() + onglets.height() + 100;
    for (ControlBouton* b : {AucunFiltre, EnregistrerDefaut, EnregistrerSous, Valider, Annuler}) {
        const int lb = LargeurBouton(b);
        b->setGeometry(Twips::RectVersPixels(xb, yb, lb, HauteurBouton));
        xb += lb + 100;
    }
}

// A caption 500 wide would give 900 and is raised to 1200; one of 2000 gives 2400.
int frmFiltre::LargeurBouton(const ControlBouton* b) const {
    return std::max(LargeurBoutonMin, Twips::DePixels(QFontMetrics(font()).horizontalAdvance(b->Caption())) + 400);
}

// Must go through the same buttons and the same gap of 100 as resizeEvent, since Initialisation
// sizes the window on this sum.
int frmFiltre::LargeurBoutons() const {
    int l = 0;
    for (const ControlBouton* b : {AucunFiltre, EnregistrerDefaut, EnregistrerSous, Valider, Annuler})
        l += LargeurBouton(b) + 100;
    return l;
}
