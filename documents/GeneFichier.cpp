#include "documents/GeneFichier.h"

#include "core/ClassUneAdresse.h"
#include "core/Dates.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "core/services/DiversFichiers.h"
#include "documents/frmHTML.h"
#include "documents/frmLettre.h"
#include "engine/ControlBD.h"
#include "grid/FenetresTableur.h"
#include "grid/MotsClesGabarit.h"
#include "grid/liaison/frmEditTableFils.h"
#include "platform/Messages.h"
#include "platform/texteriche/AnalyseRtf.h"
#include "platform/texteriche/TamponTexte.h"
#include "recordform/ControlInfo.h"

#include <QApplication>
#include <QDate>
#include <QUrl>
#include <stdexcept>

namespace GeneFichier {

namespace {

constexpr int MaxPaires = 21;

QString EchappeHtml(const QString& texte) {
    QString r;
    for (const QChar c : texte.toHtmlEscaped()) {
        if (c == u'\'') r += QLatin1String("&#39;");
        // Beyond Latin-1 the page's write gives the reference (Codec::Forme::Page).
        else if (c.unicode() > 0x7E && c.unicode() <= 0xFF) r += "&#" + QString::number(c.unicode()) + ';';
        else r += c;
    }
    return r;
}

bool EstPage(const QString& extension) {
    const QString e = extension.toUpper();
    return e == QLatin1String(".HTM") || e == QLatin1String(".HTML");
}

} // namespace

std::optional<Descripteur> LitDescripteur(const QString& desc) {
    const QStringList champs = desc.split(':');
    if (champs.isEmpty() || champs.at(0) != QLatin1String("GENE_FICHIER") || champs.size() < 4) return std::nullopt;
    const QStringList table = champs.at(1).split(';');
    if (table.size() < 3) return std::nullopt;
    Descripteur d{table.at(0), table.at(1), table.at(2), {}, champs.at(3)};
    if (!champs.at(2).isEmpty()) {
        const QStringList paires = champs.at(2).split(';');
        if (paires.size() > MaxPaires) throw std::invalid_argument("plus de 21 paires");
        for (const QString& p : paires) {
            const QStringList morceaux = p.split('>');
            if (morceaux.size() < 2) throw std::invalid_argument("paire sans >");
            d.paires.append({morceaux.at(0), morceaux.at(1)});
        }
    }
    return d;
}

QString Fusionne(QString texte, const Descripteur& d, const std::function<QString(const QString&)>& valeur,
                 const QString& date) {
    const bool page = EstPage(d.extension);
    // Every marker's value gathered, then one pass over the document, as the grid's keywords:
    // a value is text in the document, never searched again for a marker, never page
    // markup, and the RTF buffer writes it escaped.
    MotsClesGabarit::Remplacements remplacements;
    for (const auto& [reference, marqueur] : d.paires) {
        if (marqueur.isEmpty()) continue;
        QString v = valeur(reference);
        if (page) v = EchappeHtml(v);
        remplacements.Ajoute(marqueur, v);
    }
    remplacements.Ajoute(QStringLiteral("*DATE*"), date);
    TamponTexte tampon;
    tampon.Charge(texte);
    if (remplacements.Applique(tampon) == 0) return texte;
    return tampon.Source();
}

QString Execute(const QString& desc, SourceValAttrGeneral& source,
                const std::function<QString(ClassTable& table_modeles)>& choix,
                const std::function<void(const Descripteur&, const QString& chemin)>& affiche) {
    try {
        const std::optional<Descripteur> d = LitDescripteur(desc);
        if (!d) return QString();
        const auto* trouvee = G_frmMain().G_ListeTables.Find(d->table);
        if (!trouvee || !*trouvee) throw std::runtime_error("table des modèles absente");
        ClassTable& modeles = **trouvee;
        const QString selection = choix(modeles);
        if (selection.isEmpty()) return QString();
        const QStringList valeurs = selection.split('\t');
        const auto* attr = modeles.ListeAttribut.Find(d->attribut);
        if (!attr || !*attr) throw std::runtime_error("attribut absent");
        const QString numero = valeurs.value((*attr)->indice - 1);
        // Only a document number or a plain name may reach the path.
        if (!ControlBD::EstNoInstance(numero) && !ControlBD::EstNomSimple(numero)) throw std::runtime_error("numéro");
        const QString app = G_frmMain().G_AppPath;
        const auto texte = Disque::LitTexte(app + '\\' + modeles.dossier + "\\Documents\\D" + numero + d->extension);
        if (!texte) throw std::runtime_error("modèle absent");
        if (d->extension.toUpper() == QLatin1String(".RTF") && !TexteRiche::EstRtf(*texte))
            throw std::runtime_error("modèle RTF illisible");
        const QString date = Dates::NormaliseDate(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        const QString fusion = Fusionne(*texte, *d, [&](const QString& reference) {
            return source.GetValAttrGeneral(reference, QStringLiteral("STRING"), QString()).toString();
        }, date);
        const QString chemin = app + '\\' + d->cible + d->extension;
        // Written whole: a failure leaves the former document as it was.
        const bool ecrit = EstPage(d->extension) ? Disque::EcritTexte(chemin, fusion, Codec::Forme::Page)
                                                 : Disque::EcritTexte(chemin, fusion);
        if (!ecrit) throw std::runtime_error("écriture");
        affiche(*d, chemin);
    } catch (const std::exception&) {
        Plateforme::MsgBox(QStringLiteral("Erreur callback GeneFichier"), Plateforme::Boutons::OK,
                           QStringLiteral("Attention"));
    }
    return QString();
}

QString GeneFichierFiche(ClassTable& table, const QString& desc) {
    // The form whose button ran: the one shown on this table.
    ControlInfo* fiche = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* c = qobject_cast<ControlInfo*>(w); c && c->TableFiche().get() == &table && (!fiche || c->isVisible()))
            fiche = c;
    if (!fiche) return QString();
    const auto choix = [](ClassTable& modeles) {
        ArgsTableFils a;
        a.mode_fonctionnement = QStringLiteral("GENE_FICHIER");
        a.lib_table = modeles.Libelle;
        a.nom_table = modeles.NomTable;
        ClassUneAdresse sortie;
        frmEditTableFils::Ouvre(a, sortie);
        return sortie.Selection;
    };
    const auto affiche = [](const Descripteur& d, const QString& chemin) {
        const QString ext = d.extension.toUpper();
        if (ext == QLatin1String(".RTF")) {
            frmLettre f(G_frmMain().Fenetre);
            f.Initialisation(*G_frmMain().G_Application, d.cible, QStringLiteral("RTF"), false);
            f.exec();
        } else if (ext == QLatin1String(".HTM")) {
            frmHTML f(G_frmMain().Fenetre);
            QString page = d.cible;
            f.Initialisation(page, false, QString(), false, true);
            f.exec();
        } else {
            // Any other kind: the file written, never a page of the same name.
            frmHTML f(G_frmMain().Fenetre);
            f.InitialisationURL(QUrl::fromLocalFile(Disque::Local(chemin)).toString());
            f.exec();
        }
    };
    return Execute(desc, *fiche, choix, affiche);
}

} // namespace GeneFichier
