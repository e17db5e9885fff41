// Opening a table through the running main window, as a user waits on it: the demo edition
// with its Clients grown to 100,000 rows of every field kind it has (texts, phone numbers,
// INFOS links, documents, web pages, key, dates, colours, charts, LISTE) and TEXTE,
// NUMERIQUE, TEXT2, picture and TABLE link fields, the opening timed until the grid is
// painted, five times, beside the raw read and split of its file (the floor); on the open
// Clients a quick filter, its removal and a period change, each against the opening; the same
// opening for the demo's Factures grown to 100,000 rows. Prints the bytes read per
// opening against the file's size, the time of the filter's value list taken from the text
// read, the program's memory against the file, with the grid's own bytes by structure and
// the file copy the program keeps. Runs offscreen unless a platform is given.
#include "app/ModuleMain.h"
#include "app/frmMain.h"
#include "charts/frmGraphique.h"
#include "controls/ControlMenuBar.h"
#include "core/Codec.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassTable.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "grid/LignesTableur.h"
#include "platform/Messages.h"
#include "platform/grille/GrilleFlex.h"
#include "platform/grille/ModeleGrille.h"

#include "bench/GenerateurTable.h"
#include "bench/ClientsDemo.h"
#include "bench/CopieDossier.h"
#include "bench/ProgrammeDemo.h"
#include "bench/MessagesConsole.h"
#include "bench/PicMemoire.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QSettings>
#include <QTimer>
#include <malloc.h>

namespace {

constexpr int NbClients = 100000;


// The demo's Clients with, at the end, the field kinds it lacks: a TEXTE, a NUMERIQUE, a
// TEXT2, a picture and a TABLE link to a sub-table.
bool AjouteChamps(const QString& bd2) {
    return AjouteChampsClients(bd2, "ATTRIBUT\tNotes\tNotes\tTEXTE\t30\r\n"
                                    "ATTRIBUT\tEncours\tEncours\tNUMERIQUE\t10\r\n"
                                    "ATTRIBUT\tRemarques\tRemarques\tTEXT2\t30\r\n"
                                    "ATTRIBUT\tPhoto\tPhoto\tPHOTO:160;120;100;70\t10\r\n"
                                    "ATTRIBUT\tAppels\tAppels\tTABLE:AppelsContact:OUI\t4\r\n"
                                    "FILTRE\tCr\xe9\xe9 le\tFILTRE_DATE:DateCreation\r\n");
}

// 100,000 invoices of the demo's Factures over ten years, for the chart window.
QByteArray Factures() {
    static const char* const clients[] = {"Boulangerie Lemaire", "Garage Moreau", "Cabinet Dufresne", "Hôtel du Lac"};
    std::mt19937 alea(20261229);
    QString texte = QString::fromUtf8(
        "EnTeTe:ClE_InTeRnE\tNoDocument\tDate\tNomPrenom\tDevis\tTotalHT\tTotalTTC\tPayee\tListePaiements\t"
        "NoClient\tRemise\tTVA196\tTVA20\tTVA55\tEcheance\tArticles");
    texte.reserve(NbClients * 120);
    for (int i = 1; i <= NbClients; ++i) {
        const QString date = QStringLiteral("%1/%2/%3")
                                 .arg(alea() % 28 + 1, 2, 10, QLatin1Char('0'))
                                 .arg(alea() % 12 + 1, 2, 10, QLatin1Char('0'))
                                 .arg(16 + alea() % 10, 2, 10, QLatin1Char('0'));
        const QStringList valeurs{QStringLiteral("%1").arg(i, 7, 10, QLatin1Char('0')),
                                  QStringLiteral("F%1").arg(i, 6, 10, QLatin1Char('0')),
                                  date,
                                  QString::fromUtf8(clients[alea() % 4]),
                                  QString(),
                                  Montant(alea),
                                  QString(),
                                  alea() % 3 ? QStringLiteral("OUI") : QStringLiteral("NON"),
                                  QString(),
                                  QStringLiteral("%1").arg(alea() % 4 + 1, 7, 10, QLatin1Char('0')),
                                  QStringLiteral("0"),
                                  QStringLiteral("0"),
                                  QStringLiteral("0"),
                                  QStringLiteral("0"),
                                  date,
                                  QString()};
        texte += QStringLiteral("\r\n");
        texte += valeurs.join('\t');
    }
    return Codec::VersAnsi(texte);
}

// Bytes the process read from files so far (read and pread calls).
qint64 OctetsLus() {
    QFile f(QStringLiteral("/proc/self/io"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("rchar:")) return l.mid(6).trimmed().toLongLong();
    return -1;
}

double MemoireCouranteMo() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmRSS:")) return l.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

void Attend(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Waits for the grid's paint; the paint the events left to do is forced when the platform
// painted nothing.
void Peint(frmMain& f) {
    QApplication::processEvents();
    if (ControlTableur* t = f.ControlTableur1; t && t->FlexGrid && t->FlexGrid->AppelsDonnees() == 0)
        (void)t->FlexGrid->grab();
}

// Opens the table as the side menu does and waits for its paint.
bool Ouvre(frmMain& f, const QString& table) {
    const bool ok = G_frmMain().AfficheTable(table, false, false, false);
    Peint(f);
    return ok;
}

struct Resultats {
    Mesure ouverture;
    std::vector<double> ouvertures;
    Mesure factures{-1, -1};
    double graphiques = -1;
    int lignes_factures = 0;
    qint64 lus = 0;
    double pic_mo = 0;
    double avant_mo = 0;
    double apres_mo = 0;
    PicMemoire::Repartition rep_avant, rep_apres;
    Grille::ModeleGrille::Occupation grille;
    qsizetype cachees = 0;
    qsizetype copie_fichier = 0;
    Mesure filtre;
    Mesure filtre_rapide, sans_filtre, periode;
    // The openings of Clients measured beside the filters, their floor.
    Mesure ouverture_filtres;
    int lignes_filtre_rapide = 0, lignes_periode = 0;
    int lignes = 0;
    bool ok = false;
};

// Clients opened anew, then on it: the quick filter "Ville=Lyon" (1 row in 16), its removal,
// and a period of ten years chosen as a saved filter gives it, each until painted; the period
// then removed, untimed. Each is set against the opening just before it, so that a slower
// stretch of the machine weighs on both sides alike.
void MesureFiltres(frmMain& f, Resultats& r) {
    std::vector<double> mo, mf, ms, mp;
    Minuteur t;
    for (int i = 0; i < Repetitions; ++i) {
        Ouvre(f, QStringLiteral("Devis"));
        t.start();
        Ouvre(f, QStringLiteral("Clients"));
        mo.push_back(double(t.nsecsElapsed()) / 1e6);
        ControlTableur& g = *f.ControlTableur1;
        t.restart();
        g.FiltreRapide(QStringLiteral("Ville=Lyon"));
        Peint(f);
        mf.push_back(double(t.nsecsElapsed()) / 1e6);
        r.lignes_filtre_rapide = g.FlexGrid->Rows() - 1;
        t.restart();
        g.FiltreRapide(QString());
        Peint(f);
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        t.restart();
        emit g.MenuXP->SsBoutonClick(QStringLiteral("FILTRE_USER_1"), QStringLiteral("FILTRE_DATE:DateCreation:1;10;120"),
                                     QStringLiteral("Filtrer"));
        Peint(f);
        mp.push_back(double(t.nsecsElapsed()) / 1e6);
        r.lignes_periode = g.FlexGrid->Rows() - 1;
        g.FiltreRapide(QString());
        Peint(f);
    }
    r.ouverture_filtres = DeMesures(mo);
    r.filtre_rapide = DeMesures(mf);
    r.sans_filtre = DeMesures(ms);
    r.periode = DeMesures(mp);
}

void Mesure1(frmMain& f, Resultats& r) {
    // The window takes its size first, as the user sees it.
    Attend(300);
    if (!Ouvre(f, QStringLiteral("Devis"))) return;
    malloc_trim(0);
    r.avant_mo = MemoireCouranteMo();
    r.rep_avant = PicMemoire::Repartit();
    PicMemoire::Remet();
    const qint64 lus_avant = OctetsLus();
    Minuteur t;
    t.start();
    if (!Ouvre(f, QStringLiteral("Clients"))) return;
    const double premiere = double(t.nsecsElapsed()) / 1e6;
    r.lus = OctetsLus() - lus_avant;
    r.pic_mo = PicMemoire::Pic();
    r.apres_mo = MemoireCouranteMo();
    r.rep_apres = PicMemoire::Repartit(qEnvironmentVariableIntValue("QV_BANC_FICHIERS") > 0 ? size_t(qEnvironmentVariableIntValue("QV_BANC_FICHIERS")) : 6);
    if (ControlTableur* g = f.ControlTableur1; g && g->FlexGrid) {
        r.grille = g->FlexGrid->Modele().Octets();
        r.cachees = 0;
        for (const QString& l : g->LignesCachees()) r.cachees += l.capacity() * 2;
        r.lignes = g->FlexGrid->Rows() - 1;
        r.copie_fichier = G_frmMain().ControlBD->OctetsDernierFichierLu();
        if (qEnvironmentVariableIsSet("QV_BANC_LIGNE"))
            for (int c = 0; c < g->FlexGrid->Cols(); ++c)
                std::printf("  colonne %d: %lld caractères\n", c, static_cast<long long>(g->FlexGrid->VueTextMatrix(1, c).size()));
    }
    std::vector<double> ms{premiere};
    for (int i = 1; i < Repetitions; ++i) {
        Ouvre(f, QStringLiteral("Devis"));
        t.restart();
        Ouvre(f, QStringLiteral("Clients"));
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    r.ouverture = DeMesures(ms);
    r.ouvertures = ms;
    MesureFiltres(f, r);
    r.ok = f.ControlTableur1 && f.ControlTableur1->FlexGrid->Rows() - 1 == NbClients;

    // The filter's list of towns (FILTRE_TABLE:Ville:Clients:Ville) as the opening builds it,
    // from the text it has just read.
    {
        ControlBD& bd = *G_frmMain().ControlBD;
        ClassTable& clients = *G_frmMain().G_ListeTables.Item(QStringLiteral("Clients"));
        bd.GetContenuUneBD(G_frmMain().G_AppPath + '\\' + clients.NomFichier, clients, true);
        qsizetype villes = 0;
        r.filtre = Chronometre([&] {
            villes = bd.GetListeValAttr(QStringLiteral("Clients"), QStringLiteral("Ville"), false, false, QString(), nullptr).Count();
        });
        if (villes != 16) std::fprintf(stderr, "liste du filtre: %lld villes\n", static_cast<long long>(villes));
        // The text read for the measure is the benchmark's, not the next opening's.
        bd.OublieDernierFichierLu();
    }

    // Factures opened as Clients is, its first opening among the others; then the chart
    // window of the invoices, from the tool bar's command until it is painted.
    std::vector<double> mf;
    for (int i = 0; i < Repetitions; ++i) {
        if (i > 0) Ouvre(f, QStringLiteral("Devis"));
        t.restart();
        if (!Ouvre(f, QStringLiteral("Factures")) || !f.ControlTableur1) return;
        mf.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    r.factures = DeMesures(mf);
    r.lignes_factures = f.ControlTableur1->FlexGrid->Rows() - 1;
    EtatApplication& e = G_frmMain();
    e.G_MoisDebCourant = 1;
    e.G_AnneeDebCourante = 16;
    e.G_AmplitudeCourante = 120;
    Minuteur chrono;
    // Looks for the window until it shows; the looking ends with this function.
    auto guette = std::make_shared<std::function<void(int)>>();
    *guette = [suite = std::weak_ptr(guette), &r, &chrono](int essais) {
        if (auto* g = qobject_cast<frmGraphique*>(QApplication::activeModalWidget()); g && g->isVisible()) {
            (void)g->grab();
            r.graphiques = double(chrono.nsecsElapsed()) / 1e6;
            g->reject();
            return;
        }
        if (essais > 0)
            QTimer::singleShot(1, [suite, essais] {
                if (const auto f = suite.lock()) (*f)(essais - 1);
            });
    };
    QTimer::singleShot(1, [suite = std::weak_ptr(guette)] {
        if (const auto f = suite.lock()) (*f)(600000);
    });
    // The tool bar's "Graphiques" button, as its click sends it.
    ControlMenuBar& barre = *f.ControlTableur1->MenuXP;
    for (int i = 0; i < barre.nb_boutons(); ++i)
        if (barre.Bouton(i).Cle == QLatin1String("Graphiques")) {
            chrono.start();
            emit barre.BoutonClick(barre.Bouton(i).Cle, barre.Bouton(i).tag_bouton);
            break;
        }
}

} // namespace

int main(int argc, char** argv) {
    ProgrammeDemo programme(argc, argv);
    // Every row in the grid, as the figures are per 100,000 rows.
    LignesTableur::FixeCapaciteCellules(qsizetype(NbClients + 1) * 30);

    const QString appli = programme.Dossier() + "/appli";
    if (!CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo"), appli) || !AjouteChamps(appli + "/BD2.bd2")) {
        std::fprintf(stderr, "copie de la démo impossible\n");
        return 1;
    }
    const QString fichier = appli + "/Donnees/Clients.txt";
    // The generated files are written, and their texts dropped: the memory measured is the
    // program's alone.
    qint64 taille_clients = 0;
    {
        const QByteArray clients = ClientsDemo(NbClients, true);
        QFile sortie(fichier);
        if (!sortie.open(QIODevice::WriteOnly | QIODevice::Truncate) || sortie.write(clients) != clients.size()) return 1;
        taille_clients = clients.size();
        const QByteArray factures = Factures();
        QFile sortie_factures(appli + "/Donnees/Factures.txt");
        if (!sortie_factures.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            sortie_factures.write(factures) != factures.size())
            return 1;
    }
    malloc_trim(0);
    const double taille_mo = double(taille_clients) / 1048576.0;
    std::printf("Clients de la démo: %d lignes, 29 champs de toutes sortes, %.1f Mo\n", NbClients, taille_mo);

    qsizetype nb_champs = 0;
    const Mesure brut = Chronometre([&] { nb_champs = CompteChampsBruts(fichier); });
    if (nb_champs != qsizetype(NbClients + 1) * 29) {
        std::fprintf(stderr, "découpage: %lld champs\n", static_cast<long long>(nb_champs));
        return 1;
    }
    Affiche("lecture et découpage bruts (plancher)", brut);

    Resultats r;
    ModuleMain::AuDemarrage = [&r](frmMain& f) {
        QTimer::singleShot(0, &f, [&f, &r] {
            Mesure1(f, r);
            f.close();
        });
    };
    QDir::setCurrent(appli);
    ModuleMain::Main({appli + "/quorvantalis"});
    if (!r.ok || r.lignes != NbClients) {
        std::fprintf(stderr, "ouverture manquée: %d lignes dans la grille\n", r.lignes);
        return 1;
    }
    Affiche("ouverture par la fenêtre principale, peinte", r.ouverture);
    std::printf("  chacune, dans l'ordre:");
    for (const double ms : r.ouvertures) std::printf(" %.1f", ms);
    std::printf(" ms\n");
    std::printf("%-50s %8.2f\n", "  octets lus à l'ouverture / taille du fichier", double(r.lus) / double(taille_clients));
    std::printf("%-50s %8.1f Mo\n", "mémoire avant l'ouverture", r.avant_mo);
    std::printf("%-50s %8.1f Mo\n", "pic pendant l'ouverture", r.pic_mo);
    std::printf("%-50s %8.1f Mo\n", "après l'ouverture", r.apres_mo);
    PicMemoire::AfficheRepartition("avant l'ouverture", r.rep_avant);
    PicMemoire::AfficheRepartition("après l'ouverture", r.rep_apres);
    const auto mo = [](qsizetype o) { return double(o) / 1048576.0; };
    std::printf("  grille: textes %.1f Mo (%.1f M caractères), débuts de cellules %.1f Mo, lignes %.1f Mo, styles %.1f Mo (%lld cellules)\n",
                mo(r.grille.textes), double(r.grille.caracteres) / 1e6, mo(r.grille.debuts), mo(r.grille.lignes), mo(r.grille.styles),
                static_cast<long long>(r.grille.nb_styles));
    std::printf("  lignes retenues hors de la grille: %.1f Mo\n", mo(r.cachees));
    std::printf("  copie du fichier gardée par le programme: %.1f Mo\n", mo(r.copie_fichier));
    Affiche("liste du filtre Ville, depuis le texte lu", r.filtre);
    std::printf("filtre rapide Ville=Lyon: %d lignes; période de dix ans: %d lignes\n", r.lignes_filtre_rapide,
                r.lignes_periode);
    Affiche("ouverture de Clients, à côté des filtres", r.ouverture_filtres);
    Affiche("filtre rapide Ville=Lyon, peint", r.filtre_rapide);
    Affiche("filtre enlevé, peint", r.sans_filtre);
    Affiche("changement de période (filtre enregistré), peint", r.periode);
    if (r.graphiques < 0 || r.lignes_factures != NbClients) {
        std::fprintf(stderr, "fenêtre des graphiques manquée (%d factures)\n", r.lignes_factures);
        return 1;
    }
    const Mesure brut_factures = Chronometre([&] { nb_champs = CompteChampsBruts(appli + "/Donnees/Factures.txt"); });
    Affiche("Factures, lecture et découpage bruts (plancher)", brut_factures);
    Affiche("ouverture de Factures (100 000 lignes, formules)", r.factures);
    std::printf("%-50s %8.1f ms\n", "fenêtre des graphiques, peinte", r.graphiques);
    std::printf("\nouverture / plancher: %.2f (médianes %.2f)\n", r.ouverture.min / brut.min,
                r.ouverture.mediane / brut.mediane);
    std::printf("pic de l'ouverture (au-dessus de l'avant) / fichier: %.2f\n", (r.pic_mo - r.avant_mo) / taille_mo);
    std::printf("pic du programme / fichier: %.2f\n", r.pic_mo / taille_mo);
    // The program's own memory: the pages it wrote itself (its allocations, the libraries'
    // relocations). The libraries' code and data read from their files are shared with every
    // program using them: they are left out of the peak, and printed beside it.
    const auto propre = [](const PicMemoire::Repartition& rep) {
        double mo = rep.anonyme;
        for (const auto& f : rep.fichiers) mo += f.ecrit;
        return mo;
    };
    const double partagees = r.rep_apres.total - propre(r.rep_apres);
    const double pic_propre = r.pic_mo - partagees;
    std::printf("mémoire propre au programme après l'ouverture: %.1f Mo (avant l'ouverture %.1f Mo)\n", propre(r.rep_apres),
                propre(r.rep_avant));
    std::printf("pages des bibliothèques lues de leurs fichiers, partagées, non comptées: %.1f Mo\n", partagees);
    std::printf("ouverture de Factures / plancher: %.2f (médianes %.2f)\n", r.factures.min / brut_factures.min,
                r.factures.mediane / brut_factures.mediane);
    std::printf("fenêtre des graphiques / plancher de Factures: %.2f\n\n", r.graphiques / brut_factures.min);
    AfficheVisee("ouverture de Clients / plancher (but: 6)", r.ouverture, brut, 10);
    AfficheVisee("ouverture de Factures / plancher", r.factures, brut_factures, 15);
    AfficheVisee("filtre rapide / ouverture de Clients", r.filtre_rapide, r.ouverture_filtres, 1);
    AfficheVisee("filtre enlevé / ouverture de Clients", r.sans_filtre, r.ouverture_filtres, 1);
    AfficheVisee("changement de période / ouverture de Clients", r.periode, r.ouverture_filtres, 1);
    char detail[120];
    std::snprintf(detail, sizeof detail, "(%.1f Mo au pic, fichier %.1f Mo)", pic_propre, taille_mo);
    AfficheVisee("mémoire propre au pic / fichier", pic_propre / taille_mo, pic_propre / taille_mo, 6, detail);
    return 0;
}
