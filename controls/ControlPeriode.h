#pragma once
// Choice of a period counted in months: first month, two-digit year, length in months and
// scale ("Mois", "Trimestre", "Semestre", "Année"), with ready-made periods relative to
// today and a list of whole calendar years. Every change made by the user is announced by
// PeriodeModifie with the four public variables.
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

class ControlPeriode : public QWidget {
    Q_OBJECT
public:
    explicit ControlPeriode(QWidget* parent = nullptr);

    // Its parts where they stand: layouts neither squeeze nor stretch it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Shows the period; without fonctionnement_graphique the scale list is hidden. Raises
    // no event; may be called again.
    void Initialisation(short mois_deb, short annee_deb, short amplitude_deb, const QString& echelle_deb,
                        bool fonctionnement_graphique);

    short G_MoisCourant = 0;
    short G_AnneeCourante = 0;
    short G_AmplitudeCourante = 0;
    QString G_EchelleCourante;

    QLabel* Titre;
    QComboBox* mois;
    QComboBox* annee;
    QComboBox* Amplitude;
    QComboBox* Echelle;
    QLabel* LibEchelle;
    QComboBox* PeriodeAAfficher;
    QComboBox* AnneeAAfficher;
    QPushButton* MoisPrecedent;
    QPushButton* MoisSuivant;

signals:
    void PeriodeModifie(short mois_deb, short annee_deb, short Amplitude, const QString& Echelle);

private:
    void AffichePeriode();
    void RemplitAmplitudes();
    void AligneSurEchelle();
    void DecalePeriode(short nb);
    void ChoixListe(QComboBox* liste);
    void ChoixEchelle();
    void ChoixPeriodeAAfficher();
    void ChoixAnneeAAfficher();
    void Decale(int sens);
    bool ListesNumeriques() const;
    void Annonce();

    bool MajEnCours = false;
};
