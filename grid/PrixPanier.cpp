// Supplier prices merged by reference, a basket pasted from the clipboard and the baskets
// of the catalogue window turned into rows.
#include "grid/ImportsCommun.h"
#include "grid/ImportsTableur.h"

#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/fenetres/ModuleWait.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversFichiers.h"
#include "core/DiversChemins.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "grid/FonctionsTableur.h"
#include "platform/Messages.h"
#include "platform/grille/GrilleFlex.h"

#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QHash>
#include <stdexcept>

namespace ImportsTableur {

using namespace Commun;

namespace {

// The clipboard text must begin with this marker, alone on its first line.
const QString MarquePanier = QStringLiteral("PANIER_PEYROLADE");
// Kept as text with a decimal comma, the form in which it goes into the row.
const QString TvaCatalogue = QStringLiteral("19,6");

// A catalogue line that the descriptor's mapping cannot take, with what is wrong.
struct ErreurCatalogue : std::runtime_error {
    // The base class gets a fixed word; what the user is told travels in detail, as a QString that
    // keeps its accents.
    explicit ErreurCatalogue(const QString& d) : std::runtime_error("catalogue"), detail(d) {}
    QString detail;
};

enum class Conversion { Texte, Nombre, NombreFois15, Tva };
// champ counts the basket line's fields from 0; it is -1 for the Tva conversion, which reads none.
struct Regle {
    int champ;
    Conversion conversion;
};

// Basket field and conversion for descriptor positions 2, 3, ...
QList<Regle> Regles(const QString& mot) {
    using C = Conversion;
    // Twelve rules, for descriptor positions 2 to 13; this is why DescripteurCatalogueValide wants
    // 14 parts for this word.
    if (mot == QLatin1String("CDROMCTS"))
        return {{0, C::Texte},  {1, C::Texte},  {2, C::Texte},  {3, C::Texte},   {4, C::Texte}, {5, C::Nombre},
                {6, C::Nombre}, {7, C::Nombre}, {8, C::Nombre}, {9, C::Nombre}, {10, C::Texte}, {-1, C::Tva}};
    // Field 2 serves twice: multiplied by 1.5 for position 4 and as it stands for position 7.
    if (mot == QLatin1String("CDROMCCL"))
        return {{0, C::Texte}, {1, C::Texte}, {2, C::NombreFois15}, {-1, C::Tva}, {3, C::Nombre}, {2, C::Nombre}};
    if (mot == QLatin1String("CDROMBRS"))
        return {{0, C::Texte}, {1, C::Texte}, {4, C::Nombre}, {-1, C::Tva}, {3, C::Nombre}, {5, C::Nombre}};
    // Any other word takes the first six fields in their order, for positions 2 to 7.
    return {{0, C::Texte}, {1, C::Texte}, {2, C::Nombre}, {3, C::Nombre}, {4, C::Nombre}, {5, C::Nombre}};
}

QString Convertit(const QStringList& champs, const Regle& r) {
    // Has to come before the bounds test: a champ of -1 would pass that test and then be used as
    // an index.
    if (r.conversion == Conversion::Tva) return TvaCatalogue;
    // A field the line lacks stops the whole basket, since the exception leaves the caller's loop.
    // The message counts fields from 1.
    if (r.champ >= champs.size())
        throw ErreurCatalogue(QStringLiteral("la ligne du panier n'a pas de champ ") + QString::number(r.champ + 1));
    const QString& v = champs.at(r.champ);
    switch (r.conversion) {
    case Conversion::Texte:
        return Divers::SupprimeSautsLigne(v);
    case Conversion::Nombre:
        return Divers::NormaliseNombre(v);
    case Conversion::NombreFois15:
        // A field of "10" gives 15 with two decimals.
        return Nombres::Format(Nombres::Lit(Divers::NormaliseNombre(v)) * 1.5, QStringLiteral("0.00"));
    case Conversion::Tva:
        break;
    }
    return TvaCatalogue;
}

void MessageCatalogue(const QString& detail) {
    Attention(QStringLiteral("Erreur Callback Fonction CDROM") + (detail.isEmpty() ? QString() : QStringLiteral(" (") + detail + QLatin1Char(')')));
}

} // namespace

std::optional<LignePrix> LitLignePrix(const QString& ligne_lue) {
    QString ligne = ligne_lue;
    // Lines are split on LF alone, so a CR may remain; it is removed first so that it does not
    // count in the length test.
    if (ligne.endsWith(QLatin1Char('\r'))) ligne.chop(1);
    // The last column starts at 30 and is 8 wide, so a full line has at least 30 + 8 - 1 = 37
    // characters. Shorter lines, blank ones included, give no price.
    if (ligne.size() < 37) return std::nullopt;
    // Start positions count from 1, and spaces are removed inside the column as well as around it.
    const auto champ = [&](int debut, int longueur) { return ligne.mid(debut - 1, longueur).remove(QLatin1Char(' ')); };
    LignePrix l{champ(1, 13), VirguleDecimale(champ(19, 8)), VirguleDecimale(champ(30, 8))};
    bool ok = false;
    const double ttc = Nombres::Lit(l.pu, &ok);
    // The second price is read as tax included and brought back to a price without tax: 119.60
    // becomes 100.00. A text that is not a number is kept unchanged, and the first price is never
    // divided.
    if (ok) l.pu = Nombres::Format(ttc / 1.196, QStringLiteral("0.00"));
    return l;
}

void CallbackIMPORT_MB(ControlTableur& t) {
    if (!t.G_Table) return;
    ClassTable& table = *t.G_Table;
    const QString aujourdhui = QDate::currentDate().toString(QStringLiteral("dd/MM/yy"));
    t.DeselectTout();
    GrilleFlex& g = *t.FlexGrid;
    if (g.Rows() < 2) return Attention(QStringLiteral("Vous devez d'abord créer des matériaux !"));
    if (t.IsFiltreActif()) return Attention(QStringLiteral("Vous devez désactiver tous les filtres pour fusionner !"));
    const QString fichier = t.ChoisirUnFichier(QStringLiteral("OUVRIR"), QStringLiteral("csv"));
    if (fichier.isEmpty()) return;
    if (!Divers::FichierExiste(fichier)) return Attention(QStringLiteral("Fichier à importer introuvable !!"));
    const std::optional<QString> lu = TexteFichier(fichier);
    if (!lu) return Attention(QStringLiteral("ERREUR CALLBACK FUSION MB"));
    if (lu->isEmpty()) return;
    const auto* reference = table.ListeAttribut.Find(QStringLiteral("Reference"));
    if (!reference || !*reference) return Attention(QStringLiteral("ERREUR CALLBACK FUSION MB"));
    const int col_ref = (*reference)->indice;
    const QStringList lignes = lu->split(QLatin1Char('\n'));

    const bool attente = ModuleWait::DebutAttente(QStringLiteral("Fusion en cours ..."), int(lignes.size()) - 1);
    // Every early return lies above this point, so none of them leaves the grid with its redraw
    // off.
    t.SetRedraw(false);
    QHash<QString, QList<int>> index;
    // Maps each reference to all the rows that bear it, so that duplicates are all updated and the
    // grid is not searched again for each file line.
    for (int r = 1; r < g.Rows(); ++r) index[g.TextMatrix(r, col_ref)].append(r);
    // An attribute the table lacks is left alone.
    QStringList noms;
    // A missing attribute leaves an empty name in its place, which keeps the names aligned with
    // the four values written below.
    for (const char* nom : {"PA", "PU", "DateMaj", "UserMaj"})
        noms << (table.ListeAttribut.Find(QString::fromLatin1(nom)) ? QString::fromLatin1(nom) : QString());
    int nb = 0;
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const std::optional<LignePrix> prix = LitLignePrix(lignes.at(i));
        // An unreadable line yields the end iterator, the same as an unknown reference, so one
        // test skips both.
        const auto trouve = prix ? index.constFind(prix->reference) : index.constEnd();
        if (trouve != index.constEnd()) {
            const QString valeurs[] = {prix->pa, prix->pu, aujourdhui, QStringLiteral("IMPORT")};
            for (const int r : *trouve) {
                // PutValAttrGeneral takes no row number, so the current row is set before the
                // writes.
                g.SetRow(r);
                for (int k = 0; k < 4; ++k)
                    if (!noms.at(k).isEmpty()) t.PutValAttrGeneral(noms.at(k), valeurs[k], QString(), QString());
                // Counts grid rows, not file lines: one line whose reference stands on three rows
                // adds three.
                ++nb;
            }
            try {
                t.CalculeFormulesLigne(false);
            } catch (const std::exception&) {
            }
        }
        if (attente) ModuleWait::MajProgressionAttente(int(i));
    }
    t.SetRedraw(true);
    if (attente) ModuleWait::FinAttente();
    t.G_DonneesModifies = true;
    Plateforme::MsgBox(QStringLiteral("Fusion terminée: ") + QString::number(nb) +
                           QStringLiteral(" ligne(s) ont été mises à jour"),
                       Plateforme::Boutons::OK, QStringLiteral(" "));
}

void CallbackPANIER_PEYROLADE(ControlTableur& t) {
    if (!t.G_Table) return;
    ClassTable& table = *t.G_Table;
    t.DeselectTout();
    const QString texte = QGuiApplication::clipboard()->text();
    if (!texte.startsWith(MarquePanier + CRLF)) {
        Plateforme::MsgBox(QStringLiteral("Aucun panier à coller !!"), Plateforme::Boutons::OK);
        return;
    }
    // Skips the marker and the two characters of its CR LF. What remains is a line of column
    // titles, then one line per row, with TAB between cells.
    const QStringList lignes = texte.mid(MarquePanier.size() + 2).split(CRLF);
    if (lignes.size() < 2) return;
    const QStringList titres = lignes.at(0).split(QLatin1Char('\t'));
    // One known title is enough to go on; with none the text is left alone, without a message.
    int trouves = 0;
    for (const QString& titre : titres)
        if (TitreConnu(table, titre)) ++trouves;
    if (trouves == 0) return;
    // A basket holding a character the table's file cannot is not pasted at all.
    for (qsizetype i = 1; i < lignes.size(); ++i)
        if (!Codec::PremierCaractereNonAnsi(lignes.at(i)).isNull())
            return Attention(RefusLigne(table, lignes.at(0), lignes.at(i), int(i), QStringLiteral("Rien n'a été collé.")));
    GrilleFlex& g = *t.FlexGrid;
    QString en_cours;
    try {
        for (qsizetype i = 1; i < lignes.size(); ++i) {
            const QString& ligne = lignes.at(i);
            // A text ending with CR LF gives an empty last item, which must not become a row.
            if (ligne.isEmpty()) continue;
            en_cours.clear();
            // The row goes in just after the current one. The writes below name no row, so they
            // rely on the new one having become current.
            if (!AjouteNouvelleLigne(t, g.Row() + 1)) {
                t.SetRedraw(true);
                return Attention(QStringLiteral("La ligne ") + QString::number(i) +
                                 QStringLiteral(" du panier n'a pas pu être ajoutée à la liste (capacité atteinte)."));
            }
            const QStringList cellules = ligne.split(QLatin1Char('\t'));
            // Cells beyond the titles are ignored; a short line leaves its last columns as the new
            // row had them.
            for (qsizetype k = 0; k < cellules.size() && k < titres.size(); ++k) {
                if (titres.at(k).isEmpty()) continue;
                // Remembers the column being written so that the error message can name it. It is
                // cleared before the formulas, whose failure belongs to no single column.
                en_cours = titres.at(k);
                t.PutValAttrGeneral(titres.at(k), cellules.at(k), QString(), QString());
            }
            en_cours.clear();
            t.CalculeFormulesLigne(false);
            // A row of a table kept in MySQL reaches it with the next update.
            if (table.TableDansBaseMySql) t.AddIdLigneCouranteMaj();
        }
    } catch (const std::exception&) {
        t.SetRedraw(true);
        return Attention(en_cours.isEmpty() ? QStringLiteral("ERREUR CallbackPANIER_PEYROLADE")
                                            : QStringLiteral("ERREUR CallbackPANIER_PEYROLADE (") + en_cours +
                                                  QLatin1Char(')'));
    }
    MontreDernieres(t, int(lignes.size()) - 1);
    t.G_DonneesModifies = true;
}

bool DescripteurCatalogueValide(const QStringList& desc) {
    // Eight parts are the word, the catalogue argument and six attribute names, as many as the
    // shorter mappings have rules.
    if (desc.isEmpty() || !desc.at(0).startsWith(QLatin1String("CDROM")) || desc.size() < 8) return false;
    return desc.at(0) != QLatin1String("CDROMCTS") || desc.size() >= 14;
}

QString LigneCatalogue(const ClassTable& table, const QStringList& desc, const QStringList& champs,
                       const QString& id_mysql, const QString& id_pere) {
    // One value per attribute, in list order, starting from the defaults; the mapping then
    // overwrites some of them. The two identifiers are set only for a table kept in MySQL.
    QStringList valeurs;
    for (const auto& a : table.ListeAttribut) {
        if (table.TableDansBaseMySql && a->Nom == QLatin1String("Id")) valeurs << id_mysql;
        else if (table.TableDansBaseMySql && a->Nom == QLatin1String("IdPere")) valeurs << id_pere;
        else valeurs << a->ValeurParDefaut;
    }
    const QString& mot = desc.at(0);
    // A short line of that mapping keeps its default values.
    if (mot == QLatin1String("CDROMCTS") && champs.size() < 11) return valeurs.join(QLatin1Char('\t'));
    const QList<Regle> regles = Regles(mot);
    for (qsizetype k = 0; k < regles.size(); ++k) {
        // Rule k goes with descriptor part k + 2. An empty name means that this value is not
        // wanted, and its field is not even read.
        const QString& nom = desc.value(k + 2);
        if (nom.isEmpty()) continue;
        const auto* a = table.ListeAttribut.Find(nom);
        if (!a || !*a) throw ErreurCatalogue(QStringLiteral("attribut inconnu: ") + nom);
        // Attribute indices count from 1 in the grid, the values from 0.
        const int position = (*a)->indice - 1;
        if (position < 0 || position >= valeurs.size()) throw ErreurCatalogue(QStringLiteral("attribut inconnu: ") + nom);
        valeurs[position] = Convertit(champs, regles.at(k));
    }
    return valeurs.join(QLatin1Char('\t'));
}

void CallbackCDROM(ControlTableur& t, const QString& desc_callback) {
    if (!t.G_Table) return;
    ClassTable& table = *t.G_Table;
    const QStringList desc = desc_callback.split(QLatin1Char('|'));
    // A descriptor of another kind is ignored silently. Past this test only a "CDROMCTS" one with
    // fewer than 14 parts can still be refused, and that is told to the user.
    if (desc.isEmpty() || !desc.at(0).startsWith(QLatin1String("CDROM")) || desc.size() < 8) return;
    if (!DescripteurCatalogueValide(desc)) return MessageCatalogue(QStringLiteral("descripteur incomplet"));
    // Every name is checked before the catalogue opens.
    for (qsizetype k = 2; k < desc.size() && k < 14; ++k)
        if (!desc.at(k).isEmpty() && !table.ListeAttribut.Find(desc.at(k)))
            return MessageCatalogue(QStringLiteral("attribut inconnu: ") + desc.at(k));
    const auto& fenetre = G_FenetresEchange().CDROM;
    if (!fenetre) return MessageIndisponible();
    // Emptied first so that a window closed without a choice leaves nothing, rather than the
    // basket of an earlier call. The basket is read as soon as the call returns.
    G_frmMain().G_Panier.clear();
    fenetre(desc.at(1));
    const QString panier = G_frmMain().G_Panier;
    if (panier.isEmpty()) return;
    t.G_DonneesModifies = true;
    QList<QStringList> lignes;
    // Lines with fewer than four fields are dropped, among them the empty item after a final line
    // feed.
    for (const QString& ligne : panier.split(QLatin1Char('\n'))) {
        const QStringList champs = ligne.split(QLatin1Char('\t'));
        if (champs.size() >= 4) lignes << champs;
    }
    // The first pass throws its texts away and is run only for its exceptions, so a bad third line
    // is found before anything is created for the first two.
    try {
        // Every line is checked before a MySQL record is created for the first one.
        for (const QStringList& champs : lignes) LigneCatalogue(table, desc, champs, QString(), QString());
        QStringList rangees;
        const QString id_pere = t.GetIdPereMySql();
        for (const QStringList& champs : lignes) {
            QString id;
            // The record comes before the row text because the text must contain the new
            // identifier, read at once, before the next creation. For other tables id stays empty
            // and LigneCatalogue does not use it.
            if (table.TableDansBaseMySql) {
                ControlBD* bd = G_frmMain().ControlBD;
                if (!bd) throw ErreurCatalogue(QStringLiteral("pas de base"));
                bd->CreerInstanceDansTableMySql(table, id_pere);
                id = bd->G_NewIdSql;
                t.AddIdLigneMaj(id);
            }
            rangees << LigneCatalogue(table, desc, champs, id, id_pere);
        }
        // The rows go in as one text after the loop, so the grid receives none if a record or a
        // line failed on the way.
        if (!rangees.isEmpty()) t.AddLignes(rangees.join(CRLF), true, false, false, true);
    } catch (const ErreurCatalogue& e) {
        // This handler precedes the general one because its type derives from std::exception; in
        // the other order the detail would be lost.
        MessageCatalogue(e.detail);
    } catch (const std::exception&) {
        MessageCatalogue(QString());
    }
}

} // namespace ImportsTableur
