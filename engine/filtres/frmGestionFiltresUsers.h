#pragma once
// Lists the user's own and the public saved filters of a filter-file prefix and deletes
// them; the files change only on OK, and then only by the lines deleted here.
#include <QDialog>
#include <QStringList>

class QPushButton;
class QTreeWidget;

class frmGestionFiltresUsers : public QDialog {
    Q_OBJECT
public:
    explicit frmGestionFiltresUsers(QWidget* parent = nullptr);

    QString G_PrefixeFichiersFiltre;

    // Run when the window is first shown.
    void Form_Load();
    void SupprimeFiltre(bool publique);
    void ValiderClick();

    QTreeWidget* ListePrivee;
    QPushButton* DelListePrivee;
    QTreeWidget* ListePublique;
    QPushButton* DelListePublique;
    QPushButton* Valider;
    QPushButton* Annuler;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool m_charge = false;
    QStringList m_retirees_privees;
    QStringList m_retirees_publiques;
};
