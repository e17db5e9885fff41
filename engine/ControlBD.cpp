/*
 * Builds one working text from the prelude, the parameter file and its included files, then hands
 * it line by line to ChargementBD2, which fills the settings object and the table list.
 * ChargeIntroBD2 gives the prelude that ChargeSchemaBD takes as its last argument. The text lives
 * in the member fichier_tmp, rewritten by each substitution, so the order of the steps decides the
 * result. Failures while assembling are thrown as exceptions and turned into one message that ends
 * the program.
 */
#include "engine/ControlBD.h"

#include "core/DiversChemins.h"

#include "core/modele/CapacitesFiche.h"
#include "core/modele/ClassTable.h"
#include "core/Codec.h"
#include "core/Disque.h"
#include "core/services/DiversFichiers.h"
#include "core/EtatApplication.h"
#include "core/services/MultiUser.h"
#include "core/cryptageV2.h"
#include "core/services/mot_de_passe.h"
#include "engine/ChargementBD2.h"
#include "core/modele/ClassApplication.h"
#include "platform/FinProgramme.h"
#include "platform/Messages.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <stdexcept>

namespace {

const QString FinLigne = QStringLiteral("\r\n");
// Directives of one kind that a parameter text may hold.
constexpr qsizetype MaxDirectives = 101;
// Lines are counted with 16-bit indexes.
constexpr qsizetype MaxLignes = 32767;
// Rows of a looked-up table file that a "TABLE:" variable may search.
constexpr qsizetype MaxLignesRecherche = 32766;
// Characters of the assembled text: variables replaced many times in a long text could
// otherwise ask for more memory than there is.
constexpr qsizetype MaxTexte = qsizetype(64) * 1024 * 1024;

// The replacement of the loader, refused (std::length_error) when its text would pass
// MaxTexte.
void RemplaceBorne(QString& texte, const QString& cherche, const QString& remplace) {
    // An empty search text would match at every position.
    if (cherche.isEmpty()) return;
    const qsizetype fois = texte.count(cherche, Qt::CaseInsensitive);
    // Tested before anything is changed, so a refused text stays as it was. Example: 1000
    // characters holding 3 times a 5-character name, replaced by 25 characters, give 1000 + 3 * 20
    // = 1060.
    if (texte.size() + fois * (remplace.size() - cherche.size()) > MaxTexte)
        throw std::length_error("texte trop long");
    Divers::RemplaceDansRichText(texte, cherche, remplace);
}

// The folder comes without a final separator: callers add the backslash themselves.
const QString& DossierAppli() { return G_frmMain().G_AppPath; }

// Callers rely on it not returning: the code after a call assumes that the tested condition holds.
[[noreturn]] void Abandonne(const QString& message) {
    Plateforme::MsgBox(message, Plateforme::Boutons::OK, QStringLiteral("Attention"));
    Plateforme::FinProgramme(1);
}

// Splits on CR LF only, so a lone CR or LF stays inside its line. 32767 lines pass, one more
// throws.
QStringList LignesComptees(const QString& texte) {
    QStringList lignes = texte.split(FinLigne);
    if (lignes.size() > MaxLignes) throw std::overflow_error("texte trop long");
    return lignes;
}

// Whether a file named in the parameter text (relative to the application folder) stays
// inside it: a parameter file must not make the program read files elsewhere.
bool DansDossierAppli(const QString& nom) {
    if (Divers::EstCheminAbsolu(nom)) return false;
    const QString racine = QDir::cleanPath(QFileInfo(Disque::Local(DossierAppli())).absoluteFilePath());
    const QString local = Disque::Local(DossierAppli() + '\\' + nom);
    // cleanPath resolves "." and ".." in the text alone, without looking at the disk.
    const QString chemin = QDir::cleanPath(QFileInfo(local).absoluteFilePath());
    // The added "/" matters: without it, "/appli2/x" would pass as being inside "/appli".
    if (chemin != racine && !chemin.startsWith(racine + '/')) return false;
    // A ".." after a linked folder climbs from where the link points: check what the
    // system reaches, when the file is there.
    const QStringList parties = QString(nom).replace('\\', '/').split('/');
    if (parties.contains(QStringLiteral("..")) && QFileInfo::exists(local)) {
        const QString reel = QFileInfo(local).canonicalFilePath();
        const QString racine_reelle = QFileInfo(racine).canonicalFilePath();
        // canonicalFilePath gives an empty text when it cannot resolve a path; that counts as
        // outside.
        if (reel.isEmpty() || racine_reelle.isEmpty()) return false;
        if (reel != racine_reelle && !reel.startsWith(racine_reelle + '/')) return false;
    }
    return true;
}

// A "VARIABLE" line of the text. The name is held without the "$" that marks its uses, and the
// value may be replaced by one looked up in a table file.
struct Variable {
    QString nom;
    QString valeur;
};

void AjouteDirective(QStringList& liste, const QString& nom) {
    // The 102nd directive of a kind is refused; ChargeSchemaBD then ends the program.
    if (liste.size() >= MaxDirectives) throw std::length_error("trop de directives");
    liste.append(nom);
}

// Runs before any line is loaded, so these settings do not keep values from an earlier load into
// the same object.
void DonneValeursParDefaut(ClassApplication& appli) {
    appli.NomProduit = QStringLiteral("Vellacorde");
    appli.NomClient.clear();
    appli.Titre = QStringLiteral("Application");
    appli.TableDemarrage.clear();
    appli.FonctionnementBD = QStringLiteral("NORMAL");
    appli.FondPage = QStringLiteral("fond_page");
    appli.MenuBar_Main = true;
    appli.MenuDossier_Main = true;
    appli.Archivage = false;
    appli.Archivage_EnLigne = false;
    appli.PathIcone.clear();
    appli.CalculettePrix = false;
    appli.InternetParams = false;
    appli.InternetTransfert = false;
    appli.Tresorerie = false;
    appli.Compta = false;
    appli.Documentation = false;
    appli.GestionStock = false;
    appli.Preferences = false;
    appli.NbLogos = 5;
    appli.BaseMySql = false;
    appli.panier.PanierPresent = false;
    appli.ListeFichiersATranferer.clear();
    appli.DistanceVChamps = 100;
    appli.LargeurFenetreDossiers = 1700;
    appli.AmplitudeDefautGraphique = 6;
    appli.ListeProfils.clear();
    appli.ProfilsOKparDefaut.clear();
    appli.AppliDroitFiltresPublic = QStringLiteral("SuperUtilisateur");
}

} // namespace

QString ControlBD::ChargeIntroBD2() {
    QString params;
    try {
        params = Divers::LitFichierTexte(DossierAppli() + QStringLiteral("\\Params.txt"));
    } catch (const std::exception&) {
        // Without a readable "Params.txt" the whole prelude is empty: "variables.bd2" is not read
        // either.
        return QString();
    }
    const QString variables = cryptageV2::ChargeFichierBD2(DossierAppli() + QStringLiteral("\\variables.bd2"), m_lecteur);
    // The CR LF keeps the last line of the first file from running into the first line of the
    // second.
    return params + FinLigne + variables;
}

void ControlBD::Get2attributsTurboString(const ClassTable& la_table, const QString& nom_attr1, const QString& nom_attr2,
                                         Collection<QString>& liste_retour1, Collection<QString>& liste_retour2) {
    // Names and lists go in pairs by position.
    LitColonnesTurbo(la_table, {nom_attr1, nom_attr2}, {&liste_retour1, &liste_retour2});
}

// Order of work: gather directives, look up table values, expand included names, insert the files,
// replace variables, then "$USER", then load the lines once or once per "ECLATEUR" value.
void ControlBD::ChargeSchemaBD(ClassApplication& appli, Collection<std::shared_ptr<ClassTable>>& liste_table,
                               const QString& fichier_bd2, const QString& preliminaires) {
    DonneValeursParDefaut(appli);

    EtatChargement etat(appli, liste_table, fichier_bd2);
    etat.DossierLectureSeule = Divers::IsSupportLectureSeule();
    etat.Droit = [](const QString& droit, const QString& mode) {
        // The user is read at each call, not when the function is stored.
        return mot_de_passe::IsDroit(MultiUser::G_Utilisateur, droit, mode);
    };
    etat.ListeUtilisateurs = [] { return mot_de_passe::ListeUtilisateurs(); };
    etat.DroitsTable = [](ClassTable& table) { mot_de_passe::InitDroitsTable(MultiUser::G_Utilisateur, table); };

    // Preprocessing: one working text from the prelude, the file and its includes.
    QString nom_eclateur;
    QStringList valeurs_eclateur;
    QString texte_sauve;
    // A parameter text that is there but cannot be read ends the program once its reader
    // said why: the edition would open as an empty window.
    const auto lit = [this](const QString& chemin) {
        bool illisible = false;
        QString texte = cryptageV2::ChargeFichierBD2(chemin, m_lecteur, true, &illisible);
        if (illisible) Plateforme::FinProgramme(1);
        return texte;
    };
    try {
        const QString utilisateur = MultiUser::G_Utilisateur;
        fichier_tmp = preliminaires + FinLigne + lit(DossierAppli() + '\\' + fichier_bd2);

        QList<Variable> variables;
        QStringList includes;
        QStringList includes_opt;
        // Directives are gathered once, before the files are inserted: a "VARIABLE" or "INCLUDE"
        // line that arrives with an included file is not added to these lists.
        for (const QString& ligne : LignesComptees(fichier_tmp)) {
            const QStringList champs = ligne.split('\t');
            if (champs.size() < 2) continue;
            const QString& mot = champs.at(0);
            if (champs.size() >= 3 && mot == QLatin1String("VARIABLE")) {
                if (variables.size() >= MaxDirectives) throw std::length_error("trop de variables");
                variables.append({champs.at(1), champs.at(2)});
            } else if (mot == QLatin1String("INCLUDE")) {
                AjouteDirective(includes, champs.at(1));
            } else if (mot == QLatin1String("INCLUDE_OPT")) {
                AjouteDirective(includes_opt, champs.at(1));
            }
        }

        // Values looked up in a table file: "TABLE:" file ":" key column ":" key ":" value column.
        for (Variable& variable : variables) {
            // Example: "TABLE:users.txt:Nom:$USER:Langue" splits into 5 parts; for user "paul" the
            // value becomes the "Langue" cell of the first row whose "Nom" is "paul" in any case.
            // With another number of parts, or no such row, the value stays as written.
            if (!variable.valeur.startsWith(QLatin1String("TABLE:"))) continue;
            const QStringList parties = variable.valeur.split(':');
            if (parties.size() != 5) continue;
            if (!DansDossierAppli(parties.at(1))) throw std::invalid_argument("table hors du dossier de l'application");
            ClassTable table;
            table.NomFichier = parties.at(1);
            Collection<QString> cles;
            Collection<QString> valeurs;
            Get2attributsTurboString(table, parties.at(2), parties.at(4), cles, valeurs);
            if (cles.Count() != valeurs.Count() || cles.Count() < 1) continue;
            if (cles.Count() > MaxLignesRecherche) throw std::overflow_error("table trop longue");
            QString cle = parties.at(3);
            Divers::Remplace(cle, QStringLiteral("$USER"), utilisateur);
            const QString cle_maj = cle.toUpper();
            for (qsizetype i = 0; i < cles.Count(); ++i) {
                if (cles.at(i).toUpper() == cle_maj) {
                    variable.valeur = valeurs.at(i);
                    break;
                }
            }
        }

        // Variables in the names of included files; the line in the text follows the name.
        const auto developpe = [&](QStringList& liste, const QString& directive) {
            for (QString& nom : liste) {
                if (!nom.contains('$')) continue;
                const QString ancien = nom;
                // Only declared variables are expanded here; "$USER" is replaced after the files
                // are inserted.
                for (const Variable& variable : variables) Divers::Remplace(nom, '$' + variable.nom, variable.valeur);
                // The insertion below searches for the directive with the expanded name, so the
                // text must change too. With LANG = "fr", "menu_$LANG.txt" becomes "menu_fr.txt"
                // in both places.
                RemplaceBorne(fichier_tmp, directive + ancien, directive + nom);
            }
        };
        // The tab is part of the search, which keeps "INCLUDE" from matching an "INCLUDE_OPT"
        // line.
        const QString include = QStringLiteral("INCLUDE\t");
        const QString include_opt = QStringLiteral("INCLUDE_OPT\t");
        developpe(includes, include);
        developpe(includes_opt, include_opt);

        for (const QString& nom : includes) {
            const QString chemin = DossierAppli() + '\\' + nom;
            // A name leading outside the folder is refused before its existence is tested, with
            // the same message as a missing file.
            if (!DansDossierAppli(nom) || !Divers::FichierExiste(chemin))
                Abandonne(QStringLiteral("ERREUR: Fichier ") + chemin + QStringLiteral(" absent !!"));
            RemplaceBorne(fichier_tmp, include + nom, lit(chemin));
        }
        for (const QString& nom : includes_opt) {
            if (!DansDossierAppli(nom)) throw std::invalid_argument("fichier hors du dossier de l'application");
            const QString chemin = DossierAppli() + '\\' + nom;
            RemplaceBorne(fichier_tmp, include_opt + nom, lit(chemin));
        }

        // Done after the insertions so that included text gets the values too. Variables are
        // replaced in declaration order, prelude first: a value may use a variable declared later,
        // and a name that begins another, as NOM does NOMCLIENT, must come after it.
        for (const Variable& variable : variables)
            RemplaceBorne(fichier_tmp, '$' + variable.nom, variable.valeur);
        // Last, so that a "$USER" brought in by a variable's value is replaced as well.
        RemplaceBorne(fichier_tmp, QStringLiteral("$USER"), utilisateur);

        for (const QString& ligne : LignesComptees(fichier_tmp)) {
            const QStringList champs = ligne.split('\t');
            if (champs.size() < 3 || champs.at(0) != QLatin1String("ECLATEUR")) continue;
            nom_eclateur = champs.at(1);
            // Splitting an empty text would give one empty value, and "*" names would then be
            // replaced by nothing; an empty list means a single plain pass.
            if (!champs.at(2).isEmpty()) valeurs_eclateur = champs.at(2).split(';');
            break;
        }
        texte_sauve = fichier_tmp;
    } catch (const Plateforme::FinProgrammeDemandee&) {
        // A program end already asked for must not be reported as a loading error.
        throw;
    } catch (const std::exception&) {
        // Limits exceeded and names outside the folder end here too, under this same message.
        Abandonne(QStringLiteral("Erreur: Fichier ") + fichier_bd2 + QStringLiteral(" (ChargeSchemaBD) INTROUVABLE !!"));
    }

    const QString erreur_generale =
        QStringLiteral("Erreur lors du chargement du fichier ") + fichier_bd2 + QStringLiteral(" (ChargeSchemaBD)");
    const bool repete = !valeurs_eclateur.isEmpty();
    const qsizetype nb_passes = repete ? valeurs_eclateur.size() : 1;
    for (qsizetype p = 1; p <= nb_passes; ++p) {
        etat.Passe = static_cast<int>(p);
        if (repete) {
            // Each pass starts again from the saved text, since the previous one has replaced its
            // "*" marks. Example: "ECLATEUR", "SITE", "Lyon;Paris" loads the text twice, with
            // "*SITE" read as "Lyon", then "Paris".
            fichier_tmp = texte_sauve;
            try {
                RemplaceBorne(fichier_tmp, '*' + nom_eclateur, valeurs_eclateur.at(p - 1));
            } catch (const std::length_error&) {
                Abandonne(erreur_generale);
            }
        }
        const QStringList lignes = fichier_tmp.split(FinLigne);
        for (qsizetype i = 0; i < lignes.size(); ++i) {
            try {
                ChargementBD2::ChargeLigne(etat, lignes.at(i));
            } catch (const Plateforme::FinProgrammeDemandee&) {
                throw;
            } catch (const std::exception&) {
                // Only the first pass stops on a bad line; later passes skip it and go on.
                if (p > 1) continue;
                // The last piece, empty when the text ends with CR LF, is not quoted: the general
                // message serves.
                if (i < lignes.size() - 1) {
                    QString texte = lignes.at(i);
                    texte.remove(QChar('\r'));
                    texte.remove(QChar('\n'));
                    Abandonne(QStringLiteral("Erreur chargement fichier ") + fichier_bd2 +
                              QStringLiteral(" (ChargeSchemaBD), ligne:") + texte);
                }
                Abandonne(erreur_generale);
            }
        }
        try {
            // Called after the last line of each pass; as for lines, an error counts only in the
            // first.
            ChargementBD2::FermeTableCourante(etat);
        } catch (const Plateforme::FinProgrammeDemandee&) {
            throw;
        } catch (const std::exception&) {
            if (p == 1) Abandonne(erreur_generale);
        }
    }
    // A table that a grid or its record form cannot hold whole is refused now, not when
    // its rows or its form are first shown.
    for (const auto& t : liste_table) {
        if (!t) continue;
        if (const auto depasse = CapacitesFiche::Depassement(*t))
            Abandonne(QStringLiteral("ARRET IMMEDIAT: ") + *depasse + FinLigne + QStringLiteral("Table: ") + t->NomTable +
                      FinLigne + erreur_generale);
    }
    // Needs the complete list, so it comes after all passes.
    ChargementBD2::VerifieOnglets(liste_table);
}
