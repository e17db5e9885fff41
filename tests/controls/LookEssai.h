#pragma once
// Test helpers of the shared controls: a look in force for one test, and the rendering of
// a control into a PNG file of the build folder (looked at by eye, never compared).
#include "core/services/Look.h"
#include "core/modele/ClassApplication.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QString>
#include <QWidget>
#include <memory>

namespace EssaiControles {

// Puts a look in force and restores the one before.
class LookTemporaire {
public:
    explicit LookTemporaire(const QString& look) : m_ancien(Look::ApplicationLogin()) {
        auto appli = std::make_shared<ClassApplication>();
        appli->Look = look;
        Look::DefinitApplicationLogin(appli);
    }
    ~LookTemporaire() { Look::DefinitApplicationLogin(m_ancien); }
    LookTemporaire(const LookTemporaire&) = delete;
    LookTemporaire& operator=(const LookTemporaire&) = delete;

private:
    std::shared_ptr<ClassApplication> m_ancien;
};

// Writes "rendus/<nom>_<look>.png" beside the test program, in the build folder; returns the path.
inline QString Rend(QWidget& w, const QString& nom, const QString& look) {
    const QString dossier = QCoreApplication::applicationDirPath() + QStringLiteral("/rendus");
    QDir().mkpath(dossier);
    const QString chemin =
        dossier + QStringLiteral("/%1_%2.png").arg(nom, look.isEmpty() ? QStringLiteral("defaut") : look);
    w.grab().save(chemin);
    return chemin;
}

// A mouse move with no button held, delivered at once (QTest's moves may be dropped offscreen).
inline void BougeSouris(QWidget* w, QPoint p) {
    QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace EssaiControles
