#pragma once
// Clicks through the screen inside a web page: the page says where it draws the element, and
// the click helper presses the mouse there on the view's drawing widget, so that an element
// hidden, scrolled out of the view or covered by another is refused as a user would miss it.
#include "tests/support/Ecran.h"

#include <QJsonDocument>
#include <QPointF>
#include <QString>
#include <QTest>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace Ecran {

// What a script gives in the page shown, asked in a script world of the program's own (it shares
// the page's elements and runs even where the page's own scripts are off); nothing when the page
// gives no answer within DelaiAttente. The answer comes after whatever the page was doing, so a
// check through it sees what came before.
inline std::optional<QVariant> EvaluePage(QWebEngineView& vue, const QString& script) {
    auto reponse = std::make_shared<std::optional<QVariant>>();
    vue.page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [reponse](const QVariant& v) { *reponse = v; });
    if (!QTest::qWaitFor([&] { return reponse->has_value(); }, DelaiAttente)) return std::nullopt;
    return *reponse;
}

// Waits until the page shown has loaded whole, its pictures and frames included: true then.
inline bool AttendPageChargee(QWebEngineView& vue) {
    return QTest::qWaitFor(
        [&] {
            if (vue.page()->isLoading() || vue.url().isEmpty()) return false;
            const std::optional<QVariant> etat = EvaluePage(vue, QStringLiteral("document.readyState"));
            return etat && etat->toString() == QLatin1String("complete");
        },
        DelaiAttente);
}

// Runs a script of the page again until its answer is what `pret` waits for (a page loads and
// lays out in its own time); gives the last answer, ready or not (invalid when none came).
inline QVariant AttendReponse(QWebEngineView& vue, const QString& script,
                              const std::function<bool(const QVariant&)>& pret) {
    QVariant v;
    (void)QTest::qWaitFor(
        [&] {
            v = EvaluePage(vue, script).value_or(QVariant());
            return pret(v);
        },
        DelaiAttente);
    return v;
}

// Where the page draws the first element matching `selecteur`, in the page's CSS pixels of its
// view port, or a French reason why a user could not click it.
struct PointPage {
    bool trouve = false;
    QPointF point;
    QString raison;
};

inline PointPage OuCliquer(QWebEngineView& vue, const QString& selecteur) {
    // The centre of the element's first box (a link may wrap), clipped to the view port, must
    // find the element itself, or one of its children, on top.
    const QString script =
        QStringLiteral("(function(sel){var e=document.querySelector(sel);if(!e)return 'absent';"
                       "var s=getComputedStyle(e);if(s.visibility!='visible'||s.display=='none')return 'caché';"
                       "var b=e.getClientRects();if(!b.length)return 'sans taille';var r=b[0];"
                       "var g=Math.max(r.left,0),h=Math.max(r.top,0),d=Math.min(r.right,innerWidth),"
                       "bas=Math.min(r.bottom,innerHeight);"
                       "if(d-g<1||bas-h<1)return 'hors de la vue';var x=(g+d)/2,y=(h+bas)/2;"
                       "var t=document.elementFromPoint(x,y);if(!t||(t!==e&&!e.contains(t)))"
                       "return 'couvert par '+(t?t.tagName:'rien');return [x,y];})(%1)")
            .arg(QString::fromUtf8(QJsonDocument::fromVariant(QVariantList{selecteur}).toJson(QJsonDocument::Compact))
                     .mid(1)
                     .chopped(1));
    const std::optional<QVariant> reponse = EvaluePage(vue, script);
    PointPage r;
    if (!reponse) {
        r.raison = "la page ne répond pas";
        return r;
    }
    const QVariant v = *reponse;
    if (v.typeId() == QMetaType::QString) {
        r.raison = v.toString();
        return r;
    }
    const QVariantList xy = v.toList();
    if (xy.size() != 2) {
        r.raison = "réponse inattendue";
        return r;
    }
    r.trouve = true;
    r.point = QPointF(xy[0].toDouble(), xy[1].toDouble());
    return r;
}

// Clicks the element `selecteur` (a CSS selector) of the page shown in `vue` as a user does:
// fails the test when the element is missing, hidden, outside what the view shows or covered.
// The page's CSS pixels are its zoom times the view's own (device pixels play no part: Qt's
// coordinates are already independent of them).
inline bool CliquePage(QWebEngineView& vue, const QString& selecteur) {
    const PointPage p = OuCliquer(vue, selecteur);
    if (!p.trouve) {
        ADD_FAILURE() << "élément « " << selecteur.toStdString() << " » de la page hors d'atteinte: "
                      << p.raison.toStdString();
        return false;
    }
    const QPoint dans_vue = (p.point * vue.zoomFactor()).toPoint();
    QWidget* rendu = vue.focusProxy() ? vue.focusProxy() : &vue;
    if (!Clique(rendu, Qt::LeftButton, rendu->mapFrom(&vue, dans_vue))) return false;
    // The renderer takes the click in its own time: one answer from the page after it, so that
    // what follows sees what the click did.
    if (!EvaluePage(vue, QStringLiteral("0"))) {
        ADD_FAILURE() << "la page ne répond plus après le clic sur « " << selecteur.toStdString() << " »";
        return false;
    }
    return true;
}

} // namespace Ecran
