// Application keyword "TRESORERIE": the treasury window's title and switch, and its
// receipt, expense, deposit and bank-statement tables with the fields it reads in them.
#include "engine/ChargementBD2.h"
#include "core/modele/ClassApplication.h"

#include <QStringList>
#include <memory>

namespace ChargementBD2 {

namespace {

using ListeTresorerie = ListePartagee<std::shared_ptr<ClassDescTresorerie>>;

// An empty text has no part at all, so an empty entry has no table name.
QStringList Decoupe(const QString& texte, QChar separateur) {
    return texte.isEmpty() ? QStringList() : texte.split(separateur);
}

const QString& Partie(const QStringList& parties, qsizetype i) {
    if (i >= parties.size()) throw ErreurChargement("entrée de trésorerie incomplète");
    return parties.at(i);
}

// Receipts and expenses: table:date:label:amount:payments[:document number].
void ChargeMouvements(const EtatChargement& etat, const LigneParametre& ligne, int champ, const ListeTresorerie& liste) {
    etat.Etape([&] {
        for (const QString& entree : Decoupe(ligne.Champ(champ), '|')) {
            const QStringList parties = Decoupe(entree, ':');
            auto desc = std::make_shared<ClassDescTresorerie>();
            etat.Etape([&] { desc->NomTable = Partie(parties, 0); });
            etat.Etape([&] { desc->AttrDate = Partie(parties, 1); });
            etat.Etape([&] { desc->AttrLib = Partie(parties, 2); });
            etat.Etape([&] { desc->AttrTTC = Partie(parties, 3); });
            etat.Etape([&] { desc->AttrReglements = Partie(parties, 4); });
            desc->AttrPiece = parties.size() >= 6 ? parties.at(5) : QString();
            liste.Add(desc);
        }
    });
}

// Deposits and bank statements: table:date:amount.
void ChargeBanque(const EtatChargement& etat, const LigneParametre& ligne, int champ, const ListeTresorerie& liste) {
    etat.Etape([&] {
        for (const QString& entree : Decoupe(ligne.Champ(champ), '|')) {
            const QStringList parties = Decoupe(entree, ':');
            auto desc = std::make_shared<ClassDescTresorerie>();
            etat.Etape([&] { desc->NomTable = Partie(parties, 0); });
            etat.Etape([&] { desc->AttrDate = Partie(parties, 1); });
            etat.Etape([&] { desc->AttrTTC = Partie(parties, 2); });
            liste.Add(desc);
        }
    });
}

} // namespace

bool ChargeMotsClesTresorerie(EtatChargement& etat, const LigneParametre& ligne) {
    if (ligne.NbChamps() < 2 || ligne.MotCle() != QLatin1String("TRESORERIE")) return false;
    ClassApplication& appli = etat.appli;

    appli.Tresorerie = true;
    if (ligne.A(6)) appli.Tresorerie = etat.Interrupteur(ligne.Champ(6));
    etat.Etape([&] { appli.TitreTresorerie = ligne.Champ(1); });

    // Each line describes the treasury alone: the lists of an earlier line are dropped.
    appli.DescTresRecette.Nouvelle();
    appli.DescTresDepense.Nouvelle();
    appli.DescDepots.Nouvelle();
    appli.DescReleveBanque.Nouvelle();
    ChargeMouvements(etat, ligne, 2, appli.DescTresRecette);
    ChargeMouvements(etat, ligne, 3, appli.DescTresDepense);
    ChargeBanque(etat, ligne, 4, appli.DescDepots);
    ChargeBanque(etat, ligne, 5, appli.DescReleveBanque);
    return true;
}

} // namespace ChargementBD2
