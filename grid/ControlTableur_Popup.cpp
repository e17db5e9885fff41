// The context menu's commands: cut, copy, paste and export of rows. The rows travel through
// the application's grid clipboard, led by their table's name. Cut and paste check the
// grid's lock and the table's write state themselves, whatever the menu offered.
#include "grid/ControlTableur.h"

#include "core/modele/ClassTable.h"
#include "core/EtatApplication.h"
#include "engine/ControlBD.h"
#include "grid/MenuContexteTableur.h"
#include "platform/grille/GrilleFlex.h"

namespace {

// The rows named by a menu key ("3;5"), each once, in the key's order, within the grid.
QList<long> LignesDeCle(const QString& liste, int nb_lignes_grille) {
    QList<long> lignes;
    for (const QString& n : liste.split(QLatin1Char(';'))) {
        bool ok = false;
        const long r = n.toLong(&ok);
        if (ok && r >= 1 && r < nb_lignes_grille && !lignes.contains(r)) lignes.append(r);
    }
    return lignes;
}

} // namespace

QString ControlTableur::GetLigneStockee(long no_ligne) {
    QStringList cellules;
    cellules.reserve(MSFlexGrid1->Cols());
    for (int c = 1; c < MSFlexGrid1->Cols(); ++c) cellules.append(GetValUneCellule(no_ligne, c));
    return cellules.join(QLatin1Char('\t'));
}

bool ControlTableur::CoupePermise() const {
    if (!G_Table || verrouille || !TableEcrivable() || G_Table->ModeVisualisation) return false;
    const ClassTable& t = *G_Table;
    return t.CopierColler && t.Suppression && t.SuppressionAppliDemande.isEmpty() && t.SuppressionAttr.isEmpty();
}

bool ControlTableur::CollePermis() const {
    return G_Table && !verrouille && TableEcrivable() && !G_Table->ModeVisualisation && G_Table->CopierColler;
}

void ControlTableur::CopieLignes(const QList<long>& lignes) {
    const int ligne = MSFlexGrid1->Row();
    const int colonne = MSFlexGrid1->Col();
    QStringList texte{G_Table->NomTable};
    for (long r : lignes) texte << GetLigneStockee(r);
    MSFlexGrid1->SetRow(ligne);
    MSFlexGrid1->SetCol(colonne);
    G_frmMain().G_presse_papier = texte.join(QStringLiteral("\r\n"));
}

void ControlTableur::popup_ClicSurPopup(short, const QString& MotCle) {
    if (!G_Table || !tableur_pret) return;
    const int n = MSFlexGrid1->Rows();
    if (MotCle.startsWith(QLatin1String("COUPER:"))) {
        const QList<long> lignes = LignesDeCle(MotCle.mid(7), n);
        if (lignes.isEmpty() || !CoupePermise()) return;
        CopieLignes(lignes);
        SetRedraw(false);
        m_selection.Remplace(lignes);
        MSFlexGrid1->SetRow(int(lignes.first()));
        DelLignesSelect(false, true);
        emit ResultFormuleChange();
        CalculeSsTotaux();
        MajBoutonSupprimer();
        SetRedraw(true);
    } else if (MotCle.startsWith(QLatin1String("COPIER:"))) {
        const QList<long> lignes = LignesDeCle(MotCle.mid(7), n);
        if (!lignes.isEmpty()) CopieLignes(lignes);
    } else if (MotCle.startsWith(QLatin1String("COLLER:"))) {
        CommandeColler();
    } else if (MotCle.startsWith(QLatin1String("EXPORTER:"))) {
        const QList<long> lignes = m_selection.Liste().isEmpty() ? LignesDeCle(MotCle.mid(9), n) : m_selection.Liste();
        if (!lignes.isEmpty()) CallbackEXPORT_CAB(lignes, G_Table->AttrIdentNomExport);
    }
}

void ControlTableur::CommandeColler() {
    const QString& presse_papier = G_frmMain().G_presse_papier;
    if (!CollePermis() || !presse_papier.startsWith(G_Table->NomTable)) return;
    const QStringList lignes = BD().DupliqueLignesPressePapier(*G_Table, presse_papier);
    if (lignes.isEmpty()) return;
    SetRedraw(false);
    for (QString ligne : lignes) {
        long position = MSFlexGrid1->Row() + 1;
        if (AddLigne(ligne, position, false, true)) AddIdLigneCouranteMaj();
    }
    G_DonneesModifies = true;
    emit ResultFormuleChange();
    CalculeSsTotaux();
    MajBoutonSupprimer();
    SetRedraw(true);
}
