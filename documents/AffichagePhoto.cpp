#include "documents/AffichagePhoto.h"

#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "documents/ControlPhoto.h"
#include "engine/ControlBD.h"
#include "platform/Messages.h"

#include <QStringList>
#include <cmath>
#include <limits>
#include <optional>

namespace AffichagePhoto {

namespace {

std::optional<int> Nombre(const QString& texte) {
    bool ok = false;
    const double v = Nombres::Lit(texte, &ok);
    if (!ok || !(std::fabs(v) < 1e7)) return std::nullopt;
    return int(std::lround(v));
}

} // namespace

DescPhoto LitDesc(const QString& desc) {
    DescPhoto d;
    const QStringList parties = desc.split(QLatin1Char(':'));
    const QStringList tailles = parties.at(0).split(QLatin1Char(';'));
    if (tailles.size() >= 2) {
        const auto l = Nombre(tailles.at(0)), h = Nombre(tailles.at(1));
        if (l && h) {
            d.larg_zone = *l;
            d.haut_zone = *h;
        }
    }
    if (tailles.size() >= 3)
        if (const auto l = Nombre(tailles.at(2))) d.larg_timbre = *l;
    if (tailles.size() >= 4)
        if (const auto h = Nombre(tailles.at(3))) d.haut_timbre = *h;
    d.copyright = parties.size() > 1 && parties.at(1) == QLatin1String("OUI");
    return d;
}

QString Chemin(const QString& dossier_pere, const QString& no_instances) {
    if (!ControlBD::EstNoInstance(no_instances)) return QString();
    return dossier_pere + QStringLiteral("\\Photos\\P") + no_instances;
}

void AffichePhoto(const QString& nom_table, const QString& desc, const QString& no_instances,
                  const QString& rep_photo, bool Modifiable, ControlPhoto& controle, const QString& dossier_pere) {
    const DescPhoto d = LitDesc(desc);
    if (!G_frmMain().G_ListeTables.Find(nom_table)) {
        Plateforme::MsgBox(QStringLiteral("AffichePhoto: Table ") + nom_table + QStringLiteral(" non trouvee !!"),
                           Plateforme::Boutons::OK, QStringLiteral("Attention"));
        return;
    }
    controle.Initialisation(Chemin(dossier_pere, no_instances), rep_photo, d.larg_zone, d.haut_zone, d.larg_timbre,
                            d.haut_timbre, Modifiable, d.copyright, false, false);
}

} // namespace AffichagePhoto
