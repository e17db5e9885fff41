#pragma once
// "Chargement d'un plan PDF": the PDF's pages become pictures (200 dpi, on white) in the
// user's folder, named after the PDF's base name and the page number from 0; the user
// leafs through them and the chosen page's picture path goes back to the caller.
#include <QDialog>
#include <QString>

class ClassUneAdresse;
class ControlBouton;
class QLabel;
class QPushButton;

class frmChargePlanPDF : public QDialog {
    Q_OBJECT
public:
    explicit frmChargePlanPDF(QWidget* parent = nullptr);

    // Copies and converts the PDF. False when it cannot be copied, read or rendered: the
    // message is shown and no page is offered.
    bool Initialisation(const QString& path_pdf, ClassUneAdresse& param_retour);
    void Charge_apercu_une_page(const QString& chemin);
    // The picture of page n.
    QString CheminPage(int n) const;
    int NbPages() const { return m_nb_pages; }
    void PagePrec_Click();
    void PageSuiv_Click();
    void Valider_Click();

    QLabel* Picture1;
    QLabel* LabNoPage;
    QPushButton* PagePrec;
    QPushButton* PageSuiv;
    ControlBouton* Valider;
    ControlBouton* Annuler;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Page(int n);

    QString NomBasePDF;
    QString m_dossier;
    ClassUneAdresse* m_retour = nullptr;
    int m_nb_pages = 0;
};
