#pragma once
// The demo's supplier catalogue (Echanges\Catalogue) in the offline viewer, as a user
// fills and hands over its basket.
#include "core/EtatApplication.h"
#include "platform/navigateur/Navigateur.h"
#include "tests/support/EcranPage.h"
#include "tests/support/Modales.h"
#include "tests/support/TestSupport.h"
#include "web/frmCDROM.h"

#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <functional>
#include <gtest/gtest.h>

namespace EssaiAppli {

// Waits for the catalogue in the next viewer, then lets the user work in its page (nothing:
// the user closes the window at once); the viewer is closed once a basket came back.
inline void DansLeCatalogue(QObject* contexte, std::function<void(QWebEngineView&)> geste = {}) {
    QuandModale<frmCDROM>(contexte, [geste](frmCDROM& c) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return c.brwWebBrowser->Titre() == "Catalogue fournisseur"; }, DelaiAttente));
        if (geste) {
            Repondeur().Repondra(Plateforme::Reponse::Oui);
            geste(*c.brwWebBrowser->Vue());
            EXPECT_TRUE(QTest::qWaitFor([] { return !G_frmMain().G_Panier.isEmpty(); }, DelaiAttente));
        }
        c.reject();
    });
}

// The basket as the catalogue's button hands it over.
inline void PrendsLePanier(QWebEngineView& vue) { Ecran::CliquePage(vue, "#prendre"); }

// A line's quantity typed over: `ligne` counts the catalogue's products from 1.
inline void TapeQuantite(QWebEngineView& vue, int ligne, const QString& quantite) {
    if (!Ecran::CliquePage(vue, QString("tr:nth-child(%1) input").arg(ligne + 1))) return;
    QWidget* rendu = vue.focusProxy() ? vue.focusProxy() : &vue;
    QTest::keyClick(rendu, Qt::Key_A, Qt::ControlModifier);
    Ecran::Tape(rendu, quantite);
}

} // namespace EssaiAppli
