#include "mellorin/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace mellorin {
namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return, and a C++
// exception must not cross libjpeg's C frames: error_exit jumps back to the setjmp of the
// function that called into libjpeg. Those functions hold nothing that needs destroying.
struct Decompression {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf failure{};
    char message[JMSG_LENGTH_MAX] = {};
};

Decompression &owner(j_common_ptr info)
{
    return *static_cast<Decompression *>(info->client_data);
}

[[noreturn]] void failOnError(j_common_ptr info)
{
    Decompression &decompression = owner(info);
    info->err->format_message(info, decompression.message);
    std::longjmp(decompression.failure, 1);
}

// A warning means corrupt or missing data, which libjpeg would paint over in grey: keep the
// first one, so that the picture is refused rather than shown damaged.
void keepFirstWarning(j_common_ptr info, int level)
{
    if (level >= 0)
        return;
    Decompression &decompression = owner(info);
    if (info->err->num_warnings++ == 0)
        info->err->format_message(info, decompression.message);
}

bool startDecompression(Decompression &d, const QByteArray &data)
{
    if (setjmp(d.failure))
        return false;
    jpeg_create_decompress(&d.info);
    jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char *>(data.constData()), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&d.info, TRUE);
    d.info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d.info);
    return true;
}

bool readScanlines(Decompression &d, uchar *pixels, qsizetype bytesPerLine)
{
    if (setjmp(d.failure))
        return false;
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW row = pixels + d.info.output_scanline * bytesPerLine;
        jpeg_read_scanlines(&d.info, &row, 1);
    }
    jpeg_finish_decompress(&d.info);
    return true;
}

// Destroying is safe at any point: it frees only what libjpeg has allocated so far.
class DecompressionScope {
public:
    explicit DecompressionScope(Decompression &d) : m_d(d)
    {
        d.info.err = jpeg_std_error(&d.errors);
        d.errors.error_exit = failOnError;
        d.errors.emit_message = keepFirstWarning;
        d.info.client_data = &d;
    }
    ~DecompressionScope() { jpeg_destroy_decompress(&m_d.info); }
    DecompressionScope(const DecompressionScope &) = delete;
    DecompressionScope &operator=(const DecompressionScope &) = delete;

private:
    Decompression &m_d;
};

} // namespace

QImage decodeJpeg(const QByteArray &data)
{
    if (data.isEmpty())
        throw JpegError("Empty input buffer");
    Decompression d;
    DecompressionScope scope(d);
    if (!startDecompression(d, data))
        throw JpegError(d.message);

    QImage image(int(d.info.output_width), int(d.info.output_height), QImage::Format_RGB888);
    if (image.isNull())
        throw JpegError("The picture is too large to hold");
    if (!readScanlines(d, image.bits(), image.bytesPerLine()))
        throw JpegError(d.message);
    if (d.errors.num_warnings > 0)
        throw JpegError(d.message);
    return image;
}

} // namespace mellorin
