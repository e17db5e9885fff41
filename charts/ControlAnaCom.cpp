/*
 * Computes the sales ratios over the application's current months, writes them as an HTML page in
 * the user's folder and shows that page. Initialisation does all of this and keeps its arguments,
 * so that Choisir can run it again once the period has changed. The period itself is not kept
 * here: it lives in the application state, which is read anew on each run.
 */
#include "charts/ControlAnaCom.h"

#include "charts/PageStatique.h"
#include "charts/calcul/RatiosAnaCom.h"
#include "charts/calcul/TableauGraphique.h"
#include "controls/frmChoixPeriode.h"
#include "core/Dates.h"
#include "core/EtatApplication.h"
#include "core/services/MultiUser.h"
#include "platform/Messages.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

PeriodeMois PeriodeCourante() {
    const EtatApplication& e = G_frmMain();
    return {e.G_MoisDebCourant, e.G_AnneeDebCourante, e.G_AmplitudeCourante};
}

} // namespace

// The child widgets are created without a parent; the layouts installed on this widget adopt them,
// and Qt deletes them with it.
ControlAnaCom::ControlAnaCom(QWidget* parent)
    : QWidget(parent),
      HardCopy(new QPushButton(QStringLiteral("Imprimer"))),
      Periode(new QLabel),
      ChoixPeriode(new QPushButton(QStringLiteral("Choisir"))),
      tableau(new PageStatique) {
    HardCopy->setToolTip(QString::fromUtf8("Impression de cette fenêtre"));
    Periode->setFrameShape(QFrame::Box);
    Periode->setAlignment(Qt::AlignCenter);
    // Its designed width at least, and room between the text and both sides of its frame.
    Periode->setMinimumWidth(Twips::VersPixels(1695));
    Periode->setContentsMargins(Twips::VersPixels(60), 0, Twips::VersPixels(60), 0);
    Periode->setStyleSheet(QStringLiteral("background: white"));
    Periode->setToolTip(QStringLiteral("En cliquant sur le graphique, vous obtenez ici la valeur exacte"));
    auto* haut = new QHBoxLayout;
    haut->addWidget(HardCopy);
    haut->addStretch();
    haut->addWidget(new QLabel(QString::fromUtf8("Période:")));
    haut->addWidget(Periode);
    haut->addWidget(ChoixPeriode);
    haut->addStretch();
    auto* tout = new QVBoxLayout(this);
    tout->addLayout(haut);
    // The stretch of 1 gives the page the height left by the bar.
    tout->addWidget(tableau, 1);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(214, 223, 247));
    setPalette(p);
    // Without it Qt would not paint the palette's window colour on a child widget.
    setAutoFillBackground(true);
    connect(HardCopy, &QPushButton::clicked, this, &ControlAnaCom::ImprimerTableau);
    connect(ChoixPeriode, &QPushButton::clicked, this, &ControlAnaCom::Choisir);
}

// One file per user, used for both writing and display; each new report replaces the last.
QString ControlAnaCom::CheminRatios() {
    return G_frmMain().G_AppPath + '\\' + MultiUser::G_Utilisateur + QStringLiteral("\\ratios.htm");
}

void ControlAnaCom::Initialisation(const QString& Titre, std::shared_ptr<ClassTable> la_table,
                                   const QStringList& liste_valeurs, bool mode_OVRANDE, const QString& id_graphique) {
    // Everything is stored before the test for a null table, so a later change of period has the
    // latest arguments. Choisir passes these very members back; assigning them to themselves is
    // harmless.
    titre_ = Titre;
    table_ = std::move(la_table);
    lignes_ = liste_valeurs;
    mode_OVRANDE_ = mode_OVRANDE;
    id_graphique_ = id_graphique;
    // Read once, so that the caption and the ratios cover the same months.
    const PeriodeMois p = PeriodeCourante();
    // Set before the page is built, which takes its period text from this label.
    Periode->setText(LegendePeriode(p));
    if (!table_) return;
    bool ok = false;
    const QList<CommercialRatios> commerciaux = CalculeRatios(*table_, lignes_, p, ok);
    // A failure is reported but does not stop the report: the page is built from the list
    // returned.
    if (!ok) Plateforme::MsgBox(MessageErreurRatios, Plateforme::Boutons::OK);
    if (id_graphique == QLatin1String("RATIO_MIRVAUD") || id_graphique == QLatin1String("ACTIVITE_HARVETIN"))
        EcritTableau(CheminRatios(), PageRatios(titre_, Periode->text(),
                                                Dates::NormaliseDate(QDate::currentDate().toString("dd/MM/yyyy")),
                                                commerciaux, mode_OVRANDE));
    tableau->Affiche(CheminRatios());
}

void ControlAnaCom::ImprimerTableau() { tableau->Imprime(); }

void ControlAnaCom::Choisir() {
    EtatApplication& e = G_frmMain();
    // make_tuple copies the three values; e is a live reference and would show the new ones after
    // the dialog.
    const auto note = std::make_tuple(e.G_MoisDebCourant, e.G_AnneeDebCourante, e.G_AmplitudeCourante);
    frmChoixPeriode choix(this);
    choix.Initialisation(true);
    choix.exec();
    // Qt stacks override cursors, so this one needs its matching restore below, whether or not the
    // period changed.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (std::make_tuple(e.G_MoisDebCourant, e.G_AnneeDebCourante, e.G_AmplitudeCourante) != note)
        Initialisation(titre_, table_, lignes_, mode_OVRANDE_, id_graphique_);
    QApplication::restoreOverrideCursor();
}
