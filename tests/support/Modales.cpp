#include "tests/support/Modales.h"

#include "tests/support/Ecran.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

constexpr int EssaisModale = 500;

void AttendModale(QObject* contexte, std::function<bool(QWidget&)> prend, bool obligatoire, const char* attendue,
                  int essais) {
    QTimer::singleShot(essais == EssaisModale ? 0 : 10, contexte ? contexte : qApp,
                       [contexte, prend = std::move(prend), obligatoire, attendue, essais]() mutable {
                           QPointer<QWidget> w = QApplication::activeModalWidget();
                           const bool echec_avant = ::testing::Test::HasFailure();
                           if (w && w->isVisible() && prend(*w)) {
                               // An action that failed may leave its window open: closed, so
                               // that the test ends on its failure instead of hanging.
                               if (!echec_avant && ::testing::Test::HasFailure() && w && w->isVisible() &&
                                   QApplication::activeModalWidget() == w)
                                   w->close();
                               return;
                           }
                           if (essais > 0) return AttendModale(contexte, std::move(prend), obligatoire, attendue, essais - 1);
                           if (!obligatoire) return;
                           ADD_FAILURE() << "fenêtre modale " << attendue << " jamais affichée";
                           // Whatever stands in its way is closed, so that the test does not hang.
                           if (QWidget* autre = QApplication::activeModalWidget()) autre->close();
                       });
}

} // namespace

void QuandModaleWidget(QObject* contexte, std::function<bool(QWidget&)> prend, bool obligatoire,
                       const char* attendue) {
    AttendModale(contexte, std::move(prend), obligatoire, attendue, EssaisModale);
}

void QuandSaisie(QObject* contexte, const QString& titre, const QString& texte) {
    QuandModale<QDialog>(
        contexte,
        [texte](QDialog& d) {
            QLineEdit* boite = d.findChild<QLineEdit*>();
            boite->selectAll();
            Ecran::Tape(boite, texte);
            Ecran::CliqueBouton(d, "OK");
        },
        [titre](QDialog& d) { return d.windowTitle() == titre; });
}
