#pragma once
// "Préférences": what printed documents show: the company lines with their size and
// colour, the header font, the footer lines, the currency, the title colours of printed
// tables and the logos. OK copies the controls into the settings object and saves the
// preferences file; Annuler and the close box change nothing.
#include <QDialog>
#include <QList>

class BoutonCouleur;
class ClassApplication;
class ControlBD;
class ControlBouton;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmPreferences : public QDialog {
    Q_OBJECT
public:
    explicit frmPreferences(ControlBD& bd, QWidget* parent = nullptr);

    void Initialisation(ClassApplication& appli);

    QLabel* LabTitre;
    QFrame* ShapeCoord;
    QFrame* ShapeCoul;
    QFrame* ShapePied;
    QFrame* ShapeMonnaie;

    QLineEdit* SteNom;
    QPlainTextEdit* SteAdresse;
    QLineEdit* SteCP;
    QLineEdit* SteVille;
    QLineEdit* SteTel;
    QLineEdit* SteFax;
    QLineEdit* SteEmail;
    QLineEdit* SteActivite;
    QLineEdit* SteActivit2;
    QLineEdit* SteMention;
    QLineEdit* SteMentFact;
    QLineEdit* StePiedLigne1;
    QLineEdit* StePiedLigne2;

    QComboBox* SteNomTaille;
    QComboBox* SteAdresseTaille;
    QComboBox* SteCPTaille;
    QComboBox* SteVilleTaille;
    QComboBox* SteTelTaille;
    QComboBox* SteFaxTaille;
    QComboBox* SteEmailTaille;
    QComboBox* SteActiviteTaille;
    QComboBox* SteActivit2Taille;
    QComboBox* SteMentionTaille;
    QComboBox* SteMentFactTaille;
    QComboBox* StePiedLigne1Taille;
    QComboBox* StePiedLigne2Taille;

    BoutonCouleur* SteNomCoul;
    BoutonCouleur* SteAdresseCoul;
    BoutonCouleur* SteCPCoul;
    BoutonCouleur* SteVilleCoul;
    BoutonCouleur* SteTelCoul;
    BoutonCouleur* SteFaxCoul;
    BoutonCouleur* SteEmailCoul;
    BoutonCouleur* SteActiviteCoul;
    BoutonCouleur* SteActivit2Coul;
    BoutonCouleur* SteMentionCoul;
    BoutonCouleur* SteMentFactCoul;
    BoutonCouleur* StePiedLigne1Coul;
    BoutonCouleur* StePiedLigne2Coul;

    QComboBox* StePolice;
    QLineEdit* SteMonnaie;
    QLineEdit* SteLibMonnaie;
    QLineEdit* SteCentMonnaie;
    QComboBox* SteNbDecMonnaie;

    BoutonCouleur* coul_fond_titres;
    BoutonCouleur* coul_fore_titres;
    BoutonCouleur* coul_fond_lig_titre;
    BoutonCouleur* coul_fore_lig_titre;

    // "Logo 1" to "Logo 5", index 0 to 4.
    QList<QPushButton*> Logo;

    ControlBouton* Valider;
    ControlBouton* Annuler;

private:
    void ChoisirCouleurBouton(BoutonCouleur* bouton);
    void Logo_Click(int index);
    void EnregistrePreferences();

    ControlBD& m_bd;
    ClassApplication* m_appli = nullptr;
};
