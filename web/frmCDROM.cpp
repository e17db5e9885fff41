/*
 * Shows one site at a time and turns what its pages write in their status or title into actions.
 * Ouvre fills the list through Initialisation, whose final call to ChoixSite starts the first page
 * before the modal loop runs. ChoixSite gets an address from AdresseSite, records its origin and
 * navigates. Texts coming back go to TraiteStatut, which accepts a basket only from a recorded
 * origin and adds it, decoded, to the shared G_Panier.
 */
#include "web/frmCDROM.h"

#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/services/Look.h"
#include "platform/Couleurs.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "platform/fenetres/Fond.h"
#include "platform/navigateur/Navigateur.h"
#include "web/ServeurSiteLocal.h"

#include <QComboBox>
#include <QFileInfo>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

int Hexa(QChar c) {
    if (c >= '0' && c <= '9') return c.unicode() - '0';
    if (c >= 'A' && c <= 'F') return c.unicode() - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c.unicode() - 'a' + 10;
    return -1;
}

// The value of n hexadecimal digits at texte[debut], -1 when one is missing or not a digit.
int ValeurHexa(const QString& texte, qsizetype debut, int n) {
    // An escape cut off by the end of the text stops here, before any digit is read.
    if (debut + n > texte.size()) return -1;
    int v = 0;
    for (int i = 0; i < n; ++i) {
        const int h = Hexa(texte[debut + i]);
        if (h < 0) return -1;
        v = v * 16 + h;
    }
    return v;
}

// A site without one of these prefixes is taken by AdresseSite as a path on disk.
bool EstAdresseWeb(const QString& site) {
    return site.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           site.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

// Path and query are dropped, so every page of one site compares equal. A port that is not written
// stays -1, which differs from an explicit 80.
QUrl Origine(const QUrl& u) {
    QUrl o;
    o.setScheme(u.scheme());
    o.setHost(u.host());
    o.setPort(u.port());
    return o;
}

} // namespace

frmCDROM::frmCDROM(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Working..."));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    resize(Twips::VersPixels(14730), Twips::VersPixels(10320));
    Plateforme::FondUni(this, Couleurs::VersQColor(Look::CouleurFondFenetre()));
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    brwWebBrowser = new Navigateur(this);
    // Shrunk as far as it goes, the window keeps a page to read, which scrolls inside it.
    brwWebBrowser->setMinimumSize(Twips::TailleVersPixels(4500, 3600));
    ListeSites = new QComboBox(this);
    ListeSites->setEditable(false);
    ListeSites->setFixedWidth(Twips::VersPixels(3735));
    StatusBar = new QStatusBar(this);
    disposition->addWidget(brwWebBrowser, 1);
    disposition->addWidget(ListeSites, 0, Qt::AlignRight);
    disposition->addWidget(StatusBar);
    timTimer = new QTimer(this);
    timTimer->setInterval(5);
    // Stopping the timer in its own handler makes each start in ChoixSite fire once.
    connect(timTimer, &QTimer::timeout, this, [this] {
        timTimer->stop();
        setWindowTitle(brwWebBrowser->Titre());
    });
    // activated fires on a user's choice only, so setCurrentIndex in Initialisation does not
    // navigate.
    connect(ListeSites, &QComboBox::activated, this, &frmCDROM::ChoixSite);
    connect(brwWebBrowser, &Navigateur::StatusTextChange, this,
            [this](const QString& t) { TraiteStatut(t, brwWebBrowser->Adresse()); });
    connect(brwWebBrowser, &Navigateur::TitleChange, this,
            [this](const QString& t) { TraiteStatut(t, brwWebBrowser->Adresse()); });
    connect(brwWebBrowser, &Navigateur::NavigationTerminee, this, [this](bool) {
        setWindowTitle(brwWebBrowser->Titre());
        // An exit asked for while the page was loading is repeated here, since a reject made
        // before exec() would not end the loop started later.
        if (FermetureDemandee) reject();
    });
    G_frmMain().G_Panier.clear();
}

frmCDROM::~frmCDROM() = default;

void frmCDROM::Ouvre(const QString& sites) {
    frmCDROM f(G_frmMain().Fenetre);
    f.Initialisation(sites);
    f.exec();
}

QUrl frmCDROM::AdresseSite(const QString& site) {
    if (EstAdresseWeb(site)) return QUrl(site);
    if (site.isEmpty()) return QUrl();
    // A page on disk: its folder served from 127.0.0.1, one server for the first such folder.
    const QFileInfo page(Disque::Local(site.contains('\\') || site.contains('/') ? site
                                                                                  : G_frmMain().G_AppPath + '\\' + site));
    const QString dossier = page.absolutePath();
    // The running server is kept while the folder is the same. For another folder it is replaced
    // only once the new one listens; on failure the old one stays and the empty address makes
    // ChoixSite do nothing.
    if (!m_serveur || m_serveur->Racine() != QFileInfo(dossier).canonicalFilePath()) {
        auto serveur = std::make_unique<ServeurSiteLocal>(dossier);
        if (!serveur->Ecoute()) return QUrl();
        m_serveur = std::move(serveur);
    }
    QUrl u;
    u.setScheme(QStringLiteral("http"));
    u.setHost(QStringLiteral("127.0.0.1"));
    u.setPort(m_serveur->Port());
    // setPath takes the name as plain text, so a space or a percent sign in it gets encoded.
    u.setPath('/' + page.fileName());
    return u;
}

void frmCDROM::Initialisation(const QString& sites) {
    EnInitialisation = true;
    ListeSites->clear();
    m_origines.clear();
    // An empty string still splits into one empty entry, which ChoixSite ignores.
    for (const QString& s : sites.split(';')) ListeSites->addItem(s);
    if (ListeSites->count() > 0) ListeSites->setCurrentIndex(0);
    if (G_frmMain().Fenetre) setWindowIcon(G_frmMain().Fenetre->windowIcon());
    // Must be cleared before the call below, which would otherwise return at once.
    EnInitialisation = false;
    ChoixSite();
}

void frmCDROM::ChoixSite() {
    if (EnInitialisation) return;
    StartingAddress = ListeSites->currentText();
    const QUrl adresse = AdresseSite(StartingAddress);
    // An empty entry or a site that cannot be served leaves the window as it is.
    if (!adresse.isValid() || adresse.isEmpty()) return;
    // Recorded before navigating, so that the page's first messages are already accepted. Sites
    // chosen earlier stay accepted until the next Initialisation.
    if (!m_origines.contains(Origine(adresse))) m_origines << Origine(adresse);
    timTimer->start();
    brwWebBrowser->Navigue(adresse);
}

bool frmCDROM::EstSiteListe(const QUrl& adresse) const { return m_origines.contains(Origine(adresse)); }

QString frmCDROM::DecodePanier(const QString& texte) {
    // The prefix takes 7 characters, so a basket under 3 is dropped: "PANIER=ab" gives nothing,
    // "PANIER=abc" gives "abc".
    if (texte.size() < 10) return QString();
    const QString t = texte.mid(7);
    QString r;
    r.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == '%') {
            if (i + 1 < t.size() && t[i + 1] == 'u') {
                const int v = ValeurHexa(t, i + 2, 4);
                if (v >= 0) {
                    r += QChar(char16_t(v));
                    // The loop adds the sixth step: "%u20AC" is 6 characters and gives the single
                    // code 8364. A character beyond 16 bits comes as two such escapes, appended in
                    // turn as its surrogate pair.
                    i += 5;
                    continue;
                }
            } else {
                const int v = ValeurHexa(t, i + 1, 2);
                // escape() writes the code of the character itself, Latin-1 below 256.
                if (v >= 0) {
                    // "%E9" gives 14 * 16 + 9 = 233, the letter é.
                    r += QChar(char16_t(v));
                    i += 2;
                    continue;
                }
            }
        }
        // For an invalid escape only the percent sign is copied here; the characters after it go
        // through the loop as ordinary text.
        r += t[i];
    }
    return r;
}

void frmCDROM::AjoutePanier(const QString& texte) { G_frmMain().G_Panier += '\n' + DecodePanier(texte); }

void frmCDROM::TraiteStatut(const QString& t, const QUrl& adresse) {
    // The question below runs its own event loop, in which the page can change its status again.
    // Such texts are dropped, not queued, so a second question cannot open over the first.
    if (EnTraitementStatut) return;
    EnTraitementStatut = true;
    if (t.startsWith(QLatin1String("ARTICLE")) || t.startsWith(' ')) {
        StatusBar->showMessage(t);
    } else if (t.startsWith(QLatin1String("PANIER="))) {
        // Only the pages of a listed site may hand a basket over.
        if (t != QLatin1String("PANIER=") && EstSiteListe(adresse) &&
            Plateforme::MsgBox(QStringLiteral("Vider le panier dans le document courant ??"), Plateforme::Boutons::OuiNon,
                               QStringLiteral("Attention")) == Plateforme::Reponse::Oui)
            AjoutePanier(t);
    } else if (t.startsWith(QLatin1String("VQEXIT"))) {
        FermetureDemandee = true;
        reject();
    }
    // Every branch must reach this line: a return above it would leave all later messages ignored.
    EnTraitementStatut = false;
}
