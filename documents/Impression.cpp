/*
 * Gives the caller a printer it owns, from one of two sources. Without the dialog, an installed
 * factory supplies it; otherwise a high-resolution printer is built and set from
 * ImprimanteCourante. On both paths prepare runs after those settings, so its changes override
 * them.
 */
#include "documents/Impression.h"

#include "core/fenetres/ImprimanteCourante.h"
#include "platform/Messages.h"

#include <QPrintDialog>
#include <QPrinter>

namespace ImpressionDocument {

namespace {

FabriqueImprimante& Fabrique() {
    static FabriqueImprimante f;
    return f;
}

} // namespace

std::unique_ptr<QPrinter> Imprimante(bool ChoixImprimante, QWidget* parent,
                                     const std::function<void(QPrinter&)>& prepare) {
    // A request for the dialog goes past an installed factory. A null from the factory goes back
    // to the caller without a message.
    if (!ChoixImprimante && Fabrique()) {
        std::unique_ptr<QPrinter> p = Fabrique()();
        if (p) ImprimanteCourante::AppliqueMiseEnPage(*p);
        if (p && prepare) prepare(*p);
        return p;
    }
    if (ImprimanteCourante::Nom().isEmpty()) {
        Plateforme::MsgBox(QStringLiteral("L'imprimante n'est pas disponible !!"), Plateforme::Boutons::OK,
                           QStringLiteral("Attention"));
        return nullptr;
    }
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    ImprimanteCourante::Applique(*p);
    if (prepare) prepare(*p);
    // The dialog works on the printer prepare has already changed, so the user sees and can alter
    // that state.
    if (ChoixImprimante) {
        QPrintDialog dialogue(p.get(), parent);
        dialogue.setOption(QAbstractPrintDialog::PrintPageRange, false);
        // A cancelled dialog prints nothing.
        if (dialogue.exec() != QDialog::Accepted) return nullptr;
    }
    return p;
}

void InstalleFabrique(FabriqueImprimante fabrique) { Fabrique() = std::move(fabrique); }

} // namespace ImpressionDocument
