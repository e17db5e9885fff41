/*
 * Hosts the browser control in a dialog and loads one address in it. Initialisation stores the
 * address, sizes and centres the window and prepares the control; the first show then starts the
 * loading, so Initialisation has to come before it.
 */
#include "controls/navigateur/frmWeb.h"

#include "controls/ImagesControles.h"
#include "controls/navigateur/ControlWebBrowser.h"
#include "core/services/Look.h"
#include "platform/fenetres/Fond.h"
#include "platform/Twips.h"
#include "platform/fenetres/TitresFenetres.h"

#include <QGuiApplication>
#include <QScreen>

frmWeb::frmWeb(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint |
                          Qt::CustomizeWindowHint) {
    setSizeGripEnabled(true);
    setWindowIcon(QIcon(ImagesControles::Image(QStringLiteral("ImageINTERNET"), QSize(32, 32))));
    ControlWebBrowser1 = new ControlWebBrowser(this);
    // The bar's cross ends the dialog as accepted, where the caption's close button rejects it.
    connect(ControlWebBrowser1, &ControlWebBrowser::CroixFermerClic, this, &QDialog::accept);
}

void frmWeb::Initialisation(const QString& TitreFenetre, const QString& PathURL) {
    m_titre = TitreFenetre;
    m_url = PathURL;
    // The title is kept, not shown: the window's caption stays blank.
    Plateforme::Titre(*this, QString());
    resize(Twips::TailleVersPixels(13000, 12000));
    // Without a primary screen the window keeps its position.
    if (QScreen* ecran = QGuiApplication::primaryScreen()) {
        QRect r = geometry();
        r.moveCenter(ecran->availableGeometry().center());
        move(r.topLeft());
    }
    ControlWebBrowser1->Initialisation();
}

void frmWeb::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A dialog hidden and shown again keeps its page: only the first show sets the background and
    // navigates.
    if (m_charge) return;
    m_charge = true;
    Plateforme::FondUni(this, Couleurs::VersQColor(Look::CouleurFondFenetre()));
    ControlWebBrowser1->Navigate2(m_url);
}

void frmWeb::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // The control fills the window's inside.
    ControlWebBrowser1->setGeometry(0, 0, width(), height());
}
