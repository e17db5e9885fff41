#include "platform/fenetres/PageInerte.h"

#include <QImage>
#include <QTextDocument>

PageInerte::PageInerte(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setReadOnly(true);
}

QVariant PageInerte::loadResource(int type, const QUrl&) {
    // What a viewer gives nothing for, Qt reads from the disk itself: each resource is given,
    // empty (a picture of one clear pixel).
    if (type == QTextDocument::ImageResource) {
        QImage vide(1, 1, QImage::Format_ARGB32);
        vide.fill(Qt::transparent);
        return vide;
    }
    return QByteArray();
}
