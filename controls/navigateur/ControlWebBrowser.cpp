/*
 * Puts a tool bar above an embedded browser and turns the bar's clicks into browser moves.
 * Initialisation fills the bar and has to run before its buttons act, while Navigate2 sends an
 * address through AdresseAvecHeure, then VersUrl, to the browser without checking for that. The
 * browser's title changes and the bar's close cross leave as this control's own signals. Each
 * resize goes through Dispose, which fits both children to the control.
 */
#include "controls/navigateur/ControlWebBrowser.h"

#include "controls/ControlMenuBar.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/services/DiversFichiers.h"
#include "core/services/Look.h"
#include "platform/Twips.h"
#include "platform/navigateur/Navigateur.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTime>

namespace {

// In twips, like TailleMin: at 15 twips to the pixel, 600 gives a bar of 40 pixels.
constexpr int HauteurBarre = 600;
constexpr int TailleMin = 2000;

} // namespace

ControlWebBrowser::ControlWebBrowser(QWidget* parent) : QWidget(parent) {
    MenuXP = new ControlMenuBar(this);
    MenuXP->setGeometry(0, 0, width(), Twips::VersPixels(HauteurBarre));
    WebBrowser = new Navigateur(this);
    WebBrowser->setGeometry(QRect(QPoint(0, Twips::VersPixels(HauteurBarre)), Twips::TailleVersPixels(4800, 3600)));
    connect(WebBrowser, &Navigateur::TitleChange, this, &ControlWebBrowser::TitleChange);
    connect(MenuXP, &ControlMenuBar::BoutonClick, this, [this](const QString& cle, const QString&) { ClicBouton(cle); });
    connect(MenuXP, &ControlMenuBar::CroixFermerClic, this, &ControlWebBrowser::CroixFermerClic);
}

void ControlWebBrowser::Initialisation() {
    MenuXP->Clear();
    MenuXP->setVisible(true);
    MenuXP->add_bouton(QStringLiteral("Precedent"), QString(), QStringLiteral("Précédente"), QStringLiteral("Page précédente"),
                       Divers::CheminAbsolu(QStringLiteral("Icones\\precedent.gif")));
    MenuXP->add_bouton(QStringLiteral("Suivant"), QString(), QStringLiteral("Suivante"), QStringLiteral("Page suivante"),
                       Divers::CheminAbsolu(QStringLiteral("Icones\\suivant.gif")));
    MenuXP->add_bouton(QStringLiteral("Actualiser"), QString(), QStringLiteral("Actualiser"), QStringLiteral("Actualiser"),
                       Divers::CheminAbsolu(QStringLiteral("Icones\\actualise.gif")));
    MenuXP->G_mode_reduit = false;
    MenuXP->PutFond(Look::LookEnCours(), false);
    MenuXP->Rafficher();
    // Set before the pending events run, so that a click among them already reaches the browser;
    // the layout that follows uses the size they leave.
    m_initialise = true;
    QCoreApplication::processEvents();
    Dispose();
}

void ControlWebBrowser::PutCroixFermer(bool is_visible) { MenuXP->PutCroixFermer(is_visible); }

QString ControlWebBrowser::HeureCourante() { return QTime::currentTime().toString(QStringLiteral("HH:mm:ss")); }

QString ControlWebBrowser::AdresseAvecHeure(const QString& path_url, const QString& heure) {
    // The extension is looked for in the whole address. At 10:20:30, "a.php" becomes
    // "a.php?HR=10:20:30" and "a.php?x=1" becomes "a.php?x=1&HR=10:20:30".
    if (Divers::Position(path_url, QStringLiteral(".php"), false) <= 0) return path_url;
    return path_url + (path_url.contains(QLatin1Char('?')) ? QStringLiteral("&HR=") : QStringLiteral("?HR=")) + heure;
}

QUrl ControlWebBrowser::VersUrl(const QString& adresse) {
    // A scheme is two letters or more ("C:" is a drive).
    static const QRegularExpression schema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (schema.match(adresse).hasMatch()) return QUrl(adresse, QUrl::TolerantMode);
    // The query is cut off before the file path is built, since fromLocalFile would take the "?"
    // as part of the file's name; setQuery then puts it back.
    const qsizetype q = adresse.indexOf(QLatin1Char('?'));
    QUrl url = QUrl::fromLocalFile(Disque::Local(q < 0 ? adresse : adresse.left(q)));
    if (q >= 0) url.setQuery(adresse.mid(q + 1));
    return url;
}

void ControlWebBrowser::Navigate2(const QString& path_url) {
    WebBrowser->Navigue(VersUrl(AdresseAvecHeure(path_url, HeureCourante())));
}

void ControlWebBrowser::ClicBouton(const QString& Cle) {
    if (!m_initialise) return;
    // The keys must match those given to add_bouton in Initialisation, case included; another key
    // does nothing.
    if (Cle == QLatin1String("Precedent"))
        WebBrowser->Precedente();
    else if (Cle == QLatin1String("Suivant"))
        WebBrowser->Suivante();
    else if (Cle == QLatin1String("Actualiser"))
        WebBrowser->Actualise();
}

void ControlWebBrowser::Dispose() {
    const int largeur = Twips::DePixels(width()), hauteur = Twips::DePixels(height());
    QRect r = WebBrowser->geometry();
    // The limits are tested in twips, the sizes set in pixels. A side of 2000 twips or less leaves
    // the page its last size on that side, while the other still follows the control.
    if (largeur > TailleMin) r.setWidth(width());
    if (hauteur > TailleMin) r.setHeight(height() - r.top());
    WebBrowser->setGeometry(r);
    MenuXP->resize(width(), MenuXP->height());
}

void ControlWebBrowser::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Dispose();
}

QSize ControlWebBrowser::sizeHint() const { return Twips::TailleVersPixels(4800, HauteurBarre + 3600); }

QSize ControlWebBrowser::minimumSizeHint() const { return Twips::TailleVersPixels(TailleMin, HauteurBarre + 600); }
