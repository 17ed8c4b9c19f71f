// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <mutex>
#include <stdexcept>
#include <string>

// A shared library that tonfeld-cli loads only when a command needs it. Every command pays for
// the libraries the loader maps at start-up, and cairo (with X11) and libzip (with libcrypto)
// are most of them while only pictures and compressed scores use them. The program defines the
// library's functions itself (cairo_on_demand.cpp, libzip_on_demand.cpp), each forwarding to
// the library's own, so the code that calls them is the same as in the window, which links
// them as usual. Safe to use from several threads.
class OnDemandLibrary {
public:
    // `soname` as the dynamic loader looks for it, `package` the Debian package that installs
    // it, `need` what it is needed for ("drawing a picture").
    OnDemandLibrary(const char* soname, const char* package, const char* need)
        : m_soname(soname), m_package(package), m_need(need) {}
    OnDemandLibrary(const OnDemandLibrary&) = delete;
    OnDemandLibrary& operator=(const OnDemandLibrary&) = delete;

    // The library's function `name`, the library loaded on the first call. Throws
    // std::runtime_error naming the library, its package and what the loader said.
    void* function(const char* name);
    // The same, or null when the library or the function cannot be had: for a caller that an
    // exception must not leave.
    void* functionIfLoaded(const char* name) noexcept;

private:
    void* handle();

    const char* m_soname;
    const char* m_package;
    const char* m_need;
    std::mutex m_mutex;
    void* m_handle = nullptr;
};

// `name` of `library` as the type of its declaration, to be kept in a function's static so
// that the lookup is made once.
template <typename Function>
Function* onDemandFunction(OnDemandLibrary& library, const char* name) {
    return reinterpret_cast<Function*>(library.function(name));
}

// The body of a forwarding definition: looks `function` up once and calls it with `...`.
#define TONFELD_FORWARD(library, function, ...)                   \
    static decltype(&function) const forwarded =                  \
        onDemandFunction<decltype(function)>(library, #function); \
    return forwarded(__VA_ARGS__)
