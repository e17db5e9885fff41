#include "exchange/ImportDevis.h"

#include "core/Nombres.h"
#include "core/modele/ClassAttribut.h"
#include "core/modele/ClassTable.h"
#include "exchange/frmImportProDevis.h"
#include "grid/ControlTableur.h"
#include "grid/FonctionsTableur.h"

#include <QApplication>
#include <cmath>

namespace ImportDevis {

namespace {

const QChar Sep = QChar(0x00A4);

// A value as a sub-table or row cell: the separators of rows and cells become blanks.
QString Propre(QString v) {
    for (const QChar c : {QChar(u'|'), Sep, QChar(u'\t'), QChar(u'\r'), QChar(u'\n')}) v.replace(c, QLatin1Char(' '));
    return v;
}

bool Nombre(const QString& v, double& d) {
    bool ok = false;
    d = Nombres::Lit(v, &ok);
    return ok;
}

QString Deux(double v) { return Nombres::Format(v, QStringLiteral("0.00")); }

struct ValeurEntete {
    int position;
    const char* nom;
    const char* prefixe;
};
const ValeurEntete Entetes[] = {
    {6, "NoClient", "PD"},  {7, "Prefixe", ""},    {10, "Adresse1", ""},  {11, "Adresse2", ""},
    {12, "CP", ""},         {13, "Ville", ""},     {15, "Tel", ""},       {16, "Fax", ""},
    {17, "TeP", ""},        {18, "Email", ""},     {21, "Provenance", ""}, {25, "ModeRegl", ""},
    {30, "NoDocument", "PD"}, {31, "Date", ""},    {39, "Chantier", ""},  {40, "Commercial", ""},
};

} // namespace

QString EnteteArticles() {
    return QStringLiteral("EnTeTe:Reference¤Designation¤Dimensions¤Marque¤Fournisseur¤RefFourn¤PF¤PU¤Qte¤Unite¤"
                          "MontantPA¤MontantHT¤MB¤TxTVA¤TxTVAImp¤MontantTVA¤TVA196¤TVA55");
}

QString SeparateurArticles() { return QStringLiteral("SePaRaTeUr:") + QString(13, Sep); }

QStringList LigneArticle(const QStringList& f, QChar decimal) {
    // A line too short for a position leaves its cell empty.
    const auto p = [&](int i) { return i < f.size() ? Propre(f.at(i)) : QString(); };
    QStringList c(18);
    const bool article = p(1) == QLatin1String("ART");
    QString qte, pu, pf, code;
    if (article) {
        c[0] = p(62);
        c[1] = QStringLiteral("<B>") + p(63) + QStringLiteral("</B>");
        c[2] = p(64);
        c[4] = p(72);
        qte = p(65);
        if (qte.endsWith(QLatin1String(".0000"))) qte.chop(5);
        pu = p(67);
        pf = p(68);
        code = p(56);
    } else {
        c[1] = p(63);
    }
    if (decimal == QLatin1Char(',')) {
        for (QString* v : {&qte, &pu, &pf}) v->replace(QLatin1Char('.'), QLatin1Char(','));
    }
    double dq = 0, dpu = 0, dpf = 0, dpa = 0, dht = 0, taux = 0, dcode = 0;
    QString pa, ht, mb, tva, tva196, tva55;
    if (Nombre(qte, dq) && Nombre(pf, dpf)) pa = Deux(dq * dpf);
    if (Nombre(pu, dpu) && Nombre(qte, dq)) {
        if (dpu == 0 && dq == 0) {
            pu.clear();
            qte.clear();
        } else {
            pu = Deux(dpu);
            ht = Deux(dq * Nombres::Lit(pu));
        }
    }
    if (Nombre(pa, dpa) && Nombre(ht, dht)) mb = Deux(dht - dpa);
    QString txt = code;
    if (Nombre(code, dcode)) {
        const int entier = int(std::trunc(dcode));
        txt = Nombres::Format(entier == 2 ? 5.5 : 19.6, QStringLiteral("0.0"));
    }
    if (Nombre(ht, dht) && Nombre(txt, taux)) {
        tva = Deux(dht * taux / 100);
        if (Nombres::Format(taux, QStringLiteral("0.0")) == QLatin1String("19,6")) tva196 = tva;
        else if (Nombres::Format(taux, QStringLiteral("0.0")) == QLatin1String("5,5")) tva55 = tva;
    }
    c[6] = pf;
    c[7] = pu;
    c[8] = qte;
    c[10] = pa;
    c[11] = ht;
    c[12] = mb;
    c[13] = txt;
    c[14] = txt;
    c[15] = tva;
    c[16] = tva196;
    c[17] = tva55;
    return c;
}

QHash<QString, QString> ChargeDevis(const QString& texte, QChar decimal) {
    QHash<QString, QString> v;
    const auto prend = [&](const char* nom, const QString& valeur) {
        const QString cle = QString::fromLatin1(nom).toLower();
        if (!valeur.isEmpty() && !v.contains(cle)) v.insert(cle, Propre(valeur));
    };
    QString articles = EnteteArticles();
    QString groupe;
    for (const QString& ligne : texte.split(QStringLiteral("\r\n"))) {
        const QStringList f = ligne.split(QLatin1Char('|'));
        if (f.size() < 2) continue;
        const auto p = [&](int i) { return i < f.size() ? f.at(i) : QString(); };
        for (const ValeurEntete& e : Entetes)
            if (!p(e.position).isEmpty()) prend(e.nom, QLatin1String(e.prefixe) + p(e.position));
        if (!p(8).isEmpty()) prend("NomPrenom", p(8) + QLatin1Char(' ') + p(9));
        if (!p(58).isEmpty()) {
            QString a = p(58);
            if (decimal == QLatin1Char(',')) a.replace(QLatin1Char('.'), QLatin1Char(','));
            double d = 0;
            prend("Acompte", Nombre(a, d) ? Deux(d) : a);
        }
        // A line without a grouping value always starts a group.
        if (f.size() <= 2 || p(2) != groupe) articles += QLatin1Char('|') + SeparateurArticles();
        articles += QLatin1Char('|') + LigneArticle(f, decimal).join(Sep);
        groupe = p(2);
    }
    v.insert(QStringLiteral("articles"), articles);
    return v;
}

QString LigneDevis(const ClassTable& table, const QString& nouvelle, const QHash<QString, QString>& valeurs) {
    QStringList c = nouvelle.split(QLatin1Char('\t'));
    for (qsizetype i = 0; i < table.ListeAttribut.Count() && i < c.size(); ++i) {
        const QString v = valeurs.value(table.ListeAttribut.at(i)->Nom.toLower());
        if (!v.isEmpty()) c[i] = v;
    }
    return c.join(QLatin1Char('\t'));
}

QString LitDossier(const QString& texte) {
    QString dossier;
    for (const QString& l : texte.split(QStringLiteral("\r\n"))) {
        const QStringList p = l.split(QLatin1Char('\t'));
        if (p.size() >= 2 && p.at(0) == QLatin1String("PATH_PRODEVIS")) dossier = p.at(1);
    }
    return dossier;
}

QString TexteParametres(const QString& dossier) { return QStringLiteral("PATH_PRODEVIS\t") + dossier + QStringLiteral("\r\n"); }

QString MessageFin(int traites, int illisibles) {
    QString m = QStringLiteral("Génération terminée !! (") + QString::number(traites) +
                (traites == 1 ? QStringLiteral(" fichier a été traité)") : QStringLiteral(" fichiers ont été traités)"));
    if (illisibles > 0)
        m += QStringLiteral("\r\n") + QString::number(illisibles) +
             (illisibles == 1 ? QStringLiteral(" fichier n'a pas pu être lu et reste dans le dossier.")
                              : QStringLiteral(" fichiers n'ont pas pu être lus et restent dans le dossier."));
    return m;
}

void ImportProDevis(ControlTableur& tableur, const ArgsRappel&) {
    if (!tableur.G_Table) return;
    frmImportProDevis f(&tableur, tableur.window());
    f.Initialisation(tableur.G_Table);
    // The grid's hourglass is for the opening: the user works in the dialog.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    f.exec();
    QApplication::restoreOverrideCursor();
}

void Installe() { G_FonctionsTableur().rappels[QStringLiteral("ImportProDevis")] = &ImportProDevis; }

void Retire() { G_FonctionsTableur().rappels.remove(QStringLiteral("ImportProDevis")); }

} // namespace ImportDevis
