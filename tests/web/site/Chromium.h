#pragma once
// Headless Chromium on a page, for the tests of generated sites. An absent chromium fails
// the calling test, naming its package.
#include <QString>

// The page as Chromium leaves it once its scripts (and its frames') ran.
QString DomChromium(const QString& adresse);
// The same for a page of a folder served by the confined local server.
QString DomChromiumSite(const QString& dossier, const QString& page);
