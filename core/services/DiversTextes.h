#pragma once
// Cell style tags, list and collection membership, link parameters, and the window and
// picture utilities: copying a window's image, burning a notice into a picture, opening a
// document and waiting for its program.
#include "core/Collection.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>

class ClassIncrustCopyright;

namespace Divers {

// The value of a grid cell without the style tags wrapped around it (bold, italic,
// underline, font size, paragraph alignment, colour span), nested wraps included.
QString RetireBalisesStyle(const QString& texte);
// The same, with the removed opening tags appended to debut and the closing ones put before
// fin (either may be null).
QString SepareBalisesStyle(const QString& texte, QString* debut, QString* fin);
// A cell value as page text: the grid's outer style tags stay, everything else is escaped.
QString EchappeValeurHtml(const QString& valeur);
// A multi-line value for a page: its lines (split on separateur and on CR LF) each escaped,
// joined by "<br>", inside the value's own style tags.
QString EchappeLignesHtml(const QString& valeur, const QString& separateur);
// A value inside a double- or single-quoted JavaScript string of a page: nothing in it ends
// the string or the page's script.
QString EchappeJavaScript(const QString& valeur);
// The same string inside a double-quoted attribute (onclick, href="javascript:").
QString EchappeJavaScriptAttribut(const QString& valeur);

// A value that would be a whole path segment "." or ".." of a web address: browsers, and Qt's
// address class, take it for this folder or the one above, encoded ("%2E") or not, so the
// address cannot be sent as written. Its message says so, naming the field.
struct SegmentRefuse : std::runtime_error {
    explicit SegmentRefuse(const QString& texte) : std::runtime_error(texte.toStdString()), message(texte) {}
    QString message;
};

// The text with each "[name]" replaced by valeur(name) ("[]" goes). With encode_requete, a
// value placed after the text's first "?" is percent-encoded: one query item of an address,
// whatever it holds. With encode_chemin too, a value before it is encoded as one path segment
// ("/", "?", "#", "&", "%" included), but for a value that starts the text or a "|"-separated
// part of it: that one is the address itself. A value "." or ".." there throws SegmentRefuse.
QString RemplaceCrochets(const QString& texte, const std::function<QString(const QString&)>& valeur,
                         bool encode_requete, bool encode_chemin = false);

// True when valeur equals one element of the list split at separateur (exact case).
bool IsDansListe(const QString& liste, const QString& valeur, const QString& separateur);

namespace Interne {
template <typename T> struct EstPointeur : std::false_type {};
template <typename T> struct EstPointeur<T*> : std::true_type {};
template <typename T> struct EstPointeur<std::shared_ptr<T>> : std::true_type {};
template <typename T> struct EstPointeur<std::unique_ptr<T>> : std::true_type {};

template <typename T> constexpr bool EstTexte = std::is_arithmetic_v<T> || std::is_convertible_v<const T&, QString>;
template <typename T> constexpr bool EstObjet = !EstTexte<T> && !std::is_same_v<T, QVariant>;

bool VariantEstTexte(const QVariant& v);
bool VariantEstObjet(const QVariant& v);
} // namespace Interne

// True when an item readable as text (a text or a number) is stored under the key.
template <typename T>
bool IsCleCollection(const QString& cle, const Collection<T>& collection) {
    const T* item = collection.Find(cle);
    if (!item) return false;
    if constexpr (std::is_same_v<T, QVariant>) return Interne::VariantEstTexte(*item);
    else return Interne::EstTexte<T>;
}

// True when an object is stored under the key (not a text or a number).
template <typename T>
bool IsObjetCollection(const QString& cle, const Collection<T>& collection) {
    const T* item = collection.Find(cle);
    if (!item) return false;
    if constexpr (std::is_same_v<T, QVariant>) return Interne::VariantEstObjet(*item);
    else return Interne::EstObjet<T>;
}

// The values that fill a link's placeholders.
struct ParametresLien {
    QString AdresseSiteInternet, PathOutils, PathOutilsInt;
    QString ServeurSql, BaseSql;
    QString ServeurSqlInt, BaseSqlInt;
};
// The link with "_SITE_INTERNET", "_PATH_OUTILS_INT", "_PATH_OUTILS", "_PARAMS_BD_INTRANET"
// and "_PARAMS_BD_INTERNET" filled, in that order, from the main window's settings object.
// A database's placeholder gives "SERVEUR_SQL=" and "&BASE_SQL=" with their values
// percent-encoded: no login or password ever goes into an address.
// Throws std::logic_error when that object does not exist yet.
QString RemplaceParamsUrl(const QString& texte);
QString RemplaceParamsUrl(const QString& texte, const ParametresLien& parametres);


// A picture being drawn on as a picture area does: positions and sizes in twips, a current
// drawing position that printing moves to the start of the next line, a font and a colour.
struct ZoneImage {
    QImage image;
    QFont police;
    QColor couleur = Qt::black;
    double CurrentX = 0;
    double CurrentY = 0;
    // The pen mode of later line drawings (10 is the not-XOR pen); printed text is never
    // combined with the picture.
    int DrawMode = 13;
    // Width of later lines, in pixels.
    int DrawWidth = 1;

    double ScaleWidth() const;
    double ScaleHeight() const;
    // Prints the text with its top left at the current position.
    void Print(const QString& texte);
};

// Prints the notice on the picture at the place its position digit gives (a telephone
// keypad: 1 top left ... 9 bottom right, any other bottom centre), 100 twips from the
// left, right and bottom edges and 50 from the top; largeur and hauteur are the text's
// measured size in twips with the same font.
void PositionCopyright(const ClassIncrustCopyright& incrustation, ZoneImage& image, float largeur, float hauteur);

// Opens the file (a program is run with the arguments, a document with the desktop's
// program for it) in the folder dossier and waits for the program, letting events run
// every delai_ms. Returns its exit code; 10 when it could not be opened; 0 when the
// document went to a program that does not report back. affichage (the show state) has no
// equivalent on the desktop and is ignored.
int OuvreEtAttend(const QString& fichier, const QString& arguments, const QString& dossier, int affichage,
                  int delai_ms);

} // namespace Divers
