#pragma once
// "Importation d'un fichier txt": a TAB-separated or ";"-separated file chosen, its columns
// shown with the attribute each one goes to (pre-selected by title), and the import text
// built for the grid, which imports it by column names.
#include <QDialog>
#include <QList>
#include <QString>
#include <optional>

class ClassTable;
class ClassUneAdresse;
class ControlTableur;
class QComboBox;
class QLabel;
class QPushButton;

class frmImportGene : public QDialog {
    Q_OBJECT
public:
    static constexpr int NbSlots = 30;

    explicit frmImportGene(QWidget* parent = nullptr);
    void Initialisation(ClassTable& la_table, ClassUneAdresse& params);
    void Choisir_Click();
    void Generer_Click();
    // Shows the columns of this file, as a choice of it does.
    void AfficheColonnesFichier(const QString& chemin);

    // The grid's entry: refused for a table the user may not modify.
    static void Ouvre(ControlTableur& tableur, ClassUneAdresse& params);

    QComboBox* FormatFichier;
    QLabel* PathFichier;
    QPushButton* Choisir;
    QLabel* NbLignes;
    QComboBox* Virer1ereLigne;
    QLabel* labTitreColFichier;
    QLabel* labTitreColTable;
    QList<QLabel*> LibTitreCol;
    QList<QLabel*> TitreCol;
    QList<QComboBox*> Attribut;
    QPushButton* Generer;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    bool Csv() const;
    QString ChercheAttribut(const QString& titre) const;
    void Couleur(int i);
    void Hauteur(int bas_twips);
    // The records of the file, or nothing after the access message.
    std::optional<QList<QStringList>> Lignes(const QString& chemin);
    ClassTable* m_table = nullptr;
    ClassUneAdresse* m_params = nullptr;
};
