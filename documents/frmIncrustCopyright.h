#pragma once
// "Incrustation d'un texte ou d'un copyright": the text to burn into a picture, its place,
// colour, size and attributes, previewed on the field's picture. OK fills the description
// and keeps the choices in "copyright_photo.dat"; Annuler empties its text.
#include <QDialog>

class ClassIncrustCopyright;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class ZonePhoto;

class frmIncrustCopyright : public QDialog {
    Q_OBJECT
public:
    explicit frmIncrustCopyright(QWidget* parent = nullptr);

    // Both kept for the dialog's life; loads the last choices.
    void Initialisation(ClassIncrustCopyright& params, ZonePhoto* PicturePhoto);

    QLineEdit* LeCopyright;
    QToolButton* InsertCopyright;
    QComboBox* Position;
    QCheckBox* Gras;
    QCheckBox* Italique;
    QCheckBox* Souligne;
    QPushButton* Couleur;
    QComboBox* Taille;
    QPushButton* Rafraichir;
    QPushButton* Valider;
    QPushButton* Annuler;

    int CouleurChoisie() const { return m_couleur; }

private:
    void AfficheApercu();
    void Remplit(ClassIncrustCopyright& description) const;
    void FixeCouleur(int couleur);
    void InsereSigne();
    void ChoisitCouleur();
    void Valider_Click();
    void Annuler_Click();

    ClassIncrustCopyright* m_params = nullptr;
    ZonePhoto* m_photo = nullptr;
    int m_couleur = 0;
};
