#pragma once
// A list held the way descriptors hold their lists: by reference. Copying or assigning the
// holder shares one list (the per-user copies of a table share their field, tab, function,
// filter and chart lists; the fields of one series share one formula list), and a change
// made through any holder is seen through all of them. Nouvelle() gives this holder a new
// empty list and leaves the old one, with its items, to its other holders.
// The list exists from construction on, so it is never missing.
#include "core/Collection.h"

#include <memory>

template <typename T>
class ListePartagee {
public:
    using Liste = Collection<T>;

    ListePartagee() : m_liste(std::make_shared<Liste>()) {}

    // The list itself, for code that takes a Collection.
    Liste& operator*() const { return *m_liste; }
    Liste* operator->() const { return m_liste.get(); }
    operator Liste&() const { return *m_liste; }

    // Replaces this holder's list by a new empty one.
    void Nouvelle() { m_liste = std::make_shared<Liste>(); }
    // True when both holders hold the very same list.
    bool MemeListe(const ListePartagee& autre) const { return m_liste == autre.m_liste; }

    qsizetype Count() const { return m_liste->Count(); }
    bool isEmpty() const { return m_liste->isEmpty(); }
    bool Add(const T& item, const QString& cle = QString(), qsizetype avant = -1) const {
        return m_liste->Add(item, cle, avant);
    }
    bool Contains(const QString& cle) const { return m_liste->Contains(cle); }
    qsizetype IndexOf(const QString& cle) const { return m_liste->IndexOf(cle); }
    T& Item(const QString& cle) const { return m_liste->Item(cle); }
    T& at(qsizetype i) const { return m_liste->at(i); }
    const QString& KeyAt(qsizetype i) const { return m_liste->KeyAt(i); }
    T* Find(const QString& cle) const { return m_liste->Find(cle); }
    bool Remove(const QString& cle) const { return m_liste->Remove(cle); }
    void RemoveAt(qsizetype i) const { m_liste->RemoveAt(i); }
    void Clear() const { m_liste->Clear(); }
    QStringList Keys() const { return m_liste->Keys(); }

    typename Liste::iterator begin() const { return m_liste->begin(); }
    typename Liste::iterator end() const { return m_liste->end(); }

private:
    std::shared_ptr<Liste> m_liste;
};
