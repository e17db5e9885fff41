// The import confirmation: each button's answer, Enter for "Remplacer", the close box for
// "ANNULER".
#include "core/ClassUneAdresse.h"
#include "tests/support/Ecran.h"
#include "grid/frmConfirmImport.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(frmConfirmImport, EveryWayOutGivesItsAnswer) {
    const std::pair<const char*, const char*> boutons[] = {{"Remplacer", "REMPLACER"},
                                                           {"RemplacerTout", "REMPLACER_TOUT"},
                                                           {"Creer", "CREER"},
                                                           {"CreerTout", "CREER_TOUT"},
                                                           {"Annuler", "ANNULER"},
                                                           {"<Entrée>", "REMPLACER"},
                                                           {"<fermeture>", "ANNULER"}};
    for (const auto& [bouton, code] : boutons) {
        SCOPED_TRACE(bouton);
        ClassUneAdresse res;
        // A value that is no answer shows that Initialisation itself writes "ANNULER". The answer
        // is therefore set before any button is pressed.
        res.Selection = "avant";
        frmConfirmImport f;
        f.Initialisation("P001 ", res);
        EXPECT_EQ(res.Selection, "ANNULER");
        EXPECT_EQ(f.windowTitle(), "Remplacer l'élément existant ?");
        EXPECT_EQ(f.EltTrouve->text(), "P001 ");
        // exec() blocks until the form closes, so the action is queued first and runs inside its
        // event loop. The name is copied into the lambda, and using f as context drops the call if
        // the form is gone.
        QTimer::singleShot(0, &f, [&f, b = QString(bouton)] {
            // The key goes to the window and not to a button, which checks the default button.
            if (b == "<Entrée>") QTest::keyClick(&f, Qt::Key_Return);
            else if (b == "<fermeture>") f.close();
            else Ecran::Clique(f.findChild<QPushButton*>(b));
        });
        f.exec();
        EXPECT_EQ(res.Selection, code);
    }
    // The captions are read on a form that was never initialised, so they do not depend on
    // Initialisation.
    frmConfirmImport f;
    QStringList textes;
    for (QPushButton* b : {f.Remplacer, f.RemplacerTout, f.Creer, f.CreerTout, f.Annuler}) textes << b->text();
    EXPECT_EQ(textes, QStringList({"Remplacer", "Toujours remplacer", "Créer", "Toujours créer", "Annuler"}));
}

} // namespace
