// Benchmark of the grid's table functions on the 100,000 generated records with a
// sub-total row after every 50: in one run, a plain scan of every cell, the formula pass of
// every row (a product column, sub-totals recomputed once), the price rise "AUGMENTATION"
// over every row, and a find that matches nothing. Prints each time and the ratio of the
// rise to the formula pass; checks a raised cell and a sub-total.
// Runs offscreen unless a platform is given.
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassFormule.h"
#include "core/modele/ClassTable.h"
#include "core/services/MultiUser.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "grid/LignesTableur.h"
#include "grid/frmAugmentation.h"
#include "controls/ChampSaisie.h"
#include "platform/Messages.h"
#include "platform/grille/GrilleFlex.h"

#include "bench/GenerateurTable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

// Records each message and answers OK at once, so no dialog waits for a click during a timing. The
// texts are kept because main compares them with the one message the find must give.
class MessagesComptes : public Plateforme::ServiceMessages {
public:
    QStringList textes;
    Plateforme::Reponse Message(const Plateforme::DemandeMessage& d, QWidget*) override {
        textes << d.texte;
        return Plateforme::Reponse::OK;
    }
    std::optional<QString> Saisie(const QString&, const QString&, const QString&, QWidget*) override {
        return std::nullopt;
    }
};

double Ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// Time per row is ms * 1000 / lignes: 250 ms over 102,000 rows prints 2.45 µs. A count of zero
// prints 0.00 instead of dividing by it.
void Ligne(const char* quoi, double ms, long lignes) {
    std::printf("%-48s %9.1f ms   %7.2f µs/ligne\n", quoi, ms, lignes > 0 ? ms * 1000.0 / double(lignes) : 0.0);
}

// The generated table, a product column, sub-totals of the amount and the product.
std::shared_ptr<ClassTable> Table() {
    auto t = TableClientsTypee();
    auto f = std::make_shared<ClassFormule>();
    f->TypeFormule = QStringLiteral("FORMULE");
    f->Formule = QStringLiteral("PRIX_DBL MontantHT Quantite *");
    auto a = std::make_shared<ClassAttribut>();
    a->Nom = a->Libelle = QStringLiteral("Produit");
    a->TypeAttr = QStringLiteral("NUMERIQUE");
    a->Visible = a->Modifiable = true;
    a->LargeurColonne = 1200;
    // The index is taken before the Add, so the column lands just after the existing ones: with 20
    // fields it gets 21. The grid reads below use this same index as the column number.
    a->indice = static_cast<short>(t->ListeAttribut.Count() + 1);
    a->ListeFormules.Add(f);
    t->ListeAttribut.Add(a, a->Nom);
    t->GestionSsTotaux = true;
    // Names separated by semicolons; both columns are summed in the sub-total rows.
    t->NomAttrSsTotaux = QStringLiteral("MontantHT;Produit");
    t->ModeEcriture = t->Modification = t->Modification_tmp = true;
    return t;
}

// The records with a sub-total row after every 50.
QString AvecSsTotaux(const QString& enregistrements, int nb_champs) {
    // One tab fewer than there are fields gives a row of full width: 21 fields need 20 tabs.
    // Beyond the marker the fields are empty, so a filled sub-total can only come from the grid's
    // own computation.
    const QString ss_total = QStringLiteral("SsToTaUx:") + QString(nb_champs - 1, QLatin1Char('\t'));
    QStringList lignes = enregistrements.split(QStringLiteral("\r\n"));
    QStringList sortie;
    sortie.reserve(lignes.size() + lignes.size() / 50 + 1);
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        sortie << lignes.at(i);
        // The test is on i + 1, so the first sub-total follows the 50th record and lands in grid
        // row 51, the next in row 102. With 100,000 records the list also ends on one.
        if ((i + 1) % 50 == 0) sortie << ss_total;
    }
    return sortie.join(QStringLiteral("\r\n"));
}

} // namespace

int main(int argc, char** argv) {
    // Must come before the QApplication, which picks its platform plugin when constructed. A value
    // already given is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MessagesComptes messages;
    Plateforme::InstalleServiceMessages(&messages);
    QTemporaryDir dossier;
    PrepareProgramme(dossier);
    // Room for a tenth more rows than the records, at 30 columns each: 110,000 * 30 = 3,300,000
    // cells. The sub-totals add only 2 %, so they fit too. The limit is shared by the grids, hence
    // the reset at the end of main.
    LignesTableur::FixeCapaciteCellules(qsizetype(NbLignes * 1.1) * 30);

    auto table = Table();
    const QString lignes = AvecSsTotaux(Enregistrements(), int(table->ListeAttribut.Count()));
    static ControlBD bd;
    ControlTableur grille;
    grille.Initialisation(bd, table, QString(), false, false, QStringLiteral("NORMAL"), nullptr, QString(), 0);
    QElapsedTimer t;
    t.start();
    const long nb = grille.AddLignes(lignes, false, false, true, true);
    Ligne("chargement", Ms(t), nb);
    GrilleFlex& g = *grille.FlexGrid;
    // Row 0 is the heading, so it is not counted. A group is 50 records and its sub-total, 51
    // rows: 102,000 / 51 = 2,000 sub-totals.
    const long rangs = g.Rows() - 1;
    std::printf("%ld rangs dont %ld sous-totaux\n\n", rangs, rangs / 51);

    t.restart();
    // The lengths are summed and printed at the end so that the reads have a visible result and
    // cannot be optimised away.
    qsizetype total = 0;
    for (int r = 1; r < g.Rows(); ++r)
        for (int c = 1; c < g.Cols(); ++c) total += g.TextMatrix(r, c).size();
    const double scan = Ms(t);
    Ligne("lecture simple de toutes les cellules", scan, rangs);

    t.restart();
    grille.CalculFormulesListeAffichee(false);
    const double formules = Ms(t);
    Ligne("formules de toutes les lignes, sous-totaux une fois", formules, rangs);

    const int col = table->ListeAttribut.Item(QStringLiteral("MontantHT"))->indice;
    // Read before the rise, since the check at the end works out the expected amount from it.
    const QString avant = g.TextMatrix(1, col);
    // The rise asks for its percentage in a modal window, which holds up the call until it is
    // closed. The timer is therefore set first: it fires inside that window's event loop, enters
    // 10 and validates. Set after the call, it would come too late. Opening the window is part of
    // the time measured.
    QTimer::singleShot(0, [] {
        auto* f = qobject_cast<frmAugmentation*>(QApplication::activeModalWidget());
        if (!f) return;
        f->Augmentation->setText(QStringLiteral("10"));
        f->Valider_Click();
    });
    t.restart();
    grille.CallbackAugmentation(QStringLiteral("AUGMENTATION:MontantHT"));
    const double augmentation = Ms(t);
    Ligne("AUGMENTATION de 10 % sur toutes les lignes", augmentation, rangs);
    // The target is only printed; a higher ratio does not change the exit code.
    std::printf("%-48s %9.2f   (visé: 2 au plus)\n", "  AUGMENTATION / passe de formules", augmentation / formules);

    // The find starts from a known current row, whatever the rise left. The messages are emptied
    // so that the comparison below sees the find's alone.
    g.SetRow(1);
    messages.textes.clear();
    t.restart();
    grille.RechercherSuivant(QStringLiteral("introuvable-xyz"), false, false);
    Ligne("recherche sans résultat", Ms(t), rangs);

    bool ok = true;
    bool lu = false;
    // lu tells a real zero from a text that is not a number, which counts as an error. The
    // comparison is on the displayed text, so two decimals are part of what is checked: 200 must
    // read as 220 with its two decimals.
    const double v0 = Nombres::Lit(avant, &lu);
    const QString attendu = Nombres::Format(v0 * 1.1, QStringLiteral("0.00"));
    if (!lu || g.TextMatrix(1, col) != attendu) {
        std::printf("ERREUR: %s augmenté donne %s, attendu %s\n", avant.toLocal8Bit().constData(),
                    g.TextMatrix(1, col).toLocal8Bit().constData(), attendu.toLocal8Bit().constData());
        ok = false;
    }
    // Exactly one message must have come: none, a second one or another text is an error.
    if (messages.textes != QStringList{QStringLiteral("Mot introuvable !!")}) {
        std::printf("ERREUR: messages %s\n", messages.textes.join(QStringLiteral(" / ")).toLocal8Bit().constData());
        ok = false;
    }
    // Row 51 is the first sub-total. Its marker is read from column 0, without the colon it had in
    // the loaded text. Only the presence of an amount is checked, not its sum.
    if (g.TextMatrix(51, 0) != QLatin1String("SsToTaUx") || g.TextMatrix(51, col).isEmpty()) {
        std::printf("ERREUR: sous-total vide\n");
        ok = false;
    }
    std::printf("(%lld caractères lus)\n", static_cast<long long>(total));
    LignesTableur::FixeCapaciteCellules(LignesTableur::NbMaxCellules);
    return ok ? 0 : 1;
}
