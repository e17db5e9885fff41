#pragma once
// The splash window shown while the main window is built: product name, version, the
// maker's or a partner's picture and one line of progress text. It reads the login
// window's settings object. No border, no button: the program entry closes it.
#include <QWidget>

class QFrame;
class QLabel;

class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    // Sets the progress text and lets the pending window messages run once, so that the
    // text is painted at once.
    void MessageEnCours(QString& mess);

    QFrame* Shape1;
    QLabel* Label1;
    QLabel* NomProduit;
    QLabel* version;
    QLabel* Message;
    QLabel* LabZelphane1;
    QLabel* LabCredit;
    QLabel* ImageZelphane1;
    QLabel* ImageMIRVAUD;
    QLabel* ImageTREVANNE;
    QLabel* ImageOSTRELLE;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Form_Load();
    bool m_charge = false;
};
