/*
 * Converts the drawings of a plan zone to and from their text form, a list of rows joined by "|"
 * whose first row names the columns and whose cells are parted by Cellule. ChargeDL_ZoneCarto
 * reads such a list into the zone's G_DL, and is the one function here that changes the zone. The
 * others work on strings: they add, replace or remove a drawing's row in the list, and build or
 * extract the rows that drawings have in a sub-quote. Columns are found through the header by name
 * when a list is read, but rows are written in the fixed order of EnteteListe.
 */
#include "plans/DessinsZoneCarto.h"

#include "core/Nombres.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "platform/Messages.h"
#include "plans/ControlZoneCarto.h"

#include <QHash>
#include <algorithm>
#include <stdexcept>

namespace DessinsZoneCarto {

namespace {

// Column positions by name; a name present twice counts at its last position.
QHash<QString, int> Colonnes(const QString& entete) {
    QHash<QString, int> col;
    const QStringList noms = entete.split(Cellule);
    for (int i = 0; i < noms.size(); ++i) col[noms[i]] = i;
    return col;
}

// A list lacking one of these columns is refused by both ChargeDL_ZoneCarto and MajListe. The
// remaining columns of EnteteListe are optional, and both functions have a fallback for them.
const QStringList& ColonnesRequises() {
    static const QStringList requises = {"IdDessin", "Libelle", "Type", "Points", "Mesure", "Hauteur", "Epaisseur", "UnitEpais"};
    return requises;
}

QString F2(double v) { return Nombres::Format(v, QStringLiteral("0.00")); }

} // namespace

// Gives "x-y" pairs joined by ";", so points (120, 45) and (300, 80) become "120-45;300-80", the
// form GetListePoints takes apart. An empty list gives an empty text.
QString GetTextePoints(const ListePointsCarte& liste) {
    QStringList paires;
    for (const PointPlan& p : liste)
        paires << QString::number(Plan::Proche(p->X_carte_pixels)) + '-' + QString::number(Plan::Proche(p->Y_carte_pixels));
    return paires.join(';');
}

ListePointsCarte GetListePoints(const QString& texte) {
    ListePointsCarte liste;
    if (texte.isEmpty()) return liste;
    for (const QString& paire : texte.split(';')) {
        const QStringList xy = paire.split('-');
        // A piece that does not split into exactly two parts is passed over, such as the empty one
        // left by a trailing ";". Two parts of which one is not a number throw instead, and the
        // caller must catch that.
        if (xy.size() != 2) continue;
        bool ok_x = false, ok_y = false;
        auto p = std::make_shared<ClassPointCarte>();
        p->X_carte_pixels = Nombres::Lit(xy[0], &ok_x);
        p->Y_carte_pixels = Nombres::Lit(xy[1], &ok_y);
        if (!ok_x || !ok_y) throw std::invalid_argument("coordonnée illisible");
        liste.append(p);
    }
    return liste;
}

void ChargeDL_ZoneCarto(ControlZoneCarto& zone, const ClassAttribut& attr_zone, const ClassTable& table,
                        const QString& tab_valeurs) {
    // The old drawings go first, so a field without a list, or a list that cannot be read, leaves
    // the zone empty and not with the previous record's drawings.
    zone.G_DL = Collection<Dessin>();
    const QStringList type = attr_zone.TypeAttr.split(':');
    // The fourth ":" part of the field's type names the attribute holding the list; its index in
    // the table is also the index of its value in the tab-separated tab_valeurs. With fewer parts
    // no list is read.
    const QString nom_liste = type.size() >= 4 ? type[3] : QString();
    const qsizetype position = nom_liste.isEmpty() ? -1 : table.ListeAttribut.IndexOf(nom_liste);
    const QStringList valeurs = tab_valeurs.split('\t');
    const QStringList lignes = position >= 0 ? valeurs.value(position).split('|') : QStringList();
    if (lignes.size() >= 2) {
        const QHash<QString, int> col = Colonnes(lignes[0]);
        bool complet = true;
        for (const QString& c : ColonnesRequises()) complet = complet && col.contains(c);
        if (!complet) {
            Plateforme::MsgBox(QStringLiteral("Erreur ChargeDL_ZoneCarto: Colonne absente !!"));
        } else {
            // A row too short for a column it must give, or a point that is no number, ends
            // the loading there; the drawings before it stay.
            try {
                for (qsizetype r = 1; r < lignes.size(); ++r) {
                    const QStringList c = lignes[r].split(QChar(0xA4));
                    // Reads a required column, whose presence in the header was checked above, so
                    // only the row's length remains to be tested. The exception leaves the row
                    // loop altogether.
                    auto cellule = [&](const QString& nom) {
                        const int i = col.value(nom);
                        if (i >= c.size()) throw std::out_of_range("cellule absente");
                        return c[i];
                    };
                    // Position 0 belongs to the internal key, so it also stands for "column
                    // absent" and gives nullopt, which keeps the drawing's default. A column that
                    // is in the header but beyond the end of the row still throws.
                    auto optionnelle = [&](const QString& nom) -> std::optional<QString> {
                        const int i = col.value(nom, 0);
                        if (i <= 0) return std::nullopt;
                        if (i >= c.size()) throw std::out_of_range("cellule absente");
                        return c[i];
                    };
                    // A text that is no number leaves the field at its default and loading goes
                    // on, unlike an unreadable point, which stops it.
                    auto nombre = [](const QString& t, double& v) {
                        bool ok = false;
                        const double lu = Nombres::Lit(t, &ok);
                        if (ok) v = lu;
                    };
                    // The blank row a sub-table keeps under its header names no drawing.
                    if (cellule("IdDessin").isEmpty()) continue;
                    auto d = std::make_shared<ClassUnDessin>();
                    d->Id = cellule("IdDessin");
                    d->Libelle = cellule("Libelle");
                    d->TypeDessin = cellule("Type");
                    nombre(cellule("Mesure"), d->MesureDessin);
                    nombre(cellule("Hauteur"), d->HauteurDessin);
                    nombre(cellule("Epaisseur"), d->EpaisseurDessin);
                    if (auto v = optionnelle("Largeur")) nombre(*v, d->LargeurDessin);
                    d->UnitEpaisDessin = cellule("UnitEpais");
                    if (auto v = optionnelle("MetreAuto")) d->MetreAuto = *v;
                    if (auto v = optionnelle("UnitePente")) d->UnitePente = *v;
                    if (auto v = optionnelle("ChapDessin")) d->ChapDessin = *v;
                    if (auto v = optionnelle("ChapProjet")) d->ChapProjet = *v;
                    if (auto v = optionnelle("ADeduire")) nombre(*v, d->ADeduire);
                    if (auto v = optionnelle("Pente")) nombre(*v, d->Pente);
                    if (d->MetreAuto != QLatin1String("OUI") && d->MetreAuto != QLatin1String("NON"))
                        d->MetreAuto = QStringLiteral("OUI");
                    d->ListePoints = GetListePoints(cellule("Points"));
                    // The drawing joins the zone only after its points have been read, so a row
                    // that throws midway leaves no half-filled drawing behind.
                    zone.G_DL.Add(d, d->Id);
                }
            } catch (const std::exception&) {
            }
        }
    }
    // Runs on every path, including a missing column or an interrupted load, so the display
    // matches whatever G_DL now holds.
    zone.Refresh_Ecran(true);
}

QString EnteteListe() {
    return QStringLiteral("EnTeTe:ClE_InTeRnE\u00A4IdDessin\u00A4Type\u00A4Libelle\u00A4Points\u00A4Mesure\u00A4Hauteur"
                          "\u00A4Largeur\u00A4Epaisseur\u00A4UnitEpais\u00A4MetreAuto\u00A4ADeduire\u00A4Pente"
                          "\u00A4UnitePente\u00A4ChapDessin\u00A4ChapProjet");
}

// The cells must stay in the order of EnteteListe, since nothing but position ties them to their
// column. The first one, under the internal key, is left empty.
QString LigneListe(const ClassUnDessin& d, bool epaisseur_generale) {
    const QStringList cellules = {QString(),
                                  d.Id,
                                  d.TypeDessin,
                                  d.Libelle,
                                  GetTextePoints(d.ListePoints),
                                  F2(d.MesureDessin),
                                  F2(d.HauteurDessin),
                                  F2(d.LargeurDessin),
                                  epaisseur_generale ? Nombres::Format(d.EpaisseurDessin) : F2(d.EpaisseurDessin),
                                  d.UnitEpaisDessin,
                                  d.MetreAuto,
                                  F2(d.ADeduire),
                                  F2(d.Pente),
                                  d.UnitePente,
                                  d.ChapDessin,
                                  d.ChapProjet};
    return cellules.join(Cellule);
}

// The new row is laid out in EnteteListe order whatever header liste carries, so a list that is
// not empty must already have that order. An empty one receives the header first.
QString AjouteALaListe(const QString& liste, const ClassUnDessin& d) {
    return (liste.isEmpty() ? EnteteListe() : liste) + '|' + LigneListe(d, false);
}

// Rewrites the whole list under the standard header, replacing the row with d's Id. An Id not
// found adds nothing, though the other rows are still put in standard order. False means a
// required column is missing, and liste is then untouched; a list without rows counts as success.
bool MajListe(QString& liste, const ClassUnDessin& d) {
    const QStringList lignes = liste.split('|');
    if (lignes.size() < 2) return true;
    const QHash<QString, int> col = Colonnes(lignes[0]);
    for (const QString& c : ColonnesRequises())
        if (!col.contains(c)) return false;
    QStringList sortie{EnteteListe()};
    for (qsizetype r = 1; r < lignes.size(); ++r) {
        const QStringList c = lignes[r].split(Cellule);
        // Drops rows too short to describe a drawing, such as an empty one.
        if (c.size() < 3) continue;
        // Rows too short for a column read as empty cells.
        auto cellule = [&](const QString& nom, const QString& absente) {
            // A column missing from the header takes the given default, while a cell missing from
            // a short row reads as empty.
            const int i = col.value(nom, 0);
            return i <= 0 ? absente : c.value(i);
        };
        if (cellule("IdDessin", QString()) == d.Id) {
            sortie << LigneListe(d, true);
            continue;
        }
        sortie << QStringList{QString(),
                              cellule("IdDessin", QString()),
                              cellule("Type", QString()),
                              cellule("Libelle", QString()),
                              cellule("Points", QString()),
                              cellule("Mesure", QString()),
                              cellule("Hauteur", QString()),
                              cellule("Largeur", QStringLiteral("0")),
                              cellule("Epaisseur", QString()),
                              cellule("UnitEpais", QString()),
                              cellule("MetreAuto", QStringLiteral("OUI")),
                              cellule("ADeduire", QStringLiteral("0")),
                              cellule("Pente", QStringLiteral("0")),
                              cellule("UnitePente", QStringLiteral("0")),
                              cellule("ChapDessin", QString()),
                              cellule("ChapProjet", QString())}
                      .join(Cellule);
    }
    liste = sortie.join('|');
    return true;
}

// Unlike MajListe, keeps the list's own header and column order, and needs only the IdDessin
// column. Empty rows are dropped on the way, and removing the last drawing leaves the header
// alone.
bool SupprimeDeListe(QString& liste, const QString& id_dessin) {
    const QStringList lignes = liste.split('|');
    if (lignes.size() < 2) return true;
    const QHash<QString, int> col = Colonnes(lignes[0]);
    if (!col.contains(QStringLiteral("IdDessin"))) return false;
    const int i = col.value(QStringLiteral("IdDessin"));
    QStringList sortie{lignes[0]};
    for (qsizetype r = 1; r < lignes.size(); ++r)
        if (!lignes[r].isEmpty() && lignes[r].split(Cellule).value(i) != id_dessin) sortie << lignes[r];
    liste = sortie.join('|');
    return true;
}

QString LignesDuDessin(const QString& ss_devis, const QString& id_dessin) {
    // The separators on both sides make the whole cell match, so "3" does not find "13". The
    // search covers any cell having a neighbour on each side, not one named column.
    const QString motif = Cellule + id_dessin + Cellule;
    const QStringList lignes = ss_devis.split('|');
    QStringList gardees;
    for (qsizetype r = 1; r < lignes.size(); ++r)
        if (lignes[r].contains(motif)) gardees << lignes[r];
    return gardees.join('|');
}

QString LignesEnSousTable(const QString& lignes_editeur) {
    QString t = lignes_editeur;
    // The order matters: "|" and Cellule found in the text are neutralised before line ends and
    // tabs are turned into those same signs. Thus "a|b", a tab, "c", a line end and "d" give the
    // row "a/b" and "c", then the row "d".
    t.replace('|', '/').replace(Cellule, 'o').replace(QStringLiteral("\r\n"), QStringLiteral("|")).replace('\t', Cellule);
    return t;
}

QString RebuildSsDevis(const QString& entete_table, const QString& titre, const QList<std::shared_ptr<ClassUnDessin>>& dessins,
                       const std::function<QString(const ClassUnDessin&)>& lignes_de) {
    QString entete = entete_table;
    entete.replace('\t', Cellule);
    // The first name is skipped because a row needs one separator fewer than it has cells. With
    // columns Key, Code, Designation and Price, gauche gets two separators and droite one, which
    // puts the text in the third cell.
    const QStringList noms = entete.split(Cellule).mid(1);
    // Text in the "Designation" cell (the last one without it) sits between two runs.
    QString gauche, droite;
    bool vue = false;
    for (const QString& n : noms) {
        (vue ? droite : gauche) += Cellule;
        if (n == QLatin1String("Designation")) vue = true;
    }
    const QString blanche = gauche + droite;
    QString v = entete + '|' + blanche;
    if (!titre.isEmpty())
        v += "|TiTrE:" + gauche + "<B><P ALIGN=CENTER>" + titre + "</P></B>" + droite + '|' + blanche;
    for (const auto& d : dessins) {
        const QString r = lignes_de(*d);
        // A drawing without rows gets no heading either.
        if (r.isEmpty()) continue;
        v += '|' + gauche + "<B><U>" + d->Libelle + "</U></B>" + droite + '|' + r + '|' + blanche;
    }
    return v;
}

QString GabaritMatDefaut(const QString& mat_defaut, const ClassUnDessin& d) {
    QStringList lignes = mat_defaut.split('|');
    if (lignes.size() < 2) return QString();
    const QHash<QString, int> col = Colonnes(lignes[0]);
    if (!col.contains(QStringLiteral("IdDessin")) || !col.contains(QStringLiteral("TypeDessin"))) return QString();
    const int i_id = col.value(QStringLiteral("IdDessin")), i_type = col.value(QStringLiteral("TypeDessin"));
    for (qsizetype r = 1; r < lignes.size(); ++r) {
        // Short rows are padded before the two writes: with the columns at 1 and 4, a row of two
        // cells gains three.
        QStringList c = lignes[r].split(Cellule);
        while (c.size() <= std::max(i_id, i_type)) c << QString();
        c[i_id] = d.Id;
        c[i_type] = d.Libelle;
        lignes[r] = c.join(Cellule);
    }
    return lignes.join('|');
}

// Only the first template brings its header; later ones add their rows alone, so their columns
// must be in the same order as those of ss_devis.
QString AjouteMatDefaut(const QString& ss_devis, const QString& gabarit) {
    if (ss_devis.isEmpty()) return gabarit;
    const QStringList lignes = gabarit.split('|');
    return lignes.size() < 2 ? ss_devis : ss_devis + '|' + lignes.mid(1).join('|');
}

} // namespace DessinsZoneCarto
