#pragma once
// A document from a template for the record on screen: the user picks a row of a template
// table, its attached document ("D" + number) is copied to the button's target, the
// descriptor's markers are replaced by the record's values and "*DATE*" by today's date,
// and the result is shown (RTF in the letter window, a page in the HTML window).
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <optional>

class ClassTable;
class SourceValAttrGeneral;

namespace GeneFichier {

// "GENE_FICHIER:table;attribut;.ext:reference>marqueur;...:cible".
struct Descripteur {
    QString table;
    QString attribut;
    QString extension;
    QList<QPair<QString, QString>> paires;  // reference, marker
    QString cible;  // relative to the application folder, without extension
};

// What a template's extension makes of the document: a page (".htm", ".html"), RTF, an XML
// kind (".svg", ".xml", ".xhtml", ...) or plain text (".txt", ".csv" and any other).
enum class Genre { Page, Rtf, Xml, Texte };
Genre GenreDe(const QString& extension);

// nullopt for a descriptor that asks for nothing (wrong keyword, too few fields). Throws
// std::invalid_argument, its text the cause a user is told, for more than 21 pairs or a pair
// without ">".
std::optional<Descripteur> LitDescripteur(const QString& desc);

// Each marker replaced (case ignored) by its value, then "*DATE*" by the date; values
// escaped for the document's kind (RTF source, HTML page, XML; plain text as it is).
QString Fusionne(QString texte, const Descripteur& d, const std::function<QString(const QString&)>& valeur,
                 const QString& date);

// The whole operation; choix gives the chosen row of the template table (TAB-separated,
// "" for none) and affiche shows the written file (its program path, whether it is RTF).
// A failure shows "Erreur callback GeneFichier" and, on the next line, what failed (the
// templates' table or field, the template missing or unreadable, the target refused, the
// write and its cause). Always returns "".
QString Execute(const QString& desc, SourceValAttrGeneral& source,
                const std::function<QString(ClassTable& table_modeles)>& choix,
                const std::function<void(const Descripteur&, const QString& chemin)>& affiche);

// The record form's button: the chooser and the windows of the program, the values of the
// form showing the table.
QString GeneFichierFiche(ClassTable& table, const QString& desc);

} // namespace GeneFichier
