/*
 * Builds the pieces of small fixed-size dialogs and reads their answer back. Prepare sets up the
 * window, then Label, Option, BoiteNombre and Bouton each create one child placed in twips and
 * hand it to its parent widget, which owns it. Number boxes keep their own validity mark up to
 * date as the text changes, and ValideChoix copies the final choice into the caller's
 * ClassUneAdresse.
 */
#include "grid/DialogueColonne.h"

#include "controls/ChampSaisie.h"
#include "core/Nombres.h"
#include "core/services/Look.h"
#include "platform/Twips.h"
#include "platform/fenetres/Fond.h"

#include "controls/ControlBouton.h"
#include "core/ClassUneAdresse.h"

#include <QDialog>
#include <QLabel>
#include <QRadioButton>

namespace DialogueColonne {

namespace {
bool LookClair() {
    const QString look = Look::LookEnCours();
    return look == QLatin1String("2013") || look == QLatin1String("2014") || look == QLatin1String("2016");
}
QFont PoliceLabel() {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    return f;
}
} // namespace

void Prepare(QDialog& d, const QString& titre, int largeur, int hauteur) {
    d.setWindowTitle(titre);
    d.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    d.setFixedSize(Twips::TailleVersPixels(largeur, hauteur));
    Plateforme::FondUni(&d, Couleurs::VersQColor(Look::CouleurFondFenetre()));
}

// The fill flag is read before the text colours are applied and put back after, so a widget keeps
// the setting it came with: Option turns filling on first, Label leaves the default.
void Colore(QWidget* w, Qt::GlobalColor couleur_design) {
    const bool auto_fond = w->autoFillBackground();
    Plateforme::TexteSurFond(w, Couleurs::VersQColor(Look::CouleurFondFenetre()),
                             LookClair() ? QColor(Qt::black) : QColor(couleur_design));
    w->setAutoFillBackground(auto_fond);
}

QLabel* Label(QWidget* parent, const QString& texte, int x, int y, int l, int h, Qt::Alignment alignement) {
    auto* lab = new QLabel(texte, parent);
    lab->setFont(PoliceLabel());
    lab->setAlignment(alignement | Qt::AlignVCenter);
    lab->setGeometry(Twips::RectVersPixels(x, y, l, h));
    Colore(lab);
    return lab;
}

QRadioButton* Option(QWidget* parent, const QString& texte, int x, int y, int l, int h) {
    auto* o = new QRadioButton(texte, parent);
    o->setFont(PoliceLabel());
    o->setGeometry(Twips::RectVersPixels(x, y, l, h));
    o->setAutoFillBackground(true);
    Colore(o);
    return o;
}

bool TexteValide(const QString& texte, bool vide_valide) {
    // vide_valide alone decides for an empty text, which never reaches the number test.
    if (texte.isEmpty()) return vide_valide;
    return Nombres::EstNumerique(texte);
}

ChampSaisie* BoiteNombre(QWidget* parent, const QString& texte, bool vide_valide, int x, int y, int l, int h) {
    auto* b = new ChampSaisie(parent);
    b->setGeometry(Twips::RectVersPixels(x, y, l, h));
    b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    b->RemplacePointParVirgule(true);
    b->setText(texte);
    // The first text is set before the signal is connected, so its mark has to be made by hand
    // here.
    b->MarqueValide(TexteValide(texte, vide_valide));
    QObject::connect(b, &QLineEdit::textChanged, b,
                     [b, vide_valide](const QString& t) { b->MarqueValide(TexteValide(t, vide_valide)); });
    return b;
}

ControlBouton* Bouton(QWidget* parent, const QString& type, const QString& caption, int x, int y) {
    auto* b = new ControlBouton(parent);
    b->setGeometry(Twips::RectVersPixels(x, y, 1095, 375));
    b->TypeBouton(type);
    b->Caption(caption);
    return b;
}

void ValideChoix(ClassUneAdresse& sortie, const QRadioButton& tout, const ChampSaisie& boite) {
    sortie.str_valeur = tout.isChecked() ? QStringLiteral("TOUT") : QStringLiteral("SELECTION");
    bool ok = false;
    // A text that does not read as a number leaves Valeur_dbl as the caller had it, while
    // str_valeur is written in both cases.
    const double v = Nombres::Lit(boite.text(), &ok);
    if (ok) sortie.Valeur_dbl = v;
}

} // namespace DialogueColonne
