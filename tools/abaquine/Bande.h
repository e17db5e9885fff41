#pragma once
// The calculator's tape: 100 rows of an operator and a number, recomputed from the first
// row after every edit, as on an adding machine. The texts of the rows are the model; the
// window mirrors this class into its edit boxes and hands it every key, click, focus and
// caret change, so that the rules live here and are tested without a widget.
#include "tools/abaquine/Params.h"

#include <QRgb>
#include <QString>
#include <array>

namespace Abaquine {

inline constexpr int NbLignes = 100;
inline constexpr int HauteurLigneTwips = 250;
inline constexpr double TauxEuro = 6.55957;

inline constexpr QRgb CouleurOrdinaire = 0xFFFFFFFF;  // white
inline constexpr QRgb CouleurResultat = 0xFFFF8000;   // orange (red 255, green 128, blue 0)
inline constexpr int TaillePoliceOperateur = 12;      // points

// The locale's decimal separator, as the formatter writes it: the second character of
// zero written with one decimal.
QString SeparateurDecimal();
// Reads a number text as the tape does (decimal ",", thousands grouped, optional sign).
bool LitNombre(const QString& texte, double& valeur);
// A number as the tape shows it, by the three format switches of the settings.
QString FormateNombre(double valeur, bool est_resultat, const ParamsAbaquine& formats);

// Selection of an edit box: start and length; a length of 0 is a bare caret.
struct Selection {
    int debut = 0;
    int longueur = 0;
    bool operator==(const Selection&) const = default;
};

// Look of one box as the recompute leaves it.
struct Style {
    bool gras = false;
    QRgb couleur = CouleurOrdinaire;
    bool operator==(const Style&) const = default;
};

enum class TypeBoite { Aucune, Nombre, Operateur };

struct Focus {
    TypeBoite type = TypeBoite::Aucune;
    int ligne = 0;
    bool operator==(const Focus&) const = default;
};

class Bande {
public:
    Bande();

    // Format switches (and language) read by FormateNombre.
    ParamsAbaquine params;

    // State of the tape.
    int LigneCourante = 0;
    bool FocusSurOperateur = false;
    bool Occupe = true;
    bool CurseurEnFin = false;
    // The two help frames are shown.
    bool AidesVisibles = false;

    // Contents of the boxes.
    const QString& Op(int i) const { return m_op[i]; }
    const QString& Nombre(int i) const { return m_nombre[i]; }
    Style StyleOp(int i) const { return m_styleOp[i]; }
    Style StyleNombre(int i) const { return m_styleNombre[i]; }
    Selection SelectionNombre(int i) const { return m_selNombre[i]; }
    Selection SelectionOp(int i) const { return m_selOp[i]; }
    Focus FocusCourant() const { return m_focus; }

    // Events of the boxes. A key is a character: Enter is '\r', Backspace '\b'.
    void ToucheNombre(int i, QChar touche);
    void ToucheOp(int i, QChar touche);
    // Text changed by the box itself (Delete key and the like): the tape is recomputed.
    // A text holding a character that the tape files cannot hold is refused.
    bool ChangeNombre(int i, const QString& texte);
    bool ChangeOp(int i, const QString& texte);
    void FocusNombre(int i);
    void FocusOp(int i);
    void FixeSelectionNombre(int i, Selection s);
    void FixeSelectionOp(int i, Selection s);
    // A click on a box or on the screen area hides the help frames.
    void MasqueAides() { AidesVisibles = false; }

    // Keypad.
    void ClicChiffre(int chiffre);
    void ClicVirgule();
    void ClicFonction(int k);  // 0 "+", 1 "-", 2 "*", 3 "/"
    void ClicEgale();
    void ClicC();
    void ClicMonnaie(int k);  // 0 divides by the euro rate, 1 multiplies by it

    void Recalcule(bool reformater);

    // View: the first visible row is the scroll value.
    int NbLignesVisibles() const { return m_nbVisibles; }
    void FixeNbLignesVisibles(int nb);
    int PremiereLigne() const { return m_premiere; }
    int MaxDefilement() const;
    void AfficheLignes(int premiere);
    bool LigneVisible(int r) const { return r >= m_premiere && r < m_premiere + m_nbVisibles; }
    void RendVisible(int r);
    // Visible rows for a screen area of that height: height / 250 twips, halves to even.
    static int LignesPourHauteur(int hauteurTwips);

    // Tape files: 100 lines of index, TAB, operator, TAB, number, each ended by CR LF.
    QString EcritBande() const;
    // Fills the rows from a tape text and scrolls; returns the last complete row (0 when
    // none). Rows change through their change path, so they recompute unless Occupe.
    int LitBande(const QString& texte);
    // The demonstration tape of a first start; returns its last complete row (3).
    int ChargeDemo();
    // Focus on the number below the last complete row (row 99 at most).
    void PlaceFocusApres(int derniere);

    // Moves the focus to a number box, as the tape's own moves do.
    void DonneFocusNombre(int i);

private:
    void FixeTexteNombre(int i, const QString& texte);  // change path: recomputes
    void FixeTexteOp(int i, const QString& texte);
    void EcritNombre(int i, const QString& texte);  // raw write, caret at the end
    void InsereDansNombre(int i, const QString& texte);
    void Decale(int i, QChar touche);
    bool Passe(bool reformater);

    std::array<QString, NbLignes> m_op;
    std::array<QString, NbLignes> m_nombre;
    std::array<Style, NbLignes> m_styleOp;
    std::array<Style, NbLignes> m_styleNombre;
    std::array<Selection, NbLignes> m_selNombre;
    std::array<Selection, NbLignes> m_selOp;
    Focus m_focus;
    int m_nbVisibles = 14;
    int m_premiere = 0;
};

} // namespace Abaquine
