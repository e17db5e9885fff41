/*
 * Produces one document per selected grid row from an RTF or HTML template. CallbackCHOIX_FICHIER
 * first fills a Modele, from a page named in the descriptor or from a document of a row picked in
 * a template table, then merges it with each row in turn and passes the result to the mailing or
 * to Bureautique. RTF is merged in memory from a single text, while HTML goes through a staged
 * copy and a work page on disk. Refusals before the wait window opens return at once; later
 * failures are thrown to one catch that closes the wait.
 */
#include "grid/ChoixFichier.h"

#include "core/ClassUneAdresse.h"
#include "core/DiversChemins.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/fenetres/DiversProgrammes.h"
#include "core/fenetres/ModuleWait.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversFichiers.h"
#include "core/services/DiversHtml.h"
#include "core/services/MultiUser.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "grid/FonctionsTableur.h"
#include "grid/HoteTableur.h"
#include "platform/Messages.h"
#include "platform/texteriche/AnalyseRtf.h"
#include "platform/texteriche/TamponTexte.h"

#include <optional>
#include <stdexcept>

namespace ChoixFichier {

namespace {

// These words choose the template-table path. Bureautique reads their parts again ("GENE_",
// "APERCU", "TRAIT_TEXTE"), so a word added here must be built from the same parts to reach the
// right tool.
const QStringList MotsModele = {"CHOIX_FICHIER",     "GENE_TRAIT_TEXTE", "GENE_TABLEUR",  "PRINT_TRAIT_TEXTE",
                                "APERCU_TRAIT_TEXTE", "PRINT_TABLEUR",   "APERCU_TABLEUR"};

void Attention(const QString& texte) { Plateforme::MsgBox(texte, Plateforme::Boutons::OK, QStringLiteral("Attention")); }

// Filled by one of the two template branches before any template is copied. Tests use the
// upper-case extension, file names the written one, and the two must be changed together.
struct Modele {
    QString source;     // the template file
    QString extension;  // ".RTF" or ".HTM"
    QString ecrite;     // the extension as the descriptor or the page's name writes it
    QString base;       // the documents' base name
    QString staging;    // the folder the page is staged in
};

// A relative page of the application folder, never above it.
bool CheminSur(const QString& chemin) {
    if (chemin.isEmpty() || chemin.startsWith('\\') || chemin.startsWith('/') || chemin.contains(':')) return false;
    // Both kinds of slash are made alike first, so "a/b.htm" and "a\b.htm" give the same parts,
    // "a" and "b.htm", each tested on its own.
    for (const QString& p : QString(chemin).replace('/', '\\').split('\\'))
        if (!ControlBD::EstNomSimple(p)) return false;
    return true;
}

// The first document handed to the word processor or the spreadsheet.
void Bureautique(const QString& mot, const QString& U, const QString& premier) {
    const auto& appli = G_frmMain().G_Application;
    // "GENE_" words open the document in a program. The others print it, or preview it when the
    // word starts with "APERCU".
    if (mot.startsWith(QLatin1String("GENE_"))) {
        const bool texte = mot == QLatin1String("GENE_TRAIT_TEXTE");
        QString programme = appli ? (texte ? appli->PathWORD : appli->PathEXCEL) : QString();
        // With no path set in the application, the program is the one associated with a .doc or
        // .xls file. The lookup needs an existing file, so an empty one is made in the user's
        // folder if none is there.
        if (programme.isEmpty()) {
            const QString vide = U + (texte ? "\\tmp.doc" : "\\tmp.xls");
            if (!Disque::EstFichier(vide)) Disque::EcritTexte(vide, QString());
            programme = Divers::ProgrammeAssocie(vide);
        }
        if (programme.isEmpty()) {
            Attention(texte ? QStringLiteral("Outils Traitement de texte non défini !!")
                            : QStringLiteral("Outils Tableur non défini !!"));
            return;
        }
        bool attendre = false;
        Divers::LanceOutil(programme, premier, false, attendre);
        return;
    }
    Divers::ImprimeViaBureautique(mot.contains(QLatin1String("TRAIT_TEXTE")) ? QStringLiteral("WORD") : QStringLiteral("EXCEL"),
                                  premier, mot.startsWith(QLatin1String("APERCU")));
}

} // namespace

// The descriptor's first word selects the source of the template. The user's folder is created
// before that choice, whereas documents are written only once the names and the extension have
// been accepted.
void CallbackCHOIX_FICHIER(ControlTableur& t, const ArgsRappel& a) {
    const QList<long> selection = t.ListeSelection();
    if (selection.isEmpty()) {
        Attention(QStringLiteral("Sélection obligatoire !!"));
        return;
    }
    auto& etat = G_frmMain();
    const QString app = etat.G_AppPath;
    // The user's folder; the application folder itself when nobody is logged in.
    const QString relatif = MultiUser::G_Utilisateur.isEmpty() ? QString() : MultiUser::G_Utilisateur + '\\';
    // U is the full path of the folder whose path below the application folder is relatif. Files
    // are written through U, and the names given to the mailing are built on relatif.
    const QString U = MultiUser::G_Utilisateur.isEmpty() ? app : app + '\\' + MultiUser::G_Utilisateur;
    if (!Disque::EstDossier(U)) Disque::CreeDossier(U);
    const QStringList champs = a.desc.split(':');
    const QString mot = champs.value(0);
    if (!t.G_Table) return;
    ClassTable& table = *t.G_Table;
    Modele m;
    if (mot == QLatin1String("GENE_INTERNET")) {
        if (champs.size() < 2) return;
        const QString page = champs.at(1);
        if (!CheminSur(page)) {
            Attention(QStringLiteral("Erreur callback CHOIX_FICHIER"));
            return;
        }
        m.source = app + '\\' + page;
        const QString nom = Divers::NomDuFichier(page);
        // The text after the last dot counts: "lettre.v2.html" gives ".html". A name without a dot
        // gives an empty extension, which is refused further down.
        m.ecrite = nom.contains('.') ? '.' + nom.section('.', -1) : QString();
        m.extension = m.ecrite.toUpper();
        m.base = Divers::BaseNom(page);
        m.staging = U;
    } else if (MotsModele.contains(mot)) {
        // Five fields are needed: the word, the template table, the field holding the document
        // number, the extension with its dot, and the base name of the documents.
        if (champs.size() < 5) return;
        // Find returns a pointer to the stored pointer, so both the entry and the table behind it
        // are tested.
        const auto* trouvee = etat.G_ListeTables.Find(champs.at(1));
        if (!trouvee || !*trouvee) {
            Attention(QStringLiteral("Erreur callback CHOIX_FICHIER"));
            return;
        }
        ClassTable& modeles = **trouvee;
        ArgsTableFils args;
        args.mode_fonctionnement = QStringLiteral("SUPER_DICO");
        args.lib_table = modeles.Libelle;
        args.nom_table = modeles.NomTable;
        ClassUneAdresse sortie;
        HoteTableur::Courant().TableFils(args, sortie);
        // Leaving the chooser without a line ends the call without a message.
        if (sortie.Selection.isEmpty()) return;
        const auto* attr = modeles.ListeAttribut.Find(champs.at(2));
        const QString numero = attr && *attr ? sortie.Selection.split('\t').value((*attr)->indice - 1) : QString();
        m.ecrite = champs.at(3);
        m.extension = m.ecrite.toUpper();
        m.base = champs.at(4);
        // Only a document number or a plain name reaches a path.
        if ((!ControlBD::EstNoInstance(numero) && !ControlBD::EstNomSimple(numero)) || !ControlBD::EstNomSimple(m.base)) {
            Attention(QStringLiteral("Erreur callback CHOIX_FICHIER"));
            return;
        }
        // For number 0000012 and ".rtf" this is Documents\D0000012.rtf in the template table's
        // folder. The page is staged in that table's folder, not in the user's.
        m.source = app + '\\' + modeles.dossier + "\\Documents\\D" + numero + champs.at(3);
        m.staging = app + '\\' + modeles.dossier;
    } else {
        return;
    }
    // A page named ".HTML" is made as ".HTM" (in the case it is written in); other kinds are
    // not made at all.
    if (m.extension == QLatin1String(".HTML")) {
        m.extension = QStringLiteral(".HTM");
        m.ecrite.chop(1);
    }
    const bool rtf = m.extension == QLatin1String(".RTF");
    if (!rtf && m.extension != QLatin1String(".HTM")) {
        Attention("Type de modèle non pris en charge : " + (m.extension.isEmpty() ? QStringLiteral("(sans extension)") : m.extension));
        return;
    }
    // The documents take the extension as it is written.
    const QString& ext = m.ecrite;
    // The result is kept because the wait is closed below only if this call opened it.
    const bool attente = ModuleWait::DebutAttente(QStringLiteral("Veuillez patienter ..."), 1);
    Collection<QString> photos;
    QStringList mailing;
    // One document per selected row goes into the user's folder: its names are read once.
    std::optional<Disque::Operation> run(std::in_place);
    try {
        QString buffer;
        QString modele;
        // Staged under the base name without a number, while the documents get a number from 1 on.
        const QString stage = m.staging + '\\' + m.base + ext;
        if (rtf) {
            const auto texte = Disque::LitTexte(m.source);
            // An RTF template that cannot be read as RTF is never merged as text.
            if (!texte || !TexteRiche::EstRtf(*texte) || TexteRiche::Analyse(*texte).endommage)
                throw std::runtime_error("modèle RTF illisible");
            if (!Disque::EcritTexte(U + '\\' + m.base + ext, *texte)) throw std::runtime_error("copie");
            modele = *texte;
        } else {
            if (!Disque::EstFichier(m.source)) throw std::runtime_error("modèle absent");
            Divers::CopiePageHtml(buffer, m.source, stage, false);
            // CopiePageHtml's outcome is judged by whether the target file exists afterwards; the
            // same check follows the copy to each final document.
            if (!Disque::EstFichier(stage)) throw std::runtime_error("copie");
        }
        // One work page serves all the rows and is written anew at each turn.
        const QString travail = m.staging + "\\fichier_tmp.htm";
        // Reads a page, replaces its keywords with the current row's values and writes it back
        // under the same name. It is used for the work page and for a document's header page, and
        // adds the pictures it meets to photos.
        const auto remplace = [&](const QString& chemin) {
            const auto texte = Disque::LitTexte(chemin);
            if (!texte) throw std::runtime_error("lecture");
            TamponTexte tampon;
            tampon.ChargeTexte(*texte);
            etat.MessageEnCours(QStringLiteral("Remplacement mots clés en cours ..."));
            t.RemplacerLesAttributs(table, tampon, true, false, &photos);
            etat.MessageEnCours(QString());
            if (!Disque::EcritTexte(chemin, tampon.Source(), Codec::Forme::Page)) throw std::runtime_error("écriture");
        };
        for (qsizetype n = 1; n <= selection.size(); ++n) {
            // RemplacerLesAttributs is not given a row: it has to find the right one set as
            // current. The line therefore comes before any replacement of this turn.
            t.SetLigneCourante(selection.at(n - 1));
            // The number is the position in the selection, not the grid row: rows 4, 9 and 12 with
            // base "lettre" give lettre1, lettre2 and lettre3.
            const QString nom = m.base + QString::number(n);
            const QString document = U + '\\' + nom + ext;
            if (rtf) {
                TamponTexte tampon;
                tampon.Charge(modele);
                t.RemplacerLesAttributs(table, tampon, true, false, &photos);
                if (!Disque::EcritTexte(document, tampon.Source())) throw std::runtime_error("écriture");
            } else {
                // Each turn starts again from the staged page, whose keywords are intact. Merging
                // the work page a second time would find the previous row's values in place of the
                // keywords.
                Divers::CopiePageHtml(buffer, stage, travail, false);
                remplace(travail);
                Divers::CopiePageHtml(buffer, travail, document, false);
                if (!Disque::EstFichier(document)) throw std::runtime_error("copie");
                // Pages with a header keep it in a separate file of the companion folder named
                // after the document, so its keywords need a pass of their own. Without that file
                // there is nothing to do.
                const QString entete = U + '\\' + nom + "_fichiers\\header.htm";
                if (Disque::EstFichier(entete)) {
                    etat.MessageEnCours(QStringLiteral("Traitement entete et pied de page en cours ..."));
                    remplace(entete);
                }
            }
            // Stored without extension; the rtf flag given to Mailing tells the kind.
            mailing << relatif + nom;
        }
    } catch (const std::exception&) {
        // An exception during a replacement skips the line that clears the status message, so it
        // is cleared here. Documents finished before the failure stay in the folder.
        etat.MessageEnCours(QString());
        if (attente) ModuleWait::FinAttente();
        Attention(QStringLiteral("Erreur callback CHOIX_FICHIER"));
        return;
    }
    // Pictures gathered over all rows are copied once, from the photo folder of the grid's own
    // table, not of the template table.
    Divers::CopieListeFichiers(photos, app + '\\' + table.dossier + "\\Photos", U);
    // The documents are opened by other programs once the run is over.
    run.reset();
    if (attente) ModuleWait::FinAttente();
    // RTF goes to the mailing whatever the word is. Bureautique thus receives HTML documents only,
    // and just the first: "PRINT_TABLEUR" with base "devis" hands over devis1.htm, the other
    // documents staying in the user's folder.
    if (rtf || mot == QLatin1String("CHOIX_FICHIER") || mot == QLatin1String("GENE_INTERNET"))
        HoteTableur::Courant().Mailing(mailing, rtf);
    else
        Bureautique(mot, U, Disque::Local(U + '\\' + m.base + "1" + ext));
}

// The name is the key under which the callback is looked up, and Retire has to use the same one.
void Installe() { G_FonctionsTableur().rappels[QStringLiteral("CallbackCHOIX_FICHIER")] = CallbackCHOIX_FICHIER; }
void Retire() { G_FonctionsTableur().rappels.remove(QStringLiteral("CallbackCHOIX_FICHIER")); }

} // namespace ChoixFichier
