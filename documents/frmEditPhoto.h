#pragma once
// "PDF ou photo": the attachment of one PHOTO cell of the grid in a picture control that
// fills the window; the window follows the control's size at each display.
#include <QDialog>
#include <QSize>

class ControlPhoto;
class QLabel;
struct ArgsPhoto;

namespace TaillesEditPhoto {
// Sizes in twips. The window at its opening, from the field's size.
QSize Ouverture(QSize champ);
// The window after a later display of the field.
QSize ApresAffichage(QSize champ);
// The window springs back to 2000 wide, then 1500 high; the size unchanged otherwise.
QSize Minimale(QSize fenetre);
} // namespace TaillesEditPhoto

class frmEditPhoto : public QDialog {
    Q_OBJECT
public:
    explicit frmEditPhoto(QWidget* parent = nullptr);

    // Only keeps its arguments; the display comes when the window loads.
    void Initialisation(const QString& nom_table, const QString& taille_zone, const QString& no_instances,
                        const QString& rep_photo, const QString& dossier_pere, bool Modifiable);
    // The grid's PHOTO cell: a new window shown modal.
    static void Ouvre(const ArgsPhoto& a);

    ControlPhoto* Photo;
    QLabel* PictureTmp;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Charge();
    void PhotoRedimensionnee();

    QString m_nom_table, m_taille_zone, m_no_instances, m_rep_photo, m_dossier_pere;
    bool m_modifiable = false;
    bool m_charge = false;
    bool m_chargement = false;
};
