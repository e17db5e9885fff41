#pragma once
// The formula language's host on a record form: names read the form's values and
// references, effects land on the form's field (value, colour, lock, mandatory flag,
// visibility, type).
#include "grid/HoteFormulesTableur.h"

class ClassAttribut;
class ControlInfo;

class ContexteFiche : public ContexteApplication {
public:
    ContexteFiche(ControlInfo& fiche, ControlBD& bd, int no_attr);

    QString Texte(const QString& mot, const QString& operateur) override;
    double Nombre(const QString& mot, const QString& operateur) override;
    QString ValeurAttribut(const QString& nom_attr) override;
    void MetCouleurFond(int couleur) override;
    void MetVerrou(bool verrou) override;
    void MetObligatoire(const QStringList& mots) override;
    void MetVisible(bool visible) override;
    void MetTypeAttr(const QString& type) override;

    // The form's field effects, written by the context into these.
    int no_attr;
    int* fond = nullptr;
    bool* verrou = nullptr;
    bool* obligatoire = nullptr;

private:
    ControlInfo& m_fiche;
};
