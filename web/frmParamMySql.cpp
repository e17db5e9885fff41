/*
 * Edits the MySQL settings of two databases side by side and writes them back to the application
 * object. The constructor builds two identical frames, and index 0 or 1 then selects the frame,
 * its widgets and its settings everywhere. Initialisation has to run before anything can be saved,
 * since it supplies the object to fill. Loading and saving walk the same table of links between
 * fields and settings, so the two directions cannot drift apart. OK saves and closes, while a
 * frame's schema button saves first and then opens the schema window for that database.
 */
#include "web/frmParamMySql.h"

#include "core/EtatApplication.h"
#include "core/modele/ClassApplication.h"
#include "core/services/Look.h"
#include "engine/ControlBD.h"
#include "platform/Couleurs.h"
#include "platform/fenetres/Fond.h"
#include "platform/fenetres/Saisies.h"
#include "web/ControlBD_MySql.h"
#include "web/frmSchemaMySql.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Each text field and its member, for INTRANET then INTERNET.
using Membre = QString ClassApplication::*;
// Both halves are pointers to members: they name a field without holding an object, and yield a
// widget or a setting once applied with .* to bd[i] or to the application.
struct Lien {
    QLineEdit* frmParamMySql::Champs::*champ;
    Membre membre[2];
};
using A = ClassApplication;
using C = frmParamMySql::Champs;
// Loading and saving loop over these rows, so a new text setting needs a row here and a line edit
// created in the constructor, because the loops dereference the pointer of each row. With i = 1,
// the first row ties bd[1].Serveur to ServeurSqlInt.
const Lien Liens[] = {
    {&C::Serveur, {&A::ServeurSql, &A::ServeurSqlInt}},
    {&C::PathInterface, {&A::PathInterface, &A::PathInterfaceInt}},
    {&C::Base, {&A::BaseSql, &A::BaseSqlInt}},
    {&C::Login, {&A::LoginSql, &A::LoginSqlInt}},
    {&C::MotDePasse, {&A::PasswordSql, &A::PasswordSqlInt}},
    {&C::PhpExtraction, {&A::PhpExtraction, &A::PhpExtractionInt}},
    {&C::PhpMaj, {&A::PhpMaj, &A::PhpMajInt}},
    {&C::PhpExport, {&A::PhpExport, &A::PhpExportInt}},
    {&C::PhpSchema, {&A::PhpSchema, &A::PhpSchemaInt}},
    {&C::PhpDump, {&A::PhpDump, &A::PhpDumpInt}},
    {&C::PathOutils, {&A::PathOutils, &A::PathOutilsInt}},
};
// Kept out of Liens because its widget is a combo box, read and set through other calls than a
// line edit. The index is the same: 0 INTRANET, 1 INTERNET.
const Membre Types[2] = {&A::TypeServeur, &A::TypeServeurInt};

} // namespace

frmParamMySql::frmParamMySql(ControlBD& bd_, QWidget* parent) : QDialog(parent), m_bd(bd_) {
    setWindowTitle(QStringLiteral("Paramètres MySql"));
    auto* principal = new QVBoxLayout(this);
    auto* cadres = new QHBoxLayout;
    principal->addLayout(cadres);
    const char* titres[2] = {"BD MySql INTRANET", "BD MySql INTERNET"};
    const char* libelles[2] = {"BASE DE DONNEES INTRANET", "BASE DE DONNEES INTERNET"};
    for (int i = 0; i < 2; ++i) {
        auto* cadre = new QGroupBox(QString::fromLatin1(titres[i]), this);
        // Without this the frame would not paint the Window colour that Initialisation puts in its
        // palette.
        cadre->setAutoFillBackground(true);
        auto* v = new QVBoxLayout(cadre);
        v->addWidget(new QLabel(QString::fromLatin1(libelles[i]), cadre));
        auto* f = new QFormLayout;
        v->addLayout(f);
        // Appends a row to the current frame's form, so the order of the calls below is the order
        // on screen.
        const auto ligne = [&](const QString& libelle) {
            auto* e = new QLineEdit(cadre);
            f->addRow(libelle, e);
            return e;
        };
        Champs& c = bd[i];
        c.Serveur = ligne(QStringLiteral("Serveur"));
        c.Type = new QComboBox(cadre);
        c.Type->addItems({QStringLiteral("LOCAL"), QStringLiteral("DISTANT")});
        f->addRow(QStringLiteral("Type"), c.Type);
        c.PathInterface = ligne(QStringLiteral("Path interface"));
        c.Base = ligne(QStringLiteral("Base"));
        c.Login = ligne(QStringLiteral("Login"));
        c.MotDePasse = ligne(QStringLiteral("Mot de passe"));
        c.MotDePasse->setEchoMode(QLineEdit::Password);
        c.PhpExtraction = ligne(QStringLiteral("Php extraction"));
        c.PhpMaj = ligne(QStringLiteral("Php mise à jour"));
        c.PhpExport = ligne(QStringLiteral("Php export"));
        c.PhpSchema = ligne(QStringLiteral("Php schéma"));
        c.PhpDump = ligne(QStringLiteral("Php dump"));
        c.PathOutils = ligne(QStringLiteral("Path outils"));
        MajSchema[i] = new QPushButton(QStringLiteral("Mettre à jour le schéma"), cadre);
        v->addWidget(MajSchema[i]);
        // The index is captured by value: the click comes long after the loop variable is gone.
        connect(MajSchema[i], &QPushButton::clicked, this, [this, i] { MajSchema_Click(i); });
        cadres->addWidget(cadre);
    }
    ModeTraceMySql = new QCheckBox(QStringLiteral("Mode Trace MySql"), this);
    ModeTraceFTP = new QCheckBox(QStringLiteral("Mode Trace FTP"), this);
    principal->addWidget(ModeTraceMySql);
    principal->addWidget(ModeTraceFTP);
    auto* boutons = new QHBoxLayout;
    Valider = new QPushButton(QStringLiteral("OK"), this);
    Annuler = new QPushButton(QStringLiteral("Annuler"), this);
    boutons->addStretch();
    boutons->addWidget(Valider);
    boutons->addWidget(Annuler);
    principal->addLayout(boutons);
    connect(Valider, &QPushButton::clicked, this, [this] {
        EnregistreParametresMySql();
        accept();
    });
    connect(Annuler, &QPushButton::clicked, this, &QDialog::reject);
}

// Keeps the address of appli for later saves, so the object must outlive the window.
void frmParamMySql::Initialisation(ClassApplication& appli) {
    m_appli = &appli;
    Plateforme::FondUni(this, Couleurs::VersQColor(Look::CouleurFondFenetre()));
    for (QGroupBox* g : findChildren<QGroupBox*>()) {
        QPalette p = g->palette();
        p.setColor(QPalette::Window, Couleurs::VersQColor(Look::CouleurFondPanneau()));
        g->setPalette(p);
    }
    const QString look = Look::LookEnCours();
    if (look == QLatin1String("2016") || look == QLatin1String("2014") || look == QLatin1String("2013"))
        for (QCheckBox* c : {ModeTraceMySql, ModeTraceFTP}) c->setStyleSheet(QStringLiteral("color: black"));
    // An unknown or empty type is replaced in appli itself, before the combo boxes are set.
    // setCurrentText ignores a text missing from a fixed list, so an empty INTERNET type would
    // otherwise show the first entry, LOCAL, instead of its default, DISTANT.
    if (appli.TypeServeur != QLatin1String("DISTANT") && appli.TypeServeur != QLatin1String("LOCAL"))
        appli.TypeServeur = QStringLiteral("LOCAL");
    if (appli.TypeServeurInt != QLatin1String("DISTANT") && appli.TypeServeurInt != QLatin1String("LOCAL"))
        appli.TypeServeurInt = QStringLiteral("DISTANT");
    for (int i = 0; i < 2; ++i) {
        bd[i].Type->setCurrentText(appli.*Types[i]);
        for (const Lien& l : Liens) (bd[i].*l.champ)->setText(appli.*l.membre[i]);
    }
    ModeTraceMySql->setChecked(appli.ModeTraceMySql);
    ModeTraceFTP->setChecked(appli.ModeTraceFTP);
    Plateforme::MontreDebuts(*this);
}

// Does nothing before Initialisation. The members are all filled before SaveParametres and
// PlaceBasesPermises, because both receive the object and not the widgets.
void frmParamMySql::EnregistreParametresMySql() {
    if (!m_appli) return;
    ClassApplication& a = *m_appli;
    for (int i = 0; i < 2; ++i) {
        a.*Types[i] = bd[i].Type->currentText();
        for (const Lien& l : Liens) a.*l.membre[i] = (bd[i].*l.champ)->text();
    }
    a.ModeTraceMySql = ModeTraceMySql->isChecked();
    a.ModeTraceFTP = ModeTraceFTP->isChecked();
    m_bd.SaveParametres(a);
    // The server pages reach only the databases these settings name.
    ControlBD_MySql::PlaceBasesPermises(a);
}

void frmParamMySql::MajSchema_Click(int index) {
    // The schema window works from the application's settings and not from these fields, so what
    // was just typed has to be stored first. These values stay saved even if this window is then
    // left with Annuler.
    EnregistreParametresMySql();
    frmSchemaMySql s(this);
    s.Initialisation(index == 0 ? QStringLiteral("INTRANET") : QStringLiteral("INTERNET"));
    s.exec();
}

void frmParamMySql::Ouvre(ClassApplication& appli) {
    if (!G_frmMain().ControlBD) return;
    // The window lives on the stack and exec() blocks until it closes, so its references to the
    // database control and to appli are needed for this call alone. Without a database control,
    // nothing opens.
    frmParamMySql d(*G_frmMain().ControlBD, G_frmMain().Fenetre);
    d.Initialisation(appli);
    d.exec();
}
