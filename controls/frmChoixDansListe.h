#pragma once
// The choice-list window of the popup menu: a small resizable modal window holding a
// one-column list. Separators are blank lines and labels framed by dashes heading lines;
// neither can be chosen, unless the caller lets a heading be. The result goes to the holder
// given to Initialisation.
#include <QDialog>
#include <QString>

class ClassUneAdresse;
class QListWidget;
class QListWidgetItem;

class frmChoixDansListe : public QDialog {
    Q_OBJECT
public:
    explicit frmChoixDansListe(QWidget* parent = nullptr);

    // Valeur := 0 and Selection := "" in the holder, which receives the choice.
    void Initialisation(ClassUneAdresse* params_retour);
    // With titre_choisissable a heading keeps its look but can be chosen.
    void AddItem(const QString& libelle, bool titre_choisissable = false);
    // Sizes and places the window for the number of lines.
    void InitHauteurMax();

    // Place and size in twips, the window's frame included.
    int TopTwips() const;
    int HauteurTwips() const;
    void PlaceTwips(int gauche, int haut);

    // The lines' tags: "CHOIX" for a line that can be chosen, "SEP" for the others.
    static QString TagLigne(const QListWidgetItem* ligne);

    QListWidget* ListeChoix;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void ChoixLigne(QListWidgetItem* ligne);
    void FixeHauteurTwips(int haut, int hauteur);

    ClassUneAdresse* m_retour = nullptr;
};
