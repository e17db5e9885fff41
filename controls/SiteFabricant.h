#pragma once
// The maker's web-site link of the login window and the About box, its address, and the
// maker's and partners' pictures that these windows show.
#include <QLabel>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace SiteFabricant {

// The maker's web-site address, shown as the link's caption and opened by it.
QString Adresse();
// Opens the address with the program that opens ".htm" files (an empty "tmp.htm" of the
// application folder tells which); nothing happens when there is none.
void Ouvre();

// The picture of a firm: "ZELPHANE", "ZELPHANE2" (the maker's second picture), "MIRVAUD",
// "TREVANNE" or "OSTRELLE", drawn at that size.
QPixmap Logo(const QString& firme, const QSize& taille);

} // namespace SiteFabricant

// A label that reacts to a left click as a link does.
class LienSiteInternet : public QLabel {
    Q_OBJECT
public:
    explicit LienSiteInternet(QWidget* parent = nullptr);

signals:
    void Clic();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool m_appui = false;
};
