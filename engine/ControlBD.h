#pragma once
// The database control: one for the run, held by the main window. This part loads the
// parameter file into the application settings object and the table list, and reads two
// columns of a table file.
#include "core/Collection.h"
#include "core/Codec.h"
#include "core/ControlFichier.h"
#include "core/Disque.h"

#include <QString>
#include <memory>

class ClassApplication;
class ClassAttribut;
class ClassTable;
// The grid the table binding fills and saves (grid/ControlTableur.h, a library above this one).
class ControlTableur;

// ---- Table storage: types of the table files, counters, preloaded tables and new rows ----
#include <QHash>
#include <QSet>
#include <QList>
#include <QVariant>
#include <functional>
#include <stdexcept>

// What a calling control (the grid or the record form) gives the new-row builder: the
// value of an attribute reference in its current record.
class SourceValAttrGeneral {
public:
    virtual ~SourceValAttrGeneral() = default;
    virtual QVariant GetValAttrGeneral(const QString& nom_attr_gene, const QString& TypeSortie,
                                       const QString& operateur) = 0;
};

// A number could not be drawn from a counter: its lock stayed held and the user gave up,
// or the counter file could not be written. Nothing was drawn; the operation that needed
// the number must be given up.
struct ErreurCompteur : std::runtime_error {
    ErreurCompteur(const QString& message, const QString& chemin_)
        : std::runtime_error(message.toStdString()), chemin(chemin_) {}
    QString chemin;
};

// The in-memory copy of a table read by key: its record lines in file order, each found
// by its first 7 characters (the record's key). Of several lines with the same key only
// the first is kept.
class TablePrechargee {
public:
    bool Contient(const QString& cle) const { return m_index.contains(cle); }
    // The line stored under the key; "" when none.
    QString Ligne(const QString& cle) const;
    // Appends a line; false (nothing added) when the key is there already.
    bool Ajoute(const QString& cle, const QString& ligne);
    bool Retire(const QString& cle);
    qsizetype Count() const { return m_index.size(); }
    // The lines in order, each followed by fin_ligne, or (avec_derniere false) with
    // nothing after the last.
    QString Contenu(const QString& fin_ligne, bool avec_derniere) const;

    // Migration mode: record files whose records were moved into this copy, by key. They
    // are deleted once the table is written back, not before.
    QHash<QString, QString> FichiersDeplaces;

private:
    struct Entree {
        QString cle;
        QString ligne;
        bool presente = true;
    };
    QList<Entree> m_lignes;
    QHash<QString, qsizetype> m_index;
    qsizetype m_retirees = 0;
};

// The records of a table file given piece by piece to the writer, so that no whole text of
// them is made: the pieces follow each other as the records' text does (CR LF between
// records, none after the last), each holds whole records. Recommence goes back to the
// first piece, for a write tried again.
class SourceEnregistrements {
public:
    virtual ~SourceEnregistrements() = default;
    virtual void Recommence() = 0;
    // The next piece, which stays valid until the following call; false once none is left.
    virtual bool Suivant(QStringView& morceau) = 0;
    // The writer wants no more pieces for now (a write done, failed or refused).
    virtual void Fin() {}
    // Where the records written also go as a scratch copy, "" for none.
    virtual QString Brouillon() const { return QString(); }
    // The read of the file the records came from (a grid's rows), empty when none is known.
    virtual Disque::Lecture LectureOrigine() const { return {}; }
};

// What the database control asks of the MySQL layer above it. The program's wiring
// installs its implementation; until then no record can be created there.
class HoteBD {
public:
    virtual ~HoteBD() = default;
    // Sends the creation request and returns the new Id ("" on failure).
    virtual QString CreationMySql(ClassTable&, const QString&) { return QString(); }

    static HoteBD& Courant();
    // nullptr puts back the host that has nothing. The caller keeps ownership.
    static void Installe(HoteBD* hote);
};

class ControlBD {
public:
    // The prelude of the parameter file: "Params.txt" (plain), CR LF, "variables.bd2"
    // (plain or scrambled), both from the application folder.
    QString ChargeIntroBD2();

    // Loads the parameter file fichier_bd2 (relative to the application folder) after the
    // prelude into appli and liste_table. A text that cannot be assembled or a line that
    // cannot be loaded shows its message titled "Attention" and ends the program.
    void ChargeSchemaBD(ClassApplication& appli, Collection<std::shared_ptr<ClassTable>>& liste_table,
                        const QString& fichier_bd2, const QString& preliminaires);

    // Appends to the two lists, for every data line of the table's file (application folder,
    // "\", NomFichier), the values of the columns named nom_attr1 and nom_attr2 in the
    // header ("" for an empty name). A missing file, or a non-empty name that the header
    // lacks, appends nothing. Throws std::out_of_range when a line is shorter than a column
    // it must give.
    void Get2attributsTurboString(const ClassTable& la_table, const QString& nom_attr1, const QString& nom_attr2,
                                  Collection<QString>& liste_retour1, Collection<QString>& liste_retour2);

    // The working text of the parameter-file loader.
    QString fichier_tmp;

private:
    // Reads the prelude, the parameter file and its included files.
    ControlFichier m_lecteur;

    // ---- Table storage: table files, counters, new rows, records by key, sub-tables ----
public:
    // Table files: line 1 "EnTeTe:" and the field names joined by TAB, then the records
    // joined by CR LF, Windows-1252.
    QString GetEnteteUneBD(const ClassTable& la_table) const;
    // The field's indice (1 for "ClE_InTeRnE"); -1 when the table has no such field.
    int GetIndiceAttribut(const ClassTable& la_table, const QString& nom_attribut) const;
    // The records of a file without its header line; "" for a missing file. Answers from
    // the last read or the table's preloaded copy unless forced. A file written under
    // another field list is converted (and written back when the table may be written).
    // Throws ErreurCompteur only when that conversion needed a number and none could be
    // drawn; nothing is written then.
    QString GetContenuUneBD(const QString& path_fichier, ClassTable& la_table, bool forcer_lecture_fichier);
    // Writes the header line, CR LF and les_valeurs as the whole file, through a temporary
    // file that replaces the old one only once it is complete and verified; asks to retry
    // after a failure. False when nothing was written (missing folder, user gave up); a
    // view over several tables is never written (true).
    bool SaveContenuUneBD(const QString& les_valeurs, const QString& path_fichier, const ClassTable& la_table);
    // The same for records given piece by piece, each written as it comes.
    bool SaveContenuUneBD(SourceEnregistrements& les_valeurs, const QString& path_fichier, const ClassTable& la_table);
    // The largest table file read. A file above it, or one that cannot be read whole, is
    // refused with a message naming it: its read gives "", and no write replaces it until
    // it has been read whole (EstNonLu).
    static constexpr qint64 TailleMaxTable = qint64(512) << 20;
    bool EstNonLu(const QString& path_fichier) const;

    // Counters "nofileinstance" and "nofilecle_<name>" of the application folder, each
    // read, increased and written under its lock file. Throw ErreurCompteur when the lock
    // stays held and the user gives up, or when the counter cannot be written.
    QString GetNomFichierInstance();
    QString GetCLE(const QString& nom_table, const QString& type_attr);
    // nb numbers or keys drawn under one lock, the same as nb draws one after the other.
    QStringList GetNomsFichierInstance(int nb);
    QStringList GetCLEs(const QString& nom_table, const QString& type_attr, int nb);
    // The same nb instance numbers, given as the first of them (the others follow it).
    qint64 ReserveNumerosInstance(qint64 nb);
    // The keys of nb rows that each draw one key for every type of types, in turn: key
    // r * types.size() + i is row r's for types[i], as those draws one after the other
    // give it. One counter write for each counter named (types may share one).
    QStringList GetCLEsEnTour(const QString& nom_table, const QStringList& types, int nb);
    // An instance number as the counter gives it: 7 digits at least.
    static QString NumeroInstance(qint64 numero);
    // Appends n on at least largeur digits, zeros in front (a sign before them), as the
    // counters write their numbers.
    static void AjouteChiffres(QString& texte, qint64 n, int largeur);
    // The same digits written at the end of tampon, which they view.
    static constexpr int TailleChiffres = 24;
    static QStringView VueChiffres(qint64 n, int largeur, char16_t (&tampon)[TailleChiffres]);
    // A key that GetCLE drew for a row never written goes back: the counter steps back
    // while it still stands at that key. False when a draw came in between (the number is
    // then lost) or the counter cannot be written.
    bool RendCLE(const QString& nom_table, const QString& type_attr, const QString& cle);
    long ReadCLE_NoCle(const QString& nom_table, const QString& nom_attribut, QString& str_TypeNum);
    void WriteCLE_NoCle(const QString& nom_table, const QString& nom_attribut, long no_cle, const QString& type_num);
    // WriteCLE_NoCle only while the counter still holds attendu, checked under its lock;
    // false, with the number it holds now in actuel, when a draw moved it meanwhile. A
    // counter that records no year yet records the current year and month.
    bool WriteCLE_NoCleSiInchange(const QString& nom_table, const QString& nom_attribut, long attendu, long no_cle,
                                  const QString& type_num, long& actuel);

    // The record text of a new row (controle may be null). Counter failures reach the caller.
    QString GetNouvelleInstance(ClassTable& table, SourceValAttrGeneral* controle, bool is_titre, bool is_separateur,
                                bool is_ss_totaux, bool gene_attr_cle, const QString& id_pere_mysql,
                                bool creation_mysql);
    QString GetValeurParDefaut(ClassTable& table, SourceValAttrGeneral* controle, bool is_titre, bool is_separateur,
                               bool is_ss_totaux, bool gene_attr_cle, const QString& id_pere_mysql);
    // How a field after the first takes its default in a new row: a fresh instance number
    // (PaireInstance: as a link "|number"), a key, the empty chart, the MySQL row's new Id,
    // or its default resolved (DefautResolu).
    enum class SorteDefaut { Resolu, Instance, PaireInstance, Cle, Graphique, IdMySql };
    static SorteDefaut SorteDuDefaut(const ClassTable& table, const ClassAttribut& attr);
    // A field's value in a new ordinary row without a calling control, for callers that
    // make many rows: a text the same in every row (Fixe), or one each row takes anew (the
    // current date or time, a fresh instance number, "|" and one, a key when keys are
    // drawn, the MySQL row's new Id). The first field (i 0) is an empty Fixe.
    enum class SorteChampNeuf { Fixe, Courant, Instance, PaireInstance, Cle, IdMySql };
    struct DefautChamp {
        SorteChampNeuf sorte = SorteChampNeuf::Fixe;
        QString texte;  // Fixe: the value
    };
    DefautChamp DefautChampNeuf(const ClassTable& table, const ClassAttribut& attr, qsizetype i);
    // Where a value of a table is, as a message names it: the table's and field's captions
    // (their names when they have none) and the row.
    static Codec::Origine OrigineValeur(const ClassTable& table, const ClassAttribut* attr, long ligne);
    // Whether a value for a table holds characters its file could not: if so the user is
    // told which (each of them), where (field and row, when known) and what became of the
    // value (suite, by default that the characters were not taken).
    static bool RefuseCaractere(const QString& valeur, const ClassTable& table, const ClassAttribut* attr, long ligne,
                                const QString& suite = QString());
    // The same for a formula's result, which is not written: told once for its place (a
    // formula runs at each change of its row, in the grid and in the record form alike)
    // until a result is written there again (AccepteResultat).
    bool RefuseResultat(const QString& valeur, const ClassTable& table, const ClassAttribut* attr, long ligne);
    void AccepteResultat(const ClassTable& table, const ClassAttribut* attr, long ligne);
    static QString GraphiqueVide() { return QStringLiteral("GRAPHIQUE:;;:;;"); }
    // A plain field's default as a new row takes it: the current date, time or user for
    // their keywords, a reference read from the control for "ATTR:", else the text itself.
    QString DefautResolu(const ClassAttribut& attr, SourceValAttrGeneral* controle);
    // Creates the row's record in the table's MySQL copy (HoteBD); the new Id is left in
    // G_NewIdSql ("" after a failure, which is shown).
    void CreerInstanceDansTableMySql(ClassTable& la_table, const QString& id_pere);
    QString G_NewIdSql;

    // Tables read by key, held whole in memory and keyed by table name.
    Collection<std::shared_ptr<TablePrechargee>> G_ListeTablesPrechargees;
    void AjouterTablePrechargee(ClassTable& la_table);
    QString GetInstanceTablePrechargee(const ClassTable& la_table, const QString& cle_instance) const;
    bool IsUneTablePrechargee(const ClassTable& la_table) const;
    QString GetContenuTablePrechargee(const ClassTable& la_table) const;
    void SaveInstanceTablePrechargee(const ClassTable& la_table, const QString& cle_instance, const QString& la_valeur);
    void SupprimerTablePrechargee(const ClassTable& la_table);
    void ViderTablesPrechargees();
    // Forgets every table content kept in memory (the last file read, the preloaded
    // tables), after the files were replaced behind the program's back.
    void VideCacheTables();
    // Forgets the last file read (a grid that now holds its rows needs no second copy).
    void OublieDernierFichierLu();
    // Bytes of the last file read kept in memory.
    qsizetype OctetsDernierFichierLu() const { return m_cache_contenu.capacity() * qsizetype(sizeof(QChar)); }
    // Writes the copy back whole (header, every line followed by CR LF) through the same
    // verified writer as SaveContenuUneBD; true when written.
    bool EnregistrerUneTablePrechargee(ClassTable& la_table);

    // Records by key, in the storage mode of the application's FonctionnementBD.
    QString GetUneInstanceDansBD(const QString& path_old_fichier, ClassTable& la_table, const QString& cle_instance);
    void SaveUneInstanceDansBD(const QString& path_old_fichier, QString& la_valeur, ClassTable& la_table,
                               const QString& cle_instance);
    void DeleteInstance(ClassTable& table, const QString& no_instance);

    // Sub-tables held in one field: header row and rows joined by "|", values by "¤".
    QString SaveContenuUnChampTablo(const ClassTable& table_desc_tablo, QString& les_valeurs);
    QString GetContenuUnChampTablo(const QString& tab_val_tablo, ClassTable& table_desc_tablo);
    QString ConvertiTABLO(ClassTable& la_table, const QString& contenu);


private:
    // The places whose refused formula result was told (RefuseResultat).
    QSet<QString> m_resultats_refuses;
    QString ConvertiSchemaUneBD(ClassTable& la_table, const QString& contenu, bool avec_messages);
    // The whole-file writer of table files: temporary file, verification, rename, retry
    // question; true when the file now holds the text.
    bool EcritFichierTableVerifie(const QString& chemin, const QString& texte);
    // The same for the text entete + texte, without joining them first; a character the
    // file cannot hold is refused at once, named with its field (in table) and row.
    bool EcritFichierTableVerifie(const QString& chemin, const QString& entete, const QString& texte,
                                  const ClassTable* table = nullptr);
    // The same for records given piece by piece: each is encoded and written as it comes.
    bool EcritFichierTableVerifie(const QString& chemin, const QString& entete, SourceEnregistrements& source,
                                  const ClassTable* table);
    // Takes the counter's lock file, waiting and asking as needed; throws ErreurCompteur.
    void VerrouilleCompteur(const QString& chemin_compteur);
    void DeverrouilleCompteur(const QString& chemin_compteur);
    // The table's folders under the application folder, with their attachment folders.
    static void CreeDossiersTable(const ClassTable& la_table);
    void MessageStatut(const QString& texte, bool defile);

    QString m_cache_chemin;
    QString m_cache_table;
    QString m_cache_contenu;
    // Table files whose last read was refused (local absolute paths).
    QSet<QString> m_non_lus;
    // Whether chemin may be replaced: it is as it was last read or written here, or gone, and
    // no read since the one the records came from (origine) found a change; otherwise another
    // program changed it meanwhile, and the user is asked (default Non).
    static bool RemplacementAccepte(const QString& chemin, const Disque::Lecture& origine);

    // ---- Settings files, history copies, column readers, lookups and list fillers ----
public:
    // "ParamAppli" of the application folder: document programs, backup reminder, materials
    // update, export addresses, the online backup account. Loading resets the members it
    // owns; a file without a backup date is written back at once with today's. Saving writes
    // the fifteen keys, and the backup account's address when there is one (atomic write; a
    // failure is shown and the old file stays); true when written.
    void ChargeParamAppli(ClassApplication& appli);
    bool SaveParamAppli(const ClassApplication& appli);
    // "ParamInt.dat": web, FTP and MySQL settings, read plain, "CHRYPT:" or "CRYPTV2:",
    // written "CHRYPT:" only.
    void ChargeParametres(ClassApplication& appli);
    bool SaveParametres(const ClassApplication& appli);
    // "Preferences.dat": company lines, currency, logo sizes and title colours.
    void ChargePreferences(ClassApplication& appli);
    bool SavePreferences(const ClassApplication& appli);

    // One copy per weekday of every table file with a history, in "Historique".
    void GestionHistorique();
    // Today's "QZ" materials update file of the update folder; "" when none.
    QString GetNomFichierMaj_Brisquemont();
    // Deletes every "QZ" update file of the update folder; returns "".
    QString MenageFichiersMaj_Brisquemont();

    // Column readers. Lines of a table's data (all files of a multi-file table); throws
    // ErreurCollection for an unknown table.
    long GetNbInstancesUneTable(const QString& nom_table);
    // The chosen columns (Indices "1:3", 1-based) of the records of a table file, of one
    // linked record ("INFOS") or of a sub-table text ("TABLO"), values joined by one
    // space, lines by CR LF; a line failing the filter stays empty. "" on any error.
    QString GetListValFichierBD(const ClassTable* la_table_pere, const QString& nom_attr, const QString& clause_filtre,
                                const QString& type_lien, const QString& path_fichier_ou_contenu,
                                const QString& Indices, ClassTable& la_table, const QString& cle_ou_vide,
                                bool virer_style);
    // Stream named columns of the table file into parallel lists (see Get2attributsTurboString).
    void Get1attributTurboString(const ClassTable& la_table, const QString& nom_attr1, Collection<QString>& liste_retour1);
    void Get3attributsTurboString(const ClassTable& la_table, const QString& nom_attr1, const QString& nom_attr2,
                                  const QString& nom_attr3, Collection<QString>& liste_retour1,
                                  Collection<QString>& liste_retour2, Collection<QString>& liste_retour3);
    void Get4attributsTurboString(const ClassTable& la_table, const QString& nom_attr1, const QString& nom_attr2,
                                  const QString& nom_attr3, const QString& nom_attr4, Collection<QString>& liste_retour1,
                                  Collection<QString>& liste_retour2, Collection<QString>& liste_retour3,
                                  Collection<QString>& liste_retour4);
    // The field descriptors as TAB-separated lists, in schema order.
    void UneTableToStrings(const ClassTable& une_table, QString& titres_col, QString& noms_col, QString& largeurs_col,
                           QString& types_col, QString& defauts_col, QString& options_IHM);
    // The table's NomFichier; "" (after a message) for an unknown table.
    QString GetFichierTable(const QString& nom_table);

    // Lookups. Unknown tables or fields throw ErreurCollection unless said otherwise.
    double GetValeurIntervalle(double val_index_local, const QString& nom_table_index,
                               const QString& nom_attr_index_table, const QString& nom_attr_valeur_table);
    // liste_comment may be null.
    Collection<QString> GetListeValAttr(const QString& nom_table, const QString& nom_attr, bool avec_doublons,
                                        bool avec_vides, const QString& nom_attr_comment,
                                        Collection<QString>* liste_comment);
    // An empty nom_table_index empties the dictionary cache and gives "".
    QString GetValeurDico(const QString& val_index_local, const QString& nom_table_index, const QString& no_instance,
                          const QString& nom_attr_index_table, const QString& nom_attr_valeur_table);
    // The value of the named field in the row; a name that is no field comes back as is.
    QString GetValAttr(const ClassTable& la_table, const QStringList& tab_valeurs, const QString& nom_attr_ou_valeur) const;
    QString GetValAttrDansListeStr(const ClassTable& la_table, const QString& liste_valeurs,
                                   const QString& nom_attr_ou_valeur) const;
    // A text, or a double for type_sortie "DOUBLE".
    QVariant GetValAttributDistant(const ClassTable* classe_pere, const QString& nom_attr, const QString& type_lien,
                                   const QString& nom_classe_distante, const QString& nom_attr_distant,
                                   const QString& no_instances, const QString& contenu_tablo,
                                   const QString& type_sortie, const QString& dossier_pere,
                                   const QString& separateur_str);
    // Writes one field of a linked record (created from the defaults when missing).
    void PutValAttributDistantINFOS(const QString& nom_classe_distante, const QString& nom_attr_distant,
                                    const QString& no_instances, const QString& new_val, QString& texte_identifiant);
    // The record's identifier (identifier fields joined by "/") or key (key fields joined
    // by "_"): a TABLE or INFOS field gives the text before its "|", a listed name that is
    // no field (or past the record's end) stands for itself. "" after a message for an
    // unknown table, more than 21 names or more values than the table has fields.
    QString GetTexteIdent_ou_Cle(const QString& nom_table, const QString& liste_valeurs, bool identifiant);

    // The width of an embedded table (twips).
    long LargeurIncrustationTable(const QString& nom_table, long largeur_max);

private:
    // The fast column readers' one algorithm for 1 to 4 names.
    void LitColonnesTurbo(const ClassTable& la_table, const QStringList& noms, const QList<Collection<QString>*>& listes);

    // Dictionary cache of GetValeurDico.
    QString m_dico_index;
    QString m_dico_valeurs;
    QString m_dico_table;
    QString m_dico_instance;
    QString m_dico_attr_index;
    QString m_dico_attr_valeur;

public:
    // What may reach a file path from a cell: an instance number of exactly 7 digits, and a
    // plain file name without folder parts.
    static bool EstNoInstance(const QString& texte);
    static bool EstNomSimple(const QString& texte);

    // ==== Record duplication, export and import ====
public:
    // A new, independent record made from one row (cells joined by TAB): fresh instance
    // numbers and business keys, attachment files copied under the new numbers, and in the
    // storage mode "UN_FICHIER_PAR_FILS" child tables and child records copied under new
    // numbers with their own rows renumbered in turn, so that the copy shares no file with
    // the source. Attributes named in liste_attr_pas_duplique (";", exact case) keep the new
    // row's value. Nothing is stored but the copied files and child records; the caller adds
    // the row. Throws ErreurCompteur when a number cannot be drawn (files copied stay).
    QString DupliqueInstance(ClassTable& la_table, const QString& valeur_instance,
                             const QString& liste_attr_pas_duplique);
    // The grid's paste: the row lines of the application clipboard (first line the table's
    // NomTable, then one row per line, CR LF between) each duplicated as a new record of
    // la_table, excluding its ListeAttrPasCopierColler; empty when the clipboard holds no
    // rows of that table. A number that cannot be drawn ends the paste with the rows made
    // so far.
    QStringList DupliqueLignesPressePapier(ClassTable& la_table, const QString& presse_papier);

    // Writes one row with its child files and, on request, its attachment files into the
    // exchange folder (a full path), every number kept. no_instance is empty for a row of
    // the table, the record's number for a child record. dossier_pere: the table folder the
    // files are read from. A row without any TAB writes nothing. The writes that failed,
    // each with its cause when the save has not already told it (the first ends the export);
    // empty when all went.
    QStringList ExporteInstance(ClassTable& la_table, const QString& valeur_instance, const QString& dossier_export,
                                const QString& no_instance, bool avec_documents, const QString& dossier_pere);
    // Several rows exported (each with ExporteInstance), then the table file of the exchange
    // folder written again with all of them; the failed writes as ExporteInstance gives them.
    QStringList ExporteInstances(ClassTable& la_table, const QStringList& lignes, const QString& dossier_export,
                                 bool avec_documents);
    // The exchange folder of the current user: application folder, user, "EXPORT".
    static QString DossierEchange();
    // The exchange folder's name of the table file: NomFichierTableDansCAB, else BasenameFichier.
    static QString NomFichierEchange(const ClassTable& la_table);
    // A new record of la_table made from a row of an exchange folder, as DupliqueInstance but
    // with every file taken from path_import, fresh business keys only with gene_CLE, no
    // excluded attribute and no title marker. Throws ErreurCompteur as DupliqueInstance.
    QString ImporteInstance(ClassTable& la_table, const QString& valeur_instance, const QString& path_import,
                            bool gene_CLE);

    // What may name a file beside its folder: a plain base name (no "\", "/", "..", drive or
    // control character).
    static bool EstBaseNomSure(const QString& texte);

private:
    struct CopieEnregistrement;
    QString CopieUneInstance(ClassTable& la_table, const QString& valeur_instance, const CopieEnregistrement& c);
    void CopieTableFille(ClassTable& fils, const QString& source, const QString& cible, const CopieEnregistrement& c);
    void ExporteFichiersInstance(ClassTable& la_table, const QStringList& cellules, const QString& dossier_export,
                                 bool avec_documents, const QString& dossier_pere);
    // An attachment copied into the exchange folder; a failure noted in m_export_echecs.
    void CopieExportee(const QString& source, const QString& cible);
    // A number read from a cell for a file name: a 7-digit number, "" giving no file
    // silently; anything else is noted for the refusal message and gives no file.
    bool NumeroDeFichier(const ClassAttribut& attr, const QString& valeur);
    bool BaseDeFichier(const ClassAttribut& attr, const QString& valeur);
    // Counts nested calls; the outermost one shows the refusals at its end.
    struct AppelCopie;
    int m_copie_profondeur = 0;
    QStringList m_copie_refus;
    QStringList m_copie_visites;
    QStringList m_export_echecs;

};
