# SPDX-License-Identifier: GPL-3.0-or-later
# add_tonfeld_test(name SOURCES a.cpp b.cpp LIBS lib... LABELS unit|cli|gui|lilypond|notation|fuzz
#                  [XVFB] [DEPENDS program...] [ENVIRONMENT VAR=value...] [ARGS ...])
# Builds one GoogleTest executable and registers it with CTest under the given labels. Sources
# include headers from the project root ("model/pitch_set.h", "tests/support/temp_folder.h"),
# and every test links the shared test support (tests/support).
# DEPENDS names the programs the test starts (tonfeld-cli, tonfeld), built before it.
# XVFB runs it inside its own X server, with a private HOME so the settings store and the
# single-instance lock of the program never touch a real user's.
# TONFELD_TEST_LABELS chooses which tests are built at all: the package build wants only the
# unit and CLI tests, without a display, LilyPond or a second package build inside the first.
find_package(GTest REQUIRED)

set(TONFELD_TEST_LABELS "unit;cli;gui;lilypond;notation;package" CACHE STRING
    "Labels of the tests to build (unit, cli, gui, lilypond, notation, package)")

# Sets ${out} to TRUE when one of the labels after it is among TONFELD_TEST_LABELS.
function(tonfeld_test_wanted out)
    foreach(label ${ARGN})
        if(label IN_LIST TONFELD_TEST_LABELS)
            set(${out} TRUE PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${out} FALSE PARENT_SCOPE)
endfunction()

function(add_tonfeld_test name)
    cmake_parse_arguments(T "XVFB" "" "SOURCES;LIBS;LABELS;DEPENDS;ENVIRONMENT;ARGS" ${ARGN})
    tonfeld_test_wanted(wanted ${T_LABELS})
    if(NOT wanted)
        return()
    endif()
    add_executable(${name} ${T_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${T_LIBS} tonfeld_test_support GTest::gtest GTest::gmock)
    if(NOT T_XVFB)
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()
    tonfeld_warnings(${name})
    if(T_DEPENDS)
        add_dependencies(${name} ${T_DEPENDS})
    endif()
    target_compile_definitions(${name} PRIVATE
        TONFELD_SOURCE_DIR="${PROJECT_SOURCE_DIR}" TONFELD_BINARY_DIR="${PROJECT_BINARY_DIR}")
    if(T_XVFB)
        add_test(NAME ${name}
            COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-xvfb $<TARGET_FILE:${name}> ${T_ARGS})
    else()
        add_test(NAME ${name} COMMAND ${name} ${T_ARGS})
    endif()
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
    if(T_ENVIRONMENT)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${T_ENVIRONMENT}")
    endif()
endfunction()
