/*
 * Runs the record's formulas and links the formula language to the form. CalculeFormules goes
 * through the table's three lists, and CalculeUneFormule evaluates each formula with a
 * ContexteFiche, which reads field values from the form and writes colour, lock and mandatory
 * state through pointers into the form's lists. Results go straight into m_valeurs, and the
 * display is refreshed once at the end. The date helpers use the same context with field number 0,
 * which stands for no field.
 */
#include "recordform/FormulesFiche.h"

#include "core/Dates.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/formules/Formules.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassFormule.h"
#include "core/modele/ClassTable.h"
#include "core/services/MultiUser.h"
#include "engine/ControlBD.h"
#include "engine/dialogues/ChoixBD.h"
#include "platform/Messages.h"
#include "recordform/ControlInfo.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>

using namespace Formules;

ContexteFiche::ContexteFiche(ControlInfo& fiche, ControlBD& bd, int no)
    : ContexteApplication(bd), no_attr(no), m_fiche(fiche) {}

QString ContexteFiche::Texte(const QString& mot, const QString& operateur) {
    return m_fiche.GetValAttrGeneral(mot, QStringLiteral("STRING"), operateur).toString();
}

double ContexteFiche::Nombre(const QString& mot, const QString& operateur) {
    return m_fiche.GetValAttrGeneral(mot, QStringLiteral("DOUBLE"), operateur).toDouble();
}

QString ContexteFiche::ValeurAttribut(const QString& nom_attr) { return Texte(nom_attr, QString()); }

// Acts only when a target has been attached, as CalculeUneFormule does; the date helpers attach
// none.
void ContexteFiche::MetCouleurFond(int couleur) {
    if (fond) *fond = couleur;
}

void ContexteFiche::MetVerrou(bool v) {
    if (verrou) *verrou = v;
}

void ContexteFiche::MetObligatoire(const QStringList& mots) {
    if (mots.isEmpty()) throw ErreurFormule("OBLIGATOIRE sans valeur");
    // The exact word "OUI" makes the field mandatory; any other first word lifts the obligation.
    if (obligatoire) *obligatoire = mots.at(0) == QLatin1String("OUI");
}

void ContexteFiche::MetVisible(bool visible) { m_fiche.PutVisibleAttribut(no_attr, visible); }

void ContexteFiche::MetTypeAttr(const QString& type) {
    const auto table = m_fiche.TableFiche();
    if (!table || no_attr < 1 || no_attr > table->ListeAttribut.Count()) return;
    ClassAttribut& a = *table->ListeAttribut.at(no_attr - 1);
    // Formulas run again after many changes, so an unchanged type stops here and the list is not
    // refilled each time.
    if (type == a.TypeAttr) return;
    // The descriptor is the table's own: the new type holds for every view of the table.
    a.TypeAttr = type;
    // Only a field shown as a list has a list to refill.
    const bool liste = a.TypeWidgetSaisie == QLatin1String("DICO") || a.TypeWidgetSaisie == QLatin1String("AIDE");
    if (!liste || a.NoWidget < 0 || a.NoWidget >= m_fiche.dico_attribut.size()) return;
    QComboBox& c = *m_fiche.dico_attribut[a.NoWidget];
    ChoixBD choix(bd);
    // DICO and AIDE pass the whole type; the LIEN_ forms pass what follows their ten-character
    // prefix, so "LIEN_DICO:X" gives "X". Any other type leaves the entries alone.
    if (type.startsWith(QLatin1String("DICO:")) || type.startsWith(QLatin1String("AIDE:")))
        choix.InitComboBoxWithType(c, type);
    else if (type.startsWith(QLatin1String("LIEN_DICO:")) || type.startsWith(QLatin1String("LIEN_AIDE:")))
        choix.InitComboBoxWithTable(c, type.mid(10));
    // Refilling can change the text shown, so the field's value is put back.
    c.setEditText(m_fiche.Valeur(no_attr));
}

// ---- Running the record's formulas ----

void ControlInfo::CalculeFormules() {
    // m_calcul_en_cours stops a calculation from starting inside another, for example when a
    // formula's effect on a widget leads back to FormulesEtCourbes.
    if (!m_avec_formules || m_calcul_en_cours || !m_table || m_refusee) return;
    m_calcul_en_cours = true;
    // The order is part of the result: each value is stored at once, so a formula of the last list
    // sees what the first two have computed in the same pass.
    const std::pair<const ListePartagee<std::shared_ptr<ClassFormule>>*, const ListePartagee<int>*> listes[] = {
        {&m_table->ListeFormulesFirst, &m_table->ListeFormIndFirst},
        {&m_table->ListeFormules, &m_table->ListeFormInd},
        {&m_table->ListeFormulesLast, &m_table->ListeFormIndLast},
    };
    for (const auto& [formules, indices] : listes) {
        const qsizetype n = formules->Count();
        // The two lists go in parallel, the k-th index naming the field that the k-th formula
        // fills; the shorter list ends the loop.
        for (qsizetype k = 0; k < n && k < indices->Count(); ++k) {
            const auto& f = formules->at(k);
            if (f) CalculeUneFormule(*f, indices->at(k));
        }
    }
    // Done before the flag is cleared, so changes caused by the display do not start another
    // calculation.
    RefreshChampsLocaux(false);
    m_calcul_en_cours = false;
}

void ControlInfo::CalculeUneFormule(const ClassFormule& formule, int indice) {
    if (indice < 1 || indice > m_nb_attributs || !G_frmMain().ControlBD) return;
    ClassAttribut& a = *m_attributs[indice - 1];
    ContexteFiche ctx(*this, *G_frmMain().ControlBD, indice);
    // These pointers lead into the form's own lists, which must not be resized while the formula
    // runs.
    ctx.fond = &m_looks[indice - 1].background;
    ctx.verrou = &m_tab_verrou[indice - 1];
    ctx.obligatoire = &m_obligatoire[indice - 1];
    QString texte_message;
    try {
        if (formule.TypeFormule == QLatin1String("GENE_FICHIER")) {
            const QStringList parties = formule.Formule.split('|');
            if (parties.size() < 2) throw ErreurFormule("GENE_FICHIER sans liste");
            GeneFichierValeurs(parties.at(0), parties.at(1));
            return;
        }
        const FormulePreparee f(formule, a.Nom, a.ValeurParDefaut, JeuMotsCles::Fiche());
        Resultat r;
        // lignes marks results whose line breaks must be encoded: "a\r\nb" becomes "a;b" in a
        // TEXTE field, while TEXT2 gets a backslash and an n between the two.
        bool lignes = f.type == FormulePreparee::Type::Heritage;
        if (f.type == FormulePreparee::Type::Formule || f.type == FormulePreparee::Type::If) {
            const bool vraies = f.type == FormulePreparee::Type::Formule || ConditionsVraies(f, ctx);
            // Kept before the evaluation, so that the error message can quote the branch that
            // failed.
            texte_message = (vraies ? f.vrai : f.faux).texte;
            r = EvalueTexteChoisi(f, vraies, ctx, false);
            lignes = true;
        } else {
            r = Evalue(f, ctx, false);
        }
        // A formula may act on colour, lock or visibility alone; without a value the field keeps
        // its own.
        if (!r.valeur_presente) return;
        // A long text's lines as the record text stores them.
        if (lignes && a.TypeAttr == QLatin1String("TEXTE")) r.valeur.replace(QLatin1String("\r\n"), QLatin1String(";"));
        else if (lignes && a.TypeAttr == QLatin1String("TEXT2"))
            r.valeur.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
        if (r.valeur == m_valeurs[indice - 1]) return;
        // A result the table's file could not hold leaves the field as it was.
        if (m_table) {
            if (G_frmMain().ControlBD->RefuseResultat(r.valeur, *m_table, &a, m_ligne)) return;
            G_frmMain().ControlBD->AccepteResultat(*m_table, &a, m_ligne);
        }
        // Written directly, not through ChangeValeur; RefreshChampsLocaux shows the values once
        // all the formulas have run.
        m_valeurs[indice - 1] = r.valeur;
    } catch (const std::exception&) {
        Plateforme::MsgBox(QStringLiteral("ERREUR lors de l'exécution de la formule (") + texte_message + ')',
                           Plateforme::Boutons::OK, QStringLiteral("Attention"));
    }
}

// ---- Date operations: the language's, with the record form's rule for unreadable dates ----

QString ControlInfo::CalculDate(const QString& texte) {
    // Needs an open ControlBD, since the pointer is dereferenced without a test.
    ContexteFiche ctx(*this, *G_frmMain().ControlBD, 0);
    return Formules::CalculDate(texte, ctx, JeuMotsCles::Fiche());
}

QString ControlInfo::CalculDiffDate(const QString& texte) {
    ContexteFiche ctx(*this, *G_frmMain().ControlBD, 0);
    return Formules::CalculDiffDate(texte, ctx);
}

QString ControlInfo::LastDayMois(const QString& texte) {
    ContexteFiche ctx(*this, *G_frmMain().ControlBD, 0);
    return Formules::LastDayMois(texte, ctx);
}

// ---- File output ----

void ControlInfo::GeneFichierValeurs(const QString& nom_fichier, const QString& liste_attr) {
    const QString chemin = G_frmMain().G_AppPath + '\\' + MultiUser::G_Utilisateur.toUpper() + '\\' + nom_fichier;
    QStringList valeurs;
    for (const QString& ref : liste_attr.split(' ')) {
        QString v = GetValAttrGeneral(ref, QStringLiteral("STRING"), QString()).toString();
        // Non-breaking spaces are removed, so digits grouped with them come out joined.
        v.remove(QChar(0x00A0));
        valeurs << v;
    }
    // The file holds the date, an empty line, the values on one line separated by tabs, and an
    // empty line at the end.
    const QString aujourdhui = Dates::NormaliseDate(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    // Written whole into a temporary file then renamed: a reader never sees half a file.
    const QString texte = aujourdhui + QStringLiteral("\r\n\r\n") + valeurs.join('\t') + QStringLiteral("\r\n\r\n");
    if (!Disque::EcritTexte(chemin, texte)) throw ErreurFormule("fichier impossible à écrire");
}
