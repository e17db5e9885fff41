#include "core/fenetres/ImprimanteCourante.h"

#include <QHash>
#include <QPrinter>
#include <QPrinterInfo>
#include <optional>

namespace ImprimanteCourante {

namespace {
struct Etat {
    std::optional<QString> nom;
    // Orientation chosen per printer, by name.
    QHash<QString, QPageLayout::Orientation> orientations;
};
Etat& etat() {
    static Etat e;
    return e;
}
} // namespace

QStringList Installees() { return QPrinterInfo::availablePrinterNames(); }

QString Nom() {
    if (!etat().nom) return QPrinterInfo::defaultPrinterName();
    return *etat().nom;
}

void Choisit(const QString& nom) { etat().nom = nom; }

QPageLayout::Orientation Orientation() {
    return etat().orientations.value(Nom(), QPageLayout::Portrait);
}

void FixeOrientation(QPageLayout::Orientation orientation) { etat().orientations.insert(Nom(), orientation); }

void Applique(QPrinter& imprimante) {
    // Naming a printer turns a file printer into a real one: a PDF output stays a file.
    if (imprimante.outputFormat() == QPrinter::NativeFormat && !Nom().isEmpty()) imprimante.setPrinterName(Nom());
    imprimante.setPageOrientation(Orientation());
}

void Reinitialise() { etat() = Etat(); }

} // namespace ImprimanteCourante
