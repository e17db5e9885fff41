#pragma once
// The next number a table's key counter gives, and how it numbers keys; OK writes both
// back, unless another user drew a key since the dialog read the counter.
#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmProchaineCle : public QDialog {
    Q_OBJECT
public:
    explicit frmProchaineCle(QWidget* parent = nullptr);

    // mot_cle: "NO_PROCHAINE_CLE|" + the key field's name.
    void Initialisation(const QString& mot_cle, const QString& nom_table);
    void Valider_Click();

    // The main window's menu entry: hourglass, the dialog modal over the main window.
    static void Ouvre(const QString& mot_cle, const QString& nom_table);

    QLabel* LabTable = nullptr;
    QLabel* NomTable = nullptr;
    QLabel* LibNoProchaineCle = nullptr;
    QLineEdit* NoProchaineCle = nullptr;
    QLabel* LabType = nullptr;
    QComboBox* TypeNumerotation = nullptr;
    QPushButton* Valider = nullptr;
    QPushButton* Annuler = nullptr;

private:
    QString m_nom_table;
    QString m_nom_attr;
    // The last number issued when the dialog read the counter.
    long m_lu = 0;
};
