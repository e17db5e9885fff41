/*
 * Puts a record's stored values on the form's widgets and adds what those widgets lack: franc
 * figures, a pane border and wheel scrolling. RefreshChampsLocaux walks the attributes, takes the
 * widget array from the attribute's kind and the place in it from NoWidget, then sets text,
 * background and lock. It also fills m_francs and asks for a repaint; paintEvent later draws the
 * figures from that map. MajChpsCourbes is a separate step that draws the charts from the same
 * m_valeurs, so it has to be called again once values change. The scrolling and the border are
 * event filters that belong to the pane they watch.
 */
#include "recordform/AffichageFiche.h"

#include "controls/ControlCheckList.h"
#include "controls/ControlOUINON.h"
#include "core/Nombres.h"
#include "core/formules/Formules.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/services/Look.h"
#include "engine/ControlBD.h"
#include "core/EtatApplication.h"
#include "grid/ControlTableur.h"
#include "platform/Couleurs.h"
#include "platform/Twips.h"
#include "recordform/ControlBDFiche.h"
#include "recordform/ControlInfo.h"
#include "recordform/TexteFiche.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QWheelEvent>
#include <cmath>
#include <cstdlib>

namespace AffichageFiche {

namespace {

// Hands the pane's wheel turns to the bar of their direction, when it shows.
class RoueVersBarres : public QObject {
public:
    // The pane is the filter's parent, so the filter goes away with it and nobody has to delete
    // it.
    RoueVersBarres(QWidget* panneau, QScrollBar* h, QScrollBar* v) : QObject(panneau), m_h(h), m_v(v) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::Wheel) return false;
        const auto* roue = static_cast<QWheelEvent*>(e);
        // The larger movement decides the direction, and a tie counts as vertical.
        const bool verticale = std::abs(roue->angleDelta().y()) >= std::abs(roue->angleDelta().x());
        QScrollBar* barre = verticale ? m_v.data() : m_h.data();
        // Returning false lets the event go on to the pane's usual handling when no bar can take
        // it. isHidden looks at the bar's own state, where isVisible would also depend on its
        // window being on screen.
        if (!barre || barre->isHidden()) return false;
        // Qt counts 120 for one notch, positive when the wheel turns away from the user, hence the
        // subtraction below: a delta of -240 is -2 notches and the bar goes forward by two single
        // steps. setValue keeps the result within the bar's range.
        const int crans = (verticale ? roue->angleDelta().y() : roue->angleDelta().x()) / 120;
        barre->setValue(barre->value() - crans * barre->singleStep());
        return true;
    }

private:
    // A QPointer becomes null when its bar is deleted, so the filter can outlive the bars.
    QPointer<QScrollBar> m_h, m_v;
};

} // namespace

void DefileALaRoue(QWidget* panneau, QScrollBar* horizontale, QScrollBar* verticale) {
    panneau->installEventFilter(new RoueVersBarres(panneau, horizontale, verticale));
}

QString TexteFranc(const QString& valeur) {
    bool ok = false;
    const double v = Nombres::Lit(valeur, &ok);
    if (!ok) return QString();
    // Rounded before formatting, so the format has no decimals left to deal with: 100 gives
    // 655.957, then 656 and "656 F".
    const double francs = std::nearbyint(v * TauxFranc);
    return Nombres::Format(francs, QStringLiteral("#,##0")) + QStringLiteral(" F");
}

// Labels and plain panes paint with Window, text fields with Base and buttons with Button, so one
// colour goes into all three roles. Without autoFillBackground a child widget such as a label
// would let its parent show through.
void Fond(QWidget* w, int bgr) {
    const QColor c = Couleurs::VersQColor(bgr);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

namespace {

// A child widget as large as the pane, empty but for its outline. Having no system background, it
// leaves the form beneath visible.
class TraitCadre : public QWidget {
public:
    explicit TraitCadre(QWidget* panneau) : QWidget(panneau) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(panneau->rect());
        panneau->installEventFilter(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(Qt::black);
        // drawRect with a one-pixel pen covers one pixel more than the rectangle's size, so one is
        // taken off each way: in a pane 100 wide the right edge falls on pixel 99, the last one
        // inside.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    // It follows the pane's size and stays above the form the pane shows.
    bool eventFilter(QObject* o, QEvent* e) override {
        // ChildAdded matters because Qt stacks a new child on top: a form put in after the border
        // would otherwise cover it.
        if (o == parent() && (e->type() == QEvent::Resize || e->type() == QEvent::ChildAdded ||
                              e->type() == QEvent::Show)) {
            setGeometry(parentWidget()->rect());
            raise();
        }
        return QWidget::eventFilter(o, e);
    }
};

} // namespace

// The pane owns the border widget and m_trait is a plain pointer to it, so this object must not be
// used after the pane is destroyed.
CadrePanneau::CadrePanneau(QWidget* panneau) : m_trait(new TraitCadre(panneau)) { m_trait->hide(); }

void CadrePanneau::Montre(bool visible) {
    m_trait->setGeometry(m_trait->parentWidget()->rect());
    m_trait->raise();
    m_trait->setVisible(visible);
}

// True after Montre(true) even while the pane itself is not on screen, which isVisible would deny.
bool CadrePanneau::Visible() const { return !m_trait->isHidden(); }

} // namespace AffichageFiche

using AffichageFiche::Fond;

// The initial value decides, not the current one: with Creable set and Modifiable not, a field
// that was empty at the start stays editable while it is being filled, and one that already held a
// value is closed. no_attr counts from 1, the list from 0.
bool ControlInfo::EditableMaintenant(const ClassAttribut& a, int no_attr) const {
    if (!m_table || !m_table->ModeEcriture || !m_table->Modification || !m_table->Modification_tmp) return false;
    return m_valeurs_initiales.value(no_attr - 1).isEmpty() ? a.Creable : a.Modifiable;
}

void ControlInfo::RefreshChampsLocaux(bool refresh_photos) {
    const bool avant = m_construction;
    // Raised while the code itself writes to the widgets. The former value is put back at the end
    // rather than false, so a call made while the flag is already up leaves it up.
    m_construction = true;
    for (int j = 0; j < m_nb_attributs; ++j) {
        const ClassAttribut& a = *m_attributs[j];
        if (!a.GestionIHM) continue;
        const int no = j + 1;
        const QString& v = m_valeurs[j];
        // The place in the array of this kind's widgets. Each branch checks it against the array's
        // size, so an attribute whose widget was not made is passed over.
        const int n = a.NoWidget;
        const QString& genre = a.TypeWidgetSaisie;
        const bool obligatoire = a.Obligatoire || m_obligatoire.value(j);
        // A form locked whole stays locked: a refresh unlocks nothing.
        const bool editable = !m_verrouille && EditableMaintenant(a, no);
        // Applied in the branches only where the field is editable; elsewhere the widget keeps the
        // state it has.
        const bool verrou = m_tab_verrou.value(j);
        const int fond = m_looks[j].background;
        // Each step on its own: one that fails leaves the others to run.
        try {
            if ((genre == QLatin1String("TEXTE") || genre == QLatin1String("TEXT2")) && n < texte_attribut.size()) {
                QTextEdit* t = texte_attribut[n];
                Fond(t, obligatoire ? CouleurObligatoire : fond);
                const QString texte = TexteFiche::LignesAffichees(v, genre);
                // setPlainText resets the cursor and the undo history, so an unchanged text is
                // left alone.
                if (t->toPlainText() != texte) t->setPlainText(texte);
                if (editable) t->setEnabled(!verrou);
            } else if (genre == QLatin1String("STANDARD") && n < attribut.size()) {
                QLabel* l = attribut[n];
                MontreValeur(l, v);
                if (a.AffValFranc && a.Visible) {
                    const QString franc = AffichageFiche::TexteFranc(v);
                    if (!franc.isEmpty()) {
                        FigureFranc f;
                        f.x = Twips::DePixels(l->x()) + Twips::DePixels(l->width()) + 250;
                        f.y = Twips::DePixels(l->y()) + 30;
                        f.texte = franc;
                        // Keyed by attribute number, so a new figure replaces the field's former
                        // one.
                        m_francs.insert(no, f);
                        update();
                    }
                }
                if (editable) l->setCursor(verrou ? Qt::ArrowCursor : Qt::IBeamCursor);
                const QString type = a.TypeAttr;
                // A computed field never takes the mandatory colour. It gets its imposed colour if
                // it has one, else the formula colour when Apparence is at most 1; above that its
                // background is left as it is.
                if (type == QLatin1String("FORMULE") || type == QLatin1String("IF") ||
                    type.toUpper() == QLatin1String("HERITAGE")) {
                    if (a.CouleurImposee) Fond(l, fond);
                    else if (a.Apparence <= 1) Fond(l, CouleurFormule);
                } else {
                    Fond(l, obligatoire ? CouleurObligatoire : fond);
                }
            } else if ((genre == QLatin1String("DICO") || genre == QLatin1String("AIDE")) && n < dico_attribut.size()) {
                QComboBox* c = dico_attribut[n];
                Fond(c, obligatoire ? CouleurObligatoire : fond);
                // Shows the value as edit text, even one the drop-down list does not hold.
                c->setEditText(v);
                if (editable) c->setEnabled(!verrou);
            } else if (genre == QLatin1String("COULEUR") && n < bout_couleur.size()) {
                // Here the value is itself the colour number, so 255 turns the button red. A value
                // that is no integer leaves the former colour.
                bool ok = false;
                const int c = Formules::LitEntier(v, &ok);
                if (ok) Fond(bout_couleur[n], c);
            } else if (genre == QLatin1String("CHECK_LIST") && n < ControlCheckList.size()) {
                ControlCheckList[n]->InitValeurs(v);
                if (editable) PutVerrouAttribut(no, verrou);
            } else if (genre == QLatin1String("OUINON") && n < OUINON_attribut.size()) {
                OUINON_attribut[n]->PutVal(v);
                if (editable) PutVerrouAttribut(no, verrou);
                OUINON_attribut[n]->PutBackColor(Look::CouleurFondPanneau());
                if (obligatoire) OUINON_attribut[n]->PutBackColor(CouleurObligatoire);
            } else if (genre == QLatin1String("PHOTO") && n < photo_attribut.size()) {
                // Pictures are loaded again only when the caller asks for it. A type of five
                // characters or fewer has no room for a name after its six-character head.
                if (refresh_photos && G_frmMain().ControlBD && a.TypeAttr.size() > 5)
                    ControlBDFiche(*G_frmMain().ControlBD)
                        .AffichePhoto(m_table->NomTable, a.TypeAttr.mid(6), v, QString(),
                                      m_valeurs_initiales.value(j).isEmpty() ? a.Creable : a.Modifiable,
                                      *photo_attribut[n], m_dossier_pere);
            } else if (genre == QLatin1String("TABLE") && n < ControlTableur.size()) {
                if (editable && ControlTableur[n]->GetEtatVerrouille() != verrou) ControlTableur[n]->PutVerrouille(verrou);
            } else if (genre == QLatin1String("ZONE_CARTO") && n < ControlZoneCarto.size()) {
                // The hook may be unset, so it is tested before the call; the web zones below
                // follow the same rule.
                if (editable && Crochets().VerrouZoneCarto) Crochets().VerrouZoneCarto(*ControlZoneCarto[n], verrou);
            } else if (genre == QLatin1String("ZONE_WEB") && n < ControlZoneWeb.size()) {
                if (editable && Crochets().VerrouZoneWeb) Crochets().VerrouZoneWeb(*ControlZoneWeb[n], verrou);
            }
        } catch (const std::exception&) {
        }
        // A unit naming another field shows its current value.
        try {
            // The unit "ATTR:Devise" shows what the field Devise holds now. The default -1 stands
            // for a field with no unit label.
            const int u = m_no_unite.value(j, -1);
            if (a.unite.startsWith(QLatin1String("ATTR:")) && u >= 0 && u < unite.size())
                unite[u]->setText(GetValAttrGeneral(a.unite.mid(5), QStringLiteral("STRING"), QString()).toString());
        } catch (const std::exception&) {
        }
    }
    // The embedded grids' formulas see the parent record as it is now.
    const QString texte = m_valeurs.join('\t');
    // Sent while m_construction is still raised, so what the grids do in answer runs under the
    // flag too.
    for (auto* g : ControlTableur) g->MajValeursPere(texte);
    m_construction = avant;
}

// Charts are matched to fields by rank: the first COURBE attribute goes to ControlCourbe[0], the
// second to [1], so both must stay in the same order. The name starts after seven characters:
// "COURBE:Ventes" gives "Ventes".
void ControlInfo::MajChpsCourbes() {
    if (!m_avec_courbes || !G_frmMain().ControlBD) return;
    int k = 0;
    for (int j = 0; j < m_nb_attributs; ++j) {
        const ClassAttribut& a = *m_attributs[j];
        if (!a.TypeAttr.toUpper().startsWith(QLatin1String("COURBE"))) continue;
        if (k < ControlCourbe.size()) {
            try {
                ControlBDFiche(*G_frmMain().ControlBD)
                    .AfficheCourbe(*this, a.TypeAttr.mid(7), m_valeurs[j], m_dossier_pere + QStringLiteral("\\Courbes"),
                                   *ControlCourbe[k]);
            } catch (const std::exception&) {
            }
        }
        // Counted outside the try, so a chart that fails does not shift the ones after it.
        ++k;
    }
}


// The grids are laid out before the form paints. The figures are drawn on the form itself, so a
// child widget lying over a strip would cover its figure.
void ControlInfo::paintEvent(QPaintEvent* e) {
    for (auto* t : ControlTableur) t->UserControl_Resize();
    QWidget::paintEvent(e);
    if (m_francs.isEmpty()) return;
    // The franc figures, right-aligned in their strip beside the amount; a figure wider than
    // its strip runs on to its left rather than being cut.
    QPainter p(this);
    QFont petite(QStringLiteral("MS Serif"));
    petite.setPointSize(6);
    p.setFont(petite);
    p.setPen(Qt::black);
    // as_const keeps the loop from detaching the shared container.
    for (const FigureFranc& f : std::as_const(m_francs)) {
        const QRect zone = Twips::RectVersPixels(f.x, f.y, 700, 280);
        p.fillRect(zone, palette().color(QPalette::Window));
        p.drawText(zone, Qt::AlignRight | Qt::AlignTop | Qt::TextDontClip, f.texte);
    }
}
