#include "core/fenetres/ApercuImpression.h"

#include "core/Nombres.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>

namespace ApercuImpression {

QString TexteZoom(double pourcent) { return Nombres::Format(pourcent, QStringLiteral("#,##0.#")) + QStringLiteral(" %"); }

void ZoomEnFrancais(QPrintPreviewDialog& apercu) {
    auto* vue = apercu.findChild<QPrintPreviewWidget*>();
    auto* zoom = apercu.findChild<QComboBox*>();
    if (!vue || !zoom || !zoom->lineEdit()) return;
    QLineEdit* saisie = zoom->lineEdit();
    // Qt writes its zoom as "38.8%", from the box's items, the zoom buttons and the fitting
    // alike: whatever it writes there is written again in the program's form.
    static const QRegularExpression FormeQt(QStringLiteral("^\\s*(\\d+(\\.\\d+)?)\\s*%\\s*$"));
    const auto traduit = [](const QString& texte) {
        const QRegularExpressionMatch m = FormeQt.match(texte);
        return m.hasMatch() ? TexteZoom(m.captured(1).toDouble()) : texte;
    };
    for (int i = 0; i < zoom->count(); ++i) zoom->setItemText(i, traduit(zoom->itemText(i)));
    QObject::connect(saisie, &QLineEdit::textChanged, saisie, [saisie, traduit](const QString& texte) {
        const QString francais = traduit(texte);
        if (francais != texte) saisie->setText(francais);
    });
    saisie->setText(traduit(saisie->text()));
    // What the user types or picks in that form: Qt's own reading takes only its own.
    saisie->setValidator(nullptr);
    const auto applique = [vue, saisie] {
        QString texte = saisie->text();
        texte.remove(QLatin1Char('%'));
        bool ok = false;
        const double v = Nombres::Lit(texte.trimmed(), &ok);
        if (ok && v >= 1 && v <= 1000) vue->setZoomFactor(v / 100);
        saisie->setText(TexteZoom(vue->zoomFactor() * 100));
    };
    QObject::connect(saisie, &QLineEdit::editingFinished, saisie, applique);
    QObject::connect(zoom, &QComboBox::activated, saisie, applique);
}

void Ouvre(QPrinter& imprimante, QWidget* parent, const std::function<void(QPrinter&)>& dessine) {
    QPrintPreviewDialog apercu(&imprimante, parent);
    apercu.setWindowTitle(QString::fromUtf8("Aperçu avant impression"));
    QObject::connect(&apercu, &QPrintPreviewDialog::paintRequested, &apercu, [&dessine](QPrinter* p) { dessine(*p); });
    ZoomEnFrancais(apercu);
    apercu.exec();
}

} // namespace ApercuImpression
