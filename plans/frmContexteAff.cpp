/*
 * Shows the catalogue's drawing types as a checklist and turns the ticks back into the zone's
 * collection when OK is pressed. Initialisation reads the caller's list and holder and keeps
 * pointers to both, so they must outlive the dialog; Valider_Click is the step that writes to
 * them. In the holder, Valeur_bool means that every offered type is ticked and str_valeur carries
 * the grid choice as OUI or NON. Either pointer may be null, and its part of the result is then
 * dropped.
 */
#include "plans/frmContexteAff.h"

#include "core/ClassUneAdresse.h"
#include "core/services/Look.h"
#include "platform/Couleurs.h"
#include "platform/Twips.h"
#include "platform/fenetres/Fond.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

frmContexteAff::frmContexteAff(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Contexte d'affichage"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ListeSelectAff = new QTreeWidget(this);
    ListeSelectAff->setHeaderHidden(true);
    ListeSelectAff->setRootIsDecorated(false);
    LabSel = new QLabel(QString::fromUtf8("Sélectionner"), this);
    LabSel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabSel->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    SelectTout = new QPushButton(QStringLiteral("Tout"), this);
    SelectRien = new QPushButton(QStringLiteral("Rien"), this);
    CheckAfficherGrille = new QCheckBox(QStringLiteral("Afficher la grille"), this);
    CheckAfficherGrille->setChecked(true);
    Valider = new QPushButton(QStringLiteral("OK"), this);
    Quitter = new QPushButton(QStringLiteral("Annuler"), this);
    // The list above, its selection buttons and the grid switch on one row, OK and Annuler
    // at the ends of the last: each caption whole whatever the face.
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(Twips::VersPixels(120), Twips::VersPixels(120), Twips::VersPixels(120), Twips::VersPixels(120));
    colonne->addWidget(ListeSelectAff, 1);
    auto* choix = new QHBoxLayout;
    choix->addWidget(LabSel);
    choix->addWidget(SelectTout);
    choix->addWidget(SelectRien);
    choix->addStretch(1);
    choix->addWidget(CheckAfficherGrille);
    colonne->addLayout(choix);
    auto* fin = new QHBoxLayout;
    fin->addWidget(Valider);
    fin->addStretch(1);
    fin->addWidget(Quitter);
    colonne->addLayout(fin);
    // The designed size, or what the captions need.
    resize(QSize(Twips::VersPixels(5070), Twips::VersPixels(7830)).expandedTo(minimumSizeHint()));
    // The size is frozen last, because the minimum hint counts the captions only once the layouts
    // hold all the widgets.
    setFixedSize(size());
    connect(SelectTout, &QPushButton::clicked, this, &frmContexteAff::SelectTout_Click);
    connect(SelectRien, &QPushButton::clicked, this, &frmContexteAff::SelectRien_Click);
    connect(Valider, &QPushButton::clicked, this, &frmContexteAff::Valider_Click);
    connect(Quitter, &QPushButton::clicked, this, &QDialog::reject);
}

// For example "-Murs-" is refused, while "-Murs" and "Murs-porteurs" are offered.
bool frmContexteAff::EstOffert(const QString& nom) {
    return !nom.isEmpty() && nom != QLatin1String("-") && !(nom.startsWith('-') && nom.endsWith('-'));
}

void frmContexteAff::Initialisation(Collection<TypeDessin>* liste_type_dessin, ClassUneAdresse* params) {
    setAutoFillBackground(true);
    const QColor fond = Couleurs::VersQColor(Look::CouleurFondFenetre());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, fond);
    setPalette(pal);
    const QString look = Look::LookEnCours();
    const bool clair = look == QLatin1String("2016") || look == QLatin1String("2014") || look == QLatin1String("2013");
    // In white, in black on the later themes.
    const QColor encre = clair ? QColor(Qt::black) : QColor(Qt::white);
    LabSel->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(encre.name()));
    Plateforme::EncreVoulue(LabSel, encre, fond);
    m_liste = liste_type_dessin;
    m_params = params;
    // Emptying the tree first lets the same dialog be initialised again without doubling its rows.
    ListeSelectAff->clear();
    const ClassCartographie& cat = G_Cartographie();
    for (qsizetype i = 0; i < cat.TypesDessins.Count(); ++i) {
        const QString& nom = cat.TypesDessins.at(i)->Nom;
        if (!EstOffert(nom)) continue;
        auto* noeud = new QTreeWidgetItem(ListeSelectAff, QStringList{nom});
        // A row is ticked when the holder says everything is shown, when there is no list to
        // consult, or when the list has that name. An empty list with a false flag therefore
        // leaves every row unticked.
        const bool coche = (params && params->Valeur_bool) || !m_liste || m_liste->Contains(nom);
        noeud->setCheckState(0, coche ? Qt::Checked : Qt::Unchecked);
    }
    // Only the exact text OUI ticks the grid; a null holder unticks it.
    CheckAfficherGrille->setChecked(params && params->str_valeur == QLatin1String("OUI"));
}

void frmContexteAff::CocheTout(bool coche) {
    for (int i = 0; i < ListeSelectAff->topLevelItemCount(); ++i)
        ListeSelectAff->topLevelItem(i)->setCheckState(0, coche ? Qt::Checked : Qt::Unchecked);
}

void frmContexteAff::SelectTout_Click() { CocheTout(true); }
void frmContexteAff::SelectRien_Click() { CocheTout(false); }

void frmContexteAff::Valider_Click() {
    // Starts true and is lowered by any unticked row, so a tree without rows leaves it true.
    if (m_params) m_params->Valeur_bool = true;
    // The caller's collection keeps its identity and only its content changes. It must not be the
    // catalogue's own collection, since clearing it would empty the source read below.
    if (m_liste) m_liste->Clear();
    const ClassCartographie& cat = G_Cartographie();
    for (int i = 0; i < ListeSelectAff->topLevelItemCount(); ++i) {
        QTreeWidgetItem* n = ListeSelectAff->topLevelItem(i);
        if (n->checkState(0) != Qt::Checked) {
            if (m_params) m_params->Valeur_bool = false;
        } else if (m_liste && cat.TypesDessins.Contains(n->text(0))) {
            // The rows hold only text, so the type is fetched again by name; a name that is no
            // longer in the catalogue is passed over.
            const TypeDessin& t = cat.TypesDessins.Item(n->text(0));
            m_liste->Add(t, t->Nom);
        }
    }
    if (m_params) m_params->str_valeur = CheckAfficherGrille->isChecked() ? QStringLiteral("OUI") : QStringLiteral("NON");
    accept();
}
