#include "web/frmGenerationInternet.h"

#include "web/frmVoirInternet.h"

#include "core/Codec.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/fenetres/DiversProgrammes.h"
#include "core/fenetres/ModuleWait.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassTable.h"
#include "core/modele/ClassUneGeneInternet.h"
#include "core/services/DiversFichiers.h"
#include "core/services/DiversHtml.h"
#include "core/services/MultiUser.h"
#include "documents/frmHTML.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "grid/liaison/ControlBDLiaison.h"
#include "platform/Messages.h"
#include "platform/Processus.h"
#include "platform/texteriche/TamponTexte.h"
#include "web/GenerationPanier.h"
#include "web/OutilsPHP.h"
#include "web/OutilsSCRIPT.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QUrl>
#include <optional>
#include <stdexcept>

namespace GenerationInternet {

namespace {

const QString Attention = QStringLiteral("Attention");
const QString FinLigne = QStringLiteral("\r\n");

struct ErreurGeneration : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The hourglass and the progress window of a run, put back on every way out.
class Sablier {
public:
    Sablier() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sablier() { QApplication::restoreOverrideCursor(); }
};
class Attente {
public:
    Attente(const QString& message, int nb) : m_ouverte(ModuleWait::DebutAttente(message, nb)) {}
    ~Attente() { Ferme(); }
    void Ferme() {
        if (m_ouverte) ModuleWait::FinAttente();
        m_ouverte = false;
    }
    void Titre(const QString& t) const {
        if (m_ouverte) ModuleWait::MajTitreAttente(t);
    }
    void Etape(int n) const {
        if (m_ouverte) ModuleWait::MajProgressionAttente(n);
    }

private:
    bool m_ouverte;
};

ClassApplication& Appli() { return *G_frmMain().G_Application; }
QString App() { return G_frmMain().G_AppPath; }
QString Dossier() { return Divers::CheminAbsolu(Appli().PathGeneInternetLocal); }
QString DossierUtilisateur() { return App() + '\\' + MultiUser::G_Utilisateur; }

ClassTable& Table(const QString& nom) {
    auto* t = G_frmMain().G_ListeTables.Find(nom);
    if (!t || !*t) throw ErreurGeneration("table inconnue");
    return **t;
}

// During a run, the table the main grid holds as the run read it: the run's pages and
// scripts only read the grid, and no table is written while it lasts.
struct GrilleDuRun {
    bool active = false;
    ControlTableur* grille = nullptr;
    QString table;
};
GrilleDuRun t_grille;
class RunEnCours {
public:
    RunEnCours() { t_grille = {true, nullptr, QString()}; }
    ~RunEnCours() { t_grille = {}; }
};

// The table's rows in the main grid, read from its file (or its MySQL copy), unlocked.
void ChargeTable(const QString& nom) {
    ControlBD* bd = G_frmMain().ControlBD;
    ControlTableur* grille = G_frmMain().ControlTableur;
    if (!bd || !grille) throw ErreurGeneration("pas de grille");
    if (t_grille.active && t_grille.grille == grille && t_grille.table == nom) return;
    t_grille.table.clear();
    QString dossier_pere;
    ControlBDLiaison(*bd).AfficheTable(nom, QString(), grille, QString(), QString(), QString(), -1, false, dossier_pere,
                                       true, false, false);
    t_grille.grille = grille;
    t_grille.table = nom;
}

QString CheminGabarit(const ClassUneGeneInternet& o) { return Divers::CheminAbsolu(o.DossierModele + '\\' + o.FichierAGenerer); }
QString Gabarit(const ClassUneGeneInternet& o) {
    const QString chemin = CheminGabarit(o);
    if (!Divers::FichierExiste(chemin)) throw ErreurGeneration("modèle absent");
    return Divers::LitFichierTexte(chemin);
}
QString Staging(const ClassUneGeneInternet& o) { return Divers::CheminAbsolu(o.DossierModele) + "\\fichier_tmp.htm"; }

void Sauve(const QString& chemin, const QString& texte, Codec::Jeu jeu) {
    if (!Disque::EcritTexte(chemin, Codec::Transpose(texte, Codec::Forme::Page, jeu)))
        throw ErreurGeneration("écriture impossible");
}

// What the pages of one run share, worked out once: the logos' addresses and those already
// copied into the site, and the template folder's working copy of the page last published.
struct Passe {
    struct Logo {
        QString source, url, nom;
    };
    std::optional<QList<Logo>> logos;
    QSet<QString> logos_copies;
    // The working copy is written with an order's first page (a folder that cannot take it
    // stops the run there) and, the page in between being read by nothing, with its last.
    QString brouillon;
    QByteArray octets_brouillon;
    bool brouillon_en_attente = false;

    void Brouillon(const QString& chemin, const QByteArray& octets, bool a_chaque_page) {
        if (chemin != brouillon) EcritBrouillon();
        octets_brouillon = octets;
        brouillon_en_attente = true;
        if (chemin != brouillon || a_chaque_page) {
            brouillon = chemin;
            EcritBrouillon();
        }
    }
    void EcritBrouillon() {
        if (brouillon_en_attente && !Disque::EcritOctets(brouillon, octets_brouillon))
            throw ErreurGeneration("écriture impossible");
        brouillon_en_attente = false;
    }
    // At an order's end, so that the next order finds the folder as the pages left it.
    void FinOrdre() {
        EcritBrouillon();
        brouillon.clear();
    }
};

// A filled page into the site with what it names (its links renamed into its own folder),
// then written in ASCII, so that it reads right whatever charset its server announces. The
// page goes through its template folder's working copy, in Windows-1252, as a copy made
// from there would read it.
void Publie(QString& texte, const ClassUneGeneInternet& o, const QString& cible, Passe& passe, bool modele_est_brouillon) {
    const QString staging = Staging(o);
    bool ok = false;
    const QByteArray octets = Codec::VersAnsi(Codec::Transpose(texte, Codec::Forme::Page, Codec::Jeu::Ansi), &ok);
    if (!ok) throw ErreurGeneration("écriture impossible");
    passe.Brouillon(staging, octets, modele_est_brouillon);
    texte = Codec::DepuisAnsi(octets);
    Divers::DeplacePageHtml(texte, staging, cible, false);
    Sauve(cible, texte, Codec::Jeu::Ascii);
}

// Logos, given to a page as files of the program, are copied into the site and named from
// it, so that a page served from the site's folder shows them.
void LogosDansLeSite(QString& texte, Passe& passe) {
    if (!passe.logos) {
        passe.logos.emplace();
        for (int n = 1; n <= 5; ++n) {
            for (const char* ext : {".jpg", ".gif"}) {
                const QString logo = App() + "\\Params\\LogoPref" + QString::number(n) + QLatin1String(ext);
                passe.logos->append({logo, QString::fromLatin1(QUrl::fromLocalFile(Disque::Local(logo)).toEncoded()),
                                     "Logo" + QString::number(n) + QLatin1String(ext)});
            }
        }
    }
    for (const Passe::Logo& l : *passe.logos) {
        if (!texte.contains(l.url)) continue;
        // The same file each time: one copy a run.
        if (!passe.logos_copies.contains(l.nom)) {
            Divers::CopieFichierSilencieux(l.source, Dossier() + '\\' + l.nom);
            passe.logos_copies.insert(l.nom);
        }
        texte.replace(l.url, l.nom);
    }
}

// Pictures and curves are named from one folder below the program's; the page is staged in
// its template folder, wherever that is, and the copy of the page gathers them from there.
struct LiensImages {
    QString de[2], vers[2];
    LiensImages(const ClassTable& table, const ClassUneGeneInternet& o) {
        const QString vers_appli =
            QDir(Disque::Local(Divers::CheminAbsolu(o.DossierModele))).relativeFilePath(Disque::Local(App()));
        const QString depuis_modele = vers_appli.isEmpty() ? QStringLiteral("./") : "./" + vers_appli + '/';
        const QString dossier_url = QString::fromLatin1(QUrl::toPercentEncoding(table.dossier, "/\\")).replace('\\', '/');
        int k = 0;
        for (const char* genre : {"/Photos/", "/Courbes/"}) {
            de[k] = "src=\"./../" + dossier_url + QLatin1String(genre);
            vers[k] = "src=\"" + depuis_modele + dossier_url + QLatin1String(genre);
            ++k;
        }
    }
};

// The current row of the grid through the template keywords.
QString PageDeLigne(ControlTableur& grille, ClassTable& table, const QString& gabarit, const LiensImages& liens,
                    Collection<QString>& photos, Passe& passe) {
    TamponTexte tampon;
    tampon.ChargeTexte(gabarit);
    grille.RemplacerLesAttributs(table, tampon, true, false, &photos);
    QString texte = tampon.Source();
    for (int k = 0; k < 2; ++k) texte.replace(liens.de[k], liens.vers[k], Qt::CaseInsensitive);
    LogosDansLeSite(texte, passe);
    return texte;
}

// Every part of p, p itself included (local, absolute, cleaned).
bool Contient(const QString& dossier_local, const QString& autre_local) {
    if (autre_local.isEmpty()) return false;
    const QString d = QDir::cleanPath(dossier_local), a = QDir::cleanPath(autre_local);
    return a == d || a.startsWith(d == QLatin1String("/") ? d : d + '/');
}

QString Local(const QString& programme) { return QDir::cleanPath(QDir(Disque::Local(programme)).absolutePath()); }

} // namespace

const QString FichierDuSite = QStringLiteral(".fichiers_du_site");

namespace {

const QString EnteteSite = QStringLiteral("SITE_GENERE");

// The files under a local folder, as paths relative to it.
QStringList FichiersSous(const QString& local) {
    QStringList fichiers;
    QDirIterator it(local, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) fichiers << QDir(local).relativeFilePath(it.next());
    return fichiers;
}

// The files of the folder no generation wrote, the record itself left out.
QStringList FichiersEtrangers(const QString& local) {
    const QStringList presents = FichiersSous(local);
    QFile f(local + '/' + FichierDuSite);
    QStringList notes;
    if (f.open(QIODevice::ReadOnly)) notes = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    if (notes.value(0) != EnteteSite) notes.clear();
    // A run cut short wrote everything its folder holds: it was emptied first.
    if (notes.value(1) == QLatin1String("EN_COURS")) return {};
    QStringList etrangers;
    for (const QString& p : presents)
        if (p != FichierDuSite && !notes.mid(2).contains(p)) etrangers << p;
    return etrangers;
}

} // namespace

bool NoteFichiersDuSite(const QString& dossier, bool en_cours) {
    const QString local = Local(dossier);
    QStringList lignes{EnteteSite, en_cours ? QStringLiteral("EN_COURS") : QStringLiteral("FICHIERS")};
    if (!en_cours)
        for (const QString& p : FichiersSous(local))
            if (p != FichierDuSite) lignes << p;
    return Disque::EcritOctets(dossier + '\\' + FichierDuSite, (lignes.join(QStringLiteral("\r\n")) + "\r\n").toUtf8());
}

QString RefusDossier(const ClassApplication& appli, const QString& dossier_absolu) {
    const QString d = Local(dossier_absolu);
    const QString app = Local(App());
    const QString reglage = " !! (" + appli.PathGeneInternetLocal + ")";
    QStringList proteges{app, QDir::homePath()};
    if (!MultiUser::G_Utilisateur.isEmpty()) proteges << Local(App() + '\\' + MultiUser::G_Utilisateur);
    for (const auto& t : G_frmMain().G_ListeTables)
        if (t && !t->dossier.isEmpty()) proteges << Local(Divers::CheminAbsolu(t->dossier));
    for (const auto* liste : {&appli.ListGenerationInternet, &appli.ListGenerationScript, &appli.ListGenerationPhp})
        for (const auto& o : *liste)
            if (o && !o->DossierModele.isEmpty()) proteges << Local(Divers::CheminAbsolu(o->DossierModele));
    for (const QString& p : proteges)
        if (Contient(d, p))
            return "Erreur: Le dossier de génération ne peut pas être vidé: il contient " + QDir::toNativeSeparators(p) +
                   reglage;
    // The program's own folders and everything under them hold its data, never a site.
    QStringList donnees = proteges.mid(2);  // the user's, the tables' and the templates' folders
    for (const char* n : {"Params", "Settings", "Saves", "Dumps", "Historique", "FiltresUser"})
        donnees << Local(App() + '\\' + QLatin1String(n));
    for (const QString& p : donnees)
        if (Contient(p, d))
            return "Erreur: Le dossier de génération ne peut pas être vidé: il fait partie des données du logiciel (" +
                   QDir::toNativeSeparators(p) + ")" + reglage;
    if (const QStringList etrangers = FichiersEtrangers(d); !etrangers.isEmpty()) {
        QStringList noms = etrangers.mid(0, 5);
        if (etrangers.size() > 5) noms << QStringLiteral("...");
        return "Erreur: Le dossier de génération ne peut pas être vidé: il contient des fichiers que la génération "
               "n'a pas écrits (" +
               QDir::toNativeSeparators(noms.join(QStringLiteral(", "))) + ")" + reglage;
    }
    return QString();
}

QString NomPage(const QString& nom_table, const QString& texte_cle, long position, const QString& fichier) {
    QString cle = texte_cle.isEmpty() ? QString::number(position).rightJustified(3, '0') : texte_cle;
    for (QChar& c : cle)
        if (c.unicode() < 32 || QStringLiteral("\\/:*?\"<>|").contains(c)) c = '_';
    return nom_table + '_' + cle + '_' + fichier;
}

void LanceGenerationInternet() {
    Disque::Operation operation;
    auto& etat = G_frmMain();
    if (!etat.G_Application) return;
    ClassApplication& appli = Appli();
    if (Plateforme::MsgBox(QStringLiteral("Lancer la génération Internet ?"), Plateforme::Boutons::OuiNon,
                           QStringLiteral("Confirmation")) != Plateforme::Reponse::Oui)
        return;
    const QString dossier = Dossier();
    if (!Divers::DossierExiste(dossier)) {
        Plateforme::MsgBox("Erreur: Le dossier de génération n'existe pas !! (" + appli.PathGeneInternetLocal + ")",
                           Plateforme::Boutons::OK, Attention);
        return;
    }
    if (const QString refus = RefusDossier(appli, dossier); !refus.isEmpty()) {
        Plateforme::MsgBox(refus, Plateforme::Boutons::OK, Attention);
        return;
    }
    // The pages are made from the tables' files: the table shown is saved first, and edits
    // that could not be written (the save said why) stop the run before anything is removed.
    if (!etat.mnuFileSave_Click()) return;
    {
        Sablier sablier;
        {
            Attente attente(QStringLiteral("Suppression de l'ancienne génération ..."), 2);
            Divers::SupprimeDossier(dossier);
            if (!Disque::CreeDossier(dossier) || !Disque::Liste(dossier, QStringLiteral("*"), Disque::Entrees::Tous).isEmpty() ||
                !NoteFichiersDuSite(dossier, true)) {
                attente.Ferme();
                Plateforme::MsgBox("Erreur: Le dossier de génération n'a pas pu être recréé !! (" +
                                       appli.PathGeneInternetLocal + ")",
                                   Plateforme::Boutons::OK, Attention);
                return;
            }
            attente.Etape(1);
            if (const auto courante = etat.G_TableCourante; courante && etat.ControlBD && etat.ControlTableur) {
                MultiUser::DeverrouilleTable(courante->NomFichier, courante->ModeEcriture && courante->Modification &&
                                                                       courante->Modification_tmp);
            }
            etat.G_TableCourante.reset();
            if (etat.ControlTableur) etat.ControlTableur->setVisible(false);
            // The main window as with no table: no table marked in its side menu, nothing
            // counted, nothing to save.
            etat.AfficheTable(QString(), false, false, false);
        }
        // The site's files reach the disk together once they are all written; the table
        // saved above was flushed on its own.
        Disque::Operation site(true);
        const RunEnCours run;
        GenerePagesInternet();
        GenereJavaScriptEtPhp();
        CopieFichiersGeneration();
        NoteFichiersDuSite(dossier, false);
        const bool sur_disque = site.Synchronise();
        if (!sur_disque) {
            Plateforme::MsgBox("Erreur: Les fichiers du site n'ont pas pu être écrits sur le disque !! (" +
                                   appli.PathGeneInternetLocal + ")",
                               Plateforme::Boutons::OK, Attention);
            return;
        }
    }
    if (!appli.PageIndexInternetLocal.isEmpty()) {
        const QString page = Divers::CheminAbsolu(appli.PageIndexInternetLocal + ".htm");
        if (!Divers::FichierExiste(page))
            Plateforme::MsgBox("Erreur: La page initiale n'existe pas !! (" + appli.PageIndexInternetLocal + ".htm)",
                               Plateforme::Boutons::OK, Attention);
        else
            frmHTML::OuvrePage(page, false, QString(), false);
    }
}

void GenerePagesInternet() {
    Disque::Operation operation;
    ClassApplication& appli = Appli();
    auto& etat = G_frmMain();
    const QString dossier = Dossier();
    long total = 0;
    for (const auto& o : appli.ListGenerationInternet) {
        if (o->TypeGeneration == QLatin1String("LISTE")) total += o->ListeNomsTable.Count();
        else if (o->TypeGeneration == QLatin1String("PANIER")) total += 1;
        else if (etat.ControlBD)
            for (const QString& nom : o->ListeNomsTable) total += etat.ControlBD->GetNbInstancesUneTable(nom);
    }
    Attente attente(QStringLiteral("Génération INTERNET ..."), int(total));
    long compteur = 0;
    const ClassUneGeneInternet* en_cours = nullptr;
    Passe passe;
    try {
        for (const auto& o : appli.ListGenerationInternet) {
            en_cours = o.get();
            // A template named as the working copy is read again for each page.
            const bool modele_est_brouillon =
                QDir::cleanPath(Disque::Local(CheminGabarit(*o))) == QDir::cleanPath(Disque::Local(Staging(*o)));
            QString texte;
            if (o->TypeGeneration == QLatin1String("LISTE")) {
                Collection<QString> photos;
                {
                    // The company's items and logos, before the rows bring texts of their own.
                    TamponTexte tampon;
                    tampon.ChargeTexte(Gabarit(*o));
                    ControlTableur::RemplacerMotsClesSociete(o->ListeNomsTable.Count() ? o->ListeNomsTable.at(0) : QString(),
                                                             tampon, true);
                    texte = tampon.Source();
                    LogosDansLeSite(texte, passe);
                }
                attente.Titre(QStringLiteral("Génération des Listes ..."));
                for (const QString& nom : o->ListeNomsTable) {
                    ClassTable& table = Table(nom);
                    ChargeTable(nom);
                    Divers::RemplaceTableDansTexte(etat.ControlTableur, table, texte, 1, photos, o.get());
                    Divers::CopieListeFichiers(photos, App() + '\\' + table.dossier + "\\Photos", dossier);
                    attente.Etape(int(++compteur));
                }
                attente.Titre(QStringLiteral("Génération des Images ..."));
                Publie(texte, *o, dossier + '\\' + o->FichierAGenerer, passe, modele_est_brouillon);
            } else if (o->TypeGeneration == QLatin1String("PANIER")) {
                texte = Gabarit(*o);
                Divers::RemplaceChampsPanier(texte);
                Publie(texte, *o, dossier + '\\' + o->FichierAGenerer, passe, modele_est_brouillon);
                attente.Etape(int(++compteur));
            } else {
                // The template is read at the first page that needs it, then kept for the order.
                std::optional<QString> gabarit;
                for (const QString& nom : o->ListeNomsTable) {
                    ClassTable& table = Table(nom);
                    ChargeTable(nom);
                    attente.Titre(QStringLiteral("Génération des Pages HTML ..."));
                    Collection<QString> photos;
                    ControlTableur& grille = *etat.ControlTableur;
                    const LiensImages liens(table, *o);
                    const long nb = grille.GetNbLignes();
                    for (long i = 1; i <= nb; ++i) {
                        grille.InitLigneCourante(int(i));
                        const QString ligne = grille.GetLigneCourante(false);
                        if (o->IsUneLigneDansConditions(table, ligne)) {
                            if (!gabarit || modele_est_brouillon) gabarit = Gabarit(*o);
                            texte = PageDeLigne(grille, table, *gabarit, liens, photos, passe);
                            const QString cle = etat.ControlBD->GetTexteIdent_ou_Cle(nom, ligne, false);
                            Publie(texte, *o, dossier + '\\' + NomPage(nom, cle, i, o->FichierAGenerer), passe,
                                   modele_est_brouillon);
                        }
                        attente.Etape(int(++compteur));
                    }
                    attente.Titre(QStringLiteral("Copie des images ..."));
                    Divers::CopieListeFichiers(photos, App() + '\\' + table.dossier + "\\Photos", dossier);
                }
            }
            passe.FinOrdre();
        }
    } catch (const std::exception&) {
        attente.Ferme();
        // The working copy as the last page left it, whatever stopped the run.
        try {
            passe.FinOrdre();
        } catch (const std::exception&) {
        }
        Plateforme::MsgBox("ERREUR GENERATION: " + en_cours->TypeGeneration + ", " + en_cours->DossierModele + ", " +
                               en_cours->FichierAGenerer,
                           Plateforme::Boutons::OK, Attention);
    }
}

void GenereJavaScriptEtPhp() {
    Disque::Operation operation;
    ClassApplication& appli = Appli();
    auto& etat = G_frmMain();
    const QString dossier = Dossier();
    const int nb = int(appli.ListGenerationScript.Count() + appli.ListGenerationPhp.Count());
    Attente attente(QStringLiteral("Génération JavaScript et PHP ..."), nb);
    const QString staging = DossierUtilisateur() + "\\fichier_tmp.js";
    QString derniere;
    QString lignes;
    int k = 0;
    // The table last loaded is read once for consecutive orders naming it.
    const auto lignes_de = [&](const QString& nom) -> const QString& {
        Table(nom);
        if (nom != derniere) {
            ChargeTable(nom);
            derniere = nom;
            lignes = etat.ControlTableur->GetTabValeurs(false);
        }
        return lignes;
    };
    const auto ecrit = [](const QString& chemin, const QString& texte) {
        if (!Disque::EcritTexte(chemin, texte)) throw ErreurGeneration("écriture impossible");
    };
    // A script read by a page whatever charset the server gives it.
    const auto ecrit_script = [&ecrit](const QString& chemin, const QString& texte) {
        ecrit(chemin, Codec::Transpose(texte, Codec::Forme::Script, Codec::Jeu::Ascii));
    };
    try {
        for (const auto& o : appli.ListGenerationScript) {
            ++k;
            if (o->TypeGeneration == QLatin1String("BD")) {
                if (o->FichierAGenerer.size() < 3) throw ErreurGeneration("nom de fichier trop court");
                const QString prefixe = o->FichierAGenerer.left(o->FichierAGenerer.size() - 3) + '_';
                Collection<QString> tables;
                QStringList flux;
                for (const QString& nom : o->ListeNomsTable) {
                    const QString& lignes = lignes_de(nom);
                    OutilsSCRIPT::GeneDonneesTableScript(nom, lignes, flux, tables, o.get());
                }
                flux << FinLigne + OutilsSCRIPT::EcritIsUneTableScript(prefixe, tables)
                     << FinLigne + OutilsSCRIPT::EcritGetAttr(prefixe, tables)
                     << OutilsSCRIPT::EcritInitComboWithBD(prefixe, tables) << OutilsSCRIPT::EcritSelectBD(prefixe, tables)
                     << OutilsSCRIPT::EcritSelectAllBD(prefixe, tables)
                     << OutilsSCRIPT::EcritPrintTitreListeClasse(prefixe, tables)
                     << OutilsSCRIPT::EcritPrintLigneListeClasse(prefixe, tables)
                     << OutilsSCRIPT::EcritPrintFinListe(prefixe) << OutilsSCRIPT::EcritPrintListeDB(prefixe);
                Divers::SupprimeFichier(staging);
                ecrit_script(staging, flux.join(FinLigne) + FinLigne);
                Divers::CopieFichier(staging, dossier + '\\' + o->FichierAGenerer);
            }
            attente.Etape(k);
        }
        for (const auto& o : appli.ListGenerationPhp) {
            ++k;
            if (o->TypeGeneration == QLatin1String("BD")) {
                // One insert script holding every table of the order, then the listing functions.
                Collection<QString> tables;
                QStringList flux;
                for (const QString& nom : o->ListeNomsTable) {
                    const QString& lignes = lignes_de(nom);
                    OutilsPHP::GeneDonneesTablePhp(nom, lignes, flux, tables, o.get());
                }
                Divers::SupprimeFichier(staging);
                ecrit(staging, flux.join(FinLigne) + FinLigne);
                Divers::CopieFichier(staging, dossier + "\\INIT_" + o->FichierAGenerer);
                Divers::SupprimeFichier(staging);
                ecrit(staging, OutilsPHP::FichierListes(tables));
                Divers::CopieFichier(staging, dossier + '\\' + o->FichierAGenerer);
            }
            attente.Etape(k);
        }
        ecrit_script(dossier + "\\common.js", OutilsSCRIPT::FichierCommun());
        if (appli.panier.PanierPresent) ecrit_script(dossier + "\\panier.js", OutilsSCRIPT::FichierPanier());
    } catch (const std::exception&) {
        attente.Ferme();
        Plateforme::MsgBox(QStringLiteral("Erreur lors de la génération JavaScript et Php"), Plateforme::Boutons::OK,
                           Attention);
    }
}

void CopieFichiersGeneration() {
    Disque::Operation operation;
    const ClassApplication& appli = Appli();
    if (appli.ListeFichiersATranferer.isEmpty()) return;
    const QString dossier = Dossier();
    for (const QString& entree : appli.ListeFichiersATranferer.split(';')) {
        if (entree.isEmpty()) continue;
        const QString source = App() + '\\' + entree;
        if (!entree.contains('*')) {
            Divers::CopieFichierSilencieux(source, dossier + '\\' + Divers::NomDuFichier(entree));
            continue;
        }
        // Copied here, matching names in the entry's folder, into the top of the site.
        const QString dossier_source = Divers::DossierOuVide(source);
        for (const QString& nom : Disque::Liste(dossier_source, Divers::NomDuFichier(entree)))
            Divers::CopieFichierSilencieux(dossier_source + '\\' + nom, dossier + '\\' + nom);
    }
}

void VoirSiteInternet() {
    if (!G_frmMain().G_Application) return;
    const ClassApplication& appli = Appli();
    QString navigateur = appli.PathNavigateurInternet;
    if (navigateur.isEmpty()) {
        // The desktop's opener; it hands the address to the user's browser.
        const QString ouvreur = Plateforme::Processus::TrouveProgramme(QStringLiteral("xdg-open"));
        if (!ouvreur.isEmpty()) navigateur = Disque::Programme(ouvreur);
        if (navigateur.isEmpty()) {
            Plateforme::MsgBox(QStringLiteral("Outils navigateur non défini !!"), Plateforme::Boutons::OK, Attention);
            return;
        }
    }
    if (appli.AdresseSiteInternet.isEmpty()) {
        Plateforme::MsgBox(QStringLiteral("L'adresse du site Internet n'est pas définie !!"), Plateforme::Boutons::OK,
                           Attention);
        return;
    }
    bool attendre = false;
    Divers::LanceOutil(navigateur, appli.AdresseSiteInternet, true, attendre);
}

} // namespace GenerationInternet
