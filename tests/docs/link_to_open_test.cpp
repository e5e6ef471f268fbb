// A mail link of a document could attach a file to the new message or add headers through a
// line break, and a link of any length was handed on, to be cut by whatever took it.

#include "docs/link_to_open.h"

#include <gtest/gtest.h>

#include <QString>

namespace morx {
namespace {

TEST(LinkToOpen, MailLinkKeepsOnlyItsAddressAndTheFieldsOfANewMessage) {
    struct Case {
        const char* link;
        const char* opened;
    };
    const Case cases[] = {
        {"mailto:a@example.org", "mailto:a@example.org"},
        {"mailto:a@example.org?subject=Hello%20there&body=Line%201%0ALine%202",
         "mailto:a@example.org?subject=Hello%20there&body=Line%201%0ALine%202"},
        {"mailto:a@example.org?cc=b@example.org&to=c@example.org",
         "mailto:a@example.org?cc=b@example.org&to=c@example.org"},
        {"mailto:a@example.org?attach=/home/user/.ssh/id_rsa&subject=Hi", "mailto:a@example.org?subject=Hi"},
        {"MAILTO:a@example.org?ATTACH=%2Fetc%2Fshadow&Attachment=x", "mailto:a@example.org"},
        {"mailto:a@example.org?bcc=spy@example.org&x-header=1&in-reply-to=x", "mailto:a@example.org"},
        // A line break in a header's value would begin a header of its own.
        {"mailto:a@example.org?subject=Hi%0ABcc:%20spy@example.org",
         "mailto:a@example.org?subject=Hi%20Bcc:%20spy@example.org"},
        {"mailto:a@example.org%0D%0ABcc:spy@example.org", "mailto:a@example.org%20%20Bcc:spy@example.org"},
        {"mailto:a@example.org?to=b@example.org%0Abcc=spy@example.org",
         "mailto:a@example.org?to=b@example.org%20bcc%3Dspy@example.org"},
        // What a field holds stays as it was written: an ampersand or a percent sign.
        {"mailto:a@example.org?body=5%25%20%26%20more", "mailto:a@example.org?body=5%25%20%26%20more"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(LinkToOpen(QString::fromUtf8(c.link)).toString(QUrl::FullyEncoded).toStdString(), c.opened);
    }
}

TEST(LinkToOpen, WebLinkIsOpenedAsItIs) {
    const QString link = QStringLiteral("https://example.org/a?b=c&attach=d#e");
    EXPECT_EQ(LinkToOpen(link), QUrl(link));
}

TEST(LinkToOpen, LinkLongerThanTwoThousandCharactersIsRefusedWithAMessage) {
    const QString base = QStringLiteral("https://example.org/");
    const QString longest = base + QString(kMostLinkCharacters - base.size(), QLatin1Char('a'));
    EXPECT_EQ(LinkToOpen(longest), QUrl(longest));
    for (const QString& link : {longest + QLatin1Char('a'), QStringLiteral("mailto:a@example.org?body=") +
                                                                QString(100000, QLatin1Char('x'))}) {
        try {
            LinkToOpen(link);
            ADD_FAILURE() << "opened a link of " << link.size() << " characters";
        } catch (const LinkNotOpened& refused) {
            EXPECT_EQ(QString::fromUtf8(refused.what()),
                      QString::fromUtf8("Ссылка не открыта: она длиннее 2000 знаков"));
        }
    }
}

}  // namespace
}  // namespace morx
