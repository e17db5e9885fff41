/*
 * Writes a plan zone's new, changed and deleted drawings into the fields of the record that holds
 * the zone. The three writers share one path: leave if the zone is locked, read from the plan
 * field's type text which fields to write, change the drawings list, then the graphic sub-quote,
 * and last mark the record modified and redraw the zone. After a field is written the zone is
 * handed the record's values again, since it holds them in a member of its own. A field or table
 * that the type text names but that cannot be found stops the operation before anything is
 * written.
 */
#include "plans/FicheZoneCarto.h"

#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "engine/ControlBD.h"
#include "platform/Messages.h"
#include "plans/ClassCartographie.h"
#include "plans/ControlZoneCarto.h"
#include "plans/DessinsZoneCarto.h"
#include "plans/ModuleDessin.h"
#include "recordform/ControlInfo.h"

#include <optional>

namespace FicheZoneCarto {

namespace {

// The fields a plan field's type text names, looked up once; a name that is not declared
// is said once and nothing is written.
struct Champs {
    // The type text cut at ":". Counting from 0, part 3 names the list field, 4 the sub-quote
    // field, 5 its table and 6 the title field.
    QStringList type;
    // Field numbers count from 1, which leaves 0 free to mean that no such field is named.
    int no_zone = 0;
    int no_liste = 0;
    int no_ss_devis = 0;
    int no_titre = 0;
    std::shared_ptr<ClassTable> table_ss_devis;
    bool avec_ss_devis = false;
};

int NoAttribut(const ClassTable& table, const QString& nom) {
    const auto* a = table.ListeAttribut.Find(nom);
    return a && *a ? (*a)->indice : 0;
}

// An empty result tells the caller to write nothing. A form without a table or a Tag that is no
// valid field number ends silently; a name that fails its lookup is reported.
std::optional<Champs> LitChamps(ControlInfo& fiche, ControlZoneCarto& zone) {
    const auto table = fiche.TableFiche();
    if (!table) return std::nullopt;
    Champs c;
    c.no_zone = zone.property("Tag").toString().toInt();
    if (c.no_zone < 1 || c.no_zone > table->ListeAttribut.Count()) return std::nullopt;
    c.type = table->ListeAttribut.at(c.no_zone - 1)->TypeAttr.split(':');
    auto absent = [](const QString& nom) {
        Plateforme::MsgBox("Erreur ZONE_CARTO: champ ou table absent (" + nom + ")");
        return std::nullopt;
    };
    // The lookup runs after the two tests, so a short type text or an empty part leaves the number
    // at 0 without a message.
    if (c.type.size() >= 4 && !c.type[3].isEmpty() && !(c.no_liste = NoAttribut(*table, c.type[3])))
        return absent(c.type[3]);
    c.avec_ss_devis = c.type.size() >= 6 && !c.type[4].isEmpty();
    if (c.avec_ss_devis) {
        if (!(c.no_ss_devis = NoAttribut(*table, c.type[4]))) return absent(c.type[4]);
        const auto* t = G_frmMain().G_ListeTables.Find(c.type[5]);
        if (!t || !*t) return absent(c.type[5]);
        c.table_ss_devis = *t;
        if (c.type.size() >= 7 && !c.type[6].isEmpty() && !(c.no_titre = NoAttribut(*table, c.type[6])))
            return absent(c.type[6]);
    }
    return c;
}

ClassTable* TableDessins() {
    const auto* t = G_frmMain().G_ListeTables.Find(QStringLiteral("UnDessinPlan"));
    return t && *t ? t->get() : nullptr;
}

void RendTexte(ControlInfo& fiche, ControlZoneCarto& zone) { zone.G_TabValsPere = fiche.GetChamps(); }

// The sub-quote is rebuilt whole from the zone's drawings. Empty lignes leave le_dessin without
// rows, which is how a deletion drops its block.
void MajSsDevisDessins(ControlInfo& fiche, ControlZoneCarto& zone, const Champs& c, const ClassUnDessin& le_dessin,
                       const QString& lignes) {
    ControlBD* bd = G_frmMain().ControlBD;
    if (!bd) return;
    const QString propres = DessinsZoneCarto::LignesEnSousTable(lignes);
    const QString titre = c.no_titre ? fiche.Valeur(c.no_titre) : QString();
    QList<Dessin> dessins;
    for (qsizetype i = 0; i < zone.G_DL.Count(); ++i) dessins << zone.G_DL.at(i);
    const QString v = DessinsZoneCarto::RebuildSsDevis(
        bd->GetEnteteUneBD(*c.table_ss_devis), titre, dessins, [&](const ClassUnDessin& d) {
            return d.Id == le_dessin.Id ? propres : zone.GetSsDevisUnDessin(&d);
        });
    fiche.PutValeur(c.no_ss_devis, v, true);
    RendTexte(fiche, zone);
    fiche.CalculeFormules();
}

// The template is converted to the sub-quote table's columns, and so is a sub-quote that already
// has text, because their rows end up under one header.
void MatDefaut(ControlInfo& fiche, ControlZoneCarto& zone, const Champs& c, const ClassUnDessin& d,
               const ClassTypeDessin& t) {
    ControlBD* bd = G_frmMain().ControlBD;
    if (!bd || !c.avec_ss_devis || c.type[5].isEmpty()) return;
    const QString gabarit = DessinsZoneCarto::GabaritMatDefaut(t.MatDefaut, d);
    if (gabarit.isEmpty()) return;
    const QString converti = bd->ConvertiTABLO(*c.table_ss_devis, gabarit);
    QString ss_devis = fiche.Valeur(c.no_ss_devis);
    if (!ss_devis.isEmpty()) ss_devis = bd->ConvertiTABLO(*c.table_ss_devis, ss_devis);
    fiche.PutValeur(c.no_ss_devis, DessinsZoneCarto::AjouteMatDefaut(ss_devis, converti), true);
    RendTexte(fiche, zone);
}

} // namespace

void NewDessin(ControlInfo& fiche, ControlZoneCarto& zone) {
    if (zone.Verrouillee()) return;
    const ListePointsCarte P = zone.G_ListePoints_tmp;
    const TypeDessin T0 = zone.G_DescDessinEnCours;
    if (P.isEmpty() || !T0) return;
    const QString& M = T0->ModeSaisie;
    // Points need one point, lines two, surfaces three.
    if ((P.size() < 2 && M != QLatin1String("Points")) || (P.size() < 3 && M == QLatin1String("Surfaces"))) {
        Plateforme::MsgBox("ABANDON !\r\nPas assez de points pour creer des " + M);
        return;
    }
    // The fields are checked before a key is asked for, so a wrong name in the type text does not
    // cost a counter value.
    const std::optional<Champs> c = LitChamps(fiche, zone);
    ControlBD* bd = G_frmMain().ControlBD;
    if (!c || !bd) return;
    auto d = std::make_shared<ClassUnDessin>();
    try {
        d->Id = bd->GetCLE(QStringLiteral("UnDessinPlan"), QStringLiteral("CLE:AAMMNNN"));
    } catch (const ErreurCompteur&) {
        // The counter was given up: no drawing.
        return;
    }
    if (d->Id.isEmpty()) return;
    d->Libelle = d->TypeDessin = T0->Nom;
    d->ListePoints = P;
    ClassCartographie& cat = G_Cartographie();
    const TypeDessin T = cat.TypesDessins.Contains(d->TypeDessin) ? cat.TypesDessins.Item(d->TypeDessin) : T0;
    // Height and width are passed as 0, so a type that counts height measures 0 at creation.
    // Formatting and reading back keeps two decimals: 12.3456 becomes 12.35.
    d->MesureDessin = Nombres::Lit(Nombres::Format(
        ModuleDessin::CalculeQuantite(T->ModeSaisie, T->AvecHauteur == QLatin1String("OUI"), 0,
                                      T->AvecLargeur == QLatin1String("OUI"), 0, P),
        QStringLiteral("0.00")));
    d->EpaisseurDessin = T->Epaisseur;
    d->UnitEpaisDessin = T->UnitEpais;
    d->MetreAuto = QStringLiteral("OUI");
    d->UnitePente = QStringLiteral("P");
    zone.G_DL.Add(d, d->Id);
    if (c->no_liste) {
        QString L = fiche.Valeur(c->no_liste);
        // An empty list needs no conversion: AjouteALaListe starts it with the fixed header.
        if (!L.isEmpty())
            if (ClassTable* t = TableDessins()) L = bd->ConvertiTABLO(*t, L);
        fiche.PutValeur(c->no_liste, DessinsZoneCarto::AjouteALaListe(L, *d), true);
        RendTexte(fiche, zone);
    }
    MatDefaut(fiche, zone, *c, *d, *T);
    fiche.MarqueModifiee();
    zone.Refresh_Ecran(false);
    // Editing is opened last, once the list and the default materials are in the record.
    zone.EditDessin(d->Id);
}

void MajDessin(ControlInfo& fiche, ControlZoneCarto& zone, ClassUnDessin* le_dessin, const QString& val_ss_devis_graphique) {
    if (!le_dessin || zone.Verrouillee()) return;
    const std::optional<Champs> c = LitChamps(fiche, zone);
    if (!c) return;
    if (c->no_liste) {
        QString L = fiche.Valeur(c->no_liste);
        // A missing column stops the list write alone; the sub-quote is still rewritten below.
        if (!DessinsZoneCarto::MajListe(L, *le_dessin))
            Plateforme::MsgBox(QStringLiteral("Erreur MajDessin: Colonne absente !!"));
        else
            fiche.PutValeur(c->no_liste, L, true);
        RendTexte(fiche, zone);
    }
    if (c->avec_ss_devis) MajSsDevisDessins(fiche, zone, *c, *le_dessin, val_ss_devis_graphique);
    fiche.MarqueModifiee();
    zone.Refresh_Ecran(false);
}

void SupprDessin(ControlInfo& fiche, ControlZoneCarto& zone, ClassUnDessin* le_dessin) {
    if (!le_dessin || zone.Verrouillee()) return;
    const std::optional<Champs> c = LitChamps(fiche, zone);
    if (!c) return;
    if (c->no_liste) {
        QString L = fiche.Valeur(c->no_liste);
        if (!DessinsZoneCarto::SupprimeDeListe(L, le_dessin->Id))
            Plateforme::MsgBox(QStringLiteral("Erreur MajDessin: Colonne absente !!"));
        else
            fiche.PutValeur(c->no_liste, L, true);
        RendTexte(fiche, zone);
    }
    // The drawing is still passed, with no rows of its own, so that the rebuild leaves its block
    // out.
    if (c->avec_ss_devis) MajSsDevisDessins(fiche, zone, *c, *le_dessin, QString());
    fiche.MarqueModifiee();
    zone.Refresh_Ecran(true);
}

bool SaisieDessinEnCours(const ControlInfo& fiche) {
    // The cast passes over widgets that are not plan zones.
    for (QWidget* w : fiche.ControlZoneCarto)
        if (auto* z = qobject_cast<ControlZoneCarto*>(w); z && z->G_SaisieDessinEnCours) return true;
    return false;
}

} // namespace FicheZoneCarto
