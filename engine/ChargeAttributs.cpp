// "ATTRIBUT" lines: the fields of the current table, their type prefixes, and the fields
// generated from the values of another table ("LISTE_ATTR:").
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassDescAttrInternet.h"
#include "core/modele/ClassTable.h"
#include "core/Disque.h"
#include "core/services/DiversFichiers.h"
#include "core/services/DiversTextes.h"
#include "core/EtatApplication.h"
#include "engine/ChargementBD2.h"

#include <QSet>
#include <limits>

namespace ChargementBD2 {

namespace {

const QString PrefixeListeAttr = QStringLiteral("LISTE_ATTR:");

// The next field index as the 16-bit index that the field receives.
short Indice16(int indice) {
    if (indice < std::numeric_limits<short>::min() || indice > std::numeric_limits<short>::max())
        throw ErreurChargement("indice de champ hors limites");
    return static_cast<short>(indice);
}

void AvanceIndice(EtatChargement& etat) {
    etat.IndiceAttributSuivant = Indice16(etat.IndiceAttributSuivant + 1);
}

// Initialisation, its 16-bit overflow of the widths reported as a failure of the line.
void Initialise(ClassAttribut& attribut, const QString& libelle, const QString& nom, const QString& type,
                short longueur, short indice) {
    try {
        attribut.Initialisation(libelle, nom, type, longueur, indice);
    } catch (const std::overflow_error& e) {
        throw ErreurChargement(e.what());
    }
}

void AjouteAuTable(ClassTable& table, const std::shared_ptr<ClassAttribut>& attribut) {
    if (!table.ListeAttribut.Add(attribut, attribut->Nom))
        throw ErreurChargement("champ déjà présent: " + attribut->Nom.toStdString());
}

const QString& Partie(const QStringList& parties, int i) {
    if (i >= parties.size()) throw ErreurChargement("partie absente");
    return parties.at(i);
}

// Position (0-based) of a field's values in the rows of a table file: the header names the
// columns, so a file written under an older field list is read by name as its conversion
// would map it; -1 when the file holds no such column.
qsizetype ColonneDuChamp(const QStringList& entete, const ClassAttribut& attribut) {
    if (entete.isEmpty()) return attribut.indice - 1;
    for (qsizetype i = 0; i < entete.size(); ++i)
        if (entete.at(i).compare(attribut.Nom, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// The distinct non-empty values of one field over the rows of a table's data file, in file
// order, the table's initial filter applied and cell style tags removed; values that differ
// only in case count once. A table or field that is not declared is a failure; a file that
// cannot be read, or whose rows do not hold the columns, gives no value.
QStringList ValeursDuChamp(const EtatChargement& etat, const QString& nom_table, const QString& nom_attr) {
    const auto* table = etat.liste_table.Find(nom_table);
    if (!table) throw ErreurChargement("table absente: " + nom_table.toStdString());
    const ClassTable& t = **table;
    const auto* champ = t.ListeAttribut.Find(nom_attr);
    if (!champ) throw ErreurChargement("champ absent: " + nom_attr.toStdString());

    const std::optional<QString> contenu = Disque::LitTexte(G_frmMain().G_AppPath + "\\" + t.NomFichier);
    if (!contenu || contenu->isEmpty()) return {};
    QStringList lignes = contenu->split(QStringLiteral("\r\n"));
    QStringList entete;
    if (lignes.front().startsWith(QLatin1String("EnTeTe:"))) {
        entete = lignes.takeFirst().mid(7).split('\t');
    }

    const qsizetype colonne = ColonneDuChamp(entete, **champ);
    qsizetype colonne_filtre = -1;
    QString valeur_filtre;
    if (!t.FiltreInitial.isEmpty()) {
        const QStringList filtre = t.FiltreInitial.split('=');
        const auto* champ_filtre = filtre.size() >= 2 ? t.ListeAttribut.Find(filtre.at(0)) : nullptr;
        if (!champ_filtre) return {};
        colonne_filtre = ColonneDuChamp(entete, **champ_filtre);
        valeur_filtre = filtre.at(1);
    }

    QStringList valeurs;
    QSet<QString> vues;
    for (const QString& ligne : lignes) {
        if (ligne.isEmpty()) continue;
        const QStringList champs = ligne.split('\t');
        // A row that lacks a column spoils the whole list, as the file reader gives none.
        if (colonne < 0 || colonne >= champs.size()) return {};
        if (!t.FiltreInitial.isEmpty()) {
            if (colonne_filtre < 0 || colonne_filtre >= champs.size()) return {};
            if (champs.at(colonne_filtre) != valeur_filtre) continue;
        }
        QString valeur = champs.at(colonne);
        if (!ligne.startsWith(QLatin1String("SsToTaUx:"))) valeur = Divers::RetireBalisesStyle(valeur);
        if (valeur.isEmpty()) continue;
        const QString cle = valeur.toCaseFolded();
        if (vues.contains(cle)) continue;
        vues.insert(cle);
        valeurs << valeur;
    }
    return valeurs;
}

// The type prefixes that the loader reads itself; the other type texts are kept as written.
void InterpreteType(EtatChargement& etat, ClassAttribut& attribut) {
    QString& type = attribut.TypeAttr;
    const QString debut = type.left(6).toUpper();
    if (debut == QLatin1String("TABLE:") || debut == QLatin1String("TABLO:")) {
        const QStringList parties = type.split(':');
        if (parties.size() >= 3) {
            attribut.TableIncustree = parties.at(2).toUpper() == QLatin1String("OUI");
            type = parties.at(0) + ':' + parties.at(1);
        } else {
            attribut.TableIncustree = false;
        }
    } else if (debut == QLatin1String("LISTE:")) {
        const QStringList parties = type.split(':');
        attribut.TableIncustree = false;
        attribut.FiltreTableListe.clear();
        if (parties.size() >= 3) {
            attribut.TableIncustree = parties.at(2).toUpper() == QLatin1String("OUI");
            type = parties.at(0) + ':' + parties.at(1);
        }
        if (parties.size() >= 4) attribut.FiltreTableListe = parties.at(3);
    } else if (type.left(17).toUpper() == QLatin1String("SAISIE_REF_STOCK:")) {
        etat.Etape([&] { etat.Table().AttrSaisieRefStock_present = true; });
    } else if (type.left(8) == QLatin1String("FORMULE:")) {
        auto formule = std::make_shared<ClassFormule>();
        formule->Formule = type.mid(8);
        formule->TypeFormule = QStringLiteral("FORMULE");
        attribut.ListeFormules.Add(formule);
        type = QStringLiteral("FORMULE");
    } else if (type.left(3).toUpper() == QLatin1String("IF:")) {
        QString texte = type;
        Divers::Remplace(texte, QStringLiteral("\\:"), QStringLiteral("Un2PoInT"));
        const QStringList parties = texte.split(':');
        auto formule = std::make_shared<ClassFormule>();
        etat.Etape([&] { formule->condition = Partie(parties, 1); });
        etat.Etape([&] { formule->Formule = Partie(parties, 2); });
        etat.Etape([&] { formule->FormuleFaux = Partie(parties, 3); });
        formule->TypeFormule = QStringLiteral("IF");
        attribut.ListeFormules.Add(formule);
        type = QStringLiteral("IF");
    } else if (type.left(9).toUpper() == QLatin1String("HERITAGE:")) {
        auto formule = std::make_shared<ClassFormule>();
        formule->Formule = type.mid(9);
        formule->TypeFormule = QStringLiteral("HERITAGE");
        attribut.ListeFormules.Add(formule);
        type = QStringLiteral("HERITAGE");
    }
}

// One field per value of the named field of another table; the template itself stays
// out of the table.
void GenereAttributs(EtatChargement& etat, const LigneParametre& ligne, const ClassAttribut& modele) {
    const QStringList parties = modele.Nom.split(':');
    QStringList valeurs;
    etat.Etape([&] { valeurs = ValeursDuChamp(etat, Partie(parties, 1), Partie(parties, 2)); });
    for (const QString& valeur : valeurs) {
        auto attribut = std::make_shared<ClassAttribut>();
        etat.AttributCourant = attribut;
        etat.Etape([&] {
            Initialise(*attribut, valeur, valeur, ligne.Champ(3), ligne.Entier16(4),
                       Indice16(etat.IndiceAttributSuivant));
        });
        // Generated fields stay off the web pages.
        attribut->DescInternet->SurInternet = false;
        attribut->DescInternet->DetailTablo = false;
        etat.Etape([&] { AjouteAuTable(etat.Table(), attribut); });
        etat.GroupeAttributs.append(attribut);
        etat.Etape([&] { AvanceIndice(etat); });
    }
}

} // namespace

bool ChargeLigneAttribut(EtatChargement& etat, const LigneParametre& ligne) {
    if (ligne.NbChamps() < 5 || ligne.MotCle() != QLatin1String("ATTRIBUT")) return false;

    // The first field line of a table brings the internal key before its own field.
    if (etat.IndiceAttributSuivant == 1) {
        etat.Etape([&] {
            try {
                etat.Table().CreerCleInterne();
            } catch (const ErreurCollection& e) {
                throw ErreurChargement(e.what());
            }
        });
        etat.IndiceAttributSuivant = 2;
    }

    auto attribut = std::make_shared<ClassAttribut>();
    etat.AttributCourant = attribut;
    etat.Etape([&] {
        Initialise(*attribut, ligne.Champ(1), ligne.Champ(2), ligne.Champ(3), ligne.Entier16(4),
                   Indice16(etat.IndiceAttributSuivant));
    });
    etat.GroupeAttributs.clear();
    InterpreteType(etat, *attribut);

    if (attribut->Nom.left(PrefixeListeAttr.size()) == PrefixeListeAttr) {
        GenereAttributs(etat, ligne, *attribut);
    } else {
        etat.Etape([&] { AjouteAuTable(etat.Table(), attribut); });
        etat.Etape([&] { AvanceIndice(etat); });
    }
    return true;
}

} // namespace ChargementBD2
