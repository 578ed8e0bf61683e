// Linked into every program of the sanitizer build, so that each runs cleanly without options in the environment.

extern "C" {

/// Libraries stay loaded: what a graphics driver keeps for good would look like a leak once it is unloaded.
int dlclose(void* /*handle*/) {
    return 0;
}

const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libfontconfig.so\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

} // extern "C"
