/*
 * Lets the user compose a text to burn into a picture and see it on the picture while composing.
 * Initialisation has to run before the dialog is shown: it ties the dialog to the caller's
 * description and picture, and restores the saved choices. A change in any control leads to
 * AfficheApercu, which fills a temporary description and hands it to the picture for a preview.
 * The caller's description is written only on closing, by OK or Annuler, and the picture itself is
 * not altered here.
 */
#include "documents/frmIncrustCopyright.h"

#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/modele/ClassIncrustCopyright.h"
#include "core/services/Look.h"
#include "documents/ReglagesCopyright.h"
#include "documents/ZonePhoto.h"
#include "engine/ControlBD.h"
#include "engine/dialogues/ChoixBD.h"
#include "platform/Couleurs.h"
#include "platform/Messages.h"
#include "platform/fenetres/Fond.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// A child widget does not paint its Window colour by itself; the automatic fill is needed for the
// colour to show.
void Fond(QWidget* w, const QColor& couleur) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, couleur);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

} // namespace

frmIncrustCopyright::frmIncrustCopyright(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Incrustation d'un texte ou d'un copyright"));
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    LeCopyright = new QLineEdit(this);
    LeCopyright->setMinimumWidth(Twips::VersPixels(2895));
    InsertCopyright = new QToolButton(this);
    InsertCopyright->setText(QString::fromUtf8("©"));
    InsertCopyright->setToolTip(QString::fromUtf8("Incruster le caractère ©"));
    Position = new QComboBox(this);
    Position->addItems(ReglagesCopyright::Positions());
    // Adding items to an empty list selects the first one. Going back to -1 lets Initialisation
    // see whether a saved choice was restored.
    Position->setCurrentIndex(-1);
    Gras = new QCheckBox(QStringLiteral("Gras"), this);
    Italique = new QCheckBox(QStringLiteral("Italique"), this);
    Souligne = new QCheckBox(QString::fromUtf8("Souligné"), this);
    Couleur = new QPushButton(this);
    // A flat button draws no raised panel, so the palette colour set by FixeCouleur fills the
    // square.
    Couleur->setFlat(true);
    Couleur->setAutoFillBackground(true);
    Couleur->setFixedSize(Twips::TailleVersPixels(255, 255));
    Taille = new QComboBox(this);
    Taille->addItems(ReglagesCopyright::Tailles());
    Taille->setCurrentIndex(-1);
    Rafraichir = new QPushButton(QStringLiteral("Rafraichir"), this);
    auto* attention =
        new QLabel(QString::fromUtf8("Attention: Après validation, l'incrustation sera irréversible !!"), this);
    attention->setStyleSheet(QStringLiteral("color: red; background: white;"));
    Plateforme::EncreVoulue(attention, Qt::red, Qt::white);
    Valider = new QPushButton(QStringLiteral("OK"), this);
    Valider->setDefault(true);
    Annuler = new QPushButton(QStringLiteral("Annuler"), this);

    // Laid out rather than placed, so that the colour square, the size list and the
    // refresh button keep clear of their neighbours' captions whatever the font.
    auto* g = new QGridLayout(this);
    // The dialog takes the size its layout asks for and cannot be resized by the user.
    g->setSizeConstraint(QLayout::SetFixedSize);
    g->addWidget(new QLabel(QStringLiteral("Incruster"), this), 0, 0);
    auto* texte = new QHBoxLayout;
    texte->addWidget(LeCopyright, 1);
    texte->addWidget(InsertCopyright);
    g->addLayout(texte, 0, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Position"), this), 1, 0);
    g->addWidget(Position, 1, 1);
    g->addWidget(Gras, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Couleur"), this), 2, 0);
    auto* couleur = new QHBoxLayout;
    couleur->addWidget(Couleur);
    couleur->addSpacing(Twips::VersPixels(120));
    couleur->addWidget(new QLabel(QStringLiteral("Taille"), this));
    couleur->addWidget(Taille);
    couleur->addStretch(1);
    g->addLayout(couleur, 2, 1);
    g->addWidget(Italique, 2, 2);
    g->addWidget(Souligne, 3, 2);
    g->addWidget(Rafraichir, 4, 0);
    g->addWidget(new QLabel(QString::fromUtf8("pour afficher un aperçu des modifications sur la photo"), this), 4, 1, 1, 2);
    g->addWidget(attention, 5, 0, 1, 3);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    boutons->addWidget(Valider);
    boutons->addSpacing(Twips::VersPixels(240));
    boutons->addWidget(Annuler);
    boutons->addStretch(1);
    g->addLayout(boutons, 6, 0, 1, 3);
    FixeCouleur(0);

    connect(LeCopyright, &QLineEdit::textChanged, this, &frmIncrustCopyright::AfficheApercu);
    connect(Position, &QComboBox::currentIndexChanged, this, &frmIncrustCopyright::AfficheApercu);
    connect(Taille, &QComboBox::currentIndexChanged, this, &frmIncrustCopyright::AfficheApercu);
    for (QCheckBox* c : {Gras, Italique, Souligne})
        connect(c, &QCheckBox::toggled, this, &frmIncrustCopyright::AfficheApercu);
    connect(Rafraichir, &QPushButton::clicked, this, &frmIncrustCopyright::AfficheApercu);
    connect(Couleur, &QPushButton::clicked, this, &frmIncrustCopyright::ChoisitCouleur);
    connect(InsertCopyright, &QToolButton::clicked, this, &frmIncrustCopyright::InsereSigne);
    connect(Valider, &QPushButton::clicked, this, &frmIncrustCopyright::Valider_Click);
    connect(Annuler, &QPushButton::clicked, this, &frmIncrustCopyright::Annuler_Click);
}

// The description is kept by address, so it must outlive the dialog. Settings are optional one by
// one: one that is absent leaves its control as the constructor set it.
void frmIncrustCopyright::Initialisation(ClassIncrustCopyright& params, ZonePhoto* PicturePhoto) {
    const QColor fond = Couleurs::VersQColor(Look::CouleurFondPanneau());
    Fond(this, fond);
    for (QCheckBox* c : {Gras, Italique, Souligne}) Fond(c, fond);
    // Set before the controls are filled, because the changes below already set off AfficheApercu,
    // which needs the picture.
    m_params = &params;
    m_photo = PicturePhoto;

    const QString chemin = ReglagesCopyright::Chemin();
    // A missing file is created empty. A file that cannot be read counts as empty text, so the
    // dialog still opens.
    if (!Disque::Existe(chemin)) Disque::EcritOctets(chemin, QByteArray());
    const ReglagesCopyright::Reglages r = ReglagesCopyright::Lit(Disque::LitTexte(chemin).value_or(QString()));
    if (r.texte) LeCopyright->setText(*r.texte);
    if (r.position) Position->setCurrentText(*r.position);
    if (r.couleur) FixeCouleur(*r.couleur);
    if (r.taille) Taille->setCurrentText(*r.taille);
    if (r.gras) Gras->setChecked(*r.gras);
    if (r.souligne) Souligne->setChecked(*r.souligne);
    if (r.italique) Italique->setChecked(*r.italique);
    // Choosing a text that is not in the list leaves the index at -1, so these two defaults serve
    // for an unknown saved value as well as for a missing one.
    if (Position->currentIndex() < 0) Position->setCurrentIndex(0);
    if (Taille->currentIndex() < 0) Taille->setCurrentText(QStringLiteral("8"));
    // Controls whose value did not change sent no signal, so the first preview is asked for
    // outright.
    AfficheApercu();
}

// Keeps the number for the description and paints the square with it. It starts no preview:
// ChoisitCouleur asks for one itself, and Initialisation does so at its end.
void frmIncrustCopyright::FixeCouleur(int couleur) {
    m_couleur = couleur;
    QPalette pal = Couleur->palette();
    pal.setColor(QPalette::Button, Couleurs::VersQColor(couleur));
    pal.setColor(QPalette::Window, Couleurs::VersQColor(couleur));
    Couleur->setPalette(pal);
}

// Used for both the preview and the final description, so the two cannot differ for the same
// choices.
void frmIncrustCopyright::Remplit(ClassIncrustCopyright& d) const {
    d.LeCopyright = LeCopyright->text();
    d.Position = Position->currentText();
    d.Couleur = m_couleur;
    bool ok = false;
    const double taille = Nombres::Lit(Taille->currentText(), &ok);
    // A size that does not read as a number becomes 0, which ZonePhoto::Dessine takes as "keep the
    // size of the font given".
    d.Taille = ok ? taille : 0;
    d.Gras = Gras->isChecked();
    d.Souligne = Souligne->isChecked();
    d.Italique = Italique->isChecked();
}

// Works on a description of its own, so the caller's stays untouched until the dialog closes. An
// empty text shows the plain picture, since Dessine then draws nothing.
void frmIncrustCopyright::AfficheApercu() {
    ClassIncrustCopyright d;
    Remplit(d);
    if (!m_photo) return;
    m_photo->Rafraichit();
    m_photo->Apercu(d);
}

// With "ab cd" and "cd" selected, the start is 3: the text becomes "ab ©cd" and the selection is
// set again at 4 for 2 characters. With no selection, the cursor ends just after the sign.
void frmIncrustCopyright::InsereSigne() {
    // The sign goes before a selection, which stays.
    const int debut = LeCopyright->hasSelectedText() ? LeCopyright->selectionStart() : LeCopyright->cursorPosition();
    // Start and length are read before setText, which drops the selection and moves the cursor.
    const int longueur = LeCopyright->hasSelectedText() ? int(LeCopyright->selectedText().size()) : 0;
    const QString t = LeCopyright->text();
    LeCopyright->setText(t.left(debut) + QString::fromUtf8("©") + t.mid(debut));
    if (longueur > 0) LeCopyright->setSelection(debut + 1, longueur);
    else LeCopyright->setCursorPosition(debut + 1);
    LeCopyright->setFocus();
}

void frmIncrustCopyright::ChoisitCouleur() {
    ControlBD* bd = G_frmMain().ControlBD;
    if (!bd) return;
    const int c = ChoixBD(*bd).ChoisirUneCouleur(m_couleur);
    // A negative number means that no colour was chosen, and the present one stays. The test
    // cannot be on zero, which is a colour like the others and the one the dialog starts with.
    if (c < 0) return;
    FixeCouleur(c);
    AfficheApercu();
}

// The caller's description is filled before the file is written, so a failed write does not touch
// it. The dialog closes as accepted in both cases.
void frmIncrustCopyright::Valider_Click() {
    if (m_params) Remplit(*m_params);
    const QString chemin = ReglagesCopyright::Chemin();
    const QString texte =
        ReglagesCopyright::Texte(LeCopyright->text(), Position->currentText(), m_couleur, Taille->currentText(),
                                 Gras->isChecked(), Souligne->isChecked(), Italique->isChecked());
    // The text is burnt all the same; the user learns that the choices were not kept.
    if (!Disque::EcritTexte(chemin, texte))
        Plateforme::MsgBox(QString::fromUtf8("Erreur lors de l'écriture du fichier: ") + chemin, Plateforme::Boutons::OK,
                           QStringLiteral("Attention"));
    accept();
}

void frmIncrustCopyright::Annuler_Click() {
    // The empty text is what cancels the drawing: ZonePhoto::Dessine returns at once on it. The
    // other fields of the description keep their values.
    if (m_params) m_params->LeCopyright.clear();
    reject();
}
