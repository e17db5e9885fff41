#pragma once
// The HTML page field: one page of a record, a local page or a web address in the
// browser, with "Modifier avec Word" (edit it in the outside tool) and "Actualiser"
// (reload). Record pages are shown in the browser's record mode: no script, no file
// outside the application folder.
#include <QByteArray>
#include <QString>
#include <QWidget>
#include <optional>

class ControlBouton;
class Navigateur;
class TamponTexte;

class ControlHTML : public QWidget {
    Q_OBJECT
public:
    explicit ControlHTML(QWidget* parent = nullptr);
    ~ControlHTML() override;

    // Shows path_fichier + ".htm" (created from "vide.htm" when missing). PageDeFiche: the
    // page comes from data and is shown in record mode.
    void Initialisation(const QString& path_fichier, bool Modifiable, const QString& TypeAttr, bool PageDeFiche);
    void InitialisationURL(const QString& str_URL);
    // A document of any kind made from data (program path inside the application folder),
    // shown read-only as a record page.
    void InitialisationDocument(const QString& chemin);
    // True when it printed; with ChoixImprimante the print dialog first.
    bool Imprimer(bool ChoixImprimante);
    void apercu();
    void MiseEnPage();
    QString ChoisirUnFichier();
    void CopiePageChoisie(const QString& choisi);
    // Removes the page Initialisation made from "vide.htm" for a missing one when nothing
    // came of it: unchanged, and no outside tool opened on it. A page looked at and left
    // leaves no file. True when it removed it.
    bool RetirePageVierge();

    // The address the browser was last sent to.
    QUrl AdresseDemandee() const;

    ControlBouton* Modifier;
    ControlBouton* Actualiser;
    Navigateur* WebBrowser;

signals:
    // Once per page, when it has finished loading.
    void FinAffichagePage();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Affiche();
    void Modifier_Click();
    void Dispose();

    QString m_base, m_dossier, m_nom, m_fichier, m_type;
    // The blank page written for a missing one, as written; null when the page was there.
    std::optional<QByteArray> m_vierge;
    bool m_outil_lance = false;
    TamponTexte* fichier_tmp;
};
