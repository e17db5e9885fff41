// Application keywords "DOCUMENTS_WORD" ... "INTERNET": the document tools, the take-off
// export settings, backup, public filters, the price calculator and the Internet modules,
// most of them switched on for everyone, for no one, or for the holders of a right.
#include "engine/ChargementBD2.h"
#include "core/modele/ClassApplication.h"

namespace ChargementBD2 {

namespace {

struct MotCleInterrupteur {
    const char* motcle;
    bool ClassApplication::*membre;
};
const MotCleInterrupteur Documents[] = {
    {"DOCUMENTS_WORD", &ClassApplication::DocumentsWORD},
    {"DOCUMENTS_EXCEL", &ClassApplication::DocumentsEXCEL},
    {"DOCUMENTS_PDF", &ClassApplication::DocumentsPDF},
    {"DOCUMENTS_PLAN", &ClassApplication::DocumentsPLAN},
    {"DOCUMENTS_HTML", &ClassApplication::DocumentsHTML},
    {"DOCUMENTS_IMAGE", &ClassApplication::DocumentsIMAGE},
    {"DOCUMENTS_MAGICK", &ClassApplication::DocumentsMAGICK},
    {"PARAM_METRE", &ClassApplication::ParamMetre},
};

} // namespace

bool ChargeMotsClesAppliDocuments(EtatChargement& etat, const LigneParametre& ligne) {
    if (ligne.NbChamps() < 2) return false;
    const QString& motcle = ligne.MotCle();
    ClassApplication& appli = etat.appli;

    for (const MotCleInterrupteur& m : Documents) {
        if (motcle != QLatin1String(m.motcle)) continue;
        appli.*m.membre = etat.Interrupteur(ligne.Champ(1));
        return true;
    }
    if (motcle == QLatin1String("ARCHIVAGE")) {
        appli.Archivage = etat.Interrupteur(ligne.Champ(1));
        // The online mode and its address come together or not at all.
        if (ligne.NbChamps() < 4) return true;
        appli.Archivage_EnLigne = ligne.Champ(2) == QLatin1String("EN_LIGNE");
        appli.Archivage_URL_autorisation = ligne.Champ(3);
        return true;
    }
    if (motcle == QLatin1String("APPLI_DROIT_FILTRES_PUBLIC")) {
        appli.AppliDroitFiltresPublic = ligne.Champ(1);
        return true;
    }
    if (motcle == QLatin1String("CALCULETTE_PRIX")) {
        appli.CalculettePrix = ligne.Oui(1);
        etat.Etape([&] { appli.ParamsTarivo = ligne.Champ(2); });
        return true;
    }
    if (motcle == QLatin1String("INTERNET")) {
        appli.InternetTransfert = etat.Interrupteur(ligne.Champ(1));
        appli.InternetParams = appli.InternetTransfert;
        if (ligne.A(2)) appli.InternetParams = etat.Interrupteur(ligne.Champ(2));
        return true;
    }
    return false;
}

} // namespace ChargementBD2
