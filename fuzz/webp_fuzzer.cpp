// WebpPictureSize on any bytes.
#include "FuzzInput.h"
#include "editor/pictures/ImgSize.h"
#include "platform/Error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Whatever the call returns is dropped; a wf::Error on malformed bytes is caught as an
    // expected result.
    try {
        wrenfold::WebpPictureSize(fuzz::inputFile(data, size));
    } catch (const wf::Error&) {
    }
    return 0;
}
