#pragma once
// The wait for a server that a test started (a web server, PHP, CUPS): it takes connections
// once it has started up, which on a loaded machine may take a while.
#include "tests/support/Attente.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QThread>

// True once something accepts connections on 127.0.0.1:port; false after DelaiAttente.
inline bool AttendEcoute(quint16 port) {
    for (QDeadlineTimer fin(DelaiAttente); !fin.hasExpired(); QThread::msleep(50)) {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, port);
        if (s.waitForConnected(200)) return true;
    }
    return false;
}
