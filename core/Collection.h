#pragma once
// A keyed collection as the program's descriptors use it: insertion order, keys found
// whatever their letter case, a second add of a key fails, a missing key fails.
// Items may also be added without a key.
#include <QHash>
#include <QList>
#include <QString>
#include <stdexcept>

struct ErreurCollection : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <typename T>
class Collection {
public:
    qsizetype Count() const { return m_items.size(); }
    bool isEmpty() const { return m_items.isEmpty(); }

    // Adds at the end (or before index avant, 0-based); false when the key is already there.
    bool Add(const T& item, const QString& cle = QString(), qsizetype avant = -1) {
        const QString k = cle.toCaseFolded();
        if (!cle.isEmpty() && m_index.contains(k)) return false;
        if (avant < 0 || avant > m_items.size()) avant = m_items.size();
        m_items.insert(avant, {cle, item});
        // At the end only the new key is indexed, already folded.
        if (avant + 1 < m_items.size()) Reindexe(avant);
        else if (!cle.isEmpty()) m_index.insert(k, avant);
        return true;
    }

    bool Contains(const QString& cle) const { return !cle.isEmpty() && m_index.contains(cle.toCaseFolded()); }
    qsizetype IndexOf(const QString& cle) const { return m_index.value(cle.toCaseFolded(), -1); }

    // Throws ErreurCollection when the key is missing.
    T& Item(const QString& cle) {
        const qsizetype i = IndexOf(cle);
        if (i < 0) throw ErreurCollection("clé absente: " + cle.toStdString());
        return m_items[i].item;
    }
    const T& Item(const QString& cle) const { return const_cast<Collection*>(this)->Item(cle); }
    // 0-based; throws when out of range.
    T& at(qsizetype i) {
        if (i < 0 || i >= m_items.size()) throw ErreurCollection("indice hors limites");
        return m_items[i].item;
    }
    const T& at(qsizetype i) const { return const_cast<Collection*>(this)->at(i); }
    const QString& KeyAt(qsizetype i) const { return m_items.at(i).cle; }

    // A pointer to the item, or nullptr when the key is missing.
    T* Find(const QString& cle) {
        const qsizetype i = IndexOf(cle);
        return i < 0 ? nullptr : &m_items[i].item;
    }
    const T* Find(const QString& cle) const { return const_cast<Collection*>(this)->Find(cle); }

    bool Remove(const QString& cle) {
        const qsizetype i = IndexOf(cle);
        if (i < 0) return false;
        RemoveAt(i);
        return true;
    }
    void RemoveAt(qsizetype i) {
        if (i < 0 || i >= m_items.size()) throw ErreurCollection("indice hors limites");
        m_index.remove(m_items[i].cle.toCaseFolded());
        m_items.removeAt(i);
        Reindexe(i);
    }
    void Clear() {
        m_items.clear();
        m_index.clear();
    }

    QStringList Keys() const {
        QStringList l;
        for (const auto& e : m_items) l << e.cle;
        return l;
    }

    struct Entree {
        QString cle;
        T item;
    };
    class iterator {
    public:
        explicit iterator(typename QList<Entree>::iterator it) : m_it(it) {}
        T& operator*() const { return m_it->item; }
        T* operator->() const { return &m_it->item; }
        iterator& operator++() { ++m_it; return *this; }
        bool operator!=(const iterator& o) const { return m_it != o.m_it; }
        bool operator==(const iterator& o) const { return m_it == o.m_it; }
    private:
        typename QList<Entree>::iterator m_it;
    };
    class const_iterator {
    public:
        explicit const_iterator(typename QList<Entree>::const_iterator it) : m_it(it) {}
        const T& operator*() const { return m_it->item; }
        const T* operator->() const { return &m_it->item; }
        const_iterator& operator++() { ++m_it; return *this; }
        bool operator!=(const const_iterator& o) const { return m_it != o.m_it; }
        bool operator==(const const_iterator& o) const { return m_it == o.m_it; }
    private:
        typename QList<Entree>::const_iterator m_it;
    };
    iterator begin() { return iterator(m_items.begin()); }
    iterator end() { return iterator(m_items.end()); }
    const_iterator begin() const { return const_iterator(m_items.cbegin()); }
    const_iterator end() const { return const_iterator(m_items.cend()); }

private:
    void Reindexe(qsizetype depuis) {
        for (qsizetype i = depuis; i < m_items.size(); ++i)
            if (!m_items[i].cle.isEmpty()) m_index.insert(m_items[i].cle.toCaseFolded(), i);
    }

    QList<Entree> m_items;
    QHash<QString, qsizetype> m_index;
};
