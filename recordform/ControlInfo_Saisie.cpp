// The record form's field editing: the rights check before a value is typed or chosen,
// the in-place editor laid over a value label, Enter and Escape to the next editable field,
// and what each editor stores.
#include "controls/ControlCheckList.h"
#include "controls/ControlDate.h"
#include "controls/ControlPoint.h"
#include "controls/ControlOUINON.h"
#include "core/Codec.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/OutilsHTML.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassDescAttrInternet.h"
#include "core/modele/ClassTable.h"
#include "core/services/AccesReserve.h"
#include "engine/dialogues/ChoixBD.h"
#include "grid/ControlTableur.h"
#include "platform/Couleurs.h"
#include "platform/Messages.h"
#include "recordform/ControlInfo.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

namespace {

// The test is case-sensitive and looks at the start only, so "LIEN_DICO:X" does not match "DICO":
// each family of types needs its own call.
bool Commence(const QString& texte, const char* debut) { return texte.startsWith(QLatin1String(debut)); }

void FondSaisie(QWidget* w, int bgr) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, Couleurs::VersQColor(bgr));
    w->setPalette(p);
}

// Keeps the caret where it was, or at the end of a text that became shorter.
void RemetTexte(QLineEdit* w, const QString& texte) {
    if (w->text() == texte) return;
    // Read before setText, which sends the caret to the end. With the caret at 5 and a text cut to
    // 3 characters, min gives 3.
    const int curseur = w->cursorPosition();
    // Without the blocker, setText would emit textChanged and run saisie_attribut_Change again
    // from inside itself.
    const QSignalBlocker bloque(w);
    w->setText(texte);
    w->setCursorPosition(std::min(curseur, int(texte.size())));
}

} // namespace

// Nothing is stored here, since the editors pass their values on as they change.
// MajLibelleSousEditeur must come after the three hide() calls: finding no editor left, it shows
// the label that was covered.
void ControlInfo::CacheEditeurs() {
    saisie_attribut->hide();
    saisie_date->hide();
    saisie_point->hide();
    MajLibelleSousEditeur();
}

// An editor stands over its value label, wider for a date or a point: the label goes while it
// is there, so that nothing shows through or beside it, and comes back when it leaves.
void ControlInfo::MajLibelleSousEditeur() {
    QLabel* sous = nullptr;
    for (QWidget* editeur : {static_cast<QWidget*>(saisie_attribut), static_cast<QWidget*>(saisie_date),
                             static_cast<QWidget*>(saisie_point)}) {
        // isHidden() speaks of the editor's own state. isVisible() would also be false while the
        // whole form is out of sight, and the label would come back under an editor still open.
        if (editeur->isHidden()) continue;
        bool ok = false;
        const int k = editeur->property("Tag").toString().toInt(&ok);
        if (ok && k >= 0 && k < attribut.size()) sous = attribut[k];
    }
    // m_sous_editeur is the one label hidden on behalf of an editor. Moving from label 2 to label
    // 5 shows 2 again, then hides 5.
    if (sous == m_sous_editeur) return;
    if (m_sous_editeur) m_sous_editeur->show();
    m_sous_editeur = sous;
    if (sous) sous->hide();
}

// To be run once per form: a second call would connect the lambdas again, and each change would be
// handled twice.
void ControlInfo::InitSaisie() {
    saisie_attribut->installEventFilter(this);
    connect(saisie_attribut, &QLineEdit::textChanged, this, [this] { saisie_attribut_Change(); });
    // The date and point editors: the value follows each change, Enter moves on.
    const auto change = [this](QWidget* editeur, const QString& valeur) {
        // attribut_Click fills the editor before it sets Tag. A Change emitted by that filling
        // would otherwise write the new field's value into the field edited before.
        if (m_construction) return;
        bool ok = false;
        const int k = editeur->property("Tag").toString().toInt(&ok);
        if (!ok || k < 0 || k >= attribut.size()) return;
        const int i = NoAttributDe(attribut[k]);
        if (i < 1 || i > m_nb_attributs) return;
        MontreValeur(attribut[k], valeur);
        ChangeValeur(i, valeur);
        FormulesEtCourbes();
    };
    const auto suivant = [this](QWidget* editeur) {
        bool ok = false;
        const int k = editeur->property("Tag").toString().toInt(&ok);
        if (!ok || k < 0 || k >= attribut.size()) return;
        // A local copy, because PasseAuChampSuivant writes the number of the field it reaches into
        // its argument.
        int i = NoAttributDe(attribut[k]);
        if (i >= 1) PasseAuChampSuivant(i);
    };
    // The lambdas are local to this method; capturing them by value keeps them alive inside the
    // connections.
    connect(saisie_date, &ControlDate::Change, this, [this, change] { change(saisie_date, saisie_date->GetDate()); });
    connect(saisie_point, &ControlPoint::Change, this, [this, change] { change(saisie_point, saisie_point->GetXYZ()); });
    connect(saisie_date, &ControlDate::ChampSuivant, this, [this, suivant] { suivant(saisie_date); });
    connect(saisie_point, &ControlPoint::ChampSuivant, this, [this, suivant] { suivant(saisie_point); });
    connect(this, &ControlInfo::CouleurClic, this, &ControlInfo::bout_couleur_Click);
}

// Field numbers start at 1 and list positions at 0. value() answers false for a number outside the
// list, so an unknown field counts as unlocked.
bool ControlInfo::VerrouAttribut(int no_attr) const { return m_tab_verrou.value(no_attr - 1, false); }

// Stores the field's own lock alone; the form's lock, m_verrouille, is added just for what the
// widget is told. Lists and colour buttons get no call here: dico_Change, dico_Click and
// bout_couleur_Click ask VerrouAttribut when the user acts.
void ControlInfo::PutVerrouAttribut(int no_attr, bool verrou) {
    if (no_attr < 1 || no_attr > m_nb_attributs) return;
    m_tab_verrou[no_attr - 1] = verrou;
    const ClassAttribut& a = *m_attributs[no_attr - 1];
    const int n = a.NoWidget;
    const bool bloque = verrou || m_verrouille;
    if (a.TypeWidgetSaisie == QLatin1String("CHECK_LIST") && n >= 0 && n < ControlCheckList.size())
        ControlCheckList[n]->Verrouille(bloque);
    else if (a.TypeWidgetSaisie == QLatin1String("OUINON") && n >= 0 && n < OUINON_attribut.size())
        OUINON_attribut[n]->Verrouillage(bloque || !a.Modifiable);
    else if (a.TypeWidgetSaisie == QLatin1String("STANDARD") && n >= 0 && n < attribut.size())
        attribut[n]->setCursor(verrou ? Qt::ArrowCursor : Qt::IBeamCursor);
}

void ControlInfo::GeneImageCourbe() {
    if (const auto& courbe = Crochets().EnregistreCourbe)
        for (QWidget* w : CourbesAffichees()) courbe(*w);
}

// Creation or modification is decided by the initial value, not the current one. A field that
// began empty and now holds "12" is still judged by Creable and its companions; one that began
// with "10" and was erased is still judged by Modifiable. Without the basic permission the answer
// is false and no message about missing fields appears.
bool ControlInfo::IsSaisieAutorisee(int no_attr) {
    if (no_attr < 1 || no_attr > m_nb_attributs) return false;
    const ClassAttribut& a = *m_attributs[no_attr - 1];
    const bool creation = m_valeurs_initiales[no_attr - 1].isEmpty();
    const bool permis = creation ? a.Creable : a.Modifiable;
    const QString& droit = creation ? a.CreableAppliDemande : a.ModifiableAppliDemande;
    const QString& prealables = creation ? a.CreableAttrIsInitialise : a.ModifiableAttrIsInitialise;
    if (permis && !droit.isEmpty() && !AccesReserve::AccesAccorde(droit)) return false;
    if (permis && !prealables.isEmpty()) {
        // The names are tested in order and the first field still empty ends the search, so the
        // user is told of one missing field at a time.
        for (const QString& nom : prealables.split(';')) {
            int trouve = -1;
            for (int j = 0; j < m_nb_attributs && trouve < 0; ++j)
                if (m_attributs[j]->Nom.compare(nom, Qt::CaseInsensitive) == 0) trouve = j;
            // A name that is no field of the table is a fault of the parameter file: said,
            // and the entry refused.
            if (trouve < 0) {
                Plateforme::MsgBox(QStringLiteral("Veuillez d'abord initialiser: ") + nom +
                                       QStringLiteral(" (champ inconnu de la table)"),
                                   Plateforme::Boutons::OK);
                return false;
            }
            // The current value counts, so a prerequisite filled in a moment ago on this form is
            // enough.
            if (!m_valeurs[trouve].isEmpty()) continue;
            const ClassAttribut& manquant = *m_attributs[trouve];
            QString texte = QStringLiteral("Veuillez d'abord initialiser: ") + manquant.Libelle;
            if (!manquant.AideEnLigne.isEmpty()) texte += QStringLiteral(" (") + manquant.AideEnLigne + ')';
            Plateforme::MsgBox(texte, Plateforme::Boutons::OK);
            return false;
        }
    }
    return permis;
}

void ControlInfo::attribut_Click(int index) {
    if (m_construction || index < 0 || index >= attribut.size()) return;
    // The destructor runs on each return below, so the hidden label is matched to the editors
    // really open, whether the entry was refused or one of the three editors was shown.
    struct Fin {
        ControlInfo* fiche;
        ~Fin() { fiche->MajLibelleSousEditeur(); }
    } fin{this};
    QLabel* l = attribut[index];
    const int i = NoAttributDe(l);
    if (i < 1 || i > m_nb_attributs || VerrouAttribut(i)) return;
    // The label may show the value shortened: the editor takes the value itself.
    const QString valeur = Valeur(i);
    if (!IsSaisieAutorisee(i)) return;
    saisie_date->hide();
    saisie_point->hide();
    const ClassAttribut& a = *m_attributs[i - 1];
    if (a.TypeAttr == QLatin1String("IF") || a.TypeAttr == QLatin1String("FORMULE") || m_verrouille || m_refusee) return;
    if (a.TypeAttr == QLatin1String("DATE") || a.TypeAttr == QLatin1String("POINT")) {
        m_construction = true;
        saisie_attribut->hide();
        const bool date = a.TypeAttr == QLatin1String("DATE");
        QWidget* editeur = date ? static_cast<QWidget*>(saisie_date) : saisie_point;
        editeur->move(l->pos());
        if (date) {
            saisie_date->InitDate(valeur);
            saisie_date->SetBackColor(Couleurs::DeQColor(l->palette().color(QPalette::Window)));
        } else {
            saisie_point->InitXYZ(valeur);
        }
        // Tag has to name this label before the method returns, since Fin reads it to find which
        // label to hide.
        editeur->setProperty("Tag", QString::number(index));
        editeur->show();
        editeur->raise();
        m_construction = false;
        if (date) saisie_date->DebutSaisie();
        else saisie_point->DebutSaisie();
        return;
    }
    // setText comes before the new Tag, while AttributSaisie still gives the previous field.
    // Without the flag, textChanged would store this value there.
    m_construction = true;
    saisie_attribut->setGeometry(l->geometry());
    saisie_attribut->setAlignment(l->alignment());
    saisie_attribut->setText(valeur);
    saisie_attribut->setProperty("Tag", QString::number(index));
    FondSaisie(saisie_attribut, Couleurs::DeQColor(l->palette().color(QPalette::Window)));
    // Reset by hand because the number check is skipped while m_construction is set. A red state
    // left by the previous field would otherwise hold the focus in this one.
    m_saisie_rouge = false;
    saisie_attribut->show();
    saisie_attribut->raise();
    saisie_attribut->selectAll();
    saisie_attribut->setFocus();
    m_construction = false;
}

// Tag gives the label's index, and the label gives the field number; -1 means that Tag names no
// label. Tag outlives hide(), so a number here does not prove that the editor is open.
int ControlInfo::AttributSaisie() const {
    bool ok = false;
    const int k = saisie_attribut->property("Tag").toString().toInt(&ok);
    if (!ok || k < 0 || k >= attribut.size()) return -1;
    return NoAttributDe(attribut[k]);
}

void ControlInfo::DitCaracteresRefuses(int no_attr, const QString& texte) const {
    if (m_table) ControlBD::RefuseCaractere(texte, *m_table, m_attributs.value(no_attr - 1), m_ligne);
}

// The order matters: the curves are refreshed once the formulas have written their results.
void ControlInfo::FormulesEtCourbes() {
    CalculeFormules();
    MajChpsCourbes();
}

// The text is cleaned in steps, put back in the box, checked if the field is numeric, then shown
// in the label and stored. A text refused as a number stops before the last two.
void ControlInfo::saisie_attribut_Change() {
    if (m_construction) return;
    const int i = AttributSaisie();
    if (i < 1 || i > m_nb_attributs) return;
    const ClassAttribut& a = *m_attributs[i - 1];
    QString texte = saisie_attribut->text();
    if (a.DescInternet->SurInternet) texte = OutilsHTML::NettoieSaisie(texte, false);
    for (const QChar c : a.CarInterdits) texte.remove(c);
    // Copied after the HTML cleaning and the forbidden characters, so those go without a message;
    // a loss at the ANSI step is the one reported.
    const QString tape = texte;
    texte = Codec::SansNonAnsi(tape);
    RemetTexte(saisie_attribut, texte);
    if (texte != tape) DitCaracteresRefuses(i, tape);
    if (a.TypeAttr.toUpper() == QLatin1String("NUMERIQUE")) {
        bool ok = false;
        Nombres::Lit(texte, &ok);
        // eventFilter reads this flag to keep the focus in the box. If "12" is stored and the next
        // key makes a text that Nombres::Lit refuses, the box takes the error colour and the
        // record still holds "12".
        m_saisie_rouge = !ok;
        FondSaisie(saisie_attribut, ok ? 0xFFFFFF : CouleurErreurSaisie);
        // Not a number: the value keeps what it held.
        if (!ok) return;
    }
    bool ok = false;
    const int k = saisie_attribut->property("Tag").toString().toInt(&ok);
    MontreValeur(attribut[k], texte);
    ChangeValeur(i, texte);
    if (a.CalculFormulesSiChange) FormulesEtCourbes();
}

void ControlInfo::dico_Change(QComboBox* w, const QString& texte) {
    if (m_construction) return;
    const int no = NoAttributDe(w);
    if (no < 1 || no > m_nb_attributs) return;
    const ClassAttribut& a = *m_attributs[no - 1];
    const bool ferme = Commence(a.TypeAttr, "DICO") || Commence(a.TypeAttr, "LIEN_DICO") || Commence(a.TypeAttr, "USER_DICO");
    // A closed list takes its entries only, and only from the list (dico_Click).
    if (ferme && w->findText(texte) >= 0) return;
    // For a closed list the first test settles it, so IsSaisieAutorisee is not called and shows no
    // message. In all three cases the box goes back to the stored value.
    if (ferme || VerrouAttribut(no) || !IsSaisieAutorisee(no)) {
        m_construction = true;
        w->setEditText(Valeur(no));
        m_construction = false;
        return;
    }
    QString propre = texte;
    if (a.DescInternet->SurInternet) propre = OutilsHTML::NettoieSaisie(propre, false);
    const QString tape = propre;
    propre = Codec::SansNonAnsi(tape);
    // Compared with texte, so the box is rewritten if either cleaning changed something. The
    // message below compares with tape and concerns the ANSI step alone.
    if (propre != texte) {
        m_construction = true;
        w->setEditText(propre);
        m_construction = false;
    }
    if (propre != tape) DitCaracteresRefuses(no, tape);
    ChangeValeur(no, propre);
    if (a.CalculFormulesSiChange) FormulesEtCourbes();
}

// An entry is stored as the list gives it, without the cleaning that typed text gets, and the
// formulas run whatever CalculFormulesSiChange says.
void ControlInfo::dico_Click(QComboBox* w) {
    if (m_construction) return;
    const int no = NoAttributDe(w);
    if (no < 1 || no > m_nb_attributs) return;
    if (VerrouAttribut(no) || !IsSaisieAutorisee(no)) {
        m_construction = true;
        w->setEditText(Valeur(no));
        m_construction = false;
        return;
    }
    ChangeValeur(no, w->currentText());
    FormulesEtCourbes();
}

void ControlInfo::bout_couleur_Click(int no_attr) {
    if (no_attr < 1 || no_attr > m_nb_attributs || VerrouAttribut(no_attr) || m_verrouille) return;
    const ClassAttribut& a = *m_attributs[no_attr - 1];
    if (a.NoWidget < 0 || a.NoWidget >= bout_couleur.size() || !G_frmMain().ControlBD) return;
    QPushButton* b = bout_couleur[a.NoWidget];
    const int choisie =
        ChoixBD(*G_frmMain().ControlBD).ChoisirUneCouleur(Couleurs::DeQColor(b->palette().color(QPalette::Button)));
    // A negative answer is taken as no choice: neither the button nor the record changes.
    if (choisie < 0) return;
    QPalette p = b->palette();
    p.setColor(QPalette::Button, Couleurs::VersQColor(choisie));
    p.setColor(QPalette::Window, Couleurs::VersQColor(choisie));
    b->setPalette(p);
    // A chosen colour is a change of the record like any other: the window saves it.
    ChangeValeur(no_attr, QString::number(choisie));
}

// The number is passed by reference, advances with the search and wraps round. With 5 fields and a
// start at 4, it tries 5, 1, 2, 3 and last 4 itself; if none will do, it is back at its starting
// value.
void ControlInfo::PasseAuChampSuivant(int& no_attr) {
    if (m_nb_attributs <= 0) return;
    // One pass over the fields at most: a form with nothing editable keeps its focus.
    for (int n = 0; n < m_nb_attributs; ++n) {
        no_attr = no_attr + 1 > m_nb_attributs ? 1 : no_attr + 1;
        const ClassAttribut& a = *m_attributs[no_attr - 1];
        const QString& type = a.TypeAttr;
        // IF and FORMULE are compared whole, CLE and COURBE as prefixes, so a type such as
        // "COURBE:X" is passed over too.
        if (type == QLatin1String("IF") || type == QLatin1String("FORMULE") || Commence(type, "CLE") ||
            Commence(type, "COURBE"))
            continue;
        if (!(a.Visible && !VerrouAttribut(no_attr) && a.Modifiable)) continue;
        DonneFocusAttribut(no_attr);
        return;
    }
}

// TypeWidgetSaisie picks the list and NoWidget the place in it; an unknown kind or a place outside
// the list gives null, which callers must test. For STANDARD the answer is the value label, not
// the editor over it, and PutVisibleAttribut relies on that.
QWidget* ControlInfo::WidgetAttribut(int no_attr) const {
    if (no_attr < 1 || no_attr > m_nb_attributs) return nullptr;
    const ClassAttribut& a = *m_attributs[no_attr - 1];
    const int n = a.NoWidget;
    const QString& g = a.TypeWidgetSaisie;
    const auto element = [n](const auto& liste) -> QWidget* { return n >= 0 && n < liste.size() ? liste[n] : nullptr; };
    if (g == QLatin1String("STANDARD")) return element(attribut);
    if (g == QLatin1String("DICO") || g == QLatin1String("AIDE")) return element(dico_attribut);
    if (g == QLatin1String("TEXTE") || g == QLatin1String("TEXT2")) return element(texte_attribut);
    if (g == QLatin1String("INFOS")) return element(infos_attribut);
    if (g == QLatin1String("TABLE")) return element(ControlTableur);
    if (g == QLatin1String("DOC")) return element(lettre_attribut);
    if (g == QLatin1String("HTML")) return element(html_attribut);
    if (g == QLatin1String("DESC_GRAPH")) return element(graph_attribut);
    if (g == QLatin1String("PHOTO")) return element(photo_attribut);
    if (g == QLatin1String("COURBE")) return element(ControlCourbe);
    if (g == QLatin1String("CHECK_LIST")) return element(ControlCheckList);
    if (g == QLatin1String("OUINON")) return element(OUINON_attribut);
    if (g == QLatin1String("COULEUR")) return element(bout_couleur);
    return nullptr;
}

// A STANDARD field is shown by a label, which takes no typing: giving it the focus means opening
// its editor, with all the checks of attribut_Click.
void ControlInfo::DonneFocusAttribut(int no_attr) {
    if (no_attr < 1 || no_attr > m_nb_attributs) return;
    const ClassAttribut& a = *m_attributs[no_attr - 1];
    if (a.TypeWidgetSaisie == QLatin1String("STANDARD")) {
        attribut_Click(a.NoWidget);
        return;
    }
    // A widget hidden or disabled keeps the focus where it is.
    QWidget* w = WidgetAttribut(no_attr);
    if (w && w->isVisible() && w->isEnabled()) w->setFocus();
}

void ControlInfo::PutVisibleAttribut(int no_attr, bool visible) {
    if (no_attr < 1 || no_attr > m_nb_attributs) return;
    const ClassAttribut& a = *m_attributs[no_attr - 1];
    const int libelle = m_no_libelle[no_attr - 1];
    if (!a.GestionIHM || libelle < 0) return;
    if (libelle < lib_attribut.size()) lib_attribut[libelle]->setVisible(visible);
    // A value hidden by a formula while its editor stands over it stays hidden after.
    if (!visible && m_sous_editeur && WidgetAttribut(no_attr) == m_sous_editeur) {
        // Cleared first, because CacheEditeurs calls MajLibelleSousEditeur, which would show the
        // label held here again. With null here and no editor left, it returns at once.
        m_sous_editeur = nullptr;
        CacheEditeurs();
    }
    const int u = m_no_unite[no_attr - 1];
    if (u >= 0 && u < unite.size()) unite[u]->setVisible(visible);
    // Under its editor a value stays hidden until the editor leaves.
    if (QWidget* w = WidgetAttribut(no_attr)) w->setVisible(visible && w != m_sous_editeur);
}

bool ControlInfo::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease) {
        if (auto* l = qobject_cast<QLabel*>(o)) {
            const int index = int(attribut.indexOf(l));
            if (index >= 0) {
                attribut_Click(index);
                return true;
            }
        }
    }
    if (o == saisie_attribut) {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            const int i = AttributSaisie();
            // The number formatting itself is asked for the decimal sign: when 0 comes out as
            // "0,0", a typed "." is entered as ",". insert() emits textChanged, so the usual
            // cleaning and storing follow.
            if (i >= 1 && k->text() == QLatin1String(".") &&
                m_attributs[i - 1]->TypeAttr.toUpper() == QLatin1String("NUMERIQUE") &&
                Nombres::Format(0, QStringLiteral("0.0")) == QLatin1String("0,0")) {
                saisie_attribut->insert(QStringLiteral(","));
                return true;
            }
            // Escape cancels nothing: valid values were stored as they were typed, so it moves on
            // just as Enter does.
            if (i >= 1 && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape)) {
                // Not a number: the focus stays in the box until one is typed.
                if (m_saisie_rouge) return true;
                int suivant = i;
                PasseAuChampSuivant(suivant);
                return true;
            }
        } else if (e->type() == QEvent::FocusOut && m_saisie_rouge && saisie_attribut->isVisible() && !m_construction) {
            // The focus change is still in progress during FocusOut, so the box asks for the focus
            // back once the event loop runs again. The conditions are tested a second time because
            // another field may have been opened, or the editor closed, in between.
            QTimer::singleShot(0, saisie_attribut, [this] {
                if (m_saisie_rouge && saisie_attribut->isVisible()) saisie_attribut->setFocus();
            });
        }
    }
    // Escape alone leaves a multi-line text, where Enter has to start a new line.
    if (auto* t = qobject_cast<QTextEdit*>(o); t && e->type() == QEvent::KeyPress && texte_attribut.contains(t) &&
                                                 static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        int suivant = NoAttributDe(t);
        PasseAuChampSuivant(suivant);
        return true;
    }
    if (auto* c = qobject_cast<QComboBox*>(o); c && dico_attribut.contains(c)) {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape) {
                int suivant = NoAttributDe(c);
                PasseAuChampSuivant(suivant);
                return true;
            }
        } else if (e->type() == QEvent::FocusIn) {
            // The event still goes on to the base class, so the list gets its focus while the open
            // editor leaves.
            CacheEditeurs();
        }
    }
    return QWidget::eventFilter(o, e);
}
