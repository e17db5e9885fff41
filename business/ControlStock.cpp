/*
 * Two cell editors for the stock columns and the look-ups behind them. ControlStock offers a short
 * list and opens a consultation table searched on a value taken from the row. ControlRefStock is
 * filled by Initialisation and searches lists that ChargeStock must have loaded beforehand: Entree
 * tries them directly and falls back on ChoixDansStock_Click, which opens a table window on the
 * matching rows. Both routes end in the ChoixArticle signal, carrying the article's tab-separated
 * line, the rules text and the new-line flag.
 */
#include "business/ControlStock.h"

#include "business/ClassStock.h"
#include "core/ClassUneAdresse.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/fenetres/ModuleWait.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassDescStock.h"
#include "core/modele/ClassTable.h"
#include "grid/liaison/frmEditTableFils.h"
#include "platform/Messages.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace {

QFont Police(bool gras) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(gras);
    return f;
}

// Null when there is no stock description or when the table it names is unknown, so callers test
// the result before using it.
std::shared_ptr<ClassTable> TableStock() {
    const ClassDescStock* desc = G_Stock().Description();
    if (!desc) return nullptr;
    const auto* t = G_frmMain().G_ListeTables.Find(desc->TableStock);
    return t ? *t : nullptr;
}

// Qt stacks override cursors, so each one set must be restored once; tying the pair to a scope
// does so on every way out of the block.
struct Sablier {
    Sablier() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sablier() { QApplication::restoreOverrideCursor(); }
};

} // namespace

ControlStock::ControlStock(QWidget* parent) : EditeurStockCellule(parent) {
    setFont(Police(true));
    // Wide enough for its button, which ends at 900.
    resize(Twips::TailleVersPixels(900, 315));
    ListeStocks = new QComboBox(this);
    ListeStocks->setEditable(false);
    ListeStocks->setFont(Police(false));
    ListeStocks->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral(" ")});
    // Nothing is selected until InitStock finds its value. This comes before the connections
    // below, so building the editor emits no Change.
    ListeStocks->setCurrentIndex(-1);
    ListeStocks->setGeometry(Twips::RectVersPixels(0, 0, 615, 315));
    ChoixStock = new QPushButton(QStringLiteral("..."), this);
    ChoixStock->setGeometry(Twips::RectVersPixels(600, 0, 300, 300));
    ChoixStock->setFocusPolicy(Qt::NoFocus);
    connect(ListeStocks, &QComboBox::currentIndexChanged, this, &EditeurStockCellule::Change);
    // Picking the entry already shown does not alter the index, so currentIndexChanged stays
    // silent; activated reports that choice too.
    connect(ListeStocks, &QComboBox::activated, this, &EditeurStockCellule::Change);
    connect(ChoixStock, &QPushButton::clicked, this, &ControlStock::ChoixStock_Click);
    setFocusProxy(ListeStocks);
    ListeStocks->installEventFilter(this);
}

// Escape on the closed list moves on to the host's next field, as in the other editors (an
// open list's pop-up takes it first and only closes).
bool ControlStock::eventFilter(QObject* objet, QEvent* e) {
    // Escape is swallowed only when a host listens to AttrSuivant; otherwise it goes on through
    // the normal event handling.
    if (objet == ListeStocks && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape &&
        isSignalConnected(QMetaMethod::fromSignal(&EditeurStockCellule::AttrSuivant))) {
        emit AttrSuivant();
        return true;
    }
    return EditeurStockCellule::eventFilter(objet, e);
}

EditeurStockCellule* ControlStock::Cree(QWidget* parent, bool reference) {
    if (reference) return new ControlRefStock(parent);
    return new ControlStock(parent);
}

// Selects the row's stock number, then splits the parameters, which must have exactly three parts:
// "Code;Articles;X" gives the attribute Code, the table Articles and the third field X. With any
// other count the message is shown and the consultation fields keep their earlier values.
void ControlStock::InitStock(ClassTable& table, const QString& val_stock, const QString& parametres,
                             const QString& tab_valeurs) {
    const int i = ListeStocks->findText(val_stock, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) ListeStocks->setCurrentIndex(i);
    const QStringList p = parametres.split(QLatin1Char(';'));
    if (p.size() != 3) {
        Plateforme::MsgBox(QStringLiteral("Erreur formattage attribut STOCK"), Plateforme::Boutons::OK,
                           QStringLiteral("Attention"));
        return;
    }
    AttrConsultation = p.at(0);
    TableConsultation = p.at(1);
    TroisiemeChamp = p.at(2);
    ValeurRecherche.clear();
    // Attribute positions count from 1 and the split cells from 0: position 3 reads cell 2. An
    // unknown attribute or a row that is too short leaves the search value empty.
    if (const auto* attr = table.ListeAttribut.Find(AttrConsultation); attr && *attr)
        ValeurRecherche = tab_valeurs.split(QLatin1Char('\t')).value((*attr)->indice - 1);
}

void ControlStock::Verrouillage(bool Etat) { ListeStocks->setEnabled(!Etat); }

QString ControlStock::GetStock() const { return ListeStocks->currentText(); }

void ControlStock::ChoixStock_Click() {
    const auto* table = G_frmMain().G_ListeTables.Find(TableConsultation);
    if (!table || !*table) return;
    ArgsTableFils a;
    a.mode_fonctionnement = QStringLiteral("SUPER_DICO");
    a.lib_table = (*table)->Libelle;
    a.nom_table = (*table)->NomTable;
    a.valeur_recherche = ValeurRecherche;
    // The window needs somewhere to put a selection, but nothing is read back here: this button is
    // for consultation.
    ClassUneAdresse sortie;
    frmEditTableFils::Ouvre(a, sortie);
}

ControlRefStock::ControlRefStock(QWidget* parent) : EditeurStockCellule(parent) {
    setFont(Police(true));
    Reference = new QLineEdit(this);
    Reference->setGeometry(Twips::RectVersPixels(0, 0, 1335, 330));
    ChoixDansStock = new QPushButton(QStringLiteral("..."), this);
    ChoixDansStock->setStyleSheet(QStringLiteral("background-color: white"));
    ChoixDansStock->setGeometry(Twips::RectVersPixels(1335, 0, 350, 330));
    ChoixDansStock->setFocusPolicy(Qt::NoFocus);
    resize(Twips::TailleVersPixels(1685, 330));
    Reference->installEventFilter(this);
    // Initialisation sets the text too; the flag keeps that from being announced as a change made
    // by the user.
    connect(Reference, &QLineEdit::textChanged, this, [this] {
        if (!m_initialisation) emit Change();
    });
    connect(ChoixDansStock, &QPushButton::clicked, this, &ControlRefStock::ChoixDansStock_Click);
    setFocusProxy(Reference);
}

// The description is the rules text, optionally followed by ":" and the new-line choice: "R1:OUI"
// gives the rules "R1" and true, "R1" alone gives false. Splitting yields at least one part even
// for an empty text, so reading part 0 is valid.
void ControlRefStock::Initialisation(const QString& val_ref_courante, const QString& desc_saisie_ref_stock) {
    m_initialisation = true;
    NouvelleLigne = false;
    const QStringList p = desc_saisie_ref_stock.split(QLatin1Char(':'));
    if (p.size() >= 2) NouvelleLigne = p.at(1) == QLatin1String("OUI");
    Reference->setText(val_ref_courante);
    Regles = p.at(0);
    m_initialisation = false;
}

// The lists and header are emptied first, so any early return leaves no articles from an earlier
// load. The supplier reference is optional, while a missing reference column ends the load.
void ControlRefStock::ChargeStock() {
    ParReference.Clear();
    ParReferenceFourn.Clear();
    LigneEntete.clear();
    const auto table = TableStock();
    const ClassDescStock* desc = G_Stock().Description();
    if (!table || !desc) return;
    const auto* attr_ref = table->ListeAttribut.Find(desc->AttrRefStock);
    const auto* attr_fourn = table->ListeAttribut.Find(desc->AttrRefFournStock);
    const auto texte = Disque::LitTexte(G_frmMain().G_AppPath + '\\' + table->NomFichier);
    if (!texte || !attr_ref || !*attr_ref) return;
    const QStringList lignes = texte->split(QStringLiteral("\r\n"));
    if (lignes.size() < 2) return;

    QStringList entete = lignes.at(0).split(QLatin1Char('\t'));
    // The first header cell carries a seven-character marker in front of its field name; left in
    // place, that name would never match below.
    if (entete.at(0).startsWith(QLatin1String("EnTeTe:"))) entete[0] = entete.at(0).mid(7);
    int c_ref = -1, c_fourn = -1;
    for (int k = 1; k < entete.size(); ++k) {
        if (entete.at(k) == (*attr_ref)->Nom) c_ref = k;
        else if (attr_fourn && *attr_fourn && entete.at(k) == (*attr_fourn)->Nom) c_fourn = k;
    }
    if (c_ref < 0) return;

    // The grid copies by field position: a file written under an older field list is read
    // through its own header, into the table's present order.
    int nb_champs = 0;
    // The highest position sizes the row. Positions that no field claims, and fields absent from
    // the file's header, keep source -1 and come out as empty cells. For example, a file headed A,
    // C, B read for the order A, B, C takes its columns 0, 2, 1.
    for (const auto& a : table->ListeAttribut) nb_champs = std::max<int>(nb_champs, a->indice);
    QList<int> source(nb_champs, -1);
    QStringList noms(nb_champs);
    for (const auto& a : table->ListeAttribut) {
        if (a->indice < 1) continue;
        source[a->indice - 1] = int(entete.indexOf(a->Nom));
        noms[a->indice - 1] = a->Nom;
    }
    LigneEntete = QStringLiteral("EnTeTe:") + noms.join(QLatin1Char('\t'));

    for (qsizetype i = 1; i < lignes.size(); ++i) {
        const QStringList cellules = lignes.at(i).split(QLatin1Char('\t'));
        if (cellules.size() < 3) continue;
        QStringList valeurs;
        for (const int c : source) valeurs << (c < 0 ? QString() : cellules.value(c));
        ClassArticleStockSaisie article{cellules.value(c_ref), valeurs.join(QLatin1Char('\t'))};
        ParReference.Add(article, article.Reference);
        if (c_fourn >= 0) ParReferenceFourn.Add(article, cellules.value(c_fourn));
    }
}

void ControlRefStock::Verrouillage(bool Etat) { Reference->setEnabled(!Etat); }

QString ControlRefStock::GetReference() const { return Reference->text(); }

// Tries the typed text as a reference, then as a supplier reference, and opens the list when
// neither is known. It does nothing on empty text, during initialisation or while the list window
// is already open.
void ControlRefStock::Entree() {
    const QString texte = Reference->text();
    if (m_initialisation || texte.isEmpty() || m_occupe) return;
    const ClassArticleStockSaisie* article = ParReference.Find(texte);
    if (!article) article = ParReferenceFourn.Find(texte);
    if (article) {
        emit ChoixArticle(article->Article, Regles, NouvelleLigne);
        return;
    }
    ChoixDansStock_Click();
}

void ControlRefStock::ChoixDansStock_Click() {
    // The window below runs before this method ends, so a second click or Enter could otherwise
    // open another one on top of it.
    if (m_occupe) return;
    m_occupe = true;
    const auto table = TableStock();
    const QString texte = Reference->text();
    QString liste = LigneEntete;
    // The window receives its rows as one text: "|" between rows and this character between cells,
    // hence the change from tabs in the header and in each row.
    liste.replace(QLatin1Char('\t'), QChar(0x00A4));
    bool trouve = false;
    for (const ClassArticleStockSaisie& a : ParReference)
        if (texte.isEmpty() || a.Reference.startsWith(texte)) {
            // A value holding a sub-table would break the list's rows: it is listed empty.
            QStringList valeurs = a.Article.split(QLatin1Char('\t'));
            for (QString& v : valeurs)
                if (v.contains(QLatin1Char('|')) || v.contains(QChar(0x00A4))) v.clear();
            liste += QLatin1Char('|') + valeurs.join(QChar(0x00A4));
            trouve = true;
        }
    ClassUneAdresse sortie;
    // No window opens when no reference begins with the typed text; the selection then stays empty
    // and no article is announced.
    if (trouve && table) {
        ArgsTableFils a;
        a.mode_fonctionnement = QStringLiteral("SUPER_DICO");
        a.lib_table = QStringLiteral("Stock");
        a.nom_table = table->NomTable;
        a.identifiant = liste;
        a.valeur_recherche = texte;
        // The progress window covers the loading of the rows only.
        const bool attente = ModuleWait::DebutAttente(QStringLiteral("Chargement en cours..."), 1);
        bool fermee = false;
        // Called back once the grid is ready, to end the progress window while Ouvre is still
        // running. The flag makes that happen once, and the test after Ouvre covers a window that
        // never made the call.
        a.prepare_grille = [&](ControlTableur&) {
            if (attente && !fermee) ModuleWait::FinAttente();
            fermee = true;
        };
        {
            Sablier sablier;
            frmEditTableFils::Ouvre(a, sortie);
        }
        if (attente && !fermee) ModuleWait::FinAttente();
    }
    // Released before the signal, so a receiver that leads back to this list is not turned away.
    m_occupe = false;
    if (!sortie.Selection.isEmpty()) emit ChoixArticle(sortie.Selection, Regles, NouvelleLigne);
}

bool ControlRefStock::eventFilter(QObject* objet, QEvent* e) {
    if (objet == Reference) {
        if (e->type() == QEvent::FocusIn) {
            Reference->selectAll();
        } else if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                Entree();
                return true;
            }
            if (k->key() == Qt::Key_Escape) {
                emit AttrSuivant();
                return true;
            }
        }
    }
    return EditeurStockCellule::eventFilter(objet, e);
}

void ControlRefStock::resizeEvent(QResizeEvent* e) {
    EditeurStockCellule::resizeEvent(e);
    // All in twips: the button keeps its 350 and the text takes the rest, but never under 500. A
    // width of 1685 gives a text of 1335; a width of 700 would leave 350, so 500 is used and the
    // button is pushed past the edge.
    const int largeur = Twips::DePixels(width()) - 350;
    const int texte = largeur > 500 ? largeur : 500;
    Reference->resize(Twips::VersPixels(texte), Reference->height());
    ChoixDansStock->move(Reference->x() + Reference->width(), ChoixDansStock->y());
}
