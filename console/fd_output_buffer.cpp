#include "console/fd_output_buffer.hpp"

#include "console/write_error.hpp"

#include <cerrno>
#include <cstddef>

#include <unistd.h>

namespace cramer {

FdOutputBuffer::FdOutputBuffer(int fd) : fd_(fd) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

FdOutputBuffer::~FdOutputBuffer() { drain(); }

bool FdOutputBuffer::drain() {
    const char* next = pbase();
    const char* const end = pptr();
    while (next < end && error_ == 0) {
        // At most the buffer's 4096 bytes: fits the count of every platform's write.
        const auto written = ::write(fd_, next, static_cast<unsigned>(end - next));
        if (written >= 0) {
            next += written;
        } else if (errno != EINTR) {
            const int cause = lastWriteError();
            if (!waitedUntilWritable(fd_, cause)) {
                error_ = cause;
            }
        }
    }
    // After a failure the rest is dropped: the stream is bad from here on.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return error_ == 0;
}

FdOutputBuffer::int_type FdOutputBuffer::overflow(int_type ch) {
    if (!drain()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(ch);
        pbump(1);
    }
    return traits_type::not_eof(ch);
}

int FdOutputBuffer::sync() { return drain() ? 0 : -1; }

}  // namespace cramer
