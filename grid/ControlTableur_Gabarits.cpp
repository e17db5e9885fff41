// The template keywords of the grid's current row (RemplacerLesAttributs).
#include "grid/ControlTableur.h"

#include "core/Dates.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassDescAttrInternet.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversFichiers.h"
#include "core/services/DiversTextes.h"
#include "engine/ControlBD.h"
#include "grid/MotsClesGabarit.h"
#include "grid/MotsCles.h"
#include "platform/texteriche/TamponTexte.h"

#include <QDate>
#include <QLocale>
#include <QUrl>

namespace {

using MotsClesGabarit::IndexPresence;
using MotsClesGabarit::Remplacements;

// Fills a template's keywords from the grid's current row, today's date and the company
// preferences. Both entry points index the text, collect keyword and value pairs in a
// Remplacements, and change the buffer only at the end, in one Applique. The order of the
// additions matters: a longer keyword goes in before a shorter one it contains, and the currency
// comes last because it also rewrites the values already collected. The html and rtf flags decide
// how each value is written: escaped markup, raw RTF code or plain text.
const QString CRLF = QStringLiteral("\r\n");

// "5 mars 2007" from a day, a month and a four-digit year.
QString DateLongue(const QDate& d) {
    // The locale is fixed, so the month name is French whatever the machine's settings.
    return QString::number(d.day()) + ' ' + QLocale(QLocale::French).monthName(d.month(), QLocale::LongFormat) + ' ' +
           QString::number(d.year());
}

// Keeps the last two digits, which serves months and years alike: 3 gives "03" and 2007 gives
// "07".
QString DeuxChiffres(int n) { return QString::number(n % 100).rightJustified(2, '0'); }

// The table part of a type: "TABLE:Lignes:OUI" gives "Lignes".
QString TableDuType(const QString& type) { return type.section(':', 1, 1); }

bool EstNotice(const QString& type) {
    // Six characters skip "TABLE:", so "TABLE:UneNewNT:OUI" is compared as "UneNewNT". The last
    // test is on the prefix, so longer names beginning that way count too.
    const QString suite = type.mid(6).section(':', 0, 0);
    return suite == QLatin1String("UneNewNT") || suite == QLatin1String("UneNT2007") ||
           suite.startsWith(QLatin1String("UneNotTech"));
}

// The company's items and logos, as the preferences give them.
void AjouteSociete(Remplacements& r, const IndexPresence& index, const TamponTexte& fichier_tmp, const QString& nom_table,
                   bool html, bool rtf) {
    const auto& etat = G_frmMain();
    const QString app = etat.G_AppPath;
    const auto texte = [&](const QString& v) { return html ? Divers::EchappeValeurHtml(v) : v; };
    if (const auto& a = etat.G_Application) {
        const ClassApplication& s = *a;
        // Outside HTML the size and colour are ignored, and only an address has its ";" turned
        // into line breaks. In HTML the text is escaped first and wrapped in its span afterwards;
        // the other way round would escape the span itself.
        const auto societe = [&](const QString& t, const QString& taille, const QString& couleur, bool adresse) {
            if (!html) return adresse ? QString(t).replace(';', CRLF) : t;
            const QString v = adresse ? Divers::EchappeLignesHtml(t, QStringLiteral(";")) : texte(t);
            return MotsClesGabarit::SpanPolice(v, taille, couleur, s.StePolice);
        };
        // The members refer to the preferences' own strings without copying them, so an Item must
        // not outlive the application object.
        struct Item {
            const char* mot;
            const QString& t;
            const QString& taille;
            const QString& couleur;
        };
        const Item items[] = {
            {"_SteNom", s.SteNom, s.SteNomTaille, s.SteNomCoul},
            {"_SteAdresse", s.SteAdresse, s.SteAdresseTaille, s.SteAdresseCoul},
            {"_SteCP", s.SteCP, s.SteCPTaille, s.SteCPCoul},
            {"_SteVille", s.SteVille, s.SteVilleTaille, s.SteVilleCoul},
            {"_SteTel", s.SteTel, s.SteTelTaille, s.SteTelCoul},
            {"_SteFax", s.SteFax, s.SteFaxTaille, s.SteFaxCoul},
            {"_SteEmail", s.SteEmail, s.SteEmailTaille, s.SteEmailCoul},
            {"_SteActivite", s.SteActivite, s.SteActiviteTaille, s.SteActiviteCoul},
            {"_SteActivit2", s.SteActivit2, s.SteActivit2Taille, s.SteActivit2Coul},
            {"_StePiedLigne1", s.StePiedLigne1, s.StePiedLigne1Taille, s.StePiedLigne1Coul},
            {"_StePiedLigne2", s.StePiedLigne2, s.StePiedLigne2Taille, s.StePiedLigne2Coul},
        };
        for (const Item& i : items)
            if (index.Present(QLatin1String(i.mot)))
                r.Ajoute(QLatin1String(i.mot), societe(i.t, i.taille, i.couleur, QLatin1String(i.mot) == "_SteAdresse"));
        const QString fact = societe(s.SteMentFact, s.SteMentFactTaille, s.SteMentFactCoul, false);
        const QString mention = societe(s.SteMention, s.SteMentionTaille, s.SteMentionCoul, false);
        // On invoices a template without the invoice mention's own keyword gets it under the
        // general mention.
        if (nom_table == QLatin1String("Factures") &&
            Divers::Position(fichier_tmp.Texte(), QStringLiteral("_SteMentFact"), true) < 0) {
            r.Ajoute(QStringLiteral("_SteMention"), mention + (html ? QStringLiteral("<br>") : CRLF) + fact);
        } else {
            r.Ajoute(QStringLiteral("_SteMentFact"), fact);
            r.Ajoute(QStringLiteral("_SteMention"), mention);
        }
        // The logos, each looked for on disk only when the text names it.
        QString minuscules;
        for (int n = 1; n <= 5; ++n) {
            const QString mot = "_SteLogo" + QString::number(n);
            if (!index.Present(mot)) continue;
            // The lowercase copy of the whole text is made on the first logo the index reports,
            // then reused for the others.
            if (minuscules.isEmpty()) minuscules = MotsClesGabarit::Minuscules(fichier_tmp.Texte());
            if (!minuscules.contains(MotsClesGabarit::Minuscules(mot))) continue;
            const QString B = app + "\\Params\\LogoPref" + QString::number(n);
            if (rtf) {
                // RTF takes only the .jpg. A missing file gives an empty value, so the keyword
                // disappears; the final true marks the value as raw RTF code.
                r.Ajoute(mot, Disque::EstFichier(B + ".jpg")
                                  ? MotsClesGabarit::PictureRtf(B + ".jpg", s.GetLargLogo(n), s.GetHautLogo(n))
                                  : QString(),
                         true);
                continue;
            }
            QString src;
            // The .jpg wins when both files exist.
            if (Disque::EstFichier(B + ".jpg")) src = B + ".jpg";
            else if (Disque::EstFichier(B + ".gif")) src = B + ".gif";
            // A file address the browser reads wherever the page is.
            r.Ajoute(mot, src.isEmpty() ? QStringLiteral("&nbsp;")
                                        : "<img src='" + QString::fromLatin1(QUrl::fromLocalFile(Disque::Local(src)).toEncoded()) +
                                              "' border='0' " + s.GetDimensionsLogoHtm(n) + ">");
        }
    }
}

// The currency, in the template and in the values put into it.
void AjouteMonnaie(Remplacements& r, bool html) {
    if (const auto& a = G_frmMain().G_Application) {
        const QString monnaie = html ? Divers::EchappeValeurHtml(a->SteMonnaie) : a->SteMonnaie;
        // This touches only the values collected so far, so the call must follow the other
        // additions: with "EUR" as currency, a collected "12 [€]" becomes "12 EUR". The two
        // keywords added afterwards cover the template's own text.
        r.ChangeTextes([&](const QString& t) {
            QString v = t;
            Divers::RemplaceDansRichText(v, QStringLiteral("[€]"), monnaie);
            return v;
        });
        r.Ajoute(QStringLiteral("_SteMonnaie"), monnaie);
        r.Ajoute(QStringLiteral("[€]"), monnaie);
    }
}

} // namespace

void ControlTableur::RemplacerLesAttributs(ClassTable& table, TamponTexte& fichier_tmp, bool IsHTML, bool avec_callbacks,
                                          Collection<QString>* liste_photos_liees_a_copier) {
    // An RTF letter never receives page markup.
    const bool html = IsHTML && !fichier_tmp.EstRtf();
    const bool rtf = fichier_tmp.EstRtf();
    Collection<QString> photos_locales;
    // Without a list from the caller, the pictures met while rendering tables go into a local one
    // that is dropped on return.
    Collection<QString>& photos = liste_photos_liees_a_copier ? *liste_photos_liees_a_copier : photos_locales;
    // The index describes the text as it is now. It stays valid throughout because the buffer is
    // not changed before Applique.
    const IndexPresence index(fichier_tmp.Texte());
    Remplacements r;
    const auto& etat = G_frmMain();
    const QString app = etat.G_AppPath;
    // A value as text of the document.
    const auto texte = [&](const QString& v) { return html ? Divers::EchappeValeurHtml(v) : v; };
    const auto rendu = [&](const QString& nom_table, const QString& lignes) {
        return Divers::HoteGabarits::Courant().TableVersHtml(nom_table, lignes, avec_callbacks ? 1 : 0, photos, nullptr);
    };

    // Today's date.
    const QDate aujourdhui = QDate::currentDate();
    const QString T = Dates::NormaliseDate(aujourdhui.toString(QStringLiteral("dd/MM/yyyy")));
    // The prefixed forms go in before "_DATE_COURANTE" and "_Date_C", which they contain;
    // otherwise the short keyword would be replaced inside them and leave a stray "%L" or "%M". In
    // March 2007 the %M form gives "03/07".
    for (const char* m : {"%L_DATE_COURANTE", "%L_Date_C"}) r.Ajoute(QLatin1String(m), DateLongue(aujourdhui));
    for (const char* m : {"%M_DATE_COURANTE", "%M_Date_C"})
        r.Ajoute(QLatin1String(m), DeuxChiffres(aujourdhui.month()) + '/' + DeuxChiffres(aujourdhui.year()));
    r.Ajoute(QStringLiteral("_DATE_COURANTE"), T);
    r.Ajoute(QStringLiteral("_Date_C"), T);

    AjouteSociete(r, index, fichier_tmp, table.NomTable, html, rtf);

    // The keyword fields.
    const QString dossier = table.dossier;
    // Gives the path without its extension, so that the callers can try several: record 12 gives
    // "P12" under Photos and "I12" under any other folder.
    const auto photo = [&](const QString& genre, const QString& v) {
        return app + '\\' + dossier + '\\' + genre + '\\' + (genre == QLatin1String("Photos") ? "P" : "I") + v;
    };
    // The address is relative, so the page must sit one folder below the one holding dossier.
    // Separators are spared by the encoding and then turned to "/": folder "Mes Lignes" and photo
    // 12 give "./../Mes%20Lignes/Photos/P12.jpg".
    const auto balise = [&](const QString& genre, const QString& v, const QString& ext) {
        const QString prefixe = genre == QLatin1String("Photos") ? "P" : "I";
        return "<img border=0 src=\"./../" + QString::fromLatin1(QUrl::toPercentEncoding(dossier, "/\\")).replace('\\', '/') +
               '/' + genre + '/' + prefixe + v + ext + "\">";
    };
    QList<std::shared_ptr<ClassAttribut>> attributs;
    // If the fields cannot be listed, the list stays empty and the date, company and page keywords
    // are still replaced.
    try {
        attributs = MotsCles::GetListeAttributLocauxEtDistants(table, true);
    } catch (const std::exception&) {
    }
    for (const auto& attr : attributs) {
        if (!attr) continue;
        const QString P = attr->chemin.isEmpty() ? attr->Nom : attr->chemin;
        const ClassDescAttrInternet& web = *attr->DescInternet;
        const bool alias = html && web.ListeMotCleAlias.Count() > 0;
        const bool script = html && index.Present("_JS_" + P);
        // The value is read only if something may use it. Aliases are not looked up in the index,
        // so in HTML a field that has some is always worked out.
        if (!index.Present('_' + P) && !alias && !script) continue;
        QString V;
        // A value that cannot be read stays empty, and the field's keywords are then handled as
        // for an empty cell.
        try {
            V = GetValAttrGeneral(P, QStringLiteral("STRING"));
        } catch (const std::exception&) {
        }
        const QString brute = V;
        // A page's script string (onclick, href="javascript:") takes the pair's code.
        if (script) r.Ajoute("_JS_" + P, Divers::EchappeJavaScriptAttribut(Divers::CodeDePaire(brute)));
        const QString type = attr->TypeAttr;
        const QString T5 = type.left(5).toUpper();
        QString lignes, rendue, options;
        bool rendue_brute = false, notice = false;
        if (T5 == QLatin1String("TABLE") || T5 == QLatin1String("TABLO")) {
            // Outside HTML a table field adds no replacement at all, so its keyword stays in the
            // text.
            if (!html) continue;
            const QString N = TableDuType(type);
            const auto* d = etat.G_ListeTables.Find(N);
            try {
                if (d && *d && m_bd) {
                    if (T5 == QLatin1String("TABLE")) {
                        // A TABLE cell holds a pair whose label is the record number, and that
                        // number completes the file path, hence the check before it is used. A
                        // TABLO cell carries its rows in the value itself. If reading fails,
                        // lignes stays empty and the table is rendered without rows.
                        const QString no = Divers::LibelleDePaire(V);
                        if (ControlBD::EstNoInstance(no))
                            lignes = m_bd->GetContenuUneBD(app + '\\' + dossier + '\\' + (*d)->BasenameFichier + no, **d, false);
                    } else {
                        lignes = m_bd->GetContenuUnChampTablo(V, **d);
                    }
                }
            } catch (const std::exception&) {
            }
            if (T5 == QLatin1String("TABLE") && EstNotice(type)) {
                notice = true;
                // The last character of the field's name selects its companion fields: one ending
                // in "2" reads "LeModele2" and "LesCaract2", or "_NT.LeModele2" and
                // "_NT.LesCaract2" for the UneNewNT types.
                const QChar c = attr->Nom.isEmpty() ? QChar() : attr->Nom.back();
                const auto val = [&](const QString& nom) {
                    try {
                        return GetValAttrGeneral(nom, QStringLiteral("STRING"));
                    } catch (const std::exception&) {
                        return QString();
                    }
                };
                const bool nt = type.mid(6).startsWith(QLatin1String("UneNewNT"));
                const QString modele = val((nt ? "_NT.LeModele" : "LeModele") + QString(c));
                const QString caract = val((nt ? "_NT.LesCaract" : "LesCaract") + QString(c));
                auto& h = Divers::HoteGabarits::Courant();
                // The options must be drawn first: the next line overwrites lignes with the NT
                // rows alone, and the OPT rows could no longer be found in it.
                options = rendu(N, h.FiltreLignesNotice(N, lignes, QStringLiteral("OPT"), modele, caract, {}, {}));
                lignes = h.FiltreLignesNotice(N, lignes, QStringLiteral("NT"), modele, caract, {}, {});
            }
            rendue = rendu(N, lignes);
            rendue_brute = true;
        } else if (type.left(6).toUpper() == QLatin1String("COURBE")) {
            bool nombre = false;
            Nombres::Lit(V, &nombre);
            // The value must be a number, a valid record number and the name of an existing .jpg.
            // Failing that, the keyword becomes empty in RTF and a non-breaking space elsewhere.
            const bool existe = nombre && ControlBD::EstNoInstance(V) && Disque::EstFichier(photo("Courbes", V) + ".jpg");
            if (rtf) rendue = existe ? MotsClesGabarit::PictureRtf(photo("Courbes", V) + ".jpg", 0, 0) : QString();
            else rendue = existe ? balise(QStringLiteral("Courbes"), V, QStringLiteral(".jpg")) : QStringLiteral("&nbsp;");
            rendue_brute = true;
        } else if (T5 == QLatin1String("PHOTO")) {
            // Only a record number names a picture file.
            const bool sur = ControlBD::EstNoInstance(V);
            const QString F = photo(QStringLiteral("Photos"), V);
            if (rtf) {
                // RTF accepts only a .jpg; otherwise .jpg, .gif and .swf are tried in that order.
                // With no file, rendue stays empty and the keyword is replaced by nothing.
                rendue = sur && Disque::EstFichier(F + ".jpg") ? MotsClesGabarit::PictureRtf(F + ".jpg", 0, 0) : QString();
            } else if (sur && Disque::EstFichier(F + ".jpg")) {
                rendue = balise(QStringLiteral("Photos"), V, QStringLiteral(".jpg"));
            } else if (sur && Disque::EstFichier(F + ".gif")) {
                rendue = balise(QStringLiteral("Photos"), V, QStringLiteral(".gif"));
            } else if (sur && Disque::EstFichier(F + ".swf")) {
                // A link to the animation: the page never asks the browser to install a player.
                rendue = "<a href=\"./../" + QString(dossier).replace('\\', '/') + "/Photos/P" + V + ".swf\">P" + V +
                         ".swf</a>";
            }
            rendue_brute = true;
        } else if (T5 == QLatin1String("TEXTE")) {
            rendue = html ? Divers::EchappeLignesHtml(V, QStringLiteral(";")) : QString(V).replace(';', CRLF);
        } else if (T5 == QLatin1String("TEXT2")) {
            // The separator here is the two characters backslash and n as stored in the value, not
            // a real line feed.
            rendue = html ? Divers::EchappeLignesHtml(V, QStringLiteral("\\n")) : QString(V).replace(QLatin1String("\\n"), CRLF);
        } else {
            rendue = texte(V);
        }
        // In RTF only curves and photos get this far with rendue_brute set, so ordinary text is
        // never passed as raw code.
        const bool brut = rtf && rendue_brute;
        // The forms of the value, each before the plain keyword whose text it holds.
        const QStringList parties = brute.split('/');
        // The day/month/year check also guarantees the parts at positions 1 and 2 read below.
        // "05/03/2007" gives "5 mars 2007" for %L and "03/07" for %M.
        if ((type == QLatin1String("DATE") || type == QLatin1String("DATE_MAJ") || type == QLatin1String("DATE_OPEN")) &&
            Dates::EstTexteJMA(brute)) {
            try {
                const QDate d = Dates::DateDepuisTexte(brute);
                r.Ajoute("%L_" + P, DateLongue(d));
                r.Ajoute("%M_" + P, DeuxChiffres(parties.at(1).toInt()) + '/' + DeuxChiffres(parties.at(2).toInt()));
            } catch (const std::exception&) {
            }
        }
        bool nombre = false;
        const double x = Nombres::Lit(brute, &nombre);
        // The amount is converted before formatting: 100 gives 655.957, shown without decimals. A
        // value that is not a number adds no %F keyword.
        if (web.GeneMotCleFrancs && nombre) r.Ajoute("%F_" + P, Nombres::Format(x * 6.55957, QStringLiteral("#,##0")));
        // This must precede the plain keyword, which is the beginning of this one; otherwise "OPT"
        // would be left behind the value.
        if (notice) r.Ajoute('_' + P + "OPT", options);
        const std::pair<const char*, const char*> formats[] = {
            {"%NM", "#,##0"}, {"%NN", "0"}, {"%DM", "#,##0.00"}, {"%DN", "0.00"}};
        // A field set to "%NM;%DN" gets two more keywords, "%NM_" and "%DN_" followed by its name.
        // Codes missing from the table above are ignored, and a value that is not a number goes in
        // as text.
        const QStringList codes = web.FormatsMotCle.split(';');
        for (const QString& code : codes)
            for (const auto& [c, image] : formats)
                if (code == QLatin1String(c))
                    r.Ajoute(code + '_' + P, nombre ? Nombres::Format(x, QLatin1String(image)) : texte(brute));
        r.Ajoute('_' + P, rendue, brut);
        // The aliases, each from the value the previous one left.
        if (!alias) continue;
        // Only table and text types recompute v. With a PHOTO field, a first alias typed TEXTE
        // gives the escaped raw value, and a second alias with no type of its own repeats that
        // text, not the picture.
        QString v = rendue;
        for (qsizetype k = 0; k < web.ListeMotCleAlias.Count(); ++k) {
            const auto& a = web.ListeMotCleAlias.at(k);
            if (!a || a->MotCleAlias.isEmpty()) continue;
            const QString K = a->MotCleAlias_Type.isEmpty() ? type : a->MotCleAlias_Type;
            const QString K5 = K.left(5).toUpper();
            // An alias may draw the same rows under another table's layout. For a field that is
            // not a table, lignes is empty here.
            if (K5 == QLatin1String("TABLO") || K5 == QLatin1String("TABLE")) v = rendu(TableDuType(K), lignes);
            else if (K5 == QLatin1String("TEXTE")) v = Divers::EchappeLignesHtml(brute, QStringLiteral(";"));
            else if (K5 == QLatin1String("TEXT2")) v = Divers::EchappeLignesHtml(brute, QStringLiteral("\\n"));
            r.Ajoute('_' + a->MotCleAlias, v);
        }
    }

    // The whole table, page breaks.
    if (html && fichier_tmp.Trouve(QStringLiteral("_TABLE_COURANTE")) >= 0) {
        // Rendered once for both keywords, and only when the text contains the longer one. That
        // one is added first, or replacing the shorter would leave a final "E".
        const QString table_html = rendu(table.NomTable, GetTabValeurs(false));
        r.Ajoute(QStringLiteral("_TABLE_COURANTE"), table_html);
        r.Ajoute(QStringLiteral("_TABLE_COURANT"), table_html);
    }
    if (index.Present(QStringLiteral("_SAUT_DE_PAGE"))) {
        // In plain text neither branch applies and the keyword stays as it is.
        if (html) r.Ajoute(QStringLiteral("_SAUT_DE_PAGE"), "<p style='page-break-before: always;'></p>" + CRLF);
        else if (rtf) r.Ajoute(QStringLiteral("_SAUT_DE_PAGE"), QStringLiteral("{\\page}"), true);
    }

    AjouteMonnaie(r, html);
    // A page's scripts name their functions with "_" (put_panier): no keyword inside a name.
    r.Applique(fichier_tmp, !html);
}

// Handles only the company and currency keywords and reads no cell, so the result does not depend
// on the grid's current row. nom_table matters only for the invoice mention.
void ControlTableur::RemplacerMotsClesSociete(const QString& nom_table, TamponTexte& fichier_tmp, bool IsHTML) {
    const bool html = IsHTML && !fichier_tmp.EstRtf();
    const IndexPresence index(fichier_tmp.Texte());
    Remplacements r;
    AjouteSociete(r, index, fichier_tmp, nom_table, html, fichier_tmp.EstRtf());
    AjouteMonnaie(r, html);
    r.Applique(fichier_tmp, !html);
}
