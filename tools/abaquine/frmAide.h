#pragma once
// The help window: the calculator's documentation page for the language, in a browser.
#include <QTextBrowser>
#include <QWidget>

namespace Abaquine {

class frmMain;

// A browser that reads its pages through the program's file boundary and shows its own
// page for a missing one.
class NavigateurAide : public QTextBrowser {
    Q_OBJECT
public:
    explicit NavigateurAide(QWidget* parent);
    QVariant loadResource(int type, const QUrl& adresse) override;
};

class frmAide : public QWidget {
    Q_OBJECT
public:
    explicit frmAide(frmMain& principale);
    void Initialisation(const QString& langue) { m_langue = langue; }
    void Form_Load();
    // The page shown (program path).
    const QString& Page() const { return m_page; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    frmMain& m_principale;
    QString m_langue;
    QString m_page;
    NavigateurAide* brwWebBrowser = nullptr;
};

} // namespace Abaquine
