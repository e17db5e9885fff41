// A parameter file written on another system or in another editor starts the same edition as
// one in Windows-1252 ended by CR LF, its title, its side menu, its table and its rows: lines
// ended by LF or CR alone, or by both mixed, UTF-8 with or without its mark. One that cannot
// be read right is refused with a message naming it, never shown garbled, and the program
// ends.
#include "tests/app/EssaiAppli.h"

#include <gtest/gtest.h>

namespace {

class ParametresFinsDeLigne : public EssaiAppli::DossierAppli {
protected:
    void SetUp() override {
        DossierAppli::SetUp();
        Utilisateurs("USER\tDEFAUT\t\t0\r\n");
        appli.Ecrit("Donnees/Chantiers.txt", "EnTeTe:ClE_InTeRnE\tNom\r\n0000001\tRue Haute\r\n");
        Repondeur().Vide();
    }
};

TEST_F(ParametresFinsDeLigne, EveryLineEndAndUtf8ReadAlike) {
    const QStringList lignes = {"TITRE_APPLI\tChantiers du Sud", "NOM_PRODUIT\tQuillaro",
                                QString::fromUtf8("CATEGORIE\tModèles\tFICHIERS\tARBRE\tOUI"),
                                "TABLE\tChantiers\tDonnees\\Chantiers.txt\tChantiers", "ATTRIBUT\tNom\tNom\tCHAINE\t30"};
    const auto ansi = [&](const char* fin) {
        return Codec::VersAnsi(lignes.join(QString::fromLatin1(fin)) + QString::fromLatin1(fin));
    };
    const QByteArray utf8 = (lignes.join("\r\n") + "\r\n").toUtf8();
    // The message of a file refused, said once.
    const auto refus = [&](const char* raison) {
        return QString::fromUtf8("ChargeFichierBD2: Erreur chargement ") + appli.Programme() + "\\BD2.bd2\r\n(" +
               QString::fromUtf8(raison) + QString::fromUtf8(" : enregistrez-le tout en UTF-8 ou tout en ANSI)");
    };
    // Two hundred lines in LF first, the table's in CR LF after them.
    QByteArray melange = Codec::VersAnsi(lignes.mid(0, 3).join('\n')) + QByteArray(198, '\n');
    melange += Codec::VersAnsi(lignes.mid(3).join("\r\n") + "\r\n");
    ASSERT_EQ(melange.left(melange.indexOf("\r\n")).count('\n'), 200);
    struct Cas {
        const char* nom;
        QByteArray octets;
        // The message shown, "" when the edition starts as it is.
        QString message;
    };
    const Cas cas[] = {
        {"CR LF", ansi("\r\n"), {}},
        {"LF", ansi("\n"), {}},
        {"CR", ansi("\r"), {}},
        {"LF puis CR LF", melange, {}},
        {"UTF-8 marqué", "\xEF\xBB\xBF" + utf8, {}},
        {"UTF-8 sans marque", utf8, {}},
        {"UTF-8 marqué mais invalide", "\xEF\xBB\xBF" + ansi("\r\n"),
         refus("le fichier commence par la marque UTF-8 mais l'octet 0xE8 de la ligne 3 n'est pas de l'UTF-8")},
        // One stray byte in a text of UTF-8: neither reading shows it right.
        {"UTF-8 et un octet égaré", QByteArray(utf8).insert(utf8.indexOf("Chantiers du Sud"), '\xE9'),
         refus("le texte est en UTF-8 mais l'octet 0xE9 de la ligne 1 n'en est pas")},
        {"UTF-8 en LF et un octet égaré plus bas", (lignes.join('\n') + '\n').toUtf8() + "ATTRIBUT\tVille\tVille\xE9\tCHAINE\t30\n",
         refus("le texte est en UTF-8 mais l'octet 0xE9 de la ligne 6 n'en est pas")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        NouveauProgramme();
        Repondeur().Vide();
        appli.Ecrit("BD2.bd2", c.octets);
        QString titre, cellule;
        QStringList menu;
        int fin = -1;
        bool arrete = false, fenetre = false;
        const auto lance = [&](std::function<void(frmMain&)> pilote) {
            try {
                fin = LanceSansConnexion(std::move(pilote));
            } catch (const Plateforme::FinProgrammeDemandee&) {
                arrete = true;
            }
        };
        lance([&](frmMain& f) {
            fenetre = true;
            titre = f.windowTitle();
            for (int i = 0; i < f.MenuXP->nb_categories(); ++i)
                for (const UneTableMenu& t : f.MenuXP->Categorie(i).tables)
                    menu << f.MenuXP->Categorie(i).Libelle + "/" + t.Cle;
            if (!c.message.isEmpty()) return;
            ASSERT_TRUE(EssaiAppli::OuvreTable(f, "Chantiers"));
            cellule = f.ControlTableur1->FlexGrid->TextMatrix(1, f.ControlTableur1->G_Table->ListeAttribut.Item("Nom")->indice);
        });
        if (!c.message.isEmpty()) {
            // Refused, said once, and the program ends there: no main window, empty or not.
            EXPECT_EQ(Repondeur().Textes(), QStringList{c.message});
            EXPECT_TRUE(arrete);
            EXPECT_FALSE(fenetre) << titre.toStdString();
            continue;
        }
        EXPECT_FALSE(arrete) << "programme arrêté: " << Repondeur().Textes().join("|").toStdString();
        EXPECT_EQ(fin, 0);
        if (fin != 0) continue;
        EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join("|").toStdString();
        EXPECT_TRUE(titre.contains("Chantiers du Sud")) << titre.toStdString();
        EXPECT_FALSE(titre.contains("NOM_PRODUIT"));
        EXPECT_EQ(menu, QStringList{QString::fromUtf8("Modèles/Chantiers")});
        EXPECT_EQ(cellule, "Rue Haute");
    }
}

} // namespace

// The demo's parameter file saved in UTF-8 by an editor, with one byte of Windows-1252 left in
// it: the start says so once, naming the file, the line and the byte, and shows no garbled
// menu ("ModÃ¨les").
TEST_F(ParametresFinsDeLigne, TheDemoInUtf8WithAStrayByteIsRefusedOnce) {
    ASSERT_TRUE(appli.CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo")));
    QByteArray octets = Codec::DepuisAnsi(*Disque::LitOctets(appli.Programme() + "\\BD2.bd2")).toUtf8();
    const qsizetype produits = octets.indexOf("TABLE\tProduits\t");
    ASSERT_GT(produits, 0);
    const int ligne = int(octets.left(produits).count('\n')) + 1;
    octets.insert(produits + 6, '\xE9');
    appli.Ecrit("BD2.bd2", octets);
    QStringList menu;
    bool arrete = false, fenetre = false;
    try {
        LanceSansConnexion([&](frmMain& f) {
            fenetre = true;
            for (int i = 0; i < f.MenuXP->nb_categories(); ++i) menu << f.MenuXP->Categorie(i).Libelle;
        });
    } catch (const Plateforme::FinProgrammeDemandee&) {
        arrete = true;
    }
    // Then the program ends: no window titled "Application" is left open without its tables.
    EXPECT_TRUE(arrete);
    EXPECT_FALSE(fenetre);
    EXPECT_EQ(Repondeur().Textes(),
              QStringList{QString::fromUtf8("ChargeFichierBD2: Erreur chargement ") + appli.Programme() +
                          QString::fromUtf8("\\BD2.bd2\r\n(le texte est en UTF-8 mais l'octet 0xE9 de la ligne %1 n'en "
                                            "est pas : enregistrez-le tout en UTF-8 ou tout en ANSI)")
                              .arg(ligne)});
    EXPECT_FALSE(menu.join('|').contains(QString::fromUtf8("Ã"))) << menu.join('|').toStdString();
}

// An included file that cannot be read right ends the start alike, naming that file.
TEST_F(ParametresFinsDeLigne, AnIncludedFileWithAStrayByteEndsTheStart) {
    Parametres("TITRE_APPLI\tChantiers du Sud\r\nINCLUDE\tTables.bd2\r\n");
    appli.Ecrit("Tables.bd2", "TABLE\tChantiers\tDonnees\\Chantiers.txt\tChantiers\r\nATTRIBUT\tNom\tNom\tCHAINE\t30\r\n" +
                                  QString::fromUtf8("ATTRIBUT\tVille\tVillé\tCHAINE\t30\r\n").toUtf8() + "\xE9\r\n");
    bool arrete = false, fenetre = false;
    try {
        LanceSansConnexion([&](frmMain&) { fenetre = true; });
    } catch (const Plateforme::FinProgrammeDemandee&) {
        arrete = true;
    }
    EXPECT_EQ(Repondeur().Textes(),
              QStringList{QString::fromUtf8("ChargeFichierBD2: Erreur chargement ") + appli.Programme() +
                          QString::fromUtf8("\\Tables.bd2\r\n(le texte est en UTF-8 mais l'octet 0xE9 de la ligne 4 n'en "
                                            "est pas : enregistrez-le tout en UTF-8 ou tout en ANSI)")});
    EXPECT_TRUE(arrete);
    EXPECT_FALSE(fenetre);
}
