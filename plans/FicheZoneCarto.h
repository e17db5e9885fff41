#pragma once
// The record form's side of a plan field: the zone's new drawings, updates and deletions
// written into the drawings list and the graphic sub-quote of the record, and whether a
// drawing is being entered. The zone raises; these write, through the form's values.
class ClassUnDessin;
class ControlInfo;
class ControlZoneCarto;
class QString;

namespace FicheZoneCarto {

void NewDessin(ControlInfo& fiche, ControlZoneCarto& zone);
void MajDessin(ControlInfo& fiche, ControlZoneCarto& zone, ClassUnDessin* le_dessin, const QString& val_ss_devis_graphique);
void SupprDessin(ControlInfo& fiche, ControlZoneCarto& zone, ClassUnDessin* le_dessin);
// True when one of the form's plan zones is in a drawing entry.
bool SaisieDessinEnCours(const ControlInfo& fiche);

} // namespace FicheZoneCarto
