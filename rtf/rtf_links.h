#pragma once
// Hyperlinks of RTF documents: a HYPERLINK field's target, and which targets the viewer
// hands to the desktop. Only web and mail addresses are: a document must not be able to
// start a program or open a local file with a click.

#include <QString>
#include <QUrl>

namespace morx {

// True for an http, https or mailto address.
bool IsOpenableLink(const QUrl& url);

// The target of a field instruction such as `HYPERLINK "https://example.org/" \o "tip"`, when
// it is a link IsOpenableLink accepts; empty otherwise (a bookmark link, another field).
QString HyperlinkTarget(const QString& instruction);

}  // namespace morx
