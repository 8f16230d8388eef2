# Box2D 2.4.1 built inside the project, with the same floating-point settings as our own code, so
# that a race replays bit for bit on every processor. Debian's arm64 library is built with the
# compiler's default contraction into fused multiply-adds, which x86-64's baseline does not have.
# The source is Debian's own upstream tarball, checked against its published SHA-256.
include(FetchContent)
FetchContent_Declare(box2d_src
    URL http://deb.debian.org/debian/pool/main/b/box2d/box2d_2.4.1.orig.tar.gz
    URL_HASH SHA256=d6b4650ff897ee1ead27cf77a5933ea197cbeef6705638dd181adc2e816b23c2
    DOWNLOAD_EXTRACT_TIMESTAMP TRUE)
set(BOX2D_BUILD_UNIT_TESTS OFF CACHE BOOL "" FORCE)
set(BOX2D_BUILD_TESTBED OFF CACHE BOOL "" FORCE)
set(BOX2D_BUILD_DOCS OFF CACHE BOOL "" FORCE)
FetchContent_GetProperties(box2d_src)
if(NOT box2d_src_POPULATED)
    FetchContent_Populate(box2d_src)
    add_subdirectory(${box2d_src_SOURCE_DIR} ${box2d_src_BINARY_DIR} EXCLUDE_FROM_ALL)
endif()
# Not our code: none of our warnings, only the setting that matters for replays.
set_property(TARGET box2d PROPERTY COMPILE_OPTIONS -ffp-contract=off)
add_library(box2d::box2d ALIAS box2d)
