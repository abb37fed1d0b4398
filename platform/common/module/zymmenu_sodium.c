/* zymmenu-sodium.so: its link is what it is. Loading it loads libsodium,
   whose password hash zymmenu then looks up through it at the first
   password it hashes (platform/common/PasswordHash.cpp); the package's
   dependencies are computed from the same link. */
const char zym_sodium_module_libraries[] = "sodium";
