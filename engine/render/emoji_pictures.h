#pragma once
// The pictures text draws for its emoji (engine/text/emoji.h): each
// cluster's colour picture from the emoji font, made down to the pixel
// height it is drawn at, so a small emoji is an average of the font's
// large picture rather than a few of its pixels. The most recent are kept,
// up to 256 and 8 MB.
#include <memory>
#include <string>

namespace engine {

class Texture;

// Nullptr when the emoji font cannot draw the cluster.
std::shared_ptr<Texture> emojiPicture(const std::string& utf8, int height);

}  // namespace engine
