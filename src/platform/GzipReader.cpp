/*
 * Feeds zlib the bytes of a stream piece by piece and appends what they unpack to onto the
 * caller's body. The zlib state carries over between calls, so the pieces must come in order. A
 * failure or the stream's end is remembered, and further bytes then fail.
 */
#include "platform/GzipReader.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <limits>

GzipReader::GzipReader() : m_stream(std::make_unique<z_stream_s>())
{
    *m_stream = {};
    m_isOpen = inflateInit2(m_stream.get(), 16 + MAX_WBITS) == Z_OK; // gzip alone, with its 32 KiB window
    m_isBroken = !m_isOpen;
}

GzipReader::~GzipReader()
{
    if (m_isOpen)
        inflateEnd(m_stream.get());
}

bool GzipReader::read(QByteArrayView bytes, QByteArray& body, qsizetype limit)
{
    const auto fail = [this] {
        m_isBroken = true;
        return false;
    };
    if (bytes.isEmpty())
        return true;
    if (m_isBroken || m_hasEnded || bytes.size() > std::numeric_limits<uInt>::max())
        return fail();
    z_stream& stream = *m_stream;
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = uInt(bytes.size());
    std::array<char, 16 * 1024> unpacked;
    // A full buffer may mean that zlib still holds output, so the loop goes on even with the input
    // used up.
    do {
        stream.next_out = reinterpret_cast<Bytef*>(unpacked.data());
        stream.avail_out = uInt(unpacked.size());
        const int result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
            return fail();
        const auto length = qsizetype(unpacked.size() - stream.avail_out);
        // Checked before appending: with a limit of 100 and 90 bytes in the body, 11 more fail.
        if (length > limit - body.size())
            return fail();
        body.append(unpacked.data(), length);
        if (result == Z_STREAM_END) {
            m_hasEnded = true;
            m_isBroken = stream.avail_in > 0;
            return !m_isBroken;
        }
        if (result == Z_BUF_ERROR) // No way on without more bytes.
            break;
    } while (stream.avail_in > 0 || stream.avail_out == 0);
    return true;
}
