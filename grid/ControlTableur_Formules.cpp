// Column formulas on the grid: the row, click and colour passes, one formula into its cell,
// a sub-table line held as values, and the general name of the current row. The language
// (texts, keywords, arithmetic, formats, dates) is core/formules/Formules.h; this file is its
// grid host.
#include "grid/ControlTableur.h"

#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/services/DiversFichiers.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/formules/Formules.h"
#include "core/modele/ClassApplication.h"
#include "engine/ControlBD.h"
#include "grid/ClicTableur.h"
#include "platform/Messages.h"
#include "platform/grille/GrilleFlex.h"

#include <QDate>
#include <QHash>
#include <unordered_map>

namespace {

const QString MarqueSsTotaux = QStringLiteral("SsToTaUx");

ControlBD& BD() {
    if (!G_frmMain().ControlBD) throw Formules::ErreurFormule("pas de contrôle de base");
    return *G_frmMain().ControlBD;
}

void MessageErreur(const QString& debut, const ClassFormule* formule) {
    Plateforme::MsgBox(formule ? debut + ':' + formule->Formule : debut, Plateforme::Boutons::OK,
                       QStringLiteral("Attention"));
}

// Reserved names of the current date, when no field bears them.
std::optional<QString> NomReserve(const QString& nom) {
    if (!nom.startsWith('_')) return std::nullopt;
    const QDate d = QDate::currentDate();
    if (nom == QLatin1String("_DATE_COURANTE"))
        return QStringLiteral("%1/%2/%3")
            .arg(d.day(), 2, 10, QLatin1Char('0'))
            .arg(d.month(), 2, 10, QLatin1Char('0'))
            .arg(d.year() % 100, 2, 10, QLatin1Char('0'));
    if (nom == QLatin1String("_ANNEE_COURANTE")) return QString::number(d.year());
    if (nom == QLatin1String("_AN_COURANT")) return QStringLiteral("%1").arg(d.year() % 100, 2, 10, QLatin1Char('0'));
    if (nom == QLatin1String("_MOIS_COURANT")) return QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0'));
    return std::nullopt;
}

// A child file's key, appended to the child table's file name: empty or a plain file name.
bool CleDeFichierSure(const QString& cle) { return cle.isEmpty() || ClicTableur::NomFichierSur(cle); }

QString SeparateurFils(const QString& operateur) {
    if (operateur == QLatin1String("TEXTE_STR_FILS") || operateur == QLatin1String("TEXTE_STR_LISTE_FILS") ||
        operateur == QLatin1String("LISTE_HTML_PHOTOS"))
        return QStringLiteral(";");
    if (operateur == QLatin1String("LISTE_STRCAT_FILS")) return QString();
    if (operateur == QLatin1String("CAT_TABLO_FILS")) return QStringLiteral("|");
    return QStringLiteral(", ");
}

// The currency of the application, for both hosts.
class Monnaie : public Formules::ContexteFormule {
public:
    int NbDecMonnaie() override {
        const auto& a = G_frmMain().G_Application;
        return a ? a->SteNbDecMonnaie : 2;
    }
    QString LibMonnaie() override {
        const auto& a = G_frmMain().G_Application;
        return a ? a->SteLibMonnaie : QString();
    }
    QString CentMonnaie() override {
        const auto& a = G_frmMain().G_Application;
        return a ? a->SteCentMonnaie : QString();
    }
    double ValeurIntervalle(double valeur, const QString& table, const QString& attr_index,
                            const QString& attr_valeur) override {
        return BD().GetValeurIntervalle(valeur, table, attr_index, attr_valeur);
    }
    QString ValeurDico(const QString& valeur, const QString& table, const QString& instance, const QString& attr_index,
                       const QString& attr_valeur) override {
        return BD().GetValeurDico(valeur, table, instance, attr_index, attr_valeur);
    }
};

} // namespace

// ---- The two hosts of the language ----

// The grid's current row, the formula's column and its cell.
class ControlTableur::ContexteLigne : public Monnaie {
public:
    ContexteLigne(ControlTableur& t, int colonne) : t(t), colonne(colonne) {}

    QString Texte(const QString& mot, const QString& operateur) override {
        return t.GetValAttrGeneral(mot, QStringLiteral("STRING"), operateur);
    }
    double Nombre(const QString& mot, const QString& operateur) override {
        return t.GetNombreAttrGeneral(mot, operateur);
    }
    QString ValeurAttribut(const QString& nom_attr) override {
        const int i = t.G_Table->ListeAttribut.Item(nom_attr)->indice;
        return t.MSFlexGrid1->TextMatrix(t.MSFlexGrid1->Row(), i);
    }
    void MetCouleurFond(int couleur) override {
        DansLaCellule([&] { t.MSFlexGrid1->SetCellBackColor(quint32(couleur)); });
    }
    void MetVerrou(bool verrou) override { t.tab_verrou_attr[size_t(colonne)] = verrou; }
    void MetClickAttr(const QString& nom_attr) override { Attr().ClickAttr = nom_attr; }
    void MetImage(const QString& fichier) override {
        QPixmap image;
        if (!fichier.isEmpty() && !image.load(Disque::Local(G_frmMain().G_AppPath + '\\' + fichier)))
            throw Formules::ErreurFormule(("image illisible: " + fichier).toStdString());
        DansLaCellule([&] { t.MSFlexGrid1->SetCellPicture(image); });
    }
    void MetVisible(bool visible) override {
        t.MSFlexGrid1->SetColWidth(colonne, visible ? Attr().LargeurColonne : 0);
    }
    void MetTypeAttr(const QString& type) override { Attr().TypeAttr = type; }
    QString GeneTablo(const QString& nom_attr) override {
        const ClassAttribut& a = *t.G_Table->ListeAttribut.Item(nom_attr);
        return t.GeneTablo(a, t.MSFlexGrid1->TextMatrix(t.MSFlexGrid1->Row(), a.indice));
    }
    QString SyntheseTablo(const QString& texte, const QStringList& mots) override {
        const auto& f = CrochetsFormules().SyntheseTablo;
        return f ? f(t, texte, mots) : QString();
    }

private:
    ClassAttribut& Attr() { return *t.tab_attr[size_t(colonne)]; }
    // The grid's current cell moves to the formula's column for the change, then back.
    template <typename F>
    void DansLaCellule(F&& f) {
        const int avant = t.MSFlexGrid1->Col();
        t.MSFlexGrid1->SetCol(colonne);
        f();
        t.MSFlexGrid1->SetCol(avant);
    }

    ControlTableur& t;
    int colonne;
};

// A row held as values: names are looked up in the row, results stored into it, and nothing
// of the grid is touched.
class ControlTableur::ContexteObjet : public Monnaie {
public:
    ContexteObjet(ControlTableur& t, ClassTable& table, QStringList& valeurs, int position)
        : t(t), table(table), valeurs(valeurs), position(position) {}

    // Child rows, dotted names and the current date are no names here: they stand for
    // themselves.
    QString Texte(const QString& mot, const QString&) override { return BD().GetValAttr(table, valeurs, mot); }
    bool ACellule() override { return false; }
    QString ValeurAttribut(const QString& nom_attr) override {
        const ClassAttribut& a = Attribut(nom_attr);
        const qsizetype i = a.indice - 1;
        return i >= 0 && i < valeurs.size() ? valeurs.at(i) : QString();
    }
    void MetTypeAttr(const QString& type) override { table.ListeAttribut.at(position - 1)->TypeAttr = type; }
    QString GeneTablo(const QString& nom_attr) override { return t.GeneTablo(Attribut(nom_attr), ValeurAttribut(nom_attr)); }

private:
    const ClassAttribut& Attribut(const QString& nom) const {
        for (const auto& a : table.ListeAttribut)
            if (a->Nom == nom) return *a;
        throw Formules::ErreurFormule(("champ absent: " + nom).toStdString());
    }

    ControlTableur& t;
    ClassTable& table;
    QStringList& valeurs;
    int position;
};

// ---- Prepared formulas, once per table ----

struct ControlTableur::CacheFormules {
    struct Entree {
        ClassFormule copie;
        ClassAttribut* attr = nullptr;
        std::unique_ptr<Formules::FormulePreparee> preparee;
    };
    std::shared_ptr<ClassTable> table;
    QHash<QPair<const ClassFormule*, int>, std::shared_ptr<Entree>> entrees;
    // The column of each name met, -1 for a name that is no field: formulas name the same
    // fields and literals on every row.
    QHash<QString, int> colonnes;
};

namespace {

// The copy kept shares its texts with the formula as long as nobody changed it.
bool MemeTexte(const QString& a, const QString& b) {
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

bool MemeFormule(const ClassFormule& a, const ClassFormule& b) {
    return MemeTexte(a.TypeFormule, b.TypeFormule) && MemeTexte(a.Formule, b.Formule) &&
           MemeTexte(a.FormuleFaux, b.FormuleFaux) && MemeTexte(a.condition, b.condition) &&
           a.ExecuterToujours == b.ExecuterToujours;
}

} // namespace

ControlTableur::CacheFormules& ControlTableur::Cache() {
    if (!m_formules || m_formules->table != G_Table) {
        m_formules = std::make_shared<CacheFormules>();
        m_formules->table = G_Table;
    }
    return *m_formules;
}

int ControlTableur::ColonneDuNom(const QString& nom) {
    auto& colonnes = Cache().colonnes;
    if (const auto it = colonnes.constFind(nom); it != colonnes.constEnd()) return *it;
    int c = -1;
    if (G_Table)
        if (const auto* a = G_Table->ListeAttribut.Find(nom)) c = (*a)->indice;
    colonnes.insert(nom, c);
    return c;
}

const Formules::FormulePreparee& ControlTableur::Preparee(const ClassFormule& formule, int no_colonne) {
    Cache();
    ClassAttribut* attr = tab_attr[size_t(no_colonne)];
    auto& entree = m_formules->entrees[qMakePair(&formule, no_colonne)];
    if (!entree || entree->attr != attr || !MemeFormule(entree->copie, formule)) {
        entree = std::make_shared<CacheFormules::Entree>();
        entree->copie = formule;
        entree->attr = attr;
        entree->preparee =
            std::make_unique<Formules::FormulePreparee>(formule, attr->Nom, attr->ValeurParDefaut);
    }
    return *entree->preparee;
}

ControlTableur::ServicesFormules& ControlTableur::CrochetsFormules() {
    static ServicesFormules services;
    return services;
}

// ---- The passes ----

void ControlTableur::CalculeFormulesLigne(bool en_chargement) {
    if (G_ModeFonctionnement == QLatin1String("MULTI_BASE") || !formules_presentes || !G_Table ||
        MSFlexGrid1->Row() <= 0 || m_passe_ligne)
        return;
    m_passe_ligne = true;
    struct Fin {
        bool& drapeau;
        ~Fin() { drapeau = false; }
    } fin{m_passe_ligne};
    if (MSFlexGrid1->TextMatrix(MSFlexGrid1->Row(), 0) != MarqueSsTotaux) {
        for (int c = 1; c <= nb_attr; ++c) tab_verrou_attr[size_t(c)] = false;
        const auto passe = [&](const auto& formules, const auto& colonnes) {
            for (qsizetype i = 0; i < formules.Count() && i < colonnes.Count(); ++i) {
                const int c = colonnes.at(i);
                if (c >= 1 && c <= nb_attr) CalculeUneFormule(*formules.at(i), c, en_chargement);
            }
        };
        passe(G_Table->ListeFormulesFirst, G_Table->ListeFormIndFirst);
        passe(G_Table->ListeFormules, G_Table->ListeFormInd);
        passe(G_Table->ListeFormulesLast, G_Table->ListeFormIndLast);
    }
    // Within a bulk load this only notes that they are due (LotSsTotaux).
    CalculeSsTotaux();
}

void ControlTableur::CalculeFormulesClick() {
    if (G_ModeFonctionnement == QLatin1String("MULTI_BASE") || !formules_presentes || !G_Table ||
        MSFlexGrid1->Row() <= 0 || m_passe_click)
        return;
    m_passe_click = true;
    if (MSFlexGrid1->TextMatrix(MSFlexGrid1->Row(), 0) != MarqueSsTotaux) {
        for (int c = 1; c <= nb_attr; ++c) {
            tab_verrou_attr[size_t(c)] = false;
            // A copy: a formula may change the column's descriptor.
            const auto formules = *tab_attr[size_t(c)]->ListeFormules;
            for (const auto& f : formules)
                if (f->ExecuterClick) CalculeUneFormule(*f, c, false);
        }
    }
    m_passe_click = false;
}

void ControlTableur::CalculeUneFormule(const ClassFormule& formule, int no_colonne, bool en_chargement) {
    try {
        if (no_colonne < 1 || no_colonne > nb_attr) throw Formules::ErreurFormule("colonne hors de la grille");
        const Formules::FormulePreparee& p = Preparee(formule, no_colonne);
        ContexteLigne ctx(*this, no_colonne);
        const Formules::Resultat r = Formules::Evalue(p, ctx, en_chargement);
        if (!r.valeur_presente || (en_chargement && !formule.ExecuterToujours)) return;
        const int ligne = MSFlexGrid1->Row();
        if (MSFlexGrid1->TextMatrix(ligne, no_colonne) == r.valeur) return;
        MSFlexGrid1->SetTextMatrix(ligne, no_colonne, r.valeur);

        using T = Formules::FormulePreparee::Type;
        if (p.type != T::Formule && p.type != T::If && p.type != T::Heritage) return;
        const ClassAttribut& attr = *tab_attr[size_t(no_colonne)];
        const int avant = MSFlexGrid1->Col();
        MSFlexGrid1->SetCol(no_colonne);
        struct Retour {
            GrilleFlex* g;
            int col;
            ~Retour() { g->SetCol(col); }
        } retour{MSFlexGrid1, avant};
        if (attr.TypeAttr == QLatin1String("COULEUR")) {
            bool ok = false;
            int couleur = Formules::LitEntier(r.valeur, &ok);
            if (!ok) {
                if (p.type == T::Heritage) throw Formules::ErreurFormule("couleur illisible");
                couleur = 0;
            }
            MSFlexGrid1->SetCellBackColor(quint32(couleur));
            MSFlexGrid1->SetCellForeColor(quint32(couleur));
        } else if (p.type != T::Heritage && attr.TypeAttr == QLatin1String("CADI")) {
            if (r.valeur == QLatin1String("1")) {
                MSFlexGrid1->SetCellForeColor(CouleurVertCadi);
                MSFlexGrid1->SetCellPicture(m_images2.value(ImagesCadi::Choisi));
            } else if (r.valeur == QLatin1String("-")) {
                MSFlexGrid1->SetCellForeColor(CouleurBlanc);
                MSFlexGrid1->SetCellPicture(QPixmap());
            } else {
                MSFlexGrid1->SetText(QStringLiteral("0"));
                MSFlexGrid1->SetCellForeColor(CouleurBlanc);
                MSFlexGrid1->SetCellPicture(m_images2.value(ImagesCadi::NonChoisi));
            }
        } else if (p.type == T::Heritage && attr.TypeAttr.startsWith(QLatin1String("PHOTO"))) {
            if (attr.Visible) {
                RenduCellule rendu;
                rendu.texte = r.valeur;
                rendu.image =
                    ImageCellule{ImageCellule::Source::Fichier, RenduTableur::CheminVignette(ContexteDeRendu(), attr, r.valeur)};
                AppliqueRendu(rendu);
            }
        }
        if (!en_chargement) emit ResultFormuleChange();
    } catch (const std::exception&) {
        MessageErreur(QStringLiteral("ERREUR FORMULE"), &formule);
    }
}

void ControlTableur::CalculeFormulesBckc() {
    if (G_ModeFonctionnement == QLatin1String("MULTI_BASE") || !formules_presentes || !G_Table ||
        MSFlexGrid1->Row() <= 0 || m_passe_bckc)
        return;
    m_passe_bckc = true;
    if (MSFlexGrid1->TextMatrix(MSFlexGrid1->Row(), 0) != MarqueSsTotaux) {
        const auto& formules = G_Table->ListeFormulesBckc;
        const auto& colonnes = G_Table->ListeFormIndBckc;
        for (qsizetype i = 0; i < formules.Count() && i < colonnes.Count(); ++i) {
            const int c = colonnes.at(i);
            if (c >= 1 && c <= nb_attr) CalculeUneFormuleBckc(*formules.at(i), c);
        }
    }
    m_passe_bckc = false;
}

void ControlTableur::CalculeUneFormuleBckc(const ClassFormule& formule, int no_colonne) {
    try {
        if (no_colonne < 1 || no_colonne > nb_attr) throw Formules::ErreurFormule("colonne hors de la grille");
        ContexteLigne ctx(*this, no_colonne);
        Formules::EvalueCouleur(Preparee(formule, no_colonne), ctx);
    } catch (const std::exception&) {
        MessageErreur(QStringLiteral("ERREUR FORMULE BCKC"), &formule);
    }
}

void ControlTableur::CalculeFormulesObjet(ClassTable& table, QStringList& tab_valeurs) {
    if (!tab_valeurs.isEmpty() && tab_valeurs.at(0) == MarqueSsTotaux) return;
    int position = 0;
    // A copy: a formula may change a descriptor, not the list.
    const auto attributs = *table.ListeAttribut;
    for (const auto& attr : attributs) {
        ++position;
        const auto formules = *attr->ListeFormules;
        for (const auto& f : formules)
            if (!f->ExecuterFirst && !f->ExecuterLast && !f->ExecuterClick)
                CalculeUneFormuleObjet(table, *f, attr->indice > 0 ? attr->indice : position, tab_valeurs);
    }
}

void ControlTableur::CalculeUneFormuleObjet(ClassTable& table, const ClassFormule& formule, int position,
                                            QStringList& tab_valeurs) {
    try {
        if (table.ListeAttribut.Count() > NbMaxAttributs) throw Formules::ErreurFormule("trop de champs");
        const ClassAttribut& attr = *table.ListeAttribut.at(position - 1);
        const Formules::FormulePreparee p(formule, attr.Nom, attr.ValeurParDefaut);
        ContexteObjet ctx(*this, table, tab_valeurs, position);
        const Formules::Resultat r = Formules::Evalue(p, ctx, false);
        if (!r.valeur_presente) return;
        if (position - 1 >= tab_valeurs.size()) throw Formules::ErreurFormule("valeur hors de la ligne");
        if (tab_valeurs.at(position - 1) != r.valeur) tab_valeurs[position - 1] = r.valeur;
    } catch (const std::exception&) {
        MessageErreur(QStringLiteral("ERREUR FORMULE"), &formule);
    }
}

// ---- Names of the current row ----

QString ControlTableur::GetValAttrGeneral(const QString& nom, const QString& TypeSortie, const QString& operateur) {
    const QString texte = TexteGeneral(nom, TypeSortie, operateur);
    if (TypeSortie != QLatin1String("DOUBLE")) return texte;
    bool ok = false;
    const double n = Nombres::Lit(texte, &ok);
    return ok ? Formules::FormeGenerale(n) : QStringLiteral("0");
}

double ControlTableur::GetNombreAttrGeneral(const QString& nom, const QString& operateur) {
    bool ok = false;
    const double n = Nombres::Lit(TexteGeneral(nom, QStringLiteral("DOUBLE"), operateur), &ok);
    return ok ? n : 0;
}

QString ControlTableur::TexteGeneral(const QString& nom, const QString& TypeSortie, const QString& operateur) {
    const bool nombre = TypeSortie == QLatin1String("DOUBLE");
    const int ligne = MSFlexGrid1->Row();
    if (const int c = ColonneDuNom(nom); c >= 0)
        return ligne >= 1 && c >= 1 && c <= nb_attr ? MSFlexGrid1->TextMatrix(ligne, c) : QString();
    const qsizetype point = nom.indexOf('.');
    if (point >= 0 && !Nombres::EstNumerique(QString(nom).remove('.'))) {
        const QString gauche = nom.left(point);
        const QString droite = nom.mid(point + 1);
        if (gauche.compare(QLatin1String("OBJET"), Qt::CaseInsensitive) == 0) {
            if (!table_pere) return QString();
            const int i = table_pere->ListeAttribut.Item(droite)->indice;
            return i >= 0 && i < int(liste_val_pere.size()) ? liste_val_pere[size_t(i)] : QString();
        }
        if (!G_Table) throw Formules::ErreurFormule("pas de table");
        const ClassAttribut& attr = *G_Table->ListeAttribut.Item(gauche);
        const QStringList type = attr.TypeAttr.split(':');
        if (type.size() < 2) throw Formules::ErreurFormule(("pas de table fille: " + gauche).toStdString());
        const QString cellule = ligne >= 1 ? MSFlexGrid1->TextMatrix(ligne, attr.indice) : QString();
        if (!cellule.contains('|')) return nombre ? QStringLiteral("0") : QString();
        // The key ends the child file's name: one that is no plain file name reads no rows.
        if (type.at(0) != QLatin1String("TABLO") && type.at(0) != QLatin1String("INFOS") &&
            !CleDeFichierSure(Divers::LibelleDePaire(cellule)))
            return nombre ? QStringLiteral("0") : QString();
        const QString dossier = table_pere ? table_pere->dossier : G_Table->dossier;
        const QVariant v = BD().GetValAttributDistant(G_Table.get(), gauche, type.at(0), type.at(1), droite,
                                                      Divers::LibelleDePaire(cellule), cellule, TypeSortie, dossier,
                                                      SeparateurFils(operateur));
        return nombre ? Formules::FormeGenerale(v.toDouble()) : v.toString();
    }
    if (const auto reserve = NomReserve(nom)) return *reserve;
    return nom;
}

QString ControlTableur::CalculDate(const QString& texte) {
    ContexteLigne ctx(*this, 0);
    return Formules::CalculDate(texte, ctx);
}

QString ControlTableur::CalculDiffDate(const QString& texte) {
    ContexteLigne ctx(*this, 0);
    return Formules::CalculDiffDate(texte, ctx);
}

QString ControlTableur::LastDayMois(const QString& texte) {
    ContexteLigne ctx(*this, 0);
    return Formules::LastDayMois(texte, ctx);
}

QString ControlTableur::GeneTablo(const ClassAttribut& attr, const QString& valeur) {
    const QStringList type = attr.TypeAttr.split(':');
    if (type.size() < 2) throw Formules::ErreurFormule(("pas de table fille: " + attr.Nom).toStdString());
    const auto* fille = G_frmMain().G_ListeTables.Find(type.at(1));
    if (!fille || !*fille) throw Formules::ErreurFormule(("table absente: " + type.at(1)).toStdString());
    if (!CleDeFichierSure(Divers::LibelleDePaire(valeur))) return QString();
    const QString dossier = G_Table ? G_Table->dossier : QString();
    QString texte = Divers::LitFichierTexte(G_frmMain().G_AppPath + '\\' + dossier + '\\' + (*fille)->BasenameFichier +
                                            Divers::LibelleDePaire(valeur));
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("|"));
    texte.replace('\t', QChar(0x00A4));
    return texte;
}

// ---- Defaults of the windows' entries ----

namespace FormulesTableur {

void CalculeFormulesClick(ControlTableur& tableur) { tableur.CalculeFormulesClick(); }

QString ValAttrGeneral(ControlTableur& tableur, const QString& nom_attr_gene) {
    try {
        return tableur.GetValAttrGeneral(nom_attr_gene);
    } catch (const std::exception&) {
        return QString();
    }
}

} // namespace FormulesTableur
