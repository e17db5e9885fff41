/*
 * Edits one drawing's dimensions, measure, slope, deduction and materials, and writes the accepted
 * values back into the caller's drawing. The field signals lead to handlers that turn a refused
 * field red, or else recompute the quantities and pass the final one to the materials grid.
 * Initialisation must run first; it also adapts a table shared with the rest of the program, and
 * RemetDefauts puts that table back on closing. Valide moves the fields into the drawing, and done
 * decides whether to ask before the window closes.
 */
#include "plans/frmEditDessin.h"

#include "controls/ControlBouton.h"
#include "core/ClassUneAdresse.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassFonction.h"
#include "core/modele/ClassTable.h"
#include "core/services/Look.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "grid/liaison/ControlBDLiaison.h"
#include "grid/liaison/frmEditTableFils.h"
#include "platform/Couleurs.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "plans/DessinsZoneCarto.h"
#include "plans/ModuleDessin.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <cmath>

namespace MetreDessin {

// Brings a measure taken flat onto its slope. In degrees it divides by the cosine: 10 at 60 deg.
// gives 20.00. In percent it takes the hypotenuse of the measure and its rise: 10 at 75 % rises
// 7.5 and gives 12.50.
Metres Calcule(double mesure, double pente, bool en_degres, double a_deduire) {
    const double corrige = en_degres ? mesure / std::cos(pente * ModuleMain::PI / 180)
                                     : std::sqrt(mesure * mesure + std::pow(mesure * pente / 100, 2));
    Metres m;
    m.corrige = Nombres::Format(corrige, QStringLiteral("0.00"));
    // The deduction is taken from the rounded text and not from the raw value, so the two figures
    // on screen always agree: 12.50 less 2 gives 10.50.
    m.final_ = Nombres::Format(Nombres::Lit(m.corrige) - a_deduire, QStringLiteral("0.00"));
    return m;
}

// The limit depends on the unit: 90 is accepted in percent and refused in degrees. Stopping at 80
// degrees keeps the cosine used by Calcule away from zero; at 80 the measure is multiplied by
// about 5.76.
bool PenteAcceptee(const QString& texte, bool en_degres) {
    bool ok = false;
    const double p = Nombres::Lit(texte, &ok);
    return ok && p >= 0 && p <= (en_degres ? 80 : 300);
}

// The tab is refused as well, since a record's values travel as one text split on tabs.
bool SansSeparateur(const QString& texte) {
    return !texte.contains('|') && !texte.contains(DessinsZoneCarto::Cellule) && !texte.contains('\t');
}

namespace {
// DescValidation cuts "Famille>Famille;" out of this text by exact match, so that entry must keep
// its spelling and its semicolon.
const QString Colonnes = QStringLiteral(
    "Reference>Reference;Designation>Designation;Couleur>Couleur;Categorie>Categorie;Famille>Famille;PA>PA;PU>PU;"
    "Unite>Unite;LesObjetsGraphiques>LesObjetsGraphiques;LesQteUnite>LesQteUnite;ArrondirQte>ArrondirQte;"
    "RefArticle>RefArticle;DesignArticle>DesignArticle");

// The empty field before the filter gives the double colon: for the type Mur the text ends with
// ::LesObjetsGraphiques=Mur;Tous.
QString Desc(const QString& table, const QString& colonnes, const QString& type_dessin) {
    return "CADI:" + table + ':' + colonnes + "::LesObjetsGraphiques=" + type_dessin + ";Tous";
}
} // namespace

QString DescTousMateriaux(bool mep, const QString& type_dessin) {
    return Desc(mep ? QStringLiteral("MateriauxMEPFiltre") : QStringLiteral("MateriauxMetresFiltre"), Colonnes,
                type_dessin);
}

// The agency is added as a second condition behind the first: for the type Mur and the agency Lyon
// the end reads LesObjetsGraphiques=Mur;Tous&Agences=Lyon;Tous.
QString DescMateriauxAgence(const QString& type_dessin, const QString& agence) {
    return DescTousMateriaux(false, type_dessin) + "&Agences=" + agence + ";Tous";
}

QString DescValidation(const QString& type_dessin) {
    return Desc(QStringLiteral("MateriauxMetresFiltre"), QString(Colonnes).remove(QStringLiteral("Famille>Famille;")),
                type_dessin);
}

} // namespace MetreDessin

namespace {

// The low byte is red and the high byte blue, the reverse of the usual web order: 0x0000FF is red,
// and 0x00FFFF is red with green, so yellow.
constexpr int Jaune = 0x00FFFF;
constexpr int Blanc = 0xFFFFFF;
constexpr int Rouge = 0x0000FF;

QString F2(double v) { return Nombres::Format(v, QStringLiteral("0.00")); }

bool Numerique(const QLineEdit* e) { return Nombres::EstNumerique(e->text()); }
double Nombre(const QLineEdit* e) { return Nombres::Lit(e->text()); }

void Place(QWidget* w, int left, int top, int largeur, int hauteur) {
    w->setGeometry(Twips::RectVersPixels(left, top, largeur, hauteur));
}

} // namespace

frmEditDessin::frmEditDessin(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Dessin"));
    auto label = [this](const QString& texte, int left, int top, int largeur) {
        auto* l = new QLabel(texte, this);
        Place(l, left, top, largeur, 285);
        return l;
    };
    auto valeur = [this](int left, int top, int largeur) {
        auto* l = new QLabel(this);
        l->setFrameShape(QFrame::Panel);
        Place(l, left, top, largeur, 285);
        return l;
    };
    auto nombre = [this](int left, int top) {
        auto* e = new QLineEdit(this);
        e->setAlignment(Qt::AlignRight);
        Place(e, left, top, 1000, 285);
        // The filter gives these fields the decimal comma and holds the focus on a red value. The
        // label and the chapter do not have it, so a point typed there stays a point.
        e->installEventFilter(this);
        return e;
    };
    label(QStringLiteral("Id"), 120, 120, 400);
    IdDessin = valeur(560, 120, 1200);
    label(QStringLiteral("Type"), 1900, 120, 600);
    TypeDessin = valeur(2540, 120, 2400);
    ChapDessin = valeur(5100, 120, 2400);
    label(QStringLiteral("Chapitre"), 120, 520, 900);
    ChapProjet = new QComboBox(this);
    ChapProjet->setEditable(true);
    Place(ChapProjet, 1060, 520, 2800, 315);
    label(QStringLiteral("Mode saisie"), 4000, 520, 1100);
    ModeSaisieDessin = valeur(5140, 520, 1000);
    label(QStringLiteral("Avec hauteur"), 6300, 520, 1200);
    AvecHauteurDessin = valeur(7540, 520, 500);
    label(QStringLiteral("Avec largeur"), 8200, 520, 1200);
    AvecLargeurDessin = valeur(9440, 520, 500);
    label(QString::fromUtf8("Libellé"), 120, 920, 900);
    LibDessin = new QLineEdit(this);
    Place(LibDessin, 1060, 920, 2800, 285);
    label(QStringLiteral("Epaisseur"), 4000, 920, 1000);
    EpaisseurDessin = nombre(5040, 920);
    UnitEpaisDessin = label(QString(), 6080, 920, 700);
    label(QStringLiteral("Hauteur"), 6900, 920, 800);
    HauteurDessin = nombre(7740, 920);
    label(QString::fromUtf8("mètres"), 8780, 920, 700);
    label(QStringLiteral("Largeur"), 9600, 920, 800);
    LargeurDessin = nombre(10440, 920);
    label(QString::fromUtf8("mètres"), 11480, 920, 700);
    OptionSaisieGraphique = new QRadioButton(QString::fromUtf8("Métré automatique"), this);
    Place(OptionSaisieGraphique, 120, 1320, 2200, 285);
    OptionMetreFixe = new QRadioButton(QString::fromUtf8("Fixer le métré"), this);
    Place(OptionMetreFixe, 2400, 1320, 2200, 285);
    label(QString::fromUtf8("Métré dessin"), 120, 1720, 1200);
    MesureDessin = nombre(1360, 1720);
    UniteDessin = label(QString(), 2400, 1720, 500);
    label(QStringLiteral("Pente obligatoire"), 3000, 1720, 1600);
    AvecPenteDessin = valeur(4640, 1720, 500);
    label(QStringLiteral("Pente"), 5300, 1720, 600);
    Pente = nombre(5940, 1720);
    UnitePente = new QComboBox(this);
    UnitePente->addItems({QStringLiteral("%"), QStringLiteral("deg.")});
    Place(UnitePente, 6980, 1720, 900, 315);
    label(QString::fromUtf8("Métré corrigé"), 8000, 1720, 1300);
    MetreCorrige = nombre(9340, 1720);
    // This field and MetreOK are results: CalculeMetreCorrige is the one place that writes them.
    MetreCorrige->setReadOnly(true);
    UniteCorrige = label(QString(), 10380, 1720, 500);
    label(QString::fromUtf8("A déduire"), 120, 2120, 1200);
    ADeduire = nombre(1360, 2120);
    ChoixDeduire = new QPushButton(QString::fromUtf8("Voir \"A déduire\""), this);
    Place(ChoixDeduire, 2400, 2120, 1800, 315);
    label(QString::fromUtf8("Métré"), 8000, 2120, 1300);
    MetreOK = nombre(9340, 2120);
    MetreOK->setReadOnly(true);
    UniteDessinBis = label(QString(), 10380, 2120, 500);
    ChoixMateriauxAgence = new QPushButton(QString::fromUtf8("Les matériaux de mon agence"), this);
    Place(ChoixMateriauxAgence, 11000, 1320, 2800, 375);
    ChoixMateriaux = new QPushButton(QString::fromUtf8("Tous les matériaux"), this);
    Place(ChoixMateriaux, 11000, 1800, 2800, 375);
    LabMateriaux = label(QString::fromUtf8("Matériaux associés:"), 120, 2560, 2400);
    Tableur = new ControlTableur(this);
    Place(Tableur, 120, 2900, 13000, 3000);
    Valider = new ControlBouton(this);
    Quitter = new ControlBouton(this);
    Place(Valider, 10800, 6500, 1200, 400);
    Place(Quitter, 12500, 6500, 1200, 400);

    connect(Valider, &ControlBouton::Click, this, &frmEditDessin::Valider_Click);
    connect(Quitter, &ControlBouton::Click, this, &frmEditDessin::Quitter_Click);
    connect(ChoixMateriaux, &QPushButton::clicked, this, &frmEditDessin::ChoixMateriaux_Click);
    connect(ChoixMateriauxAgence, &QPushButton::clicked, this, &frmEditDessin::ChoixMateriauxAgence_Click);
    connect(ChoixDeduire, &QPushButton::clicked, this, &frmEditDessin::ChoixDeduire_Click);
    // textChanged also fires when the code calls setText, so values written by the program pass
    // through these handlers too. Initialisation relies on m_initialisation to keep them quiet.
    connect(HauteurDessin, &QLineEdit::textChanged, this, [this] { Dimension_Change(true); });
    connect(LargeurDessin, &QLineEdit::textChanged, this, [this] { Dimension_Change(false); });
    connect(MesureDessin, &QLineEdit::textChanged, this, &frmEditDessin::MesureDessin_Change);
    connect(EpaisseurDessin, &QLineEdit::textChanged, this, [this] { Nombre_Change(EpaisseurDessin); });
    connect(ADeduire, &QLineEdit::textChanged, this, [this] { Nombre_Change(ADeduire); });
    connect(Pente, &QLineEdit::textChanged, this, &frmEditDessin::Pente_Change);
    // A new unit checks the slope's range again and recomputes.
    connect(UnitePente, &QComboBox::currentTextChanged, this, &frmEditDessin::Pente_Change);
    connect(LibDessin, &QLineEdit::textChanged, this, [this] { Texte_Change(LibDessin); });
    connect(ChapProjet, &QComboBox::currentTextChanged, this, [this] { Texte_Change(ChapProjet->lineEdit()); });
    for (QRadioButton* o : {OptionSaisieGraphique, OptionMetreFixe})
        connect(o, &QRadioButton::toggled, this, [this](bool coche) {
            // Changing the choice toggles both buttons of the pair; only the one that becomes
            // checked acts, so the mode is applied once.
            if (!coche || m_initialisation) return;
            MajModeMetre();
            DonneesModifiees = true;
        });
    connect(Tableur, &ControlTableur::ResultFormuleChange, this, [this] { DonneesModifiees = true; });
    resize(Twips::VersPixels(14000), Twips::VersPixels(7600));
}

// Covers a window destroyed without passing through done; after a normal closing there is nothing
// left to restore.
frmEditDessin::~frmEditDessin() { RemetDefauts(); }

// The colour is also stored as a property, so that EstRouge can ask the field itself whether it
// was refused, without a separate flag for each field.
void frmEditDessin::Fond(QWidget* w, int couleur) {
    w->setProperty("couleur_fond", couleur);
    w->setStyleSheet(QStringLiteral("background-color: %1;").arg(Couleurs::VersQColor(couleur).name()));
}

// A widget that was never coloured has no such property, which reads as 0 and so is not red.
bool frmEditDessin::EstRouge(const QWidget* w) { return w->property("couleur_fond").toInt() == Rouge; }

// The unit is recognised by its displayed text, which must stay identical to the item added in the
// constructor.
bool frmEditDessin::EnDegres() const { return UnitePente->currentText() == QLatin1String("deg."); }

// Fills the window from the drawing and its type, which are kept as plain pointers and must
// outlive it. If either is null it stops before any field is filled or any table touched, and
// Valide will refuse. The parent table, the attribute, the holder and the list of drawings may
// each be null.
void frmEditDessin::Initialisation(ClassUnDessin* un_dessin, ClassTypeDessin* un_type_dessin, ClassTable* table_pere,
                                   ClassAttribut* attr_zone_carto, const QString& tab_vals_pere, ClassUneAdresse* params,
                                   const Collection<std::shared_ptr<ClassUnDessin>>* dl) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Couleurs::VersQColor(Look::CouleurFondPanneau()));
    setPalette(pal);
    Valider->TypeBouton(QStringLiteral("OK"));
    Valider->Caption(QStringLiteral("OK"));
    Quitter->TypeBouton(QStringLiteral("CANCEL"));
    Quitter->Caption(QStringLiteral("Annuler"));
    m_dessin = un_dessin;
    m_type = un_type_dessin;
    m_params = params;
    if (!m_dessin || !m_type) return;
    m_table_pere = table_pere;
    m_attr_zone = attr_zone_carto;
    m_tab_vals_pere = tab_vals_pere;
    // The attribute's type is a text split on colons, where items 4 and 5, counted from 0, name an
    // attribute of the parent table and the table behind the grid. In a:b:c:d:X:Y they are X and
    // Y. If one is missing or unknown, InitGrille hides the grid.
    const QStringList type = attr_zone_carto ? attr_zone_carto->TypeAttr.split(':') : QStringList();
    if (table_pere && type.size() >= 6 && !type[4].isEmpty() && !type[5].isEmpty()) {
        if (auto* a = table_pere->ListeAttribut.Find(type[4]); a && *a) m_attr_ss_devis = a->get();
        if (auto* t = G_frmMain().G_ListeTables.Find(type[5]); t && *t) m_table_ss_devis = *t;
    }
    // Until this is lowered the handlers return at once; otherwise each setText below would
    // recompute from half-filled fields and write over the measure.
    m_initialisation = true;
    const ClassUnDessin& d = *m_dessin;
    const ClassTypeDessin& t = *m_type;
    IdDessin->setText(d.Id);
    TypeDessin->setText(d.TypeDessin);
    ModeSaisieDessin->setText(t.ModeSaisie);
    AvecHauteurDessin->setText(t.AvecHauteur);
    AvecLargeurDessin->setText(t.AvecLargeur);
    AvecPenteDessin->setText(t.AvecPente);
    ChapDessin->setText(t.chapitre);
    for (QLabel* u : {UniteDessin, UniteCorrige, UniteDessinBis}) u->setText(t.unite);
    ChapProjet->clear();
    ChapProjet->addItem(t.chapitre);
    ChapProjet->setEditText(t.chapitre);
    HauteurDessin->setEnabled(t.AvecHauteur == QLatin1String("OUI"));
    LargeurDessin->setEnabled(t.AvecLargeur == QLatin1String("OUI"));
    LibDessin->setText(d.Libelle);
    MesureDessin->setText(F2(d.MesureDessin));
    HauteurDessin->setText(Nombres::Format(d.HauteurDessin));
    LargeurDessin->setText(Nombres::Format(d.LargeurDessin));
    UnitEpaisDessin->setText(d.UnitEpaisDessin);
    // A thickness in pixels is shown as stored and cannot be edited; in another unit it has two
    // decimals and stays open.
    const bool pixels = d.UnitEpaisDessin == QLatin1String("Pixels");
    EpaisseurDessin->setText(pixels ? Nombres::Format(d.EpaisseurDessin) : F2(d.EpaisseurDessin));
    EpaisseurDessin->setEnabled(!pixels);
    (d.MetreAuto == QLatin1String("OUI") ? OptionSaisieGraphique : OptionMetreFixe)->setChecked(true);
    ADeduire->setText(Nombres::Format(d.ADeduire));
    Pente->setText(Nombres::Format(d.Pente));
    // D selects degrees and anything else, an empty text included, selects percent. Valide writes
    // back D or P.
    UnitePente->setCurrentIndex(d.UnitePente == QLatin1String("D") ? 1 : 0);
    if (!d.ChapProjet.isEmpty() && d.ChapProjet != t.chapitre) {
        ChapProjet->addItem(d.ChapProjet);
        ChapProjet->setEditText(d.ChapProjet);
    }
    // Adds the project chapters used by other drawings of the same type chapter. Without a list,
    // only the chapters of the type and of this drawing are offered.
    if (dl)
        for (qsizetype i = 0; i < dl->Count(); ++i) {
            const ClassUnDessin& autre = *dl->at(i);
            if (autre.ChapDessin == t.chapitre && !autre.ChapProjet.isEmpty() &&
                autre.ChapProjet != ChapProjet->currentText() && autre.ChapProjet != t.chapitre)
                ChapProjet->addItem(autre.ChapProjet);
        }
    // Must come before InitGrille, which takes the text of MetreOK as the default quantity of new
    // rows.
    CalculeMetreCorrige();
    InitGrille();
    resize(Twips::VersPixels(14000), height());
    // MajModeMetre calls Dimension_Change, which does nothing while m_initialisation is set:
    // opening a drawing shows its stored measure and does not recompute it from the points.
    MajModeMetre();
    const QList<QPair<QLabel*, QLineEdit*>> requis = {
        {AvecHauteurDessin, HauteurDessin}, {AvecLargeurDessin, LargeurDessin}, {AvecPenteDessin, Pente}};
    // On these three pairs yellow marks a value that Valide requires to be above zero.
    for (const auto& [l, e] : requis) {
        const int c = l->text() == QLatin1String("OUI") ? Jaune : Blanc;
        Fond(l, c);
        Fond(e, c);
    }
    AgenceProjet.clear();
    // indice counts from 1 and the split list from 0, hence the subtraction. A record with too few
    // columns gives an empty agency, which ChoixMateriauxAgence_Click reports to the user.
    if (table_pere)
        if (auto* a = table_pere->ListeAttribut.Find(QStringLiteral("Agence")); a && *a)
            AgenceProjet = tab_vals_pere.split('\t').value((*a)->indice - 1);
    // Lowered after all the fields are filled, so that closing at once asks nothing.
    DonneesModifiees = false;
    CalculeMetreCorrige();
    EcritMetre(MetreOK->text());
    // The quantity written at opening is no change of the user's.
    Tableur->G_DonneesModifies = false;
    m_initialisation = false;
}

// Only OK is disabled here; the flag also makes Valide refuse and lets done close without a
// question.
void frmEditDessin::PutLectureSeule(bool lecture_seule) {
    m_lecture_seule = lecture_seule;
    Valider->setEnabled(!lecture_seule);
}

// Prepares the shared materials table for this drawing and loads the grid from it. Without the
// parent table, the materials table or an attribute of the TABLO: kind, the grid is hidden, and
// the other methods take a hidden grid to mean that there are no materials to handle.
void frmEditDessin::InitGrille() {
    if (!m_table_pere || !m_attr_ss_devis || !m_table_ss_devis ||
        !m_attr_ss_devis->TypeAttr.startsWith(QLatin1String("TABLO:"))) {
        Tableur->hide();
        LabMateriaux->hide();
        return;
    }
    ClassTable& t = *m_table_ss_devis;
    // The table is shared with the record window and every other reading of its rows: it
    // shows this drawing's rows here through copies of its filters, and has its own back
    // when the editor closes.
    m_filtres.emplace(t, "IdDessin=" + m_dessin->Id);
    // The handle is taken before Nouvelle, so the original buttons can still be read in the loop
    // and put back at the end.
    const ListePartagee<std::shared_ptr<ClassFonction>> mises_de_cote = t.ListeFonctions;
    t.ListeFonctions.Nouvelle();
    for (const auto& f : *mises_de_cote) {
        if (!f) continue;
        auto copie = std::make_shared<ClassFonction>(*f);
        // The type is written into a copy because the originals serve other drawings too: with the
        // type Mur, the marker TyPeDeSsIn becomes Mur, and in an original it would be gone for the
        // next drawing.
        copie->DescBouton.replace(QStringLiteral("TyPeDeSsIn"), m_dessin->TypeDessin);
        t.ListeFonctions.Add(copie);
    }
    // Every row added while the editor is open carries the drawing; the table's own
    // defaults come back when it closes.
    const QList<QPair<QString, QString>> defauts = {{QStringLiteral("IdDessin"), m_dessin->Id},
                                                    {QStringLiteral("TypeDessin"), m_dessin->TypeDessin},
                                                    {QStringLiteral("UniteDessin"), "par " + m_type->unite},
                                                    {QStringLiteral("MetreDessin"), MetreOK->text()}};
    for (const auto& [nom, v] : defauts)
        if (auto* a = t.ListeAttribut.Find(nom); a && *a) {
            // The old default is saved before it is replaced. A name the table does not have is
            // skipped, so it leaves nothing to restore.
            m_defauts.append({nom, (*a)->ValeurParDefaut});
            (*a)->ValeurParDefaut = v;
        }
    if (ControlBD* bd = G_frmMain().ControlBD) {
        QString dossier = m_table_pere->dossier;
        try {
            ControlBDLiaison(*bd).AfficheTable(t.NomTable, QString(), Tableur, m_table_pere->NomTable,
                                               m_attr_ss_devis->Nom, m_tab_vals_pere, -1, false, dossier, true, false,
                                               false);
        } catch (const std::exception&) {
            // A grid that does not load stays empty: the drawing is still edited.
        }
    }
    Tableur->show();
    // The buttons go back as soon as the grid has been loaded with the copies, and the catch above
    // lets this happen after a failed load too. The filters and defaults stay in place until
    // RemetDefauts.
    t.ListeFonctions = mises_de_cote;
}

// Undoes what InitGrille leaves on the shared table. Both done and the destructor call it, and the
// cleared list makes a second call do nothing.
void frmEditDessin::RemetDefauts() {
    m_filtres.reset();
    if (!m_table_ss_devis) return;
    for (const auto& [nom, v] : m_defauts)
        if (auto* a = m_table_ss_devis->ListeAttribut.Find(nom); a && *a) (*a)->ValeurParDefaut = v;
    m_defauts.clear();
}

// Sends the final quantity to the rows already in the grid and to the default of rows still to be
// added. The default is changed only while m_defauts holds saved values, because otherwise nothing
// would put the old one back.
void frmEditDessin::EcritMetre(const QString& metre) {
    // isHidden tells whether the grid itself was hidden. isVisible would also be false during
    // Initialisation, when the window is not yet on screen.
    if (!Tableur->isHidden()) Tableur->PutValColonne(QStringLiteral("MetreDessin"), metre);
    if (m_table_ss_devis)
        if (auto* a = m_table_ss_devis->ListeAttribut.Find(QStringLiteral("MetreDessin")); a && *a && !m_defauts.isEmpty())
            (*a)->ValeurParDefaut = metre;
}

// Refreshes the two result fields only. A caller that wants the grid to follow must call
// EcritMetre afterwards.
void frmEditDessin::CalculeMetreCorrige() {
    const MetreDessin::Metres m = MetreDessin::Calcule(Nombre(MesureDessin), Nombre(Pente), EnDegres(), Nombre(ADeduire));
    MetreCorrige->setText(m.corrige);
    MetreOK->setText(m.final_);
}

// Automatic mode locks the measure against typing; fixed mode opens it and leaves the last figure
// there as a starting value.
void frmEditDessin::MajModeMetre() {
    if (OptionSaisieGraphique->isChecked()) {
        MesureDessin->setFrame(false);
        MesureDessin->setReadOnly(true);
        Dimension_Change(true);
        Fond(MesureDessin, Jaune);
    } else {
        MesureDessin->setFrame(true);
        MesureDessin->setReadOnly(false);
        Fond(MesureDessin, Blanc);
    }
}

void frmEditDessin::Dimension_Change(bool hauteur) {
    if (m_initialisation) return;
    QLineEdit* champ = hauteur ? HauteurDessin : LargeurDessin;
    // A refused value stops here: the measure keeps its last figure and the drawing is not flagged
    // as changed by this entry.
    if (!Numerique(champ)) {
        Fond(champ, Rouge);
        return;
    }
    Fond(champ, (hauteur ? AvecHauteurDessin : AvecLargeurDessin)->text() == QLatin1String("OUI") ? Jaune : Blanc);
    const QString& avec = hauteur ? m_type->AvecHauteur : m_type->AvecLargeur;
    // Both fields must be numeric even though only one was edited, since the quantity is computed
    // from the two together. In fixed mode the measure is left alone and the new dimension only
    // counts as a change.
    if (avec == QLatin1String("OUI") && OptionSaisieGraphique->isChecked() && Numerique(HauteurDessin) &&
        Numerique(LargeurDessin)) {
        // When the text differs, this setText runs MesureDessin_Change, and that is how the new
        // quantity reaches the grid.
        MesureDessin->setText(F2(ModuleDessin::CalculeQuantite(
            ModeSaisieDessin->text(), AvecHauteurDessin->text() == QLatin1String("OUI"), Nombre(HauteurDessin),
            AvecLargeurDessin->text() == QLatin1String("OUI"), Nombre(LargeurDessin), m_dessin->ListePoints)));
        CalculeMetreCorrige();
    }
    DonneesModifiees = true;
}

// Reached by typing in fixed mode and by the setText of Dimension_Change in automatic mode.
void frmEditDessin::MesureDessin_Change() {
    if (m_initialisation) return;
    if (!Numerique(MesureDessin)) {
        Fond(MesureDessin, Rouge);
        return;
    }
    Fond(MesureDessin, OptionSaisieGraphique->isChecked() ? Jaune : Blanc);
    // The order matters: EcritMetre sends the text of MetreOK, which this call has just renewed.
    CalculeMetreCorrige();
    EcritMetre(MetreOK->text());
    // A quantity typed by hand is a change the closing must ask about.
    if (OptionMetreFixe->isChecked()) DonneesModifiees = true;
}

void frmEditDessin::Nombre_Change(QLineEdit* champ) {
    if (m_initialisation) return;
    if (!Numerique(champ)) {
        Fond(champ, Rouge);
        return;
    }
    Fond(champ, Blanc);
    // Of the two fields handled here only the deduction enters the quantity; a new thickness is
    // simply flagged as a change.
    if (champ == ADeduire) {
        CalculeMetreCorrige();
        EcritMetre(MetreOK->text());
    }
    DonneesModifiees = true;
}

// Serves the slope and its unit alike: 90 is accepted in percent and turns red when the unit
// becomes degrees. A refused slope leaves the displayed quantities as they were.
void frmEditDessin::Pente_Change() {
    if (m_initialisation) return;
    if (!MetreDessin::PenteAcceptee(Pente->text(), EnDegres())) {
        Fond(Pente, Rouge);
        return;
    }
    Fond(Pente, AvecPenteDessin->text() == QLatin1String("OUI") ? Jaune : Blanc);
    CalculeMetreCorrige();
    EcritMetre(MetreOK->text());
    DonneesModifiees = true;
}

// Unlike a refused number, a refused text still counts as a change, so closing asks about it and
// Valide then gives the reason. The field can be null because a combo box has a line edit only
// while it is editable.
void frmEditDessin::Texte_Change(QLineEdit* champ) {
    if (m_initialisation || !champ) return;
    Fond(champ, MetreDessin::SansSeparateur(champ->text()) ? Blanc : Rouge);
    DonneesModifiees = true;
}

bool frmEditDessin::eventFilter(QObject* objet, QEvent* e) {
    auto* champ = qobject_cast<QLineEdit*>(objet);
    if (champ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->text() == QLatin1String(".")) {
            // insert replaces the selection and emits textChanged as typing would; returning true
            // keeps the point itself from being added as well.
            champ->insert(QStringLiteral(","));
            return true;
        }
    } else if (champ && e->type() == QEvent::FocusOut && EstRouge(champ) && !m_initialisation && isVisible()) {
        // Focus stays in a refused field when moved inside the window, not when a message
        // or another window takes it.
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason) champ->setFocus();
    }
    return QDialog::eventFilter(objet, e);
}

// Checks the fields in order, stopping at the first refusal, then stores them and reports to the
// holder. False means that the window must stay open; both OK and the question asked by done
// depend on it.
bool frmEditDessin::Valide() {
    if (!m_dessin || !m_type || m_lecture_seule) return false;
    // Copied before any assignment, so that the comparison further down sees the values from
    // before this validation.
    const ClassUnDessin avant = *m_dessin;
    // A required value must be above zero, so a required slope of 0 is refused here although
    // PenteAcceptee takes it.
    auto positif = [](const QLineEdit* e) { return Numerique(e) && Nombre(e) > 0; };
    auto refuse = [](const QString& m) {
        Plateforme::MsgBox(m);
        return false;
    };
    // A separator inside the label or the chapter would split the drawings list: the
    // drawing does not take it.
    if (!MetreDessin::SansSeparateur(LibDessin->text())) {
        Fond(LibDessin, Rouge);
        return refuse(QString::fromUtf8("Le libellé ne doit contenir ni | ni ¤ !"));
    }
    if (!MetreDessin::SansSeparateur(ChapProjet->currentText())) {
        Fond(ChapProjet->lineEdit(), Rouge);
        return refuse(QString::fromUtf8("Le chapitre ne doit contenir ni | ni ¤ !"));
    }
    m_dessin->Libelle = LibDessin->text();
    if (AvecHauteurDessin->text() == QLatin1String("OUI") && !positif(HauteurDessin))
        return refuse(QString::fromUtf8("Vous devez précisez la hauteur !"));
    if (AvecLargeurDessin->text() == QLatin1String("OUI") && !positif(LargeurDessin))
        return refuse(QString::fromUtf8("Vous devez précisez la largeur !"));
    if (AvecPenteDessin->text() == QLatin1String("OUI") && !positif(Pente))
        return refuse(QString::fromUtf8("Vous devez précisez la pente !"));
    if (!MetreDessin::PenteAcceptee(Pente->text(), EnDegres())) {
        Fond(Pente, Rouge);
        return false;
    }
    // Asked only when the grid is shown and has no row. Yes passes the request to the grid and
    // returns false, so the user validates again afterwards; No goes on without materials.
    if (!Tableur->isHidden() && Tableur->GetNbLignes() == 0 &&
        Plateforme::MsgBox(QString::fromUtf8("Vous n'avez pas choisi de matériaux. Voulez-vous le faire maintenant ?"),
                           Plateforme::Boutons::OuiNon) == Plateforme::Reponse::Oui) {
        Tableur->MenuXP_BoutonClick(QStringLiteral("Bouton0"), MetreDessin::DescValidation(m_dessin->TypeDessin));
        return false;
    }
    // A field that is not numeric leaves the drawing's own value untouched.
    if (Numerique(HauteurDessin)) m_dessin->HauteurDessin = Nombre(HauteurDessin);
    if (Numerique(LargeurDessin)) m_dessin->LargeurDessin = Nombre(LargeurDessin);
    if (Numerique(EpaisseurDessin)) m_dessin->EpaisseurDessin = Nombre(EpaisseurDessin);
    m_dessin->MetreAuto = OptionSaisieGraphique->isChecked() ? QStringLiteral("OUI") : QStringLiteral("NON");
    // These values are stored together or not at all, since the final quantity comes from all of
    // them and a partial set would no longer match it.
    if (Numerique(MesureDessin) && Numerique(ADeduire) && Numerique(Pente)) {
        m_dessin->MesureDessin = Nombre(MesureDessin);
        m_dessin->ADeduire = Nombre(ADeduire);
        m_dessin->Pente = Nombre(Pente);
        m_dessin->UnitePente = EnDegres() ? QStringLiteral("D") : QStringLiteral("P");
        EcritMetre(MetreOK->text());
    }
    m_dessin->ChapDessin = ChapDessin->text();
    m_dessin->ChapProjet = ChapProjet->currentText();
    // Whatever changed in the drawing is stored, even without a flagged field.
    const ClassUnDessin& d = *m_dessin;
    // A field that Valide learns to store must be added to this comparison too, or a change in it
    // alone could go unreported.
    if (d.Libelle != avant.Libelle || d.HauteurDessin != avant.HauteurDessin || d.LargeurDessin != avant.LargeurDessin ||
        d.EpaisseurDessin != avant.EpaisseurDessin || d.MetreAuto != avant.MetreAuto ||
        d.MesureDessin != avant.MesureDessin || d.ADeduire != avant.ADeduire || d.Pente != avant.Pente ||
        d.UnitePente != avant.UnitePente || d.ChapDessin != avant.ChapDessin || d.ChapProjet != avant.ChapProjet)
        DonneesModifiees = true;
    if (m_params) {
        // The grid keeps its own flag for edited rows, so a change on either side is enough. A
        // hidden grid counts as unchanged and returns an empty text.
        m_params->Valeur_bool = (!Tableur->isHidden() && Tableur->G_DonneesModifies) || DonneesModifiees;
        m_params->str_valeur = Tableur->isHidden() ? QString() : Tableur->GetTabValeurs(true);
    }
    // Lowered only after the holder has received it; any earlier, the caller would be told that
    // nothing changed.
    DonneesModifiees = false;
    return true;
}

void frmEditDessin::Valider_Click() {
    if (Valide()) {
        // accept leads to done, which closes without a question once this is set.
        m_fermeture = true;
        accept();
    }
}

// Leads to done, which asks about unsaved changes before closing.
void frmEditDessin::Quitter_Click() { reject(); }

// OK, Annuler, Escape and the window's close button all end here, which makes it the one place for
// the question and for restoring the shared table. Returning without calling QDialog::done keeps
// the window open.
void frmEditDessin::done(int r) {
    if (m_fermeture || !DonneesModifiees || m_lecture_seule) {
        RemetDefauts();
        QDialog::done(r);
        return;
    }
    const Plateforme::Reponse rep =
        Plateforme::MsgBox(QStringLiteral("Sauvegarder les modifications ?"), Plateforme::Boutons::OuiNonAnnuler);
    if (rep == Plateforme::Reponse::Annuler) return;
    // A validation that refuses keeps the window open with its message: nothing is lost.
    if (rep == Plateforme::Reponse::Oui && !Valide()) return;
    m_fermeture = true;
    RemetDefauts();
    // Yes counts as an acceptance even when the closing began with Annuler, so the caller learns
    // that the values were stored. No passes on the result it was called with.
    QDialog::done(rep == Plateforme::Reponse::Oui ? QDialog::Accepted : r);
}

void frmEditDessin::ChoixMateriaux_Click() {
    if (!m_type || Tableur->isHidden()) return;
    // The library MEP reads MateriauxMEPFiltre; any other value reads MateriauxMetresFiltre.
    Tableur->MenuXP_BoutonClick(QStringLiteral("Bouton0"), MetreDessin::DescTousMateriaux(
                                                              m_type->Bibliotheque == QLatin1String("MEP"), m_dessin->TypeDessin));
}

void frmEditDessin::ChoixMateriauxAgence_Click() {
    if (!m_type || Tableur->isHidden()) return;
    // Without an agency the filter would end in an empty condition, so the user is told and the
    // grid is not called.
    if (AgenceProjet.isEmpty()) {
        Plateforme::MsgBox(QString::fromUtf8("L'agence n'est pas initialisée pour ce projet !"));
        return;
    }
    Tableur->MenuXP_BoutonClick(QStringLiteral("Bouton0"),
                                MetreDessin::DescMateriauxAgence(m_dessin->TypeDessin, AgenceProjet));
}

void frmEditDessin::ChoixDeduire_Click() {
    // Drops a second click that arrives while the first one is still loading or showing its
    // window.
    if (m_deduire_en_cours) return;
    m_deduire_en_cours = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString identifiant;
    // The identifier comes from the ADeduire column of the parent record, and stays empty without
    // a parent table or that column.
    if (m_table_pere)
        if (auto* a = m_table_pere->ListeAttribut.Find(QStringLiteral("ADeduire")); a && *a)
            identifiant = m_tab_vals_pere.split('\t').value((*a)->indice - 1);
    ClassUneAdresse sortie;
    frmEditTableFils f(this);
    f.Initialisation(QStringLiteral("CADI"), QString::fromUtf8("A déduire"), QStringLiteral("UnArticleADeduire"),
                     identifiant, sortie, QString(), QString(), QString(), false, QString(), QString(), true);
    // The wait cursor covers the loading only; restored after exec, it would stay over the window
    // for as long as the user works in it.
    QApplication::restoreOverrideCursor();
    f.exec();
    m_deduire_en_cours = false;
}

void frmEditDessin::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    const int largeur = std::max(6000, Twips::DePixels(width()));
    const int hauteur = std::max(6000, Twips::DePixels(height()));
    // Below 6000 twips either way the window is enlarged and the placing is left to the resize
    // event that follows.
    if (largeur != Twips::DePixels(width()) || hauteur != Twips::DePixels(height())) {
        resize(Twips::VersPixels(largeur), Twips::VersPixels(hauteur));
        return;
    }
    // The left margin is repeated on the right, and 1200 twips are kept below for the buttons. At
    // 14000 x 7600 with the grid at 120, 2900 it measures 13760 x 3500 and ends at 6400, 200 above
    // the buttons at 6600.
    const int left = Twips::DePixels(Tableur->x()), top = Twips::DePixels(Tableur->y());
    Place(Tableur, left, top, largeur - 2 * left, std::max(0, hauteur - top - 1200));
    const int vl = largeur - 3200, vt = hauteur - 1000;
    Place(Valider, vl, vt, Twips::DePixels(Valider->width()), Twips::DePixels(Valider->height()));
    Place(Quitter, vl + Twips::DePixels(Valider->width()) + 500, vt, Twips::DePixels(Quitter->width()),
          Twips::DePixels(Quitter->height()));
}
