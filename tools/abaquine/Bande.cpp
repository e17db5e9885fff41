/*
 * Keeps a paper-tape calculation as rows of text and derives every total from that text. Keys,
 * keypad clicks and loaded files end in small setters that store a text, then call Recalcule
 * unless Occupe is set; Recalcule walks the tape from row 0 and writes the results back into the
 * "=" rows. Occupe starts true, so nothing is recomputed until the owner clears it. Focus moves
 * keep LigneCourante up to date, and the keypad works on that row. Scrolling is only a first row
 * number, clamped to the tape, and changes no content.
 */
#include "tools/abaquine/Bande.h"

#include "core/Codec.h"
#include "core/Nombres.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace Abaquine {

namespace {

bool EstOperateur(QChar c) { return c == '+' || c == '-' || c == '*' || c == '/' || c == '='; }

bool VirguleDecimale() { return Nombres::Format(0.0, QStringLiteral("0.00")) == QLatin1String("0,00"); }

// The start is clamped first, because the room left for the length depends on it: {5, 3} on a text
// of 6 characters becomes {5, 1}.
Selection Bornee(Selection s, int longueur) {
    s.debut = std::clamp(s.debut, 0, longueur);
    s.longueur = std::clamp(s.longueur, 0, longueur - s.debut);
    return s;
}

} // namespace

QString SeparateurDecimal() { return Nombres::Format(0.0, QStringLiteral("0.0")).mid(1, 1); }

// On failure the caller's value is left untouched, so it must be initialised or the return value
// tested.
bool LitNombre(const QString& texte, double& valeur) {
    bool ok = false;
    const double v = Nombres::Lit(texte, &ok);
    if (ok) valeur = v;
    return ok;
}

QString FormateNombre(double valeur, bool est_resultat, const ParamsAbaquine& f) {
    // A total that left the range of a double has no digits to show.
    if (!std::isfinite(valeur)) return QStringLiteral("Erreur");
    // Two decimals win over three when both switches are "1".
    const bool deux = f.G_2Chiffres == QLatin1String("1");
    const bool fixe = deux || f.G_3Chiffres == QLatin1String("1");
    const bool milliers = f.G_Milliers == QLatin1String("1");
    if (fixe) {
        const QString decimales = deux ? QStringLiteral("0.00") : QStringLiteral("0.000");
        // Entered numbers keep up to five more decimals than results, trailing zeros dropped.
        const QString suite = est_resultat ? QString() : QStringLiteral("#####");
        // The prefix is completed by the decimals: "#,###,##" and "0.00" join into "#,###,##0.00".
        const QString groupes = milliers ? QStringLiteral("#,###,##") : QString();
        return Nombres::Format(valeur, groupes + decimales + suite);
    }
    if (f.G_2Chiffres == QLatin1String("0") && milliers) {
        // Whole means equal to its rounding to a 32-bit integer; beyond that range the
        // rounding fails and the plain text is written.
        if (valeur >= 2147483647.5 || valeur <= -2147483648.5) return Nombres::Format(valeur);
        const bool entier = valeur == std::nearbyint(valeur);
        return Nombres::Format(valeur, entier ? QStringLiteral("#,###,###") : QStringLiteral("#,###,###.#####"));
    }
    return Nombres::Format(valeur);
}

Bande::Bande() = default;

// --- Raw writes and change paths -------------------------------------------------------

void Bande::EcritNombre(int i, const QString& texte) {
    // Never recomputes, which lets Passe write into the tape while it is walking it.
    m_nombre[i] = texte;
    m_selNombre[i] = {static_cast<int>(texte.size()), 0};
}

void Bande::FixeTexteNombre(int i, const QString& texte) {
    // An unchanged text stops here: no recompute, and the caret stays where it was.
    if (m_nombre[i] == texte) return;
    EcritNombre(i, texte);
    if (!Occupe) Recalcule(false);
}

void Bande::FixeTexteOp(int i, const QString& texte) {
    if (m_op[i] == texte) return;
    m_op[i] = texte;
    m_selOp[i] = {static_cast<int>(texte.size()), 0};
    // Only an "=" asks for the entered numbers to be reformatted; other operators just refresh the
    // totals.
    if (!Occupe) Recalcule(texte == QLatin1String("="));
}

// False means the row was left as it was, and true also covers a text that was already there.
// Unlike FixeTexteNombre, this keeps the caret where the box has it and only clamps it to the new
// length.
bool Bande::ChangeNombre(int i, const QString& texte) {
    if (i < 0 || i >= NbLignes || !Codec::EstAnsi(texte)) return false;
    if (m_nombre[i] == texte) return true;
    m_nombre[i] = texte;
    m_selNombre[i] = Bornee(m_selNombre[i], static_cast<int>(texte.size()));
    if (!Occupe) Recalcule(false);
    return true;
}

bool Bande::ChangeOp(int i, const QString& texte) {
    if (i < 0 || i >= NbLignes || !Codec::EstAnsi(texte)) return false;
    if (m_op[i] == texte) return true;
    m_op[i] = texte;
    m_selOp[i] = Bornee(m_selOp[i], static_cast<int>(texte.size()));
    if (!Occupe) Recalcule(texte == QLatin1String("="));
    return true;
}

void Bande::FixeSelectionNombre(int i, Selection s) {
    if (i >= 0 && i < NbLignes) m_selNombre[i] = Bornee(s, static_cast<int>(m_nombre[i].size()));
}

void Bande::FixeSelectionOp(int i, Selection s) {
    if (i >= 0 && i < NbLignes) m_selOp[i] = Bornee(s, static_cast<int>(m_op[i].size()));
}

// The selected text is replaced and the caret goes after the new text.
void Bande::InsereDansNombre(int i, const QString& texte) {
    const QString& avant = m_nombre[i];
    // The row index is used unchecked here, so callers must pass 0 to 99.
    const Selection s = Bornee(m_selNombre[i], static_cast<int>(avant.size()));
    const QString apres = avant.left(s.debut) + texte + avant.mid(s.debut + s.longueur);
    // Set before the equality test, so typing 5 over a selected "5" still moves the caret. With
    // "125", selection {1, 1} and "7", the text becomes "175" and the caret 2.
    m_selNombre[i] = {s.debut + static_cast<int>(texte.size()), 0};
    if (apres == avant) return;
    m_nombre[i] = apres;
    if (!Occupe) Recalcule(false);
}

// --- Focus ------------------------------------------------------------------------------

void Bande::FocusNombre(int i) {
    if (i < 0 || i >= NbLignes) return;
    // The focused box is recorded even while Occupe is set; the current row, the flags and the
    // selection then stay as they are.
    m_focus = {TypeBoite::Nombre, i};
    if (Occupe) return;
    FocusSurOperateur = false;
    LigneCourante = i;
    const int n = static_cast<int>(m_nombre[i].size());
    if (CurseurEnFin) {
        m_selNombre[i] = {n, 0};
        CurseurEnFin = false;
    } else {
        // Typing then replaces the number.
        m_selNombre[i] = {0, n};
    }
}

void Bande::FocusOp(int i) {
    if (i < 0 || i >= NbLignes) return;
    m_focus = {TypeBoite::Operateur, i};
    if (Occupe) return;
    FocusSurOperateur = true;
    LigneCourante = i;
    m_selOp[i] = {0, static_cast<int>(m_op[i].size())};
}

void Bande::DonneFocusNombre(int i) {
    if (i < 0 || i >= NbLignes) return;
    // A box that already holds the focus gets no new focus event.
    if (m_focus == Focus{TypeBoite::Nombre, i}) return;
    if (!LigneVisible(i)) RendVisible(i);
    FocusNombre(i);
}

void Bande::PlaceFocusApres(int derniere) { DonneFocusNombre(std::min(derniere + 1, NbLignes - 1)); }

// --- Keys -------------------------------------------------------------------------------

void Bande::ToucheNombre(int i, QChar touche) {
    if (i < 0 || i >= NbLignes) return;
    AidesVisibles = false;
    CurseurEnFin = false;
    // Rows 97 to 99 take this path. Below it i is at most 96, so the accesses to i + 1 and i + 2
    // stay inside the tape.
    if (i > NbLignes - 4) {
        Decale(i, touche);
        return;
    }
    const bool entree = touche == QChar('\r');
    // Enter never overwrites an operator already present below; it only steps down to that row's
    // number.
    if (entree && !m_op[i + 1].isEmpty()) {
        RendVisible(i + 1);
        DonneFocusNombre(i + 1);
        return;
    }
    // A row without an operator starts a sum, so Enter has nothing to close yet and just moves
    // down.
    if (entree && m_op[i].isEmpty()) {
        RendVisible(i + 1);
        DonneFocusNombre(i + 1);
        return;
    }
    // Otherwise Enter closes the sum: on a row "+ 5" with no operator below, the next row gets
    // "=".
    if (entree) touche = QChar('=');
    if (touche == QChar('.') && VirguleDecimale()) touche = QChar(',');
    if (EstOperateur(touche)) {
        FixeTexteOp(i + 1, QString(touche));
        // The row of an "=" holds a computed result, so the focus skips it; after another operator
        // the number of that same row is to be typed.
        const int cible = touche == QChar('=') ? i + 2 : i + 1;
        RendVisible(cible);
        DonneFocusNombre(cible);
        // Set explicitly, because DonneFocusNombre returns early when the box already has the
        // focus, and FocusNombre leaves the current row alone while Occupe is set.
        LigneCourante = cible;
        return;
    }
    if (touche == QChar('\b')) {
        const Selection s = Bornee(m_selNombre[i], static_cast<int>(m_nombre[i].size()));
        if (s.longueur > 0) {
            InsereDansNombre(i, QString());
        } else if (s.debut > 0) {
            // A bare caret first selects the character before it: "125" with the caret at 3 gets
            // {2, 1} and becomes "12".
            m_selNombre[i] = {s.debut - 1, 1};
            InsereDansNombre(i, QString());
        }
        return;
    }
    if ((touche >= QChar('0') && touche <= QChar('9')) || touche == QChar(',') || touche == QChar('.'))
        InsereDansNombre(i, QString(touche));
    // Any other key is dropped.
}

// The last three rows first move the whole tape up by three rows.
void Bande::Decale(int i, QChar touche) {
    Occupe = true;
    // Going upwards reads each row before it is overwritten. The first three rows of the tape are
    // lost.
    for (int r = 0; r + 3 < NbLignes; ++r) {
        m_op[r] = m_op[r + 3];
        m_nombre[r] = m_nombre[r + 3];
        m_styleOp[r] = m_styleOp[r + 3];
        m_styleNombre[r] = m_styleNombre[r + 3];
        // Selections stay with their row number instead of moving with the text, so they are
        // clamped to the text that arrives.
        m_selOp[r] = Bornee(m_selOp[r], static_cast<int>(m_op[r].size()));
        m_selNombre[r] = Bornee(m_selNombre[r], static_cast<int>(m_nombre[r].size()));
    }
    for (int r = NbLignes - 3; r < NbLignes; ++r) {
        m_op[r].clear();
        m_nombre[r].clear();
        m_selOp[r] = {};
        m_selNombre[r] = {};
    }
    // The typed row follows its content: 97 to 99 become 94 to 96, where the next key takes the
    // ordinary path.
    const int ligne = i - 3;
    if (touche >= QChar('0') && touche <= QChar('9')) EcritNombre(ligne, QString(touche));
    // Without this flag FocusNombre would select the digit just written, and the next digit would
    // replace it.
    CurseurEnFin = true;
    // Must come before the focus move, since FocusNombre ignores CurseurEnFin while Occupe is set.
    Occupe = false;
    DonneFocusNombre(ligne);
    if (CurseurEnFin) {
        // The focus was already there: no focus event took the flag.
        m_selNombre[ligne] = {static_cast<int>(m_nombre[ligne].size()), 0};
        CurseurEnFin = false;
    }
    FocusSurOperateur = false;
    LigneCourante = ligne;
}

// An operator box holds one operator: an accepted key replaces its text.
void Bande::ToucheOp(int i, QChar touche) {
    if (i < 0 || i >= NbLignes || !EstOperateur(touche)) return;
    FixeTexteOp(i, QString(touche));
}

// --- Keypad -----------------------------------------------------------------------------

void Bande::ClicChiffre(int chiffre) {
    if (chiffre < 0 || chiffre > 9) return;
    AidesVisibles = false;
    InsereDansNombre(LigneCourante, QString::number(chiffre));
}

void Bande::ClicVirgule() {
    AidesVisibles = false;
    InsereDansNombre(LigneCourante, SeparateurDecimal());
}

void Bande::ClicFonction(int k) {
    static const char tags[] = {'+', '-', '*', '/'};
    if (k < 0 || k > 3) return;
    const QChar tag(tags[k]);
    // With the focus on an operator box the key replaces that row's own operator; from a number
    // box it goes through ToucheNombre, which writes it on the row below.
    if (FocusSurOperateur) FixeTexteOp(LigneCourante, QString(tag));
    else ToucheNombre(LigneCourante, tag);
}

void Bande::ClicEgale() { ToucheNombre(LigneCourante, QChar('=')); }

void Bande::ClicC() {
    AidesVisibles = false;
    const bool occupe = Occupe;
    // Holds back the recompute during up to 200 writes, so one pass at the end is enough. The
    // former value is put back, so a caller that had set Occupe keeps it.
    Occupe = true;
    for (int i = 0; i < NbLignes; ++i) {
        FixeTexteOp(i, QString());
        FixeTexteNombre(i, QString());
    }
    Occupe = occupe;
    if (!Occupe) Recalcule(false);
    AfficheLignes(0);
    DonneFocusNombre(0);
    LigneCourante = 0;
}

void Bande::ClicMonnaie(int k) {
    // The conversion needs a row below the current one for the rate.
    if (k < 0 || k > 1 || LigneCourante >= NbLignes - 1) return;
    const int ligne = ++LigneCourante;
    FixeTexteOp(ligne, k == 0 ? QStringLiteral("/") : QStringLiteral("*"));
    const QString taux = QStringLiteral("6") + SeparateurDecimal() + QStringLiteral("55957");
    for (const QChar c : taux) {
        AidesVisibles = false;
        InsereDansNombre(ligne, QString(c));
    }
    // Closes the conversion on the next row: 100 with k = 0 gives "/ 6,55957", then "=" with about
    // 15,24.
    ToucheNombre(ligne, QChar('='));
}

// --- Recompute --------------------------------------------------------------------------

bool Bande::Passe(bool reformater) {
    bool reformate = false;
    double total = 0;
    for (int i = 0; i < NbLignes; ++i) {
        const QString& op = m_op[i];
        double valeur = 0;
        // A blank or unreadable number leaves the total as it is, whatever the operator.
        if (LitNombre(m_nombre[i], valeur)) {
            if (reformater) {
                const QString t = FormateNombre(valeur, false, params);
                if (t != m_nombre[i]) {
                    EcritNombre(i, t);
                    reformate = true;
                }
            }
            // Operators apply strictly from top to bottom, without precedence: 10, + 5, * 2 gives
            // 30. A division by zero gives 0, and an empty operator starts again from its own
            // number.
            if (op == QLatin1String("+")) total += valeur;
            else if (op == QLatin1String("-")) total -= valeur;
            else if (op == QLatin1String("*")) total *= valeur;
            else if (op == QLatin1String("/")) total = valeur == 0 ? 0 : total / valeur;
            else if (op.isEmpty()) total = valeur;
        }
        // Starting from the default look removes the result style from a row that no longer holds
        // "=".
        Style style;
        if (op == QLatin1String("=")) {
            // Only the shown text is rounded; the total goes on at full precision. With two
            // decimals, 10 / 3 shows 3,33, yet a following * 3 gives 10 again.
            const QString t = FormateNombre(total, true, params);
            if (t != m_nombre[i]) EcritNombre(i, t);
            style = {true, CouleurResultat};
        }
        m_styleOp[i] = style;
        m_styleNombre[i] = style;
    }
    return reformate;
}

void Bande::Recalcule(bool reformater) {
    // The results follow the numbers as they stand once reformatted.
    if (Passe(reformater)) Passe(false);
}

// --- View -------------------------------------------------------------------------------

int Bande::LignesPourHauteur(int hauteurTwips) {
    // Halves go to the even number: 3625 twips is 14.5 rows and gives 14, while 3875 is 15.5 and
    // gives 16.
    return static_cast<int>(std::nearbyint(static_cast<double>(hauteurTwips) / HauteurLigneTwips));
}

int Bande::MaxDefilement() const { return std::max(0, NbLignes - m_nbVisibles); }

void Bande::FixeNbLignesVisibles(int nb) {
    m_nbVisibles = std::clamp(nb, 0, NbLignes);
    // Showing more rows lowers the scroll limit, so the first row is clamped again: from 14 to 20
    // visible rows, 86 becomes 80.
    AfficheLignes(m_premiere);
}

void Bande::AfficheLignes(int premiere) { m_premiere = std::clamp(premiere, 0, MaxDefilement()); }

void Bande::RendVisible(int r) {
    // Makes r the last visible row: r = 20 with 14 rows visible scrolls to 7. Near the top the
    // negative value is clamped to 0.
    if (!LigneVisible(r)) AfficheLignes(r + 1 - m_nbVisibles);
}

// --- Tape files -------------------------------------------------------------------------

QString Bande::EcritBande() const {
    QString texte;
    // Empty rows are written too, because LitBande places a line by its position and does not read
    // the index.
    for (int i = 0; i < NbLignes; ++i)
        texte += QString::number(i) + '\t' + m_op[i] + '\t' + m_nombre[i] + QStringLiteral("\r\n");
    return texte;
}

int Bande::LitBande(const QString& texte) {
    int derniere = 0;
    const QStringList lignes = texte.split('\n');
    for (int k = 0; k < lignes.size() && k < NbLignes; ++k) {
        QString ligne = lignes[k];
        if (ligne.endsWith('\r')) ligne.chop(1);
        const QStringList champs = ligne.split('\t');
        // A skipped line leaves its row's former content in place and does not shift the following
        // ones.
        if (champs.size() != 3) continue;
        // The tape is written back in ANSI: a line it could not hold is skipped.
        if (!Codec::EstAnsi(champs[1]) || !Codec::EstAnsi(champs[2])) continue;
        FixeTexteOp(k, champs[1]);
        FixeTexteNombre(k, champs[2]);
        // Tests the rows rather than the fields, so an "=" whose result has just been computed
        // counts as complete.
        if (!m_op[k].isEmpty() && !m_nombre[k].isEmpty()) derniere = k;
    }
    // The row below the last complete one is the last visible row.
    AfficheLignes(derniere - m_nbVisibles + 2);
    return derniere;
}

int Bande::ChargeDemo() {
    FixeTexteOp(0, QString());
    FixeTexteNombre(0, QStringLiteral("13896,78"));
    FixeTexteOp(1, QStringLiteral("+"));
    FixeTexteNombre(1, QStringLiteral("756,00"));
    FixeTexteOp(2, QStringLiteral("+"));
    FixeTexteNombre(2, QStringLiteral("1256,25"));
    FixeTexteOp(3, QStringLiteral("="));
    // The result is left to the recompute: 13896,78 + 756,00 + 1256,25 gives 15909,03. While
    // Occupe is set it stays blank until Recalcule is called.
    FixeTexteNombre(3, QString());
    return 3;
}

} // namespace Abaquine
