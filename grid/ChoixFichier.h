#pragma once
// Documents from a template for the selected rows: the template is a document attached to a
// row of a template table the user picks ("CHOIX_FICHIER", "GENE_TRAIT_TEXTE", ...), or a
// page of the application folder ("GENE_INTERNET"); each selected row gives one document in
// the user's folder, shown as a mailing or handed to the office tools.
#include <QString>

class ControlTableur;
struct ArgsRappel;

namespace ChoixFichier {

// "GENE_INTERNET" has no template table: the page named by its second field, staged in the
// user's folder, gives documents named by the page's base name and the row's position.
void CallbackCHOIX_FICHIER(ControlTableur& tableur, const ArgsRappel& a);

void Installe();
void Retire();

} // namespace ChoixFichier
