#pragma once
// What the tests of the field lines, field keywords, buttons and formulas share: a parse
// state over a table list, a logged-in user whose rights the test chooses, and the field
// handlers run in their chain order.
#include "core/modele/ClassTable.h"
#include "core/EtatApplication.h"
#include "engine/ChargementBD2.h"
#include "core/modele/ClassApplication.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>

namespace champs_test {

class ChargeChamps : public ::testing::Test {
protected:
    ClassApplication appli;
    Collection<std::shared_ptr<ClassTable>> tables;
    EtatChargement etat{appli, tables, QStringLiteral("BD2.bd2")};
    // The right fields of the user's line in the users file: upper case grants writing,
    // lower case reading only.
    QStringList droits;
    // Every question asked of the rights test: right and mode.
    QStringList questions;

    ChargeChamps() {
        etat.Droit = [this](const QString& droit, const QString& mode) {
            questions << droit + '/' + mode;
            return droits.contains(droit.toUpper()) || (mode == QLatin1String("L") && droits.contains(droit.toLower()));
        };
    }

    // A table as a "TABLE" line leaves it: defaults, in the list, current, next index 1.
    std::shared_ptr<ClassTable> NouvelleTable(const QString& nom) {
        auto t = std::make_shared<ClassTable>();
        t->DonneValeursParDefaut(true);
        t->NomTable = nom;
        t->Libelle = nom;
        t->BasenameFichier = nom + ".txt";
        t->NomFichier = nom + ".txt";
        tables.Add(t, nom);
        etat.TableCourante = t;
        etat.IndiceAttributSuivant = 1;
        return t;
    }

    // One line through the field handlers, in chain order; false when none took it.
    bool Charge(const QString& texte) {
        const LigneParametre ligne(texte);
        using namespace ChargementBD2;
        for (auto gestionnaire : {ChargeLigneAttribut, ChargeMotsClesAttributDisposition,
                                  ChargeMotsClesAttributAffichage, ChargeBoutonsFormules})
            if (gestionnaire(etat, ligne)) return true;
        return false;
    }
    // The same, the fields given one by one.
    bool Charge(std::initializer_list<QString> champs) { return Charge(QStringList(champs).join('\t')); }
    void ChargeTout(std::initializer_list<std::initializer_list<QString>> lignes) {
        for (const auto& l : lignes) Charge(l);
    }

    ClassAttribut& Champ(const QString& nom) { return *etat.Table().ListeAttribut.Item(nom); }
    ClassAttribut& Courant() { return etat.Attribut(); }

    // The field names of the current table, in order.
    QStringList Noms() { return etat.Table().ListeAttribut.Keys(); }
    QList<short> Indices() {
        QList<short> l;
        for (const auto& a : etat.Table().ListeAttribut) l << a->indice;
        return l;
    }
};

} // namespace champs_test
