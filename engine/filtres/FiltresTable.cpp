/*
 * Carries a table's filters between their objects and their text forms, and copies them for
 * temporary use. LitDescription comes first: it gives a filter the field and kind on which the
 * others depend, as GetDefinitionFiltres chooses the entry's form by kind and the two Applique
 * functions find the filter by field. Choices held in another table may be put off with ChoixALire
 * until LitChoix fetches them. Lists are shared handles, so a function that needs a list of its
 * own calls Nouvelle before filling it.
 */
#include "engine/filtres/FiltresTable.h"

#include "core/Nombres.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassTable.h"
#include "engine/ControlBD.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace FiltresTable {

namespace {

// Written by ValeurFiltreDefaut and recognised by AppliqueDefinition; both have to use the same
// text.
const QString EnteteColonnes = QStringLiteral("COLONNES_AFFICHEES:");

// An integer of the definition text; nothing for another text.
std::optional<short> LitEntier(const QString& texte) {
    // Whole numbers within the range of a short pass: 12.5 fails because its whole part is 12,
    // 40000 because it is above 32767. The negated range test also refuses NaN, for which both
    // comparisons are false.
    bool ok = false;
    const double v = Nombres::Lit(texte, &ok);
    // The range first: a number beyond 64 bits has no whole part to compare with.
    if (!ok || !(v >= std::numeric_limits<short>::min() && v <= std::numeric_limits<short>::max()) ||
        v != static_cast<double>(static_cast<long long>(v)))
        return std::nullopt;
    return static_cast<short>(v);
}

// Values of a part split at ";": none for an empty part.
QStringList Valeurs(const QString& partie) {
    // Splitting an empty text gives one empty string, which would otherwise be added as a picked
    // value.
    return partie.isEmpty() ? QStringList() : partie.split(';');
}

void CopieListe(const ListePartagee<QString>& source, ListePartagee<QString>& cible) {
    // The target may still share the source's list; without a new one, the loop would add to the
    // list it is walking.
    cible.Nouvelle();
    for (const QString& v : *source) cible.Add(v);
}

} // namespace

bool EstActif(const ClassUnFiltre& filtre) {
    return !filtre.ListeValeurs.isEmpty() || filtre.FiltrerLaDate || filtre.FiltrerNumerique;
}

bool UnFiltreActif(const ListeFiltres& liste) {
    for (const auto& f : liste)
        if (f && EstActif(*f)) return true;
    return false;
}

std::shared_ptr<ClassUnFiltre> CopieFiltre(const ClassUnFiltre& filtre) {
    // This copies the plain fields but leaves the list handles shared; the three calls below
    // detach them, so that picking values in the copy does not touch the original.
    auto copie = std::make_shared<ClassUnFiltre>(filtre);
    CopieListe(filtre.ListeChoix, copie->ListeChoix);
    CopieListe(filtre.ListeCommentChoix, copie->ListeCommentChoix);
    CopieListe(filtre.ListeValeurs, copie->ListeValeurs);
    return copie;
}

std::shared_ptr<ListeFiltres> CopieFiltres(const ListeFiltres& liste) {
    auto copie = std::make_shared<ListeFiltres>();
    for (const auto& f : liste)
        if (f) copie->Add(CopieFiltre(*f));
    return copie;
}

void RemplaceFiltres(ListeFiltres& cible, const ListeFiltres& source) {
    // Clearing the target would empty the source too if both were the same list.
    if (&cible == &source) return;
    cible.Clear();
    // The filters themselves are shared, not copied: a later change to one shows in both lists.
    for (const auto& f : source) cible.Add(f);
}

FiltreProvisoire::FiltreProvisoire(ClassTable& table, const QString& filtre_initial)
    : m_table(&table), m_filtres(table.ListeDesFiltres), m_filtre_initial(table.FiltreInitial),
      m_deja_initialise(table.FiltreDejaInitialise) {
    // m_filtres already holds the table's own list, so the table can be given a new one and the
    // old stays intact for Remet. The copies keep their keys; null entries are left out.
    table.ListeDesFiltres.Nouvelle();
    for (qsizetype i = 0; i < m_filtres.Count(); ++i) {
        const auto& f = m_filtres.at(i);
        if (f) table.ListeDesFiltres.Add(CopieFiltre(*f), m_filtres.KeyAt(i));
    }
    table.FiltreInitial = filtre_initial;
    table.FiltreDejaInitialise = false;
}

void FiltreProvisoire::Remet() {
    // A null m_table means already restored, so the destructor does nothing after an explicit
    // Remet. Until then the table has to outlive this holder.
    if (!m_table) return;
    m_table->ListeDesFiltres = m_filtres;
    m_table->FiltreInitial = m_filtre_initial;
    m_table->FiltreDejaInitialise = m_deja_initialise;
    m_table = nullptr;
}

ClassUnFiltre* DernierFiltreDe(const ListeFiltres& liste, const QString& nom_attribut) {
    ClassUnFiltre* trouve = nullptr;
    for (const auto& f : liste)
        if (f && f->NomAttribut == nom_attribut) trouve = f.get();
    return trouve;
}

void DesactiveFiltres(const ListeFiltres& liste) {
    for (const auto& f : liste) {
        if (!f) continue;
        // Only the switches go off; the period and the bounds keep their values.
        f->FiltrerLaDate = false;
        f->FiltrerNumerique = false;
        f->ListeValeurs.Clear();
    }
}

QString GetDefinitionFiltres(const ListeFiltres& liste) {
    QString def;
    for (const auto& f : liste) {
        if (!f) continue;
        // The kind is tested before the state, so a date or numeric filter that is off writes
        // nothing, even if it has picked values. An active one on CODE from month 3 of 2024 with
        // an amplitude of 12 gives "FILTRE_DATE:CODE:3;2024;12" and a TAB. The TAB after the last
        // entry becomes an empty entry on reading, which AppliqueDefinition passes over.
        if (f->IsFiltreDate) {
            if (f->FiltrerLaDate)
                def += QStringLiteral("FILTRE_DATE:") + f->NomAttribut + ':' + QString::number(f->MoisDeb) + ';' +
                       QString::number(f->AnneeDeb) + ';' + QString::number(f->Amplitude) + '\t';
        } else if (f->IsFiltreNumerique) {
            if (f->FiltrerNumerique)
                def += QStringLiteral("FILTRE_NUMERIQUE:") + f->NomAttribut + ':' + Nombres::Format(f->ValMin) + ';' +
                       Nombres::Format(f->ValMax) + '\t';
        } else if (!f->ListeValeurs.isEmpty()) {
            QStringList valeurs;
            for (const QString& v : *f->ListeValeurs) valeurs << v;
            def += QStringLiteral("FILTRE_VALS:") + f->NomAttribut + ':' + valeurs.join(';') + '\t';
        }
    }
    return def;
}

// Adds to the state it finds: filters the text does not name stay as they are, and picked values
// pile up on those already there. A caller that wants only the text's choices has to switch the
// filters off beforehand, as DesactiveFiltres does.
bool AppliqueDefinition(const ListeFiltres& liste, const QString& def_filtre, QStringList* colonnes) {
    bool applique = false;
    for (const QString& entree : def_filtre.split('\t')) {
        if (entree.left(7) == QLatin1String("FILTRE_")) {
            const QStringList parties = entree.split(':');
            if (parties.size() < 3) continue;
            ClassUnFiltre* f = DernierFiltreDe(liste, parties.at(1));
            if (!f) continue;
            // Naming a known filter is enough for a true result, even if the values are refused
            // below.
            applique = true;
            const QStringList valeurs = Valeurs(parties.at(2));
            const QString& genre = parties.at(0);
            if (genre == QLatin1String("FILTRE_DATE") && valeurs.size() == 3) {
                const auto mois = LitEntier(valeurs.at(0)), annee = LitEntier(valeurs.at(1)),
                           amplitude = LitEntier(valeurs.at(2));
                // The writer never gives anything else; another text leaves the filter as it was.
                if (!mois || !annee || !amplitude) continue;
                f->FiltrerLaDate = true;
                f->MoisDeb = *mois;
                f->AnneeDeb = *annee;
                f->Amplitude = *amplitude;
            } else if (genre == QLatin1String("FILTRE_NUMERIQUE") && valeurs.size() == 2) {
                bool ok_min = false, ok_max = false;
                const double min = Nombres::Lit(valeurs.at(0), &ok_min), max = Nombres::Lit(valeurs.at(1), &ok_max);
                // Both bounds are read before either is stored, so a bad one leaves the whole
                // filter untouched.
                if (!ok_min || !ok_max) continue;
                f->FiltrerNumerique = true;
                f->ValMin = min;
                f->ValMax = max;
            } else if (genre == QLatin1String("FILTRE_VALS")) {
                for (const QString& v : valeurs) f->ListeValeurs.Add(v);
            }
        } else if (entree.left(EnteteColonnes.size()) == EnteteColonnes) {
            if (colonnes) colonnes->append(entree.mid(EnteteColonnes.size()));
        }
    }
    return applique;
}

void AppliqueFiltreRapide(const ListeFiltres& liste, const QString& texte) {
    if (texte.isEmpty()) return;
    for (const QString& entree : texte.split('&')) {
        const QStringList nom_valeurs = entree.split('=');
        // In "TYPE=A;B&ETAT=" the filter on TYPE gets A and B; "ETAT=" still has two parts but
        // adds nothing.
        if (nom_valeurs.size() != 2) continue;
        ClassUnFiltre* f = DernierFiltreDe(liste, nom_valeurs.at(0));
        if (!f) continue;
        for (const QString& v : Valeurs(nom_valeurs.at(1))) f->ListeValeurs.Add(v);
    }
}

namespace {

// The choices of a "FILTRE_TABLE" filter of description parts p, from the other table.
void LitChoixTable(ClassUnFiltre& filtre, const QStringList& p, ControlBD& bd) {
    // Needs at least four parts, which LitDescription checks. With exactly four there is no label
    // field, and the labels become the very same list as the choices.
    if (p.size() == 4) {
        *filtre.ListeChoix = bd.GetListeValAttr(p.at(2), p.at(3), false, false, QString(), nullptr);
        filtre.ListeCommentChoix = filtre.ListeChoix;
    } else {
        // An earlier four-part reading may have left both handles on one list; without a new one,
        // labels and choices would be written over each other.
        filtre.ListeCommentChoix.Nouvelle();
        *filtre.ListeChoix = bd.GetListeValAttr(p.at(2), p.at(3), false, false, p.at(4), &*filtre.ListeCommentChoix);
    }
}

} // namespace

void LitChoix(const ListeFiltres& liste, ControlBD& bd) {
    for (const auto& filtre : liste) {
        if (!filtre || !filtre->ChoixALire) continue;
        // Cleared before the reading, so a failed one is not tried again at the next call.
        filtre->ChoixALire = false;
        try {
            LitChoixTable(*filtre, filtre->DescFiltre.split(':'), bd);
        } catch (...) {
            // The other table lost the field since: no choices.
        }
    }
}

Lecture LitDescription(ClassUnFiltre& filtre, ControlBD& bd, const QString& table_affichee) {
    // Everything offered or picked earlier is dropped first, so a reading that stops halfway
    // leaves no old choices behind.
    filtre.ChoixALire = false;
    filtre.ListeChoix.Clear();
    filtre.ListeCommentChoix.Clear();
    filtre.ListeValeurs.Clear();
    const QStringList p = filtre.DescFiltre.split(':');
    // A split gives at least one part, so this holds for an empty description too. A kind not
    // listed below changes nothing more and returns Suite.
    const QString& genre = p.at(0);
    if (genre == QLatin1String("FILTRE")) {
        filtre.TrierValeurs = false;
        if (p.size() < 3) return Lecture::ErreurFormat;
        filtre.NomAttribut = p.at(1);
        // Fixed choices keep labels of their own.
        if (filtre.ListeCommentChoix.MemeListe(filtre.ListeChoix)) filtre.ListeCommentChoix.Nouvelle();
        // "FILTRE:ETAT:1;Ouvert:2;Clos" offers 1 and 2 under the labels Ouvert and Clos. A part
        // without ";" stops the reading, and the choices before it stay.
        for (qsizetype i = 2; i < p.size(); ++i) {
            const QStringList choix = p.at(i).split(';');
            if (choix.size() < 2) return Lecture::Arret;
            filtre.ListeChoix.Add(choix.at(0));
            filtre.ListeCommentChoix.Add(choix.at(1));
        }
    } else if (genre == QLatin1String("FILTRE_TABLE")) {
        if (p.size() < 4) return Lecture::Arret;
        filtre.NomAttribut = p.at(1);
        filtre.TrierValeurs = true;
        try {
            // The table being shown has its rows in hand: its own values are taken now.
            if (!table_affichee.isEmpty() && p.at(2).compare(table_affichee, Qt::CaseInsensitive) != 0) {
                // What the reading would refuse.
                const ClassTable& autre = *G_frmMain().G_ListeTables.Item(p.at(2));
                // Only the lookup matters, as an unknown field ends in the catch below. Part 3 is
                // the value field and part 4, when present, the label field; later parts are not
                // looked at.
                for (qsizetype i = 3; i < std::min<qsizetype>(p.size(), 5); ++i) (void)autre.ListeAttribut.Item(p.at(i));
                filtre.ChoixALire = true;
            } else {
                // Also taken when the caller names no shown table: the choices are then read at
                // once.
                LitChoixTable(filtre, p, bd);
            }
        } catch (...) {
            // The other table or its column does not exist.
            return Lecture::Arret;
        }
    } else if (genre == QLatin1String("FILTRE_DATE") || genre == QLatin1String("FILTRE_NUMERIQUE")) {
        if (p.size() < 2) return Lecture::Arret;
        filtre.NomAttribut = p.at(1);
        (genre == QLatin1String("FILTRE_DATE") ? filtre.IsFiltreDate : filtre.IsFiltreNumerique) = true;
        filtre.TrierValeurs = false;
    }
    return Lecture::Suite;
}

QString CleFiltreDefaut(const QString& utilisateur, const QString& nom_table) {
    return QStringLiteral("filtre_") + utilisateur + '_' + nom_table;
}

QString ValeurFiltreDefaut(const QString& def_filtre, bool memo_colonnes, const QString& colonnes_affichees,
                           bool& avec_colonnes) {
    avec_colonnes = !def_filtre.isEmpty() && memo_colonnes;
    // A definition from GetDefinitionFiltres already ends with a TAB, so the one added here makes
    // an empty entry between the two, which AppliqueDefinition ignores. Without a filter the
    // columns are not kept, even when asked for.
    return avec_colonnes ? def_filtre + '\t' + EnteteColonnes + colonnes_affichees : def_filtre;
}

} // namespace FiltresTable
