#pragma once
// The record form's small pictures: the icon buttons' ("aide", "aide2011", "aide2012",
// "travail", "new_email", "new_email2012", "archive", "internet", "tel", "carte"), the
// child-record folder ("dossier"), the technical notice ("NT"), the document, HTML page
// and chart buttons ("DOC", "HTML", "DESC_GRAPH"), drawn once.
#include <QPixmap>
#include <QString>

namespace ImagesFiche {
QPixmap Image(const QString& cle);
// A picture file given by its program path; a null picture when it cannot be read.
QPixmap Fichier(const QString& chemin);
} // namespace ImagesFiche
