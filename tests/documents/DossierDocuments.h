#pragma once
// An application folder, current for the test; the printers are the program's again
// afterwards.
#include "core/Codec.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "documents/Impression.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QPrinter>
#include <gtest/gtest.h>

class DossierDocuments : public ::testing::Test {
protected:
    void SetUp() override {
        ancien_courant = QDir::currentPath();
        ancien_app = G_frmMain().G_AppPath;
        QDir::setCurrent(dossier.Local());
        G_frmMain().G_AppPath = dossier.Programme();
    }
    void TearDown() override {
        ImpressionDocument::InstalleFabrique(nullptr);
        QDir::setCurrent(ancien_courant);
        G_frmMain().G_AppPath = ancien_app;
    }
    QString Ecrit(const QString& nom, const QString& texte) const { return dossier.Ecrit(nom, Codec::VersAnsi(texte)); }
    QString Lit(const QString& nom) const { return Disque::LitTexte(dossier.Programme() + '\\' + nom).value_or("<absent>"); }
    // Each printing without the dialog goes into the next PDF file of the folder.
    void ImprimeEnPdf(QStringList& pdfs) const {
        ImpressionDocument::InstalleFabrique([&pdfs, local = dossier.Local()] {
            auto p = std::make_unique<QPrinter>();
            p->setOutputFormat(QPrinter::PdfFormat);
            pdfs << local + QString("/impression%1.pdf").arg(pdfs.size() + 1);
            p->setOutputFileName(pdfs.last());
            return p;
        });
    }

    DossierTemporaire dossier;
    QString ancien_courant, ancien_app;
};
