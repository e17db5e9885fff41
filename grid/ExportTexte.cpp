// Chosen columns of the grid's rows written to a TAB-separated text file.
#include "grid/ImportsCommun.h"
#include "grid/ImportsTableur.h"

#include "core/Codec.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "grid/ControlTableur.h"
#include "grid/FonctionsTableur.h"
#include "grid/RenduCellule.h"
#include "platform/Messages.h"
#include "platform/grille/GrilleFlex.h"

#include <QApplication>
#include <cmath>
#include <memory>

namespace ImportsTableur {

using namespace Commun;

namespace {

void MessageFormat() { Attention(QStringLiteral("Erreur format fonction EXPORT !!")); }

// A row written more often than this is refused: its file could not be imported again.
constexpr double MaxRepetitions = 10000;

// The value as the table file stores it: the lines of a multi-line text joined by ";"
// (TEXTE) or "\n" (TEXT2), so that each row stays on one line of the file.
QString ValeurExportee(const ClassAttribut* attr, const QString& valeur) {
    // A name that is no field of the row's table has no type to go by, so its value goes out
    // unchanged.
    if (!attr) return valeur;
    const QString t = attr->TypeAttr.toUpper();
    if (t == QLatin1String("TEXTE") || t == QLatin1String("TEXT2")) return RenduTableur::ValeurNue(*attr, valeur);
    return valeur;
}

// The grid's own table bound again however the row ends.
struct TableDeLaLigne {
    // Guard for one row of the export, which may bind t.G_Table to another table. Its destructor
    // also runs when the row is left by a return or an exception.
    ControlTableur& t;
    // A shared pointer, so the grid's own table stays alive while t.G_Table points elsewhere; the
    // caller's reference to it relies on that.
    std::shared_ptr<ClassTable> propre;
    explicit TableDeLaLigne(ControlTableur& t_) : t(t_), propre(t_.G_Table) {}
    ~TableDeLaLigne() { t.G_Table = propre; }
    // Not copyable: a second guard would bind the table again at a moment of its own.
    TableDeLaLigne(const TableDeLaLigne&) = delete;
    TableDeLaLigne& operator=(const TableDeLaLigne&) = delete;
};

void OuvreFenetre(ControlTableur& t, const std::function<void()>& fenetre) {
    // Asks for pending changes to be saved first; if the flag is still set afterwards, the window
    // does not open.
    emit t.Sauvegarder();
    // The window reads the table's file: not while rows that could not be written differ from it.
    if (t.G_DonneesModifies) return;
    if (!fenetre) return MessageIndisponible();
    fenetre();
}

} // namespace

// DescCallback is either one of two words that open a window, or "word:name1;name2", which writes
// those columns as text. The whole text is built in memory before the file is written. With
// EXPORT_AVEC_QTE the first name is a quantity telling how many times each row is written; any
// other word writes each row once.
void CallbackEXPORT(ControlTableur& t, const QString& DescCallback) {
    if (!t.G_Table) return;
    const QStringList p = DescCallback.split(QLatin1Char(':'));
    if (p.at(0) == QLatin1String("EXPORT_TABLE")) return OuvreFenetre(t, G_FenetresEchange().ExportTable);
    if (p.at(0) == QLatin1String("ARCHIVER_TABLE")) return OuvreFenetre(t, G_FenetresEchange().ArchiverTable);
    if (p.size() != 2 || p.at(1).isEmpty()) return MessageFormat();
    const QStringList noms = p.at(1).split(QLatin1Char(';'));
    ClassTable& table = *t.G_Table;

    // -1 stands for no quantity column, in which case each row goes out once.
    int col_qte = -1;
    bool selection = false;
    if (p.at(0) == QLatin1String("EXPORT_AVEC_QTE")) {
        const auto* a = table.ListeAttribut.Find(noms.at(0));
        if (!a || !*a)
            return Attention(QStringLiteral("Erreur format fonction EXPORT !! L'attribut de quantité ") + noms.at(0) +
                             QStringLiteral(" n'existe pas dans la table."));
        // The quantity field stays in the list of names, so it is also the first column of the
        // file.
        col_qte = (*a)->indice;
        const Plateforme::Reponse r =
            Plateforme::MsgBox(QStringLiteral("Exporter seulement la sélection ?\r\n* Oui : Seules les lignes sélectionnées "
                                              "seront exportées\r\n* Non : Toutes les lignes seront exportées"),
                               Plateforme::Boutons::OuiNonAnnuler, QStringLiteral("Confirmation"));
        if (r == Plateforme::Reponse::Annuler) return;
        selection = r == Plateforme::Reponse::Oui;
    }
    const QString fichier = t.ChoisirUnFichier(QStringLiteral("SAVE_AS"), QStringLiteral("txt"));
    if (fichier.isEmpty()) return;

    GrilleFlex& g = *t.FlexGrid;
    QString texte;
    // With only the heading row in the grid, the text stays empty and an empty file is written,
    // without column names.
    if (g.Rows() >= 2) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Names resolved once: a field's column, or a name read on each row.
        QList<int> colonnes;
        QList<const ClassAttribut*> attributs;
        for (const QString& nom : noms) {
            const auto* a = table.ListeAttribut.Find(nom);
            // A name that is no field of the table gets -1 and is read through GetValAttrGeneral
            // instead of from a cell.
            colonnes << (a && *a ? (*a)->indice : -1);
            attributs << (a && *a ? a->get() : nullptr);
        }
        Codec::OriginesNonAnsi origines;
        // Rows of such a grid can belong to different tables, the suffix field telling which.
        const bool multi = !table.AttrSuffixeNomTable.isEmpty() && table.VisuMultiTable;
        const auto* suffixe = multi ? table.ListeAttribut.Find(table.AttrSuffixeNomTable) : nullptr;
        try {
            texte = noms.join(QLatin1Char('\t')) + CRLF;
            QStringList valeurs;
            for (int r = 1; r < g.Rows(); ++r) {
                // GetValAttrGeneral is given no row number: the grid has to stand on the row
                // before its values are read.
                g.SetRow(r);
                g.SetCol(0);
                if (selection && !t.EstSelectionnee(r)) continue;
                // Made before t.G_Table can change, and ended with each turn of the loop, so that
                // each row starts from the grid's own table.
                TableDeLaLigne propre(t);
                bool propre_lecture = !multi;
                if (multi && suffixe && *suffixe) {
                    QString nom_table = table.NomTable;
                    // The row's suffix, in capitals, takes the place of the star: "STOCK_*" with
                    // suffix "a" gives "STOCK_A". If no such table is loaded, the row is read from
                    // the grid's cells as a row of the grid's own table.
                    nom_table.replace(QLatin1Char('*'), g.TextMatrix(r, (*suffixe)->indice).toUpper());
                    if (const auto* autre = G_frmMain().G_ListeTables.Find(nom_table); autre && *autre) t.G_Table = *autre;
                    else propre_lecture = true;
                }
                valeurs.clear();
                for (qsizetype k = 0; k < noms.size(); ++k) {
                    const ClassAttribut* a = nullptr;
                    // Looked up in the table bound for this row, since the same name may have
                    // another type or label there.
                    if (const auto* p = t.G_Table->ListeAttribut.Find(noms.at(k)); p && *p) a = p->get();
                    valeurs << ValeurExportee(a, propre_lecture && colonnes.at(k) > 0
                                                     ? g.TextMatrix(r, colonnes.at(k))
                                                     : t.GetValAttrGeneral(noms.at(k), QStringLiteral("STRING")));
                    // Notes the table, field and row of each value, so that a refusal of the text
                    // can say where it comes from.
                    origines.Note(valeurs.back(), {t.G_Table->Libelle, a ? a->Libelle : noms.at(k), QString::number(r)});
                }
                int fois = 1;
                if (col_qte > 0) {
                    bool ok = false;
                    // The sign is ignored by the limit: 10000 passes, while 10001 and -10001 both
                    // end the export before anything is written.
                    const double q = Nombres::Lit(g.TextMatrix(r, col_qte), &ok);
                    // Bounded before it becomes a count.
                    if (ok && std::fabs(q) > MaxRepetitions) {
                        QApplication::restoreOverrideCursor();
                        return Attention(QStringLiteral("La quantité de la ligne ") + QString::number(r) + " (" +
                                         g.TextMatrix(r, col_qte) + QStringLiteral(") dépasse ") +
                                         QString::number(int(MaxRepetitions)) +
                                         QStringLiteral(" : aucun fichier n'a été écrit."));
                    }
                    // A quantity of 3 writes the row three times and 2.5 twice, halves going to
                    // the even number. Zero, a negative or a text that is no number leaves the row
                    // out.
                    fois = ok ? int(std::nearbyint(q)) : 0;
                }
                const QString ligne = valeurs.join(QLatin1Char('\t')) + CRLF;
                for (int n = 0; n < fois; ++n) texte += ligne;
            }
        } catch (const std::exception&) {
            // The wait cursor is a stacked override: each way out of this block takes it off once,
            // before any message. Here the rows gathered before the failure are still written to
            // the file.
            QApplication::restoreOverrideCursor();
            Disque::EcritTexte(fichier, texte);
            return Attention(QStringLiteral("ERREUR CALLBACK EXPORT"));
        }
        // Nothing is on disk yet at this point, so a refusal below leaves the chosen file as it
        // was.
        QApplication::restoreOverrideCursor();
        // A text file of this format has no other form for a character Windows-1252 lacks.
        if (const QString refus = origines.Refus(texte); !refus.isEmpty()) return Attention(refus);
    }
    if (!Disque::EcritTexte(fichier, texte)) Attention(QStringLiteral("ERREUR CALLBACK EXPORT"));
}

} // namespace ImportsTableur
