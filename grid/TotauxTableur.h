#pragma once
// The texts of the grid's computed rows and zones, without a widget: sub-total cells,
// footer zones and the aggregates of one column over child rows. Numbers are read and
// written in the French form of core/Nombres.h.
#include <QSet>
#include <QString>
#include <QStringView>
#include <optional>

namespace TotauxTableur {

// Column 0 of a sub-total row.
inline constexpr QLatin1StringView MotSsTotal{"SsToTaUx"};

// A sub-total cell: the general form for the quantity column "Qte", else grouped with the
// currency's decimals (three when nb_dec_monnaie is 3, two otherwise).
QString TexteSsTotal(double somme, bool colonne_qte, int nb_dec_monnaie);

// The footer computation a field declares.
enum class CalculPied { Aucun, SommeEntiere, SommeDecimale, NombreDifferent };
// "SOMME_DBL", any other "SOMME_..." (whole sum), "NOMBRE_DIFFERENT", or nothing.
CalculPied CalculDe(const QString& calcul_colonne);
// The whole number nearest to v, halves to the even neighbour, in plain digits.
QString EntierPair(double v);
// "S(libelle)=..." for the sums, "Nb(libelle)=..." for the count.
QString TextePied(CalculPied calcul, const QString& libelle, double valeur, int nb_dec_monnaie);

// The different texts of a column, letter case ignored; empty cells are no value.
class TextesDifferents {
public:
    void Ajoute(QStringView texte);
    qsizetype Nombre() const { return m_vus.size(); }

private:
    QSet<QString> m_vus;
};

// One aggregate of a column over child rows, fed cell by cell in row order (sub-total rows
// left out by the caller). The operators are the formula keywords, compared exactly:
// "SOMME_FILS", "NB_FILS_TABLO", "MIN_FILS", "MAX_FILS" give number text ("0" when no cell
// counts); "MIN_FILS_DATE", "MAX_FILS_DATE" the earliest or latest date as its cell holds
// it; "LISTE_STR_FILS" (", "), "TEXTE_STR_FILS", "TEXTE_STR_LISTE_FILS", "LISTE_HTML_PHOTOS"
// (";") and "LISTE_STRCAT_FILS" (nothing) the non-empty cells joined; any other text "".
// For "LISTE_HTML_PHOTOS" the result is the list of picture keys: the caller turns it into
// tags with OutilsHTML::BalisePhotoHtml and the folder of its table.
class AgregatFils {
public:
    explicit AgregatFils(const QString& operateur);
    void Ajoute(const QString& cellule);
    QString Resultat() const;
    bool ListePhotos() const { return m_op == Op::Photos; }

private:
    enum class Op { Aucun, Somme, Nombre, Min, Max, MinDate, MaxDate, Liste, Photos };
    Op m_op = Op::Aucun;
    QString m_separateur;
    double m_valeur = 0;
    bool m_trouve = false;
    QString m_texte;
    std::optional<qint64> m_jour;
};

} // namespace TotauxTableur
