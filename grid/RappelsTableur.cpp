#include "grid/RappelsTableur.h"

#include "core/DiversChemins.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/fenetres/DiversProgrammes.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversFichiers.h"
#include "core/services/DiversTextes.h"
#include "grid/ControlTableur.h"
#include "grid/FonctionsTableur.h"
#include "grid/SyntheseTablo.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QDir>
#include <stdexcept>

namespace RappelsTableur {

namespace {

struct Sablier {
    Sablier() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sablier() { QApplication::restoreOverrideCursor(); }
    Sablier(const Sablier&) = delete;
    Sablier& operator=(const Sablier&) = delete;
};

// A name's value; a name that cannot be read stops the function that needs it.
QString Valeur(ControlTableur& tableur, const QString& nom) { return tableur.GetValAttrGeneral(nom); }

// An address of the URL function that goes to a web server; any other is a local page.
bool AdresseWeb(const QString& adresse) {
    return adresse.startsWith(QLatin1String("http:")) || adresse.startsWith(QLatin1String("https:"));
}

} // namespace

QString RemplaceAttrEntreCrochets(ControlTableur& tableur, const QString& texte) {
    const auto valeur = [&tableur](const QString& nom) { return Valeur(tableur, nom); };
    if (texte.left(4).toUpper() != QLatin1String("URL|")) return Divers::RemplaceCrochets(texte, valeur, false);
    // After the "?" of an address, a value is one query item whatever it holds; before it, in a
    // web address, one path segment. A local page's path keeps its values as they are: it is
    // a file name, checked to lie in the application folder.
    const QString adresse = Divers::RemplaceCrochets(texte, valeur, true);
    return AdresseWeb(adresse.mid(4)) ? Divers::RemplaceCrochets(texte, valeur, true, true) : adresse;
}

void CallbackPROG_EXTERNE(const QString& DescCallback) {
    const QStringList p = DescCallback.split(QLatin1Char('|'));
    if (p.size() != 3) return;
    bool attendre = false;
    Divers::LanceOutil(p.at(1), p.at(2), false, attendre);
}

void CallbackURL(ControlTableur& tableur, const QString& DescCallback, bool valeurs_de_ligne) {
    Sablier sablier;
    QString adresse = DescCallback.mid(4);
    if (!AdresseWeb(adresse)) {
        adresse = G_frmMain().G_AppPath + QLatin1Char('\\') + adresse;
        // A page of the application folder, whatever the row's values made of its path.
        if (!Divers::EstDansDossier(adresse, G_frmMain().G_AppPath)) {
            Plateforme::MsgBox(QStringLiteral("Page refusée : elle n'est pas dans le dossier de l'application (") + adresse +
                                   QStringLiteral(")"),
                               Plateforme::Boutons::OK, QStringLiteral("Attention"));
            return;
        }
        // A page that data named may be a record's own page, or a file users wrote: it is
        // shown as a record page, where nothing runs (no script reads what its query holds).
        if (valeurs_de_ligne) {
            const auto& page = G_FonctionsTableur().OuvrePageFiche;
            if (!page) return MessageIndisponible();
            return page(tableur, adresse.section(QLatin1Char('?'), 0, 0));
        }
    }
    const auto& ouvre = G_FonctionsTableur().OuvreUrl;
    if (!ouvre) return MessageIndisponible();
    ouvre(tableur, adresse, 0, 0);
}

void CallbackDOCUMENTATION(const QString& DescCallback) {
    const QStringList p = DescCallback.split(QLatin1Char(':'));
    if (p.size() != 2) return;
    Sablier sablier;
    const QString programme = Divers::ProgrammeAssocie(p.at(1));
    if (programme.isEmpty()) return;
    bool attendre = false;
    Divers::LanceOutil(programme, Disque::Local(p.at(1)), false, attendre);
}

QString CibleSure(const QString& cible, const QString& dossier_appli) {
    const QString local = Disque::Local(cible);
    if (local.isEmpty() || local.split(QLatin1Char('/')).contains(QStringLiteral(".."))) return QString();
    const QString appli = QDir::cleanPath(QDir(Disque::Local(dossier_appli)).absolutePath());
    const QString chemin = QDir::cleanPath(QDir(appli).absoluteFilePath(local));
    if (QDir(chemin).isRoot() || !chemin.startsWith(appli + QLatin1Char('/'))) return QString();
    return Disque::Programme(chemin);
}

void CopieDossierApresCreation(ControlTableur& tableur) {
    if (!tableur.G_Table) return;
    const QString& faire = tableur.G_Table->FaireApresCreation;
    if (!faire.startsWith(QLatin1String("COPIE_DOSSIER:"))) return;
    QString texte;
    try {
        texte = RemplaceAttrEntreCrochets(tableur, faire);
    } catch (const std::exception&) {
        Plateforme::MsgBox(QStringLiteral("Erreur: valeur illisible dans ") + faire, Plateforme::Boutons::OK,
                           QStringLiteral("Attention"));
        return;
    }
    const QStringList p = texte.split(QLatin1Char(':'));
    if (p.size() < 3 || p.at(2).isEmpty()) return;
    const QString source = p.at(1);
    if (!Divers::DossierExiste(source)) {
        Plateforme::MsgBox(QStringLiteral("Erreur: le dossier à copier après création n'existe pas (") + source +
                               QLatin1Char(')'),
                           Plateforme::Boutons::OK);
        return;
    }
    const QString cible = CibleSure(p.at(2), G_frmMain().G_AppPath);
    if (cible.isEmpty()) {
        Plateforme::MsgBox(QStringLiteral("Erreur: le dossier cible de la copie après création est refusé (") +
                               p.at(2) + QLatin1Char(')'),
                           Plateforme::Boutons::OK, QStringLiteral("Attention"));
        return;
    }
    if (Divers::DossierExiste(cible)) return;
    Divers::CopieDossier(source, cible);
}

void Installe() {
    auto& f = G_FonctionsTableur();
    f.RemplaceAttrEntreCrochets = RemplaceAttrEntreCrochets;
    f.CopieDossierApresCreation = CopieDossierApresCreation;
    f.SyntheseTablo = [](ControlTableur& t, const QString& texte, const QStringList& mots) {
        // The line table is the one the source field's type names.
        std::shared_ptr<ClassTable> lignes;
        if (!mots.isEmpty() && t.G_Table) {
            const auto* attr = t.G_Table->ListeAttribut.Find(mots.at(0));
            if (!attr) throw std::runtime_error("champ source absent");
            const QString nom = (*attr)->TypeAttr.section(QLatin1Char(':'), 1, 1);
            const auto* table = G_frmMain().G_ListeTables.Find(nom);
            if (!table || !*table) throw std::runtime_error("table des lignes absente");
            lignes = *table;
        }
        return SyntheseTablo::Calcule(texte, mots, [&](QStringList& cellules) {
            if (lignes) t.CalculeFormulesObjet(*lignes, cellules);
        });
    };
    f.rappels[QStringLiteral("CallbackPROG_EXTERNE")] = [](ControlTableur&, const ArgsRappel& a) {
        CallbackPROG_EXTERNE(a.desc);
    };
    f.rappels[QStringLiteral("CallbackURL")] = [](ControlTableur& t, const ArgsRappel& a) {
        CallbackURL(t, a.desc, a.valeurs_de_ligne);
    };
    f.rappels[QStringLiteral("CallbackDOCUMENTATION")] = [](ControlTableur&, const ArgsRappel& a) {
        CallbackDOCUMENTATION(a.desc);
    };
}

void Retire() {
    auto& f = G_FonctionsTableur();
    f.RemplaceAttrEntreCrochets = nullptr;
    f.CopieDossierApresCreation = nullptr;
    f.SyntheseTablo = nullptr;
    for (const char* nom : {"CallbackPROG_EXTERNE", "CallbackURL", "CallbackDOCUMENTATION"})
        f.rappels.remove(QString::fromLatin1(nom));
}

} // namespace RappelsTableur
