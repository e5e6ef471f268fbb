#include "rtf/rtf_links.h"

#include <QStringList>

namespace morx {

bool IsOpenableLink(const QUrl& url) {
    if (!url.isValid() || url.isRelative()) return false;
    const QString scheme = url.scheme().toLower();
    return scheme == u"http" || scheme == u"https" || scheme == u"mailto";
}

QString HyperlinkTarget(const QString& instruction) {
    const QString text = instruction.trimmed();
    if (!text.startsWith(u"HYPERLINK", Qt::CaseInsensitive)) return {};
    // The words after the field's name: a quoted or bare target, and switches such as \l
    // (a bookmark in the document) or \o (the tooltip) with their arguments.
    QString target;
    qsizetype i = 9;
    while (i < text.size()) {
        while (i < text.size() && text[i].isSpace()) ++i;
        if (i >= text.size()) break;
        QString word;
        if (text[i] == u'"') {
            const qsizetype close = text.indexOf(u'"', i + 1);
            word = text.mid(i + 1, close < 0 ? -1 : close - i - 1);
            i = close < 0 ? text.size() : close + 1;
        } else {
            const qsizetype start = i;
            while (i < text.size() && !text[i].isSpace()) ++i;
            word = text.mid(start, i - start);
            if (word == u"\\l") return {};  // a place in this document, not an address
            if (word == u"\\o" || word == u"\\t") {
                // The tooltip and the target frame take an argument, which is not the target.
                while (i < text.size() && text[i].isSpace()) ++i;
                if (i < text.size() && text[i] == u'"') {
                    const qsizetype close = text.indexOf(u'"', i + 1);
                    i = close < 0 ? text.size() : close + 1;
                } else {
                    while (i < text.size() && !text[i].isSpace()) ++i;
                }
                continue;
            }
            if (word.startsWith(u'\\')) continue;  // \h, \m, \n: no argument
        }
        if (target.isEmpty()) target = word;
    }
    const QUrl url(target);
    return IsOpenableLink(url) ? target : QString();
}

}  // namespace morx
