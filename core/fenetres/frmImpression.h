#pragma once
// The program's print dialog: the printer and its orientation, before anything is
// printed. Documents printed through the word processor or the spreadsheet use it; the
// grid's print features will use it too. "Imprimer" sets G_frmMain().G_OK_tmp; the
// caller clears it before showing the dialog.
#include <QDialog>
#include <QStringList>

class QListWidget;
class QRadioButton;
class QPushButton;

class frmImpression : public QDialog {
    Q_OBJECT
public:
    explicit frmImpression(QWidget* parent = nullptr);

    // Lists these printers and selects the current one (the installed printers at
    // construction).
    void RemplitListe(const QStringList& imprimantes);

    QListWidget* Imprimante = nullptr;
    QRadioButton* Portrait = nullptr;
    QRadioButton* Paysage = nullptr;
    QPushButton* Imprimer = nullptr;
    QPushButton* Annuler = nullptr;

private:
    void AfficheOrientation();
    void ImprimanteChoisie();
    void OrientationChoisie();

    // Set while the dialog writes its own options, so that it does not read them back.
    bool m_majEnCours = false;
};
