/*
 * Lists the tables kept on one MySQL database and asks its server to update their schema.
 * Initialisation must name the database before the window is first shown, since that first showing
 * fills the tree and decides whether the update button is usable. A click then goes through the
 * tree: for each table it writes a schema file, places it in the interface folder and posts a
 * request to the schema page. The requests run at the same time, and each answer goes to its
 * table's own tab. A count of pending requests lets the window ask before it is closed too early.
 */
#include "web/frmSchemaMySql.h"

#include "core/Dates.h"
#include "core/Codec.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/services/Look.h"
#include "core/services/MultiUser.h"
#include "platform/Couleurs.h"
#include "platform/Messages.h"
#include "platform/fenetres/Fond.h"
#include "platform/fenetres/PageInerte.h"
#include "web/ControlBD_MySql.h"
#include "web/ErreurReseau.h"
#include "web/RequetesMySql.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

frmSchemaMySql::frmSchemaMySql(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Mise à jour du schéma de ma BD MySql"));
    auto* l = new QVBoxLayout(this);
    auto* haut = new QHBoxLayout;
    haut->addWidget(new QLabel(QStringLiteral("Liste des tables de la base de données MySql"), this));
    la_bd = new QLabel(this);
    la_bd->setStyleSheet(QStringLiteral("background: #FFFFC0"));
    haut->addWidget(la_bd);
    l->addLayout(haut);
    ListeTables = new QTreeWidget(this);
    ListeTables->setHeaderHidden(true);
    l->addWidget(ListeTables);
    MajSchema = new QPushButton(QStringLiteral("Mettre à jour le schéma"), this);
    l->addWidget(MajSchema);
    message = new QLabel(this);
    message->setStyleSheet(QStringLiteral("background: white"));
    message->hide();
    l->addWidget(message);
    TabStrip1 = new QTabWidget(this);
    // Room for the server's answer under each table's tab: lines of some words, as the page
    // writes them.
    const QFontMetrics fm = TabStrip1->fontMetrics();
    TabStrip1->setMinimumSize(fm.averageCharWidth() * 80, fm.height() * 18);
    l->addWidget(TabStrip1, 1);
    Quitter = new QPushButton(QStringLiteral("Quitter"), this);
    l->addWidget(Quitter);
    connect(MajSchema, &QPushButton::clicked, this, &frmSchemaMySql::MajSchema_Click);
    connect(Quitter, &QPushButton::clicked, this, &frmSchemaMySql::reject);
}

void frmSchemaMySql::Initialisation(const QString& id) { id_bd = id; }

void frmSchemaMySql::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The list is built at the first showing only: hiding and showing the window again keeps the
    // tree and the answers already received.
    if (!m_charge) Charge();
    m_charge = true;
}

void frmSchemaMySql::Charge() {
    Plateforme::FondUni(this, Couleurs::VersQColor(Look::CouleurFondFenetre()));
    la_bd->setText(id_bd);
    ListeTables->clear();
    QStringList vus;
    for (const auto& t : G_frmMain().G_ListeTables) {
        // The database is matched by its exact text, so id_bd has to be "INTRANET" or "INTERNET"
        // as stored in the table.
        if (!t->TableDansBaseMySql || t->Base_INTRANET_ou_INTERNET != id_bd) continue;
        const QString nom = RequetesMySql::NomMySql(*t);
        // A MySQL name met twice names one table: listed once.
        if (vus.contains(nom)) continue;
        vus << nom;
        auto* racine = new QTreeWidgetItem(ListeTables, {t->Libelle + "(" + nom + ")"});
        // The visible text is a label, so the table's own name is kept beside it. MajSchema_Click
        // uses it to find the table again.
        racine->setData(0, Qt::UserRole, t->NomTable);
        for (const auto& a : *t->ListeAttribut) new QTreeWidgetItem(racine, {a->Libelle});
    }
    const auto& appli = G_frmMain().G_Application;
    // Without an application object the page counts as empty, which leads to the disabled button
    // below. The lack of tables is tested first, so its message wins when both are missing.
    const QString page = !appli ? QString() : id_bd == QLatin1String("INTRANET") ? appli->PhpSchema : appli->PhpSchemaInt;
    if (vus.isEmpty()) {
        MajSchema->setEnabled(false);
        message->setText("Aucune table déclarée sur " + id_bd);
        message->show();
    } else if (page.isEmpty()) {
        MajSchema->setEnabled(false);
        message->setText("La procedure Php de mise à jour du schéma " + id_bd + " n'est pas initialisée");
        message->show();
    } else {
        MajSchema->setEnabled(true);
        message->hide();
    }
}

// Sends the requests without waiting for one to end before preparing the next. Writing and placing
// the files happens inside the loop; the answers come later, through the event loop, in no fixed
// order.
void frmSchemaMySql::MajSchema_Click() {
    const auto& appli = G_frmMain().G_Application;
    if (!appli) return;
    const RequetesMySql::Connexion c = RequetesMySql::ConnexionDe(*appli, id_bd);
    if (!m_reseau) m_reseau = new QNetworkAccessManager(this);
    const QString& user = MultiUser::G_Utilisateur;
    const QString dossier = ControlBD_MySql::DossierUtilisateur();
    if (!Disque::EstDossier(dossier)) Disque::CreeDossier(dossier);
    for (int i = 0; i < ListeTables->topLevelItemCount(); ++i) {
        QTreeWidgetItem* noeud = ListeTables->topLevelItem(i);
        const auto* table = G_frmMain().G_ListeTables.Find(noeud->data(0, Qt::UserRole).toString());
        // The tree holds names, not pointers, so a table that can no longer be found is passed
        // over.
        if (!table) continue;
        const ClassTable& t = **table;
        QTextBrowser* page;
        // A second click reuses the tabs of the first by row number, instead of adding a new set.
        if (i < Pages.size()) {
            page = Pages[i];
        } else {
            page = new PageInerte(TabStrip1);
            Pages << page;
            TabStrip1->addTab(page, noeud->text(0));
        }
        page->clear();
        QString noms, types;
        RequetesMySql::GetListeEtTypeAttrMySql(t, noms, types);
        // The local file has a fixed name per table, while the remote one carries the user, so
        // that two users do not overwrite each other's file. For a table CLIENT and a user U1:
        // "schema_CLIENT_put" here, "schema_CLIENT_U1" in the interface folder.
        const QString local = "schema_" + t.NomTable + "_put";
        const QString distant = "schema_" + t.NomTable + "_" + user;
        const QString chemin = dossier + "\\" + local;
        // Clears the file left by an earlier run, which has the same name.
        if (Disque::Existe(chemin)) Disque::Supprime(chemin);
        const bool ecrit = Disque::EcritTexte(chemin, noms + QLatin1Char('\n') + types);
        if (!ecrit || !ControlBD_MySql::PlaceFichier(id_bd == QLatin1String("INTRANET"), c.interface, distant,
                                                     dossier, local)) {
            // The page would read an old schema or none: it is not called.
            page->setPlainText("Le fichier du schéma de " + t.NomTable +
                               " n'a pas pu être placé : mise à jour non demandée.");
            continue;
        }
        // The connection entries come first, then those of this table. The page is given the
        // remote file name, under which the file was just placed, and not the local one.
        RequetesMySql::Cles k = RequetesMySql::BlocConnexion(c);
        k << qMakePair(QStringLiteral("nom_table"), RequetesMySql::NomMySql(t))
          << qMakePair(QStringLiteral("fichier_schema"), distant)
          << qMakePair(QStringLiteral("HR"), Dates::HeureCourante());
        const RequetesMySql::Requete demande = RequetesMySql::Demande(c.page_schema, k);
        // fromEncoded takes the address as already percent-encoded, so it must not be encoded a
        // second time.
        QNetworkRequest requete(QUrl::fromEncoded(demande.adresse.toUtf8()));
        // In milliseconds: a transfer with no progress for 60 seconds is aborted. It then finishes
        // with an error, so its tab shows a cause and the count below still comes down.
        requete.setTransferTimeout(60000);
        // Tells the server to read the body as form fields; PHP would not fill its POST variables
        // from an undeclared type.
        requete.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        QNetworkReply* r = m_reseau->post(requete, demande.corps);
        // Paired with the decrement in the finished handler, which runs after success, failure and
        // timeout alike. reject relies on this balance.
        ++m_en_cours;
        // The page is captured by value, so a late answer still reaches its own tab. The reply
        // belongs to the caller, and deleteLater frees it once this handler has returned.
        connect(r, &QNetworkReply::finished, this, [this, r, page] {
            r->deleteLater();
            --m_en_cours;
            const QByteArray corps = r->readAll();
            // A failure gives its cause, not the web server's own error page.
            if (r->error() != QNetworkReply::NoError)
                page->setPlainText(QStringLiteral("Erreur : ") + TexteErreurReseau(*r));
            else
                page->setHtml(Codec::DepuisAnsi(corps));
        });
    }
}

// Quitter, the Escape key and the window's close button all end up here, as QDialog turns a close
// into a reject. Returning without calling the base leaves the window open and the requests
// running; an idle window closes without a question.
void frmSchemaMySql::reject() {
    if (m_en_cours > 0 &&
        Plateforme::MsgBox(QStringLiteral("Vous allez interrompre la mise à jour du schéma de la base MySql !!\r\n"
                                          "VOULEZ-VOUS CONTINUER ?"),
                           Plateforme::Boutons::OuiNon, QStringLiteral("Attention"), Plateforme::Icone::Question,
                           this) != Plateforme::Reponse::Oui)
        return;
    QDialog::reject();
}
