#pragma once
// The demo's supplier catalogue (Echanges\Catalogue) in the offline viewer, as a user
// fills and hands over its basket.
#include "core/EtatApplication.h"
#include "platform/navigateur/Navigateur.h"
#include "tests/support/Modales.h"
#include "tests/support/TestSupport.h"
#include "web/frmCDROM.h"

#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>

namespace EssaiAppli {

// Waits for the catalogue in the next viewer, then runs script in it (none: the user closes
// the window at once); the viewer is closed once a basket came back.
inline void DansLeCatalogue(QObject* contexte, const QString& script) {
    QuandModale<frmCDROM>(contexte, [script](frmCDROM& c) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return c.brwWebBrowser->Titre() == "Catalogue fournisseur"; }, 30000));
        if (!script.isEmpty()) {
            Repondeur().Repondra(Plateforme::Reponse::Oui);
            c.brwWebBrowser->Vue()->page()->runJavaScript(script);
            EXPECT_TRUE(QTest::qWaitFor([] { return !G_frmMain().G_Panier.isEmpty(); }, 30000));
        }
        c.reject();
    });
}

// The basket as the catalogue's button hands it over.
inline const QString PrendsLePanier = QStringLiteral("document.getElementById('prendre').click();");

} // namespace EssaiAppli
