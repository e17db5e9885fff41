/*
 * Shows a table's charts in a window where radio buttons choose a summary and tabs choose a chart
 * within it. Initialisation serves both the first load and a change of summary: it rebuilds the
 * tabs from liste_onglets, lays out the window and draws the first chart. AfficheGraphique then
 * fetches the chart's lines and gives them to one of two views occupying the same rectangle. Tab i
 * stands for liste_onglets[i], so the two are rebuilt together. chargement_en_cours keeps clicks
 * from acting during a load.
 */
#include "charts/frmGraphique.h"

#include "charts/ControlAnaCom.h"
#include "charts/ControlGraphique.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/fenetres/CopieFenetre.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/modele/ClassUnGraphique.h"
#include "core/services/Look.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "platform/Couleurs.h"
#include "platform/Messages.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTabBar>

frmGraphique::frmGraphique(QWidget* parent)
    : QDialog(parent), Onglets(new QTabBar(this)), Graphique(new ControlGraphique(this)), AnaCom(new ControlAnaCom(this)),
      FramePatientez(new QLabel(this)) {
    setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint);
    setWindowTitle(QStringLiteral("Graphiques"));
    auto* groupe = new QButtonGroup(this);
    for (int i = 0; i < NbBoutonsSommaires; ++i) {
        auto* b = new QRadioButton(SommaireLibre, this);
        // One step apart, each narrower than the step so that no two lie over each other.
        b->setGeometry(Twips::RectVersPixels(240 + 1560 * i, 0, 1500, 255));
        groupe->addButton(b, i);
        OptionSommaire << b;
        // The reload passes the window's own members as arguments, so inside Initialisation the
        // parameters refer to the very fields being assigned; clearing a field before reading its
        // parameter would lose the value. The local copy of the text is there because Sommaire is
        // taken by non-const reference.
        connect(b, &QRadioButton::clicked, this, [this, b] {
            if (chargement_en_cours) return;
            QString sommaire = b->text();
            Initialisation(nom_table, liste_graphique, sommaire, false, tab_valeurs);
        });
    }
    OptionSommaire.at(0)->setChecked(true);
    Onglets->setGeometry(Twips::RectVersPixels(120, 360, 11415, 400));
    Graphique->setGeometry(Twips::RectVersPixels(240, 600, 9855, 4995));
    AnaCom->hide();
    FramePatientez->setText(QStringLiteral("Calcul en cours, veuillez patienter..."));
    FramePatientez->setAlignment(Qt::AlignCenter);
    FramePatientez->setStyleSheet(QStringLiteral("background: #FFFFC0; border: 1px solid #FF0000; font-weight: bold"));
    FramePatientez->setGeometry(Twips::RectVersPixels(2400, 2160, 3975, 495));
    FramePatientez->lower();
    Graphique->HardCopy = [this] { HardCopy_Click(); };
    // tabBarClicked reports mouse clicks only, so adding and removing tabs in Initialisation draws
    // nothing, while clicking the current tab draws it again. The index is negative when the click
    // misses the tabs; AfficheGraphique counts from 1, hence i + 1.
    connect(Onglets, &QTabBar::tabBarClicked, this, [this](int i) {
        if (chargement_en_cours || i < 0) return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        AfficheGraphique(i + 1);
        QApplication::restoreOverrideCursor();
    });
}

frmGraphique::~frmGraphique() = default;

void frmGraphique::Initialisation(const QString& nom, const ListeGraphiques& liste, QString& Sommaire,
                                  bool premier_chgt, const QString& valeurs) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    chargement_en_cours = true;
    tab_valeurs = valeurs;
    QPalette p = palette();
    p.setColor(QPalette::Window, Couleurs::VersQColor(Look::CouleurFondFenetre()));
    setPalette(p);
    setAutoFillBackground(true);
    if (!isMinimized() && !isMaximized()) resize(Twips::VersPixels(14000), Twips::VersPixels(8600));
    // Only the first load stores the chart list, picks the summary and labels the buttons. Later
    // calls keep all three and use the Sommaire they are given. BoutonsSommaires has to return at
    // least NbBoutonsSommaires texts, since they are read by index.
    if (premier_chgt) {
        liste_graphique = liste;
        Sommaire = liste.isEmpty() ? QString() : liste.first()->Sommaire;
        const QStringList boutons = BoutonsSommaires(liste);
        for (int i = 0; i < NbBoutonsSommaires; ++i) OptionSommaire.at(i)->setText(boutons.at(i));
    }
    nom_table = nom;
    const auto* table = G_frmMain().G_ListeTables.Find(nom);
    setWindowTitle(table && !(*table)->Libelle.isEmpty() ? QStringLiteral("Graphiques : ") + (*table)->Libelle
                                                         : QStringLiteral("Graphiques"));
    liste_onglets = OngletsDuSommaire(liste_graphique, Sommaire);
    while (Onglets->count() > 0) Onglets->removeTab(0);
    for (const auto& g : liste_onglets) {
        const int i = Onglets->addTab(g->LibOnglet);
        Onglets->setTabToolTip(i, g->LibOnglet);
    }
    Onglets->setCurrentIndex(0);
    for (QRadioButton* b : OptionSommaire) {
        // A button still labelled SommaireLibre has no summary to offer and is hidden. Checking
        // one here emits no clicked signal, so it does not start another load.
        b->setVisible(b->text() != SommaireLibre);
        if (b->text() == Sommaire) b->setChecked(true);
    }
    // A second labelled button means there is a choice to make. Otherwise the first button is
    // hidden as well and the tab bar moves up into the freed space.
    const bool plusieurs = OptionSommaire.at(1)->text() != SommaireLibre;
    if (!plusieurs) OptionSommaire.at(0)->hide();
    Onglets->move(Onglets->x(), plusieurs ? OptionSommaire.at(0)->geometry().bottom() + 1 : Twips::VersPixels(100));
    // The rows do not depend on the summary, so they are split once. The empty case is handled
    // apart because split() would turn an empty text into one empty row.
    if (premier_chgt) liste_lignes = valeurs.isEmpty() ? QStringList() : valeurs.split(QStringLiteral("\r\n"));
    if (const QWidget* f = G_frmMain().Fenetre) setWindowIcon(f->windowIcon());
    QApplication::restoreOverrideCursor();
    chargement_en_cours = false;
    // The tab bar may have moved while the window kept its size, in which case Qt sends no event;
    // the direct call places the chart beneath the tabs.
    resizeEvent(nullptr);
    // Does nothing when the summary has no chart, as the index is then out of range.
    AfficheGraphique(1);
}

// A named category table takes precedence over the chart's own lists. If that table or the
// database control is not found, a message is shown and both lists stay empty.
void frmGraphique::CategoriesDe(const ClassUnGraphique& g, QStringList& categories, QStringList& couleurs) {
    categories.clear();
    couleurs.clear();
    if (!g.NomTableCateg.isEmpty()) {
        const auto* t = G_frmMain().G_ListeTables.Find(g.NomTableCateg);
        ControlBD* bd = G_frmMain().ControlBD;
        if (!t || !bd) {
            Plateforme::MsgBox(QStringLiteral("ERREUR: Graphique: la table ") + g.NomTableCateg +
                                   QStringLiteral(" n'existe pas !!"),
                               Plateforme::Boutons::OK);
            return;
        }
        ClassTable& table = **t;
        // Reads one attribute of the category table as text, one value a line; an attribute the
        // table does not have gives an empty list without a message.
        const auto colonne = [&](const QString& nom_attr) {
            const auto* a = table.ListeAttribut.Find(nom_attr);
            if (!a) return QStringList();
            const QString texte = bd->GetListValFichierBD(nullptr, nom_attr, QString(), QStringLiteral("TABLE"),
                                                          table.NomFichier, QString::number((*a)->indice), table,
                                                          QString(), true);
            return texte.isEmpty() ? QStringList() : texte.split(QStringLiteral("\r\n"));
        };
        categories = colonne(g.NomAttrCategTableCateg);
        for (const QString& c : colonne(g.NomAttrCoulTableCateg)) {
            bool ok = false;
            const double v = Nombres::Lit(c, &ok);
            // A colour that cannot be read becomes 0 instead of being dropped, so the colours
            // after it keep their positions. Decimals are cut: 12.9 gives "12".
            couleurs << QString::number(ok ? qint64(v) : 0);
        }
        return;
    }
    for (const QString& v : g.ListeValeursAttrCateg) categories << v;
    for (const QString& c : g.ListeCouleursAttrCateg) couleurs << c;
}

void frmGraphique::AfficheGraphique(int index) {
    // Returns before the override cursor is set; Qt stacks these cursors, so each set needs its
    // own restore.
    if (index < 1 || index > liste_onglets.size()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto* t = G_frmMain().G_ListeTables.Find(nom_table);
    const ClassUnGraphique& g = *liste_onglets.at(index - 1);
    Graphique->hide();
    AnaCom->hide();
    // The waiting frame shows only while the chart is computed, never under a drawn one.
    FramePatientez->show();
    // Lets the waiting frame be painted before the computation occupies the event loop.
    QCoreApplication::processEvents();
    // Two chart identifiers go to the AnaCom view and the others to the Graphique view. When the
    // table is not found neither branch runs and both views stay hidden.
    if (t && (g.IdGraphique == QLatin1String("ACTIVITE_HARVETIN") || g.IdGraphique == QLatin1String("RATIO_MIRVAUD"))) {
        QString erreur;
        const QStringList lignes = LignesDuGraphique(g, **t, liste_lignes, &erreur);
        if (!erreur.isEmpty()) {
            Plateforme::MsgBox(erreur, Plateforme::Boutons::OK);
        } else {
            AnaCom->Initialisation(g.TitreGraphique, *t, lignes, g.mode_OVRANDE, g.IdGraphique);
            AnaCom->show();
        }
    } else if (t && g.IdGraphique != QLatin1String("ACTIVITE_HARVETIN") && g.IdGraphique != QLatin1String("RATIO_MIRVAUD")) {
        QString erreur;
        const QStringList lignes = LignesDuGraphique(g, **t, liste_lignes, &erreur);
        if (!erreur.isEmpty()) {
            Plateforme::MsgBox(erreur, Plateforme::Boutons::OK);
        } else {
            // Categories and colours as the chart gives them, whatever an earlier visit added.
            QStringList couleurs;
            categories_.clear();
            CategoriesDe(g, categories_, couleurs);
            // The chart is shown only if its control reports success; otherwise the area stays
            // empty once the waiting frame goes.
            if (Graphique->Initialisation(g.TitreGraphique, *t, lignes, g.NomAttrDate, g.NomAttrQte, g.NomAttrCateg,
                                          categories_, couleurs, g.CouleurTotal, g.NomAttrZoom, true))
                Graphique->show();
        }
    }
    // Reached by the successful and the failing paths alike, so neither the frame nor the wait
    // cursor outlasts the drawing.
    FramePatientez->hide();
    QApplication::restoreOverrideCursor();
}

void frmGraphique::HardCopy_Click() { Divers::CopieFenetre(this); }

void frmGraphique::resizeEvent(QResizeEvent* e) {
    // The event is null when Initialisation calls this only to redo the layout.
    if (e) QDialog::resizeEvent(e);
    if (isMinimized()) return;
    const int l = Twips::DePixels(width()), h = Twips::DePixels(height());
    // Below 8000 by 4000 twips the window is enlarged instead of laid out, and each dimension is
    // corrected on its own: 6000 by 5000 asks for 8000 by 5000.
    if (l < 8000 || h < 4000) {
        resize(Twips::VersPixels(std::max(l, 8000)), Twips::VersPixels(std::max(h, 4000)));
        return;
    }
    const int haut = Twips::DePixels(Onglets->y());
    Onglets->resize(Twips::VersPixels(l - 120 - 200), Onglets->height());
    // Sizes are worked out in twips. For a window of 14000 by 8600 with the tabs at 100, the chart
    // starts at 240, 500 and measures 13160 by 7300.
    Graphique->setGeometry(Twips::RectVersPixels(240, haut + 400, l - 240 - 600, h - 400 - haut - 800));
    AnaCom->setGeometry(Graphique->geometry());
}

// sommaire starts empty and is filled by the first load; it only has to last for that call, since
// the window takes later summaries from its buttons.
void frmGraphique::Ouvre(ControlTableur& tableur, ClassTable& table, const QString& tab_valeurs) {
    ListeGraphiques liste;
    for (const auto& g : table.ListeDesGraphiques) liste << g;
    frmGraphique f(&tableur);
    QString sommaire;
    f.Initialisation(table.NomTable, liste, sommaire, true, tab_valeurs);
    f.exec();
}
