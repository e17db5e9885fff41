#pragma once
// What the chart window decides before it draws: the summaries of its buttons, the charts
// of one summary, the rows a chart keeps, and where the chart reads its cells.
#include "charts/calcul/PeriodesGraphique.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class ClassTable;
class ClassUnGraphique;

using ListeGraphiques = QList<std::shared_ptr<ClassUnGraphique>>;

inline constexpr int NbBoutonsSommaires = 6;
inline const QString SommaireLibre = QStringLiteral("Vide");

// The six buttons' captions: the distinct summaries in order of first appearance, "Vide"
// for a free button; a seventh summary gets none.
QStringList BoutonsSommaires(const ListeGraphiques& graphiques);
// The charts of one summary, in list order.
ListeGraphiques OngletsDuSommaire(const ListeGraphiques& graphiques, const QString& sommaire);

// The rows that pass the chart's row condition. A condition field the table does not have
// keeps no row and says so in erreur.
QStringList LignesDuGraphique(const ClassUnGraphique& g, const ClassTable& table, const QStringList& lignes,
                              QString* erreur = nullptr);

// Where the chart reads its date, amount, category and zoom. A field the table does not
// have, a dotted reference whose first part is not a TABLO field, or a date or category in
// a sub-table with the amount outside it: no settings, and the message to show.
std::optional<ReglagesPeriodes> ResoudReglages(const ClassTable& table, const QString& AttrDate,
                                               const QString& AttrMontant, const QString& AttrCateg,
                                               const QString& AttrZoom, QString& message);
