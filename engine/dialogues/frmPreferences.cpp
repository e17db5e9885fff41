/*
 * Edits the print settings of a ClassApplication object through controls tied to its members,
 * mostly by tables of member pointers. The constructor creates the controls, Initialisation copies
 * the settings into them and keeps the object's address, and EnregistrePreferences copies them
 * back on OK and saves. Initialisation must come before the dialog is used, since without it OK
 * writes nothing. Edits made here wait in the controls until OK, but the logo dialog opened from
 * here stores its sizes and saves on its own OK, so Annuler does not undo them.
 */
#include "engine/dialogues/ChoixBD.h"
#include "engine/dialogues/frmPreferences.h"

#include "controls/ControlBouton.h"
#include "core/services/Look.h"
#include "core/Nombres.h"
#include "core/modele/ClassApplication.h"
#include "engine/ControlBD.h"
#include "engine/dialogues/BoutonCouleur.h"
#include "engine/dialogues/frmPrefLogo.h"
#include "platform/fenetres/Fond.h"
#include "platform/fenetres/Saisies.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

namespace {

// One company line: its caption, its three controls and its three members.
struct LigneSociete {
    const char* libelle;
    // Pointers to members of the dialog, not to controls: the constructor assigns each new control
    // through them, and the load and save loops later reach the same controls the same way.
    QLineEdit* frmPreferences::*texte;
    QComboBox* frmPreferences::*taille;
    BoutonCouleur* frmPreferences::*couleur;
    // The settings side is text for all three, colour included, so colours pass through
    // CouleurDeTexte on loading and QString::number on saving.
    QString ClassApplication::*m_texte;
    QString ClassApplication::*m_taille;
    QString ClassApplication::*m_couleur;
};

// The name is pasted onto fixed suffixes: SteCP yields SteCP, SteCPTaille and SteCPCoul, in the
// dialog and in ClassApplication alike. Both classes must declare all three names or the tables do
// not compile.
#define QV_LIGNE(lib, nom)                                                                                  \
    LigneSociete {                                                                                          \
        lib, &frmPreferences::nom, &frmPreferences::nom##Taille, &frmPreferences::nom##Coul,              \
            &ClassApplication::nom, &ClassApplication::nom##Taille, &ClassApplication::nom##Coul           \
    }

// The address (several lines) is handled beside these.
const LigneSociete LignesEntete[] = {
    QV_LIGNE("Nom:", SteNom),          QV_LIGNE("CP:", SteCP),        QV_LIGNE("Ville:", SteVille),
    QV_LIGNE("Tél.:", SteTel),         QV_LIGNE("Fax:", SteFax),      QV_LIGNE("Email:", SteEmail),
    QV_LIGNE("Activité:", SteActivite), QV_LIGNE("Suite:", SteActivit2),
};
// The position in the table sets the row on the form: entry i goes to grid row i + 1, below the
// heading. The load and save loops cover a new entry without further code.
const LigneSociete LignesPied[] = {
    QV_LIGNE("Mention:", SteMention),
    QV_LIGNE("Mention factures:", SteMentFact),
    QV_LIGNE("Ligne 1:", StePiedLigne1),
    QV_LIGNE("Ligne 2:", StePiedLigne2),
};
#undef QV_LIGNE

// Title colours are stored as int, not as text like the company colours, so they have a table of
// their own.
struct CouleurTitre {
    BoutonCouleur* frmPreferences::*bouton;
    int ClassApplication::*membre;
};
const CouleurTitre CouleursTitres[] = {
    {&frmPreferences::coul_fond_titres, &ClassApplication::Pref_BackColorTitres},
    {&frmPreferences::coul_fore_titres, &ClassApplication::Pref_ForeColorTitres},
    {&frmPreferences::coul_fond_lig_titre, &ClassApplication::Pref_BackColorLigTitre},
    {&frmPreferences::coul_fore_lig_titre, &ClassApplication::Pref_ForeColorLigTitre},
};

const char* const Tailles[] = {"8", "10", "12", "14", "16", "18", "20", "24", "28", "32"};

// The list is editable, so a stored size it does not offer, such as 11, can still be shown, typed
// and saved.
QComboBox* ListeTailles(QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setEditable(true);
    for (const char* t : Tailles) c->addItem(QLatin1String(t));
    c->setToolTip(QStringLiteral("Taille pour l'impression"));
    c->setFixedWidth(Twips::VersPixels(900));
    return c;
}

BoutonCouleur* BoutonSociete(QWidget* parent) {
    auto* b = new BoutonCouleur(parent);
    b->setToolTip(QStringLiteral("Couleur pour l'impression"));
    b->setFixedSize(Twips::TailleVersPixels(375, 315));
    return b;
}

QFrame* Cadre(QWidget* parent) {
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::Box);
    // Needed for the frame to paint the background colour that Initialisation later puts in its
    // palette.
    f->setAutoFillBackground(true);
    return f;
}

// A colour text as the button shows it: a number, else black.
int CouleurDeTexte(const QString& texte) {
    bool ok = false;
    const double v = Nombres::Lit(texte, &ok);
    if (!ok) return 0;
    const double r = std::nearbyint(v);
    // The range is tested on the double, because casting a value that does not fit an int is
    // undefined. 3000000000 therefore gives 0, and so does NaN, which fails both comparisons;
    // 255.4 is rounded to 255.
    if (!(r >= std::numeric_limits<int>::min() && r <= std::numeric_limits<int>::max())) return 0;
    return static_cast<int>(r);
}

} // namespace

frmPreferences::frmPreferences(ControlBD& bd, QWidget* parent) : QDialog(parent), m_bd(bd) {
    setWindowTitle(QString::fromUtf8("Préférences"));
    auto* page = new QVBoxLayout(this);
    LabTitre = new QLabel(QString::fromUtf8("Paramétrage des impressions"), this);
    QFont grand = LabTitre->font();
    grand.setBold(true);
    grand.setPointSize(grand.pointSize() + 4);
    LabTitre->setFont(grand);
    page->addWidget(LabTitre);

    auto* colonnes = new QHBoxLayout;
    page->addLayout(colonnes);
    auto* gauche = new QVBoxLayout;
    auto* droite = new QVBoxLayout;
    colonnes->addLayout(gauche);
    colonnes->addLayout(droite);

    // Creates the controls of one table entry and stores them in the dialog's members. The zone
    // passed in becomes their parent, so the frame owns them.
    const auto ligneSociete = [this](QGridLayout* grille, int rangee, const LigneSociete& l, QWidget* zone) {
        grille->addWidget(new QLabel(QString::fromUtf8(l.libelle), zone), rangee, 0);
        // The load and save loops use this pointer without testing it, so an entry with no text
        // box would need a test there as well.
        if (l.texte) {
            this->*l.texte = new QLineEdit(zone);
            grille->addWidget(this->*l.texte, rangee, 1);
        }
        this->*l.taille = ListeTailles(zone);
        grille->addWidget(this->*l.taille, rangee, 2);
        this->*l.couleur = BoutonSociete(zone);
        grille->addWidget(this->*l.couleur, rangee, 3);
    };

    // Company header.
    ShapeCoord = Cadre(this);
    auto* entete = new QGridLayout(ShapeCoord);
    entete->addWidget(new QLabel(QStringLiteral("Entête, tailles et couleurs:"), ShapeCoord), 0, 0, 1, 2);
    entete->addWidget(new QLabel(QStringLiteral("Taille"), ShapeCoord), 0, 2);
    ligneSociete(entete, 1, LignesEntete[0], ShapeCoord);
    entete->addWidget(new QLabel(QStringLiteral("Adresse:"), ShapeCoord), 2, 0);
    SteAdresse = new QPlainTextEdit(ShapeCoord);
    SteAdresse->setFixedHeight(Twips::VersPixels(700));
    entete->addWidget(SteAdresse, 2, 1);
    SteAdresseTaille = ListeTailles(ShapeCoord);
    entete->addWidget(SteAdresseTaille, 2, 2);
    SteAdresseCoul = BoutonSociete(ShapeCoord);
    entete->addWidget(SteAdresseCoul, 2, 3);
    // Entry 0 took row 1 and the address row 2, so the others start at row 3: entry 1 goes to 1 +
    // 2 = 3 and entry 7 to row 9.
    for (int i = 1; i < int(std::size(LignesEntete)); ++i) ligneSociete(entete, i + 2, LignesEntete[i], ShapeCoord);
    // First free row after the company lines: 8 entries + 2 = 10.
    const int apres = int(std::size(LignesEntete)) + 2;
    entete->addWidget(new QLabel(QString::fromUtf8("Police entête:"), ShapeCoord), apres, 0);
    StePolice = new QComboBox(ShapeCoord);
    StePolice->setEditable(true);
    StePolice->addItems({QStringLiteral("Arial"), QStringLiteral("Tahoma"), QStringLiteral("Times New Roman"),
                         QStringLiteral("Verdana")});
    entete->addWidget(StePolice, apres, 1);
    gauche->addWidget(ShapeCoord);

    // Title colours.
    ShapeCoul = Cadre(this);
    auto* couleurs = new QGridLayout(ShapeCoul);
    // Each call fills two grid rows, the title and then its two buttons, which is why the second
    // call starts at row 2. The button parameters are references, so the call sets the dialog's
    // members.
    const auto couleurTitre = [&](int rangee, const QString& titre, BoutonCouleur*& fond, BoutonCouleur*& texte) {
        couleurs->addWidget(new QLabel(titre, ShapeCoul), rangee, 0, 1, 4);
        couleurs->addWidget(new QLabel(QStringLiteral("Couleur de fond:"), ShapeCoul), rangee + 1, 0);
        fond = new BoutonCouleur(ShapeCoul);
        fond->setFixedSize(Twips::TailleVersPixels(375, 315));
        couleurs->addWidget(fond, rangee + 1, 1);
        couleurs->addWidget(new QLabel(QStringLiteral("Couleur du texte:"), ShapeCoul), rangee + 1, 2);
        texte = new BoutonCouleur(ShapeCoul);
        texte->setFixedSize(Twips::TailleVersPixels(375, 315));
        couleurs->addWidget(texte, rangee + 1, 3);
    };
    couleurTitre(0, QStringLiteral("Impression des titres des tableaux:"), coul_fond_titres, coul_fore_titres);
    couleurTitre(2, QStringLiteral("Impression des lignes Titres:"), coul_fond_lig_titre, coul_fore_lig_titre);
    gauche->addWidget(ShapeCoul);

    // Footer.
    ShapePied = Cadre(this);
    auto* pied = new QGridLayout(ShapePied);
    pied->addWidget(new QLabel(QStringLiteral("Pied de page:"), ShapePied), 0, 0, 1, 4);
    for (int i = 0; i < int(std::size(LignesPied)); ++i) ligneSociete(pied, i + 1, LignesPied[i], ShapePied);
    droite->addWidget(ShapePied);

    // Currency.
    ShapeMonnaie = Cadre(this);
    auto* monnaie = new QGridLayout(ShapeMonnaie);
    const auto texteMonnaie = [&](int rangee, const QString& libelle, QLineEdit*& zone) {
        monnaie->addWidget(new QLabel(libelle, ShapeMonnaie), rangee, 0);
        zone = new QLineEdit(ShapeMonnaie);
        monnaie->addWidget(zone, rangee, 1);
    };
    texteMonnaie(0, QStringLiteral("Monnaie:"), SteMonnaie);
    texteMonnaie(1, QStringLiteral("Nom:"), SteLibMonnaie);
    texteMonnaie(2, QStringLiteral("Centime:"), SteCentMonnaie);
    // This list is not editable, so the user can pick just 2 or 3. Another stored number leaves it
    // with no selection, a case that both loading and saving allow for.
    SteNbDecMonnaie = new QComboBox(ShapeMonnaie);
    SteNbDecMonnaie->addItems({QStringLiteral("2"), QStringLiteral("3")});
    monnaie->addWidget(SteNbDecMonnaie, 3, 0);
    monnaie->addWidget(new QLabel(QString::fromUtf8("chiffres après la virgule"), ShapeMonnaie), 3, 1);
    droite->addWidget(ShapeMonnaie);

    // Logos.
    auto* logos = new QHBoxLayout;
    // All five buttons are created here; Initialisation hides those beyond the number of logos in
    // the settings.
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(QStringLiteral("Logo ") + QString::number(i + 1), this);
        QPalette pal = b->palette();
        pal.setColor(QPalette::Button, Qt::white);
        b->setPalette(pal);
        // The index is captured by value, so each button keeps its own number after the loop
        // variable is gone.
        connect(b, &QPushButton::clicked, this, [this, i] { Logo_Click(i); });
        Logo << b;
        logos->addWidget(b);
    }
    logos->addStretch();
    droite->addLayout(logos);
    droite->addStretch();

    auto* commandes = new QHBoxLayout;
    commandes->addStretch();
    Valider = new ControlBouton(this);
    Annuler = new ControlBouton(this);
    for (ControlBouton* b : {Valider, Annuler}) {
        b->setFixedSize(Twips::TailleVersPixels(1335, 375));
        commandes->addWidget(b);
    }
    page->addLayout(commandes);

    // Must come after the last colour button is created, since findChildren sees just the existing
    // ones. It searches at any depth and so reaches those inside the frames: 13 for the company
    // lines and address, 4 for the titles.
    for (BoutonCouleur* b : findChildren<BoutonCouleur*>())
        connect(b, &QPushButton::clicked, this, [this, b] { ChoisirCouleurBouton(b); });
    // Saving comes before accept(), so a caller returning from exec() finds the settings already
    // updated.
    connect(Valider, &ControlBouton::Click, this, [this] {
        EnregistrePreferences();
        accept();
    });
    connect(Annuler, &ControlBouton::Click, this, &QDialog::reject);
}

// Loads the controls from the settings. The colours depend on the current look, so they are set
// here and not in the constructor.
void frmPreferences::Initialisation(ClassApplication& appli) {
    const QColor fond = Couleurs::VersQColor(Look::CouleurFondFenetre());
    Plateforme::FondUni(this, fond);
    const QString look = Look::LookEnCours();
    const bool titre_noir = look == QLatin1String("2013") || look == QLatin1String("2014") || look == QLatin1String("2016");
    Plateforme::EncreSurFond(LabTitre, titre_noir ? Qt::black : Qt::white, fond);
    for (QFrame* cadre : {ShapeCoord, ShapeCoul, ShapePied, ShapeMonnaie}) {
        QPalette pal = cadre->palette();
        pal.setColor(QPalette::Window, Couleurs::VersQColor(Look::CouleurFondTableur()));
        cadre->setPalette(pal);
    }
    Valider->TypeBouton(QStringLiteral("OK"));
    Valider->Caption(QStringLiteral("OK"));
    Annuler->TypeBouton(QStringLiteral("CANCEL"));
    Annuler->Caption(QStringLiteral("Annuler"));

    // The object is kept by address and written on OK, so it must outlive the dialog's use.
    m_appli = &appli;
    // With NbLogos at 3, buttons 0 to 2 are shown; 5 or more shows them all, and 0 hides them all.
    for (int i = 0; i < Logo.size(); ++i) Logo.at(i)->setVisible(i < appli.NbLogos);

    // setEditText changes the shown text without choosing a list entry, which is enough because
    // saving reads currentText().
    const auto remplit = [&](const LigneSociete& l) {
        (this->*l.texte)->setText(appli.*l.m_texte);
        (this->*l.taille)->setEditText(appli.*l.m_taille);
        (this->*l.couleur)->PutCouleur(CouleurDeTexte(appli.*l.m_couleur));
    };
    for (const auto& l : LignesEntete) remplit(l);
    for (const auto& l : LignesPied) remplit(l);
    // The replacement works on a copy, so the settings keep their semicolons. "A;B" shows as two
    // lines, and a semicolon typed inside a line will also come back as a line break.
    SteAdresse->setPlainText(QString(appli.SteAdresse).replace(';', '\n'));
    SteAdresseTaille->setEditText(appli.SteAdresseTaille);
    SteAdresseCoul->PutCouleur(CouleurDeTexte(appli.SteAdresseCoul));

    SteMonnaie->setText(appli.SteMonnaie);
    SteLibMonnaie->setText(appli.SteLibMonnaie);
    SteCentMonnaie->setText(appli.SteCentMonnaie);
    // A number that is not in the list makes findText return -1, which clears the selection.
    // EnregistrePreferences relies on that to recognise the case.
    SteNbDecMonnaie->setCurrentIndex(SteNbDecMonnaie->findText(QString::number(appli.SteNbDecMonnaie)));
    StePolice->setEditText(appli.StePolice);
    // A negative title colour is shown as 0, and OK then stores what the button holds.
    for (const auto& c : CouleursTitres) (this->*c.bouton)->PutCouleur(appli.*c.membre > 0 ? appli.*c.membre : 0);
    Plateforme::MontreDebuts(*this);
}

void frmPreferences::ChoisirCouleurBouton(BoutonCouleur* bouton) {
    const int couleur = ChoixBD(m_bd).ChoisirUneCouleur(bouton->Couleur());
    // A negative result leaves the button as it was, while 0 counts as a colour. Just the button
    // changes here; the settings receive the colour on OK.
    if (couleur >= 0) bouton->PutCouleur(couleur);
}

void frmPreferences::Logo_Click(int index) {
    frmPrefLogo logo(m_bd, this);
    // Logo numbers start at 1 and button indexes at 0: index 2 opens "LogoPref3" with number 3.
    const long n = index + 1;
    logo.Initialisation(QStringLiteral("LogoPref") + QString::number(n), n);
    logo.exec();
}

// Mirror of Initialisation: whatever is loaded there must be copied back here, or an edit to it is
// lost on OK.
void frmPreferences::EnregistrePreferences() {
    if (!m_appli) return;
    ClassApplication& appli = *m_appli;
    const auto copie = [&](const LigneSociete& l) {
        appli.*l.m_texte = (this->*l.texte)->text();
        // Written as decimal text, the form CouleurDeTexte reads back on the next loading.
        appli.*l.m_couleur = QString::number((this->*l.couleur)->Couleur());
        appli.*l.m_taille = (this->*l.taille)->currentText();
    };
    for (const auto& l : LignesEntete) copie(l);
    for (const auto& l : LignesPied) copie(l);
    // A text box gives its lines joined by a line feed; the file keeps them joined by ";".
    QString adresse = SteAdresse->toPlainText();
    // The two-character line end goes first; replaced one character at a time it would leave two
    // semicolons. "A\nB" becomes "A;B".
    adresse.replace(QStringLiteral("\r\n"), QStringLiteral(";")).replace('\n', ';').replace('\r', ';');
    appli.SteAdresse = adresse;
    appli.SteAdresseCoul = QString::number(SteAdresseCoul->Couleur());
    appli.SteAdresseTaille = SteAdresseTaille->currentText();
    appli.SteMonnaie = SteMonnaie->text();
    appli.SteLibMonnaie = SteLibMonnaie->text();
    appli.SteCentMonnaie = SteCentMonnaie->text();
    // A stored number the list does not offer stays as it was.
    if (SteNbDecMonnaie->currentIndex() >= 0) appli.SteNbDecMonnaie = SteNbDecMonnaie->currentText().toInt();
    appli.StePolice = StePolice->currentText();
    for (const auto& c : CouleursTitres) appli.*c.membre = (this->*c.bouton)->Couleur();
    // Comes last, so that the saved object holds all the values copied above.
    m_bd.SavePreferences(appli);
}
