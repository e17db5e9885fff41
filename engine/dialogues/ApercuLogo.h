#pragma once
// The stand-in picture area of the logo dialog, while no picture control is there: shows the picture of a base name of the application
// folder (".jpg", else ".gif"), lets the user choose a JPEG picture, which replaces the
// earlier files of that base name at once, or delete it. Raises Resize each time it has
// shown or cleared a picture.
#include "engine/dialogues/ZoneLogo.h"

class QLabel;
class QToolButton;

class ApercuLogo : public ZoneLogo {
    Q_OBJECT
public:
    explicit ApercuLogo(QWidget* parent = nullptr);

    // path_fichier: folder and base name relative to the application folder, without
    // extension ("Params\LogoPref1"); the zone in pixels. An empty path does nothing.
    void Initialisation(const QString& path_fichier, int larg_zone, int haut_zone) override;
    // The shown picture's height divided by its width; 0 without a picture.
    double GetRapportHL() const override;
    // Program path of the shown file; "" without a picture.
    QString FichierAffiche() const { return m_fichier; }

    // Stores the chosen file (a local path) under the base name with its own extension,
    // the earlier files of that base name and its thumbnail removed; false when the copy
    // failed (the earlier files then stay).
    bool PrendFichier(const QString& chemin_local);
    void SupprimeImage();

    QLabel* Image;
    QToolButton* BoutonChoisir;
    QToolButton* BoutonSupprimer;

private:
    void Affiche();
    void Choisir();
    QString CheminBase() const;

    QString m_path;
    QString m_fichier;
    QSize m_zone;
    QSize m_taille_image;
};
