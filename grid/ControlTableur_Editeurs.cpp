// The in-cell editors (made once, hidden until a click prepares one), their write-back into
// the edited cell, the side buttons of string cells, and the windows that a click on a
// list, child-table, child-record, document, chart, picture or stock-reference cell opens.
#include "engine/dialogues/ChoixBD.h"
#include "grid/ControlTableur.h"
#include "grid/HoteTableur.h"
#include "core/modele/ClassBouton.h"

#include "controls/ControlDate.h"
#include "controls/ControlPoint.h"
#include "core/modele/ClassTable.h"
#include "core/ClassUneAdresse.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/services/DiversParametres.h"
#include "core/fenetres/DiversProgrammes.h"
#include "core/EtatApplication.h"
#include "core/services/MultiUser.h"
#include "core/Nombres.h"
#include "core/services/mot_de_passe.h"
#include "engine/ControlBD.h"
#include "grid/ClicTableur.h"
#include "platform/Couleurs.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "platform/grille/GrilleFlex.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <functional>
#include <optional>

void ControlTableur::CreeEditeurs() {
    m_editeurs.Cree(this);
    for (QWidget* w : Editeurs()) w->hide();
}

QList<QWidget*> ControlTableur::Editeurs() const { return m_editeurs.Liste(ZoneSelect); }

void ControlTableur::AfficheEditeurs(bool visible) { m_editeurs.Affiche(visible, ZoneSelect); }

// ---- Focus and write-back ----

void ControlTableur::EntreeEditeur(QWidget* zone) { m_editeurs.Entree(zone); }

void ControlTableur::SortieEditeur(QWidget* zone, QWidget* vers) {
    if (zone == ZoneSaisieDate && ZoneSaisieDate->G_ChoixDateEnCours) return;
    // A refused number keeps the focus within its window: the move is cancelled.
    if (zone == ZoneNumerique && vers && vers->window() == window() && NombreRefuse() && !m_editeurs.fermeture) {
        m_editeurs.retour_nombre = true;
        ZoneNumerique->setFocus(Qt::OtherFocusReason);
        m_editeurs.retour_nombre = false;
        return;
    }
    m_editeurs.en_cours = false;
    if (ligne_supprimee || ligne_ajoutee) return;
    const bool garde_ligne = zone == ZoneTexte || zone == ZoneSelect;
    if (!garde_ligne && m_editeurs.ligne >= MSFlexGrid1->Rows()) return;
    zone->hide();
}

void ControlTableur::EcritSaisie(QWidget* zone, const QString& valeur, bool choix_liste) {
    if (!m_editeurs.en_cours || m_editeurs.remplissage) return;
    GrilleFlex* g = MSFlexGrid1;
    const int r = int(m_editeurs.ligne);
    const int c = int(m_editeurs.colonne);
    ClassAttribut* attr = Attribut(c);
    if (!attr || r < 1 || r >= g->Rows()) return;
    // Only the editor shown over its cell writes into it.
    if (!zone || zone->isHidden() || zone != EditeurDe(ClicTableur::EditeurDuType(attr->TypeAttr))) return;
    const QString texte = ClicTableur::ValeurSaisie(attr->TypeAttr, valeur);
    // An item chosen in a list recomputes the row even when the text stays the same.
    if (g->TextMatrix(r, c) == texte && !choix_liste) return;
    // The sub-totals follow the edit even in a table without formulas, computed once.
    LotSsTotaux ss_totaux(*this);
    g->SetTextMatrix(r, c, texte);
    // Multi-line texts fit the row to their column; the other editors never change its height.
    const ClicTableur::Editeur e = ClicTableur::EditeurDuType(attr->TypeAttr);
    const bool texte_libre = e == ClicTableur::Editeur::Texte || e == ClicTableur::Editeur::Chaine ||
                             e == ClicTableur::Editeur::Dico || e == ClicTableur::Editeur::Aide;
    AjusteHauteurLigneCol(texte_libre && !choix_liste ? attr->CalculFormulesSiChange : true,
                          e == ClicTableur::Editeur::Texte ? c : 0);
    CalculeSsTotaux();
    ss_totaux.Termine();
    if (G_Table && G_Table->TableDansBaseMySql) AddIdLigneCouranteMaj();
    G_DonneesModifies = true;
}

void ControlTableur::NumeriqueChange() {
    const QString texte = ZoneNumerique->text();
    const bool valide = ClicTableur::SaisieNumeriqueValide(texte);
    EditeursTableur::Fond(ZoneNumerique, valide ? QStringLiteral("#ffffff") : QStringLiteral("#ff0000"));
    // A text that is no number stays in the box, red, and never reaches the cell.
    if (valide) EcritSaisie(ZoneNumerique, texte);
}

void ControlTableur::CouleurClic() {
    if (!m_editeurs.en_cours) return;
    const int couleur = ChoixBD(BD()).ChoisirUneCouleur(0);
    if (couleur == -1) return;
    GrilleFlex* g = MSFlexGrid1;
    const int r = int(m_editeurs.ligne);
    const int c = int(m_editeurs.colonne);
    if (r < 1 || r >= g->Rows() || c < 1 || c >= g->Cols()) return;
    g->SetTextMatrix(r, c, QString::number(couleur));
    const int ligne = g->Row();
    const int colonne = g->Col();
    g->SetRow(r);
    g->SetCol(c);
    g->SetCellBackColor(quint32(couleur));
    g->SetCellForeColor(quint32(couleur));
    g->SetRow(ligne);
    g->SetCol(colonne);
    EditeursTableur::Fond(ZoneCouleur, Couleurs::VersQColor(couleur).name());
    G_DonneesModifies = true;
}

// ---- Side buttons of a string cell ----

void ControlTableur::PlaceBoutonsCote(ClassAttribut& attr) {
    GrilleFlex* g = MSFlexGrid1;
    const bool verrou = tab_verrou_attr[size_t(g->Col())];
    // Each button of the cell right of the one before, so that none lies under another.
    QList<QPushButton*> places;
    for (const auto& bouton : attr.ListeBoutons) {
        if (!bouton) continue;
        if (verrou && bouton->ActifSiAttrVerrouille != QLatin1String("OUI")) continue;
        QPushButton* b = nullptr;
        switch (ClicTableur::BoutonDuDescripteur(bouton->DescBouton)) {
        case ClicTableur::BoutonCote::Tel: b = bout_tel; m_editeurs.aff_tel = true; break;
        case ClicTableur::BoutonCote::Email: b = bout_email; m_editeurs.aff_email = true; break;
        case ClicTableur::BoutonCote::Dico: b = bout_dico; m_editeurs.aff_dico = true; break;
        case ClicTableur::BoutonCote::Aucun: break;
        }
        if (!b) continue;
        if (!places.contains(b)) places << b;
        int gauche = GaucheCellule() + Twips::VersPixels(g->ColWidth(g->Col()));
        for (QPushButton* avant : places) {
            if (avant == b) break;
            gauche += avant->width();
        }
        b->move(gauche, HautCellule());
        b->setProperty("Tag", bouton->DescBouton);
        // Its caption in the parameter file says what it does.
        b->setToolTip(bouton->LibBouton);
        b->show();
        b->raise();
    }
}

// ---- List cells ----

void ControlTableur::RemplitListe(ClassAttribut& attr, const QString& cellule, int gauche, int largeur) {
    const ClicTableur::Action a = ClicTableur::ActionDuType(attr.TypeAttr);
    const bool dico = a == ClicTableur::Action::Dico || a == ClicTableur::Action::LienDico ||
                      a == ClicTableur::Action::UserDico;
    QComboBox* zone = dico ? ZoneDico : ZoneAide;
    zone->clear();
    try {
        ControlBD& bd = BD();
        if (a == ClicTableur::Action::Dico || a == ClicTableur::Action::Aide)
            ChoixBD(bd).InitComboBoxWithType(*zone, attr.TypeAttr);
        else if (a == ClicTableur::Action::LienDico || a == ClicTableur::Action::LienAide)
            ChoixBD(bd).InitComboBoxWithTable(*zone, attr.TypeAttr.mid(10));
        else
            ChoixBD(bd).InitComboBox(*zone, mot_de_passe::ListeUtilisateurs());
    } catch (const std::exception&) {
    }
    zone->resize(largeur, zone->height());
    if (zone->isEditable()) {
        // The list opens on the cell's own entry, so that Enter there keeps it; a text that
        // is no entry opens it on none.
        zone->setCurrentIndex(zone->findText(cellule, Qt::MatchFixedString | Qt::MatchCaseSensitive));
        zone->setEditText(cellule);
    } else {
        // A value that is not in the list shows no item; the cell keeps it until a choice.
        int i = zone->findText(cellule, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (i < 0) i = zone->findText(cellule, Qt::MatchFixedString);
        zone->setCurrentIndex(i);
    }
    zone->move(gauche, zone->y());
}

// ---- Windows opened by a click ----

namespace {

// A page cell that names no page yet gets a new number for its window; the number stays
// only when the window leaves a page under it, and only then is it a change of the grid's.
class NumeroDocument {
public:
    NumeroDocument(GrilleFlex& g, const std::function<QString()>& tire)
        : m_g(g), m_ligne(g.Row()), m_colonne(g.Col()), m_nouveau(g.Text().isEmpty()) {
        if (m_nouveau) g.SetText(tire());
    }
    // True when the cell now holds a number it did not hold before.
    bool Garde(const QString& fichier) {
        if (!m_nouveau) return false;
        if (Divers::FichierExiste(Divers::CheminAbsolu(fichier))) return true;
        m_g.SetTextMatrix(m_ligne, m_colonne, QString());
        return false;
    }

private:
    GrilleFlex& m_g;
    const int m_ligne, m_colonne;
    const bool m_nouveau;
};

} // namespace

QString ControlTableur::ValeursColonnesLigne() const {
    QStringList v;
    const int r = MSFlexGrid1->Row();
    for (int c = 1; c < MSFlexGrid1->Cols(); ++c) v.append(MSFlexGrid1->TextMatrix(r, c));
    return ClicTableur::ValeursLigne(v);
}

QString ControlTableur::NouveauNoInstance() { return BD().GetNomFichierInstance();
}

void ControlTableur::OuvrePageHtml(ClassAttribut& attr) {
    // A cell whose window is missing opens nothing and changes nothing.
    if (!HoteTableur::Courant().Disponible(HoteTableur::Service::PageHtml)) return;
    GrilleFlex* g = MSFlexGrid1;
    setCursor(Qt::WaitCursor);
    QString page;
    std::optional<NumeroDocument> numero;
    if (attr.TypeAttr != QLatin1String("HTML:VAL")) {
        numero.emplace(*g, [this] { return NouveauNoInstance(); });
        // The cell names the page file: nothing else than an instance number or a plain
        // name may become part of that path.
        if (!ClicTableur::NomFichierSur(g->Text())) {
            unsetCursor();
            return;
        }
        page = ClicTableur::CheminPageHtml(G_Table->dossier, g->Text());
    } else {
        page = ClicTableur::CheminPageHtmlTemporaire(MultiUser::G_Utilisateur);
        Divers::EcritFichierTexte(g->Text() + QStringLiteral("\r\n"), page + QStringLiteral(".htm"), Codec::Forme::Page);
    }
    SetRedraw(true);
    SelectLigneClick(QStringLiteral("CLICK"));
    HoteTableur::Courant().PageHtml(page, true, attr.TypeAttr, false);
    SetRedraw(false);
    if (numero && numero->Garde(page + QStringLiteral(".htm"))) G_DonneesModifies = true;
    unsetCursor();
}

void ControlTableur::OuvreTabloLectureSeule(ClassAttribut& attr) {
    GrilleFlex* g = MSFlexGrid1;
    setCursor(Qt::WaitCursor);
    const int colonne = g->Col();
    ArgsTableFils a;
    a.mode_fonctionnement = QStringLiteral("NORMAL");
    a.lib_table = attr.Libelle;
    a.nom_table = attr.TypeAttr.mid(6);
    a.identifiant = g->Text();
    a.nom_table_pere = G_Table->NomTable;
    a.attr_pere = attr.Nom;
    a.tab_val_pere = ValeursColonnesLigne();
    a.ModeEcriture = false;
    const int ligne = g->Row();
    ClassUneAdresse sortie;
    SetRedraw(true);
    HoteTableur::Courant().TableFils(a, sortie);
    g->SetRow(ligne);
    g->SetCol(colonne);
    SetRedraw(false);
    unsetCursor();
}

void ControlTableur::OuvrePhotoLectureSeule(ClassAttribut& attr) {
    GrilleFlex* g = MSFlexGrid1;
    setCursor(Qt::WaitCursor);
    const int ligne = g->Row();
    if (ClicTableur::EstNoInstance(g->Text()) || g->Text().isEmpty()) {
        ArgsPhoto a;
        a.nom_table = G_Table->NomTable;
        a.taille_zone = attr.TypeAttr.mid(6);
        a.no_instances = g->Text();
        a.rep_photo = G_RepPhotos;
        a.dossier_pere = ClicTableur::DossierPhotos(attr.DossierPerePhotos, m_editeurs.dossier_attachements);
        a.Modifiable = false;
        SetRedraw(true);
        HoteTableur::Courant().Photo(a);
        SetRedraw(false);
    }
    g->SetRow(ligne);
    unsetCursor();
}

void ControlTableur::BrancheTable(ClassAttribut& attr, bool tablo) {
    // A cell whose window is missing opens nothing and changes nothing.
    if (!HoteTableur::Courant().Disponible(HoteTableur::Service::TableFils)) return;
    GrilleFlex* g = MSFlexGrid1;
    setCursor(Qt::WaitCursor);
    const int colonne = g->Col();
    // A cell without its number ("", or a count and "|" alone) would open the table's bare
    // file, shared by every such row: it gets a number of its own first.
    if (!tablo && !G_Table->TableDansBaseMySql) {
        const QString texte = g->Text();
        if (texte.isEmpty()) {
            g->SetText(NouveauNoInstance());
            G_DonneesModifies = true;
        } else if (texte.endsWith('|') && texte.count('|') == 1) {
            g->SetText(texte + NouveauNoInstance());
            G_DonneesModifies = true;
        }
    }
    const QString cellule = g->Text();
    // A child-table cell names the file of the child rows.
    if (!tablo && !ClicTableur::CelluleLienSure(cellule)) {
        unsetCursor();
        return;
    }
    ArgsTableFils a;
    a.mode_fonctionnement = QStringLiteral("NORMAL");
    a.lib_table = attr.Libelle;
    a.nom_table = attr.TypeAttr.mid(6);
    a.identifiant = cellule;
    a.nom_table_pere = G_Table->NomTable;
    a.attr_pere = attr.Nom;
    a.tab_val_pere = ValeursColonnesLigne();
    a.ModeEcriture = !tab_verrou_attr[size_t(colonne)] && !G_Table->ModeVisualisation;
    const int ligne = g->Row();
    ClassUneAdresse sortie;
    sortie.str_valeur = cellule;
    SetRedraw(true);
    HoteTableur::Courant().TableFils(a, sortie);
    g->SetRow(ligne);
    if (tablo) g->SetCol(colonne);
    SetRedraw(false);
    if (sortie.str_valeur != g->Text()) {
        g->SetText(sortie.str_valeur);
        G_DonneesModifies = true;
    }
    CalculeFormulesLigne(false);
    if (tablo && G_Table->SaveDesQueModif && table_pere) {
        HoteTableur::Courant().EnregistreSousTable(*this, *table_pere);
    }
    unsetCursor();
}

void ControlTableur::BrancheInfos(ClassAttribut& attr) {
    // A cell whose window is missing opens nothing and changes nothing.
    if (!HoteTableur::Courant().Disponible(HoteTableur::Service::InfosFils)) return;
    GrilleFlex* g = MSFlexGrid1;
    setCursor(Qt::WaitCursor);
    const int colonne = g->Col();
    // A cell without a record's key (empty, or a pair with an empty key) gets a new number;
    // the cell and the grid are put back when no record is saved under it.
    const QString texte_avant = g->Text();
    const bool modifie_avant = G_DonneesModifies;
    const bool nouvelle = ClicTableur::CleDeCellule(texte_avant).isEmpty();
    if (nouvelle) {
        g->SetText(NouveauNoInstance());
        G_DonneesModifies = true;
    }
    const QString cellule = g->Text();
    // The linked record's key names its file.
    if (!ClicTableur::CelluleLienSure(cellule)) {
        unsetCursor();
        return;
    }
    const QString avant = GetLigneCourante(false);
    ArgsInfosFils a;
    a.lib_table = attr.Libelle;
    a.nom_table = attr.TypeAttr.mid(6);
    a.identifiant = cellule;
    a.nom_table_pere = G_Table->NomTable;
    a.tab_val_pere = avant;
    a.ModeEcriture = !G_Table->ModeVisualisation;
    a.dossier_pere = table_pere ? table_pere->dossier : G_Table->dossier;
    const int ligne = g->Row();
    ClassUneAdresse sortie;
    sortie.str_valeur = cellule;
    SetRedraw(true);
    HoteTableur::Courant().InfosFils(a, sortie);
    SetRedraw(false);
    g->SetRow(ligne);
    g->SetCol(colonne);
    if (nouvelle && sortie.str_valeur == cellule) {
        g->SetText(texte_avant);
        G_DonneesModifies = modifie_avant;
        unsetCursor();
        return;
    }
    if (sortie.str_valeur != g->Text()) {
        g->SetText(sortie.str_valeur);
        G_DonneesModifies = true;
    }
    CalculeFormulesLigne(false);
    try {
        if (GetLigneCourante(false) != avant) G_DonneesModifies = true;
    } catch (const std::exception&) {
        G_DonneesModifies = true;
    }
    unsetCursor();
}

void ControlTableur::BrancheDocument(ClassAttribut& attr) {
    // A cell whose window is missing opens nothing and changes nothing.
    if (!HoteTableur::Courant().Disponible(HoteTableur::Service::Lettre)) return;
    GrilleFlex* g = MSFlexGrid1;
    // An empty cell takes its number before the window opens, and keeps it whatever the
    // window leaves: a change of the grid's.
    if (g->Text().isEmpty()) {
        g->SetText(NouveauNoInstance());
        G_DonneesModifies = true;
    }
    if (!ClicTableur::NomFichierSur(g->Text())) return;
    ArgsLettre a;
    a.path_fichier = ClicTableur::CheminDocument(G_Table->dossier, g->Text());
    a.Suffixe = ClicTableur::SuffixeDocument(attr.TypeAttr);
    // A cell the user may not change opens its document read-only.
    a.Modifiable = attr.Modifiable && !tab_verrou_attr[size_t(g->Col())] && !G_Table->ModeVisualisation;
    const QPoint souris(Twips::DePixels(Divers::CurseurX()), Twips::DePixels(Divers::CurseurY()));
    const QScreen* ecran = QGuiApplication::primaryScreen();
    const QSize taille = ecran ? ecran->size() : QSize(1024, 768);
    a.place = [souris, taille](int largeur, int hauteur) {
        return ClicTableur::PlaceFenetre(souris, largeur, hauteur, Twips::DePixels(taille.width()),
                                         Twips::DePixels(taille.height()));
    };
    setCursor(Qt::WaitCursor);
    SetRedraw(true);
    HoteTableur::Courant().Lettre(a);
    SetRedraw(false);
    unsetCursor();
}

void ControlTableur::BrancheDescGraphique(ClassAttribut& attr) {
    // A cell whose window is missing opens nothing and changes nothing.
    if (!HoteTableur::Courant().Disponible(HoteTableur::Service::DescGraphique)) return;
    GrilleFlex* g = MSFlexGrid1;
    setCursor(Qt::WaitCursor);
    if (g->Text().isEmpty()) {
        g->SetText(ClicTableur::GraphiqueVide);
        G_DonneesModifies = true;
    }
    const int ligne = g->Row();
    ClassUneAdresse sortie;
    sortie.str_valeur = g->Text();
    SetRedraw(true);
    HoteTableur::Courant().DescGraphique(attr.TypeAttr.mid(15), g->Text(), sortie);
    SetRedraw(false);
    g->SetRow(ligne);
    if (sortie.str_valeur != g->Text()) {
        g->SetText(sortie.str_valeur);
        G_DonneesModifies = true;
    }
    unsetCursor();
}

void ControlTableur::EtapePhoto(ClassAttribut& attr) {
    if (attr.TypeAttr.left(5).toUpper() != QLatin1String("PHOTO")) return;
    // A cell whose window is missing opens nothing and changes nothing.
    if (!HoteTableur::Courant().Disponible(HoteTableur::Service::Photo)) return;
    GrilleFlex* g = MSFlexGrid1;
    setCursor(Qt::WaitCursor);
    const bool verrou = tab_verrou_attr[size_t(g->Col())];
    if (g->Text().isEmpty() && attr.Modifiable && !verrou) {
        g->SetText(NouveauNoInstance());
        G_DonneesModifies = true;
    }
    const QString cellule = g->Text();
    // Only an instance number names the attachment's files.
    if (!cellule.isEmpty() && !ClicTableur::EstNoInstance(cellule)) {
        unsetCursor();
        return;
    }
    const QString dossier = ClicTableur::DossierPhotos(attr.DossierPerePhotos, m_editeurs.dossier_attachements);
    const int ligne = g->Row();
    ArgsPhoto a;
    a.nom_table = G_Table->NomTable;
    a.taille_zone = attr.TypeAttr.mid(6);
    a.no_instances = cellule;
    a.rep_photo = G_RepPhotos;
    a.dossier_pere = dossier;
    a.Modifiable = G_Table->Modification && G_Table->Modification_tmp && attr.Modifiable && !verrou;
    SetRedraw(true);
    HoteTableur::Courant().Photo(a);
    SetRedraw(false);
    g->SetRow(ligne);
    const QString vignette = ClicTableur::CheminVignette(dossier, cellule);
    if (!cellule.isEmpty() && Divers::FichierExiste(vignette)) {
        QPixmap image;
        if (image.load(Disque::Local(Divers::CheminAbsolu(vignette)))) g->SetCellPicture(image);
    } else {
        g->SetCellPicture(QPixmap());
    }
    AjusteHauteurLigne(false, 0);
    unsetCursor();
}

void ControlTableur::EtapeRefStock(ClassAttribut& attr) {
    const auto ref = ClicTableur::LitInfoRefStock(attr.TypeAttr);
    if (!ref) return;
    QString reference;
    const auto* champ = G_Table->ListeAttribut.Find(ref->attr);
    if (champ && *champ) reference = MSFlexGrid1->TextMatrix(MSFlexGrid1->Row(), (*champ)->indice);
    if (reference.isEmpty()) {
        Plateforme::MsgBox(QString::fromUtf8("Erreur: La référence de l'article en cours en vide !!"),
                           Plateforme::Boutons::OK, QStringLiteral("ATTENTION"));
        return;
    }
    HoteTableur::Courant().InfoRefStock(ref->no_stock, reference);
}
