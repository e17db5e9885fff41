// A record text made whole before its form is built.
#include "core/modele/ClassAttribut.h"
#include "recordform/CompletionFiche.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// The fixture keeps the fields twice: stock owns them and attrs holds bare pointers to the same
// objects, in the same order, which is what CompleteFiche takes. Refill both together through
// Champs, or attrs would point at freed fields.
struct Completion : ::testing::Test {
    // Fields of the given types after the internal key.
    void Champs(const QStringList& types) {
        stock.clear();
        attrs.clear();
        for (const QString& t : QStringList{"CHAINE"} + types) {
            auto a = std::make_shared<ClassAttribut>();
            a->Initialisation("c", "c" + QString::number(stock.size()), t, 10, short(stock.size() + 1));
            stock.append(a);
            attrs.append(a.get());
        }
    }
    TirageFiche Tirage() {
        TirageFiche t;
        // The counter goes up before it is formatted and padded to seven digits, so 40 gives
        // "0000041" for the first number drawn.
        t.NomFichierInstance = [this] { return QString("%1").arg(++instance, 7, 10, QChar('0')); };
        t.Cle = [](const QString& type) { return "CLE<" + type + ">"; };
        t.NouvelleInstance = [] { return QString("\tneuf"); };
        t.Defaut = [](const ClassAttribut& a) { return a.ValeurParDefaut == "DATE_COURANTE" ? QString("27/12/2026") : a.ValeurParDefaut; };
        return t;
    }
    QList<std::shared_ptr<ClassAttribut>> stock;
    QList<ClassAttribut*> attrs;
    int instance = 40;
};

} // namespace

TEST_F(Completion, ANewRecordIsKeyedByTheInstance) {
    Champs({"CHAINE"});
    // A null text and a text holding just the key must give the same result, with the key written
    // once.
    for (const QString& texte : {QString(), QString("0000007")}) {
        QString t = texte;
        EXPECT_TRUE(CompleteFiche(t, "0000007", attrs, Tirage()));
        EXPECT_EQ(t, "0000007\tneuf");
    }
}

TEST_F(Completion, AShortRecordGetsItsLastValues) {
    struct Cas {
        const char* type;
        const char* defaut;
        const char* fin;
    };
    // In each case the third value is absent. HTML:VAL takes the field's default text, while plain
    // HTML draws a number and ignores the same default.
    const Cas cas[] = {
        {"TABLE:Lignes", "", "\t|0000041"},
        {"INFOS:Contacts", "", "\t|0000041"},
        {"CLE:ABC", "", "\tCLE<CLE:ABC>"},
        {"DESC_GRAPHIQUE:x", "", "\tGRAPHIQUE:;;:;;"},
        {"HTML:VAL", "texte", "\ttexte"},
        {"HTML", "texte", "\t0000041"},
        {"PHOTO:1;2", "", "\t0000041"},
        {"CHAINE", "DATE_COURANTE", "\t27/12/2026"},
    };
    for (const Cas& c : cas) {
        Champs({"CHAINE", c.type});
        attrs.last()->ValeurParDefaut = c.defaut;
        // Back to 40, so that the expected 0000041 does not depend on how many numbers the earlier
        // cases drew.
        instance = 40;
        QString t = "0000007\tDupont";
        EXPECT_TRUE(CompleteFiche(t, "0000007", attrs, Tirage())) << c.type;
        EXPECT_EQ(t, QString("0000007\tDupont") + c.fin) << c.type;
    }
}

TEST_F(Completion, LineBreaksGoAndAWholeRecordStaysAsItIs) {
    Champs({"TEXTE"});
    QString t = "0000007\tune\r\nligne";
    // False although the text did change: the result tells of added values, not of removed line
    // breaks.
    EXPECT_FALSE(CompleteFiche(t, "0000007", attrs, Tirage()));
    EXPECT_EQ(t, "0000007\tuneligne");
}
