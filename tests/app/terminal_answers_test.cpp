// SPDX-License-Identifier: GPL-3.0-or-later
// `tonfeld --help` and `--version` answer on the terminal with no display to open a window on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/environment.h"
#include "tests/support/run_process.h"

namespace {

const char kProgram[] = TONFELD_BINARY_DIR "/app/tonfeld";
const char kCli[] = TONFELD_BINARY_DIR "/cli/tonfeld-cli";

TEST(TerminalAnswers, HelpAndVersionNeedNoDisplay) {
    Environment environment;
    environment.Set("DISPLAY", nullptr);
    environment.Set("WAYLAND_DISPLAY", nullptr);

    for (const char* help : {"--help", "-h"}) {
        const ProcessResult result = runProcess(kProgram, {help});
        EXPECT_EQ(result.status, 0) << help;
        EXPECT_EQ(result.out.rfind("usage: tonfeld [--help | --version]\n", 0), 0u) << result.out;
        EXPECT_NE(result.out.find("a second start brings it to the front"), std::string::npos);
        EXPECT_EQ(result.err, "");
    }

    const ProcessResult version = runProcess(kProgram, {"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("tonfeld " TONFELD_EXPECTED_VERSION "\n", 0), 0u) << version.out;
    EXPECT_EQ(version.err, "");
    // Copyright and licence as the other program says them, to the byte.
    const ProcessResult cli = runProcess(kCli, {"--version"});
    const auto afterFirstLine = [](const std::string& text) {
        return text.substr(text.find('\n') + 1);
    };
    EXPECT_EQ(afterFirstLine(version.out), afterFirstLine(cli.out));
    EXPECT_NE(version.out.find("\nLicense GPLv3+: GNU GPL version 3 or later"), std::string::npos)
        << version.out;

    // Asked with something else, neither answer is sure to be what was meant.
    const ProcessResult both = runProcess(kProgram, {"--version", "--help"});
    EXPECT_EQ(both.status, 64);
    EXPECT_EQ(both.out, "");
    EXPECT_EQ(both.err, "tonfeld: '--version' goes alone\nTry 'tonfeld --help'.\n");
}

// Without a display and without either question the toolkit cannot start: it says so and the
// program fails, rather than waiting for a window that cannot come.
TEST(TerminalAnswers, WithoutADisplayTheWindowCannotOpen) {
    Environment environment;
    environment.Set("DISPLAY", nullptr);
    environment.Set("WAYLAND_DISPLAY", nullptr);
    const ProcessResult result = runProcess(kProgram, {});
    EXPECT_NE(result.status, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err, "");
}

}  // namespace
