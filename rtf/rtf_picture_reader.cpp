#include "rtf/rtf_picture_reader.h"

#include <algorithm>

#include "rtf/rtf_units.h"

namespace morx {
namespace {

// A shape property's name is short; what it holds past this is dropped.
constexpr qsizetype kMaxShapeName = 64;

}  // namespace

std::optional<RtfDestination> RtfPictureReader::Word(const RtfWordInfo& info, int parameter,
                                                     RtfDestination destination, qsizetype depth) {
    const bool inPicture = destination == RtfDestination::Picture;
    const int length = std::clamp(parameter, 0, 1 << 20);
    switch (info.word) {
        case RtfWord::Picture:
            if (destination != RtfDestination::Text) return RtfDestination::Skipped;
            picture_ = {};
            return RtfDestination::Picture;
        case RtfWord::PictureKind:
            if (inPicture) {
                picture_.kind = info.DetailAs<RtfPictureFormat>().kind;
                picture_.deviceIndependentBitmap = info.DetailAs<RtfPictureFormat>().deviceIndependent;
            }
            break;
        case RtfWord::PictureWidth:
            if (inPicture) picture_.width = length;
            break;
        case RtfWord::PictureHeight:
            if (inPicture) picture_.height = length;
            break;
        case RtfWord::PictureWidthGoal:
            if (inPicture) picture_.widthGoalTwips = std::min(length, kMaxTwips);
            break;
        case RtfWord::PictureHeightGoal:
            if (inPicture) picture_.heightGoalTwips = std::min(length, kMaxTwips);
            break;
        case RtfWord::PictureScaleX:
            if (inPicture) picture_.scaleX = std::clamp(parameter, 1, 1000);
            break;
        case RtfWord::PictureScaleY:
            if (inPicture) picture_.scaleY = std::clamp(parameter, 1, 1000);
            break;
        case RtfWord::ShapePicture:
            if (destination == RtfDestination::Text && shapePictureDepth_ < 0) {
                shapePictureDepth_ = depth;
                shapePictureShown_ = false;
                framePending_ = false;
            }
            break;
        case RtfWord::NonShapePicture:
            if (std::exchange(skipNonShape_, false)) return RtfDestination::Skipped;
            break;
        case RtfWord::Shape:
        case RtfWord::ShapeInstructions:
            if (destination == RtfDestination::Text || destination == RtfDestination::Shape) {
                if (info.word == RtfWord::Shape) shapeEdges_ = {};
                return RtfDestination::Shape;
            }
            break;
        case RtfWord::ShapeName:
            if (destination == RtfDestination::Shape) {
                shapeName_.clear();
                return RtfDestination::ShapeName;
            }
            break;
        case RtfWord::ShapeValue:
            // Of a shape's properties only its picture shows.
            if (destination == RtfDestination::Shape)
                return shapeName_ == u"pib" ? RtfDestination::Text : RtfDestination::Skipped;
            break;
        case RtfWord::ShapeEdge:
            if (destination == RtfDestination::Shape)
                shapeEdges_[info.DetailAs<RtfSide>()] = std::clamp(parameter, -kMaxTwips, kMaxTwips);
            break;
        default:
            break;
    }
    return std::nullopt;
}

void RtfPictureReader::AddNameCharacter(QChar c) {
    if (shapeName_.size() < kMaxShapeName) shapeName_.append(c);
}

std::optional<RtfPicture> RtfPictureReader::EndPicture(RtfDestination destination, qsizetype depth) {
    RtfPicture picture = std::move(picture_);
    picture_ = {};
    if (destination != RtfDestination::Text) return std::nullopt;
    // A shape's picture is shown at the shape's size unless it gives its own.
    if (picture.widthGoalTwips <= 0 && picture.heightGoalTwips <= 0) {
        const int width = shapeEdges_[kRight] - shapeEdges_[kLeft];
        const int height = shapeEdges_[kBottom] - shapeEdges_[kTop];
        if (width > 0 && height > 0) {
            picture.widthGoalTwips = std::min(width, kMaxTwips);
            picture.heightGoalTwips = std::min(height, kMaxTwips);
        }
    }
    if (shapePictureDepth_ >= 0 && depth >= shapePictureDepth_) {
        // A picture that cannot be shown waits for the older form that may follow.
        if (!picture.Showable()) {
            framePending_ = true;
            framePicture_ = std::move(picture);
            return std::nullopt;
        }
        shapePictureShown_ = true;
    }
    return picture;
}

std::optional<RtfPicture> RtfPictureReader::EndShapePicture(bool olderFormFollows) {
    shapePictureDepth_ = -1;
    std::optional<RtfPicture> frame;
    if (shapePictureShown_) {
        skipNonShape_ = true;
    } else if (framePending_) {
        skipNonShape_ = false;
        if (!olderFormFollows) frame = std::move(framePicture_);
    }
    framePending_ = false;
    framePicture_ = {};
    return frame;
}

}  // namespace morx
