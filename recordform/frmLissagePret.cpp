/*
 * Fills two fields of a record with amounts that a workbook computes in LibreOffice, which a
 * Python bridge drives in a process of its own. GeneLissage shows the window modally over two
 * addresses; showing it queues Lance, which copies the workbook, writes the bridge into a
 * temporary folder and starts it. A timer then polls for the result file while the process signals
 * its end, and whichever comes first goes through Termine, which enables OK. Valider_Click parses
 * the file into the addresses, and the destructor waits for the process before the amounts reach
 * the record.
 */
#include "recordform/frmLissagePret.h"

#include "core/ClassUneAdresse.h"
#include "core/Collection.h"
#include "core/DiversChemins.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversFichiers.h"
#include "core/services/DiversParametres.h"
#include "core/services/Look.h"
#include "core/services/MultiUser.h"
#include "platform/Messages.h"
#include "platform/Processus.h"
#include "recordform/ControlInfo.h"
#include "recordform/OperationsFiche.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The bridge that opens the workbook in LibreOffice on a profile of its own, lets that one
// load run the workbook's code (its opening script is run when the load alone did not run
// it), then closes LibreOffice. argv: profile folder, workbook, soffice.
const char* const Passerelle = R"(import os, signal, subprocess, sys, time
import uno
from com.sun.star.beans import PropertyValue
signal.signal(signal.SIGTERM, lambda *a: sys.exit(1))
profil, classeur, soffice = sys.argv[1:4]
resultat = os.path.join(os.path.dirname(classeur), "lissage_res.txt")
tube = "qv_lissage_%d" % os.getpid()
office = subprocess.Popen([soffice, "-env:UserInstallation=" + uno.systemPathToFileUrl(profil), "--headless",
                           "--invisible", "--norestore", "--nologo", "--accept=pipe,name=%s;urp;" % tube])
desktop = None
def propriete(nom, valeur):
    p = PropertyValue()
    p.Name, p.Value = nom, valeur
    return p
try:
    local = uno.getComponentContext()
    resolveur = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
    contexte = None
    for i in range(600):
        if office.poll() is not None:
            sys.exit(2)
        try:
            contexte = resolveur.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % tube)
            break
        except Exception:
            time.sleep(0.1)
    if contexte is None:
        sys.exit(2)
    desktop = contexte.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", contexte)
    doc = None
    # An Excel workbook, else a workbook of LibreOffice's own kept under the same name.
    for filtre in ((), (propriete("FilterName", "calc8"),)):
        doc = desktop.loadComponentFromURL(uno.systemPathToFileUrl(classeur), "_blank", 0,
                                           (propriete("Hidden", True), propriete("MacroExecutionMode", 4)) + filtre)
        if doc is not None:
            break
    if doc is None:
        sys.exit(3)
    if not os.path.exists(resultat):
        for evenement in ("OnLoad", "OnLoadFinished"):
            valeurs = dict((p.Name, p.Value) for p in doc.Events.getByName(evenement) or ())
            if valeurs.get("Script"):
                doc.getScriptProvider().getScript(valeurs["Script"]).invoke((), (), ())
                break
    doc.close(True)
finally:
    try:
        if desktop is not None:
            desktop.terminate()
    except Exception:
        pass
    try:
        office.wait(timeout=30)
    except Exception:
        office.kill()
)";

QString Python() {
    // Debian's interpreter holds the LibreOffice bridge.
    if (QFile::exists(QStringLiteral("/usr/bin/python3"))) return QStringLiteral("/usr/bin/python3");
    // This interpreter must be able to import uno: otherwise the bridge ends before any result is
    // written, and OK shows the missing-file message.
    return Plateforme::Processus::TrouveProgramme(QStringLiteral("python3"));
}

QString DossierUtilisateur() { return G_frmMain().G_AppPath + '\\' + MultiUser::G_Utilisateur; }

} // namespace

frmLissagePret::frmLissagePret(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Lissage Prêt"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* disposition = new QVBoxLayout(this);
    MessOp = new QLabel(QStringLiteral("Calcul en cours ..."), this);
    MessOp->setAlignment(Qt::AlignCenter);
    QFont f = MessOp->font();
    f.setPointSize(24);
    MessOp->setFont(f);
    const bool clair = QStringList{"2013", "2014", "2016"}.contains(::Look::LookEnCours());
    MessOp->setStyleSheet(clair ? QStringLiteral("color: black") : QStringLiteral("color: white"));
    Valider = new QPushButton(QStringLiteral("OK"), this);
    // Off until Termine, so that OK cannot look for a result file that is still to come.
    Valider->setEnabled(false);
    disposition->addWidget(MessOp);
    disposition->addWidget(Valider);
    resize(420, 160);
    connect(Valider, &QPushButton::clicked, this, &frmLissagePret::Valider_Click);
}

frmLissagePret::~frmLissagePret() {
    // The process goes first: LibreOffice works on a profile inside the temporary folder, which
    // the delete removes from the disk. m_profil is still null when Lance stopped before making
    // it, and deleting null does nothing.
    Arrete();
    delete m_profil;
}

void frmLissagePret::Initialisation(ClassUneAdresse& adr_result_ttc, ClassUneAdresse& adr_result_ht) {
    // Pointers are kept, not copies: both addresses must outlive the window, which is why
    // GeneLissage declares them outside the window's block.
    m_ttc = &adr_result_ttc;
    m_ht = &adr_result_ht;
}

void frmLissagePret::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The zero delay lets the show event finish before the file copying starts. Showing the window
    // again starts nothing once a process exists or the wait is over.
    if (!CalculEffectue && !m_calc) QTimer::singleShot(0, this, &frmLissagePret::Lance);
}

void frmLissagePret::Lance() {
    const QString classeur = DossierUtilisateur() + QStringLiteral("\\Lissage.xls");
    m_resultat = DossierUtilisateur() + QStringLiteral("\\lissage_res.txt");
    // An old result would pass for this computation's.
    if (Divers::FichierExiste(m_resultat)) Divers::SupprimeFichier(m_resultat);
    if (Divers::FichierExiste(classeur)) Divers::SupprimeFichier(classeur);
    Divers::CreeDossiers(MultiUser::G_Utilisateur);
    // Without a workbook to open, the window goes straight to its finished state; OK then finds no
    // result file and says so.
    if (!Divers::CopieFichier(G_frmMain().G_AppPath + QStringLiteral("\\Lissage.xls"), classeur)) return Termine();
    m_profil = new QTemporaryDir();
    QFile passerelle(m_profil->path() + QStringLiteral("/lissage.py"));
    if (!passerelle.open(QIODevice::WriteOnly) || passerelle.write(Passerelle) < 0) return Termine();
    // Closing flushes the script to the disk before the interpreter is started on it.
    passerelle.close();
    m_calc = new QProcess(this);
    m_calc->setProgram(Python());
    // The order is the one in which the bridge unpacks its arguments. The LibreOffice profile sits
    // beside the script, so both vanish with the temporary folder. The workbook's path is built
    // with backslashes here and goes through Disque::Local for the outside process.
    m_calc->setArguments({passerelle.fileName(), m_profil->path() + QStringLiteral("/profil"), Disque::Local(classeur),
                          Plateforme::Processus::TrouveProgramme(QStringLiteral("soffice"))});
    m_calc->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(m_calc, &QProcess::finished, this, &frmLissagePret::Termine);
    // QProcess emits no finished signal when the program could not start, so without this the
    // window would stay on its waiting text. The other errors are left to finished.
    connect(m_calc, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) Termine();
    });
    m_calc->start();
    auto* minuterie = new QTimer(this);
    connect(minuterie, &QTimer::timeout, this, &frmLissagePret::Surveille);
    minuterie->start(200);
}

void frmLissagePret::Surveille() {
    // An empty file does not count yet: it may have been created before its line was written.
    // Polling lets OK open as soon as there is content, without waiting for LibreOffice to close.
    if (!CalculEffectue && Divers::FichierExiste(m_resultat) && Divers::TailleFichier(m_resultat) > 0) Termine();
}

void frmLissagePret::Termine() {
    // Reached from the timer, from the end of the process and from the failures in Lance. The
    // first call wins; the process ending after the file was seen changes nothing. It means only
    // that the wait is over: Valider_Click decides whether there is a result.
    if (CalculEffectue) return;
    CalculEffectue = true;
    Valider->setEnabled(true);
    MessOp->setText(QStringLiteral("Terminé !!"));
}

void frmLissagePret::Arrete() {
    if (!m_calc || m_calc->state() == QProcess::NotRunning) return;
    // waitForFinished emits finished while it blocks; cut off first, that signal cannot call
    // Termine on a window being destroyed.
    m_calc->disconnect(this);
    // LibreOffice closes on its own once the workbook is done; the bridge closes it otherwise.
    if (m_calc->waitForFinished(30000)) return;
    // The bridge turns this signal into a normal exit, whose finally block closes LibreOffice. A
    // kill skips that block, so it comes last. At worst the caller is blocked for 30 + 10 + 2 = 42
    // seconds.
    m_calc->terminate();
    if (!m_calc->waitForFinished(10000)) {
        m_calc->kill();
        m_calc->waitForFinished(2000);
    }
}

std::optional<frmLissagePret::Resultats> frmLissagePret::LitResultats(const QString& contenu) {
    std::optional<Resultats> r;
    // The two-character line end is tried first, so that no carriage return stays stuck to the
    // last amount of a line.
    for (const QString& ligne : contenu.split(QRegularExpression(QStringLiteral("\r\n|\n")))) {
        const QStringList champs = ligne.split('\t');
        if (champs.size() < 2 || champs[0] != QLatin1String("VALEURS")) continue;
        // Each match replaces the one before. "VALEURS", TAB, "1200", TAB, "1000" gives ttc "1200"
        // and ht "1000"; with the third field absent, ht is empty, which Valider_Click treats as
        // no result.
        r = Resultats{champs[1], champs.value(2)};
    }
    return r;
}

void frmLissagePret::Valider_Click() {
    std::optional<Resultats> r;
    try {
        // A file that is absent, fails to be read with an exception or has no matching line leaves
        // r unset, and all three end in the same message.
        if (Divers::FichierExiste(m_resultat)) r = LitResultats(Divers::LitFichierTexte(m_resultat));
    } catch (const std::exception&) {
    }
    if (!r || r->ht.isEmpty()) {
        Plateforme::MsgBox(QStringLiteral("Fichier Résultat Inexistant !!"), Plateforme::Boutons::OK,
                           QStringLiteral("Attention"));
    } else if (m_ttc && m_ht) {
        m_ttc->Selection = r->ttc;
        m_ht->Selection = r->ht;
        // This flag, not the text of the amounts, tells GeneLissage that a result was read.
        m_ttc->Valeur_bool = true;
    }
    accept();
}

QString frmLissagePret::GeneLissage(ControlInfo& fiche, ClassTable& table, const QString& desc_callback) {
    // "LISSAGE:A;B" splits into "LISSAGE" and "A;B", then A receives the amount with tax and B the
    // one without. A description without a colon does nothing.
    const QStringList p = desc_callback.split(':');
    if (p.size() < 2) return QString();
    const QStringList noms = p[1].split(';');
    const ClassAttribut& ttc = OperationsFiche::Champ(table, noms.value(0));
    const ClassAttribut& ht = OperationsFiche::Champ(table, noms.value(1));
    if (Plateforme::Processus::TrouveProgramme(QStringLiteral("soffice")).isEmpty()) {
        Plateforme::MsgBox(QStringLiteral("Le lissage nécessite LibreOffice Calc, qui n'est pas installé."),
                           Plateforme::Boutons::OK, QStringLiteral("Attention"));
        return QString();
    }
    ClassUneAdresse adr_ttc, adr_ht;
    {
        // The block ends the window's life here, so its process has been waited for or stopped
        // before the record is touched.
        frmLissagePret fenetre(&fiche);
        fenetre.Initialisation(adr_ttc, adr_ht);
        fenetre.exec();
    }
    // Closing without OK, or a result file without its line, leaves the record as it was.
    if (!adr_ttc.Valeur_bool) return QString();
    fiche.PutValeur(ttc.indice, adr_ttc.Selection, true);
    fiche.PutValeur(ht.indice, adr_ht.Selection, true);
    // Refreshed once, after both amounts are in, so that it does not run on a new amount beside an
    // old one.
    fiche.RefreshChampsLocaux(false);
    return QString();
}
