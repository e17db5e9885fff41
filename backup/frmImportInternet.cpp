#include "backup/frmImportInternet.h"

#include "backup/Courrier.h"
#include "backup/frmCompteMessagerie.h"
#include "backup/frmImportTable.h"
#include "core/Disque.h"
#include "core/EtatApplication.h"
#include "core/modele/ClassTable.h"
#include "core/services/Look.h"
#include "core/services/MultiUser.h"
#include "platform/Couleurs.h"
#include "platform/Messages.h"
#include "platform/grille/GrilleFlex.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

QString DossierPieces() {
    return G_frmMain().G_AppPath + '\\' + MultiUser::G_Utilisateur + QStringLiteral("\\messagerie_pieces");
}

QString Normalise(QString dossier) {
    dossier.replace('/', '\\');
    while (dossier.endsWith('\\')) dossier.chop(1);
    return dossier.toLower();
}

} // namespace

frmImportInternet::frmImportInternet(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Importation messagerie INTERNET"));
    QPalette p = palette();
    p.setColor(QPalette::Window, Couleurs::VersQColor(Look::CouleurFondFenetre()));
    setPalette(p);
    setAutoFillBackground(true);
    MSFlexGrid1 = new GrilleFlex(this);
    Valider = new QPushButton(QStringLiteral("Intégrer"), this);
    Quitter = new QPushButton(QStringLiteral("Annuler"), this);
    Compte = new QPushButton(QStringLiteral("Compte de messagerie..."), this);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(MSFlexGrid1, 1);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(Compte);
    boutons->addWidget(Valider);
    boutons->addWidget(Quitter);
    colonne->addLayout(boutons);
    // A new account shows its own mailbox.
    connect(Compte, &QPushButton::clicked, this, [this] {
        frmCompteMessagerie f(this);
        if (f.exec() != QDialog::Accepted) return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ChargeListeMessages();
        QApplication::restoreOverrideCursor();
    });
    connect(Valider, &QPushButton::clicked, this, &frmImportInternet::Valider_Click);
    connect(Quitter, &QPushButton::clicked, this, &QDialog::reject);
    resize(720, 360);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ChargeListeMessages();
    QApplication::restoreOverrideCursor();
}

QHash<QString, QString> frmImportInternet::Cles(const QString& corps) {
    QHash<QString, QString> cles;
    for (const QString& ligne : corps.split(QRegularExpression(QStringLiteral("\r\n|\n")))) {
        if (ligne.count('=') != 1) continue;
        const qsizetype i = ligne.indexOf('=');
        const QString cle = ligne.left(i);
        if (cle == QLatin1String("TYPE_MSG") || cle == QLatin1String("BD") || cle == QLatin1String("UTILISATEUR") ||
            cle == QLatin1String("TABLE"))
            cles[cle] = ligne.mid(i + 1);
    }
    return cles;
}

bool frmImportInternet::DossierInterieur(const QString& bd) {
    if (bd.isEmpty() || bd.startsWith('\\') || bd.startsWith('/') || bd.contains(':')) return false;
    for (const QString& partie : bd.split(QRegularExpression(QStringLiteral("[\\\\/]"))))
        if (partie == QLatin1String("..")) return false;
    for (QChar c : bd)
        if (c.unicode() < 0x20) return false;
    return true;
}

bool frmImportInternet::EstSujetEchange(const QString& sujet) { return sujet.left(9) == QLatin1String("MSG_APPLI"); }

void frmImportInternet::ChargeListeMessages() {
    QList<Courrier::Message> messages;
    const QString erreur = Courrier::Liste(Courrier::CompteUtilisateur(), DossierPieces(), messages);
    MSFlexGrid1->SetRows(1);
    MSFlexGrid1->SetCols(7);
    MSFlexGrid1->SetFixedRows(1);
    const int largeurs[] = {0, 1500, 2800, 4600, 0, 0, 0};
    for (int c = 0; c < 7; ++c) MSFlexGrid1->SetColWidth(c, largeurs[c]);
    for (const Courrier::Message& m : messages) {
        if (!EstSujetEchange(m.Sujet)) continue;
        const int r = MSFlexGrid1->Rows();
        MSFlexGrid1->SetRows(r + 1);
        const QString cellules[] = {m.Uid, m.Date, m.Expediteur, m.Sujet, m.PieceJointe, m.Corps, m.Adresse};
        for (int c = 0; c < 7; ++c) MSFlexGrid1->SetTextMatrix(r, c, cellules[c]);
    }
    if (!erreur.isEmpty()) Plateforme::MsgBox(erreur, Plateforme::Boutons::OK, QStringLiteral("Attention"));
}

void frmImportInternet::Valider_Click() {
    const int r = MSFlexGrid1->Row();
    if (r < 1) return;
    const QString uid = MSFlexGrid1->TextMatrix(r, 0), piece = MSFlexGrid1->TextMatrix(r, 4),
                  corps = MSFlexGrid1->TextMatrix(r, 5), adresse = MSFlexGrid1->TextMatrix(r, 6);
    if (piece.isEmpty() || corps.isEmpty()) return;
    const QHash<QString, QString> cles = Cles(corps);
    const QString bd = cles.value(QStringLiteral("BD"));
    if (cles.value(QStringLiteral("TYPE_MSG")) != QLatin1String("EXPORT_TABLE_COMPLETE") || !DossierInterieur(bd))
        return;
    // Only a table's own data folder takes a mailed cabinet: never the application folder.
    // Several tables may share the folder: the one the message names, else its only table.
    std::shared_ptr<ClassTable> nommee, seule;
    int du_dossier = 0;
    for (const auto& t : G_frmMain().G_ListeTables) {
        if (!t || t->dossier.isEmpty() || Normalise(t->dossier) != Normalise(bd)) continue;
        ++du_dossier;
        seule = t;
        if (t->NomTable == cles.value(QStringLiteral("TABLE"))) nommee = t;
    }
    const std::shared_ptr<ClassTable> table = nommee ? nommee : du_dossier == 1 ? seule : nullptr;
    if (!table) {
        Plateforme::MsgBox(QStringLiteral("Le dossier ") + bd + QStringLiteral(" n'est celui d'aucune table !!"),
                           Plateforme::Boutons::OK, QStringLiteral("Attention"));
        return;
    }
    if (Plateforme::MsgBox(QStringLiteral("IMPORTATION DE LA BASE DE DONNEES: ") + bd + QStringLiteral(" ?\r\n") +
                               QStringLiteral("Message envoyé par ") + adresse,
                           Plateforme::Boutons::OuiNon, QStringLiteral("Confirmation"), Plateforme::Reponse::Non) != Plateforme::Reponse::Oui)
        return;
    // Shown in the main grid, the table is opened for writing and locked by this user.
    G_frmMain().AfficheTable(table->NomTable, true, true, false);
    QStringList ignores;
    const QString erreur = frmImportTable::RemplaceTable(piece, table, &ignores);
    if (!erreur.isEmpty()) {
        Plateforme::MsgBox(erreur + frmImportTable::FichiersIgnores(*table, ignores), Plateforme::Boutons::OK,
                           QStringLiteral("Attention"));
        return;
    }
    const QString suppression = Courrier::Supprime(Courrier::CompteUtilisateur(), uid);
    Disque::Supprime(piece);
    if (!suppression.isEmpty()) {
        Plateforme::MsgBox(QStringLiteral("Erreur lors de l'integration du message !!\r\n") + suppression,
                           Plateforme::Boutons::OK, QStringLiteral("Attention"));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ChargeListeMessages();
    QApplication::restoreOverrideCursor();
    Plateforme::MsgBox(QStringLiteral("IMPORT TERMINE !!") + frmImportTable::FichiersIgnores(*table, ignores),
                       Plateforme::Boutons::OK, QStringLiteral(" "));
}

void frmImportInternet::Ouvre() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    frmImportInternet f(G_frmMain().Fenetre);
    QApplication::restoreOverrideCursor();
    f.exec();
}
