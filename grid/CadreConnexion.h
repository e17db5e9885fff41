#pragma once
// The frame "Connexion base MySQL" a grid shows over its upper part while a MySQL record is
// fetched: three numbered steps, each running, done ("OK") or failed ("KO").
#include <QFrame>

class QLabel;

class CadreConnexion : public QFrame {
    Q_OBJECT
public:
    explicit CadreConnexion(QWidget* parent);
    QLabel* Label3 = nullptr;
    QLabel* LabEtape[3] = {};
    QLabel* LabOK[3] = {};
    QLabel* LabQuitConnecting = nullptr;

    void Init(const QString& mess0, const QString& mess1, const QString& mess2);
    // A step other than 0, 1 or 2 changes nothing but shows the frame.
    void Etape(int no, const QString& etat);

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;
};
