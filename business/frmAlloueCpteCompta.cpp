/*
 * Runs the small modal dialog that edits an account through the shared G_CompteCompta_tmp. Ouvre
 * builds and places the window, Initialisation turns the shared value into a proposal in the box,
 * and eventFilter decides which typed characters enter it. Valider_Click writes the cleaned text
 * back; closing the window another way leaves the shared value as it was on entry.
 */
#include "business/frmAlloueCpteCompta.h"

#include "business/compta/AlloueCompte.h"
#include "core/EtatApplication.h"
#include "core/services/Look.h"
#include "platform/Couleurs.h"
#include "platform/Twips.h"

#include <QCursor>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace {

// The caret goes after the last character with nothing selected, however the box gets the focus.
class ZoneCompte : public QLineEdit {
protected:
    void focusInEvent(QFocusEvent* e) override {
        // The base handler must run first: QLineEdit selects its whole text when reached by Tab,
        // and the next two calls undo that.
        QLineEdit::focusInEvent(e);
        deselect();
        end(false);
    }
};

} // namespace

frmAlloueCpteCompta::frmAlloueCpteCompta(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      LabMess1(new QLabel(QString::fromUtf8("Allocation d'un numéro de compte comptable:"))),
      LabMess2(new QLabel(QStringLiteral("401 ou 411"))),
      LabPlus(new QLabel(QStringLiteral("+"))),
      NoCompte(new ZoneCompte),
      Valider(new QPushButton(QStringLiteral("Valider"))) {
    setWindowTitle(QStringLiteral("Compte comptable"));
    resize(Twips::VersPixels(3810), Twips::VersPixels(1365));
    LabMess2->setAlignment(Qt::AlignCenter);
    auto* g = new QGridLayout(this);
    g->addWidget(LabMess1, 0, 0, 1, 4);
    g->addWidget(LabMess2, 1, 0);
    g->addWidget(LabPlus, 1, 1);
    g->addWidget(NoCompte, 1, 2);
    g->addWidget(Valider, 1, 3);
    Valider->setDefault(true);
    // Without this registration eventFilter would not see the box's keys, and typing would go in
    // unfiltered.
    NoCompte->installEventFilter(this);
    connect(Valider, &QPushButton::clicked, this, &frmAlloueCpteCompta::Valider_Click);
}

void frmAlloueCpteCompta::Initialisation(const QString& val_NomPrenom) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Couleurs::VersQColor(Look::CouleurFondFenetre()));
    setPalette(p);
    const QString look = Look::LookEnCours();
    const bool clair = look == "2016" || look == "2014" || look == "2013";
    for (QLabel* l : {LabMess1, LabMess2, LabPlus})
        l->setStyleSheet(clair ? QStringLiteral("color: black; background: transparent")
                               : QStringLiteral("color: white; background: transparent"));
    NoCompte->setText(AlloueCompte::Propose(G_frmMain().G_CompteCompta_tmp, val_NomPrenom));
}

void frmAlloueCpteCompta::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    NoCompte->setFocus();
}

bool frmAlloueCpteCompta::eventFilter(QObject* o, QEvent* e) {
    if (o == NoCompte && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Enter and Escape stay the dialog's; keys without a character (Delete, arrows) pass.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape) return false;
        // Ctrl combinations pass too, which keeps copy and paste working; Valider_Click deals with
        // what a paste brings in.
        if (k->text().isEmpty() || (k->modifiers() & Qt::ControlModifier)) return false;
        // Touche decides from the current length and the typed character; a null QChar means the
        // key is refused. Accepted or not, the event is consumed, otherwise the line edit would
        // also insert the raw character.
        const QChar c = AlloueCompte::Touche(NoCompte->text().size(), k->text().at(0));
        if (!c.isNull()) NoCompte->insert(QString(c));
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void frmAlloueCpteCompta::Valider_Click() {
    // Pasted text comes round the key filter: only capitals and digits are kept.
    G_frmMain().G_CompteCompta_tmp = AlloueCompte::Nettoie(NoCompte->text());
    accept();
}

void frmAlloueCpteCompta::Ouvre(const QString& nom_prenom) {
    frmAlloueCpteCompta d(G_frmMain().Fenetre);
    QPoint coin = QCursor::pos();
    // When no screen contains the cursor, the window simply opens at the cursor's position.
    if (const QScreen* ecran = QGuiApplication::screenAt(coin)) {
        const QRect zone = ecran->availableGeometry();
        const QSize taille = d.frameGeometry().size().expandedTo(d.size());
        // With a zone from 0 to 1919 and a width of 300, a cursor at 1800 is pulled back to 1619.
        // The outer max lets the left edge win if the window is wider than the zone; the vertical
        // axis works alike.
        coin.setX(std::max(zone.left(), std::min(coin.x(), zone.right() - taille.width())));
        coin.setY(std::max(zone.top(), std::min(coin.y(), zone.bottom() - taille.height())));
    }
    d.move(coin);
    // The proposal is computed from G_CompteCompta_tmp, so the caller must have set it before
    // Ouvre and reads the answer there afterwards.
    d.Initialisation(nom_prenom);
    d.exec();
}
