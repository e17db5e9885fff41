#include "web/RequetesMySql.h"

#include "core/Codec.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassDescAttrInternet.h"
#include "core/modele/ClassTable.h"

#include <QRegularExpression>

namespace RequetesMySql {

Connexion ConnexionDe(const ClassApplication& a, const QString& base) {
    Connexion c;
    c.internet = base == QLatin1String("INTERNET");
    if (c.internet) {
        c = {true,          a.PhpMajInt,  a.PhpExtractionInt, a.PhpExportInt,     a.PhpSchemaInt, a.ServeurSqlInt,
             a.BaseSqlInt,  a.LoginSqlInt, a.PasswordSqlInt,  a.TypeServeurInt,   a.PathInterfaceInt};
    } else {
        c = {false,     a.PhpMaj,   a.PhpExtraction, a.PhpExport,   a.PhpSchema,    a.ServeurSql,
             a.BaseSql, a.LoginSql, a.PasswordSql,   a.TypeServeur, a.PathInterface};
    }
    return c;
}

QString FichierBasesPermises() { return QStringLiteral("bases_sql.txt"); }

QString TexteBasesPermises(const ClassApplication& appli, const QString& type_serveur, const QString& interface) {
    QStringList lignes;
    for (const char* id : {"INTRANET", "INTERNET"}) {
        const Connexion c = ConnexionDe(appli, QLatin1String(id));
        if (c.type_serveur != type_serveur || c.interface != interface || c.serveur.isEmpty() || c.base.isEmpty())
            continue;
        const QString ligne = c.serveur + QLatin1Char('\t') + c.base + QStringLiteral("\r\n");
        if (!lignes.contains(ligne)) lignes << ligne;
    }
    return lignes.join(QString());
}

Cles BlocConnexion(const Connexion& c) {
    return {{"SERVEUR_SQL", c.serveur}, {"BASE_SQL", c.base}, {"LOGIN_SQL", c.login}, {"PASSWORD_SQL", c.mot_de_passe}};
}

QString EncodeUrl(const QString& valeur) {
    static const char hex[] = "0123456789ABCDEF";
    QString sortie;
    for (const char o : Codec::VersAnsi(valeur)) {
        const auto u = static_cast<unsigned char>(o);
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' || u == '.' ||
            u == '_' || u == '~') {
            sortie += QLatin1Char(char(u));
        } else {
            sortie += QLatin1Char('%');
            sortie += QLatin1Char(hex[u >> 4]);
            sortie += QLatin1Char(hex[u & 15]);
        }
    }
    return sortie;
}

QString Adresse(const QString& page, const Cles& cles) {
    QString url = page;
    for (qsizetype i = 0; i < cles.size(); ++i)
        url += (i == 0 ? QLatin1Char('?') : QLatin1Char('&')) + cles[i].first + QLatin1Char('=') +
               EncodeUrl(cles[i].second);
    return url;
}

bool EstSecret(const QString& cle) { return cle == QLatin1String("LOGIN_SQL") || cle == QLatin1String("PASSWORD_SQL"); }

Requete Demande(const QString& page, const Cles& cles) {
    Cles publiques;
    QString corps;
    for (const auto& [cle, valeur] : cles) {
        if (!EstSecret(cle)) {
            publiques << qMakePair(cle, valeur);
            continue;
        }
        if (!corps.isEmpty()) corps += QLatin1Char('&');
        corps += cle + QLatin1Char('=') + EncodeUrl(valeur);
    }
    return Requete(Adresse(page, publiques), corps.toLatin1());
}

QString MasqueMotDePasse(QString texte) {
    static const QRegularExpression motif(QStringLiteral("(PASSWORD_SQL=)[^&]*"));
    return texte.replace(motif, QStringLiteral("\\1*****"));
}

QString CodeCaracteresSql(QString texte) {
    texte.replace(QLatin1Char('"'), QStringLiteral("DbCoTe"));
    texte.replace(QLatin1Char('\''), QStringLiteral("CoTe"));
    texte.replace(QLatin1Char('&'), QStringLiteral("EtCoM"));
    texte.replace(QLatin1Char('#'), QStringLiteral("DiEsE"));
    return texte;
}

QString EncodeValeur(const QString& type, const QString& valeur) {
    QString v = valeur;
    if (type == QLatin1String("DATE") || type == QLatin1String("DATE_MAJ") || type == QLatin1String("DATE_OPEN")) {
        const QStringList p = valeur.split(QLatin1Char('/'));
        bool numerique = false;
        const int an = p.size() == 3 ? p[2].toInt(&numerique) : 0;
        // A two-digit year takes its century (above 50: 1900s); four digits stand as written.
        if (numerique) v = (p[2].size() <= 2 ? QString(an > 50 ? "19" : "20") : QString()) + p[2] + '-' + p[1] + '-' + p[0];
    } else if (type == QLatin1String("NUMERIQUE")) {
        v.replace(QLatin1Char(','), QLatin1Char('.'));
        v.remove(QLatin1Char(' '));
        v.remove(QChar(0xA0));
    }
    return CodeCaracteresSql(v);
}

void GetListeEtTypeAttrMySql(const ClassTable& la_table, QString& liste_attr, QString& liste_type) {
    liste_attr.clear();
    liste_type.clear();
    for (const auto& a : *la_table.ListeAttribut) {
        if (a->Nom == QLatin1String("ClE_InTeRnE")) continue;
        const QString& t = a->TypeAttr;
        QString code;
        if (t == QLatin1String("TEXTE") || t == QLatin1String("DATE_OPEN") || t == QLatin1String("DATE_MAJ"))
            code = t;
        else if (t == QLatin1String("NUMERIQUE"))
            code = QStringLiteral("N");
        else if (t == QLatin1String("DATE"))
            code = QStringLiteral("D");
        else if (t.startsWith(QLatin1String("TEXT2")) || t.startsWith(QLatin1String("TABLO:")) ||
                 t == QLatin1String("HTML:VAL"))
            code = QStringLiteral("TEXTE");
        else
            code = QStringLiteral("C");
        const bool premier = liste_attr.isEmpty();
        liste_attr += (premier ? QString() : QStringLiteral(";")) + a->Nom;
        liste_type += (premier ? QString() : QStringLiteral(";")) + code;
    }
}

QString NomMySql(const ClassTable& t) { return t.NomTableMySql.isEmpty() ? t.NomTable : t.NomTableMySql; }

QString ListeAffectations(const ClassTable& la_table, const QStringList& valeurs, bool forme_fichier) {
    QStringList entrees;
    for (const auto& a : *la_table.ListeAttribut) {
        const QString& n = a->Nom;
        if (n == QLatin1String("ClE_InTeRnE") || n == QLatin1String("Id") || n == QLatin1String("IdPere")) continue;
        if (!a->DescInternet->DansBDMySql) continue;
        if (forme_fichier) {
            if (!a->Modifiable && a->ModifiableAppliDemande.isEmpty()) continue;
        } else {
            const QString& t = a->TypeAttr;
            if (!a->Modifiable || t.startsWith(QLatin1String("TABLE:")) || t.startsWith(QLatin1String("TABLO:")) ||
                t.startsWith(QLatin1String("INFOS:")))
                continue;
        }
        const qsizetype k = a->indice - 1;
        const QString v = EncodeValeur(a->TypeAttr, k >= 0 && k < valeurs.size() ? valeurs[k] : QString());
        entrees << (forme_fichier ? n + "=\"" + v + '"' : n + "='" + v + '\'');
    }
    return entrees.join(QLatin1Char(','));
}

Reponse AnalyseReponse(const QString& texte) {
    Reponse r;
    if (texte.startsWith(QLatin1String("ID="))) {
        r.genre = Reponse::Id;
        r.id = texte.mid(3).section(QLatin1Char('='), 0, 0);
    } else if (texte.startsWith(QLatin1String("RES=OK"))) {
        r.genre = Reponse::Ok;
    } else if (texte.startsWith(QLatin1String("RES=KO"))) {
        r.genre = Reponse::Ko;
    }
    return r;
}

QString TitrePage(const QByteArray& html) {
    static const QRegularExpression motif(QStringLiteral("<title[^>]*>([^<]*)</title"),
                                          QRegularExpression::CaseInsensitiveOption);
    const auto m = motif.match(Codec::DepuisAnsi(html));
    return m.hasMatch() ? m.captured(1) : QString();
}

QStringList StatutsEcrits(const QByteArray& html) {
    static const QRegularExpression motif(
        QStringLiteral("(?<![A-Za-z0-9_$])(?:(?:window|self|top)\\s*\\.\\s*)?(?:status|defaultStatus)\\s*=\\s*(['\"])([^'\"\\\\\\r\\n]*)\\1"));
    QStringList textes;
    for (auto it = motif.globalMatch(Codec::DepuisAnsi(html)); it.hasNext();) textes << it.next().captured(2);
    return textes;
}

bool IdValide(const QString& id) {
    if (id.isEmpty() || id.size() > 18) return false;
    for (const QChar c : id)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

} // namespace RequetesMySql
