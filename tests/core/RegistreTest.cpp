/*
 * Checks the edges of three small system layers: registry values, the Windows user name and the
 * regional settings. The registry tests write and read back under one shared key, each with value
 * names of its own, so that what one leaves behind does not disturb another. The user name test
 * drives its function through the USER variable. The French settings need a second process, which
 * runs this same program again.
 */
#include "core/ModuleParamsRegion.h"
#include "core/ModuleRegistres.h"
#include "core/ModuleWindows.h"

#include <QCoreApplication>
#include <QLocale>
#include <QProcess>
#include <gtest/gtest.h>

using Plateforme::RacineRegistre;

namespace {
const QString Cle = QStringLiteral("Software\\Quorvantalis\\Essais");
}

TEST(Registre, ValuesComeBackAsWritten) {
    struct Cas { QString ecrit; QString relu; };
    const QString long1023(1023, 'x');
    // The read does not mirror the write in every case, though each write reports success: an
    // empty text comes back as one space, 1023 characters come back whole, 1024 come back as
    // nothing, and a text with a null character stops before it.
    const Cas cas[] = {
        {"en-tête &p", "en-tête &p"},
        {"", " "},
        {long1023, long1023},
        {QString(1024, 'x'), ""},
        {QString("avant") + QChar(0) + "après", "avant"},
    };
    int i = 0;
    for (const Cas& c : cas) {
        const QString nom = "valeur" + QString::number(i++);
        EXPECT_TRUE(ModuleRegistres::EcritRegistre(RacineRegistre::UtilisateurCourant, Cle, nom, c.ecrit)) << nom.toStdString();
        EXPECT_EQ(ModuleRegistres::LitRegistre(RacineRegistre::UtilisateurCourant, Cle, nom), c.relu) << nom.toStdString();
    }
}

TEST(Registre, MissingKeysAndValuesReadEmpty) {
    ASSERT_TRUE(ModuleRegistres::EcritRegistre(RacineRegistre::UtilisateurCourant, Cle, "present", "1"));
    EXPECT_EQ(ModuleRegistres::LitRegistre(RacineRegistre::UtilisateurCourant, Cle, "absent"), "");
    // The value name exists, but under the parent key: a missing subkey must not fall back on it.
    EXPECT_EQ(ModuleRegistres::LitRegistre(RacineRegistre::UtilisateurCourant, Cle + "\\Nulle", "present"), "");
    // The two roots are distinct stores.
    EXPECT_EQ(ModuleRegistres::LitRegistre(RacineRegistre::MachineLocale, Cle, "present"), "");
}

TEST(Registre, DefaultValueHasTheEmptyName) {
    ASSERT_TRUE(ModuleRegistres::EcritRegistre(RacineRegistre::UtilisateurCourant, Cle, "", "défaut"));
    EXPECT_EQ(ModuleRegistres::LitRegistre(RacineRegistre::UtilisateurCourant, Cle, ""), "défaut");
}

TEST(Registre, TextOutsideAnsiIsRefused) {
    EXPECT_FALSE(ModuleRegistres::EcritRegistre(RacineRegistre::UtilisateurCourant, Cle, "grec", "αβγ"));
    EXPECT_EQ(ModuleRegistres::LitRegistre(RacineRegistre::UtilisateurCourant, Cle, "grec"), "");
}

TEST(NomUtilisateurWindows, FitsTheNameBuffer) {
    const QByteArray avant = qgetenv("USER");
    struct Cas { QByteArray user; QString attendu; };
    // The longest name that comes back has 254 characters. At 255 the result is empty, not a name
    // cut short.
    const Cas cas[] = {
        {"durand", "durand"},
        {QByteArray(254, 'u'), QString(254, 'u')},
        {QByteArray(255, 'u'), ""},
    };
    for (const Cas& c : cas) {
        qputenv("USER", c.user);
        const QString nom = ModuleWindows::GetNomUtilisateurWindows();
        EXPECT_EQ(nom, c.attendu) << c.user.size();
        EXPECT_FALSE(nom.endsWith(QChar(0)));
    }
    qputenv("USER", avant);
}

TEST(ParamsRegion, KnownSettingsAndUnknownNumbers) {
    EXPECT_EQ(ModuleParamsRegion::ParamRegional(0x7777), "");
    EXPECT_EQ(ModuleParamsRegion::ParamRegional(-1), "");
    EXPECT_FALSE(ModuleParamsRegion::ParamRegional(ModuleParamsRegion::SeparateurDecimal).isEmpty());
}

// The system locale is read once per process: the French case runs in a child process
// started with a French locale.
TEST(ParamsRegion, FrenchLocaleGivesCommaAndNoNarrowSpace) {
    // This variable marks the child. Without it the child, which runs this same test, would start
    // a child in turn.
    if (qEnvironmentVariableIsSet("QV_LOCALE_FRANCAISE")) {
        ASSERT_EQ(QLocale::system().language(), QLocale::French);
        EXPECT_EQ(ModuleParamsRegion::ParamRegional(ModuleParamsRegion::SeparateurDecimal), ",");
        EXPECT_EQ(ModuleParamsRegion::ParamRegional(ModuleParamsRegion::SeparateurMilliers), QString(QChar(0x00A0)));
        EXPECT_EQ(ModuleParamsRegion::ParamRegional(ModuleParamsRegion::NomLangueNatif), "français");
        EXPECT_EQ(ModuleParamsRegion::ParamRegional(ModuleParamsRegion::NomPays), "France");
        return;
    }
    QProcess enfant;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QV_LOCALE_FRANCAISE", "1");
    env.insert("LC_ALL", "fr_FR.UTF-8");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    enfant.setProcessEnvironment(env);
    // The child's own failure messages are read with its output and shown if its exit code is not
    // 0.
    enfant.setProcessChannelMode(QProcess::MergedChannels);
    enfant.start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=ParamsRegion.FrenchLocaleGivesCommaAndNoNarrowSpace"});
    ASSERT_TRUE(enfant.waitForFinished(30000));
    EXPECT_EQ(enfant.exitCode(), 0) << enfant.readAll().toStdString();
}
