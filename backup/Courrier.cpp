// GMime pulls in GLib, whose headers use names that Qt's headers turn into macros.
#include <gmime/gmime.h>

#include "backup/Courrier.h"

#include "core/Codec.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/chryptage.h"
#include "core/services/MultiUser.h"
#include "web/InternetFTP.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <curl/curl.h>
#include <memory>

namespace Courrier {
namespace {

QString FichierCompte() {
    return G_frmMain().G_AppPath + '\\' + MultiUser::G_Utilisateur + QStringLiteral("\\messagerie.txt");
}

// A value going into a command or a header holds no line break or other control character.
bool Propre(const QString& s) {
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
    return true;
}

// A message's UID as a server gives it: digits only, so that it names a file and a command
// of ours and nothing else ("../x" would be a path, "1 +FLAGS" a command).
bool UidValide(const QString& uid) {
    if (uid.isEmpty() || uid.size() > 10) return false;
    for (const QChar c : uid)
        if (c < u'0' || c > u'9') return false;
    return true;
}

size_t Ajoute(char* d, size_t taille, size_t n, void* tampon) {
    static_cast<QByteArray*>(tampon)->append(d, qsizetype(taille * n));
    return taille * n;
}

struct Session {
    CURL* c = curl_easy_init();
    ~Session() {
        if (c) curl_easy_cleanup(c);
    }
    void Prepare(const Compte& compte, const QString& url) {
        curl_easy_setopt(c, CURLOPT_URL, url.toUtf8().constData());
        // A setting names a mail server, never a file or another kind of server.
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, url.startsWith(QLatin1String("smtp")) ? "smtp,smtps" : "imap,imaps");
        // The login goes through its own options, never into the URL.
        if (!compte.Utilisateur.isEmpty()) {
            curl_easy_setopt(c, CURLOPT_USERNAME, compte.Utilisateur.toUtf8().constData());
            curl_easy_setopt(c, CURLOPT_PASSWORD, compte.MotDePasse.toUtf8().constData());
        }
        // A login never travels in clear unless the account allows it; without one, TLS when
        // the server offers it.
        const bool exige = !compte.Utilisateur.isEmpty() && !compte.SansChiffrement;
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(exige ? CURLUSESSL_ALL : CURLUSESSL_TRY));
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 30L);
        curl_easy_setopt(c, CURLOPT_TIMEOUT, 300L);
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    }
    // The untagged answer of a command on the INBOX.
    CURLcode Commande(const Compte& compte, const QString& commande, QByteArray& reponse) {
        Prepare(compte, compte.Imap + QStringLiteral("/INBOX"));
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, commande.toLatin1().constData());
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Ajoute);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &reponse);
        return curl_easy_perform(c);
    }
};

QString Echec(const QString& quoi, const QString& serveur, CURL* session, CURLcode code) {
    if (code == CURLE_USE_SSL_FAILED)
        return quoi + QStringLiteral(" (") + serveur +
               QStringLiteral(") : le serveur ne propose pas de connexion chiffrée (TLS), l'identifiant et le mot de "
                              "passe n'ont pas été envoyés. Pour un serveur sans chiffrement, cochez « Connexion non "
                              "chiffrée autorisée » dans le compte de messagerie.");
    // A refusal of the mail server (an address, the message) comes with its reply code.
    long reponse = 0;
    curl_easy_getinfo(session, CURLINFO_RESPONSE_CODE, &reponse);
    const QString cause = reponse >= 400 && code != CURLE_LOGIN_DENIED
                              ? QStringLiteral("Demande refusée par le serveur de messagerie (réponse ") +
                                    QString::number(reponse) + ')'
                              : TexteErreurCurl(code, QStringLiteral("de messagerie"));
    return quoi + QStringLiteral(" (") + serveur + QStringLiteral(") : ") + cause;
}

QString EnTete(const QString& nom, const QString& valeur) {
    return nom + QStringLiteral(": =?UTF-8?B?") + QString::fromLatin1(valeur.toUtf8().toBase64()) + QStringLiteral("?=");
}

QString Texte(const char* s) { return s ? QString::fromUtf8(s) : QString(); }

} // namespace

Compte CompteUtilisateur() {
    Compte c;
    std::optional<QString> texte = Disque::LitTexte(FichierCompte());
    if (!texte) return c;
    QString clair = *texte;
    if (clair.startsWith(QLatin1String(chryptage::PrefixeChrypt))) clair = chryptage::DechrypteTexteB(clair.mid(7));
    for (const QString& ligne : clair.split(QStringLiteral("\r\n"))) {
        const qsizetype i = ligne.indexOf('=');
        if (i < 0) continue;
        const QString cle = ligne.left(i), valeur = ligne.mid(i + 1);
        if (cle == QLatin1String("SMTP")) c.Smtp = valeur;
        else if (cle == QLatin1String("IMAP")) c.Imap = valeur;
        else if (cle == QLatin1String("UTILISATEUR")) c.Utilisateur = valeur;
        else if (cle == QLatin1String("MOT_DE_PASSE")) c.MotDePasse = valeur;
        else if (cle == QLatin1String("ADRESSE")) c.Adresse = valeur;
        else if (cle == QLatin1String("SANS_TLS")) c.SansChiffrement = valeur == QLatin1String("OUI");
    }
    return c;
}

bool EnregistreCompte(const Compte& c) {
    for (const QString& v : {c.Smtp, c.Imap, c.Utilisateur, c.MotDePasse, c.Adresse})
        if (!Propre(v)) return false;
    const QString texte = QStringLiteral("SMTP=") + c.Smtp + QStringLiteral("\r\nIMAP=") + c.Imap +
                          QStringLiteral("\r\nUTILISATEUR=") + c.Utilisateur + QStringLiteral("\r\nMOT_DE_PASSE=") +
                          c.MotDePasse + QStringLiteral("\r\nADRESSE=") + c.Adresse +
                          (c.SansChiffrement ? QStringLiteral("\r\nSANS_TLS=OUI") : QString());
    if (!Codec::EstAnsi(texte)) return false;
    // The password is only shifted: the file is its owner's alone.
    return Disque::EcritTextePrive(FichierCompte(),
                                   QLatin1String(chryptage::PrefixeChrypt) + chryptage::ChrypteTexteB(texte));
}

QString Envoie(const Compte& compte, const QStringList& destinataires, const QString& sujet, const QString& corps,
               const QString& piece_jointe) {
    if (compte.Smtp.isEmpty() || compte.Adresse.isEmpty())
        return QStringLiteral("Aucun compte de messagerie n'est défini pour l'utilisateur ") + MultiUser::G_Utilisateur;
    QStringList adresses;
    for (const QString& d : destinataires) {
        // The envelope takes the bare address: blanks around it are no part of it.
        const QString a = d.trimmed();
        if (a.isEmpty()) continue;
        if (!Propre(a) || a.contains('<') || a.contains('>')) return QStringLiteral("Adresse refusée : ") + a;
        adresses << a;
    }
    if (adresses.isEmpty()) return QStringLiteral("Aucun destinataire");
    if (!Propre(compte.Adresse) || !Propre(sujet)) return QStringLiteral("Adresse de l'expéditeur refusée");
    Session s;
    if (!s.c) return QStringLiteral("Messagerie indisponible");
    s.Prepare(compte, compte.Smtp);
    curl_easy_setopt(s.c, CURLOPT_MAIL_FROM, ('<' + compte.Adresse + '>').toUtf8().constData());
    curl_slist* rcpt = nullptr;
    for (const QString& a : adresses) rcpt = curl_slist_append(rcpt, ('<' + a + '>').toUtf8().constData());
    curl_easy_setopt(s.c, CURLOPT_MAIL_RCPT, rcpt);
    curl_slist* entetes = nullptr;
    const QStringList lignes = {
        QStringLiteral("From: <") + compte.Adresse + '>',
        QStringLiteral("To: ") + QStringList(adresses).replaceInStrings(QRegularExpression("^(.*)$"), "<\\1>").join(", "),
        EnTete(QStringLiteral("Subject"), sujet),
        QStringLiteral("Date: ") + QDateTime::currentDateTime().toString(Qt::RFC2822Date)};
    for (const QString& l : lignes) entetes = curl_slist_append(entetes, l.toUtf8().constData());
    curl_easy_setopt(s.c, CURLOPT_HTTPHEADER, entetes);
    curl_mime* mime = curl_mime_init(s.c);
    curl_mimepart* texte = curl_mime_addpart(mime);
    const QByteArray corps8 = corps.toUtf8();
    curl_mime_data(texte, corps8.constData(), size_t(corps8.size()));
    curl_mime_type(texte, "text/plain; charset=UTF-8");
    curl_mime_encoder(texte, "quoted-printable");
    if (!piece_jointe.isEmpty()) {
        curl_mimepart* piece = curl_mime_addpart(mime);
        const QString local = Disque::Local(piece_jointe);
        curl_mime_filedata(piece, local.toUtf8().constData());
        curl_mime_filename(piece, QFileInfo(local).fileName().toUtf8().constData());
        curl_mime_type(piece, "application/vnd.ms-cab-compressed");
        curl_mime_encoder(piece, "base64");
    }
    curl_easy_setopt(s.c, CURLOPT_MIMEPOST, mime);
    curl_easy_setopt(s.c, CURLOPT_UPLOAD, 1L);
    const CURLcode code = curl_easy_perform(s.c);
    curl_mime_free(mime);
    curl_slist_free_all(entetes);
    curl_slist_free_all(rcpt);
    return code == CURLE_OK ? QString() : Echec(QStringLiteral("Envoi du message impossible"), compte.Smtp, s.c, code);
}

Message Lit(const QByteArray& brut, QByteArray& piece, QString& nom_piece) {
    static const bool pret = [] {
        g_mime_init();
        return true;
    }();
    (void)pret;
    Message m;
    piece.clear();
    nom_piece.clear();
    GMimeStream* flux = g_mime_stream_mem_new_with_buffer(brut.constData(), size_t(brut.size()));
    GMimeParser* lecteur = g_mime_parser_new_with_stream(flux);
    GMimeMessage* message = g_mime_parser_construct_message(lecteur, nullptr);
    g_object_unref(lecteur);
    g_object_unref(flux);
    if (!message) return m;
    m.Sujet = Texte(g_mime_message_get_subject(message));
    if (GDateTime* d = g_mime_message_get_date(message)) {
        gchar* t = g_date_time_format(d, "%d/%m/%Y %H:%M");
        m.Date = Texte(t);
        g_free(t);
    }
    InternetAddressList* de = g_mime_message_get_from(message);
    if (de && internet_address_list_length(de) > 0) {
        InternetAddress* a = internet_address_list_get_address(de, 0);
        if (INTERNET_ADDRESS_IS_MAILBOX(a)) m.Adresse = Texte(internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(a)));
        m.Expediteur = Texte(internet_address_get_name(a));
        if (m.Expediteur.isEmpty()) m.Expediteur = m.Adresse;
    }
    GMimePartIter* it = g_mime_part_iter_new(GMIME_OBJECT(message));
    const auto contenu = [](GMimePart* p) {
        QByteArray octets;
        GMimeDataWrapper* w = g_mime_part_get_content(p);
        if (!w) return octets;
        GMimeStream* sortie = g_mime_stream_mem_new();
        g_mime_data_wrapper_write_to_stream(w, sortie);
        GByteArray* b = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(sortie));
        octets = QByteArray(reinterpret_cast<const char*>(b->data), qsizetype(b->len));
        g_object_unref(sortie);
        return octets;
    };
    bool corps_lu = false, piece_lue = false;
    const auto examine = [&](GMimeObject* o) {
        if (!GMIME_IS_PART(o)) return;
        GMimePart* p = GMIME_PART(o);
        if (g_mime_part_is_attachment(p) || g_mime_part_get_filename(p)) {
            if (piece_lue) return;
            piece_lue = true;
            piece = contenu(p);
            nom_piece = Texte(g_mime_part_get_filename(p));
        } else if (!corps_lu && g_mime_content_type_is_type(g_mime_object_get_content_type(o), "text", "plain")) {
            corps_lu = true;
            m.Corps = QString::fromUtf8(contenu(p));
        }
    };
    GMimeObject* tout = g_mime_message_get_mime_part(message);
    if (tout && !GMIME_IS_MULTIPART(tout)) examine(tout);
    else if (g_mime_part_iter_is_valid(it)) {
        do examine(g_mime_part_iter_get_current(it));
        while (g_mime_part_iter_next(it));
    }
    g_mime_part_iter_free(it);
    g_object_unref(message);
    return m;
}

QString Liste(const Compte& compte, const QString& dossier_pieces, QList<Message>& messages) {
    messages.clear();
    if (compte.Imap.isEmpty())
        return QStringLiteral("Aucun compte de messagerie n'est défini pour l'utilisateur ") + MultiUser::G_Utilisateur;
    Session s;
    if (!s.c) return QStringLiteral("Messagerie indisponible");
    QByteArray reponse;
    CURLcode code = s.Commande(compte, QStringLiteral("UID SEARCH ALL"), reponse);
    if (code != CURLE_OK) return Echec(QStringLiteral("Lecture de la messagerie impossible"), compte.Imap, s.c, code);
    QStringList uids, refuses;
    for (const QByteArray& ligne : reponse.split('\n'))
        if (ligne.startsWith("* SEARCH"))
            for (const QByteArray& n : ligne.mid(8).trimmed().split(' ')) {
                if (n.isEmpty()) continue;
                const QString uid = QString::fromLatin1(n);
                if (UidValide(uid)) uids << uid;
                else refuses << uid;
            }
    Disque::CreeDossier(dossier_pieces);
    for (const QString& uid : uids) {
        QByteArray brut;
        curl_easy_reset(s.c);
        s.Prepare(compte, compte.Imap + QStringLiteral("/INBOX/;UID=") + uid);
        curl_easy_setopt(s.c, CURLOPT_WRITEFUNCTION, Ajoute);
        curl_easy_setopt(s.c, CURLOPT_WRITEDATA, &brut);
        code = curl_easy_perform(s.c);
        if (code != CURLE_OK) {
            messages.clear();
            return Echec(QStringLiteral("Lecture du message impossible"), compte.Imap, s.c, code);
        }
        QByteArray piece;
        QString nom;
        Message m = Lit(brut, piece, nom);
        m.Uid = uid;
        if (!nom.isEmpty() || !piece.isEmpty()) {
            // Saved under the message's number: the sender's file name picks no path here.
            m.PieceJointe = dossier_pieces + '\\' + uid + QStringLiteral(".cab");
            if (!Disque::EcritOctets(m.PieceJointe, piece)) m.PieceJointe.clear();
        }
        messages.append(m);
    }
    if (!refuses.isEmpty())
        return QStringLiteral("Messages ignorés : le serveur de messagerie (") + compte.Imap +
               QStringLiteral(") a donné ") + QString::number(refuses.size()) +
               QStringLiteral(" numéro(s) de message invalide(s).");
    return QString();
}

QString Supprime(const Compte& compte, const QString& uid) {
    if (!UidValide(uid)) return QStringLiteral("Message inconnu");
    Session s;
    if (!s.c) return QStringLiteral("Messagerie indisponible");
    QByteArray reponse;
    CURLcode code = s.Commande(compte, QStringLiteral("UID STORE ") + uid + QStringLiteral(" +FLAGS (\\Deleted)"), reponse);
    if (code == CURLE_OK) {
        curl_easy_reset(s.c);
        code = s.Commande(compte, QStringLiteral("EXPUNGE"), reponse);
    }
    return code == CURLE_OK ? QString()
                            : Echec(QStringLiteral("Suppression du message impossible"), compte.Imap, s.c, code);
}

} // namespace Courrier
