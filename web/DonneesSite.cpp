#include "web/DonneesSite.h"

#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassDescAttrInternet.h"
#include "core/modele/ClassTable.h"
#include "core/modele/ClassUneGeneInternet.h"
#include "core/services/DiversFichiers.h"

#include <QStringList>

namespace DonneesSite {

std::shared_ptr<ClassTable> Table(const QString& nom) {
    const auto* t = G_frmMain().G_ListeTables.Find(nom);
    return t ? *t : nullptr;
}

bool EstEcrit(const ClassAttribut& a) {
    if (!a.DescInternet->DansBDscript) return false;
    const QString type = a.TypeAttr.toUpper();
    return !type.startsWith(QLatin1String("HTML")) && !type.startsWith(QLatin1String("DOCUMENT")) &&
           !type.startsWith(QLatin1String("DESC_GRAPHIQUE"));
}

bool Gardee(const ClassUneGeneInternet* ordre, const ClassTable& table, const QString& ligne) {
    if (!ordre || ordre->NbCondition <= 0) return true;
    try {
        return ordre->IsUneLigneDansConditions(table, ligne);
    } catch (...) {
        return true;
    }
}

QString Convertit(const ClassTable& table, const ClassAttribut& a, QString v, bool pour_php) {
    const QString type = a.TypeAttr.toUpper();
    if (type.startsWith(QLatin1String("TABLE")) || type.startsWith(QLatin1String("INFOS"))) {
        v = Divers::CodeDePaire(v);
    } else if (a.TypeAttr == QLatin1String("TEXTE")) {
        QStringList morceaux = pour_php ? v.split(QLatin1String("\\;")) : QStringList{v};
        for (QString& m : morceaux) m.replace(';', QLatin1String("<br>"));
        v = morceaux.join(';');
    } else if (a.TypeAttr == QLatin1String("TEXT2")) {
        v.replace(QLatin1String("\\n"), QLatin1String("<br>"));
    } else if (a.TypeAttr.startsWith(QLatin1String("PHOTO"))) {
        const QString photos = G_frmMain().G_AppPath + '\\' + table.dossier + "\\Photos\\P" + v;
        if (v.isEmpty() || !Divers::FichierExiste(photos + "T.jpg")) {
            v.clear();
        } else {
            const auto& appli = G_frmMain().G_Application;
            const QString cible = Divers::CheminAbsolu(appli ? appli->PathGeneInternetLocal : QString()) + "\\P" + v;
            const QStringList suffixes = pour_php ? QStringList{".jpg", ".gif", ".pdf", ".xls", ".pps", ".swf", "T.jpg"}
                                                  : QStringList{"T.jpg"};
            for (const QString& suffixe : suffixes)
                if (Divers::FichierExiste(photos + suffixe)) Divers::CopieFichierSilencieux(photos + suffixe, cible + suffixe);
        }
    }
    if (type == QLatin1String("NUMERIQUE") || type == QLatin1String("FORMULE"))
        return Nombres::EstNumerique(v) ? v : QStringLiteral("0");
    return v;
}


namespace {

QString Hexa(uint code, int chiffres) { return QString::number(code, 16).toUpper().rightJustified(chiffres, '0'); }

// A script's text with each character beyond ASCII as its "\u" escape; one the script
// escapes itself ("\é") keeps the backslash before it.
void AjouteScript(QString& r, const QString& texte, qsizetype debut, qsizetype fin) {
    int barres = 0;
    for (qsizetype i = debut; i < fin; ++i) {
        const QChar c = texte.at(i);
        if (c.unicode() < 128) {
            r += c;
            barres = c == u'\\' ? barres + 1 : 0;
            continue;
        }
        r += (barres % 2 ? QStringLiteral("u") : QStringLiteral("\\u")) + Hexa(c.unicode(), 4);
        barres = 0;
    }
}

} // namespace

QString ScriptAscii(const QString& script) {
    QString r;
    r.reserve(script.size());
    AjouteScript(r, script, 0, script.size());
    return r;
}

QString PageAscii(const QString& page) {
    QString r;
    r.reserve(page.size() + page.size() / 8);
    qsizetype i = 0;
    while (i < page.size()) {
        const QChar c = page.at(i);
        if (c == u'<') {
            // A script or style element's text: the language's own escapes, up to its end tag.
            for (const QLatin1String nom : {QLatin1String("script"), QLatin1String("style")}) {
                if (QStringView(page).mid(i + 1, nom.size()).compare(nom, Qt::CaseInsensitive) != 0) continue;
                const QChar apres = i + 1 + nom.size() < page.size() ? page.at(i + 1 + nom.size()) : QChar();
                if (apres != u'>' && apres != u'/' && !apres.isSpace()) continue;
                const qsizetype ouverture = page.indexOf(u'>', i);
                if (ouverture < 0) break;
                qsizetype fin = page.indexOf(QStringLiteral("</") + nom, ouverture, Qt::CaseInsensitive);
                if (fin < 0) fin = page.size();
                r += page.mid(i, ouverture + 1 - i);
                if (nom == QLatin1String("script")) {
                    AjouteScript(r, page, ouverture + 1, fin);
                } else {
                    for (qsizetype k = ouverture + 1; k < fin; ++k) {
                        const QChar s = page.at(k);
                        if (s.unicode() < 128) r += s;
                        else if (s.isHighSurrogate() && k + 1 < fin && page.at(k + 1).isLowSurrogate())
                            r += '\\' + Hexa(QChar::surrogateToUcs4(s, page.at(++k)), 6);
                        else r += '\\' + Hexa(s.unicode(), 6);
                    }
                }
                i = fin;
                break;
            }
            if (i < page.size() && page.at(i) == u'<') r += page.at(i++);
            continue;
        }
        if (c.unicode() < 128) {
            r += c;
        } else if (c.isHighSurrogate() && i + 1 < page.size() && page.at(i + 1).isLowSurrogate()) {
            r += "&#" + QString::number(QChar::surrogateToUcs4(c, page.at(i + 1))) + ';';
            ++i;
        } else {
            r += "&#" + QString::number(c.unicode()) + ';';
        }
        ++i;
    }
    return r;
}

} // namespace DonneesSite
