/*
 * Reads the tab-separated tables of drawing types into one catalogue that the whole run shares.
 * Initialisation empties it, then ChargeTypesDessins takes the main table and the MEP one in that
 * order, turns each row into a ClassTypeDessin and hands it to AjouteTypeDessin. A fault in a row
 * travels up as an exception and ends the whole load, while a missing file or column ends only its
 * own table. Types are held by shared pointers, so a caller that keeps one still has it after the
 * catalogue is read again.
 */
#include "plans/ClassCartographie.h"

#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/modele/ClassTable.h"
#include "platform/Messages.h"

#include <QHash>
#include <cmath>
#include <stdexcept>

// The static is built on the first call, and callers get the same object by reference.
ClassCartographie& G_Cartographie() {
    static ClassCartographie catalogue;
    return catalogue;
}

namespace {

// Thrown from inside the row reading to leave all its levels at once; Initialisation catches it
// and answers false.
struct LectureInterrompue : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A regional decimal number, or a whole number written "&H" in hexadecimal.
bool LitNombre(const QString& cellule, double& valeur) {
    // "&H1F" is cut to "1F" and read in base 16 as 31. A bare "&H" goes on to the decimal reading.
    // When nothing reads, valeur keeps what the caller put there.
    if (cellule.startsWith(QLatin1String("&H"), Qt::CaseInsensitive) && cellule.size() > 2) {
        bool ok = false;
        const qlonglong v = cellule.mid(2).toLongLong(&ok, 16);
        if (ok) valeur = double(v);
        return ok;
    }
    bool ok = false;
    const double v = Nombres::Lit(cellule, &ok);
    if (ok) valeur = v;
    return ok;
}

// A number no 32-bit value holds reads as 0, as a cell that is not a number does; trop_grand
// then says so, for the user to be told.
long Entier(const QString& cellule, bool& trop_grand) {
    double v = 0;
    trop_grand = false;
    if (!LitNombre(cellule, v)) return 0;
    // Written as a negated test so that a NaN, which fails any comparison, is refused along with
    // numbers beyond the limit on either side.
    if (!(std::fabs(v) <= 2147483647.0)) {
        trop_grand = true;
        return 0;
    }
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return long(std::nearbyint(v));
}

} // namespace

TypeDessin ClassCartographie::Type(const QString& nom) const {
    return TypesDessins.Contains(nom) ? TypesDessins.Item(nom) : nullptr;
}

bool ClassCartographie::Initialisation() {
    TypesDessins = Collection<TypeDessin>();
    try {
        if (!NomTable_TypesDessins.isEmpty()) ChargeTypesDessins(NomTable_TypesDessins, QString());
        if (!NomTable_TypesDessinsMEP.isEmpty()) ChargeTypesDessins(NomTable_TypesDessinsMEP, QStringLiteral("MEP"));
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void ClassCartographie::ChargeTypesDessins(const QString& nom_table, const QString& bibliotheque) {
    auto& tables = G_frmMain().G_ListeTables;
    // An undeclared table stops the load, whereas a declared table whose file is absent or empty
    // just adds no type.
    if (!tables.Contains(nom_table)) throw LectureInterrompue("table de types absente");
    const QString nom_fichier = tables.Item(nom_table)->NomFichier;
    const QString chemin = G_frmMain().G_AppPath + '\\' + nom_fichier;
    if (!Divers::FichierExiste(chemin)) return;
    const std::optional<QString> texte = Disque::LitTexte(chemin);
    if (!texte || texte->isEmpty()) return;
    QStringList lignes = texte->split(QStringLiteral("\r\n"));
    const QStringList entete = lignes.takeFirst().split('\t');
    QHash<QString, int> position;
    // The first column is passed over, so position 0 never stands for a recorded one. That makes 0
    // usable as the default in the cell reader below, whose callers check first that the column
    // exists.
    for (int i = 1; i < entete.size(); ++i) position[entete[i]] = i;
    static const QStringList requises = {"Nom",          "ModeSaisie", "AvecHauteur", "Unite",
                                         "Couche",       "Forme",      "CoulContour", "StyleContour",
                                         "CoulRempl",    "ModeRempl",  "Epaisseur",   "UnitEpais"};
    for (const QString& c : requises)
        if (!position.contains(c)) {
            Plateforme::MsgBox("Erreur chargement types dessins " + nom_fichier + ": colonne absente !");
            return;
        }
    QString chapitre;
    // The cells whose number is too big, told once the table is read.
    QStringList trop_grands;
    for (const QString& ligne : lignes) {
        const QStringList cellules = ligne.split('\t');
        // Passes over lines without a tab, such as the empty one after a final line break.
        if (cellules.size() < 2) continue;
        auto cellule = [&](const QString& colonne) -> QString {
            const int p = position.value(colonne, 0);
            // A row shorter than its header throws, and the rows after it and the table after this
            // one are not read.
            if (p >= cellules.size()) throw LectureInterrompue("cellule absente");
            return cellules[p];
        };
        auto optionnelle = [&](const QString& colonne, const QString& defaut) {
            return position.contains(colonne) ? cellule(colonne) : defaut;
        };
        if (cellule("Nom").isEmpty()) continue;
        auto t = std::make_shared<ClassTypeDessin>();
        t->Nom = cellule("Nom");
        // A chapter row names the chapter of the rows that follow, up to the next such row, and
        // belongs to it itself.
        if (position.contains("DebutChapitre") && cellule("DebutChapitre") == QLatin1String("OUI")) {
            chapitre = t->Nom;
            t->TitreChapitre = true;
        }
        t->ModeSaisie = cellule("ModeSaisie");
        t->AvecHauteur = cellule("AvecHauteur");
        t->AvecLargeur = optionnelle("AvecLargeur", "-");
        t->AvecPente = optionnelle("AvecPente", "-");
        t->unite = cellule("Unite");
        t->Forme = cellule("Forme");
        const auto entier = [&](const QString& colonne) {
            bool trop_grand = false;
            const QString texte = cellule(colonne);
            const long v = Entier(texte, trop_grand);
            if (trop_grand) trop_grands << QString::fromUtf8("type « %1 », colonne %2 : %3").arg(t->Nom, colonne, texte);
            return v;
        };
        t->Couche = entier("Couche");
        t->CoulContour = entier("CoulContour");
        t->StyleContour = cellule("StyleContour");
        t->CoulRempl = entier("CoulRempl");
        t->ModeRempl = cellule("ModeRempl");
        double epaisseur = 0;
        // A thickness that does not read leaves the field at its initial 0.
        if (LitNombre(cellule("Epaisseur"), epaisseur)) t->Epaisseur = epaisseur;
        t->UnitEpais = cellule("UnitEpais");
        t->MatDefaut = optionnelle("MatDefaut", QString());
        t->chapitre = chapitre;
        t->Bibliotheque = bibliotheque;
        AjouteTypeDessin(t);
    }
    if (!trop_grands.isEmpty()) {
        // With 13 numbers too big, ten are listed and the last line says that 3 others remain.
        constexpr qsizetype Montres = 10;
        QStringList liste = trop_grands.mid(0, Montres);
        if (trop_grands.size() > Montres) liste << QString::fromUtf8("… et %1 autre(s)").arg(trop_grands.size() - Montres);
        Plateforme::MsgBox(QString::fromUtf8("Types dessins %1 : nombre trop grand (plus de 2147483647), lu comme 0 :")
                               .arg(nom_fichier) +
                           "\r\n" + liste.join("\r\n"));
    }
}

// A name the catalogue refuses is told to the user and left out, and the load goes on.
void ClassCartographie::AjouteTypeDessin(const TypeDessin& type) {
    if (!TypesDessins.Add(type, type->Nom))
        Plateforme::MsgBox("Erreur lors du chargement des types de dessin (" + type->Nom + ")\r\n" +
                           "Cause probable: duplication de clé");
}
