#include "charts/PageStatique.h"

#include "core/Disque.h"
#include "core/fenetres/ImprimanteCourante.h"
#include "platform/Messages.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QtMath>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>

namespace {

QList<QTextTable*> Tables(const QTextDocument& doc) {
    QList<QTextTable*> tables;
    for (QTextFrame* f : doc.rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f)) tables << t;
    return tables;
}

// The width each column takes, the first with the table's own left edge, the last with its
// right one, in a document whose tables are laid out at their natural width.
QList<double> LargeursColonnes(const QTextDocument& doc, QTextTable& t) {
    QAbstractTextDocumentLayout* mise_en_page = doc.documentLayout();
    const QRectF cadre = mise_en_page->frameBoundingRect(&t);
    QList<double> bords{cadre.left()};
    for (int c = 1; c < t.columns(); ++c) {
        double x = -1;
        for (int r = 0; r < t.rows() && x < 0; ++r) {
            const QTextTableCell cellule = t.cellAt(r, c);
            if (cellule.column() == c && cellule.columnSpan() == 1)
                x = mise_en_page->blockBoundingRect(cellule.firstCursorPosition().block()).left();
        }
        // A column no cell starts in alone shares the width of the one before.
        bords << std::max(x, bords.last());
    }
    bords << cadre.right();
    QList<double> largeurs;
    for (int c = 0; c < t.columns(); ++c) largeurs << bords.at(c + 1) - bords.at(c);
    return largeurs;
}

// The columns of each slice: 0 and as many following columns as the width holds (one at
// least).
QList<QList<int>> Tranches(const QList<double>& largeurs, double largeur) {
    QList<QList<int>> tranches;
    QList<int> tranche{0};
    double occupe = largeurs.value(0);
    for (int c = 1; c < largeurs.size(); ++c) {
        if (tranche.size() > 1 && occupe + largeurs.at(c) > largeur) {
            tranches << tranche;
            tranche = {0};
            occupe = largeurs.at(0);
        }
        tranche << c;
        occupe += largeurs.at(c);
    }
    tranches << tranche;
    return tranches;
}

// The pages' smaller sizes ("<font size='1'>") are drawn at the pane's own size.
void TaillesAuMoins(QTextDocument& doc) {
    QTextCursor curseur(&doc);
    curseur.beginEditBlock();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto i = b.begin(); !i.atEnd(); ++i) {
            const QTextFragment f = i.fragment();
            if (f.charFormat().intProperty(QTextFormat::FontSizeAdjustment) >= 0) continue;
            curseur.setPosition(f.position());
            curseur.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
            QTextCharFormat taille;
            taille.setProperty(QTextFormat::FontSizeAdjustment, 0);
            curseur.mergeCharFormat(taille);
        }
    curseur.endEditBlock();
}

// A span wider than its table (the ratio report's spacers) adds columns that only empty
// cells fill: they are not shown.
void SansColonnesVides(QTextDocument& doc) {
    for (QTextTable* t : Tables(doc)) {
        int c = t->columns() - 1;
        for (; c >= 1; --c) {
            bool vide = true;
            for (int r = 0; r < t->rows() && vide; ++r) {
                const QTextTableCell cellule = t->cellAt(r, c);
                vide = cellule.column() != c || cellule.firstPosition() == cellule.lastPosition();
            }
            if (!vide) break;
        }
        if (c == t->columns() - 1) continue;
        t->removeColumns(c + 1, t->columns() - 1 - c);
        // The columns left share the table's width, as a browser spreads them.
        QTextTableFormat f = t->format();
        f.clearColumnWidthConstraints();
        t->setFormat(f);
    }
}

} // namespace

PageStatique::PageStatique(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setReadOnly(true);
    // The viewer's own style: a page written for a wide screen keeps each cell on one line,
    // and the pane scrolls sideways.
    document()->setDefaultStyleSheet(
        QStringLiteral("td { white-space: nowrap; padding-left: 3px; padding-right: 3px }"));
}

void PageStatique::Affiche(const QString& chemin) {
    clear();
    const auto texte = Disque::LitTexte(chemin);
    if (!texte) return;
    setHtml(*texte);
    TaillesAuMoins(*document());
    SansColonnesVides(*document());
    document()->setModified(false);
}

int PageStatique::HauteurPleine() const {
    QTextDocument* doc = document();
    const int largeur = viewport()->width();
    const int bande = doc->size().width() > largeur + 1 ? horizontalScrollBar()->sizeHint().height() : 0;
    return qCeil(doc->size().height()) + 2 * frameWidth() + bande;
}

void PageStatique::Imprime() {
    if (ImprimanteCourante::Nom().isEmpty()) {
        Plateforme::MsgBox(QStringLiteral("L'imprimante n'est pas disponible !!"), Plateforme::Boutons::OK,
                           QStringLiteral("Attention"));
        return;
    }
    QPrinter imprimante;
    ImprimanteCourante::Applique(imprimante);
    QPrintDialog dialogue(&imprimante, this);
    if (dialogue.exec() == QDialog::Accepted) ImprimeSur(imprimante);
}

void PageStatique::ImprimeSur(QPrinter& imprimante) {
    // The document is laid out on paper as QTextDocument::print does it: the printable
    // width less two margins of 2 cm, the lengths of the screen scaled to the printer's.
    const double ecran = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->logicalDotsPerInchX() : 96;
    const double largeur = imprimante.width() * ecran / imprimante.logicalDpiX() - 2 * 2 / 2.54 * ecran;
    PourPapier(largeur)->print(&imprimante);
}

std::unique_ptr<QTextDocument> PageStatique::PourPapier(double largeur) const {
    // What the pane shows, sizes and spans included, goes on paper.
    std::unique_ptr<QTextDocument> papier(document()->clone());
    // The natural widths: each table free of a width of its own, on a page wide enough.
    std::unique_ptr<QTextDocument> mesure(document()->clone());
    mesure->setTextWidth(1e6);
    const QList<QTextTable*> a_mesurer = Tables(*mesure);
    for (QTextTable* t : a_mesurer) {
        QTextTableFormat f = t->format();
        f.setWidth(QTextLength());
        f.clearColumnWidthConstraints();
        t->setFormat(f);
    }
    const QList<QTextTable*> tables = Tables(*papier);
    // From the last, so that the slices added leave the tables before in place.
    for (qsizetype i = tables.size() - 1; i >= 0; --i) {
        const QList<QList<int>> tranches = Tranches(LargeursColonnes(*mesure, *a_mesurer.at(i)), largeur);
        if (tranches.size() < 2) continue;
        QTextTable* table = tables.at(i);
        QTextCursor curseur(papier.get());
        curseur.setPosition(table->firstPosition() - 1);
        curseur.setPosition(table->lastPosition() + 1, QTextCursor::KeepAnchor);
        const QTextDocumentFragment copie = curseur.selection();
        QTextCursor apres(papier.get());
        apres.setPosition(table->lastPosition() + 1);
        for (qsizetype k = 1; k < tranches.size(); ++k) apres.insertFragment(copie);
        const QList<QTextTable*> toutes = Tables(*papier);
        const qsizetype premiere = toutes.indexOf(table);
        for (qsizetype k = 0; k < tranches.size(); ++k) {
            QTextTable* tranche = toutes.at(premiere + k);
            QTextTableFormat f = tranche->format();
            f.setWidth(QTextLength());
            f.clearColumnWidthConstraints();
            // A line's room between two slices.
            if (k > 0) f.setTopMargin(f.topMargin() + QFontMetrics(papier->defaultFont()).height());
            tranche->setFormat(f);
            for (int c = tranche->columns() - 1; c >= 1; --c)
                if (!tranches.at(k).contains(c)) tranche->removeColumns(c, 1);
        }
    }
    return papier;
}
