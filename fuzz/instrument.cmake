# With SCOREBOARD_FUZZ every library is built with coverage feedback for libFuzzer and with
# AddressSanitizer and UndefinedBehaviorSanitizer, so a fault anywhere under a reader stops the
# run where it happens. Included before the code folders so that their flags are set.
if(SCOREBOARD_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "SCOREBOARD_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
  endif()
  set(SCOREBOARD_SANITIZE -fsanitize=address,undefined -fno-sanitize-recover=all)
  add_compile_options(-fsanitize=fuzzer-no-link ${SCOREBOARD_SANITIZE} -fno-omit-frame-pointer
    -fsanitize-coverage-ignorelist=${CMAKE_CURRENT_LIST_DIR}/coverage-ignore.txt)
  add_link_options(${SCOREBOARD_SANITIZE})
endif()
