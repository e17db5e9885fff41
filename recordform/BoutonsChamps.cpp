// The field buttons of the record form: child records and child tables, documents, HTML
// pages and chart descriptions.
#include "grid/ClicTableur.h"
#include "core/ClassUneAdresse.h"
#include "core/DiversChemins.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/fenetres/DiversProgrammes.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "engine/ControlBD.h"
#include "grid/FenetresTableur.h"
#include "grid/FonctionsTableur.h"
#include "grid/HoteTableur.h"
#include "grid/NoticeTechnique.h"
#include "grid/liaison/frmEditTableFils.h"
#include "recordform/BoutonsFiche.h"
#include "recordform/ControlInfo.h"
#include "recordform/OperationsFiche.h"
#include "recordform/frmEditInfosFils.h"

#include <QApplication>

namespace {

// Finds the attribute by its own indice, not by its place in the list. Null when the form has no
// table, the number is outside 1..NbAttributs or no attribute carries it. The pointer is borrowed
// from the table's list and must not be kept beyond it.
const ClassAttribut* Attribut(ControlInfo& fiche, int no_attr) {
    const auto table = fiche.TableFiche();
    if (!table || no_attr < 1 || no_attr > fiche.NbAttributs()) return nullptr;
    for (const auto& a : table->ListeAttribut)
        if (a->indice == no_attr) return a.get();
    return nullptr;
}

// The file a child-table window writes for a TABLE field of that value: its table's own
// file named after the value's number; none for a table kept in MySQL.
QString FichierFils(ControlInfo& fiche, const QString& type, const QString& valeur) {
    // The number is what follows the last '|', or the whole value when there is none: "Lot|12"
    // gives 12 and, with the base name "Lignes", a path ending in "Lignes12". The prefix test is
    // case-sensitive, so a TABLO: field gets no path.
    if (!type.startsWith(QLatin1String("TABLE:"))) return QString();
    const auto* fille = G_frmMain().G_ListeTables.Find(type.mid(6));
    const QString numero = valeur.section('|', -1);
    if (!fille || !*fille || (*fille)->TableDansBaseMySql || !ControlBD::EstNoInstance(numero)) return QString();
    return G_frmMain().G_AppPath + '\\' + fiche.DossierPere() + '\\' + (*fille)->BasenameFichier + numero;
}

} // namespace

// Works out the names of the companion fields from the clicked field's own name. For "UneNewNT", a
// field ending in 2 gives "LeModele2" and "LesCaract2", with no prices or quantities. For a
// "UneNotTech" table, a field ending in H2 gives "H2LeModeleMaison" but "LesCaractMaisonH2": the
// mark goes before the model's name and after the others.
BoutonsFiche::ChampsNotice BoutonsFiche::ChampsNoticeDe(const QString& table_fils, const QString& nom_champ) {
    ChampsNotice c;
    if (table_fils == QLatin1String("UneNewNT") || table_fils == QLatin1String("UneNT2007")) {
        const QString s = nom_champ.right(1);
        c = {true, "LeModele" + s, "LesCaract" + s, QString(), QString()};
    } else if (table_fils.startsWith(QLatin1String("UneNotTech"))) {
        const QString h = nom_champ.right(2);
        if (h == QLatin1String("H1") || h == QLatin1String("H2") || h == QLatin1String("H3"))
            c = {true, h + "LeModeleMaison", "LesCaractMaison" + h, "LesPrixCaractMaison" + h, "LesQteCaractMaison" + h};
        else
            c = {true, "LeModeleMaison", "LesCaractMaison", "LesPrixCaractMaison", "LesQteCaractMaison"};
    }
    return c;
}

// Both locks count: a free field on a locked form is still read-only.
bool BoutonsFiche::Ecriture(int no_attr) const { return !m_fiche.VerrouAttribut(no_attr) && !m_fiche.Verrouillee(); }

// Gives the field's number, making one when the field is empty. The new number is written into the
// record at once, so callers that may end up with no document note the old value and the modified
// flag first. The result stays empty when there is no ControlBD.
QString BoutonsFiche::NumeroFichier(int no_attr) {
    QString v = m_fiche.Valeur(no_attr);
    if (v.isEmpty() && G_frmMain().ControlBD) {
        v = G_frmMain().ControlBD->GetNomFichierInstance();
        m_fiche.PutValeur(no_attr, v, true);
    }
    return v;
}

// Opens the child record or child table of a field and takes back the result. The order matters:
// note the old state, give a number, take the record's text, open the window, then compare with
// that text to know whether the record has changed.
void BoutonsFiche::InfosClic(int no_attr) {
    const ClassAttribut* a = Attribut(m_fiche, no_attr);
    const auto table = m_fiche.TableFiche();
    if (m_infos_en_cours || !a) return;
    // Drops the flag on every way out, early returns and exceptions included. While it is up, a
    // second click that arrives with the window still open is ignored.
    struct Garde {
        bool& b;
        ~Garde() { b = false; }
    } garde{m_infos_en_cours = true};
    try {
        OperationsFiche::Sablier sablier;
        const QString& type = a->TypeAttr;
        const bool infos = type.left(6).toUpper() == QLatin1String("INFOS:");
        // A child record not yet made (no key in the field) gets a new number; the field and
        // the form are put back when no record is saved under it.
        const QString valeur_avant = m_fiche.Valeur(no_attr);
        const bool modifiee_avant = m_fiche.G_DonneesModifies();
        // The key is tested rather than the whole value, since a cell can hold text and still have
        // no key.
        const bool nouvelle = infos && ClicTableur::CleDeCellule(valeur_avant).isEmpty();
        if (nouvelle) {
            // NumeroFichier gives a number to an empty field only, so leftover text is cleared
            // first.
            m_fiche.PutValeur(no_attr, QString(), false);
            NumeroFichier(no_attr);
        } else if (!type.startsWith(QLatin1String("TABLO")) && valeur_avant.isEmpty()) {
            NumeroFichier(no_attr);
        }
        const QString numero = m_fiche.Valeur(no_attr);
        // Taken after any new number has been written. It serves twice: as the parent values
        // handed to the child window, and as the reference for the comparison at the end.
        const QString texte = OperationsFiche::TexteFiche(m_fiche);
        const bool ecriture = Ecriture(no_attr);
        ClassUneAdresse sortie;
        // Preset to the current number, so a window that leaves it alone gives the same value
        // back.
        sortie.str_valeur = numero;
        bool fichier_change = false;
        if (infos) {
            ArgsInfosFils args;
            args.lib_table = a->Libelle;
            args.nom_table = type.mid(6);
            args.identifiant = m_fiche.Valeur(no_attr);
            args.nom_table_pere = table->NomTable;
            args.tab_val_pere = texte;
            args.ModeEcriture = ecriture;
            args.dossier_pere = m_fiche.DossierPere();
            frmEditInfosFils::Ouvre(args, sortie);
            // The same number coming back means that no child record was saved under it. The
            // modified flag is lowered only if it was down before the click, so earlier changes to
            // the record still count.
            if (nouvelle && sortie.str_valeur == numero) {
                m_fiche.PutValeur(no_attr, valeur_avant, false);
                if (!modifiee_avant) m_fiche.SetDonneesModifies(false);
                return;
            }
        } else {
            ArgsTableFils args;
            args.mode_fonctionnement = QStringLiteral("NORMAL");
            args.lib_table = a->Libelle;
            args.nom_table = type.mid(6);
            args.identifiant = m_fiche.Valeur(no_attr);
            args.nom_table_pere = table->NomTable;
            args.attr_pere = a->Nom;
            args.tab_val_pere = texte;
            args.ModeEcriture = ecriture;
            args.dossier_pere = m_fiche.DossierPere();
            if (const ChampsNotice nt = ChampsNoticeDe(args.nom_table, a->Nom); nt.notice) {
                // A companion field the record's table lacks gives an empty text.
                const auto valeur = [&](const QString& nom) {
                    const auto* c = table->ListeAttribut.Find(nom);
                    return nom.isEmpty() || !c || !*c ? QString() : m_fiche.Valeur((*c)->indice);
                };
                // The four texts are copied into the lambda, so it does not depend on this block's
                // variables when the window calls it.
                args.prepare_grille = [v = QStringList{valeur(nt.modele), valeur(nt.caracteristiques), valeur(nt.prix),
                                                       valeur(nt.quantites)}](ControlTableur& grille) {
                    NoticeTechnique::AffichageNT(grille, v[0], v[1], v[2], v[3]);
                };
            }
            // The window writes the child table's own file at its OK: the record keeps what it
            // held, so that dropping the record's changes drops these too.
            const QString fichier = ecriture ? FichierFils(m_fiche, type, numero) : QString();
            const bool existait = !fichier.isEmpty() && Disque::Existe(fichier);
            // Empty both for a file that did not exist and for one that could not be read;
            // existait tells the two apart.
            const std::optional<QByteArray> avant = existait ? Disque::LitOctets(fichier) : std::nullopt;
            frmEditTableFils::Ouvre(args, sortie);
            // A file that existed but could not be read is not followed, as its former content
            // could not be put back.
            if (!fichier.isEmpty() && (!existait || avant)) {
                const bool existe = Disque::Existe(fichier);
                // Creation, deletion and different bytes all count as a change. The second reading
                // takes place only when the file is there both before and after.
                fichier_change = existe != existait || (existe && Disque::LitOctets(fichier) != avant);
                // An empty `avant` can only mean here that there was no file before the window
                // opened.
                if (fichier_change) m_fiche.NoteFichierFils(fichier, avant);
            }
        }
        // For a TABLO: field the window's own flag says whether to take the result; for the others
        // the right to write decides.
        const bool prend = type.startsWith(QLatin1String("TABLO:")) ? sortie.Valeur_bool : ecriture;
        if (prend) m_fiche.PutValeur(no_attr, sortie.str_valeur, false);
        // Formulas are worked out before the comparison, so a field that changes through them
        // marks the record too. A changed file has to be counted apart: the field holds just its
        // number, which stays the same.
        m_fiche.CalculeFormules();
        m_fiche.MajChpsCourbes();
        if (OperationsFiche::TexteFiche(m_fiche) != texte || fichier_change) m_fiche.MarqueModifiee();
    } catch (const std::exception&) {
    }
}

// The attribute is checked here once, and the three methods below dereference it without a test. A
// genre other than DOC and HTML is taken as a chart description.
void BoutonsFiche::ChampClic(const QString& genre, int no_attr) {
    if (!Attribut(m_fiche, no_attr)) return;
    if (genre == QLatin1String("DOC")) Document(no_attr);
    else if (genre == QLatin1String("HTML")) PageHtml(no_attr);
    else DescGraphique(no_attr);
}

// Undoes NumeroFichier when the window closed without leaving a file. A field that already had a
// number keeps it, even if its file is absent.
void BoutonsFiche::RendNumeroSansDocument(int no_attr, const QString& avant, bool modifiee_avant,
                                         const QString& fichier) {
    if (!avant.isEmpty() || Divers::FichierExiste(Divers::CheminAbsolu(fichier))) return;
    m_fiche.PutValeur(no_attr, avant, false);
    if (!modifiee_avant) m_fiche.SetDonneesModifies(false);
}

void BoutonsFiche::Document(int no_attr) {
    const ClassAttribut& a = *Attribut(m_fiche, no_attr);
    // Both are read before NumeroFichier, which may write a new number into the field.
    const QString avant = m_fiche.Valeur(no_attr);
    const bool modifiee_avant = m_fiche.G_DonneesModifies();
    const QString v = NumeroFichier(no_attr);
    // Only an instance number names a file.
    if (ControlBD::EstNoInstance(v)) {
        HoteTableur& hote = HoteTableur::Courant();
        // A letter (RTF) has no outside tool: it opens in the program's letter window, as the
        // grid's cell opens it.
        if (ClicTableur::SuffixeDocument(a.TypeAttr).toUpper() == QLatin1String("RTF") &&
            hote.Disponible(HoteTableur::Service::Lettre)) {
            ArgsLettre l;
            l.path_fichier = ClicTableur::CheminDocument(m_fiche.DossierPere(), v);
            l.Suffixe = ClicTableur::SuffixeDocument(a.TypeAttr);
            // Writing needs the attribute's own right as well as an unlocked field and form.
            l.Modifiable = a.Modifiable && Ecriture(no_attr);
            hote.Lettre(l);
        } else {
            // The extension is passed apart from the path: number 57 gives "\Documents\D57" and
            // the type's last three letters.
            Divers::OuvreDocument(m_fiche.DossierPere() + QStringLiteral("\\Documents\\D") + v, a.TypeAttr.right(3));
        }
        RendNumeroSansDocument(no_attr, avant, modifiee_avant,
                               ClicTableur::FichierDocument(m_fiche.DossierPere(), v, a.TypeAttr));
    }
    m_fiche.update();
    if (G_frmMain().Fenetre) G_frmMain().Fenetre->update();
    emit m_fiche.Refresh();
}

void BoutonsFiche::PageHtml(int no_attr) {
    const ClassAttribut& a = *Attribut(m_fiche, no_attr);
    OperationsFiche::Sablier sablier;
    HoteTableur& hote = HoteTableur::Courant();
    // Tested before a number is asked for, so an unavailable service leaves the field as it was.
    if (!hote.Disponible(HoteTableur::Service::PageHtml)) return MessageIndisponible();
    const QString avant = m_fiche.Valeur(no_attr);
    const bool modifiee_avant = m_fiche.G_DonneesModifies();
    const QString v = NumeroFichier(no_attr);
    if (!ControlBD::EstNoInstance(v)) return;
    // The page the grid's cell opens, in the table's "Documents" folder: the data file's name
    // with the number would be another file for the same record. A locked form or field
    // shows its page read-only.
    const QString dossier = m_fiche.TableFiche()->dossier;
    hote.PageHtml(ClicTableur::CheminPageHtml(dossier, v), a.Modifiable && Ecriture(no_attr), a.TypeAttr, false);
    RendNumeroSansDocument(no_attr, avant, modifiee_avant, ClicTableur::FichierPageHtml(dossier, v));
}

void BoutonsFiche::DescGraphique(int no_attr) {
    const ClassAttribut& a = *Attribut(m_fiche, no_attr);
    OperationsFiche::Sablier sablier;
    // An empty field first gets a description with blank parts, so the window is not handed an
    // empty string. `avant` is read after this, so closing the window without a change compares
    // equal.
    if (m_fiche.Valeur(no_attr).isEmpty()) m_fiche.PutValeur(no_attr, QStringLiteral("GRAPHIQUE:;;:;;"), true);
    HoteTableur& hote = HoteTableur::Courant();
    if (!hote.Disponible(HoteTableur::Service::DescGraphique)) return MessageIndisponible();
    ClassUneAdresse sortie;
    const QString avant = m_fiche.Valeur(no_attr);
    hote.DescGraphique(a.TypeAttr.mid(15), avant, sortie);
    // A locked form or field keeps its description; a changed one marks the record.
    if (!Ecriture(no_attr) || sortie.str_valeur.isEmpty() || sortie.str_valeur == avant) return;
    m_fiche.PutValeur(no_attr, sortie.str_valeur, true);
}
