#include "core/services/DiversHtml.h"

#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/services/DiversFichiers.h"
#include "core/EtatApplication.h"

#include <QList>
#include <QStringList>
#include <array>

namespace Divers {

namespace {

QString DossierDePage(const QString& chemin) {
    return chemin.contains('\\') ? DossierOuVide(chemin) : G_frmMain().G_AppPath;
}

QString Numero(qsizetype n) { return QString::number(n).rightJustified(3, '0'); }

bool EstPage(const QString& source) {
    const QString bas = source.toLower();
    return source.size() >= 5 && (bas.endsWith(QLatin1String(".htm")) || bas.endsWith(QLatin1String(".html")));
}

// A link that names an address rather than a file beside the page: a scheme ("http:",
// "file:", "data:"), a path from the root or from another computer.
bool EstAdresse(const QString& lien) {
    if (lien.startsWith('/') || lien.startsWith('\\')) return true;
    const qsizetype deux_points = lien.indexOf(':');
    if (deux_points < 1) return false;
    for (qsizetype i = 0; i < deux_points; ++i) {
        const QChar c = lien[i];
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

// The file a link of a page in dossier names, its "." and ".." resolved, when it lies inside
// racine; "" otherwise (the link is then left as it is).
QString FichierDuLien(const QString& lien, const QString& dossier, const QString& racine) {
    if (EstAdresse(lien)) return QString();
    const QString chemin = CheminNormalise(dossier + '\\' + UrlVersChemin(lien));
    return EstDansDossier(chemin, racine) && chemin != CheminNormalise(racine) ? chemin : QString();
}

} // namespace

void CopiePageHtml(QString& texte_riche, const QString& source, const QString& cible, bool mode) {
    if (!EstPage(source)) return;
    CopieFichier(source, cible);
    texte_riche = Disque::LitTexte(cible).value_or(QString());
    DeplacePageHtml(texte_riche, source, cible, mode);
    Disque::EcritTexte(cible, texte_riche, Codec::Forme::Page);
}

void DeplacePageHtml(QString& texte, const QString& source, const QString& cible, bool mode) {
    if (!EstPage(source)) return;
    const QString dossierSource = DossierDePage(source);
    const QString dossierCible = DossierDePage(cible);
    const QString baseSource = BaseNom(source);
    const QString baseCible = NomDuFichier(cible).section('.', 0, 0);
    const QString compagnonSource = dossierSource + '\\' + baseSource + QStringLiteral("_fichiers");
    const QString compagnonCible = dossierCible + '\\' + baseCible + QStringLiteral("_fichiers");

    // A page copied onto its own companion folder must not lose it.
    if (DossierExiste(compagnonSource) && Disque::Local(compagnonSource) != Disque::Local(compagnonCible)) {
        if (DossierExiste(compagnonCible)) SupprimeDossier(compagnonCible);
        CopieDossier(compagnonSource, compagnonCible);
    }

    // A page of the application folder takes its files from there, any other page from its
    // own folder only: a link that leaves it (or names an address) is left as it is.
    const QString racine = EstDansDossier(dossierSource, G_frmMain().G_AppPath) ? G_frmMain().G_AppPath : dossierSource;
    // Links in the order they appear, with the files they name; each logo marker belongs to
    // the last kept link before it.
    QStringList liens, fichiers;
    std::array<QList<qsizetype>, 5> logos;
    bool dansLien = false;
    bool lienLu = false;
    qsizetype debut = 0;
    const QLatin1StringView marque("LogoPref");
    for (qsizetype i = 0; i < texte.size() - 10; ++i) {
        if (lienLu && texte[i] == u'L' && QStringView(texte).mid(i, 8) == marque) {
            const char16_t k = texte[i + 8].unicode();
            if (k >= u'1' && k <= u'5') logos[k - u'1'].append(liens.size());
        }
        if (!dansLien) {
            if (QStringView(texte).mid(i, 5).compare(QLatin1String("SRC=\""), Qt::CaseInsensitive) == 0) {
                debut = i + 5;
                i += 5;
                dansLien = true;
            }
        } else if (texte[i] == '"') {
            const QString lien = texte.mid(debut, i - debut);
            const QString fichier = lien.startsWith(QLatin1String("../")) ? QString() : FichierDuLien(lien, dossierSource, racine);
            if (!fichier.isEmpty()) {
                liens.append(lien);
                fichiers.append(fichier);
            }
            lienLu = true;
            dansLien = false;
        }
    }

    if (!liens.isEmpty()) {
        Disque::CreeDossier(compagnonCible);
        for (qsizetype n = 1; n <= liens.size(); ++n) {
            const QString& lien = liens[n - 1];
            const QString& fichier = fichiers[n - 1];
            QString cibleLien, nouveau;
            if (lien.right(3).compare(QLatin1String(".JS"), Qt::CaseInsensitive) == 0) {
                // A script keeps its place from the page; one that would land outside the
                // target's folder is not copied.
                nouveau = NomDuFichier(lien);
                cibleLien = CheminNormalise(dossierCible + '\\' + UrlVersChemin(nouveau));
                if (!EstDansDossier(cibleLien, dossierCible) || cibleLien == CheminNormalise(dossierCible)) continue;
            } else {
                const QString nom = QStringLiteral("Img") + Numero(n) + '.' + Extension(fichier);
                cibleLien = compagnonCible + '\\' + nom;
                nouveau = QStringLiteral("./") + baseCible + QStringLiteral("_fichiers/") + nom;
            }
            RemplaceDansRichText(texte, '"' + lien + '"', '"' + nouveau + '"');
            CopieFichierSilencieux(fichier, cibleLien);
        }
    }

    for (int k = 0; k < 5; ++k) {
        if (logos[k].isEmpty()) continue;
        const QString logo = G_frmMain().G_AppPath + QStringLiteral("\\Params\\LogoPref") + QChar('1' + k) +
                             QStringLiteral(".jpg");
        if (!FichierExiste(logo)) continue;
        for (const qsizetype n : logos[k])
            if (n > 0) CopieFichierSilencieux(logo, compagnonCible + QStringLiteral("\\Img") + Numero(n) + QStringLiteral(".jpg"));
    }

    if (mode) RemplaceDansRichText(texte, QStringLiteral("<link "), QStringLiteral("<!link "));

    if (baseSource != baseCible) {
        RemplaceDansRichText(texte, '/' + baseSource + QStringLiteral("_fichiers"), '/' + baseCible + QStringLiteral("_fichiers"));
        RemplaceDansRichText(texte, '"' + baseSource + QStringLiteral("_fichiers"), '"' + baseCible + QStringLiteral("_fichiers"));
    }
}

} // namespace Divers
