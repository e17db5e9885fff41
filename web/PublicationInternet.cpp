/*
 * Publishes the selected grid row as a folder of pages built from a model folder. The callback
 * checks the selection, the two names read from the row and the model folder before it creates or
 * writes anything. Then it goes through the model's entries: pages pass through a staging file
 * where their keywords are replaced, binary files are copied as they are, and other text files are
 * copied first and rewritten in place. Picture names gathered while pages are rewritten are copied
 * at the end, then the new index is shown. Installe and Retire add and remove the callback in the
 * grid's function table.
 */
#include "web/PublicationInternet.h"

#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/fenetres/ModuleWait.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversFichiers.h"
#include "core/services/DiversHtml.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "grid/FonctionsTableur.h"
#include "grid/HoteTableur.h"
#include "platform/Messages.h"
#include "platform/texteriche/TamponTexte.h"

#include <stdexcept>

namespace PublicationInternet {

namespace {

// The name is put in upper case first, so "index.htm" and "Index.Html" both count as pages.
bool EstPage(const QString& nom) {
    const QString n = nom.toUpper();
    return n.endsWith(QLatin1String(".HTM")) || n.endsWith(QLatin1String(".HTML"));
}

// Pictures, archives and other files that are not text go over unchanged.
bool EstBinaire(const QString& chemin) {
    // A single zero byte makes a file binary. A file that can't be read counts as binary too, so
    // it goes to the plain copy, whose failure stops the publication.
    const auto octets = Disque::LitOctets(chemin);
    return !octets || octets->contains('\0');
}

// Reads the whole file, lets the grid replace the keywords in a memory buffer, then writes the
// result over the same path. Both failures throw, which sends the callback to its single error
// message. A null photos means that no picture names are gathered.
void Remplace(ControlTableur& t, const QString& chemin, Collection<QString>* photos) {
    const auto texte = Disque::LitTexte(chemin);
    if (!texte) throw std::runtime_error("lecture");
    TamponTexte tampon;
    tampon.ChargeTexte(*texte);
    t.RemplacerLesAttributs(*t.G_Table, tampon, true, false, photos);
    if (!Disque::EcritTexte(chemin, tampon.Source(), Codec::Forme::Page)) throw std::runtime_error("écriture");
}

} // namespace

void CallbackPUBLI_INTERNET(ControlTableur& t, const ArgsRappel& a) {
    const QList<long> selection = t.ListeSelection();
    if (selection.isEmpty()) {
        Plateforme::MsgBox(QStringLiteral("Sélection obligatoire !!"), Plateforme::Boutons::OK, QStringLiteral("Attention"));
        return;
    }
    if (selection.size() > 1) {
        Plateforme::MsgBox(QStringLiteral("Un seul choix possible !!"), Plateforme::Boutons::OK, QStringLiteral("Attention"));
        return;
    }
    const QStringList champs = a.desc.split(':');
    // The descriptor needs three parts: with "PUBLI_INTERNET:Modele:Dossier", part 1 names the
    // model column and part 2 the folder column. A shorter one ends the call without a message.
    if (champs.size() < 3 || !t.G_Table) return;
    auto& etat = G_frmMain();
    // The row is made current before any value is read, because the reads below name a column but
    // no row.
    t.SetLigneCourante(selection.first());
    // A read that throws becomes an empty string, so an unknown column ends in the same "Vous
    // devez préciser" message as an empty cell.
    const auto valeur = [&](const QString& nom) {
        try {
            return t.GetValAttrGeneral(nom, QStringLiteral("STRING"));
        } catch (const std::exception&) {
            return QString();
        }
    };
    const QString nom_modele = valeur(champs.at(1));
    if (nom_modele.isEmpty()) {
        Plateforme::MsgBox(QStringLiteral("Vous devez préciser le modèle à utiliser !!"));
        return;
    }
    const QString nom_dossier = valeur(champs.at(2));
    if (nom_dossier.isEmpty()) {
        Plateforme::MsgBox(QStringLiteral("Vous devez préciser le nom de dossier à générer !!"));
        return;
    }
    const QString transfert = etat.G_Application ? etat.G_Application->PathDossierATransferer : QString();
    const QString W = etat.G_AppPath + '\\' + transfert;
    const QString modele = W + '\\' + nom_modele;
    // Names from the row stay inside the transfer folder, and the model is never written;
    // each refusal names its own cause.
    const auto refus = [](const QString& texte) { Plateforme::MsgBox(texte, Plateforme::Boutons::OK, QStringLiteral("Attention")); };
    const QString simple = QStringLiteral("\" n'est pas accepté : un nom de dossier seul est attendu (sans \\, / ni :) !!");
    if (!ControlBD::EstNomSimple(nom_modele)) return refus(QStringLiteral("ERREUR: Le nom du modèle \"") + nom_modele + simple);
    if (!ControlBD::EstNomSimple(nom_dossier))
        return refus(QStringLiteral("ERREUR: Le nom du dossier à générer \"") + nom_dossier + simple);
    // Case is ignored because Windows takes "Site" and "SITE" for the same folder; the copies
    // would then land on the model being read.
    if (nom_modele.compare(nom_dossier, Qt::CaseInsensitive) == 0)
        return refus(QStringLiteral("ERREUR: Le dossier à générer \"") + nom_dossier +
                     QStringLiteral("\" est le modèle lui-même : il ne peut pas être remplacé !!"));
    if (!Disque::EstDossier(modele)) {
        Plateforme::MsgBox("ERREUR: Le dossier ci-dessous n'existe pas !!\n" + modele);
        return;
    }
    const QString cible = W + '\\' + nom_dossier;
    if (!Disque::EstDossier(cible)) Disque::CreeDossier(cible);
    // The result is kept so that both ways out, success and error, call FinAttente just when
    // DebutAttente returned true.
    const bool attente = ModuleWait::DebutAttente(QStringLiteral("Veuillez patienter ..."), 1);
    Collection<QString> photos;
    try {
        // One staging file serves every page in turn, so the keywords are replaced in this copy
        // and the model's page keeps its own.
        const QString staging = etat.G_AppPath + '\\' + t.G_Table->dossier + "\\publi_internet_tmp.htm";
        QString buffer;
        for (const QString& nom : Disque::Liste(modele)) {
            etat.MessageEnCours("Traitement en cours ... " + nom);
            const QString source = modele + '\\' + nom;
            if (EstPage(nom)) {
                Divers::CopiePageHtml(buffer, source, staging, false);
                // The page copy gives back no result that is tested here, so its success is judged
                // by the file being there.
                if (!Disque::EstFichier(staging)) throw std::runtime_error("copie");
                etat.MessageEnCours(QStringLiteral("Remplacement mots clés en cours ..."));
                Remplace(t, staging, &photos);
                etat.MessageEnCours(QString());
                Divers::CopiePageHtml(buffer, staging, cible + '\\' + nom, false);
                if (!Disque::EstFichier(cible + '\\' + nom)) throw std::runtime_error("copie");
                // For "index.htm" this is "index_fichiers\header.htm" in the target folder. It is
                // looked for after the page copy and, when present, gets the same replacement in
                // place.
                const QString entete = cible + '\\' + Divers::BaseNom(nom) + "_fichiers\\header.htm";
                if (Disque::EstFichier(entete)) Remplace(t, entete, &photos);
            } else if (EstBinaire(source)) {
                if (!Disque::Copie(source, cible + '\\' + nom)) throw std::runtime_error("copie");
            } else {
                if (!Disque::Copie(source, cible + '\\' + nom)) throw std::runtime_error("copie");
                // The copy in the target folder is rewritten, not the model's file.
                Remplace(t, cible + '\\' + nom, nullptr);
            }
        }
        etat.MessageEnCours(QStringLiteral("Copie des photos ..."));
        // Runs after the loop, once all the pages have added their names to photos.
        Divers::CopieListeFichiers(photos, etat.G_AppPath + '\\' + t.G_Table->dossier + "\\Photos", cible);
        etat.MessageEnCours(QString());
    } catch (const std::exception&) {
        etat.MessageEnCours(QString());
        if (attente) ModuleWait::FinAttente();
        Plateforme::MsgBox(QStringLiteral("Erreur callbackPUBLI_INTERNET"), Plateforme::Boutons::OK,
                           QStringLiteral("Attention"));
        return;
    }
    if (attente) ModuleWait::FinAttente();
    // A page made from the record and a model: shown as a record page, its scripts off.
    HoteTableur::Courant().PageHtml(transfert + '\\' + nom_dossier + "\\index", false, QStringLiteral("HTML"), false);
}

// The key has to be the same text here and in Retire, or the callback would stay registered.
void Installe() {
    G_FonctionsTableur().rappels[QStringLiteral("CallbackPUBLI_INTERNET")] = CallbackPUBLI_INTERNET;
}
void Retire() { G_FonctionsTableur().rappels.remove(QStringLiteral("CallbackPUBLI_INTERNET")); }

} // namespace PublicationInternet
