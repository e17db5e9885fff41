#pragma once
// "Exportation d'un projet métré": the folder and name of the file, the CSV1 columns or
// the Open Entreprise values, then the writer of the export code.
#include "exchange/ExportMetre.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class ClassTable;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class LienSiteInternet;

class frmExportMetre : public QDialog {
    Q_OBJECT
public:
    explicit frmExportMetre(QWidget* parent = nullptr);

    void Initialisation(std::shared_ptr<ClassTable> table_metre, const QString& valeur_instance,
                        const QString& type_export);

    void Parcourir_Click();
    void Enregistrer_Click();
    void Generer_Click();
    void LabSiteInternet_Click();

    QLabel* Label1;
    QLabel* LabFormatFichier;
    QFrame* FrameOrseZrd;
    LienSiteInternet* LabSiteInternet;
    QLabel* Label3;
    QLineEdit* PathDossier;
    QPushButton* Parcourir;
    QPushButton* Enregistrer;
    QLabel* LabNomFichier;
    QLineEdit* NomFichier;
    QFrame* FrameOpenEntreprise;
    QLineEdit* MvtSociete;
    QLineEdit* MvtAgence;
    QLineEdit* MvtType;
    QFrame* FrameColonnes;
    // In the order of the settings file's "COLONNES" line.
    QList<QCheckBox*> Colonnes;
    QPushButton* Generer;

private:
    QString CheminParametres() const;
    // The writer of the code, given the target path.
    void Exporte(const QString& chemin);

    std::shared_ptr<ClassTable> m_table;
    QString m_valeurs;
    QString m_code;
};
