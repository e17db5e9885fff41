// Filling a grid from a table: where the rows come from, binding, tool bar, lock, rows.
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassDescStock.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassTable.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "engine/ControlBD.h"
#include "grid/liaison/ControlBDLiaison.h"
#include "grid/ControlTableur.h"
#include "grid/FonctionsTableur.h"
#include "platform/Hotes.h"
#include "platform/Messages.h"

#include <utility>

namespace {

const QString CRLF = QStringLiteral("\r\n");

// A value of a TAB-separated record at a 1-based field position; "" past its end.
QString ValeurA(const QString& tab_valeurs, int indice) {
    const QStringList valeurs = tab_valeurs.split('\t');
    return indice >= 1 && indice <= valeurs.size() ? valeurs.at(indice - 1) : QString();
}

// A MySQL record identifier reaches a query clause only as a whole number.
bool EstIdMySql(const QString& id) {
    if (id.isEmpty()) return false;
    for (const QChar c : id)
        if (c < u'0' || c > u'9') return false;
    return true;
}

struct EchecAffichage {};

// The tables a multi-table view shows, in table-list order.
QList<std::shared_ptr<ClassTable>> TablesDeLaVue(const ClassTable& vue) {
    const auto& liste = G_frmMain().G_ListeTables;
    QStringList noms;
    QString texte = vue.NomTable;
    if (texte.startsWith('*')) {
        const QString suffixe = texte.mid(1);
        noms.clear();
        for (qsizetype i = 0; i < liste.Count(); ++i) {
            const QString& n = liste.at(i)->NomTable;
            if (n.endsWith(suffixe) && n != QStringLiteral("*") + suffixe) noms << n;
        }
        texte = noms.join(';');
    } else {
        noms << texte;
    }
    if (texte.endsWith('*')) {
        const QString prefixe = texte.left(texte.size() - 1);
        noms.clear();
        for (qsizetype i = 0; i < liste.Count(); ++i) {
            const QString& n = liste.at(i)->NomTable;
            if (n.startsWith(prefixe) && n != prefixe + '*') noms << n;
        }
    }
    QList<std::shared_ptr<ClassTable>> tables;
    for (const QString& n : noms) tables << liste.Item(n);
    return tables;
}

void Ajoute(QString& texte, const QString& contenu) {
    if (!texte.isEmpty()) texte += CRLF;
    texte += contenu;
}

bool EstTableStock(const ClassTable& la_table) {
    auto& etat = G_frmMain();
    const auto& appli = etat.G_Application;
    if (!appli || !appli->GestionStock || !appli->DescStock) return false;
    const auto* stock = etat.G_ListeTables.Find(appli->DescStock->TableStock);
    return stock && *stock && (*stock)->NomFichier == la_table.NomFichier;
}

} // namespace


HoteLiaison& HoteLiaison::Courant() { return Plateforme::Installation<HoteLiaison>::Courant(); }

void HoteLiaison::Installe(HoteLiaison* hote) { Plateforme::Installation<HoteLiaison>::Installe(hote); }

bool ControlBDLiaison::GrilleModifiable(const ClassTable& la_table, const ClassTable* table_pere, bool Verrouillage) {
    if (Verrouillage || la_table.VisuMultiTable) return false;
    if (!la_table.ModeEcriture || !la_table.Modification || !la_table.Modification_tmp) return false;
    return !table_pere || (table_pere->Modification && table_pere->Modification_tmp);
}

long ControlBDLiaison::AfficheTable(const QString& nom_table, const QString& no_instances, ControlTableur* controle,
                             const QString& nom_table_pere, const QString& attr_pere, const QString& tab_val_pere,
                             int indice_tableur, bool avec_wait, QString& dossier_pere, bool actualiser_mysql,
                             bool Verrouillage, bool reinit_stock) {
    QString mode = QStringLiteral("SELECT");
    return AfficheTableType(nom_table, no_instances, controle, mode, nom_table_pere, attr_pere, tab_val_pere,
                            indice_tableur, avec_wait, dossier_pere, actualiser_mysql, Verrouillage, reinit_stock);
}

long ControlBDLiaison::AfficheTableType(const QString& nom_table, const QString& no_instances, ControlTableur* controle,
                                 QString& modeFonction, const QString& nom_table_pere, const QString& attr_pere,
                                 const QString& tab_val_pere, int indice_tableur, bool avec_wait,
                                 QString& dossier_pere, bool actualiser_mysql, bool Verrouillage,
                                 bool reinit_stock) {
    auto& etat = G_frmMain();
    const bool barre_outils = modeFonction != QLatin1String("SUPER_DICO") && modeFonction != QLatin1String("CADI") &&
                              modeFonction != QLatin1String("GENE_FICHIER") &&
                              modeFonction != QLatin1String("LISTE_AFTER_CLICK_GRAPHIQUE");
    const bool texte_tablo = no_instances.startsWith(QLatin1String("EnTeTe"));

    std::shared_ptr<ClassTable> la_table;
    std::shared_ptr<ClassTable> table_pere;
    QList<std::shared_ptr<ClassTable>> tables;
    bool sous_table = false;
    int indice_attr_pere = 0;
    bool fusion = false;
    try {
        la_table = etat.G_ListeTables.Item(nom_table);
        if (dossier_pere.isEmpty()) dossier_pere = la_table->dossier;
        if (!nom_table_pere.isEmpty()) {
            table_pere = etat.G_ListeTables.Item(nom_table_pere);
            if (!attr_pere.isEmpty()) {
                const auto& attr = table_pere->ListeAttribut.Item(attr_pere);
                sous_table = attr->TypeAttr.startsWith(QLatin1String("TABLO:"));
                indice_attr_pere = attr->indice;
            }
        }
        // The instance becomes part of a file name: only a key may. A sub-table field's rows
        // come from the parent's cell, whatever its tab passes as instance.
        if (!sous_table && !no_instances.isEmpty() && !texte_tablo && !ControlBD::EstNoInstance(no_instances)) {
            Plateforme::MsgBox(QStringLiteral("CLE INVALIDE: ") + no_instances, Plateforme::Boutons::OK,
                               QStringLiteral("Attention"));
            return 0;
        }
        if (la_table->TableDansBaseMySql && actualiser_mysql) {
            QString clause = la_table->ClauseWhereMySql;
            if (table_pere) {
                const QString id = ValeurA(tab_val_pere, table_pere->ListeAttribut.Item(QStringLiteral("Id"))->indice);
                // The parent's Id goes into a query: a whole number or nothing.
                if (!EstIdMySql(id)) throw EchecAffichage();
                clause = clause.isEmpty() ? QStringLiteral("IdPere = ") + id
                                          : clause + QStringLiteral(" AND IdPere = ") + id;
            }
            HoteLiaison::Courant().GetTableMySql(*la_table, QString(), clause, false, QString());
        }
        if (la_table->VisuMultiTable) {
            tables = TablesDeLaVue(*la_table);
            fusion = true;
            modeFonction = QStringLiteral("MULTI_BASE");
        } else {
            tables << la_table;
        }
    } catch (...) {
        Plateforme::MsgBox(QStringLiteral("AfficheTableType: Table ") + nom_table + QStringLiteral(" non trouvee !!"),
                           Plateforme::Boutons::OK, QStringLiteral("Attention"));
        return 0;
    }

    // From here on a failing step is skipped.
    QString texte;
    bool non_lu = false;
    // The read the rows come from, when they come from one file.
    Disque::Lecture lecture;
    for (const auto& t : tables) {
        try {
            const QString fichier = la_table->VisuMultiTable
                                        ? t->NomFichier + no_instances
                                        : dossier_pere + '\\' + t->BasenameFichier + no_instances;
            if (t->AffichageMultiFichier) {
                fusion = true;
                if (modeFonction != QLatin1String("MULTI_BASE")) modeFonction = QStringLiteral("MULTI_TABLE");
                const QString dossier =
                    dossier_pere.isEmpty() ? etat.G_AppPath : etat.G_AppPath + '\\' + dossier_pere;
                const QString motif = QString(t->BasenameFichier).replace(QLatin1String("$*"), QLatin1String("*"));
                for (const QString& nom : Disque::Liste(dossier, motif)) {
                    try {
                        const QString contenu = m_bd.GetContenuUneBD(dossier + '\\' + nom, *t, true);
                        if (m_bd.EstNonLu(dossier + '\\' + nom)) non_lu = true;
                        if (!contenu.isEmpty()) Ajoute(texte, contenu);
                    } catch (...) {
                    }
                }
            } else if (sous_table) {
                Ajoute(texte, m_bd.GetContenuUnChampTablo(ValeurA(tab_val_pere, indice_attr_pere), *la_table));
            } else if (texte_tablo) {
                Ajoute(texte, m_bd.GetContenuUnChampTablo(no_instances, *la_table));
            } else {
                const QString chemin = etat.G_AppPath + '\\' + fichier;
                Ajoute(texte, m_bd.GetContenuUneBD(chemin, *t, true));
                if (tables.size() == 1) lecture = Disque::DerniereLecture(chemin);
                // A file that could not be read whole shows, locked, what it gave: nothing.
                if (m_bd.EstNonLu(chemin)) non_lu = true;
            }
        } catch (...) {
        }
    }

    if (!controle) return 0;
    const bool stock = reinit_stock && EstTableStock(*la_table);
    try {
        if (stock)
            if (const auto& f = G_FonctionsTableur().put_texte_actualise) f(*controle, *la_table);
    } catch (...) {
    }
    try {
        controle->Initialisation(m_bd, la_table, no_instances, barre_outils, la_table->BoutonsStyles, modeFonction,
                                 table_pere, tab_val_pere, indice_tableur);
    } catch (...) {
    }
    auto etape = [](auto&& f) {
        try {
            f();
        } catch (...) {
        }
    };
    if (fusion) etape([&] { controle->PutVerrouille(true); });
    if (stock) etape([&] { HoteLiaison::Courant().InitialisationStock(); });
    etape([&] { controle->InitFonctions(); });
    etape([&] { controle->InitColonnesAvecRegistre(); });
    etape([&] { controle->InitFiltres(); });
    etape([&] { controle->InitFiltresPredefinis(); });
    // A grid is editable only under the table's full write state (and the parent's); a
    // top-level grid is locked by the same rule, a merged one stays locked.
    const bool verrou = fusion || non_lu || !GrilleModifiable(*la_table, table_pere.get(), Verrouillage);
    if (table_pere || verrou) etape([&] { controle->PutVerrouille(verrou); });
    etape([&] { controle->RefreshBoutonsMenu(); });
    // The filters took their lists from the text just read; from here the grid holds the
    // rows, and the text is only kept by this opening until they are in: the load takes it,
    // and gives it back piece by piece.
    m_bd.OublieDernierFichierLu();
    controle->G_LectureLignes = lecture;
    long n = 0;
    {
        // The rows' pictures and documents are looked for in a few folders: each is read once.
        const Disque::Operation run;
        etape([&] { n = controle->AddLignes(std::move(texte), false, avec_wait, true, true); });
    }
    return n;
}
