// The program that an Engine runs.
#pragma once

#include <optional>
#include <string>

namespace engine {

class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    /// The one application, from the start of its constructor to the end of its destructor; else null.
    static Application* current();

    /// Runs the first scene, or says in one line why it cannot.
    [[nodiscard]] virtual std::optional<std::string> start() = 0;
    virtual void enterBackground() {}
    virtual void enterForeground() {}
};

} // namespace engine
