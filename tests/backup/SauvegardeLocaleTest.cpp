// What a backup archive keeps and what a restore takes back of one.
#include "backup/RestaurationLocale.h"
#include "backup/SauvegardeLocale.h"

#include <gtest/gtest.h>

namespace {

// Checks the names and the info text a backup writes, then the sorting of an archive's entries on
// restore. Both sides are tested together because a restore must recognise what a backup produced.
TEST(SauvegardeLocale, ArchiveNamesOfTheDay) {
    const QDate jour(2026, 3, 5);
    // With or without its final backslash, the folder gives the same path.
    for (const char* dossier : {"D:\\Sauvegardes", "D:\\Sauvegardes\\"}) {
        EXPECT_EQ(SauvegardeLocale::GetNomSauvegarde(dossier, "Gestion", jour, false), "D:\\Sauvegardes\\Gestion 05 03 26");
        EXPECT_EQ(SauvegardeLocale::GetNomSauvegarde(dossier, "Gestion", jour, true), "D:\\Sauvegardes\\Gestion 05-03-26");
    }
    EXPECT_EQ(SauvegardeLocale::TexteInfo("Gestion", jour), "NOM_PRODUIT\tGestion\r\nDATE_SAVE\t05/03/26\r\n");
    // Reads back the text just written, so a change of its layout on one side only fails here.
    EXPECT_EQ(RestaurationLocale::ProduitDeInfo(SauvegardeLocale::TexteInfo("Gestion", jour)), "Gestion");
}

TEST(SauvegardeLocale, FilesOfTheApplicationFolderKept) {
    // Names are compared with their case; "nofilecle_" and "actualise_" count as prefixes, and the
    // first is accepted even with nothing after it.
    const std::pair<const char*, bool> cas[] = {
        {"ParamAppli", true},        {"paramappli", false},       {"password.dat", true},
        {"nofileinstance", true},    {"nofilecle_Clients", true}, {"nofilecle_", true},
        {"actualise_n'importe", true}, {"BD2.bd2", false},        {"connexions.dat", false},
        {"Actualise_x", false},
    };
    for (const auto& [nom, garde] : cas) EXPECT_EQ(SauvegardeLocale::FichierSauvegarde(nom), garde) << nom;
}

TEST(SauvegardeLocale, RestoreTakesOnlyWhatABackupWrites) {
    const QStringList entrees = {"info.txt",     "ParamAppli",    "Clients.CAB", "Donnees.cab", "Settings.cab",
                                 "Inconnu.cab",  "BD2.bd2",       "..",          "a%..%b.cab",  "Donnees.txt",
                                 "nofilecle_X",  "Racine.txt"};
    // "Donnees" and "Clients" allow cabinets of those names, whatever the case of the extension;
    // "Racine.txt" is allowed as a plain file. "Settings.cab" passes without being listed, and
    // "info.txt" lands in none of the three lists.
    const RestaurationLocale::Tri tri =
        RestaurationLocale::TrieEntrees(entrees, {"Donnees", "Clients"}, {"Racine.txt"});
    EXPECT_EQ(tri.fichiers, (QStringList{"ParamAppli", "nofilecle_X", "Racine.txt"}));
    EXPECT_EQ(tri.cabinets, (QStringList{"Clients.CAB", "Donnees.cab", "Settings.cab"}));
    EXPECT_EQ(tri.ignores, (QStringList{"Inconnu.cab", "BD2.bd2", "..", "a%..%b.cab", "Donnees.txt"}));
}

} // namespace
