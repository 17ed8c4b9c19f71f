// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <string>

// Expects `statement` to throw `exception_type` (or a type derived from it) whose what() is
// exactly `message`: the model's and the parser's error texts are shown to the user as they are,
// so a test checks the whole text, not only that something was thrown. Another exception, or
// none, is a failure naming the statement.
#define EXPECT_THROW_MSG(statement, exception_type, message)                                 \
    do {                                                                                     \
        bool tonfeldThrown = false;                                                          \
        try {                                                                                \
            statement;                                                                       \
        } catch (const exception_type& tonfeldError) {                                       \
            tonfeldThrown = true;                                                            \
            EXPECT_EQ(std::string(tonfeldError.what()), std::string(message)) << #statement; \
        } catch (...) {                                                                      \
            tonfeldThrown = true;                                                            \
            ADD_FAILURE() << #statement << " threw something other than " #exception_type;   \
        }                                                                                    \
        if (!tonfeldThrown)                                                                  \
            ADD_FAILURE() << #statement << " threw nothing, expected " #exception_type;      \
    } while (false)
