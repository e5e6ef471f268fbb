#pragma once
// What the desktop is handed when the user opens a link of a document or of the About box.
// The desktop passes a link on to the mail program or the browser as it stands, so a link
// is checked and reduced here first: a mail link may fill in a new message but not attach a
// file to it or add headers of its own, and a link longer than any address the program's
// documents hold is refused rather than cut to what a browser or the shell would take.

#include <QString>
#include <QUrl>
#include <functional>
#include <stdexcept>

namespace morx {

// The longest link that is opened, in characters: above what every browser and the shell
// take whole.
inline constexpr qsizetype kMostLinkCharacters = 2000;

// A link that is not opened; what() says why, in Russian, for the error box.
class LinkNotOpened : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The link to hand to the desktop for `target`. A "mailto:" link keeps its address and only
// its fields to, cc, subject and body; line breaks, which would start a header of their own,
// are removed from all but the body. Throws LinkNotOpened for a link of more than
// kMostLinkCharacters.
QUrl LinkToOpen(const QString& target);

// Hands the link for `target` to `open` (the desktop). Throws LinkNotOpened naming the address
// when the link is refused or the desktop opens nothing (no browser, no mail program), so that
// the user can open it by hand.
void OpenLink(const QString& target, const std::function<bool(const QUrl&)>& open);

}  // namespace morx
