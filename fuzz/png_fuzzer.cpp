// PngPictureSize on any bytes.
#include "FuzzInput.h"
#include "editor/pictures/ImgSize.h"
#include "platform/Error.h"

// A wf::Error is the expected result for bytes that are no PNG; anything else that escapes counts
// as a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint16_t width = 0, height = 0;
    try {
        wrenfold::PngPictureSize(fuzz::inputFile(data, size), width, height);
    } catch (const wf::Error&) {
    }
    return 0;
}
