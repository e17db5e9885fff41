#pragma once
// The small bar curve of a record's COURBE field: each point puts its value on a run of
// whole positions, overlapping points add up, two arrowed axes with their captions and the
// totals at positions 1 and 17 written as amounts. Its picture can be written as the
// record's JPEG file, which merged documents insert.
#include "charts/calcul/CalculCourbe.h"
#include "core/services/DiversTextes.h"

#include <QWidget>
#include <vector>

class QLabel;

class ControlCourbe : public QWidget {
    Q_OBJECT
public:
    // The design size, in twips, until Initialisation gives another.
    explicit ControlCourbe(QWidget* parent = nullptr, int largeur = 6270, int hauteur = 2940);

    // Writes the picture as "I" + no_instances + ".jpg" in rep_courbe (relative to the
    // application folder, made when missing), replaced whole. Nothing is written for an
    // instance that is not seven digits; false when nothing was written.
    bool GeneImageCourbe();
    void Clear();
    // Sizes in twips; a zero maximum is taken from the data at the next drawing.
    void Initialisation(const QString& lib_axe_x, const QString& lib_axe_y, int largeur, int hauteur, int Couleur,
                        double val_max_x, double val_max_y, const QString& no_instances, const QString& rep_courbe);
    void AddNouvelleValeur(double X, double Y, double Amplitude);
    // Draws the curve; throws CalculCourbe::HorsLimites for a range or a place beyond the
    // 32-bit range (the picture then stays as far as it was drawn).
    void Refresh();

    const QImage& Image() const { return m_zone.image; }
    const std::vector<ClassValeurCourbe>& Points() const { return m_points; }
    // The scale of the last drawing.
    double val_max_x() const { return m_val_max_x; }
    double val_max_y() const { return m_val_max_y; }

    QLabel* PictureCourbe;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // False when a scale width is 0: nothing more is drawn.
    bool DessineAxes(double min_x, double max_x, double max_y);
    void DessineBarres(const std::vector<CalculCourbe::Palier>& paliers);
    void EcritValeur(long long p, double total);
    void Montre();
    // The picture and its label at the widget's size; a new size starts a blank picture.
    void AjusteImage();

    std::vector<ClassValeurCourbe> m_points;
    QString m_lib_axe_x, m_lib_axe_y;
    int m_couleur = 0;
    double m_val_max_x = 0, m_val_max_y = 0;
    QString m_no_instances, m_rep_courbe;
    double m_min_x = 0, m_min_y = 0, m_ecart_x = 0, m_ecart_y = 0;
    int m_x0 = 100, m_y0 = 0, m_w = 0, m_h = 0;
    Divers::ZoneImage m_zone;
};
