#pragma once
// The keywords a table offers to document templates, grouped by the record-window tab or
// the linked table they come from, and the printed list "mots_cle.htm".
#include <QList>
#include <QString>
#include <memory>

class ClassAttribut;
class ClassTable;

namespace MotsCles {

// ControlBD.GetListeAttributLocauxEtDistants: the table's fields, each with chemin its name;
// an INFOS field gives in its place the fields of the table it links to, chemin "INFOS
// field.field". seulement_mots_cles keeps the keyword fields (an INFOS field gives its
// links only when it is one itself).
QList<std::shared_ptr<ClassAttribut>> GetListeAttributLocauxEtDistants(ClassTable& table, bool seulement_mots_cles);

// One node of the tree, in the order of addition.
struct Noeud {
    QString cle;    // a group's key
    QString texte;
    QString tag;    // "_" + keyword; empty for a group
    int parent = -1;
};

struct Arbre {
    QList<Noeud> noeuds;
    // frmMotCle.AjouteMotCle: the keyword padded with "." to 20 characters.
    void AjouteMotCle(const QString& cle_groupe, const QString& lib_groupe, const QString& mot_cle,
                      const QString& description);
};

// The tree of a table's keyword fields. A field naming a tab table that does not exist is
// told in a message and listed without a group.
Arbre Remplit(const ClassTable& table_pere, const QList<std::shared_ptr<ClassAttribut>>& liste_attr);

// The frames' title picture of a look (one set for "2009" and "2010", one for "2011", one for
// the later looks) and whether the titles are drawn in black over it.
QString ImageTitre(const QString& look);
bool TitreNoir(const QString& look);

// The printed list, lines joined by CR LF; texts are HTML-escaped.
QString PageHtml(const ClassTable& table_pere, const Arbre& arbre, const QString& date);

} // namespace MotsCles
