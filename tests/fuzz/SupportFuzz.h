#pragma once
// What every fuzz target needs: one application for the process, a message service that
// answers every box with its cancelling button (so that no retry loops), an end of
// program that throws, and a temporary application folder.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Fuzz {

// Sets the process up once; widgets asks for a QApplication (offscreen).
void Prepare(bool widgets = false);

// The temporary application folder of this process (program form), emptied on request.
QString DossierAppli();
void VideDossierAppli();
// Writes a file of the application folder.
void Ecrit(const QString& relatif, const QByteArray& octets);

// The input cut at each "\n---\n": the pieces, at most n of them (the rest stays in the last).
QList<QByteArray> Morceaux(const QByteArray& entree, int n);

} // namespace Fuzz
