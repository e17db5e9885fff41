/*
 * Opens and closes the table blocks that the following lines fill. A category line leaves its
 * values in the parse state, and each table created afterwards takes them from there. A TABLE line
 * builds a descriptor, adds it to the shared list and makes it current, while SURCHARGE_TABLE
 * makes a listed one current again. Before either, the previous block is closed: if its path holds
 * the user marker, the table gives way to one copy per user. Copying waits for the close so that
 * the copies carry everything the block's lines have set.
 */
#include "core/modele/ClassTable.h"
#include "core/services/DiversFichiers.h"
#include "core/DiversChemins.h"
#include "engine/ChargementBD2.h"

namespace ChargementBD2 {

namespace {

const QString MarqueUtilisateur = QStringLiteral("*USER");

// Folder and file name of a data-file path: only "\" separates.
void DecoupeChemin(const QString& chemin, QString& dossier, QString& basename) {
    dossier = Divers::DossierOuVide(chemin);
    basename = Divers::NomDuFichier(chemin);
}

void ChargeCategorie(EtatChargement& etat, const LigneParametre& ligne) {
    etat.Etape([&] { etat.CategorieLibelle = ligne.Champ(1); });
    etat.Etape([&] { etat.CategorieCode = ligne.Champ(2); });
    // Both optional values are reset first, so a category never takes over the display mode or the
    // open state of the one before it.
    etat.CategorieAffichage = QStringLiteral("ARBRE");
    etat.CategorieOuverte = false;
    if (ligne.A(3)) etat.CategorieAffichage = ligne.Champ(3);
    if (ligne.A(4)) etat.CategorieOuverte = ligne.Oui(4);
}

void ChargeSurchargeTable(EtatChargement& etat, const LigneParametre& ligne) {
    etat.Etape([&] { etat.TableCourante = etat.liste_table.Item(ligne.Champ(1)); });
    // Numbering resumes after the existing fields: a table with 5 fields gives 6 to the next one.
    etat.Etape([&] { etat.IndiceAttributSuivant = static_cast<int>(etat.Table().ListeAttribut.Count()) + 1; });
}

void ChargeTable(EtatChargement& etat, const LigneParametre& ligne) {
    auto table = std::make_shared<ClassTable>();
    ClassTable& t = *table;
    t.lib_categorie = etat.CategorieLibelle;
    t.categorie = etat.CategorieCode;
    t.TypeIHMcategorie = etat.CategorieAffichage;
    t.DossierCategOuvert = etat.CategorieOuverte;

    etat.Etape([&] { t.Libelle = ligne.Champ(1); });
    etat.Etape([&] { t.NomFichier = ligne.Champ(2); });

    // Comes before the assignments below so that what the line says wins over the defaults.
    t.DonneValeursParDefaut(!etat.DossierLectureSeule);

    if (t.NomFichier.contains(QLatin1String("$*"))) {
        t.ModeVisualisation = true;
        t.AffichageMultiFichier = true;
    }
    etat.Etape([&] { DecoupeChemin(ligne.Champ(2), t.dossier, t.BasenameFichier); });

    // The name is the table's key in the list, and the label stands in for it when field 3 is
    // absent.
    t.NomTable = ligne.A(3) ? ligne.Champ(3) : t.Libelle;
    // An absent field means true, but one that is present must be exactly "PERE"; an empty field
    // gives false.
    t.IsPere = ligne.A(4) ? ligne.Champ(4) == QLatin1String("PERE") : true;
    // The test of A(5) keeps Oui from throwing, as this line is not inside a step.
    t.VisuMultiTable = ligne.A(5) && ligne.Oui(5);
    if (t.VisuMultiTable) {
        // A view over several tables is shown, never written.
        t.ModeEcriture = false;
        t.Creation = false;
        t.Suppression = false;
        t.Modification = false;
        t.FaireApresCreation.clear();
    }
    const QString apres = ligne.ChampOptionnel(6);
    // Only a starting value: a PREFIXE_FICHIERS_FILTRE line in the block can replace it.
    t.PrefixeFichierFiltre = t.NomTable;
    t.ListeAttribut.Nouvelle();

    etat.Etape([&] {
        // -1 means that no neighbour was named. When field 6 names a table found at index 2, the
        // new one is asked for at position 3, right after it.
        qsizetype position = -1;
        if (!apres.isEmpty()) {
            const qsizetype i = etat.liste_table.IndexOf(apres);
            if (i < 0) throw ErreurChargement("table absente: " + apres.toStdString());
            position = i + 1;
        }
        if (!etat.liste_table.Add(table, t.NomTable, position))
            throw ErreurChargement("table déjà déclarée: " + t.NomTable.toStdString());
    });

    // Also on a later pass whose add failed: the block's lines then fill this descriptor.
    etat.TableCourante = table;
    // HeriteAttributs relies on this value: 1 means that the table has no field yet.
    etat.IndiceAttributSuivant = 1;
}

// One user's copy of a per-user table.
std::shared_ptr<ClassTable> CopieUtilisateur(const ClassTable& modele, const QString& utilisateur) {
    // Every member is copied, the six lists of the block shared; then what belongs to the
    // user, and what is not carried over.
    auto copie = std::make_shared<ClassTable>(modele);
    ClassTable& c = *copie;
    c.NomFichier = modele.NomFichier;
    // With the user "user1", the path "D:\agenda*USER.dat" becomes "D:\agendauser1.dat", and the
    // table AGENDA is listed as AGENDAUSER1.
    Divers::Remplace(c.NomFichier, MarqueUtilisateur, utilisateur);
    // Split again from the new path, since the marker may stand in the folder as well as in the
    // file name.
    DecoupeChemin(c.NomFichier, c.dossier, c.BasenameFichier);
    c.Libelle = modele.Libelle + ' ' + utilisateur;
    c.NomTable = modele.NomTable + utilisateur.toUpper();
    c.EtoileUser = utilisateur;
    c.ClauseWhereMySql = modele.ClauseWhereMySql;
    Divers::Remplace(c.ClauseWhereMySql, MarqueUtilisateur, utilisateur);
    c.Modification_tmp = true;

    c.TypeIHMcategorie.clear();
    c.CouleurSeparateursHtm.clear();
    c.DossierCategOuvert = false;
    c.VisuMultiTable = false;
    c.FiltreDejaInitialise = false;
    // Built later from the fields, as for every table.
    c.ListeFormules.Nouvelle();
    c.ListeFormulesFirst.Nouvelle();
    c.ListeFormulesLast.Nouvelle();
    c.ListeFormulesBckc.Nouvelle();
    c.ListeFormInd.Nouvelle();
    c.ListeFormIndFirst.Nouvelle();
    c.ListeFormIndLast.Nouvelle();
    c.ListeFormIndBckc.Nouvelle();
    return copie;
}

} // namespace

bool ChargeMotsClesCategoriesTables(EtatChargement& etat, const LigneParametre& ligne) {
    const QString& mot = ligne.MotCle();
    if (mot == QLatin1String("CATEGORIE")) {
        ChargeCategorie(etat, ligne);
        return true;
    }
    const bool surcharge = mot == QLatin1String("SURCHARGE_TABLE");
    if (!surcharge && mot != QLatin1String("TABLE")) return false;

    // Has to run before the new block opens, because closing works on TableCourante, which the
    // calls below replace.
    if (etat.TableCourante) FermeTableCourante(etat);
    if (surcharge)
        ChargeSurchargeTable(etat, ligne);
    else
        ChargeTable(etat, ligne);
    return true;
}

void FermeTableCourante(EtatChargement& etat) {
    if (!etat.TableCourante) return;
    // A pointer of its own keeps the model alive while it is copied and then taken out of the
    // list.
    const std::shared_ptr<ClassTable> modele = etat.TableCourante;
    if (!modele->NomFichier.contains(MarqueUtilisateur, Qt::CaseSensitive)) return;

    const QString liste = etat.ListeUtilisateurs ? etat.ListeUtilisateurs() : QString();
    for (const QString& utilisateur : liste.split(QStringLiteral("\r\n"))) {
        // The names end with CR LF, so "a", CR LF, "b", CR LF splits into "a", "b" and an empty
        // last piece, which is not a user. An empty list also gives a single empty piece.
        if (utilisateur.isEmpty()) continue;
        etat.Etape([&] {
            auto copie = CopieUtilisateur(*modele, utilisateur);
            if (!etat.liste_table.Add(copie, copie->NomTable))
                throw ErreurChargement("table déjà déclarée: " + copie->NomTable.toStdString());
        });
    }
    // The model goes last, after its copies, and also when there are no users: the list then holds
    // no table for this block.
    etat.Etape([&] {
        if (!etat.liste_table.Remove(modele->NomTable))
            throw ErreurChargement("table absente: " + modele->NomTable.toStdString());
    });
}

} // namespace ChargementBD2
