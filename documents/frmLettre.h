#pragma once
// The letter window: one document in the letter field with "Enregistrer", "Imprimer" and
// "Annuler", or, for a mailing, a scroll bar over its documents and a batch print. A
// document that is not RTF shows only the field's own buttons.
#include "documents/BarreMailing.h"

#include <QDialog>
#include <QStringList>

class ClassApplication;
class ControlLettre;
class QLabel;
class QPushButton;
class QScrollBar;
struct ArgsLettre;

class frmLettre : public QDialog {
    Q_OBJECT
public:
    explicit frmLettre(QWidget* parent = nullptr);

    void Initialisation(ClassApplication& appli, const QString& path_fichier, const QString& Suffixe, bool Modifiable,
                        bool LectureSeule = false);
    void InitListeMailing(const QStringList& liste_path_fichier);

    void Enregistrer_Click();
    void Imprimer_Click();

    // The grid's DOCUMENT cell: the window placed by the grid, shown modal. A document the
    // user may not modify opens read-only.
    static void Ouvre(const ArgsLettre& a);

    ControlLettre* Lettre;
    QPushButton* Enregistrer;
    QPushButton* Imprimer;
    QPushButton* Quitter;
    QScrollBar* ScrollMailing;
    QLabel* LabMailing;

    // Escape: the same way out as the close box, through the question.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void ScrollMailing_Change(int valeur);
    // Asks "Sauvegarder les modifications ?" when the letter changed; false on Annuler or
    // when the save asked for did not happen.
    bool QuitteDocument();

    ClassApplication* m_appli = nullptr;
    QString m_suffixe;
    bool m_modifiable = false;
    bool m_lecture_seule = false;
    BarreMailing m_barre;
    QStringList m_mailing;
    bool m_mise_en_place = false;
    int m_position = 1;
};
