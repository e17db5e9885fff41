/*
 * Works out what the main window shows from the values it is handed, and returns it as plain data
 * without touching a widget. No function remembers anything between calls, so they can run in any
 * order. Two small text formats tie them together: Emplacements writes "function:argument" tags
 * that DecoupeTag takes apart, and BoutonsBarre packs path, width and height with TABs in the form
 * LitDocumentation reads. A change to either format has to be made on both sides.
 */
#include "app/LogiquePrincipale.h"

#include "core/modele/ClassTable.h"
#include "core/Dates.h"
#include "core/services/DiversTextes.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassMenu.h"
#include "core/modele/ClassUneDocumentation.h"
#include "core/modele/ClassZoneClic.h"
#include "core/modele/ClassStatistique.h"

namespace LogiquePrincipale {

// With the entry "z: [\\srv\data]", the folder "\\srv\data\app" becomes "z:\app". A folder that
// does not start with two backslashes is returned unchanged.
QString DossierSurLecteur(const QString& dossier, const QStringList& lecteurs) {
    QString resultat = dossier;
    if (!dossier.startsWith(QLatin1String("\\\\"))) return resultat;
    for (const QString& entree : lecteurs) {
        const QStringList parties = entree.split(QStringLiteral(" ["));
        if (parties.size() != 2) continue;
        // The second part still ends with the closing bracket, here "\\srv\data]", so its last
        // character is cut off before the comparison.
        const QString partage = parties.at(1).left(parties.at(1).size() - 1);
        if (!partage.isEmpty() && dossier.startsWith(partage)) resultat.replace(partage, parties.at(0));
    }
    return resultat;
}

void PeriodeMoisDefaut(const QDate& jour, short amplitude, short& mois, short& annee) {
    mois = static_cast<short>(jour.month());
    annee = static_cast<short>(jour.year() % 100);
    // Both end months count, hence 1 - amplitude: for March 2024 and 12 months the shift is -11,
    // which starts the period in April 2023. The year is handled as two digits.
    Dates::AjouteMois(mois, annee, static_cast<short>(1 - amplitude));
}

void PeriodeSemaineDefaut(const QDate& jour, short& semaine, short& annee) {
    semaine = static_cast<short>(Dates::NumeroSemaine(jour));
    annee = static_cast<short>(jour.year() % 100);
    Dates::AjouteSemaines(semaine, annee, -3);
}

QList<Emplacement> Emplacements(const ListePartagee<std::shared_ptr<ClassMenu>>& liste, int nb_slots,
                                bool super_utilisateur) {
    // Slots start out invisible and keep the index of their list entry. An entry refused to an
    // ordinary user therefore leaves a gap instead of moving the next ones up, and entries beyond
    // nb_slots are ignored.
    QList<Emplacement> places(nb_slots);
    for (int i = 0; i < nb_slots && i < liste.Count(); ++i) {
        const ClassMenu& m = *liste.at(i);
        if (m.SeulementSuperUser && !super_utilisateur) continue;
        places[i] = {true, m.Libelle, m.Fonction + ':' + m.Argument};
    }
    return places;
}

namespace {
QString SuffixeTheme(const QString& theme) {
    if (theme == QLatin1String("2009") || theme == QLatin1String("2010") || theme == QLatin1String("2011"))
        return '_' + theme;
    // These four themes share one set of pictures: "2014" gives "Icones\enregistrer_2012.gif". An
    // unknown theme gets no suffix and so the plain icon.
    static const QStringList t2012 = {"2012", "2013", "2014", "2016"};
    if (t2012.contains(theme)) return QStringLiteral("_2012");
    return QString();
}
} // namespace

QString IconeEnregistrer(const QString& theme) {
    return QStringLiteral("Icones\\enregistrer") + SuffixeTheme(theme) + QStringLiteral(".gif");
}
QString IconeTresorerie(const QString& theme) {
    return QStringLiteral("Icones\\tresorerie") + SuffixeTheme(theme) + QStringLiteral(".gif");
}

// The order of the appends is the order of the bar, and a button is added before the sub-buttons
// that name it as parent.
QList<BoutonBarre> BoutonsBarre(const ClassApplication& a, const QString& theme) {
    QList<BoutonBarre> b;
    b.append({"Enregistrer", "", "Enregistrer", "Enregistrer", IconeEnregistrer(theme), ""});
    if (a.InternetTransfert) {
        b.append({"TransfertInternet", "", "Transf.Site", "Transfert du site Internet",
                  "Icones\\transferer_internet.gif", ""});
        b.append({"VoirInternet", "", "Visu.Site", "Visualisation du site Internet", "Icones\\voir_internet.gif", ""});
    }
    if (a.Tresorerie)
        b.append({"Tresorerie", "", QStringLiteral("Trésorerie"), QStringLiteral("Trésorerie, balance, ..."),
                  IconeTresorerie(theme), ""});
    if (a.Compta)
        b.append({"Compta", "", "Compta.", QStringLiteral("Export des écritures comptables"), "Icones\\compta.gif", ""});
    const auto TagDoc = [](const ClassUneDocumentation& d) {
        return d.PathDocumentation + '\t' + QString::number(d.Larg_fenetre) + '\t' + QString::number(d.Haut_fenetre);
    };
    if (a.Documentation) {
        QString precedent;
        for (int i = 0; i < a.ListeDocuments.Count(); ++i) {
            const ClassUneDocumentation& d = *a.ListeDocuments.at(i);
            const QString n = QString::number(i + 1);
            // A document with the same short label as the one just before it becomes a sub-button
            // of that label. "Notice", "Notice", "Plan" give the button Notice, its sub-button
            // Notice_2 and the button Plan. Only neighbours are compared, so the list has to keep
            // such documents together. An empty label never groups.
            if (!d.LibCourt.isEmpty() && d.LibCourt == precedent)
                b.append({d.LibCourt + '_' + n, TagDoc(d), d.Commentaire, d.Commentaire, "", d.LibCourt});
            else
                b.append({d.LibCourt, TagDoc(d), d.LibCourt, d.Commentaire, d.PathIMAGE, ""});
            precedent = d.LibCourt;
        }
    }
    for (int i = 0; i < a.ListeStatistiques.Count(); ++i) {
        // The parent button is created with the first entry, so an empty list adds nothing to the
        // bar. The tag of each sub-button is the 1-based number of the statistic.
        if (i == 0) b.append({"Statistiques", "", "Statistiques", "Statistiques", "Icones/graphique.gif", ""});
        const QString n = QString::number(i + 1);
        const QString& c = a.ListeStatistiques.at(i)->Commentaire;
        b.append({"Statistiques_" + n, n, c, c, "", "Statistiques"});
    }
    for (int i = 0; i < a.ListeVideos.Count(); ++i) {
        if (i == 0)
            b.append({"Videos", "", QStringLiteral("Documentations vidéo"), QStringLiteral("Documentations vidéo"),
                      "Icones/videos.gif", ""});
        const ClassUneDocumentation& d = *a.ListeVideos.at(i);
        b.append({d.LibCourt + '_' + QString::number(i + 1), TagDoc(d), d.Commentaire, d.Commentaire, "", "Videos"});
    }
    return b;
}

bool EtatEcriture(const ClassTable& t) { return t.ModeEcriture && t.Modification && t.Modification_tmp; }

QString AdressePageHtml(const QString& nom_fichier, const ClassApplication& a, const QString& ordinateur) {
    Divers::ParametresLien p{a.AdresseSiteInternet, a.PathOutils, a.PathOutilsInt, a.ServeurSql, a.BaseSql,
                             a.ServeurSqlInt, a.BaseSqlInt};
    // mid(5) drops the five characters of the "HTML:" prefix.
    QString adresse = Divers::RemplaceParamsUrl(nom_fichier.mid(5), p);
    // Tested after the placeholders are filled, because a value may itself bring a "?".
    // "page.php?id=3" continues with "&ordi=", "page.php" with "?ordi=".
    adresse += adresse.contains('?') ? '&' : '?';
    return adresse + QStringLiteral("ordi=") + ordinateur;
}

RefDocumentation LitDocumentation(const QString& path_doc) {
    RefDocumentation r;
    const QStringList parties = path_doc.split('\t');
    r.chemin = parties.at(0);
    if (parties.size() == 3) {
        bool ok1 = false, ok2 = false;
        const double l = parties.at(1).trimmed().toDouble(&ok1);
        const double h = parties.at(2).trimmed().toDouble(&ok2);
        // The sizes are taken only as a pair: if one is not a number, both stay 0. Decimals are
        // cut, so "4500.7" gives 4500.
        if (ok1 && ok2) {
            r.largeur = static_cast<int>(l);
            r.hauteur = static_cast<int>(h);
        }
    }
    return r;
}

GenreDocumentation Genre(const QString& chemin) {
    // Tested first and anywhere in the text, so a program followed by its parameters, such as
    // "outil.exe /x", still counts as a program.
    if (chemin.contains(QLatin1String(".exe"), Qt::CaseInsensitive)) return GenreDocumentation::Programme;
    if (chemin.left(5).toUpper() == QLatin1String("HTTP:")) return GenreDocumentation::Adresse;
    if (chemin.endsWith(QLatin1String(".htm")) || chemin.endsWith(QLatin1String(".html")))
        return GenreDocumentation::PageHtml;
    return GenreDocumentation::Associe;
}

bool RappelSauvegarde(const ClassApplication& a, const QDate& jour) {
    if (!(a.Archivage_EnLigne && a.Archivage && a.Avertir_Archivage)) return false;
    int jours = 0;
    // A missing or unreadable date counts as 0 days, which gives no reminder as long as the
    // frequency is above 0. With a frequency of 7, a backup made 7 days ago already triggers it.
    if (Dates::EstTexteJMA(a.DateDerniereSauvegarde)) {
        try {
            jours = static_cast<int>(Dates::DateDepuisTexte(a.DateDerniereSauvegarde).daysTo(jour));
        } catch (...) {
            jours = 0;
        }
    }
    return jours >= a.Frequence_Archivage;
}

int ZoneTouchee(const ListePartagee<std::shared_ptr<ClassZoneClic>>& zones, int x, int y) {
    for (int i = 0; i < zones.Count(); ++i) {
        const ClassZoneClic& z = *zones.at(i);
        if (z.x_haut_gauche <= x && x <= z.x_bas_droit && z.y_haut_gauche <= y && y <= z.y_bas_droit) return i;
    }
    return -1;
}

bool DecoupeTag(const QString& tag, QString& fonction, QString& argument) {
    const QStringList parties = tag.split(':');
    // On refusal, fonction and argument keep the caller's values. An argument that itself contains
    // ":" makes three parts and is refused.
    if (parties.size() != 2) return false;
    fonction = parties.at(0);
    argument = parties.at(1);
    return true;
}

QString ArgumentTarivo(const QString& dossier_appli, const ClassApplication& a,
                       const Collection<std::shared_ptr<ClassTable>>& tables) {
    // The table's key is the text before the first ":". The settings "ART:x" with the data file
    // "art.dat" in "C:\app" give "C:\app\art.dat|ART:x".
    const QString nom = a.ParamsTarivo.split(':').at(0);
    const auto* table = tables.Find(nom);
    if (!table || nom.isEmpty()) return QString();
    return dossier_appli + '\\' + (*table)->NomFichier + '|' + a.ParamsTarivo;
}

Disposition Dispose(const EntreeDisposition& e) {
    Disposition d;
    const int haut = e.barre_visible ? e.hauteur_barre : 0;
    d.barre = QRect(0, 0, e.largeur, e.hauteur_barre);
    // With the menu hidden, the grid starts at the menu's own left edge and takes over its room.
    // The menu and separation rectangles are computed all the same, so the caller decides whether
    // they are shown.
    const int gauche = e.menu_visible ? e.separation_left + e.separation_width : e.menu_left;
    const int h_menu = e.hauteur - haut - 1200;
    d.menu = QRect(e.menu_left, haut, e.menu_width, h_menu);
    d.separation = QRect(e.separation_left, haut, e.separation_width, h_menu);
    d.grille = QRect(gauche, haut, e.largeur - gauche - 200, e.hauteur - haut - 1200);
    if (e.image_largeur > 0) {
        // A third of the spare room goes to the left of the picture and a third above it. With a
        // grid 8665 wide starting at 3135 and a picture 4000 wide, the left edge is 3135 + 4665 /
        // 3 = 4690. A picture larger than the grid keeps its size and starts at the grid's corner.
        const int l = d.grille.width() > e.image_largeur ? gauche + (d.grille.width() - e.image_largeur) / 3 : gauche;
        const int t = d.grille.height() > e.image_hauteur ? haut + (d.grille.height() - e.image_hauteur) / 3 : haut;
        d.image = QRect(l, t, e.image_largeur, e.image_hauteur);
    }
    const QRect& g = d.grille;
    d.cache_haut = QRect(g.left(), g.top(), g.width(), 45);
    d.cache_gauche = QRect(g.left(), g.top(), 45, g.height());
    // Computed from left plus width because QRect::right() is one less than that sum.
    d.cache_droit = QRect(g.left() + g.width() - 450, g.top(), 450, g.height());
    d.cache_bas = QRect(g.left(), g.top() + g.height() - 450, g.width(), 450);
    return d;
}

} // namespace LogiquePrincipale
