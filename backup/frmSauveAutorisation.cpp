/*
 * Asks a web page whether the online backup service may be used and, for a restore, lists the
 * saved files on the server and lets the user pick a date. Autorise opens the window; its first
 * showing sends the request, PageRecue passes the page's title to TraiteTexte, and an accepted
 * restore goes on to RechercheSauvegardes, then waits for Restaurer_Click. Results are left in
 * fields of the application object, not in the window's return code. Arret is shared by the steps:
 * reject sets it, and the page handler and the server object use it to stop.
 */
#include "backup/frmSauveAutorisation.h"

#include "backup/OperationsSauvegarde.h"
#include "core/Collection.h"
#include "core/Dates.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/ModuleParamsRegion.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassDescAttrInternet.h"
#include "core/modele/ClassTable.h"
#include "business/tresorerie/TablesTresorerie.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "core/services/DiversParametres.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "web/ErreurReseau.h"
#include "web/RequetesMySql.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Plateforme;

// Returns a reference to the one stored value, so a caller can change the delay for later
// requests. The default of 60000 ms is one minute without any data before the request is dropped.
int& frmSauveAutorisation::DelaiMs() {
    static int delai = 60000;
    return delai;
}

frmSauveAutorisation::frmSauveAutorisation(QWidget* parent) : QDialog(parent) {
    OperationsSauvegarde::PrepareFenetre(*this, QStringLiteral("Connexion en cours ..."));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* l = new QVBoxLayout(this);
    LabMess = new QLabel(QStringLiteral("Autorisation"), this);
    LabMess->setAlignment(Qt::AlignCenter);
    ProgressBarRecherche = new QProgressBar(this);
    FramePatientez = new QFrame(this);
    FramePatientez->setStyleSheet(QStringLiteral("background-color: yellow"));
    auto* p = new QVBoxLayout(FramePatientez);
    p->addWidget(new QLabel(QStringLiteral("Veuillez patienter .."), FramePatientez));
    p->addWidget(new QLabel(QStringLiteral("Recherche en cours de vos sauvegardes sur nos serveurs"), FramePatientez));
    FramePatientez->hide();
    ListeSauvegardes = new ControlTableur(this);
    ListeSauvegardes->hide();
    Restaurer = new QPushButton(QStringLiteral("Restaurer"), this);
    // Shown only once the server has been searched: before that there is nothing to choose.
    Restaurer->hide();
    Annuler = new QPushButton(QStringLiteral("Annuler"), this);
    for (QWidget* w : std::initializer_list<QWidget*>{LabMess, ProgressBarRecherche, FramePatientez, ListeSauvegardes,
                                                      Restaurer, Annuler})
        l->addWidget(w);
    connect(Annuler, &QPushButton::clicked, this, &frmSauveAutorisation::reject);
    connect(Restaurer, &QPushButton::clicked, this, &frmSauveAutorisation::Restaurer_Click);
}

void frmSauveAutorisation::Initialisation(const QString& mode) {
    const auto& a = G_frmMain().G_Application;
    Email = a ? a->Archivage_Email : QString();
    Mode = mode;
    Arret = false;
    // Only a restore shows the list; other modes keep a small waiting window that closes by itself
    // once an answer is recognised.
    if (Mode == QLatin1String("RESTORE")) {
        FramePatientez->show();
        LabMess->setText(QStringLiteral("Etape 1/2: Connexion ..."));
        setWindowTitle(QStringLiteral("Choix de la sauvegarde à restaurer"));
        ListeSauvegardes->show();
        InitListeSauvegardes();
        resize(Twips::VersPixels(6000), Twips::VersPixels(6000));
    } else {
        LabMess->setText(QStringLiteral("Veuillez patienter ..."));
        setWindowTitle(QStringLiteral("Connexion en cours ..."));
    }
    ProgressBarRecherche->setRange(0, 3);
    ProgressBarRecherche->setValue(0);
}

ClassApplication* frmSauveAutorisation::Autorise(QWidget* owner, const QString& mode) {
    ClassApplication* a = G_frmMain().G_Application.get();
    if (!a) return nullptr;
    // A folder from an earlier session must not pass for the answer of this one, since the field
    // is tested afterwards. The result of exec is not used: null means only that there is no
    // application.
    a->Archivage_Dossier.clear();
    frmSauveAutorisation autorisation(owner);
    autorisation.Initialisation(mode);
    autorisation.exec();
    return a;
}

void frmSauveAutorisation::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (m_envoye) return;
    m_envoye = true;
    QTimer::singleShot(0, this, &frmSauveAutorisation::Envoie);
}

void frmSauveAutorisation::Envoie() {
    const auto& a = G_frmMain().G_Application;
    // Without a page nothing is asked: the user closes the window.
    if (!a || a->Archivage_URL_autorisation.isEmpty()) return;
    // Filled by position, so the order of these values must follow the fields of Demande.
    SauvegardeEnLigne::Demande d{Email,
                                 SauvegardeEnLigne::ModeDemande(Mode),
                                 Divers::NomOrdinateur(),
                                 Divers::LitDateInstall(),
                                 ModuleParamsRegion::ParamRegional(ModuleParamsRegion::NomPays),
                                 Dates::HeureCourante()};
    if (!m_reseau) m_reseau = new QNetworkAccessManager(this);
    // The address is already encoded, so it is parsed as such rather than encoded a second time.
    QNetworkRequest requete(
        QUrl::fromEncoded(SauvegardeEnLigne::AdresseAutorisation(a->Archivage_URL_autorisation, d).toUtf8()));
    requete.setTransferTimeout(DelaiMs());
    // An old answer kept in a cache must not stand for an authorisation.
    requete.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply* r = m_reseau->get(requete);
    connect(r, &QNetworkReply::finished, this, [this, r] { PageRecue(r); });
}

void frmSauveAutorisation::PageRecue(QNetworkReply* r) {
    // The reply is still sending its signal, so it is deleted later, not at once. It is released
    // even when the window was closed in between and the page is ignored.
    r->deleteLater();
    if (Arret) return;
    const int statut = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (r->error() != QNetworkReply::NoError || statut >= 400) {
        // Waiting on would only hide it: the user is told which service failed.
        MsgBox(QStringLiteral("Le service de sauvegarde ne répond pas (") + r->url().host() + QStringLiteral(") : ") +
                   TexteErreurReseau(*r),
               Boutons::OK, QString(), Icone::Aucune, this);
        reject();
        return;
    }
    // The service answers in the title of its page; the rest of the page is not used.
    const QString titre = RequetesMySql::TitrePage(r->readAll());
    TraiteTexte(titre);
    // A page without an answer leaves the window waiting for the user.
    if (isVisible() && !m_verrou && !SauvegardeEnLigne::AnalyseReponse(titre).reponse)
        LabMess->setText(QStringLiteral("Réponse du service non reconnue"));
}

void frmSauveAutorisation::TraiteTexte(const QString& texte) {
    // The message box and the listing below can let events through, and this lock turns away a
    // second answer meanwhile. An unknown answer returns before the lock is set, so a later one
    // can still be handled.
    if (m_verrou) return;
    const SauvegardeEnLigne::Autorisation rep = SauvegardeEnLigne::AnalyseReponse(texte);
    if (!rep.reponse) return;
    m_verrou = true;
    ProgressBarRecherche->setValue(ProgressBarRecherche->maximum());
    auto& a = G_frmMain().G_Application;
    if (!rep.message.isEmpty()) MsgBox(rep.message, Boutons::OK, QString(), Icone::Aucune, this);
    if (rep.acceptee && a) SauvegardeEnLigne::Enregistre(rep, *a);
    // Enregistre comes first because this test reads the application's fields for the date and
    // folder. Only this case keeps the window open for a choice.
    if (Mode == QLatin1String("RESTORE") && rep.acceptee && a && !a->Archivage_Date.isEmpty() &&
        !a->Archivage_Dossier.isEmpty()) {
        RechercheSauvegardes();
        m_verrou = false;
        return;
    }
    m_verrou = false;
    // A refusal also closes with accept: the caller learns the outcome from the application's
    // fields.
    accept();
}

void frmSauveAutorisation::RechercheSauvegardes() {
    auto& a = G_frmMain().G_Application;
    LabMess->setText(QStringLiteral("Etape 2/2: Recherche des sauvegardes..."));
    ProgressBarRecherche->setRange(0, 100);
    ProgressBarRecherche->setValue(0);
    // Kept in a member so that reject can find the running session. The application must exist
    // here; TraiteTexte has checked it.
    m_serveur = std::make_unique<ServeurSauvegarde>(*a);
    m_serveur->Arret = &Arret;
    m_serveur->Progression = [this] {
        if (ProgressBarRecherche->value() < ProgressBarRecherche->maximum())
            ProgressBarRecherche->setValue(ProgressBarRecherche->value() + 1);
    };
    QStringList fichiers, refuses;
    const bool ok = m_serveur->Liste(fichiers, refuses);
    // A failed listing leaves no earlier list to restore from.
    a->Archivage_Liste_fichiers_FTP = std::make_shared<Collection<QString>>();
    if (ok)
        for (const QString& f : fichiers) a->Archivage_Liste_fichiers_FTP->Add(f);
    Fichiers = ok ? fichiers : QStringList();
    // A stop by the user is not reported as an error.
    if (!ok && !Arret) MsgBox(m_serveur->Erreur, Boutons::OK, QString(), Icone::Aucune, this);
    if (ok && !refuses.isEmpty())
        MsgBox(QStringLiteral("Noms refusés sur le serveur de sauvegarde (ignorés) :\r\n") + refuses.join("\r\n"),
               Boutons::OK, QStringLiteral("Attention"), Icone::Aucune, this);
    // Also called after a failure, with Fichiers empty, so that no earlier backup stays in the
    // grid.
    ChargeListeSauvegardes();
    m_serveur->Ferme();
    ProgressBarRecherche->setValue(ProgressBarRecherche->maximum());
    // The window was closed during the listing; its controls are left as they are.
    if (Arret) return;
    LabMess->setText(QStringLiteral("Veuillez choisir la sauvegarde à restaurer"));
    FramePatientez->hide();
    Restaurer->show();
}

std::shared_ptr<ClassTable> frmSauveAutorisation::CreeTableListeSauvegardes() {
    static const QString nom = QStringLiteral("InTeRnE_ListeSauvegardes");
    // The shared settings of an internal list, its dates shown the most recent first.
    auto t = TablesTresorerie::NouvelleTableInterne(nom, QStringLiteral("Liste des sauvegardes"), true);
    t->TriInitialAscendant = false;
    struct Champ {
        const char *nom, *type;
        short longueur;
        const char *libelle, *aide;
        bool montre;
    };
    // The order matters: Date is the second column, and ChargeListeSauvegardes and Restaurer_Click
    // count on it when they write and read a line.
    const Champ champs[] = {
        {"ClE_InTeRnE", "CHAINE", 0, "", "", false},
        {"Date", "DATE", 17, "Date sauvegarde", "", true},
        {"Ordinateur", "CHAINE", 18, "Ordinateur", "Ordinateur ayant effectué la sauvegarde", false},
        {"Utilisateur", "CHAINE", 12, "Utilisateur", "Utilisateur ayant effectué la sauvegarde", false},
        {"AdresseIP", "CHAINE", 15, "Adresse IP", "Adresse IP de l'ordinateur ayant effectué la sauvegarde", false},
    };
    for (const Champ& c : champs) {
        auto a = std::make_shared<ClassAttribut>();
        a->Nom = QString::fromUtf8(c.nom);
        a->TypeAttr = QString::fromUtf8(c.type);
        a->Longueur = c.longueur;
        a->Libelle = QString::fromUtf8(c.libelle);
        a->AideEnLigne = QString::fromUtf8(c.aide);
        // Counted before the attribute is added, so the indexes run from 1 to 5.
        a->indice = short(t->ListeAttribut.Count() + 1);
        TablesTresorerie::InitAttributInterne(*a);
        if (!c.montre) {
            a->Visible = false;
            a->DescInternet->SurInternet = a->DescInternet->DetailTablo = false;
        }
        if (a->Nom == QLatin1String("AdresseIP")) a->LargeurColonne = 0;
        t->ListeAttribut.Add(a, a->Nom);
    }
    return TablesTresorerie::EnregistreTableInterne(G_frmMain().G_ListeTables, t);
}

void frmSauveAutorisation::InitListeSauvegardes() {
    ControlBD* bd = G_frmMain().ControlBD;
    // Loading and choosing both test TableListe, and no line is added or read when it is null.
    TableListe = CreeTableListeSauvegardes();
    if (!bd || !TableListe) return;
    ListeSauvegardes->Initialisation(*bd, TableListe, QString(), true, false, QStringLiteral("STANDARD"), nullptr,
                                     QString(), -1);
    ListeSauvegardes->InitFonctions();
    ListeSauvegardes->InitColonnesAvecRegistre();
    ListeSauvegardes->RefreshBoutonsMenu();
}

void frmSauveAutorisation::ChargeListeSauvegardes() {
    QString dump;
    for (const QString& f : Fichiers) dump += f + QStringLiteral("\r\n");
    Disque::EcritTexte(Disque::DossierCourant() + QStringLiteral("\\dump_save.txt"), dump);
    QStringList lignes;
    // Each line starts with a tab, so the key column stays empty and the date falls in the second
    // one: a backup shown as D gives a tab, then D.
    for (const QString& d : SauvegardeEnLigne::Dates(Fichiers)) lignes << '\t' + SauvegardeEnLigne::DateAffichee(d);
    ListeSauvegardes->Clear();
    // The table's initial sort shows the most recent backup first.
    if (!lignes.isEmpty() && TableListe) ListeSauvegardes->AddLignes(lignes.join(QStringLiteral("\r\n")), false, false, false, false);
}

void frmSauveAutorisation::Restaurer_Click() {
    auto& a = G_frmMain().G_Application;
    if (!a) return;
    // Cleared first, so each return below without a confirmed choice leaves no date to restore.
    a->Archivage_Date_a_restaurer.clear();
    const QString ligne = TableListe ? ListeSauvegardes->GetLigneCourante(true) : QString();
    if (ligne.isEmpty()) {
        MsgBox(QStringLiteral("Veuillez choisir une sauvegarde à restaurer !"), Boutons::OK, QStringLiteral("Attention"),
               Icone::Aucune, this);
        return;
    }
    // Field 1, counted from 0, is the Date column: a line made of a tab then D gives D, which
    // DateStockee turns back into the stored form.
    const QString date = ligne.section('\t', 1, 1);
    const QString stockee = SauvegardeEnLigne::DateStockee(date);
    if (stockee.isEmpty()) return;
    if (MsgBox(QStringLiteral("Voulez-vous restaurer la sauvegarde du ") + date + QStringLiteral(" ?\r\n\r\n") +
                   QStringLiteral("ATTENTION: TOUTES LES DONNEES du logiciel vont être remplacées par la sauvegarde du ") +
                   date,
               Boutons::OuiNon, QStringLiteral("Confirmation"), Plateforme::Reponse::Non, Icone::Aucune, this) != Reponse::Oui)
        return;
    // frmRestaureInternet reads this field to choose the versions and to name its folder.
    a->Archivage_Date_a_restaurer = stockee;
    accept();
}

void frmSauveAutorisation::reject() {
    if (m_serveur && m_serveur->Session.Internet.StillExecuting() &&
        MsgBox(QStringLiteral("Connexion en cours ... Confirmez-vous l'arrêt de la connexion ?"), Boutons::OuiNon,
               QStringLiteral("ATTENTION"), Icone::Aucune, this) != Reponse::Oui)
        return;
    // Tells a listing in progress to stop and makes PageRecue ignore a page that comes later.
    Arret = true;
    QDir::setCurrent(Disque::Local(G_frmMain().G_AppPath));
    QDialog::reject();
}
