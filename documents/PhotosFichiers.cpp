/*
 * Stores, finds and deletes the files that share one base path: a picture or document and its
 * thumbnail. EnregistreFichier reads and checks the source, then either keeps its bytes with an
 * icon as thumbnail or decodes it for Converti, which EnregistreImage also uses. Both ways end
 * with Ecriture, which writes the new files, and then SupprimeAutres, which deletes the other
 * kinds; that order keeps the old attachment until the new bytes are on disk. The sizing functions
 * are pure arithmetic on pixels.
 */
#include "documents/PhotosFichiers.h"

#include "core/Disque.h"
#include "core/DiversChemins.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPdfDocument>
#include <QTemporaryFile>
#include <QList>
#include <QPair>
#include <cmath>

namespace PhotosFichiers {

namespace {

// The table built from this serves both ways: GenreAffiche goes from an existing file to its kind,
// Fichier from a kind to its path.
struct GenreFichier {
    Genre genre;
    const char* suffixe;
};
// The display's order of search.
const GenreFichier Ordre[] = {{Genre::Jpg, "jpg"}, {Genre::Gif, "gif"}, {Genre::Swf, "swf"}, {Genre::Xls, "xls"},
                              {Genre::Pps, "pps"}, {Genre::Doc, "doc"}, {Genre::Pdf, "pdf"}};

// At least 1, so a very flat picture keeps a row: 10000 x 10 reduced to 100 wide gives a height
// near 0.1, stored as 1.
int Arrondi(double v) { return int(std::max(1.0, std::nearbyint(v))); }

// Nearest twip, as the drawing area keeps its sizes.
double Twip(double pixels) { return std::nearbyint(pixels * 15) / 15; }

QString Vignette(const QString& base) { return base + QStringLiteral("T.jpg"); }

// The new files, written under temporary names first, then renamed over the old ones.
struct Ecriture {
    QList<QPair<QString, QByteArray>> fichiers;
    QString echec;

    // On false, echec names the target that could not be written, and no target has been touched:
    // only temporary files existed, and their removal is asked for here.
    bool Ecrit() {
        QStringList temporaires;
        for (const auto& [chemin, octets] : fichiers) {
            const QString tmp = chemin + QStringLiteral(".nouveau");
            if (!Disque::EcritOctets(tmp, octets)) {
                echec = chemin;
                for (const QString& t : temporaires) Disque::Supprime(t);
                // The file that failed is not yet in temporaires, and may have been left partly
                // written.
                if (Disque::Existe(tmp)) Disque::Supprime(tmp);
                return false;
            }
            temporaires << tmp;
        }
        // Renaming starts only once every temporary file is written, so a write failure on the
        // second file cannot leave the first one replaced.
        for (const auto& [chemin, octets] : fichiers) Disque::Renomme(chemin + QStringLiteral(".nouveau"), chemin);
        return true;
    }
};

// The kinds the new files do not include go, so one kind is left.
void SupprimeAutres(const QString& base, const QStringList& gardes) {
    for (const QString& s : Suffixes()) {
        const QString f = base + QLatin1Char('.') + s;
        if (!gardes.contains(f) && Disque::EstFichier(f)) Disque::Supprime(f);
    }
    // The thumbnail is base + "T.jpg", not base + "." + suffix, so the loop above does not reach
    // it.
    if (!gardes.contains(Vignette(base)) && Disque::EstFichier(Vignette(base))) Disque::Supprime(Vignette(base));
}

void CreeDossier(const QString& base) {
    const QString dossier = Divers::DossierDuFichier(base);
    if (!Disque::EstDossier(dossier)) Disque::CreeDossier(dossier);
}

QImage Reduite(const QImage& image, QSize taille) {
    // A picture already at its size is not resampled, which would cost sharpness for nothing.
    if (image.size() == taille) return image;
    // The ratio can be ignored because the sizing functions have already worked it out; keeping it
    // here could change the rounded size by a pixel.
    return image.scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// An optimised GIF ends as three files: base.gif with the source's bytes (copie), base.jpg and the
// thumbnail. An empty copie leaves just the last two.
Stockage Converti(const QString& base, const QImage& image, const QString& copie, const QByteArray& octets_copie,
                  int larg_zone, int haut_zone, int larg_timbre, int haut_timbre, bool optimiser) {
    Stockage s;
    const QByteArray photo = Jpeg(Reduite(image, TailleStockee(image.size(), larg_zone, haut_zone, optimiser)));
    const QByteArray vignette = Jpeg(Reduite(image, TailleVignette(image.size(), larg_timbre, haut_timbre)));
    // Both pictures are encoded before the folder or any file is touched, so an encoding failure
    // leaves the disk as it was.
    if (photo.isEmpty() || vignette.isEmpty()) {
        s.resultat = Resultat::ImageIllisible;
        return s;
    }
    CreeDossier(base);
    Ecriture e;
    if (!copie.isEmpty()) e.fichiers.append({copie, octets_copie});
    e.fichiers.append({base + QStringLiteral(".jpg"), photo});
    e.fichiers.append({Vignette(base), vignette});
    if (!e.Ecrit()) {
        s.resultat = Resultat::EchecEcriture;
        s.fichier = e.echec;
        return s;
    }
    // The list comes from what was written, so a copy kept beside the JPEG, such as base.gif,
    // survives the clean-up.
    QStringList gardes;
    for (const auto& f : e.fichiers) gardes << f.first;
    SupprimeAutres(base, gardes);
    s.resultat = Resultat::Enregistre;
    return s;
}

} // namespace

const QStringList& Suffixes() {
    static const QStringList s{"jpg", "gif", "swf", "pdf", "doc", "xls", "pps"};
    return s;
}

Genre GenreAffiche(const QString& base) {
    for (const GenreFichier& g : Ordre)
        if (Disque::EstFichier(base + QLatin1Char('.') + QLatin1String(g.suffixe))) return g.genre;
    return Genre::Aucun;
}

QString Fichier(const QString& base, Genre genre) {
    for (const GenreFichier& g : Ordre)
        if (g.genre == genre) return base + QLatin1Char('.') + QLatin1String(g.suffixe);
    return QString();
}

QString LibelleDocument(Genre genre) {
    switch (genre) {
    case Genre::Doc: return QStringLiteral("Document Word");
    case Genre::Xls: return QStringLiteral("Document Excel");
    case Genre::Pps: return QStringLiteral("Document PowerPoint");
    default: return QString();
    }
}

QSize TailleStockee(QSize naturelle, int larg_zone, int haut_zone, bool optimiser) {
    // An empty size leaves here, before its width divides.
    if (!optimiser || naturelle.isEmpty()) return naturelle;
    const double r = double(naturelle.height()) / naturelle.width();
    double l = naturelle.width(), h = naturelle.height();
    if (larg_zone > 0 && l > larg_zone) l = larg_zone;
    if (haut_zone > 0 && h > haut_zone) h = haut_zone;
    // The higher side leads. In a zone of 800 x 600, 3000 x 4000 becomes 450 x 600. A wide picture
    // follows its width even past the zone's height: 4000 x 3000 in 800 x 400 becomes 800 x 600.
    if (r >= 1) l = Twip(h / r);
    else h = Twip(l * r);
    // Reached by a high picture in a narrow zone: 3000 x 4000 in 300 x 600 first gives 450 x 600,
    // then 300 x 400.
    if (larg_zone > 0 && l > larg_zone) {
        l = larg_zone;
        h = Twip(l * r);
    }
    return QSize(Arrondi(l), Arrondi(h));
}

QSize TailleVignette(QSize naturelle, int larg_timbre, int haut_timbre) {
    if (naturelle.isEmpty()) return naturelle;
    const double r = double(naturelle.height()) / naturelle.width();
    // The box itself is the starting size, not the picture, so a small picture is enlarged: 40 x
    // 30 in a box of 100 x 100 becomes 100 x 75.
    double l = larg_timbre, h = haut_timbre;
    if (r >= 1) l = Twip(h / r);
    else h = Twip(l * r);
    // Only a picture at least as high as wide can get here: 3000 x 4000 in 60 x 100 gives a width
    // of 75, then 60 x 80.
    if (l > larg_timbre) {
        l = larg_timbre;
        h = Twip(l * r);
    }
    return QSize(Arrondi(l), Arrondi(h));
}

QSize TailleAffichee(QSize naturelle, int larg_zone, int haut_zone) {
    // The usable height is 24 pixels less than the zone's, so a zone 624 high offers 600.
    const int zl = larg_zone, zh = haut_zone - 24;
    if (naturelle.isEmpty() || zl <= 0) return naturelle;
    if (naturelle.width() <= zl && naturelle.height() <= zh) return naturelle;
    const double w = naturelle.width(), h = naturelle.height();
    // The proportions tell which side limits. With 800 x 600 usable, 1600 x 900 is the wider shape
    // and becomes 800 x 450, while 1200 x 1600 becomes 450 x 600. The test on zh comes first
    // because it also prevents a division by zero.
    if (zh <= 0 || w / h > double(zl) / zh) return QSize(zl, Arrondi(zl * h / w));
    return QSize(Arrondi(zh * w / h), zh);
}

QString Icone(const QString& extension) {
    return QStringLiteral("logo") + extension.toUpper() + QStringLiteral(".jpg");
}

QByteArray Jpeg(const QImage& image) {
    QByteArray octets;
    if (image.isNull()) return octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    // A JPEG has no transparency: what shows through is the page's white, not black.
    QImage opaque = image;
    if (image.hasAlphaChannel()) {
        opaque = QImage(image.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter peintre(&opaque);
        peintre.drawImage(0, 0, image);
    }
    // A failed save may leave some bytes in the buffer; callers take an empty array as the sign of
    // failure, so they are dropped.
    if (!opaque.save(&tampon, "JPG", 100)) octets.clear();
    return octets;
}

namespace {

// Decodes the whole picture rather than its header alone, since the header can be sound when the
// data is not.
bool ImageEntiere(const QByteArray& octets, const char* format) {
    QBuffer tampon;
    tampon.setData(octets);
    QImageReader lecteur(&tampon, format);
    lecteur.setAutoTransform(false);
    return !lecteur.read().isNull();
}

bool PdfLisible(const QByteArray& octets) {
    // The markers are searched for within 1024 bytes of each end, which tolerates some bytes
    // before the header or after the end marker, and spares the load for a file that lacks either.
    if (!octets.left(1024).contains("%PDF-") || !octets.right(1024).contains("%%EOF")) return false;
    QTemporaryFile copie;
    // The flush puts the bytes in the file before the PDF library opens it by name. As pdf is
    // declared after copie, it is destroyed first and the temporary file outlives it.
    if (!copie.open() || copie.write(octets) != octets.size() || !copie.flush()) return false;
    QPdfDocument pdf;
    return pdf.load(copie.fileName()) == QPdfDocument::Error::None && pdf.pageCount() > 0;
}

} // namespace

bool ContenuConforme(const QByteArray& octets, const QString& extension) {
    if (octets.isEmpty()) return false;
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg")) {
        // A cut JPEG still decodes, grey where its data stopped: its end marker must follow
        // its last scan.
        if (!octets.startsWith("\xFF\xD8\xFF")) return false;
        // The last marker of each sort is compared, because an embedded thumbnail can bring its
        // own earlier in the file. With neither present both searches give -1, and the decoder
        // decides.
        if (octets.lastIndexOf("\xFF\xD9") < octets.lastIndexOf("\xFF\xDA")) return false;
        return ImageEntiere(octets, "JPG");
    }
    if (extension == QLatin1String("gif")) {
        // Zero bytes after the end are skipped, so a padded GIF still shows its closing ";". A
        // file of zeros brings fin to 0, which is tested before octets.at(fin - 1).
        qsizetype fin = octets.size();
        while (fin > 0 && octets.at(fin - 1) == '\0') --fin;
        if (!(octets.startsWith("GIF87a") || octets.startsWith("GIF89a")) || fin == 0 || octets.at(fin - 1) != ';')
            return false;
        return ImageEntiere(octets, "GIF");
    }
    if (extension == QLatin1String("png"))
        return octets.startsWith("\x89PNG\r\n\x1A\n") && octets.contains("IEND") && ImageEntiere(octets, "PNG");
    if (extension == QLatin1String("pdf")) return PdfLisible(octets);
    if (extension == QLatin1String("swf"))
        return octets.startsWith("FWS") || octets.startsWith("CWS") || octets.startsWith("ZWS");
    // A bitmap or an unknown extension also passes here; EnregistreFichier then refuses it if no
    // decoder reads it.
    return true;
}

// The extension, in lower case, picks the path. A source without a "." returns at once with Rien,
// before any reading.
Stockage EnregistreFichier(const QString& base, const QString& source, const QString& dossier_icones, int larg_zone,
                           int haut_zone, int larg_timbre, int haut_timbre, bool optimiser) {
    Stockage s;
    if (!source.contains(QLatin1Char('.'))) return s;
    const QString ext = source.mid(source.lastIndexOf(QLatin1Char('.')) + 1).toLower();
    // Read whole before anything goes: the source may be one of the files replaced.
    const std::optional<QByteArray> octets = Disque::LitOctets(source);
    if (!octets) {
        s.resultat = Resultat::EchecEcriture;
        s.fichier = source;
        return s;
    }
    // A file that is not what its name says replaces nothing.
    if (!ContenuConforme(*octets, ext)) {
        // This only chooses which of the two results is reported; both return before anything is
        // written.
        const bool document = ext == QLatin1String("pdf") || ext == QLatin1String("swf") || ext == QLatin1String("doc") ||
                              ext == QLatin1String("xls") || ext == QLatin1String("pps");
        s.resultat = document ? Resultat::DocumentIllisible : Resultat::ImageIllisible;
        s.fichier = source;
        return s;
    }
    // Pictures are kept byte for byte only as "jpg" or "gif" without optimisation. A "jpeg" is
    // converted in both cases, as that suffix is not one the display looks for.
    const bool inchange = ((ext == QLatin1String("jpg") || ext == QLatin1String("gif")) && !optimiser) ||
                          ext == QLatin1String("swf") || ext == QLatin1String("doc") || ext == QLatin1String("pdf") ||
                          ext == QLatin1String("xls") || ext == QLatin1String("pps");
    if (inchange) {
        CreeDossier(base);
        Ecriture e;
        e.fichiers.append({base + QLatin1Char('.') + ext, *octets});
        // A missing icon does not stop the store: the attachment is written alone and
        // sans_vignette tells the caller.
        const std::optional<QByteArray> icone = Disque::LitOctets(dossier_icones + QLatin1Char('\\') + Icone(ext));
        if (icone) e.fichiers.append({Vignette(base), *icone});
        else s.sans_vignette = true;
        if (!e.Ecrit()) {
            s.resultat = Resultat::EchecEcriture;
            s.fichier = e.echec;
            return s;
        }
        // Without an icon the thumbnail is not among the files kept, so one left by the previous
        // attachment goes rather than showing the wrong content.
        SupprimeAutres(base, {e.fichiers.front().first, icone ? Vignette(base) : QString()});
        s.resultat = Resultat::Enregistre;
        return s;
    }
    QBuffer tampon;
    tampon.setData(*octets);
    // No format is given, so the decoder is found from the content.
    QImageReader lecteur(&tampon);
    // Pixels are taken as they lie in the file; an orientation noted in its metadata is not
    // applied.
    lecteur.setAutoTransform(false);
    const QImage image = lecteur.read();
    if (image.isNull()) {
        s.resultat = Resultat::ImageIllisible;
        return s;
    }
    // The source's copy stays beside the JPEG, but a bitmap was the intermediate file and a
    // JPEG source is the converted file itself.
    const QString copie = (ext == QLatin1String("jpg") || ext == QLatin1String("bmp"))
                              ? QString()
                              : base + QLatin1Char('.') + ext;
    return Converti(base, image, copie, *octets, larg_zone, haut_zone, larg_timbre, haut_timbre, optimiser);
}

Stockage EnregistreImage(const QString& base, const QImage& image, int larg_zone, int haut_zone, int larg_timbre,
                         int haut_timbre) {
    if (image.isNull()) {
        Stockage s;
        s.resultat = Resultat::ImageIllisible;
        return s;
    }
    // The empty copie means no source file is kept beside the JPEG, and the final true asks for
    // the reduction.
    return Converti(base, image, QString(), QByteArray(), larg_zone, haut_zone, larg_timbre, haut_timbre, true);
}

// The picture is encoded first, at its own size, so one that cannot be encoded leaves the existing
// file alone.
bool ReenregistreImage(const QString& base, const QImage& image) {
    const QByteArray octets = Jpeg(image);
    return !octets.isEmpty() && Disque::EcritOctets(base + QStringLiteral(".jpg"), octets);
}

void Supprime(const QString& base) { SupprimeAutres(base, {}); }

} // namespace PhotosFichiers
