#include "exchange/MajMateriaux.h"

#include "exchange/Decimale.h"

#include "core/ClassUneAdresse.h"
#include "core/Dates.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/fenetres/frmWait.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/DiversAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversFichiers.h"
#include "grid/liaison/frmEditTableFils.h"
#include "platform/Messages.h"
#include "recordform/OperationsFiche.h"

#include <QDate>
#include <QHash>
#include <QLocale>
#include <QStringList>
#include <memory>

namespace MajMateriaux {

namespace {

const QString CRLF = QStringLiteral("\r\n");
const QChar Sep = QChar(0x00A4);

// The twenty columns of the WK update, in the order of the missing-columns message.
enum ColWK {
    Reference, Designation, TopReappro, TopAVS, DateAVS, PTTC, PU, PA, PromoPA, Gamme, CodeFourn, Fournisseur,
    Rayon, SsRayon, Type, SsType, DateMajPrix, DateMaj, UserMaj, ModeMaj, NbColWK
};
const char* const NomsWK[NbColWK] = {"Reference", "Designation", "TopReappro", "TopAVS", "DateAVS", "PTTC", "PU",
                                     "PA", "PromoPA", "Gamme", "CodeFourn", "Fournisseur", "Rayon", "SsRayon",
                                     "Type", "SsType", "DateMajPrix", "DateMaj", "UserMaj", "ModeMaj"};

// Header cells 1 to last: a name's position, its later occurrence counting.
QHash<QString, int> PositionsEntete(const QString& entete) {
    QHash<QString, int> p;
    const QStringList cellules = entete.split(QLatin1Char('\t'));
    for (int i = 1; i < cellules.size(); ++i) p.insert(cellules.at(i), i);
    return p;
}

// The table as lines, with the exact and the case-blind reference indexes built once.
struct Table {
    QStringList lignes;
    QHash<QString, QList<int>> exactes;  // lines of at least 7 cells, by reference
    QSet<QString> references;            // every reference, lower case
    QSet<QString> a_confirmer;           // references of "CONFIRMER" rows, lower case

    void Indexe(int pos_ref, int pos_mode) {
        for (int n = 1; n < lignes.size(); ++n) {
            const QString& l = lignes.at(n);
            if (l.isEmpty()) continue;
            const QList<QStringView> c = QStringView(l).split(QLatin1Char('\t'));
            if (pos_ref >= c.size() || c.at(pos_ref).isEmpty()) continue;
            const QString ref = c.at(pos_ref).toString();
            references.insert(ref.toLower());
            if (pos_mode >= 0 && pos_mode < c.size() && c.at(pos_mode) == QLatin1String("CONFIRMER"))
                a_confirmer.insert(ref.toLower());
            if (c.size() >= 7) exactes[ref].append(n);
        }
    }
    QString Cellule(int n, int pos) const {
        const QList<QStringView> c = QStringView(lignes.at(n)).split(QLatin1Char('\t'));
        return pos < c.size() ? c.at(pos).toString() : QString();
    }
};

// What a rebuilt line's position takes: the line's own cell, an update value, today, "AUTO".
constexpr int Propre = -1, Jour = -2, Auto = -3;

// Rebuilds line n: as many cells as it had, each from the action of its position.
void Reconstruit(Table& t, int n, const QList<int>& actions, const QStringList& valeurs, const QString& aujourdhui) {
    QStringList c = t.lignes.at(n).split(QLatin1Char('\t'));
    for (int p = 0; p < c.size() && p < actions.size(); ++p) {
        const int a = actions.at(p);
        if (a >= 0) c[p] = valeurs.at(a);
        else if (a == Jour) c[p] = aujourdhui;
        else if (a == Auto) c[p] = QStringLiteral("AUTO");
    }
    t.lignes[n] = c.join(QLatin1Char('\t'));
}

QString Decimale(QString v, QChar decimal) {
    if (decimal != QLatin1Char('.')) v.replace(QLatin1Char('.'), decimal);
    return v;
}

QString PrixHT(const QString& ttc) {
    bool ok = false;
    const double v = Nombres::Lit(ttc, &ok);
    return ok ? Nombres::Format(v / 1.2, QStringLiteral("0.00")) : QString();
}

QString DateAMJ(const QString& d) { return d.size() == 8 ? d.mid(6, 2) + '/' + d.mid(4, 2) + '/' + d.mid(2, 2) : d; }

// The positions of the named columns, or the missing names each after a space.
bool Localise(const QString& entete, const QList<int>& colonnes, QList<int>& positions, QString& manquantes) {
    const QHash<QString, int> p = PositionsEntete(entete);
    positions.clear();
    for (const int k : colonnes) {
        const auto it = p.constFind(QLatin1String(NomsWK[k]));
        positions << (it == p.constEnd() ? -1 : *it);
        if (it == p.constEnd()) manquantes += QLatin1Char(' ') + QLatin1String(NomsWK[k]);
    }
    return manquantes.isEmpty();
}

QList<int> Actions(const QList<int>& positions, const QList<int>& sources) {
    int taille = 0;
    for (const int p : positions) taille = std::max(taille, p + 1);
    QList<int> a(taille, Propre);
    for (int i = positions.size() - 1; i >= 0; --i) a[positions.at(i)] = sources.at(i);
    return a;
}

// A table line split; a final CR of an update line is no part of its last field.
QStringList ChampsMaj(QStringView ligne) {
    if (ligne.endsWith(QLatin1Char('\r'))) ligne.chop(1);
    return ligne.toString().split(QLatin1Char('\t'));
}

// The table's lines and the positions of the columns; false, the issue set, when the table
// has no row or lacks columns.
bool Prepare(Table& t, const QString& table, const QList<int>& colonnes, QList<int>& pos, Resultat& r) {
    t.lignes = table.split(CRLF);
    if (t.lignes.size() < 2) {
        r.issue = Issue::TableVide;
        return false;
    }
    if (!Localise(t.lignes.at(0), colonnes, pos, r.manquantes)) {
        r.issue = Issue::ColonnesManquantes;
        return false;
    }
    return true;
}

// Every line of that exact reference rebuilt; false when there is none.
bool MetAJour(Table& t, const QString& ref, const QList<int>& actions, const QStringList& valeurs,
              const QString& aujourdhui) {
    const QList<int> lignes = t.exactes.value(ref);
    for (const int n : lignes) Reconstruit(t, n, actions, valeurs, aujourdhui);
    return !lignes.isEmpty();
}

Resultat Fin(Resultat r, const Table& t, bool change) {
    if (change) {
        r.issue = Issue::Applique;
        r.table = t.lignes.join(CRLF);
    }
    return r;
}

} // namespace

Resultat AppliqueWK(const QString& table, const QString& maj, QChar decimal, const QString& aujourdhui,
                    const Confirmation& confirme, const Phase& phase) {
    const auto etape = [&](int n) {
        if (phase) phase(n);
    };
    Resultat r;
    etape(1);
    const QList<QStringView> lignes_maj = QStringView(maj).split(QLatin1Char('\n'));
    etape(2);
    Table t;
    QList<int> toutes;
    for (int k = 0; k < NbColWK; ++k) toutes << k;
    QList<int> pos;
    if (!Prepare(t, table, toutes, pos, r)) return r;
    etape(3);
    t.Indexe(pos.at(Reference), pos.at(ModeMaj));

    // Update values 0 to 15 as the columns Designation to DateMajPrix take them.
    const auto valeurs = [&](const QStringList& f) {
        QStringList v;
        v << f.at(1) << f.at(2) << f.at(3) << DateAMJ(f.at(4)) << f.at(5) << PrixHT(f.at(5)) << f.at(6) << f.at(7);
        for (int i = 8; i <= 14; ++i) v << f.at(i);
        v << DateAMJ(f.at(15));
        return v;
    };
    const auto convertit = [&](QStringList& f) {
        for (int i = 5; i <= 7; ++i) f[i] = Decimale(f.at(i), decimal);
    };

    etape(4);
    QList<ClassRefAConfirmer> en_attente;
    QSet<QString> deja;
    for (const QStringView l : lignes_maj) {
        QStringList f = ChampsMaj(l);
        if (f.size() < 16 || !t.a_confirmer.contains(f.at(0).toLower())) continue;
        convertit(f);
        const QString cle = f.at(0).toLower();
        if (deja.contains(cle)) continue;
        for (const int n : t.exactes.value(f.at(0))) {
            const QString ancien = t.Cellule(n, pos.at(PTTC));
            if (ancien == f.at(5)) continue;
            en_attente.append({t.Cellule(n, pos.at(Designation)), f.at(5), ancien, t.Cellule(n, pos.at(Reference))});
            deja.insert(cle);
            break;
        }
    }
    const QSet<QString> refusees = en_attente.isEmpty() || !confirme ? QSet<QString>() : confirme(en_attente);

    etape(5);
    QList<int> sources;
    for (int k = 0; k < NbColWK; ++k)
        sources << (k == Reference || k == ModeMaj ? Propre
                    : k == DateMaj                 ? Jour
                    : k == UserMaj                 ? Auto
                                                   : k - 1);
    const QList<int> actions = Actions(pos, sources);
    bool change = false;
    for (const QStringView l : lignes_maj) {
        QStringList f = ChampsMaj(l);
        if (f.size() < 16) continue;
        const QString cle = f.at(0).toLower();
        if (!t.references.contains(cle) || refusees.contains(cle)) continue;
        convertit(f);
        change = MetAJour(t, f.at(0), actions, valeurs(f), aujourdhui) || change;
    }
    return Fin(r, t, change);
}

Resultat AppliqueQZ(const QString& table, const QString& qz, QChar decimal, const QString& aujourdhui) {
    Resultat r;
    Table t;
    QList<int> pos;
    if (!Prepare(t, table, {Reference, Designation, PTTC, PU, DateMaj, UserMaj}, pos, r)) return r;
    t.Indexe(pos.at(0), -1);
    bool change = false;
    for (const QStringView vue : QStringView(qz).split(QLatin1Char('\n'))) {
        if (!vue.contains(QLatin1String("<ART "))) continue;
        const QString l = vue.toString();
        const QString ean = ValeurAttributBalise(l, QStringLiteral("EAN"));
        if (ean.isEmpty() || !t.references.contains(ean.toLower())) continue;
        const std::optional<QString> designation = ValeurAttribut(l, QStringLiteral("DESIGNATION"));
        std::optional<QString> prix = ValeurAttribut(l, QStringLiteral("PV_UNITAIRE_TTC"));
        if (prix) prix = Decimale(*prix, decimal);
        // An attribute the line lacks leaves its cells as they were.
        QStringList v{designation.value_or(QString()), prix.value_or(QString()),
                      prix ? PrixHT(*prix) : QString()};
        const QList<int> actions = Actions(pos, {Propre, designation ? 0 : Propre, prix ? 1 : Propre,
                                                 prix ? 2 : Propre, Jour, Auto});
        change = MetAJour(t, ean, actions, v, aujourdhui) || change;
    }
    return Fin(r, t, change);
}

namespace {

// "&amp;", "&lt;", "&gt;", "&quot;", "&apos;" and numeric references; a line break or a
// TAB so written would split the table's line, it becomes a blank.
QString DecodeEntites(const QString& v) {
    if (!v.contains(QLatin1Char('&'))) return v;
    QString r;
    r.reserve(v.size());
    for (qsizetype i = 0; i < v.size(); ++i) {
        const qsizetype fin = v.at(i) == QLatin1Char('&') ? v.indexOf(QLatin1Char(';'), i) : -1;
        if (fin < 0 || fin - i > 10) {
            r += v.at(i);
            continue;
        }
        const QStringView nom = QStringView(v).mid(i + 1, fin - i - 1);
        QString c;
        if (nom == QLatin1String("amp")) c = QStringLiteral("&");
        else if (nom == QLatin1String("lt")) c = QStringLiteral("<");
        else if (nom == QLatin1String("gt")) c = QStringLiteral(">");
        else if (nom == QLatin1String("quot")) c = QStringLiteral("\"");
        else if (nom == QLatin1String("apos")) c = QStringLiteral("'");
        else if (nom.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const uint code = nom.size() > 1 && (nom.at(1) == QLatin1Char('x') || nom.at(1) == QLatin1Char('X'))
                                  ? nom.mid(2).toUInt(&ok, 16)
                                  : nom.mid(1).toUInt(&ok, 10);
            if (ok && code > 0 && code <= 0x10FFFF) c = QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        }
        if (c.isEmpty()) {
            r += v.at(i);
            continue;
        }
        if (c == QLatin1String("\t") || c == QLatin1String("\r") || c == QLatin1String("\n")) c = QStringLiteral(" ");
        r += c;
        i = fin;
    }
    return r;
}

bool CaractereDeNom(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char(':') || c == QLatin1Char('.'); }

} // namespace

std::optional<QString> ValeurAttribut(const QString& ligne, const QString& nom) {
    if (ligne.isEmpty() || nom.isEmpty()) return std::nullopt;
    const QString motif = nom + QStringLiteral("=\"");
    for (qsizetype i = ligne.indexOf(motif); i >= 0; i = ligne.indexOf(motif, i + 1)) {
        if (i > 0 && CaractereDeNom(ligne.at(i - 1))) continue;
        const qsizetype debut = i + motif.size();
        const qsizetype fin = ligne.indexOf(QLatin1Char('"'), debut);
        if (fin < 0) return std::nullopt;
        return DecodeEntites(ligne.mid(debut, fin - debut));
    }
    return std::nullopt;
}

QString ValeurAttributBalise(const QString& ligne, const QString& nom) {
    return ValeurAttribut(ligne, nom).value_or(QString());
}

QString CelluleSousTable(const QString& valeur) {
    QString v = valeur;
    v.replace(QLatin1Char('|'), QLatin1Char(' '));
    v.replace(Sep, QLatin1Char(' '));
    return v;
}

QString SousTableConfirmation(const QList<ClassRefAConfirmer>& liste) {
    QString texte = QStringLiteral("EnTeTe:Reference") + Sep + QStringLiteral("Designation") + Sep +
                    QStringLiteral("PrixOld") + Sep + QStringLiteral("PrixNew");
    for (const ClassRefAConfirmer& r : liste)
        texte += QLatin1Char('|') + CelluleSousTable(r.ref) + Sep + CelluleSousTable(r.Designation) + Sep +
                 CelluleSousTable(r.old_prix) + Sep + CelluleSousTable(r.new_prix);
    return texte;
}

QSet<QString> Acceptees(const QString& selection) {
    QSet<QString> r;
    if (selection.isEmpty()) return r;
    for (const QString& l : selection.split(CRLF)) {
        const QStringList c = l.split(QLatin1Char('\t'));
        if (c.size() >= 4 && !c.at(0).isEmpty()) r.insert(c.at(0).toLower());
    }
    return r;
}

} // namespace MajMateriaux

namespace Divers {

namespace {

const QString NomConfirmation = QStringLiteral("InTeRnE_WK_RefAConfirmer");

QString Aujourdhui() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yy")); }

// Prices are stored in the program's number form, the form PU is computed in.
QChar SeparateurDecimal() { return Echanges::SeparateurDecimal(); }

void Message(const QString& texte) { Plateforme::MsgBox(texte, Plateforme::Boutons::OK); }

const QString Abandon = QStringLiteral("ABANDON de la mise à jour des matériaux: ");

void MessageIssue(const MajMateriaux::Resultat& r) {
    using MajMateriaux::Issue;
    switch (r.issue) {
    case Issue::TableVide: return Message(Abandon + QStringLiteral("La base des matériaux est vide !"));
    case Issue::ColonnesManquantes:
        return Message(Abandon + QStringLiteral("il manque les colonnes suivantes dans votre base de matériaux !\r\n") +
                       r.manquantes +
                       QStringLiteral("\r\n\r\nVeuillez cliquer sur 'Matériaux' (à gauche) puis relancer le logiciel."));
    case Issue::AucuneCorrespondance:
        return Message(QStringLiteral("ATTENTION: Aucune correspondance n'a été trouvée entre le fichier de mise à jour "
                                      "et les matériaux du logiciel !"));
    case Issue::Applique: return Message(QStringLiteral("Les matériaux ont été mis à jour !"));
    }
}

// The materials table and its file, or nothing after message 2 or 3.
ClassTable* TableMateriaux(QString& chemin) {
    auto& etat = G_frmMain();
    auto* trouvee = etat.G_ListeTables.Find(QStringLiteral("MateriauxMetres"));
    if (!trouvee || !*trouvee) {
        Message(Abandon + QStringLiteral("La table des matériaux n'a pas été trouvée !\r\n(MateriauxMetres)"));
        return nullptr;
    }
    chemin = etat.G_AppPath + QLatin1Char('\\') + (*trouvee)->NomFichier;
    if (!FichierExiste(chemin)) {
        Message(Abandon + QStringLiteral("La base des matériaux n'a pas été trouvée !\r\n(") + chemin +
                QLatin1Char(')'));
        return nullptr;
    }
    return trouvee->get();
}

// Only a user who may write the table rewrites it, and only while no one else holds it
// open: a grid open elsewhere would save over the update later.
bool PeutEcrire(ClassTable& table) { return table.ModeEcriture && table.Modification; }

// The table's lock, or nothing when another user holds it (or it cannot be made).
std::unique_ptr<OperationsFiche::VerrouCible> Verrou(ClassTable& table) {
    try {
        auto v = std::make_unique<OperationsFiche::VerrouCible>(table);
        if (v->Obtenu()) return v;
    } catch (const ErreurFichier&) {
    }
    return nullptr;
}

std::optional<QString> Lit(const QString& chemin) {
    std::optional<QString> t = Disque::LitTexte(chemin);
    if (!t) Message(QStringLiteral("Erreur lors de l'accés au fichier: ") + chemin);
    return t;
}

bool Ecrit(const QString& chemin, const QString& texte) {
    if (Disque::EcritTexte(chemin, texte)) return true;
    Message(QStringLiteral("Erreur: la base des matériaux n'a pas pu être enregistrée (") + chemin +
            QStringLiteral(").\r\nL'ancien fichier est conservé."));
    return false;
}

} // namespace

void InitAttributConfirmation(ClassAttribut& a) {
    InitAttributTableInterne(a);
    a.Modifiable = false;
    a.IsAttrOnglet = true;
}

ClassTable& CreeTableConfirmation() {
    auto t = std::make_shared<ClassTable>();
    t->NomTable = NomConfirmation;
    // Drawn as a table of the parameter file, and captioned by its title.
    t->DonneApparenceParDefaut();
    t->Modification = t->Modification_tmp = true;
    t->TriInitial = t->TriAutorise = t->TriInitialAscendant = true;
    t->TriInitialAttr = QStringLiteral("Reference");
    t->Impression = true;
    t->TitreImpression = QStringLiteral("Liste des références à confirmer");
    t->Libelle = t->TitreImpression;
    t->BoutonsStyles = t->Creation = t->Suppression = false;
    t->PetitsIconesMenus = true;
    t->TabInternetBorderTitre = t->TabInternetTailleTitre = QStringLiteral("1");
    t->TabInternetCouleurFondTitre = QStringLiteral("#FFFFFF");
    t->TabInternetCouleurTitre = QStringLiteral("#000000");
    t->TabInternetGrasTitre = true;
    t->TabInternetItaliqueTitre = false;
    t->TabInternetPoliceTitre = QStringLiteral("Arial");
    t->CouleurTitresIHM = t->CouleurSsTotauxIHM = QStringLiteral("&H808080");
    const struct {
        const char* nom;
        const char* type;
        short longueur;
        const char* libelle;
    } champs[] = {{"Reference", "CHAINE", 20, "Référence"},
                  {"Designation", "CHAINE", 40, "Désignation"},
                  {"PrixOld", "NUMERIQUE", 15, "Ancien prix"},
                  {"PrixNew", "NUMERIQUE", 15, "Nouveau prix"}};
    short indice = 1;
    for (const auto& c : champs) {
        auto a = std::make_shared<ClassAttribut>();
        a->Nom = QLatin1String(c.nom);
        a->TypeAttr = QLatin1String(c.type);
        a->Longueur = c.longueur;
        a->Libelle = QString::fromUtf8(c.libelle);
        a->indice = indice++;
        InitAttributConfirmation(*a);
        t->ListeAttribut.Add(a, a->Nom);
    }
    auto& liste = G_frmMain().G_ListeTables;
    liste.Remove(NomConfirmation);
    liste.Add(t, NomConfirmation);
    return **liste.Find(NomConfirmation);
}

QSet<QString> ConfirmePrixMateriaux(const QList<ClassRefAConfirmer>& liste) {
    QSet<QString> refusees;
    if (liste.isEmpty()) return refusees;
    for (const ClassRefAConfirmer& r : liste) refusees.insert(r.ref.toLower());
    const QString lignes = MajMateriaux::SousTableConfirmation(liste);
    ClassTable& table = CreeTableConfirmation();
    ClassUneAdresse sortie;
    {
        frmEditTableFils f;
        f.Initialisation(QStringLiteral("CADI"), table.Libelle, NomConfirmation, lignes, sortie, QString(), QString(),
                         QString(), false, QString(), QString(), false);
        f.AfficherTitre(QStringLiteral(
            "Veuillez confirmer pour les articles ci-dessous la prise en compte du nouveau prix:"));
        f.exec();
    }
    for (const QString& r : MajMateriaux::Acceptees(sortie.Selection)) refusees.remove(r);
    return refusees;
}

void MajMateriauxWK() {
    auto& etat = G_frmMain();
    if (!etat.G_Application) return;
    const QString maj = etat.G_Application->PathFichierMajMat;
    if (maj.isEmpty()) return;
    if (!FichierExiste(maj))
        return Message(Abandon +
                       QStringLiteral("Le fichier de mise à jour des matériaux n'a pas été trouvé !\r\n(") + maj +
                       QLatin1Char(')'));
    QString chemin;
    ClassTable* table = TableMateriaux(chemin);
    if (!table) return;
    const QString fichier_marque = etat.G_AppPath + QStringLiteral("\\Import_WK.txt");
    const QString marque = Disque::DateModification(maj).toString(Qt::ISODateWithMs);
    if (Disque::LitTexte(fichier_marque).value_or(QString()) == marque) return;
    if (!PeutEcrire(*table)) return;
    const auto verrou = Verrou(*table);
    if (!verrou) return;

    frmWait attente(etat.Fenetre);
    attente.Initialisation(QStringLiteral("Mise à jour des matériaux en cours..."), 7);
    attente.show();
    const QString titres[] = {QString(),
                              QStringLiteral("Lecture du fichier de mise à jour..."),
                              QStringLiteral("Lecture de la base des matériaux..."),
                              QStringLiteral("Construction liste des matériaux..."),
                              QStringLiteral("Construction des matériaux à confirmer..."),
                              QStringLiteral("Mise à jour des matériaux..."),
                              QStringLiteral("Enregistrement des matériaux mis à jour...")};
    const auto phase = [&](int n) {
        attente.MajTitre(titres[n]);
        attente.MajProgression(n);
    };
    phase(1);
    const std::optional<QString> texte_maj = Lit(maj);
    if (!texte_maj) return;
    phase(2);
    const std::optional<QString> texte_table = Lit(chemin);
    if (!texte_table) return;
    const MajMateriaux::Resultat r = MajMateriaux::AppliqueWK(
        *texte_table, *texte_maj, SeparateurDecimal(), Aujourdhui(),
        [&](const QList<ClassRefAConfirmer>& l) { return ConfirmePrixMateriaux(l); },
        [&](int n) {
            if (n > 2) phase(n);
        });
    if (r.issue == MajMateriaux::Issue::Applique) {
        phase(6);
        if (!Ecrit(chemin, r.table)) return;
        Disque::EcritTexte(fichier_marque, marque);
    }
    attente.close();
    MessageIssue(r);
}

bool MajMateriauxQZ(const QString& fichier) {
    if (fichier.isEmpty() || !FichierExiste(fichier)) return false;
    QString chemin;
    ClassTable* table = TableMateriaux(chemin);
    if (!table || !PeutEcrire(*table)) return false;
    const auto verrou = Verrou(*table);
    if (!verrou) return false;
    MajMateriaux::Resultat r;
    {
        frmWait attente(G_frmMain().Fenetre);
        attente.Initialisation(QStringLiteral("Mise à jour des matériaux en cours..."), 1);
        attente.show();
        const std::optional<QString> qz = Lit(fichier);
        if (!qz) return false;
        const std::optional<QString> texte_table = Lit(chemin);
        if (!texte_table) return false;
        r = MajMateriaux::AppliqueQZ(*texte_table, *qz, SeparateurDecimal(), Aujourdhui());
        if (r.issue == MajMateriaux::Issue::Applique && !Ecrit(chemin, r.table)) return false;
    }
    MessageIssue(r);
    if (r.issue != MajMateriaux::Issue::Applique && r.issue != MajMateriaux::Issue::AucuneCorrespondance)
        return false;
    const QString historique = G_frmMain().G_AppPath + QStringLiteral("\\Historique");
    if (!DossierExiste(historique)) Disque::CreeDossier(historique);
    const QString jour = QLocale(QLocale::French).toString(QDate::currentDate(), QStringLiteral("dddd"));
    if (!CopieFichier(fichier, historique + QStringLiteral("\\ImportQZ_") + jour + QStringLiteral(".txt")))
        return false;
    SupprimeFichier(fichier);
    return true;
}

} // namespace Divers
