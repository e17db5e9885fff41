#pragma once
// What the settings dialogs' tests share: an application folder with its settings object
// and database control, and a hand for the modal windows they open.
#include "tests/engine/ControlBDFixture.h"

#include "core/services/Look.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

namespace dialogues_test {

using namespace stockage_test;

class Dialogues : public Stockage {
protected:
    void SetUp() override {
        Stockage::SetUp();
        ancien_login = Look::ApplicationLogin();
        Look::DefinitApplicationLogin(nullptr);
    }
    void TearDown() override {
        Look::DefinitApplicationLogin(ancien_login);
        Stockage::TearDown();
    }
    ClassApplication& A() { return *G_frmMain().G_Application; }

private:
    std::shared_ptr<ClassApplication> ancien_login;
};

// Runs action on the next modal window of type T once it shows (within two seconds).
template <typename T>
void QuandModal(std::function<void(T*)> action, int essais = 200) {
    QTimer::singleShot(10, [action, essais] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget()); w && w->isVisible()) {
            action(w);
        } else if (essais > 0) {
            QuandModal<T>(action, essais - 1);
        } else {
            ADD_FAILURE() << "aucune fenêtre modale";
        }
    });
}

// Where a widget sits in its window, in twips as the layout code gave them.
inline int HautTwips(int twips) { return Twips::VersPixels(twips); }

} // namespace dialogues_test
