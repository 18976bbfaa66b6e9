// Which reader measures a picture, by its file's extension, and the measuring itself: one
// place for the image wizard and the file panel's drop.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editor/pictures/ImgSize.h"

namespace wrenfold {

enum class PictureKind { Unknown, Jpeg, Bmp, Gif, Png, Webp, Svg };

// By an extension in lower case with its dot: ".jpg", ".jpeg", ".jpe", ".jfif" are JPEG.
PictureKind pictureKind(std::string_view extension);

// The size as the kind's reader finds it; nullopt for Unknown, and for a WebP or SVG file
// that gives no size. A GIF or PNG file that is not one inside is 0 x 0. Throws the readers'
// wf::Error: a JPEG, bitmap, PNG, WebP or SVG file that cannot be opened, a damaged JPEG or
// bitmap.
std::optional<PictureSize> measurePicture(const std::string& file, PictureKind kind);

}  // namespace wrenfold
