// The tests' own eyes and hands: the window checker and the click helper refuse what a user
// could not see or press, and let through what a user could.
#include "controls/ControlBouton.h"
#include "tests/support/Ecran.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// A window shown and laid out, with no fault of its own.
struct FenetreEssai {
    QWidget fenetre;
    FenetreEssai() {
        fenetre.setWindowTitle(QStringLiteral("Essai"));
        fenetre.resize(300, 200);
    }
    void Montre() {
        fenetre.show();
        QApplication::processEvents();
    }
};

bool Contient(const QStringList& defauts, const QString& morceau) {
    for (const QString& d : defauts)
        if (d.contains(morceau)) return true;
    return false;
}

} // namespace

TEST(Ecran, ClickGoesThroughTheScreenToAVisibleButton) {
    FenetreEssai f;
    auto* b = new QPushButton(QStringLiteral("Valider"), &f.fenetre);
    b->setGeometry(20, 20, 100, 30);
    int clics = 0;
    QObject::connect(b, &QPushButton::clicked, [&] { ++clics; });
    f.Montre();
    EXPECT_TRUE(Ecran::Defauts(f.fenetre).isEmpty()) << Ecran::Defauts(f.fenetre).join('\n').toStdString();
    EXPECT_TRUE(Ecran::CliqueBouton(f.fenetre, QStringLiteral("Valider")));
    EXPECT_EQ(clics, 1);
}

TEST(Ecran, ProgramButtonIsClickedThroughItsFace) {
    FenetreEssai f;
    auto* b = new ControlBouton(&f.fenetre);
    b->Caption(QStringLiteral("Sauvegarder"));
    b->setGeometry(20, 20, 120, 30);
    int clics = 0;
    QObject::connect(b, &ControlBouton::Click, [&] { ++clics; });
    f.Montre();
    EXPECT_TRUE(Ecran::Clique(Ecran::Bouton(f.fenetre, QStringLiteral("Sauvegarder"))));
    EXPECT_EQ(clics, 1);
}

// Each button a user could not press: the click is refused, fails the test and presses nothing.
TEST(Ecran, ClickRefusesWhatAUserCouldNotPress) {
    struct Cas {
        const char* nom;
        std::function<void(QPushButton&, QWidget&)> prepare;
        const char* raison;
    };
    const std::vector<Cas> cas{
        {"caché", [](QPushButton& b, QWidget&) { b.hide(); }, "caché"},
        {"désactivé", [](QPushButton& b, QWidget&) { b.setEnabled(false); }, "désactivé"},
        {"0 px", [](QPushButton& b, QWidget&) { b.resize(0, 30); }, "de 0×30 px"},
        {"hors de la fenêtre", [](QPushButton& b, QWidget&) { b.move(400, 20); }, "hors de sa fenêtre"},
        {"couvert",
         [](QPushButton& b, QWidget& fenetre) {
             auto* dessus = new QLineEdit(&fenetre);
             dessus->setGeometry(b.geometry());
             dessus->show();
         },
         "couvert par QLineEdit"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        FenetreEssai f;
        f.fenetre.setProperty("ecran_hors_regle", "fenêtre mal faite exprès");
        auto* b = new QPushButton(QStringLiteral("OK"), &f.fenetre);
        b->setGeometry(20, 20, 100, 30);
        int clics = 0;
        QObject::connect(b, &QPushButton::clicked, [&] { ++clics; });
        f.Montre();
        c.prepare(*b, f.fenetre);
        QApplication::processEvents();
        EXPECT_NONFATAL_FAILURE(Ecran::Clique(b), c.raison);
        EXPECT_EQ(clics, 0);
    }
}

TEST(Ecran, ClickRefusesAWindowBehindAModalOne) {
    FenetreEssai f;
    auto* b = new QPushButton(QStringLiteral("OK"), &f.fenetre);
    b->setGeometry(20, 20, 100, 30);
    int clics = 0;
    QObject::connect(b, &QPushButton::clicked, [&] { ++clics; });
    f.Montre();
    QDialog modale;
    modale.setWindowTitle(QStringLiteral("Devant"));
    modale.setModal(true);
    modale.resize(200, 100);
    modale.show();
    QApplication::processEvents();
    EXPECT_NONFATAL_FAILURE(Ecran::Clique(b), "derrière la fenêtre modale");
    EXPECT_EQ(clics, 0);
}

TEST(Ecran, CheckerNamesEachFaultOfAWindow) {
    FenetreEssai f;
    f.fenetre.setProperty("ecran_hors_regle", "les défauts sont lus par le test");
    auto* nul = new QPushButton(QStringLiteral("Annuler"), &f.fenetre);
    nul->setGeometry(10, 10, 0, 0);
    auto* a = new QLabel(QStringLiteral("Téléphone"), &f.fenetre);
    a->setGeometry(10, 50, 100, 20);
    auto* b = new QLabel(QStringLiteral("Portable"), &f.fenetre);
    b->setGeometry(40, 55, 100, 20);
    auto* court = new QCheckBox(QStringLiteral("Respecter les majuscules/minuscules"), &f.fenetre);
    court->setGeometry(10, 100, 60, 20);
    auto* cp = new QLineEdit(QStringLiteral("69000"), &f.fenetre);
    cp->setMaxLength(5);
    cp->setGeometry(10, 130, 20, 20);
    auto* dehors = new QPushButton(QStringLiteral("OK"), &f.fenetre);
    dehors->setGeometry(280, 150, 60, 30);
    f.Montre();
    f.fenetre.setProperty("ecran_hors_regle", QVariant());
    const QStringList d = Ecran::Defauts(f.fenetre);
    EXPECT_TRUE(Contient(d, "« Annuler » à 10,10 0×0 : trop petit")) << d.join('\n').toStdString();
    EXPECT_TRUE(Contient(d, "« Téléphone » à 10,50 100×20 et QLabel « Portable » à 40,55 100×20 se chevauchent"));
    EXPECT_TRUE(Contient(d, "« Respecter les majuscules/minuscules » à 10,100 60×20 : libellé de"));
    EXPECT_TRUE(Contient(d, "« 69000 » à 10,130 20×20 : texte de"));
    EXPECT_TRUE(Contient(d, "« OK » à 280,150 60×30 : hors de la fenêtre"));
    EXPECT_EQ(d.size(), 5) << d.join('\n').toStdString();
}

TEST(Ecran, CheckerFailsTheTestThatShowsABrokenWindow) {
    EXPECT_NONFATAL_FAILURE(
        {
            FenetreEssai f;
            auto* b = new QPushButton(QStringLiteral("Sauvegarder"), &f.fenetre);
            b->setGeometry(10, 10, 0, 0);
            f.Montre();
        },
        "fenêtre « Essai » (QWidget) : QPushButton « Sauvegarder » à 10,10 0×0 : trop petit pour être vu");
}

TEST(Ecran, ScrolledContentsMustBeReachable) {
    FenetreEssai f;
    f.fenetre.setProperty("ecran_hors_regle", "les défauts sont lus par le test");
    auto* zone = new QScrollArea(&f.fenetre);
    zone->setGeometry(0, 0, 300, 200);
    auto* contenu = new QWidget;
    contenu->resize(280, 600);
    auto* bas = new QPushButton(QStringLiteral("Montant HT"), contenu);
    bas->setGeometry(10, 560, 100, 30);
    zone->setWidget(contenu);
    f.Montre();
    f.fenetre.setProperty("ecran_hors_regle", QVariant());
    // Below the fold but reachable by scrolling: no fault.
    EXPECT_TRUE(Ecran::Defauts(f.fenetre).isEmpty()) << Ecran::Defauts(f.fenetre).join('\n').toStdString();
    // A content widget shorter than what it holds leaves the last fields out of reach.
    contenu->resize(280, 400);
    QApplication::processEvents();
    const QStringList d = Ecran::Defauts(f.fenetre);
    EXPECT_TRUE(Contient(d, "« Montant HT » à 11,561 100×30 : déborde de QWidget à 1,1 280×400")) << d.join('\n').toStdString();
}
