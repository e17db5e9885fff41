#include "core/cabinet/ControlCAB.h"

#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/services/DiversFichiers.h"
#include "core/services/MultiUser.h"
#include "platform/Messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
// GLib names a member "signals", which Qt defines as a word of its own.
#pragma push_macro("signals")
#undef signals
#include <libgcab.h>
#pragma pop_macro("signals")
#include <cerrno>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void Attention(const QString& texte) {
    Plateforme::MsgBox(texte, Plateforme::Boutons::OK, QStringLiteral("Attention"));
}

// The user's own folder, where the directive file and the extraction folder live.
QString DossierUtilisateur() {
    const QString app = G_frmMain().G_AppPath;
    if (MultiUser::G_Utilisateur.isEmpty()) return app;
    return app.isEmpty() ? MultiUser::G_Utilisateur : app + '\\' + MultiUser::G_Utilisateur;
}

QString Joint(const QString& dossier, const QString& nom) {
    if (dossier.isEmpty()) return nom;
    return dossier.endsWith('\\') ? dossier + nom : dossier + '\\' + nom;
}

// GLib's references released at the end of a scope.
template <typename T>
struct Unref {
    void operator()(T* p) const {
        if (p) g_object_unref(p);
    }
};
template <typename T>
using Ref = std::unique_ptr<T, Unref<T>>;

struct Erreur {
    GError* e = nullptr;
    ~Erreur() {
        if (e) g_error_free(e);
    }
};

QByteArray Octets(const QString& local) { return QFile::encodeName(local); }

// The system's error code behind a GIO error, so that its cause is worded as every other
// write's ("Disque plein"). GIO words some codes as a plain failure (a file over its size
// limit): the code the failing call left (systeme) is taken then, else an input-output error.
int ErreurSysteme(const GError* e, int systeme) {
    const int sinon = systeme != 0 ? systeme : EIO;
    if (!e || e->domain != G_IO_ERROR) return sinon;
    switch (e->code) {
    case G_IO_ERROR_NO_SPACE: return ENOSPC;
    case G_IO_ERROR_PERMISSION_DENIED: return EACCES;
    case G_IO_ERROR_READ_ONLY: return EROFS;
    case G_IO_ERROR_NOT_FOUND: return ENOENT;
    case G_IO_ERROR_IS_DIRECTORY: return EISDIR;
    case G_IO_ERROR_NOT_DIRECTORY: return ENOTDIR;
    case G_IO_ERROR_FILENAME_TOO_LONG: return ENAMETOOLONG;
    case G_IO_ERROR_TOO_MANY_OPEN_FILES: return EMFILE;
    case G_IO_ERROR_BUSY: return EBUSY;
    default: return sinon;
    }
}

// Hidden entries (dot names) and links are not stored: a link could carry a file from
// outside the folder, or loop.
bool Stockable(const QFileInfo& f) { return !f.fileName().startsWith('.') && !f.isSymLink(); }

} // namespace

QString ControlCAB::DirectivesMakeCab(const QString& PathFichierCAB, const QStringList& fichiers,
                                      const QStringList& noms) {
    QStringList lignes = {
        QStringLiteral(".Option Explicit"),
        QStringLiteral(".Set Cabinet=on"),
        QStringLiteral(".set Compress=on"),
        QStringLiteral(".Set MaxDiskSize=CDRom"),
        QStringLiteral(".set ReservePerCabinetSize=6144"),
        QStringLiteral(".Set DiskDirectoryTemplate="),
        QStringLiteral(".Set CompressionType=MSZip"),
        QStringLiteral(".Set CompressionLevel=7"),
        QStringLiteral(".Set CompressionMemory=21"),
        QStringLiteral(".Set CabinetNameTemplate=") + PathFichierCAB,
    };
    for (qsizetype i = 0; i < fichiers.size() && i < noms.size(); ++i)
        lignes << '"' + fichiers[i] + QStringLiteral("\" \"") + noms[i] + '"';
    return lignes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString ControlCAB::NomRefuse(const QString& nom) {
    for (const QString& partie : nom.split('%')) {
        if (partie.isEmpty()) return QStringLiteral("partie vide");
        if (partie == QLatin1String(".") || partie == QLatin1String("..")) return QStringLiteral("partie ") + partie;
        for (const QChar c : partie) {
            if (c == '/' || c == '\\' || c == ':') return QStringLiteral("caractère ") + c;
            if (c.unicode() < 0x20 || c.unicode() == 0x7F || (c.unicode() >= 0x80 && c.unicode() < 0xA0))
                return QStringLiteral("caractère de contrôle");
        }
    }
    return QString();
}

bool ControlCAB::AjouteSousDossiers(const QString& dossier, const QString& prefixe) {
    const QString local = Disque::Local(prefixe == QLatin1String(".") ? dossier : Joint(dossier, prefixe.mid(2)));
    QDir d(local);
    if (!d.exists()) {
        Attention(QStringLiteral("Erreur à l'initialisation de la liste des dossiers !!"));
        return false;
    }
    QStringList retenus;
    for (const QFileInfo& f : d.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                                              QDir::Name | QDir::IgnoreCase)) {
        if (!Stockable(f)) continue;
        if (f.fileName() == QLatin1String("Photos") && !AvecPhotos) continue;
        const QString chemin = prefixe + '\\' + f.fileName();
        DossiersCab << chemin;
        retenus << chemin;
    }
    for (const QString& r : retenus) AjouteSousDossiers(dossier, r);
    return true;
}

bool ControlCAB::AjouteFichiersDossier(const QString& dossier, const QString& prefixe) {
    QDir d(Disque::Local(dossier));
    if (!d.exists()) {
        Attention(QStringLiteral("Erreur à la génération de la liste des fichiers !!"));
        return false;
    }
    for (const QFileInfo& f : d.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase)) {
        if (!Stockable(f)) continue;
        FichiersCab << Joint(dossier, f.fileName());
        QString nom = prefixe.isEmpty() ? f.fileName() : prefixe + '\\' + f.fileName();
        NomsDansCab << nom.replace('\\', '%');
    }
    return true;
}

bool ControlCAB::PrepareListesCab(const QString& source) {
    // The directive file names every file by its full path: a relative folder is read from
    // the current one, where the caller put it.
    const QString dossier = Divers::EstCheminAbsolu(source) ? source : Joint(Disque::DossierCourant(), source);
    DossiersCab.clear();
    FichiersCab.clear();
    NomsDansCab.clear();
    const bool ok = AjouteSousDossiers(dossier, QStringLiteral("."));
    AjouteFichiersDossier(dossier, QString());
    for (const QString& sous : DossiersCab) {
        const QString relatif = sous.mid(2);
        AjouteFichiersDossier(Joint(dossier, relatif), relatif);
    }
    return ok;
}

void ControlCAB::GeneFichierEntreeMakeCab(const QString& PathFichierCAB) {
    const QString ddf = Joint(DossierUtilisateur(), QStringLiteral("makecab.ddf"));
    if (Disque::EstFichier(ddf)) Disque::Supprime(ddf);
    if (!Disque::EcritTexte(ddf, DirectivesMakeCab(PathFichierCAB, FichiersCab, NomsDansCab)))
        Attention(QStringLiteral("Erreur GeneFichierEntreeMakeCab"));
}

bool ControlCAB::MakeCAB(const QString& PathDossierCAB, const QString& PathFichierCAB, bool avec_dossiers_Photos,
                         bool prive) {
    ErreurEcriture = 0;
    const auto echec = [&](int erreur) {
        ErreurEcriture = erreur;
        Attention(QStringLiteral("MakeCAB: Erreur lors de l'écriture du fichier: ") + PathFichierCAB +
                  QStringLiteral(" (") + Disque::CauseErreur(erreur) + ')');
        errno = erreur;
        return false;
    };
    if (!Disque::EstDossier(PathDossierCAB)) {
        Attention(QStringLiteral("MakeCAB: Le dossier (") + PathDossierCAB + QStringLiteral(") n'existe pas !!"));
        return false;
    }
    AvecPhotos = avec_dossiers_Photos;
    PrepareListesCab(PathDossierCAB);

    // The cabinet's own limits, checked before anything is written.
    if (FichiersCab.size() > LimiteFichiers) {
        Attention(QStringLiteral("MakeCAB: Le dossier (") + PathDossierCAB + QStringLiteral(") contient ") +
                  QString::number(FichiersCab.size()) + QStringLiteral(" fichiers, une archive CAB en contient ") +
                  QString::number(LimiteFichiers) + QStringLiteral(" au plus !!"));
        return false;
    }
    QStringList locaux;
    qint64 total = 0;
    for (const QString& f : FichiersCab) {
        locaux << QFileInfo(Disque::Local(f)).absoluteFilePath();
        total += QFileInfo(locaux.back()).size();
    }
    if (total > LimiteOctets) {
        Attention(QStringLiteral("MakeCAB: Le dossier (") + PathDossierCAB +
                  QStringLiteral(") est trop volumineux pour une archive CAB (2 Go au plus) !!"));
        return false;
    }
    GeneFichierEntreeMakeCab(PathFichierCAB);

    // Built beside the target and renamed over it once complete: a failed build keeps the
    // previous archive.
    // A build killed before its rename leaves its copy: the next build into the folder takes it away.
    Disque::SupprimeAbandonnesDans(Divers::DossierDuFichier(PathFichierCAB));
    const QString cible = QFileInfo(Disque::Local(PathFichierCAB)).absoluteFilePath();
    const QString provisoire = Disque::Local(Disque::Provisoire(PathFichierCAB, QStringLiteral("cab")));
    {
        Ref<GCabCabinet> cab(gcab_cabinet_new());
        Ref<GCabFolder> dossier(gcab_folder_new(GCAB_COMPRESSION_MSZIP));
        errno = 0;
        for (qsizetype i = 0; i < locaux.size(); ++i) {
            Ref<GFile> source(g_file_new_for_path(Octets(locaux[i]).constData()));
            Ref<GCabFile> fichier(gcab_file_new_with_file(NomsDansCab[i].toUtf8().constData(), source.get()));
            Erreur err;
            if (!gcab_folder_add_file(dossier.get(), fichier.get(), FALSE, nullptr, &err.e))
                return echec(ErreurSysteme(err.e, errno));
        }
        Erreur err;
        if (!gcab_cabinet_add_folder(cab.get(), dossier.get(), &err.e)) return echec(ErreurSysteme(err.e, errno));
        Ref<GFile> sortie(g_file_new_for_path(Octets(provisoire).constData()));
        const GFileCreateFlags droits = prive ? G_FILE_CREATE_PRIVATE : G_FILE_CREATE_NONE;
        Ref<GFileOutputStream> flux(g_file_replace(sortie.get(), nullptr, FALSE, droits, nullptr, &err.e));
        if (!flux) return echec(ErreurSysteme(err.e, errno));
        const bool ecrit = gcab_cabinet_write_simple(cab.get(), G_OUTPUT_STREAM(flux.get()), nullptr, nullptr,
                                                     nullptr, &err.e);
        const int systeme = errno;
        Erreur err_fermeture;
        const bool ferme = g_output_stream_close(G_OUTPUT_STREAM(flux.get()), nullptr, &err_fermeture.e);
        if (!ecrit || !ferme) {
            const int erreur = ecrit ? ErreurSysteme(err_fermeture.e, errno) : ErreurSysteme(err.e, systeme);
            QFile::remove(provisoire);
            return echec(erreur);
        }
    }
    if (::rename(Octets(provisoire).constData(), Octets(cible).constData()) != 0) {
        const int erreur = errno;
        QFile::remove(provisoire);
        return echec(erreur);
    }
    return true;
}

namespace {

// Each stored file is written under a name of our own; the stored names are checked
// before anything leaves the extraction folder.
struct Extraction {
    QStringList noms;
};

gboolean RenommeALExtraction(GCabFile* fichier, gpointer donnees) {
    auto* e = static_cast<Extraction*>(donnees);
    e->noms << QString::fromUtf8(gcab_file_get_name(fichier));
    gcab_file_set_extract_name(fichier, QStringLiteral("f%1").arg(e->noms.size(), 6, 10, QChar('0')).toUtf8().constData());
    return TRUE;
}

// Why the target of a checked name is refused: a link on its way, or a place outside the
// destination; "" when the folders may be created and the file written. The folders of
// surs were checked or made by this extraction: they are neither looked at again nor made.
QString CibleRefusee(const QString& racine, const QStringList& parties, const QSet<QString>& surs) {
    QString courant = racine;
    for (qsizetype i = 0; i < parties.size(); ++i) {
        courant += '/' + parties[i];
        if (i + 1 < parties.size() && surs.contains(courant)) continue;
        const QFileInfo f(courant);
        if (f.isSymLink()) return QStringLiteral("lien");
        if (!f.exists()) continue;
        if (i + 1 < parties.size() && !f.isDir()) return QStringLiteral("dossier occupé par un fichier");
        if (i + 1 == parties.size() && f.isDir()) return QStringLiteral("occupé par un dossier");
        const QString canon = f.canonicalFilePath();
        if (!canon.startsWith(racine + '/')) return QStringLiteral("hors du dossier");
    }
    return QString();
}

} // namespace

bool ControlCAB::ExtractCAB(const QString& PathFichierCAB, const QString& dossier_dest, bool prive) {
    // Everything this extraction creates is its owner's alone from the start.
    std::optional<Disque::MasquePrive> masque;
    if (prive) masque.emplace();
    Disque::Operation operation;
    NonExtraits.clear();
    const auto echec = [&] {
        Attention(QStringLiteral("ExtractCAB: Erreur lors de l'extraction du fichier: ") + PathFichierCAB);
        return false;
    };
    if (!Disque::EstFichier(PathFichierCAB)) {
        Attention(QStringLiteral("Fichier CAB introuvable !!"));
        return false;
    }
    // Named after this process: what a killed extraction leaves goes at the next start. It
    // holds whatever the cabinet holds (secrets too): its owner's alone, and gone at the end.
    const QString tmp = Disque::Provisoire(Joint(DossierUtilisateur(), QStringLiteral("extract_tmp")),
                                           QStringLiteral("extraction"));
    if (Disque::EstDossier(tmp)) Disque::SupprimeDossier(tmp);
    if (!Disque::CreeDossier(tmp) || !Disque::RendPrive(tmp)) {
        Disque::SupprimeDossier(tmp);
        return echec();
    }
    struct Fin {
        const QString& dossier;
        ~Fin() { Disque::SupprimeDossier(dossier); }
    } fin{tmp};
    const QString local_tmp = QFileInfo(Disque::Local(tmp)).absoluteFilePath();

    Extraction extraction;
    {
        Ref<GFile> source(g_file_new_for_path(Octets(QFileInfo(Disque::Local(PathFichierCAB)).absoluteFilePath()).constData()));
        Erreur err;
        Ref<GFileInputStream> flux(g_file_read(source.get(), nullptr, &err.e));
        if (!flux) return echec();
        Ref<GCabCabinet> cab(gcab_cabinet_new());
        if (!gcab_cabinet_load(cab.get(), G_INPUT_STREAM(flux.get()), nullptr, &err.e)) return echec();
        Ref<GFile> dossier(g_file_new_for_path(Octets(local_tmp).constData()));
        if (!gcab_cabinet_extract_simple(cab.get(), dossier.get(), RenommeALExtraction, &extraction, nullptr,
                                         &err.e))
            return echec();
    }
    // Every stored file must be there whole before the destination is touched.
    for (qsizetype i = 0; i < extraction.noms.size(); ++i)
        if (!QFileInfo::exists(local_tmp + QStringLiteral("/f%1").arg(i + 1, 6, 10, QChar('0')))) return echec();

    if (!Disque::CreeDossier(dossier_dest) || (prive && !Disque::RendPrive(dossier_dest))) return echec();
    for (const char* sous : {"Courbes", "Documents", "Photos", "Archives"}) {
        const QString s = Joint(dossier_dest, QString::fromLatin1(sous));
        if (!Disque::EstDossier(s) && !Disque::CreeDossier(s)) return echec();
    }
    const QString racine = QFileInfo(Disque::Local(dossier_dest)).canonicalFilePath();
    if (racine.isEmpty()) return echec();

    QStringList refuses;
    QHash<QString, int> deja;
    QSet<QString> surs;
    for (qsizetype i = 0; i < extraction.noms.size(); ++i) {
        const QString& nom = extraction.noms[i];
        QString pourquoi = NomRefuse(nom);
        const QStringList parties = nom.split('%');
        if (pourquoi.isEmpty()) pourquoi = CibleRefusee(racine, parties, surs);
        if (pourquoi.isEmpty() && deja.contains(nom.toLower())) pourquoi = QStringLiteral("en double");
        if (!pourquoi.isEmpty()) {
            refuses << nom + QStringLiteral(" (") + pourquoi + ')';
            NonExtraits.append({nom, pourquoi});
            continue;
        }
        deja.insert(nom.toLower(), 1);
        QString dossier = racine;
        for (qsizetype p = 0; p + 1 < parties.size(); ++p) {
            dossier += '/' + parties[p];
            if (surs.contains(dossier)) continue;
            QDir().mkdir(dossier);
            surs.insert(dossier);
        }
        const QString source = Disque::Programme(local_tmp + QStringLiteral("/f%1").arg(i + 1, 6, 10, QChar('0')));
        const QString cible = Disque::Programme(racine + '/' + parties.join('/'));
        // Moved when the destination shares the disk, and flushed with the others below.
        QString cause;
        if (!Disque::Renomme(source, cible) && !Divers::CopieFichier(source, cible, &cause))
            NonExtraits.append({nom, cause});
    }
    if (!Disque::Synchronise(dossier_dest)) return echec();
    if (!refuses.isEmpty())
        Attention(QStringLiteral("ExtractCAB: Ces noms du fichier ") + PathFichierCAB +
                  QStringLiteral(" ne sont pas extraits:\r\n") + refuses.join(QStringLiteral("\r\n")));
    return true;
}

ControlCAB& G_ControlCAB() {
    static ControlCAB cab;
    return cab;
}
