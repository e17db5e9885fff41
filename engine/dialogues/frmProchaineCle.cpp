/*
 * Lets the user see and change the number a table's next key will take. Ouvre builds the dialog,
 * Initialisation reads the counter into m_lu, and Valider_Click writes the new value only if the
 * counter still holds m_lu. The counter stores the last number issued while the box shows the next
 * one, so one is added on reading and taken off on writing. Initialisation has to run before OK is
 * usable, since it sets the table, the field and the value compared.
 */
#include "engine/dialogues/frmProchaineCle.h"

#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/modele/ClassTable.h"
#include "core/services/Look.h"
#include "engine/ControlBD.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "platform/fenetres/Fond.h"
#include "platform/fenetres/TitresFenetres.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace {

// Text shown, then the code kept as item data and written back with the counter. The first pair is
// also what Initialisation selects when the stored type matches none.
const char* const Entrees[][2] = {
    {"Numéro seul", "NNNNNNN"},
    {"Année+Numéro", "AANNNN"},
    {"Année+Mois+Numéro", "AAMMNNN"},
};

QLabel* Label(QWidget* parent, const QString& texte, int x, int y, int l, int h, Qt::Alignment a, bool noir) {
    auto* lab = new QLabel(texte, parent);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    lab->setFont(f);
    lab->setAlignment(a | Qt::AlignVCenter);
    lab->setGeometry(Twips::RectVersPixels(x, y, l, h));
    // On the theme's window colour, its own ground.
    Plateforme::EncreSurFond(lab, noir ? Qt::black : Qt::white, parent->palette().color(QPalette::Window));
    return lab;
}

} // namespace

frmProchaineCle::frmProchaineCle(QWidget* parent) : QDialog(parent) {
    // No caption of its own.
    Plateforme::Titre(*this, QString());
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::TailleVersPixels(5970, 2220));
    Plateforme::FondUni(this, Couleurs::VersQColor(Look::CouleurFondFenetre()));
    const QString look = Look::LookEnCours();
    // Black ink for these three looks, white for every other one.
    const bool noir = look == QLatin1String("2013") || look == QLatin1String("2014") || look == QLatin1String("2016");
    LabTable = Label(this, QStringLiteral("Table:"), 1200, 120, 1815, 255, Qt::AlignRight, noir);
    NomTable = Label(this, QString(), 3120, 120, 2655, 255, Qt::AlignLeft, noir);
    LibNoProchaineCle =
        Label(this, QStringLiteral("Numéro de la prochaine clé"), 360, 480, 2655, 255, Qt::AlignRight, noir);
    NoProchaineCle = new QLineEdit(this);
    NoProchaineCle->setGeometry(Twips::RectVersPixels(3120, 480, 975, 285));
    LabType = Label(this, QStringLiteral("Type de numérotation"), 360, 840, 2655, 255, Qt::AlignRight, noir);
    TypeNumerotation = new QComboBox(this);
    TypeNumerotation->setGeometry(Twips::RectVersPixels(3120, 840, 2175, 315));
    for (const auto& e : Entrees) TypeNumerotation->addItem(QString::fromUtf8(e[0]), QString::fromLatin1(e[1]));
    Valider = new QPushButton(QStringLiteral("OK"), this);
    Valider->setGeometry(Twips::RectVersPixels(1560, 1560, 1335, 375));
    Valider->setDefault(true);
    Annuler = new QPushButton(QStringLiteral("Annuler"), this);
    Annuler->setGeometry(Twips::RectVersPixels(3240, 1560, 1335, 375));
    // An auto-default button takes over Enter once it has the focus; without this, Enter on
    // Annuler would no longer go to OK.
    Annuler->setAutoDefault(false);
    connect(Valider, &QPushButton::clicked, this, &frmProchaineCle::Valider_Click);
    connect(Annuler, &QPushButton::clicked, this, &QDialog::reject);
}

void frmProchaineCle::Initialisation(const QString& mot_cle, const QString& nom_table) {
    m_nom_table = nom_table;
    const QString prefixe = QStringLiteral("NO_PROCHAINE_CLE|");
    // 17 is the length of the prefix: "NO_PROCHAINE_CLE|CODE" gives "CODE". Another keyword leaves
    // the field name empty.
    m_nom_attr = mot_cle.left(17) == prefixe ? mot_cle.mid(17) : QString();
    const auto* table = G_frmMain().G_ListeTables.Find(nom_table);
    NomTable->setText(table && *table ? (*table)->Libelle : nom_table);
    QString type;
    m_lu = 0;
    // Without a database control m_lu stays 0 and the box offers 1.
    if (ControlBD* bd = G_frmMain().ControlBD) m_lu = bd->ReadCLE_NoCle(nom_table, m_nom_attr, type);
    NoProchaineCle->setText(QString::number(m_lu + 1));
    int i = 0;
    for (int k = 0; k < TypeNumerotation->count(); ++k)
        if (TypeNumerotation->itemData(k).toString() == type) i = k;
    TypeNumerotation->setCurrentIndex(i);
}

void frmProchaineCle::Valider_Click() {
    bool ok = false;
    const double v = Nombres::Lit(NoProchaineCle->text(), &ok);
    // Beyond the counter's range the number is refused like a text.
    if (!ok || std::abs(v) > 2147483647.0) {
        Plateforme::MsgBox(QStringLiteral("Erreur: La clé doit être numérique !!"), Plateforme::Boutons::OK,
                           QStringLiteral("Attention"));
        return;
    }
    ControlBD* bd = G_frmMain().ControlBD;
    // With nowhere to write, the dialog closes as if cancelled.
    if (!bd) return reject();
    // Rounds to the nearest whole number, 12.6 giving 13. The range test above has to come first:
    // a long may have 32 bits, and the limit leaves room for n - 1 at the negative end too.
    const long n = static_cast<long>(std::nearbyint(v));
    long actuel = 0;
    try {
        // Typing 120 stores 119, so that the next key drawn is 120. A refusal hands back the
        // counter's present value in actuel: read at 41 and found at 42, the box goes from 42 to
        // 43.
        if (!bd->WriteCLE_NoCleSiInchange(m_nom_table, m_nom_attr, m_lu, n - 1,
                                          TypeNumerotation->currentData().toString(), actuel)) {
            // The next OK compares with this newer value; with the old one it would be refused
            // again. The dialog stays open.
            m_lu = actuel;
            NoProchaineCle->setText(QString::number(actuel + 1));
            Plateforme::MsgBox(QStringLiteral("Une clé a été attribuée entre-temps: le prochain numéro est maintenant ") +
                                   QString::number(actuel + 1) + QStringLiteral("."),
                               Plateforme::Boutons::OK, QStringLiteral("Attention"));
            return;
        }
    } catch (const std::exception&) {
        // The lock stayed held and the user gave up: nothing written.
        return;
    }
    accept();
}

void frmProchaineCle::Ouvre(const QString& mot_cle, const QString& nom_table) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    frmProchaineCle f(G_frmMain().Fenetre);
    f.Initialisation(mot_cle, nom_table);
    // Put back before exec, which blocks until the dialog closes and would otherwise keep the
    // hourglass over it.
    QApplication::restoreOverrideCursor();
    f.exec();
}
