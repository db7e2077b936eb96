#if __has_feature(address_sanitizer)

// fontconfig links its patterns by offsets, which the leak checker cannot follow, so all that it caches looks lost.
// D-Bus, which SDL opens with a window, leaves a buffer behind.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// Closing a window unloads the graphics driver, and what its globals point at would then look lost.
extern "C" int dlclose(void*) noexcept { return 0; }

#endif
