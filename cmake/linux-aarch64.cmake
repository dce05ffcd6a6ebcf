# 64-bit ARM Linux, cross-built with Debian's g++-aarch64-linux-gnu; tests under qemu-aarch64.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CRAMER_TRIPLET aarch64-linux-gnu)
set(CRAMER_QEMU_ARCH aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
