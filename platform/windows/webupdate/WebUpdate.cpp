/*
 * Turns the configured base address into the description's URL and fetches it, blocking the caller
 * in a local event loop until the reply finishes or is aborted. An address that cannot be used
 * travels as an invalid URL, which the fetch reports as NotConfigured without touching the
 * network.
 */
#include "platform/windows/webupdate/WebUpdate.h"

#include "platform/settings/Settings.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace webupdate {

QString BaseAddress()
{
    return settings::GetSetting(QStringLiteral("Update"), QStringLiteral("BaseAddress")).trimmed();
}

QUrl DescriptionUrl(const QString &baseAddress)
{
    // Without the closing slash, resolving would replace the last path segment: a base ending in
    // /app would lose app.
    QUrl base(baseAddress.endsWith(u'/') ? baseAddress : baseAddress + u'/', QUrl::StrictMode);
    const QString scheme = base.scheme().toLower();
    if (baseAddress.isEmpty() || !base.isValid() || base.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return base.resolved(QUrl(QString::fromLatin1(DescriptionPath)));
}

CheckResult DescriptionFetch(const QUrl &url, int timeoutMs)
{
    CheckResult result;
    if (!url.isValid()) {
        result.outcome = CheckResult::Outcome::NotConfigured;
        result.reason = QStringLiteral("No update address is configured.");
        return result;
    }
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = network.get(request);
    QEventLoop loop;
    // The transfer timeout ends a transfer that stalls; this timer bounds the whole wait, even
    // while bytes keep trickling in.
    QTimer deadline;
    deadline.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&deadline, &QTimer::timeout, reply, [reply, &timedOut] {
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > MaxDescriptionBytes)
            reply->abort();
    });
    deadline.start(timeoutMs);
    // A reply that has already finished will not signal again, so nothing would quit the loop. An
    // abort also emits finished and ends it.
    if (!reply->isFinished())
        loop.exec();

    const QByteArray body = reply->readAll();
    const QNetworkReply::NetworkError error = reply->error();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (error == QNetworkReply::NoError && body.size() <= MaxDescriptionBytes) {
        result.outcome = CheckResult::Outcome::Described;
        result.description = QString::fromUtf8(body).trimmed();
    } else if (status != 0 || body.size() > MaxDescriptionBytes) {
        // A nonzero status means a server answered, so a 404 is Failed and not NoConnection.
        result.outcome = CheckResult::Outcome::Failed;
        result.reason = body.size() > MaxDescriptionBytes ? QStringLiteral("The update description is too large.")
                                                          : reply->errorString();
    } else {
        result.outcome = CheckResult::Outcome::NoConnection;
        // Dividing by 1000.0 keeps fractions: 6000 reads as 6, 1500 as 1.5.
        result.reason = timedOut ? QStringLiteral("The update server did not answer within %1 seconds.")
                                       .arg(QString::number(timeoutMs / 1000.0))
                                 : reply->errorString();
    }
    return result;
}

} // namespace webupdate
