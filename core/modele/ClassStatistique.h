#pragma once
// One statistics report of the statistics window ("STATISTIQUE" line), kept in
// ClassApplication::ListeStatistiques, with the tables it reads.
#include "core/ListePartagee.h"
#include "core/Nombres.h"

#include <QString>
#include <QStringList>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

class ClassStatUneTable {
public:
    QString NomTable;
    QString NomAttrDate;
    // Empty: every dated row counts 1.
    QString NomAttrQte;
};

class ClassStatistique {
public:
    QString LibCourt;
    // Caption and help text of its tool-bar entry.
    QString Commentaire;
    QString PathIMAGE;
    // Years shown when the window opens, the last one being the current year.
    short NbAnnees = 0;
    QString NomAttrZoom;
    QString NomAttrZoom2;
    ListePartagee<std::shared_ptr<ClassStatUneTable>> ListeTables;
    ListePartagee<std::shared_ptr<ClassStatUneTable>> ListeTablesCompare;
    QString LibCompare;
    QString Titre;

    // Reads "kind:years:zoom:zoom2:tables[:compared tables:caption]". Under five parts the
    // report keeps no table. "COMPARE_ANNEES" fills ListeTables, "COMPARE_TABLES" both lists
    // and LibCompare; the tables are "|"-separated "table;date field;quantity field"
    // triples, other pieces being dropped. A year count that is not a number, or a
    // "COMPARE_TABLES" text without its last two parts, throws after what was read before.
    void Initialisation(const QString& desc_vals) {
        const QStringList parties = Decoupe(desc_vals, ':');
        if (parties.size() < 5) return;
        NbAnnees = Entier16(parties.at(1));
        NomAttrZoom = parties.at(2);
        NomAttrZoom2 = parties.at(3);
        if (parties.at(0) == QLatin1String("COMPARE_ANNEES")) {
            AjouteTables(ListeTables, parties.at(4));
        } else if (parties.at(0) == QLatin1String("COMPARE_TABLES")) {
            AjouteTables(ListeTables, parties.at(4));
            AjouteTables(ListeTablesCompare, Partie(parties, 5));
            LibCompare = Partie(parties, 6);
        }
    }

private:
    // An empty text has no part at all.
    static QStringList Decoupe(const QString& texte, QChar separateur) {
        return texte.isEmpty() ? QStringList() : texte.split(separateur);
    }
    static const QString& Partie(const QStringList& parties, qsizetype i) {
        if (i >= parties.size()) throw std::out_of_range("description de statistique incomplète");
        return parties.at(i);
    }
    // A 16-bit whole number, halves to even.
    static short Entier16(const QString& texte) {
        bool ok = false;
        const double v = std::nearbyint(Nombres::Lit(texte, &ok));
        if (!ok) throw std::invalid_argument("nombre d'années attendu");
        if (v < std::numeric_limits<short>::min() || v > std::numeric_limits<short>::max())
            throw std::overflow_error("nombre d'années hors limites");
        return static_cast<short>(v);
    }
    static void AjouteTables(const ListePartagee<std::shared_ptr<ClassStatUneTable>>& liste, const QString& texte) {
        for (const QString& morceau : Decoupe(texte, '|')) {
            const QStringList champs = Decoupe(morceau, ';');
            if (champs.size() != 3) continue;
            auto table = std::make_shared<ClassStatUneTable>();
            table->NomTable = champs.at(0);
            table->NomAttrDate = champs.at(1);
            table->NomAttrQte = champs.at(2);
            liste.Add(table);
        }
    }
};
