#pragma once
// The offline site viewer: a browser on a list of sites (pages on disk or web addresses)
// whose pages hand their basket back through their status text ("PANIER=" and the basket
// as the page's escape() wrote it). Sites on disk are served from 127.0.0.1, confined to
// their folder, so that their basket cookie lives as on a web server.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>

class Navigateur;
class QComboBox;
class QStatusBar;
class QTimer;
class ServeurSiteLocal;

class frmCDROM : public QDialog {
    Q_OBJECT
public:
    explicit frmCDROM(QWidget* parent = nullptr);
    ~frmCDROM() override;

    void Initialisation(const QString& sites);
    // The catalogue functions' window: G_Panier emptied, then filled by the baskets taken.
    static void Ouvre(const QString& sites);

    // The basket text of a "PANIER=" message: the inverse of the page's escape() ("%XX" of
    // either case, "%uXXXX"); a truncated or invalid escape stays as it was written.
    static QString DecodePanier(const QString& texte);
    // The address a site of the list is shown at (local pages through the site server).
    QUrl AdresseSite(const QString& site);
    // Handles a status or title text of the page at adresse.
    void TraiteStatut(const QString& t, const QUrl& adresse);

    QString StartingAddress;
    Navigateur* brwWebBrowser = nullptr;
    QComboBox* ListeSites = nullptr;
    QStatusBar* StatusBar = nullptr;

private:
    void ChoixSite();
    void AjoutePanier(const QString& texte);
    bool EstSiteListe(const QUrl& adresse) const;

    QTimer* timTimer = nullptr;
    bool EnInitialisation = false;
    bool FermetureDemandee = false;
    bool EnTraitementStatut = false;
    std::unique_ptr<ServeurSiteLocal> m_serveur;
    QList<QUrl> m_origines;
};
