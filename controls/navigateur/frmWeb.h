#pragma once
// A resizable window showing one address in the web-browser control; its close cross
// closes it. Shown modal by the caller after Initialisation.
#include <QDialog>
#include <QString>

class ControlWebBrowser;

class frmWeb : public QDialog {
    Q_OBJECT
public:
    explicit frmWeb(QWidget* parent = nullptr);

    // The title is kept but not shown: the caption stays empty.
    void Initialisation(const QString& TitreFenetre, const QString& PathURL);

    QString TitreFenetre() const { return m_titre; }
    QString PathURL() const { return m_url; }
    ControlWebBrowser* ControlWebBrowser1;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QString m_titre;
    QString m_url;
    bool m_charge = false;
};
