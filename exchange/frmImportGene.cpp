/*
 * Lets the user match the columns of a text or CSV file to the attributes of a table, and turns
 * the file into the import text. Ouvre checks the rights and runs the window; choosing a file
 * reads it and shows one row per column, with the attribute of the same name already selected.
 * Generer_Click reads the file again, collects the matched columns and puts the result in the
 * str_valeur of the caller's params. That field is the only result, and closing the window without
 * starting an import leaves it as the caller gave it.
 */
#include "exchange/frmImportGene.h"

#include "core/ClassUneAdresse.h"
#include "core/Codec.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "engine/dialogues/ChoixBD.h"
#include "exchange/Decimale.h"
#include "exchange/ImportGene.h"
#include "grid/ControlTableur.h"
#include "platform/Couleurs.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "platform/fenetres/Fond.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// Height in twips of one column row, the step between two rows.
constexpr int HautLigne = 300;
// First entry of each attribute list, meaning no attribute. Couleur and Generer_Click recognise it
// by its first word, so a new wording must keep "Choisir" at the start.
const QString Choisir_ = QStringLiteral("Choisir...");

void Place(QWidget* w, int l, int t, int lg, int h) { w->setGeometry(Twips::RectVersPixels(l, t, lg, h)); }
// Changes only the top, given in twips; the left edge is kept in pixels as it is, so it isn't
// rounded again.
void Bouge(QWidget* w, int t) {
    const QRect r = w->geometry();
    w->move(r.x(), Twips::VersPixels(t));
}

} // namespace

frmImportGene::frmImportGene(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Importation d'un fichier txt"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Plateforme::FondUni(this, Couleurs::VersQColor(0x00F7DFD6));
    const auto label = [&](const QString& texte, int l, int t, int lg) {
        auto* w = new QLabel(texte, this);
        Place(w, l, t, lg, 255);
        return w;
    };
    label(QStringLiteral("Importation d'un fichier txt ou csv"), 120, 240, 6000);
    label(QStringLiteral("Format du fichier"), 120, 720, 1300);
    FormatFichier = new QComboBox(this);
    FormatFichier->addItems({QStringLiteral("TXT: Fichier txt séparateur Tabulation"),
                             QStringLiteral("CSV: Fichier csv séparateur \";\"")});
    Place(FormatFichier, 1440, 720, 4800, 315);
    label(QStringLiteral("Fichier"), 120, 1080, 1300);
    PathFichier = label(QString(), 1440, 1080, 4800);
    PathFichier->setAutoFillBackground(true);
    PathFichier->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so eventFilter watches this one.
    PathFichier->installEventFilter(this);
    Choisir = new QPushButton(QStringLiteral("Parcourir"), this);
    Place(Choisir, 6360, 1080, 1215, 315);
    label(QStringLiteral("Nombre de lignes du fichier"), 120, 1560, 2300);
    NbLignes = label(QStringLiteral("0"), 2520, 1560, 1500);
    label(QStringLiteral("La 1ère ligne contient l'entête"), 120, 1920, 2300);
    Virer1ereLigne = new QComboBox(this);
    Virer1ereLigne->addItems({QStringLiteral("OUI"), QStringLiteral("NON")});
    Place(Virer1ereLigne, 2520, 1920, 1215, 315);
    labTitreColFichier = label(QStringLiteral("Colonnes du fichier"), 1080, 2400, 2500);
    labTitreColTable = label(QStringLiteral("Colonnes associées"), 3840, 2400, 1695);
    labTitreColFichier->hide();
    labTitreColTable->hide();
    // The rows are created once, all at the same height and hidden; AfficheColonnesFichier later
    // moves and shows as many as the file has columns.
    for (int i = 0; i < NbSlots; ++i) {
        LibTitreCol << label(QStringLiteral("A"), 0, 2700, 375);
        TitreCol << label(QString(), 360, 2700, 3135);
        TitreCol.last()->setAutoFillBackground(true);
        auto* a = new QComboBox(this);
        Place(a, 3840, 2700, 1695, 300);
        Attribut << a;
        LibTitreCol.last()->hide();
        TitreCol.last()->hide();
        a->hide();
        // i is captured by value, as the loop variable is gone when the signal comes. The list is
        // already in Attribut at that point, which Couleur needs.
        connect(a, &QComboBox::currentTextChanged, this, [this, i] { Couleur(i); });
    }
    Generer = new QPushButton(QStringLiteral("Lancer\nl'importation"), this);
    Place(Generer, 6120, 3000, 1455, 735);
    connect(Choisir, &QPushButton::clicked, this, &frmImportGene::Choisir_Click);
    connect(Generer, &QPushButton::clicked, this, &frmImportGene::Generer_Click);
    setFixedWidth(Twips::VersPixels(7800));
}

// Returning true ends the handling of the click on the path. Other events go on to QDialog.
bool frmImportGene::eventFilter(QObject* objet, QEvent* e) {
    if (objet == PathFichier && e->type() == QEvent::MouseButtonRelease) {
        Choisir_Click();
        return true;
    }
    return QDialog::eventFilter(objet, e);
}

// Keeps the addresses of the table and of params, so both must outlive the window. Only visible
// attributes are offered, and each list gets the same entries in the same order, which
// ChercheAttribut relies on.
void frmImportGene::Initialisation(ClassTable& la_table, ClassUneAdresse& params) {
    m_table = &la_table;
    m_params = &params;
    for (QComboBox* a : Attribut) {
        a->clear();
        a->addItem(Choisir_);
        for (const auto& attr : *la_table.ListeAttribut)
            if (attr->Visible) a->addItem(attr->Nom);
    }
    FormatFichier->setCurrentIndex(0);
    Virer1ereLigne->setCurrentIndex(0);
    // Stays hidden until a file with at least one column has been read.
    Generer->hide();
    Hauteur(0);
}

// Read from the list at each call, so it follows the format selected at that moment, both for the
// file choice and for the parsing.
bool frmImportGene::Csv() const { return FormatFichier->currentText().startsWith(QLatin1String("CSV")); }

void frmImportGene::Couleur(int i) {
    const bool choisi = !Attribut.at(i)->currentText().startsWith(QLatin1String("Choisir"));
    Attribut.at(i)->setStyleSheet(choisi ? QStringLiteral("QComboBox { background: #AAFFAA; }")
                                         : QStringLiteral("QComboBox { background: #FFFFFF; }"));
}

// The window's height: below the rows, and never above the bottom of the button.
void frmImportGene::Hauteur(int bas_twips) { setFixedHeight(Twips::VersPixels(std::max(bas_twips, 3735) + 700)); }

// Searches the first list on behalf of all of them, from entry 1 to pass over "Choisir...". The
// title must equal the attribute name exactly, case included.
QString frmImportGene::ChercheAttribut(const QString& titre) const {
    const QComboBox* a = Attribut.at(0);
    for (int i = 1; i < a->count(); ++i)
        if (a->itemText(i) == titre) return titre;
    return Choisir_;
}

// Reads and splits the file, or returns nothing after telling the user, so callers just stop. A
// reason from the decoder is tested first because the text is missing then too; a file that can't
// be read leaves the reason empty and gets the access message.
std::optional<QList<QStringList>> frmImportGene::Lignes(const QString& chemin) {
    const std::optional<QByteArray> octets = Disque::LitOctets(chemin);
    QString raison;
    const std::optional<QString> texte = octets ? Codec::DepuisTexteExterne(*octets, &raison) : std::nullopt;
    if (!raison.isEmpty()) {
        Plateforme::MsgBox(QStringLiteral("Importation impossible : ") + raison + QStringLiteral(" !!"),
                           Plateforme::Boutons::OK, QStringLiteral("Attention"));
        return std::nullopt;
    }
    if (!texte) {
        Plateforme::MsgBox(QStringLiteral("Erreur lors de l'accés au fichier: ") + chemin +
                           QStringLiteral("\r\n\r\nVérifier que ce fichier n'est pas actuellement ouvert par un autre "
                                          "logiciel.."));
        return std::nullopt;
    }
    return Csv() ? ImportGene::LitCsv(*texte) : ImportGene::LitTxt(*texte);
}

void frmImportGene::Choisir_Click() {
    const QString chemin = ChoixBD::ChoisirUnFichier(QStringLiteral("OUVRIR"), Csv() ? QStringLiteral("csv") : QStringLiteral("txt"),
                                                     QString(), QString());
    // An empty path means no file was chosen, and the current file and rows stay.
    if (chemin.isEmpty()) return;
    PathFichier->setText(chemin);
    AfficheColonnesFichier(chemin);
}

void frmImportGene::AfficheColonnesFichier(const QString& chemin) {
    PathFichier->setText(chemin);
    int haut = 2700;
    QStringList titres;
    int nb = 0;
    if (Divers::FichierExiste(chemin)) {
        const auto lignes = Lignes(chemin);
        if (!lignes) return;
        nb = int(lignes->size());
        // The first line supplies the titles even when the user says it isn't a header; in that
        // case they are simply the first values.
        if (!lignes->isEmpty()) titres = lignes->first();
        if (titres.size() > NbSlots) {
            Plateforme::MsgBox(QStringLiteral("ATTENTION: Ce fichier contient ") + QString::number(titres.size()) +
                               QStringLiteral(" colonnes.\r\n\r\nSeules les ") + QString::number(NbSlots) +
                               QStringLiteral(" premières colonnes seront prises en compte.."));
            titres = titres.mid(0, NbSlots);
        }
    }
    // Goes through every slot, not just those in use, so that rows and choices left from a longer
    // file are cleared and hidden.
    for (int i = 0; i < NbSlots; ++i) {
        const bool montre = i < titres.size();
        TitreCol.at(i)->setText(montre ? titres.at(i) : QString());
        Attribut.at(i)->setCurrentText(montre ? ChercheAttribut(titres.at(i)) : Choisir_);
        if (!montre) Attribut.at(i)->setCurrentIndex(0);
        // Called directly because the list sends no signal when its selection doesn't change.
        Couleur(i);
        LibTitreCol.at(i)->setText(ImportGene::LettreColonne(i));
        for (QWidget* w : {static_cast<QWidget*>(LibTitreCol.at(i)), static_cast<QWidget*>(TitreCol.at(i)),
                           static_cast<QWidget*>(Attribut.at(i))}) {
            if (montre) Bouge(w, haut);
            w->setVisible(montre);
        }
        if (montre) haut += HautLigne;
    }
    NbLignes->setText(QString::number(nb));
    // haut is now just below the last row. Five columns give 2700 + 5 * 300 = 4200 and a height of
    // 4900 twips; with three, 3600 is above the button's bottom at 3735, so the height is 4435.
    Hauteur(haut);
    const bool colonnes = !titres.isEmpty();
    Generer->setVisible(colonnes);
    labTitreColFichier->setVisible(colonnes);
    labTitreColTable->setVisible(colonnes);
}

void frmImportGene::Generer_Click() {
    if (Plateforme::MsgBox(QStringLiteral("Démarrer l'importation ?"), Plateforme::Boutons::OuiNon,
                           QStringLiteral("Confirmation")) != Plateforme::Reponse::Oui)
        return;
    if (!m_params || !m_table) return;
    // Emptied before the checks, so an attempt that stops at one of them leaves no earlier text
    // behind.
    m_params->str_valeur.clear();
    const QString chemin = PathFichier->text();
    if (chemin.isEmpty() || !Divers::FichierExiste(chemin)) {
        Plateforme::MsgBox(QStringLiteral("Fichier à importer absent !!"));
        return;
    }
    QList<ImportGene::Colonne> colonnes;
    // The slot number i is also the column's index in the file, so it is kept with the name:
    // choices in slots 0 and 2 give columns 0 and 2. Nothing merges slots, so one attribute chosen
    // twice gives two entries.
    for (int i = 0; i < NbSlots; ++i) {
        const QString nom = Attribut.at(i)->currentText();
        if (nom.startsWith(QLatin1String("Choisir")) || Attribut.at(i)->isHidden()) continue;
        // Both the search result and the pointer it leads to are tested; an attribute not found
        // counts as not numeric.
        const auto* attr = m_table->ListeAttribut.Find(nom);
        colonnes.append({i, nom, attr && *attr && ImportGene::EstNumerique(**attr)});
    }
    if (colonnes.isEmpty()) {
        Plateforme::MsgBox(QStringLiteral("Vous devez associer au moins une colonne !!"));
        return;
    }
    const auto lignes = Lignes(chemin);
    if (!lignes) return;
    // Index of the first line to import. With "OUI" a file holding only its header has 1 line for
    // a start of 1 and is refused; with "NON" the same line is imported.
    const int premier = Virer1ereLigne->currentText() == QLatin1String("OUI") ? 1 : 0;
    if (lignes->size() <= premier) {
        Plateforme::MsgBox(QStringLiteral("Le fichier ne contient pas de ligne à importer !!"));
        return;
    }
    m_params->str_valeur = ImportGene::TexteImport(*lignes, premier, colonnes, Echanges::SeparateurDecimal());
    accept();
}

// Returns without a message when the grid has no table, and with one when either of the two write
// flags is off. exec blocks until the window closes, so the references given to Initialisation
// stay valid for as long as it uses them.
void frmImportGene::Ouvre(ControlTableur& tableur, ClassUneAdresse& params) {
    if (!tableur.G_Table) return;
    ClassTable& table = *tableur.G_Table;
    if (!table.ModeEcriture || !table.Modification) {
        Plateforme::MsgBox(QStringLiteral("Erreur: Vous n'avez pas les droits de modification de la table: ") +
                               table.Libelle + QStringLiteral(" !"),
                           Plateforme::Boutons::OK, QStringLiteral("Importation"));
        return;
    }
    frmImportGene f(tableur.window());
    f.Initialisation(table, params);
    f.exec();
}
