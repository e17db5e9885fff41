#pragma once
// A member held by value whose type is only declared where its holder is: copies copy the
// value, so holders keep value semantics while most of their users never see the type.
// The holder declares its special members and defines them where T is complete.
#include <memory>

template <typename T> class ParValeur {
public:
    ParValeur() : m_valeur(std::make_unique<T>()) {}
    ParValeur(const ParValeur& autre) : m_valeur(std::make_unique<T>(*autre.m_valeur)) {}
    ParValeur(ParValeur&& autre) noexcept : m_valeur(std::make_unique<T>(std::move(*autre.m_valeur))) {}
    ParValeur& operator=(const ParValeur& autre) {
        *m_valeur = *autre.m_valeur;
        return *this;
    }
    ParValeur& operator=(ParValeur&& autre) noexcept {
        *m_valeur = std::move(*autre.m_valeur);
        return *this;
    }
    ~ParValeur() = default;

    T& operator*() { return *m_valeur; }
    const T& operator*() const { return *m_valeur; }
    T* operator->() { return m_valeur.get(); }
    const T* operator->() const { return m_valeur.get(); }

private:
    std::unique_ptr<T> m_valeur;
};
