#pragma once
// The hosts a library calls upward through are installed by the program at start. Each
// installation point registers how to put its default back, so that a test program can
// start every test from the defaults.
namespace Plateforme {

void EnregistreRemise(void (*remise)());
// Puts every registered host back to its default.
void RemetHotes();

// The installation point of one host interface: the host installed, else a default one
// whose calls do nothing.
template <typename Hote> class Installation {
public:
    static Hote& Courant() { return Installe_() ? *Installe_() : Defaut(); }
    // nullptr puts back the default. The caller keeps ownership.
    static void Installe(Hote* hote) {
        EnregistreRemise(&Remise);
        Installe_() = hote;
    }

private:
    static Hote*& Installe_() {
        static Hote* hote = nullptr;
        return hote;
    }
    static Hote& Defaut() {
        static Hote defaut;
        return defaut;
    }
    static void Remise() { Installe_() = nullptr; }
};

} // namespace Plateforme
