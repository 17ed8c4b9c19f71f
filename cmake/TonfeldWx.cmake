# SPDX-License-Identifier: GPL-3.0-or-later
# tonfeld_wx: wx for every GUI target (settings, editor, app, GUI tests; net for the socket a
# second start asks the running program through), its headers as system
# headers so that -Werror on our code never trips over the toolkit's own warnings. Never linked
# by a wx-free layer.
find_package(wxWidgets REQUIRED COMPONENTS stc aui adv html core net base)
add_library(tonfeld_wx INTERFACE)
target_include_directories(tonfeld_wx SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(tonfeld_wx INTERFACE ${wxWidgets_DEFINITIONS})
target_compile_options(tonfeld_wx INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(tonfeld_wx INTERFACE ${wxWidgets_LIBRARIES})
