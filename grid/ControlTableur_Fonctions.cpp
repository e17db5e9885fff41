// Table functions: a descriptor goes to the handler of its keyword; the exchange-archive
// import and export, the charts window and the recomputation of every row are the grid's own.
#include "core/services/AccesReserve.h"
#include "core/services/DiversTextes.h"
#include "core/modele/ClassTable.h"
#include "core/fenetres/ModuleWait.h"
#include "grid/BarreTableur.h"
#include "grid/ControlTableur.h"
#include "grid/FonctionsTableur.h"
#include "platform/Hotes.h"
#include "platform/Messages.h"
#include "platform/grille/GrilleFlex.h"

#include <QApplication>

namespace {
void RemiseFonctions();
} // namespace

FonctionsTableur& G_FonctionsTableur() {
    static FonctionsTableur fonctions;
    Plateforme::EnregistreRemise(RemiseFonctions);
    return fonctions;
}

namespace {
void RemiseFonctions() { G_FonctionsTableur() = FonctionsTableur(); }
} // namespace

QHash<QString, RappelTableur> FonctionsTableur::RappelsDeLaGrille() {
    return {
        {QStringLiteral("CallbackCHERCHER"), [](ControlTableur& t, const ArgsRappel& a) { t.CallbackCHERCHER(a.desc); }},
        {QStringLiteral("CallbackCLE"), [](ControlTableur& t, const ArgsRappel& a) { t.CallbackCLE(a.desc); }},
        {QStringLiteral("CallbackTVA"), [](ControlTableur& t, const ArgsRappel& a) { t.CallbackTVA(a.desc); }},
        {QStringLiteral("CallbackReinitCol"), [](ControlTableur& t, const ArgsRappel& a) { t.CallbackReinitCol(a.desc); }},
        {QStringLiteral("CallbackReinitStock"),
         [](ControlTableur& t, const ArgsRappel& a) { t.CallbackReinitStock(a.desc); }},
        {QStringLiteral("CallbackAugmentation"),
         [](ControlTableur& t, const ArgsRappel& a) { t.CallbackAugmentation(a.desc); }},
        {QStringLiteral("CallbackInitialisation"),
         [](ControlTableur& t, const ArgsRappel& a) { t.CallbackInitialisation(a.desc); }},
        // A chart descriptor of its own runs nothing; charts open from their own buttons.
        {QStringLiteral("CallbackGRAPHIQUE"), [](ControlTableur&, const ArgsRappel&) {}},
    };
}

void MessageIndisponible() {
    Plateforme::MsgBox(QStringLiteral("Cette fonction n'est pas disponible dans cette version du programme."),
                       Plateforme::Boutons::OK, QStringLiteral("Attention"));
}

void ControlTableur::Callback(const QString& desc_callback) {
    const BarreTableur::Rappel r = BarreTableur::RappelDe(desc_callback);
    if (r.nom.isEmpty()) return;
    if (!BarreTableur::SelectionConvient(r, m_selection.Liste().size())) {
        Plateforme::MsgBox(r.message, Plateforme::Boutons::OK, QStringLiteral("Attention"));
        return;
    }
    if (r.nom == QLatin1String("CallbackIMPORT_CAB")) return CallbackIMPORT_CAB(r.argument);
    if (r.nom == QLatin1String("CallbackEXPORT_CAB")) return CallbackEXPORT_CAB(m_selection.Liste(), r.argument);
    if (r.nom == QLatin1String("CalculFormulesListeAffichee")) return CalculFormulesListeAffichee(true);
    // The column chooser is reached as a right click in the header row.
    if (r.nom == QLatin1String("ColonnesAffichees")) return FlexGrid_MouseDown(2, 0, 0, 0);

    auto& fonctions = G_FonctionsTableur();
    ArgsRappel a;
    a.desc = r.argument;
    a.avec_creation = r.avec_creation;
    if (r.selection != BarreTableur::Rappel::Selection::Aucune) a.selection = m_selection.Liste();
    if (r.remplace_crochets && fonctions.RemplaceAttrEntreCrochets) {
        // A value that cannot be read starts nothing.
        try {
            a.desc = fonctions.RemplaceAttrEntreCrochets(*this, desc_callback);
            a.valeurs_de_ligne = desc_callback.contains(QLatin1Char('['));
        } catch (const Divers::SegmentRefuse& e) {
            Plateforme::MsgBox(e.message, Plateforme::Boutons::OK, QStringLiteral("Attention"));
            return;
        } catch (const std::exception&) {
            Plateforme::MsgBox(QStringLiteral("Erreur: valeur illisible dans ") + desc_callback, Plateforme::Boutons::OK,
                               QStringLiteral("Attention"));
            return;
        }
    }
    // A copy: the handler may open windows that change the registry.
    const RappelTableur rappel = fonctions.rappels.value(r.nom);
    if (!rappel) return MessageIndisponible();
    const bool sablier = r.nom == QLatin1String("ImportProDevis");
    if (sablier) QApplication::setOverrideCursor(Qt::WaitCursor);
    rappel(*this, a);
    if (sablier) QApplication::restoreOverrideCursor();
}

void ControlTableur::CallbackIMPORT_CAB(const QString& attributs) {
    SetRedraw(false);
    import_cab_en_cours = true;
    struct Fin {
        ControlTableur& t;
        ~Fin() { t.import_cab_en_cours = false; }
    } fin{*this};
    const auto& importe = G_FonctionsTableur().ImporteCab;
    if (!importe) {
        SetRedraw(true);
        return MessageIndisponible();
    }
    importe(*this, attributs);
    emit ResultFormuleChange();
    SetRedraw(true);
}

void ControlTableur::CallbackEXPORT_CAB(const QList<long>& liste_no_ligne, const QString& attr_nom_export) {
    SetRedraw(false);
    AfficheZonesSaisie(false);
    SetRedraw(true);
    if (!G_Table || G_Table->ModeVisualisation) return;
    if (const auto& f = G_FonctionsTableur().ExporteLigne)
        f(*this, &liste_no_ligne, attr_nom_export, false, true, true, true);
    else
        MessageIndisponible();
}

void ControlTableur::AfficheGraphiques() {
    if (!G_Table) return;
    if (!G_FonctionsTableur().Graphiques) return MessageIndisponible();
    const bool attente = ModuleWait::DebutAttente(QStringLiteral("Calcul en cours, veuillez patienter !"), 1);
    const QString valeurs = GetTabValeurs(false);
    if (attente) ModuleWait::FinAttente();
    if (const auto& f = G_FonctionsTableur().Graphiques) f(*this, *G_Table, valeurs);
}

void ControlTableur::CalculFormulesListeAffichee(bool avec_attente) {
    GrilleFlex* g = MSFlexGrid1;
    if (g->Rows() < 2) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    DeselectTout();
    const bool attente = avec_attente && ModuleWait::DebutAttente(QStringLiteral("Calcul en cours"), g->Rows());
    // Every row pass ends with the sub-totals: they are computed once, after the last row.
    LotSsTotaux ss_totaux(*this);
    for (int r = 1; r < g->Rows(); ++r) {
        g->SetRow(r);
        CalculeFormulesLigne(false);
        if (avec_attente) ModuleWait::MajProgressionAttente(r);
    }
    ss_totaux.Termine();
    G_DonneesModifies = true;
    if (attente) ModuleWait::FinAttente();
    QApplication::restoreOverrideCursor();
}

void ControlTableur::CallbackCLE(const QString& DescCallback) {
    if (!verrouille) return;
    const QString droit = DescCallback.mid(4);
    if (!AccesReserve::DemandeAcces(droit)) {
        Plateforme::MsgBox(QStringLiteral("Autorisation refusée !!"), Plateforme::Boutons::OK);
        return;
    }
    PutVerrouille(false);
    emit Deverrouillage();
}
