#include "charts/PageStatique.h"

#include "core/Disque.h"
#include "core/fenetres/ImprimanteCourante.h"
#include "platform/Messages.h"

#include <QPrintDialog>
#include <QPrinter>

PageStatique::PageStatique(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setReadOnly(true);
}

void PageStatique::Affiche(const QString& chemin) {
    clear();
    if (const auto texte = Disque::LitTexte(chemin)) setHtml(*texte);
}

void PageStatique::Imprime() {
    if (ImprimanteCourante::Nom().isEmpty()) {
        Plateforme::MsgBox(QStringLiteral("L'imprimante n'est pas disponible !!"), Plateforme::Boutons::OK,
                           QStringLiteral("Attention"));
        return;
    }
    QPrinter imprimante;
    ImprimanteCourante::Applique(imprimante);
    QPrintDialog dialogue(&imprimante, this);
    if (dialogue.exec() == QDialog::Accepted) ImprimeSur(imprimante);
}

void PageStatique::ImprimeSur(QPrinter& imprimante) { document()->print(&imprimante); }
