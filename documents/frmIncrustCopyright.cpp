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
#include "platform/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

void Fond(QWidget* w, const QColor& couleur) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, couleur);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

template <typename W> W* Place(W* w, int x, int y, int l = 0, int h = 0) {
    if (l > 0) w->setGeometry(Twips::RectVersPixels(x, y, l, h));
    else {
        w->adjustSize();
        w->move(Twips::VersPixels(x), Twips::VersPixels(y));
    }
    return w;
}

} // namespace

frmIncrustCopyright::frmIncrustCopyright(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Incrustation d'un texte ou d'un copyright"));
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::TailleVersPixels(5250, 3255));

    Place(new QLabel(QStringLiteral("Incruster"), this), 120, 240);
    LeCopyright = Place(new QLineEdit(this), 1080, 240, 2895, 285);
    InsertCopyright = Place(new QToolButton(this), 4080, 240, 300, 300);
    InsertCopyright->setText(QString::fromUtf8("©"));
    InsertCopyright->setToolTip(QString::fromUtf8("Incruster le caractère ©"));
    Place(new QLabel(QStringLiteral("Position"), this), 120, 720);
    Position = Place(new QComboBox(this), 1080, 720, 1935, 315);
    Position->addItems(ReglagesCopyright::Positions());
    Position->setCurrentIndex(-1);
    Gras = Place(new QCheckBox(QStringLiteral("Gras"), this), 3720, 840);
    Italique = Place(new QCheckBox(QStringLiteral("Italique"), this), 3720, 1080);
    Souligne = Place(new QCheckBox(QString::fromUtf8("Souligné"), this), 3720, 1320);
    Place(new QLabel(QStringLiteral("Couleur"), this), 120, 1200);
    Couleur = Place(new QPushButton(this), 1080, 1200, 255, 255);
    Couleur->setFlat(true);
    Couleur->setAutoFillBackground(true);
    Place(new QLabel(QStringLiteral("Taille"), this), 1200, 1200);
    Taille = Place(new QComboBox(this), 2040, 1200, 615, 315);
    Taille->addItems(ReglagesCopyright::Tailles());
    Taille->setCurrentIndex(-1);
    Rafraichir = Place(new QPushButton(QStringLiteral("Rafraichir"), this), 240, 1680);
    Place(new QLabel(QString::fromUtf8("pour afficher un aperçu des modifications sur la photo"), this), 1080, 1700);
    auto* attention =
        Place(new QLabel(QString::fromUtf8("Attention: Après validation, l'incrustation sera irréversible !!"), this),
              240, 2280);
    attention->setStyleSheet(QStringLiteral("color: red; background: white;"));
    Valider = Place(new QPushButton(QStringLiteral("OK"), this), 1440, 2640);
    Valider->setDefault(true);
    Annuler = Place(new QPushButton(QStringLiteral("Annuler"), this), 2760, 2640);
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

void frmIncrustCopyright::Initialisation(ClassIncrustCopyright& params, ZonePhoto* PicturePhoto) {
    const QColor fond = Couleurs::VersQColor(Look::CouleurFondPanneau());
    Fond(this, fond);
    for (QCheckBox* c : {Gras, Italique, Souligne}) Fond(c, fond);
    m_params = &params;
    m_photo = PicturePhoto;

    const QString chemin = ReglagesCopyright::Chemin();
    if (!Disque::Existe(chemin)) Disque::EcritOctets(chemin, QByteArray());
    const ReglagesCopyright::Reglages r = ReglagesCopyright::Lit(Disque::LitTexte(chemin).value_or(QString()));
    if (r.texte) LeCopyright->setText(*r.texte);
    if (r.position) Position->setCurrentText(*r.position);
    if (r.couleur) FixeCouleur(*r.couleur);
    if (r.taille) Taille->setCurrentText(*r.taille);
    if (r.gras) Gras->setChecked(*r.gras);
    if (r.souligne) Souligne->setChecked(*r.souligne);
    if (r.italique) Italique->setChecked(*r.italique);
    if (Position->currentIndex() < 0) Position->setCurrentIndex(0);
    if (Taille->currentIndex() < 0) Taille->setCurrentText(QStringLiteral("8"));
    AfficheApercu();
}

void frmIncrustCopyright::FixeCouleur(int couleur) {
    m_couleur = couleur;
    QPalette pal = Couleur->palette();
    pal.setColor(QPalette::Button, Couleurs::VersQColor(couleur));
    pal.setColor(QPalette::Window, Couleurs::VersQColor(couleur));
    Couleur->setPalette(pal);
}

void frmIncrustCopyright::Remplit(ClassIncrustCopyright& d) const {
    d.LeCopyright = LeCopyright->text();
    d.Position = Position->currentText();
    d.Couleur = m_couleur;
    bool ok = false;
    const double taille = Nombres::Lit(Taille->currentText(), &ok);
    d.Taille = ok ? taille : 0;
    d.Gras = Gras->isChecked();
    d.Souligne = Souligne->isChecked();
    d.Italique = Italique->isChecked();
}

void frmIncrustCopyright::AfficheApercu() {
    ClassIncrustCopyright d;
    Remplit(d);
    if (!m_photo) return;
    m_photo->Rafraichit();
    m_photo->Apercu(d);
}

void frmIncrustCopyright::InsereSigne() {
    // The sign goes before a selection, which stays.
    const int debut = LeCopyright->hasSelectedText() ? LeCopyright->selectionStart() : LeCopyright->cursorPosition();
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
    if (c < 0) return;
    FixeCouleur(c);
    AfficheApercu();
}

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
    if (m_params) m_params->LeCopyright.clear();
    reject();
}
