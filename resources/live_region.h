#pragma once
// Message lines that screen readers speak when their text changes, although the focus is
// elsewhere: a changed name alone is not spoken for an object without the focus, a live
// region's is. Over AT-SPI a polite line is a status bar (spoken when the reader is idle), an
// assertive one a notification (spoken at once); each new text is told in one text insertion
// that carries it whole.

#include <QString>

class QLabel;

namespace morx {

enum class Urgency { Polite, Assertive };

// Makes the label a live region of this urgency, before anything asks for its view; a label
// may change its urgency with its text.
void MakeLiveRegion(QLabel* label, Urgency urgency);

// Sets the text of a live region and its urgency: results are polite, errors assertive.
void SetLiveText(QLabel* label, const QString& text, Urgency urgency);

}  // namespace morx
