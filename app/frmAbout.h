#pragma once
// The About box: product name, version, the supplier's name, address and telephone, and
// the maker's web-site link. The caller sets G_appli, then shows the box modal.
#include <QDialog>
#include <memory>

class ClassApplication;
class LienSiteInternet;
class QLabel;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    std::shared_ptr<ClassApplication> G_appli;

    QLabel* NomProduit;
    QLabel* version;
    QLabel* Fournisseur;
    QLabel* Adresse1;
    QLabel* CPVille;
    QLabel* LabTelFournisseur;
    QLabel* TelFournisseur;
    LienSiteInternet* SiteInternet;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Form_Load();
    void SiteInternet_Click();
    bool m_charge = false;
};
