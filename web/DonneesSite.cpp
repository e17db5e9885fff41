/*
 * Decides which fields and rows reach the site and turns a stored cell into the text its data
 * files hold. Tables and folders come from the application state behind G_frmMain, so that state
 * has to be loaded before a call. Converting a photo field also copies picture files, so a
 * conversion is more than a text operation.
 */
#include "web/DonneesSite.h"

#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassDescAttrInternet.h"
#include "core/modele/ClassTable.h"
#include "core/modele/ClassUneGeneInternet.h"
#include "core/services/DiversFichiers.h"
#include "engine/ControlBD.h"

#include <QStringList>

namespace DonneesSite {

std::shared_ptr<ClassTable> Table(const QString& nom) {
    const auto* t = G_frmMain().G_ListeTables.Find(nom);
    // The list holds shared pointers, so the caller gets shared ownership of the table, not a copy
    // of it.
    return t ? *t : nullptr;
}

bool EstEcrit(const ClassAttribut& a) {
    if (!a.DescInternet->DansBDscript) return false;
    const QString type = a.TypeAttr.toUpper();
    return !type.startsWith(QLatin1String("HTML")) && !type.startsWith(QLatin1String("DOCUMENT")) &&
           !type.startsWith(QLatin1String("DESC_GRAPHIQUE"));
}

bool Gardee(const ClassUneGeneInternet* ordre, const ClassTable& table, const QString& ligne) {
    // A null order, or one without conditions, keeps the row without looking at its text.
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
        // For PHP the text is first cut at "\;", so the ";" left inside the pieces are line ends:
        // "a;b\;c" becomes "a<br>b;c". Otherwise the whole value is one piece.
        QStringList morceaux = pour_php ? v.split(QLatin1String("\\;")) : QStringList{v};
        for (QString& m : morceaux) m.replace(';', QLatin1String("<br>"));
        v = morceaux.join(';');
    } else if (a.TypeAttr == QLatin1String("TEXT2")) {
        // This looks for the two characters backslash and "n", not for a real line feed.
        v.replace(QLatin1String("\\n"), QLatin1String("<br>"));
    } else if (a.TypeAttr.startsWith(QLatin1String("PHOTO"))) {
        const QString photos = G_frmMain().G_AppPath + '\\' + table.dossier + "\\Photos\\P" + v;
        // Only a plain name names the picture: nothing is read or written beyond the folders.
        if (!ControlBD::EstNomSimple(v) || !Divers::FichierExiste(photos + "T.jpg")) {
            v.clear();
        } else {
            const auto& appli = G_frmMain().G_Application;
            const QString cible = Divers::CheminAbsolu(appli ? appli->PathGeneInternetLocal : QString()) + "\\P" + v;
            const QStringList suffixes = pour_php ? QStringList{".jpg", ".gif", ".pdf", ".xls", ".pps", ".swf", "T.jpg"}
                                                  : QStringList{"T.jpg"};
            // The thumbnail was just found; the other forms are looked for.
            for (const QString& suffixe : suffixes)
                if (suffixe == QLatin1String("T.jpg") || Divers::FichierExiste(photos + suffixe))
                    Divers::CopieFichierSilencieux(photos + suffixe, cible + suffixe);
        }
    }
    // Neither type enters a branch above, so v is still the stored text here.
    if (type == QLatin1String("NUMERIQUE") || type == QLatin1String("FORMULE"))
        return Nombres::EstNumerique(v) ? v : QStringLiteral("0");
    return v;
}

} // namespace DonneesSite
