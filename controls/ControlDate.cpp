#include "controls/ControlDate.h"

#include "controls/EtendueControle.h"

#include "controls/ChampSaisie.h"
#include "controls/CouleursControles.h"
#include "core/services/Look.h"
#include "controls/frmChoixDate2.h"
#include "core/Dates.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "platform/fenetres/Fond.h"
#include "platform/Twips.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStyle>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

// A whole value of the box in min..max; an empty or non-numeric text is refused.
bool Accepte(const QString& texte, double min, double max) {
    bool ok = false;
    const double v = Nombres::Lit(texte, &ok);
    if (!ok) return false;
    const double entier = std::nearbyint(v);
    return entier >= min && entier <= max;
}

QPushButton* BoutonCouleur(QWidget* parent, const QColor& couleur) {
    auto* b = new QPushButton(parent);
    // Enter in a dialog must never open the calendar nor empty the date.
    b->setAutoDefault(false);
    b->setFlat(false);
    b->setAutoFillBackground(true);
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #808080; }")
                         .arg(couleur.name()));
    return b;
}

} // namespace

ControlDate::ControlDate(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    JJour = new ChampSaisie(this);
    MMois = new ChampSaisie(this);
    AAnnee = new ChampSaisie(this);
    JJour->setObjectName(QStringLiteral("JJour"));
    MMois->setObjectName(QStringLiteral("MMois"));
    AAnnee->setObjectName(QStringLiteral("AAnnee"));
    // One or two plain digits a box, nothing else: no sign, exponent, blank or third digit.
    for (ChampSaisie* c : {JJour, MMois, AAnnee}) {
        c->setTextMargins(0, 0, 0, 0);
        c->setMaxLength(2);
        c->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), c));
    }
    // Each box shows its two digits whole in the font it has; the buttons follow the year
    // box edge to edge, so that nothing lies over a box.
    const int cadre = 2 * JJour->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, JJour);
    const int boite = std::max(Twips::VersPixels(300), JJour->fontMetrics().horizontalAdvance(QStringLiteral("00")) + cadre + 6);
    const int hauteur = Twips::VersPixels(315);
    JJour->setGeometry(0, 0, boite, hauteur);
    MMois->setGeometry(boite, 0, boite, hauteur);
    AAnnee->setGeometry(2 * boite, 0, boite, hauteur);

    DateCourante = BoutonCouleur(this, QColor(192, 255, 192));
    DateCourante->setObjectName(QStringLiteral("DateCourante"));
    DateCourante->setGeometry(3 * boite, 0, Twips::VersPixels(210), hauteur);
    ClearDate = BoutonCouleur(this, QColor(255, 128, 128));
    ClearDate->setObjectName(QStringLiteral("ClearDate"));
    ClearDate->setGeometry(DateCourante->geometry().right() + 1, 0, Twips::VersPixels(120), hauteur);
    resize(minimumSizeHint());

    setTabOrder(JJour, MMois);
    setTabOrder(MMois, AAnnee);
    setTabOrder(AAnnee, DateCourante);
    setTabOrder(DateCourante, ClearDate);
    setFocusProxy(JJour);

    // The buttons work even while a box is refused.
    for (ChampSaisie* c : {JJour, MMois, AAnnee}) {
        c->SortieLibreVers(DateCourante);
        c->SortieLibreVers(ClearDate);
    }

    for (ChampSaisie* c : {JJour, MMois, AAnnee}) c->installEventFilter(this);

    connect(JJour, &QLineEdit::textChanged, this, [this] { Modifie(Boite::Jour); });
    connect(MMois, &QLineEdit::textChanged, this, [this] { Modifie(Boite::Mois); });
    connect(AAnnee, &QLineEdit::textChanged, this, [this] { Modifie(Boite::Annee); });
    connect(JJour, &ChampSaisie::Echap, this, [this] { MMois->setFocus(Qt::TabFocusReason); });
    connect(MMois, &ChampSaisie::Echap, this, [this] { AAnnee->setFocus(Qt::TabFocusReason); });
    // A refused year keeps the edit here, as a refused box keeps the focus.
    connect(AAnnee, &ChampSaisie::Echap, this, [this] {
        if (!AAnnee->EstRefuse()) emit ChampSuivant();
    });
    connect(ClearDate, &QPushButton::clicked, this, &ControlDate::Efface);
    connect(DateCourante, &QPushButton::clicked, this, &ControlDate::ChoisitDansCalendrier);
}

// Enter in a box moves on to the host's next field, as in its other fields; a refused box
// keeps the focus. With no host listening, Enter goes to the window as usual.
bool ControlDate::eventFilter(QObject* objet, QEvent* e) {
    // Two digits typed after the box took the focus move on, whatever an earlier edit left;
    // the window coming back to the front (a message, a pop-up) and a refused box taking the
    // focus back are no new entry.
    if (e->type() == QEvent::FocusIn) {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        auto* boite = qobject_cast<ChampSaisie*>(objet);
        if (boite && !boite->EstRefuse() && r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) {
            if (objet == JJour) LgJour = 0;
            else if (objet == MMois) LgMois = 0;
        }
    }
    if (e->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(e)->key();
        auto* boite = qobject_cast<ChampSaisie*>(objet);
        if (boite && (touche == Qt::Key_Return || touche == Qt::Key_Enter) &&
            isSignalConnected(QMetaMethod::fromSignal(&ControlDate::ChampSuivant))) {
            if (!boite->EstRefuse()) emit ChampSuivant();
            return true;
        }
    }
    return QWidget::eventFilter(objet, e);
}

void ControlDate::InitDate(const QString& val_date) {
    RemplissageEnCours = true;
    G_ChoixDateEnCours = false;
    LgJour = 0;
    LgMois = 0;
    JJour->clear();
    MMois->clear();
    AAnnee->clear();
    // A real date of any form the files may hold ("1/3/2025" from an import) shows its day,
    // month and year; a year that two digits would move to another century stays empty.
    if (const std::optional<QDate> d = Dates::LitDate(val_date)) {
        const QString t = Dates::TexteDate(*d);
        JJour->setText(t.left(2));
        MMois->setText(t.mid(3, 2));
        if (Dates::LitDate(t) == d) AAnnee->setText(t.right(2));
    } else if (const QStringList p = val_date.split('/'); p.size() == 3) {
        if (Accepte(p[0], 1, 31)) JJour->setText(p[0]);
        if (Accepte(p[1], 1, 12)) MMois->setText(p[1]);
        if (Accepte(p[2], 0, 99)) AAnnee->setText(p[2]);
    }
    RemplissageEnCours = false;
}

void ControlDate::Verrouillage(bool Etat) {
    for (ChampSaisie* c : {JJour, MMois, AAnnee}) c->setEnabled(!Etat);
}

std::optional<QDate> ControlDate::DateSaisie() const {
    if (JJour->text().isEmpty() || MMois->text().isEmpty() || AAnnee->text().isEmpty()) return std::nullopt;
    if (!Accepte(JJour->text(), 1, 31) || !Accepte(MMois->text(), 1, 12) || !Accepte(AAnnee->text(), 0, 99))
        return std::nullopt;
    return Dates::LitDate(JJour->text() + '/' + MMois->text() + '/' + AAnnee->text());
}

QString ControlDate::GetDate() const {
    if (JJour->text().isEmpty() && MMois->text().isEmpty() && AAnnee->text().isEmpty()) return QString();
    if (const std::optional<QDate> d = DateSaisie()) return Dates::TexteDate(*d);
    return JJour->text() + '/' + MMois->text() + '/' + AAnnee->text();
}

void ControlDate::PutBackColor(int back_color) {
    Plateforme::FondUni(this, Couleurs::VersQColor(back_color));
}

bool ControlDate::EstRefusee() const { return JJour->EstRefuse() || MMois->EstRefuse() || AAnnee->EstRefuse(); }

void ControlDate::DebutSaisie() {
    JJour->setFocus(Qt::OtherFocusReason);
    JJour->selectAll();
}

void ControlDate::SetBackColor(int Couleur) {
    for (ChampSaisie* c : {JJour, MMois, AAnnee}) c->FixeFond(Couleurs::VersQColor(Couleur));
}

// A typed change. Two digits typed into a box whose counter was cleared move on to the
// next box: the counter remembers the length after the first accepted digit (or 1 for a
// lone "0", refused but a valid start of "05"). A box whose value makes the three boxes a
// day no calendar has (31/02) is refused like one out of range. The host hears of a change
// only when the boxes make a real date, handed on as "DD/MM/YY".
void ControlDate::Modifie(Boite b) {
    if (RemplissageEnCours) return;
    ChampSaisie* boite = b == Boite::Jour ? JJour : b == Boite::Mois ? MMois : AAnnee;
    switch (b) {
    case Boite::Jour: LgMois = 0; break;
    case Boite::Mois: LgJour = 0; break;
    case Boite::Annee: LgJour = 0; LgMois = 0; break;
    }
    const QString texte = boite->text();
    if (!Nombres::EstNumerique(texte)) {
        boite->MarqueValide(false);
        return;
    }
    const double max = b == Boite::Jour ? 31 : b == Boite::Mois ? 12 : 99;
    const double min = b == Boite::Annee ? 0 : 1;
    short* compteur = b == Boite::Jour ? &LgJour : b == Boite::Mois ? &LgMois : nullptr;
    const bool complete = !JJour->text().isEmpty() && !MMois->text().isEmpty() && !AAnnee->text().isEmpty();
    const std::optional<QDate> date = DateSaisie();
    if (Accepte(texte, min, max) && (!complete || date)) {
        boite->MarqueValide(true);
        if (date) {
            // A box refused only because the day did not exist is mended with it.
            if (JJour->EstRefuse() && Accepte(JJour->text(), 1, 31)) JJour->MarqueValide(true);
            if (MMois->EstRefuse() && Accepte(MMois->text(), 1, 12)) MMois->MarqueValide(true);
            if (AAnnee->EstRefuse() && Accepte(AAnnee->text(), 0, 99)) AAnnee->MarqueValide(true);
            QPointer<ControlDate> moi(this);
            emit Change();
            if (!moi) return;
        }
        if (compteur) {
            if (*compteur == 1) (b == Boite::Jour ? MMois : AAnnee)->setFocus(Qt::TabFocusReason);
            *compteur = static_cast<short>(texte.size());
        }
    } else if (Accepte(texte, min, max)) {
        // In range, but no such day: the other boxes may mend it, so they stay reachable.
        QList<QWidget*> voisins;
        for (ChampSaisie* c : {JJour, MMois, AAnnee})
            if (c != boite) voisins << c;
        boite->RefuseSaufVers(voisins);
    } else {
        boite->MarqueValide(false);
        if (compteur && texte == QLatin1String("0")) *compteur = 1;
    }
}

void ControlDate::Efface() {
    RemplissageEnCours = true;
    JJour->clear();
    MMois->clear();
    AAnnee->clear();
    RemplissageEnCours = false;
    emit Change();
}

void ControlDate::ChoisitDansCalendrier() {
    EtatApplication& etat = G_frmMain();
    etat.G_Date_tmp = GetDate();
    QPointer<frmChoixDate2> f = new frmChoixDate2(window());
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->Initialisation();

    // Top-left corner at the mouse pointer, kept on the screen.
    const QPoint pointeur = QCursor::pos();
    QScreen* ecran = QGuiApplication::screenAt(pointeur);
    if (!ecran) ecran = QGuiApplication::primaryScreen();
    int left = pointeur.x(), top = pointeur.y();
    if (ecran) {
        const QRect zone = ecran->geometry();
        const QSize taille = f->frameGeometry().size();
        if (left > zone.right() + 1 - taille.width()) left = zone.right() + 1 - taille.width();
        if (top > zone.bottom() + 1 - taille.height()) top = zone.bottom() + 1 - taille.height();
    }
    f->move(left, top);

    QPointer<ControlDate> moi(this);
    G_ChoixDateEnCours = true;
    f->exec();
    if (!moi) return;
    G_ChoixDateEnCours = false;
    if (etat.G_Date_tmp != GetDate()) {
        InitDate(etat.G_Date_tmp);
        emit Change();
    }
}

QSize ControlDate::sizeHint() const { return minimumSizeHint(); }
QSize ControlDate::minimumSizeHint() const { return EtendueControle::Parties(*this); }
