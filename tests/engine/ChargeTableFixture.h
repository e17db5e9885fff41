#pragma once
// What the tests of the table keywords share: a parse state over a table list, a logged-in
// user whose rights the test chooses, and lines run through the keyword chain.
#include "core/modele/ClassTable.h"
#include "engine/ChargementBD2.h"
#include "core/modele/ClassApplication.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace table_test {

class ChargeTable : public ::testing::Test {
protected:
    ClassApplication appli;
    Collection<std::shared_ptr<ClassTable>> tables;
    EtatChargement etat{appli, tables, QStringLiteral("BD2.bd2")};
    // The right fields of the user's line in the users file: upper case grants writing,
    // lower case reading only.
    QStringList droits;
    // Every question asked of the rights test: right and mode.
    QStringList questions;

    ChargeTable() {
        // As the users file answers: a leading "!" inverts the test of the rest.
        etat.Droit = [this](const QString& droit, const QString& mode) {
            questions << droit + '/' + mode;
            const bool inverse = droit.startsWith('!');
            const QString nom = inverse ? droit.mid(1) : droit;
            const bool a =
                droits.contains(nom.toUpper()) || (mode == QLatin1String("L") && droits.contains(nom.toLower()));
            return inverse ? !a : a;
        };
        // As the users file grants a table's right: the first field equal to the name in
        // upper case grants writing, in lower case reading only.
        etat.DroitsTable = [this](ClassTable& t) {
            t.ModeLecture = t.ModeEcriture = false;
            for (const QString& champ : droits) {
                if (champ == t.AppliDroit.toUpper()) {
                    t.ModeLecture = true;
                    t.ModeEcriture = !t.VisuMultiTable;
                    return;
                }
                if (champ == t.AppliDroit.toLower()) {
                    t.ModeLecture = true;
                    return;
                }
            }
        };
    }

    // A table as a "TABLE" line leaves it, with its internal key: in the list and current.
    std::shared_ptr<ClassTable> NouvelleTable(const QString& nom, const QStringList& champs = {},
                                              bool courante = true) {
        auto t = std::make_shared<ClassTable>();
        t->DonneValeursParDefaut(true);
        t->NomTable = nom;
        t->Libelle = nom;
        t->NomFichier = nom + ".txt";
        t->BasenameFichier = nom + ".txt";
        t->PrefixeFichierFiltre = nom;
        t->CreerCleInterne();
        for (const QString& c : champs) {
            auto a = std::make_shared<ClassAttribut>();
            a->Initialisation(c, c, QStringLiteral("CHAINE"), 10, static_cast<short>(t->ListeAttribut.Count() + 1));
            t->ListeAttribut.Add(a, c);
        }
        tables.Add(t, nom);
        if (courante) {
            etat.TableCourante = t;
            etat.IndiceAttributSuivant = static_cast<int>(t->ListeAttribut.Count()) + 1;
        }
        return t;
    }

    // One line, written with "|" in place of TAB, through the keyword chain; false when no
    // handler took it. A failure goes on to the caller on the first pass.
    bool Charge(const QString& texte) {
        QString t = texte;
        t.replace('|', '\t');
        const LigneParametre ligne(t);
        if (ligne.NbChamps() < 2) return false;
        for (const ChargementBD2::GestionnaireMotCle gestionnaire : ChargementBD2::Chaine)
            if (gestionnaire(etat, ligne)) return true;
        return false;
    }
    // Several lines separated by "~".
    void ChargeTout(const QString& lignes) {
        for (const QString& l : lignes.split('~')) Charge(l);
    }

    ClassTable& Table() { return etat.Table(); }
};

} // namespace table_test
