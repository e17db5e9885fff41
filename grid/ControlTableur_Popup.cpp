// The context menu's commands: cut, copy, paste and export of rows. The rows travel through
// the application's grid clipboard, led by their table's name. Cut and paste check the
// grid's lock and the table's write state themselves, whatever the menu offered.
#include "grid/ControlTableur.h"

#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/EtatApplication.h"
#include "engine/ControlBD.h"
#include "grid/MenuContexteTableur.h"
#include "platform/grille/GrilleFlex.h"

#include <QClipboard>
#include <QGuiApplication>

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
    QStringList brut;
    for (long r : lignes) {
        texte << GetLigneStockee(r);
        brut << LigneTexteBrut(r);
    }
    MSFlexGrid1->SetRow(ligne);
    MSFlexGrid1->SetCol(colonne);
    G_frmMain().G_presse_papier = texte.join(QStringLiteral("\r\n"));
    // Other programs get the visible columns as plain text, without no-break spaces.
    if (QClipboard* presse_papier = QGuiApplication::clipboard()) {
        presse_papier->clear();
        presse_papier->setText(brut.join(QStringLiteral("\r\n")).remove(QChar(0x00A0)));
    }
}

QString ControlTableur::LigneTexteBrut(long no_ligne) const {
    QString texte;
    for (int n = 1; n <= nb_attr && n < MSFlexGrid1->Cols(); ++n) {
        // Hidden and narrow columns, the internal key's among them, stay out.
        if (MSFlexGrid1->ColWidth(n) <= 100) continue;
        const ClassAttribut* attr = Attribut(n);
        const QString type = attr ? attr->TypeAttr : QString();
        texte += RemplaceRetoursLigne(MSFlexGrid1->TextMatrix(int(no_ligne), n), type == QLatin1String("TEXTE"),
                                      type == QLatin1String("TEXT2"));
        if (n < nb_attr) texte += QLatin1Char('\t');
    }
    return texte;
}

void ControlTableur::popup_ClicSurPopup(short, const QString& MotCle) {
    if (!G_Table || !tableur_pret) return;
    AfficheZonesSaisie(false);
    const int n = MSFlexGrid1->Rows();
    if (MotCle.startsWith(QLatin1String("COUPER:"))) {
        const QList<long> lignes = LignesDeCle(MotCle.mid(7), n);
        if (lignes.isEmpty() || !CoupePermise()) return;
        CopieLignes(lignes);
        SetRedraw(false);
        m_selection.Remplace(lignes);
        MSFlexGrid1->SetRow(int(lignes.first()));
        // The deletion's own question: "Annuler" keeps the rows (they stay copied).
        if (lignes.size() > 1) DelLignesSelect(true, true);
        else DelLigne(true, true);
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
    if (!CollePermis()) return;
    if (presse_papier.section(QStringLiteral("\r\n"), 0, 0) != G_Table->NomTable) return;
    const QStringList source = presse_papier.split(QStringLiteral("\r\n"));
    const bool mysql = G_Table->TableDansBaseMySql;
    SetRedraw(false);
    for (qsizetype i = 1; i < source.size(); ++i) {
        // One row at a time, so that each new MySQL record's Id reaches its own row.
        const QStringList une = BD().DupliqueLignesPressePapier(*G_Table, G_Table->NomTable + QStringLiteral("\r\n") +
                                                                               source.at(i));
        if (une.isEmpty()) continue;
        QString ligne = une.first();
        long position = MSFlexGrid1->Row() + 1;
        if (!AddLigne(ligne, position, false, true)) continue;
        if (mysql) PutIdLigneCourante(BD().G_NewIdSql);
        AddIdLigneCouranteMaj();
    }
    emit ResultFormuleChange();
    CalculeSsTotaux();
    MajBoutonSupprimer();
    SetRedraw(true);
    // A table kept in MySQL is saved at once; the save clears the mark once the rows are written.
    G_DonneesModifies = true;
    if (mysql) emit Sauvegarder();
}
