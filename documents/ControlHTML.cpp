#include "documents/ControlHTML.h"

#include "core/fenetres/ApercuImpression.h"
#include "core/fenetres/ImprimanteCourante.h"

#include "controls/ControlBouton.h"
#include "controls/navigateur/ControlWebBrowser.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/fenetres/DiversProgrammes.h"
#include "core/modele/ClassApplication.h"
#include "core/services/DiversHtml.h"
#include "core/services/DiversParametres.h"
#include "core/services/MultiUser.h"
#include "documents/Impression.h"
#include "documents/LogiqueHTML.h"
#include "engine/dialogues/ChoixBD.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "platform/navigateur/Navigateur.h"
#include "platform/texteriche/TamponTexte.h"

#include <QPrinter>
#include <algorithm>

ControlHTML::ControlHTML(QWidget* parent) : QWidget(parent), fichier_tmp(new TamponTexte) {
    Modifier = new ControlBouton(this);
    Modifier->setGeometry(Twips::RectVersPixels(3480, 0, 1935, 375));
    Actualiser = new ControlBouton(this);
    Actualiser->setGeometry(Twips::RectVersPixels(6240, 0, 1575, 375));
    WebBrowser = new Navigateur(this);
    resize(Twips::TailleVersPixels(11655, 6180));
    Dispose();
    connect(Modifier, &ControlBouton::Click, this, &ControlHTML::Modifier_Click);
    connect(Actualiser, &ControlBouton::Click, this, &ControlHTML::Affiche);
    connect(WebBrowser, &Navigateur::NavigationTerminee, this, [this](bool) { emit FinAffichagePage(); });
}

ControlHTML::~ControlHTML() { delete fichier_tmp; }

void ControlHTML::Affiche() {
    if (m_fichier.isEmpty()) return;
    const QString local = Disque::Local(m_fichier);
    WebBrowser->Navigue(WebBrowser->AdresseFichier(local));
}

void ControlHTML::Initialisation(const QString& path_fichier, bool Modifiable, const QString& TypeAttr,
                                 bool PageDeFiche) {
    Modifier->Caption(QStringLiteral("Modifier avec Word"));
    Modifier->TypeBouton(QStringLiteral("OK"));
    Actualiser->Caption(QStringLiteral("Actualiser"));
    m_type = TypeAttr;
    m_vierge.reset();
    m_outil_lance = false;
    const LogiqueHTML::Page p = LogiqueHTML::Resout(path_fichier);
    m_base = p.base;
    if (p.incorrect) {
        Plateforme::MsgBox(QStringLiteral("Chemin d'acces incorrect: ") + p.base, Plateforme::Boutons::OK,
                           QStringLiteral("Attention"));
        return;
    }
    m_dossier = p.dossier;
    m_nom = p.nom;
    m_fichier = p.fichier;
    if (PageDeFiche) WebBrowser->ModeFiche(Disque::Local(G_frmMain().G_AppPath));
    bool lu = false;
    try {
        fichier_tmp->ChargeTexte(Divers::LitFichierTexte(m_fichier));
        lu = Divers::FichierExiste(m_fichier);
    } catch (const std::exception&) {
    }
    // A read-only field keeps no edit buttons, whether its page was there or not.
    if (!Modifiable || TypeAttr == QLatin1String("HTML:VAL")) {
        Modifier->hide();
        Actualiser->hide();
    }
    if (lu) {
        Affiche();
        Dispose();
        return;
    }
    if (Divers::FichierExiste(m_fichier)) {
        Plateforme::MsgBox(QStringLiteral("Erreur d'accés au document (vérifier qu'il n'est pas verrouillé)!"),
                           Plateforme::Boutons::OK, QStringLiteral("ATTENTION"));
    } else {
        const QString modele = G_frmMain().G_AppPath + QStringLiteral("\\vide.htm");
        fichier_tmp->Vide();
        try {
            if (Divers::FichierExiste(modele)) fichier_tmp->ChargeTexte(Divers::LitFichierTexte(modele));
        } catch (const std::exception&) {
        }
        Disque::CreeDossier(Divers::DossierDuFichier(m_fichier));
        if (Divers::EcritFichierTexte(fichier_tmp->Source(), m_fichier, Codec::Forme::Page))
            m_vierge = Disque::LitOctets(m_fichier);
    }
    Affiche();
    Dispose();
}

void ControlHTML::InitialisationURL(const QString& str_URL) {
    Modifier->hide();
    Actualiser->hide();
    Dispose();
    WebBrowser->Navigue(ControlWebBrowser::VersUrl(LogiqueHTML::AdresseAvecHeure(str_URL, ControlWebBrowser::HeureCourante())));
}

void ControlHTML::InitialisationDocument(const QString& chemin) {
    Modifier->hide();
    Actualiser->hide();
    m_type.clear();
    m_fichier = chemin;
    WebBrowser->ModeFiche(Disque::Local(G_frmMain().G_AppPath));
    Dispose();
    Affiche();
}

QUrl ControlHTML::AdresseDemandee() const { return WebBrowser->Adresse(); }

void ControlHTML::Modifier_Click() {
    const auto& appli = G_frmMain().G_Application;
    const LogiqueHTML::Outil o = LogiqueHTML::OutilDuType(m_type, appli ? appli->PathWORD : QString(),
                                                         appli ? appli->PathEXCEL : QString(),
                                                         appli ? appli->PathHTML : QString());
    QString outil = o.chemin;
    if (outil.isEmpty()) {
        const QString echantillon =
            G_frmMain().G_AppPath + u'\\' + MultiUser::G_Utilisateur + u'\\' + o.echantillon;
        if (!Divers::FichierExiste(echantillon)) Divers::EcritFichierTexte(QString(), echantillon);
        outil = Divers::ProgrammeAssocie(echantillon);
    }
    if (outil.isEmpty()) {
        Plateforme::MsgBox(o.message, Plateforme::Boutons::OK, QStringLiteral("Attention"));
        return;
    }
    bool attendre = false;
    // The tool may write the page after this window has closed: it stays, blank or not.
    m_outil_lance = true;
    Divers::LanceOutil(outil, u'"' + m_fichier + u'"', false, attendre);
}

bool ControlHTML::RetirePageVierge() {
    if (!m_vierge || m_outil_lance) return false;
    const std::optional<QByteArray> octets = Disque::LitOctets(m_fichier);
    if (!octets || *octets != *m_vierge || !Disque::Supprime(m_fichier)) return false;
    m_vierge.reset();
    return true;
}

bool ControlHTML::Imprimer(bool ChoixImprimante) {
    const std::unique_ptr<QPrinter> imprimante = ImpressionDocument::Imprimante(
        ChoixImprimante, this, [this](QPrinter& p) { WebBrowser->OrientePourLaPage(p); });
    if (!imprimante) return false;
    if (WebBrowser->Imprime(*imprimante)) return true;
    Plateforme::MsgBox(QStringLiteral("Erreur Impression : la page n'a pas pu être imprimée"), Plateforme::Boutons::OK,
                       QStringLiteral("Attention"));
    return false;
}

void ControlHTML::apercu() {
    QPrinter imprimante(QPrinter::HighResolution);
    ImprimanteCourante::Applique(imprimante);
    WebBrowser->OrientePourLaPage(imprimante);
    ApercuImpression::Ouvre(imprimante, this, [this](QPrinter& p) { WebBrowser->Imprime(p); });
}

void ControlHTML::MiseEnPage() {
    // The choice stays for the preview and the prints that follow.
    QPrinter imprimante(QPrinter::HighResolution);
    ImprimanteCourante::Applique(imprimante);
    if (WebBrowser->MiseEnPage(imprimante)) ImprimanteCourante::FixeMiseEnPage(imprimante.pageLayout());
}

QString ControlHTML::ChoisirUnFichier() {
    return ChoixBD::ChoisirUnFichier(QStringLiteral("OUVRIR"), QString(), QStringLiteral("*.htm;*.html"), QString());
}

void ControlHTML::CopiePageChoisie(const QString& choisi) {
    const QString haut = choisi.toUpper();
    if (choisi.size() < 5 || !(haut.endsWith(QLatin1String(".HTM")) || haut.endsWith(QLatin1String(".HTML")))) return;
    QString texte;
    Divers::CopiePageHtml(texte, choisi, m_base + QStringLiteral(".htm"), 0);
}

void ControlHTML::Dispose() {
    // The page starts below the buttons: its view is drawn over whatever it reaches.
    if (Modifier->isVisibleTo(this) || Actualiser->isVisibleTo(this)) {
        const int haut = std::max(Modifier->geometry().bottom(), Actualiser->geometry().bottom()) + 3;
        WebBrowser->setGeometry(0, haut, width(), qMax(0, height() - haut));
    } else {
        WebBrowser->setGeometry(0, 0, width(), height());
    }
}

void ControlHTML::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Dispose();
}
