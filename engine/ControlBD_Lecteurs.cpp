// Reading table data without a grid: line counts, chosen columns of a table file, of a
// linked record or of a sub-table text, fast column streams, the field lists of a table;
// and the lookups built on them: step tables, field value lists, the dictionary with its
// cache, named fields of a row, values of linked records and writing one of their fields.
#include "engine/ControlBD.h"

#include "core/modele/ClassTable.h"
#include "core/Codec.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/services/DiversFichiers.h"
#include "core/services/DiversTextes.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "platform/Messages.h"

#include <QVarLengthArray>

#include <algorithm>
#include <stdexcept>

namespace {

const QString FinLigne = QStringLiteral("\r\n");

// A path relative to the application folder as a program path.
QString DansAppli(const QString& relatif) {
    qsizetype debut = 0;
    while (debut < relatif.size() && relatif.at(debut) == '\\') ++debut;
    return G_frmMain().G_AppPath + '\\' + relatif.mid(debut);
}

// The lines of a value list; none for an empty text.
QStringList LignesListe(const QString& texte) {
    if (texte.isEmpty()) return {};
    return texte.split(FinLigne);
}

ClassTable& Table(const QString& nom_table) { return *G_frmMain().G_ListeTables.Item(nom_table); }

ClassAttribut& Attribut(const ClassTable& table, const QString& nom_attr) { return *table.ListeAttribut.Item(nom_attr); }

// The column of a field as a column list of one.
QString Colonne(const ClassTable& table, const QString& nom_attr) { return QString::number(Attribut(table, nom_attr).indice); }

// A whole file cut at CR LF; 0 lines for an empty or missing file.
long NbLignesFichier(const QString& chemin) {
    const auto octets = Disque::LitOctets(chemin);
    if (!octets || octets->isEmpty()) return 0;
    // CR LF is the same two bytes in the file as in its text: counted without decoding.
    return long(octets->count(QByteArrayView("\r\n")) + 1);
}

} // namespace

// ---- Column readers ----

long ControlBD::GetNbInstancesUneTable(const QString& nom_table) {
    const ClassTable& table = Table(nom_table);
    const QString& app = G_frmMain().G_AppPath;
    if (!table.AffichageMultiFichier) return NbLignesFichier(app + '\\' + table.NomFichier);

    QString motif;
    const QString& base = table.BasenameFichier;
    for (qsizetype i = 0; i < base.size(); ++i) {
        if (base.mid(i, 2) == QLatin1String("$*")) {
            motif += '*';
            ++i;
        } else {
            motif += base.at(i);
        }
    }
    const QString dossier = table.dossier.isEmpty() ? app : app + '\\' + table.dossier;
    long total = 0;
    for (const QString& nom : Disque::Liste(dossier, motif)) total += NbLignesFichier(dossier + '\\' + nom);
    return total;
}

QString ControlBD::GetListValFichierBD(const ClassTable*, const QString&, const QString& clause_filtre,
                                       const QString& type_lien, const QString& path_fichier_ou_contenu,
                                       const QString& Indices, ClassTable& la_table, const QString& cle_ou_vide,
                                       bool virer_style) {
    try {
        if (Indices.isEmpty()) return QString();
        QList<qsizetype> colonnes;
        for (const QString& morceau : Indices.split(':')) {
            bool ok = false;
            const int c = morceau.trimmed().toInt(&ok);
            if (!ok) throw std::invalid_argument("colonne illisible");
            colonnes.append(c - 1);
        }

        QString texte;
        if (type_lien == QLatin1String("INFOS"))
            texte = GetUneInstanceDansBD(DansAppli(path_fichier_ou_contenu + cle_ou_vide), la_table, cle_ou_vide);
        else if (type_lien == QLatin1String("TABLO"))
            texte = GetContenuUnChampTablo(path_fichier_ou_contenu, la_table);
        else
            texte = GetContenuUneBD(DansAppli(path_fichier_ou_contenu), la_table, false);

        qsizetype colonne_filtre = -1;
        QString valeur_filtre;
        if (!clause_filtre.isEmpty()) {
            const QStringList parties = clause_filtre.split('=');
            if (parties.size() < 2) throw std::invalid_argument("filtre sans =");
            colonne_filtre = Attribut(la_table, parties.at(0)).indice - 1;
            valeur_filtre = parties.at(1);
        }

        // Lines and fields are looked at in place: a table of 100,000 rows gives its column
        // without a list of fields per line.
        qsizetype derniere = colonne_filtre;
        for (const qsizetype c : colonnes) derniere = std::max(derniere, c);
        QVarLengthArray<QStringView, 64> champs;
        const auto champ = [&champs](qsizetype c) -> QStringView {
            if (c < 0 || c >= champs.size()) throw std::out_of_range("colonne absente de la ligne");
            return champs[c];
        };
        QString resultat;
        bool premiere = true;
        for (const QStringView ligne : QStringView(texte).tokenize(FinLigne)) {
            if (ligne.isEmpty()) continue;
            champs.clear();
            // The fields after the last one asked for are not cut.
            for (const QStringView c : ligne.tokenize(u'\t')) {
                champs.append(c);
                if (champs.size() > derniere) break;
            }
            if (!cle_ou_vide.isEmpty() && champs[0] != cle_ou_vide) continue;
            if (!premiere) resultat += FinLigne;
            premiere = false;
            // A line that fails the filter stays as an empty line: one line per record.
            if (colonne_filtre != -1 && champ(colonne_filtre) != valeur_filtre) continue;
            const bool sans_style = virer_style && !ligne.startsWith(QLatin1String("SsToTaUx:"));
            for (qsizetype k = 0; k < colonnes.size(); ++k) {
                if (k > 0) resultat += ' ';
                const QStringView v = champ(colonnes.at(k));
                // Style tags all open with '<'.
                if (sans_style && v.contains(u'<'))
                    resultat += Divers::RetireBalisesStyle(v.toString());
                else
                    resultat += v;
            }
        }
        return resultat;
    } catch (const std::exception&) {
        return QString();
    }
}

void ControlBD::LitColonnesTurbo(const ClassTable& la_table, const QStringList& noms,
                                 const QList<Collection<QString>*>& listes) {
    const QString chemin = G_frmMain().G_AppPath + '\\' + la_table.NomFichier;
    if (!Divers::FichierExiste(chemin)) return;
    const auto octets = Disque::LitOctets(chemin);
    if (!octets) throw Divers::ErreurFichier(QStringLiteral("Lecture impossible du fichier ") + chemin, chemin);
    const QString texte = Codec::DepuisAnsi(*octets);

    // Line by line, as a text stream reads them: CR LF, CR or LF ends a line.
    qsizetype debut = 0;
    const auto ligneSuivante = [&](QString& ligne) {
        if (debut >= texte.size()) return false;
        qsizetype fin = debut;
        while (fin < texte.size() && texte.at(fin) != '\r' && texte.at(fin) != '\n') ++fin;
        ligne = texte.mid(debut, fin - debut);
        if (fin < texte.size() && texte.at(fin) == '\r' && fin + 1 < texte.size() && texte.at(fin + 1) == '\n') ++fin;
        debut = fin + 1;
        return true;
    };

    QList<qsizetype> positions(noms.size(), -1);
    QString ligne;
    if (ligneSuivante(ligne)) {
        const QStringList entete = ligne.split('\t');
        for (qsizetype i = 1; i < entete.size(); ++i) {
            for (qsizetype k = 0; k < noms.size(); ++k) {
                if (!noms.at(k).isEmpty() && entete.at(i) == noms.at(k)) {
                    positions[k] = i;
                    break;
                }
            }
        }
    }
    for (qsizetype k = 0; k < noms.size(); ++k) {
        // A lone name must be found; of several, only the empty ones may be missing.
        if (positions.at(k) < 0 && (noms.size() == 1 || !noms.at(k).isEmpty())) return;
    }

    QStringList valeurs(noms.size());
    while (ligneSuivante(ligne)) {
        const QStringList champs = ligne.split('\t');
        if (champs.size() < 2) continue;
        for (qsizetype k = 0; k < noms.size(); ++k) {
            if (noms.at(k).isEmpty()) {
                valeurs[k].clear();
                continue;
            }
            if (positions.at(k) >= champs.size()) throw std::out_of_range("colonne absente de la ligne");
            valeurs[k] = champs.at(positions.at(k));
        }
        // Every list takes its value of the line, or none does.
        for (qsizetype k = 0; k < noms.size(); ++k) listes.at(k)->Add(valeurs.at(k));
    }
}

void ControlBD::Get1attributTurboString(const ClassTable& la_table, const QString& nom_attr1,
                                        Collection<QString>& liste_retour1) {
    LitColonnesTurbo(la_table, {nom_attr1}, {&liste_retour1});
}

void ControlBD::Get3attributsTurboString(const ClassTable& la_table, const QString& nom_attr1,
                                         const QString& nom_attr2, const QString& nom_attr3,
                                         Collection<QString>& liste_retour1, Collection<QString>& liste_retour2,
                                         Collection<QString>& liste_retour3) {
    LitColonnesTurbo(la_table, {nom_attr1, nom_attr2, nom_attr3}, {&liste_retour1, &liste_retour2, &liste_retour3});
}

void ControlBD::Get4attributsTurboString(const ClassTable& la_table, const QString& nom_attr1,
                                         const QString& nom_attr2, const QString& nom_attr3, const QString& nom_attr4,
                                         Collection<QString>& liste_retour1, Collection<QString>& liste_retour2,
                                         Collection<QString>& liste_retour3, Collection<QString>& liste_retour4) {
    LitColonnesTurbo(la_table, {nom_attr1, nom_attr2, nom_attr3, nom_attr4},
                     {&liste_retour1, &liste_retour2, &liste_retour3, &liste_retour4});
}

void ControlBD::UneTableToStrings(const ClassTable& une_table, QString& titres_col, QString& noms_col,
                                  QString& largeurs_col, QString& types_col, QString& defauts_col,
                                  QString& options_IHM) {
    QStringList titres, noms, largeurs, types, defauts, options;
    for (const auto& attr : une_table.ListeAttribut) {
        titres << attr->Libelle;
        noms << attr->Nom;
        largeurs << QString::number(attr->Longueur);
        types << attr->TypeAttr;
        defauts << attr->ValeurParDefaut;
        options << attr->OptionIHM;
    }
    titres_col = titres.join('\t');
    noms_col = noms.join('\t');
    largeurs_col = largeurs.join('\t');
    types_col = types.join('\t');
    defauts_col = defauts.join('\t');
    options_IHM = options.join('\t');
}

QString ControlBD::GetFichierTable(const QString& nom_table) {
    if (const auto* table = G_frmMain().G_ListeTables.Find(nom_table); table && *table) return (*table)->NomFichier;
    Plateforme::MsgBox(QStringLiteral("GetFichierTable: Table ") + nom_table + QStringLiteral(" non trouvee !!"),
                       Plateforme::Boutons::OK, QStringLiteral("Attention"));
    return QString();
}

// ---- Lookups ----

double ControlBD::GetValeurIntervalle(double val_index_local, const QString& nom_table_index,
                                      const QString& nom_attr_index_table, const QString& nom_attr_valeur_table) {
    ClassTable& table = Table(nom_table_index);
    const QString col_index = Colonne(table, nom_attr_index_table);
    const QString col_valeur = Colonne(table, nom_attr_valeur_table);
    const QStringList index = LignesListe(
        GetListValFichierBD(nullptr, QString(), QString(), QStringLiteral("TABLE"), table.NomFichier, col_index, table,
                            QString(), true));
    const QStringList valeurs = LignesListe(
        GetListValFichierBD(nullptr, QString(), QString(), QStringLiteral("TABLE"), table.NomFichier, col_valeur, table,
                            QString(), true));
    double resultat = 0;
    for (qsizetype i = 0; i < index.size(); ++i) {
        bool ok = false;
        const double borne = Nombres::Lit(index.at(i), &ok);
        if (!ok || borne > val_index_local || i >= valeurs.size()) continue;
        const double v = Nombres::Lit(valeurs.at(i), &ok);
        if (ok) resultat = v;
    }
    return resultat;
}

Collection<QString> ControlBD::GetListeValAttr(const QString& nom_table, const QString& nom_attr, bool avec_doublons,
                                               bool avec_vides, const QString& nom_attr_comment,
                                               Collection<QString>* liste_comment) {
    ClassTable& table = Table(nom_table);
    const QStringList valeurs = LignesListe(
        GetListValFichierBD(nullptr, QString(), table.FiltreInitial, QStringLiteral("TABLE"), table.NomFichier,
                            Colonne(table, nom_attr), table, QString(), true));
    QStringList comments;
    if (!nom_attr_comment.isEmpty())
        comments = LignesListe(GetListValFichierBD(nullptr, QString(), table.FiltreInitial, QStringLiteral("TABLE"),
                                                   table.NomFichier, Colonne(table, nom_attr_comment), table,
                                                   QString(), true));
    const auto ajouteComment = [&](qsizetype i) {
        if (liste_comment && i < comments.size()) liste_comment->Add(comments.at(i));
    };

    Collection<QString> liste;
    bool vide_listee = false;
    for (qsizetype i = 0; i < valeurs.size(); ++i) {
        const QString& v = valeurs.at(i);
        if (v.isEmpty() && !avec_vides) continue;
        if (avec_doublons) {
            liste.Add(v);
            ajouteComment(i);
        } else if (v.isEmpty()) {
            // The empty value has no key to refuse a second one: it is listed once.
            if (vide_listee) continue;
            vide_listee = true;
            liste.Add(v);
            ajouteComment(i);
        } else if (liste.Add(v, v)) {
            ajouteComment(i);
        }
    }
    return liste;
}

QString ControlBD::GetValeurDico(const QString& val_index_local, const QString& nom_table_index,
                                 const QString& no_instance, const QString& nom_attr_index_table,
                                 const QString& nom_attr_valeur_table) {
    if (nom_table_index.isEmpty()) {
        m_dico_table.clear();
        m_dico_instance.clear();
        m_dico_attr_index.clear();
        m_dico_attr_valeur.clear();
        return QString();
    }
    if (nom_table_index != m_dico_table || no_instance != m_dico_instance) {
        m_dico_table = nom_table_index;
        m_dico_instance = no_instance;
        m_dico_attr_index.clear();
        m_dico_attr_valeur.clear();
    }
    ClassTable& table = Table(nom_table_index);
    const QString fichier = table.NomFichier + no_instance;
    if (nom_attr_index_table != m_dico_attr_index) {
        m_dico_index = GetListValFichierBD(nullptr, QString(), QString(), QStringLiteral("TABLE"), fichier,
                                           Colonne(table, nom_attr_index_table), table, QString(), true);
        m_dico_attr_index = nom_attr_index_table;
    }
    if (nom_attr_valeur_table != m_dico_attr_valeur) {
        m_dico_valeurs = GetListValFichierBD(nullptr, QString(), QString(), QStringLiteral("TABLE"), fichier,
                                             Colonne(table, nom_attr_valeur_table), table, QString(), true);
        m_dico_attr_valeur = nom_attr_valeur_table;
    }
    const QStringList index = LignesListe(m_dico_index);
    const qsizetype i = index.indexOf(val_index_local);
    if (i < 0) return QString();
    const QStringList valeurs = LignesListe(m_dico_valeurs);
    return i < valeurs.size() ? valeurs.at(i) : QString();
}

QString ControlBD::GetValAttr(const ClassTable& la_table, const QStringList& tab_valeurs,
                              const QString& nom_attr_ou_valeur) const {
    for (const auto& attr : la_table.ListeAttribut) {
        if (attr->Nom != nom_attr_ou_valeur) continue;
        const qsizetype i = attr->indice - 1;
        return i >= 0 && i < tab_valeurs.size() ? tab_valeurs.at(i) : QString();
    }
    return nom_attr_ou_valeur;
}

QString ControlBD::GetValAttrDansListeStr(const ClassTable& la_table, const QString& liste_valeurs,
                                          const QString& nom_attr_ou_valeur) const {
    return GetValAttr(la_table, liste_valeurs.split('\t'), nom_attr_ou_valeur);
}

QVariant ControlBD::GetValAttributDistant(const ClassTable* classe_pere, const QString& nom_attr,
                                          const QString& type_lien, const QString& nom_classe_distante,
                                          const QString& nom_attr_distant, const QString& no_instances,
                                          const QString& contenu_tablo, const QString& type_sortie,
                                          const QString& dossier_pere, const QString& separateur_str) {
    ClassTable& table = Table(nom_classe_distante);
    const ClassAttribut& attr = Attribut(table, nom_attr_distant);
    // A row without its child file has no child rows: the table's bare file belongs to no row.
    if (type_lien == QLatin1String("TABLE") && no_instances.isEmpty() && !table.TableDansBaseMySql &&
        !(classe_pere && classe_pere->TableDansBaseMySql))
        return type_sortie == QLatin1String("DOUBLE") ? QVariant(0.0) : QVariant(QString());
    QString source;
    QString cle;
    if (type_lien == QLatin1String("INFOS")) {
        source = dossier_pere + '\\' + table.BasenameFichier;
        cle = no_instances;
    } else if (type_lien == QLatin1String("TABLO")) {
        source = contenu_tablo;
    } else {
        source = dossier_pere + '\\' + table.BasenameFichier + no_instances;
    }
    const QStringList valeurs = LignesListe(GetListValFichierBD(
        classe_pere, nom_attr, QString(), type_lien, source, QString::number(attr.indice), table, cle, true));

    if (type_sortie == QLatin1String("DOUBLE")) {
        double somme = 0;
        for (const QString& v : valeurs) {
            bool ok = false;
            const double n = Nombres::Lit(v, &ok);
            if (ok) somme += n;
        }
        return somme;
    }
    QString resultat;
    if (attr.TypeAttr.startsWith(QLatin1String("TABLO"))) {
        // The rows of every linked sub-table under the first one's header.
        for (const QString& v : valeurs) {
            if (!v.startsWith(QLatin1String("EnTeTe"))) continue;
            const QStringList morceaux = v.split('|');
            if (resultat.isEmpty()) resultat = morceaux.at(0);
            for (qsizetype i = 1; i < morceaux.size(); ++i) resultat += '|' + morceaux.at(i);
        }
        return resultat;
    }
    bool premier = true;
    for (const QString& v : valeurs) {
        if (v.isEmpty()) continue;
        if (!premier) resultat += separateur_str;
        premier = false;
        resultat += v;
    }
    return resultat;
}

void ControlBD::PutValAttributDistantINFOS(const QString& nom_classe_distante, const QString& nom_attr_distant,
                                           const QString& no_instances, const QString& new_val,
                                           QString& texte_identifiant) {
    std::shared_ptr<ClassTable> table;
    for (const auto& t : G_frmMain().G_ListeTables)
        if (t && t->NomTable == nom_classe_distante) {
            table = t;
            break;
        }
    if (!table) return;
    std::shared_ptr<ClassAttribut> attr;
    for (const auto& a : table->ListeAttribut)
        if (a->Nom == nom_attr_distant) {
            attr = a;
            break;
        }
    if (!attr) return;

    const QString chemin = DansAppli(table->NomFichier + no_instances);
    QString ligne;
    try {
        ligne = GetUneInstanceDansBD(chemin, *table, no_instances);
    } catch (const std::exception&) {
    }
    if (ligne.isEmpty() || ligne == no_instances) {
        try {
            ligne = GetNouvelleInstance(*table, nullptr, false, false, false, true, QString(), true);
        } catch (const ErreurCompteur&) {
            // Without its numbers the new record cannot be made: nothing is written.
            return;
        } catch (const std::exception&) {
        }
    }
    QStringList valeurs = ligne.split('\t');
    const qsizetype i = attr->indice - 1;
    if (i >= 0 && i < valeurs.size()) valeurs[i] = new_val;
    if (valeurs.at(0).isEmpty()) valeurs[0] = no_instances;
    QString texte = valeurs.join('\t');
    try {
        SaveUneInstanceDansBD(chemin, texte, *table, no_instances);
    } catch (const std::exception&) {
    }
    try {
        texte_identifiant = GetTexteIdent_ou_Cle(table->NomTable, texte, true);
    } catch (const std::exception&) {
    }
}

QString ControlBD::GetTexteIdent_ou_Cle(const QString& nom_table, const QString& liste_valeurs, bool identifiant) {
    const auto echec = [&] {
        Plateforme::MsgBox(QStringLiteral("GetTexteIdent_ou_Cle: Table ") + nom_table + QStringLiteral(" non trouvee !!"),
                           Plateforme::Boutons::OK, QStringLiteral("Attention"));
        return QString();
    };
    const auto* trouvee = G_frmMain().G_ListeTables.Find(nom_table);
    if (!trouvee || !*trouvee) return echec();
    const ClassTable& table = **trouvee;
    const QString& liste = identifiant ? table.identifiant : table.Cle;
    if (liste.isEmpty()) return QString();
    // Each slot starts with its name: a name that is no field stands for itself.
    QStringList cases = liste.split(';');
    const QStringList noms = cases;
    if (cases.size() > 21) return echec();
    const QStringList valeurs = liste_valeurs.split('\t');
    if (valeurs.size() > table.ListeAttribut.Count()) return echec();
    for (qsizetype j = 0; j < valeurs.size(); ++j) {
        const ClassAttribut& attr = *table.ListeAttribut.at(j);
        // A linked value shows its display text, the part before "|".
        const bool lien = attr.TypeAttr.startsWith(QLatin1String("TABLE")) || attr.TypeAttr.startsWith(QLatin1String("INFOS"));
        for (qsizetype i = 0; i < noms.size(); ++i)
            if (noms.at(i) == attr.Nom) cases[i] = lien ? Divers::CodeDePaire(valeurs.at(j)) : valeurs.at(j);
    }
    return cases.join(identifiant ? QStringLiteral("/") : QStringLiteral("_"));
}
