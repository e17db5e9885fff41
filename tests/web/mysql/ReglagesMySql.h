#pragma once
// The MySQL settings window filled in as its user fills it for the test peers, then the
// schema update of one frame run and the window closed by OK.
#include "tests/support/EcranControles.h"
#include "tests/support/Modales.h"
#include "tests/web/mysql/PairMySql.h"
#include "web/frmParamMySql.h"
#include "web/frmSchemaMySql.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTextBrowser>

struct ReglagesMySql {
    // Whether both password boxes hid what was typed, how many pages the schema listed, and
    // what each of them shows.
    bool masque = false;
    qsizetype pages = 0;
    QStringList textes;
};

// Types the peers' settings into both frames, then runs the schema update of frame cadre
// (0 INTRANET, 1 INTERNET); a DISTANT server is reached through the interface folder given.
// schema, when given, is typed in place of the peer's schema page.
inline ReglagesMySql RegleMySql(frmParamMySql& d, const PairMySql& pair, int cadre = 0,
                                const QString& type = QStringLiteral("LOCAL"), const QString& interface = {},
                                const QString& schema = {}) {
    ReglagesMySql r;
    for (auto& c : d.bd) {
        c.Serveur->setText(pair.Serveur());
        c.Type->setCurrentText(type);
        if (!interface.isEmpty()) c.PathInterface->setText(interface);
        c.Base->setText(QStringLiteral("essai"));
        c.Login->setText(PairMySql::Login());
        c.MotDePasse->setText(PairMySql::MotDePasse());
        c.PhpExtraction->setText(pair.Pages() + "extraction.php");
        c.PhpMaj->setText(pair.Pages() + "maj.php");
        c.PhpExport->setText(pair.Pages() + "export.php");
        c.PhpSchema->setText(schema.isEmpty() ? pair.Pages() + "schema.php" : schema);
    }
    r.masque = d.bd[0].MotDePasse->echoMode() == QLineEdit::Password &&
               d.bd[1].MotDePasse->echoMode() == QLineEdit::Password;
    QuandModale<frmSchemaMySql>(&d, [&r](frmSchemaMySql& s) {
        Ecran::Clique(s.MajSchema);
        QElapsedTimer t;
        t.start();
        while (s.EnCours() > 0 && t.elapsed() < DelaiAttente) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        r.pages = s.Pages.size();
        for (const auto* page : s.Pages) r.textes << page->toPlainText();
        Ecran::Clique(s.Quitter);
    });
    Ecran::Clique(d.MajSchema[cadre]);
    Ecran::Clique(d.Valider);
    return r;
}
