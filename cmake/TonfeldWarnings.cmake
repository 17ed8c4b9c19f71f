# SPDX-License-Identifier: GPL-3.0-or-later
# Warnings are errors on our own code (never on third-party headers).
function(tonfeld_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()
