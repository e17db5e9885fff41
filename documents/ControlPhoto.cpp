/*
 * Shows the file kept under one base path as a scaled picture, a PDF view or a clickable document
 * label, and lets the user replace, delete, copy, paste or stamp it. Initialisation fixes the base
 * path and options, then Affiche works out the kind from disk and lays out the matching widgets.
 * Choosing, pasting and deleting change the files first and then call Affiche again, so the
 * display follows the disk rather than the outcome of the action. PicturePhoto holds the full-size
 * image that copying, stamping and the ratio use, even when ImagePhoto shows a reduced one.
 */
#include "documents/ControlPhoto.h"

#include "controls/VQ_popup.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/fenetres/DiversProgrammes.h"
#include "core/modele/ClassApplication.h"
#include "core/modele/ClassIncrustCopyright.h"
#include "core/services/Look.h"
#include "documents/ZonePhoto.h"
#include "documents/frmIncrustCopyright.h"
#include "platform/Couleurs.h"
#include "platform/fenetres/DialogueFichierQt.h"
#include "platform/Messages.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPdfDocument>
#include <QPdfView>
#include <QPixmap>
#include <QStyle>
#include <QToolButton>

using PhotosFichiers::Genre;

namespace {

// Top of the reduced picture, in twips. It does not depend on HautBande, so a reduced picture sits
// at this height in a read-only control too.
constexpr int HautImageReduite = 360;
// In twips. Serves both as the least width of a control showing a picture and as the zone width
// when the caller gives none.
constexpr int LargeurMin = 700;
// In twips, so PutCopyright_Click converts the picture's pixel size before comparing; each side is
// tested on its own.
constexpr int LimiteIncrustation = 19300;

const QString Attention = QStringLiteral("Attention");

QLabel* LabelDocument(QWidget* parent, const QRect& place, const QString& texte) {
    auto* l = new QLabel(texte, parent);
    l->setGeometry(place);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    // Without this a QLabel does not paint its Window colour, and the white text would lose its
    // blue ground.
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, QColor(74, 111, 191));
    pal.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(pal);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(13.5);
    l->setFont(f);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

// x is in twips; the button is a 300-twip square at the top edge, which is the 300 counted by
// HautBande.
QToolButton* Bouton(QWidget* parent, int x, QStyle::StandardPixmap icone, const QString& bulle) {
    auto* b = new QToolButton(parent);
    b->setGeometry(Twips::RectVersPixels(x, 0, 300, 300));
    b->setIcon(parent->style()->standardIcon(icone));
    b->setToolTip(bulle);
    return b;
}

void Message(const QString& texte, const QString& titre = Attention) {
    Plateforme::MsgBox(texte, Plateforme::Boutons::OK, titre);
}

} // namespace

// Builds every widget once; later displays only move, fill, show or hide them. The viewers,
// labels, logos and popup start hidden because nothing is known of the attachment before
// Initialisation.
ControlPhoto::ControlPhoto(QWidget* parent, int largeur, int hauteur) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(214, 223, 247));
    setPalette(pal);
    resize(Twips::TailleVersPixels(largeur, hauteur));

    Choisir = Bouton(this, 0, QStyle::SP_DirOpenIcon, QStringLiteral("Choisir une image"));
    Effacer = Bouton(this, 360, QStyle::SP_TrashIcon, QStringLiteral("Supprimer l'image"));
    PutCopyright = Bouton(this, 720, QStyle::SP_FileDialogDetailedView, QStringLiteral("Incruster un texte ou un copyright"));
    LabIdPhoto = new QLabel(this);
    LabIdPhoto->setGeometry(Twips::RectVersPixels(1080, 0, 2415, 255));
    LabIdPhoto->setAutoFillBackground(true);
    PicturePhoto = new ZonePhoto(this);
    // Lets eventFilter see the right click that opens the copy and paste menu.
    PicturePhoto->installEventFilter(this);
    ImagePhoto = new QLabel(this);
    // The pixmap is stretched to the label's size, so ChargeImage reduces a picture simply by
    // setting the label's geometry.
    ImagePhoto->setScaledContents(true);
    m_pdf = new QPdfDocument(this);
    ZoneWeb = new QPdfView(this);
    ZoneWeb->setDocument(m_pdf);
    ZoneWeb->setPageMode(QPdfView::PageMode::MultiPage);
    ZoneWeb->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    LabDocAutre = LabelDocument(this, Twips::RectVersPixels(0, 360, 3615, 375), QStringLiteral("Document AUTRE"));
    LabDocAutre2 = LabelDocument(this, Twips::RectVersPixels(0, 720, 3615, 495), QStringLiteral("Cliquer ici pour l'ouvrir"));
    // The loop goes through the addresses of the members in order to create them. The three logos
    // share one place, since Affiche shows at most one of them.
    for (QLabel** logo : {&LogoDOC, &LogoXLS, &LogoPPS}) {
        *logo = new QLabel(this);
        (*logo)->setGeometry(Twips::RectVersPixels(3600, 360, 420, 420));
        (*logo)->setScaledContents(true);
        (*logo)->setCursor(Qt::PointingHandCursor);
    }
    // QLabel has no clicked signal, so clicks on these five are caught in eventFilter.
    for (QLabel* l : {LabDocAutre, LabDocAutre2, LogoDOC, LogoXLS, LogoPPS}) {
        l->installEventFilter(this);
        l->hide();
    }
    popup = new VQ_popup(this);
    popup->hide();
    // The casts give the list a single element type, which a braced list in a range-for needs.
    for (QWidget* w : {static_cast<QWidget*>(PicturePhoto), static_cast<QWidget*>(ImagePhoto),
                       static_cast<QWidget*>(ZoneWeb), static_cast<QWidget*>(PutCopyright)})
        w->hide();

    connect(Choisir, &QToolButton::clicked, this, &ControlPhoto::Choisir_Click);
    connect(Effacer, &QToolButton::clicked, this, &ControlPhoto::Effacer_Click);
    connect(PutCopyright, &QToolButton::clicked, this, &ControlPhoto::PutCopyright_Click);
    connect(popup, &VQ_popup::ClicSurPopup, this, &ControlPhoto::ClicSurPopup);
}

// A path in program form, with backslashes; callers here pass it through Disque::Local before
// handing it to Qt.
QString ControlPhoto::DossierIcones() { return G_frmMain().G_AppPath + QStringLiteral("\\Icones"); }

// Height in twips kept free above the content for the buttons: 320 when the field can be modified,
// 0 when it is read-only and Choisir and Effacer are hidden.
int ControlPhoto::HautBande() const { return m_modifiable ? 300 + 20 : 0; }

void ControlPhoto::Initialisation(const QString& path_fichier, const QString& rep_photo, int larg_zone, int haut_zone,
                                  int larg_timbre, int haut_timbre, bool Modifiable, bool gestion_copyright,
                                  bool seulement_jpg, bool pas_optimisation) {
    // Done before the test on the path, so the caption takes the current panel colour even when
    // there is nothing to show.
    QPalette pal = LabIdPhoto->palette();
    pal.setColor(QPalette::Window, Couleurs::VersQColor(Look::CouleurFondPanneau()));
    pal.setColor(QPalette::WindowText, Qt::black);
    LabIdPhoto->setPalette(pal);
    if (path_fichier.isEmpty()) return;
    m_path = path_fichier;
    m_rep_photo = rep_photo;
    m_larg_zone = larg_zone;
    m_haut_zone = haut_zone;
    m_larg_timbre = larg_timbre;
    m_haut_timbre = haut_timbre;
    m_modifiable = Modifiable;
    m_gestion_copyright = gestion_copyright;
    m_seulement_jpg = seulement_jpg;
    m_pas_optimisation = pas_optimisation;
    // Splits folder and name: in "Donnees\Photos\P0000005" p is 14, giving "Donnees\Photos\" and
    // "P0000005". Without a backslash p is -1, mid(0) keeps the whole name and the folder part
    // stays empty.
    const qsizetype p = path_fichier.lastIndexOf(QLatin1Char('\\'));
    const QString nom = path_fichier.mid(p + 1);
    m_base = G_frmMain().G_AppPath + QLatin1Char('\\') + (p < 0 ? QString() : path_fichier.left(p + 1)) + nom;
    Affiche();
}

// Rebuilds the whole display from the files on disk and can be called again at any time. Each
// branch sets the control's size before it places the caption or the document, because
// MontreLibelle and MontreDocument read width() and height().
void ControlPhoto::Affiche() {
    const int bande = HautBande();
    Choisir->setVisible(m_modifiable);
    Effacer->setVisible(m_modifiable);
    PicturePhoto->move(0, Twips::VersPixels(bande));
    ZoneWeb->move(0, Twips::VersPixels(bande));
    LabIdPhoto->show();
    const QString nom = Divers::NomDuFichier(m_base);
    // The kind is worked out again at each display, as a choice, a paste or a deletion may have
    // changed which file exists.
    m_genre = PhotosFichiers::GenreAffiche(m_base);
    const QString fichier = PhotosFichiers::Fichier(m_base, m_genre);
    // The zone arrives in pixels and is turned into twips so that it can be added to the band,
    // itself in twips; setFixedSize converts the sum back. A negative height counts as 0.
    const int larg_zone = m_larg_zone > 0 ? Twips::DePixels(m_larg_zone) : LargeurMin;
    const int haut_zone = Twips::DePixels(std::max(0, m_haut_zone)) + bande;
    const auto cache_documents = [&] {
        for (QWidget* w : {static_cast<QWidget*>(LabDocAutre), static_cast<QWidget*>(LabDocAutre2),
                           static_cast<QWidget*>(LogoDOC), static_cast<QWidget*>(LogoXLS),
                           static_cast<QWidget*>(LogoPPS)})
            w->hide();
    };
    // Unloads the former PDF when the attachment is now of another kind; a PDF still shown is
    // loaded again by MontreDocument.
    if (m_genre != Genre::Pdf) {
        ZoneWeb->hide();
        m_pdf->close();
    }
    PutCopyright->hide();
    if (m_genre == Genre::Jpg || m_genre == Genre::Gif) {
        ChargeImage(fichier);
        // isHidden tells what ChargeImage asked for. isVisible would be false for both widgets as
        // long as the control itself is not on screen.
        QWidget* montre = !ImagePhoto->isHidden() ? static_cast<QWidget*>(ImagePhoto) : PicturePhoto;
        // Adding y() counts the space above the picture, which differs between PicturePhoto and
        // ImagePhoto.
        setFixedSize(std::max(montre->width(), Twips::VersPixels(LargeurMin)), montre->height() + montre->y());
        cache_documents();
        // Stamping is offered for JPEG only, and only when the caller asked for it and the field
        // can be modified.
        PutCopyright->setVisible(m_genre == Genre::Jpg && m_gestion_copyright && m_modifiable);
        // The caption gives the natural size, even when the picture is shown reduced.
        const QSize n = PicturePhoto->Image().size();
        MontreLibelle(nom + QLatin1Char(' ') + QString::number(n.width()) + QLatin1Char('x') + QString::number(n.height()));
    } else {
        // ImagePhoto must be hidden before MontreDocument runs, since that method shows it again
        // with the icon of a Flash file.
        PicturePhoto->hide();
        ImagePhoto->hide();
        cache_documents();
        if (m_genre == Genre::Swf || m_genre == Genre::Pdf) {
            setFixedSize(Twips::VersPixels(larg_zone), Twips::VersPixels(haut_zone));
            MontreDocument(fichier);
        } else if (m_genre == Genre::Doc || m_genre == Genre::Xls || m_genre == Genre::Pps) {
            // The 600 twips make room for the logo beside the label: it ends at 3600 + 420 = 4020,
            // within 3615 + 600 = 4215.
            setFixedSize(LabDocAutre->width() + Twips::VersPixels(600),
                         2 * LabDocAutre->height() + Twips::VersPixels(300 + bande));
            LabDocAutre->setText(PhotosFichiers::LibelleDocument(m_genre));
            QLabel* logo = m_genre == Genre::Xls ? LogoXLS : m_genre == Genre::Pps ? LogoPPS : LogoDOC;
            const char* icone = m_genre == Genre::Xls ? "xls" : m_genre == Genre::Pps ? "pps" : "doc";
            logo->setPixmap(QPixmap(Disque::Local(DossierIcones() + QLatin1Char('\\') +
                                                  PhotosFichiers::Icone(QLatin1String(icone)))));
            for (QLabel* l : {LabDocAutre, LabDocAutre2, logo}) l->show();
        } else {
            // Drops the image of the former attachment, which PicturePhoto would otherwise go on
            // holding.
            PicturePhoto->SetImage(QImage());
            setFixedSize(Twips::VersPixels(larg_zone), Twips::VersPixels(haut_zone));
        }
        MontreLibelle(nom);
    }
    Effacer->setToolTip(QStringLiteral("Supprimer l'image (") + m_path + QLatin1Char(')'));
    // Sent last, so that a parent laying itself out on this signal reads the final size.
    emit Resize();
}

// Needs the control's final width, so it is called after setFixedSize. The whole text stays in
// m_libelle whatever the label shows.
void ControlPhoto::MontreLibelle(const QString& libelle) {
    m_libelle = libelle;
    // Within the control, however narrow the picture makes it: a caption too long for what
    // is left ends in an ellipsis and shows whole as a tip.
    LabIdPhoto->setGeometry(LabIdPhoto->x(), LabIdPhoto->y(), std::max(0, width() - LabIdPhoto->x()), LabIdPhoto->height());
    const int place = LabIdPhoto->contentsRect().width();
    const QString montre = LabIdPhoto->fontMetrics().elidedText(libelle, Qt::ElideRight, place);
    LabIdPhoto->setText(montre);
    // An empty tip removes the one left by a longer caption.
    LabIdPhoto->setToolTip(montre == libelle ? QString() : libelle);
}

// Puts the picture into PicturePhoto, then chooses the widget that shows it: PicturePhoto itself
// when the size returned by TailleAffichee equals the natural one, otherwise ImagePhoto with a
// reduced view.
bool ControlPhoto::ChargeImage(const QString& fichier) {
    QImageReader lecteur(Disque::Local(fichier));
    const QImage image = lecteur.read();
    if (!image.isNull()) PicturePhoto->SetImage(image);
    const QSize n = PicturePhoto->Image().size();
    const QSize affichee = PhotosFichiers::TailleAffichee(n, m_larg_zone, m_haut_zone);
    if (affichee == n) {
        PicturePhoto->show();
        ImagePhoto->resize(n);
        ImagePhoto->hide();
    } else {
        ImagePhoto->setPixmap(QPixmap::fromImage(PicturePhoto->Image()));
        ImagePhoto->setGeometry(0, Twips::VersPixels(HautImageReduite), affichee.width(), affichee.height());
        ImagePhoto->show();
        PicturePhoto->hide();
    }
    return !image.isNull();
}

// A PDF in the viewer; a Flash animation has no player here: its kind icon stands for it.
void ControlPhoto::MontreDocument(const QString& fichier) {
    // All the room under the button band, in pixels; valid only once Affiche has sized the
    // control.
    const QRect place(0, Twips::VersPixels(HautBande()), width(), height() - Twips::VersPixels(HautBande()));
    if (m_genre == Genre::Pdf) {
        m_pdf->load(Disque::Local(fichier));
        ZoneWeb->setGeometry(place);
        ZoneWeb->show();
        return;
    }
    const QPixmap icone(Disque::Local(DossierIcones() + QLatin1Char('\\') + PhotosFichiers::Icone(QStringLiteral("swf"))));
    ImagePhoto->setPixmap(icone);
    ImagePhoto->setGeometry(QRect(place.topLeft(), icone.size()));
    ImagePhoto->show();
}

double ControlPhoto::GetRapportHL() const {
    const QSize n = PicturePhoto->Image().size();
    // PicturePhoto keeps its last image while a PDF or an office document is shown, so the kind is
    // tested too. The size test prevents a division by zero. A picture 800 wide and 600 high gives
    // 0.75.
    if (n.isEmpty() || (m_genre != Genre::Jpg && m_genre != Genre::Gif)) return 0;
    return double(n.height()) / double(n.width());
}

QString ControlPhoto::ChoisirUnFichierImage() {
    const QString titre = m_seulement_jpg ? QStringLiteral("Choisir une image (JPG)") : QStringLiteral("Choisir un document");
    const QString filtre = m_seulement_jpg
                               ? QStringLiteral("Les fichiers image (*.jpg)")
                               : QStringLiteral("Les fichiers documents (*.gif,*.jpg,*.swf,*.pdf,*.doc,*.xls,*.pps) "
                                                "(*.gif *.jpg *.swf *.pdf *.doc *.xls *.pps)");
    QFileDialog dialogue(this, titre);
    Plateforme::PrepareDialogueFichier(dialogue, true);
    dialogue.setFileMode(QFileDialog::ExistingFile);
    dialogue.setNameFilter(filtre);
    // The dialog opens in the field's folder; the program's current folder stays.
    if (!m_rep_photo.isEmpty()) {
        const QString dossier = Disque::Local(Divers::CheminAbsolu(m_rep_photo));
        // A folder that does not exist is ignored and the dialog keeps its own starting place.
        if (QFileInfo(dossier).isDir()) dialogue.setDirectory(dossier);
    }
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return QString();
    return Disque::Programme(dialogue.selectedFiles().first());
}

// Cancelling the dialog leaves files and display untouched. Otherwise the file is stored under
// m_base, any failure is reported by Stocke, and the display is rebuilt in both cases.
void ControlPhoto::Choisir_Click() {
    const QString source = ChoisirUnFichierImage();
    if (source.isEmpty()) return;
    bool optimiser = true;
    if (m_pas_optimisation) optimiser = false;
    else {
        // Four characters cover the dot and a three-letter extension. The question concerns
        // pictures, so it is not asked for the listed document kinds, for which optimiser stays
        // true.
        const QString fin = source.right(4).toUpper();
        static const QStringList documents{".SWF", ".DOC", ".XLS", ".PPS", ".PDF"};
        if (!documents.contains(fin))
            optimiser = Plateforme::MsgBox(QString::fromUtf8("Optimisation de l'image ? (Adapté pour une utilisation sur "
                                                             "Internet)\r\n(Le choix 'Non' permet de conserver les "
                                                             "dimensions de l'image sélectionnée)."),
                                           Plateforme::Boutons::OuiNon, QStringLiteral("Optimisation Image"), Plateforme::Reponse::Non) ==
                        Plateforme::Reponse::Oui;
    }
    Stocke(PhotosFichiers::EnregistreFichier(m_base, source, DossierIcones(), m_larg_zone, m_haut_zone, m_larg_timbre,
                                             m_haut_timbre, optimiser));
    // This method is public and may run on a read-only control; from here on the buttons and the
    // menu are available.
    m_modifiable = true;
    Affiche();
}

// Writes nothing: it turns the outcome of a storage already done into at most one message. The
// missing thumbnail comes last, so it is reported only when none of the three failures applies.
void ControlPhoto::Stocke(const PhotosFichiers::Stockage& s) {
    using PhotosFichiers::Resultat;
    if (s.resultat == Resultat::ImageIllisible)
        Message(QStringLiteral("Le fichier choisi n'est pas une image lisible !!"));
    else if (s.resultat == Resultat::DocumentIllisible)
        Message(QStringLiteral("Le fichier choisi n'est pas un document ") + Divers::Extension(s.fichier).toUpper() +
                QStringLiteral(" lisible !!"));
    else if (s.resultat == Resultat::EchecEcriture)
        Message(QString::fromUtf8("Erreur lors de l'écriture du fichier: ") + s.fichier);
    else if (s.sans_vignette)
        Message(QStringLiteral("Erreur copie fichier: \r\nSource: ") + DossierIcones() + QStringLiteral("\r\nDest.: ") +
                m_base + QStringLiteral("T.jpg"));
}

// The PDF is unloaded before the question, so the viewer no longer has the file when Supprime
// runs. If the user answers no, Affiche loads it again.
void ControlPhoto::Effacer_Click() {
    ZoneWeb->hide();
    m_pdf->close();
    if (Plateforme::MsgBox(QStringLiteral("Effacer l'image ou le document ?"), Plateforme::Boutons::OuiNon,
                           QStringLiteral("Confirmation"), Plateforme::Reponse::Non) == Plateforme::Reponse::Oui)
        PhotosFichiers::Supprime(m_base);
    m_modifiable = true;
    Affiche();
}

// Looks for the base name with .doc, .xls and .pps in that order and opens the first file found,
// without consulting m_genre. With none present, nothing happens.
void ControlPhoto::OuvreDocument() {
    struct Outil {
        const char* suffixe;
        QString ClassApplication::*chemin;
        const char* message;
    };
    // chemin points to the ClassApplication member holding the configured program; pps has none
    // and goes straight to the associated program.
    static const Outil outils[] = {
        {"doc", &ClassApplication::PathWORD, "Outils Traitement de Texte non défini !!"},
        {"xls", &ClassApplication::PathEXCEL, "Outils Excel non défini !!"},
        {"pps", nullptr, "Outils PPS non défini !!"},
    };
    const auto& appli = G_frmMain().G_Application;
    for (const Outil& o : outils) {
        const QString fichier = m_base + QLatin1Char('.') + QLatin1String(o.suffixe);
        if (!Disque::EstFichier(fichier)) continue;
        QString programme = (o.chemin && appli) ? (*appli).*(o.chemin) : QString();
        // The program associated with the file replaces a missing setting; the message appears
        // only when both are empty.
        if (programme.isEmpty()) programme = Divers::ProgrammeAssocie(fichier);
        if (programme.isEmpty()) {
            Message(QString::fromUtf8(o.message));
            return;
        }
        bool attendre = false;
        Divers::LanceOutil(programme, Disque::Local(fichier), false, attendre);
        return;
    }
}

bool ControlPhoto::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() == QEvent::MouseButtonPress) {
        const auto* souris = static_cast<QMouseEvent*>(evenement);
        if (objet == PicturePhoto) {
            if (souris->button() == Qt::RightButton && m_modifiable) MenuPhoto();
            // The press is not consumed, so PicturePhoto still handles it itself.
            return false;
        }
        if (souris->button() == Qt::LeftButton &&
            (objet == LabDocAutre || objet == LabDocAutre2 || objet == LogoDOC || objet == LogoXLS || objet == LogoPPS)) {
            OuvreDocument();
            // Consumed: the label or logo does not receive the press that opened the document.
            return true;
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

void ControlPhoto::MenuPhoto() {
    // The popup is reused, so the entries of its former opening are removed first. The second text
    // of each entry is the key that ClicSurPopup compares.
    popup->Clear();
    popup->AddItem(QStringLiteral("Copier"), QStringLiteral("COPIER"));
    const QMimeData* donnees = QApplication::clipboard()->mimeData();
    // Pasting is offered only when the clipboard holds an image at this moment; mimeData may be
    // null, hence the double test.
    if (donnees && donnees->hasImage())
        popup->AddItem(QStringLiteral("Coller l'image du presse-papier"), QStringLiteral("COLLER_PP"));
    popup->aff_popup();
}

void ControlPhoto::ClicSurPopup(short, const QString& MotCle) {
    if (MotCle == QLatin1String("COPIER")) {
        QApplication::clipboard()->clear();
        // Copies the full-size image, not the reduced view.
        QApplication::clipboard()->setImage(PicturePhoto->Image());
    } else if (MotCle == QLatin1String("COLLER_PP")) {
        // The clipboard is read again at the click, not kept from the opening of the menu.
        const QImage image = QApplication::clipboard()->image();
        Stocke(PhotosFichiers::EnregistreImage(m_base, image, m_larg_zone, m_haut_zone, m_larg_timbre, m_haut_timbre));
        m_modifiable = true;
        Affiche();
    }
}

// Stamps a text into the full-size picture and writes the result back over the JPEG. Too large a
// picture is refused before the dialog opens.
void ControlPhoto::PutCopyright_Click() {
    const QSize n = PicturePhoto->Image().size();
    if (Twips::DePixels(n.width()) > LimiteIncrustation || Twips::DePixels(n.height()) > LimiteIncrustation) {
        Message(QString::fromUtf8("Incrustation de copyright impossible:\r\nLa photo doit avoir une définition "
                                  "inférieure à 1280 x 1280 pixels."),
                QStringLiteral("ATTENTION"));
        return;
    }
    ClassIncrustCopyright params;
    frmIncrustCopyright dialogue(this);
    dialogue.Initialisation(params, PicturePhoto);
    dialogue.exec();
    // The dialog's return code is not used: an empty LeCopyright is what means there is nothing to
    // stamp.
    if (params.LeCopyright.isEmpty()) {
        PicturePhoto->Rafraichit();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PicturePhoto->Incruste(params);
    // Must follow Incruste, as it saves the image PicturePhoto then holds.
    const bool ecrit = PhotosFichiers::ReenregistreImage(m_base, PicturePhoto->Image());
    // Qt stacks override cursors, so each set needs its restore; it is done before the message,
    // which would otherwise appear under the wait cursor.
    QApplication::restoreOverrideCursor();
    if (!ecrit) Message(QString::fromUtf8("Erreur lors de l'écriture du fichier: ") + m_base + QStringLiteral(".jpg"));
}
