#pragma once
// A server's answer shown as a page: its text and its layout only. Nothing it names is
// loaded (a picture or a style sheet, from the disk or elsewhere), and its links lead nowhere.
#include <QTextBrowser>

class PageInerte : public QTextBrowser {
public:
    explicit PageInerte(QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& nom) override;
};
