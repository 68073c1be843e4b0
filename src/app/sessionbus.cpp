// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tolvane developers

#include "app/sessionbus.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocalSocket>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>

#include <optional>

#include <unistd.h>

namespace tolvane {

namespace {

// The value of `key` in an entry's comma-separated pairs, its %-escapes undone.
QString addressValue(const QString &pairs, QLatin1String key) {
    // The list is split before the unescaping, so an escaped comma (%2C) stays inside its value.
    // The first pair with the key wins, and everything after its first equals sign belongs to the
    // value: "k=a=b" gives "a=b".
    for (const QString &pair : pairs.split(QLatin1Char(','))) {
        if (pair.section(QLatin1Char('='), 0, 0) == key)
            return QString::fromUtf8(
                QByteArray::fromPercentEncoding(pair.section(QLatin1Char('='), 1).toUtf8()));
    }
    // A missing key looks the same to callers as one with an empty value.
    return {};
}

// A unix: entry: a path, an abstract name, or the runtime folder's bus; none for the entries
// only a server listens on (dir=, tmpdir=).
std::optional<BusAddress> unixAddress(const QString &pairs) {
    if (const QString path = addressValue(pairs, QLatin1String("path")); !path.isEmpty())
        return BusAddress{BusAddress::Transport::unixPath, path};
    if (const QString name = addressValue(pairs, QLatin1String("abstract")); !name.isEmpty())
        return BusAddress{BusAddress::Transport::unixAbstract, name};
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // Without a runtime folder the entry is skipped, not guessed at.
    if (addressValue(pairs, QLatin1String("runtime")) == u"yes" && !runtime.isEmpty())
        return BusAddress{BusAddress::Transport::unixPath, runtime + QStringLiteral("/bus")};
    return std::nullopt;
}

std::optional<BusAddress> tcpAddress(const QString &pairs) {
    bool valid = false;
    const uint port = addressValue(pairs, QLatin1String("port")).toUInt(&valid);
    // Ports outside 1 to 65535 drop the entry, which also keeps the cast to quint16 below from
    // wrapping: 65536 would become 0.
    if (!valid || port == 0 || port > 65535)
        return std::nullopt;
    QString host = addressValue(pairs, QLatin1String("host"));
    const QString family = addressValue(pairs, QLatin1String("family"));
    // A missing or unknown family leaves the choice between IPv4 and IPv6 to the socket.
    auto protocol = QAbstractSocket::AnyIPProtocol;
    if (family == u"ipv4")
        protocol = QAbstractSocket::IPv4Protocol;
    else if (family == u"ipv6")
        protocol = QAbstractSocket::IPv6Protocol;
    return BusAddress{BusAddress::Transport::tcp,
                      host.isEmpty() ? QStringLiteral("localhost") : host, quint16(port), protocol};
}

// The Hello call every client makes first; the bus answers it once the connection is whole.
QByteArray helloMessage() {
    // The fields are padded relative to the start of their own buffer. That holds in the finished
    // message too, because the fixed part put before them is 16 bytes long, a multiple of 8.
    QByteArray fields;
    const auto align = [](QByteArray &bytes, int boundary) {
        while (bytes.size() % boundary != 0)
            bytes.append('\0');
    };
    const auto appendUint = [](QByteArray &bytes, quint32 value) {
        const quint32 little = qToLittleEndian(value);
        bytes.append(reinterpret_cast<const char *>(&little), sizeof little);
    };
    // Each header field is a (code, variant) struct; the variants here hold a path or a string.
    const auto field = [&](char code, char type, QByteArrayView value) {
        // The first field takes 4 bytes of code and signature, 4 of length, 21 of path and a NUL,
        // 30 in all, so the second starts at 32. The length written does not count the NUL.
        align(fields, 8);
        fields.append(code).append('\1').append(type).append('\0');
        appendUint(fields, quint32(value.size()));
        fields.append(value.data(), value.size()).append('\0');
    };
    field(1, 'o', "/org/freedesktop/DBus");
    field(2, 's', "org.freedesktop.DBus");
    field(3, 's', "Hello");
    field(6, 's', "org.freedesktop.DBus");
    // Little-endian, a method call, no flags, protocol 1, an empty body, serial 1.
    QByteArray message("l\1\0\1", 4);
    appendUint(message, 0);
    appendUint(message, 1);
    // This is the length without the padding at the end: the four fields take 109 bytes, and the
    // message is then padded from 125 to 128.
    appendUint(message, quint32(fields.size()));
    message.append(fields);
    align(message, 8);
    return message;
}

// Values of a message's second byte, its type. read() ends the handshake on these two and drops
// other messages.
constexpr char methodReturn = 2;
constexpr char errorReply = 3;
// Four single bytes, then three 32-bit numbers: the body's length at offset 4, the serial at 8,
// the fields' length at 12.
constexpr qsizetype fixedHeaderSize = 16;

// The length of the whole message at the start of `bytes`, or 0 while its header is incomplete.
qsizetype messageLength(const QByteArray &bytes) {
    if (bytes.size() < fixedHeaderSize)
        return 0;
    const auto readUint = [&bytes](qsizetype offset) {
        // The first byte names the sender's byte order, which need not be ours.
        return bytes.at(0) == 'B' ? qFromBigEndian<quint32>(bytes.constData() + offset)
                                  : qFromLittleEndian<quint32>(bytes.constData() + offset);
    };
    // 64-bit sums, so that two large 32-bit lengths cannot wrap. The fields are rounded up to a
    // multiple of 8, the body is not: 61 bytes of fields and a body of 10 give 16 + 64 + 10 = 90.
    const quint64 fields = readUint(12);
    const quint64 body = readUint(4);
    return qsizetype(fixedHeaderSize + ((fields + 7) & ~quint64(7)) + body);
}

} // namespace

// One client connection to one address, from the connect to the reply to Hello. It says
// whether the socket connected (libdbus stops at the first entry that does) and how it ended.
class BusHandshake : public QObject {
    Q_OBJECT

public:
    // The connect starts here, before the creator can listen to ended(). Errors are therefore
    // queued: one raised during the connect call reaches fail() only from the event loop, when
    // SessionBus::tryNext() has made its connections.
    BusHandshake(const BusAddress &address, QObject *parent)
        : QObject(parent) {
        if (address.transport == BusAddress::Transport::tcp) {
            auto *socket = new QTcpSocket(this);
            // The application's proxy settings must not redirect the bus connection.
            socket->setProxy(QNetworkProxy::NoProxy);
            connect(socket, &QTcpSocket::connected, this, &BusHandshake::begin);
            connect(socket, &QTcpSocket::errorOccurred, this, &BusHandshake::fail,
                    Qt::QueuedConnection);
            m_socket = socket;
            socket->connectToHost(address.target, address.port, QIODevice::ReadWrite,
                                  address.family);
        } else {
            auto *socket = new QLocalSocket(this);
            if (address.transport == BusAddress::Transport::unixAbstract)
                socket->setSocketOptions(QLocalSocket::AbstractNamespaceOption);
            connect(socket, &QLocalSocket::connected, this, &BusHandshake::begin);
            connect(socket, &QLocalSocket::errorOccurred, this, &BusHandshake::fail,
                    Qt::QueuedConnection);
            // Set before the connect call, since a local socket may report connected() from within
            // it and begin() writes to m_socket.
            m_socket = socket;
            socket->connectToServer(address.target);
        }
        connect(m_socket, &QIODevice::readyRead, this, &BusHandshake::read);
    }

    // Stays true when the handshake fails later, which is how SessionBus tells an unreachable
    // entry from one that connected and then failed.
    bool hasConnected() const { return m_connected; }

signals:
    // Sent on the connect and on each arrival of data; it restarts the silence timer in
    // SessionBus::waitForAnswer().
    void progressed();
    // The connection is whole, or it failed (hasConnected() tells where).
    void ended(bool whole);

private:
    // Steps only move forward, and finish() can lead from any of the others to over.
    enum class Step { connecting, authenticating, awaitingHello, over };

    void begin() {
        m_connected = true;
        m_step = Step::authenticating;
        emit progressed();
        // The protocol wants one NUL byte ahead of the first AUTH line.
        m_socket->write(QByteArray(1, '\0'));
        authenticate();
    }

    // EXTERNAL (the peer's credentials) on a Unix socket; ANONYMOUS where a bus offers it.
    void authenticate() {
        // The user id goes out as the hex of its decimal digits: 1000 becomes "31303030".
        const QByteArray uid = QByteArray::number(qulonglong(::getuid())).toHex();
        // Called by begin() and again after each REJECTED. Each mechanism is tried once, so a bus
        // that keeps rejecting ends the handshake at the third call at the latest.
        if (!m_triedExternal) {
            m_triedExternal = true;
            m_socket->write("AUTH EXTERNAL " + uid + "\r\n");
        } else if (!m_triedAnonymous && m_offered.contains("ANONYMOUS")) {
            m_triedAnonymous = true;
            m_socket->write("AUTH ANONYMOUS " + QByteArray("tolvane").toHex() + "\r\n");
        } else {
            finish(false);
        }
    }

    void read() {
        // A read may bring half a line or several at once, so what is not used up stays in the
        // buffer for the next one.
        m_buffer += m_socket->readAll();
        emit progressed();
        // The step is checked for every line: after OK the remaining bytes are binary messages,
        // which the second loop takes up in the same call.
        while (m_step == Step::authenticating && m_buffer.contains("\r\n")) {
            const qsizetype end = m_buffer.indexOf("\r\n");
            const QByteArray line = m_buffer.left(end);
            m_buffer.remove(0, end + 2);
            answerAuthentication(line);
        }
        while (m_step == Step::awaitingHello) {
            const qsizetype length = messageLength(m_buffer);
            // An incomplete message waits for the next readyRead. A complete one has at least 16
            // bytes, so reading its type is within bounds.
            if (length == 0 || m_buffer.size() < length)
                return;
            const char type = m_buffer.at(1);
            m_buffer.remove(0, length);
            if (type == methodReturn || type == errorReply)
                finish(type == methodReturn);
        }
    }

    void answerAuthentication(const QByteArray &line) {
        if (line.startsWith("OK ")) {
            m_step = Step::awaitingHello;
            // BEGIN gets no reply, so Hello can follow it in the same write.
            m_socket->write("BEGIN\r\n" + helloMessage());
        } else if (line.startsWith("REJECTED")) {
            // "REJECTED EXTERNAL ANONYMOUS" becomes three words; the leading REJECTED does not
            // disturb the search for a mechanism.
            m_offered = line.split(' ');
            authenticate();
        } else {
            finish(false);
        }
    }

    void fail() { finish(false); }

    // Emits ended() at most once. The step changes first, so the loops in read() stop and a late
    // socket error has no effect.
    void finish(bool whole) {
        if (m_step == Step::over)
            return;
        m_step = Step::over;
        m_socket->disconnect(this);
        emit ended(whole);
    }

    QIODevice *m_socket = nullptr;
    Step m_step = Step::connecting;
    bool m_connected = false;
    bool m_triedExternal = false;
    bool m_triedAnonymous = false;
    // The words of the latest REJECTED line.
    QList<QByteArray> m_offered;
    QByteArray m_buffer;
};

QList<BusAddress> connectableBusAddresses(const QString &addressList) {
    QList<BusAddress> addresses;
    for (const QString &entry : addressList.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString transport = entry.section(QLatin1Char(':'), 0, 0);
        const QString pairs = entry.section(QLatin1Char(':'), 1);
        std::optional<BusAddress> address;
        // An unusable entry is skipped, an unknown transport ends the list:
        // "unix:tmpdir=/tmp;unix:path=/a;autolaunch:;tcp:host=b,port=5" gives only /a.
        if (transport == u"unix")
            address = unixAddress(pairs);
        else if (transport == u"tcp")
            address = tcpAddress(pairs);
        else
            break;
        if (address)
            addresses.append(*address);
    }
    return addresses;
}

QString sessionBusAddressList() {
    const QString addresses = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    // A variable that is set but empty counts as unset.
    if (!addresses.isEmpty())
        return addresses;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString socket = runtime + QStringLiteral("/bus");
    if (runtime.isEmpty() || !QFileInfo::exists(socket))
        return {};
    return QStringLiteral("unix:path=") + socket;
}

SessionBus::SessionBus(QObject *parent)
    : QObject(parent) {}

SessionBus::~SessionBus() = default;

SessionBus &SessionBus::instance() {
    // Owned by the application, so its socket goes before the event loop's machinery.
    static SessionBus *bus = new SessionBus(QCoreApplication::instance());
    return *bus;
}

void SessionBus::probe(const QString &addressList) {
    // Only the first probe counts; later calls do nothing, whatever their list. With no usable
    // entry settled() is emitted before this returns, so listeners connect first.
    if (m_state != State::unprobed)
        return;
    m_state = State::probing;
    m_addresses = connectableBusAddresses(addressList);
    tryNext();
}

void SessionBus::tryNext() {
    if (m_addresses.isEmpty()) {
        settle(State::absent);
        return;
    }
    m_handshake = new BusHandshake(m_addresses.takeFirst(), this);
    connect(m_handshake, &BusHandshake::progressed, this, &SessionBus::progressed);
    connect(m_handshake, &BusHandshake::ended, this, [this](bool whole) {
        // A refused entry leads to the next one; an entry that connected and then failed ends the
        // search as absent.
        if (whole || m_handshake->hasConnected()) {
            settle(whole ? State::answering : State::absent);
            return;
        }
        // Deferred, because this runs inside a signal of that very handshake.
        m_handshake->deleteLater();
        tryNext();
    });
}

bool SessionBus::waitForAnswer(std::chrono::milliseconds silence, QDeadlineTimer deadline) {
    // Without a running check there is nothing to wait for, and the current state is the answer.
    if (m_state == State::probing && !deadline.hasExpired()) {
        QEventLoop loop;
        QTimer quiet;
        quiet.setSingleShot(true);
        connect(&quiet, &QTimer::timeout, &loop, &QEventLoop::quit);
        // Each sign of life grants the full silence again: with 500 ms, progress after 300 ms
        // moves the end to 800 ms, but not past the deadline.
        connect(this, &SessionBus::progressed, &quiet, [&quiet, silence] { quiet.start(silence); });
        connect(this, &SessionBus::settled, &loop, &QEventLoop::quit);
        QTimer::singleShot(std::chrono::duration_cast<std::chrono::milliseconds>(
                               deadline.remainingTimeAsDuration()),
                           &loop, &QEventLoop::quit);
        quiet.start(silence);
        // Other events are still handled, so slots elsewhere may run during the wait.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // After a timeout the state is still probing, which gives false while the handshake goes on.
    return m_state == State::answering;
}

QDBusConnection SessionBus::connection() {
    // A connection fetched while probing stays unconnected, so callers ask again after answered().
    switch (instance().state()) {
    case State::unprobed:
    case State::answering:
        return QDBusConnection::sessionBus();
    default:
        return QDBusConnection(QStringLiteral("tolvane-no-session-bus"));
    }
}

void SessionBus::settle(State state) {
    // The first result is final.
    if (m_state == State::answering || m_state == State::absent)
        return;
    // Set before the signals, so that their slots already see the result.
    m_state = state;
    if (m_handshake) {
        m_handshake->disconnect(this);
        m_handshake->deleteLater();
    }
    emit settled();
    if (state == State::answering)
        emit answered();
}

} // namespace tolvane

#include "sessionbus.moc"
