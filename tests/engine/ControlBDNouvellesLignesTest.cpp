// The text of new rows: markers of special rows, fresh numbers and keys, the current date,
// time and user, values of the calling control and MySQL records.
#include "tests/engine/HoteBDEssai.h"
#include "ControlBDFixture.h"

#include <QDate>
#include <QRegularExpression>

using namespace stockage_test;

namespace {

// A calling control that answers every attribute reference with its own text.
class ControleEssai : public SourceValAttrGeneral {
public:
    // Logs the request as name/type/operator and builds the answer from the name, so a test sees
    // both what was asked and in which column the answer lands.
    QVariant GetValAttrGeneral(const QString& nom_attr_gene, const QString& TypeSortie, const QString& operateur) override {
        appels << nom_attr_gene + '/' + TypeSortie + '/' + operateur;
        return QStringLiteral("valeur de ") + nom_attr_gene;
    }
    QStringList appels;
};

class NouvellesLignes : public Stockage {
protected:
    // Of the three false flags, the first would ask for a title row, the second for a separator
    // and the third for a sub-total. The empty text is the parent's Id, and the last false asks
    // for no MySQL record.
    QString Ordinaire(ClassTable& t, SourceValAttrGeneral* controle = nullptr, bool cle = false) {
        return bd.GetNouvelleInstance(t, controle, false, false, false, cle, QString(), false);
    }
    const QString jour = QDate::currentDate().toString("dd/MM/yy");
};

} // namespace

// The four calls share one counter, so the child number climbs from 0000001 to 0000004. The
// columns are the internal key, which stays blank in an ordinary row and holds the marker in a
// special one, then Nom, Date and Facture. The date default is filled in the ordinary row only.
TEST_F(NouvellesLignes, OrdinaryTitleSeparatorAndSubTotalRows) {
    auto t = Table("Clients", {{"Nom"}, {"Date", "DATE", "DATE_COURANTE"}, {"Facture", "TABLE:Factures"}});
    // Names the column that receives the sub-total label; the last expectation finds the label
    // under Nom.
    t->NomAttrLibSsTotaux = "Nom";
    EXPECT_EQ(Ordinaire(*t), "\t\t" + jour + "\t|0000001");
    // Child tables get their number even in special rows.
    EXPECT_EQ(bd.GetNouvelleInstance(*t, nullptr, true, false, false, false, "", false), "TiTrE:\t\t\t|0000002");
    EXPECT_EQ(bd.GetNouvelleInstance(*t, nullptr, false, true, false, false, "", false), "SePaRaTeUr:\t\t\t|0000003");
    EXPECT_EQ(bd.GetNouvelleInstance(*t, nullptr, false, false, true, false, "", false),
              "SsToTaUx:\t<P ALIGN=RIGHT>Sous-total</P>\t\t|0000004");
}

TEST_F(NouvellesLignes, ValueOfEachFieldType) {
    struct Cas {
        Champ champ;
        QString attendu;  // "#" stands for a fresh instance number
    };
    // Letter case matters in some of these words: "html:val" still takes a number where "HTML:VAL"
    // takes its default, and "date_courante" is kept as plain text. An attribute reference is
    // recognised in lower case too, and gives nothing without a control.
    const Cas cas[] = {
        {{"Doc", "DOCUMENT"}, "#"},
        {{"Photo", "PHOTO:200"}, "#"},
        {{"Courbe", "COURBE"}, "#"},
        {{"Page", "HTML"}, "#"},
        {{"PageVal", "html:val"}, "#"},
        {{"Valeur", "HTML:VAL", "texte"}, "texte"},
        {{"Infos", "INFOS:Contacts"}, "|#"},
        {{"Graphique", "DESC_GRAPHIQUE"}, "GRAPHIQUE:;;:;;"},
        {{"Auteur", "CHAINE", "USER_COURANT"}, "TESTEUR"},
        {{"Jour", "DATE", "DATE_COURANTE"}, QDate::currentDate().toString("dd/MM/yy")},
        {{"Minuscule", "DATE", "date_courante"}, "date_courante"},
        {{"Lignes", "TABLO:Lignes", "EnTeTe:ClE_InTeRnE|"}, "EnTeTe:ClE_InTeRnE|"},
        {{"Pays", "CHAINE", "France"}, "France"},
        {{"Id"}, ""},
        {{"Code", "CLE"}, ""},
        {{"Ref", "CHAINE", "attr:Client.Nom"}, ""},
    };
    for (const Cas& c : cas) {
        // Every case registers its table under the same name "T" and expects number 0000001, so
        // both the table list and the file of the counter have to go before the next case.
        G_frmMain().G_ListeTables.Clear();
        QFile::remove(Local("nofileinstance"));
        auto t = Table("T", {c.champ});
        QString attendu = c.attendu;
        attendu.replace('#', "0000001");
        EXPECT_EQ(Ordinaire(*t), '\t' + attendu) << c.champ.nom << " " << c.champ.type;
    }
}

TEST_F(NouvellesLignes, TimeOfDay) {
    auto t = Table("T", {{"Heure", "CHAINE", "HEURE_COURANTE"}});
    // The clock moves between the call and the check, so only the shape is tested: an empty key, a
    // tab, then a 24-hour time with seconds.
    EXPECT_TRUE(QRegularExpression("^\t([01]\\d|2[0-3]):[0-5]\\d:[0-5]\\d$").match(Ordinaire(*t)).hasMatch());
}

// The pipe belongs to the child-table cell alone; the photo and the document hold the bare number,
// yet all three draw from the same counter.
TEST_F(NouvellesLignes, SeveralNumberedFieldsTakeOneNumberEachInColumnOrder) {
    auto t = Table("T", {{"Photo", "PHOTO"}, {"Lignes", "TABLE:Lignes"}, {"Doc", "DOCUMENT"}});
    EXPECT_EQ(Ordinaire(*t), "\t0000001\t|0000002\t0000003");
}

// A call that does not ask for a key uses none up, so the first asked key is still 0000001. These
// keys leave no "nofileinstance" behind, unlike the numbers of child tables and attachments.
TEST_F(NouvellesLignes, KeysOnlyWhenAsked) {
    auto t = Table("Factures", {{"Numero", "CLE"}});
    EXPECT_EQ(Ordinaire(*t, nullptr, false), "\t");
    EXPECT_EQ(Ordinaire(*t, nullptr, true), "\t0000001");
    EXPECT_EQ(Ordinaire(*t, nullptr, true), "\t0000002");
    EXPECT_FALSE(Existe("nofileinstance"));
}

TEST_F(NouvellesLignes, AttributeReferencesAskTheCallingControl) {
    auto t = Table("Lignes", {{"Client", "CHAINE", "ATTR:OBJET.Nom"}, {"Fiche", "INFOS:Clients", "Attr:OBJET.Fiche"},
                              {"Sous", "TABLE:Details", "attr:OBJET.Sous"}});
    ControleEssai controle;
    // The control's answer fills the whole cell: the table field gets neither a pipe nor a fresh
    // number. The prefix is accepted in any of the three spellings and is cut off before the
    // control is asked.
    EXPECT_EQ(Ordinaire(*t, &controle), "\tvaleur de OBJET.Nom\tvaleur de OBJET.Fiche\tvaleur de OBJET.Sous");
    EXPECT_EQ(controle.appels, (QStringList{"OBJET.Nom/STRING/", "OBJET.Fiche/STRING/", "OBJET.Sous/STRING/"}));
    // Without a control: nothing for an ordinary field, a fresh child for a table field.
    EXPECT_EQ(Ordinaire(*t), "\t\t|0000001\t|0000002");
}

TEST_F(NouvellesLignes, MySqlRecordCreatedFirstWhenAsked) {
    auto t = Table("Commandes", {{"Id"}, {"Nom"}});
    t->TableDansBaseMySql = true;
    QStringList demandes;
    // Stands in for the creation of the record: the text it returns becomes the Id of the new row.
    // It holds a reference to the local list, so it may only run while this test does; the later
    // assignment replaces it.
    HoteBDEssai::Unique().creation = [&](ClassTable& table, const QString& id_pere) {
        demandes << table.NomTable + '/' + id_pere;
        return QStringLiteral("314");
    };
    EXPECT_EQ(bd.GetNouvelleInstance(*t, nullptr, false, false, false, false, "27", true), "\t314\t");
    EXPECT_EQ(demandes, QStringList{"Commandes/27"});
    // Not asked: no request, the last Id stays.
    EXPECT_EQ(bd.GetNouvelleInstance(*t, nullptr, false, false, false, false, "27", false), "\t314\t");
    EXPECT_EQ(demandes.size(), 1);

    HoteBDEssai::Unique().creation = [](ClassTable&, const QString&) { return QString(); };
    // An empty answer counts as a failed creation: the earlier 314 is cleared from the Id column,
    // the row is still returned, and the user gets one message.
    EXPECT_EQ(bd.GetNouvelleInstance(*t, nullptr, false, false, false, false, "", true), "\t\t");
    ASSERT_EQ(Repondeur().appels.size(), 1);
    EXPECT_EQ(Repondeur().Dernier().demande.texte, "Echec lors de la connexion MySql");
    EXPECT_EQ(Repondeur().Dernier().demande.titre, "Attention");
}
