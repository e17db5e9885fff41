#include "documents/ControlLettre.h"

#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/fenetres/DiversProgrammes.h"
#include "core/services/DiversFichiers.h"
#include "core/services/DiversParametres.h"
#include "documents/Impression.h"
#include "documents/LogiqueLettre.h"
#include "engine/dialogues/ChoixBD.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "platform/lettre/BoiteLettre.h"

#include <QPrinter>
#include <QPushButton>

namespace {

const QString Confirmation = QStringLiteral("Confirmation");
const QString Attention = QStringLiteral("Attention");

} // namespace

ControlLettre::ControlLettre(QWidget* parent) : QWidget(parent) {
    Choisir = new QPushButton(QStringLiteral("Choisir un document "), this);
    Choisir->setGeometry(Twips::RectVersPixels(0, 0, 2175, 375));
    Modifier = new QPushButton(QStringLiteral("Ouvrir le document"), this);
    Modifier->setGeometry(Twips::RectVersPixels(0, 360, 2175, 375));
    Effacer = new QPushButton(QStringLiteral("Effacer le document"), this);
    Effacer->setGeometry(Twips::RectVersPixels(0, 720, 2175, 375));
    Lettre = new BoiteLettre(this);
    Lettre->setGeometry(Twips::RectVersPixels(0, 240, 2415, 1935));
    resize(Twips::TailleVersPixels(2205, 1140));
    connect(Choisir, &QPushButton::clicked, this, &ControlLettre::Choisir_Click);
    connect(Modifier, &QPushButton::clicked, this, &ControlLettre::Modifier_Click);
    connect(Effacer, &QPushButton::clicked, this, &ControlLettre::Effacer_Click);
    connect(Lettre, &BoiteLettre::Change, this, [this] {
        if (!m_chargement) G_DocumentModifie = true;
    });
}

void ControlLettre::Initialisation(ClassApplication& appli, const QString& path_fichier, const QString& Suffixe,
                                   bool Modifiable, bool LectureSeule) {
    m_appli = &appli;
    m_path = path_fichier;
    m_suffixe = Suffixe.toLower();
    m_lecture_seule = LectureSeule;
    m_a_confirmer = false;
    m_chargement = true;
    const QString fichier = LogiqueLettre::CheminDocument(m_path, m_suffixe);
    if (m_suffixe != QLatin1String("rtf")) {
        Lettre->hide();
        Modifier->show();
        Modifier->setEnabled(Divers::FichierExiste(fichier));
    } else {
        Modifier->hide();
        Lettre->show();
        // A missing document shows an empty letter: never the one shown before, which a
        // save would write under this document's name.
        QString contenu;
        try {
            contenu = Divers::LitFichierTexte(fichier);
        } catch (const std::exception&) {
            m_a_confirmer = true;
        }
        const RtfLettre::Lecture l = Lettre->ChargeRtf(contenu);
        if (l.endommage)
            Plateforme::MsgBox(QStringLiteral("Le document est endommagé : seul ce qui a pu être lu est affiché."),
                               Plateforme::Boutons::OK, Attention);
        m_a_confirmer = m_a_confirmer || l.endommage || l.contenu_perdu;
        Lettre->setReadOnly(m_lecture_seule);
    }
    Choisir->setVisible(Modifiable && !m_lecture_seule);
    Effacer->setVisible(Modifiable && !m_lecture_seule);
    Dispose();
    m_chargement = false;
    G_DocumentModifie = false;
}

bool ControlLettre::SaveDocument() {
    if (m_suffixe != QLatin1String("rtf") || m_lecture_seule) return false;
    if (m_a_confirmer &&
        Plateforme::MsgBox(QStringLiteral("Ce document contient ce que la lettre ne peut garder (en-têtes, pieds de page, "
                                          "champs, objets) ou est endommagé. L'enregistrer quand même ?"),
                           Plateforme::Boutons::OuiNon, Confirmation, Plateforme::Reponse::Non) != Plateforme::Reponse::Oui)
        return false;
    // EcritFichierTexte says "Erreur lors de l'écriture du fichier: " and the path itself.
    const QString fichier = LogiqueLettre::CheminDocument(m_path, m_suffixe);
    // A table's first document also makes its "Documents" folder.
    Disque::CreeDossier(Divers::DossierDuFichier(fichier));
    if (!Divers::EcritFichierTexte(Lettre->Rtf(), fichier)) return false;
    m_a_confirmer = false;
    G_DocumentModifie = false;
    return true;
}

void ControlLettre::Modifier_Click() {
    Divers::OuvreDocument(Divers::CheminAbsolu(m_path), m_suffixe);
    emit DocumentOuvert();
}

void ControlLettre::Imprime(QPrinter& imprimante) { Lettre->Imprime(&imprimante); }

bool ControlLettre::Imprimer(bool ChoixImprimante) {
    const std::unique_ptr<QPrinter> imprimante = ImpressionDocument::Imprimante(ChoixImprimante, this);
    if (!imprimante) return false;
    Imprime(*imprimante);
    return true;
}

QString ControlLettre::ChoisirUnFichier() {
    return ChoixBD::ChoisirUnFichier(QStringLiteral("OUVRIR"), m_suffixe, QString(), QString());
}

void ControlLettre::Choisir_Click() {
    const QString choisi = ChoisirUnFichier();
    if (choisi.isEmpty() || !m_appli) return;
    if (!LogiqueLettre::ChoixAcceptable(choisi, m_path, m_suffixe)) return;
    Divers::CopieFichier(choisi, LogiqueLettre::CheminDocument(m_path, m_suffixe));
    Initialisation(*m_appli, m_path, m_suffixe, Choisir->isVisible(), m_lecture_seule);
}

void ControlLettre::Effacer_Click() {
    if (Plateforme::MsgBox(QStringLiteral("Effacer le document ?"), Plateforme::Boutons::OuiNon, Confirmation, Plateforme::Reponse::Non) !=
        Plateforme::Reponse::Oui)
        return;
    Divers::SupprimeFichier(LogiqueLettre::CheminDocument(m_path, m_suffixe));
    Modifier->setEnabled(false);
}

void ControlLettre::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Dispose();
}

void ControlLettre::Dispose() {
    const int l = Choisir->width(), h = Choisir->height();
    if (Lettre->isHidden()) {
        // The three buttons one under the other, the document being outside.
        Choisir->move(0, 0);
        Modifier->move(0, Twips::VersPixels(360));
        Effacer->move(0, Twips::VersPixels(720));
        return;
    }
    // An RTF letter: its two buttons in a band above the box, side by side when the field
    // is wide enough, so that the box never lies over one of them.
    int bande = 0;
    if (!Choisir->isHidden()) {
        Choisir->move(0, 0);
        const bool cote = width() >= 2 * l;
        Effacer->move(cote ? l : 0, cote ? 0 : h);
        bande = cote ? h : 2 * h;
    }
    Lettre->setGeometry(0, bande, width(), qMax(0, height() - bande));
}
