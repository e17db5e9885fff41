/*
 * Moves records between the database control and a form. Showing runs in a fixed order: find the
 * table and its parent, bind the form with Initialisation, set the lock, then build with
 * InitChamps, which keeps a lock set before it. Saving goes the other way: GetChamps gives the
 * text, the database control writes it, and the form's modified mark is cleared last. The picture,
 * curve and check-list functions cut a colon-separated description into parts and hand the result
 * to a hook or a widget.
 */
#include "recordform/ControlBDFiche.h"
#include "grid/liaison/ControlBDLiaison.h"

#include "controls/ControlCheckList.h"
#include "core/modele/EcartOnglet.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/formules/Formules.h"
#include "core/modele/ClassTable.h"
#include "engine/ControlBD.h"
#include "platform/FinProgramme.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "recordform/ControlInfo.h"

namespace {

// Null for an unknown name and also for a list entry that holds no table, so callers have one test
// to make.
std::shared_ptr<ClassTable> Table(const QString& nom) {
    auto* t = G_frmMain().G_ListeTables.Find(nom);
    return t ? *t : nullptr;
}

void NonTrouvee(const char* operation, const QString& nom) {
    Plateforme::MsgBox(QString::fromLatin1(operation) + QStringLiteral(": Table ") + nom + QStringLiteral(" non trouvee !!"),
                       Plateforme::Boutons::OK, QStringLiteral("Attention"));
}

// A record's table and its parent's, both in the list; both null after the message.
std::pair<std::shared_ptr<ClassTable>, std::shared_ptr<ClassTable>> TableEtPere(const char* operation, const QString& nom,
                                                                              const QString& nom_pere) {
    auto table = Table(nom);
    auto pere = Table(nom_pere);
    if (table && pere) return {table, pere};
    // The record's own table is named first; the parent's name appears only when that table was
    // found.
    NonTrouvee(operation, !table ? nom : nom_pere);
    return {nullptr, nullptr};
}

// The form is written only when its table and its parent may both be.
bool Ecriture(const ClassTable& table, const ClassTable& pere) {
    // The parent's ModeEcriture takes no part in the decision; its two Modification flags do.
    return table.ModeEcriture && table.Modification && table.Modification_tmp && pere.Modification &&
           pere.Modification_tmp;
}

// "WxH" in hundreds of twips.
bool Taille(const QString& texte, int& largeur, int& hauteur) {
    // "120x80" gives 12000 by 8000 twips. The outputs may already have changed when the result is
    // false, so they count only on true.
    const QStringList p = texte.split('x');
    bool ok1 = false, ok2 = false;
    if (p.size() != 2) return false;
    largeur = p[0].trimmed().toInt(&ok1) * 100;
    hauteur = p[1].trimmed().toInt(&ok2) * 100;
    return ok1 && ok2;
}

} // namespace

QString ControlBDFiche::CheminInfos(const QString& dossier_pere, const QString& basename, const QString& cle) {
    return G_frmMain().G_AppPath + '\\' + dossier_pere + '\\' + basename + cle;
}

void ControlBDFiche::AfficheInfos(const QString& nom_table, const QString& no_instances, ControlInfo& controle,
                                  const QString& nom_table_pere, const QString& tab_val_pere,
                                  const QString& dossier_pere, long largeur_max, long hauteur_max) {
    const auto [table, pere] = TableEtPere("AfficheInfos", nom_table, nom_table_pere);
    if (!table) return;
    QString cle = table->TableDansBaseMySql ? QString() : no_instances;
    QString texte;
    try {
        // A read that throws leaves texte empty, and the build then makes a new record in its
        // place.
        texte = m_bd.GetUneInstanceDansBD(CheminInfos(dossier_pere, table->BasenameFichier, cle), *table, cle);
    } catch (const std::exception&) {
    }
    try {
        controle.Initialisation(table, pere, tab_val_pere, dossier_pere);
        controle.PutVerrouille(!Ecriture(*table, *pere));
        controle.InitChamps(texte, true, cle, largeur_max, hauteur_max);
    } catch (const Plateforme::FinProgrammeDemandee&) {
        // The request to end the program has to reach the caller, so it is caught ahead of the
        // handler that swallows other failures.
        throw;
    } catch (const std::exception&) {
    }
}

void ControlBDFiche::AfficheOnglet(const QString& nom_table, QString& no_instances, ControlInfo& controle,
                                   const QString& nom_table_pere, const QString& tab_val_pere,
                                   const QString& dossier_pere, long largeur_max, long hauteur_max) {
    const auto [table, pere] = TableEtPere("AfficheOnglet", nom_table, nom_table_pere);
    if (!table) return;
    if (table->TableDansBaseMySql) no_instances.clear();
    try {
        controle.Initialisation(table, pere, tab_val_pere, dossier_pere);
        // A tab table without the row's fields in their order shows them by name, locked:
        // by position it would show, and write back, other fields' values.
        const bool autres_champs = table != pere && !EcartChampsOnglet(*pere, *table).isEmpty();
        controle.PutVerrouille(autres_champs || !Ecriture(*table, *pere));
        // A copy is needed in both cases, because the build completes the text it is given in
        // place and the caller's row must stay as it was.
        QString texte = autres_champs ? ValeursParNom(*pere, *table, tab_val_pere) : tab_val_pere;
        controle.InitChamps(texte, true, no_instances, largeur_max, hauteur_max);
    } catch (const Plateforme::FinProgrammeDemandee&) {
        throw;
    } catch (const std::exception&) {
        NonTrouvee("AfficheOnglet", nom_table);
    }
}

bool ControlBDFiche::EnregistreInfos(const QString& nom_table, const QString& no_instances, ControlInfo& controle,
                                     QString& texte_identifiant, const QString& table_pere,
                                     const QString& dossier_pere) {
    Q_UNUSED(table_pere);
    texte_identifiant.clear();
    const auto table = Table(nom_table);
    if (!table) {
        NonTrouvee("EnregistreInfos", nom_table);
        return false;
    }
    if (controle.Refusee()) return false;
    // Reading the form also writes the child files of its embedded grids, so numbers drawn for
    // them are already in the text saved next.
    QString valeur = controle.GetChamps();
    m_bd.SaveUneInstanceDansBD(CheminInfos(dossier_pere, table->BasenameFichier, no_instances), valeur, *table,
                               no_instances);
    if (table->TableDansBaseMySql && HoteLiaison::Courant().Disponible(HoteLiaison::Service::MySql))
        HoteLiaison::Courant().MajTableMySqlWithInfos(*table, valeur);
    controle.GeneImageCourbe();
    // Kept in the table's shared file: written now, so that OK never leaves it in memory only.
    // A write that failed keeps the form's changes pending for another try.
    if (m_bd.IsUneTablePrechargee(*table) && !m_bd.EnregistrerUneTablePrechargee(*table)) {
        Plateforme::MsgBox(QStringLiteral("La fiche n'a pas pu être enregistrée dans la table ") + nom_table +
                               QStringLiteral(" : les modifications restent à enregistrer."),
                           Plateforme::Boutons::OK, QStringLiteral("Attention"));
        return false;
    }
    // The last argument asks for the identifier fields; a table without any falls back on its key,
    // and the instance number stands in when neither gives a text.
    if (!table->identifiant.isEmpty()) texte_identifiant = m_bd.GetTexteIdent_ou_Cle(nom_table, valeur, true);
    else if (!table->Cle.isEmpty()) texte_identifiant = m_bd.GetTexteIdent_ou_Cle(nom_table, valeur, false);
    if (texte_identifiant.isEmpty()) texte_identifiant = no_instances;
    // After this call the earlier contents of the child files are forgotten and can no longer be
    // put back, which is why it waits until the record is written.
    controle.ValideFichiersEnAttente();
    controle.SetDonneesModifies(false);
    return true;
}

// A description "2000;1500;400;300:OUI" gives a 2000 by 1500 area, a 400 by 300 thumbnail and text
// on the photo. Without a colon the whole description is the list of sizes and the text is off.
void ControlBDFiche::AffichePhoto(const QString& nom_table, const QString& desc, const QString& no_instances,
                                  const QString& rep_photo, bool modifiable, QWidget& controle,
                                  const QString& dossier_pere) {
    PhotoFiche p;
    const qsizetype deux_points = desc.indexOf(':');
    const QStringList tailles = (deux_points < 0 ? desc : desc.left(deux_points)).split(';');
    p.texte_sur_photo = deux_points >= 0 && desc.mid(deux_points + 1) == QLatin1String("OUI");
    bool ok1 = false, ok2 = false;
    if (tailles.size() >= 2) {
        const int l = tailles[0].toInt(&ok1), h = tailles[1].toInt(&ok2);
        // Width and height count as a pair: "2000;x" changes neither, whereas each thumbnail size
        // below is taken on its own.
        if (ok1 && ok2) {
            p.largeur_zone = l;
            p.hauteur_zone = h;
        }
    }
    // The comma operator runs the conversion first, so the test reads the ok1 it has just set.
    if (tailles.size() >= 3 && (tailles[2].toInt(&ok1), ok1)) p.largeur_vignette = tailles[2].toInt();
    if (tailles.size() >= 4 && (tailles[3].toInt(&ok1), ok1)) p.hauteur_vignette = tailles[3].toInt();
    if (!Table(nom_table)) {
        NonTrouvee("AffichePhoto", nom_table);
        return;
    }
    p.chemin = dossier_pere + QStringLiteral("\\Photos\\P") + no_instances;
    p.rep_photo = rep_photo;
    p.modifiable = modifiable;
    if (ControlInfo::Crochets().AffichePhoto) ControlInfo::Crochets().AffichePhoto(controle, p);
}

// The five parts are size, points, axis labels, colour and maxima. "60x40:1 2 3;4 5
// 6:A;B:255:10;100" makes a 6000 by 4000 twip curve with two points of three coordinates, its
// labels read through the references A and B, and maxima of 10 and 100.
void ControlBDFiche::AfficheCourbe(ControlInfo& controle_pere, const QString& desc_courbe, const QString& no_instances,
                                   const QString& rep_courbe, QWidget& controle) {
    const auto texte = [&](const QString& ref) {
        return controle_pere.GetValAttrGeneral(ref, QStringLiteral("STRING"), QString()).toString();
    };
    const auto nombre = [&](const QString& ref) {
        bool ok = false;
        // A text that reads as a number is that number; anything else is a reference looked up
        // through the form.
        const double d = Nombres::Lit(ref, &ok);
        return ok ? d : controle_pere.GetValAttrGeneral(ref, QStringLiteral("DOUBLE"), QString()).toDouble();
    };
    try {
        const QStringList parties = desc_courbe.split(':');
        if (parties.size() < 5) throw std::invalid_argument("description");
        CourbeFiche c;
        if (!Taille(parties[0], c.largeur, c.hauteur)) throw std::invalid_argument("taille");
        for (const QString& point : parties[1].split(';', Qt::SkipEmptyParts)) {
            const QStringList xyz = point.split(' ', Qt::SkipEmptyParts);
            // One bad point abandons the whole curve: the hook is called after all parts have been
            // read, so a partly read curve is never handed over.
            if (xyz.size() != 3) throw std::invalid_argument("point");
            c.points.append({nombre(xyz[0]), nombre(xyz[1]), nombre(xyz[2])});
        }
        const QStringList libelles = parties[2].split(';');
        c.libelle_x = texte(libelles.value(0));
        c.libelle_y = texte(libelles.value(1));
        bool ok = false;
        c.couleur = Formules::LitEntier(parties[3], &ok);
        if (!ok) throw std::invalid_argument("couleur");
        const QStringList maxima = parties[4].split(';');
        c.max_x = nombre(maxima.value(0));
        c.max_y = nombre(maxima.value(1));
        c.nom_image = no_instances;
        c.dossier_images = rep_courbe;
        controle.resize(Twips::TailleVersPixels(c.largeur, c.hauteur));
        if (ControlInfo::Crochets().AfficheCourbe) ControlInfo::Crochets().AfficheCourbe(controle, c);
    } catch (const std::exception&) {
        Plateforme::MsgBox(QStringLiteral("Erreur COURBE"), Plateforme::Boutons::OK, QStringLiteral("Attention"));
    }
}

void ControlBDFiche::AfficheChecklist(ControlInfo&, const QString& desc_checklist, const QString& valeurs,
                                      ControlCheckList& controle) {
    try {
        const QStringList parties = desc_checklist.split(':');
        int largeur = 0, hauteur = 0;
        // With fewer than three parts or an unreadable size, the control is left as it was and the
        // user gets the message.
        if (parties.size() < 3 || !Taille(parties[0], largeur, hauteur)) throw std::invalid_argument("description");
        controle.Initialisation(parties[1], parties[2], largeur, hauteur);
        controle.InitValeurs(valeurs);
    } catch (const std::exception&) {
        Plateforme::MsgBox(QStringLiteral("Erreur CHECK_LIST"), Plateforme::Boutons::OK, QStringLiteral("Attention"));
    }
}
