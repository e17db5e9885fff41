#include "charts/ControlCourbe.h"

#include "controls/ModuleDessin.h"
#include "core/Disque.h"
#include "core/DiversChemins.h"
#include "core/EtatApplication.h"
#include "core/Nombres.h"
#include "core/modele/ClassApplication.h"
#include "engine/ControlBD.h"
#include "platform/Couleurs.h"
#include "platform/Twips.h"
#include "platform/fenetres/Fond.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QLabel>
#include <QPixmap>
#include <algorithm>

using CalculCourbe::Entier;
using CalculCourbe::Proche;

namespace {

constexpr int Noir = 0;

} // namespace

ControlCourbe::ControlCourbe(QWidget* parent, int largeur, int hauteur) : QWidget(parent) {
    PictureCourbe = new QLabel(this);
    PictureCourbe->move(0, 0);
    resize(Twips::TailleVersPixels(largeur, hauteur));
    m_zone.image = QImage(size(), QImage::Format_RGB32);
    m_zone.image.fill(Qt::white);
    Montre();
}

void ControlCourbe::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    AjusteImage();
}

void ControlCourbe::AjusteImage() {
    PictureCourbe->resize(size());
    if (m_zone.image.size() != size()) {
        m_zone.image = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        m_zone.image.fill(Qt::white);
        Montre();
    }
}

void ControlCourbe::Montre() { PictureCourbe->setPixmap(QPixmap::fromImage(m_zone.image)); }

void ControlCourbe::Clear() { m_points.clear(); }

void ControlCourbe::Initialisation(const QString& lib_axe_x, const QString& lib_axe_y, int largeur, int hauteur,
                                   int Couleur, double val_max_x, double val_max_y, const QString& no_instances,
                                   const QString& rep_courbe) {
    m_lib_axe_x = lib_axe_x;
    m_lib_axe_y = lib_axe_y;
    m_couleur = Couleur;
    m_val_max_x = val_max_x;
    m_val_max_y = val_max_y;
    m_no_instances = no_instances;
    m_rep_courbe = rep_courbe;
    // The totals are written in black where they fall, on the bars' colour too.
    Plateforme::EncreVoulue(PictureCourbe, Couleurs::VersQColor(Noir), Couleurs::VersQColor(Couleur));
    resize(Twips::TailleVersPixels(largeur, hauteur));
    // A hidden widget gets its resize event only when shown, which would blank a curve
    // drawn before.
    AjusteImage();
}

void ControlCourbe::AddNouvelleValeur(double X, double Y, double Amplitude) { m_points.push_back({X, Y, Amplitude}); }

void ControlCourbe::Refresh() {
    const CalculCourbe::Bornes bornes = CalculCourbe::GetBornesX(m_points);
    const int premier = Entier(bornes.minimum), dernier = Entier(bornes.maximum);
    const std::vector<CalculCourbe::Palier> paliers = CalculCourbe::Paliers(m_points, premier, dernier);
    const double plus_haut = CalculCourbe::PlusHautTotal(paliers);
    m_zone.image.fill(Qt::white);
    struct Affiche {
        ControlCourbe* c;
        ~Affiche() { c->Montre(); }
    } affiche{this};
    if (!DessineAxes(bornes.minimum, bornes.maximum, plus_haut)) return;
    if (!(m_ecart_x > 0 && m_ecart_y > 0)) return;
    DessineBarres(paliers);
    for (const long long p : {1LL, 17LL}) {
        const double total = CalculCourbe::SommeA(paliers, p);
        if (total > 0) EcritValeur(p, total);
    }
}

bool ControlCourbe::DessineAxes(double min_x, double max_x, double max_y) {
    if (m_val_max_x == 0) m_val_max_x = max_x;
    if (m_val_max_y == 0) m_val_max_y = max_y;
    m_min_x = min_x;
    m_min_y = 0;
    m_ecart_x = m_val_max_x - m_min_x;
    m_ecart_y = m_val_max_y - m_min_y;
    if (m_ecart_x == 0 || m_ecart_y == 0) return false;
    const double largeur = Twips::DePixels(m_zone.image.width()), hauteur = Twips::DePixels(m_zone.image.height());
    m_x0 = 100;
    m_y0 = Entier(hauteur - 300);
    m_w = Entier(largeur - 500);
    m_h = Entier(hauteur - 500);
    // The vertical axis and the highest bar stop under the title written above them, which
    // they would otherwise cover from its descenders down.
    if (!m_lib_axe_y.isEmpty()) {
        const double bas_titre = 50 + QFontMetricsF(m_zone.police, &m_zone.image).height() * Twips::ParPixel;
        const int sous_titre = Entier(m_y0 - bas_titre - 30);
        if (sous_titre > 0) m_h = std::min(m_h, sous_titre);
    }
    m_zone.image.fill(Qt::white);
    m_zone.DrawWidth = 2;
    ModuleDessin::TraceFleche(m_zone, m_x0, m_y0, m_x0 + m_w, m_y0, Noir);
    ModuleDessin::TraceFleche(m_zone, m_x0, m_y0, m_x0, m_y0 - m_h, Noir);
    ModuleDessin::EcritTexte(m_zone, m_lib_axe_y, 250, 50, Noir);
    ModuleDessin::EcritTexte(m_zone, m_lib_axe_x, m_x0 + m_w - 300, m_y0 + 50, Noir);
    return true;
}

// Every run of equal totals is one box from its first position to the one after its
// last; boxes are gathered per pixel column, so a range of any width draws at most one
// box a column, with the pixels the bars one by one would give.
void ControlCourbe::DessineBarres(const std::vector<CalculCourbe::Palier>& paliers) {
    const int colonnes = m_zone.image.width();
    const auto place_x = [&](double p) { return Entier((p - m_min_x) / m_ecart_x * m_w + m_x0); };
    const int base = Twips::VersPixels(m_y0);
    std::vector<int> haut(size_t(colonnes), 0), bas(size_t(colonnes), -1);
    for (const CalculCourbe::Palier& pa : paliers) {
        const int x1 = Twips::VersPixels(place_x(double(pa.debut)));
        const int x2 = Twips::VersPixels(place_x(double(pa.fin) + 1));
        const int y1 = Twips::VersPixels(Entier(m_y0 - (pa.total - m_min_y) / m_ecart_y * m_h));
        const int dessus = std::min(y1, base), dessous = std::max(y1, base);
        for (int c = std::max(0, std::min(x1, x2)); c <= std::min(colonnes - 1, std::max(x1, x2)); ++c) {
            if (bas[size_t(c)] < 0) {
                haut[size_t(c)] = dessus;
                bas[size_t(c)] = dessous;
            } else {
                haut[size_t(c)] = std::min(haut[size_t(c)], dessus);
                bas[size_t(c)] = std::max(bas[size_t(c)], dessous);
            }
        }
    }
    for (int c = 0; c < colonnes;) {
        if (bas[size_t(c)] < 0) {
            ++c;
            continue;
        }
        int fin = c;
        while (fin + 1 < colonnes && haut[size_t(fin + 1)] == haut[size_t(c)] && bas[size_t(fin + 1)] == bas[size_t(c)])
            ++fin;
        ModuleDessin::TraceRectangle(m_zone, Twips::DePixels(c), Twips::DePixels(haut[size_t(c)]), Twips::DePixels(fin),
                                     Twips::DePixels(bas[size_t(c)]), m_couleur, 1, 1);
        c = fin + 1;
    }
}

void ControlCourbe::EcritValeur(long long p, double total) {
    const auto& appli = G_frmMain().G_Application;
    const QString texte = Nombres::Format(total, QStringLiteral("#,##0")) + QLatin1Char(' ') +
                          (appli ? appli->SteMonnaie : QString());
    // At the data point (p, ecart_y + 200), moved only as far as it takes to stay clear of
    // the axis and of the axis title (the title's line from 50 twips) and whole inside the
    // picture.
    const QFontMetricsF mesure(m_zone.police, &m_zone.image);
    const double haut_texte = mesure.height() * Twips::ParPixel;
    const CalculCourbe::PlaceTexte place = CalculCourbe::PlaceValeur(
        (double(p) - m_min_x) / m_ecart_x * m_w + m_x0, m_y0 - (m_ecart_y + 200 - m_min_y) / m_ecart_y * m_h,
        mesure.horizontalAdvance(texte) * Twips::ParPixel, haut_texte, m_x0, 50 + haut_texte, m_y0,
        Twips::DePixels(m_zone.image.width()));
    ModuleDessin::EcritTexte(m_zone, texte, Entier(place.x), Entier(place.y), Noir);
}

bool ControlCourbe::GeneImageCourbe() {
    // Only a record's instance number may name a file.
    if (!ControlBD::EstNoInstance(m_no_instances)) return false;
    const QString dossier = Divers::CheminAbsolu(m_rep_courbe.isEmpty() ? QStringLiteral(".") : m_rep_courbe);
    if (!m_rep_courbe.isEmpty() && !Divers::DossierExiste(dossier)) Disque::CreeDossier(dossier);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    if (!m_zone.image.save(&tampon, "JPG", 100)) return false;
    return Disque::EcritOctets(dossier + QStringLiteral("\\I") + m_no_instances + QStringLiteral(".jpg"), octets);
}
