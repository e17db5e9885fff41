#pragma once
// The demo's Clients grown to any number of rows of every field kind it has (texts, phone
// numbers, INFOS links, documents, web pages, key, dates, colours, charts, LISTE), for the
// benchmarks that run the main window on a copy of the demo.
#include "core/Codec.h"

#include <QByteArray>
#include <QFile>

#include <QString>
#include <QStringList>
#include <random>

#include "bench/GenerateurTable.h"

namespace {

// The parameter file's Clients with these field lines (ATTRIBUT ...) after its own fields.
inline bool AjouteChampsClients(const QString& bd2, const QByteArray& attributs) {
    QFile f(bd2);
    if (!f.open(QIODevice::ReadOnly)) return false;
    QByteArray octets = f.readAll();
    f.close();
    const QByteArray repere = "FAIRE_APRES_CREATION\tCOPIE_DOSSIER:Modeles\\Client";
    const qsizetype i = octets.indexOf(repere);
    if (i < 0) return false;
    octets.insert(i, attributs);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(octets) == octets.size();
}

// nb clients, always the same ones: the demo's 24 fields, and with ajoutes the five that
// the opening benchmark adds (a TEXTE, a NUMERIQUE, a TEXT2, a picture and a TABLE link).
inline QByteArray ClientsDemo(int nb, bool ajoutes) {
    static const char* const noms[] = {"Boulangerie Lemaire", "Garage Moreau", "Cabinet Dufresne", "Hôtel du Lac",
                                       "Pharmacie Noël", "Fleurs Bénédicte", "Café de la Gare", "Librairie Éluard"};
    static const char* const villes[] = {"Lyon",   "Grenoble", "Annecy",  "Saint-Étienne", "Besançon", "Orléans",
                                         "Nîmes",  "Sète",     "Évry",    "Chambéry",      "Valence",  "Mâcon",
                                         "Vienne", "Roanne",   "Bourg",   "Villeurbanne"};
    static const char* const civilites[] = {"SARL", "SAS", "SA", "", "EURL"};
    std::mt19937 alea(20261228);
    QString texte = QString::fromUtf8(
        "EnTeTe:ClE_InTeRnE\tNom\tAdresse\tCodePostal\tVille\tTelephone\tEmail\tContact\tCourrier\tPageWeb\tCode\t"
        "NomPrenom\tCompte\tComptA\tDateCreation\tPrefixe\tAdresse1\tAdresse2\tCP\tTel\tFax\tCouleur\tGraphique\t"
        "Factures");
    if (ajoutes) texte += QStringLiteral("\tNotes\tEncours\tRemarques\tPhoto\tAppels");
    texte.reserve(qsizetype(nb) * 300);
    // Pictures of the demo's products, in the same data folder as the clients.
    static const char* const photos[] = {"0000039", "0000040", "0000041"};
    for (int i = 1; i <= nb; ++i) {
        const QString cle = QStringLiteral("%1").arg(i, 7, 10, QLatin1Char('0'));
        const QString nom = QString::fromUtf8(noms[alea() % 8]) + ' ' + QString::number(i);
        const QString rue = QString::number(alea() % 200 + 1) + QString::fromUtf8(" rue de la République");
        const QString cp = QString::number(10000 + alea() % 85000);
        const QString tel = QStringLiteral("04 %1 %2 %3 %4").arg(alea() % 90 + 10).arg(alea() % 90 + 10)
                                .arg(alea() % 90 + 10).arg(alea() % 90 + 10);
        const bool courrier = alea() % 4 == 0;
        QStringList valeurs{
            cle,
            nom,
            rue,
            cp,
            QString::fromUtf8(villes[alea() % 16]),
            tel,
            QStringLiteral("client%1@exemple.fr").arg(i),
            QStringLiteral("Contact %1|%2").arg(i).arg(alea() % 9999999 + 1, 7, 10, QLatin1Char('0')),
            courrier ? QStringLiteral("%1").arg(alea() % 9999999 + 1, 7, 10, QLatin1Char('0')) : QString(),
            alea() % 8 == 0 ? QStringLiteral("%1").arg(alea() % 9999999 + 1, 7, 10, QLatin1Char('0')) : QString(),
            cle,
            nom,
            cle,
            QString(),
            Date(alea),
            QString::fromUtf8(civilites[alea() % 5]),
            rue,
            alea() % 3 == 0 ? QString::fromUtf8("2e étage") : QString(),
            cp,
            tel,
            alea() % 2 ? tel : QString(),
            QString::number(alea() % 16777216),
            alea() % 10 == 0 ? QStringLiteral("GRAPHIQUE:Date;TotalHT;NomPrenom:;;") : QString(),
            QString(),
            alea() % 3 == 0 ? QString::fromUtf8("Rappeler en janvier;Livraison le matin") : QString(),
            QStringLiteral("%1,%2").arg(alea() % 100000).arg(alea() % 100, 2, 10, QLatin1Char('0')),
            alea() % 4 == 0 ? QString::fromUtf8("Relance faite;Paiement à 30 jours") : QString(),
            alea() % 20 == 0 ? QString::fromLatin1(photos[alea() % 3]) : QString(),
            alea() % 5 == 0 ? QStringLiteral("|%1").arg(alea() % 9999999 + 1, 7, 10, QLatin1Char('0')) : QString(),
        };
        // The same draws either way, so that the demo's fields hold the same values.
        if (!ajoutes) valeurs.resize(24);
        texte += QStringLiteral("\r\n");
        texte += valeurs.join('\t');
    }
    return Codec::VersAnsi(texte);
}


} // namespace
