#pragma once
// RTF's measures in the toolkit's, for every part of the reader that writes or plans the
// document: lengths and alignments are converted here alone.

#include <Qt>

#include "rtf/rtf_state.h"

namespace morx {

// The longest length read: 22 inches, the largest page a word processor offers.
constexpr int kMaxTwips = 31680;

// Qt lays documents out in pixels at 96 per inch; RTF measures in twips, 1440 per inch.
constexpr double TwipsToPixels(int twips) { return twips / 15.0; }

constexpr Qt::Alignment ToQtAlignment(RtfAlignment alignment) {
    switch (alignment) {
        case RtfAlignment::Centre:
            return Qt::AlignHCenter;
        case RtfAlignment::Right:
            return Qt::AlignRight;
        case RtfAlignment::Justify:
            return Qt::AlignJustify;
        case RtfAlignment::Left:
            break;
    }
    return Qt::AlignLeft;
}

}  // namespace morx
