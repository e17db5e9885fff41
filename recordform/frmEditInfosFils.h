#pragma once
// "Infos Fils": one child record in a record form of its own, scrolled inside a pane,
// saved by OK through the database control; the caller gets back the record's
// identifying text, the dots and its key. A child table that may not be written opens
// read-only: the form locked, OK greyed, and no question on closing.
#include "recordform/AffichageFiche.h"
#include <memory>
#include <QDialog>
#include <QString>

class ClassTable;
class ClassUneAdresse;
class ControlBouton;
class ControlInfo;
class QLabel;
class QScrollBar;
struct ArgsInfosFils;

class frmEditInfosFils : public QDialog {
    Q_OBJECT
public:
    explicit frmEditInfosFils(QWidget* parent = nullptr);

    void Initialisation(const QString& lib_table, const QString& nom_table, const QString& identifiant,
                        ClassUneAdresse& identifiant_sortie, const QString& nom_table_pere, const QString& tab_val_pere,
                        bool ModeEcriture, const QString& dossier_pere);
    // Made, initialised and shown modal.
    static void Ouvre(const ArgsInfosFils& a, ClassUneAdresse& sortie);

    bool Ecriture() const { return m_ecriture; }

    QWidget* Fenetre;
    // Its border while the form scrolls in it.
    std::unique_ptr<AffichageFiche::CadrePanneau> CadreFenetre;
    ::ControlInfo* ControlInfo;
    QScrollBar* VScroll;
    ControlBouton* Valider;
    ControlBouton* Quitter;
    QLabel* HardCopy;

public slots:
    // Closing by any way asks first when the record changed.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Valider_Click();
    void MajScroll();
    void Defile(int valeur);

    QString m_nom_table;
    QString m_cle;
    QString m_dossier_pere;
    QString m_nom_table_pere;
    bool m_ecriture = false;
    ClassUneAdresse* m_sortie = nullptr;
};
