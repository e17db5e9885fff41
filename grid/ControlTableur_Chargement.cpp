// Row loading: record text into grid rows, through the table's filters and the cell limit.
#include "grid/ControlTableur.h"
#include "core/modele/ClassApplication.h"

#include "controls/ControlMenuBar.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/EtatApplication.h"
#include "core/services/Look.h"
#include "core/fenetres/ModuleWait.h"
#include "platform/Messages.h"
#include "platform/grille/GrilleFlex.h"

long ControlTableur::AddLignes(const QString& tab_lignes_valeurs, bool maj_all_formules, bool avec_wait,
                               bool a_la_fin, bool avec_filtre) {
    const QStringList lignes = tab_lignes_valeurs.split(QStringLiteral("\r\n"));
    SetRedraw(false);
    bool attente = false;
    if (lignes.size() - 1 > 100 && avec_wait)
        attente = ModuleWait::DebutAttente(QStringLiteral("Chargement Base de Données ..."), int(lignes.size()));
    long nb = 0;
    // Each row pass asks for the sub-totals; they are computed once, after the last row.
    LotSsTotaux ss_totaux(*this);
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        QString ligne = lignes.at(i);
        ligne.remove(QChar('\r'));
        ligne.remove(QChar('\n'));
        long position = (a_la_fin || MSFlexGrid1->Row() <= 0) ? MSFlexGrid1->Rows() : MSFlexGrid1->Row() + 1;
        if (AddLigne(ligne, position, true, avec_filtre)) {
            ++nb;
            if (G_Table && G_Table->DesactiverFormulesChargement)
                CalculeFormulesBckc();
            else
                CalculeFormulesLigne(!maj_all_formules);
        }
        if (avec_wait) ModuleWait::MajProgressionAttente(int(i + 1));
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
    SetRedraw(true);
    const qsizetype cellules = qsizetype(MSFlexGrid1->Rows()) * MSFlexGrid1->Cols();
    if (cellules > LignesTableur::CapaciteCellules())
        Plateforme::MsgBox(LignesTableur::MessageCapacite(MSFlexGrid1->Cols()), Plateforme::Boutons::OK,
                           QStringLiteral("Attention"));
    return nb;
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
    if (qsizetype(MSFlexGrid1->Rows()) * MSFlexGrid1->Cols() > LignesTableur::CapaciteCellules()) {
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
        if (G_ModeFonctionnement == QLatin1String("CADI")) {
            MSFlexGrid1->SetColAlignment(0, Alignement::GaucheHaut);
            MSFlexGrid1->SetColWidth(0, 300);
        } else {
            MSFlexGrid1->SetColWidth(0, G_Table->ModeIhmFils.toUpper() == QLatin1String("ONGLETS") ? 0 : 200);
        }
        const QString look = Look::LookEnCours();
        const bool encre_noire = look == QLatin1String("2016") || look == QLatin1String("2014") ||
                                 look == QLatin1String("2013");
        MSFlexGrid1->SetRow(0);
        for (int i = 0; i <= nb_attr; ++i) {
            if (i >= 1) MSFlexGrid1->SetTextMatrix(0, i, tab_attr[size_t(i)]->Libelle);
            MSFlexGrid1->SetCol(i);
            MSFlexGrid1->SetCellBackColor(quint32(Look::CouleurFondEntete()));
            MSFlexGrid1->SetCellAlignment(Alignement::CentreCentre);
            MSFlexGrid1->SetCellForeColor(encre_noire ? 0x000000 : 0xFFFFFF);
        }
        AppliqueLargeursColonnes();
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

    const int couleur_titres = BalisesStyle::CouleurDeTexte(G_Table->CouleurTitresIHM);
    const int couleur_ss_totaux = BalisesStyle::CouleurDeTexte(G_Table->CouleurSsTotauxIHM);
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

    if (!marques.separateur) AfficheCellule(tab_valeurs, marques.titre, marques.sommaire);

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

void ControlTableur::AppliqueLargeursColonnes() {
    if (MSFlexGrid1->Rows() < 2) return;
    for (int i = 1; i <= nb_attr; ++i) {
        const ClassAttribut& attr = *tab_attr[size_t(i)];
        MSFlexGrid1->SetColWidth(i, attr.Visible ? attr.LargeurColonne : 0);
    }
}
