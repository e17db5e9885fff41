/*
 * Keeps the chosen printer's name and two maps, orientations and page layouts, in one static state
 * shared by the functions here. The setters write under the name Nom() gives at that moment, and
 * Applique looks up the same name to set up a QPrinter. A stored layout wins over a bare
 * orientation.
 */
#include "core/fenetres/ImprimanteCourante.h"

#include <QHash>
#include <QPrinter>
#include <QPrinterInfo>
#include <optional>

namespace ImprimanteCourante {

namespace {
struct Etat {
    // Unset until Choisit is called; an empty name given there still counts as a choice.
    std::optional<QString> nom;
    // Orientation chosen per printer, by name.
    QHash<QString, QPageLayout::Orientation> orientations;
    QHash<QString, QPageLayout> mises_en_page;
};
Etat& etat() {
    static Etat e;
    return e;
}
} // namespace

QStringList Installees() { return QPrinterInfo::availablePrinterNames(); }

QString Nom() {
    // Until a choice is made, the key of both maps follows the system's default printer.
    if (!etat().nom) return QPrinterInfo::defaultPrinterName();
    return *etat().nom;
}

void Choisit(const QString& nom) { etat().nom = nom; }

QPageLayout::Orientation Orientation() {
    return etat().orientations.value(Nom(), QPageLayout::Portrait);
}

void FixeOrientation(QPageLayout::Orientation orientation) {
    etat().orientations.insert(Nom(), orientation);
    // Applique prefers the stored layout, so it must turn too, or the new orientation would have
    // no effect there.
    if (auto it = etat().mises_en_page.find(Nom()); it != etat().mises_en_page.end()) it->setOrientation(orientation);
}

void FixeMiseEnPage(const QPageLayout& mise_en_page) {
    etat().mises_en_page.insert(Nom(), mise_en_page);
    etat().orientations.insert(Nom(), mise_en_page.orientation());
}

void Applique(QPrinter& imprimante) {
    // Naming a printer turns a file printer into a real one: a PDF output stays a file.
    if (imprimante.outputFormat() == QPrinter::NativeFormat && !Nom().isEmpty()) imprimante.setPrinterName(Nom());
    if (const auto it = etat().mises_en_page.constFind(Nom()); it != etat().mises_en_page.constEnd())
        imprimante.setPageLayout(*it);
    else
        imprimante.setPageOrientation(Orientation());
}

void AppliqueMiseEnPage(QPrinter& imprimante) {
    if (const auto it = etat().mises_en_page.constFind(Nom()); it != etat().mises_en_page.constEnd())
        imprimante.setPageLayout(*it);
}

void Reinitialise() { etat() = Etat(); }

} // namespace ImprimanteCourante
