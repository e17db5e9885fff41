/*
 * Shifts byte values by a fixed offset, on raw bytes or on text taken through Windows-1252 and
 * back, and rewrites a whole file in shifted form behind its prefix.
 */
#include "core/chryptage.h"

#include "core/Codec.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"

namespace chryptage {

namespace {

QString Decale(const QString& texte, int decalage) {
    bool ok = false;
    const QByteArray octets = Codec::VersAnsi(texte, &ok);
    if (!ok) throw ErreurChryptage("caractère hors du jeu Windows-1252");
    return Codec::DepuisAnsi(DecaleOctets(octets, decalage));
}

} // namespace

QByteArray DecaleOctets(const QByteArray& octets, int decalage) {
    QByteArray r(octets.size(), Qt::Uninitialized);
    // The 256 added keeps the sum positive for a negative shift, and the mask wraps it: with -31,
    // byte 10 becomes 235, and +31 brings 235 back to 10 (522 & 0xFF).
    for (qsizetype i = 0; i < octets.size(); ++i)
        r[i] = static_cast<char>((static_cast<unsigned char>(octets[i]) + decalage + 256) & 0xFF);
    return r;
}

QString ChrypteTexteA(const QString& texte) { return Decale(texte, DecalageA); }
QString DechrypteTexteA(const QString& texte) { return Decale(texte, -DecalageA); }
QString ChrypteTexteB(const QString& texte) { return Decale(texte, DecalageB); }
QString DechrypteTexteB(const QString& texte) { return Decale(texte, -DecalageB); }

void ChrypteFichier(const QString& chemin) {
    if (!Divers::FichierExiste(chemin)) return;
    const auto octets = Disque::LitOctets(chemin);
    if (!octets) throw Divers::ErreurFichier(QStringLiteral("Lecture impossible du fichier ") + chemin, chemin);
    // Either prefix stops the rewrite, so a second call changes nothing; a body shifted twice
    // would stay garbled after the single shift back on loading.
    if (octets->startsWith(PrefixeChrypt) || octets->startsWith("CRYPTV2:")) return;
    const QByteArray contenu = QByteArray(PrefixeChrypt) + DecaleOctets(*octets, DecalageB);
    if (!Disque::EcritOctets(chemin, contenu))
        throw Divers::ErreurFichier(QStringLiteral("Écriture impossible du fichier ") + chemin, chemin);
}

} // namespace chryptage
