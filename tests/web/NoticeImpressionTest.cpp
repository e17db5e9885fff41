// The lines of a technical notice that apply to a record, the lines of its extras, and the
// print page of a table.
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassDescAttrInternet.h"
#include "core/modele/ClassTable.h"
#include "core/modele/ClassUnFiltre.h"
#include "tests/support/TableEssai.h"
#include "tests/support/TestSupport.h"
#include "web/GenerationHtml.h"
#include "web/RenduTableHtml.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

const QStringList ChampsNotice{"Categorie", "LesModeles", "CarExist", "CarEff", "NCompris", "PrendreQte",
                               "CNCompEuro", "Qte", "Designation", "Col1Bis", "ColCompris", "ColNCompris"};

class Notice : public ::testing::Test {
protected:
    void SetUp() override {
        e.G_ListeTables.Add(TableEssai("UneNT2007", ChampsNotice), "UneNT2007");
        e.G_ListeTables.Add(TableEssai("Extras", {"Libelle", "Total"}), "Extras");
    }
    void TearDown() override {
        e.G_ListeTables.Remove("UneNT2007");
        e.G_ListeTables.Remove("Extras");
    }
    // A line: key, then the twelve fields in order.
    static QString L(const QStringList& v) {
        QStringList valeurs = v;
        while (valeurs.size() < ChampsNotice.size()) valeurs << QString();
        return "k\t" + valeurs.join('\t');
    }
    QString Filtre(const QString& lignes, const QString& partie, const QString& modele, const QString& caract,
                   const QString& prix = QString(), const QString& qte = QString()) {
        return ModuleControleSaisie::FiltreLignesNotice("UneNT2007", lignes, partie, modele, caract, prix, qte);
    }
    EtatApplication& e = G_frmMain();
};

TEST_F(Notice, LinesThatApply) {
    const QString a = L({"Moteur", "M1;M2"});
    const QString b = L({"Roues", "M3", "C1"});
    const QString c = L({"Toit", "", "C1", "C2"});
    const QString d = L({"Prix", "", "C1;C3", "", "1", "OUI", "100 €", "1"});
    const QString o = L({"OPTIONS"});
    const QString p = L({"Peinture", "M1"});
    const QString lignes = QStringList{a, b, c, d, o, p}.join("\r\n");
    struct Cas {
        const char* partie;
        const char* modele;
        const char* caract;
        const char* prix;
        const char* qte;
        QStringList attendu;
    } cas[] = {
        {"NT", "M1", "", "", "", {a}},
        {"NT", "M1", "C1", "", "", {a, b, c, d}},
        {"NT", "M1", "C1;C2", "", "", {a, b, d}},
        {"NT", "M9", "C3", "C3\xc2\xa6" "250;C3\xc2\xa6" "9;\xc2\xa6" "1;X", "C3\xc2\xa6" "4",
         {L({"Prix", "", "C1;C3", "", "1", "OUI", QString::fromUtf8("250 €"), "4"})}},
        {"NT", "M9", "C1;C3", "C1\xc2\xa6" "7", "", {b, c, L({"Prix", "", "C1;C3", "", "1", "OUI", QString::fromUtf8("7 €"), "1"})}},
        {"OPT", "M1", "", "", "", {o, p}},
        {"AUTRE", "M1", "", "", "", {}},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(Filtre(lignes, k.partie, k.modele, QString::fromUtf8(k.caract), QString::fromUtf8(k.prix),
                         QString::fromUtf8(k.qte)),
                  k.attendu.join("\r\n"))
            << k.partie << " " << k.modele << " " << k.caract;
    // A single line gives nothing, even when it applies.
    EXPECT_EQ(Filtre(a, "NT", "M1", ""), "");
    EXPECT_TRUE(Repondeur().appels.isEmpty());
}

TEST_F(Notice, StyleTagsAreIgnoredAndShortLinesLeftOut) {
    const QString a = L({"<B>Moteur</B>", "<I>M1</I>"});
    EXPECT_EQ(Filtre(a + "\r\nx\ty\r\n", "NT", "M1", ""), a);
    e.G_ListeTables.Remove("UneNT2007");
    EXPECT_EQ(Filtre(a + "\r\n" + a, "NT", "M1", ""), "");
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Erreur lors du filtre des lignes de la notice technique"});
}

TEST_F(Notice, LinesOfExtras) {
    const QString tablo = QString::fromUtf8("ClE_InTeRnE¤Libelle¤Total|1¤Pose¤120|2¤Court");
    const auto ligne = [](const QString& designation, const QString& euros, bool compris) {
        QStringList v(13);
        v[7] = euros;
        v[9] = designation;
        v[compris ? 11 : 12] = "X";
        return v.join('\t');
    };
    EXPECT_EQ(OutilsHTML::GetLignesNT_supl("UneNT2007", "Extras", tablo, true), ligne("Pose", "", true));
    EXPECT_EQ(OutilsHTML::GetLignesNT_supl("UneNT2007", "Extras", tablo, false), ligne("Pose", QString::fromUtf8("120 €"), false));
    EXPECT_EQ(OutilsHTML::GetLignesNT_supl("UneNT2007", "Extras", QString::fromUtf8("ClE_InTeRnE¤Libelle"), true), "");
    EXPECT_EQ(OutilsHTML::GetLignesNT_supl("UneNT2007", "Absente", tablo, true), "");
    EXPECT_EQ(Repondeur().Textes(), QStringList{"Erreur GetLignesNT_supl"});
}

class PageImpression : public ::testing::Test {
protected:
    void SetUp() override {
        t = TableEssai("Factures", {"Client", "Total"});
        t->Libelle = "Les factures";
        for (const auto& a : t->ListeAttribut) {
            a->LargeurColonne = a->Nom == ClassTable::NomCleInterne ? 0 : 1000;
            a->Visible = true;
            a->Longueur = 10;
        }
        t->ImpressionAdaptable = true;
        e.G_ListeTables.Add(t, "Factures");
        e.G_Application = std::make_shared<ClassApplication>();
    }
    void TearDown() override {
        e.G_ListeTables.Remove("Factures");
        e.G_Application = avant;
    }
    EtatApplication& e = G_frmMain();
    std::shared_ptr<ClassApplication> avant = e.G_Application;
    std::shared_ptr<ClassTable> t;
    DossierTemporaire dossier;
    Collection<QString> photos;
};

TEST_F(PageImpression, HeadingFiltersAndRows) {
    auto date = std::make_shared<ClassUnFiltre>();
    date->TitreFiltre = QString::fromUtf8("Période");
    date->IsFiltreDate = date->FiltrerLaDate = true;
    date->MoisDeb = 3;
    date->AnneeDeb = 9;
    date->Amplitude = 6;
    auto valeurs = std::make_shared<ClassUnFiltre>();
    valeurs->TitreFiltre = "Client";
    valeurs->ListeValeurs.Add("<i x>Dupont");
    auto inactif = std::make_shared<ClassUnFiltre>();
    inactif->IsFiltreNumerique = true;
    t->ListeDesFiltres.Add(date);
    t->ListeDesFiltres.Add(valeurs);
    t->ListeDesFiltres.Add(inactif);
    const QString chemin = dossier.Programme() + "\\Impression.htm";
    ASSERT_TRUE(ModuleControleSaisie::EcritImpressionHtml(*t, "Relance <1>", "1\tDupont\t10\r\n2\tMartin\t20", false,
                                                          photos, chemin, true));
    const QString page = *Disque::LitTexte(chemin);
    const QString attendu_tete = QString::fromUtf8(
        "<html>\r\n<head>\r\n</head>\r\n<body>\r\n<table border='0' width='100%'>\r\n<tr>\r\n"
        "<td width='40%' valign='top'><font face='Arial' size='2'><i><u>Table:</u></i><b> Les factures</b></font></td>\r\n"
        "<td width='60%' valign='top'><font face='Arial' size='2'>\r\n"
        "<i><u>Titre:</u></i><b> Relance &lt;1&gt;</b></font></td>\r\n</tr>\r\n</table>\r\n"
        "<table border='0' width='100%'>\r\n<tr>\r\n<td width='80%'><font face='Arial' size='2'>\r\n"
        "<i><u>Filtre(s) appliqué(s):</u></i> <br><font color='#0000FF'>Période<font color='#000000'>: à partir du "
        "01/03/09 sur 6 mois<br><font color='#0000FF'>Client<font color='#000000'>= &lt;i x&gt;Dupont\r\n"
        "</font></td>\r\n");
    EXPECT_TRUE(page.startsWith(attendu_tete)) << page.toStdString();
    EXPECT_TRUE(page.contains("<i>Date:</i> " + QDate::currentDate().toString("dd/MM/yy") + "</font></td>"));
    EXPECT_TRUE(page.contains(">Martin<"));
    EXPECT_TRUE(page.endsWith("</body>\r\n</html>\r\n"));
    // Written again: only the second page stays.
    ASSERT_TRUE(ModuleControleSaisie::EcritImpressionHtml(*t, "", "1\tDurand\t5", false, photos, chemin, true));
    const QString seconde = *Disque::LitTexte(chemin);
    EXPECT_FALSE(seconde.contains("Martin"));
    EXPECT_TRUE(seconde.contains("<td width='60%' valign='top'><font face='Arial' size='2'>\r\n&nbsp;</font></td>"));
}

TEST_F(PageImpression, AFailedWriteSaysSoAndLeavesNoPage) {
    const QString chemin = dossier.Programme() + "\\absent\\Impression.htm";
    EXPECT_FALSE(ModuleControleSaisie::EcritImpressionHtml(*t, "", "1\tA\t1", false, photos, chemin, true));
    EXPECT_EQ(Repondeur().Textes(), QStringList{QString::fromUtf8("Erreur lors de l'écriture du fichier: ") + chemin});
    EXPECT_FALSE(Disque::Existe(chemin));
}

} // namespace
