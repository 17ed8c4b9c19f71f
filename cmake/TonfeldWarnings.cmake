# SPDX-License-Identifier: GPL-3.0-or-later
# Warnings on our own code (never on third-party headers). They are errors in the developers'
# build; a distribution builds with compilers and flags we never tried, where a new warning must
# not break the build (debian/rules turns TONFELD_WERROR off).
option(TONFELD_WERROR "Treat warnings on our own code as errors" ON)

function(tonfeld_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(TONFELD_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
