// WebP sizes from the RIFF header and the first chunk: VP8 (lossy), VP8L (lossless) or VP8X
// (extended: animation, alpha, metadata), whose canvas size is the picture's size.
#include <cstring>

#include "editor/pictures/ImgSize.h"
#include "platform/Error.h"

namespace wrenfold {

namespace {

constexpr std::size_t kChunkData = 20;  // "RIFF" size "WEBP" fourcc size, then the data

std::uint32_t le16(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0] | (p[1] << 8));
}
std::uint32_t le24(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16);
}
std::uint32_t le32(const std::uint8_t* p) {
    return le24(p) | (static_cast<std::uint32_t>(p[3]) << 24);
}

}  // namespace

std::optional<PictureSize> WebpPictureSize(const std::string& fileName) {
    PictureFile file;
    if (!file.open(fileName)) throw wf::Error("Cannot open file " + fileName);

    std::uint8_t h[kChunkData + 10] = {};
    const std::size_t got = file.read(h, sizeof h);
    if (got < kChunkData || std::memcmp(h, "RIFF", 4) != 0 || std::memcmp(h + 8, "WEBP", 4) != 0)
        return std::nullopt;
    const std::uint32_t chunkBytes = le32(h + 16);
    const std::uint8_t* d = h + kChunkData;
    const std::size_t have = got - kChunkData;
    PictureSize size;
    if (std::memcmp(h + 12, "VP8 ", 4) == 0) {
        // A key frame's tag (bit 0 clear), the start code, then 14-bit width and height; the
        // top two bits of each are the upscaling hint.
        if (have < 10 || chunkBytes < 10 || (d[0] & 0x01) != 0 || d[3] != 0x9D || d[4] != 0x01 ||
            d[5] != 0x2A)
            return std::nullopt;
        size.width = le16(d + 6) & 0x3FFF;
        size.height = le16(d + 8) & 0x3FFF;
    } else if (std::memcmp(h + 12, "VP8L", 4) == 0) {
        // The signature byte, then width-1 and height-1 in 14 bits each, alpha, version 0.
        if (have < 5 || chunkBytes < 5 || d[0] != 0x2F) return std::nullopt;
        const std::uint32_t bits = le32(d + 1);
        if ((bits >> 29) != 0) return std::nullopt;
        size.width = (bits & 0x3FFF) + 1;
        size.height = ((bits >> 14) & 0x3FFF) + 1;
    } else if (std::memcmp(h + 12, "VP8X", 4) == 0) {
        // Flags and three reserved bytes, then canvas width-1 and height-1 in 24 bits each.
        if (have < 10 || chunkBytes < 10) return std::nullopt;
        size.width = le24(d + 4) + 1;
        size.height = le24(d + 7) + 1;
    } else {
        return std::nullopt;
    }
    if (size.width == 0 || size.height == 0) return std::nullopt;
    return size;
}

}  // namespace wrenfold
