# SPDX-License-Identifier: GPL-3.0-or-later
# TONFELD_SANITIZE: AddressSanitizer and UndefinedBehaviorSanitizer on every target of the build,
# any report ending the program with an error. The sanitizer build of scripts/test uses it, and
# so does every fuzz build, which turns it on by itself.
set(TONFELD_SANITIZER_FLAGS
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)

if(TONFELD_FUZZ AND NOT TONFELD_SANITIZE)
    set(TONFELD_SANITIZE ON CACHE BOOL
        "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" FORCE)
endif()

if(TONFELD_SANITIZE)
    add_compile_options(${TONFELD_SANITIZER_FLAGS})
    add_link_options(${TONFELD_SANITIZER_FLAGS})
endif()
