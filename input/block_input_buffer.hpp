#pragma once

#include <array>
#include <cstddef>
#include <streambuf>
#include <string>
#include <string_view>

#include "input/typed_bytes.hpp"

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

    // Reads on without taking anything: one read of at most the characters
    // that unread() lacks to hold count of them, put after them (so that a
    // regular file's give-back still counts them), with the mark kept. False,
    // with nothing read, when unread() holds count already, at the end of the
    // input or after a failed read. count is at most maxReadOn.
    static constexpr std::size_t maxReadOn = 64;
    bool readOn(std::size_t count);

    // Marks where a number starts; sinceMark() then gives the first
    // characters taken since, up to keptSinceMark of them, also when the
    // number went on into a new block: that many are kept aside when the
    // buffer is filled again.
    static constexpr std::size_t keptSinceMark = TypedBytes::maxBytes;
    void mark();
    [[nodiscard]] TypedBytes sinceMark() const;

    // The errno of a read that failed, 0 while none did. After a failure
    // the input ends there: nothing more is read.
    [[nodiscard]] virtual int readError() const { return 0; }

    // Whether the input starts with a UTF-16 byte-order mark (FF FE or
    // FE FF): text that no number can be read from.
    [[nodiscard]] virtual bool utf16() const { return false; }

protected:
    // Puts up to capacity more characters at data; 0 at the end of the input.
    virtual std::size_t fill(char* data, std::size_t capacity) = 0;

    int_type underflow() override;

private:
    // Keeps aside the first characters taken since the mark in this block,
    // as far as there is room; gives the count kept.
    std::size_t keepSinceMark();

    std::array<char, 65536> buffer_;  // filled before it is read: no need to clear it
    const char* mark_ = nullptr;      // null: nothing marked; the block's start once filled since
    std::array<char, keptSinceMark> carried_;  // taken since the mark, from earlier blocks
    std::size_t carriedCount_ = 0;
    bool ended_ = false;  // a read gave the end of the input: none is tried again
};

// Reads a file descriptor (standard input) block by block. A UTF-8
// byte-order mark (EF BB BF) at the very start, as some editors save one,
// is passed over; anywhere else it stays in the input. A UTF-16 one is
// noted and left where it is.
class FdInputBuffer : public BlockInputBuffer {
public:
    explicit FdInputBuffer(int fd) : fd_(fd) {}

    [[nodiscard]] int readError() const override { return error_; }
    [[nodiscard]] bool utf16() const override { return utf16_; }

    // Gives what was read but not taken back to a regular file, so that the
    // next reader of the same open file (another cramer, a shell's read)
    // starts just past the last character taken.
    void giveBack();

protected:
    std::size_t fill(char* data, std::size_t capacity) override;

private:
    // One read: the count, 0 at the end of the input or after a failure.
    std::size_t readSome(char* data, std::size_t capacity);
    std::size_t startOfInput(char* data, std::size_t count, std::size_t capacity);

    int fd_;
    int error_ = 0;
    bool started_ = false;
    bool utf16_ = false;
};

}  // namespace cramer
