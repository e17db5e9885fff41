#pragma once
// Tarivo's window: from a supplier's list price and a discount to the purchase price, the
// band's coefficients, the selling price, the amount and the margins.
#include "tools/tarivo/CalculsPrix.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;

namespace Tarivo {

class frmMain : public QWidget {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);

    // Stores the coefficient file and the column names, then loads the bands.
    void Initialisation(const QString& path_fichier_coeff, const QString& params_tarivo);
    // Reads the coefficient file into the band lists and tells what is missing.
    void ChargeTableCoeffs();
    void CalculePrix();
    // The window's load: placed at the top-left corner above other windows, first
    // computation, focus to the list price.
    void Form_Load();

    const TableCoeffs& Bandes() const { return m_bandes; }
    const QString& FichierCoeffs() const { return m_fichierCoeffs; }
    const Colonnes& NomsColonnes() const { return m_colonnes; }
    // True when the box's text is empty or a number.
    static bool EstValide(const QLineEdit* boite);

    QLineEdit* PF;
    QLineEdit* Remise;
    QLineEdit* PA;
    QLineEdit* CoeffA;
    QCheckBox* AX;
    QLineEdit* CoeffB;
    QCheckBox* PB;
    QLineEdit* PU;
    QLineEdit* Qte;
    QLineEdit* MontantHT;
    QLineEdit* MB;
    QLineEdit* MBpourc;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void SaisieChangee(QLineEdit* boite);
    static void Colore(QLineEdit* boite, bool valide);

    bool EnChargement = false;
    QString m_fichierCoeffs;
    Colonnes m_colonnes;
    TableCoeffs m_bandes;
};

// The program's start-up once its application object exists (Plateforme::PrepareOutil).
void PrepareApplication();

} // namespace Tarivo
