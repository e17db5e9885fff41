#pragma once
// The web-browser layer over QWebEngineView: navigation, back, forward and reload, the page
// title, and the page's status text. Chromium has no status text: a script run at document
// creation forwards every write to window.status and window.defaultStatus as a console
// message with a fixed prefix, which raises StatusTextChange. An address that cannot be
// reached shows the program's own French page, with the address and the cause.
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <functional>

class QPrinter;
class QWebEngineProfile;
class QWebEngineView;
class PageNavigateur;
class PagesFiches;
class RequetesServeur;

class Navigateur : public QWidget {
    Q_OBJECT
public:
    explicit Navigateur(QWidget* parent = nullptr);
    ~Navigateur() override;

    void Navigue(const QUrl& adresse);
    void Precedente();
    void Suivante();
    void Actualise();
    QUrl Adresse() const;
    QString Titre() const;
    QWebEngineView* Vue() const { return m_vue; }

    // Record pages (a record's HTML field, a page written from data, a merged document) may
    // come from anyone: shown with JavaScript and local file access off, through a scheme
    // whose handler serves only files under the racine folder (a local path), so that a
    // page shows its own pictures and nothing else of the disk; every other request but a
    // "data:" address is refused before it leaves, so that a page never reaches the network.
    // Reports, the parameter file's pages and web addresses keep the defaults (racine empty).
    void ModeFiche(const QString& racine);
    bool EstModeFiche() const;
    // A page of a server the program asks (its own server pages' answers): shown without
    // JavaScript, plug-ins or local file access, and no request of it but those to the
    // server of that address (scheme, host, port) leaves; called again, that server only.
    void ModeServeur(const QUrl& adresse);
    // The address a local file is shown at: its "qv-fiche:" address in record mode (an
    // empty address for a file outside the folder), its "file:" address otherwise.
    QUrl AdresseFichier(const QString& chemin_local) const;
    static QString SchemaFiches();

    // Makes the page shown readable without touching its file: a text whose ink hardly stands
    // out from its ground (under 3:1, not the ground's very colour, which hides it on purpose)
    // takes black or white, whichever reads better, on screen and on paper; a table cell's
    // short value keeps to one line on screen. Then gives the width the page needs and the
    // width its view shows, in the page's pixels (zeros when the page could not say).
    void RendLisible(const std::function<void(int besoin, int vue)>& fait);
    // The page's zoom: 1 as written, below 1 smaller.
    void Zoom(double facteur);
    double Zoom() const;

    // Prints the page shown and waits for the end of the print, letting events run;
    // true when it printed. Without header or footer, backgrounds included. Long cell values
    // wrap inside their cells and short ones keep to one line, so that a wide list fits the
    // width the engine scales a page down to (twice the sheet's).
    bool Imprime(QPrinter& imprimante);
    // Turns the printer to landscape when the page shown is wider than a portrait sheet
    // (it then reads at a larger size), before its print dialog or preview opens.
    void OrientePourLaPage(QPrinter& imprimante);
    // The page set-up dialog: true when the user accepted the layout (the printer then
    // holds it). The preview is the program's own (ApercuImpression), drawn by Imprime.
    bool MiseEnPage(QPrinter& imprimante);

    // What the script writes before the status text in its console messages.
    static QString PrefixeStatut();
    // Done once before the first browser object (the program entry may call it before it
    // creates the application, which lets the engine share the OpenGL contexts): Chromium
    // refuses to run its sandbox as root, so it is switched off for the root user only.
    // The record pages' scheme is registered here, before any page exists.
    static void PrepareMoteur();

signals:
    void TitleChange(const QString& Text);
    void StatusTextChange(const QString& Text);
    void NavigationTerminee(bool ok);
    // A mouse button released over the page, at that point of the page's view (Chromium
    // takes the click through a widget of its own inside the view).
    void SourisRelachee(const QPoint& point);

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    // A page of that profile, with scripts, plug-ins and local file access off, in place of
    // the page shown; with serveur, it navigates to that server only.
    void Restreint(QWebEngineProfile* profil, const RequetesServeur* serveur = nullptr);
    // Runs a script in the program's own world and waits for its answer (an empty one when
    // the page gives none), letting events run.
    QVariant ExecuteEtAttend(const QString& script);
    // Sets the page's print rules (short cell values on one line, long ones wrapped in their
    // cell) and gives the width it then needs on paper, in its pixels; 0 when it could not say.
    int PreparePapier();
    // The signals of the page shown passed on as the browser's own.
    void BranchePage();

    QWebEngineView* m_vue;
    PageNavigateur* m_page;
    PagesFiches* m_fiches = nullptr;
    RequetesServeur* m_serveur = nullptr;
};
