/*
 * Supplies the logo dialog's picture area through a replaceable maker: Cree calls the function
 * held by FabriqueCourante, or else returns a blank widget of the requested size that still emits
 * Resize.
 */
#include "engine/dialogues/ZoneLogo.h"

namespace {

// Without the picture field the dialog shows no picture.
class ZoneLogoVide : public ZoneLogo {
public:
    using ZoneLogo::ZoneLogo;
    void Initialisation(const QString&, int larg_zone, int haut_zone) override {
        setFixedSize(larg_zone, haut_zone);
        emit Resize();
    }
    double GetRapportHL() const override { return 0; }
};

} // namespace

ZoneLogo::Fabrique& ZoneLogo::FabriqueCourante() {
    // Built on first call, so the maker can be set at any moment of start-up; the returned
    // reference is the one shared slot.
    static Fabrique f;
    return f;
}

ZoneLogo* ZoneLogo::Cree(QWidget* parent) {
    if (const Fabrique& f = FabriqueCourante()) return f(parent);
    return new ZoneLogoVide(parent);
}
