#pragma once
// A clickable rectangle of the home-page picture ("ZONE_CLIC", "ZONE_CLIC_PIXELS" lines):
// it opens a table or plays a video page.
#include <QString>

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
};
