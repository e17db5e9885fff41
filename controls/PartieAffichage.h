#pragma once
// One display part of the controls that draw themselves from a fixed pool of parts (side
// menu, tool bar, tab strip, grid footer): its place and size in twips, whether it shows,
// its caption, tag and tooltip, and its picture (a drawn one by name, or one loaded from a
// file).
#include <QPixmap>
#include <QRect>
#include <QString>

class QPainter;

struct PartieAffichage {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool Visible = false;
    QString Caption;
    QString Tag;
    QString ToolTip;
    // A picture of ImagesControles by name; Picture, when not null, comes first.
    QString Image;
    QPixmap Picture;

    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
    // Twips relative to the same origin as Left and Top.
    bool Contient(int x, int y) const { return Visible && x >= Left && x < Left + Width && y >= Top && y < Top + Height; }
    // In pixels, the origin (twips) added; both edges rounded, so that parts side by side
    // stay side by side.
    QRect Pixels(int origine_x = 0, int origine_y = 0) const;
    // Paints the picture stretched over the part when it shows.
    void DessineImage(QPainter& p, int origine_x = 0, int origine_y = 0) const;
};
