// Characters that the table files (Windows-1252) cannot hold, brought in by each route a
// user has: typed in a cell, typed in a record form, pasted into a cell, imported from a
// UTF-8 file, and made by a formula (the capital of "µ" is a Greek letter). Each is refused
// where it comes in, with a message naming it, its field and its row; what is left of the
// value is what the file holds after "Enregistrer". A character the files hold (U+0001, "µ")
// goes through.
#include "core/Codec.h"
#include "recordform/ControlInfo.h"
#include "recordform/frmEditOnglets.h"
#include "tests/app/EssaiAppli.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

using EssaiAppli::QuandOnglets;

// Notes edits its cells in place; Fiches opens each row's record window. In both, Maj is the
// capitals of Texte.
const char* const Edition = "TITRE_APPLI\tSaisies\r\n"
                            "CATEGORIE\tFichiers\tFICHIERS\tARBRE\tOUI\r\n"
                            "TABLE\tNotes\tDonnees\\Notes.txt\tNotes\r\n"
                            "ATTRIBUT\tTexte\tTexte\tCHAINE\t30\r\n"
                            "ATTR_CHANGE\tOUI\r\n"
                            "ATTRIBUT\tMajuscules\tMaj\tCHAINE\t30\r\n"
                            "FORMULE\tFORMULE:UCASE Texte\tOUI\r\n"
                            "MODIFIABLE\tNON\r\n"
                            "FONCTION\tIMPORT\tImporter\tIMPORT:Echanges\\import.txt\r\n"
                            "TABLE\tFiches\tDonnees\\Fiches.txt\tFiches\r\n"
                            "ATTRIBUT\tTexte\tTexte\tCHAINE\t30\r\n"
                            "ATTR_CHANGE\tOUI\r\n"
                            "ATTRIBUT\tMajuscules\tMaj\tCHAINE\t30\r\n"
                            "FORMULE\tFORMULE:UCASE Texte\tOUI\r\n"
                            "MODIFIABLE\tNON\r\n"
                            "ONGLET\tFiche\tFiches\t1\r\n"
                            "MODE_IHM_FILS\tONGLETS\t11000\t8000\r\n";

enum class Voie { Cellule, Fiche, Collage, Import, CollageFiche };

const char* NomVoie(Voie v) {
    switch (v) {
    case Voie::Cellule: return "tapé dans la cellule";
    case Voie::Fiche: return "tapé dans la fiche";
    case Voie::Collage: return "collé dans la cellule";
    case Voie::Import: return "importé";
    case Voie::CollageFiche: return "collé dans la fiche";
    }
    return "";
}

QString Refus(const QString& c, const QString& table, const QString& champ, int ligne, const QString& suite) {
    return Codec::RefusSaisie(c, {table, champ, QString::number(ligne)}, suite);
}

class CaracteresRefuses : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        Utilisateurs("USER\tDEFAUT\t\t0\r\n");
        Parametres(QString::fromLatin1(Edition));
        for (const char* t : {"Notes", "Fiches"})
            appli.Ecrit(QStringLiteral("Donnees/") + t + ".txt",
                        "EnTeTe:ClE_InTeRnE\tTexte\tMaj\r\n0000001\tavant\tAVANT\r\n");
        Repondeur().Vide();
    }
    QByteArray Octets(const QString& relatif) const {
        QFile f(appli.Local() + '/' + relatif);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }
};

// Types or pastes "a" + c + "b" over the first row's Texte (in the cell, in the record form)
// or imports it as a second row.
void Entre(frmMain& f, Voie voie, const QString& valeur, const QByteArray& fichier_import, DossierTemporaire& appli) {
    ControlTableur& t = *f.ControlTableur1;
    if (voie == Voie::Fiche || voie == Voie::CollageFiche) {
        QuandOnglets([&](frmEditOnglets& w) {
            ControlInfo& fiche = *w.ControlInfo;
            Ecran::Clique(fiche.attribut.at(fiche.TableFiche()->ListeAttribut.Item("Texte")->NoWidget));
            ASSERT_TRUE(fiche.saisie_attribut->isVisible());
            fiche.saisie_attribut->selectAll();
            if (voie == Voie::Fiche) {
                Ecran::Tape(fiche.saisie_attribut, valeur);
            } else {
                QGuiApplication::clipboard()->setText(valeur);
                QTest::keyClick(fiche.saisie_attribut, Qt::Key_V, Qt::ControlModifier);
            }
            QTest::keyClick(fiche.saisie_attribut, Qt::Key_Return);
            Ecran::CliqueBouton(w, "Valider");
        });
        EssaiAppli::DoubleClicLigne(t, 1);
        return;
    }
    if (voie == Voie::Import) {
        appli.Ecrit("Echanges/import.txt", fichier_import);
        Repondeur().Repondra(Plateforme::Reponse::Oui);
        EXPECT_TRUE(EssaiAppli::CliqueBouton(t, "Importer"));
        return;
    }
    const int c = t.G_Table->ListeAttribut.Item("Texte")->indice;
    if (voie == Voie::Cellule) {
        EXPECT_TRUE(EssaiAppli::TapeCellule(t, 1, c, valeur));
        return;
    }
    // The cell's editor opened with its text selected, the paste replaces it.
    ASSERT_TRUE(EssaiAppli::TapeCellule(t, 1, c, QString()));
    QGuiApplication::clipboard()->setText(valeur);
    QTest::keyClick(t.ZoneChaine, Qt::Key_V, Qt::ControlModifier);
}

TEST_F(CaracteresRefuses, EachRouteRefusesWhatTheFileCannotHoldNamingTheCharacterItsFieldAndItsRow) {
    const QString surrogat(QChar(0xD83D));
    struct Caractere {
        const char* nom;
        QString c;
        bool tenu;        // a byte of Windows-1252
        bool au_clavier;  // a key Qt types (no lone surrogate, no control character)
    };
    const Caractere caracteres[] = {
        {"Ł", QString::fromUtf8("Ł"), false, true},
        {"→", QString::fromUtf8("→"), false, true},
        {"😀", QString::fromUtf8("😀"), false, true},
        {"surrogat seul", surrogat, false, false},
        {"U+0001", QString(QChar(0x0001)), true, false},
        {"µ", QString::fromUtf8("µ"), true, true},
    };
    const QByteArray bom = "\xEF\xBB\xBF";
    for (const Caractere& car : caracteres) {
        for (const Voie voie : {Voie::Cellule, Voie::Fiche, Voie::Collage, Voie::Import}) {
            SCOPED_TRACE(std::string(car.nom) + ", " + NomVoie(voie));
            // A fresh table each time: its file as it was.
            const QString table = voie == Voie::Fiche ? "Fiches" : "Notes";
            const QString fichier = "Donnees/" + table + ".txt";
            appli.Ecrit(fichier, "EnTeTe:ClE_InTeRnE\tTexte\tMaj\r\n0000001\tavant\tAVANT\r\n");
            const QString valeur = "a" + car.c + "b";
            // UTF-8 of the value; a lone surrogate makes it no UTF-8 at all.
            QByteArray utf8 = valeur.toUtf8();
            if (car.c == surrogat) utf8 = QByteArray("a\xED\xA0\xBD" "b");
            const QByteArray import = bom + "Texte\r\n" + utf8 + "\r\n";
            QStringList messages;
            // Each case a new run of the program.
            NouveauProgramme();
            ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                          ASSERT_TRUE(EssaiAppli::OuvreTable(f, table));
                          Entre(f, voie, valeur, import, appli);
                          messages = Repondeur().Textes();
                          Repondeur().Vide();
                          Ecran::CliqueBarre(*f.MenuBarXP, "Enregistrer");
                      }),
                      0);
            const QString saisi = QString::fromUtf8("Il n'a pas été saisi.");
            const QString non_importe = QString::fromUtf8("La ligne n'a pas été importée.");
            const QString non_ecrit = QString::fromUtf8("Le résultat de la formule n'a pas été écrit.");
            const bool majuscule_refusee = car.c == QString::fromUtf8("µ");  // its capital is Greek
            // What was said, and what the file holds of the first row.
            QStringList attendus;
            QString texte = "ab", maj = "AB";
            if (voie == Voie::Import) {
                texte = "avant", maj = "AVANT";
                attendus << QString::fromUtf8("Démarrer l'importation ?");
                if (car.c == surrogat)
                    attendus << QString::fromUtf8("Importation impossible : le fichier commence par la marque UTF-8 "
                                                  "mais son texte n'est pas en UTF-8 !!");
                else if (!car.tenu)
                    attendus << QString::fromUtf8("Le fichier à importer ne contient aucune ligne de données : rien "
                                                  "n'a été importé.\r\n0 ligne(s) importée(s), 1 refusée(s).\r\n"
                                                  "Lignes refusées : 2\r\n") +
                                    Refus(car.c, "Notes", "Texte", 2, non_importe);
                else
                    attendus << (majuscule_refusee ? QStringList{Refus(QString::fromUtf8("Μ"), "Notes", "Majuscules", 2,
                                                                       non_ecrit)}
                                                   : QStringList{})
                             << QString::fromUtf8("Import terminé !!");
            } else if (voie != Voie::Collage && !car.au_clavier) {
                // Qt types no lone surrogate nor control character: nothing reached the field.
            } else if (!car.tenu) {
                attendus << Refus(car.c, table, "Texte", 1, saisi);
            } else {
                texte = valeur;
                maj = valeur.toUpper();
                if (majuscule_refusee) {
                    // The capital is not written: the field keeps what it held before "µ" came,
                    // the capital of "a" typed, or the row's own before the paste.
                    attendus << Refus(QString::fromUtf8("Μ"), table, "Majuscules", 1, non_ecrit);
                    maj = voie == Voie::Collage ? "AVANT" : "A";
                }
            }
            EXPECT_EQ(messages.join("\n---\n").toStdString(), attendus.join("\n---\n").toStdString());
            const QByteArray octets = Octets(fichier);
            const QByteArray ligne = "0000001\t" + Codec::VersAnsi(texte) + "\t" + Codec::VersAnsi(maj);
            EXPECT_TRUE(octets.split('\n').contains(ligne + '\r') || octets.endsWith('\n' + ligne))
                << octets.toStdString() << "\n≠ " << ligne.toStdString();
            // An imported line is a row of its own, or nothing.
            if (voie == Voie::Import) {
                EXPECT_EQ(octets.contains("\t" + Codec::VersAnsi(valeur) + "\t"), car.tenu) << octets.toStdString();
            }
        }
    }
}

// A paste into a cell or into a record form keeps all of its text however long (a table file
// holds it); one holding several characters the file cannot hold names each of them (past
// five, the first five and their count), each once, and keeps the others.
TEST_F(CaracteresRefuses, APasteKeepsAllItsTextAndNamesEveryCharacterRefused) {
    const QString long_texte = QString("0123456789abcdefghij").repeated(5000);
    ASSERT_EQ(long_texte.size(), 100000);
    const auto refus = [](const QString& table, const QString& debut) {
        return debut + QString::fromUtf8(" : table \"") + table +
               QString::fromUtf8("\", champ \"Texte\", ligne 1.\r\nIls n'ont pas été saisis.");
    };
    struct Cas {
        const char* nom;
        QString colle;
        QString garde;
        // The refusal up to its origin, "" when nothing is refused.
        QString refuse;
    };
    const Cas cas[] = {
        {"100 000 caractères", long_texte, long_texte, {}},
        {"Ł et 😀", QString::fromUtf8("EcranŁ 😀"), "Ecran ",
         QString::fromUtf8("Les caractères \"Ł\" (U+0141) et \"😀\" (U+1F600) ne peuvent pas être enregistrés")},
        {"U+0081 et U+009D", QString::fromUtf8("Z1\u0081Z2\u009DZ3"), "Z1Z2Z3",
         QString::fromUtf8("Les caractères \"\u0081\" (U+0081) et \"\u009D\" (U+009D) ne peuvent pas être enregistrés")},
        {"sept caractères, l'un deux fois", QString::fromUtf8("a→b←c↑d↓e↔f⇒g⇐h→i"), "abcdefghi",
         QString::fromUtf8("Les 7 caractères \"→\" (U+2192), \"←\" (U+2190), \"↑\" (U+2191), \"↓\" (U+2193), \"↔\" "
                           "(U+2194) et 2 autres ne peuvent pas être enregistrés")},
    };
    for (const Cas& c : cas) {
        for (const Voie voie : {Voie::Collage, Voie::CollageFiche}) {
            SCOPED_TRACE(std::string(c.nom) + ", " + NomVoie(voie));
            const QString table = voie == Voie::CollageFiche ? "Fiches" : "Notes";
            const QString fichier = "Donnees/" + table + ".txt";
            appli.Ecrit(fichier, "EnTeTe:ClE_InTeRnE\tTexte\tMaj\r\n0000001\tavant\tAVANT\r\n");
            QStringList messages;
            QString cellule;
            NouveauProgramme();
            ASSERT_EQ(LanceSansConnexion([&](frmMain& f) {
                          ASSERT_TRUE(EssaiAppli::OuvreTable(f, table));
                          Entre(f, voie, c.colle, {}, appli);
                          messages = Repondeur().Textes();
                          Repondeur().Vide();
                          ControlTableur& t = *f.ControlTableur1;
                          cellule = t.FlexGrid->TextMatrix(1, t.G_Table->ListeAttribut.Item("Texte")->indice);
                          Ecran::CliqueBarre(*f.MenuBarXP, "Enregistrer");
                      }),
                      0);
            EXPECT_EQ(messages, c.refuse.isEmpty() ? QStringList() : QStringList{refus(table, c.refuse)})
                << messages.join("\n---\n").toStdString();
            EXPECT_EQ(cellule.size(), c.garde.size());
            EXPECT_TRUE(cellule == c.garde);
            const QByteArray octets = Octets(fichier);
            const QByteArray ligne = "0000001\t" + Codec::VersAnsi(c.garde) + "\t" + Codec::VersAnsi(c.garde.toUpper());
            EXPECT_TRUE(octets.endsWith("\r\n" + ligne) || octets.contains("\r\n" + ligne + "\r\n"))
                << octets.left(300).toStdString();
        }
    }
}

} // namespace
