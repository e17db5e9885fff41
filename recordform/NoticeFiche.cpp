/*
 * Resets a record's technical notice from the data file of a notice table. CallbackNoticeTechnique
 * resolves the names in the descriptor, works out the destination file, asks for confirmation,
 * then deletes the old copy and makes the new one. For a TABLO field the copied text also goes
 * through EnSousTable into the form's value; for another type the work ends with the copied file.
 */
#include "recordform/NoticeFiche.h"

#include "core/Collection.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversFichiers.h"
#include "core/services/DiversParametres.h"
#include "core/services/MultiUser.h"
#include "engine/ControlBD.h"
#include "platform/Messages.h"
#include "recordform/ControlInfo.h"
#include "recordform/OperationsFiche.h"

namespace NoticeFiche {

// "a TAB b CR LF c" gives "a¤b|c"; a CR LF at the end of the text leaves a closing "|".
QString EnSousTable(const QString& contenu) {
    QString v = contenu;
    v.replace(QStringLiteral("\r\n"), QStringLiteral("|"));
    v.replace('\t', QChar(0xA4));
    return v;
}

QString CallbackNoticeTechnique(ControlInfo& fiche, const QString& desc_callback) {
    using Plateforme::Boutons;
    using Plateforme::MsgBox;
    const auto table = fiche.TableFiche();
    const QStringList items = desc_callback.split(':').value(1).split(';');
    // value(1) gives an empty text when there is no ":", so the split above cannot fail and the
    // missing parts are caught here.
    if (!table || desc_callback.count(':') < 1 || items.size() < 7) throw ErreurCollection("CHOIX_NOTICE_TECHNIQUE");
    const ClassAttribut& cible = OperationsFiche::Champ(*table, items[0]);
    const ClassAttribut& modele = OperationsFiche::Champ(*table, items[1]);
    // Called only for its exception: the field must exist although its value is not used here.
    OperationsFiche::Champ(*table, items[2]);
    const ClassTable& notice = OperationsFiche::Table(items[3]);
    const QStringList type = cible.TypeAttr.split(':');
    const bool tablo = type[0] == QLatin1String("TABLO");
    QString copie;
    const QString& app = G_frmMain().G_AppPath;
    if (tablo) {
        Divers::CreeDossiers(MultiUser::G_Utilisateur);
        copie = app + '\\' + MultiUser::G_Utilisateur + QStringLiteral("\\NT_tmp.dat");
    } else {
        // Only a plain child-table name and the record's instance number reach the path;
        // without a number the copy would land on no record's file.
        const QString no = Divers::LibelleDePaire(fiche.Valeur(cible.indice));
        if (type.size() < 2 || !ControlBD::EstNomSimple(type[1]) || !ControlBD::EstNoInstance(no))
            throw ErreurCollection("CHOIX_NOTICE_TECHNIQUE");
        // With folder "D", type "TABLE:PIECES" and instance 12, the copy is D\PIECES12 under the
        // application folder.
        copie = app + '\\' + table->dossier + '\\' + type[1] + no;
    }

    if (MsgBox(QStringLiteral("Réinitialisation de la notice technique ?\r\n(Les modifications vont être perdues)"),
               Boutons::OuiNon, QStringLiteral("Confirmation"), Plateforme::Reponse::Non) != Plateforme::Reponse::Oui)
        return QString();
    if (fiche.Valeur(modele.indice).isEmpty()) {
        MsgBox(QStringLiteral("Vous devez indiquer le modèle de maison !!"), Boutons::OK, QStringLiteral("Attention"));
        return QString();
    }
    // The old copy goes first, so that a file found after the copy is the new one and not a
    // leftover read back as the notice.
    if (Divers::FichierExiste(copie)) Divers::SupprimeFichier(copie);
    Divers::CopieFichierTexte(app + '\\' + notice.NomFichier, copie);
    if (!tablo || !Divers::FichierExiste(copie)) return QString();
    const QString contenu = Divers::LitFichierTexte(copie);
    if (contenu.isEmpty()) return QString();
    // The notice replaces the record's rows: the record has changed.
    fiche.PutValeur(cible.indice, EnSousTable(contenu), true);
    return QString();
}

} // namespace NoticeFiche
