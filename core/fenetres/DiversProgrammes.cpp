#include "core/fenetres/DiversProgrammes.h"

#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/fenetres/frmAttente.h"
#include "core/fenetres/frmImpression.h"
#include "core/fenetres/ImprimanteCourante.h"
#include "core/modele/ClassApplication.h"
#include "platform/Messages.h"
#include "platform/Processus.h"
#include "platform/Systeme.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>

namespace Divers {

namespace {

const QString Attention = QStringLiteral("Attention");

// Codes of a print request, as the desktop's print verb gave them: above 32 it worked.
constexpr int ImpressionLancee = 42;
constexpr int AucuneAssociation = 31;
constexpr int FichierIntrouvable = 2;
constexpr int CheminIntrouvable = 3;

QString Local(const QString& chemin) { return QFileInfo(Disque::Local(chemin)).absoluteFilePath(); }

// A program named by a path in the program's form, or by a bare name looked for on PATH.
QString ProgrammeLocal(const QString& programme) {
    return programme.contains('\\') ? Disque::Local(programme) : programme;
}

int CodeImpression(const QString& chemin) {
    QString dossier = DossierDuFichier(chemin);
    if (dossier.isEmpty()) dossier = QStringLiteral("\\");
    if (!DossierExiste(dossier)) return CheminIntrouvable;
    if (!FichierExiste(chemin)) return FichierIntrouvable;
    const int code = Plateforme::Processus::LanceEtAttend(QStringLiteral("lp"), {Local(chemin)}, Disque::Local(dossier));
    if (code == 0) return ImpressionLancee;
    // lp missing or not started: nothing prints this type; lp refusing: no known cause.
    return code < 0 ? AucuneAssociation : 0;
}

// The desktop entry file of an entry name, as the desktop finds it: "a-b.desktop" may
// also be "a/b.desktop".
QString FichierEntreeBureau(const QString& entree) {
    QString nom = entree;
    while (true) {
        const QString trouve = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, nom);
        if (!trouve.isEmpty()) return trouve;
        const qsizetype tiret = nom.indexOf('-');
        if (tiret < 0) return QString();
        nom[tiret] = '/';
    }
}

// The program of a desktop entry's "Exec" line (without its arguments); "" when none.
QString ProgrammeEntreeBureau(const QString& fichier) {
    const std::optional<QByteArray> octets = Disque::LitOctets(Disque::Programme(fichier));
    if (!octets) return QString();
    bool dansEntree = false;
    for (const QString& brute : QString::fromUtf8(*octets).split('\n')) {
        const QString ligne = brute.trimmed();
        if (ligne.startsWith('[')) {
            dansEntree = ligne == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!dansEntree || !ligne.startsWith(QLatin1String("Exec"))) continue;
        const QString cle = ligne.section('=', 0, 0).trimmed();
        if (cle != QLatin1String("Exec")) continue;
        QStringList morceaux = QProcess::splitCommand(ligne.section('=', 1));
        // "env VAR=valeur programme ...": the program comes after the settings.
        if (!morceaux.isEmpty() && morceaux.first() == QLatin1String("env")) {
            morceaux.removeFirst();
            while (!morceaux.isEmpty() && morceaux.first().contains('=')) morceaux.removeFirst();
        }
        return morceaux.isEmpty() ? QString() : morceaux.first();
    }
    return QString();
}

QString OutilConfigure(QString ClassApplication::*outil) {
    const auto& application = G_frmMain().G_Application;
    return application ? (*application).*outil : QString();
}

void LanceOutilDans(const QString& programme, const QString& argument, bool sans_guillemets, bool& attendre,
                    const QString& dossier) {
    if (!FichierExiste(programme)) {
        Plateforme::MsgBox(QStringLiteral("Erreur: Outils inexistant: ") + programme, Plateforme::Boutons::OK,
                           Attention);
        return;
    }
    // The tool gets its argument as one argument of its own: no shell reads the line, so
    // nothing in the argument can change what runs.
    QStringList arguments;
    if (sans_guillemets) {
        attendre = false;
    } else if (programme.right(12) == QLatin1String("POWERPNT.EXE")) {
        arguments << QStringLiteral("/s");
    }
    if (!argument.isEmpty()) arguments << argument;
    const QString local = Disque::Local(programme);
    const QString dossierLocal = dossier.isEmpty() ? QString() : Disque::Local(dossier);
    if (attendre) {
        frmAttente attente;
        attente.Initialisation(local, arguments, dossierLocal);
        attente.exec();
    } else {
        // Start failures are silent once the tool exists.
        Plateforme::Processus::Lance(local, arguments, dossierLocal);
    }
}

// LibreOffice, which prints and converts documents of both kinds without a window.
QString ProgrammeBureautique() {
    for (const char* nom : {"soffice", "libreoffice"}) {
        const QString trouve = Plateforme::Processus::TrouveProgramme(QString::fromLatin1(nom));
        if (!trouve.isEmpty()) return trouve;
    }
    return QString();
}

void ErreurImpression() {
    Plateforme::MsgBox(QStringLiteral("Erreur lors de l'impression !!"), Plateforme::Boutons::OK,
                       Plateforme::TitreProgramme());
}

} // namespace

QString MessageEchecImpression(int code) {
    switch (code) {
    case 31:
        return QStringLiteral("aucun programme d'impression (lp) n'a pu être lancé pour ce fichier !!!");
    case 1:
        return QStringLiteral("La mémoire système était insuffisante, le fichier exécutable\r"
                              "était endommagé ou les réadressages n'étaient pas valides.");
    case 2:
        return QStringLiteral("Le fichier était introuvable");
    case 3:
        return QStringLiteral("Le chemin d'accès était introuvable");
    case 5:
        return QStringLiteral("une erreur de partage ou de protection réseau s'est produite.");
    case 11:
        return QStringLiteral("Le fichier exécutable n'était pas valide");
    default:
        return QString();
    }
}

bool ImprimeFichier(QWidget* fenetre, const QString& chemin) {
    const int code = CodeImpression(chemin);
    if (code > 32) return true;
    // A refusal without a known cause (the print server down) still tells the user.
    const QString message = MessageEchecImpression(code);
    Plateforme::MsgBox(message.isEmpty() ? QStringLiteral("Erreur lors de l'impression !!") : message,
                       Plateforme::Boutons::OK, QStringLiteral("Erreur"), Plateforme::Icone::Critique, fenetre);
    return false;
}

QString ProgrammeAssocie(const QString& chemin) {
    if (chemin.isEmpty() || !FichierExiste(chemin)) return QString();
    const QString type = QMimeDatabase().mimeTypeForFile(Local(chemin)).name();
    if (type.isEmpty()) return QString();
    const std::optional<QByteArray> sortie =
        Plateforme::Processus::LitSortie(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type});
    if (!sortie) return QString();
    const QString entree = QString::fromUtf8(*sortie).section('\n', 0, 0).section(';', 0, 0).trimmed();
    if (entree.isEmpty()) return QString();
    const QString fichier = FichierEntreeBureau(entree);
    if (fichier.isEmpty()) return QString();
    const QString programme = ProgrammeEntreeBureau(fichier);
    if (programme.isEmpty()) return QString();
    const QString trouve = Plateforme::Processus::TrouveProgramme(programme);
    if (trouve.isEmpty()) return QString();
    return Disque::Programme(QFileInfo(trouve).absoluteFilePath());
}



int CurseurX() { return QCursor::pos().x(); }
int CurseurY() { return QCursor::pos().y(); }

void FenetreAuPremierPlan(QWidget* fenetre, int x, int y, int largeur, int hauteur) {
    if (!fenetre) return;
    fenetre->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    fenetre->setAttribute(Qt::WA_ShowWithoutActivating, true);
    fenetre->move(x, y);
    fenetre->show();
    // The size given is the outer one. Until the window manager has framed the window
    // its frame is unknown, and the window keeps its own size.
    const QSize cadre = fenetre->frameGeometry().size() - fenetre->size();
    if (cadre.width() <= 0 && cadre.height() <= 0) return;
    const QSize interieur(std::max(0, largeur - cadre.width()), std::max(0, hauteur - cadre.height()));
    if (fenetre->minimumSize() == fenetre->maximumSize())
        fenetre->setFixedSize(interieur);
    else
        fenetre->resize(interieur);
}

void OuvreDocument(const QString& chemin_sans_extension, const QString& extension) {
    const QString fichier = chemin_sans_extension + '.' + extension;
    if (!FichierExiste(fichier)) {
        Plateforme::MsgBox(QStringLiteral("FICHIER ABSENT !!"), Plateforme::Boutons::OK, Attention);
        return;
    }
    struct TypeDocument {
        const char* extension;
        QString ClassApplication::*outil;  // nullptr: the associated program only
        const char* message;
    };
    static const TypeDocument types[] = {
        {"DOC", &ClassApplication::PathWORD, "Outils Traitement de Texte non défini !!"},
        {"XLS", &ClassApplication::PathEXCEL, "Outils Tableur non défini !!"},
        {"PDF", &ClassApplication::PathPDF, "Outils PDF non défini !!"},
        {"PPS", nullptr, "Outils PPS non défini !!"},
    };
    const QString type = extension.toUpper();
    bool attendre = true;

    if (type == QLatin1String("FP3")) {
        const QString plan = OutilConfigure(&ClassApplication::PathPLAN);
        if (plan.isEmpty()) {
            Plateforme::MsgBox(QStringLiteral("Outils PLAN non défini !!"), Plateforme::Boutons::OK, Attention);
            return;
        }
        // The viewer gets the bare name and starts in the file's folder; the program's own
        // current folder does not change.
        const QString nom = NomDuFichier(chemin_sans_extension);
        QString dossier = DossierOuVide(chemin_sans_extension);
        // A file of the root starts in the root.
        if (dossier.isEmpty() && chemin_sans_extension.startsWith('\\')) dossier = QStringLiteral("\\");
        LanceOutilDans(plan, nom + '.' + extension, true, attendre, dossier);
        return;
    }

    for (const TypeDocument& t : types) {
        if (type != QLatin1String(t.extension)) continue;
        const QString outil = t.outil ? OutilConfigure(t.outil) : QString();
        if (!outil.isEmpty()) {
            LanceOutil(outil, Local(fichier), false, attendre);
            return;
        }
        const QString associe = ProgrammeAssocie(fichier);
        if (associe.isEmpty()) {
            Plateforme::MsgBox(QString::fromUtf8(t.message), Plateforme::Boutons::OK, Attention);
            return;
        }
        LanceOutil(associe, Local(fichier), false, attendre);
        return;
    }
}

void LanceOutil(const QString& programme, const QString& argument, bool sans_guillemets, bool& attendre) {
    LanceOutilDans(programme, argument, sans_guillemets, attendre, QString());
}

void LanceCalculette(const QString& nom, const QStringList& arguments) {
    const QString dossier = Disque::Local(G_frmMain().G_AppPath);
    const QString programme = dossier + '/' + nom.toLower();
    if (!Disque::EstFichier(Disque::Programme(programme))) {
        Plateforme::MsgBox(QStringLiteral("Erreur: Outils inexistant: ") + programme, Plateforme::Boutons::OK, Attention);
        return;
    }
    Plateforme::Processus::Lance(programme, arguments, dossier);
}

void ImprimeViaBureautique(const QString& logiciel, const QString& fichier, bool apercu) {
    if (!apercu) {
        G_frmMain().G_OK_tmp = false;
        frmImpression dialogue(G_frmMain().Fenetre);
        dialogue.exec();
        if (!G_frmMain().G_OK_tmp) return;
    }
    const QString bureautique = ProgrammeBureautique();
    if (bureautique.isEmpty()) {
        Plateforme::MsgBox(logiciel == QLatin1String("WORD") ? QStringLiteral("Outils Traitement de Texte non défini !!")
                                                             : QStringLiteral("Outils Tableur non défini !!"),
                           Plateforme::Boutons::OK, Attention);
        return;
    }
    const QString document = Local(fichier);
    if (!QFileInfo(document).isFile()) {
        ErreurImpression();
        return;
    }
    if (apercu) {
        // The preview is the document as it prints, in a PDF the desktop shows; it stays
        // open for the user.
        QTemporaryDir dossier(QDir::tempPath() + QStringLiteral("/qv-apercu-XXXXXX"));
        if (!dossier.isValid()) {
            ErreurImpression();
            return;
        }
        dossier.setAutoRemove(false);
        const int code = Plateforme::Processus::LanceEtAttend(
            bureautique, {QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                          QStringLiteral("--outdir"), dossier.path(), document});
        const QString pdf = dossier.path() + '/' + QFileInfo(document).completeBaseName() + QStringLiteral(".pdf");
        if (code != 0 || !QFileInfo(pdf).isFile() || !Plateforme::Processus::OuvreDocument(pdf)) ErreurImpression();
        return;
    }
    const QString imprimante = ImprimanteCourante::Nom();
    const QStringList arguments = imprimante.isEmpty()
        ? QStringList{QStringLiteral("--headless"), QStringLiteral("-p"), document}
        : QStringList{QStringLiteral("--headless"), QStringLiteral("--pt"), imprimante, document};
    if (Plateforme::Processus::LanceEtAttend(bureautique, arguments) != 0) ErreurImpression();
}

int LanceEtAttend(const QString& commande) {
    // The line comes whole: it is taken apart as a shell would quote it, and the pieces go
    // to the program as its arguments, never to a shell.
    QStringList morceaux = QProcess::splitCommand(commande);
    if (morceaux.isEmpty()) throw ErreurLancement(QStringLiteral("Commande vide"), commande);
    const QString programme = morceaux.takeFirst();
    return LanceEtAttend(programme, morceaux);
}

int LanceEtAttend(const QString& programme, const QStringList& arguments) {
    const QString local = ProgrammeLocal(programme);
    const int code = Plateforme::Processus::LanceEtAttend(local, arguments, QString(), 100);
    if (code == -1 && Plateforme::Processus::TrouveProgramme(local).isEmpty())
        throw ErreurLancement(QStringLiteral("Impossible de lancer ") + programme, programme);
    return code;
}

} // namespace Divers
