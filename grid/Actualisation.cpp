#include "grid/Actualisation.h"

#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassTable.h"
#include "platform/Messages.h"

namespace Actualisation {

QString CheminTampon(const ClassTable& la_table) {
    QString nom = la_table.NomFichier;
    nom.replace('\\', '_');
    return G_frmMain().G_AppPath + QStringLiteral("\\actualise_") + nom + QStringLiteral(".dat");
}

QString Texte(const QDateTime& moment) { return moment.toString(QStringLiteral("dd/MM/yy HH:mm:ss")); }

void put_texte_actualise(const ClassTable& la_table) {
    const QString chemin = CheminTampon(la_table);
    if (Disque::EstFichier(chemin)) Disque::Supprime(chemin);
    if (!Disque::EcritTexte(chemin, Texte(QDateTime::currentDateTime())))
        Plateforme::MsgBox(QStringLiteral("Impossible d'enregistrer la date d'actualisation dans le fichier ") +
                               chemin + QStringLiteral(" !!"),
                           Plateforme::Boutons::OK, QStringLiteral("Attention"));
}

QString AfficheActualisation(const ClassTable& la_table) {
    return QStringLiteral("Actualisation: ") + Disque::LitTexte(CheminTampon(la_table)).value_or(QString());
}

} // namespace Actualisation
