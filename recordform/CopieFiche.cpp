/*
 * Parses the mapping into entries before the record is touched, then asks whether existing
 * documents may be replaced and lets the user pick a row in frmEditTableFils. The row comes back
 * as tab-separated text, and each entry is then handled by the type of its destination field:
 * photos, child table, document or plain value. Files are copied under the number held by the
 * destination field, and a field without one is given a new number first. Values are written
 * through PutValeur, so the form holds the result before its text is returned.
 */
#include "recordform/CopieFiche.h"

#include "core/ClassUneAdresse.h"
#include "core/Collection.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversFichiers.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "grid/FenetresTableur.h"
#include "grid/liaison/ControlBDLiaison.h"
#include "grid/liaison/frmEditTableFils.h"
#include "platform/Messages.h"
#include "recordform/ControlInfo.h"
#include "recordform/OperationsFiche.h"

using namespace OperationsFiche;

namespace CopieFiche {

namespace {

// Each item is appended straight to the number: 12 gives "P12.jpg" with the first and "P12T.jpg"
// with the last, which is why that one starts with no dot.
const char* const ExtensionsPhotos[] = {".jpg", ".gif", ".pdf", ".swf", ".doc", ".pps", ".xls", "T.jpg"};

bool Commence(const QString& type, const char* mot) { return type.startsWith(QLatin1String(mot), Qt::CaseInsensitive); }

// A document's path; "" when the value cannot name a file.
QString CheminDocument(const ClassTable& table, const ClassAttribut& champ, const QString& valeur) {
    if (!ControlBD::EstNoInstance(valeur)) return QString();
    // The extension is the last three letters of the field's type in lower case: a type ending in
    // "PDF" with the value 12 gives "D12.pdf" in the table's Documents folder.
    return G_frmMain().G_AppPath + '\\' + table.dossier + QStringLiteral("\\Documents\\D") + valeur + '.' +
           champ.TypeAttr.right(3).toLower();
}

// One "source>destination" pair of the mapping. A null champ_source means that source is no field
// of the source table and is taken as literal text. The pointers own nothing and must not outlive
// the two tables' field lists.
struct Entree {
    QString source;
    const ClassAttribut* champ_source = nullptr;
    const ClassAttribut* dest = nullptr;
};

// The source child file's rows, each made a new record with numbers of its own, written
// as the destination child file.
void CopieTableFils(ClassTable& fils, const QString& no_source, const QString& no_dest) {
    ControlBD& bd = *G_frmMain().ControlBD;
    const QString base = G_frmMain().G_AppPath + '\\' + fils.NomFichier;
    const QString contenu = bd.GetContenuUneBD(base + no_source, fils, true);
    QStringList lignes;
    // Splitting an empty text gives one empty line, which would be duplicated as a record; the
    // test leaves an empty file with no rows.
    if (!contenu.isEmpty())
        for (const QString& ligne : contenu.split(QStringLiteral("\r\n"))) lignes << bd.DupliqueInstance(fils, ligne, QString());
    bd.SaveContenuUneBD(lignes.join(QStringLiteral("\r\n")), base + no_dest, fils);
}

} // namespace

QString CallbackBouton(ControlInfo& fiche, ClassTable& table, const QString& desc_callback) {
    using Plateforme::Boutons;
    using Plateforme::MsgBox;
    const QStringList p = desc_callback.split(':');
    if (p.value(0) != QLatin1String("SUPER_DICO") || p.size() < 3) return QString();
    ControlBD* bd = G_frmMain().ControlBD;
    if (!bd) return QString();
    ClassTable& source = Table(p[1]);
    // Takes all that follows the third colon, further colons included: with
    // "SUPER_DICO:T:A>B:EnTeTe:5" it is "EnTeTe:5", where p[3] would be "EnTeTe" alone.
    QString identifiant = p.size() > 3 ? desc_callback.section(':', 3) : QString();
    // A text starting with "EnTeTe:" and a whole number are used as they stand. Anything else must
    // name a field of the record, whose value then supplies the identifier.
    if (!identifiant.isEmpty() && !identifiant.startsWith(QLatin1String("EnTeTe:"))) {
        bool nombre = false;
        identifiant.toLongLong(&nombre);
        if (!nombre) {
            const ClassAttribut& a = Champ(table, identifiant);
            const QString v = fiche.Valeur(a.indice);
            identifiant = a.TypeAttr.startsWith(QLatin1String("TABLO:")) ? v : Divers::LibelleDePaire(v);
        }
    }

    QList<Entree> entrees;
    const QStringList mapping = p[2].split(';', Qt::SkipEmptyParts);
    if (mapping.size() > 656) throw ErreurCollection("SUPER_DICO");
    for (const QString& e : mapping) {
        const qsizetype sep = e.indexOf('>');
        if (sep < 0) throw ErreurCollection("SUPER_DICO");
        Entree x;
        x.source = e.left(sep);
        x.dest = &Champ(table, e.mid(sep + 1));
        if (source.IsAttr(x.source)) x.champ_source = source.ListeAttribut.Item(x.source).get();
        entrees.append(x);
    }

    // The record's documents that the copy replaces.
    QStringList documents, libelles;
    QString recherche;
    for (const Entree& x : entrees) {
        if (x.dest->TypeAttr.startsWith(QLatin1String("DOCUMENT")) && !fiche.Verrouillee()) {
            const QString chemin = CheminDocument(table, *x.dest, fiche.Valeur(x.dest->indice));
            if (!chemin.isEmpty() && Divers::FichierExiste(chemin)) {
                documents << chemin;
                libelles << (x.dest->Libelle.isEmpty() ? x.dest->AideEnLigne : x.dest->Libelle);
            }
        }
        // The record's present value for the source table's search field is handed to the window
        // as the value to look for.
        if (x.source == source.NomAttrRecherche) recherche = fiche.Valeur(x.dest->indice);
    }
    if (!libelles.isEmpty() &&
        MsgBox(QStringLiteral("Le(s) document(s) (") + libelles.join(QStringLiteral(", ")) +
                   QStringLiteral(") va être remplacé(s)! Continuer ?"),
               Boutons::OuiNon, QStringLiteral("ATTENTION"), Plateforme::Reponse::Non) != Plateforme::Reponse::Oui)
        return QString();

    ClassUneAdresse sortie;
    ArgsTableFils args;
    args.mode_fonctionnement = QStringLiteral("SUPER_DICO");
    args.lib_table = source.Libelle;
    args.nom_table = source.NomTable;
    args.identifiant = identifiant;
    args.valeur_recherche = recherche;
    frmEditTableFils::Ouvre(args, sortie);
    // A locked form still opens the window, but the choice made there is not copied.
    if (fiche.Verrouillee() || sortie.Selection.isEmpty()) return QString();
    const QStringList choix = sortie.Selection.split('\t');

    fiche.MarqueModifiee();

    const QString& app = G_frmMain().G_AppPath;
    for (const Entree& x : entrees) {
        const ClassAttribut& dest = *x.dest;
        const QString& type = dest.TypeAttr;
        const QString vs = x.champ_source ? choix.value(x.champ_source->indice - 1) : QString();
        QString vd = fiche.Valeur(dest.indice);
        if (Commence(type, "PHOTO")) {
            if (!x.champ_source) continue;
            // An existing number is kept, so the copies go over the photos already under it; an
            // empty field gets a new number before any file is copied.
            if (vd.isEmpty()) fiche.PutValeur(dest.indice, vd = bd->GetNomFichierInstance(), true);
            if (vs.isEmpty() || !ControlBD::EstNoInstance(vs) || !ControlBD::EstNoInstance(vd)) continue;
            for (const char* ext : ExtensionsPhotos)
                Divers::CopieFichierSilencieux(app + '\\' + source.dossier + QStringLiteral("\\Photos\\P") + vs + ext,
                                               app + '\\' + table.dossier + QStringLiteral("\\Photos\\P") + vd + ext);
        } else if (Commence(type, "TABLE") || Commence(type, "INFOS")) {
            if (!x.champ_source) continue;
            // The new value is "|" followed by the number, the pair form from which LibelleDePaire
            // takes the number back below.
            if (vd.isEmpty()) fiche.PutValeur(dest.indice, vd = '|' + bd->GetNomFichierInstance(), true);
            if (vs.isEmpty()) continue;
            const QString no_source = Divers::LibelleDePaire(vs);
            const QString no_dest = Divers::LibelleDePaire(vd);
            if (!ControlBD::EstNoInstance(no_source) || !ControlBD::EstNoInstance(no_dest)) continue;
            const QString tab_valeurs = fiche.GetChamps();
            ClassTable& fils = Table(type.split(':').value(1));
            CopieTableFils(fils, no_source, no_dest);
            if (dest.TableIncustree && dest.IndiceTableIncustree < fiche.ControlTableur.size()) {
                ::ControlTableur* grille = fiche.ControlTableur[dest.IndiceTableIncustree];
                // With the table in the SQL base, the grid's objects are destroyed before it is
                // filled again and created anew afterwards. type.mid(6) drops "TABLE:" or
                // "INFOS:", both six characters long.
                if (table.TableDansBaseMySql) grille->DetruireTousLesObjetsSql();
                QString dossier = fiche.DossierPere();
                ControlBDLiaison(*bd).AfficheTable(type.mid(6), no_dest, grille, table.NomTable, dest.Nom, tab_valeurs,
                                                   dest.IndiceTableIncustree, false, dossier, true, false, false);
                if (table.TableDansBaseMySql) grille->CreerTousLesObjetsSql();
            }
        } else if (Commence(type, "DOCUMENT") || (Commence(type, "HTML") && type != QLatin1String("HTML:VAL"))) {
            if (vd.isEmpty()) fiche.PutValeur(dest.indice, vd = bd->GetNomFichierInstance(), true);
            const QString cible = CheminDocument(table, dest, vd);
            // The folder comes from the source table, but the extension comes from the
            // destination's type. A literal entry has no source document, so its path stays empty.
            const QString origine = x.champ_source ? CheminDocument(source, dest, vs) : QString();
            // The record's document goes only for the chosen row's one, once that one is
            // copied; a row without a document still takes it away, as the question said.
            if (!origine.isEmpty() && Divers::FichierExiste(origine)) {
                if (!cible.isEmpty()) Divers::RemplaceFichier(origine, cible);
            } else if (documents.contains(cible)) {
                // Reached only for a path listed before the question, that is, a file the user
                // agreed to lose. That list is filled from DOCUMENT fields alone.
                Divers::SupprimeFichier(cible);
            }
        } else {
            fiche.PutValeur(dest.indice, x.champ_source ? vs : x.source, true);
        }
    }
    return TexteFiche(fiche);
}

} // namespace CopieFiche
