#pragma once
// "Mise à jour du schéma de ma BD MySql": for every table kept on one database, the schema
// file (field names, LF, MySQL type codes) placed in the interface folder and the schema page
// called; each table's answer page is shown under a tab of its own.
#include <QDialog>
#include <QList>

class QLabel;
class QNetworkAccessManager;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;

class frmSchemaMySql : public QDialog {
    Q_OBJECT
public:
    explicit frmSchemaMySql(QWidget* parent = nullptr);
    void Initialisation(const QString& id_bd);

    QLabel* la_bd;
    QTreeWidget* ListeTables;
    QPushButton* MajSchema;
    QLabel* message;
    QTabWidget* TabStrip1;
    QPushButton* Quitter;
    // One result page per table, made when needed.
    QList<QTextBrowser*> Pages;
    // Requests still loading.
    int EnCours() const { return m_en_cours; }

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    void Charge();
    void MajSchema_Click();
    QString id_bd;
    bool m_charge = false;
    int m_en_cours = 0;
    QNetworkAccessManager* m_reseau = nullptr;
};
