#include "core/services/DiversTextes.h"

#include "core/Disque.h"
#include "core/services/DiversFichiers.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassIncrustCopyright.h"
#include "core/modele/ClassApplication.h"
#include "platform/Couleurs.h"
#include "platform/Messages.h"
#include "platform/Processus.h"
#include "platform/Twips.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>
#include <functional>
#include <cmath>
#include <stdexcept>

namespace Divers {

QString RemplaceCrochets(const QString& texte, const std::function<QString(const QString&)>& valeur,
                         bool encode_requete, bool encode_chemin) {
    QString resultat, nom;
    bool dedans = false;
    const qsizetype debut_requete = encode_requete ? texte.indexOf(QLatin1Char('?')) : -1;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        if (c == QLatin1Char('[')) {
            dedans = true;
        } else if (c == QLatin1Char(']')) {
            dedans = false;
            if (nom.isEmpty()) continue;
            const QString v = valeur(nom);
            // In an address, a value is one query item after the "?", one path segment before
            // it, whatever it holds; only a value that starts an address is the address itself.
            const bool adresse = resultat.isEmpty() || resultat.endsWith(QLatin1Char('|'));
            const bool requete = encode_requete && i > debut_requete && debut_requete >= 0;
            const bool segment = encode_requete && encode_chemin && !adresse && !requete;
            if (segment && (v == QLatin1String(".") || v == QLatin1String("..")))
                throw SegmentRefuse(QStringLiteral("Adresse refusée : la valeur « ") + v + QStringLiteral(" » du champ ") +
                                    nom +
                                    QStringLiteral(" ne peut pas former seule un élément du chemin d'une adresse web "
                                                   "(un navigateur y lirait le dossier courant ou le dossier parent)."));
            resultat += requete || segment ? QString::fromLatin1(QUrl::toPercentEncoding(v)) : v;
            nom.clear();
        } else if (dedans) {
            nom += c;
        } else {
            resultat += c;
        }
    }
    return resultat;
}

namespace {

struct PaireBalises {
    QString debut;
    QString fin;
};

bool CommencePar(const QString& texte, const QString& debut) { return texte.startsWith(debut, Qt::CaseInsensitive); }

// The colour span: only its first 20 characters and its 28th (">") are compared; the six
// colour digits and the closing quote between them may be anything.
constexpr qsizetype DebutSpan = 20;
constexpr qsizetype LongueurSpan = 28;

bool CommenceParSpan(const QString& texte) {
    return texte.size() >= LongueurSpan && CommencePar(texte, QStringLiteral("<SPAN STYLE='COLOR:#")) &&
           texte.at(LongueurSpan - 1) == '>';
}

// A database's place in an address: server and base, never its login or password, which a
// server's log or the browser's history would keep.
QString ParametresBase(const QString& serveur, const QString& base) {
    return "SERVEUR_SQL=" + QString::fromLatin1(QUrl::toPercentEncoding(serveur)) + "&BASE_SQL=" +
           QString::fromLatin1(QUrl::toPercentEncoding(base));
}

// Names written "%NAME%" are replaced by the environment's values; unknown names stay.
QString DevelopperVariables(const QString& texte) {
    static const QRegularExpression variable(QStringLiteral("%([^%]+)%"));
    QString resultat;
    qsizetype depuis = 0;
    auto it = variable.globalMatch(texte);
    while (it.hasNext()) {
        const auto m = it.next();
        resultat += texte.mid(depuis, m.capturedStart() - depuis);
        const QString nom = m.captured(1);
        resultat += qEnvironmentVariableIsSet(nom.toLocal8Bit().constData()) ? qEnvironmentVariable(nom.toLocal8Bit().constData())
                                                                              : m.captured(0);
        depuis = m.capturedEnd();
    }
    return resultat + texte.mid(depuis);
}

// The local file the shell would open: a path as given, else a program found on the PATH.
QString FichierLocal(const QString& fichier) {
    if (fichier.isEmpty()) return QString();
    if (Disque::Existe(fichier)) return Disque::Local(fichier);
    if (!fichier.contains('\\') && !fichier.contains('/')) return Plateforme::Processus::TrouveProgramme(fichier);
    return QString();
}

} // namespace

QString RetireBalisesStyle(const QString& texte) { return SepareBalisesStyle(texte, nullptr, nullptr); }

namespace {

QString EchappeHtml(const QString& t) { return t.toHtmlEscaped().replace('\'', QLatin1String("&#39;")); }

// The value's own style tags kept around the text that coeur turns into page text.
QString AvecBalisesSures(const QString& valeur, const std::function<QString(const QString&)>& coeur) {
    static const QRegularExpression sures(
        QStringLiteral("^(?:<B>|<I>|<U>|<FONT SIZE=[23]>|<P ALIGN=(?:LEFT|CENTER|RIGHT)>|"
                       "<SPAN STYLE='COLOR:#[0-9A-F]{6}'>)*$"),
        QRegularExpression::CaseInsensitiveOption);
    QString debut, fin;
    const QString interieur = SepareBalisesStyle(valeur, &debut, &fin);
    if (!sures.match(debut).hasMatch()) return coeur(valeur);
    return debut + coeur(interieur) + fin;
}

} // namespace

QString EchappeValeurHtml(const QString& valeur) {
    // Most values hold nothing to escape: they are written as they are.
    bool rien = true;
    for (const QChar c : valeur)
        if (c == u'<' || c == u'>' || c == u'&' || c == u'"' || c == u'\'') {
            rien = false;
            break;
        }
    if (rien) return valeur;
    return AvecBalisesSures(valeur, EchappeHtml);
}

QString EchappeLignesHtml(const QString& valeur, const QString& separateur) {
    // Split before escaping: the escapes themselves hold ";".
    return AvecBalisesSures(valeur, [&](const QString& coeur) {
        QStringList lignes;
        for (const QString& morceau : coeur.split(separateur))
            for (const QString& ligne : morceau.split(QStringLiteral("\r\n"))) lignes << EchappeHtml(ligne);
        return lignes.join(QStringLiteral("<br>"));
    });
}

QString EchappeJavaScript(const QString& valeur) {
    QString r;
    for (const QChar c : valeur) {
        switch (c.unicode()) {
        case '\\': r += QLatin1String("\\\\"); break;
        case '"': r += QLatin1String("\\\""); break;
        case '\'': r += QLatin1String("\\'"); break;
        // A template literal's quote and its "${" would run code.
        case '`': r += QLatin1String("\\x60"); break;
        case '<': r += QLatin1String("\\x3C"); break;
        case '>': r += QLatin1String("\\x3E"); break;
        case '\r': r += QLatin1String("\\r"); break;
        case '\n': r += QLatin1String("\\n"); break;
        // Line and paragraph separators end a script line in older engines.
        case 0x2028: r += QLatin1String("\\u2028"); break;
        case 0x2029: r += QLatin1String("\\u2029"); break;
        default: r += c;
        }
    }
    return r;
}

QString EchappeJavaScriptAttribut(const QString& valeur) {
    // In a "javascript:" address the browser decodes "%27" into a quote before the script
    // reads its string: a "%" is written as the script's own escape of it.
    return EchappeJavaScript(valeur)
        .replace('%', QLatin1String("\\x25"))
        .replace('&', QLatin1String("&amp;"))
        .replace('"', QLatin1String("&quot;"));
}

QString SepareBalisesStyle(const QString& texte, QString* debut, QString* fin) {
    static const PaireBalises paires[] = {
        {"<B>", "</B>"},
        {"<I>", "</I>"},
        {"<U>", "</U>"},
        {"<FONT SIZE=2>", "</FONT>"},
        {"<FONT SIZE=3>", "</FONT>"},
        {"<P ALIGN=LEFT>", "</P>"},
        {"<P ALIGN=CENTER>", "</P>"},
        {"<P ALIGN=RIGHT>", "</P>"},
    };
    const QString finSpan = QStringLiteral("</SPAN>");
    QString t = texte;
    const auto retire = [&](qsizetype n_debut, qsizetype n_fin) {
        if (debut) *debut += t.left(n_debut);
        if (fin) fin->prepend(t.right(n_fin));
        t = t.mid(n_debut, t.size() - n_debut - n_fin);
    };
    for (;;) {
        bool retire_un = false;
        for (const PaireBalises& p : paires) {
            // Both tags must fit without overlapping; each pass shortens the text.
            if (t.size() >= p.debut.size() + p.fin.size() && CommencePar(t, p.debut) &&
                t.endsWith(p.fin, Qt::CaseInsensitive)) {
                retire(p.debut.size(), p.fin.size());
                retire_un = true;
                break;
            }
        }
        if (!retire_un && t.size() >= LongueurSpan + finSpan.size() && CommenceParSpan(t) &&
            t.endsWith(finSpan, Qt::CaseInsensitive)) {
            retire(LongueurSpan, finSpan.size());
            retire_un = true;
        }
        if (!retire_un) return t;
    }
}

bool IsDansListe(const QString& liste, const QString& valeur, const QString& separateur) {
    if (liste.isEmpty()) return false;
    if (separateur.isEmpty()) return liste == valeur;
    const QStringList elements = liste.split(separateur, Qt::KeepEmptyParts, Qt::CaseSensitive);
    for (const QString& e : elements)
        if (e == valeur) return true;
    return false;
}

namespace Interne {

bool VariantEstTexte(const QVariant& v) {
    if (VariantEstObjet(v)) return false;
    return v.canConvert<QString>();
}

bool VariantEstObjet(const QVariant& v) {
    if (!v.isValid()) return false;
    const auto drapeaux = v.metaType().flags();
    if (drapeaux & (QMetaType::PointerToQObject | QMetaType::IsPointer | QMetaType::SharedPointerToQObject |
                    QMetaType::WeakPointerToQObject | QMetaType::TrackingPointerToQObject | QMetaType::PointerToGadget))
        return true;
    return v.metaType().id() >= QMetaType::User && !v.canConvert<QString>();
}

} // namespace Interne

QString RemplaceParamsUrl(const QString& texte, const ParametresLien& p) {
    QString t = texte;
    Remplace(t, QStringLiteral("_SITE_INTERNET"), p.AdresseSiteInternet);
    // The longer name first: "_PATH_OUTILS" begins "_PATH_OUTILS_INT".
    Remplace(t, QStringLiteral("_PATH_OUTILS_INT"), p.PathOutilsInt);
    Remplace(t, QStringLiteral("_PATH_OUTILS"), p.PathOutils);
    Remplace(t, QStringLiteral("_PARAMS_BD_INTRANET"), ParametresBase(p.ServeurSql, p.BaseSql));
    Remplace(t, QStringLiteral("_PARAMS_BD_INTERNET"), ParametresBase(p.ServeurSqlInt, p.BaseSqlInt));
    return t;
}

QString RemplaceParamsUrl(const QString& texte) {
    const std::shared_ptr<ClassApplication>& appli = G_frmMain().G_Application;
    if (!appli) throw std::logic_error("paramètres de l'application absents");
    ParametresLien p;
    p.AdresseSiteInternet = appli->AdresseSiteInternet;
    p.PathOutils = appli->PathOutils;
    p.PathOutilsInt = appli->PathOutilsInt;
    p.ServeurSql = appli->ServeurSql;
    p.BaseSql = appli->BaseSql;
    p.ServeurSqlInt = appli->ServeurSqlInt;
    p.BaseSqlInt = appli->BaseSqlInt;
    return RemplaceParamsUrl(texte, p);
}

double ZoneImage::ScaleWidth() const { return Twips::DePixels(image.width()); }
double ZoneImage::ScaleHeight() const { return Twips::DePixels(image.height()); }

void ZoneImage::Print(const QString& texte) {
    const QFontMetricsF mesure(police, &image);
    if (!image.isNull()) {
        QPainter peintre(&image);
        peintre.setFont(police);
        peintre.setPen(couleur);
        const QPointF origine(CurrentX / Twips::ParPixel, CurrentY / Twips::ParPixel + mesure.ascent());
        peintre.drawText(origine, texte);
    }
    CurrentX = 0;
    CurrentY += mesure.height() * Twips::ParPixel;
}

void PositionCopyright(const ClassIncrustCopyright& incrustation, ZoneImage& image, float largeur, float hauteur) {
    const QChar place = incrustation.Position.isEmpty() ? QChar() : incrustation.Position.at(0);
    const double l = image.ScaleWidth(), h = image.ScaleHeight();
    const double gauche = 100, droite = l - largeur - 100, centre = l / 2 - largeur / 2.0;
    const double haut = 50, milieu = h / 2 - hauteur / 2.0, bas = h - hauteur - 100;
    switch (place.unicode()) {
    case '1': image.CurrentX = gauche; image.CurrentY = haut; break;
    case '2': image.CurrentX = centre; image.CurrentY = haut; break;
    case '3': image.CurrentX = droite; image.CurrentY = haut; break;
    case '4': image.CurrentX = gauche; image.CurrentY = milieu; break;
    case '5': image.CurrentX = centre; image.CurrentY = milieu; break;
    case '6': image.CurrentX = droite; image.CurrentY = milieu; break;
    case '7': image.CurrentX = gauche; image.CurrentY = bas; break;
    case '9': image.CurrentX = droite; image.CurrentY = bas; break;
    default: image.CurrentX = centre; image.CurrentY = bas; break;
    }
    image.couleur = Couleurs::VersQColor(incrustation.Couleur);
    if (incrustation.Taille > 0) image.police.setPointSizeF(incrustation.Taille);
    image.police.setItalic(incrustation.Italique);
    image.police.setBold(incrustation.Gras);
    image.police.setUnderline(incrustation.Souligne);
    image.DrawMode = 10;
    image.Print(incrustation.LeCopyright);
}

int OuvreEtAttend(const QString& fichier, const QString& arguments, const QString& dossier, int affichage,
                  int delai_ms) {
    (void)affichage;
    constexpr int Echec = 10;
    const QString nom = DevelopperVariables(fichier);
    const QString dossier_local = dossier.isEmpty() ? QString() : Disque::Local(DevelopperVariables(dossier));
    if (nom.contains("://")) return Plateforme::Processus::OuvreDocument(nom) ? 0 : Echec;

    const QString local = FichierLocal(nom);
    if (local.isEmpty()) return Echec;
    const QFileInfo info(local);
    if (info.isFile() && info.isExecutable()) {
        // The arguments are split as a command line would be, but never given to a shell.
        const int code = Plateforme::Processus::LanceEtAttend(local, QProcess::splitCommand(arguments), dossier_local,
                                                              qMax(1, delai_ms));
        return code < 0 ? Echec : code;
    }
    // A document or a folder goes to the desktop's program for it, which does not report back.
    return Plateforme::Processus::OuvreDocument(local) ? 0 : Echec;
}

} // namespace Divers
