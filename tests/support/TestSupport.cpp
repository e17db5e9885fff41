#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Plateforme;

Reponse RepondeurScripte::Message(const DemandeMessage& demande, QWidget*) {
    appels.push_back({demande, false});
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

DossierTemporaire::DossierTemporaire() : m_dir(QDir::tempPath() + "/qv-test-XXXXXX") {}

QString DossierTemporaire::Programme() const { return QString(m_dir.path()).replace('/', '\\'); }

QString DossierTemporaire::Ecrit(const QString& relatif, const QByteArray& octets) const {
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

constexpr int EssaisModale = 500;

void AttendModale(QObject* contexte, std::function<bool(QWidget&)> prend, bool obligatoire, const char* attendue,
                  int essais) {
    QTimer::singleShot(essais == EssaisModale ? 0 : 10, contexte ? contexte : qApp,
                       [contexte, prend = std::move(prend), obligatoire, attendue, essais]() mutable {
                           QWidget* w = QApplication::activeModalWidget();
                           if (w && w->isVisible() && prend(*w)) return;
                           if (essais > 0) return AttendModale(contexte, std::move(prend), obligatoire, attendue, essais - 1);
                           if (!obligatoire) return;
                           ADD_FAILURE() << "fenêtre modale " << attendue << " jamais affichée";
                           // Whatever stands in its way is closed, so that the test does not hang.
                           if (QWidget* autre = QApplication::activeModalWidget()) autre->close();
                       });
}

} // namespace

void QuandModaleWidget(QObject* contexte, std::function<bool(QWidget&)> prend, bool obligatoire,
                       const char* attendue) {
    AttendModale(contexte, std::move(prend), obligatoire, attendue, EssaisModale);
}

void QuandSaisie(QObject* contexte, const QString& titre, const QString& texte) {
    QuandModale<QDialog>(
        contexte,
        [texte](QDialog& d) {
            d.findChild<QLineEdit*>()->setText(texte);
            for (auto* b : d.findChildren<QPushButton*>())
                if (b->text() == "OK") b->click();
        },
        [titre](QDialog& d) { return d.windowTitle() == titre; });
}
