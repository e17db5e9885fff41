#pragma once
// What the HTML page field decides, without widgets: the page a path names, the address of
// a web page asked afresh, the outside tool of a field type.
#include <QString>

namespace LogiqueHTML {

struct Page {
    // The path less its final ".htm" or ".html"; the page file is base + ".htm".
    QString base;
    // The page's folder (absolute, program form) and its file name without extension.
    QString dossier;
    QString nom;
    // The file shown: dossier + "\" + nom + ".htm", or the ".html" a path ending so names
    // when there is no ".htm".
    QString fichier;
    // A drive path without "\": nothing to show.
    bool incorrect = false;
};

Page Resout(const QString& path_fichier);
// "?HR=" (or "&HR=" when the address holds a "?") and the time.
QString AdresseAvecHeure(const QString& adresse, const QString& heure);

struct Outil {
    QString chemin;        // configured path, "" for the associated program
    QString echantillon;   // sample file name
    QString message;       // said when no tool is found
};
// The configured tool, sample and message of a field type ("HTML:DOC", "HTML:XLS", else).
Outil OutilDuType(const QString& type_attr, const QString& path_word, const QString& path_excel,
                  const QString& path_html);
// Record pages may come from anyone (a record's field, a page written from data, merged
// documents): they are shown in the browser's record mode.
bool EstPageDeFiche(const QString& type_attr);

} // namespace LogiqueHTML
