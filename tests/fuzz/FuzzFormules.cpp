// The formula language: type, formula, condition, false branch and the row's values
// (TAB between them), cut at "\n---\n". Prepared and evaluated by the core on a host that
// reads the row, with each host's keywords (only the core's own exception may come out),
// then by the grid on a line held as values (which shows its message).
#include "core/EtatApplication.h"
#include "core/formules/Formules.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassFormule.h"
#include "core/modele/ClassTable.h"
#include "core/services/MultiUser.h"
#include "engine/ControlBD.h"
#include "grid/ControlTableur.h"
#include "tests/fuzz/SupportFuzz.h"

#include <QHash>

namespace {

const QStringList Champs{"A", "B", "D1", "Statut", "Res"};

class Ligne : public Formules::ContexteFormule {
public:
    QHash<QString, QString> valeurs;
    QString Texte(const QString& mot, const QString&) override { return valeurs.value(mot, mot); }
    QString ValeurAttribut(const QString& nom) override {
        if (!valeurs.contains(nom)) throw Formules::ErreurFormule("champ absent");
        return valeurs.value(nom);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    Fuzz::Prepare(true);
    static ControlBD bd;
    G_frmMain().ControlBD = &bd;
    MultiUser::G_Utilisateur = "DEFAUT";
    const auto m = Fuzz::Morceaux(QByteArray(reinterpret_cast<const char*>(donnees), qsizetype(taille)), 5);
    auto f = std::make_shared<ClassFormule>();
    f->TypeFormule = QString::fromUtf8(m[0]);
    f->Formule = QString::fromUtf8(m[1]);
    f->condition = QString::fromUtf8(m[2]);
    f->FormuleFaux = QString::fromUtf8(m[3]);
    QStringList valeurs = QString::fromUtf8(m[4]).split('\t');
    while (valeurs.size() < Champs.size()) valeurs << QString();
    valeurs = valeurs.mid(0, Champs.size());

    Ligne ligne;
    for (int i = 0; i < Champs.size(); ++i) ligne.valeurs.insert(Champs[i], valeurs[i]);
    for (const Formules::JeuMotsCles* jeu : {&Formules::JeuMotsCles::Grille(), &Formules::JeuMotsCles::Fiche()}) {
        try {
            const Formules::FormulePreparee p(*f, "Res", "defaut", *jeu);
            Formules::Evalue(p, ligne, false);
            Formules::EvalueCouleur(p, ligne);
        } catch (const Formules::ErreurFormule&) {
        }
    }

    auto table = std::make_shared<ClassTable>();
    table->NomTable = "Calculs";
    table->CreerCleInterne();
    for (const QString& c : Champs) {
        auto a = std::make_shared<ClassAttribut>();
        a->Nom = c;
        a->indice = short(table->ListeAttribut.Count() + 1);
        table->ListeAttribut.Add(a, c);
    }
    table->ListeAttribut.Item("Res")->ListeFormules.Add(f);
    static ControlTableur grille;
    QStringList ligne_grille = QStringList{"0000001"} + valeurs;
    grille.CalculeFormulesObjet(*table, ligne_grille);
    return 0;
}
