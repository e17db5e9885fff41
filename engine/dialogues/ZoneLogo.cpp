#include "engine/dialogues/ZoneLogo.h"

#include "engine/dialogues/ApercuLogo.h"

ZoneLogo::Fabrique& ZoneLogo::FabriqueCourante() {
    static Fabrique f;
    return f;
}

ZoneLogo* ZoneLogo::Cree(QWidget* parent) {
    if (const Fabrique& f = FabriqueCourante()) return f(parent);
    return new ApercuLogo(parent);
}
