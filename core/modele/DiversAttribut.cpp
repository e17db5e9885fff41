/*
 * Gives code that builds or reuses table fields two ways to fill a ClassAttribut without a line of
 * the parameter file. One function makes a new field from an existing one, member by member, down
 * to its web description. The other takes a field whose type and length are already set and
 * derives its widths, visibility and web-page look from them. Both work on the field and on the
 * object behind its DescInternet pointer, which has to exist beforehand. Neither adds the field to
 * a table, so that is left to the caller.
 */
#include "core/modele/DiversAttribut.h"
#include "core/modele/ClassDescAttrInternet.h"

namespace Divers {

// Starts from a default-constructed field and assigns each member by name. A member added to
// ClassAttribut or ClassDescAttrInternet therefore needs its own line here, or the copy silently
// keeps the default value. The source is left unchanged and the caller receives the new field.
std::shared_ptr<ClassAttribut> CopieAttribut(const ClassAttribut& attribut) {
    auto copie = std::make_shared<ClassAttribut>();
    copie->Libelle = attribut.Libelle;
    copie->Nom = attribut.Nom;
    copie->TypeAttr = attribut.TypeAttr;
    copie->chemin = attribut.chemin;
    copie->GestionIHM = attribut.GestionIHM;
    copie->CalculFormulesSiChange = attribut.CalculFormulesSiChange;
    copie->DansExportGene = attribut.DansExportGene;
    copie->Longueur = attribut.Longueur;
    copie->LargeurColonne = attribut.LargeurColonne;
    copie->LargeurChamp = attribut.LargeurChamp;
    copie->HauteurChamp = attribut.HauteurChamp;
    copie->Apparence = attribut.Apparence;
    copie->PolicePetite = attribut.PolicePetite;
    copie->AffValFranc = attribut.AffValFranc;
    copie->CategColonne = attribut.CategColonne;
    copie->CalculColonne = attribut.CalculColonne;
    copie->CalculColonneImp = attribut.CalculColonneImp;
    copie->ValeurParDefaut = attribut.ValeurParDefaut;
    copie->AideEnLigne = attribut.AideEnLigne;
    copie->Obligatoire = attribut.Obligatoire;
    copie->Creable = attribut.Creable;
    copie->CreableAppliDemande = attribut.CreableAppliDemande;
    copie->CreableAttrIsInitialise = attribut.CreableAttrIsInitialise;
    copie->Modifiable = attribut.Modifiable;
    copie->ModifiableAppliDemande = attribut.ModifiableAppliDemande;
    copie->ModifiableAttrIsInitialise = attribut.ModifiableAttrIsInitialise;
    copie->StyleModifiable = attribut.StyleModifiable;
    copie->OpenQdSuperDico = attribut.OpenQdSuperDico;
    copie->Visible = attribut.Visible;
    copie->CarInterdits = attribut.CarInterdits;
    copie->ClickAttr = attribut.ClickAttr;
    copie->DossierPerePhotos = attribut.DossierPerePhotos;
    copie->OngletParDefaut = attribut.OngletParDefaut;
    copie->IsAttrOnglet = attribut.IsAttrOnglet;
    copie->FixerPositionX = attribut.FixerPositionX;
    copie->FixerPositionY = attribut.FixerPositionY;
    copie->PositionX = attribut.PositionX;
    copie->PositionY = attribut.PositionY;
    copie->unite = attribut.unite;
    copie->Couleur = attribut.Couleur;
    copie->CouleurImposee = attribut.CouleurImposee;
    // The position is copied as it stands. ClassUneGeneInternet reads a row's value at indice - 1,
    // so a copy with indice 3 designates the third value, whatever place it is given in another
    // table's list.
    copie->indice = attribut.indice;
    copie->OptionIHM = attribut.OptionIHM;
    copie->CouleurIhm = attribut.CouleurIhm;
    copie->ValeurMessIhm = attribut.ValeurMessIhm;
    copie->Etiquette = attribut.Etiquette;
    copie->TexteEtiquette = attribut.TexteEtiquette;
    copie->ForeEtiquette = attribut.ForeEtiquette;
    copie->BackEtiquette = attribut.BackEtiquette;
    copie->XEtiquette = attribut.XEtiquette;
    copie->TableIncustree = attribut.TableIncustree;
    copie->IndiceTableIncustree = attribut.IndiceTableIncustree;
    copie->FiltreTableListe = attribut.FiltreTableListe;

    // The copy's own lists, holding the same button and formula objects.
    for (const auto& bouton : attribut.ListeBoutons) copie->ListeBoutons.Add(bouton);
    // Because the formula objects are shared, a change made inside one shows through both fields,
    // while adding a formula to one list leaves the other as it was.
    for (const auto& formule : attribut.ListeFormules) copie->ListeFormules.Add(formule);

    // Both pointers are followed without a test: the source must have its web description, and the
    // new field must have received one on construction. Values are assigned into the copy's object
    // rather than the pointer being replaced, so later changes to these settings stay with one
    // field.
    const ClassDescAttrInternet& source = *attribut.DescInternet;
    ClassDescAttrInternet& desc = *copie->DescInternet;
    desc.SurInternet = source.SurInternet;
    desc.DetailTablo = source.DetailTablo;
    desc.IsMotCle = source.IsMotCle;
    desc.LibMotCle = source.LibMotCle;
    desc.FormatsMotCle = source.FormatsMotCle;
    desc.GeneMotCleFrancs = source.GeneMotCleFrancs;
    desc.DansBDscript = source.DansBDscript;
    desc.SearchBDscript = source.SearchBDscript;
    desc.DansBDMySql = source.DansBDMySql;
    desc.RienSiIdemPrecedent = source.RienSiIdemPrecedent;
    desc.Couleur = source.Couleur;
    desc.Taille = source.Taille;
    desc.Gras = source.Gras;
    desc.Italique = source.Italique;
    desc.Police = source.Police;
    desc.CouleurBack = source.CouleurBack;
    desc.Alignement = source.Alignement;
    desc.AlignementTitre = source.AlignementTitre;
    desc.AlignementVertical = source.AlignementVertical;
    desc.Style = source.Style;
    desc.Representation = source.Representation;
    desc.Callback = source.Callback;
    desc.CallbackIcone = source.CallbackIcone;
    desc.CallbackIconeSelect = source.CallbackIconeSelect;
    desc.NouvelleFenetre = source.NouvelleFenetre;
    desc.FenetreAvecMenus = source.FenetreAvecMenus;
    desc.LargFenetreFille = source.LargFenetreFille;
    desc.HautFenetreFille = source.HautFenetreFille;
    desc.AideSurLien = source.AideSurLien;
    desc.CallbackAttrRef = source.CallbackAttrRef;
    // Unlike the plain assignments above, this list comes from a method of the source description.
    desc.ListeMotCleAlias = source.DupliqueMotsCleAlias();
    return copie;
}

// Longueur and TypeAttr must be set before the call, since the widths and the alignment are
// computed from them once and do not follow later changes. Earlier values of the members assigned
// here are overwritten.
void InitAttributTableInterne(ClassAttribut& a) {
    // A Longueur of 12 gives a column width of 1200, and the next line, which must come after,
    // gives the entry field the same 1200.
    a.LargeurColonne = a.Longueur * 100;
    a.LargeurChamp = a.LargeurColonne;
    a.Visible = true;
    ClassDescAttrInternet& d = *a.DescInternet;
    d.SurInternet = true;
    d.DetailTablo = false;
    d.Couleur = QStringLiteral("#000000");
    d.Taille = QStringLiteral("1");
    d.Gras = false;
    d.Italique = false;
    d.Police = QStringLiteral("Arial");
    d.CouleurBack.clear();
    // The type is compared exactly, letter case included: "NUMERIQUE" goes right, "CHAINE" left,
    // and any other text, even an empty one, is centred.
    d.Alignement = a.TypeAttr == QLatin1String("NUMERIQUE") ? QStringLiteral("right")
                   : a.TypeAttr == QLatin1String("CHAINE") ? QStringLiteral("left")
                                                           : QStringLiteral("center");
    d.AlignementTitre = QStringLiteral("center");
    d.AlignementVertical = QStringLiteral("top");
}

} // namespace Divers
