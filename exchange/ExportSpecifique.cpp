/*
 * Turns a take-off project into export lines and puts the finished text on disk. ProjetMetre reads
 * the article lists, and the drawing lists on request, once in its constructor, and notes where
 * characters outside Windows-1252 stand. The Ajoute routines file articles in a collection, either
 * one line each or summed under a key. Each GeneMetre function builds a ProjetMetre, has a Texte
 * writer produce a Sortie, and passes it to Ecrit together with the noted origins. Ecrit checks
 * the whole output before it touches the disk, so a refusal leaves the old files alone.
 */
#include "exchange/ExportSpecifique.h"

#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/modele/ClassAttribut.h"
#include "core/Remplacement.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversParametres.h"
#include "core/services/DiversTextes.h"
#include "engine/ControlBD.h"
#include "platform/Messages.h"

#include <algorithm>
#include <cmath>

namespace ExportSpecifique {

namespace {

constexpr double Million = 1e6;
// Beyond this the millionths no longer fit a 64-bit count.
constexpr double LimiteMillioniemes = 9e12;

const QString FinLigne = QStringLiteral("\r\n");

// The main form's database object when there is one, otherwise a local one created on first use
// and kept for the run, so callers get a reference in both cases.
ControlBD& BD() {
    static ControlBD local;
    ControlBD* bd = G_frmMain().ControlBD;
    return bd ? *bd : local;
}

// Only the first missing table is reported: erreur is filled when still empty, so a second failure
// does not hide the first. The shared pointer keeps the table alive as long as its holder.
std::shared_ptr<ClassTable> Table(const QString& nom, QString& erreur) {
    if (const auto* t = G_frmMain().G_ListeTables.Find(nom)) return *t;
    if (erreur.isEmpty()) erreur = QStringLiteral("Erreur: la table ") + nom + QStringLiteral(" n'existe pas !");
    return nullptr;
}

QStringList LignesLues(const QString& valeur, ClassTable* table) {
    if (!table) return {};
    // Splitting gives at least one element, even for an empty text, so removeFirst has something
    // to remove. An empty list thus ends with no rows.
    QStringList lignes = BD().GetContenuUnChampTablo(valeur, *table).split(FinLigne);
    lignes.removeFirst();
    return lignes;
}

// A quantity that cannot be read is filed as 0; the prices stay as the texts received.
ClassUnArticleExport Nouvelle(const QString& chapitre, const QString& ref, const QString& design,
                              const QString& couleur, const QString& qte, const QString& unite, const QString& pa,
                              const QString& pu) {
    ClassUnArticleExport a;
    a.chapitre = chapitre;
    a.ref = ref;
    a.design = design;
    a.Couleur = couleur;
    a.qte = LitNombre(qte);
    a.unite = unite;
    a.PA = pa;
    a.PU = pu;
    return a;
}

// Adds the quantity to the line filed under the key, or files a new one there; true when
// the key was found.
bool SommeSous(CollectionExport& c, const QString& cle, const QString& qte) {
    // Only the quantity changes on a found line: its designation, colour and prices remain those
    // of the first article filed there. An unreadable quantity adds nothing but still returns
    // true, or the caller would file a second line under the same key.
    ClassUnArticleExport* a = c.Find(cle);
    if (!a) return false;
    bool ok = false;
    const double v = LitNombre(qte, &ok);
    if (ok) a->qte = Somme(a->qte, v);
    return true;
}

} // namespace

// Infinite and NaN values count as unreadable, so that one of them cannot spoil a sum. The result
// is then 0, and ok is what tells it from a typed 0.
double LitNombre(const QString& texte, bool* ok) {
    bool lu = false;
    const double v = Nombres::Lit(texte, &lu);
    if (ok) *ok = lu && std::isfinite(v);
    return lu && std::isfinite(v) ? v : 0;
}

double Somme(double a, double b) {
    const double s = a + b;
    if (std::fabs(a) >= LimiteMillioniemes || std::fabs(b) >= LimiteMillioniemes) return s;
    // Put back on its millionth when binary addition left noise there; a smaller fraction
    // is a quantity of its own and stays.
    const double m = double(std::llround(s * Million)) / Million;
    // The tolerance is 1e-9 up to 1 and grows with the sum above that. 0.1 + 0.2 gives
    // 0.30000000000000004, about 4e-17 from 0.3, and becomes 0.3; 1 + 0.0000004 is 4e-7 away from
    // 1 and stays as it is.
    return std::fabs(s - m) <= 1e-9 * std::max(1.0, std::fabs(s)) ? m : s;
}

double ArrondiSup(double q) {
    // Whole numbers, negative quantities and NaN leave here unchanged: trunc(-2.5) is -2, which is
    // not below -2.5. The negated test is what lets NaN through, since comparing with it is false.
    if (!(std::trunc(q) < q)) return q;
    // A sum whole in decimal keeps only binary noise above its whole number: it stays whole.
    // Any true fraction, however small, raises the quantity.
    const double proche = std::round(q);
    // Noise can fall on both sides of the whole number, hence round and not trunc: 2.0000000001
    // gives 2 and 2.9999999999 gives 3, while 2.1 is too far from 2 and goes on to trunc + 1 = 3.
    if (std::fabs(q - proche) <= 1e-9 * std::max(1.0, std::fabs(q))) return proche;
    return std::trunc(q) + 1;
}

QString TexteQuantite(double q) { return Nombres::Format(q).replace(QLatin1Char(','), QLatin1Char('.')); }

QString Nettoie(const QString& texte) { return Divers::RetireBalisesStyle(texte).replace(';', ','); }

QString Ligne(const QStringList& champs, QChar separateur) {
    const QChar remplacant = separateur == QLatin1Char('|') ? QLatin1Char('/') : QLatin1Char(',');
    QStringList propres;
    propres.reserve(champs.size());
    // Each field is taken by copy because replace works in place. With ";" the fields "a;b" and
    // "c" give "a,b;c", still two columns.
    for (QString c : champs) propres << c.replace(separateur, remplacant);
    return propres.join(separateur);
}

// With a width of 5, "ab" on side "G" gives "ab" and three spaces, and "abcdefg" on another side
// gives "cdefg". Cutting comes before padding, so a long text cannot push the next columns of a
// fixed-width line.
QString CadreTexte(const QString& texte, int largeur, const QString& cote) {
    if (cote == QLatin1String("G")) return texte.left(largeur).leftJustified(largeur, ' ');
    return texte.right(largeur).rightJustified(largeur, ' ');
}

void AjouteArticleExport(CollectionExport& c, int somme, const QString& chapitre, const QString& ref,
                         const QString& design, const QString& couleur, const QString& qte, const QString& unite,
                         const QString& pa, const QString& pu) {
    const ClassUnArticleExport a = Nouvelle(chapitre, ref, design, couleur, qte, unite, pa, pu);
    if (!somme) {
        c.Add(a);
        return;
    }
    // Articles merge when chapter, reference and unit agree. Designation, colour and prices are
    // outside the key, so articles that differ only there share one line. Without somme nothing
    // gets a key and each article keeps its own line.
    const QString cle = chapitre + '-' + ref + '-' + unite;
    if (!SommeSous(c, cle, qte)) c.Add(a, cle);
}

void AjouteArticleExportParRef(CollectionExport& c, int somme, const QString& chapitre, const QString& ref,
                               const QString& design, const QString& couleur, const QString& qte,
                               const QString& unite, const QString& pa, const QString& pu) {
    // An article without a reference is dropped in both modes, summed or not.
    if (ref.isEmpty()) return;
    if (!somme) {
        c.Add(Nouvelle(chapitre, ref, design, couleur, qte, unite, pa, pu));
        return;
    }
    const QString cle = ref + '-' + unite;
    // The key leaves out the chapter, so one line can gather articles from several chapters; its
    // chapter is left empty rather than showing that of the first article.
    if (!SommeSous(c, cle, qte)) c.Add(Nouvelle(QString(), ref, design, couleur, qte, unite, pa, pu), cle);
}

void AjouteArticleExportSansChapitre(CollectionExport& c, int somme, const QString& ref, const QString& design,
                                     const QString& qte, const QString& unite, const QString& pa, const QString& pu) {
    const ClassUnArticleExport a = Nouvelle(QString(), ref, design, QString(), qte, unite, pa, pu);
    if (!somme) {
        c.Add(a);
        return;
    }
    // Same key as AjouteArticleExportParRef, but an empty reference is accepted here: such
    // articles are filed under "-" and their unit.
    const QString cle = ref + '-' + unite;
    if (!SommeSous(c, cle, qte)) c.Add(a, cle);
}

void AjouteArticleExportAvecDessin(CollectionExport& c, int somme, const QString& dessin, const QString& ref,
                                   const QString& design, const QString& qte, const QString& unite, const QString& pa,
                                   const QString& pu) {
    ClassUnArticleExport a = Nouvelle(QString(), ref, design, QString(), qte, unite, pa, pu);
    if (!somme) {
        // The drawing is kept only on unsummed lines; a summed line can cover several drawings and
        // leaves the field empty.
        a.dessin = dessin;
        c.Add(a);
        return;
    }
    const QString cle = ref + '-' + unite;
    if (!SommeSous(c, cle, qte)) c.Add(a, cle);
}

void AjouteArticleExportAvecCommentaire(CollectionExport& c, int somme, const QString& ref, const QString& code_comm,
                                        const QString& commentaire, const QString& design, const QString& qte) {
    ClassUnArticleExport a;
    a.ref = ref;
    a.code_comm = code_comm;
    a.Commentaire = commentaire;
    a.design = design;
    a.qte = LitNombre(qte);
    if (!somme) {
        c.Add(a);
        return;
    }
    // When summing, the reference alone is the key, so an article without one is dropped. The
    // unsummed mode above has already kept it. The comment and its code on a summed line come from
    // the first article.
    if (ref.isEmpty()) return;
    if (!SommeSous(c, ref, qte)) c.Add(a, ref);
}

void AjouteArticleExportParRefSeule(CollectionExport& c, int somme, const QString& ref, const QString& design,
                                    double qte_milliemes, const QString& pu, const QString& unite) {
    ClassUnArticleExport a;
    a.ref = ref;
    a.design = design;
    a.PU = pu;
    a.unite = unite;
    a.qte = qte_milliemes;
    if (!somme) {
        c.Add(a);
        return;
    }
    // Quantities arrive here as counts of thousandths, so they are added directly, without the
    // rounding to the millionth in Somme: 1500 + 250 is 1750, that is 1.75. The unit is not part
    // of the key.
    if (ClassUnArticleExport* deja = c.Find(ref)) deja->qte += qte_milliemes;
    else c.Add(a, ref);
}

void AjouteChapitreExport(CollectionExport& chapitres, const QString& chapitre) {
    // The empty chapter is a chapter of its own; its key cannot be empty.
    const QString cle = QStringLiteral("#") + chapitre;
    // Keys ignore case, so "Mur" and "MUR" make one chapter, which keeps the spelling met first.
    if (chapitres.Contains(cle)) return;
    ClassUnArticleExport a;
    a.chapitre = chapitre;
    chapitres.Add(a, cle);
}

// The object keeps a reference to table, not a copy, so the table must outlive it. The values are
// copied.
ProjetMetre::ProjetMetre(const ClassTable& table, const QString& valeurs, bool avec_dessins)
    : m_table(table), m_valeurs(valeurs) {
    m_articles = Table(QStringLiteral("UnArticleDevisMetre"), erreur);
    if (avec_dessins) m_dessins = Table(QStringLiteral("UnDessinPlan"), erreur);
    // With a table missing, the lists stay empty and erreur holds the reason; callers must look at
    // it before they trust an empty project.
    if (erreur.isEmpty())
        for (int n = 0; n < 10; ++n) {
            m_lignes[n] = LignesLues(Valeur(NomArticles(n)), m_articles.get());
            if (avec_dessins) m_lignes_dessins[n] = LignesLues(Valeur(NomDessins(n)), m_dessins.get());
        }
    // Must come after the lists are loaded, since it notes their cells.
    NoteOrigines();
}

void ProjetMetre::NoteOrigines() {
    const QString projet = m_table.NomAffiche();
    const QStringList valeurs = m_valeurs.split('\t');
    // The project by its first field after the key (its number).
    const ClassAttribut* premier = m_table.ListeAttribut.Count() > 1 ? m_table.ListeAttribut.at(1).get() : nullptr;
    const QString fiche = premier && premier->indice >= 1 ? valeurs.value(premier->indice - 1) : QString();
    // An article's row first: the project's list cell holds it too, without its row.
    const auto note_liste = [&](const QString& nom_liste, const QStringList& lignes, const ClassTable* table) {
        // The drawings table is null when drawings were not asked for.
        if (!table) return;
        const auto* champ = m_table.ListeAttribut.Find(nom_liste);
        const QString liste = champ && *champ ? (*champ)->NomAffiche() : nom_liste;
        for (qsizetype r = 0; r < lignes.size(); ++r) {
            // A row that Windows-1252 can hold whole is passed over before its cells are split.
            if (Codec::PremierNonAnsi(lignes.at(r)).isEmpty()) continue;
            const QStringList cellules = lignes.at(r).split('\t');
            for (const auto& a : table->ListeAttribut)
                if (a && a->indice >= 1 && a->indice <= cellules.size())
                    m_origines.Note(cellules.at(a->indice - 1),
                                    {projet, liste + " / " + a->NomAffiche(), QString::number(r + 1), fiche});
        }
    };
    for (int n = 0; n < 10; ++n) {
        note_liste(NomArticles(n), m_lignes[n], m_articles.get());
        note_liste(NomDessins(n), m_lignes_dessins[n], m_dessins.get());
    }
    for (const auto& a : m_table.ListeAttribut)
        if (a && a->indice >= 1 && a->indice <= valeurs.size())
            m_origines.Note(valeurs.at(a->indice - 1), {projet, a->NomAffiche(), QString(), fiche});
}

QString ProjetMetre::NomArticles(int n) {
    // The tenth name breaks the series: n = 0 gives "Articles1", n = 8 "Articles9", but n = 9
    // "Articles010". The drawings lists follow the same rule.
    return n == 9 ? QStringLiteral("Articles010") : QStringLiteral("Articles") + QString::number(n + 1);
}

QString ProjetMetre::NomDessins(int n) {
    return n == 9 ? QStringLiteral("ListeDessins010") : QStringLiteral("ListeDessins") + QString::number(n + 1);
}

QString ProjetMetre::Valeur(const QString& nom) const { return BD().GetValAttrDansListeStr(m_table, m_valeurs, nom); }

// n must be 0 to 9: at() throws outside that range.
QStringList ProjetMetre::Articles(int n) const { return m_lignes.at(n); }

QStringList ProjetMetre::Dessins(int n) const { return m_lignes_dessins.at(n); }

QStringList ProjetMetre::TousArticles() const {
    QStringList toutes;
    for (const QStringList& l : m_lignes) toutes += l;
    return toutes;
}

QString ProjetMetre::Cellule(const QString& ligne, const QString& nom) const {
    // Without the table the field name itself is returned, not an empty text.
    return m_articles ? BD().GetValAttrDansListeStr(*m_articles, ligne, nom) : nom;
}

QString ProjetMetre::CelluleDessin(const QString& ligne, const QString& nom) const {
    return m_dessins ? BD().GetValAttrDansListeStr(*m_dessins, ligne, nom) : nom;
}

bool Ecrit(const QString& chemin, const Sortie& s, const Codec::OriginesNonAnsi* origines) {
    // A writer's own refusal comes first, before its text is examined or anything is written.
    if (!s.erreur.isEmpty()) {
        Plateforme::MsgBox(s.erreur, Plateforme::Boutons::OK);
        return false;
    }
    // A peer's format has no reference for a character Windows-1252 lacks: the export is
    // refused whole, naming where the character is.
    if (!s.forme) {
        const Codec::OriginesNonAnsi aucune;
        // All the files are checked before the first write, so a bad character in the last one
        // also stops the others. Without origines an empty set is used, and the refusal can then
        // name no place.
        for (const Fichier& f : s.fichiers) {
            const QString refus = (origines ? *origines : aucune).Refus(f.texte);
            if (refus.isEmpty()) continue;
            Plateforme::MsgBox(refus, Plateforme::Boutons::OK, QStringLiteral("Attention"));
            return false;
        }
    }
    const auto ecrit = [&](const QString& texte, const QString& cible) {
        return s.forme ? Disque::EcritTexte(cible, texte, *s.forme) : Disque::EcritTexte(cible, texte);
    };
    // A single file without a name goes to chemin itself. Otherwise chemin is a prefix joined
    // directly to each file name, so it must end with its separator.
    if (s.fichiers.size() == 1 && s.fichiers.at(0).nom.isEmpty()) {
        const QString& texte = s.fichiers.at(0).texte;
        if (!(s.forme ? Divers::EcritFichierTexte(texte, chemin, *s.forme) : Divers::EcritFichierTexte(texte, chemin)))
            return false;
    } else {
        // Every file written beside the old ones first; then all of them put in place, or
        // none: the old files stay until every new one is in.
        QList<Remplacement::Etape> etapes;
        // Name of a side folder handed to Remplace with the steps; it is created only once all the
        // new files are written.
        const QString cote = Disque::Provisoire(chemin + QStringLiteral("export"), QStringLiteral("anciens"));
        // Clean-up for every failure below: removes the new files still waiting, then the side
        // folder, and tells the user. The existence test is needed because a step may have no file
        // yet, or no longer have it at its source.
        const auto echec = [&](const QString& fichier) {
            for (const Remplacement::Etape& e : etapes)
                if (Disque::Existe(e.source)) Disque::Supprime(e.source);
            Disque::SupprimeDossier(cote);
            Plateforme::MsgBox(QStringLiteral("Erreur lors de l'écriture du fichier: ") + fichier,
                               Plateforme::Boutons::OK);
            return false;
        };
        for (const Fichier& f : s.fichiers) {
            // The step is recorded before its file is written, so that a write failing halfway is
            // covered by the clean-up.
            etapes.append({Disque::Provisoire(chemin + f.nom, QStringLiteral("nouveau")), chemin + f.nom, QString()});
            if (!ecrit(f.texte, etapes.last().source)) return echec(chemin + f.nom);
        }
        if (!Disque::CreeDossier(cote)) return echec(chemin + s.fichiers.first().nom);
        // An empty answer means that all the files are in place; any other text is shown as the
        // file that failed.
        if (const QString refus = Remplacement::Remplace(etapes, cote); !refus.isEmpty()) return echec(refus);
        Disque::SupprimeDossier(cote);
    }
    Plateforme::MsgBox(QStringLiteral("Export terminé"), Plateforme::Boutons::OK, QStringLiteral("Confirmation"));
    return true;
}

} // namespace ExportSpecifique

namespace ExportSpecifique {

namespace {

// A target that the user may not replace (a read-only file, as one held by its reader).
bool Remplacable(const QString& chemin) { return !Disque::Existe(chemin) || !Disque::LectureSeule(chemin); }

// True means stop: the user has already been told. A target that does not exist yet passes.
bool RefuseRemplacement(const QString& chemin) {
    if (Remplacable(chemin)) return false;
    Plateforme::MsgBox(QStringLiteral("Erreur lors du remplacement du fichier...\r\nVérifier qu'il n'est pas actuellement "
                                      "ouvert."),
                       Plateforme::Boutons::OK);
    return true;
}

} // namespace

void GeneMetreCSV1(const QString& valeurs, const ClassTable& table, const QString& chemin, int somme,
                   const std::array<int, 16>& colonnes) {
    const ProjetMetre p(table, valeurs);
    // Ecrit gets a pointer into p, so p must stay alive until it returns; the other writers below
    // follow the same pattern.
    Ecrit(chemin, TexteCSV1(p, somme, colonnes), &p.Origines());
}

void GeneMetreAlfagec(const QString& valeurs, const ClassTable& table, const QString& chemin, int somme) {
    const ProjetMetre p(table, valeurs);
    Ecrit(chemin, TexteAlfagec(p, somme), &p.Origines());
}

void GeneMetreEvolubat(const QString& valeurs, const ClassTable& table, const QString& chemin, int somme) {
    // The last argument loads the drawing lists too; a missing "UnDessinPlan" table then sets
    // p.erreur, which it does not for writers that read articles only.
    const ProjetMetre p(table, valeurs, true);
    Ecrit(chemin, TexteEvolubat(p, somme), &p.Origines());
}

void GeneMetreUnionMateriaux(const QString& valeurs, const ClassTable& table, const QString& chemin, int somme) {
    const ProjetMetre p(table, valeurs, true);
    Ecrit(chemin, TexteUnionMateriaux(p, somme), &p.Origines());
}

void GeneMetreRubis(const QString& valeurs, const ClassTable& table, const QString& chemin, int somme) {
    // Tested before the project is read, so a locked target costs no work.
    if (RefuseRemplacement(chemin)) return;
    const ProjetMetre p(table, valeurs);
    Ecrit(chemin, TexteRubis(p, somme), &p.Origines());
}

void GeneMetreRubisV2(const QString& valeurs, const ClassTable& table, const QString& chemin, int somme) {
    if (RefuseRemplacement(chemin)) return;
    const ProjetMetre p(table, valeurs);
    Ecrit(chemin, TexteRubisV2(p, somme), &p.Origines());
}

void GeneMetreSefor(const QString& valeurs, const ClassTable& table, const QString& chemin, int somme) {
    if (RefuseRemplacement(chemin)) return;
    const ProjetMetre p(table, valeurs);
    Ecrit(chemin, TexteSefor(p, somme), &p.Origines());
}

void GeneMetreDistel(const QString& valeurs, const ClassTable& table, const QString& chemin, int somme) {
    const ProjetMetre p(table, valeurs);
    Ecrit(chemin, TexteDistel(p, somme), &p.Origines());
}

void GeneMetreGesi(const QString& valeurs, const ClassTable& table, const QString& chemin, int somme) {
    const ProjetMetre p(table, valeurs);
    Ecrit(chemin, TexteGesi(p, somme), &p.Origines());
}

void GeneMetreOpenEntreprise(const QString& valeurs, const ClassTable& table, const QString& chemin, int somme,
                             const QString& societe, const QString& agence, const QString& type) {
    const ProjetMetre p(table, valeurs);
    Ecrit(chemin, TexteOpenEntreprise(p, somme, societe, agence, type), &p.Origines());
}

void GeneMetreOpenPro(const QString& valeurs, const ClassTable& table, const QString& chemin) {
    const ProjetMetre p(table, valeurs);
    Ecrit(chemin, TexteOpenPro(p), &p.Origines());
}

void GeneMetreCCL(const QString& valeurs, const ClassTable& table, const QString& chemin, int somme) {
    const ProjetMetre p(table, valeurs);
    Ecrit(chemin, TexteCCL(p, somme), &p.Origines());
}

void GeneMetreWinnmat(const QString& valeurs, const ClassTable& table, const QString& chemin, int somme) {
    const ProjetMetre p(table, valeurs);
    Ecrit(chemin, TexteWinnmat(p, somme), &p.Origines());
}

void GeneMetreSesame(const QString& valeurs, const ClassTable& table, const QString& chemin, int somme) {
    const ProjetMetre p(table, valeurs);
    Ecrit(chemin, TexteSesame(p, somme), &p.Origines());
}

void GeneMetreToutFaire(const QString& valeurs, const ClassTable& table, const QString& dossier) {
    const ProjetMetre p(table, valeurs);
    Ecrit(dossier, TexteToutFaire(p), &p.Origines());
}

void GeneMetreBatappli(const QString& valeurs, const ClassTable& table, const QString& chemin) {
    const ProjetMetre p(table, valeurs);
    const Sortie s = TexteBatappli(p);
    // An output with an error may hold no file, hence the test before at(0). After the refusals
    // below, the code counts on one file being there.
    const QString refus = p.Origines().Refus(s.fichiers.isEmpty() ? QString() : s.fichiers.at(0).texte);
    if (!s.erreur.isEmpty() || !refus.isEmpty()) {
        // Ecrit has the messages for both an error and a refused character, so it is called for
        // them here; the normal case writes directly.
        Ecrit(chemin, s, &p.Origines());
        return;
    }
    if (!Divers::EcritFichierTexte(s.fichiers.at(0).texte, chemin)) return;
    // The confirmation depends on the file being found at its path after the write, not on the
    // write's result alone.
    if (Disque::EstFichier(chemin))
        Plateforme::MsgBox(QStringLiteral("Export terminé"), Plateforme::Boutons::OK, QStringLiteral("Confirmation"));
    else
        Plateforme::MsgBox(QStringLiteral("Impossible d'écrire le fichier !.. Vérifier que vous avez bien les droits."),
                           Plateforme::Boutons::OK);
}

void GeneMetreGene(const QString& valeurs, const ClassTable& table, const QString& chemin) {
    // Where a refused character is: the project, and the article's list, field and row.
    const ProjetMetre projet(table, valeurs, false);
    // The text is built from the table and the values directly; projet serves only to locate
    // characters. Its erreur is not consulted, so a missing article table does not stop this
    // export, and only the project's own fields are then noted.
    Ecrit(chemin, TexteGene(table, valeurs), &projet.Origines());
}

} // namespace ExportSpecifique
