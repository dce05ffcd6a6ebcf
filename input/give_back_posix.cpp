#include "input/give_back.hpp"

#include <sys/stat.h>
#include <unistd.h>

namespace cramer {

void giveBackUnread(int fd, std::size_t count) {
    struct stat status {};
    if (count == 0 || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        return;
    }
    // At most one block: fits an off_t. A failure leaves the offset where
    // it was, as if nothing could be given back.
    (void)::lseek(fd, -static_cast<off_t>(count), SEEK_CUR);
}

}  // namespace cramer
