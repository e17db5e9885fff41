/*
 * Shows the documentation page of the current language in a text browser whose local files are
 * read through Disque. Initialisation has to come before Form_Load, because the language is part
 * of the page's file name.
 */
#include "tools/abaquine/frmAide.h"

#include "core/Disque.h"
#include "platform/Twips.h"
#include "tools/abaquine/frmMain.h"

#include <QResizeEvent>
#include <QUrl>

namespace Abaquine {

NavigateurAide::NavigateurAide(QWidget* parent) : QTextBrowser(parent) { setObjectName(QStringLiteral("brwWebBrowser")); }

// Addresses that are not local files keep Qt's own loading. A missing HTML page becomes a short
// page naming its path, escaped so that a character such as & shows as text; a missing picture or
// style sheet gives an empty value.
QVariant NavigateurAide::loadResource(int type, const QUrl& adresse) {
    if (!adresse.isLocalFile()) return QTextBrowser::loadResource(type, adresse);
    const QString chemin = Disque::Programme(adresse.toLocalFile());
    if (const auto octets = Disque::LitOctets(chemin)) return *octets;
    if (type != QTextDocument::HtmlResource) return QVariant();
    return QString(QStringLiteral("<html><body><h3>Page introuvable</h3><p>") + chemin.toHtmlEscaped() +
                   QStringLiteral("</p></body></html>"));
}

frmAide::frmAide(frmMain& principale)
    : QWidget(&principale, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_principale(principale) {
    setObjectName(QStringLiteral("frmAide"));
    // Closing destroys the window, so the main window's QPointer becomes null and the next opening
    // builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Documentation"));
    brwWebBrowser = new NavigateurAide(this);
    brwWebBrowser->move(0, 0);
    resize(Twips::TailleVersPixels(10680, 7515));
}

void frmAide::Form_Load() {
    move(m_principale.x() + m_principale.width(), m_principale.y());
    resize(Twips::VersPixels(10000), height());
    m_page = m_principale.Dossier() + QStringLiteral("\\Doc_Abaquine\\doc_") + m_langue + QStringLiteral(".htm");
    brwWebBrowser->setSource(QUrl::fromLocalFile(Disque::Local(m_page)), QTextDocument::HtmlResource);
}

void frmAide::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    brwWebBrowser->resize(qMax(0, width() - Twips::VersPixels(100)), qMax(0, height() - Twips::VersPixels(500)));
}

} // namespace Abaquine
