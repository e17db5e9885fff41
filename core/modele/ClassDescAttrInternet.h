#pragma once
// How one field is shown on the generated web site, whether it goes into the generated
// scripts and the MySQL copy, how it serves as a merge keyword, and the link it carries.
// Every field descriptor owns one (ClassAttribut::DescInternet). A new object holds empty
// values; ClassAttribut::Initialisation gives the field defaults.
#include "core/Collection.h"
#include "core/modele/ClassMotCleAlias.h"

#include <QString>
#include <memory>

class ClassDescAttrInternet {
public:
    using ListeAlias = Collection<std::shared_ptr<ClassMotCleAlias>>;

    bool SurInternet = false;
    bool DetailTablo = false;
    bool IsMotCle = false;
    QString LibMotCle;
    // ";"-separated merge formats ("%NM", "%NN", "%DM", "%DN").
    QString FormatsMotCle;
    bool GeneMotCleFrancs = false;
    // Aliases in the order of their lines, without keys.
    ListeAlias ListeMotCleAlias;
    bool DansBDscript = false;
    bool SearchBDscript = false;
    bool DansBDMySql = false;
    bool RienSiIdemPrecedent = false;
    // HTML colour and font size of the value.
    QString Couleur;
    QString Taille;
    bool Gras = false;
    bool Italique = false;
    QString Police;
    QString CouleurBack;
    QString Alignement;
    QString AlignementTitre;
    QString AlignementVertical;
    QString Style;
    // "CHECKBOX" draws a check box; anything else draws the value.
    QString Representation;
    // Link of the value and the pictures shown as the link.
    QString Callback;
    QString CallbackIcone;
    QString CallbackIconeSelect;
    bool NouvelleFenetre = false;
    bool FenetreAvecMenus = false;
    short LargFenetreFille = 0;
    short HautFenetreFille = 0;
    QString AideSurLien;
    // Field holding the reference of a basket link.
    QString CallbackAttrRef;

    // Appends one alias at the end, without a key; an alias already there is added again.
    void AddMotCleAlias(const QString& mot, const QString& type_mot, const QString& lib_mot) {
        auto alias = std::make_shared<ClassMotCleAlias>();
        alias->MotCleAlias = mot;
        alias->MotCleAlias_Type = type_mot;
        alias->MotCleAlias_Libelle = lib_mot;
        ListeMotCleAlias.Add(alias);
    }

    // A new list of new aliases with the same texts, in the same order, without keys, so
    // that a copied field never shares alias objects with its source.
    ListeAlias DupliqueMotsCleAlias() const {
        ListeAlias copie;
        for (const auto& alias : ListeMotCleAlias) {
            auto nouveau = std::make_shared<ClassMotCleAlias>();
            nouveau->MotCleAlias = alias->MotCleAlias;
            nouveau->MotCleAlias_Type = alias->MotCleAlias_Type;
            nouveau->MotCleAlias_Libelle = alias->MotCleAlias_Libelle;
            copie.Add(nouveau);
        }
        return copie;
    }
};
