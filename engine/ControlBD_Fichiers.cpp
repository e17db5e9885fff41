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
#include "core/Parallele.h"
#include "core/modele/ClassApplication.h"
#include "platform/Messages.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <optional>
#include <vector>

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

namespace {

// How a conversion writes a row: the same for every row but for its numbers and keys.
struct PlanConversion {
    qsizetype nb_champs = 0;
    qsizetype nb_anciens = 0;
    // For each column, the old columns that go there (the last one a line holds wins).
    std::vector<std::vector<qsizetype>> sources;
    // For each column, its new key field's place among the key types, else -1.
    std::vector<qsizetype> colonne_cle;
    qsizetype nb_types_cles = 0;
    QStringList cles;
    // The default row: for each column its value, or its place among the instance fields.
    std::vector<ControlBD::DefautChamp> defauts;
    std::vector<qsizetype> rang_instance;
    qsizetype nb_instances = 0;
    qint64 premier_numero = 0;
    // A default row for each row (a new field takes numbers), or one for all.
    bool defaut_par_ligne = false;
    // The current date and time of the default row in use.
    std::vector<QString> courants;
    // The old columns where they were and the new ones after them.
    bool en_tete = false;

    // The value of column i for row k where no old value fills it; written at p unless p
    // is null. Returns its length.
    qsizetype Nouvelle(qsizetype i, qsizetype k, QChar* p) const {
        const auto ecrit = [&p](QStringView v) {
            if (p) std::copy(v.begin(), v.end(), p);
            return v.size();
        };
        if (colonne_cle[size_t(i)] >= 0) return ecrit(cles.at(k * nb_types_cles + colonne_cle[size_t(i)]));
        const ControlBD::DefautChamp& d = defauts[size_t(i)];
        if (rang_instance[size_t(i)] < 0)
            return ecrit(d.sorte == ControlBD::SorteChampNeuf::Fixe ? d.texte : courants[size_t(i)]);
        const qint64 defaut = defaut_par_ligne ? k : 0;
        char16_t tampon[ControlBD::TailleChiffres];
        const QStringView numero =
            ControlBD::VueChiffres(premier_numero + defaut * nb_instances + rang_instance[size_t(i)], 7, tampon);
        if (d.sorte != ControlBD::SorteChampNeuf::PaireInstance) return ecrit(numero);
        ecrit(u"|");
        if (p) ++p;
        return 1 + ecrit(numero);
    }

    // The text of a line as row k, written at p unless p is null; returns its length.
    qsizetype Ligne(QStringView ligne, qsizetype k, QChar* p, std::vector<QStringView>& valeurs) const {
        qsizetype n = 0;
        const auto ecrit = [&](QStringView v) {
            if (p) std::copy(v.begin(), v.end(), p + n);
            n += v.size();
        };
        const auto nouvelle = [&](qsizetype i) { n += Nouvelle(i, k, p ? p + n : nullptr); };
        // A line of the old header's width is copied whole.
        if (en_tete) {
            const char16_t* u = reinterpret_cast<const char16_t*>(ligne.data());
            qsizetype tabs = 0;
            for (qsizetype j = 0; j < ligne.size(); ++j) tabs += u[j] == u'\t';
            if (tabs + 1 == nb_anciens) {
                ecrit(ligne);
                for (qsizetype i = nb_anciens; i < nb_champs; ++i) {
                    ecrit(u"\t");
                    nouvelle(i);
                }
                return n;
            }
        }
        // Its values: fields are short, a plain scan finds their TABs.
        valeurs.clear();
        const QChar* const debut_ligne = ligne.data();
        qsizetype debut = 0;
        for (qsizetype j = 0; j < ligne.size(); ++j)
            if (debut_ligne[j] == u'\t') {
                valeurs.emplace_back(debut_ligne + debut, j - debut);
                debut = j + 1;
            }
        valeurs.emplace_back(debut_ligne + debut, ligne.size() - debut);
        for (qsizetype i = 0; i < nb_champs; ++i) {
            if (i > 0) ecrit(u"\t");
            const std::vector<qsizetype>& de = sources[size_t(i)];
            const auto source =
                std::find_if(de.rbegin(), de.rend(), [&](qsizetype d) { return d < qsizetype(valeurs.size()); });
            if (source != de.rend() && colonne_cle[size_t(i)] < 0) ecrit(valeurs[size_t(*source)]);
            else nouvelle(i);
        }
        return n;
    }
};

} // namespace

QString ControlBD::ConvertiSchemaUneBD(ClassTable& la_table, const QString& contenu, bool avec_messages) {
    // The lines as views of the text: nothing copied. A line feed alone ends no line.
    const QStringView texte = QStringView(contenu).mid(MarqueEntete.size());
    std::vector<QStringView> lignes;
    for (qsizetype debut = 0, depuis = 0;;) {
        const qsizetype lf = texte.indexOf(u'\n', depuis);
        if (lf < 0) {
            lignes.push_back(texte.mid(debut));
            break;
        }
        depuis = lf + 1;
        if (lf == debut || texte[lf - 1] != u'\r') continue;
        lignes.push_back(texte.mid(debut, lf - 1 - debut));
        debut = depuis;
    }
    if (lignes.size() <= 1) return QString();
    const QStringList anciens = lignes.front().toString().split('\t');
    PlanConversion plan;
    const qsizetype nb_champs = plan.nb_champs = la_table.ListeAttribut.Count();
    plan.nb_anciens = anciens.size();

    plan.sources.resize(size_t(nb_champs));
    for (qsizetype d = 0; d < anciens.size(); ++d) {
        const int indice = GetIndiceAttribut(la_table, anciens.at(d));
        if (indice > 0 && indice <= nb_champs) plan.sources[size_t(indice - 1)].push_back(d);
    }
    const auto estAncien = [&](const QString& nom) { return anciens.contains(nom, Qt::CaseInsensitive); };

    bool nouveau_porteur = false;
    QStringList types_cles;
    plan.colonne_cle.assign(size_t(nb_champs), -1);
    for (const auto& attr : la_table.ListeAttribut) {
        if (estAncien(attr->Nom)) continue;
        const QString& type = attr->TypeAttr;
        if (type.startsWith(QLatin1String("TABLE")) || type.startsWith(QLatin1String("INFOS")) ||
            type.startsWith(QLatin1String("DOCUMENT")) || type.startsWith(QLatin1String("HTML")) ||
            type.startsWith(QLatin1String("PHOTO")) || type.startsWith(QLatin1String("COURBE")))
            nouveau_porteur = true;
        const qsizetype colonne = attr->indice - 1;
        if (type.startsWith(QLatin1String("CLE")) && colonne >= 0 && colonne < nb_champs) {
            plan.colonne_cle[size_t(colonne)] = types_cles.size();
            types_cles.append(type);
        }
    }
    plan.nb_types_cles = types_cles.size();
    plan.defaut_par_ligne = nouveau_porteur;

    // The default row of an ordinary row (GetNouvelleInstance without key, control or
    // MySQL record), a fresh one after every converted row but the last when a new field
    // takes numbers: as many of them, and as many keys, are drawn at once as those rows
    // drawing one after the other would draw, and they go to the same rows.
    plan.rang_instance.assign(size_t(nb_champs), -1);
    bool courant = false;
    for (qsizetype i = 0; i < nb_champs; ++i) {
        DefautChamp d = DefautChampNeuf(la_table, *la_table.ListeAttribut.at(i), i);
        if (d.sorte == SorteChampNeuf::Instance || d.sorte == SorteChampNeuf::PaireInstance)
            plan.rang_instance[size_t(i)] = plan.nb_instances++;
        else if (d.sorte == SorteChampNeuf::Cle)
            d = DefautChamp();
        else if (d.sorte == SorteChampNeuf::IdMySql)
            d = DefautChamp{SorteChampNeuf::Fixe, G_NewIdSql};
        courant = courant || d.sorte == SorteChampNeuf::Courant;
        plan.defauts.push_back(std::move(d));
    }
    const qsizetype dernier = qsizetype(lignes.size()) - 1;
    // Each line's row among the lines that are written.
    std::vector<qsizetype> rangs(size_t(dernier) + 1, -1);
    qsizetype non_vides = 0, defauts_suivants = 0;
    for (qsizetype c = 1; c <= dernier; ++c) {
        if (lignes[size_t(c)].isEmpty()) continue;
        rangs[size_t(c)] = non_vides++;
        if (c < dernier) ++defauts_suivants;
    }
    const qsizetype nb_defauts = nouveau_porteur ? 1 + defauts_suivants : 1;
    if (plan.nb_instances > 0) plan.premier_numero = ReserveNumerosInstance(nb_defauts * plan.nb_instances);
    if (!types_cles.isEmpty()) plan.cles = GetCLEsEnTour(la_table.NomTable, types_cles, int(non_vides));
    plan.courants.resize(size_t(nb_champs));
    const auto resoutCourants = [&] {
        for (qsizetype i = 0; i < nb_champs; ++i)
            if (plan.defauts[size_t(i)].sorte == SorteChampNeuf::Courant)
                plan.courants[size_t(i)] = DefautResolu(*la_table.ListeAttribut.at(i), nullptr);
    };
    resoutCourants();
    plan.en_tete = plan.nb_anciens <= nb_champs;
    for (qsizetype i = 0; i < nb_champs && plan.en_tete; ++i)
        plan.en_tete = i < plan.nb_anciens
                           ? plan.sources[size_t(i)] == std::vector<qsizetype>{i} && plan.colonne_cle[size_t(i)] < 0
                           : plan.sources[size_t(i)].empty();

    // The progress text goes on every way out, a counter that fails included; it is shown,
    // and the message loop runs, at the first row and then a few times a second.
    std::optional<MessageTemporaire> efface_progression;
    if (avec_messages) efface_progression.emplace([this](const QString& t) { MessageStatut(t, true); });
    constexpr qint64 IntervalleProgressionMs = 50;
    QElapsedTimer progression;
    progression.start();
    qint64 prochaine_progression = 0;
    const QString sur_total = '/' + QString::number(dernier);

    // The lines by blocks, each measured then written over a few threads into the text's
    // own characters. The current date or time of a default row for each row is read as
    // each row comes: those go one row a block.
    const qsizetype par_bloc = courant && nouveau_porteur ? 1 : 16384;
    constexpr qsizetype LignesParTranche = 2048;
    QString sortie;
    sortie.reserve(contenu.size() + contenu.size() / 8 + 1024);
    std::vector<qsizetype> longueurs;
    for (qsizetype bloc = 1; bloc <= dernier; bloc += par_bloc) {
        if (avec_messages && (bloc == 1 || progression.elapsed() >= prochaine_progression)) {
            MessageStatut(QString::number(bloc) + sur_total, true);
            QCoreApplication::processEvents();
            prochaine_progression = progression.elapsed() + IntervalleProgressionMs;
        }
        const qsizetype fin_bloc = std::min(dernier + 1, bloc + par_bloc);
        if (par_bloc == 1 && rangs[size_t(bloc)] > 0) resoutCourants();
        // A CR LF after every row written but the last line's.
        const auto longueur = [&](qsizetype c, QChar* p, std::vector<QStringView>& valeurs) {
            if (rangs[size_t(c)] < 0) return qsizetype(0);
            qsizetype n = plan.Ligne(lignes[size_t(c)], rangs[size_t(c)], p, valeurs);
            if (c < dernier) {
                if (p) std::copy(FinLigne.begin(), FinLigne.end(), p + n);
                n += FinLigne.size();
            }
            return n;
        };
        longueurs.assign(size_t(fin_bloc - bloc) + 1, 0);
        Parallele::ParTranches(fin_bloc - bloc, LignesParTranche, [&](qsizetype debut, qsizetype fin) {
            std::vector<QStringView> valeurs;
            for (qsizetype j = debut; j < fin; ++j) longueurs[size_t(j) + 1] = longueur(bloc + j, nullptr, valeurs);
            return true;
        });
        const qsizetype depart = sortie.size();
        for (size_t j = 1; j < longueurs.size(); ++j) longueurs[j] += longueurs[j - 1];
        sortie.resize(depart + longueurs.back());
        QChar* const cible = sortie.data() + depart;
        Parallele::ParTranches(fin_bloc - bloc, LignesParTranche, [&](qsizetype debut, qsizetype fin) {
            std::vector<QStringView> valeurs;
            for (qsizetype j = debut; j < fin; ++j) longueur(bloc + j, cible + longueurs[size_t(j)], valeurs);
            return true;
        });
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

bool ControlBD::EcritFichierTableVerifie(const QString& chemin, const QString& entete, SourceEnregistrements& source,
                                         const ClassTable* table) {
    // One byte a character: the header, then each piece of the records as it comes.
    bool ansi_entete = false;
    const QByteArray octets_entete = Codec::VersAnsi(entete, &ansi_entete);
    qint64 taille_attendue = 0;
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
    const auto refuse = [&](const QString& c, const Codec::Origine& origine) {
        Plateforme::MsgBox(QStringLiteral("Enregistrement abandonné : le fichier ci-dessous n'a pas été modifié.") +
                               FinLigne + chemin + FinLigne + FinLigne + Codec::RefusFormat(c, origine),
                           Plateforme::Boutons::OK, QStringLiteral("Attention"));
        return false;
    };
    if (!ansi_entete) return refuse(Codec::PremierNonAnsi(entete), Codec::Origine());
    // The piece that holds such a character, by its place among the pieces.
    struct Refus {
        qsizetype morceau = 0;
        QString texte;
    };
    std::optional<Refus> refus;
    const auto refuse_enregistrements = [&] {
        const QString& texte = refus->texte;
        const QString c = Codec::PremierNonAnsi(texte);
        const qsizetype pos = texte.indexOf(c);
        const qsizetype debut_ligne = texte.lastIndexOf(FinLigne, pos) + 1;
        // The rows of the pieces before it are counted again only now.
        long ligne = long(texte.left(pos).count(FinLigne)) + 1;
        source.Recommence();
        QStringView avant;
        for (qsizetype k = 0; k < refus->morceau && source.Suivant(avant); ++k) ligne += long(avant.count(FinLigne));
        source.Fin();
        const qsizetype colonne = texte.mid(debut_ligne, pos - debut_ligne).count('\t');
        const ClassAttribut* attr =
            table && colonne < table->ListeAttribut.Count() ? table->ListeAttribut.at(colonne).get() : nullptr;
        return refuse(c, table ? OrigineValeur(*table, attr, ligne)
                               : Codec::Origine{QString(), QString(), QString::number(ligne)});
    };
    // The header and the records into the temporary file, each piece encoded as it comes;
    // false with the cause of the failing call, taken before the grid is drawn again.
    const auto ecrit_temporaire = [&](int& cause) {
        taille_attendue = octets_entete.size();
        source.Recommence();
        const bool ecrit = Disque::EcritParMorceaux(temporaire, [&](const Disque::Ecrivain& ecrit) {
            if (!ecrit(octets_entete.constData(), octets_entete.size())) return false;
            QStringView morceau;
            QByteArray octets;
            for (qsizetype k = 0; source.Suivant(morceau); ++k) {
                if (!Codec::VersAnsi(morceau, octets)) {
                    refus = Refus{k, morceau.toString()};
                    return false;
                }
                taille_attendue += octets.size();
                if (!ecrit(octets.constData(), octets.size())) return false;
            }
            return true;
        });
        cause = ecrit ? 0 : errno;
        source.Fin();
        if (ecrit && !source.Brouillon().isEmpty())
            Disque::CopieEnBrouillon(temporaire, octets_entete.size(), source.Brouillon());
        return ecrit;
    };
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
        if (int erreur = 0; !ecrit_temporaire(erreur)) {
            if (!refus) cause = Disque::CauseErreur(erreur);
        } else if (cause = verifie(temporaire); cause.isEmpty()) {
            if (!remplacement_accepte)
                remplacement_accepte = RemplacementAccepte(chemin, source.LectureOrigine());
            if (!remplacement_accepte) {
                Disque::Supprime(temporaire);
                return false;
            }
            // The old file is replaced only by a complete, verified one.
            errno = 0;
            cause = Disque::Renomme(temporaire, chemin) ? verifie(chemin) : Disque::CauseErreur(errno);
        }
        if (Disque::Existe(temporaire)) Disque::Supprime(temporaire);
        if (refus) return refuse_enregistrements();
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

bool ControlBD::RemplacementAccepte(const QString& chemin, const Disque::Lecture& origine) {
    // Unchanged since, or gone (nothing to lose): no question.
    if (!Disque::ChangeAilleurs(chemin, origine)) return true;
    return Plateforme::MsgBox(QStringLiteral("Le fichier ci-dessous a été modifié par ailleurs depuis sa lecture :") +
                                  FinLigne + chemin + FinLigne + FinLigne +
                                  QStringLiteral("Le remplacer par vos modifications ? (celles faites par ailleurs "
                                                 "seront perdues)") +
                                  FinLigne + FinLigne +
                                  QStringLiteral("Non : rien n'est enregistré, vos modifications restent à l'écran."),
                              Plateforme::Boutons::OuiNon, QStringLiteral("Attention"), Plateforme::Reponse::Non,
                              Plateforme::Icone::Exclamation) == Plateforme::Reponse::Oui;
}

namespace {

// A whole text given to the writer in pieces of about a megabyte, each ending after a CR LF:
// its bytes are never made whole either.
class TexteEnMorceaux : public SourceEnregistrements {
public:
    explicit TexteEnMorceaux(const QString& texte) : m_texte(texte) {}
    void Recommence() override { m_debut = 0; }
    bool Suivant(QStringView& morceau) override {
        constexpr qsizetype Taille = qsizetype(1) << 19;
        if (m_debut >= m_texte.size()) return false;
        qsizetype fin = m_texte.size();
        if (m_debut + Taille < fin) {
            const qsizetype crlf = m_texte.indexOf(FinLigne, m_debut + Taille);
            if (crlf >= 0) fin = crlf + FinLigne.size();
        }
        morceau = QStringView(m_texte).mid(m_debut, fin - m_debut);
        m_debut = fin;
        return true;
    }

private:
    const QString& m_texte;
    qsizetype m_debut = 0;
};

} // namespace

bool ControlBD::EcritFichierTableVerifie(const QString& chemin, const QString& entete, const QString& texte,
                                         const ClassTable* table) {
    TexteEnMorceaux source(texte);
    return EcritFichierTableVerifie(chemin, entete, source, table);
}

bool ControlBD::SaveContenuUneBD(const QString& les_valeurs, const QString& path_fichier, const ClassTable& la_table) {
    TexteEnMorceaux source(les_valeurs);
    return SaveContenuUneBD(source, path_fichier, la_table);
}

bool ControlBD::SaveContenuUneBD(SourceEnregistrements& les_valeurs, const QString& path_fichier,
                                 const ClassTable& la_table) {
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
