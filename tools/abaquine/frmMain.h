#pragma once
// The calculator's main window: a narrow borderless window kept above the others, with
// its top bar, the tape's screen area, a keypad and a bottom border that changes its
// height. It wires its widgets to the tape engine and mirrors the engine into them.
#include "tools/abaquine/Bande.h"
#include "tools/abaquine/Clavier.h"
#include "tools/abaquine/Params.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class QMouseEvent;
class QPrinter;
class QScrollBar;
class QToolButton;

namespace Abaquine {

class BoiteBande;
class EcranBande;
class ImageCliquable;
class frmAbout;
class frmAide;
class frmOptions;

inline const QString NomFichierEcran = QStringLiteral("ecran.txt");

// The command line as the program takes it: every argument after the program's name.
QString LigneCommande(const QStringList& arguments);

class frmMain : public QWidget {
    Q_OBJECT
public:
    // dossier: the application folder (program path), where the settings, the current tape
    // and the ticket live.
    explicit frmMain(const QString& dossier, QWidget* parent = nullptr);
    ~frmMain() override;

    // The tape file named on the command line.
    QString G_FichierIn;

    const QString& G_Langue() const { return m_bande.params.G_Langue; }
    const QString& G_2Chiffres() const { return m_bande.params.G_2Chiffres; }
    const QString& G_3Chiffres() const { return m_bande.params.G_3Chiffres; }
    const QString& G_Milliers() const { return m_bande.params.G_Milliers; }
    const QString& Dossier() const { return m_dossier; }

    // Start: settings, the current (or demonstration) tape, the command-line tape.
    void Form_Load();

    void GetParams();
    void SaveParams(const QString& langue, const QString& les2chiffres, const QString& les3chiffres,
                    const QString& milliers);
    void AppliqueLangue();
    // The chosen path (program form), or "" when the dialog was cancelled.
    QString ChoisirUnFichier(const QString& mode, const QString& suff, const QString& nom_fichier_par_defaut);

    void Ouvrir_Click();
    void Enregistrer_Click();
    void Imprimer_Click();
    void DrapeauFrancais_Click();
    void DrapeauAnglais_Click();
    void LabOptions_Click();
    void LabAbout_Click();
    void LabAide_Click();

    // The engine behind the boxes, for the side windows and the tests.
    Bande& bande() { return m_bande; }
    // Pushes the engine's state into the widgets.
    void Rafraichit();

    // The file dialog: given open (true) or save, its title, filter ("description (*.x)")
    // and default name; returns a local path or "". Tests replace it.
    std::function<QString(bool ouvrir, const QString& titre, const QString& filtre, const QString& defaut)>
        DialogueFichier;
    // The print dialog on a printer; false when cancelled. Tests replace it.
    std::function<bool(QPrinter&)> DialogueImpression;

    frmOptions* FenetreOptions() const;
    frmAbout* FenetreAbout() const;
    frmAide* FenetreAide() const;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void ConstruitFenetre();
    void ConstruitClavier();
    void Form_Resize();
    void Place(QWidget* w, int gauche, int haut, int largeur, int hauteur) const;
    void PlaceLignes();
    void OptionLangue_Click();
    void WebBrowser1_NavigateComplete2();
    void ImprimePage();

    void DebutDeplacement(QMouseEvent* e);
    void Deplace(QMouseEvent* e);
    void FinDeplacement();
    void DebutRedimensionnement();
    void Redimensionne(QMouseEvent* e);

    template <class Fenetre>
    void OuvreFenetre(QPointer<Fenetre>& fenetre);

    QString m_dossier;
    Bande m_bande;
    Survol m_survol;
    bool m_optionFrancais = true;
    bool m_synchro = false;
    bool ImpressionDemandee = false;
    QString DernierFichier;
    std::optional<QString> m_pageTicket;
    QString m_adresseTicket;

    bool Deplacement = false;
    int DecalageX = 0;
    int DecalageY = 0;
    bool Redimensionnement = false;

    ImageCliquable* ImgBordHaut = nullptr;
    ImageCliquable* DrapeauFrancais = nullptr;
    ImageCliquable* DrapeauAnglais = nullptr;
    ImageCliquable* SiteVellacorde = nullptr;
    ImageCliquable* Iconifier = nullptr;
    ImageCliquable* Quitter = nullptr;
    QWidget* LabFondEcran = nullptr;
    EcranBande* Ecran = nullptr;
    QScrollBar* ScrollV = nullptr;
    QToolButton* Imprimer = nullptr;
    QToolButton* Ouvrir = nullptr;
    QToolButton* Enregistrer = nullptr;
    ImageCliquable* ImgClavier = nullptr;
    ImageCliquable* FrameClavier = nullptr;
    ImageCliquable* LabOptions = nullptr;
    ImageCliquable* LabAbout = nullptr;
    ImageCliquable* LabAide = nullptr;
    ImageCliquable* ImgBordBas = nullptr;
    ImageCliquable* FrameAide1 = nullptr;
    ImageCliquable* FrameAide2 = nullptr;
    ImageCliquable* LabMessAide1 = nullptr;
    ImageCliquable* LabMessAide2 = nullptr;
    std::array<BoiteBande*, NbLignes> m_nombres{};
    std::array<BoiteBande*, NbLignes> m_ops{};
    QWidget* m_boiteFocus = nullptr;
    // Key images by their picture's base name ("ch7", "op0", "egale"...).
    QHash<QString, ImageCliquable*> m_touches;

    QPointer<frmOptions> m_options;
    QPointer<frmAbout> m_about;
    QPointer<frmAide> m_aide;
};

// The program's start-up once its application object exists (Plateforme::PrepareOutil).
void PrepareApplication();

} // namespace Abaquine
