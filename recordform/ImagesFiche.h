#pragma once
// The record form's small pictures: the icon buttons' ("aide", "aide2011", "aide2012",
// "travail", "new_email", "new_email2012", "archive", "internet", "tel", "carte"), the
// child-record folder ("dossier"), the technical notice ("NT"), the document, HTML page
// and chart buttons ("DOC", "HTML", "DESC_GRAPH"), drawn once.
#include <QPixmap>
#include <QString>

class QLabel;
class QObject;
class QWidget;

namespace ImagesFiche {
QPixmap Image(const QString& cle);
// A picture file given by its program path; a null picture when it cannot be read.
QPixmap Fichier(const QString& chemin);
// The record windows' "copy this window" picture at that place (twips), its clicks watched
// by filtre.
QLabel* CopieFenetre(QWidget* parent, QObject* filtre, int left, int top, int width, int height);
} // namespace ImagesFiche
