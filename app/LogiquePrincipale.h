#pragma once
// What the main window decides, apart from its widgets: network folder mapping, default
// periods, menu slots, tool-bar buttons, the write state of a table, page addresses,
// documentation references, the backup reminder, home-page zones and the layout.
#include "core/Collection.h"
#include "core/ListePartagee.h"

#include <QDate>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <memory>

class ClassApplication;
class ClassMenu;
class ClassTable;
class ClassZoneClic;

namespace LogiquePrincipale {

// The application folder with a network share replaced by the drive that maps it; the
// drive list holds entries such as "z: [\\srv\data]". Every entry is examined.
QString DossierSurLecteur(const QString& dossier, const QStringList& lecteurs);

// The month period that ends with the month of jour, amplitude months long.
void PeriodeMoisDefaut(const QDate& jour, short amplitude, short& mois, short& annee);
// The four weeks that end with the week of jour.
void PeriodeSemaineDefaut(const QDate& jour, short& semaine, short& annee);

// One slot of a parameter-defined menu family.
struct Emplacement {
    bool visible = false;
    QString libelle;
    QString tag;
};
// The family's slots: slot i shows the list's i-th entry unless it is for super users
// only and the user is not one. The companion (separator or sub-menu) shows with slot 1.
QList<Emplacement> Emplacements(const ListePartagee<std::shared_ptr<ClassMenu>>& liste, int nb_slots,
                                bool super_utilisateur);

// Save and treasury icons of a theme.
QString IconeEnregistrer(const QString& theme);
QString IconeTresorerie(const QString& theme);

// A button (parent empty) or sub-button of the main tool bar, in the order they are added.
struct BoutonBarre {
    QString cle, tag, libelle, aide, icone, parent;
};
QList<BoutonBarre> BoutonsBarre(const ClassApplication& appli, const QString& theme);

// The table may be written by this program now: the user's right, the table's own
// modifiability and no read-only connection.
bool EtatEcriture(const ClassTable& table);

// The address of a "HTML:" table's page, placeholders filled and the computer named.
QString AdressePageHtml(const QString& nom_fichier, const ClassApplication& appli, const QString& ordinateur);

// A documentation reference: path, then optionally TAB width TAB height (twips).
struct RefDocumentation {
    QString chemin;
    int largeur = 0;
    int hauteur = 0;
};
RefDocumentation LitDocumentation(const QString& path_doc);
enum class GenreDocumentation { Programme, Adresse, PageHtml, Associe };
GenreDocumentation Genre(const QString& chemin);

// The closing request asks to back up now.
bool RappelSauvegarde(const ClassApplication& appli, const QDate& jour);

// Index of the first zone holding the point (edges included); -1 when none.
int ZoneTouchee(const ListePartagee<std::shared_ptr<ClassZoneClic>>& zones, int x, int y);

// A menu tag "FONCTION:argument"; false unless it holds exactly one ":".
bool DecoupeTag(const QString& tag, QString& fonction, QString& argument);

// The price calculator's argument: the table's data file (application folder form), "|",
// and the whole settings text; empty when its table is unknown.
QString ArgumentTarivo(const QString& dossier_appli, const ClassApplication& appli,
                       const Collection<std::shared_ptr<ClassTable>>& tables);

// The regions of the window, twips in its own coordinates.
struct EntreeDisposition {
    int largeur = 0, hauteur = 0;
    bool barre_visible = true;  // "Barre d'outils" ticked
    int hauteur_barre = 0;
    bool menu_visible = true;   // "Menus modules" ticked
    int menu_left = 0;
    int separation_left = 0, separation_width = 135;
    int menu_width = 0;
    int image_largeur = 0, image_hauteur = 0;  // home-page picture, 0 when none
};
struct Disposition {
    QRect barre, menu, separation, grille, image;
    QRect cache_haut, cache_gauche, cache_droit, cache_bas;
};
Disposition Dispose(const EntreeDisposition& e);

} // namespace LogiquePrincipale
