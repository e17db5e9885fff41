#pragma once
// CHOIX_NOTICE_TECHNIQUE:target;house model;field;notice table;... — the record's technical
// notice replaced by the whole data file of a notice table, after a confirmation.
#include <QString>

class ControlInfo;

namespace NoticeFiche {

// A notice file's text as a sub-table value: CR LF becomes "|", TAB becomes "¤".
QString EnSousTable(const QString& contenu);

// Always "". A descriptor naming what is missing throws ErreurCollection before any change.
QString CallbackNoticeTechnique(ControlInfo& fiche, const QString& desc_callback);

} // namespace NoticeFiche
