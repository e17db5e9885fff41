/*
 * Builds the treasury's list descriptors: one factory sets the table-wide options, Ajoute appends
 * fields, and Enregistre puts the finished table in the run's list. The init function handed to
 * Ajoute decides how a field behaves, and callers then adjust the returned field. Colours and
 * computed cells are formula texts attached to fields, which name other fields as plain text, so
 * renaming a field means changing those texts too. Three creators add their fields before
 * registering; the cash journal and the monthly statement are registered empty and filled
 * afterwards through the returned pointer.
 */
#include "business/tresorerie/TablesTresorerie.h"

#include "core/modele/ClassAttribut.h"
#include "core/modele/DiversAttribut.h"
#include "core/modele/ClassDescAttrInternet.h"
#include "core/modele/ClassFormule.h"
#include "core/modele/ClassTable.h"

namespace TablesTresorerie {

namespace {

// An IF formula gives vrai when the condition holds and faux otherwise. Called with two arguments
// it has an empty false text, which lets a later formula deal with one case and leave the others
// to those before it.
std::shared_ptr<ClassFormule> Si(const QString& condition, const QString& vrai, const QString& faux = QString()) {
    auto f = std::make_shared<ClassFormule>();
    f->TypeFormule = QStringLiteral("IF");
    f->condition = condition;
    f->Formule = vrai;
    f->FormuleFaux = faux;
    return f;
}

// The unconditional counterpart of Si: the condition and the false text keep their defaults.
std::shared_ptr<ClassFormule> Formule(const QString& texte) {
    auto f = std::make_shared<ClassFormule>();
    f->TypeFormule = QStringLiteral("FORMULE");
    f->Formule = texte;
    return f;
}

// The texts point to UTF-8 literals that Ajoute converts with fromUtf8, which the accented
// captions need; nothing here owns memory.
struct Champ {
    const char* nom;
    const char* libelle;
    const char* type;
    short longueur;
};

// The order of the calls fixes the field numbers: indice is the count before insertion plus one,
// so the first field gets 1. init runs once the name, type, length and number are set, and may
// override them. The list shares the returned object, so a change a caller makes afterwards
// reaches the table.
std::shared_ptr<ClassAttribut> Ajoute(ClassTable& t, const Champ& c, void (*init)(ClassAttribut&)) {
    auto a = std::make_shared<ClassAttribut>();
    a->Nom = QString::fromUtf8(c.nom);
    a->TypeAttr = QString::fromUtf8(c.type);
    a->Longueur = c.longueur;
    a->Libelle = QString::fromUtf8(c.libelle);
    a->indice = short(t.ListeAttribut.Count() + 1);
    init(*a);
    t.ListeAttribut.Add(a, a->Nom);
    return a;
}

std::shared_ptr<ClassTable> Nouvelle(const QString& nom, const QString& titre, bool modification) {
    auto t = std::make_shared<ClassTable>();
    t->NomTable = nom;
    // Drawn as a table of the parameter file, and captioned by its title: its grid and its
    // printed page colour its title rows and name it as they do for those.
    t->DonneApparenceParDefaut();
    // These settings follow the default look so that they win over whatever it set.
    t->Libelle = titre;
    t->Modification = modification;
    t->Modification_tmp = modification;
    t->TriInitial = true;
    // The sort finds its field by name: a table made here needs a field called "Date", as all the
    // field sets below have.
    t->TriInitialAttr = QStringLiteral("Date");
    t->TriInitialAscendant = true;
    t->TriAutorise = true;
    t->Impression = true;
    t->TitreImpression = titre;
    t->BoutonsStyles = false;
    t->Creation = false;
    t->Suppression = false;
    t->FaireApresCreation.clear();
    t->PetitsIconesMenus = true;
    t->TabInternetBorderTitre = QStringLiteral("1");
    t->TabInternetTailleTitre = QStringLiteral("1");
    t->TabInternetCouleurFondTitre = QStringLiteral("#FFFFFF");
    t->TabInternetCouleurTitre = QStringLiteral("#000000");
    t->TabInternetGrasTitre = true;
    t->TabInternetItaliqueTitre = false;
    t->TabInternetPoliceTitre = QStringLiteral("Arial");
    return t;
}

// The old entry goes first, so building the same list twice leaves one entry under its name. Code
// still holding the earlier pointer keeps the earlier descriptor. The result is read back from the
// list and is null if the name is not found there.
std::shared_ptr<ClassTable> Enregistre(ListeTables& tables, const std::shared_ptr<ClassTable>& t) {
    tables.Remove(t->NomTable);
    tables.Add(t, t->NomTable);
    const auto* trouve = tables.Find(t->NomTable);
    return trouve ? *trouve : nullptr;
}

// Date, document, label and the two amount columns summed at the foot.
void ChampsEcritures(ClassTable& t) {
    // Numbers follow from the order: Date 1, Piece 2, Libelle 3, Depense 4, Recette 5. A field
    // inserted in between shifts those after it.
    Ajoute(t, {"Date", "Date", "DATE", 9}, InitAttributInterne);
    Ajoute(t, {"Piece", "Pièce", "CHAINE", 12}, InitAttributInterne);
    Ajoute(t, {"Libelle", "Libellé", "CHAINE", 45}, InitAttributInterne);
    for (const Champ& c : {Champ{"Depense", "Dépense", "NUMERIQUE", 9}, Champ{"Recette", "Recette", "NUMERIQUE", 9}}) {
        auto a = Ajoute(t, c, InitAttributInterne);
        a->CalculColonne = a->CalculColonneImp = QStringLiteral("SOMME_DBL");
    }
}

void Commun(ClassAttribut& a) { Divers::InitAttributTableInterne(a); }

// Used in this order by CouleursRapprochement: the condition, the colour when it holds, the colour
// when it does not.
const QString CouleursCalcule[] = {QStringLiteral("MontantCalcule = MontantReleve"), QStringLiteral("BCKC &H00FF00"),
                                   QStringLiteral("BCKC &H0000FF")};

// With MontantCalcule 1200, a MontantReleve of 1200 gives the first colour and 1150 the second. An
// empty MontantReleve also goes through that comparison, so the NIL test is added after it to give
// such a month the neutral colour.
void CouleursRapprochement(ClassAttribut& a) {
    a.ListeFormules.Add(Si(CouleursCalcule[0], CouleursCalcule[1], CouleursCalcule[2]));
    a.ListeFormules.Add(Si(QStringLiteral("MontantReleve IN NIL;"), QStringLiteral("BCKC &HFFFFFF")));
}

} // namespace

// Commun comes first so that the two settings below hold. Fields are read-only by default here;
// the few that are not get Modifiable set back after Ajoute returns.
void InitAttributInterne(ClassAttribut& attr) {
    Commun(attr);
    attr.Modifiable = false;
    attr.IsAttrOnglet = true;
}

// Cash fields keep the common settings as they are, with no read-only override.
void InitAttributCaisse(ClassAttribut& attr) { Commun(attr); }

// The result is not registered yet: the caller adds its fields, then passes it to
// EnregistreTableInterne.
std::shared_ptr<ClassTable> NouvelleTableInterne(const QString& nom, const QString& titre, bool modification) {
    return Nouvelle(nom, titre, modification);
}

std::shared_ptr<ClassTable> EnregistreTableInterne(ListeTables& tables, const std::shared_ptr<ClassTable>& table) {
    return Enregistre(tables, table);
}

std::shared_ptr<ClassTable> CreerTableInterneCaisse(ListeTables& tables) {
    return Enregistre(tables, Nouvelle(Caisse, QStringLiteral("Journal de caisse"), false));
}

std::shared_ptr<ClassTable> CreerTableInterneReleveMens(ListeTables& tables) {
    return Enregistre(tables, Nouvelle(ReleveMens, QString::fromUtf8("Relevé mensuel"), true));
}

// The ReleveMensuel field of the monthly statement names this table in its type, so the two names
// must stay the same.
std::shared_ptr<ClassTable> CreerTableInterneEcritureReleve(ListeTables& tables) {
    auto t = Nouvelle(EcritureReleve, QString::fromUtf8("Relevé mensuel"), true);
    ChampsEcritures(*t);
    return Enregistre(tables, t);
}

std::shared_ptr<ClassTable> CreerTableInterneBalEnc(ListeTables& tables) {
    auto t = Nouvelle(BalEnc, QString::fromUtf8("Relevé des encaissements"), true);
    ChampsEcritures(*t);
    return Enregistre(tables, t);
}

// One signed-off list with a single Montant column in place of Depense and Recette. The table
// allows changes, but its fields do not, except the marker.
std::shared_ptr<ClassTable> CreerTableInterneEcritureNonRappr(ListeTables& tables) {
    auto t = Nouvelle(EcritureNonRappr, QString::fromUtf8("Tableau des écritures non rapprochées"), true);
    Ajoute(*t, {"Date", "Date", "DATE", 9}, InitAttributInterne);
    Ajoute(*t, {"Piece", "Pièce", "CHAINE", 12}, InitAttributInterne);
    Ajoute(*t, {"Libelle", "Libellé", "CHAINE", 45}, InitAttributInterne);
    Ajoute(*t, {"Montant", "Montant", "NUMERIQUE", 9}, InitAttributInterne);
    // Set after Ajoute, since InitAttributInterne has just turned it off.
    Ajoute(*t, {"Marqueur", " ", "CADI", 4}, InitAttributInterne)->Modifiable = true;
    return Enregistre(tables, t);
}

// Expects a table without fields, as CreerTableInterneCaisse returns it, so that Date gets number
// 1 and Solde 5.
void AjouteChampsCaisse(ClassTable& t) {
    Ajoute(t, {"Date", "Date", "DATE", 9}, InitAttributCaisse);
    Ajoute(t, {"Montant", "Montant", "NUMERIQUE", 12}, InitAttributCaisse);
    auto type = Ajoute(t, {"Type", "Type", "CHAINE", 12}, InitAttributCaisse);
    // Only this first formula has a false text, the colour of any type but DEPOT. The next two
    // have none, so that they change their own type alone: RETRAIT gets &HFFFFFF here, nothing
    // from the DEPENSE test, then &HCCCCCC. Placed last, this one would undo them.
    type->ListeFormules.Add(Si(QStringLiteral("Type = DEPOT"), QStringLiteral("BCKC &H00FF00"), QStringLiteral("BCKC &HFFFFFF")));
    type->ListeFormules.Add(Si(QStringLiteral("Type = DEPENSE"), QStringLiteral("BCKC &H0099FF")));
    type->ListeFormules.Add(Si(QStringLiteral("Type = RETRAIT"), QStringLiteral("BCKC &HCCCCCC")));
    Ajoute(t, {"Tiers", "Tiers", "CHAINE", 30}, InitAttributCaisse);
    Ajoute(t, {"Solde", "Solde", "NUMERIQUE", 10}, InitAttributCaisse)->ListeFormules.Add(Formule(QStringLiteral("BCKC &H99FFFF")));
}

void AjouteChampsReleveMens(ClassTable& t) {
    // The hidden key takes number 1, so the first visible column, Date, has number 2.
    auto cle = Ajoute(t, {"ClE_InTeRnE", "", "CHAINE", 0}, InitAttributInterne);
    cle->Visible = false;
    // Captioned "Mois" but still named "Date", the name the initial sort looks for.
    Ajoute(t, {"Date", "Mois", "DATE", 9}, InitAttributInterne);
    Ajoute(t, {"Montant512", "Solde 512", "NUMERIQUE", 10}, InitAttributInterne)->AideEnLigne =
        QStringLiteral("Solde du compte comptable 512");
    auto calcule = Ajoute(t, {"MontantCalcule", "Solde banque calculé", "NUMERIQUE", 17}, InitAttributInterne);
    calcule->AideEnLigne = QString::fromUtf8("Solde banque calculé à partir des dates de rapprochement bancaire");
    CouleursRapprochement(*calcule);
    Ajoute(t, {"MontantReleve", "Solde banque réel", "NUMERIQUE", 14}, InitAttributInterne)->AideEnLigne =
        QString::fromUtf8("Solde banque réel à saisir dans la table: Soldes banque");
    auto delta = Ajoute(t, {"Delta", "Delta", "NUMERIQUE", 10}, InitAttributInterne);
    delta->AideEnLigne = QString::fromUtf8("Différence entre le solde calculé et le solde réel");
    // The operator follows its operands: 1200 calculated and 1150 real give 50.
    auto difference = Formule(QStringLiteral("PRIX_DBL MontantCalcule MontantReleve -"));
    difference->ExecuterToujours = true;
    delta->ListeFormules.Add(difference);
    // Run at load too, as the difference is: else a month without a real balance would keep
    // the difference to an empty balance, which reads as 0.
    auto sans_releve = Si(QStringLiteral("MontantReleve IN NIL;"), QStringLiteral("STR "));
    sans_releve->ExecuterToujours = true;
    // Added after the difference so that it has the last word; in the other order the difference
    // would fill the cell again.
    delta->ListeFormules.Add(sans_releve);
    // The type carries the name of the child table after "TABLO:". The cell takes the same colours
    // as MontantCalcule, so both show whether the month agrees.
    auto rb = Ajoute(t, {"ReleveMensuel", "RB", "TABLO:InTeRnE_EcritureReleve", 3}, InitAttributInterne);
    rb->AideEnLigne = QString::fromUtf8("Relevé de banque calculé à partir des dates de rapprochement bancaire");
    rb->Modifiable = true;
    CouleursRapprochement(*rb);
}

} // namespace TablesTresorerie
