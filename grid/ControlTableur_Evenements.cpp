// The inner grid's keyboard and mouse events, the double-click that opens a record in the
// tabbed record window under its lock, and the cell-side buttons.
#include "grid/ControlTableur.h"
#include "grid/HoteTableur.h"

#include "controls/ControlDate.h"
#include "controls/ControlMenuBar.h"
#include "controls/ControlPoint.h"
#include "core/modele/ClassTable.h"
#include "core/Dates.h"
#include "core/services/DiversParametres.h"
#include "core/services/DiversTextes.h"
#include "core/EtatApplication.h"
#include "core/ModuleWindows.h"
#include "core/services/MultiUser.h"
#include "core/Nombres.h"
#include "grid/ClicTableur.h"
#include "platform/Messages.h"
#include "platform/grille/GrilleFlex.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

QString Aujourdhui() { return Dates::NormaliseDate(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))); }

// Within an editor, its own pop-up windows included: a list's pop-up is another window, a
// child of its list still, and the focus going there leaves the editor open.
bool EstDans(const QWidget* w, const QWidget* zone) {
    if (!zone) return false;
    for (; w; w = w->parentWidget())
        if (w == zone) return true;
    return false;
}

const QStringList BoutonsStyle{QStringLiteral("Gras"),  QStringLiteral("Italique"), QStringLiteral("Souligne"),
                               QStringLiteral("Taille"), QStringLiteral("Align"),   QStringLiteral("Couleur")};

} // namespace

void ControlTableur::BrancheEvenements() {
    if (m_branche || !MSFlexGrid1) return;
    m_branche = true;
    CreeEditeurs();

    GrilleFlex* g = MSFlexGrid1;
    connect(g, &GrilleFlex::MouseDown, this, &ControlTableur::FlexGrid_MouseDown);
    connect(g, &GrilleFlex::MouseUp, this, &ControlTableur::FlexGrid_MouseUp);
    connect(g, &GrilleFlex::Click, this, &ControlTableur::FlexGrid_Click);
    connect(g, &GrilleFlex::DblClick, this, &ControlTableur::FlexGrid_DblClick);
    connect(g, &GrilleFlex::KeyDown, this, &ControlTableur::FlexGrid_KeyDown, Qt::DirectConnection);
    connect(g, &GrilleFlex::MouseMove, this, &ControlTableur::FlexGrid_MouseMove);
    // A click elsewhere while the number box refuses its text leaves the box, and the cell it
    // writes into, where they are.
    g->SetSourisRefusee([this] { return SaisieRefusee(); });
    connect(bout_tel, &QPushButton::clicked, this, &ControlTableur::bout_tel_Click);
    connect(bout_email, &QPushButton::clicked, this, &ControlTableur::bout_email_Click);
    connect(bout_dico, &QPushButton::clicked, this, &ControlTableur::bout_dico_Click);

    // Write-back: every change of an editor's value while editing goes into the cell.
    connect(ZoneTexte, &QPlainTextEdit::textChanged, this,
            [this] { EcritSaisie(ZoneTexte, NettoieTexteEditeur(ZoneTexte, ZoneTexte->toPlainText())); });
    connect(ZoneChaine, &QLineEdit::textChanged, this,
            [this](const QString& t) { EcritSaisie(ZoneChaine, NettoieTexteEditeur(ZoneChaine, t)); });
    connect(ZoneNumerique, &QLineEdit::textChanged, this, [this] { NumeriqueChange(); });
    // The help list's text is written as it is typed (Change) and again, with the row's
    // formulas, when an item is chosen (Click); the dictionary list only has the choice.
    connect(ZoneAide, &QComboBox::currentTextChanged, this,
            [this](const QString& t) { EcritSaisie(ZoneAide, NettoieTexteEditeur(ZoneAide, t)); });
    for (QComboBox* c : {ZoneDico, ZoneAide})
        connect(c, c == ZoneDico ? &QComboBox::currentIndexChanged : &QComboBox::activated, this,
                [this, c] { EcritSaisie(c, NettoieTexteEditeur(c, c->currentText()), true); });
    BrancheTouchesEditeurs();
    connect(ZoneSaisieDate, &ControlDate::Change, this, [this] { EcritSaisie(ZoneSaisieDate, ZoneSaisieDate->GetDate()); });
    connect(ZonePoint, &ControlPoint::Change, this, [this] { EcritSaisie(ZonePoint, ZonePoint->GetXYZ()); });
    for (EditeurStockCellule* s : {ZoneSaisieStock, ZoneSaisieRefStock})
        if (s) connect(s, &EditeurStockCellule::Change, this, [this, s] { EcritSaisie(s, s->Valeur()); });
    connect(ZoneCouleur, &QPushButton::clicked, this, &ControlTableur::CouleurClic);

    // Entering and leaving an editor, whichever of its boxes has the focus.
    // The editor left ends its edit before the one entered starts its own.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* avant, QWidget* apres) {
        const QList<QWidget*> zones = Editeurs();
        for (QWidget* zone : zones)
            if (EstDans(avant, zone) && !EstDans(apres, zone) && !zone->isHidden()) SortieEditeur(zone, apres);
        for (QWidget* zone : zones)
            if (EstDans(apres, zone) && !EstDans(avant, zone) && EstDans(QApplication::focusWidget(), zone))
                EntreeEditeur(zone);
    });
}

void ControlTableur::FlexGrid_KeyDown(int& KeyCode, int) {
    if (G_DblClick_EnCours) return;
    if (KeyCode == 38) SelectLignePrecedente();
    else if (KeyCode == 40) SelectLigneSuivante();
}

void ControlTableur::FlexGrid_MouseMove(int Button, int Shift, int X, int Y) {
    emit MouseMove(Button, Shift, float(X), float(Y));
    if (MenuXP) MenuXP->PasDeSelection();
    if (G_DblClick_EnCours) return;
    GrilleFlex* g = MSFlexGrid1;
    QString aide;
    if (g->Rows() > 1 && Y < g->RowHeight(0) && g->Cols() > 1) {
        // Column edges from the cells' geometry, the cursor put back afterwards.
        const int col = g->Col();
        const int colsel = g->ColSel();
        const int ligne = g->Row();
        const int lignesel = g->RowSel();
        QList<int> gauches, largeurs;
        for (int i = 1; i <= nb_attr && i < g->Cols(); ++i) {
            g->SetCol(i);
            gauches.append(g->CellLeft());
            largeurs.append(g->ColWidth(i));
        }
        g->SetCol(col);
        g->SetColSel(colsel);
        g->SetRow(ligne);
        g->SetRowSel(lignesel);
        if (!gauches.isEmpty() && X > gauches.first()) {
            const int i = ClicTableur::ColonneSousX(gauches, largeurs, X);
            if (ClassAttribut* attr = Attribut(i)) aide = attr->AideEnLigne;
        }
    }
    g->SetToolTipText(aide);
    g->setToolTip(aide);
}

void ControlTableur::FlexGrid_Click() {
    if (G_DblClick_EnCours || !G_Table || !MenuXP) return;
    GrilleFlex* g = MSFlexGrid1;
    const int r = g->Row();
    if (r >= 0 && g->TextMatrix(r, 0) != QLatin1String("SePaRaTeUr")) {
        bool D = false;
        ClassAttribut* attr = Attribut(g->Col());
        if (g->Col() > 0 && r > 0 && G_Table->CellulesAvecStyle && !verrouille && attr) {
            if (attr->StyleModifiable) {
                D = true;
                MenuXP->PutCoche(QStringLiteral("Gras"), g->CellFontBold());
                MenuXP->PutCoche(QStringLiteral("Italique"), g->CellFontItalic());
                MenuXP->PutCoche(QStringLiteral("Souligne"), g->CellFontUnderline());
            } else {
                for (const char* cle : {"Gras", "Italique", "Souligne"}) MenuXP->PutCoche(QLatin1String(cle), false);
            }
        }
        for (const QString& cle : BoutonsStyle) MenuXP->PutActif(cle, D);
        // A click on a column's title sorts; it chooses no row.
        if (g->MouseRow() < 0 || g->MouseRow() >= g->FixedRows()) m_selection.PoseLigneChoisie(true);
    } else {
        for (const QString& cle : BoutonsStyle) MenuXP->PutActif(cle, false);
    }
}

void ControlTableur::FlexGrid_DblClick() {
    GrilleFlex* g = MSFlexGrid1;
    setCursor(Qt::WaitCursor);
    const QString marque = g->Rows() > 0 ? g->TextMatrix(g->Row(), 0) : QString();
    if (!tableur_pret || !G_Table || g->Rows() < 1 || g->Cols() < 1 || marque == QLatin1String("SsToTaUx") ||
        marque == QLatin1String("SePaRaTeUr") || marque == QLatin1String("TiTrE") ||
        G_ModeFonctionnement == QLatin1String("CADI") || G_DblClick_EnCours) {
        unsetCursor();
        return;
    }
    G_DblClick_EnCours = true;
    emit DbleClick();
    auto fin = [&] {
        G_DblClick_EnCours = false;
        unsetCursor();
    };
    const QString& mode = G_ModeFonctionnement;
    if (mode == QLatin1String("ARCHIVE") || mode == QLatin1String("SUPER_DICO") || mode == QLatin1String("MULTI_BASE") ||
        mode == QLatin1String("LISTE_AFTER_CLICK_GRAPHIQUE") || G_Table->ModeIhmFils != QLatin1String("ONGLETS")) {
        fin();
        return;
    }
    ClassTable& table = *G_Table;
    ligne_supprimee = ligne_ajoutee = false;
    SetRedraw(false);
    DeselectTout();
    SelectLigneClick(QStringLiteral("CLICK"));
    SetRedraw(true);

    ClassAttribut* attr_col = Attribut(g->Col());
    const QString onglet = ClicTableur::OngletAOuvrir(table.OngletDefaut, attr_col ? attr_col->TypeAttr : QString(),
                                                      attr_col ? attr_col->OngletParDefaut : QString(), attr_col);

    // Without the record window the double-click opens nothing, so it changes nothing.
    if (!HoteTableur::Courant().Disponible(HoteTableur::Service::Onglets)) {
        fin();
        return;
    }
    if (table.GetMySqlQdOpen && table.TableDansBaseMySql && !creation_en_cours) {
        const QString ligne_sql = HoteTableur::Courant().InstanceMySql(table, GetIdLigneCourante());
        if (ligne_sql.isEmpty()) {
            fin();
            return;
        }
        RemplaceLigneCourante(ligne_sql);
        G_DonneesModifies = false;
    }

    G_frmMain().G_OngletsEnCours = true;
    bool R = false;
    bool L = false;
    QString chemin_verrou;
    if (table.Modification && table.Modification_tmp && table.TableDansBaseMySql) {
        const QString nom_sql = table.NomTableMySql.isEmpty() ? table.NomTable : table.NomTableMySql;
        const auto chemin = ClicTableur::CheminVerrouMySql(G_frmMain().G_AppPath, nom_sql, GetIdLigneCourante());
        if (!chemin) {
            // No lock can be named for this Id: the record opens read-only.
            R = true;
        } else {
            chemin_verrou = *chemin;
            Divers::CreeDossiers(QStringLiteral("locks"));
            QString detenteur;
            if (MultiUser::VerrouilleFichier(chemin_verrou, detenteur)) {
                L = true;
            } else {
                R = true;
                Plateforme::MsgBox(
                    QString::fromUtf8("Ce document est actuellement ouvert par l'utilisateur: ") + detenteur +
                        QStringLiteral("\r\n") +
                        QString::fromUtf8("(Si ce n'est pas le cas, un problème est survenu: demandez à cet utilisateur "
                                          "d'ouvrir et de re-fermer ce document)") +
                        QStringLiteral("\r\n\r\n") + QString::fromUtf8("L'ouverture va se faire en lecture seule..."),
                    Plateforme::Boutons::OK, QStringLiteral("Ouverture en lecture seule"));
            }
        }
    }

    const int ligne = g->Row();
    bool modifiee = false;
    if (HoteTableur& hote = HoteTableur::Courant(); hote.Disponible(HoteTableur::Service::Onglets)) {
        ArgsOnglets a;
        a.table_pere = &table;
        a.nom_table_info = onglet;
        a.tab_val_pere = GetLigneCourante(false);
        // The row is written back into this grid, whichever host it serves.
        a.control_tableur = G_MonIdControle ? G_MonIdControle : this;
        a.no_ligne_tableur = ligne;
        a.forcer_lecture_seule = R;
        modifiee = hote.Onglets(a);
    }

    SetRedraw(false);
    if (ligne < g->Rows()) g->SetRow(ligne);
    SelectLigneClick(QStringLiteral("CLICK"));
    if (table.ModeEcriture && !R && modifiee && table.Modification && table.Modification_tmp && maj_presente) {
        const QString date = Aujourdhui();
        const QString utilisateur = MultiUser::G_Utilisateur;
        const QString windows = ModuleWindows::GetNomUtilisateurWindows();
        for (int i = 1; i <= nb_attr && i < g->Cols(); ++i)
            if (const auto tampon = ClicTableur::TamponModification(tab_attr[size_t(i)]->TypeAttr, date, utilisateur,
                                                                     windows))
                g->SetTextMatrix(g->Row(), i, *tampon);
    }
    CalculeFormulesLigne(false);
    SetRedraw(true);
    QCoreApplication::processEvents();

    if (table.ModeEcriture && !R && table.Modification && table.Modification_tmp && date_open_presente &&
        ind_date_open >= 1 && ind_date_open < g->Cols()) {
        const QString date = Aujourdhui();
        if (g->TextMatrix(g->Row(), ind_date_open) != date) {
            g->SetTextMatrix(g->Row(), ind_date_open, date);
            G_DonneesModifies = true;
        }
    }
    // The save clears the mark once the row is written; a refused one keeps it.
    if ((table.TableDansBaseMySql || table.SaveDesQueModif) && !R && G_DonneesModifies) {
        AddIdLigneCouranteMaj();
        emit Sauvegarder();
    }
    if (L) MultiUser::DeverrouilleFichier(chemin_verrou);
    G_frmMain().G_OngletsEnCours = false;
    fin();
}

void ControlTableur::bout_tel_Click() {
    if (m_editeurs.bout_en_cours) return;
    m_editeurs.bout_en_cours = true;
    if (const auto champ = ClicTableur::ChampDuBouton(bout_tel->property("Tag").toString()))
        HoteTableur::Courant().Telephone(ValeurAttrGenerale(*champ));
    m_editeurs.bout_en_cours = false;
}

void ControlTableur::bout_email_Click() {
    if (m_editeurs.bout_en_cours) return;
    m_editeurs.bout_en_cours = true;
    if (const auto champ = ClicTableur::ChampDuBouton(bout_email->property("Tag").toString()))
        HoteTableur::Courant().NouveauMessage(ValeurAttrGenerale(*champ));
    m_editeurs.bout_en_cours = false;
}

void ControlTableur::bout_dico_Click() {
    if (m_editeurs.bout_en_cours || !G_Table) return;
    const QString tag = bout_dico->property("Tag").toString();
    if (!ClicTableur::TagDicoValide(tag)) return;
    m_editeurs.bout_en_cours = true;
    setCursor(Qt::WaitCursor);
    G_DblClick_EnCours = true;
    if (tag.section(QLatin1Char(':'), 0, 0) == QLatin1String("AIDE_CADI"))
        CallbackBoutonAideCadi(*G_Table, tag);
    else
        CallbackBoutonDico(*G_Table, tag);
    G_DblClick_EnCours = false;
    unsetCursor();
    m_editeurs.bout_en_cours = false;
}
