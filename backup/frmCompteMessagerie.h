#pragma once
// The current user's mail account: the servers the table exchange sends and reads through.
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

class frmCompteMessagerie : public QDialog {
    Q_OBJECT
public:
    explicit frmCompteMessagerie(QWidget* parent = nullptr);

    void Valider_Click();

    static void Ouvre(QWidget* parent);

    QLineEdit* ServeurSmtp = nullptr;
    QLineEdit* ServeurImap = nullptr;
    QLineEdit* Utilisateur = nullptr;
    QLineEdit* MotDePasse = nullptr;
    QLineEdit* Adresse = nullptr;
    QCheckBox* SansChiffrement = nullptr;
    QPushButton* Valider = nullptr;
    QPushButton* Quitter = nullptr;
};
