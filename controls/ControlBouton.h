#pragma once
// The program's push button. Under the picture looks it shows a face picture chosen by its
// kind ("OK", "CANCEL" or plain) and state, stretched to its size, with the caption printed
// over it in black; under any other look a standard push button. Setting the caption reads
// the look and fixes the presentation.
#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <QWidget>

// A picture surface whose drawing persists between repaints.
class SurfaceImageBouton : public QWidget {
    Q_OBJECT
public:
    explicit SurfaceImageBouton(QWidget* parent = nullptr);
    // What was painted last, at the surface's size when it was painted.
    const QPixmap& Image() const { return m_image; }
    void PutImage(const QPixmap& image);

signals:
    void Appui();
    void Relache();
    void Clic();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QPixmap m_image;
    bool m_gaucheEnfoncee = false;
};

class ControlBouton : public QWidget {
    Q_OBJECT
public:
    explicit ControlBouton(QWidget* parent = nullptr);

    QString Caption() const;
    void Caption(const QString& une_caption);
    bool Enabled() const;
    void Enabled(bool un_enabled);
    QString TypeBouton() const { return m_type; }
    // "OK" (validate face), "CANCEL" (cancel face) or any other text (plain face).
    void TypeBouton(const QString& un_type_OK_CANCEL);
    // The pointer of the control's own surface: 11 hourglass, 0 default (the platform's
    // pointer numbers). Throws std::overflow_error outside the 16-bit signed range.
    void SetMousePointer(int pointeur);
    void AideEnLigne(const QString& str_aide);

    void AfficheImageBouton();
    void AfficheImageBoutonON();
    void AfficheImageBoutonCLK();

    // The look read when the caption was last set ("" before the first caption).
    QString LookCapture() const { return m_look; }
    // "OFF", "ON" or "CLK": the state painted last; "" before any painting.
    QString EtatImage() const { return m_etat; }
    // The face picture painted last ("" before any painting).
    QString ImagePeinte() const { return m_imagePeinte; }
    // Paintings of a face since creation.
    int NbPeintures() const { return m_nbPeintures; }
    // True when the name is one of the looks that show the face pictures.
    static bool IsLookImage(const QString& look);

    // The standard button's own size; never less than what shows the caption.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QPushButton* bouton;
    SurfaceImageBouton* PictureBouton;

signals:
    void Click();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void Dispose();
    void Peint(const QString& etat);

    QString m_type;
    QString m_look;
    bool m_captionDefinie = false;
    QString m_etat;
    QString m_imagePeinte;
    int m_nbPeintures = 0;
};
