// Linked into sanitized programs only. The graphics driver keeps what it allocates in its own globals; were it unloaded
// with the GL context, LeakSanitizer would take all of that for leaks, and could not say whose.
extern "C" int dlclose(void*) noexcept { return 0; }
