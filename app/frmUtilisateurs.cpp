#include "app/frmUtilisateurs.h"

#include "app/LogiqueUtilisateurs.h"
#include "controls/ControlBouton.h"
#include "controls/VQ_popup.h"
#include "core/DiversChemins.h"
#include "core/modele/ClassTable.h"
#include "core/fenetres/DiversProgrammes.h"
#include "core/fenetres/CopieFenetre.h"
#include "core/services/DiversTextes.h"
#include "core/EtatApplication.h"
#include "core/services/Look.h"
#include "core/services/mot_de_passe.h"
#include "core/modele/ClassApplication.h"
#include "platform/fenetres/Fond.h"
#include "platform/Messages.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>
#include <stdexcept>

using namespace LogiqueUtilisateurs;

namespace {

const QString CRLF = QStringLiteral("\r\n");
constexpr int RoleLigne = Qt::UserRole;

// Designed places, twips.
constexpr int HauteurFenetre = 6495;
constexpr int CadreLeft = 2160;
constexpr int CadreTop = 240;
constexpr int CadreHauteur = 5160;
constexpr int LargeurEcriture = 2200;
constexpr int HauteurCase = 210;

void Place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(Twips::RectVersPixels(left, top, width, height));
}

// The picture of a user node: a head over shoulders.
QIcon ImageUser() {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter d(&p);
    d.setRenderHint(QPainter::Antialiasing);
    d.setPen(Qt::NoPen);
    d.setBrush(QColor(0x30, 0x60, 0xB0));
    d.drawEllipse(QRectF(5, 1, 6, 6));
    QPainterPath corps;
    corps.addRoundedRect(QRectF(2, 8, 12, 8), 4, 4);
    d.drawPath(corps);
    return QIcon(p);
}

} // namespace

frmUtilisateurs::frmUtilisateurs(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmUtilisateurs"));
    setWindowTitle(QStringLiteral("Utilisateurs"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    titre_col = new QLabel(QStringLiteral("Utilisateurs "), this);
    titre_col->setObjectName(QStringLiteral("titre_col"));
    Place(titre_col, 120, 120, 2055, 240);

    articles = new QTreeWidget(this);
    articles->setObjectName(QStringLiteral("articles"));
    Place(articles, 120, 360, 2055, 4935);
    articles->setHeaderHidden(true);
    articles->setRootIsDecorated(false);
    articles->setEditTriggers(QAbstractItemView::NoEditTriggers);
    articles->setSelectionMode(QAbstractItemView::SingleSelection);
    articles->setFont(QFont(QStringLiteral("Courier")));
    articles->viewport()->installEventFilter(this);

    EditArticle = new QFrame(this);
    EditArticle->setObjectName(QStringLiteral("EditArticle"));
    EditArticle->setFrameShape(QFrame::Box);
    Place(EditArticle, CadreLeft, CadreTop, 8000, CadreHauteur);

    LabNom = new QLabel(QStringLiteral("Nom ou alias"), EditArticle);
    LabNom->setObjectName(QStringLiteral("LabNom"));
    Place(LabNom, 120, 120, 1215, 240);
    Utilisateur = new QLineEdit(EditArticle);
    Utilisateur->setObjectName(QStringLiteral("Utilisateur"));
    Place(Utilisateur, 120, 360, 1215, 288);
    LabPass = new QLabel(QStringLiteral("Mot de passe"), EditArticle);
    LabPass->setObjectName(QStringLiteral("LabPass"));
    Place(LabPass, 1560, 120, 975, 240);
    Motdepasse = new QLineEdit(EditArticle);
    Motdepasse->setObjectName(QStringLiteral("Motdepasse"));
    Place(Motdepasse, 1560, 360, 975, 288);
    Motdepasse->setEchoMode(QLineEdit::Password);
    Motdepasse->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    LabAide = new QLabel(
        QStringLiteral("Veuillez définir les droits de voir et de modifier en cochant les cases ci-dessous"),
        EditArticle);
    LabAide->setObjectName(QStringLiteral("LabAide"));
    LabAide->setWordWrap(true);
    Place(LabAide, 2700, 150, 5100, 500);

    SuperUtilisateur = new QCheckBox(QStringLiteral("Super utilisateur"), EditArticle);
    SuperUtilisateur->setObjectName(QStringLiteral("SuperUtilisateur"));
    SuperUtilisateur->setToolTip(QStringLiteral("Droits Super-Utilisateur"));
    SuperUtilisateur_sup = new QLabel(QStringLiteral("(Accès à cette fenêtre)"), EditArticle);
    SuperUtilisateur_sup->setObjectName(QStringLiteral("SuperUtilisateur_sup"));

    CreerUtilisateur = new ControlBouton(this);
    CreerUtilisateur->setObjectName(QStringLiteral("CreerUtilisateur"));
    Valider = new ControlBouton(this);
    Valider->setObjectName(QStringLiteral("Valider"));
    Annuler = new ControlBouton(this);
    Annuler->setObjectName(QStringLiteral("Annuler"));
    HardCopy = new QLabel(this);
    HardCopy->setObjectName(QStringLiteral("HardCopy"));
    HardCopy->setCursor(Qt::PointingHandCursor);
    HardCopy->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(16, 16));
    HardCopy->setToolTip(QStringLiteral("Copier la fenêtre dans le presse-papier"));
    HardCopy->installEventFilter(this);
    Popup = new VQ_popup(this);
    Popup->setObjectName(QStringLiteral("VQ_popup"));
    Popup->hide();

    connect(Utilisateur, &QLineEdit::textChanged, this, &frmUtilisateurs::Utilisateur_Change);
    connect(Motdepasse, &QLineEdit::textEdited, this, &frmUtilisateurs::Motdepasse_Change);
    connect(SuperUtilisateur, &QCheckBox::clicked, this, &frmUtilisateurs::MajUtilisateur);
    connect(CreerUtilisateur, &ControlBouton::Click, this, &frmUtilisateurs::CreerUtilisateur_Click);
    connect(Valider, &ControlBouton::Click, this, &frmUtilisateurs::Valider_Click);
    connect(Annuler, &ControlBouton::Click, this, &frmUtilisateurs::reject);
    connect(Popup, &VQ_popup::ClicSurPopup, this, &frmUtilisateurs::ClicSurPopup);

    // The opening.
    Valider->TypeBouton(QStringLiteral("OK"));
    Valider->Caption(QStringLiteral("OK"));
    Annuler->TypeBouton(QStringLiteral("CANCEL"));
    Annuler->Caption(QStringLiteral("Annuler"));
    CreerUtilisateur->Caption(QStringLiteral("Créer un utilisateur"));
    G_OldUser = nullptr;
    G_ClickUserEnCours = false;
    G_PasswdModifie = false;
    NomCopie.clear();
    LigneCopiee.clear();
    SuperUtilisateur->setVisible(true);
    ChargePasswd();
    ActiveSaisie(false, false);
    PlaceDroits();
    AfficheLibellesDroits();

    // Colours, once every box exists.
    const QColor fond = Couleurs::VersQColor(Look::CouleurFondFenetre());
    Plateforme::FondUni(this, fond);
    Plateforme::FondUni(EditArticle, fond);
    Plateforme::FondUni(SuperUtilisateur, fond);
    for (QCheckBox* c : Profil) Plateforme::FondUni(c, fond);
    for (QCheckBox* c : LProfil) Plateforme::FondUni(c, fond);
    const QString look = Look::LookEnCours();
    const bool noir = look == QLatin1String("2013") || look == QLatin1String("2014") || look == QLatin1String("2016");
    const QColor texte = noir ? QColor(Qt::black) : QColor(Qt::white);
    for (QWidget* w : {static_cast<QWidget*>(LabNom), static_cast<QWidget*>(LabPass), static_cast<QWidget*>(LabAide),
                       static_cast<QWidget*>(titre_col), static_cast<QWidget*>(SuperUtilisateur)})
        Plateforme::EncreSurFond(w, texte, fond);
    for (QCheckBox* c : Profil) Plateforme::EncreSurFond(c, texte, fond);
    for (QLabel* t : TitreCateg) Plateforme::EncreSurFond(t, texte, fond);
    Plateforme::EncreSurFond(SuperUtilisateur_sup, noir ? QColor(Qt::black) : Couleurs::VersQColor(0xC0FFFF), fond);

    // Width: the frame holds every column of rights.
    const int largeur_cadre = std::max(8000, Twips::DePixels(SuperUtilisateur->x() + SuperUtilisateur->width()) + 200);
    Place(EditArticle, CadreLeft, CadreTop, largeur_cadre, CadreHauteur);
    const int largeur = CadreLeft + largeur_cadre + 400;
    setFixedSize(Twips::TailleVersPixels(largeur, HauteurFenetre));
    const int haut_boutons = CadreTop + CadreHauteur + 180;
    Place(CreerUtilisateur, 120, haut_boutons, 2055, 495);
    Place(HardCopy, CadreLeft + 120, haut_boutons + 100, 300, 300);
    Place(Annuler, largeur - 400 - 1455, haut_boutons, 1455, 495);
    Place(Valider, largeur - 400 - 2 * 1455 - 120, haut_boutons, 1455, 495);

    G_PasswdModifie = false;
    Valider->Enabled(!Divers::IsSupportLectureSeule());
    if (articles->topLevelItemCount() == 1) {
        articles->setCurrentItem(articles->topLevelItem(0));
        AfficheUtilisateur();
        SelectionneNom();
    }
}

// ---- The users file ----

void frmUtilisateurs::ChargePasswd() {
    ProfilsParDefaut.clear();
    const auto contenu = LogiqueUtilisateurs::ChargeFichier();
    if (!contenu) return;
    ProfilsParDefaut = contenu->ProfilsParDefaut;
    const QIcon image = ImageUser();
    for (const QString& ligne : contenu->lignes) {
        const QStringList champs = ligne.split('\t');
        auto* noeud = new QTreeWidgetItem(articles);
        noeud->setText(0, MakeLabel(champs, static_cast<int>(champs.size()) - 1));
        noeud->setIcon(0, image);
        noeud->setData(0, RoleLigne, ligne);
    }
}

bool frmUtilisateurs::SauvePasswd(const QString&) {
    QStringList lignes;
    for (QTreeWidgetItem* n : Noeuds()) lignes << Ligne(n);
    const QString erreur = LogiqueUtilisateurs::EnregistreFichier(ProfilsParDefaut, lignes);
    if (erreur.isEmpty()) return true;
    Plateforme::MsgBox(QStringLiteral("Les modifications n'ont pas pu être enregistrées:") + CRLF + erreur + CRLF + CRLF +
                           QStringLiteral("Le fichier des utilisateurs précédent est conservé."),
                       Plateforme::Boutons::OK, QStringLiteral("ERREUR"), Plateforme::Icone::Aucune, this);
    return false;
}

QString frmUtilisateurs::MakeLabel(const QStringList& tab_champ, int) { return tab_champ.value(1); }

QString frmUtilisateurs::Ligne(const QTreeWidgetItem* noeud) {
    return noeud ? noeud->data(0, RoleLigne).toString() : QString();
}

QList<QTreeWidgetItem*> frmUtilisateurs::Noeuds() const {
    QList<QTreeWidgetItem*> noeuds;
    for (int i = 0; i < articles->topLevelItemCount(); ++i) noeuds << articles->topLevelItem(i);
    return noeuds;
}

// ---- Rights boxes ----

void frmUtilisateurs::PlaceDroits() {
    const auto& etat = G_frmMain();
    QStringList droits_tables;
    for (const auto& table : etat.G_ListeTables) droits_tables << table->AppliDroit;
    const QString profils = etat.G_Application ? etat.G_Application->ListeProfils : QString();
    const int y0 = Twips::DePixels(Utilisateur->y() + Utilisateur->height()) + 100;
    const DispositionDroits dispo = LogiqueUtilisateurs::PlaceDroits(profils, droits_tables,
                                                                     Twips::DePixels(Utilisateur->x()), y0, CadreHauteur);
    ListeDroits = dispo.Noms();
    for (int i = 0; i < ListeDroits.size(); ++i) {
        auto* lecture = new QCheckBox(EditArticle);
        lecture->setObjectName(QStringLiteral("LProfil%1").arg(i));
        lecture->setToolTip(QStringLiteral("Droits en lecture"));
        auto* ecriture = new QCheckBox(EditArticle);
        ecriture->setObjectName(QStringLiteral("Profil%1").arg(i));
        ecriture->setToolTip(QStringLiteral("Droits en écriture"));
        const PlaceDroit& p = dispo.droits.at(i);
        Place(lecture, p.x, p.y, 220, HauteurCase);
        Place(ecriture, p.x + 230, p.y, LargeurEcriture, HauteurCase);
        connect(lecture, &QCheckBox::clicked, this, &frmUtilisateurs::MajUtilisateur);
        connect(ecriture, &QCheckBox::clicked, this, &frmUtilisateurs::MajUtilisateur);
        LProfil << lecture;
        Profil << ecriture;
    }
    for (const PlaceTitre& t : dispo.titres) {
        auto* titre = new QLabel(t.titre, EditArticle);
        titre->setObjectName(QStringLiteral("TitreCateg%1").arg(TitreCateg.size()));
        QFont gras = titre->font();
        gras.setBold(true);
        titre->setFont(gras);
        Place(titre, t.x, t.y, 2400, HauteurCase);
        TitreCateg << titre;
    }
    Place(SuperUtilisateur, dispo.super_x, dispo.super_y, 2000, 255);
    Place(SuperUtilisateur_sup, dispo.super_x, dispo.super_y + 255, 2000, HauteurCase);
    ActiveSaisie(Utilisateur->isEnabled(), Motdepasse->isEnabled());
}

void frmUtilisateurs::AfficheLibellesDroits() {
    for (int i = 0; i < ListeDroits.size(); ++i) {
        Profil[i]->setText(ListeDroits.at(i));
        const bool visible = !ListeDroits.at(i).isEmpty();
        Profil[i]->setVisible(visible);
        LProfil[i]->setVisible(visible);
    }
}

void frmUtilisateurs::ActiveSaisie(bool nom, bool droits) {
    Utilisateur->setEnabled(nom);
    Motdepasse->setEnabled(droits);
    for (QCheckBox* c : Profil) c->setEnabled(droits);
    for (QCheckBox* c : LProfil) c->setEnabled(droits);
    SuperUtilisateur->setEnabled(droits);
}

void frmUtilisateurs::EffaceSaisie() {
    G_ClickUserEnCours = true;
    Utilisateur->clear();
    Motdepasse->clear();
    Motdepasse->setPlaceholderText(QString());
    for (QCheckBox* c : Profil) c->setChecked(false);
    for (QCheckBox* c : LProfil) c->setChecked(false);
    SuperUtilisateur->setChecked(false);
    m_champMotDePasse.clear();
    G_ClickUserEnCours = false;
}

void frmUtilisateurs::SelectionneNom() {
    Utilisateur->setEnabled(true);
    Utilisateur->setFocus();
    Utilisateur->selectAll();
}

// ---- The user shown ----

void frmUtilisateurs::Colore(QTreeWidgetItem* noeud, bool courant) {
    noeud->setBackground(0, courant ? QColor(0, 255, 0) : QColor(Qt::white));
}

void frmUtilisateurs::AfficheUtilisateur() {
    QTreeWidgetItem* noeud = articles->currentItem();
    if (!noeud || !noeud->isSelected()) return;
    if (G_OldUser) Colore(G_OldUser, false);
    const QString ligne = Ligne(noeud);
    const QStringList champs = ligne.split('\t');
    if (champs.size() < 2 || champs.at(0) != QLatin1String("USER")) {
        ActiveSaisie(false, false);
        return;
    }
    G_OldUser = noeud;
    Colore(noeud, true);
    G_ClickUserEnCours = true;
    const EtatUtilisateur etat = LitLigne(ligne, ListeDroits, CouleurUtilisateur);
    Utilisateur->setText(champs.at(1));
    Motdepasse->clear();
    m_champMotDePasse = etat.champ_mot_de_passe;
    // A stored password is never shown: the box says one exists, and typing replaces it.
    Motdepasse->setPlaceholderText(m_champMotDePasse.isEmpty() ? QString() : QStringLiteral("(inchangé)"));
    for (int i = 0; i < ListeDroits.size(); ++i) {
        Profil[i]->setChecked(etat.ecriture.value(i));
        LProfil[i]->setChecked(etat.lecture.value(i));
    }
    SuperUtilisateur->setChecked(etat.super);
    G_ClickUserEnCours = false;
    ActiveSaisie(true, true);
}

void frmUtilisateurs::MajUtilisateur() {
    if (G_ClickUserEnCours || !G_OldUser) return;
    EtatUtilisateur etat;
    etat.nom = Utilisateur->text();
    etat.champ_mot_de_passe = m_champMotDePasse;
    for (int i = 0; i < ListeDroits.size(); ++i) {
        // Writing includes reading.
        if (Profil[i]->isChecked()) LProfil[i]->setChecked(true);
        etat.ecriture << Profil[i]->isChecked();
        etat.lecture << LProfil[i]->isChecked();
    }
    etat.super = SuperUtilisateur->isChecked();
    const QString ligne = ConstruitLigne(etat, ListeDroits, CouleurUtilisateur);
    G_OldUser->setText(0, etat.nom);
    G_OldUser->setData(0, RoleLigne, ligne);
    G_PasswdModifie = true;
}

void frmUtilisateurs::Utilisateur_Change() {
    int curseur = Utilisateur->cursorPosition();
    const QString texte = Utilisateur->text();
    const QString filtre = FiltreNom(texte, curseur);
    if (filtre != texte) {
        // The new text comes back here, already clean, and rebuilds the line.
        Utilisateur->setText(filtre);
        Utilisateur->setCursorPosition(curseur);
        return;
    }
    MajUtilisateur();
}

void frmUtilisateurs::Motdepasse_Change(const QString& texte) {
    if (G_ClickUserEnCours || !G_OldUser) return;
    Motdepasse->setPlaceholderText(QString());
    try {
        m_champMotDePasse = texte.isEmpty() ? QString() : mot_de_passe::HacheMotDePasse(texte);
    } catch (const std::runtime_error&) {
        Plateforme::MsgBox(QStringLiteral("Le mot de passe ne peut pas être protégé sur ce système: il n'est pas "
                                          "modifié."),
                           Plateforme::Boutons::OK, QStringLiteral("ERREUR"), Plateforme::Icone::Aucune, this);
        return;
    }
    MajUtilisateur();
}

// ---- Adding, copying and deleting users ----

void frmUtilisateurs::AjouteUtilisateur(const QString& libelle, const QString& ligne) {
    const QString nom = libelle.isEmpty() ? QStringLiteral("Nouveau") : libelle;
    const QString texte = ligne.isEmpty() ? QStringLiteral("USER\tNouveau\t") : ligne;
    QTreeWidgetItem* choisi = articles->currentItem();
    const int position = choisi && choisi->isSelected() ? articles->indexOfTopLevelItem(choisi) + 1
                                                        : articles->topLevelItemCount();
    auto* noeud = new QTreeWidgetItem;
    noeud->setText(0, nom);
    noeud->setIcon(0, ImageUser());
    noeud->setData(0, RoleLigne, texte);
    articles->insertTopLevelItem(position, noeud);
    G_PasswdModifie = true;
    articles->setCurrentItem(noeud);
    AfficheUtilisateur();
}

void frmUtilisateurs::CreerUtilisateur_Click() {
    AjouteUtilisateur(QString(), QString());
    Plateforme::MsgBox(QStringLiteral("L'utilisateur \"Nouveau\" vient d'être créé !") + CRLF +
                           QStringLiteral("Veuillez définir pour ce nouvel utilisateur:") + CRLF +
                           QStringLiteral("* son nom ou alias,") + CRLF + QStringLiteral("* son mot de passe,") + CRLF +
                           QStringLiteral("* ses droits de lecture/écriture"),
                       Plateforme::Boutons::OK, QStringLiteral("Attention"), Plateforme::Icone::Aucune, this);
}

void frmUtilisateurs::AffichePopup() {
    Popup->Clear();
    Popup->AddItem(QStringLiteral("Ajouter un utilisateur"), QStringLiteral("AJOUT_USER"));
    Popup->AddItem(QStringLiteral("-"), QStringLiteral("-"));
    Popup->AddItem(QStringLiteral("Copier"), QStringLiteral("COPIER_USER"));
    if (!NomCopie.isEmpty()) Popup->AddItem(QStringLiteral("Coller"), QStringLiteral("COLLER_USER"));
    Popup->AddItem(QStringLiteral("-"), QStringLiteral("-"));
    Popup->AddItem(QStringLiteral("Supprimer"), QStringLiteral("DETRUIRE"));
    Popup->aff_popup();
}

void frmUtilisateurs::ClicSurPopup(short, const QString& MotCle) {
    QTreeWidgetItem* choisi = articles->currentItem();
    if (choisi && !choisi->isSelected()) choisi = nullptr;
    if (MotCle == QLatin1String("AJOUT_USER")) {
        AjouteUtilisateur(QString(), QString());
    } else if (MotCle == QLatin1String("COPIER_USER")) {
        NomCopie = choisi ? choisi->text(0) : QString();
        LigneCopiee = Ligne(choisi);
    } else if (MotCle == QLatin1String("COLLER_USER")) {
        if (LigneCopiee.startsWith(QLatin1String("USER"))) AjouteUtilisateur(NomCopie, LigneCopiee);
    } else if (MotCle == QLatin1String("DETRUIRE")) {
        DemandeSuppression();
    }
}

void frmUtilisateurs::DemandeSuppression() {
    if (articles->topLevelItemCount() == 1) {
        Plateforme::MsgBox(QStringLiteral("Suppression impossible: Vous devez laisser au moins 1 utilisateur !!"),
                           Plateforme::Boutons::OK, QStringLiteral("Attention"), Plateforme::Icone::Aucune, this);
        return;
    }
    QTreeWidgetItem* choisi = articles->currentItem();
    if (choisi && choisi->isSelected()) SupprimeUtilisateur(choisi);
}

void frmUtilisateurs::SupprimeUtilisateur(QTreeWidgetItem* noeud) {
    if (Plateforme::MsgBox(QStringLiteral("Supprimer l'utilisateur ") + noeud->text(0) + QStringLiteral(" ?"),
                           Plateforme::Boutons::OKAnnuler, QStringLiteral("Confirmation suppression"),
                           Plateforme::Reponse::Annuler, Plateforme::Icone::Aucune, this) != Plateforme::Reponse::OK)
        return;
    if (G_OldUser) Colore(G_OldUser, false);
    G_OldUser = nullptr;
    delete noeud;
    EffaceSaisie();
    ActiveSaisie(false, false);
    G_PasswdModifie = true;
}

// ---- Saving and closing ----

QString frmUtilisateurs::TitreAppli() const {
    const auto& appli = G_frmMain().G_Application;
    return appli ? appli->Titre : QString();
}

bool frmUtilisateurs::ControleAvantSauvegarde() {
    QStringList noms, lignes;
    for (QTreeWidgetItem* n : Noeuds()) {
        noms << n->text(0);
        lignes << Ligne(n);
    }
    const ResultatControle r = ControleUtilisateurs(noms, lignes);
    switch (r.etat) {
    case Controle::Bon:
        return true;
    case Controle::SansNom:
        Plateforme::MsgBox(QStringLiteral("Sauvegarde impossible: un utilisateur n'a pas de nom..") + CRLF + CRLF +
                               QStringLiteral("Veuillez renseigner le nom de l'utilisateur."),
                           Plateforme::Boutons::OK, TitreAppli(), Plateforme::Icone::Aucune, this);
        return false;
    case Controle::Doublon:
        Plateforme::MsgBox(QStringLiteral("Sauvegarde impossible: plusieurs utilisateurs portent le nom ") + r.nom +
                               QStringLiteral("..") + CRLF + CRLF +
                               QStringLiteral("Veuillez donner un nom différent à chaque utilisateur."),
                           Plateforme::Boutons::OK, TitreAppli(), Plateforme::Icone::Aucune, this);
        return false;
    case Controle::SansSuperUtilisateur:
        break;
    }
    return Plateforme::MsgBox(QStringLiteral("ATTENTION: Aucun utilisateur n'aura accès aux utilisateurs (fenêtre "
                                             "courante) !") +
                                  CRLF + CRLF +
                                  QStringLiteral("Etes-vous sûr de vouloir enregistrer vos modifications et donc de "
                                                 "ne plus avoir accès aux utilisateurs ?"),
                              Plateforme::Boutons::OKAnnuler, QStringLiteral("ATTENTION"), Plateforme::Reponse::Annuler,
                              Plateforme::Icone::Aucune, this) == Plateforme::Reponse::OK;
}

void frmUtilisateurs::ValideUtilisateurs() {
    if (Divers::IsSupportLectureSeule()) return;
    if (!ControleAvantSauvegarde()) return;
    if (!SauvePasswd(QStringLiteral("SAVE"))) return;
    G_PasswdModifie = false;
    Plateforme::MsgBox(QStringLiteral("Les modifications seront prises en compte lors du prochain redémarrage du "
                                      "logiciel !!"),
                       Plateforme::Boutons::OK, QStringLiteral("ATTENTION"), Plateforme::Icone::Aucune, this);
}

void frmUtilisateurs::Valider_Click() {
    if (!Valider->Enabled()) return;
    ValideUtilisateurs();
    if (!G_PasswdModifie) reject();
}

bool frmUtilisateurs::FermetureAcceptee() {
    if (!G_PasswdModifie) return true;
    switch (Plateforme::MsgBox(QStringLiteral("Sauvegarder les modifications apportées ?"),
                               Plateforme::Boutons::OuiNonAnnuler, QStringLiteral(" "), Plateforme::Icone::Aucune,
                               this)) {
    case Plateforme::Reponse::Oui:
        // The same checks as OK: a save on closing must not lock every user out either.
        if (!ControleAvantSauvegarde() || !SauvePasswd(QStringLiteral("SAVE"))) return false;
        G_PasswdModifie = false;
        return true;
    case Plateforme::Reponse::Non:
        return true;
    default:
        return false;
    }
}

void frmUtilisateurs::reject() {
    if (FermetureAcceptee()) QDialog::reject();
}

bool frmUtilisateurs::eventFilter(QObject* objet, QEvent* e) {
    if (objet == articles->viewport()) {
        // A left click beside the names is on no user: it changes nothing, the selection
        // included. The right button's menu, which adds a user, is the list's own anywhere.
        const bool souris = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease ||
                            e->type() == QEvent::MouseButtonDblClick;
        if (souris && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton &&
            !articles->itemAt(static_cast<QMouseEvent*>(e)->position().toPoint()))
            return true;
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            AfficheUtilisateur();
            SelectionneNom();
        } else if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
            // The right button leaves the selection as it is.
            AffichePopup();
            return true;
        }
    } else if (objet == HardCopy && e->type() == QEvent::MouseButtonRelease) {
        Divers::CopieFenetre(this);
        return true;
    }
    return QDialog::eventFilter(objet, e);
}

void frmUtilisateurs::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (QWidget* proprietaire = parentWidget())
        move(proprietaire->window()->frameGeometry().center() - rect().center());
}
