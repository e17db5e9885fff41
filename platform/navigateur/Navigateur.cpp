#include "platform/navigateur/Navigateur.h"

#include <QCoreApplication>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>
#include <unistd.h>

namespace {

const QString Prefixe = QStringLiteral("QV-STATUT:");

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

} // namespace

class PageNavigateur : public QWebEnginePage {
public:
    PageNavigateur(Navigateur* navigateur) : QWebEnginePage(navigateur), m_navigateur(navigateur) {
        QWebEngineScript script;
        script.setName(QStringLiteral("statut"));
        script.setSourceCode(ScriptStatut());
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        script.setWorldId(QWebEngineScript::MainWorld);
        script.setRunsOnSubFrames(true);
        scripts().insert(script);
    }

protected:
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
};

QString Navigateur::PrefixeStatut() { return Prefixe; }

void Navigateur::PrepareMoteur() {
    static bool fait = false;
    if (fait) return;
    fait = true;
    if (!QCoreApplication::instance()) QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

Navigateur::Navigateur(QWidget* parent) : QWidget(parent) {
    PrepareMoteur();
    m_vue = new QWebEngineView(this);
    m_page = new PageNavigateur(this);
    m_vue->setPage(m_page);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(m_vue);
    connect(m_page, &QWebEnginePage::titleChanged, this, &Navigateur::TitleChange);
    connect(m_page, &QWebEnginePage::loadFinished, this, &Navigateur::NavigationTerminee);
}

void Navigateur::Navigue(const QUrl& adresse) { m_page->load(adresse); }

// Back and forward with no page to go to do nothing.
void Navigateur::Precedente() {
    if (m_page->history()->canGoBack()) m_page->triggerAction(QWebEnginePage::Back);
}

void Navigateur::Suivante() {
    if (m_page->history()->canGoForward()) m_page->triggerAction(QWebEnginePage::Forward);
}

void Navigateur::Actualise() { m_page->triggerAction(QWebEnginePage::Reload); }

QUrl Navigateur::Adresse() const { return m_page->requestedUrl().isEmpty() ? m_page->url() : m_page->requestedUrl(); }

QString Navigateur::Titre() const { return m_page->title(); }
