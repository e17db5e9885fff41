#include "app/ModuleMain.h"

#include "app/frmLogin.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "core/Dates.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/services/MultiUser.h"
#include "core/Nombres.h"
#include "core/services/mot_de_passe.h"
#include "platform/FinProgramme.h"
#include "platform/FinSurSignal.h"
#include "platform/Messages.h"
#include "platform/fenetres/TextesBruts.h"
#include "platform/fenetres/TitresFenetres.h"
#include "platform/fenetres/Polices.h"
#include "platform/fenetres/TraductionsQt.h"
#include "platform/Systeme.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ModuleMain {

namespace {

void Refuse(const QString& message) {
    Plateforme::MsgBox(message, Plateforme::Boutons::OK, QStringLiteral("Attention"));
    Plateforme::FinProgramme(0);
}

} // namespace

QString CleApplication(const QString& nomExecutable) {
    QString base = QFileInfo(nomExecutable).fileName();
    const qsizetype point = base.lastIndexOf('.');
    if (point > 0) base = base.left(point);
    return base;
}

QString NomFichierParametres(const QString& argumentsLigneCommande, const QString& nomExecutable) {
    if (!argumentsLigneCommande.isEmpty()) return argumentsLigneCommande;
    const QString base = CleApplication(nomExecutable).toUpper();
    // Tested in this order; the first that matches wins.
    if (base.startsWith(QLatin1String("ORSEZRD"))) return QStringLiteral("BD2_ZRD.bd2");
    if (base == QLatin1String("ORSEXJ")) return QStringLiteral("BD2_XJ.bd2");
    if (base.startsWith(QLatin1String("ORSEYLT"))) return QStringLiteral("BD2_YLT.bd2");
    if (base == QLatin1String("SELVANE")) return QStringLiteral("selvane.bd2");
    if (base == QLatin1String("GLEBANOR")) return QStringLiteral("glebanor.bd2");
    if (base == QLatin1String("OVRANDE")) return QStringLiteral("ovrande.bd2");
    if (base == QLatin1String("CORDALIS")) return QStringLiteral("cordalis.bd2");
    return QStringLiteral("BD2.bd2");
}

QString DossierApplication(const QString& argv0) {
    QString chemin = argv0;
    if (!chemin.contains('/')) {
        const QString trouve = QStandardPaths::findExecutable(chemin);
        if (!trouve.isEmpty()) chemin = trouve;
    }
    QString dossier = QDir::cleanPath(QFileInfo(chemin).absolutePath());
    QString programme = Disque::Programme(dossier);
    while (programme.size() > 1 && programme.endsWith('\\')) programme.chop(1);
    return programme;
}

void VerifieDateRegionale(const QDate& jour) {
    const QString normalisee = Dates::NormaliseDate(Plateforme::Systeme::DateEnTexte(jour));
    const QStringList parties = normalisee.split('/');
    bool valide = parties.size() == 3;
    short valeurs[3] = {0, 0, 0};
    for (int i = 0; valide && i < 3; ++i) {
        bool ok = false;
        const double v = Nombres::Lit(parties[i], &ok);
        valide = ok && v >= -32768 && v <= 32767;
        if (valide) valeurs[i] = static_cast<short>(Nombres::Arrondi(v, 0));
    }
    if (valide && (valeurs[2] > 99 || valeurs[0] > 31 || valeurs[1] > 12)) valide = false;
    if (!valide)
        Refuse(QStringLiteral("Incompatibilité des paramètres régionaux (panneau de configuration): ") +
               QStringLiteral("\r\n") + QStringLiteral("La date doit être sous la forme JJ/MM/AA ou JJ/MM/AAAA"));
}

void VerifieDossierInstallation(const QString& dossierApplication) {
    // The root of the file system plays the part of a drive root.
    if (dossierApplication == QLatin1String("\\") || dossierApplication.isEmpty())
        Refuse(QStringLiteral("Erreur configuration: ") +
               QStringLiteral("Le logiciel doit être installé dans un dossier (et non directement sous un lecteur)"));
}

void PrepareApplication() {
    Plateforme::Systeme::RegleAllocateur();
    // No display name: Qt would append it to every window caption. Messages given no title
    // still carry the product's name.
    QGuiApplication::setDesktopFileName(QStringLiteral("quorvantalis"));
    Plateforme::DefinitTitreProgramme(QStringLiteral("Sorvadelline"));
    Plateforme::NommeFenetresSurgissantes();
    Plateforme::AfficheTextesBruts();
    Plateforme::PreparePolices();
    Plateforme::ChargeTraductionsQt();
}

int Main(const QStringList& arguments) {
    const QString argv0 = arguments.value(0);
    const QString ligne = arguments.mid(1).join(' ');
    EtatApplication& etat = G_frmMain();
    etat.G_AppPath = DossierApplication(argv0);
    etat.G_PathBD2 = NomFichierParametres(ligne, argv0);

    MultiUser::G_CleApplication = CleApplication(argv0);

    VerifieDateRegionale(QDate::currentDate());
    VerifieDossierInstallation(etat.G_AppPath);

    // Login: automatic when the only user is "DEFAUT".
    frmLogin login;
    login.G_PathBD2 = etat.G_PathBD2;
    bool connexionAuto = mot_de_passe::ListeUtilisateurs() == QLatin1String("DEFAUT\r\n");
    login.Initialisation(connexionAuto);
    if (!login.OK && !connexionAuto) login.exec();
    // The login window has shown its own messages.
    if (!login.OK) Plateforme::FinProgramme(0);

    // The user is connected from here on: whatever ends the run (a parameter file that
    // cannot be loaded, say) takes the user's line out of the connections file first.
    const Plateforme::EtapeFinProgramme deconnexion(
        [] { MultiUser::DeconnecteUtilisateur(MultiUser::G_CleApplication, MultiUser::G_Utilisateur); });
    // A signal of the desktop ends the run as "Quitter" does once the main window runs;
    // before, there is nothing to save and the run ends at once.
    frmMain* fenetre = nullptr;
    const Plateforme::FinSurSignal signaux([&fenetre](int) {
        if (fenetre) fenetre->FinSansQuestion();
        else Plateforme::FinProgramme(0);
    });

    frmSplash splash;
    splash.show();
    splash.repaint();
    QCoreApplication::processEvents();
    QString message = QStringLiteral("Chargement interface en cours ...");
    splash.MessageEnCours(message);

    // The main window: its start-up reports on the splash window, then it is shown and
    // runs until it closes, which takes the user out of the connections file.
    frmMain principale;
    principale.Initialisation([&splash](const QString& texte) {
        QString ligne = texte;
        splash.MessageEnCours(ligne);
    });
    fenetre = &principale;
    splash.close();
    login.close();
    principale.show();
    principale.SignaleModificationsGardees();
    if (AuDemarrage) AuDemarrage(principale);
    return QApplication::exec();
}

} // namespace ModuleMain
