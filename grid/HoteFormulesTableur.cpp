// The grid's formula host: its two contexts (the current row, a row held as values), its
// prepared formulas and its passes. Errors of a formula are shown ("ERREUR FORMULE:" and the
// formula), never thrown.
#include "grid/FonctionsTableur.h"
#include "grid/HoteFormulesTableur.h"

#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/services/DiversFichiers.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/OutilsHTML.h"
#include "core/modele/ClassApplication.h"
#include "engine/ControlBD.h"
#include "grid/ClicTableur.h"
#include "grid/ControlTableur.h"
#include "platform/Messages.h"
#include "platform/grille/GrilleFlex.h"

#include <QDate>

namespace {

// Text in column 0 that marks a sub-total row. The passes run no formula on such a row, and
// CalculeFormulesObjet compares the first value of its list with it.
const QString MarqueSsTotaux = QStringLiteral("SsToTaUx");

// The formula's text follows a bare colon, as in "ERREUR FORMULE:A+B"; without a formula the
// beginning stands alone.
void MessageErreur(const QString& debut, const ClassFormule* formule) {
    Plateforme::MsgBox(formule ? debut + ':' + formule->Formule : debut, Plateforme::Boutons::OK,
                       QStringLiteral("Attention"));
}

// Reserved names of the current date, when no field bears them.
std::optional<QString> NomReserve(const QString& nom) {
    // Almost every word fails this test, so the clock is read only for names that begin with an
    // underscore. On 5 March 2024 the four names give "05/03/24", "2024", "24" and "03".
    if (!nom.startsWith('_')) return std::nullopt;
    const QDate d = QDate::currentDate();
    if (nom == QLatin1String("_DATE_COURANTE"))
        return QStringLiteral("%1/%2/%3")
            .arg(d.day(), 2, 10, QLatin1Char('0'))
            .arg(d.month(), 2, 10, QLatin1Char('0'))
            .arg(d.year() % 100, 2, 10, QLatin1Char('0'));
    if (nom == QLatin1String("_ANNEE_COURANTE")) return QString::number(d.year());
    if (nom == QLatin1String("_AN_COURANT")) return QStringLiteral("%1").arg(d.year() % 100, 2, 10, QLatin1Char('0'));
    if (nom == QLatin1String("_MOIS_COURANT")) return QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0'));
    // An unknown name with an underscore is no error: TexteGeneral then returns the word itself.
    return std::nullopt;
}

// A child file's key, appended to the child table's file name: empty or a plain file name.
bool CleDeFichierSure(const QString& cle) { return cle.isEmpty() || ClicTableur::NomFichierSur(cle); }

// Text put between the values of several child rows, chosen by the operator that asked for them;
// TexteGeneral hands it to GetValAttributDistant. An operator not listed here gets a comma and a
// space.
QString SeparateurFils(const QString& operateur) {
    if (operateur == QLatin1String("TEXTE_STR_FILS") || operateur == QLatin1String("TEXTE_STR_LISTE_FILS") ||
        operateur == QLatin1String("LISTE_HTML_PHOTOS"))
        return QStringLiteral(";");
    if (operateur == QLatin1String("LISTE_STRCAT_FILS")) return QString();
    if (operateur == QLatin1String("CAT_TABLO_FILS")) return QStringLiteral("|");
    return QStringLiteral(", ");
}

// The copy kept shares its texts with the formula as long as nobody changed it.
bool MemeTexte(const QString& a, const QString& b) {
    // Qt strings share their characters until one of them is written to, so the usual case is
    // settled by comparing two addresses. The full comparison runs only when the buffers differ,
    // since equal texts may live in separate ones.
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

// Compares the members whose change must cause a new preparation. A member added to what
// FormulePreparee reads has to be added here too, or EntreeDe would go on serving the old
// preparation.
bool MemeFormule(const ClassFormule& a, const ClassFormule& b) {
    return MemeTexte(a.TypeFormule, b.TypeFormule) && MemeTexte(a.Formule, b.Formule) &&
           MemeTexte(a.FormuleFaux, b.FormuleFaux) && MemeTexte(a.condition, b.condition) &&
           a.ExecuterToujours == b.ExecuterToujours;
}

} // namespace

// ---- What every host shares ----

int ContexteApplication::NbDecMonnaie() {
    // Without an open application, amounts have 2 decimals and the currency texts below are empty.
    const auto& a = G_frmMain().G_Application;
    return a ? a->SteNbDecMonnaie : 2;
}

QString ContexteApplication::LibMonnaie() {
    const auto& a = G_frmMain().G_Application;
    return a ? a->SteLibMonnaie : QString();
}

QString ContexteApplication::CentMonnaie() {
    const auto& a = G_frmMain().G_Application;
    return a ? a->SteCentMonnaie : QString();
}

double ContexteApplication::ValeurIntervalle(double valeur, const QString& table, const QString& attr_index,
                                             const QString& attr_valeur) {
    return bd.GetValeurIntervalle(valeur, table, attr_index, attr_valeur);
}

QString ContexteApplication::ValeurDico(const QString& valeur, const QString& table, const QString& instance,
                                        const QString& attr_index, const QString& attr_valeur) {
    return bd.GetValeurDico(valeur, table, instance, attr_index, attr_valeur);
}

// One prepared formula for one column. The address in formule finds the entry, but copie proves
// that it still fits: the formula may have been edited in place, or freed and another one built at
// the same address. inertie is filled on first demand and goes with the entry when that is
// replaced.
struct PrepareesParColonne::Entree {
    const ClassFormule* formule = nullptr;
    ClassFormule copie;
    ClassAttribut* attr = nullptr;
    std::unique_ptr<Formules::FormulePreparee> preparee;
    std::optional<Inertie> inertie;
};


// Tells whether the formula can be skipped while rows are loaded. The answer is worked out once
// per entry from the prepared form, without any row; the columns it returns still have to be
// checked on each row, which Inerte does.
const PrepareesParColonne::Inertie& PrepareesParColonne::InertieAuChargement(const std::shared_ptr<ClassTable>& table,
                                                                             const ClassFormule& formule,
                                                                             int no_colonne, ClassAttribut& attr) {
    PourTable(table);
    // Must come before the cached answer is read: EntreeDe replaces the entry if the formula has
    // changed, and the new entry has no answer yet.
    Entree* const entree = &EntreeDe(formule, no_colonne, attr);
    const Formules::FormulePreparee& p = *entree->preparee;
    if (entree->inertie) return *entree->inertie;
    Inertie r;
    // A word read without a failing look-up: a field, or a word standing for itself.
    const auto sur = [&](const QString& mot, bool valeur_comparee) {
        // A compared field depends on what the row holds, so its column is noted for Inerte to
        // look at. Fields that are not compared are accepted without being noted.
        if (const int c = ColonneDuNom(table, mot); c >= 0) {
            if (valeur_comparee) r.colonnes.push_back(c);
            return true;
        }
        // Dotted and underscore names are resolved elsewhere, so they are not accepted here. A
        // compared word with a slash is refused as well: "abc" passes on both sides, "12/03"
        // passes only where it is not compared.
        return !mot.contains('.') && !mot.startsWith('_') && !(valeur_comparee && mot.contains('/'));
    };
    using T = Formules::FormulePreparee::Type;
    if (p.type == T::Formule) {
        const Formules::TextePrepare& t = p.vrai;
        if (Formules::RienAuChargement(t)) {
            r.inerte = true;
        } else if (t.cle == Formules::MotCle::DiffDate && t.mots.size() >= 4 && t.parties.size() >= 3) {
            // A date difference is skipped only if its third part is one of these exact unit words
            // and its first two parts are plain fields or words; any other unit has the formula
            // evaluated.
            static const QStringList unites = {"age", "d", "y", "w", "ww", "m", "q", "yyyy", "h", "n", "s"};
            r.inerte = unites.contains(t.parties.at(2)) && sur(t.parties.at(0), false) && sur(t.parties.at(1), false);
        }
    } else if (p.type == T::If && Formules::RienAuChargement(p.vrai) && Formules::RienAuChargement(p.faux)) {
        // A conditional formula qualifies if neither branch does anything at load and each
        // condition is complete, uses a listed operator and compares two acceptable words.
        static const QStringList operateurs = {"=", "<", "<=", ">", ">=", "<>", "IN"};
        r.inerte = true;
        for (const Formules::Condition& c : p.conditions)
            r.inerte = r.inerte && !c.incomplete && operateurs.contains(c.operateur) && sur(c.gauche, true) &&
                       sur(c.droite, true);
    }
    // The test may fail after some columns have been noted, for instance on the second condition;
    // the partial list is dropped because it means nothing for a formula that is evaluated anyway.
    if (!r.inerte) r.colonnes.clear();
    entree->inertie = std::move(r);
    return *entree->inertie;
}

// Everything kept here belongs to one table. The test is on the table object itself, so field
// indices are taken as fixed for as long as the same object stays in the grid.
void PrepareesParColonne::PourTable(const std::shared_ptr<ClassTable>& table) {
    if (m_table == table) return;
    m_table = table;
    // These are plain pointers into m_entrees, so they have to be emptied along with it.
    m_derniere.clear();
    m_entrees.clear();
    m_noms.clear();
    m_memo.fill(Memo());
}

// Finds what a name stands for: a column, a word standing for itself with its number, or neither,
// which means that TexteGeneral must resolve it. A small memo keyed by the text's address is tried
// first, then the hash of names, then the table's fields.
PrepareesParColonne::InfoNom PrepareesParColonne::Nom(const std::shared_ptr<ClassTable>& table, const QString& nom) {
    PourTable(table);
    // Characters the text owns (not raw data) and that the memo shares: unchanged since.
    const bool partageable = nom.data_ptr().isMutable();
    // The low bits of a heap address vary little, so they are shifted out before the slot is
    // chosen: 0x1230 gives 0x123. Two names falling on one slot only overwrite each other, since
    // the test below checks the address and the size.
    Memo& memo = m_memo[(quintptr(nom.constData()) >> 4) % m_memo.size()];
    // The memo's own copy keeps the characters alive, so no other text can take their address, and
    // anyone writing to the text detaches from them first. Same address and same size therefore
    // mean same text.
    if (partageable && memo.nom.constData() == nom.constData() && memo.nom.size() == nom.size()) return memo.info;
    InfoNom info;
    if (const auto it = m_noms.constFind(nom); it != m_noms.constEnd()) {
        info = *it;
    } else {
        if (table)
            if (const auto* a = table->ListeAttribut.Find(nom)) info.colonne = (*a)->indice;
        // A word that is no field, has no dot and does not start with an underscore is its own
        // value. Its number is read once here, 0 if it is not numeric: "20" keeps 20 and "abc"
        // keeps 0.
        info.autonome = info.colonne < 0 && !nom.contains('.') && !nom.startsWith('_');
        if (info.autonome) {
            bool ok = false;
            const double n = Nombres::Lit(nom, &ok);
            info.nombre = ok ? n : 0;
        }
        // Names that are no field are stored too, so the next look-up of such a word does not
        // search the table again.
        m_noms.insert(nom, info);
    }
    if (partageable) memo = Memo{nom, info};
    return info;
}

// Returns the entry of a formula in a column, and builds it if there is none or if the one found
// no longer matches. The column's last entry is tried before the hash, which pays when the same
// formula runs on row after row.
PrepareesParColonne::Entree& PrepareesParColonne::EntreeDe(const ClassFormule& formule, int no_colonne,
                                                           ClassAttribut& attr) {
    // A negative column has no slot in m_derniere; the reference below is then bound to this
    // local, and the rest of the code needs no special case.
    Entree* sans_colonne = nullptr;
    // The vector has to grow before the reference to its slot is taken, because a resize may move
    // the slots.
    if (no_colonne >= 0 && size_t(no_colonne) >= m_derniere.size()) m_derniere.resize(size_t(no_colonne) + 1, nullptr);
    Entree*& derniere = no_colonne >= 0 ? m_derniere[size_t(no_colonne)] : sans_colonne;
    Entree* e = derniere && derniere->formule == &formule ? derniere : nullptr;
    // The shared pointer returned here is a temporary, but the hash holds another one, so the
    // plain pointer stays good until the entry is replaced or the table changes.
    if (!e) e = m_entrees.value(qMakePair(&formule, no_colonne)).get();
    if (!e || e->attr != &attr || !MemeFormule(e->copie, formule)) {
        auto nouvelle = std::make_shared<Entree>();
        nouvelle->formule = &formule;
        nouvelle->copie = formule;
        nouvelle->attr = &attr;
        nouvelle->preparee = std::make_unique<Formules::FormulePreparee>(formule, attr.Nom, attr.ValeurParDefaut);
        e = nouvelle.get();
        // The entry replaced, freed here, could only be this column's last one.
        m_entrees.insert(qMakePair(&formule, no_colonne), std::move(nouvelle));
    }
    // Also replaces the pointer to an entry that the insertion above has just freed, which is why
    // it is written even when the slot was already filled.
    derniere = e;
    return *e;
}

// The reference lasts until the table changes or the same formula is prepared again after an edit,
// so callers use it at once and do not keep it.
const Formules::FormulePreparee& PrepareesParColonne::Preparee(const std::shared_ptr<ClassTable>& table,
                                                                const ClassFormule& formule, int no_colonne,
                                                                ClassAttribut& attr) {
    PourTable(table);
    return *EntreeDe(formule, no_colonne, attr).preparee;
}

// ---- The grid's two contexts ----

// The grid's current row, the formula's column and its cell.
class HoteFormulesTableur::ContexteLigne : public ContexteApplication {
public:
    // The methods that change a cell, a lock or a descriptor act on this column. CalculDate,
    // CalculDiffDate and LastDayMois pass 0 because they have no field of their own and only read
    // names.
    ContexteLigne(HoteFormulesTableur& hote, int colonne)
        : ContexteApplication(hote.m_grille.BD()), hote(hote), t(hote.m_grille), colonne(colonne) {}

    QString Texte(const QString& mot, const QString& operateur) override {
        return t.GetValAttrGeneral(mot, QStringLiteral("STRING"), operateur);
    }
    double Nombre(const QString& mot, const QString& operateur) override {
        return t.GetNombreAttrGeneral(mot, operateur);
    }
    bool Vue(const QString& mot, QStringView& valeur) override { return hote.VueGenerale(mot, valeur); }
    QString ValeurAttribut(const QString& nom_attr) override {
        const int i = t.G_Table->ListeAttribut.Item(nom_attr)->indice;
        return t.MSFlexGrid1->TextMatrix(t.MSFlexGrid1->Row(), i);
    }
    void MetCouleurFond(int couleur) override {
        DansLaCellule([&] { t.MSFlexGrid1->SetCellBackColor(quint32(couleur)); });
    }
    // The lock lasts until the next row or click pass, both of which clear the locks before
    // running their formulas.
    void MetVerrou(bool verrou) override { t.tab_verrou_attr[size_t(colonne)] = verrou; }
    void MetClickAttr(const QString& nom_attr) override { Attr().ClickAttr = nom_attr; }
    // An empty name gives a null pixmap, which removes the picture. The file is loaded before the
    // grid's column is moved, so a failed load throws with the current cell untouched, and the
    // calling pass shows the formula's error.
    void MetImage(const QString& fichier) override {
        QPixmap image;
        if (!fichier.isEmpty() && !image.load(Disque::Local(G_frmMain().G_AppPath + '\\' + fichier)))
            throw Formules::ErreurFormule(("image illisible: " + fichier).toStdString());
        DansLaCellule([&] { t.MSFlexGrid1->SetCellPicture(image); });
    }
    // Hides by setting the width of the whole column to 0, so the choice made on one row holds for
    // all rows until a formula sets it again.
    void MetVisible(bool visible) override {
        t.MSFlexGrid1->SetColWidth(colonne, visible ? Attr().LargeurColonne : 0);
    }
    // Changes the column's descriptor, not the row's cell. CalculeUneFormule reads the type after
    // the evaluation, so a type set here already decides the effect on the cell.
    void MetTypeAttr(const QString& type) override { Attr().TypeAttr = type; }
    QString GeneTablo(const QString& nom_attr) override {
        const ClassAttribut& a = *t.G_Table->ListeAttribut.Item(nom_attr);
        return hote.GeneTablo(a, t.MSFlexGrid1->TextMatrix(t.MSFlexGrid1->Row(), a.indice));
    }
    QString SyntheseTablo(const QString& texte, const QStringList& mots) override {
        const auto& f = G_FonctionsTableur().SyntheseTablo;
        return f ? f(t, texte, mots) : QString();
    }

private:
    ClassAttribut& Attr() { return *t.tab_attr[size_t(colonne)]; }
    // The grid's current cell moves to the formula's column for the change, then back.
    template <typename F>
    void DansLaCellule(F&& f) {
        const int avant = t.MSFlexGrid1->Col();
        t.MSFlexGrid1->SetCol(colonne);
        f();
        t.MSFlexGrid1->SetCol(avant);
    }

    HoteFormulesTableur& hote;
    ControlTableur& t;
    int colonne;
};

// A row held as values: names are looked up in the row, results stored into it, and nothing
// of the grid is touched.
class HoteFormulesTableur::ContexteObjet : public ContexteApplication {
public:
    // position counts fields from 1, as in the grid's columns, whereas valeurs is indexed from 0.
    ContexteObjet(HoteFormulesTableur& hote, ClassTable& table, QStringList& valeurs, int position)
        : ContexteApplication(hote.m_grille.BD()), hote(hote), table(table), valeurs(valeurs), position(position) {}

    // Child rows, dotted names and the current date are no names here: they stand for
    // themselves.
    QString Texte(const QString& mot, const QString&) override { return bd.GetValAttr(table, valeurs, mot); }
    // There is no cell behind these values, so this context does not override the methods that set
    // a colour, a lock, a picture or a visibility.
    bool ACellule() override { return false; }
    QString ValeurAttribut(const QString& nom_attr) override {
        const ClassAttribut& a = Attribut(nom_attr);
        // Field indices start at 1 and the list at 0: index 3 reads valeurs[2]. A row shorter than
        // its table reads as an empty text.
        const qsizetype i = a.indice - 1;
        return i >= 0 && i < valeurs.size() ? valeurs.at(i) : QString();
    }
    void MetTypeAttr(const QString& type) override { table.ListeAttribut.at(position - 1)->TypeAttr = type; }
    QString GeneTablo(const QString& nom_attr) override {
        return hote.GeneTablo(Attribut(nom_attr), ValeurAttribut(nom_attr));
    }

private:
    // Exact, case-sensitive search through the table's fields. An absent name throws, and
    // CalculeUneFormuleObjet turns that into a message naming the formula.
    const ClassAttribut& Attribut(const QString& nom) const {
        for (const auto& a : table.ListeAttribut)
            if (a->Nom == nom) return *a;
        throw Formules::ErreurFormule(("champ absent: " + nom).toStdString());
    }

    HoteFormulesTableur& hote;
    ClassTable& table;
    QStringList& valeurs;
    int position;
};

// ---- The passes ----

HoteFormulesTableur::HoteFormulesTableur(ControlTableur& grille) : m_grille(grille) {}

HoteFormulesTableur::~HoteFormulesTableur() = default;

// Indexes tab_attr without a check, so the column must already be known to be valid; the two
// methods that evaluate a formula on a cell test it first.
const Formules::FormulePreparee& HoteFormulesTableur::Preparee(const ClassFormule& formule, int no_colonne) {
    return m_preparees.Preparee(m_grille.G_Table, formule, no_colonne, *m_grille.tab_attr[size_t(no_colonne)]);
}

// Completes the answer kept for the formula with the values of the current row. If column 3 is
// compared, a row holding "12" there lets the formula be skipped, while "12/05/24" has it
// evaluated because of the slash.
bool HoteFormulesTableur::Inerte(const ClassFormule& formule, int no_colonne) {
    ControlTableur& t = m_grille;
    const auto& i = m_preparees.InertieAuChargement(t.G_Table, formule, no_colonne, *t.tab_attr[size_t(no_colonne)]);
    if (!i.inerte) return false;
    const int ligne = t.MSFlexGrid1->Row();
    for (const int c : i.colonnes)
        if (c >= 1 && c <= t.nb_attr && Formules::IndexCaractere(t.MSFlexGrid1->VueTextMatrix(ligne, c), u'/') >= 0)
            return false;
    return true;
}

// Reasons for which no pass runs: this working mode, no formulas, no table, or a current row that
// is not a data row, since row 0 and below hold none.
bool HoteFormulesTableur::SansPasse() const {
    const ControlTableur& t = m_grille;
    return t.G_ModeFonctionnement == QLatin1String("MULTI_BASE") || !t.formules_presentes || !t.G_Table ||
           t.MSFlexGrid1->Row() <= 0;
}

// Runs the formulas of the current row, then the sub-totals. The count goes up and the signal is
// sent even if the pass then does nothing, so they tell of requests and not of passes carried out.
void HoteFormulesTableur::CalculeFormulesLigne(bool en_chargement) {
    ++m_nb_passes_ligne;
    emit m_grille.PasseFormulesLigne(en_chargement);
    // A pass requested while one is running, for instance by something reacting to a cell just
    // written, is dropped; otherwise a formula could start its own pass again without end.
    if (SansPasse() || m_passe_ligne) return;
    ControlTableur& t = m_grille;
    m_passe_ligne = true;
    // The cells the pass writes are repainted once, at its end.
    t.MSFlexGrid1->DebutLot();
    // Clears the flag and closes the repaint batch on every way out, exceptions included. A flag
    // left set would block all later row passes.
    struct Fin {
        bool& drapeau;
        GrilleFlex* grille;
        ~Fin() {
            drapeau = false;
            grille->FinLot();
        }
    } fin{m_passe_ligne, t.MSFlexGrid1};
    // A sub-total row keeps its locks and runs no formula, but the sub-totals are still calculated
    // below.
    if (t.MSFlexGrid1->VueTextMatrix(t.MSFlexGrid1->Row(), 0) != MarqueSsTotaux) {
        // Locks start from nothing at each pass, so one set by a condition that no longer holds
        // disappears, and those still due are set again by their formulas.
        for (int c = 1; c <= t.nb_attr; ++c) t.tab_verrou_attr[size_t(c)] = false;
        // The two lists run in parallel: the formula at rank i belongs to the column at rank i.
        // The shorter list sets the end, and a column outside the grid is passed over without a
        // message.
        const auto passe = [&](const auto& formules, const auto& colonnes) {
            for (qsizetype i = 0; i < formules.Count() && i < colonnes.Count(); ++i) {
                const int c = colonnes.at(i);
                if (c >= 1 && c <= t.nb_attr) CalculeUneFormule(*formules.at(i), c, en_chargement);
            }
        };
        // The order matters: results are written into the cells at once, so ordinary formulas read
        // what the first group produced, and the last group reads the results of both.
        passe(t.G_Table->ListeFormulesFirst, t.G_Table->ListeFormIndFirst);
        passe(t.G_Table->ListeFormules, t.G_Table->ListeFormInd);
        passe(t.G_Table->ListeFormulesLast, t.G_Table->ListeFormIndLast);
    }
    // Within a bulk load this only notes that they are due (LotSsTotaux).
    t.CalculeSsTotaux();
}

// Runs only the formulas marked for a click, column by column and never as a load, so their
// results are always eligible to be written. It has its own flag and can therefore run inside a
// row pass.
void HoteFormulesTableur::CalculeFormulesClick() {
    ++m_nb_passes_click;
    if (SansPasse() || m_passe_click) return;
    ControlTableur& t = m_grille;
    m_passe_click = true;
    if (t.MSFlexGrid1->TextMatrix(t.MSFlexGrid1->Row(), 0) != MarqueSsTotaux) {
        for (int c = 1; c <= t.nb_attr; ++c) {
            t.tab_verrou_attr[size_t(c)] = false;
            // A copy: a formula may change the column's descriptor.
            const auto formules = *t.tab_attr[size_t(c)]->ListeFormules;
            for (const auto& f : formules)
                if (f->ExecuterClick) CalculeUneFormule(*f, c, false);
        }
    }
    // Reached even if a formula fails, because CalculeUneFormule catches standard exceptions and
    // shows them.
    m_passe_click = false;
}

// Evaluates one formula for the current row, writes its value if it differs, then applies the look
// that the field's type calls for. An error ends this formula only; the pass goes on with the next
// one.
void HoteFormulesTableur::CalculeUneFormule(const ClassFormule& formule, int no_colonne, bool en_chargement) {
    ControlTableur& t = m_grille;
    try {
        if (no_colonne < 1 || no_colonne > t.nb_attr) throw Formules::ErreurFormule("colonne hors de la grille");
        const Formules::FormulePreparee& p = Preparee(formule, no_colonne);
        // A formula marked to run always is never skipped, since its value is written even during
        // a load.
        if (en_chargement && !formule.ExecuterToujours && Inerte(formule, no_colonne)) return;
        ContexteLigne ctx(*this, no_colonne);
        const Formules::Resultat r = Formules::Evalue(p, ctx, en_chargement);
        // The evaluation has already applied its side effects through the context, such as a
        // colour or a lock. During a load only those count, and the value read from the file is
        // kept unless the formula is marked to run always.
        if (!r.valeur_presente || (en_chargement && !formule.ExecuterToujours)) return;
        const int ligne = t.MSFlexGrid1->Row();
        // An unchanged value stops here: no write, no new look for the cell and no signal, so
        // listeners are not called for nothing.
        if (t.MSFlexGrid1->VueTextMatrix(ligne, no_colonne) == r.valeur) return;
        const ClassAttribut& attr = *t.tab_attr[size_t(no_colonne)];
        // A result the table's file could not hold leaves the cell as it was (said once the
        // rows are shown, not for each row read).
        if (!Codec::EstAnsi(r.valeur)) {
            if (!en_chargement && t.G_Table) t.BD().RefuseResultat(r.valeur, *t.G_Table, &attr, ligne);
            return;
        }
        if (t.G_Table) t.BD().AccepteResultat(*t.G_Table, &attr, ligne);
        t.MSFlexGrid1->SetTextMatrix(ligne, no_colonne, r.valeur);

        using T = Formules::FormulePreparee::Type;
        // Other kinds of formula only write their value; they have no effect on the cell's look
        // and do not send ResultFormuleChange.
        if (p.type != T::Formule && p.type != T::If && p.type != T::Heritage) return;
        // At most one of the three is true. A colour applies to any of the remaining kinds, a tick
        // box only to a formula that is not inherited, and a photo only to an inherited one.
        const bool couleur = attr.TypeAttr == QLatin1String("COULEUR");
        const bool cadi = !couleur && p.type != T::Heritage && attr.TypeAttr == QLatin1String("CADI");
        const bool photo = !couleur && p.type == T::Heritage && attr.TypeAttr.startsWith(QLatin1String("PHOTO"));
        if (couleur || cadi || (photo && attr.Visible))
            EffetSurLaCellule(p, attr, r.valeur, no_colonne);
        else if (GrilleFlex* const g = t.MSFlexGrid1; g->ColSel() != g->Col())
            // As the cell's effect leaves it: the column selection back on the current column.
            g->SetColSel(g->Col());
        // Sent last, so that a receiver finds both the new text and the cell's look in place.
        // Loading stays silent.
        if (!en_chargement) emit t.ResultFormuleChange();
    } catch (const std::exception&) {
        MessageErreur(QStringLiteral("ERREUR FORMULE"), &formule);
    }
}

// Draws the current row's cell according to the field's type, after its text has been written.
// What it throws is caught by CalculeUneFormule, which shows the formula.
void HoteFormulesTableur::EffetSurLaCellule(const Formules::FormulePreparee& p, const ClassAttribut& attr,
                                           const QString& valeur, int no_colonne) {
    using T = Formules::FormulePreparee::Type;
    ControlTableur& t = m_grille;
    GrilleFlex* const g = t.MSFlexGrid1;
    // The grid's current cell moves to the formula's column for the change, then back.
    struct Retour {
        // Done by a destructor because an unreadable inherited colour throws below; the current
        // column comes back in that case too.
        GrilleFlex* g;
        int col;
        ~Retour() { g->SetCol(col); }
    } retour{g, g->Col()};
    g->SetCol(no_colonne);
    // Text and background get the same colour, which makes the number invisible and leaves a plain
    // patch. An unreadable value is an error if inherited and counts as 0 otherwise.
    if (attr.TypeAttr == QLatin1String("COULEUR")) {
        bool ok = false;
        int couleur = Formules::LitEntier(valeur, &ok);
        if (!ok) {
            if (p.type == T::Heritage) throw Formules::ErreurFormule("couleur illisible");
            couleur = 0;
        }
        g->SetCellBackColor(quint32(couleur));
        g->SetCellForeColor(quint32(couleur));
    } else if (p.type != T::Heritage && attr.TypeAttr == QLatin1String("CADI")) {
        // Three states: "1" shows the ticked picture, "-" shows no picture, and anything else is
        // rewritten as "0" with the unticked one, so an empty result ends up as "0" in the cell.
        if (valeur == QLatin1String("1")) {
            EncreCadi(*g, true);
            g->SetCellPicture(t.m_images2.value(ImagesCadi::Choisi));
        } else if (valeur == QLatin1String("-")) {
            CacheValeurCellule(*g);
            g->SetCellPicture(QPixmap());
        } else {
            g->SetText(QStringLiteral("0"));
            CacheValeurCellule(*g);
            g->SetCellPicture(t.m_images2.value(ImagesCadi::NonChoisi));
        }
    } else if (p.type == T::Heritage && attr.TypeAttr.startsWith(QLatin1String("PHOTO")) && attr.Visible) {
        // The cell keeps the file name as its text and shows the thumbnail found for it. The
        // rendering relies on the current column set above.
        RenduCellule rendu;
        rendu.texte = valeur;
        rendu.image = ImageCellule{ImageCellule::Source::Fichier,
                                   RenduTableur::CheminVignette(t.ContexteDeRendu(), attr, valeur)};
        t.AppliqueRendu(rendu);
    }
}

// The background-colour pass of the current row: formulas and columns are paired by rank as in the
// row pass, but no value is written and no lock is cleared.
void HoteFormulesTableur::CalculeFormulesBckc() {
    ++m_nb_passes_bckc;
    if (SansPasse() || m_passe_bckc) return;
    ControlTableur& t = m_grille;
    m_passe_bckc = true;
    if (t.MSFlexGrid1->TextMatrix(t.MSFlexGrid1->Row(), 0) != MarqueSsTotaux) {
        const auto& formules = t.G_Table->ListeFormulesBckc;
        const auto& colonnes = t.G_Table->ListeFormIndBckc;
        for (qsizetype i = 0; i < formules.Count() && i < colonnes.Count(); ++i) {
            const int c = colonnes.at(i);
            if (c >= 1 && c <= t.nb_attr) CalculeUneFormuleBckc(*formules.at(i), c);
        }
    }
    m_passe_bckc = false;
}

void HoteFormulesTableur::CalculeUneFormuleBckc(const ClassFormule& formule, int no_colonne) {
    ControlTableur& t = m_grille;
    try {
        if (no_colonne < 1 || no_colonne > t.nb_attr) throw Formules::ErreurFormule("colonne hors de la grille");
        ContexteLigne ctx(*this, no_colonne);
        // Nothing is returned: the colour reaches the cell through the context's MetCouleurFond.
        Formules::EvalueCouleur(Preparee(formule, no_colonne), ctx);
    } catch (const std::exception&) {
        MessageErreur(QStringLiteral("ERREUR FORMULE BCKC"), &formule);
    }
}

// Calculates a row held as a list of values, in the order of the table's fields. Each result is
// stored at once, so later fields read it. Formulas marked first, last or click are left out.
void HoteFormulesTableur::CalculeFormulesObjet(ClassTable& table, QStringList& tab_valeurs) {
    if (!tab_valeurs.isEmpty() && tab_valeurs.at(0) == MarqueSsTotaux) return;
    int position = 0;
    // A copy: a formula may change a descriptor, not the list.
    const auto attributs = *table.ListeAttribut;
    for (const auto& attr : attributs) {
        // Rank of the field, counted from 1, used when its descriptor has no positive index: a
        // third field with index 0 is calculated at position 3.
        ++position;
        const auto formules = *attr->ListeFormules;
        for (const auto& f : formules)
            if (!f->ExecuterFirst && !f->ExecuterLast && !f->ExecuterClick)
                CalculeUneFormuleObjet(table, *f, attr->indice > 0 ? attr->indice : position, tab_valeurs);
    }
}

// Prepares the formula anew at each call instead of using m_preparees, which is tied to a single
// table: passing another one there would empty everything kept for the grid.
void HoteFormulesTableur::CalculeUneFormuleObjet(ClassTable& table, const ClassFormule& formule, int position,
                                                 QStringList& tab_valeurs) {
    try {
        if (table.ListeAttribut.Count() > ControlTableur::NbMaxAttributs)
            throw Formules::ErreurFormule("trop de champs");
        const ClassAttribut& attr = *table.ListeAttribut.at(position - 1);
        const Formules::FormulePreparee p(formule, attr.Nom, attr.ValeurParDefaut);
        ContexteObjet ctx(*this, table, tab_valeurs, position);
        const Formules::Resultat r = Formules::Evalue(p, ctx, false);
        if (!r.valeur_presente) return;
        // Checked before any access to the value: a row shorter than its table gives a message,
        // not a write past the end of the list.
        if (position - 1 >= tab_valeurs.size()) throw Formules::ErreurFormule("valeur hors de la ligne");
        if (tab_valeurs.at(position - 1) == r.valeur) return;
        // A refused result leaves the old value in the list. The row number is 0 because these
        // values have no row in the grid.
        if (m_grille.BD().RefuseResultat(r.valeur, table, &attr, 0)) return;
        tab_valeurs[position - 1] = r.valeur;
    } catch (const std::exception&) {
        MessageErreur(QStringLiteral("ERREUR FORMULE"), &formule);
    }
}

// ---- Names of the current row ----

bool HoteFormulesTableur::NombreEnPlace(const QString& nom, double& n) {
    // Reads a name as a number without copying the cell's text. True means that n is the answer,
    // even when it is 0 for want of a readable number; false sends the caller to the general
    // resolver, as for "OBJET.X" or "_DATE_COURANTE".
    ControlTableur& t = m_grille;
    const PrepareesParColonne::InfoNom info = m_preparees.Nom(t.G_Table, nom);
    bool ok = false;
    if (const int c = info.colonne; c >= 0) {
        const int ligne = t.MSFlexGrid1->Row();
        // No current data row, or a column outside the grid, counts as 0 and not as an error.
        n = ligne >= 1 && c >= 1 && c <= t.nb_attr ? Nombres::Lit(t.MSFlexGrid1->VueTextMatrix(ligne, c), &ok) : 0;
    } else if (info.autonome) {
        // The number of what TexteGeneral gives it: the word itself.
        n = info.nombre;
        return true;
    } else {
        return false;
    }
    if (!ok) n = 0;
    return true;
}

// Gives the text as a view, without a copy. The view points into the grid's cell or into nom
// itself, so it must be used before the cell is written or the name goes away.
bool HoteFormulesTableur::VueGenerale(const QString& nom, QStringView& valeur) {
    ControlTableur& t = m_grille;
    const PrepareesParColonne::InfoNom info = m_preparees.Nom(t.G_Table, nom);
    if (const int c = info.colonne; c >= 0) {
        const int ligne = t.MSFlexGrid1->Row();
        valeur = ligne >= 1 && c >= 1 && c <= t.nb_attr ? t.MSFlexGrid1->VueTextMatrix(ligne, c) : QStringView();
        return true;
    }
    // What TexteGeneral reads elsewhere: child rows, parent fields, reserved names.
    if (!info.autonome) return false;
    valeur = nom;
    return true;
}

// Resolves a name in a fixed order: a field of the table, a dotted name (parent or child rows), a
// reserved date name, and last the word itself. A field therefore wins even if its name contains a
// dot or begins with an underscore.
QString HoteFormulesTableur::TexteGeneral(const QString& nom, const QString& TypeSortie, const QString& operateur) {
    ControlTableur& t = m_grille;
    const bool nombre = TypeSortie == QLatin1String("DOUBLE");
    const int ligne = t.MSFlexGrid1->Row();
    if (const int c = m_preparees.ColonneDuNom(t.G_Table, nom); c >= 0)
        return ligne >= 1 && c >= 1 && c <= t.nb_attr ? t.MSFlexGrid1->TextMatrix(ligne, c) : QString();
    const qsizetype point = nom.indexOf('.');
    // The dot also occurs in plain numbers: "12.5" without it is "125", which is numeric, so the
    // word is returned as it stands, whereas "LIGNES.MONTANT" goes on as a reference.
    if (point >= 0 && !Nombres::EstNumerique(QString(nom).remove('.'))) {
        // Only the first two parts count.
        const QString gauche = nom.left(point);
        const QString droite = nom.section('.', 1, 1);
        if (gauche.compare(QLatin1String("OBJET"), Qt::CaseInsensitive) == 0) {
            // "OBJET" means the parent record, whose values are indexed directly by the field's
            // index. Without a parent, or with an index outside the list, the result is empty.
            if (!t.table_pere) return QString();
            const int i = t.table_pere->ListeAttribut.Item(droite)->indice;
            return i >= 0 && i < int(t.liste_val_pere.size()) ? t.liste_val_pere[size_t(i)] : QString();
        }
        if (!t.G_Table) throw Formules::ErreurFormule("pas de table");
        const ClassAttribut& attr = *t.G_Table->ListeAttribut.Item(gauche);
        // The type has the form "kind:child table", so "TABLO:LIGNES" gives the kind "TABLO" and
        // the table "LIGNES". A field without the second part has no child rows to read.
        const QStringList type = attr.TypeAttr.split(':');
        if (type.size() < 2) throw Formules::ErreurFormule(("pas de table fille: " + gauche).toStdString());
        const QString cellule = ligne >= 1 ? t.MSFlexGrid1->TextMatrix(ligne, attr.indice) : QString();
        // A sub-table in its older form ("¦" between rows) is read too: the details a synthesis
        // writes are in that form.
        const bool tablo_ancien = type.at(0) == QLatin1String("TABLO") && cellule.contains(QChar(0x00A6));
        // Without the separator the cell refers to no child rows, so nothing is read: a number
        // gives "0", a text gives an empty one.
        if (!cellule.contains('|') && !tablo_ancien) return nombre ? QStringLiteral("0") : QString();
        // The key ends the child file's name: one that is no plain file name reads no rows.
        if (type.at(0) != QLatin1String("TABLO") && type.at(0) != QLatin1String("INFOS") &&
            !CleDeFichierSure(Divers::LibelleDePaire(cellule)))
            return nombre ? QStringLiteral("0") : QString();
        // The parent's folder comes first when there is a parent; the grid's own table only serves
        // when there is none.
        const QString dossier = t.table_pere ? t.table_pere->dossier : t.G_Table->dossier;
        const QVariant v = t.BD().GetValAttributDistant(t.G_Table.get(), gauche, type.at(0), type.at(1), droite,
                                                      Divers::LibelleDePaire(cellule), cellule, TypeSortie, dossier,
                                                      SeparateurFils(operateur));
        // Numbers leave as text too, since the method returns a string whatever the output type.
        if (nombre) return Formules::FormeGenerale(v.toDouble());
        if (operateur == QLatin1String("LISTE_HTML_PHOTOS"))
            return OutilsHTML::BalisePhotoHtml(v.toString(), dossier + QStringLiteral("\\Photos"));
        return v.toString();
    }
    if (const auto reserve = NomReserve(nom)) return *reserve;
    return nom;
}

// This method and the next two evaluate a text on the current row outside any pass. Unlike in the
// passes, nothing is caught here, so an error reaches the caller.
QString HoteFormulesTableur::CalculDate(const QString& texte) {
    ContexteLigne ctx(*this, 0);
    return Formules::CalculDate(texte, ctx);
}

QString HoteFormulesTableur::CalculDiffDate(const QString& texte) {
    ContexteLigne ctx(*this, 0);
    return Formules::CalculDiffDate(texte, ctx);
}

QString HoteFormulesTableur::LastDayMois(const QString& texte) {
    ContexteLigne ctx(*this, 0);
    return Formules::LastDayMois(texte, ctx);
}

// Returns the whole child file of a value as a single line of text. The child table comes from the
// second part of the field's type; a field without one, or a table not in the list, throws.
QString HoteFormulesTableur::GeneTablo(const ClassAttribut& attr, const QString& valeur) {
    ControlTableur& t = m_grille;
    const QStringList type = attr.TypeAttr.split(':');
    if (type.size() < 2) throw Formules::ErreurFormule(("pas de table fille: " + attr.Nom).toStdString());
    const auto* fille = G_frmMain().G_ListeTables.Find(type.at(1));
    if (!fille || !*fille) throw Formules::ErreurFormule(("table absente: " + type.at(1)).toStdString());
    // Tested before the path is built, because the key becomes the end of the file name. A refused
    // key reads nothing and gives an empty text.
    if (!CleDeFichierSure(Divers::LibelleDePaire(valeur))) return QString();
    const QString dossier = t.G_Table ? t.G_Table->dossier : QString();
    // With the folder "D", the base name "LIG" and the key "12", the file read is "D\LIG12" under
    // the application folder.
    QString texte = Divers::LitFichierTexte(G_frmMain().G_AppPath + '\\' + dossier + '\\' + (*fille)->BasenameFichier +
                                            Divers::LibelleDePaire(valeur));
    // Line ends and tabs are replaced so that the rows fit in one value: two lines "a TAB b" and
    // "c" become "a¤b|c". A line end closing the file leaves a "|" at the end.
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("|"));
    texte.replace('\t', QChar(0x00A4));
    return texte;
}

