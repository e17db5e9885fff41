#include "controls/navigateur/frmWeb.h"

#include "controls/ImagesControles.h"
#include "controls/navigateur/ControlWebBrowser.h"
#include "core/services/Look.h"
#include "platform/fenetres/Fond.h"
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>

frmWeb::frmWeb(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint |
                          Qt::CustomizeWindowHint) {
    setSizeGripEnabled(true);
    setWindowIcon(QIcon(ImagesControles::Image(QStringLiteral("ImageINTERNET"), QSize(32, 32))));
    ControlWebBrowser1 = new ControlWebBrowser(this);
    connect(ControlWebBrowser1, &ControlWebBrowser::CroixFermerClic, this, &QDialog::accept);
}

void frmWeb::Initialisation(const QString& TitreFenetre, const QString& PathURL) {
    m_titre = TitreFenetre;
    m_url = PathURL;
    // A blank title (the record form's address buttons pass one) names the window after its
    // page, once the page gives a title.
    setWindowTitle(TitreFenetre.trimmed().isEmpty() ? QStringLiteral("Page web") : TitreFenetre);
    if (TitreFenetre.trimmed().isEmpty())
        connect(ControlWebBrowser1, &ControlWebBrowser::TitleChange, this, [this](const QString& titre) {
            if (!titre.trimmed().isEmpty() && !titre.contains(QLatin1String("://")) && !titre.startsWith(QLatin1String("data:")))
                setWindowTitle(titre.trimmed());
        });
    resize(Twips::TailleVersPixels(13000, 12000));
    if (QScreen* ecran = QGuiApplication::primaryScreen()) {
        QRect r = geometry();
        r.moveCenter(ecran->availableGeometry().center());
        move(r.topLeft());
    }
    ControlWebBrowser1->Initialisation();
}

void frmWeb::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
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
