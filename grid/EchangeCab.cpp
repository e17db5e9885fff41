/*
 * Carries table records out to a cabinet file and back into the grid, through an exchange folder
 * that is emptied before each operation. Export collects rows as tab-separated records, has
 * ControlBD write them to that folder and compresses the result. Import extracts the cabinet,
 * optionally pairs each record with a grid row by identifying fields, then creates a row or
 * replaces the paired one. Both work on the grid's current row, so the order of the calls that
 * move it matters. Installe plugs the two entry points into the grid's function table.
 */
#include "grid/EchangeCab.h"

#include "core/ClassUneAdresse.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/cabinet/ControlCAB.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversFichiers.h"
#include "core/services/MultiUser.h"
#include "engine/ControlBD.h"
#include "engine/dialogues/ChoixBD.h"
#include "grid/ControlTableur.h"
#include "grid/FonctionsTableur.h"
#include "grid/frmConfirmImport.h"
#include "platform/Messages.h"
#include "platform/grille/GrilleFlex.h"

#include <QApplication>
#include <QDir>

namespace EchangeCab {

namespace {

const QString CRLF = QStringLiteral("\r\n");

void Message(const QString& texte, const QString& titre) {
    Plateforme::MsgBox(texte, Plateforme::Boutons::OK, titre);
}

QString DossierUtilisateur() { return G_frmMain().G_AppPath + '\\' + MultiUser::G_Utilisateur; }

// Values of these types have the form "key|instance": the part before the bar is the link's value,
// the rest names the child record.
bool TypeLien(const QString& type) {
    const QString t = type.toUpper();
    return t.startsWith(QLatin1String("INFOS")) || t.startsWith(QLatin1String("TABLE"));
}

// The fields named in a ";"-list; the first name the table lacks is left in absent.
QList<ClassAttribut*> Attributs(const ClassTable& table, const QString& liste, QString& absent) {
    // Callers must test absent, not the list, since an empty liste also gives an empty result. "A;
    // B" finds A and B, as each name is trimmed.
    QList<ClassAttribut*> attrs;
    for (const QString& nom : liste.split(';', Qt::SkipEmptyParts)) {
        const auto* a = table.ListeAttribut.Find(nom.trimmed());
        if (!a || !*a) {
            absent = nom.trimmed();
            return {};
        }
        // The table keeps ownership; these pointers are good only while its attribute list stands.
        attrs << a->get();
    }
    return attrs;
}

void ChampAbsent(const ClassTable& table, const QString& nom) {
    Message(QStringLiteral("Le champ ") + nom + QStringLiteral(" n'existe pas dans la table ") + table.NomTable +
                QStringLiteral(" !!"),
            QStringLiteral("Attention"));
}

// indice counts from 1 and the list from 0, so indice 3 reads valeurs[2]. A record too short gives
// an empty string. For a link only the key is returned: "12|0045" gives "12".
QString Valeur(const QStringList& valeurs, const ClassAttribut& attr) {
    const QString v = valeurs.value(attr.indice - 1);
    return TypeLien(attr.TypeAttr) ? v.section('|', 0, 0) : v;
}

// Tied to a scope because Qt stacks override cursors: each one set needs exactly one restore,
// whichever return is taken.
struct Sablier {
    Sablier() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sablier() { QApplication::restoreOverrideCursor(); }
};

// The current folder for the duration of a cabinet operation.
struct DossierCourant {
    // The destructor goes back to G_AppPath, not to the folder that was current before, and
    // changes nothing when that path is empty.
    explicit DossierCourant(const QString& dossier) { QDir::setCurrent(Disque::Local(dossier)); }
    ~DossierCourant() {
        if (!G_frmMain().G_AppPath.isEmpty()) QDir::setCurrent(Disque::Local(G_frmMain().G_AppPath));
    }
};

// The grid row holding a record of that internal key; 0 when none.
long LigneDeCle(ControlTableur& t, const QString& cle) {
    // Row 0 is not searched, which leaves 0 free to mean "none". Column 1 holds the key, and the
    // first row that matches wins.
    GrilleFlex* g = t.FlexGrid;
    if (!g || cle.isEmpty()) return 0;
    for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, 1) == cle) return r;
    return 0;
}

} // namespace

void ExporteLigne(ControlTableur& t, const QList<long>* liste_no_ligne, const QString& attr_nom_export,
                  bool exporter_tout, bool avec_documents, bool choix_fichier, bool with_msgbox) {
    ControlBD* bd = G_frmMain().ControlBD;
    if (!bd || !t.G_Table) return;
    ClassTable& table = *t.G_Table;
    // No list given counts as an empty one, which stands for the grid's current row.
    const QList<long> lignes = liste_no_ligne ? *liste_no_ligne : QList<long>();

    // 1. The name proposed: the table's, or the naming fields of the one row.
    QString nom_propose;
    if (exporter_tout || lignes.size() > 1) {
        nom_propose = table.NomTable;
    } else if (!attr_nom_export.isEmpty()) {
        QString absent;
        const QList<ClassAttribut*> attrs = Attributs(table, attr_nom_export, absent);
        if (!absent.isEmpty()) return ChampAbsent(table, absent);
        const QStringList valeurs =
            (lignes.isEmpty() ? t.GetLigneCourante(false) : t.GetLigneNo(lignes.first(), false)).split('\t');
        QStringList morceaux;
        for (const ClassAttribut* a : attrs) morceaux << Valeur(valeurs, *a);
        nom_propose = morceaux.join(' ');
    }

    // 2. to 4. Destination and questions.
    const QString defaut = DossierUtilisateur() + QStringLiteral("\\EXPORT.cab");
    // Without choix_fichier the cabinet goes to EXPORT.cab in the user's folder, and the question
    // about an existing file is not asked.
    const QString destination = choix_fichier
                                    ? ChoixBD(*bd).ChoisirUnFichier(QStringLiteral("SAVE_AS"), QStringLiteral("cab"),
                                                                    QString(), nom_propose)
                                    : defaut;
    if (destination.isEmpty()) return;
    if (with_msgbox && Plateforme::MsgBox(QStringLiteral("Démarrer l'exportation ?"), Plateforme::Boutons::OuiNon,
                                          QStringLiteral(" ")) != Plateforme::Reponse::Oui)
        return;
    // Asked even when with_msgbox is false, which silences only the start question and the closing
    // message. The preset answer is No.
    if (choix_fichier && Disque::EstFichier(destination) &&
        Plateforme::MsgBox(QStringLiteral("Le fichier d'exportation existe déjà !! Il va être remplacé. CONTINUER ?"),
                           Plateforme::Boutons::OuiNon, QStringLiteral("Continuer ?"), Plateforme::Reponse::Non) != Plateforme::Reponse::Oui)
        return;

    Sablier sablier;
    const QString echange = ControlBD::DossierEchange();
    // Files left by an earlier exchange go first, so that they cannot mix with the records written
    // now.
    if (Disque::EstDossier(echange)) Disque::SupprimeDossier(echange);

    // 6. The rows.
    QStringList enregistrements;
    if (exporter_tout) {
        enregistrements = t.GetTabValeurs(false).split(CRLF, Qt::SkipEmptyParts);
    } else if (lignes.size() < 2) {
        const QString courante = t.GetLigneCourante(true);
        if (!courante.isEmpty()) enregistrements << courante;
    } else {
        for (long l : lignes) enregistrements << t.GetLigneNo(l, false);
    }

    // 7. and 8. The exchange folder.
    G_frmMain().MessageEnCours(QStringLiteral("Exportation en cours ..."));
    QStringList echecs;
    // exporter_tout takes the many-record route even for a table of one row; a single record
    // otherwise goes through ExporteInstance.
    if (enregistrements.size() > 1 || exporter_tout)
        echecs = bd->ExporteInstances(table, enregistrements, echange, avec_documents);
    else if (!enregistrements.isEmpty())
        echecs = bd->ExporteInstance(table, enregistrements.first(), echange, QString(), avec_documents, table.dossier);
    // A cabinet of some rows only would replace a table by a part of it when imported: none
    // is made, and the file chosen is left as it was.
    if (!echecs.isEmpty()) {
        Disque::SupprimeDossier(echange);
        G_frmMain().MessageEnCours(QString());
        Message(QStringLiteral("Export abandonné : des données n'ont pas pu être écrites, aucune archive n'a été "
                               "créée.") +
                    CRLF + QStringLiteral("Echec d'écriture : ") + echecs.join(CRLF),
                QStringLiteral("Attention"));
        return;
    }

    // 9. The cabinet.
    G_frmMain().MessageEnCours(QStringLiteral("Compression en cours ..."));
    bool fait = false;
    {
        // "EXPORT" is given without a path while the user's folder is current. The block closes
        // right after the call, so the application's folder is current again before anything else
        // runs.
        DossierCourant ici(DossierUtilisateur());
        fait = G_ControlCAB().MakeCAB(QStringLiteral("EXPORT"), destination, true);
    }
    G_frmMain().MessageEnCours(QString());
    // Only a cabinet actually written is reported.
    if (with_msgbox && fait) Message(QStringLiteral("Export terminé !"), QStringLiteral(" "));
}

// Merges field by field: the archive's value stands unless it refers to a child record, photo or
// document that is not on disk, in which case the old row's value is put back. It must run after
// ImporteInstance, because it looks for the files in the application's own folders and not in the
// exchange folder.
QString GardeCeQueLArchiveNApportePas(const ClassTable& table, const QString& ancienne, const QString& nouvelle,
                                      bool& garder_enfants) {
    garder_enfants = false;
    const QStringList vieux = ancienne.split('\t');
    QStringList neuf = nouvelle.split('\t');
    const QString A = G_frmMain().G_AppPath;
    const QString donnees = A + '\\' + table.dossier;
    const auto existe_un = [](const QString& dossier, const QString& motif) {
        return !Disque::Liste(dossier, motif).isEmpty();
    };
    for (const auto& attr : *table.ListeAttribut) {
        const int i = attr->indice - 1;
        // Index 0 is the internal key and is skipped, so the new record keeps the key it was
        // given. The other two tests pass over columns that either record is too short to hold.
        if (i < 1 || i >= neuf.size() || i >= vieux.size()) continue;
        const QString t = attr->TypeAttr.toUpper();
        const QString n = neuf[i];
        bool garde = false;
        if (TypeLien(t)) {
            // A link that came without its child record.
            const QString instance = n.section('|', 1);
            // The type's second ":" part names the child table. For a value "12|0045" the link
            // counts as brought only if the key "12" is there, that table is known, and the file
            // made of its BasenameFichier followed by "0045" exists in its folder.
            const QString fils_table = attr->TypeAttr.section(':', 1, 1);
            const auto* fils = G_frmMain().G_ListeTables.Find(fils_table);
            const bool apporte = !instance.isEmpty() && !n.section('|', 0, 0).isEmpty() && fils && *fils &&
                                 Disque::EstFichier(A + '\\' + (*fils)->dossier + '\\' + (*fils)->BasenameFichier +
                                                    instance);
            garde = !apporte;
            // One old link kept is enough: the new row then points to the child records of the row
            // about to be removed, and DelLigne has to be told so.
            if (garde && !vieux[i].isEmpty()) garder_enfants = true;
        } else if (t.startsWith(QLatin1String("PHOTO"))) {
            garde = !ControlBD::EstBaseNomSure(n) || !existe_un(donnees + QStringLiteral("\\Photos"), 'P' + n + '*');
        } else if (t.startsWith(QLatin1String("DOCUMENT")) ||
                   (t.startsWith(QLatin1String("HTML")) && attr->TypeAttr != QLatin1String("HTML:VAL"))) {
            // The name is tested before it goes into a search pattern; a value "12" looks for
            // "D12.*". HTML:VAL does not come here, so its value is taken from the archive as it
            // is.
            garde = !ControlBD::EstBaseNomSure(n) || !existe_un(donnees + QStringLiteral("\\Documents"), 'D' + n + ".*");
        }
        if (garde) neuf[i] = vieux[i];
    }
    return neuf.join('\t');
}

// Inserts the new row below the current one, and only then removes the row it replaces. When
// indice_remplacer is above 0, the caller must already have made that row current, or the new one
// would land elsewhere.
void add_ligne_importation(ControlTableur& t, const QString& instance_nouvelle, long indice_remplacer,
                           bool garder_enfants) {
    GrilleFlex* g = t.FlexGrid;
    if (!g || !t.G_Table) return;
    t.SetRedraw(false);
    QString valeurs = instance_nouvelle;
    long position = g->Row() + 1;
    const bool montree = t.AddLigne(valeurs, position, true, false);
    // If AddLigne reports no row shown, nothing more is done: no colouring, and the old row is not
    // removed.
    if (montree) {
        t.InitLigneCourante(int(position));
        // For a MySQL table the id comes from ControlBD's last new id and is written to the
        // current row, hence after the new row has been made current.
        if (t.G_Table->TableDansBaseMySql && G_frmMain().ControlBD)
            t.PutIdLigneCourante(G_frmMain().ControlBD->G_NewIdSql);
        // The colouring loop moves the grid's column, so the user's column is saved here and
        // restored after it. The column types skipped in the loop keep their own background.
        const int col = g->Col();
        for (int c = 1; c <= t.NbAttributs(); ++c) {
            const QString type = t.Attribut(c)->TypeAttr.toUpper();
            if (type.startsWith(QLatin1String("DOCUMENT")) || type.startsWith(QLatin1String("HTML")) ||
                type.startsWith(QLatin1String("DESC_GRAPHIQUE")) || type.startsWith(QLatin1String("PHOTO")) ||
                type == QLatin1String("COULEUR"))
                continue;
            g->SetCol(c);
            g->SetCellBackColor(0x00FFFF);
        }
        g->SetCol(col);
        t.CalculeFormulesLigne(false);
        if (indice_remplacer > 0) {
            // The new row stands below the one it replaces, which is removed.
            t.InitLigneCourante(int(indice_remplacer));
            // Replacing row 4, the new row is asked for at 5. Deleting 4 moves it up, so row 4 is
            // made current again and now means the new row.
            t.DelLigne(false, garder_enfants);
            t.InitLigneCourante(int(indice_remplacer));
        }
        // Works on the current row, which is why the selection was brought back to the new row
        // first.
        t.AddIdLigneCouranteMaj();
    }
    t.SetRedraw(true);
}

// Runs in three stages: checks and choice of file, extraction and reading of the table's records,
// then a loop that pairs, converts and inserts them one at a time. The grid changes only in the
// loop, so a failure to read the archive leaves its rows untouched.
void ImporteCab(ControlTableur& t, const QString& attr_ident_import) {
    ControlBD* bd = G_frmMain().ControlBD;
    if (!bd || !t.G_Table) return;
    ClassTable& table = *t.G_Table;

    // The identifying fields are checked before anything is extracted.
    QString absent;
    const QList<ClassAttribut*> idents = Attributs(table, attr_ident_import, absent);
    if (!absent.isEmpty()) return ChampAbsent(table, absent);

    const QString fichier =
        ChoixBD(*bd).ChoisirUnFichier(QStringLiteral("OUVRIR"), QStringLiteral("cab"), QString(), QString());
    t.SetRedraw(true);
    if (fichier.isEmpty()) return;
    if (!Disque::EstFichier(fichier))
        return Message(QStringLiteral("Le fichier à importer n'existe pas !!"), QStringLiteral("Attention"));

    Sablier sablier;
    const QString echange = ControlBD::DossierEchange();
    if (Disque::EstDossier(echange)) Disque::SupprimeDossier(echange);
    G_frmMain().MessageEnCours(QStringLiteral("Décompression en cours ..."));
    bool extrait = false;
    {
        DossierCourant ici(DossierUtilisateur());
        extrait = G_ControlCAB().ExtractCAB(fichier, echange);
    }
    G_frmMain().MessageEnCours(QString());

    int creations = 0;
    int remplacements = 0;
    if (extrait) {
        const QString nom_entree = ControlBD::NomFichierEchange(table);
        const QString entree = echange + '\\' + nom_entree;
        // The table's own file must be among those extracted; a cabinet made from another table
        // stops here unless it holds a file of that name.
        if (!ControlBD::EstBaseNomSure(nom_entree) || !Disque::EstFichier(entree))
            return Message(QStringLiteral("Fichier à importer introuvable !!"), QStringLiteral("Attention"));
        QStringList lignes_archive;
        try {
            lignes_archive = bd->GetContenuUneBD(entree, table, true).split(CRLF, Qt::SkipEmptyParts);
        } catch (const ErreurCompteur&) {
            return;
        }
        if (lignes_archive.isEmpty())
            return Message(QStringLiteral("Fichier à importer vide !!"), QStringLiteral("Attention"));

        // Pairing needs identifying fields and a table outside MySQL. Otherwise each record of the
        // archive is a creation and no question is asked.
        const bool apparier = !idents.isEmpty() && !table.TableDansBaseMySql;
        QStringList lignes_grille;
        long nb_montrees = 0;
        if (apparier) {
            lignes_grille = t.GetTabValeurs(false).split(CRLF);
            // Hidden rows are taken to stand at the end of the list. With 10 entries and 3 hidden
            // rows, indexes 0 to 6 count as shown and 7 to 9 as filtered out.
            nb_montrees = lignes_grille.size() - t.LignesCachees().size();
        }
        bool toujours_remplacer = false;
        bool toujours_creer = false;
        ClassUneAdresse reponse;

        for (const QString& ligne : lignes_archive) {
            bool gene_cle = false;
            long a_remplacer = 0;
            QString ancienne;
            if (apparier) {
                const QStringList valeurs = ligne.split('\t');
                long trouvee = -1;
                // The first row whose identifying fields are all equal is taken. The list was read
                // once before the loop, so rows added by this import are not compared.
                for (long i = 0; i < lignes_grille.size() && trouvee < 0; ++i) {
                    const QStringList g = lignes_grille[i].split('\t');
                    if (g.size() < 2) continue;
                    bool egal = true;
                    for (const ClassAttribut* a : idents)
                        if (Valeur(g, *a) != Valeur(valeurs, *a)) egal = false;
                    if (egal) trouvee = i;
                }
                if (trouvee >= 0) {
                    QString element;
                    for (const ClassAttribut* a : idents) element += Valeur(valeurs, *a) + ' ';
                    QString choix;
                    if (toujours_remplacer) choix = QStringLiteral("REMPLACER");
                    else if (toujours_creer) choix = QStringLiteral("CREER");
                    else {
                        frmConfirmImport f(G_frmMain().Fenetre);
                        f.Initialisation(element, reponse);
                        f.exec();
                        choix = reponse.Selection;
                        // The two "for all" answers are remembered, and later paired records skip
                        // the dialog. REMPLACER_TOUT also passes the prefix test below, so it
                        // applies to the present record too.
                        if (choix == QLatin1String("REMPLACER_TOUT")) toujours_remplacer = true;
                        if (choix == QLatin1String("CREER_TOUT")) toujours_creer = true;
                    }
                    if (choix == QLatin1String("ANNULER")) return;
                    if (choix.startsWith(QLatin1String("REMPLACER"))) {
                        t.SetRedraw(true);
                        if (trouvee >= nb_montrees) {
                            Message(QStringLiteral("ABANDON:") + CRLF +
                                        QStringLiteral("L'élément à remplacer ne fait pas parti du filtre en cours !!!") +
                                        CRLF + CRLF +
                                        QStringLiteral("Veuillez désactiver le filtre pour importer cet élément."),
                                    QStringLiteral("ABANDON"));
                            return;
                        }
                        // Followed by its key wherever earlier rows moved it.
                        ancienne = lignes_grille[trouvee];
                        // The index in lignes_grille cannot serve as a row number, since
                        // insertions and removals have changed the grid since it was read; the key
                        // in the first field finds the row again.
                        a_remplacer = LigneDeCle(t, ancienne.section('\t', 0, 0));
                    } else {
                        // Set only when the user wants a second record beside one with the same
                        // identifying fields; ImporteInstance receives it.
                        gene_cle = true;
                    }
                }
            }
            if (a_remplacer > 0) {
                // Makes the old row current so that add_ligne_importation inserts directly below
                // it.
                t.InitLigneCourante(int(a_remplacer));
                ++remplacements;
            } else {
                ++creations;
            }
            QString nouvelle;
            try {
                nouvelle = bd->ImporteInstance(table, ligne, echange, gene_cle);
            } catch (const ErreurCompteur&) {
                return;
            }
            bool garder_enfants = false;
            // Only a replacement has an old record to fall back on; a creation keeps exactly what
            // ImporteInstance returned.
            if (a_remplacer > 0) nouvelle = GardeCeQueLArchiveNApportePas(table, ancienne, nouvelle, garder_enfants);
            add_ligne_importation(t, nouvelle, a_remplacer, garder_enfants);
        }
    }
    // Marked first: the save clears the mark only once the rows are written.
    t.G_DonneesModifies = true;
    // A MySQL table is saved at once, while for another table the rows stay marked as modified
    // until a later save.
    if (table.TableDansBaseMySql) G_frmMain().mnuFileSave_Click();
    Message(QStringLiteral("Import TERMINEE:") + CRLF + QStringLiteral("Nombre de créations: ") +
                QString::number(creations) + QStringLiteral(", Nombre de remplacements: ") +
                QString::number(remplacements),
            QStringLiteral("IMPORT TERMINE"));
}

// The grid reaches these two functions through G_FonctionsTableur, so this has to run before
// either command is used.
void Installe() {
    auto& f = G_FonctionsTableur();
    f.ExporteLigne = ExporteLigne;
    f.ImporteCab = ImporteCab;
}

} // namespace EchangeCab
