#pragma once

#include <array>
#include <cstddef>
#include <streambuf>
#include <string_view>

namespace cramer {

// A stream buffer filled a block at a time, whose characters a scanner can
// look at in place instead of with one call a character.
class BlockInputBuffer : public std::streambuf {
public:
    BlockInputBuffer();

    // The characters read but not yet taken; empty only at the end of the
    // input (it reads the next block when none are left).
    std::string_view window();

    // Takes the first count characters of the window.
    void take(std::size_t count);

    // The characters read but not yet taken, without reading more: empty
    // once the input is used up, or before the first read.
    [[nodiscard]] std::string_view unread() const;

    // Marks where a number starts; sinceMark() then gives the characters
    // taken since, while they are still in the buffer (empty once the
    // buffer has been filled again).
    void mark();
    [[nodiscard]] std::string_view sinceMark() const;

    // The errno of a read that failed, 0 while none did. After a failure
    // the input ends there: nothing more is read.
    [[nodiscard]] virtual int readError() const { return 0; }

protected:
    // Puts up to capacity more characters at data; 0 at the end of the input.
    virtual std::size_t fill(char* data, std::size_t capacity) = 0;

    int_type underflow() override;

private:
    std::array<char, 65536> buffer_;  // filled before it is read: no need to clear it
    const char* mark_ = nullptr;      // null: nothing marked, or filled since
};

// Reads a file descriptor (standard input) block by block. A UTF-8
// byte-order mark (EF BB BF) at the very start, as some editors save one,
// is passed over; anywhere else it stays in the input.
class FdInputBuffer : public BlockInputBuffer {
public:
    explicit FdInputBuffer(int fd) : fd_(fd) {}

    [[nodiscard]] int readError() const override { return error_; }

protected:
    std::size_t fill(char* data, std::size_t capacity) override;

private:
    // One read: the count, 0 at the end of the input or after a failure.
    std::size_t readSome(char* data, std::size_t capacity);
    std::size_t dropByteOrderMark(char* data, std::size_t count, std::size_t capacity);

    int fd_;
    int error_ = 0;
    bool started_ = false;
};

}  // namespace cramer
