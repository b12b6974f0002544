#pragma once
// Every callback the engine makes runs inside Guard::Run: an exception is caught, reported to the
// log as kind Exception with its message and a stack trace, and the caller goes on.
#include <exception>
#include <string>
#include <utility>

namespace Torvane::Engine {

class Component;

class Guard {
public:
    // `where` names the callback for the report ("Cat.Update", "tween completion").
    template <class F>
    static bool Run(const char* where, F&& f) noexcept {
        try {
            std::forward<F>(f)();
            return true;
        } catch (const std::exception& e) {
            Report(where, e.what());
        } catch (...) {
            Report(where, "unknown exception");
        }
        return false;
    }

    // Runs one hook of one component; a report names the component's type and the hook
    // ("Cat.OnTriggerEnter2D").
    template <class F>
    static void RunHook(const Component* c, const char* hook, F&& f) noexcept {
        try {
            std::forward<F>(f)();
        } catch (const std::exception& e) {
            ReportHook(c, hook, e.what());
        } catch (...) {
            ReportHook(c, hook, "unknown exception");
        }
    }

    static void Report(const char* where, const std::string& message) noexcept;
    static void ReportHook(const Component* c, const char* hook, const std::string& message) noexcept;
    // The current call stack, one frame a line, demangled where the symbols allow.
    static std::string StackTrace(int skipFrames = 1);
};

}  // namespace Torvane::Engine
