/*
 * Builds a caption and an editable path box for each row of a fixed table, then shows just the
 * rows whose flag is set in the settings object. The constructor creates the rows hidden;
 * Initialisation must follow, because it fills the boxes, stacks the visible rows and keeps the
 * pointer that OK writes through. Table, captions and boxes are matched by index alone, so their
 * orders must agree. OK copies the texts into the settings object and has the database control
 * save it.
 */
#include "engine/dialogues/frmParamDocuments.h"

#include "core/services/Look.h"
#include "core/modele/ClassApplication.h"
#include "engine/ControlBD.h"
#include "platform/fenetres/Fond.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

// The two pointers to members let one loop reach a different flag and path of ClassApplication for
// each row.
struct Ligne {
    const char* libelle;
    int largeur_libelle;
    bool ClassApplication::*montre;
    QString ClassApplication::*chemin;
    // One or two preset entries.
    std::array<const char*, 2> proposes;
};

// The order must match the combo arrays in the constructor and in Combos(): entry 3, for example,
// ties DocumentsPLAN to the PathPLAN combo. A row with one preset leaves its second pointer null.
const Ligne Lignes[] = {
    {"Chemin d'accés au traitement de texte", 3495, &ClassApplication::DocumentsWORD, &ClassApplication::PathWORD,
     {"C:\\Program Files\\Microsoft Office\\Office\\WINWORD.EXE"}},
    {"Chemin d'accés au tableur", 3495, &ClassApplication::DocumentsEXCEL, &ClassApplication::PathEXCEL,
     {"C:\\Program Files\\Microsoft Office\\Office\\EXCEL.EXE"}},
    {"Chemin d'accés à Acrobat Reader (PDF)", 3495, &ClassApplication::DocumentsPDF, &ClassApplication::PathPDF,
     {"C:\\Program Files\\Adobe\\Acrobat 5.0\\Reader\\AcroRd32.exe"}},
    {"Chemin d'accés au logiciel PLAN", 3495, &ClassApplication::DocumentsPLAN, &ClassApplication::PathPLAN,
     {"C:\\FLOORPLAN\\FP3\\FP30.EXE", "C:\\FP3\\FPWIN3.EXE"}},
    {"Chemin d'accés à l'éditeur HTML", 3495, &ClassApplication::DocumentsHTML, &ClassApplication::PathHTML,
     {"C:\\Program Files\\Microsoft Office\\Office\\frontpg.exe",
      "C:\\Program Files\\Microsoft Office\\Office\\WINWORD.EXE"}},
    {"Chemin d'accés à l'éditeur d'images", 3495, &ClassApplication::DocumentsIMAGE, &ClassApplication::PathIMAGE,
     {"C:\\Program Files\\Adobe\\Photoshop 5.0\\Photoshp.exe"}},
    {"Chemin d'accés à convert de Image Magick (pour les PDF des métrés)", 5775, &ClassApplication::DocumentsMAGICK,
     &ClassApplication::PathMAGICK, {"c:\\Program Files\\ImageMagick-6.9.2-Q16\\convert.exe"}},
};

void Place(QWidget* w, int gauche, int haut, int largeur, int hauteur) {
    w->setGeometry(Twips::RectVersPixels(gauche, haut, largeur, hauteur));
}

} // namespace

frmParamDocuments::frmParamDocuments(ControlBD& bd, QWidget* parent) : QDialog(parent), m_bd(bd) {
    setWindowTitle(QStringLiteral("Paramètres Documents"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::TailleVersPixels(6240, 5445));

    // Holds the addresses of the members, since the members themselves have no value until the
    // loop stores each new combo through them.
    std::array<QComboBox**, 7> combos{&PathDOC, &PathXLS, &PathPDF, &PathPLAN, &PathHTML, &PathIMAGE, &PathMAGICK};
    for (std::size_t i = 0; i < 7; ++i) {
        const Ligne& l = Lignes[i];
        Libelles[i] = new QLabel(QString::fromUtf8(l.libelle), this);
        Libelles[i]->setAttribute(Qt::WA_TranslucentBackground);
        Place(Libelles[i], 240, 0, l.largeur_libelle, 255);
        // Children created before the dialog is shown would appear with it, so each row stays
        // hidden until Initialisation picks it.
        Libelles[i]->hide();
        auto* combo = new QComboBox(this);
        combo->setEditable(true);
        for (const char* p : l.proposes)
            if (p) combo->addItem(QString::fromUtf8(p));
        Place(combo, 240, 0, 5775, 315);
        combo->hide();
        *combos[i] = combo;
    }

    Valider = new QPushButton(QStringLiteral("OK"), this);
    Annuler = new QPushButton(QStringLiteral("Annuler"), this);
    for (QPushButton* b : {Valider, Annuler}) {
        QPalette pal = b->palette();
        pal.setColor(QPalette::Button, Qt::white);
        b->setPalette(pal);
    }
    Place(Valider, 3120, 4800, 1335, 375);
    Place(Annuler, 4680, 4800, 1335, 375);
    Valider->setDefault(true);
    Valider->setAutoDefault(true);
    connect(Valider, &QPushButton::clicked, this, &frmParamDocuments::Valider_Click);
    connect(Annuler, &QPushButton::clicked, this, &QDialog::reject);

    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}

std::array<QComboBox*, 7> frmParamDocuments::Combos() const {
    return {PathDOC, PathXLS, PathPDF, PathPLAN, PathHTML, PathIMAGE, PathMAGICK};
}

void frmParamDocuments::Initialisation(ClassApplication& appli) {
    const QColor fond = Couleurs::VersQColor(Look::CouleurFondFenetre());
    Plateforme::FondUni(this, fond);
    const QString look = Look::LookEnCours();
    const bool texte_noir = look == QLatin1String("2016") || look == QLatin1String("2014") || look == QLatin1String("2013");
    for (QLabel* l : Libelles) Plateforme::EncreSurFond(l, texte_noir ? Qt::black : Qt::white, fond);

    // Kept for Valider_Click, so the object must live as long as the dialog can be confirmed.
    m_appli = &appli;
    const auto combos = Combos();
    int haut = 360;
    for (std::size_t i = 0; i < 7; ++i) {
        // Set before the flag is tested, so a hidden box also holds its stored path and OK writes
        // the same text back. It also replaces the first preset, which an editable combo shows by
        // default, so an empty path shows as empty.
        combos[i]->setEditText(appli.*Lignes[i].chemin);
        if (!(appli.*Lignes[i].montre)) continue;
        Place(Libelles[i], 240, haut, Lignes[i].largeur_libelle, 255);
        Place(combos[i], 240, haut + 250, 5775, 315);
        Libelles[i]->show();
        combos[i]->show();
        // Only a shown row moves the position down, which leaves no gaps: with just rows 0 and 2
        // shown, their captions sit at 360 and 1010.
        haut += 650;
    }
}

void frmParamDocuments::Valider_Click() {
    // Without an earlier Initialisation there is no object to write to, and OK just closes the
    // dialog.
    if (m_appli) {
        const auto combos = Combos();
        for (std::size_t i = 0; i < 7; ++i) m_appli->*Lignes[i].chemin = combos[i]->currentText();
        m_bd.SaveParamAppli(*m_appli);
    }
    accept();
}
