#include "platform/navigateur/Navigateur.h"

#include <QBuffer>
#include <QChildEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QTimer>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>
#include <memory>
#include <unistd.h>

namespace {

const QString Prefixe = QStringLiteral("QV-STATUT:");
const QByteArray Schema = "qv-fiche";
const QString Hote = QStringLiteral("appli");

// Turns writes to window.status and window.defaultStatus into console messages.
QString ScriptStatut() {
    return QStringLiteral(R"((function () {
  var valeurs = { status: "", defaultStatus: "" };
  ["status", "defaultStatus"].forEach(function (nom) {
    try {
      Object.defineProperty(window, nom, {
        configurable: true,
        get: function () { return valeurs[nom]; },
        set: function (v) { valeurs[nom] = String(v); console.log("%1" + valeurs[nom]); }
      });
    } catch (e) {}
  });
})();)")
        .arg(Prefixe);
}

// Run in the program's own script world, so that it works where the page's scripts are off.
// Values of up to 40 characters are those a cell shows on one line: longer texts may wrap.
const char* ScriptLisible = R"((function () {
  var d = document.documentElement, b = document.body;
  if (!d || !b) return [0, 0];
  function rgb(t) {
    var m = String(t).match(/[\d.]+/g);
    return m && m.length >= 3 ? { r: +m[0], g: +m[1], b: +m[2], a: m.length > 3 ? +m[3] : 1 } : null;
  }
  function lum(c) {
    var p = [0.2126, 0.7152, 0.0722], s = 0;
    [c.r, c.g, c.b].forEach(function (v, i) {
      v /= 255;
      s += p[i] * (v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4));
    });
    return s;
  }
  function contraste(x, y) {
    var a = lum(x), c = lum(y);
    return (Math.max(a, c) + 0.05) / (Math.min(a, c) + 0.05);
  }
  function fond(e) {
    for (; e; e = e.parentElement) {
      var c = rgb(getComputedStyle(e).backgroundColor);
      if (c && c.a > 0) return c;
    }
    return { r: 255, g: 255, b: 255 };
  }
  var noir = { r: 0, g: 0, b: 0 }, blanc = { r: 255, g: 255, b: 255 };
  var tous = b.getElementsByTagName('*');
  for (var i = 0; i < tous.length; ++i) {
    var e = tous[i], texte = false;
    for (var n = e.firstChild; n && !texte; n = n.nextSibling) texte = n.nodeType == 3 && n.data.trim() != '';
    if (!texte) continue;
    var encre = rgb(getComputedStyle(e).color), sol = fond(e);
    if (!encre) continue;
    var k = contraste(encre, sol);
    if (k >= 3 || k < 1.01) continue;
    e.style.setProperty('color', contraste(noir, sol) >= contraste(blanc, sol) ? '#000000' : '#FFFFFF', 'important');
  }
  var cellules = b.querySelectorAll('td, th');
  for (var j = 0; j < cellules.length; ++j)
    if (cellules[j].textContent.trim().length <= 40) cellules[j].setAttribute('data-qv-une-ligne', '');
  var s = document.createElement('style');
  s.textContent = '@media screen { [data-qv-une-ligne] { white-space: nowrap; } }';
  (document.head || d).appendChild(s);
  return [d.scrollWidth, d.clientWidth];
})())";

// The page made ready for paper, then the width it needs there. Short values keep to one
// line, long ones wrap in their cell, at any character when they must (a list of payments has
// no blank), so that a table's narrowest layout is that of its short values; the engine itself
// scales a page up to twice as wide as the sheet down to its width. The width: every element
// laid out under those rules over no width at all, each table then at its narrowest.
const char* ScriptPapier = R"((function () {
  var d = document.documentElement, b = document.body;
  if (!d || !b) return 0;
  var regles = '[data-qv-une-ligne] { white-space: nowrap !important; } ' +
               'td:not([data-qv-une-ligne]), th:not([data-qv-une-ligne]) { overflow-wrap: anywhere; min-width: 10em; }';
  var cellules = b.querySelectorAll('td, th');
  for (var j = 0; j < cellules.length; ++j)
    if (cellules[j].textContent.trim().length <= 40) cellules[j].setAttribute('data-qv-une-ligne', '');
  var papier = document.getElementById('qv-papier');
  if (!papier) {
    papier = document.createElement('style');
    papier.id = 'qv-papier';
    papier.textContent = '@media print { ' + regles + ' }';
    (document.head || d).appendChild(papier);
  }
  var m = document.createElement('style');
  m.textContent = 'html, body { width: 0 !important; min-width: 0 !important; max-width: none !important; } ' + regles;
  (document.head || d).appendChild(m);
  var gauche = d.getBoundingClientRect().left, large = 0, tous = b.getElementsByTagName('*');
  for (var i = 0; i < tous.length; ++i) {
    var r = tous[i].getBoundingClientRect();
    large = Math.max(large, r.right - gauche, r.left - gauche + tous[i].scrollWidth);
  }
  var marge = parseFloat(getComputedStyle(b).marginLeft) || 0;
  m.parentNode.removeChild(m);
  return Math.ceil(large + marge);
})())";

// The width of the sheet's printed area in the page's pixels (96 a inch, as Chromium prints).
double LargeurFeuille(const QPageLayout& mise_en_page) {
    return mise_en_page.paintRect(QPageLayout::Point).width() * 96.0 / 72.0;
}

// The same server: scheme, host and port (a network address, never a local file).
int PortDe(const QUrl& u) { return u.port(u.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80); }
bool MemeServeur(const QUrl& u, const QUrl& origine) {
    return !u.host().isEmpty() && u.scheme().compare(origine.scheme(), Qt::CaseInsensitive) == 0 &&
           u.host().compare(origine.host(), Qt::CaseInsensitive) == 0 && PortDe(u) == PortDe(origine);
}

// Why a page could not be shown, in the user's words, from the engine's network error code.
QString CauseEchec(const QWebEngineLoadingInfo& info) {
    if (info.errorDomain() == QWebEngineLoadingInfo::CertificateErrorDomain)
        return QString::fromUtf8("le certificat du serveur n'a pas été accepté (connexion chiffrée refusée)");
    switch (info.errorCode()) {
    case -102: return QString::fromUtf8("le serveur refuse la connexion : aucun serveur n'écoute à cette adresse");
    case -105:
    case -137: return QString::fromUtf8("le nom du serveur est inconnu");
    case -106: return QString::fromUtf8("l'ordinateur n'est pas connecté au réseau");
    case -7:
    case -118: return QString::fromUtf8("le serveur ne répond pas (délai dépassé)");
    case -109: return QString::fromUtf8("l'adresse du serveur est injoignable");
    case -100:
    case -101: return QString::fromUtf8("le serveur a coupé la connexion");
    case -20:
    case -27: return QString::fromUtf8("le programme n'ouvre pas cette adresse depuis cette page");
    case -6: return QString::fromUtf8("le fichier est introuvable");
    case -10: return QString::fromUtf8("l'accès au fichier est refusé");
    case -300: return QString::fromUtf8("l'adresse n'est pas valide");
    case -301:
    case -302: return QString::fromUtf8("ce type d'adresse n'est pas pris en charge");
    default:
        return QString::fromUtf8("erreur %1 (%2)").arg(info.errorCode()).arg(info.errorString());
    }
}

// The program's own page for an address that could not be shown: the address and the cause as
// plain text, and nothing that runs or loads.
QString PageEchec(const QUrl& adresse, const QString& cause) {
    return QString::fromUtf8(
               "<!DOCTYPE html><html lang=\"fr\"><head><meta charset=\"utf-8\">"
               "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'\">"
               "<title>Page inaccessible</title><style>body{font-family:sans-serif;margin:2em;color:#000;"
               "background:#fff}p{overflow-wrap:anywhere}</style></head><body><h1>Page inaccessible</h1>"
               "<p>La page <b id=\"adresse\">%1</b> n'a pas pu être affichée.</p><p id=\"cause\">Cause : %2.</p>"
               "</body></html>")
        .arg(adresse.toDisplayString(QUrl::RemovePassword).toHtmlEscaped(), cause.toHtmlEscaped());
}

} // namespace

// Serves the files under one folder, and refuses every other address.
class PagesFiches : public QWebEngineUrlSchemeHandler {
public:
    PagesFiches(const QString& racine, QObject* parent) : QWebEngineUrlSchemeHandler(parent), m_racine(racine) {}

    // The file an address names, when it lies under the folder; "" otherwise.
    QString Fichier(const QUrl& url) const {
        if (url.host() != Hote) return QString();
        const QString racine = QFileInfo(m_racine).canonicalFilePath();
        if (racine.isEmpty()) return QString();
        const QString demande = QDir::cleanPath(racine + u'/' + url.path(QUrl::FullyDecoded));
        const QString reel = QFileInfo(demande).canonicalFilePath();
        if (reel.isEmpty() || !reel.startsWith(racine + u'/') || !QFileInfo(reel).isFile()) return QString();
        return reel;
    }

    void requestStarted(QWebEngineUrlRequestJob* job) override {
        const QString fichier = Fichier(job->requestUrl());
        if (fichier.isEmpty()) {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        QFile f(fichier);
        if (!f.open(QIODevice::ReadOnly)) {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        QByteArray contenu = f.readAll();
        QByteArray type = QMimeDatabase().mimeTypeForFile(fichier, QMimeDatabase::MatchExtension).name().toLatin1();
        // Tables of text (CSV, TSV) are shown as the text they are, not offered for download.
        if (type == "text/csv" || type == "text/tab-separated-values") type = "text/plain";
        if (type == "text/plain") type += ";charset=windows-1252";
        if (type == "text/html") {
            // Pages on disk are Windows-1252 unless they say otherwise.
            type += ";charset=windows-1252";
            // A page names the program's own files (its logos) by their "file:" address: under
            // the folder, they are read through this scheme; any other stays out of reach.
            for (const QString& dossier : {m_racine, QFileInfo(m_racine).canonicalFilePath()})
                if (!dossier.isEmpty())
                    contenu.replace(QUrl::fromLocalFile(QDir::cleanPath(dossier)).toEncoded() + '/',
                                    Schema + "://" + Hote.toLatin1() + '/');
        }
        auto* tampon = new QBuffer(job);
        tampon->setData(contenu);
        tampon->open(QIODevice::ReadOnly);
        job->reply(type, tampon);
    }

    QString m_racine;
};

// A record page reaches nothing but its own folder's files and "data:" addresses: no
// request of it (a picture, a style sheet, a frame, a link followed) leaves for the network.
class RequetesFiches : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QString schema = info.requestUrl().scheme().toLower();
        if (schema != QLatin1String(Schema) && schema != QLatin1String("data")) info.block(true);
    }
};


// A server's page reaches nothing but its own server (the one it was asked at): no request of
// it goes to another host.
class RequetesServeur : public QWebEngineUrlRequestInterceptor {
public:
    RequetesServeur(const QUrl& adresse, QObject* parent) : QWebEngineUrlRequestInterceptor(parent), m_origine(adresse) {}
    void Origine(const QUrl& adresse) { m_origine = adresse; }
    const QUrl& Origine() const { return m_origine; }
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        // "data:" reaches no network: it is how the program shows its own pages.
        if (info.requestUrl().scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0) return;
        if (!MemeServeur(info.requestUrl(), m_origine)) info.block(true);
    }

private:
    QUrl m_origine;
};

class PageNavigateur : public QWebEnginePage {
public:
    PageNavigateur(Navigateur* navigateur, QWebEngineProfile* profil = nullptr, const RequetesServeur* serveur = nullptr)
        : QWebEnginePage(profil ? profil : QWebEngineProfile::defaultProfile(), navigateur), m_navigateur(navigateur),
          m_serveur(serveur) {
        QWebEngineScript script;
        script.setName(QStringLiteral("statut"));
        script.setSourceCode(ScriptStatut());
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        script.setWorldId(QWebEngineScript::MainWorld);
        script.setRunsOnSubFrames(true);
        scripts().insert(script);
        // The engine's own page for an address it cannot reach points to a browser's menus the
        // program does not have: the program shows a page of its own in its place.
        settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        connect(this, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
            // The program's own page ("data:") is no navigation of the host's.
            if (info.url().scheme() == QLatin1String("data")) return;
            if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
                m_echec.clear();
                m_page_echec = false;
            }
            if (info.status() != QWebEngineLoadingInfo::LoadFailedStatus) return;
            // A server's error answer shows what the server sent; a load given up for another
            // one (-3) is no failure.
            if (info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain ||
                info.errorDomain() == QWebEngineLoadingInfo::NoErrorDomain || info.errorCode() == -3)
                return;
            const QUrl adresse = info.url();
            const QString page = PageEchec(adresse, CauseEchec(info));
            // Shown once the failed load is over, unless the host has asked for another page since.
            QMetaObject::invokeMethod(
                this,
                [this, adresse, page, chargement = m_chargements] {
                    if (chargement != m_chargements) return;
                    m_echec = adresse;
                    m_page_echec = true;
                    setHtml(page);
                },
                Qt::QueuedConnection);
        });
    }

    // A load the host asks for: a page of a failure not shown yet is not shown over it.
    void Charge(const QUrl& adresse) {
        ++m_chargements;
        load(adresse);
    }
    // The address that the page shown in place of it could not reach; empty otherwise.
    QUrl AdresseEchouee() const { return m_echec; }
    // True once for the end of the load of the program's own page, which is no navigation of
    // the host's: the host heard of the failure itself.
    bool FinPageEchec() {
        const bool echec = m_page_echec;
        m_page_echec = false;
        return echec;
    }

protected:
    // A server's page that would go to another host (a refresh, a link) stays where it is.
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool principal) override {
        if (m_page_echec && url.scheme() == QLatin1String("data")) return true;
        if (m_serveur && !MemeServeur(url, m_serveur->Origine())) return false;
        return QWebEnginePage::acceptNavigationRequest(url, type, principal);
    }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel niveau, const QString& message, int ligne,
                                  const QString& source) override {
        if (message.startsWith(Prefixe)) {
            emit m_navigateur->StatusTextChange(message.mid(Prefixe.size()));
            return;
        }
        QWebEnginePage::javaScriptConsoleMessage(niveau, message, ligne, source);
    }

private:
    Navigateur* m_navigateur;
    const RequetesServeur* m_serveur;
    QUrl m_echec;
    bool m_page_echec = false;
    int m_chargements = 0;
};

QString Navigateur::PrefixeStatut() { return Prefixe; }

void Navigateur::PrepareMoteur() {
    static bool fait = false;
    if (fait) return;
    fait = true;
    if (!QCoreApplication::instance()) QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The engine's own pages (a site that cannot be reached) speak French, as every text the
    // program shows, whatever the system's language.
    const QByteArray drapeaux = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!drapeaux.contains("--lang=")) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (drapeaux + " --lang=fr").trimmed());
    QWebEngineUrlScheme schema(Schema);
    schema.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    schema.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(schema);
}

QString Navigateur::SchemaFiches() { return QString::fromLatin1(Schema); }

Navigateur::Navigateur(QWidget* parent) : QWidget(parent) {
    PrepareMoteur();
    m_vue = new QWebEngineView(this);
    m_page = new PageNavigateur(this);
    m_vue->setPage(m_page);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(m_vue);
    BranchePage();
    // The widget that takes the page's mouse comes with the page: watched as it is added.
    m_vue->installEventFilter(this);
    for (QObject* enfant : m_vue->children()) enfant->installEventFilter(this);
}

bool Navigateur::eventFilter(QObject* objet, QEvent* e) {
    if (objet == m_vue && e->type() == QEvent::ChildAdded) {
        if (QObject* enfant = static_cast<QChildEvent*>(e)->child()) enfant->installEventFilter(this);
    } else if (e->type() == QEvent::MouseButtonRelease && objet != m_vue) {
        if (auto* w = qobject_cast<QWidget*>(objet))
            emit SourisRelachee(w->mapTo(m_vue, static_cast<QMouseEvent*>(e)->position().toPoint()));
    }
    return QWidget::eventFilter(objet, e);
}

// A page goes before its profile, the view before its page.
Navigateur::~Navigateur() {
    delete m_vue;
    delete m_page;
}

void Navigateur::Navigue(const QUrl& adresse) { m_page->Charge(adresse); }

// Back and forward with no page to go to do nothing.
void Navigateur::Precedente() {
    if (m_page->history()->canGoBack()) m_page->triggerAction(QWebEnginePage::Back);
}

void Navigateur::Suivante() {
    if (m_page->history()->canGoForward()) m_page->triggerAction(QWebEnginePage::Forward);
}

// In place of the page of an address it could not reach, the address is asked again.
void Navigateur::Actualise() {
    if (m_page->AdresseEchouee().isValid()) m_page->Charge(m_page->AdresseEchouee());
    else m_page->triggerAction(QWebEnginePage::Reload);
}

QUrl Navigateur::Adresse() const {
    if (m_page->AdresseEchouee().isValid()) return m_page->AdresseEchouee();
    return m_page->requestedUrl().isEmpty() ? m_page->url() : m_page->requestedUrl();
}

QString Navigateur::Titre() const { return m_page->title(); }

void Navigateur::ModeFiche(const QString& racine) {
    if (racine.isEmpty() || (m_fiches && m_fiches->m_racine == racine)) return;
    if (m_fiches) {
        m_fiches->m_racine = racine;
        return;
    }
    // A profile of its own, kept off the disk: its pages share nothing with the others.
    auto* profil = new QWebEngineProfile(this);
    m_fiches = new PagesFiches(racine, profil);
    profil->installUrlSchemeHandler(Schema, m_fiches);
    profil->setUrlRequestInterceptor(new RequetesFiches(profil));
    Restreint(profil);
}

void Navigateur::ModeServeur(const QUrl& adresse) {
    if (m_fiches) return;
    if (m_serveur) {
        m_serveur->Origine(adresse);
        return;
    }
    auto* profil = new QWebEngineProfile(this);
    m_serveur = new RequetesServeur(adresse, profil);
    profil->setUrlRequestInterceptor(m_serveur);
    Restreint(profil, m_serveur);
}

void Navigateur::Restreint(QWebEngineProfile* profil, const RequetesServeur* serveur) {
    auto* page = new PageNavigateur(this, profil, serveur);
    QWebEngineSettings* r = page->settings();
    r->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    r->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    r->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    r->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    r->setAttribute(QWebEngineSettings::PrintElementBackgrounds, true);
    QWebEnginePage* ancienne = m_page;
    m_page = page;
    m_vue->setPage(m_page);
    BranchePage();
    ancienne->deleteLater();
}

void Navigateur::BranchePage() {
    connect(m_page, &QWebEnginePage::titleChanged, this, &Navigateur::TitleChange);
    PageNavigateur* page = m_page;
    connect(page, &QWebEnginePage::loadFinished, this, [this, page](bool ok) {
        if (!page->FinPageEchec()) emit NavigationTerminee(ok);
    });
}

bool Navigateur::EstModeFiche() const { return m_fiches != nullptr; }

QUrl Navigateur::AdresseFichier(const QString& chemin_local) const {
    if (!m_fiches) return QUrl::fromLocalFile(chemin_local);
    const QString racine = QFileInfo(m_fiches->m_racine).canonicalFilePath();
    const QString fichier = QFileInfo(chemin_local).absoluteFilePath();
    const QString dossier = QFileInfo(QFileInfo(fichier).absolutePath()).canonicalFilePath();
    if (racine.isEmpty() || dossier.isEmpty() || !(dossier + u'/').startsWith(racine + u'/')) return QUrl();
    QUrl url;
    url.setScheme(QString::fromLatin1(Schema));
    url.setHost(Hote);
    url.setPath(dossier.mid(racine.size()) + u'/' + QFileInfo(fichier).fileName());
    return url;
}

void Navigateur::RendLisible(const std::function<void(int, int)>& fait) {
    m_page->runJavaScript(QString::fromUtf8(ScriptLisible), QWebEngineScript::ApplicationWorld,
                          [fait](const QVariant& v) {
                              // A page destroyed before the script ended answers with nothing:
                              // whoever asked may be gone too.
                              const QVariantList l = v.toList();
                              if (l.size() == 2) fait(l.at(0).toInt(), l.at(1).toInt());
                          });
}

void Navigateur::Zoom(double facteur) { m_vue->setZoomFactor(facteur); }

double Navigateur::Zoom() const { return m_vue->zoomFactor(); }

QVariant Navigateur::ExecuteEtAttend(const QString& script) {
    struct Attente {
        QEventLoop boucle;
        QVariant resultat;
        bool fini = false;
    };
    // The answer may come after a page destroyed meanwhile, or after the wait gave up.
    const auto attente = std::make_shared<Attente>();
    m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld, [attente](const QVariant& v) {
        attente->resultat = v;
        attente->fini = true;
        attente->boucle.quit();
    });
    if (!attente->fini) {
        QTimer::singleShot(30000, &attente->boucle, &QEventLoop::quit);
        attente->boucle.exec();
    }
    return attente->resultat;
}

int Navigateur::PreparePapier() { return ExecuteEtAttend(QString::fromUtf8(ScriptPapier)).toInt(); }

void Navigateur::OrientePourLaPage(QPrinter& imprimante) {
    QPageLayout mise_en_page = imprimante.pageLayout();
    if (mise_en_page.orientation() != QPageLayout::Portrait) return;
    const int besoin = PreparePapier();
    if (besoin <= 0 || besoin <= LargeurFeuille(mise_en_page)) return;
    imprimante.setPageOrientation(QPageLayout::Landscape);
}

bool Navigateur::Imprime(QPrinter& imprimante) {
    PreparePapier();
    QEventLoop attente;
    bool ok = false, fini = false;
    const auto fin = connect(m_vue, &QWebEngineView::printFinished, &attente, [&](bool succes) {
        ok = succes;
        fini = true;
        attente.quit();
    });
    m_page->settings()->setAttribute(QWebEngineSettings::PrintElementBackgrounds, true);
    m_vue->print(&imprimante);
    // A print refused at once has already ended; one that never ends gives up rather than
    // hang the program.
    if (!fini) {
        QTimer::singleShot(120000, &attente, &QEventLoop::quit);
        attente.exec();
    }
    disconnect(fin);
    return ok;
}

bool Navigateur::MiseEnPage(QPrinter& imprimante) {
    QPageSetupDialog dialogue(&imprimante, this);
    dialogue.setWindowTitle(QStringLiteral("Mise en page"));
    return dialogue.exec() == QDialog::Accepted;
}
