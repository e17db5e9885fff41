#include "backup/frmImportTable.h"

#include "core/Remplacement.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/cabinet/ControlCAB.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/services/Look.h"
#include "core/services/MultiUser.h"
#include "engine/dialogues/ChoixBD.h"
#include "grid/ControlTableur.h"
#include "platform/Couleurs.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QSet>
#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmImportTable::frmImportTable(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Importation complète de la table"));
    QPalette p = palette();
    p.setColor(QPalette::Window, Couleurs::VersQColor(Look::CouleurFondPanneau()));
    setPalette(p);
    setAutoFillBackground(true);
    LabTexte1 = new QLabel(QStringLiteral("Cette fonction permet d'importer et de "), this);
    LabTexte2 = new QLabel(QStringLiteral("remplacer la table courante"), this);
    QFont f = LabTexte2->font();
    f.setBold(true);
    f.setUnderline(true);
    LabTexte2->setFont(f);
    LabTexte3 = new QLabel(QStringLiteral("à partir d'un fichier CAB."), this);
    Continuer = new QPushButton(QStringLiteral("Continuer >>"), this);
    Annuler = new QPushButton(QStringLiteral("Annuler"), this);
    auto* colonne = new QVBoxLayout(this);
    for (QLabel* l : {LabTexte1, LabTexte2, LabTexte3}) colonne->addWidget(l);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(Continuer);
    boutons->addWidget(Annuler);
    colonne->addLayout(boutons);
    connect(Continuer, &QPushButton::clicked, this, &frmImportTable::Continuer_Click);
    connect(Annuler, &QPushButton::clicked, this, &QDialog::reject);
}

void frmImportTable::Continuer_Click() {
    hide();
    const EtatApplication& etat = G_frmMain();
    const std::shared_ptr<ClassTable> table = etat.G_TableCourante;
    if (!table) return;
    const QString fichier = ChoixBD::ChoisirUnFichier(QStringLiteral("OUVRIR"), QStringLiteral("CAB"), QString(),
                                                      table->dossier);
    if (fichier.isEmpty() || !Disque::EstFichier(fichier)) return;
    if (Plateforme::MsgBox(QStringLiteral("Démarrer l'importation et la remplacement des données actuelles ?"),
                           Plateforme::Boutons::OuiNon, QStringLiteral("Confirmation"), Plateforme::Reponse::Non) != Plateforme::Reponse::Oui)
        return;
    QStringList ignores;
    const QString erreur = RemplaceTable(fichier, table, &ignores);
    if (erreur.isEmpty())
        Plateforme::MsgBox(QStringLiteral("Import terminé !!") + FichiersIgnores(*table, ignores), Plateforme::Boutons::OK,
                           QStringLiteral(" "));
    else
        Plateforme::MsgBox(erreur + FichiersIgnores(*table, ignores), Plateforme::Boutons::OK, QStringLiteral("Attention"));
    accept();
}

namespace {

// The tables whose records a table's own files hold: the table, and every table its TABLE
// and INFOS fields name, at any depth.
QList<const ClassTable*> TablesDescendantes(const ClassTable& table) {
    QList<const ClassTable*> tables{&table};
    for (qsizetype i = 0; i < tables.size(); ++i) {
        for (const auto& a : tables.at(i)->ListeAttribut) {
            const QString type = a ? a->TypeAttr.toUpper() : QString();
            if (!type.startsWith(QLatin1String("TABLE")) && !type.startsWith(QLatin1String("INFOS"))) continue;
            const auto* fille = G_frmMain().G_ListeTables.Find(a->TypeAttr.section(':', 1, 1));
            if (fille && *fille && !tables.contains(fille->get())) tables << fille->get();
        }
    }
    return tables;
}

bool SeptChiffres(QStringView t) {
    return t.size() == 7 && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; });
}

// Every run of exactly seven digits of a text: the instance numbers its records name.
void Numeros(const QString& texte, QSet<QString>& numeros) {
    qsizetype debut = -1;
    for (qsizetype i = 0; i <= texte.size(); ++i) {
        const bool chiffre = i < texte.size() && texte.at(i).isDigit() && texte.at(i).unicode() < 128;
        if (chiffre && debut < 0) debut = i;
        if (!chiffre && debut >= 0) {
            if (i - debut == 7) numeros.insert(texte.mid(debut, 7));
            debut = -1;
        }
    }
}

// The instance number an attachment's name carries ("Photos\P0000012T.jpg",
// "Documents\D0000012_fichiers\image.png", "Courbes\I0000012.jpg"); "" for any other name.
QString NumeroPiece(const QString& relatif) {
    const QStringList parties = relatif.split('\\');
    if (parties.size() < 2) return QString();
    const QString& dossier = parties.at(0);
    const QString& nom = parties.at(1);
    const auto apres = [&](int n) { return QStringView(nom).mid(n, 7); };
    if (dossier.compare(QLatin1String("Photos"), Qt::CaseInsensitive) == 0 && parties.size() == 2) {
        if (nom.startsWith(QLatin1String("PL")) && SeptChiffres(apres(2))) return apres(2).toString();
        if (nom.startsWith('P') && SeptChiffres(apres(1))) return apres(1).toString();
    } else if (dossier.compare(QLatin1String("Documents"), Qt::CaseInsensitive) == 0) {
        if (nom.startsWith('D') && SeptChiffres(apres(1)) && (parties.size() == 2 || nom.mid(8) == QLatin1String("_fichiers")))
            return apres(1).toString();
    } else if (dossier.compare(QLatin1String("Courbes"), Qt::CaseInsensitive) == 0 && parties.size() == 2) {
        if (nom.startsWith('I') && SeptChiffres(apres(1))) return apres(1).toString();
    }
    return QString();
}

} // namespace

QStringList frmImportTable::FichiersDeLaTable(const QString& dossier, const ClassTable& table, QStringList& ignores) {
    const QList<const ClassTable*> tables = TablesDescendantes(table);
    QStringList retenus, pieces;
    QSet<QString> numeros;
    for (const QString& f : Remplacement::Fichiers(dossier)) {
        bool retenu = f == table.BasenameFichier;
        // A child record's file: its table's name and the record's number.
        for (qsizetype i = 1; !retenu && i < tables.size(); ++i) {
            const QString& base = tables.at(i)->BasenameFichier;
            retenu = !base.isEmpty() && f.startsWith(base) && SeptChiffres(QStringView(f).mid(base.size()));
        }
        if (retenu) {
            retenus << f;
            Numeros(Disque::LitTexte(dossier + '\\' + f).value_or(QString()), numeros);
        } else if (!NumeroPiece(f).isEmpty()) {
            pieces << f;
        } else {
            ignores << f;
        }
    }
    // Attachments come only with the records that name them.
    if (!retenus.contains(table.BasenameFichier)) {
        ignores = Remplacement::Fichiers(dossier);
        return {};
    }
    for (const QString& f : pieces) {
        if (numeros.contains(NumeroPiece(f))) retenus << f;
        else ignores << f;
    }
    return retenus;
}

QString frmImportTable::RemplaceTable(const QString& fichier, const std::shared_ptr<ClassTable>& table,
                                      QStringList* ignores) {
    const EtatApplication& etat = G_frmMain();
    // Only a user who may write the table and holds its lock replaces its files.
    if (!table->ModeEcriture || !table->Modification_tmp || table->dossier.isEmpty()) {
        return QStringLiteral("Importation impossible: la table ") + table->Libelle +
               QStringLiteral(" n'est pas ouverte en écriture !!");
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString utilisateur = etat.G_AppPath + '\\' + MultiUser::G_Utilisateur;
    const QString preparation = utilisateur + QStringLiteral("\\import_table");
    const QString cote = utilisateur + QStringLiteral("\\import_table_ancien");
    for (const QString& d : {preparation, cote})
        if (Disque::EstDossier(d)) Disque::SupprimeDossier(d);
    QString erreur;
    // The whole cabinet is read before any file of the table changes.
    if (!G_ControlCAB().ExtractCAB(fichier, preparation)) {
        erreur = QStringLiteral("Erreur lors de la lecture du fichier ") + fichier + QStringLiteral(" : la table est restée telle quelle.");
    } else {
        QStringList dossiers, hors_table;
        const QString cible = etat.G_AppPath + '\\' + table->dossier;
        QList<Remplacement::Etape> etapes;
        for (const QString& f : FichiersDeLaTable(preparation, *table, hors_table))
            etapes.append({preparation + '\\' + f, cible + '\\' + f, QString()});
        if (ignores) *ignores = hors_table;
        if (etapes.isEmpty()) {
            QApplication::restoreOverrideCursor();
            for (const QString& d : {preparation, cote}) Disque::SupprimeDossier(d);
            return QStringLiteral("Importation impossible: le fichier ") + fichier +
                   QStringLiteral(" ne contient pas le fichier de la table ") + table->Libelle + QStringLiteral(" (") +
                   table->BasenameFichier + QStringLiteral("), rien n'a été remplacé.");
        }
        for (const char* d : {"Courbes", "Documents", "Photos", "Archives"}) dossiers << cible + '\\' + QLatin1String(d);
        Disque::CreeDossier(cote);
        const QString echec = Remplacement::Remplace(etapes, cote);
        if (!echec.isEmpty())
            erreur = QStringLiteral("Erreur lors du remplacement de ") + echec +
                     QStringLiteral(" : la table est restée telle quelle.");
        for (const QString& d : dossiers)
            if (!Disque::EstDossier(d)) Disque::CreeDossier(d);
    }
    for (const QString& d : {preparation, cote}) Disque::SupprimeDossier(d);
    if (erreur.isEmpty() && etat.ControlTableur) etat.ControlTableur->G_DonneesModifies = false;
    if (erreur.isEmpty()) etat.AfficheTable(table->NomTable, true, true, false);
    QApplication::restoreOverrideCursor();
    return erreur;
}

QString frmImportTable::FichiersIgnores(const ClassTable& table, const QStringList& ignores) {
    if (ignores.isEmpty()) return QString();
    QStringList noms = ignores.mid(0, 20);
    if (ignores.size() > 20) noms << QStringLiteral("...");
    return QStringLiteral("\r\n\r\nFichiers de l'archive non importés (ils ne sont pas de la table ") + table.Libelle +
           QStringLiteral(") : ") + noms.join(QStringLiteral(", "));
}

void frmImportTable::Ouvre() {
    frmImportTable f(G_frmMain().Fenetre);
    f.exec();
}
