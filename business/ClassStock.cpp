/*
 * Recomputes the stock of the articles from the table files. Initialisation takes the description,
 * checks it, builds the article list with ChargeTableStock, then runs ImputeTableDocuments over
 * six kinds of document tables, whose rows reach the articles through AddQte. The articles must be
 * loaded first, because a row whose reference is not in ListeArticles is dropped. The tables, the
 * folder and the application settings come from G_frmMain().
 */
#include "business/ClassStock.h"

#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/fenetres/ModuleWait.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassDescStock.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversTextes.h"
#include "grid/liaison/ControlBDLiaison.h"
#include "platform/Messages.h"

#include <cmath>

// Built on the first call and kept until the program ends, so the last computation stays readable
// between calls.
ClassStock& G_Stock() {
    static ClassStock stock;
    return stock;
}

namespace {

const QString MessageCalcul = QStringLiteral("Calcul du stock en cours...");

// A cell beyond a short line reads empty.
QStringView Cellule(const QList<QStringView>& cellules, qsizetype i) {
    return i >= 0 && i < cellules.size() ? cellules.at(i) : QStringView();
}

// Text that Nombres::Lit refuses counts as 0, so a bad inventory quantity does not remove its
// article.
double NombreOuZero(QStringView texte) {
    bool ok = false;
    const double v = Nombres::Lit(texte, &ok);
    return ok ? v : 0;
}

// The lines of a data file; none when it cannot be read.
std::optional<QString> LitTable(const QString& nom_fichier) {
    // An empty name would otherwise give the path of the folder itself.
    if (nom_fichier.isEmpty()) return std::nullopt;
    return Disque::LitTexte(G_frmMain().G_AppPath + '\\' + nom_fichier);
}

// The views point into texte: the caller must keep that string alive and unchanged while it uses
// the lines or the cells split from them. An empty text still gives one empty line, so
// lignes.at(0) exists.
QList<QStringView> Lignes(const QString& texte) { return QStringView(texte).split(u"\r\n"); }

std::shared_ptr<ClassTable> Table(const QString& nom) {
    const auto* t = G_frmMain().G_ListeTables.Find(nom);
    return t ? *t : nullptr;
}

// A header name that is the attribute; an attribute not given names no column.
bool EstAttr(QStringView nom, const QString& attr) { return !attr.isEmpty() && nom == attr; }

bool GestionStock() {
    const auto& appli = G_frmMain().G_Application;
    return appli && appli->GestionStock;
}

// The progress window, closed only by the computation that opened it.
struct Attente {
    bool ouverte = ModuleWait::DebutAttente(MessageCalcul, 7);
    void Ferme() {
        if (ouverte) ModuleWait::FinAttente();
        // Makes a second call do nothing: Initialisation can close the window early and the
        // destructor still runs.
        ouverte = false;
    }
    ~Attente() { Ferme(); }
};

} // namespace

// Falls back on the application's description while DescStock is not set; null when there is
// neither.
ClassDescStock* ClassStock::Description() const {
    if (DescStock) return DescStock.get();
    const auto& appli = G_frmMain().G_Application;
    return appli ? appli->DescStock.get() : nullptr;
}

// The article belongs to ListeArticles, and ChargeTableStock replaces that list, so do not keep
// the pointer across a computation.
ClassArticleStock* ClassStock::Article(const QString& reference) const {
    if (!ListeArticles || reference.isEmpty()) return nullptr;
    const auto* a = ListeArticles->Find(reference);
    return a ? a->get() : nullptr;
}

void ClassStock::VerifieDescription() {
    if (m_description_verifiee || !DescStock) return;
    // Set only once a description exists, and before the checks, so the warnings do not come back
    // at each refresh.
    m_description_verifiee = true;
    ClassDescStock& d = *DescStock;
    QStringList inconnues;
    if (!Table(d.TableStock)) inconnues << d.TableStock;
    QStringList trop_longues;
    // Cuts the list in place from its end, so twelve names keep the first ten. The column searches
    // that follow then ask for no more sub-quantities than an article can hold.
    const auto coupe = [&](const ListePartagee<QString>& liste, const QString& nom) {
        if (liste.Count() <= ClassArticleStock::NbSsQte) return;
        while (liste.Count() > ClassArticleStock::NbSsQte) liste.RemoveAt(liste.Count() - 1);
        trop_longues << nom;
    };
    // Each list is paired with its main quantity, whose name stands for the list in the warning.
    const std::pair<const ListePartagee<QString>*, const QString*> listes[] = {
        {&d.AttrSsQteInvS1, &d.AttrQteInvS1},   {&d.AttrSsQteS1, &d.AttrQteS1},
        {&d.AttrSsQteCmdeS1, &d.AttrQteCmdeS1}, {&d.AttrSsQteDispoS1, &d.AttrQteDispoS1},
        {&d.AttrSsQteInvS2, &d.AttrQteInvS2},   {&d.AttrSsQteS2, &d.AttrQteS2},
        {&d.AttrSsQteCmdeS2, &d.AttrQteCmdeS2}, {&d.AttrSsQteDispoS2, &d.AttrQteDispoS2}};
    for (const auto& [liste, nom] : listes) coupe(*liste, *nom);
    for (const ClassDescStock::ListeTables* tables :
         {&d.TablesCaisse, &d.TablesFactures, &d.TablesDevis, &d.TablesBL, &d.TablesEntrees, &d.TablesSorties})
        for (const auto& t : *tables) {
            if (!t) continue;
            coupe(t->ListeAttrSsQte, t->table + '.' + t->AttrQte);
            // A name ending in a star is a prefix, not a table, so it is not looked up. A table
            // named by several descriptions is reported once.
            if (!t->table.isEmpty() && !t->table.endsWith('*') && !Table(t->table) && !inconnues.contains(t->table))
                inconnues << t->table;
        }
    if (!inconnues.isEmpty())
        Plateforme::MsgBox(QString::fromUtf8("Gestion du stock: table(s) introuvable(s), ignorée(s): ") +
                               inconnues.join(QStringLiteral(", ")),
                           Plateforme::Boutons::OK, QStringLiteral("Attention"));
    if (!trop_longues.isEmpty())
        Plateforme::MsgBox(QString::fromUtf8("Gestion du stock: plus de 10 sous-quantités pour ") +
                               trop_longues.join(QStringLiteral(", ")) +
                               QString::fromUtf8(", seules les 10 premières sont gérées."),
                           Plateforme::Boutons::OK, QStringLiteral("Attention"));
}

void ClassStock::Initialisation() {
    // With stock management off, the previous article list stays as it was. Past this test
    // G_Application is not null, which the next line relies on.
    if (!GestionStock()) return;
    if (!DescStock) DescStock = G_frmMain().G_Application->DescStock;
    if (!DescStock) return;
    VerifieDescription();
    Attente attente;
    const QString doublons = ChargeTableStock();
    if (!doublons.isEmpty()) {
        // The progress window is closed for the message box, then opened again for the document
        // tables.
        attente.Ferme();
        Plateforme::MsgBox(QStringLiteral("Attention: Erreur Chargement !!\r\n") +
                               QString::fromUtf8("La ou les références suivantes ne sont pas uniques...\r\n") +
                               doublons,
                           Plateforme::Boutons::OK);
        attente.ouverte = ModuleWait::DebutAttente(MessageCalcul, 7);
    }
    const ClassDescStock& d = *DescStock;
    // The codes must be those AddQte knows, as it adds nothing for another one. TablesDevis goes
    // under C: its rows lower the available quantity but not the stock.
    const std::pair<const char*, const ClassDescStock::ListeTables*> sortes[] = {
        {"Ca", &d.TablesCaisse}, {"F", &d.TablesFactures}, {"C", &d.TablesDevis},
        {"B", &d.TablesBL},      {"E", &d.TablesEntrees},  {"S", &d.TablesSorties}};
    int etape = 0;
    for (const auto& [code, tables] : sortes) {
        ModuleWait::MajProgressionAttente(++etape);
        for (const auto& desc : **tables) {
            if (!desc) continue;
            // This request comes before ImputeTableDocuments, which reads only the table's file.
            // Names ending in a star do not get it.
            if (!desc->table.endsWith('*'))
                if (const auto t = Table(desc->table); t && t->GetMySqlQdAffTable && t->TableDansBaseMySql)
                    HoteLiaison::Courant().GetTableMySql(*t, QString(), t->ClauseWhereMySql, false, QString());
            ImputeTableDocuments(QLatin1String(code), *desc);
        }
    }
}

// Returns the references met more than once. An empty result also covers an unreadable table or a
// missing column; as the new list is installed first, no article of the previous computation
// remains in those cases.
QString ClassStock::ChargeTableStock() {
    ListeArticles = std::make_shared<ListeArticlesStock>();
    const ClassDescStock& d = *DescStock;
    const auto table = Table(d.TableStock);
    const auto texte = table ? LitTable(table->NomFichier) : std::nullopt;
    if (!texte) return QString();
    const QList<QStringView> lignes = Lignes(*texte);
    const QList<QStringView> entete = lignes.at(0).split(u'\t');

    int c_ref = -1, c_fourn = -1, c_date1 = -1, c_qte1 = -1, c_date2 = -1, c_qte2 = -1, c_filtre = -1;
    // Sub-quantity n is the column of the n-th name of the description.
    QList<int> ss1(d.AttrSsQteInvS1.Count(), -1), ss2(d.AttrSsQteInvS2.Count(), -1);
    // Gives column k to the first name that matches; when the header repeats a name, the first
    // column is kept. True ends the search, so a name present in both lists serves stock 1 only.
    const auto sous = [](QStringView nom, const ListePartagee<QString>& noms, QList<int>& colonnes, int k) {
        for (qsizetype n = 0; n < noms.Count(); ++n)
            if (noms.at(n) == nom) {
                if (colonnes[n] < 0) colonnes[n] = k;
                return true;
            }
        return false;
    };
    for (int k = 1; k < entete.size(); ++k) {
        const QStringView nom = entete.at(k);
        if (EstAttr(nom, d.AttrRefStock)) c_ref = k;
        else if (EstAttr(nom, d.AttrRefFournStock)) c_fourn = k;
        else if (EstAttr(nom, d.AttrDateInvS1)) c_date1 = k;
        else if (EstAttr(nom, d.AttrQteInvS1)) c_qte1 = k;
        else if (EstAttr(nom, d.AttrDateInvS2)) c_date2 = k;
        else if (EstAttr(nom, d.AttrQteInvS2)) c_qte2 = k;
        else if (!sous(nom, d.AttrSsQteInvS1, ss1, k)) sous(nom, d.AttrSsQteInvS2, ss2, k);
        // Outside the chain above, so that the filter column may also be one of the other columns.
        if (EstAttr(nom, d.AttrFiltreStock)) c_filtre = k;
    }
    // One column missing for stock 1, sub-quantities included, stops the load. Stock 2 is
    // optional.
    if (c_ref < 0 || c_fourn < 0 || c_date1 < 0 || c_qte1 < 0 || ss1.contains(-1)) return QString();
    const bool stock2 = c_date2 >= 0 && c_qte2 >= 0;

    QString doublons;
    for (qsizetype i = 1; i < lignes.size(); ++i) {
        const QList<QStringView> cellules = lignes.at(i).split(u'\t');
        // Skips lines without a tab, such as an empty last line, and lines without a reference.
        if (cellules.size() < 2 || Cellule(cellules, c_ref).isEmpty()) continue;
        if (c_filtre >= 0 && Cellule(cellules, c_filtre) != d.ValAttrFiltreStock) continue;
        // A column not found gives 0 instead of being skipped, so that value n still belongs to
        // name n.
        const auto nombres = [&](const QList<int>& colonnes) {
            QList<double> v;
            for (const int c : colonnes) v << (c < 0 ? 0 : NombreOuZero(Cellule(cellules, c)));
            return v;
        };
        const QString reference = Cellule(cellules, c_ref).toString();
        if (!AjouteArticle(reference, Cellule(cellules, c_date1).toString(), Cellule(cellules, c_qte1).toString(),
                           nombres(ss1), stock2 ? Cellule(cellules, c_date2).toString() : QString(),
                           stock2 ? Cellule(cellules, c_qte2).toString() : QString(), nombres(ss2))) {
            // A reference met three times is listed twice.
            if (!doublons.isEmpty()) doublons += QStringLiteral(", ");
            doublons += reference;
        }
    }
    return doublons;
}

bool ClassStock::AjouteArticle(const QString& reference, const QString& date1, const QString& qte1,
                               const QList<double>& ss1, const QString& date2, const QString& qte2,
                               const QList<double>& ss2) {
    // The first line of a reference wins; later ones change nothing.
    if (ListeArticles->Contains(reference)) return false;
    auto article = std::make_shared<ClassArticleStock>();
    article->Reference = reference;
    article->InitWithInventaire(1, date1, NombreOuZero(qte1), ss1);
    // If date2 is not readable, AddQte applies no date limit to stock 2.
    if (DescStock->Gestion_2_stocks) article->InitWithInventaire(2, date2, NombreOuZero(qte2), ss2);
    return ListeArticles->Add(article, reference);
}

// Walks the document lines, then the rows of the article sub-table held in one cell. Rows are
// separated by | and cells by the character 0xA4, the first row being the header. With AttrRef as
// Ref and AttrQte as Qte, Ref¤Qte|A1¤3|B2¤5 gives 3 of A1 and 5 of B2.
void ClassStock::ImputeTableDocuments(const QString& code, const ClassTableImputStock& desc) {
    if (desc.table.isEmpty()) return;
    QList<std::shared_ptr<ClassTable>> tables;
    // Fact* takes Fact2022 and Fact2023, but not a table whose own name ends in a star.
    if (desc.table.endsWith('*')) {
        const QString prefixe = desc.table.chopped(1);
        for (const auto& t : G_frmMain().G_ListeTables)
            if (t && t->NomTable.startsWith(prefixe) && !t->NomTable.endsWith('*')) tables << t;
    } else if (const auto t = Table(desc.table)) {
        tables << t;
    }
    const QString prefixe_entete = QStringLiteral("EnTeTe:");

    for (const auto& table : tables) {
        const auto texte = LitTable(table->NomFichier);
        if (!texte) continue;
        const QList<QStringView> lignes = Lignes(*texte);
        const QList<QStringView> entete = lignes.at(0).split(u'\t');
        int c_date = -1, c_articles = -1, c_piece = -1, c_libelle = -1, c_filtre = -1;
        for (int k = 1; k < entete.size(); ++k) {
            const QStringView nom = entete.at(k);
            if (EstAttr(nom, desc.AttrDate)) c_date = k;
            else if (EstAttr(nom, desc.AttrArticles)) c_articles = k;
            else if (EstAttr(nom, desc.AttrNoPiece)) c_piece = k;
            else if (EstAttr(nom, desc.AttrLibelle)) c_libelle = k;
            if (EstAttr(nom, desc.AttrFiltre)) c_filtre = k;
        }
        // Only these two columns are required; without the piece or label column the movement
        // keeps an empty text.
        if (c_date < 0 || c_articles < 0) continue;

        for (qsizetype i = 1; i < lignes.size(); ++i) {
            const QList<QStringView> cellules = lignes.at(i).split(u'\t');
            if (cellules.size() < 2) continue;
            // ValAttrFiltre is passed as a list separated by semicolons, whereas the stock table
            // compares its filter value exactly. Without a filter column, all lines are taken.
            if (c_filtre >= 0 &&
                !Divers::IsDansListe(desc.ValAttrFiltre, Cellule(cellules, c_filtre).toString(), QStringLiteral(";")))
                continue;
            const QList<QStringView> rangees = Cellule(cellules, c_articles).split(u'|');
            // An empty cell or a header alone has no article row.
            if (rangees.size() < 2) continue;
            // Each document's sub-table has its own header: its columns are found afresh.
            const QList<QStringView> noms = rangees.at(0).split(QChar(0x00A4));
            int p_ref = -1, p_qte = -1, p_stock = -1;
            for (int c = 0; c < noms.size(); ++c) {
                QStringView nom = noms.at(c);
                // The first name may carry the header prefix, which would keep it from matching.
                if (c == 0 && nom.startsWith(prefixe_entete)) nom = nom.mid(prefixe_entete.size());
                if (EstAttr(nom, desc.AttrRef)) p_ref = c;
                else if (EstAttr(nom, desc.AttrQte)) p_qte = c;
                else if (EstAttr(nom, desc.AttrIdStock)) p_stock = c;
            }
            QList<int> p_sous;
            for (const QString& nom_ss : desc.ListeAttrSsQte) {
                int p = -1;
                for (int c = 1; c < noms.size() && p < 0; ++c)
                    if (noms.at(c) == nom_ss) p = c;
                // A column missing from this document stays as -1 and is read as 0 below, so the
                // following sub-quantities keep their rank.
                p_sous << p;
            }
            if (p_ref < 0 || p_qte < 0) continue;

            const QString date = Cellule(cellules, c_date).toString();
            for (qsizetype r = 1; r < rangees.size(); ++r) {
                const QList<QStringView> valeurs = rangees.at(r).split(QChar(0x00A4));
                QStringView texte_stock = p_stock >= 0 ? Cellule(valeurs, p_stock) : QStringView();
                // No stock column, or an empty cell, means stock 1.
                if (texte_stock.isEmpty()) texte_stock = u"1";
                bool qte_ok = false, stock_ok = false;
                const double qte = Nombres::Lit(Cellule(valeurs, p_qte), &qte_ok);
                const double no_stock = Nombres::Lit(texte_stock, &stock_ok);
                const QStringView reference = Cellule(valeurs, p_ref);
                if (!qte_ok || reference.isEmpty() || !stock_ok || qte == 0) continue;
                // A 16-bit stock number; anything beyond names no stock.
                if (!(no_stock > -32768.5 && no_stock < 32767.5)) continue;
                // A reference unknown to the stock table drops this row only.
                ClassArticleStock* article = ImputeQte(reference);
                if (!article) continue;
                auto imput = std::make_shared<ClassUneImputStock>();
                imput->DateOp = date;
                imput->NomTable = table->NomTable;
                imput->NoPiece = c_piece >= 0 ? Cellule(cellules, c_piece).toString() : QString();
                imput->Libelle = c_libelle >= 0 ? Cellule(cellules, c_libelle).toString() : QString();
                imput->qte = qte;
                for (const int p : p_sous) imput->liste_ss_qte << (p < 0 ? 0 : NombreOuZero(Cellule(valeurs, p)));
                // The range test above keeps the cast within int. In the default rounding mode 1.6
                // gives 2, and so does 2.5, ties going to the even number. AddQte then ignores a
                // number outside 1 to 5.
                article->AddQte(int(std::nearbyint(no_stock)), date, code, qte, imput->liste_ss_qte, imput);
            }
        }
    }
}

// The reference goes through RetireBalisesStyle before the search, since the stock list is keyed
// by the cell text as read.
ClassArticleStock* ClassStock::ImputeQte(QStringView reference) const {
    return Article(Divers::RetireBalisesStyle(reference.toString()));
}
