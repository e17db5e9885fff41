// Benchmark of the HTML table renderer on the 100,000 generated records (print mode, every
// column shown), next to a floor made in the same run: the same cells joined into bare
// <tr><td> rows. Then 1,000 merges of an RTF and of an HTM template of 30 markers, next to
// 1,000 plain copies of the same texts, and the grid's one-pass keyword replacement.
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassDescAttrInternet.h"
#include "core/modele/ClassTable.h"
#include "core/services/MultiUser.h"
#include "grid/MotsClesGabarit.h"
#include "platform/texteriche/TamponTexte.h"
#include "documents/GeneFichier.h"
#include "web/GenerationHtml.h"

#include "bench/GenerateurTable.h"

#include <QApplication>
#include <cstdio>
#include <tuple>

namespace {

// Splits on line ends and then tabs, and copies each cell as it is, without escaping: a line
// holding a and b becomes <tr><td>a</td><td>b</td></tr>. An empty text still gives one row with
// one empty cell.
QString Plancher(const QString& lignes) {
    QString html = QStringLiteral("<table>\r\n");
    for (const QString& ligne : lignes.split(QStringLiteral("\r\n"))) {
        html += QStringLiteral("<tr>");
        for (const QString& v : ligne.split('\t')) html += QStringLiteral("<td>") + v + QStringLiteral("</td>");
        html += QStringLiteral("</tr>\r\n");
    }
    return html + QStringLiteral("</table>");
}

} // namespace

int main(int argc, char** argv) {
    // Must come before QApplication is built, which is when Qt chooses its platform. It replaces
    // any value already in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dossier;
    PrepareProgramme(dossier);
    auto t = TableClientsTypee();
    for (const auto& a : t->ListeAttribut) a->Longueur = 10;
    t->ListeAttribut.Item(ClassTable::NomCleInterne)->LargeurColonne = 0;
    // TableVersHtml below receives the name "Clients" and not the table, so the table is
    // registered in the global list first.
    G_frmMain().G_ListeTables.Add(t, t->NomTable);
    const QString lignes = Enregistrements();
    std::printf("%d lignes de %lld champs\n", NbLignes, static_cast<long long>(t->ListeAttribut.Count()));

    qsizetype taille = 0;
    // The size is taken inside the timed function and kept in taille, which is printed before the
    // next measure overwrites it.
    Affiche("plancher (<tr><td> nus)", Chronometre([&] { taille = Plancher(lignes).size(); }));
    std::printf("  %lld caractères\n", static_cast<long long>(taille));
    Affiche("TableVersHtml (impression)", Chronometre([&] {
                taille = ModuleControleSaisie::TableVersHtml("Clients", lignes, false, nullptr, nullptr, true, nullptr,
                                                             true, false)
                             .size();
            }));
    std::printf("  %lld caractères\n", static_cast<long long>(taille));

    GeneFichier::Descripteur d{"M", "Doc", ".RTF", {}, "C"};
    QString rtf = QStringLiteral("{\\rtf1\\ansi "), htm = QStringLiteral("<html><body>");
    for (int i = 0; i < 30; ++i) {
        // Each reference is paired with a two-digit marker, the same one written into both
        // templates: for i = 7, A7 goes with %M07% and the RTF line reads "Champ 7 : %M07%".
        d.paires.append({QStringLiteral("A%1").arg(i), QStringLiteral("%M%1%").arg(i, 2, 10, QLatin1Char('0'))});
        rtf += QStringLiteral("Champ %1 : %M%2%\\par\r\n").arg(i).arg(i, 2, 10, QLatin1Char('0'));
        htm += QStringLiteral("<p>Champ %1 : %M%2%</p>\r\n").arg(i).arg(i, 2, 10, QLatin1Char('0'));
    }
    rtf += '}';
    htm += QStringLiteral("</body></html>");
    const auto valeur = [](const QString& r) { return QString::fromUtf8("Valeur é ") + r; };
    for (const auto& [nom, texte, ext] : {std::tuple{"RTF", rtf, ".RTF"}, std::tuple{"HTM", htm, ".htm"}}) {
        d.extension = QString::fromLatin1(ext);
        qsizetype total = 0;
        // The init capture is there because C++17 doesn't let a lambda capture a structured
        // binding. It costs little, as the QString copy shares its characters.
        Affiche((QByteArray("1000 copies ") + nom).constData(), Chronometre([&, texte = texte] {
                    for (int i = 0; i < 1000; ++i) {
                        QString copie = texte;
                        // Without detach the copy would only share the template's characters, and
                        // the loop would measure a reference count instead of a real copy.
                        copie.detach();
                        total += copie.size();
                    }
                }));
        const Mesure fusions = Chronometre([&, texte = texte] {
            for (int i = 0; i < 1000; ++i) total += GeneFichier::Fusionne(texte, d, valeur, "01/01/26").size();
        });
        Affiche((QByteArray("1000 fusions ") + nom).constData(), fusions);
        // The grid's keyword pass: the 30 keywords' texts gathered, then one pass a document.
        MotsClesGabarit::Remplacements r;
        // Filled once, outside the timing, while Fusionne is handed the pairs and the valeur
        // function at every merge. The two measures therefore differ by more than the replacement
        // itself.
        for (const auto& [reference, marqueur] : d.paires) r.Ajoute(marqueur, valeur(reference));
        const Mesure passes = Chronometre([&, texte = texte] {
            for (int i = 0; i < 1000; ++i) {
                // A new buffer for each document, loaded with the template again, because Applique
                // works on the buffer itself and the markers must be there for every pass.
                TamponTexte tampon;
                tampon.Charge(texte);
                r.Applique(tampon);
                total += tampon.Source().size();
            }
        });
        Affiche((QByteArray("1000 passes mots clés ") + nom + " (plancher)").constData(), passes);
        // Shows how many times longer the merges take than the keyword passes, by minimum and then
        // by median: 30 ms against 20 ms gives 1.50.
        std::printf("%-50s %8.2f   (médianes %.2f)\n", (QByteArray("  fusions / passes mots clés ") + nom).constData(),
                    fusions.min / passes.min, fusions.mediane / passes.mediane);
    }
    return 0;
}
