/*
 * Turns a reference into a value for the record form. A name without a point is sought among the
 * record's fields, then among the built-in date names, and otherwise stands for itself. A pointed
 * one reads the parent record, a child grid on the form, or linked child data through the
 * database. RemplaceCrochets sends the names found in a text through this same path.
 */
#include "recordform/ReferencesFiche.h"

#include "core/Dates.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/OutilsHTML.h"
#include "core/services/DiversTextes.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "recordform/ControlInfo.h"

#include <QDate>
#include <stdexcept>

namespace ReferencesFiche {

// "12.5" becomes "125" without its point, which is numeric, so it is no reference; "OBJET.NOM"
// gives "OBJET" and "NOM". Parts after the second are ignored, and on false the two outputs are
// left untouched.
bool EstPointee(const QString& reference, QString* premiere, QString* seconde) {
    const QStringList parties = reference.split('.');
    if (parties.size() < 2) return false;
    QString sans_points = reference;
    sans_points.remove('.');
    if (Nombres::EstNumerique(sans_points)) return false;
    if (premiere) *premiere = parties.at(0);
    if (seconde) *seconde = parties.at(1);
    return true;
}

QString SeparateurLien(const QString& operateur) {
    if (operateur == QLatin1String("TEXTE_STR_FILS") || operateur == QLatin1String("TEXTE_STR_LISTE_FILS") ||
        operateur == QLatin1String("LISTE_HTML_PHOTOS"))
        return QStringLiteral(";");
    // No separator: the child values are run together.
    if (operateur == QLatin1String("LISTE_STRCAT_FILS")) return QString();
    return QStringLiteral(", ");
}

double Extreme(const QStringList& valeurs, bool plus_grand) {
    bool trouve = false;
    double r = 0;
    for (const QString& v : valeurs) {
        bool ok = false;
        const double n = Nombres::Lit(v, &ok);
        if (!ok) continue;
        // The first number read replaces r whatever its value; otherwise the starting 0 would win
        // as the smallest of 5 and 8.
        if (!trouve || (plus_grand ? n > r : n < r)) r = n;
        trouve = true;
    }
    return r;
}

} // namespace ReferencesFiche

namespace {

double EnNombre(const QString& v) {
    bool ok = false;
    const double n = Nombres::Lit(v, &ok);
    return ok ? n : 0;
}

// Only "DOUBLE" converts, and text that is not a number then gives 0; other output types get the
// text unchanged.
QVariant Sortie(const QString& v, const QString& type_sortie) {
    if (type_sortie == QLatin1String("DOUBLE")) return EnNombre(v);
    return v;
}

// Being noreturn, it lets callers use a pointer straight after the test that calls it.
[[noreturn]] void Echec(const QString& texte) { throw std::runtime_error(texte.toStdString()); }

} // namespace

// ---- Attribute references ----

QVariant ControlInfo::GetValAttrGeneral(const QString& nom_attr_gene, const QString& TypeSortie,
                                        const QString& operateur) {
    QString premiere, seconde;
    if (!ReferencesFiche::EstPointee(nom_attr_gene, &premiere, &seconde)) {
        // The record's own fields come first, so a field bearing a built-in name hides that name.
        // Field numbers start at 1 and the value list at 0, hence the -1 here and below.
        if (m_table)
            for (int j = 0; j < m_nb_attributs; ++j)
                if (m_attributs[j]->Nom.compare(nom_attr_gene, Qt::CaseInsensitive) == 0)
                    return Sortie(m_valeurs.value(m_attributs[j]->indice - 1), TypeSortie);
        const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        // Unlike field names, the built-in names are compared with their case.
        if (nom_attr_gene == QLatin1String("_DATE_COURANTE")) return Sortie(Dates::NormaliseDate(today), TypeSortie);
        if (nom_attr_gene == QLatin1String("_ANNEE_COURANTE")) {
            if (TypeSortie == QLatin1String("DOUBLE")) return double(QDate::currentDate().year());
            return QDate::currentDate().year();
        }
        if (nom_attr_gene == QLatin1String("_AN_COURANT"))
            return Sortie(Dates::AnneeDeDate(Dates::NormaliseDate(today)), TypeSortie);
        if (nom_attr_gene == QLatin1String("_MOIS_COURANT"))
            return Sortie(Dates::MoisDeDate(Dates::NormaliseDate(today)), TypeSortie);
        // A plain number or word used as an operand comes back as itself. An unknown name
        // therefore raises no error here, whereas the pointed references below throw.
        return Sortie(nom_attr_gene, TypeSortie);
    }

    // OBJET is tested before the record's fields, so in a pointed reference it means the parent
    // record even if a field has that name.
    if (premiere.compare(QLatin1String("OBJET"), Qt::CaseInsensitive) == 0) {
        if (!m_table_pere) Echec(QStringLiteral("Pas de table père pour ") + nom_attr_gene);
        const auto* a = m_table_pere->ListeAttribut.Find(seconde);
        // Find returns a pointer to the stored pointer, so both levels are tested.
        if (!a || !*a) Echec(QStringLiteral("Attribut père inconnu: ") + seconde);
        return Sortie(m_valeurs_pere.value((*a)->indice - 1), TypeSortie);
    }

    const ClassAttribut* attr = nullptr;
    for (int j = 0; j < m_nb_attributs && !attr; ++j)
        if (m_attributs[j]->Nom.compare(premiere, Qt::CaseInsensitive) == 0) attr = m_attributs[j];
    if (!attr) Echec(QStringLiteral("Attribut inconnu: ") + premiere);
    const QStringList type = attr->TypeAttr.split(':');
    // A type such as "TABLE:PIECES" gives the kind TABLE and the child table PIECES; a type
    // without a second part has no child to read.
    if (type.size() < 2) Echec(QStringLiteral("Attribut sans table fille: ") + premiere);
    const QString& genre = type.at(0);
    const QString& nom_fille = type.at(1);
    const QString valeur = m_valeurs.value(attr->indice - 1);

    if ((genre == QLatin1String("TABLE") || genre == QLatin1String("TABLO") || genre == QLatin1String("LISTE")) &&
        attr->TableIncustree) {
        const auto* fille = G_frmMain().G_ListeTables.Find(nom_fille);
        if (!fille || !*fille) Echec(QStringLiteral("Table inconnue: ") + nom_fille);
        const auto* colonne = (*fille)->ListeAttribut.Find(seconde);
        if (!colonne || !*colonne) Echec(QStringLiteral("Attribut inconnu: ") + seconde);
        const QString tag = QString::number(attr->indice);
        // The grid on the form is asked, so the result follows the rows it holds now. Its Tag
        // property must carry the field's number, which is how the grid is matched to the field.
        for (::ControlTableur* g : ControlTableur) {
            if (g->property("Tag").toString() != tag) continue;
            // Without an operator, a text request lists the column's values and other requests add
            // them up.
            if (TypeSortie == QLatin1String("STRING"))
                return g->GetCalculColonne((*colonne)->indice,
                                           operateur.isEmpty() ? QStringLiteral("LISTE_STR_FILS") : operateur);
            return EnNombre(
                g->GetCalculColonne((*colonne)->indice, operateur.isEmpty() ? QStringLiteral("SOMME_FILS") : operateur));
        }
        return QString();
    }

    // A child record or a child table kept in its own file.
    const QStringList paire = valeur.split('|');
    // The value is "text|instance number". Without the bar there is no child to look up, and the
    // result is an empty text, or 0 for DOUBLE.
    if (paire.size() < 2) return Sortie(QString(), TypeSortie);
    ControlBD* bd = G_frmMain().ControlBD;
    if (!bd) Echec(QStringLiteral("Pas de base de données"));
    const bool extreme = TypeSortie == QLatin1String("DOUBLE") &&
                         (operateur == QLatin1String("MIN_FILS") || operateur == QLatin1String("MAX_FILS"));
    // The smallest or largest of the child values, not their sum: read them as a list.
    const QString separateur = extreme ? QStringLiteral("\t") : ReferencesFiche::SeparateurLien(operateur);
    // For an extreme, children worth 4, 9 and 7 are requested as text joined by TAB, then split
    // again, so MAX_FILS gives 9. Other operators take the database's result as it comes.
    const QString texte = bd->GetValAttributDistant(m_table.get(), attr->Nom, genre, nom_fille, seconde, paire.at(1),
                                                    valeur, extreme ? QStringLiteral("STRING") : TypeSortie,
                                                    m_dossier_pere, separateur)
                              .toString();
    if (extreme) return ReferencesFiche::Extreme(texte.split('\t'), operateur == QLatin1String("MAX_FILS"));
    if (operateur == QLatin1String("LISTE_HTML_PHOTOS")) {
        // The photos are sought under the parent table's folder when there is a parent, else under
        // the record's own.
        const QString dossier = (m_table_pere ? m_table_pere->dossier : m_table->dossier) + QStringLiteral("\\Photos");
        return OutilsHTML::BalisePhotoHtml(texte, dossier);
    }
    return Sortie(texte, TypeSortie);
}

QString ControlInfo::RemplaceAttrDansTexte(const QString& texte) { return RemplaceCrochets(texte, false); }

QString ControlInfo::RemplaceCrochets(const QString& texte, bool encode_requete) {
    // Each name is read as STRING with no operator, so a child grid gives its list of values and a
    // linked list is joined with ", ".
    return Divers::RemplaceCrochets(
        texte, [this](const QString& nom) { return GetValAttrGeneral(nom, QStringLiteral("STRING"), QString()).toString(); },
        encode_requete, encode_requete);
}
