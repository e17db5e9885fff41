#pragma once
// A PHOTO field's attachment in a picture control: the sizes its description gives, and
// the display of record no_instances's files (the database control's AffichePhoto, for
// the attachment window and the record form).
#include <QString>

class ControlPhoto;

namespace AffichagePhoto {

// "PHOTO:" is cut off: up to four numbers joined by ";" (zone, thumbnail), then
// optionally ":" and "OUI" for the burnt-in text.
struct DescPhoto {
    int larg_zone = 0;
    int haut_zone = 0;
    int larg_timbre = 100;
    int haut_timbre = 70;
    bool copyright = false;
};
DescPhoto LitDesc(const QString& desc);

// The attachment's path: dossier_pere + "\Photos\P" + instance; "" for a value that is
// not a 7-digit instance number, which names no file.
QString Chemin(const QString& dossier_pere, const QString& no_instances);

// Shows the attachment of the record in the control. A table not loaded says so; a value
// that is not an instance number leaves the control as it was.
void AffichePhoto(const QString& nom_table, const QString& desc, const QString& no_instances,
                  const QString& rep_photo, bool Modifiable, ControlPhoto& controle, const QString& dossier_pere);

} // namespace AffichagePhoto
