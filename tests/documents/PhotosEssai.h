#pragma once
// An application folder for the picture field's tests: the kind icons, pictures made on
// demand, and the attachment base Donnees\Photos\P0000005.
#include "core/EtatApplication.h"
#include "documents/PhotosFichiers.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <gtest/gtest.h>

class PhotosEssai : public ::testing::Test {
protected:
    void SetUp() override {
        ancien = G_frmMain().G_AppPath;
        G_frmMain().G_AppPath = dossier.Programme();
        QDir().mkpath(dossier.Local() + "/Icones");
        for (const char* genre : {"JPG", "GIF", "SWF", "DOC", "PDF", "XLS", "PPS"}) {
            QImage icone(40, 40, QImage::Format_RGB32);
            icone.fill(Qt::gray);
            icone.save(dossier.Local() + "/Icones/logo" + genre + ".jpg", "JPG");
        }
        QDir().mkpath(dossier.Local() + "/Donnees/Photos");
        Repondeur().Vide();
    }
    void TearDown() override { G_frmMain().G_AppPath = ancien; }

    QString Base() const { return dossier.Programme() + "\\Donnees\\Photos\\P0000005"; }
    QString Icones() const { return dossier.Programme() + "\\Icones"; }
    // A picture file of that size (local path under the folder), as a program path.
    QString Image(const QString& relatif, int largeur, int hauteur, const char* format = nullptr,
                  QColor couleur = Qt::darkGreen) const {
        QImage image(largeur, hauteur, QImage::Format_RGB32);
        image.fill(couleur);
        const QString chemin = dossier.Local() + '/' + relatif;
        QDir().mkpath(QFileInfo(chemin).path());
        EXPECT_TRUE(image.save(chemin, format));
        return dossier.Programme() + '\\' + QString(relatif).replace('/', '\\');
    }
    // A GIF of that logical size (Qt writes no GIF): one pixel drawn on a black screen.
    QString Gif(const QString& relatif, int largeur, int hauteur) const {
        QByteArray g("GIF89a");
        const auto mot = [&](int v) { g.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
        mot(largeur);
        mot(hauteur);
        g.append("\x80\x00\x00", 3).append("\x00\x00\x00\xFF\xFF\xFF", 6);
        g.append('\x2C');
        mot(0);
        mot(0);
        mot(1);
        mot(1);
        g.append("\x00\x02\x02\x44\x01\x00\x3B", 7);
        return Fichier(relatif, g);
    }
    // A one-page PDF, as a program path.
    QString Pdf(const QString& relatif) const {
        const QString chemin = dossier.Local() + '/' + relatif;
        QDir().mkpath(QFileInfo(chemin).path());
        {
            QPdfWriter pdf(chemin);
            QPainter p(&pdf);
            p.drawText(300, 300, "Fiche");
        }
        return dossier.Programme() + '\\' + QString(relatif).replace('/', '\\');
    }
    QString Fichier(const QString& relatif, const QByteArray& octets) const {
        dossier.Ecrit(relatif, octets);
        return dossier.Programme() + '\\' + QString(relatif).replace('/', '\\');
    }
    // The files of the Photos folder.
    QStringList Photos() const { return QDir(dossier.Local() + "/Donnees/Photos").entryList(QDir::Files, QDir::Name); }
    QSize Taille(const QString& nom) const { return QImage(dossier.Local() + "/Donnees/Photos/" + nom).size(); }

    DossierTemporaire dossier;
    QString ancien;
};
