#pragma once
// What the tests of the table storage share: an application folder of their own, the
// application settings of the run, a database control, tables built field by field, and
// files read and written as bytes.
#include <QString>
#include <QStringList>
#include <ostream>

// Failures show texts, not their UTF-16 units (declared before GoogleTest's printers).
inline void PrintTo(const QString& texte, std::ostream* os) { *os << '"' << texte.toStdString() << '"'; }
inline void PrintTo(const QStringList& textes, std::ostream* os) { *os << textes.join('|').toStdString(); }

#include "core/modele/ClassTable.h"
#include "core/Codec.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/services/MultiUser.h"
#include "core/modele/ClassApplication.h"
#include "engine/ControlBD.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <memory>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

namespace stockage_test {

// Windows-1252 bytes of a text written in the source (UTF-8).
inline QByteArray Ansi(const char* utf8) { return Codec::VersAnsi(QString::fromUtf8(utf8)); }

struct Champ {
    const char* nom;
    const char* type = "CHAINE";
    const char* defaut = "";
};

class Stockage : public ::testing::Test {
protected:
    void SetUp() override {
        ancien_dossier = G_frmMain().G_AppPath;
        ancienne_appli = G_frmMain().G_Application;
        ancien_utilisateur = MultiUser::G_Utilisateur;
        G_frmMain().G_AppPath = appli.Programme();
        G_frmMain().G_Application = std::make_shared<ClassApplication>();
        G_frmMain().G_Application->FonctionnementBD = QStringLiteral("NORMAL");
        MultiUser::G_Utilisateur = QStringLiteral("TESTEUR");
        QDir().mkpath(appli.Local() + "/Donnees");
    }
    void TearDown() override {
        G_frmMain().G_ListeTables.Clear();
        G_frmMain().G_AppPath = ancien_dossier;
        G_frmMain().G_Application = ancienne_appli;
        MultiUser::G_Utilisateur = ancien_utilisateur;
    }

    void Mode(const char* mode) { G_frmMain().G_Application->FonctionnementBD = QString::fromLatin1(mode); }

    // A writable table of the folder "Donnees" with the internal key and these fields.
    std::shared_ptr<ClassTable> Table(const QString& nom, std::initializer_list<Champ> champs) {
        auto t = std::make_shared<ClassTable>();
        t->NomTable = nom;
        t->Libelle = QStringLiteral("Table ") + nom;
        t->dossier = QStringLiteral("Donnees");
        t->BasenameFichier = nom;
        t->NomFichier = QStringLiteral("Donnees\\") + nom;
        t->ModeEcriture = t->Modification = t->Modification_tmp = true;
        t->CreerCleInterne();
        for (const Champ& c : champs) {
            auto a = std::make_shared<ClassAttribut>();
            a->Nom = QString::fromUtf8(c.nom);
            a->TypeAttr = QString::fromUtf8(c.type);
            a->ValeurParDefaut = QString::fromUtf8(c.defaut);
            a->indice = static_cast<short>(t->ListeAttribut.Count() + 1);
            t->ListeAttribut.Add(a, a->Nom);
        }
        G_frmMain().G_ListeTables.Add(t, nom);
        return t;
    }

    // Program path of a file of the application folder.
    QString Chemin(const QString& relatif) const { return appli.Programme() + '\\' + relatif; }
    QString Local(const QString& relatif) const { return appli.Local() + '/' + QString(relatif).replace('\\', '/'); }
    QByteArray Octets(const QString& relatif) const {
        QFile f(Local(relatif));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }
    bool Existe(const QString& relatif) const { return QFileInfo::exists(Local(relatif)); }
    void Pose(const QString& relatif, const QByteArray& octets) const { appli.Ecrit(relatif, octets); }
    // Copies every file of a local folder (a fixture) into the application folder.
    void PoseDossier(const QString& source) const { ASSERT_TRUE(appli.CopieDossier(source)) << source.toStdString(); }
    // Names of the folder's files, sorted.
    QStringList Fichiers(const QString& dossier_relatif) const {
        return QDir(Local(dossier_relatif)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    DossierTemporaire appli;
    ControlBD bd;

private:
    QString ancien_dossier;
    std::shared_ptr<ClassApplication> ancienne_appli;
    QString ancien_utilisateur;
};


// A message service that runs an action before it answers: lets a test change the world
// between a failed attempt and the retry the user asks for.
class RepondeurAction : public Plateforme::ServiceMessages {
public:
    explicit RepondeurAction(std::function<Plateforme::Reponse(const Plateforme::DemandeMessage&)> action)
        : m_action(std::move(action)) {
        Plateforme::InstalleServiceMessages(this);
    }
    ~RepondeurAction() override { Plateforme::InstalleServiceMessages(&Repondeur()); }
    Plateforme::Reponse Message(const Plateforme::DemandeMessage& demande, QWidget*) override {
        textes << demande.texte;
        return m_action(demande);
    }
    std::optional<QString> Saisie(const QString&, const QString&, const QString& defaut, QWidget*) override {
        return defaut;
    }
    QStringList textes;

private:
    std::function<Plateforme::Reponse(const Plateforme::DemandeMessage&)> m_action;
};

} // namespace stockage_test
