// Table data files: header line, whole-file reads and writes byte for byte, the one-entry
// cache, conversion of files written under an older field list, and writes that fail.
#include "ControlBDFixture.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

using namespace stockage_test;
using Plateforme::Boutons;
using Plateforme::Reponse;

namespace {

const QString Fixtures = QStringLiteral(QV_FIXTURES "/tables/");

QByteArray Fixture(const QString& nom) {
    QFile f(Fixtures + nom);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nom.toStdString();
    return f.readAll();
}

QString MessageEchec(const QString& chemin, const QString& cause) {
    return QStringLiteral("Le fichier ci-dessous n'a pas été correctement enregistré !\r\n") + chemin + "\r\n(" + cause +
           QStringLiteral(")\r\n\r\nCauses possibles:\r\n"
                          "* Vous n'avez pas les droits de modification de ce fichier\r\n"
                          "* Votre antivirus ou pare-feu bloque l'enregistrement du fichier\r\n"
                          "* Incident réseau\r\n* ....\r\n\r\nRE-ESSAYER ? (Recommandé)");
}

QString Abandon(const QString& chemin) {
    return QStringLiteral("Enregistrement abandonné : le fichier ci-dessous n'a pas été modifié.\r\n") + chemin;
}

class FichiersTable : public Stockage {
protected:
    std::shared_ptr<ClassTable> Clients() {
        return Table("Clients", {{"Nom"}, {"Ville"}, {"Montant", "NUMERIQUE"}, {"DateFacture", "DATE"},
                                 {"Lignes", "TABLO:Lignes"}});
    }
    const QString clients = QStringLiteral("Donnees\\Clients");
};

} // namespace

TEST_F(FichiersTable, HeaderAndFieldColumns) {
    auto t = Table("Stock", {{"Référence"}, {"Quantité", "NUMERIQUE"}});
    EXPECT_EQ(bd.GetEnteteUneBD(*t), QString::fromUtf8("EnTeTe:ClE_InTeRnE\tRéférence\tQuantité"));
    EXPECT_EQ(bd.GetIndiceAttribut(*t, "ClE_InTeRnE"), 1);
    EXPECT_EQ(bd.GetIndiceAttribut(*t, QString::fromUtf8("Quantité")), 3);
    EXPECT_EQ(bd.GetIndiceAttribut(*t, "Absent"), -1);
    EXPECT_EQ(bd.GetIndiceAttribut(*t, ""), -1);
}

TEST_F(FichiersTable, FixtureReadsAndSavesBackByteForByte) {
    auto t = Clients();
    const QByteArray fichier = Fixture("Clients");
    Pose(clients, fichier);

    const QString lignes = bd.GetContenuUneBD(Chemin(clients), *t, true);
    const qsizetype fin_entete = fichier.indexOf("\r\n") + 2;
    EXPECT_EQ(lignes, Codec::DepuisAnsi(fichier.mid(fin_entete)));
    EXPECT_TRUE(lignes.startsWith(QString::fromUtf8("0000001\tCafé Éléphant\tSaint-Étienne\t1\u00a0234,50 €")));
    EXPECT_TRUE(lignes.contains(QString::fromUtf8("EnTeTe:ClE_InTeRnE¤Article¤Prix|0000011¤Crème brûlée¤4,50")));
    EXPECT_TRUE(Repondeur().appels.isEmpty());

    ASSERT_TRUE(bd.SaveContenuUneBD(lignes, Chemin(clients), *t));
    EXPECT_EQ(Octets(clients), fichier);
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(FichiersTable, SavedLayoutIsAnsiWithCrLfAndNoFinalLineEnd) {
    auto t = Table("Lignes", {{"Article"}, {"Prix", "NUMERIQUE"}});
    const QString lignes = QString::fromUtf8("0000011\tCrème brûlée ¤ ½\t4,50 €\r\nTiTrE:\tÀ la carte\t");
    // A child-table file is the child's base name followed by the parent's instance number.
    const QString enfant = QStringLiteral("Donnees\\Lignes0000012");
    ASSERT_TRUE(bd.SaveContenuUneBD(lignes, Chemin(enfant), *t));
    EXPECT_EQ(Octets(enfant), QByteArray("EnTeTe:ClE_InTeRnE\tArticle\tPrix\r\n"
                                         "0000011\tCr\xE8me br\xFBl\xE9" "e \xA4 \xBD\t4,50 \x80\r\n"
                                         "TiTrE:\t\xC0 la carte\t"));
    EXPECT_EQ(bd.GetContenuUneBD(Chemin(enfant), *t, true), lignes);
    EXPECT_EQ(Fichiers("Donnees"), QStringList{"Lignes0000012"});
}

TEST_F(FichiersTable, EmptyMissingAndUnheadedFiles) {
    auto t = Table("Stock", {{"Article"}});
    // Saving no rows writes the header line and its line end.
    ASSERT_TRUE(bd.SaveContenuUneBD("", Chemin("Donnees\\Stock"), *t));
    EXPECT_EQ(Octets("Donnees\\Stock"), QByteArray("EnTeTe:ClE_InTeRnE\tArticle\r\n"));
    EXPECT_EQ(bd.GetContenuUneBD(Chemin("Donnees\\Stock"), *t, true), "");

    EXPECT_EQ(bd.GetContenuUneBD(Chemin("Donnees\\Absent"), *t, true), "");

    // A file without header is taken whole as records and never converted.
    const QByteArray brut = Ansi("0000001\tpommes\r\n0000002\tpoires\r\n");
    Pose("Donnees\\Brut", brut);
    EXPECT_EQ(bd.GetContenuUneBD(Chemin("Donnees\\Brut"), *t, true), Codec::DepuisAnsi(brut));
    EXPECT_EQ(Octets("Donnees\\Brut"), brut);
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

// What a read gives for each kind of file start: the records after the table's own header
// (large files read in pieces included), the whole text of a file without one, nothing for
// a header alone; never a message.
TEST_F(FichiersTable, AReadGivesTheRecordsAfterTheTablesOwnHeader) {
    auto t = Table("Stock", {{"Article"}, {"Prix", "NUMERIQUE"}});
    const QByteArray entete("EnTeTe:ClE_InTeRnE\tArticle\tPrix\r\n");
    QByteArray grand;
    for (int i = 1; grand.size() < (qsizetype(9) << 20); ++i)
        grand += QByteArray::number(1000000 + i).mid(1) + "\tCr\xE8me br\xFBl\xE9" "e \x9C\t1\xA0" "234,50 \x80\r\n";
    grand.chop(2);
    struct Cas {
        const char* quoi;
        QByteArray fichier;
        QByteArray lignes;
    };
    const Cas cas[] = {
        {"records", entete + "0000001\tpomme \x80\t1,50", "0000001\tpomme \x80\t1,50"},
        {"header alone", entete, ""},
        {"empty line first", entete + "\r\n0000001\tpomme\t", "\r\n0000001\tpomme\t"},
        {"no header", "0000001\tpomme\t1,50\r\n", "0000001\tpomme\t1,50\r\n"},
        {"header text in a record", "0000001\tEnTeTe:ClE_InTeRnE\t", "0000001\tEnTeTe:ClE_InTeRnE\t"},
        {"large", entete + grand, grand},
        {"large without header", grand, grand},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Repondeur().Vide();
        Pose("Donnees\\Stock", c.fichier);
        const QString lu = bd.GetContenuUneBD(Chemin("Donnees\\Stock"), *t, true);
        EXPECT_TRUE(lu == Codec::DepuisAnsi(c.lignes));
        EXPECT_EQ(lu.size(), c.lignes.size());
        EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join('|').toStdString();
        EXPECT_EQ(Octets("Donnees\\Stock"), c.fichier);
    }
}

TEST_F(FichiersTable, OneEntryCache) {
    auto t = Table("Stock", {{"Article"}});
    const QString chemin = Chemin("Donnees\\Stock");
    Pose("Donnees\\Stock", "EnTeTe:ClE_InTeRnE\tArticle\r\n0000001\tancien");
    EXPECT_EQ(bd.GetContenuUneBD(chemin, *t, false), "0000001\tancien");

    // Changed behind the control's back: an unforced read answers from the cache.
    Pose("Donnees\\Stock", "EnTeTe:ClE_InTeRnE\tArticle\r\n0000001\tnouveau");
    EXPECT_EQ(bd.GetContenuUneBD(chemin, *t, false), "0000001\tancien");
    EXPECT_EQ(bd.GetContenuUneBD(chemin, *t, true), "0000001\tnouveau");

    // A table kept in MySQL never answers from the cache.
    Pose("Donnees\\Stock", "EnTeTe:ClE_InTeRnE\tArticle\r\n0000001\tmysql");
    t->TableDansBaseMySql = true;
    EXPECT_EQ(bd.GetContenuUneBD(chemin, *t, false), "0000001\tmysql");
    t->TableDansBaseMySql = false;

    // A save of the cached file is seen by the next unforced read.
    ASSERT_TRUE(bd.SaveContenuUneBD("0000001\tenregistré", chemin, *t));
    EXPECT_EQ(bd.GetContenuUneBD(chemin, *t, false), QString::fromUtf8("0000001\tenregistré"));
}

TEST_F(FichiersTable, ViewOverSeveralTablesIsNeverWritten) {
    auto t = Table("Vue", {{"Article"}});
    t->VisuMultiTable = true;
    EXPECT_TRUE(bd.SaveContenuUneBD("0000001\tx", Chemin("Donnees\\Vue"), *t));
    EXPECT_FALSE(Existe("Donnees\\Vue"));
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

// ---- conversion of a file written under an older field list ----

class Conversion : public FichiersTable {
protected:
    void SetUp() override {
        FichiersTable::SetUp();
        principale.EnCours = [this](const QString& t) { en_cours << t; };
        principale.Defile = [this](const QString& t) { defile << t; };
        Pose(clients, Fixture("Clients_ancien"));
    }
    PrincipaleEssai principale;
    // The older file's fields moved, "Fax" gone; a date, a picture and a key are new.
    std::shared_ptr<ClassTable> Nouvelle() {
        return Table("Clients", {{"Nom"}, {"Ville"}, {"Montant", "NUMERIQUE"},
                                 {"DateFacture", "DATE", "DATE_COURANTE"}, {"Photo", "PHOTO"},
                                 {"Code", "CLE:NNNNNNN:CodeClient"}});
    }
    QString Copie() const {
        const QStringList l = Fichiers("Donnees").filter(QRegularExpression("^AvantConversion_\\d{8}_\\d{6}_Clients$"));
        return l.size() == 1 ? l.at(0) : QString();
    }
    QStringList en_cours;
    QStringList defile;
};

TEST_F(Conversion, ValuesMoveByNameNewFieldsTakeFreshNumbersAndTheFileIsWrittenBack) {
    auto t = Nouvelle();
    const QString jour = QDate::currentDate().toString("dd/MM/yy");
    const QString attendu = QString::fromUtf8("0000001\tCafé Éléphant\tSaint-Étienne\t1\u00a0234,50 €\t") + jour +
                            "\t0000001\t0000001\r\n" + QString::fromUtf8("0000002\tBoulangerie Noël\tÎle-d'Yeu\t-12,00\t") +
                            jour + "\t0000002\t0000002\r\n";
    EXPECT_EQ(bd.GetContenuUneBD(Chemin(clients), *t, true), attendu);

    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte,
              QString::fromUtf8("Le schéma de votre base de données a changé !\r\nLa table: Table Clients VA ETRE "
                                "CONVERTIE et SAUVEGARDEE !!"));
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
    EXPECT_EQ(Repondeur().Dernier().demande.boutons, Boutons::OK);
    EXPECT_EQ(en_cours, (QStringList{QString::fromUtf8("Conversion schéma BD en cours ..."), ""}));
    // The progress shows from the first row, then a few times a second: these rows take less.
    EXPECT_EQ(defile, (QStringList{"1/3", ""}));

    EXPECT_EQ(Octets(clients),
              Codec::VersAnsi("EnTeTe:ClE_InTeRnE\tNom\tVille\tMontant\tDateFacture\tPhoto\tCode\r\n" + attendu));
    // "Fax" left the field list: the file as it was stays beside it.
    ASSERT_FALSE(Copie().isEmpty());
    EXPECT_EQ(Octets("Donnees\\" + Copie()), Fixture("Clients_ancien"));

    // Converted once: the next read finds the current header.
    Repondeur().Vide();
    EXPECT_EQ(bd.GetContenuUneBD(Chemin(clients), *t, true), attendu);
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

// Every number and key of a conversion is drawn at once: the rows get what drawing them
// row by row gives (a default row for the first line, then one after every line but the
// last, the old fields' numbers drawn and overwritten too; the keys of the new key fields in
// turn, two fields of one counter alternating), and each counter is left where those draws
// leave it.
TEST_F(Conversion, NumbersAndKeysDrawnAtOnceAreThoseOfRowByRowDraws) {
    Pose(clients, "EnTeTe:ClE_InTeRnE\tNom\tDoc\r\n"
                  "0000001\tA\t0000500\r\n"
                  "\r\n"
                  "0000002\tB\t\r\n"
                  "0000003\tC\t0000501\r\n");
    Pose("nofileinstance", "NO_INSTANCE\t41\r\n");
    Pose("nofilecle_Partage", "NO_CLE\t9\r\n");
    auto t = Table("Clients", {{"Nom"}, {"Doc", "DOCUMENT:RTF"}, {"Photo", "PHOTO"}, {"Lien", "INFOS:Contacts"},
                               {"Code", "CLE:NNNNNNN:Partage"}, {"Ref", "CLE:AANNNN:Partage"}, {"Num", "CLE"},
                               {"Taux", "NUMERIQUE", "5,5"}});
    // Four default rows of three numbers each (42 to 53); the fourth, after the last line
    // but the empty one, is drawn and left unused. "Ref" draws from the counter "Code" wrote
    // first, in its format.
    const QString attendu = QStringLiteral("0000001\tA\t0000500\t0000043\t|0000044\t0000010\t0000011\t0000001\t5,5\r\n"
                                           "0000002\tB\t\t0000046\t|0000047\t0000012\t0000013\t0000002\t5,5\r\n"
                                           "0000003\tC\t0000501\t0000049\t|0000050\t0000014\t0000015\t0000003\t5,5\r\n");
    EXPECT_EQ(bd.GetContenuUneBD(Chemin(clients), *t, true), attendu);
    EXPECT_EQ(Octets(clients),
              Codec::VersAnsi(bd.GetEnteteUneBD(*t) + "\r\n" + attendu));
    EXPECT_EQ(Octets("nofileinstance"), "NO_INSTANCE\t53\r\n");
    EXPECT_TRUE(Octets("nofilecle_Partage").startsWith("NO_CLE\t15\r\n"));
    EXPECT_TRUE(Octets("nofilecle_Partage").endsWith("TYPE_NUM\tNNNNNNN\r\n"));
    EXPECT_TRUE(Octets("nofilecle_Clients").startsWith("NO_CLE\t3\r\n"));
    // Nothing new that takes numbers: one default row serves every line, its numbers drawn once.
    Pose(clients, "EnTeTe:ClE_InTeRnE\tNom\tDoc\tPhoto\tLien\r\n0000001\tA\t\t\t|\r\n0000002\tB\t\t\t|");
    auto sans_porteur = Table("Clients2", {{"Nom"}, {"Doc", "DOCUMENT:RTF"}, {"Photo", "PHOTO"}, {"Lien", "INFOS:Contacts"},
                                          {"Code", "CLE:NNNNNNN:Partage"}});
    EXPECT_EQ(bd.GetContenuUneBD(Chemin(clients), *sans_porteur, true),
              "0000001\tA\t\t\t|\t0000016\r\n0000002\tB\t\t\t|\t0000017");
    EXPECT_EQ(Octets("nofileinstance"), "NO_INSTANCE\t56\r\n");
}

// A long file goes by blocks and threads: each row still gets the numbers of its own place,
// a short line and an empty one among them.
TEST_F(Conversion, ALongFileGetsEveryRowsOwnNumbers) {
    QStringList anciennes, attendues;
    qsizetype rang = 0;
    for (int i = 1; i <= 40000; ++i) {
        if (i == 30000) {
            anciennes << QString();
            continue;
        }
        ++rang;
        const QString cle = QString::asprintf("%07d", i);
        anciennes << (i == 20000 ? cle : cle + "\tN" + QString::number(i));
        attendues << (i == 20000 ? cle + "\t" : cle + "\tN" + QString::number(i)) + QString::asprintf("\t%07lld\t%07lld", rang, rang);
    }
    Pose(clients, "EnTeTe:ClE_InTeRnE\tNom\r\n" + anciennes.join("\r\n").toLatin1());
    auto t = Table("Clients", {{"Nom"}, {"Photo", "PHOTO"}, {"Code", "CLE"}});
    EXPECT_EQ(bd.GetContenuUneBD(Chemin(clients), *t, true), attendues.join("\r\n"));
    EXPECT_EQ(Octets("nofileinstance"), "NO_INSTANCE\t39999\r\n");
    EXPECT_TRUE(Octets("nofilecle_Clients").startsWith("NO_CLE\t39999\r\n"));
}

// A table without records, as an empty MySQL table's copy comes (no line end after the
// header): nothing to convert and nothing said, at every opening.
TEST_F(Conversion, AFileWithoutRecordsHasNoSchemaToConvert) {
    auto t = Nouvelle();
    const QByteArray entetes[] = {
        "EnTeTe:ClE_InTeRnE\tNom\tVille\tMontant\tFax",
        "EnTeTe:ClE_InTeRnE\tNom\tVille\tMontant\tFax\r\n",
        "EnTeTe:ClE_InTeRnE\tNom\tVille\tMontant\tDateFacture\tPhoto\tCode",
    };
    for (const QByteArray& entete : entetes) {
        SCOPED_TRACE(entete.constData());
        Pose(clients, entete);
        for (int ouverture = 0; ouverture < 2; ++ouverture) {
            Repondeur().Vide();
            EXPECT_EQ(bd.GetContenuUneBD(Chemin(clients), *t, true), "");
            EXPECT_TRUE(Repondeur().appels.isEmpty()) << Repondeur().Textes().join('|').toStdString();
        }
        EXPECT_EQ(Octets(clients), entete);
        EXPECT_TRUE(Copie().isEmpty());
    }
}

TEST_F(Conversion, WithoutNewNumberedFieldEveryRowSharesOneDefaultRow) {
    auto t = Table("Clients", {{"Nom"}, {"Ville"}, {"Montant"}, {"Remise", "NUMERIQUE", "5,5"}, {"Fax"}});
    EXPECT_EQ(bd.GetContenuUneBD(Chemin(clients), *t, true),
              QString::fromUtf8("0000001\tCafé Éléphant\tSaint-Étienne\t1\u00a0234,50 €\t5,5\t04 77 00 00 00\r\n"
                                "0000002\tBoulangerie Noël\tÎle-d'Yeu\t-12,00\t5,5\t\r\n"));
    // Nothing was lost: no copy; nothing was drawn.
    EXPECT_TRUE(Copie().isEmpty());
    EXPECT_FALSE(Existe("nofileinstance"));
}

TEST_F(Conversion, ReadOnlyOpeningConvertsWithoutWriting) {
    auto t = Nouvelle();
    t->Modification_tmp = false;
    const QString lu = bd.GetContenuUneBD(Chemin(clients), *t, true);
    EXPECT_TRUE(lu.startsWith(QString::fromUtf8("0000001\tCafé Éléphant")));
    EXPECT_EQ(Octets(clients), Fixture("Clients_ancien"));
    EXPECT_TRUE(Copie().isEmpty());
    // Not written back: converted again at the next forced read.
    Repondeur().Vide();
    bd.GetContenuUneBD(Chemin(clients), *t, true);
    EXPECT_EQ(Repondeur().appels.size(), 1);
}

TEST_F(Conversion, OtherStorageModesConvertWithoutTheMessage) {
    Mode("UN_FICHIER_PAR_FILS");
    auto t = Nouvelle();
    EXPECT_FALSE(bd.GetContenuUneBD(Chemin(clients), *t, true).isEmpty());
    EXPECT_TRUE(Repondeur().appels.isEmpty());
    EXPECT_EQ(en_cours.first(), QString::fromUtf8("Conversion schéma BD en cours ..."));
}

TEST_F(Conversion, ReorderedFieldsLoseNothingAndLeaveNoCopy) {
    auto t = Table("Clients", {{"Nom"}, {"Fax"}, {"Montant"}, {"Ville"}});
    EXPECT_EQ(bd.GetContenuUneBD(Chemin(clients), *t, true),
              QString::fromUtf8("0000001\tCafé Éléphant\t04 77 00 00 00\t1\u00a0234,50 €\tSaint-Étienne\r\n"
                                "0000002\tBoulangerie Noël\t\t-12,00\tÎle-d'Yeu\r\n"));
    EXPECT_TRUE(Copie().isEmpty());
    EXPECT_TRUE(Octets(clients).startsWith("EnTeTe:ClE_InTeRnE\tNom\tFax\tMontant\tVille\r\n"));
}

TEST_F(Conversion, NoNumberForANewFieldLeavesTheFileAsItWas) {
    auto t = Nouvelle();
    // The instance counter cannot be read: no number can be drawn for "Photo".
    QDir().mkpath(Local("nofileinstance"));
    EXPECT_THROW(bd.GetContenuUneBD(Chemin(clients), *t, true), ErreurCompteur);
    EXPECT_EQ(Octets(clients), Fixture("Clients_ancien"));
    EXPECT_TRUE(Copie().isEmpty());
    // No text is left in the status bar.
    ASSERT_FALSE(en_cours.isEmpty());
    EXPECT_EQ(en_cours.last(), "");
    EXPECT_TRUE(defile.isEmpty() || defile.last().isEmpty()) << defile.join('|').toStdString();
}

// ---- writes that fail ----

class EcritureRefusee : public FichiersTable {
protected:
    void SetUp() override {
        FichiersTable::SetUp();
        t = Table("Stock", {{"Article"}});
        Pose(stock, ancien);
    }
    QString Remplissage(int nb) const {
        QStringList l;
        for (int i = 0; i < nb; ++i) l << QString::asprintf("%07d\tarticle %d", i + 1, i + 1);
        return l.join("\r\n");
    }
    std::shared_ptr<ClassTable> t;
    const QString stock = QStringLiteral("Donnees\\Stock");
    const QByteArray ancien = "EnTeTe:ClE_InTeRnE\tArticle\r\n0000001\tancien";
};

TEST_F(EcritureRefusee, MissingFolderIsReportedAndNotRetried) {
    Pose("Donnees\\UnFichier", "x");
    struct Cas {
        const char* fichier;
        const char* dossier;
    };
    for (const Cas& c : {Cas{"Absent\\Stock", "Absent"}, Cas{"Donnees\\UnFichier\\Stock", "Donnees\\UnFichier"}}) {
        Repondeur().Vide();
        EXPECT_FALSE(bd.SaveContenuUneBD("0000001\tx", Chemin(c.fichier), *t));
        ASSERT_EQ(Repondeur().appels.size(), 1) << c.fichier;
        EXPECT_EQ(Repondeur().Dernier().demande.texte,
                  "Erreur: le dossier " + Chemin(c.dossier) + QStringLiteral(" n'existe pas !!"));
        EXPECT_EQ(Repondeur().Dernier().demande.titre, "");
        EXPECT_EQ(Repondeur().Dernier().demande.boutons, Boutons::OK);
    }
}

TEST_F(EcritureRefusee, FailedWriteKeepsTheOldFileAndAsksUntilNo) {
    Repondeur().Repondra(Reponse::Oui);
    Repondeur().Repondra(Reponse::Non);
    {
        LimiteTailleFichiers limite(1000);
        EXPECT_FALSE(bd.SaveContenuUneBD(Remplissage(200), Chemin(stock), *t));
    }
    // The file system refuses the bytes beyond the limit, or takes a cut file: either way
    // the old file stays.
    const QString taille = QString::fromUtf8("taille fichier incorrecte: 1000 à la place de ") +
                           QString::number(Codec::VersAnsi("EnTeTe:ClE_InTeRnE\tArticle\r\n" + Remplissage(200)).size());
    const QStringList questions{MessageEchec(Chemin(stock), QString::fromUtf8("erreur n°27: Fichier trop volumineux")),
                                MessageEchec(Chemin(stock), taille)};
    ASSERT_EQ(Repondeur().appels.size(), 3);
    EXPECT_TRUE(questions.contains(Repondeur().appels[0].demande.texte)) << Repondeur().appels[0].demande.texte.toStdString();
    EXPECT_EQ(Repondeur().appels[0].demande.titre, "Re-essayer ?");
    EXPECT_EQ(Repondeur().appels[0].demande.boutons, Boutons::OuiNon);
    EXPECT_TRUE(questions.contains(Repondeur().appels[1].demande.texte));
    EXPECT_EQ(Repondeur().appels[2].demande.texte, Abandon(Chemin(stock)));
    EXPECT_EQ(Repondeur().appels[2].demande.titre, "Attention");

    EXPECT_EQ(Octets(stock), ancien);
    EXPECT_EQ(Fichiers("Donnees"), QStringList{"Stock"});
}

TEST_F(EcritureRefusee, RetryAfterTheCauseIsGoneWrites) {
    auto limite = std::make_unique<LimiteTailleFichiers>(1000);
    RepondeurAction repondeur([&](const Plateforme::DemandeMessage&) {
        limite.reset();
        return Reponse::Oui;
    });
    const QString contenu = Remplissage(200);
    EXPECT_TRUE(bd.SaveContenuUneBD(contenu, Chemin(stock), *t));
    EXPECT_EQ(repondeur.textes.size(), 1);
    EXPECT_EQ(Octets(stock), Codec::VersAnsi("EnTeTe:ClE_InTeRnE\tArticle\r\n" + contenu));
    EXPECT_EQ(Fichiers("Donnees"), QStringList{"Stock"});
}

TEST_F(EcritureRefusee, ReadOnlyFolderKeepsTheOldFile) {
    SansPassePartout sans_passe_partout;
    ASSERT_TRUE(sans_passe_partout.Actif());
    const QString dossier = Local("Donnees");
    QFile::setPermissions(dossier, QFile::ReadOwner | QFile::ExeOwner);
    Repondeur().Repondra(Reponse::Non);
    EXPECT_FALSE(bd.SaveContenuUneBD("0000001\tnouveau", Chemin(stock), *t));
    QFile::setPermissions(dossier, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(Repondeur().appels.size(), 2);
    EXPECT_EQ(Repondeur().appels[0].demande.texte,
              MessageEchec(Chemin(stock), QString::fromUtf8("erreur n°13: Permission refusée")));
    EXPECT_EQ(Octets(stock), ancien);
}

// No retry helps a character the file cannot hold: the refusal names it, its field and its
// row, and blames no right, antivirus or network.
TEST_F(EcritureRefusee, TextThatWindows1252CannotHoldIsNotWritten) {
    t->ListeAttribut.Item("Article")->Libelle = QString::fromUtf8("Désignation");
    EXPECT_FALSE(bd.SaveContenuUneBD(QString::fromUtf8("0000001\tun\r\n0000002\tŐdön"), Chemin(stock), *t));
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().appels[0].demande.texte.toStdString(),
              Abandon(Chemin(stock)).toStdString() + "\r\n\r\nLe caractère \"Ő\" (U+0150) ne peut pas être écrit "
                                                         "dans ce fichier : table \"Table Stock\", champ \"Désignation\", "
                                                         "ligne 2.\r\nRemplacez-le ; aucun fichier n'a été écrit.");
    EXPECT_EQ(Repondeur().appels[0].demande.boutons, Boutons::OK);
    EXPECT_EQ(Octets(stock), ancien);
}

// The records go to the file piece by piece: a character found far into them is still
// named at its own row, and nothing is written.
TEST_F(EcritureRefusee, ACharacterFarIntoTheRecordsIsNamedAtItsRow) {
    QStringList lignes;
    for (int i = 1; i <= 60000; ++i) lignes << QString::asprintf("%07d\tarticle %d", i, i);
    lignes[49999] = QString::fromUtf8("0050000\tŐdön");
    EXPECT_FALSE(bd.SaveContenuUneBD(lignes.join("\r\n"), Chemin(stock), *t));
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_TRUE(Repondeur().appels[0].demande.texte.contains(QString::fromUtf8("champ \"Article\", ligne 50000.")))
        << Repondeur().appels[0].demande.texte.toStdString();
    EXPECT_EQ(Octets(stock), ancien);
    EXPECT_EQ(Fichiers("Donnees"), QStringList{"Stock"});
}

// A file above the size limit, or one that cannot be read (here a folder in its place), is
// said so and reads as nothing; no save replaces it until it has been read whole.
TEST_F(FichiersTable, AFileNotReadWholeIsSaidSoAndNeverReplaced) {
    auto t = Clients();
    const QString grand = QStringLiteral("Donnees\\Grand");
    Pose(grand, "EnTeTe:ClE_InTeRnE\tNom\tVille\tMontant\tDateFacture\tLignes\r\n");
    {
        QFile f(Local(grand));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(ControlBD::TailleMaxTable + 1));
    }
    const QString illisible = QStringLiteral("Donnees\\Illisible");
    QDir().mkpath(Local(illisible));
    struct Cas {
        QString relatif;
        QString message;
    };
    const Cas cas[] = {
        {grand, QStringLiteral("Le fichier ") + Chemin(grand) +
                    QStringLiteral(" dépasse la taille maximale d'une table (512 Mo) : il n'est pas lu, et ne sera pas "
                                   "remplacé.")},
        {illisible, QStringLiteral("Erreur lors de la lecture du fichier ") + Chemin(illisible) +
                        QStringLiteral(" : il n'est pas lu, et ne sera pas remplacé.")},
    };
    for (const Cas& c : cas) {
        Repondeur().Vide();
        EXPECT_EQ(bd.GetContenuUneBD(Chemin(c.relatif), *t, true), "");
        EXPECT_TRUE(bd.EstNonLu(Chemin(c.relatif)));
        EXPECT_FALSE(bd.SaveContenuUneBD("0000001\tDurand\tNantes\t\t\t", Chemin(c.relatif), *t));
        EXPECT_EQ(Repondeur().Textes(),
                  (QStringList{c.message, QStringLiteral("Enregistrement abandonné : le fichier ci-dessous n'a pas pu être lu "
                                                         "en entier, il n'est pas remplacé.\r\n") +
                                              Chemin(c.relatif)}));
    }
    EXPECT_EQ(QFileInfo(Local(grand)).size(), ControlBD::TailleMaxTable + 1);
    EXPECT_TRUE(QFileInfo(Local(illisible)).isDir());
    // Once read whole, the file is written again.
    QFile::remove(Local(grand));
    Pose(grand, "EnTeTe:ClE_InTeRnE\tNom\tVille\tMontant\tDateFacture\tLignes\r\n");
    EXPECT_EQ(bd.GetContenuUneBD(Chemin(grand), *t, true), "");
    EXPECT_FALSE(bd.EstNonLu(Chemin(grand)));
    EXPECT_TRUE(bd.SaveContenuUneBD("0000001\tDurand\tNantes\t\t\t", Chemin(grand), *t));
}
