#pragma once
// "Journal modifications": asks the comment of a change-log entry; the comment comes back
// in the holder's str_valeur, empty when the dialog was closed without one.
#include <QDialog>

class ClassUneAdresse;
class QLabel;
class QLineEdit;
class QPushButton;

class frmJournalModif : public QDialog {
    Q_OBJECT
public:
    explicit frmJournalModif(QWidget* parent = nullptr);
    void Initialisation(ClassUneAdresse& un_Commentaire);

    QLabel* LabCommentaire;
    QLineEdit* Commentaire;
    QPushButton* Archiver;

private:
    void Archiver_Click();
    ClassUneAdresse* m_commentaire = nullptr;
};
