#pragma once
// The HTML window: one page, a mailing of pages or a web address in the HTML page field,
// with "Imprimer", "Aperçu", "Mise en page" and "Annuler". A mailing prints all its pages
// in one batch, each page once, as soon as it has loaded.
#include "documents/BarreMailing.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class ControlBouton;
class ControlHTML;
class ControlTableur;
class QLabel;
class QScrollBar;

class frmHTML : public QDialog {
    Q_OBJECT
public:
    explicit frmHTML(QWidget* parent = nullptr);

    // PageDeFiche: a page that comes from data (a record's field, merged documents): shown
    // without scripts and with no file outside the application folder. By default a field
    // type ("HTML...") makes a record page.
    void Initialisation(QString& path_fichier, bool Modifiable, const QString& type_attr, bool nue);
    void Initialisation(QString& path_fichier, bool Modifiable, const QString& type_attr, bool nue, bool PageDeFiche);
    void InitialisationURL(const QString& str_URL);
    // A document of another kind made from data (SVG, XML, text...), shown as a record page.
    void InitialisationDocument(const QString& chemin);
    void InitListeMailing(const QStringList& liste_path_fichier);

    void Imprimer_Click();

    // The entries of the program: the grid's HTML cell, a page of the application folder
    // (home-page zones, documentation), and the grid's web-address function, with the local
    // pages it reaches from a row's values shown as record pages.
    static void OuvrePage(const QString& page, bool Modifiable, const QString& type_attr, bool nue);
    static void OuvrePageAppli(const QString& chemin, int largeur, int hauteur);
    static void OuvreUrl(ControlTableur&, const QString& adresse, int largeur, int hauteur);
    static void OuvrePageFiche(ControlTableur&, const QString& chemin);

    ControlHTML* Page;
    ControlBouton* Imprimer;
    ControlBouton* Apercu;
    ControlBouton* MiseEnPage;
    ControlBouton* Quitter;
    QScrollBar* ScrollMailing;
    QLabel* LabMailing;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Prepare();
    // One page shown alone, read-only and without the buttons; fiche: as a record page.
    void AfficheSeule(bool fiche, const std::function<void()>& charge);
    void ScrollMailing_Change(int valeur);
    void PageAffichee();
    void ImprimePageMailing();
    void Taille(int largeur, int hauteur);
    // A page of the program's own, once loaded: made readable, then fitted to its width (the
    // window widened within the screen unless its caller sized it, then the page zoomed out
    // as far as it still reads).
    void AjustePage();
    void Ajuste(int besoin, int vue);

    BarreMailing m_barre;
    QStringList m_mailing;
    bool m_modifiable = false;
    QString m_type;
    bool m_nue = false;
    bool m_fiche = false;
    int m_indice = 0;
    bool m_impression = false;
    bool m_mise_en_place = false;
    bool m_ajustee = false;
    bool m_taille_libre = true;
};
