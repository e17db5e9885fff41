#pragma once
// A grid's rows read back as GetTabValeurs(false) gives them, piece by piece, for a save that
// writes each piece as it comes: the same text, never made whole. The grid is not redrawn
// while a pass reads it, and its current cell is given back after each pass.
#include "engine/ControlBD.h"

#include <QString>

class ControlTableur;

class LectureTableur : public SourceEnregistrements {
public:
    explicit LectureTableur(ControlTableur& tableur) : m_tableur(tableur) {}
    ~LectureTableur() override { FinPasse(); }
    LectureTableur(const LectureTableur&) = delete;
    LectureTableur& operator=(const LectureTableur&) = delete;

    void Recommence() override;
    bool Suivant(QStringView& morceau) override;
    void Fin() override { FinPasse(); }
    QString Brouillon() const override;
    Disque::Lecture LectureOrigine() const override;
    // The rows of the text, held-back rows included, as its CR LF count them.
    qsizetype NbLignes() const;

private:
    void FinPasse();

    ControlTableur& m_tableur;
    QString m_morceau;
    bool m_en_passe = false;
    bool m_stockees = false;
    int m_ligne = 1;
    qsizetype m_cachee = 0;
    int m_ligne_courante = 0;
    int m_colonne_courante = 0;
};
