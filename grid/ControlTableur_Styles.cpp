// Cell style tags: the current cell's style to and from the tags stored with its value.
#include "grid/ControlTableur.h"

#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversTextes.h"
#include "platform/Couleurs.h"
#include "platform/fenetres/Fond.h"
#include "platform/grille/GrilleFlex.h"

// Reads the grid's current cell, so the caller must place the cursor first, as GetTexteAvecStyle
// does.
StyleCellule ControlTableur::StyleCelluleCourante() const {
    StyleCellule s;
    s.gras = MSFlexGrid1->CellFontBold();
    s.italique = MSFlexGrid1->CellFontItalic();
    s.souligne = MSFlexGrid1->CellFontUnderline();
    s.taille = MSFlexGrid1->CellFontSize();
    s.alignement = MSFlexGrid1->CellAlignment();
    s.couleur_texte = int(MSFlexGrid1->CellForeColor());
    return s;
}

// Without a table the defaults are returned. The title and sub-total colours go into the
// exclusions so that BalisesStyle can tell them from a colour belonging to the cell.
ContexteLecture ControlTableur::ContexteDeLecture() const {
    ContexteLecture ctx;
    if (!G_Table) return ctx;
    ctx.avec_style = G_Table->CellulesAvecStyle;
    ctx.turbo = G_Table->TurboAfficheTable;
    ctx.exclusions.couleur_titres = BalisesStyle::CouleurDeTexte(G_Table->CouleurTitresIHM);
    ctx.exclusions.couleur_ss_totaux = BalisesStyle::CouleurDeTexte(G_Table->CouleurSsTotauxIHM);
    return ctx;
}

// Moves the cursor to the given cell before reading its style and leaves it there; a caller that
// needs its old position must restore it.
QString ControlTableur::GetTexteAvecStyle(const QString& texte, bool est_texte, bool est_text2, long ligne,
                                          long colonne) {
    MSFlexGrid1->SetRow(int(ligne));
    MSFlexGrid1->SetCol(int(colonne));
    ExclusionsCouleur exclusions = ContexteDeLecture().exclusions;
    const ClassAttribut* attr = Attribut(int(colonne));
    // This depends on the column, so it is added here to the table-wide exclusions. A column
    // without an attribute counts as not modifiable.
    exclusions.style_modifiable = attr && attr->StyleModifiable;
    return BalisesStyle::Ecrit(texte, est_texte, est_text2, StyleCelluleCourante(), exclusions);
}

// Replaces the text in place by the one read without its tags and gives their styles to the
// current cell. When the table does not use styled cells, the text is left untouched.
void ControlTableur::AppliqueStyleBalises(QString& texte) {
    if (!G_Table || !G_Table->CellulesAvecStyle) return;
    StylesBalises styles;
    texte = BalisesStyle::Lit(texte, styles);
    AppliqueStyles(styles);
}

// Sets only what the tags carry and turns nothing off: a cell already bold stays bold when the new
// styles do not mention it. AppliqueRendu also comes through here.
void ControlTableur::AppliqueStyles(const StylesBalises& s) {
    if (s.gras) MSFlexGrid1->SetCellFontBold(true);
    if (s.italique) MSFlexGrid1->SetCellFontItalic(true);
    if (s.souligne) MSFlexGrid1->SetCellFontUnderline(true);
    if (s.taille) MSFlexGrid1->SetCellFontSize(*s.taille);
    if (s.alignement) MSFlexGrid1->SetCellAlignment(*s.alignement);
    if (s.couleur_texte) {
        // The data's own colour, shown as the firm chose it on the cell's ground.
        MSFlexGrid1->SetCellForeColor(quint32(*s.couleur_texte));
        Plateforme::EncreVoulue(MSFlexGrid1, Couleurs::VersQColor(*s.couleur_texte), MSFlexGrid1->CellFondAffiche());
    }
}

// Tags are removed only for tables that store them; elsewhere, text that merely looks like a tag
// is kept.
QString ControlTableur::GetTexteSansStyle(const QString& texte) const {
    return G_Table && G_Table->CellulesAvecStyle ? Divers::RetireBalisesStyle(texte) : texte;
}

QString ControlTableur::RemplaceRetoursLigne(const QString& texte, bool est_texte, bool est_text2) {
    return BalisesStyle::RemplaceRetoursLigne(texte, est_texte, est_text2);
}
