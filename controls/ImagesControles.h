#pragma once
// The controls' own artwork: button faces, menu headings, tool-bar backgrounds and frames,
// tab pieces and small icons, drawn by name at any size, so that no picture file can be
// missing. Pictures the user supplies (table icons, tool-bar icons) are loaded from files
// through ChargeFichier.
#include <QCursor>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace ImagesControles {

// True when the name is one of the drawn pictures.
bool Existe(const QString& nom);
// Designed size in pixels; an empty size for an unknown name.
QSize TailleNaturelle(const QString& nom);
// Paints the picture stretched over the rectangle; an unknown name paints nothing.
void Dessine(QPainter& p, const QRectF& rect, const QString& nom);
// The picture as a pixmap, at its designed size when taille is empty; a null pixmap for an
// unknown name.
QPixmap Image(const QString& nom, QSize taille = QSize());

// A picture file of the program (program path, "\" form); a null pixmap when the file is
// missing or is not a picture.
QPixmap ChargeFichier(const QString& chemin);

// The pointer shown over the controls' clickable captions.
QCursor CurseurMain();

} // namespace ImagesControles
