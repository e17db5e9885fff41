#pragma once
// The picture or attached document of a record field (a JPEG or GIF picture, a Flash
// animation, a PDF, a Word, Excel or PowerPoint document) and its thumbnail, kept as files
// beside the table's data: choose, paste, copy, delete, open, and burn a text into a
// JPEG picture. This control does every write and deletion of these files; its caller
// gives their path.
#include "documents/PhotosFichiers.h"

#include <QWidget>

class QLabel;
class QPdfDocument;
class QPdfView;
class QToolButton;
class VQ_popup;
class ZonePhoto;

class ControlPhoto : public QWidget {
    Q_OBJECT
public:
    // The design size in twips, until a display sizes the control to what it shows.
    explicit ControlPhoto(QWidget* parent = nullptr, int largeur = 3615, int hauteur = 3000);

    // path_fichier: folder and base name relative to the application folder, without
    // extension ("Donnees\Photos\P0000005"); sizes in pixels. Shows the attachment and
    // raises Resize; an empty path changes nothing.
    void Initialisation(const QString& path_fichier, const QString& rep_photo, int larg_zone, int haut_zone,
                        int larg_timbre, int haut_timbre, bool Modifiable, bool gestion_copyright,
                        bool seulement_jpg = false, bool pas_optimisation = false);
    // The natural picture's height over its width; 0 without a picture.
    double GetRapportHL() const;
    void Choisir_Click();
    // The open dialog; the chosen program path, or "".
    QString ChoisirUnFichierImage();

    void Effacer_Click();
    // A click on a document's label or logo.
    void OuvreDocument();
    void PutCopyright_Click();
    // The right-click menu's choice ("COPIER", "COLLER_PP").
    void ClicSurPopup(short indice, const QString& MotCle);

    // The caption of what is shown (its name, a picture's size), whole; the label shows it
    // shortened when the control is too narrow for it.
    QString Libelle() const { return m_libelle; }
    // F\B, program form; "" before the first display.
    QString Base() const { return m_base; }
    PhotosFichiers::Genre GenreAffiche() const { return m_genre; }
    // The folder of the kind icons.
    static QString DossierIcones();

    QToolButton* Choisir;
    QToolButton* Effacer;
    QToolButton* PutCopyright;
    QLabel* LabIdPhoto;
    ZonePhoto* PicturePhoto;
    QLabel* ImagePhoto;
    QPdfView* ZoneWeb;
    QLabel* LabDocAutre;
    QLabel* LabDocAutre2;
    QLabel* LogoDOC;
    QLabel* LogoXLS;
    QLabel* LogoPPS;
    VQ_popup* popup;

signals:
    void Resize();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Affiche();
    void MontreLibelle(const QString& libelle);
    // False (the previous picture kept) when the file is no readable picture.
    bool ChargeImage(const QString& fichier);
    void MontreDocument(const QString& fichier);
    void Stocke(const PhotosFichiers::Stockage& s);
    void MenuPhoto();
    int HautBande() const;

    QString m_path, m_rep_photo, m_base, m_libelle;
    int m_larg_zone = 0, m_haut_zone = 0, m_larg_timbre = 100, m_haut_timbre = 70;
    bool m_modifiable = false, m_gestion_copyright = false, m_seulement_jpg = false, m_pas_optimisation = false;
    PhotosFichiers::Genre m_genre = PhotosFichiers::Genre::Aucun;
    QPdfDocument* m_pdf;
};
