/*
 * Shows the rows behind a chart element in a grid that fills the dialog. The constructor creates
 * the grid as a child of the window, Initialisation binds it to a table and loads the rows, and
 * resizeEvent keeps its size in step with the window.
 */
#include "charts/frmInfoCourbe.h"

#include "core/EtatApplication.h"
#include "core/modele/ClassTable.h"
#include "core/services/Look.h"
#include "grid/ControlTableur.h"
#include "platform/Twips.h"

#include <QResizeEvent>

frmInfoCourbe::frmInfoCourbe(QWidget* parent) : QDialog(parent), Tableur(new ControlTableur(this)) {
    setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint);
    setWindowTitle(QStringLiteral("Détail du graphique"));
    resize(Twips::VersPixels(12120), Twips::VersPixels(6885));
    Tableur->move(Twips::VersPixels(120), Twips::VersPixels(120));
}

frmInfoCourbe::~frmInfoCourbe() = default;

void frmInfoCourbe::Initialisation(std::shared_ptr<ClassTable> table, const QString& tab_lignes_valeurs) {
    QPalette p = palette();
    p.setColor(QPalette::Window, Couleurs::VersQColor(Look::CouleurFondTableur()));
    setPalette(p);
    setAutoFillBackground(true);
    ControlBD* bd = G_frmMain().ControlBD;
    // Without a database or a table the dialog keeps its plain title and an empty grid.
    if (!bd || !table) return;
    // The rows behind the point, named by their table.
    if (!table->Libelle.isEmpty()) setWindowTitle(QStringLiteral("Détail du graphique : ") + table->Libelle);
    Tableur->Initialisation(*bd, table, QString(), true, false, QStringLiteral("LISTE_AFTER_CLICK_GRAPHIQUE"), nullptr,
                            QString(), -1);
    Tableur->InitFonctions();
    Tableur->InitColonnesAvecRegistre();
    Tableur->InitFiltres();
    Tableur->PutVerrouille(true);
    Tableur->RefreshBoutonsMenu();
    Tableur->AddLignes(tab_lignes_valeurs, false, true, true, false);
}

void frmInfoCourbe::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    if (isMinimized()) return;
    const int min = Twips::VersPixels(800);
    if (width() < min || height() < min) {
        // This resize brings a new resizeEvent whose size passes the test, and that one lays out
        // the grid.
        resize(std::max(width(), min), std::max(height(), min));
        return;
    }
    // At the opening size of 12120 by 6885 twips the grid gets 11820 by 6285.
    Tableur->resize(width() - Twips::VersPixels(300), height() - Twips::VersPixels(600));
}
