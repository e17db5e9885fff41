// Table keywords "HERITAGE_ATTR" ... "FAIRE_APRES_CREATION": fields taken over from another
// table, identifier and key, printing, saving, history, change log, refresh and creation.
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/modele/DiversAttribut.h"
#include "engine/ChargementBD2.h"
#include "engine/MotsClesTable.h"

namespace ChargementBD2 {

namespace {

// Appends copies of the source table's fields to the current table. The source's internal
// key comes along only while the current table has no field yet.
void HeriteAttributs(EtatChargement& etat, const LigneParametre& ligne) {
    std::shared_ptr<ClassTable> source;
    // When this step fails on a later pass the exception is swallowed and source stays null, which
    // the next line turns into "nothing to inherit".
    etat.Etape([&] { source = etat.liste_table.Item(ligne.Champ(1)); });
    if (!source) return;
    // Taken once: inheriting from the current table itself must not run on forever.
    const qsizetype nb = source->ListeAttribut.Count();
    for (qsizetype i = 0; i < nb; ++i) {
        // One step per field: on a later pass a refused name loses that field alone and the loop
        // goes on.
        etat.Etape([&] {
            auto copie = Divers::CopieAttribut(*source->ListeAttribut.at(i));
            // The number is provisional until the field is added, since the counter moves only
            // after a successful Add. With three fields already present the counter is 4: a source
            // holding the internal key, A and B gives no number to the key, 4 to A and 5 to B,
            // without a gap.
            copie->indice = static_cast<short>(etat.IndiceAttributSuivant);
            if (copie->Nom == ClassTable::NomCleInterne && etat.IndiceAttributSuivant != 1) return;
            if (!etat.Table().ListeAttribut.Add(copie, copie->Nom))
                throw ErreurChargement("champ déjà déclaré: " + copie->Nom.toStdString());
            ++etat.IndiceAttributSuivant;
        });
    }
    etat.Etape([&] {
        // The flag is only ever raised here; a source without it does not clear what the current
        // table already has.
        if (source->AttrSaisieRefStock_present) etat.Table().AttrSaisieRefStock_present = true;
    });
}

const MotCleTexte Textes[] = {
    {"IDENTIFIANT", &ClassTable::identifiant},
    {"CLE", &ClassTable::Cle},
    {"TITRE_IMPRESSION", &ClassTable::TitreImpression},
    {"FAIRE_APRES_CREATION", &ClassTable::FaireApresCreation},
};

// TABLE_PERE writes the member that the TABLE line has already set from its own field, so the
// later line wins.
const MotCleOui Ouis[] = {
    {"IMPRESSION_COLONNES_ADAPTEES", &ClassTable::ImpressionAdaptable},
    {"SAVE_DES_QUE_MODIF", &ClassTable::SaveDesQueModif},
    {"SAVE_APRES_CREATION", &ClassTable::SaveApresCreation},
    {"SAUVEGARDE_AUTO", &ClassTable::SauvegardeAuto},
    {"TABLE_PERE", &ClassTable::IsPere},
    {"GESTION_HISTORIQUE", &ClassTable::GestionHistorique},
    {"ACTUALISER", &ClassTable::Actualiser},
};

} // namespace

bool ChargeMotsClesTableIdentite(EtatChargement& etat, const LigneParametre& ligne) {
    if (!ligne.A(1)) return false;
    const QString& motcle = ligne.MotCle();

    if (motcle == QLatin1String("HERITAGE_ATTR")) {
        HeriteAttributs(etat, ligne);
        return true;
    }
    if (ChargeMembreTable(etat, ligne, Textes, Ouis)) return true;
    if (motcle == QLatin1String("IMPRESSION")) {
        etat.Etape([&] { etat.Table().Impression = ligne.Oui(1); });
        // ImprNbLignes keeps its value when field 2 is absent.
        if (ligne.A(2)) etat.Etape([&] { etat.Table().ImprNbLignes = ligne.Oui(2); });
        return true;
    }
    if (motcle == QLatin1String("JOURNAL_MODIF")) {
        etat.Etape([&] { etat.Table().JournalModif = ligne.Oui(1); });
        // The order of this array is the order of the fields on the line: entry 0 is read from
        // field 2 and entry 3 from field 5.
        QString ClassTable::* const journal[] = {&ClassTable::JournalAppli, &ClassTable::JournalCateg, &ClassTable::JournalVue,
                                                  &ClassTable::JournalClient};
        // Each name is optional and set on its own. "JOURNAL_MODIF", "OUI", "X", "Y" sets
        // JournalAppli to X and JournalCateg to Y, and leaves JournalVue and JournalClient alone.
        for (int i = 0; i < 4; ++i)
            if (ligne.A(2 + i)) etat.Etape([&] { etat.Table().*journal[i] = ligne.Champ(2 + i); });
        return true;
    }
    if (motcle == QLatin1String("CREATION")) {
        etat.Etape([&] {
            ClassTable& t = etat.Table();
            // Creation may depend on the user: besides "OUI" and "NON" the field can name a right,
            // which Interrupteur resolves now, so the table holds just the result.
            t.Creation = etat.Interrupteur(ligne.Champ(1));
        });
        return true;
    }
    return false;
}

} // namespace ChargementBD2
