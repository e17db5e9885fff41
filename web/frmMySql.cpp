/*
 * Runs one HTTP exchange and turns the reply into a closed dialog plus globals that the caller
 * reads. Initialisation stores the request, the first showEvent queues Demarre, and PageRecue
 * hands the page's title, then its script texts, to StatusTextChange until one is recognised; Fin
 * takes over when none is. m_repondu marks the exchange as settled, and NavigationEnCours tells
 * reject whether to ask before closing. G_OK_tmp is only ever lowered here, so the caller has to
 * raise it first.
 */
#include "web/frmMySql.h"

#include "core/Dates.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/services/Look.h"
#include "engine/ControlBD.h"
#include "platform/Messages.h"
#include "platform/fenetres/Fond.h"
#include "platform/fenetres/PageInerte.h"
#include "platform/Couleurs.h"
#include "core/Codec.h"
#include "platform/Twips.h"
#include "web/ErreurReseau.h"
#include "web/RequetesMySql.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using RequetesMySql::Reponse;

// The reference leads to a single static value, so an assignment such as DelaiMs() = 200 holds for
// every later request of the process. Qt restarts the transfer timer when data moves: the value
// limits silence, not total duration.
int& frmMySql::DelaiMs() {
    static int delai = 60000;
    return delai;
}

frmMySql::frmMySql(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Connexion Base MySql"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* l = new QVBoxLayout(this);
    LabMess = new QLabel(QStringLiteral("Connexion base de données MySql en cours ..."), this);
    LabMess->setAlignment(Qt::AlignCenter);
    Annuler = new QPushButton(QStringLiteral("Annuler"), this);
    Page = new PageInerte(this);
    trace = new QPlainTextEdit(this);
    trace->setReadOnly(true);
    l->addWidget(LabMess);
    l->addWidget(Annuler);
    l->addWidget(Page);
    l->addWidget(trace);
    Page->hide();
    trace->hide();
    connect(Annuler, &QPushButton::clicked, this, &frmMySql::reject);
}

frmMySql::~frmMySql() {
    if (m_reponse) m_reponse->abort();
}

// To be called before the dialog is shown, since the first showEvent starts the request from the
// fields stored here. Trace mode is read once, at this point, and decides both the height and
// whether Page and trace are visible.
void frmMySql::Initialisation(const RequetesMySql::Requete& path_php, bool attente_result) {
    const QColor fond = Couleurs::VersQColor(Look::CouleurFondFenetre());
    Plateforme::FondUni(this, fond);
    const QString look = Look::LookEnCours();
    const bool noir = look == QLatin1String("2016") || look == QLatin1String("2014") || look == QLatin1String("2013");
    // White on the theme's window colour, black on the later themes.
    LabMess->setStyleSheet(noir ? QStringLiteral("color: black") : QStringLiteral("color: white"));
    Plateforme::EncreVoulue(LabMess, noir ? QColor(Qt::black) : QColor(Qt::white), fond);
    const auto& appli = G_frmMain().G_Application;
    TraceMySql = appli && appli->ModeTraceMySql;
    RequetePhp = path_php.adresse;
    CorpsPhp = path_php.corps;
    AttenteReponse = attente_result;
    resize(Twips::VersPixels(5655), TraceMySql ? Twips::VersPixels(6000) : sizeHint().height());
    Page->setVisible(TraceMySql);
    trace->setVisible(TraceMySql);
}

void frmMySql::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A dialog hidden and shown again gets another show event; the flag keeps the request from
    // being sent twice.
    if (m_demarre) return;
    m_demarre = true;
    // The zero timer defers the start to the event loop, so showEvent returns before any network
    // work or closing of the dialog.
    QTimer::singleShot(0, this, &frmMySql::Demarre);
}

void frmMySql::Journal(const QString& ligne) {
    // Lines can hold the request's login data, hence the masking before anything is displayed.
    if (TraceMySql) trace->appendPlainText(RequetesMySql::MasqueMotDePasse(ligne));
}

void frmMySql::Demarre() {
    NavigationEnCours = false;
    Journal(QStringLiteral("Form_Activate"));
    // With no address nothing is sent and nothing closes the window: it waits for the user, and
    // reject then asks no question.
    if (RequetePhp.isEmpty()) return;
    if (!m_reseau) m_reseau = new QNetworkAccessManager(this);
    // The time is added as one more parameter, so the address must already have its "?" part:
    // "p.php?a=1" becomes "p.php?a=1&HR=" and the time. fromEncoded expects the address to be
    // percent-encoded already.
    QNetworkRequest requete(QUrl::fromEncoded((RequetePhp + "&HR=" + Dates::HeureCourante()).toUtf8()));
    requete.setTransferTimeout(DelaiMs());
    // Each request goes to the server: no cached page answers.
    requete.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    NavigationEnCours = true;
    if (CorpsPhp.isEmpty()) {
        m_reponse = m_reseau->get(requete);
    } else {
        requete.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        m_reponse = m_reseau->post(requete, CorpsPhp);
    }
    // The lambda keeps its own copy of the reply pointer because m_reponse may be cleared by the
    // time the signal arrives.
    connect(m_reponse, &QNetworkReply::finished, this, [this, r = m_reponse] { PageRecue(r); });
}

void frmMySql::PageRecue(QNetworkReply* reponse) {
    // The reply is still emitting its signal here, so it can only be deleted later, from the event
    // loop.
    reponse->deleteLater();
    // reject clears m_reponse before aborting, so the finished signal of an interrupted request
    // stops here and changes no result.
    if (reponse != m_reponse) return;
    m_reponse = nullptr;
    if (!NavigationEnCours && m_repondu) return;
    const QByteArray corps = reponse->readAll();
    const int statut = reponse->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    NavigationEnCours = false;
    Journal(QStringLiteral("WebBrowser_NavigateComplete2"));
    // A time-out also arrives here, as a cancelled operation. G_OK_tmp falls even when no answer
    // was awaited, unlike in Fin. A reply without an HTTP status gives 0 and is judged by its
    // error alone.
    if (reponse->error() != QNetworkReply::NoError || statut >= 400) {
        Journal(QStringLiteral("Erreur: ") + TexteErreurReseau(*reponse));
        G_frmMain().G_OK_tmp = false;
        if (!TraceMySql) accept();
        return;
    }
    if (TraceMySql) Page->setHtml(QString::fromLatin1(corps));
    // The title comes first; the script texts are tried only if it settled nothing, and the loop
    // below stops at the first one recognised.
    StatusTextChange(RequetesMySql::TitrePage(corps));
    if (m_repondu) return;
    // A page that answers in its status text does so from its script: the texts it writes
    // there are read from the page as received, never run, so that nothing of a server's
    // answer reaches another host.
    for (const QString& statut : RequetesMySql::StatutsEcrits(corps)) {
        if (m_repondu) return;
        StatusTextChange(statut);
    }
    if (m_repondu) return;
    Fin(false);
}

// The page has said nothing recognised: an awaited answer is missing.
void frmMySql::Fin(bool) {
    if (m_repondu) return;
    m_repondu = true;
    // A page that says nothing known is a failure only if the caller asked for an answer;
    // otherwise G_OK_tmp keeps its value and the dialog simply closes.
    if (AttenteReponse) G_frmMain().G_OK_tmp = false;
    if (!TraceMySql) accept();
}

void frmMySql::StatusTextChange(const QString& texte) {
    // The message box below runs its own event loop; a text arriving meanwhile is dropped instead
    // of being analysed inside this call.
    if (AnalyseEnCours) return;
    AnalyseEnCours = true;
    Journal(QStringLiteral("WebBrowser_StatusTextChange: ") + texte);
    const Reponse r = RequetesMySql::AnalyseReponse(texte);
    // Settled before the branches run, so that a close during the message box no longer asks
    // whether to interrupt.
    if (r.genre != Reponse::Aucune) {
        NavigationEnCours = false;
        m_repondu = true;
    }
    if (r.genre == Reponse::Id) {
        if (G_frmMain().ControlBD) G_frmMain().ControlBD->G_NewIdSql = r.id;
        // An identifier closes the window even in trace mode, where the OK and KO answers leave it
        // open.
        accept();
    } else if (r.genre == Reponse::Ok) {
        if (!TraceMySql) accept();
    } else if (r.genre == Reponse::Ko) {
        Plateforme::MsgBox(QStringLiteral("Erreur lors de la connexion avec la base de données sur Internet !!\r\n"
                                          "Vérifiez que vous êtes bien connecté à Internet puis recommencez."),
                           Plateforme::Boutons::OK, QStringLiteral("ATTENTION"), Plateforme::Icone::Exclamation, this);
        G_frmMain().G_OK_tmp = false;
        if (!TraceMySql) accept();
    }
    AnalyseEnCours = false;
}

void frmMySql::reject() {
    if (NavigationEnCours) {
        if (Plateforme::MsgBox(QStringLiteral("Vous allez interrompre la communication avec la base MySql !!\r\n"
                                              "VOULEZ-VOUS INTERROMPRE LA COMMUNICATION ?"),
                               Plateforme::Boutons::OuiNon, QStringLiteral("Attention"), Plateforme::Icone::Question,
                               this) != Plateforme::Reponse::Oui)
            return;
        G_frmMain().G_OK_tmp = false;
        NavigationEnCours = false;
        m_repondu = true;
        // Tested again because the request can finish while the question is on screen, and
        // PageRecue then clears the pointer.
        if (m_reponse) {
            QNetworkReply* r = m_reponse;
            // Cleared before abort, which emits finished at once: PageRecue must already see this
            // reply as a stranger.
            m_reponse = nullptr;
            r->abort();
        }
    }
    QDialog::reject();
}
