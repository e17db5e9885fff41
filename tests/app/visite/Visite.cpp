#include "tests/app/visite/Visite.h"

#include "controls/ControlMenuBar.h"
#include "controls/ControlMenuXP.h"
#include "controls/ControlOnglet.h"
#include "core/Codec.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "grid/ControlTableur.h"
#include "grid/liaison/frmEditTableFils.h"
#include "platform/grille/GrilleFlex.h"
#include "recordform/ControlInfo.h"
#include "recordform/frmEditInfosFils.h"
#include "recordform/frmEditOnglets.h"
#include "tests/support/EcranControles.h"
#include "tests/support/Xvfb.h"

#include <QAbstractButton>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QProcess>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace Visite {

namespace {

// The depth of windows opened from windows that the walk follows; deeper ones are only
// looked at and closed.
int g_profondeur = 0;
constexpr int ProfondeurMax = 3;

struct Profondeur {
    Profondeur() { ++g_profondeur; }
    ~Profondeur() { --g_profondeur; }
};

} // namespace

int ProfondeurCourante() { return g_profondeur; }
int ProfondeurMaximale() { return ProfondeurMax; }
void FixeProfondeur(int profondeur) { g_profondeur = profondeur; }

namespace {

// The table shown in the main window's grid.
QString TableCourante() {
    const auto& t = G_frmMain().G_TableCourante;
    return t ? t->NomTable : QString();
}

// The types whose cell opens a window, a picker or a program when it is clicked.
bool CelluleActive(const QString& type) {
    for (const char* debut : {"INFOS", "TABLO", "TABLE", "PHOTO", "DOCUMENT", "HTML", "DESC_GRAPHIQUE",
                              "INFO_REF_STOCK", "ZONE_CARTO", "LETTRE", "COULEUR"})
        if (type.startsWith(QLatin1String(debut))) return true;
    return false;
}

QString NomBouton(const QAbstractButton& b, const QWidget& fiche) {
    // A field's button carries the field's number.
    bool nombre = false;
    const int n = b.property("Tag").toInt(&nombre);
    if (const auto* f = qobject_cast<const ControlInfo*>(&fiche); nombre && f && f->TableFiche() && n >= 1 &&
                                                                  n <= f->TableFiche()->ListeAttribut.Count())
        return QStringLiteral("du champ ") + f->TableFiche()->ListeAttribut.at(n - 1)->Libelle;
    if (!b.text().isEmpty()) return b.text();
    if (!b.toolTip().isEmpty()) return b.toolTip();
    return QString::fromLatin1(b.metaObject()->className()) +
           (b.objectName().isEmpty() ? QString() : ' ' + b.objectName());
}

// The grids a widget holds that are not part of the record form itself.
bool DansUneGrille(const QWidget* w, const QWidget* fiche) {
    for (const QWidget* p = w->parentWidget(); p && p != fiche; p = p->parentWidget())
        if (p->inherits("ControlTableur")) return true;
    return false;
}

// Brings a control of a record form whole into its pane, as the user does: clicks on the
// arrows of the pane's scroll bars until it shows (or the bar goes no further).
void AmeneEnVue(QWidget& w) {
    QWidget* pane = nullptr;
    for (QWidget* p = w.parentWidget(); p && !pane; p = p->parentWidget())
        if (p->property("ecran_defilant").toBool()) pane = p;
    if (!pane || !pane->parentWidget()) return;
    QScrollBar* verticale = nullptr;
    QScrollBar* horizontale = nullptr;
    for (QScrollBar* s : pane->parentWidget()->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
        if (s->isVisible()) (s->orientation() == Qt::Vertical ? verticale : horizontale) = s;
    for (int essai = 0; essai < 500; ++essai) {
        const QRect r(w.mapTo(pane, QPoint(0, 0)), w.size());
        QScrollBar* s = nullptr;
        bool suite = false;
        if (verticale && r.top() < 0) s = verticale;
        else if (verticale && r.bottom() >= pane->height() && r.top() > 0) s = verticale, suite = true;
        else if (horizontale && r.left() < 0) s = horizontale;
        else if (horizontale && r.right() >= pane->width() && r.left() > 0) s = horizontale, suite = true;
        if (!s) return;
        const int avant = s->value();
        const QPoint fleche = s->orientation() == Qt::Vertical
                                  ? QPoint(s->width() / 2, suite ? s->height() - 3 : 2)
                                  : QPoint(suite ? s->width() - 3 : 2, s->height() / 2);
        if (!Ecran::Clique(s, Qt::LeftButton, fleche)) return;
        QApplication::processEvents();
        if (s->value() == avant) return;
    }
}

} // namespace

bool SurEcranXvfb() {
    QString sortie;
    // An area of the walk takes well under this on a loaded machine.
    if (SurEcranX(QStringLiteral("1280x1024x24"), 280000, &sortie)) return true;
    // The run's count, said here too.
    for (const QString& ligne : sortie.split('\n'))
        if (ligne.startsWith(QStringLiteral("éditeurs ouverts"))) std::printf("%s\n", ligne.toUtf8().constData());
    return false;
}

void VisiteDemo::SetUp() {
    DossierAppli::SetUp();
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    // The small programs beside the edition, as scripts/run.sh lays them out.
    for (const char* nom : {"monnexa", "pretoval", "tarivo"})
        ASSERT_TRUE(QFile::link(QStringLiteral(QV_BIN_DIR "/") + nom, appli.Local() + '/' + nom)) << nom;
    Repondeur().Vide();
}

void VisiteDemo::Promene(const std::function<void(Promenade&)>& marche, const QStringList& changes) {
    const QMap<QString, QByteArray> avant = ContenusDossier(appli.Local());
    Bilan() = BilanEditeurs();
    ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                  // The start-up said nothing: the walk begins on a window that asked nothing.
                  EXPECT_TRUE(Repondeur().appels.isEmpty())
                      << "au démarrage : " << Repondeur().Textes().join(" | ").toStdString();
                  Repondeur().Vide();
                  Promenade p(f);
                  p.VisiteFenetres("frmEditOnglets", [&p](QWidget& w) { VisiteFiche(p, w); });
                  p.VisiteFenetres("frmEditInfosFils", [&p](QWidget& w) {
                      auto& d = static_cast<frmEditInfosFils&>(w);
                      QPointer<QWidget> garde(&w);
                      if (g_profondeur < ProfondeurMax) {
                          Profondeur profondeur;
                          VisiteBoutonsFiche(p, *d.ControlInfo);
                          if (garde) VisiteGrillesFiche(p, *d.ControlInfo);
                      }
                      if (garde)
                          p.Etape(QStringLiteral("Annuler"), [&] { p.Ferme(*garde); },
                                  [&] { return !garde || !garde->isVisible(); });
                  });
                  p.VisiteFenetres("frmEditTableFils", [&p](QWidget& w) {
                      auto& t = static_cast<frmEditTableFils&>(w);
                      QPointer<QWidget> garde(&w);
                      if (g_profondeur < ProfondeurMax && t.Tableur && t.Tableur->isVisible()) {
                          Profondeur profondeur;
                          VisiteBarre(p, *t.Tableur);
                          if (garde && t.Tableur) VisiteEditeurs(p, *t.Tableur, false);
                      }
                      if (garde)
                          p.Etape(QStringLiteral("Annuler"), [&] { p.Ferme(*garde); },
                                  [&] { return !garde || !garde->isVisible(); });
                  });
                  p.VisiteFenetres("QFileDialog", [](QWidget& w) { static_cast<QFileDialog&>(w).reject(); });
                  marche(p);
              }),
              0);
    // The closing, once the walk is over, asks nothing: every table was left saved and the
    // demo asks for no backup.
    EXPECT_TRUE(Repondeur().appels.isEmpty()) << "à la fermeture : " << Repondeur().Textes().join(" | ").toStdString();
    const QMap<QString, QByteArray> apres = ContenusDossier(appli.Local());
    if (const QString garde = qEnvironmentVariable("QV_VISITE_GARDE"); !garde.isEmpty())
        QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), appli.Local(), garde});
    std::printf("éditeurs ouverts: %d, listes ouvertes: %d\n", Bilan().editeurs, Bilan().listes);
    if (!qEnvironmentVariableIsEmpty("QV_VISITE_JOURNAL")) {
        QStringList genres(Bilan().genres.begin(), Bilan().genres.end());
        genres.sort();
        std::fprintf(stderr, "VISITE genres ouverts : %s\n", genres.join(", ").toUtf8().constData());
        for (const QString& c : Bilan().sans_clavier)
            std::fprintf(stderr, "VISITE sans chemin au clavier : %s\n", c.toUtf8().constData());
        for (auto g = Bilan().deplacements.cbegin(); g != Bilan().deplacements.cend(); ++g) {
            QStringList genres(g.value().begin(), g.value().end());
            genres.sort();
            std::fprintf(stderr, "VISITE Echap, Tab, Entrée : %s : %s\n", g.key().toUtf8().constData(),
                         genres.join(", ").toUtf8().constData());
        }
    }
    // The cells the walk chose in lists of main grids, file by file: their files differ there only.
    QMap<QString, QList<Changement>> voulus;
    for (const Changement& c : Bilan().changements) voulus[QString(c.fichier).replace('\\', '/')] << c;
    QStringList changes_vues;
    for (auto i = avant.begin(); i != avant.end(); ++i) {
        const auto j = apres.find(i.key());
        if (j == apres.end()) changes_vues << i.key() + QStringLiteral(" (effacé)");
        else if (*j != *i) changes_vues << i.key();
    }
    for (auto v = voulus.begin(); v != voulus.end(); ++v) {
        if (changes.contains(v.key())) continue;
        for (const QString& defaut : CellulesChangees(avant.value(v.key()), apres.value(v.key()), v.value()))
            ADD_FAILURE() << v.key().toStdString() << " : " << defaut.toStdString();
    }
    for (const QString& c : changes_vues) {
        if (changes.contains(c) || voulus.contains(c)) continue;
        // The first line that differs tells what was written.
        const QList<QByteArray> a = avant.value(c).split('\n'), b = apres.value(c).split('\n');
        qsizetype i = 0;
        while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
        ADD_FAILURE() << "la promenade a changé " << c.toStdString() << "\n  avant : "
                      << a.value(i).left(300).toHex(' ').toStdString() << "\n  après : " << b.value(i).left(300).toHex(' ').toStdString();
    }
}

QStringList CellulesChangees(const QByteArray& avant, const QByteArray& apres, const QList<Changement>& voulus) {
    // Rows by their key (the first field), fields by the header's names.
    const auto lit = [](const QByteArray& fichier, QStringList& entete) {
        QMap<QString, QStringList> lignes;
        const QStringList texte = Codec::DepuisAnsi(fichier).split(QStringLiteral("\r\n"));
        for (qsizetype i = 0; i < texte.size(); ++i) {
            const QStringList champs = texte.at(i).split('\t');
            if (i == 0) entete = champs;
            else if (!texte.at(i).isEmpty()) lignes.insert(champs.first(), champs);
        }
        return lignes;
    };
    QStringList entete_avant, entete_apres, defauts;
    const QMap<QString, QStringList> a = lit(avant, entete_avant), b = lit(apres, entete_apres);
    if (entete_avant != entete_apres) return {QStringLiteral("son en-tête a changé")};
    // The last value chosen in each cell.
    QMap<QPair<QString, QString>, QString> attendus;
    for (const Changement& c : voulus) attendus[{c.cle, c.champ}] = c.valeur;
    QSet<QString> cles(a.keyBegin(), a.keyEnd());
    for (const QString& k : b.keys()) cles.insert(k);
    for (const QString& cle : cles) {
        if (!a.contains(cle) || !b.contains(cle)) {
            defauts << QStringLiteral("la ligne %1 %2").arg(cle, a.contains(cle) ? "a disparu" : "est apparue");
            continue;
        }
        const QStringList& x = a[cle];
        const QStringList& y = b[cle];
        for (qsizetype i = 1; i < entete_avant.size(); ++i) {
            const QString champ = entete_avant.at(i);
            const QString v_avant = x.value(i), v_apres = y.value(i);
            const auto attendu = attendus.constFind({cle, champ});
            if (attendu != attendus.constEnd()) {
                if (v_apres != *attendu)
                    defauts << QStringLiteral("ligne %1, %2 : « %3 » choisi, « %4 » enregistré").arg(cle, champ, *attendu, v_apres);
            } else if (v_apres != v_avant) {
                defauts << QStringLiteral("ligne %1, %2 : « %3 » devenu « %4 » sans que la promenade le change")
                               .arg(cle, champ, v_avant.left(80), v_apres.left(80));
            }
        }
    }
    return defauts;
}

QStringList TablesDeCategorie(frmMain& f, const QString& categorie) {
    QStringList l;
    for (int i = 0; i < f.MenuXP->nb_categories(); ++i) {
        const UneCategorie& c = f.MenuXP->Categorie(i);
        if (c.Libelle != categorie && c.Cle != categorie) continue;
        for (const UneTableMenu& t : c.tables) l << t.Cle;
    }
    EXPECT_FALSE(l.isEmpty()) << "le menu latéral n'a pas de catégorie " << categorie.toStdString();
    return l;
}

// A row chosen, as a user chooses the row a function works on: a click on its first column
// that opens nothing.
void ChoisitLigne(ControlTableur& grille, int r) {
    GrilleFlex& g = *grille.FlexGrid;
    if (g.Rows() <= r || r < g.FixedRows() || !g.isVisible()) return;
    for (int c = g.FixedCols(); c < g.Cols(); ++c) {
        if (g.isColumnHidden(c - g.FixedCols()) || g.columnWidth(c - g.FixedCols()) <= 0) continue;
        const ClassAttribut* a = grille.Attribut(c);
        if (a && CelluleActive(a->TypeAttr)) continue;
        // A cell that a button set beside another one covers is not where the user clicks.
        const auto point = Ecran::PointCellule(g, r, c);
        if (!point) continue;
        const QWidget* dessus = grille.childAt(g.viewport()->mapTo(&grille, *point));
        if (dessus && dessus != g.viewport() && !g.viewport()->isAncestorOf(dessus)) continue;
        Ecran::CliqueCellule(g, r, c);
        return;
    }
}

void ChoisitPremiereLigne(ControlTableur& grille) { ChoisitLigne(grille, 1); }

void VisiteBarre(Promenade& p, ControlTableur& grille) {
    QPointer<ControlTableur> g(&grille);
    // A chooser's grid has no bar to click.
    if (!grille.MenuXP->isVisible()) return;
    QList<UnBouton> boutons;
    for (int i = 0; i < grille.MenuXP->nb_boutons(); ++i) boutons << grille.MenuXP->Bouton(i);
    for (const UnBouton& b : boutons) {
        if (!g) return;
        // The buttons that add or remove rows are walked by VisiteLignes.
        if (BoutonsLignes().contains(b.Cle)) continue;
        ChoisitPremiereLigne(*g);
        if (b.ss_boutons.isEmpty()) {
            // "Actualiser" reads the rows again, a formulas' function computes them again, in place.
            const bool en_place = b.Cle == QLatin1String("Actualiser") ||
                                  b.tag_bouton.startsWith(QLatin1String("CALCUL_FORMULES"));
            p.Etape(b.Libelle, [&] { Ecran::CliqueBarre(*g->MenuXP, b.Cle); }, [en_place] { return en_place; });
            continue;
        }
        for (const UnSsBouton& s : b.ss_boutons) {
            if (!g) return;
            ChoisitPremiereLigne(*g);
            if (s.Libelle == QLatin1String("-")) continue;
            // A filter entry filters the rows in place.
            const bool filtre = s.Cle.startsWith(QLatin1String("FILTRE_"));
            p.Etape(b.Libelle + QStringLiteral(" › ") + s.Libelle,
                    [&] { Ecran::CliqueSsBouton(*g->MenuXP, b.Cle, s.Libelle); },
                    [filtre] { return filtre; });
        }
        // The filters tried, the rows are shown whole again, as the user leaves them.
        for (const UnSsBouton& s : b.ss_boutons)
            if (g && s.Cle == QLatin1String("FILTRE_0"))
                p.Etape(b.Libelle + QStringLiteral(" › ") + s.Libelle + QStringLiteral(" de nouveau"),
                        [&] { Ecran::CliqueSsBouton(*g->MenuXP, b.Cle, s.Libelle); }, [] { return true; });
    }
    if (g) VisiteLignes(p, *g);
}

const QStringList& BoutonsLignes() {
    static const QStringList cles = {"NewArticle", "DelArticle", "Titre", "Separateur", "SsTotaux"};
    return cles;
}

void VisiteLignes(Promenade& p, ControlTableur& grille) {
    QPointer<ControlTableur> g(&grille);
    if (!grille.MenuXP->isVisible()) return;
    QMap<QString, UnBouton> boutons;
    for (int i = 0; i < grille.MenuXP->nb_boutons(); ++i)
        if (BoutonsLignes().contains(grille.MenuXP->Bouton(i).Cle))
            boutons.insert(grille.MenuXP->Bouton(i).Cle, grille.MenuXP->Bouton(i));
    const auto lignes = [&] { return g ? g->FlexGrid->Rows() : -1; };
    // Each button that adds a row adds one after the row chosen; the walk removes it at once,
    // answering the delete question "OK", so that the table is left as it was.
    for (const char* cle : {"NewArticle", "Titre", "Separateur", "SsTotaux"}) {
        if (!g || !boutons.contains(QLatin1String(cle))) continue;
        const UnBouton& b = boutons[QLatin1String(cle)];
        ChoisitPremiereLigne(*g);
        const int avant = lignes();
        // A table whose rows have a record window opens the new record's: left by "Annuler".
        p.VisiteFenetres("frmEditOnglets", [&p](QWidget& w) {
            QPointer<QWidget> garde(&w);
            p.Etape(QStringLiteral("Annuler"), [&] { Ecran::CliqueBouton(w, QStringLiteral("Annuler")); },
                    [&] { return !garde || !garde->isVisible(); });
        });
        // An empty grid gets its title row with the first row.
        p.Etape(b.Libelle, [&] { Ecran::CliqueBarre(*g->MenuXP, b.Cle); }, [&] { return lignes() > avant; });
        p.VisiteFenetres("frmEditOnglets", [&p](QWidget& w) { VisiteFiche(p, w); });
        if (!g || lignes() <= avant) continue;
        // The new row is the grid's current one; chosen again by a click, as the user does.
        const int nouvelle = g->FlexGrid->Row();
        EXPECT_GE(nouvelle, g->FlexGrid->FixedRows()) << b.Libelle.toStdString();
        ChoisitLigne(*g, nouvelle);
        EXPECT_EQ(g->FlexGrid->Row(), nouvelle) << b.Libelle.toStdString();
        p.Etape(b.Libelle + QStringLiteral(" › Supprimer la ligne ajoutée"),
                [&] { Ecran::CliqueBarre(*g->MenuXP, QStringLiteral("DelArticle")); },
                [&] { return lignes() == avant; });
        EXPECT_EQ(lignes(), avant) << b.Libelle.toStdString();
    }
    // "Supprimer" on the first row asks first: cancelled, the row stays.
    if (g && boutons.contains(QStringLiteral("DelArticle")) && g->FlexGrid->Rows() > g->FlexGrid->FixedRows()) {
        ChoisitPremiereLigne(*g);
        const int avant = lignes();
        const Issue issue = p.Etape(boutons[QStringLiteral("DelArticle")].Libelle,
                                    [&] { Ecran::CliqueBarre(*g->MenuXP, QStringLiteral("DelArticle")); });
        EXPECT_FALSE(issue.messages.isEmpty());
        EXPECT_EQ(lignes(), avant);
    }
}

void VisiteBoutonsFiche(Promenade& p, QWidget& fiche) {
    QPointer<QWidget> garde(&fiche);
    QList<QPointer<QAbstractButton>> boutons;
    for (QAbstractButton* b : fiche.findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && !DansUneGrille(b, &fiche)) boutons << b;
    for (const QPointer<QAbstractButton>& b : boutons) {
        if (!garde || !b || !b->isVisible() || !b->isEnabled()) continue;
        // A choice's button shows its effect in its own state, a plan's moves the plan.
        bool sur_plan = false;
        for (const QWidget* w = b; w && w != &fiche && !sur_plan; w = w->parentWidget())
            sur_plan = w->inherits("ControlZoneCarto");
        const bool choix = b->isCheckable() || sur_plan;
        const bool avant = b->isChecked();
        p.Etape(QStringLiteral("bouton ") + NomBouton(*b, fiche), [&] {
            AmeneEnVue(*b);
            if (b) Ecran::Clique(b);
        },
                [&] { return choix && (sur_plan || !b || b->isChecked() != avant || b->isChecked()); });
    }
}

void VisiteFiche(Promenade& p, QWidget& fenetre) {
    auto& w = static_cast<frmEditOnglets&>(fenetre);
    QPointer<frmEditOnglets> garde(&w);
    if (g_profondeur < ProfondeurMax) {
        Profondeur profondeur;
        for (int i = 1; garde && i <= w.Onglets->GetNbOnglets(); ++i) {
            const QString titre = w.Onglets->GetUnOnglet(i) ? w.Onglets->GetUnOnglet(i)->Titre : QString::number(i);
            p.Etape(QStringLiteral("onglet ") + titre, [&] {
                Ecran::Clique(w.Onglets, Qt::LeftButton, w.Onglets->lblTitre(i).Pixels().center());
                if (!garde || w.Onglets->IndexSelectionne() != i) return;
                if (w.ControlInfo->isVisible()) {
                    VisiteBoutonsFiche(p, *w.ControlInfo);
                    if (garde && w.ControlInfo->isVisible()) VisiteGrillesFiche(p, *w.ControlInfo);
                } else if (w.ControlTableur->isVisible()) {
                    VisiteBarre(p, *w.ControlTableur);
                    if (garde && w.ControlTableur->isVisible()) VisiteEditeurs(p, *w.ControlTableur, false);
                }
            }, [&] { return garde && w.Onglets->IndexSelectionne() == i; });
        }
        for (QPushButton* b : w.Bouton)
            if (garde && b->isVisible()) p.Etape(QStringLiteral("fonction ") + b->text(), [&] { Ecran::Clique(b); });
        for (QPushButton* b : {w.Monnexa, w.Pretoval})
            if (garde && b->isVisible()) p.Etape(QStringLiteral("bouton ") + b->toolTip(), [&] { Ecran::Clique(b); });
    }
    if (garde) p.Etape(QStringLiteral("Annuler"), [&] { Ecran::CliqueBouton(w, QStringLiteral("Annuler")); },
                       [&] { return !garde || !garde->isVisible(); });
}

void VisiteTable(Promenade& p, const QString& table) {
    frmMain& f = p.Principale();
    const auto descripteur = G_frmMain().G_ListeTables.Find(table);
    ASSERT_TRUE(descripteur && *descripteur) << table.toStdString();
    const ClassTable& t = **descripteur;
    const auto ouvre = [&] { Ecran::CliqueMenuTables(*f.MenuXP, table); };
    const auto montree = [&] { return TableCourante() == table; };
    const auto revient = [&] {
        if (!montree()) p.Etape(QStringLiteral("de nouveau"), ouvre, montree);
    };
    p.Etape(t.Libelle, [&] {
        ouvre();
        if (!montree()) return;
        ControlTableur& grille = *f.ControlTableur1;
        VisiteBarre(p, grille);
        revient();
        GrilleFlex& g = *grille.FlexGrid;
        if (g.Rows() <= g.FixedRows()) return;
        // The cells of the first row that open something, and the buttons a click sets beside one.
        for (qsizetype i = 0; i < t.ListeAttribut.Count(); ++i) {
            const ClassAttribut& a = *t.ListeAttribut.at(i);
            const int c = a.indice;
            if (!CelluleActive(a.TypeAttr) || c >= g.Cols() || g.isColumnHidden(c - g.FixedCols()) ||
                g.columnWidth(c - g.FixedCols()) <= 0)
                continue;
            // A table whose rows open their record window opens no cell's own.
            const bool fiche = t.ModeIhmFils == QLatin1String("ONGLETS");
            const QList<QPushButton*> a_cote = {grille.bout_tel, grille.bout_email, grille.bout_dico, grille.ZoneCouleur};
            p.Etape(QStringLiteral("cellule ") + a.Libelle, [&] { Ecran::CliqueCellule(g, 1, c); }, [&] {
                // Or a button set beside the cell, which the next step clicks.
                bool bouton = false;
                for (QPushButton* b : a_cote) bouton = bouton || (b && b->isVisible());
                return fiche || bouton;
            });
            for (QPushButton* b : a_cote)
                if (b && b->isVisible())
                    p.Etape(QStringLiteral("cellule ") + a.Libelle + QStringLiteral(" › bouton"), [&] { Ecran::Clique(b); });
            revient();
        }
        if (t.ModeIhmFils == QLatin1String("ONGLETS")) {
            p.Etape(QStringLiteral("fiche"), [&] { EssaiAppli::DoubleClicLigne(grille, 1); });
            ClicsHorsLignes(p, grille, true);
        } else
            VisiteEditeurs(p, grille, true);
    }, montree);
}

} // namespace Visite
