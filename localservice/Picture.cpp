#include "localservice/Picture.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h needs it first

#include <jpeglib.h>

namespace school {
namespace {

/// A mind map is 430 by 666 pixels. A larger picture would only hold the school up while it is decoded.
constexpr JDIMENSION longestSide = 2048;

/// The decoder reports a fault by a call that must not return: it jumps back to the check instead. Nothing
/// in here has a destructor, so that the jump skips none.
struct Decoder {
    jpeg_decompress_struct picture;
    jpeg_error_mgr errors;
    std::jmp_buf fault;
};

[[noreturn]] void jumpBack(j_common_ptr picture)
{
    std::longjmp(static_cast<Decoder*>(picture->client_data)->fault, 1);
}

void hear(j_common_ptr picture, int level)
{
    // A warning is of damaged data, which is no whole picture; the rest is tracing.
    if (level < 0)
        jumpBack(picture);
}

bool decodes(Decoder& decoder, std::string_view bytes)
{
    jpeg_decompress_struct& picture = decoder.picture;
    if (setjmp(decoder.fault))
        return false;

    jpeg_create_decompress(&picture);
    jpeg_mem_src(&picture, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    if (jpeg_read_header(&picture, TRUE) != JPEG_HEADER_OK || picture.image_width > longestSide ||
        picture.image_height > longestSide)
        return false;

    // Every bit of the coded data is still read, but it is drawn at an eighth of its size.
    picture.scale_num = 1;
    picture.scale_denom = 8;
    picture.dct_method = JDCT_IFAST;
    jpeg_start_decompress(&picture);
    JSAMPARRAY row = (*picture.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&picture), JPOOL_IMAGE,
                                                  picture.output_width * picture.output_components, 1);
    while (picture.output_scanline < picture.output_height)
        jpeg_read_scanlines(&picture, row, 1);
    jpeg_finish_decompress(&picture);
    return picture.src->bytes_in_buffer == 0;
}

} // namespace

bool isJpegPicture(std::string_view bytes)
{
    Decoder decoder{};
    decoder.picture.err = jpeg_std_error(&decoder.errors);
    decoder.errors.error_exit = jumpBack;
    decoder.errors.emit_message = hear;
    decoder.picture.client_data = &decoder;
    const bool isPicture = decodes(decoder, bytes);
    jpeg_destroy_decompress(&decoder.picture);
    return isPicture;
}

} // namespace school
