// Document tools, take-off settings, backup, public filters, the price calculator and the
// Internet modules, switched on by "OUI", "NON" or the user's rights.
#include "tests/engine/ChargeAppliFixture.h"

namespace {

using appli_test::ChargeAppli;
using Documents = ChargeAppli;

using Drapeau = bool ClassApplication::*;
const std::pair<const char*, Drapeau> Interrupteurs[] = {
    {"DOCUMENTS_WORD", &ClassApplication::DocumentsWORD},   {"DOCUMENTS_EXCEL", &ClassApplication::DocumentsEXCEL},
    {"DOCUMENTS_PDF", &ClassApplication::DocumentsPDF},     {"DOCUMENTS_PLAN", &ClassApplication::DocumentsPLAN},
    {"DOCUMENTS_HTML", &ClassApplication::DocumentsHTML},   {"DOCUMENTS_IMAGE", &ClassApplication::DocumentsIMAGE},
    {"DOCUMENTS_MAGICK", &ClassApplication::DocumentsMAGICK}, {"PARAM_METRE", &ClassApplication::ParamMetre},
    {"ARCHIVAGE", &ClassApplication::Archivage},
};

// A switch field and its value for a user who holds the write rights DOCS and OUI.
struct CasInterrupteur {
    const char* valeur;
    bool attendu;
};
const CasInterrupteur CasInterrupteurs[] = {
    {"OUI", true}, {"NON", false}, {"DOCS", true}, {"docs", true}, {"!DOCS", false},
    {"PLANS", false}, {"!PLANS", true}, {"oui", true}, {"Non", false},
};

} // namespace

TEST_F(Documents, SwitchFieldsPerUserRight) {
    droits = {"DOCS", "OUI"};
    for (const auto& [motcle, membre] : Interrupteurs) {
        for (const CasInterrupteur& c : CasInterrupteurs) {
            SCOPED_TRACE(std::string(motcle) + " " + c.valeur);
            appli.*membre = !c.attendu;
            EXPECT_TRUE(Charge({motcle, c.valeur}));
            EXPECT_EQ(appli.*membre, c.attendu);
        }
    }
    // The rights test is asked in write mode, without the "!", and never for OUI or NON.
    EXPECT_TRUE(questions.contains("DOCS/E"));
    EXPECT_TRUE(questions.contains("PLANS/E"));
    EXPECT_TRUE(questions.contains("oui/E"));
    EXPECT_FALSE(questions.contains("OUI/E"));
    EXPECT_FALSE(questions.contains("NON/E"));
    for (const QString& q : questions) EXPECT_TRUE(q.endsWith("/E")) << q.toStdString();
}

TEST_F(Documents, OnlineBackupNeedsFourFields) {
    EXPECT_TRUE(Charge({"ARCHIVAGE", "OUI", "EN_LIGNE"}));
    EXPECT_TRUE(appli.Archivage);
    EXPECT_FALSE(appli.Archivage_EnLigne);
    EXPECT_EQ(appli.Archivage_URL_autorisation, "");

    EXPECT_TRUE(Charge({"ARCHIVAGE", "OUI", "EN_LIGNE", "https://sauvegarde.exemple.fr/auth.php"}));
    EXPECT_TRUE(appli.Archivage_EnLigne);
    EXPECT_EQ(appli.Archivage_URL_autorisation, "https://sauvegarde.exemple.fr/auth.php");

    // A later line of three fields leaves the online settings as they were.
    EXPECT_TRUE(Charge({"ARCHIVAGE", "NON", "LOCAL"}));
    EXPECT_FALSE(appli.Archivage);
    EXPECT_TRUE(appli.Archivage_EnLigne);

    EXPECT_TRUE(Charge({"ARCHIVAGE", "OUI", "en_ligne", ""}));
    EXPECT_FALSE(appli.Archivage_EnLigne);
    EXPECT_EQ(appli.Archivage_URL_autorisation, "");
}

TEST_F(Documents, PublicFiltersRightIsStoredAsWritten) {
    EXPECT_TRUE(Charge({"APPLI_DROIT_FILTRES_PUBLIC", "!Stagiaire"}));
    EXPECT_EQ(appli.AppliDroitFiltresPublic, "!Stagiaire");
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(Documents, PriceCalculatorStoresItsSettingsWhateverTheSwitch) {
    const std::tuple<const char*, bool> cas[] = {{"OUI", true}, {"NON", false}, {"oui", false}};
    droits = {"OUI"};
    for (const auto& [valeur, attendu] : cas) {
        SCOPED_TRACE(valeur);
        const QString reglages = QString("ARTICLES:PrixHT:Coef:%1").arg(valeur);
        EXPECT_TRUE(Charge({"CALCULETTE_PRIX", valeur, reglages}));
        EXPECT_EQ(appli.CalculettePrix, attendu);
        EXPECT_EQ(appli.ParamsTarivo, reglages);
    }
    EXPECT_TRUE(questions.isEmpty());

    // Without its settings: a load error once the switch is set; a later pass skips only the settings.
    EchecChargement({"CALCULETTE_PRIX", "OUI"});
    EXPECT_TRUE(appli.CalculettePrix);
    etat.Passe = 2;
    EXPECT_TRUE(Charge({"CALCULETTE_PRIX", "NON"}));
    EXPECT_FALSE(appli.CalculettePrix);
    EXPECT_EQ(appli.ParamsTarivo, "ARTICLES:PrixHT:Coef:oui");
}

TEST_F(Documents, InternetSettingsFollowTheTransferUnlessGiven) {
    droits = {"WEB"};
    struct Cas {
        QStringList champs;
        bool transfert;
        bool params;
    };
    const Cas cas[] = {
        {{"OUI"}, true, true},
        {{"NON"}, false, false},
        {{"OUI", "NON"}, true, false},
        {{"NON", "OUI"}, false, true},
        {{"WEB"}, true, true},
        {{"!WEB"}, false, false},
        {{"OUI", "!WEB"}, true, false},
        {{"NON", "WEB", "ignoré"}, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.champs.join(' ').toStdString());
        EXPECT_TRUE(Charge("INTERNET\t" + c.champs.join('\t')));
        EXPECT_EQ(appli.InternetTransfert, c.transfert);
        EXPECT_EQ(appli.InternetParams, c.params);
    }
}
