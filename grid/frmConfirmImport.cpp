/*
 * Puts a five-way question about one matching element and returns the answer as a text code in an
 * object owned by the caller. Initialisation colours the window, shows the element and stores a
 * preset answer; each button's click then goes through Repond, which overwrites that code and
 * closes. The caller reads the code, since the dialog result does not tell the answers apart.
 */
#include "grid/frmConfirmImport.h"

#include "core/ClassUneAdresse.h"
#include "core/services/Look.h"
#include "platform/Couleurs.h"
#include "platform/fenetres/Fond.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

frmConfirmImport::frmConfirmImport(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Remplacer l'élément existant ?"));
    auto* colonne = new QVBoxLayout(this);
    LabElt = new QLabel(QStringLiteral("Elément trouvé dans la table courante:"), this);
    EltTrouve = new QLabel(this);
    EltTrouve->setObjectName(QStringLiteral("EltTrouve"));
    EltTrouve->setFrameShape(QFrame::Box);
    EltTrouve->setAutoFillBackground(true);
    LabRemplacer = new QLabel(QStringLiteral("Voulez-vous le remplacer ou créer un nouvel élément ?"), this);
    QFont gras = LabRemplacer->font();
    gras.setBold(true);
    LabRemplacer->setFont(gras);
    LabRemplacer->setAlignment(Qt::AlignCenter);
    colonne->addWidget(LabElt);
    colonne->addWidget(EltTrouve);
    colonne->addWidget(LabRemplacer);
    auto* boutons = new QHBoxLayout;
    // The click handler copies the code pointer, which is sound because every caller passes a
    // string literal that lives as long as the program. The outer captures by reference are used
    // only while the constructor runs.
    const auto bouton = [&](const char* nom, const QString& texte, const char* code) {
        auto* b = new QPushButton(texte, this);
        b->setObjectName(QString::fromLatin1(nom));
        // A button with autoDefault would take over the Enter key when focused; without it, that
        // key stays with Remplacer.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, code] { Repond(QString::fromLatin1(code)); });
        boutons->addWidget(b);
        return b;
    };
    Remplacer = bouton("Remplacer", QStringLiteral("Remplacer"), "REMPLACER");
    RemplacerTout = bouton("RemplacerTout", QStringLiteral("Toujours remplacer"), "REMPLACER_TOUT");
    Creer = bouton("Creer", QStringLiteral("Créer"), "CREER");
    CreerTout = bouton("CreerTout", QStringLiteral("Toujours créer"), "CREER_TOUT");
    Annuler = bouton("Annuler", QStringLiteral("Annuler"), "ANNULER");
    Remplacer->setDefault(true);
    // Room for the two slanted lines.
    colonne->addSpacing(28);
    colonne->addLayout(boutons);
}

void frmConfirmImport::Initialisation(const QString& elt_trouve, ClassUneAdresse& zone_res) {
    const QColor fond = Couleurs::VersQColor(Look::CouleurFondFenetre());
    QPalette p = palette();
    p.setColor(QPalette::Window, fond);
    setPalette(p);
    setAutoFillBackground(true);
    const QString look = Look::LookEnCours();
    const bool noir = look == QLatin1String("2016") || look == QLatin1String("2014") || look == QLatin1String("2013");
    m_encre = noir ? Qt::black : Qt::white;
    for (QLabel* l : {LabElt, LabRemplacer}) Plateforme::EncreSurFond(l, m_encre, fond);
    EltTrouve->setText(elt_trouve);
    m_res = &zone_res;
    // Preset so that Escape or the title bar's close box, which never reach Repond, read as a
    // cancellation.
    zone_res.Selection = QStringLiteral("ANNULER");
}

// Annuler comes through here too and so also ends in accept().
void frmConfirmImport::Repond(const QString& code) {
    if (m_res) m_res->Selection = code;
    accept();
}

void frmConfirmImport::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    QPainter p(this);
    p.setPen(QPen(m_encre, 1));
    const QRect q = LabRemplacer->geometry();
    // Both lines start from the bottom middle of the question, read from the current layout, so
    // they follow a resize.
    const QPoint depart(q.center().x(), q.bottom());
    const auto milieu = [](QWidget* a, QWidget* b) {
        // Midway between the two centres, one pixel above the buttons: centres at x 100 and 200
        // with a top at 180 give the point (150, 179).
        return QPoint((a->geometry().center().x() + b->geometry().center().x()) / 2, a->geometry().top() - 1);
    };
    p.drawLine(depart, milieu(Remplacer, RemplacerTout));
    p.drawLine(depart, milieu(Creer, CreerTout));
}
