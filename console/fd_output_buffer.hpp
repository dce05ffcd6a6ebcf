#pragma once

#include <array>
#include <streambuf>

namespace cramer {

// A stream buffer that writes to a file descriptor and remembers why the
// first write failed, so a lost report is noticed and explained.
class FdOutputBuffer : public std::streambuf {
public:
    explicit FdOutputBuffer(int fd);
    FdOutputBuffer(const FdOutputBuffer&) = delete;
    FdOutputBuffer& operator=(const FdOutputBuffer&) = delete;
    ~FdOutputBuffer() override;

    // errno of the first failed write, 0 while every write succeeded.
    [[nodiscard]] int error() const { return error_; }

protected:
    int_type overflow(int_type ch) override;
    int sync() override;

private:
    bool drain();

    int fd_;
    int error_ = 0;
    std::array<char, 4096> buffer_;  // written before it is sent
};

}  // namespace cramer
