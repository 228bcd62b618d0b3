#pragma once
// The running copy's side of the local socket through which later copies reach it: a later copy sends one request
// line and hears whether the running copy's window is in front now. The running copy survives any caller: one gone
// before its answer (a later copy that gave up waiting, or one that wrote and closed at once) gets none, one that
// says something else is let go, and one that says nothing is let go after a while. Requests that come while the
// window is being brought to the front are answered when that ends, by a bringing of their own.
#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QLocalServer;
class QLocalSocket;

namespace shell {

class FrontRequests : public QObject {
public:
    explicit FrontRequests(std::function<bool()> bringToFront);
    ~FrontRequests() override;

    // Listens under `name` (a name of the abstract namespace: no file, nothing left behind by a crash); false
    // when another process listens under it.
    bool Listen(const QString &name);

    static QByteArray Request();    // "front\n"
    static QByteArray InFront();    // "1\n"
    static QByteArray NotInFront(); // "0\n"

    // How long a caller stays connected: longer than a later copy waits for its answer.
    static constexpr int kCallerMilliseconds = 6000;

private:
    void Accept();
    void Read(QLocalSocket *caller);
    void Answer();

    std::function<bool()> bringToFront_;
    std::unique_ptr<QLocalServer> server_;
    std::vector<QPointer<QLocalSocket>> waiting_;
    bool answering_ = false;
};

} // namespace shell
