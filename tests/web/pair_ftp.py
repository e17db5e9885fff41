"""FTP peer of the tests: pyftpdlib on 127.0.0.1 and a free port, printed once ready.

pair_ftp.py ROOT USER PASSWORD [--tls CERTFILE] [--tls-offert] [--journal FILE] [--lecteur USER PASSWORD]
           [--port N] [--coupe CMD]
With --tls the certificate (and its key, same file) is made when missing, for 127.0.0.1,
and TLS is required on both channels; with --tls-offert too, TLS is offered (AUTH TLS) and
a client may stay in plain FTP. --journal appends each command line as it came, after "TLS "
or "CLAIR " as the control channel was then. --lecteur adds an account that may only read.
--coupe drops the connection (a reset, as a line that breaks) when the command CMD comes;
"--coupe STOR:N" lets an upload start and drops both connections once N bytes of it came.
"""
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer


def certificat(chemin):
    from OpenSSL import crypto
    cle = crypto.PKey()
    cle.generate_key(crypto.TYPE_RSA, 2048)
    cert = crypto.X509()
    cert.set_version(2)
    cert.get_subject().CN = "127.0.0.1"
    cert.set_serial_number(1)
    cert.gmtime_adj_notBefore(-60)
    cert.gmtime_adj_notAfter(86400)
    cert.set_issuer(cert.get_subject())
    cert.set_pubkey(cle)
    cert.add_extensions([
        crypto.X509Extension(b"basicConstraints", True, b"CA:TRUE"),
        crypto.X509Extension(b"subjectAltName", False, b"IP:127.0.0.1"),
    ])
    cert.sign(cle, "sha256")
    with open(chemin, "wb") as f:
        f.write(crypto.dump_privatekey(crypto.FILETYPE_PEM, cle))
        f.write(crypto.dump_certificate(crypto.FILETYPE_PEM, cert))


def main():
    args = sys.argv[1:]
    racine, utilisateur, mot_de_passe = args[0:3]
    args = args[3:]
    tls = None
    lecteur = None
    port = 0
    coupe = None
    offert = False
    journal = None
    while args:
        if args[0] == "--tls":
            tls = args[1]
            args = args[2:]
        elif args[0] == "--tls-offert":
            offert = True
            args = args[1:]
        elif args[0] == "--journal":
            journal = args[1]
            args = args[2:]
        elif args[0] == "--port":
            port = int(args[1])
            args = args[2:]
        elif args[0] == "--coupe":
            coupe = args[1].upper()
            args = args[2:]
        elif args[0] == "--lecteur":
            lecteur = (args[1], args[2])
            args = args[3:]
        else:
            sys.exit("argument inconnu: " + args[0])
    autorisations = DummyAuthorizer()
    autorisations.add_user(utilisateur, mot_de_passe, racine, perm="elradfmwMT")
    if lecteur:
        autorisations.add_user(lecteur[0], lecteur[1], racine, perm="elr")
    if tls:
        if not os.path.exists(tls):
            certificat(tls)
        from OpenSSL import SSL
        contexte = SSL.Context(SSL.TLS_SERVER_METHOD)
        contexte.use_certificate_chain_file(tls)
        contexte.use_privatekey_file(tls)
        contexte.set_options(SSL.OP_NO_SSLv2 | SSL.OP_NO_SSLv3)
        # Clients resume the control channel's TLS session on the data channel.
        contexte.set_session_id(b"pair_ftp")

        class DonneesTLS(TLS_DTPHandler):
            # A client may start the data channel's handshake before its transfer command
            # (libcurl does): the channel stays open for it instead of closing as idle.
            def readable(self):
                return self._ssl_accepting or TLS_DTPHandler.readable(self)

        class Commandes(TLS_FTPHandler):
            dtp_handler = DonneesTLS

        classe = Commandes
        classe.certfile = tls
        classe.ssl_context = contexte
        classe.tls_control_required = not offert
        classe.tls_data_required = not offert
    else:
        classe = FTPHandler
    if journal:
        base_journal = classe

        class Journal(base_journal):
            def pre_process_command(self, line, cmd, arg):
                chiffre = tls is not None and isinstance(self.socket, SSL.Connection)
                with open(journal, "a", encoding="utf-8") as f:
                    f.write(("TLS " if chiffre else "CLAIR ") + line + "\n")
                base_journal.pre_process_command(self, line, cmd, arg)

        classe = Journal
    if coupe:
        import socket
        import struct

        base = classe

        def reset(canal):
            canal.socket.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            canal.close()

        if coupe.startswith("STOR:"):
            from pyftpdlib.handlers import DTPHandler

            seuil = int(coupe[5:])

            class DonneesCoupees(DTPHandler):
                def handle_read(self):
                    DTPHandler.handle_read(self)
                    if self.tot_bytes_received >= seuil and not self._closed:
                        # Both sockets reset at once, as when the line breaks.
                        lache = struct.pack("ii", 1, 0)
                        self.socket.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, lache)
                        self.cmd_channel.socket.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, lache)
                        self.cmd_channel.close()

                # The base class calls its own handle_read on each event.
                handle_read_event = handle_read

            class Coupe(base):
                dtp_handler = DonneesCoupees
        else:

            class Coupe(base):
                def pre_process_command(self, line, cmd, arg):
                    if cmd == coupe:
                        reset(self)
                        return
                    base.pre_process_command(self, line, cmd, arg)

        classe = Coupe
    classe.authorizer = autorisations
    classe.passive_ports = None
    serveur = FTPServer(("127.0.0.1", port), classe)
    serveur.max_cons = 64
    print(serveur.socket.getsockname()[1], flush=True)
    serveur.serve_forever()


if __name__ == "__main__":
    main()
