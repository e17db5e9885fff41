#pragma once
// The web-browser control of the windows: a browser under a small tool bar ("Précédente",
// "Suivante", "Actualiser") with an optional close cross. Requests for PHP pages get the
// time of day ("HR=") so that no cached copy answers; title changes go to the host.
#include <QString>
#include <QUrl>
#include <QWidget>

class ControlMenuBar;
class Navigateur;

class ControlWebBrowser : public QWidget {
    Q_OBJECT
public:
    explicit ControlWebBrowser(QWidget* parent = nullptr);

    // The bar above a page of its designed size.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Builds the tool bar and lays the control out; the bar ignores clicks until then.
    void Initialisation();
    // Accepted and ignored: the control has no locked state.
    void PutVerrouille(bool) {}
    void PutCroixFermer(bool is_visible);
    void Navigate2(const QString& path_url);

    // The address as requested: "?HR=" or "&HR=" and the time for a PHP page (".php" in
    // any case), unchanged otherwise.
    static QString AdresseAvecHeure(const QString& path_url, const QString& heure);
    // The time of day in the regional form.
    static QString HeureCourante();
    // An address as the browser takes it: a web address as it is, a program path (a drive
    // or a "\") as a local file.
    static QUrl VersUrl(const QString& adresse);

    bool EstInitialise() const { return m_initialise; }

    ControlMenuBar* MenuXP;
    Navigateur* WebBrowser;

signals:
    void TitleChange(const QString& Text);
    void CroixFermerClic();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Dispose();
    void ClicBouton(const QString& Cle);

    bool m_initialise = false;
};
