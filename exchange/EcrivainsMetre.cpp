// The layouts of the take-off export formats.
#include "exchange/ExportSpecifique.h"

#include "core/Dates.h"
#include "core/Nombres.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversTextes.h"
#include "core/services/MultiUser.h"

#include <QHash>

#include <functional>

namespace ExportSpecifique {

namespace {

const QString FinLigne = QStringLiteral("\r\n");
const QChar PV = QLatin1Char(';');

// Every line followed by CR LF, the last one included.
Sortie Un(const QStringList& lignes) {
    // Builds a result of a single file with an empty name; TexteToutFaire, which returns several
    // files, names them itself. An empty list gives an empty text, not an error.
    Sortie s;
    QString texte;
    for (const QString& l : lignes) texte += l + FinLigne;
    s.fichiers.append({QString(), texte});
    return s;
}

// A refusal carries only the message and no file, so a caller has to look at erreur before using
// fichiers.
Sortie Refus(const QString& erreur) {
    Sortie s;
    s.erreur = erreur;
    return s;
}

// The common reading: rows without reference skipped, chapter empty.
CollectionExport LitArticles(const ProjetMetre& p, int somme) {
    CollectionExport c;
    for (const QString& l : p.TousArticles()) {
        const QString ref = Nettoie(p.Cellule(l, "Reference"));
        // The test comes after Nettoie, so a reference that cleaning leaves empty is skipped as
        // well.
        if (ref.isEmpty()) continue;
        AjouteArticleExport(c, somme, QString(), ref, Nettoie(p.Cellule(l, "Designation")),
                            Nettoie(p.Cellule(l, "Couleur")), p.Cellule(l, "Qte"), p.Cellule(l, "UniteBis"),
                            p.Cellule(l, "PA"), p.Cellule(l, "PU"));
    }
    return c;
}

// The reading that keeps rows without reference unless summing.
CollectionExport LitSansChapitre(const ProjetMetre& p, int somme) {
    CollectionExport c;
    for (const QString& l : p.TousArticles()) {
        const QString ref = Nettoie(p.Cellule(l, "Reference"));
        // Rows without reference are kept only for line-by-line exports, where TexteDistel,
        // TexteOpenEntreprise and TexteCCL write them as comments.
        if (somme && ref.isEmpty()) continue;
        AjouteArticleExportSansChapitre(c, somme, ref, Nettoie(p.Cellule(l, "Designation")), p.Cellule(l, "Qte"),
                                        p.Cellule(l, "UniteBis"), p.Cellule(l, "PA"), p.Cellule(l, "PU"));
    }
    return c;
}

// Gives one entry per name, in the order asked and even when the value is empty. Callers rely on
// these fixed positions, as TexteAlfagec does when it rewrites entry 1, the date.
QStringList Valeurs(const ProjetMetre& p, const QStringList& noms) {
    QStringList v;
    for (const QString& n : noms) v << p.Valeur(n);
    return v;
}

// The chapter of each article row from the drawing it was measured on: the first drawing of
// its list with that id, the list's drawings read once.
class ChapitreDessin {
public:
    QString Chapitre(const ProjetMetre& p, int n, const QString& ligne) {
        const QString id = p.Cellule(ligne, "IdDessin");
        if (id.isEmpty()) return QString();
        // The map holds one list at a time. Rows should therefore be asked list by list, as
        // LitParChapitre does; jumping between lists gives the same answers but reads the drawings
        // again each time.
        if (n != m_liste) {
            m_liste = n;
            m_chapitres.clear();
            for (const QString& d : p.Dessins(n)) {
                const QString i = p.CelluleDessin(d, "IdDessin");
                if (!m_chapitres.contains(i)) m_chapitres.insert(i, p.CelluleDessin(d, "ChapProjet"));
            }
        }
        // An id that is not among the drawings of the list gives an empty chapter, like a row
        // without id.
        return m_chapitres.value(id);
    }

private:
    // No list has this number, since LitParChapitre counts from 0 to 9, so the first row with a
    // drawing id triggers the reading.
    int m_liste = -1;
    QHash<QString, QString> m_chapitres;
};

using Ajout = void (*)(CollectionExport&, int, const QString&, const QString&, const QString&, const QString&,
                      const QString&, const QString&, const QString&, const QString&);

// The article rows with the chapter of their drawing, and the chapters in the order they
// are met; a row without reference brings its chapter only when asked.
void LitParChapitre(const ProjetMetre& p, int somme, Ajout ajoute, bool chapitre_sans_reference, CollectionExport& c,
                    CollectionExport& chapitres) {
    // Declared outside both loops so that its map of drawings survives from one row to the next.
    ChapitreDessin dessin;
    for (int n = 0; n < 10; ++n)
        for (const QString& l : p.Articles(n)) {
            const QString chapitre = dessin.Chapitre(p, n, l);
            const QString ref = Nettoie(p.Cellule(l, "Reference"));
            // When chapitre_sans_reference is true, the row is also handed to ajoute with an empty
            // reference, not only its chapter recorded.
            if (ref.isEmpty() && !chapitre_sans_reference) continue;
            ajoute(c, somme, chapitre, ref, Nettoie(p.Cellule(l, "Designation")), Nettoie(p.Cellule(l, "Couleur")),
                   p.Cellule(l, "Qte"), p.Cellule(l, "UniteBis"), p.Cellule(l, "PA"), p.Cellule(l, "PU"));
            AjouteChapitreExport(chapitres, chapitre);
        }
}

// The lines chapter after chapter; a chapter spelt in another case goes with the first
// spelling, so every line is written once.
template <typename F>
QStringList ParChapitre(const CollectionExport& chapitres, CollectionExport& c, F ligne) {
    // The rows of each chapter gathered in one pass, in their order.
    QHash<QString, QList<qsizetype>> rangs;
    // Keys are case-folded while the indexes stay ascending: rows 0 and 2 under "Toiture" and row
    // 1 under "TOITURE" all land in one entry, 0, 1, 2. A row whose chapter is missing from
    // chapitres would yield no line, so both collections must come from the same reading.
    for (qsizetype i = 0; i < c.Count(); ++i) rangs[c.at(i).chapitre.toCaseFolded()].append(i);
    QStringList lignes;
    for (const auto& ch : chapitres) {
        const auto it = rangs.find(ch.chapitre.toCaseFolded());
        // Reached when another spelling of this chapter has already taken the rows, or when no row
        // was kept for it.
        if (it == rangs.end()) continue;
        for (const qsizetype i : std::as_const(*it)) {
            ClassUnArticleExport& a = c.at(i);
            // Changes the article in the collection before the line is built, so the written
            // chapter shows the first spelling met.
            a.chapitre = ch.chapitre;
            lignes << ligne(a);
        }
        // Removing the entry is what stops a later spelling of the same chapter from writing these
        // rows a second time.
        rangs.erase(it);
    }
    return lignes;
}

// Fourteen column names ending with a separator; TexteRubis and TexteSefor append the fifteenth,
// the quantity column, under their own name.
const QString EnteteRubis = QStringLiteral(
    "SNOCLI;SNOBON;SNTA01;SNTA02;SNTROF;SNTVEN;SENROF;SNTAGE;SNTVEN;SNTRFC;SNTLIV;SNTCHA;SENROF;SENART;");

// Shared frame of the three Rubis-like layouts: the header, then one line per article, whose
// fields come from champs in the order of the header. The header is written even when there is no
// article.
Sortie FamilleRubis(const ProjetMetre& p, int somme, const QString& entete,
                    const std::function<QStringList(const ClassUnArticleExport&)>& champs) {
    if (!p.erreur.isEmpty()) return Refus(p.erreur);
    CollectionExport c = LitArticles(p, somme);
    QStringList lignes{entete};
    for (auto& e : c) {
        // Rounding happens after LitArticles has done any summing and before champs runs, because
        // the callbacks format a.qte as they find it.
        e.qte = ArrondiSup(e.qte);
        lignes << Ligne(champs(e), PV);
    }
    return Un(lignes);
}

// SESAME's numbers: the picture's digits without decimal sign, or the text as typed.
QString ChiffresSesame(const QString& texte, const QString& image, bool* numerique, double* valeur) {
    bool ok = false;
    const double v = LitNombre(texte, &ok);
    if (numerique) *numerique = ok;
    if (valeur) *valeur = v;
    QString t = ok ? Nombres::Format(v, image) : texte;
    // Comma and point are treated alike because the formatted text may hold either. With the
    // picture 000000.000, 12.5 becomes 000012.500 and then 000012500, so the place of the decimals
    // is implied by the picture. Text that is not a number loses its commas and points too.
    return t.replace(',', '.').remove('.');
}

} // namespace

// Writes the columns chosen by the caller, one line per article and no header. The sixteen flags
// match nine project values followed by seven article values: flag 0 is the document number, flag
// 9 the reference, flag 12 the quantity.
Sortie TexteCSV1(const ProjetMetre& p, int somme, const std::array<int, 16>& colonnes) {
    if (!p.erreur.isEmpty()) return Refus(p.erreur);
    const QStringList projet = Valeurs(p, {"NoDocument", "Date", "Utilisateur", "NomPrenom", "ComptM", "NomChantier",
                                           "Adresse1Chantier", "VilleChantier", "CodePostalChantier"});
    CollectionExport c = LitArticles(p, somme);
    QStringList lignes;
    for (auto& e : c) {
        ClassUnArticleExport& a = e;
        a.qte = ArrondiSup(a.qte);
        const QStringList tout =
            projet + QStringList{a.ref, a.design, a.Couleur, TexteQuantite(a.qte), a.unite, a.PA, a.PU};
        QStringList choisis;
        // Only a flag equal to 1 selects a column, and the chosen columns keep their fixed order.
        // Adding or moving a value in tout shifts the meaning of the flags.
        for (int i = 0; i < 16; ++i)
            if (colonnes.at(i) == 1) choisis << tout.at(i);
        lignes << Ligne(choisis, PV);
    }
    return Un(lignes);
}

Sortie TexteAlfagec(const ProjetMetre& p, int somme) {
    if (!p.erreur.isEmpty()) return Refus(p.erreur);
    QStringList projet = Valeurs(p, {"NoDocument", "Date", "Utilisateur", "ComptM", "NomPrenom", "NomChantier",
                                     "Adresse1Chantier", "VilleChantier", "CodePostalChantier"});
    // Entry 1 is "Date" in the list above; reordering those names would convert the wrong field.
    projet[1] = Dates::DateTriable(projet.at(1));
    CollectionExport c = LitArticles(p, somme);
    QStringList lignes;
    for (auto& e : c) {
        ClassUnArticleExport& a = e;
        a.qte = ArrondiSup(a.qte);
        lignes << Ligne(projet + QStringList{a.ref, a.design, TexteQuantite(a.qte), a.unite}, PV);
    }
    return Un(lignes);
}

// Lines go out grouped by chapter, with the chapter as last field. A row without reference brings
// neither a line nor a chapter here.
Sortie TexteEvolubat(const ProjetMetre& p, int somme) {
    if (!p.erreur.isEmpty()) return Refus(p.erreur);
    CollectionExport c, chapitres;
    LitParChapitre(p, somme, &AjouteArticleExport, false, c, chapitres);
    return Un(ParChapitre(chapitres, c, [](ClassUnArticleExport& a) {
        // The rounding is stored in the article itself, which is why this function takes it by
        // non-const reference.
        a.qte = ArrondiSup(a.qte);
        return Ligne({a.ref, a.design, a.Couleur, TexteQuantite(a.qte), a.unite, a.chapitre}, PV);
    }));
}

Sortie TexteUnionMateriaux(const ProjetMetre& p, int somme) {
    if (!p.erreur.isEmpty()) return Refus(p.erreur);
    CollectionExport c, chapitres;
    // Rows without reference also count for the chapter order here, so a chapter can take its
    // place from a row that has none.
    LitParChapitre(p, somme, &AjouteArticleExportParRef, true, c, chapitres);
    // The quantity is written as the collection holds it, without the ArrondiSup step that
    // TexteEvolubat applies.
    const auto ligne = [](const ClassUnArticleExport& a) {
        return Ligne({a.chapitre, a.ref, a.design, TexteQuantite(a.qte), a.unite}, PV);
    };
    // Summed lines carry no chapter: all of them, in the order they were first met.
    if (somme) {
        QStringList lignes;
        for (const auto& e : c) lignes << ligne(e);
        return Un(lignes);
    }
    return Un(ParChapitre(chapitres, c, ligne));
}

// The project's fields are read once: each read goes through the project's whole row, which
// holds every article.
Sortie TexteRubis(const ProjetMetre& p, int somme) {
    // The error is tested before the project's values are read, so FamilleRubis meets a project
    // already known to be readable.
    if (!p.erreur.isEmpty()) return Refus(p.erreur);
    const QString compte = p.Valeur("ComptM"), document = p.Valeur("NoDocument");
    // Capturing by reference is sound because FamilleRubis calls the function before it returns.
    // The fifteen fields must stay aligned with the fifteen header names.
    return FamilleRubis(p, somme, EnteteRubis + "SENQTE", [&](const ClassUnArticleExport& a) {
        return QStringList{compte, document, "O", "C", "R", "NT", "R", "*CL", "", "", "", "", "", a.ref,
                           TexteQuantite(a.qte)};
    });
}

// Same layout as TexteRubis except for two points: the last column is named SENNBR, and the sixth
// field holds the current user instead of NT.
Sortie TexteSefor(const ProjetMetre& p, int somme) {
    if (!p.erreur.isEmpty()) return Refus(p.erreur);
    const QString compte = p.Valeur("ComptM"), document = p.Valeur("NoDocument");
    return FamilleRubis(p, somme, EnteteRubis + "SENNBR", [&](const ClassUnArticleExport& a) {
        return QStringList{compte, document, "O", "C", "R", MultiUser::G_Utilisateur, "R",
                           "*CL", "", "", "", "", "", a.ref, TexteQuantite(a.qte)};
    });
}

Sortie TexteRubisV2(const ProjetMetre& p, int somme) {
    if (!p.erreur.isEmpty()) return Refus(p.erreur);
    const QString entete = QStringLiteral(
        "SNOPRO;SNTAGE;SNTDEP;SNOCLI;SNOBON;SNTNOM;SNTCA2;SNTCCP;SNTCBD;SNTA01;SNTA02;SNTVEN;SNTRFC;SENART;SENQTE");
    const QString agence = p.Valeur("CodeAgence");
    // Thirteen project fields, to which each article adds its reference and quantity to fill the
    // fifteen columns. The agency code is given twice, for SNTAGE and for SNTDEP.
    const QStringList projet{"METRE", agence, agence, p.Valeur("ComptM"), p.Valeur("NoDocument"), p.Valeur("NomPrenom"),
                             p.Valeur("Adresse1"), p.Valeur("CP"), p.Valeur("Ville"), "O", "C", p.Valeur("CodeVendeur"),
                             p.Valeur("NomChantier")};
    return FamilleRubis(p, somme, entete, [&](const ClassUnArticleExport& a) {
        return projet + QStringList{a.ref, TexteQuantite(a.qte)};
    });
}

// Lines are numbered from 1 without gaps, because the counter follows the collection and not the
// rows of the project.
Sortie TexteDistel(const ProjetMetre& p, int somme) {
    if (!p.erreur.isEmpty()) return Refus(p.erreur);
    CollectionExport c = LitSansChapitre(p, somme);
    QStringList lignes;
    int numero = 1;
    for (auto& e : c) {
        ClassUnArticleExport& a = e;
        a.qte = ArrondiSup(a.qte);
        // Tested after the rounding: a line without reference is marked C only if its quantity is
        // 0; with a quantity of 2 the mark stays empty.
        const QString marque = a.ref.isEmpty() && a.qte == 0 ? QStringLiteral("C") : QString();
        QStringList champs{QString::number(numero++), marque, "", "", a.ref, "", a.design, TexteQuantite(a.qte)};
        // Eight fields are filled above, and ten empty ones bring each line to eighteen.
        for (int i = 0; i < 10; ++i) champs << QString();
        lignes << Ligne(champs, '|');
    }
    return Un(lignes);
}

Sortie TexteGesi(const ProjetMetre& p, int somme) {
    if (!p.erreur.isEmpty()) return Refus(p.erreur);
    CollectionExport c;
    for (const QString& l : p.TousArticles()) {
        const QString ref = Nettoie(p.Cellule(l, "Reference"));
        if (somme && ref.isEmpty()) continue;
        AjouteArticleExportAvecDessin(c, somme, p.Cellule(l, "IdDessin"), ref, Nettoie(p.Cellule(l, "Designation")),
                                      p.Cellule(l, "Qte"), p.Cellule(l, "UniteBis"), p.Cellule(l, "PA"),
                                      p.Cellule(l, "PU"));
    }
    QStringList lignes{QStringLiteral("ORIGINE|TYPE_LIGNE|CODE_PRODUIT|DESIGNATION|QUANTITE|UNITE")};
    for (auto& e : c) {
        ClassUnArticleExport& a = e;
        // An article without designation gives no line, even if it has a reference.
        if (a.design.isEmpty()) continue;
        a.qte = ArrondiSup(a.qte);
        QString type = QStringLiteral("PT");
        // PT is kept for rows tied to no drawing in an unsummed export. Otherwise a row without
        // reference and with quantity 0 is CE and the rest are A. Summing has already dropped the
        // rows without reference, so it gives A throughout.
        if (!a.dessin.isEmpty() || somme) type = a.ref.isEmpty() && a.qte == 0 ? "CE" : "A";
        lignes << Ligne({"VELLACORD", type, a.ref, a.design, TexteQuantite(a.qte), a.unite}, '|');
    }
    return Un(lignes);
}

Sortie TexteOpenEntreprise(const ProjetMetre& p, int somme, const QString& societe, const QString& agence,
                           const QString& type) {
    if (!p.erreur.isEmpty()) return Refus(p.erreur);
    QString compte = p.Valeur("ComptM");
    // The account column is never left empty: a project without account goes out under DIV1.
    if (compte.isEmpty()) compte = QStringLiteral("DIV1");
    // Seven fields common to every line. Each branch below adds eight more, so both kinds of line
    // fill the fifteen columns of the header.
    const QStringList tete{societe, agence, type, p.Valeur("NoDocument"), Dates::DateTriable(p.Valeur("Date")),
                           p.Valeur("NomPrenom"), compte};
    CollectionExport c = LitSansChapitre(p, somme);
    QStringList lignes{QStringLiteral(
        "MVT_SOCIETE;MVT_AGENCE;MVT_MOUVEMENT_TYPE;MVT_PIECE_NUMERO_EXTERNE;MVT_PIECE_DATE;MVT_TIERS_NOM;MVT_TIERS;"
        "MVT_TEXTE;MVT_COMMENTAIRE_SOULIGNE;MVT_COMMENTAIRE_GRAS;MVT_ARTICLE;MVT_ARTICLE_DESIGNATION_1;MVT_QUANTITE;"
        "MVT_QUANTITE_UNITE;MVT_PIECE_NUMERO")};
    for (auto& e : c) {
        ClassUnArticleExport& a = e;
        a.qte = ArrondiSup(a.qte);
        // An article line leaves the three text columns empty. A line without reference does the
        // reverse: its designation goes to MVT_TEXTE, with O for underlined and N for bold, and
        // the article columns stay empty.
        if (!a.ref.isEmpty())
            lignes << Ligne(tete + QStringList{"", "", "", a.ref, a.design, TexteQuantite(a.qte), a.unite, "*cpt"}, PV);
        else
            lignes << Ligne(tete + QStringList{a.design, "O", "N", "", "", "", "", "*cpt"}, PV);
    }
    return Un(lignes);
}

// Writes one ENT line for the project, then one LIG or COM line per row in project order. Rows are
// read directly, without a collection, so nothing is summed or rounded.
Sortie TexteOpenPro(const ProjetMetre& p) {
    if (!p.erreur.isEmpty()) return Refus(p.erreur);
    const QString no = p.Valeur("NoDocument");
    const QString nom = p.Valeur("NomPrenom");
    QStringList ent{"ENT", no, "", nom};
    ent += Valeurs(p, {"Adresse1", "Adresse2", "CP", "Ville", "Tel"});
    ent << "" << p.Valeur("Email");
    ent += Valeurs(p, {"NomChantier", "Adresse1Chantier", "Adresse2Chantier", "CodePostalChantier", "VilleChantier"});
    ent << "" << "" << "" << "" << "" << p.Valeur("Date");
    // ENT and LIG lines get one more separator at the end; COM lines do not.
    QStringList lignes{Ligne(ent, PV) + PV};
    // A price of 0 is left empty; numbers take "." as decimal sign.
    const auto prix = [](QString t) {
        bool ok = false;
        // The ok test matters: a price that is not a number could read as 0, and it must be kept
        // as typed instead of cleared.
        if (LitNombre(t, &ok) == 0 && ok) t.clear();
        return t.replace(',', '.');
    };
    for (const QString& l : p.TousArticles()) {
        const QString ref = Nettoie(p.Cellule(l, "Reference"));
        const QString design = Nettoie(p.Cellule(l, "Designation"));
        // A row without reference is a comment: only its designation is sent, and its quantity and
        // prices are ignored.
        if (ref.isEmpty()) {
            lignes << Ligne({"COM", no, nom, design}, PV);
            continue;
        }
        const QString pa = prix(p.Cellule(l, "PA"));
        const QString pu = prix(p.Cellule(l, "PU"));
        const QString qte = p.Cellule(l, "Qte").replace(',', '.');
        // PU comes before PA in this line, the reverse of the order in which they are read above.
        lignes << Ligne({"LIG", no, nom, ref, "", design, "", "", qte, pu, pa, "", "", "", "", "", ""}, PV) + PV;
    }
    return Un(lignes);
}

Sortie TexteCCL(const ProjetMetre& p, int somme) {
    if (!p.erreur.isEmpty()) return Refus(p.erreur);
    CollectionExport c = LitSansChapitre(p, somme);
    const auto xml = [](QString t) {
        // The ampersand has to be replaced first, otherwise the ones brought in by the other two
        // replacements would be escaped again. For example, "A<B & C" becomes "A&#60;B &#38; C".
        return t.replace('&', QLatin1String("&#38;")).replace('<', QLatin1String("&#60;")).replace('>', QLatin1String("&#62;"));
    };
    // Only the value is escaped, so the element name must already be valid XML.
    const auto element = [&](const QString& nom, const QString& valeur) {
        return '<' + nom + '>' + xml(valeur) + QStringLiteral("</") + nom + '>';
    };
    const auto champ = [&](const QString& nom, const char* attribut) { return element(nom, p.Valeur(attribut)); };
    QStringList l{"<projet>", "",
                  champ("numeroDevis", "NoDocument"), champ("utilisateur", "Utilisateur"), champ("date", "Date"),
                  champ("commercial", "Commercial"), champ("agence", "Agence"), champ("commentaire", "Commentaire"),
                  "", "<client>",
                  champ("compte", "Compte"), champ("compteManuel", "ComptM"), champ("nom", "NomPrenom"),
                  champ("adresse1", "Adresse1"), champ("adresse2", "Adresse2"), champ("codePostal", "CP"),
                  champ("ville", "Ville"), champ("type", "TypeClient"), champ("telephoneFixe", "Tel"),
                  champ("telephonePortable", "TeP"), champ("fax", "Fax"), champ("mail", "Email"),
                  "</client>", "", "<chantier>",
                  champ("nom", "NomChantier"), champ("adresse1", "Adresse1Chantier"),
                  champ("adresse2", "Adresse2Chantier"), champ("codePostal", "CodePostalChantier"),
                  champ("ville", "VilleChantier"), champ("dateDemarrage", "DateDemChantier"),
                  "</chantier>", ""};
    for (auto& e : c) {
        ClassUnArticleExport& a = e;
        a.qte = ArrondiSup(a.qte);
        // A row without reference becomes an article holding just a comment; the other articles
        // carry number, designation, quantity and unit.
        if (a.ref.isEmpty()) {
            l << "<article>" << element("commentaire", a.design) << "</article>";
            continue;
        }
        l << "<article>" << element("numeroArticle", a.ref) << element("designation", a.design)
          << element("quantite", TexteQuantite(a.qte)) << element("uniteVente", a.unite) << "</article>";
    }
    l << "" << "</projet>";
    Sortie s = Un(l);
    // Set after Un, which builds plain results and leaves forme untouched.
    s.forme = Codec::Forme::Xml;
    return s;
}

Sortie TexteWinnmat(const ProjetMetre& p, int somme) {
    if (!p.erreur.isEmpty()) return Refus(p.erreur);
    const QString no = p.Valeur("NoDocument");
    // Builds the 31 fields repeated on every line: 5 here, 8 project values, 15 empty ones and 3
    // closing ones. Each article then adds 14, for 45 in all, so a field added in one place must
    // be balanced in another.
    QStringList tete{no, "", Dates::DateAvecSiecle(p.Valeur("Date")), "", no};
    tete += Valeurs(p, {"NomPrenom", "ComptM", "Adresse1", "Adresse2", "Ville", "CP", "Tel", "Fax"});
    for (int i = 0; i < 15; ++i) tete << QString();
    tete << "20" << "" << "";
    CollectionExport c;
    for (const QString& l : p.TousArticles()) {
        const QString ref = p.Cellule(l, "Reference");
        const QString design = p.Cellule(l, "Designation");
        // Decided on the raw reference, before Nettoie.
        const bool commentaire = ref.isEmpty();
        // A comment row gets the code COM and carries its designation twice, as comment and as
        // designation; an article leaves the first two empty.
        AjouteArticleExportAvecCommentaire(c, somme, Nettoie(ref), commentaire ? QStringLiteral("COM") : QString(),
                                           commentaire ? Nettoie(design) : QString(), Nettoie(design),
                                           p.Cellule(l, "Qte").replace(',', '.'));
    }
    QStringList lignes;
    for (auto& e : c) {
        ClassUnArticleExport& a = e;
        a.qte = ArrondiSup(a.qte);
        QStringList champs = tete + QStringList{a.ref, a.code_comm, a.Commentaire, "", "", a.design};
        for (int i = 0; i < 6; ++i) champs << QString();
        champs << TexteQuantite(a.qte) << QString();
        lignes << Ligne(champs, PV);
    }
    return Un(lignes);
}

// Writes fixed-width lines: the client block is built once and repeated before each article. Any
// value that cannot fit its place refuses the whole export instead of giving a partial file.
Sortie TexteSesame(const ProjetMetre& p, int somme) {
    if (!p.erreur.isEmpty()) return Refus(p.erreur);
    const auto hors_format = [](const QString& quoi) {
        return Refus(QStringLiteral("Erreur: valeur hors format SESAME (") + quoi + ')');
    };
    // A value that does not fill its column would move every column after it.
    const QString document = p.Valeur("NoDocument");
    // The last six characters are used below, and right(6) on a shorter number would return fewer
    // and shift the line.
    if (document.size() < 6) return hors_format("NoDocument");
    const QString date = Dates::DateTriable(p.Valeur("Date"));
    if (date.isEmpty()) return hors_format("Date");
    const QString compte = p.Valeur("ComptM");
    const QString agence = p.Valeur("Agence");
    // The agency is used only if it is exactly two digits; "7" or "A1" is replaced by 01.
    bool agence_nombre = agence.size() == 2;
    for (QChar ch : agence) agence_nombre = agence_nombre && ch.isDigit();
    const QString nom = p.Valeur("NomPrenom");
    const auto v = [&](const char* champ, int largeur) { return CadreTexte(p.Valeur(champ), largeur, "G"); };
    const QString client = "CLIDEV" + document.right(6) + (agence_nombre ? agence : QStringLiteral("01")) +
                           CadreTexte(nom, 20, "G") + date +
                           (compte.isEmpty() ? QStringLiteral("000001") : CadreTexte(compte, 6, "D")) +
                           v("Prefixe", 5) + CadreTexte(nom, 50, "G") + v("Adresse1", 50) + v("Adresse2", 50) +
                           v("CP", 10) + v("Ville", 50) + v("Tel", 20) + v("TeP", 20) + v("Fax", 20) +
                           v("Email", 50) + QString(2 + 216, ' ');

    CollectionExport c;
    for (const QString& l : p.TousArticles()) {
        QString ref = p.Cellule(l, "Reference");
        // A row without reference takes 999999, the code that lets its designation through below.
        // When summing, these rows are dropped, including any typed with that code.
        if (ref.isEmpty()) ref = QStringLiteral("999999");
        if (somme && ref == QLatin1String("999999")) continue;
        const QString nom_ref = Divers::RetireBalisesStyle(ref);
        ref = CadreTexte(nom_ref, 6, "G");
        // The designation is sent only for 999999; other references get 30 spaces, so the width is
        // the same.
        const QString design = ref == QLatin1String("999999")
                                   ? CadreTexte(Divers::RetireBalisesStyle(p.Cellule(l, "Designation")), 30, "G")
                                   : QString(30, ' ');
        bool numerique = false;
        double valeur = 0;
        const QString pu = ChiffresSesame(p.Cellule(l, "PU"), "000000000.00", &numerique, &valeur);
        // The picture gives 9 + 2 = 11 digits, so a price of 1000000000 would take 12 and is
        // refused. A negative value is refused because its sign would need a place of its own.
        if (numerique && (valeur < 0 || pu.size() > 11)) return hors_format(nom_ref);
        const QString qte = ChiffresSesame(p.Cellule(l, "Qte"), "000000.000", &numerique, &valeur);
        if (numerique && (valeur < 0 || qte.size() > 9)) return hors_format(nom_ref);
        // The quantity is stored as a whole number of thousandths: 12.5 reads as 000012500 and
        // enters the sum as 12500. Text that is not a number counts as 0.
        AjouteArticleExportParRefSeule(c, somme, ref, design, numerique ? qte.toDouble() : 0,
                                       CadreTexte(pu, 11, "D"), CadreTexte(p.Cellule(l, "UniteBis"), 3, "G"));
    }
    QStringList lignes;
    for (const auto& e : c) {
        const ClassUnArticleExport& a = e;
        const QString qte = Nombres::Format(a.qte, "000000000");
        // Checked again because a sum can outgrow its column although each row fitted: 999999999 +
        // 1000 makes ten digits.
        if (qte.size() > 9) return hors_format(a.ref.trimmed());
        lignes << client + a.ref + a.design + QString(39, ' ') + a.unite + a.PU + QString(18, ' ') + qte +
                      QString(216, ' ');
    }
    return Un(lignes);
}

// Produces three tab-separated files linked by document and line number: the order header, the
// article lines and the comments. There is no summing, and rows with neither reference nor
// designation are ignored.
Sortie TexteToutFaire(const ProjetMetre& p) {
    if (!p.erreur.isEmpty()) return Refus(p.erreur);
    QString n = p.Valeur("NoDocument");
    // Keeps the last six characters, so "DV001234" gives "001234"; a shorter number is used as it
    // is.
    if (n.size() > 6) n = n.right(6);
    const QString date = p.Valeur("Date");
    const QString aa = Dates::AnneeDeDate(date), mm = Dates::MoisDeDate(date), jj = Dates::JourDeDate(date);
    const auto zeros = [](int combien) { return QStringList(QList<QString>(combien, QStringLiteral("0"))); };
    const auto vides = [](int combien) { return QStringList(QList<QString>(combien, QString())); };
    const QStringList entete = QStringList{"VQ", "C", n, "999950", "C", "PM", "PM", "", "0", aa, mm, jj} + zeros(9) +
                               vides(2) + QStringList{"N", "0", "0", "O"} + zeros(4) + QStringList{"", "0", ""} +
                               zeros(5) + vides(2) + zeros(18) + QStringList{"VELLACORDE", "", "0", "0", "", ""} +
                               zeros(4) + QStringList{"DV", "", "0", "P", "0", "", "0", "0", ""};
    QStringList lignes, commentaires;
    int numero = 1;
    // Fifteen comment places per record; suivant is the next free one, counted from 1, so a value
    // above 1 means that comments are waiting.
    QStringList emplacements(15);
    int suivant = 1;
    // Writes the waiting comments as one record under the current line number, then empties the
    // places. Captured by reference, it reads numero at the moment of the call.
    const auto commente = [&] {
        commentaires << (QStringList{"VQ", "C", "PM", n, "", QString::number(numero), "B", "", "", "", ""} +
                         emplacements)
                            .join('\t');
        emplacements = QStringList(15);
        suivant = 1;
    };
    for (const QString& l : p.TousArticles()) {
        const QString r = Divers::RetireBalisesStyle(p.Cellule(l, "Reference"));
        const QString d = Divers::RetireBalisesStyle(p.Cellule(l, "Designation"));
        if (!r.isEmpty()) {
            // Must run before numero is raised: the comments met since the last article go out
            // under the number of the article that follows them.
            if (suivant > 1) commente();
            const QString q = p.Cellule(l, "Qte").replace(',', '.');
            lignes << (QStringList{"VQ", "C", n, "999950", QString::number(numero), "C", "PM", "PM", "", r, d, q, q,
                                   p.Cellule(l, "UniteBis"), "A", "0", "0", "0", "", "O", "0", "0", "0", "O", "0", jj,
                                   mm, aa, "", "", "", "", "0", "", "0", "1", "", ""} +
                       zeros(5) + QStringList{""} + zeros(3) + vides(2) + zeros(4) + vides(4) + QStringList{"0", ""})
                          .join('\t');
            ++numero;
        } else if (!d.isEmpty()) {
            emplacements[suivant - 1] = d;
            // Stopping at 15 keeps the index inside the list.
            if (suivant < 15) ++suivant;
        }
    }
    // Comments left after the last article are written under the next number, which no article
    // line uses. Without any article numero is still 1 and they are not written.
    if (numero > 1 && suivant > 1) commente();
    const auto texte = [](const QStringList& l) {
        QString t;
        for (const QString& x : l) t += x + FinLigne;
        return t;
    };
    Sortie s;
    s.fichiers = {{"CDEENTPF.TXT", entete.join('\t') + FinLigne},
                  {"CDELGNPF.TXT", texte(lignes)},
                  {"LGNCOMPF.TXT", texte(commentaires)}};
    return s;
}

// Every row gives a line of reference, designation and quantity, even when its fields are empty.
// The quantity is the typed text with a comma as decimal sign.
Sortie TexteBatappli(const ProjetMetre& p) {
    if (!p.erreur.isEmpty()) return Refus(p.erreur);
    QStringList lignes;
    for (const QString& l : p.TousArticles())
        lignes << Divers::RetireBalisesStyle(p.Cellule(l, "Reference")) + '\t' +
                      Divers::RetireBalisesStyle(p.Cellule(l, "Designation")) + '\t' +
                      p.Cellule(l, "Qte").replace('.', ',');
    return Un(lignes);
}

// Writes one "name, tab, value" line for each attribute marked for this export, in the order of
// the table. The values arrive as one tab-separated text, and each attribute finds its own by
// position.
Sortie TexteGene(const ClassTable& table, const QString& valeurs) {
    const QStringList v = valeurs.split('\t');
    QStringList lignes;
    for (const auto& attr : *table.ListeAttribut) {
        const ClassAttribut& a = *attr;
        if (!a.DansExportGene) continue;
        // indice counts from 1, so attribute 3 reads entry 2; a position outside the list gives an
        // empty value instead of an invalid access.
        const QString valeur = a.indice >= 1 && a.indice <= v.size() ? v.at(a.indice - 1) : QString();
        if (a.TypeAttr.startsWith(QLatin1String("TABLO:"))) {
            // A table value gives one line per part, all under the same name: "a|b" makes two
            // lines, and an empty value still makes one.
            for (QString morceau : valeur.split('|')) {
                // The internal key marker and the bold and underline tags are taken out of the
                // table parts only; simple values go out as they are.
                for (const char* retire : {"ClE_InTeRnE", "<B>", "</B>", "<U>", "</U>"})
                    morceau.remove(QLatin1String(retire));
                lignes << a.Nom + '\t' + morceau;
            }
        } else if (a.Nom != QLatin1String("ClE_InTeRnE")) {
            lignes << a.Nom + '\t' + valeur;
        }
    }
    return Un(lignes);
}

} // namespace ExportSpecifique
