/*
 * Builds the export window and carries one export through it. The constructor lays out the
 * controls; Initialisation then takes the table, the tab-separated values and the export code,
 * shows the frames that code needs and loads the saved settings. Generer_Click checks the folder
 * and the name, saves the settings and hands the full path to Exporte, which picks the writer from
 * the code. One settings file serves all codes, so the hidden fields are loaded and saved too.
 * Initialisation has to run before the window is used, as only it sets the code and the table.
 */
#include "exchange/frmExportMetre.h"

#include "controls/SiteFabricant.h"
#include "controls/frmChoixDossier.h"
#include "core/DiversChemins.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/services/DiversParametres.h"
#include "core/services/Look.h"
#include "exchange/ExportSpecifique.h"
#include "platform/fenetres/Saisies.h"
#include "platform/Couleurs.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "platform/fenetres/Fond.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Takes twips, the unit of the coordinates in the constructor. They count from the corner of the
// parent widget, so a control inside a frame starts again from 0.
QRect Place(int gauche, int haut, int largeur, int hauteur) {
    return Twips::RectVersPixels(gauche, haut, largeur, hauteur);
}

// Gives w to parent, which then owns and deletes it, and returns it with its own type, so that a
// control can be created, placed and stored in one expression.
template <typename W>
W* Pose(QWidget* parent, W* w, int gauche, int haut, int largeur, int hauteur) {
    w->setParent(parent);
    w->setGeometry(Place(gauche, haut, largeur, hauteur));
    return w;
}

QLabel* Etiquette(QWidget* parent, const QString& texte, int gauche, int haut, int largeur, int hauteur,
                  Qt::Alignment alignement = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = Pose(parent, new QLabel(texte), gauche, haut, largeur, hauteur);
    l->setAlignment(alignement);
    return l;
}

// A band 8055 twips wide. couleur goes into the style sheet as it stands, so it must be a colour
// the sheet understands, a name or "#RRGGBB".
QLabel* Titre(QWidget* parent, const QString& texte, int haut, const char* couleur) {
    QLabel* l = Etiquette(parent, texte, 0, haut, 8055, 375, Qt::AlignCenter);
    QFont f = l->font();
    f.setPointSizeF(13.5);
    l->setFont(f);
    l->setAutoFillBackground(true);
    l->setStyleSheet(QStringLiteral("background: white; color: %1;").arg(QLatin1String(couleur)));
    return l;
}

QPushButton* Bouton(QWidget* parent, const QString& texte, int gauche, int haut, int largeur, int hauteur) {
    auto* b = Pose(parent, new QPushButton(texte), gauche, haut, largeur, hauteur);
    b->setStyleSheet(QStringLiteral("background: white;"));
    return b;
}

} // namespace

// The frames for particular codes are placed once here and Initialisation decides which are seen.
// The open members of the class are set in this constructor and nowhere else, and the sixteen
// boxes must exist before the settings are read.
frmExportMetre::frmExportMetre(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Exportation d'un projet métré"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::TailleVersPixels(8325, 5970));

    Label1 = Titre(this, QStringLiteral("EXPORTATION D'UN PROJET METRE"), 0, "black");
    LabFormatFichier = Titre(this, QStringLiteral("Format: "), 360, "#008000");

    // The labels of this frame are its children, so showing or hiding the frame is enough to show
    // or hide them all.
    FrameOrseZrd = Pose(this, new QFrame, 0, 720, 8055, 1335);
    auto* l6 = Etiquette(FrameOrseZrd, QStringLiteral("Allez plus loin en exportant votre métré dans le Orse Zrd Bâtiment"),
                         480, 240, 7455, 255);
    QFont gras = l6->font();
    gras.setBold(true);
    l6->setFont(gras);
    Etiquette(FrameOrseZrd, QStringLiteral("Gestion simple de vos devis, factures, chantiers, dépenses, encaissements, etc."),
              480, 480, 7215, 255);
    Etiquette(FrameOrseZrd, QStringLiteral("Bibliothèques de prix"), 480, 720, 5415, 255);
    LabSiteInternet = Pose(FrameOrseZrd, new LienSiteInternet, 480, 960, 4335, 255);
    LabSiteInternet->setText(QStringLiteral("Rendez-vous sur notre site Internet ") + SiteFabricant::Adresse());
    LabSiteInternet->setStyleSheet(QStringLiteral("color: #008000;"));
    connect(LabSiteInternet, &LienSiteInternet::Clic, this, &frmExportMetre::LabSiteInternet_Click);

    Label3 = Etiquette(this, QStringLiteral("Dossier contenant les exports des projets métrés"), 480, 2040, 4095, 255);
    PathDossier = Pose(this, new QLineEdit, 480, 2280, 4095, 350);
    Parcourir = Bouton(this, QStringLiteral("Parcourir"), 4680, 2280, 975, 375);
    Enregistrer = Bouton(this, QStringLiteral("Enregistrer le dossier choisi"), 5880, 2280, 2175, 375);
    LabNomFichier = Etiquette(this, QStringLiteral("Nom du fichier à créer"), 0, 2760, 1695, 330,
                              Qt::AlignRight | Qt::AlignVCenter);
    NomFichier = Pose(this, new QLineEdit, 1800, 2760, 2775, 350);

    FrameOpenEntreprise = Pose(this, new QFrame, 2280, 3360, 5775, 855);
    FrameOpenEntreprise->setFrameShape(QFrame::Box);
    FrameOpenEntreprise->setToolTip(QStringLiteral("Paramètrage Open Entreprise "));
    Etiquette(FrameOpenEntreprise, QStringLiteral("Paramètrage Open Entreprise "), 120, 0, 3000, 255);
    // A label and its field, the field 840 twips to the right of the label's left edge: "Société"
    // at 240 has its field from 1080 to 1815. Only the field is returned; the frame owns the
    // label.
    const auto valeur = [&](const QString& texte, int gauche) {
        Etiquette(FrameOpenEntreprise, texte, gauche, 360, 735, 255, Qt::AlignRight | Qt::AlignVCenter);
        return Pose(FrameOpenEntreprise, new QLineEdit, gauche + 840, 360, 735, 350);
    };
    MvtSociete = valeur(QStringLiteral("Société"), 240);
    MvtAgence = valeur(QStringLiteral("Agence"), 1920);
    MvtType = valeur(QStringLiteral("Mouv.type"), 3840);
    // This frame and FrameColonnes overlap (3360 to 4215 and 3720 to 5775 in height), so both
    // start hidden and Initialisation shows one of them at most.
    FrameOpenEntreprise->hide();

    FrameColonnes = Pose(this, new QFrame, 480, 3720, 4935, 2055);
    FrameColonnes->setFrameShape(QFrame::Box);
    Etiquette(FrameColonnes, QStringLiteral("Colonnes à exporter"), 120, 0, 2000, 255);
    // rang is the row inside the column on screen and has no bearing on the order of saving, which
    // is the position in the array: "Couleur" stands in row 2 of the third column but is the last
    // entry. The loops of this class count to 16, so the array must keep sixteen entries.
    struct Case {
        const char* nom;
        const char* texte;
        int gauche;
        int rang;
    };
    // In the settings file's order; placed in three columns, the first two a little wider
    // than the design so that "Compte client" and "Code postal" show whole.
    const Case cases[] = {
        {"Check_no_devis", "N° projet", 120, 0},    {"Check_date", "Date", 120, 1},
        {"Check_utilisateur", "Utilisateur", 120, 2}, {"Check_client", "Client", 120, 3},
        {"Check_chantier", "Chantier", 120, 5},     {"Check_adresse", "Adresse", 1560, 0},
        {"Check_ville", "Ville", 1560, 1},          {"Check_cp", "Code postal", 1560, 2},
        {"Check_ref_art", "Référence", 3000, 0},    {"Check_design", "Désignation", 3000, 1},
        {"Check_qte", "Quantité", 3000, 3},         {"Check_unite", "Unité", 3000, 4},
        {"Check_PA", "Prix achat", 3000, 5},        {"Check_PU", "PU", 3000, 6},
        {"Check_cptclient", "Compte client", 120, 4}, {"Check_couleur", "Couleur", 3000, 2},
    };
    for (const Case& c : cases) {
        // Rows are 240 twips apart below the frame's title: rang 6 gives 240 + 240 * 6 = 1680. A
        // width of 1440 in the first two columns ends exactly where the next column begins (120 +
        // 1440 = 1560).
        auto* b = Pose(FrameColonnes, new QCheckBox(QString::fromUtf8(c.texte)), c.gauche, 240 + 240 * c.rang,
                       c.gauche < 3000 ? 1440 : 1335, 255);
        b->setObjectName(QLatin1String(c.nom));
        // Ticked by default: Initialisation reads these states as the starting values before it
        // applies the settings file.
        b->setChecked(true);
        Colonnes << b;
    }
    FrameColonnes->hide();

    Generer = Bouton(this, QStringLiteral("Lancer l'exportation\ndu métré"), 6240, 4320, 1815, 975);

    const QColor fond = Couleurs::VersQColor(Look::CouleurFondPanneau());
    // The casts give the list a single element type, which the loop needs to deduce it from a
    // dialog and three frames.
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(FrameOrseZrd),
                       static_cast<QWidget*>(FrameOpenEntreprise), static_cast<QWidget*>(FrameColonnes)})
        Plateforme::FondUni(w, fond);
    // The advert's link in the design's green on the panel colour.
    Plateforme::EncreVoulue(LabSiteInternet, QColor(0, 0x80, 0), fond);

    connect(Parcourir, &QPushButton::clicked, this, &frmExportMetre::Parcourir_Click);
    connect(Enregistrer, &QPushButton::clicked, this, &frmExportMetre::Enregistrer_Click);
    connect(Generer, &QPushButton::clicked, this, &frmExportMetre::Generer_Click);
}

QString frmExportMetre::CheminParametres() const { return G_frmMain().G_AppPath + QStringLiteral("\\params_metre.dat"); }

// The table is shared and kept for the life of the window; a null one is accepted, and then no
// name is proposed and nothing is exported. What is hidden or made read-only here is not put back,
// so a window serves one code.
void frmExportMetre::Initialisation(std::shared_ptr<ClassTable> table_metre, const QString& valeur_instance,
                                    const QString& type_export) {
    m_table = std::move(table_metre);
    m_valeurs = valeur_instance;
    m_code = type_export;

    // This export takes a folder only: the name stays empty and its field is hidden, and
    // Generer_Click skips the checks on an empty name and on an existing file.
    if (m_code == QLatin1String("TOUTFAIRE")) {
        NomFichier->hide();
        LabNomFichier->hide();
        NomFichier->clear();
    } else if (m_code == QLatin1String("ALFAGEC")) {
        // Read-only stops typing but not setText, so the proposed name set further down still
        // arrives in the field.
        NomFichier->setReadOnly(true);
        NomFichier->setFrame(false);
    }
    const bool csv1 = m_code == QLatin1String("CSV1") || m_code == QLatin1String("CSV1C");
    FrameColonnes->setVisible(csv1);
    FrameOpenEntreprise->setVisible(!csv1 && (m_code == QLatin1String("OPENENTREPRISE") ||
                                              m_code == QLatin1String("OPENENTREPRISEC")));
    FrameOrseZrd->setVisible(m_code == QLatin1String("EXPORT_ORSEZRD"));

    const QString chemin = CheminParametres();
    // Creates an empty settings file on the first use. If it can't be read, the empty text given
    // below leads to the same path as an empty file.
    if (!Disque::Existe(chemin)) Disque::EcritTexte(chemin, QString());
    ExportMetre::Parametres p;
    // The present state of the boxes goes in as the starting value of p, which is handed to
    // LitParametres along with the text.
    for (int i = 0; i < 16; ++i) p.colonnes[i] = Colonnes.at(i)->isChecked() ? 1 : 0;
    p = ExportMetre::LitParametres(Disque::LitTexte(chemin).value_or(QString()), p);
    PathDossier->setText(p.dossier);
    MvtSociete->setText(p.societe);
    MvtAgence->setText(p.agence);
    MvtType->setText(p.type);
    for (int i = 0; i < 16; ++i) Colonnes.at(i)->setChecked(p.colonnes.at(i) != 0);

    // The values arrive as one text with tabs between them and are split for the name proposal.
    if (m_code != QLatin1String("TOUTFAIRE") && m_table)
        NomFichier->setText(ExportMetre::NomPropose(*m_table, m_valeurs.split('\t'), m_code));
    LabFormatFichier->setText(QStringLiteral("Type : ") + m_code);
    Plateforme::MontreDebuts(*this);
}

// The wait cursor covers only the creation of the folder window and is taken off before exec, or
// it would stay over that window while the user chooses.
void frmExportMetre::Parcourir_Click() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    frmChoixDossier choix(this);
    choix.G_DossierChoisi = PathDossier->text();
    QApplication::restoreOverrideCursor();
    choix.exec();
    // The result of exec isn't tested: the field takes whatever G_DossierChoisi holds on return,
    // which was set to the current folder beforehand.
    PathDossier->setText(choix.G_DossierChoisi);
    PathDossier->setCursorPosition(0);
}

// Writes the fields and boxes of every format, hidden ones included. Initialisation filled them
// from the same file, so saving under one code carries along the values used by another. The file
// name isn't part of the settings.
void frmExportMetre::Enregistrer_Click() {
    ExportMetre::Parametres p;
    p.dossier = PathDossier->text();
    p.societe = MvtSociete->text();
    p.agence = MvtAgence->text();
    p.type = MvtType->text();
    for (int i = 0; i < 16; ++i) p.colonnes[i] = Colonnes.at(i)->isChecked() ? 1 : 0;
    Divers::EcritFichierTexte(ExportMetre::TexteParametres(p), CheminParametres());
}

// Each failed check shows its message and returns with the window still open, so the user can
// correct the entry. Nothing is saved or written before the folder is known to exist.
void frmExportMetre::Generer_Click() {
    const bool toutfaire = m_code == QLatin1String("TOUTFAIRE");
    const QString dossier = PathDossier->text();
    if (dossier.isEmpty()) {
        Plateforme::MsgBox(QStringLiteral("Erreur: Vous devez choisir le dossier d'exportation !"));
        return;
    }
    if (toutfaire) NomFichier->clear();
    const QString nom = NomFichier->text();
    if (!toutfaire && nom.isEmpty()) {
        Plateforme::MsgBox(QStringLiteral("Erreur: Vous devez entrer le nom du fichier à créer !"));
        return;
    }
    // The file goes into the chosen folder and nowhere else.
    if (ExportMetre::NomAvecDossier(nom)) {
        Plateforme::MsgBox(QStringLiteral("Erreur: Le nom du fichier ne doit pas contenir de nom de dossier !"));
        return;
    }
    if (!Divers::DossierExiste(dossier)) {
        Plateforme::MsgBox(QStringLiteral("Erreur: le dossier choisi n'existe pas (") + dossier + ')');
        return;
    }
    // Saves before the question about replacing, so the folder and the ticks are kept even when
    // the user answers no.
    Enregistrer_Click();
    // Adds the backslash only when it is missing: "D:\Metres" and "D:\Metres\" with "a.txt" both
    // give "D:\Metres\a.txt". With the empty name of "TOUTFAIRE" the path is the folder itself,
    // ending in a backslash.
    const QString chemin = dossier + (dossier.endsWith('\\') ? QString() : QStringLiteral("\\")) + nom;
    // The old file stays until the new one is complete: the writer replaces it.
    if (!toutfaire && Divers::FichierExiste(chemin) &&
        Plateforme::MsgBox(QStringLiteral("Le fichier existe déjà.. Voulez-vous le remplacer ?"),
                           Plateforme::Boutons::OuiNon, QStringLiteral("Confirmation"), Plateforme::Reponse::Non) != Plateforme::Reponse::Oui)
        return;
    Exporte(chemin);
    accept();
}

// The first test that matches decides, and an unknown or empty code ends in GeneMetreGene. The
// first three codes are compared exactly and have no summing twin.
void frmExportMetre::Exporte(const QString& chemin) {
    namespace E = ExportSpecifique;
    if (!m_table) return;
    const ClassTable& t = *m_table;
    const QString& v = m_valeurs;
    const QString& c = m_code;
    // The code or its twin ending in "C", which sums identical articles.
    int somme = 0;
    // Tests the code and sets somme on the way, so the order matters: the branch must read somme
    // after its own est call and before another. With "CSV1C", est("WINNMAT") leaves 0 and fails,
    // then est("CSV1") sets -1 and matches. Whole codes are compared, so "RUBISV2" doesn't stop at
    // "RUBIS".
    const auto est = [&](const char* code) {
        somme = c == QString::fromLatin1(code) + 'C' ? -1 : 0;
        return somme != 0 || c == QLatin1String(code);
    };
    if (c == QLatin1String("TOUTFAIRE")) E::GeneMetreToutFaire(v, t, chemin);
    else if (c == QLatin1String("BATAPPLI")) E::GeneMetreBatappli(v, t, chemin);
    else if (c == QLatin1String("OPENPRO")) E::GeneMetreOpenPro(v, t, chemin);
    else if (est("WINNMAT")) E::GeneMetreWinnmat(v, t, chemin, somme);
    else if (est("CSV1")) {
        // The columns come from the boxes as they stand, in the order of Colonnes, and
        // ColonnesCSV1 turns them into the argument the writer takes.
        std::array<int, 16> fichier{};
        for (int i = 0; i < 16; ++i) fichier[i] = Colonnes.at(i)->isChecked() ? 1 : 0;
        E::GeneMetreCSV1(v, t, chemin, somme, ExportMetre::ColonnesCSV1(fichier));
    } else if (est("DISTEL")) E::GeneMetreDistel(v, t, chemin, somme);
    else if (est("GESI")) E::GeneMetreGesi(v, t, chemin, somme);
    else if (est("EVOLUBAT")) E::GeneMetreEvolubat(v, t, chemin, somme);
    else if (est("RUBIS")) E::GeneMetreRubis(v, t, chemin, somme);
    else if (est("RUBISV2")) E::GeneMetreRubisV2(v, t, chemin, somme);
    else if (est("SEFOR")) E::GeneMetreSefor(v, t, chemin, somme);
    else if (est("ALFAGEC")) E::GeneMetreAlfagec(v, t, chemin, somme);
    else if (est("UNIONMATERIAUX")) E::GeneMetreUnionMateriaux(v, t, chemin, somme);
    else if (est("OPENENTREPRISE"))
        E::GeneMetreOpenEntreprise(v, t, chemin, somme, MvtSociete->text(), MvtAgence->text(), MvtType->text());
    else if (est("CCL")) E::GeneMetreCCL(v, t, chemin, somme);
    else if (est("SESAME")) E::GeneMetreSesame(v, t, chemin, somme);
    else E::GeneMetreGene(v, t, chemin);
}

void frmExportMetre::LabSiteInternet_Click() { SiteFabricant::Ouvre(); }
