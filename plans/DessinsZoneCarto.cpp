#include "plans/DessinsZoneCarto.h"

#include "core/Nombres.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "platform/Messages.h"
#include "plans/ControlZoneCarto.h"

#include <QHash>
#include <stdexcept>

namespace DessinsZoneCarto {

QString GetTextePoints(const ListePointsCarte& liste) {
    QStringList paires;
    for (const PointPlan& p : liste)
        paires << QString::number(Plan::Proche(p->X_carte_pixels)) + '-' + QString::number(Plan::Proche(p->Y_carte_pixels));
    return paires.join(';');
}

ListePointsCarte GetListePoints(const QString& texte) {
    ListePointsCarte liste;
    if (texte.isEmpty()) return liste;
    for (const QString& paire : texte.split(';')) {
        const QStringList xy = paire.split('-');
        if (xy.size() != 2) continue;
        bool ok_x = false, ok_y = false;
        auto p = std::make_shared<ClassPointCarte>();
        p->X_carte_pixels = Nombres::Lit(xy[0], &ok_x);
        p->Y_carte_pixels = Nombres::Lit(xy[1], &ok_y);
        if (!ok_x || !ok_y) throw std::invalid_argument("coordonnée illisible");
        liste.append(p);
    }
    return liste;
}

void ChargeDL_ZoneCarto(ControlZoneCarto& zone, const ClassAttribut& attr_zone, const ClassTable& table,
                        const QString& tab_valeurs) {
    zone.G_DL = Collection<Dessin>();
    const QStringList type = attr_zone.TypeAttr.split(':');
    const QString nom_liste = type.size() >= 4 ? type[3] : QString();
    const qsizetype position = nom_liste.isEmpty() ? -1 : table.ListeAttribut.IndexOf(nom_liste);
    const QStringList valeurs = tab_valeurs.split('\t');
    const QStringList lignes = position >= 0 ? valeurs.value(position).split('|') : QStringList();
    if (lignes.size() >= 2) {
        QHash<QString, int> col;
        const QStringList entete = lignes[0].split(QChar(0xA4));
        for (int i = 0; i < entete.size(); ++i) col[entete[i]] = i;
        static const QStringList requises = {"IdDessin", "Libelle", "Type", "Points",
                                             "Mesure", "Hauteur", "Epaisseur", "UnitEpais"};
        bool complet = true;
        for (const QString& c : requises) complet = complet && col.contains(c);
        if (!complet) {
            Plateforme::MsgBox(QStringLiteral("Erreur ChargeDL_ZoneCarto: Colonne absente !!"));
        } else {
            // A row too short for a column it must give, or a point that is no number, ends
            // the loading there; the drawings before it stay.
            try {
                for (qsizetype r = 1; r < lignes.size(); ++r) {
                    const QStringList c = lignes[r].split(QChar(0xA4));
                    auto cellule = [&](const QString& nom) {
                        const int i = col.value(nom);
                        if (i >= c.size()) throw std::out_of_range("cellule absente");
                        return c[i];
                    };
                    auto optionnelle = [&](const QString& nom) -> std::optional<QString> {
                        const int i = col.value(nom, 0);
                        if (i <= 0) return std::nullopt;
                        if (i >= c.size()) throw std::out_of_range("cellule absente");
                        return c[i];
                    };
                    auto nombre = [](const QString& t, double& v) {
                        bool ok = false;
                        const double lu = Nombres::Lit(t, &ok);
                        if (ok) v = lu;
                    };
                    // The blank row a sub-table keeps under its header names no drawing.
                    if (cellule("IdDessin").isEmpty()) continue;
                    auto d = std::make_shared<ClassUnDessin>();
                    d->Id = cellule("IdDessin");
                    d->Libelle = cellule("Libelle");
                    d->TypeDessin = cellule("Type");
                    nombre(cellule("Mesure"), d->MesureDessin);
                    nombre(cellule("Hauteur"), d->HauteurDessin);
                    nombre(cellule("Epaisseur"), d->EpaisseurDessin);
                    if (auto v = optionnelle("Largeur")) nombre(*v, d->LargeurDessin);
                    d->UnitEpaisDessin = cellule("UnitEpais");
                    if (auto v = optionnelle("MetreAuto")) d->MetreAuto = *v;
                    if (auto v = optionnelle("UnitePente")) d->UnitePente = *v;
                    if (auto v = optionnelle("ChapDessin")) d->ChapDessin = *v;
                    if (auto v = optionnelle("ChapProjet")) d->ChapProjet = *v;
                    if (auto v = optionnelle("ADeduire")) nombre(*v, d->ADeduire);
                    if (auto v = optionnelle("Pente")) nombre(*v, d->Pente);
                    if (d->MetreAuto != QLatin1String("OUI") && d->MetreAuto != QLatin1String("NON"))
                        d->MetreAuto = QStringLiteral("OUI");
                    d->ListePoints = GetListePoints(cellule("Points"));
                    zone.G_DL.Add(d, d->Id);
                }
            } catch (const std::exception&) {
            }
        }
    }
    zone.Refresh_Ecran(true);
}

} // namespace DessinsZoneCarto
