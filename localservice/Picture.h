#pragma once

#include <string_view>

namespace school {

/// Whether the bytes are one whole JPEG picture that decodes without a fault, with nothing after its end, and
/// with no side longer than 2048 pixels.
bool isJpegPicture(std::string_view bytes);

} // namespace school
