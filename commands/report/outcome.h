#pragma once

#include <string>
#include <utility>

// What one command makes of its entry: exactly one of a report to append to the Workspace,
// a refusal for a message box (nothing written), or the one line for the Messages list.
struct Outcome {
    enum class Kind { Report, Refusal, Error };

    static Outcome report(std::string text) { return {Kind::Report, std::move(text), {}}; }
    static Outcome refusal(std::string caption, std::string message) {
        return {Kind::Refusal, std::move(message), std::move(caption)};
    }
    static Outcome error(std::string line) { return {Kind::Error, std::move(line), {}}; }

    bool isReport() const { return kind == Kind::Report; }
    bool isRefusal() const { return kind == Kind::Refusal; }
    bool isError() const { return kind == Kind::Error; }

    Kind kind;
    // The report, the refusal's message, or the Messages line.
    std::string text;
    // Only for a refusal: the message box caption.
    std::string caption;
};
