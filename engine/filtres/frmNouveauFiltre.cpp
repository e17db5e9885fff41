/*
 * Asks for a name and saves the filter definition handed in by the caller as one line of a private
 * or public filter file. The caller sets the prefix, the definition and the shown columns before
 * the window appears, and Form_Load runs on the first show to apply the look and the public-filter
 * right. ValiderClick then checks the name, picks the file, builds the line and closes the window
 * only if the line was added. The same prefix goes to the management window, so both work on the
 * same set of files.
 */
#include "engine/filtres/frmNouveauFiltre.h"

#include "core/Codec.h"
#include "core/EtatApplication.h"
#include "core/services/MultiUser.h"
#include "engine/filtres/FiltresUtilisateur.h"
#include "engine/filtres/LookFiltres.h"
#include "engine/filtres/frmGestionFiltresUsers.h"
#include "platform/Messages.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

frmNouveauFiltre::frmNouveauFiltre(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setWindowTitle(QStringLiteral("Nouveau filtre utilisateur"));
    // Sizes and positions are in twips and converted together, so a new control must fit inside
    // 6200 by 2500: Annuler, for instance, ends at 4600 + 1300 = 5900.
    setFixedSize(Twips::TailleVersPixels(6200, 2500));
    LabNom = new QLabel(QStringLiteral("Nom du nouveau filtre"), this);
    LabNom->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    NomNouveauFiltre = new QLineEdit(this);
    MemoColonnes = new QCheckBox(QStringLiteral("Mémoriser les colonnes affichées"), this);
    OptionPrive = new QRadioButton(QStringLiteral("Privé"), this);
    OptionPrive->setToolTip(QStringLiteral("Privé: Le filtre sera visible seulement pour l'utilisateur en cours"));
    OptionPublic = new QRadioButton(QStringLiteral("Public"), this);
    // The two radio buttons share this window as parent, so Qt keeps them exclusive, and starting
    // on private means a public filter takes a deliberate click.
    OptionPrive->setChecked(true);
    GestionFiltres = new QPushButton(QStringLiteral("Gestion des filtres"), this);
    Valider = new QPushButton(QStringLiteral("OK"), this);
    Valider->setDefault(true);
    Annuler = new QPushButton(QStringLiteral("Annuler"), this);
    LabNom->setGeometry(Twips::RectVersPixels(120, 150, 2380, 300));
    NomNouveauFiltre->setGeometry(Twips::RectVersPixels(2600, 130, 3400, 330));
    MemoColonnes->setGeometry(Twips::RectVersPixels(2600, 600, 3400, 300));
    OptionPrive->setGeometry(Twips::RectVersPixels(2600, 1000, 1200, 300));
    OptionPublic->setGeometry(Twips::RectVersPixels(3900, 1000, 1200, 300));
    GestionFiltres->setGeometry(Twips::RectVersPixels(120, 1750, 1900, 400));
    Valider->setGeometry(Twips::RectVersPixels(3100, 1750, 1300, 400));
    Annuler->setGeometry(Twips::RectVersPixels(4600, 1750, 1300, 400));
    connect(Valider, &QPushButton::clicked, this, &frmNouveauFiltre::ValiderClick);
    connect(Annuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(GestionFiltres, &QPushButton::clicked, this, &frmNouveauFiltre::GestionFiltresClick);
}

void frmNouveauFiltre::showEvent(QShowEvent* e) {
    // A show event comes again whenever the window is shown anew, so m_charge keeps the loading to
    // the first one.
    if (!m_charge) Form_Load();
    QDialog::showEvent(e);
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}

void frmNouveauFiltre::Form_Load() {
    m_charge = true;
    LookFiltres::Applique(*this, {LabNom, MemoColonnes, OptionPrive, OptionPublic});
    // Without the right the public choice stays visible but greyed, which ValiderClick tests
    // again.
    OptionPublic->setEnabled(FiltresUtilisateur::DroitFiltresPublics());
}

void frmNouveauFiltre::ValiderClick() {
    const QString nom = NomNouveauFiltre->text();
    if (nom.isEmpty()) {
        Plateforme::MsgBox(QStringLiteral("Vous devez entrer un nom de filtre !!"), Plateforme::Boutons::OK,
                           QStringLiteral("Attention"));
        // Returning without accept keeps the window open with the input intact, so the user can
        // correct the name.
        return;
    }
    // The filter files are Windows-1252 text: a name they cannot hold is refused here.
    if (const QChar c = Codec::PremierCaractereNonAnsi(nom); !c.isNull()) {
        Plateforme::MsgBox(QStringLiteral("Le caractère « ") + c +
                               QStringLiteral(" » ne peut pas être enregistré dans un nom de filtre !!"),
                           Plateforme::Boutons::OK, QStringLiteral("Attention"));
        return;
    }
    // Both conditions are needed: a checked but disabled button still falls back to the private
    // file.
    const bool publique = OptionPublic->isChecked() && OptionPublic->isEnabled();
    const QString fichier = publique
                                ? FiltresUtilisateur::FichierPublic(G_PrefixeFichiersFiltre)
                                : FiltresUtilisateur::FichierPrive(G_PrefixeFichiersFiltre, MultiUser::G_Utilisateur);
    const QString ligne = FiltresUtilisateur::NouvelleLigne(nom, MemoColonnes->isChecked(), G_ColonnesAfficheesEnCours,
                                                            G_DefinitionNewFiltre);
    // When the line could not be added the window stays open and the caller does not receive an
    // accepted result.
    if (!FiltresUtilisateur::AjouteLigne(fichier, ligne)) return;
    accept();
}

void frmNouveauFiltre::GestionFiltresClick() {
    frmGestionFiltresUsers gestion(this);
    // Must be set before exec, because the management window loads on its first show.
    gestion.G_PrefixeFichiersFiltre = G_PrefixeFichiersFiltre;
    gestion.exec();
}
