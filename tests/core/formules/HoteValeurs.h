#pragma once
// A formula host made of a few named values: a name that is none stands for itself.
#include "core/formules/Formules.h"

#include <QHash>
#include <QStringList>

class HoteValeurs : public Formules::ContexteFormule {
public:
    QHash<QString, QString> valeurs;
    // The child operators the words were read with, in order.
    QStringList operateurs;

    QString Texte(const QString& mot, const QString& operateur) override {
        if (!operateur.isEmpty()) operateurs << operateur;
        return valeurs.value(mot, mot);
    }
    QString ValeurAttribut(const QString& nom) override {
        if (!valeurs.contains(nom)) throw Formules::ErreurFormule("champ absent");
        return valeurs.value(nom);
    }
    double ValeurIntervalle(double v, const QString& table, const QString&, const QString&) override {
        return table == "Tranches" ? v * 1.5 : -1;
    }
};
