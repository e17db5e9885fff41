#pragma once
// The tables mailed by other installations: the exchange messages of the user's mailbox,
// each integrated on request into its table, then deleted from the mailbox.
#include <QDialog>
#include <QHash>

class GrilleFlex;
class QPushButton;

class frmImportInternet : public QDialog {
    Q_OBJECT
public:
    explicit frmImportInternet(QWidget* parent = nullptr);

    void Valider_Click();

    // The keys of an exchange message's body: lines holding exactly one "=", a later line
    // replacing an earlier one of the same key.
    static QHash<QString, QString> Cles(const QString& corps);
    // A folder inside the application folder: relative, without ":" and without "..".
    static bool DossierInterieur(const QString& bd);
    // A subject the export window writes.
    static bool EstSujetEchange(const QString& sujet);

    // The main window's "IMPORT_INTERNET".
    static void Ouvre();

    GrilleFlex* MSFlexGrid1 = nullptr;
    QPushButton* Compte = nullptr;
    QPushButton* Valider = nullptr;
    QPushButton* Quitter = nullptr;

private:
    void ChargeListeMessages();
};
