#pragma once
// The driver of modal windows for the tests of windows.
#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>

// Runs action on the modal window of type W once it shows: it looks at once, then every 10 ms
// while events run (the window may show only after other events), for DelaiAttente.
// est_la, when given, must also accept the window. The watch ends with contexte (qApp when
// null), so that it never outlives the objects the action uses. A window that never shows
// fails the test and the modal window in its way is closed, unless obligatoire is false.
void QuandModaleWidget(QObject* contexte, std::function<bool(QWidget&)> prend, bool obligatoire,
                       const char* attendue);
template <typename W>
void QuandModale(QObject* contexte, std::function<void(W&)> action, std::function<bool(W&)> est_la = {},
                 bool obligatoire = true) {
    QuandModaleWidget(
        contexte,
        [action = std::move(action), est_la = std::move(est_la)](QWidget& w) {
            W* f = qobject_cast<W*>(&w);
            if (!f || (est_la && !est_la(*f))) return false;
            action(*f);
            return true;
        },
        obligatoire, W::staticMetaObject.className());
}

// Types texte into the line box of the modal window titled titre once it shows, then clicks
// its "OK" button, as a user answers a window that asks for a name.
void QuandSaisie(QObject* contexte, const QString& titre, const QString& texte);
