#pragma once
// The natural-size picture of a picture field: the picture itself, and a preview of a
// burnt-in text drawn over it on the screen only.
#include <QImage>
#include <QLabel>

class ClassIncrustCopyright;

class ZonePhoto : public QLabel {
    Q_OBJECT
public:
    explicit ZonePhoto(QWidget* parent = nullptr);

    const QImage& Image() const { return m_image; }
    void SetImage(const QImage& image);
    // Shows the picture with the text over it; the picture does not change.
    void Apercu(const ClassIncrustCopyright& incrustation);
    // Shows the picture alone again.
    void Rafraichit();
    // Draws the text into the picture for good.
    void Incruste(const ClassIncrustCopyright& incrustation);

    // Draws the text on the picture at its place, with the font given (its size and
    // attributes taken from the description).
    static void Dessine(QImage& image, const QFont& police, const ClassIncrustCopyright& incrustation);

private:
    QImage m_image;
};
