/*
 * Drives the main window through named steps, standing in for the application's message service
 * and program launcher while it lives. Etape runs an action, lets events pass, closes what is left
 * open and faults a step that gave nothing; messages, programs and window visits are gathered in
 * m_issue meanwhile. Modal windows block inside the action, so Veille, a timer rearmed every 10
 * ms, deals with them from within their own loops, while modeless ones wait for FermeRestes. Both
 * go through Visite, and m_visitees keeps a window under visit from being entered again.
 */
#include "tests/app/visite/Promenade.h"

#include "app/frmMain.h"
#include "controls/ControlOnglet.h"
#include "grid/ControlTableur.h"
#include "tests/app/visite/Visite.h"
#include "tests/support/Ecran.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QTabBar>
#include <QTimer>
#include <gtest/gtest.h>

namespace Visite {

namespace {

QString Decrit(const QWidget& w) {
    return QStringLiteral("« %1 » (%2)").arg(w.windowTitle(), QString::fromLatin1(w.metaObject()->className()));
}

// Whole match, so ".* › Supprimer" does not take "x › Supprimer la ligne ajoutée". The dot also
// matches line breaks, which lets a final ".*" cover a message of several lines. Each pattern is
// compiled once and kept by its text.
bool Correspond(const char* motif, const QString& texte) {
    static std::map<std::string, QRegularExpression> deja;
    auto [i, nouveau] = deja.try_emplace(motif);
    if (nouveau)
        i->second = QRegularExpression(QRegularExpression::anchoredPattern(QString::fromUtf8(motif)),
                                       QRegularExpression::DotMatchesEverythingOption);
    return i->second.match(texte).hasMatch();
}

// The first entry whose two patterns both match wins, so the table's order counts when entries
// overlap. The pointer stays valid: the table is static and constant.
const MessageAttendu* Cherche(const QString& etape, const QString& texte) {
    for (const MessageAttendu& m : MessagesAttendus())
        if (Correspond(m.etape, etape) && Correspond(m.texte, texte)) return &m;
    return nullptr;
}

// Tells whether a message with these buttons can really give the answer r; Message uses it to
// catch a table entry that does not fit the box.
bool Accepte(Plateforme::Boutons boutons, Plateforme::Reponse r) {
    using B = Plateforme::Boutons;
    using R = Plateforme::Reponse;
    switch (boutons) {
    case B::OK: return r == R::OK;
    case B::OKAnnuler: return r == R::OK || r == R::Annuler;
    case B::OuiNon: return r == R::Oui || r == R::Non;
    case B::OuiNonAnnuler: return r == R::Oui || r == R::Non || r == R::Annuler;
    case B::ReessayerAnnuler: return r == R::Reessayer || r == R::Annuler;
    case B::AbandonReessayerIgnorer: return r == R::Abandon || r == R::Reessayer || r == R::Ignorer;
    }
    return false;
}

// Events run for a while, so that what a click started (a timer, a window's layout) happens.
void Laisse(int ms) {
    // At least one pass is made, even for 0 ms. Handlers run from here, the watch's timer
    // included, so windows may open, close or be destroyed before this returns.
    QElapsedTimer t;
    t.start();
    do QApplication::processEvents(QEventLoop::AllEvents, 5);
    while (t.elapsed() < ms);
}

// Guarded pointers, as a window in the list may be destroyed while another is being closed. Popups
// are left out because FermeRestes and Veille treat them apart.
QList<QPointer<QWidget>> Visibles() {
    QList<QPointer<QWidget>> l;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip) l << w;
    return l;
}

} // namespace

Plateforme::Reponse Annulation(Plateforme::Boutons boutons) {
    using B = Plateforme::Boutons;
    using R = Plateforme::Reponse;
    // With a single OK button there is nothing to cancel, so OK is the answer. For three buttons
    // such as Oui, Non, Annuler it is Annuler, not Non.
    switch (boutons) {
    case B::OK: return R::OK;
    case B::OKAnnuler:
    case B::OuiNonAnnuler:
    case B::ReessayerAnnuler: return R::Annuler;
    case B::OuiNon: return R::Non;
    case B::AbandonReessayerIgnorer: return R::Abandon;
    }
    return R::OK;
}

QString Issue::Texte() const {
    QStringList l;
    for (const QString& m : messages) l << QStringLiteral("message « ") + m.left(120) + QStringLiteral(" »");
    for (const QString& f : fenetres) l << QStringLiteral("fenêtre ") + f;
    for (const QString& p : programmes) l << QStringLiteral("programme ") + p;
    return l.isEmpty() ? QStringLiteral("rien") : l.join(QStringLiteral("; "));
}

Promenade::Promenade(frmMain& fenetre)
    : m_principale(fenetre), m_avant(Plateforme::ServiceMessagesCourant()) {
    Plateforme::InstalleServiceMessages(this);
    // Returning true makes the caller believe the program started. The line is noted twice: in the
    // step's result, which a nested step sets aside, and in the list kept for the whole walk.
    m_lanceur.lance = [this](const QString& programme, const QStringList& arguments, const QString&) {
        const QString p = programme + (arguments.isEmpty() ? QString() : ' ' + arguments.join(' '));
        m_issue.programmes << p;
        m_programmes << p;
        return true;
    };
    m_lanceur.ouvre = [this](const QString& chemin) {
        m_issue.programmes << QStringLiteral("ouvre ") + chemin;
        m_programmes << QStringLiteral("ouvre ") + chemin;
        return true;
    };
    // A question to the desktop (which program opens a kind of file) is answered by it.
    m_lanceur.sortie = [this](const QString& programme, const QStringList& arguments) {
        // The walk's launcher is taken out during the call so that the request is really run
        // instead of coming back to this lambda, then put back at once.
        Plateforme::Processus::InstalleLanceur(nullptr);
        auto r = Plateforme::Processus::LitSortie(programme, arguments);
        Plateforme::Processus::InstalleLanceur(&m_lanceur);
        return r;
    };
    Plateforme::Processus::InstalleLanceur(&m_lanceur);
    // Must be true before the first tick, as Veille stops rearming itself as soon as it finds it
    // false.
    m_veille = true;
    QTimer::singleShot(10, this, [this] { Veille(); });
}

Promenade::~Promenade() {
    // Both services hold pointers into this object, so they are taken out here, before its members
    // die.
    m_veille = false;
    Plateforme::Processus::InstalleLanceur(nullptr);
    Plateforme::InstalleServiceMessages(&m_avant);
    if (!qEnvironmentVariableIsEmpty("QV_VISITE_JOURNAL"))
        for (const QString& l : m_journal) std::fprintf(stderr, "VISITE %s\n", l.toUtf8().constData());
}

void Promenade::VisiteFenetres(const char* classe, Visiteur visiteur) {
    // A second call for the same class replaces the first. The key is compared with Qt's
    // meta-object class name, which includes any namespace.
    m_visiteurs[QString::fromLatin1(classe)] = std::move(visiteur);
}

void Promenade::OublieVisite(const char* classe) { m_visiteurs.erase(QString::fromLatin1(classe)); }

void Promenade::LaisseFenetres(const char* classe, bool on) {
    // Removed first in either case, so a class is listed once however often it is asked for, and
    // one call with false is enough to drop it.
    m_laissees.removeAll(QString::fromLatin1(classe));
    if (on) m_laissees << QString::fromLatin1(classe);
}

Issue Promenade::Etape(const QString& nom, const std::function<void()>& action, const std::function<bool()>& effet) {
    // A step may run inside another one's window: it is named after it, and the outer step
    // gets its own state back.
    const QString etape_avant = m_etape;
    const Issue issue_avant = m_issue;
    const QList<QPointer<QWidget>> connues_avant = m_connues;
    // Inside step "barre", a step "GenerationInternet" becomes "barre › GenerationInternet", the
    // full path that the table's patterns are matched against.
    m_etape = etape_avant.isEmpty() ? nom : etape_avant + QStringLiteral(" › ") + nom;
    SCOPED_TRACE("étape « " + m_etape.toStdString() + " »");
    m_issue = Issue();
    // Taken before the action: windows already open, the main one among them, are not leftovers of
    // this step and FermeRestes must spare them.
    m_connues = Visibles();
    action();
    Laisse(30);
    FermeRestes();
    // effet is asked only when nothing was noted, and after the leftovers are closed, so it sees
    // the screen in its final state.
    if (m_issue.Vide() && !(effet && effet()))
        ADD_FAILURE() << "étape « " << m_etape.toStdString() << " » : rien ne s'affiche et rien ne change";
    m_journal << m_etape + QStringLiteral(" : ") + m_issue.Texte();
    const Issue issue = m_issue;
    m_etape = etape_avant;
    // What a nested step gave is not added to the outer one, which still needs a result or an
    // effet of its own.
    m_issue = issue_avant;
    m_connues = connues_avant;
    return issue;
}

void Promenade::FermeRestes() {
    // Each round closes one popup or one window, since closing one may reveal or open another. The
    // bound of 20 ends the loop if something keeps coming back.
    for (int essai = 0; essai < 20; ++essai) {
        if (QWidget* p = QApplication::activePopupWidget()) {
            // 170 ms, a little over the 150 ms after which Veille notes a popup and closes it.
            // Closing it right away would leave it out of the step's result.
            Laisse(DelaiVisite + 20);
            if (p == QApplication::activePopupWidget()) p->close();
            continue;
        }
        QWidget* reste = nullptr;
        for (const QPointer<QWidget>& w : Visibles())
            if (w && !m_connues.contains(w) && !m_visitees.contains(w)) reste = w;
        if (!reste) return;
        // A window the step left open beside the main one (a modeless one).
        m_visitees << reste;
        Visite(*reste);
        m_visitees.removeAll(reste);
    }
}

void Promenade::Veille() {
    if (!m_veille) return;
    // Scheduled first, so that it also runs inside the loops of the windows it visits.
    QTimer::singleShot(10, this, [this] { Veille(); });
    // A drop-down list or menu a step opened and left: noted, then closed as Escape does.
    // One that closed and opened again (the same list's) is seen afresh.
    if (m_vue && !m_vue->isVisible()) m_vue = nullptr;
    if (QWidget* p = QApplication::activePopupWidget(); p && p->isVisible()) {
        // Two stages: the first tick that sees a popup starts the clock, and a later one, 150 ms
        // on, closes it. Modal windows below share m_vue and the same delay.
        if (p != m_vue) {
            m_vue = p;
            m_vue_depuis.start();
        } else if (m_vue_depuis.elapsed() >= DelaiVisite) {
            // Only a QMenu lists its entries: "Ouvrir", a separator and "Fermer" give "menu
            // (Ouvrir, Fermer)". Another kind of popup gives "menu ()".
            QStringList entrees;
            if (auto* menu = qobject_cast<QMenu*>(p))
                for (QAction* a : menu->actions())
                    if (a->isVisible() && !a->isSeparator()) entrees << a->text();
            m_issue.fenetres << QStringLiteral("menu (") + entrees.join(QStringLiteral(", ")) + ')';
            p->close();
        }
        // While a popup is open no modal window is visited.
        return;
    }
    QWidget* m = QApplication::activeModalWidget();
    if (!m || !m->isVisible() || m == &m_principale || m_visitees.contains(m)) return;
    for (const QString& classe : m_laissees)
        if (m->inherits(classe.toLatin1().constData())) return;
    // A window a step itself waits for (a list it chooses in) is left to it for a while.
    if (m != m_vue) {
        m_vue = m;
        m_vue_depuis.start();
        return;
    }
    if (m_vue_depuis.elapsed() < DelaiVisite) return;
    QPointer<QWidget> garde(m);
    // Entered before the visit, which runs events: the next tick would otherwise find the same
    // modal window, its delay already over, and visit it again inside itself.
    m_visitees << garde;
    Visite(*m);
    m_visitees.removeAll(garde);
    m_visitees.removeAll(nullptr);
}

void Promenade::Visite(QWidget& fenetre) {
    QPointer<QWidget> garde(&fenetre);
    // Read now because the window may be gone by the time the failure text needs it.
    const QString description = Decrit(fenetre);
    m_issue.fenetres << description;
    Laisse(20);
    if (!garde) return;
    Visiteur visiteur;
    // Climbs from the window's own class to its bases, so the closest registered class wins. The
    // visitor is copied, and may thus call OublieVisite on itself while running.
    for (const QMetaObject* m = fenetre.metaObject(); m && !visiteur; m = m->superClass()) {
        auto i = m_visiteurs.find(QString::fromLatin1(m->className()));
        if (i != m_visiteurs.end()) visiteur = i->second;
    }
    if (visiteur) visiteur(fenetre);
    else VisiteParDefaut(fenetre);
    Laisse(10);
    if (garde && garde->isVisible()) {
        ADD_FAILURE() << "étape « " << m_etape.toStdString() << " » : la fenêtre " << description.toStdString()
                      << " ne se ferme pas";
        // Hidden without a question, so that the walk goes on.
        garde->hide();
        Laisse(10);
    }
}

void Promenade::VisiteParDefaut(QWidget& fenetre) {
    QPointer<QWidget> garde(&fenetre);
    // The grids it shows, on its first tab and on its last, take the rule of a click on no row.
    const auto grilles = [&] {
        QList<QPointer<ControlTableur>> l;
        for (ControlTableur* t : fenetre.findChildren<ControlTableur*>()) l << t;
        // Checked again before each grid, as the clicks on one may close the window or destroy the
        // next. Grids on a hidden tab are skipped, hence the second call after the tabs.
        for (const QPointer<ControlTableur>& t : l)
            if (garde && t && t->isVisible()) ClicsHorsLignes(*this, *t, false);
    };
    grilles();
    if (garde) VisiteOnglets(fenetre);
    if (garde) grilles();
    if (garde) Ferme(*garde);
}

void Promenade::VisiteOnglets(QWidget& fenetre) {
    QPointer<QWidget> garde(&fenetre);
    for (ControlOnglet* o : fenetre.findChildren<ControlOnglet*>()) {
        QPointer<ControlOnglet> strip(o);
        // These tabs count from 1: three tabs give i = 1, 2, 3. The number is read afresh each
        // turn, as a click may change it.
        for (int i = 1; strip && garde && i <= strip->GetNbOnglets(); ++i) {
            if (!strip->isVisible()) break;
            Ecran::Clique(strip, Qt::LeftButton, strip->lblTitre(i).Pixels().center());
            Laisse(10);
        }
    }
    if (!garde) return;
    for (QTabBar* b : fenetre.findChildren<QTabBar*>()) {
        QPointer<QTabBar> barre(b);
        for (int i = 0; barre && garde && i < barre->count(); ++i) {
            // Hidden or disabled tabs are passed over without ending the loop, for later ones may
            // still be clickable.
            if (!barre->isVisible() || !barre->isTabVisible(i) || !barre->isTabEnabled(i)) continue;
            Ecran::Clique(barre, Qt::LeftButton, barre->tabRect(i).center());
            Laisse(10);
        }
    }
}

void Promenade::Ferme(QWidget& fenetre) {
    // The order is a priority: a window with both "Annuler" and "Fermer" gets "Annuler". Only one
    // button is clicked, and whether the window really closed is checked by Visite.
    for (const char* texte : {"Annuler", "Fermer", "Quitter", "Retour", "Abandonner", "Non", "Cancel", "Close"}) {
        QWidget* b = Ecran::Bouton(fenetre, QString::fromUtf8(texte));
        if (b && b->isVisible() && b->isEnabled()) {
            Ecran::Clique(b);
            return;
        }
    }
    // No button of its own: its title bar's close.
    fenetre.close();
}

Plateforme::Reponse Promenade::Message(const Plateforme::DemandeMessage& demande, QWidget*) {
    // Noted before the lookup, so an unexpected message fails once, as unexpected, and not again
    // as a step that showed nothing.
    m_issue.messages << demande.texte;
    const MessageAttendu* m = Cherche(m_etape, demande.texte);
    if (!m) {
        ADD_FAILURE() << "étape « " << m_etape.toStdString() << " » : message inattendu « " << demande.titre.toStdString()
                      << " » : « " << demande.texte.toStdString() << " »";
        return Annulation(demande.boutons);
    }
    // An entry without an answer takes the cancelling one: Non for Oui/Non, Annuler for
    // OK/Annuler. An entry that says OK on a Oui/Non box is refused below, and Non is returned.
    const Plateforme::Reponse r = m->reponse.value_or(Annulation(demande.boutons));
    if (!Accepte(demande.boutons, r)) {
        ADD_FAILURE() << "étape « " << m_etape.toStdString() << " » : le message « " << demande.texte.toStdString()
                      << " » n'offre pas la réponse que la table donne";
        return Annulation(demande.boutons);
    }
    return r;
}

// Input is never given: the caller gets no value whether or not the table expects the request. To
// be expected, an entry's text pattern must match "saisie " followed by the prompt.
std::optional<QString> Promenade::Saisie(const QString& invite, const QString& titre, const QString&, QWidget*) {
    m_issue.messages << QStringLiteral("saisie ") + invite;
    if (!Cherche(m_etape, QStringLiteral("saisie ") + invite))
        ADD_FAILURE() << "étape « " << m_etape.toStdString() << " » : saisie inattendue « " << titre.toStdString()
                      << " » : « " << invite.toStdString() << " »";
    return std::nullopt;
}

} // namespace Visite
