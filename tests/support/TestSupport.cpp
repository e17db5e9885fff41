/*
 * Answers message and input boxes from scripted queues, reads and writes folders of test files,
 * and lowers then restores file-access capabilities through raw system calls. A test queues its
 * replies first, runs the code under test, then inspects the recorded calls. Messages and inputs
 * share one record but draw from separate queues.
 */
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace Plateforme;

Reponse RepondeurScripte::Message(const DemandeMessage& demande, QWidget*) {
    // Recorded before the hook runs, so the hook already finds this message as the last call.
    appels.push_back({demande, false});
    // Runs before the queue is looked at: a reply the hook queues can still answer this very
    // message.
    if (pendant_message) pendant_message(demande);
    if (!reponses.empty()) {
        const Reponse r = reponses.front();
        reponses.pop_front();
        return r;
    }
    switch (demande.boutons) {
    case Boutons::OK:
    case Boutons::OKAnnuler: return Reponse::OK;
    case Boutons::OuiNon:
    case Boutons::OuiNonAnnuler: return Reponse::Oui;
    case Boutons::ReessayerAnnuler: return Reponse::Reessayer;
    case Boutons::AbandonReessayerIgnorer: return Reponse::Abandon;
    }
    return Reponse::OK;
}

std::optional<QString> RepondeurScripte::Saisie(const QString& invite, const QString& titre, const QString& defaut,
                                                QWidget*) {
    // The prompt is stored as a message text, so Textes() lists prompts and messages together in
    // call order.
    DemandeMessage d;
    d.texte = invite;
    d.titre = titre;
    appels.push_back({d, true});
    if (!saisies.empty()) {
        const SaisiePrevue s = saisies.front();
        saisies.pop_front();
        if (s.annule) return std::nullopt;
        return s.texte;
    }
    return defaut;
}

QStringList RepondeurScripte::Textes() const {
    QStringList l;
    for (const auto& a : appels) l << a.demande.texte;
    return l;
}

QMap<QString, QByteArray> ContenusDossier(const QString& dossier) {
    QMap<QString, QByteArray> fichiers;
    const QDir racine(dossier);
    for (QDirIterator it(dossier, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QString f = it.next();
        QFile lu(f);
        fichiers.insert(racine.relativeFilePath(f), lu.open(QIODevice::ReadOnly) ? lu.readAll() : "<illisible>");
    }
    return fichiers;
}

DossierTemporaire::DossierTemporaire() : m_dir(QDir::tempPath() + "/qv-test-XXXXXX") {}

QString DossierTemporaire::Programme() const { return QString(m_dir.path()).replace('/', '\\'); }

QString DossierTemporaire::Ecrit(const QString& relatif, const QByteArray& octets) const {
    // Either separator works: "a\b.txt" and "a/b.txt" both land in subfolder "a", created below if
    // needed.
    const QString chemin = m_dir.path() + '/' + QString(relatif).replace('\\', '/');
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    if (f.open(QIODevice::WriteOnly)) f.write(octets);
    return chemin;
}

bool DossierTemporaire::CopieDossier(const QString& source) const {
    QDirIterator it(source, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString fichier = it.next();
        QFile f(fichier);
        if (!f.open(QIODevice::ReadOnly)) return false;
        Ecrit(QDir(source).relativeFilePath(fichier), f.readAll());
    }
    return true;
}


namespace {

// Version 3 splits the capability sets into two 32-bit words, hence the array of two; pid 0 means
// the calling thread.
bool Pouvoirs(bool ecrire, __user_cap_data_struct (&donnees)[2]) {
    __user_cap_header_struct entete{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(ecrire ? SYS_capset : SYS_capget, &entete, donnees) == 0;
}

} // namespace

SansPassePartout::SansPassePartout() {
    __user_cap_data_struct d[2]{};
    if (!Pouvoirs(false, d)) return;
    m_effectifs[0] = d[0].effective;
    m_effectifs[1] = d[1].effective;
    // CAP_DAC_OVERRIDE is 1 and CAP_DAC_READ_SEARCH is 2, so both clear bits of word 0 (masks 0x2
    // and 0x4). The permitted set stays untouched, which is what lets Rend() raise them again.
    for (const int pouvoir : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
        d[pouvoir / 32].effective &= ~(1u << (pouvoir % 32));
    m_actif = Pouvoirs(true, d);
}

void SansPassePartout::Rend() {
    if (!m_actif) return;
    __user_cap_data_struct d[2]{};
    if (Pouvoirs(false, d)) {
        d[0].effective = m_effectifs[0];
        d[1].effective = m_effectifs[1];
        Pouvoirs(true, d);
    }
    // Makes a second call, such as the destructor's after an explicit Rend(), do nothing.
    m_actif = false;
}
