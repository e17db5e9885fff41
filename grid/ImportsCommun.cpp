#include "grid/ImportsCommun.h"

#include "core/Codec.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "grid/FenetresTableur.h"
#include "grid/SourceGrille.h"
#include "platform/Messages.h"
#include "platform/grille/GrilleFlex.h"

#include <QApplication>
#include <stdexcept>

namespace ImportsTableur::Commun {

void Attention(const QString& message) {
    Plateforme::MsgBox(message, Plateforme::Boutons::OK, QStringLiteral("Attention"));
}

bool Question(const QString& message, const QString& titre, bool non_par_defaut) {
    if (non_par_defaut)
        return Plateforme::MsgBox(message, Plateforme::Boutons::OuiNon, titre, Plateforme::Reponse::Non) ==
               Plateforme::Reponse::Oui;
    return Plateforme::MsgBox(message, Plateforme::Boutons::OuiNon, titre) == Plateforme::Reponse::Oui;
}

std::optional<QString> TexteFichier(const QString& chemin, QString* raison) {
    const std::optional<QByteArray> octets = Disque::LitOctets(chemin);
    if (!octets) return std::nullopt;
    return Codec::DepuisTexteExterne(*octets, raison);
}

bool AjouteNouvelleLigne(ControlTableur& t, long position) {
    ControlBD* bd = G_frmMain().ControlBD;
    if (!bd || !t.G_Table) throw std::runtime_error("pas de base");
    // A row the grid would hold aside draws no number and reaches no file.
    if (!t.PlacePourUneLigne()) return false;
    SourceGrille source(t);
    QString texte = bd->GetNouvelleInstance(*t.G_Table, &source, false, false, false, true, QString(), true);
    // Shown whatever the filters, as a new row of the tool bar is: held aside, it would be
    // saved blank while its cells went to another row.
    if (!t.AddLigne(texte, position, true, false)) return false;
    t.FlexGrid->SetRow(int(position));
    return true;
}

bool LigneSpeciale(ControlTableur& t, int ligne) {
    const QString mot = t.FlexGrid->TextMatrix(ligne, 0);
    return mot == QLatin1String("TiTrE") || mot == QLatin1String("SePaRaTeUr") || mot == QLatin1String("SsToTaUx");
}

void MontreDernieres(ControlTableur& t, int nb) {
    GrilleFlex& g = *t.FlexGrid;
    if (g.Rows() > 10 && g.Rows() > nb) g.SetTopRow(g.Rows() - nb);
}

void FinModifications(ControlTableur& t) {
    // Marked first: the save clears the mark only once the rows are written.
    t.G_DonneesModifies = true;
    if (t.G_Table && t.G_Table->TableDansBaseMySql) G_frmMain().mnuFileSave_Click();
}

Sablier::Sablier() { QApplication::setOverrideCursor(Qt::WaitCursor); }
Sablier::~Sablier() { QApplication::restoreOverrideCursor(); }

QString VirguleDecimale(QString texte) { return texte.replace(QLatin1Char('.'), QLatin1Char(',')); }

QString RefusLigne(const ClassTable& table, const QString& titres, QStringView ligne, int no_ligne,
                   const QString& suite) {
    const QString c = Codec::PremierNonAnsi(ligne);
    const qsizetype colonne = ligne.left(ligne.indexOf(c)).count(u'\t');
    const QString titre = titres.section(QLatin1Char('\t'), int(colonne), int(colonne));
    const auto* attr = table.ListeAttribut.Find(titre.section(QLatin1Char('.'), 0, 0));
    Codec::Origine origine = ControlBD::OrigineValeur(table, attr ? attr->get() : nullptr, no_ligne);
    if (!attr) origine.champ = titre;
    // Every character of that value that the file cannot hold is named.
    return Codec::RefusSaisie(ligne.toString().section(QLatin1Char('\t'), int(colonne), int(colonne)), origine, suite);
}

bool TitreConnu(const ClassTable& table, const QString& titre) {
    for (const auto& a : table.ListeAttribut)
        if (a && (a->Nom == titre || titre.startsWith(a->Nom + QLatin1Char('.')))) return true;
    return false;
}

} // namespace ImportsTableur::Commun
