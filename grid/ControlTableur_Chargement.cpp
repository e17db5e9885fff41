// Row loading: record text into grid rows, through the table's filters and the cell limit.
#include "grid/ControlTableur.h"
#include "platform/Couleurs.h"
#include "platform/fenetres/Fond.h"
#include "core/modele/ClassApplication.h"

#include "controls/ControlMenuBar.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/EtatApplication.h"
#include "core/services/Look.h"
#include "core/fenetres/ModuleWait.h"
#include "platform/Balayage.h"
#include "platform/Messages.h"
#include "platform/grille/GrilleFlex.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The text cut at each CR LF, as split(u"\r\n") cuts it, by a search for the CR alone.
QList<QStringView> LignesCrLf(QStringView texte) {
    QList<QStringView> lignes;
    qsizetype debut = 0;
    for (qsizetype cr = texte.indexOf(QChar(u'\r')); cr >= 0; cr = texte.indexOf(QChar(u'\r'), cr + 1)) {
        if (cr + 1 >= texte.size() || texte[cr + 1] != u'\n') continue;
        lignes.append(texte.sliced(debut, cr - debut));
        debut = cr + 2;
        cr = debut - 1;
    }
    lignes.append(texte.sliced(debut));
    return lignes;
}

// The rows of a text, as LignesCrLf cuts them.
qsizetype NbLignesCrLf(QStringView texte) {
    qsizetype n = 1;
    for (qsizetype cr = texte.indexOf(QChar(u'\r')); cr >= 0; cr = texte.indexOf(QChar(u'\r'), cr + 1)) {
        if (cr + 1 >= texte.size() || texte[cr + 1] != u'\n') continue;
        ++n;
        ++cr;
    }
    return n;
}

} // namespace

long ControlTableur::AddLignes(const QString& tab_lignes_valeurs, bool maj_all_formules, bool avec_wait,
                               bool a_la_fin, bool avec_filtre) {
    std::vector<QString> morceaux{tab_lignes_valeurs};
    return AddLignesMorceaux(morceaux, NbLignesCrLf(tab_lignes_valeurs), maj_all_formules, avec_wait, a_la_fin,
                             avec_filtre);
}

long ControlTableur::AddLignes(QString&& tab_lignes_valeurs, bool maj_all_formules, bool avec_wait, bool a_la_fin,
                               bool avec_filtre) {
    QString texte = std::move(tab_lignes_valeurs);
    const qsizetype nb_lignes_texte = NbLignesCrLf(texte);
    std::vector<QString> morceaux;
    const qsizetype taille = LignesTableur::TailleMorceau();
    // Only a text held here alone gives its memory back as it shrinks.
    if (texte.isDetached()) {
        while (texte.size() > taille) {
            // The last CR LF that leaves a whole piece after it; its rows are those of the text.
            const qsizetype cr = texte.lastIndexOf(QStringView(u"\r\n"), texte.size() - taille);
            if (cr < 0) break;
            morceaux.push_back(texte.mid(cr + 2));
            texte.truncate(cr);
            texte.squeeze();
        }
    }
    morceaux.push_back(std::move(texte));
    std::reverse(morceaux.begin(), morceaux.end());
    return AddLignesMorceaux(morceaux, nb_lignes_texte, maj_all_formules, avec_wait, a_la_fin, avec_filtre);
}

long ControlTableur::AddLignesMorceaux(std::vector<QString>& morceaux, qsizetype nb_lignes_texte,
                                       bool maj_all_formules, bool avec_wait, bool a_la_fin, bool avec_filtre) {
    SetRedraw(false);
    bool attente = false;
    if (nb_lignes_texte - 1 > 100 && avec_wait)
        attente = ModuleWait::DebutAttente(QStringLiteral("Chargement Base de Données ..."), int(nb_lignes_texte));
    // The rows of the piece being loaded, and the number of the text's rows before it.
    QList<QStringView> lignes;
    qsizetype avant_morceau = 0;
    long nb = 0;
    // Each row pass asks for the sub-totals; they are computed once, after the last row.
    LotSsTotaux ss_totaux(*this);
    // The row pass AddLignes runs after each added row.
    const auto passe_ligne = [&] {
        if (G_Table && G_Table->DesactiverFormulesChargement)
            CalculeFormulesBckc();
        else
            CalculeFormulesLigne(!maj_all_formules);
    };
    // Rows that need nothing but their texts wait here (indices into lignes) and go into the
    // grid in one call, with what AddLigne and the loop do for each row done after.
    bool en_bloc = ChargementEnBloc(a_la_fin);
    // A row pass reads and changes its own row only, but ATTR_TYPE changes a field's type,
    // which the rendering of the next rows reads: then the rows go one at a time, each after
    // the pass of the one before.
    const bool une_a_une = FormulesChangentUnType();
    std::vector<qsizetype> bloc;
    // The columns whose cells show something else than their stored text: their texts are
    // rendered into the rows before they go in, their colours and pictures after; and the
    // rows whose heights follow their texts.
    std::vector<int> a_rendre;
    std::vector<RenduTableur::Genre> genres;
    // Pictures looked for and thumbnails read once in the load.
    CachesChargement caches;
    struct Remet {
        CachesChargement*& cible;
        CachesChargement* const avant;
        ~Remet() { cible = avant; }
    } remet{m_caches_chargement, std::exchange(m_caches_chargement, &caches)};
    const ContexteRendu ctx = ContexteDeRendu();
    const bool hauteurs = G_TextePresent || G_PhotoPresente;
    const auto verse_bloc = [&] {
        if (bloc.empty()) return;
        // Taken at each block: a row pass may change a field's type (ATTR_TYPE).
        a_rendre.clear();
        genres.clear();
        for (int c = 1; c <= nb_attr; ++c)
            if (!RenduTableur::RenduTexteTelQuel(ctx, *tab_attr[size_t(c)])) {
                a_rendre.push_back(c);
                genres.push_back(RenduTableur::GenreDe(*tab_attr[size_t(c)]));
            }
        const qsizetype colonnes = MSFlexGrid1->Cols();
        const qsizetype premiere = MSFlexGrid1->Rows();
        // AddLigne adds a row while the grid holds no more cells than the limit.
        qsizetype place = colonnes > 0 ? LignesTableur::CapaciteCellules() / colonnes - premiere + 1 : 0;
        place = std::clamp<qsizetype>(place, 0, qsizetype(bloc.size()));
        if (place > 0) {
            OublieTri();
            ligne_ajoutee = true;
        }
        // The rows go in by slices, rendered before they go in: each row's text is built
        // once; the slices bound what the rebuilt texts hold at a time.
        constexpr qsizetype Tranche = 1024;
        const size_t na = a_rendre.size();
        std::vector<QString> rebaties;
        std::vector<QStringView> vues;
        std::vector<RenduCellule> rendus;
        std::vector<int> nb_rendues;
        for (qsizetype k0 = 0; k0 < place; k0 += Tranche) {
            const qsizetype k1 = std::min(place, k0 + Tranche);
            rebaties.clear();
            rebaties.reserve(size_t(k1 - k0));
            vues.clear();
            rendus.clear();
            rendus.reserve(size_t(k1 - k0) * na);
            nb_rendues.clear();
            for (qsizetype k = k0; k < k1; ++k) {
                const QStringView ligne = lignes.at(bloc[size_t(k)]);
                const int valeurs = int(Balayage::Compte(ligne.utf16(), ligne.size(), u'\t')) + 1;
                // As AfficheCellule renders a row: the cells its values reach.
                const int rendues = std::min({valeurs, int(colonnes) - 1, nb_attr});
                nb_rendues.push_back(rendues);
                // The row's values up to the last rendered one, by column (from 1).
                qsizetype debut = 0, copie = 0;
                int c_courante = 1;
                QString texte;
                bool rebatie = false;
                // Cells are short: their TABs are found by a plain scan, not a search each.
                const char16_t* const u = ligne.utf16();
                const qsizetype taille = ligne.size();
                for (size_t j = 0; j < na; ++j) {
                    const int c = a_rendre[j];
                    if (c > rendues) break;
                    for (; c_courante < c; ++c_courante) debut = Balayage::Prochain(u, debut, taille, u'\t', u'\t') + 1;
                    const qsizetype fin = Balayage::Prochain(u, debut, taille, u'\t', u'\t');
                    const QStringView valeur = ligne.sliced(debut, fin - debut);
                    // The value is read in place: the text outlives the slice's renderings.
                    const RenduCellule& r = rendus.emplace_back(RenduTableur::Rend(
                        ctx, *tab_attr[size_t(c)], genres[j],
                        valeur.isEmpty() ? QString() : QString::fromRawData(valeur.data(), valeur.size())));
                    if (r.texte != valeur) {
                        if (!rebatie) texte.reserve(ligne.size() + 64);
                        rebatie = true;
                        texte.append(ligne.sliced(copie, debut - copie));
                        texte.append(r.texte);
                        copie = fin;
                    }
                }
                if (rebatie) {
                    texte.append(ligne.sliced(copie));
                    rebaties.push_back(std::move(texte));
                    vues.push_back(rebaties.back());
                } else {
                    vues.push_back(ligne);
                }
            }
            // Rows whose formulas write into them at once take room of their own.
            MSFlexGrid1->AjouteLignes(vues, int(premiere + k0), 1,
                                      formules_presentes && !(G_Table && G_Table->DesactiverFormulesChargement));
            nb_lignes = MSFlexGrid1->Rows() - 1;
            size_t rendu = 0;
            for (qsizetype k = k0; k < k1; ++k) {
                const qsizetype i = bloc[size_t(k)];
                const long position = long(premiere + k);
                m_selection.InsereLigne(position);
                MSFlexGrid1->SetRow(int(position));
                const int rendues = nb_rendues[size_t(k - k0)];
                for (size_t j = 0; j < na && a_rendre[j] <= rendues; ++j) {
                    MSFlexGrid1->SetCol(a_rendre[j]);
                    // The text went in with the row.
                    AppliqueRendu(rendus[rendu++], false);
                }
                // AfficheCellule leaves the cursor on the last cell it wrote.
                MSFlexGrid1->SetCol(rendues);
                if (k == place - 1 || (hauteurs && !HauteurDifferee(int(position))))
                    AjusteHauteurLigne(false, MSFlexGrid1->Col());
                ++nb;
                passe_ligne();
                if (avec_wait) ModuleWait::MajProgressionAttente(int(avant_morceau + i + 1));
            }
        }
        for (qsizetype k = place; k < qsizetype(bloc.size()); ++k) {
            const qsizetype i = bloc[size_t(k)];
            lignes_cachees.append(lignes.at(i).toString());
            if (avec_wait) ModuleWait::MajProgressionAttente(int(avant_morceau + i + 1));
        }
        bloc.clear();
    };
    // Rows the filters hide go the row-by-row way, which keeps them aside in their order.
    const bool mode_liste = G_ModeFonctionnement == QLatin1String("ARCHIVE") ||
                            G_ModeFonctionnement == QLatin1String("SUPER_DICO") ||
                            G_ModeFonctionnement == QLatin1String("CADI");
    const bool filtres = avec_filtre && G_Table && !G_Table->ListeDesFiltres->isEmpty() &&
                         !(mode_liste && EstTableStock());
    std::optional<LignesTableur::FiltresActifs> actifs;
    if (filtres) actifs.emplace(*G_Table);
    bool reserve = false;
    for (QString& morceau : morceaux) {
        lignes = LignesCrLf(morceau);
        for (qsizetype i = 0; i < lignes.size(); ++i) {
            const bool ligne_en_bloc = en_bloc && MSFlexGrid1->Rows() > 0 && LigneEnBloc(lignes.at(i));
            const bool passe = !ligne_en_bloc || !filtres || actifs->Passe(lignes.at(i));
            if (ligne_en_bloc && !passe && tableur_pret) {
                // A plain row the filters hide is set aside as the row-by-row way would; the
                // rows before it go in first when they may overflow the grid into the rows
                // set aside, so that these keep the file's order.
                if (!bloc.empty() && qsizetype(MSFlexGrid1->Rows() + qsizetype(bloc.size())) * MSFlexGrid1->Cols() >
                                         LignesTableur::CapaciteCellules())
                    verse_bloc();
                OublieTri();
                lignes_cachees.append(lignes.at(i).toString());
                if (avec_wait) ModuleWait::MajProgressionAttente(int(avant_morceau + i + 1));
                continue;
            }
            if (ligne_en_bloc && passe) {
                if (!reserve && MSFlexGrid1->Cols() > 0) {
                    // Room for the rows left at once, so that the grid keeps no spare room
                    // (room the filters leave unused is never written, so never resident).
                    reserve = true;
                    MSFlexGrid1->ReserveLignes(int(std::clamp<qsizetype>(
                        LignesTableur::CapaciteCellules() / MSFlexGrid1->Cols() - MSFlexGrid1->Rows() + 1, 0,
                        nb_lignes_texte - avant_morceau - i)));
                }
                bloc.push_back(i);
                if (une_a_une) {
                    verse_bloc();
                    en_bloc = ChargementEnBloc(a_la_fin);
                }
                continue;
            }
            verse_bloc();
            QString ligne = lignes.at(i).toString();
            ligne.remove(QChar('\r'));
            ligne.remove(QChar('\n'));
            long position = (a_la_fin || MSFlexGrid1->Row() <= 0) ? MSFlexGrid1->Rows() : MSFlexGrid1->Row() + 1;
            if (AddLigne(ligne, position, true, avec_filtre)) {
                ++nb;
                passe_ligne();
            }
            if (avec_wait) ModuleWait::MajProgressionAttente(int(avant_morceau + i + 1));
        }
        verse_bloc();
        avant_morceau += lignes.size();
        lignes.clear();
        morceau = QString();
    }
    // Stored sub-totals are put right even when no row pass ran (a table without formulas).
    if (ss_totaux_presents) CalculeSsTotaux();
    ss_totaux.Termine();
    AligneColonnes();
    if (!G_Table) {
        if (attente) ModuleWait::FinAttente();
        SetRedraw(true);
        return 0;
    }
    if (G_Table->TriInitial) {
        if (const auto* attr = G_Table->ListeAttribut.Find(G_Table->TriInitialAttr))
            TrieColonne((*attr)->indice, G_Table->TriInitialAscendant);
    }
    if (attente) ModuleWait::FinAttente();
    // The footer follows the rows however the grid was filled (a rows window, a pick).
    if (G_CalculPresent) CalculerLesColonnes();
    SetRedraw(true);
    const qsizetype cellules = qsizetype(MSFlexGrid1->Rows()) * MSFlexGrid1->Cols();
    if (cellules > LignesTableur::CapaciteCellules())
        Plateforme::MsgBox(LignesTableur::MessageCapacite(MSFlexGrid1->Cols()), Plateforme::Boutons::OK,
                           QStringLiteral("Attention"));
    return nb;
}

bool ControlTableur::FormulesChangentUnType() const {
    if (!formules_presentes || !G_Table) return false;
    const auto change = [](const auto& formules) {
        for (const auto& f : formules)
            if (f && (f->Formule.contains(QLatin1String("ATTR_TYPE")) ||
                      f->FormuleFaux.contains(QLatin1String("ATTR_TYPE"))))
                return true;
        return false;
    };
    for (const auto& attr : G_Table->ListeAttribut)
        if (change(*attr->ListeFormules)) return true;
    return change(*G_Table->ListeFormules) || change(*G_Table->ListeFormulesFirst) ||
           change(*G_Table->ListeFormulesLast) || change(*G_Table->ListeFormulesBckc);
}

bool ControlTableur::ChargementEnBloc(bool a_la_fin) const {
    if (!a_la_fin || !tableur_pret || !G_Table) return false;
    const ClassTable& t = *G_Table;
    if (t.CellulesAvecStyle || t.TurboAfficheTable || !t.NomAttrSommaireTiTrE.isEmpty()) return false;
    if (G_ModeFonctionnement == QLatin1String("CADI")) return false;
    if (G_frmMain().G_Application && G_frmMain().G_Application->GestionStock &&
        G_ModeFonctionnement != QLatin1String("ARCHIVE") && EstTableStock())
        return false;
    for (int c = 1; c <= nb_attr; ++c)
        if (!tab_attr[size_t(c)]) return false;
    return true;
}

bool ControlTableur::LigneEnBloc(QStringView ligne) const {
    if (ligne.isEmpty() || Balayage::Prochain(ligne.utf16(), 0, ligne.size(), u'\r', u'\n') < ligne.size()) return false;
    const ClassTable& t = *G_Table;
    if (t.GestionTitres && ligne.contains(QLatin1String("TiTrE:"))) return false;
    if (t.GestionSeparateurs && ligne.contains(QLatin1String("SePaRaTeUr:"))) return false;
    if (t.GestionSsTotaux && ligne.contains(QLatin1String("SsToTaUx:"))) return false;
    // The older sub-table form, rewritten by the rendering, holds a "ó".
    return Balayage::Prochain(ligne.utf16(), 0, ligne.size(), u'\u00F3', u'\u00F3') == ligne.size() ||
           !ligne.contains(RenduTableur::FormeAncienneTablo());
}

bool ControlTableur::PlacePourUneLigne() const {
    return qsizetype(MSFlexGrid1->Rows()) * MSFlexGrid1->Cols() <= LignesTableur::CapaciteCellules();
}

bool ControlTableur::AddLigne(QString& tab_valeurs, long& position_ligne, bool init_en_cours, bool avec_filtre) {
    if (!tableur_pret) return false;
    if (!init_en_cours) DeselectTout();
    OublieTri();
    if (!init_en_cours) GriseBoutonsStyle();
    if (tab_valeurs.isEmpty() || !G_Table) return false;

    const QString recue = tab_valeurs;
    const LignesTableur::MarquesLigne marques = LignesTableur::LitMarques(*G_Table, tab_valeurs);
    if (marques.titre) titres_presents = true;
    if (marques.separateur) separateurs_presents = true;
    if (marques.ss_total) ss_totaux_presents = true;

    if (init_en_cours && avec_filtre && !marques.titre && !marques.separateur && !marques.ss_total) {
        const bool mode_liste = G_ModeFonctionnement == QLatin1String("ARCHIVE") ||
                                G_ModeFonctionnement == QLatin1String("SUPER_DICO") ||
                                G_ModeFonctionnement == QLatin1String("CADI");
        // The values are cut out only for filters to read: rendering cuts the row itself.
        if (!(mode_liste && EstTableStock()) && !G_Table->ListeDesFiltres->isEmpty() &&
            !LignesTableur::PasseFiltres(*G_Table, tab_valeurs.split('\t'))) {
            lignes_cachees.append(recue);
            return false;
        }
    }
    if (!PlacePourUneLigne()) {
        lignes_cachees.append(recue);
        return false;
    }
    ligne_ajoutee = true;

    if (MSFlexGrid1->Rows() == 0) {
        MSFlexGrid1->Clear();
        MSFlexGrid1->SetCols(nb_attr + 1);
        MSFlexGrid1->SetRows(2);
        MSFlexGrid1->SetFixedCols(0);
        MSFlexGrid1->SetFixedRows(1);
        position_ligne = 1;
        MSFlexGrid1->SetTextMatrix(0, 0, QString());
        if (G_ModeFonctionnement == QLatin1String("CADI")) MSFlexGrid1->SetColAlignment(0, Alignement::GaucheHaut);
        MSFlexGrid1->SetColWidth(0, LargeurColonne0());
        MSFlexGrid1->SetRow(0);
        for (int i = 0; i <= nb_attr; ++i) {
            if (i >= 1) MSFlexGrid1->SetTextMatrix(0, i, tab_attr[size_t(i)]->Libelle);
            MSFlexGrid1->SetCol(i);
            MSFlexGrid1->SetCellBackColor(quint32(Look::CouleurFondEntete()));
            MSFlexGrid1->SetCellAlignment(Alignement::CentreCentre);
            MSFlexGrid1->SetCellForeColor(EncreEntete());
        }
        AppliqueLargeursColonnes();
        AligneColonnes();
    } else {
        if (position_ligne < 1) position_ligne = MSFlexGrid1->Rows();
        if (position_ligne >= MSFlexGrid1->Rows()) {
            position_ligne = MSFlexGrid1->Rows();
            MSFlexGrid1->AddItem(QString());
        } else {
            MSFlexGrid1->AddItem(QString(), int(position_ligne));
        }
        // Selected rows below the new one move down with their cells.
        m_selection.InsereLigne(position_ligne);
    }

    nb_lignes = MSFlexGrid1->Rows() - 1;
    MSFlexGrid1->SetRow(int(position_ligne));

    // Read only for special rows.
    int couleur_titres = 0, couleur_ss_totaux = 0;
    if (marques.titre || marques.separateur || marques.ss_total) {
        couleur_titres = BalisesStyle::CouleurDeTexte(G_Table->CouleurTitresIHM);
        couleur_ss_totaux = BalisesStyle::CouleurDeTexte(G_Table->CouleurSsTotauxIHM);
    }
    if (marques.titre || marques.separateur || marques.ss_total) {
        for (int c = 0; c <= nb_attr; ++c) {
            MSFlexGrid1->SetCol(c);
            if (marques.titre) {
                MSFlexGrid1->SetCellBackColor(quint32(couleur_titres));
                MSFlexGrid1->SetCellForeColor(0x000000);
                MSFlexGrid1->SetCellFontBold(true);
            }
            if (marques.separateur) {
                MSFlexGrid1->SetCellBackColor(quint32(couleur_titres));
                MSFlexGrid1->SetCellForeColor(0xFFFFFF);
            }
            if (marques.ss_total) {
                MSFlexGrid1->SetCellBackColor(quint32(couleur_ss_totaux));
                MSFlexGrid1->SetCellForeColor(0x000000);
                MSFlexGrid1->SetCellFontBold(true);
            }
        }
        if (marques.separateur) MSFlexGrid1->SetRowHeight(int(position_ligne), 50);
        // The firm's colours with the inks these rows always take, read or not.
        const QColor titres = Couleurs::VersQColor(couleur_titres), ss_totaux = Couleurs::VersQColor(couleur_ss_totaux);
        if (marques.titre) Plateforme::EncreVoulue(MSFlexGrid1, Qt::black, titres);
        if (marques.separateur) Plateforme::EncreVoulue(MSFlexGrid1, Qt::white, titres);
        if (marques.ss_total) Plateforme::EncreVoulue(MSFlexGrid1, Qt::black, ss_totaux);
    }

    MSFlexGrid1->SetCol(0);
    const QString mot = LignesTableur::MotColonne0(marques);
    if (!mot.isEmpty()) {
        const int couleur = marques.ss_total ? couleur_ss_totaux : couleur_titres;
        MSFlexGrid1->SetText(mot);
        MSFlexGrid1->SetCellBackColor(quint32(couleur));
        MSFlexGrid1->SetCellForeColor(quint32(couleur));
    } else if (G_ModeFonctionnement == QLatin1String("CADI")) {
        MSFlexGrid1->SetText(QStringLiteral("0"));
        MSFlexGrid1->SetCellPicture(m_images2.value(ImagesCadi::NonChoisi));
        MSFlexGrid1->SetCellBackColor(CouleurBlanc);
        MSFlexGrid1->SetCellForeColor(CouleurBlanc);
    }

    if (!marques.separateur) AfficheCellule(tab_valeurs, marques.titre, marques.sommaire, marques.ss_total);

    if (G_frmMain().G_Application && G_frmMain().G_Application->GestionStock &&
        G_ModeFonctionnement != QLatin1String("ARCHIVE") && EstTableStock())
        AfficheColonnesStock();

    MSFlexGrid1->SetRow(int(position_ligne));
    if (!marques.separateur) AjusteHauteurLigne(!init_en_cours, MSFlexGrid1->Col());
    if (!init_en_cours) {
        SelectLigneClick(QStringLiteral("CLICK"));
        G_DonneesModifies = true;
    }
    return true;
}

int ControlTableur::LargeurColonne0() const {
    if (G_ModeFonctionnement == QLatin1String("CADI")) return 300;
    return G_Table && G_Table->ModeIhmFils.toUpper() == QLatin1String("ONGLETS") ? 0 : 200;
}

quint32 ControlTableur::EncreEntete() const {
    const QString look = Look::LookEnCours();
    const bool noire = look == QLatin1String("2016") || look == QLatin1String("2014") || look == QLatin1String("2013");
    return noire ? 0x000000 : 0xFFFFFF;
}

void ControlTableur::AppliqueLargeursColonnes() {
    if (MSFlexGrid1->Rows() < 2) return;
    for (int i = 1; i <= nb_attr; ++i) {
        const ClassAttribut& attr = *tab_attr[size_t(i)];
        MSFlexGrid1->SetColWidth(i, attr.Visible ? attr.LargeurColonne : 0);
    }
}
