#pragma once
// A page the charts write whole (the summary table, the reports), shown from its file and
// printed on the program's current printer. The pages are static: no script runs.
#include <QTextBrowser>
#include <memory>

class QPrinter;
class QTextDocument;

class PageStatique : public QTextBrowser {
    Q_OBJECT
public:
    explicit PageStatique(QWidget* parent = nullptr);

    // Shows the file afresh (program or local path); an unreadable file shows nothing. The
    // file stays as written: the pane shows each cell on one line (scrolling sideways), at
    // no size smaller than its own face, without the empty columns a wide span adds.
    void Affiche(const QString& chemin);
    // The height, in pixels, that shows the whole page at the box's width: its frame, the
    // page laid out, and the scroll bar of a page wider than the box.
    int HauteurPleine() const;
    // The print dialog on the current printer; without one, "L'imprimante n'est pas
    // disponible !!".
    void Imprime();
    // Prints on a printer already set up (a PDF file in the tests).
    void ImprimeSur(QPrinter& imprimante);

    // The page as it goes on paper whose text is `largeur` pixels wide (at the screen's
    // resolution): a table wider than that is cut into slices of its columns, one under the
    // other, each led by the first column again (the rows' captions), so that nothing runs
    // off the sheet and every figure keeps its size.
    std::unique_ptr<QTextDocument> PourPapier(double largeur) const;
};
