/*
 * Runs the buttons of the record form from the text tag each one carries. Clic splits the tag,
 * checks the lock of the field it names and passes the descriptor to Execute, which picks the
 * action by its prefix. The two list actions work in two steps: they fill a shared popup with
 * SUPER_DICO descriptors, and ClicSurPopup runs the one chosen. Several actions that can change
 * the record end in Suite, which brings widgets, formulas and charts up to date. m_tag_clic keeps
 * the last clicked tag so that the popup can be placed under its button.
 */
#include "recordform/BoutonsFiche.h"

#include "controls/VQ_popup.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/fenetres/DiversProgrammes.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversFichiers.h"
#include "core/services/DiversParametres.h"
#include "core/services/DiversTextes.h"
#include "engine/ControlBD.h"
#include "grid/FonctionsTableur.h"
#include "grid/HoteTableur.h"
#include "platform/Messages.h"
#include "platform/Processus.h"
#include "recordform/ControlInfo.h"
#include "recordform/CopieFiche.h"
#include "recordform/GeneCommandes.h"
#include "recordform/GeneInstance.h"
#include "recordform/NoticeFiche.h"
#include "recordform/OperationsFiche.h"
#include "recordform/frmLissagePret.h"
#include "recordform/frmTelephone.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <array>

namespace {

// Holds a bare pointer to the word, which suits the string literals of the table below, as these
// last as long as the program.
struct MotCle {
    const char* mot;
    BoutonsFiche::Branche branche;
};
// The order is the order of the tests: the first prefix wins.
const std::array<MotCle, 14> MotsCles = {{
    {"SUPER_DICO", BoutonsFiche::Branche::SuperDico},
    {"LISTE_DICO", BoutonsFiche::Branche::ListeDico},
    {"LISTE_TABLE_DICO", BoutonsFiche::Branche::ListeTableDico},
    {"GENE_INSTANCE", BoutonsFiche::Branche::GeneInstance},
    {"GENE_COMMANDES", BoutonsFiche::Branche::GeneCommandes},
    {"CHOIX_NOTICE_TECHNIQUE", BoutonsFiche::Branche::NoticeTechnique},
    {"GENE_FICHIER", BoutonsFiche::Branche::GeneFichier},
    {"LISSAGE", BoutonsFiche::Branche::Lissage},
    {"PROG_EXTERNE", BoutonsFiche::Branche::ProgExterne},
    {"VISU_ARCHIVE_TABLE:", BoutonsFiche::Branche::VisuArchive},
    {"NEW_EMAIL:", BoutonsFiche::Branche::NouveauMessage},
    {"TEL:", BoutonsFiche::Branche::Telephone},
    {"INTERNET|", BoutonsFiche::Branche::Internet},
    {"ALLOUE_CPTE_COMPTA:", BoutonsFiche::Branche::AlloueCpteCompta},
}};

// Reads a field of the record by its name, as text.
QString Texte(ControlInfo& fiche, const QString& champ) {
    return fiche.GetValAttrGeneral(champ, QStringLiteral("STRING"), QString()).toString();
}

} // namespace

// Letter case is ignored, and a separator in the table is part of the prefix: "tel:Bureau" is a
// telephone action, while "TEL" alone matches nothing and gives Aucune.
BoutonsFiche::Branche BoutonsFiche::BrancheDe(const QString& desc) {
    for (const MotCle& m : MotsCles)
        if (desc.startsWith(QLatin1String(m.mot), Qt::CaseInsensitive)) return m.branche;
    return Branche::Aucune;
}

// The parts are separated by the character A4 (¤): "TEL:Bureau¤OUI¤12" gives the descriptor
// "TEL:Bureau", active even when locked, tied to field 12. A part left out keeps the default of
// Tag, and a number that cannot be read becomes 0.
BoutonsFiche::Tag BoutonsFiche::LitTag(const QString& tag) {
    const QStringList parties = tag.split(QChar(0xA4));
    Tag t;
    t.desc = parties.value(0);
    if (parties.size() > 1) t.actif_si_verrouille = parties[1] == QLatin1String("OUI");
    if (parties.size() > 2) t.no_attr = short(parties[2].toInt());
    return t;
}

// A lock stops a button only when it is tied to a field in 1..655 and not marked as active under
// lock. With number 0 the button acts whatever the lock; with 12 and a locked field it needs the
// "OUI" mark.
bool BoutonsFiche::Agit(const Tag& tag, bool champ_verrouille) {
    return tag.actif_si_verrouille || tag.no_attr < 1 || tag.no_attr > 655 || !champ_verrouille;
}

// The form is the parent, so this object is deleted with it and the m_fiche reference is not left
// dangling.
BoutonsFiche::BoutonsFiche(ControlInfo& fiche) : QObject(&fiche), m_fiche(fiche) {
    connect(&fiche, &ControlInfo::BoutonClic, this, &BoutonsFiche::Clic);
    connect(&fiche, &ControlInfo::InfosClic, this, &BoutonsFiche::InfosClic);
    connect(&fiche, &ControlInfo::ChampBoutonClic, this, &BoutonsFiche::ChampClic);
}

// Made at first use and then shared by the list actions, so each of them must clear it before
// filling it. The form owns it.
VQ_popup& BoutonsFiche::Popup() {
    if (!m_popup) {
        m_popup = new VQ_popup(&m_fiche);
        m_popup->hide();
        connect(m_popup, &VQ_popup::ClicSurPopup, this, [this](short, const QString& mot) { ClicSurPopup(mot); });
    }
    return *m_popup;
}

void BoutonsFiche::Clic(const QString& tag_bouton) {
    OperationsFiche::Sablier sablier;
    m_fiche.CacheEditeurs();
    // Kept whole, since AffichePopupSousBouton compares it with the buttons' Tag property.
    m_tag_clic = tag_bouton;
    const Tag tag = LitTag(tag_bouton);
    if (!Agit(tag, m_fiche.VerrouAttribut(tag.no_attr))) return;
    try {
        Execute(tag.desc);
    } catch (const Divers::SegmentRefuse& e) {
        // This exception brings its own message, which is shown in place of the general one below.
        Plateforme::MsgBox(e.message, Plateforme::Boutons::OK, QStringLiteral("Attention"));
    } catch (const std::exception&) {
        // A descriptor naming what the parameter file lacks stops before any change.
        Plateforme::MsgBox(QStringLiteral("Erreur callback Bouton (") + tag.desc + QStringLiteral(")"),
                           Plateforme::Boutons::OK, QStringLiteral("Attention"));
    }
}

// The order counts: charts are drawn from the values, so formulas are worked out first. Pass false
// when the widgets need no refilling.
void BoutonsFiche::Suite(bool redisplay) {
    if (redisplay) m_fiche.RefreshChampsLocaux(true);
    if (m_fiche.AvecFormules()) m_fiche.CalculeFormules();
    if (m_fiche.AvecCourbes()) m_fiche.MajChpsCourbes();
}

void BoutonsFiche::Execute(const QString& desc) {
    // The local shared pointer keeps the table alive during the action, which receives it by
    // reference.
    const auto table = m_fiche.TableFiche();
    if (!table) return;
    // There is no default case, so a compiler that warns about unhandled enum values can point out
    // a new branch left out here.
    switch (BrancheDe(desc)) {
    case Branche::Aucune:
        // A descriptor that names no action: a click that did nothing would say nothing.
        Plateforme::MsgBox(QStringLiteral("Ce bouton n'a pas d'action : ") + desc, Plateforme::Boutons::OK,
                           QStringLiteral("Attention"));
        return;
    case Branche::SuperDico:
        // An empty result or a locked form needs no refresh; ClicSurPopup applies the same test.
        if (!CopieFiche::CallbackBouton(m_fiche, *table, desc).isEmpty() && !m_fiche.Verrouillee()) Suite(true);
        return;
    case Branche::ListeDico:
        return AfficheListeDico(desc);
    case Branche::ListeTableDico:
        return AfficheListeTablesDico(desc);
    case Branche::GeneInstance:
        GeneInstance::CallbackGeneInstance(m_fiche, *table, desc);
        return;
    case Branche::GeneCommandes:
        GeneCommandes::CallbackGeneCommandes(m_fiche, *table, desc);
        return;
    case Branche::NoticeTechnique:
        NoticeFiche::CallbackNoticeTechnique(m_fiche, desc);
        return Suite(true);
    case Branche::GeneFichier:
        // The hook is a function that may be unset; the user is then told that the action is
        // unavailable.
        if (!ControlInfo::Crochets().GeneFichier) return MessageIndisponible();
        ControlInfo::Crochets().GeneFichier(*table, desc);
        return Suite(false);
    case Branche::Lissage:
        frmLissagePret::GeneLissage(m_fiche, *table, desc);
        return Suite(false);
    case Branche::ProgExterne:
        return ProgExterne(desc);
    case Branche::VisuArchive:
        return VisuArchive(desc);
    case Branche::NouveauMessage:
        return NouveauMessage(desc);
    case Branche::Telephone:
        return Telephone(desc);
    case Branche::Internet:
        return Internet(desc);
    case Branche::AlloueCpteCompta:
        return AlloueCpteCompta(desc);
    }
}

void BoutonsFiche::ProgExterne(const QString& desc) {
    // Field values are put in before the split, and the text must then have exactly three parts:
    // "PROG_EXTERNE|outil.exe|/f" launches outil.exe with /f. Any other count launches nothing.
    const QStringList p = m_fiche.RemplaceAttrDansTexte(desc).split('|');
    if (p.size() != 3) return;
    bool attendre = false;
    Divers::LanceOutil(p[1], p[2], false, attendre);
}

// "VISU_ARCHIVE_TABLE:Clients:NON" shows the archive of Clients with avec_supprimer false. With no
// name the form's own table is taken, and with no third part avec_supprimer is true.
void BoutonsFiche::VisuArchive(const QString& desc) {
    const QStringList p = desc.split(':');
    std::shared_ptr<ClassTable> table = m_fiche.TableFiche();
    if (p.size() > 1 && !p[1].isEmpty()) table = G_frmMain().G_ListeTables.Item(p[1]);
    const bool avec_supprimer = p.size() <= 2 || p[2] == QLatin1String("OUI");
    if (!ControlInfo::Crochets().VisuArchive) return MessageIndisponible();
    ControlInfo::Crochets().VisuArchive(*table, avec_supprimer);
}

// The second part names the field that holds the address: "NEW_EMAIL:Courriel" passes on the value
// of Courriel. A descriptor with more or fewer parts does nothing.
void BoutonsFiche::NouveauMessage(const QString& desc) {
    const QStringList p = desc.split(':');
    if (p.size() != 2) return;
    HoteTableur& hote = HoteTableur::Courant();
    if (!hote.Disponible(HoteTableur::Service::NouveauMessage)) return MessageIndisponible();
    hote.NouveauMessage(Texte(m_fiche, p[1]));
}

void BoutonsFiche::Telephone(const QString& desc) {
    const QStringList p = desc.split(':');
    if (p.size() != 2) return;
    // Lives on the stack: exec returns once the window is closed, and the window is destroyed
    // right after.
    frmTelephone fenetre(&m_fiche);
    fenetre.Initialisation(Texte(m_fiche, p[1]));
    fenetre.exec();
}

void BoutonsFiche::Internet(const QString& desc) {
    if (!G_frmMain().G_Application) return;
    // The same address as a web zone's: values encoded in the query, server and base only.
    const QString texte = m_fiche.AdresseZoneWeb(desc);
    const QStringList p = texte.split('|');
    if (p.size() < 2) return;
    // The second part is either an address or the name of a field that holds one, told apart by
    // the http: or https: head. The check below comes after this choice, so it covers both.
    QString adresse = p[1];
    if (!adresse.startsWith(QLatin1String("http:")) && !adresse.startsWith(QLatin1String("https:")))
        adresse = Texte(m_fiche, p[1]);
    // Only web addresses leave the program, and only through the desktop's URL opener.
    if (!OperationsFiche::EstAdresseWeb(adresse)) return;
    // With no third part, or with "OUI", the desktop opens the address; "INTERNET|SiteWeb|NON"
    // shows the value of SiteWeb through the PageWeb hook instead.
    if (p.size() < 3 || p[2] == QLatin1String("OUI")) {
        Plateforme::Processus::OuvreDocument(adresse);
        return;
    }
    if (!ControlInfo::Crochets().PageWeb) return MessageIndisponible();
    OperationsFiche::Sablier sablier;
    ControlInfo::Crochets().PageWeb(QStringLiteral(" "), adresse);
}

// The account travels through the global G_CompteCompta_tmp: it is loaded with the present account
// before the hook runs and read again after it. In "ALLOUE_CPTE_COMPTA:Nom:Compte", the value of
// Nom goes to the hook and Compte receives the result.
void BoutonsFiche::AlloueCpteCompta(const QString& desc) {
    const QStringList p = desc.split(':');
    if (p.size() != 3) return;
    const auto table = m_fiche.TableFiche();
    const ClassAttribut& compte = *table->ListeAttribut.Item(p[2]);
    const QString ancien = Texte(m_fiche, p[2]);
    if (!ControlInfo::Crochets().AlloueCpteCompta) return MessageIndisponible();
    G_frmMain().G_CompteCompta_tmp = ancien;
    ControlInfo::Crochets().AlloueCpteCompta(Texte(m_fiche, p[1]));
    // An untouched account means that nothing was allocated, so the record is not written.
    if (G_frmMain().G_CompteCompta_tmp == ancien) return;
    m_fiche.PutValeur(compte.indice, G_frmMain().G_CompteCompta_tmp, true);
    m_fiche.CalculeFormules();
    // Comes after the formulas so that the widgets show their results; pictures are not loaded
    // again.
    m_fiche.RefreshChampsLocaux(false);
}

// Fills the popup with the labels found in one table, each item carrying the descriptor that will
// copy the matching record. The descriptor names, in order, the table, its label field, its link
// field and a last part handed on as it is.
void BoutonsFiche::AfficheListeDico(const QString& desc) {
    const QStringList p = desc.split(':');
    if (p.size() < 5) throw ErreurCollection("LISTE_DICO");
    ControlBD* bd = G_frmMain().ControlBD;
    if (!bd) return;
    ClassTable& source = *G_frmMain().G_ListeTables.Item(p[1]);
    // The target table is the second part of the link field's type: "DICO:Clients" gives
    // "Clients".
    const QString cible = source.ListeAttribut.Item(p[3])->TypeAttr.split(':').value(1);
    // Labels and links are two lists matched by position, so both calls must use the same options,
    // or a label would go with another row's link.
    const Collection<QString> libelles = bd->GetListeValAttr(p[1], p[2], true, true, QString(), nullptr);
    const Collection<QString> liens = bd->GetListeValAttr(p[1], p[3], true, true, QString(), nullptr);
    VQ_popup& popup = Popup();
    popup.Clear();
    for (qsizetype i = 0; i < libelles.Count(); ++i) {
        const QString& libelle = libelles.at(i);
        // A blank label, or one with no link at its position, gets no item; the index still moves
        // on, so the later pairs stay aligned.
        if (libelle.isEmpty() || i >= liens.Count()) continue;
        const QString& lien = liens.at(i);
        // A link that starts with "EnTeTe" is kept whole; the others are cut down to the label of
        // their pair.
        const QString ident = lien.startsWith(QLatin1String("EnTeTe")) ? lien : Divers::LibelleDePaire(lien);
        popup.AddItem(libelle, QStringLiteral("SUPER_DICO:") + cible + ':' + p[4] + ':' + ident);
    }
    AffichePopupSousBouton();
}

void BoutonsFiche::AfficheListeTablesDico(const QString& desc) {
    const QStringList p = desc.split(':');
    if (p.size() < 3) throw ErreurCollection("LISTE_TABLE_DICO");
    QList<std::shared_ptr<ClassTable>> tables;
    // Every table is looked up before the popup is cleared, so a name that fails leaves the former
    // list in place. "LISTE_TABLE_DICO:Clients;Articles:X" gives one item per table, each ending
    // in ":X".
    for (const QString& nom : p[1].split(';')) tables << G_frmMain().G_ListeTables.Item(nom);
    VQ_popup& popup = Popup();
    popup.Clear();
    for (const auto& t : tables) popup.AddItem(t->Libelle, QStringLiteral("SUPER_DICO:") + t->NomTable + ':' + p[2]);
    AffichePopupSousBouton();
}

// Looks for the visible button whose Tag property equals the clicked tag; if two share it, the
// first found is used. With no match the popup opens through aff_popup, without a button to sit
// under.
void BoutonsFiche::AffichePopupSousBouton() {
    for (const QPushButton* b : m_fiche.findChildren<QPushButton*>()) {
        if (!b->isVisible() || m_tag_clic.isEmpty() || b->property("Tag").toString() != m_tag_clic) continue;
        // The popup is placed in screen coordinates, so the button's corner is converted from its
        // own.
        return Popup().aff_popup_sous(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()));
    }
    Popup().aff_popup();
}

// Called by the popup's signal after Clic has returned, so Clic's handlers do not cover it and it
// needs its own. After a failure the result is still empty, and the refresh is skipped.
void BoutonsFiche::ClicSurPopup(const QString& MotCle) {
    const auto table = m_fiche.TableFiche();
    if (!table) return;
    QString resultat;
    try {
        resultat = CopieFiche::CallbackBouton(m_fiche, *table, MotCle);
    } catch (const std::exception&) {
        Plateforme::MsgBox(QStringLiteral("Erreur callback Bouton (") + MotCle + QStringLiteral(")"),
                           Plateforme::Boutons::OK, QStringLiteral("Attention"));
    }
    if (resultat.isEmpty() || m_fiche.Verrouillee()) return;
    Suite(true);
}
