// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// `tonfeld --help` and `tonfeld --version` answer on the terminal before the toolkit starts, so
// they need no display and open no window. Returns the exit status when the arguments asked
// one of them (or misused them), -1 when the window is to open; other arguments are the
// toolkit's (--display and the like) and left to it.
int AnswerOnTheTerminal(int argc, char** argv);
