// Bar-code labels of the selected rows, the PDF files their sub-tables name sent to the
// printer, and the registration of the import and export functions.
#include "grid/Code39.h"
#include "grid/ImportsCommun.h"
#include "grid/ImportsTableur.h"

#include "core/Codec.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/Disque.h"
#include "core/fenetres/DiversProgrammes.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/services/MultiUser.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "grid/FonctionsTableur.h"
#include "grid/HoteTableur.h"
#include "platform/Messages.h"
#include "platform/grille/GrilleFlex.h"

#include <QApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace ImportsTableur {

using namespace Commun;

namespace {

// Row values are data: nothing in them may become markup (a character the page's encoding
// lacks becomes a reference when the page is written).
QString Echappe(const QString& texte) { return texte.toHtmlEscaped().replace('\'', QLatin1String("&#39;")); }

// Only opens the font: each piece of text that starts with it has to close it with </font> itself.
const QString Police6 = QStringLiteral("<font face='Arial' size='1' style='font-family: Arial; font-size: 6 px;'>");

} // namespace

int NombreEtiquettes(const QString& valeur) {
    bool ok = false;
    const double n = Nombres::Lit(valeur, &ok);
    // NaN has to leave here: every comparison with it is false, so the clamp would let it through,
    // and converting it to int is undefined.
    if (!ok || std::isnan(n)) return 0;
    // Bounded before it becomes an integer.
    return int(std::nearbyint(std::clamp(n, -1.0, double(MaxEtiquettesLigne) + 1)));
}

// Lays the labels out five to a row and returns the HTML as text, without writing it. position is
// the place, 1 to 5, that the next label takes, and it returns to 1 after the fifth. Seven labels
// give a full row, then two cells and position 3.
QString PageEtiquettes(const QList<Etiquette>& etiquettes, const QString& monnaie) {
    QStringList p;
    p << QStringLiteral("<table border=0 width='100%'><tr>");
    int position = 1;
    for (const Etiquette& e : etiquettes) {
        if (position == 1) p << QStringLiteral("<tr height='78'>");
        // Escaped for the readable line only; the bars are drawn from the code as it stands.
        const QString code = Echappe(e.code);
        p << QStringLiteral("<td width='20%' align=center>");
        p << Code39::Svg(e.code) + QStringLiteral("<br>");
        // The asterisks are the start and stop character of Code 39, shown around the code as the
        // symbol carries them.
        p << Police6 + QLatin1Char('*') + code + QStringLiteral("*</font><br>");
        // Cut to 35 characters before escaping: cutting afterwards could split a reference such as
        // &amp; and would count its letters.
        p << Police6 + Echappe(e.designation.left(35)) + QStringLiteral("</font><br>");
        p << QStringLiteral("<font face='Arial' size='1' style='font-family: Arial; font-size: 10 px;'><b>") +
                 Echappe(e.prix) + QLatin1Char(' ') + Echappe(monnaie) + QStringLiteral("</b></font><br>");
        p << Police6 + QStringLiteral("&nbsp;</font><br>");
        p << QStringLiteral("</td>");
        if (position == 5) p << QStringLiteral("</tr>");
        position = position == 5 ? 1 : position + 1;
    }
    // The last page row filled out to five places, so that every label keeps its width.
    if (position > 1) {
        // After seven labels position is 3, so 3 places remain and one cell spans them. After nine
        // it is 5 and a single plain cell is enough. A count that is a multiple of five leaves
        // position at 1 and needs no filling.
        const int reste = 6 - position;
        p << (reste == 1 ? QStringLiteral("<td>&nbsp;</td></tr>")
                         : QStringLiteral("<td colspan=%1>&nbsp;</td></tr>").arg(reste));
    } else if (etiquettes.isEmpty()) {
        // With no label at all, the row opened together with the table receives this one blank
        // cell.
        p << QStringLiteral("<td>&nbsp;</td></tr>");
    }
    p << QStringLiteral("</table>");
    return p.join(CRLF) + CRLF + CRLF;
}

// Prints labels for the given rows. str_liste_attr names four fields in a fixed order,
// code;designation;price;count, and names after the fourth are ignored. Rows are first turned into
// a flat list of labels, the rows left out are reported, then the page is written to the user's
// folder and handed to the host for display. A name the table lacks stops everything before any
// row is read.
void CallbackIMP_CODE_BARRE(ControlTableur& t, const QList<long>& liste_no_ligne, const QString& str_liste_attr) {
    if (!t.G_Table) return;
    ClassTable& table = *t.G_Table;
    // Drawing is suspended while the editors hide, so that the grid repaints once.
    t.SetRedraw(false);
    t.AfficheEditeurs(false);
    t.SetRedraw(true);
    Sablier sablier;
    const QStringList noms = str_liste_attr.split(QLatin1Char(';'));
    if (noms.size() < 4)
        return Attention(QStringLiteral("Erreur format fonction IMP_CODE_BARRE: quatre attributs attendus (code;désignation;prix;nombre)"));
    int positions[4];
    for (int k = 0; k < 4; ++k) {
        // Find gives a pointer to the table's entry: both the pointer and the entry it holds are
        // tested before use.
        const auto* a = table.ListeAttribut.Find(noms.at(k));
        if (!a || !*a)
            return Attention(QStringLiteral("Erreur fonction IMP_CODE_BARRE: l'attribut ") + noms.at(k) +
                             QStringLiteral(" n'existe pas dans la table."));
        // indice counts grid columns from 1, whereas the split row below counts from 0: a field of
        // indice 3 is read at position 2.
        positions[k] = (*a)->indice - 1;
    }
    GrilleFlex& g = *t.FlexGrid;
    // GetLigneCourante reads the grid's current row, so the loop moves it; the user's row is noted
    // here and set again before any message shows.
    const int ligne_avant = g.Row();
    QList<Etiquette> etiquettes;
    QStringList refuses, trop;
    for (const long r : liste_no_ligne) {
        // Row 0 is the heading, and a number past the end names no row; both are passed over
        // silently.
        if (r < 1 || r >= g.Rows()) continue;
        g.SetRow(int(r));
        const QStringList v = t.GetLigneCourante(false).split(QLatin1Char('\t'));
        // A position beyond the end of the row reads as an empty string instead of failing.
        const auto valeur = [&](int k) { return v.value(positions[k]); };
        const int nb = NombreEtiquettes(valeur(3));
        // A zero, negative or unreadable count means no label is wanted, so the row is not
        // reported. This comes before the code is checked: a row without labels may hold any code.
        if (nb <= 0) continue;
        if (nb > MaxEtiquettesLigne) {
            trop << QStringLiteral("ligne ") + QString::number(r) + QStringLiteral(" : ") + valeur(3);
            continue;
        }
        // Code 39 has capitals only. The message about refused codes still quotes the cell as
        // typed.
        const QString code = valeur(0).toUpper();
        if (!Code39::Encodable(code)) {
            refuses << QStringLiteral("ligne ") + QString::number(r) + QStringLiteral(" : ") + valeur(0);
            continue;
        }
        // Copies of one label follow each other: a count of 3 fills three neighbouring places.
        for (int n = 0; n < nb; ++n) etiquettes.append({code, valeur(1), valeur(2)});
    }
    g.SetRow(ligne_avant);
    if (!trop.isEmpty())
        Attention(QStringLiteral("Nombre d'étiquettes trop grand (") + QString::number(MaxEtiquettesLigne) +
                  QStringLiteral(" au plus par ligne), ces lignes ne sont pas imprimées:\r\n") + trop.join(CRLF));
    if (!refuses.isEmpty())
        Attention(QStringLiteral("Ces codes ne s'écrivent pas en Code 39, leurs étiquettes ne sont pas imprimées:\r\n") +
                  refuses.join(CRLF));
    const auto& appli = G_frmMain().G_Application;
    const QString page = PageEtiquettes(etiquettes, appli ? appli->SteMonnaie : QString());
    const QString chemin =
        G_frmMain().G_AppPath + QLatin1Char('\\') + MultiUser::G_Utilisateur + QStringLiteral("\\codes_barres_tmp.htm");
    // The same file name serves each run, so the previous page is removed before the new one is
    // written.
    Divers::SupprimeFichier(chemin);
    if (!Disque::EcritTexte(chemin, page, Codec::Forme::Page)) return;
    HoteTableur& hote = HoteTableur::Courant();
    if (!hote.Disponible(HoteTableur::Service::PageHtml)) return MessageIndisponible();
    // The host takes the path without its extension: the four characters of ".htm" are cut off.
    hote.PageHtml(chemin.left(chemin.size() - 4), false, QString(), false);
}

// Prints the PDF files named by the sub-table records of the given rows. desc_imprimer is
// "field:sub-field", where the field holds the sub-table and the sub-field holds the attachment
// number; a text without exactly one colon is ignored silently, while a wrong name is reported.
void CallbackIMPRIMER_PJ(ControlTableur& t, const QList<long>& liste_no_ligne, const QString& desc_imprimer) {
    if (!t.G_Table) return;
    ClassTable& table = *t.G_Table;
    const QStringList p = desc_imprimer.split(QLatin1Char(':'));
    if (p.size() != 2) return;
    const auto refus = [](const QString& detail) {
        Attention(QStringLiteral("Erreur fonction IMPRIMER_PJ: ") + detail);
    };
    const auto* attr = table.ListeAttribut.Find(p.at(0));
    if (!attr || !*attr) return refus(QStringLiteral("l'attribut ") + p.at(0) + QStringLiteral(" n'existe pas dans la table."));
    // The second part of the field's type, after the colon, is the name of its sub-table.
    const QStringList type = (*attr)->TypeAttr.split(QLatin1Char(':'));
    if (type.size() < 2) return refus(QStringLiteral("l'attribut ") + p.at(0) + QStringLiteral(" n'est pas une sous-table."));
    const auto* sous = G_frmMain().G_ListeTables.Find(type.at(1));
    if (!sous || !*sous) return refus(QStringLiteral("la sous-table ") + type.at(1) + QStringLiteral(" n'existe pas."));
    const auto* attr_fichier = (*sous)->ListeAttribut.Find(p.at(1));
    if (!attr_fichier || !*attr_fichier)
        return refus(QStringLiteral("l'attribut ") + p.at(1) + QStringLiteral(" n'existe pas dans la sous-table ") +
                     type.at(1) + QLatin1Char('.'));
    ControlBD* bd = G_frmMain().ControlBD;
    if (!bd) return;
    GrilleFlex& g = *t.FlexGrid;
    const int position = (*attr_fichier)->indice - 1;
    static const QRegularExpression instance(QStringLiteral("^[0-9]{7}$"));
    int nb = 0, trouves = 0;
    QStringList ignores;
    for (const long r : liste_no_ligne) {
        if (r < 1 || r >= g.Rows()) continue;
        // The cell's content is turned into the sub-table's records, one per line, with their
        // fields separated by tabs.
        const QString contenu = bd->GetContenuUnChampTablo(g.TextMatrix(int(r), (*attr)->indice), **sous);
        for (const QString& ligne : contenu.split(CRLF)) {
            const QStringList champs = ligne.split(QLatin1Char('\t'));
            // An empty content still splits into one empty line, which has a single field and is
            // dropped here.
            if (champs.size() < 2) continue;
            const QString no = champs.value(position);
            // Only an attachment number names a file of the table's folder.
            if (!instance.match(no).hasMatch()) {
                ignores << no;
                continue;
            }
            // The folder is that of the grid's table, not of the sub-table: number 0001234 gives
            // Photos\P0001234.pdf under it.
            const QString chemin = G_frmMain().G_AppPath + QLatin1Char('\\') + table.dossier + QStringLiteral("\\Photos\\P") +
                                   no + QStringLiteral(".pdf");
            if (!Divers::FichierExiste(chemin)) continue;
            // Found and handed over are counted apart so that the last message can tell the cases:
            // no file found, or files found (say 3) of which none could be printed.
            ++trouves;
            if (Divers::ImprimeFichier(&t, chemin)) ++nb;
        }
    }
    if (!ignores.isEmpty())
        Attention(QStringLiteral("Ces pièces jointes ne sont pas des numéros de fichier et sont ignorées: ") +
                  ignores.join(QStringLiteral(", ")));
    // Only the documents handed to the printer are counted.
    Plateforme::MsgBox(nb >= 1        ? QString::number(nb) + QStringLiteral(" document(s) en cours d'impression...")
                       : trouves == 0 ? QStringLiteral("Aucun document n'a été trouvé!!")
                                      : QStringLiteral("Aucun document n'a pu être imprimé !!"),
                       Plateforme::Boutons::OK);
}

// Registers each function under its name in the grid's callback table. The lambdas give them one
// common signature and pass on only the arguments each one takes; the row selection goes to the
// label and attachment printing alone. Registering again replaces the entries.
void Installe() {
    auto& r = G_FonctionsTableur().rappels;
    r[QStringLiteral("CallbackIMPORT")] = [](ControlTableur& t, const ArgsRappel& a) { CallbackIMPORT(t, a.desc, QString()); };
    r[QStringLiteral("CallbackIMPORT_GENE")] = [](ControlTableur& t, const ArgsRappel&) { CallbackIMPORT_GENE(t); };
    r[QStringLiteral("CallbackFUSION")] = [](ControlTableur& t, const ArgsRappel& a) {
        CallbackFUSION(t, a.desc, a.avec_creation);
    };
    r[QStringLiteral("CallbackIMPORT_MB")] = [](ControlTableur& t, const ArgsRappel&) { CallbackIMPORT_MB(t); };
    r[QStringLiteral("CallbackPANIER_PEYROLADE")] = [](ControlTableur& t, const ArgsRappel&) {
        CallbackPANIER_PEYROLADE(t);
    };
    r[QStringLiteral("CallbackCDROM")] = [](ControlTableur& t, const ArgsRappel& a) { CallbackCDROM(t, a.desc); };
    r[QStringLiteral("CallbackEXPORT")] = [](ControlTableur& t, const ArgsRappel& a) { CallbackEXPORT(t, a.desc); };
    r[QStringLiteral("CallbackIMP_CODE_BARRE")] = [](ControlTableur& t, const ArgsRappel& a) {
        CallbackIMP_CODE_BARRE(t, a.selection, a.desc);
    };
    r[QStringLiteral("CallbackIMPRIMER_PJ")] = [](ControlTableur& t, const ArgsRappel& a) {
        CallbackIMPRIMER_PJ(t, a.selection, a.desc);
    };
}

// Undoes Installe. The names are repeated here by hand, so a callback added there must be added
// here too, or it stays registered.
void Retire() {
    for (const char* nom : {"CallbackIMPORT", "CallbackIMPORT_GENE", "CallbackFUSION", "CallbackIMPORT_MB",
                            "CallbackPANIER_PEYROLADE", "CallbackCDROM", "CallbackEXPORT", "CallbackIMP_CODE_BARRE",
                            "CallbackIMPRIMER_PJ"})
        G_FonctionsTableur().rappels.remove(QString::fromLatin1(nom));
    G_FenetresEchange() = FenetresEchange();
}

} // namespace ImportsTableur
