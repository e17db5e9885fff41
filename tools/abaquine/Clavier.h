#pragma once
// The pictures of the keypad, flags and small buttons (normal, pressed "_on" and hovered
// "_over"), drawn at run time, and the rule that shows one key at a time hovered.
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <functional>

namespace Abaquine {

namespace ImagesBoutons {

// The 69 picture keys of the button image list, in their order.
const QStringList& Cles();
// The picture of a key; a null picture for a key the list does not hold.
QPixmap Image(const QString& cle);
// Pictures of the window's frame and tool buttons: "bord_haut", "clavier", "bord_bas",
// "imprimer", "ouvrir", "enregistrer", "fond_options", "fond_about", "site".
QPixmap Decor(const QString& nom, QSize taille);

} // namespace ImagesBoutons

// Pressed, released and hovered pictures of the key images. montre(base, cle) asks the
// window to show the picture cle on the image named base.
class Survol {
public:
    using Montre = std::function<void(const QString& base, const QString& cle)>;
    explicit Survol(Montre montre) : m_montre(std::move(montre)) {}

    void Appui(const QString& base) { m_montre(base, base + QStringLiteral("_on")); }
    void Relache(const QString& base) { m_montre(base, base); }
    // The mouse moves over a key; boutonsOuTouches tells that a mouse button or Shift,
    // Ctrl or Alt is held, which shows no hover.
    void Deplace(const QString& base, bool boutonsOuTouches);
    // The hovered key goes back to its normal picture.
    void RestaureImage();
    const QString& ImageSurvolee() const { return m_survolee; }

private:
    Montre m_montre;
    QString m_survolee;
};

} // namespace Abaquine
