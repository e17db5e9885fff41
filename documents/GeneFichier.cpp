#include "documents/GeneFichier.h"

#include "core/ClassUneAdresse.h"
#include "core/Dates.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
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
#include <cerrno>
#include <stdexcept>
#include <string>

namespace GeneFichier {

namespace {

constexpr int MaxPaires = 21;

// A value as text of a page or of an XML kind: markup characters as entities (the quotes too,
// for attributes). A page's write gives the references beyond Latin-1 (Codec::Forme::Page);
// in XML every character beyond ASCII is a numeric reference, whatever encoding the document
// declares, and a control character XML cannot hold is dropped.
QString Echappe(const QString& texte, bool xml) {
    QString r;
    const QString echappe = texte.toHtmlEscaped();
    for (qsizetype i = 0; i < echappe.size(); ++i) {
        const QChar c = echappe[i];
        if (c == u'\'') {
            r += QLatin1String("&#39;");
        } else if (xml && c.isHighSurrogate() && i + 1 < echappe.size() && echappe[i + 1].isLowSurrogate()) {
            r += "&#" + QString::number(QChar::surrogateToUcs4(c, echappe[i + 1])) + ';';
            ++i;
        } else if (xml && c.isSurrogate()) {
            // Half a character: nothing XML can name.
        } else if (c.unicode() > 0x7E && (xml || c.unicode() <= 0xFF)) {
            r += "&#" + QString::number(c.unicode()) + ';';
        } else if (!(xml && c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r')) {
            r += c;
        }
    }
    return r;
}

} // namespace

Genre GenreDe(const QString& extension) {
    static const QStringList xml = {".SVG", ".XML", ".XHTML", ".XHT", ".XSL", ".XSLT"};
    const QString e = extension.toUpper();
    if (e == QLatin1String(".HTM") || e == QLatin1String(".HTML")) return Genre::Page;
    if (e == QLatin1String(".RTF")) return Genre::Rtf;
    if (xml.contains(e)) return Genre::Xml;
    return Genre::Texte;
}

std::optional<Descripteur> LitDescripteur(const QString& desc) {
    const QStringList champs = desc.split(':');
    if (champs.isEmpty() || champs.at(0) != QLatin1String("GENE_FICHIER") || champs.size() < 4) return std::nullopt;
    const QStringList table = champs.at(1).split(';');
    if (table.size() < 3) return std::nullopt;
    Descripteur d{table.at(0), table.at(1), table.at(2), {}, champs.at(3)};
    if (!champs.at(2).isEmpty()) {
        const QStringList paires = champs.at(2).split(';');
        if (paires.size() > MaxPaires)
            throw std::invalid_argument("Le bouton donne plus de 21 remplacements (" + std::to_string(paires.size()) + ").");
        for (const QString& p : paires) {
            const QStringList morceaux = p.split('>');
            if (morceaux.size() < 2)
                throw std::invalid_argument(QString::fromUtf8("Le remplacement « %1 » n'a pas de « > ».").arg(p).toStdString());
            d.paires.append({morceaux.at(0), morceaux.at(1)});
        }
    }
    return d;
}

QString Fusionne(QString texte, const Descripteur& d, const std::function<QString(const QString&)>& valeur,
                 const QString& date) {
    const Genre genre = GenreDe(d.extension);
    // Every marker's value gathered, then one pass over the document, as the grid's keywords:
    // a value is text in the document, never searched again for a marker, never markup of
    // the document's kind, and the RTF buffer writes it escaped.
    MotsClesGabarit::Remplacements remplacements;
    for (const auto& [reference, marqueur] : d.paires) {
        if (marqueur.isEmpty()) continue;
        QString v = valeur(reference);
        if (genre == Genre::Page || genre == Genre::Xml) v = Echappe(v, genre == Genre::Xml);
        remplacements.Ajoute(marqueur, v);
    }
    remplacements.Ajoute(QStringLiteral("*DATE*"), date);
    TamponTexte tampon;
    tampon.Charge(texte);
    if (remplacements.Applique(tampon) == 0) return texte;
    return tampon.Source();
}

namespace {

// What failed, as the user is told it under the operation's own message.
struct Echec : std::runtime_error {
    explicit Echec(const QString& cause) : std::runtime_error(cause.toStdString()) {}
};

QString Cite(const QString& texte) { return QString::fromUtf8("« ") + texte + QString::fromUtf8(" »"); }

void Dit(const QString& cause) {
    Plateforme::MsgBox(QStringLiteral("Erreur callback GeneFichier") +
                           (cause.isEmpty() ? QString() : QStringLiteral("\r\n") + cause),
                       Plateforme::Boutons::OK, QStringLiteral("Attention"));
}

} // namespace

QString Execute(const QString& desc, SourceValAttrGeneral& source,
                const std::function<QString(ClassTable& table_modeles)>& choix,
                const std::function<void(const Descripteur&, const QString& chemin)>& affiche) {
    try {
        std::optional<Descripteur> d;
        try {
            d = LitDescripteur(desc);
        } catch (const std::invalid_argument& e) {
            throw Echec(QString::fromUtf8(e.what()));
        }
        if (!d) return QString();
        const auto* trouvee = G_frmMain().G_ListeTables.Find(d->table);
        if (!trouvee || !*trouvee)
            throw Echec(QString::fromUtf8("La table des modèles ") + Cite(d->table) + QString::fromUtf8(" n'existe pas."));
        ClassTable& modeles = **trouvee;
        const QString selection = choix(modeles);
        if (selection.isEmpty()) return QString();
        const QStringList valeurs = selection.split('\t');
        const auto* attr = modeles.ListeAttribut.Find(d->attribut);
        if (!attr || !*attr)
            throw Echec(QString::fromUtf8("Le champ ") + Cite(d->attribut) +
                        QString::fromUtf8(" n'existe pas dans la table des modèles ") + Cite(d->table) + '.');
        const QString numero = valeurs.value((*attr)->indice - 1);
        // Only a document number or a plain name may reach the path.
        if (!ControlBD::EstNoInstance(numero) && !ControlBD::EstNomSimple(numero))
            throw Echec(QString::fromUtf8("Le modèle choisi n'a pas de numéro de document valable (") + Cite(numero) +
                        ").");
        const QString app = G_frmMain().G_AppPath;
        const QString modele = app + '\\' + modeles.dossier + "\\Documents\\D" + numero + d->extension;
        if (!Disque::EstFichier(modele)) throw Echec(QString::fromUtf8("Modèle absent : ") + modele);
        errno = 0;
        const auto texte = Disque::LitTexte(modele);
        if (!texte) throw Echec(QString::fromUtf8("Modèle illisible : ") + modele + " (" + Disque::CauseErreur(errno) + ')');
        if (d->extension.toUpper() == QLatin1String(".RTF") && !TexteRiche::EstRtf(*texte))
            throw Echec(QString::fromUtf8("Modèle illisible : ") + modele + QString::fromUtf8(" (ce n'est pas un document RTF)"));
        const QString date = Dates::NormaliseDate(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        const QString fusion = Fusionne(*texte, *d, [&](const QString& reference) {
            return source.GetValAttrGeneral(reference, QStringLiteral("STRING"), QString()).toString();
        }, date);
        const QString chemin = Divers::CheminNormalise(app + '\\' + d->cible + d->extension);
        // The document goes into the application folder, nowhere else.
        if (!Divers::EstDansDossier(chemin, app) || Divers::NomDuFichier(chemin).isEmpty() ||
            chemin == Divers::CheminNormalise(app))
            throw Echec(QString::fromUtf8("Document refusé : ") + d->cible + d->extension +
                        QString::fromUtf8(" n'est pas dans le dossier de l'application."));
        // Written whole: a failure leaves the former document as it was.
        const Genre genre = GenreDe(d->extension);
        const auto echec_ecriture = [&](const QString& cause) {
            return Echec(QString::fromUtf8("Le document n'a pas pu être écrit : ") + chemin + " (" + cause + ')');
        };
        if (genre == Genre::Rtf || genre == Genre::Texte) {
            bool ansi = false;
            Codec::VersAnsi(fusion, &ansi);
            if (!ansi) throw echec_ecriture(QString::fromUtf8("il tient un caractère que Windows-1252 ne connaît pas"));
        }
        errno = 0;
        const bool ecrit = genre == Genre::Page  ? Disque::EcritTexte(chemin, fusion, Codec::Forme::Page)
                           : genre == Genre::Xml ? Disque::EcritTexte(chemin, fusion, Codec::Forme::Xml)
                                                 : Disque::EcritTexte(chemin, fusion);
        if (!ecrit) throw echec_ecriture(Disque::CauseErreur(errno));
        affiche(*d, chemin);
    } catch (const Echec& e) {
        Dit(QString::fromUtf8(e.what()));
    } catch (const std::exception&) {
        Dit(QString());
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
        if (GenreDe(d.extension) == Genre::Rtf) {
            frmLettre f(G_frmMain().Fenetre);
            f.Initialisation(*G_frmMain().G_Application, d.cible, QStringLiteral("RTF"), false);
            f.exec();
            return;
        }
        if (d.extension.toUpper() == QLatin1String(".HTM")) {
            frmHTML f(G_frmMain().Fenetre);
            QString page = d.cible;
            f.Initialisation(page, false, QString(), false, true);
            f.exec();
            return;
        }
        // Any other kind: the file written (never a page of the same name), made from the
        // record's values, so shown as a record page: no script, nothing read beyond the
        // application folder, nothing fetched.
        frmHTML f(G_frmMain().Fenetre);
        f.InitialisationDocument(chemin);
        f.exec();
    };
    return Execute(desc, *fiche, choix, affiche);
}

} // namespace GeneFichier
