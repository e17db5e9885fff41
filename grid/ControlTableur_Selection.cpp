// Row selection, navigation and deletion. The selection is the list of selected row numbers
// kept by the control; the highlight painted on the rows only shows it.
#include "grid/ControlTableur.h"

#include "core/ClassAttribut.h"
#include "core/ClassTable.h"
#include "core/DiversFichiers.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "engine/ControlBD.h"
#include "platform/Messages.h"
#include "platform/grille/GrilleFlex.h"

#include <QRegularExpression>

namespace {

// The platform's pattern comparison: "?" any character, "*" any run, "#" a digit,
// "[...]" and "[!...]" a character of (or not of) a list. nullopt for a pattern that does
// not read (an unclosed list).
std::optional<QRegularExpression> MotifComme(const QString& motif) {
    QString rx = QStringLiteral("\\A");
    for (qsizetype i = 0; i < motif.size(); ++i) {
        const QChar c = motif.at(i);
        if (c == '?') rx += '.';
        else if (c == '*') rx += QStringLiteral(".*");
        else if (c == '#') rx += QStringLiteral("[0-9]");
        else if (c == '[') {
            const qsizetype fin = motif.indexOf(']', i + 1);
            if (fin < 0) return std::nullopt;
            QString liste = motif.mid(i + 1, fin - i - 1);
            QString classe = QStringLiteral("[");
            if (liste.startsWith('!')) {
                classe += '^';
                liste.remove(0, 1);
            }
            for (const QChar l : liste) classe += (l == '-') ? QString(l) : QRegularExpression::escape(QString(l));
            classe += ']';
            rx += liste.isEmpty() ? QString() : classe;
            i = fin;
        } else {
            rx += QRegularExpression::escape(QString(c));
        }
    }
    rx += QStringLiteral("\\z");
    QRegularExpression e(rx, QRegularExpression::DotMatchesEverythingOption);
    if (!e.isValid()) return std::nullopt;
    return e;
}

bool EstInstance(const QString& texte) {
    static const QRegularExpression sept_chiffres(QStringLiteral("\\A[0-9]{7}\\z"));
    return sept_chiffres.match(texte).hasMatch();
}

} // namespace

void ControlTableur::ClearSelect() { liste_select.clear(); }

void ControlTableur::AddLigneSelect(long ligne) {
    if (!liste_select.contains(ligne)) liste_select.append(ligne);
}

bool ControlTableur::ColonnePeinte(int c) const {
    if (c == 0) return true;
    const ClassAttribut* attr = Attribut(c);
    if (!attr) return false;
    const QString t = attr->TypeAttr.toUpper();
    return t != QLatin1String("COULEUR") && !t.startsWith(QLatin1String("DOCUMENT")) &&
           !t.startsWith(QLatin1String("HTML")) && !t.startsWith(QLatin1String("DESC_GRAPHIQUE")) &&
           !t.startsWith(QLatin1String("PHOTO"));
}

void ControlTableur::SurligneLigne() {
    for (int c = 0; c <= nb_attr && c < MSFlexGrid1->Cols(); ++c) {
        if (!ColonnePeinte(c)) continue;
        MSFlexGrid1->SetCol(c);
        const quint32 fond = MSFlexGrid1->CellBackColor();
        if (fond == 0 || fond == MSFlexGrid1->BackColor() || fond == quint32(m_couleur_fond))
            MSFlexGrid1->SetCellBackColor(quint32(m_couleur_selection));
    }
}

void ControlTableur::DesurligneLigne() {
    for (int c = 0; c <= nb_attr && c < MSFlexGrid1->Cols(); ++c) {
        if (!ColonnePeinte(c)) continue;
        MSFlexGrid1->SetCol(c);
        if (MSFlexGrid1->CellBackColor() == quint32(m_couleur_selection))
            MSFlexGrid1->SetCellBackColor(quint32(m_couleur_fond));
    }
}

void ControlTableur::SelectLigneClick(const QString& mode) {
    const int R = MSFlexGrid1->Row();
    const int colonne = MSFlexGrid1->Col();
    if (R < 1) return;
    const auto ajoute = [&](int r) {
        MSFlexGrid1->SetRow(r);
        SurligneLigne();
        AddLigneSelect(r);
        MajBoutonSupprimer();
    };
    if (mode == QLatin1String("SHIFT") && !liste_select.isEmpty()) {
        const int A = int(liste_select.last());
        const int pas = A < R ? 1 : -1;
        for (int i = A;; i += pas) {
            if (i >= 1 && i < MSFlexGrid1->Rows()) ajoute(i);
            if (i == R) break;
        }
        MSFlexGrid1->SetRow(R);
    } else {
        if (mode != QLatin1String("CTRL")) DeselectTout();
        ajoute(R);
    }
    MSFlexGrid1->SetCol(colonne);
}

void ControlTableur::DeselectTout() {
    if (liste_select.isEmpty()) return;
    const int ligne = MSFlexGrid1->Row();
    const int colonne = MSFlexGrid1->Col();
    for (qsizetype k = liste_select.size() - 1; k >= 0; --k) {
        const long r = liste_select.at(k);
        if (r >= 1 && r < MSFlexGrid1->Rows()) {
            MSFlexGrid1->SetRow(int(r));
            DesurligneLigne();
        }
    }
    ClearSelect();
    MSFlexGrid1->SetCol(colonne);
    MSFlexGrid1->SetRow(ligne);
}

QString ControlTableur::GetIdLigneCourante() {
    if (!G_Table || MSFlexGrid1->Row() < 1) return QString();
    const auto* attr = G_Table->ListeAttribut.Find(QStringLiteral("Id"));
    if (!attr) return QString();
    return MSFlexGrid1->TextMatrix(MSFlexGrid1->Row(), (*attr)->indice);
}

void ControlTableur::SelectLigneAttrValeur(const QString& nom_attr, const QString& Valeur, bool is_debut) {
    if (!G_Table) return;
    const auto* trouve = G_Table->ListeAttribut.Find(nom_attr);
    if (!trouve) return;
    const ClassAttribut& attr = **trouve;
    const int col = attr.indice;
    const bool numerique = attr.TypeAttr == QLatin1String("NUMERIQUE");
    bool ok_valeur = false;
    const double n_valeur = Nombres::Lit(Valeur, &ok_valeur);
    // A prefix pattern that does not read matches no row.
    const std::optional<QRegularExpression> motif =
        is_debut ? MotifComme(Valeur.toUpper() + "*") : std::optional<QRegularExpression>();
    for (int i = 1; i < MSFlexGrid1->Rows(); ++i) {
        const QString cellule = MSFlexGrid1->TextMatrix(i, col);
        bool egal = false;
        if (numerique && ok_valeur) {
            bool ok = false;
            const double n = Nombres::Lit(cellule, &ok);
            egal = ok && n == n_valeur;
        }
        if (!egal) {
            if (is_debut)
                egal = cellule == Valeur || (motif && motif->match(cellule.toUpper()).hasMatch());
            else
                egal = cellule == Valeur;
        }
        if (!egal) continue;
        const bool deja = MSFlexGrid1->Row() == i && liste_select.size() == 1 && liste_select.first() == i;
        if (!deja) {
            MSFlexGrid1->SetRow(i);
            MSFlexGrid1->SetTopRow(i);
            DeselectTout();
            SelectLigneClick(QStringLiteral("CLICK"));
        }
        ligne_choisie = true;
        return;
    }
}

void ControlTableur::SelectLignePrecedente() {
    if (MSFlexGrid1->Row() < 2) return;
    MSFlexGrid1->SetRow(MSFlexGrid1->Row() - 1);
    DeselectTout();
    SelectLigneClick(QStringLiteral("CLICK"));
    ligne_choisie = true;
}

void ControlTableur::SelectLigneSuivante() {
    if (MSFlexGrid1->Row() >= MSFlexGrid1->Rows() - 1) return;
    MSFlexGrid1->SetRow(MSFlexGrid1->Row() + 1);
    DeselectTout();
    SelectLigneClick(QStringLiteral("CLICK"));
    ligne_choisie = true;
}

long ControlTableur::GetNbLignes() const { return std::max(MSFlexGrid1->Rows() - 1, 0); }

void ControlTableur::InitLigneCourante(int no_ligne) { MSFlexGrid1->SetRow(no_ligne); }

void ControlTableur::SupprimeEnfantsLigne() {
    for (int i = 1; i <= nb_attr; ++i) {
        const QString& type = tab_attr[size_t(i)]->TypeAttr;
        const QString t = type.toUpper();
        if (!t.startsWith(QLatin1String("INFOS")) && !t.startsWith(QLatin1String("TABLE"))) continue;
        QString code, instance;
        Divers::SeparePaireAvecPointilles(MSFlexGrid1->TextMatrix(MSFlexGrid1->Row(), i), code, instance);
        // Only an instance number names a child record's file.
        if (!EstInstance(instance)) continue;
        const QString nom_fils = type.section(':', 1, 1);
        auto* fils = G_frmMain().G_ListeTables.Find(nom_fils);
        if (fils && *fils) BD().DeleteInstance(**fils, instance);
    }
}

void ControlTableur::RetireLigneCourante(bool remettre_pret) {
    if (MSFlexGrid1->Rows() < 3) {
        MSFlexGrid1->Clear();
        MSFlexGrid1->SetRows(0);
        MSFlexGrid1->SetCols(0);
        nb_lignes = 0;
        if (remettre_pret) tableur_pret = true;
    } else {
        MSFlexGrid1->RemoveItem(MSFlexGrid1->Row());
        nb_lignes = MSFlexGrid1->Rows() - 1;
    }
}

void ControlTableur::DelLigne(bool avec_confirmation, bool pour_couper) {
    if (!tableur_pret || MSFlexGrid1->Row() < 1) return;
    if (avec_confirmation &&
        Plateforme::MsgBox(QStringLiteral("Suppression de la ligne en cours ?"), Plateforme::Boutons::OKAnnuler,
                           QStringLiteral("Confirmation")) != Plateforme::Reponse::OK)
        return;
    OublieTri();
    GriseBoutonsStyle();
    ligne_supprimee = true;
    AfficheZonesSaisie(false);
    if (G_Table && G_Table->TableDansBaseMySql && Crochets().SupprInstanceDansTableMySql) {
        bool ok = false;
        const long long id = GetIdLigneCourante().toLongLong(&ok);
        if (ok) Crochets().SupprInstanceDansTableMySql(*G_Table, {id});
    }
    if (!pour_couper) SupprimeEnfantsLigne();
    RetireLigneCourante(true);
    ClearSelect();
    G_DonneesModifies = true;
}

void ControlTableur::DelLignesSelect(bool avec_confirmation, bool pour_couper) {
    if (!tableur_pret || MSFlexGrid1->Row() < 1) return;
    OublieTri();
    GriseBoutonsStyle();
    AfficheZonesSaisie(false);
    if (avec_confirmation) {
        const QString question = liste_select.size() == 1 ? QStringLiteral("Suppression de la ligne en cours ?")
                                                          : QStringLiteral("Suppression des lignes sélectionnées ?");
        if (Plateforme::MsgBox(question, Plateforme::Boutons::OKAnnuler, QStringLiteral("Confirmation")) !=
            Plateforme::Reponse::OK)
            return;
    }
    ligne_supprimee = true;
    QList<long long> liste_id;
    const bool mysql = G_Table && G_Table->TableDansBaseMySql;
    for (int r = MSFlexGrid1->Rows() - 1; r >= 1; --r) {
        if (!liste_select.contains(r) || r >= MSFlexGrid1->Rows()) continue;
        MSFlexGrid1->SetRow(r);
        if (mysql) {
            bool ok = false;
            const long long id = GetIdLigneCourante().toLongLong(&ok);
            if (ok) liste_id.append(id);
        }
        if (!pour_couper) SupprimeEnfantsLigne();
        RetireLigneCourante(false);
    }
    if (!liste_id.isEmpty() && mysql && Crochets().SupprInstanceDansTableMySql)
        Crochets().SupprInstanceDansTableMySql(*G_Table, liste_id);
    ClearSelect();
    G_DonneesModifies = true;
}
