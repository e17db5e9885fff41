#pragma once
// The web-browser layer over QWebEngineView: navigation, back, forward and reload, the page
// title, and the page's status text. Chromium has no status text: a script run at document
// creation forwards every write to window.status and window.defaultStatus as a console
// message with a fixed prefix, which raises StatusTextChange.
#include <QString>
#include <QUrl>
#include <QWidget>

class QWebEngineView;
class PageNavigateur;

class Navigateur : public QWidget {
    Q_OBJECT
public:
    explicit Navigateur(QWidget* parent = nullptr);

    void Navigue(const QUrl& adresse);
    void Precedente();
    void Suivante();
    void Actualise();
    QUrl Adresse() const;
    QString Titre() const;
    QWebEngineView* Vue() const { return m_vue; }

    // What the script writes before the status text in its console messages.
    static QString PrefixeStatut();
    // Done once before the first browser object (the program entry may call it before it
    // creates the application, which lets the engine share the OpenGL contexts): Chromium
    // refuses to run its sandbox as root, so it is switched off for the root user only.
    static void PrepareMoteur();

signals:
    void TitleChange(const QString& Text);
    void StatusTextChange(const QString& Text);
    void NavigationTerminee(bool ok);

private:
    QWebEngineView* m_vue;
    PageNavigateur* m_page;
};
