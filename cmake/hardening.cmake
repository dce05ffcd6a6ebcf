# Release builds are hardened as Debian's dpkg-buildflags does it with
# hardening=+all, and built so that the same sources give the same bytes.

# Position-independent executables, so that the binary's address is random.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# No build folder in what is built: paths are written relative to the tree.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)

# The hardening link options of an executable, each given where the linker
# takes it (link_options.cmake).
function(cramer_harden_executable target)
  if(WIN32)
    # The linker's defaults keep ASLR, high-entropy addresses and NX; the
    # time stamp that it would put in the PE header is left out.
    cramer_link_options_if_taken(${target} LINKER:--no-insert-timestamp)
  elseif(CRAMER_BIND_NOW)
    cramer_link_options_if_taken(${target} LINKER:-z,relro LINKER:-z,now)
  else()
    cramer_link_options_if_taken(${target} LINKER:-z,relro)
  endif()
endfunction()

# Compiled in everywhere but on Windows, whose C runtime has none of this.
if(NOT WIN32)
  # -z now would make the whole GOT read-only too, but it resolves every C
  # library symbol at start-up: 370,699 instructions for a whole run instead
  # of 321,123 (2.78 and 2.41 times /bin/true, bench/startup_cost.py), past the start-up budget of
  # 2.5 times. Lazy binding stays, with the rest of RELRO.
  option(CRAMER_BIND_NOW "Resolve every symbol at start-up, so that the GOT can be read-only" OFF)
  set(release "$<CONFIG:Release>")
  add_compile_options("$<${release}:-fstack-protector-strong;-fstack-clash-protection>"
                      "$<${release}:-D_FORTIFY_SOURCE=2;-Wformat;-Werror=format-security>")
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i[3-6]86|x86)$")
    add_compile_options("$<${release}:-fcf-protection>")  # control-flow enforcement (CET)
  elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
    add_compile_options("$<${release}:-mbranch-protection=standard>")  # PAC and BTI
  endif()
endif()
