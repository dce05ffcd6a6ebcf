#include "input/block_input_buffer.hpp"

#include <cerrno>
#include <cstring>
#include <string_view>

#include <unistd.h>

namespace cramer {

BlockInputBuffer::BlockInputBuffer() { setg(buffer_.data(), buffer_.data(), buffer_.data()); }

BlockInputBuffer::int_type BlockInputBuffer::underflow() {
    if (gptr() == egptr()) {
        // At the end of the input the block stays as it is, so that what a
        // message quotes from it is still there.
        if (const std::size_t count = fill(buffer_.data(), buffer_.size()); count > 0) {
            mark_ = nullptr;
            setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
        }
    }
    return gptr() == egptr() ? traits_type::eof() : traits_type::to_int_type(*gptr());
}

std::string_view BlockInputBuffer::window() {
    (void)underflow();
    return {gptr(), static_cast<std::size_t>(egptr() - gptr())};
}

void BlockInputBuffer::take(std::size_t count) {
    gbump(static_cast<int>(count));  // at most one block: fits an int
}

std::string_view BlockInputBuffer::unread() const {
    return {gptr(), static_cast<std::size_t>(egptr() - gptr())};
}

void BlockInputBuffer::mark() { mark_ = gptr(); }

std::string_view BlockInputBuffer::sinceMark() const {
    if (mark_ == nullptr) {
        return {};
    }
    return {mark_, static_cast<std::size_t>(gptr() - mark_)};
}

std::size_t FdInputBuffer::fill(char* data, std::size_t capacity) {
    const std::size_t count = readSome(data, capacity);
    if (started_) {
        return count;
    }
    started_ = true;
    return dropByteOrderMark(data, count, capacity);
}

std::size_t FdInputBuffer::dropByteOrderMark(char* data, std::size_t count,
                                             std::size_t capacity) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    // A pipe may give the first bytes one at a time: read on while what
    // came could still be the mark.
    while (count > 0 && count < mark.size() && mark.substr(0, count) == std::string_view(data, count)) {
        const std::size_t more = readSome(data + count, capacity - count);
        if (more == 0) {
            return count;
        }
        count += more;
    }
    if (count < mark.size() || std::string_view(data, mark.size()) != mark) {
        return count;
    }
    count -= mark.size();
    if (count == 0) {
        return readSome(data, capacity);  // the mark was all of this read
    }
    std::memmove(data, data + mark.size(), count);
    return count;
}

std::size_t FdInputBuffer::readSome(char* data, std::size_t capacity) {
    while (error_ == 0) {
        // A block is 64 KiB: fits the count of every platform's read.
        const auto count = ::read(fd_, data, static_cast<unsigned>(capacity));
        if (count >= 0) {
            return static_cast<std::size_t>(count);
        }
        if (errno != EINTR) {
            error_ = errno;  // a failed read, not the end of the input
        }
    }
    return 0;
}

}  // namespace cramer
