/*
 * Builds a form from a tab-separated record and gives the record back as text. Initialisation
 * binds the schema; InitChamps then completes the text and walks the fields in order, each taking
 * a widget from a pool kept between builds. Field widgets carry their number, counted from 1, in
 * the "Tag" property, while the value lists count from 0, so a signal finds its field through
 * NoAttributDe and stores through ChangeValeur. GetChamps writes the embedded grids' child files
 * before joining the values. A refused build leaves the form blank and locked, and it stays
 * refused until the next Initialisation.
 */
#include "recordform/ControlInfo.h"
#include "core/Codec.h"
#include "core/OutilsHTML.h"
#include "core/modele/ClassDescAttrInternet.h"

#include "controls/ControlCheckList.h"
#include "controls/ControlDate.h"
#include "controls/ControlPoint.h"
#include "controls/SaisieSansLimite.h"
#include "controls/CouleursControles.h"
#include "controls/ControlOUINON.h"
#include "controls/ControlSousTitre.h"
#include "core/DiversChemins.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/formules/Formules.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassBouton.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversFichiers.h"
#include "core/services/DiversTextes.h"
#include "core/services/Look.h"
#include "core/services/MultiUser.h"
#include "core/services/mot_de_passe.h"
#include "engine/dialogues/ChoixBD.h"
#include "grid/ControlTableur.h"
#include "grid/liaison/ControlBDLiaison.h"
#include "platform/Couleurs.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "platform/fenetres/Fond.h"
#include "recordform/AffichageFiche.h"
#include "recordform/BoutonsFiche.h"
#include "recordform/CompletionFiche.h"
#include "recordform/ControlBDFiche.h"
#include "recordform/ImagesFiche.h"
#include "recordform/TexteFiche.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>
#include <cerrno>
#include <algorithm>

namespace {

const QString Tag = QStringLiteral("Tag");

// A colour text ("&H00FFFFFF&" or decimal) as a colour number; defaut when it is none.
int LitCouleur(const QString& texte, int defaut) {
    QString t = texte.trimmed();
    // One trailing "&" is dropped, so "255&" reads as 255.
    if (t.endsWith('&')) t.chop(1);
    bool ok = false;
    const int c = Formules::LitEntier(t, &ok);
    return ok ? c : defaut;
}

void Geometrie(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(Twips::RectVersPixels(left, top, width, height));
}

int LargeurTwips(const QWidget* w) { return Twips::DePixels(w->width()); }
int HauteurTwips(const QWidget* w) { return Twips::DePixels(w->height()); }

// The next element of an array, made the first time.
template <typename T, typename F>
T* Element(QList<T*>& liste, int index, F cree) {
    // The factory runs just once per widget, so the connections made in it are never doubled. A
    // reused widget still has what the previous build gave it: colour, font, text and enabled
    // state must be set again outside the factory. New widgets start hidden, since they have no
    // place yet.
    while (liste.size() <= index) {
        T* w = cree();
        w->hide();
        liste.append(w);
    }
    return liste[index];
}

bool Commence(const QString& texte, const char* debut) { return texte.startsWith(QLatin1String(debut)); }

// A box is designed for one character per 100 twips of its width. The faces drawn here are
// wider than the designed one: the box widens (never narrows) until that many digits show
// whole inside its frame, so that a postcode or a rate is never cut.
int LargeurBoite(int largeur, const QFontMetrics& fm, int marges) {
    // A width of 450 counts as (450 + 99) / 100 = 5 characters. If five digits and the margins
    // take 600 twips the box becomes 600 wide; if they take 400 it stays at 450. Zero is returned
    // untouched because a standard field of width 0 is a hidden one.
    if (largeur <= 0) return largeur;
    const int caracteres = (largeur + 99) / 100;
    return std::max(largeur, Twips::DePixels(fm.horizontalAdvance(QString(caracteres, QLatin1Char('0'))) + marges));
}

int MargesLibelle(const QLabel* l) {
    // Its frame on both sides, and the indent QLabel puts on a framed text.
    const int cadre = l->frameWidth();
    // With a 1 pixel frame and an "x" 6 pixels wide this gives 2 + 3 + 3 = 8; without a frame just
    // the 3 spare pixels remain. MontreValeur counts the same frame and indent when it decides
    // whether a text fits.
    return 2 * cadre + (cadre > 0 ? l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0) + 3;
}

int MargesListe(const QComboBox* c) {
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    // The style is asked for the size of a combo around a text of no width, so the arrow and
    // borders are measured for the style in use instead of being assumed.
    const QSize vide = c->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(0, c->fontMetrics().height()), c);
    return vide.width() + 4;
}

// An empty value is a creation, a present one a modification.
bool Editable(const ClassAttribut& a, const QString& v) { return (v.isEmpty() && a.Creable) || (!v.isEmpty() && a.Modifiable); }

} // namespace

using AffichageFiche::Fond;
using TexteFiche::LignesAffichees;
using TexteFiche::SeparateurLignes;

// What one build holds besides the layout: one counter per array.
struct ControlInfo::Etat {
    explicit Etat(MiseEnPageFiche::Mesure m, int distance) : mise(std::move(m), distance) {}
    MiseEnPageFiche mise;
    MiseEnPageFiche::Debut debut;
    QString tab_valeurs;
    bool reload = true;
    long largeur_max = 0;
    long hauteur_max = 0;
    // Each counter of a widget kind is the index of the next one to take from its pool, and the
    // number written to the field as NoWidget. It goes up at the end of the set-up, so a widget
    // whose set-up throws is taken again by the next field of its kind.
    int standard = 0, textes = 0, dicos = 0, tableurs = 0, infos = 0, cartos = 0, webs = 0, lettres = 0, html = 0,
        graphs = 0, photos = 0, courbes = 0, checklists = 0, ouinon = 0, couleurs = 0, nil = 0;
};

// One set of hooks serves all forms, and it is made at the first call, so a hook can be set before
// any form exists. An unset hook is a normal state, which callers test before calling.
CrochetsFiche& ControlInfo::Crochets() {
    static CrochetsFiche c;
    return c;
}

// Makes what a form has once, whatever its table: the editors for a text, a date and a point, the
// title band and the button handler. Field widgets are made later, as builds need them.
ControlInfo::ControlInfo(QWidget* parent) : QWidget(parent) {
    resize(Twips::TailleVersPixels(10980, 5820));
    saisie_attribut = new QLineEdit(this);
    SaisieSansLimite(saisie_attribut);
    saisie_attribut->hide();
    saisie_date = new ControlDate(this);
    saisie_date->hide();
    saisie_point = new ControlPoint(this);
    saisie_point->hide();
    TitreQuillaroShape = new QFrame(this);
    TitreQuillaroShape->setGeometry(Twips::RectVersPixels(2640, 120, 4575, 615));
    Fond(TitreQuillaroShape, 0xC0);
    TitreQuillaroShape->hide();
    TitreQuillaro = new QLabel(QStringLiteral("FICHE CLIENT"), this);
    TitreQuillaro->setGeometry(Twips::RectVersPixels(2760, 240, 4335, 300));
    TitreQuillaro->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("Arial Black"));
    f.setPointSize(12);
    TitreQuillaro->setFont(f);
    TitreQuillaro->hide();
    InitSaisie();
    m_boutons = new BoutonsFiche(*this);
}

// Stores a value without the Modification signal and without touching the widget, unlike
// ChangeValeur. With modifie false the value changes but the form does not ask to be saved for it.
// A number outside the form, or a refused form, is ignored.
void ControlInfo::PutValeur(int no_attr, const QString& valeur, bool modifie) {
    if (no_attr < 1 || no_attr > m_nb_attributs || m_refusee) return;
    m_valeurs[no_attr - 1] = valeur;
    if (modifie) m_modifie = true;
}

ControlInfo::~ControlInfo() = default;

int ControlInfo::WidthTwips() const { return LargeurTwips(this); }
int ControlInfo::HeightTwips() const { return HauteurTwips(this); }

// Field 1 is at index 0. These readers accept a number outside the form and give an empty text or
// -1, except Look, whose at() needs a number from 1 to m_nb_attributs.
QString ControlInfo::Valeur(int no_attr) const { return m_valeurs.value(no_attr - 1); }
QString ControlInfo::ValeurInitiale(int no_attr) const { return m_valeurs_initiales.value(no_attr - 1); }
const ClassLookAttrInstance& ControlInfo::Look(int no_attr) const { return m_looks.at(no_attr - 1); }
int ControlInfo::NoLibelle(int no_attr) const { return m_no_libelle.value(no_attr - 1, -1); }
int ControlInfo::NoUnite(int no_attr) const { return m_no_unite.value(no_attr - 1, -1); }

// Sizes all per-field lists to the schema, so it must run before InitChamps, whose functions index
// them without resizing. It also ends a refusal. A null table leaves a form without fields, for
// which the build does nothing and GetChamps gives an empty text. The lock and the widgets already
// shown are left alone.
void ControlInfo::Initialisation(const std::shared_ptr<ClassTable>& la_table,
                                 const std::shared_ptr<ClassTable>& table_pere, const QString& tab_valeurs_pere,
                                 const QString& dossier_pere) {
    Plateforme::FondUni(this, Couleurs::VersQColor(Look::CouleurFondPanneau()));
    m_largeur = 0;
    m_hauteur = 0;
    m_refusee = false;
    m_table = la_table;
    m_attributs.clear();
    if (m_table) {
        // Comes ahead of the loop that tests ListeFormules, so that the test sees the lists as
        // this call leaves them.
        m_table->InitListesDesFormules();
        // Plain pointers into the table's own field list: holding m_table keeps them valid,
        // provided that list is not changed while the form is bound.
        for (const auto& a : *m_table->ListeAttribut) m_attributs.append(a.get());
    }
    // The record form holds at most this many fields; the others are left out.
    if (m_attributs.size() > CapacitesFiche::Attributs) m_attributs.resize(CapacitesFiche::Attributs);
    m_nb_attributs = int(m_attributs.size());
    m_avec_formules = false;
    m_avec_courbes = false;
    m_valeurs = QStringList(m_nb_attributs, QString());
    m_valeurs_initiales = m_valeurs;
    m_looks = QList<ClassLookAttrInstance>(m_nb_attributs);
    m_no_libelle = QList<int>(m_nb_attributs, -1);
    m_no_unite = QList<int>(m_nb_attributs, -1);
    m_tab_verrou = QList<bool>(m_nb_attributs, false);
    m_obligatoire = QList<bool>(m_nb_attributs, false);
    m_francs.clear();
    for (int k = 0; k < m_nb_attributs; ++k) {
        const ClassAttribut& a = *m_attributs[k];
        m_looks[k].background = LitCouleur(a.Couleur, 0xFFFFFF);
        m_looks[k].foreground = 0;
        const QString type = a.TypeAttr.toUpper();
        if (type == QLatin1String("FORMULE") || type == QLatin1String("IF") || type == QLatin1String("HERITAGE"))
            m_avec_formules = true;
        else if (Commence(type, "COURBE"))
            m_avec_courbes = true;
        // A field of any type may carry formulas, so the type test above is not enough to know
        // whether the form has some.
        if (!a.ListeFormules.isEmpty()) m_avec_formules = true;
    }
    m_table_pere = table_pere;
    m_dossier_pere = dossier_pere;
    // Empty parts are kept, so each parent value stays at its field's position.
    m_valeurs_pere = tab_valeurs_pere.split('\t');
    m_modifie = false;
}

// Hides the pools without emptying them; the next build takes the same widgets again. The build
// does not call this itself: a caller showing another record in the same control has to do it
// first, or widgets beyond those the new form uses would stay on screen.
void ControlInfo::ToutEffacer() {
    // The label an editor covered is hidden with the rest, not shown again.
    m_sous_editeur = nullptr;
    const auto cache = [](const auto& liste) {
        for (QWidget* w : liste) w->hide();
    };
    cache(lib_attribut);
    cache(attribut);
    cache(infos_attribut);
    cache(unite);
    cache(dico_attribut);
    cache(texte_attribut);
    cache(bout_couleur);
    cache(html_attribut);
    cache(ControlTableur);
    cache(ControlZoneCarto);
    cache(ControlZoneWeb);
    cache(ControlCourbe);
    cache(ControlCheckList);
    cache(OUINON_attribut);
    cache(Etiquette);
    cache(message);
    cache(photo_attribut);
    cache(lettre_attribut);
    cache(graph_attribut);
    cache(bouton);
    CacheEditeurs();
}

// Acts on the widgets that exist at the time of the call, so those made by a later build are not
// covered; InitChamps therefore locks again once it has finished. Unlocking enables whole pools
// without looking at each field's rights. It belongs before the build, which then disables the
// fields that may not be changed.
void ControlInfo::PutVerrouille(bool etat_verrou) {
    m_verrouille = etat_verrou;
    const auto active = [etat_verrou](const auto& liste) {
        for (QWidget* w : liste) w->setEnabled(!etat_verrou);
    };
    active(dico_attribut);
    active(texte_attribut);
    active(bout_couleur);
    active(infos_attribut);
    active(bouton);
    saisie_attribut->setEnabled(!etat_verrou);
    saisie_date->setEnabled(!etat_verrou);
    saisie_point->setEnabled(!etat_verrou);
    for (auto* c : ControlCheckList) c->Verrouille(etat_verrou);
    for (auto* o : OUINON_attribut) o->Verrouillage(etat_verrou);
    for (auto* t : ControlTableur) t->PutVerrouille(etat_verrou);
    if (Crochets().VerrouZoneCarto)
        for (QWidget* z : ControlZoneCarto) Crochets().VerrouZoneCarto(*z, etat_verrou);
    if (Crochets().VerrouZoneWeb)
        for (QWidget* z : ControlZoneWeb) Crochets().VerrouZoneWeb(*z, etat_verrou);
}

// Makes the saved state final. The noted contents are dropped first, whether or not a map hook is
// set, so RendFichiersFils has nothing left to undo afterwards.
void ControlInfo::ValideFichiersEnAttente() {
    m_fichiers_fils.clear();
    if (!Crochets().ValideZoneCarto) return;
    for (QWidget* z : ControlZoneCarto) Crochets().ValideZoneCarto(*z);
}

void ControlInfo::NoteFichierFils(const QString& chemin, const std::optional<QByteArray>& avant) {
    // The first note of a path wins: it holds the file as it was before the form changed it, and a
    // second change must not replace it with content already modified. An empty optional stands
    // for a file that did not exist.
    if (!m_fichiers_fils.contains(chemin)) m_fichiers_fils.insert(chemin, avant);
}

// Puts the noted files back. One that had no earlier content is deleted, and counts as done if it
// is already gone. Each success leaves the list at once, so after a failure the list still holds
// the failed file and those not yet tried, and another call takes up from there.
bool ControlInfo::RendFichiersFils() {
    for (auto it = m_fichiers_fils.begin(); it != m_fichiers_fils.end();) {
        // Cleared so that the cause shown in the message comes from this attempt and not from an
        // older failure.
        errno = 0;
        const bool rendu = it.value() ? Disque::EcritOctets(it.key(), *it.value())
                                      : !Disque::Existe(it.key()) || Disque::Supprime(it.key());
        if (!rendu) {
            Plateforme::MsgBox(QStringLiteral("Le fichier ") + it.key() +
                                   QStringLiteral(" n'a pas pu être remis comme avant (") + Disque::CauseErreur(errno) +
                                   QStringLiteral(") : il garde les modifications."),
                               Plateforme::Boutons::OK, QStringLiteral("Attention"));
            return false;
        }
        // erase gives the next entry; stepping on from the erased one would use an iterator that
        // is no longer valid.
        it = m_fichiers_fils.erase(it);
    }
    return true;
}

void ControlInfo::UserControl_Terminate() {
    for (auto* t : ControlTableur) t->UserControl_Terminate();
}

// The build's way to set a value, with k counted from 0: loaded and current value start equal,
// without modified mark or signal. Later edits change m_valeurs alone, so ValeurInitiale still
// tells what was loaded.
void ControlInfo::Stocke(int k, const QString& v) {
    if (k >= m_valeurs.size()) return;
    m_valeurs[k] = v;
    m_valeurs_initiales[k] = v;
}

// A text too long for its label is cut with an ellipsis and given whole in the tip, up to the
// limit below. Just the display is cut, as the record is written from m_valeurs. With 100 pixels
// inside the frame, no margin and an indent of 3, a text of 97 pixels is shown whole and one of 98
// is cut. Wrapped or multi-line texts are not measured.
void ControlInfo::MontreValeur(QLabel* l, const QString& v) const {
    const int no = NoAttributDe(l);
    const QString aide = no >= 1 && no <= m_attributs.size() ? m_attributs[no - 1]->AideEnLigne : QString();
    const QFontMetrics fm = l->fontMetrics();
    // Qt indents a text set against a side of a framed label by half an "x".
    int retrait = l->indent();
    if (retrait < 0) retrait = l->frameWidth() > 0 ? fm.horizontalAdvance('x') / 2 : 0;
    const int place = l->contentsRect().width() - 2 * l->margin() - retrait;
    if (l->wordWrap() || v.contains('\n') || fm.horizontalAdvance(v) <= place) {
        l->setText(v);
        l->setToolTip(aide);
        return;
    }
    l->setText(fm.elidedText(v, Qt::ElideRight, place));
    // A tip of a screenful at the most.
    constexpr qsizetype BulleAuPlus = 2000;
    const QString bulle = v.size() > BulleAuPlus ? v.left(BulleAuPlus) + QChar(0x2026) : v;
    l->setToolTip(aide.isEmpty() ? bulle : aide + QStringLiteral("\n\n") + bulle);
}

// Leaves nothing that could be saved: values are blanked and the marks of the form and its grids
// dropped, so a window that asks whether there are changes gets no. Setting m_refusee also makes
// later calls to ChangeValeur and PutValeur do nothing.
void ControlInfo::Refuse(const QString& texte) {
    Plateforme::MsgBox(texte + QStringLiteral("\r\nLa fiche n'est pas affichée."), Plateforme::Boutons::OK,
                       QStringLiteral("Attention"));
    ToutEffacer();
    TitreQuillaro->hide();
    TitreQuillaroShape->hide();
    m_refusee = true;
    m_modifie = false;
    m_valeurs.fill(QString());
    m_valeurs_initiales.fill(QString());
    for (auto* t : ControlTableur) t->G_DonneesModifies = false;
    PutVerrouille(true);
}

// Runs the build and turns its two kinds of refusal, a FicheRefusee and a counter error, into a
// message and a blank form. Other exceptions go on to the caller. Both texts are references:
// tab_valeurs comes back completed, with its line breaks removed.
void ControlInfo::InitChamps(QString& tab_valeurs, bool ReloadTabeaux, QString& cle_instance, long largeur_max,
                             long hauteur_max) {
    // The building flag goes down on every way out, a failure of the completion included.
    struct Construction {
        // While this flag is up, the widgets' change handlers return at once; filling them would
        // otherwise look like typing and mark the record as modified.
        bool& drapeau;
        explicit Construction(bool& d) : drapeau(d) { drapeau = true; }
        ~Construction() { drapeau = false; }
    } construction(m_construction);
    // The second locking pass is needed because the build enables texts, lists and colour buttons
    // by each field's own rights, and makes widgets that the first pass never saw.
    const bool verrou = m_verrouille;
    try {
        Construit(tab_valeurs, ReloadTabeaux, cle_instance, largeur_max, hauteur_max);
    } catch (const FicheRefusee& f) {
        Refuse(f.message);
    } catch (const ErreurCompteur& e) {
        Refuse(QStringLiteral("Erreur compteur (") + QString::fromStdString(e.what()) + QStringLiteral("): ") + e.chemin);
    }
    // A form locked before its build stays locked.
    if (verrou || m_refusee) PutVerrouille(true);
}

// Works in one pass: the layout object hands out positions in twips while each field places its
// widget, so schema order is screen order. What needs all the fields comes after the loop: the
// formulas, the curves, the comparison with the loaded text and the final size.
void ControlInfo::Construit(QString& tab_valeurs, bool ReloadTabeaux, QString& cle_instance, long largeur_max,
                            long hauteur_max) {
    if (!m_table) return;
    ControlBD* bd = G_frmMain().ControlBD;
    if (!bd) throw std::logic_error("ControlInfo: pas de ControlBD");
    TirageFiche tirage;
    tirage.NomFichierInstance = [bd] { return bd->GetNomFichierInstance(); };
    tirage.Cle = [bd, this](const QString& type) { return bd->GetCLE(m_table->NomTable, type); };
    tirage.NouvelleInstance = [bd, this] {
        return bd->GetNouvelleInstance(*m_table, this, false, false, false, true, QString(), true);
    };
    tirage.Defaut = [bd, this](const ClassAttribut& a) { return bd->DefautResolu(a, this); };
    // The mark is raised here and never lowered: a record that was made or completed must be saved
    // even if the user types nothing.
    if (CompleteFiche(tab_valeurs, cle_instance, m_attributs, tirage)) m_modifie = true;

    const auto& appli = G_frmMain().G_Application;
    const int distance = appli ? appli->DistanceVChamps : 100;
    const QFont normale = font();
    QFont petite = font();
    petite.setPointSize(6);
    // The layout measures texts in the font they will be drawn with: 6 points for small-type
    // fields, the form's own font for the others.
    Etat e([normale, petite](const QString& texte, bool est_petite) {
        return Twips::DePixels(QFontMetrics(est_petite ? petite : normale).horizontalAdvance(texte));
    }, distance);
    QList<const ClassAttribut*> attrs;
    for (const ClassAttribut* a : m_attributs) attrs.append(a);
    e.mise.CalculeLibelleMax(attrs);

    const QStringList valeurs = tab_valeurs.split('\t');
    e.tab_valeurs = tab_valeurs;
    e.reload = ReloadTabeaux;
    e.largeur_max = largeur_max;
    e.hauteur_max = hauteur_max;

    if (m_table->TitreInfoPresent) {
        TitreQuillaro->setText(m_table->TitreInfoVal);
        QPalette p = TitreQuillaro->palette();
        p.setColor(QPalette::WindowText, Couleurs::VersQColor(LitCouleur(m_table->TitreInfoCouleur, 0xFFFFFF)));
        TitreQuillaro->setPalette(p);
        Fond(TitreQuillaro, LitCouleur(m_table->TitreInfoCouleurBack, 0xC0));
        Fond(TitreQuillaroShape, LitCouleur(m_table->TitreInfoCouleurBack, 0xC0));
        TitreQuillaroShape->show();
        TitreQuillaroShape->raise();
        TitreQuillaro->show();
        TitreQuillaro->raise();
        e.mise.Titre(Twips::DePixels(TitreQuillaroShape->y()), HauteurTwips(TitreQuillaroShape));
    } else {
        // The band of a form shown before in the same control, another tab's, goes.
        TitreQuillaro->hide();
        TitreQuillaroShape->hide();
    }

    for (int k = 0; k < valeurs.size(); ++k) {
        // Values past the last field have no descriptor: they are left out.
        if (k >= m_nb_attributs) break;
        ConstruitAttribut(e, k, valeurs.at(k));
    }

    // Widgets made during the build are stacked above older children, so without this an editor
    // would open underneath the field it edits.
    saisie_attribut->raise();
    saisie_date->raise();
    saisie_point->raise();
    // Formulas go first, since a curve may take its points from fields that they fill.
    CalculeFormules();
    MajChpsCourbes();
    // The values are read back as text to see whether the build itself changed the record, for
    // instance by a formula's result or a number drawn for an empty field. Such a difference has
    // to be saved too.
    const QString relu = TexteDesValeurs();
    if (relu != tab_valeurs) {
        // For tables kept in MySQL, numeric fields are compared as numbers, so "07" against "7" is
        // no change; other types, and values that do not read as numbers, are compared as texts. A
        // different number of values is always a change. Elsewhere any difference in the text
        // counts.
        if (m_table->TableDansBaseMySql || m_table->IsOngletTableMySql) {
            const QStringList a = relu.split('\t');
            const QStringList b = tab_valeurs.split('\t');
            if (a.size() != b.size()) {
                m_modifie = true;
            } else {
                for (int i = 0; i < a.size() && !m_modifie; ++i) {
                    const bool numerique = i < m_nb_attributs && m_attributs[i]->TypeAttr == QLatin1String("NUMERIQUE");
                    bool ok1 = false, ok2 = false;
                    const double x = Nombres::Lit(a[i], &ok1), y = Nombres::Lit(b[i], &ok2);
                    if (numerique && ok1 && ok2 ? x != y : a[i] != b[i]) m_modifie = true;
                }
            }
        } else {
            m_modifie = true;
        }
    }
    m_largeur = e.mise.Largeur();
    m_hauteur = e.mise.Hauteur();
    // The form reaches down to its lowest widget, whatever its kind, so that scrolling shows
    // it whole.
    int bas = 0;
    // bottom() is the last row inside the widget: one at y 100 and 20 high has its bottom at 119,
    // and the form needs 120 pixels. The test is isHidden and not isVisible, because the children
    // of a form that is not on screen yet are not visible although they will be shown.
    for (const QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow() && !w->isHidden()) bas = std::max(bas, w->geometry().bottom() + 1);
    m_hauteur = std::max(m_hauteur, Twips::DePixels(bas) + 300);
    resize(Twips::TailleVersPixels(m_largeur, m_hauteur));
    // Messages span the form and the title is centred on it, so both wait for the final width set
    // just above.
    for (int i = 0; i < e.mise.NbMessages && i < message.size(); ++i) message[i]->resize(width(), message[i]->height());
    if (m_table->TitreInfoPresent) {
        TitreQuillaro->move((width() - TitreQuillaro->width()) / 2, TitreQuillaro->y());
        TitreQuillaroShape->move((width() - TitreQuillaroShape->width()) / 2, TitreQuillaroShape->y());
    }
}

// Handles one field in three steps: message, subtitle and label, then the widget chosen by type,
// then the unit and buttons in FinAttribut. The order of the type tests matters: embedded TABLE,
// TABLO and LISTE fields must be tried before the INFOS branch, which accepts the same prefixes
// and would show a button instead of a grid.
void ControlInfo::ConstruitAttribut(Etat& e, int k, const QString& v) {
    ClassAttribut& a = *m_attributs[k];
    // A field kept off the form still stores its value, so the text read back holds it at its
    // position. It takes no room and no label.
    if (!a.GestionIHM) {
        a.TypeWidgetSaisie = QStringLiteral("NIL");
        a.NoWidget = short(e.nil++);
        Stocke(k, v);
        m_no_libelle[k] = -1;
        m_no_unite[k] = -1;
        return;
    }
    const int n = e.mise.NoLibelle;
    e.debut = e.mise.DebutAttribut(a);
    QLabel* lib = Element(lib_attribut, n, [this] {
        auto* l = new QLabel(this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    });
    lib->setText(a.Libelle);
    m_no_libelle[k] = n;
    m_no_unite[k] = -1;
    if (e.debut.message) {
        // The layout has already counted the message being placed, hence the - 1: the third
        // message uses element 2. The subtitles below work the same way.
        QLabel* m = Element(message, e.mise.NbMessages - 1, [this] {
            auto* l = new QLabel(this);
            l->setAlignment(Qt::AlignCenter);
            QFont f(QStringLiteral("MS Sans Serif"));
            f.setPointSizeF(9.75);
            f.setBold(true);
            l->setFont(f);
            return l;
        });
        m->setText(e.debut.message_titre ? a.ValeurMessIhm : QString());
        Fond(m, LitCouleur(a.CouleurIhm, 0x800000));
        const PlaceTwips& p = *e.debut.message;
        // A rule of 2 twips would round to no pixel at all.
        Geometrie(m, 0, p.Top, std::max(LargeurTwips(m), 1095), std::max(p.Height, Twips::ParPixel));
        m->show();
    }
    if (e.debut.etiquette) {
        ControlSousTitre* s = Element(Etiquette, e.mise.NbEtiquettes - 1, [this] { return new ControlSousTitre(this); });
        s->Initialisation(a.TexteEtiquette, LitCouleur(a.ForeEtiquette, 0), LitCouleur(a.BackEtiquette, 0xC0FFFF));
        const PlaceTwips& p = *e.debut.etiquette;
        Geometrie(s, p.Left, p.Top, p.Width, p.Height);
        s->show();
    }
    const PlaceTwips& pl = e.debut.libelle;
    Geometrie(lib, pl.Left, pl.Top, std::max(pl.Width, 15), 255);
    lib->setVisible(e.debut.libelle_visible);

    const QString type = a.TypeAttr.toUpper();
    // The size starts at zero, and the set-up functions replace it for visible fields only; a
    // hidden field or a type without a widget therefore stays at zero.
    e.mise.Widget(0, 0);
    try {
        if (type == QLatin1String("TEXTE") || type == QLatin1String("TEXT2")) {
            InitTexte(e, a, k, v);
        } else if (type == QLatin1String("CHAINE") || type == QLatin1String("USER_MAJ") ||
                   type == QLatin1String("PC_MAJ") || type == QLatin1String("DATE") ||
                   a.TypeAttr == QLatin1String("DATE_MAJ") || a.TypeAttr == QLatin1String("DATE_OPEN")) {
            InitAttributStandard(e, a, k, v);
        } else if (Commence(type, "CLE")) {
            InitAttributStandard(e, a, k, v);
            // A missing key is drawn now and stored as the loaded value too. The text read back at
            // the end of the build then differs from the one received, so the form counts as
            // modified. A counter that fails refuses the whole form.
            if (v.isEmpty() && G_frmMain().ControlBD) {
                const QString cle = G_frmMain().ControlBD->GetCLE(m_table->NomTable, a.TypeAttr);
                m_valeurs[k] = cle;
                m_valeurs_initiales[k] = cle;
            }
        } else if (type == QLatin1String("POINT")) {
            InitAttributStandard(e, a, k, v);
            // The set-up has already moved the counter on, so the label it filled is one below.
            // The numeric branch does the same.
            QLabel* l = attribut[e.standard - 1];
            l->setAlignment(Qt::AlignCenter);
            Geometrie(l, e.mise.GaucheValeur, pl.Top, 2150, HauteurTwips(l));
        } else if (Commence(type, "DICO") || Commence(type, "AIDE") || Commence(type, "LIEN_DICO") ||
                   Commence(type, "LIEN_AIDE") || Commence(type, "USER_DICO") || Commence(type, "USER_AIDE")) {
            InitDico(e, a, k, v, type);
        } else if ((Commence(type, "TABLE") || Commence(type, "TABLO")) && a.TableIncustree) {
            InitTableur(e, a, k, v, false);
        } else if (Commence(type, "ZONE_CARTO")) {
            InitZoneCarto(e, a, k, v);
        } else if (Commence(type, "ZONE_WEB")) {
            InitZoneWeb(e, a, k, v);
        } else if (Commence(type, "LISTE") && a.TableIncustree) {
            InitTableur(e, a, k, v, true);
        } else if (Commence(type, "INFOS") || Commence(type, "TABLE") || Commence(type, "TABLO") ||
                   Commence(type, "LISTE")) {
            InitInfos(e, a, k, v);
        } else if (Commence(type, "DOCUMENT")) {
            InitBoutonIcone(e, a, k, v, lettre_attribut, CapacitesFiche::Lettres, QStringLiteral("DOCUMENT"),
                            QStringLiteral("DOC"), 315);
            lettre_attribut[e.lettres - 1]->setEnabled(a.Modifiable);
        } else if (Commence(type, "HTML")) {
            InitBoutonIcone(e, a, k, v, html_attribut, CapacitesFiche::Html, QStringLiteral("HTML"),
                            QStringLiteral("HTML"), 375);
        } else if (Commence(type, "DESC_GRAPHIQUE")) {
            InitBoutonIcone(e, a, k, v, graph_attribut, CapacitesFiche::Graphiques, QStringLiteral("DESC_GRAPHIQUE"),
                            QStringLiteral("DESC_GRAPH"), 375);
        } else if (Commence(type, "PHOTO")) {
            InitPhoto(e, a, k, v);
        } else if (Commence(type, "COURBE")) {
            InitCourbe(e, a, k, v);
        } else if (Commence(type, "CHECK_LIST")) {
            InitCheckList(e, a, k, v);
        } else if (Commence(type, "OUINON")) {
            InitOuiNon(e, a, k, v);
        } else if (type == QLatin1String("NUMERIQUE") || type == QLatin1String("FORMULE") ||
                   type == QLatin1String("HERITAGE") || type == QLatin1String("IF")) {
            InitAttributStandard(e, a, k, v);
            QLabel* l = attribut[e.standard - 1];
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Computed fields take the formula colour over the one set by InitAttributStandard,
            // the mandatory colour included, unless the field imposes its own colour or has an
            // appearance other than 0 or 1.
            if (type != QLatin1String("NUMERIQUE") && !a.CouleurImposee && (a.Apparence == 0 || a.Apparence == 1))
                Fond(l, CouleurFormule);
        } else if (type == QLatin1String("COULEUR")) {
            InitCouleur(e, a, k, v);
        } else if (type == QLatin1String("CADI")) {
            // Its value is not taken: the record gets it empty.
        } else {
            Stocke(k, v);
        }
    } catch (const FicheRefusee&) {
        // These two must end the build, so they are passed on ahead of the general handler, which
        // would drop one widget and carry on.
        throw;
    } catch (const ErreurCompteur&) {
        throw;
    } catch (const std::exception&) {
        // A widget that cannot be made is left out; the build goes on.
    }
    // Runs after a failed widget as well, because the layout has opened this field and must close
    // it before the next one.
    FinAttribut(e, a, k);
}

// Shows the value in a label; typing is done in one of the shared editors. The label belongs to
// the field for this build alone, so its frame, colour, cursor, font and alignment are all set
// again here.
void ControlInfo::InitAttributStandard(Etat& e, ClassAttribut& a, int k, const QString& v) {
    CapacitesFiche::Verifie(e.standard, CapacitesFiche::Standard, a.TypeAttr.toUpper());
    a.TypeWidgetSaisie = QStringLiteral("STANDARD");
    a.NoWidget = short(e.standard);
    QLabel* l = Element(attribut, e.standard, [this] {
        auto* w = new QLabel(this);
        w->setCursor(Qt::IBeamCursor);
        // Its click opens the in-place editor.
        w->installEventFilter(this);
        return w;
    });
    // The handlers connected once to a pooled widget read this number when they run, which is how
    // they reach the field the widget shows now and not the one it was made for.
    l->setProperty("Tag", QString::number(k + 1));
    if (a.Apparence == 0 || a.Apparence == 1) {
        l->setFrameStyle(a.Apparence == 0 ? QFrame::Box | QFrame::Plain : QFrame::Panel | QFrame::Sunken);
    } else if (a.Apparence == 2) {
        l->setFrameStyle(QFrame::NoFrame);
    }
    Fond(l, a.Obligatoire ? CouleurObligatoire : m_looks[k].background);
    l->setCursor(a.Modifiable ? Qt::IBeamCursor : Qt::ArrowCursor);
    QFont f = font();
    if (a.PolicePetite) f.setPointSize(6);
    l->setFont(f);
    const int hauteur = a.HauteurChamp >= 1 ? a.HauteurChamp : 315;
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Stocke(k, v);
    // Measured after the frame and font are set, because both enter into the width; done earlier,
    // it would use those of the field that had this label before.
    const int largeur = LargeurBoite(a.LargeurChamp, l->fontMetrics(), MargesLibelle(l));
    Geometrie(l, e.mise.GaucheValeur, e.debut.libelle.Top, largeur, hauteur);
    l->setVisible(a.LargeurChamp != 0 && a.Visible);
    // Comes after the geometry, since the cut is worked out from the label's actual width.
    MontreValeur(l, v);
    if (a.Visible) e.mise.Widget(largeur, hauteur);
    ++e.standard;
}

// Both text types share this pool. TypeWidgetSaisie keeps which one the field is, and the change
// handler later needs it to choose the line separator.
void ControlInfo::InitTexte(Etat& e, ClassAttribut& a, int k, const QString& v) {
    const QString type = a.TypeAttr.toUpper();
    CapacitesFiche::Verifie(e.textes, CapacitesFiche::Textes, type);
    a.TypeWidgetSaisie = type;
    a.NoWidget = short(e.textes);
    QTextEdit* t = Element(texte_attribut, e.textes, [this] {
        auto* w = new QTextEdit(this);
        w->setAcceptRichText(false);
        w->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Escape moves to the next field; Enter stays a new line.
        w->installEventFilter(this);
        connect(w, &QTextEdit::textChanged, this, [this, w] {
            if (m_construction) return;
            const int no = NoAttributDe(w);
            if (no < 1 || no > m_nb_attributs) return;
            // A field shown on the web site keeps no record or sub-table separator, and no
            // field what the table's file cannot hold (the user is told once the text shows
            // without it); the cursor stays where it was, or at the end of a shorter text.
            {
                const QString texte = w->toPlainText();
                const QString nettoye =
                    m_attributs[no - 1]->DescInternet->SurInternet ? OutilsHTML::NettoieSaisie(texte, false) : texte;
                const QString propre = Codec::SansNonAnsi(nettoye);
                if (propre != texte) {
                    const int position = w->textCursor().position();
                    // Without the blocker, setPlainText would call this same handler again from
                    // inside itself. The cleaned text is still stored, by the ChangeValeur below.
                    const QSignalBlocker bloque(w);
                    w->setPlainText(propre);
                    QTextCursor curseur = w->textCursor();
                    curseur.setPosition(qMin(position, int(propre.size())));
                    w->setTextCursor(curseur);
                }
                // Compared with the text after separators were removed, so a dropped separator
                // goes without a message and just the characters the table's file cannot hold are
                // reported.
                if (propre != nettoye) DitCaracteresRefuses(no, nettoye);
            }
            // A record text may hold no line break, as loading strips them, so the editor's lines
            // are joined with the separator of the field's type.
            ChangeValeur(no, w->toPlainText().split('\n').join(SeparateurLignes(m_attributs[no - 1]->TypeWidgetSaisie)));
        });
        return w;
    });
    t->setProperty("Tag", QString::number(k + 1));
    Fond(t, m_looks[k].background);
    Stocke(k, v);
    const int hauteur = a.HauteurChamp >= 1 ? a.HauteurChamp : 975;
    Geometrie(t, e.mise.GaucheValeur, e.debut.libelle.Top, a.LargeurChamp, hauteur);
    t->setVisible(a.Visible);
    t->setPlainText(LignesAffichees(v, type));
    if (a.Obligatoire) Fond(t, CouleurObligatoire);
    // Judged on the value as loaded, so a field that was empty does not lock itself while its
    // first text is being typed.
    t->setEnabled(Editable(a, v));
    if (a.Visible) e.mise.Widget(a.LargeurChamp, hauteur);
    t->setToolTip(a.AideEnLigne);
    ++e.textes;
}

// The DICO and AIDE families share one pool and one counter, and TypeWidgetSaisie alone tells them
// apart. The prefix decides where the entries come from: the type itself, a table for LIEN_, or
// the list of users for USER_.
void ControlInfo::InitDico(Etat& e, ClassAttribut& a, int k, const QString& v, const QString& type) {
    const bool dico = Commence(type, "DICO") || Commence(type, "LIEN_DICO") || Commence(type, "USER_DICO");
    CapacitesFiche::Verifie(e.dicos, CapacitesFiche::Dicos,
                            dico ? QStringLiteral("DICO ou LIEN_DICO ou USER_DICO")
                                 : QStringLiteral("AIDE ou LIEN_AIDE ou USER_AIDE"));
    a.TypeWidgetSaisie = dico ? QStringLiteral("DICO") : QStringLiteral("AIDE");
    a.NoWidget = short(e.dicos);
    QComboBox* c = Element(dico_attribut, e.dicos, [this] {
        auto* w = new QComboBox(this);
        w->setEditable(true);
        SaisieSansLimite(w);
        w->setInsertPolicy(QComboBox::NoInsert);
        // Its entries on its field's colour, the highlighted one as every list shows it.
        CouleursControles::CouleursSurgissantes(*w);
        connect(w, &QComboBox::currentTextChanged, this, [this, w](const QString& texte) { dico_Change(w, texte); });
        connect(w, &QComboBox::activated, this, [this, w] { dico_Click(w); });
        w->installEventFilter(this);
        return w;
    });
    c->setProperty("Tag", QString::number(k + 1));
    Fond(c, m_looks[k].background);
    Stocke(k, v);
    Geometrie(c, e.mise.GaucheValeur, e.debut.libelle.Top, LargeurBoite(a.LargeurChamp, c->fontMetrics(), MargesListe(c)), 315);
    c->setVisible(a.Visible);
    // Without a reload the combo keeps the entries of the build before, which suits a redisplay of
    // the same fields but not a change of table.
    if (e.reload) {
        ChoixBD choix(*G_frmMain().ControlBD);
        if (Commence(type, "DICO") || Commence(type, "AIDE")) {
            choix.InitComboBoxWithType(*c, a.TypeAttr);
        } else if (Commence(type, "LIEN_")) {
            // "LIEN_DICO:" and "LIEN_AIDE:" both have ten characters, so "LIEN_DICO:Clients" gives
            // "Clients". A type without a name leaves the list as it is.
            if (a.TypeAttr.size() > 10) choix.InitComboBoxWithTable(*c, a.TypeAttr.mid(10));
        } else {
            const std::optional<QString> utilisateurs = mot_de_passe::EssaieListeUtilisateurs();
            // A list of users that cannot be read is not the same as an empty one: it refuses the
            // whole form, where other failures would cost just this widget.
            if (!utilisateurs) throw FicheRefusee(QStringLiteral("Erreur lors de l'accés au fichier des utilisateurs !"));
            choix.InitComboBox(*c, *utilisateurs);
            // One empty entry to choose nobody: the list of names ends with one already.
            if (c->count() == 0 || !c->itemText(c->count() - 1).isEmpty()) c->addItem(QString());
        }
    }
    // A value that is not among the entries is still shown, as free text. When it is one of them,
    // its entry also becomes the current one.
    c->setEditText(v);
    const int i = c->findText(v);
    if (i >= 0) c->setCurrentIndex(i);
    c->setEditText(v);
    if (a.Obligatoire) Fond(c, CouleurObligatoire);
    c->setEnabled(Editable(a, v));
    // The size is read back from the combo because LargeurBoite may have made it wider than
    // designed; given the designed width, the layout would place what follows too far left.
    if (a.Visible) e.mise.Widget(LargeurTwips(c), HauteurTwips(c));
    c->setToolTip(a.AideEnLigne);
    ++e.dicos;
}

// Shows an embedded table in a grid: a child table's rows, or for LISTE the rows of another table
// under a filter taken from this record. A failure to load is swallowed, and the grid keeps its
// place on the form without those rows.
void ControlInfo::InitTableur(Etat& e, ClassAttribut& a, int k, const QString& v, bool liste) {
    const int n = e.tableurs;
    CapacitesFiche::Verifie(n, CapacitesFiche::Tableurs, liste ? QStringLiteral("LISTE") : QStringLiteral("TABLE"));
    a.TypeWidgetSaisie = liste ? QStringLiteral("LISTE") : QStringLiteral("TABLE");
    a.NoWidget = short(n);
    ::ControlTableur* g = Element(ControlTableur, n, [this] {
        auto* t = new ::ControlTableur(this);
        connect(t, &::ControlTableur::ResultFormuleChange, this, [this] {
            // A result that changes in the grid can feed the form's own formulas, and these in
            // turn the curves.
            CalculeFormules();
            MajChpsCourbes();
        });
        return t;
    });
    g->setProperty("Tag", QString::number(k + 1));
    a.IndiceTableIncustree = short(n);
    Stocke(k, v);
    const int left = e.mise.GaucheValeur;
    const int top = e.debut.libelle.Top;
    int largeur = 5000;
    // "TABLE:", "TABLO:" and "LISTE:" all have six characters; what follows is the name of the
    // table to show.
    const QString nom_table = a.TypeAttr.mid(6);
    ControlBD& bd = *G_frmMain().ControlBD;
    // With a maximum of 9000 and the grid starting at 2000, 9000 - 2000 - 100 leaves 6900 twips.
    // If the table's width cannot be worked out, the grid gets a width of 0 and not the default.
    const long reste = e.largeur_max - left - 100;
    // No room left: the grid keeps its default width.
    if (reste >= 0) {
        try {
            largeur = int(bd.LargeurIncrustationTable(nom_table, reste));
        } catch (const std::exception&) {
            largeur = 0;
        }
    }
    // The height is provisional: the final one depends on the photos, which the grid knows about
    // after its rows are loaded.
    Geometrie(g, left, top, largeur, 855);
    if (e.reload) {
        ControlBDLiaison liaison(bd);
        try {
            if (!liste) {
                liaison.AfficheTable(nom_table, Divers::LibelleDePaire(v), g, m_table->NomTable, a.Nom, e.tab_valeurs,
                                     n, false, m_dossier_pere, true, false, false);
            } else if (auto* t = G_frmMain().G_ListeTables.Find(nom_table); t && *t) {
                ClassTable& listee = **t;
                QString filtre;
                const QStringList parties = a.FiltreTableListe.split('=');
                // The right side names a value of this record: "Client=Numero" becomes "Client=12"
                // when Numero holds 12. A filter without exactly one "=" is replaced by an empty
                // one.
                if (parties.size() == 2)
                    filtre = parties[0] + '=' + GetValAttrGeneral(parties[1], QStringLiteral("STRING"), QString()).toString();
                // The listed table's own default filter comes back once its rows are in.
                const QString ancien = listee.FiltreParDefaut;
                // The listed table is the application's shared object, so this record's filter is
                // lent to it for the loading alone. It is taken back on the normal way out and
                // when the loading throws; otherwise other users of that table would see it
                // filtered for this record.
                listee.FiltreParDefaut = filtre;
                listee.FiltreDejaInitialise = false;
                QString mode = QStringLiteral("SUPER_DICO");
                QString dossier;
                try {
                    liaison.AfficheTableType(nom_table, QString(), g, mode, QString(), QString(), QString(), n, false,
                                             dossier, listee.GetMySqlQdAffTable, false, false);
                } catch (...) {
                    listee.FiltreParDefaut = ancien;
                    throw;
                }
                listee.FiltreParDefaut = ancien;
                listee.FiltreDejaInitialise = false;
            }
        } catch (const FicheRefusee&) {
            throw;
        } catch (const std::exception&) {
        }
    }
    // Worked out after the loading, which has set the grid's photo flag and height.
    const int hauteur = TaillesFiche::HauteurTableur(a.Longueur, g->G_PhotoPresente, g->G_PhotoHauteurMax);
    Geometrie(g, left, top, largeur, hauteur);
    g->setVisible(a.Visible);
    if (a.Visible) e.mise.Widget(largeur, hauteur);
    g->setToolTip(a.AideEnLigne);
    ++e.tableurs;
}

void ControlInfo::InitInfos(Etat& e, ClassAttribut& a, int k, const QString& v) {
    CapacitesFiche::Verifie(e.infos, CapacitesFiche::Infos, QStringLiteral("INFOS"));
    // TABLE, TABLO and LISTE fields that are not embedded get this kind too: the form shows a
    // button for them, and the number is an index in the pool of buttons, not of grids.
    a.TypeWidgetSaisie = QStringLiteral("INFOS");
    a.NoWidget = short(e.infos);
    QPushButton* b = Element(infos_attribut, e.infos, [this] {
        auto* w = new QPushButton(this);
        w->setAutoDefault(false);
        w->setIcon(ImagesFiche::Image(QStringLiteral("dossier")));
        connect(w, &QPushButton::clicked, this, [this, w] { emit InfosClic(NoAttributDe(w)); });
        return w;
    });
    b->setProperty("Tag", QString::number(k + 1));
    Stocke(k, v);
    Geometrie(b, e.mise.GaucheValeur, e.debut.libelle.Top, 315, 315);
    b->setVisible(a.Visible);
    if (a.Visible) e.mise.Widget(315, 315);
    b->setToolTip(a.AideEnLigne);
    static const QStringList notices = {"TABLE:UneNewNT", "TABLE:UneNT2007", "TABLE:UneNotTechn",
                                        "TABLE:UneNotTechAvecQte", "TABLE:UneNotTechSansQte"};
    if (notices.contains(a.TypeAttr)) b->setIcon(ImagesFiche::Image(QStringLiteral("NT")));
    ++e.infos;
}

// First half of the set-up shared by maps, web pages, photos and curves. The caller does its own
// part next, then FinExterne shows the widget, gives its size to the layout and moves the counter
// on. The split exists because that middle part may resize the widget. Here it is moved without
// being sized, so it keeps the size its factory gave it until then.
QWidget* ControlInfo::DebutExterne(Etat& e, ClassAttribut& a, int k, const QString& v, QList<QWidget*>& liste,
                                   int compteur, int capacite, const QString& genre,
                                   const std::function<QWidget*(QWidget*)>& cree, int largeur, int hauteur) {
    CapacitesFiche::Verifie(compteur, capacite, genre);
    a.TypeWidgetSaisie = genre;
    a.NoWidget = short(compteur);
    // Until the area that makes this control sets its factory, an empty frame of its size.
    QWidget* w = Element(liste, compteur, [&]() -> QWidget* {
        if (cree) return cree(this);
        auto* f = new QFrame(this);
        f->setFrameStyle(QFrame::Box | QFrame::Plain);
        f->resize(Twips::TailleVersPixels(largeur, hauteur));
        return f;
    });
    w->setProperty("Tag", QString::number(k + 1));
    Stocke(k, v);
    w->move(Twips::VersPixels(e.mise.GaucheValeur), Twips::VersPixels(e.debut.libelle.Top));
    return w;
}

void ControlInfo::FinExterne(Etat& e, ClassAttribut& a, QWidget* w, int& compteur) {
    w->setVisible(a.Visible);
    // The actual size is read back here, after the caller's own set-up has had its chance to
    // change it.
    if (a.Visible) e.mise.Widget(LargeurTwips(w), HauteurTwips(w));
    w->setToolTip(a.AideEnLigne);
    ++compteur;
}

void ControlInfo::InitZoneCarto(Etat& e, ClassAttribut& a, int k, const QString& v) {
    CrochetsFiche& c = Crochets();
    QWidget* z = DebutExterne(e, a, k, v, ControlZoneCarto, e.cartos, CapacitesFiche::ZonesCarto,
                              QStringLiteral("ZONE_CARTO"), c.CreeZoneCarto, 1815, 1695);
    if (c.InitZoneCarto) {
        const QString dossier = G_frmMain().G_AppPath + '\\' + (m_table_pere ? m_table_pere->dossier : QString()) +
                                QStringLiteral("\\Photos");
        c.InitZoneCarto(*z, dossier, v, *m_table, a, e.tab_valeurs);
    }
    // Needs the tag and the position set by DebutExterne: the tag leads to the field's type and
    // the position tells how much room is left.
    MajWidthHeight_UneZoneCarto(e.cartos, e.largeur_max, e.hauteur_max);
    FinExterne(e, a, z, e.cartos);
}

void ControlInfo::InitZoneWeb(Etat& e, ClassAttribut& a, int k, const QString& v) {
    CrochetsFiche& c = Crochets();
    QWidget* z = DebutExterne(e, a, k, v, ControlZoneWeb, e.webs, CapacitesFiche::ZonesWeb, QStringLiteral("ZONE_WEB"),
                              c.CreeZoneWeb, 2175, 1215);
    // The address is the fourth part between bars, so it cannot itself hold a bar. With fewer
    // parts the hook gets an empty address.
    const QStringList parties = a.TypeAttr.split('|');
    // Built again at each build; without an address it keeps the page it showed. One this
    // record's values cannot make shows nothing: no other record's page, nothing sent.
    if (c.NaviguerZoneWeb) {
        QString adresse;
        try {
            adresse = parties.size() >= 4 ? AdresseZoneWeb(parties[3]) : QString();
        } catch (const Divers::SegmentRefuse&) {
            adresse = QStringLiteral("about:blank");
        }
        c.NaviguerZoneWeb(*z, adresse);
    }
    MajWidthHeight_UneZoneWeb(e.webs, e.largeur_max, e.hauteur_max);
    FinExterne(e, a, z, e.webs);
}

// Field references in brackets are replaced first and the application's parameters second, so a
// bracket inside a parameter is not taken for a field. Without an application the parameters are
// empty. A SegmentRefuse raised on the way is left to InitZoneWeb, which shows a blank page.
QString ControlInfo::AdresseZoneWeb(const QString& modele) {
    // The record's values go into the query part encoded; the rest of the address is the
    // parameter file's own.
    QString resultat = RemplaceCrochets(modele, true);
    Divers::ParametresLien p;
    if (const auto& appli = G_frmMain().G_Application) {
        p.AdresseSiteInternet = appli->AdresseSiteInternet;
        p.PathOutils = appli->PathOutils;
        p.PathOutilsInt = appli->PathOutilsInt;
        p.ServeurSql = appli->ServeurSql;
        p.BaseSql = appli->BaseSql;
        p.ServeurSqlInt = appli->ServeurSqlInt;
        p.BaseSqlInt = appli->BaseSqlInt;
    }
    return Divers::RemplaceParamsUrl(resultat, p);
}

void ControlInfo::InitBoutonIcone(Etat& e, ClassAttribut& a, int k, const QString& v, QList<QPushButton*>& liste,
                                  int capacite, const QString& mot, const QString& genre, int taille) {
    // genre picks the counter, the icon and the argument of the signal, so liste must be the pool
    // of that same genre: the counter is an index into it.
    int& n = genre == QLatin1String("DOC") ? e.lettres : genre == QLatin1String("HTML") ? e.html : e.graphs;
    CapacitesFiche::Verifie(n, capacite, mot);
    a.TypeWidgetSaisie = genre;
    a.NoWidget = short(n);
    QPushButton* b = Element(liste, n, [this, genre] {
        auto* w = new QPushButton(this);
        w->setAutoDefault(false);
        w->setIcon(ImagesFiche::Image(genre));
        connect(w, &QPushButton::clicked, this, [this, w, genre] { emit ChampBoutonClic(genre, NoAttributDe(w)); });
        return w;
    });
    b->setProperty("Tag", QString::number(k + 1));
    Stocke(k, v);
    Geometrie(b, e.mise.GaucheValeur, e.debut.libelle.Top, taille, taille);
    b->setVisible(a.Visible);
    if (a.Visible) e.mise.Widget(taille, taille);
    b->setToolTip(a.AideEnLigne);
    ++n;
}

void ControlInfo::InitPhoto(Etat& e, ClassAttribut& a, int k, const QString& v) {
    QWidget* p = DebutExterne(e, a, k, v, photo_attribut, e.photos, CapacitesFiche::Photos, QStringLiteral("PHOTO"),
                              Crochets().CreePhoto, 1095, 855);
    // The attachment's number is drawn at the first display; the loaded value stays empty.
    if (v.isEmpty()) m_valeurs[k] = G_frmMain().ControlBD->GetNomFichierInstance();
    // "PHOTO:" has six characters and the description follows; a bare "PHOTO" sets nothing up. The
    // number is passed from m_valeurs and not from v, because it may have been drawn on the line
    // above.
    if (a.TypeAttr.size() > 5)
        ControlBDFiche(*G_frmMain().ControlBD)
            .AffichePhoto(m_table->NomTable, a.TypeAttr.mid(6), m_valeurs[k], QString(), a.Modifiable, *p,
                          m_dossier_pere);
    FinExterne(e, a, p, e.photos);
}

void ControlInfo::InitCourbe(Etat& e, ClassAttribut& a, int k, const QString& v) {
    QWidget* p = DebutExterne(e, a, k, v, ControlCourbe, e.courbes, CapacitesFiche::Courbes, QStringLiteral("COURBE"),
                              Crochets().CreeCourbe, 2055, 975);
    // "COURBE:" has seven characters. Fields further down the schema are not stored yet at this
    // point, so the curves are dealt with again by MajChpsCourbes after the loop.
    if (a.TypeAttr.size() > 6)
        ControlBDFiche(*G_frmMain().ControlBD)
            .AfficheCourbe(*this, a.TypeAttr.mid(7), v, m_dossier_pere + QStringLiteral("\\Courbes"), *p);
    FinExterne(e, a, p, e.courbes);
}

void ControlInfo::InitCheckList(Etat& e, ClassAttribut& a, int k, const QString& v) {
    CapacitesFiche::Verifie(e.checklists, CapacitesFiche::CheckLists, QStringLiteral("CHECK_LIST"));
    a.TypeWidgetSaisie = QStringLiteral("CHECK_LIST");
    a.NoWidget = short(e.checklists);
    ::ControlCheckList* c = Element(ControlCheckList, e.checklists, [this] {
        auto* w = new ::ControlCheckList(this);
        connect(w, &::ControlCheckList::Modification, this, [this, w] {
            if (!m_construction) ChangeValeur(NoAttributDe(w), w->GetValeurs());
        });
        return w;
    });
    c->setProperty("Tag", QString::number(k + 1));
    Stocke(k, v);
    c->move(Twips::VersPixels(e.mise.GaucheValeur), Twips::VersPixels(e.debut.libelle.Top));
    // "CHECK_LIST:" has eleven characters; the rest gives the size and the two parts used to
    // initialise the list.
    if (a.TypeAttr.size() > 10) ControlBDFiche(*G_frmMain().ControlBD).AfficheChecklist(*this, a.TypeAttr.mid(11), v, *c);
    c->setVisible(a.Visible);
    if (a.Visible) e.mise.Widget(LargeurTwips(c), HauteurTwips(c));
    // Modifiable alone decides here, even for an empty value, whereas texts, combos and colours
    // also look at Creable.
    c->Verrouille(!a.Modifiable);
    c->setToolTip(a.AideEnLigne);
    ++e.checklists;
}

void ControlInfo::InitOuiNon(Etat& e, ClassAttribut& a, int k, const QString& v) {
    CapacitesFiche::Verifie(e.ouinon, CapacitesFiche::OuiNon, QStringLiteral("OUINON"));
    a.TypeWidgetSaisie = QStringLiteral("OUINON");
    a.NoWidget = short(e.ouinon);
    ControlOUINON* o = Element(OUINON_attribut, e.ouinon, [this] {
        auto* w = new ControlOUINON(this);
        connect(w, &ControlOUINON::Change, this, [this, w] {
            if (m_construction) return;
            // A choice here recalculates the form at once, after putting the open editors away; a
            // check list only stores its value.
            CacheEditeurs();
            ChangeValeur(NoAttributDe(w), w->GetVal());
            CalculeFormules();
            MajChpsCourbes();
        });
        return w;
    });
    o->setProperty("Tag", QString::number(k + 1));
    Stocke(k, v);
    // A reused control may still show the mandatory colour of its previous field, so the window's
    // colour is put back before the test on Obligatoire below.
    o->PutBackColor(Couleurs::DeQColor(palette().color(QPalette::Window)));
    Geometrie(o, e.mise.GaucheValeur, e.debut.libelle.Top, a.LargeurChamp, 255);
    // "OUINON:" has seven characters. The control is initialised from what follows before it is
    // given its value.
    if (a.TypeAttr.size() > 6) o->Initialisation(a.TypeAttr.mid(7));
    o->PutVal(v);
    o->setVisible(a.Visible);
    if (a.Obligatoire) o->PutBackColor(CouleurObligatoire);
    if (a.Visible) e.mise.Widget(LargeurTwips(o), 255);
    o->Verrouillage(!a.Modifiable);
    o->PutAideEnLigne(a.AideEnLigne);
    ++e.ouinon;
}

void ControlInfo::InitCouleur(Etat& e, ClassAttribut& a, int k, const QString& v) {
    CapacitesFiche::Verifie(e.couleurs, CapacitesFiche::Couleurs, QStringLiteral("COULEUR"));
    a.TypeWidgetSaisie = QStringLiteral("COULEUR");
    a.NoWidget = short(e.couleurs);
    QPushButton* b = Element(bout_couleur, e.couleurs, [this] {
        auto* w = new QPushButton(this);
        w->setAutoDefault(false);
        w->setFlat(true);
        connect(w, &QPushButton::clicked, this, [this, w] { emit CouleurClic(NoAttributDe(w)); });
        return w;
    });
    b->setProperty("Tag", QString::number(k + 1));
    Stocke(k, v);
    Geometrie(b, e.mise.GaucheValeur, e.debut.libelle.Top, 255, 255);
    b->setVisible(a.Visible);
    b->setEnabled(Editable(a, v));
    bool ok = false;
    // Read as a double and checked against the range of int first, since converting a larger one
    // is undefined in C++. A value that is not a number shows black; a number out of range leaves
    // the button's colour as it was.
    const double n = Nombres::Lit(v, &ok);
    if (!ok) Fond(b, 0);
    else if (n >= -2147483648.0 && n <= 2147483647.0) Fond(b, int(n));
    if (a.Visible) e.mise.Widget(255, 255);
    b->setToolTip(a.AideEnLigne);
    ++e.couleurs;
}

// Closes the field in a set order: the unit beside the widget, the end of the widget's row, the
// field's buttons, then the field itself. Each layout call starts from where the one before it
// stopped, so changing the order would move what follows.
void ControlInfo::FinAttribut(Etat& e, ClassAttribut& a, int k) {
    const PlaceTwips libelle = e.debut.libelle;
    if (!a.unite.isEmpty() && a.Visible) {
        QString texte;
        // "ATTR:Devise" shows the value found for Devise; any other unit is shown as written, with
        // "[€]" replaced by the application's currency, or by nothing when there is no
        // application.
        if (a.unite.startsWith(QLatin1String("ATTR:"))) {
            texte = GetValAttrGeneral(a.unite.mid(5), QStringLiteral("STRING"), QString()).toString();
        } else {
            texte = a.unite;
            const auto& appli = G_frmMain().G_Application;
            texte.replace(QStringLiteral("[€]"), appli ? appli->SteMonnaie : QString());
        }
        // Taken before the layout call so that it is the index of the unit about to be placed.
        // When no unit is placed, m_no_unite stays at -1. The buttons below take their index in
        // the same way.
        const int no = e.mise.NbUnites;
        if (const auto u = e.mise.Unite(a, texte, libelle.Top)) {
            QLabel* l = Element(unite, no, [this] { return new QLabel(this); });
            QFont f = font();
            if (a.PolicePetite) f.setPointSize(6);
            l->setFont(f);
            l->setText(texte);
            Geometrie(l, u->Left, u->Top, u->Width, u->Height);
            l->show();
            m_no_unite[k] = no;
        }
    }
    e.mise.FinWidget(libelle);
    if (a.Visible) {
        for (const auto& b : *a.ListeBoutons) {
            if (!b->AppliDroit.isEmpty()) {
                // A button the user has no right to is skipped before the layout sees it, so it
                // leaves no gap. When the right cannot be looked up at all, the form is refused,
                // because neither showing nor hiding the button would be justified.
                const std::optional<bool> droit = mot_de_passe::EssaieIsDroit(MultiUser::G_Utilisateur, b->AppliDroit,
                                                                              QStringLiteral("L"));
                if (!droit) throw FicheRefusee(QStringLiteral("Erreur lors de l'accés au fichier des utilisateurs !"));
                if (!*droit) continue;
            }
            GenreBouton g = GenreDeBouton(b->LibBouton, ::Look::LookEnCours(),
                                          Twips::DePixels(QFontMetrics(font()).horizontalAdvance(b->LibBouton)));
            int hauteur = MiseEnPageFiche::HauteurBouton;
            QPixmap image;
            if (!g.fichier_icone.isEmpty()) {
                // With a missing or unreadable icon file, the button keeps the width chosen by
                // GenreDeBouton and the standard height. A loaded icon imposes its own size.
                if (Divers::FichierExiste(g.fichier_icone)) image = ImagesFiche::Fichier(g.fichier_icone);
                if (!image.isNull()) {
                    g.largeur = Twips::DePixels(image.width());
                    hauteur = Twips::DePixels(image.height());
                }
            } else if (!g.image.isEmpty()) {
                image = ImagesFiche::Image(g.image);
            }
            const int no = e.mise.NbBoutons;
            const auto p = e.mise.Bouton(*b, g.largeur, hauteur);
            if (!p) continue;
            QPushButton* w = Element(bouton, no, [this] {
                auto* bt = new QPushButton(QStringLiteral("bouton"), this);
                // Enter in a field moves on; it never presses a field's button.
                bt->setAutoDefault(false);
                connect(bt, &QPushButton::clicked, this, [this, bt] { emit BoutonClic(bt->property("Tag").toString()); });
                return bt;
            });
            w->setToolTip(g.aide);
            w->setText(g.caption);
            w->setIcon(QIcon(image));
            w->setIconSize(image.size());
            Geometrie(w, p->Left, p->Top, p->Width, p->Height);
            // Three parts in a fixed order, such as "LISTE_DICO:X¤NON¤12": the descriptor, the
            // flag for a locked field and the field's number. They travel with the click as one
            // text.
            w->setProperty("Tag", b->DescBouton + QChar(0xA4) + b->ActifSiAttrVerrouille + QChar(0xA4) +
                                      QString::number(b->NoAttrAssocie));
            w->show();
            // SUPER_DICO buttons need a table that may be written. The others start enabled, and
            // the pass at the end of InitChamps disables them all on a locked form.
            w->setEnabled(!b->DescBouton.startsWith(QLatin1String("SUPER_DICO")) ||
                          (m_table->ModeEcriture && m_table->Modification && m_table->Modification_tmp));
        }
    }
    e.mise.FinAttribut();
}

// Gives -1 for a widget without a tag or with one that is not a number, such as a field's button,
// whose tag is a descriptor. Callers must check the range before using the result as an index.
int ControlInfo::NoAttributDe(QObject* w) const {
    bool ok = false;
    const int no = w->property("Tag").toString().toInt(&ok);
    return ok ? no : -1;
}

// How a map reports a new value, since its widget is known here just as a QWidget without a signal
// to connect. Ignored during a build, when the map is merely being filled.
void ControlInfo::ValeurZoneCartoChangee(QWidget& zone, const QString& valeur) {
    if (m_construction) return;
    ChangeValeur(NoAttributDe(&zone), valeur);
    CalculeFormules();
    MajChpsCourbes();
}

// Takes in what the user enters: stores it, marks the form and tells the listeners. The range test
// also stops the -1 of a widget without a field. It neither refreshes a widget nor runs the
// formulas; callers that need them do so afterwards.
void ControlInfo::ChangeValeur(int no_attr, const QString& valeur) {
    if (no_attr < 1 || no_attr > m_nb_attributs || m_refusee) return;
    m_valeurs[no_attr - 1] = valeur;
    m_modifie = true;
    emit Modification();
}

QString ControlInfo::TexteDesValeurs() const {
    QStringList types;
    // Types and values are handed over as parallel lists, so both must cover the same
    // m_nb_attributs fields in the same order.
    for (int j = 0; j < m_nb_attributs; ++j) types << m_attributs[j]->TypeAttr;
    return TexteFiche::Ecrit(types, m_valeurs.mid(0, m_nb_attributs));
}

// More than a reader: embedded grids are written to their child files first, because a number
// drawn for a new file has to be in the text returned. It gives an empty text for a refused or
// unbound form, which callers must not save as a record.
QString ControlInfo::GetChamps() {
    if (m_refusee || !m_table) return QString();
    const bool ecriture = m_table->Modification && m_table->ModeEcriture && m_table->Modification_tmp;
    // g follows the grid pool in step with the fields. The tests below must pick the same fields
    // that the build gives a grid, and g must go up for a LISTE or a skipped grid too; otherwise
    // the rows of one field would be written under another.
    int g = 0;
    for (int j = 0; j < m_nb_attributs; ++j) {
        ClassAttribut& a = *m_attributs[j];
        if (!a.GestionIHM || !a.TableIncustree) continue;
        const QString debut = a.TypeAttr.toUpper().left(5);
        if (debut != QLatin1String("TABLE") && debut != QLatin1String("TABLO") && debut != QLatin1String("LISTE")) continue;
        if (debut != QLatin1String("LISTE") && ecriture && g < ControlTableur.size() && G_frmMain().ControlBD) {
            QString nb;
            QString instance = Divers::LibelleDePaire(m_valeurs[j]);
            // A row without its child file would write the table's bare file, shared by every
            // such row: rows get a number of their own first, as the record window's tab gives
            // one; no row, or no number, writes nothing.
            const bool sans_fichier = debut == QLatin1String("TABLE") && instance.isEmpty();
            if (sans_fichier && ControlTableur[g]->GetNbLignes() == 0) {
                ++g;
                continue;
            }
            try {
                if (sans_fichier) {
                    instance = G_frmMain().ControlBD->GetNomFichierInstance();
                    // Cleared by the write alone: the cell names the file only once it holds the rows.
                    ControlTableur[g]->G_DonneesModifies = true;
                }
                // If this throws, the cell keeps its former value and the loop goes on with the
                // next grid.
                const QString r = ControlBDLiaison(*G_frmMain().ControlBD)
                                      .EnregistreTable(a.TypeAttr.mid(6), instance, ControlTableur[g], nb, m_table.get(),
                                                       a.Nom, m_table_pere ? m_table_pere->dossier : m_dossier_pere);
                // A TABLO takes the returned text as its value. A TABLE cell changes only when its
                // file number is new: three rows give "3|" followed by that number, and a cell
                // that already named a file is left alone.
                if (debut == QLatin1String("TABLO")) m_valeurs[j] = r;
                else if (sans_fichier && !ControlTableur[g]->G_DonneesModifies) m_valeurs[j] = nb + '|' + instance;
            } catch (const std::exception&) {
            }
        }
        ++g;
    }
    return TexteDesValeurs();
}

// Grids keep their own mark, so typing in one counts even though it never passes through
// ChangeValeur. A refused form always answers no, as it has nothing worth saving.
bool ControlInfo::G_DonneesModifies() const {
    if (m_refusee) return false;
    if (m_modifie) return true;
    for (const auto* t : ControlTableur)
        if (t->G_DonneesModifies) return true;
    return false;
}

// The argument is not used: the call clears the marks of the form and all its grids whatever it is
// given. The mark is raised through ChangeValeur or PutValeur.
void ControlInfo::SetDonneesModifies(bool) {
    m_modifie = false;
    for (auto* t : ControlTableur) t->G_DonneesModifies = false;
}

// Goes through the fields and not the pool, which may still hold hidden curves from an earlier,
// larger form. NoWidget sits in the table's shared field objects, where another form of the same
// table may have written it, hence the range test.
QList<QWidget*> ControlInfo::CourbesAffichees() const {
    QList<QWidget*> courbes;
    for (int j = 0; j < m_nb_attributs; ++j) {
        const ClassAttribut& a = *m_attributs[j];
        if (a.TypeWidgetSaisie == QLatin1String("COURBE") && a.NoWidget >= 0 && a.NoWidget < ControlCourbe.size())
            courbes << ControlCourbe[a.NoWidget];
    }
    return courbes;
}

// The room left depends on where the area stands, so the widget must be placed before this is
// called. A dimension for which no size is returned keeps its present value, and an unknown index
// or a widget without a field is ignored.
void ControlInfo::MajWidthHeight_UneZoneCarto(int index, long largeur_max, long hauteur_max) {
    QWidget* z = ControlZoneCarto.value(index);
    if (!z) return;
    const int no = NoAttributDe(z);
    if (no < 1 || no > m_nb_attributs) return;
    const TaillesFiche::Taille t = TaillesFiche::ZoneCarto(m_attributs[no - 1]->TypeAttr, Twips::DePixels(z->x()),
                                                           Twips::DePixels(z->y()), largeur_max, hauteur_max);
    z->resize(t.largeur ? Twips::VersPixels(*t.largeur) : z->width(), t.hauteur ? Twips::VersPixels(*t.hauteur) : z->height());
}

void ControlInfo::MajWidthHeight_UneZoneWeb(int index, long largeur_max, long hauteur_max) {
    QWidget* z = ControlZoneWeb.value(index);
    if (!z) return;
    const int no = NoAttributDe(z);
    if (no < 1 || no > m_nb_attributs) return;
    const TaillesFiche::Taille t = TaillesFiche::ZoneWeb(m_attributs[no - 1]->TypeAttr, Twips::DePixels(z->x()),
                                                         Twips::DePixels(z->y()), largeur_max, hauteur_max);
    z->resize(t.largeur ? Twips::VersPixels(*t.largeur) : z->width(), t.hauteur ? Twips::VersPixels(*t.hauteur) : z->height());
}

// Does nothing until a build has set the form's size. The form grows to a maximum that is at least
// its built size and is otherwise left alone: built 8000 wide, it becomes 9000 for a maximum of
// 9000 and keeps its width for 7000. This happens only if an area is shown.
void ControlInfo::MajWidthHeight_ZonesCartos(long largeur_max, long hauteur_max) {
    if (m_largeur <= 0 || m_hauteur <= 0) return;
    for (int i = 0; i < ControlZoneCarto.size(); ++i) {
        if (ControlZoneCarto[i]->isHidden()) continue;
        MajWidthHeight_UneZoneCarto(i, largeur_max, hauteur_max);
        if (largeur_max >= m_largeur) resize(Twips::VersPixels(int(largeur_max)), height());
        if (hauteur_max >= m_hauteur) resize(width(), Twips::VersPixels(int(hauteur_max)));
    }
}

// Follows the same rules for web areas. m_largeur and m_hauteur are not updated by the resizing,
// so the built size stays the lower limit however often the room changes.
void ControlInfo::MajWidthHeight_ZonesWeb(long largeur_max, long hauteur_max) {
    if (m_largeur <= 0 || m_hauteur <= 0) return;
    for (int i = 0; i < ControlZoneWeb.size(); ++i) {
        if (ControlZoneWeb[i]->isHidden()) continue;
        MajWidthHeight_UneZoneWeb(i, largeur_max, hauteur_max);
        if (largeur_max >= m_largeur) resize(Twips::VersPixels(int(largeur_max)), height());
        if (hauteur_max >= m_hauteur) resize(width(), Twips::VersPixels(int(hauteur_max)));
    }
}
