#pragma once
// A field descriptor: caption, name, type keyword, length and widths, how the grid and the
// record form show it, who may fill it in and change it, its buttons and formulas, and how
// the web site shows it. Kept in its table's ListeAttribut, keyed by Nom.
// A new descriptor holds empty values (empty text, false, 0); Initialisation gives a field
// declared by the parameter file its defaults.
#include "core/ListePartagee.h"
#include "core/ParValeur.h"

#include <QString>
#include <memory>
#include <stdexcept>

class ClassBouton;
class ClassDescAttrInternet;
class ClassFormule;

class ClassAttribut {
public:
    ClassAttribut();
    ~ClassAttribut();
    ClassAttribut(const ClassAttribut&);
    ClassAttribut(ClassAttribut&&) noexcept;
    ClassAttribut& operator=(const ClassAttribut&);
    ClassAttribut& operator=(ClassAttribut&&) noexcept;

    QString Libelle;
    QString Nom;
    // The name a message gives the field: its caption, else its name.
    const QString& NomAffiche() const { return Libelle.isEmpty() ? Nom : Libelle; }
    // Type keyword with its ":"-separated options ("CHAINE", "NUMERIQUE", "TABLE:Clients"...).
    QString TypeAttr;
    // Dotted path through the parent fields, for document keywords.
    QString chemin;
    bool GestionIHM = false;
    bool CalculFormulesSiChange = false;
    bool DansExportGene = false;
    short Longueur = 0;
    // Twips.
    int LargeurColonne = 0;
    int LargeurChamp = 0;
    short HauteurChamp = 0;
    short Apparence = 0;
    bool PolicePetite = false;
    bool AffValFranc = false;
    QString CategColonne;
    QString CalculColonne;
    QString CalculColonneImp;
    // Set by the record form when it builds the field's widget.
    QString TypeWidgetSaisie;
    short NoWidget = 0;
    QString ValeurParDefaut;
    QString AideEnLigne;
    bool Obligatoire = false;
    bool Creable = false;
    QString CreableAppliDemande;
    QString CreableAttrIsInitialise;
    bool Modifiable = false;
    QString ModifiableAppliDemande;
    QString ModifiableAttrIsInitialise;
    bool StyleModifiable = false;
    bool OpenQdSuperDico = false;
    bool Visible = false;
    QString CarInterdits;
    QString ClickAttr;
    QString DossierPerePhotos;
    QString OngletParDefaut;
    bool IsAttrOnglet = false;
    bool FixerPositionX = false;
    bool FixerPositionY = false;
    int PositionX = 0;
    int PositionY = 0;
    QString unite;
    // Colour number as text ("&HFFFFFF").
    QString Couleur;
    bool CouleurImposee = false;
    // Position in the table, 1 for the internal key; also the field's column.
    short indice = 0;
    QString OptionIHM;
    QString CouleurIhm;
    QString ValeurMessIhm;
    bool Etiquette = false;
    QString TexteEtiquette;
    QString ForeEtiquette;
    QString BackEtiquette;
    int XEtiquette = 0;
    bool TableIncustree = false;
    short IndiceTableIncustree = 0;
    QString FiltreTableListe;
    // Buttons and formulas in file order, without keys. Several fields may hold the very
    // same formula list.
    ListePartagee<std::shared_ptr<ClassBouton>> ListeBoutons;
    ListePartagee<std::shared_ptr<ClassFormule>> ListeFormules;
    // How the web site shows the field; each field has its own.
    ParValeur<ClassDescAttrInternet> DescInternet;

    // Gives a field declared by the parameter file its defaults. Both widths are
    // la_lg x 100 in 16-bit arithmetic: a length outside -327 to 327 throws
    // std::overflow_error once caption, name, type and length are set, and nothing else is.
    void Initialisation(const QString& le_lib, const QString& le_nom, const QString& le_type, short la_lg,
                        short le_ind);
    // A new length and both widths from it, same 16-bit rule (Longueur is set before the throw).
    void MajLg(short new_lg);

    // The web description that Initialisation gives a field.
    static void InitialiseDescInternet(ClassDescAttrInternet& desc);
};
