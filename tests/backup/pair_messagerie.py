"""Mail peer of the tests: aiosmtpd on 127.0.0.1 delivering every message into a Maildir that
dovecot serves over IMAP, both on free ports unless given, printed as "SMTP IMAP" once both
answer. A recipient "refuse@..." is refused.

pair_messagerie.py FOLDER USER PASSWORD [SMTP_PORT IMAP_PORT]
Dovecot runs unprivileged from a configuration of its own under FOLDER.
"""
import ctypes
import mailbox
import os
import pwd
import grp
import shutil
import signal
import socket
import subprocess
import sys
import time

from aiosmtpd.controller import Controller


def port_libre():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Livraison:
    def __init__(self, boite):
        self.boite = boite

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        # The address that tests a refusal.
        if address.startswith("refuse@"):
            return "550 No such user here"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        mailbox.Maildir(self.boite, create=True).add(envelope.original_content)
        return "250 OK"


def main():
    dossier, utilisateur, mot_de_passe = sys.argv[1:4]
    ports = [int(p) for p in sys.argv[4:6]]
    for port in ports:
        with socket.socket() as s:
            try:
                s.bind(("127.0.0.1", port))
            except OSError as e:
                sys.stderr.write(f"port {port} of 127.0.0.1 is not free: {e.strerror}\n")
                sys.exit(1)
    boite = os.path.join(dossier, "Maildir")
    for sous in ("tmp", "new", "cur"):
        os.makedirs(os.path.join(boite, sous), exist_ok=True)
    moi = pwd.getpwuid(os.getuid()).pw_name
    groupe = grp.getgrgid(os.getgid()).gr_name
    uid, gid, connexion = os.getuid(), os.getgid(), moi
    if uid == 0:
        # Dovecot runs none of its processes as root: the mailbox goes to the package's users.
        moi, groupe, connexion = "dovecot", "dovecot", "dovenull"
        uid, gid = pwd.getpwnam("nobody").pw_uid, grp.getgrnam("nogroup").gr_gid
        for racine, dossiers, _ in os.walk(dossier):
            os.chown(racine, uid, gid)
        os.chmod(dossier, 0o755)
    port_imap = ports[1] if len(ports) == 2 else port_libre()
    with open(os.path.join(dossier, "passwd"), "w") as f:
        f.write(f"{utilisateur}:{{PLAIN}}{mot_de_passe}::::::\n")
    conf = os.path.join(dossier, "dovecot.conf")
    with open(conf, "w") as f:
        f.write(f"""base_dir = {dossier}/run
state_dir = {dossier}/state
log_path = {dossier}/dovecot.log
protocols = imap
listen = 127.0.0.1
ssl = no
disable_plaintext_auth = no
auth_mechanisms = plain login
default_internal_user = {moi}
default_internal_group = {groupe}
default_login_user = {connexion}
mail_location = maildir:{boite}
passdb {{
  driver = passwd-file
  args = {dossier}/passwd
}}
userdb {{
  driver = static
  args = uid={uid} gid={gid} home={dossier}
}}
service imap-login {{
  inet_listener imap {{
    address = 127.0.0.1
    port = {port_imap}
  }}
  inet_listener imaps {{
    port = 0
  }}
}}
service anvil {{
  chroot =
}}
service imap-login {{
  chroot =
}}
""")
    # Dovecot ends with this script, however it ends.
    libc = ctypes.CDLL(None)
    # Found on PATH, or in sbin that a user's PATH may lack; missing, the peer says so.
    programme = shutil.which("dovecot") or shutil.which("dovecot", path="/usr/local/sbin:/usr/sbin:/sbin")
    if not programme:
        sys.stderr.write("dovecot is missing: scripts/setup.sh installs it (package dovecot-imapd)\n")
        sys.exit(1)
    # Ends on the end of its input, SIGTERM or Ctrl-C alike, from its first server on (a
    # signal may come as soon as it has said its ports), and stops its servers once: a second
    # signal while they stop changes nothing.
    class Fin(Exception):
        pass

    def fin(*_):
        raise Fin

    signal.signal(signal.SIGTERM, fin)
    signal.signal(signal.SIGINT, fin)
    dovecot = controleur = None
    try:
        dovecot = subprocess.Popen([programme, "-F", "-c", conf],
                                   preexec_fn=lambda: libc.prctl(1, signal.SIGTERM))
        serveur = Controller(Livraison(boite), hostname="127.0.0.1",
                             port=ports[0] if len(ports) == 2 else port_libre())
        serveur.start()
        controleur = serveur
        limite = time.time() + 20
        while time.time() < limite:
            try:
                with socket.create_connection(("127.0.0.1", port_imap), timeout=1):
                    break
            except OSError:
                if dovecot.poll() is not None:
                    journal = os.path.join(dossier, "dovecot.log")
                    sys.stderr.write(open(journal).read() if os.path.exists(journal) else "dovecot ended\n")
                    sys.exit(1)
                time.sleep(0.1)
        print(controleur.port, port_imap, flush=True)
        sys.stdin.read()
    except Fin:
        pass
    finally:
        signal.signal(signal.SIGTERM, signal.SIG_IGN)
        signal.signal(signal.SIGINT, signal.SIG_IGN)
        if dovecot:
            dovecot.terminate()
            try:
                dovecot.wait(5)
            except subprocess.TimeoutExpired:
                dovecot.kill()
                dovecot.wait()
        if controleur:
            controleur.stop()

if __name__ == "__main__":
    main()
