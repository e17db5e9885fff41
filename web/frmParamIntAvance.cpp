/*
 * Shows the folder tree under PathDossierATransferer and stores the unticked branches as paths
 * relative to it. Charge has ListeSousDossiers fill the flat list SousDossiers, then builds one
 * node per entry, finding each parent by its path; that works only because parents are listed
 * before their children. Ticks live in the tree alone until Valider_Click rebuilds the exclusion
 * list and saves it, so cancelling changes no setting.
 */
#include "platform/Couleurs.h"
#include "platform/fenetres/Fond.h"
#include "web/frmParamIntAvance.h"

#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/services/Look.h"
#include "engine/ControlBD.h"
#include "platform/Messages.h"
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTreeWidget>

using namespace Plateforme;

frmParamIntAvance::frmParamIntAvance(ControlBD& bd, ClassApplication& appli, QWidget* parent)
    : QDialog(parent), m_bd(bd), m_appli(appli) {
    setWindowTitle(QStringLiteral("Paramètres avancés"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    setMinimumSize(Twips::TailleVersPixels(4000, 4000));
    LabCocher = new QLabel(QStringLiteral("Cocher les dossiers qui sont à transférer"), this);
    LabCocher->setGeometry(Twips::RectVersPixels(120, 120, 4000, 255));
    ListeDossiers = new QTreeWidget(this);
    ListeDossiers->setHeaderHidden(true);
    ListeDossiers->move(Twips::VersPixels(120), Twips::VersPixels(420));
    Valider = new QPushButton(QStringLiteral("OK"), this);
    Annuler = new QPushButton(QStringLiteral("Annuler"), this);
    for (QPushButton* b : {Valider, Annuler}) {
        QPalette pal = b->palette();
        pal.setColor(QPalette::Button, Qt::white);
        b->setPalette(pal);
        b->resize(Twips::TailleVersPixels(1215, 375));
    }
    Valider->setDefault(true);
    connect(Valider, &QPushButton::clicked, this, &frmParamIntAvance::Valider_Click);
    connect(Annuler, &QPushButton::clicked, this, &QDialog::reject);
    resize(Twips::TailleVersPixels(5535, 5160));
    // Centring uses the size set just above, so the resize has to come first.
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
    // Last, because it colours the label, fills the tree and may open a message over the dialog.
    Charge();
}

void frmParamIntAvance::Charge() {
    const QColor fond = Couleurs::VersQColor(Look::CouleurFondFenetre());
    Plateforme::FondUni(this, fond);
    const QString look = Look::LookEnCours();
    const bool noir = look == QLatin1String("2013") || look == QLatin1String("2014") || look == QLatin1String("2016");
    Plateforme::EncreSurFond(LabCocher, noir ? Qt::black : Qt::white, fond);
    SousDossiers.clear();
    const QString reference = Divers::CheminAbsolu(m_appli.PathGeneInternetLocal);
    if (!Divers::DossierExiste(m_appli.PathDossierATransferer)) {
        MsgBox(QStringLiteral("Le dossier à transférer n'existe pas !!"), Boutons::OK, QStringLiteral("Attention"),
               Icone::Aucune, this);
        return;
    }
    // A copy, because ListeSousDossiers may rewrite its base into an absolute path and the setting
    // must keep the form the user gave it.
    QString base = m_appli.PathDossierATransferer;
    ListeSousDossiers(base, QStringLiteral("."));
    QHash<QString, QTreeWidgetItem*> noeuds;
    for (const QString& entree : SousDossiers) {
        // Entries start with ".\" from the initial "." and lose these two characters: ".\A\B"
        // becomes "A\B", the form used in the exclusion list.
        const QString relatif = entree.mid(2);
        const QString absolu = Divers::CheminAbsolu(m_appli.PathDossierATransferer + '\\' + relatif);
        bool coche = true;
        // Only the folder's own path counts: with "A" excluded, "A\B" still appears ticked unless
        // it is listed too.
        for (const QString& p : m_appli.ListeSsDossiersPasTransferer)
            if (p == relatif) coche = false;
        const bool rouge = absolu.startsWith(reference);
        // For "A\B" the cut is at 1: the parent is looked up under "A" and the label is "B". For
        // "A" it is -1, so the node goes to the top level and mid(0) keeps the whole name.
        const qsizetype coupe = relatif.lastIndexOf('\\');
        QTreeWidgetItem* parent = nullptr;
        if (coupe >= 0) {
            parent = noeuds.value(relatif.left(coupe));
            if (!parent) continue;  // its parent's node is missing: left out
        }
        auto* n = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(ListeDossiers);
        n->setText(0, relatif.mid(coupe + 1));
        // The label holds just the last part of the path; Valider_Click needs the whole relative
        // path and reads it from here.
        n->setData(0, Qt::UserRole, relatif);
        n->setCheckState(0, coche ? Qt::Checked : Qt::Unchecked);
        if (rouge) n->setForeground(0, QColor(200, 0, 0));
        n->setExpanded(true);
        noeuds.insert(relatif, n);
        m_noeuds << n;
    }
}

void frmParamIntAvance::ListeSousDossiers(QString& base, const QString& relatif) {
    QString dossier;
    if (!base.endsWith('\\')) {
        // base is passed by reference, so a relative one is completed once, under the program's
        // folder, and the recursive calls find it already absolute. A base ending in "\" is taken
        // as it stands.
        if (!Divers::EstCheminAbsolu(base)) base = G_frmMain().G_AppPath + '\\' + base;
        dossier = base + '\\' + relatif;
    } else {
        dossier = base + relatif;
    }
    const QStringList noms = Disque::Liste(dossier, QStringLiteral("*"), Disque::Entrees::Dossiers);
    QStringList gardes;
    for (const QString& nom : noms) {
        SousDossiers << relatif + '\\' + nom;
        // The limit applies to each folder, not to the whole tree. At the 10001st sub-folder a
        // message appears and none of this folder's children is explored, though the names already
        // added stay in SousDossiers.
        if (gardes.size() >= 10000) {
            MsgBox(QStringLiteral("Erreur à l'initialisation de la liste des dossiers !!"), Boutons::OK,
                   QStringLiteral("Attention"), Icone::Aucune, this);
            return;
        }
        gardes << relatif + '\\' + nom;
    }
    // Descends only after the whole level is listed: A, B, then A\x, B\y. Charge depends on this
    // order to find each parent's node.
    for (const QString& g : gardes) ListeSousDossiers(base, g);
}

void frmParamIntAvance::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // The layout is computed in twips and converted only when applied. At the opening size of 5535
    // by 5160, the buttons start at 2505 and 4020, at height 4285; the list is 5135 wide and 3740
    // high, ending at 4160, above them. The floor of 10 pixels keeps the list's height positive.
    const int l = Twips::DePixels(width()), h = Twips::DePixels(height());
    ListeDossiers->resize(Twips::VersPixels(l - 400), std::max(10, Twips::VersPixels(h - 420 - 1000)));
    const int gauche = l - 1215 - 1215 - 600;
    const int haut = h - 375 - 500;
    Valider->move(Twips::VersPixels(gauche), Twips::VersPixels(haut));
    Annuler->move(Twips::VersPixels(gauche + 1215 + 300), Twips::VersPixels(haut));
}

void frmParamIntAvance::Valider_Click() {
    // The list is rebuilt from nothing; without the clearing, a folder ticked again would stay
    // excluded and the others would be added twice.
    m_appli.ListeSsDossiersPasTransferer.Clear();
    // Ticking a parent does not change its children, so each node is judged by its own box and an
    // unticked parent does not add its ticked children.
    for (const QTreeWidgetItem* n : m_noeuds)
        if (n->checkState(0) != Qt::Checked) m_appli.ListeSsDossiersPasTransferer.Add(n->data(0, Qt::UserRole).toString());
    m_bd.SaveParametres(m_appli);
    accept();
}
