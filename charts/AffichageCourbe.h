#pragma once
// A COURBE field's curve from its description and the record's values (the database
// control's AfficheCourbe, for the record form): "COURBE:" cut off, five parts joined by
// ":": size W "x" H (hundreds of twips); points "X Y A" joined by ";"; the axis labels;
// the colour; the maxima X and Y. A coordinate or maximum that is no number, and every
// label, is a reference the host resolves.
#include <QString>
#include <functional>

class ControlCourbe;

namespace AffichageCourbe {

// The host's reading of a reference as "STRING" or "DOUBLE"; throws when it cannot.
using Resolveur = std::function<QString(const QString& reference, const QString& type_sortie)>;

// Clear, Initialisation, one point at a time, Refresh. Any failure shows "Erreur COURBE"
// (the points added before it stay, the curve is not redrawn) and answers false.
bool AfficheCourbe(const Resolveur& resolveur, const QString& desc_courbe, const QString& no_instances,
                   const QString& rep_courbe, ControlCourbe& controle);

} // namespace AffichageCourbe
