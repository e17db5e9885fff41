/*
 * Turns each page of a PDF into a JPEG in the user's folder, lets the user leaf through those
 * files and returns the path of the one chosen. Initialisation must succeed before the window is
 * shown, because it sets the folder, the base name and the holder that the later steps rely on.
 * From then on the page label is the only record of the current page: the arrows read it, Page
 * rewrites it once the file is found, and Valider_Click builds the returned path from it.
 */
#include "plans/frmChargePlanPDF.h"

#include "controls/ControlBouton.h"
#include "core/ClassUneAdresse.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/services/DiversFichiers.h"
#include "core/services/Look.h"
#include "core/services/MultiUser.h"
#include "platform/Couleurs.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "platform/fenetres/Fond.h"
#include "plans/ClassesPlan.h"

#include <QFileInfo>
#include <QFont>
#include <QImageWriter>
#include <QLabel>
#include <QPainter>
#include <QPdfDocument>
#include <QPushButton>
#include <QRegularExpression>

namespace {

constexpr int Dpi = 200;

QLabel* Etiquette(QWidget* parent, const QString& texte, int left, int top, bool gras) {
    auto* l = new QLabel(texte, parent);
    QFont f = l->font();
    f.setBold(gras);
    l->setFont(f);
    l->adjustSize();
    l->move(Twips::VersPixels(left), Twips::VersPixels(top));
    return l;
}

} // namespace

frmChargePlanPDF::frmChargePlanPDF(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Chargement d'un plan PDF"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::TailleVersPixels(12045, 7440));
    Picture1 = new QLabel(this);
    Picture1->setGeometry(Twips::RectVersPixels(120, 120, 7000, 7000));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QLabel* titre = Etiquette(this, QStringLiteral("Marche à suivre :"), 7560, 720, true);
    QFont f = titre->font();
    f.setPointSize(12);
    titre->setFont(f);
    // The larger font is set after Etiquette has already sized the label, so the size must be
    // adjusted a second time or the title would be cut.
    titre->adjustSize();
    Etiquette(this, QStringLiteral("1) Se positionner sur la page à intégrer"), 7560, 1560, true);
    PagePrec = new QPushButton(QStringLiteral("<<"), this);
    PagePrec->setGeometry(Twips::RectVersPixels(7920, 1920, 615, 375));
    LabNoPage = Etiquette(this, QStringLiteral("0"), 8880, 1920, true);
    LabNoPage->setAlignment(Qt::AlignCenter);
    LabNoPage->setGeometry(Twips::RectVersPixels(8880, 1920, 615, 375));
    PageSuiv = new QPushButton(QStringLiteral(">>"), this);
    PageSuiv->setGeometry(Twips::RectVersPixels(9600, 1920, 615, 375));
    Etiquette(this, QStringLiteral("2) Valider"), 7560, 2520, true);
    Valider = new ControlBouton(this);
    Valider->setGeometry(Twips::RectVersPixels(8880, 6720, 1215, 495));
    Annuler = new ControlBouton(this);
    Annuler->setGeometry(Twips::RectVersPixels(10200, 6720, 1215, 495));
    connect(PagePrec, &QPushButton::clicked, this, &frmChargePlanPDF::PagePrec_Click);
    connect(PageSuiv, &QPushButton::clicked, this, &frmChargePlanPDF::PageSuiv_Click);
    connect(Valider, &ControlBouton::Click, this, &frmChargePlanPDF::Valider_Click);
    connect(Annuler, &ControlBouton::Click, this, &QDialog::reject);
}

// The name must keep matching the expression Initialisation uses to delete old pages. With the
// base name plan, page 3 is plan-3.jpg.
QString frmChargePlanPDF::CheminPage(int n) const {
    return m_dossier + '\\' + NomBasePDF + '-' + QString::number(n) + QStringLiteral(".jpg");
}

bool frmChargePlanPDF::Initialisation(const QString& path_pdf, ClassUneAdresse& param_retour) {
    Plateforme::FondUni(this, Couleurs::VersQColor(Look::CouleurFondFenetre()));
    Valider->TypeBouton(QStringLiteral("OK"));
    Valider->Caption(QStringLiteral("OK"));
    Annuler->TypeBouton(QStringLiteral("CANCEL"));
    Annuler->Caption(QStringLiteral("Annuler"));
    NomBasePDF = Divers::BaseNom(Divers::NomDuFichier(path_pdf));
    // The holder is kept by address until validation, so the caller must keep it alive as long as
    // the window.
    m_retour = &param_retour;
    m_dossier = G_frmMain().G_AppPath + '\\' + MultiUser::G_Utilisateur;
    Disque::CreeDossier(m_dossier);
    const QString copie = m_dossier + '\\' + NomBasePDF + QStringLiteral(".pdf");
    // Pages of an earlier PDF of the same name would be offered as this one's.
    const QRegularExpression page("^" + QRegularExpression::escape(NomBasePDF) + "-[0-9]+\\.jpg$",
                                  QRegularExpression::CaseInsensitiveOption);
    // The wildcard also catches plan-A-1.jpg when the base name is plan; the expression then keeps
    // that file, since only digits may stand between the dash and the extension.
    for (const QString& nom : Disque::Liste(m_dossier, NomBasePDF + "-*.jpg"))
        if (page.match(nom).hasMatch()) Disque::Supprime(m_dossier + '\\' + nom);
    const QString erreur = "Erreur: Impossible de lire le fichier PDF (" + path_pdf + ")";
    // A PDF chosen in the user's folder is its own copy: deleting the copy would lose it.
    const bool meme = QFileInfo(Disque::Local(path_pdf)).canonicalFilePath() == QFileInfo(Disque::Local(copie)).canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist, so a first import, with no copy
    // yet, compares as different and is copied.
    if (!meme) {
        if (Divers::FichierExiste(copie)) Disque::Supprime(copie);
        if (!Divers::CopieFichier(path_pdf, copie)) return false;
    }
    QPdfDocument pdf;
    if (pdf.load(Disque::Local(copie)) != QPdfDocument::Error::None || pdf.pageCount() <= 0) {
        Plateforme::MsgBox(erreur);
        return false;
    }
    for (int n = 0; n < pdf.pageCount(); ++n) {
        const QSizeF points = pdf.pagePointSize(n);
        // Page sizes come in points, 72 to the inch: an A4 page of 595 x 842 points becomes 1653 x
        // 2339 pixels.
        const QSize taille(qRound(points.width() * Dpi / 72.0), qRound(points.height() * Dpi / 72.0));
        const QImage rendu = taille.isEmpty() ? QImage() : pdf.render(n, taille);
        if (rendu.isNull()) {
            Plateforme::MsgBox(erreur);
            return false;
        }
        // A rendered page can have a transparent background, which JPEG cannot store, so it is
        // painted over white first.
        QImage image(taille, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The painter has its own block so that it has finished with the picture before the
            // picture is written.
            QPainter p(&image);
            p.drawImage(0, 0, rendu);
        }
        // Qt wants dots per metre: 200 / 0.0254 rounds to 7874.
        image.setDotsPerMeterX(qRound(Dpi / 0.0254));
        image.setDotsPerMeterY(qRound(Dpi / 0.0254));
        QImageWriter ecrit(Disque::Local(CheminPage(n)), "jpeg");
        ecrit.setQuality(100);
        if (!ecrit.write(image)) {
            Plateforme::MsgBox(erreur);
            return false;
        }
    }
    m_nb_pages = pdf.pageCount();
    return true;
}

void frmChargePlanPDF::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Charge_apercu_une_page(CheminPage(0));
}

// A missing file is passed over in silence and an unreadable one gives a message; both leave the
// previous preview in place.
void frmChargePlanPDF::Charge_apercu_une_page(const QString& chemin) {
    if (!Divers::FichierExiste(chemin)) return;
    const QImage image = ChargeImagePlan(Disque::Local(chemin));
    if (image.isNull() || image.width() == 0) {
        Plateforme::MsgBox(QStringLiteral("ERREUR Charge_apercu_une_page: erreur n°481 - Image incorrecte"),
                           Plateforme::Boutons::OK, QStringLiteral("Attention"));
        return;
    }
    // The longer side fills the 7000 twips of the frame. For 1653 x 2339 pixels r is about 1.415,
    // so the preview is 4946 twips wide and 7000 high.
    const double r = double(image.height()) / image.width();
    const QSize taille = r >= 1 ? Twips::TailleVersPixels(int(7000 / r), 7000) : Twips::TailleVersPixels(7000, int(7000 * r));
    Picture1->setPixmap(QPixmap::fromImage(image.scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

// The upper bound is the presence of the file: after the last page nothing is found and the label
// stays as it is.
void frmChargePlanPDF::Page(int n) {
    if (n < 0 || !Divers::FichierExiste(CheminPage(n))) return;
    Charge_apercu_une_page(CheminPage(n));
    LabNoPage->setText(QString::number(n));
}

void frmChargePlanPDF::PagePrec_Click() { Page(LabNoPage->text().toInt() - 1); }
void frmChargePlanPDF::PageSuiv_Click() { Page(LabNoPage->text().toInt() + 1); }

void frmChargePlanPDF::Valider_Click() {
    if (m_retour) m_retour->str_valeur = CheminPage(LabNoPage->text().toInt());
    accept();
}
