/*
 * Encodes a QImage as JPEG bytes in memory with libjpeg. The image is converted to 24-bit RGB and
 * fed to the library row by row. The library's output buffer is then copied into a QByteArray and
 * freed. When libjpeg reports an error, the error handler jumps back into Encode, which destroys
 * the compressor, frees the buffer and returns an empty array.
 */
#include "JpegEncoder.h"

#include <QImage>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace {

// The library's error record is the first member, so the pointer libjpeg passes to onError can be
// cast back to the whole struct to reach the jump buffer.
struct ErrorManager
{
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void onError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->jump, 1);
}

// Warnings and trace messages are dropped rather than printed.
void onMessage(j_common_ptr, int) {}

} // namespace

QByteArray JpegEncoder::Encode(const QImage &image, int quality)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull())
        return QByteArray();

    jpeg_compress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.emit_message = onMessage;
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    // Everything that must be released after a jump is set before it.
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return QByteArray();
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // Set after jpeg_set_defaults, which gives the first component 2 by 2 sampling; 1 by 1 for
    // every component keeps colour at full resolution.
    for (int i = 0; i < info.num_components; ++i) {
        info.comp_info[i].h_samp_factor = 1;
        info.comp_info[i].v_samp_factor = 1;
    }
    info.dct_method = JDCT_ISLOW;
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Format_RGB888 rows hold R, G, B bytes in the order JCS_RGB expects, and the library only
        // reads them.
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char *>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}
