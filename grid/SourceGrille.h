#pragma once
// What the defaults of a new row read from the grid that creates it.
#include "engine/ControlBD.h"
#include "grid/FenetresTableur.h"

class SourceGrille : public SourceValAttrGeneral {
public:
    explicit SourceGrille(ControlTableur& t) : m_t(t) {}
    QVariant GetValAttrGeneral(const QString& nom, const QString&, const QString&) override {
        return FormulesTableur::ValAttrGeneral(m_t, nom);
    }

private:
    ControlTableur& m_t;
};
