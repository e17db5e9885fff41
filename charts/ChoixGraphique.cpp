/*
 * Turns a chart description stored in a record into an open chart window. The callback checks its
 * arguments, lets the user pick a record and takes the description and title from the chosen row's
 * cells. AfficheGraphique then finds the described table, has GraphiqueDeDescription build the
 * chart, reads the table's rows and runs the window.
 */
#include "charts/ChoixGraphique.h"

#include "charts/calcul/ValeurDescGraphique.h"
#include "charts/frmGraphique.h"
#include "core/ClassUneAdresse.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/modele/ClassUnGraphique.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "grid/FonctionsTableur.h"
#include "grid/liaison/frmEditTableFils.h"
#include "platform/Messages.h"

namespace ChoixGraphique {

// Rewrites the value as a declaration line: date DateFac, amount Montant and category Type give
// "GRAPHIQUE_TABLE_MENSUEL:DateFac:Montant:Type". The category table's three words follow only
// when TableComplete accepts them.
std::shared_ptr<ClassUnGraphique> GraphiqueDeDescription(const QString& desc, const QString& titre) {
    const ValeurDescGraphique v = ValeurDescGraphique::Lit(desc);
    if (v.date.isEmpty()) return nullptr;
    QStringList mots = {QStringLiteral("GRAPHIQUE_TABLE_MENSUEL"), v.date, v.montant, v.categ};
    if (v.TableComplete()) mots << v.table << v.attr_nom << v.attr_couleur;
    auto g = std::make_shared<ClassUnGraphique>();
    // An empty title becomes "Graphique" in this argument only; TitreGraphique, set afterwards,
    // keeps the title as given.
    g->InitDescGraphique(titre.isEmpty() ? QStringLiteral("Graphique") : titre, mots.join(':'));
    g->TitreGraphique = titre;
    return g;
}

void AfficheGraphique(ControlTableur& tableur, const QString& nom_table, const QString& desc, const QString& titre) {
    const EtatApplication& e = G_frmMain();
    const auto* t = e.G_ListeTables.Find(nom_table);
    const auto g = GraphiqueDeDescription(desc, titre);
    // Nothing drawn is said, and why.
    const auto refus = [](const QString& texte) {
        Plateforme::MsgBox(texte, Plateforme::Boutons::OK, QStringLiteral("Attention"));
    };
    // Find gives a pointer to the stored pointer, so both the entry and what it holds are tested
    // before use.
    if (!t || !*t) return refus(QStringLiteral("Le graphique choisi porte sur la table ") + nom_table +
                                QStringLiteral(", qui n'existe pas : il ne peut pas être tracé."));
    if (!g)
        return refus(QStringLiteral("Le graphique choisi ne nomme pas de champ date (sa description est vide ou "
                                    "incomplète) : il ne peut pas être tracé."));
    if (!e.ControlBD) return;
    const QString lignes = e.ControlBD->GetContenuUneBD(e.G_AppPath + '\\' + (*t)->NomFichier, **t, true);
    frmGraphique f(&tableur);
    QString sommaire;
    // The window gets the rows already read and a list of this one chart; exec then blocks until
    // it is closed.
    f.Initialisation(nom_table, {g}, sommaire, true, lignes);
    f.exec();
}

void CallbackCHOIX_GRAPHIQUE(ControlTableur& tableur, const ArgsRappel& args) {
    const QStringList champs = args.desc.split(QLatin1Char(':'));
    // A description meant for another function, or one without a description field, is passed over
    // without a message.
    if (champs.size() < 2 || champs.at(0) != QLatin1String("CHOIX_GRAPHIQUE")) return;
    const QStringList parties = champs.at(1).split(QLatin1Char(';'));
    if (parties.size() < 2) return;
    const auto erreur = [] {
        Plateforme::MsgBox(QStringLiteral("Erreur callback CHOIX_GRAPHIQUE"), Plateforme::Boutons::OK,
                           QStringLiteral("Attention"));
    };
    const auto* t = G_frmMain().G_ListeTables.Find(parties.at(0));
    const auto* attr_desc = t ? (*t)->ListeAttribut.Find(parties.at(1)) : nullptr;
    const auto* attr_titre = t && parties.size() > 2 ? (*t)->ListeAttribut.Find(parties.at(2)) : nullptr;
    // The title field may be left out, but once named it has to exist.
    if (!t || !attr_desc || (parties.size() > 2 && !attr_titre)) return erreur();
    ClassUneAdresse sortie;
    ArgsTableFils a;
    a.mode_fonctionnement = QStringLiteral("SUPER_DICO");
    a.lib_table = (*t)->Libelle;
    a.nom_table = (*t)->NomTable;
    frmEditTableFils::Ouvre(a, sortie);
    // Nothing was chosen: leaves without a message.
    if (sortie.Selection.isEmpty()) return;
    const QStringList cellules = sortie.Selection.split(QLatin1Char('\t'));
    // Field numbers start at 1 and cells at 0, so a field of indice 3 is read from cell 2. The
    // range test covers a row with fewer cells than the table has fields.
    const int i = (*attr_desc)->indice - 1;
    if (i < 0 || i >= cellules.size()) return erreur();
    QString titre;
    if (attr_titre) {
        const int j = (*attr_titre)->indice - 1;
        if (j < 0 || j >= cellules.size()) return erreur();
        titre = cellules.at(j);
    }
    // The described table is the one the field's type names ("DESC_GRAPHIQUE:table").
    const QString type = (*attr_desc)->TypeAttr;
    // 15 is the length of the prefix: "DESC_GRAPHIQUE:Ventes" gives "Ventes". Without it the
    // description concerns the table it is stored in.
    const QString decrite = type.startsWith(QLatin1String("DESC_GRAPHIQUE:")) ? type.mid(15) : (*t)->NomTable;
    AfficheGraphique(tableur, decrite, cellules.at(i), titre);
}

} // namespace ChoixGraphique
