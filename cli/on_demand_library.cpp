// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/on_demand_library.h"

#include <dlfcn.h>

// The mutex makes the first caller open the library while other threads wait. Every later call
// returns the cached handle. A failed dlopen leaves m_handle null, so the next call tries again.
void* OnDemandLibrary::handle() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_handle)
        return m_handle;
    // dlerror() is per thread, and the lock keeps this thread's message this call's.
    m_handle = ::dlopen(m_soname, RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        const char* why = ::dlerror();
        throw std::runtime_error(std::string(m_need) + " needs the library " + m_soname +
                                 " (Debian package " + m_package +
                                 "), which cannot be loaded: " + (why ? why : "no reason given"));
    }
    return m_handle;
}

void* OnDemandLibrary::function(const char* name) {
    // handle() takes and releases m_mutex before the lock below is taken. std::mutex is not
    // recursive, so locking first and then calling handle() would deadlock.
    void* library = handle();
    const std::lock_guard<std::mutex> lock(m_mutex);
    ::dlerror();
    void* found = ::dlsym(library, name);
    if (!found)
        throw std::runtime_error(std::string(m_need) + " needs the function " + name + " of " +
                                 m_soname + ", which this version of it lacks");
    return found;
}

// Any std::exception from loading or lookup becomes null, which lets fluid_set_log_function's
// static initialiser stay noexcept.
void* OnDemandLibrary::functionIfLoaded(const char* name) noexcept {
    try {
        return function(name);
    } catch (const std::exception&) {
        return nullptr;
    }
}
