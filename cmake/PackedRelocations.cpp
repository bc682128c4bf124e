// The app's relative relocations are packed (--pack-dyn-relocs=relr): a few kilobytes of
// bitmaps in place of 24 bytes for each of the program's pointers, all of which the loader reads,
// and keeps resident, at every start. glibc loads a program with packed relocations only if the
// program names the version GLIBC_ABI_DT_RELR among what it needs from libc, which lld 14 does
// not add by itself (the loader then refuses the program: "DT_RELR without GLIBC_ABI_DT_RELR
// dependency"). A reference to that version's own symbol makes the link add it.
__asm__(".symver tallyvane_dt_relr_version, GLIBC_ABI_DT_RELR@GLIBC_ABI_DT_RELR");
extern "C" const char tallyvane_dt_relr_version;
[[gnu::used]] const void* const tallyvaneNeedsDTRELRVersion = &tallyvane_dt_relr_version;
