#include "platform/lettre/BoiteLettre.h"

#include "platform/texteriche/AnalyseRtf.h"

#include <QPagedPaintDevice>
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
    // Read into a document of its own, then shown at once: one change for the load.
    auto* document = new QTextDocument(this);
    document->setDefaultFont(this->document()->defaultFont());
    const RtfLettre::Lecture l = RtfLettre::Lis(rtf, *document);
    QTextDocument* ancien = this->document();
    setDocument(document);
    if (ancien && ancien->parent() == this) ancien->deleteLater();
    emit textChanged();
    return l;
}

QString BoiteLettre::Rtf() const { return RtfLettre::Ecris(*document()); }

void BoiteLettre::Imprime(QPagedPaintDevice* imprimante) const {
    if (imprimante) print(imprimante);
}
