/*
 * Copies files and folders, turning a failed copy's errno into a numbered French message, and
 * fills the markers of templates held as HTML or RTF. Template filling asks the current
 * HoteGabarits for rows, HTML and scripts and puts them in through RemplaceDansRichText, under
 * SansErreur, so that a step that fails does not stop the next. The other functions work on plain
 * values: lines, numbers, comparisons, code and label pairs, colours. Pairs are joined and split
 * around one fixed run of dots, and CompareValeurs rewrites the values it is given.
 */
#include "core/services/DiversFichiers.h"

#include "platform/texteriche/TamponTexte.h"

#include "platform/Hotes.h"

#include "core/modele/ClassTable.h"
#include "core/Dates.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/services/DiversTextes.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/modele/ClassApplication.h"
#include "platform/Messages.h"
#include "platform/Systeme.h"

#include <QDate>
#include <QStringList>
#include <cerrno>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace Divers {

namespace {

const QString Attention = QStringLiteral("Attention");

// An empty table row whose style starts a new page when the HTML is printed.
QString SautDePage() {
    return QStringLiteral("<table><tr height=0 style='page-break-before:always;height:16.5pt'></tr></table>\r\n");
}

QString DateDuJour() { return Dates::NormaliseDate(Plateforme::Systeme::DateEnTexte(QDate::currentDate())); }

// The run of dots between a pair's code and its label; the grid shows a link cell up to
// the "|", so the run need not push the label out of sight (the readers find its start).
QString Pointilles() {
    // This text must stay the same as marque in SeparePaireAvecPointilles, which searches for it
    // to find where the code ends.
    static const QString p = QStringLiteral(" ") + QString(22, '.');
    return p;
}

// Folder depth beyond which a copy is taken to loop through a link.
constexpr int ProfondeurMax = 64;

// racine is the local path of the whole copy's target: a target inside the source is
// never copied into itself.
bool CopieContenu(const QString& source, const QString& cible, const QString& racine, int profondeur) {
    // The first call passes 0, so 65 levels can be copied; one more makes the whole copy fail.
    if (profondeur > ProfondeurMax || !Disque::EstDossier(source)) return false;
    // Both lists are read before this level writes anything, so files the copy creates here are
    // not taken for source files.
    const QStringList fichiers = Disque::Liste(source, QStringLiteral("*"), Disque::Entrees::Fichiers);
    const QStringList dossiers = Disque::Liste(source, QStringLiteral("*"), Disque::Entrees::Dossiers);
    if (!Disque::EstDossier(cible) && !Disque::CreeDossier(cible)) return false;
    // The first failure ends the copy; files already copied stay in the target.
    for (const QString& f : fichiers)
        if (!Disque::Copie(source + '\\' + f, cible + '\\' + f, true)) return false;
    for (const QString& d : dossiers) {
        const QString sous = source + '\\' + d;
        // When A is copied to A\B, CopieDossier has already created B, so B is listed among A's
        // folders and has to be passed over here.
        if (Disque::Local(sous) == racine) continue;
        if (!CopieContenu(sous, cible + '\\' + d, racine, profondeur + 1)) return false;
    }
    return true;
}

// A day number for a date text "D/M/Y", so that dates compare as numbers.
std::optional<qint64> NumeroJour(const QString& valeur) {
    if (!valeur.contains(u'/')) return std::nullopt;
    const QStringList parties = valeur.split('/');
    if (parties.size() != 3) return std::nullopt;
    qint64 n[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const double v = Nombres::Lit(parties[i], &ok);
        // A part that is no number means the text is not a date, and the caller keeps it as it
        // stands.
        if (!ok) return std::nullopt;
        const double arrondi = std::nearbyint(v);
        // The negated form also refuses a NaN, for which a plain "greater than" test would be
        // false.
        if (!(std::fabs(arrondi) <= std::numeric_limits<int>::max()))
            throw std::overflow_error("partie de date hors limites: " + valeur.toStdString());
        n[i] = static_cast<qint64>(arrondi);
    }
    qint64 annee = n[2];
    // Two-digit years turn at 50: 49 becomes 2049 and 50 becomes 1950.
    if (annee < 1000) annee += annee < 50 ? 2000 : 1900;
    // Good for ordering only, not for counting days between dates. Day plus 31 times month spans
    // 371 within a year, less than 380, so years never overlap: 31/12/2023 gives 769143 and
    // 1/1/2024 gives 769152.
    const qint64 jour = n[0] + 31 * n[1] + 380 * annee;
    if (jour > std::numeric_limits<int>::max() || jour < std::numeric_limits<int>::min())
        throw std::overflow_error("date hors limites: " + valeur.toStdString());
    return jour;
}

// Runs one filling step and drops any std::exception it throws; an exception of another type still
// reaches the caller.
template <typename F>
void SansErreur(F&& etape) {
    try {
        etape();
    } catch (const std::exception&) {
    }
}

} // namespace

HoteGabarits& HoteGabarits::Courant() { return Plateforme::Installation<HoteGabarits>::Courant(); }

void HoteGabarits::Installe(HoteGabarits* hote) { Plateforme::Installation<HoteGabarits>::Installe(hote); }

// Empty lines inside the text are kept: "a", LF, LF, "b" gives "a", "" and "b".
QStringList LignesTexte(const QString& texte) {
    QStringList lignes;
    qsizetype debut = 0;
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texte.at(i);
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r')) continue;
        lignes << texte.mid(debut, i - debut);
        // The LF of a CR LF pair is stepped over, otherwise it would add an empty line.
        if (c == QLatin1Char('\r') && i + 1 < n && texte.at(i + 1) == QLatin1Char('\n')) ++i;
        debut = i + 1;
    }
    if (debut < n) lignes << texte.mid(debut);
    return lignes;
}

ErreurDeCopie ErreurCopie(const QString& source, int erreur) {
    switch (erreur) {
    case ENOENT:
        // ENOENT can come from either path: if the source exists, the missing part is on the
        // target's side, hence the path error 76.
        if (!FichierExiste(source)) return {53, QStringLiteral("Fichier introuvable")};
        return {76, Disque::TexteErreur(erreur)};
    case ENOTDIR: return {76, Disque::TexteErreur(erreur)};
    case EACCES:
    case EPERM:
    case EROFS:
    case EBUSY:
    case ETXTBSY: return {70, Disque::TexteErreur(erreur)};
    case ENAMETOOLONG: return {52, Disque::TexteErreur(erreur)};
    case ENOSPC:
    case EDQUOT: return {61, Disque::TexteErreur(erreur)};
    // A failure that left no error code is reported as an input/output error.
    case 0:
    case EIO: return {57, Disque::TexteErreur(EIO)};
    default: return {75, Disque::TexteErreur(erreur)};
    }
}

bool CopieFichier(const QString& source, const QString& cible, QString* cause) {
    if (Disque::Copie(source, cible, true)) return true;
    // Taken at once: the message box runs code of its own.
    const ErreurDeCopie e = ErreurCopie(source, errno);
    if (cause) *cause = e.texte;
    Plateforme::MsgBox(QStringLiteral("Erreur copie fichier: \r\nSource: ") + source + QStringLiteral("\r\nDest.: ") + cible +
                           QStringLiteral("\r\nErreur: ") + QString::number(e.numero) + QStringLiteral(" - ") + e.texte,
                       Plateforme::Boutons::OK, Attention);
    return false;
}

bool RemplaceFichier(const QString& source, const QString& cible) { return CopieFichier(source, cible); }

bool CopieFichierSilencieux(const QString& source, const QString& cible) { return Disque::Copie(source, cible, true); }

// Missing files are passed over without a word. A copy that fails shows its own message and the
// loop goes on with the next name.
void CopieListeFichiers(const Collection<QString>& liste, const QString& dossier_source, const QString& dossier_cible) {
    const Disque::Operation run;
    for (const QString& nom : liste)
        if (FichierExiste(dossier_source + '\\' + nom)) CopieFichier(dossier_source + '\\' + nom, dossier_cible + '\\' + nom);
}

bool CopieDossier(const QString& source, const QString& cible) {
    const Disque::Operation run;
    if (Disque::EstDossier(source) && Disque::CreeDossier(cible) &&
        CopieContenu(source, cible, Disque::Local(cible), 0))
        return true;
    Plateforme::MsgBox(QStringLiteral("Impossible de copier le dossier ") + source, Plateforme::Boutons::OK, Attention);
    return false;
}

// Works in two stages. The marker is first renamed, which tells whether it is there at all, so the
// grid is read and the table rendered only when the template asks for it. The renamed marker is
// then replaced by the HTML.
void RemplaceTableDansTexte(ControlTableur* tableur, ClassTable& table, QString& texte_riche, short mode,
                            Collection<QString>& liste_vignettes, ClassUneGeneInternet* generation) {
    bool marque = false;
    SansErreur([&] {
        marque = RemplaceDansRichText(texte_riche, QStringLiteral("_TABLE_COURANTE"), QStringLiteral("_TABLE_COURANT"));
    });
    if (marque) {
        QString html;
        bool rendu = false;
        SansErreur([&] {
            const QString lignes = HoteGabarits::Courant().GetTabValeurs(tableur, false);
            html = HoteGabarits::Courant().TableVersHtml(table.NomTable, lignes, mode, liste_vignettes, generation);
            // Set only after both host calls returned. An empty html still counts as rendered, so
            // with a host that has nothing the replacement is made with an empty text.
            rendu = true;
        });
        // A table that could not be rendered leaves its marker.
        if (rendu) SansErreur([&] { RemplaceDansRichText(texte_riche, QStringLiteral("_TABLE_COURANT"), html); });
    }
    // Done after the table, so that these markers are also filled where they came in with the
    // rendered rows.
    SansErreur([&] { RemplaceDansRichText(texte_riche, QStringLiteral("_DATE_COURANTE"), DateDuJour()); });
    SansErreur([&] { RemplaceDansRichText(texte_riche, QStringLiteral("_SAUT_DE_PAGE"), SautDePage()); });
}

// Leaves the text untouched unless an application is loaded and its panier is marked present.
void RemplaceChampsPanier(QString& texte_riche) {
    const auto& application = G_frmMain().G_Application;
    if (!application || !application->panier.PanierPresent) return;
    const auto script = [](bool avec_suppression) {
        return HoteGabarits::Courant().ScriptPanier(avec_suppression);
    };
    const auto franc = [] { return HoteGabarits::Courant().ScriptMontantFranc(); };
    SansErreur([&] { RemplaceDansRichText(texte_riche, QStringLiteral("_DATE_COURANTE"), DateDuJour()); });
    SansErreur([&] {
        // The rename serves as the presence test, as for the table marker. The return leaves this
        // step only; the reservation step below still runs.
        if (!RemplaceDansRichText(texte_riche, QStringLiteral("_CONTENU_PANIER"), QStringLiteral("_CONTENU_PANIET"))) return;
        RemplaceDansRichText(texte_riche, QStringLiteral("_CONTENU_PANIET"), script(true));
        // The total is filled only in a template that has a basket or reservation marker, and
        // after the script, so a total marker inside the script is filled too.
        RemplaceDansRichText(texte_riche, QStringLiteral("_TOTAL_FRANC"), franc());
    });
    SansErreur([&] {
        if (!RemplaceDansRichText(texte_riche, QStringLiteral("_CONTENU_RESERVATION"), QStringLiteral("_CONTENU_RESERVATIOT")))
            return;
        RemplaceDansRichText(texte_riche, QStringLiteral("_CONTENU_RESERVATIOT"), script(false));
        RemplaceDansRichText(texte_riche, QStringLiteral("_TOTAL_FRANC"), franc());
    });
    // A second pass for date markers that the inserted scripts brought in.
    SansErreur([&] { RemplaceDansRichText(texte_riche, QStringLiteral("_DATE_COURANTE"), DateDuJour()); });
    SansErreur([&] { RemplaceDansRichText(texte_riche, QStringLiteral("_SAUT_DE_PAGE"), SautDePage()); });
}

bool RemplaceDansRichText(QString& texte_riche, const QString& cherche, const QString& remplace) {
    // RTF is searched in its visible text and changed in its source; plain text as it is.
    TamponTexte tampon;
    tampon.Charge(texte_riche);
    // The caller's text is assigned only after a replacement succeeded, so a miss or an exception
    // leaves it as it was.
    if (!tampon.RemplaceTout(cherche, remplace)) return false;
    texte_riche = tampon.Source();
    return true;
}

bool Remplace(QString& texte, const QString& cherche, const QString& remplace) {
    // Qt's replace would insert the replacement between all characters for an empty search text.
    if (cherche.isEmpty()) return false;
    QString nouveau = texte;
    nouveau.replace(cherche, remplace, Qt::CaseSensitive);
    // Replacing a text by itself finds matches but changes nothing, and so returns false.
    if (nouveau == texte) return false;
    texte = nouveau;
    return true;
}

QString NormaliseNombre(const QString& texte) {
    QString r = texte;
    r.replace('.', ',');
    r.remove(QChar('\n'));
    return Nombres::EstNumerique(r) ? r : QStringLiteral("0");
}

// Only LF is removed; the CR of a CR LF pair stays.
QString SupprimeSautsLigne(const QString& texte) {
    QString r = texte;
    r.remove(QChar('\n'));
    return r;
}

// 0 is never returned, so callers test for -1. An empty cherche is found at position 1 of any text
// that is not empty.
int Position(const QString& texte, const QString& cherche, bool respecter_casse) {
    if (texte.isEmpty()) return -1;
    const qsizetype p = texte.indexOf(cherche, 0, respecter_casse ? Qt::CaseSensitive : Qt::CaseInsensitive);
    return p < 0 ? -1 : static_cast<int>(p + 1);
}

// Both values are first brought to a comparable form in the caller's own variables, then read as
// numbers. The numeric comparison for "=", "<=" and ">=" needs both to be numbers.
bool CompareValeurs(QString& valeur1, QString& valeur2, const QString& operateur) {
    for (QString* v : {&valeur1, &valeur2}) {
        if (*v == QLatin1String("NIL")) v->clear();
        // This comes before the numbers are read, so a date compares with another date as a number
        // whatever its way of writing: 1/2/24 and 01/02/2024 both give 769183.
        if (const auto jour = NumeroJour(*v)) *v = QString::number(*jour);
    }
    // Each value read once: a text that is no number reads as 0.
    bool ok1 = false, ok2 = false;
    const double d1 = Nombres::Lit(valeur1, &ok1);
    const double d2 = Nombres::Lit(valeur2, &ok2);
    const bool numeriques = ok1 && ok2;
    const auto n1 = [&] { return d1; };
    const auto n2 = [&] { return d2; };
    // Changes the caller's texts only; the comparison uses d1 and d2, already read. "abc" < "5"
    // compares 0 with 5, is true, and leaves "0" in valeur1.
    const auto zeroSiTexte = [&] {
        if (!ok1) valeur1 = QStringLiteral("0");
        if (!ok2) valeur2 = QStringLiteral("0");
    };
    if (operateur == QLatin1String("=")) return numeriques ? n1() == n2() : valeur1 == valeur2;
    if (operateur == QLatin1String("<")) {
        zeroSiTexte();
        return n1() < n2();
    }
    // When either side is no number there is no order to test, so only equal texts pass; ">=" does
    // the same.
    if (operateur == QLatin1String("<=")) return numeriques ? n1() <= n2() : valeur1 == valeur2;
    if (operateur == QLatin1String(">")) {
        zeroSiTexte();
        return n1() > n2();
    }
    if (operateur == QLatin1String(">=")) return numeriques ? n1() >= n2() : valeur1 == valeur2;
    if (operateur == QLatin1String("<>")) return valeur1 != valeur2;
    if (operateur == QLatin1String("IN")) return IsDansListe(valeur2, valeur1, QStringLiteral(";"));
    Plateforme::MsgBox(QStringLiteral("Operateur comparaison inconnu !!"), Plateforme::Boutons::OK, Attention);
    return false;
}

// A text without "|" is all code.
QString CodeDePaire(const QString& paire) { return paire.section('|', 0, 0); }

// Only the second piece is returned: "A|B|C" gives "B", and a text without "|" gives an empty
// label.
QString LibelleDePaire(const QString& paire) {
    const QStringList morceaux = paire.split('|');
    return morceaux.size() >= 2 ? morceaux[1] : QString();
}

QString FaitPaire(const QString& code, const QString& libelle) { return code + '|' + libelle; }

QString PaireAvecPointilles(const QString& paire) {
    // As CodeDePaire + dots + "|" + LibelleDePaire, in one string: every link cell of a
    // loaded table comes here.
    const QStringView v(paire);
    // Without a "|" the whole text is the code and the label is empty, but the dots and a "|" are
    // still added. "12|Paris|x" becomes "12", a space, 22 dots and "|Paris": 31 characters.
    const qsizetype barre = v.indexOf(u'|');
    const QStringView code = barre < 0 ? v : v.left(barre);
    QStringView libelle;
    if (barre >= 0) {
        const qsizetype fin = v.indexOf(u'|', barre + 1);
        libelle = v.sliced(barre + 1, (fin < 0 ? v.size() : fin) - barre - 1);
    }
    static const QString pointilles = Pointilles();
    QString r;
    r.reserve(code.size() + pointilles.size() + 1 + libelle.size());
    r.append(code).append(pointilles).append(u'|').append(libelle);
    return r;
}

// code must not be the very string passed as paire_pointillee: it is assigned while vue_libelle
// still points into that string.
void SeparePaireAvecPointilles(const QString& paire_pointillee, QString& code, QString& libelle) {
    QStringView vue_code, vue_libelle;
    SeparePaireAvecPointilles(QStringView(paire_pointillee), vue_code, vue_libelle);
    code = vue_code.toString();
    libelle = vue_libelle.toString();
}

// The views hold no text of their own, so they can be read only while the source text lives
// unchanged. Without a "|" both come back empty.
void SeparePaireAvecPointilles(QStringView paire_pointillee, QStringView& code, QStringView& libelle) {
    code = QStringView();
    libelle = QStringView();
    // The code before the first "|", the label up to the next one.
    const qsizetype barre = paire_pointillee.indexOf(u'|');
    if (barre < 0) return;
    const qsizetype suivante = paire_pointillee.indexOf(u'|', barre + 1);
    libelle = paire_pointillee.sliced(barre + 1, (suivante < 0 ? paire_pointillee.size() : suivante) - barre - 1);
    const QStringView tete = paire_pointillee.first(barre);
    if (tete.size() < 4) return;
    static const QString marque = QStringLiteral(" ") + QString(22, '.');
    const qsizetype p = tete.indexOf(marque);
    // The code is set only when at least one character stands before the dots; otherwise it stays
    // empty while the label is still returned.
    if (p >= 1) code = tete.first(p);
}

QString CouleurHtml(int couleur) {
    if (couleur < 0 || couleur > 0xFFFFFF) throw std::invalid_argument("valeur de couleur hors limites");
    // The padding to six digits makes the three two-digit cuts below fall on whole bytes, which
    // are then put in reverse order: 255, pure red, is "0000FF" and becomes "FF0000".
    const QString hex = QString::number(couleur, 16).toUpper().rightJustified(6, '0');
    return hex.right(2) + hex.mid(2, 2) + hex.left(2);
}

// The mask keeps each part between 0 and 255, with no range check on couleur, unlike CouleurHtml.
// For 0x102030 red is 48, green 32 and blue 16.
short CouleurRouge(int couleur) { return static_cast<short>(couleur & 0xFF); }
short CouleurVert(int couleur) { return static_cast<short>((couleur >> 8) & 0xFF); }
short CouleurBleu(int couleur) { return static_cast<short>((couleur >> 16) & 0xFF); }

} // namespace Divers
