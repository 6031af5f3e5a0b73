// Linked into sanitized programs only. Fontconfig loses a little of what it allocates while it reads its own
// configuration files, once per process: nothing of ours, and nothing that grows. Its stacks stop inside the library,
// so the library is passed over whole; what we ask of it is freed by owners of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
