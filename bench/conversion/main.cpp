// Converting a table whose field list changed, in the running main window as its opening
// does it: the demo's Clients written under its field list, read after a picture, an INFOS
// link and a key field were added (new numbers for every row), at 20,000 and 100,000 rows.
// The conversion with its save (the read that finds the old header, converts the rows and
// writes the file back) beside a save of the same table, three times each in turn, with
// their best and median; then the cost per row at both sizes. Other sizes can be given as
// arguments. Runs offscreen unless a platform is given.
#include "app/ModuleMain.h"
#include "app/frmMain.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassTable.h"
#include "engine/ControlBD.h"
#include "platform/Messages.h"

#include "bench/ClientsDemo.h"
#include "bench/CopieDossier.h"
#include "bench/ProgrammeDemo.h"
#include "bench/GenerateurTable.h"
#include "bench/MessagesConsole.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTimer>
#include <cstdio>

namespace {

constexpr int Fois = 3;
const int ChampsAnciens = 24;
const int ChampsNouveaux = 27;

// The three fields added to the demo's Clients: each draws a number for every row.
bool AjouteChamps(const QString& bd2) {
    return AjouteChampsClients(bd2, "ATTRIBUT\tPhoto\tPhoto\tPHOTO:160;120;100;70\t10\r\n"
                                    "ATTRIBUT\tLivraison\tContactLivraison\tINFOS:Contacts\t20\r\n"
                                    "ATTRIBUT\tFidelite\tCodeFidelite\tCLE:NNNNNNN:Fidelite\t9\r\n");
}

struct Taille {
    int lignes = 0;
    Mesure conversion;
    Mesure enregistrement;
};

// Rows, each with the table's fields, the new ones filled in; an empty string when right.
QString Verifie(const QString& lu, int lignes) {
    qsizetype n = 0;
    for (QStringView ligne : QStringView(lu).split(u"\r\n")) {
        ++n;
        const auto valeurs = ligne.split(u'\t');
        if (valeurs.size() != ChampsNouveaux) return QStringLiteral("ligne %1: %2 champs").arg(n).arg(valeurs.size());
        if (valeurs.at(24).size() != 7 || !valeurs.at(25).startsWith(u'|') || valeurs.at(26).size() != 7)
            return QStringLiteral("ligne %1: champs ajoutés vides").arg(n);
    }
    return n == lignes ? QString() : QStringLiteral("%1 lignes").arg(n);
}

bool Mesure1(Taille& taille, QString& erreur) {
    ControlBD& bd = *G_frmMain().ControlBD;
    ClassTable& clients = *G_frmMain().G_ListeTables.Item(QStringLiteral("Clients"));
    const QString chemin = G_frmMain().G_AppPath + '\\' + clients.NomFichier;
    const QByteArray ancien = ClientsDemo(taille.lignes, false);
    std::vector<double> conversions, enregistrements;
    for (int i = 0; i < Fois; ++i) {
        if (!Disque::EcritOctets(chemin, ancien)) {
            erreur = QStringLiteral("écriture impossible: ") + chemin;
            return false;
        }
        bd.OublieDernierFichierLu();
        Minuteur t;
        t.start();
        const QString lu = bd.GetContenuUneBD(chemin, clients, true);
        conversions.push_back(double(t.nsecsElapsed()) / 1e6);
        if (i == 0) {
            erreur = Verifie(lu, taille.lignes);
            const auto ecrit = Disque::LitOctets(chemin);
            if (erreur.isEmpty() && (!ecrit || !ecrit->startsWith(Codec::VersAnsi(bd.GetEnteteUneBD(clients) + "\r\n"))))
                erreur = QStringLiteral("le fichier converti n'a pas été enregistré");
            if (!erreur.isEmpty()) return false;
        }
        t.restart();
        if (!bd.SaveContenuUneBD(lu, chemin, clients)) {
            erreur = QStringLiteral("enregistrement manqué");
            return false;
        }
        enregistrements.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    bd.OublieDernierFichierLu();
    taille.conversion = DeMesures(conversions);
    taille.enregistrement = DeMesures(enregistrements);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    ProgrammeDemo programme(argc, argv);
    std::vector<Taille> tailles;
    for (int i = 1; i < argc; ++i)
        if (const int n = QByteArray(argv[i]).toInt(); n > 0) tailles.push_back({n, {}, {}});
    if (tailles.empty()) tailles = {{20000, {}, {}}, {100000, {}, {}}};

    const QString appli = programme.Dossier() + "/appli";
    if (!CopieDossier(QStringLiteral(QV_SOURCE_DIR "/demo"), appli) || !AjouteChamps(appli + "/BD2.bd2")) {
        std::fprintf(stderr, "copie de la démo impossible\n");
        return 1;
    }
    bool ok = false;
    QString erreur;
    ModuleMain::AuDemarrage = [&](frmMain& f) {
        QTimer::singleShot(0, &f, [&] {
            ok = true;
            for (Taille& t : tailles) ok = ok && Mesure1(t, erreur);
            f.close();
        });
    };
    QDir::setCurrent(appli);
    ModuleMain::Main({appli + "/quorvantalis"});
    if (!ok) {
        std::fprintf(stderr, "conversion manquée: %s\n", erreur.toLocal8Bit().constData());
        return 1;
    }
    std::printf("Clients de la démo: %d champs, convertis vers %d (une photo, un lien INFOS, une clé)\n", ChampsAnciens,
                ChampsNouveaux);
    for (const Taille& t : tailles) {
        std::printf("\n%d lignes\n", t.lignes);
        Affiche("conversion et son enregistrement", t.conversion);
        Affiche("enregistrement de la même table (plancher)", t.enregistrement);
        AfficheVisee(QStringLiteral("conversion / enregistrement, %1 lignes").arg(t.lignes).toUtf8().constData(),
                     t.conversion, t.enregistrement, 3);
    }
    if (tailles.size() >= 2) {
        const Taille& petite = tailles.front();
        const Taille& grande = tailles.back();
        const auto par_ligne = [](const Taille& t, double ms) { return ms / t.lignes; };
        // Linear: the cost of a row the same at both sizes.
        AfficheVisee(QStringLiteral("coût par ligne, %1 / %2 lignes").arg(grande.lignes).arg(petite.lignes).toUtf8().constData(),
                     par_ligne(grande, grande.conversion.mediane) / par_ligne(petite, petite.conversion.mediane),
                     par_ligne(grande, grande.conversion.min) / par_ligne(petite, petite.conversion.min), 1.1);
    }
    return 0;
}
