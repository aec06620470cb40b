#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <memory>

struct z_stream_s;

/// Unpacks one gzip stream as its bytes arrive, in a few tens of kilobytes whatever the stream says, and
/// tells whether it ended whole: its length and check right, and nothing after it.
class GzipReader {
public:
    GzipReader();
    ~GzipReader();
    GzipReader(const GzipReader&) = delete;
    GzipReader& operator=(const GzipReader&) = delete;

    /// Unpacks the next bytes of the stream onto `body`. False when they are no gzip, when they go on past
    /// the stream's end, or when `body` would pass `limit`; the stream is of no use after that.
    bool read(QByteArrayView bytes, QByteArray& body, qsizetype limit);

    /// Whether the stream has ended whole.
    bool hasEnded() const { return m_hasEnded && !m_isBroken; }

private:
    std::unique_ptr<z_stream_s> m_stream;
    bool m_isOpen = false;
    bool m_isBroken = false;
    bool m_hasEnded = false;
};
