#include "platform/lettre/BoiteLettre.h"

#include "platform/texteriche/AnalyseRtf.h"

#include <QPagedPaintDevice>
#include <QSignalBlocker>
#include <QTextDocument>

BoiteLettre::BoiteLettre(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(true);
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
    if (imprimante) print(imprimante);
}
