// Row rendering: stored values become cell texts, colours and pictures by column type.
#include "grid/ControlTableur.h"

#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "platform/Couleurs.h"
#include "platform/fenetres/Fond.h"
#include "platform/grille/GrilleFlex.h"

#include <QComboBox>
#include <algorithm>
#include <vector>

ContexteRendu ControlTableur::ContexteDeRendu() const {
    ContexteRendu ctx;
    if (!G_Table) return ctx;
    ctx.avec_style = G_Table->CellulesAvecStyle;
    ctx.onglets = G_Table->ModeIhmFils == QLatin1String("ONGLETS");
    ctx.dossier_vignettes = table_pere ? table_pere->dossier : G_Table->dossier;
    return ctx;
}

QPixmap ControlTableur::ImageDuRendu(const ImageCellule& image) const {
    switch (image.source) {
    case ImageCellule::Source::Aucune: return QPixmap();
    case ImageCellule::Source::Liste2:
    case ImageCellule::Source::Liste3: {
        const QHash<QString, QPixmap>& liste = image.source == ImageCellule::Source::Liste2 ? m_images2 : m_images3;
        const auto it = liste.constFind(image.nom);
        return it == liste.cend() ? QPixmap() : *it;
    }
    case ImageCellule::Source::Fichier: {
        // Relative to the application folder; a thumbnail that cannot be read leaves no picture.
        const auto lit = [&] {
            QPixmap p;
            // A cell naming no picture (most rows of a picture column) asks nothing of the disk.
            if (!image.nom.isEmpty()) {
                const QString chemin = Disque::Local(G_frmMain().G_AppPath + "\\" + image.nom);
                if (Disque::EstFichier(chemin)) p.load(chemin);
            }
            return p;
        };
        // During a load each thumbnail is read once.
        if (!m_caches_chargement) return lit();
        auto it = m_caches_chargement->vignettes.constFind(image.nom);
        if (it == m_caches_chargement->vignettes.cend()) it = m_caches_chargement->vignettes.insert(image.nom, lit());
        return *it;
    }
    }
    return QPixmap();
}

void ControlTableur::AppliqueRendu(const RenduCellule& rendu, bool avec_texte) {
    if (avec_texte) MSFlexGrid1->SetText(rendu.texte);
    if (!rendu.styles.Aucun()) AppliqueStyles(rendu.styles);
    std::optional<quint32> fond, encre;
    if (rendu.fond) fond = quint32(*rendu.fond);
    if (rendu.encre) encre = quint32(*rendu.encre);
    // A value shown in an ink of its own (a ticked box's green) is drawn as its type gives it,
    // on the ground its type gives it or the cell's.
    if (rendu.encre && rendu.encre != rendu.fond)
        Plateforme::EncreVoulue(MSFlexGrid1, Couleurs::VersQColor(*rendu.encre),
                                rendu.fond ? Couleurs::VersQColor(*rendu.fond) : MSFlexGrid1->CellFondAffiche());
    std::optional<QPixmap> image;
    if (rendu.image) image = ImageDuRendu(*rendu.image);
    // Colours and picture in one change of the cell's style.
    MSFlexGrid1->SetCellCouleursImage(fond, encre, image ? &*image : nullptr);
}

bool ControlTableur::EstLibelleSsTotal(int ligne, const ClassAttribut& attr) const {
    return G_Table && G_Table->GestionSsTotaux && !G_Table->CellulesAvecStyle &&
           attr.Nom == G_Table->NomAttrLibSsTotaux && MSFlexGrid1->VueTextMatrix(ligne, 0) == QLatin1String("SsToTaUx");
}

void ControlTableur::AfficheCellule(const QString& tab_valeurs, bool is_titre, bool is_sommaire, bool is_ss_total) {
    if (!G_Table) return;
    const QString& nom_sommaire = G_Table->NomAttrSommaireTiTrE;
    int indice_sommaire = -1;
    if ((is_titre || is_sommaire) && !nom_sommaire.isEmpty())
        if (const auto* attr = G_Table->ListeAttribut.Find(nom_sommaire)) indice_sommaire = (*attr)->indice;

    if (G_Table->TurboAfficheTable) {
        MSFlexGrid1->SetCol(1);
        MSFlexGrid1->SetColSel(MSFlexGrid1->Cols() - 1);
        MSFlexGrid1->SetClip(tab_valeurs);
        MSFlexGrid1->SetColSel(1);
        if (indice_sommaire >= 1) Sommaire->addItem(tab_valeurs.section('\t', indice_sommaire - 1, indice_sommaire - 1));
        return;
    }
    const ContexteRendu ctx = ContexteDeRendu();
    const QStringList valeurs = tab_valeurs.split('\t');
    const int n = std::min({int(valeurs.size()), MSFlexGrid1->Cols() - 1, nb_attr});
    if (n < 1) return;
    std::vector<RenduCellule> rendus;
    rendus.reserve(size_t(n));
    bool textes_seuls = true;
    // The sub-total label is shown through its tag, not as the tag's text.
    ContexteRendu ctx_ss_total = ctx;
    ctx_ss_total.avec_style = true;
    const bool libelle_balise = is_ss_total && !ctx.avec_style;
    for (int k = 1; k <= n; ++k) {
        const ClassAttribut& attr = *tab_attr[size_t(k)];
        const bool balise = libelle_balise && attr.Nom == G_Table->NomAttrLibSsTotaux;
        rendus.push_back(RenduTableur::Rend(balise ? ctx_ss_total : ctx, attr, valeurs.at(k - 1)));
        const RenduCellule& r = rendus.back();
        textes_seuls = textes_seuls && r.styles.Aucun() && !r.fond && !r.encre && !r.image;
    }
    if (textes_seuls) {
        // Nothing but texts: the row is written in one pass.
        QStringList textes;
        textes.reserve(n);
        for (RenduCellule& r : rendus) textes.append(std::move(r.texte));
        MSFlexGrid1->SetTextesLigne(MSFlexGrid1->Row(), 1, textes);
        MSFlexGrid1->SetCol(n);
    }
    for (int k = 1; k <= n; ++k) {
        if (!textes_seuls) {
            MSFlexGrid1->SetCol(k);
            AppliqueRendu(rendus[size_t(k - 1)]);
        }
        if (k == indice_sommaire) Sommaire->addItem(GetTexteSansStyle(valeurs.at(k - 1)));
    }
}

void ControlTableur::AligneColonnes() {
    const bool turbo = G_Table && G_Table->TurboAfficheTable;
    for (int i = 1; i <= nb_attr && i < MSFlexGrid1->Cols(); ++i) {
        const QString& type = tab_attr[size_t(i)]->TypeAttr;
        MSFlexGrid1->SetColAlignment(i, RenduTableur::AlignementColonne(type));
        // A link cell shows its code and dots; its label, after the "|", stays hidden.
        const bool paire = !turbo && (type.startsWith(QLatin1String("INFOS")) || type.startsWith(QLatin1String("TABLE")));
        MSFlexGrid1->SetColFinAffichee(i, paire ? QStringLiteral("|") : QString());
        // A text column's rows grow to its wrapped lines: its cells are drawn wrapped.
        MSFlexGrid1->SetColWordWrap(i, IsColonneTexte(i));
    }
}

void ControlTableur::RemplaceLigneCourante(const QString& tab_nouvelles_valeurs) {
    if (MSFlexGrid1->Row() <= 0) return;
    SetRedraw(false);
    AfficheCellule(tab_nouvelles_valeurs, false, false,
                   MSFlexGrid1->VueTextMatrix(MSFlexGrid1->Row(), 0) == QLatin1String("SsToTaUx"));
    AjusteHauteurLigne(true, MSFlexGrid1->Col());
    SetRedraw(true);
    G_DonneesModifies = true;
}
