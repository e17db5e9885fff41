// The record text of a new row, built from the table's fields: row markers, fresh instance
// numbers and keys, the current date, time and user, values of the calling control and the
// defaults of the parameter file.
#include "engine/ControlBD.h"

#include "platform/Hotes.h"

#include "core/modele/ClassTable.h"
#include "core/Dates.h"
#include "core/services/MultiUser.h"
#include "platform/Messages.h"

#include <QDate>
#include <QTime>

namespace {

bool CommencePar(const QString& texte, const char* debut) { return texte.startsWith(QLatin1String(debut)); }

QString ValeurDuControle(SourceValAttrGeneral* controle, const QString& valeur_defaut) {
    return controle->GetValAttrGeneral(valeur_defaut.mid(5), QStringLiteral("STRING"), QString()).toString();
}

} // namespace

HoteBD& HoteBD::Courant() { return Plateforme::Installation<HoteBD>::Courant(); }

void HoteBD::Installe(HoteBD* hote) { Plateforme::Installation<HoteBD>::Installe(hote); }

void ControlBD::CreerInstanceDansTableMySql(ClassTable& la_table, const QString& id_pere) {
    G_NewIdSql.clear();
    G_NewIdSql = HoteBD::Courant().CreationMySql(la_table, id_pere);
    if (G_NewIdSql.isEmpty())
        Plateforme::MsgBox(QStringLiteral("Echec lors de la connexion MySql"), Plateforme::Boutons::OK,
                           QStringLiteral("Attention"));
}

QString ControlBD::GetNouvelleInstance(ClassTable& table, SourceValAttrGeneral* controle, bool is_titre,
                                       bool is_separateur, bool is_ss_totaux, bool gene_attr_cle,
                                       const QString& id_pere_mysql, bool creation_mysql) {
    if (creation_mysql && table.TableDansBaseMySql) CreerInstanceDansTableMySql(table, id_pere_mysql);
    return GetValeurParDefaut(table, controle, is_titre, is_separateur, is_ss_totaux, gene_attr_cle, id_pere_mysql);
}

QString ControlBD::GetValeurParDefaut(ClassTable& table, SourceValAttrGeneral* controle, bool is_titre,
                                      bool is_separateur, bool is_ss_totaux, bool gene_attr_cle, const QString&) {
    QString ligne;
    const qsizetype nb = table.ListeAttribut.Count();
    for (qsizetype i = 0; i < nb; ++i) {
        if (i > 0) ligne += '\t';
        const ClassAttribut& attr = *table.ListeAttribut.at(i);
        if (i == 0) {
            if (is_titre) ligne += QStringLiteral("TiTrE:");
            else if (is_separateur) ligne += QStringLiteral("SePaRaTeUr:");
            else if (is_ss_totaux) ligne += QStringLiteral("SsToTaUx:");
            continue;
        }
        const QString& defaut = attr.ValeurParDefaut;
        const SorteDefaut sorte = SorteDuDefaut(table, attr);
        // Child tables and linked records get their number even in special rows.
        if (sorte == SorteDefaut::PaireInstance) {
            if (controle && defaut.left(5).toUpper() == QLatin1String("ATTR:")) ligne += ValeurDuControle(controle, defaut);
            else ligne += '|' + GetNomFichierInstance();
            continue;
        }
        if (is_titre || is_separateur) continue;
        if (is_ss_totaux) {
            if (attr.Nom == table.NomAttrLibSsTotaux) ligne += QStringLiteral("<P ALIGN=RIGHT>Sous-total</P>");
            continue;
        }
        switch (sorte) {
        case SorteDefaut::Instance: ligne += GetNomFichierInstance(); break;
        case SorteDefaut::Cle:
            if (gene_attr_cle) ligne += GetCLE(table.NomTable, attr.TypeAttr);
            break;
        case SorteDefaut::Graphique: ligne += GraphiqueVide(); break;
        case SorteDefaut::IdMySql: ligne += G_NewIdSql; break;
        case SorteDefaut::Resolu: ligne += DefautResolu(attr, controle); break;
        case SorteDefaut::PaireInstance: break;
        }
    }
    return ligne;
}

ControlBD::SorteDefaut ControlBD::SorteDuDefaut(const ClassTable& table, const ClassAttribut& attr) {
    const QString type = attr.TypeAttr.toUpper();
    if (CommencePar(type, "TABLE") || CommencePar(type, "INFOS")) return SorteDefaut::PaireInstance;
    if (CommencePar(type, "DOCUMENT") || CommencePar(type, "PHOTO") || CommencePar(type, "COURBE") ||
        (CommencePar(type, "HTML") && attr.TypeAttr != QLatin1String("HTML:VAL")))
        return SorteDefaut::Instance;
    if (CommencePar(type, "CLE")) return SorteDefaut::Cle;
    if (CommencePar(type, "DESC_GRAPHIQUE")) return SorteDefaut::Graphique;
    if (attr.Nom == QLatin1String("Id") && table.TableDansBaseMySql) return SorteDefaut::IdMySql;
    return SorteDefaut::Resolu;
}

ControlBD::DefautChamp ControlBD::DefautChampNeuf(const ClassTable& table, const ClassAttribut& attr, qsizetype i) {
    DefautChamp d;
    if (i == 0) return d;
    switch (SorteDuDefaut(table, attr)) {
    case SorteDefaut::PaireInstance: d.sorte = SorteChampNeuf::PaireInstance; break;
    case SorteDefaut::Instance: d.sorte = SorteChampNeuf::Instance; break;
    case SorteDefaut::Cle: d.sorte = SorteChampNeuf::Cle; break;
    case SorteDefaut::Graphique: d.texte = GraphiqueVide(); break;
    case SorteDefaut::IdMySql: d.sorte = SorteChampNeuf::IdMySql; break;
    case SorteDefaut::Resolu:
        if (attr.ValeurParDefaut == QLatin1String("DATE_COURANTE") || attr.ValeurParDefaut == QLatin1String("HEURE_COURANTE"))
            d.sorte = SorteChampNeuf::Courant;
        else
            d.texte = DefautResolu(attr, nullptr);
        break;
    }
    return d;
}

QString ControlBD::DefautResolu(const ClassAttribut& attr, SourceValAttrGeneral* controle) {
    const QString& defaut = attr.ValeurParDefaut;
    if (defaut == QLatin1String("DATE_COURANTE"))
        return Dates::NormaliseDate(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    if (defaut == QLatin1String("HEURE_COURANTE")) return QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    if (defaut == QLatin1String("USER_COURANT")) return MultiUser::G_Utilisateur;
    if (defaut.left(5).toUpper() == QLatin1String("ATTR:")) return controle ? ValeurDuControle(controle, defaut) : QString();
    return defaut;
}
