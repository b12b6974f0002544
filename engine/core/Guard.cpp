/*
 * Builds the log report for a caught exception from its message, the place and the call stack.
 * ReportHook composes the place and passes it to Report, which adds the text of StackTrace,
 * demangled line by line. Both reporters swallow their own failures, because an exception leaving
 * a noexcept function ends the process.
 */
#include "engine/core/Guard.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Component.h"
#include "engine/log/Log.h"

namespace Torvane::Engine {

void Guard::Report(const char* where, const std::string& message) noexcept {
    try {
        // Skipping 2 frames leaves out StackTrace and Report themselves.
        Log::Exception(message + " (in " + where + ")", StackTrace(2));
    } catch (...) {
        // Out of memory while reporting: nothing sensible is left to do.
    }
}

void Guard::ReportHook(const Component* c, const char* hook, const std::string& message) noexcept {
    try {
        Report((c->TypeName() + "." + hook).c_str(), message);
    } catch (...) {
    }
}

static std::string Demangle(const char* line) {
    // glibc writes "binary(mangled+0x12) [0x...]".
    std::string s(line);
    auto open = s.find('('), plus = s.find('+', open == std::string::npos ? 0 : open);
    // A line such as "app(+0x12)" has no symbol before the plus and is returned unchanged.
    if (open == std::string::npos || plus == std::string::npos || plus <= open + 1) return s;
    std::string mangled = s.substr(open + 1, plus - open - 1);
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
    if (status != 0 || !name) return s;
    return s.substr(0, open + 1) + name.get() + s.substr(plus);
}

std::string Guard::StackTrace(int skipFrames) {
    void* frames[48];
    int n = backtrace(frames, 48);
    // The strings live in the same malloc block as the array, so one free releases both.
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, n), std::free);
    std::string out;
    for (int i = skipFrames; i < n; ++i) {
        out += "  at ";
        out += symbols ? Demangle(symbols.get()[i]) : std::string("?");
        out += '\n';
    }
    return out;
}

}  // namespace Torvane::Engine
