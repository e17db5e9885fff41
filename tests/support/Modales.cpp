/*
 * Watches for a modal window from timers rather than a blocking wait, so a test can call
 * QuandModaleWidget or QuandSaisie first, then open a dialog whose exec() holds the thread. Both
 * end in AttendModale, which looks at the active modal window and rearms itself until prend
 * accepts it or the deadline passes. QuandSaisie gets there through the QuandModale template,
 * which adds the type and title tests.
 */
#include "tests/support/Modales.h"

#include "tests/support/Ecran.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

void AttendModale(QObject* contexte, std::function<bool(QWidget&)> prend, bool obligatoire, const char* attendue,
                  QDeadlineTimer fin, bool premiere) {
    QTimer::singleShot(premiere ? 0 : 10, contexte ? contexte : qApp,
                       [contexte, prend = std::move(prend), obligatoire, attendue, fin]() mutable {
                           QPointer<QWidget> w = QApplication::activeModalWidget();
                           // Only a failure that appears while prend runs closes the window, not
                           // one recorded earlier. w is a QPointer because the action may delete
                           // the window.
                           const bool echec_avant = ::testing::Test::HasFailure();
                           if (w && w->isVisible() && prend(*w)) {
                               // An action that failed may leave its window open: closed, so
                               // that the test ends on its failure instead of hanging.
                               if (!echec_avant && ::testing::Test::HasFailure() && w && w->isVisible() &&
                                   QApplication::activeModalWidget() == w)
                                   w->close();
                               return;
                           }
                           // The same fin is handed on, so all the checks share one time limit
                           // instead of restarting it.
                           if (!fin.hasExpired()) return AttendModale(contexte, std::move(prend), obligatoire, attendue, fin, false);
                           if (!obligatoire) return;
                           ADD_FAILURE() << "fenêtre modale " << attendue << " jamais affichée";
                           // Whatever stands in its way is closed, so that the test does not hang.
                           if (QWidget* autre = QApplication::activeModalWidget()) autre->close();
                       });
}

} // namespace

void QuandModaleWidget(QObject* contexte, std::function<bool(QWidget&)> prend, bool obligatoire,
                       const char* attendue) {
    AttendModale(contexte, std::move(prend), obligatoire, attendue, QDeadlineTimer(DelaiAttente), true);
}

void QuandSaisie(QObject* contexte, const QString& titre, const QString& texte) {
    QuandModale<QDialog>(
        contexte,
        [texte](QDialog& d) {
            QLineEdit* boite = d.findChild<QLineEdit*>();
            // Selected first, so that typing replaces any text the box already held.
            boite->selectAll();
            Ecran::Tape(boite, texte);
            Ecran::CliqueBouton(d, "OK");
        },
        [titre](QDialog& d) { return d.windowTitle() == titre; });
}
