#pragma once
// The attachment files of a picture field: a base path F\B (program form, without
// extension) holds one picture or document of the seven kinds and its thumbnail BT.jpg.
// Stores convert in process and replace the attachment only once every new file is
// written whole; nothing here changes the current folder.
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace PhotosFichiers {

// The kinds in the order the display looks for them.
enum class Genre { Aucun, Jpg, Gif, Swf, Doc, Xls, Pps, Pdf };

// "jpg", "gif", "swf", "pdf", "doc", "xls", "pps": the files a store replaces.
const QStringList& Suffixes();
// The kind shown for a base: the first of .jpg, .gif, .swf, (.doc, .xls or .pps), .pdf. Of
// the three documents the label names Excel before PowerPoint before Word.
Genre GenreAffiche(const QString& base);
// The file of that kind ("" for Aucun).
QString Fichier(const QString& base, Genre genre);
// "Document Word", "Document Excel", "Document PowerPoint"; "" for another kind.
QString LibelleDocument(Genre genre);

// The size a picture is stored at: its own without optimisation, else within the zone
// (0: no limit) keeping its proportions, a picture wider than high keeping the zone's
// width with its height unlimited.
QSize TailleStockee(QSize naturelle, int larg_zone, int haut_zone, bool optimiser);
// The thumbnail within the box, proportions kept.
QSize TailleVignette(QSize naturelle, int larg_timbre, int haut_timbre);
// The reduced display of a picture larger than the zone (pixels); the natural size when it
// fits. A zone without height fits by width alone; a zone without width shows it whole.
QSize TailleAffichee(QSize naturelle, int larg_zone, int haut_zone);

// The icon of a kind stored unchanged ("logoJPG.jpg" ...), by lower-case extension.
QString Icone(const QString& extension);

enum class Resultat {
    Rien,            // nothing to store: the path has no extension
    Enregistre,      // the attachment is replaced
    ImageIllisible,  // the source is no readable picture: nothing changed
    DocumentIllisible,  // a document that is not what its name says, or is cut: nothing changed
    EchecEcriture,   // a new file could not be written: nothing changed
};
struct Stockage {
    Resultat resultat = Resultat::Rien;
    // The file that could not be written or copied, for the message.
    QString fichier;
    // The kind's icon was missing: the attachment has no thumbnail.
    bool sans_vignette = false;
};

// Whether a file's content is what its lower-case extension names: a JPEG, GIF or PNG
// whole to its end marker and readable, a PDF from its header to its end marker that opens
// with its pages, a Flash animation with its signature. Other kinds are opened by other
// programs and are taken as they are, when not empty.
bool ContenuConforme(const QByteArray& octets, const QString& extension);

// Stores a chosen file (program path) under base. Its content is read before anything is
// replaced, so it may be one of the attachment's own files. dossier_icones holds the kind
// icons.
Stockage EnregistreFichier(const QString& base, const QString& source, const QString& dossier_icones, int larg_zone,
                           int haut_zone, int larg_timbre, int haut_timbre, bool optimiser);
// Stores a picture (the clipboard's), always reduced to the zone.
Stockage EnregistreImage(const QString& base, const QImage& image, int larg_zone, int haut_zone, int larg_timbre,
                         int haut_timbre);
// Rewrites base.jpg from the picture, replaced whole; the thumbnail stays.
bool ReenregistreImage(const QString& base, const QImage& image);
// Deletes every kind and the thumbnail.
void Supprime(const QString& base);

// A picture as JPEG at quality 100; empty when it cannot be encoded.
QByteArray Jpeg(const QImage& image);

} // namespace PhotosFichiers
