// The picture kinds by extension and the reader each one takes.
#include "editor/pictures/PictureKind.h"

namespace wrenfold {

// Matching is exact and case-sensitive: ".JPG", or an extension without its dot, gives Unknown.
PictureKind pictureKind(std::string_view extension) {
    if (extension == ".jpg" || extension == ".jpeg" || extension == ".jpe" || extension == ".jfif")
        return PictureKind::Jpeg;
    if (extension == ".bmp") return PictureKind::Bmp;
    if (extension == ".gif") return PictureKind::Gif;
    if (extension == ".png") return PictureKind::Png;
    if (extension == ".webp") return PictureKind::Webp;
    if (extension == ".svg") return PictureKind::Svg;
    return PictureKind::Unknown;
}

std::optional<PictureSize> measurePicture(const std::string& file, PictureKind kind) {
    std::uint16_t width = 0;  // the GIF and PNG readers leave these alone when they find nothing
    std::uint16_t height = 0;
    // The GIF and PNG readers report through out-parameters, so their cases break to the shared
    // return below. The other readers return their own optional directly.
    switch (kind) {
        case PictureKind::Jpeg:
            return JpegPictureSize(file);
        case PictureKind::Bmp:
            return BmpPictureSize(file);
        case PictureKind::Gif:
            GifPictureSize(file, width, height);
            break;
        case PictureKind::Png:
            PngPictureSize(file, width, height);
            break;
        case PictureKind::Webp:
            return WebpPictureSize(file);
        case PictureKind::Svg:
            return SvgPictureSize(file);
        case PictureKind::Unknown:
            return std::nullopt;
    }
    // Only Gif and Png reach this line, so a file those readers reject comes back as 0 x 0, not
    // nullopt.
    return PictureSize{width, height};
}

}  // namespace wrenfold
