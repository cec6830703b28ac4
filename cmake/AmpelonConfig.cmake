# The compile settings every Ampelon target uses: C++20, warnings as errors
# and the strict Qt defines (no implicit ASCII casts, no narrowing in connect,
# nothing deprecated up to the oldest Qt we build with).
add_library(ampelon_config INTERFACE)
target_compile_features(ampelon_config INTERFACE cxx_std_20)
target_compile_options(ampelon_config INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-Wall -Wextra -Werror>
  $<$<CXX_COMPILER_ID:MSVC>:/W4 /WX /utf-8>)
target_compile_definitions(ampelon_config INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_DISABLE_DEPRECATED_UP_TO=0x060400)
