// The form's geometry in twips, with a measurer that gives 100 twips a character: the
// line rules, separators and titles, fixed positions, units, buttons and the final size,
// and the sizes of the large widgets.
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassBouton.h"
#include "recordform/MiseEnPageFiche.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// One hundred twips a character and no use of the second argument make each expected position
// computable by hand: a caption of nine characters is 900 wide.
int Mesure(const QString& texte, bool) { return int(texte.size()) * 100; }

// A field of the form: caption, widget size, and what the case sets.
struct Champ {
    explicit Champ(const QString& l, int w = 1095, int h = 315) : libelle(l), largeur(w), hauteur(h) {}
    QString libelle;
    int largeur = 1095;
    int hauteur = 315;
    bool visible = true;
    QString option;
    QString unite;
    QList<ClassBouton> boutons;
    bool fixer_x = false;
    int x = 0;
    bool fixer_y = false;
    int y = 0;
};

// libelles and valeurs get one entry per field, hidden ones included. unites, boutons and messages
// grow only when the layout returns a place, so their indexes do not follow the field numbers.
struct Resultat {
    QList<PlaceTwips> libelles;
    QList<PlaceTwips> valeurs;
    QList<PlaceTwips> unites;
    QList<PlaceTwips> boutons;
    QList<PlaceTwips> messages;
    int largeur = 0;
    int hauteur = 0;
    int droite = 0;
    int curseur = 0;
};

ClassBouton Bouton(const QString& position, const QString& lib) {
    ClassBouton b;
    b.Position = position;
    b.LibBouton = lib;
    return b;
}

// The build's steps over the fields, as ControlInfo runs them.
Resultat Construit(const QList<Champ>& champs, bool titre = false) {
    // attrs owns the attributes, while liste holds bare pointers to the same objects for
    // CalculeLibelleMax. attrs therefore has to live as long as liste is read.
    QList<std::shared_ptr<ClassAttribut>> attrs;
    QList<const ClassAttribut*> liste;
    for (const Champ& c : champs) {
        auto a = std::make_shared<ClassAttribut>();
        a->Initialisation(c.libelle, c.libelle, "CHAINE", 10, short(attrs.size() + 2));
        a->Visible = c.visible;
        a->OptionIHM = c.option;
        a->unite = c.unite;
        a->FixerPositionX = c.fixer_x;
        a->PositionX = c.x;
        a->FixerPositionY = c.fixer_y;
        a->PositionY = c.y;
        attrs.append(a);
        liste.append(a.get());
    }
    MiseEnPageFiche m(Mesure, 100);
    // The widest caption has to be known before any field is placed, because it fixes the column
    // of the values: with a caption of 900 the values start at 900 + 100 = 1000.
    m.CalculeLibelleMax(liste);
    // The title has to be placed before the first field, as it pushes the whole form down: the
    // first caption goes from 100 to 1135, a shift of 1035.
    if (titre) m.Titre(120, 615);
    Resultat r;
    for (int i = 0; i < champs.size(); ++i) {
        const ClassAttribut& a = *attrs[i];
        const MiseEnPageFiche::Debut d = m.DebutAttribut(a);
        r.libelles << d.libelle;
        if (d.message) r.messages << *d.message;
        // A hidden field passes a size of zero, so it takes no room of its own, yet it still goes
        // through the same sequence of calls as a visible one.
        m.Widget(a.Visible ? champs[i].largeur : 0, a.Visible ? champs[i].hauteur : 0);
        // The size stored here is the one the case asked for, even for a hidden field; only Left
        // and Top come from the layout. GaucheValeur is read before the next field moves it.
        r.valeurs << PlaceTwips{m.GaucheValeur, d.libelle.Top, champs[i].largeur, champs[i].hauteur};
        if (auto u = m.Unite(a, a.unite, d.libelle.Top)) r.unites << *u;
        m.FinWidget(d.libelle);
        // Buttons come after FinWidget and before FinAttribut, so that they follow the value and
        // its unit and still count in the line's extent. A hidden field places none.
        if (a.Visible)
            for (const ClassBouton& b : champs[i].boutons)
                if (auto p = m.Bouton(b, GenreDeBouton(b.LibBouton, "2016", Mesure(b.LibBouton, false)).largeur,
                                      MiseEnPageFiche::HauteurBouton))
                    r.boutons << *p;
        m.FinAttribut();
    }
    // The final size is read once all fields are closed, since each one can push the right and
    // bottom limits further.
    r.largeur = m.Largeur();
    r.hauteur = m.Hauteur();
    r.droite = m.DroiteMax;
    r.curseur = m.Curseur;
    return r;
}

// Six and nine characters, hence 600 and 900 twips with Mesure.
const QString L600 = "xxxxxx";
const QString L900 = "xxxxxxxxx";

} // namespace

TEST(MiseEnPageFiche, LineRulesOfTheCaptions) {
    struct Cas {
        const char* nom;
        QList<Champ> champs;
        bool titre;
        int no_libelle;
        int left;
        int top;
    };
    // The caption of 600 puts the value at 700; with its width of 1455 it ends at 2155, and a
    // field continuing the line starts 100 further, at 2255.
    Champ texte{L600, 1455, 975};
    Champ suite{"ab"};
    suite.option = "A_LA_SUITE";
    Champ cache{"cache"};
    cache.visible = false;
    // Hidden on its own line, a field leaves the next one at 515 as if it were absent. Hidden
    // while continuing a line, it still shifts the next caption by 200, from 2255 to 2455.
    Champ cache_suite = cache;
    cache_suite.option = "A_LA_SUITE";
    // A fixed X applies to the value, not to the caption: the caption is set back by its width and
    // the gap, 3000 - 900 - 100 = 2000.
    Champ fixe{L900};
    fixe.fixer_x = true;
    fixe.x = 3000;
    const QList<Cas> cas = {
        {"after a text box of 1455 with a caption of 600", {texte, suite}, false, 1, 2255, 100},
        {"first field without title", {Champ{"a"}}, false, 0, 0, 100},
        {"first field under a title", {Champ{"a"}}, true, 0, 0, 1135},
        {"second plain field", {Champ{"a"}, Champ{"b"}}, false, 1, 0, 515},
        {"a hidden field between two", {Champ{"a"}, cache, Champ{"b"}}, false, 2, 0, 515},
        {"a hidden field continuing the line", {texte, cache_suite, suite}, false, 2, 2455, 100},
        {"fixed value left", {fixe}, false, 0, 2000, 100},
    };
    for (const Cas& c : cas) {
        const Resultat r = Construit(c.champs, c.titre);
        EXPECT_EQ(r.libelles[c.no_libelle].Left, c.left) << c.nom;
        EXPECT_EQ(r.libelles[c.no_libelle].Top, c.top) << c.nom;
    }
    EXPECT_EQ(Construit({fixe}).valeurs[0].Left, 3000);
}

// The line reads from left to right: value from 1000 to 2095, unit 50 further at 2145 with 200 of
// text plus 100, button touching it at 2445, next caption at 2795 + 100 = 2895.
TEST(MiseEnPageFiche, UnitAndButtonsOnTheLine) {
    Champ c{L900};
    c.unite = "ab";
    c.boutons = {Bouton("A_LA_SUITE", "?")};
    Champ suivant{"z"};
    suivant.option = "A_LA_SUITE";
    const Resultat r = Construit({c, suivant});
    EXPECT_EQ(r.valeurs[0].Left, 1000);
    ASSERT_EQ(r.unites.size(), 1);
    EXPECT_EQ(r.unites[0].Left, 2145);
    EXPECT_EQ(r.unites[0].Width, 300);
    ASSERT_EQ(r.boutons.size(), 1);
    EXPECT_EQ(r.boutons[0].Left, 2445);
    EXPECT_EQ(r.boutons[0].Width, 350);
    EXPECT_EQ(r.libelles[1].Left, 2895);
    // The extent stops at the button's right edge.
    EXPECT_EQ(Construit({c}).droite, 2795);

    // A button off the line starts at the widest caption + 100 on a new line; a following
    // one on the line joins it edge to edge.
    Champ d{L900};
    // The first button drops below the value, at 515, and its height of 325 then counts in the
    // line: the next field starts at 515 + 325 + 100 = 940.
    d.boutons = {Bouton("", "?"), Bouton("A_LA_SUITE", "TEL")};
    const Resultat r2 = Construit({d, Champ{"abc"}});
    ASSERT_EQ(r2.boutons.size(), 2);
    EXPECT_EQ(r2.boutons[0].Left, 1000);
    EXPECT_EQ(r2.boutons[0].Top, 100 + 315 + 100);
    EXPECT_EQ(r2.boutons[1].Left, 1350);
    EXPECT_EQ(r2.libelles[1].Top, 515 + 325 + 100);

    // A hidden field shows no unit.
    Champ cache = c;
    cache.visible = false;
    EXPECT_TRUE(Construit({cache}).unites.isEmpty());
}

TEST(MiseEnPageFiche, SeparatorsAndTitles) {
    Champ premier{"a"};
    premier.option = "SEPARATEUR_AVANT";
    EXPECT_EQ(Construit({premier}).messages[0].Top, 0);
    Champ fixe = premier;
    // With a fixed Y the separator sits 60 above the field: 500 gives 440, and 60 gives exactly 0.
    fixe.fixer_y = true;
    fixe.y = 500;
    EXPECT_EQ(Construit({Champ{"a"}, fixe}).messages[0].Top, 440);
    fixe.y = 60;
    EXPECT_EQ(Construit({Champ{"a"}, fixe}).messages[0].Top, 0);
    Champ cache = premier;
    cache.visible = false;
    EXPECT_TRUE(Construit({cache}).messages.isEmpty());
    // A separator disappears with its hidden field, but a title is kept, because it announces the
    // fields after it as well: it takes the line under "b", at 515.
    Champ titre{"a"};
    titre.option = "TITRE_AVANT";
    titre.visible = false;
    const Resultat r = Construit({Champ{"b"}, titre});
    ASSERT_EQ(r.messages.size(), 1);
    EXPECT_EQ(r.messages[0].Top, 100 + 315 + 100);
    EXPECT_EQ(r.messages[0].Height, 300);

    // The limit applies to the table as a whole: ten separators pass and the eleventh is refused.
    QList<Champ> onze(11, premier);
    EXPECT_THROW(Construit(onze), FicheRefusee);
    // This block only compares the wording. It would pass silently if nothing were thrown, which
    // is why EXPECT_THROW comes first.
    try {
        Construit(onze);
    } catch (const FicheRefusee& f) {
        EXPECT_EQ(f.message, "Le nombre d'attribut MESSAGE est limité à 10 (par table)");
    }
    EXPECT_NO_THROW(Construit(QList<Champ>(10, premier)));
}

// Without a visible field only the margins remain, 200 by 300. A title adds 1035 to the height and
// nothing to the width. One field of caption "ab" has its value at 200 + 100 = 300.
TEST(MiseEnPageFiche, SizeOfTheForm) {
    Champ cache{"a"};
    cache.visible = false;
    const Resultat vide = Construit({cache});
    EXPECT_EQ(vide.largeur, 200);
    EXPECT_EQ(vide.hauteur, 300);
    const Resultat titre = Construit({cache}, true);
    EXPECT_EQ(titre.largeur, 200);
    EXPECT_EQ(titre.hauteur, 1335);
    const Resultat un = Construit({Champ{"ab"}});
    EXPECT_EQ(un.largeur, 300 + 1095 + 200);
    EXPECT_EQ(un.hauteur, 100 + 315 + 300);
}

// The limit of 200 captions counts fields, not visible captions, so hiding some does not make room
// for more.
TEST(MiseEnPageFiche, TheCaptionCapacityCountsHiddenCaptions) {
    Champ cache{"a"};
    cache.visible = false;
    EXPECT_NO_THROW(Construit(QList<Champ>(200, cache)));
    EXPECT_THROW(Construit(QList<Champ>(201, cache)), FicheRefusee);
}

TEST(MiseEnPageFiche, SizesOfTheLargeWidgets) {
    struct Cas {
        const char* type;
        bool web;
        std::optional<int> largeur;
        std::optional<int> hauteur;
    };
    // The default size is the room left less 300: 12000 - 2500 - 300 = 9200 and 8000 - 400 - 300 =
    // 7300. An unreadable width falls back to that default, whereas a negative number gives no
    // size at all, and each dimension is judged apart.
    const Cas cas[] = {
        {"ZONE_CARTO", false, 9200, 7300},
        {"ZONE_CARTO:6000:4000", false, 6000, 4000},
        {"ZONE_CARTO:large:4000", false, 9200, 4000},
        {"ZONE_CARTO:-5", false, std::nullopt, std::nullopt},
        {"ZONE_CARTO:100:-5", false, 100, std::nullopt},
        {"ZONE_WEB|1500|3000|http://a", true, std::nullopt, 3000},
        {"ZONE_WEB", true, 9200, 7300},
    };
    for (const Cas& c : cas) {
        const TaillesFiche::Taille t = c.web ? TaillesFiche::ZoneWeb(c.type, 2500, 400, 12000, 8000)
                                             : TaillesFiche::ZoneCarto(c.type, 2500, 400, 12000, 8000);
        EXPECT_EQ(t.largeur, c.largeur) << c.type;
        EXPECT_EQ(t.hauteur, c.hauteur) << c.type;
    }
    // Both heights without the option fit 300 a line plus 1000: 10 lines give 4000 and 120 lines
    // give 37000, so no ceiling applies at that count.
    EXPECT_EQ(TaillesFiche::HauteurTableur(10, false, 0), 4000);
    EXPECT_EQ(TaillesFiche::HauteurTableur(120, false, 0), 37000);
    EXPECT_EQ(TaillesFiche::HauteurTableur(3, true, 1100), 4300);
}

TEST(MiseEnPageFiche, ButtonKinds) {
    struct Cas {
        const char* lib;
        const char* theme;
        const char* image;
        int largeur;
        const char* caption;
    };
    // Known names are matched whatever their case and give a picture of fixed width 350 with no
    // caption; the theme selects the picture's variant. Other names keep their text, plus 200
    // around it: 400 + 200 for "Voir". An icon file that is absent still keeps the width of 350.
    const Cas cas[] = {
        {"?", "2015", "aide", 350, ""},
        {"?", "2011", "aide2011", 350, ""},
        {"?", "2014", "aide2012", 350, ""},
        {"new_email", "2015", "new_email", 350, ""},
        {"NEW_EMAIL", "2016", "new_email2012", 350, ""},
        {"Travail", "2016", "travail", 350, ""},
        {"archive", "2016", "archive", 350, ""},
        {"Voir", "2016", "", 400 + 200, "Voir"},
        {"ICONE:\\absent.png", "2016", "", 350, ""},
    };
    for (const Cas& c : cas) {
        const GenreBouton g = GenreDeBouton(c.lib, c.theme, Mesure(c.lib, false));
        EXPECT_EQ(g.image, c.image) << c.lib;
        EXPECT_EQ(g.largeur, c.largeur) << c.lib;
        EXPECT_EQ(g.caption, c.caption) << c.lib;
    }
    EXPECT_EQ(GenreDeBouton("ARCHIVE", "2016", 0).aide, "Archives");
}
