#include "docs/link_to_open.h"

#include <QUrlQuery>

namespace morx {

namespace {

// A mail header's value on one line: a line break in it would begin another header.
QString OnOneLine(QString text) {
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// The address and the fields a mail program fills a new message with; every other field
// ("attach", "bcc", headers by name) is left out.
QUrl MailLink(const QUrl& link) {
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    mail.setPath(OnOneLine(link.path(QUrl::FullyDecoded)), QUrl::DecodedMode);
    QUrlQuery kept;
    for (const auto& [name, value] : QUrlQuery(link).queryItems(QUrl::FullyDecoded)) {
        const QString field = name.toLower();
        if (field == u"body") {
            kept.addQueryItem(field, QString(value).replace(QLatin1Char('%'), QStringLiteral("%25")));
        } else if (field == u"to" || field == u"cc" || field == u"subject") {
            kept.addQueryItem(field, OnOneLine(value).replace(QLatin1Char('%'), QStringLiteral("%25")));
        }
    }
    if (!kept.isEmpty()) mail.setQuery(kept);
    return mail;
}

}  // namespace

QUrl LinkToOpen(const QString& target) {
    if (target.size() > kMostLinkCharacters) {
        throw LinkNotOpened(QString::fromUtf8("Ссылка не открыта: она длиннее %1 знаков")
                                .arg(kMostLinkCharacters)
                                .toStdString());
    }
    const QUrl link(target);
    return link.scheme().compare(u"mailto", Qt::CaseInsensitive) == 0 ? MailLink(link) : link;
}

void OpenLink(const QString& target, const std::function<bool(const QUrl&)>& open) {
    if (!open(LinkToOpen(target)))
        throw LinkNotOpened(QString::fromUtf8("Не удалось открыть адрес «%1»").arg(target).toStdString());
}

}  // namespace morx
