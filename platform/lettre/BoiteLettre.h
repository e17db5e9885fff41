#pragma once
// The letter box: a text edit that reads and writes RTF with our own reader and writer,
// and prints through the printer it is given. A change of its text raises Change.
#include "platform/lettre/RtfLettre.h"

#include <QTextEdit>

class QPagedPaintDevice;

class BoiteLettre : public QTextEdit {
    Q_OBJECT
public:
    explicit BoiteLettre(QWidget* parent = nullptr);

    // Replaces the text by the RTF (plain text when it is not RTF); tells what was lost.
    RtfLettre::Lecture ChargeRtf(const QString& rtf);
    QString Rtf() const;
    // Prints the selection, or everything when nothing is selected.
    void Imprime(QPagedPaintDevice* imprimante) const;

signals:
    void Change();
};
