#pragma once
// What a failed request to a web page is to the user, in French.
#include <QString>

class QNetworkReply;

// The cause of the reply's failure: the network's (no connection, no answer in time) or the
// server's HTTP status.
QString TexteErreurReseau(const QNetworkReply& reponse);
