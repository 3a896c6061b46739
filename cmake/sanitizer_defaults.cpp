// Default settings of the sanitizers, linked into every executable of the
// sanitizer build: the first finding ends the program with a report, and
// leaks in libraries that are not ours are suppressed (cmake/lsan.supp).
// The environment (ASAN_OPTIONS, UBSAN_OPTIONS, LSAN_OPTIONS) still
// overrides each setting.
extern "C" {

const char* __asan_default_options() {
  return "halt_on_error=1:abort_on_error=0:detect_stack_use_after_return=1:"
         "strict_init_order=1:check_initialization_order=1";
}

const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

const char* __lsan_default_options() { return "suppressions=" VELMORA_LSAN_SUPPRESSIONS; }

}  // extern "C"
