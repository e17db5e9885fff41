// Copied rows on the system clipboard: the visible columns' plain text, without no-break
// spaces, in the order the rows were chosen; read back in this program, and under Xvfb by
// another program (xclip).
#include "core/EtatApplication.h"
#include "core/services/MultiUser.h"
#include "grid/ControlTableur.h"
#include "platform/grille/GrilleFlex.h"
#include "tests/grid/TablesEssai.h"
#include "tests/support/EcranControles.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Xvfb.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString NBSP(QChar(0x00A0));

// Copies rows 2 and 1 of a small table shown on screen; returns what the grid clipboard holds.
QString CopieDeuxLignes(ControlTableur& grille, DossierTemporaire& dossier) {
    G_frmMain().G_AppPath = dossier.Programme();
    MultiUser::G_Utilisateur = "DEFAUT";
    auto t = TableAvecCle("Clients");
    t->CopierColler = t->Modification = t->Modification_tmp = t->ModeEcriture = true;
    AjouteColonne(*t, "Nom", "CHAINE", 900);
    AjouteColonne(*t, "Cache", "CHAINE", 0, false);
    AjouteColonne(*t, "Prix", "NUMERIQUE", 900);
    AjouteColonne(*t, "Etroit", "CHAINE", 100);
    grille.Initialisation(BdEssai(), t, "", false, false, "SELECT", nullptr, "", -1);
    grille.AddLignes("0000001\tDupont\tsecret\t1" + NBSP + "234,50\tx\r\n0000002\tMartin\t\t7,00\ty", false, false,
                     true, true);
    // Small enough for the 800×600 screen of Xvfb.
    grille.resize(600, 300);
    grille.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&grille, DelaiAttente));
    // Row 2 clicked, row 1 added with Ctrl, then "Copier" in the right click's menu.
    Ecran::CliqueCellule(*grille.FlexGrid, 2, 2);
    Ecran::CliqueCellule(*grille.FlexGrid, 1, 2, Qt::LeftButton, Qt::ControlModifier);
    Ecran::QuandMenu(&grille, "Copier");
    Ecran::CliqueCellule(*grille.FlexGrid, 1, 2, Qt::RightButton);
    return G_frmMain().G_presse_papier;
}

const QString TexteAttendu = "Martin\t7,00\t\r\nDupont\t1234,50\t";

TEST(PressePapier, VisibleColumnsAsPlainTextBesideTheGridClipboard) {
    DossierTemporaire dossier;
    ControlTableur grille;
    const QString interne = CopieDeuxLignes(grille, dossier);
    // The grid clipboard keeps every column and the no-break space.
    EXPECT_EQ(interne, "Clients\r\n0000002\tMartin\t\t7,00\ty\r\n0000001\tDupont\tsecret\t1" + NBSP + "234,50\tx");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), TexteAttendu);
}

// Run again under Xvfb, where the clipboard is the X server's and another program reads it.
TEST(PressePapier, AnotherProgramReadsItUnderXvfb) {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        DossierTemporaire dossier;
        ControlTableur grille;
        CopieDeuxLignes(grille, dossier);
        // xclip asks this program for the selection: events must run while it reads.
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"), {"-o", "-selection", "clipboard"});
        ASSERT_TRUE(xclip.waitForStarted());
        EXPECT_TRUE(QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, DelaiAttente));
        EXPECT_EQ(QString::fromUtf8(xclip.readAllStandardOutput()), TexteAttendu);
        return;
    }
    ASSERT_FALSE(QStandardPaths::findExecutable("xclip").isEmpty()) << "xclip absent";
    const RelanceXvfb r = RelanceSousXvfb("PressePapier.AnotherProgramReadsItUnderXvfb");
    ASSERT_TRUE(r.erreur.isEmpty()) << r.erreur.toStdString();
    EXPECT_EQ(r.code, 0) << r.sortie.toStdString();
    EXPECT_TRUE(r.sortie.contains("[  PASSED  ] 1 test")) << r.sortie.toStdString();
}

} // namespace
