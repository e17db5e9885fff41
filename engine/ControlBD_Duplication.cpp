// Records copied as new records with their child files and attachments (duplication, and
// import from an exchange folder), and records written with theirs into an exchange folder.
#include "engine/ControlBD.h"

#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/services/DiversFichiers.h"
#include "core/services/DiversHtml.h"
#include "core/EtatApplication.h"
#include "core/services/MultiUser.h"
#include "core/modele/ClassApplication.h"
#include "platform/Messages.h"

#include <algorithm>
#include <cerrno>

namespace {

// Rows are separated by this in a table's text and cells by TABs; the splits and joins below rely
// on both.
const QString CRLF = QStringLiteral("\r\n");
// The record holds only a photo's number, not the kind of file behind it, so each of these is
// tried: number 0000012 may have P0000012.jpg and P0000012T.jpg. The suffix follows the number
// directly, hence the dots in the list.
const char* const SuffixesPhoto[] = {".jpg", ".gif", ".pdf", ".swf", ".doc", ".xls", ".pps", "T.jpg"};

// Only in this mode do copies and exports follow TABLE and INFOS cells down to child files. With
// no application loaded the answer is no.
bool UnFichierParFils() {
    const auto& appli = G_frmMain().G_Application;
    return appli && appli->FonctionnementBD == QLatin1String("UN_FICHIER_PAR_FILS");
}

// The comparison is case-sensitive: callers pass a type already in upper case, and the prefix must
// be written in upper case too.
bool Commence(const QString& type, const char* debut) { return type.startsWith(QLatin1String(debut)); }

// A cell of type HTML:VAL holds its text itself rather than a page's number, so it falls through
// to the plain copy of the value.
bool EstPageHtml(const ClassAttribut& attr) {
    return Commence(attr.TypeAttr.toUpper(), "HTML") && attr.TypeAttr != QLatin1String("HTML:VAL");
}

// The child table named by the second ":" part of a TABLE or INFOS type; null when unknown.
ClassTable* TableFille(const ClassAttribut& attr) {
    // "TABLE:LIGNES" looks up LIGNES; a type without ":" looks up an empty name.
    auto* t = G_frmMain().G_ListeTables.Find(attr.TypeAttr.section(':', 1, 1));
    // Find points at the list's entry, which can itself be empty, so both levels are tested. The
    // list keeps ownership of the table returned.
    return t && *t ? t->get() : nullptr;
}

// Special rows keep their marker in a child table's copy.
QString MarqueLigne(const QString& cellule1) {
    for (const char* m : {"TiTrE:", "SePaRaTeUr:", "SsToTaUx:"})
        if (cellule1.startsWith(QLatin1String(m))) return cellule1;
    // An ordinary row gives an empty string, which CopieTableFille puts in the first cell of the
    // copied row.
    return QString();
}

// Puts a descriptor's folder (and file path) back however the copy ends.
class DossierRendu {
public:
    // Must be built before the descriptor is changed, since it saves the values found at that
    // moment. The table is held by reference and has to outlive this object.
    DossierRendu(ClassTable& t, bool chemin_aussi) : m_t(t), m_dossier(t.dossier), m_fichier(t.NomFichier),
                                                     m_chemin(chemin_aussi) {}
    // Runs when a counter error unwinds the copy too; otherwise the shared child descriptor would
    // go on pointing at another table's folder. In nested copies of the same table the inner
    // values go back first, then the outer ones.
    ~DossierRendu() {
        m_t.dossier = m_dossier;
        if (m_chemin) m_t.NomFichier = m_fichier;
    }
    DossierRendu(const DossierRendu&) = delete;
    DossierRendu& operator=(const DossierRendu&) = delete;

private:
    ClassTable& m_t;
    QString m_dossier;
    QString m_fichier;
    bool m_chemin;
};

} // namespace

// How a row is copied: from the table's own folder (duplication) or from an exchange folder.
struct ControlBD::CopieEnregistrement {
    bool import = false;
    // Used only when import is true, and written without a final backslash: one is added at each
    // use.
    QString path_import;
    // Names of fields that keep the new record's default instead of the source's value. They
    // belong to the top table, so the list is emptied before going down to a child.
    QStringList exclus;
    // Passed on to GetNouvelleInstance; when false in an import, CLE cells also take the value
    // read from the source row.
    bool gene_CLE = true;
    bool marque_titre = true;
    bool creation_mysql = true;
};

// The outermost copy shows what it refused, once.
struct ControlBD::AppelCopie {
    // The refusals, visits and failures are members of ControlBD shared by nested calls, and only
    // depth 0 empties them. Pasting rows opens depth 1, each record copied depth 2, its child
    // records depth 3. Emptying the visits at the start also drops keys left by a copy that ended
    // in an exception, which skips their removeLast.
    explicit AppelCopie(ControlBD& bd) : m_bd(bd) {
        if (m_bd.m_copie_profondeur++ == 0) {
            m_bd.m_copie_refus.clear();
            m_bd.m_copie_visites.clear();
            m_bd.m_export_echecs.clear();
        }
    }
    ~AppelCopie() {
        // The decrement comes first in the test so that every exit counts down, whether or not
        // there is something to show. Export failures are not shown here: the export methods
        // return them.
        if (--m_bd.m_copie_profondeur > 0 || m_bd.m_copie_refus.isEmpty()) return;
        const QString texte = QString::fromUtf8("Ces valeurs ne peuvent pas nommer un fichier (un numéro à 7 chiffres "
                                                "ou un nom simple est attendu) ; leurs fichiers ne sont pas copiés :") +
                              CRLF + m_bd.m_copie_refus.join(CRLF);
        m_bd.m_copie_refus.clear();
        Plateforme::MsgBox(texte, Plateforme::Boutons::OK, QStringLiteral("Attention"));
    }
    AppelCopie(const AppelCopie&) = delete;
    AppelCopie& operator=(const AppelCopie&) = delete;
    ControlBD& m_bd;
};

// Only the characters 0 to 9 count, not the digits of other scripts: "0000123" passes, "123" and
// "000012a" do not.
bool ControlBD::EstNoInstance(const QString& texte) {
    if (texte.size() != 7) return false;
    for (const QChar c : texte)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// Without separators or a colon the value stays one name inside the folder it is joined to, and
// cannot lead to another folder or drive. Spaces and inner dots are allowed.
bool ControlBD::EstNomSimple(const QString& texte) {
    if (texte.isEmpty() || texte == QLatin1String(".") || texte == QLatin1String("..")) return false;
    for (const QChar c : texte)
        if (c == u'\\' || c == u'/' || c == u':' || c.unicode() < 32) return false;
    return true;
}

// Stricter than EstNomSimple: "a..b" is a simple name but is refused here.
bool ControlBD::EstBaseNomSure(const QString& texte) { return EstNomSimple(texte) && !texte.contains(QLatin1String("..")); }

// An empty cell just means that there is no file, so it is turned down without being reported.
// Anything else that is not a number is noted with its field's name, for the message shown when
// the outermost AppelCopie ends.
bool ControlBD::NumeroDeFichier(const ClassAttribut& attr, const QString& valeur) {
    if (valeur.isEmpty()) return false;
    if (EstNoInstance(valeur)) return true;
    m_copie_refus << QString::fromUtf8("champ « ") + attr.Nom + QString::fromUtf8(" » : « ") + valeur +
                         QString::fromUtf8(" »");
    return false;
}

// An empty value would be reported as a refusal here, unlike in NumeroDeFichier, so callers test
// for emptiness first.
bool ControlBD::BaseDeFichier(const ClassAttribut& attr, const QString& valeur) {
    if (EstBaseNomSure(valeur)) return true;
    m_copie_refus << QString::fromUtf8("champ « ") + attr.Nom + QString::fromUtf8(" » : « ") + valeur +
                         QString::fromUtf8(" »");
    return false;
}

QString ControlBD::DupliqueInstance(ClassTable& la_table, const QString& valeur_instance,
                                    const QString& liste_attr_pas_duplique) {
    CopieEnregistrement c;
    // Splitting an empty string would give a list of one empty name rather than an empty list.
    if (!liste_attr_pas_duplique.isEmpty()) c.exclus = liste_attr_pas_duplique.split(';');
    return CopieUneInstance(la_table, valeur_instance, c);
}

QString ControlBD::ImporteInstance(ClassTable& la_table, const QString& valeur_instance, const QString& path_import,
                                   bool gene_CLE) {
    CopieEnregistrement c;
    c.import = true;
    c.path_import = path_import;
    c.gene_CLE = gene_CLE;
    c.marque_titre = false;
    return CopieUneInstance(la_table, valeur_instance, c);
}

QStringList ControlBD::DupliqueLignesPressePapier(ClassTable& la_table, const QString& presse_papier) {
    // The first line names the table and each later one is a record; the empty piece after a final
    // CR LF is skipped in the loop.
    QStringList lignes = presse_papier.split(CRLF);
    // Rows of another table (a name that only begins like this one's included) never come in.
    if (lignes.isEmpty() || lignes.first() != la_table.NomTable) return {};
    lignes.removeFirst();
    // Opened around the whole loop so that the refusals of all the rows come in one message
    // instead of one per row.
    AppelCopie appel(*this);
    QStringList nouvelles;
    try {
        for (const QString& ligne : lignes) {
            if (ligne.isEmpty()) continue;
            nouvelles << DupliqueInstance(la_table, ligne, la_table.ListeAttrPasCopierColler);
        }
    } catch (const ErreurCompteur&) {
        // The counter told the user; the rows made so far are pasted.
    }
    return nouvelles;
}

// Starts from a new record with its own fresh numbers, then decides field by field: keep the fresh
// number and copy the files under it, or take the source's value. Child tables and attachments are
// written on the way, but the row itself is only returned: saving it is up to the caller.
QString ControlBD::CopieUneInstance(ClassTable& la_table, const QString& valeur_instance,
                                    const CopieEnregistrement& c) {
    AppelCopie appel(*this);
    const QString app = G_frmMain().G_AppPath;
    const QStringList source = valeur_instance.split('\t');
    QStringList neuves = GetNouvelleInstance(la_table, nullptr, false, false, false, c.gene_CLE, QString(), c.creation_mysql)
                             .split('\t');
    // The new row is padded to this many cells so that every neuves[k] below exists.
    const qsizetype nb = la_table.ListeAttribut.Count();
    while (neuves.size() < nb) neuves << QString();
    const QString dossier_table = app + '\\' + la_table.dossier;
    const QString origine = c.import ? c.path_import : dossier_table;
    const bool par_fils = UnFichierParFils();

    for (qsizetype k = 1; k < nb; ++k) {
        const ClassAttribut& attr = *la_table.ListeAttribut.at(k);
        // The cell keeps its default, and no file or child is copied for it.
        if (c.exclus.contains(attr.Nom)) continue;
        // A cell missing from a short row leaves the default in place, whereas a cell that is
        // present but empty overwrites it.
        const bool presente = k < source.size();
        const QString ancienne = presente ? source.at(k) : QString();
        QString& neuve = neuves[k];
        const QString type = attr.TypeAttr.toUpper();

        if (Commence(type, "PHOTO")) {
            // Both numbers become parts of file names, so both must be 7 digits. When the old one
            // is refused, the cell keeps its fresh number with no file behind it.
            if (!NumeroDeFichier(attr, ancienne) || !EstNoInstance(neuve)) continue;
            for (const char* s : SuffixesPhoto)
                Divers::CopieFichierSilencieux(origine + QStringLiteral("\\Photos\\P") + ancienne + QLatin1String(s),
                                               dossier_table + QStringLiteral("\\Photos\\P") + neuve + QLatin1String(s));
        } else if (Commence(type, "TABLE") || Commence(type, "INFOS")) {
            if (!par_fils) continue;
            ClassTable* fils = TableFille(attr);
            const QString o = Divers::LibelleDePaire(ancienne);
            const QString n = Divers::LibelleDePaire(neuve);
            if (!fils || !NumeroDeFichier(attr, o) || !EstNoInstance(n)) continue;
            // A record that names itself among its own children is copied once.
            const QString cle = fils->NomTable + '|' + o;
            // The list holds the path from the top record down to here, not everything copied so
            // far: two sibling cells naming the same child each get their own copy, and only a
            // child met again below itself is skipped.
            if (m_copie_visites.contains(cle)) continue;
            m_copie_visites << cle;
            // Every descendant file of a record lies in the folder of its top table.
            DossierRendu rendu(*fils, !c.import);
            if (c.import) fils->dossier = la_table.dossier;
            else fils->NouveauDossier(la_table.dossier);
            // An exchange folder is flat, with child files directly in it as
            // ExporteFichiersInstance writes them, while a duplication reads from the table's own
            // folder. Both paths need the descriptor's folder already changed above.
            const QString de = (c.import ? c.path_import + '\\' + fils->BasenameFichier : app + '\\' + fils->NomFichier) + o;
            const QString vers =
                (c.import ? dossier_table + '\\' + Divers::NomDuFichier(fils->NomFichier) : app + '\\' + fils->NomFichier) + n;
            if (Commence(type, "TABLE")) {
                CopieTableFille(*fils, de, vers, c);
            } else {
                // A record that is not found can come back as its key alone, so a text equal to
                // the number counts as nothing to copy.
                const QString texte = GetUneInstanceDansBD(de, *fils, o);
                if (!texte.isEmpty() && texte != o) {
                    CopieEnregistrement sous = c;
                    sous.exclus.clear();
                    // Kept in a variable because SaveUneInstanceDansBD takes the text by reference
                    // and may put the key in front of it.
                    QString copie = CopieUneInstance(*fils, texte, sous);
                    SaveUneInstanceDansBD(vers, copie, *fils, n);
                    QString code = Divers::CodeDePaire(ancienne);
                    if (!c.import) {
                        QString libelle;
                        Divers::SeparePaireAvecPointilles(ancienne, code, libelle);
                    }
                    // The cell keeps its code and now points at the child's copy instead of the
                    // source's child.
                    neuve = Divers::FaitPaire(code, n);
                }
            }
            m_copie_visites.removeLast();
        } else if (Commence(type, "DOCUMENT") || EstPageHtml(attr)) {
            if (!NumeroDeFichier(attr, ancienne) || !EstNoInstance(neuve)) continue;
            const QString de = origine + QStringLiteral("\\Documents\\D");
            const QString vers = dossier_table + QStringLiteral("\\Documents\\D");
            if (Commence(type, "HTML")) {
                Divers::CopieFichierSilencieux(de + ancienne + QStringLiteral(".htm"), vers + neuve + QStringLiteral(".htm"));
                const QString compagnon = de + ancienne + QStringLiteral("_fichiers");
                // A page without a companion folder has no folder name to correct, so the copy
                // made above is enough.
                if (!Divers::DossierExiste(compagnon)) continue;
                Divers::CopieDossier(compagnon, vers + neuve + QStringLiteral("_fichiers"));
                // The new page names its own companion folder.
                const QString page = vers + neuve + QStringLiteral(".htm");
                if (!Divers::FichierExiste(page)) continue;
                QString texte;
                try {
                    texte = Divers::LitFichierTexte(page);
                } catch (const Divers::ErreurFichier&) {
                    continue;
                }
                // For a page copied from 0000012 to 0000345, "0000012_fichiers" becomes
                // "0000345_fichiers". The page is written again only if something was replaced.
                if (Divers::RemplaceDansRichText(texte, ancienne + QStringLiteral("_fichiers"),
                                                 neuve + QStringLiteral("_fichiers")))
                    Disque::EcritTexte(page, texte, Codec::Forme::Page);
            } else {
                // The last three characters of the type give the extension: "DOCUMENT:PDF" gives
                // ".pdf".
                const QString ext = QStringLiteral(".") + attr.TypeAttr.right(3).toLower();
                Divers::CopieFichierSilencieux(de + ancienne + ext, vers + neuve + ext);
            }
        } else if (Commence(type, "ZONE_CARTO")) {
            const QStringList parties = ancienne.split(':');
            // The cell reads base:extension:x:y, so "0000012:jpg:5:8" stands for the file
            // PL0000012.jpg. With fewer parts, or without the first two, there is no file to copy
            // and the default stays.
            if (parties.size() < 4 || parties.at(0).isEmpty() || parties.at(1).isEmpty()) continue;
            if (!BaseDeFichier(attr, parties.at(0)) || !BaseDeFichier(attr, parties.at(1))) continue;
            // The new name is drawn only after the checks, so a refused cell uses none up.
            const QString m = GetNomFichierInstance();
            neuve = m + ':' + parties.at(1) + ':' + parties.at(2) + ':' + parties.at(3);
            Divers::CopieFichierSilencieux(origine + QStringLiteral("\\Photos\\PL") + parties.at(0) + '.' + parties.at(1),
                                           dossier_table + QStringLiteral("\\Photos\\PL") + m + '.' + parties.at(1));
        } else if (Commence(type, "CLE")) {
            // Elsewhere a copy gets a key of its own, so that two records do not share one.
            if (c.import && !c.gene_CLE && presente) neuve = ancienne;
        } else if (Commence(type, "COURBE")) {
            // The curve's picture is drawn again from the record's values: its fresh number
            // keeps the copy from overwriting the source's picture.
        } else if (presente) {
            neuve = ancienne;
        }
    }
    if (c.marque_titre && valeur_instance.startsWith(QLatin1String("TiTrE:"))) neuves[0] = QStringLiteral("TiTrE:");
    return neuves.join('\t');
}

void ControlBD::CopieTableFille(ClassTable& fils, const QString& source, const QString& cible,
                                const CopieEnregistrement& c) {
    // With no source file no child file is created; the new parent's number simply has none yet.
    if (!Divers::FichierExiste(source)) return;
    CopieEnregistrement sous = c;
    sous.exclus.clear();
    // The first cell is set from MarqueLigne below, which handles all three markers and not only
    // the title's.
    sous.marque_titre = false;
    // Child rows of a MySQL table come back from the base with their parent: none is created here.
    sous.creation_mysql = false;
    QStringList lignes;
    // The forced read goes past the one-entry cache and the preloaded tables to the file itself.
    const QString contenu = GetContenuUneBD(source, fils, true);
    // Each child row becomes a record of its own: its children and files are copied too.
    for (const QString& ligne : contenu.split(CRLF, Qt::SkipEmptyParts)) {
        QStringList cellules = CopieUneInstance(fils, ligne, sous).split('\t');
        cellules[0] = MarqueLigne(ligne.section('\t', 0, 0));
        lignes << cellules.join('\t');
    }
    // Written once, after all the rows. A child table without rows still gets its file, holding
    // the header alone.
    SaveContenuUneBD(lignes.join(CRLF), cible, fils);
}

QStringList ControlBD::ExporteInstance(ClassTable& la_table, const QString& valeur_instance,
                                       const QString& dossier_export, const QString& no_instance, bool avec_documents,
                                       const QString& dossier_pere) {
    const QStringList cellules = valeur_instance.split('\t');
    // A row without a TAB holds no field to export; the empty list returned reads as success.
    if (cellules.size() < 2) return {};
    AppelCopie appel(*this);
    if (!m_export_echecs.isEmpty()) return m_export_echecs;
    for (const char* sous : {"", "\\Documents", "\\Photos", "\\Courbes", "\\Archives"}) {
        const QString dossier = dossier_export + QLatin1String(sous);
        // Cleared first so that the cause reported belongs to this call and not to an earlier one.
        errno = 0;
        if (!Disque::CreeDossier(dossier)) {
            m_export_echecs << dossier + QStringLiteral(" (") + Disque::CauseErreur(errno) + ')';
            return m_export_echecs;
        }
    }
    QString valeur = valeur_instance;
    // Without a number this is a top record, written as a table file of one row under the exchange
    // name. With one it is a child record, written under its table's base name and number, such as
    // base + 0000012.
    if (no_instance.isEmpty()) {
        const QString fichier = dossier_export + '\\' + NomFichierEchange(la_table);
        if (!SaveContenuUneBD(valeur, fichier, la_table)) {
            m_export_echecs << fichier;
            return m_export_echecs;
        }
    } else {
        SaveUneInstanceDansBD(dossier_export + '\\' + la_table.BasenameFichier + no_instance, valeur, la_table,
                              no_instance);
    }
    ExporteFichiersInstance(la_table, cellules, dossier_export, avec_documents, dossier_pere);
    return m_export_echecs;
}

QStringList ControlBD::ExporteInstances(ClassTable& la_table, const QStringList& lignes,
                                        const QString& dossier_export, bool avec_documents) {
    AppelCopie appel(*this);
    QStringList ecrites;
    for (const QString& ligne : lignes) {
        if (!ligne.contains('\t')) continue;
        // The first failed write ends the export: what follows would be as incomplete.
        if (!ExporteInstance(la_table, ligne, dossier_export, QString(), avec_documents, la_table.dossier).isEmpty())
            return m_export_echecs;
        ecrites << ligne;
    }
    const QString fichier = dossier_export + '\\' + NomFichierEchange(la_table);
    // Each ExporteInstance call above wrote this same file with its own row alone, so from two
    // rows on it is written again with all of them. A single row is already there as it should be.
    if (ecrites.size() > 1 && !SaveContenuUneBD(ecrites.join(CRLF), fichier, la_table)) m_export_echecs << fichier;
    return m_export_echecs;
}

void ControlBD::CopieExportee(const QString& source, const QString& cible) {
    // A file missing at its source is no failure: the record names a file it never had.
    if (!m_export_echecs.isEmpty() || !Disque::EstFichier(source)) return;
    errno = 0;
    if (!Divers::CopieFichierSilencieux(source, cible))
        m_export_echecs << cible + QStringLiteral(" (") + Disque::CauseErreur(errno) + ')';
}

QString ControlBD::DossierEchange() {
    return G_frmMain().G_AppPath + '\\' + MultiUser::G_Utilisateur + QStringLiteral("\\EXPORT");
}

// Both export methods take the name from here, which is what lets the final write of
// ExporteInstances replace the one-row files.
QString ControlBD::NomFichierEchange(const ClassTable& la_table) {
    return la_table.NomFichierTableDansCAB.isEmpty() ? la_table.BasenameFichier : la_table.NomFichierTableDansCAB;
}

// Unlike a copy, an export keeps every number, so files keep their names and the cells are only
// read. It calls itself for the rows of TABLE children and goes through ExporteInstance for INFOS
// ones; dossier_pere passes down unchanged because descendants' files lie in the top table's
// folder.
void ControlBD::ExporteFichiersInstance(ClassTable& la_table, const QStringList& cellules,
                                        const QString& dossier_export, bool avec_documents,
                                        const QString& dossier_pere) {
    const QString origine = G_frmMain().G_AppPath + '\\' + dossier_pere;
    const bool par_fils = UnFichierParFils();
    // A row may have fewer cells than the table has fields, or more; only the pairs that exist are
    // looked at.
    const qsizetype nb = std::min<qsizetype>(la_table.ListeAttribut.Count(), cellules.size());
    for (qsizetype k = 1; k < nb && m_export_echecs.isEmpty(); ++k) {
        const ClassAttribut& attr = *la_table.ListeAttribut.at(k);
        const QString& valeur = cellules.at(k);
        const QString type = attr.TypeAttr.toUpper();
        if (Commence(type, "PHOTO")) {
            // The flag is tested first, so an export without documents reports no refusal for
            // numbers it would not use.
            if (!avec_documents || !NumeroDeFichier(attr, valeur)) continue;
            for (const char* s : SuffixesPhoto)
                CopieExportee(origine + QStringLiteral("\\Photos\\P") + valeur + QLatin1String(s),
                              dossier_export + QStringLiteral("\\Photos\\P") + valeur + QLatin1String(s));
        } else if (Commence(type, "TABLE") || Commence(type, "INFOS")) {
            if (!par_fils) continue;
            ClassTable* fils = TableFille(attr);
            const QString n = Divers::LibelleDePaire(valeur);
            if (!fils || !NumeroDeFichier(attr, n)) continue;
            const QString cle = fils->NomTable + '|' + n;
            // The same guard as in CopieUneInstance: a record found again among its own
            // descendants would otherwise recurse without end.
            if (m_copie_visites.contains(cle)) continue;
            m_copie_visites << cle;
            const QString de = origine + '\\' + fils->BasenameFichier;
            CopieExportee(de + n, dossier_export + '\\' + fils->BasenameFichier + n);
            if (Commence(type, "TABLE")) {
                // The child rows' own children and files go with them.
                if (Divers::FichierExiste(de + n)) {
                    const QString contenu = GetContenuUneBD(de + n, *fils, true);
                    for (const QString& ligne : contenu.split(CRLF, Qt::SkipEmptyParts))
                        ExporteFichiersInstance(*fils, ligne.split('\t'), dossier_export, avec_documents, dossier_pere);
                }
            } else {
                const QString texte = GetUneInstanceDansBD(de + n, *fils, n);
                if (!texte.isEmpty() && texte != n)
                    ExporteInstance(*fils, texte, dossier_export, n, avec_documents, dossier_pere);
            }
            m_copie_visites.removeLast();
        } else if (Commence(type, "DOCUMENT") || EstPageHtml(attr)) {
            if (!avec_documents || !NumeroDeFichier(attr, valeur)) continue;
            if (Commence(type, "HTML")) {
                QString tampon;
                Divers::CopiePageHtml(tampon, origine + QStringLiteral("\\Documents\\D") + valeur + QStringLiteral(".htm"),
                                      dossier_export + QStringLiteral("\\Documents\\D") + valeur + QStringLiteral(".htm"),
                                      false);
            } else {
                const QString ext = QStringLiteral(".") + attr.TypeAttr.right(3).toLower();
                CopieExportee(origine + QStringLiteral("\\Documents\\D") + valeur + ext,
                              dossier_export + QStringLiteral("\\Documents\\D") + valeur + ext);
            }
        } else if (Commence(type, "ZONE_CARTO")) {
            if (!avec_documents) continue;
            const QStringList parties = valeur.split(':');
            if (parties.size() < 4 || parties.at(0).isEmpty() || parties.at(1).isEmpty()) continue;
            if (!BaseDeFichier(attr, parties.at(0)) || !BaseDeFichier(attr, parties.at(1))) continue;
            // Source and target share this relative name, since the base is kept as it is.
            const QString nom = QStringLiteral("\\Photos\\PL") + parties.at(0) + '.' + parties.at(1);
            CopieExportee(origine + nom, dossier_export + nom);
        }
    }
}
