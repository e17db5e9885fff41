#pragma once
// The about window: the program's name and version, the supplier, and a link to the
// maker's web site.
#include "tools/abaquine/FenetreFlottante.h"

class QLabel;

namespace Abaquine {

class frmAbout : public FenetreFlottante {
    Q_OBJECT
public:
    explicit frmAbout(frmMain& principale);
    void Form_Load();
    // Opens the maker's site in the program the desktop opens web pages with.
    void SiteVellacorde_Click();

private:
    QLabel* Label1 = nullptr;
    QLabel* Version = nullptr;
    ImageCliquable* SiteVellacorde = nullptr;
    ImageCliquable* SiteInternet = nullptr;
    QLabel* Fournisseur = nullptr;
    QLabel* Adresse1 = nullptr;
    QLabel* CPVille = nullptr;
    QLabel* Pays = nullptr;
};

// "Version 1.0.0", or "Release 1.0.0" in English.
QString TexteVersion(const QString& langue);

} // namespace Abaquine
