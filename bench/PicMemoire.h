#pragma once
// The peak resident memory of a benchmark, read from the process's status.
#include <QByteArray>
#include <QFile>

namespace PicMemoire {

// The peak so far (since the last Remet), in MiB.
inline double Pic() {
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmHWM:")) return l.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

// Starts a new peak from the memory in use now.
inline void Remet() {
    QFile f("/proc/self/clear_refs");
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

} // namespace PicMemoire
