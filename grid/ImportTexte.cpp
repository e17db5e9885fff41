// Text import by column names and the merge of a text file by key.
#include "grid/ImportsCommun.h"
#include "grid/ImportsTableur.h"

#include "core/ClassUneAdresse.h"
#include "core/Codec.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/fenetres/ModuleWait.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversFichiers.h"
#include "engine/ControlBD.h"
#include "grid/BalisesStyle.h"
#include "grid/ControlTableur.h"
#include "grid/FonctionsTableur.h"
#include "platform/Balayage.h"
#include "platform/Messages.h"
#include "platform/grille/GrilleFlex.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QHash>
#include <algorithm>
#include <deque>
#include <optional>
#include <vector>
#include <stdexcept>

FenetresEchange& G_FenetresEchange() {
    static FenetresEchange fenetres;
    return fenetres;
}

namespace ImportsTableur {

using namespace Commun;

namespace {

constexpr int MaxLignesImport = 10001;
constexpr quint32 JauneNouvelleLigne = 0x00FFFF;

// The progress window when this call opened it.
struct Attente {
    bool ouverte;
    Attente(const QString& message, int total) : ouverte(ModuleWait::DebutAttente(message, total)) {}
    void Progression(int n) const {
        if (ouverte) ModuleWait::MajProgressionAttente(n);
    }
    void Ferme() {
        if (ouverte) ModuleWait::FinAttente();
        ouverte = false;
    }
    ~Attente() { Ferme(); }
    Attente(const Attente&) = delete;
    Attente& operator=(const Attente&) = delete;
};

// The file named by a descriptor field, or the one the user chooses; "" to stop silently.
QString FichierDuDescripteur(ControlTableur& t, const QString& champ) {
    if (champ == QLatin1String("CHOIX_FICHIER")) return t.ChoisirUnFichier(QStringLiteral("OUVRIR"), QStringLiteral("txt"));
    return Divers::CheminAbsolu(champ);
}

// New rows are yellow, except the cells that show a colour, a picture or a document.
std::vector<int> ColonnesJaunes(const ControlTableur& t) {
    std::vector<int> colonnes;
    for (int c = 1; c <= t.NbAttributs(); ++c) {
        const ClassAttribut* a = t.Attribut(c);
        if (!a) continue;
        const QString type = a->TypeAttr.toUpper();
        if (type == QLatin1String("COULEUR") || type.startsWith(QLatin1String("DOCUMENT")) ||
            type.startsWith(QLatin1String("HTML")) || type.startsWith(QLatin1String("DESC_GRAPHIQUE")) ||
            type.startsWith(QLatin1String("PHOTO")))
            continue;
        colonnes.push_back(c);
    }
    return colonnes;
}

void ColorieNouvelleLigne(ControlTableur& t, const std::vector<int>& jaunes) {
    t.FlexGrid->SetCellsBackColor(t.FlexGrid->Row(), jaunes, JauneNouvelleLigne);
}

// The grid column a plain field name writes to (-1: none); none for a name with a dot,
// which writes through a link.
std::optional<int> ColonneSimple(const ClassTable& table, const QString& nom) {
    if (nom.contains(u'.')) return std::nullopt;
    for (const auto& a : table.ListeAttribut)
        if (a->Nom == nom) return a->indice;
    return -1;
}

// The type of the field a plain title names, empty for any other title.
QString TypeDuTitre(const ClassTable& table, const QString& nom) {
    if (nom.contains(u'.')) return {};
    for (const auto& a : table.ListeAttribut)
        if (a->Nom == nom) return a->TypeAttr;
    return {};
}

// The lines of a text as Divers::LignesTexte cuts them (at CR LF, CR or LF; no last empty
// line), as views.
QList<QStringView> LignesVues(QStringView texte) {
    QList<QStringView> lignes;
    qsizetype debut = 0;
    const qsizetype n = texte.size();
    const char16_t* const p = texte.utf16();
    for (qsizetype i = Balayage::Prochain(p, 0, n, u'\n', u'\r'); i < n; i = Balayage::Prochain(p, i + 1, n, u'\n', u'\r')) {
        const char16_t c = p[i];
        lignes << texte.mid(debut, i - debut);
        if (c == u'\r' && i + 1 < n && p[i + 1] == u'\n') ++i;
        debut = i + 1;
    }
    if (debut < n) lignes << texte.mid(debut);
    return lignes;
}

struct LigneRefusee : std::runtime_error {
    LigneRefusee() : std::runtime_error("ligne refusée") {}
};

QString MessageRefus(int no_ligne) {
    return QStringLiteral("La ligne ") + QString::number(no_ligne) +
           QStringLiteral(" du fichier n'a pas pu être ajoutée à la liste (capacité atteinte).");
}

// A line without any value: nothing between its TABs but blanks.
bool SansValeur(QStringView ligne) {
    return std::all_of(ligne.begin(), ligne.end(), [](QChar c) { return c == u'\t' || c == u' '; });
}

// A line without any cell: not even a TAB, as the export writes an empty row.
bool LigneVide(QStringView ligne) { return !ligne.contains(u'\t') && SansValeur(ligne); }

// How many lines came in, and which were refused and why (the first refusal's message).
QString BilanLignes(int importees, const QList<int>& refusees, const QString& refus) {
    QString bilan = QString::number(importees) + QStringLiteral(" ligne(s) importée(s), ") +
                    QString::number(refusees.size()) + QStringLiteral(" refusée(s).");
    if (refusees.isEmpty()) return bilan;
    QStringList numeros;
    for (qsizetype i = 0; i < refusees.size() && i < 20; ++i) numeros << QString::number(refusees.at(i));
    if (refusees.size() > 20) numeros << QStringLiteral("...");
    return bilan + CRLF + QStringLiteral("Lignes refusées : ") + numeros.join(QStringLiteral(", ")) + CRLF + refus;
}

} // namespace

TitresImport AnalyseTitres(const ClassTable& table, const QStringList& titres) {
    TitresImport r;
    QStringList inconnus;
    for (const QString& titre : titres) {
        if (TitreConnu(table, titre)) {
            r.utilises << titre;
            ++r.nb_trouves;
        } else {
            r.utilises << QString();
            inconnus << titre;
            if (!titre.isEmpty()) r.des_inconnus = true;
        }
    }
    r.inconnus = inconnus.join(QStringLiteral(", "));
    return r;
}

void CallbackIMPORT_GENE(ControlTableur& t) {
    if (t.IsFiltreActif()) return Attention(QStringLiteral("Vous devez désactiver tous les filtres pour importer !"));
    const auto& fenetre = G_FenetresEchange().ImportGene;
    if (!fenetre) return MessageIndisponible();
    ClassUneAdresse resultat;
    fenetre(t, resultat);
    if (!resultat.str_valeur.isEmpty()) CallbackIMPORT(t, QStringLiteral("IMPORT_GENE"), resultat.str_valeur);
}

void CallbackIMPORT(ControlTableur& t, const QString& DescCallback, const QString& contenu_import) {
    if (!t.G_Table) return;
    ClassTable& table = *t.G_Table;
    const QStringList p = DescCallback.split(QLatin1Char(':'));
    if (p.at(0) == QLatin1String("IMPORT_TABLE")) {
        Sablier sablier;
        emit t.Sauvegarder();
        // The table's files are replaced there: never over rows that could not be written.
        if (t.G_DonneesModifies) return;
        const auto& fenetre = G_FenetresEchange().ImportTable;
        if (!fenetre) return MessageIndisponible();
        return fenetre();
    }
    if (p.at(0) == QLatin1String("VISU_ARCHIVE_TABLE")) {
        Sablier sablier;
        ClassTable* archivee = &table;
        if (p.size() > 1 && !p.at(1).isEmpty()) {
            const auto* trouvee = G_frmMain().G_ListeTables.Find(p.at(1));
            if (!trouvee || !*trouvee) return Attention(QStringLiteral("Table inconnue: ") + p.at(1));
            archivee = trouvee->get();
        }
        const bool avec_supprimer = p.size() > 2 ? p.at(2) == QLatin1String("OUI") : true;
        const auto& fenetre = G_FenetresEchange().VisuArchive;
        if (!fenetre) return MessageIndisponible();
        return fenetre(*archivee, avec_supprimer);
    }
    const bool gene = DescCallback == QLatin1String("IMPORT_GENE");
    if (!gene && p.size() < 2) return;
    t.DeselectTout();
    if (t.IsFiltreActif()) return Attention(QStringLiteral("Vous devez désactiver tous les filtres pour importer !"));

    QString texte = contenu_import;
    bool vider = false;
    QString marqueur;
    if (!gene) {
        const QString fichier = FichierDuDescripteur(t, p.at(1));
        if (fichier.isEmpty()) return;
        if (!Divers::FichierExiste(fichier)) return Attention(QStringLiteral("Fichier à importer introuvable !!"));
        vider = p.at(0) == QLatin1String("IMPORT_CLEAR");
        // IMPORT_CLEAR replaces the grid's rows.
        if (!Question(QStringLiteral("Démarrer l'importation ?"), QStringLiteral("Attention"), vider)) return;
        if (p.size() > 2) marqueur = p.at(2);
        QString raison;
        const std::optional<QString> lu = TexteFichier(fichier, &raison);
        if (!lu)
            return Attention(raison.isEmpty() ? QStringLiteral("ERREUR CALLBACK IMPORT")
                                              : QStringLiteral("Importation impossible : ") + raison + QStringLiteral(" !!"));
        texte = *lu;
    }
    // Views into texte, which lives until the end.
    const QList<QStringView> lignes = LignesVues(texte);
    if (lignes.size() > MaxLignesImport)
        return Attention(QStringLiteral("Le fichier à importer contient trop de ligne (") + QString::number(lignes.size()) +
                         QStringLiteral(")\r\nLa limitation est 10000 ... Abandon"));
    // The lines that make rows, and those refused for a character the table file cannot
    // hold, which would make its next save fail.
    QList<int> a_importer, refusees;
    QString refus;
    bool une_valeur = false;
    for (int i = 1; i < lignes.size(); ++i) {
        if (LigneVide(lignes.at(i))) continue;
        une_valeur = une_valeur || !SansValeur(lignes.at(i));
        if (Codec::PremierCaractereNonAnsi(lignes.at(i)).isNull()) {
            a_importer << i;
            continue;
        }
        if (refusees.isEmpty()) refus = RefusLigne(table, lignes.at(0).toString(), lignes.at(i), i + 1,
                                                     QStringLiteral("La ligne n'a pas été importée."));
        refusees << i + 1;
    }
    // A grid emptied for a file without any value would be saved empty; an empty row among
    // others comes back as the export wrote it.
    if (!une_valeur) a_importer.clear();
    if (a_importer.isEmpty()) {
        QString message = QStringLiteral("Le fichier à importer ne contient aucune ligne de données : rien n'a été importé.");
        if (!refusees.isEmpty()) message += CRLF + BilanLignes(0, refusees, refus);
        return Attention(message);
    }
    const QStringList titres = lignes.at(0).toString().split(QLatin1Char('\t'));
    const TitresImport analyse = AnalyseTitres(table, titres);
    if (analyse.nb_trouves == 0)
        return Attention(QStringLiteral("Aucun mot clé (entêtes des colonnes) n'a été trouvé.. Abandon"));
    if (analyse.des_inconnus &&
        !Question(QStringLiteral("Les colonnes suivantes ne seront pas importées (mot clé inconnu):\r\n") +
                      analyse.inconnus + QStringLiteral("\r\n\r\nCONTINUER ?"),
                  QStringLiteral("Confirmation"), vider))
        return;
    // A marker the table lacks would fail on the first row, after the grid was emptied.
    if (!marqueur.isEmpty() && !TitreConnu(table, marqueur))
        return Attention(QStringLiteral("ERREUR CALLBACK IMPORT (") + marqueur + QLatin1Char(')'));

    // Emptied only now that the file is known to be importable; kept to be put back on a failure.
    GrilleFlex& g = *t.FlexGrid;
    const bool modifie_avant = t.G_DonneesModifies;
    QString anciennes;
    if (vider) {
        anciennes = t.GetTabValeurs(false);
        t.Clear();
        QCoreApplication::processEvents();
    }

    const int nb_lignes = int(lignes.size()) - 1;
    Attente attente(QStringLiteral("Importation en cours ..."), nb_lignes);
    int ajoutees = 0;
    QString colonne_en_cours;
    // The block way is not taken when a formula changes a field's type: the columns stay.
    const std::vector<int> jaunes = ColonnesJaunes(t);
    // Only a table with an "Id" field notes its rows' numbers.
    const bool avec_id = table.ListeAttribut.Find(QStringLiteral("Id")) != nullptr;
    // Where the cells go when the rows are made in a block: plain field names only, in the
    // order of the titles (a repeated title writes last), the marker after them.
    struct Ecriture {
        qsizetype cellule;
        int colonne;
    };
    std::vector<Ecriture> ecritures;
    // A text field's stored line breaks become the cell's, as when its file is read.
    std::vector<BalisesStyle::MarqueLigne> marques;
    for (const QString& titre : titres) marques.push_back(BalisesStyle::MarqueDeLigne(TypeDuTitre(table, titre)));
    bool en_bloc = true;
    for (qsizetype k = 0; k < titres.size() && en_bloc; ++k) {
        if (analyse.utilises.at(k).isEmpty()) continue;
        const std::optional<int> c = ColonneSimple(table, titres.at(k));
        if (!c) en_bloc = false;
        else ecritures.push_back({k, *c});
    }
    std::optional<int> col_marqueur;
    if (!marqueur.isEmpty()) {
        col_marqueur = ColonneSimple(table, marqueur);
        if (!col_marqueur) en_bloc = false;
    }
    // The grid shows the rows as they come a few times a second, not at every row.
    QElapsedTimer affichage;
    affichage.start();
    t.SetRedraw(true);
    QCoreApplication::processEvents();
    t.SetRedraw(false);
    // One row made alone, as a new record added by hand.
    const auto ajoute_une = [&](int i) {
        const QStringView ligne = lignes.at(i);
        colonne_en_cours.clear();
        if (!AjouteNouvelleLigne(t, g.Rows())) {
            t.SetRedraw(true);
            attente.Ferme();
            Attention(MessageRefus(i + 1));
            throw LigneRefusee();
        }
        ++ajoutees;
        const QList<QStringView> cellules = ligne.split(QLatin1Char('\t'));
        for (qsizetype k = 0; k < cellules.size() && k < titres.size(); ++k) {
            if (analyse.utilises.at(k).isEmpty()) continue;
            colonne_en_cours = titres.at(k);
            t.PutValAttrGeneral(titres.at(k), BalisesStyle::RetablitRetoursLigne(cellules.at(k).toString(), marques[size_t(k)]),
                                QString(), QString());
        }
        colonne_en_cours = marqueur;
        if (!marqueur.isEmpty()) t.PutValAttrGeneral(marqueur, QStringLiteral("IMPORT"), QString(), QString());
        colonne_en_cours.clear();
        t.CalculeFormulesLigne(false);
        // The row fitted to its cells, as a row read from the file.
        if (t.G_TextePresent || t.G_PhotoPresente) t.AjusteHauteurLigne(false, g.Col());
        if (table.TableDansBaseMySql && G_frmMain().ControlBD)
            t.PutIdLigneCourante(G_frmMain().ControlBD->G_NewIdSql);
        // Taken again: a formula of this row may have changed a field's type (ATTR_TYPE).
        ColorieNouvelleLigne(t, ColonnesJaunes(t));
        t.AddIdLigneCouranteMaj();
        attente.Progression(i);
    };
    // Rows made in blocks of this many, the grid shown between two.
    constexpr qsizetype TailleBloc = 500;
    static constexpr QStringView Marque = u"IMPORT";
    std::vector<QStringView> morceaux;
    // The cells changed on their way in, kept while their block is made.
    std::deque<QString> retablies;
    try {
        for (qsizetype n = 0; n < a_importer.size();) {
            if (affichage.elapsed() >= 100) {
                t.SetRedraw(true);
                QCoreApplication::processEvents();
                t.SetRedraw(false);
                affichage.restart();
            }
            if (en_bloc && t.NouvellesLignesEnBloc()) {
                const qsizetype nb = std::min(a_importer.size() - n, TailleBloc);
                const auto cellules = [&](qsizetype k, ControlTableur::CellulesNeuves& e) {
                    morceaux.clear();
                    const QStringView ligne = lignes.at(a_importer.at(n + k));
                    for (qsizetype debut = 0;;) {
                        const qsizetype tab = Balayage::Prochain(ligne.utf16(), debut, ligne.size(), u'\t', u'\t');
                        morceaux.push_back(ligne.sliced(debut, tab - debut));
                        if (tab == ligne.size()) break;
                        debut = tab + 1;
                    }
                    for (const Ecriture& w : ecritures) {
                        if (w.cellule >= qsizetype(morceaux.size()) || w.colonne < 1 || w.colonne >= qsizetype(e.size()))
                            continue;
                        const QStringView v = morceaux[size_t(w.cellule)];
                        // Only a text cell with a line-break mark costs a copy.
                        if (BalisesStyle::AMarquesDeLigne(v, marques[size_t(w.cellule)])) {
                            retablies.push_back(BalisesStyle::RetablitRetoursLigne(v.toString(), marques[size_t(w.cellule)]));
                            e[size_t(w.colonne)] = QStringView(retablies.back());
                        } else {
                            e[size_t(w.colonne)] = v;
                        }
                    }
                    if (col_marqueur && *col_marqueur >= 1 && *col_marqueur < qsizetype(e.size()))
                        e[size_t(*col_marqueur)] = Marque;
                };
                const auto apres = [&](qsizetype k) {
                    ++ajoutees;
                    ColorieNouvelleLigne(t, jaunes);
                    if (avec_id) t.AddIdLigneCouranteMaj();
                    attente.Progression(a_importer.at(n + k));
                };
                retablies.clear();
                const long faites = t.AjouteNouvellesLignes(nb, cellules, apres);
                n += faites;
                // None more fits: the next row, made alone, is refused.
                if (faites > 0) continue;
            }
            ajoute_une(a_importer.at(n));
            ++n;
        }
    } catch (const std::exception& e) {
        t.SetRedraw(true);
        attente.Ferme();
        if (!dynamic_cast<const LigneRefusee*>(&e))
            Attention(colonne_en_cours.isEmpty() ? QStringLiteral("ERREUR CALLBACK IMPORT")
                                                 : QStringLiteral("ERREUR CALLBACK IMPORT (") + colonne_en_cours +
                                                       QLatin1Char(')'));
        if (vider) {
            // The table must not be saved without its former rows.
            t.Clear();
            if (!anciennes.isEmpty()) t.AddLignes(anciennes, false, false, true, true);
            t.G_DonneesModifies = modifie_avant;
        }
        return;
    }
    MontreDernieres(t, ajoutees);
    t.SetRedraw(true);
    attente.Ferme();
    FinModifications(t);
    // The count is said only when some lines were refused.
    Plateforme::MsgBox(QStringLiteral("Import terminé !!") +
                           (refusees.isEmpty() ? QString() : CRLF + BilanLignes(ajoutees, refusees, refus)),
                       Plateforme::Boutons::OK, QStringLiteral(" "));
}

void CallbackFUSION(ControlTableur& t, const QString& DescCallback, bool avec_creation) {
    if (!t.G_Table) return;
    ClassTable& table = *t.G_Table;
    const QString aujourdhui = QDate::currentDate().toString(QStringLiteral("dd/MM/yy"));
    const QStringList p = DescCallback.split(QLatin1Char(':'));
    if (p.size() < 5) return;
    t.DeselectTout();
    if (t.IsFiltreActif()) return Attention(QStringLiteral("Vous devez désactiver tous les filtres pour fusionner !"));

    QString sep_colonne = QStringLiteral("\t"), sep_ligne = QStringLiteral("|"), sep_champ = QString(QChar(0x00A4));
    if (const QStringList s = p.at(0).split(QLatin1Char('.')); s.size() == 4) {
        sep_colonne = s.at(1);
        sep_ligne = s.at(2);
        sep_champ = s.at(3);
    }
    const QString fichier = FichierDuDescripteur(t, p.at(1));
    if (fichier.isEmpty()) return;
    if (!Divers::FichierExiste(fichier)) return Attention(QStringLiteral("Fichier à importer introuvable !!"));
    const QString attr_cle = p.at(2), attr_date = p.at(3), attr_statut = p.at(4);
    const QString attr_compare = p.size() > 5 ? p.at(5) : QString();
    const QString carte = p.size() > 6 ? p.at(6) : QString();

    QString raison;
    const std::optional<QString> lu = TexteFichier(fichier, &raison);
    if (!lu)
        return Attention(raison.isEmpty() ? QStringLiteral("ERREUR CALLBACK FUSION")
                                          : QStringLiteral("Fusion impossible : ") + raison + QStringLiteral(" !!"));
    const QStringList lignes = Divers::LignesTexte(*lu);
    if (lignes.size() <= 1) return;

    QStringList titres = lignes.at(0).split(sep_colonne);
    QList<bool> utilise;
    QStringList ecartes;
    qsizetype col_cle = -1;
    for (qsizetype k = 0; k < titres.size(); ++k) {
        QString& titre = titres[k];
        if (titre.isEmpty()) titre = QStringLiteral("Titre de colonne vide");
        if (!carte.isEmpty()) {
            for (const QString& entree : carte.split(QLatin1Char(';'))) {
                const QStringList e = entree.split(QLatin1Char('>'));
                if (e.size() == 2 && e.at(0) == titre) {
                    titre = e.at(1);
                    break;
                }
            }
        }
        if (!attr_cle.isEmpty() && titre == attr_cle) col_cle = k;
        const QString premier = titre.section(QLatin1Char('.'), 0, 0);
        const bool connu = table.ListeAttribut.Find(premier) != nullptr;
        utilise << connu;
        if (!connu) ecartes << premier;
    }
    if (carte.isEmpty() && !ecartes.isEmpty() &&
        !Question(QStringLiteral("Les colonnes suivantes ne vont pas être prises en compte !! ON CONTINUE ?\r\n") +
                      ecartes.join(QStringLiteral(", ")),
                  QStringLiteral("Continuer ?")))
        return;
    if (!attr_cle.isEmpty() && col_cle < 0)
        return Attention(QStringLiteral("ERREUR: Attribut clé non trouvé (") + attr_cle + QStringLiteral(")!!"));
    // The attributes the merge writes must exist before any row is touched.
    for (const QString& nom : {attr_cle, attr_date, attr_statut})
        if (!nom.isEmpty() && !table.ListeAttribut.Find(nom)) return Attention(QStringLiteral("ERREUR CALLBACK FUSION"));
    const int col_cle_grille = attr_cle.isEmpty() ? -1 : table.ListeAttribut.Item(attr_cle)->indice;

    GrilleFlex& g = *t.FlexGrid;
    Attente attente(attr_cle.isEmpty() ? QStringLiteral("Importation en cours ...") : QStringLiteral("Fusion en cours ..."),
                    int(lignes.size()) - 1);
    t.SetRedraw(false);

    // Every row holding a key, looked up once a line.
    QHash<QString, QList<int>> index;
    if (col_cle_grille > 0) {
        const int nb = g.Rows();
        for (int r = 1; r < nb; ++r) {
            index[g.TextMatrix(r, col_cle_grille)].append(r);
            if (!attr_statut.isEmpty() && !LigneSpeciale(t, r)) {
                g.SetRow(r);
                try {
                    t.PutValAttrGeneral(attr_statut, QStringLiteral("ANCIEN"), QString(), QString());
                } catch (const std::exception&) {
                }
            }
        }
    }

    int echecs = 0;
    for (qsizetype i = 1; i < lignes.size(); ++i) {
        const QString& ligne = lignes.at(i);
        attente.Progression(int(i));
        if (ligne.isEmpty()) continue;
        const QStringList cellules = ligne.split(sep_colonne);
        bool echec = false;
        // Each step that fails is left and the line goes on; the line is counted once.
        const auto etape = [&](const auto& faire) {
            try {
                faire();
            } catch (const std::exception&) {
                echec = true;
            }
        };
        QList<int> a_ecrire;
        QString ancien;
        bool nouveau = false;
        if (col_cle >= 0 && col_cle >= cellules.size()) {
            ++echecs;
            continue;
        }
        const QString cle = col_cle >= 0 ? cellules.at(col_cle) : QString();
        const auto trouve = col_cle >= 0 ? index.constFind(cle) : index.constEnd();
        if (trouve != index.constEnd()) {
            a_ecrire = *trouve;
            if (!attr_compare.isEmpty()) {
                g.SetRow(a_ecrire.first());
                etape([&] { ancien = t.GetValAttrGeneral(attr_compare, QStringLiteral("STRING")); });
            }
        } else if (avec_creation) {
            bool ajoutee = false;
            etape([&] { ajoutee = AjouteNouvelleLigne(t, g.Rows()); });
            if (!ajoutee) {
                ++echecs;
                continue;
            }
            a_ecrire << g.Row();
            nouveau = true;
        } else {
            continue;
        }
        for (const int r : a_ecrire) {
            g.SetRow(r);
            for (qsizetype k = 0; k < cellules.size() && k < titres.size(); ++k) {
                if (!utilise.at(k)) continue;
                etape([&] {
                    QString v = cellules.at(k);
                    v.replace(QLatin1Char('\t'), QLatin1Char(' '));
                    const auto* a = table.ListeAttribut.Find(titres.at(k));
                    if (a && *a && (*a)->TypeAttr == QLatin1String("NUMERIQUE")) v = VirguleDecimale(v);
                    if (a && *a) v = BalisesStyle::RetablitRetoursLigne(v, (*a)->TypeAttr);
                    t.PutValAttrGeneral(titres.at(k), v, sep_ligne, sep_champ);
                });
            }
            if (!attr_date.isEmpty()) etape([&] { t.PutValAttrGeneral(attr_date, aujourdhui, QString(), QString()); });
            if (!attr_statut.isEmpty()) {
                etape([&] {
                    QString mot = QStringLiteral("MODIFIE");
                    if (nouveau) {
                        mot = QStringLiteral("NOUVEAU");
                    } else if (!attr_compare.isEmpty()) {
                        bool ok_ancien = false, ok_nouveau = false;
                        const double a = Nombres::Lit(ancien, &ok_ancien);
                        const double n = Nombres::Lit(t.GetValAttrGeneral(attr_compare, QStringLiteral("STRING")), &ok_nouveau);
                        if (ok_ancien && ok_nouveau)
                            mot = n > a ? QStringLiteral("HAUSSE") : n < a ? QStringLiteral("BAISSE") : QStringLiteral("EGAL");
                    }
                    t.PutValAttrGeneral(attr_statut, mot, QString(), QString());
                });
            }
            etape([&] { t.CalculeFormulesLigne(false); });
            // Rows written in a table kept in MySQL must reach it with the save.
            if (table.TableDansBaseMySql) t.AddIdLigneCouranteMaj();
        }
        if (echec) ++echecs;
    }

    t.SetRedraw(true);
    attente.Ferme();
    FinModifications(t);
    QString fin = attr_cle.isEmpty() ? QStringLiteral("Import terminée !!") : QStringLiteral("Fusion terminée !!");
    if (echecs > 0)
        fin += CRLF + QString::number(echecs) + QStringLiteral(" ligne(s) n'ont pas pu être traitée(s).");
    Plateforme::MsgBox(fin, Plateforme::Boutons::OK, QStringLiteral(" "));
}

} // namespace ImportsTableur
