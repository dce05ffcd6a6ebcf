#include "input/block_input_buffer.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "input/give_back.hpp"

#include <unistd.h>

namespace cramer {

BlockInputBuffer::BlockInputBuffer() { setg(buffer_.data(), buffer_.data(), buffer_.data()); }

std::size_t BlockInputBuffer::keepSinceMark() {
    if (mark_ == nullptr) {
        return 0;
    }
    const std::size_t kept =
        std::min(static_cast<std::size_t>(gptr() - mark_), carried_.size() - carriedCount_);
    std::copy_n(mark_, kept, carried_.data() + carriedCount_);
    carriedCount_ += kept;
    return kept;
}

BlockInputBuffer::int_type BlockInputBuffer::underflow() {
    if (gptr() == egptr() && !ended_) {
        // What was taken since the mark leaves with this block: its first
        // characters are kept aside, for a message to quote.
        const std::size_t kept = keepSinceMark();
        if (const std::size_t count = fill(buffer_.data(), buffer_.size()); count > 0) {
            if (mark_ != nullptr) {
                mark_ = buffer_.data();
            }
            setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
        } else {
            // At the end of the input the block stays as it is, and the
            // mark in it.
            carriedCount_ -= kept;
            ended_ = true;
        }
    }
    return gptr() == egptr() ? traits_type::eof() : traits_type::to_int_type(*gptr());
}

bool BlockInputBuffer::readOn(std::size_t count) {
    if (count > maxReadOn) {
        std::abort();  // a caller's bound: the block always has room for this many
    }
    const auto unreadCount = static_cast<std::size_t>(egptr() - gptr());
    if (ended_ || unreadCount >= count) {
        return false;
    }
    const std::size_t wanted = count - unreadCount;
    if (static_cast<std::size_t>(buffer_.data() + buffer_.size() - egptr()) < wanted) {
        // No room after them: the characters not yet taken move to the start
        // of the block, as if it had been filled again with them.
        (void)keepSinceMark();
        std::memmove(buffer_.data(), gptr(), unreadCount);
        if (mark_ != nullptr) {
            mark_ = buffer_.data();
        }
        setg(buffer_.data(), buffer_.data(), buffer_.data() + unreadCount);
    }
    const std::size_t more = fill(egptr(), wanted);
    if (more == 0) {
        ended_ = true;
        return false;
    }
    setg(eback(), gptr(), egptr() + more);
    return true;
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

void BlockInputBuffer::mark() {
    mark_ = gptr();
    carriedCount_ = 0;
}

TypedBytes BlockInputBuffer::sinceMark() const {
    TypedBytes taken;
    if (mark_ == nullptr) {
        return taken;
    }
    std::copy_n(carried_.data(), carriedCount_, taken.bytes.data());
    const std::size_t inBlock =
        std::min(static_cast<std::size_t>(gptr() - mark_), keptSinceMark - carriedCount_);
    std::copy_n(mark_, inBlock, taken.bytes.data() + carriedCount_);
    taken.size = carriedCount_ + inBlock;
    taken.cut = taken.size == keptSinceMark;
    return taken;
}

std::size_t FdInputBuffer::fill(char* data, std::size_t capacity) {
    const std::size_t count = readSome(data, capacity);
    if (started_) {
        return count;
    }
    started_ = true;
    return startOfInput(data, count, capacity);
}

std::size_t FdInputBuffer::startOfInput(char* data, std::size_t count, std::size_t capacity) {
    constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";
    constexpr std::array<std::string_view, 3> marks{utf8Mark, "\xFF\xFE", "\xFE\xFF"};
    const auto startsWith = [&](std::string_view mark) {
        return count >= mark.size() && std::string_view(data, mark.size()) == mark;
    };
    const auto couldStillBeAMark = [&] {
        return std::any_of(marks.begin(), marks.end(), [&](std::string_view mark) {
            return count < mark.size() && mark.substr(0, count) == std::string_view(data, count);
        });
    };
    // A pipe may give the first bytes one at a time: read on while what
    // came could still be a mark.
    while (count > 0 && couldStillBeAMark()) {
        const std::size_t more = readSome(data + count, capacity - count);
        if (more == 0) {
            return count;
        }
        count += more;
    }
    if (startsWith(marks[1]) || startsWith(marks[2])) {
        utf16_ = true;  // left in the input: the first number cannot be read
        return count;
    }
    if (!startsWith(utf8Mark)) {
        return count;
    }
    count -= utf8Mark.size();
    if (count == 0) {
        return readSome(data, capacity);  // the mark was all of this read
    }
    std::memmove(data, data + utf8Mark.size(), count);
    return count;
}

void FdInputBuffer::giveBack() { giveBackUnread(fd_, unread().size()); }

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
