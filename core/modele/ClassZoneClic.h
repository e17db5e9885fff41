#pragma once
// A clickable rectangle of the home-page picture ("ZONE_CLIC", "ZONE_CLIC_PIXELS" lines):
// it opens a table or plays a video page.
#include "core/Nombres.h"

#include <QString>
#include <QStringList>
#include <cmath>
#include <limits>
#include <stdexcept>

class ClassZoneClic {
public:
    // Corners, twips of the picture.
    int x_haut_gauche = 0;
    int y_haut_gauche = 0;
    int x_bas_droit = 0;
    int y_bas_droit = 0;
    // Table to open; empty for a video zone.
    QString table_clic;
    // Video page, relative to the application folder, or a web address.
    QString path_video_clic;
    // Size of the video window, twips; 0 or less keeps the window's own.
    int larg_fen_video = 0;
    int haut_fen_video = 0;

    // Reads "x;y:x;y:target", the target being a table name or "VIDEO;path;width;height"
    // ("2PtS" stands for ":" in the path); pixel corners are turned into twips. A missing
    // part or a value that is not a number throws, the members read before it being set.
    void Initialisation(const QString& desc_zone_clic, bool is_pixels) {
        const QStringList parties = Decoupe(desc_zone_clic, ':');
        const int facteur = is_pixels ? 15 : 1;
        const QStringList haut_gauche = Decoupe(Partie(parties, 0), ';');
        x_haut_gauche = Entier(Partie(haut_gauche, 0), facteur);
        y_haut_gauche = Entier(Partie(haut_gauche, 1), facteur);
        const QStringList bas_droit = Decoupe(Partie(parties, 1), ';');
        x_bas_droit = Entier(Partie(bas_droit, 0), facteur);
        y_bas_droit = Entier(Partie(bas_droit, 1), facteur);
        const QString& cible = Partie(parties, 2);
        if (cible.startsWith(QLatin1String("VIDEO;"))) {
            const QStringList video = Decoupe(cible, ';');
            path_video_clic = Partie(video, 1);
            path_video_clic.replace(QLatin1String("2PtS"), QLatin1String(":"));
            larg_fen_video = Entier(Partie(video, 2), 1);
            haut_fen_video = Entier(Partie(video, 3), 1);
        } else {
            table_clic = cible;
        }
    }

private:
    // An empty text has no part at all.
    static QStringList Decoupe(const QString& texte, QChar separateur) {
        return texte.isEmpty() ? QStringList() : texte.split(separateur);
    }
    static const QString& Partie(const QStringList& parties, qsizetype i) {
        if (i >= parties.size()) throw std::out_of_range("zone de clic incomplète");
        return parties.at(i);
    }
    // A 32-bit whole number, halves to even, times the factor.
    static int Entier(const QString& texte, int facteur) {
        bool ok = false;
        const double v = std::nearbyint(Nombres::Lit(texte, &ok)) * facteur;
        if (!ok) throw std::invalid_argument("nombre attendu dans une zone de clic");
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            throw std::overflow_error("nombre hors limites dans une zone de clic");
        return static_cast<int>(v);
    }
};
