// Table keywords "SUPPRESSION" ... "CLAUSE_WHERE_MYSQL": whether rows may be deleted or
// changed, and the binding of the table to a MySQL table of the server.
#include "core/modele/ClassTable.h"
#include "engine/ChargementBD2.h"

namespace ChargementBD2 {

namespace {

// The deletion rule: "OUI", "NON", field "=" value, "DEMANDE:" right, or a right ("!" inverts).
void ChargeSuppression(EtatChargement& etat, const LigneParametre& ligne) {
    // The details of an earlier rule are wiped first, because each form below fills only its own
    // members. Otherwise a field condition followed by a plain "OUI" would still carry the old
    // field and value.
    etat.Etape([&] {
        ClassTable& t = etat.Table();
        t.SuppressionAttr.clear();
        t.SuppressionValAttr.clear();
        t.SuppressionAppliDemande.clear();
    });
    etat.Etape([&] {
        ClassTable& t = etat.Table();
        const QString& regle = ligne.Champ(1);
        if (regle == QLatin1String("OUI") || regle == QLatin1String("NON")) {
            t.Suppression = regle == QLatin1String("OUI");
        } else if (regle.contains('=')) {
            // Checked before "DEMANDE:": such a rule holding "=" names a field.
            const QStringList morceaux = regle.split('=');
            // The "=" just found guarantees at least two pieces, so at(1) exists. "ETAT=Clos"
            // allows deletion with SuppressionAttr "ETAT" and SuppressionValAttr "Clos".
            t.Suppression = true;
            t.SuppressionAttr = morceaux.at(0);
            t.SuppressionValAttr = morceaux.at(1);
        } else if (regle.startsWith(QLatin1String("DEMANDE:"))) {
            t.Suppression = true;
            // 8 is the length of "DEMANDE:", so "DEMANDE:CHEF" leaves "CHEF". The two must change
            // together.
            t.SuppressionAppliDemande = regle.mid(8);
        } else {
            // The plain words were dealt with above, so this is a right's name: "!CHEF" allows
            // deletion when the user does not hold CHEF for writing.
            t.Suppression = etat.Interrupteur(regle);
        }
    });
}

using Texte = QString ClassTable::*;
using Drapeau = bool ClassTable::*;

struct MotCleInterrupteur {
    const char* motcle;
    Drapeau membre;
};
// These members take "OUI", "NON" or a right's name, so they go through Interrupteur and not
// through the plain yes test.
const MotCleInterrupteur Interrupteurs[] = {
    {"GETMYSQL_QD_AFF_TABLE", &ClassTable::GetMySqlQdAffTable},
    {"GETMYSQL_QD_OPEN", &ClassTable::GetMySqlQdOpen},
};

struct MotCleTexte {
    const char* motcle;
    Texte membre;
};
const MotCleTexte Textes[] = {
    {"NOM_TABLE_MYSQL", &ClassTable::NomTableMySql},
    {"CLAUSE_WHERE_MYSQL", &ClassTable::ClauseWhereMySql},
};

} // namespace

bool ChargeMotsClesTableModification(EtatChargement& etat, const LigneParametre& ligne) {
    if (!ligne.A(1)) return false;
    const QString& motcle = ligne.MotCle();

    if (motcle == QLatin1String("SUPPRESSION")) {
        ChargeSuppression(etat, ligne);
        return true;
    }
    // Not taken while the application folder is read-only: tables then stay unmodifiable.
    if (motcle == QLatin1String("MODIFICATION") && !etat.DossierLectureSeule) {
        // When the folder is read-only the line falls through to the final return false, and
        // Modification keeps the value it got when the table was created.
        etat.Etape([&] {
            ClassTable& t = etat.Table();
            t.Modification = etat.Interrupteur(ligne.Champ(1));
        });
        return true;
    }
    if (motcle == QLatin1String("TABLE_DANS_BASE_MYSQL")) {
        etat.Etape([&] { etat.Table().TableDansBaseMySql = ligne.Oui(1); });
        // The default is written on each such line before the optional field is looked at, so a
        // repeated line without field 2 goes back to "INTRANET".
        etat.Etape([&] { etat.Table().Base_INTRANET_ou_INTERNET = QStringLiteral("INTRANET"); });
        if (ligne.A(2)) etat.Etape([&] { etat.Table().Base_INTRANET_ou_INTERNET = ligne.Champ(2); });
        return true;
    }
    for (const MotCleInterrupteur& m : Interrupteurs) {
        if (motcle != QLatin1String(m.motcle)) continue;
        etat.Etape([&] {
            ClassTable& t = etat.Table();
            // The dot binds tighter than ".*", so m.membre is read first and then applied to the
            // table.
            t.*m.membre = etat.Interrupteur(ligne.Champ(1));
        });
        return true;
    }
    if (motcle == QLatin1String("IS_ONGLET_TABLE_MYSQL")) {
        // Only "OUI" turns this on; a right's name here counts as no.
        etat.Etape([&] { etat.Table().IsOngletTableMySql = ligne.Oui(1); });
        return true;
    }
    for (const MotCleTexte& m : Textes) {
        if (motcle != QLatin1String(m.motcle)) continue;
        // The text is stored as written. A "*USER" in the WHERE clause is replaced later, when the
        // per-user copies are made.
        etat.Etape([&] { etat.Table().*m.membre = ligne.Champ(1); });
        return true;
    }
    return false;
}

} // namespace ChargementBD2
