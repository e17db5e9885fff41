// Application keyword "GESTION_STOCK": switches stock management on and gives the stock
// object a new description, made of the stock table with its quantity fields and the
// document tables that move quantities.
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassDescStock.h"
#include "engine/ChargementBD2.h"
#include "platform/FinProgramme.h"
#include "platform/Messages.h"

#include <QStringList>
#include <memory>
#include <stdexcept>

namespace ChargementBD2 {

namespace {

// A description that cannot be read ends the program, on every pass.
struct StockIncomplet : std::runtime_error {
    // A type of its own lets GetInfosGestionStock tell a stock description that is too short from
    // other failures and show a specific message.
    StockIncomplet() : std::runtime_error("description du stock incomplète") {}
};

// An empty text has no part at all.
QStringList Decoupe(const QString& texte, QChar separateur) {
    // QString::split would give one empty part for an empty text. With no part at all, a required
    // part is reported as absent and a loop over the entries does not run.
    return texte.isEmpty() ? QStringList() : texte.split(separateur);
}

// The out_of_range ends in the general handler of GetInfosGestionStock. The result refers into the
// list, which must outlive its use.
const QString& Partie(const QStringList& parties, qsizetype i) {
    if (i >= parties.size()) throw std::out_of_range("entrée de stock incomplète");
    return parties.at(i);
}

// "field=value": the field and the value between the first and a second "="; a text
// without "=" is no filter.
void DecoupeFiltre(QString& filtre, QString& attr, QString& valeur) {
    if (filtre.isEmpty()) {
        attr.clear();
        return;
    }
    // "TYPE=VENTE" gives TYPE and VENTE and leaves the filter text whole; "A=B=C" gives A and B,
    // and C is ignored.
    const QStringList morceaux = filtre.split('=');
    if (morceaux.size() < 2) {
        filtre.clear();
        return;
    }
    attr = morceaux.at(0);
    valeur = morceaux.at(1);
}

// table:filter:date:article lines:reference:quantities:stock number[:document number[:label]].
std::shared_ptr<ClassTableImputStock> GetInfosTableImputStock(const QString& desc) {
    // Parts 0 to 6 must exist but may be empty: "T::D:A:R:Q:S" passes with no filter, while
    // "T:F:D" throws at part 3.
    const QStringList parties = Decoupe(desc, ':');
    auto t = std::make_shared<ClassTableImputStock>();
    t->table = Partie(parties, 0);
    t->Filtre = Partie(parties, 1);
    t->AttrDate = Partie(parties, 2);
    t->AttrArticles = Partie(parties, 3);
    t->AttrRef = Partie(parties, 4);
    t->InitDesQtes(Partie(parties, 5));
    t->AttrIdStock = Partie(parties, 6);
    DecoupeFiltre(t->Filtre, t->AttrFiltre, t->ValAttrFiltre);
    if (parties.size() > 7) t->AttrNoPiece = parties.at(7);
    if (parties.size() > 8) t->AttrLibelle = parties.at(8);
    return t;
}

std::shared_ptr<ClassDescStock> GetInfosGestionStock(const QString& desc_stock, const QString& caisse,
                                                     const QString& factures, const QString& devis, const QString& bl,
                                                     const QString& entrees, const QString& sorties) {
    auto desc = std::make_shared<ClassDescStock>();
    try {
        const QStringList p = Decoupe(desc_stock, ':');
        // Checked before anything is read, so the direct accesses up to part 13 stay in range.
        if (p.size() < 14) throw StockIncomplet();
        desc->TableStock = p.at(0);
        desc->FiltreStock = p.at(1);
        desc->AttrRefStock = p.at(2);
        desc->AttrRefFournStock = p.at(3);
        desc->AttrDateInvS1 = p.at(4);
        // The parts form two parallel groups, 4 with 5 to 8 and 9 with 10 to 13, which is why part
        // 9 is missing from the quantities passed below.
        desc->AttrDateInvS2 = p.at(9);
        desc->InitDesQtes(p.at(5), p.at(6), p.at(7), p.at(8), p.at(10), p.at(11), p.at(12), p.at(13));
        DecoupeFiltre(desc->FiltreStock, desc->AttrFiltreStock, desc->ValAttrFiltreStock);

        const std::pair<const QString&, const ClassDescStock::ListeTables&> listes[] = {
            {caisse, desc->TablesCaisse}, {factures, desc->TablesFactures}, {devis, desc->TablesDevis},
            {bl, desc->TablesBL},         {entrees, desc->TablesEntrees},   {sorties, desc->TablesSorties},
        };
        // Two levels of separators: "|" between tables, then ":" inside each entry. Empty entries
        // are skipped, so "X||Y" is read as two tables.
        for (const auto& [texte, liste] : listes)
            for (const QString& entree : Decoupe(texte, '|'))
                if (!entree.isEmpty()) liste.Add(GetInfosTableImputStock(entree));
    } catch (const Plateforme::FinProgrammeDemandee&) {
        // Must come before the general handler, so that a request to end the program passes
        // through without being reported as a reading error.
        throw;
    } catch (const StockIncomplet&) {
        Plateforme::MsgBox(QStringLiteral("Erreur GESTION_STOCK incompatible: (Il manque des paramètres à TableStock) !!"),
                           Plateforme::Boutons::OK);
        Plateforme::FinProgramme();
    } catch (const std::exception&) {
        Plateforme::MsgBox(QStringLiteral("Erreur GetInfosGestionStock"), Plateforme::Boutons::OK,
                           QStringLiteral("Attention"));
        Plateforme::FinProgramme();
    }
    // Reached only with a description read to its end, since both error handlers end the program.
    return desc;
}

} // namespace

bool ChargeMotsClesStock(EtatChargement& etat, const LigneParametre& ligne) {
    if (ligne.NbChamps() < 9 || ligne.MotCle() != QLatin1String("GESTION_STOCK")) return false;
    ClassApplication& appli = etat.appli;
    appli.GestionStock = true;
    // Field 1 is not used here. Each line builds a new description that replaces the previous one
    // instead of completing it.
    auto desc = GetInfosGestionStock(ligne.Champ(2), ligne.Champ(3), ligne.Champ(4), ligne.Champ(5), ligne.Champ(6),
                                     ligne.Champ(7), ligne.Champ(8));
    appli.DescStock = desc;
    desc->Gestion_2_stocks = true;
    // Without field 9 the value stays true; with it, only the exact text "OUI" keeps it true, so
    // "oui" or an empty field gives false.
    if (ligne.A(9)) desc->Gestion_2_stocks = ligne.Champ(9) == QLatin1String("OUI");
    return true;
}

} // namespace ChargementBD2
