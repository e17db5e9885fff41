/*
 * Carries the users file from text to editor inputs and back. ChargeFichier cuts the text into
 * user lines, LitLigne turns a line into ticks, ConstruitLigne rebuilds the line, and
 * EnregistreFichier hashes clear passwords and writes the whole. Ticks are tied to rights by
 * position only, so LitLigne and ConstruitLigne must be given the same list, normally the names
 * laid out by PlaceDroits. EnregistreFichier checks nothing itself: ControleUtilisateurs has to be
 * called before it.
 */
#include "app/LogiqueUtilisateurs.h"

#include "core/services/mot_de_passe.h"

#include <QSet>
#include <exception>

namespace LogiqueUtilisateurs {

namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString Marque = QStringLiteral("PROFILS_OK_PAR_DEFAUT");

constexpr int HauteurRangee = 220;
constexpr int LargeurColonne = 2500;

// Case is ignored because the case of a right in a user line tells writing from reading. Two
// rights that differ only by case could not be told apart there.
bool Contient(const QList<PlaceDroit>& droits, const QString& nom) {
    for (const PlaceDroit& d : droits)
        if (d.nom.compare(nom, Qt::CaseInsensitive) == 0) return true;
    return false;
}

} // namespace

QStringList DispositionDroits::Noms() const {
    QStringList noms;
    for (const PlaceDroit& d : droits) noms << d.nom;
    return noms;
}

DispositionDroits PlaceDroits(const QString& liste_profils, const QStringList& droits_tables, int x0, int y0,
                              int hauteur_cadre) {
    DispositionDroits dispo;
    int x = x0;
    int y = y0;
    const auto RangeeSuivante = [&] {
        y += HauteurRangee;
        // With y0 = 300 and a frame height of 1000 the limit is 700: rows stand at 300 and 520,
        // and the next, at 740, goes to the top of a new column.
        if (y > hauteur_cadre - 300) {
            x += LargeurColonne;
            y = y0;
        }
    };
    const auto Ajoute = [&](const QString& nom) {
        dispo.droits.append({nom, x, y});
        RangeeSuivante();
    };
    if (!liste_profils.isEmpty()) {
        for (const QString& categorie : liste_profils.split('|')) {
            const QStringList parties = categorie.split(':');
            // A category without ":" has no title of its own and gets "Profils". The title uses up
            // a row like a right does.
            dispo.titres.append({parties.size() >= 2 ? parties.at(1) : QStringLiteral("Profils"), x, y});
            RangeeSuivante();
            for (const QString& nom : parties.at(0).split(';')) {
                // An empty name keeps a blank row; any other name shows once.
                if (nom.isEmpty() || !Contient(dispo.droits, nom)) Ajoute(nom);
            }
        }
    }
    for (const QString& droit : droits_tables) {
        // "oui" and "non" are not offered as rights, and the super-user right has its own box,
        // placed after the last row.
        const QString minuscules = droit.toLower();
        if (droit.isEmpty() || minuscules == QLatin1String("oui") || minuscules == QLatin1String("non") ||
            minuscules == QLatin1String("superutilisateur") || Contient(dispo.droits, droit))
            continue;
        Ajoute(droit);
    }
    dispo.super_x = x + 220;
    dispo.super_y = y;
    return dispo;
}

int IndiceDroit(const QStringList& liste, const QString& droit, const QString& mode) {
    const auto acces = mode == QLatin1String("W") ? mot_de_passe::Acces::Ecriture : mot_de_passe::Acces::Lecture;
    for (int i = 0; i < liste.size(); ++i)
        if (mot_de_passe::ChampDuDroit(liste.at(i), acces) == droit) return i;
    return -1;
}

EtatUtilisateur LitLigne(const QString& ligne, const QStringList& droits, int& couleur) {
    EtatUtilisateur etat;
    etat.ecriture = QList<bool>(droits.size(), false);
    etat.lecture = QList<bool>(droits.size(), false);
    const QStringList champs = ligne.split('\t');
    etat.nom = champs.value(1);
    etat.champ_mot_de_passe = champs.value(2);
    for (int i = 3; i < champs.size(); ++i) {
        const QString& champ = champs.at(i);
        // Blank rows are part of droits with an empty name, so an empty field must not reach the
        // search.
        if (champ.isEmpty()) continue;
        bool nombre = false;
        const int valeur = champ.toInt(&nombre);
        // Numbers are tested before rights, so a right made only of digits would be read as a
        // colour. Without a numeric field, couleur keeps the caller's value; with several, the
        // last one wins.
        if (nombre) {
            couleur = valeur;
        } else if (mot_de_passe::EstChampSuperUtilisateur(champ)) {
            etat.super = true;
        } else if (const int e = IndiceDroit(droits, champ, QStringLiteral("W")); e >= 0) {
            // The right to write includes reading, so both boxes are ticked although the line
            // holds a single field.
            etat.ecriture[e] = true;
            etat.lecture[e] = true;
        } else if (const int l = IndiceDroit(droits, champ, QStringLiteral("R")); l >= 0) {
            etat.lecture[l] = true;
        }
    }
    return etat;
}

QString ConstruitLigne(const EtatUtilisateur& etat, const QStringList& droits, int couleur) {
    const bool defaut = etat.nom.toUpper() == QLatin1String("DEFAUT");
    QString ligne = QStringLiteral("USER\t") + etat.nom + '\t' + (defaut ? QString() : etat.champ_mot_de_passe) +
                    '\t' + QString::number(couleur);
    for (int i = 0; i < droits.size(); ++i) {
        if (droits.at(i).isEmpty()) continue;
        // One field per right, writing first. With colour 255, writing on Devis and reading on
        // Stock, the line ends with 255, DEVIS, stock, separated by TABs. value(i) reads as false
        // when the tick list is shorter than droits.
        if (etat.ecriture.value(i))
            ligne += '\t' + mot_de_passe::ChampDuDroit(droits.at(i), mot_de_passe::Acces::Ecriture);
        else if (etat.lecture.value(i))
            ligne += '\t' + mot_de_passe::ChampDuDroit(droits.at(i), mot_de_passe::Acces::Lecture);
    }
    if (etat.super) ligne += '\t' + QLatin1String(mot_de_passe::ChampSuperUtilisateur);
    return ligne;
}

QString FiltreNom(const QString& nom, int& curseur) {
    QString garde;
    for (const QChar c : nom) {
        const char16_t u = c.unicode();
        // The range "A" to "z" also lets through the signs between the two alphabets, such as "_".
        // Accented letters go: "Dupré-2" becomes "Dupr2", and a cursor at 7 moves to 5. A TAB is
        // dropped too, which would otherwise split the user line.
        if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'z') || u == ' ') garde += c;
    }
    if (curseur > garde.size()) curseur = garde.size();
    return garde;
}

bool EstSuperUtilisateur(const QString& ligne) {
    const QStringList champs = ligne.split('\t');
    // Starts after the name and password fields, so a user merely named like the right is not
    // taken for a super user.
    for (int i = 3; i < champs.size(); ++i)
        if (mot_de_passe::EstChampSuperUtilisateur(champs.at(i))) return true;
    return false;
}

ResultatControle ControleUtilisateurs(const QStringList& noms, const QStringList& lignes) {
    for (const QString& nom : noms)
        if (nom.isEmpty()) return {Controle::SansNom, QString()};
    QSet<QString> vus;
    for (const QString& nom : noms) {
        const QString cle = nom.toUpper();
        // The name returned is the second of the pair, as typed: "Paul" then "PAUL" reports
        // "PAUL".
        if (vus.contains(cle)) return {Controle::Doublon, nom};
        vus.insert(cle);
    }
    for (const QString& ligne : lignes)
        if (EstSuperUtilisateur(ligne)) return {};
    return {Controle::SansSuperUtilisateur, QString()};
}

ContenuFichier DecoupeFichier(const QString& texte) {
    ContenuFichier contenu;
    for (const QString& ligne : texte.split(CRLF)) {
        const QStringList champs = ligne.split('\t');
        // Also skips the blank lines that TexteFichier puts before each user.
        if (champs.size() < 2) continue;
        if (champs.at(0) == QLatin1String("USER")) {
            if (champs.size() >= 3) contenu.lignes << ligne;
        } else if (champs.at(0) == Marque) {
            contenu.ProfilsParDefaut = champs.at(1);
        }
    }
    return contenu;
}

QString TexteFichier(const QString& profils, const QStringList& lignes) {
    QString texte = Marque + '\t' + profils + CRLF;
    for (const QString& ligne : lignes) texte += CRLF + ligne + CRLF;
    return texte;
}

QString ProtegeMotDePasse(const QString& ligne) {
    QStringList champs = ligne.split('\t');
    if (champs.size() < 3 || champs.at(0) != QLatin1String("USER")) return ligne;
    const QString& champ = champs.at(2);
    // A field already hashed is left as it is; hashing it again at each save would make the
    // password unusable. An empty field stays empty.
    if (champ.isEmpty() || mot_de_passe::IsMotDePasseHache(champ)) return ligne;
    champs[2] = mot_de_passe::HacheMotDePasse(champ);
    return champs.join('\t');
}

std::optional<ContenuFichier> ChargeFichier() {
    try {
        return DecoupeFichier(mot_de_passe::LitFichierUtilisateurs());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QString EnregistreFichier(const QString& profils, const QStringList& lignes) {
    try {
        QStringList protegees;
        // All lines are hashed and the text is built before the write starts, so a failure while
        // hashing leaves the file untouched.
        for (const QString& ligne : lignes) protegees << ProtegeMotDePasse(ligne);
        mot_de_passe::EcritFichierUtilisateurs(TexteFichier(profils, protegees));
        return QString();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

} // namespace LogiqueUtilisateurs
