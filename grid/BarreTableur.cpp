/*
 * Decides what the grid's tool bar shows and what a click on it runs, using only strings and
 * flags. Buttons come from the table's rights and the grid's mode, or from each declared
 * function's position; list descriptors are then cut into arguments for their sub-buttons. On a
 * click, the key gives a command by its exact text or its beginning, and the descriptor in the tag
 * gives a handler name, its argument and the row selection it needs. No state is kept between
 * calls, so keys and tags are the link between the building half and the click half: a key renamed
 * in one must be renamed in the other.
 */
#include "grid/BarreTableur.h"

#include <array>

namespace BarreTableur {

namespace {

QString S(const char* texte) { return QString::fromUtf8(texte); }

bool PrefixeCasse(const QString& texte, const char* mot) { return texte.startsWith(QLatin1String(mot)); }
// Only the text is raised to capitals, so `mot` must itself be written in capitals or the test can
// never succeed.
bool PrefixeSansCasse(const QString& texte, const char* mot) {
    const QLatin1String m(mot);
    return texte.size() >= m.size() && texte.left(m.size()).toUpper() == m;
}

// Tag and parent stay empty: the empty parent is what makes the entry a button of its own, and
// such a button is recognised later by its key alone.
Entree Bouton(const char* cle, const char* libelle, const char* aide, const char* icone) {
    return {S(cle), QString(), S(libelle), S(aide), QStringLiteral("Icones\\") + S(icone), QString()};
}
// `parent` must be the key of a button already in the list, which is why sub-buttons are appended
// right after their button.
Entree SsBouton(const char* cle, const char* libelle, const char* tag, const char* parent) {
    return {S(cle), S(tag), S(libelle), QString(), QString(), S(parent)};
}

} // namespace

// Builds the list in display order, each button depending on its own flag plus the modes that
// exclude it. Without a bar the result is empty, whatever the other flags say.
QList<Entree> BoutonsFixes(const EtatBarre& e) {
    QList<Entree> b;
    if (!e.barre) return b;
    const QString& m = e.mode;
    auto mode = [&m](const char* nom) { return m == QLatin1String(nom); };
    // Adding and deleting rows needs an unlocked, writable table outside these three modes; the
    // creation and deletion rights are then tested separately, so a table may offer one button
    // without the other.
    const bool lignes = !e.verrouille && !mode("MULTI_TABLE") && !mode("MULTI_BASE") &&
                        !mode("LISTE_AFTER_CLICK_GRAPHIQUE") && e.ecriture;
    // This mode also removes refresh, filter, charts and import. Printing does not test it and
    // stays available there.
    const bool apres_graphique = mode("LISTE_AFTER_CLICK_GRAPHIQUE");
    if (lignes && e.creation) b << Bouton("NewArticle", "Nouveau", "Creer une ligne", "nouveau.gif");
    if (lignes && e.suppression) b << Bouton("DelArticle", "Supprimer", "Supprimer la ligne en cours", "supprimer.gif");
    if (e.impression && !mode("SUPER_DICO") && !mode("GENE_FICHIER") && !mode("CADI") && !mode("ARCHIVE"))
        b << Bouton("Imprimer", "Imprimer", "Imprimer la liste", "imprimer.gif");
    if (e.actualiser && !apres_graphique)
        b << Bouton("Actualiser", "Actualiser", "Actualiser avec les données présentes sur Internet", "actualiser.gif");
    if (!apres_graphique && e.filtre_visible) b << Bouton("Filtrer", "Filtrer", "Filtrer", "filtrer.gif");
    if (!apres_graphique && e.graphiques)
        b << Bouton("Graphiques", "Statistiques", "Accés aux graphiques et statistiques", "graphique.gif");
    // The last character of the size and alignment sub-keys carries the choice: TailleDeCle turns
    // "Taille2" into 11 points and AlignementDeCle turns "Align3" into 7. Their tags can therefore
    // stay empty.
    if (e.boutons_style && e.ecriture) {
        b << Bouton("Gras", "Gras", "Mettre en gras la cellule en cours", "gras.gif")
          << Bouton("Italique", "Italique", "Mettre en italique la cellule en cours", "italique.gif")
          << Bouton("Souligne", "Souligné", "Souligner la cellule en cours", "souligne.gif")
          << Bouton("Taille", "Taille", "Modifier la taille de la cellule en cours", "taille.gif")
          << SsBouton("Taille1", "Taille 1", "", "Taille") << SsBouton("Taille2", "Taille 2", "", "Taille")
          << SsBouton("Taille3", "Taille 3", "", "Taille")
          << Bouton("Align", "Align", "Modifier l'alignement de la cellule en cours", "align.gif")
          << SsBouton("Align1", "Gauche", "", "Align") << SsBouton("Align2", "Centré", "", "Align")
          << SsBouton("Align3", "Droite", "", "Align")
          << Bouton("Couleur", "Couleur", "Modifier la couleur de la cellule en cours", "couleur.gif");
        // Here the tag carries the value and the key only has to begin with "Couleur". Digits run
        // blue, green, red: "&HFF9900" is blue 255, green 153, red 0, hence the light blue.
        // CouleurDeTag reads them back.
        static const std::array<std::array<const char*, 3>, 10> couleurs{{{"Couleur01", "Rouge", "&H0000FF"},
                                                                         {"Couleur02", "Rose", "&HFF00FF"},
                                                                         {"Couleur03", "Bleu", "&HFF0000"},
                                                                         {"Couleur04", "Bleu clair", "&HFF9900"},
                                                                         {"Couleur05", "Vert", "&H00FF00"},
                                                                         {"Couleur06", "Vert foncé", "&H009900"},
                                                                         {"Couleur07", "Jaune", "&H00FFFF"},
                                                                         {"Couleur08", "Orange", "&H0099FF"},
                                                                         {"Couleur09", "Marron", "&H003366"},
                                                                         {"Couleur10", "Noir", "&H000000"}}};
        for (const auto& c : couleurs) b << SsBouton(c[0], c[1], c[2], "Couleur");
    }
    // Title, separator and sub-total rows are new rows too, so they need the creation right as
    // well as write access, each on top of its own flag.
    const bool speciales = e.creation && e.ecriture;
    if (e.gestion_titres && speciales) b << Bouton("Titre", "Titre", "Creer une ligne Titre", "titre.gif");
    if (e.gestion_separateurs && speciales)
        b << Bouton("Separateur", "Sépar.", "Creer une ligne de séparation", "separateur.gif");
    if (e.gestion_ss_totaux && speciales)
        b << Bouton("SsTotaux", "Ss-totaux", "Creer une ligne sous-total", "soustotal.gif");
    // The general import button gives way when a declared function already brings an "IMPORT_CAB:"
    // descriptor.
    if (e.import_export && !mode("SUPER_DICO") && !mode("ARCHIVE") && !mode("GENE_FICHIER") && !mode("CADI") &&
        !apres_graphique && !e.import_cab_declare)
        b << Bouton("IntegreZip", "Importer", "Importer des données", "importer.gif");
    return b;
}

// Tests run from top to bottom and the first match decides; a position that matches none gets a
// plain button with the assistant icon. In "MULTI_BASE" mode, the plans built with `!mb` come back
// as Rien.
PlanFonction PlanDeFonction(const QString& position, const QString& desc, const QString& mode, bool ecriture) {
    using G = PlanFonction::Genre;
    using SB = PlanFonction::SousBoutons;
    // Most keywords are compared in capitals through `P`. The listes table, "LISTE_VIDEO" and
    // "ICONE:" are compared with `position` as written, so those must already be in capitals.
    const QString P = position.toUpper();
    const bool mb = mode == QLatin1String("MULTI_BASE");
    // When `ajoute` is false the default plan is returned, whose genre Rien means no button. For
    // example "IMPORT" without write access gives Rien, while "EXPORT" gives a button in every
    // mode.
    auto plan = [](bool ajoute, const char* famille, const QString& icone, G genre = G::Bouton,
                   SB sb = SB::Aucun) {
        return ajoute ? PlanFonction{genre, S(famille), icone, sb} : PlanFonction{};
    };
    auto icone = [](const char* nom) { return QStringLiteral("Icones\\") + S(nom); };
    auto est = [&P](const char* mot) { return P == QLatin1String(mot); };

    if (est("GRAPHIQUE")) return plan(true, "Statistiques", icone("statistiques.gif"));
    if (est("MAILING_RTF")) return plan(true, "Mailing", icone("mailing.gif"));
    if (est("MAILING_HTM")) return plan(true, "Document", icone("document.gif"));
    if (est("DOCUMENT_XLS")) return plan(!mb, "Doc", icone("xls.gif"));
    if (est("DOCUMENT_DOC")) return plan(!mb, "Doc", icone("doc.gif"));
    if (est("IMPORT") || est("IMPORT_CLEAR")) return plan(!mb && ecriture, "Import", icone("import.gif"));
    if (est("CDROM")) return plan(!mb && ecriture, "Import", icone("cdrom.gif"));
    if (est("RECHERCHE")) return plan(true, "Bouton", icone("chercher.gif"));
    if (est("ARCHIVE")) return plan(true, "Bouton", icone("archive.gif"));
    if (est("CLE")) return plan(true, "Bouton", icone("cle.gif"));
    if (est("EXPORT")) return plan(true, "Export", icone("export.gif"));
    if (est("EXPORT_INTERNET")) return plan(true, "Export", icone("export_internet.gif"));
    static const std::array<std::array<const char*, 2>, 6> listes{{{"LISTE_CADI", "assistant.gif"},
                                                                  {"LISTE_METRE", "metres.gif"},
                                                                  {"LISTE_DEVIS", "devis.gif"},
                                                                  {"LISTE_TARIF", "tarifs.gif"},
                                                                  {"LISTE_STOCK", "stock.gif"},
                                                                  {"LISTE_CMDE", "commandes.gif"}}};
    // These positions share one rule and differ only by icon. SB::Liste tells the caller to fill
    // the button through SourceDeListe, which then reads the descriptor, not the position.
    for (const auto& l : listes)
        if (position == QLatin1String(l[0])) return plan(!mb && ecriture, "Liste", icone(l[1]), G::Bouton, SB::Liste);
    if (est("LISTE_TABLE_CADI")) return plan(!mb && ecriture, "Liste", icone("assistant.gif"), G::Bouton, SB::Tables);
    if (position == QLatin1String("LISTE_VIDEO"))
        return plan(true, "Videos", icone("video_table.gif"), G::Bouton, SB::Videos);
    if (est("DOCUMENTS")) return plan(!mb, "Doc", icone("documents.gif"), G::Documents);
    if (est("OUTILS")) return plan(!mb, "Outils", icone("outils.gif"), G::Outils);
    if (est("DESC_TECH")) return plan(true, "Export", icone("desc_tech.gif"));
    if (est("DEVIS")) return plan(!mb, "Bouton", icone("devis.gif"));
    if (est("STOCK")) return plan(!mb, "Bouton", icone("stock.gif"));
    if (position.startsWith(QLatin1String("ICONE:"))) {
        // The six characters of "ICONE:" are dropped and the rest is the icon path as it stands,
        // with its case kept and no "Icones\" added in front.
        const QString image = position.mid(6);
        // The descriptor, not the position, makes this button a list. If the table is read-only,
        // the same descriptor gives a plain button without sub-buttons.
        if (desc.left(6) == QLatin1String("LISTE_") && !mb && ecriture)
            return plan(true, "Liste", image, G::Bouton, SB::Liste);
        return plan(!mb, "Bouton", image);
    }
    return plan(!mb, "Bouton", icone("assistant.gif"));
}

// Turns a list button's descriptor into the builder to call and its arguments. Fields beyond those
// needed are ignored, and too few fields give the genre Aucune with no arguments.
SourceListe SourceDeListe(PlanFonction::SousBoutons s, const QString& desc) {
    using SB = PlanFonction::SousBoutons;
    using G = SourceListe::Genre;
    // Splitting always yields at least one field, even for an empty descriptor, so at(0) is valid
    // below without a size test.
    const QStringList f = desc.split(QLatin1Char(':'));
    switch (s) {
    case SB::Liste:
        // This keyword takes four arguments: "LISTE_ATTR_CADI:a:b:c:d" gives a, b, c, d. Any other
        // list keyword takes three, so "LISTE_CADI:a:b:c:d" gives a, b, c and leaves d for
        // ChoixDeListe.
        if (f.at(0) == QLatin1String("LISTE_ATTR_CADI"))
            return f.size() >= 5 ? SourceListe{G::ListeAttrCadi, f.mid(1, 4)} : SourceListe{};
        return f.size() >= 4 ? SourceListe{G::ValeursAttr, f.mid(1, 3)} : SourceListe{};
    case SB::Tables:
        return f.size() >= 2 ? SourceListe{G::Tables, {f.at(1)}} : SourceListe{};
    case SB::Videos:
        return f.size() >= 2 && f.at(0) == QLatin1String("VIDEOS") ? SourceListe{G::Videos, {f.at(1)}} : SourceListe{};
    case SB::Aucun:
        break;
    }
    return {};
}

QList<Entree> SousBoutonsVideos(const QString& cle_bouton, const QString& liste) {
    QList<Entree> ss;
    const QStringList items = liste.split(QLatin1Char('|'));
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QStringList v = items.at(i).split(QLatin1Char(';'));
        // A skipped entry still uses up its index. "A;320;240;a.avi|x|B;640;480;b.avi" gives the
        // keys "UneVideo0" and "UneVideo2", the first with the tag a.avi, 320 and 240 separated by
        // tabs. An empty list is one entry with a single field, so it yields nothing.
        if (v.size() != 4) continue;
        ss << Entree{QStringLiteral("UneVideo") + QString::number(i), v.at(3) + '\t' + v.at(1) + '\t' + v.at(2),
                     v.at(0), QString(), QString(), cle_bouton};
    }
    return ss;
}

namespace {

// The take-off export descriptors and the code each passes, in test order.
QString CodeExportMetre(const QString& desc) {
    // These two descriptors are their own code and are passed on whole, without cutting a prefix.
    if (desc == QLatin1String("EXPORT_METRE_GENE") || desc == QLatin1String("EXPORT_ORSEZRD")) return desc;
    static const QStringList codes{
        "TOUTFAIRE", "BATAPPLI", "WINNMAT",  "WINNMATC", "CSV1",           "CSV1C",           "DISTEL",
        "DISTELC",   "GESI",     "GESIC",    "EVOLUBAT", "EVOLUBATC",      "RUBIS",           "RUBISC",
        "RUBISV2",   "RUBISV2C", "SEFOR",    "SEFORC",   "ALFAGEC",        "ALFAGECC",        "UNIONMATERIAUX",
        "UNIONMATERIAUXC", "OPENENTREPRISE", "OPENENTREPRISEC", "CCL", "CCLC", "SESAME", "SESAMEC", "OPENPRO"};
    const QLatin1String prefixe("EXPORT_METRE_");
    if (!desc.startsWith(prefixe)) return {};
    // "EXPORT_METRE_CSV1" gives "CSV1". An unlisted code gives an empty string, which lets
    // RappelDe carry on to its later tests, where the general "EXPORT" prefix picks the descriptor
    // up.
    const QString code = desc.mid(prefixe.size());
    return codes.contains(code) ? code : QString();
}

} // namespace

// Maps a descriptor to its handler by trying keywords in order, the first match winning. A longer
// keyword must stay above the shorter one it begins with: "IMPORT_CAB:", "IMPORT_MB" and
// "IMPORT_GENE" come before "IMPORT", and the "EXPORT_METRE_" codes before "EXPORT". Moved below,
// they would be caught by the general handler.
Rappel RappelDe(const QString& desc) {
    using Sel = Rappel::Selection;
    auto fait = [](const char* nom, const QString& argument, Sel sel, const char* message) {
        Rappel r;
        r.nom = S(nom);
        r.argument = argument;
        r.selection = sel;
        r.message = S(message);
        return r;
    };
    // `r` hands the whole descriptor to the handler and asks for no selection; `reste` hands over
    // only what follows the first n characters.
    auto r = [&](const char* nom) { return fait(nom, desc, Sel::Aucune, ""); };
    auto reste = [&](const char* nom, qsizetype n, Sel sel = Sel::Aucune, const char* message = "") {
        return fait(nom, desc.mid(n), sel, message);
    };
    if (PrefixeSansCasse(desc, "CADI")) return r("CallbackCADI");
    if (PrefixeSansCasse(desc, "CDROM")) return r("CallbackCDROM");
    if (PrefixeSansCasse(desc, "GRAPHIQUE")) return r("CallbackGRAPHIQUE");
    if (PrefixeSansCasse(desc, "CHOIX_GRAPHIQUE")) return r("CallbackCHOIX_GRAPHIQUE");
    // Documents are made from the selected rows: the selection stays for them.
    if (PrefixeSansCasse(desc, "PUBLI_INTERNET"))
        return fait("CallbackPUBLI_INTERNET", desc, Sel::AuMoinsUne, "Sélection obligatoire !!");
    for (const char* mot : {"CHOIX_FICHIER", "GENE_INTERNET", "PRINT_TABLEUR", "APERCU_TABLEUR", "GENE_TABLEUR",
                            "PRINT_TRAIT_TEXTE", "APERCU_TRAIT_TEXTE", "GENE_TRAIT_TEXTE"})
        if (PrefixeSansCasse(desc, mot)) return fait("CallbackCHOIX_FICHIER", desc, Sel::AuMoinsUne, "Sélection obligatoire !!");
    // Whole-text comparison: a descriptor that merely begins with this word goes on to the
    // "IMPORT" prefix further down.
    if (desc == QLatin1String("IMPORT_GENE")) return r("CallbackIMPORT_GENE");
    // The count is the keyword's length with its colon, so "IMPORT_CAB:12" passes "12". Changing a
    // keyword means changing its count.
    if (PrefixeSansCasse(desc, "IMPORT_CAB:")) return reste("CallbackIMPORT_CAB", 11);
    if (PrefixeSansCasse(desc, "EXPORT_CAB:"))
        return reste("CallbackEXPORT_CAB", 11, Sel::AuMoinsUne, "Veuillez préalablement choisir une ligne à exporter.");
    if (desc.toUpper() == QLatin1String("IMPORT_PRODEVIS")) return r("ImportProDevis");
    // The handler receives the bare code instead of the descriptor, and exactly one row must be
    // selected.
    if (const QString code = CodeExportMetre(desc); !code.isEmpty())
        return fait("ExporteMetreGene", code, Sel::UneSeule,
                    "Veuillez préalablement choisir un projet (un seul) à exporter.");
    if (PrefixeSansCasse(desc, "IMPORT_MB")) return r("CallbackIMPORT_MB");
    if (PrefixeSansCasse(desc, "IMPORT") || PrefixeSansCasse(desc, "VISU_ARCHIVE_TABLE")) return r("CallbackIMPORT");
    if (PrefixeSansCasse(desc, "PANIER_PEYROLADE")) return r("CallbackPANIER_PEYROLADE");
    if (PrefixeSansCasse(desc, "RECHERCHE")) return r("CallbackCHERCHER");
    if (PrefixeSansCasse(desc, "CLE:")) return r("CallbackCLE");
    if (desc == QLatin1String("COLONNES_AFFICHEES")) return r("ColonnesAffichees");
    // From here to "CALCUL_FORMULES" the prefixes must match in case too: "TVA:1" finds its
    // handler, "tva:1" does not.
    if (PrefixeCasse(desc, "TVA")) return r("CallbackTVA");
    if (PrefixeCasse(desc, "REINIT_COL")) return r("CallbackReinitCol");
    if (PrefixeCasse(desc, "REINIT_STOCK")) return r("CallbackReinitStock");
    if (PrefixeCasse(desc, "AUGMENTATION")) return r("CallbackAugmentation");
    if (PrefixeCasse(desc, "INITIALISATION")) return r("CallbackInitialisation");
    if (PrefixeCasse(desc, "CALCUL_FORMULES")) return r("CalculFormulesListeAffichee");
    // Both words share one handler; the flag set below is what tells it whether rows may be
    // created.
    if (PrefixeSansCasse(desc, "FUSION") || PrefixeSansCasse(desc, "FUSIO2")) {
        Rappel f = r("CallbackFUSION");
        f.avec_creation = PrefixeSansCasse(desc, "FUSION");
        return f;
    }
    for (const char* mot : {"INTERNET", "INTRANET", "PIECES_JOINTES"})
        if (PrefixeCasse(desc, mot)) return r("CallbackEXPORT_INTERNET");
    if (PrefixeSansCasse(desc, "EXPORT") || PrefixeSansCasse(desc, "ARCHIVER")) return r("CallbackEXPORT");
    // The keyword has 14 characters and 15 are dropped, so the separator after it goes too:
    // "IMP_CODE_BARRE:x" passes "x". With nothing after the keyword the argument is empty.
    if (PrefixeSansCasse(desc, "IMP_CODE_BARRE"))
        return reste("CallbackIMP_CODE_BARRE", 15, Sel::AuMoinsUne, "Veuillez préalablement choisir au moins une ligne.");
    if (PrefixeSansCasse(desc, "PROG_EXTERNE") || PrefixeSansCasse(desc, "URL|")) {
        Rappel p = r(PrefixeSansCasse(desc, "URL|") ? "CallbackURL" : "CallbackPROG_EXTERNE");
        // Only a request to the caller: the argument returned here still holds the bracketed
        // names.
        p.remplace_crochets = true;
        return p;
    }
    if (PrefixeSansCasse(desc, "DOCUMENTATION")) return r("CallbackDOCUMENTATION");
    if (PrefixeSansCasse(desc, "IMPRIMER_PJ:"))
        return reste("CallbackIMPRIMER_PJ", 12, Sel::AuMoinsUne, "Veuillez préalablement choisir une ligne.");
    // An unknown descriptor gives an empty handler name and needs no selection, so
    // EffaceSelectionAvant answers true for it unless the command is Document.
    return {};
}

// With nothing selected, only a handler that needs no rows is accepted; two rows suit AuMoinsUne
// but not UneSeule.
bool SelectionConvient(const Rappel& r, qsizetype nb) {
    switch (r.selection) {
    case Rappel::Selection::AuMoinsUne:
        return nb >= 1;
    case Rappel::Selection::UneSeule:
        return nb == 1;
    case Rappel::Selection::Aucune:
        break;
    }
    return true;
}

// Fixed buttons are matched on their full key, function buttons on the family word their key
// begins with, so that several buttons of one family share a command. "Taille", "Align" and
// "Couleur" give Aucune, since their choices arrive as sub-buttons through CommandeDeSsCle.
Commande CommandeDeCle(const QString& cle) {
    auto est = [&cle](const char* mot) { return cle == QLatin1String(mot); };
    if (est("Gras") || est("Italique") || est("Souligne")) return Commande::Style;
    if (est("NewArticle")) return Commande::NouvelleLigne;
    if (est("Titre") || est("Separateur") || est("SsTotaux")) return Commande::LigneSpeciale;
    if (est("DelArticle")) return Commande::Supprimer;
    if (est("Actualiser")) return Commande::Actualiser;
    if (est("Imprimer")) return Commande::Imprimer;
    if (est("IntegreZip")) return Commande::IntegreZip;
    if (est("Filtrer")) return Commande::Filtrer;
    if (est("Graphiques")) return Commande::Graphiques;
    auto debut = [&cle](const char* mot) { return cle.startsWith(QLatin1String(mot)); };
    if (debut("Statistiques")) return Commande::Statistiques;
    if (debut("Bouton")) return Commande::Bouton;
    if (debut("UneVideo")) return Commande::Video;
    if (debut("Mailing") || debut("Document") || debut("Doc")) return Commande::Document;
    if (debut("Import")) return Commande::Import;
    if (debut("Export")) return Commande::Export;
    return Commande::Aucune;
}

bool EffaceSelectionAvant(Commande c, const QString& tag) {
    // Document buttons keep the selection whatever their tag says, so the descriptor is not even
    // looked at.
    if (c == Commande::Document) return false;
    // A descriptor that acts on the selected rows needs them: clearing first would always
    // make it refuse.
    return RappelDe(tag).selection == Rappel::Selection::Aucune;
}

CommandeSs CommandeDeSsCle(const QString& cle) {
    auto debut = [&cle](const char* mot) { return cle.startsWith(QLatin1String(mot)); };
    if (debut("Taille")) return CommandeSs::Taille;
    if (debut("Align")) return CommandeSs::Align;
    if (debut("Couleur")) return CommandeSs::Couleur;
    if (debut("Bouton")) return CommandeSs::Choix;
    if (debut("UneVideo")) return CommandeSs::Video;
    if (debut("Doc") || debut("Outils")) return CommandeSs::Fonction;
    // Must be tested before "FILTRE_", which is also the beginning of this key and would take user
    // filters for ordinary ones.
    if (debut("FILTRE_USER_")) return CommandeSs::FiltreUser;
    if (debut("FILTRE_")) return CommandeSs::Filtre;
    return CommandeSs::Aucune;
}

// Two separate grounds are enough on their own: the parent's tag is one of the chooser lists, or
// the sub-button's own key belongs to a family that does not need a column.
bool SsBoutonSansColonne(const QString& cle, const QString& tag_parent) {
    for (const char* mot : {"LISTE_CADI", "LISTE_ATTR_CADI", "LISTE_TABLE_CADI"})
        if (tag_parent.startsWith(QLatin1String(mot))) return true;
    for (const char* mot : {"FILTRE_", "Outils", "UneVideo"})
        if (cle.startsWith(QLatin1String(mot))) return true;
    return false;
}

// Only the last character counts. An empty key or any other ending gives 8, the size of "Taille1".
double TailleDeCle(const QString& cle) {
    const QChar c = cle.isEmpty() ? QChar() : cle.back();
    return c == u'2' ? 11 : c == u'3' ? 14 : 8;
}

// The results are the vertically centred grid codes: "Align1" gives 1 for left, "Align2" 4 for
// centre, "Align3" 7 for right. Any other ending falls back to left.
int AlignementDeCle(const QString& cle) {
    const QChar c = cle.isEmpty() ? QChar() : cle.back();
    return c == u'2' ? 4 : c == u'3' ? 7 : 1;
}

// "&H0000FF" gives 255, which is red in this byte order. Black and unreadable text both give 0, so
// a caller cannot tell them apart; digits too large for an int also give 0.
int CouleurDeTag(const QString& tag) {
    if (!tag.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) return 0;
    bool ok = false;
    const int v = tag.mid(2).toInt(&ok, 16);
    return ok ? v : 0;
}

// Joins the clicked entry's tag with its parent's descriptor. With the parent "LISTE_CADI:a:b:c:d"
// and the entry "T:12", the table is T, the row "12" and the suite ":d". A parent of another kind,
// or too few fields for "LISTE_CADI", leaves `valide` false.
ChoixListe ChoixDeListe(const QString& tag_bouton, const QString& tag_parent) {
    const QStringList parent = tag_parent.split(QLatin1Char(':'));
    const QStringList entree = tag_bouton.split(QLatin1Char(':'));
    ChoixListe c;
    if (tag_parent.startsWith(QLatin1String("LISTE_CADI"))) {
        if (parent.size() < 5 || entree.size() < 2) return c;
        c.valide = true;
        // For an "EnTeTe" entry, everything after the table and its colon is kept: "T:EnTeTe:5"
        // gives the row "EnTeTe:5", where taking the second field alone would lose the 5.
        c.table = entree.at(0);
        c.no_instance = entree.at(1) == QLatin1String("EnTeTe") ? tag_bouton.mid(entree.at(0).size() + 1)
                                                                 : entree.at(1);
        c.suite = QLatin1Char(':') + parent.at(4);
    } else if (tag_parent.startsWith(QLatin1String("LISTE_ATTR_CADI"))) {
        // Table, suite and row stay empty here, because `direct` at false sends the choice to
        // another handler.
        c.valide = true;
        c.direct = false;
    } else if (tag_parent.startsWith(QLatin1String("LISTE_TABLE_CADI"))) {
        c.valide = true;
        c.table = entree.at(0);
        // Field 1 is skipped because SourceDeListe already used it to build the list.
        // "LISTE_TABLE_CADI:a:b:c" gives ":b:c", and a parent with just two fields gives an empty
        // suite.
        for (qsizetype i = 2; i < parent.size(); ++i) c.suite += QLatin1Char(':') + parent.at(i);
    }
    return c;
}

// With the folder "C:\App", "a.avi" becomes "C:\App\a.avi". The folder is expected without a
// trailing backslash, since one is always added.
QString AdresseVideo(const QString& adresse, const QString& dossier_appli) {
    if (adresse.startsWith(QLatin1String("http:")) || adresse.startsWith(QLatin1String("https:"))) return adresse;
    return dossier_appli + QLatin1Char('\\') + adresse;
}

// These must stay equal to the keys BoutonsFixes gives its editing buttons. The list is built on
// the first call, and the reference stays valid afterwards.
const QStringList& ClesEdition() {
    static const QStringList cles{"DelArticle", "NewArticle", "Gras",  "Italique",   "Souligne", "Taille",
                                  "Align",      "Couleur",    "Titre", "Separateur", "SsTotaux"};
    return cles;
}

// The colon closes a keyword: "IMPORT:" does not cover "IMPORT_CLEAR:", so each variant has its
// own entry. Entries without a colon, such as "FUSION", cover whatever follows them.
const QStringList& PrefixesVerrou() {
    static const QStringList prefixes{"CADI:",         "CADI_CHECK:",      "CDROM:",         "CDROMCCL:",
                                      "CDROMBRS:",     "CDROMCTS:",        "LISTE_CADI:",    "LISTE_ATTR_CADI:",
                                      "LISTE_TABLE_CADI:", "IMPORT:",      "IMPORT_CLEAR:",  "FUSION",
                                      "FUSIO2",        "IMPORT_MB",        "TVA:",           "REINIT_COL:",
                                      "REINIT_STOCK:", "AUGMENTATION:",    "INITIALISATION:", "CALCUL_FORMULES:",
                                      "IMPORT_TABLE:"};
    return prefixes;
}

} // namespace BarreTableur
