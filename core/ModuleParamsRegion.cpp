#include "core/ModuleParamsRegion.h"

#include "platform/Systeme.h"

namespace ModuleParamsRegion {

QString ParamRegional(int parametre) {
    using P = Plateforme::Systeme::ParametreRegional;
    P p;
    switch (parametre) {
    case NomLangueNatif: p = P::NomLangueNatif; break;
    case NomPays: p = P::NomPays; break;
    case SeparateurDecimal: p = P::SeparateurDecimal; break;
    case SeparateurMilliers: p = P::SeparateurMilliers; break;
    case FormatDateCourte: p = P::FormatDateCourte; break;
    default: return QString();
    }
    QString texte = Plateforme::Systeme::ParamRegional(p);
    // Qt's French locale groups thousands with U+202F, which ANSI texts cannot hold; the
    // program writes U+00A0 instead.
    texte.replace(QChar(0x202F), QChar(0x00A0));
    const qsizetype zero = texte.indexOf(QChar(0));
    if (zero >= 0) texte.truncate(zero);
    return texte;
}

} // namespace ModuleParamsRegion
