#pragma once
// What the settings dialogs' tests share: an application folder with its settings object
// and database control.
#include "tests/engine/ControlBDFixture.h"
#include "tests/support/TestSupport.h"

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

// Where a widget sits in its window, in twips as the layout code gave them.
inline int HautTwips(int twips) { return Twips::VersPixels(twips); }

} // namespace dialogues_test
