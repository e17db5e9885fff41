/*
 * Runs FTP commands given as text, one at a time, over libcurl's multi interface and the Qt event
 * loop. Execute parses a command, prepares the easy handle and attaches it; Pompe then moves the
 * transfer on when a socket or the timer fires, and LitMessages passes the result to Termine,
 * which reports success or goes through Echec. m_enCours bars a second command until the first has
 * ended. State changes are queued, so a caller receives them after Execute has returned. The
 * remote folder is kept here as a list of names and becomes part of the URL of each exchange.
 */
#include "web/InternetFTP.h"

#include "core/Disque.h"
#include "core/DiversChemins.h"

#include <QFile>
#include <QMetaObject>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <sys/select.h>

#include <curl/curl.h>

namespace {

// The text around the kind of server: "Connexion au serveur " + serveur + " impossible".
QString AutourDuServeur(const QString& serveur, const char* avant, const char* apres) {
    return QString::fromUtf8(avant) + QStringLiteral("serveur ") + serveur + QString::fromUtf8(apres);
}

} // namespace

// A failure the server did not word (no reply, or a refusal of our own side), in French;
// the failures of the network itself carry libcurl's code after the text.
QString TexteErreurCurl(int code, const QString& serveur) {
    const auto t = [&serveur](const char* avant, const char* apres = "") {
        return AutourDuServeur(serveur, avant, apres);
    };
    const auto avec_code = [code](const QString& texte) {
        return texte + QStringLiteral(" (code ") + QString::number(code) + ')';
    };
    // For the server name "FTP", a failed connection reads "Connexion au serveur FTP impossible
    // (code 7)", while a refused login carries no code.
    switch (CURLcode(code)) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return avec_code(QStringLiteral("Serveur ") + serveur + QStringLiteral(" introuvable"));
    case CURLE_COULDNT_CONNECT: return avec_code(t("Connexion au ", " impossible"));
    case CURLE_OPERATION_TIMEDOUT: return avec_code(t("Le ", " ne répond pas (délai dépassé)"));
    case CURLE_LOGIN_DENIED: return t("Utilisateur ou mot de passe refusé par le ");
    case CURLE_PEER_FAILED_VERIFICATION: return t("Certificat du ", " refusé");
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_USE_SSL_FAILED: return t("Echec de la connexion sécurisée avec le ");
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_SHUTDOWN_FAILED: return avec_code(t("Echec de la connexion sécurisée avec le "));
    case CURLE_READ_ERROR: return QStringLiteral("Lecture du fichier local impossible");
    case CURLE_WRITE_ERROR: return QStringLiteral("Ecriture du fichier local impossible");
    case CURLE_REMOTE_FILE_NOT_FOUND: return QStringLiteral("Fichier distant introuvable");
    case CURLE_REMOTE_ACCESS_DENIED: return t("Accès refusé par le ");
    case CURLE_QUOTE_ERROR: return avec_code(t("Commande refusée par le "));
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE: return avec_code(t("Connexion avec le ", " interrompue pendant l'échange"));
    case CURLE_FTP_ACCEPT_TIMEOUT: return avec_code(t("Le ", " n'a pas ouvert la connexion de données à temps"));
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_FTP_CANT_GET_HOST:
    case CURLE_FTP_PORT_FAILED: return avec_code(t("Ouverture de la connexion de données avec le ", " impossible"));
    case CURLE_WEIRD_SERVER_REPLY: return avec_code(t("Réponse du ", " incompréhensible"));
    case CURLE_UPLOAD_FAILED: return avec_code(t("Envoi du fichier refusé par le "));
    case CURLE_REMOTE_DISK_FULL: return avec_code(t("Le disque du ", " est plein"));
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL: return avec_code(t("Adresse du ", " incorrecte"));
    case CURLE_ABORTED_BY_CALLBACK:
        return avec_code(QStringLiteral("Transfert ") + serveur + QStringLiteral(" interrompu"));
    case CURLE_OUT_OF_MEMORY: return avec_code(QStringLiteral("Mémoire insuffisante pour le transfert ") + serveur);
    default: return avec_code(t("Erreur de communication avec le "));
    }
}

QString TexteRefusServeur(int code, const QString& texte, const QString& serveur) {
    const auto t = [&serveur](const char* avant, const char* apres = "") {
        return AutourDuServeur(serveur, avant, apres);
    };
    QString cause;
    switch (code) {
    case 421: cause = t("Service du ", " indisponible"); break;
    case 425: cause = t("Ouverture de la connexion de données avec le ", " impossible"); break;
    case 426: cause = t("Connexion avec le ", " interrompue pendant l'échange"); break;
    case 450:
    case 550: cause = t("Fichier ou dossier distant introuvable, ou accès refusé par le "); break;
    case 451: cause = t("Erreur du ", " pendant la demande"); break;
    case 452:
    case 552: cause = t("Espace insuffisant sur le "); break;
    case 530:
    case 532: cause = t("Connexion refusée par le "); break;
    case 553: cause = t("Nom de fichier refusé par le "); break;
    // FTP replies in the 400s are temporary refusals and those in the 500s permanent ones, so an
    // unlisted 434 reads as refused for now and 534 as refused.
    default: cause = code < 500 ? t("Demande refusée pour l'instant par le ") : t("Demande refusée par le ");
    }
    // The server's own words follow, as it gave them.
    return texte.isEmpty() ? cause : cause + QStringLiteral(" (réponse du serveur : ") + texte + ')';
}

namespace {

// Held as a static object in the InternetFTP constructor, so the global initialisation runs once,
// before the first multi handle is created.
struct InitCurl {
    InitCurl() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

// The failures whose server reply says what went wrong.
bool RefusDuServeur(CURLcode c) {
    switch (c) {
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_QUOTE_ERROR:
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_UPLOAD_FAILED:
    case CURLE_FTP_COULDNT_RETR_FILE:
    case CURLE_FTP_COULDNT_USE_REST:
    case CURLE_REMOTE_DISK_FULL:
        return true;
    default:
        return false;
    }
}

// MLSD lines ("fact=value;...; name") as the control presents a listing: one entry a
// line, CR LF after each, folders with a trailing "/"; the folder itself and its parent out.
QString EntreesMlsd(const QByteArray& octets) {
    QString texte;
    for (QByteArray ligne : octets.split('\n')) {
        if (ligne.endsWith('\r')) ligne.chop(1);
        // Only the first space separates facts from name, so spaces in a file name survive. The
        // empty piece after the final line break has none and is skipped here.
        const qsizetype blanc = ligne.indexOf(' ');
        if (blanc < 0) continue;
        const QString nom = QString::fromUtf8(ligne.mid(blanc + 1));
        // Facts are compared in lower case because servers may write them in either case; the name
        // keeps its own.
        const QByteArray faits = ligne.left(blanc).toLower();
        if (nom.isEmpty() || faits.contains("type=cdir;") || faits.contains("type=pdir;")) continue;
        // The fact must start the line or follow a semicolon, so one whose name merely ends in
        // "type" is not taken for it. "type=dir;size=0; docs" gives "docs/".
        const bool dossier = faits.startsWith("type=dir;") || faits.contains(";type=dir;");
        texte += nom + (dossier ? QStringLiteral("/\r\n") : QStringLiteral("\r\n"));
    }
    return texte;
}

} // namespace

// Reading consumes the text: successive calls return the next characters until an empty string
// marks the end. A negative size counts as zero.
QString InternetFTP::GetChunk(int taille) {
    const QString morceau = m_texteLu.left(std::max(taille, 0));
    m_texteLu.remove(0, morceau.size());
    return morceau;
}

// Static functions, since libcurl takes plain C callbacks; the last argument is the InternetFTP
// object given as HEADERDATA and WRITEDATA.
struct PlomberieCurl {
    // Server reply lines: the last one is kept for the reply text.
    static size_t SurEntete(char* donnees, size_t taille, size_t n, void* moi) {
        auto* f = static_cast<InternetFTP*>(moi);
        const QString ligne = QString::fromUtf8(donnees, qsizetype(taille * n)).trimmed();
        // "331 Password required" gives 331 and "Password required". Position 4 skips the
        // character after the code, be it a space or the dash of a multi-line reply. Lines without
        // a code leave the last one in place.
        if (ligne.size() >= 3 && ligne.at(0).isDigit() && ligne.at(1).isDigit() && ligne.at(2).isDigit()) {
            f->m_codeServeur = ligne.left(3).toInt();
            f->m_texteServeur = ligne.mid(4).trimmed();
            // The reply to USER: the login goes on over the channel as it now is.
            if ((f->m_codeServeur == 331 || f->m_codeServeur == 230) && !f->m_clairSignale && !Chiffre(f->m_easy)) {
                // Raised once until Ferme clears the flag, and queued so that no receiver runs
                // inside a libcurl callback.
                f->m_clairSignale = true;
                QMetaObject::invokeMethod(f, &InternetFTP::LoginEnClair, Qt::QueuedConnection);
            }
        }
        // Any other count would make libcurl abort the transfer.
        return taille * n;
    }
    // The control connection of the transfer under way runs over TLS.
    static bool Chiffre(void* easy) {
        curl_tlssessioninfo* info = nullptr;
        return curl_easy_getinfo(easy, CURLINFO_TLS_SSL_PTR, &info) == CURLE_OK && info && info->internals;
    }
    // A listing is gathered whole in memory, because a block may end in the middle of a line that
    // EntreesMlsd has to split. A GET writes to its file, and for the other commands the data is
    // dropped. Returning fewer bytes than received makes libcurl stop with CURLE_WRITE_ERROR,
    // which Termine turns into the message built from m_erreurLocale.
    static size_t SurEcriture(char* donnees, size_t taille, size_t n, void* moi) {
        auto* f = static_cast<InternetFTP*>(moi);
        if (f->m_commande.mot == "DIR") {
            f->m_listing.append(donnees, qsizetype(taille * n));
            return taille * n;
        }
        if (!f->m_cible) return taille * n;
        const qint64 ecrits = f->m_cible->write(donnees, qint64(taille * n));
        // Taken at once, before libcurl's own calls: the cause the user reads.
        if (ecrits != qint64(taille * n)) f->m_erreurLocale = errno;
        return ecrits < 0 ? 0 : size_t(ecrits);
    }
};

InternetFTP::InternetFTP(QObject* parent) : QObject(parent) {
    static InitCurl init;
    // Fires once only; Reprogramme starts it again after each step with a fresh delay.
    m_minuterie.setSingleShot(true);
    connect(&m_minuterie, &QTimer::timeout, this, &InternetFTP::Pompe);
    CreeMulti();
}

// The easy handle leaves the multi handle before either is freed, as libcurl requires. The command
// list goes after the easy handle that refers to it, because libcurl does not copy such lists.
InternetFTP::~InternetFTP() {
    if (m_easy && m_ajoute) curl_multi_remove_handle(m_multi, m_easy);
    if (m_easy) curl_easy_cleanup(m_easy);
    curl_slist_free_all(static_cast<curl_slist*>(m_postquote));
    curl_multi_cleanup(m_multi);
    for (auto& s : m_sockets) {
        delete s.lecture;
        delete s.ecriture;
    }
    if (m_source) std::fclose(m_source);
}

void InternetFTP::CreeMulti() { m_multi = curl_multi_init(); }

// After each step the sockets to watch and the next time-out are asked again of libcurl,
// so that no change of interest can be missed (a reused connection's socket included).
void InternetFTP::Pompe() {
    // Finished transfers are read before the watches are set, so a command that has just ended has
    // its notifiers removed at once. The count of active transfers isn't used: the end is learnt
    // from the messages.
    int actifs = 0;
    curl_multi_perform(m_multi, &actifs);
    LitMessages();
    Reprogramme();
}

// Brings the notifiers into line with what libcurl waits for, with bit 1 for reading and bit 2 for
// writing. If socket 7 was watched for writing and now waits for reading, voulus holds 7 with 1:
// the write notifier goes and a read one is made. With no transfer attached voulus stays empty, so
// the watches are all dropped and the timer stops.
void InternetFTP::Reprogramme() {
    QHash<int, int> voulus;
    if (m_enCours && m_ajoute) {
        fd_set lecture, ecriture, exception;
        FD_ZERO(&lecture);
        FD_ZERO(&ecriture);
        FD_ZERO(&exception);
        // Stays at -1 when libcurl has no socket to give, in which case the loop does not run and
        // the timer alone drives the next step.
        int max = -1;
        curl_multi_fdset(m_multi, &lecture, &ecriture, &exception, &max);
        for (int fd = 0; fd <= max; ++fd) {
            const int quoi = (FD_ISSET(fd, &lecture) ? 1 : 0) | (FD_ISSET(fd, &ecriture) ? 2 : 0);
            if (quoi) voulus.insert(fd, quoi);
        }
    }
    // Pompe may have been called by this very notifier's signal, so it is switched off now and
    // deleted only from the event loop.
    const auto retire = [](QSocketNotifier*& n) {
        if (!n) return;
        n->setEnabled(false);
        n->deleteLater();
        n = nullptr;
    };
    for (auto it = m_sockets.begin(); it != m_sockets.end();) {
        const int quoi = voulus.value(it.key(), 0);
        if (!(quoi & 1)) retire(it->lecture);
        if (!(quoi & 2)) retire(it->ecriture);
        if (!quoi)
            it = m_sockets.erase(it);
        else
            ++it;
    }
    for (auto it = voulus.cbegin(); it != voulus.cend(); ++it) {
        const int fd = it.key();
        Surveillance& w = m_sockets[fd];
        if ((it.value() & 1) && !w.lecture) {
            w.lecture = new QSocketNotifier(fd, QSocketNotifier::Read, this);
            connect(w.lecture, &QSocketNotifier::activated, this, &InternetFTP::Pompe);
        }
        if ((it.value() & 2) && !w.ecriture) {
            w.ecriture = new QSocketNotifier(fd, QSocketNotifier::Write, this);
            connect(w.ecriture, &QSocketNotifier::activated, this, &InternetFTP::Pompe);
        }
    }
    if (!(m_enCours && m_ajoute)) {
        m_minuterie.stop();
        return;
    }
    // The wait is capped at 100 ms: a delay of 0 fires at once, 5000 becomes 100, and -1 becomes
    // 100 too.
    long delai = -1;
    curl_multi_timeout(m_multi, &delai);
    // No time-out given: look again soon, as libcurl asks.
    m_minuterie.start(delai < 0 ? 100 : int(std::min<long>(delai, 100)));
}

void InternetFTP::LitMessages() {
    int restants = 0;
    while (CURLMsg* m = curl_multi_info_read(m_multi, &restants)) {
        if (m->msg != CURLMSG_DONE || m->easy_handle != m_easy) continue;
        // Copied first, because the message no longer holds once its handle is removed. The handle
        // is detached before Termine so that the next command can set it up again.
        const CURLcode resultat = m->data.result;
        curl_multi_remove_handle(m_multi, m_easy);
        m_ajoute = false;
        Termine(resultat == CURLE_OK, int(resultat));
    }
}

// An absolute name, or any name when no local folder is set, is returned as it is; otherwise
// exactly one backslash is added if the folder lacks it. Execute passes the result through
// Disque::Local before opening the file.
QString InternetFTP::CheminLocal(const QString& nom) const {
    if (Divers::EstCheminAbsolu(nom) || DossierLocal.isEmpty()) return nom;
    return DossierLocal.endsWith('\\') ? DossierLocal + nom : DossierLocal + '\\' + nom;
}

// Splits PUT "a b.htm" "index.htm" into the word PUT and two names. Quotes are required, which
// lets a name hold spaces. An unquoted name, an unclosed quote, an unknown word or an empty name
// gives false.
bool InternetFTP::Decoupe(const QString& texte, Commande& c) {
    const qsizetype blanc = texte.indexOf(' ');
    c.mot = blanc < 0 ? texte : texte.left(blanc);
    c.noms.clear();
    QString reste = blanc < 0 ? QString() : texte.mid(blanc + 1);
    while (!reste.isEmpty()) {
        if (!reste.startsWith('"')) return false;
        const qsizetype fin = reste.indexOf('"', 1);
        if (fin < 0) return false;
        c.noms << reste.mid(1, fin - 1);
        reste = reste.mid(fin + 1);
        if (reste.startsWith(' ')) reste = reste.mid(1);
    }
    // PUT and GET take two names, MKDIR and CD one, the others none; the last line refuses missing
    // and surplus names alike.
    const qsizetype attendus = c.mot == "PUT" || c.mot == "GET" ? 2 : c.mot == "MKDIR" || c.mot == "CD" ? 1 : 0;
    if (c.mot != "PUT" && c.mot != "GET" && c.mot != "MKDIR" && c.mot != "CD" && c.mot != "CDUP" && c.mot != "CLOSE" &&
        c.mot != "PWD" && c.mot != "DIR")
        return false;
    // A line break in a name would end the FTP command and start another.
    for (const QString& n : c.noms)
        if (n.isEmpty() || n.contains('\r') || n.contains('\n')) return false;
    return c.noms.size() == attendus;
}

// Each name is escaped by itself, so a slash within it is not read as a folder boundary: "mes
// pages" and "img" add "mes%20pages/img/". The final slash tells libcurl that the URL names a
// folder, and a file name can be appended directly.
QByteArray InternetFTP::UrlDossier(const QStringList& dossier) const {
    QByteArray url = URL.toUtf8();
    if (!url.endsWith('/')) url += '/';
    for (const QString& e : dossier) {
        const QByteArray brut = e.toUtf8();
        char* echappe = curl_easy_escape(nullptr, brut.constData(), int(brut.size()));
        url += echappe;
        url += '/';
        curl_free(echappe);
    }
    return url;
}

// The reset wipes the options of the previous command, such as NOBODY, UPLOAD or POSTQUOTE, so
// callers must set their own after this call. It leaves open connections alone, which lets
// successive commands share one login.
void InternetFTP::PrepareEchange(const QByteArray& url) {
    if (!m_easy) m_easy = curl_easy_init();
    curl_easy_reset(m_easy);
    m_url = url;
    m_user = UserName.toUtf8();
    m_password = Password.toUtf8();
    // A configured authorities file takes the place of both environment variables; with neither,
    // libcurl's defaults stay in force.
    m_autorites = AutoritesCertification.isEmpty() ? qgetenv("SSL_CERT_FILE")
                                                   : QFile::encodeName(Disque::Local(AutoritesCertification));
    m_dossierAutorites = AutoritesCertification.isEmpty() ? qgetenv("SSL_CERT_DIR") : QByteArray();
    curl_easy_setopt(m_easy, CURLOPT_URL, m_url.constData());
    curl_easy_setopt(m_easy, CURLOPT_USERNAME, m_user.constData());
    curl_easy_setopt(m_easy, CURLOPT_PASSWORD, m_password.constData());
    curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, "ftp");
    // TLS is requested first, and the login continues without it when the server does not offer
    // it; SurEntete then raises LoginEnClair.
    curl_easy_setopt(m_easy, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
    curl_easy_setopt(m_easy, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
    if (!m_autorites.isEmpty()) curl_easy_setopt(m_easy, CURLOPT_CAINFO, m_autorites.constData());
    if (!m_dossierAutorites.isEmpty()) curl_easy_setopt(m_easy, CURLOPT_CAPATH, m_dossierAutorites.constData());
    curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
    // The same number of seconds bounds the connection, the wait for a reply and a stall below one
    // byte per second. A slow transfer that keeps moving is not cut off.
    curl_easy_setopt(m_easy, CURLOPT_CONNECTTIMEOUT, long(RequestTimeout));
    curl_easy_setopt(m_easy, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(RequestTimeout));
    curl_easy_setopt(m_easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(m_easy, CURLOPT_LOW_SPEED_TIME, long(RequestTimeout));
    curl_easy_setopt(m_easy, CURLOPT_HEADERFUNCTION, &PlomberieCurl::SurEntete);
    curl_easy_setopt(m_easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &PlomberieCurl::SurEcriture);
    curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
    // Cleared so that a reply to an earlier command can't be taken for the cause of a failure in
    // this one.
    m_codeServeur = 0;
    m_texteServeur.clear();
}

// True means accepted, not finished: the outcome comes later as StateChanged, with 8 then 12 on
// success and 11 on failure. False while another command runs emits nothing; the other false
// returns are followed by 11.
bool InternetFTP::Execute(const QString& operation) {
    if (m_enCours) return false;
    if (!Decoupe(operation, m_commande)) {
        // Set even for an invalid command, so that no other one starts before its failure has been
        // delivered.
        m_enCours = true;
        Echec(0, QStringLiteral("Commande FTP invalide"));
        return false;
    }
    // Handled before m_enCours is set, since closing finishes within this call and emits neither 8
    // nor 12.
    if (m_commande.mot == "CLOSE") {
        Ferme();
        return true;
    }
    m_enCours = true;
    if (!m_connecte) Emet(3);
    if (m_commande.mot == "CDUP" || m_commande.mot == "PWD") {
        // The remote folder is ours to keep: going up or telling it needs no exchange.
        if (m_commande.mot == "CDUP" && !m_dossier.isEmpty()) m_dossier.removeLast();
        // Folders a and b give "/a/b", and an empty list gives "/". The caller reads the text
        // through GetChunk.
        if (m_commande.mot == "PWD") m_texteLu = '/' + m_dossier.join('/');
        QMetaObject::invokeMethod(this, [this] { Termine(true, CURLE_OK); }, Qt::QueuedConnection);
        return true;
    }
    // CD works on a copy: m_dossier takes it in Termine only on success, so a refused folder
    // leaves the current one unchanged.
    m_dossierVise = m_dossier;
    if (m_commande.mot == "CD") {
        m_dossierVise << m_commande.noms.at(0);
        PrepareEchange(UrlDossier(m_dossierVise));
        curl_easy_setopt(m_easy, CURLOPT_NOBODY, 1L);
    } else if (m_commande.mot == "DIR") {
        // MLSD tells folders from files in a fixed form, whatever the server's own listing.
        m_texteLu.clear();
        m_listing.clear();
        PrepareEchange(UrlDossier(m_dossier));
        curl_easy_setopt(m_easy, CURLOPT_CUSTOMREQUEST, "MLSD");
    } else if (m_commande.mot == "MKDIR") {
        // libcurl enters the current folder first and sends the MKD afterwards, so the new name is
        // relative to it. The old list is freed only after PrepareEchange has reset the handle
        // that pointed to it.
        PrepareEchange(UrlDossier(m_dossier));
        curl_easy_setopt(m_easy, CURLOPT_NOBODY, 1L);
        curl_slist_free_all(static_cast<curl_slist*>(m_postquote));
        m_quote = "MKD " + m_commande.noms.at(0).toUtf8();
        m_postquote = curl_slist_append(nullptr, m_quote.constData());
        curl_easy_setopt(m_easy, CURLOPT_POSTQUOTE, m_postquote);
    } else {
        // The order of names follows the direction of the copy: PUT gives local then remote, GET
        // remote then local.
        const bool envoi = m_commande.mot == "PUT";
        const QString distant = m_commande.noms.at(envoi ? 1 : 0);
        const QString local = Disque::Local(CheminLocal(m_commande.noms.at(envoi ? 0 : 1)));
        const QByteArray brut = distant.toUtf8();
        char* echappe = curl_easy_escape(nullptr, brut.constData(), int(brut.size()));
        PrepareEchange(UrlDossier(m_dossier) + echappe);
        curl_free(echappe);
        if (envoi) {
            m_source = std::fopen(QFile::encodeName(local).constData(), "rb");
            if (!m_source) {
                // Copied at once, because the calls that build the message may change errno.
                const int erreur = errno;
                Echec(0, erreur == ENOENT ? QStringLiteral("Fichier local introuvable : ") + m_commande.noms.at(0)
                                          : QStringLiteral("Lecture du fichier local impossible : ") +
                                                m_commande.noms.at(0) + QStringLiteral(" (") +
                                                Disque::TexteErreur(erreur) + ')');
                return false;
            }
            // The size is found by seeking to the end and back, and tells libcurl how much to
            // send. No read callback is set, so libcurl reads m_source itself and the file must
            // stay open until Termine or Echec closes it.
            std::fseek(m_source, 0, SEEK_END);
            const long taille = std::ftell(m_source);
            std::fseek(m_source, 0, SEEK_SET);
            curl_easy_setopt(m_easy, CURLOPT_UPLOAD, 1L);
            curl_easy_setopt(m_easy, CURLOPT_READDATA, m_source);
            curl_easy_setopt(m_easy, CURLOPT_INFILESIZE_LARGE, curl_off_t(taille));
        } else {
            // The file lands under its name only once complete; one that holds secrets is its
            // owner's alone from its creation. Unbuffered, a write that fails tells why at once.
            m_erreurLocale = 0;
            m_cible = std::make_unique<QSaveFile>(local);
            std::optional<Disque::MasquePrive> masque;
            if (Disque::FichierSecret(local)) masque.emplace();
            const bool ouvert = m_cible->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
            // Read before the mask is lifted, which could change errno. The mask lasts only for
            // the opening, so files created later are not affected.
            const int erreur = errno;
            masque.reset();
            if (!ouvert) {
                m_cible.reset();
                Echec(0, EcritureImpossible(erreur));
                return false;
            }
        }
    }
    if (curl_multi_add_handle(m_multi, m_easy) != CURLM_OK) {
        Echec(0, QStringLiteral("Lancement de la commande FTP impossible"));
        return false;
    }
    // Tells Reprogramme, Ferme and the destructor that the easy handle is attached to the multi
    // handle.
    m_ajoute = true;
    Emet(5);
    // Queued after states 3 and 5, so those are delivered before the first step of the transfer.
    QMetaObject::invokeMethod(this, &InternetFTP::Pompe, Qt::QueuedConnection);
    return true;
}

// Common end of an accepted command. The commit puts the received file under its final name and
// can still fail; a transfer that went well then becomes a write error, with the cause taken from
// errno.
void InternetFTP::Termine(bool ok, int code_curl) {
    if (m_source) {
        std::fclose(m_source);
        m_source = nullptr;
    }
    if (m_cible) {
        if (ok && !m_cible->commit()) {
            m_erreurLocale = errno;
            ok = false;
            code_curl = CURLE_WRITE_ERROR;
        }
        m_cible.reset();  // not committed: the temporary file goes
    }
    if (m_commande.mot == "DIR") {
        m_texteLu = ok ? EntreesMlsd(m_listing) : QString();
        m_listing.clear();
    }
    // m_portLocal is 0 after a close, so the first successful exchange emits 4, and later ones on
    // the same connection do not. CDUP and PWD are left out because they exchange nothing with the
    // server.
    if (m_easy && m_commande.mot != "CDUP" && m_commande.mot != "PWD" && ok) {
        // A new control connection has a new local port.
        long port = 0;
        curl_easy_getinfo(m_easy, CURLINFO_LOCAL_PORT, &port);
        if (port != m_portLocal) Emet(4);
        m_portLocal = port;
    }
    if (!ok) {
        const CURLcode c = CURLcode(code_curl);
        // A reply proves that a connection was made even though the command failed, so a later
        // CLOSE announces its end.
        if (m_codeServeur > 0) m_connecte = true;
        // The server's words are used only when the error is a refusal and its last reply was one
        // too: a failed upload after 552 reports lack of space, while the same error after a 2xx
        // reply gets the text for libcurl's code.
        if (c != CURLE_LOGIN_DENIED && c != CURLE_OPERATION_TIMEDOUT && (RefusDuServeur(c) || c == CURLE_QUOTE_ERROR) &&
            m_codeServeur >= 400)
            Echec(m_codeServeur, TexteRefusServeur(m_codeServeur, m_texteServeur));
        else if (c == CURLE_WRITE_ERROR && m_commande.mot == "GET")
            Echec(0, EcritureImpossible(m_erreurLocale));
        else
            Echec(c == CURLE_LOGIN_DENIED ? m_codeServeur : 0, TexteErreurCurl(c));
        return;
    }
    m_connecte = true;
    if (m_commande.mot == "CD") m_dossier = m_dossierVise;
    // Cleared before the queued signals are delivered, so a receiver of 8 or 12 may start the next
    // command directly.
    m_enCours = false;
    Emet(8);
    Emet(12);
}

// Meant for GET only, whose second name is the local file. An error of 0 is replaced by EIO so
// that the message still names a cause.
QString InternetFTP::EcritureImpossible(int erreur) const {
    return QStringLiteral("Ecriture du fichier local impossible : ") + m_commande.noms.at(1) + QStringLiteral(" (") +
           Disque::TexteErreur(erreur ? erreur : EIO) + ')';
}

// Code and text are stored at once, but the object stays busy until the queued call runs; it is
// freed just before 11 is emitted, so a receiver can issue another command. Dropping m_cible
// without a commit leaves an existing local file as it was.
void InternetFTP::Echec(int code, const QString& texte) {
    m_codeReponse = code;
    m_texteReponse = texte;
    if (m_source) {
        std::fclose(m_source);
        m_source = nullptr;
    }
    m_cible.reset();
    // Delivered from the event loop, as every end of a command.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_enCours = false;
            emit StateChanged(11);
        },
        Qt::QueuedConnection);
}

// Queued calls keep their posting order, and those still waiting are dropped if the object is
// destroyed first.
void InternetFTP::Emet(short etat) {
    QMetaObject::invokeMethod(this, [this, etat] { emit StateChanged(etat); }, Qt::QueuedConnection);
}

// Returns the object to its starting state with a new multi handle, so the next command logs in
// again. m_dossier is emptied to match, since a new session starts from the login folder.
void InternetFTP::Ferme() {
    if (m_easy) {
        if (m_ajoute) curl_multi_remove_handle(m_multi, m_easy);
        m_ajoute = false;
        curl_easy_cleanup(m_easy);
        m_easy = nullptr;
    }
    if (m_source) {
        std::fclose(m_source);
        m_source = nullptr;
    }
    m_cible.reset();
    m_enCours = false;
    // Closing the multi handle ends the kept connection (QUIT).
    curl_multi_cleanup(m_multi);
    m_minuterie.stop();
    for (auto& s : m_sockets) {
        if (s.lecture) s.lecture->deleteLater();
        if (s.ecriture) s.ecriture->deleteLater();
    }
    // Emptied because a later connection may get the same socket number, for which Reprogramme
    // must create new notifiers.
    m_sockets.clear();
    CreeMulti();
    m_dossier.clear();
    m_portLocal = 0;
    m_clairSignale = false;
    // States 9 and 10 are emitted only if a command has succeeded or the server has replied since
    // the last close.
    if (m_connecte) {
        Emet(9);
        Emet(10);
    }
    m_connecte = false;
}
