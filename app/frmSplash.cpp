#include "app/frmSplash.h"

#include "controls/SiteFabricant.h"
#include "app/VersionProgramme.h"
#include "core/services/Look.h"
#include "core/modele/ClassApplication.h"
#include "platform/Twips.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>

namespace {

QLabel* Etiquette(QWidget* parent, const QString& nom, QRect zone, double points, bool gras,
                  const QString& police = QString()) {
    auto* l = new QLabel(parent);
    l->setObjectName(nom);
    l->setGeometry(zone);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    QFont f = police.isEmpty() ? l->font() : QFont(police);
    f.setPointSizeF(points);
    f.setBold(gras);
    l->setFont(f);
    return l;
}

QRect Zone(int gauche, int haut, int largeur, int hauteur) {
    return Twips::RectVersPixels(gauche, haut, largeur, hauteur);
}

} // namespace

frmSplash::frmSplash(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(Twips::TailleVersPixels(8430, 3270));
    setAutoFillBackground(true);
    QPalette blanc = palette();
    blanc.setColor(QPalette::Window, Qt::white);
    blanc.setColor(QPalette::WindowText, Qt::black);
    setPalette(blanc);

    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setLineWidth(1);
    Shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { border: 1px solid black; }"));

    Label1 = Etiquette(this, QStringLiteral("Label1"), Zone(120, 120, 8190, 480), 18, true);
    Label1->setText(QStringLiteral("Chargement en cours ... Veuillez patienter !"));
    NomProduit = Etiquette(this, QStringLiteral("NomProduit"), Zone(4215, 900, 4000, 700), 14.25, true,
                           QStringLiteral("Arial"));
    version = Etiquette(this, QStringLiteral("version"), Zone(4215, 1650, 4000, 420), 13.5, false);
    Message = Etiquette(this, QStringLiteral("Message"), Zone(4215, 2550, 4000, 420), 8.25, false);
    LabZelphane1 = Etiquette(this, QStringLiteral("LabZelphane1"), Zone(240, 720, 3735, 330), 12, true);
    LabZelphane1->setText(QString::fromUtf8("Une Réalisation"));
    ImageZelphane1 = Etiquette(this, QStringLiteral("ImageZelphane1"), Zone(600, 1080, 3000, 1350), 8.25, false);
    ImageZelphane1->setPixmap(SiteFabricant::Logo(QStringLiteral("ZELPHANE"), ImageZelphane1->size()));
    ImageMIRVAUD = Etiquette(this, QStringLiteral("ImageMIRVAUD"), Zone(600, 1080, 3000, 1350), 8.25, false);
    ImageMIRVAUD->setPixmap(SiteFabricant::Logo(QStringLiteral("MIRVAUD"), ImageMIRVAUD->size()));
    ImageTREVANNE = Etiquette(this, QStringLiteral("ImageTREVANNE"), Zone(600, 1080, 3000, 1350), 8.25, false);
    ImageTREVANNE->setPixmap(SiteFabricant::Logo(QStringLiteral("TREVANNE"), ImageTREVANNE->size()));
    ImageOSTRELLE = Etiquette(this, QStringLiteral("ImageOSTRELLE"), Zone(600, 1080, 3000, 1350), 8.25, false);
    ImageOSTRELLE->setPixmap(SiteFabricant::Logo(QStringLiteral("OSTRELLE"), ImageOSTRELLE->size()));
    LabCredit = Etiquette(this, QStringLiteral("LabCredit"), Zone(240, 2520, 3735, 330), 9.75, true);
    LabCredit->setText(QString::fromUtf8("Zelphane, création de logiciels"));
}

void frmSplash::Form_Load() {
    Shape1->setGeometry(0, 0, width(), height());
    const auto appli = Look::ApplicationLogin();
    const ClassApplication vide;
    const ClassApplication& a = appli ? *appli : vide;

    NomProduit->setText(a.NomProduit);
    version->setText(VersionProgramme::Texte());
    LabZelphane1->setVisible(a.ZelphaneDansSplash);
    LabCredit->setVisible(a.ZelphaneDansSplash);

    const QString client = a.NomClient;
    const bool mirvaud = client == QLatin1String("MIRVAUD");
    const bool trevanne = client == QLatin1String("TREVANNE");
    const bool ostrelle = client == QLatin1String("OSTRELLE");
    ImageMIRVAUD->setVisible(mirvaud);
    ImageTREVANNE->setVisible(trevanne);
    ImageOSTRELLE->setVisible(ostrelle);
    ImageZelphane1->setVisible(!mirvaud && !trevanne && !ostrelle);
    if (ostrelle) LabCredit->setVisible(false);
}

void frmSplash::MessageEnCours(QString& mess) {
    Message->setText(mess);
    Message->repaint();
    QCoreApplication::processEvents();
}

void frmSplash::showEvent(QShowEvent* e) {
    if (!m_charge) {
        m_charge = true;
        Form_Load();
    }
    QWidget::showEvent(e);
    if (const QScreen* ecran = screen()) move(ecran->availableGeometry().center() - rect().center());
}
