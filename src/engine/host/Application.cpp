/*
 * Keeps a pointer to the one living application: the constructor asserts that there is no other,
 * and the destructor clears it.
 */
#include "engine/host/Application.h"

#include <cassert>

namespace engine {
namespace {
Application* currentApplication = nullptr;
}

Application::Application() {
    assert(!currentApplication);
    currentApplication = this;
}

Application::~Application() {
    currentApplication = nullptr;
}

Application* Application::current() {
    return currentApplication;
}

} // namespace engine
