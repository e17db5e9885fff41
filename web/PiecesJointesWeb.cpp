// The filtered copy of a table file and the attachments folder of the Internet export.
#include "web/ControlBD_MySql.h"

#include "core/Codec.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversFichiers.h"
#include "platform/Messages.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <stdexcept>

namespace ControlBD_MySql {

namespace {

// The lines of a table file, whatever its line ends.
QList<QStringView> Lignes(const QString& texte) {
    // The views point into texte, which has to outlive them; both callers hold it in a local
    // variable for the whole loop.
    QList<QStringView> lignes;
    qsizetype debut = 0;
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texte[i];
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r')) continue;
        lignes << QStringView(texte).mid(debut, i - debut);
        // CR followed by LF is a single end, otherwise an empty line would appear between two
        // records. A lone CR or LF also ends a line.
        if (c == QLatin1Char('\r') && i + 1 < n && texte[i + 1] == QLatin1Char('\n')) ++i;
        debut = i + 1;
    }
    // Only a last line without an end is added here, so a text finishing with a line end gives no
    // extra empty line.
    if (debut < n) lignes << QStringView(texte).mid(debut);
    return lignes;
}

void Erreur(const char* texte) {
    Plateforme::MsgBox(QString::fromLatin1(texte), Plateforme::Boutons::OK, QStringLiteral("Attention"));
}

// The first four paths end with a backslash and take a file name directly; the local ones have no
// final separator, and CopieSiPresent adds it.
struct Dossiers {
    QString photos, documents, images, pdf;
    // The names each source folder holds, case folded, and the folders' local paths: the
    // disk layer looks a missing name up by listing its folder, once per name, which a
    // folder of thousands of pictures cannot afford.
    QSet<QString> dans_photos, dans_documents;
    QString local_photos, local_documents, local_images, local_pdf;
};

QSet<QString> Noms(const QString& dossier) {
    QSet<QString> noms;
    for (const QString& n : Disque::Liste(dossier)) noms.insert(n.toCaseFolded());
    return noms;
}

// Replaces the destination by the source when the source is there, keeping its time: the
// mirror then finds an unchanged attachment equal to the copy it sent last and sends it no
// more. A failed copy is tried once more through the program's copy, which says why.
void CopieSiPresent(const QSet<QString>& presents, const QString& dossier, const QString& local_dossier,
                    const QString& nom, const QString& cible, const QString& local_cible) {
    // Both sides are case folded, so P12.JPG on the disk answers for P12.jpg.
    if (!presents.contains(nom.toCaseFolded())) return;
    QString source = local_dossier + '/' + nom;
    // Reached when the folder holds the name in another case and the file system tells cases
    // apart; only then is the slower lookup of the disk layer paid for.
    if (!QFile::exists(source)) source = Disque::Local(dossier + nom);
    const QString copie = local_cible + '/' + nom;
    const QFileInfo de(source), vers(copie);
    // Works only because the source's time is put on the copy below; without that, each run would
    // copy all the attachments again.
    if (vers.exists() && vers.size() == de.size() && vers.lastModified() == de.lastModified()) return;
    // QFile::copy refuses to overwrite, so the old copy has to go first.
    QFile::remove(copie);
    if (!QFile::copy(source, copie)) {
        Divers::CopieFichier(dossier + nom, cible + nom);
        return;
    }
    QFile f(copie);
    // The time can be set only on an open file; these modes neither empty the copy nor create one.
    if (f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) f.setFileTime(de.lastModified(), QFileDevice::FileModificationTime);
}

void Pieces(const Dossiers& d, const QString& type, const QString& cle) {
    // The key becomes part of a file name, and a separator in it would lead to another folder.
    // Such a key is passed over without a message.
    if (cle.contains(QLatin1Char('\\')) || cle.contains(QLatin1Char('/'))) return;
    if (type.startsWith(QLatin1String("PHOTO"))) {
        // One key may own several files: key 12 tries P12.jpg, P12.gif and so on to P12T.jpg, and
        // those present are copied, the PDF to its own folder and the rest to the images.
        for (const char* suffixe : {".jpg", ".gif", ".swf", ".doc", ".xls", ".pps", ".pdf", "T.jpg"}) {
            const QString nom = "P" + cle + QLatin1String(suffixe);
            const QString& cible = qstrcmp(suffixe, ".pdf") == 0 ? d.pdf : d.images;
            const bool pdf = qstrcmp(suffixe, ".pdf") == 0;
            CopieSiPresent(d.dans_photos, d.photos, d.local_photos, nom, cible, pdf ? d.local_pdf : d.local_images);
        }
    } else if (type.startsWith(QLatin1String("DOCUMENT:"))) {
        // The extension is the last three letters of the type: DOCUMENT:PDF with key 7 gives
        // D7.pdf. The PDF folder receives these files whatever their extension.
        const QString nom = "D" + cle + "." + type.right(3).toLower();
        CopieSiPresent(d.dans_documents, d.documents, d.local_documents, nom, d.pdf, d.local_pdf);
    }
}

} // namespace

bool FiltrerFichierBD(const QString& path_fichier, const QString& clause_filtre, const QString& path_fichier_out) {
    const QStringList clause = clause_filtre.split(QLatin1Char('='));
    // Only a clause with exactly one "=" filters. An empty clause, or a value that itself holds
    // "=", copies the whole file.
    if (clause.size() != 2) return Divers::CopieFichier(path_fichier, path_fichier_out);
    const QString& champ = clause[0];
    const QString& valeur = clause[1];
    // The output is emptied before the source is read, so a failed read leaves an empty file and
    // not an earlier result. The two paths must therefore differ.
    if (Disque::Existe(path_fichier_out)) Disque::Supprime(path_fichier_out);
    if (!Disque::EcritOctets(path_fichier_out, QByteArray())) throw std::runtime_error("FiltrerFichierBD");
    const auto source = Disque::LitOctets(path_fichier);
    if (!source) {
        Erreur("Erreur FiltrerFichierBD !!");
        return false;
    }
    const QString texte = Codec::DepuisAnsi(*source);
    QString sortie;
    sortie.reserve(texte.size());
    qsizetype colonne = 0;
    bool premiere = true;
    for (const QStringView ligne : Lignes(texte)) {
        const qsizetype tab = ligne.indexOf(QLatin1Char('\t'));
        if (tab < 0) continue;
        if (ligne.startsWith(QLatin1String("EnTeTe:"))) {
            qsizetype pos = 0;
            for (const QStringView cellule : ligne.split(QLatin1Char('\t'))) {
                if (pos >= 1 && cellule == champ) {
                    colonne = pos;
                    break;
                }
                ++pos;
            }
            sortie += ligne;
            premiere = false;
            continue;
        }
        // Column 0 holds the record mark, so 0 can stand for "field not found yet". Data lines met
        // in that state are dropped, and an unknown field leaves the header alone.
        if (colonne < 1) continue;
        // The cell at the column, found without splitting the whole line.
        qsizetype debut = 0, pos = 0;
        // Each turn moves debut past one tab. For column 2 of "x\tA\tB" it goes 0, 2, 4 and stops
        // on B. A line with too few cells ends at -1 and is dropped.
        while (pos < colonne && debut >= 0) {
            debut = ligne.indexOf(QLatin1Char('\t'), debut);
            if (debut >= 0) ++debut;
            ++pos;
        }
        if (debut < 0) continue;
        const qsizetype fin = ligne.indexOf(QLatin1Char('\t'), debut);
        if (ligne.mid(debut, fin < 0 ? -1 : fin - debut) != valeur) continue;
        // The line end goes before a kept line, not after it, so the file does not finish with
        // one.
        if (!premiere) sortie += QLatin1String("\r\n");
        sortie += ligne;
        premiere = false;
    }
    if (!Disque::EcritOctets(path_fichier_out, Codec::VersAnsi(sortie))) {
        Erreur("Erreur FiltrerFichierBD !!");
        return false;
    }
    return true;
}

bool GeneDossierPiecesJointes(const ClassTable& la_table, const QString& path_fichier_a_transfere,
                              const QString& les_attr_gene_pj) {
    // Nothing asked or no file to read counts as success. Later, missing folders that cannot be
    // created throw, while bad data shows a message and returns false, leaving the files already
    // copied in place.
    if (les_attr_gene_pj.isEmpty() || !Disque::EstFichier(path_fichier_a_transfere)) return true;
    const QString app = G_frmMain().G_AppPath;
    // The parent folder comes first, since the other two are created inside it.
    for (const char* d : {"\\SITE_PJ", "\\SITE_PJ\\BD_images", "\\SITE_PJ\\BD_pdf"})
        if (!Disque::EstDossier(app + QLatin1String(d)) && !Disque::CreeDossier(app + QLatin1String(d)))
            throw std::runtime_error("GeneDossierPiecesJointes");
    Dossiers dossiers{app + "\\" + la_table.dossier + "\\Photos\\", app + "\\" + la_table.dossier + "\\Documents\\",
                      app + "\\SITE_PJ\\BD_images\\", app + "\\SITE_PJ\\BD_pdf\\", {}, {}, {}, {}, {}, {}};
    dossiers.dans_photos = Noms(dossiers.photos);
    dossiers.dans_documents = Noms(dossiers.documents);
    dossiers.local_photos = Disque::Local(dossiers.photos.chopped(1));
    dossiers.local_documents = Disque::Local(dossiers.documents.chopped(1));
    dossiers.local_images = Disque::Local(dossiers.images.chopped(1));
    dossiers.local_pdf = Disque::Local(dossiers.pdf.chopped(1));
    const QStringList entrees = les_attr_gene_pj.split(QLatin1Char(';'));
    // One requested field located in the current file: its column, the attribute's type, and the
    // entry as asked, kept whole for the part after the dot.
    struct Choix {
        qsizetype position;
        QString type;
        QString entree;
    };
    QList<Choix> selection;
    const auto source = Disque::LitOctets(path_fichier_a_transfere);
    const auto echec = [] {
        Erreur("Erreur GeneDossierPiecesJointes !!");
        return false;
    };
    if (!source) return echec();
    const QString texte = Codec::DepuisAnsi(*source);
    for (const QStringView vue : Lignes(texte)) {
        const QList<QStringView> cellules = vue.split(QLatin1Char('\t'));
        if (cellules.size() < 2) continue;
        if (vue.startsWith(QLatin1String("EnTeTe:"))) {
            for (qsizetype pos = 1; pos < cellules.size(); ++pos) {
                for (const QString& entree : entrees) {
                    // A doubled semicolon leaves an empty entry, which stops the whole job once
                    // the scan reaches it.
                    if (entree.isEmpty()) return echec();
                    const QString champ = entree.section(QLatin1Char('.'), 0, 0);
                    if (cellules[pos] != champ) continue;
                    const auto* a = la_table.ListeAttribut->Find(champ);
                    if (!a || (*a)->Nom != champ) return echec();
                    selection.append({pos, (*a)->TypeAttr, entree});
                    // A plain entry settles the column. A dotted one goes on, since "T.a;T.b" asks
                    // for two fields of the same nested table and both must be selected.
                    if (!entree.contains(QLatin1Char('.'))) break;
                }
            }
            continue;
        }
        for (const Choix& c : selection) {
            if (c.position >= cellules.size()) return echec();
            const QString valeur = cellules[c.position].toString();
            if (!c.type.startsWith(QLatin1String("TABLO"))) {
                Pieces(dossiers, c.type, valeur);
                continue;
            }
            // The type reads "TABLO:" and then the nested table's name, whose attributes give the
            // sub-field's type. The cell holds that table whole, rows separated by "|" and cells
            // by the character U+00A4.
            const QString nom_fille = c.type.section(QLatin1Char(':'), 1, 1);
            const auto* fille = G_frmMain().G_ListeTables.Find(nom_fille);
            const QString sous_champ = c.entree.section(QLatin1Char('.'), 1, 1);
            if (nom_fille.isEmpty() || !fille) return echec();
            // Reset for each cell, because a nested table brings its own header. Rows before that
            // header, or without the sub-field in it, are skipped.
            qsizetype position = -1;
            QString type;
            for (const QString& rang : valeur.split(QLatin1Char('|'))) {
                const QStringList sous = rang.split(QChar(0xA4));
                if (sous.size() < 2) continue;
                if (sous[0].startsWith(QLatin1String("EnTeTe:"))) {
                    for (qsizetype p = 1; p < sous.size(); ++p) {
                        if (sous[p] != sous_champ) continue;
                        if (sous_champ.isEmpty()) return echec();
                        const auto* a = (*fille)->ListeAttribut->Find(sous_champ);
                        if (!a) return echec();
                        position = p;
                        type = (*a)->TypeAttr;
                    }
                    // A nested table needs a dotted entry to say which of its fields holds the
                    // keys, so a plain one is an error as soon as a header is met.
                    if (!c.entree.contains(QLatin1Char('.'))) return echec();
                    continue;
                }
                if (position < 0) continue;
                if (position >= sous.size()) return echec();
                Pieces(dossiers, type, sous[position]);
            }
        }
    }
    return true;
}

} // namespace ControlBD_MySql
