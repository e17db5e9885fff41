/*
 * Holds the cells of a Qt table model, each row being one string of joined cell texts plus an
 * array giving where each column starts. Row numbers go through m_ordre to storage slots, so
 * sorting, inserting and deleting move slot numbers and not texts. A row's text is its own or lies
 * in a block shared with other rows, which it must leave before being written. Styles are sparse
 * lists sorted by column, and their rarer parts sit in a reference-counted table. Callers count
 * the fixed rows and columns, while Qt indexes start after them, hence the offsets around the
 * signals.
 */
#include "platform/grille/ModeleGrille.h"

#include <QStringList>

#include "platform/Balayage.h"
#include "platform/Couleurs.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Grille {

// Codes 0 to 8 run down each column of positions: code / 3 picks left, centre or right, and code %
// 3 picks top, centre or bottom, so 7 is right and vertically centred. Any other code looks at the
// text: numbers go right, the rest left.
Qt::Alignment AlignementQt(int code, QStringView texte) {
    switch (code) {
    case 0: return Qt::AlignLeft | Qt::AlignTop;
    case 1: return Qt::AlignLeft | Qt::AlignVCenter;
    case 2: return Qt::AlignLeft | Qt::AlignBottom;
    case 3: return Qt::AlignHCenter | Qt::AlignTop;
    case 4: return Qt::AlignHCenter | Qt::AlignVCenter;
    case 5: return Qt::AlignHCenter | Qt::AlignBottom;
    case 6: return Qt::AlignRight | Qt::AlignTop;
    case 7: return Qt::AlignRight | Qt::AlignVCenter;
    case 8: return Qt::AlignRight | Qt::AlignBottom;
    default: return (EstNombre(texte) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
}

// Accepts an optional sign, digits with at most one comma or dot, and an optional exponent,
// surrounding spaces ignored. "-1,5e3" and ".5" pass. "1.234,5" fails, because the second
// separator stops the loop before the end, and an empty text fails for want of a digit.
bool EstNombre(QStringView texte) {
    texte = texte.trimmed();
    qsizetype i = 0;
    const qsizetype n = texte.size();
    if (i < n && (texte[i] == u'-' || texte[i] == u'+')) ++i;
    bool chiffres = false;
    bool separateur = false;
    for (; i < n; ++i) {
        const QChar ch = texte[i];
        if (ch.isDigit()) {
            chiffres = true;
        } else if ((ch == u',' || ch == u'.') && !separateur) {
            separateur = true;
        } else {
            break;
        }
    }
    if (!chiffres) return false;
    if (i < n && (texte[i] == u'e' || texte[i] == u'E')) {
        ++i;
        if (i < n && (texte[i] == u'-' || texte[i] == u'+')) ++i;
        const qsizetype debut = i;
        while (i < n && texte[i].isDigit()) ++i;
        // An exponent needs at least one digit, so "1e" and "1e+" are not numbers.
        if (i == debut) return false;
    }
    return i == n;
}

ModeleGrille::ModeleGrille(QObject* parent) : QAbstractTableModel(parent) {}

// A valid parent is a cell, and cells have no children. The result stays at zero or more because
// the setters keep m_fixes_l between 0 and Lignes().
int ModeleGrille::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Lignes() - m_fixes_l;
}

int ModeleGrille::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_cols - m_fixes_c;
}

QVariant ModeleGrille::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    // With 2 fixed rows, the view's row 0 is row 2 here. From this point the coordinates count the
    // fixed part, as in the other methods.
    const int r = index.row() + m_fixes_l;
    const int c = index.column() + m_fixes_c;
    if (!Valide(r, c)) return {};
    switch (role) {
    case RoleAffichage: return QVariant::fromValue(Affichage(r, c));
    case Qt::BackgroundRole: return Affichage(r, c).fond;
    case Qt::ForegroundRole: return Affichage(r, c).encre;
    case Qt::FontRole: return Affichage(r, c).police;
    case Qt::TextAlignmentRole: return int(Affichage(r, c).alignement);
    default: break;
    }
    // Affichage counts its own calls, so the roles answered above must not be counted here a
    // second time.
    ++m_appels;
    switch (role) {
    case Qt::DisplayRole:
    // The stored text as it is, with its carriage returns and without the cut at the column's
    // fin_affichee that Affichage makes.
    case Qt::EditRole: return Texte(r, c).toString();
    case Qt::DecorationRole: {
        const auto s = Style(r, c);
        return s && !s->image.isNull() ? QVariant(s->image) : QVariant();
    }
    default: return {};
    }
}

QVariant ModeleGrille::headerData(int, Qt::Orientation, int) const {
    return {};  // the fixed rows and columns are drawn from the cells themselves
}

namespace {

// The first style of the row at column c or after.
template <typename V>
auto StyleDe(V& styles, int c) {
    // The search needs the styles sorted by column without duplicates, which each insertion must
    // preserve. The result may be the end or a later column, so a caller wanting column c itself
    // still has to compare colonne.
    return std::lower_bound(styles.begin(), styles.end(), c, [](const auto& s, int col) { return s.colonne < col; });
}

} // namespace

// A freed slot comes back already emptied by LibereCase, with its starts at 0, so it needs no
// clearing here. Otherwise m_stock and m_debuts grow together, because one slot number indexes
// both.
quint32 ModeleGrille::NouvelleCase() {
    if (!m_libres.empty()) {
        const quint32 cas = m_libres.back();
        m_libres.pop_back();
        return cas;
    }
    m_stock.Ajoute();
    m_debuts.Ajoute();
    return quint32(m_stock.size() - 1);
}

// Must run before a row's text is written or dropped: while l.bloc is not 0, the string only
// points into the block's characters. With garde_texte the row keeps its text as a private copy,
// otherwise it ends up empty.
void ModeleGrille::QuitteBloc(quint32 cas, bool garde_texte) {
    Ligne& l = m_stock[cas];
    if (l.bloc == 0) return;
    // A copy of its own, with the room a row loaded alone has for the cells written later.
    if (garde_texte) {
        QString texte;
        texte.reserve(l.texte.size() + 16);
        texte.append(l.texte);
        l.texte = std::move(texte);
    } else {
        l.texte = QString();
    }
    // The count goes down after the text has been replaced, since freeing the block destroys the
    // characters the old string pointed to. The last row to leave frees it.
    if (--m_blocs[l.bloc].lignes == 0) LibereBloc(l.bloc);
    l.bloc = 0;
}

// The entry is emptied but stays in the vector, because rows refer to blocks by number and erasing
// it would shift the others. Its number is reused by InsereLignes.
void ModeleGrille::LibereBloc(quint32 bloc) {
    m_blocs[bloc] = Bloc();
    m_blocs_libres.push_back(bloc);
}

// The block and the shared looks are given back before the row is overwritten, as the overwrite
// would lose the numbers needed to count them down. The caller must also take the slot out of
// m_ordre, or two rows could later share it.
void ModeleGrille::LibereCase(quint32 cas) {
    QuitteBloc(cas, false);
    RendStyles(m_stock[cas].styles, 0);
    m_stock[cas] = Ligne();
    std::fill_n(Debuts(cas), m_cols, 0u);
    m_libres.push_back(cas);
}

void ModeleGrille::SetLignes(int n) {
    // Moves even when the call then changes nothing, so a new value means that texts may have
    // changed, not that they did.
    ++m_version_textes;
    n = std::max(0, n);
    const int avant = Lignes();
    if (n == avant) return;
    if (n > avant) {
        // Model rows leave out the fixed ones: going from 10 to 13 rows with 2 fixed announces
        // model rows 8 to 10.
        beginInsertRows(QModelIndex(), avant - m_fixes_l, n - m_fixes_l - 1);
        m_ordre.reserve(size_t(n));
        for (int r = avant; r < n; ++r) m_ordre.push_back(NouvelleCase());
        endInsertRows();
        return;
    }
    const auto retire = [&] {
        for (int r = avant - 1; r >= n; --r) LibereCase(m_ordre[size_t(r)]);
        m_ordre.resize(size_t(n));
        if (n == 0) {  // nothing left: give the memory back
            m_stock.Vide();
            // Entry 0 must exist even when there are no blocks, because block number 0 means that
            // the row owns its text.
            m_blocs = std::vector<Bloc>(1);
            m_blocs_libres = {};
            m_debuts = Tranches<quint32>(size_t(m_cols));
            m_ordre = {};
            m_libres = {};
            VideAutres();
        }
    };
    // Cutting into the fixed rows leaves no body row and also changes m_fixes_l, which a plain row
    // removal cannot express, so the views are reset.
    if (n < m_fixes_l) {
        beginResetModel();
        retire();
        m_fixes_l = n;
        endResetModel();
    } else {
        beginRemoveRows(QModelIndex(), n - m_fixes_l, avant - m_fixes_l - 1);
        retire();
        endRemoveRows();
    }
}

void ModeleGrille::SetColonnes(int n) {
    ++m_version_textes;
    n = std::max(0, n);
    const int avant = m_cols;
    if (n == avant) return;
    const auto change = [&] {
        // The starts are stored with a fixed number of columns per slot, so a new width means a
        // new array. Free slots are converted too, since slot numbers must keep matching m_stock.
        Tranches<quint32> debuts{size_t(n)};
        debuts.Reserve(m_stock.size());
        const int gardees = std::min(n, avant);
        for (size_t cas = 0; cas < m_stock.size(); ++cas) {
            Ligne& l = m_stock[cas];
            const quint32* ancien = m_debuts.Ligne(cas);
            debuts.Ajoute();
            quint32* nouveau = debuts.Ligne(cas);
            if (n < avant) {
                // Narrowing writes to the text, so the row leaves its block first. Widening does
                // not touch the text, and the row may go on sharing.
                QuitteBloc(quint32(cas));
                // The start of the first dropped column is the length to keep: with starts 0, 3, 5
                // and 9 characters, going to 2 columns keeps 5 characters.
                l.texte.truncate(n == 0 ? 0 : qsizetype(ancien[n]));
            }
            std::copy_n(ancien, gardees, nouveau);
            // Added columns start at the end of the text, which makes them empty. When narrowing,
            // the range is empty and nothing is filled.
            std::fill(nouveau + gardees, nouveau + n, quint32(l.texte.size()));
            // Drops the styles from column n on and counts down the looks they shared. When
            // widening, the search ends at the end of the list and nothing goes.
            RendStyles(l.styles, size_t(StyleDe(l.styles, n) - l.styles.begin()));
        }
        m_debuts = std::move(debuts);
        m_cols = n;
        m_colonnes.resize(size_t(n));
    };
    if (n > avant) {
        beginInsertColumns(QModelIndex(), avant - m_fixes_c, n - m_fixes_c - 1);
        change();
        endInsertColumns();
    } else if (n < m_fixes_c) {
        beginResetModel();
        change();
        m_fixes_c = n;
        endResetModel();
    } else {
        beginRemoveColumns(QModelIndex(), n - m_fixes_c, avant - m_fixes_c - 1);
        change();
        endRemoveColumns();
    }
}

void ModeleGrille::SetLignesFixes(int n) {
    ++m_version_textes;
    // Keeps the fixed rows within the existing ones, so that rowCount never becomes negative.
    n = std::clamp(n, 0, Lignes());
    if (n == m_fixes_l) return;
    // Moving the boundary gives each body row another model number, so the views have to start
    // again.
    beginResetModel();
    m_fixes_l = n;
    endResetModel();
}

void ModeleGrille::SetColonnesFixes(int n) {
    ++m_version_textes;
    n = std::clamp(n, 0, m_cols);
    if (n == m_fixes_c) return;
    beginResetModel();
    m_fixes_c = n;
    endResetModel();
}

// A cell ends where the next one starts, and the last one ends with the text: "abcd" with starts
// 0, 2, 2 reads as "ab", "" and "cd". The view points into the row's characters and must not be
// used after the row changes or goes away. Neither argument is checked.
QStringView ModeleGrille::Cellule(quint32 cas, int c) const {
    const quint32* d = Debuts(cas);
    const QString& texte = m_stock[cas].texte;
    const quint32 debut = d[c];
    const quint32 fin = c + 1 < m_cols ? d[c + 1] : quint32(texte.size());
    return QStringView(texte).mid(debut, fin - debut);
}

// Replaces the cell's characters inside the row's string, then shifts the starts of the columns
// after it. With "ab", "c", "de" at 0, 2, 3, writing "xyz" in column 1 gives a difference of 2 and
// moves the last start to 5.
void ModeleGrille::SetCellule(quint32 cas, int c, QStringView texte) {
    QuitteBloc(cas);
    quint32* d = Debuts(cas);
    QString& ligne = m_stock[cas].texte;
    const quint32 debut = d[c];
    const quint32 fin = c + 1 < m_cols ? d[c + 1] : quint32(ligne.size());
    // Signed on purpose: a shorter text gives a negative difference, which would wrap around in
    // quint32.
    const qint64 ecart = qint64(texte.size()) - qint64(fin - debut);
    const qsizetype taille = ligne.size() + qsizetype(ecart);
    if (taille > ligne.capacity()) {
        // A little room, not the string's own doubling: the rendering of a loaded table grows
        // most rows a few cells at a time, and every row kept its doubled room.
        QString nouvelle;
        // At least 16 characters to spare, or a sixteenth of the row when that is more: a row of
        // 1600 characters gets 100.
        nouvelle.reserve(taille + std::max<qsizetype>(16, taille / 16));
        nouvelle.append(QStringView(ligne).left(debut));
        nouvelle.append(texte);
        nouvelle.append(QStringView(ligne).mid(fin));
        ligne = std::move(nouvelle);
    } else {
        ligne.replace(debut, fin - debut, texte.data(), texte.size());
    }
    if (ecart != 0) {
        for (int k = c + 1; k < m_cols; ++k) d[k] = quint32(qint64(d[k]) + ecart);
    }
}

// With remplace, the row keeps its cells outside the given columns and also those for which the
// line has no value: "a", TAB, "b" at column 2 changes columns 2 and 3. Without it the row is
// rebuilt and its other cells become empty. Values beyond derniere_colonne are ignored in both
// cases.
void ModeleGrille::RemplitLigne(quint32 cas, QStringView ligne, int colonne, int derniere_colonne, bool remplace) {
    QuitteBloc(cas);
    if (remplace) {
        // Only the cells of the block change: one at a time.
        int k = colonne;
        qsizetype debut = 0;
        while (k <= derniere_colonne) {
            const qsizetype tab = ligne.indexOf(u'\t', debut);
            SetCellule(cas, k, ligne.mid(debut, (tab < 0 ? ligne.size() : tab) - debut));
            ++k;
            if (tab < 0) break;
            debut = tab + 1;
        }
        return;
    }
    // A new row: its text is built in one pass.
    QString& texte = m_stock[cas].texte;
    texte.clear();
    // The tabs' room and a little more: cells written later (formula results, often empty
    // in the stored rows) mostly fit without moving the row.
    texte.reserve(ligne.size() + 16);
    // The block starts beyond the last column, so no value fits: the row stays empty, and its
    // starts must agree with that.
    if (colonne > derniere_colonne) {
        std::fill_n(Debuts(cas), m_cols, 0u);
        return;
    }
    // The line's length is an upper bound, since tabs are not stored. The second resize cuts the
    // text to what was written: "ab", TAB, "c" takes 4 characters, then 3.
    texte.resize(ligne.size());
    texte.resize(RemplitDebuts(cas, ligne, colonne, derniere_colonne, reinterpret_cast<char16_t*>(texte.data())));
}

// The target needs room for the line's characters without its tabs, and the count written is
// returned. The cells "ab", "" and "c", placed from column 1 in 5 columns, give the text "abc" and
// the starts 0, 0, 2, 2, 3.
qsizetype ModeleGrille::RemplitDebuts(quint32 cas, QStringView ligne, int colonne, int derniere_colonne,
                                     char16_t* cible) {
    // The characters copied in one pass, each TAB starting the next cell; the values beyond
    // the last column are left out.
    quint32* d = Debuts(cas);
    std::fill_n(d, std::min(colonne, m_cols), 0u);
    int k = colonne;
    quint32 n = 0;
    if (k <= derniere_colonne) {
        const char16_t* const source = ligne.utf16();
        const qsizetype taille = ligne.size();
        d[k] = 0;
        for (qsizetype i = 0;;) {
            const qsizetype tab = Balayage::Prochain(source, i, taille, u'\t', u'\t');
            // An empty row's view may hold no characters at all (a null pointer).
            if (tab > i) std::memcpy(cible + n, source + i, size_t(tab - i) * sizeof(char16_t));
            n += quint32(tab - i);
            // Stopping before the next start is written keeps d within its columns when the line
            // has more values than fit.
            if (tab == taille || k == derniere_colonne) break;
            d[++k] = n;
            i = tab + 1;
        }
        ++k;
    }
    // Columns after the last value start at the end of the text, which reads as empty.
    for (; k < m_cols; ++k) d[k] = n;
    return n;
}

namespace {
// Splits a text into lines at CR LF, CR or LF and calls f on each.
template <typename F>
void ParLignes(QStringView texte, F&& f) {
    // N line breaks give N + 1 calls, so a text ending in a break yields a last empty line, and an
    // empty text yields one empty line.
    qsizetype debut = 0;
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = texte[i];
        if (ch != u'\r' && ch != u'\n') continue;
        f(texte.mid(debut, i - debut));
        // Skips the LF of a CR LF pair, which would otherwise count as a second break and add an
        // empty line.
        if (ch == u'\r' && i + 1 < n && texte[i + 1] == u'\n') ++i;
        debut = i + 1;
    }
    f(texte.mid(debut));
}
} // namespace

int ModeleGrille::InsereTexte(const QString& texte, int position, int colonne) {
    ++m_version_textes;
    if (texte.isEmpty()) return 0;
    // A position out of range means at the end.
    if (position < 0 || position > Lignes()) position = Lignes();
    colonne = std::max(0, colonne);
    std::vector<quint32> nouvelles;
    // The slots are filled before they enter m_ordre, so the views learn of the rows once their
    // texts are complete.
    ParLignes(texte, [&](QStringView ligne) {
        const quint32 cas = NouvelleCase();
        RemplitLigne(cas, ligne, colonne, m_cols - 1, false);
        nouvelles.push_back(cas);
    });
    InsereCases(position, nouvelles);
    return int(nouvelles.size());
}

// Builds many rows at once and returns their number. They share one block unless a_part is set, in
// which case each row gets its own string. The characters are copied, so the views passed in need
// to last only for the call.
int ModeleGrille::InsereLignes(const std::vector<QStringView>& lignes, int position, int colonne, bool a_part) {
    ++m_version_textes;
    if (lignes.empty()) return 0;
    if (position < 0 || position > Lignes()) position = Lignes();
    colonne = std::max(0, colonne);
    std::vector<quint32> nouvelles;
    nouvelles.reserve(lignes.size());
    // The rows' texts one after the other in one block: one allocation for them all, and
    // none to give back one by one.
    qsizetype total = 0;
    // An upper bound of what will be written: tabs are taken off, but values falling beyond the
    // last column are still counted. With a_part the total stays 0, which leaves p null and sends
    // the rows to RemplitLigne.
    if (!a_part)
        for (const QStringView ligne : lignes) total += ligne.size() - Balayage::Compte(ligne.utf16(), ligne.size(), u'\t');
    quint32 bloc = 0;
    char16_t* p = nullptr;
    if (total > 0 && colonne < m_cols) {
        if (!m_blocs_libres.empty()) {
            bloc = m_blocs_libres.back();
            m_blocs_libres.pop_back();
        } else {
            bloc = quint32(m_blocs.size());
            m_blocs.emplace_back();
        }
        m_blocs[bloc].caracteres.reset(new char16_t[size_t(total)]);
        m_blocs[bloc].taille = total;
        p = m_blocs[bloc].caracteres.get();
    }
    for (const QStringView ligne : lignes) {
        const quint32 cas = NouvelleCase();
        if (p) {
            const qsizetype n = RemplitDebuts(cas, ligne, colonne, m_cols - 1, p);
            // A row without characters keeps block number 0, so it does not hold the block in
            // memory.
            if (n > 0) {
                // fromRawData copies nothing: the string refers to the block's memory, so the
                // block number and count set next are what keep it alive.
                m_stock[cas].texte = QString::fromRawData(reinterpret_cast<const QChar*>(p), n);
                m_stock[cas].bloc = bloc;
                ++m_blocs[bloc].lignes;
                p += n;
            }
        } else {
            RemplitLigne(cas, ligne, colonne, m_cols - 1, false);
        }
        nouvelles.push_back(cas);
    }
    // Happens when the characters all lay beyond the last column: no row uses the block, so no row
    // would ever free it.
    if (bloc != 0 && m_blocs[bloc].lignes == 0) LibereBloc(bloc);
    InsereCases(position, nouvelles);
    return int(nouvelles.size());
}

void ModeleGrille::InsereLigne(int position, QStringView ligne, int colonne) {
    ++m_version_textes;
    if (position < 0 || position > Lignes()) position = Lignes();
    const quint32 cas = NouvelleCase();
    RemplitLigne(cas, ligne, std::max(0, colonne), m_cols - 1, false);
    InsereCases(position, {cas});
}

void ModeleGrille::InsereCases(int position, const std::vector<quint32>& cases) {
    const int n = int(cases.size());
    const auto insere = [&] { m_ordre.insert(m_ordre.begin() + position, cases.begin(), cases.end()); };
    // m_fixes_l does not move: with 2 fixed rows, a row inserted at 0 becomes fixed and pushes the
    // second fixed row into the body. An insertion signal cannot describe that, so the model is
    // reset. Position m_fixes_l itself is the first body row.
    if (position < m_fixes_l) {  // the fixed rows change
        beginResetModel();
        insere();
        endResetModel();
    } else {
        beginInsertRows(QModelIndex(), position - m_fixes_l, position - m_fixes_l + n - 1);
        insere();
        endInsertRows();
    }
}

bool ModeleGrille::SupprimeLigne(int r) {
    ++m_version_textes;
    // Fixed rows cannot be deleted this way, and the caller is told by false.
    if (r < m_fixes_l || r >= Lignes()) return false;
    beginRemoveRows(QModelIndex(), r - m_fixes_l, r - m_fixes_l);
    LibereCase(m_ordre[size_t(r)]);
    m_ordre.erase(m_ordre.begin() + r);
    endRemoveRows();
    return true;
}

ModeleGrille::Occupation ModeleGrille::Octets() const {
    Occupation o;
    for (size_t cas = 0; cas < m_stock.size(); ++cas) {
        const Ligne& l = m_stock[cas];
        // A string over a shared block has no capacity of its own, so it adds 0 here, and the
        // blocks are added once, below.
        if (!l.texte.isEmpty()) o.textes += l.texte.capacity() * qsizetype(sizeof(QChar));
        o.caracteres += l.texte.size();
        o.styles += qsizetype(l.styles.capacity() * sizeof(StyleColonne));
        o.nb_styles += qsizetype(l.styles.size());
    }
    for (const Bloc& b : m_blocs) o.textes += b.taille * qsizetype(sizeof(char16_t));
    o.styles += qsizetype(m_autres.capacity() * sizeof(EntreeAutres) + m_autres_libres.capacity() * sizeof(quint32)) +
                m_index_autres.capacity() * qsizetype(sizeof(AutresStyles) + sizeof(quint32));
    o.debuts = qsizetype(m_debuts.Octets());
    o.lignes = qsizetype(m_stock.Octets() + (m_ordre.capacity() + m_libres.capacity()) * sizeof(quint32));
    return o;
}

// Empties the cells and their styles but keeps the numbers of rows and columns, the fixed part and
// the column settings.
void ModeleGrille::Vide() {
    ++m_version_textes;
    for (const quint32 cas : m_ordre) {
        QuitteBloc(cas, false);
        Ligne& l = m_stock[cas];
        l.texte = QString();
        // The shared looks are not counted down one by one, because VideAutres drops the whole
        // table just after the loop.
        l.styles = {};
        std::fill_n(Debuts(cas), m_cols, 0u);
    }
    VideAutres();
    if (m_silence) return;
    if (rowCount() > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit FixesModifiees();
}

QStringView ModeleGrille::Texte(int r, int c) const {
    if (!Valide(r, c)) return {};
    return Cellule(Case(r), c);
}

void ModeleGrille::SetTexte(int r, int c, QStringView texte) {
    ++m_version_textes;
    if (!Valide(r, c)) return;
    SetCellule(Case(r), c, texte);
    CelluleModifiee(r, c);
}

// Writes neighbouring cells by rebuilding the row once, where a SetCellule for each would shift
// the later starts every time. Texts beyond the last column are ignored.
void ModeleGrille::SetTextesLigne(int r, int colonne, const QStringList& textes) {
    ++m_version_textes;
    if (!Valide(r, colonne) || textes.isEmpty()) return;
    const quint32 cas = Case(r);
    QuitteBloc(cas);
    quint32* d = Debuts(cas);
    QString& ancien = m_stock[cas].texte;
    const int derniere = std::min(m_cols - 1, colonne + int(textes.size()) - 1);
    const quint32 debut_bloc = d[colonne];
    // Read before the loop below overwrites the starts, as it marks where the untouched end of the
    // old text begins.
    const quint32 fin_bloc = derniere + 1 < m_cols ? d[derniere + 1] : quint32(ancien.size());
    qsizetype taille = ancien.size() - qsizetype(fin_bloc - debut_bloc);
    for (int k = colonne; k <= derniere; ++k) taille += textes.at(k - colonne).size();
    QString texte;
    texte.reserve(taille);
    texte.append(QStringView(ancien).left(debut_bloc));
    for (int k = colonne; k <= derniere; ++k) {
        d[k] = quint32(texte.size());
        texte.append(textes.at(k - colonne));
    }
    // Measured before the tail is appended: new end of the written cells less their old end. With
    // "a", "b", "c", "d", writing "xxx" and "y" from column 1 gives 5 - 3 = 2, and the last start
    // goes from 3 to 5.
    const qint64 ecart = qint64(texte.size()) - qint64(fin_bloc);
    texte.append(QStringView(ancien).mid(fin_bloc));
    for (int k = derniere + 1; k < m_cols; ++k) d[k] = quint32(qint64(d[k]) + ecart);
    ancien = std::move(texte);
    for (int k = colonne; k <= derniere; ++k) CelluleModifiee(r, k);
}

// Inside a batch the change only widens one rectangle, in coordinates that count the fixed part,
// and FinLot sends it. Changes at (2, 1) and (9, 4) therefore repaint rows 2 to 9 and columns 1 to
// 4 as a whole.
void ModeleGrille::CelluleModifiee(int r, int c) {
    if (m_silence) return;
    if (m_lot > 0) {
        if (Corps(r, c)) {
            m_lot_haut = std::min(m_lot_haut, r);
            m_lot_bas = std::max(m_lot_bas, r);
            m_lot_gauche = std::min(m_lot_gauche, c);
            m_lot_droite = std::max(m_lot_droite, c);
        } else {
            m_lot_fixes = true;
        }
        return;
    }
    if (Corps(r, c)) {
        const QModelIndex i = index(r - m_fixes_l, c - m_fixes_c);
        emit dataChanged(i, i);
    } else {
        emit FixesModifiees();
    }
}

void ModeleGrille::FinLot() {
    // Batches nest: just the outermost end goes on, and an end without a beginning is ignored.
    if (m_lot == 0 || --m_lot > 0) return;
    const bool fixes = std::exchange(m_lot_fixes, false);
    // The bounds are reset for the next batch while being read, and clamped because rows or
    // columns may have gone in the meantime. A batch without body changes keeps a top above its
    // bottom, so the test below sends nothing.
    const int haut = std::max(std::exchange(m_lot_haut, std::numeric_limits<int>::max()), m_fixes_l);
    const int bas = std::min(std::exchange(m_lot_bas, -1), Lignes() - 1);
    const int gauche = std::max(std::exchange(m_lot_gauche, std::numeric_limits<int>::max()), m_fixes_c);
    const int droite = std::min(std::exchange(m_lot_droite, -1), m_cols - 1);
    // Comes after the exchanges, so that a silent batch leaves no old bounds behind.
    if (m_silence) return;
    if (fixes) emit FixesModifiees();
    if (haut <= bas && gauche <= droite)
        emit dataChanged(index(haut - m_fixes_l, gauche - m_fixes_c), index(bas - m_fixes_l, droite - m_fixes_c));
}

QString ModeleGrille::TexteZone(int premiere, int derniere, int colonne, int derniere_colonne, QStringView fin) const {
    QString resultat;
    AjouteTexteZone(resultat, premiere, derniere, colonne, derniere_colonne, fin, 0);
    return resultat;
}

// Appends the cells with TAB between columns and fin between rows. Bounds are clamped. When
// resultat already holds text, fin also goes before the first row, so successive calls join up.
// en_plus reserves room for what the caller will append afterwards.
void ModeleGrille::AjouteTexteZone(QString& resultat, int premiere, int derniere, int colonne, int derniere_colonne,
                                   QStringView fin, qsizetype en_plus) const {
    premiere = std::max(0, premiere);
    derniere = std::min(derniere, Lignes() - 1);
    colonne = std::max(0, colonne);
    derniere_colonne = std::min(derniere_colonne, m_cols - 1);
    const qsizetype debut = resultat.size();
    // The exact size first: then every character is written once, in place.
    qsizetype taille = 0;
    const qsizetype tabs = derniere_colonne >= colonne ? derniere_colonne - colonne : 0;
    // Sorted rows lie anywhere in memory: the row a few ahead is asked for early.
    constexpr int Avance = 8;
    for (int r = premiere; r <= derniere; ++r) {
        if (r > premiere || debut > 0) taille += fin.size();
        if (colonne > derniere_colonne) continue;
        if (r + Avance <= derniere) {
            const quint32 plus_loin = Case(r + Avance);
            __builtin_prefetch(&m_stock[plus_loin]);
            __builtin_prefetch(Debuts(plus_loin));
        }
        const quint32 cas = Case(r);
        const quint32* d = Debuts(cas);
        // The cells of a row lie side by side, so one subtraction gives the length of the whole
        // column range, without going through the cells.
        const qsizetype fin_cellules =
            derniere_colonne + 1 < m_cols ? qsizetype(d[derniere_colonne + 1]) : m_stock[cas].texte.size();
        taille += fin_cellules - qsizetype(d[colonne]) + tabs;
    }
    if (taille + en_plus > 0) resultat.reserve(debut + taille + en_plus);
    if (premiere > derniere) return;
    resultat.resize(debut + taille);
    QChar* p = resultat.data() + debut;
    // This pass writes through a bare pointer, so its conditions must match those of the sizing
    // pass exactly, or it would write past the string or leave characters unset.
    for (int r = premiere; r <= derniere; ++r) {
        if (r > premiere || debut > 0) {
            std::copy(fin.begin(), fin.end(), p);
            p += fin.size();
        }
        if (r + Avance <= derniere) {
            const quint32 plus_loin = Case(r + Avance);
            // The whole row's characters, a cache line at a time.
            const QString& t = m_stock[plus_loin].texte;
            const char* debut_texte = reinterpret_cast<const char*>(t.constData());
            const qsizetype octets = t.size() * qsizetype(sizeof(QChar));
            for (qsizetype o = 0; o < octets; o += 64) __builtin_prefetch(debut_texte + o);
            __builtin_prefetch(Debuts(plus_loin));
        }
        const quint32 cas = Case(r);
        for (int c = colonne; c <= derniere_colonne; ++c) {
            if (c > colonne) *p++ = u'\t';
            const QStringView v = Cellule(cas, c);
            std::copy(v.begin(), v.end(), p);
            p += v.size();
        }
    }
}

// Writes tab-separated lines over a block of cells. Rows and columns for which the text has no
// value keep their content. An empty text is still one empty line, so it clears the first cell.
void ModeleGrille::RemplitZone(int r, int c, int derniere_ligne, int derniere_colonne, const QString& texte) {
    ++m_version_textes;
    if (r < 0 || c < 0) return;
    derniere_ligne = std::min(derniere_ligne, Lignes() - 1);
    derniere_colonne = std::min(derniere_colonne, m_cols - 1);
    if (r > derniere_ligne || c > derniere_colonne) return;
    int ligne = r;
    ParLignes(texte, [&](QStringView valeurs) {
        // ParLignes cannot be stopped, so lines beyond the last row are skipped here.
        if (ligne > derniere_ligne) return;
        RemplitLigne(Case(ligne), valeurs, c, derniere_colonne, true);
        ++ligne;
    });
    if (m_silence) return;
    if (r < m_fixes_l || c < m_fixes_c) emit FixesModifiees();
    // The signal covers the body part of the block, down to the last row written, as ligne is one
    // past it.
    const int haut = std::max(r, m_fixes_l) - m_fixes_l;
    const int gauche = std::max(c, m_fixes_c) - m_fixes_c;
    const int bas = std::min(ligne - 1, derniere_ligne) - m_fixes_l;
    const int droite = derniere_colonne - m_fixes_c;
    if (haut <= bas && gauche <= droite) emit dataChanged(index(haut, gauche), index(bas, droite));
}

// Returns a copy gathered from the row's entry and the shared looks, or nothing when the cell has
// no entry. With looks number 0, the other members keep their defaults.
std::optional<StyleCellule> ModeleGrille::Style(int r, int c) const {
    if (!Valide(r, c)) return std::nullopt;
    const auto& styles = m_stock[Case(r)].styles;
    const auto it = StyleDe(styles, c);
    if (it == styles.end() || it->colonne != c) return std::nullopt;
    std::optional<StyleCellule> s(std::in_place);
    s->fond = it->fond;
    s->encre = it->encre;
    if (it->autres != 0) {
        const AutresStyles& a = m_autres[it->autres].valeur;
        s->taille = a.taille;
        s->gras = a.gras;
        s->italique = a.italique;
        s->souligne = a.souligne;
        s->alignement = a.alignement;
        s->alignement_image = a.alignement_image;
        s->police = a.police;
        s->image = a.image;
    }
    return s;
}

// The picture counts by its cacheKey, not its pixels, so the same picture loaded twice normally
// hashes as two. Looks that compare equal must hash equal, so a change here has to follow
// operator==.
size_t qHash(const AutresStyles& s, size_t seed) {
    return qHashMulti(seed, s.taille, s.gras, s.italique, s.souligne, s.alignement, s.alignement_image, s.police,
                      s.image.cacheKey());
}

// Returns the number of an entry equal to a, already counted for one more cell, which the caller
// must store and later give back with RendAutres. Number 0 is the default looks and is not
// counted. The argument must not refer into m_autres, as push_back may move the table before a is
// read again.
quint32 ModeleGrille::PrendAutres(const AutresStyles& a, int c) {
    if (a == m_autres[0].valeur) return 0;
    // The cells of a column mostly share their looks: the column's last ones first.
    quint32& recent = m_colonnes[size_t(c)].autres_recent;
    // The remembered number may be out of date: the table may have been emptied, or the entry
    // freed or reused for other looks. Hence the three tests.
    if (recent < m_autres.size() && m_autres[recent].cellules > 0 && m_autres[recent].valeur == a) {
        ++m_autres[recent].cellules;
        return recent;
    }
    if (const auto it = m_index_autres.constFind(a); it != m_index_autres.constEnd()) {
        ++m_autres[*it].cellules;
        recent = *it;
        return *it;
    }
    quint32 i;
    if (!m_autres_libres.empty()) {
        i = m_autres_libres.back();
        m_autres_libres.pop_back();
        m_autres[i].valeur = a;
    } else {
        i = quint32(m_autres.size());
        m_autres.push_back({a, 0});
    }
    m_autres[i].cellules = 1;
    m_index_autres.insert(a, i);
    recent = i;
    return i;
}

void ModeleGrille::RendAutres(quint32 i) {
    // Entry 0 is permanent. For the others, the entry is freed when its count reaches 0.
    if (i == 0 || --m_autres[i].cellules > 0) return;
    // The last cell left it: its picture goes now.
    m_index_autres.remove(m_autres[i].valeur);
    // Comes after the removal from the index, which needs the old value as its key. The slot
    // itself stays, because cells refer to looks by position.
    m_autres[i].valeur = AutresStyles();
    m_autres_libres.push_back(i);
}

void ModeleGrille::RendStyles(std::vector<StyleColonne>& styles, size_t debut) {
    for (size_t k = debut; k < styles.size(); ++k) RendAutres(styles[k].autres);
    styles.erase(styles.begin() + qsizetype(debut), styles.end());
    if (styles.empty()) styles = {};
}

void ModeleGrille::VideAutres() {
    // Entry 0, the default looks, must always be there. Callers drop the styles of the rows as
    // well, since the numbers held in them would no longer mean anything.
    m_autres.assign(1, EntreeAutres());
    m_autres.shrink_to_fit();
    m_index_autres = {};
    m_autres_libres = {};
}

// Finds the style entry of a cell, or adds one in sorted place when cree is set. The pointer holds
// until the next insertion or removal in that row's styles. The coordinates are not checked.
ModeleGrille::StyleColonne* ModeleGrille::Entree(int r, int c, bool cree) {
    auto& styles = m_stock[Case(r)].styles;
    auto it = StyleDe(styles, c);
    if (it != styles.end() && it->colonne == c) return &*it;
    if (!cree) return nullptr;
    // Grown by steps up to the row's width, so that a row styled cell by cell ends with
    // no room to spare.
    if (styles.size() == styles.capacity()) {
        // reserve moves the entries and invalidates the iterator, so the place is kept as an
        // offset.
        const qsizetype position = it - styles.begin();
        // Asks for 4, then 8, then 10 entries in a table of 10 columns. The size + 1 term
        // guarantees room for the entry about to be inserted.
        styles.reserve(std::max<size_t>(styles.size() + 1, std::min<size_t>(std::max<size_t>(4, styles.size() * 2), size_t(m_cols))));
        it = styles.begin() + position;
    }
    return &*styles.insert(it, StyleColonne{c, 0, 0, 0});
}

// Removes an entry that no longer sets anything, so that a listed cell is a styled one. The
// pointer is dead afterwards, so this must be the caller's last use of it.
void ModeleGrille::Nettoie(int r, StyleColonne* e) {
    if (e->fond != 0 || e->encre != 0 || e->autres != 0) return;
    auto& styles = m_stock[Case(r)].styles;
    styles.erase(styles.begin() + (e - styles.data()));
    if (styles.empty()) styles = {};
}

void ModeleGrille::SetFond(int r, int c, quint32 couleur) {
    if (!Valide(r, c)) return;
    // Colour 0 means none, so clearing a cell that has no entry does not create one. No signal is
    // sent from here.
    if (StyleColonne* e = Entree(r, c, couleur != 0)) {
        e->fond = couleur;
        Nettoie(r, e);
    }
}

void ModeleGrille::SetEncre(int r, int c, quint32 couleur) {
    if (!Valide(r, c)) return;
    if (StyleColonne* e = Entree(r, c, couleur != 0)) {
        e->encre = couleur;
        Nettoie(r, e);
    }
}

void ModeleGrille::SetFondCellules(int r, const std::vector<int>& colonnes, quint32 couleur) {
    if (r < 0 || r >= Lignes() || colonnes.empty()) return;
    auto& styles = m_stock[Case(r)].styles;
    // A row without any style yet (a new row) takes its cells' styles at once, in order.
    bool croissantes = colonnes.front() >= 0 && colonnes.back() < m_cols;
    // Strictly increasing columns with both ends in range are all valid and distinct, so they can
    // be stored directly without breaking the sorted order. {1, 3, 3} fails at 3 < 3 and goes cell
    // by cell.
    for (size_t i = 1; croissantes && i < colonnes.size(); ++i) croissantes = colonnes[i - 1] < colonnes[i];
    if (styles.empty() && couleur != 0 && croissantes) {
        styles.resize(colonnes.size());
        for (size_t i = 0; i < colonnes.size(); ++i) styles[i] = StyleColonne{colonnes[i], couleur, 0, 0};
    } else {
        // Room for the worst case, where each column is new, but never more than one entry per
        // column of the table.
        const size_t voulu = std::min(styles.size() + colonnes.size(), size_t(m_cols));
        if (styles.capacity() < voulu) styles.reserve(voulu);
        for (const int c : colonnes)
            if (Valide(r, c)) SetFond(r, c, couleur);
    }
    if (m_silence) return;
    for (const int c : colonnes)
        if (Valide(r, c)) CelluleModifiee(r, c);
}

// An absent colour or a null image pointer leaves that part as it is, while colour 0 or a null
// pixmap removes it. No signal is sent.
void ModeleGrille::SetCouleursImage(int r, int c, std::optional<quint32> fond, std::optional<quint32> encre,
                                    const QPixmap* image) {
    if (!Valide(r, c)) return;
    StyleColonne* e = Entree(r, c, (fond && *fond != 0) || (encre && *encre != 0) || (image && !image->isNull()));
    if (!e) return;
    if (fond) e->fond = *fond;
    if (encre) e->encre = *encre;
    if (image && m_autres[e->autres].valeur.image.cacheKey() != image->cacheKey()) {
        // A cell with no other looks taking its column's last picture: the column's entry,
        // without building the looks again (the usual cell of a loaded picture column).
        const quint32 recent = m_colonnes[size_t(c)].autres_recent;
        quint32 nouveau;
        const auto image_seule = [&](const AutresStyles& a) {
            // Negative values mean not set, as in Affichage. The entry may be shared this way only
            // if the picture is the one thing it sets.
            return a.taille == 0 && a.gras < 0 && a.italique < 0 && a.souligne < 0 && a.alignement < 0 &&
                   a.alignement_image < 0 && a.police.isEmpty() && !image->isNull() &&
                   a.image.cacheKey() == image->cacheKey();
        };
        if (e->autres == 0 && recent > 0 && recent < m_autres.size() && m_autres[recent].cellules > 0 &&
            image_seule(m_autres[recent].valeur)) {
            ++m_autres[recent].cellules;
            nouveau = recent;
        } else {
            // A copy, because PrendAutres may move the table while adding the new looks.
            AutresStyles a = m_autres[e->autres].valeur;
            a.image = *image;
            nouveau = PrendAutres(a, c);
        }
        // The new looks are taken before the old ones are given back, so the old entry still
        // exists while PrendAutres searches.
        RendAutres(e->autres);
        e->autres = nouveau;
    }
    Nettoie(r, e);
}

AutresStyles ModeleGrille::Autres(int r, int c) const {
    if (!Valide(r, c)) return {};
    const auto& styles = m_stock[Case(r)].styles;
    const auto it = StyleDe(styles, c);
    return it == styles.end() || it->colonne != c ? AutresStyles() : m_autres[it->autres].valeur;
}

// Replaces the cell's shared looks and leaves its two colours alone. Default looks remove them,
// and the entry too if no colour remains. The caller must pass valid coordinates.
void ModeleGrille::PoseAutres(int r, int c, const AutresStyles& a) {
    const bool aucun = a == m_autres[0].valeur;
    StyleColonne* e = Entree(r, c, !aucun);
    if (!e || m_autres[e->autres].valeur == a) return;
    const quint32 nouveau = PrendAutres(a, c);
    RendAutres(e->autres);
    e->autres = nouveau;
    Nettoie(r, e);
}

void ModeleGrille::ReserveLignes(int n) {
    if (n <= 0) return;
    const size_t lignes = m_ordre.size() + size_t(n);
    if (m_ordre.capacity() < lignes) m_ordre.reserve(lignes);
    // Free slots are used first: for 10 rows with 4 slots free, room for 6 more is enough.
    const size_t cases = m_stock.size() + (m_libres.size() >= size_t(n) ? 0 : size_t(n) - m_libres.size());
    m_stock.Reserve(cases);
    m_debuts.Reserve(cases);
}

void ModeleGrille::SetAlignementColonne(int c, int code) {
    m_colonnes[size_t(c)].alignement = qint8(code);
    // Fixed cells ignore the column's alignment, so a fixed column needs no repaint. Without body
    // rows there is no index to send.
    if (m_silence || c < m_fixes_c || rowCount() == 0) return;
    emit dataChanged(index(0, c - m_fixes_c), index(rowCount() - 1, c - m_fixes_c));
}

// Sets the text from which the column's body cells are cut when displayed. The stored texts do not
// change, so m_version_textes does not move.
void ModeleGrille::SetFinAffichee(int c, const QString& fin) {
    if (m_colonnes[size_t(c)].fin_affichee == fin) return;
    m_colonnes[size_t(c)].fin_affichee = fin;
    if (m_silence || c < m_fixes_c || rowCount() == 0) return;
    emit dataChanged(index(0, c - m_fixes_c), index(rowCount() - 1, c - m_fixes_c));
}

void ModeleGrille::SetRetourLigne(int c, bool oui) {
    if (m_colonnes[size_t(c)].retour_ligne == oui) return;
    m_colonnes[size_t(c)].retour_ligne = oui;
    if (m_silence || c < m_fixes_c || rowCount() == 0) return;
    emit dataChanged(index(0, c - m_fixes_c), index(rowCount() - 1, c - m_fixes_c));
}

// ordre[i] is the old place, counted from premiere, of the row that goes to place i: {2, 0, 1}
// turns A, B, C into C, A, B. It must be a permutation of 0 to n - 1, as a repeated number would
// put one slot in two rows and lose another.
void ModeleGrille::AppliqueOrdre(int premiere, const std::vector<int>& ordre) {
    ++m_version_textes;
    const size_t n = ordre.size();
    if (n == 0) return;
    // A copy is needed because the loop overwrites places it has yet to read.
    const std::vector<quint32> avant(m_ordre.begin() + premiere, m_ordre.begin() + premiere + qsizetype(n));
    for (size_t i = 0; i < n; ++i) m_ordre[size_t(premiere) + i] = avant[size_t(ordre[i])];
    // No persistent index is kept on this model and the view holds no cell data, so a
    // repaint of the range is all the views need.
    if (m_silence || columnCount() == 0) return;
    const int haut = std::max(premiere, m_fixes_l) - m_fixes_l;
    const int bas = premiere + int(n) - 1 - m_fixes_l;
    if (haut <= bas) emit dataChanged(index(haut, 0), index(bas, columnCount() - 1));
}

AffichageCellule ModeleGrille::Affichage(int r, int c) const {
    ++m_appels;
    AffichageCellule a;
    if (!Valide(r, c)) return a;
    QStringView texte = Texte(r, c);
    // Cuts body cells at the first occurrence of the column's end text: with ";" as that text,
    // "12;x" is shown as "12". Fixed cells are shown whole.
    if (const QString& fin = m_colonnes[size_t(c)].fin_affichee; !fin.isEmpty() && Corps(r, c))
        if (const qsizetype i = texte.indexOf(fin); i >= 0) texte = texte.left(i);
    if (texte.contains(u'\r')) {
        a.texte = texte.toString();
        // The pairs go first: replacing lone CRs before them would turn CR LF into two line
        // breaks.
        a.texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        a.texte.replace(u'\r', u'\n');
    } else {
        a.texte = texte.toString();
    }
    a.fixe = !Corps(r, c);
    a.retour_ligne = !a.fixe && m_colonnes[size_t(c)].retour_ligne;
    const auto s = Style(r, c);
    // The cell's own colour wins if it is not 0, then the default of the fixed part or of the
    // body.
    a.fond = Couleurs::VersQColor(s && s->fond ? s->fond : (a.fixe ? m_apparence.fond_fixe : m_apparence.fond));
    a.encre = Couleurs::VersQColor(s && s->encre ? s->encre : (a.fixe ? m_apparence.encre_fixe : m_apparence.encre));
    a.police = m_apparence.police;
    // Fixed cells start from the general alignment and body cells from their column's. The cell's
    // own code, when set, replaces either.
    int alignement = a.fixe ? AlignementGeneral : m_colonnes[size_t(c)].alignement;
    int alignement_image = 1;
    if (s) {
        if (!s->police.isEmpty()) a.police.setFamily(s->police);
        if (s->taille > 0) a.police.setPointSizeF(s->taille);
        if (s->gras >= 0) a.police.setBold(s->gras != 0);
        if (s->italique >= 0) a.police.setItalic(s->italique != 0);
        if (s->souligne >= 0) a.police.setUnderline(s->souligne != 0);
        if (s->alignement >= 0) alignement = s->alignement;
        if (s->alignement_image >= 0) alignement_image = s->alignement_image;
        a.image = s->image;
    }
    // Judged on the text after the cut, so a "12;x" shown as "12" counts as a number under the
    // general alignment.
    a.alignement = AlignementQt(alignement, texte);
    a.alignement_image = AlignementQt(alignement_image, {});
    return a;
}

} // namespace Grille
