/*
 * Shows one article's figures for one stock as a column of additions and subtractions, and opens a
 * list of the movements behind a figure. Initialisation finds the article once and keeps a pointer
 * to it; the figures and the later lists are read through that pointer. Details takes the button's
 * kind to a table description and a movement list, builds a table with CreeTableImputations and
 * hands the rows to AfficheImputations. The rows carry no field names, so these two methods must
 * keep the same column order.
 */
#include "business/frmInfoRefStock.h"

#include "business/ClassStock.h"
#include "business/tresorerie/TablesTresorerie.h"
#include "charts/frmInfoCourbe.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassDescStock.h"
#include "core/modele/ClassTable.h"
#include "core/services/Look.h"
#include "platform/Couleurs.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// One name serves the six kinds of movement; the title, the column widths and the sub-quantity
// columns are what can differ between them.
const QString NomTableImputations = QStringLiteral("InTeRnE_ImputStock");

QFont Police(double taille, bool gras) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(taille);
    f.setBold(gras);
    return f;
}

// Runs one step and drops whatever it throws, so a failing step leaves its own control as it was
// and the following steps still run. The caller is not told.
template <typename F> void Etape(F&& f) {
    try {
        f();
    } catch (...) {
    }
}

// What sets one kind of list apart: its title, and whether the Piece and Libelle columns have a
// width.
struct Bouton {
    frmInfoRefStock::Sorte sorte;
    const char* titre;
    bool piece_libelle;
};
// Searched by sorte in Details, so the order is free; a kind missing here would open no list.
const Bouton Boutons[] = {
    {frmInfoRefStock::Sorte::Entrees, "Relevé des imputations de stock des entrées", true},
    {frmInfoRefStock::Sorte::Sorties, "Relevé des imputations de stock des sorties", true},
    {frmInfoRefStock::Sorte::Caisse, "Relevé des imputations de stock des caisses", false},
    {frmInfoRefStock::Sorte::Factures, "Relevé des imputations de stock des factures", true},
    {frmInfoRefStock::Sorte::BL, "Relevé des imputations de stock des BLs", true},
    {frmInfoRefStock::Sorte::Devis, "Relevé des imputations de stock des devis (en commande)", true},
};

} // namespace

// Coordinates are in twips (1/1440 inch, 15 to a pixel at 96 dpi). The lambdas place one kind of
// control each, and the rows read as a sum from top to bottom. The size is fixed because nothing
// here moves with the window.
frmInfoRefStock::frmInfoRefStock(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8("Détail référence en stock"));
    setFixedSize(Twips::TailleVersPixels(5685, 5280));
    const auto place = [](QWidget* w, int l, int t, int lg, int h) { w->setGeometry(Twips::RectVersPixels(l, t, lg, h)); };
    const auto libelle = [&](const QString& texte, int l, int t, int lg, int h, Qt::Alignment al) {
        auto* lab = new QLabel(texte, this);
        lab->setFont(Police(8.25, true));
        lab->setAlignment(al | Qt::AlignVCenter);
        lab->setWordWrap(true);
        place(lab, l, t, lg, h);
        return lab;
    };
    const auto boite = [&](int l, int t, int lg, int h) {
        auto* b = new QLineEdit(this);
        b->setReadOnly(true);
        b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        place(b, l, t, lg, h);
        return b;
    };
    const auto signe = [&](const char* s, int t) {
        auto* lab = new QLabel(QString::fromUtf8(s), this);
        lab->setFont(Police(12, true));
        lab->setAlignment(Qt::AlignCenter);
        place(lab, 120, t, 255, 255);
        return lab;
    };
    // A rule is a plain frame 15 twips high, across the full 5685 of the window.
    const auto trait = [&](int t) {
        auto* f = new QFrame(this);
        f->setStyleSheet(QStringLiteral("background-color: rgb(192, 192, 192)"));
        place(f, 0, t, 5685, 15);
    };
    const auto details = [&](int t) {
        auto* b = new QPushButton(QString::fromUtf8("Détails"), this);
        place(b, 3840, t, 735, 255);
        return b;
    };
    // Captions end at 2775, from just right of the signs, so that a bold caption keeps to
    // one line where it can.
    const auto ligne = [&](const char* texte, int t, int h = 255) {
        // The left edge 375 is where a sign ends (120 + 255), and the right edge 2775 leaves 105
        // twips before the boxes at 2880.
        return libelle(QString::fromUtf8(texte), 375, t, 2400, h, Qt::AlignRight);
    };

    libelle(QString::fromUtf8("Stock n°"), 720, 120, 960, 300, Qt::AlignLeft);
    NoStock = boite(1680, 120, 615, 300);
    libelle(QString::fromUtf8("Référence"), 2400, 120, 1080, 300, Qt::AlignLeft);
    ReferenceArticle = boite(3480, 120, 1695, 300);
    // These two are headings rather than amounts, so they replace the right alignment that boite
    // gives.
    for (QLineEdit* b : {NoStock, ReferenceArticle}) {
        b->setAlignment(Qt::AlignCenter);
        b->setFont(Police(9.75, true));
        b->setStyleSheet(QStringLiteral("background-color: white"));
    }
    trait(480);
    // Two lines, centred on its box, between the rules above and below.
    ligne("Quantité lors du dernier inventaire :", 495, 450);
    QteInvent = boite(2880, 600, 855, 255);
    libelle(QStringLiteral("réalisé le "), 3840, 600, 720, 255, Qt::AlignLeft);
    DateInvent = libelle(QStringLiteral("Date inv"), 4560, 600, 1000, 255, Qt::AlignLeft);
    // A wrapping label drops the caption's trailing space: the date keeps its own.
    DateInvent->setIndent(DateInvent->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    trait(960);
    libelle(QStringLiteral("Mouvements depuis cette date"), 360, 1080, 5055, 255, Qt::AlignHCenter);
    signe("+", 1440);
    ligne("Entrées :", 1440);
    QteEntrees = boite(2880, 1440, 855, 255);
    DetailsEntrees = details(1440);
    signe("-", 1800);
    ligne("Sorties :", 1800);
    QteSorties = boite(2880, 1800, 855, 255);
    DetailsSorties = details(1800);
    // The sign and caption of this row are kept in members because Initialisation may have to hide
    // them with the box and the button. The cash row below is kept the same way.
    Lab_BL_moins = signe("-", 2160);
    Lab_BL = ligne("Bons de livraison non facturés :", 2160, 360);
    QteBL = boite(2880, 2160, 855, 255);
    DetailsBL = details(2160);
    Lab_Caisse_moins = signe("-", 2520);
    Lab_Caisse = ligne("Caisse depuis l'inventaire :", 2520);
    QteCaisse = boite(2880, 2520, 855, 255);
    DetailsCaisse = details(2520);
    signe("-", 2880);
    ligne("Facturé depuis l'inventaire :", 2880);
    QteFactures = boite(2880, 2880, 855, 255);
    DetailsFactures = details(2880);
    trait(3240);
    signe("=", 3360);
    ligne("Quantité en stock :", 3360);
    QteStock = boite(2880, 3360, 855, 255);
    signe("-", 3720);
    ligne("Devis en commande non facturés :", 3720, 360);
    QteCommandes = boite(2880, 3720, 855, 255);
    DetailsDevis = details(3720);
    trait(4080);
    signe("=", 4200);
    ligne("Quantité disponible :", 4200);
    QteDispo = boite(2880, 4200, 855, 255);
    for (QLineEdit* b : {QteStock, QteDispo}) b->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192)"));
    Annuler = new QPushButton(QStringLiteral("Quitter"), this);
    place(Annuler, 4320, 4560, 975, 375);
    connect(Annuler, &QPushButton::clicked, this, &QDialog::reject);

    const std::pair<QPushButton*, Sorte> boutons[] = {
        {DetailsEntrees, Sorte::Entrees}, {DetailsSorties, Sorte::Sorties},   {DetailsBL, Sorte::BL},
        {DetailsCaisse, Sorte::Caisse},   {DetailsFactures, Sorte::Factures}, {DetailsDevis, Sorte::Devis}};
    for (const auto& [b, sorte] : boutons) {
        // A lambda cannot capture a structured binding before C++20, hence the copy, which the
        // lambda then holds by value beyond the loop.
        const Sorte s = sorte;
        connect(b, &QPushButton::clicked, this, [this, s] { Details(s); });
    }
}

// The window lives on the stack: exec blocks until it closes, and its controls go with it.
// Initialisation has to come first, as the constructor leaves the boxes empty.
void frmInfoRefStock::Ouvre(int no_stock, const QString& reference) {
    frmInfoRefStock f(G_frmMain().Fenetre);
    f.Initialisation(no_stock, reference);
    f.exec();
}

void frmInfoRefStock::Initialisation(int no_stock, const QString& Reference) {
    Etape([&] {
        QPalette p = palette();
        p.setColor(QPalette::Window, Couleurs::VersQColor(Look::CouleurFondTableur()));
        setPalette(p);
        setAutoFillBackground(true);
    });
    m_no_stock = no_stock;
    m_reference = Reference;
    NoStock->setText(QString::number(no_stock));
    ReferenceArticle->setText(Reference);
    // A raw pointer that this window does not own: the stock data must stay in place while the
    // window is open. A null pointer leaves the boxes empty and makes Details do nothing.
    m_article = G_Stock().Article(Reference);
    if (m_article) {
        const ClassArticleStock& a = *m_article;
        const auto texte = [](double v) { return Nombres::Format(v); };
        // Pairs each box with the getter that fills it, as a pointer to member, so that one loop
        // does the work. The getters share one signature: stock number in, quantity out.
        const std::pair<QLineEdit*, double (ClassArticleStock::*)(int) const> boites[] = {
            {QteInvent, &ClassArticleStock::GetQteInvent},     {QteEntrees, &ClassArticleStock::GetQteEntrees},
            {QteSorties, &ClassArticleStock::GetQteSorties},   {QteCaisse, &ClassArticleStock::GetQteCaisse},
            {QteFactures, &ClassArticleStock::GetQteFactures}, {QteBL, &ClassArticleStock::GetQteBL},
            {QteStock, &ClassArticleStock::GetQteStock},       {QteCommandes, &ClassArticleStock::GetQteCommandes},
            {QteDispo, &ClassArticleStock::GetQteDispo}};
        // Each figure has its own Etape: if one getter throws for this stock, that box stays empty
        // and the others are still filled.
        for (const auto& [boite, quantite] : boites) Etape([&] { boite->setText(texte((a.*quantite)(no_stock))); });
        Etape([&] { DateInvent->setText(a.GetDateInvent(no_stock)); });
    }
    const ClassDescStock* desc = G_Stock().Description();
    // Without a description there is nothing to tell which rows apply, so they stay visible.
    if (!desc) return;
    // Positions are fixed, so a hidden row leaves its gap and the rows below do not move up.
    if (desc->TablesBL.isEmpty()) {
        for (QWidget* w : std::initializer_list<QWidget*>{Lab_BL_moins, Lab_BL, QteBL, DetailsBL}) w->hide();
    } else if (desc->TablesCaisse.isEmpty()) {
        for (QWidget* w : std::initializer_list<QWidget*>{Lab_Caisse_moins, Lab_Caisse, QteCaisse, DetailsCaisse})
            w->hide();
    }
}

// Gathers what the list window needs and returns without a message when a piece is missing:
// article, description, title, tables or movement list.
void frmInfoRefStock::Details(Sorte sorte) {
    const ClassDescStock* desc = G_Stock().Description();
    if (!m_article || !desc) return;
    const Bouton* bouton = nullptr;
    for (const Bouton& b : Boutons)
        if (b.sorte == sorte) bouton = &b;
    const ClassDescStock::ListeTables* tables = nullptr;
    const ListeImputStock* liste = nullptr;
    const ClassArticleStock& a = *m_article;
    try {
        // Each case sets both pointers in one statement, so past the switch a non-null tables goes
        // with a non-null liste. The Devis kind reads its movements from GetListeCommandes.
        switch (sorte) {
        case Sorte::Entrees: tables = &desc->TablesEntrees, liste = &a.GetListeEntrees(m_no_stock); break;
        case Sorte::Sorties: tables = &desc->TablesSorties, liste = &a.GetListeSorties(m_no_stock); break;
        case Sorte::BL: tables = &desc->TablesBL, liste = &a.GetListeBL(m_no_stock); break;
        case Sorte::Caisse: tables = &desc->TablesCaisse, liste = &a.GetListeCaisse(m_no_stock); break;
        case Sorte::Factures: tables = &desc->TablesFactures, liste = &a.GetListeFactures(m_no_stock); break;
        case Sorte::Devis: tables = &desc->TablesDevis, liste = &a.GetListeCommandes(m_no_stock); break;
        }
    } catch (const std::out_of_range&) {
        // std::out_of_range from a getter ends the click without a window; other exceptions go on
        // to the caller.
        return;
    }
    // The first table of the kind serves as the model for the sub-quantity columns, whichever
    // table each movement comes from.
    if (!bouton || !tables || tables->isEmpty() || !tables->at(0)) return;
    TableImputations = CreeTableImputations(*tables->at(0));
    if (!TableImputations) return;
    TableImputations->TitreImpression = QString::fromUtf8(bouton->titre);
    // Width 0 collapses the two columns for cash movements, but they stay in the table: the rows
    // still carry both fields, and without the columns the quantities would fall under the wrong
    // headings.
    for (const QString& nom : {QStringLiteral("Piece"), QStringLiteral("Libelle")})
        if (auto* attr = TableImputations->ListeAttribut.Find(nom); attr && *attr)
            (*attr)->LargeurColonne = bouton->piece_libelle ? (*attr)->LargeurChamp : 0;
    AfficheImputations(*liste);
}

// Builds the columns Date, Famille, Piece, Libelle, one per sub-quantity, then Qte.
// AfficheImputations writes its fields in that order. The result can be null, which the caller
// checks.
std::shared_ptr<ClassTable> frmInfoRefStock::CreeTableImputations(const ClassTableImputStock& desc) {
    auto t = TablesTresorerie::NouvelleTableInterne(NomTableImputations,
                                                    QString::fromUtf8("Relevé des imputations de stock"), true);
    const auto ajoute = [&](const QString& nom, const QString& type, short longueur, const QString& lib) {
        auto a = std::make_shared<ClassAttribut>();
        a->Nom = nom;
        a->TypeAttr = type;
        a->Longueur = longueur;
        a->Libelle = lib;
        // Count is read before the Add, so indice counts from 1: in a table that starts empty,
        // Date gets 1, Libelle 4 and the first sub-quantity 5.
        a->indice = short(t->ListeAttribut.Count() + 1);
        TablesTresorerie::InitAttributInterne(*a);
        if (type == QLatin1String("NUMERIQUE")) a->CalculColonne = a->CalculColonneImp = QStringLiteral("SOMME_DBL");
        t->ListeAttribut.Add(a, a->Nom);
    };
    ajoute(QStringLiteral("Date"), QStringLiteral("DATE"), 9, QStringLiteral("Date"));
    ajoute(QStringLiteral("Famille"), QStringLiteral("CHAINE"), 10, QStringLiteral("Famille"));
    ajoute(QStringLiteral("Piece"), QStringLiteral("CHAINE"), 8, QString::fromUtf8("Pièce"));
    ajoute(QStringLiteral("Libelle"), QStringLiteral("CHAINE"), 28, QString::fromUtf8("Libellé"));
    // The sub-quantity columns take the names and captions of the article lines' fields.
    std::shared_ptr<ClassTable> lignes;
    // The lines' table is named inside the type of the document's article field: the second part
    // between colons is taken, so "A:B:C" gives B. When a lookup throws, lignes stays null and the
    // names from desc serve as captions too.
    Etape([&] {
        const auto& document = G_frmMain().G_ListeTables.Item(desc.table);
        const QString type = document->ListeAttribut.Item(desc.AttrArticles)->TypeAttr;
        lignes = G_frmMain().G_ListeTables.Item(type.section(QLatin1Char(':'), 1, 1));
    });
    for (const QString& nom : desc.ListeAttrSsQte) {
        QString lib = nom;
        QString nom_champ = nom;
        if (lignes)
            if (const auto* champ = lignes->ListeAttribut.Find(nom); champ && *champ) {
                nom_champ = (*champ)->Nom;
                lib = (*champ)->Libelle;
            }
        // Two sub-quantities of one name still take a column each.
        if (t->ListeAttribut.Contains(nom_champ)) nom_champ += QString::number(t->ListeAttribut.Count() + 1);
        // For example, with the four fixed columns and a first sub-quantity named Q, a second Q
        // finds 5 columns and becomes Q6. The caption keeps its text.
        ajoute(nom_champ, QStringLiteral("NUMERIQUE"), 7, lib);
    }
    // Has to stay the last column, as a row's own quantity is appended after its sub-quantities.
    ajoute(QStringLiteral("Qte"), QStringLiteral("NUMERIQUE"), 9, QString::fromUtf8("Qté"));
    return TablesTresorerie::EnregistreTableInterne(G_frmMain().G_ListeTables, t);
}

void frmInfoRefStock::AfficheImputations(const ListeImputStock& liste) {
    setCursor(Qt::WaitCursor);
    QStringList lignes;
    for (const auto& m : liste) {
        if (!m) continue;
        QStringList v;
        v << m->DateOp;
        const auto* table = G_frmMain().G_ListeTables.Find(m->NomTable);
        // A table that is not found gives an empty field rather than none, which keeps the later
        // fields in their columns.
        v << (table && *table ? (*table)->Libelle : QString());
        v << m->NoPiece << m->Libelle;
        // A movement must hold as many sub-quantities as the table has columns for them, or qte
        // lands under the wrong heading. Zeros show as blanks; the test is on the formatted text,
        // so a value that Format renders as 0 is blanked too.
        for (const double ss : m->liste_ss_qte) {
            const QString texte = Nombres::Format(ss);
            v << (texte == QLatin1String("0") ? QString() : texte);
        }
        v << Nombres::Format(m->qte);
        lignes << v.join(QLatin1Char('\t'));
    }
    // The break separates the lines and does not end the last one, so no empty row follows. An
    // empty list gives an empty text, and the window still opens.
    LignesImputations = lignes.join(QStringLiteral("\r\n"));
    frmInfoCourbe f(this);
    f.Initialisation(TableImputations, LignesImputations);
    // The list of one kind of movements is named as it prints, not as a chart's rows.
    f.setWindowTitle(TableImputations->TitreImpression);
    f.exec();
    unsetCursor();
}
