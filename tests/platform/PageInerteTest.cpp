// A server's page shown inert: laid out and painted, it opens nothing it names; the same page
// in Qt's own viewer opens the picture, which shows that the watch sees it.
#include "platform/fenetres/PageInerte.h"
#include "tests/support/TemoinLecture.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

TEST(PageInerte, AServersPageLoadsNothingItNames) {
    QTemporaryDir ailleurs;
    const QString canari = ailleurs.path() + "/canari.png";
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(canari));
    const QString url = QUrl::fromLocalFile(canari).toString();
    const QString page = "<html><head><link rel='stylesheet' href='" + url + "'></head><body><p>Table créée</p><img src='" +
                         canari + "'><a href='" + url + "'>lien</a></body></html>";
    for (const bool inerte : {false, true}) {
        SCOPED_TRACE(inerte ? "inerte" : "visionneuse de Qt");
        TemoinLecture temoin(canari);
        ASSERT_TRUE(temoin.Pret());
        std::unique_ptr<QTextBrowser> vue = inerte ? std::make_unique<PageInerte>() : std::make_unique<QTextBrowser>();
        vue->resize(400, 300);
        vue->setHtml(page);
        vue->show();
        (void)vue->grab();
        QApplication::processEvents();
        EXPECT_TRUE(vue->toPlainText().contains(QString::fromUtf8("Table créée")));
        EXPECT_EQ(temoin.Lectures() > 0, !inerte) << temoin.Lectures();
    }
}
