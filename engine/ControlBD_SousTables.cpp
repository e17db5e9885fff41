// A whole child table held in one field value: rows joined by "|", values by "¤", after a
// header row of the child's field names. "|" and "¤" inside values become "¦" and "ó".
#include "engine/ControlBD.h"

#include "core/modele/ClassTable.h"
#include "core/services/DiversFichiers.h"

namespace {

const QString FinLigne = QStringLiteral("\r\n");
const QString SepLigne = QStringLiteral("|");
const QString SepValeur = QString(QChar(0x00A4));     // ¤
const QString LigneAncienne = QString(QChar(0x00A6));  // ¦
const QString ValeurAncienne = QString(QChar(0x00F3)); // ó

QString Encode(QString texte) {
    texte.replace(FinLigne, SepLigne);
    texte.replace('\t', SepValeur);
    return texte;
}

// "|" -> CR LF, "¤" -> TAB; true when something changed.
bool Decode(QString& texte) {
    bool change = Divers::Remplace(texte, SepLigne, FinLigne);
    change = Divers::Remplace(texte, SepValeur, QStringLiteral("\t")) || change;
    return change;
}

} // namespace

QString ControlBD::SaveContenuUnChampTablo(const ClassTable& table_desc_tablo, QString& les_valeurs) {
    les_valeurs.replace(SepLigne, LigneAncienne);
    les_valeurs.replace(SepValeur, ValeurAncienne);
    les_valeurs = Encode(les_valeurs);
    return Encode(GetEnteteUneBD(table_desc_tablo)) + SepLigne + les_valeurs;
}

QString ControlBD::GetContenuUnChampTablo(const QString& tab_val_tablo, ClassTable& table_desc_tablo) {
    QString texte = tab_val_tablo;
    if (!Decode(texte)) {
        // The older form: "¦" between rows and "ó" between values.
        Divers::Remplace(texte, LigneAncienne, FinLigne);
        Divers::Remplace(texte, ValeurAncienne, QStringLiteral("\t"));
    }
    if (texte.isEmpty()) return QString();
    if (!texte.startsWith(QLatin1String("EnTeTe:"))) return texte;

    const QString entete = GetEnteteUneBD(table_desc_tablo) + FinLigne;
    QString lignes =
        texte.startsWith(entete) ? texte.mid(entete.size()) : ConvertiSchemaUneBD(table_desc_tablo, texte, false);

    const QString& filtre = table_desc_tablo.FiltreInitial;
    if (filtre.isEmpty()) return lignes;
    const QStringList parties = filtre.split('=');
    const int indice = parties.size() >= 2 ? GetIndiceAttribut(table_desc_tablo, parties.at(0)) : -1;
    // A filter that names no field of the child table selects nothing to leave out.
    if (indice <= 0) return lignes;
    const QString& valeur = parties.at(1);
    QStringList gardees;
    for (const QString& ligne : lignes.split(FinLigne)) {
        const QStringList valeurs = ligne.split('\t');
        if (indice - 1 < valeurs.size() && valeurs.at(indice - 1) == valeur) gardees.append(ligne);
    }
    return gardees.join(FinLigne);
}

QString ControlBD::ConvertiTABLO(ClassTable& la_table, const QString& contenu) {
    if (contenu.isEmpty() || !contenu.startsWith(QLatin1String("EnTeTe:"))) return contenu;
    QString texte = contenu;
    Decode(texte);
    const QString entete = GetEnteteUneBD(la_table) + FinLigne;
    if (texte.startsWith(entete)) return contenu;
    MessageStatut(QStringLiteral("Conversion schéma BD en cours ..."), false);
    QString converti;
    try {
        converti = Encode(entete + ConvertiSchemaUneBD(la_table, texte, true));
    } catch (...) {
        MessageStatut(QString(), false);
        throw;
    }
    MessageStatut(QString(), false);
    return converti;
}
