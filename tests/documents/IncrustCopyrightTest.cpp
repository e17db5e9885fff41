// The burnt-in text dialog: its settings file read tolerantly and written whole, the
// previews that leave the picture alone, the © sign at the caret.
#include "PhotosEssai.h"

#include "core/Codec.h"
#include "core/Disque.h"
#include "core/modele/ClassIncrustCopyright.h"
#include "documents/ReglagesCopyright.h"
#include "documents/ZonePhoto.h"
#include "documents/frmIncrustCopyright.h"
#include "tests/support/Ecran.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

class Incrustation : public PhotosEssai {
protected:
    // The "<absent>" fallback lets a test tell a settings file that cannot be read from one that
    // is there but empty.
    QString Reglages() const { return Disque::LitTexte(dossier.Programme() + "\\copyright_photo.dat").value_or("<absent>"); }
    void Ecrit(const QString& texte) const { dossier.Ecrit("copyright_photo.dat", Codec::VersAnsi(texte)); }
};

} // namespace

// Each setting is optional on its own, so a bad line costs only that setting. In the third case
// "au centre", "rouge", "9" and "oui" are all rejected and all four stay unset, while a lone "GRAS
// 0" gives a real false, distinct from unset.
TEST(ReglagesCopyright, ReadsKnownKeysInAnyOrderAndSkipsWhatCannotApply) {
    struct Cas {
        const char* texte;
        const char* position;
        int couleur;
        const char* taille;
        int gras;
    };
    // -1: left unset.
    const Cas cas[] = {
        {"", "", -1, "", -1},
        {"GRAS\t1\r\nPOSITION\t9 - En bas à droite\r\nAUTRE\tx\r\nsans tab\r\nCOULEUR\t255\r\nTAILLE\t12\r\n",
         "9 - En bas à droite", 255, "12", 1},
        {"POSITION\tau centre\r\nCOULEUR\trouge\r\nTAILLE\t9\r\nGRAS\toui\r\n", "", -1, "", -1},
        {"GRAS\t0\r\n", "", -1, "", 0},
    };
    // The fallbacks turn an unset value into "" or -1, which lets one table describe both
    // outcomes. The file's order does not matter: the second case starts with GRAS and still fills
    // everything, past an unknown key and a line without a tab.
    for (const Cas& c : cas) {
        const ReglagesCopyright::Reglages r = ReglagesCopyright::Lit(QString::fromUtf8(c.texte));
        EXPECT_EQ(r.position.value_or(""), QString::fromUtf8(c.position)) << c.texte;
        EXPECT_EQ(r.couleur.value_or(-1), c.couleur) << c.texte;
        EXPECT_EQ(r.taille.value_or(""), QString::fromUtf8(c.taille)) << c.texte;
        EXPECT_EQ(r.gras ? int(*r.gras) : -1, c.gras) << c.texte;
    }
    // A text holding a TAB is read back only up to it.
    EXPECT_EQ(*ReglagesCopyright::Lit("TEXTE_COPYRIGHT\tavant\taprès\r\n").texte, "avant");
    // The last three arguments are bold, underlined and italic, in the order the file lists them:
    // true, false, true gives GRAS 1, SOULIGNE 0, ITALIQUE 1. Swapping two of them would compile
    // without a word.
    EXPECT_EQ(ReglagesCopyright::Texte("© Durand", "9 - En bas à droite", 255, "12", true, false, true),
              QString::fromUtf8("TEXTE_COPYRIGHT\t© Durand\r\nPOSITION\t9 - En bas à droite\r\nCOULEUR\t255\r\n"
                                "TAILLE\t12\r\nGRAS\t1\r\nSOULIGNE\t0\r\nITALIQUE\t1\r\n"));
}

TEST_F(Incrustation, AFirstUseOpensOnTheDefaultsAndLeavesAnEmptyFile) {
    ClassIncrustCopyright params;
    // Filled beforehand so that the check after Annuler means something: a cancelled dialog must
    // hand back an empty text, not the one it was given.
    params.LeCopyright = "garde";
    frmIncrustCopyright d;
    d.Initialisation(params, nullptr);
    d.show();
    EXPECT_EQ(d.windowTitle(), "Incrustation d'un texte ou d'un copyright");
    EXPECT_EQ(d.LeCopyright->text(), "");
    EXPECT_EQ(d.Position->currentText(), QString::fromUtf8("1 - En haut à gauche"));
    EXPECT_EQ(d.Taille->currentText(), "8");
    EXPECT_EQ(d.CouleurChoisie(), 0);
    EXPECT_FALSE(d.Gras->isChecked() || d.Italique->isChecked() || d.Souligne->isChecked());
    Ecran::Clique(d.Annuler);
    EXPECT_EQ(params.LeCopyright, "");
    // An empty string, not "<absent>": the file exists after a first use even though nothing was
    // confirmed.
    EXPECT_EQ(Reglages(), "");
}

TEST_F(Incrustation, OkFillsTheDescriptionAndWritesTheSevenLines) {
    // "nulle part" matches no entry, so the list falls back to its first position, while the size,
    // the italic and the colour of the same file still apply.
    Ecrit("TAILLE\t14\r\nPOSITION\tnulle part\r\nITALIQUE\t1\r\nCOULEUR\t65280\r\n");
    ClassIncrustCopyright params;
    frmIncrustCopyright d;
    d.Initialisation(params, nullptr);
    d.show();
    EXPECT_EQ(d.Position->currentIndex(), 0);
    EXPECT_TRUE(d.Italique->isChecked());
    d.LeCopyright->setText("Durand");
    d.LeCopyright->setCursorPosition(0);
    Ecran::Clique(d.InsertCopyright);
    EXPECT_EQ(d.LeCopyright->text(), QString::fromUtf8("©Durand"));
    // The caret moves past the inserted sign, from 0 to 1, so typing goes on after it.
    EXPECT_EQ(d.LeCopyright->cursorPosition(), 1);
    // With a selection the sign goes before it, and the selection stays.
    d.LeCopyright->setSelection(1, 3);
    Ecran::Clique(d.InsertCopyright);
    // The selection covers "Dur", from 1 to 4 in "©Durand". Inserting the usual way would replace
    // it; the sign goes in at 1 and the same three letters stay selected.
    EXPECT_EQ(d.LeCopyright->text(), QString::fromUtf8("©©Durand"));
    EXPECT_EQ(d.LeCopyright->selectedText(), "Dur");
    // The index counts from 0, so 8 is the entry numbered 9, bottom right.
    d.Position->setCurrentIndex(8);
    d.Gras->setChecked(true);
    Ecran::Clique(d.Valider);
    EXPECT_EQ(params.LeCopyright, QString::fromUtf8("©©Durand"));
    EXPECT_EQ(params.Position, QString::fromUtf8("9 - En bas à droite"));
    // Colour and size were not touched in the dialog: they come from the file read on opening and
    // must survive into both the result and the rewritten file.
    EXPECT_EQ(params.Couleur, 65280);
    EXPECT_EQ(params.Taille, 14);
    EXPECT_TRUE(params.Gras && params.Italique && !params.Souligne);
    EXPECT_EQ(Reglages(), QString::fromUtf8("TEXTE_COPYRIGHT\t©©Durand\r\nPOSITION\t9 - En bas à droite\r\nCOULEUR\t65280\r\n"
                                            "TAILLE\t14\r\nGRAS\t1\r\nSOULIGNE\t0\r\nITALIQUE\t1\r\n"));
}

TEST_F(Incrustation, AFileThatCannotBeWrittenStillBurnsAndSaysSo) {
    // A folder in the way of the settings file.
    Fichier("copyright_photo.dat/bouchon", "x");
    ClassIncrustCopyright params;
    frmIncrustCopyright d;
    d.Initialisation(params, nullptr);
    d.show();
    d.LeCopyright->setText("Texte");
    Ecran::Clique(d.Valider);
    // Saving the settings is secondary: the description is filled in as usual, and the failure
    // costs a single message.
    EXPECT_EQ(params.LeCopyright, "Texte");
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().appels[0].demande.texte,
              QString::fromUtf8("Erreur lors de l'écriture du fichier: ") + dossier.Programme() + "\\copyright_photo.dat");
    EXPECT_EQ(Repondeur().appels[0].demande.titre, "Attention");
}

// The zone keeps two things apart: the picture itself, given back by Image(), and the pixmap on
// the screen. The preview may only touch the second, or trying out a text would change the picture
// before the user confirms.
TEST_F(Incrustation, PreviewsDrawOnTheScreenOnly) {
    ZonePhoto photo;
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    photo.SetImage(image);
    ClassIncrustCopyright params;
    frmIncrustCopyright d;
    d.Initialisation(params, &photo);
    d.show();
    d.LeCopyright->setText("MMMM");
    const QImage montree = photo.pixmap().toImage();
    // Looks for one pixel that is not white in the top left 100 by 40, where the default first
    // position puts the text. The loops stop at the first one found.
    bool encre = false;
    for (int y = 0; y < 40 && !encre; ++y)
        for (int x = 0; x < 100 && !encre; ++x) encre = montree.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_TRUE(encre) << "the preview shows at the top left";
    EXPECT_EQ(photo.Image(), image);
    Ecran::Clique(d.Annuler);
}
