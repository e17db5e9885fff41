/*
 * Answers the program's message and input requests with modal Qt dialogs.
 * InstalleServiceMessagesQt hands one static object to InstalleServiceMessages, and requests reach
 * it through the ServiceMessages interface. Both methods build their dialog on the stack, wait in
 * exec() and turn the outcome into the caller's terms: a Reponse, or a text that is absent after a
 * cancel.
 */
#include "platform/fenetres/ServiceMessagesQt.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace Plateforme {

namespace {

class ServiceQt : public ServiceMessages {
public:
    Reponse Message(const DemandeMessage& d, QWidget* parent) override {
        // Without a given parent the box belongs to the active window, and is modal over it; if
        // there is none either, it has no parent.
        QMessageBox box(parent ? parent : QApplication::activeWindow());
        box.setWindowTitle(d.titre.isEmpty() ? TitreProgramme() : d.titre);
        // A message often quotes a value or a file name: it is shown as it is.
        box.setTextFormat(Qt::PlainText);
        box.setText(d.texte);
        switch (d.icone) {
        case Icone::Information: box.setIcon(QMessageBox::Information); break;
        case Icone::Question: box.setIcon(QMessageBox::Question); break;
        case Icone::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case Icone::Critique: box.setIcon(QMessageBox::Critical); break;
        case Icone::Aucune: break;
        }
        // The order of a set matters: its first entry is the default button, its last the one
        // Escape takes. With OuiNon, Enter gives Oui and Escape gives Non. Qt places the buttons
        // by role, whatever this order.
        struct Def { QString texte; QMessageBox::ButtonRole role; Reponse reponse; };
        QList<Def> defs;
        switch (d.boutons) {
        case Boutons::OK: defs = {{"OK", QMessageBox::AcceptRole, Reponse::OK}}; break;
        case Boutons::OKAnnuler:
            defs = {{"OK", QMessageBox::AcceptRole, Reponse::OK},
                    {"Annuler", QMessageBox::RejectRole, Reponse::Annuler}};
            break;
        case Boutons::OuiNon:
            defs = {{"Oui", QMessageBox::YesRole, Reponse::Oui}, {"Non", QMessageBox::NoRole, Reponse::Non}};
            break;
        case Boutons::OuiNonAnnuler:
            defs = {{"Oui", QMessageBox::YesRole, Reponse::Oui},
                    {"Non", QMessageBox::NoRole, Reponse::Non},
                    {"Annuler", QMessageBox::RejectRole, Reponse::Annuler}};
            break;
        case Boutons::ReessayerAnnuler:
            defs = {{"Réessayer", QMessageBox::AcceptRole, Reponse::Reessayer},
                    {"Annuler", QMessageBox::RejectRole, Reponse::Annuler}};
            break;
        case Boutons::AbandonReessayerIgnorer:
            defs = {{"Abandonner", QMessageBox::RejectRole, Reponse::Abandon},
                    {"Réessayer", QMessageBox::AcceptRole, Reponse::Reessayer},
                    {"Ignorer", QMessageBox::ActionRole, Reponse::Ignorer}};
            break;
        }
        // Filled in step with defs: the same index means the same button in both lists, which the
        // default and the answer below rely on.
        QList<QAbstractButton*> boutons;
        for (const Def& def : defs) boutons << box.addButton(def.texte, def.role);
        box.setEscapeButton(boutons.last());
        box.setDefaultButton(qobject_cast<QPushButton*>(boutons.first()));
        // A wanted default that is not in the set matches nothing, and the first button stays the
        // default.
        for (qsizetype i = 0; i < defs.size(); ++i)
            if (d.defaut && defs[i].reponse == *d.defaut) box.setDefaultButton(qobject_cast<QPushButton*>(boutons[i]));
        box.exec();
        // The index is -1 when no button of the list was clicked; the set's last answer then
        // stands, as for Escape.
        const int i = boutons.indexOf(box.clickedButton());
        return i >= 0 ? defs[i].reponse : defs.last().reponse;
    }

    std::optional<QString> Saisie(const QString& invite, const QString& titre, const QString& defaut,
                                  QWidget* parent) override {
        QInputDialog dlg(parent ? parent : QApplication::activeWindow());
        dlg.setWindowTitle(titre.isEmpty() ? TitreProgramme() : titre);
        dlg.setLabelText(invite);
        dlg.setTextValue(defaut);
        dlg.setOkButtonText("OK");
        dlg.setCancelButtonText("Annuler");
        // A cancel gives no value, while OK on an emptied box gives an empty string, so the caller
        // can tell them apart.
        if (dlg.exec() != QDialog::Accepted) return std::nullopt;
        return dlg.textValue();
    }
};

ServiceQt g_serviceQt;

} // namespace

void InstalleServiceMessagesQt() { InstalleServiceMessages(&g_serviceQt); }

} // namespace Plateforme
