// Table data files: the header line, whole-file reads with a one-entry cache, conversion of
// a file written under an older field list, and whole-file writes that replace the old file
// only once the new one is complete and verified.
#include "engine/ControlBD.h"

#include "core/modele/ClassTable.h"
#include "core/Codec.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/services/DiversFichiers.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "platform/Messages.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <cerrno>
#include <optional>

namespace {

const QString FinLigne = QStringLiteral("\r\n");
const QString MarqueEntete = QStringLiteral("EnTeTe:");

QString ModeBD() {
    const auto& appli = G_frmMain().G_Application;
    return appli ? appli->FonctionnementBD : QStringLiteral("NORMAL");
}

QString MessageEchecEcriture(const QString& chemin, const QString& cause) {
    return QStringLiteral("Le fichier ci-dessous n'a pas été correctement enregistré !") + FinLigne + chemin + FinLigne +
           '(' + cause + ')' + FinLigne + FinLigne + QStringLiteral("Causes possibles:") + FinLigne +
           QStringLiteral("* Vous n'avez pas les droits de modification de ce fichier") + FinLigne +
           QStringLiteral("* Votre antivirus ou pare-feu bloque l'enregistrement du fichier") + FinLigne +
           QStringLiteral("* Incident réseau") + FinLigne + QStringLiteral("* ....") + FinLigne + FinLigne +
           QStringLiteral("RE-ESSAYER ? (Recommandé)");
}

// Whether a file written under the header ancienne_entete (without "EnTeTe:") holds columns
// that the table no longer has: converting it loses them.
bool PerdDesColonnes(const ControlBD& bd, const ClassTable& la_table, const QString& ancienne_entete) {
    for (const QString& nom : ancienne_entete.split('\t'))
        if (bd.GetIndiceAttribut(la_table, nom) <= 0) return true;
    return false;
}

// A copy of the file as it was, beside it: "AvantConversion_<date>_<time>_<name>". The
// prefix keeps the copy out of the name patterns of tables spread over several files.
bool GardeCopieAvantConversion(const QString& chemin) {
    const QString copie = Divers::DossierDuFichier(chemin) + QStringLiteral("\\AvantConversion_") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")) + '_' +
                          Divers::NomDuFichier(chemin);
    return Divers::CopieFichier(chemin, copie);
}

// Clears the status text on every way out of a conversion.
class MessageTemporaire {
public:
    explicit MessageTemporaire(std::function<void(const QString&)> affiche) : m_affiche(std::move(affiche)) {}
    ~MessageTemporaire() { m_affiche(QString()); }
    MessageTemporaire(const MessageTemporaire&) = delete;
    MessageTemporaire& operator=(const MessageTemporaire&) = delete;
private:
    std::function<void(const QString&)> m_affiche;
};

// One key per file, whatever way its path was written.
QString CleFichierLu(const QString& chemin) { return QFileInfo(Disque::Local(chemin)).absoluteFilePath(); }

} // namespace

void ControlBD::MessageStatut(const QString& texte, bool defile) {
    if (defile)
        G_frmMain().MessageDefile(texte);
    else
        G_frmMain().MessageEnCours(texte);
}

QString ControlBD::GetEnteteUneBD(const ClassTable& la_table) const {
    QString entete = MarqueEntete;
    const qsizetype nb = la_table.ListeAttribut.Count();
    for (qsizetype i = 0; i < nb; ++i) {
        entete += la_table.ListeAttribut.at(i)->Nom;
        if (i < nb - 1) entete += '\t';
    }
    return entete;
}

int ControlBD::GetIndiceAttribut(const ClassTable& la_table, const QString& nom_attribut) const {
    const auto* attribut = la_table.ListeAttribut.Find(nom_attribut);
    return attribut && *attribut ? (*attribut)->indice : -1;
}

QString ControlBD::GetContenuUneBD(const QString& path_fichier, ClassTable& la_table, bool forcer_lecture_fichier) {
    if (path_fichier == m_cache_chemin && la_table.NomTable == m_cache_table && !la_table.TableDansBaseMySql &&
        !forcer_lecture_fichier)
        return m_cache_contenu;

    if (!forcer_lecture_fichier && IsUneTablePrechargee(la_table)) {
        m_cache_chemin = path_fichier;
        m_cache_table = la_table.NomTable;
        m_cache_contenu = GetContenuTablePrechargee(la_table);
        return m_cache_contenu;
    }

    QString resultat;
    const QString cle = CleFichierLu(path_fichier);
    // Taken before the read: a change made while it reads is a change since.
    const Disque::Empreinte empreinte = Disque::EmpreinteDe(path_fichier);
    std::optional<QString> lu;
    if (Disque::Existe(path_fichier)) {
        // A file too big or unreadable is not taken as an empty table: a save would then
        // replace it by what the grid holds.
        const qint64 taille = Disque::Taille(path_fichier);
        if (taille > ControlBD::TailleMaxTable) {
            m_non_lus.insert(cle);
            if (path_fichier == m_cache_chemin) m_cache_chemin.clear();
            Plateforme::MsgBox(QStringLiteral("Le fichier ") + path_fichier +
                                   QString::fromUtf8(" dépasse la taille maximale d'une table (") +
                                   QString::number(ControlBD::TailleMaxTable >> 20) +
                                   QString::fromUtf8(" Mo) : il n'est pas lu, et ne sera pas remplacé."),
                               Plateforme::Boutons::OK, QStringLiteral("Attention"));
            return QString();
        }
        lu = Disque::LitTexte(path_fichier);
        if (!lu) {
            m_non_lus.insert(cle);
            if (path_fichier == m_cache_chemin) m_cache_chemin.clear();
            Plateforme::MsgBox(QStringLiteral("Erreur lors de la lecture du fichier ") + path_fichier +
                                   QString::fromUtf8(" : il n'est pas lu, et ne sera pas remplacé."),
                               Plateforme::Boutons::OK, QStringLiteral("Attention"));
            return QString();
        }
    }
    m_non_lus.remove(cle);
    Disque::Surveille(path_fichier, empreinte);
    if (lu && !lu->isEmpty()) {
        if (!lu->startsWith(MarqueEntete)) {
            resultat = std::move(*lu);
        } else {
            const QString entete = GetEnteteUneBD(la_table) + FinLigne;
            if (lu->startsWith(entete)) {
                // The records are moved to the front of the text's own memory: no copy, and the
                // text keeps its start there, so that a load can give it back as it shrinks
                // (a string whose start was moved on can only shrink by a whole copy).
                QString& texte = *lu;
                QChar* d = texte.data();
                const qsizetype reste = texte.size() - entete.size();
                std::memmove(static_cast<void*>(d), d + entete.size(), size_t(reste) * sizeof(QChar));
                texte.truncate(reste);
                resultat = std::move(texte);
            } else {
                const QString& texte = *lu;
                // A file of a header alone (an empty MySQL table's copy ends without a line
                // end) holds no record: there is nothing to convert.
                const qsizetype fin_tete = texte.indexOf(FinLigne);
                const bool sans_enregistrement =
                    fin_tete < 0 || QStringView(texte).mid(fin_tete).trimmed().isEmpty();
                if (sans_enregistrement) {
                    resultat.clear();
                } else {
                    if (ModeBD() == QLatin1String("NORMAL"))
                        Plateforme::MsgBox(QStringLiteral("Le schéma de votre base de données a changé !") + FinLigne +
                                               QStringLiteral("La table: ") + la_table.Libelle +
                                               QStringLiteral(" VA ETRE CONVERTIE et SAUVEGARDEE !!"),
                                           Plateforme::Boutons::OK, QStringLiteral("Attention"));
                    MessageStatut(QStringLiteral("Conversion schéma BD en cours ..."), false);
                    MessageTemporaire efface([this](const QString& t) { MessageStatut(t, false); });
                    resultat = ConvertiSchemaUneBD(la_table, texte, true);
                    const bool ecriture =
                        (la_table.ModeEcriture && la_table.Modification && la_table.Modification_tmp) ||
                        (la_table.Actualiser && la_table.TableDansBaseMySql);
                    if (ecriture) {
                        const qsizetype fin_entete = texte.indexOf(FinLigne);
                        const QString ancienne = texte.mid(MarqueEntete.size(),
                                                           fin_entete < 0 ? -1 : fin_entete - MarqueEntete.size());
                        // Columns that left the field list stay in a copy of the old file;
                        // without that copy the file is left as it was (and converted again
                        // at its next read).
                        if (!PerdDesColonnes(*this, la_table, ancienne) || GardeCopieAvantConversion(path_fichier))
                            SaveContenuUneBD(resultat, path_fichier, la_table);
                    }
                }
            }
        }
    }
    m_cache_chemin = path_fichier;
    m_cache_table = la_table.NomTable;
    m_cache_contenu = resultat;
    return resultat;
}

QString ControlBD::ConvertiSchemaUneBD(ClassTable& la_table, const QString& contenu, bool avec_messages) {
    const QStringList lignes = contenu.mid(MarqueEntete.size()).split(FinLigne);
    if (lignes.size() <= 1) return QString();
    const QStringList anciens = lignes.at(0).split('\t');

    // Where each old column goes: its field's column, or nowhere when the field is gone.
    QList<qsizetype> destination;
    destination.reserve(anciens.size());
    for (const QString& nom : anciens) {
        const int indice = GetIndiceAttribut(la_table, nom);
        destination.append(indice > 0 ? indice - 1 : -1);
    }
    const auto estAncien = [&](const QString& nom) { return anciens.contains(nom, Qt::CaseInsensitive); };

    bool nouveau_porteur = false;
    QList<std::shared_ptr<ClassAttribut>> nouvelles_cles;
    for (const auto& attr : la_table.ListeAttribut) {
        if (estAncien(attr->Nom)) continue;
        const QString& type = attr->TypeAttr;
        if (type.startsWith(QLatin1String("TABLE")) || type.startsWith(QLatin1String("INFOS")) ||
            type.startsWith(QLatin1String("DOCUMENT")) || type.startsWith(QLatin1String("HTML")) ||
            type.startsWith(QLatin1String("PHOTO")) || type.startsWith(QLatin1String("COURBE")))
            nouveau_porteur = true;
        if (type.startsWith(QLatin1String("CLE"))) nouvelles_cles.append(attr);
    }

    // The progress text goes on every way out, a counter that fails included.
    std::optional<MessageTemporaire> efface_progression;
    if (avec_messages) efface_progression.emplace([this](const QString& t) { MessageStatut(t, true); });
    const auto ligneParDefaut = [&] {
        return GetNouvelleInstance(la_table, nullptr, false, false, false, false, QString(), false).split('\t');
    };
    QStringList defaut = ligneParDefaut();
    const qsizetype dernier = lignes.size() - 1;
    const QString sur_total = '/' + QString::number(dernier);
    QString sortie;
    sortie.reserve(contenu.size() + contenu.size() / 8);
    for (qsizetype c = 1; c <= dernier; ++c) {
        if (avec_messages) {
            MessageStatut(QString::number(c) + sur_total, true);
            QCoreApplication::processEvents();
        }
        const QString& ligne = lignes.at(c);
        if (ligne.isEmpty()) continue;
        QStringList valeurs = defaut;
        const QStringList anciennes = ligne.split('\t');
        for (qsizetype d = 0; d < destination.size() && d < anciennes.size(); ++d) {
            const qsizetype colonne = destination.at(d);
            if (colonne >= 0 && colonne < valeurs.size()) valeurs[colonne] = anciennes.at(d);
        }
        for (const auto& attr : nouvelles_cles) {
            const qsizetype colonne = attr->indice - 1;
            if (colonne >= 0 && colonne < valeurs.size()) valeurs[colonne] = GetCLE(la_table.NomTable, attr->TypeAttr);
        }
        sortie += valeurs.join('\t');
        if (c < dernier) {
            sortie += FinLigne;
            // Every converted row gets its own instance numbers.
            if (nouveau_porteur) defaut = ligneParDefaut();
        }
    }
    if (avec_messages) {
        efface_progression.reset();
        QCoreApplication::processEvents();
    }
    return sortie;
}

bool ControlBD::EstNonLu(const QString& path_fichier) const { return m_non_lus.contains(CleFichierLu(path_fichier)); }

bool ControlBD::EcritFichierTableVerifie(const QString& chemin, const QString& texte) {
    return EcritFichierTableVerifie(chemin, QString(), texte);
}

bool ControlBD::EcritFichierTableVerifie(const QString& chemin, const QString& entete, const QString& texte,
                                         const ClassTable* table) {
    // One byte a character: the two parts encode apart.
    bool ansi_entete = false, ansi_texte = false;
    const QByteArray octets_entete = Codec::VersAnsi(entete, &ansi_entete);
    const QByteArray octets = Codec::VersAnsi(texte, &ansi_texte);
    const qint64 taille_attendue = octets_entete.size() + octets.size();
    const bool ansi = ansi_entete && ansi_texte;
    // Named after this process, so that a copy left by a kill goes at the next write or start.
    const QString temporaire = Disque::Provisoire(chemin, QStringLiteral("ecriture"));
    // What was never read whole is not replaced: its rows would be lost.
    if (EstNonLu(chemin)) {
        Plateforme::MsgBox(QStringLiteral("Enregistrement abandonné : le fichier ci-dessous n'a pas pu être lu en entier, "
                                          "il n'est pas remplacé.") +
                               FinLigne + chemin,
                           Plateforme::Boutons::OK, QStringLiteral("Attention"));
        return false;
    }
    // A read of this file after the write must see the new content.
    if (chemin == m_cache_chemin) OublieDernierFichierLu();

    // A character the file cannot hold fails every try alike: it is named, where it is, and
    // nothing is offered again (no right, antivirus or network is at fault).
    if (!ansi) {
        const QString& porteur = ansi_entete ? texte : entete;
        const QString c = Codec::PremierNonAnsi(porteur);
        Codec::Origine origine;
        if (ansi_entete) {
            const qsizetype pos = texte.indexOf(c);
            const qsizetype debut_ligne = texte.lastIndexOf(FinLigne, pos) + 1;
            const long ligne = long(texte.left(pos).count(FinLigne)) + 1;
            const qsizetype colonne = texte.mid(debut_ligne, pos - debut_ligne).count('\t');
            const ClassAttribut* attr =
                table && colonne < table->ListeAttribut.Count() ? table->ListeAttribut.at(colonne).get() : nullptr;
            origine = table ? OrigineValeur(*table, attr, ligne) : Codec::Origine{QString(), QString(), QString::number(ligne)};
        }
        Plateforme::MsgBox(QStringLiteral("Enregistrement abandonné : le fichier ci-dessous n'a pas été modifié.") +
                               FinLigne + chemin + FinLigne + FinLigne + Codec::RefusFormat(c, origine),
                           Plateforme::Boutons::OK, QStringLiteral("Attention"));
        return false;
    }
    // What is wrong with a file written: "" when it is there whole.
    const auto verifie = [&](const QString& f) -> QString {
        if (!Disque::EstFichier(f)) return QStringLiteral("fichier absent après écriture");
        if (const qint64 taille = Disque::Taille(f); taille != taille_attendue)
            return QStringLiteral("taille fichier incorrecte: ") + QString::number(taille) +
                   QStringLiteral(" à la place de ") + QString::number(taille_attendue);
        return QString();
    };
    bool remplacement_accepte = false;
    for (;;) {
        QString cause;
        errno = 0;
        if (!Disque::EcritOctets(temporaire, octets_entete, octets)) {
            cause = Disque::CauseErreur(errno);
        } else if (cause = verifie(temporaire); cause.isEmpty()) {
            if (!remplacement_accepte && !(remplacement_accepte = RemplacementAccepte(chemin))) {
                Disque::Supprime(temporaire);
                return false;
            }
            // The old file is replaced only by a complete, verified one.
            errno = 0;
            cause = Disque::Renomme(temporaire, chemin) ? verifie(chemin) : Disque::CauseErreur(errno);
        }
        if (Disque::Existe(temporaire)) Disque::Supprime(temporaire);
        if (cause.isEmpty()) return true;
        if (Plateforme::MsgBox(MessageEchecEcriture(chemin, cause), Plateforme::Boutons::OuiNon,
                               QStringLiteral("Re-essayer ?")) != Plateforme::Reponse::Oui) {
            Plateforme::MsgBox(QStringLiteral("Enregistrement abandonné : le fichier ci-dessous n'a pas été modifié.") +
                                   FinLigne + chemin,
                               Plateforme::Boutons::OK, QStringLiteral("Attention"));
            return false;
        }
    }
}

bool ControlBD::RemplacementAccepte(const QString& chemin) {
    // Unchanged since, or gone (nothing to lose): no question.
    if (!Disque::ChangeAilleurs(chemin)) return true;
    return Plateforme::MsgBox(QStringLiteral("Le fichier ci-dessous a été modifié par ailleurs depuis sa lecture :") +
                                  FinLigne + chemin + FinLigne + FinLigne +
                                  QStringLiteral("Le remplacer par vos modifications ? (celles faites par ailleurs "
                                                 "seront perdues)") +
                                  FinLigne + FinLigne +
                                  QStringLiteral("Non : rien n'est enregistré, vos modifications restent à l'écran."),
                              Plateforme::Boutons::OuiNon, QStringLiteral("Attention"), Plateforme::Reponse::Non,
                              Plateforme::Icone::Exclamation) == Plateforme::Reponse::Oui;
}

bool ControlBD::SaveContenuUneBD(const QString& les_valeurs, const QString& path_fichier, const ClassTable& la_table) {
    if (la_table.VisuMultiTable) return true;
    const QString dossier = Divers::DossierDuFichier(path_fichier);
    if (!Divers::DossierExiste(dossier)) {
        Plateforme::MsgBox(QStringLiteral("Erreur: le dossier ") + dossier + QStringLiteral(" n'existe pas !!"),
                           Plateforme::Boutons::OK);
        return false;
    }
    return EcritFichierTableVerifie(path_fichier, GetEnteteUneBD(la_table) + FinLigne, les_valeurs, &la_table);
}

namespace {

QString Place(const ClassTable& table, const ClassAttribut* attr, long ligne) {
    return table.NomTable + '\t' + (attr ? attr->Nom : QString()) + '\t' + QString::number(ligne);
}

} // namespace

void ControlBD::AccepteResultat(const ClassTable& table, const ClassAttribut* attr, long ligne) {
    if (!m_resultats_refuses.isEmpty()) m_resultats_refuses.remove(Place(table, attr, ligne));
}

bool ControlBD::RefuseResultat(const QString& valeur, const ClassTable& table, const ClassAttribut* attr, long ligne) {
    if (Codec::EstAnsi(valeur)) return false;
    const QString place = Place(table, attr, ligne);
    if (m_resultats_refuses.contains(place)) return true;
    m_resultats_refuses.insert(place);
    return RefuseCaractere(valeur, table, attr, ligne, QStringLiteral("Le résultat de la formule n'a pas été écrit."));
}

bool ControlBD::RefuseCaractere(const QString& valeur, const ClassTable& table, const ClassAttribut* attr, long ligne,
                                const QString& suite) {
    if (Codec::PremierNonAnsi(valeur).isEmpty()) return false;
    Plateforme::MsgBox(Codec::RefusSaisie(valeur, OrigineValeur(table, attr, ligne), suite), Plateforme::Boutons::OK,
                       QStringLiteral("Attention"));
    return true;
}

Codec::Origine ControlBD::OrigineValeur(const ClassTable& table, const ClassAttribut* attr, long ligne) {
    Codec::Origine o;
    o.table = table.NomAffiche();
    if (attr) o.champ = attr->NomAffiche();
    if (ligne > 0) o.ligne = QString::number(ligne);
    return o;
}
