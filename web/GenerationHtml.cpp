/*
 * Builds HTML tables from record text, where CRLF separates rows and tabs separate cells, and
 * wraps one in a print page that is written to disk and opened. The same table code serves callers
 * that want a string and callers that collect lines, the print page being one of the latter.
 * Photos met while rows are rendered are gathered in a collection, and printing copies them beside
 * the page once it is written. A separate filter picks the notice lines that suit one record and
 * puts its prices and quantities into them. Tables are looked up by name in the application's
 * list.
 */
#include "web/GenerationHtml.h"

#include "core/Dates.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/fenetres/ModuleWait.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/modele/ClassUnFiltre.h"
#include "core/modele/ClassUneGeneInternet.h"
#include "core/services/DiversFichiers.h"
#include "core/services/DiversTextes.h"
#include "core/services/MultiUser.h"
#include "documents/frmHTML.h"
#include "grid/ControlTableur.h"
#include "grid/NoticeTechnique.h"
#include "platform/Messages.h"
#include "web/RenduTableHtml.h"

#include <QApplication>
#include <QCursor>
#include <QDate>
#include <stdexcept>

namespace ModuleControleSaisie {

namespace {

const QString CRLF = QStringLiteral("\r\n");

// Text mode appends the piece; file mode writes it as one line.
struct Sortie {
    QString texte;
    // Not owned; when it is null the pieces go to texte, otherwise texte stays empty.
    QStringList* flux;
    void Ecrit(const QString& piece) {
        if (flux) flux->append(piece);
        else texte += piece;
    }
};

// Describes the filters in force, one "<br>" entry for each. The tests are ordered: an active date
// filter wins over a numeric one, and a value list comes last. A filter that passes none of them
// adds nothing, so an empty result means that no filter applies.
QString Filtres(const ClassTable& t) {
    const QString bleu = QStringLiteral("<br><font color='#0000FF'>");
    const QString noir = QStringLiteral("<font color='#000000'>");
    QString d;
    for (const auto& f : t.ListeDesFiltres) {
        if (f->IsFiltreDate && f->FiltrerLaDate) {
            // Month 3, year 2024 and amplitude 6 read "à partir du 01/03/2024 sur 6 mois".
            d += bleu + f->TitreFiltre + noir + QString::fromUtf8(": à partir du 01/") +
                 QString::number(f->MoisDeb).rightJustified(2, '0') + "/" +
                 QString::number(f->AnneeDeb).rightJustified(2, '0') + " sur " + QString::number(f->Amplitude) + " mois";
        } else if (f->IsFiltreNumerique && f->FiltrerNumerique) {
            d += bleu + f->TitreFiltre + noir + ": compris entre " + Nombres::Format(f->ValMin) + " et " +
                 Nombres::Format(f->ValMax);
        } else if (f->ListeValeurs.Count() > 0) {
            QStringList valeurs;
            for (const QString& v : f->ListeValeurs) valeurs << OutilsHTML::EchappeValeur(v);
            d += bleu + f->TitreFiltre + noir + "= " +
                 valeurs.join(QStringLiteral(" <font color='#0000FF'><u>ou</u><font color='#000000'> "));
        }
    }
    return d;
}

} // namespace

QString TableVersHtml(const QString& nom_table, const QString& lignes, bool avec_callbacks, Collection<QString>* photos,
                      QStringList* flux, bool mode_impression, const ClassUneGeneInternet* ordre_gene, bool avec_totaux,
                      bool couleurs_table) {
    const auto* trouvee = G_frmMain().G_ListeTables.Find(nom_table);
    // Raised before anything is written, so a list given as flux is left untouched when the table
    // is unknown.
    if (!trouvee || !*trouvee) throw std::runtime_error("table absente: " + nom_table.toStdString());
    const ClassTable& t = **trouvee;
    const bool filtre = ordre_gene && ordre_gene->NbCondition > 0;
    const long total = OutilsHTML::LongueurTotaleHtml(t);
    // Splitting an empty string would give one empty row, hence the explicit empty list. For the
    // same reason the text must not end with CRLF: split would add an empty last row.
    const QStringList entrees = lignes.isEmpty() ? QStringList() : lignes.split(CRLF);
    Sortie s{QString(), flux};
    s.Ecrit(OutilsHTML::EnteteTableauHtml(t, total, mode_impression, false, couleurs_table));
    // These values and collecteur live across the rows: rend passes the same objects to each
    // rendering call, so rows must be rendered in display order.
    QStringList precedentes(OutilsHTML::NbValeursPrecedentes);
    QString collecteur;
    QStringList gardees;
    const auto rend = [&](QString ligne, long indice, bool derniere) {
        s.Ecrit(OutilsHTML::LigneTableauHtml(t, ligne, QString(), avec_callbacks, total, indice, precedentes,
                                             collecteur, photos, false, mode_impression, derniere));
        s.Ecrit(OutilsHTML::SeparateurLigneHtml(t));
    };
    for (qsizetype i = 0; i < entrees.size(); ++i) {
        // A rejected row is left out of gardees too, so it counts neither in the totals nor in the
        // row count. The index passed on is the position in the input: if rows 0 and 2 are kept,
        // they are rendered as 0 and 2.
        if (filtre && !ordre_gene->IsUneLigneDansConditions(t, entrees.at(i))) continue;
        gardees << entrees.at(i);
        rend(entrees.at(i), long(i), i == entrees.size() - 1);
    }
    if (entrees.isEmpty()) s.Ecrit(QStringLiteral("<tr><td colspan='100'></td></tr>"));
    if (avec_totaux) {
        // Totals are computed from the kept rows, then rendered as an ordinary row whose index
        // follows the input: with three rows it gets index 3. An empty text means there is no
        // totals row.
        const QString totaux = OutilsHTML::LigneTotauxHtml(t, gardees.join(CRLF), mode_impression);
        if (!totaux.isEmpty()) rend(totaux, long(entrees.size()), false);
    }
    s.Ecrit(OutilsHTML::FinTableauHtml(nom_table, false) + CRLF);
    if (!collecteur.isEmpty()) {
        // The pieces gathered during rendering become the body of one JavaScript function, which
        // builds str_result and returns it. The table's name is part of the function's name, so
        // two different tables on one page do not clash.
        const QString script = "<script language=javascript>" + CRLF + "function GetImput" + t.NomTable + "() {" + CRLF +
                               "var str_result='';" + CRLF + collecteur + CRLF + "return(str_result);" + CRLF + "}" +
                               CRLF + "</script>" + CRLF;
        s.Ecrit(script);
    }
    if (t.ImprNbLignes) {
        const QString compte = "<P>Total: " + QString::number(gardees.size()) + "</P>";
        // In list mode the caller's join supplies the line break; in text mode it has to be added
        // here.
        s.Ecrit(flux ? compte : CRLF + compte);
    }
    return flux ? QString() : s.texte;
}

QString PageImpressionHtml(const ClassTable& t, const QString& titre, const QString& lignes, bool avec_callbacks,
                           Collection<QString>& photos, bool mode_impression) {
    const QString f = t.TabInternetPoliceTitre.isEmpty() ? QStringLiteral("Arial") : t.TabInternetPoliceTitre;
    const QString filtres = Filtres(t);
    QStringList p;
    p << "<html>" << "<head>" << "</head>" << "<body>";
    p << "<table border='0' width='100%'>" << "<tr>";
    p << "<td width='40%' valign='top'><font face='" + f + "' size='2'><i><u>Table:</u></i><b> " + t.Libelle +
             "</b></font></td>";
    p << "<td width='60%' valign='top'><font face='" + f + "' size='2'>";
    // Both forms close the font and cell opened just before; the non-breaking space keeps the cell
    // from being empty when there is no title.
    p << (titre.isEmpty() ? QStringLiteral("&nbsp;</font></td>")
                          : "<i><u>Titre:</u></i><b> " + OutilsHTML::EchappeValeur(titre) + "</b></font></td>");
    p << "</tr>" << "</table>";
    p << "<table border='0' width='100%'>" << "<tr>";
    p << "<td width='80%'><font face='" + f + "' size='2'>";
    if (!filtres.isEmpty()) p << QString::fromUtf8("<i><u>Filtre(s) appliqué(s):</u></i> ") + filtres;
    p << "</font></td>";
    p << "<td width='20%' valign='top'><p align='right'><font face='" + f + "' size='2'><i>Date:</i> " +
             Dates::NormaliseDate(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))) + "</font></td>";
    p << "</tr>" << "</table>";
    // The page's own list is passed as flux, so the table lines land in their place and the
    // returned string is empty. The table is found again by its name, so t must be in the
    // application's list or this throws. No order is given, so the rows are taken as they come.
    TableVersHtml(t.NomTable, lignes, avec_callbacks, &photos, &p, mode_impression, nullptr, true, false);
    p << "</body>" << "</html>";
    return p.join(CRLF) + CRLF;
}

bool EcritImpressionHtml(const ClassTable& t, const QString& titre, const QString& lignes, bool avec_callbacks,
                         Collection<QString>& photos, const QString& chemin, bool mode_impression) {
    // The page is built first and written whole: a failure never leaves a stale or half page.
    const QString page = PageImpressionHtml(t, titre, lignes, avec_callbacks, photos, mode_impression);
    // False comes from a failed write; an exception raised while the page is built goes through to
    // the caller.
    if (Disque::EcritTexte(chemin, page, Codec::Forme::Page)) return true;
    Plateforme::MsgBox(QString::fromUtf8("Erreur lors de l'écriture du fichier: ") + chemin, Plateforme::Boutons::OK,
                       QStringLiteral("Attention"));
    return false;
}

QString TitreImpression(ControlTableur& tableur, const QString& titre) {
    if (titre.isEmpty()) return QString();
    QStringList mots = titre.split(' ');
    // With "Ville" holding "Paris" on the current row, "Liste _Ville" becomes "Liste Paris".
    // Splitting and joining on one space keeps repeated spaces as they were.
    for (QString& mot : mots)
        if (mot.startsWith('_')) mot = tableur.GetValAttrGeneral(mot.mid(1));
    return mots.join(' ');
}

void ImprimeListe(ControlTableur& tableur) {
    if (!tableur.G_Table) return;
    ClassTable& t = *tableur.G_Table;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The progress and end calls depend on this answer, so a wait that did not start here is not
    // ended here.
    const bool attente = ModuleWait::DebutAttente(QStringLiteral("Veuillez patienter ..."), 2);
    bool ecrite = false;
    Collection<QString> photos;
    const QString app = G_frmMain().G_AppPath;
    try {
        const QString titre = TitreImpression(tableur, t.TitreImpression);
        const QString lignes = tableur.GetTabValeurs(true);
        if (attente) ModuleWait::MajProgressionAttente(1);
        ecrite = EcritImpressionHtml(t, titre, lignes, false, photos,
                                     app + '\\' + MultiUser::G_Utilisateur + "\\Impression.htm", t.ImpressionAdaptable);
        // The rendering filled photos, so the copy has to follow it. The pictures go to the folder
        // that holds the page.
        if (ecrite) Divers::CopieListeFichiers(photos, app + '\\' + t.dossier + "\\Photos", app + '\\' + MultiUser::G_Utilisateur);
    } catch (const std::exception&) {
        Plateforme::MsgBox(QString::fromUtf8("Erreur lors de l'écriture du fichier: ") + app + '\\' +
                               MultiUser::G_Utilisateur + "\\Impression.htm",
                           Plateforme::Boutons::OK, QStringLiteral("Attention"));
    }
    // Placed after the catch so that the wait window and the cursor are also restored when a
    // standard exception was reported.
    if (attente) ModuleWait::FinAttente();
    QApplication::restoreOverrideCursor();
    // Opened last, once the wait is over, and only if the page was written.
    if (ecrite) frmHTML::OuvrePage(MultiUser::G_Utilisateur + "\\Impression", false, QString(), false);
}

QString FiltreLignesNotice(const QString& nom_table, const QString& lignes, const QString& partie,
                           const QString& le_modele, const QString& les_caract, const QString& les_prix_caract,
                           const QString& les_qte_caract) {
    const QStringList entrees = lignes.split(CRLF);
    if (entrees.size() < 2) return QString();
    QStringList resultat;
    try {
        const auto* trouvee = G_frmMain().G_ListeTables.Find(nom_table);
        if (!trouvee || !*trouvee) throw std::runtime_error("table absente");
        const ClassTable& t = **trouvee;
        const auto position = [&](const char* nom) {
            const auto* a = t.ListeAttribut.Find(QLatin1String(nom));
            if (!a || !*a) throw std::runtime_error(nom);
            // indice counts from 1 while cells count from 0. A missing column throws, and as the
            // columns are looked up before the loop, the result is then empty.
            return qsizetype((*a)->indice - 1);
        };
        const qsizetype categorie = position("Categorie"), modeles = position("LesModeles"),
                        existe = position("CarExist"), efface = position("CarEff"), ncompris = position("NCompris"),
                        prend_qte = position("PrendreQte"), euros = position("CNCompEuro"), qte = position("Qte");
        const QStringList choisies = les_caract.split(';');
        const Collection<QString> prix = NoticeTechnique::ValeursParCaracteristique(les_prix_caract);
        const Collection<QString> quantites = NoticeTechnique::ValeursParCaracteristique(les_qte_caract);
        // Stays true once set, so the order of the lines decides their part.
        bool options = false;
        for (const QString& ligne : entrees) {
            QStringList valeurs = ligne.split('\t');
            if (valeurs.size() < 3) continue;
            const auto lit = [&](qsizetype i) {
                // A line too short for a column read here ends the whole loop: the message is
                // shown and the lines already kept are returned.
                if (i < 0 || i >= valeurs.size()) throw std::runtime_error("ligne trop courte");
                // Style tags are removed for the comparisons only; valeurs keeps the cells as they
                // came.
                return Divers::RetireBalisesStyle(valeurs.at(i));
            };
            const QString v_categorie = lit(categorie), v_modeles = lit(modeles), v_existe = lit(existe),
                          v_efface = lit(efface), v_ncompris = lit(ncompris), v_prend = lit(prend_qte);
            // Must be done before any line is skipped for its part, since the "OPTIONS" line
            // itself opens the second part. With categories A, OPTIONS, B, "NT" considers the
            // first line and "OPT" the other two. Any other partie keeps nothing.
            if (v_categorie == QLatin1String("OPTIONS")) options = true;
            const bool dans_partie = (partie == QLatin1String("NT") && !options) || (partie == QLatin1String("OPT") && options);
            if (!dans_partie) continue;
            // Filled in by LigneRetenue; they may still be null for a retained line, which is why
            // both are tested below.
            const QString* le_prix = nullptr;
            const QString* la_qte = nullptr;
            if (!NoticeTechnique::LigneRetenue(v_modeles, v_existe, v_efface, le_modele, choisies, prix, quantites,
                                               le_prix, la_qte))
                continue;
            // The line's own flag and a non-empty value for the record are both needed; otherwise
            // the cell keeps its text.
            const bool avec_prix = v_ncompris == QLatin1String("1") && le_prix && !le_prix->isEmpty();
            const bool avec_qte = v_prend == QLatin1String("OUI") && la_qte && !la_qte->isEmpty();
            if (avec_prix || avec_qte) {
                // Cell 0 is never replaced. A price of "120" is written as "120 €", a quantity as
                // it stands. A line that ends before one of these columns is simply left without
                // it.
                for (qsizetype i = 1; i < valeurs.size(); ++i) {
                    if (i == euros && avec_prix) valeurs[i] = *le_prix + " €";
                    else if (i == qte && avec_qte) valeurs[i] = *la_qte;
                }
            }
            resultat << valeurs.join('\t');
        }
    } catch (const std::exception&) {
        Plateforme::MsgBox(QStringLiteral("Erreur lors du filtre des lignes de la notice technique"),
                           Plateforme::Boutons::OK, QString());
    }
    return resultat.join(CRLF);
}

} // namespace ModuleControleSaisie
