#pragma once
// What the record form's button operations share: the look-ups of the tables and fields a
// descriptor names (a missing one throws ErreurCollection, before anything changes), the
// lock of a target table, and the rows added to a target table.
#include <QString>
#include <QStringList>

class ClassAttribut;
class ClassTable;
class ControlInfo;

namespace OperationsFiche {

ClassTable& Table(const QString& nom);
ClassAttribut& Champ(ClassTable& table, const QString& nom);

// The lock of a table's file for the time of an operation; a lock the user already held
// stays when the operation ends.
class VerrouCible {
public:
    explicit VerrouCible(ClassTable& table);
    ~VerrouCible();
    VerrouCible(const VerrouCible&) = delete;
    VerrouCible& operator=(const VerrouCible&) = delete;
    bool Obtenu() const { return m_obtenu; }

private:
    QString m_fichier;
    bool m_obtenu = false;
    bool m_pris = false;
};

// New records appended to a table: through the main window's grid when it shows that table
// (its next save writes them), otherwise into the table's file. False when the file could
// not be written.
bool AjouteLignes(ClassTable& table, const QStringList& lignes);

// The form's values 1 to NbAttributs joined by TAB, as they are in memory.
QString TexteFiche(const ControlInfo& fiche);

// The hourglass pointer for the time of an operation, on every way out.
struct Sablier {
    Sablier();
    ~Sablier();
    Sablier(const Sablier&) = delete;
    Sablier& operator=(const Sablier&) = delete;
};

// An http or https address with a host and no user or password in it.
bool EstAdresseWeb(const QString& adresse);

} // namespace OperationsFiche
