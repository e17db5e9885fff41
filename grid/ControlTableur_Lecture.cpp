// Reading rows back: cells become stored values again, special rows get their markers back,
// and the rows held back by the load follow.
#include "grid/ControlTableur.h"

#include "core/modele/ClassAttribut.h"
#include "grid/BalisesStyle.h"
#include "core/modele/ClassTable.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/services/MultiUser.h"
#include "core/Parallele.h"
#include "platform/grille/GrilleFlex.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

QString ControlTableur::GetValUneCellule(long ind_ligne, long ind_colonne) {
    const ClassAttribut* attr = Attribut(int(ind_colonne));
    const QString s = MSFlexGrid1->TextMatrix(int(ind_ligne), int(ind_colonne));
    QString valeur = s;
    if (attr) {
        const ContexteLecture ctx = ContexteDeLecture();
        StyleCellule style;
        if (ctx.avec_style) {
            // Styles are read from the current cell, as the tag writer does.
            MSFlexGrid1->SetRow(int(ind_ligne));
            MSFlexGrid1->SetCol(int(ind_colonne));
            style = StyleCelluleCourante();
        }
        ContexteLecture ctx_colonne = ctx;
        ctx_colonne.exclusions.style_modifiable = attr->StyleModifiable;
        valeur = RenduTableur::ValeurStockee(ctx_colonne, *attr, s, style);
        if (EstLibelleSsTotal(int(ind_ligne), *attr)) {
            // Its alignment goes back into its tag, as the file held it.
            MSFlexGrid1->SetRow(int(ind_ligne));
            MSFlexGrid1->SetCol(int(ind_colonne));
            StyleCellule alignement;
            alignement.alignement = StyleCelluleCourante().alignement;
            valeur = BalisesStyle::Ecrit(s, false, false, alignement, ctx_colonne.exclusions);
        }
    }
    if (ind_colonne == 1) valeur = RenduTableur::PrefixeMarque(MSFlexGrid1->TextMatrix(int(ind_ligne), 0)) + valeur;
    return valeur;
}

QString ControlTableur::GetTabValeurs(bool seulement_donnees_filtrees) {
    QString texte = LitValeurs(seulement_donnees_filtrees);
    // The user's copy of the last text read back. The result is the text itself: a copy
    // that cannot be written or read back never turns into an empty table.
    Disque::EcritBrouillon(CheminDerniereLecture(), texte);
    return texte;
}

QString ControlTableur::LitValeurs(bool seulement_donnees_filtrees) {
    SetRedraw(false);
    const int ligne = MSFlexGrid1->Row();
    const int colonne = MSFlexGrid1->Col();
    QString texte;
    // The grid's rows read in slices: the slices after the first.
    std::vector<QString> suite;
    if (CellulesCommeStockees()) {
        // Every cell holds its stored value: the rows are read back in one pass, into the
        // text that the held-back rows then follow.
        qsizetype taille_cachees = 0;
        if (!seulement_donnees_filtrees)
            for (const QString& cachee : lignes_cachees) taille_cachees += 2 + cachee.size();
        MSFlexGrid1->AjouteTexteLignes(texte, 1, MSFlexGrid1->Rows() - 1, 1, taille_cachees);
    } else if (const ContexteLecture ctx = ContexteDeLecture(); !ctx.avec_style) {
        // Without styles a cell's stored value depends on its column and its text alone: the
        // reading context is taken once, the columns whose cells are their stored value are
        // copied as they stand, and only special rows go the cell-by-cell way.
        const int nb_colonnes = MSFlexGrid1->Cols();
        std::vector<RenduTableur::GenreStocke> genres(size_t(std::max(nb_colonnes, 1)), RenduTableur::GenreStocke::TelQuel);
        for (int c = 1; c < nb_colonnes; ++c)
            if (const ClassAttribut* attr = Attribut(c)) genres[size_t(c)] = RenduTableur::GenreStockage(*attr);
        const auto speciale = [&](int r) {
            const QStringView mot = MSFlexGrid1->VueTextMatrix(r, 0);
            return !mot.isEmpty() && !RenduTableur::PrefixeMarque(mot.toString()).isEmpty();
        };
        const auto ajoute_ligne = [&](QString& cible, int r) {
            for (int c = 1; c < nb_colonnes; ++c) {
                if (c > 1) cible += QLatin1Char('\t');
                RenduTableur::AjouteValeurStockeeSansStyle(cible, ctx, genres[size_t(c)], MSFlexGrid1->VueTextMatrix(r, c));
            }
        };
        const int nb_lignes_grille = MSFlexGrid1->Rows() - 1;
        bool avec_speciales = false;
        for (int r = 1; r <= nb_lignes_grille && !avec_speciales; ++r) avec_speciales = speciale(r);
            if (avec_speciales) {
            texte.reserve(qsizetype(nb_lignes_grille) * 64);
            for (int r = 1; r <= nb_lignes_grille; ++r) {
                if (r > 1) texte += QLatin1String("\r\n");
                if (speciale(r))
                    texte += GetLigneStockee(r);
                else
                    ajoute_ligne(texte, r);
            }
        } else {
            // Plain rows only: read in slices side by side, each slice its own text, which
            // then go into the whole in their order.
            std::mutex verrou;
            std::vector<std::pair<qsizetype, QString>> tranches;
            Parallele::ParTranches(nb_lignes_grille, 8192, [&](qsizetype debut, qsizetype fin) {
                QString tranche;
                tranche.reserve((fin - debut) * 64);
                for (qsizetype i = debut; i < fin; ++i) {
                    if (i > debut) tranche += QLatin1String("\r\n");
                    ajoute_ligne(tranche, int(i + 1));
                }
                const std::lock_guard garde(verrou);
                tranches.emplace_back(debut, std::move(tranche));
                return true;
            });
            std::sort(tranches.begin(), tranches.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
            for (auto& [debut, tranche] : tranches) suite.push_back(std::move(tranche));
            if (!suite.empty()) {
                texte = std::move(suite.front());
                suite.erase(suite.begin());
            }
        }
    } else {
        QStringList lignes;
        lignes.reserve(MSFlexGrid1->Rows());
        for (int r = 1; r < MSFlexGrid1->Rows(); ++r) lignes.append(GetLigneStockee(r));
        texte = lignes.join(QStringLiteral("\r\n"));
    }
    MSFlexGrid1->SetRow(ligne);
    MSFlexGrid1->SetCol(colonne);
    // What follows the first text, each part after a CR LF: the rest of the grid's rows, then
    // the held-back rows. Each is copied to its place, the parts split over a few threads.
    std::vector<QStringView> parties(suite.begin(), suite.end());
    if (!seulement_donnees_filtrees) parties.insert(parties.end(), lignes_cachees.cbegin(), lignes_cachees.cend());
    if (!parties.empty()) {
        std::vector<qsizetype> places(parties.size());
        qsizetype place = texte.size();
        for (size_t i = 0; i < parties.size(); ++i) {
            places[i] = place;
            place += 2 + parties[i].size();
        }
        texte.resize(place);
        QChar* cible = texte.data();
        constexpr qsizetype PartiesParTranche = 16384;
        Parallele::ParTranches(qsizetype(parties.size()), PartiesParTranche, [&](qsizetype debut, qsizetype fin) {
            for (qsizetype i = debut; i < fin; ++i) {
                QChar* p = cible + places[size_t(i)];
                *p++ = u'\r';
                *p++ = u'\n';
                std::copy_n(parties[size_t(i)].data(), parties[size_t(i)].size(), p);
            }
            return true;
        });
    }
    SetRedraw(true);
    return texte;
}

QString ControlTableur::CheminDerniereLecture() {
    return G_frmMain().G_AppPath + "\\" + MultiUser::G_Utilisateur + "\\fich_tmp_table_courante";
}

bool ControlTableur::CellulesCommeStockees() const {
    if (!G_Table || G_Table->CellulesAvecStyle || MSFlexGrid1->Cols() < 2) return false;
    const bool turbo = G_Table->TurboAfficheTable;
    for (int c = 1; c < MSFlexGrid1->Cols(); ++c) {
        const ClassAttribut* attr = Attribut(c);
        if (!attr) continue;
        // The types whose stored value differs from the cell's text (RenduTableur::ValeurStockee).
        const RenduTableur::GenreStocke g = RenduTableur::GenreStockage(*attr);
        if (g != RenduTableur::GenreStocke::TelQuel && !(turbo && g == RenduTableur::GenreStocke::Liste)) return false;
    }
    // Special rows get their markers back.
    for (int r = 1; r < MSFlexGrid1->Rows(); ++r) {
        const QStringView mot = MSFlexGrid1->VueTextMatrix(r, 0);
        if (!mot.isEmpty() && !RenduTableur::PrefixeMarque(mot.toString()).isEmpty()) return false;
    }
    return true;
}

QString ControlTableur::GetLigneNo(long no_ligne, bool ControlerClickSurLigne) {
    if (MSFlexGrid1->Row() <= 0) return QString();
    if (ControlerClickSurLigne && !m_selection.LigneChoisie()) return QString();
    const bool turbo = G_Table && G_Table->TurboAfficheTable;
    QStringList valeurs;
    for (int c = 1; c < MSFlexGrid1->Cols(); ++c) {
        const QString s = MSFlexGrid1->TextMatrix(int(no_ligne), c);
        const ClassAttribut* attr = Attribut(c);
        valeurs.append(attr ? RenduTableur::ValeurNue(*attr, s, turbo) : s);
    }
    return valeurs.join('\t');
}

QString ControlTableur::GetLigneCourante(bool ControlerClickSurLigne) {
    return GetLigneNo(MSFlexGrid1->Row(), ControlerClickSurLigne);
}

QString ControlTableur::GetUnAttrLigneCourante(long no_attr) {
    if (MSFlexGrid1->Row() <= 0 || MSFlexGrid1->Col() <= 0) return QString();
    return GetValUneCellule(MSFlexGrid1->Row(), no_attr);
}
