#pragma once
// What the tests of the application keywords share: a parse state over an application
// object, a logged-in user whose write rights the test chooses, and one line at a time
// through the whole keyword chain.
#include "core/EtatApplication.h"
#include "engine/ChargementBD2.h"
#include "core/modele/ClassApplication.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>

namespace appli_test {

class ChargeAppli : public ::testing::Test {
protected:
    ClassApplication appli;
    Collection<std::shared_ptr<ClassTable>> tables;
    EtatChargement etat{appli, tables, QStringLiteral("BD2.bd2")};
    // The rights the user holds for writing (upper case in the users file).
    QStringList droits;
    // Every right asked of the rights test, with its mode.
    QStringList questions;

    ChargeAppli() {
        etat.Droit = [this](const QString& droit, const QString& mode) {
            questions << droit + '/' + mode;
            return mode == QLatin1String("E") && droits.contains(droit.toUpper());
        };
    }

    // One line through the chain; false when no handler took it.
    bool Charge(const QString& texte) { return ChargementBD2::ChargeLigne(etat, texte); }
    bool Charge(std::initializer_list<QString> champs) { return Charge(QStringList(champs).join('\t')); }
    void ChargeTout(std::initializer_list<std::initializer_list<QString>> lignes) {
        for (const auto& l : lignes) Charge(l);
    }
    // A line that must be a load error on the first pass.
    void EchecChargement(const QStringList& champs) {
        SCOPED_TRACE(champs.join(" | ").toStdString());
        EXPECT_THROW(Charge(champs.join('\t')), ErreurChargement);
    }
};

} // namespace appli_test
