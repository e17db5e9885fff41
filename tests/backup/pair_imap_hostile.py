"""A hostile IMAP server of the tests: it offers no TLS, accepts any login, lists the message
numbers given on its command line as the answer to every SEARCH (such as "7 ../evade"), and
answers every FETCH with one message holding an attachment. It prints its port once it
listens, then the name of each command it is sent, one a line, and ends when its standard
input closes.

pair_imap_hostile.py UID...
"""
import base64
import socket
import sys
import threading

MESSAGE = (
    "From: expediteur@exemple.fr\r\n"
    "To: moi@exemple.fr\r\n"
    "Subject: MSG_APPLI: essai\r\n"
    "MIME-Version: 1.0\r\n"
    "Content-Type: multipart/mixed; boundary=\"b1\"\r\n"
    "\r\n"
    "--b1\r\n"
    "Content-Type: text/plain\r\n"
    "\r\n"
    "TYPE_MSG=EXPORT_TABLE_COMPLETE\r\n"
    "--b1\r\n"
    "Content-Type: application/octet-stream; name=\"EXPORT.cab\"\r\n"
    "Content-Disposition: attachment; filename=\"EXPORT.cab\"\r\n"
    "Content-Transfer-Encoding: base64\r\n"
    "\r\n"
    + base64.b64encode(b"MSCF piece").decode() + "\r\n"
    "--b1--\r\n"
).encode()


def client(connexion, uids):
    f = connexion.makefile("rb")
    ecrit = connexion.sendall
    ecrit(b"* OK IMAP4rev1 essai\r\n")
    for ligne in f:
        mots = ligne.decode("latin-1").rstrip("\r\n").split(" ")
        if len(mots) < 2:
            continue
        tag, commande = mots[0], mots[1].upper()
        print(commande, flush=True)
        if commande == "CAPABILITY":
            ecrit(b"* CAPABILITY IMAP4rev1\r\n" + tag.encode() + b" OK fait\r\n")
        elif commande in ("LOGIN", "NOOP", "EXPUNGE", "CLOSE"):
            ecrit(tag.encode() + b" OK fait\r\n")
        elif commande in ("SELECT", "EXAMINE"):
            ecrit(b"* %d EXISTS\r\n* OK [UIDVALIDITY 1] v\r\n" % len(uids) + tag.encode() + b" OK [READ-WRITE] fait\r\n")
        elif commande == "UID" and len(mots) > 2 and mots[2].upper() == "SEARCH":
            ecrit(b"* SEARCH " + " ".join(uids).encode() + b"\r\n" + tag.encode() + b" OK fait\r\n")
        elif (commande == "UID" and len(mots) > 2 and mots[2].upper() == "FETCH") or commande == "FETCH":
            uid = mots[3] if commande == "UID" else mots[2]
            ecrit(b"* 1 FETCH (UID " + uid.encode() + b" BODY[] {%d}\r\n" % len(MESSAGE) + MESSAGE + b")\r\n" +
                  tag.encode() + b" OK fait\r\n")
        elif commande == "LOGOUT":
            ecrit(b"* BYE\r\n" + tag.encode() + b" OK fait\r\n")
            break
        else:
            ecrit(tag.encode() + b" OK fait\r\n")
    connexion.close()


def main():
    uids = sys.argv[1:]
    serveur = socket.socket()
    serveur.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    serveur.bind(("127.0.0.1", 0))
    serveur.listen(5)
    print(serveur.getsockname()[1], flush=True)

    def accepte():
        while True:
            try:
                c, _ = serveur.accept()
            except OSError:
                return
            threading.Thread(target=client, args=(c, uids), daemon=True).start()

    threading.Thread(target=accepte, daemon=True).start()
    sys.stdin.read()
    serveur.close()


if __name__ == "__main__":
    main()
