#pragma once
// A watch of the modes that files take while the program works.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

// Watches, from a thread of its own, the entries of a folder whose names hold one of the
// words, and all they hold, while the program works: each path seen and the modes it had.
class Guetteur {
public:
    Guetteur(const QString& dossier, const QStringList& mots) : m_dossier(QFile::encodeName(dossier)) {
        for (const QString& m : mots) m_mots.push_back(m.toStdString());
        m_fil = std::thread([this] {
            while (!m_fin) Balaye(m_dossier.toStdString(), true);
        });
    }
    ~Guetteur() { Arrete(); }
    // What was seen, once the watch is over: path, the union of its modes, folder or not.
    struct Vu {
        mode_t mode = 0;
        bool dossier = false;
    };
    const std::map<std::string, Vu>& Arrete() {
        m_fin = true;
        if (m_fil.joinable()) m_fil.join();
        return m_vus;
    }

private:
    void Balaye(const std::string& dossier, bool racine) {
        DIR* d = ::opendir(dossier.c_str());
        if (!d) return;
        while (const dirent* e = ::readdir(d)) {
            const std::string nom = e->d_name;
            if (nom == "." || nom == "..") continue;
            if (racine && std::none_of(m_mots.begin(), m_mots.end(),
                                       [&](const std::string& m) { return nom.find(m) != std::string::npos; }))
                continue;
            const std::string chemin = dossier + '/' + nom;
            struct stat st {};
            if (::lstat(chemin.c_str(), &st) != 0) continue;
            Vu& vu = m_vus[chemin];
            vu.mode |= st.st_mode & 07777;
            vu.dossier = S_ISDIR(st.st_mode);
            if (vu.dossier) Balaye(chemin, false);
        }
        ::closedir(d);
    }
    QByteArray m_dossier;
    std::vector<std::string> m_mots;
    std::map<std::string, Vu> m_vus;
    std::atomic<bool> m_fin{false};
    std::thread m_fil;
};
