#pragma once
// A plan field's drawings as the record keeps them: a sub-table text in another field of
// the record ("|" between rows, "¤" between cells, columns by name from its header), whose
// points are written "x-y" in whole plan units joined by ";".
#include "plans/ClassesPlan.h"

#include <QString>
#include <functional>
#include <memory>

class ClassAttribut;
class ClassTable;
class ControlZoneCarto;

namespace DessinsZoneCarto {

QString GetTextePoints(const ListePointsCarte& liste);
// Pairs that do not split in two are passed over; a coordinate that is no number throws.
ListePointsCarte GetListePoints(const QString& texte);

// Fills the zone's drawings from the record (its values joined by TAB) and redraws it.
// "Erreur ChargeDL_ZoneCarto: Colonne absente !!" when a required column is missing.
void ChargeDL_ZoneCarto(ControlZoneCarto& zone, const ClassAttribut& attr_zone, const ClassTable& table,
                        const QString& tab_valeurs);

} // namespace DessinsZoneCarto

namespace DessinsZoneCarto {

inline constexpr QChar Cellule = QChar(0xA4);

// The fixed header of a list this program starts or rewrites: 16 columns.
QString EnteteListe();
// One drawing's row, key cell empty; the thickness in the general form after an update,
// two decimals at creation.
QString LigneListe(const ClassUnDessin& d, bool epaisseur_generale);
// Creation: the row appended to the list (already brought to the table's columns), or to
// the fixed header when the list is empty.
QString AjouteALaListe(const QString& liste, const ClassUnDessin& d);
// Update: every row rewritten into the fixed columns, the drawing's own from it. False and
// the list untouched when a required column is missing (the caller says so). A list with
// no row is left as it is.
bool MajListe(QString& liste, const ClassUnDessin& d);
// Deletion: the stored header and every other non-empty row as stored. False when the
// list has no IdDessin column.
bool SupprimeDeListe(QString& liste, const QString& id_dessin);

// The rows of a sub-quote that carry the Id as a whole inner cell, joined by "|"; the
// header row is never one of them.
QString LignesDuDessin(const QString& ss_devis, const QString& id_dessin);
// The editor's rows (TAB and CR LF) in sub-table form; "|" and "¤" in a cell become "/"
// and "o" so that they cannot split it.
QString LignesEnSousTable(const QString& lignes_editeur);

// The graphic sub-quote written anew: header (the table's, cells joined by TAB), blank row,
// the title block when there is a title, then per drawing that has rows its label row,
// its rows and a blank row. lignes_de gives a drawing's rows.
QString RebuildSsDevis(const QString& entete_table, const QString& titre, const QList<std::shared_ptr<ClassUnDessin>>& dessins,
                       const std::function<QString(const ClassUnDessin&)>& lignes_de);
// A type's default materials for a new drawing: IdDessin and TypeDessin cells set; "" when
// the template has no data row or lacks one of the two columns.
QString GabaritMatDefaut(const QString& mat_defaut, const ClassUnDessin& d);
// The converted template's rows appended to the converted sub-quote; the template itself
// when the sub-quote is empty.
QString AjouteMatDefaut(const QString& ss_devis, const QString& gabarit);

} // namespace DessinsZoneCarto
