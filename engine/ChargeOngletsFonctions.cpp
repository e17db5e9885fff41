// Table keywords "ONGLET" and "FONCTION": extra tabs of the tabbed record window and the
// grid's table functions, each kept only for the users who hold the right it names.
#include "core/modele/EcartOnglet.h"
#include "core/modele/ClassTable.h"
#include "engine/ChargementBD2.h"
#include "platform/Messages.h"

namespace ChargementBD2 {

namespace {

// ChargeOnglet looks for this text in field 2 and ChargeFonction in field 3, where a table name or
// a button description would otherwise stand.
const QString Effacer = QStringLiteral("CLEAR");

void ChargeOnglet(EtatChargement& etat, const LigneParametre& ligne) {
    if (ligne.Champ(2) == Effacer) {
        etat.Etape([&] { etat.Table().ListeOngletsAutoEdit.Nouvelle(); });
        return;
    }
    auto onglet = std::make_shared<ClassUnOnglet>();
    onglet->Libelle = ligne.Champ(1);
    onglet->NomTable = ligne.Champ(2);
    // Remains -1 when the line gives no rank.
    onglet->Rang = -1;
    if (ligne.A(3)) etat.Etape([&] { onglet->Rang = ligne.Entier16(3); });
    // An empty or absent right leaves this true, so the tab is kept for everyone.
    bool garde = true;
    if (ligne.A(4) && !ligne.Champ(4).isEmpty())
        etat.Etape([&] { garde = etat.Possede(ligne.Champ(4), QStringLiteral("L")); });
    if (garde) etat.Etape([&] { etat.Table().ListeOngletsAutoEdit.Add(onglet); });
}

void ChargeFonction(EtatChargement& etat, const LigneParametre& ligne) {
    if (ligne.Champ(3) == Effacer) {
        etat.Etape([&] { etat.Table().ListeFonctions.Nouvelle(); });
        return;
    }
    auto fonction = std::make_shared<ClassFonction>();
    fonction->Position = ligne.Champ(1);
    fonction->LibBouton = ligne.Champ(2);
    fonction->DescBouton = ligne.Champ(3);
    fonction->PresentInOngletsFils = false;
    fonction->ExecuterQdEnd = false;
    if (ligne.A(4)) fonction->PresentInOngletsFils = ligne.Oui(4);
    bool garde = true;
    if (ligne.A(5) && !ligne.Champ(5).isEmpty())
        etat.Etape([&] { garde = etat.Possede(ligne.Champ(5), QStringLiteral("E")); });
    // Field 6 is read after this and still reaches the function, since the list and this method
    // share one object. When the right was refused, no list holds the object and it is released on
    // return.
    if (garde) etat.Etape([&] { etat.Table().ListeFonctions.Add(fonction); });
    // Set on the object already in the list: "OUI", "NON", or a right.
    if (ligne.A(6) && !ligne.Champ(6).isEmpty())
        etat.Etape([&] { fonction->ExecuterQdEnd = etat.Interrupteur(ligne.Champ(6)); });
}

} // namespace

bool ChargeMotsClesOngletsFonctions(EtatChargement& etat, const LigneParametre& ligne) {
    const QString& motcle = ligne.MotCle();
    if (motcle == QLatin1String("ONGLET") && ligne.A(2)) {
        ChargeOnglet(etat, ligne);
        return true;
    }
    if (motcle == QLatin1String("FONCTION") && ligne.A(3)) {
        ChargeFonction(etat, ligne);
        return true;
    }
    return false;
}

// Needs the complete collection of tables, because a tab may name a table declared after its own.
// The messages are gathered first and shown in a single box, separated by blank lines; without any
// message no box appears.
void VerifieOnglets(const Collection<std::shared_ptr<ClassTable>>& tables) {
    QStringList ecarts;
    for (const auto& t : tables) {
        if (!t) continue;
        // Duplicates are looked for once per table, before its tabs are compared one by one with
        // the tables they name.
        if (const QString doubles = MessageOngletsEnDouble(*t); !doubles.isEmpty()) ecarts << doubles;
        for (const auto& o : t->ListeOngletsAutoEdit) {
            // Find gives a pointer to the stored shared pointer, so both levels are tested before
            // the double dereference. A tab whose table is not in the collection is passed over
            // without a message.
            const auto* onglet = o ? tables.Find(o->NomTable) : nullptr;
            if (!onglet || !*onglet) continue;
            if (const QString ecart = MessageEcartOnglet(*t, *o, **onglet); !ecart.isEmpty()) ecarts << ecart;
        }
    }
    if (!ecarts.isEmpty())
        Plateforme::MsgBox(ecarts.join(QStringLiteral("\r\n\r\n")), Plateforme::Boutons::OK, QStringLiteral("Attention"),
                           Plateforme::Icone::Exclamation);
}

} // namespace ChargementBD2
