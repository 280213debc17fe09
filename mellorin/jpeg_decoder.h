#pragma once

#include <QByteArray>
#include <QImage>

#include <stdexcept>

namespace mellorin {

// A JPEG that libjpeg refused or could only read in part; what() holds libjpeg's own words.
class JpegError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Decodes a JPEG held in memory with libjpeg into an RGB image of the picture's own size.
// Damaged or truncated data raise JpegError; nothing is left half decoded.
QImage decodeJpeg(const QByteArray &data);

} // namespace mellorin
