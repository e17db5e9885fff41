/*
 * Turns table files into accounting entries, third-party accounts and general accounts, then
 * writes them in the layout of the chosen accounting program. Each Exporte method runs the same
 * path: Debut resets the state and checks the account lengths, the ChargeUneTable methods read
 * rows through LitTable into the lists, and the Texte methods lay those out for EcritFichiers.
 * Errors gather in Erreurs during loading, and a single one stops the run before its export files
 * are written. For entries, clients and suppliers must be loaded first, because invoices and
 * expenses look up their shortened accounts.
 */
#include "business/compta/ExportCompta.h"

#include "business/tresorerie/ChiffresTresorerie.h"
#include "core/Codec.h"
#include "core/Dates.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversFichiers.h"
#include "core/services/DiversTextes.h"

#include <cmath>

namespace {

// Separates the cells of a table held inside a single field, whose rows are separated by "|".
const QChar SepSousTable = QChar(0x00A4);
const QString CRLF = QStringLiteral("\r\n");
const QString DossierFormats = QString::fromUtf8("Formats Export Compta");

// Empty or unreadable text counts as zero, which the callers treat as an amount that produces no
// entry.
double MontantOuZero(const QString& texte) {
    bool ok = false;
    const double v = Nombres::Lit(texte, &ok);
    return ok ? v : 0;
}

// A TAB, CR or LF in a written field would break the layout.
QString Champ(const QString& texte) {
    if (!texte.contains('\t') && !texte.contains('\r') && !texte.contains('\n')) return texte;
    QString t = texte;
    for (QChar& c : t)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return t;
}

// Cells are cleaned one by one before joining, so the only tabs and line ends in the result are
// the ones of the layout.
QString Ligne(const QStringList& champs) {
    QStringList l;
    l.reserve(champs.size());
    for (const QString& c : champs) l << Champ(c);
    return l.join('\t') + CRLF;
}

// The general number text: shortest form, no thousands separator.
QString NombreTexte(double v) { return Nombres::Format(v); }

// Accepts whole numbers with blanks around them; on failure valeur is left untouched, so the
// caller's starting value stands.
bool EntierTexte(const QString& texte, int& valeur) {
    bool ok = false;
    const int v = texte.trimmed().toInt(&ok);
    if (!ok) return false;
    valeur = v;
    return true;
}

// An unreadable length gives 0, which would cut accounts to nothing; Debut refuses the run through
// VerifieLongueurs before any account is built with it.
int Longueur(const QString& texte) {
    int v = 0;
    return EntierTexte(texte, v) ? v : 0;
}

} // namespace

// The third-party account without its class: "411DUPONT" gives "DUPONT". Entries on a general
// account alone have an empty CompteTiers and give an empty text.
QString ClassEcritureCompta::GetCompteAuxilaire() const {
    if (CompteTiers.startsWith(QLatin1String("411")) || CompteTiers.startsWith(QLatin1String("401")))
        return CompteTiers.mid(3);
    return QString();
}

// The header positions of a table file, a name given twice taking its later column.
struct ExportCompta::Colonnes {
    QHash<QString, int> pos;
    QString operator()(const QStringList& cellules, const QString& nom) const {
        const auto it = pos.constFind(nom);
        // A column the header lacks and a row too short to reach it both read as empty, which is
        // how optional columns come to count as zero.
        return it == pos.constEnd() ? QString() : cellules.value(*it);
    }
};

ExportCompta::ExportCompta() {
    // The default way from a table name to its path, held in a replaceable function. An unknown
    // table gives an empty path, which LitTable reports as an error.
    FichierTable = [](const QString& nom) -> QString {
        const EtatApplication& e = G_frmMain();
        const auto* t = e.G_ListeTables.Find(nom);
        if (!t || !*t) return QString();
        return e.G_AppPath + '\\' + (*t)->NomFichier;
    };
    DossierAppli = G_frmMain().G_AppPath;
}

// ---- Account numbers ----

QString ExportCompta::CompteClient(const QString& code) const {
    if (code.isEmpty()) return QStringLiteral("411DIVERS");
    // Five characters go although four are tested: existing account plans rely on it.
    if (code.startsWith(QLatin1String("SCTE"))) return "411SC" + code.mid(5);
    // The same cut as above: "PTCL0042" loses "PTCL0" and becomes "411PT042".
    if (code.startsWith(QLatin1String("PTCL"))) return "411PT" + code.mid(5);
    return "411" + code;
}

// An allocated account is cut at its end; a derived one keeps its prefix and its last characters.
static QString CompteCompta(const QString& prefixe, const QString& court, const QString& compte, const QString& alloue,
                            int l) {
    // With a limit of 8, the allocated "DUPONTSA" becomes "411DUPONTSA", then "411DUPON". A
    // derived "411CLT00123" becomes "411" and its last five characters, "41100123", since the end
    // of a code is what tells two records apart. A supplier's "401F000123" keeps four in front and
    // gives "401F0123". The limit must be at least as long as the prefix kept, which the minimum
    // of 4 in VerifieLongueurs ensures.
    if (!alloue.isEmpty()) {
        const QString c = prefixe + alloue;
        return c.size() > l ? c.left(l) : c;
    }
    return compte.size() > l ? court + compte.right(l - court.size()) : compte;
}

QString ExportCompta::CompteComptaClient(const QString& compte, const QString& alloue) const {
    return CompteCompta("411", "411", compte, alloue, Longueur(r.params.LgCptesTiers));
}

QString ExportCompta::CompteFournisseur(const QString& code) const {
    if (code.isEmpty()) return QStringLiteral("401FDIVERS");
    // A code that begins with a digit is taken as a complete account number, so it may belong to
    // any class; the suppliers' loader and the purchase entries test for "401" for that reason.
    if (code.at(0) >= '0' && code.at(0) <= '9') return code;
    // "C0012" gives "401F0012": the two characters removed are replaced by "F0".
    if (code.startsWith(QLatin1String("C0"))) return "401F0" + code.mid(2);
    return "401" + code;
}

QString ExportCompta::CompteComptaFournisseur(const QString& compte, const QString& alloue) const {
    return CompteCompta("401", "401F", compte, alloue, Longueur(r.params.LgCptesTiers));
}

// Depends on the index AjouteTiers fills: an account that was not loaded comes back unchanged, at
// its full length. Hence the loading order in ExporteEcritures.
QString ExportCompta::GetNoCompteCompta(const QString& compte) const { return index_compta_.value(compte, compte); }

// Pads on the right with zeros and never cuts: with a length of 6, "411" becomes "411000" and
// "41100000" stays as it is.
QString ExportCompta::CompleteCompte(const QString& compte) const {
    const int p = Longueur(r.params.LgCptesPrinc);
    return compte.size() >= p ? compte : compte.leftJustified(p, '0');
}

// "5/3/2024" becomes "05032024": each part gets at least two digits and the order is kept. A part
// that is not a whole number is copied as it stands, and a text without exactly three parts gives
// an empty date.
QString ExportCompta::DateCompacte(const QString& date) {
    const QStringList parts = date.split('/');
    if (parts.size() != 3) return QString();
    QString d;
    for (const QString& p : parts) {
        bool ok = false;
        const int v = p.toInt(&ok);
        d += ok && v >= 0 ? QStringLiteral("%1").arg(v, 2, 10, QChar('0')) : p;
    }
    return d;
}

// Returns the first fault as a message, or an empty text when both lengths will do. A main length
// of 0 is accepted and simply means no padding; the third-party length starts at 4 because the
// supplier prefix "401F" already takes four characters.
QString ExportCompta::VerifieLongueurs() const {
    int v = 0;
    if (!EntierTexte(r.params.LgCptesPrinc, v) || v < 0)
        return QString::fromUtf8("La \"Longueur des comptes principaux\" doit être un nombre entier (%1) !")
            .arg(r.params.LgCptesPrinc);
    if (!EntierTexte(r.params.LgCptesTiers, v) || v < 4)
        return QString::fromUtf8("La \"Longueur MAX des comptes tiers\" doit être un nombre entier d'au moins 4 (%1) !")
            .arg(r.params.LgCptesTiers);
    return QString();
}

// Both bounds belong to the period. If the date or either bound cannot be read the answer is
// false, without any message.
bool ExportCompta::DansPeriode(const QString& date) const {
    const std::optional<QDate> d = Dates::LitDate(date), debut = Dates::LitDate(r.debut), fin = Dates::LitDate(r.fin);
    return d && debut && fin && *debut <= *d && *d <= *fin;
}

// Has two ways of saying no: an unreadable date is noted in Ecartees with the row being read,
// while a readable date outside the period is passed over in silence. An accepted date is returned
// in the normal written form, which DateCompacte can then split.
std::optional<QString> ExportCompta::DateDansPeriode(const QString& date, const QString& quoi) {
    const std::optional<QDate> d = Dates::LitDate(date);
    if (!d) {
        Ecartees << ligne_en_cours_ + " : " + quoi + QString::fromUtf8(", date « ") + date + QString::fromUtf8(" »");
        return std::nullopt;
    }
    const QString texte = Dates::TexteDate(*d);
    if (!DansPeriode(texte)) return std::nullopt;
    return texte;
}

// The start lies within the period only when both bounds can be read and the start is not after
// the end, so testing the bounds against their own period validates it: 01/02/2024 to 31/01/2024
// fails.
bool ExportCompta::PeriodeValide() const { return DansPeriode(r.debut) && DansPeriode(r.fin); }

// ---- Reading the tables ----

bool ExportCompta::LitTable(const QString& nom_table, const QStringList& requis, const QStringList& optionnels,
                            const std::function<QString(const QString&)>& message_absent,
                            const std::function<void(const Colonnes&, const QStringList&)>& ligne) {
    // Reads a whole table file and hands each data row to the callback with the column positions
    // found in the header. An unknown table, an unreadable file or a missing required column adds
    // an error; a known table with no file, or an empty one, merely has no rows and returns false
    // without an error.
    const QString chemin = FichierTable ? FichierTable(nom_table) : QString();
    if (chemin.isEmpty()) {
        Erreurs << QString::fromUtf8("La table <%1> n'existe pas !").arg(nom_table);
        return false;
    }
    if (!Divers::FichierExiste(chemin)) return false;
    const std::optional<QString> texte = Disque::LitTexte(chemin);
    if (!texte) {
        Erreurs << QString::fromUtf8("Lecture impossible du fichier ") + chemin;
        return false;
    }
    if (texte->isEmpty()) return false;
    const QStringView tout(*texte);
    qsizetype debut = 0;
    // Walks through the text by views, without copying the lines. It accepts LF or CR LF, returns
    // a last line that has no line end, and gives no extra empty line after a final one.
    const auto suivante = [&](QStringView& l) {
        if (debut >= tout.size()) return false;
        qsizetype fin = tout.indexOf(u'\n', debut);
        if (fin < 0) fin = tout.size();
        l = tout.mid(debut, fin - debut);
        if (l.endsWith(u'\r')) l.chop(1);
        debut = fin + 1;
        return true;
    };
    QStringView l;
    suivante(l);
    Colonnes c;
    const QList<QStringView> entete = l.split(u'\t');
    // Positions count from 1 here, so the first cell of the header is never offered as a column.
    for (int i = 1; i < entete.size(); ++i) {
        const QString nom = entete.at(i).toString();
        if (requis.contains(nom) || optionnels.contains(nom)) c.pos.insert(nom, i);
    }
    // Stops at the first required column that is missing, before any row is read. Optional ones
    // are left out of the positions and read as empty.
    for (const QString& nom : requis) {
        if (!c.pos.contains(nom)) {
            Erreurs << QString::fromUtf8("Table <%1>: ").arg(nom_table) + message_absent(nom);
            return false;
        }
    }
    // Rows are numbered from 1 after the header, and skipped ones count too, so the number in a
    // message matches the row's place in the file.
    for (qsizetype no = 1; suivante(l); ++no) {
        const QStringList cellules = l.toString().split('\t');
        // Notes where each cell of such a line came from, so that EcritFichiers can refuse a text
        // and point to the table, column and row. Testing the whole line first spares ordinary
        // lines the cell-by-cell work.
        if (!Codec::PremierNonAnsi(l).isEmpty())
            for (qsizetype i = 1; i < cellules.size() && i < entete.size(); ++i)
                origines_.Note(cellules.at(i), {nom_table, entete.at(i).toString(), QString::number(no)});
        if (cellules.size() < 2) continue;
        // Must be set before the callback, because DateDansPeriode puts it in front of the dates
        // it sets aside.
        ligne_en_cours_ = QString::fromUtf8("Table <%1> ligne %2").arg(nom_table).arg(no);
        ligne(c, cellules);
    }
    return true;
}

static QString MessageAttribut(const QString& nom) { return "ERREUR: Attribut " + nom + " INEXISTANT !!"; }

// Fills the fields that follow from the others, so every entry should enter the list through here.
// The callers give a positive Montant and put the direction in D_ou_C: 120 with "C" gives Debit 0
// and Credit 120. Compte is the third-party account if there is one, else the general account, for
// layouts with a single account column.
void ExportCompta::Ajoute(ClassEcritureCompta e) {
    e.Compte = e.CompteTiers.isEmpty() ? e.CompteGene : e.CompteTiers;
    e.Debit = e.D_ou_C == QLatin1String("D") ? e.Montant : 0;
    e.Credit = e.D_ou_C == QLatin1String("D") ? 0 : e.Montant;
    e.Devise = QStringLiteral("EUR");
    ListeEcritures.append(std::move(e));
}

// Produces the sales entries and the payment entries of each invoice. The two are independent: an
// invoice dated outside the period can still have payments inside it, since each payment is tested
// on its own date.
void ExportCompta::ChargeUneTableFactures(const QString& nom_table) {
    const QStringList requis = {"Date", "TotalTTC", "Remise", "TVA196", "TVA55", "NoDocument", "NomPrenom",
                                "NoClient", "Articles", "ListePaiements", "Echeance"};
    const bool cegid = r.params.FormatExport == QLatin1String("CEGID");
    LitTable(nom_table, requis, {"TVA20", "TVA70", "TVA10"}, MessageAttribut,
             [&](const Colonnes& c, const QStringList& v) {
                 const double ttc = MontantOuZero(c(v, "TotalTTC"));
                 const double remise = MontantOuZero(c(v, "Remise"));
                 // The rates are gathered in three groups, each booked to one VAT account. The
                 // columns TVA20, TVA10 and TVA70 are optional and count as zero where the table
                 // lacks them.
                 const double tva1 = MontantOuZero(c(v, "TVA20")) + MontantOuZero(c(v, "TVA196"));
                 const double tva2 = MontantOuZero(c(v, "TVA10")) + MontantOuZero(c(v, "TVA70"));
                 const double tva3 = MontantOuZero(c(v, "TVA55"));
                 const QString piece = c(v, "NoDocument");
                 const QString libelle = piece + ' ' + c(v, "NomPrenom");
                 const QString date = c(v, "Date");
                 const QString compte_client = GetNoCompteCompta(CompteClient(c(v, "NoClient")));
                 // The date is examined only when a sales entry could result, so an unreadable
                 // date on a zero invoice, or with sales switched off, is not listed as set aside
                 // here.
                 const std::optional<QString> jour =
                     r.params.ExportVentes && ttc != 0 ? DateDansPeriode(date, "Facture <" + libelle + ">") : std::nullopt;
                 const bool ventes = jour.has_value();
                 // With bank export on, the number is required even for an invoice outside the
                 // period, because its payments may still be written. The return drops the whole
                 // row, and the error blocks the run.
                 if ((ventes || r.params.ExportBanque) && cegid && !Nombres::EstNumerique(piece)) {
                     Erreurs << "Recette <" + libelle + "> du " + date +
                                    QString::fromUtf8(": ERREUR export CEGID: Le n° de pièce est obligatoire et doit "
                                                      "être numérique!!");
                     return;
                 }
                 if (ventes)
                     GenereEcrituresVente(c(v, "Articles"), *jour, ttc, remise, tva1, tva2, tva3, libelle, compte_client,
                                          piece, c(v, "Echeance"));
                 if (r.params.ExportBanque)
                     GenereEcrituresBanque("RECETTE", c(v, "ListePaiements"), date, libelle, compte_client, piece);
             });
}

// Books one invoice: the client for the full amount, one line per product account, one per VAT
// group. Returns false only when the lines do not balance; an invoice without article rows
// produces nothing and returns true.
bool ExportCompta::GenereEcrituresVente(const QString& articles, const QString& date, double ttc, double remise,
                                        double tva_196_20, double tva_7_10, double tva_55, const QString& libelle,
                                        const QString& compte_client, const QString& piece, const QString& echeance) {
    const QStringList lignes = articles.split('|');
    if (lignes.size() < 2) return true;
    QHash<QString, int> pos;
    const QStringList entete = lignes.at(0).split(SepSousTable);
    // As in the table files, the first header cell is not looked up. The column Compte is optional
    // and gets -1 when absent, while any of the four named below stops the invoice with an error.
    for (int i = 1; i < entete.size(); ++i) pos.insert(entete.at(i), i);
    for (const char* nom : {"MontantHT", "PF", "TxTVA", "MontantTVA"}) {
        if (!pos.contains(QLatin1String(nom))) {
            Erreurs << "Recette <" + libelle + "> du " + date + ": " + MessageAttribut(QLatin1String(nom));
            return true;
        }
    }
    const int col_montant = pos.value("MontantHT"), col_pf = pos.value("PF"), col_compte = pos.value("Compte", -1);

    // Product totals by account, in the order each account first comes, keys without case.
    QList<std::pair<QString, double>> totaux;
    QHash<QString, int> index;
    for (int i = 1; i < lignes.size(); ++i) {
        const QString& rang = lignes.at(i);
        // Rows with this marker are left out of the product totals.
        if (rang.startsWith(QLatin1String("SsToTaUx"))) continue;
        const QStringList cel = rang.split(SepSousTable);
        bool ok = false;
        const double montant = Nombres::Lit(Divers::RetireBalisesStyle(cel.value(col_montant)), &ok);
        // Rows without a readable amount, such as lines of plain text, add nothing.
        if (!ok || montant == 0) continue;
        const QString texte = col_compte < 0 ? QString() : Divers::RetireBalisesStyle(cel.value(col_compte));
        QString compte;
        if (texte == QLatin1String("707-Ventes de marchandises")) compte = QStringLiteral("707");
        else if (texte == QLatin1String("706-Prestations de services")) compte = QStringLiteral("706");
        else if (texte.isEmpty() || !texte.startsWith('7'))
            compte = MontantOuZero(cel.value(col_pf)) != 0 ? r.params.CpteProduit1 : r.params.CpteProduit0;
        else compte = texte;
        // The key ignores case, but the entry keeps the spelling met first. The index holds
        // positions in totaux, which only grows, so they remain valid.
        const QString cle = compte.toUpper();
        const auto it = index.constFind(cle);
        if (it == index.constEnd()) {
            index.insert(cle, int(totaux.size()));
            totaux.append({compte, montant});
        } else {
            totaux[*it].second += montant;
        }
    }
    // The discount is a percentage taken off each account's total rather than off each row: 200
    // with a discount of 10 becomes 180. The result is rounded to three decimals, and the VAT
    // amounts are left as the invoice gives them.
    if (remise > 0)
        for (auto& [compte, total] : totaux) total = Nombres::Arrondi((1 - remise / 100) * total, 3);

    const QString jour = DateCompacte(date);
    // Remembers where this invoice's entries begin, so that they can be taken out again if they do
    // not balance.
    const qsizetype avant = ListeEcritures.size();
    // Amounts are written without a sign and the side carries it. An invoice of 120 with 20 of VAT
    // debits the client 120 and credits 100 and 20; a credit note of -120 credits the client 120
    // and debits 100 and 20.
    const auto ligne = [&](const QString& gene, const QString& tiers, bool debit, double montant) {
        ClassEcritureCompta e;
        e.VE_AC_ou_BA = r.params.CodeVentes;
        e.DateEcriture = jour;
        e.CompteGene = gene;
        e.CompteTiers = tiers;
        e.Libelle = libelle;
        e.D_ou_C = debit ? QStringLiteral("D") : QStringLiteral("C");
        e.Montant = std::fabs(montant);
        e.Piece = piece;
        e.Echeance = echeance;
        Ajoute(std::move(e));
    };
    ligne(CompleteCompte("411"), compte_client, ttc > 0, ttc);
    double somme = 0;
    for (const auto& [compte, total] : totaux) {
        ligne(CompleteCompte(compte), QString(), !(total > 0), total);
        somme += total;
    }
    // Holds pointers to the accounts in the parameters, in the order of the three VAT arguments. A
    // group at zero produces no line.
    const std::pair<double, const QString*> tva[] = {
        {tva_196_20, &r.params.CpteTVA196C}, {tva_7_10, &r.params.CpteTVA70C}, {tva_55, &r.params.CpteTVA55C}};
    for (const auto& [montant, compte] : tva) {
        if (montant == 0) continue;
        ligne(CompleteCompte(*compte), QString(), !(montant > 0), montant);
        somme += montant;
    }
    // Compares the signed sum with the invoice total as two-decimal texts, so rounding remainders
    // do not count: 119.996 and 120 both read "120.00". On a mismatch the invoice's own entries
    // are removed and those of earlier invoices stay.
    if (Nombres::Format(somme, "0.00") != Nombres::Format(ttc, "0.00")) {
        Erreurs << "Recette <" + libelle + "> du " + date + QString::fromUtf8(": ERREUR: Ecriture non equilibrée !!");
        ListeEcritures.resize(avant);
        return false;
    }
    return true;
}

// Writes two entries for each payment, one on the bank account and one on the third party, with
// opposite sides. Returns false as soon as the CEGID layout meets a number that is not numeric;
// entries already added stay in the list, but the error prevents the file from being written.
bool ExportCompta::GenereEcrituresBanque(const QString& sens, const QString& liste_paiements, const QString& date,
                                         const QString& libelle, const QString& compte_tiers, const QString& piece) {
    const bool recette = sens == QLatin1String("RECETTE");
    const bool depense = sens == QLatin1String("DEPENSE");
    const QList<QStringList> entrees = EntreesReglements(liste_paiements);
    for (int i = 0; i < entrees.size(); ++i) {
        const QStringList& f = entrees.at(i);
        // An entry needs at least its date and its amount, in that order; a shorter one, or one
        // whose amount is zero or unreadable, is passed over.
        if (f.size() < 2) continue;
        bool ok = false;
        const double montant = Nombres::Lit(f.at(1), &ok);
        if (!ok || montant == 0) continue;
        const std::optional<QString> jour = DateDansPeriode(f.at(0), QString::fromUtf8("Règlement <") + libelle + ">");
        if (!jour) continue;
        if (r.params.FormatExport == QLatin1String("CEGID") && !Nombres::EstNumerique(piece)) {
            Erreurs << sens + " <" + libelle + "> du " + date +
                           QString::fromUtf8(": ERREUR export CEGID: Le n° de pièce est obligatoire et doit être "
                                             "numérique!!");
            return false;
        }
        ClassEcritureCompta e;
        e.VE_AC_ou_BA = r.params.CodeBanque;
        e.DateEcriture = DateCompacte(*jour);
        e.Libelle = libelle;
        e.Montant = std::fabs(montant);
        // Gives each payment its own number: the document's, then 1 for a receipt or 2 for an
        // expense, then the position in the list. The second payment of receipt 57 becomes "5711".
        // The position counts skipped payments too, so leaving one out does not renumber the
        // others.
        e.Piece = piece + (recette ? "1" : "2") + QString::number(i);
        // Copied before the accounts are set, so both entries share journal, date, label, amount
        // and number, and differ in account and side.
        ClassEcritureCompta t = e;
        e.CompteGene = CompleteCompte("512" + r.params.Cpte512);
        // A positive receipt debits the bank and a positive expense credits it; a negative amount
        // turns either round. The second entry takes the other side in each case, so the pair
        // always balances.
        e.D_ou_C = (recette ? montant > 0 : !(montant > 0)) ? QStringLiteral("D") : QStringLiteral("C");
        Ajoute(std::move(e));
        if (!depense) {
            t.CompteGene = CompleteCompte("411");
            t.CompteTiers = compte_tiers;
            t.D_ou_C = montant > 0 ? QStringLiteral("C") : QStringLiteral("D");
        } else {
            if (compte_tiers.startsWith(QLatin1String("401"))) {
                t.CompteGene = CompleteCompte("401");
                t.CompteTiers = compte_tiers;
            } else {
                // A supplier outside class 401 has no third-party account, so its number serves
                // directly as the general account.
                t.CompteGene = compte_tiers;
            }
            t.D_ou_C = montant > 0 ? QStringLiteral("D") : QStringLiteral("C");
        }
        Ajoute(std::move(t));
    }
    return true;
}

// A table name beginning with "-" is read as refunds: the mark is removed to find the table, and
// the amounts change sign. An expense of 120 then counts as -120, which debits the supplier and
// credits the expense account, and its payments are booked as receipts.
void ExportCompta::ChargeUneTableDepenses(const QString& nom_table) {
    const bool remboursements = nom_table.startsWith('-');
    const QString nom = remboursements ? nom_table.mid(1) : nom_table;
    const QStringList requis = {"DateF", "LibPiece", "MontTTC", "MontDTVA", "CpteFournisseur", "CpteImputation",
                                "ListePaiements", "NoPiece", "Echeance"};
    // The message calls this column "Piece" although the file is searched for "NoPiece".
    const auto absent = [](const QString& n) { return MessageAttribut(n == QLatin1String("NoPiece") ? "Piece" : n); };
    const double signe = remboursements ? -1 : 1;
    LitTable(nom, requis, {}, absent, [&](const Colonnes& c, const QStringList& v) {
        const QString date = c(v, "DateF"), libelle = c(v, "LibPiece"), piece = c(v, "NoPiece");
        const double total = signe * MontantOuZero(c(v, "MontTTC"));
        const double tva = signe * MontantOuZero(c(v, "MontDTVA"));
        QString imputation = c(v, "CpteImputation");
        const QString fournisseur = GetNoCompteCompta(CompteFournisseur(c(v, "CpteFournisseur")));
        const std::optional<QString> jour = r.params.ExportAchats && total != 0
                                                ? DateDansPeriode(date, QString::fromUtf8("Dépense <") + libelle + ">")
                                                : std::nullopt;
        if (jour) {
            // The row's own account comes first, then the default from the parameters. If both are
            // empty the row is refused, along with its payments, since the return leaves the
            // callback.
            if (imputation.isEmpty()) imputation = r.params.CpteImput;
            QString erreur;
            if (imputation.isEmpty()) erreur = QStringLiteral("ERREUR export: Compte imputation absent !");
            else if (r.params.FormatExport == QLatin1String("CEGID") && !Nombres::EstNumerique(piece))
                erreur = QString::fromUtf8("ERREUR export CEGID: Le n° de pièce est obligatoire et doit être numérique!!");
            if (!erreur.isEmpty()) {
                Erreurs << QString::fromUtf8("Dépense <") + libelle + "> du " + date + ": " + erreur;
                return;
            }
            GenereEcrituresAchat(*jour, libelle, total, tva, fournisseur, imputation, piece, c(v, "Echeance"));
        }
        // Outside the test on the expense's date, since payments are tested on their own dates.
        if (r.params.ExportBanque)
            GenereEcrituresBanque(remboursements ? "RECETTE" : "DEPENSE", c(v, "ListePaiements"), date, libelle,
                                  fournisseur, piece);
    });
}

// Books the amount without VAT, the VAT and the supplier. The net is obtained by subtraction, so
// the entries balance by construction: 120 with 20 of VAT debits 100 and 20 and credits the
// supplier 120. Negative totals from refunds turn each side round.
void ExportCompta::GenereEcrituresAchat(const QString& date, const QString& libelle, double total, double tva,
                                        const QString& compte_fournisseur, const QString& compte_imputation,
                                        const QString& piece, const QString& echeance) {
    const double net = total - tva;
    const auto ligne = [&](const QString& gene, const QString& tiers, bool debit, double montant) {
        ClassEcritureCompta e;
        e.VE_AC_ou_BA = r.params.CodeAchats;
        e.DateEcriture = DateCompacte(date);
        e.CompteGene = gene;
        e.CompteTiers = tiers;
        e.Libelle = libelle;
        e.D_ou_C = debit ? QStringLiteral("D") : QStringLiteral("C");
        e.Montant = std::fabs(montant);
        // The suffix sets the purchase apart from its payments: expense 57 gives "5700", and its
        // first payment "5720".
        e.Piece = piece + "00";
        e.Echeance = echeance;
        Ajoute(std::move(e));
    };
    ligne(CompleteCompte(compte_imputation), QString(), net > 0, net);
    if (tva != 0) ligne(CompleteCompte(r.params.CpteTVAD), QString(), tva > 0, tva);
    // Suppliers in class 401 are booked on the collective account with their own account beside
    // it; any other number is itself the general account.
    if (compte_fournisseur.startsWith(QLatin1String("401")))
        ligne(CompleteCompte("401"), compte_fournisseur, !(total > 0), total);
    else
        ligne(compte_fournisseur, QString(), !(total > 0), total);
}

// Each row is a ready-made operation with its two accounts, so it yields two entries of the same
// amount. They are given no document number, which means VerifieEquilibre checks all the
// operations of a journal together as one piece.
void ExportCompta::ChargeUneTableOpCompta(const QString& nom_table) {
    const auto absent = [](const QString& n) {
        return "ERREUR ChargeUneTableOpCompta: Attribut " + (n == QLatin1String("DateF") ? QStringLiteral("Date") : n) +
               " INEXISTANT !!";
    };
    LitTable(nom_table, {"DateF", "Montant", "LibPiece", "CpteDebit", "CpteCredit"}, {}, absent,
             [&](const Colonnes& c, const QStringList& v) {
                 const QString date = c(v, "DateF");
                 const double montant = MontantOuZero(c(v, "Montant"));
                 if (montant == 0) return;
                 const std::optional<QString> jour =
                     DateDansPeriode(date, QString::fromUtf8("Opération <") + c(v, "LibPiece") + ">");
                 if (!jour) return;
                 const QString debit = c(v, "CpteDebit"), credit = c(v, "CpteCredit");
                 // One side on a 512 account is enough to put both entries in the bank journal.
                 // Splitting them would leave each journal's file out of balance.
                 const bool banque = debit.startsWith(QLatin1String("512")) || credit.startsWith(QLatin1String("512"));
                 // A negative amount swaps the sides: -50 credits the debit account and debits the
                 // credit account, each for 50.
                 for (const auto& [compte, au_debit] : {std::pair{debit, montant > 0}, std::pair{credit, !(montant > 0)}}) {
                     ClassEcritureCompta e;
                     e.VE_AC_ou_BA = banque ? r.params.CodeBanque : r.params.CodeAchats;
                     e.DateEcriture = DateCompacte(*jour);
                     e.CompteGene = CompleteCompte(compte);
                     e.Libelle = c(v, "LibPiece");
                     e.D_ou_C = au_debit ? QStringLiteral("D") : QStringLiteral("C");
                     e.Montant = std::fabs(montant);
                     Ajoute(std::move(e));
                 }
             });
}

// The columns that client and supplier tables must both have, even where a layout does not write
// them all.
static const QStringList ChampsTiers = {"DateCreation", "NomPrenom", "Compte", "ComptA", "Prefixe", "Adresse1",
                                        "Adresse2", "CP", "Ville", "Tel", "Fax"};

// Takes the column look-up as a function, so that the client and supplier loaders can share it
// without knowing the row layout.
static void Adresse(ClassTiers& t, const std::function<QString(const char*)>& v) {
    t.Intitule = v("NomPrenom");
    t.Prefixe = v("Prefixe");
    t.Adresse1 = v("Adresse1");
    t.Adresse2 = v("Adresse2");
    t.CP = v("CP");
    t.Ville = v("Ville");
    t.Tel = v("Tel");
    t.Fax = v("Fax");
}

// Registers one third party under both its accounts: comptes_exportes_ detects clashes between
// shortened accounts, and index_compta_ serves GetNoCompteCompta.
void ExportCompta::AjouteTiers(const ClassTiers& t) {
    // Two accounts shortened to one would merge two tiers in the accounting program.
    const auto it = comptes_exportes_.constFind(t.NoCompteCompta);
    // The same full account met twice is not a clash. With a limit of 8, "411AB00123" and
    // "411CD00123" are one, since both become "41100123".
    if (it != comptes_exportes_.constEnd() && ListeTiers.at(*it).NoCompte != t.NoCompte) {
        const ClassTiers& autre = ListeTiers.at(*it);
        Erreurs << QString::fromUtf8("<%1> et <%2> auraient le même compte %3 : allouez un compte comptable à l'un "
                                     "d'eux !")
                       .arg(autre.Intitule, t.Intitule, t.NoCompteCompta);
    }
    // Stores the position the record is about to take, so it must run before the append. The list
    // and this index are also emptied together in Debut, or the positions would point at other
    // records.
    if (it == comptes_exportes_.constEnd()) comptes_exportes_.insert(t.NoCompteCompta, int(ListeTiers.size()));
    // When a full account comes twice, the first shortened form is kept for the entries.
    if (!index_compta_.contains(t.NoCompte)) index_compta_.insert(t.NoCompte, t.NoCompteCompta);
    ListeTiers.append(t);
}

void ExportCompta::ChargeUneTableClients(const QString& nom_table, bool Forcer_Tous) {
    LitTable(nom_table, ChampsTiers, {}, MessageAttribut, [&](const Colonnes& c, const QStringList& v) {
        // The creation date selects the records for the third-party export. Entries need every
        // client whatever the date, otherwise GetNoCompteCompta would return unshortened accounts;
        // ExporteEcritures therefore forces them all.
        if (!(r.tous_tiers || Forcer_Tous || DansPeriode(c(v, "DateCreation")))) return;
        ClassTiers t;
        t.NoCompte = CompteClient(c(v, "Compte"));
        t.NoCompteCompta = CompteComptaClient(t.NoCompte, c(v, "ComptA"));
        Adresse(t, [&](const char* n) { return c(v, n); });
        t.NoCptePrincipal = CompleteCompte("411");
        t.TypeCpte = "0";
        t.TypeCpteCegid = "CLI";
        AjouteTiers(t);
    });
}

// One reading serves two exports. "TIERS" keeps the accounts in 401 or 411 and passes them to
// AjouteTiers; "GENE" keeps the others, in ListeComptesGene. A record of the other kind is read
// and dropped.
void ExportCompta::ChargeUneTableFournisseurs(const QString& nom_table, const QString& TIERS_ou_GENE, bool Forcer_Tous) {
    const bool gene = TIERS_ou_GENE == QLatin1String("GENE"), tiers = TIERS_ou_GENE == QLatin1String("TIERS");
    LitTable(nom_table, ChampsTiers, {}, MessageAttribut, [&](const Colonnes& c, const QStringList& v) {
        if (!((gene && r.tous_gene) || (tiers && r.tous_tiers) || DansPeriode(c(v, "DateCreation")) || Forcer_Tous))
            return;
        ClassTiers t;
        t.NoCompte = CompteFournisseur(c(v, "Compte"));
        t.NoCompteCompta = CompteComptaFournisseur(t.NoCompte, c(v, "ComptA"));
        Adresse(t, [&](const char* n) { return c(v, n); });
        if (t.NoCompte.startsWith(QLatin1String("401"))) {
            t.NoCptePrincipal = CompleteCompte("401"), t.TypeCpte = "1", t.TypeCpteCegid = "FOU";
        } else if (t.NoCompte.startsWith(QLatin1String("411"))) {
            t.NoCptePrincipal = CompleteCompte("411"), t.TypeCpte = "0", t.TypeCpteCegid = "CLI";
        } else {
            t.NoCptePrincipal = CompleteCompte(t.NoCompte), t.TypeCpte = "2";
        }
        if (t.TypeCpte == QLatin1String("2")) {
            if (gene) ListeComptesGene.append(t);
        } else if (tiers) {
            AjouteTiers(t);
        }
    });
}

void ExportCompta::ChargeUneTableImputations(const QString& nom_table) {
    LitTable(nom_table, {"DateCreation", "Libelle", "NoCpte"}, {}, MessageAttribut,
             [&](const Colonnes& c, const QStringList& v) {
                 if (!(r.tous_gene || DansPeriode(c(v, "DateCreation")))) return;
                 ClassTiers t;
                 // A number such as "606100" comes through unchanged, while a code beginning with
                 // a letter is turned into a 401 account, hence the test that follows.
                 t.NoCompte = CompteFournisseur(c(v, "NoCpte"));
                 t.Intitule = c(v, "Libelle");
                 if (t.NoCompte.startsWith(QLatin1String("401"))) {
                     t.NoCptePrincipal = CompleteCompte("401"), t.TypeCpte = "1", t.TypeCpteCegid = "FOU";
                 } else {
                     t.NoCptePrincipal = CompleteCompte(t.NoCompte), t.TypeCpte = "2";
                 }
                 ListeComptesGene.append(t);
             });
}

// ---- Writers ----

QString ExportCompta::Montant2(double v) const { return Nombres::Format(v, "0.00"); }

// Lays out the entries of one journal, or of all of them when journal is "*". Any format name
// without its own branch gets the last layout, which has no heading row and gives one amount with
// its side instead of two columns. CheminsJournaux and the balance check rely on the same journal
// codes.
QString ExportCompta::TexteEcritures(const QString& journal) const {
    const QString& f = r.params.FormatExport;
    QString texte;
    if (f == QLatin1String("EBP") || f == QLatin1String("CIEL"))
        texte += Ligne({"Journal", "Compte", "Date", "Piece", "Libelle", "Debit", "Credit", "Devise"});
    else if (f == QLatin1String("CEGID"))
        texte += Ligne({"Code journal", QString::fromUtf8("Compte géné"), "Cpte auxiliaire", QString::fromUtf8("Date pièce"),
                        "Echeance", QString::fromUtf8("N°de piece"), "Libelle", "Debit", "Credit", "Code devise"});
    for (const ClassEcritureCompta& e : ListeEcritures) {
        if (journal != QLatin1String("*") && journal != e.VE_AC_ou_BA) continue;
        if (f == QLatin1String("EBP")) {
            texte += Ligne({e.VE_AC_ou_BA, e.Compte, e.DateEcriture, e.Piece, e.Libelle, NombreTexte(e.Debit),
                            NombreTexte(e.Credit), e.Devise});
        } else if (f == QLatin1String("CIEL")) {
            // This layout takes a point as its decimal mark, whatever mark the number text uses.
            texte += Ligne({e.VE_AC_ou_BA, e.Compte, e.DateEcriture, e.Piece, e.Libelle,
                            NombreTexte(e.Debit).replace(',', '.'), NombreTexte(e.Credit).replace(',', '.'), e.Devise});
        } else if (f == QLatin1String("CEGID")) {
            // General and auxiliary accounts go in separate columns here, and the compact date is
            // put back into a readable form.
            texte += Ligne({e.VE_AC_ou_BA, e.CompteGene, e.GetCompteAuxilaire(), Dates::FormateDateCompacte(e.DateEcriture),
                            Dates::DateAvecSiecle(e.Echeance), e.Piece, e.Libelle, Montant2(e.Debit), Montant2(e.Credit),
                            e.Devise});
        } else if (f == QLatin1String("COALA")) {
            texte += Ligne({Dates::FormateDateCompacte(e.DateEcriture), e.VE_AC_ou_BA, e.Compte, e.Piece, e.Libelle,
                            Montant2(e.Debit), Montant2(e.Credit), "E"});
        } else {
            texte += Ligne({e.VE_AC_ou_BA, e.DateEcriture, e.CompteGene, e.CompteTiers, e.Libelle, e.D_ou_C,
                            NombreTexte(e.Montant)});
        }
    }
    return texte;
}

// Writes the third parties under the shortened accounts that the entries use, so the two files
// agree when imported. EBP and CIEL share one layout; a format without its own branch gets the
// last one, without a heading.
QString ExportCompta::TexteTiers() const {
    const QString& f = r.params.FormatExport;
    const bool ebp = f == QLatin1String("EBP") || f == QLatin1String("CIEL"), cegid = f == QLatin1String("CEGID");
    QString texte;
    if (ebp)
        texte += Ligne({QString::fromUtf8("N° Compte"), "Intitule", QString::fromUtf8("Civilité"), "Raison sociale",
                        "Adresse", "Code Postal", "Ville", QString::fromUtf8("N° Tél"), QString::fromUtf8("N° Fax")});
    else if (cegid)
        texte += Ligne({"Cpte collectif", "Auxiliaire", "Nature", "Raison sociale", "Adresse1", "Adresse2", "Code Postal",
                        "Ville", QString::fromUtf8("Téléphone"), QString::fromUtf8("Mode règl.")});
    for (const ClassTiers& t : ListeTiers) {
        if (ebp)
            texte += Ligne({t.NoCompteCompta, t.Intitule, t.Prefixe, t.Intitule, t.Adresse1, t.CP, t.Ville, t.Tel, t.Fax});
        else if (cegid)
            texte += Ligne({t.NoCptePrincipal, t.NoCompteCompta.mid(3), t.TypeCpteCegid, t.Intitule, t.Adresse1,
                            t.Adresse2, t.CP, t.Ville, t.Tel, "Divers"});
        else
            texte += Ligne({t.NoCompteCompta, t.Intitule, t.TypeCpte, t.NoCptePrincipal, t.Prefixe, t.Adresse1, t.Adresse2,
                            t.CP, t.Ville, t.Tel, t.Fax});
    }
    return texte;
}

// One layout for every format: the account as derived, without padding, and its title.
QString ExportCompta::TexteCptesGene() const {
    QString texte;
    for (const ClassTiers& t : ListeComptesGene) texte += Ligne({t.NoCompte, t.Intitule});
    return texte;
}

// Checks debits against credits for each piece and for the whole file, using the amounts as they
// will be written rather than as they were computed, and returns one message per difference.
QStringList ExportCompta::VerifieEquilibre(const QString& journal) const {
    const QString& f = r.params.FormatExport;
    const bool deux_decimales = f == QLatin1String("CEGID") || f == QLatin1String("COALA");
    // In cents when the layout writes two decimals, else in the values its texts read back.
    const auto ecrit = [&](double v) {
        return deux_decimales ? double(std::llround(Nombres::Arrondi(v, 2) * 100)) : Nombres::GardeQuinzeChiffres(v);
    };
    // Cents are whole numbers, so half a cent catches any difference. In the other layouts 0.005
    // lets through the small remainders that the two-decimal test in GenereEcrituresVente accepts.
    const double tolerance = deux_decimales ? 0.5 : 0.005;
    QList<QString> ordre;
    QHash<QString, std::pair<double, double>> pieces;
    double debits = 0, credits = 0;
    for (const ClassEcritureCompta& e : ListeEcritures) {
        if (journal != QLatin1String("*") && journal != e.VE_AC_ou_BA) continue;
        // The journal is part of the key, so the same number used in two journals makes two
        // pieces. The tab lets both halves be taken apart again for the message.
        const QString cle = e.VE_AC_ou_BA + '\t' + e.Piece;
        // The hash has no order of its own; this list makes the messages follow the order of the
        // entries.
        if (!pieces.contains(cle)) ordre << cle;
        auto& [d, c] = pieces[cle];
        d += ecrit(e.Debit);
        c += ecrit(e.Credit);
        debits += ecrit(e.Debit);
        credits += ecrit(e.Credit);
    }
    // Brings cents back to whole units for the messages.
    const double echelle = deux_decimales ? 100 : 1;
    QStringList erreurs;
    for (const QString& cle : ordre) {
        const auto& [d, c] = pieces.value(cle);
        if (std::fabs(d - c) >= tolerance)
            erreurs << QString::fromUtf8("Pièce <%1> du journal %2: débits %3, crédits %4 !")
                           .arg(cle.section('\t', 1), cle.section('\t', 0, 0), Montant2(d / echelle), Montant2(c / echelle));
    }
    // Small differences can add up: two pieces each 0.004 out in the same direction pass on their
    // own but make 0.008 here.
    if (std::fabs(debits - credits) >= tolerance)
        erreurs << QString::fromUtf8("Total du fichier: débits %1, crédits %2 !")
                       .arg(Montant2(debits / echelle), Montant2(credits / echelle));
    return erreurs;
}

// ---- Runs ----

QString ExportCompta::AvecTxt(const QString& chemin) {
    return chemin.endsWith(QLatin1String(".txt")) ? chemin : chemin + ".txt";
}

// Undoes a journal suffix, so that choosing a file from an earlier run does not pile suffixes up:
// "export_VE.txt" returns to "export.txt". The seven characters removed are the length of each
// suffix with its extension.
QString ExportCompta::CheminBase(const QString& chemin, bool un_par_journal) {
    const QString c = AvecTxt(chemin);
    if (!un_par_journal) return c;
    for (const char* suffixe : {"_VE.txt", "_AC.txt", "_BA.txt"})
        if (c.endsWith(QLatin1String(suffixe))) return c.left(c.size() - 7) + ".txt";
    return c;
}

// Expects a base ending in ".txt", whose four characters are cut. The order, sales then purchases
// then bank, must stay that of the codes in ExporteEcritures.
QStringList ExportCompta::CheminsJournaux(const QString& base) {
    const QString racine = base.left(base.size() - 4);
    return {racine + "_VE.txt", racine + "_AC.txt", racine + "_BA.txt"};
}

// Gathers all the errors of the run in one message, so they can be corrected together.
IssueCompta ExportCompta::Refus() const {
    IssueCompta issue;
    issue.titre = QStringLiteral("Attention");
    issue.message = QString::fromUtf8("Export abandonné, aucun fichier n'a été écrit :") + CRLF + CRLF + Erreurs.join(CRLF);
    return issue;
}

bool ExportCompta::EcritFichiers(const QList<std::pair<QString, QString>>& fichiers, IssueCompta& issue) const {
    // Every text is checked before the first file is written, so that no run writes half.
    for (const auto& [chemin, texte] : fichiers) {
        if (const QString refus = origines_.Refus(texte); !refus.isEmpty()) {
            issue.titre = QStringLiteral("Attention");
            issue.message = refus;
            return false;
        }
    }
    for (const auto& [chemin, texte] : fichiers) {
        // A disk failure can still come between two files: those already written are listed in
        // issue.fichiers, but ecrit is not set.
        if (!Disque::EcritTexte(chemin, texte)) {
            issue.titre = QStringLiteral("Attention");
            issue.message = QString::fromUtf8("Impossible d'écrire le fichier ") + chemin + " !";
            return false;
        }
        issue.fichiers << chemin;
    }
    issue.ecrit = true;
    return true;
}

// Puts the import description beside the export under the same name: "export.txt" gets
// "export.FAS". A description that is not in the formats folder is passed over without a message.
void ExportCompta::CopieDescription(const QString& nom, const QString& chemin, const QString& extension) const {
    const QString source = DossierAppli + '\\' + DossierFormats + '\\' + nom;
    if (Divers::FichierExiste(source)) Divers::CopieFichier(source, chemin.left(chemin.size() - 4) + extension);
}

// Empties what the coming run will fill; the third-party list goes together with its two indexes,
// while a general accounts run leaves them alone. It also refuses unusable lengths before any
// account is built. The entries list is not touched here: ExporteEcritures clears it.
bool ExportCompta::Debut(bool tiers) {
    Erreurs.clear();
    Ecartees.clear();
    origines_ = Codec::OriginesNonAnsi();
    if (tiers) {
        ListeTiers.clear();
        index_compta_.clear();
        comptes_exportes_.clear();
    } else {
        ListeComptesGene.clear();
    }
    const QString longueurs = VerifieLongueurs();
    if (!longueurs.isEmpty()) Erreurs << longueurs;
    return longueurs.isEmpty();
}

IssueCompta ExportCompta::ExporteEcritures(const TablesCompta& t, const QString& chemin) {
    if (!Debut(true)) return Refus();
    // Third parties come before the invoices and expenses, which look up their accounts, and all
    // of them are loaded whatever their creation date. A clash between two shortened accounts
    // therefore blocks the entries too.
    for (const QString& n : t.clts) ChargeUneTableClients(n, true);
    for (const QString& n : t.fourns) ChargeUneTableFournisseurs(n, "TIERS", true);
    ListeEcritures.clear();
    for (const QString& n : t.recettes) ChargeUneTableFactures(n);
    for (const QString& n : t.depenses) ChargeUneTableDepenses(n);
    if (r.params.ExportOpComptables)
        for (const QString& n : t.opcompta) ChargeUneTableOpCompta(n);

    QList<std::pair<QString, QString>> fichiers;
    if (r.params.Export1FichierParJournal) {
        const QStringList chemins = CheminsJournaux(chemin);
        const QStringList codes = {r.params.CodeVentes, r.params.CodeAchats, r.params.CodeBanque};
        // The second member of each pair holds the journal code for now and is replaced by the
        // file's text further down.
        for (int i = 0; i < 3; ++i) fichiers.append({chemins.at(i), codes.at(i)});
    } else {
        fichiers.append({chemin, "*"});
    }
    // The balance is checked on what would be written, once the tables read cleanly.
    if (Erreurs.isEmpty())
        for (auto& [fichier, journal] : fichiers) {
            // The check must precede the next line, which overwrites the code it needs. Errors
            // from one journal do not keep the others from being checked.
            Erreurs << VerifieEquilibre(journal);
            journal = TexteEcritures(journal);
        }
    if (!Erreurs.isEmpty()) return Refus();
    IssueCompta issue;
    if (r.params.FormatExport == QLatin1String("CEGID")) CopieDescription("format_ecritures_cegid.FAS", chemin, ".FAS");
    else if (r.params.FormatExport == QLatin1String("SAGE")) CopieDescription("format_ecritures_sage.ema", chemin, ".ema");
    if (!EcritFichiers(fichiers, issue)) return issue;
    issue.titre = QStringLiteral(" ");
    issue.message = QString::fromUtf8("Export des écritures comptables terminé !!");
    // Rows with an unreadable date do not stop the export, so they are listed in the closing
    // message; otherwise their absence would go unnoticed.
    if (!Ecartees.isEmpty())
        issue.message += CRLF + CRLF + QString::fromUtf8("Laissées hors de l'export, leur date ne se lit pas :") + CRLF +
                         Ecartees.join(CRLF);
    return issue;
}

IssueCompta ExportCompta::ExporteTiers(const TablesCompta& t, const QString& chemin) {
    if (!Debut(true)) return Refus();
    // Not forced here: a record is exported if its creation date is in the period or if all third
    // parties were asked for.
    for (const QString& n : t.clts) ChargeUneTableClients(n, false);
    for (const QString& n : t.fourns) ChargeUneTableFournisseurs(n, "TIERS", false);
    if (!Erreurs.isEmpty()) return Refus();
    IssueCompta issue;
    if (!EcritFichiers({{chemin, TexteTiers()}}, issue)) return issue;
    const QString& f = r.params.FormatExport;
    // The descriptions go with the layouts other than EBP and CIEL, and only when at least one
    // third party was written.
    if (!ListeTiers.isEmpty() && f != QLatin1String("EBP") && f != QLatin1String("CIEL")) {
        if (f == QLatin1String("CEGID")) CopieDescription("format_tiers_cegid.FAS", chemin, ".FAS");
        else CopieDescription("format_tiers_sage.ema", chemin, ".ema");
    }
    issue.titre = QStringLiteral(" ");
    issue.message = QString::fromUtf8("Export des tiers terminé !!");
    return issue;
}

IssueCompta ExportCompta::ExporteCptesGene(const TablesCompta& t, const QString& chemin) {
    if (!Debut(false)) return Refus();
    // General accounts come from two places: suppliers whose number lies outside 401 and 411, then
    // the imputation tables. An account present in both is written twice, since ListeComptesGene
    // is not checked for duplicates.
    for (const QString& n : t.fourns) ChargeUneTableFournisseurs(n, "GENE", false);
    for (const QString& n : t.imput) ChargeUneTableImputations(n);
    if (!Erreurs.isEmpty()) return Refus();
    IssueCompta issue;
    if (!EcritFichiers({{chemin, TexteCptesGene()}}, issue)) return issue;
    CopieDescription("format_cptes_gene_sage.ema", chemin, ".ema");
    issue.titre = QStringLiteral(" ");
    issue.message = QString::fromUtf8("Export des comptes généraux terminé !!");
    return issue;
}
