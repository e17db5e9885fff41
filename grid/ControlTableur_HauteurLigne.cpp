// Row heights fitted to the cells' texts and the row's picture, the editors' font and
// placement over the resized cell, hiding them on scroll, and moving on to the next
// editable cell of the row.
#include "grid/ControlTableur.h"

#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "grid/ClicTableur.h"
#include "platform/Twips.h"
#include "platform/grille/GrilleFlex.h"

#include <QComboBox>
#include <array>
#include <optional>
#include <QFontMetrics>
#include <QHash>
#include <unordered_map>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// A measure in twips rounded to the nearest whole twip, halves to even.
int Entier(double twips) { return int(std::nearbyint(twips)); }

// The advance of each Latin-1 character in a font, in pixels, and the widths of the lines
// laid out in it (a loaded table repeats its values: each is laid out once).
struct Avances {
    std::optional<QFont> police;
    double interligne = 0;
    std::array<double, 256> px{};
    // Looked up by the line's own characters, without a copy.
    struct Hache {
        using is_transparent = void;
        size_t operator()(QStringView s) const { return qHash(s); }
    };
    struct Egal {
        using is_transparent = void;
        bool operator()(QStringView a, QStringView b) const { return a == b; }
    };
    std::unordered_map<QString, double, Hache, Egal> largeurs;
    // Digits and their separators, when the font neither kerns nor joins them: a line of
    // them alone is as wide as its characters' advances (postal codes, numbers, phones).
    std::array<bool, 256> sans_crenage{};
    bool ChiffresSeuls(QStringView ligne) const {
        for (const QChar c : ligne)
            if (c.unicode() >= 0x100 || !sans_crenage[c.unicode()]) return false;
        return true;
    }
    // The sum of the advances of a line's characters; none when one is beyond Latin-1.
    std::optional<double> Somme(QStringView ligne) const {
        double s = 0;
        for (const QChar c : ligne) {
            if (c.unicode() >= 0x100) return std::nullopt;
            s += px[c.unicode()];
        }
        return s;
    }
    // The laid-out width of a line, in pixels.
    double Largeur(QStringView ligne) {
        if (const auto it = largeurs.find(ligne); it != largeurs.end()) return it->second;
        QString cle = ligne.toString();
        const double l = QFontMetricsF(*police).horizontalAdvance(cle);
        // Bounded: the lines of a table of distinct long texts are laid out each time.
        if (largeurs.size() < 4096) largeurs.emplace(std::move(cle), l);
        return l;
    }
};

Avances& AvancesLatin1(const QFont& police);

// The height of a cell's text in twips: its lines, and for a text column of that width
// (0 for another column) the lines each wraps into.
int HauteurTexte(const QFont& police, QStringView texte, int W) {
    // One line and nothing to wrap, the usual cell: no cutting.
    const bool plusieurs = texte.contains(u'\r');
    Avances& avances = AvancesLatin1(police);
    const double twips = Twips::DePixels(1);
    const double hauteur_ligne = twips * avances.interligne;
    if (!plusieurs && W <= 50) return Entier(hauteur_ligne + 100);
    // The lines as split(u"\r\n") cuts them, walked without a list.
    const qsizetype nb_lignes = plusieurs ? texte.count(u"\r\n") + 1 : 1;
    double F = hauteur_ligne * double(nb_lignes) + 100;
    for (qsizetype debut = 0;;) {
        const qsizetype fin = plusieurs ? texte.indexOf(u"\r\n", debut) : -1;
        const QStringView L = texte.sliced(debut, (fin < 0 ? texte.size() : fin) - debut);
        // A line whose characters' own widths, with a margin, fit the cell surely fits:
        // it is not laid out (the usual short cell).
        if (W > 50) {
            const std::optional<double> somme = avances.Somme(L);
            if (!somme || twips * *somme * 1.05 + 100 > W) {
                const double TW = twips * (avances.ChiffresSeuls(L) ? *somme : avances.Largeur(L));
                if (TW + 100 > W) F += (hauteur_ligne + 20) * std::nearbyint((TW + 100) / W);
            }
        }
        if (fin < 0) break;
        debut = fin + 2;
    }
    return Entier(F);
}

Avances& AvancesLatin1(const QFont& police) {
    static Avances a;
    if (!a.police || !(*a.police == police)) {
        const QFontMetricsF m(police);
        for (int c = 0; c < 256; ++c) a.px[size_t(c)] = m.horizontalAdvance(QChar(c));
        a.interligne = m.lineSpacing();
        a.police = police;
        a.largeurs.clear();
        // Each of them and each pair laid out as wide as their advances.
        static const QString chiffres = QStringLiteral("0123456789 +-.,/:()");
        bool egal = true;
        for (const QChar x : chiffres) {
            egal = egal && m.horizontalAdvance(QString(x)) == a.px[x.unicode()];
            for (const QChar y : chiffres)
                egal = egal && m.horizontalAdvance(QString(x) + y) == a.px[x.unicode()] + a.px[y.unicode()];
            if (!egal) break;
        }
        a.sans_crenage.fill(false);
        if (egal)
            for (const QChar x : chiffres) a.sans_crenage[x.unicode()] = true;
    }
    return a;
}

} // namespace

namespace {

// A shown field whose lines wrap in its column.
bool EstChampTexte(const ClassAttribut& a) {
    if (!a.Visible || a.Longueur <= 0) return false;
    const QString& t = a.TypeAttr;
    const auto est = [&](QLatin1String type) {
        return t.size() == type.size() && (t == type || t.compare(type, Qt::CaseInsensitive) == 0);
    };
    return est(QLatin1String("TEXTE")) || est(QLatin1String("TEXT2")) || est(QLatin1String("CHAINE"));
}

} // namespace

bool ControlTableur::IsColonneTexte(int colonne) const {
    const ClassAttribut* a = colonne > 0 ? Attribut(colonne) : nullptr;
    return a && EstChampTexte(*a);
}

void ControlTableur::CopiePoliceMesure() {
    GrilleFlex* g = MSFlexGrid1;
    QFont f = m_police_mesure;
    f.setBold(g->CellFontBold());
    f.setItalic(g->CellFontItalic());
    f.setUnderline(g->CellFontUnderline());
    if (g->CellFontSize() > 0) f.setPointSizeF(g->CellFontSize());
    if (!g->CellFontName().isEmpty()) f.setFamily(g->CellFontName());
    m_police_mesure = f;
}

void ControlTableur::CopiePoliceCellule() {
    CopiePoliceMesure();
    // Composite editors keep their own fonts.
    for (QWidget* w : {static_cast<QWidget*>(ZoneTexte), static_cast<QWidget*>(ZoneChaine),
                       static_cast<QWidget*>(ZoneDico), static_cast<QWidget*>(ZoneAide),
                       static_cast<QWidget*>(ZoneNumerique), static_cast<QWidget*>(ZoneCouleur),
                       static_cast<QWidget*>(ZoneSelect)}) {
        if (w && !w->isHidden()) {
            w->setFont(m_police_mesure);
            break;
        }
    }
}

int ControlTableur::HauteurTexteCellule(int colonne, const QString& texte) const {
    return HauteurTexte(m_police_mesure, texte, IsColonneTexte(colonne) ? MSFlexGrid1->ColWidth(colonne) : 0);
}

int ControlTableur::PlancherPhoto(int ligne) const {
    GrilleFlex* g = MSFlexGrid1;
    if (!G_PhotoPresente || !G_Table || ligne < 0) return 0;
    const QString cellule = g->TextMatrix(ligne, G_PhotoIndice);
    // The cell names the picture file: only an instance number.
    if (!ClicTableur::EstNoInstance(cellule)) return 0;
    const auto plancher = [&] {
        const QString base = G_frmMain().G_AppPath + QStringLiteral("\\") + G_Table->dossier + QStringLiteral("\\Photos\\P") + cellule;
        // A document's cell shows its thumbnail as a picture's does.
        return Divers::FichierExiste(base + QStringLiteral(".gif")) || Divers::FichierExiste(base + QStringLiteral(".jpg")) ||
               Divers::FichierExiste(base + QStringLiteral("T.jpg"));
    };
    // During a load each picture is looked for once.
    if (!m_caches_chargement) return plancher() ? G_PhotoHauteurMax : 0;
    auto it = m_caches_chargement->photos.constFind(cellule);
    if (it == m_caches_chargement->photos.cend()) it = m_caches_chargement->photos.insert(cellule, plancher());
    return *it ? G_PhotoHauteurMax : 0;
}

void ControlTableur::PlaceZoneTexte() {
    if (!ZoneTexte || ZoneTexte->isHidden()) return;
    GrilleFlex* g = MSFlexGrid1;
    const int largeur = Twips::VersPixels(g->ColWidth(g->Col()));
    const int hauteur = Twips::VersPixels(g->RowHeight(g->Row()));
    const int haut = HautCellule();
    if (ZoneTexte->width() != largeur || ZoneTexte->height() != hauteur || ZoneTexte->y() != haut)
        ZoneTexte->setGeometry(ZoneTexte->x(), haut, largeur, hauteur);
}

bool ControlTableur::HauteurDifferee(int ligne) {
    // A row of a table with styled cells is measured in its cells' own fonts, from the cursor.
    if (demarrage_en_cours || !G_Table || G_Table->CellulesAvecStyle || !(G_TextePresent || G_PhotoPresente))
        return false;
    MSFlexGrid1->HauteurAAjuster(ligne);
    return true;
}

void ControlTableur::AjusteHauteurLigne(bool formules_avant, int colonne_police, int ligne) {
    if (demarrage_en_cours || !G_Table) return;
    if (formules_avant) CalculeFormulesLigne(false);
    GrilleFlex* g = MSFlexGrid1;
    // A row fitted while another is may come inside it.
    const bool ajustement_avant = std::exchange(ajustement_en_cours, true);
    const bool styles = G_Table->CellulesAvecStyle;
    if (styles || !m_police_copiee_ligne) {
        CopiePoliceCellule();
        m_police_copiee_ligne = true;
    }
    const int R = ligne < 0 ? g->Row() : ligne;
    int H = PlancherPhoto(R);
    if ((styles || G_TextePresent || G_PhotoPresente) && R >= 0) {
        const int colonne = g->Col();
        for (int c = 0; c <= nb_attr && c < g->Cols(); ++c) {
            bool texte = false;
            if (c > 0) {
                const ClassAttribut* a = Attribut(c);
                if (!a || !a->Visible || a->LargeurColonne == 0) continue;
                texte = EstChampTexte(*a);
            }
            if (styles) {
                // The fonts are the cells' own.
                g->SetCol(c);
                if (c == colonne_police) CopiePoliceCellule();
                else CopiePoliceMesure();
            }
            H = std::max(H, HauteurTexte(m_police_mesure, g->VueTextMatrix(R, c), texte ? g->ColWidth(c) : 0));
        }
        if (styles) g->SetCol(colonne);
        if (std::abs(g->RowHeight(R) - H) > 10) g->SetRowHeight(R, H);
    }
    PlaceZoneTexte();
    PlaceZoneSaisie();
    ajustement_en_cours = ajustement_avant;
}

void ControlTableur::AjusteHauteurLigneCol(bool formules_avant, int colonne) {
    if (demarrage_en_cours || !G_Table) return;
    if (formules_avant) CalculeFormulesLigne(false);
    GrilleFlex* g = MSFlexGrid1;
    ajustement_en_cours = true;
    const bool styles = G_Table->CellulesAvecStyle;
    if (styles || !m_police_copiee_col) {
        CopiePoliceCellule();
        m_police_copiee_col = true;
    }
    const int R = g->Row();
    const int H = PlancherPhoto(R);
    const ClassAttribut* a = Attribut(colonne);
    if ((styles || G_TextePresent || G_PhotoPresente) && colonne > 1 && a && a->Visible && a->LargeurColonne > 100 &&
        R >= 0) {
        const int T = HauteurTexteCellule(colonne, g->TextMatrix(R, colonne));
        const int hauteur = std::max(H, T);
        if (std::abs(g->RowHeight(R) - hauteur) > 10) g->SetRowHeight(R, hauteur);
    }
    PlaceZoneTexte();
    PlaceZoneSaisie();
    ajustement_en_cours = false;
}

void ControlTableur::FlexGrid_Scroll() {
    // A height change may scroll the grid: the editor being fitted stays.
    if (!ajustement_en_cours) AfficheZonesSaisie(false);
}

void ControlTableur::SetLigneCourante(long no_ligne) { MSFlexGrid1->SetRow(int(no_ligne)); }

void ControlTableur::SaisieCelluleSuivante(int& colonne) {
    GrilleFlex* g = MSFlexGrid1;
    int c = colonne;
    for (int n = 0; n < nb_attr; ++n) {
        if (++c > nb_attr) c = 1;
        const ClassAttribut* a = Attribut(c);
        if (!a || c >= g->Cols()) continue;
        const QString& t = a->TypeAttr;
        if (t.startsWith(QLatin1String("COURBE")) || g->ColWidth(c) < 100 || tab_verrou_attr[size_t(c)] ||
            !a->Visible || !a->Modifiable || t.startsWith(QLatin1String("CLE")) || t == QLatin1String("FORMULE") ||
            a->Longueur == 0 || t == QLatin1String("IF"))
            continue;
        colonne = c;
        ClickCellule(c);
        return;
    }
    // No cell of the row to go on to: the edit ends where it is.
    AfficheZonesSaisie(false);
}
