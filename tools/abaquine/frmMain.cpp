/*
 * Runs the calculator's main window as a view over the tape engine m_bande. Signals from the
 * boxes, the keypad and the scroll bar call the engine, then Rafraichit copies the engine's texts,
 * styles, selections, focus and scroll position back into the widgets. The flag m_synchro marks
 * that copy, so that the signals it causes are not taken for user input. The constructor builds
 * the widgets; Form_Load must follow it to read the settings and the tape. Layout is computed in
 * twips, and closing writes the tape to the file that Form_Load reads.
 */
#include "tools/abaquine/frmMain.h"

#include "platform/fenetres/DemarrageOutil.h"
#include "platform/fenetres/DialogueFichierQt.h"
#include "core/Disque.h"
#include "core/ModuleParamsRegion.h"
#include "platform/fenetres/Fond.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "tools/abaquine/Divers.h"
#include "tools/abaquine/Identite.h"
#include "tools/abaquine/Ticket.h"
#include "tools/abaquine/Widgets.h"
#include "tools/abaquine/frmAbout.h"
#include "tools/abaquine/frmAide.h"
#include "tools/abaquine/frmOptions.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFrame>
#include <QImage>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>

namespace Abaquine {

namespace {

// Design measures in twips; they become pixels when a widget is placed or resized.
constexpr int LargeurTwips = 2850;
constexpr int HauteurTwips = 7000;
constexpr int HauteurMinTwips = 5000;
constexpr int HauteurBordHaut = 405;
constexpr int HauteurBordBas = 90;
constexpr int LargeurScroll = 260;
// The smallest height in whole pixels that is not below the minimum in twips.
constexpr int HauteurMinPixels = (HauteurMinTwips + Twips::ParPixel - 1) / Twips::ParPixel;

const QColor Orange(255, 128, 0);

QFont PoliceLien(bool gras) {
    QFont f(QStringLiteral("Century Gothic"));
    f.setPointSizeF(6.75);
    f.setBold(gras);
    return f;
}

void Colore(QWidget* w, QPalette::ColorRole role, const QColor& couleur) {
    QPalette p = w->palette();
    p.setColor(role, couleur);
    w->setPalette(p);
}

// True while a mouse button is down or Shift, Ctrl or Alt is held; the keypad passes it to
// m_survol with each mouse move over a key.
bool BoutonOuTouche(const QMouseEvent* e) {
    return e->buttons() != Qt::NoButton ||
           (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

// Without a selection the result is the caret with length 0. In "123", selecting "23" gives {1,
// 2}, and a caret at the end gives {3, 0}.
Selection SelectionDe(const QLineEdit* boite) {
    if (boite->hasSelectedText())
        return {static_cast<int>(boite->selectionStart()), static_cast<int>(boite->selectedText().size())};
    return {boite->cursorPosition(), 0};
}

// An equal selection is left alone, so a refresh does not disturb the caret. Length 0 means a
// plain caret, and setCursorPosition also drops a selection that was there.
void AppliqueSelection(QLineEdit* boite, Selection s) {
    if (SelectionDe(boite) == s) return;
    if (s.longueur > 0) boite->setSelection(s.debut, s.longueur);
    else boite->setCursorPosition(s.debut);
}

// Font and colour are compared first and set when they differ, since this runs for the boxes of
// the whole tape at each refresh. The point size is checked for operators alone: number boxes have
// a size in pixels, for which pointSize() returns -1.
void AppliqueStyle(BoiteBande* boite, const Style& style, bool operateur) {
    QFont f = boite->font();
    if (f.bold() != style.gras || (operateur && f.pointSize() != TaillePoliceOperateur)) {
        f.setBold(style.gras);
        if (operateur) f.setPointSize(TaillePoliceOperateur);
        boite->setFont(f);
    }
    const QColor couleur = QColor::fromRgb(style.couleur);
    if (boite->palette().color(QPalette::Text) != couleur) {
        QPalette p = boite->palette();
        p.setColor(QPalette::Text, couleur);
        boite->setPalette(p);
    }
}

} // namespace

// Drops the program's name and joins the rest with single spaces, so a path split at a space is
// put together again: {"abaquine", "my", "tape.abq"} gives "my tape.abq". With no argument the
// result is empty.
QString LigneCommande(const QStringList& arguments) { return arguments.mid(1).join(' '); }

frmMain::frmMain(const QString& dossier, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_dossier(dossier),
      m_survol([this](const QString& base, const QString& cle) {
          // Finds the key's picture by its base name. value() returns null for a name not in
          // m_touches, and the call then does nothing.
          if (ImageCliquable* image = m_touches.value(base)) image->MontreCle(cle);
      }) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(Identite::NomProgramme);
    Plateforme::FondUni(this, QColor(0, 0, 255));
    // Both dialogs are function members, so another function can stand in for them. This one
    // returns an empty string when the user cancels, which ChoisirUnFichier passes on as no
    // choice.
    DialogueFichier = [this](bool ouvrir, const QString& titre, const QString& filtre, const QString& defaut) {
        QFileDialog dialogue(this, titre, defaut, filtre);
        Plateforme::PrepareDialogueFichier(dialogue, ouvrir);
        dialogue.setAcceptMode(ouvrir ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        dialogue.setFileMode(ouvrir ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        // When saving, the dialog does not ask before an existing file is replaced.
        dialogue.setOption(QFileDialog::DontConfirmOverwrite, !ouvrir);
        if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return QString();
        return dialogue.selectedFiles().first();
    };
    // The dialog changes the caller's printer in place; true means the user accepted and printing
    // can go on.
    DialogueImpression = [this](QPrinter& imprimante) {
        QPrintDialog dialogue(&imprimante, this);
        return dialogue.exec() == QDialog::Accepted;
    };
    ConstruitFenetre();
}

frmMain::~frmMain() = default;

// --- Construction -------------------------------------------------------------------------

void frmMain::ConstruitFenetre() {
    // Makes a picture a handle for moving the frameless window, which has no system title bar to
    // drag. Mouse tracking also reports moves with no button down; Deplace needs these to call
    // RestaureImage when the pointer passes from the keypad to this picture.
    auto deplacable = [this](ImageCliquable* image) {
        image->setCursor(Qt::SizeAllCursor);
        image->setMouseTracking(true);
        connect(image, &ImageCliquable::appui, this, [this](QMouseEvent* e) { DebutDeplacement(e); });
        connect(image, &ImageCliquable::deplace, this, [this](QMouseEvent* e) { Deplace(e); });
        connect(image, &ImageCliquable::relache, this, [this](QMouseEvent*) { FinDeplacement(); });
    };
    // A small button: pressed picture while the mouse is down, no hover.
    auto bouton = [this](const QString& nom, const QString& base) {
        auto* image = new ImageCliquable(this, nom);
        image->setCursor(Qt::PointingHandCursor);
        image->MontreCle(base);
        connect(image, &ImageCliquable::appui, image, [image, base](QMouseEvent*) { image->MontreCle(base + "_on"); });
        // ImageCliquable emits relache before clic, so the normal picture is back before the
        // click's action runs, such as closing or minimising the window.
        connect(image, &ImageCliquable::relache, image, [image, base](QMouseEvent*) { image->MontreCle(base); });
        return image;
    };

    ImgBordHaut = new ImageCliquable(this, QStringLiteral("ImgBordHaut"));
    ImgBordHaut->setScaledContents(true);
    deplacable(ImgBordHaut);

    DrapeauFrancais = bouton(QStringLiteral("DrapeauFrancais"), QStringLiteral("francais"));
    DrapeauAnglais = bouton(QStringLiteral("DrapeauAnglais"), QStringLiteral("anglais"));
    connect(DrapeauFrancais, &ImageCliquable::clic, this, &frmMain::DrapeauFrancais_Click);
    connect(DrapeauAnglais, &ImageCliquable::clic, this, &frmMain::DrapeauAnglais_Click);

    SiteVellacorde = new ImageCliquable(this, QStringLiteral("SiteVellacorde"));
    SiteVellacorde->setText(Identite::SiteInternet);
    SiteVellacorde->setAlignment(Qt::AlignCenter);
    // The address fits its label: a smaller size when the font on this system is wider.
    QFont police = PoliceLien(true);
    const int largeurSite = Twips::VersPixels(1215);
    // Steps of 0.25 from 6.75 down to 4 make eleven at most, so the loop ends even when the text
    // still does not fit at the smallest size.
    while (police.pointSizeF() > 4 && QFontMetrics(police).horizontalAdvance(Identite::SiteInternet) > largeurSite)
        police.setPointSizeF(police.pointSizeF() - 0.25);
    SiteVellacorde->setFont(police);
    Colore(SiteVellacorde, QPalette::WindowText, Qt::white);
    deplacable(SiteVellacorde);

    Iconifier = bouton(QStringLiteral("Iconifier"), QStringLiteral("iconifier"));
    Quitter = bouton(QStringLiteral("Quitter"), QStringLiteral("quitter"));
    connect(Iconifier, &ImageCliquable::clic, this, [this] { showMinimized(); });
    connect(Quitter, &ImageCliquable::clic, this, [this] { close(); });

    LabFondEcran = new QWidget(this);
    LabFondEcran->setObjectName(QStringLiteral("LabFondEcran"));
    Plateforme::FondUni(LabFondEcran, Qt::black);

    Ecran = new EcranBande(this);
    // Scrolled by its own bar: its rows move through it, the first operator reaching above it.
    Ecran->setProperty("ecran_defilant", true);
    connect(Ecran, &EcranBande::clic, this, [this] {
        m_bande.MasqueAides();
        Rafraichit();
    });
    // The bar handles the wheel event as if the wheel had turned over it; its valueChanged handler
    // then scrolls the tape.
    connect(Ecran, &EcranBande::molette, this, [this](QWheelEvent* e) { QApplication::sendEvent(ScrollV, e); });

    // Two boxes for each row of the tape are made once and live as long as the window. Scrolling
    // moves them instead of giving them other rows, so a box's row number stays true for its whole
    // life.
    for (int i = 0; i < NbLignes; ++i) {
        for (const bool operateur : {false, true}) {
            auto* boite = new BoiteBande(Ecran, i, operateur);
            QPalette p = boite->palette();
            p.setColor(QPalette::Base, Qt::black);
            p.setColor(QPalette::Text, Qt::white);
            boite->setPalette(p);
            QFont f(QStringLiteral("Sans Serif"));
            if (operateur) f.setPointSize(TaillePoliceOperateur);
            else f.setPixelSize(12);
            boite->setFont(f);
            // The box does not insert the character itself. The engine decides what the text
            // becomes, and Rafraichit writes it into the box.
            connect(boite, &BoiteBande::touche, this, [this, operateur](int ligne, QChar c) {
                if (operateur) m_bande.ToucheOp(ligne, c);
                else m_bande.ToucheNombre(ligne, c);
                Rafraichit();
            });
            connect(boite, &BoiteBande::focusRecu, this, [this, boite, operateur](int ligne) {
                // Rafraichit itself calls setFocus, which comes back here through focusInEvent;
                // the flag tells that apart from the user's own move.
                if (m_synchro) return;
                if (operateur) m_bande.FocusOp(ligne);
                else m_bande.FocusNombre(ligne);
                // Recorded before the refresh, so that Rafraichit does not set the focus again on
                // the box that has just received it. If the engine names another box as the
                // current one, the refresh moves the focus there.
                m_boiteFocus = boite;
                Rafraichit();
            });
            connect(boite, &BoiteBande::clic, this, [this](int) {
                m_bande.MasqueAides();
                Rafraichit();
            });
            // Qt emits textEdited for edits made in the box, such as Delete, and not for setText.
            // The caret goes to the engine before the new text.
            connect(boite, &QLineEdit::textEdited, this, [this, boite, operateur](const QString& texte) {
                if (m_synchro) return;
                if (operateur) {
                    m_bande.FixeSelectionOp(boite->Ligne(), SelectionDe(boite));
                    m_bande.ChangeOp(boite->Ligne(), texte);
                } else {
                    m_bande.FixeSelectionNombre(boite->Ligne(), SelectionDe(boite));
                    m_bande.ChangeNombre(boite->Ligne(), texte);
                }
                Rafraichit();
            });
            // Both signals are needed, because moving the caret with nothing selected emits
            // cursorPositionChanged alone. The guard matters here: setText in Rafraichit moves the
            // caret, and without the guard that position would reach the engine before its own
            // selection had been applied.
            auto selection = [this, boite, operateur] {
                if (m_synchro) return;
                if (operateur) m_bande.FixeSelectionOp(boite->Ligne(), SelectionDe(boite));
                else m_bande.FixeSelectionNombre(boite->Ligne(), SelectionDe(boite));
            };
            connect(boite, &QLineEdit::cursorPositionChanged, this, selection);
            connect(boite, &QLineEdit::selectionChanged, this, selection);
            (operateur ? m_ops : m_nombres)[i] = boite;
        }
    }

    ScrollV = new QScrollBar(Qt::Vertical, this);
    ScrollV->setObjectName(QStringLiteral("ScrollV"));
    // Neither the bar nor the tool buttons take the focus, so using them leaves the caret in the
    // box being edited.
    ScrollV->setFocusPolicy(Qt::NoFocus);
    connect(ScrollV, &QScrollBar::valueChanged, this, [this](int valeur) {
        // Rafraichit sets the range and the value, and both can emit this signal; a change made
        // there already comes from the engine.
        if (m_synchro) return;
        m_bande.AfficheLignes(valeur);
        Rafraichit();
    });

    auto outil = [this](const QString& nom, void (frmMain::*action)()) {
        auto* b = new QToolButton(this);
        b->setObjectName(nom);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(true);
        b->setCursor(Qt::PointingHandCursor);
        Colore(b, QPalette::Button, Qt::black);
        Plateforme::FondUni(b, Qt::black);
        const QSize taille = Twips::TailleVersPixels(300, 250);
        // The picture's key is the object name in lower case: "Imprimer" loads "imprimer".
        b->setIcon(QIcon(ImagesBoutons::Decor(nom.toLower(), taille)));
        b->setIconSize(taille);
        connect(b, &QToolButton::clicked, this, action);
        return b;
    };
    Imprimer = outil(QStringLiteral("Imprimer"), &frmMain::Imprimer_Click);
    Ouvrir = outil(QStringLiteral("Ouvrir"), &frmMain::Ouvrir_Click);
    Enregistrer = outil(QStringLiteral("Enregistrer"), &frmMain::Enregistrer_Click);
    // Laid over the foot of the screen area, where the tape's last row may reach.
    for (QWidget* b : {static_cast<QWidget*>(Imprimer), static_cast<QWidget*>(Ouvrir), static_cast<QWidget*>(Enregistrer)})
        b->setProperty("ecran_flottant", true);

    ImgClavier = new ImageCliquable(this, QStringLiteral("ImgClavier"));
    ImgClavier->setScaledContents(true);
    deplacable(ImgClavier);
    ConstruitClavier();

    auto lien = [this](const QString& nom, void (frmMain::*action)()) {
        auto* l = new ImageCliquable(this, nom);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(PoliceLien(false));
        l->setCursor(Qt::PointingHandCursor);
        // Black on the keypad's picture, as designed.
        Colore(l, QPalette::WindowText, Qt::black);
        connect(l, &ImageCliquable::clic, this, action);
        return l;
    };
    LabOptions = lien(QStringLiteral("LabOptions"), &frmMain::LabOptions_Click);
    LabAbout = lien(QStringLiteral("LabAbout"), &frmMain::LabAbout_Click);
    LabAide = lien(QStringLiteral("LabAide"), &frmMain::LabAide_Click);

    ImgBordBas = new ImageCliquable(this, QStringLiteral("ImgBordBas"));
    ImgBordBas->setScaledContents(true);
    ImgBordBas->setCursor(Qt::SizeVerCursor);
    ImgBordBas->setMouseTracking(true);
    connect(ImgBordBas, &ImageCliquable::appui, this, [this](QMouseEvent*) { DebutRedimensionnement(); });
    connect(ImgBordBas, &ImageCliquable::deplace, this, [this](QMouseEvent* e) { Redimensionne(e); });
    connect(ImgBordBas, &ImageCliquable::relache, this, [this](QMouseEvent*) { Redimensionnement = false; });

    // Builds one help note and hands back its inner label through texte, so that AppliqueLangue
    // can set the wording later.
    auto aide = [this](const QString& nomCadre, const QString& nomTexte, ImageCliquable*& texte) {
        auto* cadre = new ImageCliquable(this, nomCadre);
        // Laid over the tape until the user starts.
        cadre->setProperty("ecran_flottant", true);
        cadre->setFrameShape(QFrame::Box);
        Plateforme::FondUni(cadre, QColor(0xFF, 0xFF, 0xC0));
        texte = new ImageCliquable(cadre, nomTexte);
        texte->setAlignment(Qt::AlignCenter);
        texte->setWordWrap(true);
        Colore(texte, QPalette::WindowText, Qt::black);
        texte->setGeometry(Twips::RectVersPixels(30, 30, 1920 - 60, 855 - 60));
        // The text covers the frame except for a 30 twip border and takes the clicks that land on
        // it, so both are connected.
        for (ImageCliquable* zone : {cadre, texte})
            connect(zone, &ImageCliquable::clic, this, [this] {
                m_bande.MasqueAides();
                Rafraichit();
            });
        return cadre;
    };
    FrameAide1 = aide(QStringLiteral("FrameAide1"), QStringLiteral("LabMessAide1"), LabMessAide1);
    FrameAide2 = aide(QStringLiteral("FrameAide2"), QStringLiteral("LabMessAide2"), LabMessAide2);
    Place(FrameAide1, 300, 1800, 1920, 855);
    Place(FrameAide2, 300, 2880, 1920, 855);
    // Hidden until Rafraichit shows them according to AidesVisibles.
    FrameAide1->hide();
    FrameAide2->hide();

    // These stay where they are put: the top row does not depend on the window's height, and
    // Form_Resize places the rest.
    Place(DrapeauFrancais, 120, 45, 270, 270);
    Place(DrapeauAnglais, 450, 45, 270, 270);
    Place(SiteVellacorde, 840, 45, 1215, 255);
    Place(Iconifier, 2200, 40, 270, 270);
    Place(Quitter, 2500, 40, 270, 270);
}

void frmMain::ConstruitClavier() {
    FrameClavier = new ImageCliquable(this, QStringLiteral("FrameClavier"));
    FrameClavier->setMouseTracking(true);
    Plateforme::FondUni(FrameClavier, QColor(0x7A, 0x7A, 0x82));
    // A move over the gaps between the keys lands on this frame, and so does not count as being
    // over a key.
    connect(FrameClavier, &ImageCliquable::deplace, this, [this](QMouseEvent*) { m_survol.RestaureImage(); });

    struct Position {
        const char* base;
        int colonne, rangee;
    };
    // Picture base name, then column and row in a grid of five by four. The table has 19 keys, and
    // the cell at column 4, row 3 stays empty.
    static const Position positions[] = {
        {"ch7", 0, 0}, {"ch8", 1, 0}, {"ch9", 2, 0}, {"op3", 3, 0},   {"c", 4, 0},
        {"ch4", 0, 1}, {"ch5", 1, 1}, {"ch6", 2, 1}, {"op2", 3, 1},   {"monnaie0", 4, 1},
        {"ch1", 0, 2}, {"ch2", 1, 2}, {"ch3", 2, 2}, {"op1", 3, 2},   {"monnaie1", 4, 2},
        {"ch0", 0, 3}, {"point", 1, 3}, {"egale", 2, 3}, {"op0", 3, 3},
    };
    // The base name decides everything about a key: its pictures, its entry in m_touches, its
    // object name and its action. For "ch7" the last character gives 7, so the object is
    // ImgChiffre_7 and a click calls ClicChiffre(7). A name that matches no test, here "c", gets
    // ClicC.
    for (const Position& p : positions) {
        const QString base = QLatin1String(p.base);
        QString nom;
        std::function<void()> action;
        if (base.startsWith(QLatin1String("ch"))) {
            const int d = base.right(1).toInt();
            nom = QStringLiteral("ImgChiffre_") + QString::number(d);
            action = [this, d] { m_bande.ClicChiffre(d); };
        } else if (base.startsWith(QLatin1String("op"))) {
            const int k = base.right(1).toInt();
            nom = QStringLiteral("ImgFct_") + QString::number(k);
            action = [this, k] { m_bande.ClicFonction(k); };
        } else if (base.startsWith(QLatin1String("monnaie"))) {
            const int k = base.right(1).toInt();
            nom = QStringLiteral("ImgMonnaie_") + QString::number(k);
            action = [this, k] { m_bande.ClicMonnaie(k); };
        } else if (base == QLatin1String("point")) {
            nom = QStringLiteral("ImgVirg");
            action = [this] { m_bande.ClicVirgule(); };
        } else if (base == QLatin1String("egale")) {
            nom = QStringLiteral("ImgEgale");
            action = [this] { m_bande.ClicEgale(); };
        } else {
            nom = QStringLiteral("ImgC");
            action = [this] { m_bande.ClicC(); };
        }
        auto* image = new ImageCliquable(FrameClavier, nom);
        image->setCursor(Qt::PointingHandCursor);
        image->setMouseTracking(true);
        image->MontreCle(base);
        // A pitch of 480 twips with keys of 450 leaves gaps of 30. The key at column 3, row 1
        // starts at 1440, 480.
        image->setGeometry(Twips::RectVersPixels(480 * p.colonne, 480 * p.rangee, 450, 450));
        m_touches.insert(base, image);
        connect(image, &ImageCliquable::appui, this, [this, base](QMouseEvent*) { m_survol.Appui(base); });
        connect(image, &ImageCliquable::relache, this, [this, base](QMouseEvent*) { m_survol.Relache(base); });
        connect(image, &ImageCliquable::deplace, this,
                [this, base](QMouseEvent* e) { m_survol.Deplace(base, BoutonOuTouche(e)); });
        // The action was chosen when the key was built; the refresh after it shows what the engine
        // did with the click.
        connect(image, &ImageCliquable::clic, this, [this, action] {
            action();
            Rafraichit();
        });
        // A double click on a digit types it a second time.
        if (base.startsWith(QLatin1String("ch")))
            connect(image, &ImageCliquable::doubleClic, this, [this, action] {
                // Other keys ignore the second press of a double click, because ImageCliquable
                // emits doubleClic for it and no clic.
                action();
                Rafraichit();
            });
    }
}

void frmMain::Place(QWidget* w, int gauche, int haut, int largeur, int hauteur) const {
    w->setGeometry(Twips::RectVersPixels(gauche, haut, largeur, hauteur));
}

// --- Start, layout, close ------------------------------------------------------------------

void frmMain::Form_Load() {
    // While Occupe is set, OptionLangue_Click ignores the language flags, so settings cannot be
    // saved before they have been read.
    m_bande.Occupe = true;
    m_bande.LigneCourante = 0;
    Deplacement = false;
    ImpressionDemandee = false;
    DernierFichier.clear();
    m_bande.CurseurEnFin = false;

    resize(Twips::TailleVersPixels(LargeurTwips, HauteurTwips));
    Divers::PlaceAuPremierPlan(this, width(), Twips::VersPixels(Twips::DePixels(height()) + 30));

    m_bande.FocusSurOperateur = false;
    // The settings come first, since AppliqueLangue takes its wording from the language they hold.
    // A language other than "EN" counts as French.
    GetParams();
    m_optionFrancais = G_Langue() != QLatin1String("EN");
    AppliqueLangue();

    int derniere = 0;
    const QString ecran = m_dossier + '\\' + NomFichierEcran;
    // The tape comes from the saved file when it exists and can be read, and the help notes stay
    // hidden. Otherwise the demonstration tape is loaded and the notes are shown.
    const std::optional<QString> texte =
        Divers::IsFichierPresent(ecran) ? Disque::LitTexte(ecran) : std::optional<QString>();
    if (texte) {
        m_bande.AidesVisibles = false;
        derniere = m_bande.LitBande(*texte);
    } else {
        m_bande.AidesVisibles = true;
        derniere = m_bande.ChargeDemo();
    }

    m_bande.Occupe = false;
    // A file given at the start replaces the tape just loaded. If it is absent or cannot be read,
    // that tape and its derniere are kept.
    if (!G_FichierIn.isEmpty() && Divers::IsFichierPresent(G_FichierIn)) {
        if (const auto entree = Disque::LitTexte(G_FichierIn)) {
            m_bande.AidesVisibles = false;
            derniere = m_bande.LitBande(*entree);
        }
    }
    m_bande.AfficheLignes(m_bande.PremiereLigne());
    // Here derniere is the row returned by whichever load came last. Focus and results are settled
    // in the engine first, then one refresh shows them.
    m_bande.PlaceFocusApres(derniere);
    m_bande.Recalcule(true);
    Rafraichit();
}

void frmMain::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Form_Resize();
}

// Lays out the window from top to bottom: top bar, tape area, keypad, bottom bar. The heights
// other than the tape area's do not depend on the window's height, so that area takes up the whole
// change.
void frmMain::Form_Resize() {
    // A minimised window has no useful size to lay out.
    if (isMinimized()) return;
    const int W = Twips::DePixels(width());
    const int H = Twips::DePixels(height());
    if (H < HauteurMinTwips) {
        // The resize brings a new resizeEvent, which does the layout. The minimum is rounded up to
        // whole pixels so that this second pass gets past the test: at 15 twips a pixel, 333
        // pixels would be 4995 twips, still too small, while 334 give 5010.
        resize(width(), HauteurMinPixels);
        return;
    }
    // For W = 2850 and H = 7000 the keypad is 2700 high and the background 7000 - 405 - 2700 - 90
    // = 3805. The keypad then starts at 4210 and the bottom bar at 6910, ending exactly at 7000.
    const int hauteurClavier = W - 150;
    const int hauteurFond = H - HauteurBordHaut - hauteurClavier - HauteurBordBas;
    const int largeur = W - 30;
    ImgBordHaut->setPixmap(ImagesBoutons::Decor(QStringLiteral("bord_haut"), Twips::TailleVersPixels(largeur, HauteurBordHaut)));
    Place(ImgBordHaut, 10, 0, largeur, HauteurBordHaut);
    Place(LabFondEcran, 10, HauteurBordHaut, largeur, hauteurFond);
    Place(ScrollV, 10 + largeur - LargeurScroll, HauteurBordHaut, LargeurScroll, hauteurFond);
    Place(Ecran, 120, HauteurBordHaut + 100, W - 500, hauteurFond - 300);
    // The tools end 10 twips above the keypad: with a background of 3805 they start at 3950 and
    // end at 4200, and the keypad begins at 4210.
    const int hautOutils = HauteurBordHaut + hauteurFond - 250 - 10;
    Place(Imprimer, 10 + largeur - 300 - LargeurScroll, hautOutils, 300, 250);
    Place(Ouvrir, 200, hautOutils, 300, 250);
    Place(Enregistrer, 600, hautOutils, 300, 250);
    const int hautClavier = HauteurBordHaut + hauteurFond;
    ImgClavier->setPixmap(ImagesBoutons::Decor(QStringLiteral("clavier"), Twips::TailleVersPixels(largeur, hauteurClavier)));
    Place(ImgClavier, 10, hautClavier, largeur, hauteurClavier);
    Place(FrameClavier, 200, hautClavier + 250, 480 * 5 - 30, 480 * 4 - 30);
    const int hautLiens = hautClavier + hauteurClavier - 270;
    Place(LabOptions, 0, hautLiens, 840, 240);
    Place(LabAbout, 840, hautLiens, 720, 240);
    Place(LabAide, 1560, hautLiens, W - 1560, 240);
    // The links' black on the keypad's picture, both the design's.
    const QImage clavier = ImgClavier->pixmap().toImage();
    // The keypad's pixmap and the links' places must already be set. The rectangle is the link's
    // area in the picture's own coordinates, hence the subtraction of the picture's corner.
    for (QWidget* l : {static_cast<QWidget*>(LabOptions), static_cast<QWidget*>(LabAbout), static_cast<QWidget*>(LabAide)})
        Plateforme::EncreVoulueSurImage(l, Qt::black, clavier, QRect(l->geometry().topLeft() - ImgClavier->geometry().topLeft(), l->size()));
    ImgBordBas->setPixmap(ImagesBoutons::Decor(QStringLiteral("bord_bas"), Twips::TailleVersPixels(largeur, HauteurBordBas)));
    Place(ImgBordBas, 10, hautClavier + hauteurClavier, largeur, HauteurBordBas);

    // Stacking: the bars and keypad over the screen's background, the help over all.
    LabFondEcran->lower();
    // Each raise puts a widget above those raised before it, so the order of the list is the
    // stacking order and the help notes must stay last. ImgClavier is not in the list, which
    // leaves it beneath the keys and links.
    for (QWidget* w : {static_cast<QWidget*>(Ecran), static_cast<QWidget*>(ScrollV), static_cast<QWidget*>(Imprimer),
                       static_cast<QWidget*>(Ouvrir), static_cast<QWidget*>(Enregistrer),
                       static_cast<QWidget*>(FrameClavier), static_cast<QWidget*>(LabOptions),
                       static_cast<QWidget*>(LabAbout), static_cast<QWidget*>(LabAide), static_cast<QWidget*>(FrameAide1),
                       static_cast<QWidget*>(FrameAide2)})
        w->raise();

    // Comes after Ecran has its new height, from which the number of visible rows is worked out;
    // the refresh then places the rows and updates the scroll bar.
    m_bande.FixeNbLignesVisibles(Bande::LignesPourHauteur(Twips::DePixels(Ecran->height())));
    Rafraichit();
}

void frmMain::closeEvent(QCloseEvent* e) {
    // The current tape is kept for the next start, always, without asking.
    Divers::CreeFichierTexte(m_bande.EcritBande(), m_dossier + '\\' + NomFichierEcran);
    // A pointer is null for a side window that was not opened or has since been destroyed.
    for (QWidget* w : {static_cast<QWidget*>(m_options.data()), static_cast<QWidget*>(m_about.data()),
                       static_cast<QWidget*>(m_aide.data())})
        if (w) w->close();
    e->accept();
}

// --- Mirror of the engine ------------------------------------------------------------------

void frmMain::PlaceLignes() {
    const int premiere = m_bande.PremiereLigne();
    for (int i = 0; i < NbLignes; ++i) {
        const bool visible = m_bande.LigneVisible(i);
        // Place of the row counted from the first visible one: with premiere at 3, row 5 is drawn
        // two row heights down.
        const int j = i - premiere;
        // Rows out of view stay out of the screen's clip, so that a box keeps its focus.
        const int haut = visible ? HauteurLigneTwips * j : -20000;
        const QRect nombre = Twips::RectVersPixels(0, haut, 1800, HauteurLigneTwips);
        // An operator box is one row high, from 50 twips above its number's: it meets the next
        // one without lying over it.
        const QRect op = Twips::RectVersPixels(1850, haut - 50, 450, HauteurLigneTwips);
        // Geometry is set when it differs, so a refresh without scrolling moves no box.
        if (m_nombres[i]->geometry() != nombre) m_nombres[i]->setGeometry(nombre);
        if (m_ops[i]->geometry() != op) m_ops[i]->setGeometry(op);
    }
}

void frmMain::Rafraichit() {
    // A call that arrives while the copy is running returns at once; the handlers that test the
    // same flag ignore signals caused by the copy.
    if (m_synchro) return;
    m_synchro = true;
    for (int i = 0; i < NbLignes; ++i) {
        BoiteBande* n = m_nombres[i];
        BoiteBande* o = m_ops[i];
        // Setting the same text again would still move the caret and clear the undo history, so
        // the texts are compared first.
        if (n->text() != m_bande.Nombre(i)) n->setText(m_bande.Nombre(i));
        if (o->text() != m_bande.Op(i)) o->setText(m_bande.Op(i));
        AppliqueStyle(n, m_bande.StyleNombre(i), false);
        AppliqueStyle(o, m_bande.StyleOp(i), true);
        // Must follow setText, which leaves the caret at the end of the new text.
        AppliqueSelection(n, m_bande.SelectionNombre(i));
        AppliqueSelection(o, m_bande.SelectionOp(i));
    }
    PlaceLignes();
    // The range goes before the value, because a scroll bar clamps its value to its range: going
    // from a maximum of 5 to 9 with row 8 first, setting the value first would stop at 5.
    if (ScrollV->maximum() != m_bande.MaxDefilement()) ScrollV->setRange(0, m_bande.MaxDefilement());
    // The step is kept at 1 or more, even when no row fits.
    ScrollV->setPageStep(qMax(1, m_bande.NbLignesVisibles()));
    if (ScrollV->value() != m_bande.PremiereLigne()) ScrollV->setValue(m_bande.PremiereLigne());
    FrameAide1->setVisible(m_bande.AidesVisibles);
    FrameAide2->setVisible(m_bande.AidesVisibles);
    const Focus f = m_bande.FocusCourant();
    QWidget* cible = nullptr;
    if (f.type == TypeBoite::Nombre) cible = m_nombres[f.ligne];
    else if (f.type == TypeBoite::Operateur) cible = m_ops[f.ligne];
    // The focus is moved when the engine's box is not the one last recorded. When the current
    // focus is neither a number nor an operator, cible stays null and the widgets keep the focus
    // as it is.
    if (cible && cible != m_boiteFocus) {
        cible->setFocus(Qt::OtherFocusReason);
        m_boiteFocus = cible;
    }
    m_synchro = false;
}

// --- Settings and language -----------------------------------------------------------------

void frmMain::GetParams() {
    // The qualifier is needed: inside the class, the plain name would find this method instead of
    // the namespace's function.
    m_bande.params = Abaquine::GetParams(m_dossier, ModuleParamsRegion::ParamRegional(ModuleParamsRegion::NomLangueNatif));
}

void frmMain::SaveParams(const QString& langue, const QString& les2chiffres, const QString& les3chiffres,
                         const QString& milliers) {
    // The engine's settings are changed first because the file's text is built from them. Values
    // not passed here keep what they had and are written along with the rest.
    m_bande.params.G_Langue = langue;
    m_bande.params.G_2Chiffres = les2chiffres;
    m_bande.params.G_3Chiffres = les3chiffres;
    m_bande.params.G_Milliers = milliers;
    Divers::CreeFichierTexte(TexteParams(m_bande.params), m_dossier + '\\' + NomFichierParams);
}

// Sets the texts of the main window alone; a side window gets the language through Initialisation
// when its link is clicked.
void frmMain::AppliqueLangue() {
    const bool en = G_Langue() == QLatin1String("EN");
    LabOptions->setText(QStringLiteral("Options"));
    LabAbout->setText(en ? QStringLiteral("About") : QStringLiteral("A propos"));
    LabAide->setText(en ? QStringLiteral("Help") : QStringLiteral("Aide"));
    LabMessAide1->setText(en ? QStringLiteral("Just change in this area with your numeric keyboard")
                             : QString::fromUtf8("Ecrivez dans cette zone avec votre clavier numérique"));
    LabMessAide2->setText(en ? QStringLiteral("Modify any figure to recalculate values")
                             : QString::fromUtf8("Modifiez les valeurs; les résultats sont recalculés"));
    Ouvrir->setToolTip(en ? QStringLiteral("Open") : QStringLiteral("Ouvrir"));
    Enregistrer->setToolTip(en ? QStringLiteral("Save") : QStringLiteral("Sauvegarder"));
    Imprimer->setToolTip(en ? QStringLiteral("Print") : QStringLiteral("Imprimer"));
}

void frmMain::DrapeauFrancais_Click() {
    m_optionFrancais = true;
    OptionLangue_Click();
}

void frmMain::DrapeauAnglais_Click() {
    m_optionFrancais = false;
    OptionLangue_Click();
}

void frmMain::OptionLangue_Click() {
    // Both flags end here after setting m_optionFrancais. The number formats are passed back
    // unchanged, so just the language differs in the saved settings.
    if (m_bande.Occupe) return;
    SaveParams(m_optionFrancais ? QStringLiteral("FR") : QStringLiteral("EN"), G_2Chiffres(), G_3Chiffres(),
               G_Milliers());
    AppliqueLangue();
}

// --- Tape files -----------------------------------------------------------------------------

QString frmMain::ChoisirUnFichier(const QString& mode, const QString& suff, const QString& nom_fichier_par_defaut) {
    // The mode "OUVRIR" opens and other values save. The suffix "abq" gives the filter "Les
    // fichiers (*.abq)". Paths go to the dialog in local form and come back in program form, and
    // an empty result means that nothing was chosen.
    const bool fr = G_Langue() == QLatin1String("FR");
    const bool ouvrir = mode == QLatin1String("OUVRIR");
    const QString titre = ouvrir ? (fr ? QStringLiteral("Ouvrir") : QStringLiteral("Open"))
                                 : (fr ? QStringLiteral("Enregistrer") : QStringLiteral("Save"));
    // One entry: its description, which names its pattern.
    const QString filtre = QStringLiteral("Les fichiers (*.") + suff + ')';
    const QString defaut = nom_fichier_par_defaut.isEmpty() ? QString() : Disque::Local(nom_fichier_par_defaut);
    // Calling an empty std::function would throw, so a missing dialog counts as a cancel.
    const QString choisi = DialogueFichier ? DialogueFichier(ouvrir, titre, filtre, defaut) : QString();
    if (choisi.isEmpty()) return QString();
    return Disque::Programme(choisi);
}

void frmMain::Ouvrir_Click() {
    m_bande.MasqueAides();
    Rafraichit();
    const QString chemin = ChoisirUnFichier(QStringLiteral("OUVRIR"), QStringLiteral("abq"), DernierFichier);
    if (chemin.isEmpty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<QString> texte = Disque::LitTexte(chemin);
    // LitBande returns the row that PlaceFocusApres needs, so the reading happens first within
    // this one line.
    if (texte) m_bande.PlaceFocusApres(m_bande.LitBande(*texte));
    Rafraichit();
    // Each override cursor needs its own restore. It is done before the message below, so that the
    // box appears with the normal cursor, and on success and failure alike.
    QApplication::restoreOverrideCursor();
    // The tape stays as it was when the file cannot be read.
    if (!texte)
        Plateforme::MsgBox(QString::fromUtf8("Erreur lors de la lecture du fichier: ") + chemin,
                           Plateforme::Boutons::OK, QStringLiteral("Attention"), Plateforme::Icone::Exclamation, this);
}

void frmMain::Enregistrer_Click() {
    m_bande.MasqueAides();
    Rafraichit();
    const QString chemin = ChoisirUnFichier(QStringLiteral("SAVE"), QStringLiteral("abq"), DernierFichier);
    if (chemin.isEmpty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString texte = m_bande.EcritBande();
    QApplication::restoreOverrideCursor();
    Divers::CreeFichierTexte(texte, chemin);
}

// --- Ticket ---------------------------------------------------------------------------------

void frmMain::Imprimer_Click() {
    m_bande.MasqueAides();
    Rafraichit();
    const QString chemin = m_dossier + '\\' + NomFichierTicket;
    // If the ticket cannot be written, the method ends before a print is requested, and an older
    // file is not printed in its place.
    if (!Divers::CreeFichierTexte(ConstruitTicket(m_bande), chemin)) return;
    // Set before the call below, which does nothing without it.
    ImpressionDemandee = true;
    // The ticket is printed from the file as written.
    m_adresseTicket = chemin;
    // Stays empty when the file cannot be read; ImprimePage reports that case.
    m_pageTicket = Disque::LitTexte(chemin);
    WebBrowser1_NavigateComplete2();
}

void frmMain::WebBrowser1_NavigateComplete2() {
    if (!ImpressionDemandee) return;
    // Cleared before printing, so one request prints once even if this method is called again
    // while the print dialog is open.
    ImpressionDemandee = false;
    ImprimePage();
}

void frmMain::ImprimePage() {
    // Past this test m_pageTicket holds a value, which the last line of the method relies on.
    if (!m_pageTicket) {
        Plateforme::MsgBox(QStringLiteral("Erreur Impression : ") + QString::fromUtf8("lecture impossible de ") +
                               m_adresseTicket,
                           Plateforme::Boutons::OK, QStringLiteral("Attention"), Plateforme::Icone::Aucune, this);
        return;
    }
    QPrinter imprimante;
    // Checked before the dialog, so the user is not asked for print settings when there is no
    // usable printer.
    if (!imprimante.isValid()) {
        Plateforme::MsgBox(QStringLiteral("L'imprimante n'est pas disponible !!"), Plateforme::Boutons::OK,
                           QStringLiteral("Attention"), Plateforme::Icone::Aucune, this);
        return;
    }
    if (!DialogueImpression || !DialogueImpression(imprimante)) return;
    ImprimeTicket(imprimante, *m_pageTicket);
}

// --- Moving and height ----------------------------------------------------------------------

void frmMain::DebutDeplacement(QMouseEvent* e) {
    // The distance from the window's corner to the pointer is kept for the whole drag. With the
    // pointer at 500, 300 and the window at 460, 280 it is 40, 20; moving the pointer to 510, 300
    // puts the window at 470, 280. Global positions are used because local ones shift as the
    // window moves.
    const QPoint curseur = e->globalPosition().toPoint();
    DecalageX = curseur.x() - x();
    DecalageY = curseur.y() - y();
    Deplacement = true;
}

void frmMain::Deplace(QMouseEvent* e) {
    // Moves also arrive with no button down, and the window follows those between a press and its
    // release alone.
    if (Deplacement) {
        const QPoint curseur = e->globalPosition().toPoint();
        move(curseur.x() - DecalageX, curseur.y() - DecalageY);
    }
    m_survol.RestaureImage();
}

void frmMain::FinDeplacement() { Deplacement = false; }

void frmMain::DebutRedimensionnement() {
    m_bande.MasqueAides();
    Rafraichit();
    Redimensionnement = true;
}

void frmMain::Redimensionne(QMouseEvent* e) {
    if (Redimensionnement) {
        // The top edge stays put and the pointer's distance from it becomes the height: with the
        // window at 100 and the pointer at 520, it is 420 pixels.
        const int hauteur = e->globalPosition().toPoint().y() - y();
        // A height at or under the minimum is ignored, so the window keeps the last accepted one
        // while the pointer goes on upwards.
        if (Twips::DePixels(hauteur) > HauteurMinTwips) resize(width(), hauteur);
    }
    m_survol.RestaureImage();
}

// --- Side windows ---------------------------------------------------------------------------

template <class Fenetre>
void frmMain::OuvreFenetre(QPointer<Fenetre>& fenetre) {
    // A null pointer means that the window was not opened yet or was destroyed on closing.
    // Initialisation runs at every opening and must come before Form_Load, which uses the language
    // it sets; Form_Load runs for a new window alone.
    const bool nouvelle = fenetre.isNull();
    if (nouvelle) fenetre = new Fenetre(*this);
    fenetre->Initialisation(G_Langue());
    if (nouvelle) fenetre->Form_Load();
    const QRect ecran = screen() ? screen()->geometry() : QRect(0, 0, 1024, 768);
    const int droite = ecran.x() + ecran.width();
    // When the pair would pass the right edge of the screen, both shift left and end side by side
    // against it. With the edge at 1920, a main window 190 wide and a side window 600 wide, the
    // main one goes to 1130 and the other to 1320.
    if (x() + width() + fenetre->width() > droite) {
        move(droite - fenetre->width() - width(), y());
        fenetre->move(droite - fenetre->width(), fenetre->y());
    }
    fenetre->show();
    fenetre->raise();
}

// These return null while the window in question does not exist, so a caller has to test the
// result.
frmOptions* frmMain::FenetreOptions() const { return m_options.data(); }
frmAbout* frmMain::FenetreAbout() const { return m_about.data(); }
frmAide* frmMain::FenetreAide() const { return m_aide.data(); }

void frmMain::LabOptions_Click() { OuvreFenetre(m_options); }
void frmMain::LabAbout_Click() { OuvreFenetre(m_about); }
void frmMain::LabAide_Click() { OuvreFenetre(m_aide); }

void PrepareApplication() { Plateforme::PrepareOutil(QStringLiteral("Abaquine")); }

} // namespace Abaquine
