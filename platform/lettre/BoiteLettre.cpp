#include "platform/lettre/BoiteLettre.h"

#include "platform/texteriche/AnalyseRtf.h"

#include <QPagedPaintDevice>
#include <QSignalBlocker>
#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <memory>

BoiteLettre::BoiteLettre(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(true);
    // The scroll bar keeps its room: a long letter is not laid out once more when it appears.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(this, &QTextEdit::textChanged, this, &BoiteLettre::Change);
}

RtfLettre::Lecture BoiteLettre::ChargeRtf(const QString& rtf) {
    if (!TexteRiche::EstRtf(rtf)) {
        setPlainText(rtf);
        return {};
    }
    // One change for the whole load, not one per run read.
    RtfLettre::Lecture l;
    {
        const QSignalBlocker bloque(this);
        l = RtfLettre::Lis(rtf, *document());
        document()->clearUndoRedoStacks();
    }
    emit Change();
    return l;
}

QString BoiteLettre::Rtf() const { return RtfLettre::Ecris(*document()); }

void BoiteLettre::Imprime(QPagedPaintDevice* imprimante) const {
    if (!imprimante) return;
    // Laid out on the printer's pages before printing: a document left without pages
    // would be printed with page numbers under each page.
    const std::unique_ptr<QTextDocument> copie(document()->clone());
    const QTextCursor selection = textCursor();
    if (selection.hasSelection()) {
        copie->clear();
        QTextCursor(copie.get()).insertFragment(selection.selection());
    }
    copie->documentLayout()->setPaintDevice(imprimante);
    const int dpi = imprimante->logicalDpiY();
    copie->setPageSize(imprimante->pageLayout().paintRectPixels(dpi).size());
    copie->print(imprimante);
}
