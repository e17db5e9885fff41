#pragma once
// The geometry of a record form, in twips: captions line by line, separators and title
// bands, fixed positions, sub-titles, units and field buttons, and the form's final size.
// Plain logic: the text widths come from the measurer it is given, the widget sizes from
// the build. The build reads the placements it returns and moves its widgets there.
#include "core/modele/CapacitesFiche.h"

#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>

class ClassAttribut;
class ClassBouton;

// A form that cannot be built: the message says why (an array of widgets ran out, a users
// file could not be read, a number could not be drawn). The form is refused, the program
// goes on.
struct FicheRefusee : std::runtime_error {
    explicit FicheRefusee(const QString& message_) : std::runtime_error(message_.toStdString()), message(message_) {}
    QString message;
};

namespace CapacitesFiche {

// Throws FicheRefusee when index is past the array's last element (capacity - 1).
void Verifie(int index, int capacite, const QString& mot);
} // namespace CapacitesFiche

// A rectangle in twips.
struct PlaceTwips {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// How a field button shows: its picture key (ImageListe), the picture file of an "ICONE:"
// button, its caption and width. The height is the designed 325 unless a picture gives one.
struct GenreBouton {
    QString image;
    QString fichier_icone;
    QString caption;
    QString aide;
    int largeur = 350;
};
// lib: LibBouton; theme: Look.LookEnCours; largeur_texte: the measure of lib.
GenreBouton GenreDeBouton(const QString& lib, const QString& theme, int largeur_texte);

class MiseEnPageFiche {
public:
    // The width of a text in the form's font (the small font when petite is set).
    using Mesure = std::function<int(const QString& texte, bool petite)>;

    MiseEnPageFiche(Mesure mesure, int distance_v);

    // Layout state (twips), as the build's steps read and write it.
    int HautCourant = 0;
    int Curseur = 0;
    int GaucheValeur = 0;
    int LargeurWidget = 0;
    int HauteurWidget = 0;
    int HauteurLigne = 0;
    int DroiteMax = 0;
    int BasMax = 0;
    int LibelleMax = 0;
    int NoLibelle = 0;
    int NbMessages = 0;
    int NbEtiquettes = 0;
    int NbUnites = 0;
    int NbBoutons = 0;

    // The widest caption of the visible, form-managed fields that start a line.
    void CalculeLibelleMax(const QList<const ClassAttribut*>& attributs);
    // The title band: the current top goes below its shape.
    void Titre(int haut_forme, int hauteur_forme);

    // What the start of one form-managed field places: its caption, and maybe a separator
    // or title band and a sub-title.
    struct Debut {
        PlaceTwips libelle;
        bool libelle_visible = false;
        std::optional<PlaceTwips> message;
        bool message_titre = false;
        std::optional<PlaceTwips> etiquette;
    };
    // Steps caption to value left. Throws FicheRefusee past the caption, message or
    // sub-title capacity.
    Debut DebutAttribut(const ClassAttribut& a);

    // The widget the branch built, visible or not (0 x 0 when the field is hidden).
    void Widget(int largeur, int hauteur) {
        LargeurWidget = largeur;
        HauteurWidget = hauteur;
    }

    // The unit label after the widget; nothing beyond the capacity or for a hidden field.
    std::optional<PlaceTwips> Unite(const ClassAttribut& a, const QString& texte, int haut_libelle);
    // Line height, right extent and line cursor once the widget and its unit stand.
    void FinWidget(const PlaceTwips& libelle);
    // One field button of the given size; nothing beyond the capacity.
    std::optional<PlaceTwips> Bouton(const ClassBouton& b, int largeur, int hauteur);
    // Bottom extent; the caption counter moves on.
    void FinAttribut();

    // The form's size once every field stands.
    int Largeur() const { return DroiteMax + 200; }
    int Hauteur() const { return BasMax + 300; }

    static constexpr int HauteurBouton = 325;
    static constexpr int HauteurUnite = 255;
    static constexpr int HauteurTitre = 300;
    static constexpr int LargeurEtiquette = 3375;
    static constexpr int HauteurEtiquette = 495;

private:
    Mesure m_mesure;
    int m_distance;
    int m_largeur_libelle = 0;
};

// The sizes of the large widgets, in twips; a dimension left empty keeps the widget's own.
namespace TaillesFiche {
struct Taille {
    std::optional<int> largeur;
    std::optional<int> hauteur;
};
// A map zone fills the area right of and below its corner, less 300, unless the type's
// parts 1 and 2 (":") give numbers. A negative width changes nothing, a negative height
// only the width.
Taille ZoneCarto(const QString& type, int left, int top, long largeur_max, long hauteur_max);
// The same for a web zone (parts separated by "|"); a dimension of 2000 or less is not applied.
Taille ZoneWeb(const QString& type, int left, int top, long largeur_max, long hauteur_max);
// An embedded grid shows longueur rows of 300 (or of the picture rows' height) and its bars.
int HauteurTableur(int longueur, bool photo_presente, int hauteur_photo);
} // namespace TaillesFiche
