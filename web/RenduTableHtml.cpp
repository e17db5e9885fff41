/*
 * Turns a table description and its tab-separated rows into HTML: the opening with its column
 * titles, one row at a time, separators and closing tags. EstColonneHtml decides which columns
 * show for titles, totals and rows alike, and LongueurTotaleHtml gives the total from which widths
 * are computed. LigneTotauxHtml and GetLignesNT_supl return tab-separated rows, not HTML. Markers
 * inside the row text, such as "TiTrE:", choose the style LigneTableauHtml applies. The same row
 * code also writes script and PHP listings, where a value may be a piece of code evaluated later
 * instead of data.
 */
#include "web/RenduTableHtml.h"

#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassDescAttrInternet.h"
#include "core/modele/ClassFormule.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversFichiers.h"
#include "core/services/DiversTextes.h"
#include "engine/ControlBD.h"
#include "platform/Messages.h"
#include "web/GenerationHtml.h"

#include <QRegularExpression>
#include <QUrl>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace OutilsHTML {

namespace {

// More than layout: LigneTotauxHtml splits its input rows at this text and GetLignesNT_supl joins
// its rows with it, so changing it changes the data format as well.
const QString CRLF = QStringLiteral("\r\n");

// A borrowed pointer, null while no application is loaded; callers test it before use.
const ClassApplication* Appli() { return G_frmMain().G_Application.get(); }

// A preference colour, unset (negative) when no application is loaded.
int Preference(int ClassApplication::*membre) { return Appli() ? Appli()->*membre : -1; }

// Six hex digits, or nothing for a value that no colour can hold.
std::optional<QString> Couleur(qint64 valeur) {
    // The range check comes before the narrowing to int, so a large 64-bit value can't wrap into a
    // valid colour. Unset preferences, which are negative, end here too.
    if (valeur < 0 || valeur > 0xFFFFFF) return std::nullopt;
    return Divers::CouleurHtml(int(valeur));
}

// A decimal number in the regional form or "&H" and hex digits.
std::optional<qint64> NombreCouleur(const QString& texte) {
    // "&HFF" gives 255. "&H" alone or followed by something other than hex digits gives nothing,
    // and the text isn't tried again as a decimal number.
    if (texte.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        bool ok = false;
        const qint64 v = texte.mid(2).toLongLong(&ok, 16);
        if (ok && texte.size() > 2) return v;
        return std::nullopt;
    }
    bool ok = false;
    const double v = Nombres::Lit(texte, &ok);
    // The bound lies below 2^53, so the rounded value is still exact as a double and fits the
    // 64-bit result; infinities and NaN are refused before llround.
    if (!ok || !std::isfinite(v) || std::fabs(v) > 9e15) return std::nullopt;
    return qint64(std::llround(v));
}

// Share of the total in whole percents, halves to the even neighbour; none for a total of 0.
std::optional<long> Pourcentage(short longueur, long longueur_totale) {
    // Dividing by a zero total would give infinity or NaN, which can't be converted to long.
    // Callers leave the width out when there is no result.
    if (longueur_totale == 0) return std::nullopt;
    // A length of 1 in a total of 8 is 12.5 and gives 12; 3 in 8 is 37.5 and gives 38.
    return long(std::nearbyint(double(longueur) * 100.0 / double(longueur_totale)));
}

// Types are compared by prefix and without regard to case, so "HTML:VAL" is left out as well as
// "HTML".
bool ExclueDuSite(const QString& type_attr) {
    const QString t = type_attr.toUpper();
    return t.startsWith(QLatin1String("HTML")) || t.startsWith(QLatin1String("DOCUMENT")) ||
           t.startsWith(QLatin1String("DESC_GRAPHIQUE"));
}

// The placeholders of the listing functions' rows: the script splices its value in (escaped
// by HtmlBD), the PHP listing puts a mark that it turns into the column afterwards.
bool EstSpliceJs(const QString& v) {
    return v.startsWith(QLatin1String("\"+tab_champ")) || v.startsWith(QLatin1String("\"+HtmlBD(tab_champ"));
}
bool EstSplicePhp(const QString& v) {
    return v.startsWith(QLatin1String("\".$data")) || v.startsWith(QLatin1String("QVCOLONNE"));
}

// Uses the main window's ControlBD when there is one. Otherwise a single local instance is created
// at the first need, shared by later calls and never deleted. The test is made at each call, so a
// main window instance that appears later takes over.
ControlBD& Bd() {
    if (ControlBD* bd = G_frmMain().ControlBD) return *bd;
    static ControlBD* local = new ControlBD;
    return *local;
}

// The comparison is exact, case included, and the first match wins. The pointer belongs to the
// table's list; null means no such column, and both callers turn that into an exception.
const ClassAttribut* ChampNomme(const ClassTable& t, const QString& nom) {
    for (const auto& a : t.ListeAttribut)
        if (a->Nom == nom) return a.get();
    return nullptr;
}

// Bold then italic inside the font tags; the closers come out in reverse order.
void Accentue(QString& ouvre, QString& ferme, bool gras, bool italique) {
    // With both flags, "<font>" becomes "<font><b><i>" and "</font>" becomes "</i></b></font>", so
    // the tags close in the order that HTML nesting needs.
    if (gras) {
        ouvre += "<b>";
        ferme.prepend("</b>");
    }
    if (italique) {
        ouvre += "<i>";
        ferme.prepend("</i>");
    }
}

// In script mode the value is code such as "+HtmlBD(tab_champ...)": escaping it here would break
// the expression, so it goes through unchanged.
QString Echappe(const QString& v, bool mode_script) { return mode_script ? v : EchappeValeur(v); }

// Pieces split at separateur, each escaped, joined by "<br>".
QString LignesEchappees(const QStringList& morceaux, bool mode_script) {
    // Each piece is escaped before the join; escaping the joined text would turn the "<br>" tags
    // into visible text.
    QStringList sortie;
    for (const QString& m : morceaux) sortie << Echappe(m, mode_script);
    return sortie.join(QStringLiteral("<br>"));
}

// The script listing's link value, for a "javascript:" address: AttrScriptBD of the value as
// it is (escaped there, its quotes can end nothing) in place of AttrBD of the quote-free value.
QString LienScript(const QString& w) {
    static const QString avant = QStringLiteral("\"+AttrBD(VireLesCotes("), apres = QStringLiteral("))+\"");
    // Values without exactly this wrapping come back unchanged. With it,
    // "+AttrBD(VireLesCotes(x))+" becomes "+AttrScriptBD(x)+", the inner expression x being kept
    // as it is.
    if (!w.startsWith(avant) || !w.endsWith(apres)) return w;
    return "\"+AttrScriptBD(" + w.mid(avant.size(), w.size() - avant.size() - apres.size()) + ")+\"";
}

} // namespace

// The last test compares just the first ten characters, so names that continue after "UneNotTech"
// count too. For these tables the header and the closing tags are empty and the cells get no
// width, so the rows must be placed in a table opened elsewhere.
bool EstTableNotice(const QString& nom_table) {
    return nom_table == QLatin1String("UneNT2007") || nom_table == QLatin1String("UneNewNT") ||
           nom_table == QLatin1String("TableauNT") || nom_table.left(10) == QLatin1String("UneNotTech");
}

// Titles, totals and cells all ask this function, with the same mode_impression expected for one
// table; otherwise titles and cells would no longer line up.
bool EstColonneHtml(const ClassAttribut& a, bool mode_impression) {
    if (mode_impression) return a.LargeurColonne > 0 && a.Visible;
    return a.DescInternet->SurInternet && !ExclueDuSite(a.TypeAttr);
}

// Adds up Longueur to give the denominator for Pourcentage. The choice between the print rule and
// the site rule comes from the table's ImpressionAdaptable, not from a parameter. The result is 0
// when no column counts, and the widths are then left out.
long LongueurTotaleHtml(const ClassTable& la_table) {
    long total = 0;
    for (const auto& a : la_table.ListeAttribut) {
        if (ExclueDuSite(a->TypeAttr)) continue;
        const bool compte = la_table.ImpressionAdaptable ? (a->LargeurColonne > 0 && a->Visible)
                                                         : a->DescInternet->SurInternet;
        if (compte) total += a->Longueur;
    }
    return total;
}

QString EnteteTableauHtml(const ClassTable& t, long longueur_totale, bool mode_impression, bool avec_formulaire,
                          bool couleurs_table) {
    // FinTableauHtml makes the same test, so for these tables neither the opening nor the closing
    // tags are written.
    if (EstTableNotice(t.NomTable)) return QString();
    QString s;
    if (avec_formulaire) s += "<form name='" + t.NomTable + "'>" + CRLF;
    // Both "NON" and an empty setting mean no height attribute.
    const QString hauteur = (t.TabInternetHauteur != QLatin1String("NON") && !t.TabInternetHauteur.isEmpty())
                                ? "height='" + t.TabInternetHauteur + "'"
                                : QString();
    const QString& b = t.TabInternetBorderTitre;
    bool numerique = false;
    // Just the success flag matters: it tells a numeric border from a word. "1" is numeric too,
    // but it is tested first below because its lines are drawn by cell styles on a table with
    // border=0.
    b.toLongLong(&numerique);
    s += CRLF;
    if (b == QLatin1String("1") || b == QLatin1String("COLS"))
        s += "<table border=0 valign='top' width='100%' " + hauteur + " cellspacing=0>";
    else if (numerique)
        s += "<table border=" + b + " valign='top' width=100% " + hauteur + " cellspacing=0>";
    else
        s += "<table valign='top' width=100% " + hauteur + " cellspacing=0>";
    s += CRLF;
    // A title size of "0" means a table without titles: the table tag has been written, the thead
    // has not.
    if (t.TabInternetTailleTitre == QLatin1String("0")) return s;
    s += "<thead><tr>" + CRLF;
    const int pref_fond = Preference(&ClassApplication::Pref_BackColorTitres);
    const int pref_texte = Preference(&ClassApplication::Pref_ForeColorTitres);
    bool premiere = true;
    for (const auto& a : t.ListeAttribut) {
        if (!EstColonneHtml(*a, mode_impression)) continue;
        QString fond;
        // The table's own colour is used when couleurs_table asks for it or when no preference is
        // set. A preference above 0xFFFFFF passes the sign test but gives no colour, and the
        // attribute is then left out. The text colour below follows the same rule.
        if (couleurs_table || pref_fond < 0) {
            if (!t.TabInternetCouleurFondTitre.isEmpty()) fond = " bgcolor=" + t.TabInternetCouleurFondTitre;
        } else if (const auto c = Couleur(pref_fond)) {
            fond = " bgcolor=#" + *c;
        }
        QString texte;
        if (!couleurs_table && pref_texte >= 0) {
            if (const auto c = Couleur(pref_texte)) texte = " color=#" + *c;
        } else if (!t.TabInternetCouleurTitre.isEmpty()) {
            texte = " color=" + t.TabInternetCouleurTitre;
        }
        QString ouvre = "<font" + texte + " size=" + t.TabInternetTailleTitre + " face=" + t.TabInternetPoliceTitre + ">";
        QString ferme = QStringLiteral("</font>");
        Accentue(ouvre, ferme, t.TabInternetGrasTitre, t.TabInternetItaliqueTitre);
        QString largeur;
        // Unlike the cells, a title never gets 0%: a length of 1 in a total of 300 rounds to 0 and
        // is written as 1%. Without a total there is no width attribute.
        if (const auto p = Pourcentage(a->Longueur, longueur_totale))
            largeur = "width='" + QString::number(*p == 0 ? 1 : *p) + "%' ";
        QString bord;
        // The first shown column is drawn differently because neighbours share an edge: with "1"
        // it draws its left side and the others rely on the previous cell's right side; with
        // "COLS" it has no left line. The flag changes after a written column, so skipped ones
        // don't count as first.
        if (b == QLatin1String("COLS"))
            bord = premiere ? QStringLiteral(" style='border-bottom: 1px solid #C0C0C0'")
                            : QStringLiteral(" style='border-left: 1px solid #C0C0C0; border-right-width: 1px; "
                                             "border-top-width: 1px; border-bottom: 1px solid #C0C0C0'");
        else if (b == QLatin1String("1"))
            bord = premiere ? QStringLiteral(" style='border-bottom: 1px solid #C0C0C0; border-left: 1px solid "
                                             "#C0C0C0; border-right: 1px solid #C0C0C0; border-top: 1px solid #C0C0C0'")
                            : QStringLiteral(" style='border-bottom: 1px solid #C0C0C0; border-right: 1px solid "
                                             "#C0C0C0; border-top: 1px solid #C0C0C0'");
        s += "<td height='18' " + largeur + "align = " + a->DescInternet->AlignementTitre + fond + bord + ">" + ouvre +
             a->Libelle + ferme + "</td>" + CRLF;
        premiere = false;
    }
    s += "</tr></thead>" + CRLF;
    return s;
}

// Adds up the columns marked SOMME_INT or SOMME_DBL and returns a tab-separated row, which
// LigneTableauHtml can draw as a title row. The result is empty when no column is marked.
QString LigneTotauxHtml(const ClassTable& t, const QString& lignes, bool mode_impression) {
    const auto somme = [](const ClassAttribut& a) {
        return a.CalculColonneImp == QLatin1String("SOMME_INT") || a.CalculColonneImp == QLatin1String("SOMME_DBL");
    };
    bool une = false;
    for (const auto& a : t.ListeAttribut) une = une || somme(*a);
    if (!une) return QString();
    const qsizetype nb = t.ListeAttribut.Count();
    // Slot k holds the sum of column k counted from 1, so slot 0 stays unused. An empty slot means
    // that nothing was added, and its cell stays empty instead of showing 0.
    QStringList sommes(nb + 1);
    const int decimales = Appli() ? Appli()->SteNbDecMonnaie : 0;
    for (const QString& ligne : lignes.split(CRLF)) {
        const QStringList valeurs = ligne.split('\t');
        // Rows with fewer values than columns, such as the empty piece after a final line break,
        // are passed over.
        if (valeurs.size() < nb) continue;
        for (qsizetype k = 1; k <= nb; ++k) {
            const ClassAttribut& a = *t.ListeAttribut.at(k - 1);
            if (!somme(a) || !EstColonneHtml(a, mode_impression)) continue;
            bool ok = false;
            const double v = Nombres::Lit(valeurs.at(k - 1), &ok);
            // Text that isn't a number adds nothing and leaves the sum as it was.
            if (!ok) continue;
            const QString image = a.CalculColonneImp == QLatin1String("SOMME_INT") ? QStringLiteral("0")
                                  : decimales == 3                                ? QStringLiteral("0.000")
                                                                                  : QStringLiteral("0.00");
            // The sum is kept as formatted text and read back for each addition, so every partial
            // sum takes the column's format before the next value is added. Lit must therefore be
            // able to read what Format writes.
            sommes[k] = Nombres::Format(Nombres::Lit(sommes.at(k).isEmpty() ? QStringLiteral("0") : sommes.at(k)) + v,
                                        image);
        }
    }
    // The marker fills the first column, so a sum there isn't shown and the loop starts at 2. With
    // three columns and 12 in the second, the row is "TiTrE:", 12 and an empty value: still three
    // values, as many as LigneTableauHtml needs.
    QString r = QStringLiteral("TiTrE:");
    for (qsizetype k = 2; k <= nb; ++k) r += '\t' + sommes.at(k);
    return r;
}

// Empty unless the table asks for line separators, so a caller can add the result after any row
// without a test.
QString SeparateurLigneHtml(const ClassTable& t) {
    if (!t.TabInternetSeparateurLigne) return QString();
    return "<tr valign='top' align='center' height='1'>" + CRLF + "<td colspan='9' height='1' bgcolor='" +
           t.TabInternetSeparateurCouleur + "'>" + CRLF + "</td>" + CRLF + "</tr>" + CRLF;
}

// Must receive the same table name and avec_formulaire as EnteteTableauHtml, or the table and form
// tags won't match.
QString FinTableauHtml(const QString& nom_table, bool avec_formulaire) {
    if (EstTableNotice(nom_table)) return QString();
    return avec_formulaire ? QStringLiteral("</table></form>") : QStringLiteral("</table>");
}

QString EchappeValeur(const QString& valeur) { return Divers::EchappeValeurHtml(valeur); }

QString EchappeJavaScript(const QString& valeur) { return Divers::EchappeJavaScript(valeur); }

// Looks for the word anywhere in both outcomes of each formula, without evaluating a condition.
// True therefore doesn't promise a colour: CouleurBckcLigne can still return an empty string for a
// given row.
bool TesteFormuleBckc(const ClassAttribut& a) {
    for (const auto& f : a.ListeFormules)
        if (f->Formule.contains(QLatin1String("BCKC")) || f->FormuleFaux.contains(QLatin1String("BCKC"))) return true;
    return false;
}

// Evaluates the column's formulas against the row and returns the word after "BCKC": "BCKC 255"
// gives "255". Formulas are taken in order and a later BCKC replaces an earlier one, while other
// actions leave the result alone.
QString CouleurBckcLigne(const ClassTable& t, const ClassAttribut& a, const QStringList& valeurs) {
    QString resultat;
    for (const auto& f : a.ListeFormules) {
        QString action = f->Formule;
        if (f->TypeFormule == QLatin1String("IF")) {
            bool vrai = true;
            for (const QString& partie : f->condition.split(QStringLiteral("&&"))) {
                // Each part reads as left side, operator, right side: "Etat = En cours" gives
                // "Etat", "=" and "En cours", the words after the operator being joined again.
                // Nothing is trimmed, so a space right after "&&" would make the left side empty.
                const QStringList mots = partie.split(' ');
                QString gauche = Bd().GetValAttr(t, valeurs, mots.value(0));
                QString droite = Bd().GetValAttr(t, valeurs, mots.mid(2).join(' '));
                // All parts must hold; one that fails makes the whole condition false.
                if (!Divers::CompareValeurs(gauche, droite, mots.value(1))) vrai = false;
            }
            action = vrai ? f->Formule : f->FormuleFaux;
        }
        if (action.left(4) == QLatin1String("BCKC")) resultat = action.split(' ').value(1);
    }
    return resultat;
}

// Builds one row of HTML and also updates what its caller carries from row to row: the values last
// shown in valeurs_precedentes, the script text in collecteur, the picture names in photos, and
// ligne itself when it holds a separator marker. valeurs_precedentes and collecteur should
// therefore be kept for the whole table, not reset for each row.
QString LigneTableauHtml(const ClassTable& t, QString& ligne, const QString& ligne_liens, bool avec_callbacks,
                         long longueur_totale, long indice_ligne, QStringList& valeurs_precedentes,
                         QString& collecteur, Collection<QString>* photos, bool mode_script, bool mode_impression,
                         bool derniere_ligne) {
    const QStringList valeurs = ligne.split('\t');
    const QStringList liens = ligne_liens.split('\t');
    const auto& champs = t.ListeAttribut;
    const qsizetype nb_champs = champs.Count();
    // The list is enlarged but never shortened. Slots follow the column number from 1, so slot 0
    // isn't used.
    if (valeurs_precedentes.size() < NbValeursPrecedentes) valeurs_precedentes.resize(NbValeursPrecedentes);
    const QString indice = QString::number(indice_ligne);
    QString sortie;
    QString detail;
    long nb_cellules = 0;
    // A row with fewer values than columns produces no cells, so the reads by position below stay
    // within the list.
    if (valeurs.size() >= nb_champs) {
        sortie = "<tr>" + CRLF;
        // This pass runs before any cell is written because a detail table changes the look of the
        // whole row: when detail isn't empty, all cells take the title style.
        for (qsizetype k = 1; k <= nb_champs; ++k) {
            const ClassAttribut& a = *champs.at(k - 1);
            if (!a.TypeAttr.startsWith(QLatin1String("TABLO:")) || !a.DescInternet->DetailTablo) continue;
            const QString& v = valeurs.at(k - 1);
            if (v.isEmpty()) continue;
            const QString nom = a.TypeAttr.section(':', 1, 1);
            auto* sous_table = G_frmMain().G_ListeTables.Find(nom);
            // An unknown table name throws to the caller; nothing in this function catches it.
            if (!sous_table) throw std::runtime_error("table absente: " + nom.toStdString());
            const QString lignes = Bd().GetContenuUnChampTablo(v, **sous_table);
            detail = ModuleControleSaisie::TableVersHtml(nom, lignes, false, nullptr, nullptr, false, nullptr, true, true);
        }
        const bool notice = EstTableNotice(t.NomTable);
        const int pref_fond_titre = Preference(&ClassApplication::Pref_BackColorLigTitre);
        const int pref_texte_titre = Preference(&ClassApplication::Pref_ForeColorLigTitre);
        bool premiere = true;
        for (qsizetype k = 1; k <= nb_champs; ++k) {
            const ClassAttribut& a = *champs.at(k - 1);
            if (!EstColonneHtml(a, mode_impression)) continue;
            const ClassDescAttrInternet& d = *a.DescInternet;
            // A copy: blanking a repeat or escaping changes v, while valeurs keeps the raw row for
            // the colour formulas and the links.
            QString v = valeurs.at(k - 1);
            // Past the previous values' capacity a value is always written: no repeat is known.
            if (d.RienSiIdemPrecedent && k < valeurs_precedentes.size()) {
                // A repeat is written as an empty cell, so the columns stay in place.
                if (v == valeurs_precedentes.at(k)) v.clear();
                else valeurs_precedentes[k] = v;
            }
            if (a.TypeAttr == QLatin1String("CADI")) v = v == QLatin1String("1") ? QStringLiteral("X") : QString();
            // The value before any escaping, needed further down to read a colour number and to
            // tell whether the cell had content.
            const QString brut = v;
            const QString type = a.TypeAttr.toUpper();
            QString alignement = (type == QLatin1String("NUMERIQUE") || type == QLatin1String("FORMULE"))
                                     ? QStringLiteral("right")
                                     : QStringLiteral("left");
            if (!d.Alignement.isEmpty()) alignement = d.Alignement;

            const QString type5 = type.left(5);
            // Text for the checkbox script, kept free of HTML escaping because it goes into a
            // JavaScript string and gets that escaping instead.
            QString texte_js = brut;
            if (type5 == QLatin1String("TABLE") || type5 == QLatin1String("INFOS")) {
                texte_js = Divers::CodeDePaire(v);
                v = Echappe(texte_js, mode_script);
            } else if (type5 == QLatin1String("PHOTO")) {
                const bool js = EstSpliceJs(v), php = EstSplicePhp(v);
                // Only a plain name may reach a path or the page's address.
                const bool nom_sur = mode_script || ControlBD::EstNoInstance(v) || ControlBD::EstNomSimple(v);
                // For the value 12 this adds "P12T.jpg". The name is added before the test that
                // the file exists, so the collection may hold pictures that the cell doesn't show.
                if (photos && nom_sur) photos->Add("P" + v + "T.jpg");
                // Script and PHP values are known when the listing runs, so no file can be looked
                // for here and the picture is always written.
                const bool montre =
                    js || php ||
                    (nom_sur && Divers::FichierExiste(G_frmMain().G_AppPath + '\\' + t.dossier + "\\Photos\\P" + v + "T.jpg"));
                if (!montre) v = QStringLiteral("&nbsp;");
                else if (mode_script)
                    // A PHP listing's marks are spliced after its text is made safe for PHP.
                    v = php && v.startsWith(QLatin1String("QVCOLONNE"))
                            ? "<img src='QVPATHBDQVP" + v + "T.jpg'>"
                            : QStringLiteral("<img src='\"") + (php ? ".$PATH_BD." : "+PATH_BD+") + "\"P" + v + "T.jpg'>";
                else
                    v = "<img src='P" + EchappeValeur(v) + "T.jpg'>";
            } else if (type == QLatin1String("HTML:VAL") || a.TypeAttr.startsWith(QLatin1String("TABLO:"))) {
                // "HTML:VAL" columns get here just in print mode, since EstColonneHtml refuses
                // types starting with HTML otherwise. Neither kind shows its raw content in the
                // cell.
                v = QStringLiteral("&nbsp;");
            } else if (type == QLatin1String("TEXTE")) {
                // A semicolon starts a new line unless a backslash precedes it. The protected ones
                // are hidden behind a temporary mark during the split: a;b\;c gives "a" and "b;c",
                // shown on two lines.
                QStringList morceaux = QString(v).replace(QLatin1String("\\;"), QLatin1String("\\TmP")).split(';');
                for (QString& m : morceaux) m.replace(QLatin1String("\\TmP"), QLatin1String(";"));
                v = LignesEchappees(morceaux, mode_script);
            } else if (type == QLatin1String("TEXT2")) {
                // The separator is the two characters backslash and n as typed in the value, not a
                // real line feed.
                v = LignesEchappees(v.split(QStringLiteral("\\n")), mode_script);
            } else {
                v = Echappe(v, mode_script);
            }

            if (d.Representation == QLatin1String("CHECKBOX")) {
                // Adds a script line that appends this value and a tab to str_result when the box
                // is ticked. For the column Ref on row 3 the box is named Ref3, and the script
                // finds it through the form named after the table, so the header must be made with
                // avec_formulaire.
                collecteur += "if (document." + t.NomTable + "." + a.Nom + indice +
                              ".checked==1) str_result=str_result+\"" + (mode_script ? v : EchappeJavaScript(texte_js)) +
                              "\"+'\\t';" + CRLF;
                v = "<input type=checkbox name='" + a.Nom + indice + "'>" + v;
            }

            QString fond, souligne, ouvre, ferme;
            // The marker may open the row, which styles all its cells, or a single value, which
            // styles that cell alone. It is removed from the text where it appears; 6 is its
            // length, as 9 is that of "SsToTaUx:" below.
            if (v.startsWith(QLatin1String("TiTrE:")) || ligne.startsWith(QLatin1String("TiTrE:")) || !detail.isEmpty()) {
                if (v.startsWith(QLatin1String("TiTrE:"))) v.remove(0, 6);
                QString couleur = t.CouleurTitresInternet;
                // A preference that holds a valid colour replaces the table's title colour;
                // otherwise the table's stays.
                if (pref_fond_titre >= 0)
                    if (const auto c = Couleur(pref_fond_titre)) couleur = "#" + *c;
                fond = " bgcolor=" + couleur;
                QString texte = QStringLiteral("#000000");
                if (pref_texte_titre >= 0)
                    if (const auto c = Couleur(pref_texte_titre)) texte = "#" + *c;
                ouvre = "<font color=" + texte + " size=" + d.Taille + " face='" + d.Police + "'><b>";
                ferme = QStringLiteral("</b></font>");
            } else if (v.startsWith(QLatin1String("SsToTaUx:")) || ligne.startsWith(QLatin1String("SsToTaUx:"))) {
                if (v.startsWith(QLatin1String("SsToTaUx:"))) v.remove(0, 9);
                fond = " bgcolor=" + t.CouleurSsTotauxInternet;
                ouvre = "<font color=#000000 size=" + d.Taille + " face='" + d.Police + "'>";
                ferme = QStringLiteral("</font>");
                v.replace(QLatin1String("Sous-total"),
                          "<font face='" + d.Police + "' size='" + d.Taille + "'>Sous-total</font>");
            } else {
                if (!d.CouleurBack.isEmpty()) fond = " bgcolor=" + d.CouleurBack;
                if (a.TypeAttr == QLatin1String("COULEUR")) {
                    // A colour column shows the colour itself: the number becomes the background
                    // and the text gives way to a blank. Text that isn't a number stays visible,
                    // and a number outside the colour range leaves the background as it was.
                    if (const auto n = NombreCouleur(brut)) {
                        if (const auto c = Couleur(*n)) fond = " bgcolor=#" + *c;
                        v = QStringLiteral("&nbsp;");
                    }
                }
                // Comes after the column's colour and the COULEUR case, so a colour from a formula
                // overrides both.
                if (TesteFormuleBckc(a)) {
                    const QString c = CouleurBckcLigne(t, a, valeurs);
                    if (const auto n = NombreCouleur(c)) {
                        // This one value is a signal, not a colour: the cell is underlined and
                        // keeps the background it had.
                        if (c == QLatin1String("&HDADBDC")) souligne = QStringLiteral("text-decoration:underline;");
                        else if (const auto h = Couleur(*n)) fond = " bgcolor=#" + *h;
                    }
                }
                ouvre = "<font color=" + d.Couleur + " size=" + d.Taille + " face='" + d.Police + "'>";
                ferme = QStringLiteral("</font>");
                Accentue(ouvre, ferme, d.Gras, d.Italique);
            }

            QString lien_ouvre, lien_ferme;
            // A cell left empty, for instance as a repeat of the row above, gets no link.
            if (!d.Callback.isEmpty() && !v.isEmpty() && avec_callbacks) {
                QString cible = d.Callback;
                // The script's listing names its row's page by the row's number in the data, known
                // only when it runs.
                const bool rang_script = mode_script && EstSpliceJs(valeurs.value(0));
                // The row number is counted from 1 and padded to three digits: indice_ligne 4
                // gives "005".
                cible.replace(QLatin1String("RngInsTance"),
                              rang_script ? QStringLiteral("\"+String(indice).padStart(3,'0')+\"")
                                          : QString::number(indice_ligne + 1).rightJustified(3, '0'));
                // The browser decodes a "javascript:" address before its script reads it: a
                // value there is escaped for the script's string first, then percent-encoded.
                const bool script = cible.trimmed().startsWith(QLatin1String("javascript:"), Qt::CaseInsensitive);
                // Each "_" followed by a column name is replaced by that column's value, in the
                // order of the list and whether or not the column is shown. If one name begins
                // with another, as Ref and RefBis do, the longer must come first in the list, or
                // "_RefBis" would be taken as "_Ref" followed by "Bis".
                for (qsizetype j = 1; j <= nb_champs; ++j) {
                    QString w = mode_script ? liens.value(j - 1) : valeurs.value(j - 1);
                    // A value in an address is percent-encoded: it cannot end the link or its script.
                    if (!mode_script)
                        w = QString::fromLatin1(QUrl::toPercentEncoding(script ? EchappeJavaScript(w) : w));
                    else if (!EstSplicePhp(w)) {
                        if (script) w = LienScript(w);
                        w.replace(QLatin1String("'"), QLatin1String("\\'"));
                    }
                    cible.replace("_" + champs.at(j - 1)->Nom, w);
                }
                // Script that changes the row's icon to its selected picture. The indice between
                // the plus signs is a variable of the listing's script, not the one declared
                // above.
                const QString echange = t.NomTable + ".ICO\"+indice+\".src='" + d.CallbackIconeSelect + "';";
                lien_ouvre = QStringLiteral("<a ");
                if (!d.CallbackIconeSelect.isEmpty())
                    lien_ouvre += mode_script ? " onclick=\\\"" + echange + " \\\"" : " onclick=\"" + echange + "\"";
                // The href does nothing by itself; the click opens the address in a window of the
                // configured size.
                if (d.NouvelleFenetre)
                    lien_ouvre += " href=\\\"javascript:eval('');\\\" onclick=window.open('" + cible +
                                  "','_blank','toolbar=0,location=0,directories=0,menuBar=0,scrollbars=1,resizable=1,width=" +
                                  QString::number(d.LargFenetreFille) + ",height=" + QString::number(d.HautFenetreFille) +
                                  "');";
                else if (cible.contains('\''))
                    lien_ouvre += mode_script ? " href=\\\"" + cible + "\\\"" : " href=\"" + cible + "\"";
                else
                    lien_ouvre += " href='" + cible + "'";
                if (!d.AideSurLien.isEmpty()) lien_ouvre += " title='" + d.AideSurLien + "'";
                lien_ouvre += ">";
                // The icon is put in the closing part, so it comes after the text but still inside
                // the link. It gets a name just when a selected picture is set, as the exchange
                // script finds it by that name.
                if (!d.CallbackIcone.isEmpty()) {
                    if (!d.CallbackIconeSelect.isEmpty())
                        lien_ferme = "<img name='ICO\"+indice+\"' src='" + d.CallbackIcone + "' border='0' onclick=\\\"" +
                                     echange + "\\\">";
                    else
                        lien_ferme = "<img src='" + d.CallbackIcone + "' border='0'>";
                }
                lien_ferme += "</a>";
            }

            QString montre = v;
            // An empty cell without a link receives a blank, so its background and borders are
            // still drawn by browsers that skip empty cells.
            if (Divers::RetireBalisesStyle(v).isEmpty() && lien_ouvre.isEmpty()) montre = QStringLiteral("&nbsp;");
            if (montre.contains(QLatin1String("<P ALIGN="))) {
                static const QString sens[] = {QStringLiteral("RIGHT"), QStringLiteral("CENTER"), QStringLiteral("LEFT")};
                // Paragraph tags with an alignment are taken out and the alignment moves to the
                // cell, replacing the column's own. If several kinds appear, the last found in
                // this order wins, so LEFT comes before CENTER and RIGHT.
                for (const QString& un : sens) {
                    const QString balise = "<P ALIGN=" + un + ">";
                    if (!montre.contains(balise)) continue;
                    montre.remove(balise);
                    montre.remove(QStringLiteral("</P>"));
                    alignement = un;
                }
            }
            QString largeur;
            if (!notice)
                if (const auto p = Pourcentage(a.Longueur, longueur_totale)) largeur = "width='" + QString::number(*p) + "%'";
            // The last row gets no height, which leaves it free to take the remaining space of the
            // table.
            const QString hauteur = derniere_ligne ? QString() : QStringLiteral("height:18;");
            QString bord;
            // Same sharing of edges as in the titles: with "COLS" a line stands between columns
            // but not before the first; with "1" the first cell adds the left side. Other settings
            // add no cell border.
            if (t.TabInternetBorderTitre == QLatin1String("COLS")) {
                if (!premiere) bord = QStringLiteral("border-left: 1px solid #C0C0C0;");
            } else if (t.TabInternetBorderTitre == QLatin1String("1")) {
                bord = premiere ? QStringLiteral("border-bottom: 1px solid #C0C0C0; border-right: 1px solid #C0C0C0; "
                                                 "border-left: 1px solid #C0C0C0;")
                                : QStringLiteral("border-bottom: 1px solid #C0C0C0; border-right: 1px solid #C0C0C0;");
            }
            QString style;
            if (!d.Style.isEmpty() || !hauteur.isEmpty() || !souligne.isEmpty() || !bord.isEmpty())
                style = "STYLE='" + hauteur + souligne + bord + d.Style + "'";
            // The font tags open after the link and close before it, so the two are properly
            // nested; the icon held in lien_ferme falls outside the font tags.
            sortie += "<td " + largeur + " " + " align=" + alignement + " valign=" + d.AlignementVertical + " " + fond +
                      " " + style + ">" + lien_ouvre + ouvre + montre + ferme + lien_ferme + "</td>" + CRLF;

            // For a basket link in a script listing, a small script follows the cell and shows the
            // selected icon at once when the row's reference is already in the basket. It needs
            // the icon named above, hence the tests on both icon settings.
            if (!d.CallbackAttrRef.isEmpty() && !d.CallbackIconeSelect.isEmpty() && !d.CallbackIcone.isEmpty() &&
                !d.Callback.isEmpty() && !brut.isEmpty() && mode_script && avec_callbacks &&
                d.Callback.contains(QLatin1String("put_panier("))) {
                const ClassAttribut* ref = ChampNomme(t, d.CallbackAttrRef);
                if (!ref) throw std::runtime_error("champ absent: " + d.CallbackAttrRef.toStdString());
                const qsizetype pos = champs.IndexOf(ref->Nom);
                sortie += "<script language='JavaScript'>if (is_ref_in_panier('" + valeurs.value(pos) + "')) document." +
                          t.NomTable + ".ICO\"+indice+\".src='" + d.CallbackIconeSelect + "';</script>" + CRLF;
            }
            // Counts written cells, not columns of the table, because the colspans below must
            // match what the row shows.
            ++nb_cellules;
            premiere = false;
        }
        sortie += "</tr>" + CRLF;
    }
    // The detail gets a row of its own under the main one. With 5 cells shown it spans 4 and a
    // blank cell takes the fifth.
    if (!detail.isEmpty())
        sortie += "<tr><td width='80%' style='background:#EEEEEE;' colspan='" + QString::number(nb_cellules - 1) + "'>" +
                  CRLF + detail + CRLF + "</td><td width='20%'>&nbsp;</td></tr>" + CRLF;
    // A row with the separator marker gives a thin line in place of the cells built above. ligne
    // is a reference, so the removal reaches the caller: a second call with the same row no longer
    // takes this path.
    if (t.GestionSeparateurs && ligne.contains(QLatin1String("SePaRaTeUr:"))) {
        ligne.remove(QStringLiteral("SePaRaTeUr:"));
        return "<tr height='1'>" + CRLF + "<td colspan='" + QString::number(nb_cellules) +
               "' height='1' style='border-top: 1px solid " + t.CouleurSeparateursHtm + ";'>" + CRLF + "&nbsp;</td>" +
               CRLF + "</tr>" + CRLF;
    }
    return sortie;
}

// Converts the text of a nested table into tab-separated rows laid out for nom_table. Rows are cut
// at "|" and cells at "¤", the first row holding the column names. With compris false,
// "Ref¤Libelle¤Total|1¤Pose¤50" gives one row with "Pose" in Designation, "50 €" in CNCompEuro and
// "X" in ColNCompris.
QString GetLignesNT_supl(const QString& nom_table, const QString& nom_table_supl, const QString& valeur_tablo,
                         bool compris) {
    const QStringList rangees = valeur_tablo.split('|');
    // Fewer than two pieces means names without data, or nothing at all.
    if (rangees.size() < 2) return QString();
    QStringList lignes;
    try {
        const auto* notice = G_frmMain().G_ListeTables.Find(nom_table);
        // The second table just has to exist; its description isn't read.
        if (!notice || !G_frmMain().G_ListeTables.Find(nom_table_supl)) throw std::runtime_error("table absente");
        const ClassTable& t = **notice;
        // Gives a column's position counted from 0, or throws with its name. All the positions are
        // found before the first row is built, so a missing column stops the work with no row
        // produced.
        const auto position = [&](const char* nom) {
            const ClassAttribut* a = ChampNomme(t, QString::fromLatin1(nom));
            if (!a) throw std::runtime_error(nom);
            return qsizetype(t.ListeAttribut.IndexOf(a->Nom));
        };
        const qsizetype categorie = position("Categorie"), ncompris = position("NCompris"),
                        euros = position("CNCompEuro"), col1bis = position("Col1Bis"),
                        colcompris = position("ColCompris"), colncompris = position("ColNCompris");
        Q_UNUSED(ncompris);
        const QStringList noms = rangees.at(0).split(QChar(0x00A4));
        // Designation is required just when the data has a Libelle column. The -1 is never used as
        // an index, since the assignment below happens under that same name.
        const qsizetype designation = noms.contains(QStringLiteral("Libelle")) ? position("Designation") : -1;
        for (qsizetype r = 1; r < rangees.size(); ++r) {
            const QStringList cellules = rangees.at(r).split(QChar(0x00A4));
            if (cellules.size() < 3) continue;
            // Cells are matched to names by position, so a row longer than the names would read
            // past the end of the list.
            if (cellules.size() > noms.size()) throw std::runtime_error("rangée trop longue");
            QStringList valeurs(t.ListeAttribut.Count());
            // Starts at 1: the first cell of each row isn't carried over. Columns other than
            // Libelle and Total are ignored, and Total counts just when compris is false.
            for (qsizetype i = 1; i < cellules.size(); ++i) {
                if (noms.at(i) == QLatin1String("Libelle")) valeurs[designation] = cellules.at(i);
                else if (noms.at(i) == QLatin1String("Total") && !compris) valeurs[euros] = cellules.at(i) + " €";
            }
            valeurs[categorie].clear();
            valeurs[col1bis].clear();
            if (compris) valeurs[colcompris] = QStringLiteral("X");
            else valeurs[colncompris] = QStringLiteral("X");
            lignes << valeurs.join('\t');
        }
    } catch (const std::exception&) {
        // The error stops at this message and doesn't reach the caller. Rows completed before it
        // are still returned.
        Plateforme::MsgBox(QStringLiteral("Erreur GetLignesNT_supl"), Plateforme::Boutons::OK, QString());
    }
    return lignes.join(CRLF);
}

} // namespace OutilsHTML
