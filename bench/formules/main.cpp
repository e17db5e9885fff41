// Benchmark of the grid's column formulas on the 100,000 generated records, with three
// formula columns: a product, an IF with a condition and a date difference. In one run it
// times the load without formulas, the load with them (the load computes what runs at load
// and writes nothing), every row's formulas evaluated once after the load (the pass an edit
// runs; the best of a few), the same three computations written as plain C++ on the split
// texts (the floor, the best of as many runs), and the load of a table whose formulas run
// always (written at load). Prints each total and the time per row, checks a few computed
// cells, and ends on the ratios.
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
#include <vector>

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

double Ms(const Minuteur& t) { return double(t.nsecsElapsed()) / 1e6; }

void Ligne(const char* quoi, double ms, long lignes) {
    std::printf("%-48s %9.1f ms   %7.2f µs/ligne\n", quoi, ms, lignes > 0 ? ms * 1000.0 / double(lignes) : 0.0);
}

// Loads the rows into a new grid bound to the table; returns the load time.
double Charge(ControlTableur& grille, const std::shared_ptr<ClassTable>& table, const QString& lignes, long& nb) {
    static ControlBD bd;
    grille.Initialisation(bd, table, QString(), false, false, QStringLiteral("NORMAL"), nullptr, QString(), 0);
    Minuteur t;
    t.start();
    nb = grille.AddLignes(lignes, false, false, true, true);
    return Ms(t);
}

// ---- The floor: the same three computations written as plain C++ on the split texts ----

// An amount "12\u00A0345,67" (or "3", "0,5"): digits, grouping blanks, one comma.
double Montant(QStringView s) {
    double entier = 0, fraction = 0, echelle = 1;
    bool virgule = false, negatif = false;
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (u >= '0' && u <= '9') {
            if (virgule) {
                echelle *= 10;
                fraction = fraction * 10 + (u - '0');
            } else {
                entier = entier * 10 + (u - '0');
            }
        } else if (u == ',' || u == '.') {
            virgule = true;
        } else if (u == '-') {
            negatif = true;
        }
    }
    const double v = entier + fraction / echelle;
    return negatif ? -v : v;
}

// Days since 1 March 0000 of a civil date.
long Jours(int a, int m, int j) {
    a -= m <= 2;
    const long ere = (a >= 0 ? a : a - 399) / 400;
    const long an = a - ere * 400;
    const long jour_an = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + j - 1;
    return ere * 146097 + an * 365 + an / 4 - an / 100 + jour_an;
}

// "DD/MM/YY", years 00-29 after 2000.
long JoursDate(QStringView s) {
    const auto n = [&](int i) { return (s[i].unicode() - '0') * 10 + (s[i + 1].unicode() - '0'); };
    const int an = n(6);
    return Jours(an < 30 ? 2000 + an : 1900 + an, n(3), n(0));
}

// "#,##0.00": halves away from zero, thousands grouped by U+00A0, decimal comma.
QString FormatMontant(double v) {
    const bool negatif = v < 0;
    const long long centimes = std::llround(std::fabs(v) * 100);
    char16_t tampon[40];
    int i = 40;
    long long e = centimes / 100;
    const int c = int(centimes % 100);
    tampon[--i] = char16_t('0' + c % 10);
    tampon[--i] = char16_t('0' + c / 10);
    tampon[--i] = u',';
    int chiffres = 0;
    do {
        if (chiffres && chiffres % 3 == 0) tampon[--i] = 0x00A0;
        tampon[--i] = char16_t('0' + e % 10);
        e /= 10;
        ++chiffres;
    } while (e);
    if (negatif && centimes) tampon[--i] = u'-';
    return QString(reinterpret_cast<const QChar*>(tampon + i), 40 - i);
}

// The rows split into their fields, as the grid holds them (field k in column k + 1).
std::vector<std::vector<QStringView>> Decoupe(const QString& lignes) {
    std::vector<std::vector<QStringView>> r;
    for (const QStringView l : QStringView(lignes).split(u"\r\n")) {
        std::vector<QStringView> champs;
        for (const QStringView c : l.split(u'\t')) champs.push_back(c);
        r.push_back(std::move(champs));
    }
    return r;
}

// The floor's run over every row; returns the time, leaves the results for a check.
double Plancher(const std::vector<std::vector<QStringView>>& lignes, const ClassTable& table,
                std::vector<QString>& resultats) {
    const auto col = [&](const char* nom) {
        return size_t(table.ListeAttribut.Item(QString::fromLatin1(nom))->indice - 1);
    };
    const size_t montant = col("MontantHT"), quantite = col("Quantite"), statut = col("Statut"),
                 ttc = col("MontantTTC"), creation = col("DateCreation"), facture = col("DateFacture");
    const QString regle = QString::fromUtf8("réglé"), solde = QString::fromUtf8("soldé"),
                  relancer = QString::fromUtf8("à relancer");
    resultats.assign(lignes.size() * 3, QString());
    Minuteur t;
    t.start();
    for (size_t r = 0; r < lignes.size(); ++r) {
        const auto& l = lignes[r];
        resultats[3 * r] = FormatMontant(Montant(l[montant]) * Montant(l[quantite]));
        resultats[3 * r + 1] = l[statut] == regle && Montant(l[ttc]) > 0 ? solde : relancer;
        resultats[3 * r + 2] = QString::number(JoursDate(l[facture]) - JoursDate(l[creation]));
    }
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
    double sans_formules = 0, avec_formules = 0, formules = 0, plancher = 0;
    long nb_formules = 0;
    {
        ControlTableur grille;
        sans_formules = Charge(grille, Table(false, false), lignes, nb);
        Ligne("chargement sans formules", sans_formules, nb);
    }
    {
        ControlTableur grille;
        auto table = Table(true, false);
        avec_formules = Charge(grille, table, lignes, nb);
        Ligne("chargement avec les 3 formules (rien d'écrit)", avec_formules, nb);
        GrilleFlex& g = *grille.FlexGrid;
        // The best of a few passes, each on the formula columns emptied as the load left them,
        // and the best of as many runs of the floor.
        const int colonnes[] = {table->ListeAttribut.Item(QStringLiteral("Produit"))->indice,
                                table->ListeAttribut.Item(QStringLiteral("Relance"))->indice,
                                table->ListeAttribut.Item(QStringLiteral("Delai"))->indice};
        Minuteur t;
        for (int essai = 0; essai < Repetitions; ++essai) {
            for (int r = 1; r < g.Rows(); ++r)
                for (const int c : colonnes) g.SetTextMatrix(r, c, QString());
            t.start();
            for (int r = 1; r < g.Rows(); ++r) {
                g.SetRow(r);
                grille.CalculeFormulesLigne(false);
            }
            const double ms = Ms(t);
            if (essai == 0 || ms < formules) formules = ms;
        }
        nb_formules = g.Rows() - 1;
        Ligne("formules de toutes les lignes, une fois, min", formules, nb_formules);
        ok = Verifie(grille, *table, "après le calcul") && ok;

        // The floor, in the same run: the same results from the split texts.
        const auto decoupees = Decoupe(lignes);
        std::vector<QString> resultats;
        for (int essai = 0; essai < Repetitions; ++essai) {
            const double ms = Plancher(decoupees, *table, resultats);
            if (essai == 0 || ms < plancher) plancher = ms;
        }
        Ligne("plancher: les 3 calculs en C++ sur les textes découpés, min", plancher, long(decoupees.size()));
        for (int r : {1, g.Rows() / 2, g.Rows() - 1}) {
            const size_t i = size_t(r - 1);
            for (int k = 0; k < 3; ++k) {
                const char* const noms[] = {"Produit", "Relance", "Delai"};
                if (resultats[3 * i + size_t(k)] !=
                    g.TextMatrix(r, table->ListeAttribut.Item(QString::fromLatin1(noms[k]))->indice)) {
                    std::printf("  ERREUR (plancher), ligne %d, %s\n", r, noms[k]);
                    ok = false;
                }
            }
        }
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

    std::printf("\nformules, une fois: %.2f µs/ligne, plancher C++ %.2f µs/ligne, formules / plancher: %.2f\n",
                nb_formules > 0 ? formules * 1000.0 / double(nb_formules) : 0.0,
                nb_formules > 0 ? plancher * 1000.0 / double(nb_formules) : 0.0,
                plancher > 0 ? formules / plancher : 0.0);
    std::printf("chargement avec formules / sans formules: %.2f\n",
                sans_formules > 0 ? avec_formules / sans_formules : 0.0);
    return ok && messages.nb == 0 ? 0 : 1;
}
