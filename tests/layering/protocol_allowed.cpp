// What the protocol layer may use: Qt Core, Qt Network and the Qt-free platform library.
#include "ftp/protocol/FtpClient.h"
#include "platform/Error.h"

#include <QTcpSocket>

int layeringProbe() { return sizeof(QTcpSocket); }
