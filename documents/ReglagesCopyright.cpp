#include "documents/ReglagesCopyright.h"

#include "core/EtatApplication.h"

namespace ReglagesCopyright {

// The whole label is what gets stored and compared, so rewording one leaves position unset for
// settings saved with the old wording.
const QStringList& Positions() {
    static const QStringList p{QString::fromUtf8("1 - En haut à gauche"),   QString::fromUtf8("2 - En haut centré"),
                               QString::fromUtf8("3 - En haut à droite"),   QString::fromUtf8("4 - Au milieu à gauche"),
                               QString::fromUtf8("5 - Au milieu centré"),   QString::fromUtf8("6 - Au milieu à droite"),
                               QString::fromUtf8("7 - En bas à gauche"),    QString::fromUtf8("8 - En bas centré"),
                               QString::fromUtf8("9 - En bas à droite")};
    return p;
}

const QStringList& Tailles() {
    static const QStringList t{"8", "10", "12", "14"};
    return t;
}

namespace {

// Spaces around the number are accepted, anything else is not: " 12 " gives 12, while "12a" and an
// empty value give nullopt.
std::optional<int> Entier(const QString& v) {
    bool ok = false;
    const int n = v.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// Any non-zero number counts as checked, so "-1" reads as true just as "1" does.
std::optional<bool> Case(const QString& v) {
    const std::optional<int> n = Entier(v);
    return n ? std::optional<bool>(*n != 0) : std::nullopt;
}

} // namespace

// Lines may come in any order and unknown keys are ignored. If a key is repeated, the last usable
// value wins, and an unusable one leaves the earlier value in place.
Reglages Lit(const QString& texte) {
    Reglages r;
    for (const QString& ligne : texte.split(QStringLiteral("\r\n"))) {
        const QStringList parties = ligne.split(QLatin1Char('\t'));
        // Skips lines without a TAB, among them the empty piece that split yields after the final
        // CRLF.
        if (parties.size() < 2) continue;
        const QString& cle = parties.at(0);
        const QString& valeur = parties.at(1);
        if (cle == QLatin1String("TEXTE_COPYRIGHT")) r.texte = valeur;
        else if (cle == QLatin1String("POSITION")) {
            if (Positions().contains(valeur)) r.position = valeur;
        } else if (cle == QLatin1String("COULEUR")) {
            if (const auto c = Entier(valeur)) r.couleur = *c;
        } else if (cle == QLatin1String("TAILLE")) {
            if (Tailles().contains(valeur)) r.taille = valeur;
        } else if (cle == QLatin1String("GRAS")) {
            if (const auto b = Case(valeur)) r.gras = *b;
        } else if (cle == QLatin1String("SOULIGNE")) {
            if (const auto b = Case(valeur)) r.souligne = *b;
        } else if (cle == QLatin1String("ITALIQUE")) {
            if (const auto b = Case(valeur)) r.italique = *b;
        }
    }
    return r;
}

QString Texte(const QString& texte, const QString& position, int couleur, const QString& taille, bool gras,
              bool souligne, bool italique) {
    const auto ligne = [](const char* cle, const QString& valeur) {
        return QLatin1String(cle) + QLatin1Char('\t') + valeur + QStringLiteral("\r\n");
    };
    // Flags are written as "1" or "0", which Case reads back as true and false.
    const auto un = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    return ligne("TEXTE_COPYRIGHT", texte) + ligne("POSITION", position) + ligne("COULEUR", QString::number(couleur)) +
           ligne("TAILLE", taille) + ligne("GRAS", un(gras)) + ligne("SOULIGNE", un(souligne)) +
           ligne("ITALIQUE", un(italique));
}

QString Chemin() { return G_frmMain().G_AppPath + QStringLiteral("\\copyright_photo.dat"); }

} // namespace ReglagesCopyright
