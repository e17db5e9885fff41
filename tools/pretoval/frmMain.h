#pragma once
// Pretoval's window: which capital a monthly payment repays (left), which monthly payment a
// capital costs (right), each with its franc values.
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;

namespace Pretoval {

class frmMain : public QWidget {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);

    // The window's load: placed at the top-left corner above other windows, then both
    // panels computed.
    void Form_Load();
    void CalculeCapital();
    void CalculeMensualite();

    QLineEdit* Mensualite1;
    QLabel* MensFr1;
    QLineEdit* Taux1;
    QComboBox* NbAnnee1;
    QLineEdit* CapitalEmprunt1;
    QLabel* CapitalFr1;
    QLineEdit* CapitalEmprunt2;
    QLabel* CapitalFr2;
    QLineEdit* Taux2;
    QComboBox* NbAnnee2;
    QLineEdit* Mensualite2;
    QLabel* MensFr2;
};

// The program's start-up once its application object exists (Plateforme::PrepareOutil).
void PrepareApplication();

} // namespace Pretoval
