#pragma once
// Test helpers of the program entry: an application folder with its users file and
// parameter file, made the current folder, and a driver of the modal login window.
#include "tests/support/Modales.h"
#include "app/ModuleMain.h"
#include "app/frmLogin.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "controls/ControlBouton.h"
#include "controls/ControlMenuBar.h"
#include "controls/ControlPeriode.h"
#include "controls/frmChoixPeriode.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/Codec.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/services/Look.h"
#include "core/services/MultiUser.h"
#include "core/chryptage.h"
#include "engine/ControlBD.h"
#include "core/services/mot_de_passe.h"
#include "grid/ControlTableur.h"
#include "grid/liaison/frmEditTableFils.h"
#include "platform/grille/GrilleFlex.h"
#include "platform/Reglages.h"
#include "recordform/ControlInfo.h"
#include "recordform/frmEditOnglets.h"
#include "tests/support/EcranControles.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace EssaiAppli {

// A run of the program in a fresh state: no user, empty caches, the folder current.
class DossierAppli : public ::testing::Test {
protected:
    void SetUp() override {
        ancienCourant = QDir::currentPath();
        ancienApp = G_frmMain().G_AppPath;
        QDir::setCurrent(appli.Local());
        Plateforme::Reglages::Ecrit(QString(), "Regional", "FormatDateCourte", "dd/MM/yyyy");
        NouveauProgramme();
        // A run goes on until its main window closes: close it as soon as it shows.
        ModuleMain::AuDemarrage = [](frmMain& f) { QTimer::singleShot(0, &f, [&f] { f.close(); }); };
    }
    void TearDown() override {
        ModuleMain::AuDemarrage = nullptr;
        NouveauProgramme();
        Plateforme::Reglages::Supprime(QString(), "Regional", "FormatDateCourte");
        QDir::setCurrent(ancienCourant);
        G_frmMain().G_AppPath = ancienApp;
    }
    // What a new process starts with.
    static void NouveauProgramme() {
        mot_de_passe::VideCache();
        MultiUser::G_Utilisateur.clear();
        MultiUser::G_CleApplication.clear();
        MultiUser::ListeParamAppli.Clear();
        Look::DefinitApplicationLogin(nullptr);
        G_frmMain().G_ListeTables.Clear();
        G_frmMain().G_Application.reset();
        G_frmMain().G_TableCourante.reset();
    }
    void Utilisateurs(const QString& clair) const {
        appli.Ecrit("password.dat", chryptage::DecaleOctets(Codec::VersAnsi(clair), chryptage::DecalageA));
    }
    void Parametres(const QString& texte, const QString& nom = "BD2.bd2") const {
        appli.Ecrit(nom, Codec::VersAnsi(texte));
    }
    QString Lit(const QString& nom) const {
        return Disque::LitTexte(appli.Programme() + '\\' + nom).value_or("<absent>");
    }
    bool Existe(const QString& nom) const { return Disque::Existe(appli.Programme() + '\\' + nom); }
    QString Executable(const QString& nom = "quorvantalis") const { return appli.Local() + '/' + nom; }
    // Runs the program logged in as this user (alice, password "a", unless told); pilote
    // drives the main window once it shows, then it is closed.
    int Lance(std::function<void(frmMain&)> pilote, const QString& utilisateur = "alice",
              const QString& mot_de_passe = "a");
    // The same for an edition whose only user logs in by himself (the demo's "DEFAUT").
    int LanceSansConnexion(std::function<void(frmMain&)> pilote);

    DossierTemporaire appli;
    QString ancienCourant;
    QString ancienApp;
};

// Runs action on the login window once it shows modal, while the driver lives. A login
// window still open after DelaiAttente is closed, so that a failing test never hangs.
class PiloteConnexion {
public:
    // With fenetre_attendue false the action runs only if the window shows after all.
    explicit PiloteConnexion(std::function<void(frmLogin&)> action, bool fenetre_attendue = true) {
        QuandModale<frmLogin>(&m_contexte, std::move(action), {}, fenetre_attendue);
        QTimer::singleShot(DelaiAttente, &m_contexte, [] {
            if (auto* w = qobject_cast<frmLogin*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "fenêtre restée ouverte: " << w->metaObject()->className() << " "
                              << w->windowTitle().toStdString();
                w->reject();
            }
        });
    }

private:
    QObject m_contexte;
};

// Watches the splash window: how often it showed, and what it showed when it went away.
class TemoinSplash : public QObject {
public:
    TemoinSplash() { qApp->installEventFilter(this); }
    ~TemoinSplash() override { qApp->removeEventFilter(this); }

    // Called when the splash window shows.
    std::function<void()> aAffichage;
    int affichages = 0;
    bool loginVisibleAuSplash = false;
    QString message;
    QString nomProduit;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override {
        auto* splash = qobject_cast<frmSplash*>(objet);
        if (!splash) return false;
        if (e->type() == QEvent::Show) {
            ++affichages;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<frmLogin*>(w) && w->isVisible()) loginVisibleAuSplash = true;
            if (aAffichage) aAffichage();
        } else if (e->type() == QEvent::Hide) {
            message = splash->Message->text();
            nomProduit = splash->NomProduit->text();
        }
        return false;
    }
};

// Types a user and a password and presses Enter, as the user does.
inline void Saisit(frmLogin& login, const QString& utilisateur, const QString& mot_de_passe) {
    login.txtUserName->clear();
    login.txtPassword->clear();
    QTest::keyClicks(login.txtUserName, utilisateur);
    QTest::keyClicks(login.txtPassword, mot_de_passe);
    QTest::keyClick(login.txtPassword, Qt::Key_Return);
}

inline int DossierAppli::LanceSansConnexion(std::function<void(frmMain&)> pilote) {
    ModuleMain::AuDemarrage = [pilote](frmMain& f) {
        QTimer::singleShot(0, &f, [&f, pilote] {
            pilote(f);
            f.close();
        });
    };
    return ModuleMain::Main({Executable()});
}

inline int DossierAppli::Lance(std::function<void(frmMain&)> pilote, const QString& utilisateur,
                               const QString& mot_de_passe) {
    PiloteConnexion connexion(
        [utilisateur, mot_de_passe](frmLogin& login) { Saisit(login, utilisateur, mot_de_passe); });
    return LanceSansConnexion(pilote);
}

// Runs action on the child-table window of that caption once it is the modal one.
inline void QuandFenetre(const QString& titre, std::function<void(frmEditTableFils&)> action,
                         QDeadlineTimer fin = QDeadlineTimer(DelaiAttente)) {
    QTimer::singleShot(10, [titre, action, fin] {
        auto* f = qobject_cast<frmEditTableFils*>(QApplication::activeModalWidget());
        if (f && f->windowTitle() == titre) return action(*f);
        if (!fin.hasExpired()) return QuandFenetre(titre, action, fin);
        ADD_FAILURE() << "la fenêtre " << titre.toStdString() << " n'est pas affichée";
    });
}

// Runs action on the record window once it shows modal; a window that never shows fails,
// and one a failed check left open is closed.
inline void QuandOnglets(std::function<void(frmEditOnglets&)> action, QDeadlineTimer fin = QDeadlineTimer(DelaiAttente)) {
    QTimer::singleShot(10, [action, fin] {
        if (auto* f = qobject_cast<frmEditOnglets*>(QApplication::activeModalWidget())) {
            action(*f);
            if (f->isVisible()) f->done(QDialog::Rejected);
            return;
        }
        if (!fin.hasExpired()) return QuandOnglets(action, fin);
        ADD_FAILURE() << "la fenêtre Propriétés n'est pas affichée";
    });
}

// Builds, in the running program, the record form of the row of a table whose field holds
// valeur, as its file holds it; nothing changed yet.
inline void ConstruitFiche(ControlInfo& fiche, const QString& nom_table, const QString& champ, const QString& valeur) {
    auto table = G_frmMain().G_ListeTables.Item(nom_table);
    const int i = table->ListeAttribut.Item(champ)->indice;
    QString texte;
    const QString contenu = G_frmMain().ControlBD->GetContenuUneBD(G_frmMain().G_AppPath + '\\' + table->NomFichier,
                                                                   *table, true);
    for (const QString& l : contenu.split("\r\n"))
        if (l.split('\t').value(i - 1) == valeur) texte = l;
    ASSERT_FALSE(texte.isEmpty()) << valeur.toStdString();
    fiche.Initialisation(table, nullptr, QString(), table->dossier);
    QString cle = texte.section('\t', 0, 0);
    fiche.InitChamps(texte, true, cle, 12000, 8000);
    fiche.SetDonneesModifies(false);
}

// The visible button of a record form with that caption.
inline QPushButton* BoutonFiche(ControlInfo& fiche, const QString& texte) {
    for (QPushButton* b : fiche.bouton)
        if (b->text() == texte && b->isVisibleTo(&fiche)) return b;
    return nullptr;
}

// Waits until the main window has taken its place: it places itself once first exposed (a
// window system that does not maximise it leaves it to cover the screen itself), and its size
// then holds once the events of that placement have run.
inline void AttendPlace(frmMain& f) {
    const auto exposee = [&f] { return f.isVisible() && f.windowHandle() && f.windowHandle()->isExposed(); };
    (void)QTest::qWaitFor(exposee, DelaiAttente);
    const auto couvre = [&f] {
        if (!f.isMaximized() || !f.screen()) return true;
        const QSize dispo = f.screen()->availableGeometry().size(), cadre = f.frameGeometry().size();
        return cadre.width() >= dispo.width() - 8 && cadre.height() >= dispo.height() - 8;
    };
    QSize avant;
    (void)QTest::qWaitFor(
        [&] {
            avant = f.size();
            return Ecran::LaissePasserEvenements() && f.size() == avant && couvre();
        },
        DelaiAttente);
}

// Opens a table by a click on its row of the side menu, once the main window has taken its
// place; true when the table is then the one shown.
inline bool OuvreTable(frmMain& f, const QString& nom) {
    AttendPlace(f);
    if (!Ecran::CliqueMenuTables(*f.MenuXP, nom)) return false;
    const auto& courante = G_frmMain().G_TableCourante;
    return courante && courante->NomTable == nom;
}

// Clicks the function of a grid's tool bar that runs this command: an entry of a button's
// list, else a button of its own.
inline void CliqueFonction(ControlTableur& t, const QString& commande) {
    for (int i = 0; i < t.MenuXP->nb_boutons(); ++i)
        for (const UnSsBouton& s : t.MenuXP->Bouton(i).ss_boutons)
            if (s.tag_bouton == commande) {
                Ecran::CliqueSsBouton(*t.MenuXP, t.MenuXP->Bouton(i).Cle, s.Libelle);
                return;
            }
    for (int i = 0; i < t.MenuXP->nb_boutons(); ++i)
        if (t.MenuXP->Bouton(i).tag_bouton == commande) {
            Ecran::CliqueBarre(*t.MenuXP, t.MenuXP->Bouton(i).Cle);
            return;
        }
    ADD_FAILURE() << "no function " << commande.toStdString();
}

// Answers the period dialog that a "Choisir" button opens next: amplitude months from that
// month of that two-digit year.
inline void ChoisiraPeriode(QObject* contexte, int mois, int annee, int amplitude) {
    QuandModale<frmChoixPeriode>(contexte, [=](frmChoixPeriode& d) {
        d.m_ControlPeriode->G_MoisCourant = mois;
        d.m_ControlPeriode->G_AnneeCourante = annee;
        d.m_ControlPeriode->G_AmplitudeCourante = amplitude;
        d.Valide();
    });
}

// The next file dialog chooses this local path, as the user types its name.
inline void ChoisiraFichier(QObject* contexte, const QString& chemin) {
    QuandModale<QFileDialog>(contexte, [chemin](QFileDialog& d) {
        d.setDirectory(QFileInfo(chemin).path());
        d.findChild<QLineEdit*>("fileNameEdit")->setText(QFileInfo(chemin).fileName());
        QMetaObject::invokeMethod(&d, "accept");
    });
}

// Chooses the main window's menu entry named nom (its object name) as a user does: a click
// on its menu's title in the menu bar, then on the entry; an entry of a sub-menu opens its
// sub-menu from the parent menu first.
inline bool CliqueMenu(frmMain& f, const QString& nom) {
    const auto MenuDe = [](const QAction* a) -> QMenu* {
        for (QObject* o : a->associatedObjects())
            if (auto* m = qobject_cast<QMenu*>(o)) return m;
        return nullptr;
    };
    QAction* entree = f.Action(nom);
    QMenu* menu = entree ? MenuDe(entree) : nullptr;
    if (!menu) {
        ADD_FAILURE() << "pas d'entrée de menu " << nom.toStdString();
        return false;
    }
    QMenu* parent = MenuDe(menu->menuAction());
    if (!parent) return Ecran::CliqueMenuBarre(*f.menuBar(), menu->title(), entree->text());
    if (!Ecran::CliqueMenuBarre(*f.menuBar(), parent->title(), menu->title())) return false;
    QApplication::processEvents();
    if (!menu->isVisible()) {
        ADD_FAILURE() << "le sous-menu « " << menu->title().toStdString() << " » ne s'est pas ouvert";
        return false;
    }
    return Ecran::CliqueAction(*menu, entree);
}

// Clicks the grid's tool-bar button of that descriptor; false when it has none.
inline bool ClicFonction(ControlTableur& t, const QString& desc) {
    for (int i = 0; i < t.MenuXP->nb_boutons(); ++i)
        if (t.MenuXP->Bouton(i).tag_bouton == desc) return Ecran::CliqueBarre(*t.MenuXP, t.MenuXP->Bouton(i).Cle);
    return false;
}

// The first column of the grid a user can see, fixed ones left out.
inline int PremiereColonneVisible(GrilleFlex& g) {
    for (int c = g.FixedCols(); c < g.Cols(); ++c)
        if (!g.isColumnHidden(c - g.FixedCols()) && g.columnWidth(c - g.FixedCols()) > 0) return c;
    return g.FixedCols();
}

// Closes a window by its button, or, for a window shown without buttons, as its title bar's
// cross does.
inline void Ferme(QWidget& fenetre, QWidget* bouton) {
    if (bouton && bouton->isVisible())
        Ecran::Clique(bouton);
    else
        fenetre.close();
}

// Picks these rows of a grid as a user does: a click on the first, Ctrl held on the others.
inline void CliqueLignes(ControlTableur& t, const QList<int>& lignes) {
    for (qsizetype i = 0; i < lignes.size(); ++i)
        Ecran::CliqueCellule(*t.FlexGrid, lignes[i], PremiereColonneVisible(*t.FlexGrid), Qt::LeftButton,
                             i == 0 ? Qt::NoModifier : Qt::ControlModifier);
}

// Clicks a data cell of a grid and types over its text in the editor the click opens, as a
// user changes a cell; false when the cell opens no text editor.
inline bool TapeCellule(ControlTableur& t, int r, int c, const QString& texte) {
    if (!Ecran::CliqueCellule(*t.FlexGrid, r, c)) return false;
    QApplication::processEvents();
    for (QLineEdit* zone : {t.ZoneChaine, t.ZoneNumerique})
        if (zone && zone->isVisible()) {
            zone->setFocus();
            zone->selectAll();
            Ecran::Tape(zone, texte);
            return true;
        }
    ADD_FAILURE() << "la cellule " << r << "," << c << " n'ouvre pas de zone de saisie";
    return false;
}

// Double-clicks row r of a grid whose rows open the record window.
inline void DoubleClicLigne(ControlTableur& grille, int r) {
    Ecran::DoubleCliqueCellule(*grille.FlexGrid, r, PremiereColonneVisible(*grille.FlexGrid));
}

// Clicks the grid's tool-bar button of that caption or key; false when there is none.
inline bool CliqueBouton(ControlTableur& t, const QString& nom) {
    for (int i = 0; i < t.MenuXP->nb_boutons(); ++i) {
        const UnBouton b = t.MenuXP->Bouton(i);
        if (b.Cle == nom || b.Libelle == nom) return Ecran::CliqueBarre(*t.MenuXP, b.Cle);
    }
    return false;
}

// The cells of a field's column, data rows only.
inline QStringList ColonneGrille(ControlTableur& t, const QString& champ) {
    const int c = t.G_Table->ListeAttribut.Item(champ)->indice;
    QStringList l;
    for (int r = 1; r < t.FlexGrid->Rows(); ++r) l << t.FlexGrid->TextMatrix(r, c);
    return l;
}

} // namespace EssaiAppli
