#pragma once
// The faces the windows are designed with (Arial, MS Sans Serif, Tahoma...) are Windows
// fonts. A Linux machine has none of them, and its default face is wider: texts sized in
// twips for them lose their ends. Each face is mapped to a free one of the same metrics,
// and the application font becomes the designed one.
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace Plateforme {

// The designed face and the free face drawn for it.
const std::vector<std::pair<QString, QString>>& SubstitutionsPolices();

// Installs the substitutions and takes Liberation Sans 8 pt as the application font. Called
// by every program once its application object exists.
void PreparePolices();

} // namespace Plateforme
