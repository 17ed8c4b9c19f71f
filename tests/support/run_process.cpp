// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/run_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace {

// The names hold the process id, so test processes running side by side do not clash. Calls within
// one process reuse the same three names, so runProcess calls must not overlap.
std::string temporaryPath(const char* name) {
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir ? dir : "/tmp") + "/tonfeld-cli-test-" + std::to_string(getpid()) + "-" +
           name;
}

// The file is read in binary mode so that every byte the child wrote comes back unchanged.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input, const char* stdoutPath) {
    const std::string inPath = temporaryPath("in");
    // When the caller names a stdout file, the output is kept there, and result.out stays empty.
    const std::string outPath = stdoutPath ? stdoutPath : temporaryPath("out");
    const std::string errPath = temporaryPath("err");
    // The temporary stream is flushed and closed at the end of this statement, before the child
    // opens the file as its standard input.
    std::ofstream(inPath, std::ios::binary) << input;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These opens happen in the child: descriptors 0, 1 and 2 become the files, and the output
    // files are truncated.
    posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    std::vector<char*> argv;
    // The program path doubles as argv[0], and the list ends with a null. The strings outlive the
    // spawn, which is why the casts are harmless.
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    pid_t pid;
    // The program is started by its path with no PATH search. It inherits environ, so variables
    // set through Environment reach it.
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // If starting fails, the temporary files are removed, but a stdout file the caller named is
    // kept.
    if (spawned != 0) {
        for (const std::string& path : {inPath, errPath})
            std::remove(path.c_str());
        if (!stdoutPath)
            std::remove(outPath.c_str());
        throw std::runtime_error("cannot start " + program);
    }
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);

    ProcessResult result;
    // A child that did not exit normally, for example one ended by a signal, gets status −1.
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    if (!stdoutPath) {
        result.out = slurp(outPath);
        std::remove(outPath.c_str());
    }
    result.err = slurp(errPath);
    std::remove(inPath.c_str());
    std::remove(errPath.c_str());
    return result;
}
