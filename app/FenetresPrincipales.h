#pragma once
// The windows that the main window's menus and tool bar open and that other areas provide
// (settings dialogs, backup and restore, treasury, accounting, statistics, the web site,
// keyword browser, export, e-mail import, next numbers, the page window). The program's
// wiring (Branchements.cpp) sets an entry once its area is built, until the main window
// calls that area directly. The main window does what comes before and after the window
// (saving the table, closing it for a backup) and shows an entry or a button only when its
// window is there.
#include "platform/Hotes.h"

#include <QString>
#include <functional>

class ClassApplication;

struct FenetresPrincipales {
    // Settings dialogs: Initialisation with the application settings, shown modal.
    std::function<void(ClassApplication&)> ParamMetre;
    std::function<void(ClassApplication&)> ParamInternet;
    std::function<void(ClassApplication&)> ParamMySql;
    // Backup and restore: online (frmSauvegarde, frmRestauration) and local (frmArchiver,
    // frmRestaurer).
    std::function<void()> Sauvegarde;
    std::function<void()> Restauration;
    std::function<void()> Archiver;
    std::function<void()> Restaurer;
    // The treasury window on a tab (empty: its first); the accounting export; the
    // statistics window of a 1-based description number.
    std::function<void(const QString& onglet)> Tresorerie;
    std::function<void()> Compta;
    std::function<void(int indice)> Statistiques;
    // Web site: generation, transfer of the mirrored folder, offline viewer.
    std::function<void()> GenerationInternet;
    std::function<void()> TransfertInternet;
    std::function<void()> VoirInternet;
    // Menu functions: keyword browser of a table, export of the table shown in the main
    // grid, e-mail import, next-number dialog (whole keyword, table).
    std::function<void(const QString& nom_table)> MotsCles;
    std::function<void()> Export;
    std::function<void()> ImportInternet;
    std::function<void(const QString& mot_cle, const QString& nom_table)> ProchaineCle;
    // The page window (frmHTML) on a page of the application folder, not modifiable and
    // without buttons; sizes in twips, 0 keeps the window's own.
    std::function<void(const QString& chemin, int largeur, int hauteur)> PageHtml;
};

inline FenetresPrincipales& G_FenetresPrincipales() {
    static FenetresPrincipales fenetres;
    Plateforme::EnregistreRemise([] { G_FenetresPrincipales() = FenetresPrincipales(); });
    return fenetres;
}
