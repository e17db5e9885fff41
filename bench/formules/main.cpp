// Benchmark of the grid's column formulas on the 100,000 generated records, with three
// formula columns: a product, an IF with a condition and a date difference. In one run it
// times the load without formulas, the load with them (the load computes what runs at load
// and writes nothing), every row's formulas evaluated once after the load (the pass an edit
// runs), and the load of a table whose formulas run always (written at load). Prints each
// total and the time per row; checks a few computed cells.
// Runs offscreen unless a platform is given.
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/Dates.h"
#include "core/EtatApplication.h"
#include "core/services/MultiUser.h"
#include "core/Nombres.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassFormule.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "grid/LignesTableur.h"
#include "platform/Messages.h"
#include "platform/grille/GrilleFlex.h"

#include "bench/GenerateurTable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>

namespace {

// Messages are counted, never shown.
class MessagesComptes : public Plateforme::ServiceMessages {
public:
    int nb = 0;
    Plateforme::Reponse Message(const Plateforme::DemandeMessage& d, QWidget*) override {
        if (nb++ < 3) std::printf("  message: %s\n", d.texte.toLocal8Bit().constData());
        return Plateforme::Reponse::OK;
    }
    std::optional<QString> Saisie(const QString&, const QString&, const QString&, QWidget*) override {
        return std::nullopt;
    }
};

std::shared_ptr<ClassFormule> Formule(const char* type, const char* texte, const char* condition, const char* faux,
                                      bool toujours) {
    auto f = std::make_shared<ClassFormule>();
    f->TypeFormule = QString::fromUtf8(type);
    f->Formule = QString::fromUtf8(texte);
    f->condition = QString::fromUtf8(condition);
    f->FormuleFaux = QString::fromUtf8(faux);
    f->ExecuterToujours = toujours;
    return f;
}

// The generated table with, when asked, its three formula columns after the 20 fields.
std::shared_ptr<ClassTable> Table(bool avec_formules, bool toujours) {
    auto t = TableClientsTypee();
    if (!avec_formules) return t;
    struct Colonne {
        const char* nom;
        const char* type;
        std::shared_ptr<ClassFormule> formule;
    };
    const Colonne colonnes[] = {
        {"Produit", "NUMERIQUE", Formule("FORMULE", "PRIX_DBL MontantHT Quantite *", "", "", toujours)},
        {"Relance", "CHAINE", Formule("IF", "STR soldé", "Statut = réglé&&MontantTTC > 0", "STR à\\_relancer", toujours)},
        {"Delai", "NUMERIQUE", Formule("FORMULE", "DIFF_DATE DateCreation DateFacture d", "", "", toujours)},
    };
    for (const Colonne& c : colonnes) {
        auto a = std::make_shared<ClassAttribut>();
        a->Nom = a->Libelle = QString::fromLatin1(c.nom);
        a->TypeAttr = QString::fromLatin1(c.type);
        a->Visible = a->Modifiable = true;
        a->LargeurColonne = 1200;
        a->indice = static_cast<short>(t->ListeAttribut.Count() + 1);
        a->ListeFormules.Add(c.formule);
        t->ListeAttribut.Add(a, a->Nom);
    }
    return t;
}

double Ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

void Ligne(const char* quoi, double ms, long lignes) {
    std::printf("%-48s %9.1f ms   %7.2f µs/ligne\n", quoi, ms, lignes > 0 ? ms * 1000.0 / double(lignes) : 0.0);
}

// Loads the rows into a new grid bound to the table; returns the load time.
double Charge(ControlTableur& grille, const std::shared_ptr<ClassTable>& table, const QString& lignes, long& nb) {
    static ControlBD bd;
    grille.Initialisation(bd, table, QString(), false, false, QStringLiteral("NORMAL"), nullptr, QString(), 0);
    QElapsedTimer t;
    t.start();
    nb = grille.AddLignes(lignes, false, false, true, true);
    return Ms(t);
}

bool Verifie(ControlTableur& grille, const ClassTable& table, const char* quoi) {
    GrilleFlex& g = *grille.FlexGrid;
    const auto col = [&](const char* nom) { return int(table.ListeAttribut.Item(QString::fromLatin1(nom))->indice); };
    bool ok = true;
    for (int r : {1, g.Rows() / 2, g.Rows() - 1}) {
        const double attendu =
            Nombres::Lit(g.TextMatrix(r, col("MontantHT"))) * Nombres::Lit(g.TextMatrix(r, col("Quantite")));
        const bool produit = std::abs(Nombres::Lit(g.TextMatrix(r, col("Produit"))) - attendu) < 0.006;
        const QString relance = g.TextMatrix(r, col("Relance"));
        const bool si = relance == QString::fromUtf8(g.TextMatrix(r, col("Statut")) == QString::fromUtf8("réglé")
                                                         ? "soldé"
                                                         : "à relancer");
        const bool delai = g.TextMatrix(r, col("Delai")) ==
                           QString::number(Dates::DateDepuisTexte(g.TextMatrix(r, col("DateCreation")))
                                               .daysTo(Dates::DateDepuisTexte(g.TextMatrix(r, col("DateFacture")))));
        if (!produit || !si || !delai) {
            std::printf("  ERREUR (%s), ligne %d: %s | %s | %s\n", quoi, r,
                        g.TextMatrix(r, col("Produit")).toLocal8Bit().constData(), relance.toLocal8Bit().constData(),
                        g.TextMatrix(r, col("Delai")).toLocal8Bit().constData());
            ok = false;
        }
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MessagesComptes messages;
    Plateforme::InstalleServiceMessages(&messages);

    QTemporaryDir dossier;
    PrepareProgramme(dossier);
    // Every row in the grid, the formula columns included.
    LignesTableur::FixeCapaciteCellules(qsizetype(NbLignes + 1) * 30);

    const QString lignes = Enregistrements();
    std::printf("%d lignes de 20 champs; colonnes calculées: PRIX_DBL MontantHT Quantite *,\n"
                "IF Statut = réglé&&MontantTTC > 0 (STR), DIFF_DATE DateCreation DateFacture d\n\n",
                NbLignes);
    bool ok = true;
    long nb = 0;
    {
        ControlTableur grille;
        const double ms = Charge(grille, Table(false, false), lignes, nb);
        Ligne("chargement sans formules", ms, nb);
    }
    {
        ControlTableur grille;
        auto table = Table(true, false);
        const double ms = Charge(grille, table, lignes, nb);
        Ligne("chargement avec les 3 formules (rien d'écrit)", ms, nb);
        GrilleFlex& g = *grille.FlexGrid;
        QElapsedTimer t;
        t.start();
        for (int r = 1; r < g.Rows(); ++r) {
            g.SetRow(r);
            grille.CalculeFormulesLigne(false);
        }
        Ligne("formules de toutes les lignes, une fois", Ms(t), g.Rows() - 1);
        ok = Verifie(grille, *table, "après le calcul") && ok;
        t.restart();
        for (int r = 1; r < g.Rows(); ++r) {
            g.SetRow(r);
            grille.CalculeFormulesLigne(false);
        }
        Ligne("  la même passe, valeurs déjà à jour", Ms(t), g.Rows() - 1);
    }
    {
        ControlTableur grille;
        auto table = Table(true, true);
        const double ms = Charge(grille, table, lignes, nb);
        Ligne("chargement, formules toujours calculées", ms, nb);
        ok = Verifie(grille, *table, "au chargement") && ok;
    }
    if (messages.nb) std::printf("  %d messages\n", messages.nb);
    LignesTableur::FixeCapaciteCellules(LignesTableur::NbMaxCellules);
    return ok && messages.nb == 0 ? 0 : 1;
}
