#include "documents/LogiqueLettre.h"

#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/fenetres/ImprimanteCourante.h"
#include "platform/Messages.h"

#include <QFileInfo>
#include <QPrinter>

namespace LogiqueLettre {

namespace {

FabriqueImprimante& Fabrique() {
    static FabriqueImprimante f;
    return f;
}

} // namespace

QString CheminDocument(const QString& path_fichier, const QString& suffixe) {
    return Divers::CheminAbsolu(path_fichier + u'.' + suffixe);
}

bool ChoixAcceptable(const QString& choisi, const QString& path_fichier, const QString& suffixe) {
    if (choisi.size() < 5 || choisi.right(4).toLower() != u'.' + suffixe.toLower()) return false;
    const QFileInfo a(Disque::Local(Divers::CheminAbsolu(choisi)));
    const QFileInfo b(Disque::Local(CheminDocument(path_fichier, suffixe)));
    // Copying the document over itself would empty it.
    return !(b.exists() && a.canonicalFilePath() == b.canonicalFilePath());
}

std::unique_ptr<QPrinter> ImprimanteParDefaut() {
    if (Fabrique()) return Fabrique()();
    if (ImprimanteCourante::Nom().isEmpty()) {
        Plateforme::MsgBox(QStringLiteral("L'imprimante n'est pas disponible !!"), Plateforme::Boutons::OK,
                           QStringLiteral("Attention"));
        return nullptr;
    }
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    ImprimanteCourante::Applique(*p);
    return p;
}

void InstalleFabrique(FabriqueImprimante fabrique) { Fabrique() = std::move(fabrique); }

} // namespace LogiqueLettre
